// The demo company as a fresh start of the run command makes it (around
// today, the clock running from the demo's moment) keeps every invariant of
// the self-check, each over records it really has; its ready archive
// downloads from the running report server; and each invariant broken by
// hand in a copy of the database is named with the record that breaks it.

#include "ClientsTilesTestSupport.h"
#include "DB.Client.Stock.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Http.h"
#include "Server.MemberState.h"
#include "Server.Options.h"
#include "Server.Settlement.h"
#include "Server.Seed.h"
#include "Server.SeedCheck.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A GET of the whole answer (status and body).
std::pair<int, QByteArray> SelfCheckGet(const QString& aUrl, const QByteArray& aHeaders = {}) {
    // The answer is read until the peer closes, which the Connection: close header asks for.
    // Status 0 with an empty body means that the connection failed or that no complete header
    // block came. The text in aHeaders goes in just before the blank line, so each header in it
    // must end with its own CR LF. The URL's path is sent without its query.
    const QUrl url(aUrl);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(5000)) return {0, {}};
    socket.write("GET " + url.path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + aHeaders + "\r\n");
    QByteArray data;
    while (socket.waitForReadyRead(10000)) data += socket.readAll();
    // waitForReadyRead also returns false when the peer closes, so this picks up bytes still in
    // the buffer at that moment.
    data += socket.readAll();
    const qsizetype head = data.indexOf("\r\n\r\n");
    if (head < 0) return {0, {}};
    // The status line "HTTP/1.1 200 OK" splits at the spaces into three parts, and part 1, "200",
    // is the status. A line without a second part gives 0.
    const QList<QByteArray> status = data.left(data.indexOf("\r\n")).split(' ');
    return {status.size() > 1 ? status.at(1).toInt() : 0, data.mid(head + 4)};
}

// One server and one demo database serve the whole suite, because seeding the demo for each test
// would be repeated work. Tests that break records therefore do so in a Copy() of the database.
// The inventory test is the exception: its purchase and sale are committed to the shared database,
// so a copy made after it holds them too.
class SeedSelfCheck : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. The clock has to be replaced before the server
    // thread is made, so that the demo and the server's first actions already read the demo's
    // time.
    static void SetUpTestSuite() {
        // The run command's demo: its day today, its moment this week's
        // Monday morning, the server's clock running on from that moment.
        const TDateTime start = DemoSeedTime(QDate::currentDate());
        // The lambda below holds the timer by shared pointer, so the timer lives as long as the
        // clock that reads it, well after this function has returned. Ten seconds after the start
        // the clock reads start plus 10000 ms.
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        TDateTime::SetClock([start, elapsed] { return start.AddMs(elapsed->elapsed()); });
        TServerOptions o;
        // Port 0 leaves the choice of a free port to the system, so parallel runs don't collide.
        // The real numbers are read from the running server through Port() and ReportPort().
        o.Port = 0;
        o.Account = QStringLiteral("1234");
        // Database, files and outbox each get a temporary folder of their own, so a run meets
        // nothing that an earlier one left.
        o.Database = TestSupport::MakeTempDir(QStringLiteral("selfcheck-db")) + QStringLiteral("/demo.db");
        o.FilesFolder = TestSupport::MakeTempDir(QStringLiteral("selfcheck-files"));
        o.Outbox = TestSupport::MakeTempDir(QStringLiteral("selfcheck-outbox"));
        o.DemoDay = QDate::currentDate();
        o.ArchiveSeconds = 0;
        // Kept for the whole suite: Store(), Copy() and Context() take the database path and the
        // files folder from here.
        gOptions = o;
        gServer = std::make_unique<TVantorServerThread>(o);
        QString error;
        // The outcome is only stored here. SetUp turns a failed start into a failure of each test,
        // with the server's own message.
        gStarted = gServer->StartAndWait(&error);
        gError = error.toStdString();
    }
    // The server is stopped and destroyed before the test clock is taken away, so its thread
    // doesn't see the time jump while it still runs. The null check covers a suite whose setup
    // never got as far as making the server.
    static void TearDownTestSuite() {
        if (gServer) gServer->Stop();
        gServer.reset();
        TDateTime::SetClock({});
    }
    // A fatal failure in SetUp keeps googletest from running the test's body, so no test goes on
    // to use a server that didn't start.
    void SetUp() override { ASSERT_TRUE(gStarted) << gError; }

    // Now is read at the call and then stands still, while the suite's clock runs on. A record
    // stamped later than this call lies after the context's now, so take a new context once a test
    // has written something.
    static SeedCheck::TContext Context() {
        SeedCheck::TContext c;
        c.Now = TDateTime::Now();
        c.ReportBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(gServer->ReportPort());
        c.FilesFolder = gOptions.FilesFolder;
        // The link is fetched on the test's thread while the server's own thread answers it. A
        // check run on the server's thread would wait for itself.
        c.Fetch = [](const QString& aUrl) { return SeedCheck::LoopbackGet(aUrl); };
        return c;
    }
    // A store of its own on the running server's database (the server's
    // thread stays free to answer the links).
    static std::unique_ptr<TServerStore> Store() { return std::make_unique<TServerStore>(gOptions.Database, TServerStore::TOpen::Worker); }
    // A COUNT query gives one row even over an empty table, so -1 stands for a query that gave no
    // row at all. It lies below each minimum the tests ask for, so such a query fails the
    // comparison.
    static qint64 Count(TServerStore& aStore, const QString& aSql) {
        TServerStore::TQuery q(aStore, aSql);
        return q.Next() ? q.Int(0) : -1;
    }
    // A copy of the database as it is now, with its signing key beside it.
    static QString Copy() {
        // The counter gives each copy its own folder and its own connection name. Qt keeps
        // connection names for the whole process, and VACUUM INTO refuses a target file that
        // already has content.
        static int n = 0;
        const QString path = TestSupport::MakeTempDir(QStringLiteral("selfcheck-copy%1").arg(++n)) + QStringLiteral("/demo.db");
        {
            // A plain connection: a store's guard views would shadow the
            // tables that VACUUM makes again in the copy.
            const QString name = QStringLiteral("selfcheck-copy-%1").arg(n);
            {
                // The connection object and its query live in this inner block because
                // removeDatabase, after it, may only be called once nothing uses the connection
                // any more.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(gOptions.Database);
                EXPECT_TRUE(db.open());
                QSqlQuery q(db);
                // VACUUM INTO writes a consistent snapshot of the database while the server keeps
                // it open, which a plain copy of the file wouldn't promise. SQLite takes the
                // target as an expression, so the path can be bound and needs no quoting.
                q.prepare(QStringLiteral("VACUUM INTO ?"));
                q.addBindValue(path);
                EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
            QSqlDatabase::removeDatabase(name);
        }
        // The key file's name is the database's path plus a suffix, so the key has to be copied
        // under the copy's path.
        QFile::copy(gOptions.Database + QStringLiteral(".signing-key.pem"), path + QStringLiteral(".signing-key.pem"));
        return path;
    }

    // The data clients' session, the manager's, on this suite's server.
    struct TManagerSession {
        // Null when the sign-in failed. Tests assert on it before they use a data client.
        std::unique_ptr<TRestConnection> Module;
        // The connection settings and the session are process-wide singletons, so a test holds one
        // TManagerSession at a time. The order counts: the address and account are set first, an
        // earlier session is dropped, the sign-in is installed, and the credentials are in place
        // before RestInitialize connects.
        TManagerSession() {
            TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
            auto& rest = TSysVarRestConnection::GetInstance();
            rest.SetHost(QStringLiteral("127.0.0.1"));
            rest.SetPort(gServer->Port());
            rest.SetProtocol(QStringLiteral("http"));
            rest.SetUserNameGymId(gOptions.Account);
            rest.SetConnectedCloud(false);
            auto& session = TSysConnection::GetInstance();
            session.ResetForTests();
            TSysSignIn::GetInstance().Install();
            session.SetLogin(QStringLiteral("gestor@demo.vantor"));
            session.SetPassword(TVantorService::DemoPassword());
            Module = session.RestInitialize();
            // RestInitialize may hand back a module without a logged-in session. Dropping it here
            // leaves tests a single thing to check, that Module isn't null.
            if (!session.IsLogged()) Module.reset();
        }
        // The destructor's body runs before the members are destroyed, so the session is reset
        // while Module still exists.
        ~TManagerSession() { TSysConnection::GetInstance().ResetForTests(); }
    };

    static inline TServerOptions gOptions;
    static inline std::unique_ptr<TVantorServerThread> gServer;
    static inline bool gStarted = false;
    static inline std::string gError;
};

