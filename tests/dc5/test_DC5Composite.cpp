// The operations that do more than one standard call: the event-type lists
// filtered for the editors, the trigger run whose answer is not passed on,
// the exercise list that also hands back its JSON text, and the ownership of
// the results that outlive their data client (caller-owned lists and paged
// answers) or live with it (report responses).

#include "DC5TestEnv.h"

#include "DB.Client.Group5.h"
#include "DB.Client.Report.FAsst.h"
#include "DB.Client.Report.NutPMbr.h"
#include "DB.Client.Report.NutTMbr.h"
#include "DB.Client.Report.WkPMbr.h"

#include <QBuffer>
#include <QString>

#include <optional>

namespace {

using namespace DC5Test;

// Scripts a fake server with JSON answers and checks what the composite operations make of them. A
// test builds objects in an arena, turns them into JSON with JsonOf and registers the text under a
// server method name; the client then reads it back into new objects, which are compared with the
// originals. A script has to be in place before the call it answers. The report tests use a second
// fake server, held by their own fixture.
class DC5Composite : public TDataClientFixture {
protected:
    // Event types with the given categories (nullopt: null), ids 1, 2, ...
    QByteArray EventTypes(const std::vector<std::optional<qint32>>& aCategories) {
        // The arena keeps the event types alive until the function ends. The JSON is made before
        // that, so only bytes leave the function and no pointer into the arena does.
        TObjectArena arena;
        TDBList<TEventTp> list;
        qint64 id = 0;
        for (const auto& category : aCategories) {
            auto* e = arena.Make<TEventTp>();
            e->SetId(++id);
            // Without a value the setter is not called, which leaves the category null. That is a
            // different case from 0, and the prospect list below contains both.
            if (category) e->SetEventCategoryId(*category);
            list.Add(e);
        }
        return JsonOf(list);
    }
    // Keeps the order of the list, so comparing with the expected ids also checks that filtering
    // does not rearrange the rows.
    static std::vector<qint64> Ids(const TDBList<TEventTp>& aList) {
        std::vector<qint64> ids;
        for (const TEventTp* e : aList) ids.push_back(e->Id());
        return ids;
    }
};

// The ids are positions in the category list, so the kept ones tell what was dropped. For agenda,
// false keeps 1, 2 and 5 and so drops 16 and 17; true keeps 1 and 5 and so drops 9 as well. For
// prospect, 1, 2, 4 and 6 stay, which are null, 0, 10 and 14, while 9, 11 and 16 go. A null
// category is kept in these rows.
TEST_F(DC5Composite, EditorListsDropTheCategoriesAnEditorCannotChoose) {
    struct TCase {
        const char* Name;
        std::vector<std::optional<qint32>> Categories;
        std::function<std::unique_ptr<TDBList<TEventTp>>(TDBClientEventTp&)> Call;
        std::vector<qint64> Kept;
    };
    const std::vector<std::optional<qint32>> agenda = {std::nullopt, 9, 16, 17, 3};
    const std::vector<std::optional<qint32>> prospect = {std::nullopt, 0, 9, 10, 11, 14, 16};
    const TCase cases[] = {
        {"with PT sessions", agenda, [](TDBClientEventTp& c) { return c.GetAllForEdit(false); }, {1, 2, 5}},
        {"without PT sessions", agenda, [](TDBClientEventTp& c) { return c.GetAllForEdit(true); }, {1, 5}},
        {"prospect", prospect, [](TDBClientEventTp& c) { return c.GetAllForEditForProspec(); }, {1, 2, 4, 6}},
        {"nothing to drop", {4, 5}, [](TDBClientEventTp& c) { return c.GetAllForEdit(true); }, {1, 2}},
        {"everything dropped", {16, 17}, [](TDBClientEventTp& c) { return c.GetAllForEdit(false); }, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The server answers with the unfiltered list, so whatever is missing from the result was
        // removed by the client.
        Fake.Script(QStringLiteral("GetAll"), EventTypes(c.Categories));
        TDBClientEventTp client;
        const auto list = c.Call(client);
        // Also matters for the row where everything is dropped: the result must then be an empty
        // list, not a null pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Ids(*list), c.Kept);
    }
}

TEST_F(DC5Composite, EditorListsAreEmptyWhenTheServerAnswersNoList) {
    // The JSON text null stands for no list at all, unlike "[]". The editor operations turn it
    // into an empty list that callers can loop over unchecked.
    Fake.Script(QStringLiteral("GetAll"), "null");
    TDBClientEventTp client;
    const auto edit = client.GetAllForEdit(false);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Count(), 0);
    const auto prospect = client.GetAllForEditForProspec();
    ASSERT_NE(prospect, nullptr);
    EXPECT_EQ(prospect->Count(), 0);
    // The plain lists pass the server's answer on as it is.
    EXPECT_EQ(client.GetAllEnabled(), nullptr);
}

TEST_F(DC5Composite, ARuleRunIsTrueWhateverTheServerAnswers) {
    // Both methods are scripted to answer false, so the true from Execute cannot come from the
    // server. A caller can learn the server's answer only from ExecuteWithRefDate.
    Fake.Script(QStringLiteral("Execute"), "false");
    Fake.Script(QStringLiteral("ExecuteWithRefDate"), "false");
    TDBClientTriggerX client;
    EXPECT_TRUE(client.Execute(8));
    EXPECT_FALSE(client.ExecuteWithRefDate(8, TDateTime::EncodeDateTime(2024, 3, 1)));
}

TEST_F(DC5Composite, ExerciseListHandsBackItsJsonAsAscii) {
    TObjectArena arena;
    TDBList<TWktView> rows;
    auto* row = arena.Make<TWktView>();
    row->SetId(7);
    // Mixes the kinds of characters that JSON text treats differently: two outside ASCII, a tab
    // and double quotes.
    row->SetDescription(QStringLiteral("Agachamento \u00e0 frente\tcom \"barra\" \u20ac"));
    rows.Add(row);
    const QByteArray rowsJson = JsonOf(rows);
    // The server may send the characters themselves; the text handed back escapes them.
    QByteArray raw = rowsJson;
    // Puts the UTF-8 bytes of the two characters in place of their escapes, so the scripted answer
    // differs in bytes but not in meaning.
    raw.replace("\\u00E0", "\xc3\xa0").replace("\\u20AC", "\xe2\x82\xac");
    // Guards the setup: if JsonOf wrote the escapes differently, nothing would be replaced and the
    // test would no longer show any re-escaping.
    ASSERT_NE(raw, rowsJson);
    Fake.Script(QStringLiteral("GetAllWktView"), raw);
    Fake.Script(QStringLiteral("GetAllWktViewForMobile"), raw);

    TDBList<TSortBy> sortBy;
    TDBOwnedList<TWktView> list, mobile;
    QString text, mobileText;
    {
        TDBClientWkt client;
        // The last argument only receives the text and is not sent, hence ten arguments here but
        // nine values in the recorded call.
        list = client.GetAllWktView("a%", 0, 0, 20, 0, sortBy, "", 0, 1, text);
        mobile = client.GetAllWktViewForMobile(mobileText);
    }
    // The client is gone; the lists and rows are the caller's.
    for (TDBOwnedList<TWktView>* l : {&list, &mobile}) {
        ASSERT_TRUE(*l);
        ASSERT_EQ((*l)->Count(), 1);
        EXPECT_EQ((*l)->At(0)->Id(), 7);
        EXPECT_EQ((*l)->At(0)->Description(), row->Description());
    }
    // Compared with the escaped form, not with the raw answer, so handing the received bytes
    // straight on would fail.
    EXPECT_EQ(text, QString::fromLatin1(rowsJson));
    EXPECT_EQ(mobileText, text);
    EXPECT_TRUE(text.contains(QStringLiteral("\\u00E0 frente\\tcom \\\"barra\\\" \\u20AC")));

    const auto calls = Fake.Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Sent, (QStringList{"a ", "0", "0", "20", "0", "[0]", "", "0", "1"}));
    EXPECT_EQ(calls[1].Method, QStringLiteral("GetAllWktViewForMobile"));
    EXPECT_EQ(Timeouts(), (std::vector<int>{240000, 240000}));
}

