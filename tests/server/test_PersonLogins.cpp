// A login is acted on by any path only by who may act on it (the login
// rule): through its person (anonymised, removed, given another login), and
// a login of no person (the door's gateway) as the company's, held whole.
// What the server cannot do with a request it answers in its own words: a
// person who still has a login is not removed (409), a record it cannot
// save is the sender's (400), never the database's text nor a 500.

#include "PermissionsTestSupport.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "Rest.Routes.h"
#include "Server.Seed.h"
#include "Server.Store.h"
#include "Sys.AppException.h"
#include "TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

// A namespace of its own: the suite's files build as one unit.
namespace PersonLogins {

using namespace ServerTest;
using namespace PermissionsTest;

const QString kReception = QStringLiteral("rececao@demo.vantor");  // a manager kept from club 2
const QString kPersonWithLogin = QStringLiteral("Não é possível remover o registo, existem credenciais associadas.");

qint64 LoginId(const QString& aEmail) { return KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {aEmail}); }
qint64 PersonOf(const QString& aEmail) {
    return KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {aEmail});
}
qint64 SecondClub() { return KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > (SELECT MIN(\"Id\") FROM \"Club\")")); }
QString SecondClubDenied() { return QStringLiteral("#%1;").arg(SecondClub()); }

// Every login of a person kept from the second club, as the receptionist is:
// she then holds all they hold.
void KeepFromSecondClub(qint64 aPerson) {
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ? WHERE \"EntityId\" = ?"), {SecondClubDenied(), aPerson});
}
void KeepLoginFromSecondClub(const QString& aEmail) {
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ? WHERE \"UserEmail\" = ?"), {SecondClubDenied(), aEmail});
}

QJsonObject Record(const THttpAnswer& a) { return QJsonDocument::fromJson(a.Result()).object(); }
QString ErrorOf(const THttpAnswer& a) { return QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("error")).toString(); }

// A record of the class holding its key only, as a delete sends it.
QByteArray KeyOnly(const TClassMeta& aClass, qint64 aId) {
    TObjectArena arena;
    TDBObject* o = arena.Adopt(aClass.Create());
    const TFieldMeta* key = aClass.KeyField();
    if (key->Kind == TFieldKind::Int32) key->Int32(o) = qint32(aId);
    else key->Int64(o) = aId;
    TDBJsonSerializer out(false);
    return out.ToJson(o).Text();
}

class ServerPersonLogins : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FMail = Mail();
    }
    static int Mail() { return int(QDir(OutboxFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files).size()); }
    int NewMail() const { return Mail() - FMail; }
    int FMail = 0;
};

