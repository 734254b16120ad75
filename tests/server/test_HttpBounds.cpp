// The bounds of the server as a whole: what all connections together hold
// unsent, the connections open per client address, and the length of a
// memo field. Checked by the server's own figures and answers, never by
// time or by what the system's buffers take.

#include "ServerTestEnv.h"

#include "DB.Json.Format.h"
#include "Server.Store.h"

#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using namespace ServerTest;

const QByteArray kBoundsPing = "/datasnap/rest/DSAdmin/GetPlatformName/";
constexpr qint64 kBoundBytes = qint64(1) << 20;
constexpr qsizetype kFileBytes = 512 * 1024;
constexpr int kPerAddress = 12;

QByteArray BoundsGet(const QByteArray& aPath) {
    return "GET " + aPath + " HTTP/1.1\r\nHost: x\r\nAuthorization: " + BasicAuthorization() + "\r\n\r\n";
}

QString ErrorOf(const THttpAnswer& aAnswer) {
    return QJsonDocument::fromJson(aAnswer.Body).object().value(QStringLiteral("error")).toString();
}

bool BoundsWaitFor(const std::function<bool()>& aDone, int aMs) {
    QElapsedTimer t;
    t.start();
    while (!aDone() && t.elapsed() < aMs) QThread::msleep(10);
    return aDone();
}

// The most a socket's sending side may hold in the system (its buffer grows
// up to this): what a client that reads nothing takes before the server holds any.
qint64 BoundsSendBufferBytes() {
    QFile f(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> v = f.readAll().simplified().split(' ');
        if (v.size() == 3) return v.at(2).toLongLong();
    }
    return qint64(16) << 20;
}

// A server of its own with a small bound on all unsent answers, a cap of
// connections per address and a big file on its update server (an answer
// that costs nothing to make).
class ServerHttpBounds : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        const QString folder = TestSupport::MakeTempDir(QStringLiteral("server-bounds-updates"));
        TestSupport::WriteFileBytes(folder + QStringLiteral("/big.bin"), QByteArray(kFileBytes, 'b'));
        StartOwn(QStringLiteral("server-bounds"), [folder](TServerOptions& o) {
            o.UpdateFolder = folder;
            o.MaxUnsentBytes = kBoundBytes;
            o.MaxConnectionsPerClient = kPerAddress;
        });
    }

    // A plain socket from the address that sends the bytes and never reads.
    static int SendAndNeverRead(const QByteArray& aBytes, const char* aFrom) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_GE(fd, 0);
        const int small = 64 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = inet_addr(aFrom);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(Port());
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        for (qsizetype at = 0; at < aBytes.size();) {
            const ssize_t n = ::send(fd, aBytes.constData() + at, size_t(aBytes.size() - at), MSG_NOSIGNAL);
            if (n <= 0) break;
            at += n;
        }
        return fd;
    }
};

