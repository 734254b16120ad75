// The stand-in's rules of enrolments and bookings: every refusal, forced
// and guest bookings, the confirmation moves and their time limit, blocks,
// the presence list with guests, the day's classes, and who may call what.

#include "ClassBookingsTestSupport.h"

#include "DB.Client.ClassTicket.h"
#include "DB.Client.DaiCla.h"
#include "DB.Client.DaiClaP.h"
#include "DB.Client.NotSchC.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SessioX.h"
#include "DB.Client.WktPMbr.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"

namespace {

using namespace ClassBookingsTest;

// A Monday, the weekday on which the schedules made without a DayWkId are listed. Schedules for 11
// or 12 o'clock are booked with this 18:00 value too, so the day is what finds the class. It must
// not fall before today on the store's clock, or Take2 would refuse it as ended.
const TDateTime kBookingMonday = TDateTime::EncodeDateTime(2026, 1, 5, 18, 0);

::testing::AssertionResult BookingAccepted(const std::unique_ptr<TSysResponseTest>& r) {
    // The null test must come first because the next line reads the response. The result carries
    // the server's message, so a failed check prints why the call was refused.
    if (!r) return ::testing::AssertionFailure() << "no response";
    if (!r->Success()) return ::testing::AssertionFailure() << "refused: " << r->MessageX().toStdString();
    return ::testing::AssertionSuccess();
}

// The bracketed texts can't be mistaken for a server message, so a failed comparison shows whether
// the call was accepted or gave no response at all.
QString BookingRefusal(const std::unique_ptr<TSysResponseTest>& r) {
    if (!r) return QStringLiteral("<no response>");
    if (r->Success()) return QStringLiteral("<accepted>");
    return r->MessageX();
}

// The ids are made in the caller's arena and the list holds pointers to them, so the arena must be
// declared before the list and outlive its use.
std::unique_ptr<TDBList<TId>> BookingIdList(const QList<qint64>& aIds, TObjectArena& aArena) {
    auto list = std::make_unique<TDBList<TId>>();
    for (qint64 id : aIds) {
        auto* i = aArena.Make<TId>();
        i->SetId(id);
        list->Add(i);
    }
    return list;
}

class ClassBookingsStandIn : public TBookingsStandIn {
protected:
    // Gives 0 while the schedule has no daily class. It looks by schedule alone, so use it only
    // where the schedule was booked for a single day.
    static qint64 DailyClass(qint64 aSchClasId) {
        return Id(QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {aSchClasId});
    }
    // Finds a live booking only; a cancelled one does not count. If a member has two, one of them
    // is returned.
    static qint64 Booking(qint64 aSchClasId, qint64 aEntityId) {
        return Id(QStringLiteral("SELECT p.\"Id\" FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ? "
                                 "AND p.\"EntityId\" = ? AND p.\"Canceled\" = 0"),
                  {aSchClasId, aEntityId});
    }
    // Takes the booking's id, not the member's, and reads cancelled bookings as well.
    static qint64 Ticket(qint64 aBooking) { return Id(QStringLiteral("SELECT \"ConfirmedTicket\" FROM \"DaiClaP\" WHERE \"Id\" = ?"), {aBooking}); }
    // Changes the user's row in the store and not a setting of the client, so the refusals tested
    // here come from the server. An empty text is stored as null, which lifts the denial.
    static void Deny(const QString& aRoles) {
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {aRoles.isEmpty() ? QVariant() : QVariant(aRoles), Login()});
    }
    void TearDown() override {
        Deny(QString());
        TBookingsStandIn::TearDown();
    }
};

