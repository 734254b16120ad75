/*
 * Starts one in-process server on a demo database at the first call of Server() and lends it to
 * the suites, along with a raw HTTP session, client-side fixtures and digests of the stored data.
 * That first call also keeps a copy of the database; before each test a listener compares a
 * version number and puts the copy back when it has moved. Work on the server's store goes through
 * RunOnServer, so it happens on the server's own thread. A global environment drops the watching
 * connection and stops the server after the last test. Suites that need other options start a
 * server of their own through TOwnServerFixture, which the restoring does not touch.
 */
#include "ServerTestEnv.h"

#include <QRegularExpression>

#include "DB.Client.Invoice.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.Seed.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"
#include "Sys.Deployment.h"
#include "DatabaseCopy.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace ServerTest {

namespace {

// Null until Server() is first called, and again after the environment's TearDown. The restore
// before each test checks for null, so tests that never use the server do not start it.
std::unique_ptr<TVantorServerThread> gServer;

// Makes one temporary folder per name for the life of the process. The static map answers later
// calls with the first path, so DatabaseFile() names the same file each time it is asked.
QString Folder(const QString& aName) {
    static QHash<QString, QString> made;
    if (!made.contains(aName)) made.insert(aName, TestSupport::MakeTempDir(aName));
    return made.value(aName);
}

TServerOptions Options() {
    TServerOptions o;
    // Port 0 lets the system pick a free port, so test processes can run side by side; callers
    // read the real one from Server().Port().
    o.Port = 0;
    o.Account = kAccount;
    o.Database = DatabaseFile();
    o.DemoMembers = 12;
    o.UpdateFolder = UpdateFolder();
    o.FilesFolder = FilesFolder();
    o.Outbox = OutboxFolder();
    // Digital archives are made at once (their tests hold the job themselves).
    o.ArchiveSeconds = 0;
    // Slowed sign-ins wait milliseconds, not seconds (the schedule is the same).
    o.SignInSlowMs = 20;
    return o;
}

bool StartServer() {
    // The demo company is seeded once per build and copied into each process.
    const TServerOptions options = Options();
    // The callback fills the path it is given by constructing a service on it, which is gone again
    // when the callback ends. The 12 in the name is the member count set in Options(), so keep the
    // two in step.
    const bool copied = TestSupport::CopySharedFile(QStringLiteral("server-demo-12"), options.Database, [&options](const QString& aPath) {
        TServerOptions seed = options;
        seed.Database = aPath;
        TVantorService service(seed);
    });
    gServer = std::make_unique<TVantorServerThread>(options);
    QString error;
    // A failed start is recorded on the running test, but gServer stays set: later calls of
    // Server() return the same thread object and do not try again, and no copy is kept.
    const bool ok = gServer->StartAndWait(&error);
    EXPECT_TRUE(ok) << error.toStdString();
    // What a server does after it seeds at its start: the archives the demo
    // asked for, made now that their links can name this report server.
    if (ok && copied) ServerSaft::MakeAskedDemoArchives(options, gServer->ReportPort(), DemoSeedTime(options.DemoDay));
    return ok;
}

// Every test starts from the demo data as it was seeded: the suites change
// it (sign-ins, saves, attempts), and a test must pass in any order and in
// one process with the others. The database is copied once after the seed;
// a test that finds it changed since (another connection committed, as a
// connection of our own that never writes sees) gets the copy put back
// under the running server, which forgets its sessions and what earlier
// calls left.
class TDemoData {
public:
    // The copy is made before watching begins, so the version noted by Watch() is the one that
    // belongs to the seeded state. FCopy is set first because Copy() writes to it and Kept() reads
    // it.
    void Keep() {
        FCopy = Folder(QStringLiteral("server-db-seeded")) + QStringLiteral("/demo.db");
        Copy(Direction::Keep);
        Watch();
    }
    bool Kept() const { return !FCopy.isEmpty(); }
    // Moves whenever another connection commits (SQLite's "data_version").
    static qint64 Version() {
        QSqlQuery q(QSqlDatabase::database(QLatin1String(kWatcher)));
        return q.exec(QStringLiteral("PRAGMA data_version")) && q.next() ? q.value(0).toLongLong() : -1;
    }

