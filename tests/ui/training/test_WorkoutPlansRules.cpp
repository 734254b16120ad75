// The member workout plan view model's rules without a server: validation,
// a refused save's end date, the new plan's defaults, structure changes and
// their numbering, the pinned set, copying another plan in, and the texts.

#include "WorkoutPlansTestSupport.h"

#include "ViewModel.WktPMbr.CRUD.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

using WorkoutPlansTest::TPlanGraph;

// Reads the numbers in list order without sorting, so one comparison checks both the place of each
// exercise and its number. A gap shows as it is, such as {1, 3}.
QList<qint32> Orders(const TWktWkPn* t) {
    QList<qint32> l;
    for (const TWktPnDt* e : t->WktPnDtList()) l << e->WktOrder();
    return l;
}

// The same for the sets of one exercise; they are numbered from 1 within it.
QList<qint32> SetNumbers(const TWktPnDt* e) {
    QList<qint32> l;
    for (const TWktPDSt* s : e->WktPDStList()) l << s->SetNumber();
    return l;
}

// Joins title and day, as in "Treino B@0", so a wrong order and a wrong number both show in one
// comparison. A training without a day reads as -1, which no numbered training has.
QStringList TrainingTitles(const TWktPMbr* p) {
    QStringList l;
    for (const TWktWkPn* t : p->WktWkPnList()) l << t->Title() + QLatin1Char('@') + QString::number(t->DayOfWeek().ValueOr(-1));
    return l;
}

// Each number in a row's list is one training with that many exercises, so {2, 0, 1} is three
// trainings with the middle one empty. One empty training is enough to refuse the plan, and two
// still give a single line.
TEST(WorkoutPlansRules, ValidationListsEachMissingItemOnce) {
    const QString head = QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n");
    const struct {
        const char* Name;
        std::initializer_list<int> Trainings;
        bool TitleAndTrainer;
        const char* Lines;  // empty: valid
    } cases[] = {
        {"complete", {2, 1}, true, ""},
        {"no training", {}, true, "- Treino c/ exercício(s)\r\n"},
        {"one empty training of three", {2, 0, 1}, true, "- Treino c/ exercício(s)\r\n"},
        {"two empty trainings", {0, 0}, true, "- Treino c/ exercício(s)\r\n"},
        {"no title, no trainer", {1}, false, "- Título\r\n- Professor\r\n"},
        {"nothing at all", {}, false, "- Título\r\n- Professor\r\n- Treino c/ exercício(s)\r\n"},
    };
    for (const auto& c : cases) {
        TPlanGraph g(c.Trainings, c.TitleAndTrainer);
        TViewModelWktPMbrCRUD vm;
        vm.SetWktPMbr(g.Plan, false);
        QString error;
        const bool ok = vm.ValidateRequiredColunms(error);
        // An empty C string starts with its closing zero, so this is true for the rows marked as
        // valid.
        EXPECT_EQ(ok, *c.Lines == 0) << c.Name;
        // The whole text is compared, which also fixes the order of the lines: title, trainer,
        // training. A valid plan must leave the error empty, without even the heading.
        EXPECT_EQ(error, ok ? QString() : head + QString::fromUtf8(c.Lines)) << c.Name;
    }
    // A title of blanks counts as none.
    TPlanGraph blank({1});
    blank.Plan->SetTitle(QStringLiteral("   "));
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(blank.Plan, false);
    QString error;
    EXPECT_FALSE(vm.ValidateRequiredColunms(error));
    // Trainer and training are present, so the title line is the last one.
    EXPECT_TRUE(error.endsWith(QStringLiteral("- Título\r\n")));
}

