// The weekly schedules on the stand-in: the list's filters, the save's
// refusals and its question about booked daily classes, the delete of a
// schedule in use, the exceptions of a date (cancel with and without
// annulment, change, removal) and who may write them.

#include "ServerTestEnv.h"

#include "DB.Client.DaiCla.h"
#include "DB.Client.DaiClaP.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SchClas.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

// Drives the schedule and daily class clients against the test server, then compares their answers
// with SQL run directly on that server's database. Most tests start from MakeSchFixture, which
// writes a schedule through the server's store, optionally with a booked daily class, and hands
// back the keys that the client calls and the checks use. The fixture class signs in before each
// test body, so the clients have a session to work with. SchId turns a scalar into a number, and a
// NULL reads as 0; where NULL itself matters, the raw variant is tested instead.
qint64 SchId(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
// Table and column are pasted into the statement because SQL identifiers cannot be bound; the
// value is bound. When several rows carry the same value, the lowest Id is taken, so the answer is
// stable.
qint64 SchIdOf(const char* aTable, const char* aColumn, const char* aValue) {
    return SchId(QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"Id\" LIMIT 1").arg(QString::fromUtf8(aTable), QString::fromUtf8(aColumn)),
                 {QString::fromUtf8(aValue)});
}

// A schedule of its own season in 2030 (so nothing else shares its studio),
// on Mondays 07:00-07:50, with a daily class on Monday 7 January 2030 that
// holds one valid booking.
struct TSchFixture {
    // Daily, Booking and Member stay 0 when the fixture is made without a daily class.
    qint64 Season = 0, Schedule = 0, Daily = 0, Booking = 0, Member = 0;
};

// The lambda fills f by reference while it runs on the server. Only keys leave it, since the
// objects are made in an arena that ends with the lambda.
TSchFixture MakeSchFixture(bool aWithDaily = true) {
    TSchFixture f;
    Server().RunOnServer([&](TVantorService& s) {
        using namespace ServerKit;
        TServerStore& store = s.Store();
        TObjectArena arena;
        // Schedule, daily class and booking are written between one Begin and one Commit, so the
        // client calls that follow find all of them.
        store.Begin();
        // The 2 after the season's dates is the weekday code for Monday; Tuesday is 3, as a later
        // test uses it.
        TSchClas* sc = SavePilatesSchedule(
            store, arena, {"Teste", TDateTime::FromDate(2030, 1, 1), TDateTime::FromDate(2030, 12, 31), 2, TDateTime::FromTime(7, 0), TDateTime::FromTime(7, 50), 10});
        auto ref = [&](const char* aSql) { return FirstKey(store, QString::fromUtf8(aSql)); };
        TSeason* season = sc->SeasonId();
        f.Season = season->Id();
        f.Schedule = sc->Id();
        if (aWithDaily) {
            auto* d = arena.Make<TDaiCla>();
            // 7 January 2030 is a Monday and the hours equal the schedule's, so the row stands for
            // that date of the schedule and not for an exception to it.
            d->SetClassStart(TDateTime::EncodeDateTime(2030, 1, 7, 7, 0));
            d->SetClassEnd(TDateTime::EncodeDateTime(2030, 1, 7, 7, 50));
            d->SetAvailability(10);
            d->SetClassXId(sc->ClassXId());
            d->SetTrainerId(sc->TrainerId());
            d->SetStudioId(sc->StudioId());
            d->SetSeasonId(season);
            d->SetClubId(sc->ClubId());
            // This link makes the row a daily class of the schedule; without it the schedule would
            // count as unused and its bookings would not be found.
            d->SetSchClasId(sc);
            // Saved before the booking, which refers to it.
            store.Save(d);
            // A member shares its key with its entity row, so this key also serves as the
            // booking's entity below.
            f.Member = ref("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1");
            auto* p = arena.Make<TDaiClaP>();
            p->SetTicketDate(TDateTime::FromDate(2030, 1, 1));
            // A valid ticket is what makes a cancellation stop or annul; annulling sets this to 0.
            p->SetValidTicket(1);
            p->SetConfirmedTicket(int(TConfirmedTicket::ctkMember));
            p->SetEntityId(Ref<TEntity>(arena, f.Member));
            p->SetDaiClaId(d);
            store.Save(p);
            f.Daily = d->Id();
            f.Booking = p->Id();
        }
        store.Commit();
    });
    return f;
}

