#pragma once
// One cash account (a till) in its editor: new or read from the server, its
// wrapper and bind source, the pickers' choices and the save that reads the
// stored account back.

#include "AccCashDecor.h"
#include "ViewModel.AccAccount.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TAccCash;
class TAccCashDecor;
class TBindSource;
class TClub;
class TDBClientAccCash;
class TDocScSt;
class TUserX;

class TViewModelAccCashCRUD : public TViewModelBase, public iObserver, public iAccountViewModel {
    Q_OBJECT
public:
    explicit TViewModelAccCashCRUD(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelAccCashCRUD() override;

    TBindSource* pbsAccCashDecor() const { return FBind; }
    TAccCash* AccCash() const { return FShown.Account; }
    TAccCashDecor* AccCashDecor() const { return FShown.Decor.get(); }

    TDBObject* Account() const override;
    // A new account of the company: active, without club and user.
    void NewAccount(qint64 aCompanyId) override;
    void GetAccount(qint64 aId, std::function<void(const QString& aError)> aDone) override;
    // Shows a copy of the account (the caller's stays untouched).
    void SetAccCash(const TAccCash* aAccCash);

    // A pick; the empty row (or nothing) removes the club or the user.
    void SetClub(const TClub* aClub) override;
    void SetUserX(const TUserX* aUserX);
    void SetDocScSt(const TDocScSt* aDocScSt) override;

    void Update(TStateObj aStateObj) override;
    bool ValidateRequiredColunms(QString& aErrorInfo) const override;
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed) override;

signals:
    void AccCashChanged();

private:
    void Show(TAccCash* aAccCash, std::shared_ptr<void> aOwner);
    iObserver* FiObserver;
    TBindSource* FBind;
    AccAccountVM::TShown<TAccCash, TAccCashDecor> FShown;
};
