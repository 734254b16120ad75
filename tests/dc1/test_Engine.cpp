// The call engine of the data clients: the wire form against the typed
// proxies, argument checks, result kinds and who owns them, the time-outs and
// the connection factory.

#include "DB.Client.Engine.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dc1TestEnv.h"
#include "Rest.Proxy.TSMMember.h"
#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

using namespace Dc1Test;

namespace {

// The class description handed to ExecuteDBClientOp when a test runs a hand-written operation.
// Method names are looked up in the server class it describes, so the errors below read
// TSMMember.Vanish, unless the operation names a ServerClass of its own.
const TDBClientClass& MemberClass() { return TDBClientMember::ClientClass(); }

// Adds nothing to the shared fixture; the subclass only gives these tests a suite name of their
// own.
class DcEngine : public TEngineFixture {};

// The engine's request and the generated proxy's request for the same call are
// the same bytes: request line, headers and body.
TEST_F(DcEngine, SendsTheSameBytesAsTheTypedProxy) {
    // One date carries a leap day and a time of day and the other a date alone, so both forms pass
    // through the date encoding.
    const TDateTime from = TDateTime::EncodeDateTime(2024, 2, 29, 13, 45, 7);
    const TDateTime to = TDateTime::EncodeDateTime(2024, 12, 31);
    // Accented letters stand beside characters with a meaning in a URL (slash, space, ?, #, &, +),
    // so any difference in escaping shows up in the request line.
    const QString filter = QStringLiteral("Sá/Ana.b é?#&+");
    // The client decodes what it gets back, so each method needs an answer of its own result kind:
    // a list, an integer and a response record.
    Script(QStringLiteral("GetBirthdayMember"), "[]");
    Script(QStringLiteral("GetCountAllByGenericFilter"), "3");
    Script(QStringLiteral("SaveUpdate"), ResponseJson());

    // The arena owns the member and outlives both blocks below, since the client and the proxy
    // side send the same object.
    TObjectArena arena;
    TMember* member = arena.Make<TMember>();
    member->SetId(41);
    member->SetName(QStringLiteral("João Ação"));
    {
        // The client goes first, so its three calls become requests 0 to 2 and the proxy's become
        // 3 to 5. The comparison below relies on both blocks making the same calls in the same
        // order.
        TDBClientMember client;
        client.GetBirthdayMember(from, to, 3, -9999999, 7);
        EXPECT_EQ(client.GetCountAllByGenericFilter(filter, 2, 1, true), 3);
        client.SaveUpdate(member, true);
    }
    {
        TRestConnection connection(240000);
        TSMMemberClient* proxy = connection.SMMemberClient();
        proxy->GetBirthdayMember(from, to, 3, -9999999, 7);
        proxy->GetCountAllByGenericFilter(filter, 2, 1, true);
        // The proxy takes the member as JSON already made, while the client serializes it itself.
        // Comparing the bodies therefore also checks that the engine serializes as this serializer
        // does with false.
        TDBJsonSerializer serializer(false);
        proxy->SaveUpdate(serializer.ToJson(member), true);
    }
    const auto requests = Server.Requests();
    // This must stop the test on failure, because the loop below reads up to index 5.
    ASSERT_EQ(requests.size(), 6);
    // Each client request is paired with the proxy request three places later; SaveUpdate, for
    // example, is 2 against 5.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(requests[i].RequestLine.toStdString());
        EXPECT_EQ(requests[i].RequestLine, requests[i + 3].RequestLine);
        EXPECT_EQ(requests[i].Headers, requests[i + 3].Headers);
        EXPECT_EQ(requests[i].Body, requests[i + 3].Body);
    }
    EXPECT_EQ(requests[2].Method, QByteArray("POST"));
    EXPECT_TRUE(requests[2].Body.contains("Jo\\u00E3o A\\u00E7\\u00E3o")) << requests[2].Body.toStdString();
}

