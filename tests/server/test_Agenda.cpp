// The agenda on the stand-in: repetitions expanded (each frequency, month
// ends, 29 February, excluded dates, last day, open end), the edit scopes of
// a series, the overlap check, group classes, permission 605 and the task
// summaries. Appointments of these tests lie in 2030, away from the demo
// agenda and from other suites' rows.

#include "ServerTestEnv.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.Entity.h"
#include "Rest.Client.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Server.Agenda.h"
#include "Sys.Response.Test.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

using namespace ServerTest;
using namespace ServerAgenda;

// The first three arguments describe the series (first day, frequency, last day) and the next two
// the range being listed. All four dates are plain QDates, so swapped arguments still compile.
// Excluded dates travel as DateKey integers.
QList<QDate> AgendaDates(const QDate& aFirst, int aFrequency, const QDate& aLast, const QDate& aFrom, const QDate& aTo,
                         const QSet<int>& aExcluded = {}) {
    return OccurrenceDates(aFirst, aFrequency, aLast, aFrom, aTo, aExcluded);
}

// Compares whole lists, so an extra date, a missing one or a wrong order each fail. What is
// expected is the series cut to its own last day and to the asked range, less the excluded dates.
TEST(AgendaRepetitions, EachFrequencyExpandsToItsLastDay) {
    struct TCase {
        const char* Name;
        QDate First;
        int Frequency;
        QDate Last;
        QDate From, To;
        // Keys as DateKey makes them: 14 January 2026 is 20260114.
        QSet<int> Excluded;
        QList<QDate> Dates;
    };
    const QDate jan1(2026, 1, 1);
    // Two rules are easy to break here. The weekly step counts from the series' first day, not
    // from the range: 3 December 2025 plus 35 days is 7 January, so the range 5 to 18 January gets
    // the 7th and the 14th. The monthly and yearly steps keep the day number and skip a month that
    // lacks it: after 31 January comes 31 March, not 28 February.
    const TCase cases[] = {
        {"single inside", QDate(2026, 1, 7), fqNone, QDate(2026, 1, 7), jan1, QDate(2026, 1, 31), {}, {QDate(2026, 1, 7)}},
        {"single outside", QDate(2026, 2, 7), fqNone, QDate(2026, 2, 7), jan1, QDate(2026, 1, 31), {}, {}},
        {"daily to its last day", QDate(2026, 1, 30), fqDaily, QDate(2026, 2, 1), jan1, QDate(2026, 2, 28), {},
         {QDate(2026, 1, 30), QDate(2026, 1, 31), QDate(2026, 2, 1)}},
        {"weekly from inside the range", QDate(2025, 12, 3), fqWeekly, QDate(2099, 12, 31), QDate(2026, 1, 5), QDate(2026, 1, 18), {},
         {QDate(2026, 1, 7), QDate(2026, 1, 14)}},
        {"weekly with an excluded date", QDate(2026, 1, 7), fqWeekly, QDate(2099, 12, 31), jan1, QDate(2026, 1, 31),
         {DateKey(QDate(2026, 1, 14))}, {QDate(2026, 1, 7), QDate(2026, 1, 21), QDate(2026, 1, 28)}},
        {"monthly on the 31st skips short months", QDate(2026, 1, 31), fqMonthly, QDate(2026, 7, 31), jan1, QDate(2026, 12, 31), {},
         {QDate(2026, 1, 31), QDate(2026, 3, 31), QDate(2026, 5, 31), QDate(2026, 7, 31)}},
        {"monthly on the 29th meets February in a leap year", QDate(2028, 1, 29), fqMonthly, QDate(2028, 3, 29), QDate(2028, 1, 1),
         QDate(2028, 12, 31), {}, {QDate(2028, 1, 29), QDate(2028, 2, 29), QDate(2028, 3, 29)}},
        {"yearly on 29 February only in leap years", QDate(2024, 2, 29), fqYearly, QDate(2099, 12, 31), QDate(2024, 1, 1),
         QDate(2029, 12, 31), {}, {QDate(2024, 2, 29), QDate(2028, 2, 29)}},
        {"an open end stops at the range", QDate(2026, 1, 1), fqMonthly, QDate(2099, 12, 31), QDate(2026, 3, 1), QDate(2026, 4, 30), {},
         {QDate(2026, 3, 1), QDate(2026, 4, 1)}},
    };
    // The rows share one expectation, so the name is what tells which of them failed.
    for (const TCase& c : cases)
        EXPECT_EQ(AgendaDates(c.First, c.Frequency, c.Last, c.From, c.To, c.Excluded), c.Dates) << c.Name;
    // The key is year * 10000 + month * 100 + day: 20260000 + 100 + 7 = 20260107.
    EXPECT_EQ(DateKey(QDate(2026, 1, 7)), 20260107);
    EXPECT_EQ(DateOfKey(20260107), QDate(2026, 1, 7));
    // Read as a key, 1 has month 0 and so is no date. View() sends 1 as OriginalEvent unless told
    // otherwise, so that value must not turn into an occurrence's day.
    EXPECT_FALSE(DateOfKey(1).isValid());
}

