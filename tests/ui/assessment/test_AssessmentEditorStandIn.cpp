// The physical assessments against the stand-in: the history and the last n
// come oldest first, the save refuses an assessment without a trainer and
// gives a new one a questionnaire, the flow "assess a member" (pre-filled
// from a nutrition assessment, saved with a notice, printed, re-dated,
// deleted), the refusal of a member without gender said once per load, and
// the permission every write needs.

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

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using namespace AssessmentsTest;

class AssessmentEditorStandIn : public TAssessmentsStandIn {};

TEST_F(AssessmentEditorStandIn, HistoryAndLastAssessmentsComeOldestFirst) {
    const qint64 member = MemberWithAssessments();
    ASSERT_GT(member, 0);
    const qint64 stored = Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"MemberId\" = ?"), {member});
    ASSERT_GE(stored, 3);
    TDBClientFAsst client;
    const auto all = client.GetBy(qint32(member), true);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), stored);
    for (qsizetype i = 1; i < all->Count(); ++i) EXPECT_LE(all->At(i - 1)->FitAsstDate(), all->At(i)->FitAsstDate());
    ASSERT_TRUE(all->At(0)->FaMeasuId());
    ASSERT_TRUE(all->At(0)->MemberId());
    EXPECT_TRUE(all->At(0)->MemberId()->Birthday().HasValue());

    const auto last = client.GetLastAssessment(qint32(member), 2, true);
    ASSERT_TRUE(last);
    ASSERT_EQ(last->Count(), 2);
    EXPECT_EQ(last->At(0)->Id(), all->At(all->Count() - 2)->Id());
    EXPECT_EQ(last->At(1)->Id(), all->At(all->Count() - 1)->Id());

    const qint64 nutritionMember = MemberWithNutrition();
    ASSERT_GT(nutritionMember, 0);
    TDBClientNutAsst nutrition;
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
    const qint64 notices = Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {member});
    const auto refused = client.SaveUpdate(&a, false);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_TRUE(refused->MessageX().contains(QStringLiteral("Professor")));

    TTrainer t;
    t.SetId(AnyTrainer());
    a.SetTrainerId(&t);
    const auto saved = client.SaveUpdate(&a, false);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->Success()) << saved->MessageX().toStdString();
    const qint64 quest = Key(QStringLiteral("SELECT \"FaQuestId\" FROM \"FAsst\" WHERE \"Id\" = ?"), {saved->Id()});
    EXPECT_GT(quest, 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"MemberId\" FROM \"FaQuest\" WHERE \"Id\" = ?"), {quest}), member);
    // Without a notice asked, none is written.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {member}), notices);
    // Deleting takes the measures with it.
    const qint64 measuresId = Key(QStringLiteral("SELECT \"FaMeasuId\" FROM \"FAsst\" WHERE \"Id\" = ?"), {saved->Id()});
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
    TViewModelFAsstCRUDV2 vm;
    TTestHost host;
    vm.SetObserver(&host);
    QSignalSpy loaded(&vm, &TViewModelFAsstCRUDV2::Loaded);
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    const int before = vm.Count();
    ASSERT_GT(before, 0);
    EXPECT_EQ(vm.CurrentIndex(), 0);
    // The newest first.
    for (int i = 1; i < before; ++i) EXPECT_GE(vm.At(i - 1)->FitAsstDate(), vm.At(i)->FitAsstDate());
    EXPECT_FALSE(vm.Calc().BMIDesc.isEmpty());

    // The earlier assessments: both kinds, oldest first.
    TViewModelEarlierAsst earlier;
    earlier.Load(memberId);
    ASSERT_TRUE(WaitForTasks());
    TEarlierAsstModel* rows = earlier.Data();
    ASSERT_GT(rows->RowCount(), 1);
    int nutritionRow = -1;
    for (int r = 0; r < rows->RowCount(); ++r) {
        const QString by = rows->Value(r, 1).toString();
        EXPECT_TRUE(by.startsWith(QLatin1String("(P) ")) || by.startsWith(QLatin1String("(N) "))) << by.toStdString();
        if (by.startsWith(QLatin1String("(N) "))) nutritionRow = r;
        EXPECT_TRUE(rows->Value(r, 0).toString().startsWith(QLatin1String("<a href=\"")));
    }
    ASSERT_GE(nutritionRow, 0);
    auto* source = dynamic_cast<TNutAsst*>(earlier.AsstAt(nutritionRow));
    ASSERT_TRUE(source);

    vm.NewFAsst(held.Member, source);
    EXPECT_EQ(host.Last(), TStateObj::New);
    ASSERT_EQ(vm.Count(), before + 1);
    EXPECT_EQ(vm.CurrentMeasures()->Weight(), source->NutMeasId()->Weight());
    vm.SetTrainer(AnyTrainer(), QStringLiteral("Professor"));
    EXPECT_EQ(host.Last(), TStateObj::Modified);

    const qint64 notices = Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId});
    QSignalSpy saved(&vm, &TViewModelFAsstCRUDV2::Saved);
    vm.SaveUpdate(true);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 1);
    ASSERT_TRUE(saved.at(0).at(0).toBool()) << saved.at(0).at(1).toString().toStdString();
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    ASSERT_EQ(vm.Count(), before + 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId}), notices + 1);
    // The new one is today's, so it is the newest.
    const qint64 newId = vm.At(0)->Id();
    EXPECT_GT(newId, 0);
    EXPECT_EQ(vm.At(0)->FitAsstDate(), TDateTime::Today());

    // Print to the preview: a private file.
    FrameworkTest::UseDemoCompanyAndClub();
    vm.Select(0);
    QSignalSpy printed(&vm, &TViewModelFAsstCRUDV2::Printed);
    QSignalSpy failed(&vm, &TViewModelFAsstCRUDV2::PrintFailed);
    vm.Print(newId, true, false);
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(printed.count(), 1);
    const QString path = printed.at(0).at(0).toString();
    EXPECT_TRUE(QFile::exists(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // An assessment the server does not know prints nothing and says nothing.
    vm.Print(987654, false, false);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(printed.count(), 1);
    EXPECT_EQ(failed.count(), 0);

    // E-mail: one mail in the outbox with "<CustomCod>_AvaliacaoFisica<n>.pdf".
    auto mails = [] {
        QStringList files;
        QDirIterator it(Outbox(), {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        return files;
    };
    const QStringList mailsBefore = mails();
    QSignalSpy emailed(&vm, &TViewModelFAsstCRUDV2::Emailed);
    vm.Print(newId, false, true);
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(emailed.count(), 1);
    EXPECT_TRUE(emailed.at(0).at(0).toBool());
    QStringList added = mails();
    for (const QString& f : mailsBefore) added.removeAll(f);
    ASSERT_EQ(added.size(), 1);
    QFile mail(added.first());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QRegularExpression name(QStringLiteral("%1_AvaliacaoFisica\\d{1,6}\\.pdf").arg(held.Member->CustomCod()));
    EXPECT_TRUE(name.match(QString::fromUtf8(mail.readAll())).hasMatch());

    // A new date, saved.
    vm.SetFitAsstDate(TDateTime::FromDate(2025, 12, 20));
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    vm.SaveUpdate(false);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 2);
    EXPECT_TRUE(saved.at(1).at(0).toBool());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"FitAsstDate\" FROM \"FAsst\" WHERE \"Id\" = ?"), {newId}),
              TDateTime::FromDate(2025, 12, 20).Ms());

    // Delete it.
    int at = -1;
    for (int i = 0; i < vm.Count(); ++i)
        if (vm.At(i)->Id() == newId) at = i;
    ASSERT_GE(at, 0);
    vm.Select(at);
    QSignalSpy deleted(&vm, &TViewModelFAsstCRUDV2::Deleted);
    vm.Delete();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_TRUE(deleted.at(0).at(0).toBool());
    EXPECT_EQ(vm.Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"Id\" = ?"), {newId}), 0);
}

