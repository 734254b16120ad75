// The catalogued server classes from direct debits to warehouses: the method
// counts each family is documented with, the server's own spellings, the rows
// written as "the parameters of another method", the secret inputs, the
// connection module's irregular property names, and the request shapes that
// the proxies must produce for the harder rows.

#include "TestPaths.h"
#include "ApiTestPrinters.h"
#include "RecordingServer.h"
#include "Rest.Proxy.h"
#include "Rest.Routes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

namespace {

TDSRestConnectionSettings LocalSettings2(quint16 aPort) {
    TDSRestConnectionSettings s;
    s.Protocol = QStringLiteral("http");
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = aPort;
    s.UserName = QStringLiteral("1234");
    s.Password = QStringLiteral("Tst_px1234");
    s.TimeoutMs = 5000;
    return s;
}

QJsonObject ReadCatalogue(const char* aServerClass) {
    QFile f(QStringLiteral(VANTOR_CATALOGUE_DIR) + QLatin1Char('/') + QLatin1String(aServerClass) + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

std::size_t RouteCount2(std::string_view aServerClass) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) n += aServerClass == RestRoutes()[i].ServerClass;
    return n;
}

// What the documentation of each family states; -1 where it states nothing.
struct TFamily {
    const char* Name;
    std::vector<const char*> Classes;
    int Methods;
    int WithoutCaller;
    int JsonResults;
};

const TFamily kFamilies[] = {
    {"direct debit and discounts", {"TSMDirectDebit", "TSMDiscoun", "TSMDiscGrp"}, 33, 10, -1},
    {"documents and series",
     {"TSMDocumen", "TSMDocScSt", "TSMDocSct", "TSMDocSeq", "TSMDocSett", "TSMDocumentATSeries"}, 39, 5, -1},
    {"drink machines, parties, member plans, e-mail", {"TSMDrinkMc", "TSMEntity", "TSMEnt_Pro", "TSMEmail"}, 47, 6, -1},
    {"company customers to questionnaires",
     {"TSMEnterpr", "TSMEventTp", "TSMFavSchC", "TSMFeed", "TSMFAsst", "TSMFileExplorer", "TSMFaQuest"}, 52, 18, 48},
    {"data protection to job titles",
     {"TSMGDPRExport", "TSMGDPRLog", "TSMIdent", "TSMInvoice", "TSMInvSeCu", "TSMInvSeSu", "TSMInvItem", "TSMJob"}, 46, 3,
     45},
    {"members", {"TSMWebSubscribe", "TSMMbrStat", "TSMManager", "TSMMember"}, 56, 11, -1},
    {"online payments and notifications",
     {"TSMMBPay", "TSMNotAcc", "TSMNotify", "TSMNotCoDC", "TSMNotDaCP", "TSMNotSchC"}, 40, 9, -1},
    {"nutrition",
     {"TSMNutrio", "TSMNutPMbr", "TSMNutMTyp", "TSMNutQues", "TSMNutHabi", "TSMNutAsst", "TSMNutPStd", "TSMNutTMbr",
      "TSMNutTStd", "TSMNutrioMemberWallet", "TSMNutFeed"},
     69, 1, 66},
    {"occupancy bands, other products, packs", {"TSMOccupat", "TSMOthProd", "TSMPack"}, 17, 0, 16},
    {"payments, plans and quotas",
     {"TSMPayment", "TSMPayMech", "TSMPaySeCu", "TSMPaySeSu", "TSMPayTerm", "TSMPenProd", "TSMPerProd", "TSMPeriod",
      "TSMPerPay"},
     79, 8, -1},
    {"photos and products",
     {"TSMPhoto", "TSMProd_Wh", "TSMProdGT", "TSMProdGrp", "TSMProduct", "TSMProdUni", "TSMProxy"}, 31, 5, -1},
    {"prospects, SAF-T, salesmen, sales reports",
     {"TSMProspec", "TSMSaft", "TSMSaleMan", "TSMSaleManMemberWallet", "TSMSalesReport"}, 61, 3, -1},
    {"class schedules to login sessions",
     {"TSMSchADev", "TSMSchCEnt", "TSMSchCla", "TSMSchedul", "TSMSchPPro", "TSMStudio", "TSMSeason", "TSMSession"}, 44,
     15, -1},
    {"training sessions to status reasons",
     {"TSMSessioX", "TSMSetting", "TSMSync", "TSMSyncLog", "TSMSyncLnk", "TSMStaff", "TSMStatusR"}, 57, 13, -1},
    {"SMS to taxes",
     {"TSMSms", "TSMSpecific", "TSMSupplie", "TSMStock", "TSMSurResp", "TSMTag", "TSMTagWkt", "TSMTaskX", "TSMTax",
      "TSMTaxEx", "TSMTaxHold"},
     72, 3, -1},
    {"templates to warehouses",
     {"TSMTeEmail", "TSMTeNotif", "TSMTeSms", "TSMTeTaskX", "TSMTitle", "TSMToken", "TSMTriggerX", "TSMTePush",
      "TSMWarning", "TSMWhouse"},
     41, 4, 38},
    {"trainers and login users", {"TSMTrainer", "TSMTrainerMemberWallet", "TSMUserX", "TSMULogin"}, 39, 2, 37},
    {"workouts", {"TSMWkt", "TSMWktPMbr", "TSMWktPStd", "TSMWktWkDo"}, 50, 15, 44},
};

struct TCounted {
    int Methods = 0;
    int WithoutCaller = 0;
    int JsonResults = 0;
};

TCounted Count(const QJsonObject& aCatalogue) {
    TCounted n;
    for (const QJsonValue& m : aCatalogue.value(QLatin1String("methods")).toArray()) {
        const QJsonObject o = m.toObject();
        ++n.Methods;
        n.WithoutCaller += o.value(QLatin1String("caller")) == QJsonValue(false);
        n.JsonResults += o.value(QLatin1String("result")).toObject().value(QLatin1String("kind")).toString() ==
                         QLatin1String("JSON");
    }
    return n;
}

TEST(Catalogue2, EveryFamilyHasTheMethodsItIsDocumentedWith) {
    int classes = 0, methods = 0;
    for (const TFamily& f : kFamilies) {
        SCOPED_TRACE(f.Name);
        TCounted total;
        for (const char* cls : f.Classes) {
            const QJsonObject catalogue = ReadCatalogue(cls);
            ASSERT_FALSE(catalogue.isEmpty()) << cls;
            EXPECT_EQ(catalogue.value(QLatin1String("serverClass")).toString(), QLatin1String(cls));
            const TCounted n = Count(catalogue);
            // Every catalogued method was generated into the routing table.
            EXPECT_EQ(RouteCount2(cls), std::size_t(n.Methods)) << cls;
            total.Methods += n.Methods;
            total.WithoutCaller += n.WithoutCaller;
            total.JsonResults += n.JsonResults;
        }
        EXPECT_EQ(total.Methods, f.Methods);
        EXPECT_EQ(total.WithoutCaller, f.WithoutCaller);
        if (f.JsonResults >= 0) {
            EXPECT_EQ(total.JsonResults, f.JsonResults);
        }
        classes += int(f.Classes.size());
        methods += total.Methods;
    }
    EXPECT_EQ(classes, 117);
    EXPECT_EQ(methods, 873);
}

TEST(Catalogue2, ClassesDocumentedOneByOneHaveTheirCounts) {
    const struct {
        const char* ServerClass;
        int Methods;
        int WithoutCaller;
        int JsonResults;  // -1: not stated
    } classes[] = {
        {"TSMDirectDebit", 23, 8, -1}, {"TSMDiscoun", 7, 1, -1},   {"TSMDiscGrp", 3, 1, -1},
        {"TSMDocumen", 11, 0, -1},     {"TSMDocScSt", 6, 1, -1},   {"TSMDocSct", 5, 0, -1},
        {"TSMDocSeq", 4, 4, -1},       {"TSMDocSett", 5, 0, -1},   {"TSMDocumentATSeries", 8, 0, -1},
        {"TSMDrinkMc", 4, 0, -1},      {"TSMEntity", 13, 5, -1},   {"TSMEnt_Pro", 11, 1, -1},
        {"TSMEmail", 19, 0, -1},       {"TSMFavSchC", 8, 8, -1},   {"TSMFeed", 7, 2, 6},
        {"TSMFAsst", 18, 8, 15},       {"TSMWebSubscribe", 7, 7, -1}, {"TSMSpecific", 1, 0, 1},
        {"TSMSession", 5, 3, 0},       {"TSMTriggerX", 2, 0, 0},   {"TSMToken", 4, 4, 3},
        {"TSMWktWkDo", 7, 7, -1},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.ServerClass);
        const TCounted n = Count(ReadCatalogue(c.ServerClass));
        EXPECT_EQ(n.Methods, c.Methods);
        EXPECT_EQ(n.WithoutCaller, c.WithoutCaller);
        if (c.JsonResults >= 0) {
            EXPECT_EQ(n.JsonResults, c.JsonResults);
        }
    }
}

