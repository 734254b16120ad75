/*
 * Issues sales, receipts and credit notes, cancels them, and reads back what is still open on
 * them. A sale or credit note is built in memory, given its figures by ServerIssuing::Compute and
 * handed to IssueDocument, while a receipt takes its number and is saved here. What ties them
 * together is the CurAcct row of a document: receipts lower its pending side, cancelling a receipt
 * raises it again, and cancelling an invoice empties it. Withholding stays out of that row and is
 * worked out at each read from DocHold and the receipts in force. No function here opens a
 * transaction, so a caller has to run each write inside one for a failure halfway to leave nothing
 * behind.
 */
#include "Server.Settlement.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Invoice.Calculation.h"
#include "Server.AreaKit.h"
#include "Server.Issuing.h"
#include "Server.AtSeries.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.Store.h"
#include "Server.Stock.h"
#include "Sys.Math.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

using namespace ServerKit;

namespace ServerSettlement {

namespace {

// Cancelled documents keep their rows and their links, so a sum or check over receipts or credit
// notes has to leave this status out. That filter is what makes a cancelled receipt's withholding
// open again and a line of a cancelled credit note creditable again.
constexpr int kSettleCanceled = int(TDocumentStatus::dsCanceled);
// As the payment means of a credit request this says, like 0, that no money goes back and the
// value stays as credit. It is negative and has to be tested by name: ConvertToCredit takes other
// negative values as keys to look up.
constexpr qint64 kSettleNone = -9999997;

// Amounts are doubles, so a result is brought back to two decimals before it is stored or compared
// with zero. Without it 0.1 + 0.2 - 0.3 would leave a tiny remainder that counts as still pending.
double SettleCents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

QVariant SettleCell(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

void SettleRun(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) { aStore.Run(aSql, aValues).finish(); }

// No user becomes NULL rather than 0. SettleMarkCanceled relies on it: its COALESCE then keeps the
// user already stored on the document.
QVariant SettleUser(qint64 aUserXId) { return aUserXId > 0 ? QVariant(aUserXId) : QVariant(); }


// What the current account still holds of one document, read once.
struct TSettleOpen {
    qint64 DocumenId = 0;
    qint64 EntityId = 0;
    int StatusId = 0;
    QString DocumentNo;
    qint64 CurAcctId = 0;
    // Both sides are kept without the withholding: an invoice of 100 that withholds 25 stands here
    // as 75. Pending() adds the open withholding back, and NewPayment takes it out again before it
    // lowers the account.
    double PendingDebit = 0;
    double PendingCredit = 0;
    double HoldLeft = 0;     // withholding not yet settled by a receipt
    double HoldPercent = 0;
    // False when the document itself is missing. A document that exists without a current account
    // row is found with CurAcctId 0, and callers treat that as nothing pending.
    bool Found = false;

    // Signed: positive when the customer owes, negative for a credit; withholding included.
    double Pending() const {
        // The side that is not zero gives the sign. A debit of 75 with 25 of withholding left
        // gives 100, a credit of 30 without withholding gives -30. With both sides at 0 what is
        // left is the withholding not yet settled.
        if (PendingDebit > 0) return SettleCents(PendingDebit + HoldLeft);
        if (PendingCredit > 0) return -SettleCents(PendingCredit + HoldLeft);
        return SettleCents(HoldLeft);
    }
};

// The withholding of a document and what receipts still in force settled of it.
double SettleHoldLeft(TServerStore& aStore, qint64 aDocumenId, double* aPercent = nullptr) {
    // Adds up the withholding rows of the document and takes off the share that receipts not
    // cancelled have settled. With 25 withheld and one receipt that took 10 the result is 15; once
    // that receipt is cancelled it is 25 again, with no row of the document touched. When there
    // are several rates the percent given back is the highest.
    double hold = 0, percent = 0;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(SUM(\"TaxAmount\"), 0), COALESCE(MAX(\"Taxpercent\"), 0) FROM \"DocHold\" "
                                                 "WHERE \"DocumenId\" = ?"),
                                  {aDocumenId});
        if (q.next()) {
            hold = q.value(0).toDouble();
            percent = q.value(1).toDouble();
        }
        q.finish();
    }
    // Written before the early return, so a document without withholding still gives its caller a
    // percent of 0.
    if (aPercent) *aPercent = percent;
    if (hold == 0) return 0;
    const double settled = SettleCell(aStore,
                                      QStringLiteral("SELECT COALESCE(SUM(i.\"AmountTaxTotal\"), 0) FROM \"PayItem\" i "
                                                     "JOIN \"CurAcct\" a ON a.\"Id\" = i.\"CurAcctId\" JOIN \"Documen\" r ON r.\"Id\" = i.\"PaymentId\" "
                                                     "WHERE a.\"DocumenId\" = ? AND r.\"StatusId\" <> ?"),
                                      {aDocumenId, kSettleCanceled})
                               .toDouble();
    // Sizes are compared, not signed values: a receipt that settles a credit document stores its
    // withholding share as a negative, and a plain subtraction would add it instead of taking it
    // off.
    return SettleCents(std::fabs(hold) - std::fabs(settled));
}

// The account is joined with LEFT JOIN, so that a document without one is told apart from a
// document that does not exist. The withholding is read after this query is finished, and just for
// a document with an account; for the others HoldLeft and HoldPercent stay 0.
TSettleOpen SettleReadOpen(TServerStore& aStore, qint64 aDocumenId) {
    TSettleOpen o;
    o.DocumenId = aDocumenId;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"EntityId\", d.\"StatusId\", d.\"DocumentNo\", a.\"Id\", a.\"PendingDebit\", a.\"PendingCredit\" "
                                             "FROM \"Documen\" d LEFT JOIN \"CurAcct\" a ON a.\"DocumenId\" = d.\"Id\" WHERE d.\"Id\" = ?"),
                              {aDocumenId});
    if (q.next()) {
        o.Found = true;
        o.EntityId = q.value(0).toLongLong();
        o.StatusId = q.value(1).toInt();
        o.DocumentNo = q.value(2).toString();
        o.CurAcctId = q.value(3).toLongLong();
        o.PendingDebit = q.value(4).toDouble();
        o.PendingCredit = q.value(5).toDouble();
    }
    q.finish();
    if (o.Found && o.CurAcctId > 0) o.HoldLeft = SettleHoldLeft(aStore, aDocumenId, &o.HoldPercent);
    return o;
}

// The next number of a type in a series for a date; Closed when the numbering is.
struct TSettleNumber {
    qint32 Number = 0;
    // The year the counter belongs to, or 0 for a series that does not restart every year. It is
    // also the DocumentYear by which the counter row is looked up, so every document of such a
    // series shares one row.
    int CounterYear = 0;
    bool Closed = false;
    // When this or Closed is set, Number is still 0 and the counter was not touched. Callers have
    // to test both before they use the number.
    QString Refusal;  // a date out of the numbering's order
};

// Finds the counter row of the type, series and year, checks it, and moves it on by one. A row at
// 41 is written as 42 and 42 is returned; with no row yet, one is made that starts at 1. The
// number is taken as soon as this returns, so a caller that then gives up without undoing the
// transaction leaves a gap in the numbering.
TSettleNumber SettleTakeNumber(TServerStore& aStore, TObjectArena& aArena, TDocSett* aType, TDocSct* aSeries, TDateTime aDate) {
    TSettleNumber n;
    n.CounterYear = aSeries->RestartEveryYear() == 1 ? aDate.Year() : 0;
    qint64 seqId = 0;
    qint32 last = 0;
    TDateTime lastDate;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"DocumentNr\", \"Closed\", \"DocumentDate\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? "
                                                 "AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                                  {aType->Id(), aSeries->Id(), n.CounterYear});
        if (q.next()) {
            seqId = q.value(0).toLongLong();
            last = q.value(1).toInt();
            n.Closed = q.value(2).toInt() != 0;
            // The date counts once a number has been given out. A counter row still at 0 has no
            // earlier document, so its stored date must not hold back the first one.
            if (last > 0) lastDate = TDateTime::FromMs(q.value(3).toLongLong());
        }
        q.finish();
    }
    // Both refusals come before the write below, so a closed numbering or a date out of order
    // leaves the counter as it was.
    if (n.Closed) return n;
    n.Refusal = ServerIssuing::DateRefusal(aDate, lastDate, NowOf(aStore));
    if (!n.Refusal.isEmpty()) return n;
    n.Number = last + 1;
    if (seqId) {
        SettleRun(aStore, QStringLiteral("UPDATE main.\"DocSeq\" SET \"DocumentNr\" = ?, \"DocumentDate\" = ? WHERE \"Id\" = ?"),
                  {n.Number, aDate.Ms(), seqId});
    } else {
        auto* seq = aArena.Make<TDocSeq>();
        seq->SetDocumentYear(n.CounterYear);
        seq->SetDocumentNr(n.Number);
        seq->SetDocumentDate(aDate);
        seq->SetStartDate(aDate);
        seq->SetATCUD(QStringLiteral("0"));
        seq->SetDocSettId(aType);
        seq->SetDocSctId(aSeries);
        aStore.Save(seq);
    }
    return n;
}

// A copy of a document's printed data (issuer, club, addresses by key) for a
// new document: a row of its own, so the old one never changes.
qint64 SettleCopyDocAdds(TServerStore& aStore, qint64 aFrom) {
    // A document without printed data gives 0, and no row is made. Otherwise the row is copied
    // inside the database and the new key returned. The copy matters because SettleMarkCanceled
    // writes the reason of a cancellation into this row: two documents sharing one would both show
    // it.
    if (aFrom <= 0) return 0;
    QStringList columns;
    {
        // The column names come from the table itself, so a column added to it later is copied
        // without a change here. Id is left out because the copy gets its own, and StatusReason
        // because the reason belongs to the document it was written for.
        QSqlQuery& q = aStore.Run(QStringLiteral("PRAGMA table_info(\"DocAdds\")"));
        while (q.next()) {
            const QString name = q.value(1).toString();
            if (name != QLatin1String("Id") && name != QLatin1String("StatusReason")) columns << QStringLiteral("\"%1\"").arg(name);
        }
        q.finish();
    }
    const qint64 id = aStore.NextKey(TDocAdds::StaticMeta);
    const QString list = columns.join(QLatin1Char(','));
    // The same list fills both places of %1, which keeps target and source columns in the same
    // order. The first value bound is the new key, the second the row copied from.
    SettleRun(aStore, QStringLiteral("INSERT INTO main.\"DocAdds\" (\"Id\",%1) SELECT ?,%1 FROM \"DocAdds\" WHERE \"Id\" = ?").arg(list), {id, aFrom});
    return id;
}

// A movement that undoes another: the other side booked, the amount handed back.
void SettleReverseMovement(TServerStore& aStore, TObjectArena& aArena, qint64 aMovementId, const QString& aDescription,
                           qint64 aUserXId, TDateTime aNow) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Credit\", \"Debit\", \"Received\", \"AccountId\", \"PayMechId\", \"UserXId\" FROM \"AccMov\" "
                                             "WHERE \"Id\" = ?"),
                              {aMovementId});
    // A movement that is not there is passed over without an error, and nothing is booked for it.
    if (!q.next()) {
        q.finish();
        return;
    }
    auto* m = aArena.Make<TAccMov>();
    // Credit and debit change places and the received amount changes sign. A movement with credit
    // 50 and received 50 is undone by one with debit 50 and received -50, on the same account and
    // payment means, and the first stays as it was booked.
    m->SetCredit(q.value(1).toDouble());
    m->SetDebit(q.value(0).toDouble());
    m->SetReceived(-q.value(2).toDouble());
    m->SetAccountId(RefAny<TAccount>(aArena, q.value(3).toLongLong()));
    m->SetPayMechId(RefAny<TPayMech>(aArena, q.value(4).toLongLong()));
    // The reversal is booked to whoever cancels; without a known user it goes to the user of the
    // movement it undoes.
    m->SetUserXId(Ref<TUserX>(aArena, aUserXId > 0 ? aUserXId : q.value(5).toLongLong()));
    q.finish();
    m->SetAccMovTypeId(int(TAccMovType::amtDocument));
    // No payment link is set, and the text differs from a bare document number. Those are the two
    // marks by which the cancelling functions find movements, so a reversal is not taken for one
    // of the movements to undo.
    m->SetDescription(aDescription.left(60));
    m->SetMovement(aNow);
    aStore.Save(m);
}

