// The plan structure both plan editors share: trainings placed by the kind
// of plan, exercises and sets numbered only when asked, the pinned set, set
// copies, the copy of a whole plan and the texts of the exercise list.

#include "Workout.PlanGraph.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.Workouts.h"
#include "Garbage.Collector.h"
#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules of TWktPlanGraph on plans built in memory, with no server or screen. The
// fixture ties together an owner for the objects, a graph of one kind and an empty plan; tests add
// trainings, exercises and sets to it and read the lists back through the Graph helpers. Those
// helpers return the stored numbers in list order, so a wrong position and a wrong number both
// show. Where template and member plans differ, a test runs the same steps on both kinds.
struct TWorkoutsGraphFixture {
    // The plan object is a TWktPStd for both kinds; the kind given to the graph makes the
    // difference, not the class of the plan.
    explicit TWorkoutsGraphFixture(TWktPlanKind aKind) : Graph(aKind, Owner) { Plan = Owner.Add(std::make_unique<TWktPStd>()); }
    // Declared before Graph because members are built in this order and Graph is constructed with
    // Owner. They are destroyed in reverse, so the owner also outlives the graph.
    TGarbageCollector Owner;
    TWktPlanGraph Graph;
    TWktPlan* Plan = nullptr;

    // Type 2 and group 3 are fixed and the short text comes from the id: id 7 gives "Máquina 7",
    // which the exercise test expects.
    TWktCatalogueEntry Entry(qint64 aId, const QString& aName, int aBasedOn = 0) {
        TWktCatalogueEntry e;
        e.Id = aId;
        e.Description = aName;
        e.WktTypeId = 2;
        e.MuscGrpId = 3;
        e.ShortDesc = QStringLiteral("Máquina %1").arg(aId);
        e.WorkoutBasedOnId = aBasedOn;
        return e;
    }
    // NewSet only makes the set and points it at the exercise; AddSet puts it in the list and
    // gives it its number.
    TWktPDSt* Set(TWktPnDt* aExercise, int aReps, double aWeight) {
        TWktPDSt* s = Graph.NewSet(aExercise);
        s->SetReps(aReps);
        s->SetWeight(aWeight);
        TWktPlanGraph::AddSet(aExercise, s);
        return s;
    }
};

QList<qint32> GraphDays(const TWktPlan* aPlan) {
    QList<qint32> out;
    // A missing day is shown as -1 to keep it apart from a real day 0.
    for (const TWktWkPn* t : aPlan->WktWkPnList()) out << t->DayOfWeek().ValueOr(-1);
    return out;
}

QStringList GraphTitles(const TWktPlan* aPlan) {
    QStringList out;
    for (const TWktWkPn* t : aPlan->WktWkPnList()) out << t->Title();
    return out;
}

QList<qint32> GraphOrders(const TWktWkPn* aTraining) {
    QList<qint32> out;
    for (const TWktPnDt* e : aTraining->WktPnDtList()) out << e->WktOrder();
    return out;
}

QList<qint32> GraphNumbers(const TWktPnDt* aExercise) {
    QList<qint32> out;
    for (const TWktPDSt* s : aExercise->WktPDStList()) out << s->SetNumber();
    return out;
}

QList<qint32> GraphReps(const TWktPnDt* aExercise) {
    QList<qint32> out;
    for (const TWktPDSt* s : aExercise->WktPDStList()) out << s->Reps();
    return out;
}

// ---------------------------------------------------------------- trainings