// Anonymising a person renames and disables each of their logins: refused
// whole (403, nothing written) unless the caller may act on every one of
// them, for each kind the data-protection screen anonymises. The trainer
// has two logins: holding one of them is not enough.
TEST_F(ServerPersonLogins, AnonymisingAPersonAsksTheRuleOfEachOfTheirLogins) {
    const qint64 clubTwoMember = KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" u JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" "
                                                            "WHERE u.\"UserRole\" = 'member' AND e.\"ClubId\" = ?"),
                                             {SecondClub()});
    ASSERT_GT(clubTwoMember, 0);
    struct TCase {
        const char* Who;
        const char* Method;
        qint64 Refused;                // a person she may not act on through every login
        std::function<void()> Narrow;  // what then makes a person's logins all hers (the same or another)
        qint64 Allowed;
    };
    const qint64 trainer = PersonOf(QStringLiteral("treinador@demo.vantor"));
    const qint64 owner = PersonOf(QStringLiteral("gestor@demo.vantor"));
    const TCase cases[] = {
        {"the owner, a manager of every club", "AnonymizeManagerData", owner, [owner] { KeepFromSecondClub(owner); }, owner},
        {"the trainer, one of his two logins narrowed", "AnonymizeTrainerData", trainer,
         [trainer] { KeepFromSecondClub(trainer); }, trainer},
        {"the nutritionist", "AnonymizeNutrioData", PersonOf(QStringLiteral("nutricionista@demo.vantor")),
         [] { KeepFromSecondClub(PersonOf(QStringLiteral("nutricionista@demo.vantor"))); },
         PersonOf(QStringLiteral("nutricionista@demo.vantor"))},
        {"a member of club 2 and one of club 1", "AnonymizeMemberData", clubTwoMember, [] {}, PersonOf(QStringLiteral("socio@demo.vantor"))},
    };
    KeepLoginFromSecondClub(QStringLiteral("treinador@demo.vantor"));  // his other login still holds club 2
    auto own = Session("rececao@demo.vantor");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Who);
        const QByteArray before = ServerDigest();
        const THttpAnswer refused = own->Call("GET", "TSMGDPRExport/" + QByteArray(c.Method) + "/" + PathKey(c.Refused) + "/teste/");
        EXPECT_EQ(refused.Status, 403) << refused.Body.constData();
        EXPECT_TRUE(ErrorOf(refused).startsWith(QStringLiteral("Acesso negado: "))) << refused.Body.constData();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";

        c.Narrow();
        const THttpAnswer done = own->Call("GET", "TSMGDPRExport/" + QByteArray(c.Method) + "/" + PathKey(c.Allowed) + "/teste/");
        EXPECT_EQ(done.Status, 200) << done.Body.constData();
        EXPECT_EQ(Record(done).value(QStringLiteral("FMessageX")).toString(), QStringLiteral("Dados anonimizados.")) << done.Body.constData();
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\" WHERE \"EntityId\" = ? AND (\"Disabled\" = 0 OR "
                                             "\"UserEmail\" NOT LIKE '%@anonimizado.invalid')"),
                              {c.Allowed}),
                  0)
            << "every login of the person is anonymised";
    }
}

// Removing a person of any kind who has a login: whoever may not act on
// the login is refused (403) before anything; whoever may is answered in
// the server's words (409), which the client's translator reads as its
// own; nothing is removed either way. A person with no login goes.
TEST_F(ServerPersonLogins, RemovingAPersonWithALoginAsksTheRuleAndAnswersInPortuguese) {
    struct TCase {
        const char* ServerClass;
        const TClassMeta* Class;
        QString Login;
    };
    const TCase cases[] = {
        {"TSMManager", &TManager::StaticMeta, QStringLiteral("gestor@demo.vantor")},
        {"TSMTrainer", &TTrainer::StaticMeta, QStringLiteral("treinador@demo.vantor")},
        {"TSMNutrio", &TNutrio::StaticMeta, QStringLiteral("nutricionista@demo.vantor")},
        {"TSMSaleMan", &TSaleMan::StaticMeta, QStringLiteral("rui.vendas@demo.vantor")},
        {"TSMStaff", &TStaff::StaticMeta, QStringLiteral("limpeza@demo.vantor")},
        {"TSMEntity", &TNutrio::StaticMeta, QStringLiteral("marta.nutricao@demo.vantor")},
    };
    auto own = Session("rececao@demo.vantor");
    auto manager = Session("gestor@demo.vantor");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ServerClass);
        const qint64 person = PersonOf(c.Login);
        ASSERT_GT(person, 0);
        const QByteArray path = QByteArray(c.ServerClass) + "/%22Delete%22/";
        const QByteArray body = KeyOnly(*c.Class, person);
        const QByteArray before = ServerDigest();
        const THttpAnswer refused = own->Call("POST", path, body);
        EXPECT_EQ(refused.Status, 403) << refused.Body.constData();
        EXPECT_TRUE(ErrorOf(refused).startsWith(QStringLiteral("Acesso negado: "))) << refused.Body.constData();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
        for (TRawHttp* who : {own.get(), manager.get()}) {
            if (who == own.get()) KeepFromSecondClub(person);
            const THttpAnswer kept = who->Call("POST", path, body);
            EXPECT_EQ(kept.Status, 409) << kept.Body.constData();
            EXPECT_EQ(ErrorOf(kept), kPersonWithLogin) << kept.Body.constData();
            EXPECT_FALSE(kept.Body.contains("FOREIGN KEY")) << kept.Body.constData();
            const QString shown = TSysAppException::GetInstance().GetError(QStringLiteral("HTTP/1.1 409 Conflict:\r\n") + ErrorOf(kept));
            EXPECT_EQ(shown, kPersonWithLogin);
        }
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Entity\" WHERE \"Id\" = ?"), {person}), 1);
        EXPECT_EQ(LoginId(c.Login), KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\" WHERE \"EntityId\" = ?"), {person}));
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = NULL WHERE \"EntityId\" = ?"), {person});
    }
}