// A refusal is not without effect on the plan: PrepareSave returns nullptr but also fills in a
// missing end date and marks the dates as empty. The editor relies on that mark to go on showing
// an empty field although the plan has a date.
TEST(WorkoutPlansRules, RefusedSaveGivesAPlanWithoutEndAMonthAndEmptyDates) {
    TPlanGraph g({0});
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, true);
    // The mark must start out false, or finding it true later would prove nothing about the
    // refusal.
    ASSERT_FALSE(vm.IsEmptyDates());
    g.Plan->SetEndValidity(TDateTime());
    QString error;
    EXPECT_EQ(vm.PrepareSave(error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("- Treino c/ exercício(s)")));
    EXPECT_TRUE(vm.IsEmptyDates());
    // A calendar month, not 30 days: Qt moves to the last day when the target month is shorter, so
    // 31 January gives 28 or 29 February.
    const QDate expected = QDate::currentDate().addMonths(1);
    EXPECT_EQ(g.Plan->EndValidity().Date(), expected);

    // A plan with an end keeps it and its dates showing.
    TPlanGraph dated({0});
    const TDateTime end = TDateTime::FromDate(2031, 2, 3);
    dated.Plan->SetEndValidity(end);
    // Setting the plan again also clears the mark left by the refusal above; otherwise the last
    // check of this block could not be false.
    vm.SetWktPMbr(dated.Plan, true);
    EXPECT_EQ(vm.PrepareSave(error), nullptr);
    EXPECT_EQ(dated.Plan->EndValidity(), end);
    EXPECT_FALSE(vm.IsEmptyDates());

    // A server refusal does the same and keeps the graph.
    dated.Plan->SetEndValidity(TDateTime());
    TViewModelWktPMbrCRUD::TSaveResult refused;
    refused.Message = QStringLiteral("Cliente inexistente.");
    // A result with a message counts as a refusal, and its text reaches the caller unchanged. The
    // plan being edited must stay the same object, so that the user's work is still there to
    // correct.
    EXPECT_FALSE(vm.FinishSave(refused, error));
    EXPECT_EQ(error, QStringLiteral("Cliente inexistente."));
    EXPECT_EQ(vm.WktPMbr(), dated.Plan);
    EXPECT_FALSE(dated.Plan->EndValidity().IsZero());
    EXPECT_TRUE(vm.IsEmptyDates());
}

// PrepareSave works on two graphs: it completes the parent references in the edited plan and
// returns a separate record to send. Later edits to the plan therefore do not change the record
// that is on its way.
TEST(WorkoutPlansRules, SaveSetsTheBackReferencesAndSendsACopy) {
    TPlanGraph g({2, 1});
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    QString error;
    auto sent = vm.PrepareSave(error);
    // Tests the result before its record, so a refusal stops the test with its message instead of
    // reading through a null pointer.
    ASSERT_TRUE(sent && sent->Record) << error.toStdString();
    EXPECT_NE(sent->Record, g.Plan);
    for (const TWktWkPn* t : g.Plan->WktWkPnList()) {
        EXPECT_EQ(t->WktPlanId(), g.Plan);
        for (const TWktPnDt* e : t->WktPnDtList()) {
            EXPECT_EQ(e->WktWkPnId(), t);
            for (const TWktPDSt* s : e->WktPDStList()) EXPECT_EQ(s->WktPnDtId(), e);
        }
    }
    // Checks that the copy is deep enough to hold the trainings and exercises: {2, 1} gives two
    // trainings, the first with two exercises.
    ASSERT_EQ(sent->Record->WktWkPnList().Count(), 2);
    EXPECT_EQ(sent->Record->WktWkPnList().At(0)->WktPnDtList().Count(), 2);
}

TEST(WorkoutPlansRules, NewPlanDefaults) {
    TObjectArena arena;
    auto* member = arena.Make<TMember>();
    member->SetId(41);
    member->SetName(QStringLiteral("Ana Lima"));
    member->SetCustomCod(QStringLiteral("S00041"));
    member->SetGenderId(qint64(1));
    auto* trainer = arena.Make<TTrainer>();
    trainer->SetId(9);
    trainer->SetName(QStringLiteral("Bruno"));
    member->SetTrainerId(trainer);
    TViewModelWktPMbrCRUD vm;
    vm.SetMember(member);
    // Taken before the plan is made, so the plan's own time of day can be equal or later but not
    // earlier.
    const TDateTime before = TDateTime::Now();
    TWktPMbr* p = vm.NewWktPMbr(true);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Id(), 0);
    // Braces around 36 characters in upper case; a GUID with small letters or without braces does
    // not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$")).match(p->Guid().ValueOr(QString())).hasMatch());
    // The start is a bare date, while the end keeps the time of day as well, hence the separate
    // checks of its date and its milliseconds.
    EXPECT_EQ(p->StartValidity(), before.DatePart());
    EXPECT_EQ(p->EndValidity().Date(), before.Date().addMonths(1));
    EXPECT_GE(p->EndValidity().MsOfDay(), before.MsOfDay());
    EXPECT_EQ(p->AIGenerated(), 0);
    ASSERT_TRUE(p->MemberId());
    EXPECT_EQ(p->MemberId()->Id(), 41);
    EXPECT_NE(p->MemberId(), member);  // a reference of its own
    ASSERT_TRUE(p->TrainerId());
    EXPECT_EQ(p->TrainerId()->Id(), 9);
    // Start and end are both set, yet the dates count as empty until something makes them show.
    EXPECT_TRUE(vm.IsEmptyDates());
    ASSERT_EQ(vm.WktPMbrList().size(), 1);
    EXPECT_EQ(vm.WktPMbrList().front(), p);
    // A plan without the member's trainer has none.
    member->SetTrainerId(nullptr);
    // The trainer is read from the member at the moment of the call, so clearing it there is
    // enough. This call passes false, and the history still holds one plan afterwards.
    EXPECT_EQ(vm.NewWktPMbr(false)->TrainerId(), nullptr);
    EXPECT_EQ(vm.WktPMbrList().size(), 1);
}

