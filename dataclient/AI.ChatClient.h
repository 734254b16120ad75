#pragma once
// The client of the outside AI chat-completions service, shared by the
// workout-plan and meal-plan generators: one POST of the conversation as
// JSON (UTF-8) with the club's key as a bearer token, one 300 s time-out,
// an answer of at most 1 MB, the service's error statuses as the user's
// texts, and the reply's text (choices[0].message.content) without code
// fences.
//
// Where: the deployment setting "AIChatCompletionsUrl" (the whole URL), or
// "AIChatCompletionsUrl.<AIVersionId>" for one AI version; plain http only
// for a loopback host. The key: read from the club's settings by the
// generation's job only (TAIClubKey), wiped when the request is done. Neither
// the key, the prompt nor the answer is ever logged or written anywhere.

#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>

class TMember;

// A refusal or an error status of the service; the message is the user's text.
VANTOR_DECLARE_ERROR(EAIChatError, ESysError)

struct TAIChatMessage {
    QString Role;  // "system", "user", "assistant"
    QString Content;
};

struct TAIChatRequest {
    QString Model;
    double Temperature = 0.8;
    // Sent only when set ("stream": false for the workout generator).
    std::optional<bool> Stream;
    QList<TAIChatMessage> Messages;
};

// How strictly the reply's shape is read.
enum class TAIReplyCheck {
    // Any missing step gives an empty text.
    Lenient,
    // Each missing step raises its own error ("Empty response", "Invalid
    // JSON", "Response is not a JSON object", "Invalid structure", "No
    // choices available", "Invalid choice", "Message field not found",
    // "Message content not found").
    Strict,
};

// The club's API key for one request: read from the club's settings and
// cleared there, overwritten when this goes. Move-only.
class TAIClubKey {
public:
    TAIClubKey() = default;
    explicit TAIClubKey(QString aKey) : FKey(std::move(aKey)) {}
    ~TAIClubKey();
    TAIClubKey(TAIClubKey&& aOther) noexcept;
    TAIClubKey& operator=(TAIClubKey&& aOther) noexcept;
    TAIClubKey(const TAIClubKey&) = delete;
    TAIClubKey& operator=(const TAIClubKey&) = delete;

    // The club's key (TDBClientClub.Get of the club, detailed); blank when
    // the club or its settings have none. Server errors pass through.
    static TAIClubKey Read(qint32 aClubId);

    bool IsBlank() const { return FKey.trimmed().isEmpty(); }
    const QString& Text() const { return FKey; }
    void Wipe();

private:
    QString FKey;
};

class TAIChatClient {
public:
    // Names the deployment setting to fill.
    static inline const QString NotConfigured = QStringLiteral(
        "Serviço de IA não configurado. Indique o endereço do serviço na definição \"AIChatCompletionsUrl\" do ficheiro "
        "deployment.ini.");
    static inline const QString BadEndpoint = QStringLiteral("O endereço do serviço de IA não é válido (tem de usar HTTPS).");
    static inline const QString NoKey = QStringLiteral("Chave da API OpenAI não configurada");
    static constexpr long kTimeoutMs = 300000;
    static constexpr qsizetype kMaxAnswer = 1024 * 1024;

    static inline const QString NoConsent =
        QStringLiteral("Não é possível gerar o plano: o cliente não aceitou o tratamento de dados pessoais.");

    // NoConsent unless the member agreed to the processing of their data:
    // nothing about a member goes to the service without it.
    static QString ConsentRefusal(const TMember* aMember);

    // aEndpoint: the whole URL of the chat-completions endpoint.
    explicit TAIChatClient(QString aEndpoint);

    // The deployment's endpoint for an AI version (its own setting first,
    // then the general one); empty when none is set.
    static QString ConfiguredEndpoint(qint64 aAIVersionId);
    // A client on the configured endpoint; EAIChatError NotConfigured without one.
    static TAIChatClient ForVersion(qint64 aAIVersionId);

    const QString& Endpoint() const { return FEndpoint; }

    // Sends the conversation and returns the reply's text without fences.
    // Before any request: NotConfigured (no endpoint), BadEndpoint (plain
    // http to another host), NoKey (blank key). The key is wiped afterwards.
    // aCancel set: EHttpCancelled within about a second. A transport failure
    // is EHttpError with curl's reason.
    QString Send(const TAIChatRequest& aRequest, TAIClubKey& aKey, const std::atomic_bool* aCancel = nullptr,
                 TAIReplyCheck aCheck = TAIReplyCheck::Lenient) const;

    // The club editor's key test: one small request (model "gpt-4.1", 5
    // tokens, "ping") with 15 s time-outs, answered with the user's text.
    // Without an endpoint: KeyTestNotConfigured, nothing sent. The key is
    // wiped afterwards; a transport failure raises EHttpError.
    static constexpr long kKeyTestTimeoutMs = 15000;
    static constexpr qsizetype kKeyTestBodyShown = 200;
    static inline const QString KeyTestNotConfigured = QStringLiteral("Serviço de IA não configurado.");
    QString TestKey(TAIClubKey& aKey) const;
    static QByteArray KeyTestBody();
    // The text for the test's answer: 200 with an object holding "choices",
    // 200 otherwise, 401, 429, and any other status with at most 200
    // characters of the body as plain text.
    static QString KeyTestText(long aStatus, const QByteArray& aBody);

    // The request body: "model", "temperature", "stream" (when set), "messages".
    static QByteArray RequestBody(const TAIChatRequest& aRequest);
    // The user's text for an error status (the body's "error.message", or
    // the whole body, decides between the two texts of 429).
    static QString StatusText(long aStatus, const QByteArray& aBody);
    // The reply's content of a 200 answer.
    static QString ReplyText(const QByteArray& aBody, TAIReplyCheck aCheck);
    // Every "```json", then every "```", removed; trimmed.
    static QString WithoutFences(QString aText);

private:
    QString FEndpoint;
};
