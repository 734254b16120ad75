// The print views of issued documents and their e-mail. A print view is
// read from what was stored at the save (lines, totals, tax rows, cash
// movements, the issuer's and customer's data) with the printed parts of
// the signature (HashPrint, ATCUD, the fiscal QR code's text). Each read
// counts one issue of the document in its own transaction; nothing that
// was signed changes. docs/documents.md holds the rules.

#include "Server.AreaKit.h"
#include "Server.AtSeries.h"
#include "Server.DocumentPrint.h"
#include "Server.Mail.h"
#include "Server.Methods.h"
#include "Server.PrintFont.h"
#include "Server.Report.Documents.h"
#include "Server.Signing.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.Store.h"
#include "Sys.Math.h"

#include <QSqlQuery>

#include <algorithm>
#include <vector>

using namespace ServerKit;

namespace {

// Runs a query expected to give one value and returns the first column of its first row. No row
// gives a null QVariant, which callers turn into 0 or empty text, or test with isNull. The value
// is taken out before finish() ends the query.
QVariant PrintCell(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

// The one date format of the print views, day first with leading zeros: 4 March 2024 prints as
// 04-03-2024.
QString PrintDate(qint64 aMs) { return TDateTime::FromMs(aMs).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")); }

// An address as the views print it. The fields stay empty when there is no address.
// PrintFillHeader copies the first three; CountryCode is read by InvoicePrintJson for the QR
// code's text.
struct TPrintAddress {
    QString Detail, PostalCode, City, CountryCode;
};

TPrintAddress PrintAddressOf(TServerStore& aStore, const QVariant& aId) {
    TPrintAddress a;
    // A null, zero or negative key means no address: the empty record comes back without a query,
    // so callers can pass on whatever key they read.
    if (aId.isNull() || aId.toLongLong() <= 0) return a;
    // The country is a LEFT JOIN, so an address without one still gives its street, postal code
    // and city, with an empty country code.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT a.\"AddressDetail\", a.\"PostalCode\", a.\"City\", n.\"CountryCode\" FROM \"Address\" a "
                                             "LEFT JOIN \"Country\" n ON n.\"Id\" = a.\"CountryId\" WHERE a.\"Id\" = ?"),
                              {aId});
    if (q.next()) a = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    q.finish();
    return a;
}

// What the document row and its neighbours hold, read once.
struct TPrintHeader {
    // A NULL key in the row reads as 0, and the later steps take a key of 0 as "none" before they
    // look up the extra data or the customer.
    qint64 Id = 0, EntityId = 0, CompanyId = 0, ClubId = 0, DocAddsId = 0, TypeId = 0, SeriesId = 0, InvHashId = 0;
    qint64 DocumentDate = 0;
    int DocumentYear = 0, DocumentNr = 0, StatusId = 0, Issued = 0;
    QString DocumentNo, DocumentName, TypeCode, StatusUserName, EntityName, EntityCode, TaxNr, HealthSystem;
    double GrossTotal = 0, NetTotal = 0, TaxAmount = 0, DiscountTotal = 0;
    // For a document that was found, this comes from its series and is true only when the column
    // holds 1. It decides the year under which InvoicePrintJson looks up the series' validation
    // code.
    bool RestartsEveryYear = true;
};

// Fills h and returns true, or returns false and leaves h at its defaults. aTable names the table
// of the document's kind, joined on the same key, so a receipt's id asked for as an "Invoice" is
// not found. The name becomes part of the SQL text, so it has to be a fixed name from the code and
// never a value from a call.
bool PrintReadHeader(TServerStore& aStore, qint64 aId, const char* aTable, TPrintHeader& h) {
    // The outer parentheses make arg() work on the whole joined text, the shared login-name pieces
    // included. Without them it would apply to the last piece alone and %1 would stay in the
    // query.
    QSqlQuery& q = aStore.Run(
        (QStringLiteral("SELECT d.\"Id\", d.\"EntityId\", d.\"CompanyId\", d.\"ClubId\", d.\"DocAddsId\", d.\"DocSettId\", d.\"DocSctId\", "
                       "d.\"DocumentDate\", d.\"DocumentYear\", d.\"DocumentNr\", d.\"StatusId\", d.\"Issued\", d.\"DocumentNo\", "
                       "t.\"Name\", t.\"TypeCode\", ") + ServerKit::LoginPersonNameColumn() + QStringLiteral(", d.\"EntityName\", d.\"EntityCode\", d.\"TaxRegistrationNr\", "
                       "d.\"HealthSystem\", d.\"GrossTotal\", d.\"NetTotal\", d.\"TaxAmount\", d.\"DiscountTotal\", s.\"RestartEveryYear\" "
                       "FROM \"Documen\" d JOIN \"%1\" x ON x.\"Id\" = d.\"Id\" "
                       "LEFT JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" LEFT JOIN \"DocSct\" s ON s.\"Id\" = d.\"DocSctId\" "
                       "LEFT JOIN \"UserX\" u ON u.\"Id\" = d.\"UserXIdStatus\"") + ServerKit::LoginPersonJoin() + QStringLiteral("WHERE d.\"Id\" = ?"))
            .arg(QString::fromLatin1(aTable)),
        {aId});
    const bool found = q.next();
    if (found) {
        // The values are taken by position, so this sequence must match the SELECT list exactly.
        // LoginPersonNameColumn() has to supply one column, read into StatusUserName; a column
        // added in the middle shifts all those after it.
        int i = 0;
        h.Id = q.value(i++).toLongLong();
        h.EntityId = q.value(i++).toLongLong();
        h.CompanyId = q.value(i++).toLongLong();
        h.ClubId = q.value(i++).toLongLong();
        h.DocAddsId = q.value(i++).toLongLong();
        h.TypeId = q.value(i++).toLongLong();
        h.SeriesId = q.value(i++).toLongLong();
        h.DocumentDate = q.value(i++).toLongLong();
        h.DocumentYear = q.value(i++).toInt();
        h.DocumentNr = q.value(i++).toInt();
        h.StatusId = q.value(i++).toInt();
        h.Issued = q.value(i++).toInt();
        h.DocumentNo = q.value(i++).toString();
        h.DocumentName = q.value(i++).toString();
        h.TypeCode = q.value(i++).toString();
        h.StatusUserName = q.value(i++).toString();
        h.EntityName = q.value(i++).toString();
        h.EntityCode = q.value(i++).toString();
        h.TaxNr = q.value(i++).toString();
        h.HealthSystem = q.value(i++).toString();
        h.GrossTotal = q.value(i++).toDouble();
        h.NetTotal = q.value(i++).toDouble();
        h.TaxAmount = q.value(i++).toDouble();
        h.DiscountTotal = q.value(i++).toDouble();
        h.RestartsEveryYear = q.value(i++).toInt() == 1;
    }
    q.finish();
    return found;
}

// One more issue of the document, in the call's transaction.
int PrintCountIssue(TServerStore& aStore, qint64 aId) {
    // The addition is done inside the UPDATE, so no count read earlier is written back over a
    // newer one.
    aStore.Run(QStringLiteral("UPDATE main.\"Documen\" SET \"Issued\" = \"Issued\" + 1 WHERE \"Id\" = ?"), {aId}).finish();
    // Read after the update, so the result includes this issue: a document stored with 2 gives 3,
    // and 3 is what gets printed.
    return PrintCell(aStore, QStringLiteral("SELECT \"Issued\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}).toInt();
}

// The customer's billing address as kept with the document, else the
// customer's own (the others are the club's and the company's).
TPrintAddress PrintClientAddress(TServerStore& aStore, const TPrintHeader& h) {
    // The key stays null until a source gives one, so a document without its own DocAdds row goes
    // straight on to the customer's record.
    QVariant id;
    if (h.DocAddsId > 0) id = PrintCell(aStore, QStringLiteral("SELECT \"AddressIdBi\" FROM \"DocAdds\" WHERE \"Id\" = ?"), {h.DocAddsId});
    // A DocAdds row whose billing key is NULL or not above 0 counts as having none, and the
    // customer's billing address is used. A document without a customer ends with an empty
    // address.
    if ((id.isNull() || id.toLongLong() <= 0) && h.EntityId > 0)
        id = PrintCell(aStore, QStringLiteral("SELECT \"AddressIdBi\" FROM \"Entity\" WHERE \"Id\" = ?"), {h.EntityId});
    return PrintAddressOf(aStore, id);
}

// Fills the part that sales documents and receipts share: number, state, issuer, series, customer
// and totals. TView must offer the same setters and links; it is used with TInvoiceView and
// TPaymentView. Callers that count an issue do so first and put the new count in h, because
// h.Issued is copied here.
template <typename TView>
void PrintFillHeader(TServerStore& aStore, const TPrintHeader& h, TView& v) {
    v.SetId(qint32(h.Id));
    v.SetDocumentYear(h.DocumentYear);
    v.SetDocumentNr(h.DocumentNr);
    v.SetDocumentDate(PrintDate(h.DocumentDate));
    v.SetStatusId(h.StatusId);
    v.SetDocumentNo(h.DocumentNo);
    v.SetIssued(h.Issued);
    v.SetDocumentName(h.DocumentName);
    v.SetStatusUserName(h.StatusUserName);

    // Read here but printed with the series' block further down. It stays null, and so prints as
    // empty text, when the document has no DocAdds row.
    QVariant docFooter;
    if (h.DocAddsId > 0) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"DocFooter\" FROM \"DocAdds\" WHERE \"Id\" = ?"), {h.DocAddsId});
        if (q.next()) docFooter = q.value(0);
        q.finish();
    }