TEST_F(ClassBookingsStandIn, EnrolmentsAreRefusedForInactiveFullAndRepeatedSchedules) {
    const qint64 full = MakeSchedule({.Places = 1});
    const qint64 inactive = MakeSchedule({.Enabled = 0});
    const qint64 a = Member(0), b = Member(1);
    TDBClientSchCEnt client;
    // Takes the only place, which sets up both the "full" and the "repeat" rows below.
    ASSERT_TRUE(BookingAccepted(client.SubscribeScheduleClass(a, full)));
    struct TRow {
        const char* Name;
        qint64 Entity, SchClas;
        QString Refusal;
    };
    // The "repeat" row uses the full schedule and still expects the message about being enrolled,
    // so the server must look for a repeat before it counts places.
    const TRow rows[] = {
        {"inactive", a, inactive, QStringLiteral("Este horário não está ativo.")},
        {"full", b, full, QStringLiteral("Não existem vagas neste horário.")},
        {"repeat", a, full, QStringLiteral("O cliente já se encontra inscrito neste horário.")},
        {"no such schedule", a, 999999, QStringLiteral("O horário não existe.")},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(BookingRefusal(client.SubscribeScheduleClass(r.Entity, r.SchClas)), r.Refusal);
    }
    // Listed with its class and the class's links, then cancelled once.
    const auto listed = client.GetByEntity(qint32(a), -9999999);
    ASSERT_TRUE(listed);
    // Points into the list above, which has to stay alive while it is used.
    const TSchCEnt* found = nullptr;
    for (const TSchCEnt* e : *listed)
        if (e->SchClasId() && e->SchClasId()->Id() == full) found = e;
    // Stops here when the enrolment is missing, as the next lines read through the pointer.
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found->SchClasId()->ClassXId(), nullptr);
    EXPECT_EQ(found->SchClasId()->ClassXId()->Description(), QStringLiteral("Pilates"));
    EXPECT_TRUE(BookingAccepted(client.UnsubscribeScheduleClass(a, full)));
    // A second cancellation finds no enrolment left and is refused, not silently accepted.
    EXPECT_EQ(BookingRefusal(client.UnsubscribeScheduleClass(a, full)), QStringLiteral("O cliente não está inscrito neste horário."));
    EXPECT_TRUE(BookingAccepted(client.SubscribeScheduleClass(b, full))) << "the place is free again";
}

