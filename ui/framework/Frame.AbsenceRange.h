#pragma once
// The absences' choice of whom to list, in a filter drawer: "Ausentes
// entre" n "a" m "dias" (the two numbers usable only while it is chosen),
// or "Sem entradas". The access area's absences and the message centre's
// absents use it.

#include <QWidget>

class QRadioButton;
class QSpinBox;

class TAbsenceRange : public QWidget {
    Q_OBJECT
public:
    struct TLimits {
        int FromMax, ToMax, From, To;
    };
    TAbsenceRange(QWidget* aParent, const TLimits& aLimits);

    bool Sleepers() const;
    int From() const;
    int To() const;

    QRadioButton* rbAbsentBetween = nullptr;
    QRadioButton* rbSleepers = nullptr;
    QSpinBox* nbAbsenceDaysFrom = nullptr;
    QSpinBox* nbAbsenceDaysTo = nullptr;
};