// The checks and the counts run in one transaction that ends in a rollback, so the shared database
// stays as it was for the other tests.
TEST_F(SeedSelfCheck, AFreshDemoKeepsEveryInvariant) {
    auto store = Store();
    store->Begin(false);
    const QList<SeedCheck::TFault> faults = SeedCheck::Run(*store, Context());
    // Each fault is added as a failure of its own instead of stopping at the first, so one run
    // shows the full list of what a changed seed broke.
    for (const SeedCheck::TFault& f : faults) ADD_FAILURE() << f.Invariant.toStdString() << ": " << f.Record.toStdString();
    // Each invariant had records to hold for.
    struct TSubject {
        // A check over an empty table finds no fault, so a seed that stopped making some kind of
        // record would pass unseen. Each subject counts the records an invariant is about and sets
        // a floor for them.
        const char* What;
        const char* Sql;
        qint64 AtLeast;
    };
    // The numbers are floors, not exact counts, so the demo may grow without a change here. The
    // subject on cancelled members adds two counts, the plans that ended at the moment of the
    // cancellation and the session quotas in state 4: 3 plans and 2 quotas reach its floor of 5.
    const TSubject subjects[] = {
        {"passages", "SELECT COUNT(*) FROM \"AccReq\"", 1000},
        {"members with a status history", "SELECT COUNT(DISTINCT \"MemberId\") FROM \"MbrStat\"", 400},
        {"suspended and cancelled members", "SELECT COUNT(*) FROM \"Member\" WHERE \"MemberStatusId\" IN (3, 4)", 50},
        {"pending members and the plans they wait on", "SELECT COUNT(*) FROM \"Member\" m WHERE m.\"MemberStatusId\" = 2 AND EXISTS "
                                                      "(SELECT 1 FROM \"Ent_Pro\" p WHERE p.\"MemberId\" = m.\"Id\")", 10},
        {"stock of products in each warehouse", "SELECT COUNT(*) FROM \"Prod_Wh\" WHERE \"Stock\" <> 0", 10},
        {"sales that moved stock", "SELECT COUNT(*) FROM \"InvItem\" i JOIN \"InvSeCu\" t ON t.\"Id\" = (SELECT \"DocSettId\" FROM \"Documen\" "
                                   "WHERE \"Id\" = i.\"InvoiceId\") WHERE i.\"MoveStock\" < 0", 50},
        {"documents", "SELECT COUNT(*) FROM \"Invoice\"", 200},
        {"signed documents", "SELECT COUNT(*) FROM \"InvHash\" WHERE \"HashControl\" = '1'", 100},
        {"direct-debit runs sent to the bank", "SELECT COUNT(*) FROM \"Debit\" WHERE \"DebitStateId\" IN (3, 4, 5, 7)", 6},
        {"answered direct-debit runs", "SELECT COUNT(*) FROM \"DebResp\"", 4},
        {"ready archives", "SELECT COUNT(*) FROM \"Saft\" WHERE \"ArchiveStateId\" = 2", 1},
        {"quotas of plans of three months or a year", "SELECT COUNT(*) FROM \"PerPay\" q JOIN \"PerProd\" pp ON pp.\"Id\" = q.\"PerProdId\" "
                                                      "JOIN \"Period\" pe ON pe.\"Id\" = pp.\"PeriodId\" WHERE pe.\"MonthNumber\" > 1", 20},
        {"plans and quotas cancelled members' cancels ended", "SELECT (SELECT COUNT(*) FROM \"Ent_Pro\" p JOIN \"MbrStat\" s ON s.\"MemberId\" = p.\"MemberId\" "
                                                           "AND s.\"MemberStatusId\" = 4 AND p.\"CanceledIn\" = s.\"StartStatus\") + (SELECT COUNT(*) FROM "
                                                           "\"PerPay\" q JOIN \"SessioX\" x ON x.\"PerPayId\" = q.\"Id\" JOIN \"Member\" m ON m.\"Id\" = q.\"MemberId\" "
                                                           "WHERE q.\"PPStateId\" = 4 AND m.\"MemberStatusId\" = 4)", 5},
        {"agenda categories", "SELECT COUNT(*) FROM \"EventTp\"", 10},
        {"class groups", "SELECT COUNT(*) FROM \"ClassDt\"", 4},
        {"active schedules", "SELECT COUNT(*) FROM \"SchClas\" WHERE \"Enabled\" <> 0", 10},
    };
    for (const TSubject& s : subjects) EXPECT_GE(Count(*store, QString::fromUtf8(s.Sql)), s.AtLeast) << s.What;
    store->Rollback();
}

// Every demo person with a gender reads as his or her first name does (the
// seeds once gave it by the row's parity, so "Ana" read "Masculino").
TEST_F(SeedSelfCheck, EveryMembersGenderAgreesWithTheFirstName) {
    // The names are matched exactly, accents and capitals included. A name added to the seeds goes
    // unchecked until it stands in one of the two lists.
    const QStringList women = {"Ana", "Maria", "Sofia", "Carla", "Beatriz", "Marta", "Rita", "Joana", "Catarina", "Inês",
                               "Adriana", "Isabel", "Leonor", "Cátia", "Eva", "Gabriela", "Irene", "Elsa", "Graça", "Luísa",
                               "Alice", "Estela", "Cecília", "Natália"};
    const QStringList men = {"João", "Pedro", "Rui", "Tiago", "Miguel", "Nuno", "Hugo", "Luís", "André", "Paulo",
                             "Bruno", "David", "Filipe", "Marco", "Bernardo", "Diogo", "Fábio", "Hélder", "Jorge", "Duarte",
                             "Daniel", "Frederico", "Henrique", "Joaquim", "Manuel"};
    auto store = Store();
    TServerStore::TQuery q(*store, QStringLiteral("SELECT e.\"Name\", m.\"GenderId\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                  "WHERE m.\"GenderId\" IN (0, 1)"));
    // Indexed by the stored gender value: 0 counts the men checked, 1 the women.
    int checked[2] = {};
    while (q.Next()) {
        const QString name = q.Text(0);
        // The text up to the first space: "Ana Maria Costa" gives "Ana".
        const QString first = name.section(QLatin1Char(' '), 0, 0);
        const int gender = int(q.Int(1));
        // A first name in neither list is skipped without a failure. That is why the counts at the
        // end are needed: without them, lists that match nobody would pass.
        if (women.contains(first)) {
            ++checked[1];
            EXPECT_EQ(gender, 1) << name.toStdString();
        } else if (men.contains(first)) {
            ++checked[0];
            EXPECT_EQ(gender, 0) << name.toStdString();
        }
    }
    // Both kinds seen, from several seeds.
    EXPECT_GE(checked[0], 30);
    EXPECT_GE(checked[1], 30);
}

