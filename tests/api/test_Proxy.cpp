// The generated proxies, the sign-in proxy, the routing table and the
// generator's refusal of rows that break the catalogue's rules.

#include "TestPaths.h"
#include "ApiTestPrinters.h"
#include "RecordingServer.h"
#include "Rest.Proxy.TSMProbe.h"
#include "Rest.Proxy.h"
#include "Rest.Routes.h"
#include "TestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Drives the client proxies over HTTP against a recording server on the loopback address, then
// checks the request lines, headers and bodies that arrived. Scripted answers are used up in the
// order they were queued, so that order must match the order of the calls. Small subclasses expose
// the proxies' command pointers, which shows when a command is made and when it is reused. The
// routing table is checked in memory, and the generator runs as a separate process whose exit code
// and error text are examined.
TDSRestConnectionSettings ProxySettings(quint16 aPort) {
    TDSRestConnectionSettings s;
    s.Protocol = QStringLiteral("http");
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = aPort;
    s.UserName = QStringLiteral("1234");
    s.Password = QStringLiteral("Tst_px1234");
    s.TimeoutMs = 5000;
    return s;
}

// Opens the command fields to the test.
class TAuthProbe : public TSMAuthClient {
public:
    using TSMAuthClient::TSMAuthClient;
    // Null until the method is first called, because the proxy makes its commands on demand. The
    // proxy keeps ownership, so the pointer must not be used after the proxy is gone.
    const TDSRestCommand* Auth2() const { return FAuthentication2Command.get(); }
    const TDSRestCommand* Auth() const { return FAuthenticationCommand.get(); }
};

class TProbe : public TSMProbeClient {
public:
    using TSMProbeClient::TSMProbeClient;
    // Lets a test compare the command's address before and after a second call; equal addresses
    // mean that the command was reused.
    const TDSRestCommand* GetAllCmd() const { return FGetAllCommand.get(); }
};

// These values serve both as arguments and, through Text(), as part of the expected bodies, so the
// tests also show that the JSON text reaches the server unchanged.
const TJSONValue kOS(R"({"$type":"DB.Schema.View.TOSVer","$id":1,"FId":0,"FName":"Linux"})");
const TJSONValue kProxyApp(R"({"$type":"DB.Schema.View.TAppVer","$id":1,"FId":0,"FModuleId":3})");

TEST(Proxy, Authentication2SendsLoginInPathAndVersionsInBody) {
    TRecordingServer server;
    TScriptedAnswer ok = TScriptedAnswer::Json(R"({"result":[{"$type":"DB.Schema.TULogin","$id":1,"FMessageKind":0}]})");
    ok.Headers << "Pragma: dssession=ABC-1,dssessionexpires=1200000";
    server.Enqueue(ok);
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[{"FMessageKind":1}]})"));

    TDSRestConnection conn(ProxySettings(server.Port()));
    TAuthProbe auth(&conn, true);
    EXPECT_EQ(auth.Auth2(), nullptr);
    const TJSONValue first = auth.Authentication2(QStringLiteral("ana.b@x.pt"), QStringLiteral("0A1BFF"), true, true, kOS, kProxyApp);
    // The answer's "result" array is unwrapped: the caller gets its first element, not the
    // envelope around it.
    EXPECT_EQ(first.Text(), QByteArray(R"({"$type":"DB.Schema.TULogin","$id":1,"FMessageKind":0})"));
    EXPECT_EQ(conn.SessionID(), QStringLiteral("ABC-1"));
    const TDSRestCommand* command = auth.Auth2();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->RequestType(), QStringLiteral("POST"));
    EXPECT_EQ(command->Text(), QStringLiteral("TSMAuth.\"Authentication2\""));
    // Six inputs and the return value, which is a parameter of the command too.
    EXPECT_EQ(command->Parameters().Count(), 7);

    // Signing in again reuses the prepared command.
    const TJSONValue second = auth.Authentication2(QStringLiteral("ana.b@x.pt"), QStringLiteral("0A1BFF"), true, true, kOS, kProxyApp);
    EXPECT_EQ(auth.Auth2(), command);
    EXPECT_EQ(second.Text(), QByteArray(R"({"FMessageKind":1})"));
    EXPECT_EQ(auth.Auth(), nullptr);  // methods never called make no command

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2);
    // Inputs ahead of the first JSON one become path segments: the dot is escaped as %2E, the @
    // stays, booleans are written True and False, and a slash closes the path. For this POST the
    // method name is sent in quotes, hence the %22 on both sides.
    EXPECT_EQ(requests[0].RequestLine,
              QByteArray("POST /datasnap/rest/TSMAuth/%22Authentication2%22/ana%2Eb@x%2Ept/0A1BFF/True/True/ HTTP/1.1"));
    EXPECT_EQ(requests[0].Body, "{\"_parameters\":[" + kOS.Text() + "," + kProxyApp.Text() + "]}");
    // No session exists before the first answer, so the first request must not name one. The
    // second sends back the id alone, without the expiry.
    EXPECT_FALSE(requests[0].HasHeader("Pragma"));
    EXPECT_EQ(requests[1].Header("Pragma"), QByteArray("dssession=ABC-1"));
}

