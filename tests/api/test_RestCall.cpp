// The call layer against a recording loopback server: the bytes of every
// request, the session id, the errors and the reading of answers.

#include "ApiTestPrinters.h"
#include "RecordingServer.h"
#include "Rest.Client.h"
#include "Rest.Proxy.TSMProbe.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace TDBXDataTypes;

TDSRestConnectionSettings CallSettings(quint16 aPort) {
    TDSRestConnectionSettings s;
    s.Protocol = QStringLiteral("http");
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = aPort;
    s.UserName = QStringLiteral("1234");
    s.Password = QStringLiteral("Tst_px1234");
    s.TimeoutMs = 5000;
    return s;
}

// Functions, not constants: the table below is built during static start-up.
TDateTime Midnight() { return TDateTime::EncodeDateTime(2024, 3, 1); }
TDateTime Afternoon() { return TDateTime::EncodeDateTime(2024, 3, 1, 14, 5, 9, 120); }

// A bare command, for server classes that the probe catalogue does not hold.
TJSONValue Call(TDSRestConnection& aConn, const char* aVerb, const char* aText,
                std::vector<TDSRestParameterMetaData> aMeta, const std::function<void(TDSRestParameterList&)>& aBind = {}) {
    auto command = aConn.CreateCommand();
    command->SetRequestType(QString::fromLatin1(aVerb));
    command->SetText(QString::fromLatin1(aText));
    command->Prepare(aMeta.data(), aMeta.size());
    if (aBind) aBind(command->Parameters());
    command->Execute();
    return command->Parameters().GetParameterByOrdinal(int(aMeta.size()) - 1)->Value().GetJSONValue();
}

struct TWireCase {
    const char* Name;
    bool Cloud;
    std::function<void(TDSRestConnection&, TSMProbeClient&)> Run;
    const char* RequestLine;
    std::optional<QByteArray> Body;  // nullopt: a GET without body
};

