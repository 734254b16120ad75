/*
 * Answers each request from a scripted reply if there is one, else checks the API key and matches
 * method and path against a few fixed routes. Tests change the key, the lists and the scripts from
 * their own thread while the server's thread reads them, so these three are touched under one
 * mutex once the server runs. Recorded requests are kept by the HTTP server and filtered here on
 * demand.
 */
#include "FakeBrevoServer.h"

#include <QMutexLocker>

namespace {

FakeHttpResponse Json(int aStatus, const QByteArray& aBody) {
    return FakeHttpResponse::Text(aStatus, aBody, "application/json; charset=utf-8");
}

}  // namespace

// The sample figures agree with each other: list 7 has 120 unique subscribers, 2 blacklisted and
// 118 left, and "count" matches the two lists. Keep that when editing them.
FakeBrevoServer::FakeBrevoServer(const QByteArray& aApiKey)
    : FApiKey(aApiKey),
      FListsJson(R"({"lists":[{"id":7,"name":"Clientes","folderId":1,"uniqueSubscribers":120,)"
                 R"("totalBlacklisted":2,"totalSubscribers":118},{"id":3,"name":"Antigos","folderId":1,)"
                 R"("uniqueSubscribers":4,"totalBlacklisted":0,"totalSubscribers":4}],"count":2})") {
    FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
}

bool FakeBrevoServer::Start() { return FServer.Start(); }

QString FakeBrevoServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(FServer.Port()); }

void FakeBrevoServer::SetApiKey(const QByteArray& aApiKey) {
    QMutexLocker lock(&FMutex);
    FApiKey = aApiKey;
}

void FakeBrevoServer::SetListsJson(const QByteArray& aJson) {
    QMutexLocker lock(&FMutex);
    FListsJson = aJson;
}

void FakeBrevoServer::SetAnswer(const QByteArray& aMethod, const QByteArray& aPath, int aStatus,
                                const QByteArray& aBody) {
    QMutexLocker lock(&FMutex);
    // The key is method, space, path, as in "GET /v3/account". Scripting the same pair again
    // replaces the earlier answer.
    FAnswers.insert(aMethod + ' ' + aPath, qMakePair(aStatus, aBody));
}

void FakeBrevoServer::ClearAnswers() {
    QMutexLocker lock(&FMutex);
    FAnswers.clear();
}

// Cuts the target at the first "?": "/v3/contacts/lists?limit=10" gives "/v3/contacts/lists".
// Scripts and RequestsTo compare with this form, so a path passed to them with a query matches
// nothing.
QByteArray FakeBrevoServer::PathOf(const FakeHttpRequest& aRequest) {
    const qsizetype q = aRequest.Target.indexOf('?');
    return q < 0 ? aRequest.Target : aRequest.Target.left(q);
}

QList<FakeHttpRequest> FakeBrevoServer::RequestsTo(const QByteArray& aMethod, const QByteArray& aPath) const {
    QList<FakeHttpRequest> out;
    for (const FakeHttpRequest& r : FServer.Requests())
        if (r.Method == aMethod && PathOf(r) == aPath) out << r;
    return out;
}

FakeHttpResponse FakeBrevoServer::Answer(const FakeHttpRequest& r) {
    QByteArray key, lists;
    // Status 0 marks "nothing scripted", so a script set with status 0 falls through to the
    // built-in answers.
    QPair<int, QByteArray> scripted{0, {}};
    const QByteArray path = PathOf(r);
    {
        // Copies are taken under the lock and the reply is built after it is released, so a setter
        // called meanwhile affects the next request, not this one.
        QMutexLocker lock(&FMutex);
        key = FApiKey;
        lists = FListsJson;
        scripted = FAnswers.value(r.Method + ' ' + path, scripted);
    }
    // Comes before the key check, so a scripted answer is given even to a request with a wrong or
    // missing key.
    if (scripted.first != 0) return Json(scripted.first, scripted.second);
    if (!r.HasHeader("api-key") || r.Header("api-key") != key)
        return Json(401, R"({"message":"Key not found","code":"unauthorized"})");
    if (r.Method == "GET" && path == "/v3/account")
        return Json(200, R"({"email":"clube@exemplo.pt","companyName":"Clube","plan":[{"type":"free",)"
                         R"("credits":300,"creditsType":"sendLimit"}],"relay":{"enabled":true,"data":)"
                         R"({"userName":"clube@exemplo.pt","relay":"smtp-relay.exemplo.pt","port":587}}})");
    if (r.Method == "GET" && path == "/v3/contacts/lists") return Json(200, lists);
    // The list id between the two parts is not checked, and no contact is reported as removed or
    // failed.
    if (r.Method == "POST" && path.startsWith("/v3/contacts/lists/") && path.endsWith("/contacts/remove"))
        return Json(200, R"({"contacts":{"success":[],"failure":[]}})");
    if (r.Method == "POST" && path == "/v3/contacts/import") return Json(202, R"({"processId":78})");
    if (r.Method == "POST" && path == "/v3/smtp/email") return Json(201, R"({"messageId":"<1@fake.smtp>"})");
    // Reached only with the right key; an unknown path with a wrong one gets the 401.
    return Json(404, R"({"code":"not_found","message":"Invalid path"})");
}
