// SAF-T files with a big month (prints its figures; not a test): a stand-in
// database gets N sales documents of three lines in one month, the monthly
// file is written, zipped and stored as the server does it, with the peak
// memory of the generation; then the file is saved as the screen saves it
// (entry 0 through QSaveFile on a worker) while a 5 ms timer on the GUI
// thread records its longest wait.
//   bench_saft [documents=100000]

#include "Sys.Zip.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "methods/Server.Methods.Saft.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

double BenchMs(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Resident memory of the process in MB: now (VmRSS) or its peak (VmHWM).
double BenchMemoryMb(const QByteArray& aKey) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(aKey)) return line.mid(aKey.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}
double BenchPeakMb() { return BenchMemoryMb("VmHWM:"); }
void BenchResetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

qint64 BenchKey(TServerStore& aStore, const QString& aSql) {
    QSqlQuery& q = aStore.Run(aSql);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return v;
}

// An INSERT of a table's columns that need a value: the given ones, 0 for
// the other required ones.
struct TBenchInsert {
    QString Sql;
    QStringList Columns;
    QStringList Links;  // columns with a foreign key
};
TBenchInsert BenchInsertOf(TServerStore& aStore, const QString& aTable) {
    TBenchInsert ins;
    QSqlQuery q(aStore.Database());
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    while (q.next()) ins.Columns << q.value(1).toString();
    q.exec(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(aTable));
    while (q.next()) ins.Links << q.value(3).toString();
    QStringList marks;
    for (int i = 0; i < ins.Columns.size(); ++i) marks << QStringLiteral("?");
    ins.Sql = QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)").arg(aTable, ins.Columns.join(QStringLiteral("\",\"")), marks.join(','));
    return ins;
}
QVariantList BenchValues(const TBenchInsert& aInsert, const QHash<QString, QVariant>& aValues) {
    QVariantList v;
    // Links not given point nowhere; other columns not given hold 0.
    for (const QString& c : aInsert.Columns) {
        const bool link = aInsert.Links.contains(c);
        v << aValues.value(c, link ? QVariant() : QVariant(0));
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int documents = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    TServerOptions o;
    o.Database = dir.filePath(QStringLiteral("bench.db"));
    o.DemoMembers = 4;
    o.Report = false;
    std::printf("SAF-T, %d documents of three lines in one month\n", documents);
#ifndef NDEBUG
    std::printf("  (a debug build: measure the goals in a release build)\n");
#endif
    QByteArray zip;
    {
        TVantorService service(o);
        TServerStore& store = service.Store();
        const qint64 company = BenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
        const qint64 type = BenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FR'"));
        const qint64 series = BenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\""));
        const qint64 club = BenchKey(store, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = %1").arg(series));
        const qint64 user = BenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\""));
        const qint64 country = BenchKey(store, QStringLiteral("SELECT \"CountryId\" FROM \"Company\" WHERE \"Id\" = %1").arg(company));
        const qint64 currency = BenchKey(store, QStringLiteral("SELECT \"CurrencId\" FROM \"Company\" WHERE \"Id\" = %1").arg(company));
        const qint64 member = BenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
        const qint64 adds = BenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Address\""));

        QElapsedTimer t;
        t.start();
        store.Begin(true);
        const TBenchInsert addsIns = BenchInsertOf(store, QStringLiteral("DocAdds"));
        store.Run(addsIns.Sql, BenchValues(addsIns, {{"Id", 900000001}, {"CompanyName", QStringLiteral("Vantor Demo, Lda")}, {"AddressIdCp", adds},
                                                      {"AddressIdC", QVariant()}, {"AddressIdBi", QVariant()}}))
            .finish();
        const TBenchInsert moveIns = BenchInsertOf(store, QStringLiteral("InvMove"));
        QHash<QString, QVariant> moveValues;
        for (const QString& c : moveIns.Columns)
            if (c.endsWith(QLatin1String("Id")) && c != QLatin1String("Id")) moveValues[c] = QVariant();
        moveValues[QStringLiteral("Id")] = 900000001;
        store.Run(moveIns.Sql, BenchValues(moveIns, moveValues)).finish();
        const TBenchInsert docIns = BenchInsertOf(store, QStringLiteral("Documen"));
        const TBenchInsert invIns = BenchInsertOf(store, QStringLiteral("Invoice"));
        const TBenchInsert lineIns = BenchInsertOf(store, QStringLiteral("InvItem"));
        const TDateTime month = TDateTime::EncodeDateTime(2027, 2, 1);
        const char* const products[] = {"AGUA50", "TSHIRT", "MENSAL"};
        for (int i = 0; i < documents; ++i) {
            const qint64 id = 800000000 + i;
            const TDateTime date = month.AddSeconds(qint64(i) * 24 * 3600 * 27 / qMax(documents, 1));
            QHash<QString, QVariant> d{{"Id", id},
                                       {"DocumentYear", 2027},
                                       {"DocumentNr", i + 1},
                                       {"DocumentDate", date.Ms()},
                                       {"StatusId", i % 50 == 0 ? 1 : 0},
                                       {"StatusDateTime", date.Ms()},
                                       {"DocumentNo", QStringLiteral("FR C12027/%1").arg(i + 1)},
                                       {"SystemEntry", date.Ms()},
                                       {"TaxRegistrationNr", QStringLiteral("2%1").arg(i % 99999999, 8, 10, QLatin1Char('0'))},
                                       {"EntityName", QStringLiteral("Cliente %1").arg(i % 5000)},
                                       {"CompanyTaxRegistrationNr", QStringLiteral("509999990")},
                                       {"MultiplierFlag", 1},
                                       {"Issued", 1},
                                       {"NetTotal", 60.0},
                                       {"TaxAmount", 13.8},
                                       {"GrossTotal", 73.8},
                                       {"Guid", QStringLiteral("{B0000000-0000-0000-0000-%1}").arg(i, 12, 10, QLatin1Char('0'))},
                                       {"PayLimit", date.Ms()},
                                       {"EntityId", member},
                                       {"DocSctId", series},
                                       {"DocSettId", type},
                                       {"UserXIdStatus", user},
                                       {"UserXIdSource", user},
                                       {"ClubId", club},
                                       {"CompanyId", company},
                                       {"DocAddsId", 900000001},
                                       {"CountryIdE", country},
                                       {"CurrencId", currency},
                                       {"RecVersion", date.Ms()}};
            store.Run(docIns.Sql, BenchValues(docIns, d)).finish();
            store.Run(invIns.Sql, BenchValues(invIns, {{"Id", id}, {"PaymentLimit", date.Ms()}, {"VATIncluded", 1}, {"InvMoveId", 900000001},
                                                        {"InvHashId", QVariant()}}))
                .finish();
            for (int l = 0; l < 3; ++l)
                store.Run(lineIns.Sql, BenchValues(lineIns, {{"Id", qint64(id) * 4 + l},
                                                             {"LineNumber", l + 1},
                                                             {"ProductCode", QString::fromLatin1(products[l])},
                                                             {"Description", QStringLiteral("Produto %1").arg(l + 1)},
                                                             {"Quantity", 1.0},
                                                             {"UnitPrice", 20.0},
                                                             {"UnitPriceWithTax", 24.6},
                                                             {"TaxPercent", 23.0},
                                                             {"NetTotal", 20.0},
                                                             {"AmountTotal", 24.6},
                                                             {"InvoiceId", id},
                                                             {"ProductId", QVariant()},
                                                             {"SaleManId", QVariant()},
                                                             {"WhouseId", QVariant()},
                                                             {"TrainerId", QVariant()},
                                                             {"NutrioId", QVariant()},
                                                             {"PenProdId", QVariant()},
                                                             {"TaxGroup", QVariant()}}))
                    .finish();
        }
        store.Commit();
        std::printf("  documents written to the database:   %9.1f ms\n", BenchMs(t));

        BenchResetPeak();
        const double base = BenchMemoryMb("VmRSS:");
        const bool reset = BenchPeakMb() <= base + 1;
        t.restart();
        store.Begin(false);
        const ServerSaft::TSaftFile file =
            ServerSaft::BuildSaftFile(store, {company, month, TDateTime::EncodeDateTime(2027, 2, 28, 23, 59, 59), ServerSaft::kSaftSalesInvoice});
        store.Commit();
        const double built = BenchMs(t);
        store.Begin(true);
        store.Run(QStringLiteral("INSERT INTO \"Saft\" (\"Id\", \"StartDate\", \"EndDate\", \"SaftTypeId\", \"ExtractStateId\", \"ArchiveStateId\","
                                 " \"RecVersion\", \"SaftFileZip\", \"CompanyId\") VALUES (900000001, ?, ?, 1, 2, 0, ?, ?, ?)"),
                  {month.Ms(), month.Ms(), month.Ms(), file.Zip, company})
            .finish();
        store.Commit();
        const double stored = BenchMs(t);
        const double peak = BenchPeakMb();
        zip = file.Zip;
        std::printf("  file written and zipped:              %9.1f ms (%d invoices, zip %.1f MB)\n", built, file.Invoices, file.Zip.size() / 1e6);
        std::printf("  ... and stored in its record:         %9.1f ms\n", stored);
        std::printf("  memory: %.0f MB resident at the start of the generation, peak %.0f MB%s\n", base, peak,
                    reset ? " during it" : " (of the whole process: the peak could not be reset)");
        std::printf("  goal: 100,000 documents written, zipped and stored within 15 s, peak under 300 MB -> %s\n",
                    stored < 15000.0 * qMax(1, file.Invoices) / 100000.0 && peak < 300 ? "met" : "NOT met");
    }

    // The screen's save: entry 0 through QSaveFile on a worker.
    TTaskRunner runner;
    qint64 longest = 0, ticks = 0;
    QElapsedTimer gap;
    gap.start();
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, gap.nsecsElapsed());
        gap.restart();
        ++ticks;
    });
    tick.start();
    const QString path = dir.filePath(QStringLiteral("saft.xml"));
    bool done = false;
    QString error;
    QElapsedTimer t;
    t.start();
    runner.Run(
        QStringLiteral("save"),
        [zip, path] {
            QString e;
            SysZip::SaveEntryToFile(zip, path, e);
            return e;
        },
        [&](QString&& e) { error = e, done = true; }, [&](const QString& e) { error = e, done = true; });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double save = BenchMs(t);
    std::printf("  file saved by the screen:             %9.1f ms (%.1f MB) %s\n", save, QFile(path).size() / 1e6, qPrintable(error));
    std::printf("  GUI timer ticks %lld, longest wait %.1f ms\n", ticks, longest / 1e6);
    std::printf("  goal: saved within 5 s, GUI thread never held over 50 ms -> %s\n",
                save < 5000 && longest < 50 * 1000000LL ? "met" : "NOT met");
    return error.isEmpty() ? 0 : 1;
}
