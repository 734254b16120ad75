// The physical assessment's rules without a server: the live results of a
// record (BMI text, levels of values left at 0, the VO2 and heart rate that
// need the record's own member), the refusals for a member without gender
// or birthday (said once, fields left empty), the check before a save, the
// VO2 inputs per method, the one-mile time in seconds, and what a new or a
// pre-filled assessment starts with.

#include "AssessmentEditorCases.h"
#include "AssessmentsTestSupport.h"

#include "DB.Schema.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.FAsst.CRUDV2.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using TFAssts = MemberRecordTest::TRecordsOf<TViewModelFAsstCRUDV2>;

// An assessment of a 35-year-old man on 5 January 2026, with its own member.
struct TFixtureAsst {
    // The member handed to the calculation as its own argument. RecordMember below is the one the
    // assessment points to. Both start with the same id, gender and birthday, so a test can spoil
    // one of them and see which results depend on it.
    TMember Member;
    TMember RecordMember;
    TFaMeasu Measures;
    TFAsst Asst;
    // The assessment keeps pointers to RecordMember and Measures of this same fixture, so a test
    // may still change them after construction and the next calculation sees it. A copied fixture
    // would point into the original one. The assessment is declared last and so is destroyed
    // first, before the objects it points to.
    TFixtureAsst() {
        Member.SetId(1);
        Member.SetGenderId(qint64(0));
        Member.SetBirthday(TDateTime::FromDate(1990, 6, 1));
        RecordMember.SetId(1);
        RecordMember.SetGenderId(qint64(0));
        RecordMember.SetBirthday(TDateTime::FromDate(1990, 6, 1));
        // The birthday of 1 June is not reached by 5 January, so the age is 2026 - 1990 - 1 = 35,
        // the number the heart rate test expects.
        Asst.SetFitAsstDate(TDateTime::FromDate(2026, 1, 5));
        Asst.SetMemberId(&RecordMember);
        Asst.SetFaMeasuId(&Measures);
    }
};

// Runs one full calculation on the fixture. The member tables start empty on each call, so no
// result can lean on tables loaded for an earlier member or date.
TFAsstCalc CalcOf(TFixtureAsst& f, QString* aError = nullptr) {
    const TFAsstFixedTables fixed = TFAsstFixedTables::Load();
    TFAsstMemberTables tables;
    QString error;
    TFAsstCalc c = FAsstCalc::Calculate(f.Asst, &f.Member, fixed, tables, error);
    // Without aError the message is dropped, and a refusal then shows only as empty result fields.
    if (aError) *aError = error;
    return c;
}

TEST(AssessmentEditorCalc, BodyMassIndexTextAndLevel) {
    TFixtureAsst f;
    f.Measures.SetWeight(70);
    f.Measures.SetHeight(1.75);
    const TFAsstCalc c = CalcOf(f);
    // 70 / (1.75 * 1.75) = 22.857, rounded to two decimals.
    EXPECT_DOUBLE_EQ(c.BMI, 22.86);
    const TLevelList bmi = TFAsstFixedTables::Load().BMI;
    // The separator comes from the global format settings, as in the text under test, so the check
    // holds with a comma as well as with a point.
    const QString sep = QString(TFormatSettings::Global().DecimalSeparator);
    // The expected level is looked up with the rounded 22.86, the same number that the text shows.
    EXPECT_EQ(c.BMIDesc, QStringLiteral("22") + sep + QStringLiteral("86 - ") + TAssessment::GetLevel(bmi, 22.86)->Title());
    EXPECT_EQ(c.BMIColor, TAssessment::GetLevel(bmi, 22.86)->LevelColor());

    // A height of 0 would be a division by zero. The index has to come out as 0, and the text
    // still carries two decimals and the title of the level for 0.
    f.Measures.SetHeight(0);
    const TFAsstCalc zero = CalcOf(f);
    EXPECT_EQ(zero.BMI, 0);
    EXPECT_EQ(zero.BMIDesc, QStringLiteral("0") + sep + QStringLiteral("00 - ") + TAssessment::GetLevel(bmi, 0.0)->Title());
}

