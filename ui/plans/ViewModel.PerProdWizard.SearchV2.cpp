/*
 * Offers plans and packs in two pick lists and turns the choice into new agreement records for a
 * member. LoadWizardData or SetLists must come first, because records are built only from plans in
 * the loaded list. The chosen records sit in FEnt_ProList, which the date setter changes and
 * EntProRows turns into table text. The collector owns the records and the objects they link to,
 * so the selection is dropped before the collector is emptied.
 */
#include "ViewModel.PerProdWizard.SearchV2.h"
#include "Sys.FormatSettings.h"

#include "DB.Client.Pack.h"
#include "DB.Client.PerProd.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// Carries each list from the worker together with the client it was read through, so that the
// client lives as long as its list is in use.
struct TWizardLoad {
    std::shared_ptr<TDBClientPerProd> PlanClient;
    std::shared_ptr<TDBList<TPerProd>> Plans;
    std::shared_ptr<TDBClientPack> PackClient;
    std::shared_ptr<TDBList<TPack>> Packs;
};

// Keeps the time of day. A day the next month lacks becomes that month's last day: 31 January
// gives 28 February, or 29 in a leap year.
TDateTime OneMonthAfter(TDateTime aDate) { return TDateTime::FromDateTime(aDate.Date().addMonths(1), aDate.ToQDateTime().time()); }

}  // namespace

TViewModelPerProdWizardSearchV2::TViewModelPerProdWizardSearchV2(QObject* aParent)
    : TViewModelBase(aParent), FPerProdModel(new TPickListModel(this)), FPackModel(new TPickListModel(this)) {}

TViewModelPerProdWizardSearchV2::~TViewModelPerProdWizardSearchV2() = default;

// A member without a club (0 or less) gets the club from the settings.
qint32 TViewModelPerProdWizardSearchV2::PlansClub(qint32 aMemberClubId) {
    return aMemberClubId > 0 ? aMemberClubId : TSysVarSettingsVantor::GetInstance().ClubId();
}

