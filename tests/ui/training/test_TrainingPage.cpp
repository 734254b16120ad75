// The trainer's page against the stand-in, built by the screen factory:
// the member it opens for, the refusals, tabs made on the first visit and
// their permissions, tab locking, the save and cancel questions, the menus
// with and without the new agenda, "Tabelas", the member selection, the
// contracted plans, and the trainer's day from an assessment-list row.

#include "TrainingPageTestSupport.h"
#include "../SmallSendPanel.h"

#include "Agenda.Overlay.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.FAsst.CRUDV2.h"
#include "Frame.FAsstRefTables.h"
#include "Frame.FaQuest.CRUD.h"
#include "Frame.Header.h"
#include "Frame.MemberProfile.h"
#include "Frame.MemberSearch.h"
#include "iDropboxPanel.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.SendMailing.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Shell.Openers.h"
#include "Sys.FormatSettings.h"
#include "TestSupport.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.NumberBox.h"
#include "Ui.Widgets.h"
#include "Frame.AsstChart.h"
#include "ViewModel.AsstChart.h"
#include "ViewModel.FAsst.CRUDV2.h"
#include "ViewModel.MemberProfile.h"
#include "ViewModel.Training.h"
#include "ViewModel.WktPMbr.CRUD.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace {

using namespace TrainingPageTest;
using TVT = TViewModelTraining;

// Each test opens its own page through the base fixture's Open; what is added here is the row that
// names the member, the lookup of menu items by object name, and the way into the plans tab with
// its jobs waited for.
class TrainingPage : public TTrainingPageStandIn {
protected:
    TFrameTrainingCRUD* OpenMember(const char* aCode) {
        FRow = std::make_unique<TMemberView>();
        FRow->SetId(MemberIdOf(aCode));
        return Open(FRow.get());
    }
    // The search goes through all descendants of the page and returns nullptr when no button has
    // that name. The callers click the result directly, so the names given must match the object
    // names exactly.
    static QPushButton* Item(TFrameTrainingCRUD* aPage, const char* aName) { return aPage->findChild<QPushButton*>(QLatin1String(aName)); }
    // The plans tab chosen; its editor once the tab's jobs are back.
    static TFrameWktPMbrCRUD* OpenPlans(TFrameTrainingCRUD& aPage) {
        // Choosing the tab is what makes the editor on a first visit; before that PlanEditor() may
        // still be null.
        aPage.tcTraining()->setCurrentIndex(TVT::tabPlans);
        // EXPECT and not ASSERT, because a gtest ASSERT needs a function that returns void. A
        // timeout is recorded as a failure but the test goes on, which is why callers still check
        // the pointer they get.
        EXPECT_TRUE(WaitForTasks(30000));
        return aPage.PlanEditor();
    }
    // Owned by the fixture so that the row outlives OpenMember: the page is handed a plain pointer
    // to it.
    std::unique_ptr<TMemberView> FRow;
};

// The row is a plan's and not a member's, so the page has to take the member from MemberId and
// leave the row's own Id alone. The two differ here, and mixing them up would show in the first
// check on the page.
TEST_F(TrainingPage, APlanRowOpensThePageOfItsMemberWithTheProfileFilled) {
    TWktPMbrView row;
    row.SetId(123456);
    row.SetMemberId(MemberIdOf("S00004"));
    auto* page = Open(&row);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->MemberId(), MemberIdOf("S00004"));
    EXPECT_TRUE(page->tcTraining()->isEnabled());
    // value(0) gives an empty string when no title was reported, so a silent page fails the
    // comparison instead of stopping the run on a bad index.
    EXPECT_EQ(FTitles.value(0), QStringLiteral("P-Cliente: S00004"));
    EXPECT_TRUE(Info(*page).isEmpty()) << Info(*page).toStdString();
    TFrameMemberProfile* profile = page->ProfileFrame();
    EXPECT_EQ(profile->ValueLabel(QStringLiteral("txtTrainer"))->text(), QStringLiteral("Bruno Treinador"));
    EXPECT_EQ(profile->ValueLabel(QStringLiteral("txtGender"))->text(), QStringLiteral("Masculino"));
    EXPECT_GT(profile->lvEvent()->count(), 0);
    // The row's tab is shown (a plan not of his: his plans as they come);
    // nothing of the other tabs is made before they are visited.
    EXPECT_EQ(page->tcTraining()->currentIndex(), TVT::tabPlans);
    EXPECT_NE(page->PlanEditor(), nullptr);
    EXPECT_EQ(page->AssessmentEditor(), nullptr);
    EXPECT_EQ(page->QuestEditor(), nullptr);
    EXPECT_EQ(page->RefTables(), nullptr);
    // The factory finds the page by the member it shows.
    EXPECT_EQ(TScreenFactory::Find(QStringLiteral("TFrameTrainingCRUD"))->RecordId(*page), MemberIdOf("S00004"));
    // The last-entry popup's line.
    // The door ("Access") opens the last entry, the cloud ("dropbox") the attachments.
    EXPECT_EQ(page->Header()->btnOtherOptions2->GlyphIndex(), 11);
    EXPECT_EQ(page->Header()->btnOtherOptions2->toolTip(), QStringLiteral("Última entrada"));
    EXPECT_EQ(page->Header()->btnOtherOptions->GlyphIndex(), 14);
    EXPECT_EQ(page->Header()->btnOtherOptions->toolTip(), QStringLiteral("Anexos"));
    page->Header()->btnOtherOptions2->click();
    EXPECT_TRUE(page->LastEntryPopup()->IsOpen());
    // The expected line comes from the same formatter and the card's own date. The test therefore
    // fixes which date the popup shows, not how it is worded.
    EXPECT_EQ(page->LastEntry()->lblLastEntry()->text(),
              TViewModelMemberProfile::LastEntryLine(page->ViewModel()->Profile()->Card()->LastEntryDate()));
}

