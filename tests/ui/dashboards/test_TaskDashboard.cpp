// The dashboard centre's "Tarefas" tab: the filters and the permission rule
// of its staff filter, the state donut's slices and legend, the categories
// chart's order and colours, the staff grid's cells and links, headless and
// as frames; then against the stand-in: the tab made by the centre, its
// figures equal to the rows of the agenda's task list each one opens, and a
// task completed in that list moving the counts at "Atualizar".

#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.TabMakers.h"
#include "Frame.CalendarTaskList.h"
#include "Frame.CalendarV2.h"
#include "Frame.DashboardCenter.TaskXV2.h"
#include "Frame.DashboardCenter.h"
#include "Frame.DonutChart.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Callbacks.h"
#include "Shell.Openers.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.CalendarV2.Lists.h"
#include "ViewModel.CalendarV2.h"
#include "ViewModel.DashboardCenter.TaskXV2.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace DashboardsTest;
using TVM = TViewModelDashboardCenterTaskXV2;
using TTypeVM = TViewModelDashboardCenterTaskXTaskTypeV2;
using TStaffVM = TViewModelDashboardCenterTaskXEntityIdATV2;

// Counts the slots the donut marks as visible. The donut has a fixed number of segments, so a
// redraw with fewer slices has to hide the rest, and this is what shows it.
int VisibleSegments(const TFrameDonutChart& aDonut) {
    int n = 0;
    for (int i = 0; i < TDonutSegments::Count; ++i) n += aDonut.Segments().Segment(i).Visible ? 1 : 0;
    return n;
}

// The expired tasks are counted apart from the others of their state, not within them: Counts(3,
// 1, 2, 4) is 3 + 1 open, 2 scheduled and 4 done, 10 in all.
TTaskXCounts Counts(int aOpen, int aOpenExp, int aScheduled, int aDone, int aDoneExp = 0, int aCanceled = 0) {
    TTaskXCounts c;
    c.Open = aOpen, c.OpenExp = aOpenExp, c.Scheduled = aScheduled, c.Done = aDone, c.DoneExp = aDoneExp, c.Canceled = aCanceled;
    return c;
}

// The signed-in session, made a trainer's by the test; restored after it.
class TaskDashboardRules : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto& s = TSysConnection::GetInstance();
        // Read after the base set-up and put back before the base tear-down, so the base class
        // finds the session as it left it.
        FEntity = s.EntityId(), FType = s.EntityTypeId(), FName = s.Name(), FDenied = s.DeniedRolesUI();
    }
    void TearDown() override {
        auto& s = TSysConnection::GetInstance();
        s.SetEntityId(FEntity), s.SetEntityTypeId(FType), s.SetName(FName), s.SetDeniedRolesUI(FDenied);
        TDashboardsStandIn::TearDown();
    }
    qint64 FEntity = 0;
    qint32 FType = 0;
    QString FName, FDenied;
};

