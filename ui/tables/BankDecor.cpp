/*
 * Forwards reads and writes to a TBank that it does not delete, and after each write marks the
 * state Modified, even when the new value equals the old one.
 */
#include "BankDecor.h"

#include "DB.Schema.h"

TBankDecor::TBankDecor(TBank* aBank, iObserver* aiObserver) : FiObserver(aiObserver), FBank(aBank) { RegisterObserver(FiObserver); }
// Undoes the registration made in the constructor; FiObserver keeps the pointer so that the same
// observer is removed.
TBankDecor::~TBankDecor() { RemoveObserver(FiObserver); }

QString TBankDecor::Description() const { return FBank->Description(); }
void TBankDecor::SetDescription(const QString& aValue) {
    FBank->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TBankDecor::BIC() const { return FBank->BIC().ValueOrDefault(); }
void TBankDecor::SetBIC(const QString& aValue) {
    FBank->SetBIC(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TBankDecor::BankCode() const { return FBank->BankCode().ValueOrDefault(); }
void TBankDecor::SetBankCode(const QString& aValue) {
    FBank->SetBankCode(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TBankDecor::CountryCode() const { return FBank->CountryCode(); }
void TBankDecor::SetCountryCode(const QString& aValue) {
    FBank->SetCountryCode(aValue);
    SetStateObj(TStateObj::Modified);
}
