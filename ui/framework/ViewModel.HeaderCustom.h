#pragma once
// The customer header's view model: the customer shown, wrapped for the
// binder; the wrapper's change notices go on to the owner's observer.

#include "Decor.h"
#include "ViewModel.Base.h"

class TBindSource;
class TCustom;
class TCustomDecor;

class TViewModelHeaderCustom : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelHeaderCustom(QObject* aParent = nullptr);
    ~TViewModelHeaderCustom() override;

    // A new wrapper over the customer (nullptr: none), bound in place of the
    // previous one, which is freed.
    void SetCustom(TCustom* aCustom);
    TCustom* Custom() const { return FCustom; }
    TCustomDecor* CustomDecor() const { return FCustomDecor; }
    qint64 CustomId() const;
    TBindSource* pbsCustomDecor() const { return FBindSource; }

    void Update(TStateObj aStateObj) override;
    iObserver* FiObserver = nullptr;

private:
    TCustom* FCustom = nullptr;
    TCustomDecor* FCustomDecor = nullptr;
    TBindSource* FBindSource;
};
