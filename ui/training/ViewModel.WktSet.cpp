/*
 * Carries one set's values between the bound TWktSet and the editor's boxes. ValuesOf reads them
 * out with the duration in seconds; PostChanges writes them back, tells the observer, then emits
 * SetChanged. The set is held as a plain pointer, so the host must rebind or close it before the
 * set is destroyed.
 */
#include "ViewModel.WktSet.h"

#include "DB.Schema.Workouts.h"
#include "Sys.Math.h"
#include "iView.Refresh.h"

#include <cmath>

TViewModelWktSet::TViewModelWktSet(iObserver* aObserver, QObject* aParent) : TViewModelBase(aParent), FiObserver(aObserver) {}

void TViewModelWktSet::SetWktSet(TWktSet* aWktSet) {
    FWktSet = aWktSet;
    emit SetChanged();
}

quint32 TViewModelWktSet::DurationSeconds(const TWktSet* aWktSet) {
    if (!aWktSet) return 0;
    // Two decimals of a minute are steps of 0.6 s, so whole seconds survive the round trip: 20 s
    // is stored as 0.33, and 19.8 rounds back to 20.
    const double seconds = TSysMath::SMRoundTo(aWktSet->WktSetLengthF().ValueOr(0.0) * 60.0, 0);
    return seconds > 0 ? quint32(seconds) : 0;
}

double TViewModelWktSet::MinutesOf(double aSeconds) { return TSysMath::SMRoundTo(aSeconds / 60.0, -2); }

TWktSetInputs TViewModelWktSet::InputsFor(const TWktSet* aWktSet, int aWorkoutBasedOn, TWktSetInputs aCurrent) {
    // A null set fails both casts too and keeps aCurrent.
    if (!dynamic_cast<const TWktWSt*>(aWktSet) && !dynamic_cast<const TWktPDSt*>(aWktSet)) return aCurrent;
    switch (aWorkoutBasedOn) {
    case int(TWorkoutBasedOn::wboTime): return {false, true};
    case int(TWorkoutBasedOn::wboRepetition): return {true, false};
    default: return {true, true};
    }
}

TWktSetValues TViewModelWktSet::ValuesOf(const TWktSet* aWktSet) {
    TWktSetValues v;
    if (!aWktSet) return v;
    v.Reps = aWktSet->Reps();
    v.Weight = aWktSet->Weight();
    v.RPM = aWktSet->RPM();
    v.SpeedF = aWktSet->SpeedF().ValueOr(0.0);
    v.DurationSeconds = DurationSeconds(aWktSet);
    v.Rest = aWktSet->Rest();
    v.ProgramX = aWktSet->ProgramX().ValueOrDefault();
    return v;
}

void TViewModelWktSet::PostChanges(const TWktSetValues& aValues) {
    if (!FWktSet) return;
    // Out-of-range values are pulled in, not refused: 600 reps become 500.
    FWktSet->SetReps(qBound(0, aValues.Reps, MaxValue));
    FWktSet->SetWeight(qBound(0.0, aValues.Weight, double(MaxValue)));
    FWktSet->SetRPM(qBound(0, aValues.RPM, MaxValue));
    FWktSet->SetSpeedF(qBound(0.0, aValues.SpeedF, double(MaxValue)));
    FWktSet->SetRest(qBound(0, aValues.Rest, MaxValue));
    FWktSet->SetProgramX(aValues.ProgramX.left(ProgramMaxLength));
    FWktSet->SetWktSetLengthF(MinutesOf(aValues.DurationSeconds));
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
    emit SetChanged();
}
