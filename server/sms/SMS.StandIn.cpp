/*
 * Plays an SMS gateway in memory: Answer takes an HTTP request and routes it by path to a SOAP
 * side, which tells the credits of an account and counts characters, or to a JSON side, which
 * sends messages and lists what was sent. Sending transmits nothing; it checks and prices the
 * messages, takes the credits off the account and records them as delivered. Accounts, deliveries
 * and the next gateway id are shared between requests under FMutex. The constructor loads them
 * from the state file, and each change writes them back through Save. TSmsStandInServer puts
 * Answer behind an HTTP server.
 */
#include "SMS.StandIn.h"

#include "SysMisc.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// GSM 03.38: the basic set, and the extension characters sent as two.
const QString& GsmBasic() {
    static const QString k = QString::fromUtf8(
        "@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿"
        "abcdefghijklmnopqrstuvwxyzäöñüà");
    return k;
}
const QString& GsmExtension() {
    static const QString k = QString::fromUtf8("^{}\\[~]|€\f");
    return k;
}

// Lower-case hex, 64 characters; this is the form kept in FAccounts and in the state file, so
// changing it would lock out every saved account.
QByteArray PasswordDigest(const QString& aPassword) {
    return QCryptographicHash::hash(aPassword.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// The same length and bytes, without stopping at the first difference.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // A differing pair leaves a bit set that later equal bytes cannot clear.
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

TStandInReply Json(int aStatus, const QJsonObject& aBody) {
    return TStandInReply{aStatus, QByteArrayLiteral("application/json"), QJsonDocument(aBody).toJson(QJsonDocument::Compact)};
}

TStandInReply JsonError(int aStatus, const QString& aText) { return Json(aStatus, QJsonObject{{QStringLiteral("error"), aText}}); }

TStandInReply Xml(int aStatus, const QByteArray& aBody) {
    return TStandInReply{aStatus, QByteArrayLiteral("text/xml; charset=utf-8"), aBody};
}

// What ReadCall found: an empty Operation means the envelope could not be read. Params is keyed by
// local element name, and a repeated name keeps its last value.
struct TSoapCall {
    QString Operation;
    QString Namespace;
    QHash<QString, QString> Params;
};

// The body's operation element and its children; no operation when the envelope does not read.
TSoapCall ReadCall(const QByteArray& aEnvelope) {
    TSoapCall call;
    QXmlStreamReader r(aEnvelope);
    if (!r.readNextStartElement() || r.name() != u"Envelope" || r.namespaceUri() != kSoapNs) return {};
    while (r.readNextStartElement()) {
        // Anything beside the Body, such as a SOAP Header, is stepped over whole so that the loop
        // stays at this level.
        if (r.name() != u"Body" || r.namespaceUri() != kSoapNs) {
            r.skipCurrentElement();
            continue;
        }
        if (!r.readNextStartElement()) return {};
        call.Operation = r.name().toString();
        call.Namespace = r.namespaceUri().toString();
        while (r.readNextStartElement()) {
            const QString name = r.name().toString();
            call.Params.insert(name, r.readElementText(QXmlStreamReader::SkipChildElements));
        }
        break;
    }
    // A parse error ends the loops above just as the end of an element does, so it has to be asked
    // for here; otherwise half-read parameters would be taken as complete.
    if (r.hasError()) return {};
    return call;
}

// Serves both the answers and the state file, so Load depends on these names. The status is a
// constant and is not read back; the time is cut to whole seconds.
QJsonObject DeliveryJson(const TSmsDelivery& d) {
    return QJsonObject{{QStringLiteral("gatewayId"), d.GatewayId},
                       {QStringLiteral("id"), d.Id},
                       {QStringLiteral("user"), d.User},
                       {QStringLiteral("to"), d.To},
                       {QStringLiteral("text"), d.Text},
                       {QStringLiteral("parts"), d.Parts},
                       {QStringLiteral("credits"), d.Credits},
                       {QStringLiteral("status"), QStringLiteral("DELIVERED")},
                       {QStringLiteral("at"), d.At.toString(Qt::ISODate)}};
}

QByteArray PathOf(const QByteArray& aTarget) {
    const qsizetype q = aTarget.indexOf('?');
    return q < 0 ? aTarget : aTarget.left(q);
}

}  // namespace

// Writes the frame and lets aContent fill it; aContent must close each element it opens, as the
// closing calls here end whatever is innermost. With an empty aResponse the content sits directly
// in the Body, which SoapFault uses.
QByteArray TSmsStandIn::SoapEnvelope(const QString& aResponse, const std::function<void(QXmlStreamWriter&)>& aContent) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kSoapNs, QStringLiteral("soap"));
    w.writeStartElement(kSoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(kSoapNs, QStringLiteral("Body"));
    if (!aResponse.isEmpty()) {
        // Made the default before the element opens, so the response and its children are written
        // without a prefix.
        w.writeDefaultNamespace(kNamespace);
        w.writeStartElement(kNamespace, aResponse);
    }
    aContent(w);
    if (!aResponse.isEmpty()) w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray TSmsStandIn::SoapFault(const QString& aText) {
    return SoapEnvelope(QString(), [&](QXmlStreamWriter& w) {
        w.writeStartElement(kSoapNs, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:Server"));
        w.writeTextElement(QStringLiteral("faultstring"), aText);
        w.writeTextElement(QStringLiteral("detail"), QString());
        w.writeEndElement();
    });
}

QByteArray TSmsStandIn::CreditsAnswer(const QString& aStatus, const QString& aMessage, const QString& aCredits) {
    return SoapEnvelope(QStringLiteral("GetCreditsResponse"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(kNamespace, QStringLiteral("GetCreditsResult"));
        w.writeTextElement(kNamespace, QStringLiteral("GetCreditsStatus"), aStatus);
        // Null and empty differ here: a null message leaves the element out, an empty one would
        // still be written.
        if (!aMessage.isNull()) w.writeTextElement(kNamespace, QStringLiteral("GetCreditsMessage"), aMessage);
        w.writeTextElement(kNamespace, QStringLiteral("Credits"), aCredits);
        w.writeEndElement();
    });
}

QByteArray TSmsStandIn::CounterAnswer(const QString& aText) {
    const TSmsParts p = Count(aText);
    return SoapEnvelope(QStringLiteral("SmsCharCounterResponse"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(kNamespace, QStringLiteral("SmsCharCounterResult"));
        w.writeTextElement(kNamespace, QStringLiteral("CharactersCountStatus"), QStringLiteral("SUCCESS"));
        w.writeTextElement(kNamespace, QStringLiteral("CharactersNumber"), QString::number(p.Characters));
        w.writeTextElement(kNamespace, QStringLiteral("CharactersTotalNumber"), QString::number(p.TotalCharacters));
        w.writeTextElement(kNamespace, QStringLiteral("Encoding"), p.Gsm7 ? QStringLiteral("GSM7") : QStringLiteral("UCS2"));
        w.writeTextElement(kNamespace, QStringLiteral("SegmentsNumber"), QString::number(p.Parts));
        w.writeEndElement();
    });
}

QString TSmsStandIn::NoCreditsText(qint64 aCost, qint64 aBalance) {
    return QStringLiteral("Créditos insuficientes: o envio custa %1 créditos e a conta tem %2.").arg(aCost).arg(aBalance);
}

QString TSmsStandIn::BadNumberText(const QString& aNumber) { return QStringLiteral("Número de telemóvel inválido: %1").arg(aNumber); }

// An empty file name keeps everything in memory only. No lock is needed, as no other thread can
// hold the object yet.
TSmsStandIn::TSmsStandIn(const QString& aStateFile) : FStateFile(aStateFile) {
    if (!FStateFile.isEmpty()) Load();
}

// Returns false for a name already present and leaves its password and credits as they were, so
// calling it at each start does not refill a loaded account.
bool TSmsStandIn::AddAccount(const QString& aUser, const QString& aPassword, qint64 aCredits) {
    QMutexLocker lock(&FMutex);
    if (FAccounts.contains(aUser)) return false;
    FAccounts.insert(aUser, TAccount{PasswordDigest(aPassword), aCredits});
    Save();
    return true;
}

std::optional<qint64> TSmsStandIn::Balance(const QString& aUser) const {
    QMutexLocker lock(&FMutex);
    const auto it = FAccounts.constFind(aUser);
    if (it == FAccounts.cend()) return std::nullopt;
    return it->Credits;
}

QList<TSmsDelivery> TSmsStandIn::Deliveries() const {
    QMutexLocker lock(&FMutex);
    return FDeliveries;
}

// Extension characters count double, and a single character outside both sets turns the whole
// message to UCS-2. Olá holds 3 characters, but á is in neither set, so the limit is 70 instead of
// 160.
TSmsParts TSmsStandIn::Count(const QString& aText) {
    TSmsParts p;
    for (const QChar c : aText) {
        if (GsmBasic().contains(c)) p.Characters += 1;
        else if (GsmExtension().contains(c)) p.Characters += 2;
        else p.Gsm7 = false;
    }
    // The count so far left out the foreign characters, so it is replaced by the number of UTF-16
    // units; an emoji beyond the basic plane counts as 2.
    if (!p.Gsm7) p.Characters = int(aText.size());
    const int single = p.Gsm7 ? 160 : 70;
    const int part = p.Gsm7 ? 153 : 67;
    // Rounds up: 161 GSM characters give (161 + 152) / 153 = 2 parts, with a total of 306. An
    // empty text still counts as one part.
    p.Parts = p.Characters <= single ? 1 : (p.Characters + part - 1) / part;
    p.TotalCharacters = p.Parts == 1 ? single : p.Parts * part;
    return p;
}

// Zero means the number is refused, and Send relies on that. Otherwise nine characters or the
// prefix +351 give the national price, and the rest the international one.
int TSmsStandIn::CreditsPerPart(const QString& aNumber) {
    QString number = aNumber.trimmed();
    QString wrong;
    // One number a message: a list is no number.
    if (number.contains(u',') || number.contains(u';') || !TSysMisc::SMSCellPhoneValidate(number, wrong)) return 0;
    return number.size() == 9 || number.startsWith(QLatin1String("+351")) ? kNationalCredits : kInternationalCredits;
}

// Takes no lock, so the caller must hold the mutex. An unknown user and a wrong password give the
// same answer.
bool TSmsStandIn::LoginMatches(const QString& aUser, const QString& aPassword) const {
    const auto it = FAccounts.constFind(aUser);
    return it != FAccounts.cend() && SameBytes(it->PasswordDigest, PasswordDigest(aPassword));
}

// Routes by path first and method second, so a wrong method on a known path gives 405 and an
// unknown path 404. Errors keep the format of their path: a SOAP fault for the SOAP one, JSON
// elsewhere.
TStandInReply TSmsStandIn::Answer(const TStandInRequest& aRequest) {
    const QByteArray path = PathOf(aRequest.Target);
    if (path == kSoapPath) {
        if (aRequest.Method != "POST") return Xml(405, SoapFault(QStringLiteral("Método não permitido.")));
        return Soap(aRequest);
    }
    if (path == kSendPath) {
        if (aRequest.Method != "POST") return JsonError(405, QStringLiteral("Método não permitido."));
        return Send(aRequest.Body);
    }
    if (path == kStatusPath || path == kDeliveriesPath) {
        if (aRequest.Method != "GET") return JsonError(405, QStringLiteral("Método não permitido."));
        return path == kStatusPath ? Status(aRequest.Target) : AllDeliveries();
    }
    return JsonError(404, QStringLiteral("Endereço desconhecido."));
}

TStandInReply TSmsStandIn::Soap(const TStandInRequest& aRequest) {
    if (!aRequest.Header("content-type").startsWith("text/xml")) return Xml(415, SoapFault(QStringLiteral("Tipo de conteúdo não suportado.")));
    const TSoapCall call = ReadCall(aRequest.Body);
    if (call.Operation.isEmpty() || call.Namespace != kNamespace) return Xml(500, SoapFault(QStringLiteral("Server was unable to read request.")));
    // The header must be the namespace and operation joined, inside double quotes; without the
    // quotes it does not match.
    if (aRequest.Header("soapaction") != '"' + (kNamespace + call.Operation).toUtf8() + '"')
        return Xml(500, SoapFault(QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction.")));
    if (call.Operation == u"GetCredits") {
        // Held over both the login and the reading of the credits, since both go to FAccounts.
        QMutexLocker lock(&FMutex);
        const QString user = call.Params.value(QStringLiteral("username"));
        if (!LoginMatches(user, call.Params.value(QStringLiteral("password"))))
            return Xml(200, CreditsAnswer(QStringLiteral("USER_UNKNOWN"), UnknownUserText(), QStringLiteral("0")));
        return Xml(200, CreditsAnswer(QStringLiteral("SUCCESS"), QString(), QStringLiteral("%1.0000").arg(FAccounts.value(user).Credits)));
    }
    // Needs neither login nor lock, as counting touches no account.
    if (call.Operation == u"SmsCharCounter") return Xml(200, CounterAnswer(call.Params.value(QStringLiteral("messageText"))));
    return Xml(500, SoapFault(QStringLiteral("Operação desconhecida: %1").arg(call.Operation)));
}

// Works in two stages: the messages are checked and priced without the lock, then the login, the
// balance check, the charge and the records happen under it. A message lacking a field fails the
// entire request, while a bad number or an empty text only puts that message among the refused.
TStandInReply TSmsStandIn::Send(const QByteArray& aBody) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(aBody, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return JsonError(400, QStringLiteral("O pedido não é JSON válido."));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("kind")).toString() != QLatin1String("sms")) return JsonError(400, QStringLiteral("Este serviço só envia SMS."));
    if (!o.value(QStringLiteral("messages")).isArray()) return JsonError(400, QStringLiteral("O pedido não traz mensagens."));
    struct TOne {
        qint64 Id = 0;
        QString To, Text;
        int Parts = 0, Credits = 0;
    };
    QList<TOne> take;
    QJsonArray refused;
    qint64 cost = 0;
    for (const QJsonValue& v : o.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject m = v.toObject();
        const QJsonValue id = m.value(QStringLiteral("id"));
        if (!id.isDouble() || !m.value(QStringLiteral("to")).isString() || !m.value(QStringLiteral("text")).isString())
            return JsonError(400, QStringLiteral("Uma mensagem do pedido não traz id, número e texto."));
        // JSON numbers arrive as doubles, so ids are exact up to 2^53. The number is trimmed, the
        // text is kept as sent.
        TOne one{qint64(id.toDouble()), m.value(QStringLiteral("to")).toString().trimmed(), m.value(QStringLiteral("text")).toString()};
        const int perPart = CreditsPerPart(one.To);
        QString reason;
        if (perPart == 0) reason = BadNumberText(one.To);
        else if (one.Text.isEmpty()) reason = QStringLiteral("A mensagem está vazia.");
        if (!reason.isEmpty()) {
            refused.append(QJsonObject{{QStringLiteral("id"), one.Id}, {QStringLiteral("reason"), reason}});
            continue;
        }
        one.Parts = Count(one.Text).Parts;
        one.Credits = one.Parts * perPart;
        cost += one.Credits;
        take << one;
    }
    const QString user = o.value(QStringLiteral("username")).toString();
    QMutexLocker lock(&FMutex);
    if (!LoginMatches(user, o.value(QStringLiteral("password")).toString())) return JsonError(401, UnknownUserText());
    TAccount& account = FAccounts[user];
    // All or nothing: the accepted messages are compared with the balance as one sum, and on 402
    // nothing is charged or recorded. A cost equal to the balance passes and leaves 0.
    if (cost > account.Credits)
        return Json(402, QJsonObject{{QStringLiteral("error"), NoCreditsText(cost, account.Credits)}, {QStringLiteral("credits"), account.Credits}});
    account.Credits -= cost;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray accepted;
    for (const TOne& one : take) {
        // FNextId is stored with the state, so that the gateway ids U1, U2 and so on continue
        // after a restart.
        TSmsDelivery d{QStringLiteral("U%1").arg(FNextId++), one.Id, user, one.To, one.Text, one.Parts, one.Credits, now};
        accepted.append(QJsonObject{{QStringLiteral("id"), d.Id},
                                    {QStringLiteral("gatewayId"), d.GatewayId},
                                    {QStringLiteral("parts"), d.Parts},
                                    {QStringLiteral("credits"), d.Credits}});
        FDeliveries << d;
    }
    Save();
    return Json(200, QJsonObject{{QStringLiteral("accepted"), accepted}, {QStringLiteral("refused"), refused}, {QStringLiteral("credits"), account.Credits}});
}

TStandInReply TSmsStandIn::Status(const QByteArray& aTarget) const {
    const qsizetype q = aTarget.indexOf('?');
    const QString id = QUrlQuery(QString::fromUtf8(q < 0 ? QByteArray() : aTarget.mid(q + 1))).queryItemValue(QStringLiteral("id"));
    QMutexLocker lock(&FMutex);
    for (const TSmsDelivery& d : FDeliveries)
        if (d.GatewayId == id) return Json(200, DeliveryJson(d));
    return JsonError(404, QStringLiteral("Mensagem desconhecida: %1").arg(id));
}

TStandInReply TSmsStandIn::AllDeliveries() const {
    QMutexLocker lock(&FMutex);
    QJsonArray list;
    for (const TSmsDelivery& d : FDeliveries) list.append(DeliveryJson(d));
    return Json(200, QJsonObject{{QStringLiteral("deliveries"), list}});
}

void TSmsStandIn::Load() {
    QFile f(FStateFile);
    // A missing file is a fresh start, not an error.
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        // FError also stops Save, so a file that could not be read is not overwritten.
        FError = QStringLiteral("cannot read %1").arg(FStateFile);
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        FError = QStringLiteral("%1 is not a state file of this program").arg(FStateFile);
        return;
    }
    const QJsonObject o = doc.object();
    for (const QJsonValue& v : o.value(QStringLiteral("accounts")).toArray()) {
        const QJsonObject a = v.toObject();
        FAccounts.insert(a.value(QStringLiteral("user")).toString(),
                         TAccount{a.value(QStringLiteral("passwordSha256")).toString().toLatin1(), qint64(a.value(QStringLiteral("credits")).toDouble())});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("deliveries")).toArray()) {
        const QJsonObject d = v.toObject();
        // The values follow the field order of TSmsDelivery, since they are bound by position.
        FDeliveries << TSmsDelivery{d.value(QStringLiteral("gatewayId")).toString(),
                                    qint64(d.value(QStringLiteral("id")).toDouble()),
                                    d.value(QStringLiteral("user")).toString(),
                                    d.value(QStringLiteral("to")).toString(),
                                    d.value(QStringLiteral("text")).toString(),
                                    d.value(QStringLiteral("parts")).toInt(),
                                    d.value(QStringLiteral("credits")).toInt(),
                                    QDateTime::fromString(d.value(QStringLiteral("at")).toString(), Qt::ISODate)};
    }
    // A file without the entry gives 0, which is raised to 1, the lowest id.
    FNextId = qMax<qint64>(1, qint64(o.value(QStringLiteral("next")).toDouble()));
}

