/*
 * Passes reads and writes straight to the wrapped country, and each write then marks the wrapper
 * as modified, without comparing old and new values. Nothing is cached here, so the country must
 * outlive the wrapper. The currency setters go through LinkedCurrenc.
 */
#include "CountryDecor.h"

#include "DB.Schema.h"

#include <memory>

TCountryDecor::TCountryDecor(TCountry* aCountry, iObserver* aiObserver) : FiObserver(aiObserver), FCountry(aCountry) {
    RegisterObserver(FiObserver);
}

TCountryDecor::~TCountryDecor() { RemoveObserver(FiObserver); }

QString TCountryDecor::CountryCode() const { return FCountry->CountryCode(); }

void TCountryDecor::SetCountryCode(const QString& aValue) {
    FCountry->SetCountryCode(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCountryDecor::Name() const { return FCountry->Name(); }

void TCountryDecor::SetName(const QString& aValue) {
    FCountry->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCountryDecor::PhoneCode() const { return FCountry->PhoneCode().ValueOrDefault(); }

void TCountryDecor::SetPhoneCode(const QString& aValue) {
    FCountry->SetPhoneCode(aValue);
    SetStateObj(TStateObj::Modified);
}

// Changes the country when it has no currency, so the getters test for null themselves instead of
// calling it. The collector takes over the new object; the country gets a plain pointer.
TCurrenc* TCountryDecor::LinkedCurrenc() {
    if (!FCountry->CurrencId()) FCountry->SetCurrencId(GarbageCollector().Add(std::make_unique<TCurrenc>()));
    return FCountry->CurrencId();
}

int TCountryDecor::CurrencId() const { return FCountry->CurrencId() ? int(FCountry->CurrencId()->Id()) : 0; }

// Changes the id inside the linked object and does not touch its name.
void TCountryDecor::SetCurrencId(int aValue) {
    LinkedCurrenc()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCountryDecor::CurrencName() const { return FCountry->CurrencId() ? FCountry->CurrencId()->Name() : QString(); }

void TCountryDecor::SetCurrencName(const QString& aValue) {
    LinkedCurrenc()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
