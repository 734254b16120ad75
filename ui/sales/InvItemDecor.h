#pragma once
// The observer wrapper of one line of a sale: the texts its frame shows.

#include "Decor.h"

class TInvItem;

class TInvItemDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString DescriptionForBinding READ DescriptionForBinding)
    Q_PROPERTY(QString QuantityUnitPrice READ QuantityUnitPrice)
    Q_PROPERTY(QString TotalItem READ TotalItem)
    Q_PROPERTY(QString DetailForBinding READ DetailForBinding)
public:
    // aVATIncluded: the document's price mode (1: prices include tax).
    TInvItemDecor(TInvItem* aInvItem, int aVATIncluded, iObserver* aObserver);
    ~TInvItemDecor() override;

    TInvItem* InvItem() const { return FInvItem; }
    QString DescriptionForBinding() const;
    // Price first, then quantity: "12.50 x 2.00".
    QString QuantityUnitPrice() const;
    // The gross total with prices including tax, else the net one.
    QString TotalItem() const;
    // The last quota link's period and customer code, or the detail text.
    QString DetailForBinding() const;
    int VATIncluded() const { return FVATIncluded; }
    double UnitPrice() const;
    double Quantity() const;
    double AmountTotal() const;
    QString Description() const;
    QString CustomCod() const;
    // The price shown and edited: with tax when prices include it.
    double Price() const;

private:
    TInvItem* FInvItem;
    int FVATIncluded;
    iObserver* FiObserver;
};
