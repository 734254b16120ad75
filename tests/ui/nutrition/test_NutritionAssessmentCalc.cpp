// The nutrition assessment's rules without a server: the check before a
// save (rounding of height and weight, the three lines), what a new or a
// copied assessment starts with (from a physical one the lipids stay 0 and
// its fat-mass method comes along), the live results and the refusals for a
// member without gender or birthday, the physical-assessment record that
// goes to the report server, and the NaN guard of the save.

#include "NutritionAssessmentTestSupport.h"

#include "../assessment/AssessmentEditorCases.h"

#include "DB.Schema.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.NutAsst.CRUD.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using namespace NutritionAssessmentTest;
using TNutAssts = MemberRecordTest::TRecordsOf<TViewModelNutAsstCRUD>;

// The shared cases are run with the parts that belong to this editor: the line reported when the
// nutritionist is missing, the setters for the measures and for the nutritionist, and the check
// itself. Height and weight need no text here, so only the nutritionist's wording is tied to this
// test.
TEST(NutritionAssessmentCalc, ValidationBeforeSave) {
    AssessmentEditorCases::ExpectRequiredCases(QStringLiteral("- Nutricionista\r\n"), &TNutAsst::SetNutMeasId, &TNutAsst::SetNutrioId,
                                               &TViewModelNutAsstCRUD::ValidateNutAsst);
}

// Runs the same start twice, first with nobody signed in as a nutritionist and then with one. The
// order matters: the object that signs the nutritionist in lives to the end of the test, so the
// case without one has to come before it.
TEST(NutritionAssessmentCalc, NewAssessmentDefaults) {
    TNutAssts t(5);
    t.Member.SetGenderId(qint64(1));
    t.Member.SetBirthday(TDateTime::FromDate(1985, 3, 3));
    TViewModelNutAsstCRUD& vm = t.VM;
    {
        // Nobody signed in as a nutritionist: none set.
        vm.NewNutAsst(&t.Member);
        EXPECT_FALSE(vm.Current()->NutrioId());
        // With no nutritionist on the assessment the view model answers NoSelection instead of an
        // id; the same getter gives 77 once one is set.
        EXPECT_EQ(vm.GetNutrioId(), TViewModelNutAsstCRUD::NoSelection);
    }
    TAsNutritionist as(77, QStringLiteral("Diana"));
    // The earlier unsaved one goes.
    AssessmentEditorCases::ExpectNewAssessmentDefaults(t, [&] { vm.NewNutAsst(&t.Member); }, TStateObj::Modified);
    // The pointer is fetched only now, because the shared case has replaced the assessment made in
    // the block above. The assert after it stops the test before a null pointer is read.
    const TNutAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->NutAsstDate(), TDateTime::FromDate(2025, 12, 31));
    // The next date is two months on, kept inside the month: 31 December plus two months would be
    // 31 February, so it becomes 28 February 2026.
    EXPECT_EQ(a->NextNutAsstDate(), TDateTime::FromDate(2026, 2, 28));
    ASSERT_TRUE(a->NutrioId());
    EXPECT_EQ(a->NutrioId()->Id(), 77);
    EXPECT_EQ(a->NutrioId()->Name(), QStringLiteral("Diana"));
    EXPECT_EQ(vm.GetNutrioId(), 77);
    // No earlier assessment: goal and height start at 0, every measure too.
    ASSERT_TRUE(a->NutMeasId());
    EXPECT_EQ(a->NutMeasId()->WeightGoal(), 0);
    EXPECT_EQ(a->NutMeasId()->Height(), 0);
    EXPECT_EQ(a->NutMeasId()->TotalCholesterol(), 0);

    // Cancelling an unsaved one removes it without a server.
    MemberRecordTest::ExpectCancelDropsTheNewOne(vm, t.Host);
}

