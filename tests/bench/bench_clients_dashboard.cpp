// The clients tab over 100,000 members with two years of status history and
// a year of entries, against the stand-in server (in process, on loopback).
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/clients-dashboard-bench.sh [build-dir] [runs]
// - each of the tab's queries, asked to answered (goal 500 ms);
// - from the last answer to the tab painted (goal 200 ms).

#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Frame.DashboardCenter.Clients.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Clients.Graph.h"

namespace {

// Seeds members, status periods and entries straight into the server's store, then in each run
// times the tab's seven queries one by one and hands their answers to a new tab to time its
// painting. The seeding is one transaction and has to succeed before anything is timed. Queries
// and painting are kept apart: the tab's own tasks are waited for first, and the panels then
// borrow answers which the run still owns.
class ClientsDashboardBench : public DCTest::TStandInFixture {};

TEST_F(ClientsDashboardBench, HundredThousandMembers) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    constexpr int kMembers = 100000;
    constexpr qint64 kFirst = BenchSeed::kFirstId;
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime now = TDateTime::Now();
    const qint64 day = TDateTime::MsPerDay;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'CD001'"));
        // Depends on the member found just above. MIN over no rows gives NULL rather than no row,
        // so the key is checked below before use.
        const qint64 period = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {member});
        // Pattern for the entries, ten per member. Their CheckIn lies (n.i * 7 + k * 37) % 365
        // days back: member 1 gets 7 days for k = 0 and 340 for k = 9. The steps of 37 stay below
        // 365 in total, so a member's ten entries fall on ten different days.
        const qint64 entry = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"AccReq\""));
        ASSERT_GT(member, 0);
        ASSERT_GT(period, 0);
        ASSERT_GT(entry, 0);
        // The same expression serves as the member's Id and as the MemberId and EntityId of the
        // rows below, which ties periods and entries to their member. Change it in one place only
        // and they come apart.
        const QString id = QStringLiteral("%1 + n.i").arg(kFirst);
        // The name, Guid and code carry n.i so that no two copies share them. Of each ten members
        // one gets status 4, one status 3 and eight status 1, and the check on the active members'
        // count relies on that share.
        BenchSeed::CopyRecord(st, u"TMember", member,
                            {{QStringLiteral("Id"), id},
                             {QStringLiteral("Entity.Name"), QStringLiteral("'Bench ' || n.i")},
                             {QStringLiteral("Entity.Guid"), QStringLiteral("'clients-bench-' || n.i")},
                             {QStringLiteral("Custom.CustomCod"), QStringLiteral("'CB' || n.i")},
                             {QStringLiteral("Member.MemberStatusId"), QStringLiteral("CASE n.i % 10 WHEN 0 THEN 4 WHEN 1 THEN 3 ELSE 1 END")},
                             {QStringLiteral("Member.GenderId"), QStringLiteral("n.i % 3")}},
                            kMembers);
        // Two years: joined, (suspended or cancelled), back.
        const qint64 start = now.Ms() - 730 * day;
        // One pass per period, k = 0 to 2. Ids go up by 3 per member plus k, so passes never
        // collide. Member 5 starts periods on days 5, 205 and 405 and ends the first two on days
        // 204 and 404; the last stays open with a NULL end. The latest start is day 599 of 730, so
        // none lies in the future.
        for (int k = 0; k < 3; ++k)
            BenchSeed::Copy(st, {QStringLiteral("MbrStat")}, period,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 3 + %2").arg(kFirst).arg(k)},
                           {QStringLiteral("MemberId"), id},
                           {QStringLiteral("MemberStatusId"), k == 1 ? QStringLiteral("CASE n.i % 2 WHEN 0 THEN 3 ELSE 4 END") : QStringLiteral("1")},
                           {QStringLiteral("StartStatus"), QStringLiteral("%1 + (n.i % 200) * %2 + %3 * %2").arg(start).arg(day).arg(k * 200)},
                           {QStringLiteral("EndStatus"), k == 2 ? QStringLiteral("NULL") : QStringLiteral("%1 + (n.i % 200) * %2 + %3 * %2").arg(start).arg(day).arg(k * 200 + 199)}},
                            kMembers);
        // A year of entries: ten each.
        for (int k = 0; k < 10; ++k)
            BenchSeed::Copy(st, {QStringLiteral("AccReq")}, entry,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 10 + %2").arg(kFirst).arg(k)},
                           {QStringLiteral("EntityId"), id},
                           {QStringLiteral("ValidAccess"), QStringLiteral("1")},
                           {QStringLiteral("CheckIn"), QStringLiteral("%1 - ((n.i * 7 + %2 * 37) % 365) * %3").arg(now.Ms()).arg(k).arg(day)}},
                            kMembers);
        // Makes 100,000 members, 300,000 periods and 1,000,000 entries visible together.
        st.Commit();
    });
    // Needed because a failed ASSERT in the lambda returns from the lambda alone.
    ASSERT_FALSE(HasFatalFailure());
    Bench::TReport report(QStringLiteral("Clients tab: 100,000 members, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 members, %2 status periods, %3 entries in %4 ms").arg(kMembers).arg(3 * kMembers).arg(10 * kMembers).arg(seed.elapsed()));
    // These texts are also the keys of the figures: a goal and its timings must use the same one
    // to meet in the report.
    const QString active = QStringLiteral("active members' counts, asked to answered"), retention = QStringLiteral("retention, asked to answered"),
                  debt = QStringLiteral("debtors, asked to answered"), age = QStringLiteral("age groups, asked to answered"),
                  gender = QStringLiteral("gender, asked to answered"), summary = QStringLiteral("a year's history, asked to answered"),
                  compare = QStringLiteral("a year's history compared, asked to answered"),
                  painted = QStringLiteral("answers handed in to the tab painted");
    for (const QString& f : {active, retention, debt, age, gender, summary, compare}) report.Goal(f, 500);
    report.Goal(painted, 200);

    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint32 company = qint32(settings.CompanyId()), all = -9999999;
    TDBClientDashBoard c;
    const int year = now.Year();
    // The whole calendar year, up to 23:59:59.999 on 31 December, hence the day less one
    // millisecond. Months still to come are part of the range.
    const TDateTime from = TDateTime::FromDate(year, 1, 1), to = TDateTime::FromDate(year, 12, 31).AddMs(TDateTime::MsPerDay - 1);
    for (int run = 0; run < runs; ++run) {
        // The check below asks for at least 80,000, not exactly that, since the demo club's own
        // active members may be counted too. A null answer fails it without being read.
        const auto a = report.Time(active, [&] { return c.DashboardActiveMember2(company, all, all, all, all, QString(), 1, false); });
        // Eight in ten of the bench's members are active.
        report.Check(a && a->TotalActiveMembers() >= kMembers * 8 / 10, QStringLiteral("the bench's active members counted"));
        const auto r = report.Time(retention, [&] { return c.GetMemberRetentionDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto d = report.Time(debt, [&] { return c.GetMemberDebtDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto g = report.Time(age, [&] { return c.GetMemberAgeGroupDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto s = report.Time(gender, [&] { return c.GetMemberGenderDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto m = report.Time(summary, [&] { return c.GetMembersDashboardSummary(from, to, -9999997, company, all, all, all, all, QString(), 1, false); });
        // Same range and filters as the summary, with last year as the third argument. The answer
        // is dropped, as just its time is wanted.
        report.Time(compare, [&] { return c.GetMembersDashboardSummary(from, to, year - 1, company, all, all, all, all, QString(), 1, false); });
        // A missing answer is reported and ends this run, as the code below dereferences m. Such a
        // run adds no painting figure.
        if (!report.Check(m && r && d && g && s, QStringLiteral("every answer of the tab came"))) continue;
        // The answers handed to the tab's panels, to the tab painted.
        TFrameDashboardCenterClients tab(nullptr, {});
        // A fixed size keeps the painted area the same from run to run.
        tab.resize(1366, 768);
        tab.show();
        // Work begun by showing the tab has to finish before the clock starts, or it would blur
        // the painting figure.
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        // Converted ahead of the timer, so that copying the months doesn't count as painting.
        QList<TViewModelDashboardCenterClientsGraph::TMonth> months;
        for (const auto* x : *m) {
            TViewModelDashboardCenterClientsGraph::TMonth mo;
            mo.StartDate = x->StartDate();
            mo.EndDate = x->EndDate();
            mo.Active = x->Active();
            mo.Canceled = x->Canceled();
            months << mo;
        }
        QElapsedTimer t;
        t.start();
        // The view model must hold the months before BuildChart draws from them.
        tab.FFrameDashboardCenterClientsGraph->ViewModel()->SetAnswer(months, year, false);
        tab.FFrameDashboardCenterClientsGraph->BuildChart();
        // The list borrows r's pointer: the empty deleter leaves the freeing to r, where a real
        // one would free it twice. The same goes for d, g and s below. All four are declared
        // before the tab, so they outlive it.
        tab.FFrameDashboardCenterClientsRetention->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TRetentionDashboadView>(r.get(), [](auto*) {}));
        tab.FFrameDashboardCenterClientsDebtorByTime->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TDebtDashboadView>(d.get(), [](auto*) {}));
        tab.FFrameDashboardCenterClientsAgeGroup->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TAgeGroupDashboadView>(g.get(), [](auto*) {}));
        tab.FFrameDashboardCenterClientsGender->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TGenderDashboadView>(s.get(), [](auto*) {}));
        // Renders the tab at once, without waiting for a paint event, so the painting falls inside
        // the measured time. The picture itself isn't needed.
        tab.grab();
        report.Add(painted, Bench::Ms(t));
        // Swaps the borrowed list for an empty one, after the figure is recorded so that this
        // refresh isn't measured.
        tab.FFrameDashboardCenterClientsRetention->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TRetentionDashboadView>());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
