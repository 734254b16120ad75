#pragma once
// The run wizard: one collection run walked through eight steps whose pages
// open as the run's state moves on (set-up, quota selection, the bank's
// file, the return files, invoices, issued documents, rejections, refunds).
// Every server step is a job of the view model; a step the server is still
// working on leaves the wait layer up and polls until the server is idle.
// The step pages live in Frame.Debit.CRUD.Steps.cpp, the messages and
// payment links in Frame.Debit.CRUD.Messages.cpp.

#include "Frame.h"
#include "Sys.ServerPoll.h"
#include "ViewModel.Debit.CRUD.h"
#include "ViewModel.Debit.Wizard.h"
#include "iView.Lookup.h"
#include "iView.Refresh.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class TBusyIndicator;
class TColorButton;
class TDataGrid;
class TPrinterFilter;
class TDBObject;
class TFilterDrawer;
class TFrameMyDialog;
class TFrameNavigationV2;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSendMailingPanel;
class iTagStrip;

// One long server step of the wizard: what it disables, the call, its
// completions and the polling after a "still working" answer.
struct TDebitOperation {
    QWidget* Area = nullptr;  // disabled while it runs (nullptr: the whole screen)
    bool WaitLayer = true;
    QString Poll;             // the step's polling timer, by name
    std::function<void(TViewModelDebitCRUD::TAnswer, TViewModelDebitCRUD::TFailed)> Call;
    std::function<void(const QString& aMessage)> Done;     // success (the view model bound the reload)
    std::function<void(const QString& aMessage)> Refused;  // a refusal; default: "Informação"
    std::function<void(const QString& aText)> Error;       // default: "Erro"
    // The server's job ended after a timed-out answer; default: reload the run, then Done.
    std::function<void()> Idle;
};

