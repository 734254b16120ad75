/*
 * Forwards each property to the wrapped currency and keeps no copy, so a getter shows what the
 * record holds at that moment. Each setter writes the value first and marks the wrapper as
 * modified afterwards, also when the value is the same as before. The observer is registered for
 * exactly the wrapper's lifetime.
 */
#include "CurrencDecor.h"

#include "DB.Schema.h"

TCurrencDecor::TCurrencDecor(TCurrenc* aCurrenc, iObserver* aiObserver) : FiObserver(aiObserver), FCurrenc(aCurrenc) {
    RegisterObserver(FiObserver);
}

TCurrencDecor::~TCurrencDecor() { RemoveObserver(FiObserver); }

QString TCurrencDecor::CurrencyCode() const { return FCurrenc->CurrencyCode(); }

void TCurrencDecor::SetCurrencyCode(const QString& aValue) {
    FCurrenc->SetCurrencyCode(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCurrencDecor::Name() const { return FCurrenc->Name(); }

void TCurrencDecor::SetName(const QString& aValue) {
    FCurrenc->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

double TCurrencDecor::Exchange() const { return FCurrenc->Exchange(); }

void TCurrencDecor::SetExchange(double aValue) {
    FCurrenc->SetExchange(aValue);
    SetStateObj(TStateObj::Modified);
}

// The four wording fields are nullable in the record. ValueOrDefault turns a null into the type's
// default, so a caller cannot tell a null from a stored default.
QString TCurrencDecor::PluralName() const { return FCurrenc->PluralName().ValueOrDefault(); }

// Takes a plain string, so a null cannot be written back through this property.
void TCurrencDecor::SetPluralName(const QString& aValue) {
    FCurrenc->SetPluralName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCurrencDecor::SingleName() const { return FCurrenc->SingleName().ValueOrDefault(); }

void TCurrencDecor::SetSingleName(const QString& aValue) {
    FCurrenc->SetSingleName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCurrencDecor::PluralDecimalName() const { return FCurrenc->PluralDecimalName().ValueOrDefault(); }

void TCurrencDecor::SetPluralDecimalName(const QString& aValue) {
    FCurrenc->SetPluralDecimalName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCurrencDecor::SingleDecimalName() const { return FCurrenc->SingleDecimalName().ValueOrDefault(); }

void TCurrencDecor::SetSingleDecimalName(const QString& aValue) {
    FCurrenc->SetSingleDecimalName(aValue);
    SetStateObj(TStateObj::Modified);
}
