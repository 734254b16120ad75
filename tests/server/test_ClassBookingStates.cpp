// A member's state decides every booking, as it decides the door: each way
// of booking a member into a class or a class group refuses a suspended
// and a cancelled member with the state's reason and writes nothing, the
// forced ways (called after the desk asked) book them, an active member is
// booked everywhere; a class already over takes a member only when forced,
// as a presence; a class group's members hold their places in each class.
// Classes are found around today, so the cases hold on any day.

#include "MemberTestSupport.h"
#include "ServerTestEnv.h"

#include "DB.Client.ClassTicket.h"
#include "DB.Client.DaiCla.h"
#include "DB.Client.DaiClaP.h"
#include "DB.Client.Member.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Rest.Proxy.TSMClassTicket.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.MemberState.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>

namespace {

using namespace ServerTest;

// NewMember leaves an Active member as subscribed; the other two states take a second step on the
// server.
enum class TState { Active, Suspended, Cancelled };

// The client calls answer with different types; each answer is reduced to this pair, so one loop
// can check them all. The defaults describe a failure.
struct TAnswer {
    bool Success = false;
    QString Message;
};

// A null answer becomes a failure with a text of its own, so a test that compares the refusal's
// message still fails when the server gave no answer at all.
TAnswer AnswerOf(const std::unique_ptr<TSysResponseTest>& r) { return r ? TAnswer{r->Success(), r->MessageX()} : TAnswer{false, QStringLiteral("<no answer>")}; }
// The proxy answers in JSON text. Text that does not parse to an object reads as an empty one,
// which gives false and an empty message.
TAnswer AnswerOf(const TJSONValue& aJson) {
    const QJsonObject o = QJsonDocument::fromJson(aJson.Text()).object();
    return {o.value(QStringLiteral("FSuccess")).toBool(), o.value(QStringLiteral("FMessageX")).toString()};
}

class ClassBookingStates : public TSignedInFixture {
protected:
    static qint64 KeyOf(const char* aSql) { return Key(QString::fromUtf8(aSql)); }

