/*
 * Edits a plan held in memory as nested lists of trainings, exercises and sets, with a pointer
 * from each child to its parent. New objects come from Make, which leaves them with FOwner while
 * the lists only refer to them. To reorder, the pointers are copied out, rearranged and put back.
 * Position numbers follow list order, so after removing or copying an exercise or set the caller
 * runs the matching Number function. FKind decides how trainings are placed and numbered, how an
 * absent speed is copied and how the header reads.
 */
#include "Workout.PlanGraph.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.Workouts.h"
#include "Enum.Translator.h"
#include "Garbage.Collector.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"
#include "WorkoutPlan.h"

#include <algorithm>
#include <memory>

namespace {

// TDBList has no insert or move: the list is rebuilt in the wanted order.
template <typename T>
QList<T*> PlanGraphItems(const TDBList<T>& aList) {
    QList<T*> out;
    out.reserve(aList.Count());
    for (T* item : aList) out << item;
    return out;
}

// Relies on Clear dropping the pointers without deleting the objects, because aItems holds the
// same ones. aItems must therefore be a separate copy, as PlanGraphItems makes.
template <typename T>
void PlanGraphReplace(TDBList<T>& aList, const QList<T*>& aItems) {
    aList.Clear();
    for (T* item : aItems) aList.Add(item);
}

qint32 PlanGraphDay(const TWktWkPn* aTraining) { return aTraining->DayOfWeek().ValueOr(0); }

// Leaves the Id, the parent exercise, WktSetLength and Speed alone, so each caller sets the Id and
// parent itself. An absent SpeedF stays absent, which CopySet depends on. Taking the base type
// lets a plain pinned set serve as the source.
void PlanGraphCopySetValues(const TWktSet& aFrom, TWktSet& aTo) {
    aTo.SetSetNumber(aFrom.SetNumber());
    aTo.SetReps(aFrom.Reps());
    aTo.SetWeight(aFrom.Weight());
    aTo.SetWktSetLengthF(aFrom.WktSetLengthF());
    aTo.SetSpeedF(aFrom.SpeedF());
    aTo.SetRPM(aFrom.RPM());
    aTo.SetRest(aFrom.Rest());
    aTo.SetProgramX(aFrom.ProgramX());
}

}  // namespace

TWktCatalogueEntry TWktCatalogueEntry::FromView(const TWktView& aView) {
    TWktCatalogueEntry e;
    e.Id = aView.Id();
    e.Description = aView.Description();
    e.WktTypeId = aView.WktTypeId();
    e.MuscGrpId = aView.MuscGrpId();
    e.ShortDesc = aView.ShortDesc().ValueOrDefault();
    e.WorkoutBasedOnId = aView.WorkoutBasedOnId();
    return e;
}

TWktCatalogueEntry TWktCatalogueEntry::FromWkt(const TWkt& aWkt) {
    TWktCatalogueEntry e;
    e.Id = aWkt.Id();
    e.Description = aWkt.Description();
    e.WktTypeId = aWkt.WktTypeId();
    e.MuscGrpId = aWkt.MuscGrpId();
    e.ShortDesc = aWkt.ShortDesc().ValueOrDefault();
    e.WorkoutBasedOnId = aWkt.WorkoutBasedOnId();
    return e;
}

TWktPlanGraph::TWktPlanGraph(TWktPlanKind aKind, TGarbageCollector& aOwner) : FKind(aKind), FOwner(aOwner) {}

// The collector takes the unique_ptr and a plain pointer comes back, so neither callers nor the
// plan's lists may delete the result.
template <typename T>
T* TWktPlanGraph::Make() {
    return FOwner.Add(std::make_unique<T>());
}

// ---------------------------------------------------------------- factories

TWktWkPn* TWktPlanGraph::NewTraining() {
    auto* training = Make<TWktWkPn>();
    // The empty plan keeps WktPlanId from being null until AddTraining points it at the real one.
    training->SetWktPlanId(Make<TWktPlan>());
    return training;
}

TWktPnDt* TWktPlanGraph::NewExercise() {
    auto* exercise = Make<TWktPnDt>();
    exercise->SetWktId(Make<TWkt>());
    exercise->SetWktWkPnId(Make<TWktWkPn>());
    return exercise;
}

// Only the set's pointer to its exercise is filled in. The set joins the exercise's list later,
// through AddSet or AddExercise.
TWktPDSt* TWktPlanGraph::NewSet(TWktPnDt* aExercise) {
    auto* set = Make<TWktPDSt>();
    set->SetId(0);
    set->SetReps(1);
    set->SetWeight(0);
    set->SetWktSetLength(0);
    set->SetWktSetLengthF(0.0);
    set->SetSpeedF(0.0);
    set->SetRPM(0);
    set->SetProgramX(QString());
    set->SetRest(0);
    set->SetWktPnDtId(aExercise);
    return set;
}

