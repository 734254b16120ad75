// The sign-in log: every attempt kept (refused ones too) with the client's
// version data and never a password; the log's filters; and the one save
// of login users for every kind of person.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "Server.Call.h"
#include "Server.Store.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace ServerTest;

// Stands for "no filter" in the log's number arguments. Zero cannot play that part, because 0 is a
// real value here: one attempt below is sent with platform 0 and one filter asks for platform 0.
constexpr qint32 kAnyLog = -9999999;

// The whole log is the support's: the manager signs in as the installation's support login.
class ServerSignInLog : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        // Made after the base SetUp and undone before the base TearDown, so the support login
        // setting lives strictly inside the base fixture's lifetime.
        FSupport = std::make_unique<TestSupport::TDeploymentScope>(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", "gestor@demo.vantor"}});
    }
    void TearDown() override {
        // Reset by hand because the member would otherwise be destroyed only with the fixture
        // object, after the base TearDown has already run.
        FSupport.reset();
        TServerFixture::TearDown();
    }
    std::unique_ptr<TestSupport::TDeploymentScope> FSupport;
    // A sign-in attempt as the mobile applications send it.
    void Attempt(TRestConnection& aConnection, const QString& aEmail, const QString& aPassword, int aModule, int aArchitecture,
                 int aPlatform, const QString& aOS, int aMajor, int aMinor, int aRelease) {
        // The password is hashed twice, MD5 first and then MD5WithPassForEncrypt, so the call
        // carries the result and not the typed text. A test that wants a refusal just passes a
        // wrong or made-up password.
        const QString hash = TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(aPassword));
        // The reply is dropped on purpose: the tests look at what the log kept, not at the answer.
        // The attempt goes over the connection the manager is already signed in on, and the same
        // connection goes on to read the log afterwards.
        aConnection.SMAuthClient()->Authentication4(aEmail, hash, true, false, aArchitecture, 19045, 10, 0, aPlatform, 0, 0, aOS, aModule,
                                                aMajor, aMinor, aRelease, QString(), QStringLiteral("dev-1"), false, true);
    }
    // The attempts of today matching the filters, as the log asks for them.
    QStringList Log(TRestConnection& aModule, const QString& aEmail, qint32 aEntity = kAnyLog, qint32 aKind = kAnyLog, qint32 aModuleId = kAnyLog,
                    qint32 aPlatform = kAnyLog, qint32 aArchitecture = kAnyLog, qint32 aMajor = kAnyLog, bool aRemoveServer = true,
                    int aDaysBack = 0) {
        // Both ends of the period come from this one value. With aDaysBack at 0 they are the same
        // moment, and the log is still expected to cover the whole day. The qint64 cast matters
        // from 25 days on: 25 * 86400000 is 2160000000, more than a 32-bit int holds.
        const TDateTime today = TDateTime::Today();
        TDBJsonSerializer in(false);
        // The filters are positional and nearly all plain integers, so two swapped ones would
        // still compile. The order after the e-mail is person, one unused here, result, module,
        // platform, architecture, major version, then two more unused here. The unused ones are
        // sent as kAnyLog.
        auto list = in.FromJsonList<TULogin>(aModule.SMUloginClient()->GetAllULogin(
            TDateTime::FromMs(today.Ms() - qint64(aDaysBack) * 86400000), today, aEmail, aEntity, kAnyLog, aKind, aModuleId, aPlatform,
            aArchitecture, aMajor, kAnyLog, kAnyLog, aRemoveServer));
        QStringList out;
        // A null list gives the same empty result as a period without attempts.
        if (!list) return out;
        TDateTime last;
        for (TULogin* l : *list) {
            // These checks sit in the helper, so every filter test also proves that no password is
            // answered and that the order holds. Equal times are accepted, since two attempts may
            // fall in the same millisecond.
            EXPECT_TRUE(l->UserPassword().ValueOrDefault().isEmpty());
            EXPECT_GE(l->RecVersion().Ms(), last.Ms()) << "ordered by time";
            last = l->RecVersion();
            // One attempt becomes "e-mail/result/module", which lets a test compare a whole answer
            // with one list. A null result or module shows as -1.
            out << QStringLiteral("%1/%2/%3").arg(l->UserEmail().ValueOrDefault()).arg(l->MessageKind().ValueOr(-1)).arg(l->ModuleId().ValueOr(-1));
        }
        return out;
    }
};

