/*
 * Expands agenda events, single or repeating, into dated occurrences and uses them to find
 * appointments that clash. Rows read from "Event" become TAgendaRow values; a series needs its
 * excluded dates filled in before it is expanded, or its excluded days count as taken.
 * OccurrenceDates does the calendar arithmetic, OccurrenceStarts adds the time of day and trims to
 * a range, and both overlap checks compare the starts that result. The last two functions write:
 * one excludes a day from a series, the other shortens a series and hands its later exclusions to
 * another.
 */
#include "Server.Agenda.h"

#include "DB.Schema.h"

namespace ServerAgenda {

QString GroupClassText() {
    return QStringLiteral("Para alterar horários de Aulas de Grupo, aceda a:\r\nConfigurações > Aulas/Horários > Mapa de Aulas/Horários");
}
QString ScopeQuestionText() { return QStringLiteral("Calendário: Mostra opção para seleção."); }
// "de" before the name: whose agenda it is says nothing of a gender.
QString OverlapText() { return QStringLiteral("Existem marcações para esse horário na agenda de "); }

// The date as a sortable number, so 5 March 2024 gives 20240305; an invalid date gives 0.
int DateKey(const QDate& aDate) { return aDate.isValid() ? aDate.year() * 10000 + aDate.month() * 100 + aDate.day() : 0; }

// Undoes DateKey. A key below year 1000, 0 included, gives a null date, and so does one that names
// no real day, such as 20240231.
QDate DateOfKey(int aKey) {
    if (aKey < 10000101) return {};
    return QDate(aKey / 10000, (aKey / 100) % 100, aKey % 100);
}

// Dates come out in ascending order, which the overlap checks rely on when they take the last one
// as the latest.
QList<QDate> OccurrenceDates(const QDate& aFirst, int aFrequency, const QDate& aLast, const QDate& aFrom, const QDate& aTo,
                             const QSet<int>& aExcluded) {
    QList<QDate> dates;
    if (!aFirst.isValid() || !aFrom.isValid() || !aTo.isValid() || aTo < aFrom) return dates;
    auto take = [&](const QDate& d) {
        if (d >= aFrom && d <= aTo && !aExcluded.contains(DateKey(d))) dates << d;
    };
    if (aFrequency == fqNone) {
        take(aFirst);
        return dates;
    }
    // A series without a valid last date runs on to the end of the asked range.
    const QDate last = aLast.isValid() ? qMin(aLast, aTo) : aTo;
    if (last < aFirst) return dates;
    switch (aFrequency) {
    case fqDaily: {
        QDate d = qMax(aFirst, aFrom);
        for (; d <= last; d = d.addDays(1)) take(d);
        break;
    }
    case fqWeekly: {
        QDate d = aFirst;
        // Rounds up to whole weeks, so the weekday of the first date is kept: first on the 1st and
        // range from the 10th is 9 days, (9 + 6) / 7 * 7 = 14, hence the 15th.
        if (aFrom > aFirst) d = aFirst.addDays((aFirst.daysTo(aFrom) + 6) / 7 * 7);
        for (; d <= last; d = d.addDays(7)) take(d);
        break;
    }
    case fqMonthly: {
        // On the first date's day; a month without it has no occurrence.
        int months = 0;
        // Skips ahead to the month before the range starts; take drops what still falls too early.
        if (aFrom > aFirst) months = qMax(0, (aFrom.year() - aFirst.year()) * 12 + aFrom.month() - aFirst.month() - 1);
        for (;; ++months) {
            // Counted from the 1st of the month, because addMonths on a 31st would be clamped to a
            // shorter month's last day.
            const QDate month = QDate(aFirst.year(), aFirst.month(), 1).addMonths(months);
            if (month > last) break;
            if (aFirst.day() > month.daysInMonth()) continue;
            take(QDate(month.year(), month.month(), aFirst.day()));
        }
        break;
    }
    case fqYearly: {
        for (int year = qMax(aFirst.year(), aFrom.year()); year <= last.year(); ++year) {
            const QDate d(year, aFirst.month(), aFirst.day());
            if (d.isValid() && d >= aFirst) take(d);  // 29 February only in leap years
        }
        break;
    }
    // An unknown frequency is treated as a single appointment.
    default: take(aFirst); break;
    }
    return dates;
}

QSet<int> ExcludedDates(TServerStore& aStore, qint64 aEventId) {
    QSet<int> dates;
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"ExceptionDate\" FROM \"EventEx\" WHERE \"EventId\" = ?"), {aEventId});
    while (q.Next()) dates.insert(DateKey(TDateTime::FromMs(q.Int(0)).Date()));
    return dates;
}