TWktSet* TWktPlanGraph::NewPlainSet() { return Make<TWktSet>(); }

// ---------------------------------------------------------------- trainings

TWktWkPn* TWktPlanGraph::AddTraining(TWktPlan* aPlan, const QString& aTitle) {
    if (!aPlan) return nullptr;
    TWktWkPn* training = NewTraining();
    training->SetId(0);
    training->SetTitle(aTitle);
    training->SetWktPlanId(aPlan);
    if (FKind == TWktPlanKind::Template) {
        training->SetDayOfWeek(TemplateDayOfWeek);
        aPlan->WktWkPnList().Add(training);
    } else {
        // The large day makes the sort in NumberTrainings put the newcomer last, after which
        // numbering overwrites it: beside trainings on days 0 and 1 it ends up with 2. It has to
        // be set before that call.
        training->SetDayOfWeek(MemberNewDayOfWeek);
        aPlan->WktWkPnList().Add(training);
        NumberTrainings(aPlan);
    }
    return training;
}

bool TWktPlanGraph::RemoveTraining(TWktPlan* aPlan, TWktWkPn* aTraining) const {
    if (!aPlan || !aPlan->WktWkPnList().Remove(aTraining)) return false;
    // With days 0, 1 and 2, removing the middle training leaves 0 and 1.
    if (FKind == TWktPlanKind::Member) NumberTrainings(aPlan);
    return true;
}

void TWktPlanGraph::SortTrainings(TWktPlan* aPlan) {
    if (!aPlan) return;
    QList<TWktWkPn*> items = PlanGraphItems(aPlan->WktWkPnList());
    // On equal days an unsaved training (Id 0) comes before the saved ones, and several unsaved
    // ones keep their list order because the sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const TWktWkPn* a, const TWktWkPn* b) {
        if (PlanGraphDay(a) != PlanGraphDay(b)) return PlanGraphDay(a) < PlanGraphDay(b);
        return a->Id() < b->Id();
    });
    PlanGraphReplace(aPlan->WktWkPnList(), items);
}

void TWktPlanGraph::NumberTrainings(TWktPlan* aPlan) {
    if (!aPlan) return;
    // Sorting comes first because the new numbers replace the days it compares. Days 5, 2, 9 are
    // put in the order 2, 5, 9 and then become 0, 1, 2.
    SortTrainings(aPlan);
    qint32 position = 0;
    for (TWktWkPn* training : aPlan->WktWkPnList()) training->SetDayOfWeek(position++);
}

void TWktPlanGraph::OrderTrainings(TWktPlan* aPlan, const QHash<qint64, int>& aOrder) {
    if (!aPlan) return;
    // Every id is checked first, so a failed order leaves the plan as it was.
    for (const TWktWkPn* training : aPlan->WktWkPnList())
        if (!aOrder.contains(training->Id()))
            throw ERangeError(QStringLiteral("A ordem não tem o treino %1.").arg(training->Id()));
    // Unsaved trainings share Id 0 and would all take the same entry of aOrder; HasNewTraining
    // lets a caller find out beforehand.
    for (TWktWkPn* training : aPlan->WktWkPnList()) training->SetDayOfWeek(aOrder.value(training->Id()));
    SortTrainings(aPlan);
}

bool TWktPlanGraph::HasNewTraining(const TWktPlan* aPlan) {
    if (!aPlan) return false;
    return std::any_of(aPlan->WktWkPnList().begin(), aPlan->WktWkPnList().end(),
                       [](const TWktWkPn* t) { return t->Id() == 0; });
}

// ---------------------------------------------------------------- exercises

TWktPnDt* TWktPlanGraph::AddExercise(TWktWkPn* aTraining, const TWktCatalogueEntry& aEntry, const TWktPinnedSet& aPinned) {
    if (!aTraining) return nullptr;
    TWktPnDt* exercise = NewExercise();
    exercise->SetId(0);
    exercise->SetWktWkPnId(aTraining);
    // This is the exercise's own TWkt from NewExercise, so filling it, or attaching photos to it
    // later, touches no other exercise.
    TWkt* wkt = exercise->WktId();
    wkt->SetId(aEntry.Id);
    wkt->SetDescription(aEntry.Description);
    wkt->SetWktTypeId(aEntry.WktTypeId);
    wkt->SetMuscGrpId(aEntry.MuscGrpId);
    // The short description and the basis are kept on the exercise, not on its TWkt, and
    // ConcatSets reads them from there.
    exercise->SetShortDesc(aEntry.ShortDesc);
    exercise->SetWorkoutBasedOnId(aEntry.WorkoutBasedOnId);
    // Only a starting value; NumberExercises below gives the real position.
    exercise->SetWktOrder(0);
    if (aPinned.IsPinned()) {
        for (int n = 1; n <= aPinned.Count; ++n) {
            TWktPDSt* set = NewSet(exercise);
            PlanGraphCopySetValues(*aPinned.Set, *set);
            // The Id and number must be set after the copy, which has just brought over the pinned
            // set's own SetNumber. A Count of 3 gives three equal sets numbered 1, 2 and 3.
            set->SetId(0);
            set->SetSetNumber(n);
            exercise->WktPDStList().Add(set);
        }
    }
    // Added before numbering so that it is counted: after two exercises the new one gets 3.
    aTraining->WktPnDtList().Add(exercise);
    NumberExercises(aTraining);
    return exercise;
}