TEST_F(ClassBookingsStandIn, BookingsAreRefusedForCancelledFullRepeatedAndBlocked) {
    const qint64 sch = MakeSchedule({.Places = 1});
    const qint64 a = Member(0), b = Member(1), c = Member(2);
    TDBClientClassTicket tickets;
    // Making a schedule creates no daily class; the row appears with the first booking.
    EXPECT_EQ(DailyClass(sch), 0);
    ASSERT_TRUE(BookingAccepted(tickets.Take2(qint32(a), qint32(sch), kBookingMonday)));
    const qint64 daily = DailyClass(sch);
    ASSERT_GT(daily, 0) << "the first booking makes the daily class";
    // The schedule's Places = 1 comes back as the daily class's Availability.
    EXPECT_EQ(Id(QStringLiteral("SELECT \"Availability\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {daily}), 1) << "the schedule's rules copied";
    // The class is already full at this point, yet the repeat is what gets reported, so that check
    // comes before the places.
    EXPECT_EQ(BookingRefusal(tickets.Take2(qint32(a), qint32(sch), kBookingMonday)), QStringLiteral("O cliente já tem marcação nesta aula."));
    EXPECT_EQ(BookingRefusal(tickets.Take2(qint32(b), qint32(sch), kBookingMonday)), QStringLiteral("Aula completa."));
    // Forced: despite the places, never twice.
    EXPECT_TRUE(BookingAccepted(tickets.TakeBruteForce2(qint32(b), qint32(sch), kBookingMonday)));
    EXPECT_EQ(BookingRefusal(tickets.TakeBruteForce2(qint32(b), qint32(sch), kBookingMonday)), QStringLiteral("O cliente já tem marcação nesta aula."));
    EXPECT_EQ(DailyClass(sch), daily) << "one daily class per schedule and day";

    // A block of future bookings refuses the member, a forced booking does not.
    const qint64 other = MakeSchedule({.Places = 5});
    TObjectArena arena;
    // The temporary list lives until the call returns, and the arena declared above keeps its ids
    // alive throughout.
    ASSERT_TRUE(BookingAccepted(TDBClientNotSchC().AddNotSchCToMemberList(*BookingIdList({c}, arena))));
    EXPECT_EQ(BookingRefusal(tickets.Take2(qint32(c), qint32(other), kBookingMonday)), QStringLiteral("O cliente tem as reservas bloqueadas."));
    EXPECT_TRUE(BookingAccepted(tickets.TakeBruteForce2(qint32(c), qint32(other), kBookingMonday)));

    // The daily class exists here only thanks to the forced booking just made. A cancelled class
    // outranks everything else: normal, forced and guest bookings are all refused, although four
    // of the five places are free.
    Exec(QStringLiteral("UPDATE main.\"DaiCla\" SET \"Canceled\" = 1 WHERE \"Id\" = ?"), {DailyClass(other)});
    EXPECT_EQ(BookingRefusal(tickets.Take2(qint32(a), qint32(other), kBookingMonday)), QStringLiteral("Aula cancelada."));
    EXPECT_EQ(BookingRefusal(tickets.TakeBruteForce2(qint32(a), qint32(other), kBookingMonday)), QStringLiteral("Aula cancelada."));
    EXPECT_EQ(BookingRefusal(tickets.TakeTicketGuest(qint32(other), kBookingMonday, QStringLiteral("Rui"))), QStringLiteral("Aula cancelada."));
}

TEST_F(ClassBookingsStandIn, GuestsAreListedUnderTheGuestIdWithTheirNames) {
    const qint64 sch = MakeSchedule({.Places = 3});
    TDBClientClassTicket tickets;
    // A name of spaces alone counts as empty.
    EXPECT_EQ(BookingRefusal(tickets.TakeTicketGuest(qint32(sch), kBookingMonday, QStringLiteral("  "))), QStringLiteral("Indique o nome do convidado."));
    ASSERT_TRUE(BookingAccepted(tickets.TakeTicketGuest(qint32(sch), kBookingMonday, QStringLiteral("Rui Convidado"))));
    ASSERT_TRUE(BookingAccepted(tickets.TakeTicketGuest(qint32(sch), kBookingMonday, QStringLiteral("Ana Convidada"))));
    ASSERT_TRUE(BookingAccepted(tickets.Take2(qint32(Member(0)), qint32(sch), kBookingMonday)));
    const auto presences = TDBClientDaiClaP().GetPresences(qint32(DailyClass(sch)));
    ASSERT_TRUE(presences);
    QStringList guests;
    int members = 0;
    for (const TDaiClaPView* p : *presences) {
        // Guests share one id, so only GuestName tells them apart.
        if (p->EntityId() == -8888888) guests << p->GuestName();
        else if (p->EntityId() == Member(0)) ++members;
    }
    // Sorted because the order of the list is not part of the rule.
    guests.sort();
    EXPECT_EQ(guests, (QStringList{QStringLiteral("Ana Convidada"), QStringLiteral("Rui Convidado")}));
    EXPECT_EQ(members, 1);
    // A block sent for the guests' party blocks nobody.
    TObjectArena arena;
    // With the guests' party as its only id the call is refused, instead of being accepted and
    // doing nothing.
    EXPECT_FALSE(BookingAccepted(TDBClientNotSchC().AddNotSchCToMemberList(*BookingIdList({-8888888}, arena))));
}

TEST_F(ClassBookingsStandIn, ConfirmationsMoveBetweenMemberAndStaffWithinTheTimeLimit) {
    const qint64 sch = MakeSchedule({.Places = 5});
    const qint64 a = Member(0), b = Member(1);
    TDBClientClassTicket tickets;
    // A class of the past: before today's date on the store's clock. It
    // takes members only when forced (after the desk's warning), as present.
    const TDateTime past = TDateTime::EncodeDateTime(2025, 10, 6, 18, 0);
    EXPECT_EQ(BookingRefusal(tickets.Take2(qint32(a), qint32(sch), past)),
              QStringLiteral("A aula já terminou: o cliente só pode ser registado como presença."));
    // Forcing gets past the ended class and records the member as present, so the booking starts
    // at 2 and not at 0.
    ASSERT_TRUE(BookingAccepted(tickets.TakeBruteForce2(qint32(a), qint32(sch), past)));
    ASSERT_TRUE(BookingAccepted(tickets.TakeBruteForce2(qint32(b), qint32(sch), past)));
    const qint64 ba = Booking(sch, a), bb = Booking(sch, b);
    EXPECT_EQ(Ticket(ba), 2) << "a presence the staff recorded";
    // The two bookings are set to 1 and 0 by hand to cover both starting values: confirming adds
    // the staff's 2 and cancelling takes it off again, so they go 1, 3, 1 and 0, 2, 0.
    Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 1 WHERE \"Id\" = ?"), {ba});  // the member confirmed
    Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 0 WHERE \"Id\" = ?"), {bb});  // nobody confirmed yet
    TObjectArena arena;
    const auto both = BookingIdList({ba, bb}, arena);
    // The second argument 1 keeps the time limit on. The refusal changes nothing: the member's 1
    // is still there afterwards.
    EXPECT_EQ(BookingRefusal(tickets.ConfirmTicketListByTrainer(*both, 1)),
              QStringLiteral("O tempo máximo para confirmação de presenças foi ultrapassado."));
    EXPECT_EQ(Ticket(ba), 1);
    // With 0 the limit is not applied, and the same list for the same old class is accepted.
    ASSERT_TRUE(BookingAccepted(tickets.ConfirmTicketListByTrainer(*both, 0)));
    EXPECT_EQ(Ticket(ba), 3) << "member and staff";
    EXPECT_EQ(Ticket(bb), 2) << "staff";
    // Only the staff's part goes; the member's own confirmation stays.
    ASSERT_TRUE(BookingAccepted(tickets.CancelConfirmedTicketListByTrainer(*both, 0)));
    EXPECT_EQ(Ticket(ba), 1);
    EXPECT_EQ(Ticket(bb), 0);

    // Removing a booking annuls it once.
    EXPECT_TRUE(BookingAccepted(tickets.CancelBruteForce(qint32(bb))));
    // The booking is no longer live, so the second removal is refused.
    EXPECT_FALSE(BookingAccepted(tickets.CancelBruteForce(qint32(bb))));
    const auto presences = TDBClientDaiClaP().GetPresences(qint32(DailyClass(sch)));
    ASSERT_TRUE(presences);
    // Two bookings less the removed one: cancelled bookings are not listed.
    EXPECT_EQ(presences->Count(), 1);
}

