// The report connection, its proxies and the report session, against a
// loopback recording server.

#include "API.Report.Connection.h"
#include "DB.Client.Report.Auth.h"
#include "RecordingServer.h"
#include "Rest.Report.Connection.h"
#include "Sys.Report.Connection.h"
#include "SysEncryptation.h"
#include "SysVarConfig.h"
#include "SysVarRestConnection.h"

#include <QTcpServer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks how a report connection is built from the shared connection settings, and how the report
// session keeps its login state in memory and in the ini file. Settings, session and ini file
// outlive each test, so the fixture resets the session first, and a test calls PointAt before it
// builds a connection, whose port and path come from those settings. RestReportInitialize ties the
// parts together: it makes a connection, gives it the session id and may run the session's handler
// on it before returning it.
const QString kReportApp = QStringLiteral("APP");
// Held as UTF-8 bytes, so comparisons go through QString::fromUtf8. The line break inside is part
// of the message.
const QByteArray kNoNetwork = "Não existe ligação à rede de momento.\r\nTente novamente dentro de alguns minutos.";

// Settings pointing at the loopback server, in the cloud form or the local one.
void PointAt(quint16 aPort, bool aCloud) {
    // Changes the one settings object of the process, so the values stay in force until the next
    // call. In the local form a server on 8081 needs 8080 stored here, because the connection adds
    // one; in the cloud form the port is used as given.
    auto& rc = TSysVarRestConnection::GetInstance();
    rc.SetUserNameGymId(QStringLiteral("GYM1"));
    rc.SetHost(QStringLiteral("127.0.0.1"));
    rc.SetProtocol(QStringLiteral("http"));
    rc.SetContext(QStringLiteral("datasnap/"));
    rc.SetConnectedCloud(aCloud);
    // A local report server sits on the port after the application server's.
    rc.SetPort(aCloud ? aPort : aPort - 1);
}

QString ReportIniValue(const QString& aKey) {
    // The default text separates a key that is absent from one stored with an empty value; several
    // tests depend on that difference.
    return TSysVarConfig::GetIniFile()->ReadString(kReportApp, aKey, QStringLiteral("<missing>"));
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        TSysReportConnection::GetReportInstance().ResetForTests();
    }
    // Handlers set by the tests capture local variables by reference, while the session lives on,
    // so a handler left in place would later reach variables that no longer exist.
    void TearDown() override { TSysReportConnection::GetReportInstance().SetOnAuthentication(nullptr); }
};

TEST_F(ReportTest, AccMovListGoesToTheReportPathOrTheNextPort) {
    // The stored cloud path already begins with a slash, so its request line begins with two. The
    // local form has no such path and begins with one.
    const struct {
        bool Cloud;
        const char* RequestLine;
    } cases[] = {
        {true,
         "POST //apiReport51.1/QEN_ServerReportISAPI.dll/datasnap/rest/TSMReportAccMov/%22GetAccMov%22/ HTTP/1.1"},
        {false, "POST /datasnap/rest/TSMReportAccMov/%22GetAccMov%22/ HTTP/1.1"},
    };
    for (const auto& c : cases) {
        // A new server for each row keeps the request count at one per row.
        TRecordingServer server;
        PointAt(server.Port(), c.Cloud);
        // A failed document: no file, only a message, passed through as given.
        const QByteArray response = R"({"Success":false,"Message":"Sem movimentos","FileName":"","FileContent":""})";
        server.Enqueue(TScriptedAnswer::Json(R"({"result":[)" + response + "]}"));

        auto connection = TSysReportConnection::GetReportInstance().RestReportInitialize();
        ASSERT_NE(connection, nullptr);
        const TJSONValue list(QByteArray(R"([{"$type":"DB.Schema.View.TAccMovView","$id":"1","Id":5}])"));
        const TJSONValue answer = connection->SMReportAccMovClient()->GetAccMov(list, 1, QStringLiteral("EUR"));

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1) << c.Cloud;
        EXPECT_EQ(requests[0].RequestLine, QByteArray(c.RequestLine));
        // The JSON list first, then the print model and the currency code.
        EXPECT_EQ(requests[0].Body,
                  QByteArray(R"({"_parameters":[[{"$type":"DB.Schema.View.TAccMovView","$id":"1","Id":5}],1,"EUR"]})"));
        // Same Basic credentials as the application server; no report session.
        const QByteArray basic = "Basic " + (QByteArray("GYM1:") +
                                             TSysVarRestConnection::GetInstance().Password().toUtf8()).toBase64();
        EXPECT_EQ(requests[0].Header("Authorization"), basic);
        EXPECT_FALSE(requests[0].Header("Pragma").contains("dssession"));
        // "Success":false is ordinary data to the proxy: the object is taken out of the "result"
        // array and returned, with no exception.
        EXPECT_EQ(answer.Text(), response);
    }
}

