// The physical assessments against the stand-in: the history and the last n
// come oldest first, the save refuses an assessment without a trainer and
// gives a new one a questionnaire, the flow "assess a member" (pre-filled
// from a nutrition assessment, saved with a notice, printed, re-dated,
// deleted), the refusal of a member without gender said once per load, and
// the permission every write needs.

#include "AssessmentEditorCases.h"
#include "AssessmentsTestSupport.h"

#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.PrintedFile.h"
#include "Sys.Response.Test.h"
#include "ViewModel.EarlierAsst.h"
#include "ViewModel.FAsst.CRUDV2.h"
#include "ViewModel.FaQuest.CRUD.h"

#include <QSignalSpy>

namespace {

using namespace AssessmentsTest;
using TFAssts = MemberRecordTest::TRecordsOf<TViewModelFAsstCRUDV2>;

class AssessmentEditorStandIn : public TAssessmentsStandIn {};

TEST_F(AssessmentEditorStandIn, HistoryAndLastAssessmentsComeOldestFirst) {
    const qint64 member = MemberWithAssessments();
    ASSERT_GT(member, 0);
    // The expected number comes straight from the table, so the client's list is checked against
    // something other than itself. At least three rows are needed for the last two to be a true
    // part of the history.
    const qint64 stored = Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"MemberId\" = ?"), {member});
    ASSERT_GE(stored, 3);
    TDBClientFAsst client;
    // Ids are 64-bit here and the client call takes 32 bits, hence the cast. It would cut a larger
    // id silently; the test at the end of the file checks what the view models do with such ids.
    const auto all = client.GetBy(qint32(member), true);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), stored);
    // Starts at 1 because each date is compared with the one before it. Two assessments on the
    // same day are allowed, so the test is "not later" rather than "earlier".
    for (qsizetype i = 1; i < all->Count(); ++i) EXPECT_LE(all->At(i - 1)->FitAsstDate(), all->At(i)->FitAsstDate());
    ASSERT_TRUE(all->At(0)->FaMeasuId());
    ASSERT_TRUE(all->At(0)->MemberId());
    EXPECT_TRUE(all->At(0)->MemberId()->Birthday().HasValue());

    const auto last = client.GetLastAssessment(qint32(member), 2, true);
    ASSERT_TRUE(last);
    ASSERT_EQ(last->Count(), 2);
    // The last two keep the order of the history and are not turned round. With three assessments
    // stored, the answer holds positions 1 and 2 of the full list, in that order.
    EXPECT_EQ(last->At(0)->Id(), all->At(all->Count() - 2)->Id());
    EXPECT_EQ(last->At(1)->Id(), all->At(all->Count() - 1)->Id());

    const qint64 nutritionMember = MemberWithNutrition();
    ASSERT_GT(nutritionMember, 0);
    TDBClientNutAsst nutrition;
    // Twelve is only an upper bound. The member may have fewer nutrition assessments, so the test
    // asks for at least one.
    const auto nut = nutrition.GetLastAssessment(qint32(nutritionMember), 12, true);
    ASSERT_TRUE(nut);
    ASSERT_GE(nut->Count(), 1);
    ASSERT_TRUE(nut->At(0)->NutMeasId());
    EXPECT_GT(nut->At(0)->NutMeasId()->Weight(), 0);
}

TEST_F(AssessmentEditorStandIn, SaveNeedsATrainerAndGivesAQuestionnaire) {
    const qint64 member = FreshMember(QStringLiteral("Sócio sem avaliações"));
    ASSERT_GT(member, 0);
    TMember m;
    m.SetId(member);
    TFaMeasu measures;
    measures.SetWeight(70);
    measures.SetHeight(1.7);
    TFAsst a;
    a.SetFitAsstDate(TDateTime::FromDate(2026, 1, 5));
    a.SetNextFitAsstDate(TDateTime::FromDate(2026, 3, 5));
    a.SetFBMMethId(1);
    a.SetMemberId(&m);
    a.SetFaMeasuId(&measures);
    TDBClientFAsst client;
    // Counted before the first save, so that neither the refused save nor the accepted one can add
    // a notice without the later comparison showing it.
    const qint64 notices = Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {member});
    const auto refused = client.SaveUpdate(&a, false);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_TRUE(refused->MessageX().contains(QStringLiteral("Professor")));

    TTrainer t;
    t.SetId(AnyTrainer());
    // The same object is sent again with nothing changed but the trainer. That pins the first
    // refusal on the missing trainer and on no other field.
    a.SetTrainerId(&t);
    const auto saved = client.SaveUpdate(&a, false);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->Success()) << saved->MessageX().toStdString();
    const qint64 quest = Key(QStringLiteral("SELECT \"FaQuestId\" FROM \"FAsst\" WHERE \"Id\" = ?"), {saved->Id()});
    EXPECT_GT(quest, 0);
    // A questionnaire id above 0 is not enough: the row it points to must belong to this member,
    // or the assessment would be tied to somebody else's answers.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"MemberId\" FROM \"FaQuest\" WHERE \"Id\" = ?"), {quest}), member);
    // Without a notice asked, none is written.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {member}), notices);
    // Deleting takes the measures with it.
    const qint64 measuresId = Key(QStringLiteral("SELECT \"FaMeasuId\" FROM \"FAsst\" WHERE \"Id\" = ?"), {saved->Id()});
    // The object was sent without an id, so it takes the one from the save's answer before it can
    // name the row to delete. The measures id had to be read earlier, because the row that holds
    // it is gone after the delete.
    a.SetId(saved->Id());
    const auto deleted = client.Delete(&a);
    ASSERT_TRUE(deleted && deleted->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FaMeasu\" WHERE \"Id\" = ?"), {measuresId}), 0);
}