// Clients that pipeline big answers and read nothing hold, all together,
// the bound of all and an answer each (each alone would hold 4 MB); one
// that reads is served meanwhile, and once they go nothing is held.
TEST_F(ServerHttpBounds, ClientsThatReadNothingHoldTheServersBoundAndOneThatReadsIsServed) {
    constexpr int kClients = 6;
    // Enough answers for each to fill what the system takes and the bound of one connection.
    const int each = int((BoundsSendBufferBytes() + 2 * kMaxUnsentAnswerBytes) / kFileBytes) + 4;
    ASSERT_LE(each, 400);
    QByteArray requests;
    for (int i = 0; i < each; ++i) requests += BoundsGet("/big.bin");
    OwnServer().ResetPeakUnsentAnswerBytes();
    std::vector<int> sockets;
    for (int i = 0; i < kClients; ++i) sockets.push_back(SendAndNeverRead(requests, i % 2 ? "127.0.0.71" : "127.0.0.72"));

    ASSERT_TRUE(BoundsWaitFor([] { return OwnServer().HeldBackConnections() == kClients; }, 120000))
        << OwnServer().HeldBackConnections() << " held back";
    const qint64 peak = OwnServer().PeakUnsentAnswerBytes();
    EXPECT_GT(peak, kBoundBytes) << "the bound was reached";
    EXPECT_LE(peak, kBoundBytes + kClients * (kFileBytes + 4096)) << "the bound and an answer each";
    EXPECT_LT(peak, kClients * kMaxUnsentAnswerBytes);

    // A client that reads gets its answers whole, while the others stay held.
    TRawHttp reader(Port(), QHostAddress(QStringLiteral("127.0.0.73")));
    for (int i = 0; i < 3; ++i) {
        const THttpAnswer big = reader.Send(BoundsGet("/big.bin"), 60000);
        EXPECT_EQ(big.Status, 200);
        EXPECT_EQ(big.Body.size(), kFileBytes);
        EXPECT_EQ(reader.Send(BoundsGet(kBoundsPing), 60000).Status, 200);
    }
    // The reader's own connection is held a moment after each answer (its
    // answer unsent, the bound of all passed) until the server sees it taken.
    EXPECT_TRUE(BoundsWaitFor([] { return OwnServer().HeldBackConnections() == kClients; }, 30000))
        << OwnServer().HeldBackConnections() << " held back";
    EXPECT_LE(OwnServer().PeakUnsentAnswerBytes(), kBoundBytes + (kClients + 1) * (kFileBytes + 4096));

    for (const int fd : sockets) ::close(fd);
    EXPECT_TRUE(BoundsWaitFor([] { return OwnServer().UnsentAnswerBytes() == 0 && OwnServer().HeldBackConnections() == 0; }, 30000))
        << OwnServer().UnsentAnswerBytes() << " bytes unsent";
}

// Past the cap of connections open from one address a new one is answered
// 503 and closed; those open and other addresses are served, and once one
// closes the address connects again.
TEST_F(ServerHttpBounds, ConnectionsPastTheCapOfAnAddressAreRefusedAndTheOthersServed) {
    const QHostAddress address(QStringLiteral("127.0.0.81"));
    std::vector<std::unique_ptr<TRawHttp>> open;
    for (int i = 0; i < kPerAddress; ++i) {
        open.push_back(std::make_unique<TRawHttp>(Port(), address));
        ASSERT_EQ(open.back()->Send(BoundsGet(kBoundsPing)).Status, 200) << i;
    }
    {
        TRawHttp past(Port(), address);
        const THttpAnswer a = past.Send(BoundsGet(kBoundsPing));
        EXPECT_EQ(a.Status, 503);
        EXPECT_EQ(ErrorOf(a), QStringLiteral("Há demasiadas ligações abertas deste endereço; tente de novo dentro de momentos."));
        EXPECT_EQ(a.Header("Connection"), QByteArray("close"));
        EXPECT_TRUE(past.ClosedByServer(5000));
    }
    for (auto& c : open) EXPECT_EQ(c->Send(BoundsGet(kBoundsPing)).Status, 200);
    TRawHttp elsewhere(Port(), QHostAddress(QStringLiteral("127.0.0.82")));
    EXPECT_EQ(elsewhere.Send(BoundsGet(kBoundsPing)).Status, 200);

    // One goes; the address may connect again once the server has seen it go.
    open.pop_back();
    int status = 0;
    QElapsedTimer t;
    t.start();
    while (status != 200 && t.elapsed() < 30000) {
        TRawHttp again(Port(), address);
        status = again.Send(BoundsGet(kBoundsPing)).Status;
        if (status != 200) QThread::msleep(20);
    }
    EXPECT_EQ(status, 200);
}

// A memo (here a member's note) keeps up to its bound; past it the save is
// refused 400 naming the field, and the record keeps what it had.
class ServerMemoBound : public TServerFixture {};

