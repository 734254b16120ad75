#pragma once
// The messages exchanged with the access-control gateway. Each frame carries
// one JSON object whose "Caption" member names the command; the other members
// are the fields below, named after the field without its leading F and with
// the first letter lowered (FTcpPort <-> "tcpPort").

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

// The ordinal is the order in which the interpreter tries the names.
enum class TQENCommands : int {
    QEN_ForceDoorOpen = 0,
    QEN_ForceDoorOpenWithCard,
    QEN_InitDeviceRequest,
    QEN_InitDeviceResponse,
    QEN_RemoveDeviceRequest,
    QEN_RemoveDeviceResponse,
    QEN_CardReaderRequest,
    QEN_AccessRequest,
};
inline constexpr int QENCommandCount = 8;

// The wire name of a command ("QEN_CardReaderRequest").
QString QENCommandName(TQENCommands aCommand);
// The command of an exact, case-sensitive wire name.
std::optional<TQENCommands> QENCommandFromName(const QString& aName);
// The JSON member of a field: "FTcpPort" -> "tcpPort".
QString QENMemberName(const QString& aFieldName);

class TQENCommandSchemaBase {
public:
    explicit TQENCommandSchemaBase(TQENCommands pQENCommand) : FCaption(pQENCommand) {}

    TQENCommands Caption() const { return FCaption; }
    void SetCaption(TQENCommands v) { FCaption = v; }

protected:
    TQENCommands FCaption;
};

class TQEN_ForceDoorOpenSch : public TQENCommandSchemaBase {
public:
    explicit TQEN_ForceDoorOpenSch(TQENCommands pQENCommand = TQENCommands::QEN_ForceDoorOpen)
        : TQENCommandSchemaBase(pQENCommand) {}

    const QString& UniqueDeviceId() const { return FUniqueDeviceId; }
    void SetUniqueDeviceId(const QString& v) { FUniqueDeviceId = v; }
    qint32 Door() const { return FDoor; }
    void SetDoor(qint32 v) { FDoor = v; }

private:
    QString FUniqueDeviceId;
    qint32 FDoor = 0;
};

class TQEN_ForceDoorOpenWithCardSch : public TQENCommandSchemaBase {
public:
    explicit TQEN_ForceDoorOpenWithCardSch(TQENCommands pQENCommand = TQENCommands::QEN_ForceDoorOpenWithCard)
        : TQENCommandSchemaBase(pQENCommand) {}

    const QString& CardNumber() const { return FCardNumber; }
    void SetCardNumber(const QString& v) { FCardNumber = v; }
    const QString& UniqueDeviceId() const { return FUniqueDeviceId; }
    void SetUniqueDeviceId(const QString& v) { FUniqueDeviceId = v; }
    qint32 ForceAccess() const { return FForceAccess; }
    void SetForceAccess(qint32 v) { FForceAccess = v; }

private:
    QString FCardNumber;
    QString FUniqueDeviceId;
    qint32 FForceAccess = 0;
};

class TQEN_InitDeviceRequestSch : public TQENCommandSchemaBase {
public:
    explicit TQEN_InitDeviceRequestSch(TQENCommands pQENCommand = TQENCommands::QEN_InitDeviceRequest,
                                       const QString& pUniqueDeviceId = {}, const QString& pDeviceType = {},
                                       const QString& pRemoteLocation = {}, qint32 pTcpPort = 0)
        : TQENCommandSchemaBase(pQENCommand),
          FUniqueDeviceId(pUniqueDeviceId),
          FDeviceType(pDeviceType),
          FRemoteLocation(pRemoteLocation),
          FTcpPort(pTcpPort) {}

    const QString& UniqueDeviceId() const { return FUniqueDeviceId; }
    void SetUniqueDeviceId(const QString& v) { FUniqueDeviceId = v; }
    const QString& DeviceType() const { return FDeviceType; }
    void SetDeviceType(const QString& v) { FDeviceType = v; }
    const QString& RemoteLocation() const { return FRemoteLocation; }
    void SetRemoteLocation(const QString& v) { FRemoteLocation = v; }
    qint32 TcpPort() const { return FTcpPort; }
    void SetTcpPort(qint32 v) { FTcpPort = v; }

private:
    QString FUniqueDeviceId;
    QString FDeviceType;
    QString FRemoteLocation;
    qint32 FTcpPort = 0;
};

class TQEN_InitDeviceResponseSch : public TQENCommandSchemaBase {
public:
    explicit TQEN_InitDeviceResponseSch(TQENCommands pQENCommand = TQENCommands::QEN_InitDeviceResponse,
                                        const QString& pUniqueDeviceId = {}, bool pSuccessful = false,
                                        const QString& pResultText = {})
        : TQENCommandSchemaBase(pQENCommand),
          FUniqueDeviceId(pUniqueDeviceId),
          FSuccessful(pSuccessful),
          FResulttext(pResultText) {}