// -1 stands for no category: no type given, a type that does not exist, or one whose category is
// null.
int CategoryOfType(TServerStore& aStore, qint64 aEventTpId) {
    if (aEventTpId <= 0) return -1;
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"EventCategoryId\" FROM \"EventTp\" WHERE \"Id\" = ?"), {aEventTpId});
    if (!q.Next() || q.IsNull(0)) return -1;
    return int(q.Int(0));
}

namespace {

// agendaRowOf reads these columns by position, so both must change together. The trailing space
// lets a WHERE be appended, and the LEFT JOIN keeps events that have no type.
const QString kAgendaRowColumns = QStringLiteral(
    "SELECT e.\"Id\", e.\"StartEvent\", e.\"EndEvent\", e.\"Duration\", e.\"EventFrequencyId\", e.\"EntityIdOw\", e.\"EventStatusId\", "
    "e.\"EventTypeId\", tp.\"EventCategoryId\" FROM \"Event\" e LEFT JOIN \"EventTp\" tp ON tp.\"Id\" = e.\"EventTpId\" ");

// Leaves Excluded unfilled; the callers add it for a series.
TAgendaRow agendaRowOf(const TServerStore::TQuery& q) {
    TAgendaRow r;
    r.Id = q.Int(0);
    r.Start = TDateTime::FromMs(q.Int(1));
    r.EndEvent = TDateTime::FromMs(q.Int(2));
    r.Duration = int(q.Int(3));
    r.Frequency = int(q.Int(4));
    r.OwnerId = q.IsNull(5) ? 0 : q.Int(5);
    r.Status = int(q.Int(6));
    r.Kind = int(q.Int(7));
    r.Category = q.IsNull(8) ? -1 : int(q.Int(8));
    return r;
}

// Rows without an owner, rows that mark availability and unmarked ones never clash with anything.
bool agendaCountsForOverlap(const TAgendaRow& aRow) {
    return aRow.OwnerId > 0 && aRow.Category != kCatAvailable && aRow.Kind != kKindAvailable && aRow.Status != kStatusUnmarked;
}

}  // namespace

TAgendaRow ReadRow(TServerStore& aStore, qint64 aEventId) {
    TServerStore::TQuery q(aStore, kAgendaRowColumns + QStringLiteral("WHERE e.\"Id\" = ?"), {aEventId});
    if (!q.Next()) return {};
    TAgendaRow r = agendaRowOf(q);
    if (r.Frequency != fqNone) r.Excluded = ExcludedDates(aStore, r.Id);
    return r;
}

QList<TDateTime> OccurrenceStarts(const TAgendaRow& aRow, TDateTime aFrom, TDateTime aTo) {
    QList<TDateTime> starts;
    // For a series, the date of EndEvent is the day it repeats until; each occurrence gets its
    // length from Duration.
    const QDate last = aRow.Frequency == fqNone ? aRow.Start.Date() : aRow.EndEvent.Date();
    // An occurrence that began the day before may still run into the range.
    const QDate from = aFrom.Date().addDays(-1);
    for (const QDate& d : OccurrenceDates(aRow.Start.Date(), aRow.Frequency, last, from, aTo.Date(), aRow.Excluded)) {
        const TDateTime start = TDateTime::FromDate(d).AddMs(aRow.Start.MsOfDay());
        const TDateTime end = start.AddMinutes(aRow.Duration);
        // One ending exactly at aFrom is out, one starting exactly at aTo is in.
        if (end > aFrom && start <= aTo) starts << start;
    }
    return starts;
}

namespace {

// The occurrences of a proposed appointment the check looks at: a year ahead at most.
QList<TDateTime> agendaCheckedStarts(const TAgendaRow& aRow) {
    const TDateTime from = aRow.Start;
    // The day after the series' last date, at midnight, so that an occurrence late on that last
    // date is still included.
    TDateTime to = aRow.Frequency == fqNone ? aRow.Start.AddMinutes(aRow.Duration) : TDateTime::FromDate(aRow.EndEvent.Date()).AddDays(1);
    to = qMin(to, aRow.Start.AddDays(366));
    return OccurrenceStarts(aRow, from, to);
}

// Touching ends do not clash: 10:00 to 10:30 and 10:30 to 11:00 pass, since the second start is
// not before the first end.
bool agendaStartsOverlap(const QList<TDateTime>& aMine, int aMyDuration, const QList<TDateTime>& aTheirs, int aTheirDuration) {
    for (const TDateTime& a : aMine) {
        const TDateTime aEnd = a.AddMinutes(aMyDuration);
        for (const TDateTime& b : aTheirs)
            if (a < b.AddMinutes(aTheirDuration) && b < aEnd) return true;
    }
    return false;
}

}  // namespace

