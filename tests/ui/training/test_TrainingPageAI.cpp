// "Gerar Plano" on the trainer's page as the program builds it, against the
// stand-in and the demo's AI stand-in on loopback: the member the page hands
// the plan editor carries its consent, so a member who agreed gets one
// request and its plan on screen, and one who did not is refused before any
// request.

#include "TrainingPageTestSupport.h"

#include "AI.ChatClient.h"
#include "DB.Schema.Views.h"
#include "FakeAIDemoService.h"
#include "Frame.WktPMbr.AI.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Frame.WktPlan.Structure.h"
#include "Ui.PopupLookupList.h"
#include "ViewModel.Training.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using namespace TrainingPageTest;

class TrainingPageAI : public TTrainingPageStandIn {
protected:
    void SetUp() override {
        TTrainingPageStandIn::SetUp();
        FAI = std::make_unique<FakeAIDemoService>();
        ASSERT_TRUE(FAI->Started());
    }
    void TearDown() override {
        FPage.reset();
        FAI.reset();
        TTrainingPageStandIn::TearDown();
    }
    // The member's page, its "Planos de Treino" tab, a new plan and the AI
    // form filled in, all through what a trainer clicks.
    TFrameWktPMbrCRUD* AIFormFor(const char* aCode, int aConsent) {
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"DataProcessingAuth\" = ? WHERE \"Id\" = ?"), {aConsent, MemberIdOf(aCode)});
        FRow = std::make_unique<TMemberView>();
        FRow->SetId(MemberIdOf(aCode));
        TFrameTrainingCRUD* page = Open(FRow.get());
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        page->tcTraining()->setCurrentIndex(TViewModelTraining::tabPlans);
        EXPECT_TRUE(WaitForTasks());
        TFrameWktPMbrCRUD* editor = page->PlanEditor();
        EXPECT_TRUE(editor);
        if (!editor) return nullptr;
        editor->btnNewPlan->click();
        editor->frmStructure->btnNewTraining->click();
        auto* entry = editor->frmStructure->pppNewTrainingMenu->findChild<QPushButton*>(QStringLiteral("actGenerateAI"));
        EXPECT_TRUE(entry);
        if (!entry) return nullptr;
        entry->click();
        EXPECT_TRUE(WaitForTasks());
        if (!editor->frmAI->isVisible()) return editor;  // refused before the form
        TFrameWktPMbrAI* ai = editor->frmAI;
        ai->cbxGoal->setCurrentIndex(1);
        ai->cbxLevel->setCurrentIndex(2);
        ai->spnDuration->setValue(60);
        ai->spnPerWeek->setValue(3);
        return editor;
    }
    static QString Info(const TfrFrame& aFrame) { return FrameworkTest::PopupText(aFrame, TfrFrame::TBasePopup::Info); }

    FakeAIChatServer& Chat() { return FAI->Chat(); }
    std::unique_ptr<FakeAIDemoService> FAI;
    std::unique_ptr<TMemberView> FRow;
};

TEST_F(TrainingPageAI, AMemberWhoAgreedGetsThePlanOfOneRequest) {
    TFrameWktPMbrCRUD* editor = AIFormFor("S00004", 1);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->frmAI->isVisible());
    editor->frmAI->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(Info(*editor), QString());
    ASSERT_EQ(Chat().RequestCount(), 1);
    EXPECT_TRUE(Chat().Requests().first().Body.contains("treinos distintos com nomes:Treino A, Treino B, Treino C"));
    EXPECT_FALSE(editor->frmAI->isVisible());
    const TWktPMbr* plan = editor->ViewModel()->WktPMbr();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->AIGenerated(), 1);
    ASSERT_EQ(plan->WktWkPnList().Count(), 3) << "one training per workout asked for";
    for (const TWktWkPn* t : plan->WktWkPnList()) EXPECT_GE(t->WktPnDtList().Count(), 2) << t->Title().toStdString();
    // On screen: the trainings of the plan by their titles.
    QListWidget* list = editor->frmStructure->lvTrainings;
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < list->count(); ++i) {
        auto* title = list->itemWidget(list->item(i))->findChild<QLabel*>(QStringLiteral("lblTitle"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), QStringLiteral("Treino ") + QChar(u'A' + i));
    }
}

// Without the member's consent the refusal comes at once: the form does not
// open, nothing is asked of the service (as for the meal plans).
TEST_F(TrainingPageAI, AMemberWhoRefusedIsRefusedBeforeTheForm) {
    TFrameWktPMbrCRUD* editor = AIFormFor("S00004", 0);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->frmAI->isVisible());
    EXPECT_EQ(Info(*editor), TAIChatClient::NoConsent);
    EXPECT_EQ(Chat().RequestCount(), 0);
    EXPECT_TRUE(editor->ViewModel()->WktPMbr()->WktWkPnList().IsEmpty());
}

// "Nível" takes what a trainer types, as any list box of the program does
// (the style installs the type-ahead): with its accent or without.
TEST_F(TrainingPageAI, TheLevelIsFoundAsItIsTyped) {
    ListTypeAhead::Install();
    TFrameWktPMbrCRUD* editor = AIFormFor("S00004", 1);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->frmAI->isVisible());
    QComboBox* level = editor->frmAI->cbxLevel;
    for (const char* typed : {"Intermédio", "intermedio"}) {
        level->setCurrentIndex(0);
        level->setFocus();
        FrameworkTest::TypeRun(level, QString::fromUtf8(typed));
        EXPECT_EQ(level->currentText(), QStringLiteral("Intermédio")) << typed;
    }
}

}  // namespace
