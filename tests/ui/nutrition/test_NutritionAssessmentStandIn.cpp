// The nutrition assessments against the stand-in: the member's history
// newest first, the flow "consultation" (copied from a physical assessment,
// saved with a notice, printed to the preview, e-mailed with its attachment
// in the outbox, re-dated, deleted), printing an id the server does not
// know, and the refusal of a member without birthday said once per load.

#include "NutritionAssessmentTestSupport.h"

#include "DB.Client.NutAsst.h"
#include "Sys.PrintedFile.h"
#include "ViewModel.EarlierAsst.h"
#include "ViewModel.NutAsst.CRUD.h"
#include "ViewModel.NutQues.CRUD.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using namespace NutritionAssessmentTest;

class NutritionAssessmentStandIn : public TNutAsstStandIn {};

QStringList NutAsstMails(const QString& aOutbox) {
    QStringList files;
    QDirIterator it(aOutbox, {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

TEST_F(NutritionAssessmentStandIn, Consultation) {
    const qint64 memberId = MemberWithBothKinds();
    ASSERT_GT(memberId, 0);
    THeldMember held = Hold(memberId);
    ASSERT_TRUE(held.Member);
    TViewModelNutAsstCRUD vm;
    TNutAsstHost host;
    vm.SetObserver(&host);
    QSignalSpy loaded(&vm, &TViewModelNutAsstCRUD::Loaded);
    QSignalSpy refused(&vm, &TViewModelNutAsstCRUD::CalcRefused);
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    EXPECT_EQ(refused.count(), 0);
    const int before = vm.Count();
    ASSERT_GT(before, 0);
    EXPECT_EQ(vm.CurrentIndex(), 0);
    for (int i = 1; i < before; ++i) EXPECT_GE(vm.At(i - 1)->NutAsstDate(), vm.At(i)->NutAsstDate());
    EXPECT_FALSE(vm.Calc().BMIDesc.isEmpty());
    ASSERT_TRUE(vm.FatTable());
    EXPECT_GT(vm.CurrentMeasures()->TotalCholesterol(), 0);  // seeded with lipids

    // Copy the newest physical assessment.
    TViewModelEarlierAsst earlier;
    earlier.Load(memberId);
    ASSERT_TRUE(WaitForTasks());
    const TFAsst* source = nullptr;
    for (int r = 0; r < earlier.Data()->RowCount(); ++r)
        if (auto* f = dynamic_cast<const TFAsst*>(earlier.AsstAt(r))) source = f;
    ASSERT_TRUE(source);
    const qint64 nutrio = Nutritionist();
    {
        TAsNutritionist as(nutrio, QStringLiteral("Diana Nutricionista"));
        vm.NewNutAsst(held.Member, source);
    }
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    ASSERT_EQ(vm.Count(), before + 1);
    EXPECT_EQ(vm.CurrentMeasures()->Weight(), source->FaMeasuId()->Weight());
    EXPECT_EQ(vm.CurrentMeasures()->BodyFatMass(), source->FaMeasuId()->FBMPercent());
    EXPECT_EQ(vm.Current()->FBMMethId(), source->FBMMethId());
    vm.SetMeasure(QStringLiteral("FTotalCholesterol"), 199.7);  // a whole box: truncated
    EXPECT_EQ(vm.CurrentMeasures()->TotalCholesterol(), 199);

    // Save with a notice for the member.
    const qint64 notices = Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId});
    QSignalSpy saved(&vm, &TViewModelNutAsstCRUD::Saved);
    vm.SaveUpdate(true);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 1);
    ASSERT_TRUE(saved.at(0).at(0).toBool()) << saved.at(0).at(1).toString().toStdString();
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    ASSERT_EQ(vm.Count(), before + 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberId}), notices + 1);
    const qint64 newId = vm.At(0)->Id();
    ASSERT_GT(newId, 0);
    EXPECT_EQ(vm.At(0)->NutAsstDate(), TDateTime::Today());
    EXPECT_EQ(vm.At(0)->NutrioId()->Name(), QStringLiteral("Diana Nutricionista"));
    EXPECT_EQ(vm.At(0)->NutMeasId()->TotalCholesterol(), 199);

    // Print to the preview: a PDF file.
    FrameworkTest::UseDemoCompanyAndClub();
    QSignalSpy printed(&vm, &TViewModelNutAsstCRUD::Printed);
    QSignalSpy failed(&vm, &TViewModelNutAsstCRUD::PrintFailed);
    vm.Print(newId, true, false);
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(printed.count(), 1);
    QFile pdf(printed.at(0).at(0).toString());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(vm.LastPrinted()->Path(), printed.at(0).at(0).toString());

    // An assessment the server does not know prints nothing and says nothing.
    vm.Print(987654, false, false);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(printed.count(), 1);
    EXPECT_EQ(failed.count(), 0);

    // E-mail: one mail in the outbox with "<CustomCod>_AvaliacaoNutricional<n>.pdf".
    const QStringList mailsBefore = NutAsstMails(Outbox());
    QSignalSpy emailed(&vm, &TViewModelNutAsstCRUD::Emailed);
    vm.Print(newId, false, true);
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(emailed.count(), 1);
    EXPECT_TRUE(emailed.at(0).at(0).toBool());
    QStringList added = NutAsstMails(Outbox());
    for (const QString& f : mailsBefore) added.removeAll(f);
    ASSERT_EQ(added.size(), 1);
    QFile mail(added.first());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QRegularExpression name(QStringLiteral("%1_AvaliacaoNutricional\\d{1,6}\\.pdf").arg(held.Member->CustomCod()));
    EXPECT_TRUE(name.match(QString::fromUtf8(mail.readAll())).hasMatch());

    // A new date, saved: the assessment moves down the history.
    vm.Select(0);
    vm.SetNutAsstDate(TDateTime::FromDate(2015, 12, 20));
    EXPECT_EQ(host.Last(), TStateObj::Modified);
    vm.SaveUpdate(false);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 2);
    EXPECT_TRUE(saved.at(1).at(0).toBool());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NutAsstDate\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {newId}), TDateTime::FromDate(2015, 12, 20).Ms());
    int at = -1;
    for (int i = 0; i < vm.Count(); ++i)
        if (vm.At(i)->Id() == newId) at = i;
    EXPECT_EQ(at, vm.Count() - 1);  // now the oldest
    const qint64 measures = Key(QStringLiteral("SELECT \"NutMeasId\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {newId});

    // Delete it: the measures go with it.
    vm.Select(at);
    QSignalSpy deleted(&vm, &TViewModelNutAsstCRUD::Deleted);
    vm.Delete();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_TRUE(deleted.at(0).at(0).toBool());
    EXPECT_EQ(vm.Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" WHERE \"Id\" = ?"), {newId}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutMeas\" WHERE \"Id\" = ?"), {measures}), 0);
}

