#pragma once
// The quota planner: a member's (or several members') quotas month by
// month, one row per member plan, one bar per quota coloured by its state.
// Member mode (the member editor's plans tab): bars are marked by a click
// and the action menu applies the quota and member-plan operations to the
// marked quotas. Sales mode (the point of sale): a click on an unpaid quota
// hands it to the sale; no menu, no marks, no adding plans.

#include "Frame.h"
#include "Sys.DateTime.h"
#include "iMember.SubFrame.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

#include <functional>

class QLabel;
class QLineEdit;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QFrame;
class QToolButton;
class TDataGrid;
class TEntity;
class TFramePerProdSearch;
class TFramePerProdCRUD;
class TFramePerProdWizardSearchV2;
class TFramePerpayDetail;
class TMember;
class TMemberFavoritePerProdView;
class TOverlayPopup;
class TPerPay;
class TPlannerModel;
class TPlannerView;
class TViewModelMemberCRUD;
class TViewModelPerPayV2;
class iAddSelectedItem;
struct TPerPayBatch;
struct TPerPayOp;
struct TPlannerItem;

class TFramePerpayV2 : public TfrFrame, public iObserver, public iMemberSubFrame, public iMemberEditState {
    Q_OBJECT
public:
    using TFrameSales = std::function<void(TDBObject*, TDateTime, TDateTime, const QList<int>&)>;
    using TUpdateMemberPerProdIdA = std::function<void(const TMemberFavoritePerProdView*, bool)>;

    // Member mode; the host then calls InitFrame(nullptr, {}, {}, false).
    explicit TFramePerpayV2(QWidget* aOwner);
    // Sales mode: initialised at once for the period (both 0: the default).
    TFramePerpayV2(QWidget* aOwner, iAddSelectedItem* aAddSelectedItem, TDateTime aBeginDate, TDateTime aEndDate);
    ~TFramePerpayV2() override;

    void InitFrame(iAddSelectedItem* aAddSelectedItem, TDateTime aBeginDate, TDateTime aEndDate, bool aForSales);

    // One member (nullptr or id 0: the empty planner for the period).
    void RefreshFrame(const TEntity* aEntity, TDateTime aBeginDate, TDateTime aEndDate, bool aCleanListPerPay);
    // Several members (a customer group at the point of sale).
    void RefreshFrame(const QList<int>& aEntityIds, const QList<int>& aShowEntityIds, TDateTime aBeginDate, TDateTime aEndDate,
                      bool aCleanListPerPay);
    // Multi-member mode: only these members' rows, on the default period.
    void ReloadPlanner(const QList<int>& aShowEntityIds);
    // The quotas to mark (in sales mode: those already in the sale), rebuilt at once.
    void LoadPlanner(const QList<qint64>& aPerPayIds);
    void SetPerPayId(const QList<qint64>& aPerPayIds);
    void ClearFrame(TDateTime aBeginDate, TDateTime aEndDate);
    // Several members' quotas already in the view model (benchmark): only
    // these members' rows, rebuilt at once.
    void ShowMembers(const QList<int>& aShowEntityIds);
    TDateTime GetStartDate();
    TDateTime GetEndDate();

    // Hosts.
    void SetFrameSales(TFrameSales aFrameSales) { FFrameSales = std::move(aFrameSales); }
    void SetUpdateMemberPerProdIdA(TUpdateMemberPerProdIdA aUpdate) { FUpdateMemberPerProdIdA = std::move(aUpdate); }
    void SetOnRefreshRequested(std::function<void()> aRefresh) { FOnRefreshRequested = std::move(aRefresh); }
    void SetWizardContainer(TOverlayPopup* aContainer, QWidget* aParent);
    void SetPerProdIdAContainer(TOverlayPopup* aContainer, QWidget* aParent);
    // iMemberEditState: with unsaved changes of the member plans cannot be
    // added; a status change of the editor closes the suspension chooser.
    void SetUnsavedMember(bool aUnsaved) override { FUnsavedMember = aUnsaved; }
    void CloseStatusChoosers() override { CloseChooseSuspentionType(); }
    bool IsUnsavedMember() const { return FUnsavedMember; }
    void ShowEntProLogButton(bool aShow);
    // The member editor's own "Suspender a inscrição".
    // "Suspender a inscrição": the member's suspension, opened with the days the marked quotas cover.
    using TMemberSuspension = std::function<void(const TDateTime& aBegin, const TDateTime& aEnd)>;
    void SetMemberSuspension(TMemberSuspension aSuspend) { FMemberSuspension = std::move(aSuspend); }

