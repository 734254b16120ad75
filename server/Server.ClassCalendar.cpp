/*
 * Turns the weekly schedules into dated classes and works out who takes their places. Classes
 * reads the schedules, the stored daily rows and the closing days, then joins them in memory date
 * by date; ClassOn and the shorter overload are thin calls into it. Taken builds on its result: it
 * counts the bookings of a stored daily class and adds the group members who hold a place without
 * one. PlaceFor turns that count into an answer for one person. Nothing is kept between calls, so
 * a result shows the store as it was when read.
 */
#include "Server.ClassCalendar.h"

#include "Server.Store.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace ClassCalendar {

namespace {

struct TClosing {
    qint64 ClubId = 0;  // 0: every club
    QDate From, To;
    bool Yearly = false;
};

// "Recorrente" closes the same day and month of every year (a span may cross
// the new year).
bool CalendarCloses(const TClosing& aClosing, const QDate& aDate) {
    if (!aClosing.Yearly) return aDate >= aClosing.From && aDate <= aClosing.To;
    // Month and day become one number so that the year drops out: 24 December is 1224, 2 January
    // is 102. A yearly closing between those two has from above to, so the wrapped test closes
    // 1231 and 101 but not 615.
    const int day = aDate.month() * 100 + aDate.day();
    const int from = aClosing.From.month() * 100 + aClosing.From.day();
    const int to = aClosing.To.month() * 100 + aClosing.To.day();
    // Has to come before the month and day comparison: a span from 1 March to 1 March of the next
    // year has 301 at both ends and would close that single day only.
    if (aClosing.To.addYears(-1) >= aClosing.From) return true;  // a year or more: every day
    return from <= to ? (day >= from && day <= to) : (day >= from || day <= to);
}

QList<TClosing> CalendarClosings(TServerStore& aStore) {
    QList<TClosing> out;
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"ClubId\", \"StartClosed\", \"EndClosed\", \"CloseTyId\" FROM \"ClosDay\" WHERE \"Enabled\" <> 0"));
    while (q.Next()) {
        TClosing c;
        // A row without a club becomes club 0, which CalendarClosedFor matches whatever club is
        // asked about.
        c.ClubId = q.IsNull(0) ? 0 : q.Int(0);
        c.From = TDateTime::FromMs(q.Int(1)).Date();
        c.To = TDateTime::FromMs(q.Int(2)).Date();
        // An end before the start closes the start day alone. Left as it is, a plain closing would
        // match no date, and a yearly one from 10 June to 5 June would look like a span across the
        // new year and close nearly all of it.
        if (c.To < c.From) c.To = c.From;
        c.Yearly = q.Int(3) == 1;  // ctRepeated
        out << c;
    }
    return out;
}

bool CalendarClosedFor(const QList<TClosing>& aClosings, qint64 aClubId, const QDate& aDate) {
    return std::any_of(aClosings.begin(), aClosings.end(), [&](const TClosing& c) {
        return (c.ClubId == 0 || c.ClubId == aClubId) && CalendarCloses(c, aDate);
    });
}

// One enabled schedule with its season. Base is copied for each date the schedule falls on, so it
// holds what a class has when no daily row overrides it.
struct TSchedule {
    TClass Base;  // the links and places; Date and times set per date
    int DayWkId = 0;
    int StartMs = 0, EndMs = 0;  // times of day
    QDate SeasonFrom, SeasonTo;
};

struct TDaily {
    qint64 Id = 0;
    TDateTime Start, End;
    qint64 TrainerId = 0, StudioId = 0;
    int Availability = 0;
    bool Cancelled = false, Substituted = false;
};

// Packs schedule and date into one hash key: schedule 12 on day index 19800 gives 12019800. Keys
// stay distinct while day indexes are below 1000000. Filling the hash and looking a date up must
// both go through here.
qint64 CalendarKey(qint64 aSchClasId, qint64 aDayIndex) { return aSchClasId * 1000000 + aDayIndex; }

}  // namespace

// Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, so Sunday gives 1, Monday 2
// and Saturday 7.
int DayWkIdOf(const QDate& aDate) { return aDate.dayOfWeek() % 7 + 1; }

// Reads the closing days again at each call; a loop over many dates should load the list once, as
// Classes does.
bool IsClosed(TServerStore& aStore, qint64 aClubId, const QDate& aDate) {
    return CalendarClosedFor(CalendarClosings(aStore), aClubId, aDate);
}

QList<TClass> Classes(TServerStore& aStore, const TQuery& aQuery) {
    QList<TClass> out;
    // An invalid or reversed range gives an empty list, not an error.
    if (!aQuery.From.isValid() || !aQuery.To.isValid() || aQuery.To < aQuery.From) return out;
    const qint64 fromMs = TDateTime::FromDate(aQuery.From).Ms();
    const qint64 toMs = TDateTime::FromDate(aQuery.To).AddDays(1).Ms();  // exclusive
    const bool oneClub = aQuery.ClubId != kEveryClub;

    // Keeps the seasons that touch the range, with a day to spare at the lower end; the exact test
    // by date is made in the loop below. Values are bound by position, so a condition added here
    // must append its value in the same order.
    QString where = QStringLiteral(" WHERE s.\"Enabled\" <> 0 AND se.\"SeasonStart\" < ? AND se.\"SeasonEnd\" >= ?");
    QVariantList values{toMs, fromMs - TDateTime::MsPerDay};
    if (oneClub) {
        where += QStringLiteral(" AND s.\"ClubId\" = ?");
        values << aQuery.ClubId;
    }
    if (aQuery.SchClasId > 0) {
        where += QStringLiteral(" AND s.\"Id\" = ?");
        values << aQuery.SchClasId;
    }
    QList<TSchedule> schedules;
    {
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT s.\"Id\", s.\"DayWkId\", s.\"ClassStart\", s.\"ClassEnd\", s.\"ClassXId\", s.\"StudioId\", "
                                              "s.\"TrainerId\", s.\"ClassDtId\", s.\"ClubId\", s.\"SeasonId\", s.\"Availability\", "
                                              "se.\"SeasonStart\", se.\"SeasonEnd\", s.\"RecVersion\" FROM \"SchClas\" s JOIN \"Season\" se ON se.\"Id\" = s.\"SeasonId\"") +
                                   where,
                               values);
        while (q.Next()) {
            TSchedule s;
            s.Base.SchClasId = q.Int(0);
            s.DayWkId = int(q.Int(1));
            // Only the time of day of the stored start and end counts. Their date is dropped, and
            // the loop adds the time to each class date.
            s.StartMs = TDateTime::FromMs(q.Int(2)).MsOfDay();
            s.EndMs = TDateTime::FromMs(q.Int(3)).MsOfDay();
            s.Base.ClassXId = q.IsNull(4) ? 0 : q.Int(4);
            s.Base.StudioId = q.IsNull(5) ? 0 : q.Int(5);
            s.Base.TrainerId = q.IsNull(6) ? 0 : q.Int(6);
            s.Base.ClassDtId = q.IsNull(7) ? 0 : q.Int(7);
            s.Base.ClubId = q.IsNull(8) ? 0 : q.Int(8);
            s.Base.SeasonId = q.IsNull(9) ? 0 : q.Int(9);
            s.Base.Availability = int(q.Int(10));
            s.SeasonFrom = TDateTime::FromMs(q.Int(11)).Date();
            s.SeasonTo = TDateTime::FromMs(q.Int(12)).Date();
            if (!q.IsNull(13)) s.Base.Stored = TDateTime::FromMs(q.Int(13));
            schedules << s;
        }
    }
    if (schedules.isEmpty()) return out;

    QHash<qint64, TDaily> dailies;
    {
        // Daily rows without a schedule are left out, since the key needs one. The club is not a
        // condition here: rows of other clubs may be read, but no schedule in the list looks them
        // up.
        QString dwhere = QStringLiteral(" WHERE \"SchClasId\" IS NOT NULL AND \"ClassStart\" >= ? AND \"ClassStart\" < ?");
        QVariantList dvalues{fromMs, toMs};
        if (aQuery.SchClasId > 0) {
            dwhere += QStringLiteral(" AND \"SchClasId\" = ?");
            dvalues << aQuery.SchClasId;
        }
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT \"Id\", \"SchClasId\", \"ClassStart\", \"ClassEnd\", \"TrainerId\", \"StudioId\", "
                                              "\"Availability\", \"Canceled\", \"Substitution\" FROM \"DaiCla\"") +
                                   dwhere + QStringLiteral(" ORDER BY \"Id\""),
                               dvalues);
        while (q.Next()) {
            TDaily d;
            d.Id = q.Int(0);
            d.Start = TDateTime::FromMs(q.Int(2));
            d.End = TDateTime::FromMs(q.Int(3));
            d.TrainerId = q.IsNull(4) ? 0 : q.Int(4);
            d.StudioId = q.IsNull(5) ? 0 : q.Int(5);
            d.Availability = int(q.Int(6));
            d.Cancelled = q.Int(7) == 1;
            d.Substituted = q.Int(8) == 1;
            // The first stored row of a date counts (one per date is kept by the writes).
            dailies.insert(CalendarKey(q.Int(1), d.Start.DayIndex()), d);
        }
    }

    const QList<TClosing> closings = CalendarClosings(aStore);
    // Schedules of one club share the answer for a date, so the closing days are searched once per
    // club and date. Club 3 on day index 19800 has the key 319800; keys stay distinct while day
    // indexes are below 100000.
    QHash<qint64, bool> closedCache;  // club * 100000 + day index
    auto closed = [&](qint64 aClub, const QDate& aDate, qint64 aDayIndex) {
        const qint64 key = aClub * 100000 + aDayIndex;
        auto it = closedCache.constFind(key);
        if (it != closedCache.cend()) return *it;
        const bool c = CalendarClosedFor(closings, aClub, aDate);
        closedCache.insert(key, c);
        return c;
    };

    for (QDate date = aQuery.From; date <= aQuery.To; date = date.addDays(1)) {
        const int weekday = DayWkIdOf(date);
        const TDateTime day = TDateTime::FromDate(date);
        const qint64 dayIndex = day.DayIndex();
        for (const TSchedule& s : schedules) {
            // Weekday, season and closing days are tested before the daily row is looked up, so a
            // stored daily class does not bring back a date its schedule no longer gives.
            if (s.DayWkId != 0 && s.DayWkId != weekday) continue;
            if (date < s.SeasonFrom || date > s.SeasonTo) continue;
            if (closed(s.Base.ClubId, date, dayIndex)) continue;
            TClass c = s.Base;
            c.Date = date;
            c.Start = day.AddMs(s.StartMs);
            c.End = day.AddMs(s.EndMs);
            auto it = dailies.constFind(CalendarKey(s.Base.SchClasId, dayIndex));
            if (it != dailies.cend()) {
                c.DaiClaId = it->Id;
                // The stored times replace the schedule's. Trainer and studio do so only when the
                // row names one, while the places are taken as stored, even when they are 0.
                c.Start = it->Start;
                c.End = it->End;
                if (it->TrainerId > 0) c.TrainerId = it->TrainerId;
                if (it->StudioId > 0) c.StudioId = it->StudioId;
                c.Availability = it->Availability;
                c.Cancelled = it->Cancelled;
                c.Substituted = it->Substituted;
            }
            // Both tests wait until the daily row is applied. A substitute's query then finds the
            // class she takes over, and the regular trainer's does not; a trainer condition in the
            // schedule query would miss the substitute's class.
            if (c.Cancelled && !aQuery.WithCancelled) continue;
            if (aQuery.TrainerId > 0 && c.TrainerId != aQuery.TrainerId) continue;
            out << c;
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const TClass& a, const TClass& b) {
        if (a.Start != b.Start) return a.Start < b.Start;
        return a.SchClasId < b.SchClasId;
    });
    return out;
}

