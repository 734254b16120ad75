/*
 * Turns one invoice line into the texts and numbers its frame shows, working them out from the
 * line at each call, so a changed quantity or price appears at the next read. The price mode is
 * fixed at construction and steers both the unit price and the total, which keeps the two on the
 * same tax basis. A null line gives zeros and empty texts.
 */
#include "InvItemDecor.h"
#include "Sys.FormatSettings.h"

#include "DB.Schema.h"
#include "SysMisc.h"

TInvItemDecor::TInvItemDecor(TInvItem* aInvItem, int aVATIncluded, iObserver* aObserver)
    : FInvItem(aInvItem), FVATIncluded(aVATIncluded), FiObserver(aObserver) {
    RegisterObserver(aObserver);
}

TInvItemDecor::~TInvItemDecor() { RemoveObserver(FiObserver); }

QString TInvItemDecor::DescriptionForBinding() const { return Description(); }

QString TInvItemDecor::QuantityUnitPrice() const { return TFormatSettings::FixedText(Price()) + QStringLiteral(" x ") + TFormatSettings::FixedText(Quantity()); }

// Only mode 1 selects the gross total; any other value falls to the net one, the same test as in
// Price().
QString TInvItemDecor::TotalItem() const {
    if (!FInvItem) return QString();
    return TFormatSettings::FixedText(FVATIncluded == 1 ? FInvItem->AmountTotal() : FInvItem->NetTotal());
}

QString TInvItemDecor::DetailForBinding() const {
    if (!FInvItem) return QString();
    QString text = FInvItem->Description2().ValueOrDefault();
    const QString code = CustomCod();
    // Each pass overwrites the text, so the last link wins: with three links the third period
    // remains, beside the third code, as CustomCod() also reads the last link.
    for (const TItemPP* link : FInvItem->ItemPPList())
        text = QStringLiteral("%1 > %2").arg(TSysMisc::FormatedDatePeriod(link->BeginDate(), link->EndDate()), code);
    return text;
}

double TInvItemDecor::UnitPrice() const { return FInvItem ? FInvItem->UnitPrice() : 0.0; }
double TInvItemDecor::Quantity() const { return FInvItem ? FInvItem->Quantity() : 0.0; }
double TInvItemDecor::AmountTotal() const { return FInvItem ? FInvItem->AmountTotal() : 0.0; }
QString TInvItemDecor::Description() const { return FInvItem ? FInvItem->Description().ValueOrDefault() : QString(); }

QString TInvItemDecor::CustomCod() const {
    if (!FInvItem || FInvItem->ItemPPList().IsEmpty()) return QString();
    const TDBList<TItemPP>& links = FInvItem->ItemPPList();
    return links.At(links.Count() - 1)->CustomCod();
}

double TInvItemDecor::Price() const {
    if (!FInvItem) return 0.0;
    return FVATIncluded == 1 ? FInvItem->UnitPriceWithTax() : FInvItem->UnitPrice();
}