// Refused attempts are kept like accepted ones, with what the client said
// of itself and the login when the e-mail names one; no password is kept or
// answered, and a refused answer does not name the login.
TEST_F(ServerSignInLog, EveryAttemptIsKeptWithItsVersionDataAndNoPassword) {
    auto module = SignedIn();
    // A known e-mail with a wrong password: the attempt is refused, yet its row must still point
    // at the login.
    Attempt(*module, QStringLiteral("treinador@demo.vantor"), QStringLiteral("errada"), int(TModuleId::TovuTrainer), 3, 3,
            QStringLiteral("Android"), 2, 3, 12);
    // An e-mail that no login has, in mixed case. The row is looked up below with this same
    // spelling, so the log has to keep the e-mail as it was typed.
    Attempt(*module, QStringLiteral("Ninguem@Log.Test"), QStringLiteral("x"), int(TModuleId::TovuMember), 2, 2, QStringLiteral("iOS"), 3, 0, 7);
    const qint64 login = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'treinador@demo.vantor'")).toLongLong();
    // Reads one column of the newest row for an e-mail; the highest Id wins, so older attempts
    // with that e-mail do not disturb the check. The column name goes into the SQL text because a
    // name cannot be bound as a value, while the e-mail is bound.
    const auto row = [](const QString& aEmail, const char* aColumn) {
        return ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"ULogin\" WHERE \"UserEmail\" = ? ORDER BY \"Id\" DESC LIMIT 1")
                                  .arg(QLatin1String(aColumn)),
                              {aEmail});
    };
    EXPECT_EQ(row(QStringLiteral("treinador@demo.vantor"), "MessageKind").toInt(), int(TULoginMessage::ulmWrongUserOrPass));
    EXPECT_EQ(row(QStringLiteral("treinador@demo.vantor"), "UserXId").toLongLong(), login);
    EXPECT_EQ(row(QStringLiteral("treinador@demo.vantor"), "OSName").toString(), QStringLiteral("Android"));
    EXPECT_EQ(row(QStringLiteral("treinador@demo.vantor"), "OSArchitecture").toInt(), 3);
    EXPECT_EQ(row(QStringLiteral("treinador@demo.vantor"), "ReleaseX").toInt(), 12);
    EXPECT_EQ(row(QStringLiteral("treinador@demo.vantor"), "ModuleId").toInt(), int(TModuleId::TovuTrainer));
    EXPECT_TRUE(row(QStringLiteral("Ninguem@Log.Test"), "UserXId").isNull());
    // Counts over the whole table, not just the two attempts above, so a password kept by any
    // other sign-in would show here too.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE \"UserPassword\" IS NOT NULL AND \"UserPassword\" <> ''")).toInt(), 0);
    const QByteArray answer = module->SMAuthClient()
                                  ->Authentication4(QStringLiteral("treinador@demo.vantor"), QStringLiteral("00"), true, false, 1, 1, 1, 1, 1, 0, 0,
                                                    QStringLiteral("Windows"), int(TModuleId::R7XVantor), 4, 1, 161, QString(), QString(), false, true)
                                  .Text();
    // The opening brace is what matters: it would mean a whole login object inside the refused
    // answer. The log's own answer, checked further down, must contain this very text.
    EXPECT_FALSE(answer.contains("\"FUserXId\":{")) << answer.constData();
}

