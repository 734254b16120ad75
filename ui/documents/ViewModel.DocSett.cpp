/*
 * Puts lookup picks into a document type's settings and checks its required fields, with one view
 * model for each block of settings. A setter hands its pick to FBinding.Write, which runs the
 * lambda on the wrapper while the bind source is inactive and does nothing when no record is
 * bound. The checks pass the bound entity to DocTypeRequiredColumns, so an unbound view model
 * answers false with an empty text. TViewModelInvSett adds a rule for signed types after that
 * check.
 */
#include "ViewModel.DocSett.h"

#include "DB.Schema.h"
#include "Sys.Validation.h"

namespace {

template <typename TLink>
bool DocTypeLinked(const TLink* aLink) {
    // Only keys above 0 count as linked here, unlike in SetPaySett, where a negative key can be a
    // real row.
    return aLink && aLink->Id() > 0;
}

}  // namespace

bool DocTypeRequiredColumns(TDBObject* aObject, QString& aErrorInfo) {
    // Cleared before the null test, so a caller's earlier message can't pass for the reason of
    // this answer.
    aErrorInfo.clear();
    if (!aObject) return false;
    bool result = TSysValidation::ValidateRequiredColunms(aObject, aErrorInfo);
    // A series' club, company and warehouse: a link without a key is none.
    if (const auto* s = dynamic_cast<const TDocSct*>(aObject)) {
        QString links;
        if (!DocTypeLinked(s->ClubId())) links += QStringLiteral("Clube\r\n");
        if (!DocTypeLinked(s->CompanyId())) links += QStringLiteral("CompanyId\r\n");
        if (!DocTypeLinked(s->WHouseId())) links += QStringLiteral("WHouseId\r\n");
        if (!links.isEmpty()) {
            // The heading replaces the text only when the general check passed. If that check
            // failed, its own list stays and the links are added below it. With nothing but the
            // company unlinked, the text is the heading followed by "CompanyId".
            if (result) aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\n");
            aErrorInfo += links;
            result = false;
        }
    }
    return result;
}

// ---------------------------------------------------------------- TViewModelDocSett

