// The trainer's day and a class's participants, measured on the GUI thread
// from the answer to the first painted screen: a day of 500 classes and a
// class of 500 participants put into their grids and painted offscreen at
// 1366 x 768, each grid timed apart: the median and worst of five runs at
// least (BENCH_RUNS), the goal 200 ms on the median, every row there; exits
// non-zero otherwise. Run by hand: bench/daily-classes-bench.sh

#include "Bench.h"
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"
#include "ViewModel.TrainerDailyClasses.Search.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

namespace {

const char* const kBenchModalities[] = {"Pilates", "Cycling", "Barra Total", "Yoga", "Ritmo Latino", "Hidroginástica", "Step", "Natação"};

QList<TSchClaView*> BenchDay(TObjectArena& aArena, int aCount) {
    QList<TSchClaView*> rows;
    for (int i = 0; i < aCount; ++i) {
        auto* v = aArena.Make<TSchClaView>();
        v->SetId(i + 1);
        v->SetSchClasId(i + 1);
        v->SetDaiClaId(i % 3 == 0 ? 0 : 1000 + i);
        const TDateTime start = TDateTime::EncodeDateTime(2026, 1, 5, 6 + (i % 16), (i % 4) * 15);
        v->SetClassStart(start);
        v->SetClassEnd(start.AddMinutes(50));
        v->SetClassXDescription(QString::fromUtf8(kBenchModalities[i % 8]));
        v->SetClassXDisplayColor(i % 2 ? QString() : QStringLiteral("#FF2E9E5B"));
        v->SetAvailability(20);
        v->SetTrainerName(QStringLiteral("Professor %1").arg(i % 40));
        v->SetStudio(QStringLiteral("Estúdio %1").arg(i % 12));
        v->SetSubscriberCount(i % 21);
        v->SetConfirmedCount(i % 7);
        rows << v;
    }
    return rows;
}

QList<TDaiClaPView*> BenchClass(TObjectArena& aArena, int aCount) {
    QList<TDaiClaPView*> rows;
    for (int i = 0; i < aCount; ++i) {
        auto* p = aArena.Make<TDaiClaPView>();
        p->SetId(i + 1);
        p->SetEntityId(i % 25 == 0 ? -8888888 : 5000 + i);
        p->SetName(QStringLiteral("Cliente Número %1 Silva").arg(i));
        p->SetGuestName(i % 25 == 0 ? QStringLiteral("Convidado %1").arg(i) : QString());
        p->SetCustomCod(QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')));
        p->SetCellPhone(i % 9 ? QStringLiteral("91%1").arg(1000000 + i) : QStringLiteral("123"));
        p->SetConfirmedTicket(i % 4);
        rows << p;
    }
    return rows;
}

// From the rows handed over to the first screen painted; also counts the
// rows the grid took.
template <typename TModel, typename TRows>
double BenchPaint(Bench::TReport& aReport, const QString& aWhat, int aExpected, TModel& aModel, TDataGrid& aGrid, TRows aRows) {
    QElapsedTimer t;
    t.start();
    aModel.SetRows(std::move(aRows));
    aGrid.SelectFirstRow();
    QPixmap shot = aGrid.grab();
    const double ms = Bench::Ms(t);
    aReport.Check(!shot.isNull(), aWhat + QStringLiteral(": nothing painted"));
    aReport.Count(aWhat + QStringLiteral(": rows in the grid"), aExpected, aModel.rowCount());
    aModel.SetRows({});
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs(), argc > 1 ? std::atoi(argv[1]) : 0);
    Bench::TReport report(QStringLiteral("The trainer's day and a class's participants, offscreen at 1366 x 768, %1 runs").arg(runs));
    const QString day = QStringLiteral("a day of 500 classes: answer to first paint");
    const QString participants = QStringLiteral("a class of 500 participants: answer to first paint");
    report.Goal(day, 200);
    report.Goal(participants, 200);
    for (int r = 0; r < runs; ++r) {
        TObjectArena arena;
        TDailyClassesModel model;
        TDataGrid grid;
        grid.resize(1366, 768);
        grid.SetGridModel(&model);
        grid.SetStretchField(QStringLiteral("ClassXDescriptionWithColor"));
        grid.show();
        report.Add(day, BenchPaint(report, day, 500, model, grid, BenchDay(arena, 500)));
    }
    for (int r = 0; r < runs; ++r) {
        TObjectArena arena;
        TPresencesModel model;
        TDataGrid grid;
        grid.resize(1366, 768);
        grid.SetGridModel(&model);
        grid.SetStretchField(QStringLiteral("NameDesc"));
        grid.show();
        report.Add(participants, BenchPaint(report, participants, 500, model, grid, BenchClass(arena, 500)));
    }
    return report.Finish() ? 0 : 1;
}
