// The agenda's two lists with a big month, offscreen at 1366 x 768 (run by
// bench/agenda-lists-bench.sh; prints its figures and fails when one
// misses its goal; the first run, with the fonts and pictures loaded for
// the first time, is printed apart, without a goal):
//   events:  20,000 appointments of a month made into rows and the list's
//            first rows painted (goal: within 200 ms of the answer);
//   tasks:   50,000 tasks made into rows and first painted (goal: 200 ms);
//   group:   the tasks grouped by responsible (ten groups) and painted (goal: 300 ms);
//   tick:    one group of 5,000 tasks ticked by its box (goal: 50 ms).
// The answers are made in memory: the figures are the GUI thread's work
// after an answer arrives.
//   QT_QPA_PLATFORM=offscreen bench_agenda_lists [runs]

#include "Bench.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.TaskX.Search.h"
#include "Grid.View.h"
#include "ViewModel.CalendarV2.Lists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QSize kAgendaBenchScreen(1366, 768);

// Taken from nanoseconds to keep the fraction: 1,500,000 ns give 1.5, where whole milliseconds
// would give 1.
double AgendaBenchMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

// Renders straight into the image before returning, with no window shown and no event loop run, so
// the paint falls inside the caller's timing.
void AgendaBenchPaint(TDataGrid& aGrid, QImage& aInto) {
    QPainter p(&aInto);
    aGrid.render(&p);
}

// The arena makes the objects and the two lists point to them. Members are destroyed from last to
// first, so the arena, declared first, outlives both lists.
struct TAgendaBenchData {
    TObjectArena Arena;
    std::vector<const TEventView*> Events;
    std::shared_ptr<TDBList<TTaskXView>> Tasks = std::make_shared<TDBList<TTaskXView>>();
};

