// Sign-in through the session's connection factory against a loopback
// stand-in of the server.

#include "SessionTestEnv.h"
#include "TestSupport.h"

#include "Sys.AppException.h"
#include "Sys.VarPermissions.h"
#include "SysEncryptation.h"

#include <QThreadPool>

#include <atomic>

#include <thread>

namespace {

using namespace SessionTest;

class SignIn : public TSessionFixture {};

TEST_F(SignIn, SignedOutSignsInFirstThenCarriesTheNewSession) {
    auto module = TSysConnection::GetInstance().RestInitialize();
    // Sends one request of the caller's own through the module, so the log should hold the sign-in
    // at index 0 and this call at index 1.
    CallerRequest(*module);

    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 2);
    const FakeHttpRequest& signIn = requests[0];
    EXPECT_TRUE(signIn.RequestLine.startsWith("POST ")) << signIn.RequestLine.constData();
    EXPECT_TRUE(signIn.Target.contains("/TSMAuth/%22Authentication2%22/")) << signIn.Target.constData();
    // The salted digest of the stored digest travels, never the password or the stored digest.
    const QString stored = TSysEncryptation::MD5(QStringLiteral("segredo"));
    // The value on the wire is derived in two steps: the password is digested to give the stored
    // form, and that form is digested again with the salt. The checks accept it in the target or
    // in the body, as either may carry the parameter.
    const QByteArray salted = TSysEncryptation::MD5WithPassForEncrypt(stored).toLatin1();
    EXPECT_TRUE(signIn.Target.contains(salted) || signIn.Body.contains(salted));
    EXPECT_FALSE(signIn.Target.contains(stored.toLatin1()) || signIn.Body.contains(stored.toLatin1()));
    EXPECT_FALSE(signIn.Target.contains("segredo") || signIn.Body.contains("segredo"));
    EXPECT_TRUE(signIn.Body.contains("TOSVer")) << signIn.Body.constData();
    EXPECT_TRUE(signIn.Body.contains("TAppVer")) << signIn.Body.constData();
    // No session exists yet, so the sign-in itself must go out without a session id.
    EXPECT_FALSE(signIn.Header("Pragma").contains("dssession"));

    const FakeHttpRequest& own = requests[1];
    EXPECT_TRUE(own.Target.contains("/TSMMember/GetCount/"));
    EXPECT_EQ(own.Header("Pragma"), "dssession=SESS-NEW-1");
    EXPECT_EQ(own.ConnectionIndex, signIn.ConnectionIndex);  // the very same connection

    auto& session = TSysConnection::GetInstance();
    EXPECT_TRUE(session.IsLogged());
    EXPECT_EQ(session.RestSessionId(), "SESS-NEW-1");
    EXPECT_EQ(session.EntityId(), 501);
    EXPECT_EQ(session.Name(), "Ana Treinadora");
    ASSERT_NE(session.EntityType(), nullptr);
    EXPECT_STREQ(session.EntityType()->Name, "TTrainer");
    // Type id 2 goes with TTrainer; a session without an entity type reports 4, as the refusal
    // test shows.
    EXPECT_EQ(session.EntityTypeId(), 2);
    EXPECT_EQ(session.UserXId(), 77);
    EXPECT_EQ(session.UserXRole(), "trainer");
    EXPECT_FALSE(session.ChangePasswordNextLogin());
    // The session ends up with the built-in deny list of the trainer role.
    EXPECT_EQ(session.DeniedRolesUI(), TSysVarPermissions::DeniedRoleUITrainer());
    EXPECT_EQ(session.ErrorMessage(), "");
}

TEST_F(SignIn, AfterASignInTheSettingsFileHoldsNoDigest) {
    // A file written by an older version still holds the digest of a password.
    const QString old = TSysEncryptation::MD5(QStringLiteral("antiga"));
    TSysVarConfig::GetIniFile()->WriteString(TSysConnection::SectionApp, QStringLiteral("Password"), old);

    auto module = TSysConnection::GetInstance().RestInitialize();
    CallerRequest(*module);
    ASSERT_TRUE(TSysConnection::GetInstance().IsLogged());

    const QByteArray file = TestSupport::ReadFileBytes(TSysVarConfig::IniFileName());
    // Without this check the searches below would also pass on an empty or wrong file.
    ASSERT_TRUE(file.contains("ana@club.pt")) << file.constData();  // the file that was read is the session's
    const QString digest = TSysEncryptation::MD5(QStringLiteral("segredo"));
    // Looks for the new digest, its salted form and the old digest. Both sides are put in upper
    // case, so a difference in the case of the hex letters cannot hide a match.
    for (const QString& secret : {digest, TSysEncryptation::MD5WithPassForEncrypt(digest), old})
        EXPECT_FALSE(file.toUpper().contains(secret.toUpper().toLatin1())) << file.constData();
    EXPECT_FALSE(TSysVarConfig::GetIniFile()->ValueExists(TSysConnection::SectionApp, QStringLiteral("Password")));
}

