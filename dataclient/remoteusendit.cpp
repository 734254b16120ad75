/*
 * Builds SOAP requests, posts them and turns the XML answers into result objects. A call runs from
 * the public operation through RequestEnvelope and Call, which gives back the raw body, to a
 * static reader that picks members out of the result element. Faults, transport failures and
 * unreadable answers leave as ESmsGatewayError with a message in Portuguese. The envelope builder
 * and the readers need no proxy and no connection, so they can be run on bytes alone.
 */
#include "remoteusendit.h"

#include "Sys.Deployment.h"
#include "Sys.Http.h"

#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace {

const QString kSoapEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kDefaultBaseUrl = QStringLiteral("https://api.usendit.pt");
constexpr long kConnectTimeoutMs = 15000;
constexpr long kTimeoutMs = 60000;
constexpr qsizetype kMaxAnswer = 1024 * 1024;

// The direct children of a result element, by local name; an element sent as
// xsi:nil counts as not sent.
using TMembers = QMap<QString, QString>;

// The text of a SOAP fault; empty when the answer holds none.
QString FaultText(QXmlStreamReader& aReader) {
    // The caller has just read the Fault start tag, so the depth starts at 1 and the loop ends
    // when that element closes, or at the end of a broken document.
    QString code, text;
    int depth = 1;
    while (depth > 0 && !aReader.atEnd()) {
        const QXmlStreamReader::TokenType t = aReader.readNext();
        if (t == QXmlStreamReader::EndElement) {
            --depth;
        } else if (t == QXmlStreamReader::StartElement) {
            // readElementText also consumes the element's end tag, so these two branches must
            // leave the depth alone.
            if (aReader.name() == u"faultstring")
                text = aReader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else if (aReader.name() == u"faultcode")
                code = aReader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else
                ++depth;
        }
    }
    // The readable faultstring goes first, then the code, then a general sentence, so a Fault
    // without either still gives a message that is not empty.
    if (!text.isEmpty()) return text;
    return code.isEmpty() ? QStringLiteral("O serviço de SMS recusou o pedido.") : code;
}

// Raises the fault's text when the answer holds a SOAP fault.
void ThrowIfFault(const QByteArray& aXml) {
    // Only a Fault in the SOAP envelope namespace counts, so a member of that name in the
    // service's own namespace is passed over. Malformed XML just ends the loop; ReadResult reports
    // it on its own pass.
    QXmlStreamReader r(aXml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Fault" &&
            r.namespaceUri() == kSoapEnvelopeNs)
            throw ESmsGatewayError(FaultText(r));
}

// Finds the result element named aResult anywhere in the body and reads its
// members. ESmsGatewayError for a fault, a malformed answer or no result.
TMembers ReadResult(const QByteArray& aXml, const QString& aResult) {
    // Faults are looked for first: such an answer has no result element and would otherwise be
    // reported as a missing result. The scan uses up its reader, so a second one starts again from
    // the top.
    ThrowIfFault(aXml);
    QXmlStreamReader r(aXml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != aResult) continue;
        TMembers members;
        while (r.readNextStartElement()) {
            // Name and attributes must be taken before readElementText, which moves the reader on
            // to the end tag. A nil member is read as well, so that the loop goes on at the next
            // sibling.
            const QString name = r.name().toString();
            const bool nil = r.attributes().value(kXsiNs, QStringLiteral("nil")) == u"true";
            const QString text = r.readElementText(QXmlStreamReader::SkipChildElements);
            if (!nil) members.insert(name, text);
        }
        // readNextStartElement gives false both at the end of the result and on an error, so the
        // two are told apart here and a half-read result is never returned.
        if (r.hasError()) break;
        return members;
    }
    if (r.hasError())
        throw ESmsGatewayError(QStringLiteral("A resposta do serviço de SMS não é XML válido: %1").arg(r.errorString()));
    throw ESmsGatewayError(QStringLiteral("A resposta do serviço de SMS não traz o resultado %1.").arg(aResult));
}

// The ordinal of an enumeration's XML value; nothing for an unknown value.
std::optional<int> Ordinal(const QStringList& aValues, const QString& aText) {
    // The match is exact and case-sensitive: "UCS2" in MsgEncodingValues gives 1, "ucs2" gives
    // nothing. A member that was not sent arrives as empty text and gives nothing too.
    const qsizetype i = aValues.indexOf(aText.trimmed());
    return i < 0 ? std::nullopt : std::optional<int>(int(i));
}