// The refusals, in two kinds: a member who exists but lacks a fact the page needs, and a record
// that leads to no member at all. In both the tabs are off; only the message differs.
TEST_F(TrainingPage, MembersThePageCannotWorkWith) {
    const qint64 id = MemberIdOf("S00001");
    // Read before anything is changed, for two uses: the cases below keep the fact they don't test
    // at its own value, and the row is put back from these after the loop.
    const QVariant gender = Scalar(QStringLiteral("SELECT \"GenderId\" FROM \"Member\" WHERE \"Id\" = ?"), {id});
    const QVariant birthday = Scalar(QStringLiteral("SELECT \"Birthday\" FROM \"Member\" WHERE \"Id\" = ?"), {id});
    struct TCase {
        const char* Name;
        QVariant Gender, Birthday;
    };
    // Each case spoils one fact only. "no birthday", for example, writes the member's own gender
    // with a NULL birthday, so the refusal can't come from the gender.
    const TCase cases[] = {
        {"gender Other", qint64(TGender::Other), birthday},
        {"no gender", QVariant(), birthday},
        {"no birthday", gender, QVariant()},
    };
    for (const TCase& c : cases) {
        // The row is changed before the page is opened, and every case opens a new page, since the
        // facts are checked as the member loads.
        Exec(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = ?, \"Birthday\" = ? WHERE \"Id\" = ?"), {c.Gender, c.Birthday, id});
        auto* page = OpenMember("S00001");
        ASSERT_TRUE(page);
        EXPECT_EQ(Info(*page), TViewModelMemberProfile::MissingFactsText) << c.Name;
        EXPECT_FALSE(page->tcTraining()->isEnabled()) << c.Name;
        // The row did carry a valid id, but a refused member is not kept: the page goes on as one
        // of no member, and the profile's labels stay empty too.
        EXPECT_EQ(page->MemberId(), 0) << c.Name;
        EXPECT_TRUE(page->ProfileFrame()->ValueLabel(QStringLiteral("txtTrainer"))->text().isEmpty()) << c.Name;
    }
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = ?, \"Birthday\" = ? WHERE \"Id\" = ?"), {gender, birthday, id});

    // No card for the id.
    TMemberView nobody;
    nobody.SetId(987654321);
    auto* page = Open(&nobody);
    EXPECT_EQ(Info(*page), QStringLiteral("Cliente não encontrado."));
    EXPECT_FALSE(page->tcTraining()->isEnabled());
    // A record of another kind: nothing loaded, nothing said.
    TClub club;
    // The club gets an id as well, so that what is refused is the kind of record and not a missing
    // id.
    club.SetId(1);
    page = Open(&club);
    EXPECT_FALSE(page->tcTraining()->isEnabled());
    EXPECT_TRUE(Info(*page).isEmpty());
}

// Two rules of the tabs: an editor is made once and kept when the user leaves and returns, and a
// permission decides whether a newly made editor is enabled and given its member.
TEST_F(TrainingPage, TabsAreMadeOnTheFirstVisitAndFollowTheirPermissions) {
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    TFrameWktPMbrCRUD* plans = OpenPlans(*page);
    ASSERT_TRUE(plans);
    EXPECT_TRUE(plans->HasMemberSet());
    EXPECT_TRUE(plans->isEnabled());
    // A number is noted instead of the pointer. If the page deleted the editor and made another,
    // the new one could land at the old address and a pointer comparison would pass.
    const quint64 plansId = TestSupport::ObjectId(plans);
    page->tcTraining()->setCurrentIndex(TVT::tabProfile);
    page->tcTraining()->setCurrentIndex(TVT::tabPlans);
    EXPECT_EQ(TestSupport::ObjectId(page->PlanEditor()), plansId) << "kept for the life of the page";
    EXPECT_EQ(page->AssessmentEditor(), nullptr);

    // Without 706 the assessment editor is made but disabled, and says why.
    Deny(QStringLiteral("#706;"));
    // The permission was taken away after the page had opened and still counts, so it has to be
    // looked up at the visit and not remembered from the opening.
    page->tcTraining()->setCurrentIndex(TVT::tabAssessments);
    ASSERT_TRUE(page->AssessmentEditor());
    EXPECT_FALSE(page->AssessmentEditor()->isEnabled());
    EXPECT_FALSE(page->AssessmentEditor()->HasMemberSet());
    EXPECT_EQ(Info(*page), TVT::NoPermissionText);
    Deny(QString());
}

