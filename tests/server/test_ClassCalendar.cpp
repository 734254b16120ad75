// The class calendar on the stand-in: the weekdays and the season bounds of
// a schedule, cancelled and substituted dates, closing days of one club, of
// every club and recurring ones, and the demo week the agenda reads. The
// fixtures are written in a transaction that is rolled back.

#include "ServerTestEnv.h"

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Store.h"

namespace {

using namespace ServerTest;
using namespace ServerKit;

// The ids of rows that the checks refer to. The schedules exist only inside the transaction of
// WithCalendarFixture, so their ids mean nothing after it.
struct TCalendarFixture {
    qint64 Club = 0, OtherClub = 0, Trainer = 0, Substitute = 0;
    qint64 Monday = 0, Wednesday = 0, Disabled = 0;
};

qint64 CalKey(TServerStore& aStore, const char* aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, QString::fromUtf8(aSql), aValues);
}

// January 2030: Mondays 7, 14, 21, 28; Wednesdays 2, 9, 16, 23, 30. The
// season runs from the 5th to the 30th.
TCalendarFixture MakeCalendarFixture(TServerStore& aStore) {
    TObjectArena arena;
    TCalendarFixture f;
    // Clubs, trainers, studio and modality come from the demo data already in the store; only the
    // season, schedules, closing days and daily classes are made here.
    f.Club = CalKey(aStore, "SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'");
    f.OtherClub = CalKey(aStore, "SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Norte'");
    f.Trainer = CalKey(aStore, "SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'");
    f.Substitute = CalKey(aStore, "SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Carlos Coordenador'");
    const qint64 studio = CalKey(aStore, "SELECT MIN(\"Id\") FROM \"Studio\"");
    const qint64 modality = CalKey(aStore, "SELECT MIN(\"Id\") FROM \"ClassX\"");

    // The 5th is a Saturday and the 30th a Wednesday: the season leaves out Wednesday the 2nd and
    // ends on a class day, which tests both bounds.
    auto* season = arena.Make<TSeason>();
    season->SetDescription(QStringLiteral("Época de teste"));
    season->SetSeasonStart(TDateTime::FromDate(2030, 1, 5));
    season->SetSeasonEnd(TDateTime::FromDate(2030, 1, 30));
    aStore.Save(season);

    // DayWkId counts from Sunday as 1, so 2 is Monday, 4 Wednesday and 6 Friday. Every schedule is
    // 10:00-10:50 with 12 places, values the daily classes below replace.
    auto schedule = [&](int aDayWkId, int aEnabled) {
        auto* s = arena.Make<TSchClas>();
        s->SetDayWkId(aDayWkId);
        s->SetClassStart(TDateTime::FromTime(10, 0));
        s->SetClassEnd(TDateTime::FromTime(10, 50));
        s->SetAvailability(12);
        s->SetEnabled(aEnabled);
        s->SetTrainerId(Ref<TTrainer>(arena, f.Trainer));
        s->SetStudioId(Ref<TStudio>(arena, studio));
        s->SetSeasonId(season);
        s->SetClassXId(Ref<TClassX>(arena, modality));
        s->SetClubId(Ref<TClub>(arena, f.Club));
        return Saved(aStore, s);
    };
    TSchClas* monday = schedule(2, 1);
    TSchClas* wednesday = schedule(4, 1);
    f.Monday = monday->Id();
    f.Wednesday = wednesday->Id();
    // Fridays 11, 18 and 25 lie in the season and have no closing day, so only the enabled flag
    // keeps this schedule out of the calendar.
    f.Disabled = schedule(6, 0)->Id();

    // Closes a single day, as start and end are the same date. A club of 0 makes the closing day
    // count for every club.
    auto closing = [&](int aYear, int aMonth, int aDay, int aType, qint64 aClub, int aEnabled = 1) {
        auto* d = arena.Make<TClosDay>();
        d->SetDescription(QStringLiteral("Fecho"));
        d->SetStartClosed(TDateTime::FromDate(aYear, aMonth, aDay));
        d->SetEndClosed(TDateTime::FromDate(aYear, aMonth, aDay));
        d->SetEnabled(aEnabled);
        d->SetCloseTyId(aType);
        d->SetClubId(Ref<TClub>(arena, aClub));
        aStore.Save(d);
    };
    closing(2030, 1, 16, int(TCloseType::ctUnique), f.Club);        // this club only
    closing(2030, 1, 14, int(TCloseType::ctUnique), f.OtherClub);   // the other club only
    closing(2030, 1, 21, int(TCloseType::ctUnique), 0);             // every club
    // Dated ten years before the season, so it closes 28 January 2030 only if the year is left out
    // of the comparison.
    closing(2020, 1, 28, int(TCloseType::ctRepeated), 0);           // every year on 28 January
    closing(2030, 1, 23, int(TCloseType::ctUnique), 0, 0);          // disabled: closes nothing

    // Runs from aFromH:00 to aToH:50, so 11 and 11 give 11:00-11:50.
    auto daily = [&](TSchClas* aSchedule, int aDay, int aFromH, int aToH, qint64 aTrainer, int aCanceled, int aSubstitution) {
        auto* d = arena.Make<TDaiCla>();
        d->SetClassStart(TDateTime::EncodeDateTime(2030, 1, aDay, aFromH, 0));
        d->SetClassEnd(TDateTime::EncodeDateTime(2030, 1, aDay, aToH, 50));
        // Differs from the schedule's 12, so a test can tell which of the two a class took its
        // places from.
        d->SetAvailability(9);
        d->SetCanceled(aCanceled);
        d->SetSubstitution(aSubstitution);
        d->SetClassXId(Ref<TClassX>(arena, modality));
        d->SetTrainerId(Ref<TTrainer>(arena, aTrainer));
        d->SetStudioId(Ref<TStudio>(arena, studio));
        d->SetSeasonId(season);
        d->SetClubId(Ref<TClub>(arena, f.Club));
        d->SetSchClasId(aSchedule);
        aStore.Save(d);
        return d->Id();
    };
    // Monday the 7th is cancelled at its usual hour. Wednesday the 9th stays on, an hour later and
    // with the substitute.
    daily(monday, 7, 10, 10, f.Trainer, 1, 0);
    daily(wednesday, 9, 11, 11, f.Substitute, 0, 1);
    return f;
}

