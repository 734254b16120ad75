// The catalogued server classes from access control to direct debit: every
// method is in the routing table with its exact wire name, the generated
// proxies put each kind of input where the wire wants it and read each kind of
// result, and the generator handles generic content classes, the connection
// module's property names and the model check.

#include "TestPaths.h"
#include "ApiTestPrinters.h"
#include "RecordingServer.h"
#include "Rest.Proxy.Call.h"
#include "Rest.Proxy.h"
#include "Rest.Routes.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

// Points a connection at a recording server's port. The 5 second time-out makes a call that gets
// no answer fail instead of blocking the test run.
TDSRestConnectionSettings LocalSettings(quint16 aPort) {
    TDSRestConnectionSettings s;
    s.Protocol = QStringLiteral("http");
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = aPort;
    s.UserName = QStringLiteral("1234");
    s.Password = QStringLiteral("Tst_px1234");
    s.TimeoutMs = 5000;
    return s;
}

// Counts by scanning the whole table; each comparison adds 1 or 0. The names are compared as text,
// and a class that is not in the table gives 0.
std::size_t RouteCount(std::string_view aServerClass) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) n += aServerClass == RestRoutes()[i].ServerClass;
    return n;
}

// Pins the number of routes per class, so that a method dropped from or added to a catalogue shows
// up under the name of its class.
TEST(Catalogue1, EveryServerClassHasAllItsMethods) {
    const struct {
        const char* ServerClass;
        std::size_t Methods;
    } classes[] = {
        {"TSMAccDev", 8},       {"TSMAccZone", 5},   {"TSMAZ_Ent", 5},     {"TSMAccReq", 27},    {"TSMAccount", 4},
        {"TSMAccCash", 5},      {"TSMAccBank", 6},   {"TSMAccMov", 7},     {"TSMBank", 5},       {"TSMAgreem", 4},
        {"TSMArchGrp", 4},      {"TSMArchive", 5},   {"TSMAttach", 6},     {"TSMAddress", 4},    {"TSMAIVer", 4},
        {"TSMAIVerIt", 5},      {"TSMCalendarEvent", 11}, {"TSMClassTp", 5}, {"TSMClassX", 8},   {"TSMClassDt", 5},
        {"TSMClosDay", 5},      {"TSMDaiCla", 21},   {"TSMComDaiC", 10},   {"TSMClassTicket", 22}, {"TSMDaiClaP", 18},
        {"TSMClub", 14},        {"TSMCompany", 4},   {"TSMCustom", 9},     {"TSMCountry", 4},    {"TSMCurrenc", 4},
        {"TSMCivilSt", 4},      {"TSMContrac", 10},  {"TSMCurAcct", 1},    {"TSMCron", 5},       {"TSMChatMessage", 8},
        {"TSMDashBoard", 93},   {"TSMDebit", 3},     {"TSMDebItmD", 8},    {"TSMDebItem", 5},    {"TSMDebResp", 2},
        {"TSMAuth", 4},
    };
    std::size_t total = 0;
    for (const auto& c : classes) {
        EXPECT_EQ(RouteCount(c.ServerClass), c.Methods) << c.ServerClass;
        total += c.Methods;
    }
    // The sum is taken over the expected counts, not over the routes, so it guards the list above:
    // the first row gives 8 + 5 + 5 + 27 + 4 = 49, all rows 387. A changed count or a lost row
    // must be matched here.
    EXPECT_EQ(total, 387u);
}