TEST_F(ServerMemoBound, AMemoPastItsBoundIs400AndTheRecordKeepsItsNote) {
    TRawHttp http(Server().Port());
    ASSERT_TRUE(http.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const qint64 member = ScalarOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Member\"")).toLongLong();
    auto noteOf = [&] {
        return ScalarOnServer(QStringLiteral("SELECT COALESCE(LENGTH(CAST(\"Note\" AS TEXT)), 0) FROM \"Entity\" WHERE \"Id\" = ?"), {member})
            .toLongLong();
    };
    const QByteArray original = Unversioned(http.Call("GET", "TSMMember/Get/" + QByteArray::number(member) + "/True/").Result());
    struct TCase {
        const char* What;
        qsizetype Characters;
        int Status;
    };
    // Two-byte characters: counted as characters, not bytes.
    const TCase cases[] = {
        {"at the bound", TServerStore::kMaxMemoCharacters, 200},
        {"one past it", TServerStore::kMaxMemoCharacters + 1, 400},
        {"22 million", 22'000'000 / 2, 400},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const THttpAnswer read = http.Call("GET", "TSMMember/Get/" + QByteArray::number(member) + "/True/");
        ASSERT_EQ(read.Status, 200);
        QJsonObject record = QJsonDocument::fromJson(Unversioned(read.Result())).object();
        ASSERT_FALSE(record.isEmpty()) << read.Body.left(300).constData();
        const QString note(c.Characters, QChar(0x00E7));  // "ç"
        record.insert(QStringLiteral("FNote"), QString::fromLatin1(DBJsonFormat::EncodeBase64(note.toUtf8())));
        const qint64 before = noteOf();
        const THttpAnswer a = http.Call("POST", "TSMMember/%22SaveUpdate%22/",
                                        "{\"_parameters\":[" + QJsonDocument(record).toJson(QJsonDocument::Compact) + ",false]}");
        EXPECT_EQ(a.Status, c.Status) << a.Body.left(300).constData();
        if (c.Status == 200) {
            EXPECT_EQ(noteOf(), c.Characters);
        } else {
            EXPECT_EQ(ErrorOf(a), QStringLiteral("Texto demasiado longo em Notas (Entity.Note): %1 caracteres, no máximo %2.")
                                      .arg(c.Characters)
                                      .arg(TServerStore::kMaxMemoCharacters));
            EXPECT_EQ(noteOf(), before) << "nothing saved";
        }
    }
    // The member as it was, for the suites after.
    EXPECT_EQ(http.Call("POST", "TSMMember/%22SaveUpdate%22/", "{\"_parameters\":[" + original + ",false]}").Status, 200);
}

// A client that waits for each answer goes before clients that pipeline:
// with the one worker held (a sign-in waits for the database's write lock,
// held by the test), five clients each send two calls at once and then one
// sends a single call; let go, the worker runs the single call first. The
// request log says in which order the calls ran.
class ServerHttpReaderFirst : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        StartOwn(QStringLiteral("server-reader-first"), [](TServerOptions& o) {
            o.Workers = 1;
            o.RequestLog = OwnFolder() + QStringLiteral("/requests.log");
            o.Seed = true;
            o.DemoMembers = 20;
        });
    }
};

