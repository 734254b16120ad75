#pragma once
// The cash account editor ("Conta caixa"): name, active flag, document
// series, user and club of a till. Built as the bank account editor; the
// header can pick another till, which asks first when there are unsaved
// edits.

#include "Frame.AccAccount.Parts.h"
#include "Frame.h"
#include "iView.Refresh.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QWidget;
class TAccCash;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelAccCashCRUD;

class TFrameAccCashCRUD : public TfrFrame,
                          public iNavigation,
                          public iDestroyFrame,
                          public iObserver,
                          public iMenuOptions,
                          public iSearchObject {
    Q_OBJECT
public:
    static inline const QString DiscardQuestion =
        QStringLiteral("Existem alterações por gravar nesta conta. Pretende descartá-las?");

    TFrameAccCashCRUD(QWidget* aOwner, const TDBObject* aAccCash, iDestroyFrame* aDestroyFrame);
    ~TFrameAccCashCRUD() override;

    TViewModelAccCashCRUD* ViewModel() const { return FVMAccCashCRUD; }
    qint64 AccCashId() const;
    void RefreshFrame();

    void NavigationClick(int aIndex) override;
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
    // A till picked in the header (asks over unsaved edits), or a club,
    // user or series of the pickers.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QWidget* gplBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    QTabWidget* tcAcc = nullptr;
    QLineEdit* edDescription = nullptr;
    QCheckBox* chkEnabled = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDocScSt = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchUserX = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchDocScStOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchUserXOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClubOS = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;

private:
    void ShowAccCash(const TAccCash* aAccCash);
    void ClosePickers();
    AccAccountParts::TEditorShell FShell;
    TViewModelAccCashCRUD* FVMAccCashCRUD;
    iDestroyFrame* FDestroyFrame;
    TStateObj FStateObj = TStateObj::Unchanged;
    QString FClassName = QStringLiteral("TAccCash");
};
