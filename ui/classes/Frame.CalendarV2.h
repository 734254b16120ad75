#pragma once
// The agenda: a week planner, a planner per staff member, a planner per
// studio and the two lists (appointments, tasks), with the header and footer
// of the visible view, the filter drawer, the category lists, the overlays
// it edits and searches in, and the appointments moved or resized in place.
// The view model holds the rules; this frame shows them.
#include "Calendar.Overlays.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.CalendarV2.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TFilterDrawer;
class TPlannerModel;
class TPlannerView;
struct TPlannerItem;
class iClassesPicker;
class iClassesQuickView;
class TMember;
class TProspec;
class TSessioX;

// The overlay panels of one agenda: each built on first use and kept, shown
// in front, hidden behind.
class TCalendarOverlayHost {
public:
    explicit TCalendarOverlayHost(QWidget* aHost) : FHost(aHost) {}
    // The panel of an overlay (made on first call, hidden); its holder is
    // the panel's "lyt..." child where the sub-frame goes.
    QWidget* Panel(TCalendarOverlay aOverlay);
    QWidget* Holder(TCalendarOverlay aOverlay);
    bool HasPanel(TCalendarOverlay aOverlay) const { return FPanels[int(aOverlay)] != nullptr; }
    void Show(TCalendarOverlay aOverlay, bool aVisible);
    bool IsVisible(TCalendarOverlay aOverlay) const;
    static QString PanelName(TCalendarOverlay aOverlay);
    static QString PanelTitle(TCalendarOverlay aOverlay);
    static QSize PanelSize(TCalendarOverlay aOverlay);
    // The close button of a titled panel ("btnCancelSelectClient", ...).
    std::function<void(TCalendarOverlay)> CloseClicked;

private:
    QWidget* FHost;
    std::array<QWidget*, CalendarOverlayCount> FPanels{};
    std::array<QWidget*, CalendarOverlayCount> FHolders{};
};

class TFrameCalendarV2 : public TfrFrame {
    Q_OBJECT
public:
    // The tab index of each view (the switcher item's Tag).
    enum TView { cvWeek = 0, cvStaff = 1, cvStudio = 2, cvListEvent = 3, cvListTask = 4 };
    // CalendarViewId of the filter record: 0 list, 1 week, 2 staff, 3 studio, 4 tasks; else week.
    static TView ViewOfCalendarViewId(int aCalendarViewId);

    // The makers of frames other issues build (a placeholder naming the frame until installed).
    using TListViewMaker = std::function<iCalendarListView*(QWidget* aParent, TFrameCalendarV2& aAgenda)>;
    using TEventEditorMaker = std::function<iCalendarEventEditor*(QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarEditorHost aHost)>;
    using TTaskEditorMaker = std::function<iCalendarTaskEditor*(QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarEditorHost aHost)>;
    using TTaskSearchMaker = std::function<iCalendarTaskSearch*(QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarTaskSearchHost aHost)>;
    static void SetListViewMaker(TCalendarList aList, TListViewMaker aMaker);
    static void SetEventEditorMaker(TEventEditorMaker aMaker);
    static void SetTaskEditorMaker(TTaskEditorMaker aMaker);
    static void SetTaskSearchMaker(TTaskSearchMaker aMaker);
    static bool HasListViewMaker(TCalendarList aList);
    static bool HasEventEditorMaker();
    static bool HasTaskEditorMaker();
    static bool HasTaskSearchMaker();

    // The host's callbacks (any may be empty).
    struct TCallbacks {
        std::function<void(const QString&)> SetTitle;              // "Agenda" / "Tarefas"
        std::function<void(int)> ShortcutCredits;
        std::function<void(TDBObject*)> ShortcutStartConsultation;
        std::function<void()> RefreshParent;                       // special modes: the opener reloads after a save
        std::function<void(TDBObject*)> Shortcut;                  // opens an entity's editor
    };
    TFrameCalendarV2(QWidget* aOwner, TCallbacks aCallbacks);
    ~TFrameCalendarV2() override;

    // Applies the filter record and shows its view (loading it).
    void RefreshFrame(const TFrameFilterParams& aParams);
    // Scheduling a PT session, a member's or a prospect's agenda: the record
    // is the caller's and outlives the agenda.
    void RefreshFrame(const TFrameFilterParams& aParams, TSessioX* aSession);
    void RefreshFrame(const TFrameFilterParams& aParams, TMember* aMember);
    void RefreshFrame(const TFrameFilterParams& aParams, TProspec* aProspec);