TEST_F(ClassBookingsStandIn, TheDayListsItsClassesWithTheirDailyClassAndCounts) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Ritmo Latino"), .StartHour = 11, .Places = 12});
    // Same modality and hour as the first schedule, so only the weekday can keep it off Monday's
    // list.
    const qint64 tuesday = MakeSchedule({.Modality = QStringLiteral("Ritmo Latino"), .DayWkId = 3, .StartHour = 11});
    TDBClientDaiCla days;
    // Gives the daily class's id, the subscribers, the confirmed and the places, in that order. An
    // empty result means either no response or a day without this schedule, so assert it before
    // reading the values.
    auto rowOf = [&](qint64 aSch, TDateTime aDate, qint32 aTrainer) -> std::optional<std::tuple<qint64, qint64, qint64, int>> {
        const auto list = days.GetDailyClassesByTrainer2(aDate, qint32(DemoClub()), aTrainer, -9999999);
        if (!list) return std::nullopt;
        for (const TSchClaView* v : *list)
            if (v->SchClasId() == aSch) return std::make_tuple(v->DaiClaId(), v->SubscriberCount(), v->ConfirmedCount(), v->Availability());
        return std::nullopt;
    };
    const auto before = rowOf(sch, kBookingMonday, -9999999);
    ASSERT_TRUE(before);
    // A schedule is listed even before its first booking, with 0 as the daily class's id and its
    // own places as the availability.
    EXPECT_EQ(std::get<0>(*before), 0) << "no daily class yet";
    EXPECT_EQ(std::get<3>(*before), 12);
    EXPECT_FALSE(rowOf(tuesday, kBookingMonday, -9999999)) << "another weekday";
    EXPECT_FALSE(rowOf(sch, kBookingMonday, qint32(Member(0)))) << "another trainer's filter";
    ASSERT_TRUE(BookingAccepted(TDBClientClassTicket().Take2(qint32(Member(0)), qint32(sch), kBookingMonday)));
    // Asks with the schedule's own trainer this time, which must keep the class in the list,
    // unlike the member's id used as a trainer above.
    const auto after = rowOf(sch, kBookingMonday, qint32(Trainer()));
    ASSERT_TRUE(after);
    EXPECT_GT(std::get<0>(*after), 0);
    EXPECT_EQ(std::get<1>(*after), 1);
    EXPECT_EQ(std::get<2>(*after), 0);

    // "Não Realizada": the daily class without bookings, once.
    const qint64 empty = MakeSchedule({.Modality = QStringLiteral("Ritmo Latino"), .StartHour = 21});
    // Creates the daily class without any booking. The second call finds it and is refused, which
    // keeps one daily class per schedule and day.
    ASSERT_TRUE(BookingAccepted(days.CreateEmptyDaiCla(qint32(empty), kBookingMonday)));
    EXPECT_GT(DailyClass(empty), 0);
    EXPECT_FALSE(BookingAccepted(days.CreateEmptyDaiCla(qint32(empty), kBookingMonday)));
}

