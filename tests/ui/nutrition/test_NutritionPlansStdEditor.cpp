// The standard meal-plan editor against the stand-in, built as the program
// builds it: a new plan with "Todos os dias" and one row per meal type, days
// added (once each) and removed (never the last one shown), meals placed by
// their time, "Sem nutricionista", and a save after which the rows show the
// stored plan.

#include "NutritionPlansTestSupport.h"

#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPStd.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.NutMeal.h"
#include "Frame.NutPDays.h"
#include "Frame.NutPStd.CRUD.h"
#include "NutPlan.Days.h"
#include "NutPlan.Pickers.h"
#include "Screen.Factory.h"
#include "ViewModel.NutMeal.h"
#include "ViewModel.NutPStd.CRUD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace NutritionPlansTest;
using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

class NutritionPlansStdEditor : public TStandIn {
protected:
    std::unique_ptr<TFrameNutPStdCRUD> Open(TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameNutPStdCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [this](const QString& aTitle) { FTitles << aTitle; };
        TScreenArgs args;
        args.SetRecord(aRecord);
        std::unique_ptr<TFrameNutPStdCRUD> f(dynamic_cast<TFrameNutPStdCRUD*>(entry->Make(host, args)));
        if (!f) return nullptr;
        f->resize(1100, 760);
        f->show();
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    // The titles the editor gave its tab, in order.
    QStringList FTitles;
    static QStringList RowNames(const TFrameNutPStdCRUD& f, int aDay) {
        QStringList out;
        for (const TFrameNutMeal* row : f.Days()->Rows(aDay)) out << row->lblNutMTypIdDescription->text();
        return out;
    }
    static QStringList Catalogue() {
        TDBClientNutMTyp client;
        QStringList out;
        const auto all = client.GetAll();
        for (const TNutMTyp* t : *all) out << t->Description();
        return out;
    }
    static QList<int> VisibleDays(const TFrameNutPStdCRUD& f) {
        QList<int> out;
        for (int d = 0; d < 8; ++d)
            if (f.Days()->IsDayVisible(d)) out << d;
        return out;
    }
};

TEST_F(NutritionPlansStdEditor, NewPlanDaysAndMeals) {
    TNutPStd fresh;
    auto f = Open(&fresh);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    EXPECT_EQ(VisibleDays(*f), QList<int>{0});
    EXPECT_EQ(f->Days()->tcDetail->tabText(0), QStringLiteral("Todos os dias"));
    EXPECT_EQ(RowNames(*f, 0), Catalogue()) << "one row per meal type, in the catalogue's order";
    EXPECT_EQ(f->ffrmSmallSearchNutrio->btnObjctId->text(), QStringLiteral("Sem nutricionista")) << "the manager is no nutritionist";

    // "Todos os dias" again: nothing added, nothing shown.
    f->btnNutOptions->click();
    f->lbiAddDay->click();
    EXPECT_TRUE(f->lytDaysSearch->isVisible());
    ASSERT_EQ(f->DayAddButtons().size(), 8);
    f->DayAddButtons().at(0)->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->IsPopupOpen(TPopup::SaveOkWithText));
    EXPECT_EQ(VisibleDays(*f), QList<int>{0});

    // "segunda": the tab "2ª Feira" with one empty meal per type.
    f->DayAddButtons().at(2)->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(VisibleDays(*f), (QList<int>{0, 2}));
    EXPECT_EQ(f->Days()->tcDetail->tabText(2), QStringLiteral("2ª Feira"));
    EXPECT_EQ(RowNames(*f, 2), Catalogue());
    EXPECT_EQ(RowNames(*f, 0), Catalogue()) << "the other day is unchanged";
    EXPECT_TRUE(f->IsPopupOpen(TPopup::SaveOkWithText)) << "\"Dia adicionado\"";
    EXPECT_TRUE(f->lytDaysSearch->isVisible()) << "the picker stays open";
    f->DayAddButtons().at(4)->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(VisibleDays(*f), (QList<int>{0, 2, 4}));

    // Removing the middle tab of three: the tab before it becomes current.
    f->Days()->CloseMarkClicked(2);
    ASSERT_NE(f->DeleteDayDialog(), nullptr);
    EXPECT_EQ(f->DeleteDayDialog()->Title(), QStringLiteral("Remover dia?"));
    f->DeleteDayDialog()->btn1->click();
    EXPECT_EQ(VisibleDays(*f), (QList<int>{0, 4}));
    EXPECT_EQ(f->Days()->CurrentDayWkId(), 0);
    EXPECT_EQ(NutPlanDays::FindNutPDay(*f->ViewModel()->NutPStd(), 2), nullptr);

    // The last tab shown cannot go.
    f->Days()->CloseMarkClicked(4);
    f->DeleteDayDialog()->btn1->click();
    QSignalSpy refused(f->Days(), &TFrameNutPDays::RemoveRefusedShown);
    f->Days()->CloseMarkClicked(0);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(PopupText(*f, TPopup::Info), TFrameNutPDays::RemoveRefused);
    EXPECT_EQ(VisibleDays(*f), QList<int>{0});

    // Removed and added again: a fresh day with one empty meal per type.
    f->DayAddButtons().at(4)->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(RowNames(*f, 4), Catalogue());
}

