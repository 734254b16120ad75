// The access tab and its detail screens over a year of 2,000,000 passages of
// 20,000 members on the stand-in server (in process): the tab's summary and
// a month's entries per day answered (goal 1 s each), the 744 bars of a
// month by hour drawn from the answer (goal 100 ms), and the absences and
// weekly averages of the 20,000 answered (goal 2 s) and painted (goal
// 200 ms), each list cold (the server just started) and reloaded. Prints
// its figures and fails when one misses its goal; run by hand (not a CTest
// suite):
//   bench/access-dashboards-bench.sh [build-dir] [runs]

#include "DB.Schema.h"
#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "AccReqDashboards.Rules.h"
#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Kit.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.AccReqAccesses.Absence.Dashboard.h"
#include "ViewModel.AccReqAccesses.WeeklyAverage.Dashboard.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The two sizes set the seed's spacing: 2,000,000 passages over 20,000 members give each member
// 100 in the year, one every 3.65 days, before the absences take theirs out.
constexpr int kAdBenchMembers = 20000;
constexpr int kAdBenchPassages = 2000000;
// Member copies are keyed from here, and the passages' EntityId counts from the same base up to
// 80,019,999, so the range must stay clear of the keys already in the store.
constexpr qint64 kAdBenchFirstId = 80000000;

