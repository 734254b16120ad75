// The HTTP front end: framing (keep-alive, pipelining, chunked bodies,
// 100-continue, HTTP/1.0), the size limits and the time-out of a request
// that never arrives whole, requests framed two ways, chunked bodies not
// strictly framed and malformed paths, the caps on waiting connections, the
// request log's secrets and guarded values, and calls served side by side.

#include "ServerTestEnv.h"

#include "Server.Filter.h"

#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QSqlQuery>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <iostream>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using namespace ServerTest;

const QByteArray kPing = "/datasnap/rest/DSAdmin/GetPlatformName/";

QByteArray Get(const QByteArray& aPath, const QByteArray& aExtra = {}) {
    return "GET " + aPath + " HTTP/1.1\r\nHost: x\r\nAuthorization: " + BasicAuthorization() + "\r\n" + aExtra + "\r\n";
}

// A server of its own with small limits and a short time-out.
class ServerHttpLimits : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        StartOwn(QStringLiteral("server-limits"), [](TServerOptions& o) {
            o.MaxBodyBytes = 64 * 1024;
            o.MaxUrlBytes = 1024;
            o.RequestSeconds = 1;
            o.IdleSeconds = 2;
        });
    }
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

// A body framed two ways is read one way here and another by whatever
// stands in between: refused, the connection ended, and the request sent
// behind it never runs. A path that cannot be decoded is refused too.
TEST_F(ServerHttpLimits, ARequestFramedTwoWaysOrWithABadPathIs400AndEndsTheConnection) {
    const QByteArray post = "POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nHost: x\r\nAuthorization: " + BasicAuthorization() + "\r\n";
    // What would be smuggled: a sign-in attempt, which writes its log row.
    const QByteArray behind = Get("/datasnap/rest/TSMAuth/Authentication/contrabando%40x.pt/00/True/True/");
    struct TCase {
        const char* What;
        QByteArray Request;
    };
    const TCase cases[] = {
        {"two equal lengths", post + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}" + behind},
        {"two lengths that differ", post + "Content-Length: 2\r\nContent-Length: " + QByteArray::number(2 + behind.size()) + "\r\n\r\n{}" + behind},
        {"a length and chunks", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + behind},
        {"chunks and a length", post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n" + behind},
        {"chunks named twice", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + behind},
        {"a length with a sign", post + "Content-Length: +2\r\n\r\n{}" + behind},
        {"a length as a list", post + "Content-Length: 2, 2\r\n\r\n{}" + behind},
        {"a blank before the colon", post + "Content-Length : 2\r\n\r\n{}" + behind},
        {"a folded header", post + "X-Nota: a\r\n b\r\nContent-Length: 2\r\n\r\n{}" + behind},
        // Found by the fuzzer (fuzz/crashes/httphead/header-name-after-a-bare-cr): a line end to some readers.
        {"a header behind a bare CR", post + "X-Nota: a\rContent-Length: 40\r\nContent-Length: 2\r\n\r\n{}" + behind},
        {"a header name that is no token", post + "Content\xC3Length: 40\r\nContent-Length: 2\r\n\r\n{}" + behind},
        {"a header line without a name", post + "Content-Length 40\r\nContent-Length: 2\r\n\r\n{}" + behind},
        {"an escape of an invalid byte", Get(kPing + "%FF/") + behind},
        {"a lone percent sign", Get("/datasnap/rest/DSAdmin/GetPlatformName/50%/") + behind},
        {"an escape that is not hexadecimal", Get("/datasnap/rest/TSMClub/GetByDescription/%G1/") + behind},
        {"escapes of invalid UTF-8", Get("/datasnap/rest/TSMClub/GetByDescription/%C3%28/") + behind},
        {"an escaped NUL", Get("/datasnap/rest/TSMClub/GetByDescription/a%00b/") + behind},
        {"invalid UTF-8 as it is", Get("/datasnap/rest/TSMClub/GetByDescription/\xFF\xFE/") + behind},
        {"an escape cut at the end", Get("/datasnap/rest/TSMClub/GetByDescription/%C") + behind},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TRawHttp http(Port());
        const THttpAnswer a = http.Send(c.Request);
        EXPECT_EQ(a.Status, 400) << a.Head.constData();
        EXPECT_EQ(a.Header("Connection"), QByteArray("close"));
        EXPECT_TRUE(a.Body.startsWith("{\"error\":")) << a.Body.constData();
        EXPECT_TRUE(http.ClosedByServer(5000));
    }
    qint64 smuggled = -1;
    OwnServer().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE \"UserEmail\" = 'contrabando@x.pt'"));
        smuggled = q.next() ? q.value(0).toLongLong() : -1;
    });
    EXPECT_EQ(smuggled, 0) << "a request behind a refused one ran";
    // Escapes of UTF-8 decode, and a body framed once reads whole.
    TRawHttp http(Port());
    EXPECT_EQ(http.Send(Get("/datasnap/rest/TSMNada/Get/Jo%C3%A3o%20Silva%2F2/")).Status, 404);
    EXPECT_EQ(http.Send(behind).Status, 200);
}

