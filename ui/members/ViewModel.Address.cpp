/*
 * Binds an address to its view through a decorator that is rebuilt for each address set, and
 * passes the decorator's state changes on to the observer, if there is one.
 */
#include "ViewModel.Address.h"

#include "AddressDecor.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelAddress::TViewModelAddress(QObject* aParent) : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {
    FBindSource->SetActive(false);
}

// Detached here because members die before child objects, so the bind source outlives the
// decorator.
TViewModelAddress::~TViewModelAddress() { FBindSource->SetDataObject(nullptr); }

void TViewModelAddress::SetAddress(TAddress* aAddress) {
    FBindSource->SetActive(false);
    FAddress = aAddress;
    // Kept until the function returns, so the old decorator still exists while the bind source
    // moves to the new one.
    std::unique_ptr<TAddressDecor> old = std::move(FAddressDecor);
    FAddressDecor = std::make_unique<TAddressDecor>(FAddress, this);
    FBindSource->SetDataObject(FAddressDecor.get());
    FBindSource->SetActive(true);
}

bool TViewModelAddress::ValidateRequiredColunms(QString& aErrorInfo) {
    aErrorInfo.clear();
    // No address counts as valid, and the test also guards the decorator, which is null until
    // SetAddress runs.
    return !FAddress || FAddressDecor->ValidateRequiredColunms(FAddress, aErrorInfo);
}

void TViewModelAddress::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
