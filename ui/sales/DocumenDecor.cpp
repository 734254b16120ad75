/*
 * Presents a document header as flat properties by following its links to entity, additional data,
 * country, series and type. Getters give zero or empty text where a link is missing, while the
 * customer, address, country and staff setters create the missing link in the wrapper's collector
 * and then mark the wrapper Modified. Customer and address edits go to the document and, when
 * BillingCustomer finds one, to that customer as well, because the "Bi" getters prefer it. The
 * wrapper holds plain pointers to document and observer, so both must outlive it.
 */
#include "DocumenDecor.h"

#include "DB.Schema.h"

namespace {

// Turns a null text into an empty one, so the getters never have to tell the two apart.
QString DocumenDecorText(const TNullable<QString>& aText) { return aText.ValueOrDefault(); }

}  // namespace

TDocumenDecor::TDocumenDecor(TDocumen* aDocumen, iObserver* aObserver) : FDocumen(aDocumen), FiObserver(aObserver) {
    RegisterObserver(aObserver);
}

TDocumenDecor::~TDocumenDecor() { RemoveObserver(FiObserver); }

// ---------------------------------------------------------------- plain fields

int TDocumenDecor::DocumentNr() const { return FDocumen ? FDocumen->DocumentNr() : 0; }
void TDocumenDecor::SetDocumentNr(int aValue) {
    if (FDocumen) FDocumen->SetDocumentNr(aValue);
}
TDateTime TDocumenDecor::DocumentDate() const { return FDocumen ? FDocumen->DocumentDate() : TDateTime(); }
void TDocumenDecor::SetDocumentDate(const TDateTime& aValue) {
    if (FDocumen) FDocumen->SetDocumentDate(aValue);
}
int TDocumenDecor::StatusId() const { return FDocumen ? FDocumen->StatusId() : 0; }
void TDocumenDecor::SetStatusId(int aValue) {
    if (FDocumen) FDocumen->SetStatusId(aValue);
}
int TDocumenDecor::Issued() const { return FDocumen ? FDocumen->Issued() : 0; }
void TDocumenDecor::SetIssued(int aValue) {
    if (FDocumen) FDocumen->SetIssued(aValue);
}

QString TDocumenDecor::DocumentDateForBinding() const {
    // An unset date gives an empty text instead of a formatted zero date.
    if (!FDocumen || FDocumen->DocumentDate().IsZero()) return QString();
    return FDocumen->DocumentDate().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
}

int TDocumenDecor::OpenStatus() const {
    // The cast gives null both for a missing document and for one that is not an invoice, so
    // either case ends in 0.
    const auto* invoice = dynamic_cast<const TInvoice*>(FDocumen);
    return invoice && invoice->InvHashId() ? 1 : 0;
}

QString TDocumenDecor::DocSctDesctription() const {
    return FDocumen && FDocumen->DocSctId() ? FDocumen->DocSctId()->Description() : QString();
}
QString TDocumenDecor::DocSettName() const { return FDocumen && FDocumen->DocSettId() ? FDocumen->DocSettId()->Name() : QString(); }
int TDocumenDecor::DocSettId() const { return FDocumen && FDocumen->DocSettId() ? int(FDocumen->DocSettId()->Id()) : 0; }
int TDocumenDecor::DocSctId() const { return FDocumen && FDocumen->DocSctId() ? int(FDocumen->DocSctId()->Id()) : 0; }
// The separator is added even when a side is empty: without series and type the result is just " |
// ".
QString TDocumenDecor::DocSctAndSettDescrip() const { return DocSctDesctription() + QStringLiteral(" | ") + DocSettName(); }
QString TDocumenDecor::SettDescripAndDocSct() const { return DocSettName() + QStringLiteral(" / ") + DocSctDesctription(); }

// ---------------------------------------------------------------- customer data

TCustom* TDocumenDecor::BillingCustomer() const {
    // Only a member can carry a billing customer. For any other entity, or none, the cast gives
    // null and the result is nullptr.
    auto* member = FDocumen ? dynamic_cast<TMember*>(FDocumen->EntityId()) : nullptr;
    TCustom* billing = member ? member->CustomIdBi() : nullptr;
    // Ids are compared, not pointers, so a member billed to itself is recognised even when its
    // record is held in two objects. Member 40 billed to customer 40 gives nullptr, billed to
    // customer 52 gives that customer. A non-null billing implies a non-null member, which makes
    // the dereference valid.
    return billing && billing->Id() != member->Id() ? billing : nullptr;
}

