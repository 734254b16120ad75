#pragma once
// The editor of one prospect (a sales lead), in a workspace tab: the header
// strip, three tabs (personal data, commercial data, notes) and the record
// option bar. A new prospect is entered as a two-step wizard; the first
// save turns the editor into its normal form on the commercial tab.
//
// Commercial data: acquisition source and salesman (lookups), the stage
// (dialog), the hot-lead rating (the header's flames) and the follow-up:
// one open contact, added through the task editor, concluded or moved to
// another day. The header's menu closes the deal: won, lost with a reason,
// reopened; a won prospect is converted into a member through the member
// editor, which the main window opens.
//
// The main window gives the title callback, the frame shortcut (it gets a
// TMemberView to open a member, or a TProspecView to make a member from this
// prospect), the SMS credits callback and the parts other areas build.

#include "Frame.Prospec.Parts.h"
#include "Frame.h"
#include "ViewModel.Prospec.CRUDV2.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TBindSource;
class TCircleMark;
class TColorButton;
class TCrmLookup;
class TDBObject;
class TFrameHeaderProspecV2;
class TFrameMenuOptions;
class TFrameNavigation;
class TFrameMyDialog;
class TLinkLabel;
class TCrmMenuEntry;
class TOverlayPopup;
struct TCrmLookupRows;
enum class TMemberStatusReason : int;

