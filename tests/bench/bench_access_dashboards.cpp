// The access tab and its detail screens over a year of 2,000,000 passages of
// 20,000 members on the stand-in server (in process): the tab's summary and
// a month's entries per day answered (goal 1 s each), the 744 bars of a
// month by hour drawn from the answer (goal 100 ms), and the absences and
// weekly averages of the 20,000 answered (goal 2 s) and painted (goal
// 200 ms). Prints the figures; run by hand (not a CTest suite):
//   bench/access-dashboards-bench.sh [build-dir]

#include "DB.Schema.h"
#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kAdBenchMembers = 20000;
constexpr int kAdBenchPassages = 2000000;
constexpr qint64 kAdBenchFirstId = 80000000;

void AdBenchLine(const char* aName, std::vector<double> aTimes, int aGoal) {
    std::sort(aTimes.begin(), aTimes.end());
    std::printf("  %-48s min %8.1f  median %8.1f  max %8.1f ms  (goal %d)\n", aName, aTimes.front(), aTimes[aTimes.size() / 2], aTimes.back(),
                aGoal);
}

// kAdBenchMembers active copies of a member, then kAdBenchPassages effective
// passages spread over them and over the year before aToday (none the last
// days of every 50th member: absences of every length).
void AdBenchSeed(TServerStore& aStore, const TDateTime& aToday, int aClub) {
    aStore.Begin();
    const qint64 member = ServerKit::FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(kAdBenchMembers);
    for (const char* table : {"Entity", "EntDoc", "Custom", "Member"}) {
        if (ServerKit::FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(table)), {member}) == 0) continue;
        QStringList columns, values;
        QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(table)), {});
        while (info.next()) {
            const QString c = info.value(1).toString();
            columns << QStringLiteral("\"%1\"").arg(c);
            if (c == QLatin1String("Id")) values << QStringLiteral("%1 + n.i").arg(kAdBenchFirstId);
            else if (c == QLatin1String("CustomCod")) values << QStringLiteral("'A' || (100000 + n.i)");
            else if (c == QLatin1String("Name")) values << QStringLiteral("'Cliente ' || n.i");
            else if (c == QLatin1String("MemberStatusId")) values << QStringLiteral("1");
            else if (c == QLatin1String("GenderId")) values << QStringLiteral("n.i % 2");
            else if (c == QLatin1String("ClubId")) values << QString::number(aClub);
            else if (c == QLatin1String("Guid")) values << QStringLiteral("'ad-bench-' || n.i");
            else values << QStringLiteral("t.\"%1\"").arg(c);
        }
        info.finish();
        aStore.Run(QStringLiteral("INSERT INTO \"%1\" (%2) %3 SELECT %4 FROM n, \"%1\" t WHERE t.\"Id\" = ?")
                       .arg(QLatin1String(table), columns.join(QLatin1Char(',')), numbers, values.join(QLatin1Char(','))),
                   {member})
            .finish();
    }
    const qint64 base = ServerKit::FirstKey(aStore, QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"AccReq\"")) + 1;
    const qint64 start = aToday.AddDays(-365).Ms();
    const qint64 step = 365LL * TDateTime::MsPerDay / kAdBenchPassages;
    QSqlQuery ins(aStore.Database());
    const QString sql = QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                            "INSERT INTO \"AccReq\" (\"Id\", \"CardNumber\", \"CheckIn\", \"BlockCheckIn\", \"ValidAccess\", \"RecVersion\", \"EntityId\", \"ClubId\") "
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
    if (!ins.exec(sql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    ins.finish();
    aStore.Commit();
}

template <typename TFn>
double AdBenchMs(TFn aFn) {
    QElapsedTimer t;
    t.start();
    aFn();
    return double(t.nsecsElapsed()) / 1e6;
}

// From a load started to its rows shown (the answer), then painted.
void AdBenchList(TDashboardListViewModel& aVM, const TDashboardListViewModel::TQuery& aQuery, std::vector<double>& aAnswered,
                 std::vector<double>& aPainted) {
    TDataGrid grid;
    grid.SetGridModel(aVM.Rows());
    grid.resize(1366, 700);
    grid.show();
    QElapsedTimer t;
    t.start();
    bool done = false;
    aVM.Load(aQuery, [&] { done = true; }, [&](const QString& aText) { std::fprintf(stderr, "%s\n", qPrintable(aText)); }, {});
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return done; }, 600000));
    aAnswered.push_back(double(t.nsecsElapsed()) / 1e6);
    aPainted.push_back(AdBenchMs([&] {
        QPixmap shot(grid.size());
        grid.render(&shot);
    }));
}