TEST(WorkoutsPlanGraph, NewTrainingsArePlacedByTheKindOfPlan) {
    // A template's new training gets DayOfWeek 2 and comes last; a member
    // plan's comes last too and every training is numbered 0..n-1.
    TWorkoutsGraphFixture tpl(TWktPlanKind::Template);
    for (const char* t : {"A", "B", "C"}) tpl.Graph.AddTraining(tpl.Plan, QString::fromLatin1(t));
    EXPECT_EQ(GraphTitles(tpl.Plan), QStringList({"A", "B", "C"}));
    EXPECT_EQ(GraphDays(tpl.Plan), QList<qint32>({2, 2, 2}));
    for (const TWktWkPn* t : tpl.Plan->WktWkPnList()) {
        EXPECT_EQ(t->Id(), 0);
        EXPECT_EQ(t->WktPlanId(), tpl.Plan);
    }

    TWorkoutsGraphFixture mbr(TWktPlanKind::Member);
    TWktWkPn* saved = mbr.Graph.AddTraining(mbr.Plan, QStringLiteral("Guardado"));
    saved->SetId(40);
    // Day 7 lies beyond the number of trainings. The next AddTraining must put the new one after
    // it and then number the whole list, which turns 7 into 0.
    saved->SetDayOfWeek(7);
    mbr.Graph.AddTraining(mbr.Plan, QStringLiteral("Novo 1"));
    mbr.Graph.AddTraining(mbr.Plan, QStringLiteral("Novo 2"));
    EXPECT_EQ(GraphTitles(mbr.Plan), QStringList({"Guardado", "Novo 1", "Novo 2"}));
    EXPECT_EQ(GraphDays(mbr.Plan), QList<qint32>({0, 1, 2}));
}

TEST(WorkoutsPlanGraph, TrainingsSortStablyWhenNewOnesShareTheirKeys) {
    TWorkoutsGraphFixture f(TWktPlanKind::Template);
    for (const char* t : {"C", "A", "B"}) f.Graph.AddTraining(f.Plan, QString::fromLatin1(t));
    TWktWkPn* first = f.Plan->WktWkPnList().At(1);  // "A"
    // Clearing the day gives "A" the lowest key, although it was added second.
    first->SetDayOfWeek({});                          // missing counts as 0
    TWktPlanGraph::SortTrainings(f.Plan);
    // "A" first; "C" and "B" share DayOfWeek 2 and Id 0 and keep their order.
    EXPECT_EQ(GraphTitles(f.Plan), QStringList({"A", "C", "B"}));
    // Equal days: the smaller id first.
    f.Plan->WktWkPnList().At(1)->SetId(9);
    // "C" now has id 9 and "B" id 3, both still on day 2, so the next sort swaps them. "A" stays
    // first by its missing day.
    f.Plan->WktWkPnList().At(2)->SetId(3);
    TWktPlanGraph::SortTrainings(f.Plan);
    EXPECT_EQ(GraphTitles(f.Plan), QStringList({"A", "B", "C"}));
}

TEST(WorkoutsPlanGraph, RemovingATrainingRenumbersOnlyAMemberPlan) {
    for (TWktPlanKind kind : {TWktPlanKind::Template, TWktPlanKind::Member}) {
        TWorkoutsGraphFixture f(kind);
        TWktWkPn* a = f.Graph.AddTraining(f.Plan, QStringLiteral("A"));
        TWktWkPn* b = f.Graph.AddTraining(f.Plan, QStringLiteral("B"));
        f.Graph.AddTraining(f.Plan, QStringLiteral("C"));
        // New template trainings share day 2, which would hide a renumbering. With days 0, 1 and
        // 2, removing "B" must leave 0 and 2, while a member plan closes the gap to 0 and 1.
        if (kind == TWktPlanKind::Template) {
            a->SetDayOfWeek(0);
            b->SetDayOfWeek(1);
        }
        EXPECT_TRUE(f.Graph.RemoveTraining(f.Plan, b));
        // The training has left the list, so the same pointer is no longer found and the call
        // returns false.
        EXPECT_FALSE(f.Graph.RemoveTraining(f.Plan, b)) << "already gone";
        EXPECT_EQ(GraphTitles(f.Plan), QStringList({"A", "C"}));
        if (kind == TWktPlanKind::Template) EXPECT_EQ(GraphDays(f.Plan), QList<qint32>({0, 2}));
        else EXPECT_EQ(GraphDays(f.Plan), QList<qint32>({0, 1}));
    }
}

