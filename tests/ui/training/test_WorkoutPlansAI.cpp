// The AI workout-plan generator without a server: the prompt, the refusals
// before any request, reading the answer against the catalogue (unknown
// ids and members, texts cut, values brought into range), the suggested
// weights and the training rules with a fixed draw, and how the generated
// trainings join the edited plan.

#include "WorkoutPlansTestSupport.h"

#include "AI.ChatClient.h"
#include "Sys.Exceptions.h"
#include "Sys.OpenAI.h"
#include "ViewModel.WktPMbr.CRUD.h"

#include <optional>

namespace {

using WorkoutPlansTest::TPlanGraph;

// A small catalogue: warm-ups (type 1) with and without a muscle group,
// strength exercises by repetition, a timed cardio.
struct TCatalogue {
    // The arena holds the entries and the list only bare pointers to them, so a catalogue must
    // stay in scope as long as any plan that points to its exercises.
    TObjectArena Arena;
    QList<const TWkt*> List;
    const TWkt* Add(qint64 aId, const char* aName, qint64 aType, qint64 aGroup, int aBasedOn, const char* aShort = "") {
        auto* w = Arena.Make<TWkt>();
        w->SetId(aId);
        w->SetDescription(QString::fromUtf8(aName));
        w->SetWktTypeId(aType);
        w->SetMuscGrpId(aGroup);
        w->SetWorkoutBasedOnId(aBasedOn);
        // An empty short text is not set at all, so entries such as Remo keep the field as a new
        // exercise has it.
        if (*aShort) w->SetShortDesc(QString::fromUtf8(aShort));
        List << w;
        return w;
    }
    // The tests address entries by index as well as by id: indexes 0 to 5 are ids 1, 2, 3, 10, 11
    // and 12. New entries belong at the end, or lookups such as List[3] for Supino shift. Of the
    // three warm-ups, only id 2 has a muscle group, and the weight-loss choice depends on that.
    TCatalogue() {
        Add(1, "Passadeira", 1, 0, 1, "Cardio leve");
        Add(2, "Bicicleta", 1, 3, 1);
        Add(3, "Elíptica", 1, 0, 1);
        Add(10, "Supino", 2, 2, 2, "Peito");
        Add(11, "Agachamento", 2, 6, 2);
        Add(12, "Remo", 2, 1, 2);
    }
};

// Weight, height, injuries and plan name are left out here, and a test that needs them sets them
// on the returned copy. The default goal is not weight loss, so the ordinary warm-up rule applies
// unless a goal is passed.
TAIWorkoutRequest Request(const char* aGoal = "Ganho de Massa Muscular", const char* aLevel = "Intermédio") {
    TAIWorkoutRequest r;
    r.Goal = QString::fromUtf8(aGoal);
    r.FitnessLevel = QString::fromUtf8(aLevel);
    r.WorkoutTime = QStringLiteral("60");
    r.Frequency = 3;
    r.Gender = 0;
    return r;
}

// The raw figure is rounded to the nearest step of 2.5 kg and then held at 5 kg or more. The rows
// with unknown level and goal show the bare share of the body weight for gender 0: 100 gives 60
// with LowGroup set, while 62.5 gives 18.75 without it, which is 7.5 steps, rounded to 8 and so to
// 20.
TEST(WorkoutPlansAI, SuggestedWeights) {
    const struct {
        double Weight;
        const char* Level;
        const char* Goal;
        int Gender;
        bool LowGroup;
        double Expected;
    } cases[] = {
        {80, "Avançado", "Ganho de Massa Muscular", 0, true, 80},  // 79.2 / 2.5 = 31.68 → 32
        {60, "Iniciante", "Perda de Gordura", 1, false, 7.5},      // 7.56 / 2.5 = 3.024 → 3
        {0, "Avançado", "Força", 0, true, 15},                      // no weight typed
        {40, "Iniciante", "Resistência", 2, false, 5},              // 4.41 → 5, the floor
        {20, "Iniciante", "Resistência", 2, false, 5},              // 2.2 → 2.5, raised to 5
        {50, "Advanced", "Strength", 0, true, 57.5},                // 58.5 / 2.5 = 23.4 → 23
        {100, "outro", "outro", 0, true, 60},                       // every factor 1
        {62.5, "x", "x", 0, false, 20},                             // 7.5 → 8: halves to even
        {37.5, "x", "x", 0, false, 10},                             // 4.5 → 4
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TSysOpenAI::SuggestedWeight(c.Weight, QString::fromUtf8(c.Level), QString::fromUtf8(c.Goal), c.Gender, c.LowGroup),
                         c.Expected)
            << c.Weight << " " << c.Level << " " << c.Goal;
}

// Spaces around the number are ignored. Text that is no number, including one with two separators,
// gives 0 rather than an error, and 0 is what SuggestedWeight takes as no weight typed.
TEST(WorkoutPlansAI, TypedWeightWithEitherSeparator) {
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {{"80,5", 80.5}, {"80.5", 80.5}, {" 72 ", 72}, {"", 0}, {"abc", 0}, {"1,2,3", 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TSysOpenAI::ClientWeight(QString::fromUtf8(c.Text)), c.Expected) << c.Text;
}

// The phrase is looked for anywhere in the goal and in either case, in Portuguese and in English.
// The word "loss" alone is not enough. The warm-up choice further down turns on such a goal.
TEST(WorkoutPlansAI, OneWeightLossRule) {
    for (const char* g : {"Perda de Gordura", "perda de peso", "Weight loss", "WEIGHT LOSS fast"})
        EXPECT_TRUE(TSysOpenAI::IsWeightLoss(QString::fromUtf8(g))) << g;
    for (const char* g : {"Tonificação", "Ganho de Massa Muscular", "loss"}) EXPECT_FALSE(TSysOpenAI::IsWeightLoss(QString::fromUtf8(g))) << g;
}

TEST(WorkoutPlansAI, RefusalsComeBeforeAnyRequest) {
    TCatalogue cat;
    int calls = 0;
    // This chat only counts its calls. The count is checked once after the loop, so a single
    // request from any row fails the test.
    auto chat = [&](const QString&, const QString&, const QString&) {
        ++calls;
        return QString();
    };
    // A key made of spaces is refused like an empty one. The last row has a key but an empty
    // exercise list, which has its own message.
    const struct {
        const char* Name;
        bool Catalogue;
        const char* Key;
        QString Expected;
    } cases[] = {
        {"blank key", true, "   ", TSysOpenAI::NoKeyText()},
        {"no key", true, "", TSysOpenAI::NoKeyText()},
        {"no catalogue", false, "sk-1", TSysOpenAI::NoCatalogueText()},
    };
    for (const auto& c : cases) {
        TSysOpenAI ai(c.Catalogue ? cat.List : QList<const TWkt*>{}, QString::fromUtf8(c.Key), QStringLiteral("gpt-4.1"), QStringLiteral("P"));
        ai.SetChat(chat);
        TAIWktPlan plan;
        QString error;
        EXPECT_FALSE(ai.GenerateWorkoutPlan(plan, error, Request())) << c.Name;
        EXPECT_EQ(error, c.Expected) << c.Name;
    }
    EXPECT_EQ(calls, 0);
}

// The bars in the template mark where each value ends, so the comparison also pins the units and
// the trailing space that goal, time, frequency, weight and height carry when they are filled in.
TEST(WorkoutPlansAI, PromptFillsTheTemplateAndAddsTheAnswerFormat) {
    TCatalogue cat;
    TSysOpenAI ai(cat.List, QStringLiteral("k"), QStringLiteral("gpt-4.1"),
                  QStringLiteral("Objetivo: {{Goal}}|Tempo: {{Workout.Time}}|Freq: {{Frequency}}|Lesões: {{Injury}}|Peso: {{Weight}}|"
                                 "Altura: {{Height}}|Nível: {{Level}}|Lista:{{Exercise.List}}FIM"));
    TAIWorkoutRequest r = Request();
    // Weight and height go into the prompt as typed, with the comma kept; only the unit is added.
    r.WeightClient = QStringLiteral("80,5");
    r.Height = QStringLiteral("1,8");
    r.Frequency = 2;
    QString p = ai.BuildPrompt(r);
    // No injuries were set, so the prompt says that none were reported instead of leaving a gap.
    // The exercise list opens with a line break and then has one line per entry, with the id the
    // answer must refer to.
    EXPECT_TRUE(p.startsWith(QStringLiteral("Objetivo: Ganho de Massa Muscular |Tempo: 60 minutos |Freq: 2 dias por semana |"
                                            "Lesões: Nenhuma limitação reportada|Peso: 80,5 kg |Altura: 1,8 m |Nível: Intermédio|Lista:\r\n"
                                            "- Passadeira (Id: 1, Group: 0, Type: 1, BasedOn: 1)\r\n")));
    // The last list entry keeps its line break, so FIM starts a new line. The answer format is
    // then joined to the end of the template with nothing in between.
    EXPECT_TRUE(p.contains(QStringLiteral("- Remo (Id: 12, Group: 1, Type: 2, BasedOn: 2)\r\nFIMFORMATO DE RESPOSTA OBRIGATÓRIO:\r\n")));
    // Two skeletons joined by a comma and a line break, then the blocks with
    // the time and the count written straight in.
    EXPECT_TRUE(p.contains(QStringLiteral("\"fTitle\": \"Treino A\"")));
    // A frequency of 2 gives one skeleton for Treino A and one for Treino B.
    EXPECT_TRUE(p.contains(QStringLiteral("// Exercícios do Treino B\r\n")));
    EXPECT_TRUE(p.contains(QStringLiteral("    },\r\n    {\r\n")));
    EXPECT_TRUE(p.contains(QStringLiteral("atingir EXATAMENTE60minutos\r\n4. EXEMPLO")));
    EXPECT_TRUE(p.contains(QStringLiteral("deve ter EXATAMENTE60minutos\r\n- Para exercícios de força")));
    EXPECT_TRUE(p.contains(QStringLiteral("- Criar2treinos distintos com nomes:Treino A, Treino B- CALCULAR pesos")));
    EXPECT_TRUE(p.endsWith(QStringLiteral("CRÍTICO: Responda apenas com o JSON, sem texto adicional antes ou depois.")));
    // Looks at the character before each line feed, so that one bare line feed anywhere in the
    // prompt fails, whichever piece of text it came from.
    for (qsizetype i = p.indexOf(QLatin1Char('\n')); i >= 0; i = p.indexOf(QLatin1Char('\n'), i + 1))
        ASSERT_EQ(p.at(i - 1), QLatin1Char('\r')) << "bare line feed at " << i;

    // Empty fields, then a second generation with new values from the same template.
    TAIWorkoutRequest empty = Request();
    // Injuries made of spaces stand beside fields that are simply empty. Missing weight, height
    // and level all read "Não informado", without the unit a typed value would get.
    empty.Injuries = QStringLiteral("  ");
    empty.FitnessLevel = QString();
    p = ai.BuildPrompt(empty);
    EXPECT_TRUE(p.contains(QStringLiteral("Peso: Não informado|Altura: Não informado|Nível: Não informado|")));
    TAIWorkoutRequest second = Request("Tonificação", "Avançado");
    second.Injuries = QStringLiteral("Joelho");
    // The same object builds a third prompt. If the values were written into the stored template
    // itself, its marks would be gone by now and the first goal would still stand here.
    p = ai.BuildPrompt(second);
    EXPECT_TRUE(p.startsWith(QStringLiteral("Objetivo: Tonificação |")));
    EXPECT_TRUE(p.contains(QStringLiteral("Lesões: Joelho|")));
}

// The answer only chooses exercises by id and proposes sets. What describes an exercise comes from
// the catalogue, even where the answer contradicts it.
TEST(WorkoutPlansAI, AnswerReadAgainstTheCatalogue) {
    TCatalogue cat;
    TSysOpenAI ai(cat.List, QStringLiteral("k"), QString(), QString());
    // At 45 characters this is longer than the limit of 30. It fills both %1 places, so the plan
    // title and the set's fProgramX are cut in one reading.
    const QString longTitle(45, QLatin1Char('T'));
    // The four entries cover the ways an id arrives: 10 inside an object, 999 unknown, 0, and 11
    // as plain text in place of the object. The first also brings a different name, short text and
    // basis, to show that they are not taken over.
    const QString answer = QStringLiteral(R"({"$type":"DB.Schema.TWktPStd","fTitle":"%1","fWktWkPnList":[
        {"$type":"DB.Schema.TWktWkPn","fTitle":"Treino A","fDayOfWeek":0,"fWktPnDtList":[
          {"fWktOrder":1,"fWktId":{"fId":10,"fDescription":"Outro nome","fPhoto":"x.png"},
           "fWktPDStList":[{"fSetNumber":1,"fReps":900,"WktSetLengthF":12,"fRest":-5,"fWeight":"42,5","fProgramX":"%1"}],
           "fShortDesc":"ignorado","fWorkoutBasedOnId":1},
          {"fWktOrder":2,"fWktId":{"fId":999},"fWktPDStList":[]},
          {"fWktOrder":3,"fWktId":{"fId":0},"fWktPDStList":[]},
          {"fWktOrder":4,"fWktId":"11","fWktPDStList":[{"fReps":8,"fWeight":600}]}
        ]}]})")
                               .arg(longTitle);
    TAIWktPlan plan;
    QString error;
    ASSERT_TRUE(ai.ReadAnswer(answer, plan, error)) << error.toStdString();
    EXPECT_EQ(plan.Title, longTitle.left(30));
    ASSERT_EQ(plan.Trainings.size(), 1);
    const auto& ex = plan.Trainings[0].Exercises;
    ASSERT_EQ(ex.size(), 2);  // ids 999 and 0 dropped
    EXPECT_EQ(ex[0].Wkt, cat.List[3]);  // the catalogue's entry, not the answer's
    EXPECT_EQ(ex[0].WorkoutBasedOnId, 2);  // the catalogue's basis
    EXPECT_EQ(ex[0].ShortDesc, QStringLiteral("Peito"));
    // Numbers outside the range move to its nearest end instead of dropping the set: 900
    // repetitions become 500 and a rest of -5 becomes 0. A weight given as text with a comma is
    // still read as 42.5.
    const TAIWktSet& s = ex[0].Sets[0];
    EXPECT_EQ(s.Reps, 500);
    EXPECT_EQ(s.Rest, 0);
    EXPECT_DOUBLE_EQ(s.Weight, 42.5);
    EXPECT_DOUBLE_EQ(s.WktSetLengthF, 0);  // "WktSetLengthF" is not a member of the entity form
    EXPECT_EQ(s.ProgramX.size(), 30);
    EXPECT_EQ(ex[1].Wkt, cat.List[4]);
    // The weight has the same upper end, so 600 becomes 500.
    EXPECT_DOUBLE_EQ(ex[1].Sets[0].Weight, 500);