// Walks from the document to its additional data and on to the billing address. With aCreate the
// missing steps are filled in, so the result is null only when there is no document; without it
// the first missing step ends the walk and nothing is changed.
TAddress* TDocumenDecor::DocumentAddress(bool aCreate) {
    if (!FDocumen) return nullptr;
    TDocAdds* adds = FDocumen->DocAddsId();
    if (!adds) {
        if (!aCreate) return nullptr;
        // A document without its additional data gets one: the address needs a home.
        adds = GarbageCollector().Add(std::make_unique<TDocAdds>());
        // The collector owns the new object and the document only gets the pointer, so the object
        // lives as long as the collector does.
        FDocumen->SetDocAddsId(adds);
    }
    if (!adds->AddressIdBi() && aCreate) {
        auto* a = GarbageCollector().Add(std::make_unique<TAddress>());
        // Id 0 is also what a freshly prepared document header and its address copies carry.
        a->SetId(0);
        adds->SetAddressIdBi(a);
    }
    return adds->AddressIdBi();
}

QString TDocumenDecor::AddressPartOf(const TAddress* aAddress, TAddressPart aPart) const {
    // Accepting null here lets callers pass the end of a link chain without testing it first.
    if (!aAddress) return QString();
    switch (aPart) {
    case TAddressPart::Detail: return DocumenDecorText(aAddress->AddressDetail());
    case TAddressPart::City: return DocumenDecorText(aAddress->City());
    case TAddressPart::PostalCode: return DocumenDecorText(aAddress->PostalCode());
    }
    // Reached only for a value outside the enumerators; a new address part needs a case here and
    // in SetAddressPart.
    return QString();
}

QString TDocumenDecor::EntityName() const { return FDocumen ? DocumenDecorText(FDocumen->EntityName()) : QString(); }
QString TDocumenDecor::TaxRegistrationNr() const { return FDocumen ? DocumenDecorText(FDocumen->TaxRegistrationNr()) : QString(); }
QString TDocumenDecor::AddressDetail() const {
    return AddressPartOf(FDocumen && FDocumen->DocAddsId() ? FDocumen->DocAddsId()->AddressIdBi() : nullptr, TAddressPart::Detail);
}
QString TDocumenDecor::City() const {
    return AddressPartOf(FDocumen && FDocumen->DocAddsId() ? FDocumen->DocAddsId()->AddressIdBi() : nullptr, TAddressPart::City);
}
QString TDocumenDecor::PostalCode() const {
    return AddressPartOf(FDocumen && FDocumen->DocAddsId() ? FDocumen->DocAddsId()->AddressIdBi() : nullptr,
                         TAddressPart::PostalCode);
}

QString TDocumenDecor::EntityNameBi() const {
    const TCustom* b = BillingCustomer();
    // The choice depends on whether the billing record exists, not on its text: a billing customer
    // with an empty name shows an empty name, not the document's.
    return b ? b->Name() : EntityName();
}
QString TDocumenDecor::TaxRegistrationNrBi() const {
    const TCustom* b = BillingCustomer();
    return b ? DocumenDecorText(b->TaxPayerNumber()) : TaxRegistrationNr();
}
QString TDocumenDecor::HealthSystemBi() const {
    const TCustom* b = BillingCustomer();
    if (b) return DocumenDecorText(b->HealthSystem());
    // The document's health system has no getter of its own in this wrapper, so the fallback reads
    // the field directly.
    return FDocumen ? DocumenDecorText(FDocumen->HealthSystem()) : QString();
}
QString TDocumenDecor::AddressDetailBi() const {
    const TCustom* b = BillingCustomer();
    // The address falls back one step later than the name does: a billing customer without an
    // address record still shows the document's address. With a record present its text is used,
    // even when empty.
    return b && b->AddressIdBi() ? AddressPartOf(b->AddressIdBi(), TAddressPart::Detail) : AddressDetail();
}
QString TDocumenDecor::CityBi() const {
    const TCustom* b = BillingCustomer();
    return b && b->AddressIdBi() ? AddressPartOf(b->AddressIdBi(), TAddressPart::City) : City();
}
QString TDocumenDecor::PostalCodeBi() const {
    const TCustom* b = BillingCustomer();
    return b && b->AddressIdBi() ? AddressPartOf(b->AddressIdBi(), TAddressPart::PostalCode) : PostalCode();
}

