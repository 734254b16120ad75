/*
 * Turns the prices, quantities and discounts of a document's lines into line amounts, tax rows and
 * totals. Figures are copied from each line into a plain struct, computed there by one function
 * that serves both the single-line and the whole-document path, and copied back. The
 * whole-document path collects the existing tax rows, adds each line to the row with its product
 * type and tax, rounds and sums the rows, and writes last.
 */
#include "Invoice.Calculation.h"

#include "DB.Schema.h"
#include "Sys.Math.h"

#include <vector>

namespace {

double Round2(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

// Only the value 1 selects prices with tax; any other value means prices without it.
bool PricesIncludeTax(const TInvoice& aInvoice) { return aInvoice.VATIncluded() == 1; }

// A line's inputs and results as plain figures.
struct TLineFigures {
    double Quantity = 0, UnitPrice = 0, UnitPriceWithTax = 0;
    double Discount1 = 0, Discount2 = 0, Discount3 = 0, DiscountGlobal = 0;
    double DiscountAmount = 0, NetTotal = 0, AmountTotal = 0;
};

TLineFigures FiguresOf(const TInvItem& aItem) {
    TLineFigures f;
    f.Quantity = aItem.Quantity();
    f.UnitPrice = aItem.UnitPrice();
    f.UnitPriceWithTax = aItem.UnitPriceWithTax();
    f.Discount1 = aItem.Discount1();
    f.Discount2 = aItem.Discount2();
    f.Discount3 = aItem.Discount3();
    f.DiscountGlobal = aItem.DiscountGlobal();
    return f;
}

// Quantity and the first three discounts are inputs only and are not written back; DiscountGlobal
// is, because Calculation may have replaced it.
void WriteFigures(TInvItem& aItem, const TLineFigures& f) {
    aItem.SetUnitPrice(f.UnitPrice);
    aItem.SetUnitPriceWithTax(f.UnitPriceWithTax);
    aItem.SetDiscountGlobal(f.DiscountGlobal);
    aItem.SetDiscountAmount(f.DiscountAmount);
    aItem.SetNetTotal(f.NetTotal);
    aItem.SetAmountTotal(f.AmountTotal);
}

// Each discount applies to what the ones before it left (10 % and 10 % take 19 %).
double CascadeDiscount(double aBase, const TLineFigures& f) {
    double amount = TSysMath::ValueOfPercentage(f.Discount1, aBase);
    // The base left over shrinks with each step: 200 with discounts of 10, 5, 0 and 50 % loses 20,
    // 9, 0 and 85.5, so 114.5 in all.
    for (double p : {f.Discount2, f.Discount3, f.DiscountGlobal}) amount += TSysMath::ValueOfPercentage(p, aBase - amount);
    return amount;
}

void ComputeLine(TLineFigures& f, double aTaxPercent, bool aPricesIncludeTax) {
    if (aPricesIncludeTax) {
        f.UnitPrice = TSysMath::ExtractPercentageOfValue(f.UnitPriceWithTax, aTaxPercent);
        f.AmountTotal = f.UnitPriceWithTax * f.Quantity;
        f.DiscountAmount = CascadeDiscount(f.AmountTotal, f);
        f.AmountTotal -= f.DiscountAmount;
        f.NetTotal = TSysMath::ExtractPercentageOfValue(f.AmountTotal, aTaxPercent);
    } else {
        f.UnitPriceWithTax = TSysMath::IncreasesValueWhithPercentage(f.UnitPrice, aTaxPercent);
        f.NetTotal = f.UnitPrice * f.Quantity;
        f.DiscountAmount = CascadeDiscount(f.NetTotal, f);
        f.NetTotal -= f.DiscountAmount;
        f.AmountTotal = TSysMath::IncreasesValueWhithPercentage(f.NetTotal, aTaxPercent);
    }
}

// A tax row as the calculation sees it: one already on the document or one
// it is about to add, with the sums it accumulates.
struct TRowFigures {
    TDocTax* Existing = nullptr;
    const TTax* Tax = nullptr;  // the catalogue entry of a new row
    TInvItem* FirstLine = nullptr;  // the line that made a new row
    TNullable<qint32> TaxGroup;
    qint32 ProdTypId = 0;
    double TaxPercent = 0;
    double TaxIncidence = 0;
    double TaxAmount = 0;
};

QString LineName(const TInvItem& aItem, qsizetype aIndex) {
    const QString text = aItem.Description().ValueOrDefault().trimmed();
    return text.isEmpty() ? QStringLiteral("%1").arg(aIndex + 1) : QStringLiteral("%1 (%2)").arg(aIndex + 1).arg(text);
}

}  // namespace

TInvoiceCalculation::TInvoiceCalculation() : FGarbageCollector(std::make_unique<TGarbageCollector>()) {}

TInvoiceCalculation::~TInvoiceCalculation() = default;

// Uses the line's own tax percentage, where Calculation uses that of the matching tax row, and
// takes DiscountGlobal as the line has it.
void TInvoiceCalculation::InvItemCalculation(TInvItem& aInvItem, const TInvoice& aInvoice) {
    TLineFigures f = FiguresOf(aInvItem);
    ComputeLine(f, aInvItem.TaxPercent(), PricesIncludeTax(aInvoice));
    WriteFigures(aInvItem, f);
}

void TInvoiceCalculation::Calculation(TInvoice& PInvoice, const TDBList<TTax>& PTax) {
    const bool withTax = PricesIncludeTax(PInvoice);
    const TDocSett* type = PInvoice.DocSettId();
    // Compares the metadata object itself, so only exactly this class matches; a null DocSettId
    // counts as not a supplier invoice.
    const bool supplierInvoice = type && &type->ClassMeta() == &TInvSeSu::StaticMeta;

    std::vector<TRowFigures> rows;
    // Existing rows keep their percentage but start again from zero sums, so a row that no line
    // uses any more ends at zero and stays in the list.
    for (TDocTax* row : PInvoice.DocTaxList()) {
        TRowFigures r;
        r.Existing = row;
        r.TaxGroup = row->TaxGroup();
        r.ProdTypId = row->ProdTypId();
        r.TaxPercent = row->TaxPercent();
        rows.push_back(r);
    }

    // Every figure is computed first; the document is written only at the end.
    const TDBList<TInvItem>& items = PInvoice.InvItemList();
    std::vector<TLineFigures> lines;
    lines.reserve(std::size_t(items.Count()));
    double grossTotal = 0, discountTotal = 0;
    for (qsizetype i = 0; i < items.Count(); ++i) {
        TInvItem* item = items.At(i);
        TLineFigures f = FiguresOf(*item);
        if (supplierInvoice) f.DiscountGlobal = PInvoice.DiscountGlobal();

        TRowFigures* row = nullptr;
        for (TRowFigures& r : rows)
            if (r.ProdTypId == item->ProdTypId() && r.TaxGroup == item->TaxGroup()) {
                row = &r;
                break;
            }
        if (!row) {
            if (item->TaxGroup().IsNull())
                throw EInvoiceCalculationError(
                    QStringLiteral("A linha %1 não tem taxa de imposto definida.").arg(LineName(*item, i)));
            const qint32 group = item->TaxGroup().Value();
            const TTax* tax = nullptr;
            for (const TTax* t : PTax)
                if (qint32(t->Id()) == group) {
                    tax = t;
                    break;
                }
            if (!tax) throw EInvoiceCalculationError(QStringLiteral("Error: Tax with ID %1 does not exist").arg(group));
            TRowFigures r;
            r.Tax = tax;
            r.FirstLine = item;
            r.TaxGroup = qint32(tax->Id());
            r.ProdTypId = item->ProdTypId();
            r.TaxPercent = tax->TaxPercente();
            rows.push_back(r);
            // Valid only until the next push_back, which may move the rows; hence the fresh search
            // for every line.
            row = &rows.back();
        }

        ComputeLine(f, row->TaxPercent, withTax);
        discountTotal += f.DiscountAmount;
        grossTotal += f.AmountTotal;
        row->TaxIncidence += f.NetTotal;
        // With prices including tax the row holds its gross until it is closed.
        if (withTax) row->TaxAmount += f.AmountTotal;
        lines.push_back(f);
    }

    double taxTotal = 0, netTotal = 0;
    // Rounding happens on the row's sum, not per line: two lines of 0.125 net make 0.25, while
    // rounding each first would give 0.24.
    for (TRowFigures& r : rows) {
        if (withTax) {
            r.TaxAmount = Round2(r.TaxAmount);
            r.TaxIncidence = Round2(TSysMath::ExtractPercentageOfValue(r.TaxAmount, r.TaxPercent));
            // Taken as the difference so that base and tax add up to the rounded gross: 10.00 at
            // 23 % gives 8.13 and 1.87.
            r.TaxAmount = r.TaxAmount - r.TaxIncidence;
        } else {
            r.TaxIncidence = Round2(r.TaxIncidence);
            r.TaxAmount = Round2(TSysMath::ValueOfPercentage(r.TaxPercent, r.TaxIncidence));
        }
        taxTotal += Round2(r.TaxAmount);
        netTotal += Round2(r.TaxIncidence);
    }

    // Nothing can fail from here on.
    for (qsizetype i = 0; i < items.Count(); ++i) WriteFigures(*items.At(i), lines[std::size_t(i)]);
    for (const TRowFigures& r : rows) {
        TDocTax* row = r.Existing;
        if (!row) {
            // The document's list gets a plain pointer, so the calculation object has to outlive
            // any use of the row.
            row = FGarbageCollector->Add(std::make_unique<TDocTax>());
            row->SetTaxGroup(r.TaxGroup);
            row->SetTaxPercent(r.TaxPercent);
            row->SetTaxTypeId(r.Tax->TaxTypeId());
            row->SetRegionId(r.Tax->RegionId());
            row->SetTaxCodeId(r.Tax->TaxCodeId());
            row->SetTaxExpiration(r.Tax->TaxExpiration());
            row->SetProdTypId(r.ProdTypId);
            row->SetDocumenId(r.FirstLine->InvoiceId());
            row->SetCountryId(r.Tax->CountryId());
            row->SetTaxExId(r.Tax->TaxExId());
            PInvoice.DocTaxList().Add(row);
        }
        row->SetTaxIncidence(r.TaxIncidence);
        row->SetTaxAmount(r.TaxAmount);
    }
    PInvoice.SetDiscountTotal(Round2(discountTotal));
    PInvoice.SetTaxAmount(Round2(taxTotal));
    PInvoice.SetNetTotal(netTotal);
    // Without tax in the prices this reads back the tax amount just set, so SetTaxAmount has to
    // come first.
    PInvoice.SetGrossTotal(withTax ? Round2(grossTotal) : Round2(PInvoice.TaxAmount() + netTotal));
}