    // The message tells how far the reading came: nothing but blanks, text that is not a JSON
    // object, or an object without the list of trainings. An array is valid JSON but falls in the
    // second group.
    const struct {
        const char* Answer;
        const char* Error;
    } bad[] = {{"", "Resposta vazia da API OpenAI"},
               {"   ", "Resposta vazia da API OpenAI"},
               {"Aqui está o plano", "Resposta da API não é um JSON válido"},
               {"[1, 2]", "Resposta da API não é um JSON válido"},
               {"{\"fTitle\": \"x\"}", "Erro na deserialização do JSON"}};
    // The plan and the error text are those of the successful reading above, so each refusal has
    // to write its own message over what was there.
    for (const auto& b : bad) {
        EXPECT_FALSE(ai.ReadAnswer(QString::fromUtf8(b.Answer), plan, error)) << b.Answer;
        EXPECT_EQ(error, QString::fromUtf8(b.Error)) << b.Answer;
    }
}

TEST(WorkoutPlansAI, TrainingWithoutWarmupGetsOneFirst) {
    TCatalogue cat;
    TSysOpenAI ai(cat.List, QStringLiteral("k"), QString(), QString());
    // A fixed draw takes chance out of the rules, so each run builds the same training.
    ai.SetRandomDraw([] { return 0; });
    // For weight loss the candidates are ids 1 and 3, as id 2 has a muscle group; the last of them
    // is taken and runs for twice as long.
    const struct {
        const char* Goal;
        qint64 WarmupId;
        const char* Short;
        double Minutes;
    } cases[] = {
        {"Ganho de Massa Muscular", 1, "Aquec. 5min", 5},  // the first warm-up
        {"Perda de Gordura", 3, "Aquec. 10min", 10},       // the last one without a muscle group
    };
    for (const auto& c : cases) {
        TAIWktTraining t;
        // Indexes 3 and 5 are Supino and Remo, neither of them a warm-up. Their order numbers 3
        // and 5 leave gaps on purpose, so that the renumbering can be seen.
        for (int i : {3, 5}) {
            TAIWktExercise e;
            e.Wkt = cat.List[i];
            e.WktOrder = i;
            e.WorkoutBasedOnId = 2;
            t.Exercises << e;
        }
        ai.ApplyTrainingRules(t, Request(c.Goal));
        ASSERT_EQ(t.Exercises.size(), 3) << c.Goal;
        EXPECT_EQ(t.Exercises[0].Wkt->Id(), c.WarmupId) << c.Goal;
        EXPECT_EQ(t.Exercises[0].ShortDesc, QString::fromUtf8(c.Short));
        ASSERT_EQ(t.Exercises[0].Sets.size(), 1);
        EXPECT_DOUBLE_EQ(t.Exercises[0].Sets[0].WktSetLengthF, c.Minutes);
        EXPECT_EQ(t.Exercises[0].Sets[0].Rest, 60);
        // Order numbers follow the position after the warm-up has gone in: 3 becomes 2 and 5
        // becomes 3.
        EXPECT_EQ(t.Exercises[1].WktOrder, 2);
        EXPECT_EQ(t.Exercises[2].WktOrder, 3);
    }
    // Weight loss with no warm-up lacking a group takes the first with one.
    TCatalogue grouped;
    // The higher index goes first. Taking out index 0 first would move the entries down, and index
    // 2 would then be Supino instead of Elíptica.
    grouped.List.removeAt(2);
    grouped.List.removeAt(0);
    TSysOpenAI other(grouped.List, QStringLiteral("k"), QString(), QString());
    // An empty training also gets its warm-up. No draw is fixed here, as only one warm-up is left
    // to choose.
    TAIWktTraining t;
    other.ApplyTrainingRules(t, Request("Perda de Gordura"));
    ASSERT_EQ(t.Exercises.size(), 1);
    EXPECT_EQ(t.Exercises[0].Wkt->Id(), 2);
}

