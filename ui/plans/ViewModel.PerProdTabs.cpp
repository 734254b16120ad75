/*
 * Puts one shared plan behind the editor's tabs and its three row lists. The form tabs switch
 * their binding source off, write through the wrapper, report Modified to the observer and bind
 * again. The list editors write to the plan's own lists and then rebuild their row wrappers, so a
 * position in Rows() is also the position in the plan's list. SetPerProd has to come first:
 * without a plan the setters, adders and removers do nothing. Reading all zones or class kinds
 * runs as a job, and the rows are added when its result comes back.
 */
#include "ViewModel.PerProdTabs.h"

#include "DB.Client.AccZone.h"
#include "DB.Client.ClassX.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"

#include <QSet>

// ---------------------------------------------------------------- the common part

TViewModelPerProdTab::TViewModelPerProdTab(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {
    // No plan is bound yet, so the source stays off until SetPerProd supplies one.
    FBind->SetActive(false);
}

// The wrapper is a member and is destroyed right after this body, so the source must let go of it
// first.
TViewModelPerProdTab::~TViewModelPerProdTab() { FBind->SetDataObject(nullptr); }

// The source is detached before the old wrapper is destroyed, otherwise it would hold a dangling
// pointer. A null plan leaves no wrapper and an inactive source.
void TViewModelPerProdTab::SetPerProd(TPerProd* aPerProd) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FPerProdDecor.reset();
    FPerProd = aPerProd;
    if (FPerProd) {
        FPerProdDecor = std::make_unique<TPerProdDecor>(FPerProd, this);
        // FKept is not emptied on a plan change, so objects an earlier plan still points at stay
        // alive.
        FPerProdDecor->SetKeep(&FKept);
    }
    Rebind();
}

// Sets the object again even if it is the same one. EntityChanged comes last, when the source is
// active again.
void TViewModelPerProdTab::Rebind() {
    FBind->SetActive(false);
    FBind->SetDataObject(FPerProdDecor.get());
    FBind->SetActive(FPerProdDecor != nullptr);
    if (FPerProdDecor) FPerProdDecor->EntityChanged();
}

void TViewModelPerProdTab::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// ---------------------------------------------------------------- general tab

void TViewModelPerProd::SetAgreem(const TPerProdChoice* aAgreem) {
    // The wrapper exists exactly when there is a plan, so this one test also covers the direct use
    // of FPerProd below.
    if (!FPerProdDecor) return;
    // Off while id and text are written one after the other, so the bound controls do not follow a
    // half-changed link. Rebind turns it on again.
    FBind->SetActive(false);
    if (aAgreem) {
        FPerProdDecor->SetAgreemId(aAgreem->Id);
        FPerProdDecor->SetAgreemDesc(aAgreem->Description);
    } else {
        // Clearing goes to the plan itself, past the wrapper; the Rebind below makes the controls
        // show it.
        FPerProd->SetAgreemId(nullptr);
    }
    // The observer hears of the change while the source is still off, but the plan already holds
    // the new values.
    Update(TStateObj::Modified);
    Rebind();
}

void TViewModelPerProd::SetPeriod(const TPerProdChoice* aPeriod) {
    if (!FPerProdDecor) return;
    FBind->SetActive(false);
    if (aPeriod) {
        FPerProdDecor->SetPeriodId(aPeriod->Id);
        FPerProdDecor->SetPeriodDesc(aPeriod->Description);
    } else {
        FPerProd->SetPeriodId(nullptr);
    }
    Update(TStateObj::Modified);
    Rebind();
}

// ---------------------------------------------------------------- type tabs

int TViewModelPerProdAccess::EntriesFor(int aAccType) {
    // Shared by the access tab and the booking tab. Type 2 gives 1, type 4 gives 999, and an
    // unknown type such as 7 gives 0, the same as type 0.
    switch (aAccType) {
    case 0: return 0;
    case 1:
    case 2:
    case 3: return 1;
    case 4: return 999;
    default: return 0;
    }
}