    // Own() gives the new object to the view and returns a plain pointer to it, used here to fill
    // it. The same pattern builds the other linked records and the list entries, so nothing here
    // deletes them.
    auto* company = v.DocumentCompanyLink().Own(std::make_unique<TDocumentCompanyView>());
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"Name\", \"BusinessName\", \"TaxRegistrationNr\", \"Registration\", "
                                                 "\"RegistrationNumber\", \"Capital\", \"PrintingNotes\", \"PrintingNotes2\", \"AddressIdCp\", "
                                                 "\"Email\", \"Phone\" FROM \"Company\" WHERE \"Id\" = ?"),
                                  {h.CompanyId});
        // The address key is carried out of the row, so this query is finished before
        // PrintAddressOf runs its own. A missing company leaves the key null and the address
        // empty.
        QVariant addressId;
        if (q.next()) {
            company->SetId(q.value(0).toInt());
            company->SetName(q.value(1).toString());
            company->SetBusinessName(q.value(2).toString());
            company->SetTaxRegistrationNr(q.value(3).toString());
            company->SetRegistration(q.value(4).toString());
            company->SetRegistrationNumber(q.value(5).toString());
            company->SetCapital(q.value(6).toDouble());
            company->SetPrintingNotes(q.value(7).toString());
            company->SetPrintingNotes2(q.value(8).toString());
            addressId = q.value(9);
            company->SetEmail(q.value(10).toString());
            company->SetPhone(q.value(11).toString());
        }
        q.finish();
        const TPrintAddress a = PrintAddressOf(aStore, addressId);
        company->SetAddressDetail(a.Detail);
        company->SetPostalCode(a.PostalCode);
        company->SetCity(a.City);
    }

    auto* sector = v.DocumentSectorLink().Own(std::make_unique<TDocumentSectorView>());
    {
        // The block mixes two sources: the id and description are the series' own, while the name,
        // address and contacts are those of the club the series belongs to. A series without a
        // club still gives its description.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT s.\"Id\", s.\"Description\", c.\"Name\", c.\"AddressId\", c.\"Phone\", c.\"PhoneDesc\", "
                                                 "c.\"Phone2Desc\", c.\"CellPhoneDesc\", c.\"Email\" FROM \"DocSct\" s "
                                                 "LEFT JOIN \"Club\" c ON c.\"Id\" = s.\"ClubId\" WHERE s.\"Id\" = ?"),
                                  {h.SeriesId});
        QVariant addressId;
        if (q.next()) {
            sector->SetId(q.value(0).toInt());
            sector->SetDescription(q.value(1).toString());
            sector->SetClubName(q.value(2).toString());
            addressId = q.value(3);
            sector->SetPhone(q.value(4).toString());
            sector->SetPhoneDesc(q.value(5).toString());
            sector->SetPhone2Desc(q.value(6).toString());
            sector->SetCellPhoneDesc(q.value(7).toString());
            sector->SetEmail(q.value(8).toString());
        }
        q.finish();
        const TPrintAddress a = PrintAddressOf(aStore, addressId);
        sector->SetAddressDetail(a.Detail);
        sector->SetPostalCode(a.PostalCode);
        sector->SetCity(a.City);
        sector->SetDocFooter(docFooter.toString());
    }

    auto* client = v.DocumentClientLink().Own(std::make_unique<TDocumentClientView>());
    client->SetId(qint32(h.EntityId));
    client->SetEntityName(h.EntityName);
    client->SetEntityCode(h.EntityCode);
    client->SetTaxRegistrationNr(h.TaxNr);
    client->SetHealthSystem(h.HealthSystem);
    // The name stored with the document wins, so a customer renamed later does not change the
    // print; the current name only fills a blank one. The e-mail is the customer's present one, as
    // the document row read here holds none.
    if (h.EntityId > 0) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\", \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {h.EntityId});
        if (q.next()) {
            if (client->EntityName().isEmpty()) client->SetEntityName(q.value(0).toString());
            client->SetEntityEmail(q.value(1).toString());
        }
        q.finish();
    }
    const TPrintAddress a = PrintClientAddress(aStore, h);
    client->SetAddressDetail(a.Detail);
    client->SetPostalCode(a.PostalCode);
    client->SetCity(a.City);

    auto* total = v.DocumentTotalLink().Own(std::make_unique<TDocumentTotalView>());
    // The sum of the withheld tax, 0 when the document has no withholding rows.
    const double hold = PrintCell(aStore, QStringLiteral("SELECT COALESCE(SUM(\"TaxAmount\"), 0) FROM \"DocHold\" WHERE \"DocumenId\" = ?"), {h.Id})
                            .toDouble();
    total->SetId(qint32(h.Id));
    total->SetGrossTotal(h.GrossTotal);
    total->SetNetTotal(h.NetTotal);
    total->SetTaxAmount(h.TaxAmount);
    total->SetDiscountTotal(h.DiscountTotal);
    total->SetTaxHoldAmount(hold);
    // What is left to pay after the withholding: a gross total of 123.00 with 25.00 withheld gives
    // 98.00.
    total->SetAmountPaid(h.GrossTotal - hold);
}