    // Reloads the visible view (the newest load wins).
    void LoadData();
    TViewModelCalendarV2* ViewModel() const { return FVMCalendar; }
    TCalendarOverlayHost& Overlays() { return FOverlays; }
    TView CurrentView() const;
    bool IsAvailabilityMode() const;
    TDateTime BeginDateFilter() const { return FBeginDateFilter; }
    TDateTime EndDateFilter() const { return FEndDateFilter; }
    int TimeUnitMinutes() const { return FTimeUnit; }
    QStringList CheckedEventCategoryTitles() const;
    // The checked ids of the category lists.
    QList<qint64> CheckedEventTypeIds() const;
    QList<qint64> CheckedTaskTypeIds() const;
    // The entity boxes' texts.
    QString EntityBoxText() const;
    QString EntityBoxPrompt() const;
    QString TaskEntityBoxText() const;
    TDateTime TaskStartDate() const { return FTaskStartDate; }
    TDateTime TaskEndDate() const { return FTaskEndDate; }
    void SetTaskPeriod(TDateTime aStart, TDateTime aEnd);

    // The planners (tests and the gallery look at them).
    TPlannerModel* WeekModel() const { return FWeekModel; }
    TPlannerModel* WeekTaskModel() const { return FWeekTaskModel; }
    TPlannerModel* WeekAvailabilityModel() const { return FWeekAvailModel; }
    TPlannerModel* StaffModel() const { return FStaffModel; }
    TPlannerModel* StaffTaskModel() const { return FStaffTaskModel; }
    TPlannerModel* StaffAvailabilityModel() const { return FStaffAvailModel; }
    TPlannerModel* StudioModel() const { return FStudioModel; }
    TPlannerView* WeekView() const { return FWeekView; }
    TPlannerView* StaffView() const { return FStaffView; }
    TPlannerView* StudioView() const { return FStudioView; }
    TPlannerView* WeekAvailabilityView() const { return FWeekAvailView; }
    TPlannerView* StaffAvailabilityView() const { return FStaffAvailView; }
    // The appointment behind a planner item of the current load (nullptr
    // for a key of an older load or another kind of item).
    TEventView* EventOfItem(const TPlannerItem& aItem) const;
    // The first hour the appointment planners start at (one hour before now, never before 0:00).
    int FirstHourShown() const;
    // The pictures the items carry ("Repeat", "Repeat_Availability", "NoSessionAlert").
    static QImage AgendaIcon(const QString& aName);
    // The help of the staff and studio views and of both category lists:
    // where to make them, then the related online training.
    enum class THelpTopic { Staff, Studio, Category };
    static QString HelpHtml(THelpTopic aTopic);
    // A task strip's item: a task (its id) or the count line of a day or a
    // responsible (the summary's id).
    struct TTaskStripItem {
        qint64 Id = 0;
        bool IsCount = false;
        TDateTime Day;
        qint64 EntityIdAT = 0;
    };
    const QList<TTaskStripItem>& TaskStripItems() const { return FTaskItems; }
    TPlannerView* WeekTaskView() const { return FWeekTaskView; }
    TPlannerView* StaffTaskView() const { return FStaffTaskView; }

    // The editors and searches (built on first use).
    iCalendarEventEditor* EventEditor();
    iCalendarTaskEditor* TaskEditor();
    iCalendarTaskSearch* TaskSearch();
    iClassesPicker* MemberSearch();
    iClassesPicker* ProspecSearch();
    iClassesQuickView* MemberDetail();
    void ShowEventCRUD(bool aVisible);
    void ShowTaskXCRUD(bool aVisible);
    void CloseEventCRUD();
    void CloseTaskXCRUD();
    void OpenMemberSearchWithText(const QString& aText, int aSearchColumn);
    void OpenProspecSearchWithText(const QString& aText, int aSearchColumn);
    void OpenMemberDetail(qint64 aMemberId);
    void OpenProspecDetail(qint64 aProspecId);
    void SelectMember(TDBObject* aMember);
    void SelectPropec(TDBObject* aProspec);
    // Opens a task in the task editor (0: nothing).
    void OpenTaskX(qint64 aTaskId);
    // A new appointment made from a task, in the appointment editor.
    void ConvertTaskXToEvent(TTaskX* aTask);
    // An appointment in the appointment editor: a new one (Id 0) or one the
    // agenda shows (the editor reads the rest).
    void OpenEvent(TEventView* aEvent);
    // The callbacks editors are built with.
    TCalendarEditorHost EditorHost(bool aEventEditor);
    const TCallbacks& Callbacks() const { return FCallbacks; }

signals:
    // A load has been applied to the visible view (tests, gallery).
    void ViewLoaded();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    static const TEventEditorMaker& EventEditorMaker();
    static const TTaskEditorMaker& TaskEditorMaker();
    static const TTaskSearchMaker& TaskSearchMaker();
    // construction
    void BuildHeader(QWidget* aParent);
    void BuildFooter(QWidget* aParent);
    void BuildViews(QWidget* aParent);
    void BuildFilterDrawer();
    void BuildRepeatPanel();
    void SetupPlanner(TPlannerView* aView, TPlannerModel* aModel, bool aAvailability);
    void WirePlanner(TPlannerView* aView);
    QWidget* MakeListSlot(TCalendarList aList);
    // The "?" beside a "Categoria" caption and the lists' "Marcar todas" / "Desmarcar todas".
    QPushButton* CategoryInfoButton(QWidget* aParent, const char* aName);
    static void AddCategoryMenu(QListWidget* aList);

