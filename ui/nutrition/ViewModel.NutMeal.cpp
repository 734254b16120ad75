/*
 * Binds one meal row to its controls through a wrapper and passes the wrapper's change notices on
 * to the editor's observer. The meal and its list belong to others and must outlive the binding;
 * SetNutMeal swaps both, and a null meal leaves the row unbound.
 */
#include "ViewModel.NutMeal.h"

#include "DB.Schema.h"
#include "NutMealDecor.h"
#include "Sys.BindSource.h"

TViewModelNutMeal::TViewModelNutMeal(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FObserver(aObserver), FBind(new TBindSource(this)) {}

TViewModelNutMeal::~TViewModelNutMeal() {
    FBind->SetDataObject(nullptr);
    FNutMealDecor.reset();
}

void TViewModelNutMeal::SetNutMeal(TNutMeal* aNutMeal, TDBList<TNutMeal>* aNutMealList) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FNutMealDecor.reset();
    FNutMeal = aNutMeal;
    FNutMealList = aNutMealList;
    if (FNutMeal) FNutMealDecor = std::make_unique<TNutMealDecor>(FNutMeal, this);
    FBind->SetDataObject(FNutMealDecor.get());
    FBind->SetActive(true);
}

void TViewModelNutMeal::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

bool TViewModelNutMeal::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    return FNutMealDecor && FNutMealDecor->ValidateRequiredColunms(FNutMeal, aErrorInfo);
}

// The row stays bound to the meal after it leaves the list.
bool TViewModelNutMeal::RemoveNutMeal() { return FNutMeal && FNutMealList && FNutMealList->Remove(FNutMeal); }