TEST(AssessmentEditorCalc, EveryGroupFilledForAKnownMember) {
    TFixtureAsst f;
    f.Asst.SetMHRMethId(1);
    f.Asst.SetFBMMethId(1);
    f.Measures.SetPerimWaist(80);
    f.Measures.SetPerimHip(100);
    f.Measures.SetBloodPressureSys(125);
    f.Measures.SetBloodPressureDia(82);
    const TFAsstCalc c = CalcOf(f);
    EXPECT_EQ(c.FitAsstDateDesc, QStringLiteral("05-01-2026"));
    // The 35 is the age on the assessment date, not on the day the test runs, so the expected
    // number does not drift with time.
    EXPECT_EQ(c.MaxHeartRate, QStringLiteral("Freq. máxima: %1").arg(TAssessment::MaxHeartRate(35, TMHRMethods(1))));
    EXPECT_EQ(c.FBMMethIdDesc, QStringLiteral("Bioimpedância"));
    EXPECT_EQ(c.MHRMethIdDesc, QStringLiteral("Karvonen e Col, 1957"));
    // No VO2 or flexibility method was set, and an unset method has a text of its own instead of
    // an empty one.
    EXPECT_EQ(c.VO2MethIdDesc, QStringLiteral("Indefinido"));
    EXPECT_EQ(c.FlexMethIdDesc, QStringLiteral("Indefinido"));
    const TFAsstFixedTables fixed = TFAsstFixedTables::Load();
    // Blood pressure levels are looked up with a whole number, hence the qint32. The ratios and
    // indexes use a double.
    EXPECT_EQ(c.BloodPressureSysDesc, TAssessment::GetLevel(fixed.BloodPreSys, qint32(125))->Title());
    EXPECT_EQ(c.BloodPressureDiaDesc, TAssessment::GetLevel(fixed.BloodPreDia, qint32(82))->Title());
    // Waist over hip is 80 / 100, written with two decimals as 0.80 in front of the level title.
    EXPECT_TRUE(c.FaWHRIdDescription.startsWith(QStringLiteral("0") + TFormatSettings::Global().DecimalSeparator + QStringLiteral("80 - ")));
    // The abdominal and push-up counts were never set, yet both get a description: a count of 0
    // has a level too.
    EXPECT_FALSE(c.EndAbdominalDescription.isEmpty());
    EXPECT_FALSE(c.EndPUDescription.isEmpty());
}

TEST(AssessmentEditorCalc, UntestedValuesStillGetTheirLevel) {
    TFixtureAsst f;
    f.Measures.SetWeight(80);
    TFAsstMemberTables tables;
    // Loaded for the same member and the same date as the calculation below, so the expected
    // levels are read from the reference rows that apply to it.
    FAsstCalc::LoadMemberRefTables(f.Member, f.Asst.FitAsstDate(), tables);
    const TFAsstCalc c = CalcOf(f);
    // Flexibility "Indefinido" with a reach of 0: the level of 0.
    EXPECT_EQ(c.FlexDescription, TAssessment::GetLevel(tables.Flex, 0.0)->Title());
    EXPECT_EQ(c.FlexDescriptionColor, TAssessment::GetLevel(tables.Flex, 0.0)->LevelColor());
    // VO2 "Indefinido": 0.00 with the level of 0.
    EXPECT_EQ(c.VO2MaxDescription, QStringLiteral("0") + TFormatSettings::Global().DecimalSeparator + QStringLiteral("00 - ") +
                                       TAssessment::GetLevel(tables.VO2, 0.0)->Title());
    EXPECT_EQ(c.EndAbdominalDescription, TAssessment::GetLevel(tables.EndAbdominal, qint32(0))->Title());
}

TEST(AssessmentEditorCalc, RecordMemberWithoutBirthdayLeavesVO2AndHeartRateEmpty) {
    TFixtureAsst f;
    // Only the record's own member loses the birthday. The member passed to the calculation keeps
    // it, so the reference tables still load and the other groups are filled.
    f.RecordMember.SetBirthday({});
    // Method 2 needs nothing but a distance, and it gets one, so the empty VO2 text below cannot
    // be put down to a missing input.
    f.Asst.SetVO2MethId(2);
    f.Measures.SetVO2Distance(2400);
    const TFAsstCalc c = CalcOf(f);
    EXPECT_TRUE(c.VO2MaxDescription.isEmpty());
    EXPECT_TRUE(c.MaxHeartRate.isEmpty());
    EXPECT_FALSE(c.FlexDescription.isEmpty());
    EXPECT_FALSE(c.BMIDesc.isEmpty());
}

