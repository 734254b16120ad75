/*
 * Builds the absence filter as two exclusive radio buttons, the first sharing its row with two
 * bounded number boxes. The getters read straight from the widgets, so the choice is held nowhere
 * else.
 */
#include "Frame.AbsenceRange.h"
#include "Ui.NumberBox.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TAbsenceRange::TAbsenceRange(QWidget* aParent, const TLimits& aLimits) : QWidget(aParent) {
    setObjectName(QStringLiteral("lytAbsenceRange"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* range = new QHBoxLayout();
    rbAbsentBetween = new QRadioButton(QStringLiteral("Ausentes entre"), this);
    rbAbsentBetween->setObjectName(QStringLiteral("rbAbsentBetween"));
    rbAbsentBetween->setChecked(true);
    auto number = [this](const char* aName, int aMax, int aValue) {
        auto* n = new TIntegerBox(this);
        n->setObjectName(QString::fromLatin1(aName));
        // The range comes before the value, because a spin box clamps a value to the range it has
        // at that moment: 120 set under a maximum of 99 would become 99.
        n->setRange(0, aMax);
        n->setValue(aValue);
        return n;
    };
    nbAbsenceDaysFrom = number("nbAbsenceDaysFrom", aLimits.FromMax, aLimits.From);
    nbAbsenceDaysTo = number("nbAbsenceDaysTo", aLimits.ToMax, aLimits.To);
    range->addWidget(rbAbsentBetween);
    range->addWidget(nbAbsenceDaysFrom, 1);
    range->addWidget(new QLabel(QStringLiteral("a"), this));
    range->addWidget(nbAbsenceDaysTo, 1);
    range->addWidget(new QLabel(QStringLiteral("dias"), this));
    rows->addLayout(range);
    rbSleepers = new QRadioButton(QStringLiteral("Sem entradas"), this);
    rbSleepers->setObjectName(QStringLiteral("rbSleepers"));
    rows->addWidget(rbSleepers);
    auto* group = new QButtonGroup(this);
    group->addButton(rbAbsentBetween);
    group->addButton(rbSleepers);
    // One handler serves both directions, since checking either button in the group unchecks the
    // other.
    connect(rbAbsentBetween, &QRadioButton::toggled, this, [this](bool aOn) {
        nbAbsenceDaysFrom->setEnabled(aOn);
        nbAbsenceDaysTo->setEnabled(aOn);
    });
}

bool TAbsenceRange::Sleepers() const { return rbSleepers->isChecked(); }
// The boxes keep their numbers while disabled, so ask Sleepers first.
int TAbsenceRange::From() const { return nbAbsenceDaysFrom->value(); }
int TAbsenceRange::To() const { return nbAbsenceDaysTo->value(); }