// The trainings are sorted by their day before they are numbered. Treino A has 5 and Treino B has
// 2, so B becomes 0, A becomes 1 and the added one follows as 2.
TEST(WorkoutPlansRules, TrainingsComeLastAndAreNumberedFromZero) {
    TPlanGraph g({1, 1});
    g.Plan->WktWkPnList().At(0)->SetDayOfWeek(5);  // out of order
    g.Plan->WktWkPnList().At(1)->SetDayOfWeek(2);
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    vm.AddTraining(QStringLiteral("Novo"));
    EXPECT_EQ(TrainingTitles(g.Plan), (QStringList{QStringLiteral("Treino B@0"), QStringLiteral("Treino A@1"), QStringLiteral("Novo@2")}));
    // The added training has not been saved. In the next test, where each training is given an id,
    // the answer is false.
    EXPECT_TRUE(vm.HasNewWktWkPn());
}

TEST(WorkoutPlansRules, ReorderByIdsAndAnOrderWithoutATrainingThrows) {
    TPlanGraph g({1, 1, 1});
    qint64 id = 10;
    // The new order is looked up by id, so the trainings need ids that differ: A gets 10, B gets
    // 11 and C gets 12.
    for (TWktWkPn* t : g.Plan->WktWkPnList()) t->SetId(id++);
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    EXPECT_FALSE(vm.HasNewWktWkPn());
    // Maps each id to its new place: 10 goes to 2, 11 to 0 and 12 to 1, which gives B, C, A.
    vm.SetOrderWktWkPn(QHash<qint64, int>{{10, 2}, {11, 0}, {12, 1}});
    EXPECT_EQ(TrainingTitles(g.Plan), (QStringList{QStringLiteral("Treino B@0"), QStringLiteral("Treino C@1"), QStringLiteral("Treino A@2")}));
    // Id 12 is missing from the map. The call throws instead of guessing a place, so a caller must
    // pass all the trainings of the plan.
    EXPECT_THROW(vm.SetOrderWktWkPn(QHash<qint64, int>{{10, 0}, {11, 1}}), ERangeError);
}

// Removing and renumbering are separate steps: taking out the second of three leaves 1 and 3, and
// the static call closes the gap. Code that removes something must therefore renumber too if it
// needs numbers without gaps.
TEST(WorkoutPlansRules, RemovalsKeepTheNumbersUntilRenumbered) {
    TPlanGraph g({3});
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    TWktWkPn* t = g.Plan->WktWkPnList().At(0);
    EXPECT_TRUE(vm.RemoveWktPnDt(t->WktPnDtList().At(1), t));
    EXPECT_EQ(Orders(t), (QList<qint32>{1, 3}));
    TViewModelWktPMbrCRUD::SetOrderWktPnDt(t);
    EXPECT_EQ(Orders(t), (QList<qint32>{1, 2}));
    TWktPnDt* e = t->WktPnDtList().At(0);
    EXPECT_TRUE(vm.RemoveWktPDSt(e->WktPDStList().At(0), e));
    // The exercise came with two sets, so the one left keeps its number 2.
    EXPECT_EQ(SetNumbers(e), (QList<qint32>{2}));
    // Something not in the list is not removed, and the list stays.
    auto* stranger = g.Arena.Make<TWktPnDt>();
    EXPECT_FALSE(vm.RemoveWktPnDt(stranger, t));
    EXPECT_EQ(t->WktPnDtList().Count(), 2);
    // A null training is answered with false as well.
    EXPECT_FALSE(vm.RemoveWktWkPn(nullptr));
}

