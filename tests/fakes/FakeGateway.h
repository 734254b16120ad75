#pragma once
// Loopback stand-in of the access-control gateway: listens on 127.0.0.1, and
// to every client that connects plays a script of writes (each chunk written
// on its own after its delay), then optionally closes. Everything received is
// recorded.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

class FakeGateway : public QObject {
    Q_OBJECT
public:
    struct Step {
        QByteArray bytes;
        int delayMs = 0;  // wait before writing these bytes
    };

    explicit FakeGateway(QObject* aParent = nullptr);
    ~FakeGateway() override;

    // Listens on 127.0.0.1 at a free port.
    bool Listen();
    quint16 Port() const { return FServer.serverPort(); }
    // Stops listening: a connection to Port() is then refused.
    void Close();

    void SetScript(std::vector<Step> aSteps) { FSteps = std::move(aSteps); }
    void SetCloseAfterScript(bool v) { FCloseAfterScript = v; }

    int ConnectionCount() const { return FConnections; }
    const QByteArray& Received() const { return FReceived; }
    bool ScriptDone() const { return FScriptDone; }
    // Milliseconds since the last chunk was written, -1 before.
    qint64 MsSinceLastWrite() const { return FLastWrite.isValid() ? FLastWrite.elapsed() : -1; }

    // STX, the text, ETX.
    static QByteArray Frame(const QByteArray& aJson);
    // A card-read frame with the gateway's member names.
    static QByteArray CardFrame(const QByteArray& aCardNumber, const QByteArray& aDeviceId = "GAT-1");

private:
    void OnNewConnection();
    void PlayStep(QPointer<QTcpSocket> aSocket, size_t aIndex);

    QTcpServer FServer;
    std::vector<Step> FSteps;
    bool FCloseAfterScript = false;
    bool FScriptDone = false;
    int FConnections = 0;
    QByteArray FReceived;
    QElapsedTimer FLastWrite;
    QList<QPointer<QTcpSocket>> FClients;
};
