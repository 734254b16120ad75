#pragma once
// The days and meals of a meal plan (a member's or a standard one), as every
// nutrition editor changes them: a plan has at most one day per weekday value
// (0 every day, 1 Sunday ... 7 Saturday) and a day at most one meal per meal
// type. New objects go into the arena the caller gives; nothing is freed
// here (a removed day or meal stays in its arena).

#include <QList>
#include <QString>

class TDBObject;
class TNutMeal;
class TNutMTyp;
class TNutPDay;
class TNutPlan;
class TObjectArena;
template <typename T>
class TDBList;

namespace NutPlanDays {

// The day picker's entries, in this order: 0 "Todos os dias", then 1 to 7
// "domingo" ... "sábado".
struct TDayEntry {
    int Id = 0;
    QString Description;
};
const QList<TDayEntry>& DaysList();
// The caption of a day's tab: "Todos os dias", "Domingo", "2ª Feira" ... "Sábado";
// empty outside 0-7.
QString DayTabCaption(int aDayWkId);
inline bool IsDayWkId(int aDayWkId) { return aDayWkId >= 0 && aDayWkId <= 7; }

// A meal type of the meal's own (id, description, meal time, row version).
TNutMTyp* CopyNutMTyp(const TNutMTyp& aNutMTyp, TObjectArena& aArena);
// A new meal of a type: id 0, the type's meal time, an empty food text that
// is present, its own copy of the type, linked to the day (not added to it).
TNutMeal* NewNutMeal(const TNutMTyp& aNutMTyp, TNutPDay* aDay, TObjectArena& aArena);

// Puts the meal before the first meal whose time is equal to or later than
// its own (the stored values, date part included), or last; returns its index.
int InsertNutMeal(TDBList<TNutMeal>& aMeals, TNutMeal* aMeal);
// The same rule for any list of rows with a meal time (a food diary's meals).
template <typename T>
int InsertByMealTime(TDBList<T>& aList, T* aItem) {
    QList<TDBObject*> items = aList.RawItems();
    qsizetype at = items.size();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (static_cast<T*>(items.at(i))->MealTime() >= aItem->MealTime()) {
            at = i;
            break;
        }
    }
    items.insert(at, aItem);
    aList.Clear();
    for (TDBObject* o : items) aList.AddObject(o);
    return int(at);
}

// The first day of the plan with that weekday value; null when none.
TNutPDay* FindNutPDay(const TNutPlan& aPlan, int aDayWkId);
// Appends a day with one meal per type, in the list's order; null (nothing
// added) when the plan has that day already.
TNutPDay* AddNutPDay(TNutPlan& aPlan, int aDayWkId, const QList<const TNutMTyp*>& aTypes, TObjectArena& aArena);
// Adds a meal of the type to the first day with that weekday value, at its
// time; null when the plan has no such day or the day has that type already.
TNutMeal* AddNutMTyp(TNutPlan& aPlan, int aDayWkId, const TNutMTyp& aNutMTyp, TObjectArena& aArena);
// Puts each day's meals in time order (stable): a stored plan comes back
// with its meals in key order, not in the order they were shown.
void SortMealsByTime(TNutPlan& aPlan);
// Takes the last day with that weekday value out of the plan's list.
bool RemoveNutPDay(TNutPlan& aPlan, int aDayWkId);

}  // namespace NutPlanDays