// An xs:int member; 0 when it was not sent.
qint32 IntMember(const TMembers& aMembers, const QString& aName) {
    // Only an absent or nil member gives 0. One sent empty, as text or beyond 32 bits, such as
    // 3000000000, raises.
    if (!aMembers.contains(aName)) return 0;
    bool ok = false;
    const qint32 value = aMembers.value(aName).trimmed().toInt(&ok);
    if (!ok)
        throw ESmsGatewayError(
            QStringLiteral("A resposta do serviço de SMS traz um número inválido em %1.").arg(aName));
    return value;
}

}  // namespace

// The order must follow the enum: ReadGetCreditsResult casts the position in this list straight to
// GetCreditsStatus.
const QStringList& GetCreditsStatusValues() {
    static const QStringList k{QStringLiteral("SUCCESS"), QStringLiteral("USER_UNKNOWN"),
                               QStringLiteral("OPERATION_INCOMPATIBLE_WITH_BILLING_TYPE"),
                               QStringLiteral("GENERIC_ERROR")};
    return k;
}

const QStringList& CharactersCountStatusValues() {
    static const QStringList k{QStringLiteral("SUCCESS"), QStringLiteral("ERROR")};
    return k;
}

const QStringList& MsgEncodingValues() {
    static const QStringList k{QStringLiteral("GSM7"), QStringLiteral("UCS2")};
    return k;
}

RemoteUsenditSoap::RemoteUsenditSoap(const QString& aEndpoint) : FEndpoint(aEndpoint.trimmed()) {
    // Checked before any call, so a refused address never receives the user name and password.
    if (!IsHttpsOrLoopbackUrl(FEndpoint))
        throw ESmsGatewayError(QStringLiteral("O endereço do serviço de SMS não é válido (tem de usar HTTPS): %1")
                                   .arg(FEndpoint));
}