// Each club of the demo, and each member state many members are in, holds
// women and men in a mix a club has: the members once took their club, and
// their state, by the same parity as their first name, so one club's gender
// chart showed only women and the other's only men, and every cancelled
// member was a woman.
TEST_F(SeedSelfCheck, EachClubAndEachMemberStateHoldsWomenAndMen) {
    // Group is a piece of SQL put into the query below as its first column. It may use the aliases
    // m and e, which that query defines.
    struct TGrouping {
        const char* What;
        const char* Group;  // of a member m and its entity e
        int Groups;         // with ten members or more
    };
    const TGrouping groupings[] = {
        {"club", "(SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = e.\"ClubId\")", 2},
        {"member state", "m.\"MemberStatusId\"", 6},  // none, active, pending, suspended, cancelled, staff
    };
    auto store = Store();
    for (const TGrouping& g : groupings) {
        // In SQLite a comparison gives 1 or 0, so the SUM of a comparison counts the rows where it
        // holds. GROUP BY 1 groups by the pasted expression. HAVING leaves out groups with fewer
        // than ten members, where one or two people would already tip the share.
        TServerStore::TQuery q(*store, QStringLiteral("SELECT %1, SUM(m.\"GenderId\" = 1), SUM(m.\"GenderId\" = 0) FROM \"Member\" m "
                                                      "JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"GenderId\" IN (0, 1) "
                                                      "GROUP BY 1 HAVING COUNT(*) >= 10 ORDER BY 1")
                                           .arg(QString::fromUtf8(g.Group)));
        int groups = 0;
        while (q.Next()) {
            ++groups;
            // The share is tested with whole numbers, without a division. With 10 women and 20
            // men, 3 * 10 reaches 30 and passes; with 9 and 21, 27 stays below 30 and fails. The
            // group's text carries both counts into the failure message.
            const qint64 women = q.Int(1), men = q.Int(2);
            const std::string group = std::string(g.What) + " " + q.Text(0).toStdString() + ": " + std::to_string(women) + " women, " +
                                      std::to_string(men) + " men";
            // Neither a stray few: each is at least a third of the group's.
            EXPECT_GE(3 * women, women + men) << group;
            EXPECT_GE(3 * men, women + men) << group;
        }
        // Groups that are missing or too small never enter the loop, so their number is checked as
        // well. Otherwise a demo with all its members in one club would pass.
        EXPECT_GE(groups, g.Groups) << g.What;
    }
}

// Each reason of the demo's lists (sources, cancellations, suspensions) once:
// two seeds once wrote "Lesão" and "Férias" each, and the suspension popup
// offered both twice.
TEST_F(SeedSelfCheck, EachReasonIsListedOnce) {
    auto store = Store();
    // Grouped by title and kind together, so the same title may stand once under each of two
    // kinds. Only real repeats come back, which makes an empty result the passing one.
    TServerStore::TQuery q(*store, QStringLiteral("SELECT \"Title\", \"MemberStatusReasonId\", COUNT(*) FROM \"StatusR\" "
                                                  "GROUP BY 1, 2 HAVING COUNT(*) > 1"));
    while (q.Next()) ADD_FAILURE() << q.Text(0).toStdString() << " (kind " << q.Int(1) << ") " << q.Int(2) << " times";
    // An empty table has no repeats either, so the suspension kind must have a few rows for the
    // check above to mean something.
    TServerStore::TQuery all(*store, QStringLiteral("SELECT COUNT(*) FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 2"));
    ASSERT_TRUE(all.Next());
    EXPECT_GE(all.Int(0), 3);  // the suspension reasons are there
}

