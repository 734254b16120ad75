// The day tabs of a meal plan of 8 days x 10 meals, offscreen at 1366 x 768:
// how long the tabs take to be rebuilt (every row freed, 80 meal rows made
// and bound) and shown with a paint, as the editors do after a load, an
// added day and a save. Run by hand (bench/meal-plan-bench.sh):
//   QT_QPA_PLATFORM=offscreen bench_meal_plan [repetitions]
// It prints the figures in milliseconds; the goal is 150 ms.

#include "DB.Schema.h"
#include "Frame.NutPDays.h"
#include "NutPlan.Days.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    TObjectArena arena;
    QList<const TNutMTyp*> types;
    for (int i = 0; i < 10; ++i) {
        auto* t = arena.Make<TNutMTyp>();
        t->SetId(i + 1);
        t->SetDescription(QStringLiteral("Refeição %1").arg(i + 1));
        t->SetMealTime(TDateTime::FromTime(7 + i, 30));
        types << t;
    }
    TNutPStd plan;
    for (int d = 0; d < 8; ++d) NutPlanDays::AddNutPDay(plan, d, types, arena);
    for (TNutPDay* d : plan.NutPDayList())
        for (TNutMeal* m : d->NutMealList()) m->SetFoodDescription(QStringLiteral("Opção 1: pão integral com queijo fresco\nOpção 2: iogurte"));

    TfrFrame host;
    host.resize(1366, 768);
    auto* days = new TFrameNutPDays(&host, nullptr, &host);
    days->resize(1366, 768);
    host.show();
    app.processEvents();
    std::vector<double> ms;
    std::vector<double> tab;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        days->Rebuild(&plan);
        days->repaint();
        app.processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        // Another day shown: its rows are made then.
        t.restart();
        days->SelectDay(1 + r % 7);
        days->repaint();
        app.processEvents();
        tab.push_back(t.nsecsElapsed() / 1e6);
    }
    auto report = [](const char* aWhat, std::vector<double> aMs) {
        const double first = aMs.front();
        std::sort(aMs.begin(), aMs.end());
        std::printf("  %s: first %.1f ms, median %.1f ms, worst %.1f ms\n", aWhat, first, aMs[aMs.size() / 2], aMs.back());
    };
    std::printf("meal plan of 8 days x 10 meals (%d runs; goal 150 ms for the rebuild)\n", runs);
    report("day tabs rebuilt and painted", ms);
    report("another day's tab shown", tab);
    int rows = 0;
    for (int d = 0; d < 8; ++d) rows += int(days->Rows(d).size());
    std::printf("  rows of the plan: %d\n", rows);
    return 0;
}