    void RestoreWhenChanged() {
        if (!gServer || !Kept() || Version() == FVersion) return;
        Copy(Direction::Restore);
        // The restore is itself a commit on the server's connection and moves the version. Without
        // reading it again here, every later test would restore once more for nothing.
        FVersion = Version();
    }

    // Safe to call when watching never began. The handle used for closing is a temporary that ends
    // with its statement, because Qt wants no handle left in use when a connection is removed.
    void Unwatch() {
        if (!QSqlDatabase::contains(QLatin1String(kWatcher))) return;
        QSqlDatabase::database(QLatin1String(kWatcher)).close();
        QSqlDatabase::removeDatabase(QLatin1String(kWatcher));
    }

private:
    static constexpr const char* kWatcher = "server-test-watcher";
    enum class Direction { Keep, Restore };

    // SQLite's online backup between the service's own connection and the
    // copy, on the server's thread; a worker still busy is waited for.
    void Copy(Direction aDirection) {
        QString error;
        gServer->RunOnServer([&](TVantorService& s) {
            error = TestSupport::CopyDatabase(s.Store().Database(), FCopy,
                                              aDirection == Direction::Keep ? TestSupport::TCopyWay::ToFile : TestSupport::TCopyWay::FromFile);
            // Done in the same job on the server's thread as the restore, so sessions and
            // leftovers of the old data go together with that data.
            if (aDirection == Direction::Restore) s.ForgetCalls();
        });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    void Watch() {
        // Qt ties a connection to the thread that opened it, so Version() has to be called on the
        // thread that made the first call of Server().
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kWatcher));
        db.setDatabaseName(DatabaseFile());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        FVersion = Version();
    }
    QString FCopy;
    qint64 FVersion = -1;
};

TDemoData gDemoData;

class TServerEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        // The watcher has the server's database file open, so it is let go before the server
        // stops.
        gDemoData.Unwatch();
        if (gServer) gServer->Stop();
        gServer.reset();
    }
};

// gtest calls this before the fixture is built, so SetUp already sees the seeded data. It also
// comes after SetUpTestSuite: what a suite writes to the shared server there is undone before its
// first test.
class TFreshDemoData : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { gDemoData.RestoreWhenChanged(); }
};

// Both registrations run while static objects are initialized, before the tests are run. gtest
// takes ownership of the environment and of the listener, so nothing here deletes them.
[[maybe_unused]] const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new TServerEnvironment);
[[maybe_unused]] const bool gListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshDemoData);
    return true;
}();

}  // namespace

QString DatabaseFile() { return Folder(QStringLiteral("server-db")) + QStringLiteral("/demo.db"); }
QString UpdateFolder() { return Folder(QStringLiteral("server-update")); }
QString FilesFolder() { return Folder(QStringLiteral("server-files")); }
QString OutboxFolder() { return Folder(QStringLiteral("server-outbox")); }

// The copy is kept only after a start that succeeded, and before the caller gets the server, so no
// test can have changed the data by then.
TVantorServerThread& Server() {
    if (!gServer && StartServer() && !gDemoData.Kept()) gDemoData.Keep();
    return *gServer;
}

// Server() is called for its effect: it opens the watching connection that Version() reads. Two
// equal answers mean that no other connection committed in between.
qint64 DataVersion() {
    Server();
    return TDemoData::Version();
}

// Gives the first column of the first row, or an invalid QVariant when the statement fails or has
// no row, which toLongLong() turns into 0. An UPDATE runs as well and answers an invalid value.
// Values are bound by position, and their number should match the question marks.
QVariant ScalarOnServer(const QString& aSql, const QVariantList& aValues) {
    QVariant out;
    Server().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(aSql);
        for (int i = 0; i < aValues.size(); ++i) q.bindValue(i, aValues.at(i));
        if (q.exec() && q.next()) out = q.value(0);
    });
    return out;
}

