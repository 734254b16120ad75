#pragma once
// A loopback stand-in of the AI chat-completions service, so that the demo
// can try the workout and meal-plan generators without an outside service:
// it reads the prompt the program sends and answers a plausible plan in the
// JSON shape that prompt asks for (the exercises and meal types it names,
// as many workouts, meals and options as it asks for). Any other prompt gets
// a short text. A request without a bearer key is refused as the service
// refuses it (401). Nothing is logged; nothing leaves the machine.

#include <QByteArray>
#include <QString>
#include "StandIn.Http.h"

#include <optional>

struct TAIStandInReply {
    int Status = 200;
    QByteArray Body;  // JSON
};

// One HTTP request as read from a connection.
struct TAIStandInRequest {
    QByteArray Method;
    QByteArray Path;
    QByteArray Authorization;
    QByteArray Body;
    // "Expect: 100-continue": the client waits for a go before the body.
    bool ExpectContinue = false;
};

class TAIStandIn {
public:
    static inline const QByteArray kPath = "/v1/chat/completions";
    // Requests larger than this are refused (413).
    static constexpr qsizetype kMaxRequest = 4 * 1024 * 1024;

    // What the service answers to one request.
    static TAIStandInReply Answer(const TAIStandInRequest& aRequest);

    // The reply text for a prompt (the last user message): a workout plan,
    // a meal plan, or a greeting.
    static QString ReplyFor(const QString& aPrompt);
    static QString WorkoutPlan(const QString& aPrompt);
    static QString MealPlan(const QString& aPrompt);
    // The service's answer form around a reply text.
    static QByteArray Completion(const QString& aModel, const QString& aContent);

    // Reading a request from the bytes received so far: Incomplete until the
    // head and the whole body (Content-Length) are there; once the head is
    // read, aRequest holds it.
    enum class TParse { Incomplete, Complete, Bad, TooLarge };
    static TParse ParseRequest(const QByteArray& aBytes, TAIStandInRequest& aRequest);
};

// The HTTP front (StandIn.Http.h): 127.0.0.1 only, one request per connection.
class TAIStandInServer : public TStandInHttpServer {
public:
    explicit TAIStandInServer(QObject* aParent = nullptr);
    // "http://127.0.0.1:<port>/v1/chat/completions"
    QString Url() const;
};
