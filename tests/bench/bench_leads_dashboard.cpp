// The leads dashboard with a big year, against the stand-in server (in
// process, on loopback). Prints figures; run by hand, not a CTest suite:
//   bench/leads-bench.sh [build-dir] [runs]
// - 100,000 prospects created over one year: each query of the tab (goal
//   500 ms); the leads list of 50,000 open ones: the answer, the first rows
//   painted after it (goal 200 ms), grouping by stage (goal 300 ms), and the
//   GUI thread's longest hold.

#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Leads.Rules.h"
#include "Frame.DashboardCenter.Prospects.DetailsV2.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using namespace DashBench;

constexpr int kLeadsBenchRows = 100000;
constexpr qint64 kLeadsBenchFirstId = 80000000;

class LeadsDashboardBench : public DCTest::TStandInFixture {};

TEST_F(LeadsDashboardBench, AYearOf100000Prospects) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate first(2032, 1, 1);
    const qint64 firstMs = TDateTime::FromDate(first).Ms();
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 model = ServerKit::FirstKey(st, QStringLiteral("SELECT min(\"Id\") FROM \"Prospec\""));
        const qint64 salesman = ServerKit::FirstKey(st, QStringLiteral("SELECT min(\"Id\") FROM \"SaleMan\""));
        // Every other prospect is open (50,000), the rest won or lost; seven stages, a salesman or none.
        const QString id = QStringLiteral("%1 + n.i").arg(kLeadsBenchFirstId);
        DashBenchCopy(st, {QStringLiteral("Entity"), QStringLiteral("Prospec")}, model,
                      {{QStringLiteral("Id"), id},
                       {QStringLiteral("Entity.Name"), QStringLiteral("'Lead ' || n.i")},
                       {QStringLiteral("Entity.Guid"), QStringLiteral("NULL")},
                       {QStringLiteral("Entity.EntityCreatedDate"), QStringLiteral("%1 + (n.i % 364) * 86400000").arg(firstMs)},
                       {QStringLiteral("Prospec.ProspectStatusId"), QStringLiteral("CASE WHEN n.i % 2 = 0 THEN 0 ELSE 1 + n.i % 4 / 2 END")},
                       {QStringLiteral("Prospec.ProspectStageId"), QStringLiteral("n.i % 7")},
                       {QStringLiteral("Prospec.HotLeadId"), QStringLiteral("n.i % 4")},
                       {QStringLiteral("Prospec.LastActivity"), QStringLiteral("%1 + (n.i % 364) * 86400000").arg(firstMs)},
                       {QStringLiteral("Prospec.SalemanId"), QStringLiteral("CASE WHEN n.i % 3 = 0 THEN NULL ELSE %1 END").arg(salesman)},
                       {QStringLiteral("Prospec.CustomId"), QStringLiteral("NULL")}},
                      kLeadsBenchRows);
        st.Commit();
    });
    std::printf("seed: %d prospects over %d in %.0f ms\n", kLeadsBenchRows, first.year(), double(seed.elapsed()));

    const TDateTime begin = TDateTime::FromDate(first), end = TDateTime::FromDate(first.addDays(364));
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const qint32 all = -9999999;
    std::vector<double> stage, closed, sources, salesmen, global, answers, painted, grouped, held;
    auto time = [](std::vector<double>& aInto, const std::function<void()>& aCall) {
        QElapsedTimer t;
        t.start();
        aCall();
        aInto.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard c;
        time(stage, [&] { EXPECT_TRUE(c.GetProspecDashboadByProspectStage(begin, end, company, all, all, 0)); });
        time(closed, [&] { EXPECT_TRUE(c.GetProspecDashboadByStatusClosed(begin, end, company, all, all)); });
        time(sources, [&] { EXPECT_TRUE(c.GetProspecDashboadByStatusRCVR(begin, end, company, all, all, true)); });
        time(salesmen, [&] { EXPECT_TRUE(c.GetProspecDashboadBySaleManCVR(begin, end, company, all, all, true)); });
        time(global, [&] { c.GetProspecDashboadGlobalCVR(begin, end, company, all, all); });

        // The list of the open ones.
        TFrameFilterParams p = LeadsDashboardRules::StageClickRecord(
            LeadsDashboardRules::StageRecord(LeadsDashboardRules::TabRecord(begin, end, all, QStringLiteral("Todos"), all, QStringLiteral("Todos"))),
            all, QStringLiteral("Todos"));
        p.GroupColumnsDashboardProspectDetailId = 0;
        TFrameDashboardCenterProspectsDetailsV2 list(nullptr, {}, p, {});
        list.resize(1366, 768);
        list.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        hold.Start();
        QElapsedTimer clock;
        clock.start();
        int resets = 0;
        auto conn = QObject::connect(list.ViewModel()->Rows(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
        list.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0) << "no answer";
        list.grdData->grab();
        painted.push_back(double(clock.nsecsElapsed() - answered) / 1e6);
        answers.push_back(double(answered) / 1e6);
        QObject::disconnect(conn);
        EXPECT_GE(list.ViewModel()->RowCount(), kLeadsBenchRows / 2);
        QElapsedTimer g;
        g.start();
        list.ViewModel()->ConfigGroup(1);
        QList<TDBObject*> rows = list.ViewModel()->Rows()->RowList();
        TViewModelDashboardCenterProspectsDetailsV2::SortByColumn(rows, QStringLiteral("StageTagGroup"));
        list.ViewModel()->Rows()->SetRows(rows);
        list.grdData->SetGrouping({QStringLiteral("Total: %g"), QString(), false, true, false, QString()});
        list.grdData->grab();
        grouped.push_back(double(g.nsecsElapsed()) / 1e6);
        held.push_back(hold.Stop());
    }
    DashBenchPrint("tab: open deals by stage (100,000 prospects)", stage, 500);
    DashBenchPrint("tab: closed deals won and lost", closed, 500);
    DashBenchPrint("tab: deals by source (top ten)", sources, 500);
    DashBenchPrint("tab: deals by salesman (top ten)", salesmen, 500);
    DashBenchPrint("tab: global rate", global, 500);
    DashBenchPrint("list: asked to answered (50,000 rows)", answers, 500);
    DashBenchPrint("list: answered to first rows painted", painted, 200);
    DashBenchPrint("list: sorted, grouped by stage and painted", grouped, 300);
    DashBenchPrint("GUI thread held at most", held, 50);
}

}  // namespace