    // A schedule of the test's own, every day 06:00-06:50 in a season around
    // today, of aPlaces places, in the first club.
    static qint64 MakeSchedule(int aPlaces) {
        // The server callable fills id by reference and it is read right after, so this relies on
        // RunOnServer returning only when the work is done.
        qint64 id = 0;
        Server().RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            TServerStore& store = s.Store();
            TObjectArena arena;
            store.Begin();
            // The season reaches 60 days either side of today, well past the 14 days that ClassDay
            // searches in each direction.
            id = SavePilatesSchedule(store, arena,
                                     {"Estados", TDateTime::Today().AddDays(-60), TDateTime::Today().AddDays(60), 0, TDateTime::FromTime(6, 0),
                                      TDateTime::FromTime(6, 50), aPlaces})
                     ->Id();
            // Committed, because the client calls that follow work outside this transaction and
            // have to find the schedule.
            store.Commit();
        });
        return id;
    }
    // The start of the schedule's nearest class after today (aStep 1) or
    // before it (aStep -1): a closed day gives none.
    static TDateTime ClassDay(qint64 aSchedule, int aStep) {
        // Stays zero when no class is found within 14 days, so callers check IsZero before they
        // use the date.
        TDateTime found;
        Server().RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            // Counting starts at 1, so today's class is never picked: whether it is over would
            // depend on the hour of the run. With aStep -1 the days tried are yesterday, the day
            // before and so on, and the first one with a class ends the loop.
            for (int d = 1; d <= 14 && found.IsZero(); ++d)
                if (const auto c = ClassCalendar::ClassOn(s.Store(), aSchedule, TDateTime::Today().AddDays(aStep * d).Date())) found = c->Start;
            s.Store().Rollback();
        });
        return found;
    }
    // A member subscribed three months ago, in aState since five days ago.
    static qint64 NewMember(TState aState) {
        // Shared by every call in the process, so each member made here gets a different number in
        // its name.
        static int n = 0;
        TObjectArena arena;
        TMember* m = TestSupport::NewMemberRecord(arena, QStringLiteral("Estado de Marcação %1").arg(++n),
                                                  KeyOf("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'"),
                                                  [](const QString& aSql) { return Key(aSql); });
        TDBList<TEnt_Pro> plans;
        // The subscription starts 90 days back, so the suspension or cancellation dated five days
        // ago falls inside the membership. The status reason is looked up by its kind: 0 here, 2
        // for the suspension and 1 for the cancellation below.
        const auto answer = TDBClientMember().Subscribe(m, TDateTime::Today().AddDays(-90), plans,
                                                         qint32(KeyOf("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 0")), 0);
        const qint64 id = answer && answer->Success() ? answer->Id() : 0;
        // An active member needs nothing more. A failed subscription also ends here, with 0, which
        // callers can tell from a real id.
        if (id <= 0 || aState == TState::Active) return id;
        bool done = false;
        QString why;
        Server().RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            store.Begin();
            // A suspension runs from five days ago to 40 days ahead, so it covers today and any
            // class ClassDay can find in the coming 14 days.
            const TDateTime from = TDateTime::Today().AddDays(-5);
            const ServerMemberState::TResult r =
                aState == TState::Suspended
                    ? ServerMemberState::StandBy(store, id, from, TDateTime::Today().AddDays(40),
                                                 ServerKit::FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 2")), 0)
                    : ServerMemberState::Cancel(store, id, from,
                                                ServerKit::FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 1")), 0);
            done = r.Success;
            why = r.Message;
            store.Commit();
        });
        // The outcome is carried out of the server callable and checked here. A failure is
        // recorded with the server's message, and 0 is returned in place of the id of a member in
        // the wrong state.
        EXPECT_TRUE(done) << why.toStdString();
        return done ? id : 0;
    }
    // Counts the member's bookings in any class, without the cancelled ones. The tests use new
    // members, so the figure holds only what the test itself booked.
    static qint64 Bookings(qint64 aMember) {
        return Key(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" WHERE \"EntityId\" = ? AND \"Canceled\" = 0"), {aMember});
    }
    // Counts rows whatever their StandBy, so an enrolment on the waiting list counts too.
    static qint64 Enrolments(qint64 aMember) { return Key(QStringLiteral("SELECT COUNT(*) FROM \"SchCEnt\" WHERE \"EntityId\" = ?"), {aMember}); }
    // A schedule has no DaiCla row for a date until something creates one; this count shows
    // whether a call did.
    static qint64 DailyClasses(qint64 aSchedule) { return Key(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {aSchedule}); }
    // The day list's "Inscritos" of the schedule's class.
    static qint64 Enrolled(qint64 aSchedule, TDateTime aDay) {
        // The figure is read through the client's day list and not with SQL, so the tests check
        // the number the server reports. The list may hold other schedules' classes, hence the
        // search by schedule.
        const auto list = TDBClientDaiCla().GetDailyClassesByTrainer2(aDay, -9999999, -9999999, -9999999);
        if (list)
            for (const TSchClaView* v : *list)
                if (v->SchClasId() == aSchedule) return v->SubscriberCount();
        // Tells a class missing from the list (-1) from a listed class with nobody in it (0).
        return -1;
    }
    // Ways of booking called through this proxy answer in JSON and go through the second AnswerOf.
    TSMClassTicketClient& Proxy() { return *FModule->SMClassTicketClient(); }
};

