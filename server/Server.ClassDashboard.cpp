/*
 * Computes attendance, ratings, occupation and trainer cost per dated class, their totals, and the
 * booking counts of a period. The class calendar gives the classes; ClassDashHeld narrows them by
 * the filter and feeds Occurrences, Bookings and HeldClasses, so the three speak of the same set.
 * Occurrences loads names, pay, booking counts and occupation bands up front and joins them per
 * class in memory. Cost follows from occupation: presences over places give a percentage, LevelOf
 * finds its level, and the level picks the pay, unless the class was a substitution.
 */
#include "Server.ClassDashboard.h"

#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Store.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ClassDashboard {

namespace {

// What a schedule (or its daily class) pays the trainer, by level, and for a substitution.
struct TClassDashPay {
    double ByLevel[5] = {0, 0, 0, 0, 0};  // TOccupation order: very high .. very low
    double Substitution = 0;
};

// The bookings of one daily class that meet the presence rule. Guests count in Presences but in
// neither Males nor Females, so those two may add up to less.
struct TClassDashBooked {
    int Presences = 0, Males = 0, Females = 0, Ratings = 0;
    qint64 RatingSum = 0;
};

// ClassDashPayOf reads these by position: five amounts from very high to very low occupation, then
// the substitution. Reordering them here alone would pay the wrong level without any error.
constexpr const char* kClassDashPayColumns =
    "\"ValueForVeryHighOccupation\", \"ValueForHighOccupation\", \"ValueForModerateOccupation\", \"ValueForLowOccupation\", "
    "\"ValueForVeryLowOccupation\", \"ValueForSubstitution\"";

TClassDashPay ClassDashPayOf(const TServerStore::TQuery& aQuery, int aFirst) {
    TClassDashPay p;
    for (int i = 0; i < 5; ++i) p.ByLevel[i] = aQuery.Value(aFirst + i).toDouble();
    p.Substitution = aQuery.Value(aFirst + 5).toDouble();
    return p;
}

// The SQL must select the key first and the six pay columns right after it, which is why reading
// starts at column 1.
QHash<qint64, TClassDashPay> ClassDashPays(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QHash<qint64, TClassDashPay> out;
    TServerStore::TQuery q(aStore, aSql, aValues);
    while (q.Next()) out.insert(q.Int(0), ClassDashPayOf(q, 1));
    return out;
}

QString ClassDashTime(const TDateTime& aTime) { return aTime.Time().toString(QStringLiteral("HH:mm")); }

// The presence rule as SQL over "DaiClaP" p.
QString ClassDashPresenceSql(int aConfirmation) {
    // Starts from the bookings that stand, then narrows by confirmation, where ticket values 2 and
    // 3 count as confirmed. Any other aConfirmation, such as cfAll, keeps both kinds.
    QString sql = QStringLiteral("p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0");
    if (aConfirmation == cfNotConfirmed) sql += QStringLiteral(" AND p.\"ConfirmedTicket\" NOT IN (2, 3)");
    if (aConfirmation == cfConfirmed) sql += QStringLiteral(" AND p.\"ConfirmedTicket\" IN (2, 3)");
    return sql;
}

// A guest's booking carries the guest's name (on the member who brought one, or on the hidden guest party).
QString ClassDashNotGuest() { return QStringLiteral("COALESCE(p.\"GuestName\", '') = ''"); }

// The stored daily classes of the period, as "DaiCla" keys in SQL.
QString ClassDashDailyInPeriod() {
    // Carries two placeholders, filled by ClassDashPeriodValues. A statement that used this text
    // twice would need the values twice.
    return QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"ClassStart\" >= ? AND \"ClassStart\" < ?");
}

QVariantList ClassDashPeriodValues(const TFilter& aFilter) {
    // The upper bound is the midnight after the last day and is itself excluded, so a class at
    // 23:30 on the last day counts. Any time of day in the filter's dates is cut off.
    return {aFilter.StartDate.DatePart().Ms(), aFilter.EndDate.DatePart().AddDays(1).Ms()};
}