// Appends one entry per row to aList. The columns are read by position, so both callers' SQL must
// select key, payment means, credit, debit and received amount in this order.
void PrintFillMovements(TServerStore& aStore, const QString& aSql, const QVariantList& aValues,
                        TViewList<TDocumentPaymentAccMovView>& aList) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    while (q.next()) {
        auto* m = aList.Own(std::make_unique<TDocumentPaymentAccMovView>());
        m->SetId(q.value(0).toInt());
        m->SetPayMech(q.value(1).toString());
        m->SetCredit(q.value(2).toDouble());
        m->SetDebit(q.value(3).toDouble());
        m->SetReceived(q.value(4).toDouble());
    }
    q.finish();
}

// The printed tax summary: one line per rate and exemption, whatever
// product types the document's tax rows split it into (the tax file's
// table has one entry per rate too). Every layout prints this list.
void PrintFillTaxSummary(TServerStore& aStore, qint64 aDocumentId, TViewList<TDocumentTaxView>& aList) {
    // A printed line and its running sums in whole cents. The line itself belongs to aList; View
    // points at it so that the sums can be written there once all rows are read.
    struct TRow {
        TDocumentTaxView* View;
        qint64 Incidence, Amount;
    };
    std::vector<TRow> rows;
    // Sorted by rate and then key, so the lines print with rising rates, and a merged line carries
    // the id of the first row that went into it.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT t.\"Id\", t.\"TaxPercent\", t.\"TaxIncidence\", t.\"TaxAmount\", e.\"TaxExceptionCode\", "
                                             "e.\"Description\" FROM \"DocTax\" t LEFT JOIN \"TaxEx\" e ON e.\"Id\" = t.\"TaxExId\" "
                                             "WHERE t.\"DocumenId\" = ? ORDER BY t.\"TaxPercent\", t.\"Id\""),
                              {aDocumentId});
    while (q.next()) {
        const double pct = q.value(1).toDouble();
        const QString code = q.value(4).toString(), description = q.value(5).toString();
        // Rows merge when rate, exemption code and exemption text all agree. The rates are
        // compared as whole hundredths, so tiny differences between two doubles do not split a
        // line. Two rows at 0% with different exemption codes stay two lines.
        auto same = [&](const TRow& r) {
            return TSysMath::ToCents(r.View->TaxPercent()) == TSysMath::ToCents(pct) && r.View->TaxExCode() == code &&
                   r.View->TaxExDescription() == description;
        };
        auto it = std::find_if(rows.begin(), rows.end(), same);
        if (it == rows.end()) {
            auto* tax = aList.Own(std::make_unique<TDocumentTaxView>());
            tax->SetId(q.value(0).toInt());
            tax->SetTaxPercent(pct);
            tax->SetTaxExCode(code);
            tax->SetTaxExDescription(description);
            rows.push_back({tax, 0, 0});
            // push_back can move the vector's storage and make the old iterator invalid, so it is
            // taken again from the end and points at the row just added.
            it = rows.end() - 1;
        }
        // Adding whole cents keeps the sums exact: two rows of one rate with bases 10.00 and 5.50
        // add 1000 and 550, and the line prints 15.50.
        it->Incidence += TSysMath::ToCents(q.value(2).toDouble());
        it->Amount += TSysMath::ToCents(q.value(3).toDouble());
    }
    q.finish();
    // The totals are written after the loop, since any row read could still have added to an
    // earlier line. Until here the views' amounts are unset.
    for (const TRow& r : rows) {
        r.View->SetTaxIncidence(double(r.Incidence) / 100.0);
        r.View->SetTaxAmount(double(r.Amount) / 100.0);
    }
}