TEST_F(ClassBookingStates, EveryWayOfBookingAsksTheMembersState) {
    // All the cases share one class, so its places must not run out: eight ways book it, five for
    // the active member only and three for all three states, which makes 14 bookings, and the two
    // enrolments make 16. With 100 places a refusal can only come from the state.
    const qint64 schedule = MakeSchedule(100);
    const TDateTime day = ClassDay(schedule, 1);
    ASSERT_FALSE(day.IsZero()) << "a class in the next two weeks";
    const qint32 sch = qint32(schedule);
    struct TWay {
        const char* Name;
        // Decides the expected outcome: a forced way must succeed in all three states, the others
        // only for an active member.
        bool Forced;   // after the desk's question
        // Chooses the table in which the written row is counted and the last word of the refusal,
        // "turmas" or "aulas".
        bool Enrols;   // a class group, not one class
        std::function<TAnswer(qint32 aMember)> Book;
    };
    const TWay ways[] = {
        {"Take2 (the trainer's day)", false, false, [&](qint32 m) { return AnswerOf(TDBClientClassTicket().Take2(m, sch, day)); }},
        {"Take", false, false, [&](qint32 m) { return AnswerOf(Proxy().Take(m, sch, day, false)); }},
        {"TakeMember (the members' app)", false, false,
         [&](qint32 m) { return AnswerOf(TDBClientClassTicket().TakeMember(m, sch, day, 2880, 0, 4320, 10)); }},
        {"TakeWaitingList", false, false, [&](qint32 m) { return AnswerOf(Proxy().TakeWaitingList(m, sch, day, 2880, 0, 4320, 10)); }},
        {"TakeForMobile (the trainers' app)", false, false,
         [&](qint32 m) {
             const auto r = TDBClientClassTicket().TakeForMobile(m, sch, day);
             return r ? TAnswer{r->Success(), r->MessageX()} : TAnswer{false, QStringLiteral("<no answer>")};
         }},
        {"TakeBruteForce2", true, false, [&](qint32 m) { return AnswerOf(TDBClientClassTicket().TakeBruteForce2(m, sch, day)); }},
        {"TakeBruteForce", true, false, [&](qint32 m) { return AnswerOf(Proxy().TakeBruteForce(m, sch, day, false)); }},
        {"TakeBruteForceForMobile", true, false,
         [&](qint32 m) {
             const auto r = TDBClientClassTicket().TakeBruteForceForMobile(m, sch, day);
             return r ? TAnswer{r->Success(), r->MessageX()} : TAnswer{false, QStringLiteral("<no answer>")};
         }},
        {"SubscribeScheduleClass (the member editor's Turmas)", false, true,
         [&](qint32 m) { return AnswerOf(TDBClientSchCEnt().SubscribeScheduleClass(m, sch)); }},
        {"TSMSchCEnt.SaveUpdate (an enrolment saved)", false, true,
         [&](qint32 m) {
             // The enrolment points at the schedule and entity objects made here, so the arena has
             // to live until SaveUpdate has returned.
             TObjectArena arena;
             auto* e = arena.Make<TSchCEnt>();
             // StandBy 0 asks for a place; 1 is the waiting list. No id is set, so this is saved
             // as a new enrolment.
             e->SetStandBy(0);
             e->SetStandByDate(TDateTime::Now());
             auto* s = arena.Make<TSchClas>();
             s->SetId(sch);
             e->SetSchClasId(s);
             auto* who = arena.Make<TEntity>();
             who->SetId(m);
             e->SetEntityId(who);
             return AnswerOf(TDBClientSchCEnt().SaveUpdate(e));
         }},
    };
    struct TCase {
        TState State;
        const char* Name;
        const char* Word;  // the state as the refusal names it
    };
    const TCase cases[] = {{TState::Suspended, "suspended", "suspenso"}, {TState::Cancelled, "cancelled", "cancelado"}, {TState::Active, "active", nullptr}};
    const qint64 dailiesBefore = DailyClasses(schedule);
    for (const TWay& w : ways) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(w.Name) + ", " + c.Name);
            // A new member for each pair of way and state: the count afterwards is then 0 or 1
            // from this call alone, and no earlier booking of the same member can get in the way.
            const qint64 member = NewMember(c.State);
            ASSERT_GT(member, 0);
            const TAnswer a = w.Book(qint32(member));
            const qint64 written = w.Enrols ? Enrolments(member) : Bookings(member);
            // Take2 with a suspended member gives true, so a message and no row are expected.
            // TakeBruteForce2 with the same state gives false, so one booking is expected.
            const bool refused = c.State != TState::Active && !w.Forced;
            if (refused) {
                EXPECT_FALSE(a.Success);
                // The whole text is compared. SaveUpdate with a cancelled member, for instance,
                // must answer "O cliente está cancelado: não pode ser inscrito em turmas."
                EXPECT_EQ(a.Message, QStringLiteral("O cliente está %1: não pode ser inscrito em %2.")
                                         .arg(QString::fromLatin1(c.Word), w.Enrols ? QStringLiteral("turmas") : QStringLiteral("aulas")));
                EXPECT_EQ(written, 0) << "nothing written";
            } else {
                EXPECT_TRUE(a.Success) << a.Message.toStdString();
                EXPECT_EQ(written, 1);
            }
        }
    }
    // The 14 bookings share a single DaiCla row, and the enrolments add none.
    EXPECT_EQ(DailyClasses(schedule), dailiesBefore + 1) << "one daily class, made by the first booking taken, none by a refusal";
}

