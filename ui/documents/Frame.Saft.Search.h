#pragma once
// "Pesquisar SAF-T PT": the company's SAF-T records of a period with a
// download link each, the form of a new file (monthly or audit, period,
// description), the confirmation when the file reaches today, a waiting
// layer that polls while the server generates, the peak-hours warning, and
// for the support login the form that submits or validates a file with the
// tax authority. Every server question runs as a job of the view model.

#include "Frame.h"
#include "Sys.ServerPoll.h"

#include <QDateTime>

#include <functional>

class QButtonGroup;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QToolButton;
class TBindSource;
class TBusyIndicator;
class TColorButton;
class TDataGrid;
class TFilterDrawer;
class TViewModelSaftSearch;
enum class TSAFTPTOperation : int;
enum class TSaftPeakStep;

class TFrameSaftSearch : public TfrFrame {
    Q_OBJECT
public:
    using TExportShortcut = std::function<void(const QString& aTitle, QObject* aList)>;
    using TClock = std::function<QDateTime()>;
    // The save dialog: the chosen path, or empty when cancelled. Tests replace it.
    using TSaveDialog = std::function<QString(QWidget* aParent, const QString& aDefaultName)>;

    // aClock: "now" of the peak window, the default periods and the
    // confirmation; the system clock when empty. Builds and loads at once.
    TFrameSaftSearch(QWidget* aOwner, TExportShortcut aExportShortcut, TClock aClock = {});
    ~TFrameSaftSearch() override;

    static void SetSaveDialog(TSaveDialog aDialog);
    TViewModelSaftSearch* ViewModel() const { return FVMSaftSearch; }
    QDateTime Now() const;

    // Reloads with the filter shown ("Ver resultados").
    void Reload();
    // Hands the list to the export callback when it has rows.
    void Export();
    // The download of a record, as its link starts it.
    void SaveToFile(qint64 aSaftId, int aRow);

    // The waiting layer, as a generation or a download shows it (empty: the
    // generation's text), and the result layer of a sending.
    void ShowWaiting(const QString& aText = QString());
    void ShowSendResult(const QString& aMessage);

    // Questions asked in a row without an answer before polling gives up.
    static constexpr int MaxPollFailures = TServerPoll::MaxPollFailures;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildList();
    void BuildNewForm();
    void BuildLayers();
    QFrame* NewLayer(const QString& aName, const QSize& aPanel, QFrame** aPanelOut);
    void PlaceLayers();
    void ShowLayer(QFrame* aLayer);

    void Load();
    void LoadList();
    void AfterLoad();
    void AddClick();
    void NewFile();
    void ShowNewForm();
    void CloseNewForm();
    void ConfirmClick();
    void Generate();
    void EndGenerationWait();
    void SaveDialogFlow(std::function<void()> aThen);
    void CellAnchorClick(int aRow, const QString& aHref);
    void CloseWarningClick();
    void ShowPeakWarning(TSaftPeakStep aStep);
    bool PeakWarningDue() const;
    void Send(TSAFTPTOperation aOperation);
    void CloseSendForm();
    void Sort(const QString& aField);

    void HideWaiting();
    void CancelWaiting();
    void StopPolling();
    void UpdateCount();

    TViewModelSaftSearch* FVMSaftSearch;
    TExportShortcut FFrameExportShortcut;
    TClock FClock;
    int FGlobalSelectRow = -1;
    qint32 FGlobalSelectSaftId = 0;
    TSaftPeakStep FClickStep;
    bool FFirstLoad = true;
    bool FPeakWarned = false;
    // The waits while the server generates: before a load, a new file, and after a generation's busy answer.
    TServerPoll* FPollLoad;
    TServerPoll* FPollNew;
    TServerPoll* FPollConfirm;
    TBindSource* FBind;

public:
    // The parts, by the names the form gives them (tests find them too).
    QLabel* lblTitle;
    TColorButton* btnFilterMaster;
    TDataGrid* grdData;
    TColorButton* btnAdd;
    QLabel* lblSaftCount;
    TFilterDrawer* mtvFilter;
    QDateEdit* deBeginDate;
    QDateEdit* deEndDate;
    // The waiting layer.
    QFrame* gplWaitMessage;
    QLabel* lblWaitMessage;
    TBusyIndicator* aniWait;
    TColorButton* btnCancelWait;
    // The new-file form.
    QFrame* gplSaftExportCrudBck;
    QToolButton* btnCancel;
    QDateEdit* deStartPeriod;
    QDateEdit* deEndPeriod;
    QRadioButton* rdbSalesInvoice;
    QRadioButton* rdbGlobal;
    QButtonGroup* FTypeGroup;
    QPlainTextEdit* mmComment;
    TColorButton* btnConfirm;
    // The peak-hours warning.
    QFrame* gplWarnigBck;
    QToolButton* btnCloseWarning;
    // The send form and its result.
    QFrame* gplSendSAFT;
    QToolButton* btnCloseSendSAFT;
    QLineEdit* edUsername;
    QLineEdit* edPassword;
    QToolButton* btnShowPassword;
    TColorButton* btnSend;
    TColorButton* btnValidate;
    QFrame* gplSendSaftInfo;
    QToolButton* btnCloseSendSaftInfo;
    QPlainTextEdit* mmSendSaftInfo;
    TColorButton* btnSendSaftInfoOk;
    QTimer* tmrLoadSafts;
    QTimer* tmrNewSaft;
    QTimer* tmrConfirmNewSaft;
};