// Writes the status, its time and its user on the document, and the reason on the document's own
// printed data row. A document without such a row changes its status alone. It undoes no amounts:
// its callers do that first, in the same transaction.
void SettleMarkCanceled(TServerStore& aStore, qint64 aId, const QString& aReason, qint64 aUserXId) {
    const TDateTime now = NowOf(aStore);
    SettleRun(aStore,
              QStringLiteral("UPDATE main.\"Documen\" SET \"StatusId\" = ?, \"StatusDateTime\" = ?, \"UserXIdStatus\" = COALESCE(?, \"UserXIdStatus\"), "
                             "\"RecVersion\" = ? WHERE \"Id\" = ?"),
              {kSettleCanceled, now.Ms(), SettleUser(aUserXId), now.Ms(), aId});
    const qint64 adds = FirstKey(aStore, QStringLiteral("SELECT \"DocAddsId\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId});
    if (adds > 0) SettleRun(aStore, QStringLiteral("UPDATE main.\"DocAdds\" SET \"StatusReason\" = ? WHERE \"Id\" = ?"), {aReason, adds});
}

// An empty answer means the reason is accepted. Callers trim it first, so a reason of blanks
// counts as missing; 50 characters pass and 51 are refused. The limit is checked here rather than
// cutting the text short without telling the user.
QString SettleReasonRefusal(const QString& aReason, const char* aMissing) {
    if (aReason.isEmpty()) return QString::fromUtf8(aMissing);
    if (aReason.size() > 50) return QStringLiteral("O motivo tem %1 caracteres, no máximo 50.").arg(aReason.size());
    return QString();
}

// The caller's till in the company and club, else the club's shared one.
qint64 SettleTill(TServerStore& aStore, qint64 aCompanyId, qint64 aClubId, qint64 aUserXId) {
    // Looks for an enabled till of the user first and then for one that belongs to nobody, the
    // lowest key winning in both cases. A till of another user is never picked, and 0 comes back
    // when neither exists. The shared text ends in "AND" because each query adds its own last
    // condition.
    const QString base = QStringLiteral("SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccCash\" c ON c.\"Id\" = a.\"Id\" WHERE a.\"Enabled\" = 1 "
                                        "AND a.\"CompanyId\" = ? AND a.\"ClubId\" = ? AND ");
    if (aUserXId > 0)
        if (const qint64 own = FirstKey(aStore, base + QStringLiteral("a.\"UserXId\" = ? ORDER BY a.\"Id\" LIMIT 1"), {aCompanyId, aClubId, aUserXId}))
            return own;
    return FirstKey(aStore, base + QStringLiteral("a.\"UserXId\" IS NULL ORDER BY a.\"Id\" LIMIT 1"), {aCompanyId, aClubId});
}

}  // namespace

// ---------------------------------------------------------------- sales made here

TResult IssueSale(TServerStore& aStore, const TSaleRequest& aRequest) {
    // Builds the whole sale as objects of this arena and passes it to IssueDocument at the end. Up
    // to the withholding step nothing is saved, so the refusals before it leave no rows. The
    // result carries no pointer to these objects.
    TObjectArena arena;
    // A type given by key wins over one given by code. The test is against 0, not for a positive
    // number, so a negative key is looked up as well. A code that matches nothing gives 0, and the
    // sale is refused below.
    const qint64 typeKey = aRequest.TypeId != 0 ? aRequest.TypeId
                                                : FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {aRequest.TypeCode});
    auto* type = typeKey != 0 ? dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, typeKey, arena)) : nullptr;
    auto* series = LoadAs<TDocSct>(aStore, aRequest.DocSctId, arena);
    if (!type || !series) return TResult::Refused(QStringLiteral("Sector ou Documento não definidos."));
    qint64 companyKey = 0, clubKey = 0;
    {
        // Company and club follow from the series, not from the request, so a sale cannot be
        // issued for a company other than the one its series belongs to.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"CompanyId\", \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series->Id()});
        if (q.next()) {
            companyKey = q.value(0).toLongLong();
            clubKey = q.value(1).toLongLong();
        }
        q.finish();
    }
    auto* company = LoadAs<TCompany>(aStore, companyKey, arena);
    if (!company) return TResult::Refused(QStringLiteral("O sector %1 não tem empresa.").arg(series->SectionCode()));
    const TDateTime now = NowOf(aStore);

    auto* sale = arena.Make<TInvoice>();
    sale->SetDocSettId(type);
    sale->SetDocSctId(series);
    sale->SetClubId(Ref<TClub>(arena, clubKey));
    // Goes with the lines below, which set UnitPriceWithTax and leave the price without tax unset.
    // The flag and the price given have to change together.
    sale->SetVATIncluded(1);
    sale->SetMultiplierFlag(1);
    sale->SetGuid(aRequest.Guid.isEmpty() ? QUuid::createUuid().toString() : aRequest.Guid);
    sale->SetCompanyTaxRegistrationNr(company->TaxRegistrationNr());
    // Counted from the start of today, not from the present hour: a sale made on the 10th at 15:30
    // with 5 days falls due on the 15th at 00:00, and with 0 days on the 10th. Both fields are set
    // because they are read in different places, PayLimit by PendingRows and PaymentLimit by
    // InvoiceForDetail.
    sale->SetPayLimit(now.DatePart().AddDays(aRequest.DueDays));
    sale->SetPaymentLimit(now.DatePart().AddDays(aRequest.DueDays));
    if (aRequest.EntityId > 0) {
        // Name, code and tax number are copied onto the sale, so a later change of the customer's
        // record does not alter a document already issued. The customer and tax data are joined
        // loosely, since an entity may lack either.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT e.\"Name\", e.\"EntityTypeId\", c.\"CustomCod\", d.\"TaxPayerNumber\" FROM \"Entity\" e "
                                                 "LEFT JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" LEFT JOIN \"EntDoc\" d ON d.\"Id\" = e.\"Id\" "
                                                 "WHERE e.\"Id\" = ?"),
                                  {aRequest.EntityId});
        if (q.next()) {
            sale->SetEntityName(q.value(0).toString().left(60));
            sale->SetDocEntityTypeId(q.value(1).toInt());
            sale->SetEntityCode(q.value(2).toString().left(15));
            // A customer without a tax number gets the same number as a sale without any customer.
            sale->SetTaxRegistrationNr(q.value(3).isNull() ? QStringLiteral("999999990") : q.value(3).toString());
        }
        q.finish();
        sale->SetEntityId(Ref<TEntity>(arena, aRequest.EntityId));
    } else {
        sale->SetTaxRegistrationNr(QStringLiteral("999999990"));
        sale->SetEntityName(QStringLiteral("Consumidor final"));
    }
    // The issuer as printed.
    auto* adds = arena.Make<TDocAdds>();
    adds->SetCompanyName(company->Name());
    adds->SetCompanyBusinessName(company->BusinessName());
    adds->SetClubName(SettleCell(aStore, QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {clubKey}).toString());
    // The company's address is copied into an address object of the sale rather than linked, so
    // the document keeps what it was issued with when the company moves.
    auto* address = arena.Make<TAddress>();
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT a.\"AddressDetail\", a.\"City\", a.\"PostalCode\" FROM \"Company\" c "
                                                 "JOIN \"Address\" a ON a.\"Id\" = c.\"AddressIdCp\" WHERE c.\"Id\" = ?"),
                                  {companyKey});
        if (q.next()) {
            address->SetAddressDetail(q.value(0).toString());
            address->SetCity(q.value(1).toString());
            address->SetPostalCode(q.value(2).toString());
        }
        q.finish();
    }
    adds->SetAddressIdCp(address);
    sale->SetDocAddsId(adds);

    // Lines: the figures a sale is made of; tax rows and totals follow from
    // them with the point of sale's own calculation.
    int number = 0;
    for (const TSaleLine& in : aRequest.Lines) {
        // The rate of a line has to exist in the tax table; of several rows with the same rate the
        // lowest key is used, so the choice is the same each time. A rate that is missing refuses
        // the whole sale, not just its line.
        const qint64 taxKey = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = ? ORDER BY \"Id\" LIMIT 1"),
                                       {in.TaxPercent});
        if (!taxKey) return TResult::Refused(QStringLiteral("Não existe uma taxa de %1 %.").arg(in.TaxPercent));
        auto* l = arena.Make<TInvItem>();
        l->SetLineNumber(++number);
        l->SetDescription(in.Description);
        if (!in.ProductCode.isEmpty()) l->SetProductCode(in.ProductCode);
        l->SetQuantity(in.Quantity);
        l->SetUnitPriceWithTax(in.UnitPriceWithTax);
        l->SetTaxPercent(in.TaxPercent);
        l->SetTaxGroup(qint32(taxKey));
        l->SetProdTypId(int(TProdTyp::ptServices));
        l->SetProductId(Ref<TProduct>(arena, in.ProductId));
        l->SetSaleManId(Ref<TSaleMan>(arena, in.SaleManId));
        l->SetTrainerId(Ref<TTrainer>(arena, in.TrainerId));
        l->SetNutrioId(Ref<TNutrio>(arena, in.NutrioId));
        l->SetInvoiceId(sale);
        // Records which quota the line pays and the period it covered at that moment.
        // CancelInvoice and ConvertToCredit find the quotas to reopen through this row. A quota
        // key that does not exist leaves the line without the link.
        if (in.QuotaId > 0) {
            QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"BeginDate\", \"EndDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {in.QuotaId});
            if (q.next()) {
                auto* pp = arena.Make<TItemPP>();
                pp->SetBeginDate(TDateTime::FromMs(q.value(0).toLongLong()));
                pp->SetEndDate(TDateTime::FromMs(q.value(1).toLongLong()));
                pp->SetCustomCod(sale->EntityCode().ValueOr(QStringLiteral("0")).left(15));
                pp->SetPerPayId(Ref<TPerPay>(arena, in.QuotaId));
                pp->SetInvItemId(l);
                l->ItemPPList().Add(pp);
            }
            q.finish();
        }
        sale->InvItemList().Add(l);
    }
    TInvoiceCalculation calculation;
    // Has to run before the withholding is worked out, because NetTotal is one of the figures it
    // fills in. A refusal ends the sale before anything is saved.
    if (const QString refusal = ServerIssuing::Compute(aStore, *sale, *type, calculation, arena); !refusal.isEmpty())
        return TResult::Rejected(refusal);
    if (aRequest.HoldPercent > 0) {
        // The rate is looked up by its percentage, the lowest key first, as with the tax of a
        // line. The row is needed for its key and for the description that the document's
        // withholding repeats.
        auto* hold = LoadAs<TTaxHold>(
            aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"TaxHold\" WHERE \"TaxPercente\" = ? ORDER BY \"Id\" LIMIT 1"), {aRequest.HoldPercent}),
            arena);
        if (!hold) {
            // A catalogue without that rate gets it.
            hold = arena.Make<TTaxHold>();
            hold->SetTaxTypeId(1);
            hold->SetDescription(QStringLiteral("Retenção na fonte %1%").arg(aRequest.HoldPercent));
            hold->SetTaxPercente(aRequest.HoldPercent);
            hold->SetStandard(QStringLiteral("Art. 101.º do CIRS"));
            aStore.Save(hold);
        }
        {
            auto* row = arena.Make<TDocHold>();
            row->SetTaxpercent(aRequest.HoldPercent);
            // Worked on the total without tax and rounded once: a net total of 33.33 at 25 % gives
            // 8.3325, stored as 8.33.
            row->SetTaxAmount(SettleCents(sale->NetTotal() * aRequest.HoldPercent / 100.0));
            row->SetTaxTypeId(hold->TaxTypeId());
            row->SetDescription(hold->Description());
            row->SetTaxHoldId(hold);
            row->SetDocumenId(sale);
            sale->DocHoldList().Add(row);
        }
    }
    TDBList<TAccMov> movements;
    for (const TReceiptMovement& m : aRequest.Movements) {
        auto* mov = arena.Make<TAccMov>();
        mov->SetAccountId(RefAny<TAccount>(arena, m.AccountId));
        mov->SetPayMechId(RefAny<TPayMech>(arena, m.PayMechId));
        mov->SetCredit(m.Credit);
        mov->SetDebit(m.Debit);
        mov->SetReceived(m.Received);
        movements.Add(mov);
    }
    // The type, series and company are those just read, the figures those
    // just computed: the save neither reads nor computes them again.
    TIssueKnown known;
    known.Type = type;
    known.Series = series;
    known.Company = company;
    known.Computed = true;
    // A sale with no payment passes a null list, not an empty one. The number, the saving and the
    // booking of the payments are left to IssueDocument.
    return IssueDocument(aStore, sale, aRequest.Movements.isEmpty() ? nullptr : &movements, aRequest.UserXId, known);
}

