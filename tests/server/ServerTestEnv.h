#pragma once
// One stand-in server per test process, started in-process on an ephemeral
// loopback port with a small demo company, and a fixture that points the
// client's connection settings and login session at it.

#include "Rest.Client.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.h"
#include "Server.Http.h"
#include "Server.Service.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"

#include "SaleTestSupport.h"

#include <QTcpSocket>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

class TInvoice;
class TSchClas;
class TSysResponseTest;

namespace ServerTest {

inline const QString kAccount = QStringLiteral("1234");

// The server of this process (started on first use, stopped after the last test).
TVantorServerThread& Server();
// Its database file, its update folder, its file-explorer folder and the folder of the mail it sends.
QString DatabaseFile();
QString UpdateFolder();
QString FilesFolder();
QString OutboxFolder();

// Runs SQL on the server's thread and returns the first column of the first row.
QVariant ScalarOnServer(const QString& aSql, const QVariantList& aValues = {});
// The first column of the first row as a key, and a key as a path value.
inline qint64 KeyOnServer(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
inline QByteArray PathKey(qint64 aValue) { return QByteArray::number(aValue); }
// A number that moves whenever a connection of the server commits a change
// (nothing written between two equal readings).
qint64 DataVersion();

// Every row of every table of the store, hashed: what a refused call must
// leave as it was. ServerDigest: the digest of this process's server.
QByteArray StoreDigest(TServerStore& aStore);
QByteArray ServerDigest();

// The answer of a call that issues a document: the response record's key
// and message, or the HTTP status and text of a refusal (Status 0: a
// response record that says no).
struct TIssued {
    int Status = 200;
    QString Text;
    qint64 Id = 0;
};
TIssued IssuedBy(const std::function<std::unique_ptr<TSysResponseTest>()>& aCall);
// TSMInvoice.SaveInvoice's.
TIssued IssueDocument(qint64 aCompany, const TInvoice* aInvoice, bool aSign = true);

// A Pilates schedule of Bruno Treinador in Estúdio 1 of Clube Centro, in a
// season of its own: saved in the store's open transaction (the season's
// in its SeasonId()).
struct TScheduleOf {
    const char* Season;  // the season's name, before its key
    TDateTime SeasonStart, SeasonEnd;
    int DayWkId = 0;     // 0: every day
    TDateTime Start, End;  // times of the day
    int Places = 10;
};
TSchClas* SavePilatesSchedule(TServerStore& aStore, TObjectArena& aArena, const TScheduleOf& aOf);

// One answer read off the wire.
struct THttpAnswer {
    int Status = 0;  // 0: no answer (connection closed or time-out)
    QByteArray Head, Body;
    QByteArray Header(const QByteArray& aName) const;
    // The JSON inside {"result":[...]}, as sent.
    QByteArray Result() const;
};

// One keep-alive connection speaking raw HTTP/1.1, for what the call layer
// cannot send (bad requests, other programs' sessions).
class TRawHttp {
public:
    // aFrom: the loopback address the connection comes from (127.0.0.x: a
    // client of its own to the server's counts per client); none: the usual.
    explicit TRawHttp(quint16 aPort, const QHostAddress& aFrom = QHostAddress());
    ~TRawHttp();
    // Sends the bytes as they are (none: only reads) and reads one answer,
    // waiting for each part of it as long as a loaded machine may need.
    THttpAnswer Send(const QByteArray& aBytes, int aWaitMs = 30000);
    // A call with the account's credentials and the session (when signed in),
    // waiting for its answer as long as a loaded machine may need.
    THttpAnswer Call(const QByteArray& aVerb, const QByteArray& aPath, const QByteArray& aBody = {});
    // Signs in through the given program (module) with the demo password or
    // the given sign-in digest; false when refused.
    bool SignIn(const QString& aLogin, TModuleId aModule, const QString& aDigest = QString());
    // Sends the same sign-in with the demo password and reads nothing of its
    // answer (a call that a held lock keeps waiting).
    void SendSignIn(const QString& aLogin, TModuleId aModule);
    QByteArray Session() const { return FPragma; }
    // Whether the server has closed the connection (waiting up to aWaitMs).
    bool ClosedByServer(int aWaitMs);
    QTcpSocket& Socket() { return *FSocket; }

private:
    std::unique_ptr<QTcpSocket> FSocket;
    QByteArray FPragma;
    QByteArray FPending;
    static QByteArray SignInRequest(const QString& aLogin, TModuleId aModule, const QString& aDigest);
};

// The account's HTTP Basic header.
QByteArray BasicAuthorization();

// A record's JSON as a caller that never read its version sends it (every
// "FRecVersion" empty): the same body may then be saved again and again,
// for what a case tests is not the version.
QByteArray Unversioned(const QByteArray& aJson);

using TestSupport::TSaleKeys;
using TestSupport::TSaleOf;
// A sale of 10.00 with tax (8.13 and 1.87, as the server computes it again)
// in club 1, paid at once: the body of "SaveInvoiceAndPayment"; or of what
// aOf says (SaleTestSupport.h).
QByteArray SaleAndPaymentBody(const TSaleKeys& aKeys, const QString& aGuid, const TSaleOf& aOf = {});
// That sale issued in the first club's series, paid in cash, by the demo
// manager's own session: the answer.
THttpAnswer SellInTheFirstClub(const TSaleOf& aOf);

// The fixture of a suite that runs a server of its own (an empty database,
// no report server, unless its options say otherwise), started once for
// the suite: SetUpTestSuite calls StartOwn with a name for its folder and
// the options it changes.
class TOwnServerFixture : public ::testing::Test {
protected:
    static void StartOwn(const QString& aName, const std::function<void(TServerOptions&)>& aOptions = {});
    static void TearDownTestSuite();
    void SetUp() override;
    static quint16 Port();
    static TVantorServerThread& OwnServer() { return *FOwnServer; }
    // Its folder (the database's, the request log's).
    static QString OwnFolder() { return FOwnFolder; }

private:
    static inline TVantorServerThread* FOwnServer = nullptr;
    static inline std::string FOwnError;
    static inline QString FOwnFolder;
};

class TServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Signs the session in with a demo login and returns a connection that carries it.
    std::unique_ptr<TRestConnection> SignedIn(const QString& aLogin = QStringLiteral("gestor@demo.vantor"));
    // A call of any method text with the given path values, as the call layer sends it.
    static TJSONValue RawCall(TRestConnection& aModule, const QString& aVerb, const QString& aText,
                              const QStringList& aPathValues = {});
};

// The fixture of an area's methods called by the manager's session, with
// the keys a case looks up.
class TSignedInFixture : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    // The first column of the first row, as a key.
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    // The member of a code ("S00002"); 0 for none.
    static qint64 Member(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    // The demo's nutritionist.
    static qint64 Nutrio() {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Diana Nutricionista")});
    }
    std::unique_ptr<TRestConnection> FModule;
};

}  // namespace ServerTest
