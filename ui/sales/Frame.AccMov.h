#pragma once
// The payment panel of a sale: the customer hands over by one or more
// payment mechanisms (the three shortcut buttons or "Outro"), the summary
// shows received, change and total; a withholding may be added; the payment
// may be left for later with a due date; billing data and staff can be
// changed; and the sale is finished printed, e-mailed or neither. The panel
// owns no document logic: movements, the split and the save are its host's
// (iAccountMovement).
//
// Every finishing option disables the options group at once; the host
// enables it again (EnableOptions) after a refused or failed save.

#include "Enum.Helper.Client.Filters.h"
#include "Frame.h"
#include "ViewModel.AccMov.h"
#include "iView.Lookup.h"
#include "iView.Refresh.h"

class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TAccMov;
class TDocumen;
class TFrameAccMovItem;
class TFrameInvItemEntity;
class TFrameInvoiceEntityInfo;
class TFramePrintDocumen;
class TFrameSearchWithButtonAndPopup;
class iAccountMovement;

class TFrameAccMov : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    using TPanelTab = TViewModelAccMov::TPanelTab;

    TFrameAccMov(QWidget* aParent, iAccountMovement* aHost);
    ~TFrameAccMov() override;

    // Loads the panel for a document and opens it on that tab. The host has
    // emptied its movements first.
    void RefreshFrame(TDocumen* aDocument, int aTabIndex);
    // The host took a movement out of its list.
    void RemoveDocPayM();
    // Any change of a line, of the billing data or of the staff.
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // After a refused or failed save: the finishing options can be used again.
    void EnableOptions();
    bool IsLoadingData() const override;

    TViewModelAccMov* ViewModel() const { return FVMAccMov; }
    TPanelTab ActiveTab() const;
    void SetActiveTab(TPanelTab aTab);
    // The movement lines shown (not the removed ones), in order.
    QList<TFrameAccMovItem*> Lines() const;
    TFrameInvoiceEntityInfo* InvoiceEntityInfo() const { return FInvoiceEntityInfo; }
    TFrameInvItemEntity* InvItemEntity() const { return FInvItemEntity; }
    TFramePrintDocumen* PrintDocumen() const { return FPrintDocumen; }
    // The mechanisms of the "Outro" list, in order (ids).
    QList<qint64> OtherPayMechIds() const;
    // Adds a movement of that mechanism (what a shortcut or an "Outro" item does).
    void AddAccMov(qint64 aPayMechId);

private:
    void BuildHeaderAndSummary(QVBoxLayout* aRoot);
    void BuildPaymentTab();
    void BuildPayTermTab();
    void BuildConfirmationTab();
    void BuildTaxHold();
    void ApplyFooter();
    void ResetPanel();
    void FillShortcuts();
    void Recalculate();
    void ShowTotals();
    void ShowTaxHoldState();
    void ToggleOtherList();
    void PayTermChanged();
    bool PayLater() const;
    TDateTime DueDate() const;
    void WriteDueDate();
    void FooterClicked();
    void ConfirmStep();
    void FinishOption(bool aPrint, bool aEmail);
    void Finish(const TPrinterFilter* aOptions);
    void TaxHoldButtonClicked();
    void InsertTaxHold();
    void TidyLines();

    TViewModelAccMov* FVMAccMov;
    iAccountMovement* FHost;
    bool FLoading = false;
    TPrinterFilter FOptions;
    // header and summary
    QLabel* lblTitle;
    QToolButton* btnClose;
    QWidget* gplResume;
    QLabel* FReceivedValue;
    QLabel* FChangeValue;
    QLabel* lblGrossTotalTitle;
    QLabel* lblGrossTotal;
    QLabel* lblMainTaxHold;
    QPushButton* btnMainTaxHold;
    QStackedWidget* tbcDocPay;
    // payment
    QPushButton* btnDebitCard;
    QPushButton* btnMoney;
    QPushButton* btnBankTransfer;
    QPushButton* btnMore;
    QFrame* FOtherPopup;
    QListWidget* lbPayMechOption;
    QScrollArea* vsbDocPayM;
    QWidget* gplvsb;
    QVBoxLayout* FLinesLayout;
    QLabel* rcInfoData;
    // payment terms
    QWidget* gplPayTerm;
    QRadioButton* rdbPayTermReadyPayment;
    QRadioButton* rdbPayTermDate;
    QDateEdit* dtePayTermDate;
    QLabel* htmlPayTermHelp;
    // billing data, staff
    TFrameInvoiceEntityInfo* FInvoiceEntityInfo;
    TFrameInvItemEntity* FInvItemEntity;
    // confirmation
    QWidget* gplConfirmation;
    QPushButton* btnSendMail;
    QPushButton* btnPrint;
    QPushButton* lblAdvancedPrint;
    QPushButton* btnEndWithoutPrint;
    QLabel* lblEmailInfo;
    // footer
    QWidget* gplFooter;
    QPushButton* btnEndAction;
    // withholding
    QFrame* gplTaxHold;
    QDoubleSpinBox* nmbDocHoldTaxPercent;
    QLineEdit* edDocHoldTaxHoldDescription;
    QDoubleSpinBox* nmbDocHoldTaxAmount;
    QPushButton* btnTaxHold;
    QToolButton* btnInfoTaxHold;
    QFrame* pppTaxHold;
    QDoubleSpinBox* nmbTaxHoldTaxPercente;
    TFrameSearchWithButtonAndPopup* FTaxHoldPicker;
    QDoubleSpinBox* nmbTaxHoldAmount;
    QPushButton* btnInsertTaxHold;
    // print options
    QFrame* gplPrintOption;
    TFramePrintDocumen* FPrintDocumen;
};
