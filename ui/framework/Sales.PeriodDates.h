#pragma once
// The period's two date boxes of the sales lists' filter drawers.

#include "Sys.DateTime.h"

#include <QDate>

class QDateEdit;
class QWidget;

namespace SalesLists {

// A "dd-MM-yyyy" box with its calendar, showing aDate (aOtherwise when none).
QDateEdit* DateBox(QWidget* aParent, const char* aName, const TDateTime& aDate, const QDate& aOtherwise);
// The box's day at midnight.
TDateTime DayOf(const QDateEdit* aBox);

}  // namespace SalesLists
