// The classes tab over a season of 20,075 classes with 401,500 bookings of
// 4,000 members, against the stand-in server (in process, on loopback).
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/classes-dashboard-bench.sh [build-dir] [runs]
// - each of the tab's queries over the season, asked to answered (goal 500 ms on one core);
// - the per-class analysis of a month: a cold open (a new frame, the server
//   just started) and a reload, asked to answered (goal 500 ms) and answered
//   to the first rows painted (goal 200 ms), a click on "Ocupação (%)" to the
//   rows sorted and painted (goal 300 ms), its classes exact.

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
constexpr int kClassesBenchMembers = 4000;
constexpr qint64 kClassesBenchSchedule = 61000000;
constexpr qint64 kClassesBenchDaily = 62000000;
constexpr qint64 kClassesBenchBooking = 63000000;


class ClassesDashboardBench : public DCTest::TStandInFixture {};

TEST_F(ClassesDashboardBench, ASeasonOfTwentyThousandClasses) {
    const int runs = Bench::Runs("CLASSES_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    // A season of a year that ended a month ago, whatever the day.
    const QDate today = TDateTime::Today().Date();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-13);
    const QDate month = first.addMonths(1), monthEnd = month.addMonths(1).addDays(-1);
    const TDateTime to = TDateTime::FromTime(23, 59, 59, 999);
    const qint32 all = -9999999;
    auto openList = [&] {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(month);
        p.EndDate = TDateTime::FromDate(monthEnd);
        p.EndTime = to;
        p.ClubId = club;
        p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.SchaClasId = all;
        return std::unique_ptr<TDashboardListFrame>(new TFrameGroupClassesDailyClassesDashBoard(nullptr, p, {}));
    };
    const int classesBefore = DashBench::RowsNow(openList, {}).Rows;
    const TDateTime start = TDateTime::FromDate(first), end = TDateTime::FromDate(first.addDays(kClassesBenchDays - 1));
    const TDateTime from = TDateTime::FromTime(0, 0);
    qint64 validBefore = 0;
    {
        TDBClientDashBoard client;
        const auto counts = client.GetClassesDashboardLigth(start, end, from, to, all, all, qint32(club), all, all);
        validBefore = counts ? counts->ValidTickets() : 0;
    }
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const DashBench::TClassKeys keys = DashBench::ClassKeys(st, club);
        ASSERT_TRUE(keys.Valid());
        const BenchSeed::TMembers m = BenchSeed::Members(st, kClassesBenchMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        DashBench::SeedSeason(st, club, keys, {kClassesBenchSchedules, kClassesBenchDays, first, kClassesBenchSchedule, kClassesBenchDaily, 25});
        BenchSeed::Copy(st, {QStringLiteral("DaiClaP")}, keys.Booking,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kClassesBenchBooking)},
                                  {QStringLiteral("DaiClaId"), QStringLiteral("%1 + n.i / %2").arg(kClassesBenchDaily).arg(kClassesBenchPerClass)},
                                  {QStringLiteral("EntityId"), m.KeyOf(BenchSeed::Skewed(QStringLiteral("n.i"), kClassesBenchMembers))},
                                  {QStringLiteral("Canceled"), QStringLiteral("0")},
                                  {QStringLiteral("ValidTicket"), QStringLiteral("CASE WHEN n.i % 25 = 0 THEN 0 ELSE 1 END")},
                                  {QStringLiteral("ConfirmedTicket"), QStringLiteral("n.i % 4")},
                                  {QStringLiteral("GuestName"), QStringLiteral("NULL")},
                                  {QStringLiteral("MemberScoreSubmitted"), QStringLiteral("n.i % 6")}},
                                 kClassesBenchSchedules * kClassesBenchDays * kClassesBenchPerClass);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Classes tab: a season of classes and bookings, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 classes, %2 bookings of %3 members from %4 in %5 ms")
                    .arg(kClassesBenchSchedules * kClassesBenchDays)
                    .arg(kClassesBenchSchedules * kClassesBenchDays * kClassesBenchPerClass)
                    .arg(kClassesBenchMembers)
                    .arg(first.toString(Qt::ISODate))
                    .arg(seed.elapsed()));
    const QString light = QStringLiteral("tab: booking counts of the season, asked to answered");
    const QString modalities = QStringLiteral("tab: per modality, asked to answered");
    const QString trainers = QStringLiteral("tab: per trainer, asked to answered");
    for (const QString& f : {light, modalities, trainers}) report.Goal(f, 500);
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard client;
        const auto counts = report.Time(light, [&] { return client.GetClassesDashboardLigth(start, end, from, to, all, all, qint32(club), all, all); });
        // Every class's valid bookings: all but one in 25.
        const int seeded = kClassesBenchSchedules * kClassesBenchDays * kClassesBenchPerClass;
        report.Count(QStringLiteral("tab: valid bookings of the season"), validBefore + seeded - (seeded + 24) / 25, counts ? counts->ValidTickets() : -1);
        const auto byModality = report.Time(modalities, [&] { return client.GetClassesDashboard(start, end, from, to, all, all, qint32(club), all, 0, all); });
        const auto byTrainer = report.Time(trainers, [&] { return client.GetTrainersDashboard(start, end, from, to, all, all, qint32(club), all, 0, all); });
        report.Check(byModality && byTrainer && byModality->Count() > 0 && byTrainer->Count() > 0, QStringLiteral("tab: the per-modality and per-trainer answers"));
    }

    // A month of the per-class analysis.
    DashBench::TList list;
    list.Name = QStringLiteral("classes of a month");
    list.Open = openList;
    list.Filter = [](TDashboardListFrame&) {};
    list.Rows = classesBefore + kClassesBenchSchedules * month.daysInMonth();
    list.SortColumn = 11;  // "Ocupação (%)"
    list.SortCaption = QStringLiteral("Ocupação (%)");
    DashBench::Measure(report, list, runs, [] { RestartServer(); });
    EXPECT_TRUE(report.Finish());
}

}  // namespace
