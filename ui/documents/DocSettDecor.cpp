/*
 * Turns the numeric settings of a document type into display texts, and wraps the type's objects
 * so an editor can read and write them. The functions in DocTypeTexts check a number's range
 * before casting it to its enum, and give an empty text for anything outside. Each wrapper works
 * on an object it is given: a read goes straight to that object and a write stores there first,
 * then marks the wrapper Modified. With no object behind the wrapper, reads give a default and
 * writes change only the state. The description getters keep nothing; they translate the current
 * id at each call.
 */
#include "DocSettDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Garbage.Collector.h"

namespace DocTypeTexts {

QString CurrentAccount(int aValue) {
    // The range check comes before the cast, so the translator sees only -1, 0 and 1. A 2 gives an
    // empty text.
    if (aValue < -1 || aValue > 1) return QString();
    return TEnumTranslator::Translate(static_cast<TCurrentAccount>(aValue));
}

QString TypeSource(int aValue) {
    if (aValue < 0 || aValue > 3) return QString();
    return TEnumTranslator::Translate(static_cast<TTypeSource>(aValue));
}

QString MoveStock(int aValue) {
    if (aValue < -1 || aValue > 1) return QString();
    return TEnumTranslator::Translate(static_cast<TMoveStock>(aValue));
}

// The three classes share one numbering without overlap: 0 to 9, 10 to 14 and 15 to 28. A number
// therefore belongs to one class at most, and a new type must fall inside its class's range here
// or it gets no text.
bool SalesTypeInClass(int aTypeSource, int aSalesType) {
    switch (aTypeSource) {
    case 1: return aSalesType >= 0 && aSalesType <= 9;
    case 2: return aSalesType >= 10 && aSalesType <= 14;
    case 3: return aSalesType >= 15 && aSalesType <= 28;
    default: return false;
    }
}

QString SalesType(int aTypeSource, int aSalesType) {
    // Class and type must agree before any cast. SalesType(2, 12) passes, since 12 lies in 10 to
    // 14, while SalesType(1, 12) gives an empty text.
    if (!SalesTypeInClass(aTypeSource, aSalesType)) return QString();
    switch (aTypeSource) {
    case 1: return TEnumTranslator::Translate(static_cast<TSalesTypeSales>(aSalesType), true);
    case 2: return TEnumTranslator::Translate(static_cast<TSalesTypeMovementsOfGoods>(aSalesType), true);
    // Only class 3 gets here, because the check above has already turned away every class but 1, 2
    // and 3.
    default: return TEnumTranslator::Translate(static_cast<TSalesTypeWorkingDocuments>(aSalesType), true);
    }
}

// The names match the enums SalesType casts to for the same class; keep the two switches in step,
// or the list and the shown text will come from different enums.
QString SalesTypeList(int aTypeSource) {
    switch (aTypeSource) {
    case 1: return QStringLiteral("TSalesTypeSales");
    case 2: return QStringLiteral("TSalesTypeMovementsOfGoods");
    case 3: return QStringLiteral("TSalesTypeWorkingDocuments");
    default: return QString();
    }
}

QString CostPrice(int aValue) {
    if (aValue < 0 || aValue > 2) return QString();
    return TEnumTranslator::Translate(static_cast<TCostPriceType>(aValue));
}

QString UnitPrice(int aValue) {
    if (aValue < 0 || aValue > 1) return QString();
    return TEnumTranslator::Translate(static_cast<TUnitPriceType>(aValue));
}

QString PaymentType(int aValue) {
    // ptLI has no text.
    if (aValue < 0 || aValue > 1) return QString();
    return TEnumTranslator::Translate(static_cast<TPaymentType>(aValue));
}

QString AccountMovement(int aValue) {
    if (aValue < -1 || aValue > 1) return QString();
    return TEnumTranslator::Translate(static_cast<TAccountMovement>(aValue));
}

}  // namespace DocTypeTexts

// ---------------------------------------------------------------- TDocSettDecor

TDocSettDecor::TDocSettDecor(TDocSett* aDocSett, iObserver* aObserver) : FDocSett(aDocSett), FObserver(aObserver) {
    // The destructor removes this same observer, so FObserver must keep the pointer registered
    // here.
    RegisterObserver(aObserver);
}

TDocSettDecor::~TDocSettDecor() { RemoveObserver(FObserver); }