// From one set to the next the weight rises by 2.5 kg and the repetitions fall by 2, but not below
// 6: the last row goes 10, 8, 6, 6. A draw of 1 adds one set to the level's smaller number, 2 for
// Iniciante and 3 for Avançado. Without a set to start from, the series begins at 12 repetitions
// with 20 kg for gender 0 and 15 kg for gender 1.
TEST(WorkoutPlansAI, SetProgressionWithAFixedDraw) {
    TCatalogue cat;
    const struct {
        const char* Level;
        int Draw;
        int Gender;
        bool WithSet;
        QList<qint32> Reps;
        QList<double> Weights;
    } cases[] = {
        {"Iniciante", 0, 0, false, {12, 10}, {20, 22.5}},
        {"Iniciante", 1, 1, false, {12, 10, 8}, {15, 17.5, 20}},
        {"Avançado", 0, 0, true, {10, 8, 6}, {30, 32.5, 35}},
        {"Avançado", 1, 0, true, {10, 8, 6, 6}, {30, 32.5, 35, 37.5}},
    };
    for (const auto& c : cases) {
        TSysOpenAI ai(cat.List, QStringLiteral("k"), QString(), QString());
        ai.SetRandomDraw([d = c.Draw] { return d; });
        TAIWktTraining t;
        // Having a warm-up already keeps the rules from inserting another, so the strength
        // exercise stays at index 1. Its two sets are there to be cut to one.
        TAIWktExercise warm;
        warm.Wkt = cat.List[0];
        warm.WorkoutBasedOnId = 1;
        warm.Sets << TAIWktSet{} << TAIWktSet{};
        TAIWktExercise e;
        e.Wkt = cat.List[3];
        e.WorkoutBasedOnId = 2;
        // A set that is already there gives the starting point, here 10 repetitions with 30 kg,
        // and the rules build the others from it.
        if (c.WithSet) {
            TAIWktSet s;
            s.Reps = 10;
            s.Weight = 30;
            e.Sets << s;
        }
        t.Exercises << warm << e;
        TAIWorkoutRequest r = Request("Tonificação", c.Level);
        r.Gender = c.Gender;
        ai.ApplyTrainingRules(t, r);
        EXPECT_EQ(t.Exercises[0].Sets.size(), 1) << c.Level;  // a warm-up keeps one set
        // Whole lists are compared, so a wrong number of sets, a wrong order and a wrong value all
        // show in the same message.
        QList<qint32> reps;
        QList<double> weights;
        for (const TAIWktSet& s : t.Exercises[1].Sets) {
            reps << s.Reps;
            weights << s.Weight;
        }
        EXPECT_EQ(reps, c.Reps) << c.Level << c.Draw;
        EXPECT_EQ(weights, c.Weights) << c.Level << c.Draw;
        // Sets are numbered from 1, so the last one carries the count.
        EXPECT_EQ(t.Exercises[1].Sets.last().SetNumber, int(c.Reps.size()));
    }
}