// "Descarregar": the ready archive's link is the running report server's and downloads the file the job wrote.
TEST_F(SeedSelfCheck, TheReadyArchiveDownloads) {
    auto store = Store();
    QString link;
    {
        // The block ends the query before the downloads start, so no open read on the shared
        // database is held while the server works. LIMIT 1 with the order by key picks the same
        // archive in each run.
        TServerStore::TQuery q(*store, QStringLiteral("SELECT \"ArchiveLink\" FROM \"Saft\" WHERE \"ArchiveStateId\" = 2 ORDER BY \"Id\" LIMIT 1"));
        ASSERT_TRUE(q.Next());
        link = q.Text(0);
    }
    // The server's port is chosen at its start, so the stored link can have this beginning only if
    // it was made with the running server's real address.
    EXPECT_TRUE(link.startsWith(QStringLiteral("http://127.0.0.1:%1/arquivo/").arg(gServer->ReportPort()))) << link.toStdString();
    // The link alone opens nothing; the manager's session does.
    EXPECT_EQ(SelfCheckGet(link).first, 401);
    // The session is opened after the bare request was refused. SelfCheckGet sends just the
    // headers it is given, so an open session elsewhere in the process wouldn't reach it; it has
    // to be passed by hand below.
    const TManagerSession manager;
    ASSERT_TRUE(manager.Module);
    const TDSRestConnection* c = manager.Module->DSRestConnection1();
    const auto [status, body] = SelfCheckGet(link, "Authorization: Basic " + (c->UserName() + QLatin1Char(':') + c->Password()).toUtf8().toBase64() +
                                                       "\r\nPragma: dssession=" + c->SessionID().toUtf8() + "\r\n");
    ASSERT_EQ(status, 200);
    // The link's last path segment is also the file's name on disk, in a folder under the files
    // folder. Comparing with that file shows that the download is byte for byte what was written.
    QFile file(QDir(gOptions.FilesFolder + QStringLiteral("/.arquivo-digital")).filePath(QUrl(link).fileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(body, file.readAll());
    // These four bytes open the first entry of a zip file. A zip without entries begins with other
    // bytes, so an empty archive fails here as well.
    EXPECT_TRUE(body.startsWith("PK\x03\x04"));
    // A zip compresses the contents of its entries but stores their names as plain text, so the
    // extensions can be searched for in the raw bytes without unpacking.
    EXPECT_TRUE(body.contains(".pdf") && body.contains(".xml")) << "the period's documents and its SAF-T file";
}

// BARPROT's inventory (the stock screens' own figure, at every warehouse)
// equals its stock per warehouse in the fresh demo, after a purchase and
// after a sale, each issued through the documents' save.
TEST_F(SeedSelfCheck, TheInventoryIsTheStockPerWarehouseBeforeAndAfterAPurchaseAndASale) {
    const TManagerSession manager;
    ASSERT_TRUE(manager.Module);

    auto store = Store();
    // Gives 0 when no row is found. The single assertion after the lookups then catches a missing
    // record before a document is issued with a key of 0.
    const auto key = [&](const QString& aSql, const QVariantList& aValues = {}) {
        TServerStore::TQuery q(*store, aSql, aValues);
        return q.Next() ? q.Int(0) : 0;
    };
    const qint64 product = key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'BARPROT'"));
    const qint64 company = key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
    const qint64 series = key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
    // The warehouse comes from the series the documents are issued in, since that is where their
    // lines move stock. It is the one whose figure the test follows.
    const qint64 warehouse = key(QStringLiteral("SELECT \"WHouseId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series});
    const qint64 supplier = key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Supplie\""));
    const qint64 user = key(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    ASSERT_TRUE(product > 0 && company > 0 && series > 0 && warehouse > 0 && supplier > 0 && user > 0);
    const QList<qint64> warehouses = store->Keys(TWHouse::StaticMeta);
    ASSERT_EQ(warehouses.size(), 2);
    // Reads the stock straight from the table, past the server. A product without a row in the
    // warehouse sums to 0 through COALESCE; -1 would mean that the query itself gave nothing.
    const auto stored = [&](qint64 aWarehouse) {
        TServerStore::TQuery q(*store, QStringLiteral("SELECT COALESCE(SUM(\"Stock\"), 0) FROM \"Prod_Wh\" WHERE \"ProductId\" = ? AND \"WhouseId\" = ?"),
                               {product, aWarehouse});
        return q.Next() ? q.Value(0).toDouble() : -1.0;
    };
    // Per warehouse: the inventory's figure equals the stored stock; the first warehouse's.
    const auto inventoryIsStock = [&](const char* aWhen) -> double {
        SCOPED_TRACE(aWhen);
        double first = 0;
        for (qint64 w : warehouses) {
            TDBClientStock client;  // owns what it decodes
            // Asked up to a day from now, so documents issued a moment ago fall inside the
            // inventory.
            const auto rows = client.CalculateInventoryToDateV2(qint32(company), qint32(w), TDateTime::Now().AddDays(1), true, false);
            EXPECT_TRUE(rows);
            double inventory = 0;
            // A product that isn't among the rows leaves the figure at 0, which matches a stored
            // stock of 0 and fails against any other.
            if (rows)
                for (const TInventoryView* r : *rows)
                    if (r->ProductId() == product) inventory = r->Stock();
            EXPECT_DOUBLE_EQ(inventory, stored(w)) << "warehouse " << w;
            if (w == warehouse) first = inventory;
        }
        return first;
    };
    const double opening = inventoryIsStock("the fresh demo");
    EXPECT_GT(opening, 0) << "the demo holds bars in the first club";
    // Issues one document with a single line, in a transaction of its own. The commit has to come
    // before the next inventory, because the data client asks the server, which reads through its
    // own connection and sees committed rows only.
    const auto issue = [&](const char* aType, qint64 aEntity, double aQuantity, double aPrice) {
        ServerSettlement::TSaleRequest r;
        r.TypeCode = QString::fromLatin1(aType);
        r.DocSctId = series;
        r.EntityId = aEntity;
        r.UserXId = user;
        r.DueDays = 0;
        ServerSettlement::TSaleLine l;
        l.Description = QStringLiteral("Barra proteica");
        l.ProductCode = QStringLiteral("BARPROT");
        l.ProductId = product;
        l.Quantity = aQuantity;
        l.UnitPriceWithTax = aPrice;
        r.Lines << l;
        store->Begin();
        const ServerSettlement::TResult done = ServerSettlement::IssueSale(*store, r);
        store->Commit();
        EXPECT_TRUE(done.Success) << done.Message.toStdString();
    };
    // The purchase names the supplier and the sale names no entity (0). With an opening stock of
    // 40 the figures go to 64 after the 24 bought and to 62 after the 2 sold, which is opening +
    // 22.
    issue("VFT", supplier, 24, 1.1);
    EXPECT_DOUBLE_EQ(inventoryIsStock("after a purchase of 24"), opening + 24);
    issue("FR", 0, 2, 2.8);
    EXPECT_DOUBLE_EQ(inventoryIsStock("after a sale of 2"), opening + 22);
}

// On the fresh demo every tile of the clients tab and every breakdown row
// equals the rows of the list it opens, asked up to the click's now.
TEST_F(SeedSelfCheck, EveryTileEqualsTheRowsOfItsList) {
    const TManagerSession manager;
    ASSERT_TRUE(manager.Module);
    TDBClientDashBoard c;
    // Passed for four of the dashboard's filters, so the tiles count without narrowing and can be
    // compared with the lists.
    constexpr qint32 all = -9999999;
    auto d = c.DashboardActiveMember2(0, all, all, all, all, QString(), 1, false);
    ASSERT_TRUE(d);
    int counted = 0;
    for (const ServerTest::TClientsTile& t : ServerTest::ClientsTiles(*d)) {
        SCOPED_TRACE(t.Name);
        // Now is read anew for each tile, as a click on it would do.
        EXPECT_EQ(ServerTest::ClientsTileList(c, t, TDateTime::Now()).size(), t.Figure);
        // Adds 1 for a tile with something to show. An empty tile equals its empty list without
        // proving much, so the floor after the loop asks for at least ten filled ones.
        counted += t.Figure > 0;
    }
    EXPECT_GE(counted, 10) << "the demo fills most tiles";
}

// Each invariant broken by hand in a copy: the check names it and the record.
TEST_F(SeedSelfCheck, EachInvariantBrokenByHandIsNamed) {
    const SeedCheck::TContext context = Context();
    // Counted from the context's fixed now, so it stays after the now the checks use, however long
    // the cases take. One case subtracts 2 * 86400000 ms, two days, from it and so gets yesterday.
    const qint64 tomorrow = context.Now.AddDays(1).Ms();
    using TCheck = std::function<std::optional<SeedCheck::TFault>(TServerStore&)>;
    // The wrappers give the checks one signature, so that a case can hold any of them. Those that
    // need the time or the server's address capture the context by reference, and it lives to the
    // end of the test.
    const TCheck afterNow = [&](TServerStore& s) { return SeedCheck::NothingAfterNow(s, context.Now); };
    const TCheck states = [&](TServerStore& s) { return SeedCheck::StatusColumnIsHistory(s, context.Now); };
    const TCheck entries = [&](TServerStore& s) { return SeedCheck::LastEntriesArePassages(s, context.Now); };
    const TCheck payments = [&](TServerStore& s) { return SeedCheck::StatesFollowPayments(s, context.Now); };
    const TCheck stock = [](TServerStore& s) { return SeedCheck::StockIsDocuments(s); };
    const TCheck sums = [](TServerStore& s) { return SeedCheck::DocumentsAddUp(s); };
    // The case for this check swaps a signature's first character: an A becomes a B and anything
    // else becomes an A. The text is therefore sure to differ, while its length stays the same.
    const TCheck signatures = [](TServerStore& s) { return SeedCheck::SignaturesVerify(s); };
    const TCheck runs = [](TServerStore& s) { return SeedCheck::RunsMatchTheirFiles(s); };
    // Takes the whole context because it follows the links. The links in a copy still lead to the
    // suite's running server, so the unbroken copy passes. One case points a link at another port,
    // the other keeps the address and names a file that doesn't exist.
    const TCheck archives = [&](TServerStore& s) { return SeedCheck::ArchiveLinksAnswer(s, context); };
    // The cases write 123456780. A NIF weighs its first eight digits by 9 down to 2: here
    // 9+16+21+24+25+24+21+16 = 156, which leaves 2 when divided by 11. The check digit must be 11
    // - 2 = 9, so the final 0 is wrong.
    const TCheck taxNumbers = [](TServerStore& s) { return SeedCheck::TaxNumbersAreValid(s); };
    // The case sets a yearly quota's end to its start plus 29 days: one that begins on 1 January
    // ends on 30 January, where its plan's period has twelve months.
    const TCheck periods = [](TServerStore& s) { return SeedCheck::QuotasSpanTheirPeriods(s); };
    const TCheck cancelled = [](TServerStore& s) { return SeedCheck::CancelledMembersBillNothing(s); };
    const TCheck suspended = [](TServerStore& s) { return SeedCheck::SuspendedMembersBillNothing(s); };
    const TCheck links = [](TServerStore& s) { return SeedCheck::PayLinksEndWithTheirQuotas(s); };
    const TCheck planRecords = [](TServerStore& s) { return SeedCheck::PlanQuotasHaveTheirRecord(s); };
    // The second category is given the same title with a space in front, and the second class
    // group the same description in capitals. The checks have to see through both, so a plain
    // comparison of the texts wouldn't be enough.
    const TCheck categories = [](TServerStore& s) { return SeedCheck::AgendaCategoriesOnce(s); };
    const TCheck groups = [](TServerStore& s) { return SeedCheck::ClassGroupsOnce(s); };
    const TCheck trainers = [&](TServerStore& s) { return SeedCheck::TrainersWhoTeachWork(s, context.Now); };
    // A case goes through in a fixed order: Pick finds a record's key, Break spoils that record,
    // Check runs again, and the fault must carry the Invariant's name and the text in Names.
    struct TCase {
        const char* Name;
        const char* Invariant;
        TCheck Check;
        // The record broken (its key, from the copy), how, and what the fault then names.
        QString Pick;
        // Break writes to the tables as main."...", because a store's guard views shadow the plain
        // names. Pick only reads and can use the plain names.
        QString Break;
        // Where the key ends a number in the text, the pattern mostly goes on with a space or a
        // sign: "member #12 " doesn't match a fault about member #123.
        QString Names;  // with %1 for the key (in Break also %2 for tomorrow)
    };
    // The member must have a status history. One case moves the column away from it and another
    // deletes it, and either would prove nothing for a member who had none to begin with.
    const QString activeMember = QStringLiteral(
        "SELECT m.\"Id\" FROM \"Member\" m WHERE m.\"MemberStatusId\" = 1 AND EXISTS (SELECT 1 FROM \"MbrStat\" s WHERE s.\"MemberId\" = m.\"Id\") "
        "ORDER BY m.\"Id\" LIMIT 1");
    // Shared by three cases that break a pending member in different ways: the first quota paid,
    // the plan cancelled, and an active period added while that quota is still owed.
    const QString pendingMember = QStringLiteral(
        "SELECT MIN(m.\"Id\") FROM \"Member\" m WHERE m.\"MemberStatusId\" = 2 AND EXISTS (SELECT 1 FROM \"MbrStat\" s WHERE s.\"MemberId\" = m.\"Id\")");
    // To add a case, choose a record that the unbroken demo holds and that the check passes.
    // Inserted rows use keys from 990001 up, far from the demo's own, so they don't collide and
    // can be named in the expected text. The keys picked are mostly the lowest or highest that
    // fit, which keeps the choice steady between runs.
    const QList<TCase> cases{
        {"a passage tomorrow", "nothing happened after now", afterNow, QStringLiteral("SELECT MIN(\"Id\") FROM \"AccReq\""),
         QStringLiteral("UPDATE main.\"AccReq\" SET \"CheckIn\" = %2 WHERE \"Id\" = %1"), QStringLiteral("AccReq #%1")},
        {"a suspension entered tomorrow", "nothing happened after now", afterNow,
         QStringLiteral("SELECT MIN(\"Id\") FROM \"MbrStat\" WHERE \"MemberStatusId\" = 3"),
         QStringLiteral("UPDATE main.\"MbrStat\" SET \"Created\" = %2 WHERE \"Id\" = %1"), QStringLiteral("MbrStat #%1")},
        {"an invoice dated tomorrow", "nothing happened after now", afterNow, QStringLiteral("SELECT MIN(\"Id\") FROM \"Invoice\""),
         QStringLiteral("UPDATE main.\"Documen\" SET \"DocumentDate\" = %2 WHERE \"Id\" = %1"), QStringLiteral("Documen #%1")},
        {"a sign-in tomorrow", "nothing happened after now", afterNow, QStringLiteral("SELECT MIN(\"Id\") FROM \"ULogin\""),
         QStringLiteral("UPDATE main.\"ULogin\" SET \"RecVersion\" = %2 WHERE \"Id\" = %1"), QStringLiteral("ULogin #%1")},
        {"a last entry yesterday of a member who never passed the door", "last entries are passages", entries,
         QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m WHERE NOT EXISTS (SELECT 1 FROM \"AccReq\" a WHERE a.\"EntityId\" = m.\"Id\")"),
         QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = %2 - 2 * 86400000 WHERE \"Id\" = %1"), QStringLiteral("person #%1 ")},
        {"a last entry a minute after the latest passage", "last entries are passages", entries,
         QStringLiteral("SELECT MIN(\"EntityId\") FROM \"AccReq\" WHERE \"ValidAccess\" = 1"),
         QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = \"LastCheckIn\" + 60000 WHERE \"Id\" = %1"), QStringLiteral("person #%1 ")},
        {"a passage with no last entry stored", "last entries are passages", entries,
         QStringLiteral("SELECT MIN(\"EntityId\") FROM \"AccReq\" WHERE \"ValidAccess\" = 1"),
         QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = NULL WHERE \"Id\" = %1"), QStringLiteral("person #%1 ")},
        {"a column ahead of its history", "status column is the history", states, activeMember,
         QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = 3 WHERE \"Id\" = %1"), QStringLiteral("member #%1 ")},
        {"a state no period gives", "status column is the history", states, activeMember,
         QStringLiteral("DELETE FROM main.\"MbrStat\" WHERE \"MemberId\" = %1"), QStringLiteral("member #%1 ")},
        {"a pending member whose first quota is paid", "states follow plans and payments", payments, pendingMember,
         QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 1, \"Credit\" = \"Debit\" WHERE \"Id\" = (SELECT \"Id\" FROM \"PerPay\" "
                        "WHERE \"MemberId\" = %1 ORDER BY \"BeginDate\", \"Id\" LIMIT 1)"),
         QStringLiteral("member #%1 ")},
        {"a pending member with no plan to wait for", "states follow plans and payments", payments, pendingMember,
         QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 1 WHERE \"MemberId\" = %1"), QStringLiteral("member #%1 ")},
        {"active after pending with the first quota owed", "states follow plans and payments", payments, pendingMember,
         QStringLiteral("INSERT INTO main.\"MbrStat\" (\"Id\", \"MemberStatusId\", \"StartStatus\", \"MemberRegistrationId\", \"Created\", "
                        "\"RecVersion\", \"MemberId\") VALUES (990001, 1, %2, 1, %2, 0, %1)"),
         QStringLiteral("member #%1 ")},
        {"stock written around its documents", "stock is its documents", stock,
         QStringLiteral("SELECT MIN(\"ProductId\") FROM \"Prod_Wh\" WHERE \"Stock\" > 0"),
         QStringLiteral("UPDATE main.\"Prod_Wh\" SET \"Stock\" = \"Stock\" + 1 WHERE \"ProductId\" = %1"), QStringLiteral("product #%1 ")},
        {"a line a cent off its total", "documents add up", sums, QStringLiteral("SELECT MIN(\"InvoiceId\") FROM \"InvItem\""),
         QStringLiteral("UPDATE main.\"InvItem\" SET \"NetTotal\" = \"NetTotal\" + 0.01 WHERE \"Id\" = (SELECT MIN(\"Id\") FROM \"InvItem\" WHERE \"InvoiceId\" = %1)"),
         QStringLiteral("document #%1 ")},
        {"a signature altered", "signatures verify", signatures,
         QStringLiteral("SELECT MIN(v.\"Id\") FROM \"Invoice\" v JOIN \"InvHash\" h ON h.\"Id\" = v.\"InvHashId\" WHERE h.\"HashControl\" = '1'"),
         QStringLiteral("UPDATE main.\"InvHash\" SET \"Hash\" = CASE WHEN substr(\"Hash\", 1, 1) = 'A' THEN 'B' ELSE 'A' END || substr(\"Hash\", 2) "
                        "WHERE \"Id\" = (SELECT \"InvHashId\" FROM \"Invoice\" WHERE \"Id\" = %1)"),
         QStringLiteral("document #%1 ")},
        {"a run at the bank without its file", "runs match their files", runs, QStringLiteral("SELECT MIN(\"Id\") FROM \"Debit\" WHERE \"DebitStateId\" = 3"),
         QStringLiteral("UPDATE main.\"Debit\" SET \"RequestFile\" = NULL WHERE \"Id\" = %1"), QStringLiteral("direct-debit run #%1 ")},
        {"an answered run without its answer", "runs match their files", runs,
         QStringLiteral("SELECT MIN(\"Id\") FROM \"Debit\" WHERE \"DebitStateId\" IN (4, 5)"),
         QStringLiteral("DELETE FROM main.\"DebResp\" WHERE \"DebitId\" = %1"), QStringLiteral("direct-debit run #%1 ")},
        {"a Portuguese member's tax number a digit off", "tax numbers are valid", taxNumbers,
         QStringLiteral("SELECT MIN(d.\"Id\") FROM \"EntDoc\" d JOIN \"Country\" c ON c.\"Id\" = d.\"CountryId\" WHERE c.\"CountryCode\" = 'PT'"),
         QStringLiteral("UPDATE main.\"EntDoc\" SET \"TaxPayerNumber\" = '123456780' WHERE \"Id\" = %1"),
         QStringLiteral("person #%1: O NIF 123456780 não é válido.")},
        {"an invoice to a tax number a digit off", "tax numbers are valid", taxNumbers,
         QStringLiteral("SELECT MIN(d.\"Id\") FROM \"Documen\" d JOIN \"Invoice\" v ON v.\"Id\" = d.\"Id\" JOIN \"Country\" c ON c.\"Id\" = d.\"CountryIdE\" "
                        "WHERE c.\"CountryCode\" = 'PT'"),
         QStringLiteral("UPDATE main.\"Documen\" SET \"TaxRegistrationNr\" = '123456780' WHERE \"Id\" = %1"),
         QStringLiteral("document #%1, its customer's or supplier's: O NIF 123456780 não é válido.")},
        {"a company customer without a NIF", "tax numbers are valid", taxNumbers, QStringLiteral("SELECT MIN(\"Id\") FROM \"Enterpr\""),
         QStringLiteral("UPDATE main.\"EntDoc\" SET \"TaxPayerNumber\" = NULL WHERE \"Id\" = %1"),
         QStringLiteral("company customer #%1: it has no NIF")},
        {"an archive link to another server", "archive links answer", archives, QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"ArchiveStateId\" = 2"),
         QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveLink\" = 'http://127.0.0.1:8212/arquivo/' || substr(\"ArchiveLink\", -36) WHERE \"Id\" = %1"),
         QStringLiteral("SAF-T #%1: ")},
        {"an archive link to no file", "archive links answer", archives, QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"ArchiveStateId\" = 2"),
         QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveLink\" = substr(\"ArchiveLink\", 1, length(\"ArchiveLink\") - 36) || "
                        "'00000000000000000000000000000000.zip' WHERE \"Id\" = %1"),
         QStringLiteral("SAF-T #%1: ")},
        {"a yearly quota that ends after a month", "quotas span their plans' periods", periods,
         QStringLiteral("SELECT MAX(q.\"Id\") FROM \"PerPay\" q JOIN \"PerProd\" pp ON pp.\"Id\" = q.\"PerProdId\" JOIN \"Period\" pe "
                        "ON pe.\"Id\" = pp.\"PeriodId\" WHERE pe.\"MonthNumber\" = 12"),
         QStringLiteral("UPDATE main.\"PerPay\" SET \"EndDate\" = \"BeginDate\" + 29 * 86400000 WHERE \"Id\" = %1"), QStringLiteral("quota #%1 ")},
        {"a cancelled member's plan running on", "cancelled members bill nothing after their cancellation", cancelled,
         QStringLiteral("SELECT MIN(p.\"Id\") FROM \"Ent_Pro\" p JOIN \"Member\" m ON m.\"Id\" = p.\"MemberId\" JOIN \"MbrStat\" s ON s.\"MemberId\" = m.\"Id\" "
                        "AND s.\"MemberStatusId\" = 4 AND s.\"StartStatus\" = p.\"CanceledIn\" WHERE m.\"MemberStatusId\" = 4"),
         QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 0, \"CanceledIn\" = NULL WHERE \"Id\" = %1"), QStringLiteral("has plan #%1 (")},
        {"a cancelled member's pack quota pending again", "cancelled members bill nothing after their cancellation", cancelled,
         QStringLiteral("SELECT MIN(q.\"Id\") FROM \"PerPay\" q JOIN \"SessioX\" x ON x.\"PerPayId\" = q.\"Id\" JOIN \"Member\" m ON m.\"Id\" = q.\"MemberId\" "
                        "WHERE q.\"PPStateId\" = 4 AND m.\"MemberStatusId\" = 4"),
         QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 0 WHERE \"Id\" = %1"), QStringLiteral("has pending quota #%1 from ")},
        {"a quota suspended with its member pending again", "no pending quota begins inside a suspension", suspended,
         QStringLiteral("SELECT MIN(k.\"RefId\") FROM \"MbrStatKept\" k JOIN \"PerPay\" q ON q.\"Id\" = k.\"RefId\" WHERE k.\"Kind\" = 3 "
                        "AND q.\"PPStateId\" = 2"),
         QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 0 WHERE \"Id\" = %1"), QStringLiteral("has pending quota #%1 from ")},
        {"a waiting link's item moved to a paid quota", "payment links end with their quotas", links,
         QStringLiteral("SELECT MIN(m.\"Id\") FROM \"MBPay\" m WHERE m.\"MBPayStatusId\" = 0 AND (SELECT COUNT(*) FROM \"MBPayIt\" i "
                        "WHERE i.\"MBPayId\" = m.\"Id\" AND i.\"PerPayId\" IS NOT NULL) = 1"),
         QStringLiteral("UPDATE main.\"MBPayIt\" SET \"PerPayId\" = (SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"PPStateId\" = 1) "
                        "WHERE \"MBPayId\" = %1 AND \"PerPayId\" IS NOT NULL"),
         QStringLiteral("payment link MBP%1 ")},
        {"a direct-debit payer's quota cut from its plan", "quotas billed by a plan belong to its record", planRecords,
         QStringLiteral("SELECT MIN(q.\"Id\") FROM \"PerPay\" q JOIN \"DebItmD\" d ON d.\"PerPayId\" = q.\"Id\" WHERE q.\"Ent_ProId\" IS NOT NULL "
                        "AND TRIM(COALESCE(q.\"Remarks\", '')) = ''"),
         QStringLiteral("UPDATE main.\"PerPay\" SET \"Ent_ProId\" = NULL WHERE \"Id\" = %1"), QStringLiteral("without the plan's record")},
        {"an agenda category made twice", "agenda categories once", categories,
         QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0"),
         QStringLiteral("INSERT INTO main.\"EventTp\" (\"Id\", \"Title\", \"EventCategoryId\", \"EventColor\", \"RecVersion\", \"Enabled\") "
                        "SELECT 990002, ' ' || \"Title\", \"EventCategoryId\", \"EventColor\", 0, 1 FROM \"EventTp\" WHERE \"Id\" = %1"),
         QStringLiteral("EventTp #%1, 990002 (2 times)")},
        {"a class group made twice", "class groups once", groups, QStringLiteral("SELECT MIN(\"Id\") FROM \"ClassDt\""),
         QStringLiteral("INSERT INTO main.\"ClassDt\" (\"Id\", \"Description\", \"ShortDesc\", \"RecVersion\") "
                        "SELECT 990003, UPPER(\"Description\"), 'X', 0 FROM \"ClassDt\" WHERE \"Id\" = %1"),
         QStringLiteral("ClassDt #%1, 990003 (2 times)")},
        {"the schedule of the trainer who left given again", "trainers who teach work here", trainers,
         QStringLiteral("SELECT MIN(s.\"Id\") FROM \"SchClas\" s JOIN \"Entity\" e ON e.\"Id\" = s.\"TrainerId\" WHERE e.\"Disabled\" <> 0"),
         QStringLiteral("UPDATE main.\"SchClas\" SET \"Enabled\" = 1 WHERE \"Id\" = %1"), QStringLiteral("schedule #%1 is given by ")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each case, so that one case's damage can't be what another case's check
        // finds.
        TServerStore copy(Copy(), TServerStore::TOpen::Worker);
        // Without this a fault that was already in the demo could pass for the one made by hand.
        EXPECT_FALSE(c.Check(copy)) << "the copy keeps the invariant before it is broken";
        // The lambda ends the query before Break runs. A MIN over no rows still gives a row,
        // holding NULL, so a pick that finds nothing shows as a key that isn't above 0.
        const qint64 key = [&] {
            TServerStore::TQuery q(copy, c.Pick);
            return q.Next() ? q.Int(0) : 0;
        }();
        ASSERT_GT(key, 0) << "the demo holds such a record";
        // Plain text replacement fills in each occurrence, and a Break without %2 is left as it
        // is. One case needs the time twice, as a period's start and as its creation.
        const QString breaking = QString(c.Break).replace(QStringLiteral("%2"), QString::number(tomorrow)).replace(QStringLiteral("%1"), QString::number(key));
        copy.Run(breaking).finish();
        const std::optional<SeedCheck::TFault> fault = c.Check(copy);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Invariant, QString::fromLatin1(c.Invariant));
        const QString names = QString(c.Names).replace(QStringLiteral("%1"), QString::number(key));
        // Only a part of the record's text is compared, so the check may word the rest, such as
        // names and amounts, freely.
        EXPECT_TRUE(fault->Record.contains(names)) << fault->Record.toStdString() << " names " << names.toStdString();
    }
}

