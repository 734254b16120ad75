// The authentication client: what it sends, the result code and the update
// fields it derives from the answer, and the family's update program.

#include "SessionTestEnv.h"

#include "DB.Client.Auth.h"
#include "Sys.Deployment.h"
#include "SysEncryptation.h"
#include "TestSupport.h"

#include <stdexcept>

namespace {

using namespace SessionTest;

// The tests replace process-wide things: the starter of the update program, the program's identity
// and the clock. The fixture puts them back so that one test cannot change the outcome of the
// next.
class DBClientAuth : public TSessionFixture {
protected:
    // Runs even when an ASSERT ends the test body early, which is why the clean-up is here and not
    // at the end of the tests. The base class comes last, after this class has undone its own
    // changes.
    void TearDown() override {
        TDBClientAuth::SetProcessStarter(nullptr);
        TestSupport::RestoreIdentity();
        TDateTime::SetClock(nullptr);
        TSessionFixture::TearDown();
    }
    // The result is null when the server refuses the sign-in, while a failed call throws instead.
    // The digest is just a placeholder text, as the scripted answer decides the outcome.
    TUserX* SignIn(TDBClientAuth& aClient, const QString& aEmail = QStringLiteral("ana@club.pt")) {
        return aClient.Authentication(aEmail, QStringLiteral("DIGEST"), true, true);
    }
};

// This form, ending in a question mark, is expected where no expiry date applies. The notice
// below, ending in a full stop, goes with an available update, mandatory or not.
const QString kQuestion = QStringLiteral("Uma nova versão está disponível.\r\nDescarregar nova versão e instalar?");
const QString kNotice = QStringLiteral("Uma nova versão está disponível.\r\nDescarregar nova versão e instalar.");

TEST_F(DBClientAuth, UpdateFieldsFollowVersionExpiresOn) {
    const TDateTime now = TDateTime::EncodeDateTime(2025, 6, 1, 12);
    // The clock is pinned because one row expires at exactly the current moment. With a running
    // clock that date would already lie in the past and the boundary would go untested.
    TDateTime::SetClock([now] { return now; });
    struct Case {
        const char* Name;
        std::optional<TDateTime> Expires;
        int Kind;
        bool Available;
        bool Mandatory;
        QString Message;
    };
    // With the clock at 1 June 2025, 12:00, an expiry on 2 June means an update that can wait, and
    // one on 31 May a mandatory one. Equality counts as expired. A missing date and a zero date
    // both mean no update. The last row shows that a refused sign-in still delivers the update
    // fields.
    const Case cases[] = {
        {"none", std::nullopt, 0, false, false, kQuestion},
        {"zero", TDateTime(), 0, false, false, kQuestion},
        {"a day ahead", now.AddDays(1), 0, true, false, kNotice},
        {"a day past", now.AddDays(-1), 0, true, true, kNotice},
        {"this very moment", now, 0, true, true, kNotice},
        {"refused, a day ahead", now.AddDays(1), 1, true, false, kNotice},
    };
    auto& app = TSysInitApp::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both flags start as the opposite of what the row expects, so the row passes only if the
        // sign-in really wrote them.
        app.SetNewUpdateAvailable(!c.Available);
        app.SetUpdateIsMandatory(!c.Mandatory);
        TLoginScript script;
        script.VersionExpiresOn = c.Expires;
        script.MessageKind = c.Kind;
        Fake.SetLogin(script);
        auto module = TSysConnection::GetInstance().RestInitialize(false);
        TDBClientAuth client(module.get());
        TUserX* user = SignIn(client);
        EXPECT_EQ(user != nullptr, c.Kind == 0);
        // The message kind of the answer becomes the session's error code as text: kind 0 gives
        // "0" with a user, kind 1 gives "1" without one.
        EXPECT_EQ(TSysConnection::GetInstance().ErrorMessageCode(), QString::number(c.Kind));
        EXPECT_EQ(app.NewUpdateAvailable(), c.Available);
        EXPECT_EQ(app.UpdateIsMandatory(), c.Mandatory);
        EXPECT_EQ(app.UpdateMessage(), c.Message);
    }
}

