#pragma once
// The month-by-month member-status figures of the clients tab's history:
// first registrations, re-registrations, suspended at the month's end, ends
// of suspension, cancellations and active at the month's end. Counted in
// one walk of each member's periods for all the months at once; each figure
// is, month by month, the number of members its member-status rule
// (Server.MemberStatusFilter) counts for that month.

#include "Server.MemberStatusFilter.h"

#include <QDate>
#include <QList>

#include <array>

namespace MemberStatusFilter {

// The figures of a month, in this order.
enum TMonthFigure : int {
    mfFirstRegistration,
    mfRegistration,
    mfSuspendedAtEnd,
    mfSuspensionEnded,
    mfCancelled,
    mfActiveAtEnd,
    mfFigureCount
};
using TMonthFigures = std::array<int, mfFigureCount>;

// The member-status filter whose rule each figure counts with.
TMembersStatusFilter MonthFigureFilter(int aFigure);

// aMonths months from aFirst's month on, each from its first day to its last
// millisecond, counted at aNow.
QList<TMonthFigures> CountMonths(const QList<TMemberFacts>& aFacts, const QDate& aFirst, int aMonths, const TDateTime& aNow);

}  // namespace MemberStatusFilter
