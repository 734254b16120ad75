#include "Sys.SepaCalendar.h"

namespace {

// Gregorian Easter Sunday (the anonymous algorithm).
QDate EasterSunday(int aYear) {
    const int a = aYear % 19, b = aYear / 100, c = aYear % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = ((h + l - 7 * m + 114) % 31) + 1;
    return QDate(aYear, month, day);
}

}  // namespace

namespace SepaCalendar {

bool IsWorkingDay(const QDate& aDay) {
    if (!aDay.isValid() || aDay.dayOfWeek() >= 6) return false;
    const int m = aDay.month(), d = aDay.day();
    if ((m == 1 && d == 1) || (m == 5 && d == 1) || (m == 12 && (d == 25 || d == 26))) return false;
    const QDate easter = EasterSunday(aDay.year());
    return aDay != easter.addDays(-2) && aDay != easter.addDays(1);
}

QDate FirstCollectionDate(const QDate& aToday) {
    if (!aToday.isValid()) return {};
    QDate day = aToday;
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
