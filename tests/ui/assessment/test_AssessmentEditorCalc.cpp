// The physical assessment's rules without a server: the live results of a
// record (BMI text, levels of values left at 0, the VO2 and heart rate that
// need the record's own member), the refusals for a member without gender
// or birthday (said once, fields left empty), the check before a save, the
// VO2 inputs per method, the one-mile time in seconds, and what a new or a
// pre-filled assessment starts with.

#include "AssessmentRequiredCases.h"
#include "AssessmentsTestSupport.h"

#include "DB.Schema.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.FAsst.CRUDV2.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// An assessment of a 35-year-old man on 5 January 2026, with its own member.
struct TFixtureAsst {
    TMember Member;
    TMember RecordMember;
    TFaMeasu Measures;
    TFAsst Asst;
    TFixtureAsst() {
        Member.SetId(1);
        Member.SetGenderId(qint64(0));
        Member.SetBirthday(TDateTime::FromDate(1990, 6, 1));
        RecordMember.SetId(1);
        RecordMember.SetGenderId(qint64(0));
        RecordMember.SetBirthday(TDateTime::FromDate(1990, 6, 1));
        Asst.SetFitAsstDate(TDateTime::FromDate(2026, 1, 5));
        Asst.SetMemberId(&RecordMember);
        Asst.SetFaMeasuId(&Measures);
    }
};

// The measures of the view model's current assessment, field by field (a
// field name the record does not have fails).
struct TAsstCalcMeasure {
    const char* Field;
    double Value;
};
void AsstCalcExpectMeasures(const TViewModelFAsstCRUDV2& aVM, std::initializer_list<TAsstCalcMeasure> aMeasures) {
    for (const TAsstCalcMeasure& c : aMeasures) {
        const QString field = QString::fromLatin1(c.Field);
        EXPECT_TRUE(TFaMeasu::StaticMeta.FindField(field)) << c.Field;
        EXPECT_DOUBLE_EQ(aVM.Measure(field), c.Value) << c.Field;
    }
}

TFAsstCalc CalcOf(TFixtureAsst& f, QString* aError = nullptr) {
    const TFAsstFixedTables fixed = TFAsstFixedTables::Load();
    TFAsstMemberTables tables;
    QString error;
    TFAsstCalc c = FAsstCalc::Calculate(f.Asst, &f.Member, fixed, tables, error);
    if (aError) *aError = error;
    return c;
}

TEST(AssessmentEditorCalc, BodyMassIndexTextAndLevel) {
    TFixtureAsst f;
    f.Measures.SetWeight(70);
    f.Measures.SetHeight(1.75);
    const TFAsstCalc c = CalcOf(f);
    EXPECT_DOUBLE_EQ(c.BMI, 22.86);
    const TLevelList bmi = TFAsstFixedTables::Load().BMI;
    const QString sep = QString(TFormatSettings::Global().DecimalSeparator);
    EXPECT_EQ(c.BMIDesc, QStringLiteral("22") + sep + QStringLiteral("86 - ") + TAssessment::GetLevel(bmi, 22.86)->Title());
    EXPECT_EQ(c.BMIColor, TAssessment::GetLevel(bmi, 22.86)->LevelColor());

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
    EXPECT_EQ(c.MaxHeartRate, QStringLiteral("Freq. máxima: %1").arg(TAssessment::MaxHeartRate(35, TMHRMethods(1))));
    EXPECT_EQ(c.FBMMethIdDesc, QStringLiteral("Bioimpedância"));
    EXPECT_EQ(c.MHRMethIdDesc, QStringLiteral("Karvonen e Col, 1957"));
    EXPECT_EQ(c.VO2MethIdDesc, QStringLiteral("Indefinido"));
    EXPECT_EQ(c.FlexMethIdDesc, QStringLiteral("Indefinido"));
    const TFAsstFixedTables fixed = TFAsstFixedTables::Load();
    EXPECT_EQ(c.BloodPressureSysDesc, TAssessment::GetLevel(fixed.BloodPreSys, qint32(125))->Title());
    EXPECT_EQ(c.BloodPressureDiaDesc, TAssessment::GetLevel(fixed.BloodPreDia, qint32(82))->Title());
    EXPECT_TRUE(c.FaWHRIdDescription.startsWith(QStringLiteral("0") + TFormatSettings::Global().DecimalSeparator + QStringLiteral("80 - ")));
    EXPECT_FALSE(c.EndAbdominalDescription.isEmpty());
    EXPECT_FALSE(c.EndPUDescription.isEmpty());
}

