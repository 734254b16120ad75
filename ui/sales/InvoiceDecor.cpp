#include "InvoiceDecor.h"

#include "DB.Schema.h"

TInvoiceDecor::TInvoiceDecor(TInvoice* aInvoice, iObserver* aObserver) : FInvoice(aInvoice), FiObserver(aObserver) {
    RegisterObserver(aObserver);
}

TInvoiceDecor::~TInvoiceDecor() { RemoveObserver(FiObserver); }

double TInvoiceDecor::GrossTotal() const { return FInvoice ? FInvoice->GrossTotal() : 0.0; }

QString TInvoiceDecor::GrossTotalForBinding() const { return QString::asprintf("%.2f", GrossTotal()); }
