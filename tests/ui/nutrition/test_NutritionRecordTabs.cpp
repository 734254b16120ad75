// The tab makers of the member's nutrition record: the registry each area
// fills from its screens files, and this area's two editors made through it
// as the program installs them.

#include "NutritionRecordTestSupport.h"

#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutTMbr.CRUD.h"
#include "NutritionRecord.Tabs.h"

namespace {

using namespace NutritionRecordTest;

TEST(NutritionRecordTabs, EachTabNamesItsEditorAndCaption) {
    struct TCase {
        TNutritionRecordTab Tab;
        const char* FrameClass;
        const char* Caption;
    };
    for (const TCase& c : {TCase{TNutritionRecordTab::Questionnaires, "TFrameNutQuesCRUD", "Questionários"},
                           TCase{TNutritionRecordTab::FoodDiary, "TFrameNutHabiCRUD", "Diário Alimentar"},
                           TCase{TNutritionRecordTab::Assessment, "TFrameNutAsstCRUD", "Avaliação Nutricional"},
                           TCase{TNutritionRecordTab::MealPlan, "TFrameNutPMbrCRUD", "Plano Alimentar"},
                           TCase{TNutritionRecordTab::Recommendations, "TFrameNutTMbrCRUD", "Recomendações"}}) {
        // Class names are plain ASCII, while the captions below hold accented letters and must be
        // read as UTF-8; as Latin-1 the "ã" of "Alimentação" would become two characters.
        EXPECT_EQ(NutritionRecordTabs::FrameClass(c.Tab), QString::fromLatin1(c.FrameClass));
        EXPECT_EQ(NutritionRecordTabs::Caption(c.Tab), QString::fromUtf8(c.Caption));
    }
    // The number of tabs, taken as a tab, is none of the five above. The answer must be an empty
    // name.
    EXPECT_TRUE(NutritionRecordTabs::FrameClass(TNutritionRecordTab(NutritionRecordTabCount)).isEmpty());
}

// The registry is shared by the whole test program, so the maker found at the start is kept and
// put back at the end.
TEST(NutritionRecordTabs, AMakerIsReplacedAndRemoved) {
    const TNutritionRecordTab tab = TNutritionRecordTab::FoodDiary;
    const TNutritionTabMaker installed = NutritionRecordTabs::TabMaker(tab);
    int made = 0;
    // The maker holds a reference to the local counter, so it must be out of the registry before
    // the test returns.
    NutritionRecordTabs::SetTabMaker(tab, [&made](const TNutritionTabContext&) {
        ++made;
        return TNutritionTabEditor{};
    });
    ASSERT_TRUE(NutritionRecordTabs::HasTabMaker(tab));
    NutritionRecordTabs::TabMaker(tab)(TNutritionTabContext{});
    EXPECT_EQ(made, 1);
    // An empty maker removes the entry; HasTabMaker then says no.
    NutritionRecordTabs::SetTabMaker(tab, {});
    EXPECT_FALSE(NutritionRecordTabs::HasTabMaker(tab));
    NutritionRecordTabs::SetTabMaker(tab, installed);
}

class NutritionRecordTabEditors : public TRecordStandIn {};

// The program installs both; each is made in the tab's page, reports to
// the record and loads the member it is given.
TEST_F(NutritionRecordTabEditors, MealPlanAndRecommendationsComeFromTheProgramsMakers) {
    TMember* member = DemoMember("S00002");
    ASSERT_NE(member, nullptr);
    for (TNutritionRecordTab tab : {TNutritionRecordTab::MealPlan, TNutritionRecordTab::Recommendations}) {
        SCOPED_TRACE(NutritionRecordTabs::Caption(tab).toStdString());
        const TNutritionTabMaker maker = NutritionRecordTabs::TabMaker(tab);
        ASSERT_TRUE(maker);
        // A new host for each round. It owns the page, and the page owns the editor, so all of
        // them go together when the round ends.
        TRecordStateHost record;
        record.resize(1200, 800);
        auto* page = new QWidget(&record);
        TNutritionTabContext context;
        context.Page = page;
        context.Observer = &record;
        context.ParentForSearch = &record;
        const TNutritionTabEditor editor = maker(context);
        ASSERT_NE(editor.Frame, nullptr);
        EXPECT_EQ(editor.Frame->parentWidget(), page);
        // Ties the name in the registry to the class that is really made, so renaming the class
        // without the registry fails here.
        EXPECT_EQ(editor.Frame->metaObject()->className(), NutritionRecordTabs::FrameClass(tab));
        // The callbacks are checked before the lines below call them.
        ASSERT_TRUE(editor.HasMemberSet && editor.RefreshFrame && editor.Save && editor.CancelChanges);
        // False until a member has been handed over and its load has ended, which is why the same
        // question is asked again after WaitForTasks.
        EXPECT_FALSE(editor.HasMemberSet());
        record.show();
        editor.RefreshFrame(member);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(editor.HasMemberSet());
        EXPECT_FALSE(record.States.isEmpty());
        // Neither of these two editors offers a selected date, so the callback stays unset.
        EXPECT_FALSE(editor.SelectedDate);
    }
}

// The meal plan's AI form covers the whole record, not only its tab.
TEST_F(NutritionRecordTabEditors, MealPlanFormLiesOnTheRecordsBackground) {
    TRecordStateHost record;
    auto* page = new QWidget(&record);
    TNutritionTabContext context;
    // The page and the search parent are different widgets on purpose. The form must take the
    // second as its parent; on the page it could cover no more than the tab.
    context.Page = page;
    context.Observer = &record;
    context.ParentForSearch = &record;
    const TNutritionTabEditor editor = NutritionRecordTabs::TabMaker(TNutritionRecordTab::MealPlan)(context);
    auto* plan = qobject_cast<TFrameNutPMbrCRUD*>(editor.Frame);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->gplNutAI->parentWidget(), &record);
}

}  // namespace
