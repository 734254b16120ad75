// Sign-in against the stand-in server through the real session, sign-in
// handler, authentication client, proxies and call layer.

#include "ServerTestEnv.h"

#include "DB.Client.Auth.h"
#include "DB.JsonSerializer.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "Sys.AppException.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"

namespace {

using namespace ServerTest;

// Runs real client sign-ins against the test server and judges them by what the TSysConnection
// singleton and the connection hold afterwards. Cases that need only a signed-in user call
// SignedIn and keep the returned module for proxy calls; the refusal and device cases reset the
// singleton, open a connection with RestInitialize(false) and call TDBClientAuth themselves. The
// singleton describes only the latest sign-in, so anything wanted from an earlier one must be read
// before the next. Server state is reached through RunOnServer and ScalarOnServer.
class ServerSignIn : public TServerFixture {};

TEST_F(ServerSignIn, StaffLoginSignsInWithRoleEntityAndSession) {
    struct TCase {
        const char* Login;
        const char* Role;
        // Checked apart from the role, because trainer and trainerman both sign in as TTrainer.
        const char* EntityClass;
    };
    const TCase cases[] = {
        {"gestor@demo.vantor", "manager", "TManager"},
        {"Treinador@Demo.Vantor", "trainer", "TTrainer"},  // e-mail compared without case
        {"coordenador@demo.vantor", "trainerman", "TTrainer"},
        {"nutricionista@demo.vantor", "nutrio", "TNutrio"},
        {"comercial@demo.vantor", "saleman", "TSaleMan"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Login);
        auto module = SignedIn(QString::fromLatin1(c.Login));
        auto& session = TSysConnection::GetInstance();
        ASSERT_TRUE(session.IsLogged());
        EXPECT_EQ(session.UserXRole(), QString::fromLatin1(c.Role));
        // Fatal on null, since the next line dereferences it.
        ASSERT_NE(session.EntityType(), nullptr);
        EXPECT_STREQ(session.EntityType()->Name, c.EntityClass);
        EXPECT_FALSE(session.RestSessionId().isEmpty());
        // The connection must carry the same id as the singleton, or proxy calls would go out
        // under another session than the one reported.
        EXPECT_EQ(module->DSRestConnection1()->SessionID(), session.RestSessionId());
        EXPECT_EQ(session.ErrorMessageCode(), QStringLiteral("0"));
    }
}

// Each refusal kind the demo data can show, through the three sign-in forms.
// A disabled login and an unpaid member are told so with any password: the
// answer never tells that their password was right.
TEST_F(ServerSignIn, RefusalsCarryTheirKindAndNoSession) {
    enum class TForm { Desktop, Devices, Mobile };
    struct TCase {
        const char* Login;
        const char* Password;  // clear text; the digest is made as the client makes it
        TForm Form;
        TModuleId Module;
        // Expected ErrorMessageCode; "0" is acceptance, and the user and session checks below are
        // derived from it.
        const char* Code;
    };
    const TCase cases[] = {
        {"gestor@demo.vantor", "errada", TForm::Desktop, TModuleId::R7XVantor, "1"},
        {"ninguem@demo.vantor", "demo", TForm::Desktop, TModuleId::R7XVantor, "1"},
        {"inativo@demo.vantor", "demo", TForm::Desktop, TModuleId::R7XVantor, "3"},
        {"inativo@demo.vantor", "errada", TForm::Desktop, TModuleId::R7XVantor, "3"},
        {"socio@demo.vantor", "demo", TForm::Desktop, TModuleId::R7XVantor, "7"},
        {"gestor@demo.vantor", "demo", TForm::Mobile, TModuleId::TovuMember, "4"},
        {"socio.devedor@demo.vantor", "demo", TForm::Mobile, TModuleId::TovuMember, "2"},
        {"socio.devedor@demo.vantor", "errada", TForm::Mobile, TModuleId::TovuMember, "2"},
        {"socio.termos@demo.vantor", "demo", TForm::Devices, TModuleId::TovuMember, "8"},
        {"socio@demo.vantor", "demo", TForm::Mobile, TModuleId::TovuMember, "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 form %2").arg(QString::fromLatin1(c.Login)).arg(int(c.Form)).toStdString());
        TSysInitApp::GetInstance().SetAppInfo(c.Module, 4, 1, 161, QString());
        auto& session = TSysConnection::GetInstance();
        // The singleton outlives each row, so it is reset before the next sign-in is judged.
        session.ResetForTests();
        auto module = session.RestInitialize(false);
        // Takes a raw pointer into module, so module is declared first and is destroyed after
        // auth.
        TDBClientAuth auth(module.get());
        // Two steps: the MD5 of the clear text, then MD5WithPassForEncrypt over it. The UserX
        // table is compared with the first step alone in the save case below.
        const QString digest = TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(QString::fromLatin1(c.Password)));
        TUserX* user = nullptr;
        const QString login = QString::fromLatin1(c.Login);
        switch (c.Form) {
        case TForm::Desktop: user = auth.Authentication(login, digest, true, true); break;
        case TForm::Devices: user = auth.Authentication(login, digest, true, true, QString(), QStringLiteral("dev-1"), false); break;
        case TForm::Mobile:
            user = auth.AuthenticationMobile(login, digest, true, true, QString(), QStringLiteral("dev-1"), false, true);
            break;
        }
        EXPECT_EQ(session.ErrorMessageCode(), QString::fromLatin1(c.Code));
        // Wrapped in QByteArray to compare the text; comparing the bare pointer with a literal
        // would compare addresses.
        const bool accepted = QByteArray(c.Code) == "0";
        EXPECT_EQ(user != nullptr, accepted);
        // An accepted row needs an id and a refused one needs none: for "7", accepted is false, so
        // isEmpty() must be true.
        EXPECT_EQ(module->DSRestConnection1()->SessionID().isEmpty(), !accepted);
    }
}

