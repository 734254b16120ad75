#pragma once
// The money of one sales or supplier document: each line's amounts with its
// discounts in cascade, one tax row per product type and tax, and the
// document's totals. Only tax rows and totals are rounded (to cents, ties to
// even); line amounts keep every decimal.
//
// A calculation works on a copy of the figures and writes them into the
// document only when every line has its tax: a failure leaves the document
// as it was.

#include "DB.Proxy.h"
#include "Garbage.Collector.h"
#include "Sys.Exceptions.h"

#include <memory>

class TInvItem;
class TInvoice;
class TTax;

// A line whose tax cannot be found.
VANTOR_DECLARE_ERROR(EInvoiceCalculationError, ESysError)

class TInvoiceCalculation {
public:
    TInvoiceCalculation();
    ~TInvoiceCalculation();
    TInvoiceCalculation(const TInvoiceCalculation&) = delete;
    TInvoiceCalculation& operator=(const TInvoiceCalculation&) = delete;

    // Owns the tax rows this calculation adds to documents, for its whole life.
    TGarbageCollector& GarbageCollector() { return *FGarbageCollector; }

    // Recomputes every line, the tax rows and the totals of PInvoice with the
    // tax catalogue PTax (read only). EInvoiceCalculationError, and nothing
    // changed, when a line names a tax the catalogue lacks or has no tax.
    void Calculation(TInvoice& PInvoice, const TDBList<TTax>& PTax);
    // One line on its own, with its own tax percentage, in aInvoice's mode
    // (prices with or without tax); no tax row, no total.
    void InvItemCalculation(TInvItem& aInvItem, const TInvoice& aInvoice);

private:
    std::unique_ptr<TGarbageCollector> FGarbageCollector;
};
