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
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        days->Rebuild(&plan);
        days->repaint();
        app.processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("meal plan of 8 days x 10 meals: day tabs rebuilt and painted (%d runs)\n", runs);
    std::printf("  first %.1f ms, median %.1f ms, worst %.1f ms (goal 150 ms)\n", ms.front(), sorted[sorted.size() / 2], sorted.back());
    std::printf("  rows now: %lld\n", static_cast<long long>(days->Rows(0).size() * 8));
    return 0;
}
