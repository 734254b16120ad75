/*
 * Turns reply texts and error messages into chat-completion JSON and hands them to the loopback
 * HTTP server, which does the listening, queueing and recording. Scripted answers all funnel
 * through one method that sets status, body and delay, so a reply and an error differ only in the
 * body built for them. The alternative is a handler that computes each answer from the request
 * itself.
 */
#include "FakeAIChatServer.h"

#include "AI.StandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool FakeAIChatServer::Start() {
    // Set before the server starts, so even the first request finds it. The content is the two
    // characters "{}" inside a full completion, not an empty HTTP body.
    FServer.SetDefaultResponse(FakeHttpResponse::Text(200, CompletionBody(QStringLiteral("{}")), "application/json"));
    return FServer.Start();
}

QString FakeAIChatServer::Url() const {
    // The port is read at each call, so take the address after Start.
    return QStringLiteral("http://127.0.0.1:%1").arg(FServer.Port()) + QString::fromLatin1(kPath);
}

QByteArray FakeAIChatServer::CompletionBody(const QString& aContent) {
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), aContent}};
    const QJsonObject choice{{QStringLiteral("index"), 0}, {QStringLiteral("message"), message},
                             {QStringLiteral("finish_reason"), QStringLiteral("stop")}};
    const QJsonObject answer{{QStringLiteral("id"), QStringLiteral("chatcmpl-fake")},
                             {QStringLiteral("object"), QStringLiteral("chat.completion")},
                             {QStringLiteral("choices"), QJsonArray{choice}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void FakeAIChatServer::EnqueueReply(const QString& aContent, int aDelayMs) {
    EnqueueAnswer(200, CompletionBody(aContent), aDelayMs);
}

void FakeAIChatServer::EnqueueAnswer(int aStatus, const QByteArray& aBody, int aDelayMs) {
    FakeHttpResponse r = FakeHttpResponse::Text(aStatus, aBody, "application/json");
    r.DelayMs = aDelayMs;
    FServer.Enqueue(r);
}

void FakeAIChatServer::EnqueueError(int aStatus, const QString& aMessage) {
    const QJsonObject error{{QStringLiteral("message"), aMessage}, {QStringLiteral("type"), QStringLiteral("error")}};
    // The error object also carries a "type", and goes out without delay.
    EnqueueAnswer(aStatus, QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact));
}

void FakeAIChatServer::AnswerLikeTheStandIn() {
    // The lambda captures nothing, so its answers depend on the request alone. Path receives the
    // target as received, any query included.
    FServer.SetHandler([](const FakeHttpRequest& aRequest) {
        TAIStandInRequest request;
        request.Method = aRequest.Method;
        request.Path = aRequest.Target;
        request.Authorization = aRequest.Header("Authorization");
        request.Body = aRequest.Body;
        const TAIStandInReply reply = TAIStandIn::Answer(request);
        return FakeHttpResponse::Text(reply.Status, reply.Body, "application/json");
    });
}
