#pragma once
// Receipt-printer tickets of issued documents: a sales document (invoice,
// invoice-receipt, credit note) with its tax summary, ATCUD and fiscal QR
// code, and the receipt of a payment. Pure functions of the server's print
// view; lines hold the layout's width (PrinterColumn - PrinterMarg).

#include "Print.CashMovements.h"

#include <QByteArray>
#include <QString>

class TDocumentClientView;
class TDocumentCompanyView;
class TDocumentSectorView;
class TInvoiceView;
class TPaymentView;

class TPrintDocumentTicket {
public:
    // "Nº Contribuinte: " + the company's tax number.
    static QString CompanyAssembley(const TDocumentCompanyView* aCompany);
    // A payment line that only pays money out (a refund): printed as paid
    // out, "Devolução em Numerário:", with no change row.
    static bool IsRefund(double aCredit, double aDebit);
    static QString RefundLabel(const QString& aPayMech);
    // Address, postal code and city, then the phones given; a receipt
    // (aWithPhones false) stops after the city.
    static QString SectorAssembly(const TDocumentSectorView* aSector, bool aWithPhones);
    // "Cliente: code name", the tax number ("Consumidor Final" when none),
    // health system, address, postal code and city when given.
    static QString ClientAssembley(const TDocumentClientView* aClient);
    // "name number   date", "Emitido por: user" and, for a copy, "2ª Via Duplicado".
    static QString DocumentAssembley(const QString& aDocumentName, const QString& aDocumentNo, const QString& aDocumentDate,
                                     const QString& aStatusUserName, int aIssued, const QString& aDocLineType);

    // A whole job: start, the ticket, feed and cut.
    static QByteArray InvoiceBytes(const TInvoiceView& aView, const TTicketLayout& aLayout);
    static QByteArray PaymentBytes(const TPaymentView& aView, const TTicketLayout& aLayout);
};
