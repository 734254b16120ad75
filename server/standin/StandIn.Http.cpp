/*
 * Serves one HTTP request per connection and closes it with the reply. Each arrival of bytes is
 * added to the connection's buffer and the whole buffer is parsed again from its start, so the
 * parser keeps no state between calls. The outcome decides whether to wait for more, answer an
 * error or run the handler, which is called synchronously on the server's thread.
 */
#include "StandIn.Http.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

QByteArray TStandInRequest::Header(const QByteArray& aName) const {
    const QByteArray name = aName.toLower();
    for (const auto& [key, value] : Headers)
        if (key == name) return value;
    return {};
}

TStandInParse ParseStandInRequest(const QByteArray& aBytes, qsizetype aMaxBody, TStandInRequest& aRequest) {
    const qsizetype end = aBytes.indexOf("\r\n\r\n");
    // With no blank line yet, up to 65536 bytes go on waiting; one more is refused, which bounds
    // the buffer.
    if (end < 0) return aBytes.size() > 64 * 1024 ? TStandInParse::TooLarge : TStandInParse::Incomplete;
    const QList<QByteArray> lines = aBytes.left(end).split('\n');
    const QList<QByteArray> first = lines.first().trimmed().split(' ');
    if (first.size() != 3 || !first.at(2).startsWith("HTTP/1.")) return TStandInParse::Bad;
    TStandInRequest r;
    r.Method = first.at(0);
    r.Target = first.at(1);
    // Stays 0 without a Content-Length, so such a request is complete as soon as its head is.
    qint64 length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) return TStandInParse::Bad;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok || length < 0) return TStandInParse::Bad;
        } else if (name == "transfer-encoding") {
            return TStandInParse::Bad;  // the program's clients send a length
        } else if (name == "expect") {
            r.ExpectContinue = value.toLower() == "100-continue";
        }
        r.Headers.append({name, value});
    }
    // Judged from the declared length, before the body has to arrive.
    if (length > aMaxBody) return TStandInParse::TooLarge;
    const qsizetype bodyStart = end + 4;
    // With the blank line at 100 and a length of 10, the body starts at 104 and 114 bytes are
    // needed.
    const bool whole = aBytes.size() - bodyStart >= length;
    if (whole) r.Body = aBytes.mid(bodyStart, qsizetype(length));
    // Handed over even when the body is incomplete: the caller needs ExpectContinue then. On Bad
    // and TooLarge aRequest stays untouched.
    aRequest = std::move(r);
    return whole ? TStandInParse::Complete : TStandInParse::Incomplete;
}

TStandInHttpServer::TStandInHttpServer(qsizetype aMaxBody, THandler aHandler, QObject* aParent)
    : QTcpServer(aParent), FMaxBody(aMaxBody), FHandler(std::move(aHandler)) {}

bool TStandInHttpServer::Start(quint16 aPort) { return listen(QHostAddress::LocalHost, aPort); }

// serverPort() gives the port really bound, so this is useful only after Start().
QString TStandInHttpServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

void TStandInHttpServer::incomingConnection(qintptr aDescriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(aDescriptor)) {
        delete socket;
        return;
    }
    // Shared pointers, because the lambda below runs once per arrival and must find the same
    // buffer and flag again.
    auto buffer = std::make_shared<QByteArray>();
    auto continued = std::make_shared<bool>(false);
    auto reply = [socket](const TStandInReply& aReply) {
        const QByteArray out = "HTTP/1.1 " + QByteArray::number(aReply.Status) + (aReply.Status == 200 ? " OK" : " Error") +
                               "\r\nContent-Type: " + aReply.ContentType + "\r\nConnection: close\r\nContent-Length: " +
                               QByteArray::number(aReply.Body.size()) + "\r\n\r\n" + aReply.Body;
        socket->write(out);
        // Closes after the pending bytes are written, so the reply is not cut off.
        socket->disconnectFromHost();
    };
    const qsizetype maxBody = FMaxBody;
    const THandler& handler = FHandler;
    connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, continued, reply, maxBody, &handler] {
        *buffer += socket->readAll();
        TStandInRequest request;
        switch (ParseStandInRequest(*buffer, maxBody, request)) {
        case TStandInParse::Incomplete:
            // Sent once per connection; a client waiting for it would otherwise hold its body
            // back.
            if (request.ExpectContinue && !*continued) {
                *continued = true;
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return;
        case TStandInParse::Bad: reply({400, "application/json", R"({"error":"Pedido HTTP inválido."})"}); break;
        case TStandInParse::TooLarge: reply({413, "application/json", R"({"error":"Pedido demasiado grande."})"}); break;
        case TStandInParse::Complete: reply(handler(request)); break;
        }
        // Reached once a reply is sent: bytes that still arrive must not be parsed into a second
        // one.
        buffer->clear();
        disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