// Two cases share one opening: the notes tab without its permission, and a member marked as not
// interested in plans.
TEST_F(TrainingPage, NotesNeed720AndTheNotInterestedNotice) {
    Deny(QStringLiteral("#720;"));
    const qint64 id = MemberIdOf("S00004");
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"NoWorkout\" = 1 WHERE \"Id\" = ?"), {id});
    auto* page = OpenMember("S00004");
    // Put back as soon as the page is open, and ahead of the ASSERT, so a page that fails to open
    // doesn't leave the demo's row changed. The notice checked further down thus comes from the
    // member the page holds, as the table already says 0 again.
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"NoWorkout\" = 0 WHERE \"Id\" = ?"), {id});
    ASSERT_TRUE(page);
    EXPECT_FALSE(TabOn(*page, TVT::tabNotes));
    // Unchanged is the state in which the tabs locked by an edit open again. Passing it here shows
    // that this general unlocking doesn't open the notes by the way.
    page->Update(TStateObj::Unchanged);
    EXPECT_FALSE(TabOn(*page, TVT::tabNotes)) << "the notes keep their own state";
    // Not interested in plans: the editor all the same, and a notice.
    page->tcTraining()->setCurrentIndex(TVT::tabPlans);
    ASSERT_TRUE(page->PlanEditor());
    EXPECT_TRUE(page->PlanEditor()->isEnabled());
    EXPECT_EQ(Info(*page), TVT::NoWorkoutText);
}

// Follows one edit through the page's states: Modified locks the other tabs and brings up the
// cancel button, the answers that decline leave it Modified, and the confirmed cancel returns it
// to Unchanged. The tabs that save without asking come last, when nothing is pending.
TEST_F(TrainingPage, ChangesLockTheOtherTabsAndSaveAsksOnlyWhereItShould) {
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    TFrameWktPMbrCRUD* plans = OpenPlans(*page);
    ASSERT_TRUE(plans);
    EXPECT_FALSE(page->OptionBar()->btnSave->isEnabled());
    EXPECT_FALSE(page->OptionBar()->btnCancel->isVisible());
    plans->edtTitle->setText(QStringLiteral("Força III"));
    // QLineEdit emits textEdited for the user's typing but not for setText, so the signal is sent
    // by hand to make the change count as an edit.
    emit plans->edtTitle->textEdited(QStringLiteral("Força III"));
    EXPECT_EQ(page->StateObj(), TStateObj::Modified);
    for (int tab = 0; tab < TVT::TabCount; ++tab)
        if (tab != TVT::tabNotes) {
            // One comparison covers both sides: the plans tab must be on and each other tab off.
            // The notes are skipped in the loop because they follow a state of their own.
            EXPECT_EQ(TabOn(*page, tab), tab == TVT::tabPlans) << tab;
        }
    EXPECT_TRUE(page->OptionBar()->btnSave->isEnabled());
    EXPECT_TRUE(page->OptionBar()->btnCancel->isVisible());
    EXPECT_TRUE(page->HasUserChanges());

    // Cancel asks first; "Não" keeps the changes.
    page->OptionBar()->btnCancel->click();
    ASSERT_TRUE(page->IsQuestionOpen());
    QList<TFrameMyDialog*> dialogs = page->findChildren<TFrameMyDialog*>();
    TFrameMyDialog* question = nullptr;
    // The page can hold several dialogs at once, so the question is picked by its title and not by
    // its place among the children.
    for (TFrameMyDialog* d : dialogs)
        if (d->Title() == TFrameTrainingCRUD::CancelTitle) question = d;
    ASSERT_TRUE(question);
    EXPECT_EQ(question->MessageInfo(), TFrameTrainingCRUD::CancelText);
    EXPECT_EQ(question->btn1->text(), QStringLiteral("Sim, cancelar alterações"));
    EXPECT_EQ(question->btn2->text(), QStringLiteral("Não, voltar ao formulário"));
    question->btn2->click();
    EXPECT_EQ(page->StateObj(), TStateObj::Modified);

    // Save on the plans asks whether to notify; the close button only closes.
    page->OptionBar()->btnSave->click();
    ASSERT_TRUE(page->IsNotifyQuestionOpen());
    TFrameMyDialog* notify = page->NotifyDialog();
    EXPECT_EQ(notify->MessageInfo(), TFrameTrainingCRUD::NotifyText);
    EXPECT_EQ(notify->btn1->text(), QStringLiteral("Guardar apenas"));
    EXPECT_EQ(notify->btn2->text(), QStringLiteral("Guardar e notificar"));
    notify->btnClose->click();
    EXPECT_FALSE(page->IsNotifyQuestionOpen());
    EXPECT_EQ(page->StateObj(), TStateObj::Modified);

    // "Sim, cancelar alterações": the editor drops them and the tabs open again.
    page->OptionBar()->btnCancel->click();
    // Visibility is asked for this time as well. The dialog answered with "Não" may still be a
    // child of the page with the same title, and clicking that one would answer nothing.
    for (TFrameMyDialog* d : page->findChildren<TFrameMyDialog*>())
        if (d->Title() == TFrameTrainingCRUD::CancelTitle && d->isVisible()) question = d;
    question->btn1->click();
    // The cancel finishes through background jobs; the state and the tabs are only settled once
    // these are back.
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(page->StateObj(), TStateObj::Unchanged);
    for (int tab = 0; tab < TVT::TabCount - 1; ++tab) EXPECT_TRUE(TabOn(*page, tab)) << tab;
    EXPECT_FALSE(page->OptionBar()->btnCancel->isVisible());

    // Questionnaires save at once, without the question.
    page->tcTraining()->setCurrentIndex(TVT::tabQuestionnaires);
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_TRUE(page->QuestEditor());
    // Nothing was edited on this tab, and a disabled button ignores click(). Enabling it by hand
    // lets the click reach the save.
    page->OptionBar()->btnSave->setEnabled(true);
    page->OptionBar()->btnSave->click();
    EXPECT_FALSE(page->IsNotifyQuestionOpen());
    ASSERT_TRUE(WaitForTasks(30000));
    // The profile tab: "Guardar" does nothing.
    page->tcTraining()->setCurrentIndex(TVT::tabProfile);
    // Called directly, so the check doesn't depend on whether the button happens to be enabled on
    // this tab.
    page->SaveOption();
    EXPECT_FALSE(page->IsNotifyQuestionOpen());
}

