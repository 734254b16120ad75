// The logins' rights and e-mails through the real HTTP front: a list of
// denied clubs or screens is kept in one form (any other spelling refused,
// nothing written), a login saves or acts on another only when it holds
// everything the other holds, and an e-mail is one login in any case, refused
// in Portuguese only.

#include "PermissionsTestSupport.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Store.h"
#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

// A namespace of its own: the suite's files build as one unit.
namespace LoginRights {

using namespace ServerTest;
using namespace PermissionsTest;

const QString kReception = QStringLiteral("rececao@demo.vantor");  // a manager kept from club 2
const QString kManager = QStringLiteral("gestor@demo.vantor");
const QString kTrainer = QStringLiteral("treinador@demo.vantor");
const QString kSalesman = QStringLiteral("comercial@demo.vantor");  // edits members, no manager

QString Stored(const QString& aColumn, const QString& aEmail) {
    return ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"UserX\" WHERE \"UserEmail\" = ?").arg(aColumn), {aEmail}).toString();
}

qint64 LoginId(const QString& aEmail) { return KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {aEmail}); }

// The second club (the one the receptionist is kept from) and the first.
qint64 DeniedClub() { return KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > (SELECT MIN(\"Id\") FROM \"Club\")")); }
qint64 OpenClub() { return KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")); }

qint64 MemberOfClub(qint64 aClub) {
    return KeyOnServer(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ?"),
                       {aClub});
}

QJsonObject Record(const THttpAnswer& a) { return QJsonDocument::fromJson(a.Result()).object(); }

// The reason of a refusal (its "error").
QString ErrorOf(const THttpAnswer& a) { return QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("error")).toString(); }

// Every login's e-mail, limits and password put back after each test, the
// logins a test made removed.
class ServerLoginRights : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FLogins = ScalarOnServer(QStringLiteral("SELECT json_group_array(json_array(\"Id\", \"DeniedClubsUI\", \"DeniedRolesUI\", \"UserEmail\")) "
                                                "FROM \"UserX\""));
        FLastLogin = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"UserX\""));
        FMail = QDir(OutboxFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files).size();
    }
    void TearDown() override {
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"UserX\" WHERE \"Id\" > ?"), {FLastLogin});
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" AS u SET \"DeniedClubsUI\" = json_extract(j.value, '$[1]'), "
                                      "\"DeniedRolesUI\" = json_extract(j.value, '$[2]'), \"UserEmail\" = json_extract(j.value, '$[3]') "
                                      "FROM json_each(?) AS j WHERE u.\"Id\" = json_extract(j.value, '$[0]')"),
                       {FLogins});
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0"),
                       {TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper()});
        TServerFixture::TearDown();
    }
    // The mail written since the test began.
    int NewMail() const { return int(QDir(OutboxFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files).size()) - FMail; }

    QVariant FLogins;
    qint64 FLastLogin = 0;
    int FMail = 0;
};

