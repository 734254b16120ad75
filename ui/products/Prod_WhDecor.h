#pragma once
// The observer wrapper of one stock row of a product (TProd_Wh), read only:
// its id, the warehouse's designation and the stock as "%.2f".

#include "Decor.h"

#include <QString>

class TProd_Wh;

class TProd_WhDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString WHouseDescription READ WHouseDescription WRITE SetWHouseDescription)
    Q_PROPERTY(QString StockDesc READ StockDesc WRITE SetStockDesc)
public:
    TProd_WhDecor(TProd_Wh* aProd_Wh, iObserver* aiObserver);
    ~TProd_WhDecor() override;
    TProd_Wh* Prod_Wh() const { return FProd_Wh; }

    qint64 Id() const;
    void SetId(qint64) {}
    // Empty without a warehouse.
    QString WHouseDescription() const;
    void SetWHouseDescription(const QString&) {}
    QString StockDesc() const;
    void SetStockDesc(const QString&) {}

private:
    TProd_Wh* FProd_Wh;
    iObserver* FiObserver;
};
