#pragma once
// What the stand-in server answers, apart from HTTP: a request (verb, raw
// path, headers, body) in, a reply (status, body, session header) out. The
// HTTP front end (Server.Http.h) only moves bytes.
//
// Every request is checked against the account's HTTP Basic credentials;
// every method but the sign-in and the connection test needs a live session
// ("Pragma: dssession=..."), else it is answered 403 {"SessionExpired": ...};
// then the method's access rule (Server.Methods.h) decides, 403 "Acesso
// negado: ..." when it refuses. Each call runs in one database transaction
// on the calling thread's connection. Handle() may be called from any
// thread that holds a TWorkerConnection, or from the one that made the
// service.

#include "Server.Call.h"
#include "Server.Filter.h"
#include "Server.Logins.h"
#include "Server.Options.h"
#include "Server.Store.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

struct TServerRequest {
    QByteArray Verb;
    QByteArray Path;  // raw, as sent
    QByteArray Authorization;
    QByteArray Pragma;
    QByteArray Body;
    // The client's address (the source that guesses are counted against);
    // empty for a call made in-process.
    QString Peer;
};

struct TServerReply {
    int Status = 200;
    QByteArray ContentType = "application/json; charset=UTF-8";
    QByteArray Body;
    QByteArray Pragma;  // "dssession=..." when a session starts
    // How much later the HTTP front sends the answer (a sign-in slowed
    // after repeated failures); no worker waits meanwhile.
    qint64 DelayMs = 0;
};

class TVantorService {
public:
    // Opens (and, when new and asked to, seeds) the database.
    explicit TVantorService(const TServerOptions& aOptions);
    ~TVantorService();

    TServerReply Handle(const TServerRequest& aRequest);
    // Tests: run before each call of the application server, on the thread
    // that serves it, with its server class and method (a stand-in that
    // answers slowly, a count of the calls a screen makes); empty: none.
    using TBeforeCall = std::function<void(const QString& aServerClass, const QString& aMethod)>;
    static void SetBeforeCall(TBeforeCall aHook);
    // The report server's requests.
    TServerReply HandleReport(const TServerRequest& aRequest);
    // A GET of the update folder ("/Beta.txt", ...); status 404 when absent.
    TServerReply HandleUpdateFile(const QByteArray& aPath) const;

    // The service's own connection (seeding, tests), for the thread that made the service.
    TServerStore& Store() { return *FStore; }
    // The connection of the calling thread: a worker's own while a
    // TWorkerConnection lives on it, else the service's.
    TServerStore& CallStore();
    // A database connection of the calling worker thread for as long as it lives.
    class TWorkerConnection {
    public:
        explicit TWorkerConnection(TVantorService& aService);
        ~TWorkerConnection();
        TWorkerConnection(const TWorkerConnection&) = delete;
        TWorkerConnection& operator=(const TWorkerConnection&) = delete;

    private:
        std::unique_ptr<TServerStore> FStore;
    };
    const TServerOptions& Options() const { return FOptions; }
    // The report server's port once it listens (0: none); its addresses
    // serve the digital archives.
    // Set once it listens (the archives of a demo made at this start are made then).
    void SetReportPort(quint16 aPort);
    quint16 ReportPort() const { return FReportPort; }
    // The demo's moment when this start made the demo company (zero: the
    // database was there, or left empty).
    TDateTime SeededAt() const { return FSeededAt; }
    // The members' scheduled status changes come due by today, applied once
    // a day: at the start and at the first call of each new day (on the
    // calling thread's connection, in a transaction of its own).
    void ApplyDueMemberStates();
    // Where the pages of recent searches start (shared by the workers).
    TPageAnchors& PageAnchors() { return FPageAnchors; }

    // A new session for a signed-in login (its id is made here).
    std::shared_ptr<TServerSession> StartSession(const TServerSession& aSession);
    // Whether another device than aDeviceId holds a session of the login.
    bool OtherDeviceHoldsSession(qint64 aUserXId, const QString& aDeviceId) const;
    // Ends every session at once (as a long idle time would).
    void ExpireSessions();
    // For a database whose content was put back from a copy while the
    // service runs: ends every session and forgets what earlier calls left
    // (where pages of searches start); the sign-in failures, PINs and
    // sources where logins signed in are those the copy holds.
    void ForgetCalls();
    int SessionCount() const;
    // Ends one session; false when there is none of that id.
    bool EndSession(const QString& aId);
    // Ends every session of a login but aKeep; how many ended. A login's new
    // password, set by any way, ends its other sessions.
    int EndSessionsOfUser(qint64 aUserXId, const QString& aKeep = QString());
    // The session changed the password it had to change: it may work now.
    void PasswordChanged(const QString& aSessionId);
    // Sign-in failures and recovery PINs of each login and source
    // (Server.Logins.h), and the steady clock they are counted on.
    TGuessLimiter& Guesses() { return FGuesses; }
    qint64 GuessClock() const { return FGuessClock.elapsed(); }
    // The writer of the sign-in log (Server.Logins.h).
    TSignInLog& SignInLog() { return *FSignInLog; }

    // "Class.Method" of every catalogue method not served yet.
    static QStringList UnservedMethods();
    // What a session that must change its password may call beside its own
    // session (TSMSession.*) and what needs no session (the sign-in, the
    // recovery by PIN): the change, and what the sign-in screen reads before
    // it shows the change (its settings, the clubs and the club chosen).
    static const QStringList& PasswordChangeMethods();
    // The demo logins (e-mail, role) and their password.
    static QStringList DemoLogins();
    static QString DemoPassword();

private:
    // The sources where logins signed in lately, from the sign-in log's table.
    void LoadTrustedSources();
    // The counts of sign-in failures and recovery PINs, from the sign-in log's table.
    void LoadGuesses();

    TServerOptions FOptions;
    std::atomic<quint16> FReportPort{0};
    TDateTime FSeededAt;
    std::unique_ptr<TServerStore> FStore;
    mutable QMutex FSessionMutex;
    QHash<QString, std::shared_ptr<TServerSession>> FSessions;
    QElapsedTimer FSessionSweep;
    TGuessLimiter FGuesses;
    QElapsedTimer FGuessClock;
    std::unique_ptr<TSignInLog> FSignInLog;
    TPageAnchors FPageAnchors;
    QMutex FDueStatesMutex;
    // The day whose due states are applied (QDate's Julian day; 0: none yet).
    std::atomic<qint64> FDueStatesDay{0};
};