TEST(NutritionAssessmentCalc, CopyFromAPhysicalAssessment) {
    TFaMeasu fm;
    // Measures are set by field name. Fat, lean mass and water carry their physical names here and
    // their nutrition names in the check after the copy, so the two lists together spell out the
    // mapping. Fat 18.5 and lean mass 81.5 make 100 percent.
    AssessmentEditorCases::FillMeasures(fm, {{"FWeight", 81.5}, {"FWeightGoal", 76}, {"FHeight", 1.8}, {"FFBMPercent", 18.5},
                                             {"FLBMPercent", 81.5}, {"FBWPercent", 55}, {"FBloodPressureSys", 128}, {"FSkinLeg", 7},
                                             {"FPerimLeftCalf", 35.5}, {"FDiamUmeral", 6.8}, {"FBasalMetabolicRate", 1720}});
    TFAsst src;
    // The id, the comment and the trainer are filled in only to be seen missing later: the copy
    // takes the measures and the method, not the identity, notes or author of its source.
    src.SetId(9);
    src.SetFBMMethId(3);
    src.SetComments(QStringLiteral("nota"));
    src.SetNextFitAsstDate(TDateTime::FromDate(2020, 1, 1));
    src.SetFaMeasuId(&fm);
    TTrainer trainer;
    trainer.SetId(4);
    src.SetTrainerId(&trainer);

    TNutAssts t(5);
    TViewModelNutAsstCRUD& vm = t.VM;
    vm.NewNutAsst(&t.Member, &src);
    const TNutAsst* a = vm.Current();
    ASSERT_TRUE(a);
    // Id 0 here and on the measures below marks a record not yet stored. If the source's 9 came
    // along, the copy could be taken for the assessment it was made from.
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(a->FBMMethId(), 3);  // the source's method, not the default
    EXPECT_FALSE(a->Remarks().HasValue());
    EXPECT_FALSE(a->NutrioId());
    // The copy is dated on the day it is made; the source gives it no date of its own.
    EXPECT_EQ(a->NutAsstDate(), TDateTime::Today());
    const TNutMeas* m = a->NutMeasId();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Id(), 0);
    // Fat, lean mass and water go to the nutrition names; the lipids stay 0.
    AssessmentEditorCases::ExpectMeasures(vm, {{"FWeight", 81.5}, {"FWeightGoal", 76}, {"FHeight", 1.8}, {"FBodyFatMass", 18.5},
                                               {"FBodyLowMass", 81.5}, {"FBodyWater", 55}, {"FBloodPressureSys", 128}, {"FSkinLeg", 7},
                                               {"FPerimLeftCalf", 35.5}, {"FDiamUmeral", 6.8}, {"FBasalMetabolicRate", 1720},
                                               {"FTotalCholesterol", 0}, {"FHDLCholesterol", 0}, {"FLDLCholesterol", 0}, {"FTriglycerides", 0}});

    // Anything but an assessment: nothing happens.
    ASSERT_EQ(vm.Count(), 1);
    // TNutMeas is a record, but neither kind of assessment, so it serves as the wrong source. The
    // count of 1 asserted above is the state that must remain.
    AssessmentEditorCases::ExpectNoCopyOf(vm, t.Member, TNutMeas());
}

// Here both sides use the same field names, and the four lipids are filled with values other than
// 0, so a copy that treated this source like a physical one would show up at once.
TEST(NutritionAssessmentCalc, CopyFromANutritionAssessmentTakesTheLipids) {
    TNutMeas nm;
    nm.SetId(41);
    AssessmentEditorCases::FillMeasures(nm, {{"FWeight", 66}, {"FBodyFatMass", 27}, {"FBodyLowMass", 73}, {"FTotalCholesterol", 210},
                                             {"FHDLCholesterol", 55}, {"FLDLCholesterol", 130}, {"FTriglycerides", 150}, {"FSkinChest", 9}});
    TNutAsst src;
    src.SetId(12);
    src.SetFBMMethId(2);
    // The physical case covers the private remarks and this one the remarks for the member;
    // neither may reach a new assessment.
    src.SetMemberRemarks(QStringLiteral("para o cliente"));
    src.SetNutMeasId(&nm);

    TNutAssts t(5);
    TViewModelNutAsstCRUD& vm = t.VM;
    vm.NewNutAsst(&t.Member, &src);
    const TNutAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->FBMMethId(), 2);
    EXPECT_FALSE(a->MemberRemarks().HasValue());
    const TNutMeas* m = a->NutMeasId();
    // The copy needs measures of its own. If both assessments shared one object, typing in the new
    // one would change the old one too.
    ASSERT_NE(m, &nm);
    EXPECT_EQ(m->Id(), 0);
    AssessmentEditorCases::ExpectMeasures(vm, {{"FWeight", 66}, {"FBodyFatMass", 27}, {"FBodyLowMass", 73}, {"FTotalCholesterol", 210},
                                               {"FHDLCholesterol", 55}, {"FLDLCholesterol", 130}, {"FTriglycerides", 150}, {"FSkinChest", 9}});
}

