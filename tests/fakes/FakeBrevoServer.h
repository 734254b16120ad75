#pragma once
// A loopback stand-in of the e-mail-marketing service's REST API (version 3)
// for tests. It records every request, refuses any request whose "api-key"
// header is not the expected key the way the service does (401 with a body
// holding "unauthorized"), and answers the account, the contact lists, the
// list removal, the contact import and transactional e-mail. A scripted
// answer for a method and path wins over the built-in one.

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

class FakeBrevoServer {
public:
    explicit FakeBrevoServer(const QByteArray& aApiKey = "brevo-test-key");
    // The server's thread ends before the state its answers read goes.
    ~FakeBrevoServer() { FServer.Stop(); }

    bool Start();
    void Stop() { FServer.Stop(); }
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;
    FakeHttpServer& Http() { return FServer; }

    void SetApiKey(const QByteArray& aApiKey);
    // The "result" of GET /v3/contacts/lists (a JSON object text).
    void SetListsJson(const QByteArray& aJson);
    // Answers aMethod on aPath (without the query) with this status and body.
    void SetAnswer(const QByteArray& aMethod, const QByteArray& aPath, int aStatus, const QByteArray& aBody);
    void ClearAnswers();

    QList<FakeHttpRequest> Requests() const { return FServer.Requests(); }
    // The requests of that method whose path (without the query) is aPath.
    QList<FakeHttpRequest> RequestsTo(const QByteArray& aMethod, const QByteArray& aPath) const;
    void ClearRequests() { FServer.ClearRequests(); }

    static QByteArray PathOf(const FakeHttpRequest& aRequest);

private:
    FakeHttpResponse Answer(const FakeHttpRequest& aRequest);

    FakeHttpServer FServer;
    mutable QMutex FMutex;
    QByteArray FApiKey;
    QByteArray FListsJson;
    QMap<QByteArray, QPair<int, QByteArray>> FAnswers;  // "METHOD path"
};
