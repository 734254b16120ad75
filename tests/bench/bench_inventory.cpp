// The inventory with 20,000 stock products and 1,000,000 stock movements on
// the stand-in server (in process, on loopback): how long an inventory at a
// date takes to be answered (the request to the rows on the GUI thread), how
// long the rows take to be painted once they are there, and how long the
// CSV 2.01 of them takes to be written. Prints the figures in milliseconds;
// the goals are 5 s, 200 ms and 1 s. Run by hand (not a CTest suite):
//   bench/inventory-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kInvBenchProducts = 20000;
constexpr int kInvBenchMovements = 1000000;
constexpr int kInvBenchDocuments = 10000;

QStringList InvBenchColumns(QSqlDatabase& aDb, const QString& aTable) {
    QStringList out;
    QSqlQuery q(aDb);
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    while (q.next()) out << q.value(1).toString();
    return out;
}

void InvBenchExec(QSqlDatabase& aDb, const QString& aSql) {
    QSqlQuery q(aDb);
    if (!q.exec(aSql)) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

qint64 InvBenchKey(QSqlDatabase& aDb, const QString& aSql) {
    QSqlQuery q(aDb);
    q.exec(aSql);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// aCount copies of row aModel of aTable, columns given as SQL over n.i.
void InvBenchCopy(QSqlDatabase& aDb, const QString& aTable, qint64 aModel, int aCount, const QHash<QString, QString>& aValues) {
    const QStringList cols = InvBenchColumns(aDb, aTable);
    QStringList values, quoted;
    for (const QString& c : cols) {
        values << aValues.value(c, QStringLiteral("t.\"%1\"").arg(c));
        quoted << QStringLiteral("\"%1\"").arg(c);
    }
    InvBenchExec(aDb, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO \"%2\" (%3) SELECT %4 FROM n, \"%2\" t WHERE t.\"Id\" = %5")
                          .arg(aCount - 1)
                          .arg(aTable, quoted.join(QLatin1Char(',')), values.join(QLatin1Char(',')))
                          .arg(aModel));
}

// The products, documents and lines: copies of the demo's stock entry of TOUCA.
bool InvBenchAdd(TVantorService& aService) {
    TServerStore& store = aService.Store();
    store.Begin();
    SeedProductsDemo(store);
    SeedPurchasesDemo(store);
    SeedStockDemo(store);
    store.Commit();
    QSqlDatabase db = store.Database();
    const qint64 product = InvBenchKey(db, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'TOUCA'"));
    const qint64 line = InvBenchKey(db, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"ProductId\" = %1 AND \"MoveStock\" = 1").arg(product));
    const qint64 document = InvBenchKey(db, QStringLiteral("SELECT \"InvoiceId\" FROM \"InvItem\" WHERE \"Id\" = %1").arg(line));
    if (!product || !line || !document) return false;
    const qint64 productBase = InvBenchKey(db, QStringLiteral("SELECT max(\"Id\") FROM \"Product\"")) + 1000;
    const qint64 documentBase = InvBenchKey(db, QStringLiteral("SELECT max(\"Id\") FROM \"Documen\"")) + 1000;
    const qint64 lineBase = InvBenchKey(db, QStringLiteral("SELECT max(\"Id\") FROM \"InvItem\"")) + 1000;
    store.Begin();
    const QString productId = QStringLiteral("%1 + n.i").arg(productBase);
    InvBenchCopy(db, QStringLiteral("Product"), product, kInvBenchProducts,
                 {{QStringLiteral("Id"), productId},
                  {QStringLiteral("ProductCode"), QStringLiteral("'INV' || (100000 + n.i)")},
                  {QStringLiteral("Description"), QStringLiteral("'Produto de stock ' || n.i")}});
    InvBenchCopy(db, QStringLiteral("OthProd"), product, kInvBenchProducts, {{QStringLiteral("Id"), productId}});
    // Documents over the last year, a day each in turn.
    InvBenchCopy(db, QStringLiteral("Documen"), document, kInvBenchDocuments,
                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(documentBase)},
                  {QStringLiteral("DocumentNr"), QStringLiteral("100000 + n.i")},
                  {QStringLiteral("DocumentNo"), QStringLiteral("'VES B/' || n.i")},
                  {QStringLiteral("Guid"), QStringLiteral("'bench-' || n.i")},
                  {QStringLiteral("DocumentDate"), QStringLiteral("t.\"DocumentDate\" - (n.i % 365) * 86400000")}});
    InvBenchCopy(db, QStringLiteral("Invoice"), document, kInvBenchDocuments, {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(documentBase)}});
    // Two entries for every exit; each product gets 50 lines.
    InvBenchCopy(db, QStringLiteral("InvItem"), line, kInvBenchMovements,
                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(lineBase)},
                  {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i % %2").arg(documentBase).arg(kInvBenchDocuments)},
                  {QStringLiteral("ProductId"), QStringLiteral("%1 + n.i % %2").arg(productBase).arg(kInvBenchProducts)},
                  {QStringLiteral("MoveStock"), QStringLiteral("CASE WHEN n.i % 3 = 2 THEN -1 ELSE 1 END")},
                  {QStringLiteral("Quantity"), QStringLiteral("1 + n.i % 7")},
                  {QStringLiteral("NetTotal"), QStringLiteral("(1 + n.i % 7) * (0.5 + (n.i % 11) / 10.0)")}});
    store.Commit();
    InvBenchExec(db, QStringLiteral("ANALYZE"));
    std::printf(" %lld lines, %lld of them in documents, %lld of stock products\n",
                InvBenchKey(db, QStringLiteral("SELECT COUNT(*) FROM \"InvItem\"")),
                InvBenchKey(db, QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" i JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\"")),
                InvBenchKey(db, QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" i JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" WHERE p.\"StockInOut\" = 1")));
    return true;
}

