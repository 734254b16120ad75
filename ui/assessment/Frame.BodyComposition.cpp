/*
 * Shows fat and lean mass, each in percent and in kilograms, and keeps the four boxes in step
 * while one is typed in. An edit goes through Typed to FLogic, which works out the new set from
 * FMeasures; ShowBoxes writes it back and ShowFatLevel updates the chip. Modified is emitted only
 * after that, so a listener finds the boxes already updated. Showing a record takes the same path
 * without the signal.
 */
#include "Frame.BodyComposition.h"

#include "Ui.LevelChip.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QDoubleSpinBox* BodyCompBox(QWidget* aParent, const char* aName, double aMax) {
    auto* b = new TNumberBox(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setRange(0, aMax);
    b->setDecimals(2);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Each keystroke counts as an edit: typing 25 reports 2 and then 25, and the other boxes
    // follow both.
    b->setKeyboardTracking(true);
    return b;
}

}  // namespace

TFrameBodyComposition::TFrameBodyComposition(QWidget* aParent, TBodyCompositionFields aFields)
    : TfrFrame(aParent), FLogic(aFields) {
    setObjectName(QStringLiteral("frmBodyComposition"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    FChip = new TLevelChip(this, QStringLiteral("rcFBMDesc"), QStringLiteral("lblFBMDescription"));
    grid->addWidget(FChip, 0, 0, 1, 4);
    nmbFBMPercentage = BodyCompBox(this, "nmbFBMPercentage", 9999);
    nmbFBMKg = BodyCompBox(this, "nmbFBMKg", 300);
    nmbLBMPercentage = BodyCompBox(this, "nmbLBMPercentage", 9999);
    nmbLBMKg = BodyCompBox(this, "nmbLBMKg", 300);
    const std::pair<const char*, QDoubleSpinBox*> boxes[] = {{"Massa gorda (%)", nmbFBMPercentage},
                                                             {"Massa gorda (kg)", nmbFBMKg},
                                                             {"Massa magra (%)", nmbLBMPercentage},
                                                             {"Massa magra (kg)", nmbLBMKg}};
    int col = 0;
    for (const auto& [caption, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), 1, col);
        grid->addWidget(box, 2, col);
        // A plain copy for the lambda, because C++17 does not let it capture a structured binding
        // such as box.
        QDoubleSpinBox* b = box;
        connect(b, &QDoubleSpinBox::valueChanged, this, [this, b] { Typed(b); });
        ++col;
    }
    // The boxes start disabled; with no record the method id is not looked at.
    EnableCompositionBoxes(false, 0);
}

void TFrameBodyComposition::EnableCompositionBoxes(bool aHasRecord, qint64 aFBMMethId) {
    const bool on = aHasRecord && TBodyComposition::BoxesEditable(aFBMMethId);
    for (QDoubleSpinBox* b : {nmbFBMPercentage, nmbFBMKg, nmbLBMPercentage, nmbLBMKg}) b->setEnabled(on);
}

void TFrameBodyComposition::ShowBoxes(const TBodyCompositionBoxes& aBoxes, QDoubleSpinBox* aSkip) {
    const std::pair<QDoubleSpinBox*, double> values[] = {{nmbFBMPercentage, aBoxes.FatPercent},
                                                         {nmbFBMKg, aBoxes.FatKg},
                                                         {nmbLBMPercentage, aBoxes.LeanPercent},
                                                         {nmbLBMKg, aBoxes.LeanKg}};
    for (const auto& [box, value] : values) {
        // The box being typed in keeps its text, or rewriting it would disturb the entry half-way.
        if (box == aSkip) continue;
        // Without the block, setValue would run Typed for each box written, and values rounded to
        // two decimals would be fed back as if typed.
        QSignalBlocker block(box);
        box->setValue(value);
    }
}

void TFrameBodyComposition::ShowComposition() {
    ShowBoxes(FLogic.Show(FMeasures), nullptr);
    ShowFatLevel();
}

void TFrameBodyComposition::ShowFatLevel() {
    // The table is fetched anew at each call, and null is passed when no source is set. If no
    // level comes back, the chip is left as it was.
    const auto level = FLogic.FatLevel(FMeasures, FFatTable ? FFatTable() : nullptr);
    if (level) FChip->SetLevel(level->Title, level->Color);
}

void TFrameBodyComposition::Typed(QDoubleSpinBox* aBox) {
    // With no record behind the boxes nothing is computed and Modified is not emitted.
    if (!FMeasures) return;
    const double v = aBox->value();
    TBodyCompositionBoxes next;
    if (aBox == nmbFBMPercentage) next = FLogic.FatPercentTyped(FMeasures, v, WeightBox());
    else if (aBox == nmbFBMKg) next = FLogic.FatKgTyped(FMeasures, v, WeightBox());
    else if (aBox == nmbLBMPercentage) next = FLogic.LeanPercentTyped(FMeasures, v, WeightBox());
    else next = FLogic.LeanKgTyped(FMeasures, v, WeightBox());
    ShowBoxes(next, aBox);
    ShowFatLevel();
    emit Modified();
}
