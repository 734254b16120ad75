// What the appointment editor writes on the stand-in: deleting a single
// appointment or occurrences of a series, the PT session an appointment
// books (linked, moved, released), the sessions still to book and the
// session marked as given, with the permissions that guard them.

#include "ServerTestEnv.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.SessioX.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Server.AgendaSessions.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

// Checks appointment deletion, session links and session confirmation by calling the agenda's
// clients, or the server's own link routine, and reading the tables back with SQL. SetUp finds a
// club, a member and a trainer in the demo data; StoredEvent and StoredSession use those ids to
// write rows straight through the server's store, without the client calls under test. The row ids
// they return go to the client calls and to the SQL that verifies the result. Permission tests
// write the denial first and then sign in again, and TearDown lifts it for the next test.
qint64 AgendaIdOf(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }

class ServerAgendaEditor : public TServerFixture {
protected:
    // Signs in before anything else and looks up the ids that the helpers put in their rows. A
    // lookup that finds no row yields 0, so the three assertions stop the test here instead of
    // letting it store rows with broken references.
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
        FClub = AgendaIdOf(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));
        FMember = AgendaIdOf(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00003'"));
        FTrainer = AgendaIdOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'"));
        ASSERT_GT(FClub, 0);
        ASSERT_GT(FMember, 0);
        ASSERT_GT(FTrainer, 0);
    }
    void TearDown() override {
        // Runs after a failed assertion too, so a denial written by DenyToSales cannot leak into
        // the next test. It needs the server, hence its place before the base class's TearDown.
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
        FModule.reset();
        TServerFixture::TearDown();
    }

    // A stored appointment; a repeating one runs from aStart to aLastDay.
    qint64 StoredEvent(TDateTime aStart, int aFrequency, TDateTime aLastDay, int aCategory = 0) {
        qint64 id = 0;
        // The lambda fills id by reference and the helper returns it straight afterwards, so this
        // relies on RunOnServer having finished the work when it comes back.
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* e = arena.Make<TEvent>();
            e->SetTitle(QStringLiteral("Teste"));
            e->SetStartEvent(aStart);
            // Joins the last day's date to the end time of one occurrence. A 10:00 start with a
            // last day of 27 April gives 27 April 11:00; for a single appointment the last day is
            // the start day. MsOfDay drops the date, so aStart has to be earlier than 23:00 for
            // the end to stay after the start.
            e->SetEndEvent(aLastDay.DatePart().AddMs(aStart.AddHours(1).MsOfDay()));
            e->SetDuration(60);
            // The tests pass 0 for an appointment that does not repeat and 2 for a weekly series.
            e->SetEventFrequencyId(aFrequency);
            e->SetEventVersion(1);
            auto* club = arena.Make<TClub>();
            // A reference needs just the key of an existing row, so the club is an empty object
            // with its id; member, trainer and appointment are referenced the same way in
            // StoredSession.
            club->SetId(FClub);
            e->SetClubId(club);
            if (aCategory) {
                auto* tp = arena.Make<TEventTp>();
                tp->SetTitle(QStringLiteral("Categoria %1").arg(aCategory));
                tp->SetEventColor(QStringLiteral("#FF000000"));
                tp->SetEventCategoryId(aCategory);
                tp->SetEnabled(1);
                // The new type is saved before the appointment that refers to it, so the reference
                // points to a stored row. With aCategory 0 no type is made and the appointment has
                // none.
                s.Store().Save(tp);
                e->SetEventTpId(tp);
            }
            id = s.Store().Save(e);
        });
        return id;
    }
    // A session of the test's member: status, trainer (0: none), appointment (0: none).
    qint64 StoredSession(int aStatus, qint64 aTrainer, qint64 aEvent = 0) {
        qint64 id = 0;
        Server().RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* x = arena.Make<TSessioX>();
            x->SetCreated(s.Store().Now());
            x->SetSessionTime(45);
            // In these tests 0 is a session still open, 1 one already given and 2 a cancelled one.
            x->SetSessioXStatusId(aStatus);
            auto* m = arena.Make<TMember>();
            m->SetId(FMember);
            x->SetMemberId(m);
            // Trainer 0 leaves the reference unset instead of storing a zero key, which is how a
            // session that belongs to no trainer is made.
            if (aTrainer) {
                auto* t = arena.Make<TEntity>();
                t->SetId(aTrainer);
                x->SetEntityIdOw(t);
            }
            if (aEvent) {
                auto* e = arena.Make<TEvent>();
                e->SetId(aEvent);
                x->SetEventId(e);
            }
            id = s.Store().Save(x);
        });
        return id;
    }
    // The occurrence the agenda shows on a day.
    std::unique_ptr<TSysResponseTest> DeleteOccurrence(qint64 aId, TDateTime aStart, int aScope, int aCategory = 0) {
        TObjectArena arena;
        // Builds by hand what the agenda would send: the series' id with the start of one
        // occurrence. aStart therefore tells the server which day is meant, while the stored row
        // keeps the start of the whole series.
        auto* v = arena.Make<TEventView>();
        v->SetId(aId);
        v->SetStartEvent(aStart);
        v->SetEndEvent(aStart.AddHours(1));
        if (aCategory) {
            auto* tp = arena.Make<TEventTpView>();
            tp->SetEventCategoryId(aCategory);
            v->SetEventTpId(tp);
        }
        // Scope 0 makes no choice, 1 removes this occurrence and 2 removes it with those that
        // follow. The answer may be null or a failure, so callers check the pointer before they
        // read it.
        return TDBClientCalendarEvent().Delete2_V2(v, aScope);
    }
    static qint64 Exceptions(qint64 aEvent) {
        return AgendaIdOf(QStringLiteral("SELECT COUNT(*) FROM \"EventEx\" WHERE \"EventId\" = ?"), {aEvent});
    }
    static bool EventExists(qint64 aEvent) {
        return AgendaIdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"Id\" = ?"), {aEvent}) == 1;
    }
    // For a series EndEvent carries two facts: its date is the last day of the series and its time
    // is when each occurrence ends. DeleteScopes checks them separately.
    static TDateTime LastDay(qint64 aEvent) {
        return TDateTime::FromMs(AgendaIdOf(QStringLiteral("SELECT \"EndEvent\" FROM \"Event\" WHERE \"Id\" = ?"), {aEvent}));
    }
    // Replaces the whole list of denied permissions, written as a number between # and a
    // semicolon. Both callers sign in as the sales user after this call, so that the new session
    // starts with the denial in place.
    static void DenyToSales(const char* aDenied) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'comercial@demo.vantor'"),
                       {QString::fromLatin1(aDenied)});
    }

    std::unique_ptr<TRestConnection> FModule;
    qint64 FClub = 0, FMember = 0, FTrainer = 0;
};