// "Guardar" on a plan that lacks a required field names it and gives its
// box the focus before any "Guardar e notificar?": the title of the plan
// shown, then the professor of a new one. With nothing missing the question
// comes.
TEST_F(TrainingPage, SaveNamesWhatIsMissingBeforeAskingToNotify) {
    // The first half empties the title of an existing plan, fails to save, mends it and gets the
    // question. The second half starts over with a member made for the test, where more than one
    // thing is missing.
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    TFrameWktPMbrCRUD* plans = OpenPlans(*page);
    ASSERT_TRUE(plans);
    const QString title = plans->edtTitle->text();
    // The step below deletes the title; with an empty one there would be no edit and the page
    // would not become Modified.
    ASSERT_FALSE(title.isEmpty());
    plans->edtTitle->setFocus();
    plans->edtTitle->selectAll();
    // A real key press, unlike setText, makes the box emit textEdited by itself, so no signal has
    // to be sent by hand here.
    QTest::keyClick(plans->edtTitle, Qt::Key_Delete);
    ASSERT_EQ(page->StateObj(), TStateObj::Modified);
    // The focus is moved to the button first. Left in the title box, it would satisfy the focus
    // check below even if the refused save never set it.
    page->OptionBar()->btnSave->setFocus();
    page->OptionBar()->btnSave->click();
    EXPECT_FALSE(page->IsNotifyQuestionOpen());
    // The message belongs to the plan editor and not to the page, hence Info of plans here and not
    // of page.
    EXPECT_EQ(Info(*plans), QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n- Título\r\n"));
    EXPECT_EQ(QApplication::focusWidget(), plans->edtTitle);
    // The message is closed before the second attempt, so the later check for an empty text speaks
    // of that attempt alone.
    plans->AutoHideDialog();
    QTest::keyClicks(plans->edtTitle, QStringLiteral("Forca III"));
    page->OptionBar()->btnSave->click();
    ASSERT_TRUE(page->IsNotifyQuestionOpen()) << "nothing missing: the question";
    EXPECT_EQ(Info(*plans), QString());
    page->NotifyDialog()->btnClose->click();

    // A new member's first plan with its title: the professor is named.
    TMemberView fresh;
    fresh.SetId(DCTest::NewBareMember(QStringLiteral("Sem Professor")));
    page = Open(&fresh);
    ASSERT_TRUE(page);
    page->tcTraining()->setCurrentIndex(TVT::tabPlans);
    ASSERT_TRUE(WaitForTasks(30000));
    plans = page->PlanEditor();
    ASSERT_TRUE(plans);
    plans->btnNewPlan->click();
    plans->edtTitle->setFocus();
    QTest::keyClicks(plans->edtTitle, QStringLiteral("Plano novo"));
    // FirstMissing names only the first gap. A plan with just a title also lacks a training with
    // exercises, and the message below lists both, in the order in which they are looked for.
    ASSERT_EQ(plans->ViewModel()->FirstMissing(), TViewModelWktPMbrCRUD::TMissing::Trainer);
    page->OptionBar()->btnSave->setFocus();
    page->OptionBar()->btnSave->click();
    EXPECT_FALSE(page->IsNotifyQuestionOpen());
    EXPECT_EQ(Info(*plans), QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n- Professor\r\n- Treino c/ exercício(s)\r\n"));
    // The focus follows the first of the two gaps. The professor is chosen through a search panel,
    // so it is the panel's button that receives it.
    EXPECT_EQ(QApplication::focusWidget(), plans->ffrmSmallSearchTrainer->btnObjctId);
}

// The BMI beside the weight is made only from a weight the box accepts:
// "700" typed after "70" (past the box's 500) shows none, never the BMI of
// the "70" typed on the way; mended, it shows again.
TEST_F(TrainingPage, TheBmiIsMadeOnlyFromAnAcceptedWeight) {
    // The weight is typed key by key because the rule is about the values passed on the way: "700"
    // goes through "7" and "70", and both are accepted weights.
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    page->tcTraining()->setCurrentIndex(TVT::tabAssessments);
    ASSERT_TRUE(WaitForTasks(30000));
    TFrameFAsstCRUDV2* assessments = page->AssessmentEditor();
    ASSERT_TRUE(assessments);
    assessments->findChild<QAbstractButton*>(QStringLiteral("btnNewFAsst"))->click();
    // The new-assessment button leads to a menu item that is looked up from the page, not from the
    // editor; both clicks are needed before the boxes can be filled.
    page->findChild<QPushButton*>(QStringLiteral("lbiNewAsst"))->click();
    auto* height = assessments->findChild<TNumberBox*>(QStringLiteral("nmbHeight"));
    auto* weight = assessments->findChild<TNumberBox*>(QStringLiteral("nmbWeight"));
    auto* bmi = assessments->findChild<QLabel*>(QStringLiteral("lblBMIDescription"));
    ASSERT_TRUE(height && weight && bmi);
    height->setFocus();
    // The box may already hold a number; selecting it all makes the keys replace it instead of
    // adding to it.
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("1.75"));
    weight->setFocus();
    weight->selectAll();
    QTest::keyClicks(weight, QStringLiteral("70"));
    const QString of70 = bmi->text();
    // 70 / (1.75 × 1.75) = 70 / 3.0625 = 22.857, shown as 22.86. The number goes through FixedText
    // so that it is written as the program writes it; the words after the dash are left open.
    ASSERT_TRUE(of70.startsWith(TFormatSettings::FixedText(22.86) + QStringLiteral(" - "))) << of70.toStdString();
    // The key is added behind the "70" already in the box, which makes it 700.
    QTest::keyClicks(weight, QStringLiteral("0"));
    ASSERT_TRUE(weight->IsRefused()) << "700 kg is past the box";
    EXPECT_EQ(bmi->text(), QString()) << "no BMI of a weight the box refuses";
    QTest::keyClick(weight, Qt::Key_Backspace);
    EXPECT_FALSE(weight->IsRefused());
    // The whole text is compared, so the words after the number have to come back too.
    EXPECT_EQ(bmi->text(), of70);
    QTest::keyClick(weight, Qt::Key_Backspace);
    // The backspace above left "7", and this makes it 75: 75 / 3.0625 = 24.49. The label follows
    // new weights after a refusal and doesn't just restore the old text.
    QTest::keyClicks(weight, QStringLiteral("5"));
    EXPECT_TRUE(bmi->text().startsWith(TFormatSettings::FixedText(24.49) + QStringLiteral(" - "))) << bmi->text().toStdString();
    // The unsaved assessment is dropped and its jobs awaited, so no work of this page is left
    // running when the fixture is taken down.
    assessments->CancelChanges();
    ASSERT_TRUE(WaitForTasks(30000));
}

// One page goes through all the settings in turn. The agenda setting and the permissions are
// switched while it is open, so each menu item has to look them up when it is clicked.
TEST_F(TrainingPage, MenusWithAndWithoutTheNewAgendaAndTheirPermissions) {
    // Declared before the page and alive to the end of the test, so it is in force whenever the
    // page makes its message panel.
    TSmallSendPanelScope smallPanel;  // it keeps what the host handed over
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetNewCalendarEnabled(false);
    page->Header()->btnOtherOptions3->click();
    ASSERT_TRUE(page->AddMenu()->IsOpen());
    Item(page, "lbiNewTask")->click();
    EXPECT_FALSE(page->AddMenu()->IsOpen());
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder)) << "no agenda without the new one";
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda));
    ASSERT_TRUE(page->IsPopupOpen(TfrFrame::TBasePopup::Info)) << "it says why";
    EXPECT_EQ(page->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), AgendaOverlay::NotEnabledText);
    // Messages are closed between steps, since Info would otherwise still give the text of an
    // earlier click. That matters most below, where two refusals in a row share the same text.
    page->AutoHideDialog();
    // The profile's shortcuts do nothing either.
    page->ProfileFrame()->OpenButton(TFrameMemberProfile::otTasks)->click();
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder));

    // With it the agenda opens (its filters: test_TrainingPageAgenda).
    settings.SetNewCalendarEnabled(true);
    page->Header()->btnOtherOptions3->click();
    Item(page, "lbiNewTask")->click();
    ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerAgenda));
    page->CloseLayer(TFrameTrainingCRUD::LayerAgenda);
    ASSERT_TRUE(WaitForTasks(30000));

    // SMS needs 801; attachments 721.
    Deny(QStringLiteral("#801;#721;"));
    // The menu still opens without the permission; it is the item that refuses.
    page->Header()->btnOtherOptions3->click();
    Item(page, "lbiNewSMS")->click();
    EXPECT_EQ(Info(*page), TVT::NoPermissionText);
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder));
    page->AutoHideDialog();
    page->Header()->btnOtherOptions->click();
    EXPECT_EQ(Info(*page), TVT::NoPermissionText);
    Deny(QString());
    page->AutoHideDialog();
    page->Header()->btnOtherOptions3->click();
    Item(page, "lbiNewSMS")->click();
    // The framework's message panel, with the member as its one recipient.
    ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerSendMailing));
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder));
    auto* panel = dynamic_cast<TSendMailingPanel*>(page->SendMailingPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MailingType(), int(smtSms));
    ASSERT_EQ(panel->Recipients().size(), 1);
    EXPECT_EQ(panel->Recipients().first().Code, QStringLiteral("S00004"));
    page->CloseLayer(TFrameTrainingCRUD::LayerSendMailing);
    page->Header()->btnOtherOptions3->click();
    Item(page, "lbiNewPush")->click();
    ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerSendMailing));
    // The pointer taken at the SMS is read again, so the page has to reuse its one panel and only
    // change the type. One recipient, not two, shows that the list is replaced and not added to.
    EXPECT_EQ(panel->MailingType(), int(smtAppNotification));
    EXPECT_EQ(panel->Recipients().size(), 1);
    page->CloseLayer(TFrameTrainingCRUD::LayerSendMailing);
    // Attachments: the files area's panel of the "Professor" section, made once.
    page->Header()->btnOtherOptions->click();
    ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerDropbox));
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerPlaceholder));
    ASSERT_NE(page->AttachmentsPanel(), nullptr);
    EXPECT_EQ(page->AttachmentsPanel()->PanelWidget()->objectName(), QStringLiteral("frmDropbox"));
    EXPECT_TRUE(WaitForTasks());
    // The panel is identified by number across the closing and reopening, for the same reason as
    // the plan editor: an equal address would not prove that it is the same object.
    const quint64 attachments = TestSupport::ObjectId(page->AttachmentsPanel()->PanelWidget());
    page->CloseLayer(TFrameTrainingCRUD::LayerDropbox);
    page->Header()->btnOtherOptions->click();
    ASSERT_NE(page->AttachmentsPanel(), nullptr);
    EXPECT_EQ(TestSupport::ObjectId(page->AttachmentsPanel()->PanelWidget()), attachments);
    EXPECT_TRUE(WaitForTasks());

    // "Sessões PT" needs the new agenda and 2010.
    Deny(QStringLiteral("#2010;"));
    page->tcTraining()->setCurrentIndex(TVT::tabPTSessions);
    // The new agenda is still enabled from the steps above, so the refusal can only come from the
    // permission.
    EXPECT_EQ(Info(*page), TVT::NoPermissionText);
}

