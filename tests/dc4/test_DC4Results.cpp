// How the group-class, agenda and dashboard operations hand their answers
// over: scalars as they come, caller-owned records and lists that outlive
// the data client, the mobile answer records, the event lists of the agenda,
// and failures that leave earlier results and the client usable.

#include "DC4TestEnv.h"

#include "DB.Client.Group4.h"
#include "Sys.Exceptions.h"

#include <QString>

#include <functional>
#include <memory>

namespace {

using namespace DC4Test;

// Scripts an answer under a server method's name, makes the real client call and checks the
// decoded result. A script has to come before the call it answers, and the record bodies are
// written by JsonOf from filled records. Caller-owned results are declared outside the block that
// holds the client and read after it, while kept results are read with the client still in scope.
// That placement is what tests ownership, so moving a declaration across a block changes what a
// test proves.
class DC4Results : public TDataClientFixture {};

TEST_F(DC4Results, ScalarsComeBackAsTheServerSentThem) {
    const TDateTime d = TDateTime::FromDate(2024, 3, 1);
    struct TCase {
        const char* Method;
        QByteArray Answer;
        // Returns double so that whole counts and the fraction share one column; 0.375 is three
        // eighths and exact in binary, so EXPECT_EQ needs no tolerance. The client inside is a
        // temporary, which is enough for a number returned by value.
        std::function<double()> Call;
        double Expected;
    } cases[] = {
        {"GetCountStatusMembersForMobileView", "0",
         [&] { return TDBClientDashBoard().GetCountStatusMembersForMobileView(d, d, 1, 2, 3, 4, 5); }, 0},
        {"GetCountStatusMembersForMobileView", "7",
         [&] { return TDBClientDashBoard().GetCountStatusMembersForMobileView(d, d, 1, 2, 3, 4, 5); }, 7},
        {"GetProspecDashboadGlobalCVR", "0.375", [&] { return TDBClientDashBoard().GetProspecDashboadGlobalCVR(d, d, 1, 2, 3); },
         0.375},
        {"GetCountSubscribed", "-3", [] { return TDBClientDaiCla().GetCountSubscribed(9); }, -3},
        {"GetDaiClaId", "1234", [] { return TDBClientDaiClaP().GetDaiClaId(9); }, 1234},
        {"CountIncompletedByTrainer", "12", [] { return TDBClientTaskX().CountIncompletedByTrainer(1, 2); }, 12},
        {"GetCountResumeSessioXForMobileSQL", "5",
         [&] { return TDBClientSessioX().GetCountResumeSessioXForMobileSQL(d, d, 1, 2, 3); }, 5},
    };
    for (const TCase& c : cases) {
        // The answer is part of the trace because GetCountStatusMembersForMobileView has two rows,
        // 0 and 7, that the method name alone would not tell apart.
        SCOPED_TRACE(std::string(c.Method) + " " + c.Answer.toStdString());
        Fake.Script(c.Method, c.Answer);
        EXPECT_EQ(c.Call(), c.Expected);
    }
}

// Caller-owned dashboard answers stay readable after the client is freed;
// the sanitizer would report a read of freed memory.
TEST_F(DC4Results, CallerOwnedDashboardAnswersOutliveTheClient) {
    TNPS nps;
    nps.SetId(1);
    nps.SetNPS(42.5);
    nps.SetNPSGoal(60);
    Fake.Script("GetNPSScore", JsonOf(&nps));
    TObjectArena arena;
    TDBList<TMemberDashboardSummary> rows;
    // Two different counts, so that the checks at the end also prove the order: 120 first, then
    // 95.
    for (int active : {120, 95}) {
        auto* row = arena.Make<TMemberDashboardSummary>();
        row->SetActive(active);
        rows.Add(row);
    }
    Fake.Script("GetMembersDashboardSummary", JsonOf(rows));

    const TDateTime d = TDateTime::FromDate(2024, 3, 1);
    // Filled inside the block and read after it, so the client's destructor runs in between.
    TDBOwned<TNPS> score;
    TDBOwnedList<TMemberDashboardSummary> summary;
    {
        TDBClientDashBoard client;
        score = client.GetNPSScore(d, d, 1, 2, "", 0, false);
        summary = client.GetMembersDashboardSummary(d, d, 0, 1, 2, 3, 4, 5, "", 0, false);
    }
    ASSERT_TRUE(score);
    EXPECT_EQ(score->NPS(), 42.5);
    EXPECT_EQ(score->NPSGoal(), 60);
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->Count(), 2);
    EXPECT_EQ((*summary)[0]->Active(), 120);
    EXPECT_EQ((*summary)[1]->Active(), 95);
}

