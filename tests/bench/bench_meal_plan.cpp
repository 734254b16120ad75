// The day tabs of a meal plan of 8 days x 10 meals, offscreen at 1366 x 768:
// how long the tabs take to be rebuilt (every row freed, 80 meal rows made
// and bound) and shown with a paint, as the editors do after a load, an
// added day and a save. Run by hand (bench/meal-plan-bench.sh):
//   QT_QPA_PLATFORM=offscreen bench_meal_plan [repetitions]
// Each figure is the median and worst of 15 runs (five at least); the goal
// of the rebuild is 150 ms on the median and each shown day must hold its
// ten meal rows; a miss exits non-zero.

#include "Bench.h"
#include "DB.Schema.h"
#include "Frame.NutPDays.h"
#include "NutPlan.Days.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs(), argc > 1 ? atoi(argv[1]) : 15);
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

    Bench::TReport report(QStringLiteral("meal plan of 8 days x 10 meals, %1 runs").arg(runs));
    const QString cold = QStringLiteral("day tabs built and painted in a new editor (cold)");
    const QString rebuilt = QStringLiteral("day tabs rebuilt and painted (after a load, a day added, a save)");
    const QString shown = QStringLiteral("another day's tab shown");
    report.Goal(cold, 150);
    report.Goal(rebuilt, 150);
    report.Declare(shown);
    for (int r = 0; r < runs; ++r) {
        TfrFrame host;
        host.resize(1366, 768);
        auto* days = new TFrameNutPDays(&host, nullptr, &host);
        days->resize(1366, 768);
        host.show();
        app.processEvents();
        for (const QString& what : {cold, rebuilt}) {
            report.Time(what, [&] {
                days->Rebuild(&plan);
                days->repaint();
                app.processEvents();
            });
            report.Count(what + QStringLiteral(": meal rows of the first day"), 10, days->Rows(0).size());
        }
        // Another day shown: its rows are made then.
        const int day = 1 + r % 7;
        report.Time(shown, [&] {
            days->SelectDay(day);
            days->repaint();
            app.processEvents();
        });
        report.Count(QStringLiteral("meal rows of the day shown"), 10, days->Rows(day).size());
    }
    return report.Finish() ? 0 : 1;
}
