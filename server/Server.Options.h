#pragma once
// The stand-in server's options, from the command line.

#include <QDate>
#include <QDateTime>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

struct TServerOptions {
    QHostAddress Address = QHostAddress(QHostAddress::LocalHost);
    // 0: any free port (printed at start).
    quint16 Port = 8211;
    QString Database;
    // The HTTP Basic user the clients present (their account code).
    QString Account = QStringLiteral("demo");
    // The deployment file (transport-password prefix and digest salt); empty:
    // the usual lookup (VANTOR_DEPLOYMENT_FILE, or beside the executable).
    QString DeploymentFile;
    // Idle minutes before a session expires.
    int SessionMinutes = 20;
    // Members of the demo company made when the database is new.
    int DemoMembers = 300;
    // The day the demo data is made around (its week's Monday); invalid: the
    // fixed day the test suites rely on.
    QDate DemoDay;
    bool Seed = true;
    // Folders served as the update server and browsed by the file explorer; empty: none.
    QString UpdateFolder;
    QString FilesFolder;
    // The mail the server sends goes to files here (it has no mail server); empty: "outbox" beside the database.
    QString Outbox;
    bool Report = true;
    // A file a line per answered request is appended to (status, verb, path,
    // a refusal's text); empty: none. For walking the screens.
    QString RequestLog;
    // Threads that run the application server's calls (each with its own
    // database connection); 0: one per core, at least two. The report
    // server has two of its own.
    int Workers = 0;
    // Requests larger than these are refused (413, 414) without being read.
    qint64 MaxBodyBytes = qint64(32) * 1024 * 1024;
    int MaxUrlBytes = 16 * 1024;
    // A request still incomplete this long after its first byte loses its
    // connection; a connection idle this long between requests is closed.
    int RequestSeconds = 30;
    int IdleSeconds = 30;
    // Connections waiting for a request (idle, or one not arrived whole)
    // kept per client address and in all; past either, the one waiting
    // longest is closed.
    int MaxIdlePerClient = 64;
    int MaxIdleConnections = 1024;
    // Connections open at once per client address and in all; past either,
    // a new one is answered 503 and closed (the open ones go on).
    int MaxConnectionsPerClient = 128;
    int MaxConnections = 4096;
    // Answer bytes all connections together may hold unsent: past it, a
    // connection whose client has not taken its last answer yet runs
    // nothing more of its client's until it has (one that has is served).
    qint64 MaxUnsentBytes = qint64(64) << 20;
    // Request bytes all connections together may hold (read and not yet
    // answered): past it, a request of more than 256 KB is refused 503 as
    // it grows (smaller ones go on). At least MaxBodyBytes.
    qint64 MaxRequestBytes = qint64(256) << 20;
    // The first delay of the answers to a login's sign-ins after repeated
    // failures (doubling up to eight times as much).
    int SignInSlowMs = 1000;
    // A SAF-T generation still running after this many seconds is answered
    // "still working" and finishes in the background.
    int SaftAnswerSeconds = 60;
    // The same for a step of a direct-debit run.
    int DebitAnswerSeconds = 60;
    // How long the digital archive of a SAF-T period takes to be prepared
    // at least (the service it stands in for answers within the day).
    int ArchiveSeconds = 5;
    // Where SAF-T files are posted for submission or validation; empty: sending is off.
    QString TaxAuthorityUrl;
    // Where the sender hands due SMS and push notifications (http on
    // loopback only); empty: they are written to files in the outbox.
    QString SmsDelivery;
    QString PushDelivery;
    // The moment the server's clock starts at (invalid: the system clock).
    QDateTime ClockStart;
    // The address SMS credit orders are sent to.
    QString CreditOrderTo = QStringLiteral("encomendas@vantor.pt");
    // The online-payment service's one demo account, played by the stand-in
    // (nothing leaves the machine); the seed writes it into the first club.
    QString PaymentDemoAccount = QStringLiteral("demo-pay-0001");
    QString PaymentDemoKey = QStringLiteral("demo-pay-key-7f3a");
    bool PrintUnserved = false;
    bool PrintHelp = false;
    bool Demo = false;  // print the demo logins after start
    // Check the demo company's invariants after start (Server.SeedCheck.h), print what breaks them, and exit.
    bool SelfCheck = false;

    bool operator==(const TServerOptions&) const = default;
};

// The text of --help.
QString ServerHelpText();
// Reads the arguments (without the program name); the error text when they are wrong.
std::optional<QString> ParseServerOptions(const QStringList& aArgs, TServerOptions& aOptions);