TEST(Proxy, OtherSignInFormsPlaceTheirInputsByTheRule) {
    TRecordingServer server;
    TDSRestConnection conn(ProxySettings(server.Port()));
    TSMAuthClient auth(&conn);
    auth.Authentication(QStringLiteral("a@b.pt"), QStringLiteral("FF"), true, false);
    // From the first JSON input on, everything goes into the body, plain strings and booleans
    // included. So "tok", "dev-1", false and true follow the two JSON values in "_parameters", in
    // argument order, while the first four inputs stay in the path. In the body the booleans are
    // JSON literals in lower case, not the path's True and False.
    auth.Authentication3(QStringLiteral("a@b.pt"), QStringLiteral("FF"), true, true, kOS, kProxyApp, QStringLiteral("tok"),
                         QStringLiteral("dev-1"), false, true);
    // With no JSON input the call is a GET however many inputs it has. The empty string still
    // takes its place as an empty segment, seen as "161//dev-1"; dropping it would shift the
    // inputs that follow.
    auth.Authentication4(QStringLiteral("a@b.pt"), QStringLiteral("FF"), true, true, 9, 19045, 10, 0, 2, 0, 0,
                         QStringLiteral("Windows 10"), 3, 4, 1, 161, QString(), QStringLiteral("dev-1"), false, false);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].RequestLine, QByteArray("GET /datasnap/rest/TSMAuth/Authentication/a@b%2Ept/FF/True/False/ HTTP/1.1"));
    EXPECT_EQ(requests[1].RequestLine, QByteArray("POST /datasnap/rest/TSMAuth/%22Authentication3%22/a@b%2Ept/FF/True/True/ HTTP/1.1"));
    EXPECT_EQ(requests[1].Body, "{\"_parameters\":[" + kOS.Text() + "," + kProxyApp.Text() + ",\"tok\",\"dev-1\",false,true]}");
    EXPECT_EQ(requests[2].RequestLine,
              QByteArray("GET /datasnap/rest/TSMAuth/Authentication4/a@b%2Ept/FF/True/True/9/19045/10/0/2/0/0/Windows%2010/"
                         "3/4/1/161//dev-1/False/False/ HTTP/1.1"));
    EXPECT_TRUE(requests[2].Body.isEmpty());
}

TEST(Proxy, AFailedCallLeavesTheCommandPreparedForTheNext) {
    TRecordingServer server;
    // The 500 status reaches the caller as TDSRestProtocolException. The command already exists by
    // then, so the next call can use it without preparing it again.
    server.Enqueue(TScriptedAnswer::Json(R"({"error":"x"})", "HTTP/1.1 500 Internal Server Error"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[[]]})"));
    TDSRestConnection conn(ProxySettings(server.Port()));
    TProbe probe(&conn);
    EXPECT_THROW(probe.GetAll(), TDSRestProtocolException);
    const TDSRestCommand* command = probe.GetAllCmd();
    ASSERT_NE(command, nullptr);
    // The outer array of "result" is the envelope and its first element is the empty list, so the
    // text is "[]" and not "[[]]".
    EXPECT_EQ(probe.GetAll().Text(), QByteArray("[]"));
    EXPECT_EQ(probe.GetAllCmd(), command);
    // A method without inputs: only the return parameter, ordinal 0.
    EXPECT_EQ(command->Parameters().Count(), 1);
    EXPECT_EQ(server.Requests().back().RequestLine, QByteArray("GET /datasnap/rest/TSMProbe/GetAll/ HTTP/1.1"));
}