// The receptionist's own login, and a new one she makes, sent with a list
// spelt otherwise than it is kept: refused in Portuguese, nothing written,
// no mail sent, and the club and the screen stay closed to her. An id said
// twice is kept once.
TEST_F(ServerLoginRights, AListSpeltOtherwiseIsRefusedAndTheLimitHolds) {
    const qint64 denied = DeniedClub();
    const QString token = QStringLiteral("#%1;").arg(denied);
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1040;' WHERE \"UserEmail\" = ?"), {kReception});
    auto own = Session("rececao@demo.vantor");
    const QByteArray mine = ReadLogin(*own, kReception);
    const QByteArray member = "TSMMember/Get/" + PathKey(MemberOfClub(denied)) + "/true/";
    const qint64 company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {OpenClub()});
    const QByteArray archives = "TSMSaft/GetAllArchivesByState/" + PathKey(company) + "/-9999999/False/";
    ASSERT_EQ(own->Call("GET", member).Status, 403);
    ASSERT_EQ(own->Call("GET", archives).Status, 403);
    struct TCase {
        const char* Spelling;
        QString Clubs, Screens;
    };
    const QString zero = QStringLiteral("#0%1;").arg(denied);
    const TCase cases[] = {
        {"a leading zero of the club", zero, QStringLiteral("#1040;")},
        {"a leading zero of the screen", token, QStringLiteral("#01040;")},
        {"no terminator", QStringLiteral("#%1").arg(denied), QStringLiteral("#1040;")},
        {"blanks around", QStringLiteral(" %1 ").arg(token), QStringLiteral("#1040;")},
        {"no mark", QStringLiteral("%1;").arg(denied), QStringLiteral("#1040;")},
        {"a comma between", token, QStringLiteral("#1040,#50;")},
        {"a sign", QStringLiteral("#+%1;").arg(denied), QStringLiteral("#1040;")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spelling);
        const THttpAnswer a = SaveLogin(*own, "SaveUserXManager", mine, [&](TUserX& u) {
            u.SetDeniedClubsUI(c.Clubs);
            u.SetDeniedRolesUI(c.Screens);
        });
        EXPECT_EQ(a.Status, 400) << a.Body.constData();
        EXPECT_TRUE(ErrorOf(a).contains(QStringLiteral("não é válida"))) << a.Body.constData();
        EXPECT_EQ(Stored(QStringLiteral("DeniedClubsUI"), kReception), token);
        EXPECT_EQ(Stored(QStringLiteral("DeniedRolesUI"), kReception), QStringLiteral("#1040;"));
        EXPECT_EQ(own->Call("GET", member).Status, 403);
        EXPECT_EQ(own->Call("GET", archives).Status, 403);
    }
    // A new trainer's login with the club spelt so: nothing made, nothing mailed.
    const qint64 logins = KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\""));
    const THttpAnswer fresh = SaveLogin(*own, "SaveUserXTrainer", ReadLogin(*own, kTrainer), [&](TUserX& u) {
        u.SetId(0);
        u.SetUserEmail(QStringLiteral("escolhido@demo.vantor"));
        u.SetDeniedClubsUI(zero);
    });
    EXPECT_EQ(fresh.Status, 400) << fresh.Body.constData();
    EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\"")), logins);
    EXPECT_EQ(NewMail(), 0);
    // The same ids twice: her own limits unchanged, kept once.
    const THttpAnswer same = SaveLogin(*own, "SaveUserXManager", mine, [&](TUserX& u) {
        u.SetDeniedClubsUI(token + token);
        u.SetDeniedRolesUI(QStringLiteral("#1040;#1040;"));
    });
    EXPECT_EQ(same.Status, 200) << same.Body.constData();
    EXPECT_TRUE(Record(same).value(QStringLiteral("FSuccess")).toBool()) << same.Body.constData();
    EXPECT_EQ(Stored(QStringLiteral("DeniedRolesUI"), kReception), QStringLiteral("#1040;"));
    auto manager = Session("gestor@demo.vantor");
    const THttpAnswer sorted = SaveLogin(*manager, "SaveUserXTrainer", ReadLogin(*manager, kTrainer), [&](TUserX& u) {
        u.SetDeniedClubsUI(QStringLiteral("%1#%2;%1").arg(token).arg(OpenClub()));
    });
    ASSERT_TRUE(Record(sorted).value(QStringLiteral("FSuccess")).toBool()) << sorted.Body.constData();
    EXPECT_EQ(Stored(QStringLiteral("DeniedClubsUI"), kTrainer), QStringLiteral("%1#%2;").arg(token).arg(OpenClub()));
}

