// The sales tab over a year of 100,000 documents (300,000 lines), against
// the stand-in server (in process, on loopback). Prints figures; run by
// hand, not a CTest suite:
//   bench/sales-dashboard-bench.sh [build-dir] [runs]
// - each of the tab's four queries, asked to answered (goal 500 ms);
// - from the last answer to the tab painted (goal 100 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Frame.DashboardCenter.SalesV2.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QSqlQuery>

namespace {

constexpr int kSalesBenchDocuments = 100000;
// Copies of Documen, Invoice and InvItem all number from here. The lines reach 70299999, so the
// demo data must have no keys between the two.
constexpr qint64 kSalesBenchFirstId = 70000000;


class SalesDashboardBench : public DCTest::TStandInFixture {};

// Fills the server's database first, then in each run asks the four queries directly and hands
// their answers to a new tab, so that query time and paint time are separate figures.
TEST_F(SalesDashboardBench, AYearOf100000Documents) {
    const int runs = Bench::Runs("SALES_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate first(2025, 1, 1);
    const TDateTime yearStart = TDateTime::FromDate(first);
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        // All copies go in within one transaction, committed before the first query is timed.
        st.Begin();
        // A template: the first sales document with a line; three lines a copy.
        const qint64 doc = ServerKit::FirstKey(st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"InvItem\" i ON i.\"InvoiceId\" = d.\"Id\""
                                                                  " JOIN \"InvSeCu\" c ON c.\"Id\" = d.\"DocSettId\" WHERE d.\"StatusId\" = 0 ORDER BY d.\"Id\" LIMIT 1"));
        const qint64 line = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? LIMIT 1"), {doc});
        const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
        const QList<qint64> products = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProdGrpId\" IS NOT NULL ORDER BY \"Id\""));
        const QList<qint64> staff = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\""));
        // Without a template document or products to draw from, the fill stops before the first
        // copy.
        ASSERT_GT(doc, 0);
        ASSERT_FALSE(products.isEmpty());
        // Day by day over the year (keys follow the days).
        const QString when = QStringLiteral("%1 + %2 * 86400000 + (8 * 60 + n.i % 720) * 60000").arg(yearStart.Ms()).arg(BenchSeed::DayOf(QStringLiteral("n.i"), kSalesBenchDocuments, 365));
        // The values are SQL expressions over n.i, the number of the copy, so literal text needs
        // its own quotes inside the string. Copy 725 gets key 70000725, number 'FR BENCH/726' and,
        // as 725 % 720 is 5, the time 08:05 on its day. Times run from 08:00 to 19:59. ClubId is
        // the club the queries ask for.
        BenchSeed::Copy(st, {QStringLiteral("Documen")}, doc,
                       {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kSalesBenchFirstId)},
                        {QStringLiteral("DocumentNo"), QStringLiteral("'FR BENCH/' || (n.i + 1)")},
                        {QStringLiteral("DocumentNr"), QStringLiteral("7000000 + n.i")},
                        {QStringLiteral("Guid"), QStringLiteral("'sales-bench-' || n.i")},
                        {QStringLiteral("DocumentDate"), when},
                        {QStringLiteral("ClubId"), QString::number(club)}},
                        kSalesBenchDocuments);
        // Same key as the Documen copy, which keeps the pair together. InvHashId is cleared so
        // that the copies do not all point to the template's row.
        BenchSeed::Copy(st, {QStringLiteral("Invoice")}, doc,
                       {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kSalesBenchFirstId)}, {QStringLiteral("InvHashId"), QStringLiteral("NULL")}},
                        kSalesBenchDocuments);
        // Depends on n.i alone, so the three lines of a document carry the same product.
        const QString productCase = BenchSeed::Case(BenchSeed::Skewed(QStringLiteral("n.i"), products.size()), products);
        // One pass for each line position. Keys step by three: copy 2 in pass 1 gets 70000007.
        // Pass k uses one salesman for all its lines, so at most three appear in the ranking, and
        // the empty check protects the modulo. Net amounts run from 1.00 to 400.90: copy 100 gives
        // 3700 % 4000 = 3700, thus 371.00 net and 456.33 with the factor 1.23.
        for (int k = 0; k < 3; ++k)
            BenchSeed::Copy(st, {QStringLiteral("InvItem")}, line,
                           {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 3 + %2").arg(kSalesBenchFirstId).arg(k)},
                            {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i").arg(kSalesBenchFirstId)},
                            {QStringLiteral("LineNumber"), QString::number(k + 1)},
                            {QStringLiteral("ProductId"), productCase},
                            {QStringLiteral("SaleManId"), staff.isEmpty() ? QStringLiteral("NULL") : QString::number(staff[k % staff.size()])},
                            {QStringLiteral("NetTotal"), QStringLiteral("round(1 + (n.i * 37 % 4000) / 10.0, 2)")},
                            {QStringLiteral("AmountTotal"), QStringLiteral("round((1 + (n.i * 37 % 4000) / 10.0) * 1.23, 2)")}},
                        kSalesBenchDocuments);
        st.Commit();
    });
    std::printf("seed: %d documents of 2025 (%d lines) in %.0f ms\n", kSalesBenchDocuments, 3 * kSalesBenchDocuments, double(seed.elapsed()));

    // The last millisecond of 31 December, so that day's sales are included.
    const TDateTime yearEnd = TDateTime::FromDate(QDate(2025, 12, 31)).AddMs(TDateTime::MsPerDay - 1);
    const qint32 club = qint32(TSysVarSettingsVantor::GetInstance().ClubId());
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    Bench::TReport report(QStringLiteral("Sales tab: a year of 100,000 documents, %1 runs").arg(runs));
    // Each figure is known to the report by its text; one variable for the goal and the
    // measurement keeps the two from drifting apart.
    const QString byMonthFig = QStringLiteral("takings by month, asked to answered");
    report.Goal(byMonthFig, 500);
    const QString byStaffFig = QStringLiteral("staff ranking, asked to answered");
    report.Goal(byStaffFig, 500);
    const QString byGroupFig = QStringLiteral("sub-family ranking, asked to answered");
    report.Goal(byGroupFig, 500);
    const QString byMechFig = QStringLiteral("payment methods, asked to answered");
    report.Goal(byMechFig, 500);
    const QString paintedFig = QStringLiteral("answers handed in to the tab painted");
    report.Goal(paintedFig, 100);
    TDBClientSalesReport client;
    for (int run = 0; run < runs; ++run) {
        const auto months = report.Time(byMonthFig, [&] { return client.GetTopSalesBetweenDate(yearStart, yearEnd, int(TTypeGroupingTime::tgtYear), club, company); });
        // The fill covers the whole year, so twelve months are due; a missing answer counts as -1
        // and cannot match.
        report.Count(QStringLiteral("takings by month: months answered"), 12, months ? months->Count() : -1);
        const auto staff = report.Time(byStaffFig, [&] { return client.GetTopSalesStaff(yearStart, yearEnd, true, club, company, int(TEntityType::etSaleman)); });
        const auto groups = report.Time(byGroupFig, [&] { return client.GetTopSubFamily(yearStart, yearEnd, true, club, company); });
        const auto mechs = report.Time(byMechFig, [&] { return client.GetTopPayMech(yearStart, yearEnd, club, company); });
        // The tab's parts handed the answers, to the tab painted.
        TFrameDashboardCenterSalesV2 tab(nullptr, {}, {}, {});
        tab.resize(1366, 768);
        tab.show();
        // Lets the tab's own loading finish outside the clock, so that it neither adds to the
        // paint figure nor replaces the answers handed in below.
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        QElapsedTimer t;
        t.start();
        using TList = TViewModelDashboardCenterSalesV2::TList;
        // The shared pointers get a deleter that does nothing, as the lists still belong to
        // months, staff, groups and mechs. Those are declared before the tab and so are destroyed
        // after it; keep that order, or the panels would point to freed lists.
        tab.Graph()->RefeshFrame(TViewModelDashboardCenterSalesV2::TPeriodKind::Annual, TList(months.get(), [](auto*) {}), yearStart, yearEnd);
        tab.TopByStaff()->RefeshFrame(TList(staff.get(), [](auto*) {}), yearStart, yearEnd);
        tab.TopByProdGrp()->RefeshFrame(TList(groups.get(), [](auto*) {}), yearStart, yearEnd);
        tab.TopByPayMech()->RefeshFrame(TList(mechs.get(), [](auto*) {}), yearStart, yearEnd, club, QString());
        // Renders the tab, children included, before it returns, so the painting falls inside the
        // measured time without waiting for the event loop.
        tab.grab();
        report.Add(paintedFig, double(t.nsecsElapsed()) / 1e6);
        // The panels hold the lists no longer than the tab.
        tab.Graph()->RefeshFrame(TViewModelDashboardCenterSalesV2::TPeriodKind::Annual, nullptr, yearStart, yearEnd);
        tab.TopByProdGrp()->RefeshFrame(nullptr, yearStart, yearEnd);
    }
    // EXPECT rather than ASSERT is enough here, as nothing follows that depends on the result.
    EXPECT_TRUE(report.Finish());
}

}  // namespace