const TWireCase kWireCases[] = {
    {"GET with cloud path", true,
     [](TDSRestConnection& c, TSMProbeClient&) {
         Call(c, "GET", "TSMAccDev.GetAll", {{"", 4, JsonValueType, "TJSONValue"}});
     },
     "GET //p/s.dll/datasnap/rest/TSMAccDev/GetAll/ HTTP/1.1", std::nullopt},
    {"single JSON input is the whole body", false,
     [](TDSRestConnection& c, TSMProbeClient&) {
         Call(c, "POST", "TSMAccDev.\"SaveUpdate\"", {{"ClientJson", 1, JsonValueType, "TJSONValue"}, {"", 4, JsonValueType, "TJSONValue"}},
              [](TDSRestParameterList& p) {
                  p.GetParameterByOrdinal(0)->Value().SetJSONValue(
                      TJSONValue(R"({"$type":"DB.Schema.TAccDev","$id":1,"FId":0,"FDescription":"Porta/1"})"));
              });
     },
     "POST /datasnap/rest/TSMAccDev/%22SaveUpdate%22/ HTTP/1.1",
     QByteArray(R"({"$type":"DB.Schema.TAccDev","$id":1,"FId":0,"FDescription":"Porta/1"})")},
    {"scalars before the JSON input go in the path, the rest in _parameters", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.Mixed(7, TJSONValue(R"({"a":1})"), true); },
     "POST /datasnap/rest/TSMProbe/%22Mixed%22/7/ HTTP/1.1", QByteArray(R"({"_parameters":[{"a":1},true]})")},
    {"empty JSON input is null", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.Mixed(-1, TJSONValue(), false); },
     "POST /datasnap/rest/TSMProbe/%22Mixed%22/-1/ HTTP/1.1", QByteArray(R"({"_parameters":[null,false]})")},
    {"empty text gives an empty segment; midnight", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.PathValues(QString(), 0, 0, false, 1, Midnight()); },
     "GET /datasnap/rest/TSMProbe/PathValues//0/0/False/1/2024-03-01%2E0/ HTTP/1.1", std::nullopt},
    {"UTF-8 and slash encoded; 12.5; time of day", false,
     [](TDSRestConnection&, TSMProbeClient& p) {
         p.PathValues(QStringLiteral("João Silva/2"), -1987321, Q_INT64_C(9000000000), true, 12.5, Afternoon());
     },
     "GET /datasnap/rest/TSMProbe/PathValues/Jo%C3%A3o%20Silva%2F2/-1987321/9000000000/True/12%2E5/"
     "2024-03-01%2014%3A05%3A09%2E120/ HTTP/1.1",
     std::nullopt},
    {"percent always encoded; 5 without point", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.PathValues(QStringLiteral("50% off"), 1, -2, false, 5, Midnight()); },
     "GET /datasnap/rest/TSMProbe/PathValues/50%25%20off/1/-2/False/5/2024-03-01%2E0/ HTTP/1.1", std::nullopt},
    {"query characters kept; negative fraction", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.PathValues(QStringLiteral("a+b=c&d"), 1, 2, true, -0.25, Midnight()); },
     "GET /datasnap/rest/TSMProbe/PathValues/a+b=c&d/1/2/True/-0%2E25/2024-03-01%2E0/ HTTP/1.1", std::nullopt},
    {"quote, brackets and the like go raw", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.PathValues(QStringLiteral("\"a\"<b>[c]'!*~"), 1, 2, true, 0, Midnight()); },
     "GET /datasnap/rest/TSMProbe/PathValues/\"a\"<b>[c]'!*~/1/2/True/0/2024-03-01%2E0/ HTTP/1.1", std::nullopt},
    {"dot segments and escapes are not rewritten", false,
     [](TDSRestConnection&, TSMProbeClient& p) { p.PathValues(QStringLiteral(".."), 1, 2, true, 1e20, Midnight()); },
     "GET /datasnap/rest/TSMProbe/PathValues/%2E%2E/1/2/True/1E20/2024-03-01%2E0/ HTTP/1.1", std::nullopt},
    {"body values: spaced UTF-8 JSON made compact ASCII, 5.0, date text, line break", false,
     [](TDSRestConnection&, TSMProbeClient& p) {
         p.BodyValues(TJSONValue("[ {\"n\" : \"\xC3\xA7\xC3\xA3\", \"v\": 1.50} ]"), 5, Midnight(),
                      QStringLiteral("linha\nçã"), Q_INT64_C(9000000000), false);
     },
     "POST /datasnap/rest/TSMProbe/%22BodyValues%22/ HTTP/1.1",
     QByteArray(R"({"_parameters":[[{"n":"\u00E7\u00E3","v":1.5}],5.0,"2024-03-01.0","linha\n\u00E7\u00E3",9000000000,false]})")},
    {"body values: 12.5 and a time of day", false,
     [](TDSRestConnection&, TSMProbeClient& p) {
         p.BodyValues(TJSONValue("[]"), 12.5, Afternoon(), QStringLiteral("\"q\""), -1, true);
     },
     "POST /datasnap/rest/TSMProbe/%22BodyValues%22/ HTTP/1.1",
     QByteArray(R"({"_parameters":[[],12.5,"2024-03-01 14:05:09.120","\"q\"",-1,true]})")},
    {"body values: -0.25", false,
     [](TDSRestConnection&, TSMProbeClient& p) {
         p.BodyValues(TJSONValue::Null(), -0.25, TDateTime(), QString(), 0, false);
     },
     "POST /datasnap/rest/TSMProbe/%22BodyValues%22/ HTTP/1.1",
     QByteArray(R"({"_parameters":[null,-0.25,"1899-12-30.0","",0,false]})")},
};

TEST(RestCall, RequestsAreByteExact) {
    for (const TWireCase& c : kWireCases) {
        SCOPED_TRACE(c.Name);
        TRecordingServer server;
        TDSRestConnectionSettings settings = CallSettings(server.Port());
        settings.ConnectedCloud = c.Cloud;
        settings.UrlPath = QStringLiteral("/p/s.dll");
        TDSRestConnection conn(settings);
        TSMProbeClient probe(&conn, true);
        c.Run(conn, probe);

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1);
        const TRecordedRequest& r = requests.front();
        EXPECT_EQ(r.RequestLine, QByteArray(c.RequestLine));
        EXPECT_EQ(r.Header("Accept"), QByteArray("application/JSON"));
        EXPECT_EQ(r.Header("Content-Type"), QByteArray("text/plain;charset=UTF-8"));
        EXPECT_EQ(r.Header("If-Modified-Since"), QByteArray("Mon, 1 Oct 1990 05:00:00 GMT"));
        EXPECT_EQ(r.Header("Connection"), QByteArray("Keep-Alive"));
        EXPECT_EQ(r.Header("Authorization"), "Basic " + QByteArray("1234:Tst_px1234").toBase64());
        EXPECT_FALSE(r.HasHeader("Pragma"));
        EXPECT_FALSE(r.HasHeader("Expect"));
        if (c.Body) {
            EXPECT_EQ(r.Body, *c.Body);
            EXPECT_EQ(r.Header("Content-Length"), QByteArray::number(c.Body->size()));
        } else {
            EXPECT_TRUE(r.Body.isEmpty());
            EXPECT_FALSE(r.HasHeader("Content-Length"));
        }
    }
}

