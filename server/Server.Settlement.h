#pragma once
// Receipts, credit notes and cancellations of issued documents on the
// stand-in: one copy of the rules, called by the methods
// (Server.Methods.Settlement, Server.Methods.Documents) and by the demo
// seed, so that seeded data went through the same checks and writes.
// Every function runs inside the caller's transaction and writes nothing
// when it refuses. docs/documents.md holds the rules.

#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class TAccMov;
class TCompany;
class TDocSct;
class TDocSett;
class TDocumentView;
class TInvoice;
class TInvoiceView;
class TObjectArena;
class TPaymentView;
class TServerStore;
template <typename T>
class TDBList;

namespace ServerSettlement {

// What a write answered: the response record's success, key and message.
struct TResult {
    bool Success = false;
    qint64 Id = 0;
    QString Message;
    // Refused by the issuing gate: the document itself is wrong (the methods answer 400).
    bool Invalid = false;

    static TResult Refused(const QString& aMessage, qint64 aId = 0) { return {false, aId, aMessage}; }
    static TResult Rejected(const QString& aMessage) { return {false, 0, aMessage, true}; }
    static TResult Done(qint64 aId, const QString& aMessage = QString()) { return {true, aId, aMessage}; }
};

// Issues a new sales or supplier document (through the issuing gate of
// Server.Issuing, numbered, signed when its type's settings say so, with its
// movements and its current-account entry): the save of
// TSMInvoice.SaveInvoice, in Server.Methods.Documents. Message: the reference.
TResult IssueDocument(TServerStore& aStore, TInvoice* aInvoice, TDBList<TAccMov>* aMovements, qint64 aUserXId);

// What a caller that built the document itself (IssueSale) already read and
// did: its type, series and company as loaded in this transaction, and
// whether the gate's Compute already made its figures (nothing changed them
// since), so they are neither read nor computed a second time.
struct TIssueKnown {
    TDocSett* Type = nullptr;
    TDocSct* Series = nullptr;
    TCompany* Company = nullptr;
    bool Computed = false;
};
TResult IssueDocument(TServerStore& aStore, TInvoice* aInvoice, TDBList<TAccMov>* aMovements, qint64 aUserXId, const TIssueKnown& aKnown);

// One payment movement: account, mechanism, what it books, what was handed over.
struct TReceiptMovement {
    qint64 AccountId = 0;
    qint64 PayMechId = 0;
    double Credit = 0;
    double Debit = 0;
    double Received = 0;
};

// A sale made on the stand-in itself (the demo seed, the suites' set-ups):
// built here from a few figures and issued through IssueDocument.
struct TSaleLine {
    QString Description;
    QString ProductCode;      // the code printed on the line (the product may change later)
    double Quantity = 1;
    double UnitPriceWithTax = 0;
    double TaxPercent = 23;   // a rate of the tax catalogue
    qint64 ProductId = 0;
    qint64 QuotaId = 0;       // a quota the line pays (the save settles it)
    qint64 SaleManId = 0;
    qint64 TrainerId = 0;
    qint64 NutrioId = 0;
};

struct TSaleRequest {
    QString TypeCode;         // a customer invoice type ("FT", "FR", ...)
    qint64 TypeId = 0;        // the type by key instead (0: by TypeCode)
    qint64 DocSctId = 0;
    qint64 EntityId = 0;
    QList<TSaleLine> Lines;
    double HoldPercent = 0;   // withholding on the gross total; 0: none
    QList<TReceiptMovement> Movements;
    QString Guid;             // empty: a new one
    qint64 UserXId = 0;
    int DueDays = 30;         // the payment limit, in days from the sale's
};

TResult IssueSale(TServerStore& aStore, const TSaleRequest& aRequest);

// ---------------------------------------------------------------- receipts

// The payment type of a series (TDocScSt key): the enabled customer (or
// supplier) payment type linked to it, a type that credits the current
// account first. 0 when there is none.
qint64 PaymentTypeLinkOfSeries(TServerStore& aStore, qint64 aDocSctId, bool aSupplier);

// One document a receipt settles and what the receipt pays of it (the sign
// of its pending amount: negative for a credit document).
struct TSettledDocument {
    qint64 DocumenId = 0;
    double Amount = 0;
};

struct TReceiptRequest {
    QList<TSettledDocument> Documents;
    QList<TReceiptMovement> Movements;
    qint64 DocSctId = 0;
    qint64 CompanyId = 0;
    qint64 ClubId = 0;
    qint64 EntityId = 0;
    QString Guid;
    qint64 UserXId = 0;
};

// Issues a receipt: numbered in the series' payment type, one TPayItem per
// document, each document's pending amount lowered (the withholding
// prorated, H x v / P to cents, ties to even), the movements stored with it.
// A Guid already stored answers that receipt again. Refused: no document, a
// document twice, of another entity, cancelled, without pending amount, or
// an amount beyond its pending ("O valor a liquidar excede o valor pendente
// do documento %1."). Message: the reference.
TResult NewPayment(TServerStore& aStore, const TReceiptRequest& aRequest);

// Cancels a receipt: the pending amounts it lowered come back, its movements
// are reversed. A reason is required.
TResult CancelPayment(TServerStore& aStore, qint64 aCompanyId, qint64 aPaymentId, const QString& aReason, qint64 aUserXId);

// ---------------------------------------------------------------- sales documents

// Cancels a sales document. Refused while a receipt that is not cancelled
// settles it ("O Documento já tem liquidações emitidas."); otherwise undoes
// the sale: its quotas and pending products pending again, its
// current-account entry closed, its cash movements reversed.
TResult CancelInvoice(TServerStore& aStore, qint64 aCompanyId, qint64 aInvoiceId, const QString& aReason, qint64 aUserXId);

// A credit note of chosen lines of an invoice.
struct TCreditRequest {
    qint64 InvoiceId = 0;
    QList<qint64> Lines;       // the invoice's lines credited (whole)
    QString Reason;
    qint64 PayMechId = -9999997;  // the refund's mechanism; -9999997: kept as credit in the current account
    qint64 AccountId = 0;         // with a mechanism: the refund's account (a bank account of the company); 0: the caller's till
    qint64 CompanyId = 0;
    qint64 ClubId = 0;
    qint64 UserXId = 0;
};

// Issues the credit note in the series' credit type: its lines copy and
// refer to the chosen lines, its tax rows and totals are computed from them
// (never from the client, nor from the invoice's rows). With a mechanism the refund is a paying-out movement on the
// caller's till; without, the amount stays as credit. Refused: no line, a
// line already credited, a cancelled invoice, no reason ("Indique o motivo
// da nota de crédito."). Message: the reference.
TResult ConvertToCredit(TServerStore& aStore, const TCreditRequest& aRequest);

// ---------------------------------------------------------------- reads

// The entity's documents with something pending in the current account, not
// cancelled: PendingTotal signed (credit documents negative) and withholding
// included, TaxHoldAmount the withholding still to settle. In date order.
QList<TDocumentView*> PendingDocuments(TServerStore& aStore, qint64 aEntityId, TObjectArena& aArena);

// Which documents PendingRows reads; 0 (or -1 for the entity type, a zero
// date for DueBy) leaves a criterion out.
struct TPendingFilter {
    qint64 EntityId = 0;
    qint64 CompanyId = 0;
    qint64 ClubId = 0;
    int DocEntityType = -1;  // 0 customers, 1 suppliers
    TDateTime DueBy;         // only those whose payment limit falls on or before its day
};

// One document with something pending, as PendingDocuments counts it.
struct TPendingRow {
    qint64 DocumenId = 0;
    qint64 EntityId = 0;
    int StatusId = 0;
    QString DocumentNo, EntityName, EntityCode, SeriesDesc, Currency, ClubName;
    TDateTime Date, PayLimit;
    double Total = 0;    // the document's gross total
    double Pending = 0;  // signed, withholding included
    double HoldLeft = 0;
    double HoldPercent = 0;
    qint64 TypeId = 0, CompanyId = 0, ClubId = 0;
    int Multiplier = 1;
    bool Invoice = false;
};

// The documents not cancelled whose pending amount is not 0, in date order.
QList<TPendingRow> PendingRows(TServerStore& aStore, const TPendingFilter& aFilter);

// The detail views of a sales document and of a receipt; null when none.
TInvoiceView* InvoiceForDetail(TServerStore& aStore, qint64 aId, TObjectArena& aArena);
TPaymentView* PaymentForDetail(TServerStore& aStore, qint64 aId, TObjectArena& aArena);

}  // namespace ServerSettlement