// An enrolment on the waiting list saved back into a place is an enrolment:
// the member's state and the schedule's places decide it, as a new one.
TEST_F(ClassBookingStates, AnEnrolmentTakenOffTheWaitingListIsHeldToTheRules) {
    // One place, taken at once by the seated member, so both refused cases below meet a full
    // schedule.
    const qint64 schedule = MakeSchedule(1);
    const qint64 seated = NewMember(TState::Active);
    ASSERT_TRUE(AnswerOf(TDBClientSchCEnt().SubscribeScheduleClass(qint32(seated), qint32(schedule))).Success);
    // Puts the member on the waiting list, saves that same row back with StandBy 0, and returns
    // the answer together with the StandBy then stored.
    const auto promote = [&](qint64 aMember) {
        // On the waiting list, as the class's list keeps it.
        const qint64 id = Key(QStringLiteral("INSERT INTO main.\"SchCEnt\" (\"EntityId\", \"SchClasId\", \"StandBy\", \"StandByDate\", \"RecVersion\") "
                                             "SELECT ?, ?, 1, \"StandByDate\", \"RecVersion\" FROM \"SchCEnt\" LIMIT 1 RETURNING \"Id\""),
                              {aMember, schedule});
        // EXPECT and not ASSERT, because this lambda returns a value and GoogleTest's ASSERT
        // macros need a void function.
        EXPECT_GT(id, 0);
        TObjectArena arena;
        auto* e = arena.Make<TSchCEnt>();
        // With the id set, the save addresses the waiting row instead of adding a second
        // enrolment.
        e->SetId(id);
        e->SetStandBy(0);
        e->SetStandByDate(TDateTime::Now());
        auto* s = arena.Make<TSchClas>();
        s->SetId(schedule);
        e->SetSchClasId(s);
        auto* who = arena.Make<TEntity>();
        who->SetId(aMember);
        e->SetEntityId(who);
        const TAnswer a = AnswerOf(TDBClientSchCEnt().SaveUpdate(e));
        // StandBy is read back from the table, so a refusal that had still changed the row would
        // show.
        return std::make_pair(a, Key(QStringLiteral("SELECT \"StandBy\" FROM \"SchCEnt\" WHERE \"Id\" = ?"), {id}));
    };
    // The schedule is full in both cases, yet the suspended member's expected answer names the
    // state alone.
    const struct {
        const char* Name;
        TState State;
        const char* Refusal;
    } cases[] = {
        {"a suspended member", TState::Suspended, "O cliente está suspenso: não pode ser inscrito em turmas."},
        {"an active member, the one place taken", TState::Active, "Não existem vagas neste horário."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint64 member = NewMember(c.State);
        ASSERT_GT(member, 0);
        const auto [answer, standBy] = promote(member);
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.Message, QString::fromUtf8(c.Refusal));
        EXPECT_EQ(standBy, 1) << "still waiting";
    }
    // With the place free again, the active member's promotion goes through.
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"SchCEnt\" WHERE \"EntityId\" = ?"), {seated});
    // The two refused members are still on the waiting list here. They take no place, so the only
    // one is free for this new member.
    const auto [answer, standBy] = promote(NewMember(TState::Active));
    EXPECT_TRUE(answer.Success) << answer.Message.toStdString();
    EXPECT_EQ(standBy, 0);
}

TEST_F(ClassBookingStates, AClassOverTakesAMemberOnlyAsAPresenceAfterTheQuestion) {
    // Ten places for two members, so a refusal here is never about a full class.
    const qint64 schedule = MakeSchedule(10);
    // The class is yesterday's or earlier, so it is over at whatever hour the test runs.
    const TDateTime past = ClassDay(schedule, -1);
    ASSERT_FALSE(past.IsZero()) << "a class in the last two weeks";
    const qint64 active = NewMember(TState::Active), suspended = NewMember(TState::Suspended);
    TDBClientClassTicket tickets;
    const TAnswer asked = AnswerOf(tickets.Take2(qint32(active), qint32(schedule), past));
    EXPECT_FALSE(asked.Success);
    EXPECT_EQ(asked.Message, QStringLiteral("A aula já terminou: o cliente só pode ser registado como presença."));
    EXPECT_EQ(DailyClasses(schedule), 0) << "a refusal makes no daily class";
    // Every reason the desk must hear, in one answer.
    EXPECT_EQ(AnswerOf(tickets.Take2(qint32(suspended), qint32(schedule), past)).Message,
              QStringLiteral("O cliente está suspenso: não pode ser inscrito em aulas. "
                             "A aula já terminou: o cliente só pode ser registado como presença."));
    // The same member, schedule and day that were refused above: forcing alone changes the
    // outcome, and the message speaks of a presence, not of a booking.
    const TAnswer forced = AnswerOf(tickets.TakeBruteForce2(qint32(active), qint32(schedule), past));
    ASSERT_TRUE(forced.Success) << forced.Message.toStdString();
    EXPECT_EQ(forced.Message, QStringLiteral("A presença foi registada."));
    // The refused attempt wrote no row, so the member's only DaiClaP row is the one just forced.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"ConfirmedTicket\" FROM \"DaiClaP\" WHERE \"EntityId\" = ?"), {active}), 2) << "present, confirmed by the staff";
    // The members' app cannot force: a class over stays refused.
    EXPECT_FALSE(AnswerOf(tickets.TakeMember(qint32(suspended), qint32(schedule), past, 0, 0, 0, 0)).Success);
    // Covers both refused attempts of the suspended member, the desk's and the members' app's.
    EXPECT_EQ(Bookings(suspended), 0);
}

