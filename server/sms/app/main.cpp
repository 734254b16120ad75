// vantor-sms-standin: a loopback stand-in of the SMS gateway for the demo.
// Usage: vantor-sms-standin [--port N] [--state FILE] [--account USER] [--credits N]
// The account (made when the state has none of that user) takes its password
// from VANTOR_SMS_STANDIN_PASSWORD, by default the demo club's.

#include "SMS.StandIn.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

namespace {
// Ends the event loop, so app.exec() returns in main and the gateway and server are destroyed in
// the ordinary way.
void Quit(int) { QCoreApplication::quit(); }
}  // namespace

// Exit codes: 2 for a bad option or value, 1 when the state does not read or the port cannot be
// opened, 0 after --help or a signal.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    quint16 port = 8214;
    QString state, user = QStringLiteral("demo-sms");
    qint64 credits = 1000;
    const QStringList args = app.arguments();
    const QString usage = QStringLiteral("usage: vantor-sms-standin [--port N] [--state FILE] [--account USER] [--credits N]\n");
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // An option given last without its value matches no branch below and ends in the usage
        // text.
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--port") && hasValue) {
            const uint value = args.at(++i).toUInt(&ok);
            // Checked on the wide value: 70000 would wrap to 4464 as a quint16. 0 passes and takes
            // any free port.
            ok = ok && value <= 65535;
            port = quint16(value);
        } else if (a == QLatin1String("--state") && hasValue) {
            state = args.at(++i);
        } else if (a == QLatin1String("--account") && hasValue) {
            user = args.at(++i).trimmed();
            ok = !user.isEmpty();
        } else if (a == QLatin1String("--credits") && hasValue) {
            credits = args.at(++i).toLongLong(&ok);
            ok = ok && credits >= 0;
        } else {
            (a == QLatin1String("--help") ? out : err) << usage;
            return a == QLatin1String("--help") ? 0 : 2;
        }
        if (!ok) {
            // i already stands on the value here, while a still refers to the option.
            err << "vantor-sms-standin: not a valid value for " << a << ": " << args.at(i) << "\n";
            return 2;
        }
    }
    TSmsStandIn gateway(state);
    if (!gateway.Error().isEmpty()) {
        err << "vantor-sms-standin: " << gateway.Error() << "\n";
        return 1;
    }
    QString password = qEnvironmentVariable("VANTOR_SMS_STANDIN_PASSWORD");
    if (password.isEmpty()) password = QStringLiteral("demo-sms-pass");
    // An account restored from the state keeps its own balance and password; --credits counts for
    // a new one.
    gateway.AddAccount(user, password, credits);
    TSmsStandInServer server(gateway);
    if (!server.Start(port)) {
        err << "vantor-sms-standin: cannot listen on 127.0.0.1:" << port << ": " << server.errorString() << "\n";
        return 1;
    }
    // Port and balance are read back, as either may differ from the options.
    out << "vantor-sms-standin: gateway " << server.BaseUrl() << " (account " << user << ", " << gateway.Balance(user).value_or(0)
        << " credits)\n";
    out << "vantor-sms-standin: sending " << server.SendUrl() << "\n";
    // Without the flush the lines could stay in the stream's buffer while exec() blocks.
    out.flush();
    std::signal(SIGINT, Quit);
    std::signal(SIGTERM, Quit);
    return app.exec();
}
