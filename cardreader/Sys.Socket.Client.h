#pragma once
// The TCP client of the gateway. Frames are lines ended by ETX; every complete
// line is handed to OnJSONReceived on the main thread, one at a time. The
// program only listens: nothing is ever sent on this connection.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QTcpSocket;

// Cuts the gateway's byte stream into lines ended by the line-end byte (ETX).
// A line longer than LineLimit is dropped, unless a frame (from its STX) of
// fitting length starts inside it; a line cut short by the close is the
// rest of the stream.
class TSocketLineSplitter {
public:
    static constexpr qsizetype LineLimit = 65536;

    void SetLineEnd(char aLineEnd) { FLineEnd = aLineEnd; }
    void Append(const QByteArray& aBytes) { FBuffer.append(aBytes); }
    // The next complete line, its line end included; false when none is complete.
    bool NextLine(QByteArray& aLine);
    // At the close: what came after the last line end, when it is one more
    // line (not empty, not part of a dropped one). The buffer is emptied.
    bool TakeRest(QByteArray& aLine);

private:
    QByteArray FBuffer;        // bytes after the last complete line
    bool FDiscarding = false;  // inside a line that outgrew LineLimit
    char FLineEnd = '\x03';
};

using TJSONReceived = std::function<void(QObject* Sender, const QString& JSONReceived)>;
// The connection could not be made or was lost; fired once, from the event loop.
using TConnectionLost = std::function<void(QObject* Sender, const QString& Reason)>;

class TSysSocketClient : public QObject {
    Q_OBJECT
public:
    // Longest line kept while waiting for its ETX; longer ones are dropped.
    static constexpr qsizetype LineLimit = TSocketLineSplitter::LineLimit;

    // Connects at once (DataModuleCreate).
    explicit TSysSocketClient(QObject* AOwner = nullptr);
    ~TSysSocketClient() override;

    void DataModuleCreate(QObject* Sender);
    // Configures the socket from TGatConfig and starts the connection. A
    // failure to start is logged and reported through OnConnectionLost.
    void InitSocket();
    // Hands the oldest complete line to OnJSONReceived.
    void WSocketDataAvailable(QObject* Sender, quint16 ErrCode);

    QTcpSocket* WSocket = nullptr;
    TJSONReceived OnJSONReceived;
    TConnectionLost OnConnectionLost;

    bool IsConnected() const;

private:
    void ReadyRead();
    void SplitLines();
    void Disconnected();
    void SocketError();
    void ConnectTimeout();
    void Fail(const QString& aReason);
    void ReportLost(const QString& aReason);

    TSocketLineSplitter FLines;
    QByteArray FLine;         // the line being handed over
    bool FConnected = false;
    bool FLost = false;
    QTimer FConnectTimer;
};
