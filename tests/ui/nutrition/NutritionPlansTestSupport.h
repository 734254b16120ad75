#pragma once
// What the meal-plan tests share: meal types and plans made in memory, and
// the stand-in fixture with the demo company and club.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include "DB.Object.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>

namespace NutritionPlansTest {

inline TDateTime At(int aHour, int aMinute = 0) { return TDateTime::FromTime(aHour, aMinute); }

inline TNutMTyp* MealType(TObjectArena& aArena, qint64 aId, const QString& aDescription, int aHour, int aMinute = 0) {
    auto* t = aArena.Make<TNutMTyp>();
    t->SetId(aId);
    t->SetDescription(aDescription);
    t->SetMealTime(At(aHour, aMinute));
    return t;
}

// The descriptions of a day's meals, in order.
inline QStringList MealNames(const TNutPDay& aDay) {
    QStringList out;
    for (const TNutMeal* m : aDay.NutMealList()) out << (m->NutMTypId() ? m->NutMTypId()->Description() : QStringLiteral("?"));
    return out;
}

class TStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        TStandInFixture::TearDown();
    }
};

}  // namespace NutritionPlansTest
