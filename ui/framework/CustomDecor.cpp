/*
 * Reads and writes the wrapped customer directly and keeps no copy of its values; without a
 * customer the id is 0, the texts are empty and a write is ignored.
 */
#include "CustomDecor.h"

#include "DB.Schema.h"
#include "SysMisc.h"

TCustomDecor::TCustomDecor(TCustom* aCustom, iObserver* aObserver) : FCustom(aCustom), FObserver(aObserver) {
    RegisterObserver(aObserver);
}

TCustomDecor::~TCustomDecor() { RemoveObserver(FObserver); }

qint64 TCustomDecor::CustomId() const { return FCustom ? FCustom->Id() : 0; }

QString TCustomDecor::CustomForBinding() const {
    if (!FCustom) return QString();
    return FCustom->CustomCod() + QStringLiteral("\r\n") + TSysMisc::GetFirstLastName(FCustom->Name());
}

QString TCustomDecor::CustomCod() const { return FCustom ? FCustom->CustomCod() : QString(); }

void TCustomDecor::SetCustomCod(const QString& aValue) {
    if (!FCustom) return;
    FCustom->SetCustomCod(aValue);
    // Set without comparing values, so writing the same code again also sets Modified.
    SetStateObj(TStateObj::Modified);
}