// The birthday is removed from the member in memory, not from the table, because a member without
// one is refused when the page loads and would never reach this menu.
TEST_F(TrainingPage, TheEvolutionOfAMemberWithoutBirthdayShowsNothing) {
    auto* page = OpenMember("S00004");
    ASSERT_TRUE(page);
    // The page holds the member it loaded; the birthday goes after that.
    page->ViewModel()->Member()->SetBirthday(TDateTime());
    page->Header()->btnOtherOptions4->click();
    Item(page, "lbiEvolution")->click();
    // Waited for before the checks, so that a chart opened late by a background job would be
    // caught as well.
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerEvolution));
    EXPECT_FALSE(page->TrainingMenu()->IsOpen());
}

// The tables are opened twice on the same page: first before any assessment editor exists, then
// from the assessments tab.
TEST_F(TrainingPage, ReferenceTablesAreForAManOf21UntilAnAssessmentSetsThem) {
    auto* page = OpenMember("S00002");
    ASSERT_TRUE(page);
    page->Header()->btnOtherOptions4->click();
    Item(page, "lbiRefTables")->click();
    ASSERT_TRUE(page->RefTables());
    EXPECT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerRefTables));
    // The demo member's own age is not used here, as there is no assessment date to count it on;
    // the box keeps its starting value.
    EXPECT_EQ(page->RefTables()->findChild<QSpinBox*>(QStringLiteral("nmbAge"))->value(), 21);
    page->CloseLayer(TFrameTrainingCRUD::LayerRefTables);
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerRefTables));

    // From the assessments tab: the member's age on the assessment's date.
    page->tcTraining()->setCurrentIndex(TVT::tabAssessments);
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_TRUE(page->AssessmentEditor());
    page->Header()->btnOtherOptions4->click();
    Item(page, "lbiRefTables")->click();
    ASSERT_TRUE(WaitForTasks(30000));
    const TMember* member = page->ViewModel()->Member();
    // Computed with the view model's own AgeOn, so the test checks which two dates the page uses
    // and not the age arithmetic.
    const int expected = TVT::AgeOn(member->Birthday().Value(), page->AssessmentEditor()->GetSelectedAsstDate());
    EXPECT_EQ(page->RefTables()->findChild<QSpinBox*>(QStringLiteral("nmbAge"))->value(), expected);
}