// Runs the check on the server's thread with the fixture, then rolls back.
void WithCalendarFixture(const std::function<void(TServerStore&, const TCalendarFixture&)>& aCheck) {
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        // The store is shared with later tests, so the fixture must go even when a check throws. A
        // failed ASSERT only returns from the check and reaches the ordinary rollback below.
        try {
            const TCalendarFixture f = MakeCalendarFixture(store);
            // The rows are not committed, so a check has to read them through this same store,
            // within the transaction.
            aCheck(store, f);
        } catch (...) {
            store.Rollback();
            throw;
        }
        store.Rollback();
    });
}

// Gives only the day of the month, in the order of the classes, so a query should stay within one
// month for the result to be clear.
QList<int> DaysOf(const QList<ClassCalendar::TClass>& aClasses, qint64 aSchClasId) {
    QList<int> days;
    for (const auto& c : aClasses)
        if (c.SchClasId == aSchClasId) days << c.Date.day();
    return days;
}

class ServerClassCalendar : public TServerFixture {};

TEST_F(ServerClassCalendar, WeekdaysSeasonBoundsAndClosingDaysDecideTheDates) {
    WithCalendarFixture([](TServerStore& aStore, const TCalendarFixture& f) {
        const auto classes = ClassCalendar::Classes(aStore, f.Club, QDate(2030, 1, 1), QDate(2030, 1, 31));
        // Monday: 7 cancelled, 14 closed only for the other club, 21 closed for
        // every club, 28 closed every year.
        EXPECT_EQ(DaysOf(classes, f.Monday), QList<int>({14}));
        // Wednesday: 2 before the season, 16 closed for this club, 23's
        // closing day disabled, 30 the season's last day.
        EXPECT_EQ(DaysOf(classes, f.Wednesday), QList<int>({9, 23, 30}));
        EXPECT_TRUE(DaysOf(classes, f.Disabled).isEmpty()) << "an inactive schedule gives no class";
        // Classes of equal start may come in either order, hence LE and not LT.
        for (int i = 1; i < classes.size(); ++i) EXPECT_LE(classes[i - 1].Start, classes[i].Start) << "ordered by start";

        // Every club's calendar holds the same classes of this club; the other club's none of them.
        const auto everyClub = ClassCalendar::Classes(aStore, ClassCalendar::kEveryClub, QDate(2030, 1, 1), QDate(2030, 1, 31));
        EXPECT_EQ(DaysOf(everyClub, f.Wednesday), QList<int>({9, 23, 30}));
        EXPECT_TRUE(DaysOf(ClassCalendar::Classes(aStore, f.OtherClub, QDate(2030, 1, 1), QDate(2030, 1, 31)), f.Wednesday).isEmpty());
    });
}

