#pragma once
// A small recording HTTP/1.1 server on 127.0.0.1 for tests. It runs its own
// thread, so code under test may block on a synchronous client (libcurl).
// Every request is recorded byte for byte (request line, headers, body);
// answers come from a handler, else from a queue of scripted answers, else
// from the default answer. Keep-alive, Content-Length and chunked request
// bodies and "Expect: 100-continue" are understood.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QWaitCondition>
#include <QtGlobal>
#include <functional>
#include <memory>

using FakeHttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct FakeHttpRequest {
    QByteArray RequestLine;  // "GET /a?b HTTP/1.1", as received
    QByteArray Method;
    QByteArray Target;  // path and query, as received
    QByteArray Version;
    FakeHttpHeaders Headers;  // in order, names as received
    QByteArray Body;          // decoded when the body was chunked
    int ConnectionIndex = 0;  // 0-based: which connection carried it

    // First header of that name (case-insensitive); empty when missing.
    QByteArray Header(const QByteArray& aName) const;
    bool HasHeader(const QByteArray& aName) const;
};

struct FakeHttpResponse {
    int Status = 200;
    QByteArray Reason;  // empty: a standard phrase
    FakeHttpHeaders Headers;
    QByteArray Body;
    // Content-Length is added unless a header gives it or this is false.
    bool AddContentLength = true;
    // Wait this long before answering.
    int DelayMs = 0;
    // Close the connection after the answer (or instead of it).
    bool CloseAfter = false;
    bool CloseWithoutAnswer = false;

    static FakeHttpResponse Text(int aStatus, const QByteArray& aBody,
                                 const QByteArray& aContentType = "text/plain; charset=utf-8");
};

class FakeHttpServer {
public:
    using THandler = std::function<FakeHttpResponse(const FakeHttpRequest&)>;

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // Listens on 127.0.0.1 at a free port (or aPort); false when it cannot.
    bool Start(quint16 aPort = 0);
    void Stop();
    quint16 Port() const;
    // "http://127.0.0.1:<port>/"
    QString BaseUrl() const;

    // The handler runs on the server's thread and wins over the queue.
    void SetHandler(THandler aHandler);
    void Enqueue(const FakeHttpResponse& aResponse);
    void SetDefaultResponse(const FakeHttpResponse& aResponse);

    QList<FakeHttpRequest> Requests() const;
    int RequestCount() const;
    int ConnectionCount() const;
    void ClearRequests();
    // Waits until at least aCount requests were recorded.
    bool WaitForRequests(int aCount, int aTimeoutMs = 60000) const;

    struct TImpl;

private:
    std::unique_ptr<TImpl> FImpl;
};
