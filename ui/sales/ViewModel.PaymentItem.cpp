/*
 * Clamps, stores and words what a receipt pays of one document. ConfirmAmount passes typed text's
 * amount through ClampAmount before it reaches the item, and the text methods work from an item
 * alone, so they need no SetInvItem first.
 */
#include "ViewModel.PaymentItem.h"
#include "Sys.FormatSettings.h"

#include "DB.Schema.Views.h"
#include "Sys.Math.h"
#include "iView.Refresh.h"

TViewModelPaymentItem::TViewModelPaymentItem(iObserver* aObserver, QObject* aParent) : TViewModelBase(aParent), FObserver(aObserver) {}

void TViewModelPaymentItem::SetInvItem(TPaymentItemView* aPaymentItem) {
    GarbageCollector().Empty();
    FPaymentItem = aPaymentItem;
}

void TViewModelPaymentItem::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

// With 50 pending, 20 typed gives 20, while 60, 0 or -5 gives 50. With -30 pending, -10 stays -10
// and 10 gives -30. With 0 pending the result is 0.
double TViewModelPaymentItem::ClampAmount(double aTyped, double aPending) {
    const double v = TSysMath::SMRoundTo(aTyped, -2);
    if (aPending >= 0) return v > 0 && v <= aPending ? v : aPending;
    return v >= aPending && v < 0 ? v : aPending;
}

double TViewModelPaymentItem::ConfirmAmount(double aTyped) {
    if (!FPaymentItem) return 0;
    FPaymentItem->SetTotal(ClampAmount(aTyped, FPaymentItem->PendingTotal()));
    return FPaymentItem->Total();
}

QString TViewModelPaymentItem::PendingText(const TPaymentItemView& aItem, const QString& aCurrency) {
    // 100 pending with 25 withheld shows 75; the test keeps a pending amount of 0 from showing as
    // -25.
    const double pending = aItem.PendingTotal() != 0 ? aItem.PendingTotal() - aItem.TaxHoldAmount() : 0.0;
    return QStringLiteral("Valor Pendente: %1 %2").arg(TFormatSettings::FixedText(pending), aCurrency);
}

QString TViewModelPaymentItem::TaxHoldText(const TPaymentItemView& aItem, const QString& aCurrency) {
    if (aItem.TaxHoldAmount() == 0) return QString();
    return QStringLiteral("Retenção: %1 %2").arg(TFormatSettings::FixedText(aItem.TaxHoldAmount()), aCurrency);
}

QString TViewModelPaymentItem::AmountText(const TPaymentItemView& aItem, const QString& aCurrency) {
    return QStringLiteral("%1 %2").arg(TFormatSettings::FixedText(aItem.Total()), aCurrency);
}