TEST_F(DC5Composite, ExerciseJsonIsFilledAlsoForAnEmptyList) {
    Fake.Script(QStringLiteral("GetAllWktViewForMobile"), "[]");
    // Starts with a marker text, so a parameter left untouched would be seen.
    QString text = QStringLiteral("old");
    TDBClientWkt client;
    const auto list = client.GetAllWktViewForMobile(text);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(text, QStringLiteral("[]"));
}

TEST_F(DC5Composite, CallerOwnedResultsOutliveTheirClient) {
    TObjectArena arena;
    TDBList<TZ_ClassProfitView> profit;
    for (qint64 id : {1, 2}) {
        auto* r = arena.Make<TZ_ClassProfitView>();
        r->SetId(id);
        profit.Add(r);
    }
    Fake.Script(QStringLiteral("GetClassProfit"), JsonOf(profit));
    auto* page = arena.Make<TSearchResponseForMobile_TAccReqSearchForMobile>();
    page->SetSearchTotal(41);
    page->SetSearchPageIndex(2);
    auto* passage = arena.Make<TAccReqSearchForMobile>();
    passage->SetId(5);
    page->SearchList().Add(passage);
    Fake.Script(QStringLiteral("GetValidsOfDayByStaffForMobile"), JsonOf(page));

    // Declared outside the block so that the clients are destroyed before the results are read.
    TDBOwnedList<TZ_ClassProfitView> rows;
    TDBOwned<TSearchResponseForMobile_TAccReqSearchForMobile> answer;
    {
        TDBClientSpecific specific;
        rows = specific.GetClassProfit(TDateTime::EncodeDateTime(2024, 1, 1), TDateTime::EncodeDateTime(2024, 1, 31), 0);
        TDBClientAccReq accReq;
        answer = accReq.GetValidsOfDayByStaffForMobile("", true, TDateTime::EncodeDateTime(2024, 1, 1), 1, 1, 0, 20, 2);
    }
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->Count(), 2);
    EXPECT_EQ(rows->At(1)->Id(), 2);
    EXPECT_TRUE(rows.Arena().Owns(rows->At(0)));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->SearchTotal(), 41);
    EXPECT_EQ(answer->SearchPageIndex(), 2);
    ASSERT_EQ(answer->SearchList().Count(), 1);
    EXPECT_EQ(answer->SearchList().At(0)->Id(), 5);
    // The holder must own the nested row too, not only the page; otherwise the row would be lost
    // with the client.
    EXPECT_TRUE(answer.Arena().Owns(answer->SearchList().At(0)));
}

