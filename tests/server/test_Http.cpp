// The HTTP front end: framing (keep-alive, pipelining, chunked bodies,
// 100-continue, HTTP/1.0), the size limits and the time-out of a request
// that never arrives whole, and calls served side by side.

#include "ServerTestEnv.h"

#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QSqlQuery>

namespace {

using namespace ServerTest;

const QByteArray kPing = "/datasnap/rest/DSAdmin/GetPlatformName/";

QByteArray Get(const QByteArray& aPath, const QByteArray& aExtra = {}) {
    return "GET " + aPath + " HTTP/1.1\r\nHost: x\r\nAuthorization: " + BasicAuthorization() + "\r\n" + aExtra + "\r\n";
}

// A server of its own with small limits and a short time-out.
class ServerHttpLimits : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TServerOptions o;
        o.Port = 0;
        o.Account = kAccount;
        o.Database = TestSupport::MakeTempDir(QStringLiteral("server-limits")) + QStringLiteral("/limits.db");
        o.Seed = false;
        o.Report = false;
        o.MaxBodyBytes = 64 * 1024;
        o.MaxUrlBytes = 1024;
        o.RequestSeconds = 1;
        o.IdleSeconds = 2;
        FServer = new TVantorServerThread(o);
        QString error;
        // Checked by each test: a failure here would count them as skipped.
        if (!FServer->StartAndWait(&error)) FStartError = error.toStdString();
    }
    static void TearDownTestSuite() {
        delete FServer;
        FServer = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(FStartError.empty()) << "the server did not start: " << FStartError; }
    static quint16 Port() { return FServer->Port(); }
    static inline TVantorServerThread* FServer = nullptr;
    static inline std::string FStartError;
};