TEST(Catalogue2, WireNamesAreKeptLetterForLetter) {
    const struct {
        const char* ServerClass;
        const char* Method;
        const char* NotThis;  // the "corrected" spelling that must not exist
    } kept[] = {
        {"TSMInvoice", "CloseDocumentWhithHash", "CloseDocumentWithHash"},
        {"TSMNotify", "HasNewNotity", "HasNewNotify"},
        {"TSMFAsst", "GetAllFasst", "GetAllFAsst"},
        {"TSMDirectDebit", "BatchInsertPenality", "BatchInsertPenalty"},
        {"TSMDocumen", "GetSuplieSearchList", "GetSupplieSearchList"},
        {"TSMEmail", "ScheduleSuportEmail", "ScheduleSupportEmail"},
        {"TSMSaft", "ExtratArchive", "ExtractArchive"},
    };
    for (const auto& k : kept) {
        EXPECT_NE(FindRestRoute(k.ServerClass, k.Method), nullptr) << k.ServerClass << "." << k.Method;
        EXPECT_EQ(FindRestRoute(k.ServerClass, k.NotThis), nullptr) << k.ServerClass << "." << k.NotThis;
    }
    EXPECT_NE(FindRestRoute("TSMFAsst", "GetCountAllFAsst"), nullptr);

    const TRestRoute* credit = FindRestRoute("TSMDirectDebit", "CreditNoteIssuance");
    ASSERT_NE(credit, nullptr);
    ASSERT_EQ(credit->ParamCount, 5u);
    EXPECT_STREQ(credit->Params[1].Name, "aAccBanckId");
    EXPECT_STREQ(credit->Params[3].Name, "aDocSctorId");
    const TRestRoute* invoiceMail = FindRestRoute("TSMEmail", "ScheduleInvoiceEmail");
    ASSERT_NE(invoiceMail, nullptr);
    EXPECT_STREQ(invoiceMail->Params[0].Name, "aEntiTyId");
}

