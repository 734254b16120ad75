#pragma once
// The agenda on the stand-in: repetitions expanded into occurrences, the
// edit scopes of a repeating appointment (0 asks, 1 this occurrence, 2 this
// and the following), the overlap check, and the rows the agenda reads.
// Plain functions over the store, so that the agenda's methods (and the
// delete of another area) share them.
#include "Server.Store.h"
#include "Sys.DateTime.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class TEvent;
class TEventView;
class TObjectArena;

namespace ServerAgenda {

constexpr qint64 kAll = -9999999;
constexpr qint64 kNone = -9999997;
constexpr int kCatPTSession = 9;
constexpr int kCatBusy = 15;
constexpr int kCatAvailable = 16;
constexpr int kCatGroupClass = 17;
constexpr int kKindAvailable = 8;
constexpr int kStatusUnmarked = 4;  // "Desmarcado"
constexpr quint16 kOverlapPermission = 605;

// Frequencies of a series (TEventFrequency).
enum TFrequency { fqNone = 0, fqDaily = 1, fqWeekly = 2, fqMonthly = 3, fqYearly = 4 };

QString GroupClassText();   // "Para alterar horários de Aulas de Grupo, ..."
QString ScopeQuestionText();  // "Calendário: Mostra opção para seleção."
QString OverlapText();      // "Existem marcações para esse horário na agenda de "

// An occurrence's date as the agenda carries it (OriginalEvent): yyyymmdd.
int DateKey(const QDate& aDate);
// The date of a key; invalid for a key that is no date (0, 1).
QDate DateOfKey(int aKey);

// The dates of a series inside [aFrom, aTo]: from its first date aFirst to
// its last day aLast (inclusive), daily, weekly, monthly on aFirst's day
// (months without that day are skipped), yearly (29 February only in leap
// years); dates in aExcluded (date keys) left out. A single appointment
// (fqNone) is its first date when inside the range.
QList<QDate> OccurrenceDates(const QDate& aFirst, int aFrequency, const QDate& aLast, const QDate& aFrom, const QDate& aTo,
                             const QSet<int>& aExcluded = {});

// A stored appointment as the checks read it.
struct TAgendaRow {
    qint64 Id = 0;
    TDateTime Start;     // the first occurrence
    TDateTime EndEvent;  // a series: its last day (and the end time)
    int Duration = 0;    // minutes
    int Frequency = 0;
    qint64 OwnerId = 0;  // 0: no responsible
    int Status = 0;
    int Kind = 0;        // EventTypeId
    int Category = -1;   // of its event type; -1 none
    QSet<int> Excluded;  // date keys
};

// The excluded dates of a series.
QSet<int> ExcludedDates(TServerStore& aStore, qint64 aEventId);
// A stored appointment; Id 0 when there is none.
TAgendaRow ReadRow(TServerStore& aStore, qint64 aEventId);
// The category of an event type (-1 when none or unknown).
int CategoryOfType(TServerStore& aStore, qint64 aEventTpId);
// The occurrences of a row inside [aFrom, aTo] as start times.
QList<TDateTime> OccurrenceStarts(const TAgendaRow& aRow, TDateTime aFrom, TDateTime aTo);

// The first appointment of the same responsible that overlaps an
// occurrence of aProposed (touching ends do not overlap). Availability
// slots and "Desmarcado" appointments count on neither side; an
// appointment without responsible never overlaps; the series aIgnore (the
// one being edited) is left out; repetitions are checked up to a year after
// the first occurrence. Id 0 when none.
TAgendaRow FindOverlap(TServerStore& aStore, const TAgendaRow& aProposed, qint64 aIgnore);

// Whether an occurrence of aA overlaps one of aB (both counted as the
// overlap check counts them; a year after aA's first occurrence at most).
bool RowsOverlap(const TAgendaRow& aA, const TAgendaRow& aB);

// Scope 1: the occurrence of aDate no longer belongs to the series.
void ExcludeDate(TServerStore& aStore, qint64 aSeriesId, const QDate& aDate);
// Scope 2 from a later occurrence: the series ends the day before aDate
// (its end time kept); its exclusions from aDate on move to aNewSeriesId.
void EndSeriesBefore(TServerStore& aStore, qint64 aSeriesId, const QDate& aDate, qint64 aNewSeriesId);

}  // namespace ServerAgenda
