#pragma once
// Loopback stand-ins of the application server and of the report server (on
// the next port, where a local report server listens) for the data-client
// tests. Every call is recorded and read back as the values it carried, in
// the server method's order: the path values percent-decoded, then the
// body's. Answers are scripted per "Class.Method", else made from the
// catalogue's result kind. The fixture also records the time-out that each
// operation asks its connection for.

#include "DB.Client.Engine.h"
#include "DB.JsonSerializer.h"
#include "FakeHttpServer.h"
#include "Rest.Routes.h"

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

#include <memory>
#include <string>
#include <vector>

namespace DC3Test {

struct TCall {
    QByteArray Verb;
    QString ServerClass;
    QString Method;
    QByteArray Target;  // as received
    // A text as it is, numbers and Booleans as their JSON text, an object as
    // "{<$type>}", a list as "[<count>]", null as "null".
    QStringList Sent;
    QList<QJsonValue> BodyValues;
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
    c.Target = r.Target;
    QByteArray path = r.Target;
    if (const qsizetype q = path.indexOf('?'); q >= 0) path.truncate(q);
    const QByteArray prefix = "/datasnap/rest/";
    if (const qsizetype at = path.indexOf(prefix); at >= 0) path = path.mid(at + prefix.size());
    QList<QByteArray> parts = path.split('/');
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    if (parts.size() >= 1) c.ServerClass = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[0]));
    if (parts.size() >= 2)
        c.Method = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])).remove(QLatin1Char('"'));
    for (qsizetype i = 2; i < parts.size(); ++i) c.Sent << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    if (!r.Body.isEmpty()) {
        // One body value goes bare; several go in "_parameters".
        const QJsonDocument doc = QJsonDocument::fromJson("[" + r.Body + "]");
        const QJsonValue bare = doc.array().at(0);
        const QJsonObject object = bare.toObject();
        if (bare.isObject() && object.size() == 1 && object.contains(QStringLiteral("_parameters"))) {
            for (const QJsonValue& v : object.value(QStringLiteral("_parameters")).toArray()) c.BodyValues << v;
        } else {
            c.BodyValues << bare;
        }
        for (const QJsonValue& v : c.BodyValues) c.Sent << ValueText(v);
    }
    return c;
}

inline QByteArray ResponseJson(bool aSuccess, int aId, const QByteArray& aMessage = "") {
    return "{\"FSuccess\":" + QByteArray(aSuccess ? "true" : "false") + ",\"FId\":" + QByteArray::number(aId) +
           ",\"FErrorCode\":0,\"FMessageX\":\"" + aMessage + "\",\"FClassNameX\":\"\",\"FUnitNameX\":\"\"}";
}

// What a method answers when the test scripted nothing, from the catalogue.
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
        return ResponseJson(true, 1);
    if (route->Result.List) return "[]";
    return "null";
}

class TFakeServer {
public:
    TFakeServer() { FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); }); }
    bool Start(quint16 aPort = 0) { return FServer.Start(aPort); }
    void Stop() { FServer.Stop(); }
    quint16 Port() const { return FServer.Port(); }
    // The "result" value of "Class.Method" from now on.
    void Script(const QString& aClassMethod, const QByteArray& aResultJson) {
        QMutexLocker lock(&FMutex);
        FScripts.insert(aClassMethod, aResultJson);
    }
    QList<TCall> Calls() const {
        QList<TCall> calls;
        for (const FakeHttpRequest& r : FServer.Requests()) calls << ParseCall(r);
        return calls;
    }
    void Clear() { FServer.ClearRequests(); }

private:
    FakeHttpResponse Answer(const FakeHttpRequest& r) {
        const TCall call = ParseCall(r);
        QByteArray result;
        {
            QMutexLocker lock(&FMutex);
            result = FScripts.value(call.ServerClass + QLatin1Char('.') + call.Method);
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

// The application session and the report session sit in headers that
// cannot meet in one unit; each is reset in a unit of its own.
void ResetAppSession();
void ResetReportSession();

class TDataClientFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<int> Timeouts() {
        QMutexLocker lock(&FTimeoutMutex);
        return FTimeouts;
    }
    void ClearRecords() {
        App.Clear();
        Report.Clear();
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

    TFakeServer App;
    TFakeServer Report;

private:
    QMutex FTimeoutMutex;
    std::vector<int> FTimeouts;
};

}  // namespace DC3Test
