/*
 * Ties one meal to its wrapper and binding source for a row of the diary. SetNutHItm switches all
 * three together, and changes reported to this object go on to the observer given at construction,
 * if there is one.
 */
#include "ViewModel.NutHItm.h"

#include "DB.Schema.h"
#include "NutHItmDecor.h"
#include "Sys.BindSource.h"

TViewModelNutHItm::TViewModelNutHItm(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FObserver(aObserver), FBind(new TBindSource(this)) {}

TViewModelNutHItm::~TViewModelNutHItm() {
    FBind->SetDataObject(nullptr);
    FNutHItmDecor.reset();
}

void TViewModelNutHItm::SetNutHItm(TNutHItm* aNutHItm, TDBList<TNutHItm>* aNutHItmList) {
    // The source is switched off and emptied before the wrapper it points at is destroyed, and is
    // switched on again only once the new one is bound. A null meal leaves the source active with
    // no data object.
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FNutHItmDecor.reset();
    FNutHItm = aNutHItm;
    FNutHItmList = aNutHItmList;
    if (FNutHItm) FNutHItmDecor = std::make_unique<TNutHItmDecor>(FNutHItm, FObserver);
    FBind->SetDataObject(FNutHItmDecor.get());
    FBind->SetActive(true);
}

void TViewModelNutHItm::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

bool TViewModelNutHItm::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    return FNutHItmDecor && FNutHItmDecor->ValidateRequiredColunms(FNutHItm, aErrorInfo);
}

bool TViewModelNutHItm::RemoveNutHItm() { return FNutHItm && FNutHItmList && FNutHItmList->Remove(FNutHItm); }
