/*
 * Plays a timed list of writes to whoever connects and gathers what comes back. Each new
 * connection starts the script at step 0, and PlayStep then schedules itself step by step on the
 * owner's event loop, which has to be running.
 */
#include "FakeGateway.h"

#include <QHostAddress>
#include <QTimer>

FakeGateway::FakeGateway(QObject* aParent) : QObject(aParent) {
    connect(&FServer, &QTcpServer::newConnection, this, &FakeGateway::OnNewConnection);
}

FakeGateway::~FakeGateway() {
    for (const auto& c : FClients)
        if (c) c->abort();
}

bool FakeGateway::Listen() { return FServer.listen(QHostAddress::LocalHost, 0); }

void FakeGateway::Close() { FServer.close(); }

QByteArray FakeGateway::Frame(const QByteArray& aJson) { return '\x02' + aJson + '\x03'; }

QByteArray FakeGateway::CardFrame(const QByteArray& aCardNumber, const QByteArray& aDeviceId) {
    return Frame("{\"Caption\":\"QEN_CardReaderRequest\",\"cardNumber\":\"" + aCardNumber +
                 "\",\"uniqueDeveceId\":\"" + aDeviceId + "\"}");
}

void FakeGateway::OnNewConnection() {
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        ++FConnections;
        socket->setParent(this);
        // Each write goes out as its own segment.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        FClients.append(socket);
        // Bytes from all clients go into one buffer, in the order they are read.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { FReceived.append(socket->readAll()); });
        PlayStep(socket, 0);
    }
}

// The delay counts from the previous write, not from the connection. The QPointer turns null if
// the socket is deleted while a step waits.
void FakeGateway::PlayStep(QPointer<QTcpSocket> aSocket, size_t aIndex) {
    if (!aSocket) return;
    if (aIndex >= FSteps.size()) {
        FScriptDone = true;
        if (FCloseAfterScript) aSocket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(FSteps[aIndex].delayMs, this, [this, aSocket, aIndex] {
        // A client that left ends its script here, without setting FScriptDone.
        if (!aSocket || aSocket->state() != QAbstractSocket::ConnectedState) return;
        aSocket->write(FSteps[aIndex].bytes);
        aSocket->flush();
        FLastWrite.start();
        PlayStep(aSocket, aIndex + 1);
    });
}