TEST_F(DBClientAuth, PercentSignsTravelAsBlanksAndTheRecordsGoAlong) {
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    TDBClientAuth client(module.get());
    client.Authentication(QStringLiteral("a%b@club.pt"), QStringLiteral("DI%GEST"), true, true);
    const auto requests = Fake.Requests();
    // Fatal on purpose: the lines below index the first request, which must not happen on an empty
    // list.
    ASSERT_EQ(requests.size(), 1);
    const QByteArray target = requests[0].Target;
    // "%25" is what a percent sign looks like once encoded in an address. Its absence shows that
    // the sign was replaced before encoding, and the blank put in its place then travels as "%20".
    // The full stop of the address is encoded too, as "%2E".
    EXPECT_FALSE(target.contains("%25")) << target.constData();
    EXPECT_TRUE(target.contains("/a%20b@club%2Ept/")) << target.constData();
    EXPECT_TRUE(target.contains("/DI%20GEST/")) << target.constData();
    // The version records of the running program.
    const QByteArray body = requests[0].Body;
    // The expected number is read from the running program's own version record rather than
    // written here, so the check holds whatever identity the test program has.
    EXPECT_TRUE(body.contains("\"FModuleId\":" + QByteArray::number(
                                  TSysInitApp::GetInstance().AppVer().ModuleId().ValueOr(0))))
        << body.constData();
}

// The two records the sign-in sends, byte for byte: keys, their order, nulls
// and the escapes of the name.
TEST_F(DBClientAuth, VersionRecordsKeepTheirWireForm) {
    // No module is needed, since the test calls the encoders alone and sends nothing.
    TDBClientAuth client(nullptr);
    TOSVer os;
    os.SetId(3);
    os.SetArchitecture(9);
    os.SetBuild(19045);
    os.SetMajor(10);
    os.SetMinor(0);
    os.SetName(QString::fromUtf8("Windows 10 \"Educa\xc3\xa7\xc3\xa3o\""));
    os.SetPlatform(2);
    os.SetServicePackMajor(1);
    os.SetServicePackMinor(0);
    EXPECT_EQ(client.EncodeOSVersion(os).Text(),
              QByteArray(R"({"$type":"DB.Schema.View.TOSVer","$id":1,"FId":3,"FArchitecture":9,"FBuild":19045,)"
                         R"("FMajor":10,"FMinor":0,"FName":"Windows 10 \"Educa\u00E7\u00E3o\"","FPlatform":2,)"
                         R"("FServicePackMajor":1,"FServicePackMinor":0})"));
    // Fields that were never set are still written, in the same order, as null. The id is the
    // exception: it is 0 in an empty record.
    EXPECT_EQ(client.EncodeOSVersion(TOSVer()).Text(),
              QByteArray(R"({"$type":"DB.Schema.View.TOSVer","$id":1,"FId":0,"FArchitecture":null,"FBuild":null,)"
                         R"("FMajor":null,"FMinor":null,"FName":null,"FPlatform":null,"FServicePackMajor":null,)"
                         R"("FServicePackMinor":null})"));

    TAppVer app;
    // A negative id must reach the wire with its sign.
    app.SetId(-1);
    app.SetModuleId(16);
    app.SetMajor(4);
    app.SetMinor(1);
    app.SetReleaseX(161);
    EXPECT_EQ(client.EncodeAppVersion(app).Text(),
              QByteArray(R"({"$type":"DB.Schema.View.TAppVer","$id":1,"FId":-1,"FModuleId":16,"FMajor":4,"FMinor":1,)"
                         R"("FReleaseX":161})"));
    EXPECT_EQ(client.EncodeAppVersion(TAppVer()).Text(),
              QByteArray(R"({"$type":"DB.Schema.View.TAppVer","$id":1,"FId":0,"FModuleId":null,"FMajor":null,)"
                         R"("FMinor":null,"FReleaseX":null})"));
}

TEST_F(DBClientAuth, AFailedCallKeepsTheNoNetworkCode) {
    TLoginScript script;
    script.Status = 500;
    Fake.SetLogin(script);
    auto& app = TSysInitApp::GetInstance();
    // Set before the call so that a failed sign-in which reset the update fields would be noticed.
    app.SetNewUpdateAvailable(true);
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    TDBClientAuth client(module.get());
    // The protocol error reaches the caller. The code checked next is therefore the one that
    // stands when no answer was evaluated.
    EXPECT_THROW(SignIn(client), TDSRestProtocolException);
    EXPECT_EQ(TSysConnection::GetInstance().ErrorMessageCode(), "-1");
    EXPECT_TRUE(app.NewUpdateAvailable());  // untouched
}

