// The purchases' demo data: suppliers with and without e-mail, phone and
// IBAN; over the last months purchases (one with withholding), a supplier
// credit note, stock entries and exits, a cancelled purchase and a supplier
// payment. Every document goes through the stand-in's own save, so stock,
// costs and the suppliers' accounts follow as they would in use.

#include "DB.Schema.h"
#include "Invoice.Calculation.h"
#include "Server.AreaKit.h"
#include "Server.Issuing.h"
#include "Server.Seed.h"
#include "Server.Settlement.h"
#include "Server.Store.h"

#include <QUuid>

using namespace ServerKit;

namespace {

// Makes a supplier by loading an existing one as a template, changing what must differ and saving
// it as a new row. Whatever is not set here is carried over from the template. Returns the new
// key, or 0 when the template does not load.
qint64 PurchasesSeedSupplier(TServerStore& aStore, qint64 aFrom, const char* aName, const char* aEmail, const char* aPhone, const char* aIban) {
    TObjectArena arena;
    auto* s = LoadAs<TSupplie>(aStore, aFrom, arena);
    if (!s) return 0;
    // Clears the template's key so that the save adds a row and does not overwrite the supplier it
    // was loaded from.
    s->SetId(0);
    s->SetName(S(aName));
    // A null pointer becomes an empty TNullable, not an empty string, so "no e-mail" is stored as
    // no value; phone and IBAN work the same way.
    s->SetEmail(aEmail ? TNullable<QString>(S(aEmail)) : TNullable<QString>());
    s->SetCellPhone(aPhone ? TNullable<QString>(S(aPhone)) : TNullable<QString>());
    s->SetIBAN(aIban ? TNullable<QString>(S(aIban)) : TNullable<QString>());
    s->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    return aStore.Save(s);
}

// A line as the seeds write it. UnitPrice is without tax; the price with tax is worked out from
// the product's rate when the document is built.
struct TPurchaseLine {
    const char* Code;
    double Quantity;
    double UnitPrice;
};

// Builds the document in memory, has ServerIssuing::Compute work it out, adds the withholding if
// asked for, and hands it to ServerSettlement::IssueDocument. Problems come back as a refused
// result, so callers must look at Success before using Id. aSupplier is 0 for stock documents,
// which then have no entity. aDaysAgo is counted back from the store's day.
ServerSettlement::TResult PurchasesSeedIssue(TServerStore& aStore, qint64 aUser, qint64 aType, qint64 aSeries, qint64 aSupplier, int aDaysAgo,
                                             const QList<TPurchaseLine>& aLines, double aHoldPercent = 0, const char* aReference = nullptr) {
    TObjectArena arena;
    auto* type = dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, aType, arena));
    auto* series = LoadAs<TDocSct>(aStore, aSeries, arena);
    if (!type || !series) return ServerSettlement::TResult::Refused(QStringLiteral("Sector ou Documento não definidos."));
    // Ten in the morning of that day, given in milliseconds.
    const TDateTime day = NowOf(aStore).DatePart().AddDays(-aDaysAgo).AddMs(10 * 3600 * 1000);
    auto* doc = arena.Make<TInvoice>();
    doc->SetDocSettId(type);
    doc->SetDocSctId(series);
    doc->SetClubId(Ref<TClub>(arena, FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {aSeries})));
    doc->SetVATIncluded(0);
    // Account 1, as the credit note has, gives -1 and everything else 1. The same rule is applied
    // again after Compute, so a change here must be made there too.
    doc->SetMultiplierFlag(type->CurrentAccountId() == 1 ? -1 : 1);
    doc->SetGuid(QUuid::createUuid().toString());
    const qint64 companyKey = FirstKey(aStore, QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {aSeries});
    auto* company = LoadAs<TCompany>(aStore, companyKey, arena);
    if (!company) return ServerSettlement::TResult::Refused(QStringLiteral("O sector não tem empresa."));
    doc->SetCompanyTaxRegistrationNr(company->TaxRegistrationNr());
    // The club as printed on the document.
    auto* adds = arena.Make<TDocAdds>();
    adds->SetCompanyName(company->Name());
    adds->SetCompanyBusinessName(company->BusinessName());
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = (SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?)"),
                                  {aSeries});
        if (q.next()) adds->SetClubName(q.value(0).toString());
        q.finish();
    }
    // An empty address, so that the printed data has an address object even though no field of it
    // is filled.
    adds->SetAddressIdCp(arena.Make<TAddress>());
    doc->SetDocAddsId(adds);
    doc->SetDocumentDate(day);
    doc->SetPayLimit(day.AddDays(30));
    doc->SetPaymentLimit(day.AddDays(30));
    if (aReference) doc->SetExternalDoc(S(aReference));
    if (aSupplier > 0) {
        doc->SetEntityId(Ref<TEntity>(arena, aSupplier));
        // The LEFT JOIN keeps a supplier that has no "EntDoc" row. Its tax number then reads as
        // null and the fixed number below is used.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT e.\"Name\", d.\"TaxPayerNumber\" FROM \"Entity\" e LEFT JOIN \"EntDoc\" d ON d.\"Id\" = e.\"Id\" "
                                                 "WHERE e.\"Id\" = ?"),
                                  {aSupplier});
        if (q.next()) {
            doc->SetEntityName(q.value(0).toString().left(60));
            doc->SetTaxRegistrationNr(q.value(1).isNull() ? QStringLiteral("999999990") : q.value(1).toString());
        }
        q.finish();
    }
    // 0 when the series has no warehouse; the lines are then left without one.
    const qint64 warehouse = FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"WHouseId\", 0) FROM \"DocSct\" WHERE \"Id\" = ?"), {aSeries});
    int number = 0;
    for (const TPurchaseLine& in : aLines) {
        // A product without a tax row still gives a line, with tax group 0 and a rate of 23.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"Id\", p.\"Description\", COALESCE(t.\"Id\", 0), COALESCE(t.\"TaxPercente\", 23), p.\"ProdTypId\" "
                                                 "FROM \"Product\" p LEFT JOIN \"Tax\" t ON t.\"Id\" = p.\"TaxId\" "
                                                 "WHERE p.\"ProductCode\" = ?"),
                                  {S(in.Code)});
        if (!q.next()) {
            q.finish();
            continue;
        }
        auto* l = arena.Make<TInvItem>();
        l->SetLineNumber(++number);
        l->SetProductId(Ref<TProduct>(arena, q.value(0).toLongLong()));
        l->SetDescription(q.value(1).toString());
        l->SetProductCode(S(in.Code));
        l->SetTaxGroup(qint32(q.value(2).toLongLong()));
        l->SetTaxPercent(q.value(3).toDouble());
        l->SetProdTypId(q.value(4).toInt());
        // The query is released only after its last value has been read into the line.
        q.finish();
        l->SetQuantity(in.Quantity);
        l->SetUnitPrice(in.UnitPrice);
        // At a rate of 23, a unit price of 5.5 becomes 6.765; it is not rounded here.
        l->SetUnitPriceWithTax(in.UnitPrice * (1 + l->TaxPercent() / 100.0));
        if (warehouse > 0) l->SetWhouseId(Ref<TWHouse>(arena, warehouse));
        l->SetInvoiceId(doc);
        doc->InvItemList().Add(l);
    }
    TInvoiceCalculation calculation;
    // An empty text means success. This has to come after the lines are added and before the
    // withholding, which reads the document's net total.
    if (const QString refusal = ServerIssuing::Compute(aStore, *doc, *type, calculation, arena); !refusal.isEmpty())
        return ServerSettlement::TResult::Refused(refusal);
    // The sign of a supplier document: a type that credits the supplier is -1.
    doc->SetMultiplierFlag(type->CurrentAccountId() == 1 ? -1 : 1);
    if (aHoldPercent > 0) {
        // Takes the stored rate nearest to the one asked for, and the lowest Id when two are
        // equally near: for 25 with only 20 and 30 stored, whichever has the lower Id. Without any
        // rate the document is issued with no withholding.
        auto* hold = LoadAs<TTaxHold>(
            aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"TaxHold\" ORDER BY ABS(\"TaxPercente\" - ?), \"Id\" LIMIT 1"), {aHoldPercent}),
            arena);
        if (hold) {
            auto* row = arena.Make<TDocHold>();
            row->SetTaxpercent(hold->TaxPercente());
            // Uses the rate of the row found, not the one asked for. The product of amount and
            // percentage is already in cents, so rounding it and dividing by 100 leaves two
            // decimals: 209.00 at 25 gives 5225, then 52.25.
            row->SetTaxAmount(qRound64(doc->NetTotal() * hold->TaxPercente()) / 100.0);
            row->SetTaxTypeId(hold->TaxTypeId());
            row->SetDescription(hold->Description());
            row->SetTaxHoldId(hold);
            row->SetDocumenId(doc);
            doc->DocHoldList().Add(row);
        }
    }
    return ServerSettlement::IssueDocument(aStore, doc, nullptr, aUser);
}

}  // namespace