TEST_F(SignIn, SignedInCarriesTheSessionAndSendsNoSignIn) {
    auto& session = TSysConnection::GetInstance();
    session.SetRestSessionId(QStringLiteral("S-KEPT"));
    // The flag decides whether the factory signs in; with it set, the kept id is put on the module
    // as it stands and the caller's request is the only one.
    session.SetIsLogged(true);
    auto module = session.RestInitialize();
    CallerRequest(*module);
    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Header("Pragma"), "dssession=S-KEPT");
    EXPECT_EQ(Fake.CountOf("TSMAuth"), 0);
}

TEST_F(SignIn, RefusalsLeaveTheSessionSignedOutWithTheirText) {
    // Kind and Entity shape the server's answer; Code and Text are what the session must report
    // for it. They can differ: kind 0 with TMember is an acceptance by the server, but the session
    // turns it into code 7.
    struct Case {
        int Kind;
        QByteArray Entity;
        const char* Code;
        QString Text;
    };
    const Case cases[] = {
        {1, "TTrainer", "1", QStringLiteral("Utilizador e/ou senha errados.")},
        {2, "TTrainer", "2", QStringLiteral("Situação irregular. Contacte o ginásio.")},
        {3, "TTrainer", "3", QStringLiteral("Utilizador inativo. Contacte o ginásio.")},
        {6, "TTrainer", "6", QStringLiteral("As credenciais inseridas não estão associadas a um perfil de funcionário")},
        {8, "TTrainer", "8", QStringLiteral("Para utilizar esta aplicação deverá aceitar os termos")},
        {9, "TTrainer", "9", QStringLiteral("Existe mais do que um dispositivo ativo")},
        // Accepted by the server, but a member may not run the program.
        {0, "TMember", "7", QStringLiteral("As credenciais inseridas não permitem executar a aplicação")},
        // Accepted without a linked entity: the server's code stays.
        {0, "", "0", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        TLoginScript script;
        script.MessageKind = c.Kind;
        script.EntityClass = c.Entity;
        script.SessionId = "SESS-REFUSED";
        Fake.SetLogin(script);
        // Drops the requests of the previous round, so that the count of 2 below holds for one
        // case alone.
        Fake.Server().ClearRequests();
        auto& session = TSysConnection::GetInstance();
        // The factory signs in only while the session is signed out, so the flag is cleared to
        // force an attempt in this round.
        session.SetIsLogged(false);

        // A refusal does not throw: the factory still returns a usable module, and the caller's
        // request goes out as the second one. Callers learn of the refusal from IsLogged and the
        // error message.
        auto module = session.RestInitialize();
        CallerRequest(*module);

        EXPECT_FALSE(session.IsLogged());
        EXPECT_EQ(session.EntityId(), TSysConnection::NoEntityId);
        EXPECT_EQ(session.RestSessionId(), "");
        // These are the values of a session without a user: type id 4 with a null type, an empty
        // name, and the password-change flag set.
        EXPECT_EQ(session.EntityTypeId(), 4);
        EXPECT_EQ(session.EntityType(), nullptr);
        EXPECT_EQ(session.Name(), "");
        EXPECT_TRUE(session.ChangePasswordNextLogin());
        EXPECT_EQ(session.ErrorMessageCode(), QLatin1String(c.Code));
        EXPECT_EQ(session.ErrorMessage(), c.Text);
        // The refusing answer's session is not used by the caller's call.
        const auto requests = Fake.Requests();
        ASSERT_EQ(requests.size(), 2);
        EXPECT_FALSE(requests[1].Header("Pragma").contains("SESS-REFUSED"));
        // Nothing of a user's rights is left.
        EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(50));
    }
}