// A Monday, 2 March 2026 at 10:00, so adding a multiple of seven days gives the start of another
// occurrence of a weekly series.
const TDateTime kMonday = TDateTime::EncodeDateTime(2026, 3, 2, 10, 0);

// The steps after the single appointment work on one series and build on each other: the exclusion
// made with scope 1 must survive the later cut, and the last step needs the series still stored.
TEST_F(ServerAgendaEditor, DeleteScopes) {
    // The exact text the server answers when a series is to be deleted without a scope. It is
    // compared whole, so a change of wording on the server fails the test.
    const QString marker = QStringLiteral("Calendário: Mostra opção para seleção.");
    const TDateTime lastDay = kMonday.AddDays(56);

    const qint64 single = StoredEvent(kMonday, 0, kMonday);
    const qint64 booked = StoredSession(0, FTrainer, single);
    auto a = DeleteOccurrence(single, kMonday, 0);
    ASSERT_TRUE(a && a->Success()) << (a ? a->MessageX().toStdString() : "");
    EXPECT_FALSE(EventExists(single));
    EXPECT_EQ(AgendaIdOf(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" WHERE \"Id\" = ? AND \"EventId\" IS NULL"), {booked}), 1)
        << "the session of a deleted appointment is free again";

    // Nine Mondays, from 2 March to 27 April.
    const qint64 weekly = StoredEvent(kMonday, 2, lastDay);
    // Scope 0 was enough for the single appointment above, but on a series it is ambiguous: the
    // call must fail with the marker and delete nothing.
    a = DeleteOccurrence(weekly, kMonday.AddDays(14), 0);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Success());
    EXPECT_EQ(a->MessageX(), marker);
    EXPECT_TRUE(EventExists(weekly));

    a = DeleteOccurrence(weekly, kMonday.AddDays(14), 1);
    ASSERT_TRUE(a && a->Success());
    EXPECT_EQ(Exceptions(weekly), 1);
    // The exclusion is stored as the day at midnight, 16 March 00:00, and not as the 10:00 start
    // of the occurrence.
    EXPECT_EQ(AgendaIdOf(QStringLiteral("SELECT \"ExceptionDate\" FROM \"EventEx\" WHERE \"EventId\" = ?"), {weekly}),
              kMonday.AddDays(14).DatePart().Ms());
    a = DeleteOccurrence(weekly, kMonday.AddDays(14), 1);
    ASSERT_TRUE(a && a->Success());
    EXPECT_EQ(Exceptions(weekly), 1) << "the same occurrence is excluded once";

    // Cutting from 30 March moves the last day to the day before, 29 March, and leaves the time at
    // 11:00. The exclusion of 16 March lies before the cut, so its row stays.
    a = DeleteOccurrence(weekly, kMonday.AddDays(28), 2);
    ASSERT_TRUE(a && a->Success());
    EXPECT_TRUE(EventExists(weekly));
    EXPECT_EQ(LastDay(weekly).Date(), kMonday.AddDays(27).Date());
    EXPECT_EQ(LastDay(weekly).Time(), QTime(11, 0)) << "the series keeps its end time";
    EXPECT_EQ(Exceptions(weekly), 1);

    // Nothing would be left before the first occurrence, so the series is deleted instead of
    // shortened, and its exclusion row goes with it.
    a = DeleteOccurrence(weekly, kMonday, 2);
    ASSERT_TRUE(a && a->Success());
    EXPECT_FALSE(EventExists(weekly)) << "from the first occurrence the series goes";
    EXPECT_EQ(Exceptions(weekly), 0);
}

