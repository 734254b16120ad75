#include "ViewModel.SMS.Search.h"

#include "DB.Client.SMS.h"
#include "DB.Schema.h"
#include "MailingDecor.h"

namespace {

class TSmsGridModel : public TGridModel {
public:
    TSmsGridModel(const TViewModelSMSSearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  TGridField(QStringLiteral("Id"), QStringLiteral("SMS ID"), 72, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                  TGridField(QStringLiteral("SendIn"), QStringLiteral("Agendado em"), 145),
                  TGridField(QStringLiteral("SentIn"), QStringLiteral("Enviado em"), 145),
                  TGridField(QStringLiteral("CellPhone2"), QStringLiteral("Destinatário"), 151),
                  TGridField(QStringLiteral("Code"), QStringLiteral("Código"), 78),
                  TGridField(QStringLiteral("Name"), QStringLiteral("Nome"), 235),
                  TGridField(QStringLiteral("UserName"), QStringLiteral("Enviado por"), 147),
                  TGridField(QStringLiteral("Message"), QStringLiteral("Mensagem"), 200),
                  TGridField(QStringLiteral("Status"), QStringLiteral("Estado"), 100),
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.GetCountSMS(); }
    QVariant Value(int aRow, int aField) const override { return FOwner.CellText(aRow, Field(aField).Name); }

private:
    const TViewModelSMSSearch& FOwner;
};

}  // namespace

TViewModelSMSSearch::TViewModelSMSSearch(QObject* aParent)
    : TViewModelMailingList(MailingHistory::AllM, aParent), FModel(new TSmsGridModel(*this, this)) {}

TViewModelSMSSearch::~TViewModelSMSSearch() = default;

TGridModel* TViewModelSMSSearch::Model() const { return FModel; }

TViewModelSMSSearch::TLoaded TViewModelSMSSearch::GetAllSms(const TMailingQuery& aQuery) {
    TLoaded l;
    l.Client = std::make_shared<TDBClientSMS>();
    l.List = std::shared_ptr<TDBList<TSms>>(l.Client
                                                ->GetAllSms(aQuery.SendInStartDate, aQuery.SendInEndDate, aQuery.EntityId, aQuery.StatusId,
                                                            aQuery.ClubId, aQuery.Detailed)
                                                .release());
    if (l.List) {
        l.Keys.reserve(l.List->Count());
        for (const TSms* s : *l.List) l.Keys << MailingHistory::FilterKey(s->CellPhone2());
    }
    return l;
}

void TViewModelSMSSearch::ShowSms(TLoaded&& aLoaded, const QString& aFilterClient) {
    FSmsListTmp = std::move(aLoaded);
    ApplyFilterDescription(aFilterClient);
}

void TViewModelSMSSearch::ApplyFilterDescription(const QString& aFilter) {
    FSmsList = MailingHistory::FilterRows(FSmsListTmp.Keys, aFilter);
    FModel->Reload();
}

void TViewModelSMSSearch::Clear() {
    FSmsListTmp = {};
    FSmsList.clear();
    FModel->Reload();
}

void TViewModelSMSSearch::Load(const TMailingQuery& aQuery) {
    Tasks().Run(
        LoadChannel, [aQuery] { return GetAllSms(aQuery); },
        [this, filter = aQuery.FilterClient](TLoaded&& aLoaded) {
            ShowSms(std::move(aLoaded), filter);
            emit Loaded();
        },
        [this](const QString& aText) {
            Clear();
            emit LoadFailed(aText);
        },
        [this] { emit LoadEnded(); });
}

QString TViewModelSMSSearch::CountText() const { return QString::number(GetCountSMS()) + CountSuffix; }

const TSms* TViewModelSMSSearch::At(int aRow) const {
    if (aRow < 0 || aRow >= FSmsList.size() || !FSmsListTmp.List) return nullptr;
    return FSmsListTmp.List->At(FSmsList.at(aRow));
}

QString TViewModelSMSSearch::CellText(int aRow, const QString& aField) const {
    const TSms* s = At(aRow);
    if (!s) return QString();
    if (aField == QLatin1String("Id")) return MailingHistory::IdLink(QStringLiteral("SMS"), s->Id(), LinkColor());
    if (aField == QLatin1String("SendIn")) return MailingHistory::DateTimeText(s->SendIn());
    if (aField == QLatin1String("SentIn")) return MailingHistory::DateTimeText(s->SentIn());
    if (aField == QLatin1String("CellPhone2")) return s->CellPhone2();
    if (aField == QLatin1String("Code")) return MailingHistory::RecipientCode(s->EntityId());
    if (aField == QLatin1String("Name")) return s->EntityId() ? s->EntityId()->Name() : QString();
    if (aField == QLatin1String("UserName")) return s->UserXId() ? s->UserXId()->UserName() : QString();
    if (aField == QLatin1String("Message")) return MailingHistory::WithoutCrLf(s->SmsMessage2()).left(MessageLength);
    if (aField == QLatin1String("Status")) return TMailingDecor::GetMailingStatus(s->MailingStatusId());
    return QString();
}

TMailingDetail TViewModelSMSSearch::Detail(int aRow) const {
    TMailingDetail d;
    const TSms* s = At(aRow);
    if (!s) return d;
    d.Contact = QStringLiteral("Contacto: ") + s->CellPhone2();
    d.Message = s->SmsMessage2();
    d.SendIn = QStringLiteral("Agendado em: ") + MailingHistory::DateTimeText(s->SendIn());
    d.SentIn = QStringLiteral("Enviado em: ") + MailingHistory::DateTimeText(s->SentIn());
    d.Recipient = MailingHistory::RecipientLine(s->EntityId());
    d.Status = QStringLiteral("Estado: ") + TMailingDecor::GetMailingStatus(s->MailingStatusId());
    return d;
}