TEST_F(TaskDashboardRules, TheTabsFiltersPeriodAndStaffRule) {
    // Opened on 15 March: 1 February to 31 March at 23:59:59.999.
    const auto period = TVM::DefaultPeriod(TDateTime::EncodeDateTime(2026, 3, 15, 16, 40));
    // The period runs from the first day of the previous month to the last millisecond of the
    // current one, so the end date's own tasks are inside it.
    EXPECT_EQ(period.first, TDateTime::FromDate(2026, 2, 1));
    EXPECT_EQ(period.second, TDateTime::EncodeDateTime(2026, 3, 31, 23, 59, 59, 999));
    EXPECT_EQ(TVM::PeriodRefusal(TDateTime::FromDate(2026, 3, 2), TDateTime::FromDate(2026, 3, 1)),
              QStringLiteral("A data inicial é superior à data final"));
    // An empty text means the period is accepted. Both ends may fall on the same day.
    EXPECT_TRUE(TVM::PeriodRefusal(TDateTime::FromDate(2026, 3, 1), TDateTime::FromDate(2026, 3, 1).AddHours(2)).isEmpty());

    auto& session = TSysConnection::GetInstance();
    // The same trainer is signed in for both halves of the test. Only the denied roles differ, so
    // they alone explain the different results.
    session.SetEntityId(4321), session.SetEntityTypeId(5), session.SetName(QStringLiteral("Bruno Treinador"));
    // With the wider permission: every staff member, the section open.
    session.SetDeniedRolesUI(QString());
    {
        TVM vm;
        EXPECT_TRUE(vm.StaffSectionEnabled());
        EXPECT_EQ(vm.GetEntityAt_Name(), QStringLiteral("Todos"));
        const TVM::TQuery q = vm.Query(period.first, period.second);
        EXPECT_EQ(q.EntityIdAT, -9999999);
        EXPECT_EQ(q.EntityTypeId, -9999997);
        EXPECT_EQ(q.DashboardTaskXDate, 0);
        EXPECT_EQ(vm.GetSelectViewDescEnumBinding(), QStringLiteral("Prazo da Tarefa"));
        // The record the panels complete.
        const TFrameFilterParams r = vm.FilterRecord(period.first, period.second);
        EXPECT_EQ(r.CalendarViewId, 4);
        EXPECT_EQ(r.EndDate, period.second);
        EXPECT_EQ(r.EntityId, -9999999);
        EXPECT_EQ(r.EntityTypeEnum, -9999997);
        EXPECT_EQ(r.EntityName, QStringLiteral("Todos"));
        EXPECT_EQ(r.EntityRBId, -9999999);
        EXPECT_EQ(r.SelectViewDesc, QStringLiteral("Prazo da Tarefa"));
        // The selector's choices: only texts change until the next load.
        const struct {
            qint64 Id;
            const char* Name;
            int Type;
            const char* Shown;
        } picks[] = {{0, "Sem colaborador associado", -9999997, "Sem colaborador associado"},
                     {-9999999, "Todos", 5, "P - Todos"},
                     {77, "Diana Nutricionista", 6, "N - Diana Nutricionista"},
                     {78, "Eduardo Comercial", 4, "C - Eduardo Comercial"},
                     {79, "Helena Gestora", 7, "G - Helena Gestora"}};
        // One view model takes all the picks in turn, so each must fully replace the id, type and
        // name of the one before.
        for (const auto& p : picks) {
            vm.SetEntityAt(p.Id, QString::fromUtf8(p.Name), p.Type);
            EXPECT_EQ(vm.GetEntityAt_Name(), QString::fromUtf8(p.Shown));
            const TVM::TQuery chosen = vm.Query(period.first, period.second);
            EXPECT_EQ(chosen.EntityIdAT, p.Id) << p.Name;
            EXPECT_EQ(chosen.EntityTypeId, p.Type) << p.Name;
            // The record keeps the bare name. The letter prefix belongs to the selector's text and
            // must not travel to the screens that receive the record.
            EXPECT_EQ(vm.FilterRecord(period.first, period.second).EntityName, QString::fromUtf8(p.Name));
        }
    }
    // A trainer without it: his own tasks, the section closed.
    session.SetDeniedRolesUI(QStringLiteral("#603;"));
    TVM trainer;
    // The view model is made after the denied roles are set, so this checks the rule for a newly
    // opened tab, not for one already open.
    EXPECT_FALSE(trainer.StaffSectionEnabled());
    EXPECT_EQ(trainer.GetEntityAt_Name(), QStringLiteral("P - Bruno Treinador"));
    const TVM::TQuery q = trainer.Query(period.first, period.second);
    // The query now carries the session's id and type, so the restriction reaches the data asked
    // for and not just the closed selector.
    EXPECT_EQ(q.EntityIdAT, 4321);
    EXPECT_EQ(q.EntityTypeId, 5);
    EXPECT_EQ(trainer.FilterRecord(period.first, period.second).EntityName, QStringLiteral("Bruno Treinador"));
}

