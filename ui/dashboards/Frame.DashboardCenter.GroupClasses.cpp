/*
 * Builds the group classes tab and runs its loads. Six pickers write their choice into the view
 * model, and the period bar and time boxes hold the rest until RefreshFrame joins them and calls
 * LoadData. That makes a new filter record, asks for the counts and, on success, refreshes the
 * visible chart and the tiles. The record stays in FFrameFilterParamsGlobal, from which a change
 * of view or the schedules button works without a new count. A change in the drawer loads nothing
 * until its results button is pressed.
 */
#include "Frame.DashboardCenter.GroupClasses.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "Frame.DateBox.h"
#include "Frame.GroupClasses.HeaderResume.Dashboard.h"
#include "Frame.GroupClasses.Summaries.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TGroupClassesTabVM = TViewModelDashboardCenterGroupClasses;

// An empty style is not applied, so such a label keeps the look it inherits.
QLabel* GroupClassesTabLabel(QWidget* aParent, const char* aName, const QString& aText, const QString& aStyle = QString()) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    if (!aStyle.isEmpty()) l->setStyleSheet(aStyle);
    return l;
}

// The tiles left to right, by kind.
constexpr int kGroupClassesTileOrder[] = {2, 0, 1, 3, 4, 5};

}  // namespace

// The four callbacks are moved into members, so the body must pass on the members; the parameters
// are empty or unspecified by then. The tiles and summaries get their callbacks here.
TFrameDashboardCenterGroupClasses::TFrameDashboardCenterGroupClasses(QWidget* aOwner, TGroupClassesTabOpen aSchedule, TGroupClassesTabOpen aDaily,
                                                                     TGroupClassesTabOpen aPresences, TGroupClassesTabOpen aNotify)
    : TfrFrame(aOwner),
      FShowFrameGroupClassesScheduleSummaryDashboard(std::move(aSchedule)),
      FShowFrameGrouClassesaDailyClassesDashBoard(std::move(aDaily)),
      FShowFrameGroupClassesDailyClassesPresencesDashBoard(std::move(aPresences)),
      FShowFrameNotifyDashboard(std::move(aNotify)),
      FVMDashboardCenterGroupClasses(new TGroupClassesTabVM(this)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterGroupClasses"));
    WatchTasks(&FVMDashboardCenterGroupClasses->Tasks());
    auto* layout = new QVBoxLayout(this);

    // The period bar.
    auto* bar = new QHBoxLayout;
    bar->addWidget(GroupClassesTabLabel(this, "lblPeriod", QStringLiteral("Período:")));
    // Kept whole until the end of the constructor: the boxes take only the dates, while the first
    // load uses the times of this period too.
    const auto period = TGroupClassesTabVM::DefaultPeriod(TDateTime::Now());
    FStart = NewDateBox(this, QStringLiteral("dtpStartDate"), period.first.Date());
    FEnd = NewDateBox(this, QStringLiteral("dtpEndDate"), period.second.Date());
    bar->addWidget(FStart);
    bar->addWidget(new QLabel(QStringLiteral("-"), this));
    bar->addWidget(FEnd);
    FRefresh = new QPushButton(QStringLiteral("Atualizar"), this);
    FRefresh->setObjectName(QStringLiteral("btnRefresh"));
    connect(FRefresh, &QPushButton::clicked, this, &TFrameDashboardCenterGroupClasses::RefreshFrame);
    bar->addWidget(FRefresh);
    bar->addStretch();
    auto* filter = new QPushButton(QStringLiteral("Filtro"), this);
    filter->setObjectName(QStringLiteral("btnFilter"));
    bar->addWidget(filter);
    // The bar goes into the frame's own layout and not into the scrolled body, so it stays in view
    // while the tiles and the chart scroll.
    layout->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbBackground"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("rcBackground"));
    auto* column = new QVBoxLayout(body);

    // The tiles.
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(20);
    // Walks the kinds in screen order, so kind 2 stands first and kind 0 second. The position in
    // FTiles is thus not the kind; Tile() finds a tile by kind.
    for (int kind : kGroupClassesTileOrder) {
        // The record is still the one the frame was made with; the tiles get the loaded one with
        // their first RefeshFrame.
        auto* tile = new TFrameGroupClassesHeaderResumeDashboard(body, FShowFrameGroupClassesDailyClassesPresencesDashBoard, FShowFrameNotifyDashboard,
                                                                 FFrameFilterParamsGlobal, nullptr, kind);
        tile->setMinimumHeight(70);
        tiles->addWidget(tile, 1);
        FTiles << tile;
    }
    column->addLayout(tiles);

    // The chart's header: the view picker and "...".
    auto* head = new QHBoxLayout;
    head->addWidget(GroupClassesTabLabel(body, "lblOccupation", QStringLiteral("Ocupação média (%)"),
                                         QStringLiteral("font-weight: bold; font-size: 16px; color: #232B31;")));
    head->addStretch();
    head->addWidget(GroupClassesTabLabel(body, "lblOccupationBy", QStringLiteral("Ocupação por")));
    // The view picker is an enum list and passes no text for an "all" row, since one of the views
    // must be chosen. It is built in the body, so the header places it by hand below.
    MakePicker(TGroupClassesTabVM::pkSelectView, body, "ffrmSmallSearchSelectView", QStringLiteral("TSelectViewDashboardGroupClasses"),
               QStringLiteral("Description"), QString(), true, -9999997);
    FPickers[TGroupClassesTabVM::pkSelectView].Button->setMaximumWidth(220);
    head->addWidget(FPickers[TGroupClassesTabVM::pkSelectView].Button);
    FSchedules = new QToolButton(body);
    FSchedules->setObjectName(QStringLiteral("btnSchedules"));
    FSchedules->setText(QStringLiteral("..."));
    FSchedules->setToolTip(QStringLiteral("Análise por Horários"));
    FSchedules->setFixedSize(32, 32);
    connect(FSchedules, &QToolButton::clicked, this, &TFrameDashboardCenterGroupClasses::SchedulesClick);
    head->addWidget(FSchedules);
    column->addLayout(head);

    // The chart area: one summary at a time.
    auto* area = new QWidget(body);
    area->setObjectName(QStringLiteral("rcChartArea"));
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    // Both summaries are made once and stay alive; ShowSummary only swaps which one is visible.
    frmGroupClassesTrainersSummaryDashboard = new TFrameGroupClassesTrainersSummaryDashboard(area, FShowFrameGrouClassesaDailyClassesDashBoard);
    frmGroupClassesModalitySummaryDashboard = new TFrameGroupClassesModalitySummaryDashboard(area, FShowFrameGrouClassesaDailyClassesDashBoard);
    areaLayout->addWidget(frmGroupClassesTrainersSummaryDashboard);
    areaLayout->addWidget(frmGroupClassesModalitySummaryDashboard);
    // Keeps the two from showing together until the first ShowSummary sets them by the chosen
    // view.
    frmGroupClassesTrainersSummaryDashboard->hide();
    column->addWidget(area, 1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    // The filter drawer.
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // Adds a heading at the end of the drawer's layout, so each call must come right before the
    // control it names.
    auto section = [this](const char* aName, const QString& aText) {
        FDrawer->Filters()->addWidget(GroupClassesTabLabel(FDrawer, aName, aText, QStringLiteral("font-weight: bold;")));
    };
    section("lblClub", QStringLiteral("Clube"));
    // The company id is read once, here, and held by the picker's click handler for as long as the
    // frame lives.
    MakePicker(TGroupClassesTabVM::pkClub, FDrawer, "ffrmSmallSearchClub", QStringLiteral("TClub"), QStringLiteral("Name"), QStringLiteral("Todos"), false,
               company);
    section("lblClassX", QStringLiteral("Modalidade"));
    MakePicker(TGroupClassesTabVM::pkClassX, FDrawer, "ffrmSmallSearchClassX", QStringLiteral("TClassX"), QStringLiteral("Description"),
               QStringLiteral("Todas"), false, -9999997);
    section("lblTrainer", QStringLiteral("Professor"));
    MakePicker(TGroupClassesTabVM::pkTrainer, FDrawer, "ffrmSmallSearchTrainer", QStringLiteral("TTrainerView"), QStringLiteral("Name"),
               QStringLiteral("Todos"), false, -9999997);
    section("lblDayOfWeek", QStringLiteral("Dia da semana"));
    MakePicker(TGroupClassesTabVM::pkDayOfWeek, FDrawer, "ffrmSmallSearchDayOfWeek", QStringLiteral("TDayOfWeekX"), QStringLiteral("Name"),
               QStringLiteral("Todos os dias"), true, -9999997);
    section("lblClassTime", QStringLiteral("Hora da aula"));
    auto* times = new QHBoxLayout;
    auto timeBox = [this](const char* aName, const QTime& aTime) {
        auto* t = new TTimeEdit(aTime, FDrawer);
        t->setObjectName(QString::fromLatin1(aName));
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        return t;
    };
    FStartTime = timeBox("tmeStartTime", QTime(0, 0));
    // The box is given 23:59:59.999 and not 23:59:00, so that the default end takes in the last
    // minute of the day, although the format shows only hours and minutes.
    FEndTime = timeBox("tmeEndTime", QTime(23, 59, 59, 999));
    times->addWidget(FStartTime, 1);
    times->addWidget(FEndTime, 1);
    FDrawer->Filters()->addLayout(times);
    section("lblClassTp", QStringLiteral("Tipo de horário"));
    MakePicker(TGroupClassesTabVM::pkClassTp, FDrawer, "ffrmSmallSearchClassTp", QStringLiteral("TClassTp"), QStringLiteral("Description"),
               QStringLiteral("Todos"), false, -9999997);
    FDrawer->Filters()->addStretch();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const QColor fill = TAppStyle::ColorOf(settings.ButtonActiveFillColor());
    // Without a valid fill colour in the settings the button keeps its own colours.
    if (fill.isValid()) FDrawer->btnResults()->SetColors(fill, fill, TAppStyle::ColorOf(settings.ButtonTextActiveColor()));
    connect(filter, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterGroupClasses::RefreshFrame);
    // Both calls need the finished frame: the texts go into the pickers' buttons, and the load
    // closes the drawer and sets the date boxes.
    ShowTexts();
    LoadData(period.first, period.second);
}

TFrameDashboardCenterGroupClasses::~TFrameDashboardCenterGroupClasses() = default;

// Joins a button to its popup list and files the pair under aPicker, the key that the view model's
// binding uses too. aEnum says whether the list is filled from an enum or searched by description,
// and aSearchParam goes to each refresh of the list. Call it once for each picker, before
// ShowTexts.
void TFrameDashboardCenterGroupClasses::MakePicker(TPicker aPicker, QWidget* aParent, const char* aName, const QString& aClassName,
                                                   const QString& aColumn, const QString& aAllText, bool aEnum, qint64 aSearchParam) {
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, QStringLiteral("MyLightGrayButton"), 100, false);
    button->setObjectName(QString::fromLatin1(aName));
    button->setMinimumHeight(34);
    button->setMinimumWidth(160);
    // The row for "all" is asked for only if there is a text for it; it carries AllId, so that the
    // view model can tell it from a real id.
    auto* list = new TFrameSmallSearchForPopup(button, this, aColumn, false, QString(), false, !aAllText.isEmpty(), aAllText, TGroupClassesTabVM::AllId);
    list->setObjectName(QString::fromLatin1(aName) + QStringLiteral("OS"));
    list->SetClassName(aClassName);
    // The list is attached before Init(), so the button already has it when it sets itself up.
    button->ffrmObjectSearch = list;
    button->Init();
    // Button and list are captured as pointers and the choice isn't: the binding's id is read at
    // each click, so the list opens with the current choice. The popup is started first and its
    // list filled after.
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, aPicker, button, list, aEnum, aSearchParam] {
        button->StartSearch();
        list->RefreshFrame(aEnum ? TSmallSearchType::ByEnum : TSmallSearchType::ByDescription, true,
                           FVMDashboardCenterGroupClasses->Binding(aPicker).Id, aSearchParam);
    });
    // Drawer pickers place themselves, in the order of the calls; one with another parent is
    // placed by its caller, as the view picker is.
    if (aParent == FDrawer) FDrawer->Filters()->addWidget(button);
    FPickers[aPicker] = {button, list};
}