TViewModelDocSett::TViewModelDocSett(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBinding(this) {}

// A null type leaves the block unbound: Set drops the old wrapper, then returns before making
// another.
void TViewModelDocSett::SetDocSett(TDocSett* aDocSett) { FBinding.Set(aDocSett, FiObserver); }

void TViewModelDocSett::SetCurrentAccountId(const TEnumForBinding& aCurrentAccountId) {
    FBinding.Write([&](TDocSettDecor& d) { d.SetCurrentAccountId(aCurrentAccountId.Id()); });
}

bool TViewModelDocSett::ValidateRequiredColunms(QString& aErrorInfo) const {
    return DocTypeRequiredColumns(FBinding.Entity(), aErrorInfo);
}

// ---------------------------------------------------------------- TViewModelInvSett

TViewModelInvSett::TViewModelInvSett(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBinding(this) {}

void TViewModelInvSett::SetInvSett(TInvSett* aInvSett) {
    // The payment types the old wrapper linked go with it.
    FBinding.Drop();
    // Emptied after the wrapper that was given this collector is gone and before the next one
    // receives it. Set's own Drop then finds nothing left to release.
    GarbageCollector().Empty();
    FBinding.Set(aInvSett, FiObserver, &GarbageCollector());
}

void TViewModelInvSett::SetTypeSource(const TEnumForBinding& aTypeSource) {
    FBinding.Write([&](TInvSettDecor& d) {
        d.SetTypeSourceId(aTypeSource.Id());
        // Reset in the same Write as the class, so the source comes back once with both values. A
        // sales type kept from another class could fail SalesTypeInClass when a signed type is
        // checked.
        d.SetSalesTypeId(DocTypeTexts::NoChoice);
    });
}

void TViewModelInvSett::SetSalesType(const TEnumForBinding& aSalesType) {
    FBinding.Write([&](TInvSettDecor& d) { d.SetSalesTypeId(aSalesType.Id()); });
}

void TViewModelInvSett::SetMovStock(const TEnumForBinding& aMovStock) {
    FBinding.Write([&](TInvSettDecor& d) { d.SetMovStockId(aMovStock.Id()); });
}

void TViewModelInvSett::SetPaySett(const TPaySett* aPaySett) {
    FBinding.Write([&](TInvSettDecor& d) {
        // An empty link (id 0, or a list's "none" row) would point the type at
        // no row: none instead. Standard types have keys below 0 (-220).
        if (!aPaySett || aPaySett->Id() == 0 || aPaySett->Id() == -9999997 || aPaySett->Id() == -9999999) {
            d.ClearPaySett();
            // Leaves the lambda only; Write still makes the source active again.
            return;
        }
        d.SetPaySettId(int(aPaySett->Id()));
        d.SetPaySettDesc(aPaySett->Name());
    });
}

bool TViewModelInvSett::SalesTypeEnabled() const { return FBinding.Entity() && FBinding.Entity()->TypeSourceId() != 0; }

QString TViewModelInvSett::SalesTypeListName() const {
    return FBinding.Entity() ? DocTypeTexts::SalesTypeList(FBinding.Entity()->TypeSourceId()) : QString();
}

QString TViewModelInvSett::PaySettClassName() const {
    const TInvSett* t = FBinding.Entity();
    // With nothing bound the cast gives null, so the answer is "TPaySeCu", as for a type that is
    // not a TInvSeSu.
    if (dynamic_cast<const TInvSeSu*>(t)) return QStringLiteral("TPaySeSu");
    return QStringLiteral("TPaySeCu");
}

bool TViewModelInvSett::SignedTypeComplete(const TInvSett* aInvSett) {
    // Null passes here, but ValidateRequiredColunms has already refused it by then.
    if (!aInvSett || aInvSett->SignedHash() == 0) return true;
    const auto& sales = aInvSett->SalesTypeId();
    // The order matters: Value() is read only once HasValue() is true, and class 0 fails before
    // its list is consulted.
    return aInvSett->TypeSourceId() != 0 && sales.HasValue() &&
           DocTypeTexts::SalesTypeInClass(aInvSett->TypeSourceId(), sales.Value());
}

bool TViewModelInvSett::ValidateRequiredColunms(QString& aErrorInfo) const {
    // The signed rule runs last, so its fixed text can't overwrite a list of missing columns.
    if (!DocTypeRequiredColumns(FBinding.Entity(), aErrorInfo)) return false;
    if (SignedTypeComplete(FBinding.Entity())) return true;
    aErrorInfo = SignedTypeMissing;
    return false;
}

// ---------------------------------------------------------------- TViewModelInvSeCu

TViewModelInvSeCu::TViewModelInvSeCu(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBinding(this) {}

void TViewModelInvSeCu::SetInvSeCu(TInvSeCu* aInvSeCu) { FBinding.Set(aInvSeCu, FiObserver); }

void TViewModelInvSeCu::SetCostPriceId(const TEnumForBinding& aCostPrice) {
    FBinding.Write([&](TInvSeCuDecor& d) { d.SetCostPriceId(aCostPrice.Id()); });
}

bool TViewModelInvSeCu::ValidateRequiredColunms(QString& aErrorInfo) const {
    return DocTypeRequiredColumns(FBinding.Entity(), aErrorInfo);
}

// ---------------------------------------------------------------- TViewModelInvSeSu

TViewModelInvSeSu::TViewModelInvSeSu(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBinding(this) {}

void TViewModelInvSeSu::SetInvSeSu(TInvSeSu* aInvSeSu) { FBinding.Set(aInvSeSu, FiObserver); }

void TViewModelInvSeSu::SetUnitPriceType(const TEnumForBinding& aUnitPriceType) {
    FBinding.Write([&](TInvSeSuDecor& d) { d.SetUnitPriceId(aUnitPriceType.Id()); });
}

bool TViewModelInvSeSu::ValidateRequiredColunms(QString& aErrorInfo) const {
    return DocTypeRequiredColumns(FBinding.Entity(), aErrorInfo);
}

// ---------------------------------------------------------------- TViewModelPaySett

TViewModelPaySett::TViewModelPaySett(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBinding(this) {}

void TViewModelPaySett::SetPaySett(TPaySett* aPaySett) { FBinding.Set(aPaySett, FiObserver); }

void TViewModelPaySett::SetPaymentTypeId(const TEnumForBinding& aPaymentType) {
    FBinding.Write([&](TPaySettDecor& d) { d.SetPaymentTypeId(aPaymentType.Id()); });
}

// Each pick is a Write of its own, so the source goes inactive and active again once per field.
void TViewModelPaySett::SetAccountMovementId(const TEnumForBinding& aAccountMovement) {
    FBinding.Write([&](TPaySettDecor& d) { d.SetAccountMovementId(aAccountMovement.Id()); });
}

bool TViewModelPaySett::ValidateRequiredColunms(QString& aErrorInfo) const {
    return DocTypeRequiredColumns(FBinding.Entity(), aErrorInfo);
}