// The kept answers live with the client; an empty answer is an empty list,
// JSON null no record.
TEST_F(DC4Results, KeptDashboardAnswersAndEmptyAnswers) {
    TObjectArena arena;
    TDBList<TMemberWithTrainer> members;
    auto* m = arena.Make<TMemberWithTrainer>();
    m->SetMemberName(QStringLiteral("Ana"));
    m->SetTrainerName(QStringLiteral("Rui"));
    members.Add(m);
    // Scripts go by the server's name, GetMembersWithoutWorkout, although the client method called
    // below is GetMemberWithoutWorkout.
    Fake.Script("GetMembersWithoutWorkout", JsonOf(members));
    Fake.Script("GetMembersValidWorkout", "[]");
    Fake.Script("GetScheduledNow", "null");

    TDBClientDashBoard client;
    auto without = client.GetMemberWithoutWorkout(1, 2);
    ASSERT_NE(without, nullptr);
    ASSERT_EQ(without->Count(), 1);
    EXPECT_EQ((*without)[0]->MemberName(), QStringLiteral("Ana"));
    EXPECT_EQ((*without)[0]->TrainerName(), QStringLiteral("Rui"));
    auto valid = client.GetMemberValidWorkout(1, 2);
    ASSERT_NE(valid, nullptr);
    EXPECT_EQ(valid->Count(), 0);
    EXPECT_EQ(client.GetScheduledNow(1), nullptr);
    // Read a second time after two further queries: a later answer, even an empty or null one,
    // must not free or replace the list an earlier call gave.
    EXPECT_EQ((*without)[0]->MemberName(), QStringLiteral("Ana"));
}

// A refusal is an ordinary answer: Success false comes back in a record with its message and both
// tickets, without an exception. The fresh object is checked first; its zero id, empty text and
// empty list show that the 3, the message and the two rows come from the answer and not from
// defaults.
TEST_F(DC4Results, ResponseForMobileHoldsTheBookingAnswer) {
    const TResponseForMobile_TDaiClaPViewList fresh;
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_FALSE(fresh.Success());
    EXPECT_TRUE(fresh.MessageX().isEmpty());
    EXPECT_EQ(fresh.Data().Count(), 0);

    // A refused booking with the tickets as they stand: handed over unchanged.
    TResponseForMobile_TDaiClaPViewList answer;
    answer.SetId(3);
    answer.SetSuccess(false);
    answer.SetMessageX(QStringLiteral("Aula lotada"));
    for (const char* name : {"Ana", "Rui"}) {
        auto row = std::make_unique<TDaiClaPView>();
        row->SetName(QString::fromLatin1(name));
        // Own takes the row over from the unique_ptr, so this test needs no arena to hold its
        // rows.
        answer.Data().Own(std::move(row));
    }
    Fake.Script("TakeForMobile", JsonOf(&answer));

    TDBOwned<TResponseForMobile_TDaiClaPViewList> got;
    {
        TDBClientClassTicket client;
        got = client.TakeForMobile(5, 6, TDateTime::FromDate(2024, 3, 1));
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Id(), 3);
    EXPECT_FALSE(got->Success());
    EXPECT_EQ(got->MessageX(), QStringLiteral("Aula lotada"));
    ASSERT_EQ(got->Data().Count(), 2);
    EXPECT_EQ(got->Data()[0]->Name(), QStringLiteral("Ana"));
    EXPECT_EQ(got->Data()[1]->Name(), QStringLiteral("Rui"));
}

// The page is scripted with 10, 2 and 31, all different from the defaults 20, 0 and 0, so a field
// that was not decoded would show. The total of 31 and the single row need not agree: the client
// hands both over as they came.
TEST_F(DC4Results, SearchResponseForMobileIsThePagedAnswer) {
    const TSearchResponseForMobile_TSessioXSearchForMobile fresh;
    EXPECT_EQ(fresh.SearchItemsPerPage(), 20);
    EXPECT_EQ(fresh.SearchPageIndex(), 0);
    EXPECT_EQ(fresh.SearchTotal(), 0);
    EXPECT_EQ(fresh.SearchList().Count(), 0);

    TSearchResponseForMobile_TSessioXSearchForMobile page;
    page.SetSearchItemsPerPage(10);
    page.SetSearchPageIndex(2);
    page.SetSearchTotal(31);
    auto row = std::make_unique<TSessioXSearchForMobile>();
    row->SetMemberName(QStringLiteral("Ana"));
    page.SearchList().Own(std::move(row));
    Fake.Script("GetAllSessioXForMobile", JsonOf(&page));

    const TDateTime d = TDateTime::FromDate(2024, 3, 1);
    TDBOwned<TSearchResponseForMobile_TSessioXSearchForMobile> got;
    {
        TDBClientSessioX client;
        got = client.GetAllSessioXForMobile(0, d, d, 1, 2, 3, 4, 5, 10, 2);
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->SearchItemsPerPage(), 10);
    EXPECT_EQ(got->SearchPageIndex(), 2);
    EXPECT_EQ(got->SearchTotal(), 31);
    ASSERT_EQ(got->SearchList().Count(), 1);
    EXPECT_EQ(got->SearchList()[0]->MemberName(), QStringLiteral("Ana"));
}