struct TInvBenchFigure {
    std::vector<double> Ms;
    void Add(double aMs) { Ms.push_back(aMs); }
    void Print(const char* aName, double aGoal) {
        std::sort(Ms.begin(), Ms.end());
        std::printf("  %-46s median %8.1f  worst %8.1f ms  (goal %.0f ms, %zu runs)\n", aName, Ms[Ms.size() / 2], Ms.back(), aGoal,
                    Ms.size());
    }
};

double InvBenchMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

class InventoryBench : public DCTest::TStandInFixture {};

TEST_F(InventoryBench, InventoryOfAMillionMovements) {
    FrameworkTest::UseDemoCompanyAndClub();
    QElapsedTimer added;
    added.start();
    bool ok = false;
    RunOnServer([&ok](TVantorService& s) { ok = InvBenchAdd(s); });
    ASSERT_TRUE(ok) << "the demo's stock entry to copy";
    std::printf("inventory, %d products and %d movements added (%.0f ms)\n", kInvBenchProducts, kInvBenchMovements, InvBenchMs(added));
    std::fflush(stdout);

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
        TInvBenchFigure answer, paint, csv;
        int rows = 0;
        for (int rep = 0; rep < 3; ++rep) {
            QElapsedTimer t;
            t.start();
            bool done = false;
            double answered = 0;
            vm->CalculateInventoryToDate(company, TViewModelInventory::All, TDateTime::Today().AddDays(-c.DaysAgo), c.Total, false,
                                         [&](bool aOk, const QString& e) {
                                             if (!aOk) std::fprintf(stderr, "%s\n", qPrintable(e));
                                             answered = InvBenchMs(t);
                                             done = true;
                                         });
            // Sleeps between events, as the program's loop does (a spinning
            // wait would take the pinned core from the stand-in).
            QTimer beat;
            beat.setInterval(1);
            beat.start();
            while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QElapsedTimer p;
            p.start();
            screen.grdData()->ApplyFieldSizes();
            screen.grdData()->SelectFirstRow();
            QPixmap shot(screen.size());
            screen.render(&shot);
            paint.Add(InvBenchMs(p));
            answer.Add(answered);
            QElapsedTimer w;
            w.start();
            const QByteArray file = TViewModelInventory::Csv201(vm->InventoryList(), 1);
            csv.Add(InvBenchMs(w));
            rows = int(vm->InventoryList().size());
            if (file.isEmpty()) std::fprintf(stderr, "no file\n");
        }
        std::printf(" %s (%d rows)\n", c.Name, rows);
        answer.Print("request to the rows on the GUI thread", 5000);
        paint.Print("rows to the screen painted", 200);
        csv.Print("CSV 2.01 written", 1000);
        std::fflush(stdout);
    }
}

}  // namespace
