/*
 * Serves stored entries over HTTP from a second thread, where Host owns the listener and the
 * sockets. A request passes from OnRead through FakeUpdateServer::Record and Build to Send. Tests
 * change entries and the trickle settings from their own thread, so FMutex guards these and the
 * request list, and Host reaches them only through the owner's locking methods. The constructor
 * returns once the port is known, and the destructor takes Host down on its own thread before
 * ending that thread.
 */
#include "FakeUpdateServer.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using Misbehaviour = FakeUpdateServer::TMisbehaviour;

QByteArray reason(int aStatus) {
    switch (aStatus) {
        case 200: return "OK";
        case 206: return "Partial Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 416: return "Range Not Satisfiable";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Build fills this in and Send writes it out. The length is kept apart from the body so that an
// answer can announce more than it sends, or announce nothing.
struct Answer {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;          // what is sent (may be cut)
    qint64 contentLength = -1;  // announced; -1 = no header
    bool close = false;
    bool slow = false;
};

// Parses "bytes=a-b" / "bytes=a-" against a size; false when unusable.
bool parseRange(const QByteArray& aRange, qint64 aSize, qint64& aFrom, qint64& aTo) {
    if (!aRange.startsWith("bytes=")) return false;
    const QByteArray value = aRange.mid(6).trimmed();
    const qsizetype dash = value.indexOf('-');
    // Refuses a value without a dash and also the suffix form "bytes=-500", where the dash comes
    // first. A list such as "0-9,20-29" fails further down, because "9,20-29" is not a number.
    if (dash <= 0) return false;
    bool ok = false;
    aFrom = value.left(dash).toLongLong(&ok);
    if (!ok) return false;
    const QByteArray to = value.mid(dash + 1);
    aTo = to.isEmpty() ? aSize - 1 : to.toLongLong(&ok);
    if (!ok) return false;
    // An end past the file is cut back: for 100 bytes, "bytes=90-200" becomes 90 to 99. A start
    // past the end is left for Build to refuse.
    if (aTo > aSize - 1) aTo = aSize - 1;
    return true;
}

QPair<QByteArray, QByteArray> header(const QByteArray& aName, const QByteArray& aValue) { return {aName, aValue}; }

const QByteArray kErrorPage = "<html><body><h1>Error</h1><p>Something went wrong.</p></body></html>";

class Host : public QObject {
public:
    explicit Host(FakeUpdateServer* aOwner) : FOwner(aOwner) {}

    // Has to run on the thread Host lives on, because the listener is created here as its child.
    // Returns the port the system picked, or 0 when listening fails.
    quint16 Listen() {
        FServer = new QTcpServer(this);
        if (!FServer->listen(QHostAddress::LocalHost, 0)) return 0;
        QObject::connect(FServer, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = FServer->nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { OnRead(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        return FServer->serverPort();
    }

private:
    // A read may bring part of a request or several at once, so bytes gather per socket and the
    // loop answers each complete head in turn. Only heads are taken off the buffer, so requests
    // must come without a body.
    void OnRead(QTcpSocket* aSocket) {
        QByteArray& buffer = FBuffers[aSocket];
        buffer += aSocket->readAll();
        for (;;) {
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray head = buffer.left(end);
            buffer.remove(0, end + 4);
            const QList<QByteArray> lines = head.split('\n');
            // Splitting at the line feed leaves a carriage return on each line, which trimming
            // removes.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            FakeUpdateServer::TRequest request;
            request.Method = first.value(0);
            request.Path = first.value(1);
            bool clientCloses = false;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0) continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "range") request.Range = value;
                if (name == "connection" && value.toLower() == "close") clientCloses = true;
            }
            // Recorded before anything is sent, so a client that has its answer can count on
            // finding the request in the list.
            FOwner->Record(request);
            Answer answer = Build(request);
            if (clientCloses) answer.close = true;
            Send(aSocket, request.Method == "HEAD", answer);
            if (answer.close) {
                // This ends the entry that the buffer reference points to, so the loop must be
                // left at once. Later requests already in the buffer go unanswered.
                FBuffers.remove(aSocket);
                return;
            }
        }
    }

    // Works on its own copy of the entry, so a test may replace the file meanwhile. The result
    // describes a GET's body even for HEAD; Send leaves the body out.
    Answer Build(const FakeUpdateServer::TRequest& aRequest) const {
        Answer a;
        FakeUpdateServer::TEntry entry;
        if (!FOwner->Lookup(aRequest.Path, entry)) {
            a.status = 404;
            a.headers.append(header("Content-Type", "text/html"));
            a.body = kErrorPage;
            a.contentLength = a.body.size();
            return a;
        }
        // Fixed answers go out as stored, whatever the method or Range header.
        if (entry.Fixed) {
            a.status = entry.Status;
            a.headers = entry.Headers;
            a.body = entry.Body;
            a.contentLength = a.body.size();
            return a;
        }
        const bool get = aRequest.Method == "GET";
        const qint64 size = entry.Body.size();
        const Misbehaviour m = entry.Misbehaviour;
        if (get && m == Misbehaviour::ErrorOnGet) {
            a.status = 500;
            a.headers.append(header("Content-Type", "text/html"));
            a.body = kErrorPage;
            a.contentLength = a.body.size();
            return a;
        }
        // With IgnoreRangeOnGet a HEAD still honours the range and gets 206, while a GET for the
        // same range gets 200 and the whole body.
        const bool ranges = m != Misbehaviour::NoRanges && !(get && m == Misbehaviour::IgnoreRangeOnGet);
        if (m != Misbehaviour::NoRanges) a.headers.append(header("Accept-Ranges", "bytes"));
        a.headers.append(header("Content-Type", "application/octet-stream"));
        qint64 from = 0, to = size - 1;
        if (ranges && !aRequest.Range.isEmpty()) {
            // Any range on an empty file ends here, since even a start of 0 is not below a size of
            // 0.
            if (!parseRange(aRequest.Range, size, from, to) || from >= size || to < from) {
                a.status = 416;
                a.headers.append(header("Content-Range", "bytes */" + QByteArray::number(size)));
                a.contentLength = 0;
                return a;
            }
            a.status = 206;
            a.headers.append(header("Content-Range", "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) +
                                                   '/' + QByteArray::number(size)));
        }
        // Both ends are inclusive: "bytes=2-5" of a 10-byte file takes 4 bytes from offset 2 and
        // is labelled "bytes 2-5/10". Without a range this is the whole body.
        a.body = entry.Body.mid(from, to - from + 1);
        a.contentLength = a.body.size();
        if (m == Misbehaviour::NoContentLength) {
            a.contentLength = -1;
            // With no length given, only the end of the connection tells a client that the body is
            // complete. A HEAD has no body, so its connection can stay open.
            a.close = get;
        }
        if (get && m == Misbehaviour::ShortBody) {
            // The announced length was set above and stays: a 1000-byte file promises 1000 bytes,
            // sends 500 and closes.
            a.body = a.body.left(a.body.size() / 2);
            a.close = true;
        }
        a.slow = get && m == Misbehaviour::Slow;
        return a;
    }

    void Send(QTcpSocket* aSocket, bool aHead, const Answer& aAnswer) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(aAnswer.status) + ' ' + reason(aAnswer.status) + "\r\n";
        for (const auto& h : aAnswer.headers) out += h.first + ": " + h.second + "\r\n";
        if (aAnswer.contentLength >= 0) out += "Content-Length: " + QByteArray::number(aAnswer.contentLength) + "\r\n";
        out += aAnswer.close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        out += "\r\n";
        aSocket->write(out);
        if (aHead) {
            // Closing this way lets data already written go out first.
            if (aAnswer.close) aSocket->disconnectFromHost();
            return;
        }
        if (!aAnswer.slow) {
            aSocket->write(aAnswer.body);
            if (aAnswer.close) aSocket->disconnectFromHost();
            return;
        }
        // Trickle the body; the socket owns the timer, so a dropped client ends it.
        auto* timer = new QTimer(aSocket);
        // Shared so that the position carries over from one tick to the next.
        auto offset = std::make_shared<qsizetype>(0);
        // The answer is gone by the time the timer fires, so the lambda needs a body of its own.
        const QByteArray body = aAnswer.body;
        const int chunk = FOwner->SlowChunk();
        const bool close = aAnswer.close;
        QObject::connect(timer, &QTimer::timeout, aSocket, [aSocket, timer, offset, body, chunk, close] {
            // The last piece is simply shorter: 150 bytes in chunks of 64 go out as 64, 64 and 22.
            aSocket->write(body.mid(*offset, chunk));
            *offset += chunk;
            if (*offset >= body.size()) {
                timer->stop();
                timer->deleteLater();
                if (close) aSocket->disconnectFromHost();
            }
        });
        timer->start(FOwner->SlowInterval());
    }

    FakeUpdateServer* FOwner;
    QTcpServer* FServer = nullptr;
    // Used only on the server thread, hence without a lock.
    QHash<QTcpSocket*, QByteArray> FBuffers;
};

}  // namespace