// The member count is tested only here; a direct call of SeedPurchasesDemo runs whatever the size
// of the company.
VANTOR_SERVER_SEED(Purchases) {
    // As the products' demo rows: not in the small company of the tests.
    if (aStore.Count(TMember::StaticMeta) >= 100) SeedPurchasesDemo(aStore);
}

// Issues the documents from the oldest, 120 days ago, to the newest, 10 days ago, so that each one
// builds on the stock and costs left by those before it. Nothing is made unless a supplier, an
// enabled series and a user exist.
void SeedPurchasesDemo(TServerStore& aStore) {
    // Serves both as the template for the two new suppliers and as the supplier of the purchase
    // with withholding.
    const qint64 first = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"));
    // The documents are entered by the first login.
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    if (first <= 0 || series <= 0 || user <= 0) return;
    // Once: the purchases' suppliers are the mark (the opening stock comes before them).
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Entity\" WHERE \"Name\" = ?"), {S("Águas da Serra, S.A.")}) > 0) return;
    // This name must stay the same as the one in the check above, or the check no longer finds it
    // and a second run makes everything again.
    const qint64 water = PurchasesSeedSupplier(aStore, first, "Águas da Serra, S.A.", nullptr, "912345678", "PT50000201231234567890154");
    const qint64 sports = PurchasesSeedSupplier(aStore, first, "Desportos Norte, Lda", nullptr, nullptr, nullptr);
    // Over the opening stock of the products' demo: the months' purchases and movements.
    PurchasesSeedIssue(aStore, user, -23, series, 0, 120, {{"OCULOS", 15, 4.5}, {"CHAVERDE", 12, 0.7}});
    PurchasesSeedIssue(aStore, user, -20, series, water, 90, {{"AGUA50", 240, 0.22}, {"CHAVERDE", 48, 0.65}}, 0, "FT 2026/118");
    PurchasesSeedIssue(aStore, user, -20, series, first, 60, {{"TSHIRT", 20, 5.5}, {"OCULOS", 10, 4.8}, {"BARPROT", 60, 0.85}}, 25, "FA 4471");
    const auto cancelled = PurchasesSeedIssue(aStore, user, -20, series, sports, 45, {{"TSHIRT", 10, 6.2}}, 0, "FT A/77");
    // Only a document that was really issued has a key to cancel.
    if (cancelled.Success) ServerSettlement::CancelInvoice(aStore, 0, cancelled.Id, QStringLiteral("Fatura em duplicado"), user);
    PurchasesSeedIssue(aStore, user, -21, series, water, 30, {{"AGUA50", 24, 0.22}}, 0, "NC 2026/9");
    PurchasesSeedIssue(aStore, user, -24, series, 0, 20, {{"AGUA50", 12, 0.22}, {"TSHIRT", 2, 5.5}});
    const auto paid = PurchasesSeedIssue(aStore, user, -20, series, water, 10, {{"AGUA50", 120, 0.22}}, 0, "FT 2026/140");
    if (paid.Success) {
        ServerSettlement::TReceiptRequest r;
        // FirstKey returns a whole number, so the balance is asked for in cents and divided
        // afterwards: 32.47 is read as 3247 and becomes 32.47 again.
        const double pending = FirstKey(aStore, QStringLiteral("SELECT CAST(ROUND((\"PendingCredit\" - \"PendingDebit\") * 100) AS INTEGER) FROM \"CurAcct\" "
                                                               "WHERE \"DocumenId\" = ?"),
                                        {paid.Id}) / 100.0;
        // The sign is turned round: a credit balance of 32.47 is settled as -32.47.
        r.Documents << ServerSettlement::TSettledDocument{paid.Id, -pending};
        r.DocSctId = series;
        r.EntityId = water;
        r.Guid = QUuid::createUuid().toString();
        r.UserXId = user;
        ServerSettlement::NewPayment(aStore, r);
    }
}