// Separates two kinds of refusal: a bad request comes back as an answer without success, while a
// missing permission reaches the caller as an exception.
TEST_F(ServerAgendaEditor, DeleteRefusals) {
    const qint64 weekly = StoredEvent(kMonday, 2, kMonday.AddDays(21));
    // The series ends on 23 March and this asks for 11 May. It is a Monday too, so the refusal
    // comes from the range and not from the weekday.
    auto a = DeleteOccurrence(weekly, kMonday.AddDays(70), 1);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Success()) << "a day outside the series";
    a = DeleteOccurrence(weekly, kMonday, 5);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Success()) << "an unknown scope";

    // The group class does not repeat and is deleted with scope 0, the combination that succeeds
    // in DeleteScopes, which leaves category 17 as the reason for the refusal.
    const qint64 groupClass = StoredEvent(kMonday, 0, kMonday, 17);
    a = DeleteOccurrence(groupClass, kMonday, 0, 17);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Success());
    EXPECT_TRUE(EventExists(groupClass));

    a = DeleteOccurrence(987654321, kMonday, 0);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Success());

    DenyToSales("#602;");
    FModule = SignedIn(QStringLiteral("comercial@demo.vantor"));
    // Stored through the server's store and not through the client, so the row exists although the
    // signed-in user lacks the permission.
    const qint64 single = StoredEvent(kMonday, 0, kMonday);
    EXPECT_THROW(DeleteOccurrence(single, kMonday, 0), std::exception);
    EXPECT_TRUE(EventExists(single));
}

// Calls the server's link routine directly, without a client save around it, to pin down its rule:
// an appointment holds one session at most, and naming another or none frees the one it held.
TEST_F(ServerAgendaEditor, SessionLinkFollowsTheAppointment) {
    const qint64 event = StoredEvent(kMonday, 0, kMonday);
    const qint64 first = StoredSession(0, FTrainer);
    const qint64 second = StoredSession(0, FTrainer);
    auto linkedTo = [](qint64 aSession) {
        return AgendaIdOf(QStringLiteral("SELECT COALESCE(\"EventId\", 0) FROM \"SessioX\" WHERE \"Id\" = ?"), {aSession});
    };
    auto scheduling = [](qint64 aSession) {
        return AgendaIdOf(QStringLiteral("SELECT \"Scheduling\" FROM \"SessioX\" WHERE \"Id\" = ?"), {aSession});
    };
    auto link = [&](qint64 aSession) {
        Server().RunOnServer([&](TVantorService& s) { AgendaSessions::LinkEventSession(s.Store(), event, aSession, kMonday); });
    };
    // Read before the first link, because the later comparisons must show that linking and
    // releasing both leave this date alone, although the routine is given the appointment's start.
    const qint64 quotaStart = scheduling(first);
    link(first);
    EXPECT_EQ(linkedTo(first), event);
    EXPECT_EQ(scheduling(first), quotaStart) << "the link keeps the quota's start";
    link(second);
    EXPECT_EQ(linkedTo(first), 0) << "a session the appointment no longer names is released";
    EXPECT_EQ(scheduling(first), quotaStart);
    EXPECT_EQ(linkedTo(second), event);
    // Session 0 means the appointment names none, so the session it still holds is released.
    link(0);
    EXPECT_EQ(linkedTo(second), 0);
}