// Opened without a record, the page is not loaded and must bring up the selection by itself; the
// pick then has to lead to the same state as opening it for that member.
TEST_F(TrainingPage, APageOfNoMemberAsksForOneAndTakesThePick) {
    auto* page = Open(nullptr);
    ASSERT_TRUE(page);
    // The layer may come up only after the page has been opened, so it is waited for and not
    // checked at once.
    ASSERT_TRUE(WaitUntil([&] { return page->IsLayerShown(TFrameTrainingCRUD::LayerSelectMember); }, 30000));
    EXPECT_EQ(page->Layer(TFrameTrainingCRUD::LayerSelectMember)
                  ->findChild<QLabel*>(QStringLiteral("lblTitle") + TFrameTrainingCRUD::LayerSelectMember)
                  ->text(),
              QStringLiteral("SELECIONE UM CLIENTE"));
    // The trainer's client wallet, for selection, installed by the staff area.
    ASSERT_TRUE(page->MemberChoice());
    // The two ways of choosing a member exclude each other: with the installed choice in place,
    // the page makes no picker of its own.
    EXPECT_FALSE(page->MemberPicker());
    EXPECT_FALSE(page->tcTraining()->isEnabled());
    EXPECT_EQ(page->MemberId(), 0);
    ASSERT_TRUE(WaitForTasks(30000));
    page->SelectMember(MemberIdOf("S00004"));
    // Both conditions are needed: the page must report the member loaded, and no job may still be
    // on its way that could change what is checked next.
    ASSERT_TRUE(WaitUntil([&] { return page->IsLoaded() && TTaskRunner::Outstanding() == 0; }, 30000));
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerSelectMember));
    EXPECT_EQ(page->MemberId(), MemberIdOf("S00004"));
    EXPECT_TRUE(page->tcTraining()->isEnabled());
    // The last title and not the first, as the page may have reported one before it had a member.
    EXPECT_EQ(FTitles.last(), QStringLiteral("P-Cliente: S00004"));
}

