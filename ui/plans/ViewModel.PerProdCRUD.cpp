/*
 * Holds the one plan an editor works on: builds a blank one, reads one by id, or saves the current
 * one and replaces it with the copy reread from the server. Reads and saves run as jobs, and their
 * answers set the current plan afterwards. Plans built here belong to the garbage collector, plans
 * read belong to the client that read them. A save needs a current plan: without one it returns
 * and calls neither callback.
 */
#include "ViewModel.PerProdCRUD.h"

#include "DB.Client.Club.h"
#include "DB.Client.PerProd.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"

namespace {
// A plan read on a worker, with the client that owns it.
struct TPerProdCRUDRead {
    std::shared_ptr<TDBClientPerProd> Client;
    TPerProd* Plan = nullptr;
    bool Success = true;
    QString Message;
};

// A missing plan becomes an exception, so the done step can use Plan without a null check.
TPerProdCRUDRead PerProdCRUDGet(qint64 aId) {
    TPerProdCRUDRead r;
    r.Client = std::make_shared<TDBClientPerProd>();
    r.Plan = r.Client->Get(qint32(aId), true);
    if (!r.Plan) throw ESysError(QStringLiteral("O plano não existe."));
    return r;
}
}  // namespace

TViewModelPerProdCRUD::TViewModelPerProdCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelPerProdCRUD::~TViewModelPerProdCRUD() {
    // Jobs still running hold their own clients; their answers are dropped.
    Tasks().Cancel(QStringLiteral("load"));
    Tasks().Cancel(QStringLiteral("save"));
}

// The id 0 marks the plan as new, which SaveUpdateAndReload later reads into wasNew. Each club
// gets one row that points to both the club and the plan; an empty list gives a plan without club
// rows.
void TViewModelPerProdCRUD::NewPerProd(const QList<TPerProdChoice>& aClubs) {
    TGarbageCollector& gc = GarbageCollector();
    auto* p = gc.Add(std::make_unique<TPerProd>());
    p->SetId(0);
    p->SetEnabled(1);
    p->SetPeriodicProduct(1);
    p->SetPriceWithTax(1);
    p->SetCustomerDiscount(1);
    p->SetAverageMonthlyFee(1);
    p->SetProRataOnFirstPerPay(0);
    p->SetPaymentTolerance(0);
    p->SetRecVersion(TDateTime::Now());
    p->SetStockInOut(0);
    p->SetProdTypId(0);
    p->SetStandardCost(0);
    p->SetLastCost(0);
    p->SetAverageCost(0);
    p->SetProfitMargin(0);
    p->SetSalePriceBaseId(0);
    auto* unit = gc.Add(std::make_unique<TProdUni>());
    // With -1 the unit passes NormaliseLinks, which clears links whose id is 0, such as the family
    // and period below if they are still unset at the save.
    unit->SetId(-1);
    p->SetProdUniId(unit);
    auto* family = gc.Add(std::make_unique<TProdGrp>());
    family->SetId(0);
    auto* familyGroup = gc.Add(std::make_unique<TProdGT>());
    familyGroup->SetId(0);
    family->SetProdGTId(familyGroup);
    p->SetProdGrpId(family);
    auto* period = gc.Add(std::make_unique<TPeriod>());
    period->SetId(0);
    p->SetPeriodId(period);
    for (const TPerProdChoice& c : aClubs) {
        auto* row = gc.Add(std::make_unique<TProdClu>());
        auto* club = gc.Add(std::make_unique<TClub>());
        club->SetId(c.Id);
        club->SetName(c.Description);
        row->SetId(0);
        row->SetClubId(club);
        row->SetProductId(p);
        p->ProdCluList().Add(row);
    }
    FPerProd = p;
}