// Tests act through the client (Events, signed in by FModule) and check what was stored with SQL
// run on the server. Add() prepares rows, Save() is the call under test, Listed() reads
// occurrences back, and Stored() and IdOf() look at the tables behind them.
class ServerAgendaMethods : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        // The login without arguments is the manager's: Deny() edits that same user's row, and the
        // author test expects the manager's id on what this login books.
        FModule = SignedIn();
    }
    void TearDown() override {
        // Denied roles are written to the user's row, so they would outlast the test. Clearing
        // them here also covers a test that left early on a failed ASSERT. It goes before the
        // base's TearDown because it still runs SQL on the server.
        Deny(QString());
        TServerFixture::TearDown();
    }
    // toLongLong() gives 0 for a null or non-numeric value, so tests that depend on an id check
    // that it is greater than 0 first.
    static qint64 IdOf(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    static void Exec(const QString& aSql) {
        // The text is captured by value, so the lambda does not depend on the caller's string.
        // finish() ends the statement at once, as nothing is read from it.
        Server().RunOnServer([aSql](TVantorService& s) { s.Store().Run(aSql).finish(); });
    }
    static void ExcludeOnServer(qint64 aSeries, const QDate& aDate) {
        // Writes the exclusion with the server's own function, so the listing can be tested
        // without going through a save with a scope.
        Server().RunOnServer([aSeries, aDate](TVantorService& s) { ExcludeDate(s.Store(), aSeries, aDate); });
    }
    // The name must match exactly. Should this give 0, View() would send no responsible at all,
    // and a test would then cover another case than the one it names.
    static qint64 Staff(const char* aName) { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QString::fromUtf8(aName)}); }
    static qint64 TypeOf(int aCategory) {
        // Several types may share a category; the lowest id makes the choice repeatable.
        return IdOf(QStringLiteral("SELECT min(\"Id\") FROM \"EventTp\" WHERE \"EventCategoryId\" = ?"), {aCategory});
    }
    // The type of an appointment whose test names none. View() and Listed() both fall back to it,
    // which is how a default appointment turns up in a default listing; change both or neither.
    static qint64 PlainType() { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = 'Consulta de nutrição'")); }
    static qint64 Club() { return IdOf(QStringLiteral("SELECT min(\"Id\") FROM \"Club\"")); }
    // Replaces the manager's whole list of denied roles, it does not add to it. An empty string is
    // stored as NULL. Tests signed in as someone else are not touched by it.
    static void Deny(const QString& aRoles) {
        Server().RunOnServer([aRoles](TVantorService& s) {
            s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"),
                          {aRoles.isEmpty() ? QVariant() : QVariant(aRoles)}).finish();
        });
    }
    static TDateTime At(int aYear, int aMonth, int aDay, int aHour, int aMinute = 0) {
        return TDateTime::EncodeDateTime(aYear, aMonth, aDay, aHour, aMinute);
    }
    // Tests fill this by position as well as by name, so the order of the fields is part of its
    // use: {title, start, 60, diana, 0, 0, {}, 0, 4} sets Status to 4. A field put in the middle
    // would shift those values, and the designated initialisers need the declared order too.
    struct TNew {
        QString Title;
        TDateTime Start;
        int Minutes = 60;
        // 0 means no responsible: View() then leaves the reference unset.
        qint64 Owner = 0;
        // 0 means PlainType().
        qint64 Type = 0;
        int Frequency = 0;
        // Read by View() when Frequency is not 0; a single appointment's end is worked out from
        // Start and Minutes.
        TDateTime EndEvent = {};  // series: last day and end time
        int Kind = 0;
        int Status = 0;
    };
    // A view as the editor sends it (Id 0: new).
    TEventView* View(TObjectArena& aArena, const TNew& aNew, qint64 aId = 0, int aOriginal = 1) {
        // The views live in the caller's arena, which therefore has to outlast the call that sends
        // them.
        auto* v = aArena.Make<TEventView>();
        v->SetId(aId);
        v->SetTitle(aNew.Title);
        v->SetStartEvent(aNew.Start);
        v->SetDuration(aNew.Minutes);
        // A single appointment ends at its start plus its minutes. A series puts two things in one
        // value: the date is its last day and the time is when each occurrence ends, so 09:00 for
        // 45 minutes until 28 January is sent as 28 January 09:45.
        v->SetEndEvent(aNew.Frequency ? aNew.EndEvent : aNew.Start.AddMinutes(aNew.Minutes));
        v->SetEventFrequencyId(aNew.Frequency);
        // For an edit, the DateKey of the occurrence being changed, such as 20300311. It stays
        // that day even when the new start lies elsewhere, as it tells the server which occurrence
        // is meant.
        v->SetOriginalEvent(aOriginal);
        // Not to be confused with EventTpId further down: this takes Kind, the other a row of the
        // table EventTp.
        v->SetEventTypeId(aNew.Kind);
        v->SetEventStatusId(aNew.Status);
        v->SetEventVersion(1);
        auto* club = aArena.Make<TClubView>();
        club->SetId(Club());
        v->SetClubId(club);
        // With no owner the reference stays null instead of pointing to an entity with id 0.
        if (aNew.Owner) {
            auto* o = aArena.Make<TEntityView>();
            o->SetId(aNew.Owner);
            v->SetEntityIdOw(o);
        }
        auto* t = aArena.Make<TEventTpView>();
        t->SetId(aNew.Type ? aNew.Type : PlainType());
        v->SetEventTpId(t);
        return v;
    }
    // Gives success and message as a pair, so a test can compare both at once. With aWarning true
    // the server may answer with a question or a refusal; false sends the save as already
    // confirmed. aScope is 0 while no scope is chosen, 1 for the one occurrence, and 2 for that
    // occurrence and those after it.
    std::pair<bool, QString> Save(const TEventView* aView, bool aWarning, int aScope) {
        const auto r = Events.SaveUpdate2_V2(aView, aWarning, aScope);
        // A null response becomes an ordinary failure with its own text, so the comparison shows
        // it instead of the test crashing.
        if (!r) return {false, QStringLiteral("sem resposta")};
        return {r->Success(), r->MessageX()};
    }
    qint64 Add(const TNew& aNew) {
        TObjectArena arena;
        // Sent as confirmed, so rows that prepare a test are stored even where they overlap
        // another.
        const auto r = Events.SaveUpdate2_V2(View(arena, aNew), false, 0);
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a method
        // returning an id cannot do. The test goes on after a failure, so callers that need the id
        // check it.
        EXPECT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
        return r ? r->Id() : 0;
    }
    // The occurrences listed for an owner in a period: (id, start, OriginalEvent).
    QList<std::tuple<qint64, TDateTime, int>> Listed(qint64 aOwner, TDateTime aFrom, TDateTime aTo, QList<qint64> aTypes = {}) {
        TObjectArena arena;
        TDBList<TId> types;
        // The server lists nothing for an empty type list, so an empty argument is replaced by the
        // plain type here.
        if (aTypes.isEmpty()) aTypes << PlainType();
        for (qint64 t : aTypes) {
            auto* id = arena.Make<TId>();
            id->SetId(qint32(t));
            types.Add(id);
        }
        const auto list = Events.GetAllEventView_V2(aFrom, aTo, -9999999, -9999999, qint32(aOwner), types, -9999999, true, 1, -9999999);
        // Rows keep the order in which they came. Tests compare them by position and so check the
        // order too.
        QList<std::tuple<qint64, TDateTime, int>> out;
        if (list)
            for (const TEventView* e : *list) out << std::make_tuple(e->Id(), e->StartEvent(), e->OriginalEvent());
        return out;
    }
    // The column holds milliseconds, hence FromMs. A column name cannot be bound as an SQL
    // parameter, so it goes into the text, while the id is bound.
    static TDateTime Stored(const char* aColumn, qint64 aId) {
        return TDateTime::FromMs(IdOf(QStringLiteral("SELECT \"%1\" FROM \"Event\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {aId}));
    }

    // Holds the signed-in connection. Tests replace it to change user and go on calling the same
    // Events object.
    std::unique_ptr<TRestConnection> FModule;
    TDBClientCalendarEvent Events;
};

TEST_F(ServerAgendaMethods, ASeriesIsListedPerOccurrenceUpToItsLastDaySkippingExcludedDates) {
    const qint64 owner = Staff("Diana Nutricionista");
    // Weekly from Monday 7 January with 28 January as last day gives the 7th, 14th, 21st and 28th.
    // The last day belongs to the series.
    const qint64 id = Add({QStringLiteral("Série listada"), At(2030, 1, 7, 9), 45, owner, 0, fqWeekly, At(2030, 1, 28, 9, 45)});
    ASSERT_GT(id, 0);
    ExcludeOnServer(id, QDate(2030, 1, 21));
    // The range runs a month past the series' end, so an occurrence on 4 February would show up
    // here.
    const auto listed = Listed(owner, At(2030, 1, 1, 0), At(2030, 2, 28, 23));
    // The occurrences share the series' id and are told apart by their start and by OriginalEvent,
    // the DateKey of their day.
    QList<std::tuple<qint64, TDateTime, int>> expected{{id, At(2030, 1, 7, 9), 20300107}, {id, At(2030, 1, 14, 9), 20300114},
                                                      {id, At(2030, 1, 28, 9), 20300128}};
    EXPECT_EQ(listed, expected);
    // An empty type list lists nothing.
    TDBList<TId> none;
    const auto empty = Events.GetAllEventView_V2(At(2030, 1, 1, 0), At(2030, 2, 28, 0), -9999999, -9999999, -9999999, none, -9999999, true, 1, -9999999);
    // No list and an empty list are both accepted as nothing.
    EXPECT_TRUE(!empty || empty->IsEmpty());
}

// The edits build on each other: each step starts from the rows the one before it left, so their
// order matters. The series falls on Mondays: 4, 11, 18 and 25 March, then 1 April.
TEST_F(ServerAgendaMethods, TheScopesOfARepeatingAppointment) {
    const qint64 owner = Staff("Diana Nutricionista");
    const TNew base{QStringLiteral("Série com âmbitos"), At(2030, 3, 4, 10), 60, owner, 0, fqWeekly, At(2099, 12, 31, 11)};
    const qint64 id = Add(base);
    ASSERT_GT(id, 0);
    TObjectArena arena;
    // The second occurrence one hour later.
    TNew moved = base;
    // The edited occurrence moves from 10:00 to 11:00, so the end time in EndEvent moves along to
    // 12:00 while the last day stays.
    moved.Start = At(2030, 3, 11, 11);
    moved.EndEvent = At(2099, 12, 31, 12);
    // Without a scope the save comes back as a question; the same view is then sent again with the
    // answer.
    EXPECT_EQ(Save(View(arena, moved, id, 20300311), true, 0), std::pair(false, ScopeQuestionText()));
    EXPECT_EQ(Save(View(arena, moved, id, 20300311), true, 1), std::pair(true, QString()));
    // Scope 1: that date left the series; a single appointment holds it.
    auto listed = Listed(owner, At(2030, 3, 1, 0), At(2030, 3, 19, 0));
    // ASSERT because the checks below index the list. The period ends at 19 March 00:00, which
    // leaves the 4th, the 11th and the 18th.
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(std::get<1>(listed[0]), At(2030, 3, 4, 10));
    // The 11th now has an id of its own, while the 4th and the 18th keep their 10:00 start.
    EXPECT_NE(std::get<0>(listed[1]), id);
    EXPECT_EQ(std::get<1>(listed[1]), At(2030, 3, 11, 11));
    EXPECT_EQ(std::get<1>(listed[2]), At(2030, 3, 18, 10));
    // Taking one date out does not shorten the series.
    EXPECT_EQ(Stored("EndEvent", id), At(2099, 12, 31, 11));
    // Scope 2 from the fourth occurrence: the series ends the day before, a new one carries on.
    TNew later = base;
    later.Start = At(2030, 3, 25, 15);
    later.EndEvent = At(2099, 12, 31, 16);
    ASSERT_EQ(Save(View(arena, later, id, 20300325), true, 2), std::pair(true, QString()));
    // One day before the edited occurrence: 25 March gives 24 March.
    EXPECT_EQ(Stored("EndEvent", id).Date(), QDate(2030, 3, 24));
    // The period spans the cut: 18 March comes from the old series at 10:00, 25 March and 1 April
    // from the new one at 15:00.
    listed = Listed(owner, At(2030, 3, 18, 0), At(2030, 4, 8, 0));
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(std::get<1>(listed[0]), At(2030, 3, 18, 10));
    EXPECT_EQ(std::get<1>(listed[1]), At(2030, 3, 25, 15));
    EXPECT_EQ(std::get<1>(listed[2]), At(2030, 4, 1, 15));
    EXPECT_NE(std::get<0>(listed[1]), id);
    // Scope 2 from the first occurrence changes the series itself.
    TNew whole = base;
    whole.Start = At(2030, 3, 4, 8);
    // The last day sent is the one the previous step left, 24 March, with the new end time of
    // 09:00.
    whole.EndEvent = At(2030, 3, 24, 9);
    ASSERT_EQ(Save(View(arena, whole, id, 20300304), true, 2), std::pair(true, QString()));
    // Editing from the first occurrence leaves no earlier part to keep, so the same row changes
    // and its id stays.
    EXPECT_EQ(Stored("StartEvent", id), At(2030, 3, 4, 8));
    // The two rows made from this series are the single appointment of 11 March and the series
    // that starts on 25 March. Still being two shows that the last save added no row.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"EventIdOri\" = ?"), {id}), 2);
}

// The author of an appointment is the login that made it, whatever the
// client sent; a PT session's appointment without a description is named by
// its category; an occurrence taken out of a series keeps the series' author.
TEST_F(ServerAgendaMethods, AnAppointmentNamesItsAuthorAndAPTSessionItsTitle) {
    const qint64 owner = Staff("Bruno Treinador");
    const qint64 trainerLogin = IdOf(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'treinador@demo.vantor'"));
    const qint64 managerLogin = IdOf(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    const qint64 ptType = TypeOf(9);
    const QString ptTitle = ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"EventTp\" WHERE \"Id\" = ?"), {ptType}).toString();
    // The check on the author reads a missing one as 0, so a login id of 0 would match it by
    // accident.
    ASSERT_GT(trainerLogin, 0);
    // With an empty type title, the cases that expect the title filled in would pass without
    // anything being filled in.
    ASSERT_FALSE(ptTitle.isEmpty());
    // Dropped first on purpose: a plain assignment would sign the trainer in while the manager's
    // connection still existed.
    FModule.reset();
    FModule = SignedIn(QStringLiteral("treinador@demo.vantor"));
    struct TCase {
        const char* What;
        TNew New;
        const char* Title;  // as sent
        QString Stored;
    };
    // The three single appointments start at 09:00, 11:00 and 14:00 for an hour each, and the
    // series begins the day after. None overlaps another, which matters because they are saved
    // with the warning on.
    const TCase cases[] = {
        {"a PT session without a description", {.Title = QString(), .Start = At(2032, 2, 2, 9), .Owner = owner, .Type = ptType}, "", ptTitle},
        {"a PT session described", {.Title = QString(), .Start = At(2032, 2, 2, 11), .Owner = owner, .Type = ptType}, "Avaliação e treino", QStringLiteral("Avaliação e treino")},
        {"another category keeps its empty description", {.Title = QString(), .Start = At(2032, 2, 2, 14), .Owner = owner}, "", QString()},
        {"a weekly PT series", {.Title = QString(), .Start = At(2032, 2, 3, 9), .Owner = owner, .Type = ptType, .Frequency = fqWeekly, .EndEvent = At(2099, 12, 31, 10)}, "", ptTitle},
    };
    QList<qint64> made;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TObjectArena arena;
        TEventView* v = View(arena, c.New);
        v->SetTitle(QString::fromUtf8(c.Title));
        const auto r = Events.SaveUpdate2_V2(v, true, 0);
        ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
        // The series is the last case, so made.last() is its id in the step where the manager
        // moves an occurrence.
        made << r->Id();
        EXPECT_EQ(IdOf(QStringLiteral("SELECT COALESCE(\"UserXId\", 0) FROM \"Event\" WHERE \"Id\" = ?"), {r->Id()}), trainerLogin)
            << "no user was sent: the login's";
        // A null title is read as ''. Qt treats a null QString as equal to an empty one, so
        // QString() in the table matches it.
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COALESCE(\"Title\", '') FROM \"Event\" WHERE \"Id\" = ?"), {r->Id()}).toString(), c.Stored);
    }
    // The agenda's list names the author, for the editor's "Criado por".
    TObjectArena arena;
    TDBList<TId> types;
    auto* type = arena.Make<TId>();
    type->SetId(qint32(ptType));
    types.Add(type);
    const auto listed = Events.GetAllEventView_V2(At(2032, 2, 2, 0), At(2032, 2, 2, 23), -9999999, -9999999, qint32(owner), types, -9999999, true, 1, -9999999);
    ASSERT_TRUE(listed);
    // The PT sessions at 09:00 and 11:00. The one at 14:00 has another type, and the series starts
    // on the 3rd.
    ASSERT_EQ(listed->Count(), 2);
    for (const TEventView* e : *listed) {
        ASSERT_NE(e->UserXId(), nullptr);
        // By the login's person, not its login name.
        EXPECT_EQ(e->UserXId()->UserName(), ScalarOnServer(QStringLiteral("SELECT en.\"Name\" FROM \"UserX\" u JOIN \"Entity\" en ON en.\"Id\" = u.\"EntityId\" "
                                                                          "WHERE u.\"Id\" = ?"),
                                                           {trainerLogin})
                                                .toString());
        // Guards the check before it: if the person's name and the login name were the same, that
        // check could not tell which one was sent.
        EXPECT_NE(e->UserXId()->UserName(), ScalarOnServer(QStringLiteral("SELECT \"UserName\" FROM \"UserX\" WHERE \"Id\" = ?"), {trainerLogin}).toString());
    }

    // The manager moves one occurrence of the trainer's series: it stays the trainer's.
    FModule.reset();
    FModule = SignedIn();
    // The weekly series starts on 3 February, so its second occurrence is 10 February; it moves
    // from 09:00 to 15:00.
    TNew moved = cases[3].New;
    moved.Start = At(2032, 2, 10, 15);
    moved.EndEvent = At(2099, 12, 31, 16);
    TEventView* v = View(arena, moved, made.last(), 20320210);
    v->SetTitle(QString());
    ASSERT_EQ(Save(v, true, 1), std::pair(true, QString()));
    // The single appointment is found by the series it came from and its new start, bound in
    // milliseconds as the column stores it.
    const qint64 single = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE \"EventIdOri\" = ? AND \"StartEvent\" = ?"), {made.last(), moved.Start.Ms()});
    ASSERT_GT(single, 0);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"UserXId\" FROM \"Event\" WHERE \"Id\" = ?"), {single}), trainerLogin);
    // A new one of the manager's is the manager's.
    EXPECT_NE(managerLogin, trainerLogin);
    const qint64 mine = Add({.Title = QStringLiteral("Do gestor"), .Start = At(2032, 2, 4, 9), .Owner = owner});
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"UserXId\" FROM \"Event\" WHERE \"Id\" = ?"), {mine}), managerLogin);
}