// A second device is refused while the first holds a session, unless the
// sign-in allows several devices.
TEST_F(ServerSignIn, SecondDeviceIsRefusedWhenOnlyOneIsAllowed) {
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::TovuMember, 4, 1, 161, QString());
    const QString digest = TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(QStringLiteral("demo")));
    // Each call uses a connection of its own that is gone on return. The "9" for phone-B therefore
    // comes from the session the server still holds for phone-A, not from anything left in the
    // client.
    auto signIn = [&](const QString& aDevice, bool aAllowMany) {
        auto& session = TSysConnection::GetInstance();
        session.ResetForTests();
        auto module = session.RestInitialize(false);
        TDBClientAuth auth(module.get());
        auth.AuthenticationMobile(QStringLiteral("socio@demo.vantor"), digest, true, true, QString(), aDevice, false, aAllowMany);
        return session.ErrorMessageCode();
    };
    Server().RunOnServer([](TVantorService& s) { s.ExpireSessions(); });
    EXPECT_EQ(signIn(QStringLiteral("phone-A"), false), QStringLiteral("0"));
    EXPECT_EQ(signIn(QStringLiteral("phone-A"), false), QStringLiteral("0"));  // the same device again
    EXPECT_EQ(signIn(QStringLiteral("phone-B"), false), QStringLiteral("9"));
    EXPECT_EQ(signIn(QStringLiteral("phone-B"), true), QStringLiteral("0"));
    Server().RunOnServer([](TVantorService& s) { s.ExpireSessions(); });
}

// The server never sends the stored digest, and the sign-in record keeps none.
TEST_F(ServerSignIn, DigestsNeverLeaveTheServer) {
    auto module = SignedIn();
    const QString stored = TSysEncryptation::MD5(TVantorService::DemoPassword());
    const QByteArray users = module->SMUserXClient()->GetAllUserManagerAndStaff(true, true).Text();
    // Proves the list really came back; on an empty answer the two absence checks below would pass
    // without testing anything.
    EXPECT_TRUE(users.contains("gestor@demo.vantor")) << users.constData();
    EXPECT_FALSE(users.contains(stored.toLatin1()));
    // contains() is case-sensitive, so the hex digest is looked for in lower case as well.
    EXPECT_FALSE(users.contains(stored.toLower().toLatin1()));
    const QByteArray one = module->SMUserXClient()->GetByUserEmail(QStringLiteral("gestor@demo.vantor"), true).Text();
    // The field is present but blank, which is the form the next case sends back in its save.
    EXPECT_TRUE(one.contains("\"FUserPassword\":\"\"")) << one.constData();
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE \"UserPassword\" IS NOT NULL AND \"UserPassword\" <> ''")).toInt(), 0);
}

