// The health questionnaire: answers stored as null, 0 or 1 and the texts
// shown for them, what a new questionnaire starts with, the trainer it
// needs before a save, the flow new → save → re-date → delete against the
// stand-in, the screen locking its history while a change is pending, and a
// user without 707 who can only read.

#include "AssessmentsTestSupport.h"

#include "DB.Schema.h"
#include "Frame.FaQuest.CRUD.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "ViewModel.FaQuest.CRUD.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include "Frame.HistoryStrip.h"
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

using namespace AssessmentsTest;
using TQ = TViewModelFaQuestCRUD::TQuestion;
using TFaQuests = MemberRecordTest::TRecordsOf<TViewModelFaQuestCRUD>;

TEST(FaQuest, AnswersAreNullZeroOrOne) {
    TFaQuests t;
    t.New();
    TViewModelFaQuestCRUD& vm = t.VM;
    // Picked is the id given to SetAnswer, where 2 stands for no answer. Stored is optional so
    // that null and a stored 0 stay distinct.
    struct TCase {
        qint64 Picked;
        std::optional<qint32> Stored;
        const char* Shown;
    };
    for (const TCase& c : {TCase{2, std::nullopt, "Não respondeu"}, TCase{0, 0, "Não"}, TCase{1, 1, "Sim"}}) {
        SCOPED_TRACE(c.Shown);
        for (TQ q : {TQ::Smoker, TQ::ExSmoker, TQ::ParQ1, TQ::ParQ4, TQ::ParQ7}) {
            vm.SetAnswer(q, c.Picked);
            const TNullable<qint32> a = vm.Answer(q);
            EXPECT_EQ(a.HasValue(), c.Stored.has_value());
            if (c.Stored) {
                EXPECT_EQ(a.Value(), *c.Stored);
            }
            // The expected texts are narrow literals with accented letters, so they are decoded as
            // UTF-8 before the comparison.
            EXPECT_EQ(TViewModelFaQuestCRUD::AnswerText(a), QString::fromUtf8(c.Shown));
        }
    }
    // "Indefinido" is stored as 0 and shown alike for 0 and null.
    vm.SetFitnessLevel(0);
    // The fallback of -1 is no valid answer, so a null cannot pass for a stored 0.
    EXPECT_EQ(vm.FaQuest()->FitnessLevel().ValueOr(-1), 0);
    EXPECT_EQ(TViewModelFaQuestCRUD::FitnessLevelText(TNullable<qint32>()), QStringLiteral("Indefinido"));
    EXPECT_EQ(TViewModelFaQuestCRUD::FitnessLevelText(0), QStringLiteral("Indefinido"));
    EXPECT_EQ(TViewModelFaQuestCRUD::FitnessLevelText(2), QStringLiteral("Ativo"));
    EXPECT_EQ(TViewModelFaQuestCRUD::TargetGoalsText(TNullable<qint32>()), QStringLiteral("Indefinido"));
    EXPECT_EQ(TViewModelFaQuestCRUD::TargetGoalsText(4), QStringLiteral("Perda de Peso"));
    // No answer touches another: a non-smoker with 20 cigarettes stays so.
    vm.SetAnswer(TQ::Smoker, 0);
    vm.SetCigarrettesPerDay(20);
    EXPECT_EQ(vm.FaQuest()->Smoker().ValueOr(-1), 0);
    EXPECT_EQ(vm.FaQuest()->CigarrettesPerDay().ValueOr(-1), 20);
}

TEST(FaQuest, NewQuestionnaireStartsEmpty) {
    // The clock is fixed so that Created can be compared to the minute.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    TFaQuests t;
    const TFaQuest* q = t.New();
    // The fixed clock is removed before the first ASSERT, since a failed one leaves the test at
    // once and later tests would run with the frozen time.
    TDateTime::SetClock({});
    ASSERT_TRUE(q);
    EXPECT_EQ(q, t.VM.FaQuest());
    // An Id of 0 marks a questionnaire that has not been saved; the save test gets an id above 0.
    EXPECT_EQ(q->Id(), 0);
    EXPECT_EQ(q->Created(), TDateTime::EncodeDateTime(2026, 1, 5, 10, 15));
    EXPECT_EQ(q->TMP_ShowApi35().ValueOr(0), 1);
    ASSERT_TRUE(q->Guid().HasValue());
    EXPECT_EQ(q->Guid().Value(), q->Guid().Value().toUpper());
    // 38 is the length of a GUID written with hyphens and braces: 32 digits, 4 hyphens and 2
    // braces.
    EXPECT_EQ(q->Guid().Value().size(), 38);
    // The questions are addressed by number, 0 to 8, and the index is printed on failure because
    // the enum value alone would not tell which one had an answer.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(t.VM.Answer(TQ(i)).HasValue()) << i;
    EXPECT_FALSE(q->FitnessLevel().HasValue());
    EXPECT_FALSE(q->TrainerId());
    EXPECT_EQ(q->MemberId()->Id(), 3);
    EXPECT_EQ(t.Host.Last(), TStateObj::New);
    // The day comes first: 5 January is shown as 05-01, not 01-05.
    EXPECT_EQ(TViewModelFaQuestCRUD::CreatedDesc(q), QStringLiteral("05-01-2026"));
}

