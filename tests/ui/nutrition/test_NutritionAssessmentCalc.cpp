// The nutrition assessment's rules without a server: the check before a
// save (rounding of height and weight, the three lines), what a new or a
// copied assessment starts with (from a physical one the lipids stay 0 and
// its fat-mass method comes along), the live results and the refusals for a
// member without gender or birthday, the physical-assessment record that
// goes to the report server, and the NaN guard of the save.

#include "NutritionAssessmentTestSupport.h"

#include "../assessment/AssessmentRequiredCases.h"

#include "DB.Schema.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.NutAsst.CRUD.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using namespace NutritionAssessmentTest;

TEST(NutritionAssessmentCalc, ValidationBeforeSave) {
    AssessmentRequired::ExpectCases(QStringLiteral("- Nutricionista\r\n"), [](bool aNutrio, double aHeight, double aWeight, QString& aError) {
        TNutMeas m;
        m.SetHeight(aHeight);
        m.SetWeight(aWeight);
        TNutrio n;
        n.SetId(3);
        TNutAsst a;
        a.SetNutMeasId(&m);
        if (aNutrio) a.SetNutrioId(&n);
        return TViewModelNutAsstCRUD::ValidateNutAsst(&a, aError);
    });
}

TEST(NutritionAssessmentCalc, NewAssessmentDefaults) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2025, 12, 31, 17, 30); });
    TViewModelNutAsstCRUD vm;
    TNutAsstHost host;
    vm.SetObserver(&host);
    TMember member;
    member.SetId(5);
    member.SetGenderId(qint64(1));
    member.SetBirthday(TDateTime::FromDate(1985, 3, 3));
    {
        // Nobody signed in as a nutritionist: none set.
        vm.NewNutAsst(&member);
        EXPECT_FALSE(vm.Current()->NutrioId());
        EXPECT_EQ(vm.GetNutrioId(), TViewModelNutAsstCRUD::NoSelection);
    }
    TAsNutritionist as(77, QStringLiteral("Diana"));
    vm.NewNutAsst(&member);
    TDateTime::SetClock({});
    EXPECT_EQ(vm.Count(), 1);  // the earlier unsaved one went
    const TNutAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(a->NutAsstDate(), TDateTime::FromDate(2025, 12, 31));
    EXPECT_EQ(a->NextNutAsstDate(), TDateTime::FromDate(2026, 2, 28));
    EXPECT_EQ(a->FBMMethId(), 1);
    ASSERT_TRUE(a->Guid().HasValue());
    EXPECT_EQ(a->Guid().Value().size(), 38);
    EXPECT_TRUE(a->Guid().Value().startsWith(QLatin1Char('{')));
    ASSERT_TRUE(a->MemberId());
    EXPECT_EQ(a->MemberId()->Id(), 5);
    EXPECT_EQ(a->MemberId()->GenderId().ValueOr(-1), 1);
    EXPECT_EQ(a->MemberId()->Birthday().ValueOr(TDateTime()), TDateTime::FromDate(1985, 3, 3));
    ASSERT_TRUE(a->NutrioId());
    EXPECT_EQ(a->NutrioId()->Id(), 77);
    EXPECT_EQ(a->NutrioId()->Name(), QStringLiteral("Diana"));
    EXPECT_EQ(vm.GetNutrioId(), 77);
    // No earlier assessment: goal and height start at 0, every measure too.
    ASSERT_TRUE(a->NutMeasId());
    EXPECT_EQ(a->NutMeasId()->WeightGoal(), 0);
    EXPECT_EQ(a->NutMeasId()->Height(), 0);
    EXPECT_EQ(a->NutMeasId()->TotalCholesterol(), 0);
    EXPECT_EQ(host.Last(), TStateObj::Modified);

    // Cancelling an unsaved one removes it without a server.
    QSignalSpy cancelled(&vm, &TViewModelNutAsstCRUD::Cancelled);
    vm.CancelChanges();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(vm.Count(), 0);
    EXPECT_FALSE(vm.Current());
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
}

