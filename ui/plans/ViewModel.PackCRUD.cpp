/*
 * Loads, edits, saves and deletes one pack on behalf of an editor. Reads and writes run as named
 * jobs, "load" and "save", each with its own client, and their results come back through
 * callbacks. A pack that has been read goes through SetPack, which swaps the bound wrapper and
 * rebuilds the item wrappers. FPack is a plain pointer: a new pack belongs to the garbage
 * collector, and one that was read is kept together with its client in FClients. Edits to the item
 * list change the pack first and the wrappers afterwards.
 */
#include "ViewModel.PackCRUD.h"

#include "DB.Client.Pack.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"

namespace {
// What a job hands back: the client travels with the pack it returned, so the pack's source
// outlives the job.
struct TPackCRUDRead {
    std::shared_ptr<TDBClientPack> Client;
    TPack* Pack = nullptr;
    bool Success = true;
    QString Message;
};
}  // namespace

TViewModelPackCRUD::TViewModelPackCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) { FBind->SetActive(false); }

// Delete runs under the "save" name too, so these two cancels cover the three kinds of job. The
// binding lets go of the wrapper before the members are destroyed.
TViewModelPackCRUD::~TViewModelPackCRUD() {
    Tasks().Cancel(QStringLiteral("load"));
    Tasks().Cancel(QStringLiteral("save"));
    FBind->SetDataObject(nullptr);
}

void TViewModelPackCRUD::NewPack() {
    auto* p = GarbageCollector().Add(std::make_unique<TPack>());
    p->SetId(0);
    p->SetOnlineSelling(0);
    SetPack(p);
}

// The binding is switched off and detached before the old wrapper is destroyed, so it does not
// hold a dead pointer. With null there is no wrapper, the binding stays inactive and the item list
// ends up empty.
void TViewModelPackCRUD::SetPack(TPack* aPack) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FPackDecor.reset();
    FPack = aPack;
    if (FPack) FPackDecor = std::make_unique<TPackDecor>(FPack, this);
    FBind->SetDataObject(FPackDecor.get());
    FBind->SetActive(FPackDecor != nullptr);
    ReloadPackItmList();
}

// Destroys the former wrappers, so pointers taken from Items() earlier must not be used after this
// call.
void TViewModelPackCRUD::ReloadPackItmList() {
    FPackItmDecorList.clear();
    if (FPack)
        for (TPackItm* item : FPack->PackItmList()) FPackItmDecorList.push_back(std::make_unique<TPackItmDecor>(item, this));
    emit ItemsChanged();
}

void TViewModelPackCRUD::GetPack(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TPackCRUDRead r;
            r.Client = std::make_shared<TDBClientPack>();
            r.Pack = r.Client->Get(qint32(aId), true);
            // A null result becomes an exception, so the done step can rely on having a pack.
            if (!r.Pack) throw ESysError(QStringLiteral("O pack não existe."));
            return r;
        },
        [this, aDone](TPackCRUDRead&& r) {
            FClients.push_back(std::move(r.Client));
            SetPack(r.Pack);
            if (aDone) aDone();
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

// Builds the item from fresh records, so the pack does not depend on the lifetime of aPerProd. It
// dereferences FPack and aPerProd without a test: callers check both first.
TPackItm* TViewModelPackCRUD::AppendItem(const TPerProd* aPerProd, bool aWithClubs) {
    TGarbageCollector& gc = GarbageCollector();
    auto* plan = gc.Add(std::make_unique<TPerProd>());
    plan->SetId(aPerProd->Id());
    plan->SetDescription(aPerProd->Description());
    plan->SetEnabled(aPerProd->Enabled());
    // The clubs are copied along because the online editor works out the common clubs from these
    // lists. A row without a club is copied without one.
    if (aWithClubs)
        for (TProdClu* row : aPerProd->ProdCluList()) {
            auto* copy = gc.Add(std::make_unique<TProdClu>());
            copy->SetId(row->Id());
            copy->SetProductId(plan);
            if (row->ClubId()) {
                auto* club = gc.Add(std::make_unique<TClub>());
                club->SetId(row->ClubId()->Id());
                club->SetName(row->ClubId()->Name());
                copy->SetClubId(club);
            }
            plan->ProdCluList().Add(copy);
        }
    auto* item = gc.Add(std::make_unique<TPackItm>());
    item->SetId(0);
    item->SetProductId(plan);
    item->SetPackId(FPack);
    FPack->PackItmList().Add(item);
    return item;
}

void TViewModelPackCRUD::AddPackItm(const TPerProd* aPerProd) {
    if (!FPack || !aPerProd) return;
    AppendItem(aPerProd, true);
}

// The item leaves the pack before the rebuild, which then makes no wrapper for it. An index
// outside the list changes nothing.
void TViewModelPackCRUD::RemoveByIndex(int aIndex) {
    if (!FPack || aIndex < 0 || aIndex >= FPack->PackItmList().Count()) return;
    FPack->PackItmList().Remove(FPack->PackItmList().At(aIndex));
    ReloadPackItmList();
}

void TViewModelPackCRUD::SaveUpdateAndReload(TSaved aDone, std::function<void(const QString&)> aFailed) {
    if (!FPack) return;
    // Written at save time, so it replaces whatever value the pack had, including the 0 from
    // NewPack.
    FPack->SetOnlineSelling(SavedOnlineSelling());
    // Taken now because the reload replaces FPack with a record that has an id: a pack with id 0
    // gives true even though it is stored by the time aDone runs.
    const bool wasNew = FPack->Id() == 0;
    TPack* pack = FPack;
    Tasks().Run(
        QStringLiteral("save"),
        [pack] {
            TPackCRUDRead r;
            r.Client = std::make_shared<TDBClientPack>();
            const auto answer = r.Client->SaveUpdate(pack);
            if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro na gravação!"));
            r.Success = answer->Success();
            r.Message = answer->MessageX();
            if (r.Success) r.Pack = r.Client->Get(qint32(answer->Id()), true);
            return r;
        },
        [this, aDone, wasNew](TPackCRUDRead&& r) {
            // After a refusal, or when the second read finds nothing, the edited pack stays in
            // place and aDone still gets the answer.
            if (r.Success && r.Pack) {
                FClients.push_back(std::move(r.Client));
                SetPack(r.Pack);
            }
            if (aDone) aDone(r.Success, r.Message, wasNew);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

// A pack with id 0 has not been stored, so the call returns without running either callback. FPack
// is left as it is after a delete.
void TViewModelPackCRUD::DeletePack(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!FPack || FPack->Id() == 0) return;
    TPack* pack = FPack;
    Tasks().Run(
        QStringLiteral("save"),
        [pack] {
            TPackCRUDRead r;
            TDBClientPack client;
            const auto answer = client.Delete(pack);
            if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro."));
            r.Success = answer->Success();
            r.Message = answer->MessageX();
            return r;
        },
        [aDone](TPackCRUDRead&& r) {
            if (aDone) aDone(r.Success, r.Message);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

// Same order as in SetPack: detach first, then destroy the wrappers. FPack keeps its value.
void TViewModelPackCRUD::CancelBinding() {
    Tasks().Cancel(QStringLiteral("load"));
    Tasks().Cancel(QStringLiteral("save"));
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FPackItmDecorList.clear();
    FPackDecor.reset();
}

// Passes the notice on to the observer given to SetObserver; without one it is dropped.
void TViewModelPackCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
