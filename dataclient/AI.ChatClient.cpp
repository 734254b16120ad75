/*
 * Builds the JSON request, posts it with the club's key and turns the answer into text. A
 * generation reads the key with TAIClubKey::Read, gets a client from ForVersion and calls Send,
 * which passes through RequestBody and HttpPerform to ReplyText for status 200 or to StatusText
 * for any other. TestKey follows the same path with a fixed body, but reports statuses as returned
 * text instead of exceptions. Both take the key by reference and leave it wiped, so a second call
 * needs a key read anew.
 */
#include "AI.ChatClient.h"

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Sys.Deployment.h"
#include "Sys.Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace {

// A JSON string in UTF-8: only the quote, the backslash and control
// characters are escaped.
void AIChatAppendString(QByteArray& aOut, const QString& aText) {
    aOut += '"';
    for (const char ch : aText.toUtf8()) {
        // The range test below needs the unsigned value: where char is signed, the bytes of a
        // multi-byte character such as "é" (C3 A9) are negative and would be escaped as control
        // characters.
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': aOut += "\\\""; break;
            case '\\': aOut += "\\\\"; break;
            case '\n': aOut += "\\n"; break;
            case '\r': aOut += "\\r"; break;
            case '\t': aOut += "\\t"; break;
            default:
                if (u < 0x20) aOut += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
                else aOut += ch;
        }
    }
    aOut += '"';
}

QByteArray AIChatNumber(double aValue) {
    QByteArray n = QByteArray::number(aValue, 'g', 15);
    if (!n.contains('.') && !n.contains('e')) n += ".0";
    return n;
}

}  // namespace

// ------------------------------------------------------------------ key --

TAIClubKey::~TAIClubKey() { Wipe(); }

// The source is cleared explicitly, so one object at a time holds the key and the source's
// destructor has nothing left to wipe.
TAIClubKey::TAIClubKey(TAIClubKey&& aOther) noexcept : FKey(std::move(aOther.FKey)) { aOther.FKey.clear(); }

TAIClubKey& TAIClubKey::operator=(TAIClubKey&& aOther) noexcept {
    // Without this check, assigning a key to itself would wipe it. The old key is overwritten
    // before the new one takes its place.
    if (this != &aOther) {
        Wipe();
        FKey = std::move(aOther.FKey);
        aOther.FKey.clear();
    }
    return *this;
}

void TAIClubKey::Wipe() { WipeText(FKey); }

TAIClubKey TAIClubKey::Read(qint32 aClubId) {
    TDBClientClub clubs;
    TClub* club = clubs.Get(aClubId, true);
    TClubSet* settings = club ? club->ClubSetId() : nullptr;
    if (!settings) return TAIClubKey();
    // The key has to be taken before the settings are cleared below, or it would come out blank.
    TAIClubKey key(settings->OpenAIApiKey().ValueOrDefault());
    // Only this object keeps it from here on.
    settings->SetOpenAIApiKey(TNullable<QString>());
    return key;
}

// --------------------------------------------------------------- client --

QString TAIChatClient::ConsentRefusal(const TMember* aMember) {
    // An empty result means the member agreed. A null member, an unset value and any value other
    // than 1 are refused. Send does not ask this, so its caller has to do so first.
    return aMember && aMember->DataProcessingAuth().ValueOr(0) == 1 ? QString() : NoConsent;
}

TAIChatClient::TAIChatClient(QString aEndpoint) : FEndpoint(std::move(aEndpoint).trimmed()) {}

QString TAIChatClient::ConfiguredEndpoint(qint64 aAIVersionId) {
    const TSysDeployment& deployment = TSysDeployment::GetInstance();
    // For version 7 this reads "AIChatCompletionsUrl.7". A value of blanks counts as not set and
    // falls back to the general setting.
    const QString own = deployment.Value(QStringLiteral("AIChatCompletionsUrl.%1").arg(aAIVersionId)).trimmed();
    return own.isEmpty() ? deployment.Value(QStringLiteral("AIChatCompletionsUrl")).trimmed() : own;
}

TAIChatClient TAIChatClient::ForVersion(qint64 aAIVersionId) {
    const QString endpoint = ConfiguredEndpoint(aAIVersionId);
    if (endpoint.isEmpty()) throw EAIChatError(NotConfigured);
    return TAIChatClient(endpoint);
}