TEST_F(NutritionPlansStdEditor, MealsPlacedByTimeAndRowsRebuiltAfterTheSave) {
    // A stored plan whose day holds lunch only, without "Todos os dias".
    TDBClientNutMTyp types;
    auto all = types.GetAll();
    const TNutMTyp* lunch = nullptr;
    const TNutMTyp* breakfast = nullptr;
    const TNutMTyp* dinner = nullptr;
    for (const TNutMTyp* t : *all) {
        if (t->Description() == QStringLiteral("Almoço")) lunch = t;
        if (t->Description() == QStringLiteral("Pequeno-almoço")) breakfast = t;
        if (t->Description() == QStringLiteral("Jantar")) dinner = t;
    }
    ASSERT_TRUE(lunch && breakfast && dinner);
    TObjectArena arena;
    TNutPStd plan;
    plan.SetTitle(QStringLiteral("Só almoço"));
    plan.SetGuid(QStringLiteral("{only-lunch}"));
    TNutPDay* monday = NutPlanDays::AddNutPDay(plan, 2, {lunch}, arena);
    ASSERT_NE(monday, nullptr);
    TDBClientNutPStd client;
    auto r = client.SaveUpdate(&plan);
    ASSERT_TRUE(r && r->Success());

    TNutPStd stored;
    stored.SetId(r->Id());
    auto f = Open(&stored);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edTitle->text(), QStringLiteral("Só almoço"));
    // Its tab is named after the plan: two open plans are told apart.
    ASSERT_FALSE(FTitles.isEmpty());
    EXPECT_EQ(FTitles.last(), QStringLiteral("Plano Alimentar Só almoço"));
    EXPECT_EQ(VisibleDays(*f), (QList<int>{0, 2})) << "\"Todos os dias\" shows, empty";
    EXPECT_TRUE(f->Days()->Rows(0).isEmpty());
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());

    // A meal added to "Todos os dias" does nothing until the day exists.
    const QStringList catalogue = Catalogue();
    f->Days()->SelectDay(0);
    f->MealAddButtons().at(int(catalogue.indexOf(QStringLiteral("Pequeno-almoço"))))->click();
    EXPECT_TRUE(f->Days()->Rows(0).isEmpty());

    f->Days()->SelectDay(2);
    f->MealAddButtons().at(int(catalogue.indexOf(QStringLiteral("Jantar"))))->click();
    f->MealAddButtons().at(int(catalogue.indexOf(QStringLiteral("Pequeno-almoço"))))->click();
    EXPECT_EQ(RowNames(*f, 2), (QStringList{QStringLiteral("Pequeno-almoço"), QStringLiteral("Almoço"), QStringLiteral("Jantar")}));
    EXPECT_EQ(f->Days()->CurrentDayWkId(), 2);
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    // The same type again adds nothing.
    f->MealAddButtons().at(int(catalogue.indexOf(QStringLiteral("Jantar"))))->click();
    EXPECT_EQ(RowNames(*f, 2).size(), 3);

    // A food text typed in a row, then saved: the rows show the stored meals.
    TFrameNutMeal* first = f->Days()->Rows(2).at(0);
    QTest::keyClicks(first->mmFoodDescription, QStringLiteral("Torradas"));
    QSignalSpy saved(f.get(), &TFrameRecordEditor::RecordSaved);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 1; }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(FTitles.last(), QStringLiteral("Plano Alimentar Só almoço"));
    const QList<TFrameNutMeal*> rows = f->Days()->Rows(2);
    ASSERT_EQ(rows.size(), 3);
    for (const TFrameNutMeal* row : rows) EXPECT_GT(row->ViewModel()->NutMeal()->Id(), 0) << "a stored meal, not one of before";
    EXPECT_EQ(rows.at(0)->mmFoodDescription->toPlainText(), QStringLiteral("Torradas"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutMeal\" m JOIN \"NutPDay\" d ON d.\"Id\" = m.\"NutPDayId\" "
                                    "WHERE d.\"NutPlanId\" = ?"),
                     {r->Id()})
                  .toInt(),
              3);

    // Removing a row's meal keeps the others in order.
    rows.at(1)->btnRemoveMeal->click();
    ASSERT_NE(rows.at(1)->DeleteMealDialog(), nullptr);
    EXPECT_EQ(rows.at(1)->DeleteMealDialog()->MessageInfo(), QStringLiteral("Quer mesmo remover a refeição?"));
    rows.at(1)->DeleteMealDialog()->btn1->click();
    QStringList left;
    for (const TNutMeal* m : NutPlanDays::FindNutPDay(*f->ViewModel()->NutPStd(), 2)->NutMealList()) left << m->NutMTypId()->Description();
    EXPECT_EQ(left, (QStringList{QStringLiteral("Pequeno-almoço"), QStringLiteral("Jantar")}));
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
}

TEST_F(NutritionPlansStdEditor, NoNutritionistClearsTheLink) {
    const qint64 nutrio = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Nutrio\"")).toLongLong();
    ASSERT_GT(nutrio, 0);
    TNutPStd fresh;
    auto f = Open(&fresh);
    ASSERT_TRUE(f);
    f->edTitle->setText(QStringLiteral("Com e sem"));
    emit f->edTitle->textEdited(QStringLiteral("Com e sem"));
    f->ViewModel()->SetNutrio(nutrio, QStringLiteral("Diana Nutricionista"));
    EXPECT_EQ(f->ViewModel()->GetNutrioId(), nutrio);
    EXPECT_EQ(f->ffrmSmallSearchNutrio->btnObjctId->text(), QStringLiteral("Diana Nutricionista"));
    f->ViewModel()->SetNutrio(-9999997, QStringLiteral("Sem nutricionista"));
    EXPECT_EQ(f->ViewModel()->NutPStd()->NutrioId(), nullptr);
    QSignalSpy saved(f.get(), &TFrameRecordEditor::RecordSaved);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 1; }));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"NutrioId\" FROM \"NutPStd\" WHERE \"Id\" = ?"), {saved.at(0).at(0)}).isNull());
}

}  // namespace
