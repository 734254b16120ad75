// Texts of workout-plan sets: the full text of a set, its duration in words,
// its repetitions, the joined texts of a list, and the done-mark count.

#include "WorkoutPlan.h"

#include "DB.Object.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.Workouts.h"
#include "Sys.FormatSettings.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds the full text of a set from plain values. The length is in minutes, so 1.5 reads
// 00:01:30. Pieces with a value of zero or less are left out, and each piece that is written ends
// in a blank, the last one too, which is why the expected texts end in one.
TEST(WorkoutPlanTexts, FullTextOfASet) {
    // The fields follow the function's parameters, not the text: weight is passed sixth but
    // written second, right after the repetitions. Durations wrap at 1440 minutes, so 1500 leaves
    // 60 and reads 01:00:00. Half seconds go to the even neighbour: 7.5 becomes 8 and 22.5 becomes
    // 22.
    const struct {
        const char* Name;
        qint32 Reps;
        double Length;
        double Speed;
        qint32 RPM;
        qint32 Rest;
        double Weight;
        const char* Program;
        const char* Expected;
    } cases[] = {
        {"repetitions, weight, duration, rest", 12, 1.5, 0, 0, 60, 20, "", "12x 20Kg 00:01:30 60seg "},
        {"every piece in order", 10, 2, 8.5, 90, 45, 22.5, "P3", "10x 22,5Kg 00:02:00 8,5Km/h 90RPM 45seg P3 "},
        {"nothing", 0, 0, 0, 0, 0, 0, "", ""},
        {"negative values are left out", -3, -1.5, -2, -90, -60, -20, "", ""},
        {"program alone", 0, 0, 0, 0, 0, 0, "Colina", "Colina "},
        {"the program's own separator becomes a blank", 0, 0, 0, 0, 0, 0, "Cardio - Nível 2", "Cardio Nível 2 "},
        {"hours", 0, 90, 0, 0, 0, 0, "", "01:30:00 "},
        {"a whole day wraps round", 0, 1440, 0, 0, 0, 0, "", "00:00:00 "},
        {"more than a day", 0, 1500, 0, 0, 0, 0, "", "01:00:00 "},
        {"a positive duration under half a second", 0, 0.001, 0, 0, 0, 0, "", "00:00:00 "},
        {"half seconds to even, up", 0, 0.125, 0, 0, 0, 0, "", "00:00:08 "},   // 7.5 s
        {"half seconds to even, down", 0, 0.375, 0, 0, 0, 0, "", "00:00:22 "},  // 22.5 s
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWorkoutPlan::GetWorkoutSetFormat(c.Reps, c.Length, c.Speed, c.RPM, c.Rest, c.Weight,
                                                    QString::fromUtf8(c.Program)),
                  QString::fromUtf8(c.Expected))
            << c.Name;
}

TEST(WorkoutPlanTexts, RealsUseTheProgramsDecimalSeparator) {
    TFormatSettings dot;
    dot.DecimalSeparator = u'.';
    // The scope is a named local so that the dot stays in force until the test ends. The cases
    // above set no separator and get 22,5 for the same weight.
    TFormatSettingsScope scope(dot);
    EXPECT_EQ(TWorkoutPlan::GetWorkoutSetFormat(0, 0, 7.25, 0, 0, 22.5, QString()), QStringLiteral("22.5Kg 7.25Km/h "));
}