// Only methods with a JSON result have a cached twin.
template <typename T>
concept HasIsRunningTwin = requires(T& p) { p.IsRunning_Cache(); };
// A missing member makes the requires expression false instead of stopping the build, because p
// has a template parameter as its type. The check below needs that to test for absence.
template <typename T>
concept HasGetAllTwin = requires(T& p) { p.GetAll_Cache(); };
// Checked while compiling: a twin that appears on IsRunning, or disappears from GetAll, stops the
// build before any test runs.
static_assert(HasGetAllTwin<TSMProbeClient> && !HasIsRunningTwin<TSMProbeClient>);

class TTwinProbe : public TSMProbeClient {
public:
    using TSMProbeClient::TSMProbeClient;
    // The plain method and its cached twin keep separate commands, so each accessor can be null
    // while the other is not.
    const TDSRestCommand* MixedCmd() const { return FMixedCommand.get(); }
    const TDSRestCommand* MixedTwinCmd() const { return FMixedCommand_Cache.get(); }
};

TEST(Proxy, ACachedCallAsksForTheCacheAndHandsBackItsPath) {
    TRecordingServer server;
    // A cached call is answered with the path of the stored value as a string, while the plain
    // call at the end gets the value itself.
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["0/0/0"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["0/1/0"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[{"FId":7}]})"));
    TDSRestConnection conn(ProxySettings(server.Port()));
    TTwinProbe probe(&conn);
    const TJSONValue json(R"({"a":1})");

    // The number 7 stands before the JSON input and goes into the path; the JSON value and the
    // boolean after it go into the body.
    const std::shared_ptr<IDSRestCachedJSONValue> first = probe.Mixed_Cache(7, json, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Path(), QStringLiteral("0/0/0"));
    // The twin has a command of its own, with the method's inputs and a String result.
    const TDSRestCommand* twin = probe.MixedTwinCmd();
    ASSERT_NE(twin, nullptr);
    // Calling the twin must not prepare the plain method's command as a side effect.
    EXPECT_EQ(probe.MixedCmd(), nullptr);
    EXPECT_EQ(twin->Text(), QStringLiteral("TSMProbe.\"Mixed\""));
    EXPECT_EQ(twin->RequestType(), QStringLiteral("POST"));
    ASSERT_EQ(twin->Parameters().Count(), 4);
    // Ordinals start at 0, so the three inputs take 0 to 2 and the return parameter comes last, at
    // 3.
    const TDSRestParameter* result = twin->Parameters().GetParameterByOrdinal(3);
    EXPECT_EQ(result->DBXType(), TDBXDataTypes::WideStringType);
    EXPECT_EQ(result->TypeName(), QStringLiteral("String"));
    EXPECT_EQ(result->Direction(), TDBXParameterDirections::ReturnParameter);

    // A second call reuses the twin's command; each handle keeps its own path.
    EXPECT_EQ(probe.Mixed_Cache(8, json, false)->Path(), QStringLiteral("0/1/0"));
    EXPECT_EQ(probe.MixedTwinCmd(), twin);
    EXPECT_EQ(first->Path(), QStringLiteral("0/0/0"));
    // The plain method goes its own way.
    EXPECT_EQ(probe.Mixed(9, json, true).Text(), QByteArray(R"({"FId":7})"));
    EXPECT_NE(probe.MixedCmd(), twin);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    // The same request as the plain method's, only the answer is asked for the cache.
    EXPECT_EQ(requests[0].RequestLine, QByteArray("POST /datasnap/rest/TSMProbe/%22Mixed%22/7/ HTTP/1.1"));
    EXPECT_EQ(requests[0].Body, QByteArray(R"({"_parameters":[{"a":1},true]})"));
    // The Accept header is what tells the two kinds of call apart: application/rest asks for a
    // cache path, application/JSON for the value. Verb and path follow the same rule in both.
    EXPECT_EQ(requests[0].Header("Accept"), QByteArray("application/rest"));
    EXPECT_EQ(requests[2].RequestLine, QByteArray("POST /datasnap/rest/TSMProbe/%22Mixed%22/9/ HTTP/1.1"));
    EXPECT_EQ(requests[2].Header("Accept"), QByteArray("application/JSON"));
}