TEST(WorkoutPlansRules, CopyOfTheSecondOfThreeSetsComesSecond) {
    TPlanGraph g({1});
    TWktPnDt* e = g.Plan->WktWkPnList().At(0)->WktPnDtList().At(0);
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    // The exercise starts with two sets and this adds the third, since GetNewWktPDSt only builds
    // the set and AddNewWktPDSt puts it in the list.
    vm.AddNewWktPDSt(vm.GetNewWktPDSt(e), e);
    ASSERT_EQ(SetNumbers(e), (QList<qint32>{1, 2, 3}));
    TWktPDSt* second = e->WktPDStList().At(1);
    second->SetReps(8);
    second->SetWeight(32.5);
    // Length and speed are given values other than zero so that the zeros expected in the copy
    // prove they were left out, not that there was nothing to copy.
    second->SetWktSetLength(4);
    second->SetSpeed(6);
    second->SetProgramX(QStringLiteral("P2"));
    // The index is where the copy goes in, so it takes place 1 and the original moves to place 2.
    // The numbers are put right afterwards by SetOrderWktPDSt.
    TWktPDSt* copy = vm.CreateAndCopyWktPDSt(1, second, e);
    ASSERT_EQ(e->WktPDStList().Count(), 4);
    EXPECT_EQ(e->WktPDStList().At(1), copy);
    EXPECT_EQ(copy->Reps(), 8);
    EXPECT_EQ(copy->Weight(), 32.5);
    EXPECT_EQ(copy->ProgramX().ValueOr(QString()), QStringLiteral("P2"));
    EXPECT_EQ(copy->WktSetLength(), 0);  // the old integer columns stay behind
    EXPECT_EQ(copy->Speed(), 0);
    TViewModelWktPMbrCRUD::SetOrderWktPDSt(e);
    EXPECT_EQ(SetNumbers(e), (QList<qint32>{1, 2, 3, 4}));
}

// A pinned set is a pattern: each exercise added gets its own sets with the same values, as many
// as the last argument says. Their numbers start at 1 again in each exercise, and their id of 0
// marks them as not saved.
TEST(WorkoutPlansRules, PinnedSetGivesEachNewExerciseItsSets) {
    TPlanGraph g({0});
    TWktWkPn* t = g.Plan->WktWkPnList().At(0);
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    TWktSet* pinned = vm.GetNewWktSet();
    pinned->SetReps(15);
    pinned->SetWeight(12.5);
    pinned->SetRest(45);
    for (int i = 0; i < 3; ++i) {
        TViewModelWktPMbrCRUD::TChosenExercise chosen;
        chosen.Id = 100 + i;
        chosen.Description = QStringLiteral("Remada %1").arg(i);
        chosen.WorkoutBasedOnId = 2;
        vm.AddExercise(t, chosen, pinned, 2);
    }
    ASSERT_EQ(t->WktPnDtList().Count(), 3);
    EXPECT_EQ(Orders(t), (QList<qint32>{1, 2, 3}));
    for (const TWktPnDt* e : t->WktPnDtList()) {
        EXPECT_EQ(SetNumbers(e), (QList<qint32>{1, 2}));
        for (const TWktPDSt* s : e->WktPDStList()) {
            EXPECT_EQ(s->Reps(), 15);
            EXPECT_EQ(s->Weight(), 12.5);
            EXPECT_EQ(s->Rest(), 45);
            EXPECT_EQ(s->Id(), 0);
        }
    }
    // Without a pinned set an exercise starts without sets.
    TViewModelWktPMbrCRUD::TChosenExercise bare;
    bare.Id = 200;
    EXPECT_TRUE(vm.AddExercise(t, bare, nullptr, 0)->WktPDStList().IsEmpty());
}