TEST(Catalogue1, WireNamesAreKeptLetterForLetter) {
    // The server's own spellings; a "corrected" name would not reach the method.
    const std::pair<const char*, const char*> kept[] = {
        {"TSMComDaiC", "RemoveCommment"},       {"TSMComDaiC", "AddCommment"},
        {"TSMComDaiC", "AddCommmentCheckAnonym"}, {"TSMComDaiC", "AddCommmentV2"},
        {"TSMDashBoard", "GetProspecDashboadByHotLead"}, {"TSMDashBoard", "GetProspecDashboadGlobalCVR"},
        {"TSMDashBoard", "GetNPSTopSurveyRespLight"}, {"TSMDaiCla", "Get"},
        {"TSMCalendarEvent", "GetAllEventView_V2"},  {"TSMAccReq", "GetAccessAbsencesViewSleepersForMailing"},
    };
    for (const auto& [cls, method] : kept) EXPECT_NE(FindRestRoute(cls, method), nullptr) << cls << "." << method;
    // The tidy spellings must stay unknown. A lookup that finds one means that a name was
    // corrected in the catalogue, and calls would go out under a name the server does not have.
    EXPECT_EQ(FindRestRoute("TSMComDaiC", "RemoveComment"), nullptr);
    EXPECT_EQ(FindRestRoute("TSMDashBoard", "GetProspecDashboardByHotLead"), nullptr);

    // Parameter names travel in the method descriptions as the server declares them.
    const TRestRoute* get = FindRestRoute("TSMDaiCla", "Get");
    // The assertions stop the test before a missing route is dereferenced or a missing parameter
    // is indexed.
    ASSERT_NE(get, nullptr);
    ASSERT_EQ(get->ParamCount, 2u);
    EXPECT_STREQ(get->Params[1].Name, "Datailed");
}

// A route describes a generic class in two levels: ContentClass and List for the value itself,
// ContentOf and OfList for its type argument. The page takes a single class as its argument and
// the booking answer a list of one, so the two flags are seen to be independent.
TEST(Catalogue1, RoutesCarryContentClassesTypeArgumentsAndSecrets) {
    const TRestRoute* page = FindRestRoute("TSMAccReq", "GetValidsOfDayByStaffForMobile");
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->Result.ContentClass, "DB.Schema.View.TSearchResponseForMobile");
    EXPECT_FALSE(page->Result.List);
    EXPECT_STREQ(page->Result.ContentOf, "DB.Schema.View.TAccReqSearchForMobile");
    EXPECT_FALSE(page->Result.OfList);

    const TRestRoute* booking = FindRestRoute("TSMClassTicket", "TakeForMobile");
    ASSERT_NE(booking, nullptr);
    EXPECT_STREQ(booking->Result.ContentClass, "DB.Schema.View.TResponseForMobile");
    EXPECT_STREQ(booking->Result.ContentOf, "DB.Schema.View.TDaiClaPView");
    EXPECT_TRUE(booking->Result.OfList);

    const TRestRoute* list = FindRestRoute("TSMAccReq", "GetAllBetweenDatesWithPhotos");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ParamCount, 4u);
    // Parameters carry the same description as results; here the third one is a list of ids.
    EXPECT_STREQ(list->Params[2].ContentClass, "DB.Schema.ViewAur.TId");
    EXPECT_TRUE(list->Params[2].List);
    // No type argument is an empty string and not a null pointer, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(list->Params[2].ContentOf, "");
    EXPECT_STREQ(list->Result.ContentClass, "DB.Schema.TAccReq");
    EXPECT_TRUE(list->Result.List);

    EXPECT_STREQ(FindRestRoute("TSMAccMov", "SaveUpdate")->Result.ContentClass, "Sys.Response.Test.TSysResponseTest");

    // The payment gateway's API key is never logged; the account id is not a secret.
    const TRestRoute* gateway = FindRestRoute("TSMClub", "GetAccountConfig");
    ASSERT_NE(gateway, nullptr);
    ASSERT_EQ(gateway->ParamCount, 2u);
    EXPECT_FALSE(gateway->Params[0].Secret);
    EXPECT_TRUE(gateway->Params[1].Secret);
}

