/*
 * Reads the document's gross total afresh on each call, keeping no copy, and answers 0.0, shown as
 * "0.00", when there is no document.
 */
#include "InvoiceDecor.h"
#include "Sys.FormatSettings.h"

#include "DB.Schema.h"

TInvoiceDecor::TInvoiceDecor(TInvoice* aInvoice, iObserver* aObserver) : FInvoice(aInvoice), FiObserver(aObserver) {
    RegisterObserver(aObserver);
}

TInvoiceDecor::~TInvoiceDecor() { RemoveObserver(FiObserver); }

double TInvoiceDecor::GrossTotal() const { return FInvoice ? FInvoice->GrossTotal() : 0.0; }

QString TInvoiceDecor::GrossTotalForBinding() const { return TFormatSettings::FixedText(GrossTotal()); }
