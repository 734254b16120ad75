#pragma once
// The recording loopback stand-in of the application server (and of the
// report server) that the data-client suites run against, and the fixtures
// that point the connection settings at it.
//
// Every call is recorded and read back as the values it carried: the path
// values percent-decoded, then the body's. An answer is scripted per
// "Class.Method" or per "Method", else made from the catalogue's result kind.
//
// The application session and the report session sit in headers that cannot
// meet in one unit, so neither is included here: each is reset in a unit of
// its own.

#include "DB.Client.Engine.h"
#include "DB.JsonSerializer.h"
#include "FakeHttpServer.h"
#include "Rest.Connection.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include <vector>

namespace DCTest {

// One recorded call, as the server reads it.
struct TCall {
    QByteArray Verb;
    QString ServerClass;
    QString Method;     // without a POST's quotes
    QByteArray Target;  // as received
    // Path values percent-decoded, then the body's values: a text as it is,
    // numbers and Booleans as their JSON text, an object as "{<$type>}", a
    // list as "[<count>]", null as "null".
    QStringList Sent;
    QJsonArray Body;  // the body's values: "_parameters", or the one value sent bare
};

// A body value as TCall::Sent shows it. Whole numbers print without a
// fraction, others in the shortest form that reads back the same.
QString ValueText(const QJsonValue& aValue);

// The decoded path segments after ".../rest/": server class, method (a
// POST's quoted), then the path's arguments.
QStringList PathSegments(const FakeHttpRequest& aRequest);
// The method name of a request, without a POST's quotes.
QString MethodOf(const FakeHttpRequest& aRequest);
TCall ParseCall(const FakeHttpRequest& aRequest);

// A response record as the server writes it, member values given as raw JSON
// so that a test can also send what a faulty server would.
QByteArray ResponseJson(const QByteArray& aSuccess = "true", const QByteArray& aId = "12",
                        const QByteArray& aMessage = "\"ok\"", bool aTyped = true);

// What a method answers when the test scripted nothing: what the catalogue
// says it returns, in its emptiest form ("null" for a method it lacks).
QByteArray DefaultResult(const QString& aClass, const QString& aMethod, bool aTypedResponse = true);

// A server answer for an object or a list, made with the codec.
QByteArray JsonOf(const TDBObject* aObject);
QByteArray JsonOf(const TDBListBase& aList);

class TFakeServer {
public:
    enum class TStart { Now, Later };

    explicit TFakeServer(TStart aStart = TStart::Now);
    // The server's thread ends before the state its answers read goes.
    ~TFakeServer() { Stop(); }
    TFakeServer(const TFakeServer&) = delete;
    TFakeServer& operator=(const TFakeServer&) = delete;

    bool Start(quint16 aPort = 0);
    void Stop();
    quint16 Port() const;

    // The "result" value a method answers from now on. The key is
    // "Class.Method" or, for that method of any class, "Method"; the first
    // wins. A status other than 200 answers {"error": ErrorText()} instead.
    void Script(const QString& aKey, const QByteArray& aResultJson, int aStatus = 200);
    static QByteArray ErrorText() { return "Falha simulada"; }
    // Whether the unscripted response records carry "$type" (they do unless told).
    void SetTypedResponses(bool aTyped);

    QList<TCall> Calls() const;
    QList<FakeHttpRequest> Requests() const;
    int RequestCount() const;
    void Clear();

private:
    struct TScript {
        QByteArray Json;
        int Status = 200;
    };
    FakeHttpResponse Answer(const FakeHttpRequest& aRequest);

    FakeHttpServer FServer;
    mutable QMutex FMutex;
    QMap<QString, TScript> FScripts;
    bool FTypedResponses = true;
};

// One operation run alone and the one request the server must see from it.
struct TWireCase {
    const char* Name;
    std::function<void()> Call;
    const char* ServerClass;
    const char* Method;
    const char* Verb;  // nullptr: any verb
    QStringList Sent;  // as TCall::Sent records them
    int TimeoutMs = 240000;
};

// The application session and the report session back to a fresh state.
void ResetAppSession();
void ResetReportSession();

// Points the connection settings at a fake application server, puts the
// session back to a fresh state and records the time-out every operation
// asks its connection for.
class TDataClientFixture : public ::testing::Test {
protected:
    // How each data-client connection is opened: through the session (which
    // signs in first), or as a bare connection to the configured server.
    enum class TRoute { Session, Direct };

    explicit TDataClientFixture(TRoute aRoute = TRoute::Session, TFakeServer::TStart aStart = TFakeServer::TStart::Now);

    void SetUp() override;
    void TearDown() override;

    // The connection settings aimed at a server on 127.0.0.1.
    static void PointAt(quint16 aPort);
    // Every data-client connection goes to the fake; the time-outs asked for are kept.
    void InstallFactory();
    std::vector<int> Timeouts() const;
    void ClearRecords();
    // The calls of server methods, without the session's own requests.
    QList<TCall> ServerCalls() const;
    // Runs every case alone: exactly one request reaches the fake, to the
    // case's class and method, with its verb and values, asking for its time-out.
    void ExpectWire(std::span<const TWireCase> aCases);

    TFakeServer Fake;

private:
    const TRoute FRoute;
    mutable QMutex FTimeoutMutex;
    std::vector<int> FTimeouts;
};

// Opens bare connections (no session) and scripts on the fixture itself.
class TDirectFixture : public TDataClientFixture {
protected:
    TDirectFixture() : TDataClientFixture(TRoute::Direct) {}
    void Script(const QString& aKey, const QByteArray& aResultJson, int aStatus = 200) {
        Fake.Script(aKey, aResultJson, aStatus);
    }

    TFakeServer& Server = Fake;
};

// The application server and a report server on the port after it, where a
// local report server listens; both sessions start fresh.
class TAppReportFixture : public TDataClientFixture {
protected:
    TAppReportFixture() : TDataClientFixture(TRoute::Session, TFakeServer::TStart::Later) {}

    void SetUp() override;
    void TearDown() override;
    void ClearRecords();

    TFakeServer& App = Fake;
    TFakeServer Report{TFakeServer::TStart::Later};
};

}  // namespace DCTest