// A chunked body read one way here and another way by a proxy would let a
// request be smuggled: a size that is not hexadecimal digits alone (with
// an extension after ";"), data not followed by CRLF, a bad trailer, and
// any coding but chunks are refused, the connection ended, and nothing
// sent behind is read.
TEST_F(ServerHttpLimits, AChunkedBodyNotStrictlyFramedIsRefusedAndNothingBehindRuns) {
    auto post = [](const QByteArray& aCoding) {
        return "POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nHost: x\r\nAuthorization: " + BasicAuthorization() +
               "\r\nTransfer-Encoding: " + aCoding + "\r\n\r\n";
    };
    const QByteArray chunked = post("chunked");
    const QByteArray behind = Get("/datasnap/rest/TSMAuth/Authentication/contrabando.partes%40x.pt/00/True/True/");
    struct TCase {
        const char* What;
        QByteArray Request;
        int Status;
    };
    const TCase cases[] = {
        {"a size written as 0x2", chunked + "0x2\r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"a size with a sign", chunked + "+2\r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"a size with a blank after it", chunked + "2 \r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"a size with a blank before it", chunked + " 2\r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"a blank before the extension", chunked + "2 ;x=y\r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"an empty size line", chunked + "\r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"a size line ended by LF alone", chunked + "2\n{}\r\n0\r\n\r\n" + behind, 400},
        {"a control character in the extension", chunked + "2;x=\x01\r\n{}\r\n0\r\n\r\n" + behind, 400},
        {"data not followed by CRLF", chunked + "2\r\n{}" + behind, 400},
        {"data followed by LF alone", chunked + "2\r\n{}\n0\r\n\r\n" + behind, 400},
        {"data longer than its size", chunked + "2\r\n{}}\r\n0\r\n\r\n" + behind, 400},
        {"a folded trailer", chunked + "2\r\n{}\r\n0\r\nX-Nota: a\r\n b\r\n\r\n" + behind, 400},
        {"a trailer behind a bare CR", chunked + "2\r\n{}\r\n0\r\nX-Nota: a\rContent-Length: 5\r\n\r\n" + behind, 400},
        {"a trailer without a name", chunked + "2\r\n{}\r\n0\r\n: x\r\n\r\n" + behind, 400},
        {"the identity coding", post("identity") + behind, 501},
        {"a list of codings", post("gzip, chunked") + "0\r\n\r\n" + behind, 501},
        {"chunks then identity", post("chunked, identity") + "0\r\n\r\n" + behind, 501},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TRawHttp http(Port());
        const THttpAnswer a = http.Send(c.Request);
        EXPECT_EQ(a.Status, c.Status) << a.Head.constData() << a.Body.constData();
        EXPECT_EQ(a.Header("Connection"), QByteArray("close"));
        EXPECT_TRUE(a.Body.startsWith("{\"error\":")) << a.Body.constData();
        EXPECT_TRUE(http.ClosedByServer(5000));
        EXPECT_EQ(http.Send(QByteArray(), 500).Status, 0) << "an answer to the request behind";
    }
    // A size refused before its line ends, and data refused before the chunk would end.
    for (const QByteArray& early : {QByteArray("0x"), QByteArray("2\r\n{}XY")}) {
        SCOPED_TRACE(early.constData());
        TRawHttp http(Port());
        const THttpAnswer a = http.Send(chunked + early);
        EXPECT_EQ(a.Status, 400);
        EXPECT_TRUE(http.ClosedByServer(5000));
    }
    qint64 smuggled = -1;
    OwnServer().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE \"UserEmail\" = 'contrabando.partes@x.pt'"));
        smuggled = q.next() ? q.value(0).toLongLong() : -1;
    });
    EXPECT_EQ(smuggled, 0) << "a request behind a refused body ran";
    // Strict chunks, in the forms HTTP/1.1 allows, are read and what follows runs.
    TRawHttp http(Port());
    const QByteArray ping = "POST " + kPing + " HTTP/1.1\r\nAuthorization: " + BasicAuthorization() + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    const THttpAnswer a = http.Send(ping + "01;nota=\"a b\"\r\n{\r\nB\r\n\"a\":123456}\r\n0\r\nX-Fim: 1\r\n\r\n" + behind);
    EXPECT_EQ(a.Status, 200) << a.Body.constData();
    EXPECT_EQ(http.Send(QByteArray()).Status, 200) << "the request behind a whole body runs";
}

// Connections waiting for a request are capped per client and in all: past
// a cap, the one waiting longest is closed, of its own client first; the
// others stay and are served.
class ServerHttpWaitingCaps : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        StartOwn(QStringLiteral("server-caps"), [](TServerOptions& o) {
            o.MaxIdlePerClient = 8;
            o.MaxIdleConnections = 20;
        });
    }
    // aCount connections from 127.0.0.<aHost>, in order.
    static void Open(std::vector<std::unique_ptr<TRawHttp>>& aInto, int aHost, int aCount) {
        for (int i = 0; i < aCount; ++i) aInto.push_back(std::make_unique<TRawHttp>(Port(), QHostAddress(QStringLiteral("127.0.0.%1").arg(aHost))));
    }
};