// The same sign-in is repeated under two program identities. R7XVantor must not start the update
// program, while R7X must start it once.
TEST_F(DBClientAuth, OnlyOtherFamilyProgramsStartTheUpdateProgram) {
    QString program;
    QStringList arguments;
    int starts = 0;
    // The starter records its arguments in locals captured by reference, so it must not be called
    // after this test. TearDown removes it.
    TDBClientAuth::SetProcessStarter([&](const QString& p, const QStringList& a) {
        ++starts;
        program = p;
        arguments = a;
        return true;
    });
    auto& app = TSysInitApp::GetInstance();
    // The identity is set before the client signs in, as it decides whether the starter is called.
    app.SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    {
        auto module = TSysConnection::GetInstance().RestInitialize(false);
        TDBClientAuth client(module.get());
        ASSERT_NE(SignIn(client), nullptr);
    }
    EXPECT_EQ(starts, 0);

    app.SetAppInfo(TModuleId::R7X, 4, 1, 161, QString());
    {
        auto module = TSysConnection::GetInstance().RestInitialize(false);
        TDBClientAuth client(module.get());
        ASSERT_NE(SignIn(client), nullptr);
    }
    EXPECT_EQ(starts, 1);
    // Only the end of the path is compared, which leaves the directory in front of it open.
    EXPECT_TRUE(program.endsWith(QStringLiteral("Update/Freshet")));
    // The version numbers 4, 1 and 161 given to SetAppInfo arrive joined as "4.1.161".
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("R7X"), QStringLiteral("4.1.161"), QStringLiteral("1234")}));

    // A refused sign-in starts nothing, and a starter that fails never fails the sign-in.
    TDBClientAuth::SetProcessStarter([&](const QString&, const QStringList&) -> bool {
        // Counted before the throw, so the total of 2 below proves that the starter was reached
        // and that its exception was swallowed.
        ++starts;
        throw std::runtime_error("cannot start");
    });
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    TDBClientAuth client(module.get());
    EXPECT_NE(SignIn(client), nullptr);
    EXPECT_EQ(starts, 2);
}

TEST_F(DBClientAuth, OtherSignInFormsSetOnlyTheUpdateFlags) {
    const TDateTime now = TDateTime::EncodeDateTime(2025, 6, 1, 12);
    TDateTime::SetClock([now] { return now; });
    TLoginScript script;
    script.VersionExpiresOn = now.AddDays(-1);
    Fake.SetLogin(script);
    auto& app = TSysInitApp::GetInstance();
    // A marker text: this longer form of Authentication must update the two flags but leave the
    // message as it finds it, unlike the short form.
    app.SetUpdateMessage(QStringLiteral("inalterada"));
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    TDBClientAuth client(module.get());
    EXPECT_NE(client.Authentication(QStringLiteral("ana@club.pt"), QStringLiteral("D"), true, true,
                                    QStringLiteral("tok"), QStringLiteral("dev"), false),
              nullptr);
    EXPECT_TRUE(app.NewUpdateAvailable());
    EXPECT_TRUE(app.UpdateIsMandatory());
    EXPECT_EQ(app.UpdateMessage(), "inalterada");
    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 1);
    // The longer form goes to a server method of its own, with its values in the request body. The
    // caller's "tok", "dev" and false keep their order there.
    EXPECT_TRUE(requests[0].Target.contains("Authentication3"));
    EXPECT_TRUE(requests[0].Body.endsWith(",\"tok\",\"dev\",false,true]}")) << requests[0].Body.constData();
}

TEST_F(DBClientAuth, MobileSignInAllowsReviewersOnManyDevices) {
    const QString original = TSysDeployment::GetInstance().FileName();
    // The test's deployment file is the original with one reviewer line added, so the other
    // settings keep their values.
    const QString file = TestSupport::MakeTempDir("reviewers") + "/deployment.ini";
    TestSupport::WriteFileBytes(file, TestSupport::ReadFileBytes(original) + "AppStoreReviewerLogin1=review@store.test\n");
    TSysDeployment::GetInstance().SetFileName(file);
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    TDBClientAuth client(module.get());
    // The configured login is in lower case and this one starts with a capital, so the row also
    // checks that the comparison ignores case.
    client.AuthenticationMobile(QStringLiteral("Review@store.test"), QStringLiteral("D"), true, true,
                                QStringLiteral("t"), QStringLiteral("d"), false, false);
    client.AuthenticationMobile(QStringLiteral("ana@club.pt"), QStringLiteral("D"), true, true, QStringLiteral("t"),
                                QStringLiteral("d"), false, false);
    // The deployment object is shared by the whole program and must be pointed back at the
    // original file. No ASSERT stands between the switch and this line, since an early return
    // would skip it.
    TSysDeployment::GetInstance().SetFileName(original);
    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].Target.contains("Authentication4"));
    // The last segment of the path tells the server whether many devices are allowed: True for the
    // configured reviewer, False for the ordinary login below. The caller passed the same flags
    // both times, so the client made the difference.
    EXPECT_TRUE(requests[0].Target.endsWith("/False/True/")) << requests[0].Target.constData();
    EXPECT_TRUE(requests[1].Target.endsWith("/False/False/")) << requests[1].Target.constData();
}

}  // namespace