TEST(RestCall, InvalidJsonInputIsRefusedBeforeSending) {
    TRecordingServer server;
    TDSRestConnection conn(CallSettings(server.Port()));
    TSMProbeClient probe(&conn);
    EXPECT_THROW(probe.SaveUpdate(TJSONValue("{\"FId\":")), EArgumentError);
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(RestCall, NoUserNameMeansNoAuthorization) {
    TRecordingServer server;
    TDSRestConnectionSettings settings = CallSettings(server.Port());
    settings.UserName.clear();
    TDSRestConnection conn(settings);
    TSMProbeClient(&conn).GetAll();
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_FALSE(server.Requests().front().HasHeader("Authorization"));
}

TEST(RestCall, LineBreaksInSettingsCannotAddHeaders) {
    TRecordingServer server;
    TDSRestConnectionSettings settings = CallSettings(server.Port());
    settings.Connection = QStringLiteral("Keep-Alive\r\nX-Injected: 1");
    TDSRestConnection conn(settings);
    conn.SetSessionID(QStringLiteral("S1\nX-Other: 2"));
    TSMProbeClient(&conn).GetAll();
    ASSERT_EQ(server.Requests().size(), 1);
    const TRecordedRequest r = server.Requests().front();
    EXPECT_EQ(r.Header("Connection"), QByteArray("Keep-Alive"));
    EXPECT_EQ(r.Header("Pragma"), QByteArray("dssession=S1"));
    EXPECT_FALSE(r.HasHeader("X-Injected"));
    EXPECT_FALSE(r.HasHeader("X-Other"));
}

TEST(RestCall, OnlyHttpAndHttpsAreSpoken) {
    TDSRestConnectionSettings settings;
    settings.Protocol = QStringLiteral("file");
    settings.Host = QStringLiteral("127.0.0.1");
    TDSRestConnection conn(settings);
    try {
        TSMProbeClient(&conn).GetAll();
        ADD_FAILURE() << "no error raised";
    } catch (const ENetHTTPClientException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error sending data: (12005) "))) << e.Message().toStdString();
    }
}

TEST(RestCall, BaseUrlDefaultsAndContextSlash) {
    TDSRestConnectionSettings s;
    s.Protocol.clear();
    s.Port = 0;
    s.Context = QStringLiteral("ctx");
    s.UrlPath = QStringLiteral("/p/s.dll");  // not a cloud connection: no URL path
    EXPECT_EQ(TDSRestConnection(s).BaseUrl(), QByteArray("http://localhost/ctx/rest/"));
    s.Host = QStringLiteral("conta-1.api.example.com");
    s.Port = 8080;
    s.ConnectedCloud = true;
    EXPECT_EQ(TDSRestConnection(s).BaseUrl(), QByteArray("http://conta-1.api.example.com:8080//p/s.dll/ctx/rest/"));
}

TEST(RestCall, SessionIdComesFromPragmaAndTravelsOnLaterRequests) {
    TRecordingServer server;
    TDSRestConnection conn(CallSettings(server.Port()));
    TSMProbeClient probe(&conn);

    TScriptedAnswer first = TScriptedAnswer::Json(R"({"result":[null]})");
    first.Headers << "Pragma: dssession=12345.678,dssessionexpires=1200000";
    server.Enqueue(first);
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[null]})"));  // no session: keeps it
    TScriptedAnswer empty = TScriptedAnswer::Json(R"({"result":[null]})");
    empty.Headers << "Pragma: dssession=";
    server.Enqueue(empty);  // an empty id does not replace the kept one

    probe.GetAll();
    EXPECT_EQ(conn.SessionID(), QStringLiteral("12345.678"));
    probe.GetAll();
    probe.GetAll();
    probe.GetAll();
    EXPECT_EQ(conn.SessionID(), QStringLiteral("12345.678"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_FALSE(requests[0].HasHeader("Pragma"));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(requests[i].Header("Pragma"), QByteArray("dssession=12345.678"));
    // One HTTP client per connection: the requests share one TCP connection.
    EXPECT_EQ(requests[3].Connection, 0);
}

TEST(RestCall, CookiesStayWithTheirConnection) {
    TRecordingServer server;
    TScriptedAnswer withCookie = TScriptedAnswer::Json(R"({"result":[null]})");
    withCookie.Headers << "Set-Cookie: route=b7; Path=/";
    server.Enqueue(withCookie);

    TDSRestConnection conn(CallSettings(server.Port()));
    TSMProbeClient(&conn).GetAll();
    TSMProbeClient(&conn).GetAll();
    TDSRestConnection other(CallSettings(server.Port()));
    TSMProbeClient(&other).GetAll();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].Header("Cookie"), QByteArray("route=b7"));
    EXPECT_FALSE(requests[2].HasHeader("Cookie"));
}