    void SetPerProdIdA(const QString& aPerProdDescription);
    void RequestRefreshMemberTags();
    void CloseChooseSuspentionType();
    void AutoHideDialog() override;
    void Update(TStateObj) override {}

    // iMemberSubFrame
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FMemberVM = aViewModel; }
    void ShowMember() override;

    // The state a test or the gallery reads.
    TViewModelPerPayV2* ViewModel() const { return FVMPerPay; }
    TPlannerModel* PlannerModel() const { return FModel; }
    TPlannerView* plnPerpay() const { return FPlanner; }
    bool IsForSales() const { return FForSales; }
    bool IsMultipleEntity() const { return FIsMultipleEntity; }
    bool PermissionOnClub() const { return FPermissionOnClub; }
    bool IsMarked(qint64 aPerPayId) const { return FMarked.contains(aPerPayId); }
    QList<qint64> MarkedIds() const;
    QLabel* lblLatePaymentAmount() const { return FLate; }
    QLabel* lblOption() const { return FOptionLabel; }
    QPushButton* btnOption() const { return FOption; }
    TFramePerpayDetail* frmPerpayDetail() const { return FDetail; }
    TOverlayPopup* Panel(const QString& aName) const;
    QWidget* Menu(const QString& aName) const;
    int RowHeight() const;
    int ColumnWidth() const;
    QString LastInfo() const { return FLastInfo; }

    // What a user clicks (tests, gallery).
    void ClickBar(qint64 aPerPayId);
    void Zoom(int aWheelDelta);
    void btnAfterClick();
    void btnBeforeClick();
    void MenuAction(const QString& aItem, const QString& aSubItem = QString());

