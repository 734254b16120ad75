// The agenda's two lists with a big month, offscreen at 1366 x 768 (run by
// bench/agenda-lists-bench.sh; prints its figures in ms):
//   events:  20,000 appointments of a month made into rows and the list's
//            first rows painted (goal: within 200 ms of the answer);
//   tasks:   50,000 tasks made into rows and first painted (goal: 200 ms);
//   group:   the tasks grouped by responsible and painted (goal: 300 ms);
//   tick:    one group of 5,000 tasks ticked by its box (goal: 50 ms).
// The answers are made in memory: the figures are the GUI thread's work
// after an answer arrives.
//   QT_QPA_PLATFORM=offscreen bench_agenda_lists [runs]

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

double AgendaBenchMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

void AgendaBenchPaint(TDataGrid& aGrid, QImage& aInto) {
    QPainter p(&aInto);
    aGrid.render(&p);
}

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
    auto* typeView = aData.Arena.Make<TEventTpView>();
    typeView->SetId(7);
    typeView->SetTitle(QStringLiteral("Avaliação física"));
    typeView->SetEventColor(QStringLiteral("#FF1E88E5"));
    const TDateTime first = TDateTime::FromDate(2026, 1, 1);
    for (int i = 0; i < 20000; ++i) {
        auto* e = aData.Arena.Make<TEventView>();
        e->SetId(i + 1);
        e->SetStartEvent(first.AddDays(i % 31).AddHours(7 + i % 13));
        e->SetDuration(45);
        e->SetEventTpId(typeView);
        auto* member = aData.Arena.Make<TMemberView>();
        member->SetId(1000 + i);
        member->SetName(QStringLiteral("Sócio %1").arg(i));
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

struct TAgendaBenchRun {
    double Events = 0, Tasks = 0, Group = 0, Tick = 0;
};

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
    lists.SetEvents(std::move(loaded));
    AgendaBenchPaint(events, aCanvas);
    r.Events = AgendaBenchMs(t);

    t.restart();
    TViewModelTaskXSearch::TLoaded taskAnswer;
    taskAnswer.Views = aData.Tasks;
    lists.SetTasks(std::move(taskAnswer), gcdtdNonGrouped);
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
    groups->setData(groups->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    AgendaBenchPaint(tasks, aCanvas);
    r.Tick = AgendaBenchMs(t);
    if (lists.SelectedCount() != 5000) std::printf("unexpected: %d ticked\n", lists.SelectedCount());
    return r;
}

double AgendaBenchMedian(std::vector<double> aValues) {
    std::sort(aValues.begin(), aValues.end());
    return aValues[aValues.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QImage canvas(kAgendaBenchScreen, QImage::Format_ARGB32_Premultiplied);
    TAgendaBenchData data;
    AgendaBenchFill(data);
    AgendaBenchOnce(data, canvas);  // warm: fonts, pictures
    std::vector<double> events, tasks, group, tick;
    for (int i = 0; i < runs; ++i) {
        const TAgendaBenchRun r = AgendaBenchOnce(data, canvas);
        events.push_back(r.Events);
        tasks.push_back(r.Tasks);
        group.push_back(r.Group);
        tick.push_back(r.Tick);
    }
    std::printf("appointments, 20000 rows made and first painted: median %.1f ms (goal 200)\n", AgendaBenchMedian(events));
    std::printf("tasks, 50000 rows made and first painted: median %.1f ms (goal 200)\n", AgendaBenchMedian(tasks));
    std::printf("tasks grouped by responsible and painted: median %.1f ms (goal 300)\n", AgendaBenchMedian(group));
    std::printf("a group of 5000 ticked by its box and painted: median %.1f ms (goal 50)\n", AgendaBenchMedian(tick));
    return 0;
}
