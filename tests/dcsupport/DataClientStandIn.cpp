#include "DataClientStandIn.h"

#include "Server.BackgroundJob.h"

#include "DB.Client.Club.h"
#include "DB.Client.Company.h"
#include "DB.Client.Country.h"
#include "DB.Client.Member.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.PayTerm.h"
#include "Rest.Connection.h"
#include "Server.AtSeries.h"
#include "Server.Seed.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"
#include "DatabaseCopy.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace DCTest {

namespace {

// The stand-in of the suites that start it with the usual options, kept
// running for the next such suite of the process: a start cost about as
// much as a suite's cases. Its database as it was once started, put back
// for each suite; empty while none is kept.
QString gKeptDatabase;

// What the server wrote beside its database (the outbox, exports) goes.
void ClearBesideDatabase(const QString& aDatabase) {
    // Whatever begins with the database's file name stays, so SQLite's own side files
    // ("demo.db-wal", "demo.db-journal") survive with "demo.db". All else in the folder is
    // deleted, which is why the database needs a folder to itself.
    const QFileInfo db(aDatabase);
    for (const QFileInfo& f : db.absoluteDir().entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (f.fileName().startsWith(db.fileName())) continue;
        if (f.isDir()) QDir(f.filePath()).removeRecursively();
        else QFile::remove(f.filePath());
    }
}

// Google Test tears environments down after the last test, while the program's statics still
// exist, so the kept server ends before they are destroyed.
class TKeptStandIn : public ::testing::Environment {
public:
    void TearDown() override { TStandInFixture::StopKept(); }
};

// Google Test takes ownership of the environment. The variable exists only to have it registered
// before the tests run.
[[maybe_unused]] const auto* gKeptEnvironment = ::testing::AddGlobalTestEnvironment(new TKeptStandIn);

}  // namespace

// Returns at once when no snapshot is kept, even if a server runs; callers stop such a server
// themselves. Background jobs are waited for before the stop, as they may still be using the
// server.
void TStandInFixture::StopKept() {
    if (gKeptDatabase.isEmpty()) return;
    gKeptDatabase.clear();
    ServerJobs::WaitForAll(60000);
    if (gServer) gServer->Stop();
    gServer.reset();
}

bool TStandInFixture::ReuseKept(const TServerOptions& aWanted) {
    if (gKeptDatabase.isEmpty() || !gServer) return false;
    TServerOptions wanted = aWanted;
    // The path differs with each start and is left out of the comparison by taking the running
    // server's; every other option must be equal.
    wanted.Database = gOptions.Database;
    if (!(wanted == gOptions)) return false;
    QString error;
    // The copy back runs on the server's thread because it writes into the connection the server
    // itself uses.
    gServer->RunOnServer([&error](TVantorService& s) {
        error = TestSupport::CopyDatabase(s.Store().Database(), gKeptDatabase, TestSupport::TCopyWay::FromFile);
        s.ForgetCalls();
    });
    // After a failed copy the database may be in any state, so the caller is told to start afresh
    // instead.
    if (!error.isEmpty()) return false;
    ClearBesideDatabase(gOptions.Database);
    return true;
}