// JSON inputs shared by the cases below. The expected bodies are built from Text() of these same
// values, so the comparison tests where the JSON is placed and not how it is spelt. They must stay
// above kShapes, whose initializer reads them: objects of one source file are initialized in the
// order of their definition.
const TJSONValue kEvent(R"({"$type":"DB.Schema.ViewAur.TEventView","$id":1,"FId":0,"FTitle":"Aula/1"})");
const TJSONValue kIds(R"([{"$type":"DB.Schema.ViewAur.TId","$id":1,"FId":7},{"$type":"DB.Schema.ViewAur.TId","$id":2,"FId":9}])");
const TJSONValue kSort(R"([{"$type":"DB.Schema.ViewAur.TSortBy","$id":1,"FSortTypeFor":2,"FSortTypeDirection":1}])");

// The two forms a date-time takes in a path. Midnight is written without a time of day,
// "2024-03-01.0", and the other in full, "2024-03-31 23:59:59.0"; encoding then turns the dot into
// %2E, the blank into %20 and the colon into %3A.
TDateTime Day() { return TDateTime::EncodeDateTime(2024, 3, 1); }
TDateTime Evening() { return TDateTime::EncodeDateTime(2024, 3, 31, 23, 59, 59, 0); }

// One call and the exact request it must cause. Run gets a connection to a server that has seen
// nothing yet.
struct TShapeCase {
    const char* Name;
    std::function<void(TDSRestConnection&)> Run;
    const char* RequestLine;
    QByteArray Body;  // empty for a GET
};