class ServerSchedules : public TServerFixture {
protected:
    // The base class sets up first, because signing in needs its server.
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    // A fresh copy of the stored schedule (the client keeps it).
    TSchClas* Load(qint64 aId) { return Schedules.Get(qint32(aId)); }
    // Held as a member so that the signed-in connection lasts for the whole test. Being declared
    // before the clients, it is also destroyed after them.
    std::unique_ptr<TRestConnection> FModule;
    TDBClientSchClas Schedules;
    TDBClientDaiCla Dailies;
};

TEST_F(ServerSchedules, TheListFiltersByEachOfItsKeys) {
    // The neutral value: a key given as this does not narrow the list.
    constexpr qint32 all = -9999999;
    // Keys are looked up by name instead of being written down. A name that is not in the data
    // gives key 0, which matches no rows in the count and fails the check that the demo has rows
    // of the kind.
    const qint32 centro = qint32(SchIdOf("Club", "Name", "Clube Centro"));
    const qint32 gabriel = qint32(SchIdOf("Entity", "Name", "Gabriel Antigo"));
    const qint32 cycling = qint32(SchIdOf("ClassX", "Description", "Cycling"));
    const qint32 regular = qint32(SchIdOf("ClassTp", "Description", "Regular"));
    // Each case sets one filter and leaves the others neutral, so a wrong count points at that
    // filter. Type tells presential (0) from online (1), while ClassTp is reached through the
    // modality. Two special values appear: -9999998 as trainer asks for the inactive ones, and
    // -9999997 as type matches nothing.
    const struct {
        const char* Name;
        qint32 Club, Trainer, ClassX, Type, ClassTp, Day;
        bool Enabled;
        const char* Count;  // the same rows counted in SQL
    } cases[] = {
        {"every schedule", all, all, all, all, all, all, false, "SELECT COUNT(*) FROM \"SchClas\""},
        {"active only", all, all, all, all, all, all, true, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"Enabled\" <> 0"},
        {"one club", centro, all, all, all, all, all, false, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"ClubId\" = %CLUB%"},
        {"inactive trainers", all, -9999998, all, all, all, all, false,
         "SELECT COUNT(*) FROM \"SchClas\" s JOIN \"Entity\" e ON e.\"Id\" = s.\"TrainerId\" WHERE e.\"Disabled\" <> 0"},
        {"one trainer", all, gabriel, all, all, all, all, false, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"TrainerId\" = %GABRIEL%"},
        {"presential", all, all, all, 0, all, all, false, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"OnlineLink\" = 0"},
        {"online", all, all, all, 1, all, all, false, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"OnlineLink\" = 1"},
        {"no schedule type", all, all, all, -9999997, all, all, false, "SELECT 0"},
        {"one modality", all, all, cycling, all, all, all, false, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"ClassXId\" = %CYCLING%"},
        {"class type through the modality", all, all, all, all, regular, all, false,
         "SELECT COUNT(*) FROM \"SchClas\" s JOIN \"ClassX\" x ON x.\"Id\" = s.\"ClassXId\" WHERE x.\"ClassTpId\" = %REGULAR%"},
        {"one weekday", all, all, all, all, all, 2, false, "SELECT COUNT(*) FROM \"SchClas\" WHERE \"DayWkId\" = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The counts are plain literals, so keys known only at run time are put in place of their
        // tokens. A statement without a given token is left unchanged by that replacement.
        QString sql = QString::fromUtf8(c.Count);
        sql.replace(QStringLiteral("%CLUB%"), QString::number(centro))
            .replace(QStringLiteral("%GABRIEL%"), QString::number(gabriel))
            .replace(QStringLiteral("%CYCLING%"), QString::number(cycling))
            .replace(QStringLiteral("%REGULAR%"), QString::number(regular));
        const qint64 expected = SchId(sql);
        // The arguments do not follow the order of the struct's fields. The second, fourth and
        // eighth stay neutral in all cases.
        const auto list = Schedules.GetAllSchClas(c.Club, all, c.Trainer, all, c.ClassX, c.Enabled, true, all, c.Type, c.ClassTp, c.Day);
        ASSERT_TRUE(list);
        EXPECT_EQ(qint64(list->Count()), expected);
        // Compared as std::string because == on two const char* would compare addresses. This is
        // the one case whose expected count is 0; elsewhere a 0 would let the comparison above
        // pass without showing that the filter selects anything.
        if (std::string(c.Name) != "no schedule type") {
            EXPECT_GT(expected, 0) << "the demo has rows of this kind";
        }
        // Equal counts could still come from different rows, so the rows themselves are checked
        // for the filters whose value they carry.
        for (TSchClas* s : *list) {
            if (c.Enabled) {
                EXPECT_NE(s->Enabled(), 0);
            }
            if (c.Club != all) {
                // A row without a club counts as 0, which fails the comparison instead of
                // dereferencing null.
                EXPECT_EQ(s->ClubId() ? s->ClubId()->Id() : 0, c.Club);
            }
            if (c.Trainer == -9999998) {
                EXPECT_NE(s->TrainerId() ? s->TrainerId()->Disabled() : 0, 0) << "detailed: the trainer's state";
            }
        }
    }
}

TEST_F(ServerSchedules, EnrolmentCountsPerSchedule) {
    TDBClientSchCEnt enrolments;  // owns what it answers
    const auto counts = enrolments.GetSchClasEntSubscribers(-9999999, -9999999, -9999999, -9999999, -9999999, -9999999, -9999999, false);
    ASSERT_TRUE(counts);
    // An empty answer would make the loop below pass without checking anything.
    ASSERT_FALSE(counts->IsEmpty());
    // The number of subscribers leaves out enrolments on stand-by, hence StandBy = 0 in the
    // comparison.
    for (TSchClasEntSubscribers* c : *counts)
        EXPECT_EQ(c->NrOfSubscribers(), SchId(QStringLiteral("SELECT COUNT(*) FROM \"SchCEnt\" WHERE \"SchClasId\" = ? AND \"StandBy\" = 0"), {c->SchClasId()}));
}

TEST_F(ServerSchedules, ASaveIsRefusedForMissingLinksTimesATakenStudioAndAStaleVersion) {
    // Made without a daily class, so no question about bookings can take the place of the refusals
    // tested here.
    const TSchFixture f = MakeSchFixture(false);
    auto saved = Load(f.Schedule);
    ASSERT_TRUE(saved);

    // Missing links, one per line.
    {
        // Weekday and times are valid, so only the missing links can be refused.
        TSchClas bare;
        bare.SetDayWkId(3);
        bare.SetClassStart(TDateTime::FromTime(9, 0));
        bare.SetClassEnd(TDateTime::FromTime(10, 0));
        const auto r = Schedules.SaveUpdate(&bare, true);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success());
        // All five missing links are reported in one answer, in this order, separated by CR LF and
        // without a trailing break.
        EXPECT_EQ(r->MessageX(), QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor\r\nEspaço\r\nModalidade\r\nClube\r\nÉpoca"));
    }
    // Each Change breaks one rule on an otherwise valid schedule, and the message shows which rule
    // answered. The stale case moves the version five seconds back, so it no longer equals the
    // stored one.
    const struct {
        const char* Name;
        std::function<void(TSchClas&)> Change;
        const char* Message;
    } cases[] = {
        {"end before start", [](TSchClas& s) { s.SetClassEnd(TDateTime::FromTime(6, 30)); }, "A hora de fim tem de ser posterior à hora de início."},
        {"end equal to start", [](TSchClas& s) { s.SetClassEnd(s.ClassStart()); }, "A hora de fim tem de ser posterior à hora de início."},
        {"the studio taken at an overlapping time", [](TSchClas& s) {
             // Id 0 makes this a new schedule, so it collides with the stored one instead of being
             // a change to it. 07:40-08:30 shares ten minutes with 07:00-07:50.
             s.SetId(0);
             s.SetClassStart(TDateTime::FromTime(7, 40));
             s.SetClassEnd(TDateTime::FromTime(8, 30));
         },
         "Já existe um horário neste espaço para este período."},
        {"a stale version", [](TSchClas& s) { s.SetRecVersion(s.RecVersion().AddSeconds(-5)); },
         "O horário foi alterado por outro utilizador. Feche-o e volte a abri-lo."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Loaded again for each case, so that one case's change does not carry over into the next.
        auto copy = Load(f.Schedule);
        c.Change(*copy);
        const auto r = Schedules.SaveUpdate(copy, true);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success());
        EXPECT_EQ(r->MessageX(), QString::fromUtf8(c.Message));
    }
    // What does fit: right after, on another weekday, or inactive.
    for (const auto& [day, start, enabled] : std::initializer_list<std::tuple<int, int, int>>{{2, 8, 1}, {3, 7, 1}, {2, 7, 0}}) {
        auto copy = Load(f.Schedule);
        // Each turn adds a schedule beside the fixture's. Monday 08:00 starts ten minutes after
        // the 07:50 end, Tuesday 07:00 has the same hours on another day, and the last takes the
        // very same Monday slot but is not enabled, so it does not occupy the studio.
        copy->SetId(0);
        copy->SetDayWkId(day);
        copy->SetEnabled(enabled);
        copy->SetClassStart(TDateTime::FromTime(start, 0));
        copy->SetClassEnd(TDateTime::FromTime(start, 50));
        const auto r = Schedules.SaveUpdate(copy, true);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Success()) << day << " " << start << " " << r->MessageX().toStdString();
    }
    // A class group of id 0 is saved as none.
    auto withGroup = Load(f.Schedule);
    TClassDt group;
    group.SetId(0);
    withGroup->SetClassDtId(&group);
    const auto r = Schedules.SaveUpdate(withGroup, true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
    // Tested on the raw variant, because a conversion to a number would give 0 for NULL and for a
    // stored 0 alike.
    EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT \"ClassDtId\" FROM \"SchClas\" WHERE \"Id\" = ?"), {f.Schedule}).isNull());
}

