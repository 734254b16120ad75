// "Clientes por Estado" over 100,000 members, 60,000 of them active, against
// the stand-in server (in process, on loopback). Prints figures; run by
// hand, not a CTest suite:
//   bench/member-status-bench.sh [build-dir] [runs]
// - the list of the active members (filter 16), asked to answered (goal 1 s);
// - from the answer to its first rows painted (goal 200 ms);
// - grouped by preferred plan (goal 300 ms);
// - every row ticked by the header box (goal 50 ms).

#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using namespace DashBench;

class MemberStatusBench : public DCTest::TStandInFixture {};

TEST_F(MemberStatusBench, SixtyThousandActiveMembers) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime now = TDateTime::Now();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'CD001'"));
        const qint64 period = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {member});
        ASSERT_GT(member, 0);
        ASSERT_GT(period, 0);
        const QString id = QStringLiteral("%1 + n.i").arg(kFirstBenchId);
        // Six in ten active; the others suspended or cancelled.
        DashBenchCopyRecord(st, u"TMember", member,
                            {{QStringLiteral("Id"), id},
                             {QStringLiteral("Entity.Name"), QStringLiteral("'Bench ' || n.i")},
                             {QStringLiteral("Entity.Guid"), QStringLiteral("'status-bench-' || n.i")},
                             {QStringLiteral("Custom.CustomCod"), QStringLiteral("'SB' || n.i")},
                             {QStringLiteral("Member.MemberStatusId"), QStringLiteral("CASE WHEN n.i % 10 < 6 THEN 1 WHEN n.i % 10 < 8 THEN 3 ELSE 4 END")}});
        DashBenchCopy(st, {QStringLiteral("MbrStat")}, period,
                      {{QStringLiteral("Id"), id},
                       {QStringLiteral("MemberId"), id},
                       {QStringLiteral("MemberStatusId"), QStringLiteral("CASE WHEN n.i % 10 < 6 THEN 1 WHEN n.i % 10 < 8 THEN 3 ELSE 4 END")},
                       {QStringLiteral("StartStatus"), QStringLiteral("%1 - (n.i % 700) * %2").arg(now.Ms()).arg(TDateTime::MsPerDay)},
                       {QStringLiteral("EndStatus"), QStringLiteral("NULL")}});
        st.Commit();
    });
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    std::vector<double> answered, painted, grouped, ticked;
    TFrameFilterParams p;
    p.ClubId = p.SaleManId = p.TrainerId = p.NutrioId = -9999999;
    p.StartDate = TDateTime::FromDate(now.Year() - 20, 1, 1);
    p.EndDate = now;
    p.MemberStatusFilter = int(TMembersStatusFilter::msfTotalActiveMembers);
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard c;
        QElapsedTimer t;
        t.start();
        auto rows = c.GetStatusMembersViewSQL2(p.StartDate, p.EndDate, 1, qint32(settings.CompanyId()), -9999999, -9999999, -9999999, -9999999,
                                               p.MemberStatusFilter, true, false, QString(), 1, false, -9999999, 0, 0, false, false, false);
        answered.push_back(double(t.nsecsElapsed()) / 1e6);
        ASSERT_TRUE(rows);
        EXPECT_GE(rows->Count(), 60000);
        // The screen: its own load, then the figures from its answer.
        TFrameDashboardCenterClientsMemberStatusDetails f(nullptr, {}, p, {});
        f.resize(1366, 768);
        f.show();
        ASSERT_TRUE(FrameworkTest::WaitUntil([&f] { return !f.ViewModel()->IsLoading(); }, 600000));
        t.restart();
        f.grdData->viewport()->grab();
        painted.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        QList<TDBObject*> list = f.ViewModel()->Rows()->RowList();
        TViewModelDashboardCenterClientsMemberStatusDetails::SortByGrouping(list, 8);
        f.ViewModel()->Rows()->SetRows(list);
        f.ViewModel()->ShowGroupField(8);
        TGridGroupOptions o;
        o.CountFormat = QStringLiteral("Total: %g");
        o.ShowGroupCount = false;
        f.grdData->SetGrouping(o);
        f.grdData->viewport()->grab();
        grouped.push_back(double(t.nsecsElapsed()) / 1e6);
        f.grdData->ClearGrouping();
        t.restart();
        f.grdData->Header()->ToggleAll(0);
        ticked.push_back(double(t.nsecsElapsed()) / 1e6);
        EXPECT_EQ(f.ViewModel()->GetCountSelected(), f.ViewModel()->RowCount());
    }
    DashBenchPrint("active members' list, asked to answered", answered, 1000);
    DashBenchPrint("first rows painted from the answer", painted, 200);
    DashBenchPrint("grouped by preferred plan", grouped, 300);
    DashBenchPrint("every row ticked", ticked, 50);
}

}  // namespace
