#include "FakeUsenditServer.h"

#include <QMutexLocker>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString kNs = QStringLiteral("https://api.usendit.pt/v2/");
const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QByteArray kPath = "/v2/remoteusendit.asmx";

// GSM 03.38: the basic set, and the extension characters sent as two.
const QString kGsmBasic = QString::fromUtf8(
    "@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿"
    "abcdefghijklmnopqrstuvwxyzäöñüà");
const QString kGsmExtension = QString::fromUtf8("^{}\\[~]|€\f");

FakeHttpResponse Xml(int aStatus, const QByteArray& aBody) {
    return FakeHttpResponse::Text(aStatus, aBody, "text/xml; charset=utf-8");
}

// An answer envelope around the operation's response element.
QByteArray Envelope(const QString& aResponse, const std::function<void(QXmlStreamWriter&)>& aContent) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kSoapNs, QStringLiteral("soap"));
    w.writeStartElement(kSoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(kSoapNs, QStringLiteral("Body"));
    if (!aResponse.isEmpty()) {
        w.writeDefaultNamespace(kNs);
        w.writeStartElement(kNs, aResponse);
    }
    aContent(w);
    if (!aResponse.isEmpty()) w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

}  // namespace

FakeUsenditServer::FakeUsenditServer() {
    FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
}

bool FakeUsenditServer::Start() { return FServer.Start(); }

QString FakeUsenditServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(FServer.Port()); }

QString FakeUsenditServer::Endpoint() const { return BaseUrl() + QString::fromLatin1(kPath); }

void FakeUsenditServer::SetAccount(const QString& aUser, const QString& aPassword, const QString& aCredits) {
    QMutexLocker lock(&FMutex);
    FAccounts.insert(aUser, {aPassword, aCredits});
}

void FakeUsenditServer::SetRawAnswer(const QString& aOperation, int aStatus, const QByteArray& aBody) {
    QMutexLocker lock(&FMutex);
    FRaw.insert(aOperation, qMakePair(aStatus, aBody));
}

void FakeUsenditServer::ClearRawAnswers() {
    QMutexLocker lock(&FMutex);
    FRaw.clear();
}

QByteArray FakeUsenditServer::CreditsAnswer(const QString& aStatus, const QString& aMessage, const QString& aCredits) {
    return Envelope(QStringLiteral("GetCreditsResponse"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(kNs, QStringLiteral("GetCreditsResult"));
        w.writeTextElement(kNs, QStringLiteral("GetCreditsStatus"), aStatus);
        if (!aMessage.isNull()) w.writeTextElement(kNs, QStringLiteral("GetCreditsMessage"), aMessage);
        w.writeTextElement(kNs, QStringLiteral("Credits"), aCredits);
        w.writeEndElement();
    });
}

QByteArray FakeUsenditServer::Fault(const QString& aText) {
    return Envelope(QString(), [&](QXmlStreamWriter& w) {
        w.writeStartElement(kSoapNs, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:Server"));
        w.writeTextElement(QStringLiteral("faultstring"), aText);
        w.writeTextElement(QStringLiteral("detail"), QString());
        w.writeEndElement();
    });
}

FakeUsenditServer::TSoapCall FakeUsenditServer::ReadCall(const QByteArray& aEnvelope) {
    TSoapCall call;
    QXmlStreamReader r(aEnvelope);
    if (!r.readNextStartElement() || r.name() != u"Envelope" || r.namespaceUri() != kSoapNs) return call;
    while (r.readNextStartElement()) {
        if (r.name() != u"Body" || r.namespaceUri() != kSoapNs) {
            r.skipCurrentElement();
            continue;
        }
        if (!r.readNextStartElement()) return call;
        call.Operation = r.name().toString();
        call.Namespace = r.namespaceUri().toString();
        while (r.readNextStartElement()) {
            const QString name = r.name().toString();
            call.Params.append({name, r.readElementText(QXmlStreamReader::SkipChildElements)});
        }
        break;
    }
    if (r.hasError()) return {};
    return call;
}

QList<FakeUsenditServer::TSoapCall> FakeUsenditServer::Calls() const {
    QList<TSoapCall> out;
    for (const FakeHttpRequest& r : FServer.Requests()) out << ReadCall(r.Body);
    return out;
}

QByteArray FakeUsenditServer::Credits(const TSoapCall& aCall) {
    QString user, password;
    for (const auto& [name, value] : aCall.Params) {
        if (name == u"username") user = value;
        if (name == u"password") password = value;
    }
    QMutexLocker lock(&FMutex);
    const auto account = FAccounts.constFind(user);
    if (account == FAccounts.cend() || account->Password != password)
        return CreditsAnswer(QStringLiteral("USER_UNKNOWN"), UnknownUserMessage(), QStringLiteral("0"));
    return CreditsAnswer(QStringLiteral("SUCCESS"), QString(), account->Credits);
}

QByteArray FakeUsenditServer::Counter(const QString& aText) {
    bool gsm = true;
    int characters = 0;
    for (const QChar c : aText) {
        if (kGsmBasic.contains(c)) characters += 1;
        else if (kGsmExtension.contains(c)) characters += 2;
        else gsm = false;
    }
    if (!gsm) characters = int(aText.size());
    const int single = gsm ? 160 : 70;
    const int part = gsm ? 153 : 67;
    const int segments = characters <= single ? 1 : (characters + part - 1) / part;
    const int total = segments == 1 ? single : segments * part;
    return Envelope(QStringLiteral("SmsCharCounterResponse"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(kNs, QStringLiteral("SmsCharCounterResult"));
        w.writeTextElement(kNs, QStringLiteral("CharactersCountStatus"), QStringLiteral("SUCCESS"));
        w.writeTextElement(kNs, QStringLiteral("CharactersNumber"), QString::number(characters));
        w.writeTextElement(kNs, QStringLiteral("CharactersTotalNumber"), QString::number(total));
        w.writeTextElement(kNs, QStringLiteral("Encoding"), gsm ? QStringLiteral("GSM7") : QStringLiteral("UCS2"));
        w.writeTextElement(kNs, QStringLiteral("SegmentsNumber"), QString::number(segments));
        w.writeEndElement();
    });
}

FakeHttpResponse FakeUsenditServer::Answer(const FakeHttpRequest& aRequest) {
    if (aRequest.Method != "POST" || aRequest.Target != kPath) return FakeHttpResponse::Text(404, "Not Found");
    const TSoapCall call = ReadCall(aRequest.Body);
    if (call.Operation.isEmpty() || call.Namespace != kNs)
        return Xml(500, Fault(QStringLiteral("Server was unable to read request.")));
    if (aRequest.Header("SOAPAction") != '"' + (kNs + call.Operation).toUtf8() + '"')
        return Xml(500, Fault(QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction.")));
    if (!aRequest.Header("Content-Type").startsWith("text/xml"))
        return FakeHttpResponse::Text(415, "Unsupported Media Type");
    {
        QMutexLocker lock(&FMutex);
        const auto raw = FRaw.constFind(call.Operation);
        if (raw != FRaw.cend()) return Xml(raw->first, raw->second);
    }
    if (call.Operation == u"GetCredits") return Xml(200, Credits(call));
    if (call.Operation == u"SmsCharCounter") {
        const QString text = call.Params.isEmpty() ? QString() : call.Params.first().second;
        return Xml(200, Counter(text));
    }
    return Xml(500, Fault(QStringLiteral("Operação desconhecida.")));
}