TEST_F(ServerSchedules, NewTimesWithBookingsAskFirstThenMoveTheDailyClasses) {
    const TSchFixture f = MakeSchFixture();
    auto s = Load(f.Schedule);
    s->SetClassStart(TDateTime::FromTime(7, 30));
    s->SetClassEnd(TDateTime::FromTime(8, 20));
    s->SetDayWkId(3);  // Tuesday
    // With true, the save stops and reports the bookings; with false, it goes ahead in spite of
    // them.
    const auto asked = Schedules.SaveUpdate(s, true);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->Success());
    EXPECT_EQ(asked->MessageX(), QStringLiteral("Já tem marcações para este horário."));

    // The same object is sent again without reloading. As a stale version is refused, its success
    // also shows that the question left the stored schedule's version untouched.
    const auto done = Schedules.SaveUpdate(s, false);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->Success()) << done->MessageX().toStdString();
    // The column holds milliseconds, hence Ms(). Monday 7 January 07:00 becomes Tuesday 8 January
    // 07:30, in the same week.
    EXPECT_EQ(SchId(QStringLiteral("SELECT \"ClassStart\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {f.Daily}),
              TDateTime::EncodeDateTime(2030, 1, 8, 7, 30).Ms())
        << "the booked daily class moved to the new weekday and time";

    // Changes that leave the date and the people alone do not ask.
    auto again = Load(f.Schedule);
    // The booking is still there and the flag is true again, yet going from 10 to 25 places raises
    // no question.
    again->SetAvailability(25);
    const auto plain = Schedules.SaveUpdate(again, true);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->Success()) << plain->MessageX().toStdString();
}