// Rows documented as "the parameters of another method" are written out; they
// must be the other row's inputs, edited exactly as said.
std::vector<std::pair<std::string_view, TRestKind>> Inputs(const char* aServerClass, const char* aMethod) {
    std::vector<std::pair<std::string_view, TRestKind>> out;
    const TRestRoute* r = FindRestRoute(aServerClass, aMethod);
    if (!r) return out;
    for (std::size_t i = 0; i < r->ParamCount; ++i) out.emplace_back(r->Params[i].Name, r->Params[i].Kind);
    return out;
}

TEST(Catalogue2, RowsGivenByReferenceAreExpandedAsDescribed) {
    auto filter = Inputs("TSMProspec", "GetAllByGenericFilter");
    ASSERT_EQ(filter.size(), 16u);
    std::erase_if(filter, [](const auto& p) { return p.first == "aSearchColumnForProspecId"; });
    filter.emplace_back("aShowValidContacts", TRestKind::Boolean);
    EXPECT_EQ(Inputs("TSMProspec", "GetAllByGenericFilterForMailing"), filter);
    EXPECT_STREQ(FindRestRoute("TSMProspec", "GetAllByGenericFilterForMailing")->Verb, "POST");

    auto count = Inputs("TSMProspec", "GetCountAllByGenericFilter");
    ASSERT_EQ(count.size(), 13u);
    std::erase_if(count, [](const auto& p) { return p.first == "aSearchColumnForProspecId"; });
    count.emplace_back("aShowValidContacts", TRestKind::Boolean);
    EXPECT_EQ(Inputs("TSMProspec", "GetCountAllByGenericFilterForMailing"), count);
    const TRestRoute* countForMailing = FindRestRoute("TSMProspec", "GetCountAllByGenericFilterForMailing");
    EXPECT_STREQ(countForMailing->Verb, "GET");
    EXPECT_EQ(countForMailing->Result.Kind, TRestKind::Int32);

    auto classes = Inputs("TSMSchCla", "GetAllSchClas2");
    ASSERT_EQ(classes.size(), 11u);
    EXPECT_EQ(classes.back().first, "aDayOfTheWeekId");
    classes.pop_back();
    EXPECT_EQ(Inputs("TSMSchCla", "GetAllSchClas"), classes);

    const auto completed = Inputs("TSMTaskX", "GetCompletedBetweenDates");
    EXPECT_EQ(completed.size(), 6u);
    EXPECT_EQ(Inputs("TSMTaskX", "GetIncompletedBetweenDates"), completed);
}