TEST(AssessmentEditorCalc, UntestedValuesStillGetTheirLevel) {
    TFixtureAsst f;
    f.Measures.SetWeight(80);
    TFAsstMemberTables tables;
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
    f.RecordMember.SetBirthday({});
    f.Asst.SetVO2MethId(2);
    f.Measures.SetVO2Distance(2400);
    const TFAsstCalc c = CalcOf(f);
    EXPECT_TRUE(c.VO2MaxDescription.isEmpty());
    EXPECT_TRUE(c.MaxHeartRate.isEmpty());
    EXPECT_FALSE(c.FlexDescription.isEmpty());
    EXPECT_FALSE(c.BMIDesc.isEmpty());
}

TEST(AssessmentEditorCalc, MemberWithoutGenderOrBirthdayIsRefused) {
    struct TCase {
        const char* Name;
        bool Gender, Birthday;
        const char* Field;
    };
    for (const TCase& c : {TCase{"no gender", false, true, "Sexo"}, TCase{"no birthday", true, false, "Data de nascimento"},
                           TCase{"neither", false, false, "Sexo"}}) {
        SCOPED_TRACE(c.Name);
        TFixtureAsst f;
        if (!c.Gender) f.Member.SetGenderId({});
        if (!c.Birthday) f.Member.SetBirthday({});
        QString error;
        const TFAsstCalc calc = CalcOf(f, &error);
        EXPECT_EQ(error, QStringLiteral("Não é possível continuar. Campo \"%1\" de preenchimento obrigatório.")
                             .arg(QString::fromUtf8(c.Field)));
        EXPECT_TRUE(calc.BMIDesc.isEmpty());
        EXPECT_TRUE(calc.FitAsstDateDesc.isEmpty());
    }
    // With gender and no birthday the flexibility table is filled first.
    TFixtureAsst f;
    f.Member.SetBirthday({});
    TFAsstMemberTables tables;
    EXPECT_THROW(FAsstCalc::LoadMemberRefTables(f.Member, f.Asst.FitAsstDate(), tables), ESysError);
    EXPECT_FALSE(tables.Flex.empty());
    EXPECT_TRUE(tables.VO2.empty());
}

TEST(AssessmentEditorCalc, ValidationBeforeSave) {
    AssessmentRequired::ExpectCases(QStringLiteral("- Professor\r\n"), [](bool aTrainer, double aHeight, double aWeight, QString& aError) {
        TFaMeasu m;
        m.SetHeight(aHeight);
        m.SetWeight(aWeight);
        TTrainer t;
        t.SetId(3);
        TFAsst a;
        a.SetFaMeasuId(&m);
        if (aTrainer) a.SetTrainerId(&t);
        return TViewModelFAsstCRUDV2::ValidateFAsst(&a, aError);
    });
}

TEST(AssessmentEditorCalc, VO2InputsPerMethod) {
    struct TCase {
        int Method;
        bool Distance, Time, HeartRate, Speed;
    };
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
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(15.5), 15 * 60 + 30);
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(0), 0);
    // 0.0083333 min is half a second: the tie goes to the even second.
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(0.5 / 60), 0);
    EXPECT_EQ(TViewModelFAsstCRUDV2::VO2TimeSeconds(1.5 / 60), 2);

    TViewModelFAsstCRUDV2 vm;
    TMember member;
    member.SetId(5);
    vm.NewFAsst(&member);
    vm.SetVO2TimeSeconds(16 * 60 + 20);
    EXPECT_NEAR(vm.CurrentMeasures()->VO2TimeSpent(), 16.3333, 1e-4);
}