TEST_F(ClassBookingStates, AClassGroupsMembersHoldTheirPlacesInEachClass) {
    // Three places, traced below: the enrolments of g1 and g2 hold two, o1 takes the third, o2 and
    // a guest are refused, g2 still books, o3 waits, and forcing o2 brings the figure to 4.
    const qint64 schedule = MakeSchedule(3);
    const TDateTime day = ClassDay(schedule, 1);
    ASSERT_FALSE(day.IsZero());
    const qint64 g1 = NewMember(TState::Active), g2 = NewMember(TState::Active);
    // These three stay outside the class group, so each needs a free place to be booked.
    const qint64 o1 = NewMember(TState::Active), o2 = NewMember(TState::Active), o3 = NewMember(TState::Active);
    TDBClientSchCEnt groups;
    ASSERT_TRUE(AnswerOf(groups.SubscribeScheduleClass(g1, schedule)).Success);
    ASSERT_TRUE(AnswerOf(groups.SubscribeScheduleClass(g2, schedule)).Success);
    EXPECT_EQ(Enrolled(schedule, day), 2) << "the group's two, before anyone booked";
    // The enrolments' count ("Vagas" is the places less it) is the same figure.
    const auto counts = groups.GetSchClasEntSubscribers(-9999999, -9999999, -9999999, -9999999, -9999999, -9999999, -9999999, true);
    ASSERT_TRUE(counts);
    // Stays -1 when the schedule is missing from the counts, which the check for 2 then reports.
    int counted = -1;
    for (const TSchClasEntSubscribers* c : *counts)
        if (c->SchClasId() == schedule) counted = c->NrOfSubscribers();
    EXPECT_EQ(counted, 2);

    TDBClientClassTicket tickets;
    ASSERT_TRUE(AnswerOf(tickets.Take2(qint32(g1), qint32(schedule), day)).Success) << "a group member books the place it holds";
    // g1 now has an enrolment and a booking but counts once; adding the two up would give 3.
    EXPECT_EQ(Enrolled(schedule, day), 2);
    ASSERT_TRUE(AnswerOf(tickets.Take2(qint32(o1), qint32(schedule), day)).Success);
    EXPECT_EQ(Enrolled(schedule, day), 3);
    EXPECT_EQ(AnswerOf(tickets.Take2(qint32(o2), qint32(schedule), day)).Message, QStringLiteral("Aula completa."));
    // A guest has no enrolment to hold a place, so a full class refuses one just as it refuses o2.
    EXPECT_EQ(AnswerOf(tickets.TakeTicketGuest(qint32(schedule), day, QStringLiteral("Rui"))).Message, QStringLiteral("Aula completa."));
    ASSERT_TRUE(AnswerOf(tickets.Take2(qint32(g2), qint32(schedule), day)).Success) << "full, but its place is its own";
    // The members' app puts a member on the waiting list of a full class.
    const TAnswer waiting = AnswerOf(Proxy().TakeWaitingList(qint32(o3), qint32(schedule), day, 0, 0, 0, 0));
    // Success here does not mean a booking: the member gets a row in DaiClaW and none in DaiClaP.
    EXPECT_TRUE(waiting.Success) << waiting.Message.toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaW\" WHERE \"EntityId\" = ?"), {o3}), 1);
    EXPECT_EQ(Bookings(o3), 0);
    ASSERT_TRUE(AnswerOf(tickets.TakeBruteForce2(qint32(o2), qint32(schedule), day)).Success);
    // Three places plus the forced o2. That it is 4 also shows that g2's booking and o3's wait
    // added nothing.
    EXPECT_EQ(Enrolled(schedule, day), 4) << "over its places, forced";
}