TEST_F(NutritionAssessmentStandIn, NewTakesWeightGoalAndHeightFromTheNewest) {
    THeldMember held = Hold(MemberWithNutAssts());
    TViewModelNutAsstCRUD vm;
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(vm.Count(), 0);
    const double goal = vm.At(0)->NutMeasId()->WeightGoal();
    const double height = vm.At(0)->NutMeasId()->Height();
    ASSERT_GT(height, 0);
    vm.NewNutAsst(held.Member);
    EXPECT_EQ(vm.CurrentMeasures()->WeightGoal(), goal);
    EXPECT_EQ(vm.CurrentMeasures()->Height(), height);
    EXPECT_EQ(vm.CurrentMeasures()->Weight(), 0);
}

TEST_F(NutritionAssessmentStandIn, MemberWithoutBirthdayIsRefusedOncePerLoad) {
    const qint64 memberId = MemberWithNutAssts();
    THeldMember held = Hold(memberId);
    ASSERT_TRUE(held.Member);
    held.Member->SetGenderId(qint64(1));
    held.Member->SetBirthday({});
    TViewModelNutAsstCRUD vm;
    QSignalSpy refused(&vm, &TViewModelNutAsstCRUD::CalcRefused);
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(vm.Count(), 1);
    vm.Select(1);
    vm.SetMeasure(QStringLiteral("FWeight"), 71);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(),
              QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório."));
    EXPECT_TRUE(vm.Calc().BMIDesc.isEmpty());
    EXPECT_FALSE(vm.FatTable());
    // A new load says it again.
    vm.GetAllByMember(held.Member);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(refused.count(), 2);
}

// Ids the server's 32-bit arguments cannot carry fail the job with the
// text, on the worker, for the assessment and the questionnaire.
TEST_F(NutritionAssessmentStandIn, IdsBeyond32BitsFailTheJob) {
    MemberRecordTest::ExpectOutOfRangeMemberFailsTheLoad<TViewModelNutAsstCRUD>();
    MemberRecordTest::ExpectOutOfRangeMemberFailsTheLoad<TViewModelNutQuesCRUD>();
    MemberRecordTest::ExpectOutOfRangePrintFails<TViewModelNutAsstCRUD>();
}

}  // namespace