// The receptionist (kept from club 2, and from a screen) may not save, send
// credentials to or remove a login that holds more than she does: the
// manager's (every club), a trainer's of club 2, a member's of club 2. She
// still saves a login she holds all of, e-mail and all, and her own
// e-mail; the manager, who holds everything, saves hers.
TEST_F(ServerLoginRights, OnlyWhoHoldsEverythingALoginHoldsActsOnIt) {
    const qint64 denied = DeniedClub();
    const QString token = QStringLiteral("#%1;").arg(denied);
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1040;' WHERE \"UserEmail\" = ?"), {kReception});
    auto own = Session("rececao@demo.vantor");
    auto manager = Session("gestor@demo.vantor");
    const qint64 gestor = LoginId(kManager);
    struct TCase {
        const char* Other;
        const char* Save;
        QString Login;
        std::function<void()> Arrange;
        QString Why;
    };
    const TCase cases[] = {
        {"the manager, every screen", "SaveUserXManager", kManager, [] {}, QStringLiteral("(1040)")},
        {"a trainer allowed the screen she is denied", "SaveUserXTrainer", kTrainer,
         [&] {
             ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ?, \"DeniedRolesUI\" = '#401;' WHERE \"UserEmail\" = ?"),
                            {token, kTrainer});
         },
         QStringLiteral("(1040)")},
        {"a trainer of club 2", "SaveUserXTrainer", kTrainer,
         [&] {
             ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = NULL, \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = ?"),
                            {kTrainer});
         },
         QStringLiteral("clube")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Other);
        c.Arrange();
        const qint64 id = LoginId(c.Login);
        const QString roles = Stored(QStringLiteral("DeniedRolesUI"), c.Login);
        const THttpAnswer saved = SaveLogin(*own, c.Save, ReadLogin(*own, c.Login), [](TUserX& u) { u.SetUserEmail(QStringLiteral("tomada@demo.vantor")); });
        EXPECT_EQ(saved.Status, 403) << saved.Body.constData();
        EXPECT_TRUE(ErrorOf(saved).contains(c.Why)) << saved.Body.constData();
        EXPECT_EQ(Stored(QStringLiteral("Id"), c.Login).toLongLong(), id) << "the e-mail stays";
        EXPECT_EQ(Stored(QStringLiteral("DeniedRolesUI"), c.Login), roles);
        const THttpAnswer mailed = own->Call("GET", "TSMUserX/SendEmailWhithPassword/" + PathKey(id) + "/");
        EXPECT_EQ(mailed.Status, 403) << mailed.Body.constData();
        EXPECT_EQ(NewMail(), 0);
        EXPECT_EQ(Stored(QStringLiteral("ChangePasswordNextLogin"), c.Login).toInt(), 0) << "no new password";
        const THttpAnswer removed = own->Call("POST", "TSMUserX/%22CancelUserX%22/", ReadLogin(*own, c.Login));
        EXPECT_EQ(removed.Status, 403) << removed.Body.constData();
        EXPECT_EQ(LoginId(c.Login), id);
    }
    // A member's login of club 2 (made by the manager) is club 2's: no credentials of it reach her.
    const qint64 theirs = MemberOfClub(denied);
    TObjectArena arena;
    auto* login = arena.Make<TUserX>();
    login->SetUserName(QStringLiteral("socio"));
    const QString memberEmail = QStringLiteral("socio.clube2.%1@demo.vantor").arg(FLastLogin);
    login->SetUserEmail(memberEmail);
    login->SetUserRole(QStringLiteral("member"));
    TDBJsonSerializer out(false), in(false);
    TEntity* person = in.FromJson<TMember>(TJSONValue(manager->Call("GET", "TSMMember/Get/" + PathKey(theirs) + "/true/").Result()));
    ASSERT_NE(person, nullptr);
    login->SetEntityId(person);
    const THttpAnswer made = manager->Call("POST", "TSMUserX/%22SaveUserXMember%22/", out.ToJson(login).Text());
    ASSERT_TRUE(Record(made).value(QStringLiteral("FSuccess")).toBool()) << made.Body.constData();
    const qint64 memberLogin = LoginId(memberEmail);
    const int mailBefore = NewMail();
    ASSERT_GT(memberLogin, 0);
    const THttpAnswer toMember = own->Call("GET", "TSMUserX/SendEmailWhithPassword/" + PathKey(memberLogin) + "/");
    // (Its row is club 2's: to her it is not there.)
    EXPECT_FALSE(Record(toMember).value(QStringLiteral("FSuccess")).toBool()) << toMember.Body.constData();
    EXPECT_EQ(NewMail(), mailBefore);

    // What she holds all of: the trainer kept from club 2, his role's screens; e-mail and all.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ?, \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = ?"),
                   {token, kTrainer});
    const THttpAnswer held = SaveLogin(*own, "SaveUserXTrainer", ReadLogin(*own, kTrainer), [](TUserX& u) { u.SetUserEmail(QStringLiteral("bruno.novo@demo.vantor")); });
    EXPECT_TRUE(Record(held).value(QStringLiteral("FSuccess")).toBool()) << held.Body.constData();
    EXPECT_FALSE(Stored(QStringLiteral("Id"), QStringLiteral("bruno.novo@demo.vantor")).isEmpty());
    // Her own e-mail is hers to change; the manager changes it too.
    const THttpAnswer mine = SaveLogin(*own, "SaveUserXManager", ReadLogin(*own, kReception), [](TUserX& u) { u.SetUserEmail(QStringLiteral("rececao2@demo.vantor")); });
    EXPECT_TRUE(Record(mine).value(QStringLiteral("FSuccess")).toBool()) << mine.Body.constData();
    const THttpAnswer byManager = SaveLogin(*manager, "SaveUserXManager", ReadLogin(*manager, QStringLiteral("rececao2@demo.vantor")),
                                       [](TUserX& u) { u.SetUserEmail(QStringLiteral("rececao3@demo.vantor")); });
    EXPECT_TRUE(Record(byManager).value(QStringLiteral("FSuccess")).toBool()) << byManager.Body.constData();
    EXPECT_EQ(Stored(QStringLiteral("DeniedClubsUI"), QStringLiteral("rececao3@demo.vantor")), token);
    // The manager's resend goes to the stored address of the login, whatever else was sent before.
    const THttpAnswer resent = manager->Call("GET", "TSMUserX/SendEmailWhithPassword/" + PathKey(gestor) + "/");
    EXPECT_EQ(resent.Status, 200) << resent.Body.constData();
}