// A class counts the class group of its own day: an enrolment made today
// holds a place in the classes from today on, not in one already held; a
// booking of that member in the class held before takes a place of its own.
TEST_F(ClassBookingStates, AClassCountsTheEnrolmentsOfItsOwnDay) {
    const qint64 schedule = MakeSchedule(100);
    // One class on each side of today, the day on which the enrolment is made.
    const TDateTime before = ClassDay(schedule, -1), after = ClassDay(schedule, 1);
    ASSERT_FALSE(before.IsZero());
    ASSERT_FALSE(after.IsZero());
    // Zero also shows that the schedule is in that day's list, since Enrolled answers -1 when it
    // is not. The same holds for the next check.
    ASSERT_EQ(Enrolled(schedule, before), 0);
    ASSERT_EQ(Enrolled(schedule, after), 0);
    const qint64 member = NewMember(TState::Active);
    ASSERT_TRUE(AnswerOf(TDBClientSchCEnt().SubscribeScheduleClass(qint32(member), qint32(schedule))).Success);
    EXPECT_EQ(Enrolled(schedule, before), 0) << "enrolled after that class";
    EXPECT_EQ(Enrolled(schedule, after), 1);
    // Forced, because a class already over refuses the ordinary booking.
    const TAnswer booked = AnswerOf(TDBClientClassTicket().TakeBruteForce2(qint32(member), qint32(schedule), before));
    ASSERT_TRUE(booked.Success) << booked.Message.toStdString();
    EXPECT_EQ(Enrolled(schedule, before), 1) << "its booking that day";
    // The booking in the earlier class leaves the later one at the single place held by the
    // enrolment.
    EXPECT_EQ(Enrolled(schedule, after), 1);
}