// The filters: e-mail contained whatever its case, the person's logins, the
// result, the application, platform, architecture and version, the server's
// own modules left out when asked.
TEST_F(ServerSignInLog, FiltersOfTheLog) {
    auto module = SignedIn();
    // Two attempts of one login, from a client module and from a server module, and a third with
    // an e-mail that no login has. The filters below are told apart by these differences, so a new
    // attempt added here can change the expected lists.
    Attempt(*module, QStringLiteral("comercial@demo.vantor"), QStringLiteral("errada"), int(TModuleId::R7XVantor), 1, 0,
            QStringLiteral("Windows"), 4, 1, 161);
    Attempt(*module, QStringLiteral("comercial@demo.vantor"), QStringLiteral("errada"), int(TModuleId::SrcAPI), 0, 4,
            QStringLiteral("Linux"), 1, 0, 0);
    Attempt(*module, QStringLiteral("filtro.unico@log.test"), QStringLiteral("x"), int(TModuleId::TovuMember), 3, 3,
            QStringLiteral("Android"), 3, 0, 7);
    // The person's key, not the login's: the log's person filter takes the EntityId and reaches
    // the attempts through that person's logins.
    const qint32 sale = ScalarOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'comercial@demo.vantor'")).toInt();
    const QString wrong = QString::number(int(TULoginMessage::ulmWrongUserOrPass));
    const QString vantor = QString::number(int(TModuleId::R7XVantor));
    const QString api = QString::number(int(TModuleId::SrcAPI));
    const QString member = QString::number(int(TModuleId::TovuMember));
    // The upper-case text must find the lower-case e-mail. Only one of the two attempts is
    // expected, because Log leaves the server's modules out by default and the second came from
    // SrcAPI.
    EXPECT_EQ(Log(*module, QStringLiteral("COMERCIAL@")), QStringList({"comercial@demo.vantor/" + wrong + "/" + vantor}));
    EXPECT_EQ(Log(*module, QStringLiteral("comercial"), kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, false),
              QStringList({"comercial@demo.vantor/" + wrong + "/" + vantor, "comercial@demo.vantor/" + wrong + "/" + api}));
    // No e-mail is sent, so the server filters by person alone and the list is narrowed here. The
    // third attempt has no login, so it can belong to no person and must be missing from the same
    // answer.
    EXPECT_EQ(Log(*module, QString(), sale).filter(QStringLiteral("comercial")).size(), 1);
    EXPECT_TRUE(Log(*module, QString(), sale).filter(QStringLiteral("filtro.unico")).isEmpty());
    // From here each filter is tried twice on the same single attempt: with the value it was sent
    // with, which finds it, and with another, which does not. A filter the server ignored would
    // fail the second try.
    EXPECT_EQ(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, int(TULoginMessage::ulmWrongUserOrPass)).size(), 1);
    EXPECT_TRUE(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, int(TULoginMessage::ulmAuthOK)).isEmpty());
    EXPECT_EQ(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, int(TModuleId::TovuMember)),
              QStringList({"filtro.unico@log.test/" + wrong + "/" + member}));
    EXPECT_TRUE(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, int(TModuleId::R7XVantor)).isEmpty());
    EXPECT_EQ(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, kAnyLog, 3).size(), 1);
    // Zero must filter like any other number. If the server took it for "no filter", the attempt
    // sent with platform 3 would come back.
    EXPECT_TRUE(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, kAnyLog, 0).isEmpty());
    // Log takes platform before architecture, while Attempt takes architecture before platform.
    // Both are 3 for this attempt, so mind the order when changing either.
    EXPECT_EQ(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, kAnyLog, kAnyLog, 3).size(), 1);
    EXPECT_TRUE(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, kAnyLog, kAnyLog, 1).isEmpty());
    EXPECT_EQ(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, 3).size(), 1);
    EXPECT_TRUE(Log(*module, QStringLiteral("filtro.unico"), kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, 4).isEmpty());
}

// The period's whole days: a day before today's attempts leaves them out.
TEST_F(ServerSignInLog, WholeDaysOfThePeriod) {
    auto module = SignedIn();
    Attempt(*module, QStringLiteral("dias@log.test"), QStringLiteral("x"), int(TModuleId::R7XVantor), 1, 0, QStringLiteral("Windows"), 4, 1, 161);
    // Shows that the attempt is in the log and that a period from today to today reaches it, so
    // the empty answer below comes from the dates alone.
    EXPECT_EQ(Log(*module, QStringLiteral("dias@")).size(), 1);
    const TDateTime yesterday = TDateTime::FromMs(TDateTime::Today().Ms() - 86400000);
    TDBJsonSerializer in(false);
    // Called directly because Log always ends its period today, and this one must end yesterday.
    auto list = in.FromJsonList<TULogin>(module->SMUloginClient()->GetAllULogin(yesterday, yesterday, QStringLiteral("dias@"), kAnyLog, kAnyLog, kAnyLog,
                                                                             kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, true));
    // Tells a real empty list from an answer that could not be read, which a plain count of zero
    // would not.
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsEmpty());
}