// A record of a 35-year-old on 5 January 2026.
struct TNutFixture {
    TMember Member;
    TNutMeas Measures;
    // Asst points at Measures, so a test can set measures after construction and the calculation
    // still sees them. Measures is declared first and is therefore destroyed last. A copied
    // fixture would go on pointing at the measures of the original.
    TNutAsst Asst;
    TNutFixture() {
        Member.SetId(1);
        Member.SetGenderId(qint64(0));
        // The birthday in June has not come round by 5 January, so the age is 35 and not the 36
        // that 2026 minus 1990 gives.
        Member.SetBirthday(TDateTime::FromDate(1990, 6, 1));
        Asst.SetNutAsstDate(TDateTime::FromDate(2026, 1, 5));
        Asst.SetFBMMethId(2);
        Asst.SetNutMeasId(&Measures);
    }
};

TEST(NutritionAssessmentCalc, LiveResultsAndTheirLevels) {
    TNutFixture f;
    f.Measures.SetWeight(70);
    f.Measures.SetHeight(1.75);
    f.Measures.SetPerimWaist(80);
    f.Measures.SetPerimHip(100);
    f.Measures.SetBloodPressureSys(150);
    f.Measures.SetBloodPressureDia(70);
    // The expected titles and colours are looked up in the same tables the calculation gets, so
    // the test checks which table and value are used and does not depend on the wording of a
    // level.
    const TFAsstFixedTables fixed = TFAsstFixedTables::Load();
    TLevelList fat;
    QString error;
    const TNutAsstCalc c = NutAsstCalc::Calculate(f.Asst, &f.Member, fixed, fat, error);
    EXPECT_TRUE(error.isEmpty());
    // The descriptions are written with the program's decimal separator; a fixed comma or point
    // here would fail under other settings.
    const QString sep = QString(TFormatSettings::Global().DecimalSeparator);
    EXPECT_EQ(c.NutAsstDateDesc, QStringLiteral("05-01-2026"));
    EXPECT_EQ(c.FBMMethIdDesc, QStringLiteral("Jackson Pollock 3"));
    // 70 / (1.75 * 1.75) is 22.857, rounded to two decimals. The rounded figure is also the one
    // that picks the level.
    EXPECT_DOUBLE_EQ(c.BMI, 22.86);
    EXPECT_EQ(c.BMIDesc, QStringLiteral("22") + sep + QStringLiteral("86 - ") + TAssessment::GetLevel(fixed.BMI, 22.86)->Title());
    EXPECT_EQ(c.BMIColor, TAssessment::GetLevel(fixed.BMI, 22.86)->LevelColor());
    EXPECT_EQ(c.BloodPressureSysDesc, TAssessment::GetLevel(fixed.BloodPreSys, 150)->Title());
    EXPECT_EQ(c.BloodPressureDiaDescColor, TAssessment::GetLevel(fixed.BloodPreDia, 70)->LevelColor());
    // Waist 80 over hip 100 is 0.8, shown with two decimals as 0.80.
    EXPECT_EQ(c.WHRIdDescription, QStringLiteral("0") + sep + QStringLiteral("80 - ") + TAssessment::GetLevel(fixed.WHR, 0.8)->Title());
    // The body-fat table of a man of 35.
    TLevelList expected;
    TAssessment::LoadBFRRefTable(expected, TGender::Male, 35);
    ASSERT_EQ(fat.size(), expected.size());
    // Two empty tables would also be equal in size, so this check is needed before the first
    // entries are read.
    ASSERT_FALSE(fat.empty());
    EXPECT_EQ(fat.front()->Title(), expected.front()->Title());
}

