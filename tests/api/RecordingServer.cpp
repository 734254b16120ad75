/*
 * Plays a scripted HTTP server on a thread of its own. The constructor starts the thread and waits
 * for the port; run() then cuts requests out of each connection's buffer, records each one and
 * takes the next scripted answer. The script is shared by the connections, so answers go out in
 * the order the requests complete. One mutex guards script and record, which the test's thread
 * uses while the server's thread works.
 */
#include "RecordingServer.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

QByteArray TRecordedRequest::Header(const QByteArray& aName) const {
    for (const QByteArray& line : HeaderLines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(aName, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Tells an absent header from one with an empty value; Header() returns empty for both.
bool TRecordedRequest::HasHeader(const QByteArray& aName) const {
    for (const QByteArray& line : HeaderLines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(aName, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

TScriptedAnswer TScriptedAnswer::Json(const QByteArray& aBody, const QByteArray& aStatusLine) {
    TScriptedAnswer a;
    a.StatusLine = aStatusLine;
    a.Headers << "Content-Type: application/json";
    a.Body = aBody;
    return a;
}

TRecordingServer::TRecordingServer() {
    auto ready = FReady.get_future();
    start();
    // Blocks until run() has reported, so Port() is valid once the object exists; 0 means that
    // listening failed.
    FPort = ready.get();
}

TRecordingServer::~TRecordingServer() {
    quit();
    // The thread uses the members, so it must have ended before they are destroyed.
    wait();
}

void TRecordingServer::Enqueue(const TScriptedAnswer& aAnswer) {
    QMutexLocker lock(&FMutex);
    FQueue.push_back(aAnswer);
}

QList<TRecordedRequest> TRecordingServer::Requests() const {
    QMutexLocker lock(&FMutex);
    return FRequests;
}

TScriptedAnswer TRecordingServer::NextAnswer() {
    QMutexLocker lock(&FMutex);
    // With the script used up, a call still gets a well-formed null result instead of hanging.
    if (FQueue.empty()) return TScriptedAnswer::Json(R"({"result":[null]})");
    TScriptedAnswer a = FQueue.front();
    FQueue.pop_front();
    return a;
}

void TRecordingServer::Record(const TRecordedRequest& aRequest) {
    QMutexLocker lock(&FMutex);
    FRequests << aRequest;
}

void TRecordingServer::run() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        // The promise is kept on failure too, or the constructor would wait forever.
        FReady.set_value(0);
        return;
    }
    QObject::connect(&server, &QTcpServer::newConnection, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            const int index = FConnections++;
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, index] {
                buffer->append(socket->readAll());
                // One arrival may hold several requests of a kept-alive connection, or part of
                // one; a part stays in the buffer for the next arrival.
                for (;;) {
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    QList<QByteArray> lines = buffer->left(end).split('\n');
                    for (QByteArray& l : lines)
                        if (l.endsWith('\r')) l.chop(1);
                    TRecordedRequest req;
                    req.RequestLine = lines.takeFirst();
                    req.HeaderLines = lines;
                    req.Connection = index;
                    const qsizetype length = req.Header("Content-Length").toLongLong();
                    // A missing Content-Length reads as 0. With the head ending at 100 and a
                    // length of 20, 124 bytes are needed.
                    if (buffer->size() < end + 4 + length) return;
                    req.Body = buffer->mid(end + 4, length);
                    buffer->remove(0, end + 4 + length);
                    // Recorded before the answer goes out, so a client that has its answer finds
                    // the request in Requests().
                    Record(req);

                    const TScriptedAnswer a = NextAnswer();
                    // A silent answer uses up its place in the script and leaves the connection
                    // open.
                    if (a.Silent) continue;
                    QByteArray out = a.StatusLine + "\r\n";
                    for (const QByteArray& h : a.Headers) out += h + "\r\n";
                    out += "Content-Length: " + QByteArray::number(a.Body.size()) + "\r\n";
                    if (a.Close) out += "Connection: close\r\n";
                    out += "\r\n" + a.Body;
                    socket->write(out);
                    if (a.Close) {
                        socket->disconnectFromHost();
                        return;
                    }
                }
            });
        }
    });
    FReady.set_value(server.serverPort());
    exec();
}