TEST(WorkoutPlansRules, MovingPastAnEndDoesNothing) {
    TPlanGraph g({3});
    TWktWkPn* t = g.Plan->WktWkPnList().At(0);
    // The pointer follows this exercise through the moves, since the numbers alone would look the
    // same before and after.
    const TWktPnDt* first = t->WktPnDtList().At(0);
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    // With three exercises the valid places are 0 to 2, so both calls would leave the list. They
    // return false and change nothing.
    EXPECT_FALSE(vm.MoveWktPnDt(t, 0, -1));
    EXPECT_FALSE(vm.MoveWktPnDt(t, 2, +1));
    EXPECT_EQ(t->WktPnDtList().At(0), first);
    EXPECT_TRUE(vm.MoveWktPnDt(t, 0, +1));
    EXPECT_EQ(t->WktPnDtList().At(1), first);
    // Unlike a removal, a move leaves the numbers in step with the new places.
    EXPECT_EQ(Orders(t), (QList<qint32>{1, 2, 3}));
}

// A copy fills gaps and does not overwrite: an empty title or comment comes from the source, while
// end date, trainings provided and trainer stay as they were. The trainings are the exception and
// are replaced as a whole.
TEST(WorkoutPlansRules, CopyReplacesTheTrainingsAndKeepsWhatThePlanHad) {
    TPlanGraph source({2, 1});
    source.Plan->SetTitle(QStringLiteral("Base"));
    source.Plan->SetComment(QStringLiteral("Da base"));
    TWktPnDt* sourceExercise = source.Plan->WktWkPnList().At(0)->WktPnDtList().At(0);
    sourceExercise->SetTrainerRemarks(QStringLiteral("nota"));
    sourceExercise->SetMemberRemarks(QStringLiteral("do cliente"));

    const struct {
        const char* Title;
        const char* Expected;
    } cases[] = {{"", "Base"}, {"Meu plano", "Meu plano"}};
    for (const auto& c : cases) {
        TPlanGraph edited({1});
        edited.Plan->SetTitle(QString::fromUtf8(c.Title));
        const TDateTime end = TDateTime::FromDate(2031, 1, 2);
        edited.Plan->SetEndValidity(end);
        edited.Plan->SetTrainingProvided(12);
        TTrainer* trainer = edited.Plan->TrainerId();
        TViewModelWktPMbrCRUD vm;
        vm.SetWktPMbr(edited.Plan, false);
        vm.CopyFromPlan(source.Plan);
        EXPECT_EQ(edited.Plan->Title(), QString::fromUtf8(c.Expected));
        EXPECT_EQ(edited.Plan->Comment().ValueOr(QString()), QStringLiteral("Da base"));
        EXPECT_EQ(edited.Plan->EndValidity(), end);
        EXPECT_EQ(edited.Plan->TrainingProvided(), 12);
        EXPECT_EQ(edited.Plan->TrainerId(), trainer);
        // The plan had one training and the source has two, so a count of 3 would mean they had
        // been added instead of replaced.
        ASSERT_EQ(edited.Plan->WktWkPnList().Count(), 2);
        const TWktPnDt* copied = edited.Plan->WktWkPnList().At(0)->WktPnDtList().At(0);
        EXPECT_NE(copied, sourceExercise);
        // With an id of 0 the copied exercise is saved as a new row, not over the one it came
        // from.
        EXPECT_EQ(copied->Id(), 0);
        EXPECT_EQ(copied->WktId(), sourceExercise->WktId());
        // Both remarks were filled in the source, so finding them null shows that notes written
        // for one plan do not travel to another.
        EXPECT_TRUE(copied->TrainerRemarks().IsNull());
        EXPECT_TRUE(copied->MemberRemarks().IsNull());
        // The fallback "null" tells a missing value from an empty one: the copy must hold an empty
        // text, not nothing.
        EXPECT_EQ(copied->ShortDesc().ValueOr(QStringLiteral("null")), QString());  // copied as text
        EXPECT_EQ(copied->WktPDStList().Count(), 2);
        // The parent reference must lead to the copied training, not back into the source plan.
        EXPECT_EQ(copied->WktWkPnId(), edited.Plan->WktWkPnList().At(0));
    }
    // A comment already written stays.
    TPlanGraph commented({1});
    commented.Plan->SetComment(QStringLiteral("meu"));
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(commented.Plan, false);
    vm.CopyFromPlan(source.Plan);
    EXPECT_EQ(commented.Plan->Comment().ValueOr(QString()), QStringLiteral("meu"));
}

