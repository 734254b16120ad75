// The sales tab over a year of 100,000 documents (300,000 lines), against
// the stand-in server (in process, on loopback). Prints figures; run by
// hand, not a CTest suite:
//   bench/sales-dashboard-bench.sh [build-dir] [runs]
// - each of the tab's four queries, asked to answered (goal 500 ms);
// - from the last answer to the tab painted (goal 100 ms).

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSalesBenchDocuments = 100000;
constexpr qint64 kSalesBenchFirstId = 70000000;

double SalesBenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void SalesBenchPrint(const char* aWhat, const std::vector<double>& aMs, double aGoal) {
    const double worst = aMs.empty() ? 0 : *std::max_element(aMs.begin(), aMs.end());
    std::printf("%-44s median %7.1f ms  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aWhat, SalesBenchMedian(aMs), worst, aGoal, aMs.size());
}

// aCount copies of a row, the columns given varied (SQL over n.i).
void SalesBenchCopy(TServerStore& aStore, const QString& aTable, qint64 aTemplate, int aCount, const QHash<QString, QString>& aVaried) {
    QStringList columns, values;
    QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable), {});
    while (info.next()) {
        const QString c = info.value(1).toString();
        columns << QStringLiteral("\"%1\"").arg(c);
        values << aVaried.value(c, QStringLiteral("t.\"%1\"").arg(c));
    }
    info.finish();
    aStore.Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                              "INSERT INTO \"%2\" (%3) SELECT %4 FROM n, \"%2\" t WHERE t.\"Id\" = ?")
                   .arg(aCount)
                   .arg(aTable, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))),
               {aTemplate})
        .finish();
}

class SalesDashboardBench : public DCTest::TStandInFixture {};

