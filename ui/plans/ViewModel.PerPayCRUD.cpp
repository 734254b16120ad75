#include "ViewModel.PerPayCRUD.h"

#include "PerPayDecor.h"

#include <memory>

TViewModelPerPayCRUD::TViewModelPerPayCRUD(QObject* aParent, iObserver* aiObserver) : TViewModelBase(aParent), FiObserver(aiObserver) {}

TViewModelPerPayCRUD::~TViewModelPerPayCRUD() { GarbageCollector().Empty(); }

void TViewModelPerPayCRUD::SetPerPay(TPerPay* aPerPay) {
    GarbageCollector().Empty();
    FPerPayDecor = nullptr;
    FPerPay = aPerPay;
    if (FPerPay) FPerPayDecor = GarbageCollector().Add(std::make_unique<TPerPayDecor>(FPerPay, this));
}

void TViewModelPerPayCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