QByteArray TAIChatClient::RequestBody(const TAIChatRequest& aRequest) {
    QByteArray body = "{\"model\":";
    AIChatAppendString(body, aRequest.Model);
    body += ",\"temperature\":" + AIChatNumber(aRequest.Temperature);
    // Tests whether the option is set, not its value, so a Stream of false is still sent as
    // "stream":false.
    if (aRequest.Stream) body += QByteArray(",\"stream\":") + (*aRequest.Stream ? "true" : "false");
    body += ",\"messages\":[";
    for (qsizetype i = 0; i < aRequest.Messages.size(); ++i) {
        if (i > 0) body += ',';
        body += "{\"role\":";
        AIChatAppendString(body, aRequest.Messages.at(i).Role);
        body += ",\"content\":";
        AIChatAppendString(body, aRequest.Messages.at(i).Content);
        body += '}';
    }
    body += "]}";
    return body;
}

QString TAIChatClient::StatusText(long aStatus, const QByteArray& aBody) {
    QString detail;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(aBody, &error);
    if (error.error == QJsonParseError::NoError && doc.isObject())
        detail = doc.object().value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
    // A body that is not JSON, or has no error.message, is searched whole. Only status 429 uses
    // the detail, and the search is case-sensitive: "You exceeded your current quota" gives the
    // text about used-up credits, "Rate limit reached" the one about too many requests.
    if (detail.isEmpty()) detail = QString::fromUtf8(aBody);
    switch (aStatus) {
        case 401: return QStringLiteral("Chave API inválida. Verifique a configuração.");
        case 429:
            return detail.contains(QLatin1String("quota")) || detail.contains(QLatin1String("billing"))
                       ? QStringLiteral("Créditos da API esgotados. Recarregue a sua conta para continuar.")
                       : QStringLiteral("Demasiados pedidos seguidos. Aguarde um momento e tente novamente.");
        case 500: return QStringLiteral("Erro no serviço de IA. Tente novamente mais tarde.");
        default: return QStringLiteral("Ocorreu um erro inesperado. Tente novamente.");
    }
}

QString TAIChatClient::WithoutFences(QString aText) {
    // The longer mark goes first; removing the plain fence before it would leave the word "json"
    // in the text. Fences in the middle of the reply are removed too.
    aText.remove(QStringLiteral("```json"));
    aText.remove(QStringLiteral("```"));
    return aText.trimmed();
}

QString TAIChatClient::ReplyText(const QByteArray& aBody, TAIReplyCheck aCheck) {
    const bool strict = aCheck == TAIReplyCheck::Strict;
    // Ends each failed step below: it throws for Strict and returns an empty text for Lenient, so
    // a Lenient caller cannot tell a malformed answer from an empty reply. A content of "" is no
    // error in either mode.
    auto fail = [strict](const char* aMessage) -> QString {
        if (strict) throw EAIChatError(QString::fromLatin1(aMessage));
        return QString();
    };
    const QByteArray body = aBody.trimmed();
    if (body.isEmpty()) return fail("Empty response");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) return fail("Invalid JSON");
    if (!doc.isObject()) return fail("Response is not a JSON object");
    const QJsonValue choices = doc.object().value(QStringLiteral("choices"));
    if (!choices.isArray()) return fail("Invalid structure");
    if (choices.toArray().isEmpty()) return fail("No choices available");
    const QJsonValue first = choices.toArray().first();
    if (!first.isObject()) return fail("Invalid choice");
    const QJsonValue message = first.toObject().value(QStringLiteral("message"));
    if (!message.isObject()) return fail("Message field not found");
    const QJsonValue content = message.toObject().value(QStringLiteral("content"));
    if (!content.isString()) return fail("Message content not found");
    return WithoutFences(content.toString());
}