TEST_F(ServerAgendaMethods, OverlapsCountOnlyTheSameResponsiblesRealAppointments) {
    const qint64 diana = Staff("Diana Nutricionista");
    const qint64 bruno = Staff("Bruno Treinador");
    // Four rows of Diana's to meet: 6 May 10:00 to 11:00 taken, 14:00 to 15:00 cancelled, 16:00 to
    // 18:00 marked as available, and a weekly one from Tuesday 7 May, 09:00 to 10:00.
    Add({QStringLiteral("Ocupa"), At(2030, 5, 6, 10), 60, diana});
    Add({QStringLiteral("Desmarcada"), At(2030, 5, 6, 14), 60, diana, 0, 0, {}, 0, 4});
    Add({QStringLiteral("Disponível"), At(2030, 5, 6, 16), 120, diana, TypeOf(kCatAvailable), 0, {}, kKindAvailable});
    Add({QStringLiteral("Semanal"), At(2030, 5, 7, 9), 60, diana, 0, fqWeekly, At(2030, 12, 31, 10)});
    struct TCase {
        const char* Name;
        TNew New;
        bool Refused;
    };
    // The refusal ends with the name of the responsible whose time is taken.
    const QString overlap = OverlapText() + QStringLiteral("Diana Nutricionista");
    // Touching ends are free: 11:00 is where the first appointment stops. Both series cases need
    // occurrences expanded: 4 June is 7 May plus four weeks, so 09:30 falls inside it, and the new
    // series is free on 29 April but meets the 10:00 appointment a week later, on 6 May.
    const TCase cases[] = {
        {"same responsible, overlapping", {QStringLiteral("n"), At(2030, 5, 6, 10, 30), 60, diana}, true},
        {"another responsible", {QStringLiteral("n"), At(2030, 5, 6, 10, 30), 60, bruno}, false},
        {"no responsible", {QStringLiteral("n"), At(2030, 5, 6, 10, 30), 60, 0}, false},
        {"touching ends", {QStringLiteral("n"), At(2030, 5, 6, 11), 60, diana}, false},
        {"over a cancelled one", {QStringLiteral("n"), At(2030, 5, 6, 14), 60, diana}, false},
        {"over availability", {QStringLiteral("n"), At(2030, 5, 6, 16), 60, diana}, false},
        {"a later occurrence of a series", {QStringLiteral("n"), At(2030, 6, 4, 9, 30), 30, diana}, true},
        {"a new series meeting one later on", {QStringLiteral("n"), At(2030, 4, 29, 10, 30), 60, diana, 0, fqWeekly, At(2099, 12, 31, 11, 30)}, true},
    };
    TObjectArena arena;
    for (const TCase& c : cases) {
        const auto [ok, message] = Save(View(arena, c.New), true, 0);
        EXPECT_EQ(!ok, c.Refused) << c.Name << " " << message.toStdString();
        if (c.Refused) {
            EXPECT_EQ(message, overlap) << c.Name;
        }
        // An accepted appointment is removed before the next case, which then meets just the rows
        // prepared above. The title 'n' is what marks the table's own appointments.
        if (ok) Exec(QStringLiteral("DELETE FROM main.\"Event\" WHERE \"Title\" = 'n'"));
    }
}