// Type and count change together: a count entered earlier is overwritten, for example by 999 when
// type 4 is chosen.
void TViewModelPerProdAccess::SetAccType(int aAccType) {
    if (!FPerProdDecor) return;
    FBind->SetActive(false);
    FPerProdDecor->SetAccTypeId(aAccType);
    FPerProdDecor->SetAccessNumber(EntriesFor(aAccType));
    Update(TStateObj::Modified);
    Rebind();
}

// The same rule as for access, but on the booking pair of fields; the access type and count are
// not touched.
void TViewModelPerProdClassX::SetAccType(int aAccTypeC) {
    if (!FPerProdDecor) return;
    FBind->SetActive(false);
    FPerProdDecor->SetAccTypeIdC(aAccTypeC);
    FPerProdDecor->SetClassTicketNr(TViewModelPerProdAccess::EntriesFor(aAccTypeC));
    Update(TStateObj::Modified);
    Rebind();
}

void TViewModelPerProdClassX::SetClassAdvancePriority(int aPriority) {
    if (!FPerProdDecor) return;
    FBind->SetActive(false);
    FPerProdDecor->SetClassAdvancePriority(aPriority);
    Update(TStateObj::Modified);
    Rebind();
}

void TViewModelPerProdPack::SetPackType(int aPackType) {
    if (!FPerProdDecor) return;
    FBind->SetActive(false);
    FPerProdDecor->SetPackTypeId(aPackType);
    Update(TStateObj::Modified);
    Rebind();
}

// ---------------------------------------------------------------- zones

namespace {
// Id and name of each row read on a worker, handed over as plain values.
QList<TPerProdChoice> PerProdTabsChoices(const auto& aList) {
    // Copies ids and texts so that nothing read by the worker's client has to outlive the job. A
    // null list gives an empty result.
    QList<TPerProdChoice> out;
    if (!aList) return out;
    for (auto* item : *aList) out << TPerProdChoice{item->Id(), item->Description()};
    return out;
}
}  // namespace

TViewModelAZ_Prod::TViewModelAZ_Prod(QObject* aParent) : TViewModelBase(aParent) {}
TViewModelAZ_Prod::~TViewModelAZ_Prod() = default;

void TViewModelAZ_Prod::SetPerProd(TPerProd* aPerProd) {
    FPerProd = aPerProd;
    RebuildRows();
}

void TViewModelAZ_Prod::RebuildRows() {
    // Destroys the previous wrappers, so pointers taken from Rows() are no longer valid; take them
    // again on RowsChanged.
    FAZ_ProdDecorList.clear();
    if (FPerProd)
        for (TAZ_Prod* row : FPerProd->AZ_ProdList()) {
            auto d = std::make_unique<TAZ_ProdDecor>(row, this);
            d->SetKeep(&GarbageCollector());
            FAZ_ProdDecorList.push_back(std::move(d));
        }
    emit RowsChanged();
}

int TViewModelAZ_Prod::AddAccZones(const QList<TPerProdChoice>& aZones) {
    if (!FPerProd) return 0;
    // Starts with the zones already in the plan and grows with each one added, so repeats within
    // aZones are caught too. With zone 3 present, the ids 3, 5, 5, 0 add only 5 and the answer is
    // 1.
    QSet<qint64> present;
    for (TAZ_Prod* row : FPerProd->AZ_ProdList())
        if (row->AccZoneId()) present.insert(row->AccZoneId()->Id());
    int added = 0;
    for (const TPerProdChoice& z : aZones) {
        // Ids of 0 or below are not real zones; this also drops the AllZones item.
        if (z.Id <= 0 || present.contains(z.Id)) continue;
        present.insert(z.Id);
        // The collector owns the row and its zone, while the plan's list only gets the pointer.
        auto* row = GarbageCollector().Add(std::make_unique<TAZ_Prod>());
        auto* zone = GarbageCollector().Add(std::make_unique<TAccZone>());
        zone->SetId(z.Id);
        zone->SetDescription(z.Description);
        row->SetId(0);
        row->SetProductId(FPerProd);
        row->SetAccZoneId(zone);
        FPerProd->AZ_ProdList().Add(row);
        ++added;
    }
    // The wrappers are rebuilt before the report, so an observer that looks at Rows() finds the
    // new zones. If nothing was added, neither signal nor report goes out.
    if (added > 0) {
        RebuildRows();
        Update(TStateObj::Modified);
    }
    return added;
}

