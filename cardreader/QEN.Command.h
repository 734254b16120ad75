#pragma once
// Interpreter of the gateway's frames (STX, one JSON object, ETX) and builder
// of the two response frames. A received frame fires at most one event; a
// frame that is no JSON object, names no known command or whose event is not
// assigned is ignored.

#include "QEN.Command.Schema.h"

#include <QObject>
#include <QString>
#include <functional>

using TQEN_ForceDoorOpen = std::function<void(QObject* Sender, const QString& UniqueDeviceId, int Door)>;
using TQEN_ForceDoorOpenWithCard =
    std::function<void(QObject* Sender, const QString& CardNumber, const QString& UniqueDeviceId, int ForceAccess)>;
using TQEN_InitDeviceRequest = std::function<void(QObject* Sender, const QString& pUniqueDeviceId,
                                                  const QString& pDeviceType, const QString& pRemoteLocation,
                                                  int pTcpPort)>;
using TQEN_InitDeviceResponse =
    std::function<void(QObject* Sender, const QString& pUniqueDeviceId, bool pSuccessful, const QString& pResultText)>;
using TQEN_RemoveDeviceRequest = std::function<void(QObject* Sender, const QString& pUniqueDeviceId)>;
using TQEN_RemoveDeviceResponse = std::function<void(QObject* Sender, bool pResult)>;
using TQEN_CardReaderRequest =
    std::function<void(QObject* Sender, const QString& pCardNumber, const QString& pUniqueDeviceId)>;
using TQEN_AccessRequest = std::function<void(QObject* Sender, int pAccReqId)>;

class TQENCommand : public QObject {
    Q_OBJECT
public:
    explicit TQENCommand(QObject* aParent = nullptr) : QObject(aParent) {}

    TQEN_ForceDoorOpen onQEN_ForceDoorOpen;
    TQEN_ForceDoorOpenWithCard onQEN_ForceDoorOpenWithCard;
    TQEN_InitDeviceRequest onQEN_InitDeviceRequest;
    TQEN_InitDeviceResponse onQEN_InitDeviceResponse;
    TQEN_RemoveDeviceRequest onQEN_RemoveDeviceRequest;
    TQEN_RemoveDeviceResponse onQEN_RemoveDeviceResponse;
    TQEN_CardReaderRequest onQEN_CardReaderRequest;
    TQEN_AccessRequest onQEN_AccessRequest;

    // Interprets one received frame. A member value of the wrong kind raises
    // EConvertError to the caller; the event is then not fired.
    void CommandInterpreter(QObject* Sender, const QString& pCommandReceived);

    // Complete frames (STX, JSON, ETX) of the two responses.
    static QString QEN_InitDeviceResponseQEN(const QString& pUniqueDeviceId, bool pSuccessful,
                                             const QString& pResultText);
    static QString QEN_RemoveDeviceResponseQEN(bool pResult);

    // Writing it interprets the text with this object as the sender.
    const QString& BufReceivedJson() const { return FBufReceivedJson; }
    void SetBufReceivedJson(const QString& v);

private:
    bool HasHandler(TQENCommands aCommand) const;
    void Dispatch(QObject* Sender, TQENCommands aCommand, const QJsonObject& aJson);

    QString FBufReceivedJson;
};
