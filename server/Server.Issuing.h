#pragma once
// The issuing gates of sales and supplier documents on the stand-in: what
// every way of writing one (the sale and purchase methods, credit notes, the
// demo seed) goes through before a number or a signature is spent. The
// lines, tax rows and totals are computed again with the point of sale's own
// calculation; what does not add up, a negative figure, a line credited
// beyond what it has left, a date out of its numbering's order or a missing
// tax is refused with a text that names the line. docs/documents.md
// ("Issuing gate") holds the rules.

#include "Sys.DateTime.h"

#include <QString>
#include <QtGlobal>

class TCompany;
class TDocSett;
class TDocumen;
class TInvoice;
class TUserX;
class TInvoiceCalculation;
class TObjectArena;
class TServerStore;

namespace ServerIssuing {

// The largest amount (price, quantity, line or document total, payment) a
// document or a movement takes, either sign: 99,999,999,999.99 has 13
// significant digits, two fewer than a double holds exactly (its column's
// type and the figures of the calculation), so that the cents of sums of
// lines and of their tax are never lost; the tax authority's file writes
// it as it is (its monetary type is a decimal of 18 digits at least).
constexpr double kMaxAmount = 99999999999.99;
// Finite and within kMaxAmount.
bool AmountFits(double aValue);
// The refusal of a value beyond it, aWhat naming the value ("A linha 2
// (Toalha) tem um preço").
QString AmountRefusal(const QString& aWhat);

// A customer sales document type (the gate's rules apply to these).
bool IsSalesType(const TDocSett& aType);
// A supplier document type: purchases, supplier credit notes, stock entries
// and exits (their own gate, CheckSupplier).
bool IsSupplierType(const TDocSett& aType);
// A supplier type that credits the supplier's account: a supplier credit note.
bool IsSupplierCreditType(const TDocSett& aType);
// A customer type that credits the current account: a credit note.
bool IsCreditType(const TDocSett& aType);
// A type whose settings sign its documents; no caller may turn it off.
bool IsSignedType(const TDocSett& aType);

// Who issues a document, printed on it and signed: the issuing company's
// tax number as the company record holds it, and the login that issues it
// (the caller's session; a job of the server's, its own login), whatever
// the document was sent with. Every way of issuing one sets them so.
void StampIssuer(TDocumen& aDocument, const TCompany& aCompany, TUserX* aUser);

// The tax numbers a document is printed with, held to the records' rule
// (TSysMisc::TaxNumberRefusal): its issuer's, and the one it names its
// customer or supplier by, with the final consumer's number allowed, of the
// country the document names, else its party's (none is Portugal). A credit
// note may carry the customer's number of a document it credits, one
// issued before the rule included: it corrects what that one said. The
// refusal, "O NIF 123456780 não é válido.", or empty.
QString TaxNumberRefusal(TServerStore& aStore, const TInvoice& aInvoice, const TDocSett& aType);

// Computes the lines, tax rows (made again from the tax catalogue) and
// totals of aInvoice, of type aType, with TInvoiceCalculation; each line
// takes its tax's rate, and each line's net is settled to the cent so that
// the lines of a tax row add up to it (and so to the document). The tax rows
// belong to aCalculation, the catalogue to aArena: both must outlive the
// save. A refusal text naming the line (empty when the document may be
// issued) when its tax number is not valid (TaxNumberRefusal), a line has no
// tax, a tax the catalogue lacks, a sale's exemption without its reason, a
// negative quantity, price or total, a price, quantity or total beyond
// kMaxAmount (so is a document total), or credits more than the line it
// names as its source has left (a sales credit note must name one).
QString Compute(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation,
                TObjectArena& aArena);

// Compute, then the header as sent against the figures computed: a total
// that differs by a cent is refused.
QString Check(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation,
              TObjectArena& aArena);

// The supplier documents' gate, the one every way of writing one goes
// through (TSMInvoice.SaveInvoice and the demo seed, both by
// ServerSettlement::IssueDocument): Check for a supplier type, then its
// withholding (not negative, not above the net total). A refusal text, empty
// when the document may be saved.
QString CheckSupplier(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation,
                      TObjectArena& aArena);

// The lines as stored against the totals: the lines' nets, to the cent, add
// up to the net total, and the tax rows to the net total and the tax. Empty
// when they do; what a document must hold before it is written.
QString TotalsRefusal(const TInvoice& aInvoice);

// A document of aDate in a numbering whose last document is of aLast (zero:
// none yet), on the server's day aNow: refused before the last one's day and
// after today. Empty when the date is in order.
QString DateRefusal(TDateTime aDate, TDateTime aLast, TDateTime aNow);

}  // namespace ServerIssuing