// Hashes each table's name and then its rows, so equal digests stand for equal contents. SQLite's
// own tables are left out, and the tables are taken in name order to make the result repeatable.
QByteArray StoreDigest(TServerStore& aStore) {
    QStringList tables;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"name\" FROM sqlite_master WHERE \"type\" = 'table' AND \"name\" NOT LIKE 'sqlite_%' "
                                                 "ORDER BY \"name\""));
        while (q.next()) tables << q.value(0).toString();
        q.finish();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& t : tables) {
        hash.addData(t.toUtf8());
        QSqlQuery q(aStore.Database());
        // SQL promises no row order by itself; ordering by rowid keeps the digest the same for the
        // same rows.
        q.exec(QStringLiteral("SELECT * FROM main.\"%1\" ORDER BY rowid").arg(t));
        // Each value is closed by a separator byte, so the cells "ab", "c" and "a", "bc" give
        // different digests.
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) hash.addData(q.value(i).toString().toUtf8() + '\x1f');
    }
    return hash.result().toHex();
}

// Blanks the record versions so that two readings of a record compare equal when nothing else
// differs: "FRecVersion":"abc" becomes "FRecVersion":"". It matches the key in any letter case,
// but only with no space around the colon.
QByteArray Unversioned(const QByteArray& aJson) {
    static const QRegularExpression version(QStringLiteral("\"FRecVersion\":\"[^\"]*\""), QRegularExpression::CaseInsensitiveOption);
    return QString::fromUtf8(aJson).replace(version, QStringLiteral("\"FRecVersion\":\"\"")).toUtf8();
}

QByteArray ServerDigest() {
    QByteArray digest;
    Server().RunOnServer([&](TVantorService& s) { digest = StoreDigest(s.Store()); });
    return digest;
}

TIssued IssueDocument(qint64 aCompany, const TInvoice* aInvoice, bool aSign) {
    return IssuedBy([&] { return TDBClientInvoice().SaveInvoice(qint32(aCompany), aInvoice, aSign, true); });
}

// Folds the outcomes of a call into one record. A success carries the id and the message and
// leaves Status at its default; a null or unsuccessful answer gives id 0 and Status 0; a protocol
// exception gives the HTTP status and both of its texts. Other exceptions pass through to the
// test.
TIssued IssuedBy(const std::function<std::unique_ptr<TSysResponseTest>()>& aCall) {
    TIssued r;
    try {
        const auto answer = aCall();
        r.Text = answer ? answer->MessageX() : QString();
        r.Id = answer && answer->Success() ? answer->Id() : 0;
        if (!answer || !answer->Success()) r.Status = 0;
    } catch (const TDSRestProtocolException& e) {
        r.Status = e.Status();
        r.Text = e.Message() + QLatin1Char(' ') + e.ResponseText();
    }
    return r;
}

// Saves a new season and a Pilates class in it. Both objects live in aArena, so the returned
// pointer is good only as long as the arena is. The trainer, studio, class and club are found by
// their names in the demo data and must keep those names there.
TSchClas* SavePilatesSchedule(TServerStore& aStore, TObjectArena& aArena, const TScheduleOf& aOf) {
    using namespace ServerKit;
    auto* season = aArena.Make<TSeason>();
    // The next key is added to the name so that repeated calls make seasons that can be told
    // apart: "Summer" with next key 7 becomes "Summer 7".
    season->SetDescription(QStringLiteral("%1 %2").arg(QString::fromUtf8(aOf.Season)).arg(aStore.NextKey(TSeason::StaticMeta)));
    season->SetSeasonStart(aOf.SeasonStart);
    season->SetSeasonEnd(aOf.SeasonEnd);
    // Saved before the class, which refers to this season.
    aStore.Save(season);
    auto ref = [&](const char* aSql) { return FirstKey(aStore, QString::fromUtf8(aSql)); };
    auto* sc = aArena.Make<TSchClas>();
    sc->SetDayWkId(aOf.DayWkId);
    sc->SetClassStart(aOf.Start);
    sc->SetClassEnd(aOf.End);
    sc->SetAvailability(aOf.Places);
    sc->SetEnabled(1);
    sc->SetTrainerId(Ref<TTrainer>(aArena, ref("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'")));
    sc->SetStudioId(Ref<TStudio>(aArena, ref("SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = 'Estúdio 1'")));
    sc->SetSeasonId(season);
    sc->SetClassXId(Ref<TClassX>(aArena, ref("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Pilates'")));
    sc->SetClubId(Ref<TClub>(aArena, ref("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'")));
    aStore.Save(sc);
    return sc;
}