// The answer to a print that cannot be made: the record type the called method answers with,
// Success false and a message, without a document view. aPayment chooses the receipt's record over
// the sales document's.
QByteArray PrintRefused(const QString& aMessage, qint64 aId, bool aPayment) {
    if (aPayment) {
        TPaymentPrintView v;
        v.SetId(qint32(aId));
        v.SetSuccess(false);
        v.SetMessageX(aMessage);
        return JsonOf(&v);
    }
    TInvoicePrintView v;
    v.SetId(qint32(aId));
    v.SetSuccess(false);
    v.SetMessageX(aMessage);
    return JsonOf(&v);
}

// The print record of a sales document (counts an issue).
QByteArray InvoicePrintJson(TServerStore& aStore, qint64 id, bool aCountIssue = true) {
    TPrintHeader h;
    // A missing document is refused before the count, so such a call changes nothing.
    if (!PrintReadHeader(aStore, id, "Invoice", h)) return PrintRefused(QStringLiteral("O documento não existe."), id, false);
    // The count goes up before the view is filled, so the print shows its own issue number.
    // Without counting, the number already stored is shown.
    if (aCountIssue) h.Issued = PrintCountIssue(aStore, id);

    TInvoicePrintView print;
    print.SetId(qint32(id));
    auto* view = print.InvoiceViewLink().Own(std::make_unique<TInvoiceView>());
    PrintFillHeader(aStore, h, *view);

    {
        // MIN("Id") picks one reference per line, so a line with several references still prints
        // once. A line without any keeps empty text for the corrected document and the reason.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT l.\"Id\", l.\"LineNumber\", l.\"ProductCode\", l.\"Description\", l.\"Description2\", l.\"Quantity\", "
                                                  "l.\"TaxPercent\", l.\"UnitPrice\", l.\"AmountTotal\", l.\"NetTotal\", "
                                                  // A line that kept only its tax group shows the rate of its tax row.
                                                  "(SELECT t.\"TaxPercent\" FROM \"DocTax\" t WHERE t.\"DocumenId\" = l.\"InvoiceId\" "
                                                  "AND t.\"TaxGroup\" = l.\"TaxGroup\" LIMIT 1), "
                                                  // A credit note's line names the document it corrects and why, as the tax file does.
                                                  "r.\"DocumentNoOr\", r.\"Reason\", l.\"UnitPriceWithTax\" FROM \"InvItem\" l "
                                                  "LEFT JOIN \"InvRef\" r ON r.\"Id\" = (SELECT MIN(\"Id\") FROM \"InvRef\" WHERE \"InvItemId\" = l.\"Id\") "
                                                  "WHERE l.\"InvoiceId\" = ? ORDER BY l.\"LineNumber\", l.\"Id\""),
                                   {id});
        while (q.next()) {
            auto* item = view->DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
            item->SetId(q.value(0).toInt());
            item->SetLineNumber(q.value(1).toInt());
            item->SetProductCode(q.value(2).toString());
            item->SetDescription(q.value(3).toString());
            item->SetDescription2(q.value(4).toString());
            item->SetQuantity(q.value(5).toDouble());
            // The line's own rate is used unless it is 0 and the tax row of its group has one. A
            // line with 0 and a tax row of 23 prints 23; a line with 0 and no such row prints 0.
            item->SetTaxPercent(q.value(6).toDouble() != 0 || q.value(10).isNull() ? q.value(6).toDouble() : q.value(10).toDouble());
            item->SetUnitPrice(q.value(7).toDouble());
            // The printed unit price (with tax, as the line's amount).
            item->SetUnitPriceWithTax(q.value(13).toDouble());
            item->SetAmountTotal(q.value(8).toDouble());
            item->SetNetTotal(q.value(9).toDouble());
            item->SetDocumentNoOriginate(q.value(11).toString());
            item->SetDocInvRefReason(q.value(12).toString());
        }
        q.finish();
    }

    ServerSigning::TQrFields qr;
    // The summary must be filled before the loop below, which takes the QR code's bases and taxes
    // from these merged lines. The printed table and the code therefore rest on the same figures.
    PrintFillTaxSummary(aStore, id, view->DocumentTaxList());
    for (const TDocumentTaxView* tax : view->DocumentTaxList()) {
        const double pct = tax->TaxPercent();
        // Each summary line goes into one group by its rate: 0 is exempt and adds a base but no
        // tax, below 10 is reduced, from 10 to below 20 is middle, and the rest is normal. So 6
        // goes to reduced, 13 to middle and 23 to normal. Several lines in one group add up, such
        // as two exemptions with different codes.
        if (pct == 0) qr.ExemptBase += tax->TaxIncidence();
        else if (pct < 10) qr.ReducedBase += tax->TaxIncidence(), qr.ReducedTax += tax->TaxAmount();
        else if (pct < 20) qr.MiddleBase += tax->TaxIncidence(), qr.MiddleTax += tax->TaxAmount();
        else qr.NormalBase += tax->TaxIncidence(), qr.NormalTax += tax->TaxAmount();
    }
    // The sale's own cash movements carry no payment key and are found by their description, which
    // must equal the document number exactly. Movements made by a receipt have a PaymentId and are
    // left out here; they print with that receipt.
    PrintFillMovements(aStore,
                       QStringLiteral("SELECT m.\"Id\", p.\"Description\", m.\"Credit\", m.\"Debit\", m.\"Received\" FROM \"AccMov\" m "
                                      "LEFT JOIN \"PayMech\" p ON p.\"Id\" = m.\"PayMechId\" WHERE m.\"AccMovTypeId\" = 4 "
                                      "AND m.\"PaymentId\" IS NULL AND m.\"Description\" = ? ORDER BY m.\"Id\""),
                       {h.DocumentNo}, view->DocumentPaymentAccMovList());

    // The printed parts of the signature.
    auto* signature = view->DocumentInvoiceLink().Own(std::make_unique<TDocumentInvoiceView>());
    signature->SetId(qint32(id));
    // The printed characters are stored with the signature and reached through the document's hash
    // key. A document without a hash row gives empty text.
    const QString hashPrint =
        PrintCell(aStore, QStringLiteral("SELECT h.\"HashPrint\" FROM \"Invoice\" i JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" WHERE i.\"Id\" = ?"),
                  {id})
            .toString();
    // The validation code is kept per type, series and year. A series that restarts its numbers
    // each year is looked up under the document's year, such as 2024; one that runs on has a
    // single row under year 0.
    const QString code = PrintCell(aStore,
                                   QStringLiteral("SELECT \"ATCUD\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                                   {h.TypeId, h.SeriesId, h.RestartsEveryYear ? h.DocumentYear : 0})
                             .toString();
    signature->SetHashPrint(hashPrint);
    signature->SetATCUD(ServerSigning::Atcud(code, h.DocumentNr));
    // The issuer's tax number here and the withholding below are read back from the view, so
    // PrintFillHeader must have run before this point.
    qr.IssuerTaxNr = view->DocumentCompany()->TaxRegistrationNr();
    qr.CustomerTaxNr = h.TaxNr;
    qr.DocType = h.TypeCode;
    // Only the cancelled state gives "A"; every other state of the document gives "N".
    qr.Status = h.StatusId == int(TDocumentStatus::dsCanceled) ? QStringLiteral("A") : QStringLiteral("N");
    qr.Date = TDateTime::FromMs(h.DocumentDate);
    qr.DocumentNo = h.DocumentNo;
    qr.Atcud = signature->ATCUD();
    // The tax and gross totals are those stored on the document row, not sums made again from the
    // tax lines.
    qr.TotalTax = h.TaxAmount;
    qr.GrossTotal = h.GrossTotal;
    qr.Withholding = view->DocumentTotal()->TaxHoldAmount();
    qr.HashPrint = hashPrint;
    // The customer's country; a sale without one is a sale at home.
    if (const QString country = PrintClientAddress(aStore, h).CountryCode.trimmed(); !country.isEmpty()) qr.CustomerCountry = country;
    qr.Certificate = ServerAtSeries::SoftwareCertificateNumber(aStore);
    // Built last, because the text is made from all the fields set above: tax groups, totals,
    // ATCUD, hash characters, country and certificate number.
    signature->SetQrCode(ServerSigning::QrCodeText(qr));

    print.SetSuccess(true);
    return JsonOf(&print);
}

// Leaves aCountIssue at its default, so each successful call raises the document's count by one.
QByteArray InvoiceForPrint(TCallContext& c) { return InvoicePrintJson(c.Store, c.Arg(0).Int); }

// The receipt's counterpart of InvoicePrintJson: the same shared header and counted issue, then
// the documents it settles and its cash movements. It fills no tax summary and no signature block.
QByteArray PaymentForPrint(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    TPrintHeader h;
    if (!PrintReadHeader(c.Store, id, "Payment", h)) return PrintRefused(QStringLiteral("O recibo não existe."), id, true);
    h.Issued = PrintCountIssue(c.Store, id);

    TPaymentPrintView print;
    print.SetId(qint32(id));
    auto* view = print.PaymentViewLink().Own(std::make_unique<TPaymentView>());
    PrintFillHeader(c.Store, h, *view);
    {
        // A receipt line reaches the document it settles through the current account entry. The
        // LEFT JOINs keep a line whose entry or document is not there: its amounts still print,
        // with empty name and number.
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT i.\"Id\", t.\"Name\", d.\"DocumentNo\", d.\"DocumentDate\", i.\"PendingAmount\", "
                                                  "i.\"DiscountAmount\", i.\"AmountTotal\" FROM \"PayItem\" i "
                                                  "LEFT JOIN \"CurAcct\" a ON a.\"Id\" = i.\"CurAcctId\" LEFT JOIN \"Documen\" d ON d.\"Id\" = a.\"DocumenId\" "
                                                  "LEFT JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" WHERE i.\"PaymentId\" = ? "
                                                  "ORDER BY i.\"LineNumber\", i.\"Id\""),
                                   {id});
        while (q.next()) {
            auto* doc = view->DocumentInvoiceCurAcctList().Own(std::make_unique<TDocumentInvoiceCurAcctView>());
            doc->SetId(q.value(0).toInt());
            doc->SetDocumentName(q.value(1).toString());
            doc->SetDocumentNo(q.value(2).toString());
            // A line without a document has a NULL date, which is left blank. Converted to a
            // number it would be 0 and print a day at the start of 1970.
            doc->SetDocumentDate(q.value(3).isNull() ? QString() : PrintDate(q.value(3).toLongLong()));
            doc->SetPendingValue(q.value(4).toDouble());
            doc->SetDiscountValue(q.value(5).toDouble());
            doc->SetPaymentValue(q.value(6).toDouble());
        }
        q.finish();
    }
    // Here the movements are found by the receipt's key, not by the document number in their
    // description as for a sale.
    PrintFillMovements(c.Store,
                       QStringLiteral("SELECT m.\"Id\", p.\"Description\", m.\"Credit\", m.\"Debit\", m.\"Received\" FROM \"AccMov\" m "
                                      "LEFT JOIN \"PayMech\" p ON p.\"Id\" = m.\"PayMechId\" WHERE m.\"PaymentId\" = ? ORDER BY m.\"Id\""),
                       {id}, view->DocumentPaymentAccMovList());
    print.SetSuccess(true);
    return JsonOf(&print);
}