// A repeated exercise keeps its first place and loses the later one. Two warm-ups are the
// exception and both stay, even when they are the same exercise, for instance one at the start and
// one later on.
TEST(WorkoutPlansAI, DuplicatesGoButTwoWarmupsStay) {
    TCatalogue cat;
    auto exercise = [&](int aIndex, int aOrder) {
        TAIWktExercise e;
        e.Wkt = cat.List[aIndex];
        e.WktOrder = aOrder;
        return e;
    };
    TAIWktTraining t;
    // By id this is 1, 10, 1, 10, 11. The second 10 goes, and the exercise with order 5 moves up
    // to 4.
    t.Exercises << exercise(0, 1) << exercise(3, 2) << exercise(0, 3) << exercise(3, 4) << exercise(4, 5);
    TSysOpenAI::RemoveDuplicates(t);
    QList<qint64> ids;
    QList<qint32> orders;
    for (const auto& e : t.Exercises) {
        ids << e.Wkt->Id();
        orders << e.WktOrder;
    }
    // The parentheses are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(ids, (QList<qint64>{1, 10, 1, 11}));
    EXPECT_EQ(orders, (QList<qint32>{1, 2, 3, 4}));
    // Three warm-ups: the repeated one goes too.
    TAIWktTraining three;
    three.Exercises << exercise(0, 1) << exercise(1, 2) << exercise(0, 3);
    TSysOpenAI::RemoveDuplicates(three);
    EXPECT_EQ(three.Exercises.size(), 2);
}

