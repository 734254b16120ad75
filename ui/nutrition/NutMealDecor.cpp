#include "NutMealDecor.h"

#include "DB.Schema.h"
#include "NutMealRow.h"

TNutMealDecor::TNutMealDecor(TNutMeal* aNutMeal, iObserver* aiObserver) : FNutMeal(aNutMeal), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TNutMealDecor::~TNutMealDecor() { RemoveObserver(FiObserver); }

QString TNutMealDecor::FoodDescription() const { return NutMealRow::FoodDescription(FNutMeal); }
void TNutMealDecor::SetFoodDescription(const QString& aValue) {
    if (!FNutMeal) return;
    NutMealRow::SetFoodDescription(FNutMeal, aValue);
    SetStateObj(TStateObj::Modified);
}

QDateTime TNutMealDecor::MealTime() const { return NutMealRow::MealTime(FNutMeal); }
void TNutMealDecor::SetMealTime(const QDateTime& aValue) {
    if (!FNutMeal || !aValue.isValid()) return;
    NutMealRow::SetMealTime(FNutMeal, aValue);
    SetStateObj(TStateObj::Modified);
}

void TNutMealDecor::EnsureNutMTyp() {
    if (FNutMeal) NutMealRow::EnsureNutMTyp(FNutMeal, GarbageCollector());
}

int TNutMealDecor::NutMTypIdId() const { return NutMealRow::NutMTypIdId(FNutMeal); }
void TNutMealDecor::SetNutMTypIdId(int aValue) {
    if (!FNutMeal) return;
    EnsureNutMTyp();
    FNutMeal->NutMTypId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutMealDecor::NutMTypIdDescription() const { return NutMealRow::NutMTypIdDescription(FNutMeal); }
void TNutMealDecor::SetNutMTypIdDescription(const QString& aValue) {
    if (!FNutMeal) return;
    EnsureNutMTyp();
    FNutMeal->NutMTypId()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
