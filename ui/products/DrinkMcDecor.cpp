/*
 * Reads pass straight through to the wrapped record, and each setter writes the record first and
 * then marks the wrapper Modified. No setter compares old and new values, so writing the same
 * number again, say 3 over 3, still counts as a change.
 */
#include "DrinkMcDecor.h"

#include "DB.Schema.h"

TDrinkMcDecor::TDrinkMcDecor(TDrinkMc* aDrinkMc, iObserver* aiObserver) : FDrinkMc(aDrinkMc), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

// Takes out the observer registered in the constructor, so that pointer must still be valid here.
TDrinkMcDecor::~TDrinkMcDecor() { RemoveObserver(FiObserver); }

QString TDrinkMcDecor::DrinkMcDesc() const { return FDrinkMc->Description(); }
void TDrinkMcDecor::SetDrinkMcDesc(const QString& aValue) {
    FDrinkMc->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

int TDrinkMcDecor::NumberOfDrinks() const { return FDrinkMc->NumberOfDrinks(); }
void TDrinkMcDecor::SetNumberOfDrinks(int aValue) {
    FDrinkMc->SetNumberOfDrinks(aValue);
    SetStateObj(TStateObj::Modified);
}

int TDrinkMcDecor::TimeBetweenDrinks() const { return FDrinkMc->TimeBetweenDrinks(); }
void TDrinkMcDecor::SetTimeBetweenDrinks(int aValue) {
    FDrinkMc->SetTimeBetweenDrinks(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TDrinkMcDecor::DrinkFlavors() const { return FDrinkMc->DrinkFlavors(); }
void TDrinkMcDecor::SetDrinkFlavors(const QString& aValue) {
    FDrinkMc->SetDrinkFlavors(aValue);
    SetStateObj(TStateObj::Modified);
}