QList<TClass> Classes(TServerStore& aStore, qint64 aClubId, const QDate& aFrom, const QDate& aTo, bool aWithCancelled) {
    TQuery q;
    q.ClubId = aClubId;
    q.From = aFrom;
    q.To = aTo;
    q.WithCancelled = aWithCancelled;
    return Classes(aStore, q);
}

QHash<qint64, int> GroupEnrolled(TServerStore& aStore, const QList<qint64>& aSchClasIds) {
    // Counts enrolment rows. A schedule with none gets no entry, so a reader should default to 0.
    QHash<qint64, int> out;
    QString where = QStringLiteral("\"StandBy\" = 0");
    if (!aSchClasIds.isEmpty()) {
        QStringList ids;
        for (qint64 id : aSchClasIds) ids << QString::number(id);
        where += QStringLiteral(" AND \"SchClasId\" IN (%1)").arg(ids.join(QLatin1Char(',')));
    }
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"SchClasId\", COUNT(*) FROM \"SchCEnt\" WHERE ") + where +
                                       QStringLiteral(" GROUP BY \"SchClasId\""));
    while (q.Next()) out.insert(q.Int(0), int(q.Int(1)));
    return out;
}

QList<TTaken> Taken(TServerStore& aStore, const QList<TClass>& aClasses) {
    QStringList schedules, dailies;
    for (const TClass& c : aClasses) {
        if (!schedules.contains(QString::number(c.SchClasId))) schedules << QString::number(c.SchClasId);
        if (c.DaiClaId > 0) dailies << QString::number(c.DaiClaId);
    }
    // Each enrolment holds its place from the day it was made: a class held
    // before counts only those made by its day.
    struct TEnrolment {
        qint64 Id, EntityId, FromDay;
    };
    QHash<qint64, QList<TEnrolment>> enrolments;  // schedule: its group's enrolments, oldest first
    if (!schedules.isEmpty()) {
        // The enrolment date is cut to its day, so someone enrolled at 18:00 already holds a place
        // in that day's 10:00 class. A missing date reads as 0.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"SchClasId\", \"Id\", \"EntityId\", COALESCE(\"StandByDate\", 0) FROM \"SchCEnt\" "
                                                      "WHERE \"StandBy\" = 0 AND \"SchClasId\" IN (%1) ORDER BY \"Id\"")
                                           .arg(schedules.join(QLatin1Char(','))));
        while (q.Next()) enrolments[q.Int(0)] << TEnrolment{q.Int(1), q.Int(2), TDateTime::FromMs(q.Int(3)).DatePart().Ms()};
    }
    // The day's bookings: the live ones count (a refused attempt takes
    // no place), a member once however many
    // she holds (each guest is a person of its own); any booking of a
    // member, even a cancelled one, stands in for the place the group holds.
    QHash<qint64, int> booked;
    QSet<QPair<qint64, qint64>> hasBooking;  // daily class, member
    QSet<QPair<qint64, qint64>> counted;     // daily class, member with a live booking
    if (!dailies.isEmpty()) {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT p.\"DaiClaId\", p.\"EntityId\", CASE WHEN %1 THEN 1 ELSE 0 END, "
                                                      "COALESCE(p.\"GuestName\", '') FROM \"DaiClaP\" p WHERE p.\"DaiClaId\" IN (%2)")
                                           .arg(QLatin1String(kLiveBooking), dailies.join(QLatin1Char(','))));
        while (q.Next()) {
            const bool guest = !q.Value(3).toString().isEmpty();
            const QPair<qint64, qint64> who{q.Int(0), q.Int(1)};
            // Member 7 with two live bookings and one guest adds 2: one for herself and one for
            // the guest. With only a cancelled booking she adds nothing here but still enters
            // hasBooking, which frees her group place below.
            if (q.Int(2) != 0 && (guest || !counted.contains(who))) {
                ++booked[q.Int(0)];
                if (!guest) counted.insert(who);
            }
            if (!guest) hasBooking.insert(who);
        }
    }
    QList<TTaken> out;
    out.reserve(aClasses.size());
    for (const TClass& c : aClasses) {
        const qint64 day = TDateTime::FromDate(c.Date).Ms();
        TTaken t;
        t.Booked = c.DaiClaId > 0 ? booked.value(c.DaiClaId) : 0;
        // A member enrolled twice in the group holds one place. It carries the oldest enrolment
        // made by the class's day, because the rows were read in key order.
        QSet<qint64> seen;
        for (const TEnrolment& e : enrolments.value(c.SchClasId)) {
            if (e.FromDay > day || seen.contains(e.EntityId)) continue;
            seen.insert(e.EntityId);
            if (c.DaiClaId > 0 && hasBooking.contains({c.DaiClaId, e.EntityId})) continue;
            t.Held << THeld{e.Id, e.EntityId};
        }
        // Added even when nobody takes a place, so positions match the input and PlaceFor can take
        // the first entry of a list of one.
        out << t;
    }
    return out;
}