TEST(WorkoutPlansAI, RepairsByBasisAndTitles) {
    TCatalogue cat;
    TSysOpenAI ai(cat.List, QStringLiteral("k"), QString(), QString());
    ai.SetRandomDraw([] { return 0; });
    TAIWktPlan plan;
    TAIWktTraining t;
    // The spaces are trimmed before the cut. Cutting first would spend two of the 30 characters on
    // the leading blanks.
    t.Title = QStringLiteral("  Um título bem mais comprido do que trinta  ");
    // An exercise with basis 1 goes by time: its repetitions and weight are cleared, and the
    // missing length becomes 5. It is a warm-up too, so Repair inserts none and the indexes below
    // hold.
    TAIWktExercise timed;
    timed.Wkt = cat.List[1];
    timed.WorkoutBasedOnId = 1;
    TAIWktSet ts;
    ts.Reps = 9;
    ts.Weight = 3;
    timed.Sets << ts;
    // Basis 2 is the opposite case: the length of 4 is cleared, and the missing repetitions and
    // weight are filled in with 12 and the suggested weight.
    TAIWktExercise strength;
    strength.Wkt = cat.List[3];
    strength.WorkoutBasedOnId = 2;
    TAIWktSet ss;
    ss.WktSetLengthF = 4;
    strength.Sets << ss;
    t.Exercises << timed << strength;
    plan.Trainings << t;
    TAIWorkoutRequest r = Request("Ganho de Massa Muscular", "Avançado");
    // With level and goal as set above, this is the first row of SuggestedWeights: 79.2 kg,
    // rounded to 80.
    r.WeightClient = QStringLiteral("80,0");
    ai.Repair(plan, r);
    const auto& ex = plan.Trainings[0].Exercises;
    EXPECT_EQ(plan.Trainings[0].Title, QStringLiteral("Um título bem mais comprido do"));
    EXPECT_EQ(ex[0].Sets[0].Reps, 0);
    EXPECT_DOUBLE_EQ(ex[0].Sets[0].Weight, 0);
    EXPECT_DOUBLE_EQ(ex[0].Sets[0].WktSetLengthF, 5);
    EXPECT_EQ(ex[1].Sets[0].Reps, 12);
    EXPECT_DOUBLE_EQ(ex[1].Sets[0].WktSetLengthF, 0);
    EXPECT_DOUBLE_EQ(ex[1].Sets[0].Weight, 80);  // the suggested weight of 80 kg, typed with a comma

    // A plan name titles the trainings.
    TAIWktPlan two;
    // Both trainings are empty and untitled. The letter comes from the position in the plan, and
    // the name typed by the user goes before it.
    two.Trainings << TAIWktTraining{} << TAIWktTraining{};
    r.UserPlanName = QStringLiteral("Plano Verão");
    ai.Repair(two, r);
    EXPECT_EQ(two.Trainings[0].Title, QStringLiteral("Plano Verão - Treino A"));
    EXPECT_EQ(two.Trainings[1].Title, QStringLiteral("Plano Verão - Treino B"));
}

