#pragma once
// A date box that can stand for "no date": its lowest date (1 January 1900)
// shows blank.

#include <QString>

class QDate;
class QDateEdit;
class QWidget;

// A "dd-MM-yyyy" box with a calendar popup, named aName; aStartBlank: it
// opens on the blank date (else on Qt's default until a date is set).
QDateEdit* NewBlankableDateBox(QWidget* aParent, const QString& aName, bool aStartBlank = true);
// A "dd-MM-yyyy" box with a calendar popup, named aName, on aDate.
QDateEdit* NewDateBox(QWidget* aParent, const QString& aName, const QDate& aDate);