    // navigation, header and filters
    void lbiViewClick(TView aView);
    void ConfigureViewHeader();
    void SetPlannerTimeUnit(int aMinutes, TPlannerView* aView);
    void lbiMinClick(int aMinutes);
    void btnTodayClick();
    void btnBackClick();
    void btnForwardClick();
    void SetCalendarDate(TDateTime aDate);
    void lblFooterSetAvailabilityClick();
    void SetAvailabilityMode(bool aOn);
    void SelectFilterTab();
    void ApplyEventFilters(const TFrameFilterParams& aParams);
    void ApplyTaskFilters(const TFrameFilterParams& aParams, bool aPlain);
    void RefreshFrameCommon(const TFrameFilterParams& aParams, const std::function<void()>& aMode, bool aEventFilters,
                            bool aTaskFilters, bool aPlain);
    void RebuildCategoryLists();
    // One category list rebuilt by the rule of its kind (the show-inactive
    // switches rebuild their own list and leave the presets pending).
    void RebuildCategoryList(bool aTaskList);
    void ApplyPendingPresets();
    void UpdateBindingTexts(TCalendarBinding aBinding);
    void ShowStaffPicker();
    void ShowStatusPicker();
    void ShowEntityTypePicker();
    void ShowStaffTypePicker();
    void ShowClubPicker();
    void SearchEntityForFilter();
    void cebClearMemberEventClick();

    // the task list's filter tab (Frame.CalendarV2.TaskFilter.cpp)
    QWidget* BuildTaskFilter(QWidget* aParent);
    void ShowTaskDatePicker();
    void ShowTaskStatusPicker();
    void ShowGroupPicker();
    void ShowTaskEntityTypePicker();
    void sebSearchEntityIdRbClick();
    void cebClearEntityIdRbClick();
    void btnShowDisabledCatClick(bool aTaskList, bool aShowDisabled);
    void deTaskDateChange();
    void ShowTaskPeriod();
    // The drawer shows the task list's filters (else the appointments' or availability's).
    bool IsTaskFilterTab() const;
    // A member or prospect chosen for the entity filter of the tab shown (-9999999: none).
    void SetEntityFilter(qint64 aEntityId, const QString& aName, const QString& aCode);

    // loads
    TCalendarLoadRequest LoadRequest() const;
    void OnLoadDone(TCalendarLoadKind aKind);
    void OnLoadFailed(const QString& aText);
    void SetBusy(bool aBusy);
    void MovePlannerToCurrentHour(TPlannerView* aView);

    // the views (Frame.CalendarV2.Week.cpp, .Staff.cpp, .Studio.cpp)
    void FillTaskStrip(TPlannerModel* aModel, TDateTime aBegin, TDateTime aEnd);
    void FillWeekTasks();
    void FillWeekEvents();
    void FillWeekAvailability();
    void FillStaffColumns();
    void FillStaffEvents();
    void FillStaffAvailability();
    void FillStudioColumns();
    void FillStudioEvents();
    TPlannerItem EventItem(int aRow, const TEventView& aEvent, int aPosition) const;
    void ColorPlannerItem(TPlannerItem& aItem, const TEventView* aEvent, const QString& aTypeColor) const;
    bool IsWeekCellInactive(TDateTime aCellStart) const;
    bool IsStaffCellInactive(int aPosition, TDateTime aCellStart) const;
    void DrawItemIcons(QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem, bool aAvailability) const;

