// The classes tab over a season of 20,000 classes with 400,000 bookings,
// against the stand-in server (in process, on loopback). Prints figures;
// run by hand, not a CTest suite:
//   bench/classes-dashboard-bench.sh [build-dir] [runs]
// - each of the tab's queries over the season, asked to answered (goal 500 ms on one core);
// - the per-class analysis of a month, from the answer to its rows painted (goal 200 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Frame.GroupClasses.DailyClasses.DashBoard.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace {

constexpr int kClassesBenchSchedules = 55;
constexpr int kClassesBenchDays = 365;
constexpr int kClassesBenchPerClass = 20;
constexpr qint64 kClassesBenchSchedule = 61000000;
constexpr qint64 kClassesBenchDaily = 62000000;
constexpr qint64 kClassesBenchBooking = 63000000;


class ClassesDashboardBench : public DCTest::TStandInFixture {};

TEST_F(ClassesDashboardBench, ASeasonOfTwentyThousandClasses) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("CLASSES_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    const QDate first(2025, 9, 1);
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const DashBench::TDashBenchClassKeys keys = DashBench::DashBenchClassKeys(st, club);
        ASSERT_TRUE(keys.Valid());
        DashBench::DashBenchSeedSeason(st, club, keys, {kClassesBenchSchedules, kClassesBenchDays, first, kClassesBenchSchedule, kClassesBenchDaily, 25});
        DashBench::DashBenchCopy(st, {QStringLiteral("DaiClaP")}, keys.Booking,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kClassesBenchBooking)},
                                  {QStringLiteral("DaiClaId"), QStringLiteral("%1 + n.i / %2").arg(kClassesBenchDaily).arg(kClassesBenchPerClass)},
                                  {QStringLiteral("EntityId"), DashBench::DashBenchCase(QStringLiteral("n.i"), keys.Members)},
                                  {QStringLiteral("Canceled"), QStringLiteral("0")},
                                  {QStringLiteral("ValidTicket"), QStringLiteral("CASE WHEN n.i % 25 = 0 THEN 0 ELSE 1 END")},
                                  {QStringLiteral("ConfirmedTicket"), QStringLiteral("n.i % 4")},
                                  {QStringLiteral("GuestName"), QStringLiteral("NULL")},
                                  {QStringLiteral("MemberScoreSubmitted"), QStringLiteral("n.i % 6")}},
                                 kClassesBenchSchedules * kClassesBenchDays * kClassesBenchPerClass);
        st.Commit();
    });
    std::printf("seed: %d classes, %d bookings in %.0f ms\n", kClassesBenchSchedules * kClassesBenchDays,
                kClassesBenchSchedules * kClassesBenchDays * kClassesBenchPerClass, double(seed.elapsed()));

    const TDateTime start = TDateTime::FromDate(first), end = TDateTime::FromDate(first.addDays(kClassesBenchDays - 1));
    const TDateTime from = TDateTime::FromTime(0, 0), to = TDateTime::FromTime(23, 59, 59, 999);
    const qint32 all = -9999999;
    std::vector<double> light, modalities, trainers;
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard client;
        QElapsedTimer t;
        t.start();
        const auto counts = client.GetClassesDashboardLigth(start, end, from, to, all, all, qint32(club), all, all);
        light.push_back(double(t.nsecsElapsed()) / 1e6);
        ASSERT_TRUE(counts);
        EXPECT_GE(counts->ValidTickets(), kClassesBenchSchedules * kClassesBenchDays);
        t.restart();
        const auto byModality = client.GetClassesDashboard(start, end, from, to, all, all, qint32(club), all, 0, all);
        modalities.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        const auto byTrainer = client.GetTrainersDashboard(start, end, from, to, all, all, qint32(club), all, 0, all);
        trainers.push_back(double(t.nsecsElapsed()) / 1e6);
        EXPECT_TRUE(byModality && byTrainer);
    }
    DashBench::DashBenchPrint("booking counts of the season, asked to answered", light, 500);
    DashBench::DashBenchPrint("per modality, asked to answered", modalities, 500);
    DashBench::DashBenchPrint("per trainer, asked to answered", trainers, 500);

    // A month of the per-class analysis.
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(2025, 10, 1));
    p.EndDate = TDateTime::FromDate(QDate(2025, 10, 31));
    p.EndTime = to;
    p.ClubId = club;
    p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.SchaClasId = all;
    TFrameGroupClassesDailyClassesDashBoard list(nullptr, p, {});
    list.resize(1366, 768);
    list.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    DashBench::TDashBenchFigures figures;
    const TDashboardSortColumn byOccupancy{QStringLiteral("OccupationPercCalc"), [](const TDBObject& a, const TDBObject& b) {
                                               return static_cast<const TDailyClassesDashboard&>(a).OccupationPerc() <
                                                      static_cast<const TDailyClassesDashboard&>(b).OccupationPerc();
                                           }};
    for (int run = 0; run < runs; ++run) figures.Measure(list, kClassesBenchSchedules * 30, byOccupancy);
    figures.Print();
}

}  // namespace
