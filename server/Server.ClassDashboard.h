#pragma once
// The group classes' dashboards: the dated classes of a period (the class
// calendar, closing days and cancellations applied, the trainer after
// substitutions) with what their bookings made of them. A guest is a booking
// with a guest's name: counted among the bookings, never as a man or a woman.
//
// A presence is a valid booking (neither cancelled nor refused) that passes
// the confirmation filter (all, not confirmed by the trainer, confirmed).
// Occupancy = presences / places x 100. A class costs what its schedule pays
// the trainer for its occupancy level (the bands of "Occupat"), or the
// substitution value when another trainer gave it. Ratings are the members'
// marks 1 to 5 on their bookings. The summaries add up and average exactly
// the classes the per-class list shows for the same filter.

#include "Server.ClassCalendar.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class TServerStore;

namespace ClassDashboard {

constexpr qint64 kAll = -9999999;

// Presences: every valid booking, those not confirmed by the trainer, those confirmed.
enum TConfirmation { cfAll = 0, cfNotConfirmed = 1, cfConfirmed = 2 };

struct TFilter {
    TDateTime StartDate, EndDate;  // class dates, both included (their day parts)
    TDateTime StartTime, EndTime;  // the class's start time of day, both included
    qint64 ClassXId = kAll, TrainerId = kAll, ClubId = kAll, SchClasId = kAll, DayWkId = kAll, ClassTpId = kAll;
    int Confirmation = cfAll;
};

// One dated class.
struct TOccurrence {
    qint64 DaiClaId = 0;  // 0: no daily class stored yet (no bookings)
    qint64 SchClasId = 0, ClassXId = 0, TrainerId = 0, ClubId = 0;
    int DayWkId = 0;
    TDateTime Start, End;
    QString ClassX, Trainer, Schedule;
    int Places = 0;
    bool Substituted = false;
    int Presences = 0, Males = 0, Females = 0;
    int Ratings = 0;
    qint64 RatingSum = 0;
    double Occupation = 0;  // percent
    double Cost = 0;
    double RatingAverage() const { return Ratings > 0 ? double(RatingSum) / Ratings : 0.0; }
};

// The classes of the filter, by start, then schedule.
QList<TOccurrence> Occurrences(TServerStore& aStore, const TFilter& aFilter);

// The figures of a group of classes.
struct TTotals {
    int Classes = 0, Presences = 0, MinPresences = 0, MaxPresences = 0;
    int Males = 0, Females = 0, Ratings = 0;
    qint64 RatingSum = 0;
    double Places = 0, OccupationSum = 0, Cost = 0;
    void Add(const TOccurrence& aClass);
    double AvgPresences() const { return Classes ? double(Presences) / Classes : 0.0; }
    double AvgOccupation() const { return Classes ? OccupationSum / Classes : 0.0; }
    double PercOfMales() const { return Presences ? 100.0 * Males / Presences : 0.0; }
    double PercOfFemales() const { return Presences ? 100.0 * Females / Presences : 0.0; }
    double RatingAverage() const { return Ratings ? double(RatingSum) / Ratings : 0.0; }
};

// The bookings of the filter's classes (no confirmation filter: each kind counted).
struct TBookings {
    int Guests = 0, Valid = 0, Confirmed = 0, NotConfirmed = 0, Refused = 0;
};
TBookings Bookings(TServerStore& aStore, const TFilter& aFilter);

// The occupancy level of a percentage by the stored bands (TOccupation:
// 0 very high .. 4 very low): 100 or more is very high, no band very low.
struct TBand {
    qint64 Id = 0;
    int Level = 4;
    double Start = 0, End = 0;
};
QList<TBand> Bands(TServerStore& aStore);
int LevelOf(const QList<TBand>& aBands, double aPercent);

// --- The bookings of the held classes (the bookings analysis) ------------
// The calendar's classes the filter keeps (cancelled ones left out), the
// same selection every figure above reads.
QList<ClassCalendar::TClass> HeldClasses(TServerStore& aStore, const TFilter& aFilter);
// The presence rule as SQL over "DaiClaP" p (valid, then the confirmation filter).
QString PresenceSql(int aConfirmation);
// A guest's booking as SQL over "DaiClaP" p: it names a guest.
QString GuestSql();
// How many bookings of a member the bookings analysis lists when opened from
// the member's activity tab for a period (made, not cancelled, the member's
// own, of the classes held from aFrom's day to aTo's): the tab's figure.
int MemberMadeBookings(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo);

}  // namespace ClassDashboard
