// Issuing through the gate: a stand-in database issues N invoice-receipts
// of three lines a run, five runs at least (BENCH_RUNS), one transaction
// each as the sale's method does, every one computed again, checked,
// numbered, signed and chained in one numbering; then the chain of every
// run is read back and every tenth signature verified. The figure is the
// time a document of a run (goal 2 ms, 500 documents a second on one core,
// on the median of the runs); a refusal, a link missing from the chain or
// a broken signature fails the bench, which then exits non-zero.
//   bench_issuing [documents a run=2000]

#include "Bench.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Server.Signing.h"
#include "Server.Store.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <ctime>

namespace {

// The process's processor time: on a busy machine the wall clock counts the
// waits for a core too.
double IssueBenchCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

qint64 IssueBenchKey(TServerStore& aStore, const QString& aSql) {
    QSqlQuery& q = aStore.Run(aSql);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int documents = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    const int runs = Bench::Runs();
    QTemporaryDir dir;
    TServerOptions o;
    o.Database = dir.filePath(QStringLiteral("bench.db"));
    o.DemoMembers = 4;
    o.Report = false;
    Bench::TReport report(
        QStringLiteral("Issuing through the gate, %1 documents of three lines a run, signed and chained, %2 runs").arg(documents).arg(runs));
#ifndef NDEBUG
    report.Note(QStringLiteral("  (a debug build: measure the goals in a release build)"));
#endif
    const QString each = QStringLiteral("a document issued, signed and chained (wall clock)");
    const QString cpuEach = QStringLiteral("a document issued, signed and chained (processor time)");
    report.Goal(each, 2);
    report.Declare(cpuEach);
    TVantorService service(o);
    TServerStore& store = service.Store();
    const qint64 series = IssueBenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\""));
    const qint64 user = IssueBenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\""));
    const int year = store.Now().Year();

    int refused = 0, issued = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const double cpuStart = IssueBenchCpuSeconds();
        for (int i = 0; i < documents; ++i) {
            ServerSettlement::TSaleRequest r;
            r.TypeCode = QStringLiteral("FR");
            r.DocSctId = series;
            r.UserXId = user;
            r.DueDays = 0;
            r.Guid = QStringLiteral("{B0000000-0000-4000-8000-%1}").arg(run * documents + i, 12, 10, QLatin1Char('0'));
            for (int l = 0; l < 3; ++l) {
                ServerSettlement::TSaleLine line;
                line.Description = QStringLiteral("Artigo %1").arg(l + 1);
                line.Quantity = 1 + l;
                line.UnitPriceWithTax = 1.99 + i % 17 + l * 0.35;
                line.TaxPercent = l == 2 ? 6 : 23;
                r.Lines << line;
            }
            store.Begin(true);
            const ServerSettlement::TResult done = ServerSettlement::IssueSale(store, r);
            store.Commit();
            if (done.Success) {
                ++issued;
            } else if (refused++ == 0) {
                report.Check(false, QStringLiteral("a document refused: %1").arg(done.Message));
            }
        }
        report.Add(each, Bench::Ms(t) / qMax(1, documents));
        report.Add(cpuEach, (IssueBenchCpuSeconds() - cpuStart) * 1000.0 / qMax(1, documents));
    }
    report.Count(QStringLiteral("documents refused"), 0, refused);

    // The chain read back: every link follows, every tenth signature checked.
    int checked = 0, broken = 0, n = 0;
    QElapsedTimer read;
    read.start();
    {
        store.Begin(false);
        const QByteArray key = ServerSigning::PublicKeyPem(store);
        QSqlQuery& q = store.Run(QStringLiteral("SELECT d.\"DocumentDate\", d.\"SystemEntry\", d.\"DocumentNo\", d.\"GrossTotal\", h.\"Hash\" "
                                                "FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" "
                                                "JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" WHERE s.\"TypeCode\" = 'FR' AND d.\"DocSctId\" = ? "
                                                "AND d.\"DocumentYear\" = ? ORDER BY d.\"DocumentNr\""),
                                 {series, year});
        QString previous;
        while (q.next()) {
            const QString hash = q.value(4).toString();
            if (n++ % 10 == 0) {
                ++checked;
                const QString text = ServerSigning::SignedText(TDateTime::FromMs(q.value(0).toLongLong()),
                                                               TDateTime::FromMs(q.value(1).toLongLong()), q.value(2).toString(),
                                                               q.value(3).toDouble(), previous);
                if (!ServerSigning::Verify(key, text, hash)) ++broken;
            }
            previous = hash;
        }
        q.finish();
        store.Commit();
    }
    report.Note(QStringLiteral("  the chain read back once, every tenth signature verified: %1 ms").arg(Bench::Ms(read), 0, 'f', 1));
    report.Count(QStringLiteral("documents in the chain"), qint64(documents) * runs, n);
    report.Count(QStringLiteral("signatures checked"), (qint64(documents) * runs + 9) / 10, checked);
    report.Count(QStringLiteral("signatures broken"), 0, broken);
    report.Count(QStringLiteral("documents issued"), qint64(documents) * runs, issued);
    return report.Finish() ? 0 : 1;
}