// ---------------------------------------------------------------- receipts

qint64 PaymentTypeLinkOfSeries(TServerStore& aStore, qint64 aDocSctId, bool aSupplier) {
    // The key returned is that of the link between series and type, not of the type, and 0 when
    // there is none. Customer and supplier types are told apart by the table that holds their key.
    // Types with a negative CurrentAccountId come first, then the lowest link: with link 5 on a
    // type at 1 and link 9 on a type at -1, the answer is 9.
    const QString table = aSupplier ? QStringLiteral("PaySeSu") : QStringLiteral("PaySeCu");
    return FirstKey(aStore,
                    QStringLiteral("SELECT l.\"Id\" FROM \"DocScSt\" l JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" "
                                   "JOIN \"%1\" p ON p.\"Id\" = t.\"Id\" WHERE l.\"DocSctId\" = ? AND l.\"Enabled\" = 1 AND t.\"Enabled\" = 1 "
                                   "ORDER BY CASE WHEN t.\"CurrentAccountId\" < 0 THEN 0 ELSE 1 END, l.\"Id\" LIMIT 1")
                        .arg(table),
                    {aDocSctId});
}

// Settles one or more documents of one entity with a receipt. All checks on the request come
// first, then the number is taken, the receipt saved, its payments booked and the accounts
// lowered. Whatever can refuse stands before the point where the number is used up, and a new
// check belongs there too, since a refusal after it would follow writes already made.
TResult NewPayment(TServerStore& aStore, const TReceiptRequest& aRequest) {
    // The same settlement sent again (a retry after a lost answer) is the receipt already issued.
    if (!aRequest.Guid.isEmpty()) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"Id\", d.\"DocumentNo\", p.\"Id\" FROM \"Documen\" d LEFT JOIN \"Payment\" p "
                                                 "ON p.\"Id\" = d.\"Id\" WHERE d.\"Guid\" = ?"),
                                  {aRequest.Guid});
        if (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            const QString no = q.value(1).toString();
            // The loose join to Payment tells a receipt from any other document with the same
            // identifier. A receipt is answered as done with its own key and number and books
            // nothing a second time; another kind of document is refused, because its identifier
            // cannot serve twice.
            const bool receipt = !q.value(2).isNull();
            q.finish();
            if (receipt) return TResult::Done(id, no);
            return TResult::Refused(QStringLiteral("O identificador %1 já pertence ao documento %2.").arg(aRequest.Guid, no));
        }
        q.finish();
    }
    if (aRequest.Documents.isEmpty()) return TResult::Refused(QStringLiteral("Não há documentos a liquidar."));
    if (aRequest.EntityId <= 0) return TResult::Refused(QStringLiteral("A entidade do recibo não está definida."));

    TObjectArena arena;
    TDocSct* series = LoadAs<TDocSct>(aStore, aRequest.DocSctId, arena);
    if (!series) return TResult::Refused(QStringLiteral("Sector ou Documento não definidos."));
    if (series->Enabled() != 1) return TResult::Refused(QStringLiteral("Sector não disponível ou inativo"));
    // A supplier is paid in the series' supplier payment type, a customer gives a receipt.
    const bool supplier = FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Supplie\" WHERE \"Id\" = ?"), {aRequest.EntityId}) > 0;
    // A series with no payment type for this kind of entity falls back on the type of the other
    // kind. The receipt is refused when it has neither.
    qint64 link = PaymentTypeLinkOfSeries(aStore, series->Id(), supplier);
    if (!link) link = PaymentTypeLinkOfSeries(aStore, series->Id(), !supplier);
    const qint64 typeKey = link ? FirstKey(aStore, QStringLiteral("SELECT \"DocSettId\" FROM \"DocScSt\" WHERE \"Id\" = ?"), {link}) : 0;
    auto* type = typeKey != 0 ? dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, typeKey, arena)) : nullptr;
    if (!type) return TResult::Refused(QStringLiteral("O sector %1 não tem tipo de recibo.").arg(series->SectionCode()));
    const qint64 companyKey = FirstKey(aStore, QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series->Id()});
    auto* company = LoadAs<TCompany>(aStore, companyKey, arena);
    if (!company) return TResult::Refused(QStringLiteral("O sector %1 não tem empresa.").arg(series->SectionCode()));

    // Every document and amount is checked before the first write.
    struct TLine {
        TSettleOpen Open;
        // Amount is the part of the document settled, withholding included, and Hold the share of
        // it that is withheld. Both carry the sign of the document's pending value, so the money
        // that comes off the account is Amount - Hold.
        double Amount = 0;
        double Hold = 0;
    };
    QList<TLine> lines;
    QSet<qint64> seen;
    for (const TSettledDocument& d : aRequest.Documents) {
        TLine line;
        line.Open = SettleReadOpen(aStore, d.DocumenId);
        const TSettleOpen& o = line.Open;
        if (!o.Found) return TResult::Refused(QStringLiteral("O documento %1 não existe.").arg(d.DocumenId));
        // The accounts are lowered at the very end, so a second line for the same document would
        // be checked against the full pending value. Two lines of 100 on a document that owes 100
        // would both pass.
        if (seen.contains(d.DocumenId)) return TResult::Refused(QStringLiteral("O documento %1 está repetido no recibo.").arg(o.DocumentNo));
        seen.insert(d.DocumenId);
        if (o.EntityId != aRequest.EntityId)
            return TResult::Refused(QStringLiteral("O documento %1 não pertence à entidade do recibo.").arg(o.DocumentNo));
        if (o.StatusId == kSettleCanceled) return TResult::Refused(QStringLiteral("O documento %1 está anulado.").arg(o.DocumentNo));
        const double pending = o.CurAcctId > 0 ? o.Pending() : 0.0;
        if (pending == 0) return TResult::Refused(QStringLiteral("O documento %1 não tem valor pendente.").arg(o.DocumentNo));
        if (!ServerIssuing::AmountFits(d.Amount))
            return TResult::Refused(ServerIssuing::AmountRefusal(QStringLiteral("O valor a liquidar do documento %1 é").arg(o.DocumentNo)));
        // Rounded before it is tested, so an amount of 0.004 becomes 0 and is refused instead of
        // making an empty line.
        const double v = SettleCents(d.Amount);
        // Sign-aware: a credit document is settled by a negative amount.
        if (v == 0 || (v > 0) != (pending > 0))
            return TResult::Refused(QStringLiteral("Valor a liquidar inválido no documento %1.").arg(o.DocumentNo));
        // Both values are already in cents; the small allowance just absorbs how doubles store
        // them. On 100.00 pending an amount of 100.00 passes and 100.01 is refused.
        if (std::fabs(v) > std::fabs(pending) + 0.001)
            return TResult::Refused(QStringLiteral("O valor a liquidar excede o valor pendente do documento %1.").arg(o.DocumentNo));
        line.Amount = v;
        // The withholding goes with what is paid, in proportion (all of it with the whole pending).
        const double holdSigned = pending > 0 ? o.HoldLeft : -o.HoldLeft;
        // With 100 pending of which 25 is withholding, paying 40 takes 25 * 40 / 100 = 10 of it. A
        // credit of -100 settled by -40 gives -10 in the same way. Paying the whole takes exactly
        // what is left instead of a rounded share, so no cent of withholding stays open after
        // several part payments.
        line.Hold = std::fabs(v) >= std::fabs(pending) ? holdSigned : SettleCents(holdSigned * v / pending);
        lines << line;
    }
    for (const TReceiptMovement& m : aRequest.Movements) {
        // Both keys have to name existing rows. This is checked here because the movements are
        // saved after the receipt, when it is too late to refuse.
        if (m.AccountId == 0 || m.PayMechId == 0 || !aStore.ClassOf(TAccount::StaticMeta, m.AccountId) ||
            !aStore.ClassOf(TPayMech::StaticMeta, m.PayMechId))
            return TResult::Refused(QStringLiteral("Movimento de pagamento sem conta ou meio de pagamento."));
        for (double v : {m.Credit, m.Debit, m.Received})
            if (!ServerIssuing::AmountFits(v)) return TResult::Refused(ServerIssuing::AmountRefusal(QStringLiteral("Um pagamento tem um valor")));
    }

    const TDateTime now = NowOf(aStore);
    // The billing block of the company and the validation code of the series are asked before the
    // counter moves, so a refusal by either uses up no number.
    if (const QString blocked = ServerSaft::BillingBlock(aStore, company->Id(), now); !blocked.isEmpty()) return TResult::Refused(blocked);
    // The year follows the same rule as CounterYear in SettleTakeNumber, 0 for a series that does
    // not restart. The two have to agree, or the check would look at a different counter than the
    // one the number comes from.
    if (const QString noCode = ServerAtSeries::ValidationCodeRefusal(aStore, type->Id(), series->Id(),
                                                                     series->RestartEveryYear() == 1 ? now.Year() : 0);
        !noCode.isEmpty())
        return TResult::Refused(noCode);
    const TSettleNumber number = SettleTakeNumber(aStore, arena, type, series, now);
    if (number.Closed)
        return TResult::Refused(QStringLiteral("A numeração de %1 no sector %2 está encerrada.").arg(type->TypeCode(), series->SectionCode()));
    if (!number.Refusal.isEmpty()) return TResult::Rejected(number.Refusal);

    // The customer's data as the first document printed it.
    const qint64 first = lines.first().Open.DocumenId;
    // Name, code and tax number are those printed on the first document of the request, not those
    // of the entity's record today. With several documents in one receipt the order of the request
    // therefore decides what is printed.
    QString entityName, entityCode, taxNr;
    qint64 addsFrom = 0, clubFrom = 0;
    int entityType = 0;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"EntityName\", \"EntityCode\", \"TaxRegistrationNr\", "
                                                 "\"DocAddsId\", \"ClubId\", \"DocEntityTypeId\" FROM \"Documen\" WHERE \"Id\" = ?"),
                                  {first});
        if (q.next()) {
            entityName = q.value(0).toString();
            entityCode = q.value(1).toString();
            taxNr = q.value(2).toString();
            addsFrom = q.value(3).toLongLong();
            clubFrom = q.value(4).toLongLong();
            entityType = q.value(5).toInt();
        }
        q.finish();
    }

    auto* receipt = arena.Make<TPayment>();
    // The year of issue, even when the series keeps one counter for all years and CounterYear is
    // 0.
    receipt->SetDocumentYear(now.Year());
    receipt->SetDocumentNr(number.Number);
    // A type RX in a series A with a yearly counter gives "RX A2030/7" for number 7; without the
    // yearly restart the year is left out and the same number reads "RX A/7".
    receipt->SetDocumentNo(QStringLiteral("%1 %2%3/%4")
                               .arg(type->TypeCode(), series->SectionCode(), number.CounterYear ? QString::number(number.CounterYear) : QString())
                               .arg(number.Number));
    receipt->SetDocumentDate(now);
    receipt->SetStatusId(int(TDocumentStatus::dsNormal));
    receipt->SetStatusDateTime(now);
    receipt->SetSystemEntry(now);
    receipt->SetPayLimit(now);
    receipt->SetMultiplierFlag(1);
    receipt->SetGuid(aRequest.Guid.isEmpty() ? QUuid::createUuid().toString() : aRequest.Guid);
    receipt->SetEntityName(entityName);
    receipt->SetEntityCode(entityCode);
    receipt->SetTaxRegistrationNr(taxNr);
    receipt->SetDocEntityTypeId(entityType);
    receipt->SetEntityId(Ref<TEntity>(arena, aRequest.EntityId));
    receipt->SetDocSctId(series);
    receipt->SetDocSettId(type);
    receipt->SetCompanyId(company);
    // The club asked for wins; otherwise the receipt belongs to the club of its first document.
    receipt->SetClubId(Ref<TClub>(arena, aRequest.ClubId > 0 ? aRequest.ClubId : clubFrom));
    receipt->SetCurrencId(company->CurrencId());
    receipt->SetCountryIdE(company->CountryId());
    ServerIssuing::StampIssuer(*receipt, *company, Ref<TUserX>(arena, aRequest.UserXId));
    receipt->SetDocAddsId(Ref<TDocAdds>(arena, SettleCopyDocAdds(aStore, addsFrom)));
    double gross = 0, hold = 0, received = 0;
    int lineNumber = 0;
    for (const TLine& l : lines) {
        auto* item = arena.Make<TPayItem>();
        item->SetLineNumber(++lineNumber);
        // The pending value as it stood before this receipt. It is kept on the line because the
        // account moves on, and PaymentForDetail shows it from here.
        item->SetPendingAmount(l.Open.Pending());
        item->SetPendingTaxAmount(l.Open.Pending() > 0 ? l.Open.HoldLeft : -l.Open.HoldLeft);
        // CancelPayment works out what to give back from these two values, and SettleHoldLeft adds
        // up the second to know how much withholding is settled. They have to be stored exactly as
        // they are used to lower the account.
        item->SetAmountTotal(l.Amount);
        item->SetAmountTaxTotal(l.Hold);
        item->SetCurAcctId(Ref<TCurAcct>(arena, l.Open.CurAcctId));
        item->SetPaymentId(receipt);
        receipt->PayItemList().Add(item);
        // Signed amounts add up, so an invoice of 100 settled together with a credit of -30 makes
        // a receipt of 70.
        gross += l.Amount;
        hold += l.Hold;
    }
    for (const TReceiptMovement& m : aRequest.Movements) received += m.Received;
    receipt->SetGrossTotal(SettleCents(gross));
    receipt->SetNetTotal(SettleCents(gross));
    receipt->SetAmountReceived(SettleCents(received));
    // Saved before the movements, which link to it. That link is how CancelPayment finds them
    // again.
    const qint64 id = aStore.Save(receipt);

    for (const TReceiptMovement& m : aRequest.Movements) {
        auto* mov = arena.Make<TAccMov>();
        mov->SetCredit(SettleCents(m.Credit));
        mov->SetDebit(SettleCents(m.Debit));
        mov->SetReceived(SettleCents(m.Received));
        mov->SetAccMovTypeId(int(TAccMovType::amtDocument));
        mov->SetDescription(receipt->DocumentNo());
        mov->SetMovement(now);
        mov->SetAccountId(RefAny<TAccount>(arena, m.AccountId));
        mov->SetPayMechId(RefAny<TPayMech>(arena, m.PayMechId));
        mov->SetUserXId(Ref<TUserX>(arena, aRequest.UserXId));
        mov->SetPaymentId(receipt);
        aStore.Save(mov);
    }
    // Each document owes less, in the same transaction.
    for (const TLine& l : lines) {
        // The withholding is taken out, since the account never held it. A line of 40 with 10
        // withheld lowers a pending debit of 75 to 45; the withholding left goes from 25 to 15,
        // and the two together give the 60 still owed.
        const double paid = std::fabs(SettleCents(l.Amount - l.Hold));
        // The sign checked earlier picks the side: a positive amount settles a debit, a negative
        // one a credit. The statement stops at 0, so rounding cannot push an account below it.
        const char* column = l.Amount > 0 ? "PendingDebit" : "PendingCredit";
        SettleRun(aStore, QStringLiteral("UPDATE main.\"CurAcct\" SET \"%1\" = MAX(0, ROUND(\"%1\" - ?, 2)), \"RecVersion\" = ? WHERE \"Id\" = ?")
                              .arg(QString::fromLatin1(column)),
                  {paid, now.Ms(), l.Open.CurAcctId});
    }
    (void)hold;
    return TResult::Done(id, receipt->DocumentNo());
}