void TStandInFixture::SetUpTestSuite() {
    // An earlier suite's error must not be shown as the reason for this suite's failures.
    gStartError.clear();
    TServerOptions o;
    o.Port = 0;
    o.Account = QStringLiteral("1234");
    o.DemoMembers = 4;
    o.Report = true;
    // Runs after the defaults and before the comparison, so a suite may override any of them and
    // is matched by what it finally asks for.
    if (gExtraOptions) gExtraOptions(o);
    // A suite after another with the same options gets its server, the
    // database put back as it was started.
    if (ReuseKept(o)) return;
    // Covers a kept server whose options differ; the two lines after it cover one running without
    // a snapshot, which StopKept leaves alone.
    StopKept();
    if (gServer) gServer->Stop();
    gServer.reset();
    o.Database = TestSupport::MakeTempDir(QStringLiteral("dc-standin")) + QStringLiteral("/demo.db");
    // The demo company is made once per build and copied: seeding it in
    // every test process cost more than most tests.
    TestSupport::CopySharedFile(QStringLiteral("standin-demo-4"), o.Database, [](const QString& aPath) {
        // Written out rather than taken from the suite's options, so that the shared file is the
        // same whichever suite makes it first.
        TServerOptions demo;
        demo.Port = 0;
        demo.Account = QStringLiteral("1234");
        demo.DemoMembers = 4;
        demo.Report = true;
        demo.Database = aPath;
        // Constructing the service is enough to make the database; it is destroyed at the end of
        // this function, before the file is copied for the suite.
        TVantorService service(demo);
    });
    // Keeps the options as asked for, port 0 included, so a restart may listen on another port
    // than before.
    gOptions = o;
    gServer = std::make_unique<TVantorServerThread>(o);
    QString error;
    if (!gServer->StartAndWait(&error)) {
        gServer.reset();
        gStartError = error.toStdString();
        return;
    }
    // The snapshot gets a folder of its own: beside the live database, ClearBesideDatabase would
    // delete it.
    const QString kept = TestSupport::MakeTempDir(QStringLiteral("dc-standin-kept")) + QStringLiteral("/kept.db");
    gServer->RunOnServer([&error, &kept](TVantorService& s) { error = TestSupport::CopyDatabase(s.Store().Database(), kept, TestSupport::TCopyWay::ToFile); });
    // A failed snapshot does not fail the suite. It runs as usual, and its server is stopped at
    // the end instead of kept.
    if (error.isEmpty()) gKeptDatabase = kept;
}

void TStandInFixture::TearDownTestSuite() {
    // The long steps a suite started (SAF-T, direct-debit runs, archives) end
    // before the server and the program do, or the next suite starts.
    ServerJobs::WaitForAll(60000);
    if (!gKeptDatabase.isEmpty() && gServer) return;  // for the next suite
    StopKept();
    if (gServer) gServer->Stop();
    gServer.reset();
}

int TStandInFixture::DemoYear() { return DemoSeedTime().Year(); }

quint16 TStandInFixture::ServerPort() { return gServer ? gServer->Port() : 0; }

// The options stay the same, so the new server opens the same database with what the test wrote,
// and a kept snapshot remains usable for the next suite. If the start fails, no server is left and
// the following tests of the suite fail in SetUp.
void TStandInFixture::RestartServer() {
    ASSERT_NE(gServer, nullptr);
    ServerJobs::WaitForAll(60000);
    gServer->Stop();
    gServer = std::make_unique<TVantorServerThread>(gOptions);
    QString error;
    if (!gServer->StartAndWait(&error)) {
        gServer.reset();
        FAIL() << "the stand-in server did not start again: " << error.toStdString();
    }
    SignIn();
}

// Without a server the work never runs, and callers return what they began with: an invalid value
// or an empty text.
void TStandInFixture::RunOnServer(const std::function<void(TVantorService&)>& aWork) {
    ASSERT_NE(gServer, nullptr);
    gServer->RunOnServer(aWork);
}

// Values are bound to the "?" marks in order. A statement that fails gives the same invalid value
// as one that finds no row.
QVariant TStandInFixture::Scalar(const QString& aSql, const QVariantList& aValues) {
    QVariant out;
    RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(aSql);
        for (const QVariant& v : aValues) q.addBindValue(v);
        if (q.exec() && q.next()) out = q.value(0);
    });
    return out;
}

