/*
 * Passes the editor's two texts through to the wrapped record and marks the wrapper as Modified
 * after each write. The record pointer is used without a check, so it must be non-null and outlive
 * the accessor calls.
 */
#include "ClassDtDecor.h"

#include "DB.Schema.h"

TClassDtDecor::TClassDtDecor(TClassDt* aClassDt, iObserver* aiObserver) : FClassDt(aClassDt), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}
TClassDtDecor::~TClassDtDecor() { RemoveObserver(FiObserver); }

QString TClassDtDecor::Description() const { return FClassDt->Description().ValueOrDefault(); }
void TClassDtDecor::SetDescription(const QString& aValue) {
    FClassDt->SetDescription(TNullable<QString>(aValue));
    SetStateObj(TStateObj::Modified);
}
QString TClassDtDecor::ShortDesc() const { return FClassDt->ShortDesc().ValueOrDefault(); }
void TClassDtDecor::SetShortDesc(const QString& aValue) {
    FClassDt->SetShortDesc(TNullable<QString>(aValue));
    SetStateObj(TStateObj::Modified);
}