    const QString& UniqueDeviceId() const { return FUniqueDeviceId; }
    void SetUniqueDeviceId(const QString& v) { FUniqueDeviceId = v; }
    bool Successful() const { return FSuccessful; }
    void SetSuccessful(bool v) { FSuccessful = v; }
    const QString& Resulttext() const { return FResulttext; }
    void SetResulttext(const QString& v) { FResulttext = v; }

private:
    QString FUniqueDeviceId;
    bool FSuccessful = false;
    QString FResulttext;
};

class TQEN_RemoveDeviceRequestSch : public TQENCommandSchemaBase {
public:
    explicit TQEN_RemoveDeviceRequestSch(TQENCommands pQENCommand = TQENCommands::QEN_RemoveDeviceRequest,
                                         const QString& pUniqueDeviceId = {})
        : TQENCommandSchemaBase(pQENCommand), FUniqueDeviceId(pUniqueDeviceId) {}

    const QString& UniqueDeviceId() const { return FUniqueDeviceId; }
    void SetUniqueDeviceId(const QString& v) { FUniqueDeviceId = v; }

private:
    QString FUniqueDeviceId;
};

class TQEN_RemoveDeviceResponseSchParams {
public:
    bool Result() const { return FResult; }
    void SetResult(bool v) { FResult = v; }

private:
    bool FResult = false;
};

class TQEN_RemoveDeviceResponseSch : public TQENCommandSchemaBase {
public:
    explicit TQEN_RemoveDeviceResponseSch(TQENCommands pQENCommand = TQENCommands::QEN_RemoveDeviceResponse,
                                          bool pResult = false)
        : TQENCommandSchemaBase(pQENCommand), FParameters(std::make_unique<TQEN_RemoveDeviceResponseSchParams>()) {
        FParameters->SetResult(pResult);
    }

    TQEN_RemoveDeviceResponseSchParams& Parameters() { return *FParameters; }
    const TQEN_RemoveDeviceResponseSchParams& Parameters() const { return *FParameters; }

private:
    std::unique_ptr<TQEN_RemoveDeviceResponseSchParams> FParameters;
};

class TQenCardReaderRequestSch : public TQENCommandSchemaBase {
public:
    explicit TQenCardReaderRequestSch(TQENCommands pQENCommand = TQENCommands::QEN_CardReaderRequest,
                                      const QString& pCardNumber = {}, const QString& pUniqueDeviceId = {})
        : TQENCommandSchemaBase(pQENCommand), FCardNumber(pCardNumber), FUniqueDeveceId(pUniqueDeviceId) {}

    const QString& CardNumber() const { return FCardNumber; }
    void SetCardNumber(const QString& v) { FCardNumber = v; }
    // The gateway spells this member "uniqueDeveceId".
    const QString& UniqueDeveceId() const { return FUniqueDeveceId; }
    void SetUniqueDeveceId(const QString& v) { FUniqueDeveceId = v; }

private:
    QString FCardNumber;
    QString FUniqueDeveceId;
};

class TQenAccessRequestSch : public TQENCommandSchemaBase {
public:
    explicit TQenAccessRequestSch(TQENCommands pQENCommand = TQENCommands::QEN_AccessRequest,
                                  qint32 pAccessRequestId = 0)
        : TQENCommandSchemaBase(pQENCommand), FAccessRequestId(pAccessRequestId) {}

    qint32 AccessRequestId() const { return FAccessRequestId; }
    void SetAccessRequestId(qint32 v) { FAccessRequestId = v; }

private:
    qint32 FAccessRequestId = 0;
};

// JSON codec of the messages. Decoding matches members to fields without
// regard to case (an exact match wins), leaves missing members at their
// defaults, ignores unknown members and raises EConvertError for a value of
// the wrong kind. Encoding writes the command under "Caption".
void QENDecode(const QJsonObject& aJson, TQEN_ForceDoorOpenSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQEN_ForceDoorOpenWithCardSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQEN_InitDeviceRequestSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQEN_InitDeviceResponseSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQEN_RemoveDeviceRequestSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQEN_RemoveDeviceResponseSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQenCardReaderRequestSch& aMsg);
void QENDecode(const QJsonObject& aJson, TQenAccessRequestSch& aMsg);

QJsonObject QENEncode(const TQEN_InitDeviceResponseSch& aMsg);
QJsonObject QENEncode(const TQEN_RemoveDeviceResponseSch& aMsg);
