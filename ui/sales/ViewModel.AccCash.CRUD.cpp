/*
 * Keeps one cash account in step with its wrapper, the bound editor and the server. New, copied
 * and loaded accounts, and the one read back after a save, all go through Show, which swaps
 * account and owner together. Picks are written through the wrapper while the bind source is
 * inactive, and the wrapper's state changes are relayed by Update.
 */
#include "ViewModel.AccCash.CRUD.h"

#include "AccCashDecor.h"
#include "Cash.Shared.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.AccCash.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelAccCashCRUD::TViewModelAccCashCRUD(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBind(new TBindSource(this)) {}

// Detaches the bind source, which is destroyed later than FShown, from the wrapper.
TViewModelAccCashCRUD::~TViewModelAccCashCRUD() { FShown.Drop(FBind); }

// The old wrapper goes before its account is released, and the signal comes once the new pair is
// in place.
void TViewModelAccCashCRUD::Show(TAccCash* aAccCash, std::shared_ptr<void> aOwner) {
    FShown.Show(FBind, GarbageCollector(), this, aAccCash, std::move(aOwner));
    emit AccCashChanged();
}

TDBObject* TViewModelAccCashCRUD::Account() const { return FShown.Account; }

void TViewModelAccCashCRUD::NewAccount(qint64 aCompanyId) {
    auto owner = std::make_shared<TGarbageCollector>();
    // The collector owns both the account and its company link; passing it on as owner keeps them
    // alive after this method returns.
    Show(AccAccountVM::NewAccount<TAccCash>(*owner, aCompanyId), owner);
}

void TViewModelAccCashCRUD::SetAccCash(const TAccCash* aAccCash) {
    // Showing the same account again would replace it with a copy and rebuild the wrapper.
    if (aAccCash == FShown.Account) return;
    auto copy = CashDesk::CopyRecord(aAccCash);
    Show(copy.Record, copy.Owner);
}

void TViewModelAccCashCRUD::GetAccount(qint64 aId, std::function<void(const QString&)> aDone) {
    AccAccountVM::Load<TAccCash, TDBClientAccCash>(
        Tasks(), aId, [this](TAccCash* aLoaded, std::shared_ptr<void> aOwner) { Show(aLoaded, std::move(aOwner)); },
        std::move(aDone));
}

void TViewModelAccCashCRUD::SetClub(const TClub* aClub) {
    if (!FShown.Decor) return;
    FBind->SetActive(false);
    if (aClub && aClub->Id() > 0) {
        FShown.Decor->SetClubId(int(aClub->Id()));
        FShown.Decor->SetClubName(aClub->Name());
    } else {
        FShown.Decor->ClearClub();
    }
    FBind->SetActive(true);
}

// Nothing happens until an account is shown, because the pick is stored in its wrapper.
void TViewModelAccCashCRUD::SetUserX(const TUserX* aUserX) {
    if (!FShown.Decor) return;
    FBind->SetActive(false);
    if (aUserX && aUserX->Id() > 0) {
        FShown.Decor->SetUserXId(int(aUserX->Id()));
        FShown.Decor->SetUserXName(aUserX->UserName());
    } else {
        FShown.Decor->ClearUserX();
    }
    FBind->SetActive(true);
}

void TViewModelAccCashCRUD::SetDocScSt(const TDocScSt* aDocScSt) {
    AccAccountVM::PickSeries(FBind, FShown.Decor.get(), aDocScSt);
}

void TViewModelAccCashCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// Only name, company and series are required; club and user may stay empty. With no account the
// answer is false and the text is empty.
bool TViewModelAccCashCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!FShown.Account) return false;
    return AccAccountVM::RequiredColumnsText(AccAccountVM::MissingCommon(FShown.Account), aErrorInfo);
}

void TViewModelAccCashCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    // A second save during a running one is dropped without calling either callback.
    if (!FShown.Account || Tasks().IsRunning(QStringLiteral("save"))) return;
    AccAccountVM::SaveAndReload<TAccCash, TDBClientAccCash>(
        Tasks(), FShown.Account, [this](TAccCash* aStored, std::shared_ptr<void> aOwner) { Show(aStored, std::move(aOwner)); },
        std::move(aDone), std::move(aFailed));
}