// Copies the six bindings' descriptions onto the buttons, so the view model stays the one source
// of what is chosen. The loop casts p to TPicker, so the pickers must keep the values 0 to 5. A
// picker not made yet is skipped.
void TFrameDashboardCenterGroupClasses::ShowTexts() {
    for (int p = 0; p < 6; ++p)
        if (FPickers[p].Button) FPickers[p].Button->btnObjctId->setText(FVMDashboardCenterGroupClasses->Binding(TPicker(p)).Description);
}

// Null if no tile has the kind, so a caller must test the result.
TFrameGroupClassesHeaderResumeDashboard* TFrameDashboardCenterGroupClasses::Tile(int aKind) const {
    for (TFrameGroupClassesHeaderResumeDashboard* t : FTiles)
        if (t->Kind() == aKind) return t;
    return nullptr;
}

// Takes a pick from any of the lists and tells which picker it belongs to by the object's type or,
// for the enum lists, by the enum's name. A new picker needs a branch here; without one its pick
// ends in the last else, which changes nothing and leaves its popup open.
void TFrameDashboardCenterGroupClasses::SearchObject(TSearchedObject& aObject) {
    auto end = [this](TPicker aPicker) { FPickers[aPicker].Button->EndSearch(); };
    TGroupClassesTabVM& vm = *FVMDashboardCenterGroupClasses;
    // A dynamic_cast of a null pointer gives null, so a pick that carries only an enum entry falls
    // through these casts to the Entry branches.
    if (auto* club = dynamic_cast<TClub*>(aObject.Object)) {
        vm.SetBinding(TGroupClassesTabVM::pkClub, club->Id(), club->Name());
        end(TGroupClassesTabVM::pkClub);
    } else if (auto* classX = dynamic_cast<TClassX*>(aObject.Object)) {
        vm.SetBinding(TGroupClassesTabVM::pkClassX, classX->Id(), classX->Description());
        end(TGroupClassesTabVM::pkClassX);
    } else if (auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object)) {
        vm.SetBinding(TGroupClassesTabVM::pkTrainer, trainer->Id(), trainer->Name());
        end(TGroupClassesTabVM::pkTrainer);
    } else if (auto* classTp = dynamic_cast<TClassTp*>(aObject.Object)) {
        vm.SetBinding(TGroupClassesTabVM::pkClassTp, classTp->Id(), classTp->Description());
        end(TGroupClassesTabVM::pkClassTp);
    } else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TDayOfWeekX")) {
        // Like the branches above, this stores the choice and closes the popup without loading;
        // the next RefreshFrame uses it.
        vm.SetBinding(TGroupClassesTabVM::pkDayOfWeek, aObject.Entry->Id(), aObject.Entry->Description());
        end(TGroupClassesTabVM::pkDayOfWeek);
    } else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TSelectViewDashboardGroupClasses")) {
        vm.SetBinding(TGroupClassesTabVM::pkSelectView, aObject.Entry->Id(), aObject.Entry->Description());
        end(TGroupClassesTabVM::pkSelectView);
        // Called here as well because this branch returns before the shared call at the end.
        ShowTexts();
        // At once, with the last load's record: the tiles stay as they are.
        ShowSummary(true);
        return;
    } else {
        return;
    }
    ShowTexts();
}

