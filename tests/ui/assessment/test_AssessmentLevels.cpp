// The reference level tables: lookups at and around the bounds, the rows that
// gender and age select, the tables that hold only the out-of-scale level,
// and the shape every loaded table keeps.

#include "Assessment.h"

#include "Sys.Exceptions.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TLoader = std::function<void(TLevelList&)>;

// These helpers give loaders with different parameters one common signature, so a test can keep
// them in a table and run them in a loop. Nothing is loaded until the returned function is called
// with a list.
TLoader Bmi() { return [](TLevelList& t) { TAssessment::LoadBMIRefTable(t); }; }
TLoader Whr() { return [](TLevelList& t) { TAssessment::LoadWHRRefTable(t); }; }
TLoader Sys() { return [](TLevelList& t) { TAssessment::LoadBloodPreSysRefTable(t); }; }
TLoader Dia() { return [](TLevelList& t) { TAssessment::LoadBloodPreDiaRefTable(t); }; }
// Gender and age are captured by value because the returned function is called after the
// parameters are gone.
TLoader BodyFat(TGender g, qint16 age) { return [=](TLevelList& t) { TAssessment::LoadBFRRefTable(t, g, age); }; }
TLoader Abdominal(TGender g, qint16 age) {
    return [=](TLevelList& t) { TAssessment::LoadEndAbdominalRefTable(t, g, age); };
}
TLoader PushUp(TGender g, qint16 age) { return [=](TLevelList& t) { TAssessment::LoadEndPushUpRefTable(t, g, age); }; }
// Flexibility depends on gender alone, so it takes no age.
TLoader Flex(TGender g) { return [=](TLevelList& t) { TAssessment::LoadFlexRefTable(t, g); }; }
TLoader VO2(TGender g, qint16 age) { return [=](TLevelList& t) { TAssessment::LoadVO2RefTable(t, g, age); }; }

const TGender M = TGender::Male;
const TGender F = TGender::Female;

// One expected lookup: Load fills a new list, Value is searched in it, and Title and Id describe
// the level that must come back. Name appears only in failure messages.
struct TLookup {
    const char* Name;
    TLoader Load;
    double Value;
    const char* Title;
    qint64 Id;
};