void TWktPlanGraph::AttachPhotos(TWktPnDt* aExercise, const TDBList<TWktPhot>& aPhotos) {
    if (!aExercise || !aExercise->WktId()) return;
    TDBList<TWktPhot>& list = aExercise->WktId()->WktPhotList();
    // Only pointers are added, so whatever owns the photos has to live as long as the plan;
    // WorkoutPhotos::Fetch passes that owner to aKeep. aPhotos must not be the exercise's own
    // list, which grows during this loop.
    for (TWktPhot* photo : aPhotos) list.Add(photo);
}

void TWktPlanGraph::NumberExercises(TWktWkPn* aTraining) {
    if (!aTraining) return;
    qint32 order = 1;
    for (TWktPnDt* exercise : aTraining->WktPnDtList()) exercise->SetWktOrder(order++);
}

bool TWktPlanGraph::RemoveExercise(TWktWkPn* aTraining, TWktPnDt* aExercise) {
    return aTraining && aTraining->WktPnDtList().Remove(aExercise);
}

int TWktPlanGraph::MoveExercise(TWktWkPn* aTraining, int aIndex, int aDelta) {
    if (!aTraining) return -1;
    QList<TWktPnDt*> items = PlanGraphItems(aTraining->WktPnDtList());
    if (aIndex < 0 || aIndex >= items.size()) return -1;
    // The index check above guarantees at least one item, so the upper bound is never below 0.
    // With four items, index 2 moved by 5 gives 7 and is clamped to 3.
    const int target = std::clamp(aIndex + aDelta, 0, int(items.size()) - 1);
    if (target != aIndex) {
        items.move(aIndex, target);
        PlanGraphReplace(aTraining->WktPnDtList(), items);
    }
    // Runs even when nothing moved, which also closes gaps left by RemoveExercise: orders 1 and 3
    // become 1 and 2.
    NumberExercises(aTraining);
    return target;
}

// ---------------------------------------------------------------- sets

void TWktPlanGraph::AddSet(TWktPnDt* aExercise, TWktPDSt* aSet) {
    if (!aExercise || !aSet) return;
    aSet->SetId(0);
    aSet->SetWktPnDtId(aExercise);
    aExercise->WktPDStList().Add(aSet);
    // Numbers the whole list, so gaps left by an earlier RemoveSet close here as well.
    NumberSets(aExercise);
}

TWktPDSt* TWktPlanGraph::CopySet(TWktPnDt* aExercise, int aIndex) {
    if (!aExercise) return nullptr;
    QList<TWktPDSt*> items = PlanGraphItems(aExercise->WktPDStList());
    if (aIndex < 0 || aIndex >= items.size()) return nullptr;
    const TWktPDSt* source = items.at(aIndex);
    TWktPDSt* copy = Make<TWktPDSt>();
    PlanGraphCopySetValues(*source, *copy);
    copy->SetId(0);
    copy->SetWktPnDtId(aExercise);
    if (FKind == TWktPlanKind::Template && !copy->SpeedF().HasValue()) copy->SetSpeedF(0.0);
    // The copy takes the source's place and the source moves one down. Both carry the same
    // SetNumber until NumberSets runs: copying the second of three sets gives 1, 2, 2, 3 and then
    // 1, 2, 3, 4.
    items.insert(aIndex, copy);
    PlanGraphReplace(aExercise->WktPDStList(), items);
    return copy;
}

void TWktPlanGraph::NumberSets(TWktPnDt* aExercise) {
    if (!aExercise) return;
    qint32 number = 1;
    for (TWktPDSt* set : aExercise->WktPDStList()) set->SetSetNumber(number++);
}

bool TWktPlanGraph::RemoveSet(TWktPnDt* aExercise, TWktPDSt* aSet) {
    return aExercise && aExercise->WktPDStList().Remove(aSet);
}

// ---------------------------------------------------------------- whole plan