// An e-mail is one login in any case: taken in capitals as exactly, by a
// manager and by staff who edit members (who may not read a staff login's
// e-mail), answered in the panel's words and no database text. A new login's
// e-mail is kept folded, and signs in in any case.
TEST_F(ServerLoginRights, AnEmailIsOneLoginInAnyCase) {
    auto manager = Session("gestor@demo.vantor");
    auto salesman = Session("comercial@demo.vantor");
    const qint64 member = MemberOfClub(OpenClub());
    TDBJsonSerializer in(false), out(false);
    TEntity* person = in.FromJson<TMember>(TJSONValue(manager->Call("GET", "TSMMember/Get/" + PathKey(member) + "/true/").Result()));
    ASSERT_NE(person, nullptr);
    const qint64 logins = KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\""));
    const auto save = [&](TRawHttp& aSession, const QString& aEmail) {
        TObjectArena arena;
        auto* login = arena.Make<TUserX>();
        login->SetUserName(QStringLiteral("socio"));
        login->SetUserEmail(aEmail);
        login->SetUserRole(QStringLiteral("member"));
        login->SetEntityId(person);
        return aSession.Call("POST", "TSMUserX/%22SaveUserXMember%22/", out.ToJson(login).Text());
    };
    struct TCase {
        const char* Who;
        TRawHttp* Session;
        QString Email;
    };
    const TCase cases[] = {
        {"manager, capitals", manager.get(), QStringLiteral("TREINADOR@demo.vantor")},
        {"manager, exactly", manager.get(), kTrainer},
        {"staff, capitals", salesman.get(), QStringLiteral("Treinador@Demo.Vantor")},
        {"staff, exactly", salesman.get(), kTrainer},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Who);
        const THttpAnswer a = save(*c.Session, c.Email);
        const QString text = Record(a).value(QStringLiteral("FMessageX")).toString();
        EXPECT_FALSE(Record(a).value(QStringLiteral("FSuccess")).toBool(true)) << a.Body.constData();
        EXPECT_EQ(text, QStringLiteral("Este eMail já foi registado.")) << a.Body.constData();
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\"")), logins);
    }
    // (A name of its own each run: a login that was sent mail stays.)
    const QString fresh = QStringLiteral("nova.pessoa%1@demo.vantor").arg(FLastLogin);
    const THttpAnswer made = save(*manager, QStringLiteral(" %1 ").arg(fresh.toUpper()));
    ASSERT_TRUE(Record(made).value(QStringLiteral("FSuccess")).toBool()) << made.Body.constData();
    EXPECT_FALSE(Stored(QStringLiteral("Id"), fresh).isEmpty()) << "kept folded";
    const THttpAnswer again = save(*salesman, fresh.left(4) + fresh.mid(4).toUpper());
    EXPECT_EQ(Record(again).value(QStringLiteral("FMessageX")).toString(), QStringLiteral("Este eMail já foi registado."));
    // Signing in by any case.
    TRawHttp capitals(Server().Port());
    EXPECT_TRUE(capitals.SignIn(QStringLiteral("TREINADOR@Demo.Vantor"), TModuleId::R7XVantor));
}

