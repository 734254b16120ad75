/*
 * Puts a fake HTTP server in the place of the real one, so that tests see exactly what a data
 * client sends. A request is parsed into a call, answered from a script if one fits or else by a
 * default drawn from the route table, and stays recorded for the test to read. The fixture points
 * the session at the fake and installs a connection factory that notes each timeout; ExpectWire
 * then compares one call at a time. A second fixture adds a report server on the neighbouring
 * port. Scripts, the response style and the timeouts are guarded by mutexes.
 */
#include "DataClientTestEnv.h"

#include "DB.JsonSerializer.h"
#include "Rest.Connection.h"
#include "Rest.Routes.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cmath>
#include <string>
#include <string_view>

namespace DCTest {

QString ValueText(const QJsonValue& aValue) {
    switch (aValue.type()) {
    case QJsonValue::String: return aValue.toString();
    case QJsonValue::Bool: return aValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = aValue.toDouble();
        // Only a whole number inside qint64 may be cast.
        if (std::trunc(d) == d && std::fabs(d) < 9.0e18) return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Object:
        return QStringLiteral("{%1}").arg(aValue.toObject().value(QStringLiteral("$type")).toString());
    case QJsonValue::Array: return QStringLiteral("[%1]").arg(aValue.toArray().size());
    case QJsonValue::Null: return QStringLiteral("null");
    default: return QStringLiteral("?");
    }
}

// Gives the decoded parts after "/rest/": "/api/rest/TSMClub/Get/5/?x=1" becomes "TSMClub", "Get",
// "5".
QStringList PathSegments(const FakeHttpRequest& aRequest) {
    QByteArray path = aRequest.Target;
    if (const qsizetype query = path.indexOf('?'); query >= 0) path.truncate(query);
    const QByteArray rest = "/rest/";
    if (const qsizetype at = path.indexOf(rest); at >= 0)
        path = path.mid(at + rest.size());
    else if (path.startsWith('/'))
        path = path.mid(1);
    // Split before decoding, so that an encoded slash (%2F) inside an argument does not cut it in
    // two.
    QList<QByteArray> parts = path.split('/');
    // Only one empty part is dropped: "TSMClub/Get//" keeps an empty text as its argument.
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();  // the closing "/"
    QStringList out;
    for (const QByteArray& part : parts) out << QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    return out;
}

// Some methods arrive in quotation marks, which are taken off. The length check keeps a lone quote
// from counting as both ends. Without a second segment the name is empty.
QString MethodOf(const FakeHttpRequest& aRequest) {
    const QStringList s = PathSegments(aRequest);
    if (s.size() < 2) return {};
    QString m = s[1];
    if (m.size() >= 2 && m.startsWith(QLatin1Char('"')) && m.endsWith(QLatin1Char('"'))) m = m.mid(1, m.size() - 2);
    return m;
}

TCall ParseCall(const FakeHttpRequest& aRequest) {
    TCall c;
    c.Verb = aRequest.Method;
    c.Target = aRequest.Target;
    const QStringList segments = PathSegments(aRequest);
    if (!segments.isEmpty()) c.ServerClass = segments[0];
    c.Method = MethodOf(aRequest);
    // Arguments in the path come first and those of the body are added after them; a path of fewer
    // than three parts gives none.
    c.Sent = segments.mid(2);
    if (!aRequest.Body.isEmpty()) {
        // One body value goes bare (a scalar too); several go in "_parameters".
        QJsonParseError error{};
        // The brackets make any single value a valid document, as Qt's parser wants an array or
        // object outermost: 5 becomes [5]. They would also let "1,2" through as two values, hence
        // the count check.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + aRequest.Body + "]", &error);
        if (error.error != QJsonParseError::NoError || doc.array().size() != 1) {
            // An unreadable body shows as "?" among the arguments, so a comparison fails visibly
            // instead of passing with one argument too few.
            c.Sent << QStringLiteral("?");
            return c;
        }
        const QJsonValue bare = doc.array().at(0);
        const QJsonObject object = bare.toObject();
        // "_parameters" must be the only key; an object that has others beside it is taken as one
        // value.
        if (bare.isObject() && object.size() == 1 && object.contains(QStringLiteral("_parameters")))
            c.Body = object.value(QStringLiteral("_parameters")).toArray();
        else
            c.Body = QJsonArray{bare};
        for (const QJsonValue& v : c.Body) c.Sent << ValueText(v);
    }
    return c;
}

// The arguments are inserted as raw JSON, so a message has to bring its own quotation marks.
QByteArray ResponseJson(const QByteArray& aSuccess, const QByteArray& aId, const QByteArray& aMessage, bool aTyped) {
    const QByteArray type = aTyped ? R"("$type":"Sys.Response.Test.TSysResponseTest",)" : "";
    return "{" + type + R"("FSuccess":)" + aSuccess + R"(,"FId":)" + aId + R"(,"FErrorCode":0,"FMessageX":)" + aMessage +
           R"(,"FClassNameX":"","FUnitNameX":""})";
}

// Gives each known route an answer of the kind it declares, so a test need script only what it
// cares about. An unknown method gets null.
QByteArray DefaultResult(const QString& aClass, const QString& aMethod, bool aTypedResponse) {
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
    // The dot in the pattern makes the whole class name match, not just the end of a longer one.
    if (std::string_view(route->Result.ContentClass).ends_with(".TSysResponseTest"))
        return ResponseJson("true", "1", "\"\"", aTypedResponse);
    if (route->Result.List) return "[]";
    return "null";
}

QByteArray JsonOf(const TDBObject* aObject) {
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(aObject).Text();
}

QByteArray JsonOf(const TDBListBase& aList) {
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(aList).Text();
}

// ---------------------------------------------------------------------------

TFakeServer::TFakeServer(TStart aStart) {
    // Set before the start, so the first request already finds it. It holds this object's address.
    FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
    if (aStart == TStart::Now) {
        EXPECT_TRUE(FServer.Start()) << "no free loopback port";
    }
}

bool TFakeServer::Start(quint16 aPort) { return FServer.Start(aPort); }
void TFakeServer::Stop() { FServer.Stop(); }
quint16 TFakeServer::Port() const { return FServer.Port(); }

// The key is "Class.Method" or the method alone. A second script under the same key replaces the
// first, and the result is sent as the raw JSON given.
void TFakeServer::Script(const QString& aKey, const QByteArray& aResultJson, int aStatus) {
    QMutexLocker lock(&FMutex);
    FScripts.insert(aKey, TScript{aResultJson, aStatus});
}

void TFakeServer::SetTypedResponses(bool aTyped) {
    QMutexLocker lock(&FMutex);
    FTypedResponses = aTyped;
}

// Parsed anew from the recorded requests at each call, so the list is a copy that later requests
// do not change.
QList<TCall> TFakeServer::Calls() const {
    QList<TCall> calls;
    for (const FakeHttpRequest& r : FServer.Requests()) calls << ParseCall(r);
    return calls;
}

QList<FakeHttpRequest> TFakeServer::Requests() const { return FServer.Requests(); }
int TFakeServer::RequestCount() const { return FServer.RequestCount(); }
void TFakeServer::Clear() { FServer.ClearRequests(); }

FakeHttpResponse TFakeServer::Answer(const FakeHttpRequest& aRequest) {
    const TCall call = ParseCall(aRequest);
    TScript script;
    bool scripted = false;
    bool typed = true;
    {
        // The lock covers only the lookup. The script is copied out, so the answer is built
        // without holding it.
        QMutexLocker lock(&FMutex);
        // The key with the class wins over the bare method name, so a general script can be
        // overridden for one class.
        auto it = FScripts.constFind(call.ServerClass + QLatin1Char('.') + call.Method);
        if (it == FScripts.constEnd()) it = FScripts.constFind(call.Method);
        if (it != FScripts.constEnd()) {
            script = *it;
            scripted = true;
        }
        typed = FTypedResponses;
    }
    FakeHttpResponse a;
    a.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    // Any status but 200 sends the error text, and the script's JSON is ignored.
    if (script.Status != 200) {
        a.Status = script.Status;
        a.Body = R"({"error":")" + ErrorText() + R"("})";
        return a;
    }
    const QByteArray result = scripted ? script.Json : DefaultResult(call.ServerClass, call.Method, typed);
    // The result goes in an array of one: 0 is sent as {"result":[0]}, an empty list as
    // {"result":[[]]}.
    a.Body = "{\"result\":[" + result + "]}";
    return a;
}

// ---------------------------------------------------------------------------

void ResetAppSession() { TSysConnection::GetInstance().ResetForTests(); }

TDataClientFixture::TDataClientFixture(TRoute aRoute, TFakeServer::TStart aStart) : Fake(aStart), FRoute(aRoute) {}

void TDataClientFixture::SetUp() {
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    // The fake's port is read here, so a fixture that starts its servers itself must do so before
    // calling this.
    PointAt(Fake.Port());
    ResetAppSession();
    InstallFactory();
}

void TDataClientFixture::TearDown() {
    // The factory holds this fixture's address and must be gone before the fixture is.
    SetDBConnectionFactory(nullptr);
    ResetAppSession();
}

void TDataClientFixture::PointAt(quint16 aPort) {
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    rest.SetPort(aPort);
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(QStringLiteral("1234"));
    rest.SetConnectedCloud(false);
}

void TDataClientFixture::InstallFactory() {
    SetDBConnectionFactory([this](int aTimeoutMs) {
        {
            // Noted before the connection is made, so an attempt that fails is counted too. The
            // inner block releases the lock before connecting.
            QMutexLocker lock(&FTimeoutMutex);
            FTimeouts.push_back(aTimeoutMs);
        }
        if (FRoute == TRoute::Direct) return std::make_unique<TRestConnection>(aTimeoutMs);
        return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
    });
}

std::vector<int> TDataClientFixture::Timeouts() const {
    QMutexLocker lock(&FTimeoutMutex);
    return FTimeouts;
}

// Scripts and the response style stay; only the recorded requests and timeouts are dropped.
void TDataClientFixture::ClearRecords() {
    Fake.Clear();
    QMutexLocker lock(&FTimeoutMutex);
    FTimeouts.clear();
}

void TDataClientFixture::ExpectWire(std::span<const TWireCase> aCases) {
    for (const TWireCase& c : aCases) {
        SCOPED_TRACE(c.Name);
        ClearRecords();
        ASSERT_NO_THROW(c.Call());
        const QList<TCall> calls = Fake.Calls();
        // Exactly one request is allowed per case, and the calls below are read by index on the
        // strength of it.
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].ServerClass, QString::fromLatin1(c.ServerClass));
        EXPECT_EQ(calls[0].Method, QString::fromLatin1(c.Method));
        if (c.Verb) {
            EXPECT_EQ(calls[0].Verb, QByteArray(c.Verb));
        }
        EXPECT_EQ(calls[0].Sent, c.Sent);
        // Also proves that one connection was asked for, not just that the timeout is right.
        EXPECT_EQ(Timeouts(), std::vector<int>{c.TimeoutMs});
    }
}

