// The clients tab over 100,000 members with two years of status history and
// a year of entries, against the stand-in server (in process, on loopback).
// Prints figures; run by hand, not a CTest suite:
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

using namespace DashBench;

class ClientsDashboardBench : public DCTest::TStandInFixture {};

TEST_F(ClientsDashboardBench, HundredThousandMembers) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime now = TDateTime::Now();
    const qint64 day = TDateTime::MsPerDay;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'CD001'"));
        const qint64 period = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {member});
        const qint64 entry = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"AccReq\""));
        ASSERT_GT(member, 0);
        ASSERT_GT(period, 0);
        ASSERT_GT(entry, 0);
        const QString id = QStringLiteral("%1 + n.i").arg(kFirstBenchId);
        DashBenchCopyRecord(st, u"TMember", member,
                            {{QStringLiteral("Id"), id},
                             {QStringLiteral("Entity.Name"), QStringLiteral("'Bench ' || n.i")},
                             {QStringLiteral("Entity.Guid"), QStringLiteral("'clients-bench-' || n.i")},
                             {QStringLiteral("Custom.CustomCod"), QStringLiteral("'CB' || n.i")},
                             {QStringLiteral("Member.MemberStatusId"), QStringLiteral("CASE n.i % 10 WHEN 0 THEN 4 WHEN 1 THEN 3 ELSE 1 END")},
                             {QStringLiteral("Member.GenderId"), QStringLiteral("n.i % 3")}});
        // Two years: joined, (suspended or cancelled), back.
        const qint64 start = now.Ms() - 730 * day;
        for (int k = 0; k < 3; ++k)
            DashBenchCopy(st, {QStringLiteral("MbrStat")}, period,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 3 + %2").arg(kFirstBenchId).arg(k)},
                           {QStringLiteral("MemberId"), id},
                           {QStringLiteral("MemberStatusId"), k == 1 ? QStringLiteral("CASE n.i % 2 WHEN 0 THEN 3 ELSE 4 END") : QStringLiteral("1")},
                           {QStringLiteral("StartStatus"), QStringLiteral("%1 + (n.i % 200) * %2 + %3 * %2").arg(start).arg(day).arg(k * 200)},
                           {QStringLiteral("EndStatus"), k == 2 ? QStringLiteral("NULL") : QStringLiteral("%1 + (n.i % 200) * %2 + %3 * %2").arg(start).arg(day).arg(k * 200 + 199)}});
        // A year of entries: ten each.
        for (int k = 0; k < 10; ++k)
            DashBenchCopy(st, {QStringLiteral("AccReq")}, entry,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 10 + %2").arg(kFirstBenchId).arg(k)},
                           {QStringLiteral("EntityId"), id},
                           {QStringLiteral("ValidAccess"), QStringLiteral("1")},
                           {QStringLiteral("CheckIn"), QStringLiteral("%1 - ((n.i * 7 + %2 * 37) % 365) * %3").arg(now.Ms()).arg(k).arg(day)}});
        st.Commit();
    });
    std::printf("seed: %d members, %d periods, %d entries in %.0f ms\n", kBenchRows, 3 * kBenchRows, 10 * kBenchRows, double(seed.elapsed()));

    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint32 company = qint32(settings.CompanyId()), all = -9999999;
    TDBClientDashBoard c;
    std::vector<double> active, retention, debt, age, gender, summary, compare, painted;
    auto time = [](std::vector<double>& aInto, const auto& aCall) {
        QElapsedTimer t;
        t.start();
        auto rows = aCall();
        aInto.push_back(double(t.nsecsElapsed()) / 1e6);
        return rows;
    };
    const int year = now.Year();
    const TDateTime from = TDateTime::FromDate(year, 1, 1), to = TDateTime::FromDate(year, 12, 31).AddMs(TDateTime::MsPerDay - 1);
    for (int run = 0; run < runs; ++run) {
        const auto a = time(active, [&] { return c.DashboardActiveMember2(company, all, all, all, all, QString(), 1, false); });
        EXPECT_GE(a->TotalActiveMembers(), kBenchRows / 2);
        const auto r = time(retention, [&] { return c.GetMemberRetentionDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto d = time(debt, [&] { return c.GetMemberDebtDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto g = time(age, [&] { return c.GetMemberAgeGroupDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto s = time(gender, [&] { return c.GetMemberGenderDashboard(company, all, all, all, all, QString(), 1, false); });
        const auto m = time(summary, [&] { return c.GetMembersDashboardSummary(from, to, -9999997, company, all, all, all, all, QString(), 1, false); });
        time(compare, [&] { return c.GetMembersDashboardSummary(from, to, year - 1, company, all, all, all, all, QString(), 1, false); });
        // The answers handed to the tab's panels, to the tab painted.
        TFrameDashboardCenterClients tab(nullptr, {});
        tab.resize(1366, 768);
        tab.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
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
        tab.FFrameDashboardCenterClientsGraph->ViewModel()->SetAnswer(months, year, false);
        tab.FFrameDashboardCenterClientsGraph->BuildChart();
        tab.FFrameDashboardCenterClientsRetention->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TRetentionDashboadView>(r.get(), [](auto*) {}));
        tab.FFrameDashboardCenterClientsDebtorByTime->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TDebtDashboadView>(d.get(), [](auto*) {}));
        tab.FFrameDashboardCenterClientsAgeGroup->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TAgeGroupDashboadView>(g.get(), [](auto*) {}));
        tab.FFrameDashboardCenterClientsGender->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TGenderDashboadView>(s.get(), [](auto*) {}));
        tab.grab();
        painted.push_back(double(t.nsecsElapsed()) / 1e6);
        tab.FFrameDashboardCenterClientsRetention->RefeshFrame(tab.FilterParams(), TViewModelDashboardCenterClients::TList<TRetentionDashboadView>());
    }
    DashBenchPrint("active members' counts, asked to answered", active, 500);
    DashBenchPrint("retention, asked to answered", retention, 500);
    DashBenchPrint("debtors, asked to answered", debt, 500);
    DashBenchPrint("age groups, asked to answered", age, 500);
    DashBenchPrint("gender, asked to answered", gender, 500);
    DashBenchPrint("a year's history, asked to answered", summary, 500);
    DashBenchPrint("a year's history compared, asked to answered", compare, 500);
    DashBenchPrint("answers handed in to the tab painted", painted, 200);
}

}  // namespace
