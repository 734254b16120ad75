#include "Frame.DateBox.h"

#include <QDateEdit>

QDateEdit* NewBlankableDateBox(QWidget* aParent, const QString& aName, bool aStartBlank) {
    auto* d = new QDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setSpecialValueText(QStringLiteral(" "));
    if (aStartBlank) d->setDate(d->minimumDate());
    return d;
}

QDateEdit* NewDateBox(QWidget* aParent, const QString& aName, const QDate& aDate) {
    auto* d = new QDateEdit(aDate, aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}