// The mirror of NewPayment: the accounts get their amounts back, the payments are reversed and the
// receipt is marked. The withholding needs no write of its own, because SettleHoldLeft stops
// counting the receipt's share as soon as its status changes.
TResult CancelPayment(TServerStore& aStore, qint64 /*aCompanyId*/, qint64 aPaymentId, const QString& aReason, qint64 aUserXId) {
    const QString reason = aReason.trimmed();
    QString no;
    int status = 0;
    {
        // The join to Payment lets receipts through and nothing else; the key of an invoice is
        // answered as a receipt that does not exist.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DocumentNo\", d.\"StatusId\" FROM \"Documen\" d JOIN \"Payment\" p ON p.\"Id\" = d.\"Id\" "
                                                 "WHERE d.\"Id\" = ?"),
                                  {aPaymentId});
        if (!q.next()) {
            q.finish();
            return TResult::Refused(QStringLiteral("O recibo não existe."), aPaymentId);
        }
        no = q.value(0).toString();
        status = q.value(1).toInt();
        q.finish();
    }
    // A second cancellation has to stop here, since it would add the same amounts to the accounts
    // and reverse the same payments again.
    if (status == kSettleCanceled) return TResult::Refused(QStringLiteral("O recibo %1 já está anulado.").arg(no), aPaymentId);
    if (const QString refusal = SettleReasonRefusal(reason, "Indique o motivo da anulação."); !refusal.isEmpty())
        return TResult::Refused(refusal, aPaymentId);

    const TDateTime now = NowOf(aStore);
    struct TBack {
        qint64 CurAcct;
        double Amount;
    };
    QList<TBack> back;
    {
        // Takes the withheld share out as NewPayment did: a line of 40 with 10 withheld gives back
        // 30. The lines are collected first, so that the query is finished before the updates run.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"CurAcctId\", \"AmountTotal\", \"AmountTaxTotal\" FROM \"PayItem\" WHERE \"PaymentId\" = ?"),
                                  {aPaymentId});
        while (q.next()) back << TBack{q.value(0).toLongLong(), SettleCents(q.value(1).toDouble() - q.value(2).toDouble())};
        q.finish();
    }
    for (const TBack& b : back) {
        // The sign of the amount leads back to the side it was taken from, and the update adds its
        // size there. A line that was all withholding gives 0 and changes neither side.
        const char* column = b.Amount > 0 ? "PendingDebit" : "PendingCredit";
        SettleRun(aStore, QStringLiteral("UPDATE main.\"CurAcct\" SET \"%1\" = ROUND(\"%1\" + ?, 2), \"RecVersion\" = ? WHERE \"Id\" = ?")
                              .arg(QString::fromLatin1(column)),
                  {std::fabs(b.Amount), now.Ms(), b.CurAcct});
    }
    TObjectArena arena;
    for (qint64 m : aStore.Keys(TAccMov::StaticMeta, QStringLiteral("\"PaymentId\" = ?"), {aPaymentId}))
        SettleReverseMovement(aStore, arena, m, QStringLiteral("Anulação %1").arg(no), aUserXId, now);
    SettleMarkCanceled(aStore, aPaymentId, reason, aUserXId);
    return TResult::Done(aPaymentId);
}

// ---------------------------------------------------------------- sales documents

