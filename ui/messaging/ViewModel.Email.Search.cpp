#include "ViewModel.Email.Search.h"

#include <QRegularExpression>

#include "DB.Client.Email.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "MailingDecor.h"

namespace {

class TEmailGridModel : public TGridModel {
public:
    TEmailGridModel(const TViewModelEmailSearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  TGridField(QStringLiteral("Id"), QStringLiteral("EMAIL ID"), 74, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                  TGridField(QStringLiteral("SendIn"), QStringLiteral("Agendado em"), 145),
                  TGridField(QStringLiteral("SentIn"), QStringLiteral("Enviado em"), 145),
                  TGridField(QStringLiteral("Recipient"), QStringLiteral("Destinatário"), 243),
                  TGridField(QStringLiteral("Subject"), QStringLiteral("Assunto"), 237),
                  TGridField(QStringLiteral("EntityCode"), QStringLiteral("Código"), 77),
                  TGridField(QStringLiteral("EntityName"), QStringLiteral("Nome"), 243),
                  TGridField(QStringLiteral("MailingStatus"), QStringLiteral("Estado"), 117),
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.ShownCount(); }
    QVariant Value(int aRow, int aField) const override { return FOwner.CellText(aRow, Field(aField).Name); }

private:
    const TViewModelEmailSearch& FOwner;
};

}  // namespace

TObjMailingData TObjMailingData::Of(const TEmail& aEmail) {
    TObjMailingData r;
    r.SetId(aEmail.Id());
    r.SetObjData(&aEmail);
    r.SetRecipient(aEmail.EmailTo());
    const TEntity* who = aEmail.EntityId();
    r.SetEntityName(who ? who->Name() : QString());
    r.SetEntityCode(dynamic_cast<const TMember*>(who) ? static_cast<const TMember*>(who)->CustomCod() : QString());
    r.SetEntityId(who ? who->Id() : 0);
    r.SetSendIn(aEmail.SendIn());
    r.SetSentIn(aEmail.SentIn().ValueOrDefault());
    r.SetMailingStatus(TMailingDecor::GetMailingStatus(aEmail.MailingStatusId()));
    r.SetSubject(aEmail.Subject());
    return r;
}

TViewModelEmailSearch::TViewModelEmailSearch(QObject* aParent)
    : TViewModelMailingList(MailingHistory::AllM, aParent), FModel(new TEmailGridModel(*this, this)) {}

TViewModelEmailSearch::~TViewModelEmailSearch() = default;

TGridModel* TViewModelEmailSearch::Model() const { return FModel; }

QList<MailingHistory::TPick> TViewModelEmailSearch::MailingStatusList() {
    QList<MailingHistory::TPick> items{MailingHistory::TPick{MailingHistory::kAll, MailingHistory::AllM}};
    for (int i = 0; i <= int(TMailingSt::msInProgress); ++i) items << MailingHistory::TPick{i, TEnumTranslator::Translate(TMailingSt(i))};
    return items;
}

qint32 TViewModelEmailSearch::GetMailingStatusId(int aIndex) {
    const QList<MailingHistory::TPick> items = MailingStatusList();
    return aIndex >= 0 && aIndex < items.size() ? items.at(aIndex).Id : MailingHistory::kAll;
}

int TViewModelEmailSearch::SetMalingStatus(qint32 aMailingStatusId) {
    const QList<MailingHistory::TPick> items = MailingStatusList();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).Id == aMailingStatusId) return i;
    return 0;
}

TViewModelEmailSearch::TLoaded TViewModelEmailSearch::GetAllEmail(const TMailingQuery& aQuery) {
    TLoaded l;
    l.Client = std::make_shared<TDBClientEmail>();
    l.List = std::shared_ptr<TDBList<TEmail>>(l.Client
                                                  ->GetAllEmail(aQuery.SendInStartDate, aQuery.SendInEndDate, aQuery.EntityId, aQuery.StatusId,
                                                                aQuery.ClubId, aQuery.Detailed)
                                                  .release());
    return l;
}

void TViewModelEmailSearch::ShowEmail(TLoaded&& aLoaded, const QString& aFilterClient) {
    FEmailList = std::move(aLoaded);
    LoadMailingListWithEmail();
    if (!aFilterClient.trimmed().isEmpty()) ApplyFilterDescription(aFilterClient);
    FModel->Reload();
}

