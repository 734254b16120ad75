#pragma once
// A loopback server standing in for the application server, answering each
// server method with a scripted result, and a connection factory that points
// every data-client call at it and records the time-out it was asked for.

#include "DB.Client.Engine.h"
#include "FakeHttpServer.h"
#include "Rest.Connection.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace Dc1Test {

// A response record as the server writes it, member values given as raw JSON.
inline QByteArray ResponseJson(const QByteArray& aSuccess = "true", const QByteArray& aId = "12",
                               const QByteArray& aMessage = "\"ok\"") {
    return R"({"$type":"Sys.Response.Test.TSysResponseTest","FSuccess":)" + aSuccess + R"(,"FId":)" + aId +
           R"(,"FErrorCode":0,"FMessageX":)" + aMessage + R"(,"FClassNameX":"","FUnitNameX":""})";
}

// The decoded path segments after ".../rest/": server class, method (a POST's
// quoted), then the arguments of the path.
inline QStringList PathSegments(const FakeHttpRequest& aRequest) {
    QByteArray target = aRequest.Target;
    const int rest = target.indexOf("/rest/");
    if (rest >= 0) target = target.mid(rest + 6);
    const int query = target.indexOf('?');
    if (query >= 0) target.truncate(query);
    QStringList out;
    const QList<QByteArray> parts = target.split('/');
    for (int i = 0; i < parts.size(); ++i) {
        if (i == parts.size() - 1 && parts[i].isEmpty()) break;  // the closing "/"
        out << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    }
    return out;
}

// The method name of a request, without a POST's quotes.
inline QString MethodOf(const FakeHttpRequest& aRequest) {
    const QStringList s = PathSegments(aRequest);
    if (s.size() < 2) return {};
    QString m = s[1];
    if (m.startsWith(QLatin1Char('"')) && m.endsWith(QLatin1Char('"'))) m = m.mid(1, m.size() - 2);
    return m;
}

class TEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        Server.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
        ASSERT_TRUE(Server.Start());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(Server.Port());
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
        InstallFactory();
    }
    void TearDown() override { SetDBConnectionFactory(nullptr); }

    // Every data-client call goes to the loopback server; the time-outs asked for are kept.
    void InstallFactory() {
        SetDBConnectionFactory([this](int aTimeoutMs) {
            {
                QMutexLocker lock(&FMutex);
                FTimeouts.push_back(aTimeoutMs);
            }
            return std::make_unique<TRestConnection>(aTimeoutMs);
        });
    }

    // The result the server gives for a method (raw JSON inside "result").
    void Script(const QString& aMethod, const QByteArray& aResult, int aStatus = 200) {
        QMutexLocker lock(&FMutex);
        FScript[aMethod] = {aResult, aStatus};
    }
    std::vector<int> Timeouts() const {
        QMutexLocker lock(&FMutex);
        return FTimeouts;
    }
    void ClearRecords() {
        Server.ClearRequests();
        QMutexLocker lock(&FMutex);
        FTimeouts.clear();
    }

    FakeHttpServer Server;

private:
    struct TScripted {
        QByteArray Result;
        int Status = 200;
    };
    FakeHttpResponse Answer(const FakeHttpRequest& r) {
        TScripted s{"null", 200};
        {
            QMutexLocker lock(&FMutex);
            const auto it = FScript.constFind(MethodOf(r));
            if (it != FScript.constEnd()) s = *it;
        }
        FakeHttpResponse a;
        a.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        a.Status = s.Status;
        a.Body = s.Status == 200 ? "{\"result\":[" + s.Result + "]}" : QByteArray(R"({"error":"Falhou no servidor"})");
        return a;
    }

    mutable QMutex FMutex;
    QMap<QString, TScripted> FScript;
    std::vector<int> FTimeouts;
};

}  // namespace Dc1Test