// A range includes its lower bound and excludes its upper one: BMI 18.5 is level 4 and 18.49 level
// 3, while 47.99 is level 8 and 48 is already off the scale. A value outside the ranges gives the
// level with Id 0, not null.
TEST(AssessmentLevels, LookupsAtAndAroundTheBounds) {
    // The cases at a bound come in pairs, one on each side, so a moved bound or a swapped
    // comparison breaks at least one of them. A man of 85 is looked up in the 18 to 39 row of the
    // body fat table, where 19.9 is level 2 and 20 is level 3.
    const TLookup cases[] = {
        {"BMI at the normal bound", Bmi(), 18.5, "Normal", 4},
        {"BMI just below it", Bmi(), 18.49, "Abaixo do peso", 3},
        {"BMI below the scale", Bmi(), 10.9, "Fora da escala", 0},
        {"BMI at the scale's first bound", Bmi(), 11, "Magreza extrema", 1},
        {"BMI at the scale's end", Bmi(), 48, "Fora da escala", 0},
        {"BMI just below the end", Bmi(), 47.99, "Obeso classe III", 8},
        {"systolic 130", Sys(), 130, "Normal Limitrofe", 2},
        {"systolic 129", Sys(), 129, "Normal", 1},
        {"systolic 0", Sys(), 0, "Fora da escala", 0},
        {"systolic 300", Sys(), 300, "Fora da escala", 0},
        {"systolic 180", Sys(), 180, "Hipertensão Grave", 5},
        {"diastolic 85", Dia(), 85, "Normal Limitrofe", 2},
        {"diastolic 109", Dia(), 109, "Hipertensão Moderada", 4},
        {"waist to hip 0.75", Whr(), 0.75, "Boa", 2},
        {"waist to hip 0.5", Whr(), 0.5, "Excelente", 1},
        {"waist to hip 1.15", Whr(), 1.15, "Fora da escala", 0},
        {"body fat, man aged 85 in the 18 to 39 row", BodyFat(M, 85), 19.9, "Saudável", 2},
        {"body fat, man aged 85, 20", BodyFat(M, 85), 20, "Acima", 3},
        {"body fat, woman aged 45", BodyFat(F, 45), 40, "Obesidade", 4},
        {"body fat, woman aged 45, below", BodyFat(F, 45), 1, "Abaixo", 1},
        {"body fat 50 is off the scale", BodyFat(F, 45), 50, "Fora da escala", 0},
        {"body fat, boy aged 10, 21.9", BodyFat(M, 10), 21.9, "Saudável", 2},
        {"body fat, boy aged 10, 22", BodyFat(M, 10), 22, "Acima", 3},
        {"body fat, girl aged 5, 20.9", BodyFat(F, 5), 20.9, "Saudável", 2},
        {"body fat, girl aged 5, 21", BodyFat(F, 5), 21, "Acima", 3},
        {"body fat, girl aged 17", BodyFat(F, 17), 34, "Obesidade", 4},
        {"abdominal, 0 repetitions", Abdominal(M, 25), 0, "Fora da escala", 0},
        {"abdominal, 99 repetitions", Abdominal(M, 25), 99, "Fora da escala", 0},
        {"abdominal, woman aged 55, 4", Abdominal(F, 55), 4, "Abaixo da Média", 2},
        {"abdominal, man aged 15, 48", Abdominal(M, 15), 48, "Excelente", 5},
        {"abdominal, man aged 15, 1", Abdominal(M, 15), 1, "Fraco", 1},
        {"push-ups, man aged 25, 36", PushUp(M, 25), 36, "Excelente", 5},
        {"push-ups, woman aged 65, 12", PushUp(F, 65), 12, "Acima da Média", 4},
        {"push-ups, woman aged 65, 11", PushUp(F, 65), 11, "Média", 3},
        {"flexibility -99", Flex(M), -99, "Muito fraco", 1},
        {"flexibility -100", Flex(M), -100, "Fora da escala", 0},
        {"flexibility 99", Flex(F), 99, "Fora da escala", 0},
        {"flexibility, man reaching -1", Flex(M), -1, "Médio", 4},
        {"flexibility, woman reaching 0", Flex(F), 0, "Abaixo da média", 3},
        {"flexibility, woman reaching 30", Flex(F), 30, "Excelente", 7},
        {"VO2max, woman aged 62, 28.5", VO2(F, 62), 28.5, "Abaixo da Média", 2},
        {"VO2max, man aged 25, 55", VO2(M, 25), 55, "Excelente", 5},
        {"VO2max, man aged 79, 27.9", VO2(M, 79), 27.9, "Fraco", 1},
        {"VO2max 0", VO2(M, 25), 0, "Fora da escala", 0},
    };
    for (const TLookup& c : cases) {
        // A new list for each case, since loaders add to what is already there and the first match
        // wins; a shared list would answer from an earlier table.
        TLevelList table;
        c.Load(table);
        // The level belongs to the list, so the pointer is good only while the list lives.
        const TLevel* level = TAssessment::GetLevel(table, c.Value);
        ASSERT_NE(level, nullptr) << c.Name;
        // The expected titles are UTF-8 literals with accents and need an explicit conversion.
        EXPECT_EQ(level->Title(), QString::fromUtf8(c.Title)) << c.Name;
        EXPECT_EQ(level->Id(), c.Id) << c.Name;
    }
}

// GetLevel has an integer and a real overload. Comparing the pointers asks for the very same entry
// of the list, not just an equal title. The values cover both ends of the scale and both sides of
// the bounds at 130 and 180.
TEST(AssessmentLevels, WholeNumberLookupMatchesTheRealOne) {
    TLevelList table;
    TAssessment::LoadBloodPreSysRefTable(table);
    for (qint32 v : {0, 1, 129, 130, 179, 180, 299, 300}) EXPECT_EQ(TAssessment::GetLevel(table, v), TAssessment::GetLevel(table, double(v))) << v;
}