signals:
    // Sales mode: an unpaid quota chosen for the sale.
    void QuotaChosen(qint64 aPerPayId);
    // A load or an operation's reload has been drawn.
    void PlannerRebuilt();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void KeepOffHeaderLine(TOverlayPopup* aPanel);
    void BuildUi();
    void BuildMenus();
    void BuildPanels();
    void BuildPictures();
    QPushButton* MenuItem(QWidget* aMenu, const char* aName, const QString& aText);
    TOverlayPopup* MakePanel(const char* aName, const QString& aTitle, const QSize& aSize, QWidget** aBody);
    void ShowPanel(TOverlayPopup* aPanel);
    void CloseMenus();
    void Rebuild(bool aAxisChanged);
    void BuildAxis(int aBack, int aAhead);
    void SetPeriod(TDateTime aBeginDate, TDateTime aEndDate, bool aDefaultWhenZero);
    void UpdateMarkedCount();
    void SetBusy(bool aBusy);
    void Reload(bool aClean, std::function<void()> aAfter = {});
    void PeriodStep(bool aAfter);
    void ApplyLoadAnswer(double aLate, bool aClean);
    void ItemPressed(const TPlannerItem& aItem);
    QList<TPerPay*> MarkedPerPays() const;
    TPerPay* FirstMarked() const;
    bool Check(int aAction, bool aCloseDetailOnSingle = true);
    void RunOps(QList<TPerPayOp> aOps, bool aRefusalsAsError, std::function<void(const TPerPayBatch&)> aAfter = {});
    // Operations.
    void ShowDetail();
    void ClosePerPayDetail(bool aReloadPerpayList);
    void Settle();
    void PayLink(int aChannel);
    void SendPayLink(int aChannel);
    void ChangeStatus(const QString& aRemark, int aPPState);
    void OpenDiscountWizard();
    void Discount(int aKind, double aValue, TDateTime aDate);
    void DeleteMarked();
    void AskUndo(const QString& aTitle, const QString& aMessage, int aMode);
    void OpenDirectDebit();
    void OpenEndDate();
    void OpenAddMore(bool aHere);
    void OpenCancelPlan();
    void OpenWizard(bool aPack);
    void SelectPerProd(const QList<TPerPayOp>& aOps);
    void OpenHistory();
    void OpenPlanDetail(qint64 aPlanId);
    void OpenFavoritePicker();
    void Info(const QString& aText);
    void Error(const QString& aText);

    TViewModelPerPayV2* FVMPerPay = nullptr;
    TViewModelMemberCRUD* FMemberVM = nullptr;
    TPlannerModel* FModel = nullptr;
    TPlannerView* FPlanner = nullptr;
    bool FForSales = false;
    bool FIsMultipleEntity = false;
    bool FPermissionOnClub = false;
    bool FUnsavedMember = false;
    int FMemberStatus = 0;  // the member's state as last loaded (MemberStatusId)
    QDate FLeavesOn;        // the day of the member's scheduled cancellation (invalid: none)
    bool FInitialised = false;
    TDateTime FMinDate, FMaxDate;
    QList<qint64> FPerPayIdList;
    QList<qint64> FPerPayIdListForMultiselect;
    QSet<qint64> FMarked;
    QList<int> FShowEntityIdList;
    QHash<QString, int> FLinesSizes;
    iAddSelectedItem* FAddSelectedItem = nullptr;
    TFrameSales FFrameSales;
    TUpdateMemberPerProdIdA FUpdateMemberPerProdIdA;
    std::function<void()> FOnRefreshRequested;
    TMemberSuspension FMemberSuspension;
    TOverlayPopup* FWizardContainer = nullptr;
    QWidget* FWizardParent = nullptr;
    TOverlayPopup* FPickerContainer = nullptr;
    QWidget* FPickerParent = nullptr;
    TFramePerProdWizardSearchV2* FWizard = nullptr;
    TFramePerProdSearch* FPicker = nullptr;
    TFramePerpayDetail* FDetail = nullptr;
    QString FLastInfo;
    int FUndoMode = 0;
    int FStatusMode = 0;
    qint64 FConfigEntProId = 0;
    QString FConfigEntProDesc;
    int FConfigFlag = 0;

    // Controls.
    QWidget* FHeader = nullptr;
    QWidget* FOptionsBar = nullptr;
    QWidget* FBody = nullptr;
    QLabel* FLate = nullptr;
    QPushButton* FOption = nullptr;
    QLabel* FOptionLabel = nullptr;
    QToolButton* FInfo = nullptr;
    QWidget* FCustomGroup = nullptr;
    QPushButton* FAdd = nullptr;
    QToolButton* FShortcutAdd = nullptr;
    QLabel* FPerProdIdA = nullptr;
    QPushButton* FEntProLog = nullptr;
    QHash<QString, QWidget*> FMenus;
    QHash<QString, TOverlayPopup*> FPanels;
    QString FSubMenuOwner;
    QLineEdit* FStatusRemarks = nullptr;
    QLabel* FStatusTitle = nullptr;
    QLineEdit* FSuspendRemarks = nullptr;
    QRadioButton* FCancelFrom = nullptr;
    QRadioButton* FCancelAll = nullptr;
    QDateEdit* FCancelDate = nullptr;
    QDateEdit* FEndDate = nullptr;
    QDateEdit* FAddMoreDate = nullptr;
    QLabel* FConfigQuestion = nullptr;
    QPushButton* FConfigConfirm = nullptr;
    TDataGrid* FHistoryGrid = nullptr;
    QLabel* FPlanDetailText = nullptr;
    QPointer<TFramePerProdCRUD> FPlanEditor;
};
