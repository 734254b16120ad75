/*
 * Keeps a copy of the customer's data, taken when a document is set, so that edits made through
 * the document's wrapper can be undone. SetDocumen fills the copy and builds the wrapper,
 * SetCountryE edits through that wrapper, and LoadOwnData writes the copy back onto the customer
 * and the document, then builds a fresh wrapper. The copied country and address, like the
 * wrappers, are owned by GarbageCollector(). Views should fetch the wrapper again on each
 * DocumenDecorChanged, since the pointer is replaced.
 */
#include "ViewModel.InvoiceEntityInfo.h"

#include "DB.Schema.h"
#include "DocumenDecor.h"

namespace {

// An absent value becomes a present, empty text, so the copy and the document never carry a null
// in these fields.
TNullable<QString> EntityInfoPresent(const TNullable<QString>& aValue) { return TNullable<QString>(aValue.ValueOrDefault()); }

}  // namespace

TViewModelInvoiceEntityInfo::TViewModelInvoiceEntityInfo(QObject* aParent)
    : TViewModelBase(aParent), FEntDoc(std::make_unique<TEntDoc>()) {}

TViewModelInvoiceEntityInfo::~TViewModelInvoiceEntityInfo() = default;

// Call it again when the document's customer changes: LoadOwnData writes this copy onto whatever
// customer the document then has. A null document, or a customer that is not a TEntDoc, leaves the
// copy empty.
void TViewModelInvoiceEntityInfo::SetDocumen(TDocumen* aDocumen) {
    FDocumen = aDocumen;
    // A new snapshot for every document: nothing of an earlier customer stays.
    FEntDoc = std::make_unique<TEntDoc>();
    if (const auto* entity = aDocumen ? dynamic_cast<const TEntDoc*>(aDocumen->EntityId()) : nullptr) {
        FEntDoc->SetId(entity->Id());
        FEntDoc->SetName(entity->Name());
        FEntDoc->SetTaxPayerNumber(EntityInfoPresent(entity->TaxPayerNumber()));
        FEntDoc->SetHealthSystem(EntityInfoPresent(entity->HealthSystem()));
        if (const TCountry* c = entity->CountryId()) {
            // A separate object, because the document's own country can be edited in place and the
            // copy must keep the earlier values.
            auto* copy = GarbageCollector().Add(std::make_unique<TCountry>());
            copy->SetId(c->Id());
            copy->SetName(c->Name());
            copy->SetCountryCode(c->CountryCode());
            FEntDoc->SetCountryId(copy);
        }
        if (const TAddress* a = entity->AddressIdBi()) {
            auto* copy = GarbageCollector().Add(std::make_unique<TAddress>());
            copy->SetId(a->Id());
            copy->SetAddressDetail(EntityInfoPresent(a->AddressDetail()));
            copy->SetCity(EntityInfoPresent(a->City()));
            copy->SetPostalCode(EntityInfoPresent(a->PostalCode()));
            FEntDoc->SetAddressIdBi(copy);
        }
    }
    // The observer is handed over here, so FiObserver has to be set before this call.
    FDocumenDecor = aDocumen ? GarbageCollector().Add(std::make_unique<TDocumenDecor>(aDocumen, FiObserver)) : nullptr;
    emit DocumenDecorChanged();
}

// Answers -9999997 while no document is set; callers must not look that up as a country.
qint32 TViewModelInvoiceEntityInfo::GetCountryEId() const { return FDocumenDecor ? FDocumenDecor->CountryIdE() : -9999997; }

void TViewModelInvoiceEntityInfo::SetCountryE(const TCountry* aCountry) {
    if (!FDocumenDecor) return;
    // A null country leaves the present one untouched, yet the signal below is still sent.
    if (aCountry) {
        FDocumenDecor->SetCountryIdE(int(aCountry->Id()));
        FDocumenDecor->SetCountryNameE(aCountry->Name());
        FDocumenDecor->SetCountryCodeE(aCountry->CountryCode());
    }
    emit DocumenDecorChanged();
}

void TViewModelInvoiceEntityInfo::LoadOwnData() {
    if (!FDocumen) return;
    auto* entity = dynamic_cast<TEntDoc*>(FDocumen->EntityId());
    if (auto* member = dynamic_cast<TMember*>(entity); member && member->CustomIdBi()) member->SetCustomIdBi(nullptr);
    if (entity) {
        entity->SetId(FEntDoc->Id());
        entity->SetName(FEntDoc->Name());
        entity->SetTaxPayerNumber(FEntDoc->TaxPayerNumber());
        entity->SetHealthSystem(FEntDoc->HealthSystem());
    }
    FDocumen->SetEntityName(TNullable<QString>(FEntDoc->Name()));
    FDocumen->SetTaxRegistrationNr(EntityInfoPresent(FEntDoc->TaxPayerNumber()));
    FDocumen->SetHealthSystem(EntityInfoPresent(FEntDoc->HealthSystem()));
    if (const TCountry* own = FEntDoc->CountryId()) {
        // The country is created when the document has none, whereas the address further down is
        // filled in only if the document already holds one.
        if (!FDocumen->CountryIdE()) FDocumen->SetCountryIdE(GarbageCollector().Add(std::make_unique<TCountry>()));
        FDocumen->CountryIdE()->SetId(own->Id());
        FDocumen->CountryIdE()->SetName(own->Name());
        FDocumen->CountryIdE()->SetCountryCode(own->CountryCode());
    }
    TAddress* documentAddress = FDocumen->DocAddsId() ? FDocumen->DocAddsId()->AddressIdBi() : nullptr;
    if (const TAddress* own = FEntDoc->AddressIdBi(); own && documentAddress) {
        documentAddress->SetId(own->Id());
        documentAddress->SetAddressDetail(EntityInfoPresent(own->AddressDetail()));
        documentAddress->SetCity(EntityInfoPresent(own->City()));
        documentAddress->SetPostalCode(EntityInfoPresent(own->PostalCode()));
    }
    // A new wrapper shows the values put back; the host is not told.
    FDocumenDecor = GarbageCollector().Add(std::make_unique<TDocumenDecor>(FDocumen, FiObserver));
    emit DocumenDecorChanged();
}
