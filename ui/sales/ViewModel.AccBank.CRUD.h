#pragma once
// One bank account in its editor: a new one or one read from the server, its
// wrapper and bind source, the pickers' choices, the required-column check,
// the account numbers' checks (IBAN, BIC, SEPA creditor identifier; they warn
// and never block) and the save that reads the stored account back.

#include "AccBankDecor.h"
#include "ViewModel.AccAccount.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TAccBank;
class TAccBankDecor;
class TBank;
class TBindSource;
class TClub;
class TDBClientAccBank;
class TDocScSt;

class TViewModelAccBankCRUD : public TViewModelBase, public iObserver, public iAccountViewModel {
    Q_OBJECT
public:
    explicit TViewModelAccBankCRUD(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelAccBankCRUD() override;

    TBindSource* pbsAccBankDecor() const { return FBind; }
    TAccBank* AccBank() const { return FShown.Account; }
    TAccBankDecor* AccBankDecor() const { return FShown.Decor.get(); }

    TDBObject* Account() const override;
    // A new account of the company: active, no club, nothing chosen yet.
    void NewAccount(qint64 aCompanyId) override;
    void GetAccount(qint64 aId, std::function<void(const QString& aError)> aDone) override;
    // Shows a copy of the account (the caller's stays untouched).
    void SetAccBank(const TAccBank* aAccBank);

    // A pick of the pickers; nothing (or the empty row) removes the club.
    void SetBank(const TBank* aBank);
    void SetDocScSt(const TDocScSt* aDocScSt) override;
    void SetClub(const TClub* aClub) override;

    // iObserver: passed on to the frame.
    void Update(TStateObj aStateObj) override;

    bool ValidateRequiredColunms(QString& aErrorInfo) const override;

    // The text under each account number, empty when it is well formed (or empty).
    struct TNumberChecks {
        QString Iban;
        QString Bic;
        QString Creditor;
    };
    TNumberChecks CheckAccountNumbers() const;
    static QString CheckIban(const QString& aIban);
    static QString CheckBic(const QString& aBic);
    static QString CheckCreditorId(const QString& aCreditorId);

    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed) override;

signals:
    void AccBankChanged();

private:
    void Show(TAccBank* aAccBank, std::shared_ptr<void> aOwner);
    iObserver* FiObserver;
    TBindSource* FBind;
    AccAccountVM::TShown<TAccBank, TAccBankDecor> FShown;
};
