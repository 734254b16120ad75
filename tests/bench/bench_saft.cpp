// SAF-T files with a big month: a stand-in database gets N sales documents
// of three lines in one month, then, five times at least (BENCH_RUNS), the
// monthly file is written, zipped and stored as the server does it, with the
// peak memory of the generation, and the file is saved as the screen saves
// it (entry 0 through QSaveFile on a worker) while the GUI thread's longest
// hold is measured. Goals: written, zipped and stored within 15 s a 100,000
// documents, the peak under 300 MB, saved within 5 s, the GUI thread never
// held 50 ms; the file must hold every invoice, or the bench exits non-zero.
//   bench_saft [documents=100000]

#include "Bench.h"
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

#include <algorithm>
#include <vector>

namespace {

// Resident memory of the process in MB: now (VmRSS) or its peak (VmHWM).
double BenchMemoryMb(const QByteArray& aKey) {
    // Linux only: a line such as "VmRSS:   204800 kB" loses its key, and the first word left,
    // 204800, becomes 200 MB. Without the file or the key the answer is -1.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Read in one go, as files under /proc report a size of 0 and a loop on atEnd() would stop at
    // once.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(aKey)) return line.mid(aKey.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}
// The high-water mark covers the whole life of the process, or the time since the last
// BenchResetPeak().
double BenchPeakMb() { return BenchMemoryMb("VmHWM:"); }
// Linux brings VmHWM back down to the present resident size on this write. A refusal goes
// unreported here, so main compares the two figures after the call.
void BenchResetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// How often aText is in file aPath, read a megabyte at a time.
qint64 BenchOccurrences(const QString& aPath, const QByteArray& aText) {
    // -1 rather than 0 for a file that cannot be opened, so that it cannot pass for a file without
    // matches.
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    qint64 n = 0;
    QByteArray carry;
    while (!f.atEnd()) {
        // The tail of the last block goes in front of the new one, so a text cut by the megabyte
        // boundary is still found.
        const QByteArray chunk = carry + f.read(1 << 20);
        for (qsizetype at = chunk.indexOf(aText); at >= 0; at = chunk.indexOf(aText, at + aText.size())) ++n;
        // One byte less than the text: "<InvoiceNo>" has 11 bytes, so 10 are carried. A whole
        // match cannot fit in them and is not counted twice.
        carry = chunk.right(aText.size() - 1);
    }
    return n;
}

// First column of the first row as a key; 0 when there is no row, and also when MIN() runs over an
// empty table and answers NULL.
qint64 BenchKey(TServerStore& aStore, const QString& aSql) {
    QSqlQuery& q = aStore.Run(aSql);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    // The value is copied out first, as finish() drops the row. A SELECT left open in SQLite would
    // keep its read lock into the transactions that follow.
    q.finish();
    return v;
}

// An INSERT of a table's columns that need a value: the given ones, 0 for
// the other required ones.
struct TBenchInsert {
    QString Sql;
    // Names in table order; the question marks of Sql and the list from BenchValues follow this
    // same order, so the three must stay in step.
    QStringList Columns;
    QStringList Links;  // columns with a foreign key
};
// Asks SQLite for the table's layout, so the benchmark needs no column list of its own. Every
// column is named in the INSERT: a table with Id and Name gives ("Id","Name") VALUES (?,?).
TBenchInsert BenchInsertOf(TServerStore& aStore, const QString& aTable) {
    TBenchInsert ins;
    QSqlQuery q(aStore.Database());
    // Field 1 of a table_info row is the column's name.
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    while (q.next()) ins.Columns << q.value(1).toString();
    // Field 3 of a foreign_key_list row is the column in this table that holds the link, not the
    // one it points to.
    q.exec(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(aTable));
    while (q.next()) ins.Links << q.value(3).toString();
    QStringList marks;
    for (int i = 0; i < ins.Columns.size(); ++i) marks << QStringLiteral("?");
    ins.Sql = QStringLiteral("INSERT INTO main.\"%1\" (\"%2\") VALUES (%3)").arg(aTable, ins.Columns.join(QStringLiteral("\",\"")), marks.join(','));
    return ins;
}
// Puts the named values in the order of the question marks. A name in aValues that the table does
// not have is dropped without notice, so a misspelt column shows up as 0 or NULL in the row.
QVariantList BenchValues(const TBenchInsert& aInsert, const QHash<QString, QVariant>& aValues) {
    QVariantList v;
    // Links not given point nowhere; other columns not given hold 0.
    for (const QString& c : aInsert.Columns) {
        // NULL satisfies a foreign key, while 0 would need a parent row with key 0. A null
        // QVariant given by the caller counts as given and is bound as NULL, even for a column
        // that is no declared link.
        const bool link = aInsert.Links.contains(c);
        v << aValues.value(c, link ? QVariant() : QVariant(0));
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int documents = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    // Holds the database and the saved XML and deletes both when main ends; declared before the
    // service, so it outlasts it.
    QTemporaryDir dir;
    TServerOptions o;
    o.Database = dir.filePath(QStringLiteral("bench.db"));
    o.DemoMembers = 4;
    o.Report = false;
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("SAF-T, %1 documents of three lines in one month, %2 runs").arg(documents).arg(runs));
#ifndef NDEBUG
    report.Note(QStringLiteral("  (a debug build: measure the goals in a release build)"));
#endif
    const QString built = QStringLiteral("file written and zipped");
    const QString stored = QStringLiteral("file written, zipped and stored in its record");
    const QString saved = QStringLiteral("file saved by the screen");
    const QString held = QStringLiteral("file saved by the screen: GUI thread's longest hold");
    report.Declare(built);
    // The goal grows with the argument: 20,000 documents get 3,000 ms.
    report.Goal(stored, 15000.0 * documents / 100000.0);
    report.Goal(saved, 5000);
    // Judged on the worst run, since one long freeze is what the user notices.
    report.Goal(held, 50, Bench::TOn::Worst);
    std::vector<double> peaks;
    // Declared outside the block because the save is measured after the service is gone.
    QByteArray zip;
    {
        TVantorService service(o);
        TServerStore& store = service.Store();
        // These keys come from the demo data the service starts with; each document below links to
        // them.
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
        // One transaction for the whole fill. At 100,000 documents that is 500,000 rows, and
        // SQLite would otherwise commit each INSERT by itself.
        store.Begin(true);
        // A single address row and a single movement row, both with key 900000001, serve all the
        // documents, so they must be there before the loop links to them.
        const TBenchInsert addsIns = BenchInsertOf(store, QStringLiteral("DocAdds"));
        store.Run(addsIns.Sql, BenchValues(addsIns, {{"Id", 900000001}, {"CompanyName", QStringLiteral("Vantor Demo, Lda")}, {"AddressIdCp", adds},
                                                      {"AddressIdC", QVariant()}, {"AddressIdBi", QVariant()}}))
            .finish();
        const TBenchInsert moveIns = BenchInsertOf(store, QStringLiteral("InvMove"));
        // Columns ending in "Id" are set to NULL by name, which also covers links the schema does
        // not declare as foreign keys; BenchValues would give those 0. The row's own Id is left
        // out and set afterwards.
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
            // The same key serves the Documen row and its Invoice row, and the lines refer to it
            // through InvoiceId.
            const qint64 id = 800000000 + i;
            // Spreads the documents evenly over 27 days, in key order. With 100,000 of them the
            // step is 23.328 s and the last falls on 27 February at 23:59:36, inside the period
            // asked for below. The product passes 32 bits, hence qint64 before the multiplication.
            const TDateTime date = month.AddSeconds(qint64(i) * 24 * 3600 * 27 / qMax(documents, 1));
            // The totals match the three lines: 3 x 20.0 = 60.0 net and 3 x 24.6 = 73.8 gross.
            // Documents 0, 50, 100 and so on get StatusId 1, which makes 2,000 in 100,000; the
            // invoice count checked later expects these too. Number, Guid and DocumentNo take the
            // loop index, so no two documents share them.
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
        report.Note(QStringLiteral("  documents written to the database: %1 ms").arg(Bench::Ms(t), 0, 'f', 1));

        for (int run = 0; run < runs; ++run) {
            // Comes before each generation, or the peak would still include the fill or an earlier
            // run.
            BenchResetPeak();
            const double base = BenchMemoryMb("VmRSS:");
            // The reset worked if the peak is now within 1 MB of the present size; the slack
            // allows for growth between the two reads. If not, the note below says that the peak
            // belongs to the whole process.
            const bool reset = BenchPeakMb() <= base + 1;
            // One clock for two figures: the first is read once the zip exists, the second after
            // the record is committed, so "stored" includes "built".
            t.restart();
            store.Begin(false);
            // The period runs to the last second of 28 February, so no document of the fill lies
            // outside it.
            const ServerSaft::TSaftFile file = ServerSaft::BuildSaftFile(
                store, {company, month, TDateTime::EncodeDateTime(2027, 2, 28, 23, 59, 59), ServerSaft::kSaftSalesInvoice});
            store.Commit();
            report.Add(built, Bench::Ms(t));
            store.Begin(true);
            // Each run adds a record under its own key, 900000001 + run, so repeats do not
            // collide.
            store.Run(QStringLiteral("INSERT INTO main.\"Saft\" (\"Id\", \"StartDate\", \"EndDate\", \"SaftTypeId\", \"ExtractStateId\", \"ArchiveStateId\","
                                     " \"RecVersion\", \"SaftFileZip\", \"CompanyId\") VALUES (?, ?, ?, 1, 2, 0, ?, ?, ?)"),
                      {900000001 + run, month.Ms(), month.Ms(), month.Ms(), file.Zip, company})
                .finish();
            store.Commit();
            report.Add(stored, Bench::Ms(t));
            // Read after the INSERT, so the memory spent on storing the zip counts towards the
            // peak as well.
            peaks.push_back(BenchPeakMb());
            report.Count(QStringLiteral("invoices of the file"), documents, file.Invoices);
            if (run == 0)
                report.Note(QStringLiteral("  memory: %1 MB resident at the start of the generation%2; zip %3 MB")
                                .arg(base, 0, 'f', 0)
                                .arg(reset ? QString() : QStringLiteral(" (the peak could not be reset: the whole process's)"))
                                .arg(file.Zip.size() / 1e6, 0, 'f', 1));
            zip = file.Zip;
        }
    }
    // max_element on an empty list returns end(), which must not be dereferenced; the check below
    // fails an empty list on its own account.
    const double peak = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    report.Note(QStringLiteral("  peak memory of a generation: median %1 MB, worst %2 MB (goal 300 MB on the worst)")
                    .arg(Bench::Median(peaks), 0, 'f', 0)
                    .arg(peak, 0, 'f', 0));
    report.Check(!peaks.empty() && peak < 300, QStringLiteral("peak memory of a generation %1 MB, over its goal of 300 MB").arg(peak, 0, 'f', 0));

    // The screen's save: entry 0 through QSaveFile on a worker.
    TTaskRunner runner;
    const QString path = dir.filePath(QStringLiteral("saft.xml"));
    for (int run = 0; run < runs; ++run) {
        // Every run then creates the file afresh, and the count at the end cannot read one left by
        // an earlier run.
        QFile::remove(path);
        TBenchGuiHold hold;
        bool done = false;
        QString error;
        QElapsedTimer t;
        t.start();
        hold.Start();
        // The worker gets its own zip and path, while the two callbacks write to this iteration's
        // locals by reference. The iteration must therefore not end before one of them has run,
        // which is what the wait on done is for.
        runner.Run(
            QStringLiteral("save"),
            [zip, path] {
                // The error text is the task's result; an empty one means success, and the check
                // after the wait relies on that.
                QString e;
                SysZip::SaveEntryToFile(zip, path, e);
                return e;
            },
            [&](QString&& e) { error = e, done = true; }, [&](const QString& e) { error = e, done = true; });
        BenchWaitUntil([&] { return done; });
        report.Add(saved, Bench::Ms(t));
        report.Add(held, hold.Stop());
        report.Check(error.isEmpty(), QStringLiteral("file saved by the screen: %1").arg(error));
    }
    // Counts the tags in the XML on disk, independently of the number the generator reported, so
    // an invoice lost in zipping, unzipping or saving shows here.
    report.Count(QStringLiteral("invoices in the saved file"), documents, BenchOccurrences(path, "<InvoiceNo>"));
    return report.Finish() ? 0 : 1;
}
