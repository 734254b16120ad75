// The request helper of the outside-service clients against a loopback server.

#include "FakeHttpServer.h"
#include "Sys.Http.h"

#include "Sys.Curl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <thread>

namespace {

// Each test gets its own loopback server, started before the body runs. A test prepares the
// answers with Enqueue or SetDefaultResponse, calls the helper, and then reads what the server
// recorded.
class SysHttp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FServer.Start()); }
    // BaseUrl ends in a slash and aPath begins with one, so the last character is cut to avoid a
    // double slash.
    QByteArray Url(const QByteArray& aPath) const { return FServer.BaseUrl().toUtf8().chopped(1) + aPath; }

    FakeHttpServer FServer;
};

TEST_F(SysHttp, PostGoesOutAsGivenAndAnyStatusComesBack) {
    FServer.Enqueue(FakeHttpResponse::Text(503, "busy"));
    THttpRequest request;
    request.Verb = THttpRequest::TVerb::Post;
    // %2E is an encoded dot. A client that tidied the path would send "/a/./b" or "/a/b" instead.
    request.Url = Url("/a/%2E/b");
    request.Headers << "X-Key: k1" << "Content-Type: text/xml";
    // Three bytes, the NUL and four more make 8. Without the length the body would end after
    // "<a>".
    request.Body = QByteArray("<a>\0</a>", 8);
    // A 503 is an ordinary answer here and returns with its body. Exceptions are for calls that
    // give no complete answer, such as a refused connection, a cancel or an answer over the limit.
    const THttpResponse answer = HttpPerform(request);
    EXPECT_EQ(answer.Status, 503);
    EXPECT_EQ(answer.Body, "busy");
    ASSERT_EQ(FServer.RequestCount(), 1);
    const FakeHttpRequest r = FServer.Requests()[0];
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Target, "/a/%2E/b") << "the path is sent as given";
    EXPECT_EQ(r.Header("X-Key"), "k1");
    EXPECT_EQ(r.Body, request.Body);
}

TEST_F(SysHttp, AnAnswerOverTheLimitIsAFailure) {
    FServer.SetDefaultResponse(FakeHttpResponse::Text(200, QByteArray(4096, 'x')));
    THttpRequest request;
    request.Url = Url("/big");
    // The limit is inclusive: 4096 bytes pass with a limit of 4096, and a limit of 4095 throws
    // instead of returning a shortened body.
    request.MaxAnswer = 4096;
    EXPECT_EQ(HttpPerform(request).Body.size(), 4096);
    request.MaxAnswer = 4095;
    EXPECT_THROW(HttpPerform(request), EHttpError);
}

// A handle passed in carries its open connection from call to call, but nothing else may carry
// over: the GET after the POST has neither its verb, its header nor its body. Equal
// ConnectionIndex values show that both requests used one connection.
TEST_F(SysHttp, AKeptHandleKeepsItsConnectionAndForgetsTheLastCall) {
    struct TCleanup {
        void operator()(CURL* c) const { curl_easy_cleanup(c); }
    };
    std::unique_ptr<CURL, TCleanup> handle(curl_easy_init());
    THttpRequest post;
    post.Verb = THttpRequest::TVerb::Post;
    post.Url = Url("/one");
    post.Headers << "X-Once: yes";
    post.Body = "body";
    THttpRequest get;
    get.Url = Url("/two");
    FServer.SetDefaultResponse(FakeHttpResponse::Text(200, "ok"));
    HttpPerform(post, handle.get());
    HttpPerform(get, handle.get());
    const QList<FakeHttpRequest> r = FServer.Requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].Method, "GET");
    EXPECT_FALSE(r[1].HasHeader("X-Once"));
    EXPECT_TRUE(r[1].Body.isEmpty());
    EXPECT_EQ(r[0].ConnectionIndex, r[1].ConnectionIndex);
}

TEST_F(SysHttp, NoListenerIsAFailure) {
    THttpRequest request;
    // The address is taken while the server still runs; after Stop nothing listens on that port.
    request.Url = Url("/x");
    FServer.Stop();
    EXPECT_THROW(HttpPerform(request), EHttpError);
}