// Zero means "not a member plan": the template has id 7 and still gives 0, because its id belongs
// to another kind of record.
TEST(WorkoutPlansRules, MemberPlanSourcesAreAPlanOrAPlanRow) {
    TObjectArena arena;
    auto* plan = arena.Make<TWktPMbr>();
    plan->SetId(5);
    auto* row = arena.Make<TWktPMbrView>();
    row->SetId(6);
    auto* other = arena.Make<TWktPStd>();
    other->SetId(7);
    EXPECT_EQ(TViewModelWktPMbrCRUD::MemberPlanIdOf(plan), 5);
    EXPECT_EQ(TViewModelWktPMbrCRUD::MemberPlanIdOf(row), 6);
    EXPECT_EQ(TViewModelWktPMbrCRUD::MemberPlanIdOf(other), 0);
    EXPECT_EQ(TViewModelWktPMbrCRUD::MemberPlanIdOf(nullptr), 0);
}

TEST(WorkoutPlansRules, TextsOfThePlan) {
    TViewModelWktPMbrCRUD vm;
    TPlanGraph g({1});
    vm.SetWktPMbr(g.Plan, false);
    // Without a member the view model gives a placeholder or an empty text. With one that lacks a
    // birthday or a gender, the texts below say what is missing.
    EXPECT_EQ(vm.MemberInfo(), QStringLiteral("Cliente..."));
    EXPECT_EQ(vm.Age(), QString());
    EXPECT_EQ(vm.Gender(), QString());
    EXPECT_EQ(vm.WorkoutDataDesc(), QStringLiteral("Inserido em:..."));
    EXPECT_EQ(vm.Adherence(), QStringLiteral("Treinos registados pelo cliente: 0"));

    auto* member = g.Arena.Make<TMember>();
    member->SetCustomCod(QStringLiteral("S00004"));
    member->SetName(QStringLiteral("Rita Sousa"));
    g.Plan->SetMemberId(member);
    EXPECT_EQ(vm.MemberInfo(), QStringLiteral("S00004 Rita Sousa"));
    EXPECT_EQ(vm.Age(), QStringLiteral("Sem data de nascimento"));
    EXPECT_EQ(vm.Gender(), QStringLiteral("Sexo indefinido"));
    member->SetBirthday(TDateTime::FromDate(1990, 6, 15));
    // The day to count from is passed in, which keeps the result fixed. From 1990 to 2026 is 36
    // years, but on 5 January the birthday in June is still to come, so the age is 35.
    EXPECT_EQ(vm.Age(TDateTime::FromDate(2026, 1, 5)), QStringLiteral("35 anos (15-06-1990)"));
    g.Plan->SetWorkoutDate(TDateTime::EncodeDateTime(2026, 1, 5, 9, 7, 3));
    EXPECT_EQ(vm.WorkoutDataDesc(), QStringLiteral("Inserido em: 05-01-2026 09:07:03"));
    // Each recorded workout below a training counts towards the number shown, here 1 instead of 0.
    g.Plan->WktWkPnList().At(0)->WktWkDoList().Add(g.Arena.Make<TWktWkDo>());
    EXPECT_EQ(vm.Adherence(), QStringLiteral("Treinos registados pelo cliente: 1"));
    EXPECT_EQ(TViewModelWktPMbrCRUD::TitleDesc(g.Plan->WktWkPnList().At(0)), QStringLiteral("Lista de exercício para Treino A"));
    // These values have no colour of their own, and the empty text tells the caller so.
    EXPECT_EQ(TViewModelWktPMbrCRUD::RatingColor(3), QString());
    EXPECT_EQ(TViewModelWktPMbrCRUD::WktTypeColor(6), QString());
}

// The return value tells the caller whether a stored plan has to be read again. A new plan has
// nothing stored, so it leaves the history and the answer is false; a plan with id 3 gives true.
TEST(WorkoutPlansRules, CancelOfANewPlanLeavesTheHistory) {
    TViewModelWktPMbrCRUD vm;
    TWktPMbr* fresh = vm.NewWktPMbr(true);
    vm.SetWktPMbr(fresh, false);
    EXPECT_FALSE(vm.CancelChanges());  // nothing to read again
    EXPECT_TRUE(vm.WktPMbrList().isEmpty());
    // The view model must also let go of the cancelled plan, or later edits would still go into
    // it.
    EXPECT_NE(vm.WktPMbr(), fresh);
    TPlanGraph stored({1});
    stored.Plan->SetId(3);
    vm.SetWktPMbr(stored.Plan, false);
    EXPECT_TRUE(vm.CancelChanges());
}

}  // namespace