TEST_F(ServerAgendaMethods, GroupClassesAreRefusedAndWarningOffNeeds605) {
    const qint64 diana = Staff("Diana Nutricionista");
    TObjectArena arena;
    // Refused with the warning on; the type's category is what makes it a class.
    const auto [classOk, classMessage] = Save(View(arena, {QStringLiteral("Aula"), At(2030, 7, 1, 9), 60, diana, TypeOf(kCatGroupClass)}), true, 0);
    EXPECT_FALSE(classOk);
    EXPECT_EQ(classMessage, GroupClassText());
    Add({QStringLiteral("Primeira"), At(2030, 7, 2, 9), 60, diana});
    // Takes effect on the connection already open; no new sign-in follows.
    Deny(QStringLiteral("#605;"));
    // The same hour as 'Primeira', sent with the warning off. Without permission 605 that choice
    // itself is refused, with the permission text and not the overlap's.
    const auto [deniedOk, deniedMessage] = Save(View(arena, {QStringLiteral("Segunda"), At(2030, 7, 2, 9), 60, diana}), false, 0);
    EXPECT_FALSE(deniedOk);
    EXPECT_EQ(deniedMessage, QStringLiteral("Utilizador sem permissões para esta operação."));
    Deny(QString());
    // The same save passes once the role is back, so the refusal came from the permission and not
    // from the overlap.
    EXPECT_TRUE(Save(View(arena, {QStringLiteral("Segunda"), At(2030, 7, 2, 9), 60, diana}), false, 0).first);
}