TEST(WorkoutPlanTexts, DurationInWords) {
    const struct {
        double Minutes;
        const char* Expected;
    } cases[] = {
        {1.5, "1 min. e 30 seg. "},  {90, "1 horas e 30 min. "}, {0.5, "30 seg. "},
        {2, "2 min. "},              {60, "1 horas "},           {60.5, "1 horas e 30 seg. "},
        {61.5, "1 horas e 1 min. e 30 seg. "},                   {0.001, " "},
        {1440, " "},                 {0, ""},                    {-1.5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWorkoutPlan::GetWorkoutSetTimeFormat(c.Minutes), QString::fromUtf8(c.Expected)) << c.Minutes;
}

// Set objects of each kind the editors hand over.
class WorkoutSetObjects : public ::testing::Test {
protected:
    // Makes a planned set unless another type is named. Without aLengthF the decimal length is
    // never assigned, which is not the same as assigning 0; the whole-number length is always
    // assigned. That lets a test give a set one length and not the other.
    template <typename TSet = TWktPDSt>
    TSet* Set(qint32 aReps, double aWeight = 0, std::optional<double> aLengthF = std::nullopt, qint32 aLength = 0) {
        auto* s = FArena.Make<TSet>();
        s->SetReps(aReps);
        s->SetWeight(aWeight);
        if (aLengthF) s->SetWktSetLengthF(*aLengthF);
        s->SetWktSetLength(aLength);
        return s;
    }
    // Makes a row of the view class in place of a set record, to show that the text functions read
    // that class too.
    TWktWStView* Row(qint32 aReps, double aWeight, double aLength, double aSpeed, const QString& aProgram) {
        auto* r = FArena.Make<TWktWStView>();
        r->SetReps(aReps);
        r->SetWeight(aWeight);
        r->SetWktSetLengthF(aLength);
        r->SetSpeedF(aSpeed);
        r->SetProgramX(aProgram);
        return r;
    }

    // Owns every object the helpers make, so the raw pointers they return hold until the fixture
    // is destroyed and no test deletes them.
    TObjectArena FArena;
};

TEST_F(WorkoutSetObjects, TextsOfOneSetObject) {
    TWktPDSt* full = Set(12, 20, 1.5);
    full->SetRest(60);
    // Has only the whole-number length, 2 minutes. The full text falls back on it and reads
    // 00:02:00, but the text in words stays empty.
    TWktWSt* wholeLength = Set<TWktWSt>(0, 0, std::nullopt, 2);
    TWktPDSt* speeds = Set(0);
    speeds->SetSpeed(10);
    TWktPDSt* decimalSpeed = Set(0);
    // Both speeds are set to different values, so the expected 7,5Km/h proves that the decimal one
    // is used and the 10 is ignored.
    decimalSpeed->SetSpeed(10);
    decimalSpeed->SetSpeedF(7.5);
    decimalSpeed->SetProgramX(QStringLiteral("Intervalos"));
    TWktPDSt* empty = Set(0);
    auto* notASet = FArena.Make<TWktPMbr>();

    const struct {
        const char* Name;
        const TDBObject* Object;
        const char* Full;
        const char* Time;
        const char* Reps;
    } cases[] = {
        {"planned set", full, "12x 20Kg 00:01:30 60seg ", "1 min. e 30 seg. ", "12x "},
        {"whole-number duration shows only in the full text", wholeLength, "00:02:00 ", "", ""},
        {"whole-number speed is not shown", speeds, "", "", ""},
        {"decimal speed and program", decimalSpeed, "7,5Km/h Intervalos ", "", ""},
        {"set without values", empty, "", "", ""},
        {"default-set row", Row(8, 32.5, 0.75, 0, QStringLiteral("A - B")), "8x 32,5Kg 00:00:45 A B ", "45 seg. ", "8x "},
        {"another object", notASet, "", "", ""},
        {"no object", nullptr, "", "", ""},
    };
    // Each object goes through all three functions, so an object of another class, or none, must
    // give an empty text in each of them.
    for (const auto& c : cases) {
        EXPECT_EQ(TWorkoutPlan::GetWorkoutSetString(c.Object), QString::fromUtf8(c.Full)) << c.Name;
        EXPECT_EQ(TWorkoutPlan::GetWorkoutSetTimeString(c.Object), QString::fromUtf8(c.Time)) << c.Name;
        EXPECT_EQ(TWorkoutPlan::GetWorkoutSetRepString(c.Object), QString::fromUtf8(c.Reps)) << c.Name;
    }
}

TEST_F(WorkoutSetObjects, ListsJoinTheirNonEmptyTextsInOrder) {
    const QList<TDBObject*> reps = {Set(12), Set(0), Set(8)};
    // The texts are joined with one more blank. As each already ends in one, two blanks stand
    // between 12x and 8x. The empty set in the middle adds neither text nor blank.
    EXPECT_EQ(TWorkoutPlan::GetWorkoutSetListRepString(reps), QStringLiteral("12x  8x "));
    EXPECT_EQ(TWorkoutPlan::GetWorkoutSetListRepString({Set(12), Set(10), Set(8)}), QStringLiteral("12x  10x  8x "));

    const QList<TDBObject*> full = {Set(12, 20), Set(0), FArena.Make<TWktPMbr>(), Set(10, 22)};
    // The full texts are joined with a bar between blanks, which after the text's own last blank
    // gives two blanks before the bar. The empty set and the object that is no set leave no stray
    // bar.
    EXPECT_EQ(TWorkoutPlan::GetWorkoutSetListString(full), QStringLiteral("12x 20Kg  | 10x 22Kg "));
    // An empty text in first place must not leave a separator at the start.
    EXPECT_EQ(TWorkoutPlan::GetWorkoutSetListString({Set(0), Set(5)}), QStringLiteral("5x "));

    // The middle set has only a whole-number length, which gives no text in words, so just the
    // first and last durations are joined.
    const QList<TDBObject*> times = {Set(0, 0, 1.5), Set(0, 0, std::nullopt, 3), Set(0, 0, 0.5)};
    EXPECT_EQ(TWorkoutPlan::GetWorkoutSetListTimeString(times), QStringLiteral("1 min. e 30 seg.  30 seg. "));

    // An empty list and a list whose sets all have empty texts give the same result, an empty
    // text.
    for (const QString& text : {TWorkoutPlan::GetWorkoutSetListString({}), TWorkoutPlan::GetWorkoutSetListTimeString({}),
                                TWorkoutPlan::GetWorkoutSetListRepString({Set(0)})})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

// The new text is the first argument and the text so far the second, yet the result puts the text
// so far in front. The separator is added only when both have content, so an empty new text leaves
// the earlier one unchanged.
TEST(WorkoutPlanTexts, ConcatenationOfSetTexts) {
    const struct {
        const char* Text;
        const char* SoFar;
        const char* Expected;
    } cases[] = {
        {"12x 20Kg ", "", "12x 20Kg "},
        {"10x 22Kg ", "12x 20Kg ", "12x 20Kg  | 10x 22Kg "},
        {"", "12x 20Kg ", "12x 20Kg "},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWorkoutPlan::ConcatAllWorkoutSet(QString::fromUtf8(c.Text), QString::fromUtf8(c.SoFar)),
                  QString::fromUtf8(c.Expected))
            << c.Text << "|" << c.SoFar;
}

TEST(WorkoutPlanTexts, DoneMarksOfAMemberPlan) {
    TObjectArena arena;
    // Builds a plan with one training per number, each holding that many done marks: {2, 0, 3}
    // makes three trainings, the middle one without marks.
    auto plan = [&](std::initializer_list<int> aDoneMarks) {
        auto* p = arena.Make<TWktPMbr>();
        for (int marks : aDoneMarks) {
            auto* training = arena.Make<TWktWkPn>();
            for (int i = 0; i < marks; ++i) training->WktWkDoList().Add(arena.Make<TWktWkDo>());
            p->WktWkPnList().Add(training);
        }
        return p;
    };
    // No plan, a plan without trainings and trainings without marks all count as 0. The last case
    // adds up over the trainings, 2 + 0 + 3 = 5, so an unmarked training must not end the count.
    EXPECT_EQ(TWorkoutPlan::WktWkDoTotal(nullptr), 0);
    EXPECT_EQ(TWorkoutPlan::WktWkDoTotal(plan({})), 0);
    EXPECT_EQ(TWorkoutPlan::WktWkDoTotal(plan({0, 0})), 0);
    EXPECT_EQ(TWorkoutPlan::WktWkDoTotal(plan({2, 0, 3})), 5);
}

}  // namespace
