#pragma once
// The observer wrapper of a sale's document: the total the sales screen shows.

#include "Decor.h"

class TInvoice;

class TInvoiceDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(double GrossTotal READ GrossTotal)
    Q_PROPERTY(QString GrossTotalForBinding READ GrossTotalForBinding)
public:
    // Neither is owned; aObserver is registered until the wrapper goes.
    TInvoiceDecor(TInvoice* aInvoice, iObserver* aObserver);
    ~TInvoiceDecor() override;

    TInvoice* Invoice() const { return FInvoice; }
    double GrossTotal() const;
    // Two decimals: 12.5 reads "12.50".
    QString GrossTotalForBinding() const;

private:
    TInvoice* FInvoice;
    iObserver* FiObserver;
};