// Covers the same rule through the client's save, in three rounds on one appointment: created with
// the first session, changed to the second, then saved with none.
TEST_F(ServerAgendaEditor, TheAgendasSaveLinksAndReleasesTheSession) {
    const qint64 first = StoredSession(0, FTrainer);
    const qint64 second = StoredSession(0, FTrainer);
    auto linkedTo = [](qint64 aSession) {
        return AgendaIdOf(QStringLiteral("SELECT COALESCE(\"EventId\", 0) FROM \"SessioX\" WHERE \"Id\" = ?"), {aSession});
    };
    TObjectArena arena;
    auto* v = arena.Make<TEventView>();
    v->SetTitle(QStringLiteral("Sessão PT"));
    // 18 September 2026 from 16:00 to 17:00, well away from the March and April dates of the other
    // tests.
    v->SetStartEvent(kMonday.AddDays(200).AddHours(6));
    v->SetEndEvent(kMonday.AddDays(200).AddHours(7));
    v->SetDuration(60);
    v->SetEventVersion(1);
    auto* club = arena.Make<TClubView>();
    club->SetId(FClub);
    v->SetClubId(club);
    auto* session = arena.Make<TSessioXViewAur>();
    session->SetId(first);
    session->SetSessionTime(45);
    v->SetSessioXId(session);
    auto saved = TDBClientCalendarEvent().SaveUpdate2_V2(v, true, 0);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    // The view had no id on the first save, so the server created the appointment and its id is
    // known from the answer alone.
    const qint64 event = saved->Id();
    EXPECT_EQ(linkedTo(first), event);
    EXPECT_NE(AgendaIdOf(QStringLiteral("SELECT \"Scheduling\" FROM \"SessioX\" WHERE \"Id\" = ?"), {first}), v->StartEvent().Ms())
        << "the session keeps its quota's start";

    // With the id set, the next save changes the stored appointment. The view still points to the
    // same session object, so giving that object another id is enough to name the second session.
    v->SetId(event);
    session->SetId(second);
    saved = TDBClientCalendarEvent().SaveUpdate2_V2(v, true, 0);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    EXPECT_EQ(linkedTo(second), event);
    EXPECT_EQ(linkedTo(first), 0) << "the session the appointment no longer names is free";

    v->SetSessioXId(nullptr);
    saved = TDBClientCalendarEvent().SaveUpdate2_V2(v, true, 0);
    ASSERT_TRUE(saved && saved->Success());
    EXPECT_EQ(linkedTo(second), 0);
}

TEST_F(ServerAgendaEditor, SessionsStillToBook) {
    // MIN over no rows is null and reads as 0. In that case the list below gets 0 in place of a
    // session, an id no stored row has, and the check on another trainer's session passes without
    // testing anything.
    const qint64 otherTrainer = AgendaIdOf(QStringLiteral("SELECT MIN(\"Id\") FROM \"Entity\" WHERE \"EntityTypeId\" = 5 AND \"Id\" <> ?"), {FTrainer});
    const qint64 event = StoredEvent(kMonday, 0, kMonday);
    const qint64 open = StoredSession(0, FTrainer);
    // A session without a trainer can be given by whoever books it, so the list for one trainer
    // must include it next to the trainer's own.
    const qint64 nobodys = StoredSession(0, 0);
    const QList<qint64> left{StoredSession(1, FTrainer), StoredSession(2, FTrainer), StoredSession(0, FTrainer, event),
                             otherTrainer > 0 ? StoredSession(0, otherTrainer) : 0};
    TDBClientSessioX client;  // holds the sessions the list points to
    auto list = client.GetNotScheduledByMemberAndEntityOw(qint32(FMember), qint32(FTrainer));
    ASSERT_TRUE(list);
    QList<qint64> ids;
    for (const TSessioX* s : *list) ids.append(s->Id());
    EXPECT_TRUE(ids.contains(open));
    EXPECT_TRUE(ids.contains(nobodys));
    for (qint64 id : left) EXPECT_FALSE(ids.contains(id)) << "given, cancelled, booked or another trainer's: " << id;
}