// The document's PDF to the customer: an .eml with the file in the outbox,
// kept as the mail of the document's club (0: the customer's).
QByteArray MailDocumentPdf(TCallContext& c, qint64 entityId, const QByteArray& aPdf, QString attachment, qint64 aClub = 0) {
    // Both stay empty when the customer is not found, so the name test below also answers for a
    // missing customer. All the refusals come before the mail is queued.
    QString name, email;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Name\", \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {entityId});
        if (q.next()) {
            name = q.value(0).toString();
            // Trimmed before the test, so an address made of spaces counts as no e-mail.
            email = q.value(1).toString().trimmed();
        }
        q.finish();
    }
    if (name.isEmpty()) return Refused(QStringLiteral("A entidade %1 não existe.").arg(entityId));
    if (email.isEmpty()) return Refused(QStringLiteral("Entidade sem email!"));
    // Callers pass empty bytes when they have no usable PDF, so a failed layout or an absent file
    // ends here instead of in a mail without its document.
    if (aPdf.isEmpty()) return Refused(QStringLiteral("O documento a enviar está vazio."));
    attachment = attachment.trimmed();
    if (attachment.isEmpty()) attachment = QStringLiteral("documento.pdf");
    // The subject and text name the document without its ending, in upper or lower case:
    // "FT_12.PDF" becomes "FT_12". The attachment keeps the full name.
    const QString document = attachment.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? attachment.chopped(4) : attachment;
    // Both values go in through one arg() call, which replaces the markers in a single pass. With
    // two chained calls, a customer name containing "%2" would be changed by the second.
    const QString body = QStringLiteral("Olá %1,\r\n\r\nSegue em anexo o documento %2.\r\n\r\nObrigado pela sua preferência.\r\n").arg(name, document);
    SendOutboxMail(c, TOutboxMail{email, QStringLiteral("Documento %1").arg(document), body, false,
                                  {TOutboxAttachment{attachment, aPdf, QByteArrayLiteral("application/pdf")}}, entityId, aClub});
    // The answer carries the customer's key, not one of the queued mail.
    return ResponseRecord(true, TSysCRUDOperation::PInserted, entityId, QStringLiteral("Email agendado para %1.").arg(email));
}

