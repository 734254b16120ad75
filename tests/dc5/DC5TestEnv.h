#pragma once
// A loopback stand-in of the application server for these data-client tests.
// Every call is recorded and read back as the values it carried (path values
// percent-decoded once, then the body's values); answers are scripted per
// server method, else made from the catalogue's result kind. The fixture
// points the connection settings at it and records the time-out each
// operation asks its connection for.

#include "DB.Client.Engine.h"
#include "DB.JsonSerializer.h"
#include "FakeHttpServer.h"
#include "Rest.Connection.h"
#include "Rest.Routes.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DC5Test {

struct TCall {
    QByteArray Verb;
    QString ServerClass;
    QString Method;
    // Path values, then body values: texts as they are, numbers and Booleans
    // as JSON text, an object as "{<$type>}", a list as "[<count>]".
    QStringList Sent;
    QJsonArray Body;
};

inline QString ValueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(v.toInteger());
    case QJsonValue::Object: return QStringLiteral("{%1}").arg(v.toObject().value(QStringLiteral("$type")).toString());
    case QJsonValue::Array: return QStringLiteral("[%1]").arg(v.toArray().size());
    case QJsonValue::Null: return QStringLiteral("null");
    default: return QStringLiteral("?");
    }
}

inline TCall ParseCall(const FakeHttpRequest& r) {
    TCall c;
    c.Verb = r.Method;
    QByteArray path = r.Target;
    if (const qsizetype q = path.indexOf('?'); q >= 0) path.truncate(q);
    const QByteArray prefix = "/datasnap/rest/";
    if (path.startsWith(prefix)) path = path.mid(prefix.size());
    QList<QByteArray> parts = path.split('/');
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    if (parts.size() >= 1) c.ServerClass = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[0]));
    if (parts.size() >= 2)
        c.Method = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])).remove(QLatin1Char('"'));
    for (qsizetype i = 2; i < parts.size(); ++i) c.Sent << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    if (!r.Body.isEmpty()) {
        // Several values travel as {"_parameters": [...]}; one JSON value is the body itself.
        const QJsonDocument doc = QJsonDocument::fromJson(r.Body);
        if (doc.isObject() && doc.object().contains(QStringLiteral("_parameters")))
            c.Body = doc.object().value(QStringLiteral("_parameters")).toArray();
        else if (doc.isArray())
            c.Body = QJsonArray{doc.array()};
        else
            c.Body = QJsonArray{doc.object()};
        for (const QJsonValue& v : c.Body) c.Sent << ValueText(v);
    }
    return c;
}

inline QByteArray DefaultResult(const QString& aClass, const QString& aMethod) {
    const TRestRoute* route = FindRestRoute(aClass.toStdString(), aMethod.toStdString());
    if (!route) return "null";
    switch (route->Result.Kind) {
    case TRestKind::Int32:
    case TRestKind::Int64:
    case TRestKind::Double: return "0";
    case TRestKind::Boolean: return "true";
    case TRestKind::DateTime: return "\"2024-03-01 10:00:00.0\"";
    case TRestKind::String: return "\"\"";
    case TRestKind::JSON: break;
    }
    if (std::string_view(route->Result.ContentClass).find("TSysResponseTest") != std::string_view::npos)
        return R"({"FSuccess":true,"FId":1,"FErrorCode":0,"FMessageX":"","FClassNameX":"","FUnitNameX":""})";
    if (route->Result.List) return "[]";
    return "null";
}

class TFakeServer {
public:
    TFakeServer() {
        FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
        EXPECT_TRUE(FServer.Start());
    }
    quint16 Port() const { return FServer.Port(); }
    // The "result" value a server method answers from now on.
    void Script(const QString& aMethod, const QByteArray& aResultJson) {
        QMutexLocker lock(&FMutex);
        FScripts.insert(aMethod, aResultJson);
    }
    QList<TCall> Calls() const {
        QList<TCall> calls;
        for (const FakeHttpRequest& r : FServer.Requests()) calls << ParseCall(r);
        return calls;
    }
    QList<FakeHttpRequest> Requests() const { return FServer.Requests(); }
    void Clear() { FServer.ClearRequests(); }

private:
    FakeHttpResponse Answer(const FakeHttpRequest& r) {
        const TCall call = ParseCall(r);
        QByteArray result;
        {
            QMutexLocker lock(&FMutex);
            result = FScripts.value(call.Method);
        }
        if (result.isNull()) result = DefaultResult(call.ServerClass, call.Method);
        FakeHttpResponse a;
        a.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        a.Body = "{\"result\":[" + result + "]}";
        return a;
    }

    FakeHttpServer FServer;
    QMutex FMutex;
    QMap<QString, QByteArray> FScripts;
};

class TDataClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        PointAt(Fake.Port());
        TSysConnection::GetInstance().ResetForTests();
        SetDBConnectionFactory([this](int aTimeoutMs) {
            {
                QMutexLocker lock(&FTimeoutMutex);
                FTimeouts.push_back(aTimeoutMs);
            }
            return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
        });
    }
    void TearDown() override {
        SetDBConnectionFactory(nullptr);
        TSysConnection::GetInstance().ResetForTests();
    }
    static void PointAt(quint16 aPort) {
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(aPort);
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
    }
    std::vector<int> Timeouts() {
        QMutexLocker lock(&FTimeoutMutex);
        return FTimeouts;
    }
    void ClearRecords() {
        Fake.Clear();
        QMutexLocker lock(&FTimeoutMutex);
        FTimeouts.clear();
    }
    static QByteArray JsonOf(const TDBObject* aObject) {
        TDBJsonSerializer serializer(false);
        return serializer.ToJson(aObject).Text();
    }
    static QByteArray JsonOf(const TDBListBase& aList) {
        TDBJsonSerializer serializer(false);
        return serializer.ToJson(aList).Text();
    }

    TFakeServer Fake;

private:
    QMutex FTimeoutMutex;
    std::vector<int> FTimeouts;
};

}  // namespace DC5Test