QString TAIChatClient::Send(const TAIChatRequest& aRequest, TAIClubKey& aKey, const std::atomic_bool* aCancel,
                            TAIReplyCheck aCheck) const {
    // Whatever happens below, the key goes with this call.
    struct TWipeKey {
        TAIClubKey& Key;
        ~TWipeKey() { Key.Wipe(); }
    } wipe{aKey};
    // These checks run after the guard above is in place, so a refusal wipes the key as well.
    if (FEndpoint.isEmpty()) throw EAIChatError(NotConfigured);
    if (!IsHttpsOrLoopbackUrl(FEndpoint)) throw EAIChatError(BadEndpoint);
    if (aKey.IsBlank()) throw EAIChatError(NoKey);

    THttpRequest request;
    request.Verb = THttpRequest::TVerb::Post;
    request.Url = FEndpoint.toUtf8();
    request.Body = RequestBody(aRequest);
    request.ConnectTimeoutMs = kTimeoutMs;
    request.TimeoutMs = kTimeoutMs;
    request.MaxAnswer = kMaxAnswer;
    request.Cancel = aCancel;
    // The authorization header must stay first in the list, because the guard below wipes
    // Headers.first().
    request.Headers << "Authorization: Bearer " + aKey.Text().toUtf8() << "Content-Type: application/json";
    struct TWipeRequest {
        THttpRequest& Request;
        // Runs on return and on an exception. The guard is declared after the request and so
        // destroyed before it, while the header and body still exist to be overwritten.
        ~TWipeRequest() {
            WipeBytes(Request.Headers.first());
            WipeBytes(Request.Body);
        }
    } wipeRequest{request};

    THttpResponse answer = HttpPerform(request);
    if (answer.Status != 200) {
        // The text is made before the body is wiped, since StatusText reads it.
        const QString text = StatusText(answer.Status, answer.Body);
        WipeBytes(answer.Body);
        throw EAIChatError(text);
    }
    QString reply = ReplyText(answer.Body, aCheck);
    WipeBytes(answer.Body);
    return reply;
}

QByteArray TAIChatClient::KeyTestBody() {
    return QByteArrayLiteral("{\"model\":\"gpt-4.1\",\"max_tokens\":5,\"messages\":[{\"role\":\"user\",\"content\":\"ping\"}]}");
}

QString TAIChatClient::KeyTestText(long aStatus, const QByteArray& aBody) {
    switch (aStatus) {
        case 200: {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(aBody, &error);
            // The presence of "choices" is enough here: {"choices":[]} passes, although ReplyText
            // would reject it in Strict mode.
            if (error.error == QJsonParseError::NoError && doc.isObject() && doc.object().contains(QStringLiteral("choices")))
                return QStringLiteral("Chave API válida e funcional.");
            return QStringLiteral("Resposta inesperada da API.");
        }
        case 401: return QStringLiteral("Chave API inválida ou sem permissões.");
        case 429: return QStringLiteral("Limite de pedidos atingido. A chave é válida mas está com rate limit.");
        default: break;
    }
    // The body is the service's text: shown as plain text, cut, without
    // control characters that could break the popup's lines.
    QString body = QString::fromUtf8(aBody.left(kKeyTestBodyShown * 4)).left(kKeyTestBodyShown);
    // Tabs and carriage returns become spaces; line feeds stay.
    for (QChar& c : body)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n')) c = QLatin1Char(' ');
    // The body is inserted last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("Erro %1: %2").arg(aStatus).arg(body);
}

QString TAIChatClient::TestKey(TAIClubKey& aKey) const {
    struct TWipeKey {
        TAIClubKey& Key;
        ~TWipeKey() { Key.Wipe(); }
    } wipe{aKey};
    if (FEndpoint.isEmpty()) return KeyTestNotConfigured;
    if (!IsHttpsOrLoopbackUrl(FEndpoint)) throw EAIChatError(BadEndpoint);
    THttpRequest request;
    request.Verb = THttpRequest::TVerb::Post;
    request.Url = FEndpoint.toUtf8();
    request.Body = KeyTestBody();
    request.ConnectTimeoutMs = kKeyTestTimeoutMs;
    request.TimeoutMs = kKeyTestTimeoutMs;
    request.MaxAnswer = kMaxAnswer;
    request.Headers << "Authorization: Bearer " + aKey.Text().toUtf8() << "Content-Type: application/json";
    struct TWipeRequest {
        THttpRequest& Request;
        // The body is the fixed text of KeyTestBody, so the header is the one part of the request
        // that carries the key.
        ~TWipeRequest() { WipeBytes(Request.Headers.first()); }
    } wipeRequest{request};
    THttpResponse answer = HttpPerform(request);
    const QString text = KeyTestText(answer.Status, answer.Body);
    WipeBytes(answer.Body);
    return text;
}