// Leaves out the authentication and session classes, so that only the calls a test is about
// remain, in their order.
QList<TCall> TDataClientFixture::ServerCalls() const {
    QList<TCall> out;
    for (const TCall& c : Fake.Calls())
        if (c.ServerClass.startsWith(QLatin1String("TSM")) && c.ServerClass != QLatin1String("TSMAuth") &&
            c.ServerClass != QLatin1String("TSMSession"))
            out << c;
    return out;
}

// ---------------------------------------------------------------------------

void TAppReportFixture::SetUp() {
    // The report server must sit on the port after the application server's.
    // Each attempt picks its own pair: a port the system hands out again at
    // once would meet the same taken neighbour on every attempt.
    bool started = false;
    for (int attempt = 0; attempt < 50 && !started; ++attempt) {
        // The upper bound is exclusive: the first port is at most 31999 and its neighbour at most
        // 32000. With 20500 drawn, the report server must get 20501.
        const auto app = quint16(QRandomGenerator::global()->bounded(20000, 32000));
        if (!App.Start(app)) continue;
        if (Report.Start(quint16(app + 1)))
            started = true;
        else
            App.Stop();
    }
    ASSERT_TRUE(started) << "no pair of free loopback ports";
    // Comes after both servers are up, because it points the session at a port that must already
    // be known.
    TDataClientFixture::SetUp();
    ResetReportSession();
}

void TAppReportFixture::TearDown() {
    TDataClientFixture::TearDown();
    ResetReportSession();
}

// Clears both servers, so that calls to the report server from an earlier step are not counted in
// the next.
void TAppReportFixture::ClearRecords() {
    Report.Clear();
    TDataClientFixture::ClearRecords();
}

}  // namespace DCTest