TEST(FaQuest, SaveWithoutTrainerSendsNothing) {
    TFaQuests t;
    t.New();
    // Shown as information.
    MemberRecordTest::ExpectSaveRefused(t.VM, [&] { t.VM.SaveUpdate(); }, QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor"),
                                        true);
}

TEST(FaQuest, CancelOfANewOneRemovesItWithoutTheServer) {
    TFaQuests t;
    t.New();
    MemberRecordTest::ExpectCancelDropsTheNewOne(t.VM, t.Host);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class FaQuestStandIn : public TAssessmentsStandIn {};

TEST_F(FaQuestStandIn, NewSaveRedateDelete) {
    THeldMember held = Hold(MemberWithAssessments());
    ASSERT_TRUE(held.Member);
    TFaQuests t;
    TViewModelFaQuestCRUD& vm = t.VM;
    ASSERT_TRUE(t.Load(held.Member));
    // The count before anything is added; it is compared again after the delete, when the list
    // must be back to this size.
    const int before = vm.Count();
    ASSERT_GT(before, 0);
    MemberRecordTest::ExpectNewestFirst(vm, [](const TFaQuest* aQuest) { return aQuest->Created(); });

    const qint64 id = MemberRecordTest::ExpectNewOneSaved(
        t,
        [&] {
            // The new questionnaire must exist before the setters run, because they write to the
            // current one. Without the trainer the save would be refused.
            vm.NewFaQuest(held.Member);
            vm.SetTrainer(AnyTrainer(), QStringLiteral("Professor"));
            vm.SetAnswer(TQ::ParQ1, 1);
            vm.SetAnswer(TQ::ParQ2, 0);
            // Together the three answers cover each stored form: 1, 0 and, for a pick of 2, NULL.
            // The queries below look for exactly these.
            vm.SetAnswer(TQ::ParQ3, 2);
            vm.SetText(TViewModelFaQuestCRUD::TText::HealthProblem, QStringLiteral("Asma"));
        },
        [&] { vm.SaveUpdate(); });
    ASSERT_GT(id, 0);
    // Read from the table and not from the view model, so the test sees what was really saved.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"ParQ1\" FROM \"FaQuest\" WHERE \"Id\" = ?"), {id}), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FaQuest\" WHERE \"Id\" = ? AND \"ParQ2\" = 0 AND \"ParQ3\" IS NULL "
                                 "AND \"TMP_ShowApi35\" = 1 AND \"HealthProblem\" = 'Asma'"),
                  {id}),
              1);

    // The list runs from newest to oldest, so the questionnaire just saved is in row 0. The query
    // by id after the re-date confirms that it was the one changed.
    vm.Select(0);
    // The time of day is dropped: 16:45 on 30 November is set, and the date alone is expected in
    // the list and in the table.
    MemberRecordTest::ExpectRedatedAndSaved(
        t, TDateTime::FromDate(2025, 11, 30), [&] { vm.SetCreated(TDateTime::EncodeDateTime(2025, 11, 30, 16, 45)); },
        [&] { vm.SaveUpdate(); });
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Created\" FROM \"FaQuest\" WHERE \"Id\" = ?"), {id}), TDateTime::FromDate(2025, 11, 30).Ms());

    const QList<QVariant> deleted = MemberRecordTest::DeleteListed(vm, id);
    // The two values are the arguments of the Deleted signal, a success flag and a text. The size
    // is checked first because at() must not be called out of range.
    ASSERT_EQ(deleted.size(), 2);
    EXPECT_TRUE(deleted.at(0).toBool());
    EXPECT_EQ(vm.Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FaQuest\" WHERE \"Id\" = ?"), {id}), 0);
}

TEST_F(FaQuestStandIn, AQuestionnaireInUseIsNotDeleted) {
    // Starts from an assessment that points to a questionnaire, so the one picked is certain to be
    // in use. Its member is looked up next, because the list loaded must contain it.
    const qint64 quest = Key(QStringLiteral("SELECT \"FaQuestId\" FROM \"FAsst\" ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(quest, 0);
    const qint64 memberId = Key(QStringLiteral("SELECT \"MemberId\" FROM \"FaQuest\" WHERE \"Id\" = ?"), {quest});
    THeldMember held = Hold(memberId);
    TFaQuests t;
    ASSERT_TRUE(t.Load(held.Member));
    const QList<QVariant> deleted = MemberRecordTest::DeleteListed(t.VM, quest);
    ASSERT_EQ(deleted.size(), 2);
    EXPECT_FALSE(deleted.at(0).toBool());
    // Only the presence of a reason is checked, not its wording.
    EXPECT_FALSE(deleted.at(1).toString().isEmpty());
    // A refused delete must not leave a pending change behind, or the host would still treat the
    // record as being edited.
    EXPECT_EQ(t.Host.Last(), TStateObj::Unchanged);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FaQuest\" WHERE \"Id\" = ?"), {quest}), 1);
}