// A schedule moved to new times: its past days keep the times they were
// given (stored as daily classes of their own), today and the days to come
// take the new ones.
TEST_F(ServerSchedules, NewTimesLeaveThePastDaysAsTheyWere) {
    qint64 schedule = 0;
    QDate today;
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        TObjectArena arena;
        // Taken from the server's clock, since that is what decides which days are past when the
        // schedule is saved.
        today = ServerKit::NowOf(store).Date();
        store.Begin();
        // The season runs from six days ago to twenty days ahead, so the change falls in its
        // middle. The 0 in the weekday's place gives a class on each day, which supplies several
        // past days whatever day the test runs on.
        schedule = SavePilatesSchedule(store, arena,
                                       {"Mudança de horas", TDateTime::FromDate(today.addDays(-6)), TDateTime::FromDate(today.addDays(20)), 0,
                                        TDateTime::FromTime(6, 0), TDateTime::FromTime(6, 50), 10})
                       ->Id();
        store.Commit();
    });
    ASSERT_GT(schedule, 0);
    auto s = Load(schedule);
    ASSERT_NE(s, nullptr);
    s->SetClassStart(TDateTime::FromTime(21, 0));
    s->SetClassEnd(TDateTime::FromTime(21, 50));
    // Nothing is booked, so even with true the save goes straight through.
    const auto done = Schedules.SaveUpdate(s, true);
    ASSERT_TRUE(done);
    ASSERT_TRUE(done->Success()) << done->MessageX().toStdString();

    QList<ClassCalendar::TClass> classes;
    // The parameter s is the service and hides the schedule pointer of the same name outside.
    Server().RunOnServer([&](TVantorService& s) {
        ClassCalendar::TQuery q;
        q.SchClasId = schedule;
        q.From = today.addDays(-6);
        q.To = today.addDays(3);
        // The calendar's answer joins stored daily classes with days worked out from the schedule;
        // DaiClaId tells them apart below.
        classes = ClassCalendar::Classes(s.Store(), q);
    });
    // One class a day, but on the closing days of the calendar (a holiday).
    int pastDays = 0, daysToCome = 0;
    for (const ClassCalendar::TClass& c : classes) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        // Today is not past, so it takes the new hours at whatever time the test runs.
        const bool past = c.Date < today;
        // Both operands are int variables, so the conditional yields the variable itself and the
        // increment goes to the chosen counter.
        ++(past ? pastDays : daysToCome);
        EXPECT_EQ(c.Start.ToQDateTime().time(), past ? QTime(6, 0) : QTime(21, 0));
        EXPECT_EQ(c.End.ToQDateTime().time(), past ? QTime(6, 50) : QTime(21, 50));
        // Checked in both directions: a past day must have a stored row, and today or a later day
        // must not.
        EXPECT_EQ(c.DaiClaId > 0, past) << "a past day is stored, a day to come follows the schedule";
    }
    // A closing day may fall in the range, so no exact number is expected; the two checks only
    // ensure that both branches above were reached.
    EXPECT_GT(pastDays, 0);
    EXPECT_GT(daysToCome, 0);
    // A second change leaves the stored past alone and adds nothing.
    const qint64 stored = SchId(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {schedule});
    auto again = Load(schedule);
    again->SetClassStart(TDateTime::FromTime(20, 0));
    again->SetClassEnd(TDateTime::FromTime(20, 50));
    const auto second = Schedules.SaveUpdate(again, true);
    ASSERT_TRUE(second && second->Success());
    EXPECT_EQ(SchId(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {schedule}), stored);
}