TEST(WorkoutPlansAI, GeneratedTrainingsFollowTheExistingOnes) {
    TCatalogue cat;
    TPlanGraph g({1, 1});
    // The title is emptied first, so the "Plano AI" seen later can only come from the generated
    // plan.
    g.Plan->SetTitle(QString());
    TViewModelWktPMbrCRUD vm;
    vm.SetWktPMbr(g.Plan, false);
    TViewModelWktPMbrCRUD::TAIGenerated generated;
    generated.HasPlan = true;
    generated.Plan.Title = QStringLiteral("Plano AI");
    for (const char* title : {"Treino A", "Treino B"}) {
        TAIWktTraining t;
        t.Title = QString::fromUtf8(title);
        TAIWktExercise e;
        e.Wkt = cat.List[3];
        e.WktOrder = 1;
        e.Sets << TAIWktSet{};
        t.Exercises << e;
        generated.Plan.Trainings << t;
    }
    ASSERT_TRUE(vm.ApplyGenerated(generated));
    EXPECT_EQ(g.Plan->AIGenerated(), 1);
    EXPECT_EQ(g.Plan->Title(), QStringLiteral("Plano AI"));
    ASSERT_EQ(g.Plan->WktWkPnList().Count(), 4);
    QList<qint32> days;
    // The -1 stands for a training without a day, which would show in the comparison. The two
    // existing trainings hold days 0 and 1, and the new ones go on from there.
    for (const TWktWkPn* t : g.Plan->WktWkPnList()) days << t->DayOfWeek().ValueOr(-1);
    EXPECT_EQ(days, (QList<qint32>{0, 1, 2, 3}));
    EXPECT_EQ(g.Plan->WktWkPnList().At(2)->Title(), QStringLiteral("Treino A"));
    // This compares pointers: the edited plan refers to the catalogue's own entry and not to a
    // copy, which is why the catalogue is declared before the plan.
    EXPECT_EQ(g.Plan->WktWkPnList().At(3)->WktPnDtList().At(0)->WktId(), cat.List[3]);
    // A result left at its defaults carries no plan and is turned down.
    EXPECT_FALSE(vm.ApplyGenerated({}));
}

