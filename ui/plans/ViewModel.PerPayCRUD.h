#pragma once
// One quota and its wrapper, for the plan wizard's discount on it: the state
// it shows and the largest value discount the quota takes (what is still
// owed after the member's own discount, as the quota's wrapper computes it).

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

    // What is still owed (0 without a quota or once paid).
    double Pending() const;
    // An empty text when a value discount of aValue fits what is still owed;
    // both in cents. Without a quota any value that is not negative fits.
    QString CheckDiscountValue(double aValue) const;
    static QString CheckDiscountValue(double aValue, double aPending);

    // iObserver: passes the wrapper's state on.
    void Update(TStateObj aStateObj) override;

private:
    TPerPay* FPerPay = nullptr;
    TPerPayDecor* FPerPayDecor = nullptr;
    iObserver* FiObserver;
};
