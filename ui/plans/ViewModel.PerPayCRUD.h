#pragma once
// One quota and its wrapper: the plan wizard shows the state of the quota a
// discount is for through it.

#include "Decor.h"
#include "ViewModel.Base.h"

class TPerPay;
class TPerPayDecor;

class TViewModelPerPayCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelPerPayCRUD(QObject* aParent = nullptr, iObserver* aiObserver = nullptr);
    ~TViewModelPerPayCRUD() override;

    // Holds the quota (not owned) and wraps it; nullptr drops both.
    void SetPerPay(TPerPay* aPerPay);
    TPerPay* PerPay() const { return FPerPay; }
    TPerPayDecor* PerPayDecor() const { return FPerPayDecor; }

    // iObserver: passes the wrapper's state on.
    void Update(TStateObj aStateObj) override;

private:
    TPerPay* FPerPay = nullptr;
    TPerPayDecor* FPerPayDecor = nullptr;
    iObserver* FiObserver;
};
