// The body-composition block shared by the assessment editors: the kg <-> %
// rules through the weight (0 % for a weight of 0), the skinfold methods by
// gender (unset counts as male, Other gives 0), a zero skinfold in
// Jackson-Pollock 7, which boxes can be typed in, the fat level without a
// number, and the frame that writes what is typed into the record.

#include "BodyComposition.h"
#include "DB.Schema.h"
#include "Frame.BodyComposition.h"
#include "Ui.LevelChip.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Logic bound to the fields of TFaMeasu, the record type most tests here pass in. The Nutrition
// variant is built only where TNutMeas is the record.
TBodyComposition Physical() { return TBodyComposition(TBodyCompositionFields::Physical()); }

TEST(BodyComposition, FieldsOfBothKindsOfMeasures) {
    const TBodyCompositionFields p = TBodyCompositionFields::Physical();
    // The field pointers are checked before their names are read, because an ASSERT leaves the
    // test while an EXPECT would go on and dereference null.
    ASSERT_TRUE(p.Weight && p.FatPercent && p.LeanPercent);
    EXPECT_STREQ(p.FatPercent->Name, "FFBMPercent");
    EXPECT_STREQ(p.LeanPercent->Name, "FLBMPercent");
    const TBodyCompositionFields n = TBodyCompositionFields::Nutrition();
    ASSERT_TRUE(n.Weight && n.FatPercent && n.LeanPercent);
    EXPECT_STREQ(n.FatPercent->Name, "FBodyFatMass");
    EXPECT_STREQ(n.LeanPercent->Name, "FBodyLowMass");
}

TEST(BodyComposition, TypedBoxesWriteTheRecordThroughTheWeight) {
    struct TCase {
        const char* Name;
        int Box;  // 0 fat %, 1 fat kg, 2 lean %, 3 lean kg
        double Value, Weight;
        double FatPercent, LeanPercent, FatKg, LeanKg;
    };
    // Only the typed side is expected to change, so each row leaves the other percentage and its
    // kg at 0. Worked rows: 12 kg / 80 kg gives 15 %. With a weight of 0 the kg stays as typed and
    // the percentage is 0. 12.125 is exact in binary and so a true tie, which goes to the even
    // digit, 12.12. A weight of 80.004 becomes 80.00, so 10 % is 8 kg and not 8.0004.
    const TCase cases[] = {
        {"20 % of 80 kg", 0, 20, 80, 20, 0, 16, 0},
        {"12 kg of 80 kg", 1, 12, 80, 15, 0, 12, 0},
        {"kg with weight 0", 1, 12, 0, 0, 0, 12, 0},
        {"lean 75 % of 80 kg", 2, 75, 80, 0, 75, 0, 60},
        {"lean 60 kg of 80 kg", 3, 60, 80, 0, 75, 0, 60},
        {"lean kg with weight 0", 3, 60, 0, 0, 0, 0, 60},
        {"per cent rounded half to even", 0, 12.125, 80, 12.12, 0, 9.70, 0},
        {"weight box rounded too", 0, 10, 80.004, 10, 0, 8, 0},
    };
    const TBodyComposition logic = Physical();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh record for each row, otherwise a percentage written by one row would show up in
        // the next.
        TFaMeasu m;
        TBodyCompositionBoxes b;
        switch (c.Box) {
            case 0: b = logic.FatPercentTyped(&m, c.Value, c.Weight); break;
            case 1: b = logic.FatKgTyped(&m, c.Value, c.Weight); break;
            case 2: b = logic.LeanPercentTyped(&m, c.Value, c.Weight); break;
            default: b = logic.LeanKgTyped(&m, c.Value, c.Weight); break;
        }
        EXPECT_DOUBLE_EQ(m.FBMPercent(), c.FatPercent);
        EXPECT_DOUBLE_EQ(m.LBMPercent(), c.LeanPercent);
        // The weight passed in is written to the record too, rounded to two decimals, whichever of
        // the four boxes was typed in.
        EXPECT_DOUBLE_EQ(m.Weight(), RoundHalfEven2(c.Weight));
        EXPECT_NEAR(b.FatKg, c.FatKg, 1e-9);
        EXPECT_NEAR(b.LeanKg, c.LeanKg, 1e-9);
    }
}

TEST(BodyComposition, NoRecordWritesNothingAndShowsZeros) {
    const TBodyComposition logic = Physical();
    // Without a record even the typed 20 is not echoed: the boxes come back as 0, not as 20 % and
    // 16 kg.
    const TBodyCompositionBoxes b = logic.FatPercentTyped(nullptr, 20, 80);
    EXPECT_EQ(b.FatPercent, 0);
    EXPECT_EQ(b.FatKg, 0);
    const TBodyCompositionBoxes s = logic.Show(nullptr);
    EXPECT_EQ(s.LeanKg, 0);
}