TEST(Catalogue2, PasswordsAndPinsAreMarkedSecret) {
    const struct {
        const char* ServerClass;
        const char* Method;
        std::vector<bool> Secret;  // per input, in order
    } rows[] = {
        {"TSMSaft", "SendSAFTFile", {false, false, true, false}},
        {"TSMUserX", "ChangePassword", {}},
        {"TSMUserX", "CheckValidationPIN", {}},
        {"TSMUserX", "GetUserEntityID", {false, true}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.ServerClass) + "." + r.Method);
        const TRestRoute* route = FindRestRoute(r.ServerClass, r.Method);
        ASSERT_NE(route, nullptr);
        for (std::size_t i = 0; i < route->ParamCount; ++i) {
            const std::string_view name = route->Params[i].Name;
            if (i < r.Secret.size()) {
                EXPECT_EQ(route->Params[i].Secret, r.Secret[i]) << name;
            }
            // Any input that carries a password or a PIN is never logged.
            if (name.find("Password") != std::string_view::npos || name.find("PIN") != std::string_view::npos) {
                EXPECT_TRUE(route->Params[i].Secret) << name;
            }
        }
    }
    const TRestRoute* saft = FindRestRoute("TSMSaft", "SendSAFTFile");
    EXPECT_STREQ(saft->Params[1].Name, "aATUser");
    EXPECT_STREQ(saft->Params[2].Name, "aATPass");
}

#define VANTOR_TEST_PROXY_NAME(property, proxy) {#property, #proxy},
const std::pair<std::string_view, std::string_view> kProxyNames2[] = {VANTOR_FOR_EACH_PROXY(VANTOR_TEST_PROXY_NAME)};
#undef VANTOR_TEST_PROXY_NAME

TEST(Catalogue2, IrregularConnectionPropertiesNameTheirProxies) {
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"SMSchClasClient", "TSMSchClaClient"},
        {"SMSMSClient", "TSMSmsClient"},
        {"SMUloginClient", "TSMULoginClient"},
        {"SMMemberClient", "TSMMemberClient"},
        {"SMDocumentATSeriesClient", "TSMDocumentATSeriesClient"},
    };
    for (const auto& [property, proxy] : expected) {
        int found = 0;
        for (const auto& [p, c] : kProxyNames2) {
            if (c == proxy) {
                ++found;
                EXPECT_EQ(p, property) << proxy;
            }
        }
        EXPECT_EQ(found, 1) << proxy;
    }
    // The regular spelling of the irregular three does not exist.
    for (const auto& [p, c] : kProxyNames2) {
        EXPECT_NE(p, "SMSchClaClient");
        EXPECT_NE(p, "SMSmsClient");
        EXPECT_NE(p, "SMULoginClient");
    }
}

