/*
 * Answers SOAP calls posted to one path, on the HTTP server's thread. Answer checks the request in
 * a fixed order, then prefers a raw answer set by the test over the built-in operations. Accounts
 * and raw answers are shared with the test's thread under FMutex. Calls parses the recorded
 * requests again with the same ReadCall, so what a test sees is what the server understood.
 */
#include "FakeUsenditServer.h"

#include "SMS.StandIn.h"

#include <QMutexLocker>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kNs = QStringLiteral("https://api.usendit.pt/v2/");
const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QByteArray kPath = "/v2/remoteusendit.asmx";

FakeHttpResponse Xml(int aStatus, const QByteArray& aBody) {
    return FakeHttpResponse::Text(aStatus, aBody, "text/xml; charset=utf-8");
}

}  // namespace

FakeUsenditServer::FakeUsenditServer() {
    FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
}

bool FakeUsenditServer::Start() { return FServer.Start(); }

// Ends without a slash, because kPath, which Endpoint appends, begins with one.
QString FakeUsenditServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(FServer.Port()); }

QString FakeUsenditServer::Endpoint() const { return BaseUrl() + QString::fromLatin1(kPath); }

void FakeUsenditServer::SetAccount(const QString& aUser, const QString& aPassword, const QString& aCredits) {
    QMutexLocker lock(&FMutex);
    FAccounts.insert(aUser, {aPassword, aCredits});
}

// Holds for every later call of that operation until it is replaced or cleared.
void FakeUsenditServer::SetRawAnswer(const QString& aOperation, int aStatus, const QByteArray& aBody) {
    QMutexLocker lock(&FMutex);
    FRaw.insert(aOperation, qMakePair(aStatus, aBody));
}

void FakeUsenditServer::ClearRawAnswers() {
    QMutexLocker lock(&FMutex);
    FRaw.clear();
}

QByteArray FakeUsenditServer::CreditsAnswer(const QString& aStatus, const QString& aMessage, const QString& aCredits) {
    return TSmsStandIn::CreditsAnswer(aStatus, aMessage, aCredits);
}

QByteArray FakeUsenditServer::Fault(const QString& aText) { return TSmsStandIn::SoapFault(aText); }

// Reads the first element in the SOAP Body as the operation and its children as parameters, in
// order. Names are compared without their prefix, so any prefix bound to the right namespace will
// do. Anything unreadable gives a call with an empty Operation.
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
            // Reads up to the parameter's end tag, so the loop goes on with its next sibling; text
            // inside nested elements is dropped.
            call.Params.append({name, r.readElementText(QXmlStreamReader::SkipChildElements)});
        }
        break;
    }
    // An error midway discards what was gathered, so no half-read call gets out.
    if (r.hasError()) return {};
    return call;
}

QList<FakeUsenditServer::TSoapCall> FakeUsenditServer::Calls() const {
    QList<TSoapCall> out;
    // One entry per recorded request, so refused ones are listed too, and unreadable ones appear
    // as empty calls.
    for (const FakeHttpRequest& r : FServer.Requests()) out << ReadCall(r.Body);
    return out;
}

QByteArray FakeUsenditServer::Credits(const TSoapCall& aCall) {
    QString user, password;
    for (const auto& [name, value] : aCall.Params) {
        // When a name is repeated, the last value counts.
        if (name == u"username") user = value;
        if (name == u"password") password = value;
    }
    QMutexLocker lock(&FMutex);
    const auto account = FAccounts.constFind(user);
    // An unknown user and a wrong password get the same answer.
    if (account == FAccounts.cend() || account->Password != password)
        return CreditsAnswer(QStringLiteral("USER_UNKNOWN"), UnknownUserMessage(), QStringLiteral("0"));
    return CreditsAnswer(QStringLiteral("SUCCESS"), QString(), account->Credits);
}

// The demo gateway's own rule.
QByteArray FakeUsenditServer::Counter(const QString& aText) { return TSmsStandIn::CounterAnswer(aText); }

FakeHttpResponse FakeUsenditServer::Answer(const FakeHttpRequest& aRequest) {
    if (aRequest.Method != "POST" || aRequest.Target != kPath) return FakeHttpResponse::Text(404, "Not Found");
    const TSoapCall call = ReadCall(aRequest.Body);
    if (call.Operation.isEmpty() || call.Namespace != kNs)
        return Xml(500, Fault(QStringLiteral("Server was unable to read request.")));
    // The header must be the namespace plus the operation, inside double quotes; the bare value is
    // refused.
    if (aRequest.Header("SOAPAction") != '"' + (kNs + call.Operation).toUtf8() + '"')
        return Xml(500, Fault(QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction.")));
    if (!aRequest.Header("Content-Type").startsWith("text/xml"))
        return FakeHttpResponse::Text(415, "Unsupported Media Type");
    {
        // Held for this block only, since Credits below locks the same mutex. Raw answers come
        // after the checks above, so a malformed request still gets its own error.
        QMutexLocker lock(&FMutex);
        const auto raw = FRaw.constFind(call.Operation);
        if (raw != FRaw.cend()) return Xml(raw->first, raw->second);
    }
    if (call.Operation == u"GetCredits") return Xml(200, Credits(call));
    if (call.Operation == u"SmsCharCounter") {
        // Takes the first parameter whatever its name; a call without any counts an empty text.
        const QString text = call.Params.isEmpty() ? QString() : call.Params.first().second;
        return Xml(200, Counter(text));
    }
    return Xml(500, Fault(QStringLiteral("Operação desconhecida.")));
}