// Shows the single reading by changing the table between two openings: if the list still has its
// first length, it was not read again.
TEST_F(TrainingPage, ContractedPlansFromThePaymentLineAreReadOnce) {
    auto* page = OpenMember("S00002");
    ASSERT_TRUE(page);
    // The payment label is a link; its signal is emitted directly, in place of a click on the
    // text.
    emit page->ProfileFrame()->lblPayment()->linkActivated(QStringLiteral("0"));
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerContractedPlans));
    TFrameMemberContractedPlans* plans = page->ContractedPlans();
    ASSERT_TRUE(plans);
    // With an empty list the comparison at the end would hold whether or not the plans were read
    // again.
    ASSERT_GT(plans->lvPlans()->count(), 0);
    EXPECT_TRUE(plans->lblNoPlans()->isHidden());
    const int count = plans->lvPlans()->count();
    plans->btnClose()->click();
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerContractedPlans));
    // All the member's lines are cancelled behind the page's back, so that a second reading would
    // find different data.
    Exec(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 1 WHERE \"MemberId\" = ?"), {MemberIdOf("S00002")});
    emit page->ProfileFrame()->lblPayment()->linkActivated(QStringLiteral("0"));
    ASSERT_TRUE(WaitForTasks(30000));
    Exec(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 0 WHERE \"MemberId\" = ?"), {MemberIdOf("S00002")});
    EXPECT_EQ(plans->lvPlans()->count(), count);
}

