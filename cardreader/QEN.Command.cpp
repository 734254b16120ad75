#include "QEN.Command.h"

#include "SysMisc.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

QString frameOf(const QJsonObject& aJson) {
    return TSysMisc::AddStxEtx(QString::fromUtf8(QJsonDocument(aJson).toJson(QJsonDocument::Compact)));
}

}  // namespace

void TQENCommand::CommandInterpreter(QObject* Sender, const QString& pCommandReceived) {
    // A frame is STX ... ETX; anything else (no STX, or a line cut short by a
    // closing peer) is no command.
    const qsizetype stx = pCommandReceived.indexOf(QChar(0x02));
    const qsizetype etx = pCommandReceived.indexOf(QChar(0x03));
    if (stx < 0 || etx < stx) return;
    const QString body = TSysMisc::RemoveStxEtx(pCommandReceived);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return;
    const QJsonObject json = doc.object();

    const QString key = QStringLiteral("Caption");
    QJsonValue caption = json.value(key);
    if (caption.isUndefined()) caption = json.value(TSysMisc::ShiftFirtsLetter(key));
    if (!caption.isString()) return;

    const std::optional<TQENCommands> command = QENCommandFromName(caption.toString());
    if (!command || !HasHandler(*command)) return;
    Dispatch(Sender, *command, json);
}

bool TQENCommand::HasHandler(TQENCommands aCommand) const {
    switch (aCommand) {
        case TQENCommands::QEN_ForceDoorOpen: return bool(onQEN_ForceDoorOpen);
        case TQENCommands::QEN_ForceDoorOpenWithCard: return bool(onQEN_ForceDoorOpenWithCard);
        case TQENCommands::QEN_InitDeviceRequest: return bool(onQEN_InitDeviceRequest);
        case TQENCommands::QEN_InitDeviceResponse: return bool(onQEN_InitDeviceResponse);
        case TQENCommands::QEN_RemoveDeviceRequest: return bool(onQEN_RemoveDeviceRequest);
        case TQENCommands::QEN_RemoveDeviceResponse: return bool(onQEN_RemoveDeviceResponse);
        case TQENCommands::QEN_CardReaderRequest: return bool(onQEN_CardReaderRequest);
        case TQENCommands::QEN_AccessRequest: return bool(onQEN_AccessRequest);
    }
    return false;
}

void TQENCommand::Dispatch(QObject* Sender, TQENCommands aCommand, const QJsonObject& aJson) {
    switch (aCommand) {
        case TQENCommands::QEN_ForceDoorOpen: {
            TQEN_ForceDoorOpenSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_ForceDoorOpen(Sender, msg.UniqueDeviceId(), msg.Door());
            break;
        }
        case TQENCommands::QEN_ForceDoorOpenWithCard: {
            TQEN_ForceDoorOpenWithCardSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_ForceDoorOpenWithCard(Sender, msg.CardNumber(), msg.UniqueDeviceId(), msg.ForceAccess());
            break;
        }
        case TQENCommands::QEN_InitDeviceRequest: {
            TQEN_InitDeviceRequestSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_InitDeviceRequest(Sender, msg.UniqueDeviceId(), msg.DeviceType(), msg.RemoteLocation(),
                                    msg.TcpPort());
            break;
        }
        case TQENCommands::QEN_InitDeviceResponse: {
            TQEN_InitDeviceResponseSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_InitDeviceResponse(Sender, msg.UniqueDeviceId(), msg.Successful(), msg.Resulttext());
            break;
        }
        case TQENCommands::QEN_RemoveDeviceRequest: {
            TQEN_RemoveDeviceRequestSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_RemoveDeviceRequest(Sender, msg.UniqueDeviceId());
            break;
        }
        case TQENCommands::QEN_RemoveDeviceResponse: {
            TQEN_RemoveDeviceResponseSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_RemoveDeviceResponse(Sender, msg.Parameters().Result());
            break;
        }
        case TQENCommands::QEN_CardReaderRequest: {
            TQenCardReaderRequestSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_CardReaderRequest(Sender, msg.CardNumber(), msg.UniqueDeveceId());
            break;
        }
        case TQENCommands::QEN_AccessRequest: {
            TQenAccessRequestSch msg(aCommand);
            QENDecode(aJson, msg);
            onQEN_AccessRequest(Sender, msg.AccessRequestId());
            break;
        }
    }
}

QString TQENCommand::QEN_InitDeviceResponseQEN(const QString& pUniqueDeviceId, bool pSuccessful,
                                               const QString& pResultText) {
    const TQEN_InitDeviceResponseSch msg(TQENCommands::QEN_InitDeviceResponse, pUniqueDeviceId, pSuccessful,
                                         pResultText);
    return frameOf(QENEncode(msg));
}

QString TQENCommand::QEN_RemoveDeviceResponseQEN(bool pResult) {
    const TQEN_RemoveDeviceResponseSch msg(TQENCommands::QEN_RemoveDeviceResponse, pResult);
    return frameOf(QENEncode(msg));
}

void TQENCommand::SetBufReceivedJson(const QString& v) {
    FBufReceivedJson = v;
    CommandInterpreter(this, v);
}