// Ends the search on every picker made, since the call doesn't say which one was open. The
// bindings stay as they were.
void TFrameDashboardCenterGroupClasses::CancelSearchObject() {
    for (const TPickerParts& p : FPickers)
        if (p.Button) p.Button->EndSearch();
}

// Shows one summary and hides the other, then refreshes only the visible one. The hidden one may
// hold older figures, so a change of view has to pass true.
void TFrameDashboardCenterGroupClasses::ShowSummary(bool aRefresh) {
    // View 1 is the trainers' summary; any other value falls to the modality summary, so one of
    // the two is always chosen.
    const bool trainers = FVMDashboardCenterGroupClasses->SelectView() == 1;
    frmGroupClassesTrainersSummaryDashboard->setVisible(trainers);
    frmGroupClassesModalitySummaryDashboard->setVisible(!trainers);
    if (!aRefresh) return;
    if (trainers) frmGroupClassesTrainersSummaryDashboard->RefreshFrame(FFrameFilterParamsGlobal);
    else frmGroupClassesModalitySummaryDashboard->RefreshFrame(FFrameFilterParamsGlobal);
}

// Serves "Atualizar" and the drawer's results button alike, so both take the dates from the bar
// and the times from the drawer.
void TFrameDashboardCenterGroupClasses::RefreshFrame() {
    // Each date is joined to its own time: 1 March with 08:00 and 31 March with 12:00 give one
    // start at 1 March 08:00 and one end at 31 March 12:00.
    const TDateTime start = TDateTime::FromDateTime(FStart->date(), FStartTime->time());
    const TDateTime end = TDateTime::FromDateTime(FEnd->date(), FEndTime->time());
    LoadData(start, end);
}