TEST(NutritionAssessmentCalc, CopyFromAPhysicalAssessment) {
    TFaMeasu fm;
    fm.SetWeight(81.5);
    fm.SetWeightGoal(76);
    fm.SetHeight(1.8);
    fm.SetFBMPercent(18.5);
    fm.SetLBMPercent(81.5);
    fm.SetBWPercent(55);
    fm.SetBloodPressureSys(128);
    fm.SetSkinLeg(7);
    fm.SetPerimLeftCalf(35.5);
    fm.SetDiamUmeral(6.8);
    fm.SetBasalMetabolicRate(1720);
    TFAsst src;
    src.SetId(9);
    src.SetFBMMethId(3);
    src.SetComments(QStringLiteral("nota"));
    src.SetNextFitAsstDate(TDateTime::FromDate(2020, 1, 1));
    src.SetFaMeasuId(&fm);
    TTrainer t;
    t.SetId(4);
    src.SetTrainerId(&t);

    TViewModelNutAsstCRUD vm;
    TMember member;
    member.SetId(5);
    vm.NewNutAsst(&member, &src);
    const TNutAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(a->FBMMethId(), 3);  // the source's method, not the default
    EXPECT_FALSE(a->Remarks().HasValue());
    EXPECT_FALSE(a->NutrioId());
    EXPECT_EQ(a->NutAsstDate(), TDateTime::Today());
    const TNutMeas* m = a->NutMeasId();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Id(), 0);
    EXPECT_EQ(m->Weight(), 81.5);
    EXPECT_EQ(m->WeightGoal(), 76);
    EXPECT_EQ(m->Height(), 1.8);
    EXPECT_EQ(m->BodyFatMass(), 18.5);
    EXPECT_EQ(m->BodyLowMass(), 81.5);
    EXPECT_EQ(m->BodyWater(), 55);
    EXPECT_EQ(m->BloodPressureSys(), 128);
    EXPECT_EQ(m->SkinLeg(), 7);
    EXPECT_EQ(m->PerimLeftCalf(), 35.5);
    EXPECT_EQ(m->DiamUmeral(), 6.8);
    EXPECT_EQ(m->BasalMetabolicRate(), 1720);
    for (int lipid : {m->TotalCholesterol(), m->HDLCholesterol(), m->LDLCholesterol(), m->Triglycerides()}) EXPECT_EQ(lipid, 0);

    // Anything but an assessment: nothing happens.
    TNutMeas other;
    vm.NewNutAsst(&member, &other);
    EXPECT_EQ(vm.Count(), 1);
    EXPECT_EQ(vm.Current(), a);
}

TEST(NutritionAssessmentCalc, CopyFromANutritionAssessmentTakesTheLipids) {
    TNutMeas nm;
    nm.SetId(41);
    nm.SetWeight(66);
    nm.SetBodyFatMass(27);
    nm.SetBodyLowMass(73);
    nm.SetTotalCholesterol(210);
    nm.SetHDLCholesterol(55);
    nm.SetLDLCholesterol(130);
    nm.SetTriglycerides(150);
    nm.SetSkinChest(9);
    TNutAsst src;
    src.SetId(12);
    src.SetFBMMethId(2);
    src.SetMemberRemarks(QStringLiteral("para o cliente"));
    src.SetNutMeasId(&nm);

    TViewModelNutAsstCRUD vm;
    TMember member;
    member.SetId(5);
    vm.NewNutAsst(&member, &src);
    const TNutAsst* a = vm.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->FBMMethId(), 2);
    EXPECT_FALSE(a->MemberRemarks().HasValue());
    const TNutMeas* m = a->NutMeasId();
    ASSERT_NE(m, &nm);
    EXPECT_EQ(m->Id(), 0);
    EXPECT_EQ(m->Weight(), 66);
    EXPECT_EQ(m->BodyFatMass(), 27);
    EXPECT_EQ(m->BodyLowMass(), 73);
    EXPECT_EQ(m->TotalCholesterol(), 210);
    EXPECT_EQ(m->HDLCholesterol(), 55);
    EXPECT_EQ(m->LDLCholesterol(), 130);
    EXPECT_EQ(m->Triglycerides(), 150);
    EXPECT_EQ(m->SkinChest(), 9);
}