FakeUpdateServer::FakeUpdateServer() : FThread(std::make_unique<QThread>()) {
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    auto* host = new Host(this);
    host->moveToThread(FThread.get());
    FHost = host;
    FThread->start();
    // Waits until Listen has run on the new thread, so FPort is final before a test can ask for
    // it.
    QMetaObject::invokeMethod(host, [this, host] { FPort = host->Listen(); }, Qt::BlockingQueuedConnection);
    if (FPort == 0) {
        std::fprintf(stderr, "FakeUpdateServer: cannot listen on 127.0.0.1\n");
        std::abort();
    }
}

FakeUpdateServer::~FakeUpdateServer() {
    // Sockets and server are children of the host: delete it on its own thread.
    QObject* host = FHost;
    // Needs the thread's event loop still running, so it comes before quit. Waiting here also
    // means no request can reach the owner's members afterwards.
    QMetaObject::invokeMethod(host, [host] { delete host; }, Qt::BlockingQueuedConnection);
    FThread->quit();
    FThread->wait();
}

QString FakeUpdateServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPort); }

// Replaces the path's whole entry, so an earlier fixed answer or misbehaviour does not linger.
void FakeUpdateServer::SetFile(const QByteArray& aPath, const QByteArray& aBody, TMisbehaviour aMisbehaviour) {
    TEntry e;
    e.Body = aBody;
    e.Misbehaviour = aMisbehaviour;
    QMutexLocker lock(&FMutex);
    for (auto& p : FEntries)
        if (p.first == aPath) {
            p.second = e;
            return;
        }
    FEntries.append({aPath, e});
}