class TFrameDebitCRUD : public TfrFrame, public iSearchObject, public iNavigation, public iDestroyFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TFrameSetTitle = std::function<void(const QString&)>;
    using TFrameShortcutCredits = std::function<void(int)>;
    // aDebit: the run to open (a TDebit, read at once), anything else a new run.
    TFrameDebitCRUD(QWidget* aOwner, TDBObject* aDebit, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                    TFrameShortcut aFrameShortcut, TFrameShortcutCredits aFrameShortcutCredits);
    ~TFrameDebitCRUD() override;

    // Tests and benchmarks: the clock of the peak-hours warning and of the
    // proposed collection date, and the polling interval (empty or 0: the
    // real ones).
    static void SetClock(std::function<QDateTime()> aClock);
    static QDateTime Now();
    static void SetPollInterval(int aMs);
    // The file dialogs (empty: the program's own): a file name, or empty when cancelled.
    using TFileDialog = std::function<QString(QWidget* aParent, const QString& aSuggested)>;
    static void SetFileDialogs(TFileDialog aSave, TFileDialog aOpen);

    TViewModelDebitCRUD* ViewModel() const { return FVMDebitCRUD; }
    qint64 DebitId() const;
    void RefreshFrame();
    void RefreshSummary();
    void ResetGridSelections();
    void CancelTaskAndStopBinding();
    void ShowPeakHoursWarning();
    // Shows a step's page and makes it the bar's current step.
    void ShowStep(int aStep);
    int StepShown() const;

    // One long operation (also the steps of Frame.Debit.CRUD parts to come).
    void RunOperation(TDebitOperation aOperation);
    bool IsWaiting() const;
    // Step 4 and step 8: the open dialog, the import and the more-files loop.
    void ImportFile();
    // The sending panel for the page shown (a TSendMailingType).
    void OpenSendMailing(int aMailingType);
    // The payment links of the selected rejected debits.
    void CheckPayLinkForDebItm(TCommunicationChannels aChannel);
    void SendPayLinkForPerPay(TCommunicationChannels aChannel);

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    void NavigationClick(int aIndex) override;
    void DestroyFrame(QWidget* aContainer) override;
    void AutoHideDialog() override;

    // The parts, by the names the form gives them.
    QTabWidget* tcDebit;
    TFrameNavigationV2* frmNavigation;
    QWidget* tiFilter;
    QWidget* tiPerPay;
    QWidget* tiFileExport;
    QWidget* tiFileImport;
    QWidget* tiDoc;
    QWidget* tiIssuedDoc;
    QWidget* tiNotProcessed;
    QWidget* tiRevoked;
    // step 1
    QWidget* pnlFilterSetUp;
    QLabel* lblFilterHelp;
    QLineEdit* edtDescription;
    QDateEdit* deStartPeriod;
    QDateEdit* deEndPeriod;
    TFrameSearchWithButtonAndPopup* frmSmallSearchAccBank;
    TFrameSearchWithButtonAndPopup* frmSmallSearchClub;
    QLabel* lblCreateAndCancelInfo;
    TColorButton* btnPrePrepare;
    TColorButton* lblCancelDebit;
    // step 2
    QWidget* pnlPerPay;
    QLabel* lblPerPayHelp;
    TColorButton* btnDebItmDExportMaster;
    TColorButton* btnFilterPerPay;
    TColorButton* btnPerPayStatus;
    QFrame* pppPerPayStatus;
    TColorButton* lbiStatusCharge;
    TColorButton* lbiStatusDoNotCharge;
    TDataGrid* grdDebItmD;
    QLabel* lblPerPayOptionsTotal;
    QLabel* lblPerPayOptionsDetail;
    TColorButton* btnPerPayBack;
    TColorButton* btnProcessPerPay;
    TFilterDrawer* mtvDebItmDFilter;
    QLineEdit* edtMemberFilter;
    QLineEdit* edtProductFilter;
    TColorButton* btnProdGTGrpPerPayId;
    QFrame* pppPerPayProdGrp;
    QListWidget* lbPerPayProdGrp;
    QComboBox* cbxSearchTagType;
    iTagStrip* frmTagNames;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDebItmDStatus;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDebItmDClub;
    // step 3
    QWidget* pnlFileExport;
    QLabel* lblFileExportHelp;
    QLabel* lblFileExportNotes;
    TColorButton* btnExportFile;
    QLabel* lblFileExportDescription3;
    QLabel* lblFileExportDescription4;
    QLabel* lblFileExportMailing;
    QFrame* pppFileExportMailing;
    TColorButton* lbiSendSmsFE;
    TColorButton* lbiSendPushFE;
    QLabel* lblFileExportOptionsTotal;
    QLabel* lblFileExportOptionsDetail;
    TColorButton* btnFileExportBack;
    TColorButton* btnFileExportNext;
    QFrame* gplRequestedCollection;
    QDateEdit* deRequestedCollection;
    TColorButton* btnConfirmRequestedCollection;
    TColorButton* btnCancelRequestedCollection;
    // step 4
    QWidget* pnlFileImport;
    QLabel* lblFileImportHelp;
    TColorButton* btnDemoReturnFile;
    TColorButton* btnImportFile;
    TDataGrid* grdDebResp;
    QLabel* lblFileImportOptionsTotal;
    QLabel* lblFileImportOptionsDetail;
    TColorButton* btnFileImportBack;
    TColorButton* btnFileImportNext;
    // step 5
    QWidget* pnlDoc;
    QLabel* lblHelpDebItem;
    QLabel* lblDebItemWarnings;
    TDataGrid* grdDebItmDForDocument;
    TColorButton* btnFilterPerPayForDoc;
    TColorButton* btnProcessDebItmD;
    TColorButton* btnAuthorized;
    TColorButton* btnSetDebitPerPayDone;
    TFilterDrawer* mtvDebItmDFilterForDoc;
    QLineEdit* edtMemberFilterForDoc;
    QLineEdit* edtProductFilterForDoc;
    TColorButton* btnProdGTGrpPerPayIdForDoc;
    QFrame* pppPerPayProdGrpForDoc;
    QListWidget* lbPerPayProdGrpForDoc;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDebItmDClubForDoc;
    QFrame* pppDocScSt;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDocScSt;
    TColorButton* btnConfirmDocScSt;
    TColorButton* btnCancelDocScSt;
    QFrame* pppChangeStatus;
    QLineEdit* edRemarks;
    TColorButton* btnConfirmChangeStatus;
    TColorButton* btnCancelChangeStatus;
    QLabel* lblDebItemOptionsTotal;
    QLabel* lblDebItemOptionsDetail;
    TColorButton* btnDebItemBack;
    TColorButton* btnDebItemNext;
    // step 6
    QWidget* pnlIssuedDoc;
    QLabel* lblHelpIssuedDoc;
    TDataGrid* grdIssuedDoc;
    TColorButton* btnFilterIssuedDoc;
    TFilterDrawer* mtvIssuedDocFilter;
    QLineEdit* edtMemberFilterIssuedDoc;
    QLineEdit* edtIBANFilterIssuedDoc;
    TColorButton* btnDocumenAction;
    QFrame* pppOtherOptionsDocumen;
    TColorButton* lbiPrint;
    TColorButton* lbiSendEMail;
    QLabel* lblIssuedDocOptionsTotal;
    QLabel* lblIssuedDocOptionsDetail;
    TColorButton* btnIssuedDocBack;
    TColorButton* btnIssuedDocNext;
    // step 7
    QWidget* pnlNotProcessed;
    QLabel* lblHelpNotProcessed;
    TDataGrid* grdDebItem;
    TColorButton* btnDebItemOpt;
    TColorButton* btnDebItemNotProcessedExport;
    QFrame* pppDebItemOpt;
    TColorButton* lbiSendSmsDebItemOpt;
    TColorButton* lbiSendPushDebItemOpt;
    TColorButton* lbiEmailMarketingDebItemOpt;
    TColorButton* lbiWhatsAppDebItemOpt;
    TColorButton* lbiIrrecoverableDebt;
    TColorButton* lbiMBPay;
    TColorButton* lbiPenalityDebItemOpt;
    QFrame* pppMBPay;
    TColorButton* lbiMBPaySms;
    TColorButton* lbiMBPayEmail;
    QFrame* gplIrrecoverableDebt;
    TColorButton* btnConfirmIrrecoverableDebt;
    TColorButton* btnCancelIrrecoverableDebt;
    TColorButton* btnCloseIrrecoverableDebt;
    QLabel* lblDebItemNotProcessedOptionsTotal;
    TColorButton* btnDebItemNotProcessedBack;
    TColorButton* btnDebItemNotProcessedNext;
    // step 8
    QWidget* pnlRevoked;
    QLabel* lblHelpRevoked;
    TDataGrid* grdDebItmDForDocumentRevoked;
    TColorButton* btnInfoDebItmDRevoked;
    TColorButton* btnDebItmDRevokedOpt;
    TColorButton* btnImportRevoked;
    QFrame* pppDebItmDRevokedOpt;
    TColorButton* lbiSendSmsRevoked;
    TColorButton* lbiCreditNote;
    QLabel* lblDebItmDRevokedOptionsTotal;
    QLabel* lblDebItmDRevokedOptionsDetail;
    TColorButton* btnDebItmDRevokedBack;
    // layers
    QFrame* gplWaitMessage;
    QLabel* lblWaitMessage;
    TBusyIndicator* aniWaitMessage;
    TColorButton* btnCancelWait;
    QFrame* gplPeakWarning;
    QLabel* lblPeakHeader;
    QLabel* lblPeakTitle;
    QLabel* lblPeakLine1;
    QLabel* lblPeakLine2;
    TColorButton* btnClosePeakWarning;
    bool FPeakWarned = false;
    QFrame* gplSendMailing;
    iSendMailingPanel* ffrmSendMailing;
    QFrame* gplCheckPayValue;
    TFrameMyDialog* ffrmCheckPayValueMyDialog = nullptr;

    bool ImportMoreFiles() const { return FImportMoreFiles; }
    TServerPoll* Poll(const QString& aName);

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Build();
    QWidget* BuildFilterPage();
    QWidget* BuildPerPayPage();
    QWidget* BuildFileExportPage();
    QWidget* BuildFileImportPage();
    void BuildLayers();
    void Load();
    void ShowRunFields();
    void PlaceLayers();
    void BeginWork(QWidget* aArea, bool aWaitLayer);
    void EndWork(QWidget* aArea);
    void ShowWaitLayer();
    void HideWaitLayer();
    void StopWaiting();
    void ReloadRun(std::function<void()> aThen);
    void Broadcast();
    void ApplyCancelLabel();
    DebitWizard::TRunFacts Facts() const;
    TDebitState State() const;
    void Move(const DebitWizard::TMove& aMove, std::function<void()> aOperation);
    // step 1 and 2
    void OpenAccBankPicker();
    void OpenClubPicker();
    void PrePrepare();
    void ToggleStatusMenu();
    void ChangeStatus(bool aCharge);
    void HeaderCheck(bool aChecked);
    void RefreshSelectedCount();
    void QuotaLink(int aRow, const QString& aHref);
    void SortQuotas(const QString& aField);
    void OpenFamilies();
    void FamilyPicked(int aRow);
    void ApplyFilter();
    void ExportQuotas();
    void Prepare();
    void CancelQuestion();
    void DeleteDebit();
    // step 3 and 4
    void ExportFile(const QDateTime& aRequestedCollection);
    // The collection-date popup, on aDate.
    void OpenRequestedCollection(const QDate& aDate);
    void ImportNext(int aLoopStartedOn);
    void ImportFinished(int aStartedOn);
    void AskMoreFiles(std::function<void()> aThen);
    void SaveImportedFile(int aRow, const QString& aHref);
    void DemoReturnFile();
    // steps 5 to 8
    QWidget* BuildDocPage();
    QWidget* BuildIssuedDocPage();
    QWidget* BuildNotProcessedPage();
    QWidget* BuildRevokedPage();
    void RefreshDocButtons();
    void RefreshIssuedDocButton();
    void RefreshDebItemButton();
    void RefreshRevokedButton();
    void GroupNotProcessed();
    void OpenFamiliesForDoc();
    void ShowFamilies(QFrame* aPopup, QListWidget* aList, QWidget* aButton);
    void ApplyFilterForDoc();
    void ApplyFilterIssuedDoc();
    void SortIssuedDoc(const QString& aField);
    void SortRevoked(const QString& aField);
    void MemberLink(TDataGrid* aGrid, int aRow, const QString& aHref);
    void InvoiceIssuance();
    void AuthorizePerPay();
    void RemoveUnlocked();
    void ToggleMenu(QFrame* aMenu, QWidget* aButton, int aWidth);
    void SendInvoiceEmails();
    // "Aplicar multa": asked first, with the fine's amount.
    void AskPenality();
    void InsertPenality();
    void SetUncollectible();
    void ExportNotProcessed();
    void CreditNoteIssuance();
    void ShowHelp(const QString& aHtml, int aHeight, int aWidth);

