#pragma once
// The reference tables of the assessments for one gender and age, read
// only: each level as a coloured dot, its range and its title, in four
// tabs (composition, analytic data, perimeters, tests). The body-fat
// section has its own gender and age filter, the four test sections
// another. A host shows it as an overlay and points it at the member
// (Init); a gender other than male or female shows "Masculino".

#include "Assessment.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TLevelDot;

class TFrameFAsstRefTables : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    TFrameFAsstRefTables(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TGender aGender, qint32 aAge);

    // Points the screen at a gender and age and selects a tab (0 to 3);
    // does nothing while a fill runs.
    void Init(TGender aGender, qint32 aAge, int aTabIndex);
    // iDestroyFrame: the host's callback with the screen's owner, if any.
    void DestroyFrame(QWidget* aContainer) override;
    bool IsLoading() const { return FIsLoading; }

    // What a row shows (tests): the section's name ("BMI", "BFR", "VO2",
    // ...), the row; empty texts outside the section.
    struct TRowText {
        QString Range, Title, Color;
    };
    TRowText Row(const QString& aSection, int aRow) const;
    int RowCount(const QString& aSection) const;
    // A hook run inside every fill (tests: a re-entrant Init).
    std::function<void()> OnFill;

private:
    struct TSection {
        QString Name;
        std::vector<TLevelDot*> Dots;
        std::vector<QLabel*> Ranges;
        std::vector<QLabel*> Titles;
        std::vector<QString> Colors;
        bool AgeDependent = false;
        std::function<void(TLevelList&)> Load;
    };
    QWidget* AddSection(QWidget* aTab, const QString& aName, const QString& aHeader, int aRows, bool aAgeDependent,
                        std::function<void(TLevelList&)> aLoad);
    void Fill(TSection& aSection);
    void FillNamed(const QString& aName);
    void FillComposition();
    void FillTests();
    TGender GenderOf(QComboBox* aCombo) const;
    qint16 AgeOf(QSpinBox* aBox) const;
    void PaintTabs();

    iDestroyFrame* FDestroyFrame;
    bool FIsLoading = false;
    std::vector<TSection> FSections;
    QTabWidget* tcFAsst;
    QComboBox* cmbGender;
    QSpinBox* nmbAge;
    QComboBox* cmbGenderTest;
    QSpinBox* nmbAgeTest;
};