TEST(NutritionAssessmentCalc, MemberWithoutGenderOrBirthdayIsRefused) {
    AssessmentEditorCases::ExpectRefusedWithoutGenderOrBirthday<TNutAsstCalc>([](bool aGender, bool aBirthday, QString& aError) {
        // A fresh fixture for each call keeps one combination of gender and birthday from leaking
        // into the next. Weight and height are valid, so only the member can be the cause of a
        // refusal.
        TNutFixture f;
        f.Member.SetGenderId(aGender ? TNullable<qint64>(1) : TNullable<qint64>());
        f.Member.SetBirthday(aBirthday ? TNullable<TDateTime>(TDateTime::FromDate(1990, 1, 1)) : TNullable<TDateTime>());
        f.Measures.SetWeight(70);
        f.Measures.SetHeight(1.75);
        TLevelList fat;
        // The list must hold something beforehand, or finding it empty afterwards would prove
        // nothing.
        TAssessment::LoadBFRRefTable(fat, TGender::Male, 30);  // an old table is dropped
        const TNutAsstCalc calc = NutAsstCalc::Calculate(f.Asst, &f.Member, TFAsstFixedTables::Load(), fat, aError);
        EXPECT_TRUE(calc.NutAsstDateDesc.isEmpty());
        EXPECT_TRUE(fat.empty());
        return calc;
    });
}

TEST(NutritionAssessmentCalc, WithoutALoadedMemberNothingIsRefused) {
    TNutAssts t(5);
    TViewModelNutAsstCRUD& vm = t.VM;
    t.Member.SetGenderId(qint64(0));  // no birthday
    // The spy is in place before the assessment is made, so a refusal during the start would be
    // counted as well.
    QSignalSpy refused(&vm, &TViewModelNutAsstCRUD::CalcRefused);
    // Without a member set (no load) nothing is refused.
    vm.NewNutAsst(&t.Member);
    vm.SetMeasure(QStringLiteral("FWeight"), 70);
    EXPECT_EQ(refused.count(), 0);
    // The description shows that the calculation did run; without it, a count of zero refusals
    // could simply mean that nothing was calculated.
    EXPECT_FALSE(vm.Calc().BMIDesc.isEmpty());
}

