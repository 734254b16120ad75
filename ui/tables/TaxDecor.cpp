/*
 * Passes reads and writes through to one TTax, which the wrapper points to but does not delete.
 * Null fields and absent links read as 0, a zero date or empty text, so screens need no null
 * checks. The setters here end by marking the wrapper Modified, after the record holds the new
 * value. A picked country or exemption is linked as a copy owned by the wrapper's collector.
 */
#include "TaxDecor.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"

#include <memory>

// The pointer is kept in FiObserver so that the destructor removes the same observer that was
// registered here.
TTaxDecor::TTaxDecor(TTax* aTax, iObserver* aiObserver) : FiObserver(aiObserver), FTax(aTax) { RegisterObserver(FiObserver); }
TTaxDecor::~TTaxDecor() { RemoveObserver(FiObserver); }

QString TTaxDecor::Description() const { return FTax->Description(); }
void TTaxDecor::SetDescription(const QString& aValue) {
    FTax->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

double TTaxDecor::TaxPercente() const { return FTax->TaxPercente(); }
void TTaxDecor::SetTaxPercente(double aValue) {
    FTax->SetTaxPercente(aValue);
    SetStateObj(TStateObj::Modified);
}

int TTaxDecor::TaxTypeId() const { return FTax->TaxTypeId(); }
void TTaxDecor::SetTaxTypeId(int aValue) {
    FTax->SetTaxTypeId(aValue);
    SetStateObj(TStateObj::Modified);
}

// A null region and a stored 0 both read as 0; code that must tell them apart has to ask the
// record.
int TTaxDecor::RegionId() const { return int(FTax->RegionId().ValueOrDefault()); }
void TTaxDecor::SetRegionId(int aValue) {
    FTax->SetRegionId(qint64(aValue));
    SetStateObj(TStateObj::Modified);
}

// Null is tested on the record rather than through RegionId(), because a stored 0 is still a value
// and goes to the translator.
QString TTaxDecor::Region() const {
    if (FTax->RegionId().IsNull()) return QString();
    return TEnumTranslator::Translate(static_cast<TTaxRegionId>(FTax->RegionId().Value()), true);
}
// The text is derived from RegionId, so the one passed in is ignored; SetRegionId changes the
// region.
void TTaxDecor::SetRegion(const QString&) { SetStateObj(TStateObj::Modified); }

int TTaxDecor::TaxCodeId() const { return int(FTax->TaxCodeId()); }
void TTaxDecor::SetTaxCodeId(int aValue) {
    FTax->SetTaxCodeId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TTaxDecor::TaxCode() const { return TEnumTranslator::Translate(static_cast<TTaxCode>(FTax->TaxCodeId()), true); }

QString TTaxDecor::Comment() const { return FTax->Comment().ValueOrDefault(); }
void TTaxDecor::SetComment(const QString& aValue) {
    FTax->SetComment(aValue);
    SetStateObj(TStateObj::Modified);
}

double TTaxDecor::TaxAmount() const { return FTax->TaxAmount().ValueOrDefault(); }
// Stores a value even for 0, so a null amount does not become null again through this setter.
void TTaxDecor::SetTaxAmount(double aValue) {
    FTax->SetTaxAmount(aValue);
    SetStateObj(TStateObj::Modified);
}

TDateTime TTaxDecor::TaxExpiration() const { return FTax->TaxExpiration().ValueOrDefault(); }
void TTaxDecor::SetTaxExpiration(TDateTime aValue) {
    // No date is null, never the zero date.
    if (aValue.IsZero()) FTax->SetTaxExpiration(std::nullopt);
    else FTax->SetTaxExpiration(aValue);
    SetStateObj(TStateObj::Modified);
}
// Null is tested first, so Value() is read only when there is one; a stored zero date counts as
// empty too.
bool TTaxDecor::TaxExpirationEmpty() const { return FTax->TaxExpiration().IsNull() || FTax->TaxExpiration().Value().IsZero(); }

int TTaxDecor::CountryId() const { return FTax->CountryId() ? int(FTax->CountryId()->Id()) : 0; }
QString TTaxDecor::CountryDescription() const { return FTax->CountryId() ? FTax->CountryId()->Name() : QString(); }
// Code "PT" with name "Portugal" gives "PT - Portugal"; without a country the text is empty, with
// no stray dash.
QString TTaxDecor::CountryName() const {
    const TCountry* c = FTax->CountryId();
    return c ? c->CountryCode() + QStringLiteral(" - ") + c->Name() : QString();
}
QString TTaxDecor::CountryCode() const { return FTax->CountryId() ? FTax->CountryId()->CountryCode() : QString(); }

int TTaxDecor::TaxExId() const { return FTax->TaxExId() ? int(FTax->TaxExId()->Id()) : 0; }
QString TTaxDecor::TaxExDescription() const {
    const TTaxEx* e = FTax->TaxExId();
    return e ? e->TaxExceptionCode() + QStringLiteral(" - ") + e->Description() : QString();
}
QString TTaxDecor::TaxExceptionCode() const { return FTax->TaxExId() ? FTax->TaxExId()->TaxExceptionCode() : QString(); }

void TTaxDecor::SetCountry(const TCountry* aCountry) {
    if (!aCountry) {
        FTax->SetCountryId(nullptr);
    } else {
        // The record gets only a raw pointer, so the copy is handed to the collector, and the
        // caller's country need not outlive this call.
        auto* link = GarbageCollector().Add(std::make_unique<TCountry>());
        link->SetId(aCountry->Id());
        link->SetName(aCountry->Name());
        link->SetCountryCode(aCountry->CountryCode());
        FTax->SetCountryId(link);
    }
    SetStateObj(TStateObj::Modified);
}

void TTaxDecor::SetTaxEx(const TTaxEx* aTaxEx) {
    if (!aTaxEx) {
        FTax->SetTaxExId(nullptr);
    } else {
        auto* link = GarbageCollector().Add(std::make_unique<TTaxEx>());
        link->SetId(aTaxEx->Id());
        link->SetDescription(aTaxEx->Description());
        link->SetTaxExceptionCode(aTaxEx->TaxExceptionCode());
        FTax->SetTaxExId(link);
    }
    SetStateObj(TStateObj::Modified);
}