TEST(TaskDashboardStatePanel, SlicesLegendAndRecords) {
    // 3 open and 1 expired, 2 scheduled, 4 done, none cancelled.
    const QList<TaskXStatusPanel::TSlice> slices = TaskXStatusPanel::Slices(Counts(3, 1, 2, 4));
    // An assertion rather than an expectation, because the loop below indexes four slices.
    ASSERT_EQ(slices.size(), 4);
    const struct {
        const char* Name;
        // Positions are percentages of the total, and each slice starts where the one before ends.
        // Of 10 tasks, 3 + 1 open fill 0 to 40, 2 scheduled reach 60 and 4 done reach 100. The
        // cancelled state has none and still keeps a slice, from 100 to 100.
        double Start, End;
        const char* Color;
    } expected[] = {{"Aberto", 0, 40, "#FF2692EF"}, {"Agendado", 40, 60, "#FFFFC300"}, {"Concluído", 60, 100, "#FF57565C"},
                    {"Cancelado", 100, 100, "#FFC70039"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slices[i].Name, QString::fromUtf8(expected[i].Name));
        EXPECT_DOUBLE_EQ(slices[i].Start, expected[i].Start) << i;
        EXPECT_DOUBLE_EQ(slices[i].End, expected[i].End) << i;
        EXPECT_EQ(slices[i].Color, QString::fromLatin1(expected[i].Color));
    }
    // Fractions are kept: a third each.
    const auto thirds = TaskXStatusPanel::Slices(Counts(1, 0, 1, 1));
    // The second slice ends after two of three tasks, at 66.66..., so rounding to whole
    // percentages would fail here.
    EXPECT_DOUBLE_EQ(thirds[1].End, 200.0 / 3.0);
    // With a total of zero there are no shares to work out, so the list is empty instead of
    // holding four empty slices.
    EXPECT_TRUE(TaskXStatusPanel::Slices(TTaskXCounts()).isEmpty());

    // The frame: the donut, the total under "TAREFAS", the legend and a row's click.
    QList<TFrameFilterParams> sent;
    TFrameDashboardCenterTaskXTaskStatusV2 panel(nullptr, [&](const TFrameFilterParams& p) { sent << p; });
    TFrameFilterParams tab;
    tab.CalendarViewId = 4;
    // A value the panel has no use for, set to show that it completes a copy of the tab's record
    // and passes the other fields on.
    tab.ClubId = 7;
    panel.RefreshFrame(tab, Counts(3, 1, 2, 4));
    // Four, although no task is cancelled: visibility follows the slices handed over, not their
    // width.
    EXPECT_EQ(VisibleSegments(*panel.dchData()), 4);
    EXPECT_EQ(panel.dchData()->lblResult->text(), QStringLiteral("10"));
    EXPECT_EQ(panel.LegendSubtitle(0)->text(), QStringLiteral("4 (1 Expiradas)"));
    EXPECT_EQ(panel.LegendSubtitle(2)->text(), QStringLiteral("4 (0 Expiradas)"));
    panel.LegendRow(2)->click();
    ASSERT_EQ(sent.size(), 1);
    // The legend's position is not the state's number. Row 2 is "Concluído", whose state is 1, so
    // a row must be mapped to its state before it is sent.
    EXPECT_EQ(sent[0].TaskStatusId, 1);
    EXPECT_EQ(sent[0].TaskStatusDesc, QStringLiteral("Concluído"));
    // Grouping differs by panel: 1 here, 2 from the categories chart, and 0 or 3 from the staff
    // grid.
    EXPECT_EQ(sent[0].Grouping, 1);
    EXPECT_EQ(sent[0].TaskTypeId, -9999999);
    EXPECT_EQ(sent[0].TaskTypeDesc, QStringLiteral("Todas"));
    EXPECT_FALSE(sent[0].ProspectFollowUp);
    EXPECT_EQ(sent[0].ClubId, 7);
    EXPECT_EQ(sent[0].CalendarViewId, 4);
    panel.rcDetails()->click();
    ASSERT_EQ(sent.size(), 2);
    // The details button sends the record with no single state chosen, unlike a legend row.
    EXPECT_EQ(sent[1].TaskStatusId, -9999999);
    EXPECT_EQ(sent[1].TaskStatusDesc, QStringLiteral("Todos"));
    // All zero: no slice, 0 and "0 (0 Expiradas)" everywhere.
    panel.RefreshFrame(tab, TTaskXCounts());
    // The same panel showed four segments before, so the refresh has to clear the earlier drawing
    // too.
    EXPECT_EQ(VisibleSegments(*panel.dchData()), 0);
    EXPECT_EQ(panel.dchData()->lblResult->text(), QStringLiteral("0"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel.LegendSubtitle(i)->text(), QStringLiteral("0 (0 Expiradas)"));
    // Without a callback a click opens nothing.
    TFrameDashboardCenterTaskXTaskStatusV2 mute(nullptr, {});
    // No expectation follows: the click only has to return normally when the callback is empty.
    mute.LegendRow(0)->click();
}

TEST(TaskDashboardCategoriesPanel, OrderColoursStateSwitchAndBars) {
    // Builds a category with only open and done tasks, neither expired, so these two numbers alone
    // decide the order under states 0 and 1.
    auto row = [](qint64 aId, const char* aTitle, const char* aColor, int aOpen, int aDone) {
        TTaskXTypeRow r;
        r.EventTpId = aId;
        r.EventTitle = QString::fromUtf8(aTitle);
        r.EventColor = QString::fromLatin1(aColor);
        r.Counts = Counts(aOpen, 0, 0, aDone);
        return r;
    };
    const QList<TTaskXTypeRow> rows = {row(11, "Avaliação", "#1E88E5", 5, 1), row(12, "Plano", "", 2, 7),
                                       row(13, "Contacto", "$FF43A047", 5, 3)};
    // Ascending by count; equal counts: the later title in character order first.
    QStringList order;
    // The open counts are 5, 2 and 5. "Plano" comes first with 2, then the tie is settled by title
    // in descending order, "Contacto" before "Avaliação".
    for (const TTaskXTypeRow& r : TTypeVM::Sorted(rows, 0)) order << r.EventTitle;
    EXPECT_EQ(order, (QStringList{QStringLiteral("Plano"), QStringLiteral("Contacto"), QString::fromUtf8("Avaliação")}));
    // Another state keeps the order given.
    EXPECT_EQ(TTypeVM::Sorted(rows, 2).front().EventTpId, 11);
    // Plot does not sort. It draws the rows in the order given, so the caller sorts them first for
    // the same state.
    const TBarPlot plot = TTypeVM::Plot(TTypeVM::Sorted(rows, 0), 0);
    ASSERT_EQ(plot.Series.size(), 1u);
    EXPECT_TRUE(plot.Horizontal);
    // The label is the title with a space put before it, so it cannot be compared directly with
    // EventTitle.
    EXPECT_EQ(plot.Categories.front(), QStringLiteral(" Plano"));
    EXPECT_EQ(plot.Series[0].Values, (QList<double>{2, 5, 5}));
    // "Plano" has no colour of its own and takes the grey used as the default.
    EXPECT_EQ(plot.Series[0].BarColors[0], QColor(QStringLiteral("#FFC6C4C4")));
    // The row gave this colour as "$FF43A047": a leading dollar sign is accepted, and the first
    // two digits are the opacity.
    EXPECT_EQ(plot.Series[0].BarColors[1], QColor(QStringLiteral("#FF43A047")));
    EXPECT_EQ(plot.Series[0].BarColors[2], QColor(QStringLiteral("#FF1E88E5"))) << "six digits are opaque";
    // Two categories of one title keep a bar each.
    const TBarPlot twins = TTypeVM::Plot({row(1, "Plano", "", 1, 0), row(2, "Plano", "", 2, 0)}, 0);
    // The labels tell the bars apart, so equal titles must yield different labels or two
    // categories would share one.
    EXPECT_EQ(twins.Categories.size(), 2);
    EXPECT_NE(twins.Categories[0], twins.Categories[1]);

    // The frame: "Concluído" redraws from the rows it holds, no call made.
    QList<TFrameFilterParams> sent;
    TFrameDashboardCenterTaskXTaskTypeV2 panel(nullptr, [&](const TFrameFilterParams& p) { sent << p; });
    panel.RefreshFrame(TFrameFilterParams(), rows);
    EXPECT_EQ(panel.Drawn().front().EventTitle, QStringLiteral("Plano"));
    panel.SetTaskStatus(1, QStringLiteral("Concluído"));
    // Nothing is running or queued in the background, so the new state was drawn from memory.
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    QList<qint64> ids;
    for (const TTaskXTypeRow& r : panel.Drawn()) ids << r.EventTpId;
    // The done counts are 1 for category 11, 3 for 13 and 7 for 12, which reverses the ends of the
    // order by open tasks.
    EXPECT_EQ(ids, (QList<qint64>{11, 13, 12}));
    EXPECT_EQ(panel.FfrmSmallSearchTaskStatus()->btnObjctId->text(), QStringLiteral("Concluído"));
    // The rows handed in are the caller's: the panel sorted its own copy.
    EXPECT_EQ(rows.front().EventTpId, 11);
    // The index is a position in the drawn order, not in the list handed in. Position 2 is now
    // category 12, whereas in the caller's list it would be 13.
    panel.ChrtTaskXTypeClickSeries(2);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].TaskStatusId, 1);
    EXPECT_EQ(sent[0].TaskStatusDesc, QStringLiteral("Concluído"));
    EXPECT_EQ(sent[0].TaskTypeId, 12);
    EXPECT_EQ(sent[0].Grouping, 2);
    // For a single category the record identifies it by id and leaves the description empty.
    EXPECT_TRUE(sent[0].TaskTypeDesc.isEmpty());
    panel.rcDetail()->click();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].TaskTypeId, -9999999);
    // The chart may be null, so the drawn bars are compared only when there is one. The checks on
    // Drawn() above hold in both cases.
    if (iBarChart* chart = panel.ChrtTaskXType()->Chart()) {
        const TBarPlot drawn = chart->Drawn();
        ASSERT_EQ(drawn.Series.size(), 1u);
        EXPECT_EQ(drawn.Series[0].Values, (QList<double>{1, 3, 7}));
    }
    // An empty list leaves the chart empty.
    panel.RefreshFrame(TFrameFilterParams(), {});
    EXPECT_TRUE(panel.Drawn().isEmpty());
    EXPECT_TRUE(panel.ChrtTaskXType()->IsInfoShown());
}