// An appointment ends after it starts and within the day it starts: any
// other is a 400, and nothing is stored.
TEST_F(ServerAgendaMethods, AnAppointmentEndsAfterItStartsAndWithinItsDay) {
    const qint64 owner = Staff("Bruno Treinador");
    struct TCase {
        const char* What;
        TNew New;
        // Replaces the end View() works out, so that start, minutes and end can contradict each
        // other.
        TDateTime End;  // as sent
        // Some cases give just a part of the message, so it is looked for inside the text
        // received.
        const char* Says;
    };
    const TDateTime start = At(2031, 12, 31, 10);
    // Two rules are covered. The end must come after the start, and an equal one is refused too;
    // for a series this also catches a last day before the first. The length must fit the day:
    // 23:00 plus 120 minutes is 01:00 the next day, and 36 hours are the 2160 minutes in the
    // message.
    const TCase cases[] = {
        {"moved to the next day with its end left behind", {.Title = QStringLiteral("Fora"), .Start = start, .Minutes = 60, .Owner = owner, .EndEvent = {}}, At(2031, 12, 30, 11),
         "A marcação termina (30-12-2031 11:00) antes de começar (31-12-2031 10:00)."},
        {"ending as it starts", {.Title = QStringLiteral("Fora"), .Start = start, .Minutes = 60, .Owner = owner, .EndEvent = {}}, start, "A marcação termina (31-12-2031 10:00) antes de começar"},
        {"a series whose last day is before its first", {.Title = QStringLiteral("Fora"), .Start = start, .Minutes = 60, .Owner = owner, .Frequency = fqWeekly, .EndEvent = {}}, At(2031, 12, 1, 11),
         "A marcação termina (01-12-2031 11:00) antes de começar"},
        {"past midnight", {.Title = QStringLiteral("Fora"), .Start = At(2031, 12, 31, 23), .Minutes = 120, .Owner = owner, .EndEvent = {}}, At(2032, 1, 1, 1),
         "A marcação que começa a 31-12-2031 23:00 não pode durar 120 minutos: tem de terminar no dia em que começa."},
        {"a day and a half", {.Title = QStringLiteral("Fora"), .Start = start, .Minutes = 36 * 60, .Owner = owner, .EndEvent = {}}, At(2032, 1, 1, 22), "não pode durar 2160 minutos"},
    };
    // Counted before the refused saves and again after them, to show that none left a row.
    const qint64 stored = IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\""));
    TObjectArena arena;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TEventView* v = View(arena, c.New);
        v->SetEndEvent(c.End);
        try {
            Events.SaveUpdate2_V2(v, false, 0);
            // The refusal arrives as an exception and not as a response with Success false, so any
            // normal return is a failure here.
            ADD_FAILURE() << "stored";
        } catch (const TDSRestProtocolException& e) {
            EXPECT_EQ(e.Status(), 400);
            // The body is a JSON object whose "error" holds the text for the user. A body of
            // another shape gives an empty string, which then fails the comparison.
            const QString text = QJsonDocument::fromJson(e.ResponseText().toUtf8()).object().value(QStringLiteral("error")).toString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.Says))) << text.toStdString();
        }
    }
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\"")), stored);
    // The day's last hour, to midnight, is the day's.
    const qint64 late = Add({.Title = QStringLiteral("Última hora"), .Start = At(2031, 12, 31, 23), .Minutes = 60, .Owner = owner, .EndEvent = {}});
    // 23:00 plus 60 minutes is 1 January 00:00. The date is already the next one, yet midnight
    // counts as the end of the day before.
    EXPECT_GT(late, 0);
    Exec(QStringLiteral("DELETE FROM main.\"Event\" WHERE \"Title\" = 'Última hora'"));
}