// The ages lie just outside what each table supports: 4 and 100 for body fat, 14 and 70 for
// abdominals, 19 and 80 for VO2max. Such a combination is not an error; the list still gets its
// out-of-scale entry.
TEST(AssessmentLevels, UnknownGenderOrAgeLeavesOnlyTheOutOfScaleLevel) {
    const std::pair<const char*, TLoader> cases[] = {
        {"body fat aged 4", BodyFat(M, 4)},          {"body fat aged 100", BodyFat(F, 100)},
        {"body fat, other gender", BodyFat(TGender::Other, 30)},
        {"abdominal aged 70", Abdominal(M, 70)},     {"abdominal aged 14", Abdominal(F, 14)},
        {"abdominal, other gender", Abdominal(TGender::Other, 30)},
        {"push-ups aged 70", PushUp(F, 70)},         {"push-ups, other gender", PushUp(TGender::Other, 30)},
        {"flexibility, other gender", Flex(TGender::Other)},
        {"VO2max aged 19", VO2(M, 19)},              {"VO2max aged 80", VO2(F, 80)},
        {"VO2max, other gender", VO2(TGender::Other, 30)},
    };
    for (const auto& [name, load] : cases) {
        TLevelList table;
        load(table);
        // Has to be fatal, as the lines below index the first entry.
        ASSERT_EQ(table.size(), 1u) << name;
        EXPECT_EQ(table[0]->Id(), 0) << name;
        EXPECT_EQ(table[0]->Title(), QStringLiteral("Fora da escala")) << name;
        // With no range to match, a lookup falls back to the first entry.
        EXPECT_EQ(TAssessment::GetLevel(table, 10.0), table[0].get()) << name;
    }
}

// Every table any gender and age can load: item 0 out of scale, then levels
// numbered from 1 whose ranges follow on without gaps or overlaps.
TEST(AssessmentLevels, EveryLoadedTableIsContiguousAndNumberedInOrder) {
    // These four take neither gender nor age, so they are listed once, outside the loops.
    std::vector<std::pair<QString, TLoader>> loaders = {{"BMI", Bmi()}, {"WHR", Whr()}, {"systolic", Sys()},
                                                        {"diastolic", Dia()}};
    // Other is included to cover the lists that hold a single entry; for those the range checks
    // below have nothing to run on.
    for (TGender g : {M, F, TGender::Other}) {
        loaders.push_back({QStringLiteral("flexibility %1").arg(int(g)), Flex(g)});
        // From -1 to 101 passes both ends of the widest supported span, 5 to 99 for body fat. That
        // is 103 ages with 4 tables for each of 3 genders, 1236 loaders, plus 3 for flexibility
        // and the 4 above: 1243 in all.
        for (qint16 age = -1; age <= 101; ++age) {
            const QString suffix = QStringLiteral(" %1 %2").arg(int(g)).arg(age);
            loaders.push_back({"body fat" + suffix, BodyFat(g, age)});
            loaders.push_back({"abdominal" + suffix, Abdominal(g, age)});
            loaders.push_back({"push-ups" + suffix, PushUp(g, age)});
            loaders.push_back({"VO2max" + suffix, VO2(g, age)});
        }
    }
    // A dollar sign and exactly eight upper-case hex digits; the anchors refuse anything before or
    // after them.
    const QRegularExpression color(QStringLiteral("^\\$[0-9A-F]{8}$"));
    for (const auto& [name, load] : loaders) {
        // Adds the table's name to each failure in this pass, as the checks below do not all say
        // which table they were reading.
        SCOPED_TRACE(name.toStdString());
        TLevelList table;
        load(table);
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(table[0]->Id(), 0);
        EXPECT_EQ(table[0]->Title(), QStringLiteral("Fora da escala"));
        EXPECT_EQ(table[0]->LevelColor(), QStringLiteral("$FF7F7F7F"));
        // Starts at 1 because entry 0 is the out-of-scale level, which has no place in the chain
        // of ranges.
        for (size_t i = 1; i < table.size(); ++i) {
            const TLevel& level = *table[i];
            // Id and position agree, so a level can be found by its number in a list loaded once.
            EXPECT_EQ(level.Id(), qint64(i));
            // Strictly less: since the upper bound is excluded, a range with equal bounds could
            // never match.
            EXPECT_LT(level.MinRange(), level.MaxRange()) << level.Title().toStdString();
            EXPECT_FALSE(level.Title().isEmpty());
            EXPECT_TRUE(color.match(level.LevelColor()).hasMatch()) << level.LevelColor().toStdString();
            // The last level has no successor to compare with.
            if (i + 1 < table.size()) {
                // Exact equality is intended. With the lower bound included and the upper
                // excluded, a shared bound belongs to exactly one of the two neighbours; any
                // difference would open a gap or an overlap.
                EXPECT_EQ(level.MaxRange(), table[i + 1]->MinRange()) << i;
            }
        }
    }
}

