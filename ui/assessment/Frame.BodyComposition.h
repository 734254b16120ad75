#pragma once
// The body-composition block of the assessment editors: the fat-level chip
// and the four boxes "Massa gorda (%)", "Massa gorda (kg)", "Massa magra
// (%)", "Massa magra (kg)". The boxes are not bound: the block shows the
// record's values and writes what the user types into the record through
// TBodyComposition (which fields: its TBodyCompositionFields), then says
// Modified. The weight comes from the host's weight box; the fat table from
// the host (the member's body-fat table), both asked when needed.

#include "BodyComposition.h"
#include "Frame.h"

#include <functional>

class QDoubleSpinBox;
class TLevelChip;

class TFrameBodyComposition : public TfrFrame {
    Q_OBJECT
public:
    TFrameBodyComposition(QWidget* aParent, TBodyCompositionFields aFields);

    // The measures record shown (nullptr: none; the boxes show 0).
    void SetRecord(TDBObject* aMeasures) { FMeasures = aMeasures; }
    TDBObject* Record() const { return FMeasures; }
    void SetWeightSource(std::function<double()> aWeight) { FWeight = std::move(aWeight); }
    void SetFatTableSource(std::function<const TLevelList*()> aTable) { FFatTable = std::move(aTable); }

    // The boxes can be typed in only for "Indefinido" and "Bioimpedância"
    // (and only with a record).
    void EnableCompositionBoxes(bool aHasRecord, qint64 aFBMMethId);
    // The record's percentages and masses, then the fat level.
    void ShowComposition();
    // The fat level of the record's fat percentage; without a table the
    // chip keeps what it showed.
    void ShowFatLevel();

    const TBodyComposition& Logic() const { return FLogic; }
    TLevelChip* FatChip() const { return FChip; }

signals:
    // The user changed one of the four boxes (the record holds the change).
    void Modified();

private:
    void Typed(QDoubleSpinBox* aBox);
    void ShowBoxes(const TBodyCompositionBoxes& aBoxes, QDoubleSpinBox* aSkip);
    double WeightBox() const { return FWeight ? FWeight() : 0; }

    TBodyComposition FLogic;
    TDBObject* FMeasures = nullptr;
    std::function<double()> FWeight;
    std::function<const TLevelList*()> FFatTable;
    TLevelChip* FChip;
    QDoubleSpinBox* nmbFBMPercentage;
    QDoubleSpinBox* nmbFBMKg;
    QDoubleSpinBox* nmbLBMPercentage;
    QDoubleSpinBox* nmbLBMKg;
};