// Sends puts the operation's arguments in the server's order and adds
// constants; the bytes are those of the proxy called in that order.
TEST_F(DcEngine, SendsReordersArgumentsAndAddsConstants) {
    const TDateTime fixed = TDateTime::EncodeDateTime(2025, 1, 2);
    // Name is the client's own name for the operation and ServerMethod the one that is called.
    // A(n) picks the caller's value at index n and C adds a constant, so the values {5, 900} go
    // out as Cancel(900, 2025-01-02, 5): two values in, three arguments sent.
    const TDBClientOp op{.Name = "CancelToday",
                         .Params = {{"aStatusRId", TDBArgKind::Int32}, {"aMemberId", TDBArgKind::Int32}},
                         .Result = TDBResultKind::Response,
                         .ServerMethod = "Cancel",
                         .Sends = {TDBClientSend::A(1), TDBClientSend::C(fixed), TDBClientSend::A(0)}};
    // Scripted under the server's method name, as CancelToday never reaches the wire.
    Script(QStringLiteral("Cancel"), ResponseJson());
    TDBClientMember client;
    const auto r = ExecuteDBClientOp(client, MemberClass(), op, {qint32(5), qint32(900)});
    ASSERT_TRUE(r.Response);
    EXPECT_TRUE(r.Response->Success());
    {
        TRestConnection connection(240000);
        connection.SMMemberClient()->Cancel(900, fixed, 5);
    }
    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].RequestLine, requests[1].RequestLine);
    // Arguments travel as path segments, and index 2 holds the first of them. Finding 900 there
    // proves the reordering without relying on the proxy.
    EXPECT_EQ(PathSegments(requests[0]).at(2), QStringLiteral("900"));
}

// Descriptions or values that do not fit the server method are refused
// before any connection is opened or request sent.
TEST_F(DcEngine, RefusesWhatDoesNotFitTheServerMethod) {
    // The parameter list that fits the server's Get. The descriptions sharing it are each wrong in
    // some other single respect, so a refusal can be put down to that.
    const std::vector<TDBClientParam> idDetailed{{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}};
    const TDBClientOp noSuch{.Name = "Vanish", .Params = {}, .Result = TDBResultKind::Response};
    const TDBClientOp wideId{.Name = "Get",
                             .Params = {{"Id", TDBArgKind::Int64}, {"Detailed", TDBArgKind::Boolean}},
                             .Result = TDBResultKind::Object,
                             .ResultClass = &TMember::StaticMeta};
    // Get answers with a JSON object, which cannot be read as a scalar; the next description is
    // the reverse, an object expected from a method that answers with an integer.
    const TDBClientOp scalarOfJson{.Name = "Get", .Params = idDetailed, .Result = TDBResultKind::Scalar};
    const TDBClientOp objectOfInt{.Name = "GetCountMembersByDiscGrp",
                                  .Params = {{"aDiscGrpId", TDBArgKind::Int32}},
                                  .Result = TDBResultKind::Object,
                                  .ResultClass = &TMember::StaticMeta};
    const TDBClientOp missingClass{.Name = "Get", .Params = idDetailed, .Result = TDBResultKind::Object};
    // The one description here that fits the server. Its cases fail through their values instead:
    // too few of them, or one of the wrong kind.
    const TDBClientOp get{.Name = "Get", .Params = idDetailed, .Result = TDBResultKind::Object, .ResultClass = &TMember::StaticMeta};
    // Two sends match the two parameters of Get in number, so the fault lies in index 3, which
    // points past the single declared parameter.
    const TDBClientOp sendsTooFar{.Name = "Get",
                                  .Params = {{"Id", TDBArgKind::Int32}},
                                  .Result = TDBResultKind::Object,
                                  .ResultClass = &TMember::StaticMeta,
                                  .Sends = {TDBClientSend::A(0), TDBClientSend::A(3)}};
    // ServerClass takes precedence over the class described by MemberClass(), so the lookup is
    // made in TSMNowhere.
    const TDBClientOp otherClass{.Name = "Get",
                                 .Params = idDetailed,
                                 .Result = TDBResultKind::Object,
                                 .ResultClass = &TMember::StaticMeta,
                                 .ServerClass = "TSMNowhere"};
    // InMessage is the fragment the error must contain. A description that does not fit the server
    // is mostly reported as class and method, a value of the wrong kind by its parameter's name,
    // such as Id or Detailed.
    struct TCase {
        const char* Label;
        const TDBClientOp* Op;
        std::vector<TDBClientValue> Args;
        const char* InMessage;
    } cases[] = {
        {"unknown method", &noSuch, {}, "TSMMember.Vanish"},
        {"unknown class", &otherClass, {qint32(1), true}, "TSMNowhere.Get"},
        {"64-bit where the server takes 32", &wideId, {qint64(1), true}, "TSMMember.Get"},
        {"scalar of a JSON answer", &scalarOfJson, {qint32(1), true}, "TSMMember.Get"},
        {"object of an integer answer", &objectOfInt, {qint32(1)}, "TSMMember.GetCountMembersByDiscGrp"},
        {"object result without a class", &missingClass, {qint32(1), true}, "Get"},
        {"too few values", &get, {qint32(1)}, "Get"},
        {"text for an integer", &get, {QStringLiteral("1"), true}, "Id"},
        {"integer for a flag", &get, {qint32(1), qint32(1)}, "Detailed"},
        {"list for an object", &get, {qint32(1), static_cast<const TDBListBase*>(nullptr)}, "Detailed"},
        {"sends an argument it lacks", &sendsTooFar, {qint32(1)}, "Get"},
    };
    TDBClientMember client;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // A try block instead of EXPECT_THROW, because the message is examined too. An exception
        // of another type is not caught here and fails the test.
        try {
            ExecuteDBClientOp(client, MemberClass(), *c.Op, c.Args);
            ADD_FAILURE() << "no error";
        } catch (const EArgumentError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.InMessage))) << e.Message().toStdString();
        }
    }
    // Checked once after the loop, which covers all the cases, as neither record is reset between
    // them. The empty time-out list shows that the connection factory was not even asked.
    EXPECT_EQ(Server.RequestCount(), 0);
    EXPECT_TRUE(Timeouts().empty());
}

