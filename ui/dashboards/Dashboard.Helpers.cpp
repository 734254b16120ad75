#include "Dashboard.Helpers.h"

namespace DashboardHelpers {

QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd) {
    return aStart.Date() > aEnd.Date() ? PeriodRefused : QString();
}

QString StaffCaption(const QString& aCode, const QString& aName) { return QStringLiteral("(%1) %2").arg(aCode, aName); }

QString PaddedCode(qint64 aCode) { return QStringLiteral("%1").arg(aCode, 10, 10, QLatin1Char('0')); }

QString DayText(const TDateTime& aValue) {
    return aValue.IsZero() ? QString() : aValue.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

bool DayReached(const TDateTime& aDay, const TDateTime& aToday) { return !aDay.IsZero() && aToday.Date() >= aDay.Date(); }

QString Overdue(const QString& aText) {
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(OverdueColor, aText.toHtmlEscaped());
}

}  // namespace DashboardHelpers
