// The sales detail over a month of 25,000 documents (75,000 lines),
// against the stand-in server (in process, on loopback). Prints figures;
// run by hand, not a CTest suite:
//   bench/sales-detail-bench.sh [build-dir] [runs]
// - the detail's answer (goal 1 s), from the answer to the first rows
//   painted (goal 200 ms), a grouping (goal 300 ms), every row ticked by the
//   header box (goal 50 ms), and the GUI thread's longest hold (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "Frame.DashboardCenter.Sales.Lists.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Sales.DetailV2.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

using namespace DashBench;

constexpr int kSalesDetailDocuments = 25000;
constexpr qint64 kSalesDetailFirstId = 80000000;

class SalesDetailBench : public DCTest::TStandInFixture {};

TEST_F(SalesDetailBench, AMonthOf25000Documents) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("SALES_DETAIL_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime monthStart = TDateTime::FromDate(QDate(2025, 3, 1));
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        // A template: the first sales document with a line; three lines a copy.
        const qint64 doc = ServerKit::FirstKey(st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"InvItem\" i ON i.\"InvoiceId\" = d.\"Id\""
                                                                  " JOIN \"InvSeCu\" c ON c.\"Id\" = d.\"DocSettId\" WHERE d.\"StatusId\" = 0 ORDER BY d.\"Id\" LIMIT 1"));
        const qint64 line = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? LIMIT 1"), {doc});
        const QList<qint64> products = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProdGrpId\" IS NOT NULL ORDER BY \"Id\""));
        const QList<qint64> members = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 50"));
        ASSERT_GT(doc, 0);
        ASSERT_FALSE(products.isEmpty());
        ASSERT_FALSE(members.isEmpty());
        // One of the keys by the copy's number.
        auto choice = [](const QList<qint64>& aKeys) {
            QString c = QStringLiteral("CASE n.i % %1").arg(aKeys.size());
            for (int k = 0; k < aKeys.size(); ++k) c += QStringLiteral(" WHEN %1 THEN %2").arg(k).arg(aKeys[k]);
            return c + QStringLiteral(" END");
        };
        const QString when = QStringLiteral("%1 + (n.i % 31) * 86400000 + (n.i % 600) * 60000").arg(monthStart.Ms());
        DashBenchCopy(st, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, doc,
                      {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kSalesDetailFirstId)},
                       {QStringLiteral("DocumentNo"), QStringLiteral("'FR BENCH/' || (n.i + 1)")},
                       {QStringLiteral("DocumentNr"), QStringLiteral("8000000 + n.i")},
                       {QStringLiteral("Guid"), QStringLiteral("'sales-detail-bench-' || n.i")},
                       {QStringLiteral("DocumentDate"), when},
                       {QStringLiteral("EntityId"), choice(members)},
                       {QStringLiteral("Invoice.InvHashId"), QStringLiteral("NULL")}},
                      kSalesDetailDocuments);
        for (int k = 0; k < 3; ++k)
            DashBenchCopy(st, {QStringLiteral("InvItem")}, line,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 3 + %2").arg(kSalesDetailFirstId).arg(k)},
                           {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i").arg(kSalesDetailFirstId)},
                           {QStringLiteral("LineNumber"), QString::number(k + 1)},
                           {QStringLiteral("ProductId"), choice(products)},
                           {QStringLiteral("NetTotal"), QStringLiteral("round(1 + (n.i * 37 % 4000) / 10.0, 2)")},
                           {QStringLiteral("AmountTotal"), QStringLiteral("round((1 + (n.i * 37 % 4000) / 10.0) * 1.23, 2)")}},
                          kSalesDetailDocuments);
        st.Commit();
    });
    std::printf("seed: %d documents of March 2025 (%d lines) in %.0f ms\n", kSalesDetailDocuments, 3 * kSalesDetailDocuments,
                double(seed.elapsed()));

    TDashBenchFigures figures;
    std::vector<double> ticked;
    for (int run = 0; run < runs; ++run) {
        TFrameFilterParams p;
        p.StartDate = monthStart;
        p.EndDate = TDateTime::FromDate(QDate(2025, 3, 31)).AddMs(TDateTime::MsPerDay - 1);
        p.ClubId = -9999999;
        p.ClubName = QStringLiteral("Todos");
        TFrameDashboardCenterSalesDetailV2 detail(nullptr, p, {}, {});
        detail.resize(1366, 768);
        detail.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        figures.Measure(detail, 3 * kSalesDetailDocuments,
                        {QStringLiteral("EntityName"), [](const TDBObject& a, const TDBObject& b) {
                             return DashboardList::CompareText(static_cast<const TTopSalesReportView&>(a).EntityName(),
                                                               static_cast<const TTopSalesReportView&>(b).EntityName()) < 0;
                         }});
        QElapsedTimer t;
        t.start();
        detail.grdData->Header()->ToggleAll(0);
        detail.grdData->grab();
        ticked.push_back(double(t.nsecsElapsed()) / 1e6);
        EXPECT_EQ(detail.ViewModel()->GetCountSelected(), detail.ViewModel()->RowCount());
    }
    figures.Print();
    DashBenchPrint("every row ticked by the header box", ticked, 50);
}

}  // namespace
