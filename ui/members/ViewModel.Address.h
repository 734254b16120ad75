#pragma once
// The view model of a postal address block.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <memory>

class TAddress;
class TAddressDecor;
class TBindSource;

class TViewModelAddress : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelAddress(QObject* aParent = nullptr);
    ~TViewModelAddress() override;

    TBindSource* pbsAddressDecor() const { return FBindSource; }
    TAddress* Address() const { return FAddress; }
    TAddressDecor* AddressDecor() const { return FAddressDecor.get(); }
    iObserver* Observer() const { return FiObserver; }
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }

    // A new wrapper over the address (none: empty texts); the previous one is released.
    void SetAddress(TAddress* aAddress);
    bool ValidateRequiredColunms(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;

private:
    TBindSource* FBindSource;
    TAddress* FAddress = nullptr;
    std::unique_ptr<TAddressDecor> FAddressDecor;
    iObserver* FiObserver = nullptr;
};