void TViewModelPerProdCRUD::LoadNewPerProd(std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [] {
            // Ids and names are copied out, since the client that reads the clubs is local to this
            // job.
            QList<TPerProdChoice> clubs;
            TDBClientClub client;
            const auto all = client.GetAll(false);
            if (all)
                for (TClub* c : *all) clubs << TPerProdChoice{c->Id(), c->Name()};
            return clubs;
        },
        [this, aDone](QList<TPerProdChoice>&& aClubs) {
            NewPerProd(aClubs);
            if (aDone) aDone();
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

// The client is kept because it owns the plan; dropping it would leave FPerProd dangling.
void TViewModelPerProdCRUD::TakePlan(std::shared_ptr<TDBClientPerProd> aClient, TPerProd* aPlan) {
    // The objects built for an earlier plan may still be bound by the tabs
    // until they are refreshed: they stay until the view model goes.
    FClients.push_back(std::move(aClient));
    FPerProd = aPlan;
}

void TViewModelPerProdCRUD::GetPerProd(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"), [aId] { return PerProdCRUDGet(aId); },
        [this, aDone](TPerProdCRUDRead&& r) {
            TakePlan(std::move(r.Client), r.Plan);
            if (aDone) aDone();
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

// Placeholder links with id 0 become null, so that a save does not refer to a record 0. It edits
// the plan itself, not a copy.
void TViewModelPerProdCRUD::NormaliseLinks(TPerProd* aPerProd) {
    if (!aPerProd) return;
    if (aPerProd->PeriodId() && aPerProd->PeriodId()->Id() == 0) aPerProd->SetPeriodId(nullptr);
    if (aPerProd->AgreemId() && aPerProd->AgreemId()->Id() == 0) aPerProd->SetAgreemId(nullptr);
    if (aPerProd->TaxId() && aPerProd->TaxId()->Id() == 0) aPerProd->SetTaxId(nullptr);
    if (aPerProd->ProdUniId() && aPerProd->ProdUniId()->Id() == 0) aPerProd->SetProdUniId(nullptr);
    if (aPerProd->ProdGrpId() && aPerProd->ProdGrpId()->Id() == 0) aPerProd->SetProdGrpId(nullptr);
}

// The flags follow the lists, whatever they held before: 1 with at least one entry, else 0.
void TViewModelPerProdCRUD::SetChecks(TPerProd* aPerProd) {
    if (!aPerProd) return;
    aPerProd->SetCheckSchedule(aPerProd->SchPProList().IsEmpty() ? 0 : 1);
    aPerProd->SetCheckAccessZone(aPerProd->AZ_ProdList().IsEmpty() ? 0 : 1);
}

// 1440 hours are 60 days, cut to midnight: from 1 March 10:00 the limit is 30 April 00:00.
TDateTime TViewModelPerProdCRUD::PriceChangeLimit(TDateTime aNow) { return aNow.AddHours(1440).DatePart(); }

// Compares whole days but returns an accepted date unchanged. With the limit at 30 April, 30 April
// 18:00 keeps its time, while 1 May becomes 30 April 00:00.
TDateTime TViewModelPerProdCRUD::ClampPriceChangeDate(TDateTime aDate, TDateTime aNow) {
    const TDateTime limit = PriceChangeLimit(aNow);
    return aDate.DatePart().Ms() > limit.Ms() ? limit : aDate;
}

void TViewModelPerProdCRUD::SaveUpdateAndReload(bool aForceUpdateSalePrice, TSaved aDone, std::function<void(const QString&)> aFailed) {
    if (!FPerProd) return;
    NormaliseLinks(FPerProd);
    SetChecks(FPerProd);
    // Read before the job, since a successful save replaces the current plan with one that has the
    // server's id.
    const bool wasNew = FPerProd->Id() == 0;
    TPerProd* plan = FPerProd;
    // The editor is disabled while the job reads the plan object.
    Tasks().Run(
        QStringLiteral("save"),
        [plan, aForceUpdateSalePrice] {
            TPerProdCRUDRead r;
            r.Client = std::make_shared<TDBClientPerProd>();
            const auto answer = r.Client->SaveUpdate(plan, aForceUpdateSalePrice);
            // No answer at all ends in aFailed; a refusal is an answer and reaches aDone with
            // Success false and the server's message.
            if (!answer) throw ESysError(SaveError);
            r.Success = answer->Success();
            r.Message = answer->MessageX();
            if (r.Success) r.Plan = r.Client->Get(answer->Id(), true);
            return r;
        },
        [this, aDone, wasNew](TPerProdCRUDRead&& r) {
            // After a refusal, or when the reread finds no plan, the current plan stays in place;
            // the latter still reports success.
            if (r.Success && r.Plan) TakePlan(std::move(r.Client), r.Plan);
            if (aDone) aDone(r.Success, r.Message, wasNew);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

// Takes the same path as SaveUpdateAndReload, on the same channel, but through the client's batch
// call with a start date. Links and check flags are sent as they stand, and aDone is told the plan
// was not new.
void TViewModelPerProdCRUD::SaveUpdateBatchUpdatePerPay(TDateTime aStartUpdatePerPay, TSaved aDone,
                                                        std::function<void(const QString&)> aFailed) {
    if (!FPerProd) return;
    TPerProd* plan = FPerProd;
    Tasks().Run(
        QStringLiteral("save"),
        [plan, aStartUpdatePerPay] {
            TPerProdCRUDRead r;
            r.Client = std::make_shared<TDBClientPerProd>();
            const auto answer = r.Client->SaveUpdateBatchUpdatePerPay(plan, aStartUpdatePerPay);
            if (!answer) throw ESysError(SaveError);
            r.Success = answer->Success();
            r.Message = answer->MessageX();
            if (r.Success) r.Plan = r.Client->Get(answer->Id(), true);
            return r;
        },
        [this, aDone](TPerProdCRUDRead&& r) {
            if (r.Success && r.Plan) TakePlan(std::move(r.Client), r.Plan);
            if (aDone) aDone(r.Success, r.Message, false);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}