TEST(WorkoutPlansAI, RefusalsOfTheGenerationByTheirOrder) {
    TObjectArena arena;
    auto* member = arena.Make<TMember>();
    TViewModelWktPMbrCRUD vm;
    vm.SetMember(member);
    const QString consent =
        QStringLiteral("Não é possível gerar o plano: o cliente não aceitou o tratamento de dados pessoais.");
    // Each refused row fails one condition only. A consent that was never recorded counts the same
    // as a refused one, and an empty text means that the generation may go ahead.
    const struct {
        bool Enabled;
        bool Endpoint;
        std::optional<int> Consent;
        QString Expected;
    } cases[] = {
        {false, true, 1, QStringLiteral("Brevemente disponível!")},
        {true, false, 1, TAIChatClient::NotConfigured},
        {true, true, std::nullopt, consent},
        {true, true, 0, consent},
        {true, true, 1, QString()},
    };
    for (const auto& c : cases) {
        // All rows share one member, so a missing consent has to be set back explicitly; otherwise
        // the 1 from the row before would remain. The view model got the member once, before the
        // loop, so it must read the consent at each call.
        if (c.Consent) member->SetDataProcessingAuth(*c.Consent);
        else member->SetDataProcessingAuth(std::nullopt);
        EXPECT_EQ(vm.GenerationRefusal(c.Enabled, c.Endpoint), c.Expected);
    }
}