void TStandInFixture::Exec(const QString& aSql, const QVariantList& aValues) {
    RunOnServer([&](TVantorService& s) {
        // A table renamed to break the server for a case goes through a
        // plain connection: the store's holds views over the tables (its
        // read guard), which a rename's check of the schema trips on.
        if (aSql.startsWith(QLatin1String("ALTER TABLE"))) {
            const QString name = QStringLiteral("stand-in-rename");
            {
                // The inner block destroys the query and the connection object before
                // removeDatabase, since Qt wants no user of a connection left when it is removed.
                // The busy timeout lets the statement wait for a lock held by the store's
                // connection.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(s.Store().Database().databaseName());
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
                EXPECT_TRUE(db.open());
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(aSql)) << aSql.toStdString() << " " << q.lastError().text().toStdString();
            }
            QSqlDatabase::removeDatabase(name);
            // Leaves the function run on the server, so the statement is not run again on the
            // store's connection. The values are not bound on this path.
            return;
        }
        QSqlQuery q(s.Store().Database());
        q.prepare(aSql);
        for (const QVariant& v : aValues) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << aSql.toStdString() << " " << q.lastError().text().toStdString();
    });
}

QString TStandInFixture::RegisterNumbering(qint64 aTypeId, qint64 aSeriesId) {
    QString code;
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        QSqlQuery q(store.Database());
        q.prepare(QStringLiteral("SELECT \"RestartEveryYear\" FROM \"DocSct\" WHERE \"Id\" = ?"));
        q.addBindValue(aSeriesId);
        const bool found = q.exec() && q.next();
        EXPECT_TRUE(found) << "no series " << aSeriesId;
        if (!found) return;
        // A series that restarts every year is counted under the store's current year, any other
        // under 0: in 2026 that gives 2026 or 0.
        const int year = q.value(0).toInt() == 1 ? store.Now().Year() : 0;
        // Ends the read before the transaction that registers the numbering begins.
        q.finish();
        code = ServerAtSeries::DemoValidationCode(aTypeId, aSeriesId, year);
        store.Begin();
        ServerAtSeries::RegisterNumbering(store, aTypeId, aSeriesId, year, code);
        store.Commit();
    });
    return code;
}

// The folder lies beside the database, so it is cleared when the next suite takes the server over.
// Empty when no server runs.
QString TStandInFixture::Outbox() {
    QString folder;
    if (gServer) gServer->RunOnServer([&folder](TVantorService& s) { folder = QFileInfo(s.Options().Database).absoluteDir().filePath(QStringLiteral("outbox")); });
    return folder;
}

void TStandInFixture::SetUp() {
    ASSERT_NE(gServer, nullptr) << "the stand-in server did not start: " << gStartError;
    SignIn();
}

void TStandInFixture::SignIn() {
    SetDBConnectionFactory(nullptr);
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    // Read at every sign-in, because a new suite or a restart may have brought another port.
    rest.SetPort(gServer->Port());
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(QStringLiteral("1234"));
    rest.SetConnectedCloud(false);
    SignInAs(Login());
}

// The old session is reset before the new login is set, so nothing of the previous user carries
// over. Opening a connection comes last, since the sign-in needs the login and password.
void TStandInFixture::SignInAs(const QString& aLogin) {
    auto& session = TSysConnection::GetInstance();
    session.ResetForTests();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(aLogin);
    session.SetPassword(TVantorService::DemoPassword());
    const std::unique_ptr<TRestConnection> first = session.RestInitialize();
    ASSERT_TRUE(session.IsLogged()) << aLogin.toStdString();
}

void TStandInFixture::TearDown() {
    TSysConnection::GetInstance().ResetForTests();
    // Drops a callback a test may have set, which could refer to objects that end with that test.
    TSysSignIn::GetInstance().SetOnUserLogin(nullptr);
}