// Two events of one club, the first in a studio: the caller's list keeps
// every event and the views they link after the client is gone, and frees
// each once (the sanitizer reports a leak or a double free).
TEST_F(DC4Results, EventListsAreTheCallerWithTheirLinkedViews) {
    TObjectArena arena;
    TDBList<TEventView> events;
    // One club object hangs from three places, both events and the studio, so freeing records by
    // following their links would reach it more than once.
    auto* club = arena.Make<TClubView>();
    club->SetId(1);
    club->SetName(QStringLiteral("Clube Centro"));
    auto* studio = arena.Make<TStudioView>();
    studio->SetId(4);
    studio->SetDescription(QStringLiteral("Sala 1"));
    studio->SetClubId(club);
    for (int i = 0; i < 2; ++i) {
        auto* e = arena.Make<TEventView>();
        e->SetId(100 + i);
        e->SetClubId(club);
        // Leaves the second event without a studio, the case that has to read back as a null link.
        if (i == 0) e->SetStudioId(studio);
        events.Add(e);
    }
    Fake.Script("GetAllEventView_V2", JsonOf(events));
    Fake.Script("GetAllEventViewForMobile", JsonOf(events));

    const TDateTime d = TDateTime::FromDate(2024, 3, 1);
    TDBList<TId> types;
    TDBOwnedList<TEventView> v2, mobile;
    {
        TDBClientCalendarEvent client;
        v2 = client.GetAllEventView_V2(d, d, 1, 2, 3, types, 4, true, 5, 6);
        mobile = client.GetAllEventViewForMobile(1, 2, d, d, 3, 4, 5);
    }
    for (const TDBOwnedList<TEventView>* list : {&v2, &mobile}) {
        ASSERT_TRUE(*list);
        ASSERT_EQ((*list)->Count(), 2);
        const TEventView* first = (**list)[0];
        const TEventView* second = (**list)[1];
        EXPECT_EQ(first->Id(), 100);
        ASSERT_NE(first->StudioId(), nullptr);
        EXPECT_EQ(first->StudioId()->Description(), QStringLiteral("Sala 1"));
        ASSERT_NE(first->ClubId(), nullptr);
        EXPECT_EQ(first->ClubId()->Name(), QStringLiteral("Clube Centro"));
        EXPECT_EQ(second->StudioId(), nullptr);
        ASSERT_NE(second->ClubId(), nullptr);
        EXPECT_EQ(second->ClubId()->Name(), QStringLiteral("Clube Centro"));
    }

    // Replaces the earlier script. An empty array must still give an owner that holds a list, with
    // a count of 0, and not an empty owner.
    Fake.Script("GetAllEventView_V2", "[]");
    TDBClientCalendarEvent client;
    auto empty = client.GetAllEventView_V2(d, d, 1, 2, 3, types, 4, true, 5, 6);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
}

// The request is answered under GetTaskXShortView, a list query, so even the last follow-up comes
// as a list. It is read while the client is in scope.
TEST_F(DC4Results, LastFollowUpOfAProspectIsKeptByTheClient) {
    TObjectArena arena;
    TDBList<TTaskXShortView> tasks;
    tasks.Add(arena.Make<TTaskXShortView>());
    Fake.Script("GetTaskXShortView", JsonOf(tasks));
    TDBClientTaskX client;
    auto last = client.GetLastFollowUpProspect(42);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Count(), 1);
}

// A failing call raises after its connection is freed; what the client
// decoded before stays valid and the client goes on working.
TEST_F(DC4Results, AFailureLeavesEarlierResultsAndTheClientUsable) {
    TScheduledByHourView now;
    now.SetScheduledHour(9);
    now.SetScheduledCount(14);
    Fake.Script("GetScheduledNow", JsonOf(&now));
    // An empty body with status 500 makes this one query fail, while the script for
    // GetScheduledNow stays in place.
    Fake.Script("GetAccessNow", "", 500);

    TDBClientDashBoard client;
    // Points to a record the client keeps. It is read again after the failure, which therefore
    // must not have cleared the client's earlier results.
    TScheduledByHourView* kept = client.GetScheduledNow(1);
    ASSERT_NE(kept, nullptr);
    EXPECT_THROW(client.GetAccessNow(1, 1), ESysError);
    EXPECT_EQ(kept->ScheduledHour(), 9);
    EXPECT_EQ(kept->ScheduledCount(), 14);
    // Asks again without a new script and expects 14 once more. The first pointer is not read
    // after this call, so the test does not settle whether a repeated query keeps the earlier
    // record.
    TScheduledByHourView* again = client.GetScheduledNow(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ScheduledCount(), 14);
}

}  // namespace