struct TErrorCase {
    const char* Name;
    TScriptedAnswer Answer;
    int Status;
    const char* Message;
};

TScriptedAnswer Answer(const QByteArray& aStatusLine, const QByteArray& aBody, const QByteArray& aContentType = "application/json") {
    TScriptedAnswer a;
    a.StatusLine = aStatusLine;
    if (!aContentType.isEmpty()) a.Headers << "Content-Type: " + aContentType;
    a.Body = aBody;
    return a;
}

TEST(RestCall, ErrorStatusesRaiseProtocolErrorsAndForgetTheSession) {
    TScriptedAnswer redirect = Answer("HTTP/1.1 302 Found", "");
    redirect.Headers << "Location: /datasnap/rest/TSMProbe/GetAll/";
    TScriptedAnswer http10 = Answer("HTTP/1.0 503 Service Unavailable", "busy", "text/plain");
    http10.Close = true;
    const TErrorCase cases[] = {
        {"error member", Answer("HTTP/1.1 500 Internal Server Error", R"({"error":"Registo em uso"})"), 500,
         "HTTP/1.1 500 Internal Server Error:\r\nRegisto em uso"},
        {"HTML body", Answer("HTTP/1.1 404 Not Found", "<html><body>Not here</body></html>", "text/html"), 404,
         "HTTP/1.1 404 Not Found"},
        {"no content", Answer("HTTP/1.1 204 No Content", "", ""), 204, ""},
        {"203 below 300", Answer("HTTP/1.1 203 Non-Authoritative Information", R"({"result":[1]})"), 203, ""},
        {"expired session", Answer("HTTP/1.1 403 Forbidden", R"({"SessionExpired":"Session has expired"})"), 403,
         "HTTP/1.1 403 Forbidden:\r\nSession has expired"},
        {"empty error, SessionExpired wins", Answer("HTTP/1.1 403 Forbidden", R"({"error":"","SessionExpired":"Sessão"})"), 403,
         "HTTP/1.1 403 Forbidden:\r\nSessão"},
        {"redirect not followed", redirect, 302, "HTTP/1.1 302 Found"},
        {"HTTP/1.0 answer", http10, 503, "HTTP/1.0 503 Service Unavailable"},
        {"Latin-1 error text", Answer("HTTP/1.1 500 Internal Server Error", "{\"error\":\"N\xE3o\"}", "application/json; charset=ISO-8859-1"),
         500, "HTTP/1.1 500 Internal Server Error:\r\nNão"},
    };
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingServer server;
        server.Enqueue(c.Answer);
        TDSRestConnection conn(CallSettings(server.Port()));
        conn.SetSessionID(QStringLiteral("S1"));
        TSMProbeClient probe(&conn);
        try {
            probe.GetAll();
            ADD_FAILURE() << "no error raised";
        } catch (const TDSRestProtocolException& e) {
            EXPECT_EQ(e.Status(), c.Status);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
            const bool latin1 = c.Answer.Headers.join().contains("ISO-8859-1");
            EXPECT_EQ(e.ResponseText(), latin1 ? QString::fromLatin1(c.Answer.Body) : QString::fromUtf8(c.Answer.Body));
        }
        EXPECT_TRUE(conn.SessionID().isEmpty());
        probe.GetAll();  // the next request goes without a session
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 2);  // nothing re-sent, nothing followed
        EXPECT_EQ(requests[0].Header("Pragma"), QByteArray("dssession=S1"));
        EXPECT_FALSE(requests[1].HasHeader("Pragma"));
    }
}