TEST_F(ServerAgendaEditor, ConfirmGivesAnOpenSessionOnly) {
    const qint64 open = StoredSession(0, FTrainer);
    auto a = TDBClientSessioX().Confirm(qint32(open));
    ASSERT_TRUE(a && a->Success()) << (a ? a->MessageX().toStdString() : "");
    EXPECT_EQ(AgendaIdOf(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {open}), 1);
    EXPECT_GT(AgendaIdOf(QStringLiteral("SELECT \"DoneDate\" FROM \"SessioX\" WHERE \"Id\" = ?"), {open}), 0);
    // The session was stored without a user, so this value comes from Confirm: it records the
    // login that gave the session.
    EXPECT_EQ(AgendaIdOf(QStringLiteral("SELECT \"UserXId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {open}),
              AgendaIdOf(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")));

    struct TCase {
        qint64 Session;
        const char* Message;
    };
    // The first case reuses the session confirmed above, now in state 1; the second stores a
    // cancelled one. Each state has its own message, and the text is compared whole.
    for (const TCase& c : {TCase{open, "A sessão já se encontra confirmada."}, TCase{StoredSession(2, FTrainer), "A sessão encontra-se cancelada."}}) {
        a = TDBClientSessioX().Confirm(qint32(c.Session));
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->Success());
        EXPECT_EQ(a->MessageX(), QString::fromUtf8(c.Message));
    }

    DenyToSales("#2011;");
    FModule = SignedIn(QStringLiteral("comercial@demo.vantor"));
    const qint64 another = StoredSession(0, FTrainer);
    EXPECT_THROW(TDBClientSessioX().Confirm(qint32(another)), std::exception);
    // State 0 shows that the permission was checked before anything was written.
    EXPECT_EQ(AgendaIdOf(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {another}), 0);
}

TEST_F(ServerAgendaEditor, SeedHoldsSessionsToBookAndAConvertedAppointment) {
    const qint64 member = AgendaIdOf(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00003'"));
    TDBClientSessioX client;
    auto list = client.GetNotScheduledByMemberAndEntityOw(qint32(member), qint32(FTrainer));
    ASSERT_TRUE(list);
    EXPECT_GE(list->Count(), 3);
    // Each with its quota and the quota's plan, as the picker shows them.
    int withQuota = 0;
    for (const TSessioX* s : *list) {
        // Reads the plan's name by a separate path, from session to quota to product, to compare
        // with the nested objects the client filled. A session without a quota finds no row, gives
        // an empty text and is skipped.
        const QString plan = ScalarOnServer(QStringLiteral("SELECT p.\"Description\" FROM \"SessioX\" x JOIN \"PerPay\" q ON q.\"Id\" = x.\"PerPayId\" "
                                                           "JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" WHERE x.\"Id\" = ?"),
                                            {s->Id()})
                                 .toString();
        if (plan.isEmpty()) continue;
        ++withQuota;
        ASSERT_NE(s->PerPayId(), nullptr);
        ASSERT_NE(s->PerPayId()->PerProdId(), nullptr) << s->Id();
        EXPECT_EQ(s->PerPayId()->PerProdId()->Description(), plan) << s->Id();
        EXPECT_GT(s->PerPayId()->BeginDate().Ms(), 0);
    }
    // Without this the loop could skip each session and the test would pass having compared
    // nothing.
    EXPECT_GE(withQuota, 1) << "the seed's sessions hang on a plan";
    EXPECT_GE(AgendaIdOf(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" WHERE \"MemberId\" = ? AND \"EventId\" IS NOT NULL"), {member}), 1)
        << "the booked one";
    const qint64 task = AgendaIdOf(QStringLiteral("SELECT \"TaskXId\" FROM \"Event\" WHERE \"TaskXId\" IS NOT NULL AND \"MemberId\" = ?"), {member});
    ASSERT_GT(task, 0);
    EXPECT_EQ(AgendaIdOf(QStringLiteral("SELECT COUNT(*) FROM \"TaskItm\" WHERE \"TaskXId\" = ?"), {task}), 2);
}

}  // namespace