// Callers that reuse a list must empty it first: a second load leaves the old entries in place,
// and they go on answering.
TEST(AssessmentLevels, LoadingAppendsAndTheFirstMatchWins) {
    TLevelList table;
    TLevelList& same = TAssessment::LoadBMIRefTable(table);
    EXPECT_EQ(&same, &table);
    // Nine entries: the out-of-scale one and the eight BMI levels.
    ASSERT_EQ(table.size(), 9u);
    TAssessment::LoadBMIRefTable(table);
    ASSERT_EQ(table.size(), 18u);
    // The second copy begins at index 9 with its own out-of-scale entry.
    EXPECT_EQ(table[9]->Id(), 0);
    // 20.0 is in the normal range, held at index 4 and again at index 13; the earlier one is
    // returned.
    EXPECT_EQ(TAssessment::GetLevel(table, 20.0), table[4].get());
    // 5.0 is below the scale's start at 11, and the fallback is the first entry of the list, not
    // the copy at index 9.
    EXPECT_EQ(TAssessment::GetLevel(table, 5.0), table[0].get());
}

// The fallback needs a first entry, so a list that was never loaded raises ERangeError instead of
// giving null. Both overloads are tried: 20.0 takes the real one and 20 the integer one.
TEST(AssessmentLevels, AnEmptyTableHasNoLevelToGive) {
    const TLevelList empty;
    EXPECT_THROW(TAssessment::GetLevel(empty, 20.0), ERangeError);
    EXPECT_THROW(TAssessment::GetLevel(empty, 20), ERangeError);
}

TEST(AssessmentLevels, LevelsMadeDirectly) {
    // The new level belongs to the caller and is in no list until it is put there.
    const std::unique_ptr<TLevel> level = TAssessment::CreateLevel(3, QStringLiteral("Alta"), 0.85, 0.9, "$FFFF5733");
    EXPECT_EQ(level->Id(), 3);
    EXPECT_EQ(level->Title(), QStringLiteral("Alta"));
    // Compared exactly, because the bounds are to be kept as given, without rounding.
    EXPECT_EQ(level->MinRange(), 0.85);
    EXPECT_EQ(level->MaxRange(), 0.9);
    EXPECT_EQ(level->LevelColor(), QStringLiteral("$FFFF5733"));

    // Samples of the VO2 titles and colours, with the out-of-scale level among them.
    const struct {
        TVO2LevelTitle Level;
        const char* Title;
        const char* Color;
    } vo2[] = {{TVO2LevelTitle::vo2ltNone, "Fora da escala", "$FF7F7F7F"},
               {TVO2LevelTitle::vo2ltOne, "Fraco", "$FFC70039"},
               {TVO2LevelTitle::vo2ltThree, "Média", "$FFADD45C"},
               {TVO2LevelTitle::vo2ltFive, "Excelente", "$FF2A7B9B"}};
    for (const auto& c : vo2) {
        const std::unique_ptr<TLevel> l = TAssessment::SetVO2Level(c.Level, 31, 35);
        // The Id is the enumerator's numeric value, so reordering the enumeration would change the
        // level numbers.
        EXPECT_EQ(l->Id(), qint64(c.Level));
        EXPECT_EQ(l->Title(), QString::fromUtf8(c.Title));
        EXPECT_EQ(l->LevelColor(), QString::fromUtf8(c.Color));
        // The bounds are the ones passed in, even for the out-of-scale level; the enumerator
        // decides only Id, title and colour.
        EXPECT_EQ(l->MinRange(), 31);
        EXPECT_EQ(l->MaxRange(), 35);
    }
}