// Members are destroyed in reverse order: the lists go before the clients that read them. The
// plain pointers own nothing and point into the lists.
struct TDemoRows::TImpl {
    TDBClientClub Clubs;
    TDBClientCompany Companies;
    TDBClientPayTerm Terms;
    TDBClientPayMech Mechs;
    TDBClientCountry Countries;
    std::unique_ptr<TDBList<TClub>> ClubList;
    std::unique_ptr<TDBList<TCompany>> CompanyList;
    std::unique_ptr<TDBList<TPayTerm>> TermList;
    std::unique_ptr<TDBList<TPayMech>> MechList;
    std::unique_ptr<TDBList<TCountry>> CountryList;
    TClub* Club = nullptr;
    TCompany* Company = nullptr;
    TPayTerm* Term = nullptr;
    TPayMech* Mech = nullptr;
    TCountry* Country = nullptr;
};

TDemoRows::TDemoRows() : F(std::make_unique<TImpl>()) {
    F->ClubList = F->Clubs.GetAll(false);
    F->Club = FindIf(F->ClubList.get(), [](const TClub& c) { return c.Name() == QStringLiteral("Clube Centro"); });
    F->CompanyList = F->Companies.GetAll();
    // The first company listed is taken whatever its name; the other rows are found by their
    // seeded text, so a change of the seed must be made here too.
    F->Company = F->CompanyList && !F->CompanyList->IsEmpty() ? F->CompanyList->At(0) : nullptr;
    F->TermList = F->Terms.GetAll();
    F->Term = FindIf(F->TermList.get(), [](const TPayTerm& t) { return t.Description() == QStringLiteral("Pronto pagamento"); });
    F->MechList = F->Mechs.GetAll();
    F->Mech = FindIf(F->MechList.get(), [](const TPayMech& m) { return m.Description() == QStringLiteral("Numerário"); });
    F->CountryList = F->Countries.GetAll(false);
    F->Country = FindIf(F->CountryList.get(), [](const TCountry& c) { return c.CountryCode() == QStringLiteral("PT"); });
    // The object is built all the same, with null for the missing rows.
    if (!F->Club || !F->Company || !F->Term || !F->Mech || !F->Country)
        ADD_FAILURE() << "the demo company lacks a seeded row (club, company, payment term, cash or Portugal)";
}

// Defined here because the unique_ptr needs the complete TImpl to delete it.
TDemoRows::~TDemoRows() = default;

TClub* TDemoRows::Club() const { return F->Club; }
TCompany* TDemoRows::Company() const { return F->Company; }
TPayTerm* TDemoRows::PayTerm() const { return F->Term; }
TPayMech* TDemoRows::PayMech() const { return F->Mech; }
TCountry* TDemoRows::Country() const { return F->Country; }

qint64 NewBareMember(const QString& aName) {
    // Declared before the member, which is given pointers to these rows, so that the rows outlive
    // it.
    TDemoRows rows;
    TMember m;
    FillParty(m, rows, aName, TEntityType::etMember);
    m.SetGenderId(1);
    m.SetBirthday(TDateTime::EncodeDateTime(1985, 6, 15));
    TDBClientMember client;
    TDBList<TEnt_Pro> plans;
    auto r = client.Subscribe(&m, TDateTime::Today(), plans, 0, 0);
    EXPECT_TRUE(Written(r.get()));
    return r ? r->Id() : 0;
}

::testing::AssertionResult Written(const TSysResponseTest* aResponse) {
    // The order gives the most telling message first. An answer marked successful with key 0 still
    // fails, as "no key (0)".
    if (!aResponse) return ::testing::AssertionFailure() << "no response record";
    if (!aResponse->Success())
        return ::testing::AssertionFailure() << "not successful: " << aResponse->MessageX().toStdString();
    if (aResponse->Id() <= 0) return ::testing::AssertionFailure() << "no key (" << aResponse->Id() << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Refused(const TSysResponseTest* aResponse) {
    if (!aResponse) return ::testing::AssertionFailure() << "no response record";
    if (aResponse->Success()) return ::testing::AssertionFailure() << "answered as successful";
    // A message of blanks alone counts as none.
    if (aResponse->MessageX().trimmed().isEmpty()) return ::testing::AssertionFailure() << "refused without a message";
    return ::testing::AssertionSuccess();
}

}  // namespace DCTest
