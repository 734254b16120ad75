/*
 * Takes message batches by POST and sorts them into received and delivered lists that a test reads
 * back. Answer runs on the HTTP server's thread and shares the refusals, the fail status and both
 * lists with the test's calls, all under FMutex.
 */
#include "FakeDeliveryServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

FakeDeliveryServer::FakeDeliveryServer() {
    FServer.SetHandler([this](const FakeHttpRequest& aRequest) { return Answer(aRequest); });
}

bool FakeDeliveryServer::Start() { return FServer.Start(); }

// BaseUrl already ends in a slash.
QString FakeDeliveryServer::Url() const { return FServer.BaseUrl() + QStringLiteral("deliver"); }

void FakeDeliveryServer::RefuseId(qint64 aId, const QString& aReason) {
    QMutexLocker lock(&FMutex);
    FRefused.insert(aId, aReason);
}

void FakeDeliveryServer::SetFailStatus(int aStatus) {
    QMutexLocker lock(&FMutex);
    FFailStatus = aStatus;
}

void FakeDeliveryServer::Reset() {
    QMutexLocker lock(&FMutex);
    FRefused.clear();
    FFailStatus = 0;
    FDelivered.clear();
    FReceived.clear();
    // Taking the server's own lock while holding FMutex is possible because the server calls
    // Answer with its lock released.
    FServer.ClearRequests();
}

QList<FakeDeliveryServer::TDelivery> FakeDeliveryServer::Delivered() const {
    QMutexLocker lock(&FMutex);
    return FDelivered;
}

QList<FakeDeliveryServer::TDelivery> FakeDeliveryServer::Received() const {
    QMutexLocker lock(&FMutex);
    return FReceived;
}

FakeHttpResponse FakeDeliveryServer::Answer(const FakeHttpRequest& aRequest) {
    QMutexLocker lock(&FMutex);
    if (aRequest.Method != "POST" || !aRequest.Target.startsWith("/deliver"))
        return FakeHttpResponse::Text(404, "not here");
    const QJsonObject body = QJsonDocument::fromJson(aRequest.Body).object();
    const QString kind = body.value(QStringLiteral("kind")).toString();
    QList<TDelivery> batch;
    for (const QJsonValue& v : body.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject o = v.toObject();
        // A JSON number is read as a double, so ids are exact up to 2^53. A missing member gives 0
        // or an empty text.
        batch << TDelivery{kind, qint64(o.value(QStringLiteral("id")).toDouble()), o.value(QStringLiteral("to")).toString(),
                           o.value(QStringLiteral("text")).toString()};
    }
    // Recorded before the fail status is applied, so a batch refused as a whole still shows in
    // Received.
    FReceived << batch;
    if (FFailStatus != 0) return FakeHttpResponse::Text(FFailStatus, "refused");
    QJsonArray refused;
    for (const TDelivery& d : std::as_const(batch)) {
        // With id 2 refused, a batch of 1, 2, 3 delivers 1 and 3 and answers 200 with 2 in
        // "refused".
        const auto r = FRefused.constFind(d.Id);
        if (r == FRefused.constEnd()) {
            FDelivered << d;
            continue;
        }
        refused.append(QJsonObject{{QStringLiteral("id"), d.Id}, {QStringLiteral("reason"), *r}});
    }
    return FakeHttpResponse::Text(200, QJsonDocument(QJsonObject{{QStringLiteral("refused"), refused}}).toJson(QJsonDocument::Compact),
                                  "application/json");
}
