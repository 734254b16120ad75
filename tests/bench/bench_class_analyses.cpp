// The bookings analysis over a month of 40,920 bookings of 3,000 members,
// against the stand-in server (in process, on loopback). Prints its figures
// and fails when one misses its goal; run by hand, not a CTest suite:
//   bench/class-analyses-bench.sh [build-dir] [runs]
// - the list call and the summary call alone, asked to answered and decoded
//   (goal 1 s each), every booking in them;
// - the list: a cold open (a new frame, the server just started) and a
//   reload, asked to answered (goal 1 s) and answered to the first rows
//   painted (goal 200 ms); a click on the client's caption to the rows
//   sorted and painted (goal 300 ms); the GUI thread's longest hold (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"

namespace {

constexpr int kAnalysesSchedules = 40;
constexpr int kAnalysesDays = 31;
constexpr int kAnalysesPerClass = 33;  // 40 x 31 x 33 = 40,920 bookings
constexpr int kAnalysesMembers = 3000;
constexpr qint64 kAnalysesSchedule = 71000000;
constexpr qint64 kAnalysesDaily = 72000000;
constexpr qint64 kAnalysesBooking = 73000000;

class ClassAnalysesBench : public DCTest::TStandInFixture {};

TEST_F(ClassAnalysesBench, AMonthOfFortyThousandBookings) {
    const int runs = Bench::Runs("CLASS_ANALYSES_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    // The month before last, whatever the day.
    const QDate today = TDateTime::Today().Date();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-2);
    const int bookings = kAnalysesSchedules * kAnalysesDays * kAnalysesPerClass;
    const qint32 all = -9999999;
    const TDateTime from = TDateTime::FromDate(first), to = TDateTime::FromDate(first.addDays(kAnalysesDays - 1));
    const TDateTime t0 = TDateTime::FromTime(0, 0), t1 = TDateTime::FromTime(23, 59, 59, 999);
    auto listCall = [&](TDBClientDashBoard& c) { return c.GetDailyClassesPresencesDashboard(from, to, t0, t1, all, all, qint32(club), all, all, all, all, 0, all, all, all); };
    auto summaryCall = [&](TDBClientDashBoard& c) {
        return c.GetDailyClassesPresencesDashboardSummary(from, to, t0, t1, all, all, qint32(club), all, all, all, all, 0, all, all, all);
    };
    int before = 0;
    {
        TDBClientDashBoard c;
        const auto rows = listCall(c);
        before = rows ? int(rows->Count()) : 0;
    }
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const DashBench::TClassKeys keys = DashBench::ClassKeys(st, club);
        ASSERT_TRUE(keys.Valid());
        const BenchSeed::TMembers m = BenchSeed::Members(st, kAnalysesMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        DashBench::SeedSeason(st, club, keys, {kAnalysesSchedules, kAnalysesDays, first, kAnalysesSchedule, kAnalysesDaily, 40});
        // Members' bookings with every state and a few problems; a guest in
        // fifty; a few members every day, most once or twice a week.
        BenchSeed::Copy(st, {QStringLiteral("DaiClaP")}, keys.Booking,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kAnalysesBooking)},
                         {QStringLiteral("DaiClaId"), QStringLiteral("%1 + n.i / %2").arg(kAnalysesDaily).arg(kAnalysesPerClass)},
                         {QStringLiteral("EntityId"), m.KeyOf(BenchSeed::Skewed(QStringLiteral("n.i"), kAnalysesMembers))},
                         {QStringLiteral("Canceled"), QStringLiteral("CASE WHEN n.i % 20 = 0 THEN 1 ELSE 0 END")},
                         {QStringLiteral("ValidTicket"), QStringLiteral("CASE WHEN n.i % 20 = 0 OR n.i % 25 = 0 THEN 0 ELSE 1 END")},
                         {QStringLiteral("ConfirmedTicket"), QStringLiteral("n.i % 4")},
                         {QStringLiteral("AvailabilityExceeded"), QStringLiteral("CASE WHEN n.i % 25 = 0 THEN 1 ELSE 0 END")},
                         {QStringLiteral("GuestName"), QStringLiteral("CASE WHEN n.i % 50 = 1 THEN 'Convidado ' || n.i ELSE NULL END")},
                         {QStringLiteral("MemberScoreSubmitted"), QStringLiteral("n.i % 6")}},
                        bookings);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Class analyses: the bookings of a month, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 classes, %2 bookings of %3 members in %4 ms")
                    .arg(kAnalysesSchedules * kAnalysesDays)
                    .arg(bookings)
                    .arg(kAnalysesMembers)
                    .arg(seed.elapsed()));
    const QString list = QStringLiteral("bookings: the list call alone, asked to answered and decoded");
    const QString summary = QStringLiteral("bookings: the summary call alone, asked to answered and decoded");
    report.Goal(list, 1000);
    report.Goal(summary, 1000);
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard client;
        const auto rows = report.Time(list, [&] { return listCall(client); });
        report.Count(QStringLiteral("bookings: rows of the list call"), before + bookings, rows ? rows->Count() : -1);
        const auto counted = report.Time(summary, [&] { return summaryCall(client); });
        report.Count(QStringLiteral("bookings: presences the summary counts"), before + bookings, counted ? counted->CountPresences() : -1);
    }

    DashBench::TList presences;
    presences.Name = QStringLiteral("bookings");
    presences.Open = [&] {
        TFrameFilterParams p;
        p.StartDate = from;
        p.EndDate = to;
        p.EndTime = t1;
        p.ClubId = int(club);
        p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.DaiClaId = p.EntityId = all;
        p.TicketTypeId = 0;
        return std::unique_ptr<TDashboardListFrame>(new TFrameGroupClassesDailyClassesPresencesDashBoard(nullptr, p, {}, {}));
    };
    presences.Filter = [](TDashboardListFrame&) {};
    presences.Rows = before + bookings;
    presences.SortColumn = TViewModelGroupClassesDailyClassesPresencesDashBoard::pfMemberName;
    presences.SortCaption = QStringLiteral("Cliente");
    DashBench::TGoals goals;
    goals.Answer = 1000;
    DashBench::Measure(report, presences, runs, [] { RestartServer(); }, goals);
    EXPECT_TRUE(report.Finish());
}

}  // namespace
