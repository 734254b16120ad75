#include "Sys.Socket.Client.h"

#include "Gat.Config.h"
#include "Sys.Exceptions.h"
#include "SysLog.h"

#include <QTcpSocket>
#include <exception>

namespace {

constexpr char kStx = '\x02';
constexpr int kDefaultConnectTimeoutMs = 5000;

// Logging must never take the socket's event down with it.
void safeLog(const QString& aText, TLogLevel aLevel) {
    try {
        TSysLog::GetInstance().Log(aText, aLevel, false);
    } catch (const std::exception&) {
    }
}

QString exceptionText(const std::exception& e) {
    if (const auto* sys = dynamic_cast<const ESysError*>(&e)) return sys->Message();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

TSysSocketClient::TSysSocketClient(QObject* AOwner) : QObject(AOwner) { DataModuleCreate(this); }

TSysSocketClient::~TSysSocketClient() {
    FConnectTimer.stop();
    if (WSocket) {
        // Our own closing is no loss of the connection.
        WSocket->disconnect(this);
        WSocket->abort();
    }
}

void TSysSocketClient::DataModuleCreate(QObject* Sender) { InitSocket(); }

bool TSysSocketClient::IsConnected() const { return FConnected && !FLost; }

void TSysSocketClient::InitSocket() {
    WSocket = new QTcpSocket(this);
    connect(WSocket, &QTcpSocket::readyRead, this, &TSysSocketClient::ReadyRead);
    connect(WSocket, &QTcpSocket::disconnected, this, &TSysSocketClient::Disconnected);
    connect(WSocket, &QTcpSocket::errorOccurred, this, &TSysSocketClient::SocketError);
    connect(WSocket, &QTcpSocket::connected, this, [this] {
        FConnected = true;
        FConnectTimer.stop();
    });
    FConnectTimer.setSingleShot(true);
    connect(&FConnectTimer, &QTimer::timeout, this, &TSysSocketClient::ConnectTimeout);

    try {
        const TGatConfig& config = TGatConfig::GetInstance();
        if (config.Proto().trimmed().compare(QLatin1String("tcp"), Qt::CaseInsensitive) != 0)
            throw EConfigError(QStringLiteral("Protocolo não suportado: \"%1\".").arg(config.Proto()));
        bool ok = false;
        const uint port = config.PortQEN().trimmed().toUInt(&ok);
        if (!ok || port == 0 || port > 65535)
            throw EConfigError(QStringLiteral("Porta inválida: \"%1\".").arg(config.PortQEN()));
        const QString host = config.AddrClientQEN().trimmed();
        if (host.isEmpty()) throw EConfigError(QStringLiteral("Endereço do serviço em falta."));
        int timeout = config.ConnectTimeoutQEN().trimmed().toInt(&ok);
        if (!ok || timeout <= 0) timeout = kDefaultConnectTimeoutMs;
        FLines.SetLineEnd(config.LineEnd().isEmpty() ? '\x03' : config.LineEnd().at(0));

        FConnectTimer.start(timeout);
        WSocket->connectToHost(host, static_cast<quint16>(port));
    } catch (const std::exception& e) {
        FConnectTimer.stop();
        FLost = true;
        const QString reason = QStringLiteral("Service Stop") + u':' + exceptionText(e);
        safeLog(reason, TLogLevel::LLevelLowDetail);
        // Reported from the event loop so that the owner's handler is in place.
        QTimer::singleShot(0, this, [this, reason] { ReportLost(reason); });
    }
}

bool TSocketLineSplitter::NextLine(QByteArray& aLine) {
    while (!FBuffer.isEmpty()) {
        if (FDiscarding) {
            // Skip the rest of an overlong line, but take up again at the
            // start of the next frame.
            qsizetype i = 0;
            while (i < FBuffer.size() && FBuffer.at(i) != kStx && FBuffer.at(i) != FLineEnd) ++i;
            if (i == FBuffer.size()) {
                FBuffer.clear();
                return false;
            }
            FBuffer.remove(0, FBuffer.at(i) == FLineEnd ? i + 1 : i);
            FDiscarding = false;
            continue;
        }
        const qsizetype end = FBuffer.indexOf(FLineEnd);
        if (end < 0) {
            if (FBuffer.size() > LineLimit) {
                // Keep a frame that starts inside the junk; drop the rest.
                const qsizetype start = FBuffer.lastIndexOf(kStx);
                if (start > 0 && FBuffer.size() - start <= LineLimit) {
                    FBuffer.remove(0, start);
                } else {
                    FBuffer.clear();
                    FDiscarding = true;
                }
            }
            return false;
        }
        if (end > LineLimit) {
            // An overlong line is dropped, unless a frame of fitting length
            // starts inside it (junk and a frame read in one go).
            const qsizetype start = FBuffer.lastIndexOf(kStx, end);
            FBuffer.remove(0, start > 0 && end - start <= LineLimit ? start : end + 1);
            continue;
        }
        aLine = FBuffer.left(end + 1);
        FBuffer.remove(0, end + 1);
        return true;
    }
    return false;
}

bool TSocketLineSplitter::TakeRest(QByteArray& aLine) {
    const bool line = !FDiscarding && !FBuffer.isEmpty() && FBuffer.size() <= LineLimit;
    if (line) aLine = FBuffer;
    FBuffer.clear();
    FDiscarding = false;
    return line;
}

void TSysSocketClient::ReadyRead() {
    FLines.Append(WSocket->readAll());
    SplitLines();
}

void TSysSocketClient::SplitLines() {
    const QPointer<TSysSocketClient> alive(this);
    while (alive && FLines.NextLine(FLine)) WSocketDataAvailable(WSocket, 0);
}

void TSysSocketClient::WSocketDataAvailable(QObject* Sender, quint16 ErrCode) {
    const QString received = QString::fromLocal8Bit(FLine);
    FLine.clear();
    if (ErrCode != 0)
        safeLog(QStringLiteral("Socket Data Available, error code: %1, message: %2").arg(ErrCode).arg(received),
                TLogLevel::LLevelHighDetail);
    if (!OnJSONReceived) return;
    try {
        OnJSONReceived(this, received);
    } catch (const std::exception& e) {
        // A frame with values of the wrong kind is dropped; the next one counts.
        safeLog(QStringLiteral("Comando do serviço ignorado: ") + exceptionText(e), TLogLevel::LLevelLowDetail);
    }
}

void TSysSocketClient::Disconnected() {
    // What came after the last ETX is one more line, without its ETX.
    if (FLines.TakeRest(FLine)) {
        const QPointer<TSysSocketClient> alive(this);
        WSocketDataAvailable(WSocket, 0);
        if (!alive) return;
    }
    Fail(QStringLiteral("O serviço do leitor de cartões fechou a ligação."));
}

void TSysSocketClient::SocketError() {
    // A close by the peer is handled when the socket reports it disconnected.
    if (FConnected && WSocket->error() == QAbstractSocket::RemoteHostClosedError) return;
    const TGatConfig& config = TGatConfig::GetInstance();
    Fail(QStringLiteral("Sem ligação ao serviço do leitor de cartões (%1:%2): %3")
             .arg(config.AddrClientQEN(), config.PortQEN(), WSocket->errorString()));
}

void TSysSocketClient::ConnectTimeout() {
    if (FConnected) return;
    const TGatConfig& config = TGatConfig::GetInstance();
    const QString reason = QStringLiteral("Tempo de ligação ao serviço do leitor de cartões esgotado (%1:%2).")
                               .arg(config.AddrClientQEN(), config.PortQEN());
    WSocket->disconnect(this);
    WSocket->abort();
    Fail(reason);
}

void TSysSocketClient::Fail(const QString& aReason) {
    if (FLost) return;
    FLost = true;
    FConnectTimer.stop();
    safeLog(aReason, TLogLevel::LLevelLowDetail);
    ReportLost(aReason);
}

void TSysSocketClient::ReportLost(const QString& aReason) {
    if (OnConnectionLost) OnConnectionLost(this, aReason);
}