QString TDocSettDecor::TypeCode() const { return FDocSett ? FDocSett->TypeCode() : QString(); }
// The value is stored before the state changes, so whatever reacts to Modified finds the new
// value. The state changes even when the value is the same as before or no object is wrapped. The
// other setters that store a value follow this order.
void TDocSettDecor::SetTypeCode(const QString& aValue) {
    if (FDocSett) FDocSett->SetTypeCode(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocSettDecor::Name() const { return FDocSett ? FDocSett->Name() : QString(); }
void TDocSettDecor::SetName(const QString& aValue) {
    if (FDocSett) FDocSett->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocSettDecor::Description() const { return FDocSett ? FDocSett->Description() : QString(); }
void TDocSettDecor::SetDescription(const QString& aValue) {
    if (FDocSett) FDocSett->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDocSettDecor::SequenceControl() const { return FDocSett ? FDocSett->SequenceControl() : 0; }
void TDocSettDecor::SetSequenceControl(int aValue) {
    if (FDocSett) FDocSett->SetSequenceControl(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDocSettDecor::Financial() const { return FDocSett ? FDocSett->Financial() : 0; }
void TDocSettDecor::SetFinancial(int aValue) {
    if (FDocSett) FDocSett->SetFinancial(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDocSettDecor::Enabled() const { return FDocSett ? FDocSett->Enabled() : 0; }
void TDocSettDecor::SetEnabled(int aValue) {
    if (FDocSett) FDocSett->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDocSettDecor::CurrentAccountId() const { return FDocSett ? FDocSett->CurrentAccountId() : 0; }
void TDocSettDecor::SetCurrentAccountId(int aValue) {
    if (FDocSett) FDocSett->SetCurrentAccountId(aValue);
    SetStateObj(TStateObj::Modified);
}
// Without a wrapped object the id reads as 0, which is in range, so this gives the text of 0 and
// not an empty one.
QString TDocSettDecor::CurrentAccountDesc() const { return DocTypeTexts::CurrentAccount(CurrentAccountId()); }

// ---------------------------------------------------------------- TInvSettDecor

TInvSettDecor::TInvSettDecor(TInvSett* aInvSett, iObserver* aObserver, TGarbageCollector* aLinks)
    : FInvSett(aInvSett), FObserver(aObserver), FLinks(aLinks ? aLinks : &GarbageCollector()) {
    RegisterObserver(aObserver);
}

TInvSettDecor::~TInvSettDecor() { RemoveObserver(FObserver); }

int TInvSettDecor::SalesTypeId() const {
    // A null type and a stored NoChoice read the same from here.
    if (!FInvSett || FInvSett->SalesTypeId().IsNull()) return DocTypeTexts::NoChoice;
    return FInvSett->SalesTypeId().Value();
}
void TInvSettDecor::SetSalesTypeId(int aValue) {
    // Always stores a non-null value, even for NoChoice; SalesTypeDesc still comes out empty then,
    // as -9999997 is in no class's range.
    if (FInvSett) FInvSett->SetSalesTypeId(TNullable<qint32>(aValue));
    SetStateObj(TStateObj::Modified);
}
int TInvSettDecor::SignedHash() const { return FInvSett ? FInvSett->SignedHash() : 0; }
void TInvSettDecor::SetSignedHash(int aValue) {
    if (FInvSett) FInvSett->SetSignedHash(aValue);
    SetStateObj(TStateObj::Modified);
}
int TInvSettDecor::TypeSourceId() const { return FInvSett ? int(FInvSett->TypeSourceId()) : 0; }
// This wrapper leaves the SAF-T type alone when the class changes. With type 5 stored and the
// class moved from 1 to 2, SalesTypeDesc turns empty, since 5 is not in 10 to 14.
void TInvSettDecor::SetTypeSourceId(int aValue) {
    if (FInvSett) FInvSett->SetTypeSourceId(aValue);
    SetStateObj(TStateObj::Modified);
}
int TInvSettDecor::MovStockId() const { return FInvSett ? FInvSett->MovStockId() : 0; }
void TInvSettDecor::SetMovStockId(int aValue) {
    if (FInvSett) FInvSett->SetMovStockId(aValue);
    SetStateObj(TStateObj::Modified);
}
int TInvSettDecor::VATIncluded() const { return FInvSett ? FInvSett->VATIncluded() : 0; }
void TInvSettDecor::SetVATIncluded(int aValue) {
    if (FInvSett) FInvSett->SetVATIncluded(aValue);
    SetStateObj(TStateObj::Modified);
}

// Gives the linked payment type, making and linking one on the first write. The collector in
// FLinks takes ownership of the new object and the invoice settings hold only a pointer, so the
// collector must outlive that link. Null only when no invoice settings are wrapped.
TPaySett* TInvSettDecor::EnsurePaySett() {
    if (!FInvSett) return nullptr;
    if (!FInvSett->PaySettId()) FInvSett->SetPaySettId(FLinks->Add(std::make_unique<TPaySett>()));
    return FInvSett->PaySettId();
}

// Reading never creates a payment type; 0 stands both for no link and for a linked one whose id is
// 0.
int TInvSettDecor::PaySettId() const { return FInvSett && FInvSett->PaySettId() ? int(FInvSett->PaySettId()->Id()) : 0; }
void TInvSettDecor::SetPaySettId(int aValue) {
    // Writes the id into the linked object itself instead of switching to another one. Writing 0
    // still leaves a link; ClearPaySett is what removes it.
    if (TPaySett* p = EnsurePaySett()) p->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TInvSettDecor::PaySettDesc() const { return FInvSett && FInvSett->PaySettId() ? FInvSett->PaySettId()->Name() : QString(); }
void TInvSettDecor::SetPaySettDesc(const QString& aValue) {
    // Id and name may be written in either order: the first write makes the object and the second
    // reuses it.
    if (TPaySett* p = EnsurePaySett()) p->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
void TInvSettDecor::ClearPaySett() {
    // Only the link is dropped; the payment type is not deleted here.
    if (FInvSett) FInvSett->SetPaySettId(nullptr);
    SetStateObj(TStateObj::Modified);
}
QString TInvSettDecor::TypeSourceDesc() const { return DocTypeTexts::TypeSource(TypeSourceId()); }
QString TInvSettDecor::MovStockDesc() const { return DocTypeTexts::MoveStock(MovStockId()); }
QString TInvSettDecor::SalesTypeDesc() const {
    // The null test is made on the field itself, so an unset type never reaches the class ranges.
    if (!FInvSett || FInvSett->SalesTypeId().IsNull()) return QString();
    return DocTypeTexts::SalesType(TypeSourceId(), FInvSett->SalesTypeId().Value());
}

// ---------------------------------------------------------------- TInvSeCuDecor

TInvSeCuDecor::TInvSeCuDecor(TInvSeCu* aInvSeCu, iObserver* aObserver) : FInvSeCu(aInvSeCu), FObserver(aObserver) {
    RegisterObserver(aObserver);
}
TInvSeCuDecor::~TInvSeCuDecor() { RemoveObserver(FObserver); }
int TInvSeCuDecor::CostPriceId() const { return FInvSeCu ? FInvSeCu->CostPriceId() : 0; }
void TInvSeCuDecor::SetCostPriceId(int aValue) {
    if (FInvSeCu) FInvSeCu->SetCostPriceId(aValue);
    SetStateObj(TStateObj::Modified);
}
// The id's default of 0 is a valid value, so with nothing wrapped the text of 0 is shown.
QString TInvSeCuDecor::CostPriceDesc() const { return DocTypeTexts::CostPrice(CostPriceId()); }

// ---------------------------------------------------------------- TInvSeSuDecor

TInvSeSuDecor::TInvSeSuDecor(TInvSeSu* aInvSeSu, iObserver* aObserver) : FInvSeSu(aInvSeSu), FObserver(aObserver) {
    RegisterObserver(aObserver);
}
TInvSeSuDecor::~TInvSeSuDecor() { RemoveObserver(FObserver); }
// Unlike the unit price, this value has no description getter here.
int TInvSeSuDecor::UpdateCostPriceId() const { return FInvSeSu ? FInvSeSu->UpdateCostPriceId() : 0; }
void TInvSeSuDecor::SetUpdateCostPriceId(int aValue) {
    if (FInvSeSu) FInvSeSu->SetUpdateCostPriceId(aValue);
    SetStateObj(TStateObj::Modified);
}
int TInvSeSuDecor::UnitPriceId() const { return FInvSeSu ? FInvSeSu->UnitPriceId() : 0; }
void TInvSeSuDecor::SetUnitPriceId(int aValue) {
    if (FInvSeSu) FInvSeSu->SetUnitPriceId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TInvSeSuDecor::UnitPriceDesc() const { return DocTypeTexts::UnitPrice(UnitPriceId()); }

// ---------------------------------------------------------------- TPaySettDecor

TPaySettDecor::TPaySettDecor(TPaySett* aPaySett, iObserver* aObserver) : FPaySett(aPaySett), FObserver(aObserver) {
    RegisterObserver(aObserver);
}
TPaySettDecor::~TPaySettDecor() { RemoveObserver(FObserver); }
int TPaySettDecor::PaymentTypeId() const { return FPaySett ? int(FPaySett->PaymentTypeId()) : 0; }
void TPaySettDecor::SetPaymentTypeId(int aValue) {
    if (FPaySett) FPaySett->SetPaymentTypeId(aValue);
    SetStateObj(TStateObj::Modified);
}
int TPaySettDecor::AccountMovementId() const { return FPaySett ? FPaySett->AccountMovementId() : 0; }
void TPaySettDecor::SetAccountMovementId(int aValue) {
    if (FPaySett) FPaySett->SetAccountMovementId(aValue);
    SetStateObj(TStateObj::Modified);
}
// Ids 0 and 1 have a text; a stored id outside them is still returned by PaymentTypeId but shows
// as empty.
QString TPaySettDecor::PaymentTypeDesc() const { return DocTypeTexts::PaymentType(PaymentTypeId()); }
QString TPaySettDecor::AccountMovementDesc() const { return DocTypeTexts::AccountMovement(AccountMovementId()); }
