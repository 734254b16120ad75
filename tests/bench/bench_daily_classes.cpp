// The trainer's day and a class's participants, measured on the GUI thread
// from the answer to the first painted screen: a day of 500 classes and a
// class of 500 participants put into their grids and painted offscreen at
// 1366 x 768. Prints the median and worst of several runs in milliseconds;
// the goal is 200 ms each. Run by hand: bench/daily-classes-bench.sh

#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"
#include "ViewModel.TrainerDailyClasses.Search.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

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

struct TBenchFigures {
    std::vector<double> Ms;
    void Print(const char* aWhat) {
        std::sort(Ms.begin(), Ms.end());
        std::printf("%-48s median %7.1f ms   worst %7.1f ms   (goal 200 ms)\n", aWhat, Ms[Ms.size() / 2], Ms.back());
    }
};

// From the rows handed over to the first screen painted.
template <typename TModel, typename TRows>
double BenchPaint(TModel& aModel, TDataGrid& aGrid, TRows aRows) {
    QElapsedTimer t;
    t.start();
    aModel.SetRows(std::move(aRows));
    aGrid.SelectFirstRow();
    QPixmap shot = aGrid.grab();
    const double ms = t.nsecsElapsed() / 1e6;
    (void)shot;
    aModel.SetRows({});
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    TBenchFigures day, participants;
    for (int r = 0; r < runs; ++r) {
        TObjectArena arena;
        TDailyClassesModel model;
        TDataGrid grid;
        grid.resize(1366, 768);
        grid.SetGridModel(&model);
        grid.SetStretchField(QStringLiteral("ClassXDescriptionWithColor"));
        grid.show();
        day.Ms.push_back(BenchPaint(model, grid, BenchDay(arena, 500)));
    }
    for (int r = 0; r < runs; ++r) {
        TObjectArena arena;
        TPresencesModel model;
        TDataGrid grid;
        grid.resize(1366, 768);
        grid.SetGridModel(&model);
        grid.SetStretchField(QStringLiteral("NameDesc"));
        grid.show();
        participants.Ms.push_back(BenchPaint(model, grid, BenchClass(arena, 500)));
    }
    day.Print("a day of 500 classes, answer to first paint");
    participants.Print("a class of 500 participants, answer to first paint");
    return 0;
}