QHash<qint64, TClassDashBooked> ClassDashBookedOf(TServerStore& aStore, const TFilter& aFilter) {
    QHash<qint64, TClassDashBooked> out;
    const QString presence = ClassDashPresenceSql(aFilter.Confirmation);
    // A score outside 1 to 5 counts neither as a rating nor in the sum, so dividing RatingSum by
    // Ratings gives an average of real scores only.
    const QString rated = QStringLiteral("(%1) AND p.\"MemberScoreSubmitted\" BETWEEN 1 AND 5").arg(presence);
    // The left join keeps bookings whose party has no member row: they count as presences but
    // under neither gender. An inner join would drop them and lower the occupation.
    TServerStore::TQuery q(
        aStore,
        QStringLiteral("SELECT p.\"DaiClaId\", SUM(CASE WHEN %1 THEN 1 ELSE 0 END), SUM(CASE WHEN (%1) AND %4 AND m.\"GenderId\" = 0 THEN 1 ELSE 0 END),"
                       " SUM(CASE WHEN (%1) AND %4 AND m.\"GenderId\" = 1 THEN 1 ELSE 0 END), SUM(CASE WHEN %2 THEN 1 ELSE 0 END),"
                       " SUM(CASE WHEN %2 THEN p.\"MemberScoreSubmitted\" ELSE 0 END)"
                       " FROM \"DaiClaP\" p LEFT JOIN \"Member\" m ON m.\"Id\" = p.\"EntityId\""
                       " WHERE p.\"DaiClaId\" IN (%3) GROUP BY p.\"DaiClaId\"")
            .arg(presence, rated, ClassDashDailyInPeriod(), ClassDashNotGuest()),
        ClassDashPeriodValues(aFilter));
    while (q.Next()) {
        TClassDashBooked b;
        b.Presences = int(q.Int(1));
        b.Males = int(q.Int(2));
        b.Females = int(q.Int(3));
        b.Ratings = int(q.Int(4));
        b.RatingSum = q.Int(5);
        out.insert(q.Int(0), b);
    }
    return out;
}

// Zero, negative keys and kAll all mean that the filter does not narrow.
bool ClassDashIsSet(qint64 aId) { return aId != kAll && aId > 0; }

}  // namespace

QList<TBand> Bands(TServerStore& aStore) {
    QList<TBand> out;
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Id\", \"OccupationId\", \"StartOccupationPerc\", \"EndOccupationPerc\" FROM \"Occupat\""));
    while (q.Next()) out << TBand{q.Int(0), int(q.Int(1)), q.Value(2).toDouble(), q.Value(3).toDouble()};
    // LevelOf takes the first band that fits, so this order decides overlaps: the busier level,
    // with the lower number, wins.
    std::sort(out.begin(), out.end(), [](const TBand& a, const TBand& b) { return a.Level != b.Level ? a.Level < b.Level : a.Id < b.Id; });
    return out;
}

int LevelOf(const QList<TBand>& aBands, double aPercent) {
    // Full and overbooked classes are level 0 whatever the bands say.
    if (aPercent >= 100) return 0;
    // A band includes its start but not its end: with 60 to 80 at level 1 and 80 to 100 at level
    // 0, 80 gives 0 and 79.9 gives 1. The clamp keeps the result a valid index into the five pay
    // amounts.
    for (const TBand& b : aBands)
        if (b.Start <= aPercent && aPercent < b.End) return std::clamp(b.Level, 0, 4);
    // A percentage that falls in a gap, or an empty band table, gets the lowest level.
    return 4;
}