// Quotas owe again what lines that paid them no longer pay (the document
// cancelled, or credited): each loses the amount and discount those lines
// added (quota -> (paid, discounted)), and a paid one is unpaid again once
// what is left no longer covers it.
static void SettleReopenQuotas(TServerStore& aStore, const QHash<qint64, QPair<double, double>>& aPaid, const TDateTime& aNow) {
    // All the values of an SQL update are read from the row as it was, so the CASE has to take the
    // amount off Credit again and the same figure is bound twice. A paid quota of 50 with credit
    // 50 loses 50, has 0 left and becomes unpaid; one with credit 60 that loses 10 still covers
    // its 50 and stays paid. Quotas in another state keep it, and neither Credit nor Discount goes
    // below 0.
    for (auto it = aPaid.cbegin(); it != aPaid.cend(); ++it)
        SettleRun(aStore,
                  QStringLiteral("UPDATE main.\"PerPay\" SET \"Credit\" = MAX(0, ROUND(\"Credit\" - ?, 2)), \"Discount\" = MAX(0, ROUND(\"Discount\" - ?, 2)), "
                                 "\"PPStateId\" = CASE WHEN \"PPStateId\" = ? AND ROUND(MAX(0, \"Credit\" - ?) + \"DiscountPerPay\", 2) < ROUND(\"Debit\", 2) "
                                 "THEN ? ELSE \"PPStateId\" END, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                  {it.value().first, it.value().second, int(TPPState::ppsPaid), it.value().first, int(TPPState::ppsUnpaid), aNow.Ms(), it.key()});
}

// Cancels a sale as long as no receipt and no credit note in force depends on it. All refusals
// stand before the first write. After them the quotas, the pending products, the current account,
// the till and the stock are put back, and the document is marked last.
TResult CancelInvoice(TServerStore& aStore, qint64 /*aCompanyId*/, qint64 aInvoiceId, const QString& aReason, qint64 aUserXId) {
    const QString reason = aReason.trimmed();
    QString no;
    int status = 0;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DocumentNo\", d.\"StatusId\" FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" "
                                                 "WHERE d.\"Id\" = ?"),
                                  {aInvoiceId});
        if (!q.next()) {
            q.finish();
            return TResult::Refused(QStringLiteral("O documento não existe."), aInvoiceId);
        }
        no = q.value(0).toString();
        status = q.value(1).toInt();
        q.finish();
    }
    if (status == kSettleCanceled) return TResult::Refused(QStringLiteral("O documento %1 já está anulado.").arg(no), aInvoiceId);
    if (reason.isEmpty()) return TResult::Refused(QStringLiteral("Indique o motivo da anulação."), aInvoiceId);
    // FirstKey is used here to read a count, not a key. An invoice emptied under a receipt in
    // force would be owed again when that receipt is cancelled, because CancelPayment adds the
    // amount back to the account. Receipts already cancelled do not stand in the way.
    const qint64 receipts = FirstKey(aStore,
                                     QStringLiteral("SELECT COUNT(*) FROM \"PayItem\" i JOIN \"CurAcct\" a ON a.\"Id\" = i.\"CurAcctId\" "
                                                    "JOIN \"Documen\" r ON r.\"Id\" = i.\"PaymentId\" WHERE a.\"DocumenId\" = ? AND r.\"StatusId\" <> ?"),
                                     {aInvoiceId, kSettleCanceled});
    if (receipts > 0) return TResult::Refused(QStringLiteral("O Documento já tem liquidações emitidas."), aInvoiceId);
    // A credit note in force already undid part of it: that one is cancelled first.
    const qint64 credits = FirstKey(aStore,
                                    QStringLiteral("SELECT COUNT(*) FROM \"InvRef\" r JOIN \"InvItem\" o ON o.\"Id\" = r.\"InvItemIdOr\" "
                                                   "JOIN \"InvItem\" n ON n.\"Id\" = r.\"InvItemId\" JOIN \"Documen\" c ON c.\"Id\" = n.\"InvoiceId\" "
                                                   "WHERE o.\"InvoiceId\" = ? AND c.\"StatusId\" <> ?"),
                                    {aInvoiceId, kSettleCanceled});
    // The count goes from the lines of this invoice, through InvRef, to the lines that credit them
    // and their document. One credited line in a note not cancelled is enough to refuse.
    if (credits > 0)
        return TResult::Refused(QStringLiteral("O documento %1 tem notas de crédito emitidas: anule-as primeiro.").arg(no), aInvoiceId);

    const TDateTime now = NowOf(aStore);
    // Quotas it paid owe again what its lines paid of them.
    {
        QHash<qint64, QPair<double, double>> paid;  // quota -> (paid, discounted)
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"PerPayId\", l.\"AmountTotal\", l.\"DiscountAmount\" FROM \"ItemPP\" p "
                                                 "JOIN \"InvItem\" l ON l.\"Id\" = p.\"InvItemId\" WHERE l.\"InvoiceId\" = ?"),
                                  {aInvoiceId});
        // Several lines can pay the same quota, so their amounts are added up first: lines of 20
        // and 15 on one quota take 35 off in a single update. A quota seen for the first time
        // starts at (0, 0).
        while (q.next()) {
            paid[q.value(0).toLongLong()].first += q.value(1).toDouble();
            paid[q.value(0).toLongLong()].second += q.value(2).toDouble();
        }
        q.finish();
        SettleReopenQuotas(aStore, paid, now);
    }
    // Pending products it delivered are pending again.
    SettleRun(aStore,
              QStringLiteral("UPDATE main.\"PenProd\" SET \"PenProdStatusId\" = ?, \"RecVersion\" = ? WHERE \"PenProdStatusId\" = ? AND \"Id\" IN "
                             "(SELECT \"PenProdId\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? AND \"PenProdId\" IS NOT NULL)"),
              {int(TPenProdStatus::PenProdStatusPending), now.Ms(), int(TPenProdStatus::PenProdStatusPayed), aInvoiceId});
    // It owes nothing any more, and what it moved in the till goes back.
    SettleRun(aStore, QStringLiteral("UPDATE main.\"CurAcct\" SET \"PendingDebit\" = 0, \"PendingCredit\" = 0, \"RecVersion\" = ? WHERE \"DocumenId\" = ?"),
              {now.Ms(), aInvoiceId});
    TObjectArena arena;
    // Movements made with the sale are recognised by their text, which has to equal the document
    // number exactly, and by having no payment link. Those of receipts have the link and are left
    // to CancelPayment, and earlier reversals have a longer text.
    for (qint64 m : aStore.Keys(TAccMov::StaticMeta, QStringLiteral("\"PaymentId\" IS NULL AND \"AccMovTypeId\" = ? AND \"Description\" = ?"),
                                {int(TAccMovType::amtDocument), no}))
        SettleReverseMovement(aStore, arena, m, QStringLiteral("Anulação %1").arg(no), aUserXId, now);
    ServerStock::CancelDocument(aStore, aInvoiceId);
    SettleMarkCanceled(aStore, aInvoiceId, reason, aUserXId);
    return TResult::Done(aInvoiceId);
}

