#pragma once
// The days the euro's interbank settlement system (TARGET) settles: every
// day but Saturdays, Sundays, New Year's Day, Good Friday, Easter Monday,
// 1 May, 25 and 26 December. A direct debit's collection date is at least
// the second such day after the day its file is made; the stand-in refuses
// an earlier one and the run wizard proposes the first it allows.

#include <QDate>

namespace SepaCalendar {

bool IsWorkingDay(const QDate& aDay);
// The second working day after aToday.
QDate FirstCollectionDate(const QDate& aToday);
bool CollectionDateAllowed(const QDate& aToday, const QDate& aCollection);

}  // namespace SepaCalendar
