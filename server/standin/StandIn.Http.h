#pragma once
// The HTTP front of the demo's loopback stand-ins of outside services (the
// AI chat-completions service, the SMS gateway): 127.0.0.1 only, one request
// per connection, read whole (the program's clients send a Content-Length;
// "Expect: 100-continue" is answered) and handed to the stand-in, whose
// reply closes the connection.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <functional>

struct TStandInRequest {
    QByteArray Method;
    QByteArray Target;  // path and query
    QByteArray Body;
    // "Expect: 100-continue": the client waits for a go before the body.
    bool ExpectContinue = false;
    // The headers as sent, the names in lower case.
    QList<QPair<QByteArray, QByteArray>> Headers;
    // The value of the header of that name (any case); empty when absent.
    QByteArray Header(const QByteArray& aName) const;
};

struct TStandInReply {
    int Status = 200;
    QByteArray ContentType = QByteArrayLiteral("application/json");
    QByteArray Body;
};

// Reading a request from the bytes received so far: Incomplete until the
// head and the whole body (Content-Length) are there; once the head is read,
// aRequest holds it. A body longer than aMaxBody, or a head longer than
// 64 KiB, is TooLarge; a chunked body is Bad.
enum class TStandInParse { Incomplete, Complete, Bad, TooLarge };
TStandInParse ParseStandInRequest(const QByteArray& aBytes, qsizetype aMaxBody, TStandInRequest& aRequest);

class TStandInHttpServer : public QTcpServer {
public:
    using THandler = std::function<TStandInReply(const TStandInRequest&)>;
    // A request that does not read is a 400, one too large a 413, both with a JSON error.
    TStandInHttpServer(qsizetype aMaxBody, THandler aHandler, QObject* aParent = nullptr);
    // aPort 0: any free port.
    bool Start(quint16 aPort);
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;

protected:
    void incomingConnection(qintptr aDescriptor) override;

private:
    qsizetype FMaxBody;
    THandler FHandler;
};
