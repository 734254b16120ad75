#include "NutMealRowDecor.h"

TNutMealRowDecor::~TNutMealRowDecor() { RemoveObserver(FiObserver); }

QString TNutMealRowDecor::FoodDescription() const { return FRow ? FRow->FoodDescription() : QString(); }
void TNutMealRowDecor::SetFoodDescription(const QString& aValue) {
    if (!FRow) return;
    FRow->SetFoodDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QDateTime TNutMealRowDecor::MealTime() const { return FRow ? FRow->MealTime() : QDateTime(); }
void TNutMealRowDecor::SetMealTime(const QDateTime& aValue) {
    if (!FRow || !aValue.isValid()) return;
    FRow->SetMealTime(aValue);
    SetStateObj(TStateObj::Modified);
}

int TNutMealRowDecor::NutMTypIdId() const {
    const TNutMTyp* type = FRow ? FRow->NutMTyp() : nullptr;
    return type ? int(type->Id()) : 0;
}
void TNutMealRowDecor::SetNutMTypIdId(int aValue) {
    if (!FRow) return;
    FRow->EnsureNutMTyp(GarbageCollector())->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutMealRowDecor::NutMTypIdDescription() const {
    const TNutMTyp* type = FRow ? FRow->NutMTyp() : nullptr;
    return type ? type->Description() : QString();
}
void TNutMealRowDecor::SetNutMTypIdDescription(const QString& aValue) {
    if (!FRow) return;
    FRow->EnsureNutMTyp(GarbageCollector())->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
