/*
 * Decides which days settle direct debits and counts forward from today to the earliest collection
 * date; an invalid date is no working day and allows no collection.
 */
#include "Sys.SepaCalendar.h"

#include "SysMisc.h"

namespace SepaCalendar {

bool IsWorkingDay(const QDate& aDay) {
    if (!aDay.isValid() || aDay.dayOfWeek() >= 6) return false;
    const int m = aDay.month(), d = aDay.day();
    if ((m == 1 && d == 1) || (m == 5 && d == 1) || (m == 12 && (d == 25 || d == 26))) return false;
    // Years the Easter table does not reach keep only the fixed holidays.
    if (aDay.year() < 1 || aDay.year() > 9999) return true;
    const QDate easter = TSysMisc::EasterDate(aDay.year()).Date();
    return aDay != easter.addDays(-2) && aDay != easter.addDays(1);
}

QDate FirstCollectionDate(const QDate& aToday) {
    if (!aToday.isValid()) return {};
    QDate day = aToday;
    // Today itself does not count. From a Friday with no holiday near, Monday is the first and
    // Tuesday is returned.
    for (int found = 0; found < 2;) {
        day = day.addDays(1);
        if (IsWorkingDay(day)) ++found;
    }
    return day;
}

bool CollectionDateAllowed(const QDate& aToday, const QDate& aCollection) {
    return aToday.isValid() && aCollection.isValid() && aCollection >= FirstCollectionDate(aToday);
}

}  // namespace SepaCalendar