void TWktPlanGraph::CopyStructure(TWktPlan* aTarget, const TWktPlan* aSource) {
    if (!aTarget || !aSource) return;
    // The target is emptied before the source is read, so the two must be different plans; a plan
    // copied onto itself would end up empty.
    aTarget->WktWkPnList().Clear();
    for (const TWktWkPn* from : aSource->WktWkPnList()) {
        TWktWkPn* training = Make<TWktWkPn>();
        training->SetId(0);
        training->SetTitle(from->Title());
        training->SetDayOfWeek(from->DayOfWeek());
        training->SetWktPlanId(aTarget);
        for (const TWktPnDt* fromEx : from->WktPnDtList()) {
            TWktPnDt* exercise = Make<TWktPnDt>();
            exercise->SetId(0);
            exercise->SetWktOrder(fromEx->WktOrder());
            // Source and copy share this one TWkt. It has to outlive both plans, and photos
            // attached through one exercise appear in the other.
            exercise->SetWktId(fromEx->WktId());
            exercise->SetShortDesc(fromEx->ShortDesc().ValueOrDefault());
            exercise->SetWorkoutBasedOnId(fromEx->WorkoutBasedOnId());
            exercise->SetWktWkPnId(training);
            for (const TWktPDSt* fromSet : fromEx->WktPDStList()) {
                TWktPDSt* set = Make<TWktPDSt>();
                PlanGraphCopySetValues(*fromSet, *set);
                set->SetId(0);
                set->SetWktPnDtId(exercise);
                exercise->WktPDStList().Add(set);
            }
            training->WktPnDtList().Add(exercise);
        }
        aTarget->WktWkPnList().Add(training);
    }
}

void TWktPlanGraph::SetBackReferences(TWktPlan* aPlan) {
    if (!aPlan) return;
    // The lists decide here: each child's parent pointer is rewritten from the list that holds it,
    // replacing placeholders from the factories.
    for (TWktWkPn* training : aPlan->WktWkPnList()) {
        training->SetWktPlanId(aPlan);
        for (TWktPnDt* exercise : training->WktPnDtList()) {
            exercise->SetWktWkPnId(training);
            for (TWktPDSt* set : exercise->WktPDStList()) set->SetWktPnDtId(exercise);
        }
    }
}

// Goes by list order, so the result is the earliest by day only when the trainings are sorted.
const TWktWkPn* TWktPlanGraph::FirstEmptyTraining(const TWktPlan* aPlan) {
    if (!aPlan) return nullptr;
    for (const TWktWkPn* training : aPlan->WktWkPnList())
        if (training->WktPnDtList().IsEmpty()) return training;
    return nullptr;
}

// ---------------------------------------------------------------- texts

QString TWktPlanGraph::TitleDesc(const TWktWkPn* aTraining) const {
    const QString lead = FKind == TWktPlanKind::Template ? QStringLiteral("Lista de exercícios para ")
                                                         : QStringLiteral("Lista de exercício para ");
    return aTraining ? lead + aTraining->Title() : QString();
}

QString TWktPlanGraph::ConcatSets(const TWktPnDt* aExercise) {
    if (!aExercise) return {};
    // The text functions take untyped objects and cast each one back themselves.
    const QList<TDBObject*>& sets = aExercise->WktPDStList().RawItems();
    const QString shortDesc = aExercise->ShortDesc().ValueOrDefault();
    // Blankness is tested on the trimmed text, but the description is added untrimmed. The set
    // texts already end in a blank, so one set of 10 with "leve" reads "10x    leve", with four
    // blanks.
    auto withShort = [&](const QString& aText) {
        return shortDesc.trimmed().isEmpty() ? aText : aText + QStringLiteral("   ") + shortDesc;
    };
    switch (aExercise->WorkoutBasedOnId()) {
    case int(TWorkoutBasedOn::wboNone): return TWorkoutPlan::GetWorkoutSetListString(sets);
    case int(TWorkoutBasedOn::wboTime): return withShort(TWorkoutPlan::GetWorkoutSetListTimeString(sets));
    case int(TWorkoutBasedOn::wboRepetition): return withShort(TWorkoutPlan::GetWorkoutSetListRepString(sets));
    default: return {};
    }
}

QString TWktPlanGraph::TypeColor(qint64 aWktTypeId) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    switch (aWktTypeId) {
    case 0: return s.WktNoneColor();
    case 1: return s.WktWarmupColor();
    case 2: return s.WktFitnessColor();
    case 3: return s.WktStretchingColor();
    case 4: return s.WktFunctionalTraining();
    case 5: return s.WktTherapeuticTraining();
    default: return {};
    }
}

QString TWktPlanGraph::TypeDesc(qint64 aWktTypeId) {
    // The range is checked on the 64-bit value, before the cast to int: 4294967297 would otherwise
    // narrow to 1 and pass as a real type.
    if (aWktTypeId < 0 || aWktTypeId > int(TWorkoutType::wtTherapeuticTraining)) return {};
    return TEnumTranslator::Translate(TWorkoutType(int(aWktTypeId)));
}
