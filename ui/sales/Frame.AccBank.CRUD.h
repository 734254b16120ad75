#pragma once
// The bank account editor ("Conta banco"): name, active flag, IBAN, BIC,
// creditor identifier, bank, document series and club of one account. A new
// account (id 0) starts active with Save enabled; a saved one is read again
// and the open lists of bank accounts are told. The account numbers are
// checked on save: a failure shows under its field and does not block.

#include "Frame.AccAccount.CRUD.h"
#include "iView.Refresh.h"

class QLabel;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelAccBankCRUD;

class TFrameAccBankCRUD : public TFrameAccAccountCRUD {
    Q_OBJECT
public:
    // aAccBank: the account to edit (id 0, or none: a new one).
    TFrameAccBankCRUD(QWidget* aOwner, const TDBObject* aAccBank, iDestroyFrame* aDestroyFrame);
    ~TFrameAccBankCRUD() override;

    TViewModelAccBankCRUD* ViewModel() const { return FVMAccBankCRUD; }
    qint64 AccBankId() const { return RecordId(); }

    QLineEdit* edIBAN = nullptr;
    QLabel* lblIBANError = nullptr;
    QLineEdit* edBIC = nullptr;
    QLabel* lblBICError = nullptr;
    QLineEdit* edCreditorEntity = nullptr;
    QLabel* lblCreditorEntityError = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchBank = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchBankOS = nullptr;

protected:
    // A number that fails its check is shown, not refused.
    void ConfirmSave(std::function<void()> aGo) override;
    void AccountSaved() override;
    bool Pick(const TSearchedObject& aObject) override;

private:
    void ShowNumberChecks();
    TViewModelAccBankCRUD* FVMAccBankCRUD;
};
