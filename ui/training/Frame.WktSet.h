#pragma once
// The set editor embedded by the plan editors: repetitions, weight,
// revolutions, speed, duration, rest and program of one set. The host shows
// a set (RefreshFrame), then confirms (PostChanges) or cancels; nothing is
// written to the set before the confirmation.

#include "Frame.h"
#include "iView.Refresh.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TFrameTimeEdit;
class TViewModelWktSet;
class TWktSet;

class TFrameWktSet : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    // aObserver: the embedding editor (it reports its own changes on confirm).
    TFrameWktSet(QWidget* aOwner, iObserver* aObserver);
    ~TFrameWktSet() override;

    // Shows the set; the exercise's basis decides which boxes take input.
    void RefreshFrame(TWktSet* aWktSet, bool aIsNewWktSet, int aWorkoutBasedOn);
    // Writes the boxes into the set.
    void PostChanges();
    // Shows the set's values again (what was typed is dropped).
    void CancelChanges();
    TWktSet* GetWktSet() const;
    void CloseWkt();
    bool IsNewWktSet() const { return FIsNewWktSet; }

    // iObserver: the editor keeps no state of its own.
    void Update(TStateObj) override {}

    TViewModelWktSet* ViewModel() const { return FVMWktSet; }

    QSpinBox* const sbReps;
    QDoubleSpinBox* const sbWeight;
    QSpinBox* const sbRPM;
    QDoubleSpinBox* const sbSpeed;
    TFrameTimeEdit* const ffrmTimeEdit;
    QSpinBox* const sbRest;
    QLineEdit* const edtProgram;

private:
    void ShowValues();
    TViewModelWktSet* FVMWktSet;
    bool FIsNewWktSet = false;
};