namespace {

// The calendar's classes that the filter keeps, cancelled ones left out.
QList<ClassCalendar::TClass> ClassDashHeld(TServerStore& aStore, const TFilter& aFilter) {
    QList<ClassCalendar::TClass> out;
    ClassCalendar::TQuery query;
    query.ClubId = ClassDashIsSet(aFilter.ClubId) ? aFilter.ClubId : ClassCalendar::kEveryClub;
    query.From = aFilter.StartDate.Date();
    query.To = aFilter.EndDate.Date();
    query.SchClasId = ClassDashIsSet(aFilter.SchClasId) ? aFilter.SchClasId : 0;
    query.TrainerId = ClassDashIsSet(aFilter.TrainerId) ? aFilter.TrainerId : 0;
    const QList<ClassCalendar::TClass> classes = ClassCalendar::Classes(aStore, query);
    if (classes.isEmpty()) return out;
    QHash<qint64, qint64> classTypes;
    // Types are read only when the filter asks for one. A modality without a type reads as 0,
    // which cannot equal a set filter.
    if (ClassDashIsSet(aFilter.ClassTpId)) {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Id\", COALESCE(\"ClassTpId\", 0) FROM \"ClassX\""));
        while (q.Next()) classTypes.insert(q.Int(0), q.Int(1));
    }
    const int fromMs = aFilter.StartTime.MsOfDay(), toMs = aFilter.EndTime.MsOfDay();
    for (const ClassCalendar::TClass& c : classes) {
        if (c.Cancelled) continue;
        const int startMs = c.Start.MsOfDay();
        // Only the start is compared, both ends included: 09:00 to 10:00 keeps a class starting at
        // 10:00 and drops one that started at 08:45 and is still running.
        if (startMs < fromMs || startMs > toMs) continue;
        if (ClassDashIsSet(aFilter.ClassXId) && c.ClassXId != aFilter.ClassXId) continue;
        const int day = ClassCalendar::DayWkIdOf(c.Date);
        if (aFilter.DayWkId != kAll && aFilter.DayWkId > 0 && day != aFilter.DayWkId) continue;
        if (ClassDashIsSet(aFilter.ClassTpId) && classTypes.value(c.ClassXId) != aFilter.ClassTpId) continue;
        out << c;
    }
    return out;
}

}  // namespace

QList<TOccurrence> Occurrences(TServerStore& aStore, const TFilter& aFilter) {
    QList<TOccurrence> out;
    const QList<ClassCalendar::TClass> classes = ClassDashHeld(aStore, aFilter);
    if (classes.isEmpty()) return out;

    const QHash<qint64, QString> modalities = ServerKit::NamesByKey(aStore, QStringLiteral("SELECT \"Id\", \"Description\" FROM \"ClassX\""));
    QStringList trainerIds;
    for (const ClassCalendar::TClass& c : classes)
        if (c.TrainerId > 0 && !trainerIds.contains(QString::number(c.TrainerId))) trainerIds << QString::number(c.TrainerId);
    // With no trainer to look up the query is skipped, since it would end in an empty IN list.
    const QHash<qint64, QString> trainers =
        trainerIds.isEmpty() ? QHash<qint64, QString>()
                             : ServerKit::NamesByKey(aStore, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Entity\" WHERE \"Id\" IN (%1)")
                                                          .arg(trainerIds.join(QLatin1Char(','))));
    const QHash<qint64, TClassDashPay> schedulePay =
        ClassDashPays(aStore, QStringLiteral("SELECT \"Id\", %1 FROM \"SchClas\"").arg(QLatin1String(kClassDashPayColumns)));
    const QHash<qint64, TClassDashPay> dailyPay = ClassDashPays(
        aStore, QStringLiteral("SELECT \"Id\", %1 FROM \"DaiCla\" WHERE \"Id\" IN (%2)").arg(QLatin1String(kClassDashPayColumns), ClassDashDailyInPeriod()),
        ClassDashPeriodValues(aFilter));
    const QHash<qint64, TClassDashBooked> booked = ClassDashBookedOf(aStore, aFilter);
    const QList<TBand> bands = Bands(aStore);

    for (const ClassCalendar::TClass& c : classes) {
        const int day = ClassCalendar::DayWkIdOf(c.Date);
        TOccurrence o;
        o.DaiClaId = c.DaiClaId;
        o.SchClasId = c.SchClasId;
        o.ClassXId = c.ClassXId;
        o.TrainerId = c.TrainerId;
        o.ClubId = c.ClubId;
        o.DayWkId = day;
        o.Start = c.Start;
        o.End = c.End;
        o.ClassX = modalities.value(c.ClassXId);
        o.Trainer = trainers.value(c.TrainerId);
        o.Schedule = QStringLiteral("%1-%2").arg(ClassDashTime(c.Start), ClassDashTime(c.End));
        o.Places = c.Availability;
        o.Substituted = c.Substituted;
        // A date without a stored daily class has no bookings to count and keeps its zeros. A
        // stored one that nobody booked has no entry, and value() gives zeros as well.
        if (c.DaiClaId > 0) {
            const TClassDashBooked b = booked.value(c.DaiClaId);
            o.Presences = b.Presences;
            o.Males = b.Males;
            o.Females = b.Females;
            o.Ratings = b.Ratings;
            o.RatingSum = b.RatingSum;
        }
        // 15 presences in 20 places give 75. Presences follow the filter's confirmation choice, so
        // occupation and, through the level, cost follow it too. A class without places gets 0
        // instead of a division by zero.
        o.Occupation = o.Places > 0 ? 100.0 * o.Presences / o.Places : 0.0;
        // The daily row's own amounts win as soon as the row was read, even when they are 0;
        // otherwise the schedule's apply.
        const TClassDashPay pay = c.DaiClaId > 0 && dailyPay.contains(c.DaiClaId) ? dailyPay.value(c.DaiClaId) : schedulePay.value(c.SchClasId);
        // A substitution pays one flat amount, whatever the occupation.
        o.Cost = o.Substituted ? pay.Substitution : pay.ByLevel[LevelOf(bands, o.Occupation)];
        out << o;
    }
    return out;
}