// kAdBenchMembers active copies of a member, then kAdBenchPassages effective
// passages spread over them and over the year before aToday (none the last
// days of every 50th member: absences of every length).
void AdBenchSeed(TServerStore& aStore, const TDateTime& aToday, int aClub) {
    // Members and passages go in under one transaction, committed at the end, so the rows are not
    // committed one at a time.
    aStore.Begin();
    const qint64 member = ServerKit::FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    BenchSeed::Copy(aStore, {QStringLiteral("Entity"), QStringLiteral("EntDoc"), QStringLiteral("Custom"), QStringLiteral("Member")}, member,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kAdBenchFirstId)},
                     {QStringLiteral("CustomCod"), QStringLiteral("'A' || (100000 + n.i)")},
                     {QStringLiteral("Name"), BenchSeed::PersonName(QStringLiteral("n.i"))},
                     {QStringLiteral("MemberStatusId"), QStringLiteral("1")},
                     {QStringLiteral("GenderId"), QStringLiteral("n.i % 2")},
                     {QStringLiteral("ClubId"), QString::number(aClub)},
                     {QStringLiteral("Guid"), QStringLiteral("'ad-bench-' || n.i")}},
                    kAdBenchMembers);
    // New passages are numbered above the greatest key present, or from 1 in an empty table, so
    // they cannot collide with the store's own.
    const qint64 base = ServerKit::FirstKey(aStore, QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"AccReq\"")) + 1;
    // The passages run from midnight 365 days back and stop one step short of today's midnight, so
    // none of them falls on today.
    const qint64 start = aToday.AddDays(-365).Ms();
    // 31,536,000,000 ms over 2,000,000 passages is exactly 15,768 ms between two check-ins. The
    // product is taken in 64 bits because it does not fit in an int.
    const qint64 step = 365LL * TDateTime::MsPerDay / kAdBenchPassages;
    QSqlQuery ins(aStore.Database());
    // Passage i goes to member (i * 7919) % 20000. As 7919 shares no factor with 20000, each block
    // of 20,000 passages meets every member once. The WHERE drops the latest passages of members
    // 0, 50, 100 and so on: (member / 50) % 40 is the days absent, at 5,479 passages a day. Member
    // 1950 gets 39 days and loses every i above 1,786,319; member 2000 starts again at 0 days.
    const QString sql = QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                            "INSERT INTO main.\"AccReq\" (\"Id\", \"CardNumber\", \"CheckIn\", \"BlockCheckIn\", \"ValidAccess\", \"RecVersion\", \"EntityId\", \"ClubId\") "
                            "SELECT %2 + n.i, '9' || n.i, %3 + n.i * %4, 0, 1, %3, %5 + (n.i * 7919) % %6, %7 FROM n "
                            "WHERE NOT ((n.i * 7919) % %6 % 50 = 0 AND n.i > %1 - ((n.i * 7919) % %6 / 50 % 40) * %8)")
                            .arg(kAdBenchPassages)
                            .arg(base)
                            .arg(start)
                            .arg(step)
                            .arg(kAdBenchFirstId)
                            .arg(kAdBenchMembers)
                            .arg(aClub)
                            .arg(kAdBenchPassages / 365);
    // A failed insert prints its SQL error and does not stop the seed: the commit below still
    // keeps the member copies.
    if (!ins.exec(sql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    ins.finish();
    aStore.Commit();
}

// One load of a list's view model: asked to its rows shown (the answer),
// then its grid painted; -1 when it failed.
std::pair<double, double> AdBenchList(TDashboardListViewModel& aVM, const TDashboardListViewModel::TQuery& aQuery) {
    // The grid is bound to the rows, sized and shown before the clock starts, so its set-up is in
    // neither figure.
    TDataGrid grid;
    grid.SetGridModel(aVM.Rows());
    grid.resize(1366, 700);
    grid.show();
    QElapsedTimer t;
    t.start();
    bool done = false, failed = false;
    aVM.Load(aQuery, [&] { done = true; }, [&](const QString& aText) { failed = true; std::fprintf(stderr, "%s\n", qPrintable(aText)); }, {});
    // The wait ends on failure as well as on success, so failed is tested again after it; a
    // failure or ten minutes without an answer gives -1 for both figures.
    if (!FrameworkTest::WaitUntil([&] { return done || failed; }, 600000) || failed) return {-1, -1};
    const double answered = Bench::Ms(t);
    // Restarting the clock keeps the answer's time out of the painting figure.
    t.restart();
    QPixmap shot(grid.size());
    // Rendering into a pixmap paints at once, so the figure does not depend on when a paint event
    // would arrive.
    grid.render(&shot);
    return {answered, Bench::Ms(t)};
}

class AccessDashboardsBench : public DCTest::TStandInFixture {};

// The year is seeded once, then each run times the summary, the entries per day and the bars, and
// after them two passes over both lists. The seed has to survive every RestartServer, since the
// row checks of later runs still count on it.
TEST_F(AccessDashboardsBench, SummaryEntriesBarsAbsencesAndAverages) {
    const int runs = Bench::Runs("ACCESS_BENCH_RUNS");
    // The demo company and club are set before their ids are read from the settings below.
    FrameworkTest::UseDemoCompanyAndClub();
    const int club = TSysVarSettingsVantor::GetInstance().ClubId();
    const int company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // Today is read once, so the seed and the month asked for keep the same days even if the bench
    // runs past midnight.
    const TDateTime today = TDateTime::Today();
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) { AdBenchSeed(s.Store(), today, club); });
    Bench::TReport report(QStringLiteral("Access tab: a year of 2,000,000 passages of 20,000 members, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 members, %2 passages in %3 ms").arg(kAdBenchMembers).arg(kAdBenchPassages).arg(seed.elapsed()));
    // From midnight 30 days back to the last millisecond of today makes 31 whole days, hence the
    // 31 * 24 = 744 bars counted later.
    const TDateTime monthStart = today.AddDays(-30), monthEnd = today.AddDays(1).AddMs(-1);
    const QString summary = QStringLiteral("the tab's summary, cold (the server just started), answered"),
                  perDay = QStringLiteral("a month's entries per day answered"), bars = QStringLiteral("the hourly bars drawn from the answer");
    report.Goal(summary, 1000);
    report.Goal(perDay, 1000);
    report.Goal(bars, 100);
    const char* const lists[] = {"absences", "weekly averages"};
    // These names, such as "absences, cold: answered", are spelled again where the figures are
    // added, and the two spellings must match for a figure to meet its goal.
    for (const char* l : lists)
        for (const char* when : {"cold", "reload"}) {
            report.Goal(QStringLiteral("%1, %2: answered").arg(QLatin1String(l), QLatin1String(when)), 2000);
            report.Goal(QStringLiteral("%1, %2: painted").arg(QLatin1String(l), QLatin1String(when)), 200);
        }
    for (int run = 0; run < runs; ++run) {
        // The summary is the first call after this restart, which makes it the cold one; the
        // entries per day then come from a server that has already answered.
        RestartServer();
        TDBClientAccReq client;
        report.Time(summary, [&] { client.GetAccessAbsenceViewSummary(club, company); });
        report.Time(perDay, [&] { client.GetAccessEntriesPerDayView(club, -9999999, -9999999, monthStart, monthEnd, 1, 0, false); });
        // Asked outside the clock, because the bars' goal covers only the drawing. The call
        // differs from the one per day in the last argument but one, 1 instead of 0.
        const auto byHour = client.GetAccessEntriesPerDayView(club, -9999999, -9999999, monthStart, monthEnd, 1, 1, false);
        // Bare pointers into the answer: client and byHour both stay in scope to the end of the
        // run, past the last use of the rows.
        QList<const TAccessEntriesPerDayView*> rows;
        if (byHour)
            for (const TAccessEntriesPerDayView* r : *byHour) rows << r;
        TDashboardBarChart chart(nullptr, QStringLiteral("bench"));
        chart.resize(1000, 300);
        chart.show();
        int hours = 0;
        // The figure covers turning the rows into bars, filling the chart and painting it, while
        // the chart's creation and showing stay outside.
        report.Time(bars, [&] {
            const QList<AccReqDashboards::TBar> b = AccReqDashboards::HourBars(rows, monthStart, monthEnd);
            hours = int(b.size());
            TBarPlot plot;
            TBarSeriesPlot series;
            int greatest = 0;
            for (const AccReqDashboards::TBar& x : b) {
                plot.Categories << x.Label;
                series.Values << x.Value;
                greatest = std::max(greatest, x.Value);
            }
            plot.Series.push_back(series);
            plot.ValueTicks = AccReqDashboards::CountTicks(greatest);
            // The axis ends at the last tick, not at the greatest bar, so CountTicks has to return
            // at least one tick even when every bar is 0.
            plot.ValueMax = plot.ValueTicks.back().second;
            chart.Fill(plot);
            QPixmap shot(chart.size());
            chart.render(&shot);
        });
        report.Count(QStringLiteral("hourly bars of the month"), 31 * 24, hours);

        for (int n = 0; n < 2; ++n) {
            const QString when = n == 0 ? QStringLiteral("cold") : QStringLiteral("reload");
            // Only the first pass restarts the server. The second builds new view models too, so
            // what it reuses is the running server and not rows already loaded.
            if (n == 0) RestartServer();
            TViewModelAccReqAccessesAbsenceDashboard absenceVM;
            TAccessAbsenceQuery q;
            q.ClubId = club;
            q.CompanyId = company;
            q.From = 0;
            q.To = 0;
            const auto [absent, absentPainted] = AdBenchList(absenceVM, TViewModelAccReqAccessesAbsenceDashboard::Search(q));
            // A load that failed ends the test here, so its -1 is never added as a time.
            ASSERT_GE(absent, 0);
            // The row check that follows is a minimum: of the 400 members picked, 10 have 0 days
            // absent, leaving 390, and the store's own members may be listed as well.
            report.Add(QStringLiteral("absences, %1: answered").arg(when), absent);
            report.Add(QStringLiteral("absences, %1: painted").arg(when), absentPainted);
            // Every 50th member absent for 0 to 39 days: 390 for a day or more.
            report.Check(absenceVM.RowCount() >= 390, QStringLiteral("absences: the seeded absent members listed"));
            if (run == 0 && n == 0) report.Note(QStringLiteral("absences: %1 members absent (any number of days)").arg(absenceVM.RowCount()));
            TViewModelAccReqAccessesWeeklyAverageDashboard weeklyVM;
            TAccReqMembersQuery w;
            w.ClubId = club;
            w.CompanyId = company;
            w.StartDate = monthStart;
            w.EndDate = monthEnd;
            // A member outside the 400 picked for absences passes about eight times in these 31
            // days. The minimum checked below, 19,600, leaves out all 400, though some of them
            // have passages in the month too.
            const auto [weekly, weeklyPainted] = AdBenchList(weeklyVM, weeklyVM.GetAccessWeekAverageByEntity(w));
            ASSERT_GE(weekly, 0);
            report.Add(QStringLiteral("weekly averages, %1: answered").arg(when), weekly);
            report.Add(QStringLiteral("weekly averages, %1: painted").arg(when), weeklyPainted);
            // The members with a passage in the month: all but those absent for over 30 days.
            report.Check(weeklyVM.RowCount() >= kAdBenchMembers - 400, QStringLiteral("weekly averages: the members with passages listed"));
        }
        // Tasks still running are let finish, so that they do not reach into the next run's
        // restart and timings.
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    }
    // Missed goals fail the test here, after all the runs, so one slow figure does not cut the
    // measuring short.
    EXPECT_TRUE(report.Finish());
}

}  // namespace