const TJSONValue kIds2(R"([{"$type":"DB.Schema.ViewAur.TId","$id":1,"FId":7},{"$type":"DB.Schema.ViewAur.TId","$id":2,"FId":9}])");
const TJSONValue kSort2(R"([{"$type":"DB.Schema.ViewAur.TSortBy","$id":1,"FSortTypeFor":2,"FSortTypeDirection":1}])");
const TJSONValue kInvoice(R"({"$type":"DB.Schema.TInvoice","$id":1,"FId":0,"FInvItemList":[]})");
const TJSONValue kMoves(R"([{"$type":"DB.Schema.TAccMov","$id":1,"FCredit":12.5}])");
const TJSONValue kReport(R"({"$type":"DB.Schema.Report.TReportResponse","$id":1,"FSuccess":true})");
const TJSONValue kSchClas(R"({"$type":"DB.Schema.TSchClas","$id":1,"FId":3})");

TDateTime Day2() { return TDateTime::EncodeDateTime(2024, 3, 1); }
TDateTime Evening2() { return TDateTime::EncodeDateTime(2024, 3, 31, 23, 59, 59, 0); }

struct TShapeCase2 {
    const char* Name;
    std::function<void(TDSRestConnection&)> Run;
    const char* RequestLine;
    QByteArray Body;  // empty for a GET
    QByteArray Answer = R"({"result":[null]})";
};