TEST_F(FaQuestStandIn, ScreenLocksHistoryWhileChanged) {
    THeldMember held = Hold(MemberWithAssessments());
    TTestHost host;
    TFrameFaQuestCRUD frame(nullptr, &host);
    frame.resize(1100, 700);
    frame.show();
    frame.RefreshFrame(held.Member);
    // RefreshFrame loads through background tasks, so the list may be read only after they have
    // finished.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.HasMemberSet());
    auto* list = frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbFaQuest"));
    auto* newButton = frame.findChild<QAbstractButton*>(QStringLiteral("btnNewFaQuest"));
    auto* cigarettes = frame.findChild<QSpinBox*>(QStringLiteral("nmbCigarrettesPerDay"));
    auto* health = frame.findChild<QLineEdit*>(QStringLiteral("edtHealthProblem"));
    ASSERT_TRUE(list && newButton && cigarettes && health);
    const int before = list->Count();
    ASSERT_GT(before, 0);

    // Typing in a one-line box reports Modified too.
    MemberRecordTest::ExpectEditLocksTheStrip(frame, host, {"lbFaQuest", "btnNewFaQuest", "lbiDeleteFaQuest"}, [&] {
        // The key events go to the box itself, as with a real user, so the test covers the path
        // from the widget's own signal and not just a call to the view model.
        health->setFocus();
        QTest::keyClicks(health, QStringLiteral("x"));
    });

    newButton->click();
    EXPECT_EQ(host.Last(), TStateObj::New);
    // The new questionnaire is in the list before it is saved; cancelling at the end takes it out
    // again.
    EXPECT_EQ(list->Count(), before + 1);
    EXPECT_TRUE(list->IsLocked());
    auto* smoker = frame.findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmSmallSearchSmoker"));
    ASSERT_TRUE(smoker);
    EXPECT_EQ(smoker->btnObjctId->text(), QStringLiteral("Não respondeu"));
    auto* fitness = frame.findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmSmallSearchFitnessLevelId"));
    ASSERT_TRUE(fitness);
    EXPECT_EQ(fitness->btnObjctId->text(), QStringLiteral("Indefinido"));

    // A yes/no picker reports through its own adapter.
    smoker->btnObjctId->click();
    // The rows of the popup are available only once its tasks are done, so the list is looked up
    // after the wait.
    ASSERT_TRUE(WaitForTasks());
    auto* rows = frame.findChild<TFrameSmallSearchForPopup*>(QStringLiteral("ffrmSmallSearchSmokerList"));
    ASSERT_TRUE(rows);
    // Rows follow the order shown, not the stored values. Row 1 is "Sim" and stores 1, but row 2
    // would be "Não" and store 0.
    rows->PickRow(1);  // "Não respondeu", "Sim", "Não"
    EXPECT_EQ(frame.ViewModel()->Answer(TQ::Smoker).ValueOr(-1), 1);
    EXPECT_EQ(smoker->btnObjctId->text(), QStringLiteral("Sim"));

    // Saving without a trainer (the manager is not one) is refused.
    frame.SaveFaQuest();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(frame, TfrFrame::TBasePopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor"));
    // The refused save keeps the new questionnaire pending, so it has to be cancelled before the
    // list returns to its first size.
    frame.CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list->Count(), before);
}

TEST_F(FaQuestStandIn, WithoutPermission707OnlyReads) {
    THeldMember held = Hold(MemberWithAssessments());
    // Denied permissions are given as text, with each number between # and ;. This is set before
    // the frame is built, so the frame sees it from the start.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#707;"));
    TTestHost host;
    TFrameFaQuestCRUD frame(nullptr, &host);
    frame.show();
    frame.RefreshFrame(held.Member);
    ASSERT_TRUE(WaitForTasks());
    auto* detail = frame.findChild<QWidget*>(QStringLiteral("gplFaQuestDetail"));
    auto* options = frame.findChild<QAbstractButton*>(QStringLiteral("btnFaQuestOptions"));
    ASSERT_TRUE(detail && options);
    EXPECT_FALSE(detail->isEnabled());
    EXPECT_FALSE(options->isEnabled());
    // The click still reaches the screen, which answers with the popup. No questionnaire is begun,
    // so the host stays Unchanged.
    frame.findChild<QAbstractButton*>(QStringLiteral("btnNewFaQuest"))->click();
    EXPECT_EQ(PopupText(frame, TfrFrame::TBasePopup::Info), TViewModelFaQuestCRUD::NoPermission);
    EXPECT_EQ(host.Last(), TStateObj::Unchanged);
    QSignalSpy deleted(frame.ViewModel(), &TViewModelFaQuestCRUD::Deleted);
    // Called on the view model directly, past the disabled options button: the permission is
    // checked there as well, and the refusal arrives as the second argument of Deleted.
    frame.ViewModel()->Delete();
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(1).toString(), TViewModelFaQuestCRUD::NoPermission);
}

}  // namespace