// A user saved back with the empty password it was sent keeps its password.
TEST_F(ServerSignIn, SavingAUserWithoutPasswordKeepsTheStoredOne) {
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    TUserX* user = in.FromJson<TUserX>(module->SMUserXClient()->GetByUserEmail(QStringLiteral("treinador@demo.vantor"), true));
    ASSERT_NE(user, nullptr);
    // A precondition: if the password came filled in, the save would not exercise the empty case.
    ASSERT_TRUE(user->UserPassword().isEmpty());
    user->SetDeniedClubsUI(QStringLiteral("#999999;"));
    TDBJsonSerializer out(false);
    TDBJsonSerializer reply(false);
    auto* response = reply.FromJson<TSysResponseTest>(module->SMUserXClient()->SaveUserXTrainer(out.ToJson(user)));
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(response->Success());
    // The same id shows that the existing user was updated and no second one was added.
    EXPECT_EQ(response->Id(), user->Id());
    // Read straight from the table, because the proxy's answer blanks this field.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"Id\" = ?"), {user->Id()}).toString(),
              TSysEncryptation::MD5(TVantorService::DemoPassword()));
    // The returned module is dropped at once; only the singleton's state is read next.
    SignedIn(QStringLiteral("treinador@demo.vantor"));
    EXPECT_TRUE(TSysConnection::GetInstance().IsLogged());
}

// An expired session answers 403 with the words the error translator knows;
// it signs the session out and the next connection signs in again by itself.
TEST_F(ServerSignIn, ExpiredSessionSignsInAgainSilently) {
    auto module = SignedIn();
    const QString first = TSysConnection::GetInstance().RestSessionId();
    Server().RunOnServer([](TVantorService& s) { s.ExpireSessions(); });
    try {
        module->SMCompanyClient()->GetAll();
        // Reached only if the call did not throw; FAIL also returns from the test, so the later
        // checks are skipped.
        FAIL() << "an expired session was served";
    } catch (const TDSRestProtocolException& e) {
        EXPECT_EQ(e.Status(), 403);
        EXPECT_TRUE(e.ResponseText().contains(QLatin1String("SessionExpired"))) << e.ResponseText().toStdString();
        // The translator recognises the words and signs the session out.
        TSysAppException::GetInstance().GetError(e.Message());
    }
    EXPECT_FALSE(TSysConnection::GetInstance().IsLogged());
    // No authentication call is made here: with its default argument RestInitialize must leave the
    // session logged in, unlike the explicit false used above.
    auto again = TSysConnection::GetInstance().RestInitialize();
    EXPECT_TRUE(TSysConnection::GetInstance().IsLogged());
    // A different id shows a new server session, not the expired one revived.
    EXPECT_NE(TSysConnection::GetInstance().RestSessionId(), first);
    EXPECT_FALSE(again->SMCompanyClient()->GetAll().IsNull());
}

// A session ends only itself.
TEST_F(ServerSignIn, SessionDeleteEndsOnlyItsOwnSession) {
    auto other = SignedIn(QStringLiteral("treinador@demo.vantor"));
    // Must be read before the next SignedIn, after which the singleton holds the manager's id.
    const QString otherId = TSysConnection::GetInstance().RestSessionId();
    auto mine = SignedIn();
    const QString myId = TSysConnection::GetInstance().RestSessionId();
    // With equal ids the refused delete below would be aimed at the caller's own session.
    ASSERT_NE(otherId, myId);
    EXPECT_FALSE(mine->SMSessionClient()->Delete(otherId));
    EXPECT_EQ(mine->SMSessionClient()->GetThis(), myId);
    // Goes through the trainer's own connection, which keeps its session although the singleton
    // has moved on.
    EXPECT_FALSE(other->SMCompanyClient()->GetAll().IsNull());  // still alive
    EXPECT_TRUE(mine->SMSessionClient()->Delete(myId));
    // The connection still exists, but its session has ended on the server, so the call is refused
    // by exception.
    EXPECT_THROW(mine->SMCompanyClient()->GetAll(), TDSRestProtocolException);
}

}  // namespace
