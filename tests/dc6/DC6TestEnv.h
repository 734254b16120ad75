/*
 * Answers the data clients' HTTP requests locally and turns each one into a TCall that a test can
 * compare. Answer parses a request to find its method, takes the scripted result or else a default
 * chosen by route, and wraps it as a reply. Calls parses the recorded requests afresh whenever it
 * is asked, so no parsed copy is kept. The fixture sets host and port first, then resets the
 * connection and installs its factory, all before a test makes its first call. Scripts and
 * time-outs are reached under their own mutexes.
 */
#pragma once
// A loopback stand-in of the application server for these data clients: every
// call is recorded and read back as the values it carried (path values
// percent-decoded, then the body's parameters); the answer is scripted per
// server method, else made from the catalogue's result kind. The fixture
// points the session at it and spies on the time-out of every connection.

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

namespace DC6Test {

struct TCall {
    QByteArray Verb;
    QString ServerClass;
    QString Method;
    // Texts as they arrived, numbers and Booleans as their JSON text, an
    // object as "{<$type>}", a list as "[<count>]".
    QStringList Sent;
};

// Body values only; path values are already text. With 17 significant digits a whole number still
// prints plainly, 20 as "20", but 0.1 becomes "0.10000000000000001". An object without "$type"
// gives "{}".
inline QString ValueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::Object: return QStringLiteral("{%1}").arg(v.toObject().value(QStringLiteral("$type")).toString());
    case QJsonValue::Array: return QStringLiteral("[%1]").arg(v.toArray().size());
    case QJsonValue::Null: return QStringLiteral("null");
    default: return QStringLiteral("?");
    }
}

// Traced for "/datasnap/rest/TSMBank/GetBy/12%203": the class is TSMBank, the method GetBy, and
// Sent holds "12 3".
inline TCall ParseCall(const FakeHttpRequest& r) {
    TCall c;
    c.Verb = r.Method;
    QByteArray path = r.Target;
    // The query is cut off before anything is decoded, so an encoded question mark (%3F) inside a
    // value is not taken for its start.
    const qsizetype q = path.indexOf('?');
    if (q >= 0) path.truncate(q);
    const QByteArray prefix = "/datasnap/rest/";
    if (path.startsWith(prefix)) path = path.mid(prefix.size());
    // Split first and decoded part by part afterwards, so a slash sent as %2F stays inside its
    // value.
    QList<QByteArray> parts = path.split('/');
    // A trailing slash leaves an empty last part, which is not an argument. Only one is dropped:
    // "A/B//" still yields one empty argument.
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    if (parts.size() >= 1) c.ServerClass = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[0]));
    // Quotation marks around the method name are removed, so that it matches the names used for
    // scripts and for the route lookup.
    if (parts.size() >= 2)
        c.Method = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])).remove(QLatin1Char('"'));
    for (qsizetype i = 2; i < parts.size(); ++i) c.Sent << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    if (!r.Body.isEmpty()) {
        // Several body values travel as "_parameters"; a single one as itself.
        const QJsonDocument doc = QJsonDocument::fromJson(r.Body);
        if (doc.isObject() && doc.object().contains(QStringLiteral("_parameters")))
            for (const QJsonValue& v : doc.object().value(QStringLiteral("_parameters")).toArray()) c.Sent << ValueText(v);
        else if (doc.isObject())
            c.Sent << ValueText(doc.object());
        else if (doc.isArray())
            c.Sent << ValueText(doc.array());
        else
            c.Sent << QStringLiteral("?");
    }
    return c;
}

// Gives an answer of the kind that the route declares, so a test has to script only the results it
// cares about. A method without a route answers null.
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
    // Calls that answer with a response object report success with id 1, so a save or delete goes
    // through unscripted.
    if (std::string_view(route->Result.ContentClass).find("TSysResponseTest") != std::string_view::npos)
        return R"({"$type":"Sys.Response.Test.TSysResponseTest","FSuccess":true,"FId":1,"FErrorCode":0,"FMessageX":"","FClassNameX":"","FUnitNameX":""})";
    if (route->Result.List) return "[]";
    return "null";
}

class TFakeServer {
public:
    TFakeServer() {
        // Set before Start, so that the very first request already finds its handler.
        FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
        EXPECT_TRUE(FServer.Start());
    }
    quint16 Port() const { return FServer.Port(); }
    // The "result" value that a server method (of any class) answers from now on.
    void Script(const QString& aMethod, const QByteArray& aResultJson) {
        QMutexLocker lock(&FMutex);
        // Replaces an earlier script for the same method name and stays in force until the object
        // is gone; Clear removes only the recorded requests.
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
        // A method without a script yields a null byte array. The test is for null and not for
        // empty, so a script that is empty but not null is still used.
        if (result.isNull()) result = DefaultResult(call.ServerClass, call.Method);
        FakeHttpResponse a;
        a.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        // The result becomes the only element of an array: an empty list goes out as
        // {"result":[[]]}.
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
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(Fake.Port());
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
        TSysConnection::GetInstance().ResetForTests();
        // The factory captures this fixture, so TearDown has to take it out again before the
        // object is destroyed. It notes the time-out, releases the lock and then passes the same
        // value on to the session.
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
        // The copy is made under the lock, so the caller can go through it while further
        // connections are noted.
        QMutexLocker lock(&FTimeoutMutex);
        return FTimeouts;
    }
    void ClearRecords() {
        Fake.Clear();
        QMutexLocker lock(&FTimeoutMutex);
        FTimeouts.clear();
    }
    // The calls of server methods, without the session's own requests.
    QList<TCall> ServerCalls() const {
        // TSMAuth and TSMSession begin with TSM as well, so the prefix alone would let them in;
        // they are left out by name.
        QList<TCall> out;
        for (const TCall& c : Fake.Calls())
            if (c.ServerClass.startsWith(QLatin1String("TSM")) && c.ServerClass != QLatin1String("TSMAuth") &&
                c.ServerClass != QLatin1String("TSMSession"))
                out << c;
        return out;
    }

    static QByteArray JsonOf(const TDBObject* aObject) {
        TDBJsonSerializer serializer(false);
        return serializer.ToJson(aObject).Text();
    }
    static QByteArray JsonOf(const TDBListBase& aList) {
        TDBJsonSerializer serializer(false);
        return serializer.ToJson(aList).Text();
    }

    // As a member, it is started when the fixture is constructed, so its port is known by the time
    // SetUp asks for it.
    TFakeServer Fake;

private:
    QMutex FTimeoutMutex;
    std::vector<int> FTimeouts;
};

}  // namespace DC6Test