TEST_F(ServerHttpWaitingCaps, TheConnectionWaitingLongestGoesFirstOfItsClientThenOfAll) {
    std::vector<std::unique_ptr<TRawHttp>> a, b, c;
    Open(a, 41, 10);  // two past the client's cap
    Open(b, 42, 8);
    Open(c, 43, 8);   // four past the cap of all
    // Served after every connection before it was taken in.
    EXPECT_EQ(c.back()->Send(Get(kPing)).Status, 200);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i]->ClosedByServer(i < 6 ? 5000 : 0), i < 6) << "a" << i;
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(b[i]->ClosedByServer(0)) << "b" << i;
        EXPECT_FALSE(c[i]->ClosedByServer(0)) << "c" << i;
    }
    EXPECT_EQ(a[6]->Send(Get(kPing)).Status, 200);
    EXPECT_EQ(b[0]->Send(Get(kPing)).Status, 200);
}

// Thousands of idle connections (each under its client's cap) keep a
// call's median within a small factor: past the cap of all they are closed.
class ServerHttpIdleSoak : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() { StartOwn(QStringLiteral("server-soak")); }
    static double MedianPingMs(TRawHttp& aHttp) {
        std::vector<double> ms;
        for (int i = 0; i < 101; ++i) {
            QElapsedTimer t;
            t.start();
            EXPECT_EQ(aHttp.Send(Get(kPing)).Status, 200);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::nth_element(ms.begin(), ms.begin() + 50, ms.end());
        return ms[50];
    }
    // The idle connections the process can hold beside the server's own.
    static int Affordable(int aWanted) {
#ifdef Q_OS_UNIX
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_NOFILE, &limit);
            getrlimit(RLIMIT_NOFILE, &limit);
            return int(qMin<rlim_t>(rlim_t(aWanted), limit.rlim_cur > 1500 ? limit.rlim_cur - 1500 : 0));
        }
#endif
        return aWanted;
    }
};

TEST_F(ServerHttpIdleSoak, ThousandsOfIdleConnectionsKeepACallsMedian) {
    TServerOptions defaults;
    const int count = Affordable(5000);
    ASSERT_GT(count, 500) << "too few files may be open for the soak";
    double before = 0;
    {
        TRawHttp http(Port(), QHostAddress(QStringLiteral("127.0.1.1")));
        MedianPingMs(http);  // warm
        before = MedianPingMs(http);
    }
    std::vector<std::unique_ptr<TRawHttp>> idle;
    // Sixty a client, under the client's cap.
    for (int i = 0; i < count; ++i)
        idle.push_back(std::make_unique<TRawHttp>(Port(), QHostAddress(QStringLiteral("127.0.%1.%2").arg(2 + i / 60 / 250).arg(1 + i / 60 % 250))));
    ASSERT_EQ(idle.back()->Socket().state(), QAbstractSocket::ConnectedState);
    TRawHttp http(Port(), QHostAddress(QStringLiteral("127.0.1.2")));
    const double after = MedianPingMs(http);
    int open = 0;
    for (auto& s : idle) open += s->ClosedByServer(0) ? 0 : 1;
    EXPECT_LE(open, defaults.MaxIdleConnections) << "idle connections past the cap are closed";
    EXPECT_GE(open, qMin(count, defaults.MaxIdleConnections) - 2);
    // Without the cap, 5,000 idle connections made a call 12 times slower (and 10,000 25 times).
    // A time is a bench's goal (bench/idle-connections-bench.sh), not the suite's: a loaded machine is no fault.
    std::cout << "median " << before << " ms alone, " << after << " ms beside " << count << " idle connections\n";
    if (qEnvironmentVariableIsSet("VANTOR_BENCH_GOALS")) {
        EXPECT_LE(after, 8 * before + 2.0) << "the median's goal";
    }
}

