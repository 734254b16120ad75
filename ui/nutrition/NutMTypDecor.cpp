/*
 * Forwards to a meal type that may be null, and marks the wrapper Modified after a change of name
 * or time. Times pass through NutMealRow, which converts between the stored moment and the edit's
 * value.
 */
#include "NutMTypDecor.h"

#include "DB.Schema.h"
#include "NutMealRow.h"

TNutMTypDecor::TNutMTypDecor(TNutMTyp* aNutMTyp, iObserver* aiObserver) : FNutMTyp(aNutMTyp), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TNutMTypDecor::~TNutMTypDecor() { RemoveObserver(FiObserver); }

int TNutMTypDecor::Id() const { return FNutMTyp ? int(FNutMTyp->Id()) : 0; }
void TNutMTypDecor::SetId(int aValue) {
    if (FNutMTyp) FNutMTyp->SetId(qint64(aValue));
}

QString TNutMTypDecor::Description() const { return FNutMTyp ? FNutMTyp->Description() : QString(); }
void TNutMTypDecor::SetDescription(const QString& aValue) {
    if (!FNutMTyp) return;
    FNutMTyp->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QDateTime TNutMTypDecor::MealTime() const { return FNutMTyp ? NutMealRow::ShownMealTime(FNutMTyp->MealTime()) : QDateTime(); }
// An invalid time is ignored, so the usual time cannot be cleared here. The stored value goes in
// too, because its date part is kept.
void TNutMTypDecor::SetMealTime(const QDateTime& aValue) {
    if (!FNutMTyp || !aValue.isValid()) return;
    FNutMTyp->SetMealTime(NutMealRow::StoredMealTime(FNutMTyp->MealTime(), aValue));
    SetStateObj(TStateObj::Modified);
}
