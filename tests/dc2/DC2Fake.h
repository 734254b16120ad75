#pragma once
// A loopback stand-in of the application server or of the report server for
// the data-client tests. Every call is recorded and read
// back as the list of values it carried, path values first, then the body's;
// the answer is scripted per server method, else made from the catalogue's
// result kind (a response record, an empty list, null, or a scalar).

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

#include <string>
#include <vector>

namespace DC2Test {

// One recorded call, as the server reads it.
struct TCall {
    QByteArray Verb;
    QString ServerClass;
    QString Method;
    // Path values percent-decoded, then the body's values: a text as it is,
    // numbers and Booleans as their JSON text, an object as "{<$type>}", a
    // list as "[<count>]".
    QStringList Sent;
    QJsonArray Body;  // the body's "_parameters"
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
    if (parts.size() >= 2) c.Method = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])).remove(QLatin1Char('"'));
    for (qsizetype i = 2; i < parts.size(); ++i) c.Sent << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    if (!r.Body.isEmpty()) {
        // Several body values travel as {"_parameters": [...]}, a single one as itself.
        const QJsonDocument doc = QJsonDocument::fromJson(r.Body);
        if (doc.isObject() && doc.object().contains(QStringLiteral("_parameters")))
            c.Body = doc.object().value(QStringLiteral("_parameters")).toArray();
        else if (doc.isObject())
            c.Body = QJsonArray{doc.object()};
        else if (doc.isArray())
            c.Body = QJsonArray{doc.array()};
        for (const QJsonValue& v : c.Body) c.Sent << ValueText(v);
    }
    return c;
}

// The answer made from the catalogue when the test scripted none.
inline QByteArray DefaultResult(const QString& aClass, const QString& aMethod) {
    const std::string cls = aClass.toStdString(), method = aMethod.toStdString();
    const TRestRoute* route = FindRestRoute(cls, method);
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
        return R"({"$type":"Sys.Response.Test.TSysResponseTest","FSuccess":true,"FId":1,"FErrorCode":0,"FMessageX":"","FClassNameX":"","FUnitNameX":""})";
    if (route->Result.List) return "[]";
    return "null";
}

class TFakeServer {
public:
    explicit TFakeServer(quint16 aPort = 0) {
        FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
        EXPECT_TRUE(FServer.Start(aPort));
    }
    quint16 Port() const { return FServer.Port(); }
    // The "result" value that a server method answers from now on.
    void Script(const QString& aMethod, const QByteArray& aResultJson) {
        QMutexLocker lock(&FMutex);
        FScripts.insert(aMethod, aResultJson);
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

// A server answer for an object or a list, made with the codec.
inline QByteArray JsonOf(const TDBObject* aObject) {
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(aObject).Text();
}
inline QByteArray JsonOf(const TDBListBase& aList) {
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(aList).Text();
}

}  // namespace DC2Test