TEST_F(ServerAgendaMethods, TaskSummariesCountOpenTasksAndKeepTheFirstByDeadline) {
    const qint64 type = IdOf(QStringLiteral("SELECT min(\"Id\") FROM \"EventTp\" WHERE \"EventCategoryId\" = 11"));
    TObjectArena arena;
    TDBList<TId> types;
    auto* id = arena.Make<TId>();
    id->SetId(qint32(type));
    types.Add(id);
    TDBClientTaskX tasks;
    const TDateTime monday = At(2026, 1, 5, 0);
    // The period's end is part of it, hence one millisecond less than seven days: Monday 00:00 to
    // Sunday 23:59:59.999.
    const auto byDate = tasks.GetTaskXResumeByDate(1, -9999999, -9999999, -9999997, -9999999, 0, monday, monday.AddDays(7).AddMs(-1), types, 2);
    ASSERT_TRUE(byDate);
    // The row is looked up by its date, so the test does not depend on where Monday stands in the
    // list.
    const TTaskXResumeByDate* first = nullptr;
    for (const TTaskXResumeByDate* d : *byDate)
        if (d->Date().Date() == QDate(2026, 1, 5)) first = d;
    ASSERT_NE(first, nullptr);
    // The total is at least 3 while the list below holds 2: the count goes on past the tasks that
    // are kept.
    EXPECT_GE(first->TotalCount(), 3);
    ASSERT_EQ(first->TopTaskXOfDayList().Count(), 2);
    EXPECT_EQ(first->TopTaskXOfDayList().At(0)->Description().ValueOr(QString()), QStringLiteral("Ligar para marcar avaliação"));
    // Unassigned only: Tuesday's task.
    const auto unassigned = tasks.GetTaskXResumeByDate(1, -9999999, 0, -9999999, -9999999, 0, monday, monday.AddDays(7).AddMs(-1), types, 2);
    ASSERT_TRUE(unassigned);
    // One row for the week, so no other day has an unassigned task of this type.
    ASSERT_EQ(unassigned->Count(), 1);
    EXPECT_EQ(unassigned->At(0)->Date().Date(), QDate(2026, 1, 6));
    // No type: nothing.
    TDBList<TId> none;
    const auto empty = tasks.GetTaskXResumeByDate(1, -9999999, -9999999, -9999997, -9999999, 0, monday, monday.AddDays(7), none, 2);
    EXPECT_TRUE(!empty || empty->IsEmpty());
    // Per responsible: Bruno's Monday.
    const auto byStaff = tasks.GetTaskXResumeByStaff(1, -9999999, -9999999, -9999999, -9999999, 0, monday, monday.AddDays(1).AddMs(-1), types, 2);
    ASSERT_TRUE(byStaff);
    const qint64 bruno = Staff("Bruno Treinador");
    // Stays false when Bruno has no row and when his row counts no task; both fail.
    bool found = false;
    for (const TTaskXResumeByStaff* s : *byStaff)
        if (s->EntityIdAT() == bruno) found = s->TotalCount() >= 1;
    EXPECT_TRUE(found);
}

