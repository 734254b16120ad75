#pragma once
// Documents, lines and tax catalogues made by hand for the sales tests: every
// object lives in the builder's arena.

#include "DB.Object.h"
#include "DB.Proxy.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"

#include <QString>

namespace SalesTest {

// A line's inputs; the price is the gross or the net one by the document's mode.
struct TLineInput {
    double Price = 0;
    double Quantity = 1;
    qint32 TaxId = 0;  // 0: no tax group
    TProdTyp Type = TProdTyp::ptServices;
    double Discount1 = 0, Discount2 = 0, Discount3 = 0, DiscountGlobal = 0;
};

class TSaleBuilder {
public:
    // The tax catalogue entry of that key and rate.
    TTax* Tax(qint64 aId, double aPercent) {
        auto* t = FArena.Make<TTax>();
        t->SetId(aId);
        t->SetDescription(QStringLiteral("IVA %1%").arg(aPercent));
        t->SetTaxPercente(aPercent);
        t->SetTaxTypeId(int(TTaxType::TtIVA));
        t->SetTaxCodeId(int(TTaxCode::TcNOR));
        FTaxes.Add(t);
        return t;
    }
    const TDBList<TTax>& Taxes() const { return FTaxes; }

    // A customer document (or one of the type given) in one price mode.
    TInvoice* Invoice(bool aPricesIncludeTax, TDocSett* aType = nullptr) {
        auto* inv = FArena.Make<TInvoice>();
        inv->SetVATIncluded(aPricesIncludeTax ? 1 : 0);
        inv->SetDocSettId(aType ? aType : FArena.Make<TInvSeCu>());
        return inv;
    }

    TInvItem* Line(TInvoice& aInvoice, const TLineInput& aIn) {
        auto* line = FArena.Make<TInvItem>();
        if (aInvoice.VATIncluded() == 1) line->SetUnitPriceWithTax(aIn.Price);
        else line->SetUnitPrice(aIn.Price);
        line->SetQuantity(aIn.Quantity);
        if (aIn.TaxId) line->SetTaxGroup(aIn.TaxId);
        line->SetProdTypId(int(aIn.Type));
        line->SetDiscount1(aIn.Discount1);
        line->SetDiscount2(aIn.Discount2);
        line->SetDiscount3(aIn.Discount3);
        line->SetDiscountGlobal(aIn.DiscountGlobal);
        line->SetInvoiceId(&aInvoice);
        aInvoice.InvItemList().Add(line);
        return line;
    }

    TObjectArena& Arena() { return FArena; }

private:
    TObjectArena FArena;
    TDBList<TTax> FTaxes;
};

}  // namespace SalesTest