// Returns the first header of that name, in any letter case, or nothing. Only the first colon
// splits the line, so a value may hold colons itself, and trimming removes the carriage return
// left by splitting on the line feed.
QByteArray THttpAnswer::Header(const QByteArray& aName) const {
    for (const QByteArray& line : Head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(aName, Qt::CaseInsensitive) == 0) return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Takes the inside of the result array without parsing it. For {"result":[true]}, 17 bytes long,
// the opening takes 11 and the end 2, which leaves the 4 bytes of true. A body of another shape,
// such as a refusal, gives an empty value.
QByteArray THttpAnswer::Result() const {
    const QByteArray open = "{\"result\":[";
    if (!Body.startsWith(open) || !Body.endsWith("]}")) return {};
    return Body.mid(open.size(), Body.size() - open.size() - 2);
}

// This identifies the account to the transport and goes with each request; the person signs in
// separately, through SignInRequest().
QByteArray BasicAuthorization() {
    const QString password = TSysDeployment::GetInstance().TransportPasswordPrefix() + kAccount;
    return "Basic " + (kAccount + QLatin1Char(':') + password).toUtf8().toBase64();
}

// The parameters are read by position: the invoice, its payments, then two flags. MakeSale() fills
// the payments as it builds the invoice, and the arena has to outlive the writing of both.
QByteArray SaleAndPaymentBody(const TSaleKeys& aKeys, const QString& aGuid, const TSaleOf& aOf) {
    TObjectArena arena;
    TDBList<TAccMov> payments;
    const TInvoice* invoice = TestSupport::MakeSale(arena, aKeys, aGuid, aOf, payments);
    TDBJsonSerializer writer(true);
    return "{\"_parameters\":[" + writer.ToJson(invoice).Text() + "," + writer.ToJson(payments).Text() + ",false,false]}";
}

THttpAnswer SellInTheFirstClub(const TSaleOf& aOf) {
    static int n = 0;
    const auto key = [](const QString& aSql) { return ScalarOnServer(aSql).toLongLong(); };
    TSaleKeys keys;
    keys.Series = key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
    keys.Type = key(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"Enabled\" = 1 AND \"Id\" > 0 ORDER BY \"Id\" LIMIT 1"));
    keys.Account = key(QStringLiteral("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\" LIMIT 1"));
    keys.PayMech = key(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\" LIMIT 1"));
    keys.Tax = key(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23"));
    const qint64 company = ScalarOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {keys.Series}).toLongLong();
    TRawHttp manager(Server().Port());
    EXPECT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // The counter gives each sale in the process its own id: the first call pads 990701 to twelve
    // digits, 000000990701, the second 990702.
    const QString guid = QStringLiteral("{00000000-0000-4000-8000-%1}").arg(990700 + ++n, 12, 10, QLatin1Char('0'));
    return manager.Call("POST", "TSMInvoice/%22SaveInvoiceAndPayment%22/" + QByteArray::number(company) + "/", SaleAndPaymentBody(keys, guid, aOf));
}

TRawHttp::TRawHttp(quint16 aPort, const QHostAddress& aFrom) : FSocket(std::make_unique<QTcpSocket>()) {
    // Binding has to come before connecting, as it sets the address the server sees the call come
    // from. A null address leaves the choice to the system.
    if (!aFrom.isNull()) {
        EXPECT_TRUE(FSocket->bind(aFrom)) << aFrom.toString().toStdString();
    }
    FSocket->connectToHost(QStringLiteral("127.0.0.1"), aPort);
    EXPECT_TRUE(FSocket->waitForConnected(30000));
}

TRawHttp::~TRawHttp() = default;