// The log reads its attempts in one query: its answer is, byte for byte,
// the generic read of the same rows (each attempt with the login it points
// at, that login's own links as references), filtered and ordered as the
// log orders them.
TEST_F(ServerSignInLog, OneQueryAnswersAsTheGenericRead) {
    auto module = SignedIn();
    const auto Key = [](const QString& aSql) { return ScalarOnServer(aSql).toLongLong(); };
    Attempt(*module, QStringLiteral("treinador@demo.vantor"), QStringLiteral("errada"), int(TModuleId::TovuTrainer), 3, 3,
            QStringLiteral("Android"), 2, 3, 12);
    Attempt(*module, QStringLiteral("Igual.Hora@Log.Test"), QStringLiteral("x"), int(TModuleId::TovuMember), 2, 2, QStringLiteral("iOS"), 3, 0, 7);
    Attempt(*module, QStringLiteral("comercial@demo.vantor"), QStringLiteral("errada"), int(TModuleId::SrcAPI), 0, 4, QStringLiteral("Linux"), 1, 0, 0);
    // Two attempts at one time: the key orders them.
    const qint64 sameTime = Key(QStringLiteral("SELECT MAX(\"RecVersion\") FROM \"ULogin\""));
    // Gives the two newest rows the latest time in the table, so they tie and only the Id can
    // order them. Without this a wrong or missing second sort key could go unnoticed.
    ScalarOnServer(QStringLiteral("UPDATE main.\"ULogin\" SET \"RecVersion\" = ? WHERE \"Id\" IN (SELECT \"Id\" FROM \"ULogin\" ORDER BY \"Id\" DESC LIMIT 2)"),
                   {sameTime});
    const qint64 trainer = Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'treinador@demo.vantor'"));
    // The comparison means little unless the table holds both shapes, an attempt with a login and
    // one without, so the test stops here if either is missing.
    ASSERT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE \"UserXId\" IS NOT NULL")), 0);
    ASSERT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE \"UserXId\" IS NULL")), 0);
    const TDateTime from = TDateTime::FromDate(2000, 1, 1), to = TDateTime::FromDate(2100, 1, 1);
    const QString period = QStringLiteral("\"RecVersion\" >= ? AND \"RecVersion\" < ?");
    // The end is exclusive and one day past the last date, so the whole of that day counts. These
    // values fill the two marks of the period condition and must come first in every list built
    // from them.
    const QVariantList days = {from.Ms(), to.Ms() + 86400000};
    // The generic read: every row of the condition, then the e-mail and the order.
    const auto generic = [](const QString& aWhere, const QVariantList& aValues, const QString& aNeedle) {
        // The rows live in the arena inside the server call, so they are turned into JSON before
        // it ends; only the bytes leave.
        QByteArray out;
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            const TClassMeta& meta = TULogin::StaticMeta;
            QList<TDBObject*> rows = s.Store().LoadAll(meta, arena, aWhere, aValues);
            const TFieldMeta& email = *meta.FindField("FUserEmail");
            // The e-mail is matched in memory rather than in SQL, apart from the log's own query.
            // Only the row's text is folded here, so the caller must hand in a needle already
            // trimmed and folded. An empty needle keeps every row.
            if (!aNeedle.isEmpty())
                rows.removeIf([&](TDBObject* o) { return !email.NText(o).ValueOrDefault().toCaseFolded().contains(aNeedle); });
            const TFieldMeta& time = *meta.FindField("FRecVersion");
            // By time, then by key: for the two rows given one time above, the lower Id comes
            // first.
            std::stable_sort(rows.begin(), rows.end(), [&](TDBObject* a, TDBObject* b) {
                const qint64 ta = time.DateTime(a).Ms(), tb = time.DateTime(b).Ms();
                return ta != tb ? ta < tb : meta.KeyField()->Int64(a) < meta.KeyField()->Int64(b);
            });
            out = JsonOfList(rows);
        });
        return out;
    };
    const QString person = QStringLiteral(" AND \"UserXId\" IN (SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ?)");
    const QString kind = QStringLiteral(" AND \"MessageKind\" = ?");
    // Each case says the same thing twice: as arguments for the log, and as a condition with its
    // values for the generic read. Values must follow the order of the question marks, the two
    // days first and then the person or the result.
    const struct {
        const char* Case;
        QString Email;
        qint32 Entity, Kind;
        bool RemoveServer;
        QString Where;
        QVariantList Values;
    } cases[] = {
        {"every attempt", QString(), kAnyLog, kAnyLog, false, period, days},
        {"e-mail, any case", QStringLiteral(" DEMO.vantor "), kAnyLog, kAnyLog, false, period, days},
        {"a person's logins", QString(), qint32(trainer), kAnyLog, false, period + person, days + QVariantList{trainer}},
        {"a result", QString(), kAnyLog, int(TULoginMessage::ulmWrongUserOrPass), false, period + kind,
         days + QVariantList{int(TULoginMessage::ulmWrongUserOrPass)}},
        {"nothing", QStringLiteral("ninguem-assim"), kAnyLog, kAnyLog, false, period, days},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The log gets the e-mail as written in the case, spaces and capitals included, while the
        // generic read gets " DEMO.vantor " as "demo.vantor". Equal bytes therefore show that the
        // log trims and ignores case by itself.
        const QByteArray expected = generic(c.Where, c.Values, c.Email.trimmed().toCaseFolded());
        const QByteArray answer = module->SMUloginClient()
                                      ->GetAllULogin(from, to, c.Email, c.Entity, kAnyLog, c.Kind, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog,
                                                     kAnyLog, c.RemoveServer)
                                      .Text();
        EXPECT_EQ(answer, expected);
    }
    // The server's own modules left out.
    QStringList serverModules;
    // The server's modules are found by the "Src" at the start of their enum names, so a new one
    // is picked up without touching the test, as long as its number is not above SrcQuiv, where
    // the loop ends.
    for (int m = 0; m <= int(TModuleId::SrcQuiv); ++m)
        if (EnumName(TModuleId(m)).startsWith(QLatin1String("Src"))) serverModules << QString::number(m);
    // The null test is needed because in SQL a null is neither in a list nor out of it: NOT IN
    // alone would drop attempts without a module, and those must stay.
    const QByteArray clients = generic(period + QStringLiteral(" AND (\"ModuleId\" IS NULL OR \"ModuleId\" NOT IN (%1))").arg(serverModules.join(u',')),
                                       days, QString());
    EXPECT_EQ(module->SMUloginClient()
                  ->GetAllULogin(from, to, QString(), kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, kAnyLog, true)
                  .Text(),
              clients);
    // Matches only a password with at least one character, so an empty "FUserPassword":"" is
    // accepted.
    EXPECT_FALSE(QString::fromUtf8(clients).contains(QRegularExpression(QStringLiteral("\"FUserPassword\":\"[^\"]")))) << "no password answered";
    EXPECT_TRUE(clients.contains("\"FUserXId\":{")) << "the logins come with their attempts";
}

