// Who may do what: the member app reaches its own records only, staff reach
// what their role's screen permissions allow, staff logins and settings are
// the manager's, and no save writes a password digest.

#include "ServerTestEnv.h"

#include "Server.Methods.h"
#include "SysEncryptation.h"

namespace {

using namespace ServerTest;

class ServerAccess : public TServerFixture {
protected:
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    static qint64 LoginId(const char* aEmail) {
        return Id(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
    }
    static qint64 PartyOf(const char* aEmail) {
        return Id(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
    }
    // What the manager reads of a record, as a save sends it back.
    static QByteArray AsManagerReads(const QByteArray& aPath) {
        TRawHttp manager(Server().Port());
        EXPECT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
        const THttpAnswer a = manager.Call("GET", aPath);
        EXPECT_EQ(a.Status, 200) << aPath.constData() << a.Body.constData();
        return a.Result();
    }
    static QByteArray N(qint64 aValue) { return QByteArray::number(aValue); }
};

struct TCall {
    const char* Who;  // a demo login; a member signs in through the member app
    QByteArray Verb, Path, Body;
    int Status;
};

void RunTable(const std::vector<TCall>& aCalls) {
    QHash<QByteArray, std::shared_ptr<TRawHttp>> sessions;
    for (const TCall& c : aCalls) {
        SCOPED_TRACE(testing::Message() << c.Who << " " << c.Verb.constData() << " " << c.Path.constData());
        auto& s = sessions[c.Who];
        if (!s) {
            s = std::make_shared<TRawHttp>(Server().Port());
            const bool member = QByteArray(c.Who).startsWith("socio");
            ASSERT_TRUE(s->SignIn(QString::fromLatin1(c.Who), member ? TModuleId::TovuMember : TModuleId::R7XVantor));
        }
        const THttpAnswer a = s->Call(c.Verb, c.Path, c.Body);
        EXPECT_EQ(a.Status, c.Status) << a.Body.left(300).constData();
        if (c.Status == 403) {
            EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.constData();
        }
    }
}

// The member app: its own member, its own login and nothing else.
TEST_F(ServerAccess, MemberAppReachesItsOwnRecordsOnly) {
    const qint64 me = PartyOf("socio@demo.vantor");
    const qint64 myLogin = LoginId("socio@demo.vantor");
    const qint64 other = Id(QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" <> ? ORDER BY \"Id\" LIMIT 1"), {me});
    const qint64 manager = LoginId("gestor@demo.vantor");
    ASSERT_GT(me, 0);
    ASSERT_GT(other, 0);
    const char* m = "socio@demo.vantor";
    RunTable({
        {m, "GET", "TSMMember/Get/" + N(me) + "/True/", {}, 200},
        {m, "GET", "TSMEntity/Get/" + N(me) + "/True/", {}, 200},
        {m, "GET", "TSMUserX/Get/" + N(myLogin) + "/True/", {}, 200},
        {m, "GET", "TSMUserX/GetByUserEmail/SOCIO%40demo.vantor/True/", {}, 200},
        {m, "GET", "TSMUserX/GetByEntity/" + N(me) + "/True/", {}, 200},
        {m, "GET", "TSMSession/GetThis/", {}, 200},
        // another member, any staff login, lists of people
        {m, "GET", "TSMMember/Get/" + N(other) + "/True/", {}, 403},
        {m, "GET", "TSMEntity/Get/" + N(PartyOf("gestor@demo.vantor")) + "/True/", {}, 403},
        {m, "GET", "TSMUserX/Get/" + N(manager) + "/True/", {}, 403},
        {m, "GET", "TSMUserX/GetByUserEmail/gestor%40demo.vantor/True/", {}, 403},
        {m, "GET", "TSMUserX/GetByEntity/" + N(other) + "/True/", {}, 403},
        {m, "GET", "TSMUserX/GetAllUserManagerAndStaff/True/True/", {}, 403},
        {m, "POST", "TSMMember/%22GetAllByGenericFilter%22/%20/0/0/True/50/0/", "[]", 403},
        {m, "GET", "TSMMember/GetAll/True/", {}, 403},
        {m, "GET", "TSMMember/GetAllView/False/", {}, 403},
        {m, "GET", "TSMSetting/GetAll/Sys/", {}, 403},
        // The account's clubs are listed before anyone signs in (the login's club choice).
        {m, "GET", "TSMClub/GetAll/True/", {}, 200},
        {m, "GET", "TSMClub/GetClubSet/1/True/", {}, 403},
        // writes of any kind
        {m, "GET", "TSMUserX/SendEmailWhithPassword/" + N(manager) + "/", {}, 403},
        {m, "GET", "TSMUserX/ChangePassword/" + N(manager) + "/demo/Nova123/", {}, 403},
    });
}

// Staff reach what their role allows: settings and staff logins are the
// manager's; a person's record is saved by whoever may edit that kind.
TEST_F(ServerAccess, StaffReachWhatTheirRoleAllows) {
    const qint64 member = Id(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 trainer = PartyOf("treinador@demo.vantor");
    // Saved by several logins in turn: sent without the version read.
    const QByteArray memberJson = Unversioned(AsManagerReads("TSMMember/Get/" + N(member) + "/True/"));
    const QByteArray trainerJson = Unversioned(AsManagerReads("TSMTrainer/Get/" + N(trainer) + "/True/"));
    const QByteArray setting = Unversioned(AsManagerReads("TSMSetting/Get/Sys/Currency/"));
    const QByteArray clubJson = Unversioned(AsManagerReads("TSMClub/Get/1/True/"));
    const QByteArray trainerLogin = Unversioned(AsManagerReads("TSMUserX/Get/" + N(LoginId("treinador@demo.vantor")) + "/True/"));
    const QByteArray saveMember = "{\"_parameters\":[" + memberJson + ",false]}";
    const QByteArray saveClub = "{\"_parameters\":[" + clubJson + ",false]}";
    ASSERT_FALSE(memberJson.isEmpty());
    ASSERT_TRUE(setting.startsWith('{')) << setting.constData();

    const char* trainerLogin_ = "treinador@demo.vantor";
    const char* sales = "comercial@demo.vantor";
    const char* manager = "gestor@demo.vantor";
    RunTable({
        // reading is for every member of staff
        {trainerLogin_, "GET", "TSMMember/Get/" + N(member) + "/True/", {}, 200},
        {trainerLogin_, "GET", "TSMSetting/GetAll/Sys/", {}, 200},
        {trainerLogin_, "GET", "TSMUserX/GetAllUserManagerAndStaff/True/True/", {}, 200},
        // a trainer may not edit members ("Adicionar/Editar Clientes"), trainers, settings, clubs or logins
        {trainerLogin_, "POST", "TSMMember/%22SaveUpdate%22/", saveMember, 403},
        {trainerLogin_, "POST", "TSMTrainer/%22SaveUpdate%22/", trainerJson, 403},
        {trainerLogin_, "POST", "TSMSetting/%22SaveUpdate%22/", setting, 403},
        {trainerLogin_, "POST", "TSMClub/%22SaveUpdate%22/", saveClub, 403},
        {trainerLogin_, "POST", "TSMUserX/%22SaveUserXTrainer%22/", trainerLogin, 403},
        {trainerLogin_, "GET", "TSMUserX/SendEmailWhithPassword/" + N(LoginId("gestor@demo.vantor")) + "/", {}, 403},
        // a salesman edits members but not trainers
        {sales, "POST", "TSMMember/%22SaveUpdate%22/", saveMember, 200},
        {sales, "POST", "TSMTrainer/%22SaveUpdate%22/", trainerJson, 403},
        {sales, "POST", "TSMUserX/%22SaveUserXMember%22/", trainerLogin, 403},  // a staff login through the members' door
        // the manager does all of it
        {manager, "POST", "TSMMember/%22SaveUpdate%22/", saveMember, 200},
        {manager, "POST", "TSMTrainer/%22SaveUpdate%22/", trainerJson, 200},
        {manager, "POST", "TSMSetting/%22SaveUpdate%22/", setting, 200},
        {manager, "POST", "TSMClub/%22SaveUpdate%22/", saveClub, 200},
        {manager, "POST", "TSMUserX/%22SaveUserXTrainer%22/", trainerLogin, 200},
    });
}

// A login's own list of denied screens holds instead of its role's.
TEST_F(ServerAccess, ALoginsOwnDeniedScreensHoldOverItsRole) {
    const qint64 member = Id(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    // Saved once per case: sent without the version read.
    const QByteArray save = "{\"_parameters\":[" + Unversioned(AsManagerReads("TSMMember/Get/" + N(member) + "/True/")) + ",false]}";
    TRawHttp sales(Server().Port());
    ASSERT_TRUE(sales.SignIn(QStringLiteral("comercial@demo.vantor"), TModuleId::R7XVantor));
    struct TCase {
        const char* Denied;  // null: none of its own
        int Status;
    };
    for (const TCase& c : {TCase{"#51;", 403}, TCase{"#50;#510;", 200}, TCase{nullptr, 200}}) {
        SCOPED_TRACE(c.Denied ? c.Denied : "role");
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'comercial@demo.vantor'"),
                       {c.Denied ? QVariant(QString::fromLatin1(c.Denied)) : QVariant()});
        const THttpAnswer a = sales.Call("POST", "TSMMember/%22SaveUpdate%22/", save);
        EXPECT_EQ(a.Status, c.Status) << a.Body.constData();
        if (c.Status == 403) {
            EXPECT_TRUE(a.Body.contains("Adicionar/Editar Clientes")) << a.Body.constData();
        }
    }
}

// No save writes a password digest, not even the manager's: the stored
// one stays, and a new login has none (so nobody can sign in with it until
// a password is set through its own methods).
TEST_F(ServerAccess, SavesNeverWriteADigest) {
    const QString stored = ScalarOnServer(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")).toString();
    const QString forged = TSysEncryptation::MD5(QStringLiteral("forjada")).toUpper();
    QByteArray login = AsManagerReads("TSMUserX/Get/" + N(LoginId("gestor@demo.vantor")) + "/True/");
    ASSERT_TRUE(login.contains("\"FUserPassword\":\"\"")) << login.constData();
    login.replace("\"FUserPassword\":\"\"", "\"FUserPassword\":\"" + forged.toLatin1() + "\"");

    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    for (const char* save : {"SaveUserXManager", "SaveUserXMember", "SaveUserXStaff"}) {
        SCOPED_TRACE(save);
        EXPECT_EQ(member.Call("POST", QByteArray("TSMUserX/%22") + save + "%22/", login).Status, 403);
    }
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    EXPECT_EQ(manager.Call("POST", "TSMUserX/%22SaveUserXManager%22/", login).Status, 200);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")).toString(), stored);

    // A new login with a digest of its choosing gets the server's provisional
    // password instead (sent to it by mail), and the sent digest signs nothing in.
    QByteArray fresh = login;
    const QByteArray key = "\"FId\":" + N(LoginId("gestor@demo.vantor")) + ",";
    ASSERT_TRUE(fresh.contains(key));
    fresh.replace(fresh.indexOf(key), key.size(), "\"FId\":0,");
    fresh.replace("gestor@demo.vantor", "novo.gestor@demo.vantor");
    const THttpAnswer saved = manager.Call("POST", "TSMUserX/%22SaveUserXManager%22/", fresh);
    ASSERT_EQ(saved.Status, 200) << saved.Body.constData();
    const QString made = ScalarOnServer(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"UserEmail\" = 'novo.gestor@demo.vantor'")).toString();
    EXPECT_FALSE(made.isEmpty());
    EXPECT_NE(made.toUpper(), forged.toUpper());
    // Neither the digest it was sent nor the digest of no password signs it in.
    for (const QString& digest : {TSysEncryptation::MD5WithPassForEncrypt(forged), TSysEncryptation::MD5WithPassForEncrypt(QString())}) {
        TRawHttp intruder(Server().Port());
        EXPECT_FALSE(intruder.SignIn(QStringLiteral("novo.gestor@demo.vantor"), TModuleId::R7XVantor, digest));
    }
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"UserX\" WHERE \"UserEmail\" = 'novo.gestor@demo.vantor'"));
}

// A bad registration is found when the methods are put together.
TEST(ServerMethods, RegistrationsNameCatalogueMethodsOnce) {
    TServerMethods methods;
    EXPECT_THROW(methods.Read("TSMClub.NoSuchMethod", TAccessRule::BackOffice(), nullptr), ESysError);
    EXPECT_THROW(methods.Guard("TSMNothing.Get", TAccessRule::Manager()), ESysError);
    methods.Guard("TSMClub.Get", TAccessRule::Manager());
    EXPECT_THROW(methods.Guard("TSMClub.Get", TAccessRule::BackOffice()), ESysError);
    EXPECT_NO_THROW(TServerMethods::All());
}

// Before anyone signs in only the account's credentials hold: the login
// layer lists the clubs and recovers a forgotten password; nothing else is
// served without a session.
TEST_F(ServerAccess, TheLoginLayersCallsNeedNoSession) {
    struct TCase {
        QByteArray Verb, Path;
        int Status;
    };
    const TCase cases[] = {
        {"GET", "TSMClub/GetAll/False/", 200},
        {"GET", "TSMClub/Get/1/True/", 200},
        {"GET", "TSMUserX/SendValidationPIN/ninguem%40demo.vantor/", 200},
        {"GET", "TSMUserX/CheckValidationPIN/ninguem%40demo.vantor/123456/", 200},
        {"GET", "TSMClub/GetClubSet/1/True/", 403},
        {"GET", "TSMCompany/GetAll/", 403},
        {"GET", "TSMMember/GetAll/True/", 403},
        {"GET", "TSMSetting/GetMaxRecVersion/5/", 403},
    };
    for (const TCase& c : cases) {
        TRawHttp nobody(Server().Port());
        const THttpAnswer a = nobody.Call(c.Verb, c.Path);
        EXPECT_EQ(a.Status, c.Status) << c.Path.constData() << " " << a.Body.left(200).constData();
    }
}

}  // namespace