    // moving and resizing (Frame.CalendarV2.Move.cpp)
    bool BeforeMoveItem(const TPlannerItem& aItem);
    bool BeforeSizeItem(const TPlannerItem& aItem);
    void AfterMoveItem(TPlannerView* aView, const TPlannerItem& aItem, bool aResized);
    void SaveEvent(bool aScheduledWarning, int aScope);
    void OnSaveDone(bool aSuccess, const QString& aMessage);
    void OnSaveFailed(const QString& aText);
    void ConfirmScheduledEvent();
    void CancelScheduledEvent();
    void btnConfirmUpdateEventFrequencyClick();
    void btnCancelUpdateEventFrequencyClick();

    // overlays (Frame.CalendarV2.Overlays.cpp)
    void EditorSaved(bool aEventEditor, int aResult);
    void RefreshAfterSave();
    void ShowLostChangesQuestion(const QString& aEditor);
    void DiscardEditorChanges();
    void KeepEditorChanges();
    void btnCancelSelectClientClick();
    void btnCancelSelectProspecClick();

    // the add button and double-click (Frame.CalendarV2.Actions.cpp)
    void OnAddClicked();
    void OnPlannerDoubleClicked(TPlannerView* aView, int aPosition, TDateTime aStart, TDateTime aEnd);
    // A double click (or Enter) on an appointment of a planner opens it.
    void OnPlannerItemDoubleClicked(const TPlannerItem& aItem);
    // A double click on empty cells of a task strip: a new task there.
    void OnTaskStripDoubleClicked(TPlannerView* aView, int aPosition, TDateTime aStart, TDateTime aEnd);

    TViewModelCalendarV2* FVMCalendar = nullptr;
    TCallbacks FCallbacks;
    TCalendarOverlayHost FOverlays;
    TDateTime FBeginDateFilter;
    TDateTime FEndDateFilter;
    TDateTime FCalendarDate;
    TDateTime FTaskStartDate;
    TDateTime FTaskEndDate;
    int FTimeUnit = 30;
    int FLastScope = 0;
    bool FShowDisabledEvCat = false;
    bool FShowDisabledTaskCat = false;

    // header and footer
    QWidget* FBackground = nullptr;
    QPushButton* btnToday = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QPushButton* btnDateOfCalendar = nullptr;
    QPushButton* btnInfo = nullptr;
    QPushButton* btnFilterView = nullptr;
    QPushButton* btnFilterMaster = nullptr;
    QWidget* gplSubHeader = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnMore = nullptr;
    QWidget* FViewMenu = nullptr;
    QPushButton* btnFooterSetTimeLine = nullptr;
    QWidget* FTimeLineMenu = nullptr;
    QLabel* lblFooterCount = nullptr;
    QLabel* lblFooterCount2 = nullptr;
    QPushButton* lblFooterSetAvailability = nullptr;
    QPushButton* btnAdd = nullptr;
    int FAddTag = 0;

    // views
    QStackedWidget* tbcCalendarView = nullptr;
    QStackedWidget* tbcWeekly = nullptr;
    QStackedWidget* tbcStaff = nullptr;
    TPlannerModel* FWeekModel = nullptr;
    TPlannerModel* FWeekTaskModel = nullptr;
    TPlannerModel* FWeekAvailModel = nullptr;
    TPlannerModel* FStaffModel = nullptr;
    TPlannerModel* FStaffTaskModel = nullptr;
    TPlannerModel* FStaffAvailModel = nullptr;
    TPlannerModel* FStudioModel = nullptr;
    TPlannerView* FWeekView = nullptr;
    TPlannerView* FWeekTaskView = nullptr;
    TPlannerView* FWeekAvailView = nullptr;
    TPlannerView* FStaffView = nullptr;
    TPlannerView* FStaffTaskView = nullptr;
    TPlannerView* FStaffAvailView = nullptr;
    TPlannerView* FStudioView = nullptr;
    std::array<iCalendarListView*, 2> FListViews{};
    std::array<QWidget*, 2> FListSlots{};
    quint64 FItemGeneration = 0;
    QList<TTaskStripItem> FTaskItems;
    QList<std::pair<TDateTime, TDateTime>> FWeekAvailability;
    QHash<int, QList<std::pair<TDateTime, TDateTime>>> FStaffAvailability;
    QList<qint64> FStaffColumnIds;
    QList<int> FStaffColumnKinds;
    QList<qint64> FStudioColumnIds;