TEST(TaskDashboardStaffPanel, RowsCellsLinksAndPhotos) {
    // Id 0 marks the tasks that have nobody responsible. They get a row like any member of staff.
    TTaskXStaffRow nobody;
    nobody.EntityId = 0;
    nobody.EntityName = QStringLiteral("Sem Responsável");
    nobody.Counts = Counts(1, 0, 0, 0);
    TTaskXStaffRow bruno;
    bruno.EntityId = 31;
    bruno.EntityName = QStringLiteral("Bruno Miguel Treinador");
    bruno.EntityTypeId = 5;
    bruno.EntityPhotoId = 9;
    bruno.EntityPhotoRV = TDateTime::EncodeDateTime(2026, 1, 2, 10, 0);
    bruno.Counts = Counts(2, 1, 0, 3);
    // Id 0 has its own picture. For a real person, either the flag or a photo id of 0 leads to
    // "NoPhoto", even if the other would allow a photo.
    EXPECT_EQ(TStaffVM::PhotoName(nobody, false), QStringLiteral("NoStaff"));
    EXPECT_EQ(TStaffVM::PhotoName(bruno, true), QStringLiteral("NoPhoto"));
    EXPECT_NE(TStaffVM::PhotoName(bruno, false), QStringLiteral("NoPhoto"));
    TTaskXStaffRow noPhoto = bruno;
    noPhoto.EntityPhotoId = 0;
    EXPECT_EQ(TStaffVM::PhotoName(noPhoto, false), QStringLiteral("NoPhoto"));
    // 2 open, 1 open expired, 3 done: "6 Tarefas", 3 under the open and the done circles.
    EXPECT_TRUE(TStaffVM::NameCalc(bruno).contains(QStringLiteral(">6 Tarefas<")));
    // The cell shows the first and last names only; the middle name is dropped.
    EXPECT_TRUE(TStaffVM::NameCalc(bruno).contains(QStringLiteral("Bruno Treinador")));
    // The second argument is the circle's position, not the state's number: done tasks are at 2
    // here, but are state 1 in the records. The 3 is 2 open plus 1 expired.
    EXPECT_EQ(TStaffVM::CountOf(bruno, 0), 3);
    EXPECT_EQ(TStaffVM::CountOf(bruno, 1), 0);
    EXPECT_EQ(TStaffVM::CountOf(bruno, 2), 3);
    EXPECT_EQ(TStaffVM::CountOf(bruno, 3), 0);

    QList<TFrameFilterParams> sent;
    TFrameDashboardCenterTaskXEntityIdATV2 panel(nullptr, [&](const TFrameFilterParams& p) { sent << p; });
    TFrameFilterParams tab;
    tab.CalendarViewId = 4;
    tab.EntityId = -9999999;
    tab.EntityTypeEnum = -9999997;
    tab.EntityName = QStringLiteral("Todos");
    tab.StartDate = TDateTime::FromDate(2026, 2, 1);
    // A leftover text that the panel must overwrite. The records it sends carry "Todas" instead.
    tab.TaskTypeDesc = QStringLiteral("kept out");
    panel.RefreshFrame(tab, {nobody, bruno});
    EXPECT_TRUE(panel.grdData()->isEnabled());
    EXPECT_EQ(panel.grdData()->item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("NoStaff"));
    // The link of the row without responsible.
    emit panel.NameCell(0)->linkActivated(QStringLiteral("1 Tarefas"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].EntityId, 0);
    // The row's type replaces the tab's -9999997, so the record describes the row clicked and not
    // the tab's staff filter.
    EXPECT_EQ(sent[0].EntityTypeEnum, 0);
    EXPECT_EQ(sent[0].EntityName, QStringLiteral("Sem Responsável"));
    EXPECT_EQ(sent[0].Grouping, 0);
    EXPECT_EQ(sent[0].TaskStatusId, -9999999);
    EXPECT_EQ(sent[0].TaskTypeDesc, QStringLiteral("Todas"));
    EXPECT_EQ(sent[0].StartDate, tab.StartDate);
    // The label's own signal is emitted, so the test needs no mouse position inside the rich text.
    // The row comes from the cell that sent it.
    emit panel.NameCell(1)->linkActivated(QStringLiteral("6 Tarefas"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].EntityId, 31);
    EXPECT_EQ(sent[1].EntityTypeEnum, 5);
    // The record takes the full name, not the shortened one the cell shows.
    EXPECT_EQ(sent[1].EntityName, bruno.EntityName);
    panel.rcDetail()->click();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[2].Grouping, 3);
    // The details button is about the whole grid, so it keeps the tab's staff filter instead of
    // taking a row's.
    EXPECT_EQ(sent[2].EntityId, -9999999);
    // An empty list: an empty, disabled grid.
    panel.RefreshFrame(tab, {});
    EXPECT_EQ(panel.grdData()->rowCount(), 0);
    EXPECT_FALSE(panel.grdData()->isEnabled());
}

