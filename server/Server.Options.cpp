#include "Server.Options.h"

#include "Sys.Http.h"
#include "Sys.Net.h"

#include <QUrl>

QString ServerHelpText() {
    return QStringLiteral(
        "vantor-server: local stand-in of the application server and the report server.\n"
        "\n"
        "Usage: vantor-server [options]\n"
        "\n"
        "  --database FILE        SQLite database file; created with the demo company when missing\n"
        "                         (default: vantor-demo.db in the current folder)\n"
        "  --address ADDR         address to listen on (default 127.0.0.1)\n"
        "  --port N               application server port; 0 picks a free port and prints it\n"
        "                         (default 8211); the report server listens on port + 1\n"
        "  --account CODE         account code the clients use as HTTP Basic user (default demo);\n"
        "                         the password is the deployment's transport prefix and this code\n"
        "  --deployment FILE      deployment settings file shared with the clients\n"
        "                         (default: $VANTOR_DEPLOYMENT_FILE, else deployment.ini beside the program);\n"
        "                         its HelpDeskEmail is the help desk's mailbox (default suporte@vantor.pt)\n"
        "  --session-minutes N    idle minutes before a session expires (default 20)\n"
        "  --demo-members N       members of the demo company made in a new database (default 300)\n"
        "  --demo-day DAY         make the demo data of a new database around DAY (YYYY-MM-DD, or\n"
        "                         today); without it, around Monday 5 January 2026\n"
        "  --no-seed              leave a new database empty (tables only)\n"
        "  --update-folder DIR    serve DIR as the update server (Beta.txt, the update index, installers)\n"
        "  --files-folder DIR     the only folder the file explorer methods may read\n"
        "  --outbox DIR           where the e-mails of the server (password-recovery PINs, new\n"
        "                         credentials) are written, one .eml file each, readable by the\n"
        "                         owner only (default: outbox beside the database)\n"
        "  --request-log FILE     append a line per request answered: status, verb, the path (its\n"
        "                         first 300 characters) and, for a refusal, its text; passwords,\n"
        "                         PINs, keys, IBANs, card and tax numbers are written as ***\n"
        "  --no-report            do not start the report server\n"
        "  --workers N            threads that run the application server's calls, each with its\n"
        "                         own database connection (default: one per core, at least 2)\n"
        "  --max-body-mb N        largest request body accepted, in MB (default 32; larger: 413)\n"
        "  --max-url-kb N         longest request path accepted, in KB (default 16; longer: 414)\n"
        "  --request-timeout N    seconds a request may take to arrive whole before its\n"
        "                         connection is dropped (default 30)\n"
        "  --idle-timeout N       seconds a connection may stay idle between requests (default 30)\n"
        "  --max-connections-per-client N  connections open at once from one address (default 128;\n"
        "                         more: 503)\n"
        "  --max-connections N    connections open at once in all (default 4096; more: 503)\n"
        "  --max-unsent-mb N      answer bytes all connections together may hold unsent, in MB\n"
        "                         (default 64): past it, a connection whose client has not read its\n"
        "                         last answer runs nothing more until it has\n"
        "  --max-request-mb N     request bytes all connections together may hold, in MB (default\n"
        "                         256, at least --max-body-mb): past it, a request of more than\n"
        "                         256 KB is refused (503) as it grows\n"
        "  --saft-answer-seconds N  seconds a SAF-T generation may take before the call answers\n"
        "                         that the server is still working on it (default 60)\n"
        "  --debit-answer-seconds N  the same for a step of a direct-debit run (default 60)\n"
        "  --archive-seconds N      seconds the digital archive of a SAF-T period takes at least (default 5)\n"
        "  --tax-authority-url URL  address the SAF-T files are posted to for submission or\n"
        "                         validation (https, or http on loopback); none: sending is off\n"
        "  --sms-delivery URL     where due SMS are posted (http on loopback); none: files in the outbox\n"
        "  --push-delivery URL    where due push notifications are posted (http on loopback); none: files\n"
        "  --clock YYYY-MM-DDTHH:MM:SS  the moment the server's clock starts at (default: now)\n"
        "  --credit-order-to EMAIL  the address SMS credit orders go to\n"
        "  --payment-demo-account ID, --payment-demo-key KEY\n"
        "                         the online-payment demo account the stand-in plays\n"
        "  --demo                 print the demo logins and their password after start\n"
        "  --self-check           after start (the demo company made when the database is new),\n"
        "                         check the demo's invariants at the demo's moment, print the first\n"
        "                         record that breaks each, and exit (1 when one breaks)\n"
        "  --unserved             print the catalogue methods this server does not serve, and exit\n"
        "  --help                 print this text, and exit\n");
}