// A connection that cannot be opened ends the operation before any call; a
// failing call reaches the caller and leaves the client usable.
TEST_F(DcEngine, ConnectionAndCallFailuresReachTheCaller) {
    TDBClientMember client;
    // An exception from the factory reaches the caller with its own type, EConfigError.
    SetDBConnectionFactory([](int) -> std::unique_ptr<TRestConnection> { throw EConfigError(QStringLiteral("Sem servidor")); });
    EXPECT_THROW(client.Get(1, false), EConfigError);
    // A factory that returns no connection is reported as ESysError, not as a null result, which
    // callers would take for a missing row.
    SetDBConnectionFactory([](int) { return std::unique_ptr<TRestConnection>(); });
    EXPECT_THROW(client.Get(1, false), ESysError);
    EXPECT_EQ(Server.RequestCount(), 0);

    // Puts the fixture's factory back; until then the one returning null stays in force and no
    // call could reach the server.
    InstallFactory();
    // The last argument is the HTTP status. The body is valid JSON, so the error comes from the
    // status and not from decoding.
    Script(QStringLiteral("Get"), "{}", 500);
    EXPECT_THROW(client.Get(1, false), ESysError);
    // The same client has now failed three times, and this call shows that nothing of those
    // failures stays behind in it.
    Script(QStringLiteral("Get"), R"({"$type":"DB.Schema.TMember","$id":1,"FId":1,"FName":"Rita"})");
    TMember* m = client.Get(1, false);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Name(), QStringLiteral("Rita"));
}

// JSON null is no object and no list; an empty array is an empty list.
TEST_F(DcEngine, NullAndEmptyAnswers) {
    TDBClientMember client;
    Script(QStringLiteral("Get"), "null");
    EXPECT_EQ(client.Get(1, false), nullptr);
    // Callers can tell the two answers apart: [] gives a list object with Count() 0, null gives no
    // list object at all.
    Script(QStringLiteral("GetAll"), "[]");
    auto empty = client.GetAll(false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);
    Script(QStringLiteral("GetAll"), "null");
    EXPECT_EQ(client.GetAll(false), nullptr);
    Script(QStringLiteral("RevertCancel"), "null");
    EXPECT_EQ(client.RevertCancel(1), nullptr);
    // This result is a TDBOwned holder and not a plain pointer, so its emptiness is tested as a
    // boolean.
    Script(QStringLiteral("GetMemberDetail"), "null");
    EXPECT_FALSE(client.GetMemberDetail(1));
    // Answers of the wrong shape raise.
    Script(QStringLiteral("GetAll"), R"({"$type":"DB.Schema.TMember","$id":1})");
    EXPECT_THROW(client.GetAll(false), ESysError);
    // The reverse of the case before: an array where a single object is expected.
    Script(QStringLiteral("Get"), "[]");
    EXPECT_THROW(client.Get(1, false), ESysError);
}