TEST_F(ServerClassCalendar, DailyClassesCancelAndSubstituteOneDate) {
    WithCalendarFixture([](TServerStore& aStore, const TCalendarFixture& f) {
        // The last argument asks for cancelled classes too. Without it Monday the 7th is left out,
        // as the test above expects.
        const auto withCancelled = ClassCalendar::Classes(aStore, f.Club, QDate(2030, 1, 7), QDate(2030, 1, 9), true);
        ASSERT_EQ(DaysOf(withCancelled, f.Monday), QList<int>({7}));
        // The result of find_if is dereferenced unchecked; the ASSERT before it has shown that the
        // Monday class is there.
        const auto cancelled = *std::find_if(withCancelled.begin(), withCancelled.end(), [&](const auto& c) { return c.SchClasId == f.Monday; });
        EXPECT_TRUE(cancelled.Cancelled);
        EXPECT_GT(cancelled.DaiClaId, 0);

        // The daily class stands in for the schedule on this date: trainer, hour and places all
        // come from it, where the schedule has Bruno Treinador, 10:00 and 12.
        const auto substituted = ClassCalendar::ClassOn(aStore, f.Wednesday, QDate(2030, 1, 9));
        ASSERT_TRUE(substituted.has_value());
        EXPECT_TRUE(substituted->Substituted);
        EXPECT_EQ(substituted->TrainerId, f.Substitute);
        EXPECT_EQ(substituted->Start, TDateTime::EncodeDateTime(2030, 1, 9, 11, 0));
        EXPECT_EQ(substituted->Availability, 9) << "the daily class's places";

        // A date without a daily class takes the schedule's own values.
        const auto plain = ClassCalendar::ClassOn(aStore, f.Wednesday, QDate(2030, 1, 23));
        ASSERT_TRUE(plain.has_value());
        // Zero marks a class worked out from the schedule alone, with no DaiCla row behind it.
        EXPECT_EQ(plain->DaiClaId, 0);
        EXPECT_EQ(plain->TrainerId, f.Trainer);
        EXPECT_EQ(plain->Start, TDateTime::EncodeDateTime(2030, 1, 23, 10, 0));
        EXPECT_EQ(plain->End, TDateTime::EncodeDateTime(2030, 1, 23, 10, 50));
        EXPECT_EQ(plain->Availability, 12);

        // A trainer's day: after the substitution the class is the substitute's.
        ClassCalendar::TQuery q;
        q.ClubId = f.Club;
        q.From = QDate(2030, 1, 9);
        q.To = QDate(2030, 1, 9);
        // The schedule still names this trainer, so an empty result shows that the filter looks at
        // who gives the class on that date.
        q.TrainerId = f.Trainer;
        EXPECT_TRUE(DaysOf(ClassCalendar::Classes(aStore, q), f.Wednesday).isEmpty());
        q.TrainerId = f.Substitute;
        EXPECT_EQ(DaysOf(ClassCalendar::Classes(aStore, q), f.Wednesday), QList<int>({9}));

        // 10 January 2030 is a Thursday.
        EXPECT_FALSE(ClassCalendar::ClassOn(aStore, f.Wednesday, QDate(2030, 1, 10)).has_value()) << "not its weekday";
        EXPECT_FALSE(ClassCalendar::ClassOn(aStore, f.Wednesday, QDate(2030, 1, 16)).has_value()) << "closed";
    });
}

