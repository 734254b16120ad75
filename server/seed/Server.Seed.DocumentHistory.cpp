// The demo's history of documents and payments, after the sales customers
// exist: fourteen months up to the seed's day (the months a SAF-T file of
// the demo already covers are left alone) of monthly invoices for "V00002"
// settled by receipts (one receipt over three invoices, a cancelled receipt,
// a cancelled invoice, a credit note, the last ones overdue), "V00005" in
// credit, counter sales; three direct-debit collections (one cancelled)
// with items in every state and a bank return; online payment requests of
// both types in every state, for members and a prospect, some invoiced.
// Everything is written through the store in the seed's one transaction.

#include "Server.AreaKit.h"
#include "Server.DocumentHistory.h"
#include "Server.SalesKit.h"
#include "Server.Seed.h"
#include "Server.Settlement.h"

#include "DB.Schema.h"

#include <QHash>
#include <QSqlQuery>

using namespace ServerKit;

namespace {

struct THistoryKit {
    TServerStore& Store;
    TObjectArena Arena;
    TCompany* Company = nullptr;
    qint64 Club = 0;
    TDocSct* Series = nullptr;
    qint64 User = 0;
    TDocAdds* Adds = nullptr;
    QHash<QString, qint64> Types;
    QHash<QString, int> Numbers;  // type + year -> last number
    struct TParty {
        QString Name, Code, TaxNumber;
        bool HasTaxNumber = false;
    };
    QHash<qint64, TParty> Parties;
    int Guid = 0;

    // A document type by key (the standard ones have negative keys).
    TDocSett* TypeRef(const QString& aCode) {
        auto* t = Arena.Make<TDocSett>();
        t->SetId(Types.value(aCode));
        return t;
    }

    explicit THistoryKit(TServerStore& aStore) : Store(aStore) {}

    qint64 Type(const char* aCode) {
        const QString code = QString::fromLatin1(aCode);
        if (!Types.contains(code)) Types[code] = FirstKey(Store, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {code});
        return Types.value(code);
    }

