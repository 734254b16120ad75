/*
 * Forwards the editor's reads and writes to the wrapped record, marking the wrapper as Modified
 * after each write, even of an equal value. The record must be non-null, as no accessor checks it.
 */
#include "ClassTpDecor.h"

#include "DB.Schema.h"

TClassTpDecor::TClassTpDecor(TClassTp* aClassTp, iObserver* aiObserver) : FClassTp(aClassTp), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}
TClassTpDecor::~TClassTpDecor() { RemoveObserver(FiObserver); }

QString TClassTpDecor::Description() const { return FClassTp->Description(); }
void TClassTpDecor::SetDescription(const QString& aValue) {
    FClassTp->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
int TClassTpDecor::Enable() const { return FClassTp->Enable(); }
void TClassTpDecor::SetEnable(int aValue) {
    FClassTp->SetEnable(aValue);
    SetStateObj(TStateObj::Modified);
}
