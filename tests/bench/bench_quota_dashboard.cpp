// The quotas dashboard with a big month, against the stand-in server (in
// process, on loopback). Prints figures; run by hand, not a CTest suite:
//   bench/quota-dashboard-bench.sh [build-dir] [runs]
// - 200,000 unpaid quotas in one month over (up to) 30 plans, 50,000 of
//   them of one plan: the tab's answer (goal 500 ms); the detail list of
//   that plan: the answer, the first rows painted after it (goal 200 ms),
//   grouping by plan (goal 300 ms), ticking all (goal 50 ms), and the GUI
//   thread's longest hold.

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.DashboardCenter.PerPay.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

using namespace DashBench;

constexpr int kQuotaBenchRows = 200000;
constexpr int kQuotaBenchOfOnePlan = 50000;
constexpr qint64 kQuotaBenchFirstId = 70000000;

class QuotaDashboardBench : public DCTest::TStandInFixture {};

TEST_F(QuotaDashboardBench, AMonthOf200000Quotas) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate month(2031, 3, 1);
    qint64 plan = 0;
    int plans = 0;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 quota = ServerKit::FirstKey(st, QStringLiteral("SELECT q.\"Id\" FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" "
                                                                     "WHERE e.\"ClubId\" IS NOT NULL ORDER BY q.\"Id\" LIMIT 1"));
        const QList<qint64> keys = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 30"));
        plans = int(keys.size());
        if (quota <= 0 || keys.isEmpty()) {
            st.Commit();
            return;
        }
        plan = keys.first();
        // The plan of copy i: the first for the first 50,000, the others in turn.
        QString planOf = QStringLiteral("CASE");
        planOf += QStringLiteral(" WHEN n.i < %1 THEN %2").arg(kQuotaBenchOfOnePlan).arg(keys.first());
        for (int k = 1; k < keys.size(); ++k)
            planOf += QStringLiteral(" WHEN n.i % %1 = %2 THEN %3").arg(keys.size() - 1).arg(k - 1).arg(keys[k]);
        planOf += QStringLiteral(" ELSE %1 END").arg(keys.first());
        QStringList columns, values;
        QSqlQuery& info = st.Run(QStringLiteral("PRAGMA table_info(\"PerPay\")"), {});
        const QHash<QString, QString> varied{
            {QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kQuotaBenchFirstId)},
            {QStringLiteral("BeginDate"), QString::number(TDateTime::FromDate(month).Ms())},
            {QStringLiteral("EndDate"), QString::number(TDateTime::FromDate(month.addMonths(1).addDays(-1)).Ms())},
            {QStringLiteral("PPStateId"), QStringLiteral("0")},
            {QStringLiteral("Debit"), QStringLiteral("round(20 + (n.i * 7 % 500) / 10.0, 2)")},
            {QStringLiteral("Credit"), QStringLiteral("0")},
            {QStringLiteral("DiscountPerPay"), QStringLiteral("0")},
            {QStringLiteral("PerProdId"), planOf},
            {QStringLiteral("ProductId"), planOf}};
        while (info.next()) {
            const QString c = info.value(1).toString();
            columns << QStringLiteral("\"%1\"").arg(c);
            values << varied.value(c, QStringLiteral("t.\"%1\"").arg(c));
        }
        info.finish();
        st.Run(QStringLiteral("INSERT INTO \"PerPay\" (%1) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %2) "
                              "SELECT %3 FROM n, \"PerPay\" t WHERE t.\"Id\" = ?")
                   .arg(columns.join(QLatin1Char(',')))
                   .arg(kQuotaBenchRows)
                   .arg(values.join(QLatin1Char(','))),
               {quota})
            .finish();
        st.Commit();
    });
    ASSERT_GT(plan, 0) << "the demo has a quota and plans to copy";
    std::printf("seed: %d quotas of %s over %d plans in %.0f ms\n", kQuotaBenchRows, qPrintable(month.toString(QStringLiteral("MM-yyyy"))), plans,
                double(seed.elapsed()));

    std::vector<double> tabAnswers, answers, painted, grouped, ticked, held;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        // The tab: "Atualizar" to the figures shown.
        TFrameDashboardCenterPerPay tab(nullptr, {});
        tab.resize(1366, 768);
        tab.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        tab.StartDate()->setDate(month);
        tab.EndDate()->setDate(month.addMonths(1).addDays(-1));
        QElapsedTimer t;
        t.start();
        tab.btnRefreshPeriodClick();
        ASSERT_GE(BenchTurnUntil(t, [&] { return !tab.IsLoadingData(); }), 0);
        tabAnswers.push_back(double(t.nsecsElapsed()) / 1e6);

        // The detail list of the plan with 50,000 quotas.
        TFrameFilterParams p = TViewModelDashboardCenterPerPay::DetailRecord(TDateTime::FromDate(month),
                                                                             TDateTime::FromDate(month.addMonths(1).addDays(-1)), 0);
        p.PerProdId = int(plan);
        p.PerProdDesc = QStringLiteral("Plano");
        TFrameDashboardCenterPerPayDetail list(nullptr, {}, p, {});
        list.resize(1366, 768);
        list.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        hold.Start();
        QElapsedTimer clock;
        clock.start();
        int resets = 0;
        auto c = QObject::connect(list.ViewModel()->Rows(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
        list.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0) << "no answer";
        list.grdData->grab();
        painted.push_back(double(clock.nsecsElapsed() - answered) / 1e6);
        answers.push_back(double(answered) / 1e6);
        QObject::disconnect(c);
        EXPECT_GE(list.ViewModel()->RowCount(), kQuotaBenchOfOnePlan);
        QElapsedTimer g;
        g.start();
        list.ViewModel()->ShowGroupField(7);
        list.grdData->SetGrouping({QStringLiteral("Nr. Quotas: %g"), QStringLiteral("Total: %n"), false, true, false, QString()});
        list.grdData->grab();
        grouped.push_back(double(g.nsecsElapsed()) / 1e6);
        list.grdData->ClearGrouping();
        list.ViewModel()->ShowGroupField(0);
        QElapsedTimer k;
        k.start();
        list.ViewModel()->SetAllSelected(true);
        list.grdData->grab();
        ticked.push_back(double(k.nsecsElapsed()) / 1e6);
        EXPECT_EQ(list.ViewModel()->GetCountSelected(), list.ViewModel()->RowCount());
        held.push_back(hold.Stop());
    }
    DashBenchPrint("tab: asked to figures shown (200,000 quotas)", tabAnswers, 500);
    DashBenchPrint("list: asked to answered (50,000 rows)", answers, 500);
    DashBenchPrint("list: answered to first rows painted", painted, 200);
    DashBenchPrint("list: grouped by plan and painted", grouped, 300);
    DashBenchPrint("list: every row ticked and painted", ticked, 50);
    DashBenchPrint("GUI thread held at most", held, 50);
}

}  // namespace