TEST(BodyComposition, NutritionMeasuresTakeTheirOwnFields) {
    const TBodyComposition logic(TBodyCompositionFields::Nutrition());
    TNutMeas m;
    // BodyFatMass holds a percentage despite its name: 16 kg of 80 kg is stored as 20.
    logic.FatKgTyped(&m, 16, 80);
    EXPECT_DOUBLE_EQ(m.BodyFatMass(), 20);
    EXPECT_DOUBLE_EQ(m.Weight(), 80);
    logic.LeanPercentTyped(&m, 80, 80);
    EXPECT_DOUBLE_EQ(m.BodyLowMass(), 80);
    // Show has only the record to work from, so it takes the weight stored by the typed calls: 80
    // % of 80 kg is 64 kg.
    EXPECT_DOUBLE_EQ(logic.Show(&m).LeanKg, 64);
}

TEST(BodyComposition, OnlyNoneAndBioimpedanceAreTyped) {
    EXPECT_TRUE(TBodyComposition::BoxesEditable(0));
    EXPECT_TRUE(TBodyComposition::BoxesEditable(1));
    EXPECT_FALSE(TBodyComposition::BoxesEditable(2));
    EXPECT_FALSE(TBodyComposition::BoxesEditable(3));
}

// The birthday falls on 1 June and the assessment on 5 January, so the subject is still 35 in
// 2026, not 36. The density tests rely on that age.
TBodyCompositionSubject Subject(TNullable<qint64> aGender) {
    TBodyCompositionSubject s;
    s.GenderId = aGender;
    s.Birthday = TDateTime::FromDate(1990, 6, 1);
    s.Date = TDateTime::FromDate(2026, 1, 5);
    return s;
}

// All seven values differ, so a formula fed with the wrong fold gives another density and the
// comparison fails.
TSkinfolds Folds() {
    TSkinfolds f;
    f.Chest = 10;
    f.Abdominal = 20;
    f.Thigh = 15;
    f.Tricep = 12;
    f.Suprailiac = 14;
    f.Axilla = 9;
    f.Subscapular = 11;
    return f;
}

TEST(BodyComposition, JacksonPollockByGender) {
    const TSkinfolds f = Folds();
    const qint16 age = 35;
    const auto male = TBodyComposition::SkinfoldDensity(2, f, Subject(qint64(0)));
    ASSERT_TRUE(male);
    // The male formula takes chest, abdominal and thigh, the female one below takes tricep, thigh
    // and suprailiac. Thigh (15) is the only fold they share.
    EXPECT_DOUBLE_EQ(*male, TAssessment::BodyDensityJacksonPollock3Male(10, 20, 15, age));
    // An unset gender is taken as male.
    const auto unset = TBodyComposition::SkinfoldDensity(2, f, Subject({}));
    ASSERT_TRUE(unset);
    EXPECT_DOUBLE_EQ(*unset, *male);
    const auto female = TBodyComposition::SkinfoldDensity(2, f, Subject(qint64(1)));
    ASSERT_TRUE(female);
    EXPECT_DOUBLE_EQ(*female, TAssessment::BodyDensityJacksonPollock3Female(12, 15, 14, age));
    const auto other = TBodyComposition::SkinfoldDensity(2, f, Subject(qint64(2)));
    ASSERT_TRUE(other);
    // A value of 0 is not the same as no value: gender Other has a density of 0, while methods 1
    // and 0 below return nothing because they use no skinfolds.
    EXPECT_EQ(*other, 0);
    EXPECT_FALSE(TBodyComposition::SkinfoldDensity(1, f, Subject(qint64(0))));
    EXPECT_FALSE(TBodyComposition::SkinfoldDensity(0, f, Subject(qint64(0))));
}

TEST(BodyComposition, SkinfoldCompositionStoresBothPercentages) {
    const TBodyComposition logic = Physical();
    TFaMeasu m;
    ASSERT_TRUE(logic.CalcSkinfoldComposition(&m, 2, Folds(), Subject(qint64(0)), 80));
    // The limits are wide on purpose: the exact density is compared in the test above, here it
    // only matters that a plausible percentage reaches the record.
    EXPECT_GT(m.FBMPercent(), 5);
    EXPECT_LT(m.FBMPercent(), 30);
    // The tolerance leaves room for the two percentages being rounded separately.
    EXPECT_NEAR(m.LBMPercent(), 100 - m.FBMPercent(), 0.02);

    // Gender Other: no density, so 0 % fat.
    TFaMeasu other;
    ASSERT_TRUE(logic.CalcSkinfoldComposition(&other, 2, Folds(), Subject(qint64(2)), 80));
    EXPECT_EQ(other.FBMPercent(), 0);

    // Jackson-Pollock 7 with one skinfold at 0.
    TSkinfolds zero = Folds();
    zero.Axilla = 0;
    TFaMeasu seven;
    // Preset to 33 so that the 0 expected below proves the record was overwritten, not merely left
    // at its default.
    seven.SetFBMPercent(33);
    ASSERT_TRUE(logic.CalcSkinfoldComposition(&seven, 3, zero, Subject(qint64(1)), 60));
    EXPECT_EQ(seven.FBMPercent(), 0);

    // Bioimpedance: nothing is computed, the typed value stays.
    TFaMeasu typed;
    typed.SetFBMPercent(22);
    // False means that nothing was computed, which differs from a computed 0: with true the record
    // has been written, with false the 22 stays.
    EXPECT_FALSE(logic.CalcSkinfoldComposition(&typed, 1, Folds(), Subject(qint64(0)), 80));
    EXPECT_EQ(typed.FBMPercent(), 22);
}