QByteArray RemoteUsenditSoap::RequestEnvelope(const QString& aOperation, const QList<QPair<QString, QString>>& aParams) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kSoapEnvelopeNs, QStringLiteral("soap"));
    w.writeStartElement(kSoapEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(kSoapEnvelopeNs, QStringLiteral("Body"));
    // Body's start tag is still open here, so the default namespace is declared on Body, and the
    // operation and its parameters are written without a prefix.
    w.writeDefaultNamespace(cUsenditNamespace);
    w.writeStartElement(cUsenditNamespace, aOperation);
    for (const auto& [name, value] : aParams) {
        // Empty values still go out, as empty elements. A carriage return
        // goes as a character reference: a raw one would reach the gateway
        // as a plain line feed and change the text it counts.
        w.writeStartElement(cUsenditNamespace, name);
        // "a\r\nb" splits into "a" and "\nb" and goes out with the reference between them. An
        // empty value gives one empty part, hence an empty element.
        const QStringList parts = value.split(u'\r');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) w.writeEntityReference(QStringLiteral("#13"));
            w.writeCharacters(parts[i]);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray RemoteUsenditSoap::Call(const QString& aOperation, const QList<QPair<QString, QString>>& aParams) {
    THttpRequest request;
    request.Verb = THttpRequest::TVerb::Post;
    request.Url = FEndpoint.toUtf8();
    request.Headers << QByteArrayLiteral("Content-Type: text/xml; charset=utf-8")
                    << "SOAPAction: \"" + (cUsenditNamespace + aOperation).toUtf8() + '"';
    request.Body = RequestEnvelope(aOperation, aParams);
    request.ConnectTimeoutMs = kConnectTimeoutMs;
    request.TimeoutMs = kTimeoutMs;
    request.MaxAnswer = kMaxAnswer;
    THttpResponse answer;
    try {
        answer = HttpPerform(request);
    } catch (const EHttpError& e) {
        WipeBytes(request.Body);  // it may hold the gateway's password
        throw ESmsGatewayError(QStringLiteral("Falha na ligação ao serviço de SMS: %1").arg(e.Message()));
    }
    // Wiped before the status is looked at, so the errors raised below leave no password behind in
    // the body.
    WipeBytes(request.Body);
    if (answer.Status != 200) {
        // A SOAP fault comes with an error status; its own text says more.
        ThrowIfFault(answer.Body);
        // Reached when the error answer holds no SOAP fault, for example an HTML page. A fault
        // sent with status 200 is found later, by ReadResult.
        throw ESmsGatewayError(QStringLiteral("O serviço de SMS respondeu com o estado HTTP %1.").arg(answer.Status));
    }
    return answer.Body;
}

GetCreditsResult RemoteUsenditSoap::ReadGetCreditsResult(const QByteArray& aXml) {
    const TMembers m = ReadResult(aXml, QStringLiteral("GetCreditsResult"));
    const std::optional<int> status = Ordinal(GetCreditsStatusValues(), m.value(QStringLiteral("GetCreditsStatus")));
    // A missing or unknown status raises, but a known refusal such as USER_UNKNOWN does not: it is
    // returned, and the caller must check the status before using the credits.
    if (!status)
        throw ESmsGatewayError(QStringLiteral("A resposta do serviço de SMS traz um estado desconhecido: \"%1\".")
                                   .arg(m.value(QStringLiteral("GetCreditsStatus"))));
    GetCreditsResult result;
    result.SetGetCreditsStatus(::GetCreditsStatus(*status));
    if (m.contains(QStringLiteral("GetCreditsMessage"))) result.SetGetCreditsMessage(m.value(QStringLiteral("GetCreditsMessage")));
    // Kept as text, so the decimal is not rounded; empty when it was not sent.
    result.SetCredits(m.value(QStringLiteral("Credits")).trimmed());
    return result;
}

CharactersCountResult RemoteUsenditSoap::ReadCharactersCountResult(const QByteArray& aXml) {
    const TMembers m = ReadResult(aXml, QStringLiteral("SmsCharCounterResult"));
    CharactersCountResult result;
    // Status and encoding are kept but never decide anything.
    result.SetCharactersCountStatus(Ordinal(CharactersCountStatusValues(), m.value(QStringLiteral("CharactersCountStatus"))) == 0
                                        ? ::CharactersCountStatus::Success
                                        : ::CharactersCountStatus::Error);
    if (m.contains(QStringLiteral("CharactersCountMessage")))
        result.SetCharactersCountMessage(m.value(QStringLiteral("CharactersCountMessage")));
    // Unlike the status and the encoding, which fall back to Error and UCS2, a count that is not a
    // number raises.
    result.SetCharactersNumber(IntMember(m, QStringLiteral("CharactersNumber")));
    result.SetCharactersTotalNumber(IntMember(m, QStringLiteral("CharactersTotalNumber")));
    result.SetEncoding(Ordinal(MsgEncodingValues(), m.value(QStringLiteral("Encoding"))) == 0 ? MsgEncoding::GSM7
                                                                                           : MsgEncoding::UCS2);
    result.SetSegmentsNumber(IntMember(m, QStringLiteral("SegmentsNumber")));
    return result;
}

GetCreditsResult RemoteUsenditSoap::GetCredits(const QString& username, const QString& password) {
    return ReadGetCreditsResult(
        Call(QStringLiteral("GetCredits"), {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}}));
}

CharactersCountResult RemoteUsenditSoap::SmsCharCounter(const QString& messageText) {
    return ReadCharactersCountResult(
        Call(QStringLiteral("SmsCharCounter"), {{QStringLiteral("messageText"), messageText}}));
}

std::unique_ptr<RemoteUsenditSoap> GetRemoteUsenditSoap(const QString& aAddr) {
    // An address given by the caller is used whole, path included. The deployment setting is only
    // the base, and the service path is added to it.
    if (!aAddr.trimmed().isEmpty()) return std::make_unique<RemoteUsenditSoap>(aAddr);
    QString base = TSysDeployment::GetInstance().Value(cUsenditUrlKey).trimmed();
    if (base.isEmpty()) base = kDefaultBaseUrl;
    while (base.endsWith(u'/')) base.chop(1);
    // The path brings its own leading slash, which is why the base has lost its trailing ones.
    return std::make_unique<RemoteUsenditSoap>(base + cUsenditServicePath);
}