// Plain http is accepted only for the machine itself: localhost, addresses in 127.x.x.x and ::1.
// The name 127.0.0.1.example.pt merely starts like a loopback address, so comparing the beginning
// of the host would let it through. Another scheme, a missing one and an empty text are refused.
TEST(SysHttpAddress, OnlyHttpsOrLoopbackHttp) {
    const struct {
        const char* Url;
        bool Ok;
    } cases[] = {
        {"https://api.example.pt", true},     {"http://127.0.0.1:8080/v2/x.asmx", true}, {"http://127.5.0.1", true},
        {"http://localhost", true},           {"http://[::1]:9", true},                   {"http://api.example.pt", false},
        {"http://127.0.0.1.example.pt", false}, {"ftp://127.0.0.1", false},               {"api.example.pt", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHttpsOrLoopbackUrl(QString::fromLatin1(c.Url)), c.Ok) << c.Url;
}

TEST_F(SysHttp, CancelFlagStopsAWaitingTransferAndAKeptHandleWorksAfter) {
    struct TCleanup {
        void operator()(CURL* c) const { curl_easy_cleanup(c); }
    };
    std::unique_ptr<CURL, TCleanup> handle(curl_easy_init());
    FakeHttpResponse slow = FakeHttpResponse::Text(200, "late");
    // Much longer than the 200 ms before the flag is set, so the call is still waiting for its
    // answer when the cancel comes.
    slow.DelayMs = 20000;
    FServer.Enqueue(slow);
    std::atomic_bool cancel{false};
    THttpRequest request;
    request.Url = Url("/slow");
    // The request holds only the address of the flag, so the flag has to outlive the calls made
    // with this request.
    request.Cancel = &cancel;
    // The flag is set from a second thread because HttpPerform blocks this one.
    std::thread canceller([&cancel] {
        QThread::msleep(200);
        cancel = true;
    });
    EXPECT_THROW(HttpPerform(request, handle.get()), EHttpCancelled);
    // The thread writes to a local flag, and destroying a thread that was not joined ends the
    // program.
    canceller.join();
    // Set before the call: nothing goes out.
    const int sent = FServer.RequestCount();
    EXPECT_THROW(HttpPerform(request, handle.get()), EHttpCancelled);
    EXPECT_EQ(FServer.RequestCount(), sent);
    // The same handle without the flag: an ordinary call.
    FServer.Enqueue(FakeHttpResponse::Text(200, "ok"));
    THttpRequest plain;
    plain.Url = Url("/after");
    EXPECT_EQ(HttpPerform(plain, handle.get()).Body, "ok");
}

// A download goes to its file only whole and with 200: another status, a
// cancel or a refused connection keep the file that was there.
TEST_F(SysHttp, ADownloadReplacesItsFileOnlyWhenWhole) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("arquivo.zip"));
    // A file that cannot be opened reads as "(no file)", which tells a lost file apart from an
    // empty one.
    const auto contents = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    };
    {
        // The inner block closes the file, so "old" is written out before the download replaces
        // it.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // These 307200 bytes are well above libcurl's default buffer of 16 KiB, so the body comes in
    // pieces.
    const QByteArray body(300 * 1024, 'z');
    FServer.Enqueue(FakeHttpResponse::Text(200, body));
    THttpRequest request;
    request.Url = Url("/arquivo/a.zip");
    qint64 lastReceived = -1, lastTotal = 0;
    request.Progress = [&](qint64 aReceived, qint64 aTotal) {
        // A repeated count is accepted, a smaller one is not.
        EXPECT_GE(aReceived, lastReceived) << "the count only grows";
        lastReceived = aReceived;
        lastTotal = aTotal;
    };
    EXPECT_EQ(HttpDownloadToFile(request, file).Status, 200);
    EXPECT_EQ(contents(), body);
    EXPECT_EQ(lastReceived, body.size());
    EXPECT_EQ(lastTotal, body.size()) << "the whole size from the answer's length";

    // Without this, a progress report for the 8 bytes of the next answer would fall below the
    // 307200 already counted and fail the check in the callback.
    request.Progress = {};
    FServer.Enqueue(FakeHttpResponse::Text(404, "not here"));
    // The text of a refusal goes neither into the file nor into the returned body.
    const THttpResponse missing = HttpDownloadToFile(request, file);
    EXPECT_EQ(missing.Status, 404);
    EXPECT_TRUE(missing.Body.isEmpty());
    EXPECT_EQ(contents(), body) << "a refusal keeps the file";

    // Set from the start, so the call ends as cancelled and the file keeps the earlier download.
    std::atomic_bool cancel{true};
    request.Cancel = &cancel;
    EXPECT_THROW(HttpDownloadToFile(request, file), EHttpCancelled);
    EXPECT_EQ(contents(), body);
    // If the flag stayed, the next call would end as a cancel and not as the refused connection
    // meant here.
    request.Cancel = nullptr;

    FServer.Stop();
    EXPECT_THROW(HttpDownloadToFile(request, file), EHttpError);
    EXPECT_EQ(contents(), body);
    // Looked at after one finished download and three failures of different kinds.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.zip")}) << "no temporary file left";
    EXPECT_THROW(HttpDownloadToFile(request, dir.filePath(QStringLiteral("no/such/folder/a.zip"))), EHttpError);
}

}  // namespace