TEST_F(SignIn, AServerErrorPropagatesAndResetsTheSession) {
    TLoginScript script;
    script.Status = 500;
    Fake.SetLogin(script);
    auto& session = TSysConnection::GetInstance();
    // An old id is planted so that the reset can be seen; a failed attempt must not leave it in
    // place.
    session.SetRestSessionId(QStringLiteral("OLD"));
    // Unlike a refusal, which is a normal answer, an HTTP status of 500 leaves the factory as an
    // exception and no module is returned.
    EXPECT_THROW(session.RestInitialize(), TDSRestProtocolException);
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(session.RestSessionId(), "");
    EXPECT_EQ(session.EntityId(), TSysConnection::NoEntityId);
    EXPECT_EQ(session.ErrorMessageCode(), "-1");
    // Code -1 reads as the no-network text. That text has a second line, so only its beginning is
    // compared.
    EXPECT_TRUE(session.ErrorMessage().startsWith(QStringLiteral("Não existe ligação à rede de momento.")));
}

TEST_F(SignIn, AnUnreachableServerPropagatesTheTransportError) {
    quint16 closedPort = 0;
    {
        // The probe borrows a free port and gives it up at the end of the block, which leaves a
        // port number that nothing should be listening on.
        FakeHttpServer probe;
        ASSERT_TRUE(probe.Start());
        closedPort = probe.Port();
    }
    TSysVarRestConnection::GetInstance().SetPort(closedPort);
    auto& session = TSysConnection::GetInstance();
    // No HTTP answer arrives at all, so the transport's exception type is expected here and not
    // the protocol one of the test above.
    EXPECT_THROW(session.RestInitialize(), ENetHTTPClientException);
    EXPECT_EQ(session.ErrorMessageCode(), "-1");
    EXPECT_FALSE(session.IsLogged());
}

TEST_F(SignIn, ConnectionsMadeAtOnceCauseOneSignIn) {
    TLoginScript script;
    // The delay keeps the first sign-in under way while the other thread enters the factory. That
    // thread has to wait and then take over the session id just obtained; signing in by itself
    // would make the count 2.
    script.DelayMs = 300;
    Fake.SetLogin(script);
    std::unique_ptr<TRestConnection> a, b;
    std::thread t1([&] { a = TSysConnection::GetInstance().RestInitialize(); });
    std::thread t2([&] { b = TSysConnection::GetInstance().RestInitialize(); });
    // Both threads write to locals of this test, so they must be joined before a and b are read.
    t1.join();
    t2.join();
    EXPECT_EQ(Fake.CountOf("Authentication2"), 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->DSRestConnection1()->SessionID(), "SESS-NEW-1");
    EXPECT_EQ(b->DSRestConnection1()->SessionID(), "SESS-NEW-1");
}

TEST_F(SignIn, RightsAreResetAtEverySignIn) {
    // A manager with no list may open everything.
    TLoginScript manager;
    manager.Role = QStringLiteral("manager");
    manager.EntityClass = "TManager";
    Fake.SetLogin(manager);
    auto& session = TSysConnection::GetInstance();
    // The returned module is dropped at once; the rights under test live in the session and the
    // permissions, not in the module.
    session.RestInitialize();
    EXPECT_TRUE(session.IsLogged());
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(50));

    // The next user has a role the program does not know and no list: no screen.
    TLoginScript stranger;
    stranger.Role = QStringLiteral("janitor");
    Fake.SetLogin(stranger);
    // Without clearing the flag the factory would keep the manager's session and the new script
    // would not be used.
    session.SetIsLogged(false);
    session.RestInitialize();
    EXPECT_TRUE(session.IsLogged());
    // The ids are samples spread over the range of screens. The casts give the braced list a
    // single element type, which the loop needs.
    for (const quint16 id : {quint16(50), quint16(700), quint16(950), quint16(1050)})
        EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(id)) << id;

    // A list of its own wins over the role.
    TLoginScript listed;
    listed.Role = QStringLiteral("trainer");
    // Each entry of a list has the form #id; and denies that screen. The trainer's built-in list
    // denies both 50 and 51, so an open 50 with a closed 51 shows that the list from the server
    // replaced it and was not added to it.
    listed.DeniedRolesUI = QStringLiteral("#51;");
    Fake.SetLogin(listed);
    session.SetIsLogged(false);
    session.RestInitialize();
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(50));
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(51));
}