TEST(RestCall, FailedConnectIsASendingErrorAndKeepsTheSession) {
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    TDSRestConnection conn(CallSettings(port));
    conn.SetSessionID(QStringLiteral("S1"));
    try {
        TSMProbeClient(&conn).GetAll();
        ADD_FAILURE() << "no error raised";
    } catch (const ENetHTTPClientException& e) {
        EXPECT_EQ(e.ErrorCode(), 12029);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error sending data: (12029) "))) << e.Message().toStdString();
    }
    EXPECT_EQ(conn.SessionID(), QStringLiteral("S1"));
}

TEST(RestCall, SilentServerIsAReceivingTimeout) {
    TRecordingServer server;
    TScriptedAnswer silent;
    silent.Silent = true;
    server.Enqueue(silent);
    TDSRestConnectionSettings settings = CallSettings(server.Port());
    settings.TimeoutMs = 300;
    TDSRestConnection conn(settings);
    conn.SetSessionID(QStringLiteral("S1"));
    try {
        TSMProbeClient(&conn).GetAll();
        ADD_FAILURE() << "no error raised";
    } catch (const ENetHTTPClientException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error receiving data: (12002) "))) << e.Message().toStdString();
    }
    EXPECT_EQ(conn.SessionID(), QStringLiteral("S1"));
    EXPECT_EQ(server.Requests().size(), 1);
}

struct TResultCase {
    const char* Answer;
    std::function<QString(TSMProbeClient&)> Read;
    const char* Expected;  // the value, or the error message
    bool Raises = false;
};

QString Text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

TEST(RestCall, ResultsAreConvertedToTheReturnType) {
    auto boolean = [](TSMProbeClient& p) { return Text(p.IsRunning()); };
    auto int32 = [](TSMProbeClient& p) { return QString::number(p.Count(1)); };
    auto dbl = [](TSMProbeClient& p) { return QString::number(p.Total()); };
    auto text = [](TSMProbeClient& p) { return p.Name(); };
    auto when = [](TSMProbeClient& p) { return p.When().ToQDateTime().toString(Qt::ISODateWithMs); };
    auto json = [](TSMProbeClient& p) {
        const TJSONValue v = p.GetAll();
        return v.IsEmpty() ? QStringLiteral("<empty>") : v.ToString();
    };
    const TResultCase cases[] = {
        {R"({"result":[true]})", boolean, "true"},
        {R"({"result":[1]})", boolean, "true"},
        {R"({"result":[2]})", boolean, "false"},
        {R"({"result":["True"]})", boolean, "true"},
        {R"({"result":["False"]})", boolean, "false"},
        {R"({"result":["yes"]})", boolean, "Cannot convert JSON value \"yes\" input into Boolean", true},
        {R"({"result":[{}]})", boolean, "No conversion exists for JSON value {}", true},
        {R"({"result":[42]})", int32, "42"},
        {R"({"result":["-42"]})", int32, "-42"},
        {R"({"result":[3.0]})", int32, "3"},
        {R"({"result":[2147483648]})", int32, "Cannot convert JSON value 2147483648 input into Integer", true},
        {R"({"result":["4x"]})", int32, "Cannot convert JSON value \"4x\" input into Integer", true},
        {R"({"result":[[1]]})", int32, "No conversion exists for JSON value [1]", true},
        {R"({"result":[12.5]})", dbl, "12.5"},
        {R"({"result":["12.5"]})", dbl, "12.5"},
        {R"({"result":["1,5"]})", dbl, "Cannot convert JSON value \"1,5\" input into Double", true},
        {R"({"result":["Jo\u00e3o"]})", text, "João"},
        {R"({"result":[12.5]})", text, "12.5"},
        {R"({"result":[{"a":[1,"b"]}]})", text, R"({"a":[1,"b"]})"},
        {R"({"result":[null]})", text, ""},
        {R"({"result":["2024-03-01 14:05:09.120"]})", when, "2024-03-01T14:05:09.120"},
        {R"({"result":["01/03/2024"]})", when, "Cannot convert JSON value \"01/03/2024\" input into TDateTime", true},
        {R"({"result":[7]})", when, "No conversion exists for JSON value 7", true},
        {R"({"result":[null]})", json, "null"},
        {R"({"result":[{"FId":1},{"FId":2}]})", json, R"({"FId":1})"},
        {"{ \"result\" : [ {\"FId\":[1, 2]} , 3 ] }", json, R"({"FId":[1, 2]})"},
        {"{\"result\":[{\"Name\":\"Jo\xE3o\"}]}", json, "{\"Name\":\"Jo\xEF\xBF\xBDo\"}"},
        {R"({"result":[]})", json, "<empty>"},
        {R"({"other":[1]})", json, "<empty>"},
        {"<html>not json</html>", json, "<empty>"},
    };
    for (const TResultCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        TRecordingServer server;
        server.Enqueue(TScriptedAnswer::Json(c.Answer));
        TDSRestConnection conn(CallSettings(server.Port()));
        TSMProbeClient probe(&conn);
        if (c.Raises) {
            try {
                c.Read(probe);
                ADD_FAILURE() << "no error raised";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.Expected));
            }
        } else {
            EXPECT_EQ(c.Read(probe), QString::fromUtf8(c.Expected));
        }
    }
}