// The cases follow one rule. Inputs before the first JSON input are path values, and without a
// JSON input the call is a GET. From the JSON input on, everything goes into the body: alone it is
// the whole body, with others after it they form the "_parameters" array. In a POST the method
// name stands between encoded quotes (%22). Booleans are True and False in the path, but true and
// false in the body.
const TShapeCase kShapes[] = {
    // GET with several path values of each kind, texts percent-encoded.
    {"GET: three integers in table order",
     [](TDSRestConnection& c) { TSMAccCashClient(&c).GetAccCash(1, 22, 333); },
     "GET /datasnap/rest/TSMAccCash/GetAccCash/1/22/333/ HTTP/1.1", {}},
    {"GET: date-times then integers, the last an integer flag",
     [](TDSRestConnection& c) { TSMAccMovClient(&c).GetAccMovHistory(Day(), Evening(), 4, -1, 0, 1); },
     "GET /datasnap/rest/TSMAccMov/GetAccMovHistory/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/4/-1/0/1/ HTTP/1.1", {}},
    {"GET: bank code with a blank and a slash",
     [](TDSRestConnection& c) { TSMBankClient(&c).GetBy(QStringLiteral("00 35/PT")); },
     "GET /datasnap/rest/TSMBank/GetBy/00%2035%2FPT/ HTTP/1.1", {}},
    {"GET: four date-times and the tag filter",
     [](TDSRestConnection& c) {
         // The semicolon between the tags stays as it is, while the ã becomes its two UTF-8 bytes,
         // %C3%A3.
         TSMAccReqClient(&c).GetAllForDashBoard(1, 2, 3, 4, Day(), Evening(), Day(), Evening(), 5, 6,
                                                QStringLiteral("VIP;Manhã"), 1, true);
     },
     "GET /datasnap/rest/TSMAccReq/GetAllForDashBoard/1/2/3/4/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/"
     "2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/5/6/VIP;Manh%C3%A3/1/True/ HTTP/1.1",
     {}},
    {"GET: 64-bit ids, the class date and the comment",
     [](TDSRestConnection& c) {
         // 5000000000 does not fit 32 bits; an id narrowed on its way would arrive as 705032704.
         TSMComDaiCClient(&c).AddCommment(Q_INT64_C(5000000000), 12, Day(), QStringLiteral("Boa aula!"));
     },
     "GET /datasnap/rest/TSMComDaiC/AddCommment/5000000000/12/2024-03-01%2E0/Boa%20aula!/ HTTP/1.1", {}},
    {"GET: Booleans travel as True and False",
     [](TDSRestConnection& c) { TSMAttachClient(&c).GetAllByClub(3, false); },
     "GET /datasnap/rest/TSMAttach/GetAllByClub/3/False/ HTTP/1.1", {}},
    {"GET: no inputs ends with the method and a slash",
     [](TDSRestConnection& c) { TSMDaiClaClient(&c).GetAllExceptionsAfter(); },
     "GET /datasnap/rest/TSMDaiCla/GetAllExceptionsAfter/ HTTP/1.1", {}},
    {"GET: a write without JSON input stays a GET",
     [](TDSRestConnection& c) { TSMDebItmDClient(&c).SetDebitPerpayUnlocked(77); },
     "GET /datasnap/rest/TSMDebItmD/SetDebitPerpayUnlocked/77/ HTTP/1.1", {}},
    // A single JSON input is the whole body.
    {"POST: one record is the whole body",
     [](TDSRestConnection& c) {
         // The record is the only input, so no "_parameters" array is put around it.
         TSMAccReqClient(&c).Delete(TJSONValue(R"({"$type":"DB.Schema.TAccReq","$id":1,"FId":41})"));
     },
     "POST /datasnap/rest/TSMAccReq/%22Delete%22/ HTTP/1.1", R"({"$type":"DB.Schema.TAccReq","$id":1,"FId":41})"},
    {"POST: a JSON list as the only input is the whole body",
     [](TDSRestConnection& c) { TSMCustomClient(&c).SetPayMech(kIds); },
     "POST /datasnap/rest/TSMCustom/%22SetPayMech%22/ HTTP/1.1", kIds.Text()},
    // The JSON first: no path values, everything in _parameters.
    {"POST: JSON first, then a Boolean and an integer",
     [](TDSRestConnection& c) { TSMCalendarEventClient(&c).SaveUpdate2_V2(kEvent, true, 0); },
     "POST /datasnap/rest/TSMCalendarEvent/%22SaveUpdate2_V2%22/ HTTP/1.1",
     "{\"_parameters\":[" + kEvent.Text() + ",true,0]}"},
    {"POST: a JSON list first, then an integer",
     [](TDSRestConnection& c) { TSMClassTicketClient(&c).ConfirmTicketListByTrainer(kIds, 1); },
     "POST /datasnap/rest/TSMClassTicket/%22ConfirmTicketListByTrainer%22/ HTTP/1.1",
     "{\"_parameters\":[" + kIds.Text() + ",1]}"},
    // Leading path values before the JSON input.
    {"POST: one leading path value, then the list and an integer",
     [](TDSRestConnection& c) { TSMClassTicketClient(&c).ConfirmTicketListForMobile(15, kIds, 0); },
     "POST /datasnap/rest/TSMClassTicket/%22ConfirmTicketListForMobile%22/15/ HTTP/1.1",
     "{\"_parameters\":[" + kIds.Text() + ",0]}"},
    {"POST: date-times in the path, the list and the row limit in the body",
     [](TDSRestConnection& c) { TSMAccReqClient(&c).GetAllBetweenDatesWithPhotos(Day(), Evening(), kIds, 500); },
     "POST /datasnap/rest/TSMAccReq/%22GetAllBetweenDatesWithPhotos%22/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/ HTTP/1.1",
     "{\"_parameters\":[" + kIds.Text() + ",500]}"},
    {"POST: five path values, then the event types and the rest of the inputs",
     [](TDSRestConnection& c) {
         // The list is the sixth of ten inputs: five go before it into the path, and four follow
         // it in the array. The false among them is written as JSON, unlike the False of
         // GetAllByClub in its path.
         TSMCalendarEventClient(&c).GetAllEventView_V2(Day(), Evening(), 2, 0, 9, kIds, 1, false, 3, 4);
     },
     "POST /datasnap/rest/TSMCalendarEvent/%22GetAllEventView_V2%22/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/2/0/9/ HTTP/1.1",
     "{\"_parameters\":[" + kIds.Text() + ",1,false,3,4]}"},
    {"POST: nine path values, then the list and the order",
     [](TDSRestConnection& c) {
         // The longest path of the table. The dates stand in the middle, so a value put out of
         // order would show in the request line.
         TSMDashBoardClient(&c).GetProspecDashboardTaskXByEntityTypeIdRB(1, 2, 3, Day(), Evening(), 6, 7, 8, 9, kIds, 2);
     },
     "POST /datasnap/rest/TSMDashBoard/%22GetProspecDashboardTaskXByEntityTypeIdRB%22/1/2/3/2024-03-01%2E0/"
     "2024-03-31%2023%3A59%3A59%2E0/6/7/8/9/ HTTP/1.1",
     "{\"_parameters\":[" + kIds.Text() + ",2]}"},
    {"POST: six path values, the sort list alone is the body",
     [](TDSRestConnection& c) {
         // The list comes last, so nothing shares the body with it and it goes without
         // "_parameters", although six path values precede it. Where the path values end does not
         // decide the form of the body; what follows the JSON does.
         TSMCustomClient(&c).GetAllByGenericFilter(QStringLiteral("Ana Sá"), 1, 2, true, 20, 0, kSort);
     },
     "POST /datasnap/rest/TSMCustom/%22GetAllByGenericFilter%22/Ana%20S%C3%A1/1/2/True/20/0/ HTTP/1.1", kSort.Text()},
};

