// The quotas dashboard with a big month, against the stand-in server (in
// process, on loopback). Prints its figures and fails when one misses its
// goal; run by hand, not a CTest suite:
//   bench/quota-dashboard-bench.sh [build-dir] [runs]
// - 50,000 members with four unpaid quotas each in one month, 200,000 over
//   (up to) 30 plans, one of each member of the first plan: the tab's
//   answer (goal 500 ms); the detail list of that plan (50,000 rows): a cold
//   open (a new frame, the server just started) and a reload, flat, asked to
//   answered (goal 500 ms) and answered to the first rows painted (goal
//   200 ms); a reload grouped by the payment mechanism ("Meio de Pagamento"),
//   the same goals, its groups as its rows make them; the GUI thread's
//   longest hold (goal 50 ms); every row ticked and painted (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.DashboardCenter.PerPay.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "ViewModel.DashboardCenter.PerPay.h"
#include "ViewModel.DashboardCenter.PerPayDetail.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>
#include <QSet>

namespace {

constexpr int kQuotaBenchMembers = 50000;
constexpr int kQuotaBenchRows = 200000;
constexpr qint64 kQuotaBenchFirstId = 70000000;
constexpr int kQuotaByPayMech = 8;  // the grouping by payment mechanism

class QuotaDashboardBench : public DCTest::TStandInFixture {};

TEST_F(QuotaDashboardBench, AMonthOf200000Quotas) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate month(2031, 3, 1);
    qint64 plan = 0;
    int plans = 0;
    RunOnServer([&](TVantorService& s) { plan = ServerKit::FirstKey(s.Store(), QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1")); });
    ASSERT_GT(plan, 0) << "the demo has plans";
    auto openDetail = [&] {
        TFrameFilterParams p = TViewModelDashboardCenterPerPay::DetailRecord(TDateTime::FromDate(month),
                                                                             TDateTime::FromDate(month.addMonths(1).addDays(-1)), 0);
        p.PerProdId = int(plan);
        p.PerProdDesc = QStringLiteral("Plano");
        return std::unique_ptr<TDashboardListFrame>(new TFrameDashboardCenterPerPayDetail(nullptr, {}, p, {}));
    };
    const int before = DashBench::RowsNow(openDetail, {}).Rows;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const BenchSeed::TMembers m = BenchSeed::Members(st, kQuotaBenchMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        const qint64 quota = ServerKit::FirstKey(st, QStringLiteral("SELECT q.\"Id\" FROM \"PerPay\" q JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" "
                                                                     "WHERE e.\"ClubId\" IS NOT NULL ORDER BY q.\"Id\" LIMIT 1"));
        const QList<qint64> keys = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 30"));
        plans = int(keys.size());
        ASSERT_GT(quota, 0) << "the demo has a quota to copy";
        ASSERT_GE(plans, 2) << "the demo has plans";
        // Quota i of member i % 50,000: the first 50,000 of the first plan, the others of the rest in turn.
        const QString planOf = QStringLiteral("CASE WHEN n.i < %1 THEN %2 ELSE %3 END")
                                   .arg(kQuotaBenchMembers)
                                   .arg(keys.first())
                                   .arg(BenchSeed::Case(QStringLiteral("n.i"), keys.mid(1)));
        BenchSeed::Copy(st, {QStringLiteral("PerPay")}, quota,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kQuotaBenchFirstId)},
                         {QStringLiteral("MemberId"), m.KeyOf(QStringLiteral("n.i % %1").arg(kQuotaBenchMembers))},
                         {QStringLiteral("BeginDate"), QString::number(TDateTime::FromDate(month).Ms())},
                         {QStringLiteral("EndDate"), QString::number(TDateTime::FromDate(month.addMonths(1).addDays(-1)).Ms())},
                         {QStringLiteral("PPStateId"), QStringLiteral("0")},
                         {QStringLiteral("Debit"), QStringLiteral("round(20 + (n.i * 7 % 500) / 10.0, 2)")},
                         {QStringLiteral("Credit"), QStringLiteral("0")},
                         {QStringLiteral("DiscountPerPay"), QStringLiteral("0")},
                         {QStringLiteral("PerProdId"), planOf},
                         {QStringLiteral("ProductId"), planOf}},
                        kQuotaBenchRows);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Quotas tab: a month of 200,000 quotas, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 quotas of %2 members in %3 over %4 plans in %5 ms")
                    .arg(kQuotaBenchRows)
                    .arg(kQuotaBenchMembers)
                    .arg(month.toString(QStringLiteral("MM-yyyy")))
                    .arg(plans)
                    .arg(seed.elapsed()));
    const QString tabShown = QStringLiteral("tab: \"Atualizar\" to the figures shown (200,000 quotas)");
    report.Goal(tabShown, 500);
    for (int run = 0; run < runs; ++run) {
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
        report.Add(tabShown, Bench::Ms(t));
    }

    DashBench::TList detail;
    detail.Name = QStringLiteral("quotas of one plan");
    detail.Open = openDetail;
    detail.Filter = [](TDashboardListFrame&) {};
    detail.Rows = before + kQuotaBenchMembers;
    detail.GroupedFirst = false;
    detail.GroupedBy = QStringLiteral("Meio de Pagamento");
    detail.Grouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
        aFrame.ListViewModel()->SetBinding(TViewModelDashboardCenterPerpayDetail::Group, aGrouped ? kQuotaByPayMech : 0,
                                           aGrouped ? QStringLiteral("Meio de Pagamento") : QStringLiteral("Não Agrupar"),
                                           QStringLiteral("TGroupColumnsDashboardQuotas"));
    };
    detail.GroupsOf = [](TDashboardListFrame& aFrame) {
        QSet<QString> mechanisms;
        for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList()) mechanisms.insert(static_cast<const TPerPayView&>(*r).PayMechDescription());
        return qint64(mechanisms.size());
    };
    DashBench::Measure(report, detail, runs, [] { RestartServer(); });

    const QString ticked = QStringLiteral("quotas of one plan: every row ticked and painted");
    report.Goal(ticked, 50);
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<TDashboardListFrame> list = openDetail();
        list->resize(1366, 768);
        list->show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        report.Time(ticked, [&] {
            list->ListViewModel()->SetAllSelected(true);
            list->grdData->grab();
        });
        report.Count(QStringLiteral("quotas of one plan: rows ticked"), list->ListViewModel()->RowCount(), list->ListViewModel()->GetCountSelected());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
