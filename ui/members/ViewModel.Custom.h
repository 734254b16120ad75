#pragma once
// The customer-code tab's view model: a wrapper over the customer shown,
// made anew for every customer, and the host's observer it reports to.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

class TBindSource;
class TCustom;
class TCustomDecor;

class TViewModelCustom : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelCustom(QObject* aParent = nullptr);
    ~TViewModelCustom() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    iObserver* Observer() const { return FiObserver; }
    TBindSource* pbsCustomDecor() const { return FBindSource; }
    TCustom* Custom() const { return FCustom; }
    TCustomDecor* CustomDecor() const { return FCustomDecor; }

    void SetCustom(TCustom* aCustom);
    bool ValidateRequiredColunms(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;

private:
    TBindSource* FBindSource;
    TCustom* FCustom = nullptr;
    TCustomDecor* FCustomDecor = nullptr;
    iObserver* FiObserver = nullptr;
};