void TDocumenDecor::SetEntityName(const QString& aValue) {
    if (!FDocumen) return;
    FDocumen->SetEntityName(TNullable<QString>(aValue));
    // EntityNameBi reads the billing customer first, so without this second write the bound field
    // would go on showing the old name. The tax number and health system setters follow the same
    // pattern.
    if (TCustom* b = BillingCustomer()) b->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

void TDocumenDecor::SetTaxRegistrationNr(const QString& aValue) {
    if (!FDocumen) return;
    FDocumen->SetTaxRegistrationNr(TNullable<QString>(aValue));
    if (TCustom* b = BillingCustomer()) b->SetTaxPayerNumber(TNullable<QString>(aValue));
    SetStateObj(TStateObj::Modified);
}

void TDocumenDecor::SetHealthSystem(const QString& aValue) {
    if (!FDocumen) return;
    FDocumen->SetHealthSystem(TNullable<QString>(aValue));
    if (TCustom* b = BillingCustomer()) b->SetHealthSystem(TNullable<QString>(aValue));
    SetStateObj(TStateObj::Modified);
}

// The three address setters meet here, so the document's address and the billing customer's
// receive the same part in one place. Only the named part is written; the other two keep their
// values.
void TDocumenDecor::SetAddressPart(TAddressPart aPart, const QString& aValue) {
    if (!FDocumen) return;
    auto write = [&](TAddress* a) {
        switch (aPart) {
        case TAddressPart::Detail: a->SetAddressDetail(TNullable<QString>(aValue)); break;
        case TAddressPart::City: a->SetCity(TNullable<QString>(aValue)); break;
        case TAddressPart::PostalCode: a->SetPostalCode(TNullable<QString>(aValue)); break;
        }
    };
    // The document was checked above and creation is requested, so the address is never null here,
    // which the lambda relies on.
    write(DocumentAddress(true));
    if (TCustom* b = BillingCustomer()) {
        // The billing customer needs an address record of its own to take the value. Once it has
        // one, the "Bi" address getters read that record instead of the document's.
        if (!b->AddressIdBi()) {
            auto* a = GarbageCollector().Add(std::make_unique<TAddress>());
            a->SetId(0);
            b->SetAddressIdBi(a);
        }
        write(b->AddressIdBi());
    }
    SetStateObj(TStateObj::Modified);
}

void TDocumenDecor::SetAddressDetail(const QString& aValue) { SetAddressPart(TAddressPart::Detail, aValue); }
void TDocumenDecor::SetCity(const QString& aValue) { SetAddressPart(TAddressPart::City, aValue); }
void TDocumenDecor::SetPostalCode(const QString& aValue) { SetAddressPart(TAddressPart::PostalCode, aValue); }

// ---------------------------------------------------------------- country

int TDocumenDecor::CountryIdE() const { return FDocumen && FDocumen->CountryIdE() ? int(FDocumen->CountryIdE()->Id()) : 0; }
QString TDocumenDecor::CountryNameE() const {
    const TCountry* c = FDocumen ? FDocumen->CountryIdE() : nullptr;
    // Code "PT" and name "Portugal" give "PT - Portugal"; without a country the text is empty,
    // with no separator.
    return c ? c->CountryCode() + QStringLiteral(" - ") + c->Name() : QString();
}
QString TDocumenDecor::CountryCodeE() const {
    const TCountry* c = FDocumen ? FDocumen->CountryIdE() : nullptr;
    return c ? c->CountryCode() : QString();
}

namespace {

// Id, name and code arrive through separate setters in any order. Whichever comes first creates
// the country and the others fill the same object. The document must not be null, which the
// setters check before calling.
TCountry* DocumenDecorCountry(TDocumen* aDocumen, TGarbageCollector& aCollector) {
    if (!aDocumen->CountryIdE()) aDocumen->SetCountryIdE(aCollector.Add(std::make_unique<TCountry>()));
    return aDocumen->CountryIdE();
}

}  // namespace

void TDocumenDecor::SetCountryIdE(int aValue) {
    if (!FDocumen) return;
    DocumenDecorCountry(FDocumen, GarbageCollector())->SetId(qint64(aValue));
    SetStateObj(TStateObj::Modified);
}
void TDocumenDecor::SetCountryNameE(const QString& aValue) {
    if (!FDocumen) return;
    DocumenDecorCountry(FDocumen, GarbageCollector())->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
void TDocumenDecor::SetCountryCodeE(const QString& aValue) {
    if (!FDocumen) return;
    DocumenDecorCountry(FDocumen, GarbageCollector())->SetCountryCode(aValue);
    SetStateObj(TStateObj::Modified);
}

// ---------------------------------------------------------------- staff

TDBObject* TDocumenDecor::StaffOf(TStaffKind aKind) const {
    if (!FDocumen) return nullptr;
    // A generic lambda, so the same switch serves a member and an invoice line; both only need
    // accessors with these three names.
    auto pick = [aKind](auto* aHolder) -> TDBObject* {
        switch (aKind) {
        case TStaffKind::Trainer: return aHolder->TrainerId();
        case TStaffKind::Nutrio: return aHolder->NutrioId();
        case TStaffKind::SaleMan: return aHolder->SaleManId();
        }
        return nullptr;
    };
    // A member's own staff, even when it has none: the lines are not asked.
    if (auto* member = dynamic_cast<TMember*>(FDocumen->EntityId())) return pick(member);
    // The first line that has staff of this kind decides: lines with no trainer, trainer 7 and
    // trainer 9 give trainer 7. Each kind is searched separately, so trainer and salesman may come
    // from different lines. A document that is neither for a member nor an invoice gives nullptr.
    if (const auto* invoice = dynamic_cast<const TInvoice*>(FDocumen))
        for (TInvItem* line : invoice->InvItemList())
            if (TDBObject* o = pick(line)) return o;
    return nullptr;
}

QString TDocumenDecor::TrainerName() const {
    // The unchecked cast relies on every staff class deriving from TEntity, as SetStaff also does
    // when it assigns them to a TEntity pointer. A new kind with another base would break the name
    // and id getters.
    const auto* e = static_cast<const TEntity*>(StaffOf(TStaffKind::Trainer));
    return e ? e->Name() : QString();
}
int TDocumenDecor::TrainerId() const {
    const auto* e = static_cast<const TEntity*>(StaffOf(TStaffKind::Trainer));
    return e ? int(e->Id()) : 0;
}
QString TDocumenDecor::NutrioName() const {
    const auto* e = static_cast<const TEntity*>(StaffOf(TStaffKind::Nutrio));
    return e ? e->Name() : QString();
}
int TDocumenDecor::NutrioId() const {
    const auto* e = static_cast<const TEntity*>(StaffOf(TStaffKind::Nutrio));
    return e ? int(e->Id()) : 0;
}
QString TDocumenDecor::SaleManName() const {
    const auto* e = static_cast<const TEntity*>(StaffOf(TStaffKind::SaleMan));
    return e ? e->Name() : QString();
}
int TDocumenDecor::SaleManId() const {
    const auto* e = static_cast<const TEntity*>(StaffOf(TStaffKind::SaleMan));
    return e ? int(e->Id()) : 0;
}

// Id and name are optional: a null pointer means "leave this field alone". Staff is written to a
// member only; for other documents the staff shown comes from the lines, and the call returns
// without a state change.
void TDocumenDecor::SetStaff(TStaffKind aKind, const int* aId, const QString* aName) {
    auto* member = FDocumen ? dynamic_cast<TMember*>(FDocumen->EntityId()) : nullptr;
    if (!member) return;
    TEntity* person = nullptr;
    // Each staff kind needs a case that sets person, because it is dereferenced below without a
    // test.
    switch (aKind) {
    case TStaffKind::Trainer:
        if (!member->TrainerId()) member->SetTrainerId(GarbageCollector().Add(std::make_unique<TTrainer>()));
        person = member->TrainerId();
        break;
    case TStaffKind::Nutrio:
        if (!member->NutrioId()) member->SetNutrioId(GarbageCollector().Add(std::make_unique<TNutrio>()));
        person = member->NutrioId();
        break;
    case TStaffKind::SaleMan:
        if (!member->SaleManId()) member->SetSaleManId(GarbageCollector().Add(std::make_unique<TSaleMan>()));
        person = member->SaleManId();
        break;
    }
    // Setting the name first and the id afterwards fills one record, since the second call finds
    // the link already made.
    if (aId) person->SetId(qint64(*aId));
    if (aName) person->SetName(*aName);
    SetStateObj(TStateObj::Modified);
}

// The pointers to the arguments are valid only during the call; SetStaff reads them before it
// returns and does not keep them.
void TDocumenDecor::SetTrainerName(const QString& aValue) { SetStaff(TStaffKind::Trainer, nullptr, &aValue); }
void TDocumenDecor::SetTrainerId(int aValue) { SetStaff(TStaffKind::Trainer, &aValue, nullptr); }
void TDocumenDecor::SetNutrioName(const QString& aValue) { SetStaff(TStaffKind::Nutrio, nullptr, &aValue); }
void TDocumenDecor::SetNutrioId(int aValue) { SetStaff(TStaffKind::Nutrio, &aValue, nullptr); }
void TDocumenDecor::SetSaleManName(const QString& aValue) { SetStaff(TStaffKind::SaleMan, nullptr, &aValue); }
void TDocumenDecor::SetSaleManId(int aValue) { SetStaff(TStaffKind::SaleMan, &aValue, nullptr); }