TPlace PlaceFor(TServerStore& aStore, const TClass& aClass, qint64 aEntityId) {
    // A guest, or a class with no daily row yet, has no booking of its own to find, so the check
    // is skipped.
    if (aEntityId > 0 && aClass.DaiClaId > 0) {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p WHERE p.\"DaiClaId\" = ? AND p.\"EntityId\" = ? "
                                                      "AND COALESCE(p.\"GuestName\", '') = '' AND %1")
                                           .arg(QLatin1String(kLiveBooking)),
                               {aClass.DaiClaId, aEntityId});
        if (q.Next() && q.Int(0) > 0) return TPlace::Booked;
    }
    const TTaken taken = Taken(aStore, {aClass}).first();
    const bool holds = aEntityId > 0 && std::any_of(taken.Held.begin(), taken.Held.end(), [aEntityId](const THeld& h) { return h.EntityId == aEntityId; });
    // With 20 places, 12 held and 8 booked, the total is 20: a member among the 12 still gets
    // Free, since her booking replaces her hold, and anyone else gets Full. A group member who
    // cancelled that day is no longer among the held and needs an open place.
    return !holds && taken.Total() >= aClass.Availability ? TPlace::Full : TPlace::Free;
}

std::optional<TClass> StoredClass(TServerStore& aStore, qint64 aDaiClaId) {
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"SchClasId\", 0), \"ClassStart\", \"ClassEnd\", COALESCE(\"Availability\", 0), "
                                                  "COALESCE(\"Canceled\", 0), COALESCE(\"ClubId\", 0), COALESCE(\"ClassDtId\", 0) FROM \"DaiCla\" WHERE \"Id\" = ?"),
                           {aDaiClaId});
    if (!q.Next()) return std::nullopt;
    // Filled from the row alone, without asking whether season or closing days still give the
    // class. ClassXId, StudioId, TrainerId and SeasonId stay 0 and Substituted stays false, so
    // callers must not read them. Taken and PlaceFor need only the two keys, the date and the
    // places.
    TClass c;
    c.SchClasId = q.Int(0);
    c.DaiClaId = aDaiClaId;
    c.Start = TDateTime::FromMs(q.Int(1));
    c.End = TDateTime::FromMs(q.Int(2));
    c.Date = c.Start.Date();
    c.Availability = int(q.Int(3));
    c.Cancelled = q.Int(4) == 1;
    c.ClubId = q.Int(5);
    c.ClassDtId = q.Int(6);
    return c;
}

std::optional<TClass> ClassOn(TServerStore& aStore, qint64 aSchClasId, const QDate& aDate) {
    // To the query, 0 means every schedule, so without this guard front() could return the class
    // of an unrelated one.
    if (aSchClasId <= 0) return std::nullopt;
    TQuery q;
    q.From = aDate;
    q.To = aDate;
    q.SchClasId = aSchClasId;
    q.WithCancelled = true;
    const QList<TClass> found = Classes(aStore, q);
    if (found.isEmpty()) return std::nullopt;
    return found.front();
}

}  // namespace ClassCalendar
