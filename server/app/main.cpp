// vantor-server: the local stand-in of the application server and the report server.

#include "Server.Http.h"
#include "Server.Automation.h"
#include "Server.Messaging.h"
#include "Server.Store.h"
#include "Server.Options.h"
#include "Server.Seed.h"
#include "Server.SeedCheck.h"
#include "Server.Service.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#include <csignal>
#include <malloc.h>

namespace {
void Quit(int) { QCoreApplication::quit(); }
}  // namespace

int main(int argc, char* argv[]) {
    // The workers allocate and free a page's worth of objects per call:
    // memory freed is kept for the next call rather than handed back to
    // the system each time (each hand-back flushes every core's mappings).
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    // The report documents are laid out with fonts, which need a GUI
    // application; the server has no window, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    TServerOptions options;
    QStringList args = app.arguments();
    args.removeFirst();
    if (const auto error = ParseServerOptions(args, options)) {
        err << "vantor-server: " << *error << "\n";
        return 2;
    }
    if (options.PrintHelp) {
        out << ServerHelpText();
        return 0;
    }
    if (options.PrintUnserved) {
        const QStringList list = TVantorService::UnservedMethods();
        for (const QString& m : list) out << m << "\n";
        out << list.size() << " methods not served yet\n";
        return 0;
    }
    if (options.ClockStart.isValid()) {
        // Every "now" of the server runs on from the given moment.
        const TDateTime start = TDateTime::FromQDateTime(options.ClockStart);
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        TDateTime::SetClock([start, elapsed] { return start.AddMs(elapsed->elapsed()); });
    }
    TVantorServerThread server(options);
    QString error;
    if (!server.StartAndWait(&error)) {
        err << "vantor-server: " << error << "\n";
        return 1;
    }
    out << "vantor-server: application server on http://" << options.Address.toString() << ":" << server.Port()
        << "/datasnap/rest/ (account " << options.Account << ")\n";
    if (server.ReportPort()) out << "vantor-server: report server on port " << server.ReportPort() << "\n";
    out << "vantor-server: database " << options.Database << "\n";
    if (options.Demo) {
        // Every login the database holds, the ones made after the first too.
        TServerStore store(options.Database, TServerStore::TOpen::Worker);
        store.Begin(false);
        const QStringList logins = DemoCompanyLogins(store);
        const QStringList documents = DemoLocalDocuments(store);
        store.Rollback();
        // Before the logins, whose count ends what a starter waits for.
        for (const QString& d : documents) out << "Demo documents of " << d << "\n";
        out << "Demo logins (password \"" << TVantorService::DemoPassword() << "\"):\n";
        for (const QString& l : logins) out << "  " << l << "\n";
        out << logins.size() << " demo logins.\n";
    }
    out.flush();
    if (options.SelfCheck) {
        // At the server's now: the demo made at this start lies before it.
        SeedCheck::TContext context;
        context.Now = TDateTime::Now();
        context.FilesFolder = options.FilesFolder;
        if (server.ReportPort()) context.ReportBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server.ReportPort());
        context.Fetch = [](const QString& aUrl) { return SeedCheck::LoopbackGet(aUrl); };
        TServerStore store(options.Database, TServerStore::TOpen::Worker);
        store.Begin(false);
        const QList<SeedCheck::TFault> faults = SeedCheck::Run(store, context);
        store.Rollback();
        for (const SeedCheck::TFault& f : faults) out << f.Invariant << ": " << f.Record << "\n";
        out << (faults.isEmpty() ? "self-check: every invariant holds\n" : "self-check: invariants broken\n");
        out.flush();
        server.Stop();
        return faults.isEmpty() ? 0 : 1;
    }
    // The sender: a pass every 30 s on a connection of its own, one at a time.
    std::atomic_bool passing{false};
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, [&options, &passing] {
        if (passing.exchange(true)) return;
        QThreadPool::globalInstance()->start([&options, &passing] {
            try {
                TServerStore store(options.Database, TServerStore::TOpen::Worker);
                TMessageSender::RunPass(store, options);
                // The automations after the sender: what a run makes goes at the next pass.
                TAutomationRunner::RunPass(store, options);
            } catch (const std::exception& e) {
                QTextStream(stderr) << "vantor-server: sender: " << e.what() << "\n";
            }
            passing = false;
        });
    });
    sender.start(TMessageSender::PassSeconds * 1000);
    std::signal(SIGINT, Quit);
    std::signal(SIGTERM, Quit);
    const int rc = app.exec();
    sender.stop();
    QThreadPool::globalInstance()->waitForDone();
    server.Stop();
    return rc;
}
