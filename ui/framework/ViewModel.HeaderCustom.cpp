#include "ViewModel.HeaderCustom.h"

#include "CustomDecor.h"
#include "Sys.BindSource.h"

TViewModelHeaderCustom::TViewModelHeaderCustom(QObject* aParent)
    : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {
    FBindSource->SetActive(false);
}

TViewModelHeaderCustom::~TViewModelHeaderCustom() {
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(nullptr);
}

void TViewModelHeaderCustom::SetCustom(TCustom* aCustom) {
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(nullptr);
    GarbageCollector().Empty();
    FCustomDecor = nullptr;
    FCustom = aCustom;
    FCustomDecor = GarbageCollector().Add(std::make_unique<TCustomDecor>(aCustom, this));
    FBindSource->SetDataObject(FCustomDecor);
    FBindSource->SetActive(true);
}

qint64 TViewModelHeaderCustom::CustomId() const { return FCustomDecor ? FCustomDecor->CustomId() : 0; }

void TViewModelHeaderCustom::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
