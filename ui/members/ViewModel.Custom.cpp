/*
 * Binds one customer at a time through a decorator, and passes the state changes it is told of on
 * to the host's observer.
 */
#include "ViewModel.Custom.h"

#include "CustomDecor.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelCustom::TViewModelCustom(QObject* aParent) : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {}

TViewModelCustom::~TViewModelCustom() = default;

void TViewModelCustom::SetCustom(TCustom* aCustom) {
    FBindSource->SetActive(false);
    FCustom = aCustom;
    // With a null customer there is no decorator, so the source is bound to null and validation
    // passes.
    FCustomDecor = aCustom ? GarbageCollector().Add(std::make_unique<TCustomDecor>(aCustom, this)) : nullptr;
    FBindSource->SetDataObject(FCustomDecor);
    FBindSource->SetActive(true);
}

bool TViewModelCustom::ValidateRequiredColunms(QString& aErrorInfo) {
    return !FCustomDecor || FCustomDecor->ValidateRequiredColunms(FCustom, aErrorInfo);
}

void TViewModelCustom::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