// Works on the two rows as given, without the store. It does not compare owners.
bool RowsOverlap(const TAgendaRow& aA, const TAgendaRow& aB) {
    if (!agendaCountsForOverlap(aA) || !agendaCountsForOverlap(aB)) return false;
    const QList<TDateTime> mine = agendaCheckedStarts(aA);
    if (mine.isEmpty()) return false;
    const TDateTime lastEnd = mine.last().AddMinutes(aA.Duration);
    return agendaStartsOverlap(mine, aA.Duration, OccurrenceStarts(aB, aA.Start.AddDays(-1), lastEnd), aB.Duration);
}

TAgendaRow FindOverlap(TServerStore& aStore, const TAgendaRow& aProposed, qint64 aIgnore) {
    if (!agendaCountsForOverlap(aProposed)) return {};
    const TDateTime from = aProposed.Start;
    const QList<TDateTime> mine = agendaCheckedStarts(aProposed);
    // Possible when the dates are all excluded, or for a single appointment of zero duration;
    // mine.last() below needs at least one.
    if (mine.isEmpty()) return {};
    const TDateTime lastEnd = mine.last().AddMinutes(aProposed.Duration);
    // The owner's appointments that may touch that stretch: singles inside
    // it, series begun before its end and not ended before its start.
    TServerStore::TQuery q(aStore,
                           kAgendaRowColumns + QStringLiteral("WHERE e.\"EntityIdOw\" = ? AND e.\"Id\" <> ? AND e.\"StartEvent\" < ? AND "
                                                              "(e.\"EventFrequencyId\" <> 0 AND e.\"EndEvent\" >= ? OR "
                                                              "e.\"EventFrequencyId\" = 0 AND e.\"StartEvent\" >= ?)"),
                           {aProposed.OwnerId, aIgnore, lastEnd.Ms(), TDateTime::FromDate(from.Date()).Ms(),
                            from.AddDays(-1).Ms()});
    QList<TAgendaRow> others;
    while (q.Next()) {
        TAgendaRow r = agendaRowOf(q);
        if (agendaCountsForOverlap(r)) others << r;
    }
    // The query only narrows the candidates; each is expanded here to decide. The first clash
    // found is returned, in no set order.
    for (TAgendaRow& other : others) {
        if (other.Frequency != fqNone) other.Excluded = ExcludedDates(aStore, other.Id);
        if (agendaStartsOverlap(mine, aProposed.Duration, OccurrenceStarts(other, from.AddDays(-1), lastEnd), other.Duration))
            return other;
    }
    return {};
}

void ExcludeDate(TServerStore& aStore, qint64 aSeriesId, const QDate& aDate) {
    // Excluding the same day twice adds no second row.
    if (ExcludedDates(aStore, aSeriesId).contains(DateKey(aDate))) return;
    TObjectArena arena;
    auto* ex = arena.Make<TEventEx>();
    ex->SetExceptionDate(TDateTime::FromDate(aDate));
    // Cut down to the whole second.
    ex->SetRecVersion(TDateTime::FromMs(aStore.Now().Ms() / 1000 * 1000));
    // The series is not loaded; an object carrying just its key serves as the reference.
    auto* series = arena.Make<TEvent>();
    series->SetId(aSeriesId);
    ex->SetEventId(series);
    aStore.Save(ex);
}

// Splitting at 10 March ends the old series on 9 March at its former time of day; an exclusion of
// 5 March stays with it, one of 12 March moves to the new series. If the old series is not found,
// nothing is moved.
void EndSeriesBefore(TServerStore& aStore, qint64 aSeriesId, const QDate& aDate, qint64 aNewSeriesId) {
    TObjectArena arena;
    auto* series = dynamic_cast<TEvent*>(aStore.Load(TEvent::StaticMeta, aSeriesId, arena));
    if (!series) return;
    series->SetEndEvent(TDateTime::FromDate(aDate.addDays(-1)).AddMs(series->EndEvent().MsOfDay()));
    aStore.Save(series);
    aStore.Run(QStringLiteral("UPDATE main.\"EventEx\" SET \"EventId\" = ? WHERE \"EventId\" = ? AND \"ExceptionDate\" >= ?"),
               {aNewSeriesId, aSeriesId, TDateTime::FromDate(aDate).Ms()})
        .finish();
}

}  // namespace ServerAgenda
