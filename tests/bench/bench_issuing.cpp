// Issuing through the gate (prints its figures; not a test): a stand-in
// database issues N invoice-receipts of three lines, one transaction each as
// the sale's method does, every one computed again, checked, numbered,
// signed and chained in one numbering; then the chain is read back and
// every tenth signature verified.
//   bench_issuing [documents=10000]

#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Server.Signing.h"
#include "Server.Store.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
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
    const int documents = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    TServerOptions o;
    o.Database = dir.filePath(QStringLiteral("bench.db"));
    o.DemoMembers = 4;
    o.Report = false;
    std::printf("Issuing through the gate, %d documents of three lines, signed and chained\n", documents);
#ifndef NDEBUG
    std::printf("  (a debug build: measure the goals in a release build)\n");
#endif
    TVantorService service(o);
    TServerStore& store = service.Store();
    const qint64 series = IssueBenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\""));
    const qint64 user = IssueBenchKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\""));

    int refused = 0;
    QString lastRefusal;
    QElapsedTimer t;
    t.start();
    const double cpuStart = IssueBenchCpuSeconds();
    for (int i = 0; i < documents; ++i) {
        ServerSettlement::TSaleRequest r;
        r.TypeCode = QStringLiteral("FR");
        r.DocSctId = series;
        r.UserXId = user;
        r.DueDays = 0;
        r.Guid = QStringLiteral("{B0000000-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0'));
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
        if (!done.Success) {
            ++refused;
            lastRefusal = done.Message;
        }
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    const double cpu = IssueBenchCpuSeconds() - cpuStart;
    std::printf("  issued: %d in %.2f s, %.0f documents/s, %.3f ms each (refused: %d%s%s)\n", documents - refused, seconds,
                (documents - refused) / seconds, seconds * 1000.0 / qMax(1, documents), refused, refused ? ", " : "",
                lastRefusal.toUtf8().constData());
    std::printf("  processor time: %.2f s, %.3f ms each (%.0f documents per processor second)\n", cpu, cpu * 1000.0 / qMax(1, documents),
                (documents - refused) / qMax(cpu, 1e-9));

    // The chain read back: every link follows, every tenth signature checked.
    t.restart();
    store.Begin(false);
    const QByteArray key = ServerSigning::PublicKeyPem(store);
    QSqlQuery& q = store.Run(QStringLiteral("SELECT d.\"DocumentDate\", d.\"SystemEntry\", d.\"DocumentNo\", d.\"GrossTotal\", h.\"Hash\" "
                                            "FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" "
                                            "JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" WHERE s.\"TypeCode\" = 'FR' AND d.\"DocSctId\" = ? "
                                            "AND d.\"DocumentYear\" = ? ORDER BY d.\"DocumentNr\""),
                             {series, store.Now().Year()});
    QString previous;
    int checked = 0, broken = 0, n = 0;
    while (q.next()) {
        const QString hash = q.value(4).toString();
        if (n++ % 10 == 0) {
            ++checked;
            const QString text = ServerSigning::SignedText(TDateTime::FromMs(q.value(0).toLongLong()), TDateTime::FromMs(q.value(1).toLongLong()),
                                                           q.value(2).toString(), q.value(3).toDouble(), previous);
            if (!ServerSigning::Verify(key, text, hash)) ++broken;
        }
        previous = hash;
    }
    q.finish();
    store.Commit();
    std::printf("  chain of %d: %d signatures checked, %d broken, in %.2f s\n", n, checked, broken, t.nsecsElapsed() / 1e9);
    std::printf("  goal: >= 500 documents/s on one core: %s\n", (documents - refused) / seconds >= 500 ? "met" : "NOT met");
    return broken == 0 && refused == 0 ? 0 : 1;
}