void TViewModelPerProdWizardSearchV2::LoadWizardData(qint32 aEntityId, qint32 aClubId, std::function<void()> aDone,
                                                     std::function<void(const QString&)> aFailed) {
    // Settings are read here and handed to the job as plain values, so the worker does not touch
    // them.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const bool allClubs = settings.DirectDebitLoadAllCustomers();
    // The server sells a member the plans of her own club, whichever club the desk is in.
    const qint32 club = PlansClub(aClubId);
    // Members change only when both lists have arrived; a failed read leaves the earlier lists and
    // selection as they were.
    Tasks().Run(
        QStringLiteral("load"),
        [allClubs, club] {
            TWizardLoad l;
            l.PlanClient = std::make_shared<TDBClientPerProd>();
            l.Plans = allClubs ? l.PlanClient->GetAllEnabled(true) : l.PlanClient->GetAllByClub(false, club);
            l.PackClient = std::make_shared<TDBClientPack>();
            l.Packs = l.PackClient->GetAll(false);
            return l;
        },
        [this, aEntityId, aDone](TWizardLoad&& aLoad) {
            FEntityId = aEntityId;
            // Must come before the collector is emptied, because the selection points at records
            // the collector owns.
            ClearSelection();
            LoadPayStartDate();
            GarbageCollector().Empty();
            FDBClientPerProd = aLoad.PlanClient;
            FPerProdList = aLoad.Plans;
            FDBClientPack = aLoad.PackClient;
            FPackList = aLoad.Packs;
            LoadAllProd();
            RefreshBindingPack();
            if (aDone) aDone();
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// The same replacement as after a load, with lists already at hand. The entity id stays as it was.
void TViewModelPerProdWizardSearchV2::SetLists(std::shared_ptr<TDBClientPerProd> aPlanClient, std::unique_ptr<TDBList<TPerProd>> aPlans,
                                               std::shared_ptr<TDBClientPack> aPackClient, std::unique_ptr<TDBList<TPack>> aPacks) {
    ClearSelection();
    LoadPayStartDate();
    GarbageCollector().Empty();
    FDBClientPerProd = std::move(aPlanClient);
    FPerProdList = std::move(aPlans);
    FDBClientPack = std::move(aPackClient);
    FPackList = std::move(aPacks);
    LoadAllProd();
    RefreshBindingPack();
}

void TViewModelPerProdWizardSearchV2::LoadAllProd() { RefreshBindingProd(); }

// Items follow the order of the plan list; a null list empties the model.
void TViewModelPerProdWizardSearchV2::RefreshBindingProd() {
    QList<TPickListModel::TItem> items;
    if (FPerProdList) {
        items.reserve(FPerProdList->Count());
        for (TPerProd* p : *FPerProdList) items << TPickListModel::TItem{p->Id(), p->Description()};
    }
    FPerProdModel->SetItems(items);
}

void TViewModelPerProdWizardSearchV2::RefreshBindingPack() {
    QList<TPickListModel::TItem> items;
    if (FPackList)
        for (TPack* p : *FPackList) items << TPickListModel::TItem{p->Id(), p->Description()};
    FPackModel->SetItems(items);
}

// Sets a date only when there is none, so one already chosen survives a reload. On 17 May the
// default is 1 May.
void TViewModelPerProdWizardSearchV2::LoadPayStartDate() {
    if (!FPayStartDate.IsZero()) return;
    const QDate today = TDateTime::Today().Date();
    FPayStartDate = TDateTime::FromDate(today.year(), today.month(), 1);
}

// Leaves no list at all, which the readers treat like an empty one. The records themselves stay in
// the collector until it is emptied.
void TViewModelPerProdWizardSearchV2::ClearSelection() { FEnt_ProList.reset(); }

// The plan id has no influence: 15 March gives 15 April for any plan.
TDateTime TViewModelPerProdWizardSearchV2::PerdictEndDateForEntPro(TDateTime aStartDate, qint64) { return OneMonthAfter(aStartDate); }

// The pointer belongs to the loaded list and is valid only until the lists are replaced.
TPerProd* TViewModelPerProdWizardSearchV2::OfferedPlan(qint64 aId) const {
    if (!FPerProdList) return nullptr;
    for (TPerProd* p : *FPerProdList)
        if (p->Id() == aId) return p;
    return nullptr;
}

// An id that is not on offer answers false and leaves the selection untouched. Repeats are not
// checked: adding the same plan twice gives two records.
bool TViewModelPerProdWizardSearchV2::AddEntProForPerProd(qint64 aPerProdId, TDateTime aStartOfAgreement, TDateTime aEndOfAgreement) {
    const TPerProd* offered = OfferedPlan(aPerProdId);
    if (!offered) return false;
    if (!FEnt_ProList) FEnt_ProList = std::make_unique<TDBList<TEnt_Pro>>();
    TGarbageCollector& gc = GarbageCollector();
    auto* record = gc.Add(std::make_unique<TEnt_Pro>());
    record->SetId(0);
    record->SetRecVersion(TDateTime::Now());
    record->SetGuid(PlansKit::NewGuid());
    record->SetCanceled(0);
    // Product and plan carry the same id, which is why the product ids of a pack can be looked up
    // among the offered plans.
    auto* product = gc.Add(std::make_unique<TProduct>());
    product->SetId(offered->Id());
    product->SetSalePrice(offered->SalePrice());
    product->SetDescription(offered->Description());
    record->SetProductId(product);
    // A small copy, so the record does not point into the loaded list. Only the fields set here
    // are filled; read anything else from the offered plan.
    auto* plan = gc.Add(std::make_unique<TPerProd>());
    plan->SetId(offered->Id());
    plan->SetSalePrice(offered->SalePrice());
    plan->SetDescription(offered->Description());
    // Only the id and the renewal flag are copied, the latter for the table's last column. A plan
    // without an agreement keeps the link unset.
    if (const TAgreem* agreement = offered->AgreemId()) {
        auto* copy = gc.Add(std::make_unique<TAgreem>());
        copy->SetId(agreement->Id());
        copy->SetRenewable(agreement->Renewable());
        plan->SetAgreemId(copy);
    }
    record->SetPerProdId(plan);
    record->SetStartOfAgreement(aStartOfAgreement);
    record->SetEndOfAgreement(aEndOfAgreement);
    FEnt_ProList->Add(record);
    return true;
}

void TViewModelPerProdWizardSearchV2::NewEntPro(TDateTime aStartOfAgreement, TDateTime aEndOfAgreement, qint64 aPerProdId) {
    // The old selection goes even if the plan is not on offer; the result is then an empty list.
    FEnt_ProList = std::make_unique<TDBList<TEnt_Pro>>();
    AddEntProForPerProd(aPerProdId, aStartOfAgreement, aEndOfAgreement);
}

// Ids not on offer are passed over. With only plan 4 offered, the ids 4, 9, 4 give two records,
// both for plan 4.
void TViewModelPerProdWizardSearchV2::NewListEntProFromItems(TDateTime aStartOfAgreement, TDateTime aEndOfAgreement,
                                                             const QList<qint64>& aProductIds) {
    FEnt_ProList = std::make_unique<TDBList<TEnt_Pro>>();
    for (qint64 id : aProductIds) AddEntProForPerProd(id, aStartOfAgreement, aEndOfAgreement);
}

void TViewModelPerProdWizardSearchV2::NewListEntPro(TDateTime aStartOfAgreement, TDateTime aEndOfAgreement, qint64 aPackId,
                                                    std::function<void(const QString&)> aDone,
                                                    std::function<void(const QString&)> aFailed) {
    // The pack is read again with its items through a client local to the job, so only its name
    // and product ids leave the worker.
    Tasks().Run(
        QStringLiteral("pack"),
        [aPackId] {
            TDBClientPack client;
            std::pair<QString, QList<qint64>> out;
            // A pack that is not found gives an empty name and no ids. That still counts as
            // success: the selection becomes empty and aDone gets an empty text.
            if (const TPack* pack = client.Get(qint32(aPackId), true)) {
                out.first = pack->Description();
                for (const TPackItm* item : pack->PackItmList())
                    if (item->ProductId()) out.second << item->ProductId()->Id();
            }
            return out;
        },
        [this, aStartOfAgreement, aEndOfAgreement, aDone](std::pair<QString, QList<qint64>>&& aPack) {
            // The selection is replaced before aDone runs, so the caller can read the new rows
            // there. A failed read keeps the old selection.
            NewListEntProFromItems(aStartOfAgreement, aEndOfAgreement, aPack.second);
            if (aDone) aDone(aPack.first);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// All records get the same new dates, and the end dates given when they were made are overwritten.
// Without a selection nothing happens.
void TViewModelPerProdWizardSearchV2::SetStartDateOnEntPro(TDateTime aStartDate) {
    if (!FEnt_ProList) return;
    const TDateTime start = aStartDate.DatePart();
    for (TEnt_Pro* r : *FEnt_ProList) {
        r->SetStartOfAgreement(start);
        r->SetEndOfAgreement(OneMonthAfter(aStartDate));
    }
}

// The three titles must stay in the order of the columns built by EntProRows.
QStringList TViewModelPerProdWizardSearchV2::EntProHeader(const QString& aCurrencyCode) {
    return {QStringLiteral("Planos incluídos"), QStringLiteral("PVP (%1)").arg(aCurrencyCode), QStringLiteral("Com renovação?")};
}

QList<QStringList> TViewModelPerProdWizardSearchV2::EntProRows() const {
    QList<QStringList> rows;
    if (!FEnt_ProList) return rows;
    for (const TEnt_Pro* r : *FEnt_ProList) {
        const TPerProd* plan = r->PerProdId();
        // A record without a plan still gets a row, with an empty name, a price of zero and "Não".
        const TAgreem* agreement = plan ? plan->AgreemId() : nullptr;
        // Only a renewal flag of exactly 1 shows "Sim"; any other value, or no agreement, shows
        // "Não".
        rows << QStringList{plan ? plan->Description() : QString(), TFormatSettings::FixedText(plan ? plan->SalePrice() : 0.0),
                            agreement && agreement->Renewable() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não")};
    }
    return rows;
}

// An empty answer means the percentage is accepted; 0 and 100 themselves are allowed.
QString TViewModelPerProdWizardSearchV2::CheckDiscountPercent(double aPercent) {
    const double p = PlansKit::Cents(aPercent);
    // Written as a negated range so that a value that is not a number, for which both comparisons
    // are false, is refused too.
    if (!(p >= 0 && p <= 100)) return QStringLiteral("A percentagem de desconto tem de estar entre 0 e 100.");
    return QString();
}