// Runs each case against a server of its own, so that exactly one request is expected and nothing
// is left over from the case before. Nothing is enqueued: the server's default null result has to
// do for all the result kinds called here.
TEST(Catalogue1, ProxiesPlaceEveryKindOfInputWhereTheWireWantsIt) {
    for (const TShapeCase& c : kShapes) {
        // Names the case in a failure message, since the checks below are the same lines for all
        // cases.
        SCOPED_TRACE(c.Name);
        TRecordingServer server;
        TDSRestConnection conn(LocalSettings(server.Port()));
        c.Run(conn);
        const auto requests = server.Requests();
        // Checked before the indexing below. As an assertion it also ends the test, so the cases
        // after a failing one do not run.
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].RequestLine, QByteArray(c.RequestLine));
        EXPECT_EQ(requests[0].Body, c.Body);
    }
}

// The answers are handed out in the order they were enqueued, so the calls below must keep that
// order; a call added or moved needs its answer added or moved with it.
TEST(Catalogue1, ScalarResultsAreReadAsTheirKind) {
    TRecordingServer server;
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[true]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[false]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[128]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[-1250.75]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[0.3125]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["2024-03-01 14:05:09.120"]})"));
    // One letter is written as a JSON escape and the other as plain UTF-8, so the name checks both
    // ways of reading a character. The raw string has the delimiter x because its text contains a
    // parenthesis.
    server.Enqueue(TScriptedAnswer::Json(R"x({"result":["Jo\u00e3o Sá (membro 12)"]})x"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[""]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[3]})"));
    TDSRestConnection conn(LocalSettings(server.Port()));

    TSMAccReqClient accReq(&conn);
    EXPECT_TRUE(accReq.CheckPayment(10, Day()));
    EXPECT_FALSE(TSMChatMessageClient(&conn).HasNewChatMessage(10));
    EXPECT_EQ(accReq.CountValidsOfDay(Day(), 2), 128);
    // -1250.75 and 0.3125 have exact binary forms, so no rounding can blur the comparison.
    EXPECT_DOUBLE_EQ(TSMCurAcctClient(&conn).GetEntityBalance(10), -1250.75);
    EXPECT_DOUBLE_EQ(TSMDashBoardClient(&conn).GetProspecDashboadGlobalCVR(Day(), Evening(), 1, 2, 0), 0.3125);
    // The fraction .120 must come back as 120 milliseconds, not be dropped or read as another
    // unit.
    EXPECT_EQ(TSMClubClient(&conn).GetMaxRecVersion(), TDateTime::EncodeDateTime(2024, 3, 1, 14, 5, 9, 120));
    TSMCustomClient custom(&conn);
    EXPECT_EQ(custom.GetEntityByTaxPayerNumber(QStringLiteral("123456789")), QStringLiteral("João Sá (membro 12)"));
    // An empty text is a valid result. QString() compares equal to any empty string, so this does
    // not tell null from empty.
    EXPECT_EQ(custom.GetEntityByIban(QStringLiteral("PT50000201231234567890154")), QString());
    EXPECT_EQ(TSMDashBoardClient(&conn).GetCountStatusMembersForMobileView(Day(), Evening(), 1, 2, 3, 4, 5), 3);
    ASSERT_EQ(server.Requests().size(), 9);
    // Index 5 is the sixth call, the one for the record version. Finding it there confirms that
    // answers and calls were paired as intended.
    EXPECT_EQ(server.Requests()[5].RequestLine, QByteArray("GET /datasnap/rest/TSMClub/GetMaxRecVersion/ HTTP/1.1"));
}