// The demo's bookings keep the booking gate's rule: a member once in a
// class day, no class day past its places, a class group's members holding
// theirs. Broken by hand in a copy: a member given a second live booking of
// one class day, a full class's places cut by one, and a group's class
// whose places cover its bookings only (its members' held places then over).
TEST_F(SeedSelfCheck, AClassDayBookedTwiceOrPastItsPlacesIsNamed) {
    using namespace ServerKit;
    const QString invariant = QStringLiteral("classes within their places");
    // One copy serves the whole test, because each case is undone by a rollback.
    TServerStore copy(Copy(), TServerStore::TOpen::Worker);
    EXPECT_FALSE(SeedCheck::ClassesWithinTheirPlaces(copy)) << "the demo holds it";
    // The stored class days as the server counts their places.
    QList<ClassCalendar::TClass> classes;
    for (qint64 id : AllKeys(copy, QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"Canceled\" = 0 ORDER BY \"Id\"")))
        if (const auto c = ClassCalendar::StoredClass(copy, id)) classes << *c;
    // The list runs parallel to classes: taken[i] belongs to classes[i].
    const QList<ClassCalendar::TTaken> taken = ClassCalendar::Taken(copy, classes);
    qint64 full = 0, grouped = 0;
    int fullPlaces = 0, groupBooked = 0, groupTaken = 0;
    for (qsizetype i = 0; i < classes.size(); ++i) {
        // Full means that the places taken equal the places there are. A class day with no places
        // at all is left out: 0 of 0 would match too, but there is no place to cut.
        if (!full && taken[i].Total() == classes[i].Availability && classes[i].Availability > 0) {
            full = classes[i].DaiClaId;
            fullPlaces = classes[i].Availability;
        }
        // Held lists the places kept for a class group's members, beside the places that are
        // booked. With 5 booked and 3 held the total is 8, so cutting the places to 5 covers the
        // bookings alone and puts the class 3 over.
        if (!grouped && !taken[i].Held.isEmpty()) {
            grouped = classes[i].DaiClaId;
            groupBooked = taken[i].Booked;
            groupTaken = taken[i].Total();
        }
    }
    ASSERT_GT(full, 0) << "the demo holds a full class";
    ASSERT_GT(grouped, 0) << "the demo holds a class whose group's members hold places";
    // Two live bookings of members in one class: the later one made the earlier's member's.
    const qint64 twice = FirstKey(copy, QStringLiteral("SELECT p.\"DaiClaId\" FROM \"DaiClaP\" p WHERE p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0 "
                                                      "AND p.\"GuestName\" IS NULL GROUP BY p.\"DaiClaId\" HAVING COUNT(*) >= 2 ORDER BY p.\"DaiClaId\" LIMIT 1"));
    ASSERT_GT(twice, 0);
    // The same conditions as in the query above, so the class day has at least two such rows and
    // the lowest and the highest key are different bookings.
    const QString live = QStringLiteral("\"DaiClaId\" = %1 AND \"Canceled\" = 0 AND \"ValidTicket\" <> 0 AND \"GuestName\" IS NULL").arg(twice);
    const qint64 kept = FirstKey(copy, QStringLiteral("SELECT MIN(\"Id\") FROM \"DaiClaP\" WHERE ") + live);
    const qint64 again = FirstKey(copy, QStringLiteral("SELECT MAX(\"Id\") FROM \"DaiClaP\" WHERE ") + live);
    // The copy passed the check at the start, so the two bookings belong to different members.
    // Giving the later one to this member makes exactly the double booking the case wants.
    const qint64 member = FirstKey(copy, QStringLiteral("SELECT \"EntityId\" FROM \"DaiClaP\" WHERE \"Id\" = ?"), {kept});
    // Builds the text by which the check names this class day, so the date format has to stay the
    // same as the check's. Description and date go in through one arg call, which keeps a percent
    // sign in a description from being read as a placeholder.
    const QString name = [&] {
        TServerStore::TQuery q(copy, QStringLiteral("SELECT x.\"Description\", d.\"ClassStart\" FROM \"DaiCla\" d JOIN \"ClassX\" x ON x.\"Id\" = d.\"ClassXId\" "
                                                    "WHERE d.\"Id\" = ?"),
                               {twice});
        return q.Next() ? QStringLiteral("class day #%1 (%2 on %3)")
                              .arg(twice)
                              .arg(q.Text(0), TDateTime::FromMs(q.Int(1)).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")))
                        : QString();
    }();
    struct TCase {
        const char* Name;
        QString Break;
        // A list, because the class's name and start stand between the key and the numbers in the
        // fault's text, and the pieces are looked up separately.
        QStringList Names;  // each in the fault's record
    };
    // For a full class of 20 places, the second case expects "20 places taken of 19".
    const TCase cases[] = {
        {"a member booked twice in one class day", QStringLiteral("UPDATE main.\"DaiClaP\" SET \"EntityId\" = %1 WHERE \"Id\" = %2").arg(member).arg(again),
         {QStringLiteral("%1: person #%2 holds 2 bookings (").arg(name).arg(member)}},
        {"a full class with a place less", QStringLiteral("UPDATE main.\"DaiCla\" SET \"Availability\" = \"Availability\" - 1 WHERE \"Id\" = %1").arg(full),
         {QStringLiteral("class day #%1 (").arg(full), QStringLiteral("): %1 places taken of %2").arg(fullPlaces).arg(fullPlaces - 1)}},
        {"a group's class with places for its bookings only",
         QStringLiteral("UPDATE main.\"DaiCla\" SET \"Availability\" = %1 WHERE \"Id\" = %2").arg(groupBooked).arg(grouped),
         {QStringLiteral("class day #%1 (").arg(grouped), QStringLiteral("): %1 places taken of %2").arg(groupTaken).arg(groupBooked)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The check runs inside the open transaction and so sees the break. The rollback comes
        // before the assertions, because a failed ASSERT_TRUE returns at once and would leave the
        // break in place.
        copy.Begin();
        copy.Run(c.Break).finish();
        const std::optional<SeedCheck::TFault> fault = SeedCheck::ClassesWithinTheirPlaces(copy);
        copy.Rollback();
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Invariant, invariant);
        for (const QString& n : c.Names) EXPECT_TRUE(fault->Record.contains(n)) << fault->Record.toStdString() << " names " << n.toStdString();
    }
    EXPECT_FALSE(SeedCheck::ClassesWithinTheirPlaces(copy)) << "each case undone";
}

// The run command on a later day of the demo's week: the demo is made at
// the week's Monday morning while the process clock reads Friday
// afternoon, its due states applied as the start does, and the
// self-check, asked at that clock, finds every invariant kept (the access
// rhythms, which count back from the process clock, once left passages
// after the seed's moment that no last entry followed). A suite of its
// own: no server runs while the clock stands on Friday.
TEST(SeedSelfCheckLaterInTheWeek, ADemoMadeOnFridayKeepsEveryInvariant) {
    // Four days and five hours on from the Monday: a seed moment of 09:00 gives Friday at 14:00.
    const TDateTime seeded = DemoSeedTime(QDate::currentDate());
    const TDateTime friday = seeded.AddDays(4).AddHours(5);
    // This clock stands still, unlike the suite's, so the seeding, the due states and the check
    // share one now.
    TDateTime::SetClock([friday] { return friday; });
    // Puts the clock back when the test ends, by an early return or an exception too. It is
    // declared before the store, so the store is destroyed first, while the clock still reads
    // Friday.
    struct TClockBack {
        ~TClockBack() { TDateTime::SetClock({}); }
    } back;
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("selfcheck-friday")) + QStringLiteral("/demo.db"));
    // The seed is told Monday while the process clock says Friday. That gap is the point of the
    // test: anything in the seeding that reads the clock instead of the moment it is given shows
    // up as a fault.
    SeedDemoCompany(store, TServerOptions().DemoMembers, seeded);
    store.Begin();
    // Applied and committed before the check, as at a start. States that fall due between Monday
    // and Friday would otherwise leave the status column behind its history.
    ServerMemberState::ApplyDueStates(store);
    store.Commit();
    SeedCheck::TContext context;
    // The report address, the files folder and the fetch function stay unset, as there is no
    // server here to ask.
    context.Now = friday;
    store.Begin(false);
    const QList<SeedCheck::TFault> faults = SeedCheck::Run(store, context);
    // FirstKey gives the first value of the first row, which serves for a count as well. The floor
    // on it shows that the check had recent passages to look at.
    const qint64 passages = ServerKit::FirstKey(store, QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"CheckIn\" > ?"), {seeded.AddDays(-7).Ms()});
    store.Rollback();
    for (const SeedCheck::TFault& f : faults) ADD_FAILURE() << f.Invariant.toStdString() << ": " << f.Record.toStdString();
    EXPECT_GE(passages, 100) << "the week before the demo's moment has its passages";
}