TEST_F(ServerClassCalendar, ClosingDaysOfOneClubOfEveryClubAndRecurring) {
    WithCalendarFixture([](TServerStore& aStore, const TCalendarFixture& f) {
        // With club 0 only closing days of every club count, so the 16th, closed for one club,
        // reads as open. 28 January is asked for in 2031 to show that the recurring day also holds
        // beyond the fixture's season.
        const struct {
            qint64 Club;
            QDate Date;
            bool Closed;
        } cases[] = {
            {f.Club, QDate(2030, 1, 16), true},       {f.OtherClub, QDate(2030, 1, 16), false},
            {f.OtherClub, QDate(2030, 1, 14), true},  {f.Club, QDate(2030, 1, 14), false},
            {f.Club, QDate(2030, 1, 21), true},       {f.OtherClub, QDate(2030, 1, 21), true},
            {f.Club, QDate(2031, 1, 28), true},       {f.Club, QDate(2030, 1, 27), false},
            {f.Club, QDate(2030, 1, 23), false},      {0, QDate(2030, 1, 16), false},
            {f.Club, QDate(2030, 12, 25), true},  // the demo's Christmas repeats
        };
        for (const auto& c : cases) EXPECT_EQ(ClassCalendar::IsClosed(aStore, c.Club, c.Date), c.Closed) << c.Club << " " << c.Date.toString(Qt::ISODate).toStdString();
    });
}

TEST_F(ServerClassCalendar, TheDemoWeekHasItsCancelledSubstitutedAndClosedDates) {
    // Works on the demo data alone and only reads, so it opens no transaction and needs no
    // rollback.
    Server().RunOnServer([](TVantorService& s) {
        TServerStore& store = s.Store();
        const qint64 centro = CalKey(store, "SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'");
        // Monday to Sunday. Cancelled classes are asked for, as the count below would otherwise
        // miss the one expected.
        const auto week = ClassCalendar::Classes(store, centro, QDate(2026, 1, 5), QDate(2026, 1, 11), true);
        // An empty week would skip every check in the loop.
        ASSERT_FALSE(week.isEmpty());
        int cancelled = 0, substituted = 0;
        for (const auto& c : week) {
            EXPECT_NE(c.Date, QDate(2026, 1, 8)) << "the club is closed on the 8th";
            // The flags add as 0 or 1, so the sums count classes.
            cancelled += c.Cancelled;
            substituted += c.Substituted;
            // Qt numbers Monday 1 to Sunday 7, the schedules Sunday 1 to Saturday 7: Monday gives
            // 1 % 7 + 1 = 2, Sunday 7 % 7 + 1 = 1.
            EXPECT_EQ(ClassCalendar::DayWkIdOf(c.Date), c.Date.dayOfWeek() % 7 + 1);
        }
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(substituted, 1);
        // The same date asked of the other club, which shows that the closing day on the 8th
        // belongs to one club only.
        const auto norte = ClassCalendar::Classes(store, CalKey(store, "SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Norte'"),
                                                  QDate(2026, 1, 8), QDate(2026, 1, 8));
        EXPECT_FALSE(norte.isEmpty()) << "the other club opens on the 8th";
    });
}

}  // namespace