class AccessDashboardsBench : public DCTest::TStandInFixture {};

TEST_F(AccessDashboardsBench, SummaryEntriesBarsAbsencesAndAverages) {
    FrameworkTest::UseDemoCompanyAndClub();
    const int club = TSysVarSettingsVantor::GetInstance().ClubId();
    const int company = TSysVarSettingsVantor::GetInstance().CompanyId();
    const TDateTime today = TDateTime::Today();
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) { AdBenchSeed(s.Store(), today, club); });
    std::printf("seed: %d members, %d passages in %.0f ms\n", kAdBenchMembers, kAdBenchPassages, double(seed.elapsed()));

    const TDateTime monthStart = today.AddDays(-30), monthEnd = today.AddDays(1).AddMs(-1);
    std::vector<double> summary, perDay, bars, absences, absencesPainted, weekly, weeklyPainted;
    int absent = 0, hours = 0;
    for (int run = 0; run < 3; ++run) {
        TDBClientAccReq client;
        summary.push_back(AdBenchMs([&] { client.GetAccessAbsenceViewSummary(club, company); }));
        perDay.push_back(AdBenchMs([&] { client.GetAccessEntriesPerDayView(club, -9999999, -9999999, monthStart, monthEnd, 1, 0, false); }));
        const auto byHour = client.GetAccessEntriesPerDayView(club, -9999999, -9999999, monthStart, monthEnd, 1, 1, false);
        QList<const TAccessEntriesPerDayView*> rows;
        if (byHour)
            for (const TAccessEntriesPerDayView* r : *byHour) rows << r;
        TDashboardBarChart chart(nullptr, QStringLiteral("bench"));
        chart.resize(1000, 300);
        chart.show();
        bars.push_back(AdBenchMs([&] {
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
            plot.ValueMax = plot.ValueTicks.back().second;
            chart.Fill(plot);
            QPixmap shot(chart.size());
            chart.render(&shot);
        }));

        TViewModelAccReqAccessesAbsenceDashboard absenceVM;
        TAccessAbsenceQuery q;
        q.ClubId = club;
        q.CompanyId = company;
        q.From = 0;
        q.To = 0;
        AdBenchList(absenceVM, TViewModelAccReqAccessesAbsenceDashboard::Search(q), absences, absencesPainted);
        absent = absenceVM.RowCount();
        TViewModelAccReqAccessesWeeklyAverageDashboard weeklyVM;
        TAccReqMembersQuery w;
        w.ClubId = club;
        w.CompanyId = company;
        w.StartDate = monthStart;
        w.EndDate = monthEnd;
        AdBenchList(weeklyVM, weeklyVM.GetAccessWeekAverageByEntity(w), weekly, weeklyPainted);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    }
    std::printf("access dashboards, %d passages of %d members over a year (3 runs each)\n", kAdBenchPassages, kAdBenchMembers);
    AdBenchLine("the tab's summary answered", summary, 1000);
    AdBenchLine("a month's entries per day answered", perDay, 1000);
    std::printf("  %d hourly bars\n", hours);
    AdBenchLine("the hourly bars drawn from the answer", bars, 100);
    std::printf("  %d members absent (any number of days)\n", absent);
    AdBenchLine("absences answered", absences, 2000);
    AdBenchLine("absences painted", absencesPainted, 200);
    AdBenchLine("weekly averages answered", weekly, 2000);
    AdBenchLine("weekly averages painted", weeklyPainted, 200);
}

}  // namespace