TEST(NutritionAssessmentCalc, PrintRecordIsAPhysicalAssessmentWithoutLipids) {
    TMember member;
    member.SetId(8);
    member.SetName(QStringLiteral("Ana Sócia"));
    member.SetCustomCod(QStringLiteral("S00008"));
    member.SetBirthday(TDateTime::FromDate(1980, 2, 2));
    TNutrio nutrio;
    nutrio.SetId(3);
    nutrio.SetName(QStringLiteral("Diana Nutricionista"));
    // No two of these figures are equal, so a value that lands in the wrong field of the physical
    // record fails its check.
    TNutMeas m;
    m.SetId(55);
    m.SetWeight(70.5);
    m.SetWeightGoal(65);
    m.SetHeight(1.66);
    m.SetBodyFatMass(24.5);
    m.SetBodyLowMass(75.5);
    m.SetBodyWater(52);
    m.SetSkinThigh(14);
    m.SetPerimHip(99.5);
    m.SetDiamFemur(9.4);
    m.SetRestHeartRate(62);
    m.SetTotalCholesterol(230);
    TNutAsst a;
    a.SetId(21);
    a.SetNutAsstDate(TDateTime::FromDate(2025, 11, 3));
    a.SetNextNutAsstDate(TDateTime::FromDate(2026, 1, 3));
    a.SetFBMMethId(3);
    a.SetRemarks(QStringLiteral("privado"));
    a.SetMemberRemarks(QStringLiteral("para a app"));
    a.SetRecVersion(TDateTime::FromDate(2025, 11, 4));
    a.SetMemberId(&member);
    a.SetNutrioId(&nutrio);
    a.SetNutMeasId(&m);

    // The arena holds what PrintRecord makes, so it has to outlive every use of the returned
    // pointer.
    TObjectArena arena;
    const TFAsst* f = NutAsstCalc::PrintRecord(a, arena);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Id(), 21);
    EXPECT_EQ(f->FitAsstDate(), a.NutAsstDate());
    EXPECT_EQ(f->NextFitAsstDate(), a.NextNutAsstDate());
    EXPECT_EQ(f->FBMMethId(), 3);
    // The private remarks travel as the comments of the physical record, while the remarks for the
    // member keep their name.
    EXPECT_EQ(f->Comments().ValueOr(QString()), QStringLiteral("privado"));
    EXPECT_EQ(f->MemberRemarks().ValueOr(QString()), QStringLiteral("para a app"));
    EXPECT_EQ(f->RecVersion(), a.RecVersion());
    ASSERT_TRUE(f->MemberId());
    EXPECT_EQ(f->MemberId()->Id(), 8);
    EXPECT_EQ(f->MemberId()->Name(), QStringLiteral("Ana Sócia"));
    EXPECT_EQ(f->MemberId()->CustomCod(), QStringLiteral("S00008"));
    EXPECT_EQ(f->MemberId()->Birthday().ValueOr(TDateTime()), TDateTime::FromDate(1980, 2, 2));
    // The nutritionist takes the trainer's place in the physical record, with id and name.
    ASSERT_TRUE(f->TrainerId());
    EXPECT_EQ(f->TrainerId()->Id(), 3);
    EXPECT_EQ(f->TrainerId()->Name(), QStringLiteral("Diana Nutricionista"));
    const TFaMeasu* fm = f->FaMeasuId();
    ASSERT_TRUE(fm);
    EXPECT_EQ(fm->Id(), 55);
    EXPECT_EQ(fm->Weight(), 70.5);
    EXPECT_EQ(fm->WeightGoal(), 65);
    EXPECT_EQ(fm->Height(), 1.66);
    EXPECT_EQ(fm->FBMPercent(), 24.5);
    EXPECT_EQ(fm->LBMPercent(), 75.5);
    EXPECT_EQ(fm->BWPercent(), 52);
    EXPECT_EQ(fm->SkinThigh(), 14);
    EXPECT_EQ(fm->PerimHip(), 99.5);
    EXPECT_EQ(fm->DiamFemur(), 9.4);
    EXPECT_EQ(fm->RestHeartRate(), 62);
}

TEST(NutritionAssessmentCalc, SaveTurnsAPercentageThatIsNotANumberIntoZero) {
    // The check refuses (no nutritionist) after the repair, so no server is asked.
    TNutAssts t(5);
    TViewModelNutAsstCRUD& vm = t.VM;
    t.New();
    vm.CurrentMeasures()->SetBodyFatMass(std::numeric_limits<double>::quiet_NaN());
    vm.CurrentMeasures()->SetBodyLowMass(std::numeric_limits<double>::infinity());
    QSignalSpy saved(&vm, &TViewModelNutAsstCRUD::Saved);
    vm.SaveUpdate(false);
    // The refusal is reported through the same signal as a finished save, with false and the
    // message as its arguments. It arrives during the call, so no waiting is needed, and the
    // assert protects the reads of the first entry.
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.at(0).at(0).toBool());
    EXPECT_TRUE(saved.at(0).at(1).toString().contains(QStringLiteral("- Nutricionista")));
    // A NaN is unequal to every number, 0 included, so this comparison fails if the repair was
    // skipped.
    EXPECT_EQ(vm.CurrentMeasures()->BodyFatMass(), 0);
    EXPECT_EQ(vm.CurrentMeasures()->BodyLowMass(), 0);
}

}  // namespace