// The door's gateway has no person: its login is the company's, held whole
// whatever its lists say. Its password is reset, its session ended, its
// login removed only by a login denied no club and no screen: refused to a
// manager kept from a club or from one screen, nothing written or mailed;
// done for the manager who holds everything.
TEST_F(ServerPersonLogins, TheGatewaysLoginIsActedOnOnlyByWhoHoldsEverything) {
    const QString gateway = QString::fromLatin1(kDemoAccessGatewayLogin);
    const qint64 id = LoginId(gateway);
    ASSERT_GT(id, 0);
    ASSERT_EQ(PersonOf(gateway), 0);
    const QByteArray resend = "TSMUserX/SendEmailWhithPassword/" + PathKey(id) + "/";
    const QByteArray reset = "TSMUserX/ResetUserLoginInfo/" + gateway.toUtf8().toPercentEncoding() + "/";
    struct TCase {
        const char* Who;
        QString Clubs, Screens;
    };
    const TCase refused[] = {
        {"kept from club 2", SecondClubDenied(), QString()},
        {"kept from one screen", QString(), QStringLiteral("#1040;")},
    };
    TRawHttp door(Server().Port());
    ASSERT_TRUE(door.SignIn(gateway, TModuleId::SrcAPI));
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.Who);
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
                       {c.Clubs, c.Screens, kReception});
        // Its own lists (as another program may have written them) change nothing.
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ? WHERE \"Id\" = ?"), {SecondClubDenied(), id});
        auto own = Session("rececao@demo.vantor");
        const QByteArray before = ServerDigest();
        for (const THttpAnswer& a : {own->Call("GET", resend), own->Call("GET", reset),
                                     own->Call("POST", "TSMUserX/%22CancelUserX%22/", KeyOnly(TUserX::StaticMeta, id)),
                                     own->Call("POST", "TSMUserX/%22Delete%22/", KeyOnly(TUserX::StaticMeta, id))}) {
            EXPECT_EQ(a.Status, 403) << a.Body.constData();
            EXPECT_TRUE(ErrorOf(a).startsWith(QStringLiteral("Acesso negado: "))) << a.Body.constData();
        }
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
        EXPECT_EQ(NewMail(), 0);
        EXPECT_EQ(door.Call("GET", "TSMSession/GetSessionDateTime/").Status, 200) << "the door's session goes on";
    }
    auto manager = Session("gestor@demo.vantor");
    const THttpAnswer resent = manager->Call("GET", resend);
    EXPECT_EQ(resent.Status, 200) << resent.Body.constData();
    EXPECT_TRUE(Record(resent).value(QStringLiteral("FSuccess")).toBool()) << resent.Body.constData();
    EXPECT_EQ(NewMail(), 1);
    const THttpAnswer ended = manager->Call("GET", reset);
    EXPECT_EQ(ended.Status, 200) << ended.Body.constData();
    EXPECT_NE(door.Call("GET", "TSMSession/GetSessionDateTime/").Status, 200) << "the door's session ended";
}