TEST_F(ServerHttpLimits, TooLargeIsRefusedUnreadAndTheConnectionEnds) {
    struct TCase {
        const char* What;
        QByteArray Request;
        int Status;
    };
    const QByteArray longPath = "/datasnap/rest/TSMClub/GetByDescription/" + QByteArray(2000, 'a') + "/";
    const TCase cases[] = {
        {"body over the limit", "POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nHost: x\r\nContent-Length: 52428800\r\n\r\n" +
                                    QByteArray(4096, '{'),
         413},
        {"chunks over the limit", "POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                                  "20000\r\n" + QByteArray(0x20000, 'x') + "\r\n",
         413},
        {"path over the limit", Get(longPath), 414},
        {"request line without end", QByteArray("GET /") + QByteArray(4000, 'a'), 414},
        {"headers without end", "GET / HTTP/1.1\r\n" + QByteArray(70 * 1024, 'h'), 431},
        {"no HTTP version", "GET /datasnap/rest/DSAdmin/GetPlatformName/\r\n\r\n", 400},
        {"length not a number", "POST / HTTP/1.1\r\nContent-Length: dez\r\n\r\n", 400},
        {"unknown body coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TRawHttp http(Port());
        const THttpAnswer a = http.Send(c.Request);
        EXPECT_EQ(a.Status, c.Status) << a.Head.constData();
        EXPECT_EQ(a.Header("Connection"), QByteArray("close"));
        EXPECT_TRUE(a.Body.startsWith("{\"error\":")) << a.Body.constData();
        EXPECT_TRUE(http.ClosedByServer(5000));
    }
    // Within the limits, the same server answers.
    TRawHttp http(Port());
    EXPECT_EQ(http.Send(Get(kPing)).Status, 200);
}

// A client that sends its whole body before it reads still reads the 413,
// then the end of the connection (not a reset under an unread answer).
TEST_F(ServerHttpLimits, AnOverLongBodySentWholeStillReadsIts413) {
    for (const QByteArray& framing : {QByteArray("Content-Length: 4194304\r\n"), QByteArray("Transfer-Encoding: chunked\r\n")}) {
        SCOPED_TRACE(framing.constData());
        TRawHttp http(Port());
        const bool chunked = framing.startsWith("Transfer");
        QByteArray body;
        for (int i = 0; i < 64; ++i) body += chunked ? "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n" : QByteArray(0x10000, 'x');
        http.Socket().write("POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nHost: x\r\n" + framing + "\r\n" + body);
        while (http.Socket().bytesToWrite() > 0 && http.Socket().waitForBytesWritten(5000)) {
        }
        EXPECT_EQ(http.Socket().bytesToWrite(), 0);
        const THttpAnswer a = http.Send(QByteArray(), 5000);
        EXPECT_EQ(a.Status, 413) << a.Head.constData();
        EXPECT_TRUE(a.Body.contains("demasiado grande")) << a.Body.constData();
        EXPECT_TRUE(http.ClosedByServer(5000));
        EXPECT_NE(http.Socket().error(), QAbstractSocket::NetworkError);
    }
}

// A request that stays incomplete loses its connection, even when its
// bytes trickle in; an idle connection is closed too.
TEST_F(ServerHttpLimits, IncompleteRequestsAndIdleConnectionsAreDropped) {
    TRawHttp partial(Port());
    partial.Socket().write("POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"a\":");
    const THttpAnswer a = partial.Send(QByteArray(), 5000);
    EXPECT_EQ(a.Status, 408);
    EXPECT_TRUE(partial.ClosedByServer(5000));

    TRawHttp trickle(Port());
    bool closed = false;
    for (int i = 0; i < 100 && !closed; ++i) {  // a byte every 100 ms: the request would take far longer than allowed
        trickle.Socket().write("G");
        closed = trickle.ClosedByServer(100);
    }
    EXPECT_TRUE(closed);

    TRawHttp idle(Port());
    EXPECT_EQ(idle.Send(Get(kPing)).Status, 200);
    EXPECT_TRUE(idle.ClosedByServer(6000));
}

class ServerHttp : public TServerFixture {};

TEST_F(ServerHttp, FramingOfRequestsAndAnswers) {
    // Two requests in one write get two answers, in order, on the same connection.
    {
        TRawHttp http(Server().Port());
        const THttpAnswer first = http.Send(Get(kPing) + Get("/datasnap/rest/TSMNothing/Get/1/"));
        EXPECT_EQ(first.Status, 200);
        EXPECT_EQ(http.Send(QByteArray()).Status, 404);  // the second: an unknown class
        EXPECT_EQ(http.Send(Get(kPing)).Status, 200);    // and the connection stays
    }
    // A chunked body, and one announced with 100-continue, arrive whole.
    {
        TRawHttp http(Server().Port());
        ASSERT_TRUE(http.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
        const QByteArray head = "POST /datasnap/rest/TSMMember/%22GetAllByGenericFilter%22/%20/0/0/True/5/0/ HTTP/1.1\r\nHost: x\r\n"
                                "Authorization: " + BasicAuthorization() + "\r\nPragma: " + http.Session() + "\r\n";
        const THttpAnswer chunked = http.Send(head + "Transfer-Encoding: chunked\r\n\r\n1\r\n[\r\n1;x=y\r\n]\r\n0\r\n\r\n");
        EXPECT_EQ(chunked.Status, 200) << chunked.Body.constData();
        EXPECT_TRUE(chunked.Body.startsWith("{\"result\":[[")) << chunked.Body.constData();

        http.Socket().write(head + "Content-Length: 2\r\nExpect: 100-continue\r\n\r\n");
        ASSERT_TRUE(http.Socket().waitForReadyRead(5000));
        EXPECT_EQ(http.Socket().readAll(), QByteArray("HTTP/1.1 100 Continue\r\n\r\n"));
        EXPECT_EQ(http.Send("[]").Status, 200);
    }
    // HTTP/1.0 and "Connection: close" end the connection after the answer.
    for (const QByteArray& request : {QByteArray("GET " + kPing + " HTTP/1.0\r\nAuthorization: " + BasicAuthorization() + "\r\n\r\n"),
                                      Get(kPing, "Connection: close\r\n")}) {
        TRawHttp http(Server().Port());
        EXPECT_EQ(http.Send(request).Status, 200);
        EXPECT_TRUE(http.ClosedByServer(5000));
    }
}

// A call that waits (here for the database's write lock, held by the test)
// holds up nobody: another client's reads are answered meanwhile, and the
// waiting call ends well once the lock is let go.
TEST_F(ServerHttp, AWaitingCallHoldsUpNobodyElse) {
    TRawHttp reader(Server().Port());
    ASSERT_TRUE(reader.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    Server().RunOnServer([](TVantorService& s) { QSqlQuery(s.Store().Database()).exec(QStringLiteral("BEGIN IMMEDIATE")); });

    TRawHttp writer(Server().Port());
    const QString digest = TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(TVantorService::DemoPassword()));
    const QByteArray body = "{\"_parameters\":[{\"$type\":\"DB.Schema.View.TOSVer\",\"FId\":0},"
                            "{\"$type\":\"DB.Schema.View.TAppVer\",\"FId\":0,\"FModuleId\":16}]}";
    writer.Socket().write("POST /datasnap/rest/TSMAuth/%22Authentication2%22/gestor%40demo.vantor/" + digest.toLatin1() +
                          "/True/True/ HTTP/1.1\r\nAuthorization: " + BasicAuthorization() + "\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(writer.Socket().waitForBytesWritten(3000));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reader.Call("GET", "TSMClub/GetAll/True/").Status, 200);
    EXPECT_FALSE(writer.Socket().waitForReadyRead(10)) << "the sign-in went through the held lock";

    Server().RunOnServer([](TVantorService& s) { QSqlQuery(s.Store().Database()).exec(QStringLiteral("ROLLBACK")); });
    EXPECT_EQ(writer.Send(QByteArray(), 15000).Status, 200);
}

}  // namespace