// The timetable's classes of a trainer in his agenda: one read-only
// appointment of the group-class type per dated class, under the agenda's
// own filters (club, responsible, kind, member, state).
TEST_F(ServerAgendaMethods, GroupClassesOfTheTimetableAreListedAsReadOnlyAppointments) {
    const qint64 bruno = Staff("Bruno Treinador");
    const qint64 carlos = Staff("Carlos Coordenador");
    const qint64 classType = TypeOf(kCatGroupClass);
    ASSERT_GT(classType, 0);
    const qint64 centro = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'"));
    const qint64 norte = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Norte'"));
    // The id of the weekly schedule entry, not of the class it gives. The listing uses it as the
    // appointment's id, so the checks below look for this number.
    const qint64 cycling = IdOf(QStringLiteral("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassX\" x ON x.\"Id\" = s.\"ClassXId\" "
                                              "WHERE x.\"Description\" = 'Cycling' AND s.\"DayWkId\" = 2 AND s.\"TrainerId\" = ?"),
                                {bruno});
    ASSERT_GT(cycling, 0);
    // Plain copies of what a row shows, since the received list is gone when the lambda returns.
    // The default comparison lets contains() match whole rows further down.
    struct TListed {
        qint64 Id;
        QString Title;
        TDateTime Start;
        qint64 Owner;
        int Category;
        int Minutes;
        QString Studio;
        qint64 Club;
        bool operator==(const TListed&) const = default;
    };
    // A filter left at its default does not narrow the list. 0 is not the same: as Owner it asks
    // for the agenda of nobody.
    struct TFilter {
        qint64 Club = -9999999;
        qint64 Member = -9999999;
        qint64 Owner = -9999999;
        qint64 OwnerKind = -9999999;
        qint64 Status = -9999999;
        bool WithClassType = true;
    };
    // The classes (the group-class type's rows) listed on a day.
    auto classes = [&](const QDate& aDay, const TFilter& aFilter) {
        TObjectArena arena;
        TDBList<TId> types;
        // The plain type is sent in both cases. An empty type list would list nothing anyway, and
        // leaving out the class type would then prove nothing.
        for (qint64 t : aFilter.WithClassType ? QList<qint64>{classType, PlainType()} : QList<qint64>{PlainType()}) {
            auto* id = arena.Make<TId>();
            id->SetId(qint32(t));
            types.Add(id);
        }
        // One day, from midnight to a millisecond before the next.
        const TDateTime from = TDateTime::FromDate(aDay);
        const auto list = Events.GetAllEventView_V2(from, from.AddDays(1).AddMs(-1), qint32(aFilter.Club), qint32(aFilter.Member),
                                                    qint32(aFilter.Owner), types, qint32(aFilter.Status), true, 1, qint32(aFilter.OwnerKind));
        QList<TListed> out;
        if (list)
            for (const TEventView* e : *list) {
                // Ordinary appointments of the day are left out, so the counts below are of
                // classes.
                if (!e->EventTpId() || e->EventTpId()->Id() != classType) continue;
                // A missing reference becomes 0, -1 or an empty text, so it shows as a wrong value
                // in a comparison instead of a crash.
                out << TListed{e->Id(), e->Title().ValueOr(QString()), e->StartEvent(), e->EntityIdOw() ? e->EntityIdOw()->Id() : 0,
                               e->EventTpId()->EventCategoryId().ValueOr(-1), e->Duration(),
                               e->StudioId() ? e->StudioId()->Description() : QString(), e->ClubId() ? e->ClubId()->Id() : 0};
            }
        return out;
    };
    // Time and title together, as in "18:00 Cycling", because the same class may be given at
    // several hours.
    auto titles = [](const QList<TListed>& aRows) {
        QStringList out;
        for (const TListed& r : aRows) out << r.Start.ToQDateTime().toString(QStringLiteral("hh:mm ")) + r.Title;
        return out;
    };
    const QDate monday(2026, 1, 5);

    // Bruno's Monday: his pilates and his cycling, as the timetable has them.
    TFilter his;
    his.Owner = bruno;
    // Kept as the reference for later: the trainers' list must contain these rows and the three
    // states must add up to their number.
    const QList<TListed> mine = classes(monday, his);
    const QStringList shown = titles(mine);
    EXPECT_TRUE(shown.contains(QStringLiteral("09:00 Pilates"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("18:00 Cycling"))) << shown.join(u'|').toStdString();
    for (const TListed& r : mine) {
        EXPECT_EQ(r.Owner, bruno) << r.Title.toStdString();
        EXPECT_EQ(r.Category, kCatGroupClass);
        EXPECT_EQ(r.Club, centro);
        // The details are checked on one known class. That it is listed at all was checked above,
        // so the condition cannot quietly skip them.
        if (r.Title == QStringLiteral("Cycling") && r.Start == At(2026, 1, 5, 18)) {
            EXPECT_EQ(r.Id, cycling) << "the schedule's own id";
            EXPECT_EQ(r.Minutes, 45);
            EXPECT_EQ(r.Studio, QStringLiteral("Sala de Cycling"));
        }
    }

    // Without the group-class type checked, no class.
    TFilter noType = his;
    noType.WithClassType = false;
    EXPECT_TRUE(classes(monday, noType).isEmpty());
    // Another trainer's agenda: his own classes only.
    TFilter other;
    other.Owner = carlos;
    const QStringList carlosShown = titles(classes(monday, other));
    EXPECT_TRUE(carlosShown.contains(QStringLiteral("08:00 Pilates"))) << carlosShown.join(u'|').toStdString();
    // Each row has to be his: the two trainers both give a Pilates that day, so the title alone
    // would not tell.
    for (const TListed& r : classes(monday, other)) EXPECT_EQ(r.Owner, carlos);
    // Bruno's classes are not in the other club, nor in the agenda of nobody or of the managers.
    TFilter otherClub = his;
    otherClub.Club = norte;
    EXPECT_TRUE(classes(monday, otherClub).isEmpty());
    TFilter nobody;
    nobody.Owner = 0;
    EXPECT_TRUE(classes(monday, nobody).isEmpty());
    TFilter managers;
    managers.OwnerKind = 7;
    EXPECT_TRUE(classes(monday, managers).isEmpty());
    TFilter trainers;
    trainers.OwnerKind = 5;
    const QList<TListed> ofTrainers = classes(monday, trainers);
    // At least one class more than Bruno's, or the filter would have kept him alone.
    EXPECT_GE(ofTrainers.size(), mine.size() + 1) << "Bruno's and the other trainers'";
    for (const TListed& r : mine) EXPECT_TRUE(ofTrainers.contains(r)) << r.Title.toStdString();
    // A class's state is its moment's: new before it starts, under way, then
    // done; the state filter reads it. Bruno's Monday at 18:10.
    const TDateTime tenPast = At(2026, 1, 5, 18).AddMinutes(10);
    // (The calls' stores read the process's clock.)
    TDateTime::SetClock([tenPast] { return tenPast; });
    // Puts the clock back when the test ends, also when an ASSERT returns early. A clock stopped
    // at 18:10 would otherwise stay for the tests that follow in the same process.
    struct TClockBack {
        ~TClockBack() { TDateTime::SetClock({}); }
    } clockBack;
    auto inState = [&](qint64 aStatus) {
        TFilter f = his;
        f.Status = aStatus;
        return titles(classes(monday, f));
    };
    const QStringList done = inState(qint64(TEventStatus::evsDone));
    const QStringList underWay = inState(qint64(TEventStatus::evsOnGoing));
    const QStringList fresh = inState(qint64(TEventStatus::evsOpen));
    // At 18:10 the 09:00 class is over, while the one at 18:00 lasts 45 minutes, to 18:45, and is
    // the one under way.
    EXPECT_TRUE(done.contains(QStringLiteral("09:00 Pilates"))) << done.join(u'|').toStdString();
    EXPECT_EQ(underWay, QStringList{QStringLiteral("18:00 Cycling")});
    EXPECT_FALSE(fresh.contains(QStringLiteral("18:00 Cycling")));
    EXPECT_FALSE(fresh.contains(QStringLiteral("09:00 Pilates")));
    // The sum would be too small if a class had no state and too large if one were listed under
    // two.
    EXPECT_EQ(done.size() + underWay.size() + fresh.size(), mine.size()) << "each class in one state";
    EXPECT_TRUE(inState(qint64(TEventStatus::evsRescheduled)).isEmpty());
    // The row says it too, and when its schedule was stored, by no login ("Sistema").
    {
        TObjectArena arena;
        TDBList<TId> types;
        auto* id = arena.Make<TId>();
        id->SetId(qint32(classType));
        types.Add(id);
        const TDateTime from = TDateTime::FromDate(monday);
        const auto list = Events.GetAllEventView_V2(from, from.AddDays(1).AddMs(-1), -9999999, -9999999, qint32(bruno), types, -9999999,
                                                    true, 1, -9999999);
        ASSERT_TRUE(list);
        const TDateTime stored =
            TDateTime::FromMs(IdOf(QStringLiteral("SELECT \"RecVersion\" FROM \"SchClas\" WHERE \"Id\" = ?"), {cycling}));
        bool seen = false;
        for (const TEventView* e : *list) {
            // The id stands for the schedule entry, so the start is needed as well to pick one
            // dated class.
            if (e->Id() != cycling || e->StartEvent() != At(2026, 1, 5, 18)) continue;
            seen = true;
            EXPECT_EQ(e->EventStatusId(), qint32(TEventStatus::evsOnGoing));
            EXPECT_EQ(e->UserXId(), nullptr);
            ASSERT_TRUE(e->Created().HasValue());
            EXPECT_EQ(e->Created().Value(), stored);
        }
        // Without this the checks inside the loop would be skipped unnoticed if the class were not
        // listed.
        EXPECT_TRUE(seen);
    }
    // A member's agenda: the classes the member is booked in (not a cancelled booking).
    auto bookedIn = [&](const char* aWhere) {
        // Finds a member through the bookings of this schedule, the earliest one that meets the
        // condition. The condition is SQL text placed in the query, so it has to come from the
        // test's own literals.
        return IdOf(QStringLiteral("SELECT p.\"EntityId\" FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ? "
                                   "AND p.\"EntityId\" > 0 AND %1 ORDER BY p.\"Id\" LIMIT 1")
                        .arg(QLatin1String(aWhere)),
                    {cycling});
    };
    const qint64 booked = bookedIn("p.\"Canceled\" = 0");
    ASSERT_GT(booked, 0);
    TFilter member;
    member.Member = booked;
    const QList<TListed> ofMember = classes(monday, member);
    EXPECT_TRUE(titles(ofMember).contains(QStringLiteral("18:00 Cycling"))) << titles(ofMember).join(u'|').toStdString();
    for (const TListed& r : ofMember)
        EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ? "
                                      "AND d.\"ClassStart\" = ? AND p.\"EntityId\" = ? AND p.\"Canceled\" = 0"),
                       {r.Id, r.Start.Ms(), booked}),
                  1)
            << r.Title.toStdString() << " is a class of the member's";
    // Someone who cancelled and booked the same class again is still in it, so the subquery leaves
    // out members who also have a booking that stands.
    const qint64 cancelled = bookedIn("p.\"Canceled\" = 1 AND p.\"EntityId\" NOT IN (SELECT q.\"EntityId\" FROM \"DaiClaP\" q WHERE "
                                      "q.\"DaiClaId\" = p.\"DaiClaId\" AND q.\"Canceled\" = 0)");
    ASSERT_GT(cancelled, 0) << "the demo has a member whose booking of a class is cancelled";
    member.Member = cancelled;
    EXPECT_FALSE(titles(classes(monday, member)).contains(QStringLiteral("18:00 Cycling"))) << "a cancelled booking is no class of the member's";
    // Thursday the club is closed: no class that day.
    EXPECT_TRUE(classes(QDate(2026, 1, 8), his).isEmpty());
    // And a class is never saved as an appointment.
    TObjectArena arena;
    // The row as listed, moved an hour later and sent back under the id it was listed with. That
    // id is a schedule's and not an appointment's.
    TNew moved{QStringLiteral("Cycling"), At(2026, 1, 5, 19), 45, bruno, classType};
    EXPECT_FALSE(Save(View(arena, moved, cycling), true, 0).first);
}