public:
    // Saves the ticked issued documents as PDFs into a folder the user picks
    // (the print options, or none: the settings' copies, A4).
    void PrintDocument(const TPrinterFilter* aOptions);
    // Tests and the gallery: the folder dialog (empty: the program's own; it answers empty when cancelled).
    static void SetFolderDialog(std::function<QString(QWidget*)> aDialog);

private:
    // messages
    void MessageItem(DebitWizard::TMessageItem aItem);
    TDebitOperation PayLinkOperation(bool aCheck, TCommunicationChannels aChannel);
    void ShowPayLinkDialog(bool aCanSend, const QString& aMessage, TCommunicationChannels aChannel);

    TViewModelDebitCRUD* FVMDebitCRUD;
    iDestroyFrame* FDestroyFrame;
    TFrameSetTitle FFrameSetTitle;
    TFrameShortcut FFrameShortcut;
    TFrameShortcutCredits FFrameShortcutCredits;
    qint64 FOpenedId = 0;
    bool FImportMoreFiles = false;
    bool FLoaded = false;
    bool FShowingFields = false;
    TCommunicationChannels FPayLinkChannel = TCommunicationChannels::ccEmail;
    TFrameSmallSearchForPopup* FAccBankList;
    TFrameSmallSearchForPopup* FClubList;
    TFrameSmallSearchForPopup* FStatusList;
    TFrameSmallSearchForPopup* FDebItmDClubList;
    TFrameSmallSearchForPopup* FDebItmDClubListForDoc;
    TFrameSmallSearchForPopup* FDocScStList;
    QHash<QString, TServerPoll*> FPolls;
    QList<QWidget*> FBusyAreas;
};