TEST_F(SignIn, AnExpiredSessionSignsOutAndTheNextCallSignsInSilently) {
    auto& session = TSysConnection::GetInstance();
    session.RestInitialize();
    ASSERT_TRUE(session.IsLogged());
    // Forgets the first sign-in, so that the count after the expiry covers just the second.
    Fake.Server().ClearRequests();

    // Turning the error into its text has a side effect: on an expired session it also signs the
    // session out. The request log is not involved, as the error text is passed in directly.
    const QString text = TSysAppException::GetInstance().GetError(
        QStringLiteral("HTTP/1.1 403 Forbidden: Session has expired"));
    EXPECT_EQ(text, "A sessão expirou. Repita a operação.");
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(session.RestSessionId(), "");

    auto module = session.RestInitialize();
    EXPECT_EQ(Fake.CountOf("Authentication2"), 1);
    EXPECT_TRUE(session.IsLogged());
}

// A sign-out leaves nothing of the login but its name, at once; the server's
// session ends afterwards, on a connection that carries it (no sign-in is
// made for it). Signed out already, nothing goes to the server.
TEST_F(SignIn, ASignOutLeavesNothingOfTheLoginAndEndsItsServerSession) {
    auto& session = TSysConnection::GetInstance();
    session.RestInitialize();
    ASSERT_TRUE(session.IsLogged());
    // Set by hand so that there is a club list for the sign-out to clear.
    session.SetUserXDeniedClubsUI(QStringLiteral("#2;"));
    Fake.Server().ClearRequests();

    session.SignOut();
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(session.RestSessionId(), "");
    EXPECT_EQ(session.Password(), "");
    EXPECT_EQ(session.EntityId(), TSysConnection::NoEntityId);
    EXPECT_EQ(session.UserXId(), -1);
    EXPECT_EQ(session.Name(), "");
    EXPECT_EQ(session.UserXName(), "");
    EXPECT_EQ(session.EntityType(), nullptr);
    EXPECT_EQ(session.UserXRole(), "");
    EXPECT_EQ(session.UserXDeniedClubsUI(), "");
    EXPECT_EQ(session.DeniedClubsUI(), "");
    // After a sign-out the flag is off, whereas a refused sign-in leaves it on.
    EXPECT_FALSE(session.ChangePasswordNextLogin());
    EXPECT_EQ(session.Login(), "ana@club.pt");

    // The server's session is ended by a task on the global thread pool. Waiting for the pool
    // makes the request visible before it is counted; a time-out returns false and stops the test
    // here.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 1);
    // The id appears twice: in the target as the session to end, and in the header as the session
    // the call runs under. The task must therefore have taken the id before SignOut cleared it.
    EXPECT_TRUE(requests[0].Target.contains("SESS-NEW-1")) << requests[0].Target.constData();
    EXPECT_EQ(requests[0].Header("Pragma"), "dssession=SESS-NEW-1");
    // Checked again after the background task, which must not bring the old id back.
    EXPECT_EQ(session.RestSessionId(), "");

    Fake.Server().ClearRequests();
    session.SignOut();
    // The wait comes before the empty check, since a request sent late by the pool would otherwise
    // be missed.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    EXPECT_TRUE(Fake.Requests().isEmpty());
}

TEST_F(SignIn, OnUserLoginAndTheUpdateCheckRunAfterASuccess) {
    QString seenUser;
    // Atomic because the callback may run on a pool thread while the test reads the counter on its
    // own.
    std::atomic<int> offered{0};
    QString checkedAccount;
    TSysSignIn::GetInstance().SetOnUserLogin([&](TUserX* u) { seenUser = u->UserEmail(); });
    TSysSignIn::GetInstance().SetNewVersionAvailable([&] { ++offered; });
    // Returning true reports a newer version, which must lead to one call of the
    // NewVersionAvailable handler.
    TSysSignIn::GetInstance().SetUpdateCheck([&](const QString& account) {
        checkedAccount = account;
        return true;
    });
    TSysConnection::GetInstance().RestInitialize();
    // Read without waiting: the login handler has to be finished by the time the factory returns.
    EXPECT_EQ(seenUser, "ana@club.pt");
    // The update check runs in the background and its callbacks refer to locals of this test, so
    // the pool is drained before the results are read and the locals go out of scope.
    QThreadPool::globalInstance()->waitForDone(5000);
    EXPECT_EQ(offered.load(), 1);
    EXPECT_EQ(checkedAccount, "1234");
}

}  // namespace