const TShapeCase2 kShapes2[] = {
    {"GET: the quota list's 21 inputs in table order",
     [](TDSRestConnection& c) {
         TSMPerPayClient(&c).GetPerPay(2, Day2(), Evening2(), 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, QStringLiteral("VIP;Manhã"),
                                       1, 2, true, false, Day2(), Evening2(), true);
     },
     "GET /datasnap/rest/TSMPerPay/GetPerPay/2/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/1/3/4/5/6/7/8/9/10/11/"
     "VIP;Manh%C3%A3/1/2/True/False/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/True/ HTTP/1.1",
     {}},
    {"GET: ten search inputs, the empty filter text an empty segment",
     [](TDSRestConnection& c) {
         TSMDocumenClient(&c).GetCustomSearchList(1, -9999999, 3, 4, Day2(), Evening2(), 0, QString(), 5, false);
     },
     "GET /datasnap/rest/TSMDocumen/GetCustomSearchList/1/-9999999/3/4/2024-03-01%2E0/2024-03-31%2023%3A59%3A59%2E0/0//5/"
     "False/ HTTP/1.1",
     {}},
    {"GET: ids beyond 32 bits reach the server whole",
     [](TDSRestConnection& c) {
         TSMSchCEntClient(&c).SubscribeScheduleClass(Q_INT64_C(5000000000), Q_INT64_C(-6000000001));
     },
     "GET /datasnap/rest/TSMSchCEnt/SubscribeScheduleClass/5000000000/-6000000001/ HTTP/1.1", {}},
    {"GET: a real in the path",
     [](TDSRestConnection& c) { TSMMBPayClient(&c).MemberSubscribe(8, 29.9); },
     "GET /datasnap/rest/TSMMBPay/MemberSubscribe/8/29%2E9/ HTTP/1.1", {}},
    {"GET: texts of an e-mail percent-encoded, one segment each",
     [](TDSRestConnection& c) {
         TSMEmailClient(&c).ScheduleFeedBackEmail(4, QStringLiteral("Olá / ajuda"), QStringLiteral("50% feito?"));
     },
     "GET /datasnap/rest/TSMEmail/ScheduleFeedBackEmail/4/Ol%C3%A1%20%2F%20ajuda/50%25%20feito%3F/ HTTP/1.1", {}},
    {"GET: no inputs ends with the method and a slash",
     [](TDSRestConnection& c) { TSMDirectDebitClient(&c).IsDirectDebitRunning(); },
     "GET /datasnap/rest/TSMDirectDebit/IsDirectDebitRunning/ HTTP/1.1", {}, R"({"result":[false]})"},
    {"GET: a session id ends a session through its path",
     [](TDSRestConnection& c) { TSMSessionClient(&c).Delete(QStringLiteral("A1.B2")); },
     "GET /datasnap/rest/TSMSession/Delete/A1%2EB2/ HTTP/1.1", {}, R"({"result":[true]})"},
    {"POST: two path values, the list and two integers in _parameters",
     [](TDSRestConnection& c) { TSMDirectDebitClient(&c).CreditNoteIssuance(1, 2, kIds2, 3, 4); },
     "POST /datasnap/rest/TSMDirectDebit/%22CreditNoteIssuance%22/1/2/ HTTP/1.1",
     "{\"_parameters\":[" + kIds2.Text() + ",3,4]}"},
    {"POST: JSON first, then the remarks text",
     [](TDSRestConnection& c) { TSMDirectDebitClient(&c).SetAuthorizedPerPay(kIds2, QStringLiteral("ok \"sim\"")); },
     "POST /datasnap/rest/TSMDirectDebit/%22SetAuthorizedPerPay%22/ HTTP/1.1",
     "{\"_parameters\":[" + kIds2.Text() + ",\"ok \\\"sim\\\"\"]}"},
    {"POST: one path value, the list alone is the body",
     [](TDSRestConnection& c) { TSMDirectDebitClient(&c).SetStatusChargeV2(41, kIds2); },
     "POST /datasnap/rest/TSMDirectDebit/%22SetStatusChargeV2%22/41/ HTTP/1.1", kIds2.Text()},
    {"POST: company in the path, two JSON values and two flags in the body",
     [](TDSRestConnection& c) { TSMInvoiceClient(&c).SaveInvoiceAndPayment(1, kInvoice, kMoves, true, false); },
     "POST /datasnap/rest/TSMInvoice/%22SaveInvoiceAndPayment%22/1/ HTTP/1.1",
     "{\"_parameters\":[" + kInvoice.Text() + "," + kMoves.Text() + ",true,false]}"},
    {"POST: two JSON values first, everything in the body",
     [](TDSRestConnection& c) { TSMPaymentClient(&c).SavePayment(kInvoice, kMoves, false, true); },
     "POST /datasnap/rest/TSMPayment/%22SavePayment%22/ HTTP/1.1",
     "{\"_parameters\":[" + kInvoice.Text() + "," + kMoves.Text() + ",false,true]}"},
    {"POST: JSON first, the date-time in the body as text",
     [](TDSRestConnection& c) { TSMEnt_ProClient(&c).BatchCancel(kIds2, Evening2()); },
     "POST /datasnap/rest/TSMEnt_Pro/%22BatchCancel%22/ HTTP/1.1",
     "{\"_parameters\":[" + kIds2.Text() + ",\"2024-03-31 23:59:59.0\"]}"},
    {"POST: a flag after the scheduled class",
     [](TDSRestConnection& c) { TSMSchClaClient(&c).SaveUpdateWithCheckingDaiCla(kSchClas, true); },
     "POST /datasnap/rest/TSMSchCla/%22SaveUpdateWithCheckingDaiCla%22/ HTTP/1.1",
     "{\"_parameters\":[" + kSchClas.Text() + ",true]}"},
    {"POST: three path values, the report, its name and the flag in the body",
     [](TDSRestConnection& c) {
         TSMEmailClient(&c).ScheduleEmailAndNotAcc(5, 6, 7, kReport, QStringLiteral("Fatura 1.pdf"), true);
     },
     "POST /datasnap/rest/TSMEmail/%22ScheduleEmailAndNotAcc%22/5/6/7/ HTTP/1.1",
     "{\"_parameters\":[" + kReport.Text() + ",\"Fatura 1.pdf\",true]}"},
    {"POST: five path values, the sort list and three more in the body",
     [](TDSRestConnection& c) {
         TSMWktClient(&c).GetAllWktView(QStringLiteral("Supino"), 1, 2, 20, 0, kSort2, QString(), 0, 3);
     },
     "POST /datasnap/rest/TSMWkt/%22GetAllWktView%22/Supino/1/2/20/0/ HTTP/1.1",
     "{\"_parameters\":[" + kSort2.Text() + ",\"\",0,3]}"},
    {"POST: the list alone for a method answering a number",
     [](TDSRestConnection& c) { TSMPerPayClient(&c).GetLatePaymentAmount(kIds2); },
     "POST /datasnap/rest/TSMPerPay/%22GetLatePaymentAmount%22/ HTTP/1.1", kIds2.Text(), R"({"result":[0.5]})"},
};

