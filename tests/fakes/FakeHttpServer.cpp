/*
 * Serves HTTP/1.x on the loopback interface from a thread of its own, so a test may block while it
 * is answered. The thread's event loop accepts sockets, and for each a TConnection cuts requests
 * out of the byte stream, asks TImpl::Answer for a reply and writes it. TImpl holds what both
 * threads share: the handler, queued answers, recorded requests and connection count, guarded by
 * its mutex. Start returns once the port is bound or has failed, and Stop returns once the thread
 * has ended.
 */
#include "FakeHttpServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

QByteArray StandardReason(int aStatus) {
    switch (aStatus) {
        case 100: return "Continue";
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 416: return "Range Not Satisfiable";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

bool HasHeaderIn(const FakeHttpHeaders& aHeaders, const QByteArray& aName) {
    for (const auto& h : aHeaders)
        if (h.first.compare(aName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// Gives the first match when a name repeats. A missing header and a blank one look the same here;
// HasHeader tells them apart.
QByteArray FakeHttpRequest::Header(const QByteArray& aName) const {
    for (const auto& h : Headers)
        if (h.first.compare(aName, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

bool FakeHttpRequest::HasHeader(const QByteArray& aName) const { return HasHeaderIn(Headers, aName); }

FakeHttpResponse FakeHttpResponse::Text(int aStatus, const QByteArray& aBody, const QByteArray& aContentType) {
    FakeHttpResponse r;
    r.Status = aStatus;
    r.Body = aBody;
    if (!aContentType.isEmpty()) r.Headers.append({"Content-Type", aContentType});
    return r;
}

class TFakeHttpThread;

struct FakeHttpServer::TImpl {
    mutable QMutex Mutex;
    // Woken for each recorded request; WaitForRequests sleeps on it.
    mutable QWaitCondition Changed;
    THandler Handler;
    QList<FakeHttpResponse> Queue;
    // Used when there is no handler and the queue is empty, as often as needed.
    FakeHttpResponse Default = FakeHttpResponse::Text(404, "not found");
    QList<FakeHttpRequest> Requests;
    int Connections = 0;
    quint16 Port = 0;
    std::unique_ptr<TFakeHttpThread> Thread;

    // Records the request before choosing the reply, so a client that has its answer can count on
    // the request being in Requests().
    FakeHttpResponse Answer(const FakeHttpRequest& aRequest) {
        THandler handler;
        {
            QMutexLocker lock(&Mutex);
            Requests.append(aRequest);
            Changed.wakeAll();
            // Copied so that it can run with the mutex released: a handler may then call Requests
            // or take locks of its own without a deadlock.
            handler = Handler;
            if (!handler) return Queue.isEmpty() ? Default : Queue.takeFirst();
        }
        return handler(aRequest);
    }
    int NewConnection() {
        QMutexLocker lock(&Mutex);
        // Returns the count before the increment, so the first connection has index 0.
        return Connections++;
    }
};

namespace {

// One connection: buffers bytes, cuts requests out of them and answers in order.
class TConnection {
public:
    TConnection(QTcpSocket* aSocket, int aIndex, FakeHttpServer::TImpl* aImpl)
        : FSocket(aSocket), FIndex(aIndex), FImpl(aImpl) {}

    void OnData() {
        FBuffer += FSocket->readAll();
        Process();
    }

private:
    // Runs until the buffer holds no complete request, a delayed answer is pending or the socket
    // is no longer connected. What has been parsed stays in the fields, so a request may arrive in
    // any number of pieces.
    void Process() {
        while (!FBusy && FSocket->state() == QAbstractSocket::ConnectedState) {
            if (!FHaveHead) {
                const qsizetype end = FBuffer.indexOf("\r\n\r\n");
                if (end < 0) return;
                ParseHead(FBuffer.left(end));
                // Drops the head and the 4 bytes of its blank line; the buffer now starts with the
                // body.
                FBuffer.remove(0, end + 4);
                FHaveHead = true;
                FContinueSent = false;
            }
            if (!TakeBody()) {
                // A client that sent this header may hold its body back until told to go on. It is
                // told once per request, and not at all if the body is already in.
                if (!FContinueSent && FRequest.Header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0) {
                    FSocket->write("HTTP/1.1 100 Continue\r\n\r\n");
                    FContinueSent = true;
                }
                return;
            }
            // Cleared before Respond, which can call Process again and must find the state ready
            // for the next head.
            FHaveHead = false;
            Respond(FImpl->Answer(FRequest));
        }
    }

    void ParseHead(const QByteArray& aHead) {
        // Starts from a fresh request, so no header or body of the previous one on this connection
        // is carried over.
        FRequest = FakeHttpRequest();
        FRequest.ConnectionIndex = FIndex;
        const QList<QByteArray> lines = aHead.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (line.endsWith('\r')) line.chop(1);
            if (i == 0) {
                FRequest.RequestLine = line;
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() > 0) FRequest.Method = parts[0];
                if (parts.size() > 1) FRequest.Target = parts[1];
                if (parts.size() > 2) FRequest.Version = parts[2];
                continue;
            }
            const qsizetype colon = line.indexOf(':');
            if (colon < 0) continue;
            // Splits at the first colon, so "X: a:b" gives the value "a:b".
            FRequest.Headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
    }

    // True when the whole body is in (and moved into the request).
    bool TakeBody() {
        // Reads from the start of the buffer each time and removes nothing until the last chunk is
        // in, so an incomplete body can be tried again when more data comes. The 14 bytes "4",
        // CRLF, "abcd", CRLF, "0", CRLF, CRLF give the body "abcd" and leave pos at 14.
        if (FRequest.Header("Transfer-Encoding").toLower().contains("chunked")) {
            QByteArray body;
            qsizetype pos = 0;
            for (;;) {
                const qsizetype eol = FBuffer.indexOf("\r\n", pos);
                if (eol < 0) return false;
                QByteArray sizeText = FBuffer.mid(pos, eol - pos);
                // Whatever follows a semicolon is a chunk extension and no part of the size.
                const qsizetype semi = sizeText.indexOf(';');
                if (semi >= 0) sizeText.truncate(semi);
                bool ok = false;
                const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0) return false;
                pos = eol + 2;
                if (size == 0) {
                    // Trailers end with an empty line.
                    const qsizetype end = FBuffer.indexOf("\r\n", pos);
                    if (end < 0) return false;
                    if (end == pos) {
                        pos += 2;
                    } else {
                        const qsizetype trailersEnd = FBuffer.indexOf("\r\n\r\n", pos);
                        if (trailersEnd < 0) return false;
                        pos = trailersEnd + 4;
                    }
                    break;
                }
                // The 2 is for the line end that follows the chunk's data.
                if (FBuffer.size() < pos + size + 2) return false;
                body += FBuffer.mid(pos, size);
                pos += size + 2;
            }
            FRequest.Body = body;
            FBuffer.remove(0, pos);
            return true;
        }
        const qlonglong length = FRequest.Header("Content-Length").toLongLong();
        // A missing or unreadable length converts to 0 and means no body.
        if (length <= 0) return true;
        if (FBuffer.size() < length) return false;
        // Takes exactly the announced length; further bytes belong to the next request on this
        // connection.
        FRequest.Body = FBuffer.left(length);
        FBuffer.remove(0, length);
        return true;
    }

    void Respond(const FakeHttpResponse& aResponse) {
        const bool clientCloses = FRequest.Header("Connection").compare("close", Qt::CaseInsensitive) == 0 ||
                                  FRequest.Version == "HTTP/1.0";
        const bool isHead = FRequest.Method == "HEAD";
        // Holds a copy of the response, because the caller's object is a temporary that is gone
        // when a delayed answer runs.
        auto send = [socket = QPointer<QTcpSocket>(FSocket), aResponse, clientCloses, isHead, this]() {
            if (!socket) return;
            if (aResponse.CloseWithoutAnswer) {
                socket->disconnectFromHost();
                return;
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(aResponse.Status) + ' ' +
                             (aResponse.Reason.isEmpty() ? StandardReason(aResponse.Status) : aResponse.Reason) +
                             "\r\n";
            for (const auto& h : aResponse.Headers) out += h.first + ": " + h.second + "\r\n";
            if (aResponse.AddContentLength && !HasHeaderIn(aResponse.Headers, "Content-Length"))
                out += "Content-Length: " + QByteArray::number(aResponse.Body.size()) + "\r\n";
            // Without a Content-Length the client can find the end of the body only by the
            // connection closing.
            const bool close = clientCloses || aResponse.CloseAfter || !aResponse.AddContentLength;
            if (close && !HasHeaderIn(aResponse.Headers, "Connection")) out += "Connection: close\r\n";
            out += "\r\n";
            // A HEAD answer still states the length of the body it leaves out.
            if (!isHead) out += aResponse.Body;
            socket->write(out);
            if (close) {
                socket->disconnectFromHost();
                return;
            }
            FBusy = false;
            // Goes on with requests that arrived during a delay, for which no new readyRead may
            // come.
            Process();
        };
        if (aResponse.DelayMs > 0) {
            // Keeps later requests in the buffer, so a quick answer cannot overtake the delayed
            // one.
            FBusy = true;
            // With the socket as context, the timer's call is dropped if the socket is destroyed
            // first.
            QTimer::singleShot(aResponse.DelayMs, FSocket, send);
        } else {
            send();
        }
    }

    QTcpSocket* FSocket;
    int FIndex;
    FakeHttpServer::TImpl* FImpl;
    QByteArray FBuffer;
    FakeHttpRequest FRequest;
    bool FHaveHead = false;
    bool FContinueSent = false;
    bool FBusy = false;
};

}  // namespace

class TFakeHttpThread : public QThread {
public:
    TFakeHttpThread(FakeHttpServer::TImpl* aImpl, quint16 aPort) : FImpl(aImpl), FPort(aPort) {}

    // Blocks until the server listens (or failed to).
    bool WaitReady() {
        FReady.acquire();
        return FListening;
    }

protected:
    void run() override {
        // Created inside run so that the server and its sockets belong to this thread and their
        // signals are handled by its event loop.
        QTcpServer server;
        FListening = server.listen(QHostAddress(QHostAddress::LocalHost), FPort);
        // Stored before the semaphore is released, so Port and BaseUrl are right as soon as Start
        // returns.
        if (FListening) FImpl->Port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server]() {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto connection = std::make_shared<TConnection>(socket, FImpl->NewConnection(), FImpl);
                // The lambda holds the lasting reference to the connection object, which therefore
                // lives as long as its socket.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [connection]() { connection->OnData(); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Released on failure too; otherwise Start would wait forever.
        FReady.release();
        if (!FListening) return;
        exec();
        server.close();
        // Sockets still open are children of the server and go with it.
    }

private:
    FakeHttpServer::TImpl* FImpl;
    quint16 FPort;
    QSemaphore FReady;
    bool FListening = false;
};

FakeHttpServer::FakeHttpServer() : FImpl(std::make_unique<TImpl>()) {}

FakeHttpServer::~FakeHttpServer() { Stop(); }

bool FakeHttpServer::Start(quint16 aPort) {
    // A second Start replaces the running thread. Recorded requests, queued answers and the
    // connection count carry over.
    Stop();
    FImpl->Thread = std::make_unique<TFakeHttpThread>(FImpl.get(), aPort);
    FImpl->Thread->start();
    if (FImpl->Thread->WaitReady()) return true;
    // On failure run returns by itself, so there is no event loop to quit.
    FImpl->Thread->wait();
    FImpl->Thread.reset();
    return false;
}

// Does nothing when no thread runs, so it can be called repeatedly. After wait no handler is still
// at work, and an owner may then destroy the state its handler uses.
void FakeHttpServer::Stop() {
    if (!FImpl->Thread) return;
    FImpl->Thread->quit();
    FImpl->Thread->wait();
    FImpl->Thread.reset();
}

// 0 until a first successful Start; after Stop it keeps the last port.
quint16 FakeHttpServer::Port() const { return FImpl->Port; }

QString FakeHttpServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FImpl->Port); }

// An empty handler brings the queue and the default answer back into use.
void FakeHttpServer::SetHandler(THandler aHandler) {
    QMutexLocker lock(&FImpl->Mutex);
    FImpl->Handler = std::move(aHandler);
}

void FakeHttpServer::Enqueue(const FakeHttpResponse& aResponse) {
    QMutexLocker lock(&FImpl->Mutex);
    FImpl->Queue.append(aResponse);
}

void FakeHttpServer::SetDefaultResponse(const FakeHttpResponse& aResponse) {
    QMutexLocker lock(&FImpl->Mutex);
    FImpl->Default = aResponse;
}

QList<FakeHttpRequest> FakeHttpServer::Requests() const {
    QMutexLocker lock(&FImpl->Mutex);
    return FImpl->Requests;
}

int FakeHttpServer::RequestCount() const {
    QMutexLocker lock(&FImpl->Mutex);
    return FImpl->Requests.size();
}

int FakeHttpServer::ConnectionCount() const {
    QMutexLocker lock(&FImpl->Mutex);
    return FImpl->Connections;
}

void FakeHttpServer::ClearRequests() {
    QMutexLocker lock(&FImpl->Mutex);
    // Leaves the connection count and the queued answers as they are.
    FImpl->Requests.clear();
}

// Counts all requests since the last ClearRequests, not just new ones. Waiting releases the mutex,
// so the server thread can record; with aCount 3, the wake-ups for requests 1 and 2 go back to
// sleep.
bool FakeHttpServer::WaitForRequests(int aCount, int aTimeoutMs) const {
    QDeadlineTimer deadline(aTimeoutMs);
    QMutexLocker lock(&FImpl->Mutex);
    while (FImpl->Requests.size() < aCount) {
        // The deadline covers the whole wait and does not restart at a wake-up. The count is
        // checked once more on timeout, in case the last request came in just then.
        if (!FImpl->Changed.wait(&FImpl->Mutex, deadline)) return FImpl->Requests.size() >= aCount;
    }
    return true;
}