// The door's gateway is the login of no person with an address the
// deployment names, not whoever holds the address: no save gives one to a
// person's login (a new one, or one renamed, in any case), whoever makes
// it: 403, nothing written or mailed. A person's login an older store left
// with a free gateway address signs in as itself and is refused the door
// (the gateway's own passes: ServerRolesAndClubs).
TEST_F(ServerPersonLogins, AGatewayAddressMakesNoPersonsLoginTheGateway) {
    const QString free = QStringLiteral("porta.nova@demo.vantor");
    TestSupport::TDeploymentScope gateways(QList<QPair<QByteArray, QByteArray>>{
        {"AccessGatewayLogins", QByteArray(kDemoAccessGatewayLogin) + "; " + free.toUtf8()}});
    auto manager = Session("gestor@demo.vantor");
    struct TCase {
        const char* What;
        const char* Save;
        QString Login;  // the login read and sent back changed
        bool Fresh;     // as a new login
        QString Email;
    };
    const TCase cases[] = {
        {"a new login for the trainer", "SaveUserXTrainer", QStringLiteral("treinador@demo.vantor"), true, free},
        {"the trainer's second login renamed", "SaveUserXTrainer", QStringLiteral("bruno.app@demo.vantor"), false, free},
        {"in another case", "SaveUserXTrainer", QStringLiteral("bruno.app@demo.vantor"), false, QStringLiteral("Porta.Nova@Demo.Vantor")},
        {"a new login for the cleaner", "SaveUserXStaff", QStringLiteral("limpeza@demo.vantor"), true, free},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QByteArray record = ReadLogin(*manager, c.Login);
        const QByteArray before = ServerDigest();
        const THttpAnswer a = SaveLogin(*manager, c.Save, record, [&](TUserX& u) {
            if (c.Fresh) u.SetId(0);
            u.SetUserEmail(c.Email);
        });
        EXPECT_EQ(a.Status, 403) << a.Body.constData();
        EXPECT_TRUE(ErrorOf(a).startsWith(QStringLiteral("Acesso negado: "))) << a.Body.constData();
        EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
        EXPECT_EQ(NewMail(), 0);
    }
    EXPECT_EQ(LoginId(free), 0);

    // Left so by another program: the trainer's login with the free address.
    const qint64 card = KeyOnServer(QStringLiteral("SELECT MIN(i.\"Id\") FROM \"Ident\" i JOIN \"Member\" m ON m.\"Id\" = i.\"EntityId\""));
    const QByteArray number = ScalarOnServer(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {card}).toString().toUtf8();
    const qint64 device = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccDev\" WHERE \"Enabled\" = 1"));
    ASSERT_TRUE(!number.isEmpty() && device > 0);
    const QByteArray door = "TSMAccReq/GetAccess/" + number.toPercentEncoding() + "/" + PathKey(device) + "/1/0/0/0/0/1/";
    const qint64 login = LoginId(QStringLiteral("bruno.app@demo.vantor"));
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"UserEmail\" = ? WHERE \"Id\" = ?"), {free, login});
    {
        TRawHttp holder(Server().Port());
        EXPECT_TRUE(holder.SignIn(free, TModuleId::SrcAPI));
        const qint64 passages = KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\""));
        const THttpAnswer a = holder.Call("GET", door);
        EXPECT_EQ(a.Status, 403) << a.Body.left(300).constData();
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\"")), passages);
    }
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"UserEmail\" = 'bruno.app@demo.vantor' WHERE \"Id\" = ?"), {login});
}