// A member is one place whatever booked her: two bookings of the same day
// (as the demo's seeds left some), or her class group and a booking; each
// guest is a person. The day's "Inscritos" and "Confirmados", the list and
// the full class all count people.
TEST_F(ClassBookingsStandIn, AMemberBookedTwiceIsOnePlaceInTheListAndEveryCount) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Ioga"), .StartHour = 12, .Places = 6});
    const qint64 twice = Member(0), grouped = Member(1), other = Member(2), late = Member(3), refused = Member(4);
    TDBClientClassTicket tickets;
    // Enrolled here and booked just below, so she would count twice if enrolments and bookings
    // were simply added up.
    ASSERT_TRUE(BookingAccepted(TDBClientSchCEnt().SubscribeScheduleClass(qint32(grouped), qint32(sch))));
    for (const qint64 m : {twice, grouped, other}) ASSERT_TRUE(BookingAccepted(tickets.Take2(qint32(m), qint32(sch), kBookingMonday)));
    ASSERT_TRUE(BookingAccepted(tickets.TakeTicketGuest(qint32(sch), kBookingMonday, QStringLiteral("Rui Convidado"))));
    ASSERT_TRUE(BookingAccepted(tickets.TakeTicketGuest(qint32(sch), kBookingMonday, QStringLiteral("Ana Convidada"))));
    // Her second live booking, both confirmed by the staff.
    const qint64 first = Booking(sch, twice);
    // The booking calls refuse a second live booking, forced or not, so the duplicate is copied
    // straight into the store under a new key, inside a transaction.
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        ServerKit::CloneRow(store, QStringLiteral("DaiClaP"), first, store.NextKey(TDaiClaP::StaticMeta), {});
        store.Commit();
    });
    // Matches by member and class and not by booking id, so both her rows become 2; counting rows
    // would then give two confirmed.
    Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 2 WHERE \"EntityId\" = ? AND \"DaiClaId\" = ?"), {twice, DailyClass(sch)});
    // Three members, two guests and the copied row make six live rows for five people. The checks
    // below depend on this gap.
    ASSERT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" WHERE \"DaiClaId\" = ? AND \"Canceled\" = 0"), {DailyClass(sch)}), 6);

    // Returns -1 for both when the class is not listed, which no real count can equal.
    const auto day = [&]() -> std::pair<qint64, qint64> {
        const auto list = TDBClientDaiCla().GetDailyClassesByTrainer2(kBookingMonday, qint32(DemoClub()), -9999999, -9999999);
        if (list)
            for (const TSchClaView* v : *list)
                if (v->SchClasId() == sch) return {v->SubscriberCount(), v->ConfirmedCount()};
        return {-1, -1};
    };
    EXPECT_EQ(day(), (std::pair<qint64, qint64>{5, 1})) << "three members and two guests; one of them confirmed";
    const auto presences = TDBClientDaiClaP().GetPresences(qint32(DailyClass(sch)));
    ASSERT_TRUE(presences);
    QHash<qint64, int> rows;
    for (const TDaiClaPView* p : *presences) ++rows[p->EntityId()];
    EXPECT_EQ(presences.get()->Count(), 5);
    EXPECT_EQ(rows.value(twice), 1);
    EXPECT_EQ(rows.value(grouped), 1);
    // Guests are not merged although they share an id: each one keeps a row and a place.
    EXPECT_EQ(rows.value(-8888888), 2);
    for (const TDaiClaPView* p : *presences) {
        if (p->EntityId() == twice) {
            EXPECT_EQ(p->ConfirmedTicket(), 2) << "her row shows the staff's confirmation";
        }
    }
    // The list's view model: as many rows as "Inscritos".
    TViewModelTrainerDailyClassesPresences list;
    // Both callbacks set the flag, so the wait also ends when the load fails; the title then shows
    // the difference.
    bool loaded = false;
    list.GetPresences(DailyClass(sch), [&] { loaded = true; }, [&](const QString&) { loaded = true; });
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    EXPECT_EQ(list.Title(), QStringLiteral("5 Inscritos"));
    // The sixth place is free: one more member books it, and the next finds the class full.
    ASSERT_TRUE(BookingAccepted(tickets.Take2(qint32(late), qint32(sch), kBookingMonday)));
    // With Places = 6, five people leave one place and the late member takes it. Had the six rows
    // been counted, her booking would already have been refused.
    EXPECT_EQ(BookingRefusal(tickets.Take2(qint32(refused), qint32(sch), kBookingMonday)), QStringLiteral("Aula completa."));
    EXPECT_EQ(day().first, 6);
}

