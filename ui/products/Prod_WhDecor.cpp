/*
 * Gives a list the warehouse name and formatted stock of one product row, worked out from the
 * wrapped row on each read, with nothing cached.
 */
#include "Prod_WhDecor.h"
#include "Sys.FormatSettings.h"

#include "DB.Schema.h"

TProd_WhDecor::TProd_WhDecor(TProd_Wh* aProd_Wh, iObserver* aiObserver) : FProd_Wh(aProd_Wh), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TProd_WhDecor::~TProd_WhDecor() { RemoveObserver(FiObserver); }

qint64 TProd_WhDecor::Id() const { return FProd_Wh->Id(); }

QString TProd_WhDecor::WHouseDescription() const { return FProd_Wh->WhouseId() ? FProd_Wh->WhouseId()->Description() : QString(); }

QString TProd_WhDecor::StockDesc() const { return TFormatSettings::FixedText(FProd_Wh->Stock()); }
