/*
 * Forwards reads and writes to the wrapped family without keeping a copy, and sets the Modified
 * state on each description write, even when the text is unchanged.
 */
#include "ProdGTDecor.h"

#include "DB.Schema.h"

TProdGTDecor::TProdGTDecor(TProdGT* aProdGT, iObserver* aiObserver) : FProdGT(aProdGT), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TProdGTDecor::~TProdGTDecor() { RemoveObserver(FiObserver); }

qint64 TProdGTDecor::Id() const { return FProdGT->Id(); }
void TProdGTDecor::SetId(qint64 aValue) { FProdGT->SetId(aValue); }

QString TProdGTDecor::Description() const { return FProdGT->Description(); }
void TProdGTDecor::SetDescription(const QString& aValue) {
    FProdGT->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
