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

class TViewModelAccBankCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelAccBankCRUD(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelAccBankCRUD() override;

    TBindSource* pbsAccBankDecor() const { return FBind; }
    TAccBank* AccBank() const { return FShown.Account; }
    TAccBankDecor* AccBankDecor() const { return FShown.Decor.get(); }

    // A new account of the company: active, no club, nothing chosen yet.
    TAccBank* NewAccBank(qint64 aConpanyId);
    // Reads the account with its links in the background; aDone gets an
    // empty text or the error's.
    void GetAccBank(qint64 aId, std::function<void(const QString& aError)> aDone);
    // Shows a copy of the account (the caller's stays untouched).
    void SetAccBank(const TAccBank* aAccBank);

    // A pick of the pickers; nothing (or the empty row) removes the club.
    void SetBank(const TBank* aBank);
    void SetDocScSt(const TDocScSt* aDocScSt);
    void SetClub(const TClub* aClub);

    // iObserver: passed on to the frame.
    void Update(TStateObj aStateObj) override;

    bool ValidateRequiredColunms(QString& aErrorInfo) const;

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

    // Saves a copy of the account; on success reads the stored one back and
    // shows it. aDone: the outcome and the server's message (GUI thread).
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void AccBankChanged();

private:
    void Show(TAccBank* aAccBank, std::shared_ptr<void> aOwner);
    iObserver* FiObserver;
    TBindSource* FBind;
    AccAccountVM::TShown<TAccBank, TAccBankDecor> FShown;
};
