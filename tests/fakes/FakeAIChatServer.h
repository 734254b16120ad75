#pragma once
// A loopback stand-in of the AI chat-completions service for tests. It
// records every request (headers and body as received) and answers from a
// queue of scripted answers: a reply text (wrapped in the service's answer
// form, optionally after a delay), or a status with a body. Without a
// scripted answer it replies with the text "{}".

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QString>

class FakeAIChatServer {
public:
    static inline const QByteArray kPath = "/v1/chat/completions";

    bool Start();
    void Stop() { FServer.Stop(); }
    // "http://127.0.0.1:<port>/v1/chat/completions"
    QString Url() const;
    FakeHttpServer& Http() { return FServer; }

    // The service's answer whose choices[0].message.content is aContent.
    static QByteArray CompletionBody(const QString& aContent);

    // A 200 with aContent as the reply's text, sent after aDelayMs.
    void EnqueueReply(const QString& aContent, int aDelayMs = 0);
    // Any status and body (an error, or a 200 of another shape).
    void EnqueueAnswer(int aStatus, const QByteArray& aBody, int aDelayMs = 0);
    // An error status whose body is {"error":{"message": aMessage}}.
    void EnqueueError(int aStatus, const QString& aMessage);
    // From now on every request gets the demo stand-in's answer: a plausible
    // plan for the prompt (the queue is passed over).
    void AnswerLikeTheStandIn();

    QList<FakeHttpRequest> Requests() const { return FServer.Requests(); }
    int RequestCount() const { return FServer.RequestCount(); }
    void ClearRequests() { FServer.ClearRequests(); }

private:
    FakeHttpServer FServer;
};