// The response record is read member by member from its text forms.
TEST_F(DcEngine, ResponseRecordIsReadMemberByMember) {
    // ResponseJson takes raw JSON text for success, id and message, so a value with inner quotes
    // is sent as a string. Success is read without regard to case and the id may be a quoted
    // number. A null message becomes the word "null", whereas a null success or id raises. The
    // expected values count only in rows where Raises is false.
    struct TCase {
        const char* Label;
        QByteArray Json;
        bool Raises;
        bool Success;
        qint32 Id;
        QString Message;
    } cases[] = {
        {"true and 12", ResponseJson("true", "12"), false, true, 12, QStringLiteral("ok")},
        {"text False", ResponseJson("\"False\"", "12"), false, false, 12, QStringLiteral("ok")},
        {"text TRUE", ResponseJson("\"TRUE\"", "0"), false, true, 0, QStringLiteral("ok")},
        {"id as text", ResponseJson("true", "\"12\""), false, true, 12, QStringLiteral("ok")},
        {"null message", ResponseJson("false", "3", "null"), false, false, 3, QStringLiteral("null")},
        {"null success", ResponseJson("null", "3"), true, false, 0, {}},
        {"null id", ResponseJson("true", "null"), true, false, 0, {}},
        {"id not a number", ResponseJson("true", "\"doze\""), true, false, 0, {}},
        {"missing key", R"({"FSuccess":true,"FId":1,"FErrorCode":0,"FMessageX":"","FClassNameX":""})", true, false, 0, {}},
        {"not an object", "[1]", true, false, 0, {}},
    };
    TDBClientMember client;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        Script(QStringLiteral("RevertCancel"), c.Json);
        if (c.Raises) {
            EXPECT_THROW(client.RevertCancel(1), ESysError);
            // Nothing was returned, so there are no values to compare.
            continue;
        }
        const auto r = client.RevertCancel(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Success(), c.Success);
        EXPECT_EQ(r->Id(), c.Id);
        EXPECT_EQ(r->MessageX(), c.Message);
    }
}

// Default-decoded results live with the data client, also across a failed
// operation, and go with it (the sanitizer sees any leak or double free).
TEST_F(DcEngine, DefaultDecodedResultsLiveWithTheClient) {
    Script(QStringLiteral("Get"), R"({"$type":"DB.Schema.TMember","$id":1,"FId":7,"FName":"Ana"})");
    Script(QStringLiteral("GetAll"),
           R"([{"$type":"DB.Schema.TMember","$id":1,"FId":8,"FName":"Rui"},{"$type":"DB.Schema.TMember","$id":2,"FId":9,"FName":"Eva"}])");
    Script(QStringLiteral("GetMemberPhoto"), "{}", 500);
    // Held by pointer so that the test can choose the moment the client, and with it the decoded
    // members, is destroyed.
    auto client = std::make_unique<TDBClientMember>();
    TMember* one = client->Get(7, false);
    auto list = client->GetAll(false);
    // The failure is placed between receiving the objects and reading them: clean-up after a
    // failed operation must not free results handed out earlier.
    EXPECT_THROW(client->GetMemberPhoto(7), ESysError);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(one->Name(), QStringLiteral("Ana"));
    EXPECT_EQ(list->At(1)->Name(), QStringLiteral("Eva"));
    // A lower bound, so the test does not depend on exactly how the collector counts the three
    // decoded members.
    EXPECT_GE(client->GarbageCollector().Count(), 2);
    // The list object is the caller's; its items stay the client's.
    list.reset();
    // Frees the members, so neither one nor the former list items may be touched after this line.
    // Resetting the list first shows that the container can go before its items.
    client.reset();
}

