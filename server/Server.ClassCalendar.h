#pragma once
// The class calendar: the weekly schedules turned into dated classes.
//
// An enabled schedule (TSchClas) gives a class on each date of its weekday
// (DayWkId 1 Sunday .. 7 Saturday; 0 every day) that lies inside its season,
// at its times. The daily class stored for that schedule and date (TDaiCla)
// overrides it: its trainer, studio, times and places are the class's, and a
// cancelled one gives no class (unless asked for). A date closed for the
// schedule's club, or for every club (a closing day without club), gives no
// class at all. Closing days: enabled rows only; "Recorrente" repeats its day
// and month every year; the unique and the movable feasts close the dates
// stored.
//
// Plain functions over the store, run inside the caller's transaction; the
// agenda, the enrolments and the trainer's day read their classes here.

#include "Sys.DateTime.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QtGlobal>
#include <optional>

class TServerStore;

namespace ClassCalendar {

// Every club (the lists' "all" value).
constexpr qint64 kEveryClub = -9999999;

// One dated class.
struct TClass {
    qint64 SchClasId = 0;
    QDate Date;
    TDateTime Start, End;  // on Date
    qint64 ClassXId = 0;
    qint64 StudioId = 0;
    qint64 TrainerId = 0;
    qint64 ClassDtId = 0;  // 0: no class group
    qint64 ClubId = 0;
    qint64 SeasonId = 0;
    qint64 DaiClaId = 0;   // the daily class stored for the date; 0 when none yet
    int Availability = 0;  // places: the daily class's when one is stored, else the schedule's
    bool Cancelled = false;
    bool Substituted = false;  // another trainer or other times on this date
    TDateTime Stored;          // when its schedule was last stored (zero: unknown)
};

struct TQuery {
    qint64 ClubId = kEveryClub;  // a club, or kEveryClub
    QDate From, To;              // both included
    qint64 SchClasId = 0;        // one schedule only; 0 every schedule
    qint64 TrainerId = 0;        // the classes this trainer gives (after substitutions); 0 any
    bool WithCancelled = false;  // also the cancelled dates (Cancelled set)
};

// The classes of the query, ordered by start, then schedule id.
QList<TClass> Classes(TServerStore& aStore, const TQuery& aQuery);
// A club's (or every club's) classes between two dates, both included.
QList<TClass> Classes(TServerStore& aStore, qint64 aClubId, const QDate& aFrom, const QDate& aTo,
                      bool aWithCancelled = false);
// The class of one schedule on one date (cancelled ones included); none
// when the schedule gives no class that day (weekday, season, closed, disabled).
std::optional<TClass> ClassOn(TServerStore& aStore, qint64 aSchClasId, const QDate& aDate);

// The members a schedule's class group holds: its enrolments not on the
// waiting list, per schedule (every schedule when aSchClasIds is empty).
// The enrolments tab's "Vagas" reads it.
QHash<qint64, int> GroupEnrolled(TServerStore& aStore, const QList<qint64>& aSchClasIds = {});

// The places taken in a dated class, and who takes them: the members of its
// class group (enrolled by the class's day) hold theirs every week, booked
// or not; a group member who cancelled that day's booking gives the place
// up for that day; every live booking of the day (guests included) takes
// one. The class's participants list and every figure of it read this one
// set, so "Inscritos" and the list cannot disagree.
struct THeld {
    qint64 EnrolmentId = 0;
    qint64 EntityId = 0;
};
struct TTaken {
    QList<THeld> Held;  // group members holding a place without a booking of the day
    int Booked = 0;     // the day's live bookings
    int Total() const { return int(Held.size()) + Booked; }
};
// One per class, in the order given: the day's list "Inscritos", the
// participants list, and what "Aula completa." compares with the places.
QList<TTaken> Taken(TServerStore& aStore, const QList<TClass>& aClasses);

// A booking takes a place while it stands: neither cancelled nor refused (a
// refused attempt is kept for the analyses only). Over a booking row "p".
inline constexpr const char* kLiveBooking = "p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0";

// The rule every booking keeps, whoever makes it: a member holds one live
// booking of a class, and a class takes no one past its places (a member
// of its class group takes up the place she holds). A guest (aEntityId 0)
// needs a free place.
enum class TPlace { Free, Booked, Full };
TPlace PlaceFor(TServerStore& aStore, const TClass& aClass, qint64 aEntityId);

// The class of a stored daily class, as its row gives it (its schedule,
// date and places); none when the row does not exist.
std::optional<TClass> StoredClass(TServerStore& aStore, qint64 aDaiClaId);

// Whether the date is closed for the club (a club's own closing days and
// those of every club); aClubId <= 0 asks only about the latter.
bool IsClosed(TServerStore& aStore, qint64 aClubId, const QDate& aDate);

// The schedule's weekday number of a date: 1 Sunday .. 7 Saturday.
int DayWkIdOf(const QDate& aDate);

}  // namespace ClassCalendar