void TViewModelEmailSearch::LoadMailingListWithEmail() {
    FMailingList.clear();
    FMailingListTmp.clear();
    FKeys.clear();
    if (FEmailList.List) {
        FMailingListTmp.reserve(FEmailList.List->Count());
        for (const TEmail* e : *FEmailList.List) {
            FMailingListTmp << TObjMailingData::Of(*e);
            FKeys << MailingHistory::FilterKey(e->EmailTo());
        }
        FMailingList.reserve(FMailingListTmp.size());
        for (auto it = FMailingListTmp.crbegin(); it != FMailingListTmp.crend(); ++it) FMailingList << *it;
    }
    FModel->Reload();
}

void TViewModelEmailSearch::ApplyFilterDescription(const QString& aFilter) {
    FMailingList.clear();
    for (int i : MailingHistory::FilterRows(FKeys, aFilter)) FMailingList << FMailingListTmp.at(i);
    FModel->Reload();
}

void TViewModelEmailSearch::Clear() {
    FEmailList = {};
    LoadMailingListWithEmail();
}

void TViewModelEmailSearch::Load(const TMailingQuery& aQuery) {
    // The answer list goes first: a failed call leaves none.
    Clear();
    Tasks().Run(
        LoadChannel, [aQuery] { return GetAllEmail(aQuery); },
        [this, filter = aQuery.FilterClient](TLoaded&& aLoaded) {
            ShowEmail(std::move(aLoaded), filter);
            emit Loaded();
        },
        [this](const QString& aText) {
            Clear();
            emit LoadFailed(aText);
        },
        [this] { emit LoadEnded(); });
}

int TViewModelEmailSearch::GetCountEmail() const { return FEmailList.List ? int(FEmailList.List->Count()) : 0; }

QString TViewModelEmailSearch::CountText() const { return QString::number(GetCountEmail()) + CountSuffix; }

const TObjMailingData* TViewModelEmailSearch::At(int aRow) const {
    return aRow >= 0 && aRow < FMailingList.size() ? &FMailingList.at(aRow) : nullptr;
}

QString TViewModelEmailSearch::CellText(int aRow, const QString& aField) const {
    const TObjMailingData* r = At(aRow);
    if (!r) return QString();
    if (aField == QLatin1String("Id")) return MailingHistory::IdLink(QStringLiteral("EMA"), r->Id(), LinkColor());
    if (aField == QLatin1String("SendIn")) return MailingHistory::DateTimeText(r->SendIn());
    if (aField == QLatin1String("SentIn")) return MailingHistory::DateTimeText(r->SentIn());
    if (aField == QLatin1String("Recipient")) return r->Recipient();
    if (aField == QLatin1String("Subject")) return r->Subject();
    if (aField == QLatin1String("EntityCode")) return r->EntityCode();
    if (aField == QLatin1String("EntityName")) return r->EntityName();
    if (aField == QLatin1String("MailingStatus")) return r->MailingStatus();
    return QString();
}

bool TViewModelEmailSearch::IsHtmlBody(const QString& aBody) {
    static const QRegularExpression tag(QStringLiteral("<(!DOCTYPE|html|head|body|p|br|div|span|table|tr|td|b|i|u|a|img|font|h[1-6]|ul|ol|li)[\\s/>]"),
                                        QRegularExpression::CaseInsensitiveOption);
    return tag.match(aBody).hasMatch();
}

QString TViewModelEmailSearch::BodyText(const TEmail& aEmail) {
    QString body = QString::fromUtf8(aEmail.Body());
    if (IsHtmlBody(body)) body.remove(u'\t').remove(u'\r').remove(u'\n');
    return body;
}

TMailingDetail TViewModelEmailSearch::Detail(int aRow) const {
    TMailingDetail d;
    const TObjMailingData* r = At(aRow);
    if (!r || !r->ObjData()) return d;
    const TEmail& e = *r->ObjData();
    d.Contact = QStringLiteral("Contacto: ") + e.EmailTo();
    d.Message = BodyText(e);
    d.MessageIsHtml = IsHtmlBody(d.Message);
    d.SendIn = QStringLiteral("Agendado em: ") + MailingHistory::DateTimeText(e.SendIn());
    d.SentIn = QStringLiteral("Enviado em: ") + MailingHistory::DateTimeText(e.SentIn());
    d.Recipient = MailingHistory::RecipientLine(e.EntityId());
    d.Status = QStringLiteral("Estado: ") + TMailingDecor::GetMailingStatus(e.MailingStatusId());
    d.Subject = QStringLiteral("Assunto: ") + e.Subject();
    return d;
}
