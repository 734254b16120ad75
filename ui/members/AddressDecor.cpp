/*
 * Passes the text properties of a wrapped address record through to it and marks each write by
 * setting the state to Modified. The observer given at construction stays registered until
 * destruction.
 */
#include "AddressDecor.h"

#include "DB.Schema.h"
#include "Members.Records.h"

TAddressDecor::TAddressDecor(TAddress* aAddress, iObserver* aiObserver) : FAddress(aAddress), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TAddressDecor::~TAddressDecor() { RemoveObserver(FiObserver); }

QString TAddressDecor::AddressDetail() const { return FAddress ? TextOf(FAddress->AddressDetail()) : QString(); }
void TAddressDecor::SetAddressDetail(const QString& aValue) {
    // Without an address the value is dropped and the state stays as it was; with one, even an
    // unchanged value sets Modified.
    if (!FAddress) return;
    FAddress->SetAddressDetail(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TAddressDecor::City() const { return FAddress ? TextOf(FAddress->City()) : QString(); }
void TAddressDecor::SetCity(const QString& aValue) {
    if (!FAddress) return;
    FAddress->SetCity(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TAddressDecor::PostalCode() const { return FAddress ? TextOf(FAddress->PostalCode()) : QString(); }
void TAddressDecor::SetPostalCode(const QString& aValue) {
    if (!FAddress) return;
    FAddress->SetPostalCode(aValue);
    SetStateObj(TStateObj::Modified);
}