TEST_F(ReportTest, ModuleSetUpFollowsTheSettings) {
    PointAt(8081, false);
    // The settings hold 8080 here, and the module adds one for the local report server. The cloud
    // module further down takes 443 unchanged.
    TRestReportConnection local;
    EXPECT_EQ(local.DSRestReportConnection1()->Port(), 8081);
    EXPECT_EQ(local.DSRestReportConnection1()->UrlPath(), QString());
    EXPECT_EQ(local.ReadTimeout(), 120000);
    EXPECT_EQ(local.DSRestReportConnection1()->ResponseTimeout(), 120000);
    EXPECT_TRUE(local.InstanceOwner());

    PointAt(443, true);
    // The constructor argument replaces the default of 120000 milliseconds and reaches the connect
    // timeout too, not just the read timeout.
    TRestReportConnection cloud(7200000);
    EXPECT_EQ(cloud.DSRestReportConnection1()->Port(), 443);
    EXPECT_EQ(cloud.DSRestReportConnection1()->UrlPath(), QStringLiteral("/apiReport51.1/QEN_ServerReportISAPI.dll"));
    EXPECT_EQ(cloud.DSRestReportConnection1()->ConnectTimeout(), 7200000);
    EXPECT_EQ(cloud.DSRestReportConnection1()->UserName(), QStringLiteral("GYM1"));
}

TEST_F(ReportTest, ProxiesAreMadeOnceAndFreedWithTheModule) {
    PointAt(8081, false);
    { TRestReportConnection unused; }  // no proxy read: frees cleanly
    TRestReportConnection m;
    // The proxies have different types, so their addresses are stored as plain pointers. Both
    // lists must name the accessors in the same order, because they are compared position by
    // position.
    const void* first[] = {
        m.SMReportDocumentClient(), m.SMReportAccMovClient(), m.SMReportMemberAuthorizationDDClient(),
        m.SMReportSalesReport(), m.SMReportMemberAdhesionContractClient(), m.SMReportWorkoutPlanClient(),
        m.SMReportFAsstClient(), m.SMReportNutPMbrClient(), m.SMReportNutTMbrClient(), m.SMReportInventoryClient(),
        m.SMReportEntityDocumenClient(), m.SMReportSignDocumentClient(),
    };
    const void* second[] = {
        m.SMReportDocumentClient(), m.SMReportAccMovClient(), m.SMReportMemberAuthorizationDDClient(),
        m.SMReportSalesReport(), m.SMReportMemberAdhesionContractClient(), m.SMReportWorkoutPlanClient(),
        m.SMReportFAsstClient(), m.SMReportNutPMbrClient(), m.SMReportNutTMbrClient(), m.SMReportInventoryClient(),
        m.SMReportEntityDocumenClient(), m.SMReportSignDocumentClient(),
    };
    for (size_t i = 0; i < std::size(first); ++i) {
        ASSERT_NE(first[i], nullptr) << i;
        EXPECT_EQ(first[i], second[i]) << i;
    }
    EXPECT_EQ(m.SMReportSalesReport()->Connection(), m.DSRestReportConnection1());
    EXPECT_TRUE(m.SMReportSalesReport()->InstanceOwner());
}