TEST(DC5PagedAnswer, ANewPagedAnswerHasTwentyRowsPerPageAndNothingElse) {
    TSearchResponseForMobile_TAccReqSearchForMobile page;
    EXPECT_EQ(page.Id(), 0);
    EXPECT_EQ(page.SearchItemsPerPage(), 20);
    EXPECT_EQ(page.SearchPageIndex(), 0);
    EXPECT_EQ(page.SearchTotal(), 0);
    EXPECT_EQ(page.SearchList().Count(), 0);
}

// The report server listens on the port after the application server's.
class DC5Report : public TDataClientFixture {
protected:
    void SetUp() override {
        TDataClientFixture::SetUp();
        Report = std::make_unique<TFakeServer>();
        // The base SetUp has to run first, as it sets the session up for its own server. Report
        // clients add one to the session's port: with the fake on 50001 the session gets 50000.
        PointAt(Report->Port() - 1);
    }
    std::unique_ptr<TFakeServer> Report;
};

TEST_F(DC5Report, ReportsSendTheirObjectsAndFlagsInOrder) {
    TObjectArena arena;
    auto* answer = arena.Make<TReportResponse>();
    answer->SetId(3);
    answer->SetSuccess(true);
    answer->SetReportFile(QByteArray("%PDF-1.4"));
    // Three scripts cover five calls, since both nutrition reports use "Get" and the assessment
    // report is requested twice.
    for (const char* method : {"Get", "GetWorkoutPlan", "GetFAsst"}) Report->Script(QString::fromLatin1(method), JsonOf(answer));

    TCompany company;
    company.SetId(1);
    TWktPMbr wkt;
    TFAsst fasst;
    TNutPMbr nutPlan;
    TNutTMbr nutTip;
    QBuffer chart;
    chart.setData("png");

    TDBClientReportWktPMbr wktReport;
    TDBClientReportFAsst fasstReport;
    TDBClientReportNutPMbr nutPlanReport;
    TDBClientReportNutTMbr nutTipReport;
    TReportResponse* r1 = wktReport.GetReportWorkoutPlan(&wkt, &company, true, false, true);
    TReportResponse* r2 = fasstReport.GetReportFAsstPrint(&fasst, &company, false, &chart);
    TReportResponse* r3 = fasstReport.GetReportFAsstPrint(&fasst, &company, false, nullptr);
    TReportResponse* r4 = nutPlanReport.GetReportNutPMbr(&nutPlan, &company, true);
    TReportResponse* r5 = nutTipReport.GetReportNutTMbr(&nutTip, &company, false);
    // Read only after the last call, so r2 must still be valid although the same client has since
    // produced r3.
    for (TReportResponse* r : {r1, r2, r3, r4, r5}) {
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->Success());
        EXPECT_EQ(r->ReportFile(), QByteArray("%PDF-1.4"));
    }
    // The responses stay with the report clients' serializers.
    EXPECT_TRUE(wktReport.Serializer().Deserializer().Objects().Owns(r1));
    EXPECT_TRUE(fasstReport.Serializer().Deserializer().Objects().Owns(r2));
    // The chart stream is the caller's: neither read nor closed.
    EXPECT_EQ(chart.data(), QByteArray("png"));
    EXPECT_EQ(chart.pos(), 0);

    const auto calls = Report->Calls();
    // The entries below are matched by index, so they must stay in the order of the calls above.
    ASSERT_EQ(calls.size(), 5);
    const struct {
        const char* Class;
        const char* Method;
        QStringList Sent;
    } expected[] = {
        {"TSMReportWorkoutPlan", "GetWorkoutPlan", {"{DB.Schema.TWktPMbr}", "{DB.Schema.TCompany}", "true", "false", "true"}},
        {"TSMReportFAsst", "GetFAsst", {"{DB.Schema.TFAsst}", "{DB.Schema.TCompany}", "false"}},
        {"TSMReportFAsst", "GetFAsst", {"{DB.Schema.TFAsst}", "{DB.Schema.TCompany}", "false"}},
        {"TSMReportNutPMbr", "Get", {"{DB.Schema.TNutPMbr}", "{DB.Schema.TCompany}", "true"}},
        {"TSMReportNutTMbr", "Get", {"{DB.Schema.TNutTMbr}", "{DB.Schema.TCompany}", "false"}},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].ServerClass, QString::fromLatin1(expected[i].Class));
        EXPECT_EQ(calls[i].Method, QString::fromLatin1(expected[i].Method));
        EXPECT_EQ(calls[i].Sent, expected[i].Sent);
    }
    // With or without a chart, the same request.
    const auto requests = Report->Requests();
    // Indexes 1 and 2 are the assessment requests with and without the chart.
    EXPECT_EQ(requests[1].Body, requests[2].Body);
    EXPECT_EQ(requests[1].Target, requests[2].Target);
}

}  // namespace