    int NextNumber(const QString& aCode, int aYear) {
        const QString key = aCode + QString::number(aYear);
        if (!Numbers.contains(key))
            Numbers[key] = int(FirstKey(Store,
                                        QStringLiteral("SELECT COALESCE(MAX(\"DocumentNr\"), 0) FROM \"Documen\" WHERE \"DocSettId\" = ? AND "
                                                       "\"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                                        {Types.value(aCode), Series->Id(), aYear}));
        return ++Numbers[key];
    }

    // The header every document shares.
    void Header(TDocumen& d, const char* aCode, TDateTime aDate, qint64 aEntity, int aFlag) {
        const QString code = QString::fromLatin1(aCode);
        const int year = aDate.Year();
        const int number = NextNumber(code, year);
        d.SetDocumentYear(year);
        d.SetDocumentNr(number);
        d.SetDocumentDate(aDate);
        d.SetStatusId(int(TDocumentStatus::dsNormal));
        d.SetStatusDateTime(aDate);
        d.SetDocumentNo(QStringLiteral("%1 %2%3/%4").arg(code, Series->SectionCode()).arg(year).arg(number));
        d.SetSystemEntry(aDate);
        d.SetCompanyTaxRegistrationNr(Company->TaxRegistrationNr());
        d.SetMultiplierFlag(aFlag);
        d.SetIssued(1);
        d.SetGuid(QStringLiteral("{D0C5A1E5-0000-4000-8000-%1}").arg(++Guid, 12, 10, QLatin1Char('0')));
        d.SetPayLimit(aDate);
        d.SetDocEntityTypeId(0);
        d.SetRecVersion(aDate);
        if (aEntity > 0) {
            if (!Parties.contains(aEntity)) {
                TParty p;
                QSqlQuery& q = Store.Run(QStringLiteral("SELECT e.\"Name\", c.\"CustomCod\", d.\"TaxPayerNumber\" FROM \"Entity\" e JOIN \"Custom\" c "
                                                        "ON c.\"Id\" = e.\"Id\" LEFT JOIN \"EntDoc\" d ON d.\"Id\" = e.\"Id\" WHERE e.\"Id\" = ?"),
                                         {aEntity});
                if (q.next()) {
                    p.Name = q.value(0).toString();
                    p.Code = q.value(1).toString();
                    p.HasTaxNumber = !q.value(2).isNull();
                    p.TaxNumber = q.value(2).toString();
                }
                q.finish();
                Parties.insert(aEntity, p);
            }
            const TParty& p = Parties[aEntity];
            d.SetEntityName(p.Name);
            d.SetEntityCode(p.Code);
            if (p.HasTaxNumber) d.SetTaxRegistrationNr(p.TaxNumber);
            d.SetEntityId(Ref<TEntity>(Arena, aEntity));
        } else {
            d.SetTaxRegistrationNr(QStringLiteral("999999990"));
            d.SetEntityName(QStringLiteral("Consumidor final"));
        }
        d.SetDocSctId(Series);
        d.SetDocSettId(TypeRef(code));
        d.SetUserXIdStatus(Ref<TUserX>(Arena, User));
        d.SetUserXIdSource(Ref<TUserX>(Arena, User));
        d.SetClubId(Ref<TClub>(Arena, Club));
        d.SetCompanyId(Company);
        d.SetCountryIdE(Company->CountryId());
        d.SetCurrencId(Company->CurrencId());
        d.SetDocAddsId(Adds);
    }

    // A sale of one line (prices with 23 % tax), with its current account.
    TInvoice* Sale(const char* aCode, TDateTime aDate, qint64 aEntity, double aGross, const QString& aText, int aDueDays) {
        const bool credit = QByteArray(aCode) == "NC";
        auto* inv = Arena.Make<TInvoice>();
        Header(*inv, aCode, aDate, aEntity, credit ? -1 : 1);
        inv->SetPayLimit(aDate.DatePart().AddDays(aDueDays));
        inv->SetPaymentLimit(inv->PayLimit());
        inv->SetVATIncluded(1);
        inv->SetInvMoveId(Arena.Make<TInvMove>());
        const double net = qRound64(aGross / 1.23 * 100.0) / 100.0;
        auto* item = Arena.Make<TInvItem>();
        item->SetLineNumber(1);
        item->SetProductCode(QStringLiteral("MENS"));
        item->SetDescription(aText);
        item->SetUnitOfMeasure(QStringLiteral("UN"));
        item->SetQuantity(1);
        item->SetUnitPrice(net);
        item->SetUnitPriceWithTax(aGross);
        item->SetTaxPercent(23);
        item->SetNetTotal(net);
        item->SetAmountTotal(aGross);
        inv->InvItemList().Add(item);
        inv->SetNetTotal(net);
        inv->SetTaxAmount(qRound64((aGross - net) * 100.0) / 100.0);
        inv->SetGrossTotal(aGross);
        Store.Save(inv);
        SalesKit::EnterCurrentAccount(Store, *inv, nullptr);
        return inv;
    }

    // A receipt of a past day settling the invoices (each fully), their
    // current accounts paid (the settlement's own receipts take the store's
    // clock, which would date the history on the seed's day).
    TPayment* Receipt(TDateTime aDate, qint64 aEntity, const QList<TInvoice*>& aInvoices) {
        auto* pay = Arena.Make<TPayment>();
        Header(*pay, "RE", aDate, aEntity, 1);
        double total = 0;
        int line = 0;
        for (TInvoice* inv : aInvoices) {
            const qint64 account = FirstKey(Store, QStringLiteral("SELECT \"Id\" FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {inv->Id()});
            if (account <= 0) continue;
            auto* it = Arena.Make<TPayItem>();
            it->SetLineNumber(++line);
            it->SetPendingAmount(inv->GrossTotal());
            it->SetAmountTotal(inv->GrossTotal());
            it->SetAmountTaxTotal(inv->TaxAmount());
            it->SetCurAcctId(Ref<TCurAcct>(Arena, account));
            pay->PayItemList().Add(it);
            total += inv->GrossTotal();
            Store.Run(QStringLiteral("UPDATE \"CurAcct\" SET \"PendingDebit\" = 0 WHERE \"Id\" = ?"), {account}).finish();
        }
        pay->SetGrossTotal(total);
        pay->SetNetTotal(total);
        pay->SetAmountReceived(total);
        Store.Save(pay);
        return pay;
    }
};

// The months of the history: fourteen up to the seed's day, less those a
// SAF-T file already holds.
QList<QDate> HistoryMonths(TServerStore& aStore) {
    const QDate today = aStore.Now().Date();
    QList<QDate> months;
    for (int back = 13; back >= 0; --back) {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-back);
        const TDateTime from = TDateTime::FromDate(first), to = TDateTime::FromDate(first.addMonths(1));
        const qint64 covered = FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"StartDate\" < ? AND \"EndDate\" >= ?"),
                                        {to.Ms(), from.Ms()});
        if (covered == 0) months << first;
    }
    return months;
}

// Three collections of three customers (one item each per collection, as
// the store keys them): collected, cancelled, and one still waiting for the
// bank's return of which one item already came back unpaid.
void SeedHistoryDebits(THistoryKit& k, const QList<qint64>& aCustomers, const QList<QDate>& aMonths) {
    const qint64 bank = FirstKey(k.Store, QStringLiteral("SELECT \"Id\" FROM \"AccBank\" ORDER BY \"Id\" LIMIT 1"));
    if (bank <= 0 || aMonths.size() < 3 || aCustomers.isEmpty()) return;
    auto* bounce = k.Arena.Make<TDebRet>();
    bounce->SetReturnCode(QStringLiteral("AM04"));
    bounce->SetDescription(QByteArrayLiteral("Saldo insuficiente na conta do devedor"));
    bounce->SetStatus(0);
    bounce->SetRecVersion(k.Store.Now());
    k.Store.Save(bounce);
    using I = TItemState;
    const struct {
        int Month;
        TDebitState State;
        I Items[3];
        bool Requested;
    } runs[] = {
        {int(aMonths.size()) - 3, TDebitState::dtsDone, {I::isAcceptedTransaction, I::isAcceptedTransaction, I::isRejectedTransaction}, true},
        {int(aMonths.size()) - 2, TDebitState::dtsCanceled, {I::isWaitingReturn, I::isWaitingReturn, I::isWaitingReturn}, false},
        {int(aMonths.size()) - 1, TDebitState::dtsWaitingReturn, {I::isRejectedTransaction, I::isWaitingReturn, I::isAcceptedTransaction}, true},
    };
    for (const auto& r : runs) {
        const QDate month = aMonths.at(r.Month);
        const TDateTime processing = TDateTime::FromDate(month.addDays(1)).AddHours(10);
        auto* debit = k.Arena.Make<TDebit>();
        debit->SetProcessing(processing);
        debit->SetDescription(QStringLiteral("SEPA %1").arg(month.toString(QStringLiteral("MM-yyyy"))));
        debit->SetStartPeriod(TDateTime::FromDate(month));
        debit->SetEndPeriod(TDateTime::FromDate(month.addMonths(1).addDays(-1)));
        debit->SetRequestedCollection(r.Requested ? TDateTime::FromDate(month.addDays(7)) : TDateTime());
        debit->SetIBAN(QStringLiteral("PT50000201231234567890154"));
        debit->SetDebitStateId(qint64(r.State));
        debit->SetNumberOfTransactions(int(aCustomers.size()));
        debit->SetControlSum(45.0 * aCustomers.size());
        debit->SetNumberOfMembers(int(aCustomers.size()));
        debit->SetRecVersion(processing);
        debit->SetCreatedIn(processing);
        if (r.State == TDebitState::dtsCanceled) debit->SetCanceledIn(processing.AddDays(1));
        debit->SetAccBankId(Ref<TAccBank>(k.Arena, bank));
        debit->SetClubId(Ref<TClub>(k.Arena, k.Club));
        k.Store.Save(debit);
        for (int i = 0; i < aCustomers.size() && i < 3; ++i) {
            auto* item = k.Arena.Make<TDebItem>();
            item->SetIBAN(QStringLiteral("PT50000201231234567890154"));
            item->SetBIC(QStringLiteral("CGDIPTPL"));
            item->SetMandateIdentification(QStringLiteral("ADD%1").arg(aCustomers.at(i), 6, 10, QLatin1Char('0')));
            item->SetDateOfSignature(TDateTime::FromDate(aMonths.first()));
            item->SetInstructedAmount(45);
            item->SetSeqTypeId(r.Month == int(aMonths.size()) - 3 ? 0 : 1);
            item->SetItemStateId(qint64(r.Items[i]));
            item->SetRecVersion(processing);
            if (r.Items[i] == I::isRejectedTransaction) item->SetDebRetId(bounce);
            item->SetCustomId(Ref<TCustom>(k.Arena, aCustomers.at(i)));
            item->SetDebitId(debit);
            k.Store.Save(item);
        }
    }
}

// Requests of both types in every state: the online subscriptions of a
// prospect (the paid one invoiced to the member it became), the payment
// links of members; paid requests carry the invoice they produced.
void SeedHistoryOnlinePayments(THistoryKit& k, const QList<qint64>& aMembers, const QList<TInvoice*>& aInvoices) {
    const qint64 prospect = FirstKey(k.Store, QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\" LIMIT 1"));
    qint64 product = FirstKey(k.Store, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
    if (product <= 0) product = FirstKey(k.Store, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"));
    if (product <= 0 || aMembers.isEmpty()) return;
    const TDateTime now = k.Store.Now();
    int n = 0, invoiced = 0;
    for (int type = 0; type <= 1; ++type) {
        for (int status = 0; status <= 4; ++status) {
            const bool paid = status == int(TMBPayStatus::mbpsPaid);
            const bool forProspect = prospect > 0 && type == int(TMBPayType::mbptOnlineSubscribe) && status <= 2;
            const qint64 party = forProspect ? prospect : aMembers.at(n % aMembers.size());
            TInvoice* invoice = paid && invoiced < aInvoices.size() ? aInvoices.at(aInvoices.size() - 1 - invoiced++) : nullptr;
            const TDateTime at = now.AddDays(-(3 + 4 * n)).AddHours(-n);
            auto* pay = k.Arena.Make<TMBPay>();
            pay->SetDescription(type == 0 ? QStringLiteral("Inscrição online") : QStringLiteral("Mensalidade"));
            pay->SetAmount(invoice ? invoice->GrossTotal() : (type == 0 ? 60 : 45));
            pay->SetOriginalRequestId(1000 + n);
            pay->SetRequestTimestamp(at);
            pay->SetLang(QStringLiteral("pt"));
            pay->SetExpiredDate(at.AddDays(3));
            pay->SetMBPayStatusId(status);
            pay->SetMBPayTypeId(type);
            pay->SetRecVersion(at);
            if (paid) pay->SetPaymentTimeStamp(at.AddHours(5));
            if (status == int(TMBPayStatus::mbpsError)) pay->SetErrorMessage(QStringLiteral("Referência <MB> recusada pela entidade & banco"));
            pay->SetEntityId(Ref<TEntity>(k.Arena, party));
            pay->SetClubId(Ref<TClub>(k.Arena, k.Club));
            pay->SetInvoiceId(invoice);
            auto* item = k.Arena.Make<TMBPayIt>();
            item->SetPayAmount(pay->Amount());
            item->SetDebit(pay->Amount());
            item->SetQuantity(1);
            item->SetBeginDate(TDateTime::FromDate(at.Date()));
            item->SetEndDate(TDateTime::FromDate(at.Date().addMonths(1).addDays(-1)));
            item->SetProductId(Ref<TProduct>(k.Arena, product));
            k.Store.Save(pay);
            item->SetMBPayId(pay);
            k.Store.Save(item);
            ++n;
        }
    }
}

}  // namespace

namespace DocumentHistory {

void SeedDocumentHistory(TServerStore& aStore) {
    auto customer = [&](const char* aCode) {
        return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    };
    const qint64 holder = customer("V00002"), other = customer("V00003"), inCredit = customer("V00005");
    if (holder <= 0 || inCredit <= 0) return;
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"EntityId\" = ?"), {holder}) > 0) return;
    THistoryKit k(aStore);
    const qint64 companyId = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
    k.Company = LoadAs<TCompany>(aStore, companyId, k.Arena);
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? ORDER BY \"Id\" LIMIT 1"), {companyId});
    k.Series = LoadAs<TDocSct>(aStore, series, k.Arena);
    k.User = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    if (!k.Company || !k.Series || k.User <= 0) return;
    k.Club = k.Series->ClubId() ? k.Series->ClubId()->Id() : 0;
    for (const char* code : {"FT", "FR", "NC", "RE"})
        if (k.Type(code) == 0) return;
    auto* address = k.Arena.Make<TAddress>();
    address->SetAddressDetail(QStringLiteral("Rua Augusta, 1"));
    address->SetCity(QStringLiteral("Lisboa"));
    address->SetPostalCode(QStringLiteral("1100-048"));
    address->SetCountryId(k.Company->CountryId());
    address->SetRecVersion(aStore.Now());
    aStore.Save(address);
    k.Adds = k.Arena.Make<TDocAdds>();
    k.Adds->SetCompanyName(k.Company->Name());
    k.Adds->SetAddressIdCp(address);
    aStore.Save(k.Adds);

    const QList<QDate> months = HistoryMonths(aStore);
    if (months.isEmpty()) return;
    QList<TInvoice*> monthly;
    QList<TInvoice*> holderCounter;
    for (int m = 0; m < months.size(); ++m) {
        const QDate first = months.at(m);
        const QString label = QStringLiteral("Mensalidade %1").arg(first.toString(QStringLiteral("MM/yyyy")));
        TInvoice* inv = k.Sale("FT", TDateTime::FromDate(first.addDays(1)).AddHours(9), holder, 45, label, 8);
        monthly << inv;
        // Counter sales of the month: to the final consumer, to the member, to another member.
        for (int s = 0; s < 3; ++s) {
            const qint64 buyer = s == 0 ? 0 : (s == 1 ? holder : other);
            TInvoice* sale = k.Sale("FR", TDateTime::FromDate(first.addDays(3 + 7 * s)).AddHours(11 + s), buyer, 2.5 + 5 * s,
                                    QStringLiteral("Venda ao balcão"), 0);
            if (s == 1) holderCounter << sale;
        }
    }
    // Receipts: each month on its own, months 3 to 5 together, the last two open.
    const int open = 2;
    for (int m = 0; m + open < monthly.size(); ++m) {
        const TDateTime day = TDateTime::FromDate(months.at(m).addDays(5)).AddHours(10);
        if (m == 2 && m + 2 + open < monthly.size()) {
            k.Receipt(TDateTime::FromDate(months.at(m + 2).addDays(5)).AddHours(10), holder, {monthly.at(m), monthly.at(m + 1), monthly.at(m + 2)});
            m += 2;
            continue;
        }
        if (m == 6) {
            // Issued by mistake and cancelled through the settlement's own code; issued again.
            TPayment* wrong = k.Receipt(day.AddHours(-1), holder, {monthly.at(m)});
            ServerSettlement::CancelPayment(aStore, 0, wrong->Id(), QStringLiteral("Recibo emitido por engano"), k.User);
        }
        k.Receipt(day, holder, {monthly.at(m)});
    }
    // The settlement's own code for what it owns: an invoice cancelled, credit notes kept as credit.
    TInvoice* wrong = k.Sale("FT", TDateTime::FromDate(months.at(0).addDays(12)).AddHours(12), holder, 30, QStringLiteral("Aula extra"), 8);
    ServerSettlement::CancelInvoice(aStore, 0, wrong->Id(), QStringLiteral("Emitida em duplicado"), k.User);
    auto creditOf = [&](TInvoice* aInvoice, const QString& aReason) {
        ServerSettlement::TCreditRequest credit;
        credit.InvoiceId = aInvoice->Id();
        credit.Lines = {FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {aInvoice->Id()})};
        credit.Reason = aReason;
        credit.CompanyId = companyId;
        credit.ClubId = k.Club;
        credit.UserXId = k.User;
        credit.Sign = false;  // as the rest of the history
        return ServerSettlement::ConvertToCredit(aStore, credit);
    };
    if (!holderCounter.isEmpty()) creditOf(holderCounter.last(), QStringLiteral("Artigo devolvido"));
    // A customer in credit: more credited than billed.
    k.Sale("FT", TDateTime::FromDate(months.last()).AddHours(10), inCredit, 20, QStringLiteral("Aula experimental"), 8);
    creditOf(k.Sale("FR", TDateTime::FromDate(months.last()).AddHours(11), inCredit, 35, QStringLiteral("Pack de aulas"), 0),
             QStringLiteral("Pack não usado"));

    // The numberings go on from the history.
    for (auto it = k.Numbers.cbegin(); it != k.Numbers.cend(); ++it) {
        const QString code = it.key().left(2);
        const int year = it.key().mid(2).toInt();
        // A numbering registered with the tax authority keeps its code.
        QSqlQuery& registered = aStore.Run(QStringLiteral("SELECT \"ATCUD\" FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? "
                                                          "AND \"DocumentYear\" = ?"),
                                           {k.Types.value(code), k.Series->Id(), year});
        const QString atcud = registered.next() && !registered.value(0).toString().isEmpty() ? registered.value(0).toString()
                                                                                             : QStringLiteral("0");
        registered.finish();
        aStore.Run(QStringLiteral("DELETE FROM \"DocSeq\" WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                   {k.Types.value(code), k.Series->Id(), year})
            .finish();
        auto* seq = k.Arena.Make<TDocSeq>();
        seq->SetDocumentYear(year);
        seq->SetDocumentNr(it.value());
        seq->SetDocumentDate(TDateTime::EncodeDateTime(year, 12, 31));
        seq->SetStartDate(TDateTime::EncodeDateTime(year, 1, 1));
        seq->SetATCUD(atcud);
        seq->SetRecVersion(aStore.Now());
        seq->SetDocSettId(k.TypeRef(code));
        seq->SetDocSctId(k.Series);
        aStore.Save(seq);
    }

    QList<qint64> members{holder};
    if (other > 0) members << other;
    SeedHistoryDebits(k, members + QList<qint64>{inCredit}, months);
    SeedHistoryOnlinePayments(k, members, monthly);
}

}  // namespace DocumentHistory

VANTOR_SERVER_SEED(DocumentHistory) { DocumentHistory::SeedDocumentHistory(aStore); }