void FakeUpdateServer::SetAnswer(const QByteArray& aPath, int aStatus, const QByteArray& aBody,
                                 const QList<QPair<QByteArray, QByteArray>>& aHeaders) {
    TEntry e;
    // Makes Build skip ranges and misbehaviour for this path.
    e.Fixed = true;
    e.Status = aStatus;
    e.Body = aBody;
    e.Headers = aHeaders;
    QMutexLocker lock(&FMutex);
    for (auto& p : FEntries)
        if (p.first == aPath) {
            p.second = e;
            return;
        }
    FEntries.append({aPath, e});
}

void FakeUpdateServer::Remove(const QByteArray& aPath) {
    QMutexLocker lock(&FMutex);
    for (qsizetype i = 0; i < FEntries.size(); ++i)
        if (FEntries[i].first == aPath) {
            FEntries.removeAt(i);
            return;
        }
}

void FakeUpdateServer::SetSlow(int aChunkBytes, int aIntervalMs) {
    QMutexLocker lock(&FMutex);
    // At least one byte per tick; with 0 the offset would never advance and the timer would never
    // stop.
    FSlowChunk = aChunkBytes > 0 ? aChunkBytes : 1;
    FSlowInterval = aIntervalMs >= 0 ? aIntervalMs : 0;
}

QList<FakeUpdateServer::TRequest> FakeUpdateServer::Requests() const {
    QMutexLocker lock(&FMutex);
    return FRequests;
}

void FakeUpdateServer::ClearRequests() {
    QMutexLocker lock(&FMutex);
    FRequests.clear();
}

// Copies the entry out under the lock and matches the path exactly, query included. When nothing
// matches, aEntry is left untouched.
bool FakeUpdateServer::Lookup(const QByteArray& aPath, TEntry& aEntry) const {
    QMutexLocker lock(&FMutex);
    for (const auto& p : FEntries)
        if (p.first == aPath) {
            aEntry = p.second;
            return true;
        }
    return false;
}

void FakeUpdateServer::Record(const TRequest& aRequest) {
    QMutexLocker lock(&FMutex);
    FRequests.append(aRequest);
}

// Send reads this once per slow answer, so a later SetSlow does not change the chunk size of a
// body already trickling.
int FakeUpdateServer::SlowChunk() const {
    QMutexLocker lock(&FMutex);
    return FSlowChunk;
}

int FakeUpdateServer::SlowInterval() const {
    QMutexLocker lock(&FMutex);
    return FSlowInterval;
}