// The constructor and RefreshFrame both load through here, so the period check covers the first
// load too. The steps after the check change the frame, which is why a refusal must return before
// them.
void TFrameDashboardCenterGroupClasses::LoadData(const TDateTime& aStartDate, const TDateTime& aEndDate) {
    // A period backwards asks nothing: the tiles and the chart keep the last load.
    const QString refusal = DashboardHelpers::PeriodRefusal(aStartDate, aEndDate);
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // Closed only once the period is accepted; after a refusal the drawer stays as it was, with
    // the times at hand to correct.
    FDrawer->Close();
    // The cursor is started only if no load is running, so FLoading must be tested before it is
    // set.
    if (!FLoading) StartCursor();
    FLoading = true;
    // Shows the period being loaded, whoever called. Only the dates are written back; the time
    // boxes are left alone.
    FStart->setDate(aStartDate.Date());
    FEnd->setDate(aEndDate.Date());
    // The new record is made from the last one and replaces it before the counts arrive, so a
    // change of view during the load already uses the new period.
    FFrameFilterParamsGlobal = FVMDashboardCenterGroupClasses->LoadRecord(FFrameFilterParamsGlobal, aStartDate, aEndDate);
    // The callback holds this copy, so the tiles get the record their counts were asked with even
    // if another load has replaced the member by then.
    const TFrameFilterParams record = FFrameFilterParamsGlobal;
    FVMDashboardCenterGroupClasses->LoadCounts(
        record,
        [this, record](const TGroupClassesCounts& aCounts) {
            // The chart is refreshed only after the counts succeed; on an error neither the
            // summary nor the tiles are touched by this load. ShowSummary reads the member, not
            // the copy.
            ShowSummary(true);
            // Each tile gets the whole set of counts with the record, so the loop needs no
            // knowledge of which count belongs to which kind.
            for (TFrameGroupClassesHeaderResumeDashboard* t : FTiles) t->RefeshFrame(record, aCounts);
        },
        [this](const QString& aError) { ShowBaseInfoMessage(aError); },
        [this] {
            // Nothing else clears the flag, so this callback must run after an error too, or the
            // frame would report loading for good.
            FLoading = false;
            StopCursor();
        });
}

// Starts from the last load's record, so dates changed in the bar but not yet loaded don't reach
// the schedules. Without a callback the click does nothing.
void TFrameDashboardCenterGroupClasses::SchedulesClick() {
    if (FShowFrameGroupClassesScheduleSummaryDashboard)
        FShowFrameGroupClassesScheduleSummaryDashboard(FVMDashboardCenterGroupClasses->ScheduleRecord(FFrameFilterParamsGlobal));
}