TEST(Proxy, TheCachedValueIsFetchedAndDeletedThroughTheCacheContext) {
    TRecordingServer server;
    // The queue follows the calls below: the cached call, two fetches, the delete and the refused
    // fetch. An answer added or moved here shifts the ones after it.
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["0/2/0"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[[{"FId":1},{"FId":2}]]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[[]]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[true]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"error":"no such item"})", "HTTP/1.1 404 Not Found"));
    TDSRestConnection conn(ProxySettings(server.Port()));
    TSMProbeClient probe(&conn);

    const auto cached = probe.GetAll_Cache();
    ASSERT_EQ(cached->Path(), QStringLiteral("0/2/0"));
    EXPECT_EQ(cached->GetValue(&conn).Text(), QByteArray(R"([{"FId":1},{"FId":2}])"));
    // A filter is set off from the cache path by a slash and a question mark, giving "0/2/0/?t=1".
    // Without one the path ends at its last number, with no closing slash.
    EXPECT_EQ(cached->GetValue(&conn, true, QStringLiteral("t=1")).Text(), QByteArray("[]"));
    cached->DeleteCommand(&conn);
    // A fetch after the delete meets the server's refusal.
    EXPECT_THROW(cached->GetValue(&conn), TDSRestProtocolException);
    // A null connection is refused before anything is sent, which is why the server still counts
    // five requests and not six.
    EXPECT_THROW(cached->GetValue(nullptr), EArgumentError);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(requests[0].RequestLine, QByteArray("GET /datasnap/rest/TSMProbe/GetAll/ HTTP/1.1"));
    EXPECT_EQ(requests[1].RequestLine, QByteArray("GET /datasnap/cache/0/2/0 HTTP/1.1"));
    EXPECT_EQ(requests[1].Header("Accept"), QByteArray("application/JSON"));
    EXPECT_EQ(requests[2].RequestLine, QByteArray("GET /datasnap/cache/0/2/0/?t=1 HTTP/1.1"));
    EXPECT_EQ(requests[3].RequestLine, QByteArray("DELETE /datasnap/cache/0/2/0 HTTP/1.1"));
    EXPECT_TRUE(requests[3].Body.isEmpty());
    // Basic authentication and the session go along, as with every request.
    EXPECT_TRUE(requests[3].Header("Authorization").startsWith("Basic "));
}

TEST(Proxy, ARequestFilterGoesAfterThePathAsItsQuery) {
    // A leading question mark in the filter is accepted and not doubled. Line breaks become
    // %0D%0A, so the whole filter stays inside the request line; characters with a meaning in a
    // query, such as = and &, pass through. Letters outside ASCII are escaped byte by byte in
    // UTF-8.
    const struct {
        const char* Filter;
        const char* RequestLine;
    } cases[] = {
        {"", "GET /datasnap/rest/TSMProbe/GetAll/ HTTP/1.1"},
        {"top=10", "GET /datasnap/rest/TSMProbe/GetAll/?top=10 HTTP/1.1"},
        {"?top=10&skip=5", "GET /datasnap/rest/TSMProbe/GetAll/?top=10&skip=5 HTTP/1.1"},
        // What cannot stand in a request line (or would end the URL) is escaped.
        {"a b#c\r\nX: y", "GET /datasnap/rest/TSMProbe/GetAll/?a%20b%23c%0D%0AX:%20y HTTP/1.1"},
        {"nome=Jo\xc3\xa3o", "GET /datasnap/rest/TSMProbe/GetAll/?nome=Jo%C3%A3o HTTP/1.1"},
    };
    TRecordingServer server;
    for (size_t i = 0; i < std::size(cases); ++i) server.Enqueue(TScriptedAnswer::Json(R"({"result":[[]]})"));
    // The cached call after the loop expects a path string, so its answer differs from the lists
    // queued for the plain calls.
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["0/0/0"]})"));
    TDSRestConnection conn(ProxySettings(server.Port()));
    TSMProbeClient probe(&conn);
    for (const auto& c : cases) probe.GetAll(QString::fromUtf8(c.Filter));
    probe.GetAll_Cache(QStringLiteral("top=1"));

    const auto requests = server.Requests();
    // An assert and not an expect, because the loop below indexes the list by case number and
    // would run past its end if a request were missing.
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(requests[i].RequestLine, QByteArray(cases[i].RequestLine)) << i;
    EXPECT_EQ(requests.back().RequestLine, QByteArray("GET /datasnap/rest/TSMProbe/GetAll/?top=1 HTTP/1.1"));
}

