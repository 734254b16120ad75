/*
 * Presents a sub-family together with its family's id and description as flat properties. Reads
 * accept a missing family, while writes to the family's fields go through EnsureFamily first.
 */
#include "ProdGrpDecor.h"

#include "DB.Schema.h"

#include <memory>

TProdGrpDecor::TProdGrpDecor(TProdGrp* aProdGrp, iObserver* aiObserver) : FProdGrp(aProdGrp), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TProdGrpDecor::~TProdGrpDecor() { RemoveObserver(FiObserver); }

// Returns the linked family, linking an empty one on first use. Later calls find that same object,
// so id and description can be set in either order.
TProdGT* TProdGrpDecor::EnsureFamily() {
    if (!FProdGrp->ProdGTId()) FProdGrp->SetProdGTId(GarbageCollector().Add(std::make_unique<TProdGT>()));
    return FProdGrp->ProdGTId();
}

qint64 TProdGrpDecor::Id() const { return FProdGrp->Id(); }
void TProdGrpDecor::SetId(qint64 aValue) { FProdGrp->SetId(aValue); }

QString TProdGrpDecor::Description() const { return FProdGrp->Description(); }
void TProdGrpDecor::SetDescription(const QString& aValue) {
    FProdGrp->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TProdGrpDecor::ProdGTId() const { return FProdGrp->ProdGTId() ? FProdGrp->ProdGTId()->Id() : 0; }
void TProdGrpDecor::SetProdGTId(qint64 aValue) {
    EnsureFamily()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TProdGrpDecor::ProdGTDescription() const {
    return FProdGrp->ProdGTId() ? FProdGrp->ProdGTId()->Description() : QString();
}
void TProdGrpDecor::SetProdGTDescription(const QString& aValue) {
    EnsureFamily()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
