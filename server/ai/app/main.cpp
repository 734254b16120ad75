// vantor-ai-standin: a loopback stand-in of the AI chat-completions service
// for the demo. Usage: vantor-ai-standin [--port N] (127.0.0.1 only).

#include "AI.StandIn.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

namespace {
void Quit(int) { QCoreApplication::quit(); }
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    quint16 port = 8213;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        // A "--port" without a value after it falls through to the usage message and exit code 2.
        if (args.at(i) == QLatin1String("--port") && i + 1 < args.size()) {
            bool ok = false;
            const uint value = args.at(++i).toUInt(&ok);
            // toUInt rejects text and negative numbers; the range check stops larger ones from
            // wrapping in the cast, where 70000 would become 4464.
            if (!ok || value > 65535) {
                err << "vantor-ai-standin: not a port: " << args.at(i) << "\n";
                return 2;
            }
            port = quint16(value);
        } else {
            err << "vantor-ai-standin: usage: vantor-ai-standin [--port N]\n";
            // Asking for help counts as success, while any other unexpected argument gives 2; 1 is
            // kept for a failed listen.
            return args.at(i) == QLatin1String("--help") ? 0 : 2;
        }
    }
    TAIStandInServer server;
    if (!server.Start(port)) {
        err << "vantor-ai-standin: cannot listen on 127.0.0.1:" << port << ": " << server.errorString() << "\n";
        return 1;
    }
    out << "vantor-ai-standin: " << server.Url() << "\n";
    // exec() runs until the program quits, so buffered text could otherwise stay unseen by whoever
    // waits for the address.
    out.flush();
    std::signal(SIGINT, Quit);
    std::signal(SIGTERM, Quit);
    return app.exec();
}
