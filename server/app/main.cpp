// vantor-server: the local stand-in of the application server and the report server.

#include "Server.Http.h"
#include "Server.Options.h"
#include "Server.Service.h"

#include <QGuiApplication>
#include <QTextStream>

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
        out << "Demo logins (password \"" << TVantorService::DemoPassword() << "\"):\n";
        for (const QString& l : TVantorService::DemoLogins()) out << "  " << l << "\n";
    }
    out.flush();
    std::signal(SIGINT, Quit);
    std::signal(SIGTERM, Quit);
    const int rc = app.exec();
    server.Stop();
    return rc;
}