// 10 staff: staff 0 holds 5,000 tasks, the others share the rest.
void AgendaBenchFill(TAgendaBenchData& aData) {
    std::vector<TEntityView2*> staff;
    for (int s = 0; s < 10; ++s) {
        auto* e = aData.Arena.Make<TEntityView2>();
        e->SetId(100 + s);
        e->SetName(QStringLiteral("Colaborador %1").arg(s));
        e->SetEntityTypeId(5);
        staff.push_back(e);
    }
    auto* type = aData.Arena.Make<TEventTp>();
    type->SetId(7);
    type->SetTitle(QStringLiteral("Avaliação física"));
    type->SetEventColor(QStringLiteral("#FF1E88E5"));
    type->SetEventCategoryId(1);
    // The same type a second time, with the same id, title and colour: appointments take the view
    // class, tasks the plain one.
    auto* typeView = aData.Arena.Make<TEventTpView>();
    typeView->SetId(7);
    typeView->SetTitle(QStringLiteral("Avaliação física"));
    typeView->SetEventColor(QStringLiteral("#FF1E88E5"));
    const TDateTime first = TDateTime::FromDate(2026, 1, 1);
    for (int i = 0; i < 20000; ++i) {
        auto* e = aData.Arena.Make<TEventView>();
        e->SetId(i + 1);
        // Starts fall on the hour from 7:00 to 19:00. Appointment 100: 100 % 31 = 7 and 100 % 13 =
        // 9 give 8 January at 16:00.
        e->SetStartEvent(first.AddDays(i % 31).AddHours(7 + i % 13));
        e->SetDuration(45);
        e->SetEventTpId(typeView);
        auto* member = aData.Arena.Make<TMemberView>();
        member->SetId(1000 + i);
        member->SetName(QStringLiteral("Sócio %1").arg(i));
        // Padded to five digits with zeros: 42 becomes S00042.
        member->SetCustomCod(QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')));
        e->SetMemberId(member);
        aData.Events.push_back(e);
    }
    for (int i = 0; i < 50000; ++i) {
        auto* t = aData.Arena.Make<TTaskXView>();
        t->SetId(i + 1);
        t->SetDeadline(first.AddDays(i % 31));
        t->SetCreated(first);
        t->SetEventTpId(type);
        // The 45,000 tasks after the first 5,000 go round staff 1 to 9, which makes 5,000 each;
        // task 5000 goes to staff 6, as 5000 % 9 = 5. All ten groups are therefore the same size,
        // and the tick's expected count holds whichever group is sorted first.
        t->SetEntityIdAT(staff[std::size_t(i < 5000 ? 0 : 1 + i % 9)]);
        auto* member = aData.Arena.Make<TCustomView2>();
        member->SetId(1000 + i);
        member->SetEntityTypeId(0);
        member->SetName(QStringLiteral("Sócio %1").arg(i));
        member->SetCustomCod(QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')));
        t->SetEntityIdRB(member);
        t->SetTaskXSubstatusId(i % 4);
        aData.Tasks->AddObject(t);
    }
}

// The times are in milliseconds; the counts let main check that the work timed was really done in
// full.
struct TAgendaBenchRun {
    double Events = 0, Tasks = 0, Group = 0, Tick = 0;
    qint64 Groups = 0, Ticked = 0, EventRows = 0, TaskRows = 0;
};

// Runs the four steps in a fixed order, each on the state the one before left: grouping needs the
// tasks loaded, and the tick needs the groups. Lists and grids are new in each call, so no run
// finds rows already made; only the data and the canvas are shared. The lists are declared before
// the grids that show their models, so they go last.
TAgendaBenchRun AgendaBenchOnce(TAgendaBenchData& aData, QImage& aCanvas) {
    TAgendaBenchRun r;
    TCalendarV2Lists lists;
    TDataGrid events;
    events.resize(kAgendaBenchScreen);
    events.SetGridModel(lists.EventModel());
    TDataGrid tasks;
    tasks.resize(kAgendaBenchScreen);
    tasks.SetGridModel(lists.TaskModel());

    QElapsedTimer t;
    t.start();
    TCalendarV2Lists::TEventsLoaded loaded;
    loaded.Views = aData.Events;
    // Only the local answer is moved away; aData keeps its appointments for the next run.
    lists.SetEvents(std::move(loaded));
    AgendaBenchPaint(events, aCanvas);
    r.Events = AgendaBenchMs(t);

    t.restart();
    TViewModelTaskXSearch::TLoaded taskAnswer;
    taskAnswer.Views = aData.Tasks;
    // Loaded without grouping first, so that this figure is the flat list's and the grouping's
    // cost falls wholly in the next step.
    lists.SetTasks(std::move(taskAnswer), gcdtdNonGrouped);
    // Done before the paint and within the timing, as part of getting the tasks on screen.
    RegisterTaskXPictures(lists.TaskRows());
    AgendaBenchPaint(tasks, aCanvas);
    r.Tasks = AgendaBenchMs(t);

    t.restart();
    lists.ShowGroupColumn(gcdtdTaskEntityAT);
    TGridGroupOptions options;
    options.ShowGroupCount = true;
    options.Summary = false;
    tasks.SetGrouping(options);
    AgendaBenchPaint(tasks, aCanvas);
    r.Group = AgendaBenchMs(t);

    t.restart();
    TGridGroupModel* groups = tasks.GroupModel();
    // Ticks the first group's box through the model, with no mouse event. The time covers passing
    // the tick on to the group's 5,000 tasks and the repaint.
    groups->setData(groups->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    AgendaBenchPaint(tasks, aCanvas);
    r.Tick = AgendaBenchMs(t);
    // The counts are read after the last timing, so they add nothing to any figure.
    r.Groups = groups->GroupCount();
    r.Ticked = lists.SelectedCount();
    r.EventRows = lists.EventModel()->RowCount();
    r.TaskRows = lists.TaskRows().size();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs("AGENDA_LISTS_BENCH_RUNS"), argc > 1 ? atoi(argv[1]) : 0);
    QImage canvas(kAgendaBenchScreen, QImage::Format_ARGB32_Premultiplied);
    // Filled once, before any timer starts: making the 70,000 records is in no figure.
    TAgendaBenchData data;
    AgendaBenchFill(data);
    Bench::TReport report(QStringLiteral("Agenda lists: a month of 20,000 appointments and 50,000 tasks, %1 runs").arg(runs));
    const QString events = QStringLiteral("appointments: 20,000 rows made and first painted"),
                  tasks = QStringLiteral("tasks: 50,000 rows made and first painted"),
                  group = QStringLiteral("tasks: grouped by responsible and painted"),
                  tick = QStringLiteral("tasks: a group of 5,000 ticked by its box and painted");
    // Goes into a note only: it is neither added to the report's figures nor held to a goal, so
    // loading fonts and pictures cannot spoil the median.
    const TAgendaBenchRun first = AgendaBenchOnce(data, canvas);
    report.Note(QStringLiteral("the first run (fonts and pictures loaded): appointments %1 ms, tasks %2 ms, grouped %3 ms, ticked %4 ms")
                    .arg(first.Events, 0, 'f', 1)
                    .arg(first.Tasks, 0, 'f', 1)
                    .arg(first.Group, 0, 'f', 1)
                    .arg(first.Tick, 0, 'f', 1));
    report.Goal(events, 200);
    report.Goal(tasks, 200);
    report.Goal(group, 300);
    report.Goal(tick, 50);
    for (int i = 0; i < runs; ++i) {
        const TAgendaBenchRun r = AgendaBenchOnce(data, canvas);
        report.Add(events, r.Events);
        report.Add(tasks, r.Tasks);
        report.Add(group, r.Group);
        report.Add(tick, r.Tick);
        report.Count(QStringLiteral("appointments: rows"), 20000, r.EventRows);
        report.Count(QStringLiteral("tasks: rows"), 50000, r.TaskRows);
        report.Count(QStringLiteral("tasks: groups by responsible"), 10, r.Groups);
        report.Count(QStringLiteral("tasks: ticked by the first group's box"), 5000, r.Ticked);
    }
    // A missed goal or a wrong count reaches the calling script as exit code 1.
    return report.Finish() ? 0 : 1;
}
