// The days and meals of a meal plan: where a new meal goes, one day per
// weekday value and one meal per type, removing a day; the standard plan's
// wrapper with and without nutritionist.

#include "NutritionPlansTestSupport.h"

#include "NutPStdDecor.h"
#include "NutPlan.Days.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace NutritionPlansTest;

// The index returned is that of the first meal that isn't earlier than the new one, or the count
// if there is none. For 13:00 in a day with 8:00 and 13:00, 8:00 is passed over and 13:00 stops
// the search: the new meal gets index 1 and the old one moves to 2.
TEST(MealPlanDays, AMealGoesBeforeTheFirstMealAtAnEqualOrLaterTime) {
    const struct {
        const char* Name;
        QList<int> Existing;  // minutes of the day
        int New;
        int ExpectedIndex;
    } cases[] = {
        {"between two meals", {8 * 60, 13 * 60}, 10 * 60, 1},
        {"equal time goes before", {8 * 60, 13 * 60}, 13 * 60, 1},
        {"earliest goes first", {8 * 60, 13 * 60}, 7 * 60, 0},
        {"later than all goes last", {8 * 60, 13 * 60}, 20 * 60, 2},
        {"an empty day", {}, 10 * 60, 0},
    };
    for (const auto& c : cases) {
        TObjectArena arena;
        TNutPDay day;
        // Meals are appended as listed, so each row must give its minutes in ascending order; 780
        // becomes At(13, 0).
        for (int m : c.Existing) {
            auto* meal = arena.Make<TNutMeal>();
            meal->SetMealTime(At(m / 60, m % 60));
            day.NutMealList().Add(meal);
        }
        auto* meal = arena.Make<TNutMeal>();
        meal->SetMealTime(At(c.New / 60, c.New % 60));
        EXPECT_EQ(NutPlanDays::InsertNutMeal(day.NutMealList(), meal), c.ExpectedIndex) << c.Name;
        // Stops here if the meal wasn't added, as the next check reads the list by index.
        ASSERT_EQ(day.NutMealList().Count(), c.Existing.size() + 1) << c.Name;
        EXPECT_EQ(day.NutMealList().At(c.ExpectedIndex), meal) << c.Name;
        // The others keep their order.
        for (qsizetype i = 1; i < day.NutMealList().Count(); ++i)
            EXPECT_LE(day.NutMealList().At(i - 1)->MealTime(), day.NutMealList().At(i)->MealTime()) << c.Name;
    }
}

TEST(MealPlanDays, TimesAreComparedWithTheirDatePart) {
    TObjectArena arena;
    TNutPDay day;
    auto* dated = arena.Make<TNutMeal>();
    dated->SetMealTime(TDateTime::EncodeDateTime(2026, 1, 5, 8, 0));  // a date with an early hour
    day.NutMealList().Add(dated);
    auto* plain = arena.Make<TNutMeal>();
    plain->SetMealTime(At(22));  // 22:00 on day zero is earlier than any 2026 value
    // Comparing hours alone would give 1, since 22:00 comes after 8:00.
    EXPECT_EQ(NutPlanDays::InsertNutMeal(day.NutMealList(), plain), 0);
}

TEST(MealPlanDays, OneDayPerWeekdayAndOneMealPerType) {
    TObjectArena arena;
    const QList<const TNutMTyp*> types{MealType(arena, 1, QStringLiteral("Pequeno-almoço"), 8),
                                       MealType(arena, 2, QStringLiteral("Almoço"), 13)};
    TNutPStd plan;
    // A new day comes already filled with one meal for each type in the list. Null means that the
    // plan has that weekday and was left as it is.
    TNutPDay* all = NutPlanDays::AddNutPDay(plan, 0, types, arena);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(MealNames(*all), (QStringList{QStringLiteral("Pequeno-almoço"), QStringLiteral("Almoço")}));
    EXPECT_EQ(NutPlanDays::AddNutPDay(plan, 0, types, arena), nullptr) << "a second \"Todos os dias\"";
    TNutPDay* monday = NutPlanDays::AddNutPDay(plan, 2, types, arena);
    ASSERT_NE(monday, nullptr);
    EXPECT_EQ(plan.NutPDayList().Count(), 2);

    // Each new meal: id 0, the type's time, an empty text that is present,
    // its own copy of the type, linked to its day.
    const TNutMeal* first = monday->NutMealList().At(0);
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(first->MealTime(), At(8));
    EXPECT_TRUE(first->FoodDescription().HasValue());
    EXPECT_EQ(first->FoodDescription().Value(), QString());
    // The pointers differ while the id below is the same: the meal holds a copy, not the object
    // from the list.
    EXPECT_NE(first->NutMTypId(), types.at(0));
    EXPECT_NE(first->NutMTypId(), all->NutMealList().At(0)->NutMTypId()) << "no two meals share a type object";
    EXPECT_EQ(first->NutMTypId()->Id(), 1);
    EXPECT_EQ(first->NutPDayId(), monday);

    // Meals by type: a type the day has is refused; another lands at its time.
    EXPECT_EQ(NutPlanDays::AddNutMTyp(plan, 2, *types.at(1), arena), nullptr);
    // 10:00 lies between 8:00 and 13:00, so the snack must end up in the middle and not at the
    // end.
    const TNutMTyp* snack = MealType(arena, 3, QStringLiteral("Lanche"), 10);
    EXPECT_NE(NutPlanDays::AddNutMTyp(plan, 2, *snack, arena), nullptr);
    EXPECT_EQ(MealNames(*monday), (QStringList{QStringLiteral("Pequeno-almoço"), QStringLiteral("Lanche"), QStringLiteral("Almoço")}));
    EXPECT_EQ(MealNames(*all).size(), 2) << "the other day is unchanged";
    // Adding a type doesn't create the day it is meant for.
    EXPECT_EQ(NutPlanDays::AddNutMTyp(plan, 5, *snack, arena), nullptr) << "no such day";

    // Removing a day, then adding it again, gives a fresh day.
    EXPECT_TRUE(NutPlanDays::RemoveNutPDay(plan, 2));
    EXPECT_FALSE(NutPlanDays::RemoveNutPDay(plan, 2));
    EXPECT_EQ(plan.NutPDayList().Count(), 1);
    TNutPDay* again = NutPlanDays::AddNutPDay(plan, 2, types, arena);
    ASSERT_NE(again, nullptr);
    // Two meals and not three: the snack went with the removed day, and the new one is filled from
    // the types alone.
    EXPECT_EQ(MealNames(*again).size(), 2);
}