TEST_F(AssessmentEditorStandIn, AssessAMember) {
    const qint64 memberId = MemberWithNutrition();
    ASSERT_GT(memberId, 0);
    THeldMember held = Hold(memberId);
    ASSERT_TRUE(held.Member);
    TFAssts t;
    TViewModelFAsstCRUDV2& vm = t.VM;
    ASSERT_TRUE(t.Load(held.Member));
    const int before = vm.Count();
    ASSERT_GT(before, 0);
    // The newest first.
    MemberRecordTest::ExpectNewestFirst(vm, [](const TFAsst* aAsst) { return aAsst->FitAsstDate(); });
    EXPECT_FALSE(vm.Calc().BMIDesc.isEmpty());

    // The earlier assessments: both kinds, oldest first.
    TViewModelEarlierAsst earlier;
    earlier.Load(memberId);
    // The load finishes in a task, so the rows may be read only after the wait.
    ASSERT_TRUE(WaitForTasks());
    TEarlierAsstModel* rows = earlier.Data();
    ASSERT_GT(rows->RowCount(), 1);
    // Stays -1 if no nutrition row turns up, and the assertion after the loop then stops the test
    // before -1 is used as an index. Each match overwrites the one before, so the last nutrition
    // row in the list is the one kept.
    int nutritionRow = -1;
    for (int r = 0; r < rows->RowCount(); ++r) {
        const QString by = rows->Value(r, 1).toString();
        EXPECT_TRUE(by.startsWith(QLatin1String("(P) ")) || by.startsWith(QLatin1String("(N) "))) << by.toStdString();
        if (by.startsWith(QLatin1String("(N) "))) nutritionRow = r;
        EXPECT_TRUE(rows->Value(r, 0).toString().startsWith(QLatin1String("<a href=\"")));
    }
    ASSERT_GE(nutritionRow, 0);
    // The cast gives null for any other kind of assessment, so this also proves that the "(N) "
    // prefix and the object behind the row agree.
    auto* source = dynamic_cast<TNutAsst*>(earlier.AsstAt(nutritionRow));
    ASSERT_TRUE(source);

    // Pre-filled from the nutrition assessment, saved with a notice.
    qint64 notices = 0;
    // The first lambda makes and fills the new assessment, the second saves it, and the helper
    // hands back the new id. Everything is captured by reference, so the notice count taken in the
    // first lambda is still there for the comparison after the save.
    const qint64 newId = MemberRecordTest::ExpectNewOneSaved(
        t,
        [&] {
            vm.NewFAsst(held.Member, source);
            EXPECT_EQ(t.Host.Last(), TStateObj::New);
            EXPECT_EQ(vm.Count(), before + 1);
            EXPECT_EQ(vm.CurrentMeasures()->Weight(), source->NutMeasId()->Weight());
            vm.SetTrainer(AnyTrainer(), QStringLiteral("Professor"));
            // Taken after the new assessment is set up but before it is saved, so the one extra
            // notice found later can only belong to the save.
            notices = Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId});
        },
        [&] { vm.SaveUpdate(true); });
    ASSERT_GT(newId, 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId}), notices + 1);
    // The new one is today's, so it is the newest.
    EXPECT_EQ(vm.At(0)->FitAsstDate(), TDateTime::Today());

    // Printed to the preview and e-mailed as "<CustomCod>_AvaliacaoFisica<n>.pdf".
    FrameworkTest::UseDemoCompanyAndClub();
    // The new assessment was just shown to be at the top, so selecting position 0 makes the print
    // act on newId.
    vm.Select(0);
    AssessmentEditorCases::ExpectPrintedAndEmailed(vm, newId, *held.Member, Outbox(), QStringLiteral("AvaliacaoFisica"));

    // A new date, saved.
    MemberRecordTest::ExpectRedatedAndSaved(
        t, TDateTime::FromDate(2025, 12, 20), [&] { vm.SetFitAsstDate(TDateTime::FromDate(2025, 12, 20)); }, [&] { vm.SaveUpdate(false); });
    // The column holds the date as milliseconds, so the expected date is turned into the same unit
    // before comparing.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"FitAsstDate\" FROM \"FAsst\" WHERE \"Id\" = ?"), {newId}),
              TDateTime::FromDate(2025, 12, 20).Ms());

    // Delete it.
    const QList<QVariant> deleted = MemberRecordTest::DeleteListed(vm, newId);
    ASSERT_EQ(deleted.size(), 2);
    EXPECT_TRUE(deleted.at(0).toBool());
    EXPECT_EQ(vm.Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"Id\" = ?"), {newId}), 0);
}