TEST(Proxy, RoutingTableDescribesEveryCatalogueMethod) {
    const TRestRoute* route = FindRestRoute("TSMAuth", "Authentication2");
    ASSERT_NE(route, nullptr);
    EXPECT_STREQ(route->Verb, "POST");
    // The route counts inputs alone and keeps the result in a field of its own, so this is 6 where
    // the prepared command has 7 parameters.
    ASSERT_EQ(route->ParamCount, 6u);
    EXPECT_STREQ(route->Params[0].Name, "UserEmail");
    EXPECT_FALSE(route->Params[0].Secret);
    EXPECT_TRUE(route->Params[1].Secret);
    EXPECT_EQ(route->Params[4].Kind, TRestKind::JSON);
    EXPECT_STREQ(route->Params[4].ContentClass, "DB.Schema.View.TOSVer");
    EXPECT_STREQ(route->Result.ContentClass, "DB.Schema.TULogin");
    EXPECT_EQ(FindRestRoute("TSMAuth", "Authentication5"), nullptr);
    // "TSMAut" is the beginning of a real class name; the lookup must compare whole names and not
    // accept a prefix.
    EXPECT_EQ(FindRestRoute("TSMAut", "Authentication"), nullptr);

    // Sorted, and every row follows the verb rule.
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        // Compares addresses, not contents, so the lookup must find this very row. A second row
        // with the same class and method would fail here as well, since the lookup can return just
        // one of them.
        EXPECT_EQ(FindRestRoute(r.ServerClass, r.Method), &r) << r.ServerClass << "." << r.Method;
        bool json = false;
        // Stays true once a JSON input has been seen, wherever it stands in the list. A method
        // without inputs leaves it false and must be a GET.
        for (std::size_t k = 0; k < r.ParamCount; ++k) json = json || r.Params[k].Kind == TRestKind::JSON;
        EXPECT_STREQ(r.Verb, json ? "POST" : "GET") << r.ServerClass << "." << r.Method;
    }
}

// Runs the generator on one catalogue file written to a fresh folder.
struct TProxyGenResult {
    int ExitCode;
    QString Errors;
};

// The caller chooses the file name because the generator checks it against the class named inside.
// Extra options go before the catalogue file, which stays the last argument, and the output goes
// to a subfolder of the same temporary folder. Errors holds what the process wrote to standard
// error.
TProxyGenResult GenerateProxy(const QString& aFileName, const QByteArray& aJson, const QStringList& aExtra = {}) {
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("apigen"));
    const QString file = dir + QLatin1Char('/') + aFileName;
    TestSupport::WriteFileBytes(file, aJson);
    QProcess gen;
    gen.start(QStringLiteral(VANTOR_APIGEN), QStringList{QStringLiteral("--out"), dir + QStringLiteral("/out")} + aExtra + QStringList{file});
    gen.waitForFinished(30000);
    return {gen.exitCode(), QString::fromUtf8(gen.readAllStandardError())};
}

// Pastes the text between the brackets as it is, so a caller can pass several methods separated by
// commas, as the rows for a repeated method and for a taken twin name do.
QByteArray Row(const QByteArray& aMethod) { return R"({"serverClass":"TSMX","methods":[)" + aMethod + "]}"; }

