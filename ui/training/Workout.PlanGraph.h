#pragma once
// The structure of a workout plan (a template or a member's plan): its
// trainings, the exercises of a training and the sets of an exercise, and
// every change the plan editors make to it. Both editors share these rules;
// where the two kinds of plan differ, the graph is told which kind it edits:
//
// | rule                     | template                 | member plan                        |
// |--------------------------|--------------------------|------------------------------------|
// | new training             | DayOfWeek 2, appended    | last, then trainings numbered 0..n-1 |
// | training removed         | others keep DayOfWeek    | others numbered 0..n-1             |
// | set copied               | SpeedF 0 when absent     | SpeedF as it is                    |
// | training list header     | "Lista de exercícios para " | "Lista de exercício para "      |
//
// Exercises and sets are renumbered only by the Number* operations (and by
// adding), never by a removal: removing the second of three exercises leaves
// 1 and 3. Trainings are sorted stably (new trainings share Id 0).
//
// Objects the graph makes go into the owner it was given (the view model's
// garbage collector) and live as long as it. QtCore only.

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class TGarbageCollector;
class TWkt;
class TWktPDSt;
class TWktPhot;
class TWktPlan;
class TWktPnDt;
class TWktSet;
class TWktView;
class TWktWkPn;
template <typename T>
class TDBList;

enum class TWktPlanKind { Template, Member };

// The set new exercises take over ("FIXAR SÉRIE"): Count sets copied from Set.
struct TWktPinnedSet {
    const TWktSet* Set = nullptr;
    int Count = 0;
    bool IsPinned() const { return Set != nullptr; }
};

// What a chosen catalogue row carries into a plan (a TWktView or a TWkt).
struct TWktCatalogueEntry {
    qint64 Id = 0;
    QString Description;
    qint64 WktTypeId = 0;
    qint64 MuscGrpId = 0;
    QString ShortDesc;
    qint32 WorkoutBasedOnId = 0;
    static TWktCatalogueEntry FromView(const TWktView& aView);
    static TWktCatalogueEntry FromWkt(const TWkt& aWkt);
};

class TWktPlanGraph {
public:
    // A new template training's DayOfWeek; a member training's before numbering.
    static constexpr qint32 TemplateDayOfWeek = 2;
    static constexpr qint32 MemberNewDayOfWeek = 99999;

    TWktPlanGraph(TWktPlanKind aKind, TGarbageCollector& aOwner);

    TWktPlanKind Kind() const { return FKind; }

    // --- Factories (owned by the owner) --------------------------------------
    // A training with a new empty plan as placeholder back reference.
    TWktWkPn* NewTraining();
    // An exercise with a new empty catalogue entry and training placeholder.
    TWktPnDt* NewExercise();
    // Id 0, Reps 1, Weight 0, WktSetLength 0, WktSetLengthF and SpeedF 0 with
    // a value, RPM 0, ProgramX empty, Rest 0; its exercise is aExercise.
    TWktPDSt* NewSet(TWktPnDt* aExercise);
    // A plain set, every value zero (the pinned set).
    TWktSet* NewPlainSet();

    // --- Trainings -------------------------------------------------------------
    // A new training (Id 0, aTitle) appended to the plan, placed by the kind's rule.
    TWktWkPn* AddTraining(TWktPlan* aPlan, const QString& aTitle);
    // Removes the training; false when it is not in the plan. A member plan
    // numbers the rest again.
    bool RemoveTraining(TWktPlan* aPlan, TWktWkPn* aTraining) const;
    // Stable sort by DayOfWeek (missing counts 0), then Id.
    static void SortTrainings(TWktPlan* aPlan);
    // Sorts, then DayOfWeek := 0-based position.
    static void NumberTrainings(TWktPlan* aPlan);
    // DayOfWeek := aOrder[Id] for every training, then sorts. A training whose
    // Id is not in aOrder throws ERangeError and nothing is changed.
    static void OrderTrainings(TWktPlan* aPlan, const QHash<qint64, int>& aOrder);
    // Some training is not saved yet (Id 0).
    static bool HasNewTraining(const TWktPlan* aPlan);

    // --- Exercises -------------------------------------------------------------
    // A new exercise (Id 0) of the catalogue entry appended to the training,
    // with the pinned set's Count sets (numbered 1..Count), then the training's
    // exercises numbered again. Its catalogue reference is a new TWkt.
    TWktPnDt* AddExercise(TWktWkPn* aTraining, const TWktCatalogueEntry& aEntry, const TWktPinnedSet& aPinned);
    // The catalogue reference lists these photos (they stay their owner's).
    static void AttachPhotos(TWktPnDt* aExercise, const TDBList<TWktPhot>& aPhotos);
    // WktOrder := 1-based position.
    static void NumberExercises(TWktWkPn* aTraining);
    // Removes without numbering again; false when absent.
    static bool RemoveExercise(TWktWkPn* aTraining, TWktPnDt* aExercise);
    // Moves the exercise at aIndex by aDelta places (clamped to the list),
    // numbers again and returns its new index; -1 for a bad index.
    static int MoveExercise(TWktWkPn* aTraining, int aIndex, int aDelta);

    // --- Sets -----------------------------------------------------------------
    // aSet (Id := 0, exercise := aExercise) appended, the sets numbered again.
    static void AddSet(TWktPnDt* aExercise, TWktPDSt* aSet);
    // A copy of the set at aIndex inserted before it (Id 0; WktSetLength and
    // Speed not copied); not numbered: call NumberSets. nullptr for a bad index.
    TWktPDSt* CopySet(TWktPnDt* aExercise, int aIndex);
    // SetNumber := 1-based position.
    static void NumberSets(TWktPnDt* aExercise);
    // Removes without numbering again; false when absent.
    static bool RemoveSet(TWktPnDt* aExercise, TWktPDSt* aSet);

    // --- Whole plan -------------------------------------------------------------
    // Drops aTarget's trainings and appends copies of aSource's (Id 0, same
    // Title and DayOfWeek; exercises with WktOrder, the same catalogue
    // object, ShortDesc (absent: empty), WorkoutBasedOnId; sets with
    // SetNumber, Reps, Weight, WktSetLengthF, SpeedF, RPM, Rest, ProgramX).
    // TrainerRemarks, MemberRemarks, WktSetLength and Speed are not copied.
    void CopyStructure(TWktPlan* aTarget, const TWktPlan* aSource);
    // Every training's plan, exercise's training and set's exercise.
    static void SetBackReferences(TWktPlan* aPlan);
    // The first training without exercises, or nullptr.
    static const TWktWkPn* FirstEmptyTraining(const TWktPlan* aPlan);

    // --- Texts --------------------------------------------------------------
    // The exercise list's header for a training.
    QString TitleDesc(const TWktWkPn* aTraining) const;
    // The sets of an exercise by its basis (none: full texts, time: durations,
    // repetitions: repetitions; the last two followed by three blanks and the
    // short description when it is not blank).
    static QString ConcatSets(const TWktPnDt* aExercise);
    // The colour setting of an exercise type 0..5; empty for others.
    static QString TypeColor(qint64 aWktTypeId);
    // The exercise type's display text.
    static QString TypeDesc(qint64 aWktTypeId);

private:
    template <typename T>
    T* Make();
    TWktPlanKind FKind;
    TGarbageCollector& FOwner;
};
