#include "NutHItmDecor.h"

#include "DB.Schema.h"
#include "NutMealRow.h"

TNutHItmDecor::TNutHItmDecor(TNutHItm* aNutHItm, iObserver* aiObserver) : FNutHItm(aNutHItm), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TNutHItmDecor::~TNutHItmDecor() { RemoveObserver(FiObserver); }

QString TNutHItmDecor::FoodDescription() const { return NutMealRow::FoodDescription(FNutHItm); }
void TNutHItmDecor::SetFoodDescription(const QString& aValue) {
    if (!FNutHItm) return;
    NutMealRow::SetFoodDescription(FNutHItm, aValue);
    SetStateObj(TStateObj::Modified);
}

QDateTime TNutHItmDecor::MealTime() const { return NutMealRow::MealTime(FNutHItm); }
void TNutHItmDecor::SetMealTime(const QDateTime& aValue) {
    if (!FNutHItm || !aValue.isValid()) return;
    NutMealRow::SetMealTime(FNutHItm, aValue);
    SetStateObj(TStateObj::Modified);
}

int TNutHItmDecor::NutMTypIdId() const { return NutMealRow::NutMTypIdId(FNutHItm); }
void TNutHItmDecor::SetNutMTypIdId(int aValue) {
    if (!FNutHItm) return;
    NutMealRow::EnsureNutMTyp(FNutHItm, GarbageCollector())->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutHItmDecor::NutMTypIdDescription() const { return NutMealRow::NutMTypIdDescription(FNutHItm); }
void TNutHItmDecor::SetNutMTypIdDescription(const QString& aValue) {
    if (!FNutHItm) return;
    NutMealRow::EnsureNutMTyp(FNutHItm, GarbageCollector())->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