// Issues a credit note for chosen lines of an invoice, each with its full quantity. The note
// copies the customer, the prices and the discounts of the original, gets its totals from the same
// calculation as a sale and, when a payment means is chosen, books the refund. The original
// document is read but not written; the link from line to line records what was credited.
TResult ConvertToCredit(TServerStore& aStore, const TCreditRequest& aRequest) {
    TObjectArena arena;
    auto* origin = LoadAs<TInvoice>(aStore, aRequest.InvoiceId, arena);
    if (!origin) return TResult::Refused(QStringLiteral("O documento não existe."), aRequest.InvoiceId);
    if (origin->StatusId() == kSettleCanceled)
        return TResult::Refused(QStringLiteral("O documento %1 está anulado.").arg(origin->DocumentNo()), origin->Id());
    if (origin->MultiplierFlag() < 0)
        return TResult::Refused(QStringLiteral("O documento %1 é um documento de crédito.").arg(origin->DocumentNo()), origin->Id());
    const QString reason = aRequest.Reason.trimmed();
    if (const QString refusal = SettleReasonRefusal(reason, "Indique o motivo da nota de crédito."); !refusal.isEmpty())
        return TResult::Refused(refusal, origin->Id());
    if (aRequest.Lines.isEmpty()) return TResult::Refused(QStringLiteral("Selecione pelo menos uma linha."), origin->Id());

    // The lines chosen, in the invoice's order; each credited once.
    const QSet<qint64> chosen(aRequest.Lines.cbegin(), aRequest.Lines.cend());
    // Walking the original's own lines keeps their order whatever order the request gives. A line
    // named twice counts once, because the request was turned into a set.
    QList<TInvItem*> lines;
    for (TInvItem* l : origin->InvItemList())
        if (chosen.contains(l->Id())) lines << l;
    // Fewer lines found than keys asked for means that a key belongs to another document or to
    // none. A request for 5, 5 and 7 makes a set of two and passes when both are lines of this
    // invoice.
    if (lines.size() != chosen.size()) return TResult::Refused(QStringLiteral("Uma das linhas escolhidas não pertence ao documento."), origin->Id());
    // One credit note in force per line. When that note has been cancelled the line may be
    // credited again.
    for (const TInvItem* l : lines) {
        const QString credited = SettleCell(aStore,
                                            QStringLiteral("SELECT c.\"DocumentNo\" FROM \"InvRef\" r JOIN \"InvItem\" n ON n.\"Id\" = r.\"InvItemId\" "
                                                           "JOIN \"Documen\" c ON c.\"Id\" = n.\"InvoiceId\" WHERE r.\"InvItemIdOr\" = ? AND c.\"StatusId\" <> ? "
                                                           "LIMIT 1"),
                                            {l->Id(), kSettleCanceled})
                                     .toString();
        if (!credited.isEmpty())
            return TResult::Refused(QStringLiteral("A linha %1 (%2) já foi creditada na nota de crédito %3.")
                                        .arg(l->LineNumber())
                                        .arg(l->Description().ValueOr(QString()), credited),
                                    origin->Id());
    }

    // The series' credit type: a customer (or supplier) invoice type that credits the current account.
    const qint64 seriesKey = FirstKey(aStore, QStringLiteral("SELECT \"DocSctId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()});
    const qint64 originType = FirstKey(aStore, QStringLiteral("SELECT \"DocSettId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()});
    // The type of the original decides, not its entity: NewPayment looks the entity up among the
    // suppliers, while here an invoice type found in InvSeSu makes it a supplier's document.
    const bool supplier = FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"InvSeSu\" WHERE \"Id\" = ?"), {originType}) > 0;
    // Looks among the types the series has enabled for one of the same kind whose CurrentAccountId
    // has the sign of a credit; the lowest link wins. With none the request is refused before
    // anything is built.
    const qint64 creditType = FirstKey(aStore,
                                       QStringLiteral("SELECT t.\"Id\" FROM \"DocScSt\" l JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" "
                                                      "JOIN \"%1\" k ON k.\"Id\" = t.\"Id\" WHERE l.\"DocSctId\" = ? AND l.\"Enabled\" = 1 "
                                                      "AND t.\"Enabled\" = 1 AND t.\"CurrentAccountId\" %2 0 ORDER BY l.\"Id\" LIMIT 1")
                                           // A customer's credit note credits the account (-1); a supplier's, the supplier's (1).
                                           .arg(supplier ? QStringLiteral("InvSeSu") : QStringLiteral("InvSeCu"),
                                                supplier ? QStringLiteral(">") : QStringLiteral("<")),
                                       {seriesKey});
    if (creditType == 0) return TResult::Refused(QStringLiteral("A série do documento %1 não tem nota de crédito.").arg(origin->DocumentNo()));

    const qint64 companyKey = FirstKey(aStore, QStringLiteral("SELECT \"CompanyId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()});
    const qint64 clubKey =
        aRequest.ClubId > 0 ? aRequest.ClubId : FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()});
    // The refund: paid out of the caller's till, or left as credit.
    auto movements = std::make_unique<TDBList<TAccMov>>();
    // Stays 0 when no money goes back. The refund movement further down is made just when this is
    // set.
    qint64 till = 0;
    if (aRequest.PayMechId != kSettleNone && aRequest.PayMechId != 0) {
        if (!aStore.ClassOf(TPayMech::StaticMeta, aRequest.PayMechId))
            return TResult::Refused(QStringLiteral("O meio de pagamento escolhido não existe."), origin->Id());
        // An account named in the request wins over the caller's till. Without either the credit
        // note is refused, rather than issued with the refund left unbooked.
        till = aRequest.AccountId > 0 ? aRequest.AccountId : SettleTill(aStore, companyKey, clubKey, aRequest.UserXId);
        if (!till) return TResult::Refused(QStringLiteral("Não existe uma conta caixa para devolver o valor."), origin->Id());
    }

    // The sign of the note is in MultiplierFlag alone. Quantities, prices and totals are copied as
    // they are, so the checks that compare credited with original lines compare like with like.
    auto* note = arena.Make<TInvoice>();
    note->SetMultiplierFlag(-1);
    note->SetVATIncluded(origin->VATIncluded());
    note->SetGuid(QUuid::createUuid().toString());
    note->SetEntityName(origin->EntityName());
    note->SetEntityCode(origin->EntityCode());
    note->SetTaxRegistrationNr(origin->TaxRegistrationNr());
    note->SetCompanyTaxRegistrationNr(origin->CompanyTaxRegistrationNr());
    note->SetDocEntityTypeId(origin->DocEntityTypeId());
    note->SetHealthSystem(origin->HealthSystem());
    note->SetEntityId(Ref<TEntity>(arena, FirstKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()})));
    note->SetDocSctId(Ref<TDocSct>(arena, seriesKey));
    note->SetDocSettId(dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, creditType, arena)));
    note->SetClubId(Ref<TClub>(arena, clubKey));
    note->SetCurrencId(Ref<TCurrenc>(arena, FirstKey(aStore, QStringLiteral("SELECT \"CurrencId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()})));
    note->SetCountryIdE(Ref<TCountry>(arena, FirstKey(aStore, QStringLiteral("SELECT \"CountryIdE\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()})));
    const TDateTime now = NowOf(aStore);
    note->SetPayLimit(now);
    note->SetPaymentLimit(now);
    note->SetRemarks(reason);
    if (auto* adds = LoadAs<TDocAdds>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"DocAddsId\" FROM \"Documen\" WHERE \"Id\" = ?"), {origin->Id()}),
                                      arena)) {
        // This is the field in which a cancellation leaves its reason. The note starts without
        // one; the reason for crediting goes into its remarks and its line references instead.
        adds->SetStatusReason(TNullable<QString>());
        note->SetDocAddsId(adds);  // saved as a new row with new addresses
    }

    // Lines: copies of the chosen ones, each naming its origin.
    int number = 0;
    for (const TInvItem* o : lines) {
        auto* l = arena.Make<TInvItem>();
        l->SetLineNumber(++number);
        l->SetProductCode(o->ProductCode());
        l->SetDescription(o->Description());
        l->SetDescription2(o->Description2());
        l->SetUnitOfMeasure(o->UnitOfMeasure());
        l->SetUnitCostPrice(o->UnitCostPrice());
        l->SetQuantity(o->Quantity());
        l->SetUnitPrice(o->UnitPrice());
        l->SetUnitPriceWithTax(o->UnitPriceWithTax());
        l->SetTaxPercent(o->TaxPercent());
        l->SetDiscount1(o->Discount1());
        l->SetDiscount2(o->Discount2());
        l->SetDiscount3(o->Discount3());
        l->SetDiscountGlobal(o->DiscountGlobal());
        l->SetDiscountAmount(o->DiscountAmount());
        // A line saved with its rate only takes the catalogue's tax of that rate.
        l->SetTaxGroup(!o->TaxGroup().IsNull() ? o->TaxGroup()
                                               : TNullable<qint32>(qint32(FirstKey(aStore,
                                                                                   QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = ? "
                                                                                                  "ORDER BY \"Id\" LIMIT 1"),
                                                                                   {o->TaxPercent()}))));
        l->SetNetTotal(o->NetTotal());
        l->SetAmountTotal(o->AmountTotal());
        // Set to 0 whatever the original line says.
        l->SetMoveStock(0);
        l->SetProdTypId(o->ProdTypId());
        // The column name becomes part of the SQL text, so this must be called with fixed column
        // names and never with a value from the request.
        const auto key = [&](const char* aColumn) {
            return FirstKey(aStore, QStringLiteral("SELECT \"%1\" FROM \"InvItem\" WHERE \"Id\" = ?").arg(QString::fromLatin1(aColumn)), {o->Id()});
        };
        l->SetProductId(Ref<TProduct>(arena, key("ProductId")));
        l->SetSaleManId(Ref<TSaleMan>(arena, key("SaleManId")));
        l->SetTrainerId(Ref<TTrainer>(arena, key("TrainerId")));
        l->SetNutrioId(Ref<TNutrio>(arena, key("NutrioId")));
        l->SetInvoiceId(note);
        // Names the original document by number and its line by key. The line key is what the
        // checks for lines already credited go by; the number and the reason are what
        // InvoiceForDetail shows on the note's line.
        auto* ref = arena.Make<TInvRef>();
        ref->SetReason(reason);
        ref->SetDocumentNoOr(origin->DocumentNo());
        ref->SetInvItemId(l);
        // By key only: the link owns its row in the mapping, and the origin line of an issued document is never written again.
        TInvRef::StaticMeta.FindField("FInvItemIdOr")->Link(ref).SetDescriptor(
            TProxyDescriptor{QStringLiteral("link"), QVariant(o->Id()), QStringLiteral("TInvItem"), QString()});
        l->InvRefList().Add(ref);
        note->InvItemList().Add(l);
    }

    // Tax rows and totals from the lines credited, by the calculation every
    // document is issued with (an invoice saved without tax rows credits its tax too).
    TInvoiceCalculation calculation;
    // Works on the lines just added, so they all have to be in the list first. The totals it sets
    // are used below for the withholding, the refund and the quotas.
    if (const QString refusal = ServerIssuing::Compute(aStore, *note, *note->DocSettId(), calculation, arena); !refusal.isEmpty())
        return TResult::Rejected(refusal);
    // When every line is credited the withholding is copied as it stands, which avoids a cent lost
    // in rounding.
    const bool whole = lines.size() == origin->InvItemList().Count();
    // The withholding in proportion to what is credited.
    double held = 0;
    for (const TDocHold* h : origin->DocHoldList()) {
        auto* row = arena.Make<TDocHold>();
        row->SetTaxpercent(h->Taxpercent());
        row->SetTaxTypeId(h->TaxTypeId());
        row->SetDescription(h->Description());
        row->SetTaxHoldId(Ref<TTaxHold>(arena, FirstKey(aStore, QStringLiteral("SELECT \"TaxHoldId\" FROM \"DocHold\" WHERE \"Id\" = ?"), {h->Id()})));
        // An original of 123.00 with 25.00 withheld, credited for 61.50, gives 25 * 61.50 / 123 =
        // 12.50. An original with a total of 0 takes the full amount, since there is nothing to
        // divide by.
        const double amount = whole || origin->GrossTotal() == 0 ? h->TaxAmount()
                                                                  : SettleCents(h->TaxAmount() * note->GrossTotal() / origin->GrossTotal());
        row->SetTaxAmount(amount);
        row->SetDocumenId(note);
        note->DocHoldList().Add(row);
        held += amount;
    }
    if (till) {
        // The withheld part was never paid by the customer and does not go back: 61.50 credited
        // with 12.50 withheld refunds 49.00.
        const double refund = SettleCents(note->GrossTotal() - held);
        auto* m = arena.Make<TAccMov>();
        m->SetAccountId(RefAny<TAccount>(arena, till));
        m->SetPayMechId(RefAny<TPayMech>(arena, aRequest.PayMechId));
        m->SetDebit(refund);
        // What went back to the customer, as a size: the debit says the direction.
        m->SetReceived(refund);
        movements->Add(m);
    }
    // No TIssueKnown is passed here, unlike in IssueSale. Without a refund the list of movements
    // is null.
    const TResult issued = IssueDocument(aStore, note, till ? movements.get() : nullptr, aRequest.UserXId);
    // The quotas are touched after the note has really been issued; a refused note leaves them
    // paid.
    if (!issued.Success) return issued;
    // The quotas the credited lines paid owe again what the note credits of
    // them: pending again, whether the money went back or stays as credit.
    QHash<qint64, QPair<double, double>> credited;
    // Pairs the lines by position, which holds because the note's lines were added in the order of
    // this list. The quota comes from the original line, as the note's lines have no quota link,
    // and the amounts from the note, as calculated for it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TInvItem* l = note->InvItemList().At(i);
        for (qint64 quota : AllKeys(aStore, QStringLiteral("SELECT \"PerPayId\" FROM \"ItemPP\" WHERE \"InvItemId\" = ?"), {lines.at(i)->Id()})) {
            credited[quota].first += l->AmountTotal();
            credited[quota].second += l->DiscountAmount();
        }
    }
    SettleReopenQuotas(aStore, credited, now);
    return issued;
}

// ---------------------------------------------------------------- reads

// The withholdings of some documents and what receipts still in force
// settled of them, as SettleHoldLeft gives them, in two grouped statements
// for all of them at once rather than two statements a document.
struct TSettleHolds {
    double Left = 0, Percent = 0;
};
// Documents without a withholding row are absent from the result, and looking them up gives zeros.
// The figures have to stay the same as those of SettleHoldLeft, because lists use this one and
// receipts the other.
QHash<qint64, TSettleHolds> SettleHoldsLeft(TServerStore& aStore, const QList<qint64>& aDocuments) {
    QHash<qint64, TSettleHolds> out;
    if (aDocuments.isEmpty()) return out;
    QStringList keys;
    keys.reserve(aDocuments.size());
    // The keys travel as one JSON text such as [12,15], which json_each opens into rows. A
    // placeholder for each key would run into SQLite's limit on bound values when the list is
    // long.
    for (qint64 k : aDocuments) keys << QString::number(k);
    const QString json = QLatin1Char('[') + keys.join(QLatin1Char(',')) + QLatin1Char(']');
    QHash<qint64, double> held;
    {
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT \"DocumenId\", COALESCE(SUM(\"TaxAmount\"), 0), COALESCE(MAX(\"Taxpercent\"), 0) FROM \"DocHold\" "
                                              "WHERE \"DocumenId\" IN (SELECT value FROM json_each(?)) GROUP BY \"DocumenId\""),
                               {json});
        while (q.Next()) {
            held.insert(q.Int(0), q.Real(1));
            // Sets the percent even when the amounts add up to 0; Left then stays 0.
            out[q.Int(0)].Percent = q.Real(2);
        }
    }
    QHash<qint64, double> settled;
    {
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT a.\"DocumenId\", COALESCE(SUM(i.\"AmountTaxTotal\"), 0) FROM \"PayItem\" i "
                                              "JOIN \"CurAcct\" a ON a.\"Id\" = i.\"CurAcctId\" JOIN \"Documen\" r ON r.\"Id\" = i.\"PaymentId\" "
                                              "WHERE a.\"DocumenId\" IN (SELECT value FROM json_each(?)) AND r.\"StatusId\" <> ? GROUP BY a.\"DocumenId\""),
                               {json, kSettleCanceled});
        while (q.Next()) settled.insert(q.Int(0), q.Real(1));
    }
    // A document that no receipt has settled is missing from the second table, and value() gives 0
    // for it, so all of its withholding is left.
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        if (it.value() != 0) out[it.key()].Left = SettleCents(std::fabs(it.value()) - std::fabs(settled.value(it.key())));
    return out;
}

