/*
 * Puts one sale line behind a wrapper for the widgets, gives its editor the opening values and
 * turns what was typed into a detached copy. SetInvItem has to come first: until then OpenEditor
 * returns zeros and EditedLine a blank line. Of the sale's own line only the detail text is
 * written here, by OpenEditor; typed figures go to the copy alone.
 */
#include "ViewModel.DocumenItem.h"

#include "DB.Schema.h"
#include "InvItemDecor.h"
#include "Sys.Math.h"

TViewModelDocumenItem::TViewModelDocumenItem(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelDocumenItem::~TViewModelDocumenItem() = default;

void TViewModelDocumenItem::SetInvItem(TInvItem* aInvItem, int aVATIncluded) {
    // Cleared before the collector frees the wrapper, so that the member never points to a freed
    // object.
    FInvItemDecor = nullptr;
    GarbageCollector().Empty();
    FInvItem = aInvItem;
    FInvItemDecor = GarbageCollector().Add(std::make_unique<TInvItemDecor>(aInvItem, aVATIncluded, this));
}

void TViewModelDocumenItem::RefreshBinding() {
    if (FInvItemDecor) FInvItemDecor->EntityChanged();
}

void TViewModelDocumenItem::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

bool TViewModelDocumenItem::CanEdit() const { return FInvItem && !FInvItem->PenProdId(); }

bool TViewModelDocumenItem::HasDetail() const { return FInvItem && dynamic_cast<TOthProd*>(FInvItem->ProductId()); }

TViewModelDocumenItem::TEditValues TViewModelDocumenItem::OpenEditor() {
    TEditValues v;
    if (!FInvItem || !FInvItemDecor) return v;
    v.Price = FInvItemDecor->Price();
    v.Quantity = FInvItem->Quantity();
    v.Discount1 = FInvItem->Discount1();
    if (HasDetail()) {
        FInvItem->SetDescription2(TNullable<QString>(FInvItem->ProductId()->Description2().ValueOrDefault()));
        v.Detail = FInvItem->Description2().ValueOrDefault();
    }
    return v;
}

TInvItem* TViewModelDocumenItem::EditedLine(double aPrice, double aQuantity, double aDiscount1) {
    FEdit = std::make_unique<TObjectArena>();
    auto* copy = FEdit->Make<TInvItem>();
    if (!FInvItem) return copy;
    copy->SetId(FInvItem->Id());
    copy->SetLineNumber(FInvItem->LineNumber());
    copy->SetDescription(FInvItem->Description());
    copy->SetDiscount2(FInvItem->Discount2());
    copy->SetDiscount3(FInvItem->Discount3());
    copy->SetDiscountGlobal(FInvItem->DiscountGlobal());
    copy->SetTaxPercent(FInvItem->TaxPercent());
    copy->SetQuantity(TSysMath::SMRoundTo(aQuantity, -2));
    copy->SetDiscount1(TSysMath::SMRoundTo(aDiscount1, -2));
    const double price = TSysMath::SMRoundTo(aPrice, -2);
    // The typed price goes to one field and the other is carried over without recalculation. With
    // VATIncluded() at 1, a typed 12.30 becomes UnitPriceWithTax and UnitPrice keeps the line's
    // value; with another setting, or without a wrapper, it is the other way round.
    copy->SetUnitPriceWithTax(FInvItemDecor && FInvItemDecor->VATIncluded() == 1 ? price : FInvItem->UnitPriceWithTax());
    copy->SetUnitPrice(FInvItemDecor && FInvItemDecor->VATIncluded() == 1 ? FInvItem->UnitPrice() : price);
    return copy;
}
