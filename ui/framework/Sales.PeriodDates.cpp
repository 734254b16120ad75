/*
 * Makes the period's date boxes and reads the chosen day back.
 */
#include "Sales.PeriodDates.h"

#include "Frame.DateBox.h"

#include <QDateEdit>

namespace SalesLists {

QDateEdit* DateBox(QWidget* aParent, const char* aName, const TDateTime& aDate, const QDate& aOtherwise) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    // A zero aDate counts as no date, and the box then starts on aOtherwise. The signals of
    // aParent's drawer are not connected here.
    d->setDate(aDate.IsZero() ? aOtherwise : aDate.Date());
    return d;
}

TDateTime DayOf(const QDateEdit* aBox) { return TDateTime::FromDate(aBox->date()); }

}  // namespace SalesLists
