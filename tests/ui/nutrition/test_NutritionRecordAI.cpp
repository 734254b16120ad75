// "Gerar Plano" on the member's nutrition record as the program builds it,
// against the stand-in and the demo's AI stand-in on loopback: the member
// the record hands the meal-plan editor carries its consent, so a member who
// agreed gets one request and its plan on screen, and one who did not is
// refused before any request.

#include "NutritionRecordTestSupport.h"

#include "AI.ChatClient.h"
#include "FakeAIDemoService.h"
#include "Frame.NutMeal.h"
#include "Frame.NutPDays.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.NutPMbr.CRUD.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace NutritionRecordTest;

class NutritionRecordAI : public TRecordOnScreen {
protected:
    void SetUp() override {
        TRecordOnScreen::SetUp();
        FAI = std::make_unique<FakeAIDemoService>();
        ASSERT_TRUE(FAI->Started());
    }
    void TearDown() override {
        FAI.reset();
        TRecordOnScreen::TearDown();
    }
    // The record's meal-plan tab with its AI choice clicked.
    TFrameNutPMbrCRUD* MealPlanAI(const char* aCode, int aConsent) {
        const qint64 id = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"DataProcessingAuth\" = ? WHERE \"Id\" = ?"), {aConsent, id});
        TFrameNutritionCRUD* f = Open(aCode);
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        f->SelectTab(TFrameNutritionCRUD::TTab::MealPlan);
        EXPECT_TRUE(WaitForTasks());
        const TNutritionTabEditor* e = f->Editor(TFrameNutritionCRUD::TTab::MealPlan);
        auto* plan = e ? qobject_cast<TFrameNutPMbrCRUD*>(e->Frame) : nullptr;
        EXPECT_TRUE(plan);
        if (!plan) return nullptr;
        plan->btnNewNutPMbr->click();
        plan->lbiAIPlan->click();
        EXPECT_TRUE(WaitForTasks());
        return plan;
    }
    static QString Info(const TfrFrame& aFrame) { return FrameworkTest::PopupText(aFrame, TfrFrame::TBasePopup::Info); }

    FakeAIChatServer& Chat() { return FAI->Chat(); }
    std::unique_ptr<FakeAIDemoService> FAI;
};

TEST_F(NutritionRecordAI, AMemberWhoAgreedGetsThePlanOfOneRequest) {
    TFrameNutPMbrCRUD* plan = MealPlanAI("S00002", 1);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(plan->gplNutAI->isVisible()) << Info(*plan).toStdString();
    plan->edtObjectiveNut->setText(QStringLiteral("Perder peso"));
    plan->edtMealTypeNut->setText(QStringLiteral("Omnívoro"));
    plan->cbActivity->setCurrentIndex(1);
    plan->nmbOptionsPerMeal->setValue(2);
    plan->nmbMealsPerDay->setValue(3);
    plan->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_EQ(Chat().RequestCount(), 1) << FrameworkTest::PopupText(*plan, TfrFrame::TBasePopup::Error).toStdString();
    EXPECT_TRUE(Chat().Requests().first().Body.contains("Refeições/dia: 3"));
    EXPECT_FALSE(plan->gplNutAI->isVisible());
    const TNutPMbr* made = plan->ViewModel()->NutPMbr();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Id(), 0);
    EXPECT_EQ(made->AIGenerated(), 1);
    // On screen: three meals of the club's types, each with two options.
    const QList<TFrameNutMeal*> rows = plan->Days()->Rows(0);
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(made->NutPDayList().Count(), 1);
    for (const TNutMeal* meal : made->NutPDayList().At(0)->NutMealList()) {
        EXPECT_NE(meal->NutMTypId(), nullptr) << "a meal type of the club";
        const QString food = meal->FoodDescription().ValueOrDefault();
        EXPECT_TRUE(food.contains(QStringLiteral("Opção 1:")) && food.contains(QStringLiteral("Opção 2:"))) << food.toStdString();
    }
}

TEST_F(NutritionRecordAI, AMemberWhoRefusedIsRefusedBeforeAnyRequest) {
    TFrameNutPMbrCRUD* plan = MealPlanAI("S00002", 0);
    ASSERT_TRUE(plan);
    EXPECT_EQ(Info(*plan), TAIChatClient::NoConsent);
    EXPECT_FALSE(plan->gplNutAI->isVisible());
    EXPECT_EQ(Chat().RequestCount(), 0);
}

}  // namespace