// The staff planner's columns: every active staff member with an agenda.
TEST_F(ServerAgendaMethods, TheStaffPlannerListsTheActiveStaffWithAnAgenda) {
    TObjectArena arena;
    TDBList<TId> kinds;
    for (int k : {4, 5, 6, 7, 8}) {
        auto* id = arena.Make<TId>();
        id->SetId(k);
        kinds.Add(id);
    }
    TDBClientEntity entities;
    const auto list = entities.GetAllEntityViewByEntityTypeCalendarWithPhotos(kinds);
    ASSERT_TRUE(list);
    // A set, as this test looks at who is listed and not in what order.
    QSet<QString> names;
    for (const TEntityView* e : *list) names.insert(e->Name());
    const QStringList listed(names.begin(), names.end());
    for (const char* name : {"Helena Gestora", "Bruno Treinador", "Carlos Coordenador", "Diana Nutricionista", "Eduardo Comercial"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name << " in " << listed.join(u'|').toStdString();
    // A trainer not offered for appointments still has the ones she holds,
    // and the classes a trainer gives.
    EXPECT_TRUE(names.contains(QStringLiteral("Isabel Renovação"))) << listed.join(u'|').toStdString();
    // Picked by what makes the case and not by name: gives an enabled class, is not offered for
    // appointments, is not disabled and holds no appointment. The classes are then the one reason
    // left for a column.
    const QString teacher = ScalarOnServer(QStringLiteral("SELECT e.\"Name\" FROM \"Entity\" e JOIN \"SchClas\" s ON s.\"TrainerId\" = e.\"Id\" "
                                                          "WHERE s.\"Enabled\" <> 0 AND COALESCE(e.\"CalendarAvailable\", 0) = 0 AND COALESCE(e.\"Disabled\", 0) = 0 "
                                                          "AND NOT EXISTS (SELECT 1 FROM \"Event\" v WHERE v.\"EntityIdOw\" = e.\"Id\") ORDER BY e.\"Id\" LIMIT 1"))
                                .toString();
    ASSERT_FALSE(teacher.isEmpty()) << "the demo has a trainer of classes only";
    EXPECT_TRUE(names.contains(teacher)) << teacher.toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("Fernando Inativo"))) << "disabled";
    EXPECT_FALSE(names.contains(QStringLiteral("Rui Vendas Inativo"))) << "disabled";
    EXPECT_FALSE(names.contains(QStringLiteral("Fernando Limpeza"))) << "no agenda";
}

}  // namespace

namespace {

// An appointment the agenda books for a member is held to the member's
// state as a class booking is: refused with the state's reason, saved once
// the staff who may force a booking confirmed it, refused outright to
// others; an active member is booked at once.
TEST_F(ServerAgendaMethods, AMembersStateDecidesItsAppointments) {
    // Relative to today, because the suspended member is looked up for this moment; 07:00 tomorrow
    // is always still to come.
    const TDateTime at = TDateTime::Today().AddDays(1).AddHours(7);
    // The start is compared with the appointment's moment but the end with its midnight, so a
    // suspension whose last day is tomorrow still counts.
    const qint64 suspended = IdOf(QStringLiteral("SELECT \"MemberId\" FROM \"MbrStat\" WHERE \"MemberStatusId\" = 3 AND \"StartStatus\" <= ? "
                                                 "AND \"EndStatus\" >= ? ORDER BY \"MemberId\" LIMIT 1"),
                                  {at.Ms(), at.DatePart().Ms()});
    ASSERT_GT(suspended, 0) << "a demo member suspended tomorrow";
    const qint64 active = IdOf(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\" WHERE \"MemberStatusId\" = 1"));
    TObjectArena arena;
    const auto forMember = [&](const QString& aTitle, qint64 aMember) {
        // No responsible is sent, so the overlap check has nobody to compare and cannot be the
        // reason for a refusal.
        TEventView* v = View(arena, {aTitle, at, 45, 0, TypeOf(kCatPTSession)});
        auto* rb = arena.Make<TEntityView>();
        rb->SetId(aMember);
        rb->SetEntityTypeId(0);
        v->SetEntityIdRB(rb);
        return v;
    };
    // Counts by title, which is why the refused attempts without the permission use another title
    // than the one that gets stored.
    const auto stored = [&](const QString& aTitle) {
        return IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"Title\" = ?"), {aTitle});
    };
    const QString refusal = QStringLiteral("O cliente está suspenso: não pode ser inscrito em marcações da agenda.");

    // With the warning on, the state's reason comes back and nothing is stored.
    const auto asked = Save(forMember(QStringLiteral("Sessão de suspenso"), suspended), true, 0);
    EXPECT_FALSE(asked.first);
    EXPECT_EQ(asked.second, refusal);
    EXPECT_EQ(stored(QStringLiteral("Sessão de suspenso")), 0);
    // The same appointment with the warning off is the staff's confirmation, and it is stored.
    const auto confirmed = Save(forMember(QStringLiteral("Sessão de suspenso"), suspended), false, 0);
    EXPECT_TRUE(confirmed.first) << confirmed.second.toStdString();
    EXPECT_EQ(stored(QStringLiteral("Sessão de suspenso")), 1);

    Deny(QStringLiteral("#717;"));
    // Without permission 717 the confirmation changes nothing: both ways give the same reason.
    for (bool warning : {true, false}) {
        const auto refused = Save(forMember(QStringLiteral("Sessão sem força"), suspended), warning, 0);
        EXPECT_FALSE(refused.first) << warning;
        EXPECT_EQ(refused.second, refusal) << warning;
    }
    EXPECT_EQ(stored(QStringLiteral("Sessão sem força")), 0);
    // 717 is still denied here, so an active member needs neither the permission nor a
    // confirmation.
    EXPECT_TRUE(Save(forMember(QStringLiteral("Sessão de ativo"), active), true, 0).first);
}

}  // namespace