TEST(WorkoutsPlanGraph, AnOrderByIdPlacesTrainingsAndAMissingIdChangesNothing) {
    TWorkoutsGraphFixture f(TWktPlanKind::Member);
    for (int i = 0; i < 3; ++i) f.Graph.AddTraining(f.Plan, QStringLiteral("T%1").arg(i))->SetId(10 + i);
    EXPECT_FALSE(TWktPlanGraph::HasNewTraining(f.Plan));
    // Each pair is an id and its new day: 10 goes to 2, 11 to 0 and 12 to 1, so T1 comes first,
    // then T2 and T0.
    TWktPlanGraph::OrderTrainings(f.Plan, {{10, 2}, {11, 0}, {12, 1}});
    EXPECT_EQ(GraphTitles(f.Plan), QStringList({"T1", "T2", "T0"}));
    EXPECT_EQ(GraphDays(f.Plan), QList<qint32>({0, 1, 2}));

    // Id 12 is missing. The pairs that are there would move T0 to the front, so the unchanged
    // order below proves that the check comes before the first change.
    EXPECT_THROW(TWktPlanGraph::OrderTrainings(f.Plan, {{10, 0}, {11, 1}}), ERangeError);
    EXPECT_EQ(GraphTitles(f.Plan), QStringList({"T1", "T2", "T0"}));
    EXPECT_EQ(GraphDays(f.Plan), QList<qint32>({0, 1, 2}));

    // A training without a saved id, that is id 0, counts as new.
    f.Graph.AddTraining(f.Plan, QStringLiteral("Novo"));
    EXPECT_TRUE(TWktPlanGraph::HasNewTraining(f.Plan));
}

// ---------------------------------------------------------------- exercises

TEST(WorkoutsPlanGraph, AnExerciseTakesTheCatalogueRowAndThePinnedSet) {
    TWorkoutsGraphFixture f(TWktPlanKind::Template);
    TWktWkPn* t = f.Graph.AddTraining(f.Plan, QStringLiteral("A"));
    // A set that belongs to no exercise; it serves as the pattern for the pinned sets.
    TWktSet* pinned = f.Graph.NewPlainSet();
    pinned->SetReps(12);
    pinned->SetWeight(20);
    pinned->SetWktSetLengthF(1.5);
    pinned->SetSpeedF(8.5);
    pinned->SetRPM(90);
    pinned->SetRest(60);
    pinned->SetProgramX(QStringLiteral("P2"));
    // Three sets for each exercise added with this pin. Both exercises use the same pattern, so
    // the sets must be copies, each pointing back to its own exercise.
    const TWktPinnedSet pin{pinned, 3};
    TWktPnDt* e1 = f.Graph.AddExercise(t, f.Entry(7, QStringLiteral("Supino"), 2), pin);
    TWktPnDt* e2 = f.Graph.AddExercise(t, f.Entry(8, QStringLiteral("Remada")), pin);

    EXPECT_EQ(GraphOrders(t), QList<qint32>({1, 2}));
    for (TWktPnDt* e : {e1, e2}) {
        EXPECT_EQ(e->Id(), 0);
        EXPECT_EQ(e->WktWkPnId(), t);
        EXPECT_EQ(GraphNumbers(e), QList<qint32>({1, 2, 3}));
        for (const TWktPDSt* s : e->WktPDStList()) {
            EXPECT_EQ(s->Id(), 0);
            EXPECT_EQ(s->WktPnDtId(), e);
            EXPECT_EQ(s->Reps(), 12);
            EXPECT_DOUBLE_EQ(s->Weight(), 20);
            // ValueOr(0) makes an absent value fail as 0 instead of raising an error when it is
            // read.
            EXPECT_DOUBLE_EQ(s->WktSetLengthF().ValueOr(0), 1.5);
            EXPECT_DOUBLE_EQ(s->SpeedF().ValueOr(0), 8.5);
            EXPECT_EQ(s->RPM(), 90);
            EXPECT_EQ(s->Rest(), 60);
            EXPECT_EQ(s->ProgramX().ValueOrDefault(), QStringLiteral("P2"));
        }
    }
    ASSERT_NE(e1->WktId(), nullptr);
    // WktId holds a pointer to a catalogue object, not a number; the id itself is read one step
    // further on.
    EXPECT_NE(e1->WktId(), e2->WktId());
    EXPECT_EQ(e1->WktId()->Id(), 7);
    EXPECT_EQ(e1->WktId()->Description(), QStringLiteral("Supino"));
    EXPECT_EQ(e1->WktId()->WktTypeId(), 2);
    EXPECT_EQ(e1->WktId()->MuscGrpId(), 3);
    EXPECT_EQ(e1->ShortDesc().ValueOrDefault(), QStringLiteral("Máquina 7"));
    EXPECT_EQ(e1->WorkoutBasedOnId(), 2);

    // No pinned set, or one pinned with the count 0 (a cancelled pin): no sets.
    EXPECT_TRUE(f.Graph.AddExercise(t, f.Entry(9, QStringLiteral("X")), {})->WktPDStList().IsEmpty());
    EXPECT_TRUE(f.Graph.AddExercise(t, f.Entry(9, QStringLiteral("Y")), {pinned, 0})->WktPDStList().IsEmpty());
}