QByteArray ScheduleInvoiceEmail(TCallContext& c) {
    TDBJsonSerializer reader(true);
    // The caller sends the finished PDF inside a report response. A null argument, or one that
    // gives no object, becomes empty bytes, which MailDocumentPdf refuses.
    const auto* file = c.Arg(2).Null ? nullptr : reader.FromJson<TReportResponse>(TJSONValue(c.Arg(2).Json));
    return MailDocumentPdf(c, c.Arg(0).Int, file ? file->ReportFile() : QByteArray(), c.Arg(3).Text);
}

// The same e-mail with the PDF laid out here: only a document of that
// customer, to a customer with an e-mail.
QByteArray ScheduleInvoiceEmailForMember(TCallContext& c) {
    // The customer is named by the call and the document's owner is read from its row; the two are
    // compared before any print is made.
    const qint64 entityId = c.Arg(0).Int, documentId = c.Arg(1).Int;
    QString number;
    qint64 owner = 0, club = 0;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"DocumentNo\", \"EntityId\", \"ClubId\" FROM \"Documen\" WHERE \"Id\" = ?"), {documentId});
        if (q.next()) {
            number = q.value(0).toString();
            owner = q.value(1).toLongLong();
            club = q.value(2).toLongLong();
        }
        q.finish();
    }
    // An empty number stands for a document that was not found.
    if (number.isEmpty()) return Refused(QStringLiteral("O documento não existe."), documentId);
    // Checked before InvoicePrintJson, so a document of another customer is neither laid out nor
    // counted as issued.
    if (owner != entityId) return Refused(QStringLiteral("O documento %1 não pertence a este cliente.").arg(number), documentId);
    TDBJsonSerializer reader(true);
    // This mail counts as an issue of the document, as a print from the screen does, so the
    // attached PDF shows the raised number.
    const QByteArray json = InvoicePrintJson(c.Store, documentId);
    // The record is read back from its JSON to test its success flag and to take out the inner
    // view, which is what the report layout gets below.
    const auto* print = reader.FromJson<TInvoicePrintView>(TJSONValue(json));
    if (!print || !print->Success() || !print->InvoiceView()) return Refused(QStringLiteral("O documento não existe."), documentId);
    // No value means the layout failed. It is passed on as empty bytes, and MailDocumentPdf then
    // refuses the mail.
    const std::optional<QByteArray> pdf = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), JsonOf(print->InvoiceView()), 1, QString());
    QString file = number;
    // Document numbers can contain a slash, which would act as a folder separator in a file name:
    // "FT A/12" is attached as "FT A_12.pdf".
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    return MailDocumentPdf(c, entityId, pdf.value_or(QByteArray()), file + QStringLiteral(".pdf"), club);
}

}  // namespace