TEST(AssessmentEditorCalc, NewAssessmentDefaults) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2025, 12, 31, 17, 30); });
    TViewModelFAsstCRUDV2 vm;
    AssessmentsTest::TTestHost host;
    vm.SetObserver(&host);
    TMember member;
    member.SetId(5);
    member.SetGenderId(qint64(1));
    member.SetBirthday(TDateTime::FromDate(1985, 3, 3));
    vm.NewFAsst(&member);
    TDateTime::SetClock({});
    const TFAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(a->FitAsstDate(), TDateTime::FromDate(2025, 12, 31));
    EXPECT_EQ(a->NextFitAsstDate(), TDateTime::FromDate(2026, 2, 28));
    EXPECT_EQ(a->FBMMethId(), 1);
    EXPECT_EQ(a->MHRMethId() + a->VO2MethId() + a->FlexMethId(), 0);
    ASSERT_TRUE(a->Guid().HasValue());
    EXPECT_EQ(a->Guid().Value().size(), 38);
    ASSERT_TRUE(a->MemberId());
    EXPECT_EQ(a->MemberId()->Id(), 5);
    EXPECT_EQ(a->MemberId()->GenderId().ValueOr(-1), 1);
    EXPECT_FALSE(a->TrainerId());  // nobody signed in as a trainer
    EXPECT_EQ(a->FaMeasuId()->WeightGoal(), 0);
    EXPECT_EQ(host.Last(), TStateObj::New);
    EXPECT_EQ(vm.GetTrainerId(), TViewModelFAsstCRUDV2::NoSelection);

}

TEST(AssessmentEditorCalc, ANewOneReplacesAnUnsavedOne) {
    TViewModelFAsstCRUDV2 vm;
    TMember member;
    member.SetId(5);
    vm.NewFAsst(&member);
    vm.NewFAsst(&member);
    EXPECT_EQ(vm.Count(), 1);
    vm.CancelChanges();
    EXPECT_EQ(vm.Count(), 0);
    EXPECT_FALSE(vm.Current());
}

TEST(AssessmentEditorCalc, PrefillFromAPhysicalAssessment) {
    TFixtureAsst src;
    src.Asst.SetId(9);
    src.Asst.SetFBMMethId(3);
    src.Asst.SetMHRMethId(2);
    src.Asst.SetVO2MethId(1);
    src.Asst.SetFlexMethId(1);
    src.Asst.SetComments(QStringLiteral("nota"));
    src.Asst.SetNextFitAsstDate(TDateTime::FromDate(2020, 1, 1));
    src.Measures.SetWeight(81.5);
    src.Measures.SetHeight(1.8);
    src.Measures.SetFBMPercent(18);
    src.Measures.SetSkinLeg(7);
    src.Measures.SetPerimLeftCalf(35.5);
    src.Measures.SetVO2TimeSpent(14.25);
    src.Measures.SetVO2Distance(2500);
    src.Measures.SetVO2HeartRate(140);
    src.Measures.SetVO2Speed(6.5);
    src.Measures.SetEndPushUps(22);
    src.Measures.SetFlexMaxReach(-3);

    TViewModelFAsstCRUDV2 vm;
    TMember member;
    member.SetId(5);
    vm.NewFAsst(&member, &src.Asst);
    const TFAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_FALSE(a->Guid().HasValue());
    EXPECT_FALSE(a->Comments().HasValue());
    EXPECT_EQ(a->FBMMethId(), 3);
    EXPECT_EQ(a->MHRMethId(), 2);
    EXPECT_EQ(a->VO2MethId(), 1);
    EXPECT_EQ(a->FlexMethId(), 1);
    EXPECT_EQ(a->FitAsstDate(), TDateTime::Today());
    AsstCalcExpectMeasures(vm, {{"FWeight", 81.5},
                                {"FFBMPercent", 18},
                                {"FSkinLeg", 7},
                                {"FPerimLeftCalf", 35.5},
                                {"FVO2TimeSpent", 14.25},
                                {"FVO2Distance", 2500},
                                {"FVO2HeartRate", 140},
                                {"FVO2Speed", 0},  // the Ebbeling speed is not copied
                                {"FEndPushUps", 22},
                                {"FFlexMaxReach", -3}});
    EXPECT_NE(a->FaMeasuId(), &src.Measures);
}