TEST(WorkoutsPlanGraph, RemovalsLeaveGapsUntilTheNextNumbering) {
    TWorkoutsGraphFixture f(TWktPlanKind::Template);
    TWktWkPn* t = f.Graph.AddTraining(f.Plan, QStringLiteral("A"));
    QList<TWktPnDt*> ex;
    // Adding numbers the exercises 1, 2, 3. Removing the middle one leaves 1 and 3 until
    // NumberExercises is called.
    for (int i = 1; i <= 3; ++i) ex << f.Graph.AddExercise(t, f.Entry(i, QStringLiteral("E%1").arg(i)), {});
    EXPECT_TRUE(TWktPlanGraph::RemoveExercise(t, ex[1]));
    EXPECT_FALSE(TWktPlanGraph::RemoveExercise(t, ex[1]));
    EXPECT_EQ(GraphOrders(t), QList<qint32>({1, 3}));
    TWktPlanGraph::NumberExercises(t);
    EXPECT_EQ(GraphOrders(t), QList<qint32>({1, 2}));

    // Sets follow the same rule: they are numbered 1 to 3 when added, and without a call to
    // NumberSets the removal of the first leaves 2 and 3.
    for (int r : {5, 6, 7}) f.Set(ex[0], r, 0);
    EXPECT_TRUE(TWktPlanGraph::RemoveSet(ex[0], ex[0]->WktPDStList().At(0)));
    EXPECT_EQ(GraphNumbers(ex[0]), QList<qint32>({2, 3}));
}

TEST(WorkoutsPlanGraph, MovingAnExerciseStopsAtTheEnds) {
    struct TCase {
        int From;
        int Delta;
        int To;
        QStringList Order;
    };
    // The result is the index after the move. A move past an end returns the old index, an index
    // outside the list gives -1, and in both cases the order stays as it was.
    const TCase cases[] = {
        {0, -1, 0, {"E1", "E2", "E3"}},   // the first up: nothing
        {2, 1, 2, {"E1", "E2", "E3"}},    // the last down: nothing
        {1, -1, 0, {"E2", "E1", "E3"}},
        {0, 1, 1, {"E2", "E1", "E3"}},
        {5, 1, -1, {"E1", "E2", "E3"}},   // no such exercise
    };
    for (const TCase& c : cases) {
        TWorkoutsGraphFixture f(TWktPlanKind::Member);
        TWktWkPn* t = f.Graph.AddTraining(f.Plan, QStringLiteral("A"));
        for (int i = 1; i <= 3; ++i) f.Graph.AddExercise(t, f.Entry(i, QStringLiteral("E%1").arg(i)), {});
        EXPECT_EQ(TWktPlanGraph::MoveExercise(t, c.From, c.Delta), c.To) << c.From << " by " << c.Delta;
        QStringList names;
        for (const TWktPnDt* e : t->WktPnDtList()) names << e->WktId()->Description();
        EXPECT_EQ(names, c.Order);
        // A move also renumbers, so WktOrder always matches the position here.
        EXPECT_EQ(GraphOrders(t), QList<qint32>({1, 2, 3}));
    }
}

// ---------------------------------------------------------------- sets