// A record of a 35-year-old on 5 January 2026.
struct TNutFixture {
    TMember Member;
    TNutMeas Measures;
    TNutAsst Asst;
    TNutFixture() {
        Member.SetId(1);
        Member.SetGenderId(qint64(0));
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
    const TFAsstFixedTables fixed = TFAsstFixedTables::Load();
    TLevelList fat;
    QString error;
    const TNutAsstCalc c = NutAsstCalc::Calculate(f.Asst, &f.Member, fixed, fat, error);
    EXPECT_TRUE(error.isEmpty());
    const QString sep = QString(TFormatSettings::Global().DecimalSeparator);
    EXPECT_EQ(c.NutAsstDateDesc, QStringLiteral("05-01-2026"));
    EXPECT_EQ(c.FBMMethIdDesc, QStringLiteral("Jackson Pollock 3"));
    EXPECT_DOUBLE_EQ(c.BMI, 22.86);
    EXPECT_EQ(c.BMIDesc, QStringLiteral("22") + sep + QStringLiteral("86 - ") + TAssessment::GetLevel(fixed.BMI, 22.86)->Title());
    EXPECT_EQ(c.BMIColor, TAssessment::GetLevel(fixed.BMI, 22.86)->LevelColor());
    EXPECT_EQ(c.BloodPressureSysDesc, TAssessment::GetLevel(fixed.BloodPreSys, 150)->Title());
    EXPECT_EQ(c.BloodPressureDiaDescColor, TAssessment::GetLevel(fixed.BloodPreDia, 70)->LevelColor());
    EXPECT_EQ(c.WHRIdDescription, QStringLiteral("0") + sep + QStringLiteral("80 - ") + TAssessment::GetLevel(fixed.WHR, 0.8)->Title());
    // The body-fat table of a man of 35.
    TLevelList expected;
    TAssessment::LoadBFRRefTable(expected, TGender::Male, 35);
    ASSERT_EQ(fat.size(), expected.size());
    ASSERT_FALSE(fat.empty());
    EXPECT_EQ(fat.front()->Title(), expected.front()->Title());
}

TEST(NutritionAssessmentCalc, MemberWithoutGenderOrBirthdayIsRefused) {
    const QString noGender = QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório.");
    const QString noBirthday = QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório.");
    struct TCase {
        const char* Name;
        bool Gender, Birthday;
        QString Expected;
    };
    const TCase cases[] = {{"no gender, no birthday", false, false, noGender},
                           {"gender but no birthday", true, false, noBirthday},
                           {"birthday but no gender", false, true, noGender}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNutFixture f;
        f.Member.SetGenderId(c.Gender ? TNullable<qint64>(1) : TNullable<qint64>());
        f.Member.SetBirthday(c.Birthday ? TNullable<TDateTime>(TDateTime::FromDate(1990, 1, 1)) : TNullable<TDateTime>());
        f.Measures.SetWeight(70);
        f.Measures.SetHeight(1.75);
        TLevelList fat;
        TAssessment::LoadBFRRefTable(fat, TGender::Male, 30);  // an old table is dropped
        QString error;
        const TNutAsstCalc calc = NutAsstCalc::Calculate(f.Asst, &f.Member, TFAsstFixedTables::Load(), fat, error);
        EXPECT_EQ(error, c.Expected);
        EXPECT_TRUE(calc.BMIDesc.isEmpty());
        EXPECT_TRUE(calc.NutAsstDateDesc.isEmpty());
        EXPECT_TRUE(fat.empty());
    }
}

TEST(NutritionAssessmentCalc, WithoutALoadedMemberNothingIsRefused) {
    TViewModelNutAsstCRUD vm;
    TMember member;
    member.SetId(5);
    member.SetGenderId(qint64(0));  // no birthday
    QSignalSpy refused(&vm, &TViewModelNutAsstCRUD::CalcRefused);
    // Without a member set (no load) nothing is refused.
    vm.NewNutAsst(&member);
    vm.SetMeasure(QStringLiteral("FWeight"), 70);
    EXPECT_EQ(refused.count(), 0);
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

    TObjectArena arena;
    const TFAsst* f = NutAsstCalc::PrintRecord(a, arena);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Id(), 21);
    EXPECT_EQ(f->FitAsstDate(), a.NutAsstDate());
    EXPECT_EQ(f->NextFitAsstDate(), a.NextNutAsstDate());
    EXPECT_EQ(f->FBMMethId(), 3);
    EXPECT_EQ(f->Comments().ValueOr(QString()), QStringLiteral("privado"));
    EXPECT_EQ(f->MemberRemarks().ValueOr(QString()), QStringLiteral("para a app"));
    EXPECT_EQ(f->RecVersion(), a.RecVersion());
    ASSERT_TRUE(f->MemberId());
    EXPECT_EQ(f->MemberId()->Id(), 8);
    EXPECT_EQ(f->MemberId()->Name(), QStringLiteral("Ana Sócia"));
    EXPECT_EQ(f->MemberId()->CustomCod(), QStringLiteral("S00008"));
    EXPECT_EQ(f->MemberId()->Birthday().ValueOr(TDateTime()), TDateTime::FromDate(1980, 2, 2));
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
    TViewModelNutAsstCRUD vm;
    TMember member;
    member.SetId(5);
    vm.NewNutAsst(&member);
    vm.CurrentMeasures()->SetBodyFatMass(std::numeric_limits<double>::quiet_NaN());
    vm.CurrentMeasures()->SetBodyLowMass(std::numeric_limits<double>::infinity());
    QSignalSpy saved(&vm, &TViewModelNutAsstCRUD::Saved);
    vm.SaveUpdate(false);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.at(0).at(0).toBool());
    EXPECT_TRUE(saved.at(0).at(1).toString().contains(QStringLiteral("- Nutricionista")));
    EXPECT_EQ(vm.CurrentMeasures()->BodyFatMass(), 0);
    EXPECT_EQ(vm.CurrentMeasures()->BodyLowMass(), 0);
}

}  // namespace