TEST_F(ServerHttpReaderFirst, ACallOfAClientThatWaitsForEachAnswerRunsBeforeThoseOfClientsThatPipeline) {
    OwnServer().RunOnServer([](TVantorService& s) { QSqlQuery(s.Store().Database()).exec(QStringLiteral("BEGIN IMMEDIATE")); });
    const quint64 before = OwnServer().CallsRun();
    // A sign-in (it writes), waiting for the lock on the one worker.
    TRawHttp writer(Port());
    writer.SendSignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor);
    ASSERT_TRUE(writer.Socket().waitForBytesWritten(30000));
    ASSERT_TRUE(BoundsWaitFor([&] { return OwnServer().CallsRun() == before + 1; }, 60000));
    std::vector<std::unique_ptr<TRawHttp>> pipelining;
    for (int i = 0; i < 5; ++i) {
        pipelining.push_back(std::make_unique<TRawHttp>(Port()));
        pipelining.back()->Socket().write(BoundsGet(kBoundsPing) + BoundsGet(kBoundsPing));
        ASSERT_TRUE(pipelining.back()->Socket().waitForBytesWritten(30000));
    }
    ASSERT_TRUE(BoundsWaitFor([&] { return OwnServer().CallsRun() == before + 6; }, 60000));
    TRawHttp reader(Port());
    reader.Socket().write(BoundsGet("/datasnap/rest/TSMNothing/Get/1/"));
    ASSERT_TRUE(reader.Socket().waitForBytesWritten(30000));
    ASSERT_TRUE(BoundsWaitFor([&] { return OwnServer().CallsRun() == before + 7; }, 60000));
    OwnServer().RunOnServer([](TVantorService& s) { QSqlQuery(s.Store().Database()).exec(QStringLiteral("ROLLBACK")); });

    EXPECT_EQ(reader.Send(QByteArray()).Status, 404);
    for (auto& p : pipelining) {
        EXPECT_EQ(p->Send(QByteArray()).Status, 200);
        EXPECT_EQ(p->Send(QByteArray()).Status, 200);
    }
    EXPECT_NE(writer.Send(QByteArray()).Status, 0);
    QStringList lines;
    ASSERT_TRUE(BoundsWaitFor([&] {
        QFile log(OwnFolder() + QStringLiteral("/requests.log"));
        lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
        return lines.size() >= 12;
    }, 30000));
    ASSERT_EQ(lines.size(), 12) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("TSMAuth"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("TSMNothing"))) << "the single call first: " << lines.join(QLatin1Char('\n')).toStdString();
}

// What the connections hold of their requests is bounded in all: past the
// bound a large request is refused 503 as it grows, a small call is served
// meanwhile, and once the others are answered a large one is taken again.
class ServerHttpRequestBound : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        StartOwn(QStringLiteral("server-request-bound"), [](TServerOptions& o) {
            o.MaxBodyBytes = 512 * 1024;
            o.MaxRequestBytes = qint64(1) << 20;
        });
    }
};

TEST_F(ServerHttpRequestBound, PastTheBoundOfAllRequestsALargeOneIsRefusedAndSmallOnesAreServed) {
    const QByteArray head = "POST /datasnap/rest/TSMClub/%22SaveUpdate%22/ HTTP/1.1\r\nHost: x\r\nAuthorization: " + BasicAuthorization() +
                            "\r\nContent-Length: 500000\r\n\r\n";
    const qint64 before = OwnServer().RequestBytes();
    TRawHttp a(Port()), b(Port());
    for (TRawHttp* h : {&a, &b}) {
        h->Socket().write(head + QByteArray(400000, 'x'));
        while (h->Socket().bytesToWrite() > 0 && h->Socket().waitForBytesWritten(30000)) {
        }
    }
    ASSERT_TRUE(BoundsWaitFor([&] { return OwnServer().RequestBytes() >= before + 800000; }, 60000)) << OwnServer().RequestBytes();

    TRawHttp c(Port());
    c.Socket().write(head + QByteArray(400000, 'x'));
    const THttpAnswer refused = c.Send(QByteArray());
    EXPECT_EQ(refused.Status, 503);
    EXPECT_EQ(ErrorOf(refused), QStringLiteral("O servidor está a receber demasiados dados; tente de novo dentro de momentos."));
    EXPECT_TRUE(c.ClosedByServer(30000));
    EXPECT_LE(OwnServer().RequestBytes(), before + 800000) << "what the refused one held is let go";

    TRawHttp small(Port());
    EXPECT_EQ(small.Send(BoundsGet(kBoundsPing)).Status, 200);

    for (TRawHttp* h : {&a, &b}) {
        const THttpAnswer done = h->Send(QByteArray(100000, 'x'));
        EXPECT_NE(done.Status, 0);
        EXPECT_NE(done.Status, 503);
    }
    EXPECT_TRUE(BoundsWaitFor([&] { return OwnServer().RequestBytes() == before; }, 30000)) << OwnServer().RequestBytes();
    TRawHttp d(Port());
    const THttpAnswer taken = d.Send(head + QByteArray(500000, 'x'));
    EXPECT_NE(taken.Status, 0);
    EXPECT_NE(taken.Status, 503);
}

}  // namespace