// The save of every kind of person: the person must be of the method's
// kind, the e-mail one and free (in the words the panel matches); a new
// login's credentials go to its own address only; only a manager changes
// permissions; staff logins stay the manager's.
TEST_F(ServerSignInLog, OneSaveForEveryKindOfPerson) {
    auto module = SignedIn();
    // The mail written before this case (an earlier run's) is not its own.
    const QDir dir(OutboxFolder());
    const QStringList earlier = dir.entryList({QStringLiteral("*.eml")}, QDir::Files);
    TDBJsonSerializer in(false), out(false), replies(false);
    // Finds a person through one of their logins. A missing login is reported by e-mail and gives
    // null, so the test goes on to its later checks.
    const auto person = [&](const char* aEmail) {
        TUserX* u = in.FromJson<TUserX>(module->SMUserXClient()->GetByUserEmail(QString::fromLatin1(aEmail), true));
        EXPECT_NE(u, nullptr) << aEmail;
        return u ? u->EntityId() : nullptr;
    };
    TEntity* trainer = person("treinador@demo.vantor");
    TEntity* sale = person("comercial@demo.vantor");
    TEntity* memberPerson = person("socio@demo.vantor");
    // Owns every login made by the helper below, so it must outlive the last save of the test.
    TObjectArena arena;
    // A login with just an e-mail and a person: no key, role or password. Whatever else the stored
    // row holds was put there by the save.
    const auto login = [&](const QString& aEmail, TEntity* aPerson) {
        auto* u = arena.Make<TUserX>();
        u->SetUserEmail(aEmail);
        u->SetEntityId(aPerson);
        return u;
    };
    const auto answer = [&](const TJSONValue& aJson) { return replies.FromJson<TSysResponseTest>(aJson); };
    auto* users = module->SMUserXClient();
    const struct {
        const char* Case;
        TJSONValue Reply;
        bool Success;
        QString Text;
    } cases[] = {
        {"other kind", users->SaveUserXNutrio(out.ToJson(login(QStringLiteral("tipo@log.test"), trainer))), false,
         QStringLiteral("A pessoa indicada não é do tipo deste utilizador.")},
        {"not an e-mail", users->SaveUserXTrainer(out.ToJson(login(QStringLiteral("sem-arroba"), trainer))), false,
         QStringLiteral("O email indicado não é válido.")},
        {"taken", users->SaveUserXTrainer(out.ToJson(login(QStringLiteral(" Gestor@demo.vantor"), trainer))), false,
         QStringLiteral("Este eMail já foi registado.")},
        {"new", users->SaveUserXSaleMan(out.ToJson(login(QStringLiteral("  nova.venda@log.test "), sale))), true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TSysResponseTest* r = answer(c.Reply);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Success(), c.Success) << r->MessageX().toStdString();
        // The successful case has an empty text, which every message contains, so that case rests
        // on the Success check alone.
        EXPECT_TRUE(r->MessageX().contains(c.Text)) << r->MessageX().toStdString();
    }
    // The helper set no role, so "saleman" comes from the method that was called. Finding the row
    // by the trimmed e-mail also proves that the spaces were not stored.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"UserRole\" FROM \"UserX\" WHERE \"UserEmail\" = 'nova.venda@log.test'")).toString(),
              QStringLiteral("saleman"));
    EXPECT_FALSE(ScalarOnServer(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"UserEmail\" = 'nova.venda@log.test'")).toString().isEmpty());
    // The credentials went to the login's own address, and to no other.
    int mails = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files)) {
        // Mail already in the folder when the test began is skipped, otherwise an earlier run with
        // the same address would be counted too.
        if (earlier.contains(name)) continue;
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Keeps only the mail that names this login as its user, so other mail written meanwhile
        // does not count.
        if (!text.contains(QStringLiteral("Utilizador: nova.venda@log.test"))) continue;
        ++mails;
        // The address may stand in angle brackets after a name or bare after "To:", and either
        // form will do.
        EXPECT_TRUE(text.contains(QStringLiteral("nova.venda@log.test>")) || text.contains(QStringLiteral("To: nova.venda@log.test")))
            << text.toStdString();
        // The manager made the save, so this address would be the likely one to slip in as a copy.
        EXPECT_FALSE(text.contains(QStringLiteral("gestor@demo.vantor")));
    }
    // Exactly one: 0 would mean the credentials were never sent, 2 that they were sent twice.
    EXPECT_EQ(mails, 1);

    // A salesman edits members' logins, not their permissions, and no staff login.
    auto salesman = SignedIn(QStringLiteral("comercial@demo.vantor"));
    // The member editor reads the person's logins (whether an e-mail has a
    // login is the managers' question).
    auto logins = in.FromJsonList<TUserX>(salesman->SMUserXClient()->GetByEntity(qint32(memberPerson->Id()), true));
    ASSERT_TRUE(logins && !logins->IsEmpty());
    TUserX* own = logins->At(0);
    ASSERT_NE(own, nullptr);
    // The one change made to a login that already exists, so the refusal below can only be about
    // permissions.
    own->SetDeniedRolesUI(QStringLiteral("#50;"));
    TSysResponseTest* refused = answer(salesman->SMUserXClient()->SaveUserXMember(out.ToJson(own)));
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Só um gerente pode alterar as permissões."));
    // The same method and the same salesman, now with a new login and no permissions set, must
    // succeed. Together with the refusal above it shows that the rule looks at what is changed,
    // not at who calls.
    TSysResponseTest* added = answer(salesman->SMUserXClient()->SaveUserXMember(out.ToJson(login(QStringLiteral("socio.app@log.test"), memberPerson))));
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->Success()) << added->MessageX().toStdString();
    // Unlike the refusals above, which come back as a reply with Success false, this one is
    // expected as an exception from the call itself, so there is no reply to read.
    EXPECT_THROW(salesman->SMUserXClient()->SaveUserXTrainer(out.ToJson(login(QStringLiteral("x@log.test"), trainer))), std::exception);
}

}  // namespace