// A seed that bills a year monthly, as the demo once did: a member given
// the yearly plan with a quota of the whole price every month. Every one of
// them breaks the periods' invariant (the first too: a pro-rata start costs
// less than the plan), and the fault names the first.
TEST_F(SeedSelfCheck, AYearBilledMonthlyBreaksTheQuotasPeriods) {
    TServerStore copy(Copy(), TServerStore::TOpen::Worker);
    qint64 firstQuota = 0;
    QString code;
    // Everything from here to the rollback stays uncommitted. The check after the block runs on
    // the same store and so sees it.
    copy.Begin();
    {
        using namespace ServerKit;
        // The arena owns the objects made below, and they are freed with it at the end of the
        // block. The keys needed later are copied out before that.
        TObjectArena arena;
        const qint64 plan = FirstKey(copy, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'ANUAL-1'"));
        // A member without any quota, so the monthly quotas the fault counts for this plan are the
        // twelve made here.
        const qint64 member = FirstKey(copy, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m WHERE NOT EXISTS (SELECT 1 FROM \"PerPay\" q "
                                                            "WHERE q.\"MemberId\" = m.\"Id\") ORDER BY m.\"Id\" LIMIT 1"));
        ASSERT_GT(plan, 0);
        ASSERT_GT(member, 0);
        {
            // The fault names the customer by this code, so it is read for the expected text.
            TServerStore::TQuery q(copy, QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member});
            if (q.Next()) code = q.Text(0);
        }
        double price = 0;
        {
            TServerStore::TQuery q(copy, QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {plan});
            if (q.Next()) price = q.Value(0).toDouble();
        }
        ASSERT_GT(price, 0);
        // Eleven months back, so the twelfth quota begins today.
        const QDate start = QDate::currentDate().addMonths(-11);
        auto* held = arena.Make<TEnt_Pro>();
        held->SetStartOfAgreement(TDateTime::FromDate(start));
        held->SetGuid(QStringLiteral("{5EED0BAD-0000-4000-8000-000000000001}"));
        held->SetCreatedIn(TDateTime::FromDate(start));
        // A member's key is also the key of its entity, so the same number serves for both
        // references. The plan's key does the same for its product below.
        held->SetMemberId(Ref<TMember>(arena, member));
        held->SetEntityId(Ref<TEntity>(arena, member));
        held->SetPerProdId(Ref<TPerProd>(arena, plan));
        held->SetProductId(Ref<TProduct>(arena, plan));
        // The plan's record is saved first, because each quota refers to it by the key that Save
        // gives back.
        const qint64 entPro = copy.Save(held);
        for (int month = 0; month < 12; ++month) {
            auto* q = arena.Make<TPerPay>();
            // Counted from the start and not from the month before. From 31 January this gives 28
            // February and then 31 March; going step by step would stay on the 28th.
            const QDate begin = start.addMonths(month);
            q->SetBeginDate(TDateTime::FromDate(begin));
            // The day before the next quota begins: one from 15 March runs to 14 April, so the
            // months neither overlap nor leave a gap.
            q->SetEndDate(TDateTime::FromDate(begin.addMonths(1).addDays(-1)));
            q->SetPPStateId(int(TPPState::ppsUnpaid));
            // The plan's whole price each month, so not even the first quota can be taken for a
            // pro-rata start.
            q->SetDebit(price);
            q->SetEnt_ProId(Ref<TEnt_Pro>(arena, entPro));
            q->SetEntityId(Ref<TEntity>(arena, member));
            q->SetMemberId(Ref<TMember>(arena, member));
            q->SetProductId(Ref<TProduct>(arena, plan));
            q->SetPerProdId(Ref<TPerProd>(arena, plan));
            const qint64 id = copy.Save(q);
            if (month == 0) firstQuota = id;
        }
    }
    const std::optional<SeedCheck::TFault> fault = SeedCheck::QuotasSpanTheirPeriods(copy);
    // Undone before the assertions, because a failed ASSERT_TRUE would return with the transaction
    // still open.
    copy.Rollback();
    ASSERT_TRUE(fault) << "a year billed monthly is found";
    EXPECT_EQ(fault->Invariant, QStringLiteral("quotas span their plans' periods"));
    // Names the first of the twelve quotas, whose key was kept in the loop, with the customer's
    // code and the plan's.
    EXPECT_TRUE(fault->Record.startsWith(QStringLiteral("quota #%1 of %2 (ANUAL-1) ").arg(firstQuota).arg(code))) << fault->Record.toStdString();
    EXPECT_TRUE(fault->Record.contains(QStringLiteral("its plan bills 12 meses"))) << fault->Record.toStdString();
    // The check reports one fault for the lot and puts their number at its end. Twelve shows that
    // the first month was counted with the others.
    EXPECT_TRUE(fault->Record.endsWith(QStringLiteral(" (12 such)"))) << fault->Record.toStdString();
}

}  // namespace