// ---------------------------------------------------------------- against the stand-in

class TaskDashboardTab : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // The setting lives in a singleton that outlasts the test, so its value is kept here and
        // put back in TearDown.
        FNewCalendar = settings.NewCalendarEnabled();
        settings.SetNewCalendarEnabled(true);
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // Only records what the tab asks to open. No agenda appears by itself; a test passes the
        // record to OpenAgenda when it wants one.
        callbacks->ShowFrameTaskXSearch = [this](const TFrameFilterParams& p) { FSent << p; };
        FHost.DashboardCenter = callbacks;
    }
    void TearDown() override {
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TDashboardsStandIn::TearDown();
    }
    // The centre on its "Tarefas" tab, as the side menu opens it.
    TFrameDashboardCenterTaskXV2* OpenTab() {
        TFrameFilterParams p;
        p.TabIndex = int(TTabsDashboardCenter::tdTaskX);
        TScreenArgs args;
        args.SetParams(p);
        FCentre = OpenScreen<TFrameDashboardCenter>("TFrameDashboardCenter", FHost, args, QSize(1366, 900));
        if (!FCentre) return nullptr;
        // Gives null if the centre made another kind of frame for this tab, so each test asserts
        // the pointer before using it.
        return dynamic_cast<TFrameDashboardCenterTaskXV2*>(FCentre->TabFrame(TTabsDashboardCenter::tdTaskX));
    }
    // The agenda as the shell's opener makes it for a record.
    TFrameCalendarV2* OpenAgenda(const TFrameFilterParams& aRecord) {
        TMenuContext c;
        c.Now = TDateTime::Now();
        c.NewCalendarEnabled = true;
        c.SettingsClubId = TSysVarSettingsVantor::GetInstance().ClubId();
        c.SettingsClubName = TSysVarSettingsVantor::GetInstance().ClubName();
        const TOpenerResult r = TShellOpeners::DashboardTaskXSearch(aRecord, c);
        EXPECT_TRUE(r.Request);
        // EXPECT_TRUE does not stop the function, so this return keeps the missing request from
        // being dereferenced below.
        if (!r.Request) return nullptr;
        return OpenScreen<TFrameCalendarV2>(r.Request->Screen.toLatin1().constData(), TScreenHost(), r.Request->Args, QSize(1366, 800));
    }
    static QList<qint64> RowIds(TFrameCalendarV2& f) {
        QList<qint64> ids;
        for (const TObjGenericTaskXData& r : f.ViewModel()->Lists().TaskRows()) ids << r.FId;
        // Sorted, as ServerIds is, so that two lists are equal when they hold the same tasks in
        // whatever order they came.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The server's rows for the tab's record and a state, every category.
    static QList<qint64> ServerIds(const TFrameFilterParams& r, int aState, const QList<qint64>& aTypes = {}) {
        TDBList<TId> none;
        // Owns the id objects until the call is over, as the list is given plain pointers. With no
        // types given the list stays empty.
        std::vector<std::unique_ptr<TId>> keep;
        for (qint64 t : aTypes) {
            keep.push_back(std::make_unique<TId>());
            keep.back()->SetId(qint32(t));
            none.AddObject(keep.back().get());
        }
        // The rows live only as long as this client, so their ids are copied out before the
        // function returns.
        TDBClientDashBoard client;  // owns the rows
        const auto rows = client.GetTaskXDashboardDetailed_V2(
            qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), r.ClubId, r.SelectViewId, r.StartDate, r.EndDate, r.EntityId,
            r.EntityTypeEnum, aState, -9999999, none, 0);
        QList<qint64> ids;
        if (rows)
            for (const TTaskXView* v : *rows) ids << v->Id();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    TScreenHost FHost;
    TFrameDashboardCenter* FCentre = nullptr;  // the fixture's
    QList<TFrameFilterParams> FSent;
    bool FNewCalendar = false;
};