TEST_F(AssessmentEditorStandIn, NewTakesWeightGoalAndHeightFromTheNewest) {
    THeldMember held = Hold(MemberWithAssessments());
    TFAssts t;
    ASSERT_TRUE(t.Load(held.Member));
    ASSERT_GT(t.VM.Count(), 1);
    AssessmentEditorCases::ExpectNewTakesGoalAndHeightFromTheNewest(t.VM, held.Member);
    // Only the weight goal and the height are carried over. A fat percentage belongs to one
    // measurement, so the new assessment starts with 0.
    EXPECT_EQ(t.VM.CurrentMeasures()->FBMPercent(), 0);
}

TEST_F(AssessmentEditorStandIn, AppointmentTemplateForTheMember) {
    THeldMember held = Hold(MemberWithAssessments());
    TViewModelFAsstCRUDV2 vm;
    // Without a member: empty member and owner.
    const TEventView* none = vm.NewEventForInsert();
    // Even with no member loaded the template carries a member object and an owner object, both
    // with id 0. Callers can read through them without testing for null.
    ASSERT_TRUE(none && none->MemberId() && none->EntityIdOw());
    EXPECT_EQ(none->MemberId()->Id(), 0);
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    // Set before the template is asked for, so the 30 checked below can be traced to this setting.
    TSysVarSettingsVantor::GetInstance().SetEventAdvanceNotify(30);
    const TEventView* e = vm.NewEventForInsert();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Id(), 0);
    EXPECT_EQ(e->EventTypeId(), 1);
    EXPECT_EQ(e->AdvanceNotify(), 30);
    EXPECT_EQ(e->MemberId()->Id(), held.Member->Id());
    EXPECT_EQ(e->MemberId()->CustomCod(), held.Member->CustomCod());
    EXPECT_EQ(e->MemberId()->Name(), held.Member->Name());
    // The demo manager is not a trainer: no owner.
    EXPECT_EQ(e->EntityIdOw()->Id(), 0);
    EXPECT_TRUE(e->EntityIdOw()->Name().isEmpty());
}

TEST_F(AssessmentEditorStandIn, MemberWithoutGenderIsRefusedOncePerLoad) {
    THeldMember held = Hold(MemberWithAssessments());
    ASSERT_TRUE(held.Member);
    // The gender is emptied on the held object before it is given to the view model, which makes
    // it the one required field that is missing.
    held.Member->SetGenderId({});
    TViewModelFAsstCRUDV2 vm;
    AssessmentEditorCases::ExpectRefusedOncePerLoad(
        vm, held.Member, QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório."));
}

TEST_F(AssessmentEditorStandIn, WritesNeedPermission707) {
    const qint64 memberId = MemberWithAssessments();
    THeldMember held = Hold(memberId);
    TFAssts t;
    TViewModelFAsstCRUDV2& vm = t.VM;
    // The load comes before the right is taken away. The list then has rows, so the refusals below
    // are due to the permission and not to an empty list.
    ASSERT_TRUE(t.Load(held.Member));
    ASSERT_GT(vm.Count(), 0);
    const int before = vm.Count();
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#707;"));
    EXPECT_FALSE(vm.CanEdit());
    // Shown as information; nothing is sent.
    MemberRecordTest::ExpectSaveRefused(vm, [&] { vm.SaveUpdate(false); }, TViewModelFAsstCRUDV2::NoPermission, false);
    // The spy must exist before the delete is called, as it records only signals sent after it was
    // made.
    QSignalSpy deleted(&vm, &TViewModelFAsstCRUDV2::Deleted);
    vm.Delete();
    // No task was started, so the refusal was signalled during the call itself. That is why the
    // signal can be counted at once, without waiting.
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(1).toString(), TViewModelFAsstCRUDV2::NoPermission);
    // The count in the table is compared with the list's count from before, which shows that
    // neither the save nor the delete reached the stored rows.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"MemberId\" = ?"), {memberId}), before);
}

// Ids the server's 32-bit arguments cannot carry fail the job with the
// text, on the worker, for both editors of the training page.
TEST_F(AssessmentEditorStandIn, IdsBeyond32BitsFailTheJob) {
    MemberRecordTest::ExpectOutOfRangeMemberFailsTheLoad<TViewModelFAsstCRUDV2>();
    MemberRecordTest::ExpectOutOfRangeMemberFailsTheLoad<TViewModelFaQuestCRUD>();
    MemberRecordTest::ExpectOutOfRangePrintFails<TViewModelFAsstCRUDV2>();
}

}  // namespace