TEST_F(ReportTest, StartupLoginEmptiesTheStoredLoginAndSendsNothing) {
    TRecordingServer server;
    PointAt(server.Port(), true);
    auto& session = TSysReportConnection::GetReportInstance();
    {
        // The block gives up the ini object before the session is reset and reads the same keys.
        auto ini = TSysVarConfig::GetIniFile();
        ini->WriteString(kReportApp, QStringLiteral("Login"), QStringLiteral("ana@clube.pt"));
        ini->WriteString(kReportApp, QStringLiteral("Password"), TSysEncryptation::MD5(QStringLiteral("segredo")));
        ini->WriteString(kReportApp, QStringLiteral("EntityId"), QStringLiteral("77"));
        ini->WriteString(kReportApp, QStringLiteral("IsSplashOk"), QStringLiteral("1"));
    }
    // The reset reloads the session from the ini file, as the login and entity id 77 checked next
    // show. Without it the session would not hold the values just written.
    session.ResetForTests();
    EXPECT_EQ(session.Login(), QStringLiteral("ana@clube.pt"));
    EXPECT_EQ(session.EntityId(), 77);

    TAPIReportConnection::StartupLogin(QStringLiteral("/api/QEN_ServerISAPI.dll"));

    // Login is kept as a key with an empty value, whereas the Password key is removed altogether,
    // which is why the two expectations differ.
    EXPECT_EQ(ReportIniValue(QStringLiteral("Login")), QString());
    // No digest is stored, and the one an older version left is gone.
    EXPECT_EQ(ReportIniValue(QStringLiteral("Password")), QStringLiteral("<missing>"));
    EXPECT_EQ(ReportIniValue(QStringLiteral("IsSplashOk")), QStringLiteral("0"));
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(session.RestReportSessionId(), QString());
    EXPECT_EQ(session.EntityId(), -1987321);
    EXPECT_EQ(session.ErrorCode(), QStringLiteral("-1"));
    EXPECT_EQ(session.ErrorMessage(), QString::fromUtf8(kNoNetwork));
    // The handler went with the login object.
    EXPECT_FALSE(session.OnAuthentication());
    // The settings point at a listening server, so an empty list means that no request was made,
    // not that one failed to arrive.
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(ReportTest, FirstUseWritesMissingLoginKeys) {
    auto ini = TSysVarConfig::GetIniFile();
    // Recreates the state of a first start, since earlier tests may have left these keys behind.
    for (const char* key : {"Login", "Password", "EntityId"}) ini->DeleteKey(kReportApp, QString::fromLatin1(key));
    ini.reset();
    auto& session = TSysReportConnection::GetReportInstance();
    session.ResetForTests();
    // The reset fills in Login and EntityId when they are absent, but does not create Password.
    EXPECT_EQ(ReportIniValue(QStringLiteral("Login")), QString());
    EXPECT_EQ(ReportIniValue(QStringLiteral("Password")), QStringLiteral("<missing>"));
    EXPECT_EQ(ReportIniValue(QStringLiteral("EntityId")), QStringLiteral("-1"));
    EXPECT_EQ(session.EntityId(), -1);
    EXPECT_EQ(session.UserXId(), -1);
    EXPECT_TRUE(session.ChangePasswordNextLogin());
    EXPECT_FALSE(session.IsLogged());
}

TEST_F(ReportTest, ThePasswordDigestStaysInMemory) {
    auto& session = TSysReportConnection::GetReportInstance();
    const QString old = TSysEncryptation::MD5(QStringLiteral("antiga"));
    // Each write of the session drops a digest that an older version stored.
    const struct {
        const char* Write;
        std::function<void()> Do;
    } writes[] = {
        {"SetPassword", [&] { session.SetPassword(QStringLiteral("segredo")); }},
        {"CopyPassword", [&] { session.CopyPassword(QStringLiteral("ABCDEF")); }},
        {"SetLogin", [&] { session.SetLogin(QStringLiteral("rui@clube.pt")); }},
        {"SetIsLogged", [&] { session.SetIsLogged(false); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.Write);
        // Planted again for each row, since the write before it has removed the key. Done once, it
        // would prove nothing for the later rows.
        TSysVarConfig::GetIniFile()->WriteString(kReportApp, QStringLiteral("Password"), old);
        w.Do();
        EXPECT_EQ(ReportIniValue(QStringLiteral("Password")), QStringLiteral("<missing>"));
    }
    session.SetPassword(QStringLiteral("segredo"));
    // SetPassword takes plain text and keeps its digest, while CopyPassword below keeps its
    // argument as it is. Passing a digest to SetPassword would hash it a second time.
    EXPECT_EQ(session.Password(), TSysEncryptation::MD5(QStringLiteral("segredo")));
    session.CopyPassword(QStringLiteral("ABCDEF"));
    EXPECT_EQ(session.Password(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(ReportIniValue(QStringLiteral("Password")), QStringLiteral("<missing>"));

    // A new process starts without a digest, even from a file that holds one.
    TSysVarConfig::GetIniFile()->WriteString(kReportApp, QStringLiteral("Password"), old);
    session.ResetForTests();
    EXPECT_EQ(session.Password(), QString());
}

TEST_F(ReportTest, InitializeCarriesTheSessionIdAndRunsTheHandler) {
    PointAt(8081, false);
    auto& session = TSysReportConnection::GetReportInstance();
    session.SetRestReportSessionId(QStringLiteral("S-1"));
    int calls = 0;
    // The handler gets the owning pointer by reference, so it can change the connection or take it
    // away before the caller receives it.
    session.SetOnAuthentication([&](std::unique_ptr<TRestReportConnection>& aInstance, TSysReportConnection* aSender) {
        ++calls;
        EXPECT_EQ(aSender, &session);
        EXPECT_EQ(aInstance->DSRestReportConnection1()->SessionID(), QStringLiteral("S-1"));
    });
    auto c1 = session.RestReportInitialize();
    auto c2 = session.RestReportInitialize(5000);
    // A number sets the timeout, while a bool decides whether the handler runs, so the type of the
    // argument matters. With false the handler is skipped, hence two calls for three connections,
    // but the session id is still copied.
    auto c3 = session.RestReportInitialize(false);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(c2->ReadTimeout(), 5000);
    EXPECT_EQ(c3->DSRestReportConnection1()->SessionID(), QStringLiteral("S-1"));

    // A handler may drop the connection, or fail: the caller sees that.
    session.SetOnAuthentication([](std::unique_ptr<TRestReportConnection>& aInstance, TSysReportConnection*) {
        aInstance.reset();
    });
    EXPECT_EQ(session.RestReportInitialize(), nullptr);
    session.SetOnAuthentication([](std::unique_ptr<TRestReportConnection>&, TSysReportConnection*) {
        throw ESysError(QStringLiteral("falhou"));
    });
    // The handler's exception passes through RestReportInitialize unchanged, so callers must be
    // ready for a null result and for an exception.
    EXPECT_THROW(session.RestReportInitialize(), ESysError);
}

TEST_F(ReportTest, LoggedInHandlerCopiesTheSessionIdAndLogsOutWhenFreed) {
    PointAt(8081, false);
    auto& session = TSysReportConnection::GetReportInstance();
    {
        // Creating the login object puts its own handler on the session, and the end of this block
        // takes it away and logs the session out. The object must therefore live as long as the
        // login is needed.
        TAPIReportConnection login(TModuleId::R7XVantor, 0, 0, 0, QString(), QStringLiteral("SystemReport"), QString());
        EXPECT_FALSE(login.IsConnectedToServer());
        session.SetIsLogged(true);
        session.SetRestReportSessionId(QStringLiteral("R-9"));
        auto c = session.RestReportInitialize();
        EXPECT_EQ(c->DSRestReportConnection1()->SessionID(), QStringLiteral("R-9"));
        // Turns true once the handler has run for a new connection; setting the session to logged
        // in is not enough by itself.
        EXPECT_TRUE(login.IsConnectedToServer());
    }
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(ReportIniValue(QStringLiteral("IsSplashOk")), QStringLiteral("0"));
    EXPECT_FALSE(session.OnAuthentication());
}

TEST_F(ReportTest, ReportAuthClientReturnsNoUserAndTheNoLoginCode) {
    PointAt(8081, false);
    TRestReportConnection c;
    TDBClientReportAuth auth(&c);
    // A null user is the normal outcome here and not an exception; the reason has to be read from
    // the session's error code.
    EXPECT_EQ(auth.Authentication(QStringLiteral("a@b.pt"), QStringLiteral("x"), true, true), nullptr);
    EXPECT_EQ(TSysReportConnection::GetReportInstance().ErrorCode(), QStringLiteral("-1"));
}

TEST_F(ReportTest, ErrorMessageOfEachCode) {
    const struct {
        const char* Code;
        const char* Message;
    } cases[] = {
        {"0", ""},
        {"1", "Utilizador e/ou senha errados."},
        {"2", "Situação irregular. Contacte o ginásio."},
        {"3", "Utilizador inativo. Contacte o ginásio."},
        {"4", "As credenciais inseridas não estão associadas a um perfil de cliente"},
        {"5", "As credenciais inseridas não estão associadas a um perfil de professor"},
        {"6", "As credenciais inseridas não estão associadas a um perfil de funcionário"},
        {"7", "As credenciais inseridas não permitem executar a aplicação"},
        {"8", "Para utilizar esta aplicação deverá aceitar os termos"},
        {"9", kNoNetwork.constData()},
        {"-1", kNoNetwork.constData()},
    };
    auto& session = TSysReportConnection::GetReportInstance();
    for (const auto& c : cases) {
        // Takes a code as text, not a message. The text is converted when ErrorMessage is read, so
        // a malformed code such as "1.5" is accepted here and throws on reading.
        session.SetErrorMessage(QString::fromLatin1(c.Code));
        EXPECT_EQ(session.ErrorMessage(), QString::fromUtf8(c.Message)) << c.Code;
    }
    for (const char* bad : {"", "abc", "1.5"}) {
        session.SetErrorMessage(QString::fromLatin1(bad));
        EXPECT_THROW(session.ErrorMessage(), EConvertError) << bad;
    }
}

TEST_F(ReportTest, ConnectionTests) {
    auto& session = TSysReportConnection::GetReportInstance();
    TRecordingServer server;
    EXPECT_TRUE(session.TestReportConnection(QStringLiteral("127.0.0.1"), server.Port()));

    quint16 closedPort = 0;
    {
        // Listening without a port number lets the system pick a free one. The socket closes at
        // the end of the block, which leaves a port number with nothing listening on it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    EXPECT_FALSE(session.TestReportConnection(QStringLiteral("127.0.0.1"), closedPort));
    EXPECT_FALSE(session.TestReportConnection(QString(), 80));

    PointAt(server.Port(), true);
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["Linux"]})"));
    // The form without arguments sends a real request and turns this 500 answer into false, so its
    // caller sees no exception.
    server.Enqueue(TScriptedAnswer::Json(R"({"error":"boom"})", "HTTP/1.1 500 Internal Server Error"));
    EXPECT_TRUE(session.TestReportConnection());
    EXPECT_FALSE(session.TestReportConnection());
    // The earlier test by host and port went to this same server and is not among the two, so that
    // form opens a connection without sending a request.
    ASSERT_EQ(server.Requests().size(), 2);
    EXPECT_TRUE(server.Requests()[0].RequestLine.contains("/apiReport51.1/QEN_ServerReportISAPI.dll/datasnap/rest/DSAdmin/"));
}

}  // namespace
