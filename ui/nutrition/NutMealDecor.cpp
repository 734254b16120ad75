#include "NutMealDecor.h"

#include "DB.Schema.h"

TNutMealDecor::TNutMealDecor(TNutMeal* aNutMeal, iObserver* aiObserver) : FNutMeal(aNutMeal), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TNutMealDecor::~TNutMealDecor() { RemoveObserver(FiObserver); }

QString TNutMealDecor::FoodDescription() const { return FNutMeal ? FNutMeal->FoodDescription().ValueOrDefault() : QString(); }
void TNutMealDecor::SetFoodDescription(const QString& aValue) {
    if (!FNutMeal) return;
    // Present also when empty: the meal was written, not left out.
    FNutMeal->SetFoodDescription(TNullable<QString>(aValue.isNull() ? QString("") : aValue));
    SetStateObj(TStateObj::Modified);
}

QDateTime TNutMealDecor::MealTime() const { return FNutMeal ? FNutMeal->MealTime().ToQDateTime() : QDateTime(); }
void TNutMealDecor::SetMealTime(const QDateTime& aValue) {
    if (!FNutMeal || !aValue.isValid()) return;
    FNutMeal->SetMealTime(FNutMeal->MealTime().DatePart().AddMs(TDateTime::FromTime(aValue.time()).MsOfDay()));
    SetStateObj(TStateObj::Modified);
}

void TNutMealDecor::EnsureNutMTyp() {
    if (FNutMeal && !FNutMeal->NutMTypId()) FNutMeal->SetNutMTypId(GarbageCollector().Add(std::make_unique<TNutMTyp>()));
}

int TNutMealDecor::NutMTypIdId() const { return FNutMeal && FNutMeal->NutMTypId() ? int(FNutMeal->NutMTypId()->Id()) : 0; }
void TNutMealDecor::SetNutMTypIdId(int aValue) {
    if (!FNutMeal) return;
    EnsureNutMTyp();
    FNutMeal->NutMTypId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutMealDecor::NutMTypIdDescription() const {
    return FNutMeal && FNutMeal->NutMTypId() ? FNutMeal->NutMTypId()->Description() : QString();
}
void TNutMealDecor::SetNutMTypIdDescription(const QString& aValue) {
    if (!FNutMeal) return;
    EnsureNutMTyp();
    FNutMeal->NutMTypId()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