TEST_F(TaskDashboardTab, TheFiguresAreTheAgendasRowsAndMoveWhenATaskIsDoneThere) {
    TFrameDashboardCenterTaskXV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The default period crosses the year here: seen from January 2026, it starts on 1 December
    // 2025.
    EXPECT_EQ(tab->StartDate()->date(), QDate(2025, 12, 1));
    EXPECT_EQ(tab->EndDate()->date(), QDate(2026, 1, 31));
    const TFrameFilterParams& record = tab->FilterParamsGlobal();
    EXPECT_EQ(record.EndDate, TDateTime::EncodeDateTime(2026, 1, 31, 23, 59, 59, 999));
    // A copy, since the refresh further down loads new figures and these are needed for
    // comparison.
    const TTaskXCounts shown = tab->ViewModel()->Dashboard()->Base;
    // With no open task the rest would prove nothing, as there would be no row to list or
    // complete.
    ASSERT_GT(shown.All(0), 0);
    // Each state's figure is the server's list of that state, the expired part among it.
    for (int state : {0, 1, 2, 3}) EXPECT_EQ(ServerIds(record, state).size(), shown.All(state)) << state;
    // Each task must fall in one staff row and one category row, those without either included, or
    // the sums would miss the total.
    int staffTotal = 0, typeTotal = 0;
    for (const TTaskXStaffRow& r : tab->ViewModel()->Dashboard()->Staff) staffTotal += r.Counts.Total();
    for (const TTaskXTypeRow& r : tab->ViewModel()->Dashboard()->Types) typeTotal += r.Counts.Total();
    EXPECT_EQ(staffTotal, shown.Total());
    EXPECT_EQ(typeTotal, shown.Total());
    EXPECT_EQ(tab->TaskStatus()->LegendSubtitle(0)->text(), TaskXStatusPanel::Subtitle(shown.All(0), shown.Expired(0)));

    // "Aberto": the agenda's task list shows those tasks, of the categories it lists.
    tab->TaskStatus()->LegendRow(0)->click();
    ASSERT_EQ(FSent.size(), 1);
    TFrameCalendarV2* agenda = OpenAgenda(FSent[0]);
    ASSERT_NE(agenda, nullptr);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvListTask);
    const QList<qint64> listed = RowIds(*agenda);
    // The agenda applies its own ticked categories on top of the record, so the server is asked
    // for the same ones before comparing.
    EXPECT_EQ(listed, ServerIds(FSent[0], 0, agenda->CheckedTaskTypeIds()));
    ASSERT_FALSE(listed.isEmpty());
    // What it leaves out are the open tasks of categories it does not list.
    const QList<qint64> open = ServerIds(FSent[0], 0);
    for (qint64 id : listed) EXPECT_TRUE(open.contains(id)) << id;
    for (qint64 id : open)
        if (!listed.contains(id)) {
            // A task with no category reads as 0, so it goes through the same check as the others.
            const qint64 type = Id(QStringLiteral("SELECT COALESCE(\"EventTpId\", 0) FROM \"TaskX\" WHERE \"Id\" = ?"), {id});
            EXPECT_FALSE(agenda->CheckedTaskTypeIds().contains(type)) << id;
        }

    // One completed there: the list's own change of state.
    auto* list = agenda->findChild<TFrameCalendarTaskList*>();
    ASSERT_NE(list, nullptr);
    // Exactly one row is selected, which is why the counts below must move by one.
    agenda->ViewModel()->Lists().TaskRows().front().FIsSelected = true;
    list->lbiChangeStatusClick();
    // The order matters: the change is opened, the new state is chosen, and only the confirmation
    // applies it.
    list->SetStatusChange(1, QStringLiteral("Concluído"));
    list->btnConfirmChangeStatusClick();
    ASSERT_TRUE(WaitForTasks(20000));
    // "Atualizar": one open fewer, one done more.
    tab->btnRefresh()->click();
    ASSERT_TRUE(WaitForTasks(20000));
    const TTaskXCounts after = tab->ViewModel()->Dashboard()->Base;
    EXPECT_EQ(after.All(0), shown.All(0) - 1);
    EXPECT_EQ(after.All(1), shown.All(1) + 1);
    // The task changed state but stayed within the period, so the total must not move.
    EXPECT_EQ(after.Total(), shown.Total());
}

