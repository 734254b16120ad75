// A consultation from the members' meal-plans list, with the program's own
// editors in the tabs: a row opens its member's record, every tab is
// visited, the meal plan is edited (the other tabs locked meanwhile) and
// saved with the member's notice, and the lists are told; a plan without
// its name is named before the question.

#include "NutritionRecordTestSupport.h"

#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.Nutrition.CRUD.h"
#include "Screen.Factory.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.NutPMbr.CRUD.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace NutritionRecordTest;
using TTab = TViewModelNutrition::TTab;

// A window that lists records: it keeps the refresh notices.
class TNutritionRecordListWindow : public QWidget, public iRefreshGenericSearch, public iDestroyFrame {
public:
    void RefreshGenericSearch(TSearchType, int, const QString& aTableName, TSearchUpdateType) override { Notices << aTableName; }
    void DestroyFrame(QWidget*) override {}
    QStringList Notices;
    QString Title;
};

class NutritionRecordFlow : public TRecordStandIn {
protected:
    // The nutrition record as a list's row opens it, in aWindow (1366 x 740,
    // shown), its first jobs back.
    static std::unique_ptr<TfrFrame> OpenIn(TNutritionRecordListWindow& aWindow, TDBObject* aRow) {
        TScreenHost h;
        h.Container = &aWindow;
        h.DestroyFrame = &aWindow;
        h.SetTitle = [&aWindow](const QString& aTitle) { aWindow.Title = aTitle; };
        TScreenArgs a;
        a.SetRecord(aRow);
        std::unique_ptr<TfrFrame> made(TScreenFactory::Find(QStringLiteral("TFrameNutritionCRUD"))->Make(h, a));
        aWindow.resize(1366, 740);
        if (made) made->resize(1366, 740);
        aWindow.show();
        EXPECT_TRUE(WaitForTasks());
        return made;
    }
};

TEST_F(NutritionRecordFlow, ConsultationFromTheMealPlansList) {
    const qint64 member =
        Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00002'")).toLongLong();
    const qint64 planId =
        Scalar(QStringLiteral("SELECT \"Id\" FROM \"NutPMbr\" WHERE \"MemberId\" = ? ORDER BY \"Id\" DESC"), {member}).toLongLong();
    ASSERT_GT(planId, 0);
    const int notices = Scalar(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {member}).toInt();

    // The row as the list hands it over.
    TNutPMbrView row;
    row.SetId(planId);
    row.SetMemberId(member);
    TNutritionRecordListWindow window;
    const std::unique_ptr<TfrFrame> made = OpenIn(window, &row);
    auto* f = qobject_cast<TFrameNutritionCRUD*>(made.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MemberId(), member);
    EXPECT_EQ(window.Title, QStringLiteral("N-Cliente: S00002"));
    EXPECT_TRUE(f->tcNutrition->isEnabled());

    // Every tab once, then the meal plan.
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i) {
        f->tcNutrition->setCurrentIndex(i);
        ASSERT_TRUE(WaitForTasks());
        f->AutoHideDialog();
    }
    f->SelectTab(TTab::MealPlan);
    const TNutritionTabEditor* e = f->Editor(TTab::MealPlan);
    ASSERT_NE(e, nullptr);
    auto* plan = qobject_cast<TFrameNutPMbrCRUD*>(e->Frame);
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->HasMemberSet());
    ASSERT_TRUE(plan->edTitle->isEnabled());

    plan->edTitle->setFocus();
    plan->edTitle->selectAll();
    QTest::keyClicks(plan->edTitle, QStringLiteral("Plano de consulta"));
    ASSERT_TRUE(f->HasUserChanges());
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i)
        EXPECT_EQ(f->tcNutrition->isTabEnabled(i), i == int(TTab::MealPlan) || i == int(TTab::Notes)) << i;

    f->frmMenuOptions->btnSave->click();
    ASSERT_NE(f->LastQuestion(), nullptr);
    f->LastQuestion()->btn2->click();  // "Guardar e notificar"
    ASSERT_TRUE(WaitForTasks());
    // The plan the editor showed (the member's current one) holds the new title.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutPlan\" p JOIN \"NutPMbr\" m ON m.\"Id\" = p.\"Id\" "
                                    "WHERE m.\"MemberId\" = ? AND p.\"Title\" = ?"),
                     {member, QStringLiteral("Plano de consulta")})
                  .toInt(),
              1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {member}).toInt(), notices + 1);
    EXPECT_TRUE(window.Notices.contains(QStringLiteral("TNutPMbr")));
    EXPECT_FALSE(f->HasUserChanges());
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i) EXPECT_TRUE(f->tcNutrition->isTabEnabled(i)) << i;
}

// The plan's name cleared (as the AI's plan comes without one), "Guardar":
// the name is asked for by its label and takes the focus before any
// "Guardar e notificar?"; named, the question comes.
TEST_F(NutritionRecordFlow, AMealPlanWithoutItsNameIsNamedBeforeTheQuestion) {
    const qint64 member = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00002'")).toLongLong();
    ASSERT_GT(member, 0);
    TMemberView row;
    row.SetId(member);
    TNutritionRecordListWindow window;
    const std::unique_ptr<TfrFrame> made = OpenIn(window, &row);
    auto* f = qobject_cast<TFrameNutritionCRUD*>(made.get());
    ASSERT_NE(f, nullptr);
    f->SelectTab(TTab::MealPlan);
    ASSERT_TRUE(WaitForTasks());
    const TNutritionTabEditor* e = f->Editor(TTab::MealPlan);
    ASSERT_NE(e, nullptr);
    auto* plan = qobject_cast<TFrameNutPMbrCRUD*>(e->Frame);
    ASSERT_TRUE(plan && plan->HasMemberSet() && plan->edTitle->isEnabled());

    plan->edTitle->setFocus();
    plan->edTitle->selectAll();
    QTest::keyClick(plan->edTitle, Qt::Key_Delete);
    ASSERT_TRUE(f->HasUserChanges());
    f->frmMenuOptions->btnSave->setFocus();
    f->frmMenuOptions->btnSave->click();
    EXPECT_FALSE(f->IsQuestionOpen());
    EXPECT_EQ(plan->IsPopupOpen(TfrFrame::TBasePopup::Info) ? plan->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString(),
              QStringLiteral("Campos de preenchimento obrigatório: \r\nNome do plano"));
    EXPECT_EQ(QApplication::focusWidget(), plan->edTitle);
    plan->AutoHideDialog();

    QTest::keyClicks(plan->edTitle, QStringLiteral("Plano com nome"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(f->IsQuestionOpen());
    ASSERT_NE(f->LastQuestion(), nullptr);
    EXPECT_EQ(f->LastQuestion()->Title(), TFrameNutritionCRUD::SaveNotifyTitle);
}

}  // namespace
