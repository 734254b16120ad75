#pragma once
// One document of a receipt (the settlement screen's line): what is still
// pending on it, its withholding and what this receipt pays of it. The item
// belongs to the settlement's list; the line only shows and edits it.

#include "ViewModel.Base.h"

#include "Sys.Validation.State.h"

#include <QString>

class iObserver;
class TPaymentItemView;

class TViewModelPaymentItem : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelPaymentItem(iObserver* aObserver = nullptr, QObject* aParent = nullptr);

    TPaymentItemView* PaymentItem() const { return FPaymentItem; }
    void SetInvItem(TPaymentItemView* aPaymentItem);
    // Passes a state on to the screen.
    void Update(TStateObj aStateObj);

    // What the line pays when aTyped is typed against aPending (cents, ties
    // to even): the typed amount when it lies between 0 and the pending
    // amount on the pending amount's side (zero excluded), else the whole
    // pending amount.
    static double ClampAmount(double aTyped, double aPending);
    // Sets Total from a typed amount; the amount kept.
    double ConfirmAmount(double aTyped);

    // "Valor Pendente: %.2f %s": the pending amount less the withholding (0 stays 0).
    static QString PendingText(const TPaymentItemView& aItem, const QString& aCurrency);
    // "Retenção: %.2f %s", empty without withholding.
    static QString TaxHoldText(const TPaymentItemView& aItem, const QString& aCurrency);
    // "%.2f %s" of what the receipt pays.
    static QString AmountText(const TPaymentItemView& aItem, const QString& aCurrency);

private:
    iObserver* FObserver;
    TPaymentItemView* FPaymentItem = nullptr;
};
