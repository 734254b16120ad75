/*
 * Turns ids and dates into the cell texts, coloured markup and filter values of the dashboards.
 * The functions keep no state, and today's date is passed in rather than read from the clock.
 */
#include "Dashboard.ClassGroups.Rules.h"

#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "ViewModel.DashboardList.h"
#include "SysMisc.h"

#include <cstdlib>

namespace ClassGroupsRules {

QString DayName(int aDayWkId) {
    if (aDayWkId < 0 || aDayWkId > 7) return QString();
    return TEnumTranslator::Translate(TDayOfWeekX(aDayWkId));
}

int DayFilter(int aDayWkId) { return aDayWkId >= 1 && aDayWkId <= 7 ? aDayWkId : kAll; }

QString PaddedLink(qint64 aId, const QString& aText) { return DashboardList::MemberLink(aId, aText.leftJustified(10, QLatin1Char(' '))); }

// Only the date parts count, and the distance is taken without its sign, so a date ahead of today
// follows the same limit: 30 days either way stays plain, 31 days either way is coloured.
QString RecentDateText(const TDateTime& aDate, const TDateTime& aToday) {
    if (aDate.IsZero()) return QString();
    const QString day = aDate.Date().toString(QStringLiteral("dd-MM-yyyy"));
    const qint64 apart = std::llabs(aDate.Date().daysTo(aToday.Date()));
    if (apart <= 30) return day + QLatin1Char(' ');
    return QStringLiteral("<font color=\"%1\">%2  </font>   ").arg(OldDateColor, day);
}

QString GenderLetter(int aGenderId) {
    switch (aGenderId) {
    case 0: return QStringLiteral("M");
    case 1: return QStringLiteral("F");
    case 2: return QStringLiteral("O");
    default: return QString();
    }
}

// Today comes from the caller, so rows given the same aToday are aged against the same day.
QString AgeText(const TDateTime& aBirthday, const TDateTime& aToday) {
    // No birthday, no age (not the years since the zero date).
    if (aBirthday.IsZero()) return QString();
    return QString::number(TSysMisc::AgeOfAPerson(aBirthday, aToday));
}

QString StatusCell(int aMemberStatusId) { return DashboardHelpers::MemberStatusTag(aMemberStatusId); }

}  // namespace ClassGroupsRules