TEST(AssessmentEditorCalc, MemberWithoutGenderOrBirthdayIsRefused) {
    // The shared cases call this with flags for what the member has. A false flag clears that
    // value, and the error text goes back through aError for the shared checks.
    AssessmentEditorCases::ExpectRefusedWithoutGenderOrBirthday<TFAsstCalc>([](bool aGender, bool aBirthday, QString& aError) {
        TFixtureAsst f;
        if (!aGender) f.Member.SetGenderId({});
        if (!aBirthday) f.Member.SetBirthday({});
        const TFAsstCalc calc = CalcOf(f, &aError);
        // Even the date text, which needs nothing from the member, stays empty: a refusal leaves
        // no half-filled result.
        EXPECT_TRUE(calc.FitAsstDateDesc.isEmpty());
        return calc;
    });
    // With gender and no birthday the flexibility table is filled first.
    TFixtureAsst f;
    f.Member.SetBirthday({});
    TFAsstMemberTables tables;
    // Called directly, the loader throws, while the calculation above hands back a message. The
    // tables keep what was loaded before the throw, so a filled flexibility table does not mean
    // that the VO2 table is there as well.
    EXPECT_THROW(FAsstCalc::LoadMemberRefTables(f.Member, f.Asst.FitAsstDate(), tables), ESysError);
    EXPECT_FALSE(tables.Flex.empty());
    EXPECT_TRUE(tables.VO2.empty());
}

TEST(AssessmentEditorCalc, ValidationBeforeSave) {
    // The cases are shared with other editors. The setters and the validation come in as pointers,
    // and the trainer line is the text this kind of assessment adds.
    AssessmentEditorCases::ExpectRequiredCases(QStringLiteral("- Professor\r\n"), &TFAsst::SetFaMeasuId, &TFAsst::SetTrainerId,
                                               &TViewModelFAsstCRUDV2::ValidateFAsst);
}

TEST(AssessmentEditorCalc, VO2InputsPerMethod) {
    struct TCase {
        int Method;
        bool Distance, Time, HeartRate, Speed;
    };
    // Method 0 is no test chosen and 9 is no known method: both ask for no input at all. The
    // others each need their own set, for example 1 takes time and heart rate but no distance.
    for (const TCase& c : {TCase{0, false, false, false, false}, TCase{1, false, true, true, false}, TCase{2, true, false, false, false},
                           TCase{3, false, false, true, true}, TCase{4, false, false, true, false}, TCase{9, false, false, false, false}}) {
        SCOPED_TRACE(c.Method);
        const TVO2Inputs in = TVO2Inputs::Of(c.Method);
        EXPECT_EQ(in.Distance, c.Distance);
        EXPECT_EQ(in.Time, c.Time);
        EXPECT_EQ(in.HeartRate, c.HeartRate);
        EXPECT_EQ(in.Speed, c.Speed);
    }
}

TEST(AssessmentEditorCalc, OneMileTimeInSecondsAndBack) {
    // The record keeps minutes with a fraction: 15.5 minutes are 930 seconds.
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(15.5), 15 * 60 + 30);
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(0), 0);
    // 0.0083333 min is half a second: the tie goes to the even second.
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(0.5 / 60), 0);
    // 1.5 seconds is a tie as well and goes up to the even 2. Rounding halves up would also give 2
    // here but 1 in the line above, so it takes both checks to pin the rule.
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(1.5 / 60), 2);

    TFAssts t(5);
    t.New();
    t.VM.SetVO2TimeSeconds(16 * 60 + 20);
    // The way back divides by 60: 980 seconds are 16.3333 minutes, which has no exact value, hence
    // the tolerance.
    EXPECT_NEAR(t.VM.CurrentMeasures()->VO2TimeSpent(), 16.3333, 1e-4);
}

