#include "NutPlan.Days.h"

#include "DB.Schema.h"

#include <algorithm>

namespace NutPlanDays {

const QList<TDayEntry>& DaysList() {
    static const QList<TDayEntry> days{{0, QStringLiteral("Todos os dias")}, {1, QStringLiteral("domingo")},
                                       {2, QStringLiteral("segunda")},       {3, QStringLiteral("terça")},
                                       {4, QStringLiteral("quarta")},        {5, QStringLiteral("quinta")},
                                       {6, QStringLiteral("sexta")},         {7, QStringLiteral("sábado")}};
    return days;
}

QString DayTabCaption(int aDayWkId) {
    static const QStringList captions{QStringLiteral("Todos os dias"), QStringLiteral("Domingo"),  QStringLiteral("2ª Feira"),
                                      QStringLiteral("3ª Feira"),      QStringLiteral("4ª Feira"), QStringLiteral("5ª Feira"),
                                      QStringLiteral("6ª Feira"),      QStringLiteral("Sábado")};
    return IsDayWkId(aDayWkId) ? captions.at(aDayWkId) : QString();
}

TNutMTyp* CopyNutMTyp(const TNutMTyp& aNutMTyp, TObjectArena& aArena) {
    auto* copy = aArena.Make<TNutMTyp>();
    copy->SetId(aNutMTyp.Id());
    copy->SetDescription(aNutMTyp.Description());
    copy->SetMealTime(aNutMTyp.MealTime());
    copy->SetRecVersion(aNutMTyp.RecVersion());
    return copy;
}

TNutMeal* NewNutMeal(const TNutMTyp& aNutMTyp, TNutPDay* aDay, TObjectArena& aArena) {
    auto* meal = aArena.Make<TNutMeal>();
    meal->SetId(0);
    meal->SetMealTime(aNutMTyp.MealTime());
    meal->SetFoodDescription(QString(""));
    meal->SetNutMTypId(CopyNutMTyp(aNutMTyp, aArena));
    meal->SetNutPDayId(aDay);
    return meal;
}

int InsertNutMeal(TDBList<TNutMeal>& aMeals, TNutMeal* aMeal) { return InsertByMealTime(aMeals, aMeal); }

TNutPDay* FindNutPDay(const TNutPlan& aPlan, int aDayWkId) {
    for (TNutPDay* d : aPlan.NutPDayList())
        if (d && d->DayWkId() == aDayWkId) return d;
    return nullptr;
}

TNutPDay* AddNutPDay(TNutPlan& aPlan, int aDayWkId, const QList<const TNutMTyp*>& aTypes, TObjectArena& aArena) {
    if (FindNutPDay(aPlan, aDayWkId)) return nullptr;
    auto* day = aArena.Make<TNutPDay>();
    day->SetId(0);
    day->SetDayWkId(aDayWkId);
    day->SetNutPlanId(&aPlan);
    for (const TNutMTyp* t : aTypes)
        if (t) day->NutMealList().Add(NewNutMeal(*t, day, aArena));
    aPlan.NutPDayList().Add(day);
    return day;
}

TNutMeal* AddNutMTyp(TNutPlan& aPlan, int aDayWkId, const TNutMTyp& aNutMTyp, TObjectArena& aArena) {
    TNutPDay* day = FindNutPDay(aPlan, aDayWkId);
    if (!day) return nullptr;
    for (const TNutMeal* m : day->NutMealList())
        if (m && m->NutMTypId() && m->NutMTypId()->Id() == aNutMTyp.Id()) return nullptr;
    TNutMeal* meal = NewNutMeal(aNutMTyp, day, aArena);
    InsertNutMeal(day->NutMealList(), meal);
    return meal;
}

void SortMealsByTime(TNutPlan& aPlan) {
    for (TNutPDay* d : aPlan.NutPDayList()) {
        if (!d) continue;
        QList<TDBObject*> items = d->NutMealList().RawItems();
        std::stable_sort(items.begin(), items.end(), [](TDBObject* a, TDBObject* b) {
            return static_cast<TNutMeal*>(a)->MealTime() < static_cast<TNutMeal*>(b)->MealTime();
        });
        d->NutMealList().Clear();
        for (TDBObject* o : items) d->NutMealList().AddObject(o);
    }
}

bool RemoveNutPDay(TNutPlan& aPlan, int aDayWkId) {
    const QList<TDBObject*>& days = aPlan.NutPDayList().RawItems();
    for (qsizetype i = days.size() - 1; i >= 0; --i) {
        auto* d = static_cast<TNutPDay*>(days.at(i));
        if (d && d->DayWkId() == aDayWkId) return aPlan.NutPDayList().Remove(d);
    }
    return false;
}

}  // namespace NutPlanDays