TEST(AssessmentEditorCalc, PrefillFromANutritionAssessment) {
    TNutMeas nm;
    nm.SetWeight(66);
    nm.SetWeightGoal(60);
    nm.SetHeight(1.62);
    nm.SetBodyFatMass(29);
    nm.SetBodyLowMass(71);
    nm.SetBodyWater(54);
    nm.SetSkinChest(9);
    nm.SetPerimHip(99);
    nm.SetBasalMetabolicRate(1400);
    TNutAsst n;
    n.SetId(3);
    n.SetFBMMethId(2);
    n.SetNutMeasId(&nm);

    TViewModelFAsstCRUDV2 vm;
    TMember member;
    member.SetId(5);
    vm.NewFAsst(&member, &n);
    const TFAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->FBMMethId(), 2);
    EXPECT_EQ(a->MHRMethId(), 0);
    EXPECT_EQ(a->VO2MethId(), 0);
    EXPECT_EQ(a->FlexMethId(), 0);
    // Fat, lean mass and water come from the nutrition names; the physical
    // tests stay empty.
    AsstCalcExpectMeasures(vm, {{"FWeight", 66},
                                {"FWeightGoal", 60},
                                {"FFBMPercent", 29},
                                {"FLBMPercent", 71},
                                {"FBWPercent", 54},
                                {"FSkinChest", 9},
                                {"FPerimHip", 99},
                                {"FBasalMetabolicRate", 1400},
                                {"FVO2Distance", 0},
                                {"FVO2HeartRate", 0},
                                {"FEndPushUps", 0},
                                {"FEndAbdominal", 0},
                                {"FFlexMaxReach", 0}});

    // Another kind of object changes nothing.
    TMember notAnAssessment;
    vm.NewFAsst(&member, &notAnAssessment);
    EXPECT_EQ(vm.Count(), 1);
    EXPECT_EQ(vm.Current(), a);
}

TEST(AssessmentEditorCalc, EditsReportModifiedAndRecalculate) {
    TViewModelFAsstCRUDV2 vm;
    AssessmentsTest::TTestHost host;
    vm.SetObserver(&host);
    TMember member;
    member.SetId(5);
    vm.NewFAsst(&member);
    host.States.clear();
    vm.SetMeasure(QStringLiteral("FWeight"), 70);
    vm.SetMeasure(QStringLiteral("FHeight"), 1.75);
    EXPECT_DOUBLE_EQ(vm.Calc().BMI, 22.86);
    vm.SetMeasure(QStringLiteral("FEndPushUps"), 12.9);  // a whole field keeps the whole part
    EXPECT_EQ(vm.CurrentMeasures()->EndPushUps(), 12);
    vm.SetVO2Method(2);
    EXPECT_EQ(vm.Calc().VO2MethIdDesc, QStringLiteral("Teste de Cooper (12 minutos)"));
    vm.SetTrainer(7, QStringLiteral("Rui"));
    EXPECT_EQ(vm.GetTrainerId(), 7);
    EXPECT_EQ(host.States.size(), 5);
    for (TStateObj s : host.States) EXPECT_EQ(s, TStateObj::Modified);
    // An unknown field is ignored.
    vm.SetMeasure(QStringLiteral("FNoSuchField"), 1);
    EXPECT_EQ(host.States.size(), 5);
}

}  // namespace