TEST(AssessmentEditorCalc, NewAssessmentDefaults) {
    TFAssts t(5);
    t.Member.SetGenderId(qint64(1));
    t.Member.SetBirthday(TDateTime::FromDate(1985, 3, 3));
    // The creation is passed as a function, so the shared check decides when it runs and can look
    // at the state before and after it.
    AssessmentEditorCases::ExpectNewAssessmentDefaults(t, [&] { t.VM.NewFAsst(&t.Member); }, TStateObj::New);
    const TFAsst* a = t.VM.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->FitAsstDate(), TDateTime::FromDate(2025, 12, 31));
    EXPECT_EQ(a->MHRMethId() + a->VO2MethId() + a->FlexMethId(), 0);
    EXPECT_FALSE(a->TrainerId());  // nobody signed in as a trainer
    EXPECT_EQ(a->FaMeasuId()->WeightGoal(), 0);
    // The record has no trainer, and the view model turns that into NoSelection, so callers get a
    // plain number and need no null check.
    EXPECT_EQ(t.VM.GetTrainerId(), TViewModelFAsstCRUDV2::NoSelection);
}

TEST(AssessmentEditorCalc, ANewOneReplacesAnUnsavedOne) {
    TFAssts t(5);
    t.New();
    // The first new assessment is neither saved nor cancelled here. The second takes its place, so
    // the count stays at 1 and one cancel is enough to drop it.
    t.New();
    EXPECT_EQ(t.VM.Count(), 1);
    MemberRecordTest::ExpectCancelDropsTheNewOne(t.VM, t.Host);
}

TEST(AssessmentEditorCalc, PrefillFromAPhysicalAssessment) {
    TFixtureAsst src;
    // The id and the comments are given values only so that their absence in the copy below proves
    // something.
    src.Asst.SetId(9);
    src.Asst.SetFBMMethId(3);
    src.Asst.SetMHRMethId(2);
    src.Asst.SetVO2MethId(1);
    src.Asst.SetFlexMethId(1);
    src.Asst.SetComments(QStringLiteral("nota"));
    src.Asst.SetNextFitAsstDate(TDateTime::FromDate(2020, 1, 1));
    // All the values differ, so two fields swapped while copying would show. The reach of -3
    // checks that a negative value survives.
    AssessmentEditorCases::FillMeasures(src.Measures, {{"FWeight", 81.5}, {"FHeight", 1.8}, {"FFBMPercent", 18}, {"FSkinLeg", 7},
                                                       {"FPerimLeftCalf", 35.5}, {"FVO2TimeSpent", 14.25}, {"FVO2Distance", 2500},
                                                       {"FVO2HeartRate", 140}, {"FVO2Speed", 6.5}, {"FEndPushUps", 22}, {"FFlexMaxReach", -3}});

    TFAssts t(5);
    TViewModelFAsstCRUDV2& vm = t.VM;
    vm.NewFAsst(&t.Member, &src.Asst);
    const TFAsst* a = vm.Current();
    ASSERT_TRUE(a);
    // The copy is a new record: with the source's id or Guid it would pass for the assessment it
    // was made from.
    EXPECT_EQ(a->Id(), 0);
    EXPECT_FALSE(a->Guid().HasValue());
    EXPECT_FALSE(a->Comments().HasValue());
    EXPECT_EQ(a->FBMMethId(), 3);
    EXPECT_EQ(a->MHRMethId(), 2);
    EXPECT_EQ(a->VO2MethId(), 1);
    EXPECT_EQ(a->FlexMethId(), 1);
    // The source is dated 5 January 2026, but the copy is dated on the day it is made.
    EXPECT_EQ(a->FitAsstDate(), TDateTime::Today());
    // The Ebbeling speed is not copied.
    AssessmentEditorCases::ExpectMeasures(vm, {{"FWeight", 81.5}, {"FFBMPercent", 18}, {"FSkinLeg", 7}, {"FPerimLeftCalf", 35.5},
                                               {"FVO2TimeSpent", 14.25}, {"FVO2Distance", 2500}, {"FVO2HeartRate", 140}, {"FVO2Speed", 0},
                                               {"FEndPushUps", 22}, {"FFlexMaxReach", -3}});
    // The copy has measures of its own, so editing it leaves the source assessment as it was.
    EXPECT_NE(a->FaMeasuId(), &src.Measures);
}

