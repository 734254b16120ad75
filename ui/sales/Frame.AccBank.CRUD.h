#pragma once
// The bank account editor ("Conta banco"): name, active flag, IBAN, BIC,
// creditor identifier, bank, document series and club of one account. A new
// account (id 0) starts active with Save enabled; a saved one is read again
// and the open lists of bank accounts are told. The account numbers are
// checked on save: a failure shows under its field and does not block.

#include "Frame.AccAccount.Parts.h"
#include "Frame.h"
#include "iView.Refresh.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TAccBank;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TFrameNavigation;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelAccBankCRUD;

class TFrameAccBankCRUD : public TfrFrame, public iDestroyFrame, public iObserver, public iMenuOptions, public iSearchObject {
    Q_OBJECT
public:
    // aAccBank: the account to edit (id 0, or none: a new one).
    TFrameAccBankCRUD(QWidget* aOwner, const TDBObject* aAccBank, iDestroyFrame* aDestroyFrame);
    ~TFrameAccBankCRUD() override;

    TViewModelAccBankCRUD* ViewModel() const { return FVMAccBankCRUD; }
    qint64 AccBankId() const;
    void RefreshFrame();

    void DestroyFrame(QWidget* aContainer) override;
    void Update(TStateObj aStateObj) override;
    void NewOption() override;
    void NextOption() override {}
    void BackOption() override {}
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    QWidget* gplBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    QTabWidget* tcAcc = nullptr;
    QLineEdit* edDescription = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QLineEdit* edIBAN = nullptr;
    QLabel* lblIBANError = nullptr;
    QLineEdit* edBIC = nullptr;
    QLabel* lblBICError = nullptr;
    QLineEdit* edCreditorEntity = nullptr;
    QLabel* lblCreditorEntityError = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchBank = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDocScSt = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchBankOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchDocScStOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClubOS = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;

private:
    void ShowNumberChecks();
    void ClosePickers();
    AccAccountParts::TEditorShell FShell;
    TViewModelAccBankCRUD* FVMAccBankCRUD;
    iDestroyFrame* FDestroyFrame;
    TStateObj FStateObj = TStateObj::Unchanged;
    QString FClassName = QStringLiteral("TAccBank");
};