    // filter drawer
    TFilterDrawer* FFilterDrawer = nullptr;
    QPushButton* ffrmSmallSearchClubFilter = nullptr;
    QPushButton* ffrmSmallSearchStaffFilter = nullptr;
    QPushButton* ffrmSmallSearchStaffEntityTypeFilter = nullptr;
    QPushButton* ffrmSmallSearchStatusFilter = nullptr;
    QPushButton* ffrmSmallSearchEntityTypeCalendarFilter = nullptr;
    QWidget* FStaffPickerRow = nullptr;
    QWidget* FStaffTypePickerRow = nullptr;
    QWidget* tbiEventFilter = nullptr;
    QWidget* tbiAvailabilityFilter = nullptr;
    QWidget* gplMemberEvent = nullptr;
    QLineEdit* edtMemberEvent = nullptr;
    QListWidget* lbEventCategory = nullptr;
    QListWidget* lbTaskCategory = nullptr;
    QPushButton* btnShowDisabledEvCat = nullptr;
    QPointer<QWidget> FLookup;  // the open choice list (it deletes itself on a pick)
    // the task tab
    QWidget* tbiTaskFilter = nullptr;
    QDateEdit* deStartDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QPushButton* ffrmSmallSearchDashboardTaskXDate = nullptr;
    QPushButton* ffrmSmallSearchTaskStatusFilter = nullptr;
    QPushButton* ffrmSmallSearchGrouped = nullptr;
    QPushButton* ffrmSmallSearchEntityTypeTaskFilter = nullptr;
    QWidget* gplEntityIdRb = nullptr;
    QLineEdit* edtEntityIdRb = nullptr;
    QPushButton* btnShowDisabledTaskCat = nullptr;

    // the repetition question and the pending move
    QWidget* gplUpdateEventFrequency = nullptr;
    QRadioButton* rdbChangeOnlyThisEvent = nullptr;
    QRadioButton* rdbChangeThisAndNext = nullptr;
    struct TPendingMove {
        bool Valid = false;
        quint64 Generation = 0;
        int Row = -1;
        TDateTime Start;
        TDateTime End;
        int Position = -1;
        qint64 StudioId = 0;  // studio view: the drop's studio (None: remove the link)
        QString StudioName;
        bool StudioChanged = false;
    };
    TPendingMove FPendingMove;
    TViewModelCalendarV2::TEventCopy FPendingCopy;

    // the sub-frames built on first use
    iCalendarEventEditor* ffrmEventCRUD = nullptr;
    iCalendarTaskEditor* ffrmTaskXCRUD = nullptr;
    iCalendarTaskSearch* ffrmTaskXSearch = nullptr;
    iClassesPicker* ffrmMemberSearch = nullptr;
    iClassesPicker* ffrmProspecSearch = nullptr;
    iClassesQuickView* ffrmMemberDetail = nullptr;

public:
    // --- lists (agenda lists) ---
    // (the appointment list and the task list add their members here)

    // --- creating actions ---
public:
    // New items in their editors; aFromSelection: from a double click on
    // empty cells (their range and resource).
    void AddEvent(bool aFromSelection);
    void AddAvailability(bool aFromSelection);
    void AddSessioPT(bool aFromSelection);
    void AddTaskX(bool aFromSelection);
    static QString HalfTransparentColor(const QString& aColor);
    // The export of the visible list ("Lista de Agendamentos", "Lista de Tarefas"); elsewhere nothing.
    void btnExportMasterClick();
    // The add button's popup ("Tarefa", "Agendamento", "Sessão PT").
    QWidget* AddPopup() const { return pppAdd; }
    QPushButton* AddPopupItem(int aIndex) const;

private:
    void BuildAddPopup();
    // The double click's range and resource, for the Add... of aFromSelection.
    struct TAddSelection {
        TPlannerView* View = nullptr;
        int Position = -1;
        TDateTime Start;
        TDateTime End;
    };
    TAddSelection FAddSelection;
    // A new item's period and responsible: the default period with the
    // staff filter's member in the week, or a double click's range (and, in
    // the staff view, its column's member) on aWeek or aStaff.
    struct TNewItemPlace {
        TDateTime Start;
        TDateTime End;
        qint64 OwnerId = 0;
        QString OwnerName;
        int OwnerKind = 0;
    };
    TNewItemPlace NewItemPlace(bool aFromSelection, TPlannerView* aWeek, TPlannerView* aStaff, const TPlannerModel* aStaffModel) const;
    QWidget* pppAdd = nullptr;
    QPushButton* lbiNewTask = nullptr;
    QPushButton* lbiNewEvent = nullptr;
    QPushButton* lbiNewSessioPT = nullptr;
    // Wires the export button once the agenda is built (its constructor is
    // the agenda's own; this member joins it).
    struct TActionsWiring {
        explicit TActionsWiring(TFrameCalendarV2* aAgenda);
    };
    TActionsWiring FActionsWiring{this};
};