TEST(WorkoutsPlanGraph, ANewSetHasTheDefaultValues) {
    TWorkoutsGraphFixture f(TWktPlanKind::Template);
    // Made without a training, which is enough for the tests on sets.
    TWktPnDt* e = f.Graph.NewExercise();
    const TWktPDSt* s = f.Graph.NewSet(e);
    EXPECT_EQ(s->Id(), 0);
    EXPECT_EQ(s->Reps(), 1);
    // The optional fields must start with a value, not absent; the test leaves open which value.
    EXPECT_TRUE(s->WktSetLengthF().HasValue());
    EXPECT_TRUE(s->SpeedF().HasValue());
    EXPECT_TRUE(s->ProgramX().HasValue());
    EXPECT_EQ(s->WktPnDtId(), e);
    EXPECT_TRUE(e->WktPDStList().IsEmpty()) << "made, not added";
}

TEST(WorkoutsPlanGraph, ACopiedSetGoesBeforeItsSource) {
    struct TCase {
        int Sets;
        int Copied;
        QList<qint32> RepsAfter;
    };
    // Reps 10, 20, 30... tell the sets apart.
    const TCase cases[] = {
        {2, 0, {10, 10, 20}},
        {3, 1, {10, 20, 20, 30}},
        {3, 2, {10, 20, 30, 30}},
    };
    for (const TCase& c : cases) {
        TWorkoutsGraphFixture f(TWktPlanKind::Template);
        TWktPnDt* e = f.Graph.NewExercise();
        for (int i = 1; i <= c.Sets; ++i) f.Set(e, 10 * i, i);
        const TWktPDSt* source = e->WktPDStList().At(c.Copied);
        TWktPDSt* copy = f.Graph.CopySet(e, c.Copied);
        ASSERT_NE(copy, nullptr);
        // Looked up by pointer because the copy has the same reps as its source; GraphReps
        // couldn't tell which of the two comes first.
        EXPECT_EQ(e->WktPDStList().RawItems().indexOf(copy), c.Copied);
        EXPECT_EQ(e->WktPDStList().At(c.Copied + 1), source);
        EXPECT_EQ(GraphReps(e), c.RepsAfter);
        // Called before the numbers are read: the check is on the numbering after an insert, not
        // on what CopySet leaves behind.
        TWktPlanGraph::NumberSets(e);
        QList<qint32> expected;
        for (int i = 1; i <= c.Sets + 1; ++i) expected << i;
        EXPECT_EQ(GraphNumbers(e), expected);
        EXPECT_EQ(copy->Id(), 0);
        EXPECT_EQ(copy->WktPnDtId(), e);
    }
    TWorkoutsGraphFixture f(TWktPlanKind::Template);
    // An index that isn't in the list gives null; here index 0 of an exercise without sets.
    EXPECT_EQ(f.Graph.CopySet(f.Graph.NewExercise(), 0), nullptr);
}

TEST(WorkoutsPlanGraph, ATemplateCopyAlwaysHasASpeedAMemberCopyKeepsItsAbsence) {
    for (TWktPlanKind kind : {TWktPlanKind::Template, TWktPlanKind::Member}) {
        TWorkoutsGraphFixture f(kind);
        TWktPnDt* e = f.Graph.NewExercise();
        TWktPDSt* s = f.Set(e, 8, 0);
        // Clears the value the set started with. A template copy turns the absence into 0, a
        // member copy stays absent.
        s->SetSpeedF({});
        // Speed and duration get whole numbers other than 0, so that a copy that took them over
        // would be noticed.
        s->SetSpeed(7);
        s->SetWktSetLength(3);
        s->SetWktSetLengthF(2.5);
        const TWktPDSt* copy = f.Graph.CopySet(e, 0);
        EXPECT_EQ(copy->SpeedF().HasValue(), kind == TWktPlanKind::Template);
        if (kind == TWktPlanKind::Template) {
            EXPECT_DOUBLE_EQ(copy->SpeedF().Value(), 0);
        }
        EXPECT_EQ(copy->Speed(), 0) << "the integer speed is not copied";
        EXPECT_EQ(copy->WktSetLength(), 0) << "the integer duration is not copied";
        EXPECT_DOUBLE_EQ(copy->WktSetLengthF().ValueOr(0), 2.5);
    }
}

