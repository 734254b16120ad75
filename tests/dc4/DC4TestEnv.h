#pragma once
// A loopback stand-in of the application server for the group-class, agenda
// and dashboard data clients. Every call is recorded and read back as the
// values it carried (path values first, then the body's); the answer is
// scripted per server method, else made from the catalogue's result kind.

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
#include <string_view>
#include <vector>

namespace DC4Test {

struct TCall {
    QByteArray Verb;
    QString ServerClass;
    QString Method;
    // Path values percent-decoded, then the body's values: texts as they are,
    // numbers and Booleans as their JSON text, an object as "{<$type>}", a
    // list as "[<count>]".
    QStringList Sent;
};

inline QString ValueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d);
    }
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
    const qsizetype q = path.indexOf('?');
    if (q >= 0) path.truncate(q);
    const QByteArray prefix = "/datasnap/rest/";
    if (path.startsWith(prefix)) path = path.mid(prefix.size());
    QList<QByteArray> parts = path.split('/');
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    if (parts.size() >= 1) c.ServerClass = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[0]));
    if (parts.size() >= 2)
        c.Method = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])).remove(QLatin1Char('"'));
    for (qsizetype i = 2; i < parts.size(); ++i) c.Sent << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    if (!r.Body.isEmpty()) {
        // Several body values travel as {"_parameters": [...]}, a single one as itself.
        const QJsonDocument doc = QJsonDocument::fromJson(r.Body);
        if (doc.isObject() && doc.object().contains(QStringLiteral("_parameters")))
            for (const QJsonValue& v : doc.object().value(QStringLiteral("_parameters")).toArray()) c.Sent << ValueText(v);
        else
            c.Sent << ValueText(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()));
    }
    return c;
}

// The answer when the test scripted none: what the catalogue says the method
// returns, in its emptiest form.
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
    if (std::string_view(route->Result.ContentClass).ends_with(".TSysResponseTest"))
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
    // The "result" value a server method answers from now on; status other
    // than 200 answers an error.
    void Script(const QString& aMethod, const QByteArray& aResultJson, int aStatus = 200) {
        QMutexLocker lock(&FMutex);
        FScripts.insert(aMethod, {aResultJson, aStatus});
    }
    QList<TCall> Calls() const {
        QList<TCall> calls;
        for (const FakeHttpRequest& r : FServer.Requests()) calls << ParseCall(r);
        return calls;
    }
    void Clear() { FServer.ClearRequests(); }

private:
    struct TScript {
        QByteArray Json;
        int Status = 200;
    };
    FakeHttpResponse Answer(const FakeHttpRequest& r) {
        const TCall call = ParseCall(r);
        TScript script;
        {
            QMutexLocker lock(&FMutex);
            script = FScripts.value(call.Method, TScript{QByteArray(), 200});
        }
        FakeHttpResponse a;
        a.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        if (script.Status != 200) {
            a.Status = script.Status;
            a.Body = R"({"error":"Falha simulada"})";
            return a;
        }
        const QByteArray result = script.Json.isNull() ? DefaultResult(call.ServerClass, call.Method) : script.Json;
        a.Body = "{\"result\":[" + result + "]}";
        return a;
    }

    FakeHttpServer FServer;
    QMutex FMutex;
    QMap<QString, TScript> FScripts;
};

// Points the connection settings at the fake, resets the session and records
// the time-out every operation asks its connection for.
class TDataClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(Fake.Port());
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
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
    std::vector<int> Timeouts() {
        QMutexLocker lock(&FTimeoutMutex);
        return FTimeouts;
    }
    void ClearRecords() {
        Fake.Clear();
        QMutexLocker lock(&FTimeoutMutex);
        FTimeouts.clear();
    }

    // A server answer made with the codec.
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

}  // namespace DC4Test
