#pragma once
// The set editor's rules: the set it edits (not owned), the duration shown in
// whole seconds and stored in minutes, and which values the exercise's basis
// lets the user type. The editor neither validates nor saves: its host
// confirms (PostChanges) or cancels and saves the whole plan later. What the
// user types stays in the editor until it is confirmed, so a cancel leaves
// the set as it was.

#include "ViewModel.Base.h"

#include "Sys.Validation.State.h"

#include <QString>

class TWktSet;
class iObserver;

// Which of the editor's boxes take input.
struct TWktSetInputs {
    bool Reps = true;
    bool Duration = true;
    bool operator==(const TWktSetInputs&) const = default;
};

// What the editor's boxes hold.
struct TWktSetValues {
    int Reps = 0;
    double Weight = 0;
    int RPM = 0;
    double SpeedF = 0;
    quint32 DurationSeconds = 0;
    int Rest = 0;
    QString ProgramX;
};

class TViewModelWktSet : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelWktSet(iObserver* aObserver, QObject* aParent = nullptr);

    // Binds the set (nullptr: none).
    void SetWktSet(TWktSet* aWktSet);
    void CloseWktSet() { FWktSet = nullptr; }
    TWktSet* WktSet() const { return FWktSet; }

    // The set's values as the editor shows them (zeros without a set).
    static TWktSetValues ValuesOf(const TWktSet* aWktSet);
    // Writes the values into the set, each within its limits; the duration
    // as seconds / 60 with two decimals, ties to even. The integer
    // WktSetLength and Speed are never written.
    void PostChanges(const TWktSetValues& aValues);

    // WktSetLengthF (0 when absent) times 60, whole seconds with ties to even.
    static quint32 DurationSeconds(const TWktSet* aWktSet);
    // aSeconds as minutes with two decimals, ties to even (20 s: 0.33).
    static double MinutesOf(double aSeconds);
    // The inputs for a set of a plan or of the catalogue by the exercise's
    // basis; any other set keeps aCurrent.
    static TWktSetInputs InputsFor(const TWktSet* aWktSet, int aWorkoutBasedOn, TWktSetInputs aCurrent);

    // The value limits of the boxes.
    static constexpr int MaxValue = 500;
    static constexpr int ProgramMaxLength = 30;

signals:
    void SetChanged();

private:
    iObserver* FiObserver;
    TWktSet* FWktSet = nullptr;
};