// ---------------------------------------------------------------- whole plan

TEST(WorkoutsPlanGraph, CopyingAPlanReplacesTheTrainingsWithNewObjects) {
    TWorkoutsGraphFixture src(TWktPlanKind::Template);
    TWktWkPn* t1 = src.Graph.AddTraining(src.Plan, QStringLiteral("Pernas"));
    // The source objects get ids so that the 0 in the copies shows a real reset; a fresh object
    // would have 0 anyway.
    t1->SetId(5);
    t1->SetDayOfWeek({});
    TWktPnDt* e = src.Graph.AddExercise(t1, src.Entry(7, QStringLiteral("Agachamento"), 1), {});
    e->SetId(50);
    e->SetShortDesc({});
    e->SetTrainerRemarks(QStringLiteral("nota"));
    e->SetMemberRemarks(QStringLiteral("do cliente"));
    TWktPDSt* s = src.Set(e, 12, 40);
    s->SetId(500);
    s->SetSpeed(9);
    s->SetProgramX(QStringLiteral("P1"));
    src.Graph.AddTraining(src.Plan, QStringLiteral("Braços"))->SetId(6);

    TWorkoutsGraphFixture dst(TWktPlanKind::Template);
    // Must be gone after CopyStructure, which replaces the trainings and doesn't append to them.
    dst.Graph.AddTraining(dst.Plan, QStringLiteral("Antigo"));
    dst.Graph.CopyStructure(dst.Plan, src.Plan);

    ASSERT_EQ(GraphTitles(dst.Plan), QStringList({"Pernas", "Braços"}));
    const TWktWkPn* c1 = dst.Plan->WktWkPnList().At(0);
    EXPECT_NE(c1, t1);
    EXPECT_EQ(c1->Id(), 0);
    EXPECT_FALSE(c1->DayOfWeek().HasValue()) << "DayOfWeek copied with its absence";
    EXPECT_EQ(c1->WktPlanId(), dst.Plan);
    ASSERT_EQ(c1->WktPnDtList().Count(), 1);
    const TWktPnDt* ce = c1->WktPnDtList().At(0);
    EXPECT_EQ(ce->Id(), 0);
    // Copy and source share the catalogue object, so the source's owner has to live as long as the
    // copy. Here src is declared first and therefore destroyed last.
    EXPECT_EQ(ce->WktId(), e->WktId()) << "the same catalogue object";
    EXPECT_EQ(ce->WktOrder(), 1);
    EXPECT_TRUE(ce->ShortDesc().HasValue()) << "an absent short description becomes empty text";
    EXPECT_EQ(ce->ShortDesc().Value(), QString());
    EXPECT_EQ(ce->WorkoutBasedOnId(), 1);
    // The remarks of trainer and member belong to the source exercise and stay absent in the copy,
    // although both were set.
    EXPECT_FALSE(ce->TrainerRemarks().HasValue());
    EXPECT_FALSE(ce->MemberRemarks().HasValue());
    ASSERT_EQ(ce->WktPDStList().Count(), 1);
    const TWktPDSt* cs = ce->WktPDStList().At(0);
    EXPECT_EQ(cs->Id(), 0);
    EXPECT_EQ(cs->SetNumber(), 1);
    EXPECT_EQ(cs->Reps(), 12);
    EXPECT_DOUBLE_EQ(cs->Weight(), 40);
    EXPECT_EQ(cs->Speed(), 0);
    EXPECT_EQ(cs->ProgramX().ValueOrDefault(), QStringLiteral("P1"));
    EXPECT_EQ(cs->WktPnDtId(), ce);
    // The source is untouched.
    EXPECT_EQ(src.Plan->WktWkPnList().Count(), 2);
    EXPECT_EQ(e->WktPDStList().Count(), 1);
}