TEST_F(ClassBookingsStandIn, EachCallNeedsItsPermission) {
    const qint64 sch = MakeSchedule({.Places = 5});
    const qint64 a = Member(0);
    ASSERT_TRUE(BookingAccepted(TDBClientClassTicket().Take2(qint32(a), qint32(sch), kBookingMonday)));
    const qint64 booking = Booking(sch, a);
    const qint64 session = Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"SessioX\""));
    // The calls are kept as functions because each must run later, in the loop, while its
    // permission is denied. They capture by reference, so the ids and the arena must outlive the
    // rows.
    struct TRow {
        const char* Name;
        QString Denied;
        std::function<void()> Call;
    };
    TObjectArena arena;
    const auto ids = BookingIdList({booking}, arena);
    const auto members = BookingIdList({a}, arena);
    const TRow rows[] = {
        {"enrol (51)", "#51;", [&] { TDBClientSchCEnt().SubscribeScheduleClass(a, sch); }},
        {"unenrol (51)", "#51;", [&] { TDBClientSchCEnt().UnsubscribeScheduleClass(a, sch); }},
        {"book (717)", "#717;", [&] { TDBClientClassTicket().Take2(qint32(Member(1)), qint32(sch), kBookingMonday); }},
        {"forced booking (717)", "#717;", [&] { TDBClientClassTicket().TakeBruteForce2(qint32(Member(1)), qint32(sch), kBookingMonday); }},
        {"guest (717)", "#717;", [&] { TDBClientClassTicket().TakeTicketGuest(qint32(sch), kBookingMonday, QStringLiteral("X")); }},
        {"remove (718)", "#718;", [&] { TDBClientClassTicket().CancelBruteForce(qint32(booking)); }},
        {"no time limit (716)", "#716;", [&] { TDBClientClassTicket().ConfirmTicketListByTrainer(*ids, 0); }},
        {"block (719)", "#719;", [&] { TDBClientNotSchC().AddNotSchCToMemberList(*members); }},
        {"remarks (2011)", "#2011;", [&] { TDBClientSessioX().SetRemarks(qint32(session), QStringLiteral("x")); }},
    };
    // A missing permission surfaces as an exception, unlike a refusal by a rule, which comes back
    // as a response with a message. The check is not fatal, so the denial is lifted again before
    // the next row.
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Name);
        Deny(r.Denied);
        EXPECT_ANY_THROW(r.Call());
        Deny(QString());
    }
    // With the time limit on, 716 is not needed: the limit answers (for a
    // class before today, recorded as a presence after the desk's question).
    const TDateTime past = TDateTime::EncodeDateTime(2025, 10, 6, 18, 0);
    ASSERT_TRUE(BookingAccepted(TDBClientClassTicket().TakeBruteForce2(qint32(a), qint32(sch), past)));
    // The schedule now has two daily classes, in October and in January, and Booking could return
    // either one. The start, compared in milliseconds, picks the past one.
    const auto pastIds = BookingIdList({Id(QStringLiteral("SELECT p.\"Id\" FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                                          "WHERE d.\"SchClasId\" = ? AND d.\"ClassStart\" = ? AND p.\"EntityId\" = ?"),
                                           {sch, past.Ms(), a})},
                                       arena);
    // The call must return the time limit's message and not throw. TearDown lifts this denial.
    Deny(QStringLiteral("#716;"));
    EXPECT_EQ(BookingRefusal(TDBClientClassTicket().ConfirmTicketListByTrainer(*pastIds, 1)),
              QStringLiteral("O tempo máximo para confirmação de presenças foi ultrapassado."));
}

TEST_F(ClassBookingsStandIn, RemarksKeepEveryCharacterTyped) {
    const qint64 session = Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"SessioX\""));
    // Guards against a store without sessions, where the remarks below would have no row to go to.
    ASSERT_GT(session, 0);
    TDBClientSessioX client;
    // The texts hold what an encoded request could damage: a lone percent sign, a doubled one,
    // characters with a meaning in a URL, and accented letters. The caller encodes once and the
    // stored text must equal what was typed, so one decoding too many would spoil it.
    for (const QString& text : {QStringLiteral("50% feito"), QStringLiteral("100%%"), QStringLiteral("a+b / c?d#e"), QStringLiteral("çãé ü")}) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(BookingAccepted(client.SetRemarks(qint32(session), TDBClientWktPMbr::PercentEncodeRemarks(text))));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Remarks\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}).toString(), text);
    }
    // Sixty-one characters are too many: the call is refused, and the remark is not accepted in a
    // shortened form.
    EXPECT_FALSE(BookingAccepted(client.SetRemarks(qint32(session), TDBClientWktPMbr::PercentEncodeRemarks(QString(61, QLatin1Char('x'))))));
}

}  // namespace