TEST(BodyComposition, FatLevelIsTitleOnlyAndNeedsATable) {
    const TBodyComposition logic = Physical();
    TFaMeasu m;
    m.SetFBMPercent(25);
    // The table is passed as a pointer and may be null; the result is then empty instead of a
    // level with blank text.
    EXPECT_FALSE(logic.FatLevel(&m, nullptr));
    const auto table = TBodyComposition::FatTable(qint64(0), 35);
    ASSERT_TRUE(table);
    const auto level = logic.FatLevel(&m, &*table);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Title, TAssessment::GetLevel(*table, 25.0)->Title());
    EXPECT_FALSE(level->Title.contains(QLatin1String("25")));
    EXPECT_TRUE(level->Color.startsWith(QLatin1Char('$')));
    // An unset gender gives no table at all, unlike the skinfold density, where it counts as male.
    EXPECT_FALSE(TBodyComposition::FatTable({}, 35));
}

TEST(BodyCompositionFrame, TypingFillsTheOtherBoxAndTheRecord) {
    TFrameBodyComposition frame(nullptr, TBodyCompositionFields::Physical());
    TFaMeasu m;
    m.SetWeight(80);
    double weightBox = 80;
    const TLevelList table = *TBodyComposition::FatTable(qint64(0), 35);
    frame.SetRecord(&m);
    // The source captures the variable by reference and is asked again when a box changes, so
    // setting weightBox later acts like a new weight on the form.
    frame.SetWeightSource([&] { return weightBox; });
    frame.SetFatTableSource([&] { return &table; });
    frame.EnableCompositionBoxes(true, 1);
    frame.ShowComposition();
    // The spy is attached after ShowComposition, so it counts only the edits made below.
    QSignalSpy modified(&frame, &TFrameBodyComposition::Modified);

    auto* fatPercent = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbFBMPercentage"));
    auto* fatKg = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbFBMKg"));
    auto* leanPercent = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbLBMPercentage"));
    ASSERT_TRUE(fatPercent && fatKg && leanPercent);
    ASSERT_TRUE(fatPercent->isEnabled());
    fatPercent->setValue(20);
    EXPECT_DOUBLE_EQ(fatKg->value(), 16);
    EXPECT_DOUBLE_EQ(m.FBMPercent(), 20);
    // One edit gives one Modified, although the kg box was filled as well: the box filled by the
    // code must not report as if it had been typed in.
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(frame.FatChip()->Text(), TAssessment::GetLevel(table, 20.0)->Title());

    fatKg->setValue(12);
    EXPECT_DOUBLE_EQ(fatPercent->value(), 15);
    EXPECT_DOUBLE_EQ(m.FBMPercent(), 15);

    weightBox = 0;
    // The value has to differ from the 12 already in the box, because QDoubleSpinBox emits no
    // change for an equal value and the new weight would never be read.
    fatKg->setValue(13);
    EXPECT_DOUBLE_EQ(m.FBMPercent(), 0);
    EXPECT_DOUBLE_EQ(fatPercent->value(), 0);
    // Three edits so far, 20 %, 12 kg and 13 kg, with one signal for each.
    EXPECT_EQ(modified.count(), 3);
    EXPECT_DOUBLE_EQ(leanPercent->value(), 0);
}

TEST(BodyCompositionFrame, SkinfoldMethodsLockTheBoxes) {
    TFrameBodyComposition frame(nullptr, TBodyCompositionFields::Physical());
    auto* fatPercent = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbFBMPercentage"));
    auto* leanKg = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbLBMKg"));
    ASSERT_TRUE(fatPercent && leanKg);
    frame.EnableCompositionBoxes(true, 1);
    EXPECT_TRUE(fatPercent->isEnabled());
    // Both arguments must allow typing: method 2 locks the boxes although the first argument is
    // true, and false locks them below although method 0 is one that can be typed.
    frame.EnableCompositionBoxes(true, 2);
    EXPECT_FALSE(fatPercent->isEnabled());
    EXPECT_FALSE(leanKg->isEnabled());
    frame.EnableCompositionBoxes(false, 0);
    EXPECT_FALSE(fatPercent->isEnabled());
}

TEST(BodyCompositionFrame, WithoutATableTheChipKeepsItsText) {
    TFrameBodyComposition frame(nullptr, TBodyCompositionFields::Physical());
    TFaMeasu m;
    m.SetFBMPercent(30);
    frame.SetRecord(&m);
    // No fat table source is set on this frame. The chip gets a known text first, so a
    // ShowComposition that cleared or replaced it would be noticed.
    frame.FatChip()->SetLevel(QStringLiteral("antes"), QStringLiteral("$FF00FF00"));
    frame.ShowComposition();
    EXPECT_EQ(frame.FatChip()->Text(), QStringLiteral("antes"));
}

}  // namespace