TEST_F(SalesDashboardBench, AYearOf100000Documents) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("SALES_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate first(2025, 1, 1);
    const TDateTime yearStart = TDateTime::FromDate(first);
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        // A template: the first sales document with a line; three lines a copy.
        const qint64 doc = ServerKit::FirstKey(st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"InvItem\" i ON i.\"InvoiceId\" = d.\"Id\""
                                                                  " JOIN \"InvSeCu\" c ON c.\"Id\" = d.\"DocSettId\" WHERE d.\"StatusId\" = 0 ORDER BY d.\"Id\" LIMIT 1"));
        const qint64 line = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? LIMIT 1"), {doc});
        const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
        const QList<qint64> products = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProdGrpId\" IS NOT NULL ORDER BY \"Id\""));
        const QList<qint64> staff = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\""));
        ASSERT_GT(doc, 0);
        ASSERT_FALSE(products.isEmpty());
        const QString when = QStringLiteral("%1 + (n.i % 365) * 86400000 + (n.i % 600) * 60000").arg(yearStart.Ms());
        SalesBenchCopy(st, QStringLiteral("Documen"), doc, kSalesBenchDocuments,
                       {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kSalesBenchFirstId)},
                        {QStringLiteral("DocumentNo"), QStringLiteral("'FR BENCH/' || (n.i + 1)")},
                        {QStringLiteral("DocumentNr"), QStringLiteral("7000000 + n.i")},
                        {QStringLiteral("Guid"), QStringLiteral("'sales-bench-' || n.i")},
                        {QStringLiteral("DocumentDate"), when},
                        {QStringLiteral("ClubId"), QString::number(club)}});
        SalesBenchCopy(st, QStringLiteral("Invoice"), doc, kSalesBenchDocuments,
                       {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kSalesBenchFirstId)}, {QStringLiteral("InvHashId"), QStringLiteral("NULL")}});
        QString productCase = QStringLiteral("CASE n.i % %1").arg(products.size());
        for (int p = 0; p < products.size(); ++p) productCase += QStringLiteral(" WHEN %1 THEN %2").arg(p).arg(products[p]);
        productCase += QStringLiteral(" END");
        for (int k = 0; k < 3; ++k)
            SalesBenchCopy(st, QStringLiteral("InvItem"), line, kSalesBenchDocuments,
                           {{QStringLiteral("Id"), QStringLiteral("%1 + n.i * 3 + %2").arg(kSalesBenchFirstId).arg(k)},
                            {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i").arg(kSalesBenchFirstId)},
                            {QStringLiteral("LineNumber"), QString::number(k + 1)},
                            {QStringLiteral("ProductId"), productCase},
                            {QStringLiteral("SaleManId"), staff.isEmpty() ? QStringLiteral("NULL") : QString::number(staff[k % staff.size()])},
                            {QStringLiteral("NetTotal"), QStringLiteral("round(1 + (n.i * 37 % 4000) / 10.0, 2)")},
                            {QStringLiteral("AmountTotal"), QStringLiteral("round((1 + (n.i * 37 % 4000) / 10.0) * 1.23, 2)")}});
        st.Commit();
    });
    std::printf("seed: %d documents of 2025 (%d lines) in %.0f ms\n", kSalesBenchDocuments, 3 * kSalesBenchDocuments, double(seed.elapsed()));

    const TDateTime yearEnd = TDateTime::FromDate(QDate(2025, 12, 31)).AddMs(TDateTime::MsPerDay - 1);
    const qint32 club = qint32(TSysVarSettingsVantor::GetInstance().ClubId());
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    std::vector<double> byMonth, byStaff, byGroup, byMech, painted;
    TDBClientSalesReport client;
    auto time = [](std::vector<double>& aInto, const auto& aCall) {
        QElapsedTimer t;
        t.start();
        auto rows = aCall();
        aInto.push_back(double(t.nsecsElapsed()) / 1e6);
        return rows;
    };
    for (int run = 0; run < runs; ++run) {
        const auto months = time(byMonth, [&] { return client.GetTopSalesBetweenDate(yearStart, yearEnd, int(TTypeGroupingTime::tgtYear), club, company); });
        EXPECT_EQ(months->Count(), 12);
        const auto staff = time(byStaff, [&] { return client.GetTopSalesStaff(yearStart, yearEnd, true, club, company, int(TEntityType::etSaleman)); });
        const auto groups = time(byGroup, [&] { return client.GetTopSubFamily(yearStart, yearEnd, true, club, company); });
        const auto mechs = time(byMech, [&] { return client.GetTopPayMech(yearStart, yearEnd, club, company); });
        // The tab's parts handed the answers, to the tab painted.
        TFrameDashboardCenterSalesV2 tab(nullptr, {}, {}, {});
        tab.resize(1366, 768);
        tab.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        QElapsedTimer t;
        t.start();
        using TList = TViewModelDashboardCenterSalesV2::TList;
        tab.Graph()->RefeshFrame(TViewModelDashboardCenterSalesV2::TPeriodKind::Annual, TList(months.get(), [](auto*) {}), yearStart, yearEnd);
        tab.TopByStaff()->RefeshFrame(TList(staff.get(), [](auto*) {}), yearStart, yearEnd);
        tab.TopByProdGrp()->RefeshFrame(TList(groups.get(), [](auto*) {}), yearStart, yearEnd);
        tab.TopByPayMech()->RefeshFrame(TList(mechs.get(), [](auto*) {}), yearStart, yearEnd, club, QString());
        tab.grab();
        painted.push_back(double(t.nsecsElapsed()) / 1e6);
        // The panels hold the lists no longer than the tab.
        tab.Graph()->RefeshFrame(TViewModelDashboardCenterSalesV2::TPeriodKind::Annual, nullptr, yearStart, yearEnd);
        tab.TopByProdGrp()->RefeshFrame(nullptr, yearStart, yearEnd);
    }
    SalesBenchPrint("takings by month, asked to answered", byMonth, 500);
    SalesBenchPrint("staff ranking, asked to answered", byStaff, 500);
    SalesBenchPrint("sub-family ranking, asked to answered", byGroup, 500);
    SalesBenchPrint("payment methods, asked to answered", byMech, 500);
    SalesBenchPrint("answers handed in to the tab painted", painted, 100);
}

}  // namespace
