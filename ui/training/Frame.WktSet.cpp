/*
 * Edits the values of one workout set: seven labelled controls in a two-column grid, with a view
 * model that holds the set being edited. RefreshFrame hands the set to the view model and fills
 * the controls from it, and what the user types then stays in the controls. PostChanges collects
 * all of them into one value record for the view model, while CancelChanges fills them again from
 * the set. CloseWkt ends the edit, so a further set has to come in through RefreshFrame.
 */
#include "Frame.WktSet.h"

#include "Frame.TimeEdit.h"
#include "ViewModel.WktSet.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

QString WktSetCaption(const QString& aName, const QString& aUnit) { return QStringLiteral("%1 (%2)").arg(aName, aUnit); }

}  // namespace

TFrameWktSet::TFrameWktSet(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), sbReps(new TIntegerBox(this)), sbWeight(new TNumberBox(this)), sbRPM(new TIntegerBox(this)),
      sbSpeed(new TNumberBox(this)), ffrmTimeEdit(new TFrameTimeEdit(this)), sbRest(new TIntegerBox(this)),
      edtProgram(new QLineEdit(this)), FVMWktSet(new TViewModelWktSet(this, this)) {
    Q_UNUSED(aObserver);
    setObjectName(QStringLiteral("frmWktSet"));
    const int max = TViewModelWktSet::MaxValue;
    // The ranges are in place before any value is shown, because a Qt spin box clamps what it is
    // given to its current range.
    for (QSpinBox* box : {sbReps, sbRPM, sbRest}) box->setRange(0, max);
    for (QDoubleSpinBox* box : {sbWeight, sbSpeed}) {
        box->setRange(0, max);
        box->setDecimals(2);
    }
    edtProgram->setMaxLength(TViewModelWktSet::ProgramMaxLength);
    sbReps->setObjectName(QStringLiteral("sbReps"));
    sbWeight->setObjectName(QStringLiteral("sbWeight"));
    sbRPM->setObjectName(QStringLiteral("sbRPM"));
    sbSpeed->setObjectName(QStringLiteral("sbSpeed"));
    ffrmTimeEdit->setObjectName(QStringLiteral("ffrmTimeEdit"));
    sbRest->setObjectName(QStringLiteral("sbRest"));
    edtProgram->setObjectName(QStringLiteral("edtProgram"));
    ffrmTimeEdit->Init({});

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(16);
    struct TRow {
        QString Caption;
        QWidget* Control;
        const char* Name;
    };
    // The order here is the order on screen, left to right and then down, so moving an entry moves
    // its control.
    const TRow rows[] = {
        {WktSetCaption(QStringLiteral("Repetições"), QStringLiteral("x")), sbReps, "lblReps"},
        {WktSetCaption(QStringLiteral("Carga"), QStringLiteral("Kg")), sbWeight, "lblWeight"},
        {WktSetCaption(QStringLiteral("Rotações p/min."), QStringLiteral("RPM")), sbRPM, "lblRPM"},
        {WktSetCaption(QStringLiteral("Velocidade"), QStringLiteral("Km/h")), sbSpeed, "lblSpeed"},
        {WktSetCaption(QStringLiteral("Duração"), QStringLiteral("h:m:s")), ffrmTimeEdit, "lblDuration"},
        {WktSetCaption(QStringLiteral("Pausa"), QStringLiteral("seg")), sbRest, "lblRest"},
        {QStringLiteral("Programa"), edtProgram, "lblProgram"},
    };
    int i = 0;
    for (const TRow& r : rows) {
        auto* label = new QLabel(r.Caption, this);
        label->setObjectName(QString::fromLatin1(r.Name));
        // Each pair of entries takes two grid rows, captions above controls. "Pausa" is entry 5:
        // (5 / 2) * 2 = 4 and 5 % 2 = 1, so its label is at row 4, column 1 and its box at row 5.
        const int row = (i / 2) * 2;
        const int col = i % 2;
        grid->addWidget(label, row, col);
        grid->addWidget(r.Control, row + 1, col);
        ++i;
    }
    // The seventh entry ends at row 7, so the empty row 8 takes the spare height and the controls
    // stay together at the top. A ninth entry would reach row 8, and the stretch would have to
    // move down.
    grid->setRowStretch(8, 1);
}

TFrameWktSet::~TFrameWktSet() = default;

// The set must reach the view model first, since ShowValues reads it back from there. The enabled
// state of the repetitions and duration controls is passed to InputsFor along with the set and
// aWorkoutBasedOn, so its answer can take the present state into account.
void TFrameWktSet::RefreshFrame(TWktSet* aWktSet, bool aIsNewWktSet, int aWorkoutBasedOn) {
    FVMWktSet->SetWktSet(aWktSet);
    FIsNewWktSet = aIsNewWktSet;
    ShowValues();
    const TWktSetInputs current{sbReps->isEnabled(), ffrmTimeEdit->isEnabled()};
    const TWktSetInputs inputs = TViewModelWktSet::InputsFor(aWktSet, aWorkoutBasedOn, current);
    sbReps->setEnabled(inputs.Reps);
    ffrmTimeEdit->setEnabled(inputs.Duration);
}

void TFrameWktSet::ShowValues() {
    const TWktSetValues v = TViewModelWktSet::ValuesOf(FVMWktSet->WktSet());
    sbReps->setValue(v.Reps);
    sbWeight->setValue(v.Weight);
    sbRPM->setValue(v.RPM);
    sbSpeed->setValue(v.SpeedF);
    ffrmTimeEdit->SetTime(v.DurationSeconds);
    sbRest->setValue(v.Rest);
    edtProgram->setText(v.ProgramX);
}

// Disabled controls are read as well, so the record carries both repetitions and duration
// whichever of them is open for input.
void TFrameWktSet::PostChanges() {
    TWktSetValues v;
    v.Reps = sbReps->value();
    v.Weight = sbWeight->value();
    v.RPM = sbRPM->value();
    v.SpeedF = sbSpeed->value();
    v.DurationSeconds = quint32(ffrmTimeEdit->GetSeconds());
    v.Rest = sbRest->value();
    v.ProgramX = edtProgram->text();
    FVMWktSet->PostChanges(v);
}

// Enough to drop the edits, as they exist only in the controls until PostChanges; which inputs are
// enabled does not change.
void TFrameWktSet::CancelChanges() { ShowValues(); }

TWktSet* TFrameWktSet::GetWktSet() const { return FVMWktSet->WktSet(); }

// The controls are not cleared and show the old values until the next RefreshFrame.
void TFrameWktSet::CloseWkt() {
    FVMWktSet->CloseWktSet();
    FIsNewWktSet = false;
}