// A new login for a person who already has one is another way in as them:
// made only by who may act on each of their logins (the owner's, the
// trainer's two), whatever the new login itself is given; refused whole,
// no login made and no password mailed. Once she holds them all, she makes it.
TEST_F(ServerPersonLogins, ANewLoginForAPersonWhoHasOneAsksTheRuleOfTheirLogins) {
    auto own = Session("rececao@demo.vantor");
    struct TCase {
        const char* Whose;
        const char* Save;
        QString Login;
    };
    const TCase cases[] = {
        {"the owner's", "SaveUserXManager", QStringLiteral("gestor@demo.vantor")},
        {"the trainer's", "SaveUserXTrainer", QStringLiteral("treinador@demo.vantor")},
    };
    KeepLoginFromSecondClub(QStringLiteral("treinador@demo.vantor"));  // his other login still holds club 2
    const qint64 logins = KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\""));
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Whose);
        const QString email = QStringLiteral("segunda.%1@demo.vantor").arg(++n);
        const auto fresh = [&](TUserX& u) {
            u.SetId(0);
            u.SetUserEmail(email);
            u.SetDeniedClubsUI(SecondClubDenied());  // no more than she holds
            u.SetDeniedRolesUI(QString());
        };
        const QByteArray record = ReadLogin(*own, c.Login);
        const THttpAnswer made = SaveLogin(*own, c.Save, record, fresh);
        EXPECT_EQ(made.Status, 403) << made.Body.constData();
        EXPECT_TRUE(ErrorOf(made).startsWith(QStringLiteral("Acesso negado: "))) << made.Body.constData();
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\"")), logins);
        EXPECT_EQ(NewMail(), 0);
    }
    KeepFromSecondClub(PersonOf(QStringLiteral("treinador@demo.vantor")));
    const THttpAnswer held = SaveLogin(*own, "SaveUserXTrainer", ReadLogin(*own, QStringLiteral("treinador@demo.vantor")), [](TUserX& u) {
        u.SetId(0);
        u.SetUserEmail(QStringLiteral("bruno.terceiro@demo.vantor"));
        u.SetDeniedClubsUI(SecondClubDenied());
    });
    EXPECT_EQ(held.Status, 200) << held.Body.constData();
    EXPECT_TRUE(Record(held).value(QStringLiteral("FSuccess")).toBool()) << held.Body.constData();
    EXPECT_GT(LoginId(QStringLiteral("bruno.terceiro@demo.vantor")), 0);
    EXPECT_EQ(NewMail(), 1);
}

// Every class without a key sequence (tables of fixed rows) is saved by key
// only: a new record of one, sent empty, is the sender's mistake, answered
// 400 with the reason in Portuguese, by the store and by every route that
// saves the class; nothing is written.
TEST_F(ServerPersonLogins, ANewRecordOfAClassWithoutAKeySequenceIsA400WithItsReason) {
    QList<const TClassMeta*> fixed;
    for (const TClassMeta* c : SchemaEntityClasses())
        if (c->Table && !c->RootMeta().Sequence) fixed << c;
    ASSERT_FALSE(fixed.isEmpty());
    ASSERT_TRUE(fixed.contains(&TOccupat::StaticMeta));
    auto manager = Session("gestor@demo.vantor");
    int routes = 0;
    for (const TClassMeta* c : fixed) {
        SCOPED_TRACE(c->ClassName().toStdString());
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            TDBObject* o = arena.Adopt(c->Create());
            s.Store().Begin();
            try {
                s.Store().Save(o);
                ADD_FAILURE() << "saved";
            } catch (const EStoreInputError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("indique a chave"))) << e.Message().toStdString();
            } catch (const EStoreError& e) {
                ADD_FAILURE() << "not the sender's: " << e.Message().toStdString();
            }
            s.Store().Rollback();
        });
        for (std::size_t i = 0; i < RestRouteCount(); ++i) {
            const TRestRoute& r = RestRoutes()[i];
            if (!QByteArray(r.Method).startsWith("Save") || r.ParamCount != 1 || r.Params[0].Kind != TRestKind::JSON ||
                QString::fromLatin1(r.Params[0].ContentClass).section(QLatin1Char('.'), -1) != c->ClassName())
                continue;
            SCOPED_TRACE(QByteArray(r.ServerClass + QByteArray(".") + r.Method).toStdString());
            ++routes;
            const QByteArray before = ServerDigest();
            TObjectArena arena;
            TDBJsonSerializer out(false);
            const THttpAnswer a = manager->Call("POST", QByteArray(r.ServerClass) + "/%22" + r.Method + "%22/", out.ToJson(arena.Adopt(c->Create())).Text());
            EXPECT_EQ(a.Status, 400) << a.Body.constData();
            EXPECT_TRUE(ErrorOf(a).startsWith(QStringLiteral("Não é possível criar registos de "))) << a.Body.constData();
            EXPECT_EQ(ServerDigest(), before);
        }
    }
    EXPECT_GT(routes, 0);
}

}  // namespace PersonLogins