namespace {
// Deliveries go to a fake beside the server, never out.
bool IsLoopbackHttpUrl(const QString& aUrl) {
    const QUrl url(aUrl.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme().toLower() == u"http" && TSysNet::IsLoopbackHost(url.host());
}
}  // namespace

std::optional<QString> ParseServerOptions(const QStringList& aArgs, TServerOptions& o) {
    for (int i = 0; i < aArgs.size(); ++i) {
        const QString& a = aArgs.at(i);
        auto value = [&](QString& aOut) -> std::optional<QString> {
            if (i + 1 >= aArgs.size()) return QStringLiteral("%1 needs a value").arg(a);
            aOut = aArgs.at(++i);
            return std::nullopt;
        };
        auto number = [&](int aMin, int aMax, int& aOut) -> std::optional<QString> {
            QString text;
            if (auto e = value(text)) return e;
            bool ok = false;
            const int n = text.toInt(&ok);
            if (!ok || n < aMin || n > aMax)
                return QStringLiteral("%1: %2 is not a number from %3 to %4").arg(a, text).arg(aMin).arg(aMax);
            aOut = n;
            return std::nullopt;
        };
        std::optional<QString> error;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) o.PrintHelp = true;
        else if (a == QLatin1String("--unserved")) o.PrintUnserved = true;
        else if (a == QLatin1String("--demo")) o.Demo = true;
        else if (a == QLatin1String("--self-check")) o.SelfCheck = true;
        else if (a == QLatin1String("--no-seed")) o.Seed = false;
        else if (a == QLatin1String("--no-report")) o.Report = false;
        else if (a == QLatin1String("--database")) error = value(o.Database);
        else if (a == QLatin1String("--account")) error = value(o.Account);
        else if (a == QLatin1String("--deployment")) error = value(o.DeploymentFile);
        else if (a == QLatin1String("--update-folder")) error = value(o.UpdateFolder);
        else if (a == QLatin1String("--files-folder")) error = value(o.FilesFolder);
        else if (a == QLatin1String("--outbox")) error = value(o.Outbox);
        else if (a == QLatin1String("--request-log")) error = value(o.RequestLog);
        else if (a == QLatin1String("--address")) {
            QString text;
            error = value(text);
            if (!error && !o.Address.setAddress(text)) error = QStringLiteral("--address: %1 is not an address").arg(text);
        } else if (a == QLatin1String("--port")) {
            int n = 0;
            error = number(0, 65534, n);
            o.Port = static_cast<quint16>(n);
        } else if (a == QLatin1String("--session-minutes")) error = number(1, 24 * 60, o.SessionMinutes);
        else if (a == QLatin1String("--demo-members")) error = number(0, 1000000, o.DemoMembers);
        else if (a == QLatin1String("--demo-day")) {
            QString text;
            error = value(text);
            if (!error) {
                o.DemoDay = text == QLatin1String("today") ? QDate::currentDate() : QDate::fromString(text, Qt::ISODate);
                if (!o.DemoDay.isValid()) error = QStringLiteral("--demo-day: %1 is neither a date (YYYY-MM-DD) nor today").arg(text);
            }
        } else if (a == QLatin1String("--workers")) error = number(1, 256, o.Workers);
        else if (a == QLatin1String("--max-body-mb")) {
            int n = 0;
            error = number(1, 4096, n);
            o.MaxBodyBytes = qint64(n) * 1024 * 1024;
        } else if (a == QLatin1String("--max-url-kb")) {
            int n = 0;
            error = number(1, 1024, n);
            o.MaxUrlBytes = n * 1024;
        } else if (a == QLatin1String("--request-timeout")) error = number(1, 3600, o.RequestSeconds);
        else if (a == QLatin1String("--idle-timeout")) error = number(1, 86400, o.IdleSeconds);
        else if (a == QLatin1String("--max-connections-per-client")) error = number(1, 1000000, o.MaxConnectionsPerClient);
        else if (a == QLatin1String("--max-connections")) error = number(1, 1000000, o.MaxConnections);
        else if (a == QLatin1String("--max-unsent-mb")) {
            int n = 0;
            error = number(1, 65536, n);
            o.MaxUnsentBytes = qint64(n) * 1024 * 1024;
        } else if (a == QLatin1String("--max-request-mb")) {
            int n = 0;
            error = number(1, 65536, n);
            o.MaxRequestBytes = qint64(n) * 1024 * 1024;
        }
        else if (a == QLatin1String("--saft-answer-seconds")) error = number(0, 7200, o.SaftAnswerSeconds);
        else if (a == QLatin1String("--archive-seconds")) error = number(0, 86400, o.ArchiveSeconds);
        else if (a == QLatin1String("--debit-answer-seconds")) error = number(0, 7200, o.DebitAnswerSeconds);
        else if (a == QLatin1String("--tax-authority-url")) error = value(o.TaxAuthorityUrl);
        else if (a == QLatin1String("--sms-delivery")) error = value(o.SmsDelivery);
        else if (a == QLatin1String("--push-delivery")) error = value(o.PushDelivery);
        else if (a == QLatin1String("--credit-order-to")) error = value(o.CreditOrderTo);
        else if (a == QLatin1String("--payment-demo-account")) error = value(o.PaymentDemoAccount);
        else if (a == QLatin1String("--payment-demo-key")) error = value(o.PaymentDemoKey);
        else if (a == QLatin1String("--clock")) {
            QString text;
            error = value(text);
            if (!error) {
                o.ClockStart = QDateTime::fromString(text, Qt::ISODate);
                if (!o.ClockStart.isValid()) error = QStringLiteral("--clock: %1 is not a moment (YYYY-MM-DDTHH:MM:SS)").arg(text);
            }
        } else error = QStringLiteral("unknown option %1 (see --help)").arg(a);
        if (error) return error;
    }
    if (o.Account.isEmpty()) return QStringLiteral("--account may not be empty");
    if (o.MaxRequestBytes < o.MaxBodyBytes) return QStringLiteral("--max-request-mb may not be less than --max-body-mb");
    if (!o.TaxAuthorityUrl.isEmpty() && !IsHttpsOrLoopbackUrl(o.TaxAuthorityUrl))
        return QStringLiteral("--tax-authority-url: %1 is neither https nor http on loopback").arg(o.TaxAuthorityUrl);
    for (const QString* url : {&o.SmsDelivery, &o.PushDelivery})
        if (!url->isEmpty() && !IsLoopbackHttpUrl(*url))
            return QStringLiteral("%1 is not an address on loopback").arg(*url);
    if (o.Database.isEmpty()) o.Database = QStringLiteral("vantor-demo.db");
    return std::nullopt;
}
