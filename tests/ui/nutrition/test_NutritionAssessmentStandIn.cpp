// The nutrition assessments against the stand-in: the member's history
// newest first, the flow "consultation" (copied from a physical assessment,
// saved with a notice, printed to the preview, e-mailed with its attachment
// in the outbox, re-dated, deleted), printing an id the server does not
// know, and the refusal of a member without birthday said once per load.

#include "NutritionAssessmentTestSupport.h"

#include "../assessment/AssessmentEditorCases.h"

#include "DB.Client.NutAsst.h"
#include "Sys.PrintedFile.h"
#include "ViewModel.EarlierAsst.h"
#include "ViewModel.NutAsst.CRUD.h"
#include "ViewModel.NutQues.CRUD.h"

#include <QSignalSpy>

namespace {

using namespace NutritionAssessmentTest;

class NutritionAssessmentStandIn : public TNutAsstStandIn {};
using TNutAssts = MemberRecordTest::TRecordsOf<TViewModelNutAsstCRUD>;

TEST_F(NutritionAssessmentStandIn, Consultation) {
    const qint64 memberId = MemberWithBothKinds();
    ASSERT_GT(memberId, 0);
    THeldMember held = Hold(memberId);
    ASSERT_TRUE(held.Member);
    TNutAssts t;
    TViewModelNutAsstCRUD& vm = t.VM;
    QSignalSpy refused(&vm, &TViewModelNutAsstCRUD::CalcRefused);
    ASSERT_TRUE(t.Load(held.Member));
    EXPECT_EQ(refused.count(), 0);
    const int before = vm.Count();
    ASSERT_GT(before, 0);
    MemberRecordTest::ExpectNewestFirst(vm, [](const TNutAsst* aAsst) { return aAsst->NutAsstDate(); });
    EXPECT_FALSE(vm.Calc().BMIDesc.isEmpty());
    ASSERT_TRUE(vm.FatTable());
    EXPECT_GT(vm.CurrentMeasures()->TotalCholesterol(), 0);  // seeded with lipids

    // Copy the newest physical assessment, saved with a notice for the member.
    TViewModelEarlierAsst earlier;
    earlier.Load(memberId);
    ASSERT_TRUE(WaitForTasks());
    const TFAsst* source = nullptr;
    for (int r = 0; r < earlier.Data()->RowCount(); ++r)
        if (auto* f = dynamic_cast<const TFAsst*>(earlier.AsstAt(r))) source = f;
    ASSERT_TRUE(source);
    const qint64 nutrio = Nutritionist();
    qint64 notices = 0;
    const qint64 newId = MemberRecordTest::ExpectNewOneSaved(
        t,
        [&] {
            {
                TAsNutritionist as(nutrio, QStringLiteral("Diana Nutricionista"));
                vm.NewNutAsst(held.Member, source);
            }
            EXPECT_EQ(vm.Count(), before + 1);
            EXPECT_EQ(vm.CurrentMeasures()->Weight(), source->FaMeasuId()->Weight());
            EXPECT_EQ(vm.CurrentMeasures()->BodyFatMass(), source->FaMeasuId()->FBMPercent());
            EXPECT_EQ(vm.Current()->FBMMethId(), source->FBMMethId());
            vm.SetMeasure(QStringLiteral("FTotalCholesterol"), 199.7);  // a whole box: truncated
            EXPECT_EQ(vm.CurrentMeasures()->TotalCholesterol(), 199);
            notices = Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId});
        },
        [&] { vm.SaveUpdate(true); });
    ASSERT_GT(newId, 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId}), notices + 1);
    EXPECT_EQ(vm.At(0)->NutAsstDate(), TDateTime::Today());
    EXPECT_EQ(vm.At(0)->NutrioId()->Name(), QStringLiteral("Diana Nutricionista"));
    EXPECT_EQ(vm.At(0)->NutMeasId()->TotalCholesterol(), 199);

    // Printed to the preview and e-mailed as "<CustomCod>_AvaliacaoNutricional<n>.pdf".
    FrameworkTest::UseDemoCompanyAndClub();
    AssessmentEditorCases::ExpectPrintedAndEmailed(vm, newId, *held.Member, Outbox(), QStringLiteral("AvaliacaoNutricional"));

    // A new date, saved: the assessment moves down the history.
    vm.Select(0);
    MemberRecordTest::ExpectRedatedAndSaved(
        t, TDateTime::FromDate(2015, 12, 20), [&] { vm.SetNutAsstDate(TDateTime::FromDate(2015, 12, 20)); }, [&] { vm.SaveUpdate(false); });
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NutAsstDate\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {newId}), TDateTime::FromDate(2015, 12, 20).Ms());
    EXPECT_EQ(MemberRecordTest::IndexOf(vm, newId), vm.Count() - 1);  // now the oldest
    const qint64 measures = Key(QStringLiteral("SELECT \"NutMeasId\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {newId});

    // Delete it: the measures go with it.
    const QList<QVariant> deleted = MemberRecordTest::DeleteListed(vm, newId);
    ASSERT_EQ(deleted.size(), 2);
    EXPECT_TRUE(deleted.at(0).toBool());
    EXPECT_EQ(vm.Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" WHERE \"Id\" = ?"), {newId}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutMeas\" WHERE \"Id\" = ?"), {measures}), 0);
}

TEST_F(NutritionAssessmentStandIn, NewTakesWeightGoalAndHeightFromTheNewest) {
    THeldMember held = Hold(MemberWithNutAssts());
    TNutAssts t;
    ASSERT_TRUE(t.Load(held.Member));
    AssessmentEditorCases::ExpectNewTakesGoalAndHeightFromTheNewest(t.VM, held.Member);
}

TEST_F(NutritionAssessmentStandIn, MemberWithoutBirthdayIsRefusedOncePerLoad) {
    THeldMember held = Hold(MemberWithNutAssts());
    ASSERT_TRUE(held.Member);
    held.Member->SetGenderId(qint64(1));
    held.Member->SetBirthday({});
    TViewModelNutAsstCRUD vm;
    AssessmentEditorCases::ExpectRefusedOncePerLoad(
        vm, held.Member, QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório."));
    EXPECT_FALSE(vm.FatTable());
}

// Ids the server's 32-bit arguments cannot carry fail the job with the
// text, on the worker, for the assessment and the questionnaire.
TEST_F(NutritionAssessmentStandIn, IdsBeyond32BitsFailTheJob) {
    MemberRecordTest::ExpectOutOfRangeMemberFailsTheLoad<TViewModelNutAsstCRUD>();
    MemberRecordTest::ExpectOutOfRangeMemberFailsTheLoad<TViewModelNutQuesCRUD>();
    MemberRecordTest::ExpectOutOfRangePrintFails<TViewModelNutAsstCRUD>();
}

}  // namespace
