#include "ViewModel.Push.Search.h"

#include "DB.Client.Notify.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"

namespace {

class TPushGridModel : public TGridModel {
public:
    TPushGridModel(const TViewModelPushSearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  TGridField(QStringLiteral("Id"), QStringLiteral("PUSH ID"), 78),
                  TGridField(QStringLiteral("PushSendIn"), QStringLiteral("Agendada em"), 150),
                  TGridField(QStringLiteral("NotifyDate"), QStringLiteral("Enviado em"), 150),
                  TGridField(QStringLiteral("Code"), QStringLiteral("Código"), 80),
                  TGridField(QStringLiteral("Name"), QStringLiteral("Nome"), 256),
                  TGridField(QStringLiteral("Message"), QStringLiteral("Mensagem"), 200),
                  TGridField(QStringLiteral("State"), QStringLiteral("Estado"), 200),
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.GetCountNotify(); }
    QVariant Value(int aRow, int aField) const override { return FOwner.CellText(aRow, Field(aField).Name); }

private:
    const TViewModelPushSearch& FOwner;
};

}  // namespace

TViewModelPushSearch::TViewModelPushSearch(QObject* aParent)
    : TViewModelMailingList(MailingHistory::AllF, aParent), FModel(new TPushGridModel(*this, this)) {}

TViewModelPushSearch::~TViewModelPushSearch() = default;

TGridModel* TViewModelPushSearch::Model() const { return FModel; }

QString TViewModelPushSearch::StateText(int aStNotifId) {
    if (aStNotifId < 0 || aStNotifId > int(TStNotif::stnPushError)) return QString();
    return TEnumTranslator::Translate(TStNotif(aStNotifId), false);
}

TViewModelPushSearch::TLoaded TViewModelPushSearch::GetAllPushNotify(const TMailingQuery& aQuery) {
    TLoaded l;
    l.Client = std::make_shared<TDBClientNotify>();
    l.List = std::shared_ptr<TDBList<TNotify>>(l.Client
                                                   ->GetAllPushNotify(aQuery.SendInStartDate, aQuery.SendInEndDate, aQuery.EntityId,
                                                                      aQuery.StatusId, aQuery.ClubId, aQuery.Detailed)
                                                   .release());
    if (l.List)
        for (const TNotify* n : *l.List) l.Keys << MailingHistory::FilterKey(n->Description().ValueOrDefault().trimmed());
    return l;
}

void TViewModelPushSearch::ShowPush(TLoaded&& aLoaded, const QString& aFilterClient) {
    FNotifyList = std::move(aLoaded);
    ApplyFilterDescription(aFilterClient);
}

void TViewModelPushSearch::ApplyFilterDescription(const QString& aFilter) {
    FShown = MailingHistory::FilterRows(FNotifyList.Keys, aFilter);
    FModel->Reload();
}

void TViewModelPushSearch::Clear() {
    FNotifyList = {};
    FShown.clear();
    FModel->Reload();
}

void TViewModelPushSearch::Load(const TMailingQuery& aQuery) {
    Tasks().Run(
        LoadChannel, [aQuery] { return GetAllPushNotify(aQuery); },
        [this, filter = aQuery.FilterClient](TLoaded&& aLoaded) {
            ShowPush(std::move(aLoaded), filter);
            emit Loaded();
        },
        [this](const QString& aText) {
            Clear();
            emit LoadFailed(aText);
        },
        [this] { emit LoadEnded(); });
}

QString TViewModelPushSearch::CountText() const { return QString::number(GetCountNotify()) + CountSuffix; }

const TNotify* TViewModelPushSearch::At(int aRow) const {
    if (aRow < 0 || aRow >= FShown.size() || !FNotifyList.List) return nullptr;
    return FNotifyList.List->At(FShown.at(aRow));
}

QString TViewModelPushSearch::CellText(int aRow, const QString& aField) const {
    const TNotify* n = At(aRow);
    if (!n) return QString();
    if (aField == QLatin1String("Id")) return QStringLiteral("NOT%1").arg(n->Id());
    if (aField == QLatin1String("PushSendIn")) return MailingHistory::DateTimeText(n->PushSendIn());
    if (aField == QLatin1String("NotifyDate"))
        return n->NotifyDate().IsZero() ? QString() : n->NotifyDate().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
    if (aField == QLatin1String("Code")) {
        const auto* c = dynamic_cast<const TCustom*>(n->EntityId());
        return c ? c->CustomCod() : QString();
    }
    if (aField == QLatin1String("Name")) return n->EntityId() ? n->EntityId()->Name() : QString();
    if (aField == QLatin1String("Message")) return MailingHistory::WithoutCrLf(n->Description().ValueOrDefault());
    if (aField == QLatin1String("State")) return StateText(n->StNotifId());
    return QString();
}