TEST(Catalogue1, CallPathRefusesADescriptionThatDoesNotFitItsArguments) {
    // Nothing may be sent when a description and its call disagree.
    TRecordingServer server;
    TDSRestConnection conn(LocalSettings(server.Port()));
    // A hand-written description, so that it can be set against wrong arguments, which the typed
    // proxies would not let through. It has two entries but takes one argument, as the last call
    // shows: the nameless entry is not matched by any.
    const TDSRestParameterMetaData meta[] = {{"aId", 1, TDBXDataTypes::Int32Type, "Integer"},
                                             {"", 4, TDBXDataTypes::JsonValueType, "TJSONValue"}};
    const TProxyMethod method{"GET", "TSMX.Get", meta, 2};
    std::unique_ptr<TDSRestCommand> command;
    // One argument too few. The refusal comes before a command is made, so the pointer is still
    // null afterwards.
    EXPECT_THROW(ProxyExecute(&conn, command, method, {}), EArgumentError);
    EXPECT_EQ(command, nullptr);
    // An argument of another type than its parameter's.
    EXPECT_THROW(ProxyExecute(&conn, command, method, {QStringLiteral("7")}), EArgumentError);
    // The server's record is the proof that both refusals happened before anything was sent.
    EXPECT_TRUE(server.Requests().isEmpty());
    // The right call goes out on the command kept from the refused one.
    const qint32 id = 7;
    // The qint32 matches the described Int32Type, where the text "7" did not. The dot in
    // "TSMX.Get" becomes the slash between class and method in the path.
    ProxyExecute(&conn, command, method, {id});
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].RequestLine, QByteArray("GET /datasnap/rest/TSMX/Get/7/ HTTP/1.1"));
}

// The connection module's property names, irregular ones included.
#define VANTOR_TEST_PROXY_NAME(property, proxy) {#property, #proxy},
// The list macro applies the given macro to each proxy, which turns the two names into a pair of
// strings: X(SMAccDevClient, TSMAccDevClient) becomes {"SMAccDevClient", "TSMAccDevClient"}, with
// its comma. The helper macro is needed for this one expansion.
const std::pair<std::string_view, std::string_view> kProxyNames[] = {VANTOR_FOR_EACH_PROXY(VANTOR_TEST_PROXY_NAME)};
#undef VANTOR_TEST_PROXY_NAME

TEST(Catalogue1, EveryProxyHasItsConnectionProperty) {
    // Without this flag the test would pass on a list that lacks the proxy, as the check inside
    // the loop would then never run.
    bool seenAccDev = false;
    for (const auto& [property, proxy] : kProxyNames) {
        if (proxy == "TSMAccDevClient") {
            seenAccDev = true;
            EXPECT_EQ(property, "SMAccDevClient");
        }
    }
    EXPECT_TRUE(seenAccDev);
}

// Runs the generator on catalogue files written to a fresh folder.
struct TGenResult {
    // What one run left behind. Dir is the run's own folder; the generated files are in its "out"
    // folder, where the tests look for them.
    int ExitCode;
    QString Errors;
    QString Dir;
};