TEST(WorkoutPlansAI, ChatErrorsBecomeTheMessage) {
    TCatalogue cat;
    TSysOpenAI ai(cat.List, QStringLiteral("k"), QString(), QString());
    // An exception from the chat must not leave GenerateWorkoutPlan. It comes back as false, with
    // the exception's text unchanged as the error.
    ai.SetChat([](const QString&, const QString&, const QString&) -> QString {
        throw ESysError(QStringLiteral("Chave API inválida. Verifique a configuração."));
    });
    TAIWktPlan plan;
    QString error;
    EXPECT_FALSE(ai.GenerateWorkoutPlan(plan, error, Request()));
    EXPECT_EQ(error, QStringLiteral("Chave API inválida. Verifique a configuração."));
    // The chat gets the model, the prompt and the key.
    QString model, key;
    TSysOpenAI ok(cat.List, QStringLiteral("sk-test"), QStringLiteral("gpt-4.1"), QStringLiteral("P"));
    ok.SetChat([&](const QString& m, const QString&, const QString& k) {
        model = m;
        key = k;
        // The shortest useful answer: one training with one known id, and no sets or order
        // numbers.
        return QStringLiteral(R"({"fWktWkPnList":[{"fTitle":"A","fWktPnDtList":[{"fWktId":{"fId":10}}]}]})");
    });
    ASSERT_TRUE(ok.GenerateWorkoutPlan(plan, error, Request())) << error.toStdString();
    EXPECT_EQ(model, QStringLiteral("gpt-4.1"));
    EXPECT_EQ(key, QStringLiteral("sk-test"));
    ASSERT_EQ(plan.Trainings.size(), 1);
    // The answer held only id 10. That id 1 stands first shows that generating also applies the
    // training rules, not just the reading.
    EXPECT_EQ(plan.Trainings[0].Exercises[0].Wkt->Id(), 1);  // a warm-up went first
}

}  // namespace