// What the request log keeps of a path: the values of secret and guarded
// parameters (by the catalogue's names), every value shaped like an IBAN or
// a long run of digits (a card, a NIF) whatever the path, the archive's key.
TEST(ServerRequestLogMasks, PathsInLoggedTextOut) {
    const struct {
        const char* What;
        const char* Path;
        bool Report;
        const char* Logged;
    } cases[] = {
        {"an IBAN by its name", "/datasnap/rest/TSMCustom/%22GetEntityByIban%22/PT50003501231234567890161/", false,
         "/datasnap/rest/TSMCustom/%22GetEntityByIban%22/***/"},
        {"a card number by its name", "/datasnap/rest/TSMIdent/%22GetIdentifier%22/0004000400/", false,
         "/datasnap/rest/TSMIdent/%22GetIdentifier%22/***/"},
        {"a short card number by its name", "/datasnap/rest/TSMIdent/GetIdentifier/42/", false, "/datasnap/rest/TSMIdent/GetIdentifier/***/"},
        {"the door's card, the rest kept", "/datasnap/rest/TSMAccReq/GetAccess/0004000400/porta-1/0/60/1/0/0/1/", false,
         "/datasnap/rest/TSMAccReq/GetAccess/***/porta-1/0/60/1/0/0/1/"},
        {"a NIF by its name", "/datasnap/rest/TSMCustom/GetEntityByTaxPayerNumber/123/", false,
         "/datasnap/rest/TSMCustom/GetEntityByTaxPayerNumber/***/"},
        {"a PIN and a password", "/datasnap/rest/TSMUserX/ConfirmPasswordChange/ana%40x.pt/654321/Nova/", false,
         "/datasnap/rest/TSMUserX/ConfirmPasswordChange/ana%40x.pt/***/***/"},
        {"an IBAN with blanks where any text goes", "/datasnap/rest/TSMClub/GetByDescription/PT50%200035%200123%201234%205678%209016%201/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"an IBAN in lower case", "/datasnap/rest/TSMClub/GetByDescription/%22pt50003501231234567890161%22/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a card number with blanks", "/datasnap/rest/TSMClub/GetByDescription/4111%201111%201111%201111/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF where any text goes", "/datasnap/rest/TSMClub/GetByDescription/NIF%20509999990/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a plain text kept", "/datasnap/rest/TSMClub/GetByDescription/Clube%20Norte%2012/", false,
         "/datasnap/rest/TSMClub/GetByDescription/Clube%20Norte%2012/"},
        {"a dotted IBAN where any text goes", "/datasnap/rest/TSMClub/GetByDescription/PT50.0035.0123.1234.5678.9016.1/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a dashed NIF where any text goes", "/datasnap/rest/TSMClub/GetByDescription/213-456-788/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a card with dashes and blanks", "/datasnap/rest/TSMClub/GetByDescription/4111-1111%201111.1111/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        // A NIF split by any mark that is no letter or digit.
        {"a NIF split by slashes", "/datasnap/rest/TSMClub/GetByDescription/509%2F999%2F990/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF split by underscores", "/datasnap/rest/TSMClub/GetByDescription/509_999_990/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF split by pluses", "/datasnap/rest/TSMClub/GetByDescription/509%2B999%2B990/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF split by commas", "/datasnap/rest/TSMClub/GetByDescription/509,999,990/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF split by other marks", "/datasnap/rest/TSMClub/GetByDescription/509%C2%B7999*990/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF in full-width digits", "/datasnap/rest/TSMClub/GetByDescription/%EF%BC%95%EF%BC%90%EF%BC%99999990/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        // Digits of every script, the first plane's and past it (U+1D7CE…, as the mathematical 𝟐𝟏𝟑).
        {"a NIF in mathematical digits", "/datasnap/rest/TSMClub/GetByDescription/%F0%9D%9F%90%F0%9D%9F%8F%F0%9D%9F%91%F0%9D%9F%92%F0%9D%9F%93"
         "%F0%9D%9F%94%F0%9D%9F%95%F0%9D%9F%96%F0%9D%9F%96/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF in Devanagari digits", "/datasnap/rest/TSMClub/GetByDescription/%E0%A5%AB%E0%A5%A6%E0%A5%AF%E0%A5%AF%E0%A5%AF%E0%A5%AF%E0%A5%AF"
         "%E0%A5%AF%E0%A5%A6/", false, "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"a NIF of mathematical and ASCII digits, dashed", "/datasnap/rest/TSMClub/GetByDescription/%F0%9D%9F%93%F0%9D%9F%8E9-999-990/", false,
         "/datasnap/rest/TSMClub/GetByDescription/***/"},
        {"eight mathematical digits kept", "/datasnap/rest/TSMClub/GetByDescription/%F0%9D%9F%BB%F0%9D%9F%B6%F0%9D%9F%BF%F0%9D%9F%BF%F0%9D%9F%BF"
         "%F0%9D%9F%BF%F0%9D%9F%BF%F0%9D%9F%BF/", false,
         "/datasnap/rest/TSMClub/GetByDescription/%F0%9D%9F%BB%F0%9D%9F%B6%F0%9D%9F%BF%F0%9D%9F%BF%F0%9D%9F%BF%F0%9D%9F%BF%F0%9D%9F%BF%F0%9D%9F%BF/"},
        {"two short numbers apart kept", "/datasnap/rest/TSMClub/GetByDescription/Sala%2012%20a%20Sala%2034/", false,
         "/datasnap/rest/TSMClub/GetByDescription/Sala%2012%20a%20Sala%2034/"},
        {"dates, times and keys kept", "/datasnap/rest/TSMSaft/GetAllByDate/1/2026-01-01.0/2026-01-31%2023:59:59.0/True/", false,
         "/datasnap/rest/TSMSaft/GetAllByDate/1/2026-01-01.0/2026-01-31%2023:59:59.0/True/"},
        {"a date-time and a negative key kept", "/datasnap/rest/TSMClub/GetByDescription/2026-01-31T09:05:00.000%20-9999999/", false,
         "/datasnap/rest/TSMClub/GetByDescription/2026-01-31T09:05:00.000%20-9999999/"},
        {"eight digits kept", "/datasnap/rest/TSMClub/GetByDescription/12345678/", false, "/datasnap/rest/TSMClub/GetByDescription/12345678/"},
        {"a method the catalogue lacks", "/datasnap/rest/TSMNada/Entrar/ana/1/", false, "/datasnap/rest/TSMNada/Entrar/***/***/"},
        {"any other path by shape", "/relatorios/509999990/mapa-2026.pdf", false, "/relatorios/***/mapa-2026.pdf"},
        {"before the marker by shape", "/x/4111111111111111/datasnap/rest/DSAdmin/GetPlatformName/", false,
         "/x/***/datasnap/rest/DSAdmin/GetPlatformName/"},
        {"the update server's files kept", "/Vantor_4.1.161.exe", false, "/Vantor_4.1.161.exe"},
        {"a digital archive's key", "/arquivo/0123456789abcdef0123456789abcdef.zip", true, "/arquivo/***"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const QByteArray logged = LoggedPath(c.Path, c.Report);
        EXPECT_EQ(logged, QByteArray(c.Logged));
        EXPECT_EQ(LoggedPath(logged, c.Report), logged) << "the logged form is its own";
    }
    // The names that say a value is guarded, and some that do not.
    for (const char* name : {"aIban", "aBIC", "aSwiftCode", "aMandateRef", "CardNumber", "aCardNumber", "aPIN", "aATPass", "UserPassword",
                             "aTaxPayerNumber", "aNif", "aApiKey", "aToken", "aVatNumber"})
        EXPECT_TRUE(GuardedParamName(name)) << name;
    for (const char* name : {"aTypeGroupingTime", "aPinned", "aBankCode", "aDescription", "aCompanyId", "aPassport", "aCode", "Session"})
        EXPECT_FALSE(GuardedParamName(name)) << name;
    // An answer's error text keeps its words but the guarded ones.
    EXPECT_EQ(LoggedText("{\"error\":\"O IBAN PT50003501231234567890161 do NIF 509999990 é inválido (linha 12).\"}"),
              QByteArray("{\"error\":\"O IBAN *** do NIF *** é inválido (linha 12).\"}"));
    EXPECT_EQ(LoggedText("NIF 509,999,990 ou 509/999/990: inválido"), QByteArray("NIF *** ou ***: inválido"));
    EXPECT_EQ(LoggedText(QString::fromUcs4(U"O NIF \U0001D7D3\U0001D7CE\U0001D7D7\U0001D7D7\U0001D7D7\U0001D7D7\U0001D7D7\U0001D7D7\U0001D7CE é inválido")
                             .toUtf8()),
              QByteArray("O NIF *** é inválido"));
}

// A generic search's text is masked when its search column is a guarded
// one (bank data, a tax number), whatever the text looks like and whatever
// its input is called; searched by a plain column it stays readable.
TEST(ServerRequestLogMasks, AGenericSearchByAGuardedColumnIsMasked) {
    const QByteArray count = "/datasnap/rest/TSMMember/GetCountAllByGenericFilter/";
    const struct {
        const char* What;
        const char* Inputs;
        const char* Logged;
    } cases[] = {
        {"a NIF's start by the NIF column", "213/5/-9999999/False/", "***/5/-9999999/False/"},
        {"an IBAN's start by the IBAN column", "PT50%200035/6/-9999999/False/", "***/6/-9999999/False/"},
        {"a mandate by the mandate column", "MD-2026-0042/7/-9999999/False/", "***/7/-9999999/False/"},
        {"a BIC by the BIC column", "CGDIPTPL/8/-9999999/False/", "***/8/-9999999/False/"},
        {"a dotted IBAN by the IBAN column", "PT50.0035.0123.1234.5678.9016.1/6/-9999999/False/", "***/6/-9999999/False/"},
        {"a column that is no number", "Ana/x/-9999999/False/", "***/x/-9999999/False/"},
        {"a column the class lacks", "Ana/99/-9999999/False/", "***/99/-9999999/False/"},
        {"a name by the name column", "Ana%20Silva/2/-9999999/False/", "Ana%20Silva/2/-9999999/False/"},
        {"an e-mail by the e-mail column", "ana%40x.pt/4/-9999999/False/", "ana%40x.pt/4/-9999999/False/"},
        {"a name by the usual columns", "Ana/-1/-9999999/False/", "Ana/-1/-9999999/False/"},
        {"a dashed NIF by the name column", "213-456-788/2/-9999999/False/", "***/2/-9999999/False/"},
        // An identity card's number, whatever column it is searched by.
        {"a citizen card by the phone column", "12345678/3/-9999999/False/", "***/3/-9999999/False/"},
        {"a citizen card with its checks", "12345678%209%20ZZ4/2/-9999999/False/", "***/2/-9999999/False/"},
        {"an old identity card by the usual columns", "1234567/-1/-9999999/False/", "***/-1/-9999999/False/"},
        {"a short code kept", "123456/1/-9999999/False/", "123456/1/-9999999/False/"},
        {"a phone's start kept", "9123/3/-9999999/False/", "9123/3/-9999999/False/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(LoggedPath(count + c.Inputs, false), count + c.Logged);
    }

    // Every generic search of the catalogue whose text has a search column,
    // whatever the text's input is called: by IBAN masked, by name kept.
    int searches = 0;
    QSet<QByteArray> textNames;
    for (std::size_t r = 0; r < RestRouteCount(); ++r) {
        const TRestRoute& route = RestRoutes()[r];
        const TGenericSearchText t = GenericSearchTextOf(route);
        if (t.TextParam < 0 || t.ColumnParam < 0 || !t.Class || !t.Class->InheritsFrom(QLatin1String("TCustom"))) continue;
        ++searches;
        textNames.insert(route.Params[t.TextParam].Name);
        for (const auto& [column, masked] : {std::pair{6, true}, std::pair{8, true}, std::pair{2, false}}) {
            QByteArray path = "/datasnap/rest/" + QByteArray(route.ServerClass) + '/' + route.Method;
            for (int i = 0; i < int(route.ParamCount); ++i)
                path += '/' + (i == t.TextParam ? QByteArray("Ana") : i == t.ColumnParam ? QByteArray::number(column) : QByteArray("0"));
            const QByteArray logged = LoggedPath(path + '/', false);
            EXPECT_EQ(logged.contains("/Ana/"), !masked) << logged.constData();
        }
    }
    EXPECT_GE(searches, 2) << "the members' search and its count";
    EXPECT_TRUE(textNames.contains("aMemberFilter"));
}

// The request log keeps no password, PIN, token, key or session: the values
// of secret parameters are masked in every path, whatever the answer.
class ServerRequestLog : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        StartOwn(QStringLiteral("server-log"), [](TServerOptions& o) {
            o.RequestLog = OwnFolder() + QStringLiteral("/requests.log");
            o.Report = true;
        });
    }
};

TEST_F(ServerRequestLog, NoSecretReachesTheLog) {
    const QByteArray session = "dssession=SESSAO0SECRETA,dssessionexpires=1200000";
    auto send = [&](quint16 aPort, const QByteArray& aVerb, const QByteArray& aPath) {
        TRawHttp http(aPort);
        return http.Send(aVerb + " " + aPath + " HTTP/1.1\r\nAuthorization: " + BasicAuthorization() + "\r\nPragma: " + session +
                         "\r\nContent-Length: 0\r\n\r\n");
    };
    struct TCase {
        const char* What;
        QByteArray Verb, Path;
        bool Report;
        const char* Logged;  // what the log shows of the path
    };
    const TCase cases[] = {
        {"a sign-in's password digest", "GET", "/datasnap/rest/TSMAuth/Authentication/ana%40x.pt/0A1B2C3D4E5F0A1B2C3D4E5F0A1B2C3D/True/True/", false,
         "/datasnap/rest/TSMAuth/Authentication/ana%40x.pt/***/True/True/"},
        {"a device token", "GET",
         "/datasnap/rest/TSMAuth/Authentication4/ana%40x.pt/0A1B2C3D/True/True/0/0/0/0/0/0/0/iOS/3/1/0/0/TOKEN0SEGREDO/dev/False/True/", false,
         "/datasnap/rest/TSMAuth/Authentication4/ana%40x.pt/***/True/True/0/0/0/0/0/0/0/iOS/3/1/0/0/***/dev/False/True/"},
        {"a recovery PIN", "GET", "/datasnap/rest/TSMUserX/CheckValidationPIN/ana%40x.pt/654321/", false,
         "/datasnap/rest/TSMUserX/CheckValidationPIN/ana%40x.pt/***/"},
        {"a PIN and a new password", "GET", "/datasnap/rest/TSMUserX/ConfirmPasswordChange/ana%40x.pt/654321/SenhaNova0Segredo/", false,
         "/datasnap/rest/TSMUserX/ConfirmPasswordChange/ana%40x.pt/***/***/"},
        {"a credential check", "GET", "/datasnap/rest/TSMUserX/GetBy/ana%40x.pt/Senha0Segredo/True/False/", false,
         "/datasnap/rest/TSMUserX/GetBy/ana%40x.pt/***/True/False/"},
        {"a password change", "GET", "/datasnap/rest/TSMUserX/ChangePassword/7/Velha0Segredo/Nova0Segredo/", false,
         "/datasnap/rest/TSMUserX/ChangePassword/7/***/***/"},
        {"a service key", "GET", "/datasnap/rest/TSMClub/GetAccountConfig/conta/Chave0Segredo/", false,
         "/datasnap/rest/TSMClub/GetAccountConfig/conta/***/"},
        {"a method the catalogue lacks", "GET", "/datasnap/rest/TSMNada/Entrar/ana/Senha0Segredo/", false, "/datasnap/rest/TSMNada/Entrar/***/***/"},
        {"a query string", "GET", "/datasnap/rest/DSAdmin/GetPlatformName/?senha=Query0Segredo", false, "/datasnap/rest/DSAdmin/GetPlatformName/"},
        {"a refused path", "GET", "/datasnap/rest/TSMAuth/Authentication/ana%40x.pt/Senha0Segredo%ZZ/True/True/", false,
         "/datasnap/rest/TSMAuth/Authentication/ana%40x.pt/***/True/True/"},
        {"a digital archive's key", "GET", "/arquivo/Arquivo0Segredo/saft.zip", true, "/arquivo/***"},
        {"an IBAN", "GET", "/datasnap/rest/TSMCustom/%22GetEntityByIban%22/PT50003501231234567890161/", false,
         "/datasnap/rest/TSMCustom/%22GetEntityByIban%22/***/"},
        {"a card", "GET", "/datasnap/rest/TSMIdent/%22GetIdentifier%22/0004000400/", false, "/datasnap/rest/TSMIdent/%22GetIdentifier%22/***/"},
        {"the door's card", "GET", "/datasnap/rest/TSMAccReq/GetAccess/0004000400/porta-1/0/60/1/0/0/1/", false,
         "/datasnap/rest/TSMAccReq/GetAccess/***/porta-1/0/60/1/0/0/1/"},
        {"a NIF", "GET", "/datasnap/rest/TSMCustom/GetEntityByTaxPayerNumber/509999990/", false,
         "/datasnap/rest/TSMCustom/GetEntityByTaxPayerNumber/***/"},
        {"a members' count by mandate", "GET", "/datasnap/rest/TSMMember/GetCountAllByGenericFilter/MANDATO0SECRETO/7/-9999999/False/", false,
         "/datasnap/rest/TSMMember/GetCountAllByGenericFilter/***/7/-9999999/False/"},
        {"a members' page by a dashed NIF", "POST", "/datasnap/rest/TSMMember/%22GetAllByGenericFilter%22/213-456-788/2/-9999999/True/5/0/",
         false, "/datasnap/rest/TSMMember/%22GetAllByGenericFilter%22/***/2/-9999999/True/5/0/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_NE(send(c.Report ? OwnServer().ReportPort() : Port(), c.Verb, c.Path).Status, 0);
    }
    // A body refused as it arrives: logged with its own request's path.
    const QByteArray refusedPath = "/datasnap/rest/TSMCustom/%22SaveUpdate%22/PT50003501231234567890161/";
    {
        TRawHttp http(Port());
        EXPECT_EQ(http.Send("POST " + refusedPath + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x2\r\n").Status, 400);
    }
    // Lines are written once their answer is made: the last one's may follow the answer.
    QByteArray log;
    QElapsedTimer waited;
    waited.start();
    do {
        QFile f(OwnFolder() + QStringLiteral("/requests.log"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        log = f.readAll();
    } while (log.count('\n') < qsizetype(std::size(cases)) + 1 && waited.elapsed() < 10000 && (QThread::msleep(10), true));
    for (const QByteArray& secret : {QByteArray("0A1B2C3D"), QByteArray("Segredo"), QByteArray("654321"), QByteArray("SESSAO0SECRETA"),
                                     QByteArray("PT50003501"), QByteArray("0004000400"), QByteArray("509999990"), QByteArray("MANDATO0SECRETO"),
                                     QByteArray("213-456"), BasicAuthorization().mid(6)})
        EXPECT_FALSE(log.contains(secret)) << secret.constData() << " in\n" << log.constData();
    for (const TCase& c : cases) EXPECT_TRUE(log.contains(QByteArray("\t") + c.Logged)) << c.Logged << " not in\n" << log.constData();
    EXPECT_TRUE(log.contains("400\tPOST\t/datasnap/rest/TSMCustom/%22SaveUpdate%22/***/\t{\"error\":")) << log.constData();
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
        // Leading zeros, an upper-case coding name, a last chunk with an extension and trailers.
        const THttpAnswer trailers =
            http.Send(head + "Transfer-Encoding: Chunked\r\n\r\n0001\r\n[\r\n01\r\n]\r\n000;fim\r\nX-Fim: 1\r\nX-Outro: 2\r\n\r\n");
        EXPECT_EQ(trailers.Status, 200) << trailers.Body.constData();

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

// A client that pipelines big pages and reads nothing is held to the bound:
// once its unsent answers pass it the server runs none of its requests
// more (the bytes queued for it stay put, whatever it sent), and when the
// client reads at last it gets every answer, in order.
TEST_F(ServerHttp, AClientThatReadsNothingIsHeldToTheBoundThenGetsEveryAnswerInOrder) {
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const QByteArray page = "POST /datasnap/rest/TSMMember/%22GetAllByGenericFilter%22/%20/0/-9999999/True/500/0/ HTTP/1.1\r\nHost: x\r\n"
                            "Authorization: " + BasicAuthorization() + "\r\nPragma: " + manager.Session() + "\r\nContent-Length: 2\r\n\r\n[]";
    const THttpAnswer one = manager.Send(page);
    ASSERT_EQ(one.Status, 200) << one.Body.left(300).constData();
    const THttpAnswer ping = manager.Send(Get(kPing));
    ASSERT_EQ(ping.Status, 200);
    // Enough pages to fill what the system buffers on both sides and the bound twice.
    const qint64 wanted = 3 * kMaxUnsentAnswerBytes + (qint64(12) << 20);
    const int pages = int(wanted / one.Body.size()) + 1;
    ASSERT_LE(pages, 400) << "a page of " << one.Body.size() << " bytes";
    QByteArray requests;
    for (int i = 0; i < pages; ++i) requests += page + Get(kPing);
    Server().ResetPeakUnsentAnswerBytes();
    const quint64 callsBefore = Server().CallsRun();

    // A plain socket: the test's own reads would otherwise take the answers in.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int small = 64 * 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(Server().Port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    for (qsizetype at = 0; at < requests.size();) {
        const ssize_t n = ::send(fd, requests.constData() + at, size_t(requests.size() - at), MSG_NOSIGNAL);
        ASSERT_GT(n, 0);
        at += n;
    }

    QElapsedTimer waited;
    waited.start();
    while (Server().HeldBackConnections() == 0 && waited.elapsed() < 120000) QThread::msleep(20);
    ASSERT_EQ(Server().HeldBackConnections(), 1) << "held back once its answers passed the bound";
    // What it held when it stopped: the system takes some of it afterwards,
    // so the figure of now says nothing; the peak is the server's own.
    const qint64 peak = Server().PeakUnsentAnswerBytes();
    EXPECT_GT(peak, kMaxUnsentAnswerBytes);
    EXPECT_LE(peak, kMaxUnsentAnswerBytes + one.Body.size() + 4096) << "the bound and the answer that passed it";
    const quint64 calls = Server().CallsRun();
    EXPECT_LT(calls - callsBefore, quint64(2 * pages)) << "it stopped before the last request";
    // Nothing more is run for it while it is held (a wait that can only
    // miss a fault, never make one up).
    QThread::msleep(300);
    EXPECT_EQ(Server().CallsRun(), calls) << "nothing more run for it meanwhile";
    EXPECT_EQ(Server().HeldBackConnections(), 1);

    // Read at last: every answer, in order.
    QByteArray data;
    int answers = 0;
    char chunk[65536];
    while (answers < 2 * pages) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 30000) <= 0) break;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        data.append(chunk, n);
        for (;;) {
            const qsizetype head = data.indexOf("\r\n\r\n");
            if (head < 0) break;
            const qsizetype lengthAt = data.indexOf("Content-Length: ");
            const qint64 length = data.mid(lengthAt + 16, data.indexOf("\r\n", lengthAt) - lengthAt - 16).toLongLong();
            if (data.size() < head + 4 + length) break;
            const QByteArray body = data.mid(head + 4, length);
            const bool isPage = answers % 2 == 0;
            EXPECT_TRUE(data.startsWith("HTTP/1.1 200 ")) << answers;
            EXPECT_EQ(body, isPage ? one.Body : ping.Body) << "answer " << answers;
            data.remove(0, head + 4 + length);
            ++answers;
        }
    }
    ::close(fd);
    EXPECT_EQ(answers, 2 * pages);
    EXPECT_TRUE(data.isEmpty());
    // Both figures change on the server's thread one after the other: waited for together.
    waited.restart();
    while ((Server().UnsentAnswerBytes() != 0 || Server().HeldBackConnections() != 0) && waited.elapsed() < 30000) QThread::msleep(10);
    EXPECT_EQ(Server().UnsentAnswerBytes(), 0);
    EXPECT_EQ(Server().HeldBackConnections(), 0);
}

// A call that waits (here for the database's write lock, held by the test)
// holds up nobody: another client's reads are answered meanwhile, and the
// waiting call ends well once the lock is let go.
TEST_F(ServerHttp, AWaitingCallHoldsUpNobodyElse) {
    TRawHttp reader(Server().Port());
    ASSERT_TRUE(reader.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    Server().RunOnServer([](TVantorService& s) { QSqlQuery(s.Store().Database()).exec(QStringLiteral("BEGIN IMMEDIATE")); });

    TRawHttp writer(Server().Port());
    writer.SendSignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor);
    ASSERT_TRUE(writer.Socket().waitForBytesWritten(30000));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reader.Call("GET", "TSMClub/GetAll/True/").Status, 200);
    EXPECT_FALSE(writer.Socket().waitForReadyRead(10)) << "the sign-in went through the held lock";

    Server().RunOnServer([](TVantorService& s) { QSqlQuery(s.Store().Database()).exec(QStringLiteral("ROLLBACK")); });
    EXPECT_EQ(writer.Send(QByteArray(), 15000).Status, 200);
}

}  // namespace