void TTotals::Add(const TOccurrence& aClass) {
    // The first class sets both bounds; starting from 0 would leave the minimum at 0 for good.
    // Classes must therefore be raised after this test.
    if (Classes == 0) {
        MinPresences = MaxPresences = aClass.Presences;
    } else {
        MinPresences = std::min(MinPresences, aClass.Presences);
        MaxPresences = std::max(MaxPresences, aClass.Presences);
    }
    ++Classes;
    Presences += aClass.Presences;
    Males += aClass.Males;
    Females += aClass.Females;
    Ratings += aClass.Ratings;
    RatingSum += aClass.RatingSum;
    Places += aClass.Places;
    // A sum of percentages, not of people. 5 of 10 and 30 of 30 add 50 and 100, which is 75 per
    // class, while 35 presences over 40 places is 87.5.
    OccupationSum += aClass.Occupation;
    Cost += aClass.Cost;
}

TBookings Bookings(TServerStore& aStore, const TFilter& aFilter) {
    QStringList ids;
    for (const ClassCalendar::TClass& c : ClassDashHeld(aStore, aFilter))
        if (c.DaiClaId > 0) ids << QString::number(c.DaiClaId);
    TBookings b;
    if (ids.isEmpty()) return b;
    // Uses cfAll whatever the filter's confirmation says, because the query splits confirmed and
    // unconfirmed itself. Guests are part of Valid; refused bookings lie outside it.
    const QString valid = ClassDashPresenceSql(cfAll);
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT SUM(CASE WHEN (%1) AND NOT (%2) THEN 1 ELSE 0 END), SUM(CASE WHEN %1 THEN 1 ELSE 0 END),"
                                          " SUM(CASE WHEN (%1) AND p.\"ConfirmedTicket\" IN (2, 3) THEN 1 ELSE 0 END),"
                                          " SUM(CASE WHEN (%1) AND p.\"ConfirmedTicket\" NOT IN (2, 3) THEN 1 ELSE 0 END),"
                                          " SUM(CASE WHEN p.\"Canceled\" = 0 AND p.\"ValidTicket\" = 0 THEN 1 ELSE 0 END)"
                                          " FROM \"DaiClaP\" p WHERE p.\"DaiClaId\" IN (%3)")
                               .arg(valid, ClassDashNotGuest(), ids.join(QLatin1Char(','))));
    if (q.Next()) {
        b.Guests = int(q.Int(0));
        b.Valid = int(q.Int(1));
        b.Confirmed = int(q.Int(2));
        b.NotConfirmed = int(q.Int(3));
        b.Refused = int(q.Int(4));
    }
    return b;
}

QList<ClassCalendar::TClass> HeldClasses(TServerStore& aStore, const TFilter& aFilter) { return ClassDashHeld(aStore, aFilter); }

// For queries built elsewhere: the text expects the bookings table under the alias p.
QString PresenceSql(int aConfirmation) { return ClassDashPresenceSql(aConfirmation); }

// The exact opposite of ClassDashNotGuest. COALESCE makes a null name count as no guest in both,
// so each booking falls on one side; change the two together.
QString GuestSql() { return QStringLiteral("COALESCE(p.\"GuestName\", '') <> ''"); }

}  // namespace ClassDashboard
