// The inventory with 20,000 stock products and 1,000,000 stock movements on
// the stand-in server (in process, on loopback): how long an inventory at a
// date takes to be answered (the request to the rows on the GUI thread), how
// long the rows take to be painted once they are there, and how long the
// CSV 2.01 of them takes to be written, each case and step its own figure
// (median and worst of five runs at least; goals 5 s, 200 ms and 1 s). The
// bench's products in each answer are counted exactly against the stock
// their lines add up to; a miss fails the bench. Run by hand (not a CTest
// suite):
//   bench/inventory-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "Frame.Inventory.h"
#include "Grid.View.h"
#include "Server.Seed.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.Inventory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlQuery>
#include <QTimer>

#include <cmath>
#include <vector>

namespace {

constexpr int kInvBenchProducts = 20000;
constexpr int kInvBenchMovements = 1000000;
constexpr int kInvBenchDocuments = 10000;

qint64 InvBenchKey(TServerStore& aStore, const QString& aSql) {
    QSqlQuery& q = aStore.Run(aSql, {});
    const qint64 key = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return key;
}

// The line, document and date of copy aLine: a product's stock is the sum
// of its lines' moves before a day (see InvBenchAdd).
int InvBenchProductOf(int aLine) { return aLine % kInvBenchProducts; }
double InvBenchMoveOf(int aLine) { return (aLine % 3 == 2 ? -1.0 : 1.0) * (1 + aLine % 7); }
int InvBenchDaysBackOf(int aLine) { return (aLine % kInvBenchDocuments) % 365; }

// The products, documents and lines: copies of the demo's stock entry of
// TOUCA. Gives the copied document's date (ms), 0 without the template.
qint64 InvBenchAdd(TVantorService& aService) {
    TServerStore& store = aService.Store();
    store.Begin();
    SeedProductsDemo(store);
    SeedPurchasesDemo(store);
    SeedStockDemo(store);
    store.Commit();
    const qint64 product = InvBenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'TOUCA'"));
    const qint64 line =
        InvBenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"ProductId\" = %1 AND \"MoveStock\" = 1").arg(product));
    const qint64 document = InvBenchKey(store, QStringLiteral("SELECT \"InvoiceId\" FROM \"InvItem\" WHERE \"Id\" = %1").arg(line));
    if (!product || !line || !document) return 0;
    const qint64 dated = InvBenchKey(store, QStringLiteral("SELECT \"DocumentDate\" FROM \"Documen\" WHERE \"Id\" = %1").arg(document));
    const qint64 productBase = InvBenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"Product\"")) + 1000;
    const qint64 documentBase = InvBenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"Documen\"")) + 1000;
    const qint64 lineBase = InvBenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"InvItem\"")) + 1000;
    store.Begin();
    const QString productId = QStringLiteral("%1 + n.i").arg(productBase);
    BenchSeed::Copy(store, {QStringLiteral("Product")}, product,
                    {{QStringLiteral("Id"), productId},
                     {QStringLiteral("ProductCode"), QStringLiteral("'INV' || (100000 + n.i)")},
                     {QStringLiteral("Description"), QStringLiteral("'Produto de stock ' || n.i")}},
                    kInvBenchProducts);
    BenchSeed::Copy(store, {QStringLiteral("OthProd")}, product, {{QStringLiteral("Id"), productId}}, kInvBenchProducts);
    // Documents over the last year, a day each in turn.
    BenchSeed::Copy(store, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, document,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(documentBase)},
                     {QStringLiteral("Documen.DocumentNr"), QStringLiteral("100000 + n.i")},
                     {QStringLiteral("Documen.DocumentNo"), QStringLiteral("'VES B/' || n.i")},
                     {QStringLiteral("Documen.Guid"), QStringLiteral("'bench-' || n.i")},
                     {QStringLiteral("Documen.DocumentDate"), QStringLiteral("t.\"DocumentDate\" - (n.i % 365) * 86400000")}},
                    kInvBenchDocuments);
    // Two entries for every exit; each product gets 50 lines (InvBenchMoveOf).
    BenchSeed::Copy(store, {QStringLiteral("InvItem")}, line,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(lineBase)},
                     {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i % %2").arg(documentBase).arg(kInvBenchDocuments)},
                     {QStringLiteral("ProductId"), QStringLiteral("%1 + n.i % %2").arg(productBase).arg(kInvBenchProducts)},
                     {QStringLiteral("MoveStock"), QStringLiteral("CASE WHEN n.i % 3 = 2 THEN -1 ELSE 1 END")},
                     {QStringLiteral("Quantity"), QStringLiteral("1 + n.i % 7")},
                     {QStringLiteral("NetTotal"), QStringLiteral("(1 + n.i % 7) * (0.5 + (n.i % 11) / 10.0)")}},
                    kInvBenchMovements);
    store.Commit();
    store.Run(QStringLiteral("ANALYZE"), {}).finish();
    return dated;
}

double InvBenchMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

class InventoryBench : public DCTest::TStandInFixture {};

TEST_F(InventoryBench, InventoryOfAMillionMovements) {
    FrameworkTest::UseDemoCompanyAndClub();
    QElapsedTimer added;
    added.start();
    qint64 dated = 0;
    RunOnServer([&dated](TVantorService& s) { dated = InvBenchAdd(s); });
    ASSERT_NE(dated, 0) << "the demo's stock entry to copy";
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("inventory, %1 products and %2 movements added (%3 ms), %4 runs")
                              .arg(kInvBenchProducts)
                              .arg(kInvBenchMovements)
                              .arg(InvBenchMs(added), 0, 'f', 0)
                              .arg(runs));

    TFrameInventory screen(nullptr, nullptr, {});
    screen.resize(1366, 768);
    screen.show();
    QApplication::processEvents();
    TViewModelInventory* vm = screen.ViewModel();
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    struct TCase {
        const char* Name;
        bool Total;
        int DaysAgo;
    };
    const TCase cases[] = {{"all warehouses, today, stock above zero", false, 0},
                           {"all warehouses, today, every row", true, 0},
                           {"all warehouses, half a year ago", false, 180}};
    for (const TCase& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        const QString answer = name + QStringLiteral(": request to the rows on the GUI thread");
        const QString paint = name + QStringLiteral(": rows to the screen painted");
        const QString csv = name + QStringLiteral(": CSV 2.01 written");
        report.Goal(answer, 5000);
        report.Goal(paint, 200);
        report.Goal(csv, 1000);
        // The bench's products the answer must list: those with a line
        // before the day's end and, unless every row is asked, a stock
        // above zero.
        const TDateTime day = TDateTime::Today().AddDays(-c.DaysAgo);
        const qint64 before = day.DatePart().AddDays(1).Ms();
        std::vector<double> stock(kInvBenchProducts, 0);
        std::vector<bool> moved(kInvBenchProducts, false);
        for (int i = 0; i < kInvBenchMovements; ++i) {
            if (dated - qint64(InvBenchDaysBackOf(i)) * 86400000 >= before) continue;
            stock[size_t(InvBenchProductOf(i))] += InvBenchMoveOf(i);
            moved[size_t(InvBenchProductOf(i))] = true;
        }
        int expected = 0;
        for (int p = 0; p < kInvBenchProducts; ++p) expected += moved[size_t(p)] && (c.Total || stock[size_t(p)] > 0.005) ? 1 : 0;
        for (int rep = 0; rep < runs; ++rep) {
            QElapsedTimer t;
            t.start();
            bool done = false, ok = false;
            double answered = 0;
            vm->CalculateInventoryToDate(company, TViewModelInventory::All, day, c.Total, false, [&](bool aOk, const QString&) {
                answered = InvBenchMs(t);
                ok = aOk;
                done = true;
            });
            BenchWaitUntil([&] { return done; });
            report.Check(ok, name + QStringLiteral(": answered"));
            report.Time(paint, [&] {
                screen.grdData()->ApplyFieldSizes();
                screen.grdData()->SelectFirstRow();
                QPixmap shot(screen.size());
                screen.render(&shot);
            });
            report.Add(answer, answered);
            const QByteArray file = report.Time(csv, [&] { return TViewModelInventory::Csv201(vm->InventoryList(), 1); });
            report.Check(!file.isEmpty(), csv + QStringLiteral(": a file"));
            int listed = 0;
            for (const TInventoryView* row : vm->InventoryList()) listed += row->ProductCode().startsWith(QLatin1String("INV1")) ? 1 : 0;
            report.Count(name + QStringLiteral(": the bench's products listed"), expected, listed);
        }
        report.Note(QStringLiteral(" %1: %2 rows").arg(name).arg(vm->InventoryList().size()));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