// Lists the open documents that match the filter, oldest first. The rows are read once with their
// raw pending sides, the withholding is fetched for the few that have any, and then the signed
// pending value is worked out and the list sorted. CROSS JOIN keeps SQLite from changing the order
// of the two tables when no entity is given.
QList<TPendingRow> PendingRows(TServerStore& aStore, const TPendingFilter& aFilter) {
    QString where = QStringLiteral("d.\"StatusId\" <> ?");
    // Placeholders are filled by position, so each condition added to the text must add its value
    // here at the same point. A filter field of 0 or less adds no condition and does not limit the
    // list.
    QVariantList values{kSettleCanceled};
    if (aFilter.EntityId > 0) {
        where += QStringLiteral(" AND d.\"EntityId\" = ?");
        values << aFilter.EntityId;
    }
    if (aFilter.CompanyId > 0) {
        where += QStringLiteral(" AND d.\"CompanyId\" = ?");
        values << aFilter.CompanyId;
    }
    if (aFilter.ClubId > 0) {
        where += QStringLiteral(" AND d.\"ClubId\" = ?");
        values << aFilter.ClubId;
    }
    // A supplier's document is one issued to a supplier; every other is a customer's.
    if (aFilter.DocEntityType == 1) where += QStringLiteral(" AND d.\"EntityId\" IN (SELECT \"Id\" FROM \"Supplie\")");
    else if (aFilter.DocEntityType == 0) where += QStringLiteral(" AND d.\"EntityId\" NOT IN (SELECT \"Id\" FROM \"Supplie\")");
    if (!aFilter.DueBy.IsZero()) {
        // Due by the day given, whatever its hour.
        where += QStringLiteral(" AND d.\"PayLimit\" > 0 AND d.\"PayLimit\" < ?");
        // A day given as the 10th at 15:30 becomes "before the 11th at 00:00", so everything due
        // on the 10th is in. Documents without a due date are left out by the test for a value
        // above 0.
        values << TDateTime::FromDate(aFilter.DueBy.Date()).AddDays(1).Ms();
    }
    // The few series, currencies and clubs by key, rather than joined on every row.
    const QHash<qint64, QString> series = NamesByKey(aStore, QStringLiteral("SELECT \"Id\", \"Description\" FROM \"DocSct\""));
    const QHash<qint64, QString> currencies = NamesByKey(aStore, QStringLiteral("SELECT \"Id\", \"CurrencyCode\" FROM \"Currenc\""));
    const QHash<qint64, QString> clubs = NamesByKey(aStore, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));
    // Keeps the two raw sides beside the row, because the signed pending value cannot be worked
    // out until the withholding has been read.
    struct TRead {
        TPendingRow Row;
        double PendingDebit = 0, PendingCredit = 0;
        bool Holds = false;
    };
    std::vector<TRead> read;
    QList<qint64> withholding;
    {
        // Straight on the statement: a customer's whole ledger can be long.
        TServerStore::TQuery q(
            aStore,
            QStringLiteral("SELECT d.\"Id\", d.\"StatusId\", d.\"DocumentNo\", a.\"PendingDebit\", a.\"PendingCredit\", d.\"DocumentDate\", "
                           "d.\"PayLimit\", d.\"DocSctId\", d.\"CurrencId\", d.\"DocSettId\", d.\"CompanyId\", d.\"ClubId\", d.\"MultiplierFlag\", "
                           "i.\"Id\" IS NOT NULL, "
                           // Whether the document withholds: few do, and only those are read further.
                           "EXISTS (SELECT 1 FROM \"DocHold\" h WHERE h.\"DocumenId\" = d.\"Id\"), "
                           "d.\"EntityId\", d.\"EntityName\", d.\"EntityCode\", d.\"GrossTotal\" "
                           "FROM %1 LEFT JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" WHERE ")
                    // One customer's documents come off the customer's index; all
                    // of them from the open accounts, whose settled rows need no document.
                    .arg(aFilter.EntityId > 0 ? QStringLiteral("\"Documen\" d JOIN \"CurAcct\" a ON a.\"DocumenId\" = d.\"Id\"")
                                              : QStringLiteral("\"CurAcct\" a CROSS JOIN \"Documen\" d ON d.\"Id\" = a.\"DocumenId\"")) +
                where + QStringLiteral(" AND (a.\"PendingDebit\" <> 0 OR a.\"PendingCredit\" <> 0)"),
            values);
        while (q.Next()) {
            // The reference holds until the next emplace_back, which may move the whole vector;
            // nothing may keep it beyond this turn of the loop.
            TRead& e = read.emplace_back();
            TPendingRow& r = e.Row;
            // The numbers are positions in the SELECT list above. A column added anywhere but at
            // the end shifts all those after it.
            r.DocumenId = q.Int(0);
            r.StatusId = int(q.Int(1));
            r.DocumentNo = q.Text(2);
            e.PendingDebit = q.Real(3);
            e.PendingCredit = q.Real(4);
            r.Date = TDateTime::FromMs(q.Int(5));
            r.PayLimit = TDateTime::FromMs(q.Int(6));
            r.SeriesDesc = series.value(q.Int(7));
            r.Currency = currencies.value(q.Int(8));
            r.TypeId = q.Int(9);
            r.CompanyId = q.Int(10);
            r.ClubId = q.Int(11);
            r.Multiplier = int(q.Int(12));
            r.Invoice = (q.Int(13) != 0);
            e.Holds = q.Int(14) != 0;
            r.EntityId = q.Int(15);
            r.EntityName = q.Text(16);
            r.EntityCode = q.Text(17);
            r.Total = q.Real(18);
            r.ClubName = clubs.value(r.ClubId);
            if (e.Holds) withholding << r.DocumenId;
        }
    }
    const QHash<qint64, TSettleHolds> holds = SettleHoldsLeft(aStore, withholding);
    // By date, sorted here (SQLite's sort of these wide rows took longer
    // than the reading), through their keys: the rows themselves are heavy to move.
    struct TAt {
        qint64 Ms, Id;
        size_t Row;
    };
    std::vector<TAt> order;
    order.reserve(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        TRead& e = read[i];
        // Goes through TSettleOpen so that sign and rounding are the ones a receipt is checked
        // with; the value listed here is the most that NewPayment accepts for the document.
        TSettleOpen open;
        open.DocumenId = e.Row.DocumenId;
        open.PendingDebit = e.PendingDebit;
        open.PendingCredit = e.PendingCredit;
        if (e.Holds) {
            const TSettleHolds h = holds.value(e.Row.DocumenId);
            open.HoldLeft = h.Left;
            open.HoldPercent = h.Percent;
        }
        e.Row.Pending = open.Pending();
        // A rest that rounds to 0, such as 0.004, passes the query's test but is nothing a receipt
        // could settle, so its row is dropped.
        if (e.Row.Pending == 0) continue;
        e.Row.HoldLeft = open.HoldLeft;
        e.Row.HoldPercent = open.HoldPercent;
        order.push_back({e.Row.Date.Ms(), e.Row.DocumenId, i});
    }
    // Documents with the same date and time are ordered by key, which makes the order the same at
    // every call.
    std::sort(order.begin(), order.end(), [](const TAt& a, const TAt& b) { return a.Ms != b.Ms ? a.Ms < b.Ms : a.Id < b.Id; });
    QList<TPendingRow> sorted;
    sorted.reserve(qsizetype(order.size()));
    // Each position occurs once in the order, so a row can be moved out; the rows left in the
    // first vector are not used again.
    for (const TAt& at : order) sorted << std::move(read[at.Row].Row);
    return sorted;
}

// The views belong to the caller's arena, so the list is good for as long as that arena lives.
// Without an entity the answer is empty: a filter with no entity would otherwise list the open
// documents of everyone.
QList<TDocumentView*> PendingDocuments(TServerStore& aStore, qint64 aEntityId, TObjectArena& aArena) {
    QList<TDocumentView*> out;
    if (aEntityId <= 0) return out;
    TPendingFilter filter;
    filter.EntityId = aEntityId;
    for (const TPendingRow& r : PendingRows(aStore, filter)) {
        auto* v = aArena.Make<TDocumentView>();
        v->SetDocumenId(qint32(r.DocumenId));
        v->SetIsInvoice(r.Invoice);
        v->SetDocumentDate(r.Date);
        v->SetPayLimit(r.PayLimit);
        v->SetDocumentNo(r.DocumentNo);
        v->SetPendingTotal(r.Pending);
        // Total and pending are the same figure here, the value still open, not the full amount
        // the document was issued for.
        v->SetTotal(r.Pending);
        // The withholding takes the sign of the pending value, the same way NewPayment stores it
        // on a receipt line.
        v->SetTaxHoldAmount(r.Pending > 0 ? r.HoldLeft : -r.HoldLeft);
        v->SetTaxHoldPercent(r.HoldPercent);
        v->SetDocSctDesc(r.SeriesDesc);
        v->SetDocSettId(qint32(r.TypeId));
        v->SetStatusId(r.StatusId);
        v->SetCurrencyCode(r.Currency);
        v->SetCompanyId(qint32(r.CompanyId));
        v->SetClubId(qint32(r.ClubId));
        v->SetMultiplierFlag(r.Multiplier);
        out << v;
    }
    return out;
}

// ---------------------------------------------------------------- detail views

namespace {

// "Creditado" when the credit notes in force credit every line of the
// document whole (quantity and amount), "Creditado parcialmente" when they
// credit part of it, empty when none does.
QString SettleCreditedState(TServerStore& aStore, qint64 aInvoiceId) {
    qint64 lines = 0, whole = 0, touched = 0;
    // The test for notes in force is part of the join, not of the WHERE, so a line credited just
    // by a cancelled note stays in the result with a count of 0. As a WHERE condition it would
    // drop the line, and the document could look fully credited. Its placeholder stands first in
    // the text, so the status is bound before the document.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT l.\"Quantity\", l.\"AmountTotal\", COALESCE(SUM(n.\"Quantity\"), 0), COALESCE(SUM(n.\"AmountTotal\"), 0), "
                                             "COUNT(n.\"Id\") FROM \"InvItem\" l LEFT JOIN \"InvRef\" r ON r.\"InvItemIdOr\" = l.\"Id\" "
                                             "LEFT JOIN \"InvItem\" n ON n.\"Id\" = r.\"InvItemId\" AND EXISTS (SELECT 1 FROM \"Documen\" c "
                                             "WHERE c.\"Id\" = n.\"InvoiceId\" AND c.\"StatusId\" <> ?) WHERE l.\"InvoiceId\" = ? GROUP BY l.\"Id\""),
                              {kSettleCanceled, aInvoiceId});
    while (q.next()) {
        ++lines;
        if (q.value(4).toLongLong() == 0) continue;
        ++touched;
        // A line counts as whole when the credited quantity and the credited amount both reach its
        // own. For a line of 2 units and 20.00, a credit of 2 units and 15.00 is partial. The
        // small allowance on the quantity absorbs the rounding of doubles.
        if (q.value(2).toDouble() + 1e-9 >= q.value(0).toDouble() && SettleCents(q.value(3).toDouble()) >= SettleCents(q.value(1).toDouble())) ++whole;
    }
    q.finish();
    if (touched == 0) return QString();
    // Lines never credited count in the total but not as whole: with two lines, one of them fully
    // credited, the document is credited in part.
    return whole == lines ? QStringLiteral("Creditado") : QStringLiteral("Creditado parcialmente");
}