// Issues one stock document per club, for the first two clubs at most, each through the same path
// as the purchases. Products that do not exist yet are dropped from the documents, so they must be
// saved before the call.
void SeedOpeningStock(TServerStore& aStore, const QList<TSeedOpeningStock>& aProducts) {
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    if (user <= 0) return;
    const QDate today = NowOf(aStore).Date();
    // Counts back to the first day of the month 15 months before the current one. On 20 March that
    // is 1 December, 15 months before 1 March.
    const int daysAgo = int(QDate(today.year(), today.month(), 1).addMonths(-15).daysTo(today));
    // The club's position is also the index into Quantities: {120, 80} puts 120 in the first club
    // and 80 in the second. The limit of 2 belongs to that pair.
    for (qsizetype c = 0; c < clubs.size() && c < 2; ++c) {
        // Asks for a series with a warehouse, since the lines take theirs from it. A club without
        // such a series is passed over and the next one is still handled.
        const qint64 series =
            FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"ClubId\" = ? AND \"Enabled\" = 1 AND \"WHouseId\" IS NOT NULL ORDER BY \"Id\""),
                     {clubs.at(c)});
        if (series <= 0) continue;
        QList<TPurchaseLine> lines;
        for (const TSeedOpeningStock& p : aProducts) {
            // A quantity of 0 makes no line: {0, 15} gives stock in the second club only.
            if (p.Quantities[c] <= 0) continue;
            double cost = 0;
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"StandardCost\", 0) FROM \"Product\" WHERE \"ProductCode\" = ?"), {S(p.Code)});
            if (q.Next()) cost = q.Value(0).toDouble();
            lines << TPurchaseLine{p.Code, p.Quantities[c], cost};
        }
        // A club whose quantities are all 0 gets no document at all.
        if (!lines.isEmpty()) PurchasesSeedIssue(aStore, user, -23, series, 0, daysAgo, lines);
    }
}

// Issues a stock document without a supplier on the first enabled series, for seeds elsewhere that
// need one. Returns its key, or 0 both when the series or user is missing and when the document is
// refused.
qint64 SeedStockDocument(TServerStore& aStore, qint64 aType, int aDaysAgo, const QList<TSeedStockLine>& aLines) {
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"));
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    if (series <= 0 || user <= 0) return 0;
    QList<TPurchaseLine> lines;
    for (const TSeedStockLine& l : aLines) lines << TPurchaseLine{l.Code, l.Quantity, l.UnitPrice};
    const auto issued = PurchasesSeedIssue(aStore, user, aType, series, 0, aDaysAgo, lines);
    return issued.Success ? issued.Id : 0;
}