namespace ServerDocumentPrint {
// The document's PDF for other server code, made from the same print record but without counting
// an issue, so the stored count stays as it is. A missing document or a failed layout gives empty
// bytes, which callers must test for.
QByteArray InvoicePdf(TServerStore& aStore, qint64 aDocumentId) {
    TDBJsonSerializer reader(true);
    const QByteArray json = InvoicePrintJson(aStore, aDocumentId, false);
    const auto* print = reader.FromJson<TInvoicePrintView>(TJSONValue(json));
    if (!print || !print->Success() || !print->InvoiceView()) return {};
    // Uses the same report as the customer mail, but names the font family to lay it out with.
    return LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), JsonOf(print->InvoiceView()), 1, QString(),
                            ServerPrintFont::BatchFamily())
        .value_or(QByteArray());
}
}  // namespace ServerDocumentPrint

VANTOR_SERVER_METHODS(DocumentPrint) {
    using A = TAccessRule;
    // Writes: each read counts an issue.
    aMethods.Write("TSMInvoice.GetInvoiceForPrint", A::BackOffice(), &InvoiceForPrint);
    aMethods.Write("TSMPayment.GetPaymentForPrint", A::BackOffice(), &PaymentForPrint);
    // The mails are writes too, as both queue an entry in the outbox. The second also counts an
    // issue, since it makes the print itself; the first sends a PDF the caller already has.
    aMethods.Write("TSMEmail.ScheduleInvoiceEmail", A::BackOffice(), &ScheduleInvoiceEmail);
    aMethods.Write("TSMEmail.ScheduleInvoiceEmailForMember", A::BackOffice(), &ScheduleInvoiceEmailForMember);
}
