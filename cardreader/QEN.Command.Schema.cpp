#include "QEN.Command.Schema.h"

#include "Sys.Exceptions.h"
#include "SysMisc.h"

#include <QJsonValue>
#include <limits>

namespace {

const char* const kCommandNames[QENCommandCount] = {
    "QEN_ForceDoorOpen",       "QEN_ForceDoorOpenWithCard", "QEN_InitDeviceRequest", "QEN_InitDeviceResponse",
    "QEN_RemoveDeviceRequest", "QEN_RemoveDeviceResponse",  "QEN_CardReaderRequest", "QEN_AccessRequest",
};

// The member of a field: exact name first, then the first one equal without
// regard to case.
QJsonValue member(const QJsonObject& aJson, const char* aFieldName, QString& aMemberName) {
    aMemberName = QENMemberName(QString::fromLatin1(aFieldName));
    const auto exact = aJson.constFind(aMemberName);
    if (exact != aJson.constEnd()) return exact.value();
    for (auto it = aJson.constBegin(); it != aJson.constEnd(); ++it)
        if (it.key().compare(aMemberName, Qt::CaseInsensitive) == 0) return it.value();
    return QJsonValue(QJsonValue::Undefined);
}

[[noreturn]] void badValue(const QString& aMemberName, const char* aKind) {
    throw EConvertError(
        QStringLiteral("Valor inválido no membro \"%1\": é esperado %2.").arg(aMemberName, QString::fromUtf8(aKind)));
}

void readText(const QJsonObject& aJson, const char* aField, QString& aValue) {
    QString name;
    const QJsonValue v = member(aJson, aField, name);
    if (v.isUndefined() || v.isNull()) return;
    // A number is refused rather than converted: a long card number would lose
    // digits through the double of the JSON reader.
    if (!v.isString()) badValue(name, "um texto");
    aValue = v.toString();
}

void readInt(const QJsonObject& aJson, const char* aField, qint32& aValue) {
    QString name;
    const QJsonValue v = member(aJson, aField, name);
    if (v.isUndefined() || v.isNull()) return;
    if (!v.isDouble()) badValue(name, "um número inteiro");
    constexpr qint64 kNotInteger = std::numeric_limits<qint64>::min();
    const qint64 i = v.toInteger(kNotInteger);
    if (i == kNotInteger || i < std::numeric_limits<qint32>::min() || i > std::numeric_limits<qint32>::max())
        badValue(name, "um número inteiro");
    aValue = static_cast<qint32>(i);
}

void readBool(const QJsonObject& aJson, const char* aField, bool& aValue) {
    QString name;
    const QJsonValue v = member(aJson, aField, name);
    if (v.isUndefined() || v.isNull()) return;
    if (!v.isBool()) badValue(name, "true ou false");
    aValue = v.toBool();
}

}  // namespace

QString QENCommandName(TQENCommands aCommand) {
    const int i = static_cast<int>(aCommand);
    if (i < 0 || i >= QENCommandCount) return QString();
    return QString::fromLatin1(kCommandNames[i]);
}

std::optional<TQENCommands> QENCommandFromName(const QString& aName) {
    for (int i = 0; i < QENCommandCount; ++i)
        if (aName == QLatin1String(kCommandNames[i])) return static_cast<TQENCommands>(i);
    return std::nullopt;
}

QString QENMemberName(const QString& aFieldName) {
    return TSysMisc::ShiftFirtsLetter(aFieldName.startsWith(u'F') ? aFieldName.mid(1) : aFieldName);
}

void QENDecode(const QJsonObject& aJson, TQEN_ForceDoorOpenSch& aMsg) {
    QString id;
    qint32 door = 0;
    readText(aJson, "FUniqueDeviceId", id);
    readInt(aJson, "FDoor", door);
    aMsg.SetUniqueDeviceId(id);
    aMsg.SetDoor(door);
}

void QENDecode(const QJsonObject& aJson, TQEN_ForceDoorOpenWithCardSch& aMsg) {
    QString card, id;
    qint32 force = 0;
    readText(aJson, "FCardNumber", card);
    readText(aJson, "FUniqueDeviceId", id);
    readInt(aJson, "FForceAccess", force);
    aMsg.SetCardNumber(card);
    aMsg.SetUniqueDeviceId(id);
    aMsg.SetForceAccess(force);
}

void QENDecode(const QJsonObject& aJson, TQEN_InitDeviceRequestSch& aMsg) {
    QString id, type, location;
    qint32 port = 0;
    readText(aJson, "FUniqueDeviceId", id);
    readText(aJson, "FDeviceType", type);
    readText(aJson, "FRemoteLocation", location);
    readInt(aJson, "FTcpPort", port);
    aMsg.SetUniqueDeviceId(id);
    aMsg.SetDeviceType(type);
    aMsg.SetRemoteLocation(location);
    aMsg.SetTcpPort(port);
}

void QENDecode(const QJsonObject& aJson, TQEN_InitDeviceResponseSch& aMsg) {
    QString id, text;
    bool ok = false;
    readText(aJson, "FUniqueDeviceId", id);
    readBool(aJson, "FSuccessful", ok);
    readText(aJson, "FResulttext", text);
    aMsg.SetUniqueDeviceId(id);
    aMsg.SetSuccessful(ok);
    aMsg.SetResulttext(text);
}

void QENDecode(const QJsonObject& aJson, TQEN_RemoveDeviceRequestSch& aMsg) {
    QString id;
    readText(aJson, "FUniqueDeviceId", id);
    aMsg.SetUniqueDeviceId(id);
}

void QENDecode(const QJsonObject& aJson, TQEN_RemoveDeviceResponseSch& aMsg) {
    QString name;
    const QJsonValue params = member(aJson, "FParameters", name);
    if (params.isUndefined() || params.isNull()) return;
    if (!params.isObject()) badValue(name, "um objeto");
    bool result = false;
    readBool(params.toObject(), "FResult", result);
    aMsg.Parameters().SetResult(result);
}

void QENDecode(const QJsonObject& aJson, TQenCardReaderRequestSch& aMsg) {
    QString card, id;
    readText(aJson, "FCardNumber", card);
    readText(aJson, "FUniqueDeveceId", id);
    aMsg.SetCardNumber(card);
    aMsg.SetUniqueDeveceId(id);
}

void QENDecode(const QJsonObject& aJson, TQenAccessRequestSch& aMsg) {
    qint32 id = 0;
    readInt(aJson, "FAccessRequestId", id);
    aMsg.SetAccessRequestId(id);
}

// The command goes under "Caption" itself: receivers look that name up first.
QJsonObject QENEncode(const TQEN_InitDeviceResponseSch& aMsg) {
    QJsonObject o;
    o.insert(QStringLiteral("Caption"), QENCommandName(aMsg.Caption()));
    o.insert(QENMemberName(QStringLiteral("FUniqueDeviceId")), aMsg.UniqueDeviceId());
    o.insert(QENMemberName(QStringLiteral("FSuccessful")), aMsg.Successful());
    o.insert(QENMemberName(QStringLiteral("FResulttext")), aMsg.Resulttext());
    return o;
}

QJsonObject QENEncode(const TQEN_RemoveDeviceResponseSch& aMsg) {
    QJsonObject params;
    params.insert(QENMemberName(QStringLiteral("FResult")), aMsg.Parameters().Result());
    QJsonObject o;
    o.insert(QStringLiteral("Caption"), QENCommandName(aMsg.Caption()));
    o.insert(QENMemberName(QStringLiteral("FParameters")), params);
    return o;
}
