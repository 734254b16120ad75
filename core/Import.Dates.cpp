/*
 * Turns one cell of an import file into a date: option texts first, then blank text, then up to
 * three groups of digits that are put in order, given a century and checked against the calendar.
 */
#include "Import.Dates.h"

#include <QDate>

#include <utility>

namespace {
// Leading and trailing control characters and blanks go.
QString TrimImportDateText(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}
}  // namespace

bool TImportDates::ReadDate(const QString& aText, TDateTime& aDate, int aThisYear) {
    aDate = TDateTime();
    // The option texts are compared untrimmed and in exact case, before any parsing.
    if (aText == DefaultText) {
        aDate = TDateTime::FromDays(DefaultDate);
        return true;
    }
    if (aText == SkipText) {
        aDate = TDateTime::FromDays(SkipDate);
        return true;
    }
    const QString text = TrimImportDateText(aText);
    if (text.isEmpty()) return true;
    QString groups[3];
    int group = 0;
    bool inGroup = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            if (group >= 3) break;  // a time after the date
            groups[group] += c;
            inGroup = true;
        } else if (inGroup) {
            inGroup = false;
            // The third group ends the scan at its first non-digit, so in "2024-03-05 10:20" the
            // time is never read.
            if (++group >= 3) break;
        }
    }
    if (groups[2].isEmpty()) return false;
    QString d = groups[0], m = groups[1], y = groups[2];
    if (d.size() == 4 && y.size() <= 2) std::swap(d, y);  // year first: y-m-d
    // The length limits also keep the toInt calls below from overflowing.
    if (d.size() > 2 || m.size() > 2 || (y.size() != 2 && y.size() != 4)) return false;
    int year = y.toInt();
    if (y.size() == 2) {
        const int thisYear = aThisYear > 0 ? aThisYear : QDate::currentDate().year();
        year += (thisYear / 100) * 100;
        // With 2025 as the current year, "25" gives 2025, while "26" gives 2026, which is later,
        // and so becomes 1926.
        if (year > thisYear) year -= 100;
    }
    const QDate date(year, m.toInt(), d.toInt());
    // QDate rejects impossible days such as 31/02.
    if (!date.isValid()) return false;
    aDate = TDateTime::FromDate(date);
    return true;
}