TEST(Catalogue2, ProxiesSendEachDocumentedRequestShape) {
    for (const TShapeCase2& c : kShapes2) {
        SCOPED_TRACE(c.Name);
        TRecordingServer server;
        server.Enqueue(TScriptedAnswer::Json(c.Answer));
        TDSRestConnection conn(LocalSettings2(server.Port()));
        c.Run(conn);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].RequestLine, QByteArray(c.RequestLine));
        EXPECT_EQ(requests[0].Body, c.Body);
    }
}

TEST(Catalogue2, PlainResultsAreReadAsTheirKind) {
    TRecordingServer server;
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[true]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["2024-03-01 14:05:09.120"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["Jo\u00e3o j\u00e1 existe"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[1234]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[310.45]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[false]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[{"FSuccess":true,"FId":12}]})"));
    TDSRestConnection conn(LocalSettings2(server.Port()));

    EXPECT_TRUE(TSMDirectDebitClient(&conn).IsDirectDebitRunning());
    EXPECT_EQ(TSMFeedClient(&conn).GetMaxRecVersion(), TDateTime::EncodeDateTime(2024, 3, 1, 14, 5, 9, 120));
    EXPECT_EQ(TSMEntityClient(&conn).GetEntityByCellPhone(QStringLiteral("+351 912")), QStringLiteral("João já existe"));
    EXPECT_EQ(TSMFAsstClient(&conn).GetCountAllFAsst(QString(), 0, 0, 1, 1, Day2(), Evening2(), 0, 0, QString(), 0, false),
              1234);
    EXPECT_DOUBLE_EQ(TSMPerPayClient(&conn).GetLatePaymentAmount(kIds2), 310.45);
    EXPECT_FALSE(TSMTriggerXClient(&conn).ExecuteWithRefDate(9, Day2()));
    EXPECT_EQ(TSMDiscGrpClient(&conn).Get(3).Text(), QByteArray(R"({"FSuccess":true,"FId":12})"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 7);
    EXPECT_EQ(requests[1].RequestLine, QByteArray("GET /datasnap/rest/TSMFeed/GetMaxRecVersion/ HTTP/1.1"));
    EXPECT_EQ(requests[2].RequestLine, QByteArray("GET /datasnap/rest/TSMEntity/GetEntityByCellPhone/+351%20912/ HTTP/1.1"));
    EXPECT_EQ(requests[5].RequestLine,
              QByteArray("GET /datasnap/rest/TSMTriggerX/ExecuteWithRefDate/9/2024-03-01%2E0/ HTTP/1.1"));
}

TEST(Catalogue2, AScalarAnswerOfTheWrongKindIsAnError) {
    TRecordingServer server;
    server.Enqueue(TScriptedAnswer::Json(R"({"result":["sim"]})"));
    server.Enqueue(TScriptedAnswer::Json(R"({"result":[{"FId":1}]})"));
    TDSRestConnection conn(LocalSettings2(server.Port()));
    EXPECT_ANY_THROW(TSMDirectDebitClient(&conn).IsDirectDebitRunning());
    EXPECT_ANY_THROW(TSMTokenClient(&conn).GetUnusedDevices(1, 2, QStringLiteral("dev")));
}

}  // namespace
