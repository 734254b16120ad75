/*
 * Wraps one quota in a decorator that the garbage collector owns, forwards state to an outer
 * observer and checks a discount against the amount still owed.
 */
#include "ViewModel.PerPayCRUD.h"

#include "PerPayDecor.h"
#include "Plans.PickList.h"

#include <limits>

#include <memory>

TViewModelPerPayCRUD::TViewModelPerPayCRUD(QObject* aParent, iObserver* aiObserver) : TViewModelBase(aParent), FiObserver(aiObserver) {}

TViewModelPerPayCRUD::~TViewModelPerPayCRUD() { GarbageCollector().Empty(); }

void TViewModelPerPayCRUD::SetPerPay(TPerPay* aPerPay) {
    // This destroys the old wrapper, so its pointer is reset right after.
    GarbageCollector().Empty();
    FPerPayDecor = nullptr;
    FPerPay = aPerPay;
    if (FPerPay) FPerPayDecor = GarbageCollector().Add(std::make_unique<TPerPayDecor>(FPerPay, this));
}

void TViewModelPerPayCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

double TViewModelPerPayCRUD::Pending() const { return FPerPay ? TPerPayDecor::PendentOf(*FPerPay) : 0; }

QString TViewModelPerPayCRUD::CheckDiscountValue(double aValue) const {
    return CheckDiscountValue(aValue, FPerPay ? Pending() : std::numeric_limits<double>::max());
}

QString TViewModelPerPayCRUD::CheckDiscountValue(double aValue, double aPending) {
    const double v = PlansKit::Cents(aValue);
    // The test is written as !(v >= 0) so that a NaN is refused too. With 10.00 pending, 10.00
    // passes and 10.01 does not.
    if (!(v >= 0) || v > PlansKit::Cents(aPending)) return QStringLiteral("O valor do desconto não pode ser superior ao valor pendente da quota.");
    return QString();
}