TEST(AssessmentEditorCalc, PrefillFromANutritionAssessment) {
    TNutMeas nm;
    AssessmentEditorCases::FillMeasures(nm, {{"FWeight", 66}, {"FWeightGoal", 60}, {"FHeight", 1.62}, {"FBodyFatMass", 29}, {"FBodyLowMass", 71},
                                             {"FBodyWater", 54}, {"FSkinChest", 9}, {"FPerimHip", 99}, {"FBasalMetabolicRate", 1400}});
    TNutAsst n;
    n.SetId(3);
    n.SetFBMMethId(2);
    n.SetNutMeasId(&nm);

    TFAssts t(5);
    TViewModelFAsstCRUDV2& vm = t.VM;
    vm.NewFAsst(&t.Member, &n);
    const TFAsst* a = vm.Current();
    ASSERT_TRUE(a);
    // The fat method is the only one of the four methods that crosses over from a nutrition
    // assessment.
    EXPECT_EQ(a->FBMMethId(), 2);
    EXPECT_EQ(a->MHRMethId(), 0);
    EXPECT_EQ(a->VO2MethId(), 0);
    EXPECT_EQ(a->FlexMethId(), 0);
    // Fat, lean mass and water come from the nutrition names; the physical
    // tests stay empty.
    AssessmentEditorCases::ExpectMeasures(vm, {{"FWeight", 66}, {"FWeightGoal", 60}, {"FFBMPercent", 29}, {"FLBMPercent", 71}, {"FBWPercent", 54},
                                               {"FSkinChest", 9}, {"FPerimHip", 99}, {"FBasalMetabolicRate", 1400}, {"FVO2Distance", 0},
                                               {"FVO2HeartRate", 0}, {"FEndPushUps", 0}, {"FEndAbdominal", 0}, {"FFlexMaxReach", 0}});

    // Another kind of object changes nothing.
    ASSERT_EQ(vm.Count(), 1);
    // A member is neither kind of assessment. The count is asserted first, so the shared check
    // starts from a known single record.
    AssessmentEditorCases::ExpectNoCopyOf(vm, t.Member, TMember());
}

TEST(AssessmentEditorCalc, EditsReportModifiedAndRecalculate) {
    TFAssts t(5);
    t.New();
    TViewModelFAsstCRUDV2& vm = t.VM;
    AssessmentsTest::TTestHost& host = t.Host;
    // Creating the assessment has already reported to the host. Cleared here, the list holds only
    // the edits that follow.
    host.States.clear();
    vm.SetMeasure(QStringLiteral("FWeight"), 70);
    vm.SetMeasure(QStringLiteral("FHeight"), 1.75);
    // No call asks for the calculation: setting a measure has already brought the results up to
    // date.
    EXPECT_DOUBLE_EQ(vm.Calc().BMI, 22.86);
    // 12.9 is cut to 12, not rounded to 13.
    vm.SetMeasure(QStringLiteral("FEndPushUps"), 12.9);  // a whole field keeps the whole part
    EXPECT_EQ(vm.CurrentMeasures()->EndPushUps(), 12);
    vm.SetVO2Method(2);
    EXPECT_EQ(vm.Calc().VO2MethIdDesc, QStringLiteral("Teste de Cooper (12 minutos)"));
    vm.SetTrainer(7, QStringLiteral("Rui"));
    EXPECT_EQ(vm.GetTrainerId(), 7);
    // Two measures, the push-ups, the VO2 method and the trainer make five edits, each reported
    // exactly once.
    EXPECT_EQ(host.States.size(), 5);
    for (TStateObj s : host.States) EXPECT_EQ(s, TStateObj::Modified);
    // An unknown field is ignored.
    vm.SetMeasure(QStringLiteral("FNoSuchField"), 1);
    // An ignored field must not report either, or the screen would lock for a change that never
    // happened.
    EXPECT_EQ(host.States.size(), 5);
}

}  // namespace