// Writes the bytes, if there are any, and reads exactly one answer; with empty bytes it only
// collects an answer still to come. A timeout or a connection ended too early gives an empty
// answer, and the part already read is dropped. The limit applies to each wait, not to the whole
// call.
THttpAnswer TRawHttp::Send(const QByteArray& aBytes, int aWaitMs) {
    THttpAnswer a;
    if (!aBytes.isEmpty()) {
        FSocket->write(aBytes);
        FSocket->waitForBytesWritten(aWaitMs);
    }
    // What the socket already holds first (it may have been read while
    // writing, and the server may have ended the connection since).
    QByteArray data = std::exchange(FPending, {}) + FSocket->readAll();
    qsizetype head = -1;
    qint64 length = -1;
    for (;;) {
        if (head < 0 && (head = data.indexOf("\r\n\r\n")) >= 0) {
            a.Head = data.left(head);
            const QList<QByteArray> first = a.Head.left(a.Head.indexOf("\r\n")).split(' ');
            a.Status = first.size() > 1 ? first.at(1).toInt() : 0;
            const QByteArray cl = a.Header("Content-Length");
            // Without a Content-Length the body counts as empty, and whatever follows the head is
            // kept for the next answer.
            length = cl.isEmpty() ? 0 : cl.toLongLong();
        }
        // The 4 is the blank line that ends the head. With a head of 100 bytes and a length of 20
        // the answer is complete at 124 bytes; if 130 have come, the last 6 wait in FPending.
        if (head >= 0 && data.size() >= head + 4 + length) {
            a.Body = data.mid(head + 4, length);
            FPending = data.mid(head + 4 + length);  // the next answer's bytes
            return a;
        }
        if (!FSocket->waitForReadyRead(aWaitMs)) break;
        data += FSocket->readAll();
    }
    return THttpAnswer{};
}

namespace {

// The path must already be percent-encoded, and the length counts the bytes of the body. An empty
// aPragma leaves that header out, which makes the request one outside any session.
QByteArray CallRequest(const QByteArray& aVerb, const QByteArray& aPath, const QByteArray& aBody, const QByteArray& aPragma) {
    QByteArray request = aVerb + " /datasnap/rest/" + aPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + BasicAuthorization() + "\r\n";
    if (!aPragma.isEmpty()) request += "Pragma: " + aPragma + "\r\n";
    return request + "Content-Type: text/plain;charset=UTF-8\r\nContent-Length: " + QByteArray::number(aBody.size()) + "\r\n\r\n" + aBody;
}

}  // namespace

THttpAnswer TRawHttp::Call(const QByteArray& aVerb, const QByteArray& aPath, const QByteArray& aBody) {
    // A call is answered: the limit only bounds one that is already failing,
    // on a machine that may run twice as many test processes as cores.
    return Send(CallRequest(aVerb, aPath, aBody, FPragma), 60000);
}

QByteArray TRawHttp::SignInRequest(const QString& aLogin, TModuleId aModule, const QString& aDigest) {
    const QString digest = aDigest.isEmpty() ? TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(TVantorService::DemoPassword()))
                                             : aDigest;
    // The versions as the client's serializer writes them (the class named).
    const QByteArray os = "{\"$type\":\"DB.Schema.View.TOSVer\",\"FId\":0}";
    const QByteArray version = "{\"$type\":\"DB.Schema.View.TAppVer\",\"FId\":0,\"FModuleId\":" + QByteArray::number(int(aModule)) + "}";
    return CallRequest("POST", "TSMAuth/%22Authentication2%22/" + aLogin.toUtf8().toPercentEncoding() + "/" + digest.toLatin1() + "/True/True/",
                       "{\"_parameters\":[" + os + "," + version + "]}", {});
}

// Does not read the answer or set FPragma, so later calls on this object do not join the session
// it asks for. A Send() with empty bytes collects the answer.
void TRawHttp::SendSignIn(const QString& aLogin, TModuleId aModule) { FSocket->write(SignInRequest(aLogin, aModule, {})); }

bool TRawHttp::SignIn(const QString& aLogin, TModuleId aModule, const QString& aDigest) {
    // Cleared first, so that a failed sign-in does not leave the calls that follow in an earlier
    // session.
    FPragma.clear();
    const THttpAnswer a = Send(SignInRequest(aLogin, aModule, aDigest), 60000);
    const QByteArray pragma = a.Header("Pragma");
    if (a.Status != 200 || pragma.isEmpty()) return false;
    // Only the part before the first comma is sent back with later calls: "a=1,b=2" is kept as
    // "a=1".
    FPragma = pragma.left(pragma.indexOf(','));
    return true;
}