void TViewModelAZ_Prod::AddAllAccZones(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed) {
    // The temporary client lives until the choices are copied. The zones go to the plan that is
    // set when the job ends, not the one set when it started.
    Tasks().Run(
        QStringLiteral("zones"), [] { return PerProdTabsChoices(TDBClientAccZone().GetAll()); },
        [this, aDone](QList<TPerProdChoice>&& aZones) {
            const int added = AddAccZones(aZones);
            if (aDone) aDone(added);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

bool TViewModelAZ_Prod::RemoveByIndex(int aIndex) {
    if (!FPerProd || aIndex < 0 || aIndex >= FPerProd->AZ_ProdList().Count()) return false;
    FPerProd->AZ_ProdList().Remove(FPerProd->AZ_ProdList().At(aIndex));
    RebuildRows();
    Update(TStateObj::Modified);
    return true;
}

// RowsChanged still goes out, so views refresh although the observer is not told.
void TViewModelAZ_Prod::ClearAZ_ProdList() {
    if (FPerProd) FPerProd->AZ_ProdList().Clear();
    RebuildRows();
}

void TViewModelAZ_Prod::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// ---------------------------------------------------------------- schedules

TViewModelSchPPro::TViewModelSchPPro(QObject* aParent) : TViewModelBase(aParent) {}
TViewModelSchPPro::~TViewModelSchPPro() = default;

void TViewModelSchPPro::SetPerProd(TPerProd* aPerProd) {
    FPerProd = aPerProd;
    RebuildRows();
}

void TViewModelSchPPro::RebuildRows() {
    FSchPProDecorList.clear();
    if (FPerProd)
        for (TSchPPro* row : FPerProd->SchPProList()) {
            auto d = std::make_unique<TSchPProDecor>(row, this);
            d->SetKeep(&GarbageCollector());
            FSchPProDecorList.push_back(std::move(d));
        }
    emit RowsChanged();
}

QList<TPerProdChoice> TViewModelSchPPro::DayChoices() {
    QList<TPerProdChoice> out{{0, TSchPProDecor::DayText(0)}};
    // Day ids run from 1 for Sunday to 7 for Saturday, so 1 is put last to make the week start on
    // Monday.
    for (qint64 d : {2, 3, 4, 5, 6, 7, 1}) out << TPerProdChoice{d, TSchPProDecor::DayText(d)};
    return out;
}

// Only the time of day counts. 09:00:00.200 to 09:00:00.900 is refused, as both become 32400, and
// so is 22:00 to 01:00, since a range cannot cross midnight.
bool TViewModelSchPPro::IsValidRange(TDateTime aStart, TDateTime aEnd) {
    const int start = aStart.MsOfDay() / 1000;
    const int end = aEnd.MsOfDay() / 1000;
    return start < end;
}

void TViewModelSchPPro::AddDayOfWeek(qint64 aDayWkId, TDateTime aScheduleStart, TDateTime aScheduleEnd) {
    // NoDay falls outside 0 to 7, so a dialog with no weekday picked adds nothing and reports
    // nothing.
    if (!FPerProd || aDayWkId < 0 || aDayWkId > 7) return;
    // Day 0 is never stored; it becomes seven rows, one per weekday, with the same times.
    const QList<qint64> days = aDayWkId == 0 ? QList<qint64>{2, 3, 4, 5, 6, 7, 1} : QList<qint64>{aDayWkId};
    for (qint64 day : days) {
        auto* row = GarbageCollector().Add(std::make_unique<TSchPPro>());
        row->SetId(0);
        row->SetPerProdId(FPerProd);
        row->SetDayWkId(day);
        row->SetScheduleStart(aScheduleStart);
        row->SetScheduleEnd(aScheduleEnd);
        FPerProd->SchPProList().Add(row);
    }
    // Kept outside the loop so that seven rows cause one rebuild and one report.
    RebuildRows();
    Update(TStateObj::Modified);
}

bool TViewModelSchPPro::RemoveByIndex(int aIndex) {
    if (!FPerProd || aIndex < 0 || aIndex >= FPerProd->SchPProList().Count()) return false;
    FPerProd->SchPProList().Remove(FPerProd->SchPProList().At(aIndex));
    RebuildRows();
    Update(TStateObj::Modified);
    return true;
}

void TViewModelSchPPro::ClearSchPProList() {
    if (FPerProd) FPerProd->SchPProList().Clear();
    RebuildRows();
}

void TViewModelSchPPro::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// ---------------------------------------------------------------- class kinds

TViewModelProdCla::TViewModelProdCla(QObject* aParent) : TViewModelBase(aParent) {}
TViewModelProdCla::~TViewModelProdCla() = default;

void TViewModelProdCla::SetPerProd(TPerProd* aPerProd) {
    FPerProd = aPerProd;
    RebuildRows();
}

void TViewModelProdCla::RebuildRows() {
    FProdClaDecorList.clear();
    if (FPerProd)
        for (TProdCla* row : FPerProd->ProdClaList()) {
            auto d = std::make_unique<TProdClaDecor>(row, this);
            d->SetKeep(&GarbageCollector());
            FProdClaDecorList.push_back(std::move(d));
        }
    emit RowsChanged();
}

// Works like AddAccZones with its duplicate check, but reports and rebuilds differently.
int TViewModelProdCla::AddClassXs(const QList<TPerProdChoice>& aKinds) {
    if (!FPerProd) return 0;
    QSet<qint64> present;
    for (TProdCla* row : FPerProd->ProdClaList())
        if (row->ClassXId()) present.insert(row->ClassXId()->Id());
    int added = 0;
    for (const TPerProdChoice& k : aKinds) {
        if (k.Id <= 0 || present.contains(k.Id)) continue;
        present.insert(k.Id);
        auto* row = GarbageCollector().Add(std::make_unique<TProdCla>());
        auto* kind = GarbageCollector().Add(std::make_unique<TClassX>());
        kind->SetId(k.Id);
        kind->SetDescription(k.Description);
        row->SetId(0);
        row->SetClassXId(kind);
        row->SetProductId(FPerProd);
        FPerProd->ProdClaList().Add(row);
        ++added;
        // Sent inside the loop: three new kinds give three reports. At that moment the plan's list
        // has the row, but Rows() still holds the old wrappers.
        Update(TStateObj::Modified);
    }
    // Runs even when nothing was added, so with a plan set RowsChanged follows each call.
    RebuildRows();
    return added;
}

void TViewModelProdCla::AddAllClasses(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("classes"), [] { return PerProdTabsChoices(TDBClientClassX().GetAll()); },
        [this, aDone](QList<TPerProdChoice>&& aKinds) {
            const int added = AddClassXs(aKinds);
            if (aDone) aDone(added);
        },
        [this, aFailed](const QString& aError) {
            // Views get RowsChanged after a failed read as well, before the caller is told of the
            // error.
            RebuildRows();
            if (aFailed) aFailed(aError);
        });
}

// With three rows, removing index 2 answers 1 and removing index 0 answers 0; removing the only
// row answers -1.
int TViewModelProdCla::RemoveByIndex(int aIndex) {
    if (!FPerProd || aIndex < 0 || aIndex >= FPerProd->ProdClaList().Count()) return -1;
    FPerProd->ProdClaList().Remove(FPerProd->ProdClaList().At(aIndex));
    RebuildRows();
    Update(TStateObj::Modified);
    if (FProdClaDecorList.empty()) return -1;
    return aIndex > 0 ? aIndex - 1 : 0;
}

void TViewModelProdCla::ClearProdClaList() {
    if (FPerProd) FPerProd->ProdClaList().Clear();
    RebuildRows();
}

void TViewModelProdCla::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