class TFrameProspecCRUDV2 : public TfrFrame,
                            public iRefreshProspec,
                            public iSearchObject,
                            public iNavigation,
                            public iDestroyFrame,
                            public iObserver,
                            public iMenuOptions {
    Q_OBJECT
public:
    using TSetTitle = std::function<void(const QString&)>;
    using TShortcut = std::function<void(TDBObject*)>;
    using TCredits = std::function<void(int)>;
    // The tab of a prospect not saved yet.
    static inline const QString NewProspectTitle = QStringLiteral("Novo prospect");

    // aEntity: a TProspec or TProspecView (its id is read now; 0 asks for a
    // new prospect), or null for nothing. aFrameRGPD is accepted and not used.
    TFrameProspecCRUDV2(QWidget* aParent, const TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TSetTitle aFrameSetTitle,
                        TShortcut aFrameShortcut, TShortcut aFrameRGPD, TCredits aFrameShortcutCredits,
                        TProspecEditorParts aParts = {});
    ~TFrameProspecCRUDV2() override;

    // The prospect shown; 0 without one.
    qint64 EntityId() const;
    TViewModelProspecCRUDV2* ViewModel() const { return FVMProspecCRUD; }

    // iRefreshProspec: reloads when this editor shows that prospect.
    void RefreshProspec(int aProspecId) override;
    void RefreshProspecId(qint64 aProspecId);
    // iObserver: the edit state.
    void Update(TStateObj aStateObj) override;
    TStateObj StateObj() const { return FStateObj; }
    // iSearchObject: a lookup's choice.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iNavigation: a step of the wizard's step bar.
    void NavigationClick(int aIndex) override;
    // iDestroyFrame: close this editor.
    void DestroyFrame(QWidget* aContainer) override;
    // iMenuOptions: the option bar.
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override;

    // The deal menu's commands and the header's clicks (also for tests).
    void OpenMoreOptions();
    void CloseMoreOptions();
    bool IsMoreOptionsOpen() const;
    void lbiWinClick();
    void lbiLostClick();
    void lbiReOpenOrChangeStatusClick();
    void lbiNewSMSClick();
    void btnConfirmLostClick();
    void btnCancelConfirmLostClick();
    void FlameClick(int aTag);
    void CustomIdClick();
    // Follow-up commands.
    void btnNewFollowUpClick();
    void lblConcludFollowUpClick();
    void lblRescheduleFollowUpClick();
    void btnConfirmRescheduleFollowUpClick();
    void btnConfirmChangeStatusClick();
    // The task editor's callback after it saved a task.
    void RefreshFrameAfterSaveTaskX();

    // What a write's answer shows: its message, or for a refusal without one
    // the fixed text; empty shows nothing.
    static QString WriteMessage(bool aSuccess, const QString& aMessage);

    // Parts, for the tests and the gallery.
    TFrameHeaderProspecV2* const frmHeaderProspecV2;
    TFrameNavigation* const frmNavigation;
    QTabWidget* const tcProspec;
    QWidget* const tiEntity;
    QWidget* const tiCommercialManagement;
    QWidget* const tiNotify;
    TFrameMenuOptions* const frmMenuOptions;
    iProspecPersonalData* frmEntity = nullptr;
    iNotesTab* FfrmNotAccCRUD = nullptr;
    // Commercial tab.
    QWidget* gplCommercial = nullptr;
    TCrmLookup* FfrmSmallSearchStatusRS = nullptr;
    TCrmLookup* ffrmSmallSearchSaleMan = nullptr;
    QLabel* lblDateNextContact = nullptr;
    QWidget* gplFollowUp = nullptr;
    QWidget* rcFollowUp = nullptr;
    TCircleMark* crcFollowUp = nullptr;
    QLabel* lblFollowUpTitle = nullptr;
    QLabel* lblFollowUpDetail = nullptr;
    TLinkLabel* lblRescheduleFollowUp = nullptr;
    TLinkLabel* lblConcludFollowUp = nullptr;
    QPushButton* btnNewFollowUp = nullptr;
    QLabel* lblDateLastChange = nullptr;
    QLabel* lblDateCreation = nullptr;
    QLabel* lblStatusRIdC = nullptr;
    // Deal menu.
    QWidget* pppMoreOptions = nullptr;
    TCrmMenuEntry* lbiReOpenOrChangeStatus = nullptr;
    TCrmMenuEntry* lbiNewSMS = nullptr;
    TCrmMenuEntry* lbiWin = nullptr;
    TCrmMenuEntry* lbiLost = nullptr;
    // Overlay layers and their dialogs (the dialogs are built on first use).
    TOverlayPopup* gplConfirmWin = nullptr;
    TOverlayPopup* gplConfirmReOpen = nullptr;
    TOverlayPopup* gplConfirmConvert = nullptr;
    TFrameMyDialog* ffrmConfirmWinMyDialog = nullptr;
    TFrameMyDialog* ffrmConfirmReOpenMyDialog = nullptr;
    TFrameMyDialog* ffrmConfirmConvertMyDialog = nullptr;
    TOverlayPopup* gplConfirmLost = nullptr;
    TCrmLookup* FfrmSmallSearchStatusRC = nullptr;
    TColorButton* btnConfirmLost = nullptr;
    QPushButton* btnCancelConfirmLost = nullptr;
    TOverlayPopup* gplChangeStatus = nullptr;
    QList<QRadioButton*> rdbStages;
    QPushButton* btnConfirmChangeStatus = nullptr;
    int ChangeStatusTag = 0;
    TOverlayPopup* gplRescheduleFollowUp = nullptr;
    QLabel* lblRescheduleTitle = nullptr;
    QWidget* rcRescheduleDate = nullptr;
    QDateEdit* edRescheduleDate = nullptr;
    QLineEdit* edRescheduleReason = nullptr;
    QPushButton* btnConfirmRescheduleFollowUp = nullptr;
    int RescheduleTag = 0;
    TOverlayPopup* gplTaskXCRUD = nullptr;
    iProspecTaskEditor* ffrmTaskXCRUD = nullptr;
    TOverlayPopup* gplMailing = nullptr;
    iSendMailingPanel* ffrmSendMailing = nullptr;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    const TDBObject* ChangesRecord() const override;

private:
    // The enabled status reasons of one kind, for a lookup (worker).
    static TCrmLookupRows StatusReasonRows(TMemberStatusReason aKind);
    // A required field's caption: bold, with its mark.
    static QWidget* RequiredCaption(const QString& aText, QWidget* aParent);
    void BuildCommercialTab();
    void BuildDealMenu();
    void BuildLossLayer();
    void BuildStageDialog();
    void BuildRescheduleDialog();
    TOverlayPopup* MakeLayer(const QSize& aSize);
    TFrameMyDialog* MakeConfirmation(TOverlayPopup*& aLayer, const QString& aTitle, const QString& aText, const QString& aYes,
                                     std::function<void()> aConfirmed);
    void Load(qint64 aId);
    void ShowProspec();
    void RefreshNotes();
    void ShowFollowUp();
    void SetUpMoreOptions();
    void LeaveWizard();
    void WizardStep(bool aForward);
    void Rebind();
    bool CanWrite();
    void BeginWrite();
    void EndWrite();
    void Broadcast(TSearchUpdateType aUpdateType);
    // A write's answer: the message (the fixed text for a blank refusal).
    void ShowWriteMessage(bool aSuccess, const QString& aMessage);
    // A refused save shown by aShow; a prospect changed elsewhere meanwhile is read again.
    void AnswerRefusedSave(const QString& aText, const std::function<void(const QString&)>& aShow);
    void SetProspectWin();
    void SetProspectLost();
    void SetProspectReOPen();
    void RunDealWrite(void (TViewModelProspecCRUDV2::*aWrite)(TViewModelProspecCRUDV2::TDone, TViewModelProspecCRUDV2::TFailed));
    void AfterDealWrite(bool aSuccess, const QString& aMessage);
    void CreateFrmTaskXCRUD();
    void CreateFrmSendMailing();
    void ShowNotesCaption(const QString& aCount);

    iDestroyFrame* FDestroyFrame;
    TSetTitle FFrameSetTitle;
    TShortcut FFrameShortcut;
    TCredits FFrameShortcutCredits;
    TProspecEditorParts FParts;
    TViewModelProspecCRUDV2* FVMProspecCRUD;
    TBindSource* FBindProspec;
    TStateObj FStateObj = TStateObj::Unchanged;
    QWidget* FBody = nullptr;
    QScrollArea* FEntityScroll = nullptr;
};