TEST_F(AssessmentEditorStandIn, NewTakesWeightGoalAndHeightFromTheNewest) {
    THeldMember held = Hold(MemberWithAssessments());
    TViewModelFAsstCRUDV2 vm;
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(vm.Count(), 1);
    const TFaMeasu* newest = vm.At(0)->FaMeasuId();
    ASSERT_TRUE(newest);
    ASSERT_GT(newest->Height(), 0);
    vm.NewFAsst(held.Member);
    ASSERT_EQ(vm.CurrentIndex(), 0);
    EXPECT_EQ(vm.CurrentMeasures()->WeightGoal(), newest->WeightGoal());
    EXPECT_EQ(vm.CurrentMeasures()->Height(), newest->Height());
    EXPECT_EQ(vm.CurrentMeasures()->Weight(), 0);
    EXPECT_EQ(vm.CurrentMeasures()->FBMPercent(), 0);
    // A second new one replaces the first (one unsaved at a time).
    const int count = vm.Count();
    vm.NewFAsst(held.Member);
    EXPECT_EQ(vm.Count(), count);
    EXPECT_EQ(vm.CurrentMeasures()->Height(), newest->Height());
}

TEST_F(AssessmentEditorStandIn, AppointmentTemplateForTheMember) {
    THeldMember held = Hold(MemberWithAssessments());
    TViewModelFAsstCRUDV2 vm;
    // Without a member: empty member and owner.
    const TEventView* none = vm.NewEventForInsert();
    ASSERT_TRUE(none && none->MemberId() && none->EntityIdOw());
    EXPECT_EQ(none->MemberId()->Id(), 0);
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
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
    const qint64 memberId = MemberWithAssessments();
    THeldMember held = Hold(memberId);
    ASSERT_TRUE(held.Member);
    held.Member->SetGenderId({});
    TViewModelFAsstCRUDV2 vm;
    QSignalSpy refused(&vm, &TViewModelFAsstCRUDV2::CalcRefused);
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(vm.Count(), 1);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(),
              QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório."));
    EXPECT_TRUE(vm.Calc().BMIDesc.isEmpty());
    vm.Select(1);
    vm.SetMeasure(QStringLiteral("FWeight"), 71);
    vm.SetMeasure(QStringLiteral("FWeight"), 72);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(vm.Calc().BMIDesc.isEmpty());
    // A new load says it again.
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(refused.count(), 2);
}

TEST_F(AssessmentEditorStandIn, WritesNeedPermission707) {
    const qint64 memberId = MemberWithAssessments();
    THeldMember held = Hold(memberId);
    TViewModelFAsstCRUDV2 vm;
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(vm.Count(), 0);
    const int before = vm.Count();
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#707;"));
    EXPECT_FALSE(vm.CanEdit());
    QSignalSpy saved(&vm, &TViewModelFAsstCRUDV2::Saved);
    QSignalSpy deleted(&vm, &TViewModelFAsstCRUDV2::Deleted);
    vm.SaveUpdate(false);
    vm.Delete();
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);  // nothing was sent
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(1).toString(), TViewModelFAsstCRUDV2::NoPermission);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(1).toString(), TViewModelFAsstCRUDV2::NoPermission);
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