// Writes the catalogues, then runs the generator with --out, the extra options and the file paths
// in this order. The folder is new for each run, so a header found or missing under "out" is the
// work of this run alone.
TGenResult Generate(const QList<QPair<QString, QByteArray>>& aFiles, const QStringList& aExtra = {}) {
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("apigen1"));
    QStringList args{QStringLiteral("--out"), dir + QStringLiteral("/out")};
    args << aExtra;
    for (const auto& [name, json] : aFiles) {
        TestSupport::WriteFileBytes(dir + QLatin1Char('/') + name, json);
        args << dir + QLatin1Char('/') + name;
    }
    QProcess gen;
    gen.start(QStringLiteral(VANTOR_APIGEN), args);
    // Blocks without an event loop, for at most 30 seconds.
    gen.waitForFinished(30000);
    // Messages are taken from standard error; what the generator may print on standard output is
    // not looked at.
    return {gen.exitCode(), QString::fromUtf8(gen.readAllStandardError()), dir};
}

// Builds a catalogue with one method whose result is a TPage. aOf is spliced in directly behind
// the unit, so it must be empty or begin with its own comma, as in ,"of":{...}. The closing text
// then ends the result, the method, the list of methods and the catalogue.
QByteArray PageRow(const QByteArray& aOf) {
    return R"({"serverClass":"TSMX","methods":[{"name":"GetPage","verb":"GET","params":[],)"
           R"("result":{"kind":"JSON","content":"one","class":"TPage","unit":"U.View")" +
           aOf + "}}]}";
}