TEST_F(TaskDashboardTab, APeriodBackwardsIsRefusedAndNothingLoads) {
    TFrameDashboardCenterTaskXV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The legend text before the attempt, compared at the end to show that the figures were left
    // alone.
    const QString before = tab->TaskStatus()->LegendSubtitle(0)->text();
    tab->StartDate()->setDate(QDate(2026, 2, 2));
    tab->EndDate()->setDate(QDate(2026, 2, 1));
    tab->btnRefresh()->click();
    EXPECT_TRUE(tab->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
    EXPECT_FALSE(tab->IsLoadingData());
    // Lets any load that had started run to its end, so that the unchanged legend below is not
    // merely a matter of timing.
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(tab->TaskStatus()->LegendSubtitle(0)->text(), before);
}

TEST_F(TaskDashboardTab, TheSameTwoLoadsFetchEachPhotoOnce) {
    TFrameDashboardCenterTaskXV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    bool withPhoto = false;
    for (const TTaskXStaffRow& r : tab->ViewModel()->Dashboard()->Staff) withPhoto = withPhoto || r.EntityPhotoId != 0;
    // Without a member of staff who has a photo, the fetch counts below would show nothing.
    ASSERT_TRUE(withPhoto);
    EXPECT_FALSE(tab->ViewModel()->Dashboard()->Photos.isEmpty());
    const int fetched = tab->EntityIdAT()->Photos().FetchCount();
    EXPECT_GT(fetched, 0);
    tab->btnRefresh()->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // Photos holds what this load brought, not all that the grid has. Being empty after the second
    // load means the pictures from the first were reused.
    EXPECT_TRUE(tab->ViewModel()->Dashboard()->Photos.isEmpty()) << "no photo fetched again";
    // The counter runs on across loads, so an equal value confirms from the grid's side that
    // nothing was fetched again.
    EXPECT_EQ(tab->EntityIdAT()->Photos().FetchCount(), fetched);
}

}  // namespace