// The header every detail shares: the document row, its type, its issuer and its customer.
template <typename TView>
bool SettleFillDetailHeader(TServerStore& aStore, qint64 aId, const char* aTable, TView& v) {
    // The table named by the caller is joined on the document's key, so a receipt asked for as an
    // invoice gives no row and the answer is false. The name goes into the SQL text and must be
    // one of the callers' fixed names. The other tables are joined loosely: a document without
    // issuer data or status user is still shown.
    QSqlQuery& q = aStore.Run(
        (QStringLiteral("SELECT d.\"Id\", d.\"DocumentYear\", d.\"DocumentNr\", d.\"DocumentDate\", d.\"StatusId\", d.\"StatusDateTime\", "
                       "d.\"DocumentNo\", a.\"StatusReason\", d.\"SystemEntry\", d.\"MultiplierFlag\", d.\"Issued\", t.\"Name\", ") +
                       ServerKit::LoginPersonNameColumn() + QStringLiteral(", "
                       "d.\"Remarks\", d.\"EntityId\", d.\"EntityName\", d.\"EntityCode\", d.\"TaxRegistrationNr\", co.\"Id\", co.\"Name\", "
                       "co.\"BusinessName\", co.\"TaxRegistrationNr\", d.\"GrossTotal\", d.\"NetTotal\", d.\"TaxAmount\", d.\"DiscountTotal\", "
                       "cu.\"CurrencyCode\", d.\"DocSettId\", d.\"DocEntityTypeId\" "
                       "FROM \"Documen\" d JOIN \"%1\" x ON x.\"Id\" = d.\"Id\" LEFT JOIN \"DocAdds\" a ON a.\"Id\" = d.\"DocAddsId\" "
                       "LEFT JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" LEFT JOIN \"UserX\" u ON u.\"Id\" = d.\"UserXIdStatus\"") +
                       ServerKit::LoginPersonJoin() +
                       QStringLiteral("LEFT JOIN \"Company\" co ON co.\"Id\" = d.\"CompanyId\" LEFT JOIN \"Currenc\" cu ON cu.\"Id\" = d.\"CurrencId\" "
                       "WHERE d.\"Id\" = ?"))
            .arg(QString::fromLatin1(aTable)),
        {aId});
    if (!q.next()) {
        q.finish();
        return false;
    }
    // The values are read strictly in the order of the SELECT list, the login name column
    // included. A column added or removed there needs the same change at the same place here.
    int i = 0;
    v.SetId(q.value(i++).toInt());
    v.SetDocumentYear(q.value(i++).toInt());
    v.SetDocumentNr(q.value(i++).toInt());
    v.SetDocumentDate(TDateTime::FromMs(q.value(i++).toLongLong()).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
    const int status = q.value(i++).toInt();
    v.SetStatusId(status);
    v.SetStatusDateTime(TDateTime::FromMs(q.value(i++).toLongLong()));
    v.SetDocumentNo(q.value(i++).toString());
    v.SetStatusReason(q.value(i++).toString());
    v.SetSystemEntry(TDateTime::FromMs(q.value(i++).toLongLong()));
    v.SetMultiplierFlag(q.value(i++).toInt());
    v.SetIssued(q.value(i++).toInt());
    v.SetDocumentName(q.value(i++).toString());
    v.SetStatusUserName(q.value(i++).toString());
    v.SetNote(q.value(i++).toString());
    v.SetStatusDescription(status == kSettleCanceled ? QStringLiteral("Documento anulado") : QStringLiteral("Normal"));
    // Own() takes the new view over and returns a plain pointer to fill it through, so nothing
    // here has to free it.
    auto* client = v.DocumentClientLink().Own(std::make_unique<TDocumentClientView>());
    client->SetId(q.value(i++).toInt());
    client->SetEntityName(q.value(i++).toString());
    client->SetEntityCode(q.value(i++).toString());
    client->SetTaxRegistrationNr(q.value(i++).toString());
    auto* company = v.DocumentCompanyLink().Own(std::make_unique<TDocumentCompanyView>());
    company->SetId(q.value(i++).toInt());
    company->SetName(q.value(i++).toString());
    company->SetBusinessName(q.value(i++).toString());
    company->SetTaxRegistrationNr(q.value(i++).toString());
    auto* total = v.DocumentTotalLink().Own(std::make_unique<TDocumentTotalView>());
    total->SetId(v.Id());
    total->SetGrossTotal(q.value(i++).toDouble());
    total->SetNetTotal(q.value(i++).toDouble());
    total->SetTaxAmount(q.value(i++).toDouble());
    total->SetDiscountTotal(q.value(i++).toDouble());
    total->SetCurrencyCode(q.value(i++).toString());
    // The last two columns are read for both kinds of view, although each kind has a setter for
    // just one of them. That keeps the reading independent of the view.
    const qint64 typeId = q.value(i++).toLongLong();
    const int entityType = q.value(i++).toInt();
    q.finish();
    // The choice is made at compile time: with an ordinary if both setters would have to exist in
    // both views, and the code would not compile.
    if constexpr (std::is_same_v<TView, TInvoiceView>) v.SetDocumentSettId(qint32(typeId));
    else v.SetDocEntityTypeId(entityType);
    (void)typeId;
    (void)entityType;
    // A customer's name is the document's; one kept without it shows the record's.
    if (client->EntityName().isEmpty() && client->Id() > 0)
        client->SetEntityName(SettleCell(aStore, QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {client->Id()}).toString());
    // Withholding is shown for invoices; for a receipt it stays 0 in the totals, and its lines
    // carry their own share.
    double hold = 0;
    if constexpr (std::is_same_v<TView, TInvoiceView>)
        hold = SettleCell(aStore, QStringLiteral("SELECT COALESCE(SUM(\"TaxAmount\"), 0) FROM \"DocHold\" WHERE \"DocumenId\" = ?"), {aId}).toDouble();
    total->SetTaxHoldAmount(hold);
    // Worked from the document's totals, not from its receipts: a total of 123.00 with 25.00
    // withheld gives 98.00 whether or not anything has been settled.
    total->SetAmountPaid(SettleCents(total->GrossTotal() - hold));
    return true;
}

}  // namespace

// Gives null when the key is not positive, does not exist or belongs to a document that is not an
// invoice. The view lives in the caller's arena. The shared header comes first, since the parts
// added here use its status, key and totals.
TInvoiceView* InvoiceForDetail(TServerStore& aStore, qint64 aId, TObjectArena& aArena) {
    auto* v = aArena.Make<TInvoiceView>();
    if (aId <= 0 || !SettleFillDetailHeader(aStore, aId, "Invoice", *v)) return nullptr;
    // A cancelled document keeps "Documento anulado"; for the others the label set by the header
    // is replaced once a line has been credited.
    if (v->StatusId() != kSettleCanceled) {
        // What credit notes in force took of it: all of it, or part.
        const QString credited = SettleCreditedState(aStore, aId);
        if (!credited.isEmpty()) v->SetStatusDescription(credited);
    }
    {
        // The reference with the lowest key alone is joined to each line. A plain join would
        // repeat a line that has several references, and its amounts would appear more than once.
        QSqlQuery& q = aStore.Run(
            QStringLiteral("SELECT l.\"Id\", l.\"LineNumber\", l.\"ProductCode\", l.\"Description\", l.\"Description2\", l.\"UnitOfMeasure\", "
                           "l.\"DiscountAmount\", l.\"Discount1\", l.\"Discount2\", l.\"Discount3\", l.\"UnitPrice\", l.\"UnitCostPrice\", "
                           "l.\"TaxPercent\", l.\"Quantity\", l.\"MoveStock\", l.\"TaxGroup\", l.\"ProdTypId\", l.\"NetTotal\", l.\"DiscountGlobal\", "
                           "l.\"UnitPriceWithTax\", l.\"AmountTotal\", r.\"DocumentNoOr\", r.\"Reason\", l.\"SaleManId\", sm.\"Name\", "
                           "l.\"TrainerId\", tr.\"Name\", l.\"NutrioId\", nu.\"Name\" FROM \"InvItem\" l "
                           "LEFT JOIN \"InvRef\" r ON r.\"Id\" = (SELECT MIN(\"Id\") FROM \"InvRef\" WHERE \"InvItemId\" = l.\"Id\") "
                           "LEFT JOIN \"Entity\" sm ON sm.\"Id\" = l.\"SaleManId\" LEFT JOIN \"Entity\" tr ON tr.\"Id\" = l.\"TrainerId\" "
                           "LEFT JOIN \"Entity\" nu ON nu.\"Id\" = l.\"NutrioId\" WHERE l.\"InvoiceId\" = ? ORDER BY l.\"LineNumber\", l.\"Id\""),
            {aId});
        while (q.next()) {
            auto* item = v->DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
            // Starts again for each row, and the setters below follow the order of the SELECT
            // list.
            int i = 0;
            item->SetId(q.value(i++).toInt());
            item->SetLineNumber(q.value(i++).toInt());
            item->SetProductCode(q.value(i++).toString());
            item->SetDescription(q.value(i++).toString());
            item->SetDescription2(q.value(i++).toString());
            item->SetUnitOfMeasure(q.value(i++).toString());
            item->SetDiscountAmount(q.value(i++).toDouble());
            item->SetDiscount1(q.value(i++).toDouble());
            item->SetDiscount2(q.value(i++).toDouble());
            item->SetDiscount3(q.value(i++).toDouble());
            item->SetUnitPrice(q.value(i++).toDouble());
            item->SetUnitCostPrice(q.value(i++).toDouble());
            item->SetTaxPercent(q.value(i++).toDouble());
            item->SetQuantity(q.value(i++).toDouble());
            item->SetMoveStock(q.value(i++).toInt());
            item->SetTaxGroup(q.value(i++).toInt());
            item->SetProdTypId(q.value(i++).toInt());
            item->SetNetTotal(q.value(i++).toDouble());
            item->SetDiscountGlobal(q.value(i++).toDouble());
            item->SetUnitPriceWithTax(q.value(i++).toDouble());
            item->SetAmountTotal(q.value(i++).toDouble());
            item->SetDocumentNoOriginate(q.value(i++).toString());
            item->SetDocInvRefReason(q.value(i++).toString());
            item->SetSaleManId(q.value(i++).toInt());
            item->SetSaleManName(q.value(i++).toString());
            item->SetTrainerId(q.value(i++).toInt());
            item->SetTrainerName(q.value(i++).toString());
            item->SetNutrioId(q.value(i++).toInt());
            item->SetNutrioName(q.value(i++).toString());
        }
        q.finish();
    }
    // What is still open on it (withholding included), as a receipt would settle it.
    auto* open = v->DocumentInvoiceLink().Own(std::make_unique<TDocumentInvoiceView>());
    open->SetId(v->Id());
    const TSettleOpen o = SettleReadOpen(aStore, aId);
    // The status has to be tested as well as the account: CancelInvoice sets both pending sides to
    // 0 but leaves the withholding rows, and Pending() would then show that withholding as still
    // owed.
    open->SetPendingValue(o.CurAcctId > 0 && o.StatusId != kSettleCanceled ? o.Pending() : 0.0);
    open->SetPaymentLimit(TDateTime::FromMs(SettleCell(aStore, QStringLiteral("SELECT \"PaymentLimit\" FROM \"Invoice\" WHERE \"Id\" = ?"), {aId})
                                                .toLongLong())
                              .ToQDateTime()
                              .toString(QStringLiteral("dd-MM-yyyy")));
    // The header fills in the withheld amount, and the rate comes from here. It stays 0 for a
    // document without a current account row, whose withholding SettleReadOpen does not read.
    v->DocumentTotal()->SetTaxHoldPercent(o.HoldPercent);
    return v;
}

// Same rules as InvoiceForDetail: null for a key that is not a receipt, and a view that lives in
// the caller's arena. Below the header it lists what the receipt settled, one entry for each of
// its lines.
TPaymentView* PaymentForDetail(TServerStore& aStore, qint64 aId, TObjectArena& aArena) {
    auto* v = aArena.Make<TPaymentView>();
    if (aId <= 0 || !SettleFillDetailHeader(aStore, aId, "Payment", *v)) return nullptr;
    // The way from a receipt line to its document leads through the current account. The joins are
    // loose, so a line whose account or document cannot be found still appears, with its amounts
    // but without name and number.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT i.\"Id\", t.\"Name\", d.\"DocumentNo\", d.\"DocumentDate\", i.\"PendingAmount\", "
                                             "i.\"DiscountAmount\", i.\"AmountTotal\", i.\"AmountTaxTotal\" FROM \"PayItem\" i "
                                             "LEFT JOIN \"CurAcct\" a ON a.\"Id\" = i.\"CurAcctId\" LEFT JOIN \"Documen\" d ON d.\"Id\" = a.\"DocumenId\" "
                                             "LEFT JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" WHERE i.\"PaymentId\" = ? ORDER BY i.\"LineNumber\", i.\"Id\""),
                              {aId});
    while (q.next()) {
        auto* doc = v->DocumentInvoiceCurAcctList().Own(std::make_unique<TDocumentInvoiceCurAcctView>());
        doc->SetId(q.value(0).toInt());
        doc->SetDocumentName(q.value(1).toString());
        doc->SetDocumentNo(q.value(2).toString());
        // Without a document the date is left empty; reading the null as a number would print the
        // date that stands for 0.
        doc->SetDocumentDate(q.value(3).isNull() ? QString()
                                                 : TDateTime::FromMs(q.value(3).toLongLong()).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
        // The amount open just before this receipt, as stored on its line, not what is open today.
        // For a document of 100 of which 40 was paid it goes on showing 100.
        doc->SetPendingValue(q.value(4).toDouble());
        doc->SetDiscountValue(q.value(5).toDouble());
        doc->SetPaymentValue(q.value(6).toDouble());
        doc->SetTaxHold(q.value(7).toDouble());
    }
    q.finish();
    return v;
}

}  // namespace ServerSettlement
