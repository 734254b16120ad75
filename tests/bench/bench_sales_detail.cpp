// The sales detail over a month of 25,000 documents (75,000 lines) of
// 5,000 members, against the stand-in server (in process, on loopback).
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/sales-detail-bench.sh [build-dir] [runs]
// - the detail: a cold open (a new frame, the server just started) and a
//   reload, flat, asked to answered (goal 1 s) and answered to the first rows
//   painted (goal 200 ms); a reload grouped by day (one group a day of the
//   month), the same goals, its groups as its rows make them; every line
//   listed; the GUI thread's longest hold (goal 50 ms);
// - every row ticked by the header box (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "Frame.DashboardCenter.Sales.Lists.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Sales.DetailV2.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSet>

namespace {

constexpr int kSalesDetailDocuments = 25000;
constexpr int kSalesDetailMembers = 5000;
constexpr qint64 kSalesDetailFirstId = 80000000;

class SalesDetailBench : public DCTest::TStandInFixture {};

TEST_F(SalesDetailBench, AMonthOf25000Documents) {
    const int runs = Bench::Runs("SALES_DETAIL_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime monthStart = TDateTime::FromDate(QDate(2025, 3, 1));
    auto open = [&] {
        TFrameFilterParams p;
        p.StartDate = monthStart;
        p.EndDate = TDateTime::FromDate(QDate(2025, 3, 31)).AddMs(TDateTime::MsPerDay - 1);
        p.ClubId = -9999999;
        p.ClubName = QStringLiteral("Todos");
        return std::unique_ptr<TDashboardListFrame>(new TFrameDashboardCenterSalesDetailV2(nullptr, p, {}, {}));
    };
    const int before = DashBench::RowsNow(open, {}).Rows;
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
        ASSERT_GT(doc, 0);
        ASSERT_FALSE(products.isEmpty());
        const BenchSeed::TMembers m = BenchSeed::Members(st, kSalesDetailMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        const QString k = BenchSeed::Skewed(QStringLiteral("n.i"), kSalesDetailMembers);
        // Day by day over the month (keys follow the days).
        const QString when = QStringLiteral("%1 + %2 * 86400000 + (8 * 60 + n.i % 720) * 60000").arg(monthStart.Ms()).arg(BenchSeed::DayOf(QStringLiteral("n.i"), kSalesDetailDocuments, 31));
        BenchSeed::Copy(st, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, doc,
                      {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kSalesDetailFirstId)},
                       {QStringLiteral("DocumentNo"), QStringLiteral("'FR BENCH/' || (n.i + 1)")},
                       {QStringLiteral("DocumentNr"), QStringLiteral("8000000 + n.i")},
                       {QStringLiteral("Guid"), QStringLiteral("'sales-detail-bench-' || n.i")},
                       {QStringLiteral("DocumentDate"), when},
                       {QStringLiteral("EntityId"), m.KeyOf(k)},
                       {QStringLiteral("EntityName"), m.NameOf(k)},
                       {QStringLiteral("EntityCode"), m.CodeOf(k)},
                       {QStringLiteral("Invoice.InvHashId"), QStringLiteral("NULL")}},
                      kSalesDetailDocuments);
        for (int k = 0; k < 3; ++k)
            BenchSeed::Copy(st, {QStringLiteral("InvItem")}, line,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 3 + %2").arg(kSalesDetailFirstId).arg(k)},
                           {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i").arg(kSalesDetailFirstId)},
                           {QStringLiteral("LineNumber"), QString::number(k + 1)},
                           {QStringLiteral("ProductId"), BenchSeed::Case(BenchSeed::Skewed(QStringLiteral("n.i * 3 + %1").arg(k), products.size()), products)},
                           {QStringLiteral("NetTotal"), QStringLiteral("round(1 + (n.i * 37 % 4000) / 10.0, 2)")},
                           {QStringLiteral("AmountTotal"), QStringLiteral("round((1 + (n.i * 37 % 4000) / 10.0) * 1.23, 2)")}},
                          kSalesDetailDocuments);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Sales detail: a month of 25,000 documents, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 documents of March 2025 (%2 lines) of %3 members in %4 ms")
                    .arg(kSalesDetailDocuments)
                    .arg(3 * kSalesDetailDocuments)
                    .arg(kSalesDetailMembers)
                    .arg(seed.elapsed()));
    using TVM = TViewModelDashboardCenterSalesDetailV2;
    DashBench::TList detail;
    detail.Name = QStringLiteral("sales lines");
    detail.Open = open;
    detail.Filter = [](TDashboardListFrame&) {};
    detail.Rows = before + 3 * kSalesDetailDocuments;
    detail.GroupedFirst = false;
    detail.GroupedBy = QStringLiteral("Dia");
    detail.Grouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
        QComboBox* groups = static_cast<TFrameDashboardCenterSalesDetailV2&>(aFrame).cmbGroup;
        groups->setCurrentIndex(qMax(0, groups->findData(TVM::GroupFieldOf(aGrouped ? SalesGrouping::gcdsdDay : SalesGrouping::gcdsdNonGrouped))));
    };
    detail.GroupsOf = [](TDashboardListFrame& aFrame) {
        QSet<QString> days;
        for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList())
            days.insert(TVM::GroupValue(SalesGrouping::gcdsdDay, static_cast<const TTopSalesReportView&>(*r)));
        return qint64(days.size());
    };
    DashBench::TGoals goals;
    goals.Answer = 1000;
    DashBench::Measure(report, detail, runs, [] { RestartServer(); }, goals);

    const QString ticked = QStringLiteral("sales lines: every row ticked by the header box");
    report.Goal(ticked, 50);
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<TDashboardListFrame> f = open();
        f->resize(1366, 768);
        f->show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        report.Time(ticked, [&] {
            f->grdData->Header()->ToggleAll(0);
            f->grdData->grab();
        });
        report.Count(QStringLiteral("sales lines: rows ticked"), f->ListViewModel()->RowCount(), f->ListViewModel()->GetCountSelected());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
