#pragma once
// The cell rules of the class-group dashboards (QtCore only): the weekday
// names, the padded links, the dates of the last booking and entry (red
// beyond 30 days from today), gender letters, ages, the member's state and
// the filter values a load sends.

#include "Sys.DateTime.h"

#include <QString>

namespace ClassGroupsRules {

constexpr int kAll = -9999999;
inline const QString OldDateColor = QStringLiteral("#C70039");

// 0 "Todos os dias", 1 "domingo" .. 7 "sábado"; any other value empty.
QString DayName(int aDayWkId);
// The weekday a load sends: 0 ("Todos os dias") and the missing one are every day.
int DayFilter(int aDayWkId);
// The active-schedules flag a load sends.
inline int EnabledFilter(bool aChecked) { return aChecked ? 1 : 0; }
// A text padded on the right with blanks to 10 (a longer one whole) inside
// a link to aId in the setting GridLinkColor, escaped.
QString PaddedLink(qint64 aId, const QString& aText);
// A date of the last booking or entry: empty for none; at most 30 days
// from aToday (whole days) "dd-mm-yyyy "; farther, in OldDateColor.
QString RecentDateText(const TDateTime& aDate, const TDateTime& aToday);
// "M", "F", "O" for 0, 1, 2; empty otherwise.
QString GenderLetter(int aGenderId);
// The age in years on aToday; empty without a birthday.
QString AgeText(const TDateTime& aBirthday, const TDateTime& aToday);
// The state's picture and its word (1 active, 3 suspended, 4 cancelled); empty otherwise.
QString StatusCell(int aMemberStatusId);

}  // namespace ClassGroupsRules