TEST(Catalogue1, GeneratorChecksTypeArgumentsAndPropertyNames) {
    // Each entry holds one mistake and the words that must name it. In the last one TSMX claims
    // SMYClient openly, while TSMY gives no property and gets the same name from its class name
    // without the T; the clash shows only when both files are read in one run.
    const struct {
        const char* Name;
        QList<QPair<QString, QByteArray>> Files;
        const char* Error;
    } cases[] = {
        {"type argument without its unit",
         {{"TSMX.json", PageRow(R"(,"of":{"content":"one","class":"TRow"})")}},
         "type argument: content class \"TRow\" needs its unit"},
        {"type argument with a bad shape",
         {{"TSMX.json", PageRow(R"(,"of":{"content":"many","class":"TRow","unit":"U"})")}},
         "content must be \"one\" or \"list\", not \"many\""},
        {"misspelt key in the type argument",
         {{"TSMX.json", PageRow(R"(,"of":{"content":"one","class":"TRow","unit":"U","lsit":true})")}},
         "unknown key \"lsit\""},
        {"type argument on a value without content class",
         {{"TSMX.json",
           R"({"serverClass":"TSMX","methods":[{"name":"G","verb":"GET","params":[],"result":{"kind":"JSON","of":{"content":"one","class":"TRow","unit":"U"}}}]})"}},
         "\"of\" is given without a content class"},
        {"property that is not a client name",
         {{"TSMX.json",
           R"({"serverClass":"TSMX","property":"SMX","methods":[{"name":"G","verb":"GET","params":[],"result":{"kind":"JSON"}}]})"}},
         "the property \"SMX\" is not a name ending in Client"},
        {"two classes under one property",
         {{"TSMX.json",
           R"({"serverClass":"TSMX","property":"SMYClient","methods":[{"name":"G","verb":"GET","params":[],"result":{"kind":"JSON"}}]})"},
          {"TSMY.json",
           R"({"serverClass":"TSMY","methods":[{"name":"G","verb":"GET","params":[],"result":{"kind":"JSON"}}]})"}},
         "the property SMYClient is taken by another class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TGenResult r = Generate(c.Files);
        EXPECT_EQ(r.ExitCode, 1);
        // Looks for a part of the output, so the text around the message, such as a file name, is
        // left free.
        EXPECT_TRUE(r.Errors.contains(QString::fromLatin1(c.Error))) << r.Errors.toStdString();
    }

    // A well-formed irregular property reaches the list of proxies.
    const TGenResult ok = Generate({{"TSMX.json",
                                     R"({"serverClass":"TSMX","property":"SMxClient","methods":[{"name":"G","verb":"GET","params":[],"result":{"kind":"JSON"}}]})"}});
    // An assertion, because the checks below read a file that exists only after a successful run.
    ASSERT_EQ(ok.ExitCode, 0) << ok.Errors.toStdString();
    QFile umbrella(ok.Dir + QStringLiteral("/out/Rest.Proxy.h"));
    ASSERT_TRUE(umbrella.open(QIODevice::ReadOnly));
    // The small x of the property must survive, although the class name has a capital one: the
    // given name replaces the derived one and is not normalized.
    EXPECT_TRUE(umbrella.readAll().contains("X(SMxClient, TSMXClient)"));
}

// Checks the classes named in a catalogue against lists of known classes. The catalogue here names
// two, U.View.TPage for the result and U.View.TRow as its type argument, and the runs differ only
// in the lists and options given.
TEST(Catalogue1, ModelCheckCoversTypeArgumentsAndWarnsOnlyWhenAsked) {
    const QByteArray json = PageRow(R"(,"of":{"content":"list","class":"TRow","unit":"U.View"})");
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("apigen1-model"));
    const QString entities = dir + QStringLiteral("/entities.txt");
    const QString views = dir + QStringLiteral("/views.txt");
    const QString generic = dir + QStringLiteral("/generic.txt");
    // Knows neither of the two classes, so a run with this list alone must complain. Its first
    // line shows that a line beginning with # does no harm.
    TestSupport::WriteFileBytes(entities, "# entities\nU.TMember\n");
    // Knows both classes by their plain names.
    TestSupport::WriteFileBytes(views, "U.View.TPage\nU.View.TRow\n");
    // Has TPage only as an instance with its type argument, never by its plain name.
    TestSupport::WriteFileBytes(generic, "U.View.TPage<U.View.TRow>\nU.View.TRow\n");

    // Two entries run with the same options because an entry holds a single message: together they
    // require that one run reports both classes instead of stopping at the first. The last two
    // show the reach of the warning option: an unknown class turns into a warning with exit code
    // 0, a list that cannot be read still gives 1.
    const struct {
        const char* Name;
        QStringList Extra;
        int Exit;
        const char* Message;  // in the output, or "" for none
    } cases[] = {
        {"both lists together know both classes",
         {QStringLiteral("--model-classes"), entities, QStringLiteral("--model-classes"), views}, 0, ""},
        {"a generic instance vouches for its generic class",
         {QStringLiteral("--model-classes"), generic}, 0, ""},
        {"the generic class alone is missing",
         {QStringLiteral("--model-classes"), entities}, 1, "TSMX.GetPage: content class U.View.TPage is not in the model"},
        {"the type argument is checked as well",
         {QStringLiteral("--model-classes"), entities}, 1, "TSMX.GetPage: content class U.View.TRow is not in the model"},
        {"warnings only, when asked",
         {QStringLiteral("--model-classes"), entities, QStringLiteral("--unknown-classes-warn")}, 0,
         "warning: " },
        {"an unreadable list is an error even in warning mode",
         {QStringLiteral("--model-classes"), dir + QStringLiteral("/none.txt"), QStringLiteral("--unknown-classes-warn")}, 1,
         "none.txt: cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The lists stay in the folder made above; the catalogue goes into a new one for each run.
        const TGenResult r = Generate({{"TSMX.json", json}}, c.Extra);
        EXPECT_EQ(r.ExitCode, c.Exit) << r.Errors.toStdString();
        // An entry without a message demands silence: any output on standard error, even a warning
        // beside exit code 0, fails it.
        if (*c.Message) EXPECT_TRUE(r.Errors.contains(QString::fromLatin1(c.Message))) << r.Errors.toStdString();
        else EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.toStdString();
        // Nothing is generated from a catalogue that failed its check.
        EXPECT_EQ(QFileInfo::exists(r.Dir + QStringLiteral("/out/Rest.Proxy.TSMX.h")), c.Exit == 0);
    }
}

}  // namespace