// Arriving bytes end the wait early and are thrown away, so call this only when no answer is still
// wanted.
bool TRawHttp::ClosedByServer(int aWaitMs) {
    if (FSocket->state() != QAbstractSocket::ConnectedState) return true;
    FSocket->waitForReadyRead(aWaitMs);
    FSocket->readAll();
    return FSocket->state() != QAbstractSocket::ConnectedState;
}

// Starts a server for one suite on a new, unseeded database and without a report server. aOptions
// runs last, so it can override any of these defaults.
void TOwnServerFixture::StartOwn(const QString& aName, const std::function<void(TServerOptions&)>& aOptions) {
    TServerOptions o;
    o.Port = 0;
    o.Account = kAccount;
    FOwnFolder = TestSupport::MakeTempDir(aName);
    o.Database = FOwnFolder + QStringLiteral("/own.db");
    o.Seed = false;
    o.Report = false;
    if (aOptions) aOptions(o);
    FOwnServer = new TVantorServerThread(o);
    QString error;
    // Checked by each test: a failure here would count them as skipped.
    FOwnError = FOwnServer->StartAndWait(&error) ? std::string() : error.toStdString();
    if (FOwnError.empty() && o.Report && FOwnServer->ReportPort() == 0) FOwnError = "no report port beside " + std::to_string(FOwnServer->Port());
}

// The pointer is cleared as well, so that Port() and SetUp() of a later suite do not meet a
// deleted server.
void TOwnServerFixture::TearDownTestSuite() {
    delete FOwnServer;
    FOwnServer = nullptr;
}

void TOwnServerFixture::SetUp() { ASSERT_TRUE(FOwnError.empty() && FOwnServer) << "the server did not start: " << FOwnError; }

quint16 TOwnServerFixture::Port() { return FOwnServer ? FOwnServer->Port() : 0; }

// Points the client's process-wide connection settings at the shared server, starting it if this
// is its first use. The reset drops any session an earlier test left.
void TServerFixture::SetUp() {
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    rest.SetPort(Server().Port());
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(kAccount);
    rest.SetConnectedCloud(false);
    TSysConnection::GetInstance().ResetForTests();
    TSysSignIn::GetInstance().Install();
}

// These objects outlive the test, so its session and its login callback are taken away before they
// can reach the next one.
void TServerFixture::TearDown() {
    TSysConnection::GetInstance().ResetForTests();
    TSysSignIn::GetInstance().SetOnUserLogin(nullptr);
}

// Signs in through the client's own path with the demo password, replacing the current session. A
// failed login is recorded on the test and the module is returned all the same, so the caller may
// still get one that is not signed in.
std::unique_ptr<TRestConnection> TServerFixture::SignedIn(const QString& aLogin) {
    auto& session = TSysConnection::GetInstance();
    session.ResetForTests();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(aLogin);
    session.SetPassword(TVantorService::DemoPassword());
    auto module = session.RestInitialize();
    EXPECT_TRUE(session.IsLogged()) << aLogin.toStdString() << " code " << session.ErrorMessageCode().toStdString();
    return module;
}

// Calls a server method by its text, with no generated client method in between. The path values
// take the first ordinals and the return value the next: with two values they are 0 and 1, and the
// answer is read from 2. The parameters are described to Prepare() before their values are set.
TJSONValue TServerFixture::RawCall(TRestConnection& aModule, const QString& aVerb, const QString& aText,
                                   const QStringList& aPathValues) {
    auto command = aModule.DSRestConnection1()->CreateCommand();
    command->SetRequestType(aVerb);
    command->SetText(aText);
    std::vector<TDSRestParameterMetaData> meta;
    for (int i = 0; i < aPathValues.size(); ++i)
        meta.push_back({"v", TDBXParameterDirections::InParameter, TDBXDataTypes::WideStringType, "string"});
    meta.push_back({"", TDBXParameterDirections::ReturnParameter, TDBXDataTypes::JsonValueType, "TJSONValue"});
    command->Prepare(meta.data(), meta.size());
    for (int i = 0; i < aPathValues.size(); ++i) command->Parameters().GetParameterByOrdinal(i)->Value().SetWideString(aPathValues.at(i));
    command->Execute();
    return command->Parameters().GetParameterByOrdinal(int(aPathValues.size()))->Value().GetJSONValue();
}

}  // namespace ServerTest