// Caller-owned results do not depend on the data client.
TEST_F(DcEngine, CallerOwnedResultsOutliveTheClient) {
    Script(QStringLiteral("GetMemberDetail"),
           R"({"$type":"DB.Schema.ViewAur.TMemberDetailView","$id":1,"FId":5,"FName":"Marta"})");
    Script(QStringLiteral("GetAllMemberSearchForMobile"),
           R"({"$type":"DB.Schema.View.TSearchResponseForMobile<DB.Schema.View.TMemberSearchForMobile>","$id":1,"FId":0,)"
           R"("FSearchItemsPerPage":20,"FSearchPageIndex":0,"FSearchTotal":1,"FSearchList":[)"
           R"({"$type":"DB.Schema.View.TMemberSearchForMobile","$id":2,"FMemberId":31,"FMemberName":"Nuno"}]})");
    Script(QStringLiteral("GetTrainerMemberDashBoard"),
           R"({"$type":"DB.Schema.View.TMemberDashboardView","$id":1,"FDaiClaPCount":4})");
    // Only one field is sent, so a view can be decoded from an answer that leaves its other fields
    // out.
    TDBOwned<TMemberDetailView> detail;
    // Declared outside the block so that the holders outlive the client created inside it.
    TDBOwned<TSearchResponseForMobile_TMemberSearchForMobile> search;
    TDBOwned<TMemberDashboardView> dashboard;
    {
        TDBClientMember client;
        detail = client.GetMemberDetail(5);
        search = client.GetAllMemberSearchForMobile(0, QStringLiteral("n%"), 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 0, 0,
                                                    20, 0);
        dashboard = client.GetTrainerMemberDashBoard(5, TDateTime(), TDateTime());
    }
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Name(), QStringLiteral("Marta"));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->SearchTotal(), 1);
    // The list inside the answer and its items belong to the search result, so they too must
    // remain readable once the client is gone.
    ASSERT_EQ(search->SearchList().Count(), 1);
    EXPECT_EQ(search->SearchList().At(0)->MemberName(), QStringLiteral("Nuno"));
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->DaiClaPCount(), 4);
}

// The response interface is shared and keeps its record alive on its own.
TEST_F(DcEngine, ResponseInterfaceOwnsItsRecord) {
    // ResponseIntf asks for the record behind a shared interface, where Response gives the record
    // itself.
    const TDBClientOp op{.Name = "RevertCancel", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::ResponseIntf};
    Script(QStringLiteral("RevertCancel"), ResponseJson("true", "44", "\"feito\""));
    std::shared_ptr<ISysResponseTest> intf;
    {
        TDBClientMember client;
        // Only the shared pointer is copied out. The result holding it ends with this statement
        // and the client with the block, so the checks below read a record kept alive by intf
        // alone.
        intf = ExecuteDBClientOp(client, MemberClass(), op, {qint32(44)}).ResponseIntf;
    }
    ASSERT_NE(intf, nullptr);
    EXPECT_TRUE(intf->Success());
    EXPECT_EQ(intf->Id(), 44);
    EXPECT_EQ(intf->MessageX(), QStringLiteral("feito"));
}

// Every operation takes a connection of its own with its time-out.
TEST_F(DcEngine, TimeOutsReachTheConnectionFactory) {
    Script(QStringLiteral("ImportMember"), ResponseJson());
    Script(QStringLiteral("BatchCancel"), ResponseJson());
    TDBClientMember client;
    // Empty lists are enough, since only the time-out of each call is observed.
    TDBList<TMemberForImport> imports;
    TDBList<TId> ids;
    client.ImportMember(1, imports);
    client.BatchCancel(ids, TDateTime(), 2);
    client.Get(1, false);
    // One entry per operation, in call order: the import and the batch cancel ask for the long
    // time-out, Get for the shorter one. A connection reused between calls would leave fewer than
    // three entries.
    EXPECT_EQ(Timeouts(), (std::vector<int>{3600000, 3600000, 240000}));
}

// The id is written and read through the class's metadata, so one pair of helpers serves classes
// whose Id differs in width. 5000000000 is above 2147483647, the 32-bit maximum, and so tells the
// two widths apart.
TEST_F(DcEngine, ObjectIdThroughTheMetadata) {
    TMember member;
    SetDBObjectId(member, 5000000000LL);
    EXPECT_EQ(member.Id(), 5000000000LL);
    EXPECT_EQ(DBObjectId(&member), 5000000000LL);
    TMemberDetailView detail;  // a view with a 32-bit Id
    SetDBObjectId(detail, 77);
    EXPECT_EQ(detail.Id(), 77);
    // The value must be refused, not cut to its low 32 bits, which would give 705032704 and point
    // to another row.
    EXPECT_THROW(SetDBObjectId(detail, 5000000000LL), ERangeError);
    // The range is checked before anything is stored, so the earlier id survives the refusal.
    EXPECT_EQ(detail.Id(), 77);
    // A null object is accepted and reads as id 0.
    EXPECT_EQ(DBObjectId(nullptr), 0);
}

}  // namespace