// The three age groupings are independent, so one age can be known to one table and unknown to
// another. At 18, body fat uses 18 to 39, flexibility 15 to 19 and VO2 none; at 70, body fat and
// VO2 have a band and flexibility has none.
TEST(AssessmentLevels, AgeBands) {
    // The rows sit on the edges of the bands. Body fat returns to the 18 to 39 band from 80 to 99
    // and has none at 100, which is why the lookup for a man of 85 above reads that row.
    const struct {
        qint16 Age;
        TBFRMemberAge BodyFat;
        TFlexMemberAge Flex;
        TVO2MemberAge VO2;
    } cases[] = {
        {-1, TBFRMemberAge::bfraNone, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
        {4, TBFRMemberAge::bfraNone, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
        {5, TBFRMemberAge::bfra5, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
        {14, TBFRMemberAge::bfra14, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
        {15, TBFRMemberAge::bfra15, TFlexMemberAge::fma15to19, TVO2MemberAge::vo2maNone},
        {17, TBFRMemberAge::bfra17, TFlexMemberAge::fma15to19, TVO2MemberAge::vo2maNone},
        {18, TBFRMemberAge::bfra18to39, TFlexMemberAge::fma15to19, TVO2MemberAge::vo2maNone},
        {19, TBFRMemberAge::bfra18to39, TFlexMemberAge::fma15to19, TVO2MemberAge::vo2maNone},
        {20, TBFRMemberAge::bfra18to39, TFlexMemberAge::fma20to29, TVO2MemberAge::vo2ma20to29},
        {39, TBFRMemberAge::bfra18to39, TFlexMemberAge::fma30to39, TVO2MemberAge::vo2ma30to39},
        {40, TBFRMemberAge::bfra40to59, TFlexMemberAge::fma40to49, TVO2MemberAge::vo2ma40to49},
        {59, TBFRMemberAge::bfra40to59, TFlexMemberAge::fma50to59, TVO2MemberAge::vo2ma50to59},
        {60, TBFRMemberAge::bfra60to79, TFlexMemberAge::fma60to69, TVO2MemberAge::vo2ma60to69},
        {69, TBFRMemberAge::bfra60to79, TFlexMemberAge::fma60to69, TVO2MemberAge::vo2ma60to69},
        {70, TBFRMemberAge::bfra60to79, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2ma70to79},
        {79, TBFRMemberAge::bfra60to79, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2ma70to79},
        {80, TBFRMemberAge::bfra18to39, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
        {99, TBFRMemberAge::bfra18to39, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
        {100, TBFRMemberAge::bfraNone, TFlexMemberAge::fmaNone, TVO2MemberAge::vo2maNone},
    };
    // The age is printed with each check, as the enumerators alone would not tell which row
    // failed.
    for (const auto& c : cases) {
        EXPECT_EQ(TAssessment::GetBFRMemberAgeEnum(c.Age), c.BodyFat) << c.Age;
        EXPECT_EQ(TAssessment::GetFlexMemberAgeEnum(c.Age), c.Flex) << c.Age;
        EXPECT_EQ(TAssessment::GetVO2MemberAgeEnum(c.Age), c.VO2) << c.Age;
    }
}

}  // namespace