TEST(Proxy, GeneratorRefusesRowsThatBreakTheRules) {
    // Error is a fragment to be found in the output, not the whole message, so the wording around
    // it may change freely. The row that is not JSON does without Row, because it needs text that
    // breaks off in the middle.
    const struct {
        const char* Name;
        const char* File;
        QByteArray Json;
        const char* Error;
    } cases[] = {
        {"GET with a JSON input", "TSMX.json",
         Row(R"({"name":"Save","verb":"GET","params":[{"name":"J","kind":"JSON"}],"result":{"kind":"JSON"}})"),
         "TSMX.Save: verb is GET but an input is JSON: it must be POST"},
        {"POST without a JSON input", "TSMX.json",
         Row(R"({"name":"Get","verb":"POST","params":[{"name":"Id","kind":"Int32"}],"result":{"kind":"JSON"}})"),
         "TSMX.Get: verb is POST but no input is JSON: it must be GET"},
        {"unknown kind", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[{"name":"Id","kind":"Integer"}],"result":{"kind":"JSON"}})"),
         "unknown kind \"Integer\""},
        {"content on a scalar", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[{"name":"Id","kind":"Int32","content":"one","class":"TX","unit":"U"}],"result":{"kind":"JSON"}})"),
         "only JSON values have content"},
        {"content class without unit", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[],"result":{"kind":"JSON","content":"one","class":"TClub"}})"),
         "content class \"TClub\" needs its unit"},
        {"method twice", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[],"result":{"kind":"JSON"}},{"name":"Get","verb":"GET","params":[],"result":{"kind":"JSON"}})"),
         "TSMX.Get: the method is listed twice"},
        {"misspelt key", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[{"name":"P","kind":"String","secrete":true}],"result":{"kind":"String"}})"),
         "unknown key \"secrete\""},
        {"file named after another class", "TSMY.json",
         Row(R"({"name":"Get","verb":"GET","params":[],"result":{"kind":"JSON"}})"), "must be named TSMX.json"},
        {"missing result", "TSMX.json", Row(R"({"name":"Get","verb":"GET","params":[]})"), "result kind is missing"},
        {"not JSON", "TSMX.json", "{\"serverClass\":", "not a JSON object"},
        {"a method named like a twin", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[],"result":{"kind":"JSON"}},{"name":"Get_Cache","verb":"GET","params":[],"result":{"kind":"String"}})"),
         "TSMX.Get_Cache: the name is taken by the cached twin of Get"},
        {"an input named like the request filter", "TSMX.json",
         Row(R"({"name":"Get","verb":"GET","params":[{"name":"ARequestFilter","kind":"String"}],"result":{"kind":"JSON"}})"),
         "the name is the proxies' own request-filter argument"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to failure messages; otherwise the rows would look alike, as they
        // share the same assertions.
        SCOPED_TRACE(c.Name);
        const TProxyGenResult r = GenerateProxy(QString::fromLatin1(c.File), c.Json);
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_TRUE(r.Errors.contains(QString::fromLatin1(c.Error))) << r.Errors.toStdString();
    }
}

TEST(Proxy, GeneratorChecksContentClassesAgainstTheModelWhenGivenItsList) {
    // The list holds full names, so the class is looked up as unit, dot and class: "DB.Schema" and
    // "TClub" give "DB.Schema.TClub".
    const QByteArray json = Row(R"({"name":"Get","verb":"GET","params":[],"result":{"kind":"JSON","content":"one","class":"TClub","unit":"DB.Schema"}})");
    // GenerateProxy makes its own folder and does not return its path, so the lists are kept in a
    // separate one.
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("apigen-model"));
    TestSupport::WriteFileBytes(dir + QStringLiteral("/with.txt"), "DB.Schema.TMember\nDB.Schema.TClub\n");
    TestSupport::WriteFileBytes(dir + QStringLiteral("/without.txt"), "DB.Schema.TMember\n");

    // Without a list the class is not checked, and the same row passes. That makes the failure
    // further down the work of the list alone.
    EXPECT_EQ(GenerateProxy(QStringLiteral("TSMX.json"), json).ExitCode, 0);
    EXPECT_EQ(GenerateProxy(QStringLiteral("TSMX.json"), json, {QStringLiteral("--model-classes"), dir + QStringLiteral("/with.txt")}).ExitCode, 0);
    const TProxyGenResult missing =
        GenerateProxy(QStringLiteral("TSMX.json"), json, {QStringLiteral("--model-classes"), dir + QStringLiteral("/without.txt")});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(missing.Errors.contains(QStringLiteral("TSMX.Get: content class DB.Schema.TClub is not in the model")))
        << missing.Errors.toStdString();
}

}  // namespace
