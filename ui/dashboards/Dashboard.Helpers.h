#pragma once
// Small rules every dashboard screen shares (QtCore only): the period check,
// the staff caption, padded codes and day texts.

#include "Sys.DateTime.h"

#include <QString>

namespace DashboardHelpers {

inline const QString PeriodRefused = QStringLiteral("A data inicial é superior à data final");
// The refusal of a period whose start day is after its end day (whole
// days: the hours do not count); empty when the period stands.
QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd);
inline const QString YearRefused = QStringLiteral("O período selecionado não deve ultrapassar um ano");
// The refusal of a period of 366 whole days or more, the dates in either
// order; empty when it stands.
QString YearRefusal(const TDateTime& aStart, const TDateTime& aEnd);
// "(code) name" of a member of staff.
QString StaffCaption(const QString& aCode, const QString& aName);
// A numeric code shown with ten digits ("0000000027").
QString PaddedCode(qint64 aCode);
// "dd-mm-yyyy"; empty for no date (0).
QString DayText(const TDateTime& aValue);
// Whether aDay's date has come by aToday's date (the hours do not count).
bool DayReached(const TDateTime& aDay, const TDateTime& aToday);
// aText in the red of overdue dates, escaped.
QString Overdue(const QString& aText);
inline const QString OverdueColor = QStringLiteral("#C70039");
// A member's code padded with blanks to 10 (a longer one whole) as the link
// to the member.
QString MemberCodeLink(qint64 aId, const QString& aCode);
// The member's state as a picture and its name (1, 3, 4); empty otherwise.
QString MemberStatusTag(int aStatus);
// The grid's pictures MemberStatusTag names (a dot in the state's colour),
// installed once for every grid (QtGui).
void InstallMemberStatusPictures();

}  // namespace DashboardHelpers