TEST_F(ServerSchedules, ADeleteIsRefusedWhileTheScheduleIsInUse) {
    const TSchFixture used = MakeSchFixture();
    // The delete goes by key alone, so an object with nothing but its Id is enough.
    TSchClas ref;
    ref.SetId(used.Schedule);
    const auto refused = Schedules.Delete(&ref);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O registo já se encontra em uso.\r\nNão é possível eliminar"));

    // The counterpart: a schedule without daily classes can go, and the SQL count confirms that
    // its row is really gone.
    const TSchFixture unused = MakeSchFixture(false);
    ref.SetId(unused.Schedule);
    const auto deleted = Schedules.Delete(&ref);
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(deleted->Success());
    EXPECT_EQ(SchId(QStringLiteral("SELECT COUNT(*) FROM \"SchClas\" WHERE \"Id\" = ?"), {unused.Schedule}), 0);
}

TEST_F(ServerSchedules, CancellingADateAbortsOnBookingsOrAnnulsThemAndTellsTheMembers) {
    const TSchFixture f = MakeSchFixture();
    const TDateTime date = TDateTime::FromDate(2030, 1, 7);
    // With true, valid bookings stop the cancellation; with false, they are annulled and the
    // cancellation goes on.
    const auto aborted = Dailies.CancelDailyClass(qint32(f.Schedule), date, true);
    ASSERT_TRUE(aborted);
    EXPECT_FALSE(aborted->Success());
    EXPECT_EQ(aborted->MessageX(), QStringLiteral("Existem marcações válidas para esta aula."));
    // The refusal must leave the stored class uncancelled.
    EXPECT_EQ(SchId(QStringLiteral("SELECT \"Canceled\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {f.Daily}), 0);

    // The member may already have notices, so the check is on the difference: one annulled booking
    // gives one more notice.
    const qint64 notesBefore = SchId(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {f.Member});
    const auto cancelled = Dailies.CancelDailyClass(qint32(f.Schedule), date, false);
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->Success()) << cancelled->MessageX().toStdString();
    EXPECT_EQ(SchId(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {f.Member}), notesBefore + 1);
    TDBClientDaiClaP bookings;
    const auto annulled = bookings.GetCanceledTicket(qint32(f.Daily), true);
    ASSERT_TRUE(annulled);
    ASSERT_EQ(annulled->Count(), 1);
    EXPECT_EQ((*annulled)[0]->Id(), f.Booking);
    EXPECT_EQ((*annulled)[0]->ValidTicket(), 0);
    // An assertion that stops the test, because the next line dereferences the link.
    ASSERT_NE((*annulled)[0]->EntityId(), nullptr);
    EXPECT_FALSE((*annulled)[0]->EntityId()->Name().isEmpty()) << "detailed: the member's name";

    const auto exceptions = Dailies.GetBySchClaExceptions(qint32(f.Schedule));
    ASSERT_TRUE(exceptions);
    ASSERT_EQ(exceptions->Count(), 1);
    EXPECT_EQ((*exceptions)[0]->Canceled(), 1);
    const auto after = Dailies.GetAllExceptionsAfter();
    ASSERT_TRUE(after);
    // This list is not limited to one schedule, so the class is searched for instead of expecting
    // a fixed count.
    EXPECT_TRUE(std::any_of(after->begin(), after->end(), [&](TDaiCla* d) { return d->Id() == f.Daily; }));

    // A date that is no class of the schedule (a Tuesday), and a date without
    // a daily class yet (one is made, cancelled).
    const auto wrongDay = Dailies.CancelDailyClass(qint32(f.Schedule), TDateTime::FromDate(2030, 1, 8), true);
    ASSERT_TRUE(wrongDay);
    EXPECT_EQ(wrongDay->MessageX(), QStringLiteral("A data não corresponde a um dia desta aula."));
    // 14 January is the following Monday, a valid date with no stored row so far.
    const auto fresh = Dailies.CancelDailyClass(qint32(f.Schedule), TDateTime::FromDate(2030, 1, 14), true);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Success()) << fresh->MessageX().toStdString();

    // Removing the exception gives the date back; the annulled bookings stay annulled.
    const auto removed = Dailies.RemoveDailyClassException(qint32(f.Daily));
    ASSERT_TRUE(removed);
    EXPECT_TRUE(removed->Success()) << removed->MessageX().toStdString();
    // The class still holds the annulled booking, so its row is kept and only the cancellation is
    // undone. The member's ticket remains 0, as the next line checks.
    EXPECT_EQ(SchId(QStringLiteral("SELECT \"Canceled\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {f.Daily}), 0);
    EXPECT_EQ(SchId(QStringLiteral("SELECT \"ValidTicket\" FROM \"DaiClaP\" WHERE \"Id\" = ?"), {f.Booking}), 0);
    const auto left = Dailies.GetBySchClaExceptions(qint32(f.Schedule));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Count(), 1) << "only the 14th, which had no bookings";
    const auto gone = Dailies.RemoveDailyClassException(qint32((*left)[0]->Id()));
    ASSERT_TRUE(gone && gone->Success());
    // Unlike the 7th, the row for the 14th existed only for the cancellation and holds no
    // bookings, so it is deleted instead of being reset.
    EXPECT_EQ(SchId(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"Id\" = ?"), {(*left)[0]->Id()}), 0) << "an empty daily class goes";
}

TEST_F(ServerSchedules, ChangingADateRefusesWhatChangesNothingAndNewTimesOverBookings) {
    const TSchFixture f = MakeSchFixture();
    // The trainer of the fixture's schedule, which is why the same-trainer case below changes
    // nothing.
    const qint32 bruno = qint32(SchIdOf("Entity", "Name", "Bruno Treinador"));
    const qint32 carlos = qint32(SchIdOf("Entity", "Name", "Carlos Coordenador"));
    const TDateTime monday = TDateTime::FromDate(2030, 1, 7);
    // The cases run in this order on one schedule. The end-before-start case also falls on the
    // booked Monday, and its message shows that the hours are checked before the bookings. Putting
    // in another trainer is allowed there because the hours stay as they were; 21 January is a
    // Monday without bookings, so its hours may change.
    const struct {
        const char* Name;
        qint32 Trainer;
        TDateTime Date;
        int FromH, FromM, ToH, ToM;
        const char* Message;  // null: done
    } cases[] = {
        {"not a day of the class", carlos, TDateTime::FromDate(2030, 1, 9), 7, 0, 7, 50, "A data não corresponde a um dia desta aula."},
        {"same trainer and times", bruno, monday, 7, 0, 7, 50, "Professor já associado à aula"},
        {"new times over bookings", carlos, monday, 8, 0, 8, 50, "Já tem marcações para este horário."},
        {"end before start", carlos, monday, 8, 0, 7, 50, "A hora de fim tem de ser posterior à hora de início."},
        {"another trainer, same times", carlos, monday, 7, 0, 7, 50, nullptr},
        {"new times on a date without bookings", carlos, TDateTime::FromDate(2030, 1, 21), 9, 0, 9, 50, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto r = Dailies.AddDailyClassException(qint32(f.Schedule), c.Trainer, c.Date, TDateTime::FromTime(c.FromH, c.FromM),
                                                      TDateTime::FromTime(c.ToH, c.ToM));
        ASSERT_TRUE(r);
        // A case without a message is one that must succeed.
        EXPECT_EQ(r->Success(), c.Message == nullptr) << r->MessageX().toStdString();
        if (c.Message) {
            EXPECT_EQ(r->MessageX(), QString::fromUtf8(c.Message));
        }
    }
    const auto exceptions = Dailies.GetBySchClaExceptions(qint32(f.Schedule));
    ASSERT_TRUE(exceptions);
    // Two cases succeed, so two exceptions are expected; the four refused ones must have left
    // nothing behind.
    ASSERT_EQ(exceptions->Count(), 2);
    // The order matters here: index 0 is the 7th with its substitute trainer, index 1 the 21st
    // with its new hours.
    EXPECT_EQ((*exceptions)[0]->Substitution(), 1);
    ASSERT_NE((*exceptions)[0]->TrainerId(), nullptr);
    EXPECT_EQ((*exceptions)[0]->TrainerId()->Id(), carlos);
    EXPECT_EQ((*exceptions)[1]->ClassStart(), TDateTime::EncodeDateTime(2030, 1, 21, 9, 0));
}

TEST_F(ServerSchedules, WritesNeedTheSchedulePermission) {
    const TSchFixture f = MakeSchFixture();
    // A separate session under another account, over plain HTTP so that the status code can be
    // read.
    TRawHttp sales(Server().Port());
    ASSERT_TRUE(sales.SignIn(QStringLiteral("comercial@demo.vantor"), TModuleId::R7XVantor));
    const QByteArray path = "TSMDaiCla/RemoveDailyClassException/" + QByteArray::number(f.Daily) + "/";
    // Both turns deny the account one role, but only the first leads to 403. The refusal thus
    // depends on that particular role and not on having some role denied.
    for (const auto& [denied, status] : std::initializer_list<std::pair<const char*, int>>{{"#651;", 403}, {"#650;", 200}}) {
        SCOPED_TRACE(denied);
        // Written after the sign-in, so the test also relies on a changed denial taking effect in
        // a session that is already open.
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'comercial@demo.vantor'"), {QString::fromLatin1(denied)});
        EXPECT_EQ(sales.Call("GET", path).Status, status);
    }
    // Cleared again, so that the demo account does not keep a denied role after this test.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
}

}  // namespace