TEST(RestCall, AMalformedAnswerNeverYieldsThePreviousResult) {
    TRecordingServer server;
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[{"FId":1}]})"));
    server.Enqueue(TScriptedAnswer::Json("oops"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[true]})"));
    server.Enqueue(TScriptedAnswer::Json("{}"));
    TDSRestConnection conn(CallSettings(server.Port()));
    TSMProbeClient probe(&conn);
    EXPECT_EQ(probe.GetAll().Text(), QByteArray(R"({"FId":1})"));
    EXPECT_TRUE(probe.GetAll().IsEmpty());
    EXPECT_TRUE(probe.IsRunning());
    EXPECT_FALSE(probe.IsRunning());
}

TEST(RestCall, AnswerTextFollowsTheNamedCharset) {
    const struct {
        QByteArray ContentType;
        QByteArray Body;
    } cases[] = {
        {"application/json; charset=ISO-8859-1", "{\"result\":[\"Jo\xE3o\"]}"},
        {"application/json", "{\"result\":[\"Jo\xC3\xA3o\"]}"},
        {"application/json; charset=\"utf-8\"", "{\"result\":[\"Jo\xC3\xA3o\"]}"},
    };
    for (const auto& c : cases) {
        TRecordingServer server;
        TScriptedAnswer a;
        a.Headers << "Content-Type: " + c.ContentType;
        a.Body = c.Body;
        server.Enqueue(a);
        TDSRestConnection conn(CallSettings(server.Port()));
        EXPECT_EQ(TSMProbeClient(&conn).Name(), QStringLiteral("João")) << c.ContentType.constData();
    }
}

TEST(RestCall, TestConnectionAsksForThePlatformNameAndCloses) {
    TRecordingServer server;
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["Linux"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[""]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"error":"down"})", "HTTP/1.1 500 Internal Server Error"));
    TDSRestConnection conn(CallSettings(server.Port()));

    EXPECT_NO_THROW(conn.TestConnection());
    try {
        conn.TestConnection();
        ADD_FAILURE() << "no error raised";
    } catch (const ESysError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unexpected server method result"));
    }
    EXPECT_THROW(conn.TestConnection(), TDSRestProtocolException);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].RequestLine, QByteArray("GET /datasnap/rest/DSAdmin/GetPlatformName/ HTTP/1.1"));
    // Each test closes its connection, so the next one opens a new one.
    EXPECT_EQ(requests[0].Connection, 0);
    EXPECT_EQ(requests[1].Connection, 1);
    EXPECT_EQ(requests[2].Connection, 2);
}

TEST(RestCall, ValuesRefuseAnotherTypeAndOrdinalsOutOfRange) {
    TDSRestConnection conn;
    auto command = conn.CreateCommand();
    const TDSRestParameterMetaData meta[] = {{"aId", 1, Int32Type, "Integer"}, {"", 4, JsonValueType, "TJSONValue"}};
    command->Prepare(meta);
    EXPECT_THROW(command->Parameters().GetParameterByOrdinal(0)->Value().SetWideString(QStringLiteral("x")), EArgumentError);
    EXPECT_THROW(command->Parameters().GetParameterByOrdinal(2), ERangeError);
    EXPECT_THROW(command->Parameters().GetParameterByOrdinal(-1), ERangeError);
    // A JSON input cannot travel in a GET path.
    const TDSRestParameterMetaData jsonMeta[] = {{"ClientJson", 1, JsonValueType, "TJSONValue"}, {"", 4, JsonValueType, "TJSONValue"}};
    command->SetRequestType(QStringLiteral("GET"));
    command->SetText(QStringLiteral("TSMX.Get"));
    command->Prepare(jsonMeta);
    EXPECT_EQ(command->Parameters().Count(), 2);
    EXPECT_THROW(command->RequestUrl(), EArgumentError);
}

}  // namespace