// Called with the mutex held.
void TSmsStandIn::Save() {
    if (FStateFile.isEmpty() || !FError.isEmpty()) return;
    QJsonArray accounts;
    for (auto it = FAccounts.cbegin(); it != FAccounts.cend(); ++it)
        accounts.append(QJsonObject{{QStringLiteral("user"), it.key()},
                                    {QStringLiteral("passwordSha256"), QString::fromLatin1(it->PasswordDigest)},
                                    {QStringLiteral("credits"), it->Credits}});
    QJsonArray deliveries;
    for (const TSmsDelivery& d : FDeliveries) deliveries.append(DeliveryJson(d));
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("accounts"), accounts}, {QStringLiteral("deliveries"), deliveries}, {QStringLiteral("next"), FNextId}})
            .toJson(QJsonDocument::Indented);
    // Writes to a temporary file that replaces the old one at commit, so an interrupted write
    // leaves the earlier state whole.
    QSaveFile f(FStateFile);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.write(bytes);
    f.commit();
}

// The handler keeps a reference to the gateway, so the gateway must outlive the server.
TSmsStandInServer::TSmsStandInServer(TSmsStandIn& aGateway, QObject* aParent)
    : TStandInHttpServer(TSmsStandIn::kMaxRequest, [&aGateway](const TStandInRequest& aRequest) { return aGateway.Answer(aRequest); }, aParent) {}

QString TSmsStandInServer::SendUrl() const { return BaseUrl() + QString::fromLatin1(TSmsStandIn::kSendPath); }