// One set behind a class's figure and its participants list: the day
// list's "Inscritos" (the trainers' validation grid) counts exactly the rows
// of "LISTA DE INSCRITOS". A group member without a booking is listed
// (its enrolment's id negated, the group named); the presence the desk
// marks on that row books the member once; a removal books and cancels
// that day, giving the place up, so a full class then refuses the member.
TEST_F(ClassBookingStates, AClassFigureAndItsParticipantsListAreOneSet) {
    const qint64 schedule = MakeSchedule(3);
    const TDateTime day = ClassDay(schedule, 1);
    ASSERT_FALSE(day.IsZero());
    const qint64 group = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"ClassDt\" WHERE \"Description\" = 'Turma Juvenil'"));
    ASSERT_GT(group, 0);
    ScalarOnServer(QStringLiteral("UPDATE main.\"SchClas\" SET \"ClassDtId\" = ? WHERE \"Id\" = ?"), {group, schedule});
    const qint64 present = NewMember(TState::Active), away = NewMember(TState::Active);
    const qint64 o1 = NewMember(TState::Active), o2 = NewMember(TState::Active);
    TDBClientSchCEnt groups;
    ASSERT_TRUE(AnswerOf(groups.SubscribeScheduleClass(present, schedule)).Success);
    ASSERT_TRUE(AnswerOf(groups.SubscribeScheduleClass(away, schedule)).Success);
    TDBClientClassTicket tickets;
    // This has to come before the daily class is read: the booking is what creates the DaiCla row
    // whose id GetPresences needs.
    ASSERT_TRUE(AnswerOf(tickets.Take2(qint32(o1), qint32(schedule), day)).Success);
    const qint64 daily = Key(QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {schedule});
    ASSERT_GT(daily, 0);

    // A member missing from the list reads as these defaults. A RowId of 0 is neither a booking's
    // positive id nor an enrolment's negated one, so either check on it fails.
    struct TListed {
        qint64 RowId = 0, Confirmed = -1;
        QString Group;
    };
    // Reads the participants list afresh on each call, keyed by member. The class group's name
    // arrives in the row's GuestName, which is expected empty for a booked member.
    const auto listed = [&] {
        QHash<qint64, TListed> rows;  // by member
        const auto list = TDBClientDaiClaP().GetPresences(qint32(daily));
        EXPECT_TRUE(list);
        if (list)
            for (const TDaiClaPView* v : *list) rows.insert(v->EntityId(), {v->Id(), v->ConfirmedTicket(), v->GuestName()});
        return rows;
    };
    // The id a held row must carry: an enrolment with id 12 is listed as -12, so it cannot be
    // mistaken for a booking's id.
    const auto heldRowOf = [&](qint64 aMember) {
        return -Key(QStringLiteral("SELECT \"Id\" FROM \"SchCEnt\" WHERE \"EntityId\" = ? AND \"SchClasId\" = ?"), {aMember, schedule});
    };
    struct TStep {
        const char* What;
        // Returns void so that the steps can use ASSERT. A failed ASSERT leaves only that step's
        // lambda; the checks of the loop still run.
        std::function<void()> Act;
        // Listed holds every member expected on the list after the step. Held is the part of them
        // listed through the enrolment alone, without a booking.
        QList<qint64> Listed, Held;
    };
    // The steps build on one another and must run in this order: each starts from the bookings and
    // removals left by those before it.
    const TStep steps[] = {
        {"the group's members before any booking of theirs", [] {}, {present, away, o1}, {present, away}},
        {"a presence marked on a held row",
         [&] {
             // The held row has no booking to confirm, so one is made first. The answer itself is
             // kept, and not a TAnswer, because its id is needed below.
             const auto booked = tickets.TakeBruteForce2(qint32(present), qint32(schedule), day);
             ASSERT_TRUE(booked && booked->Success());
             TObjectArena arena;
             TDBList<TId> ids;
             auto* id = arena.Make<TId>();
             id->SetId(booked->Id());
             ids.Add(id);
             ASSERT_TRUE(AnswerOf(tickets.ConfirmTicketListByTrainer(ids, 1)).Success);
             EXPECT_EQ(AnswerOf(tickets.TakeBruteForce2(qint32(present), qint32(schedule), day)).Message,
                       QStringLiteral("O cliente já tem marcação nesta aula."))
                 << "one booking, however often the row is acted on";
         },
         {present, away, o1},
         {away}},
        {"a removal on a held row gives that day's place up",
         [&] {
             // An enrolment holds a place in every class, so giving up one day needs a record of
             // that day: a booking made and then cancelled. The enrolment stays, yet the member is
             // no longer listed.
             const auto booked = tickets.TakeBruteForce2(qint32(away), qint32(schedule), day);
             ASSERT_TRUE(booked && booked->Success());
             ASSERT_TRUE(AnswerOf(tickets.CancelBruteForce(qint32(booked->Id()))).Success);
         },
         {present, o1},
         {}},
        {"the freed place taken; the member who gave it up finds the class full",
         [&] {
             // The three places are now taken by present, o1 and o2. The enrolment of the member
             // who gave the place up no longer lets it into this full class.
             ASSERT_TRUE(AnswerOf(tickets.Take2(qint32(o2), qint32(schedule), day)).Success);
             EXPECT_EQ(AnswerOf(tickets.Take2(qint32(away), qint32(schedule), day)).Message, QStringLiteral("Aula completa."));
         },
         {present, o1, o2},
         {}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act();
        const QHash<qint64, TListed> rows = listed();
        // Compared after every step, so the two figures must move together: 3, 3, 2, 3.
        EXPECT_EQ(Enrolled(schedule, day), rows.size()) << "the figure is the list's";
        // QHash returns its keys in no fixed order, so both lists are sorted before they are
        // compared.
        QList<qint64> members = rows.keys();
        std::sort(members.begin(), members.end());
        QList<qint64> expected = step.Listed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(members, expected);
        for (const qint64 m : step.Listed) {
            const TListed r = rows.value(m);
            if (step.Held.contains(m)) {
                EXPECT_EQ(r.RowId, heldRowOf(m)) << "a held place: the enrolment's id, negated";
                EXPECT_EQ(r.Group, QStringLiteral("Turma Juvenil"));
                EXPECT_EQ(Bookings(m), 0);
            } else {
                EXPECT_GT(r.RowId, 0) << "a booking";
                EXPECT_TRUE(r.Group.isEmpty());
                EXPECT_EQ(Bookings(m), 1);
            }
        }
    }
    // Checked after the last step, so the presence marked in the second one must have outlasted
    // the changes to the other members.
    EXPECT_EQ(listed().value(present).Confirmed, 2) << "confirmed by the staff";
}

}  // namespace