// The trainer's day: from a row of the assessment list, the member's page;
// a plan edited (the other tabs locked) and saved with a notification; a
// new assessment saved; the reference tables at the assessment's age.
TEST_F(TrainingPage, TheTrainersDay) {
    const qint64 member = MemberIdOf("S00004");
    TFAsstView row;
    row.SetId(777777);
    row.SetMemberId(member);
    // The opener only describes the screen wanted; the test opens it from the record in the
    // request. RecordId must be the member's id and not 777777, the id of the assessment row.
    const TScreenRequest request = TShellOpeners::OpenTraining(&row);
    EXPECT_EQ(request.Screen, QStringLiteral("TFrameTrainingCRUD"));
    EXPECT_EQ(request.RecordId, member);
    auto* page = Open(request.Args.Record());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->MemberId(), member);
    EXPECT_FALSE(page->ProfileFrame()->ValueLabel(QStringLiteral("txtBirthday"))->text().isEmpty());

    // The plan, edited and saved with a notification.
    TFrameWktPMbrCRUD* plans = OpenPlans(*page);
    ASSERT_TRUE(plans);
    QLineEdit* title = plans->edtTitle;
    // Kept to build the expected title from, so the test doesn't depend on what the demo calls the
    // plan.
    const QString before = title->text();
    title->setText(before + QStringLiteral(" (revisto)"));
    emit title->textEdited(title->text());
    EXPECT_FALSE(TabOn(*page, TVT::tabAssessments));
    EXPECT_FALSE(TabOn(*page, TVT::tabProfile));
    page->OptionBar()->btnSave->click();
    ASSERT_TRUE(page->IsNotifyQuestionOpen());
    page->NotifyDialog()->btn2->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(page->StateObj(), TStateObj::Unchanged) << Info(*plans).toStdString();
    EXPECT_TRUE(TabOn(*page, TVT::tabAssessments));
    // The title is held in one table and the member in the other, joined by a shared id. Exactly
    // one match means the edit reached the database and was not stored twice.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"WktPlan\" p JOIN \"WktPMbr\" m ON m.\"Id\" = p.\"Id\" "
                                    "WHERE m.\"MemberId\" = ? AND p.\"Title\" = ?"),
                     {member, before + QStringLiteral(" (revisto)")})
                  .toLongLong(),
              1);

    // A new assessment, saved without notification.
    page->tcTraining()->setCurrentIndex(TVT::tabAssessments);
    ASSERT_TRUE(WaitForTasks(30000));
    TFrameFAsstCRUDV2* assessments = page->AssessmentEditor();
    ASSERT_TRUE(assessments);
    // Counted beforehand, so the check after the save asks for one more and not for a fixed
    // number.
    const qint64 count = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"MemberId\" = ?"), {member}).toLongLong();
    assessments->findChild<QAbstractButton*>(QStringLiteral("btnNewFAsst"))->click();
    page->findChild<QPushButton*>(QStringLiteral("lbiNewAsst"))->click();
    EXPECT_FALSE(TabOn(*page, TVT::tabPlans));
    // The professor is set on the view model, bypassing the search panel; the lowest id serves
    // because any existing trainer will do.
    assessments->ViewModel()->SetTrainer(qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong()),
                                         QStringLiteral("Professor"));
    assessments->findChild<QDoubleSpinBox*>(QStringLiteral("nmbHeight"))->setValue(1.68);
    assessments->findChild<QDoubleSpinBox*>(QStringLiteral("nmbWeight"))->setValue(61);
    page->OptionBar()->btnSave->click();
    ASSERT_TRUE(page->IsNotifyQuestionOpen());
    // btn1 is "Guardar apenas", the other way through the question from the one the plan took
    // above.
    page->NotifyDialog()->btn1->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"MemberId\" = ?"), {member}).toLongLong(), count + 1)
        << Info(*assessments).toStdString();
    EXPECT_EQ(page->StateObj(), TStateObj::Unchanged);

    // "Ver evolução": the new assessment is the weight chart's last point.
    page->Header()->btnOtherOptions4->click();
    Item(page, "lbiEvolution")->click();
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_TRUE(page->IsLayerShown(TFrameTrainingCRUD::LayerEvolution));
    ASSERT_TRUE(page->EvolutionChart());
    EXPECT_EQ(page->EvolutionChart()->MemberId(), member);
    const TAsstChart* weight = page->EvolutionChart()->ViewModel()->Chart(QStringLiteral("chrtWeight"));
    ASSERT_TRUE(weight);
    ASSERT_GT(weight->PointCount(), 0);
    // 61 is the weight entered above. It has to be the last point, so the chart was read after the
    // save and ends with the newest assessment.
    EXPECT_DOUBLE_EQ(weight->Series.front().Points.back().Y, 61);
    page->CloseLayer(TFrameTrainingCRUD::LayerEvolution);

    // The reference tables at the member's age on that assessment.
    page->Header()->btnOtherOptions4->click();
    Item(page, "lbiRefTables")->click();
    ASSERT_TRUE(WaitForTasks(30000));
    // The date comes from the editor, which is still on the assessment just saved, so the age is
    // counted on that day and not taken from the earlier default.
    const int age = TVT::AgeOn(page->ViewModel()->Member()->Birthday().Value(), assessments->GetSelectedAsstDate());
    EXPECT_EQ(page->RefTables()->findChild<QSpinBox*>(QStringLiteral("nmbAge"))->value(), age);
}

}  // namespace