TEST(WorkoutsPlanGraph, BackReferencesAndTheFirstEmptyTraining) {
    TWorkoutsGraphFixture f(TWktPlanKind::Template);
    TWktWkPn* a = f.Graph.AddTraining(f.Plan, QStringLiteral("A"));
    TWktWkPn* b = f.Graph.AddTraining(f.Plan, QStringLiteral("B"));
    f.Graph.AddTraining(f.Plan, QStringLiteral("C"));
    TWktPnDt* e = f.Graph.AddExercise(a, f.Entry(1, QStringLiteral("E")), {});
    TWktPDSt* s = f.Set(e, 1, 0);
    // "A" has an exercise, while "B" and "C" have none; the first of these in list order is
    // returned.
    EXPECT_EQ(TWktPlanGraph::FirstEmptyTraining(f.Plan), b);
    // Breaks the link to the parent at all three levels; one SetBackReferences call on the plan
    // must restore them from the lists.
    e->SetWktWkPnId(nullptr);
    s->SetWktPnDtId(nullptr);
    a->SetWktPlanId(nullptr);
    TWktPlanGraph::SetBackReferences(f.Plan);
    EXPECT_EQ(a->WktPlanId(), f.Plan);
    EXPECT_EQ(e->WktWkPnId(), a);
    EXPECT_EQ(s->WktPnDtId(), e);
}

// ---------------------------------------------------------------- texts

TEST(WorkoutsPlanGraph, TheSetsTextFollowsTheExerciseBasis) {
    struct TCase {
        int BasedOn;
        QString ShortDesc;
        QString Expected;
    };
    // Basis 0 gives reps and time per set, 1 the duration, 2 the reps; an unknown basis gives
    // empty text. On 1 and 2 the short description follows unless it is blank; on 0 it is left
    // out. A length of 1.5 is in minutes: 00:01:30, or 1 min. and 30 seg.
    const TCase cases[] = {
        {0, QStringLiteral("M1"), QStringLiteral("12x 00:01:30  | 8x ")},
        {1, QStringLiteral("M1"), QStringLiteral("1 min. e 30 seg.    M1")},
        {1, QStringLiteral("  "), QStringLiteral("1 min. e 30 seg. ")},
        {2, QStringLiteral("M1"), QStringLiteral("12x  8x    M1")},
        {2, QString(), QStringLiteral("12x  8x ")},
        {7, QString(), QString()},
    };
    for (const TCase& c : cases) {
        TWorkoutsGraphFixture f(TWktPlanKind::Template);
        TWktPnDt* e = f.Graph.NewExercise();
        e->SetWorkoutBasedOnId(c.BasedOn);
        e->SetShortDesc(c.ShortDesc);
        TWktPDSt* s1 = f.Set(e, 12, 0);
        s1->SetWktSetLengthF(1.5);
        // Keeps the default length, which prints no time: basis 0 shows just "8x " for it and
        // basis 1 leaves it out.
        f.Set(e, 8, 0);
        EXPECT_EQ(TWktPlanGraph::ConcatSets(e), c.Expected) << c.BasedOn;
    }
}

TEST(WorkoutsPlanGraph, TheListHeaderNamesTheTrainingInTheKindsWords) {
    TWorkoutsGraphFixture tpl(TWktPlanKind::Template);
    TWorkoutsGraphFixture mbr(TWktPlanKind::Member);
    // One training is enough for both graphs, since the wording depends on the graph's kind: the
    // template says "exercícios", the member plan "exercício".
    const TWktWkPn* t = tpl.Graph.AddTraining(tpl.Plan, QStringLiteral("Pernas"));
    EXPECT_EQ(tpl.Graph.TitleDesc(t), QStringLiteral("Lista de exercícios para Pernas"));
    EXPECT_EQ(mbr.Graph.TitleDesc(t), QStringLiteral("Lista de exercício para Pernas"));
    EXPECT_EQ(tpl.Graph.TitleDesc(nullptr), QString());
    // An unknown type, like a null training above, gives empty text and no error.
    EXPECT_EQ(TWktPlanGraph::TypeColor(9), QString());
    EXPECT_EQ(TWktPlanGraph::TypeDesc(2), QStringLiteral("Musculação"));
}

}  // namespace