TEST(MealPlanDays, RemovingTakesTheLastDayOfThatWeekday) {
    TObjectArena arena;
    TNutPStd plan;
    // Adds to the list directly, because AddNutPDay would refuse the second day 3.
    auto day = [&](int aWk) {
        auto* d = arena.Make<TNutPDay>();
        d->SetDayWkId(aWk);
        plan.NutPDayList().Add(d);
        return d;
    };
    TNutPDay* a = day(3);
    day(4);
    TNutPDay* b = day(3);  // a stored plan may hold a day twice
    EXPECT_TRUE(NutPlanDays::RemoveNutPDay(plan, 3));
    // From 3, 4, 3 the last is taken out, which leaves the first day 3 and then day 4. One call
    // removes one day, even when the weekday is there twice.
    ASSERT_EQ(plan.NutPDayList().Count(), 2);
    EXPECT_EQ(plan.NutPDayList().At(0), a);
    EXPECT_NE(plan.NutPDayList().At(1), b);
}

TEST(MealPlanDays, DayPickerAndTabTexts) {
    const QList<NutPlanDays::TDayEntry>& days = NutPlanDays::DaysList();
    ASSERT_EQ(days.size(), 8);
    QStringList texts;
    for (int i = 0; i < days.size(); ++i) {
        // Id and position are the same, so the list can be indexed by weekday value: 0 is every
        // day, 1 Sunday and 7 Saturday.
        EXPECT_EQ(days.at(i).Id, i);
        texts << days.at(i).Description;
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Todos os dias"), QStringLiteral("domingo"), QStringLiteral("segunda"),
                                  QStringLiteral("terça"), QStringLiteral("quarta"), QStringLiteral("quinta"),
                                  QStringLiteral("sexta"), QStringLiteral("sábado")}));
    // Tabs have their own wording: day 2 is "segunda" in the picker but "2ª Feira" here. A value
    // past 7 gives an empty caption.
    EXPECT_EQ(NutPlanDays::DayTabCaption(2), QStringLiteral("2ª Feira"));
    EXPECT_EQ(NutPlanDays::DayTabCaption(7), QStringLiteral("Sábado"));
    EXPECT_EQ(NutPlanDays::DayTabCaption(8), QString());
}

class TCountingObserver : public iObserver {
public:
    void Update(TStateObj aState) override {
        ++Count;
        Last = aState;
    }
    int Count = 0;
    // Starts at a state other than the expected Modified, so that value can only come from a call.
    TStateObj Last = TStateObj::Unchanged;
};

TEST(MealPlanDays, StandardPlanWrapperWithAndWithoutNutritionist) {
    TNutPStd plan;
    plan.SetId(1234);
    plan.SetTitle(QStringLiteral("Base"));
    TCountingObserver observer;
    TNutPStdDecor decor(&plan, &observer);
    EXPECT_EQ(decor.NutrioId(), -9999997);
    EXPECT_EQ(decor.NutrioName(), QStringLiteral("Sem nutricionista"));
    EXPECT_EQ(decor.NutrioName2(), QString());
    EXPECT_EQ(decor.Id(), 1234);
    decor.SetIsSelected(true);
    decor.SetId(77);
    EXPECT_EQ(observer.Count, 0) << "the id and the tick tell nobody";
    EXPECT_EQ(plan.Id(), 77);
    // A negative id must reach the plan with its sign.
    decor.SetId(-5);
    EXPECT_EQ(plan.Id(), -5) << "sign-extended";

    // The plan has no nutritionist yet, so this call has to make the link before it can store the
    // id. Each of the two setters tells the observer once, hence the count of 2.
    decor.SetNutrioId(12);
    decor.SetNutrioName(QStringLiteral("Rita Nutri"));
    ASSERT_NE(plan.NutrioId(), nullptr) << "the link is made when missing";
    EXPECT_EQ(plan.NutrioId()->Id(), 12);
    EXPECT_EQ(decor.NutrioName2(), QStringLiteral("Rita Nutri"));
    EXPECT_EQ(observer.Count, 2);
    EXPECT_EQ(observer.Last, TStateObj::Modified);

    decor.ClearNutrio();
    EXPECT_EQ(plan.NutrioId(), nullptr) << "no nutritionist is no link, never the -9999997 id";
    EXPECT_EQ(decor.NutrioId(), -9999997);
}

}  // namespace