// The store's own refusals reach no caller in the database's words.
TEST(ServerStoreErrors, AreAnsweredInPortugueseOnly) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("store-errors")) + QStringLiteral("/new.db"));
    TObjectArena arena;
    const auto login = [&](const char* aEmail) {
        auto* u = arena.Make<TUserX>();
        u->SetUserName(QStringLiteral("acesso"));
        u->SetUserEmail(QString::fromLatin1(aEmail));
        u->SetUserRole(QStringLiteral("manager"));
        u->SetUserPassword(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
        u->SetDisabled(0);
        return u;
    };
    store.Begin();
    store.Save(login("gestor@demo.vantor"));
    TUserX* trainer = login("treinador@demo.vantor");
    store.Save(trainer);
    store.Commit();
    const qint64 trainerId = trainer->Id();
    ASSERT_GT(trainerId, 0);
    struct TCase {
        const char* What;
        QString Sql;
        QString Text;
    };
    const TCase cases[] = {
        {"a taken e-mail", QStringLiteral("UPDATE main.\"UserX\" SET \"UserEmail\" = 'gestor@demo.vantor' WHERE \"Id\" = %1").arg(trainerId),
         QStringLiteral("Este eMail já foi registado.")},
        {"another unique key", QStringLiteral("INSERT INTO main.\"UserX\" SELECT * FROM main.\"UserX\" WHERE \"Id\" = %1").arg(trainerId),
         QStringLiteral("Já existe um registo com o mesmo valor")},
        {"a statement the database refuses", QStringLiteral("SELECT * FROM \"NoSuchTable\""), QStringLiteral("Erro da base de dados")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        store.Begin();
        try {
            store.Run(c.Sql).finish();
            ADD_FAILURE() << "not refused";
        } catch (const EStoreError& e) {
            EXPECT_TRUE(e.Message().startsWith(c.Text)) << e.Message().toStdString();
            for (const char* word : {"constraint", "violation", "UNIQUE", "UserX", "NoSuchTable", "no such"})
                EXPECT_FALSE(e.Message().contains(QLatin1String(word), Qt::CaseInsensitive)) << e.Message().toStdString();
        }
        store.Rollback();
    }
}

}  // namespace LoginRights
