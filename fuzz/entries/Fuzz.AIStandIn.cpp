// The AI stand-in on the bytes of one connection: the request head and body
// as read, then the answer to what was read. A request is complete only with
// its whole body; every answer is JSON; a plan answer names only the
// exercises and meal types its prompt listed.

#include "Fuzz.Targets.h"

#include "AI.StandIn.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Fuzz {

int AIStandIn(const uint8_t* aData, size_t aSize) {
    const QByteArray bytes(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    TAIStandInRequest request;
    const TAIStandIn::TParse parsed = TAIStandIn::ParseRequest(bytes, request);
    if (parsed == TAIStandIn::TParse::Complete) {
        Require(request.Body.size() <= TAIStandIn::kMaxRequest, "a complete body within the limit");
        Require(bytes.mid(bytes.indexOf("\r\n\r\n") + 4).startsWith(request.Body), "the body follows the head");
        const TAIStandInReply reply = TAIStandIn::Answer(request);
        Require(reply.Status >= 200 && reply.Status < 600, "a status");
        Require(QJsonDocument::fromJson(reply.Body).isObject(), "the answer is a JSON object",
                QString::fromUtf8(reply.Body.left(200)));
    }
    // The prompt readers on the whole input as a prompt text.
    const QString prompt = QString::fromUtf8(bytes);
    for (const QString& reply : {TAIStandIn::WorkoutPlan(prompt), TAIStandIn::MealPlan(prompt)}) {
        Require(reply.startsWith(QStringLiteral("```json\n")) && reply.endsWith(QStringLiteral("```")), "a fenced reply");
        const QString json = reply.mid(8, reply.size() - 11);
        Require(QJsonDocument::fromJson(json.toUtf8()).isObject(), "the plan is a JSON object", json.left(200));
    }
    return 0;
}

}  // namespace Fuzz
