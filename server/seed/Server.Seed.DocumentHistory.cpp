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
#include "Server.Sepa.h"
#include "Server.Settlement.h"
#include "methods/Server.Methods.DirectDebit.h"

#include "DB.Schema.h"
#include "Sys.Zip.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <vector>

using namespace ServerKit;

namespace {

// A document the history issued: its key and what it owes.
struct THistoryDoc {
    qint64 Id = 0;
    double Gross = 0;
};

// Everything is issued through the settlement's own code (the issuing gate,
// numbering, signature), each at its own moment of the history: the store's
// clock is moved to it, so that every numbering is in date order.
struct THistoryKit {
    TServerStore& Store;
    TObjectArena Arena;
    TCompany* Company = nullptr;
    qint64 Club = 0;
    TDocSct* Series = nullptr;
    qint64 User = 0;
    TDateTime SeedTime;  // the last moment the history may take
    int Guid = 0;

    explicit THistoryKit(TServerStore& aStore) : Store(aStore) {}

    void At(TDateTime aWhen) { Store.SetClock([aWhen] { return aWhen; }); }

    QString NextGuid() { return QStringLiteral("{D0C5A1E5-0000-4000-8000-%1}").arg(++Guid, 12, 10, QLatin1Char('0')); }

    // A sale of one line (prices with 23 % tax), with its current account when the type keeps one.
    THistoryDoc Sale(const char* aCode, TDateTime aDate, qint64 aEntity, double aGross, const QString& aText, int aDueDays) {
        At(aDate);
        ServerSettlement::TSaleRequest r;
        r.TypeCode = QString::fromLatin1(aCode);
        r.DocSctId = Series->Id();
        r.EntityId = aEntity;
        ServerSettlement::TSaleLine line;
        line.Description = aText;
        line.UnitPriceWithTax = aGross;
        r.Lines << line;
        r.DueDays = aDueDays;
        r.Guid = NextGuid();
        r.UserXId = User;
        const ServerSettlement::TResult done = ServerSettlement::IssueSale(Store, r);
        return done.Success ? THistoryDoc{done.Id, aGross} : THistoryDoc{};
    }

    // A receipt settling the invoices, each fully.
    qint64 Receipt(TDateTime aDate, qint64 aEntity, const QList<THistoryDoc>& aInvoices) {
        At(aDate);
        ServerSettlement::TReceiptRequest r;
        for (const THistoryDoc& d : aInvoices)
            if (d.Id > 0) r.Documents << ServerSettlement::TSettledDocument{d.Id, d.Gross};
        if (r.Documents.isEmpty()) return 0;
        r.DocSctId = Series->Id();
        r.CompanyId = Company->Id();
        r.ClubId = Club;
        r.EntityId = aEntity;
        r.Guid = NextGuid();
        r.UserXId = User;
        const ServerSettlement::TResult done = ServerSettlement::NewPayment(Store, r);
        return done.Success ? done.Id : 0;
    }
};

// Three collections of the customers, made by the engine's own steps over a
// quota each of three early months: one answered by the bank (the last
// customer's debit rejected), one cancelled after its file, and one whose
// return rejected the first customer's debit (AM04). The customers pay by
// direct debit only while the runs are made; their quotas end paid.
void SeedHistoryDebits(THistoryKit& k, const QList<qint64>& aCustomers, const QList<QDate>& aMonths) {
    TServerStore& s = k.Store;
    const qint64 bank = FirstKey(s, QStringLiteral("SELECT \"Id\" FROM \"AccBank\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 company = FirstKey(s, QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {bank});
    const qint64 dd = FirstKey(s, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""), {int(TPayMcTy::pmtDD)});
    const qint64 plan = FirstKey(s, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
    QList<qint64> payers;
    for (qint64 c : aCustomers)
        if (FirstKey(s, QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" = ?"), {c}) > 0) payers << c;
    if (bank <= 0 || company <= 0 || dd <= 0 || plan <= 0 || aMonths.size() < 3 || payers.isEmpty()) return;
    s.Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = ? WHERE \"Id\" = ? AND COALESCE(\"CreditorEntity\", '') = ''"),
          {QStringLiteral("PT02ZZZ104752"), bank})
        .finish();
    QString iban, creditor;
    {
        QSqlQuery& q = s.Run(QStringLiteral("SELECT \"IBAN\", \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {bank});
        if (q.next()) {
            iban = q.value(0).toString();
            creditor = q.value(1).toString();
        }
        q.finish();
    }
    // The payers' billing as it was, back at the end.
    struct TBilling {
        qint64 Id;
        QVariantList Values;
    };
    QList<TBilling> billing;
    const QString columns = QStringLiteral("\"PayMechId\", \"IBAN\", \"BICSWIFT\", \"MandateIdentification\", \"StartDirectTranfer\", \"SeqTypeId\"");
    for (int i = 0; i < payers.size(); ++i) {
        QSqlQuery& q = s.Run(QStringLiteral("SELECT %1 FROM \"EntDoc\" WHERE \"Id\" = ?").arg(columns), {payers.at(i)});
        TBilling b{payers.at(i), {}};
        if (q.next())
            for (int c = 0; c < 6; ++c) b.Values << q.value(c);
        q.finish();
        billing << b;
        s.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"BICSWIFT\" = 'CGDIPTPL', \"MandateIdentification\" = ?, "
                             "\"StartDirectTranfer\" = ?, \"SeqTypeId\" = 1 WHERE \"Id\" = ?"),
              {dd, DemoIban(QStringLiteral("0035"), 660001 + i), QStringLiteral("ADD%1").arg(payers.at(i), 6, 10, QLatin1Char('0')),
               TDateTime::FromDate(aMonths.first().addYears(-1)).Ms(), payers.at(i)})
            .finish();
    }
    // A quota of each payer on the 15th of the run's month: no other quota shares the day.
    QList<qint64> quotas;
    const auto runOf = [&](const QDate& aMonth, const QString& aDescription) -> qint64 {
        const QDate day = aMonth.addDays(14);
        TObjectArena arena;
        for (qint64 m : payers) {
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::FromDate(day));
            q->SetEndDate(TDateTime::FromDate(day.addMonths(1).addDays(-1)));
            q->SetPPStateId(int(TPPState::ppsUnpaid));
            q->SetDebit(45);
            q->SetRecVersion(TDateTime::FromDate(day));
            q->SetEntityId(Ref<TEntity>(arena, m));
            q->SetMemberId(Ref<TMember>(arena, m));
            q->SetProductId(Ref<TProduct>(arena, plan));
            q->SetPerProdId(Ref<TPerProd>(arena, plan));
            q->SetEnt_ProId(Ref<TEnt_Pro>(arena, SeedPlanRecord(s, m, plan, day)));
            quotas << s.Save(q);
        }
        k.At(TDateTime::FromDate(aMonth.addDays(1)).AddHours(10));
        ServerDebit::TAsked asked{bank, company, 0, k.User, TDateTime::FromDate(day), TDateTime::FromDate(day.addDays(1)).AddMs(-1000),
                                  aDescription, iban, creditor, 99};
        const QJsonObject answer = QJsonDocument::fromJson(ServerDebit::PrePrepareRun(s, arena, asked)).object();
        const qint64 run = answer.value(QStringLiteral("FSuccess")).toBool() ? answer.value(QStringLiteral("FId")).toVariant().toLongLong() : 0;
        if (run <= 0) return 0;
        ServerDebit::PrepareRun(s, run);
        ServerDebit::ExportRun(s, run, NowOf(s).Date().addDays(7));
        return run;
    };
    // The bank's answer rejecting one payer's debit under aReason.
    const auto answer = [&](qint64 aRun, qint64 aPayer, const QString& aReason) {
        QByteArray request;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {aRun});
            if (q.next()) request = q.value(0).toByteArray();
            q.finish();
        }
        QList<ServerSepa::TSepaRejection> rejected;
        int n = 0;
        double sum = 0;
        QSqlQuery& q = s.Run(QStringLiteral("SELECT \"Id\", \"InstructedAmount\", \"CustomId\" FROM \"DebItem\" WHERE \"DebitId\" = ? ORDER BY \"Id\""), {aRun});
        while (q.next()) {
            ++n;
            sum += q.value(1).toDouble();
            if (q.value(2).toLongLong() == aPayer) rejected << ServerSepa::TSepaRejection{QStringLiteral("D%1I%2").arg(aRun).arg(q.value(0).toLongLong()), aReason};
        }
        q.finish();
        const QDateTime now = NowOf(s).AddDays(9).ToQDateTime();
        k.At(TDateTime::FromQDateTime(now));
        const QByteArray xml = ServerSepa::WriteReturn(QStringLiteral("RET%1T%2").arg(aRun).arg(now.toString(QStringLiteral("yyMMddHHmmss"))), now,
                                                       ServerSepa::RequestMessageId(request), n, sum, rejected);
        TObjectArena arena;
        ServerDebit::ImportRun(s, arena, aRun, SysZip::ZipOneEntry(QStringLiteral("RET_%1.xml").arg(aRun), xml, now));
    };
    const auto label = [](const QDate& aMonth) { return QStringLiteral("SEPA %1").arg(aMonth.toString(QStringLiteral("MM-yyyy"))); };
    if (const qint64 answered = runOf(aMonths.at(0), label(aMonths.at(0)))) answer(answered, payers.last(), QStringLiteral("MD01"));
    if (const qint64 cancelled = runOf(aMonths.at(1), label(aMonths.at(1)))) ServerDebit::CancelRun(s, cancelled, k.User);
    if (const qint64 rejected = runOf(aMonths.at(2), label(aMonths.at(2)))) answer(rejected, payers.first(), QStringLiteral("AM04"));
    for (const TBilling& b : billing)
        if (b.Values.size() == 6)
            s.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"BICSWIFT\" = ?, \"MandateIdentification\" = ?, "
                                 "\"StartDirectTranfer\" = ?, \"SeqTypeId\" = ? WHERE \"Id\" = ?"),
                  b.Values + QVariantList{b.Id})
                .finish();
    // The history's quotas are paid: none stays open for the screens of today.
    for (qint64 q : quotas) s.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ? WHERE \"Id\" = ?"), {int(TPPState::ppsPaid), q}).finish();
    k.At(k.SeedTime);
}

// Requests of both types in every state: the online subscriptions of a
// prospect (the paid one invoiced to the member it became), the payment
// links of members; paid requests carry the invoice they produced.
void SeedHistoryOnlinePayments(THistoryKit& k, const QList<qint64>& aMembers, const QList<THistoryDoc>& aInvoices) {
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
            const THistoryDoc invoice = paid && invoiced < aInvoices.size() ? aInvoices.at(aInvoices.size() - 1 - invoiced++) : THistoryDoc{};
            const TDateTime at = now.AddDays(-(3 + 4 * n)).AddHours(-n);
            auto* pay = k.Arena.Make<TMBPay>();
            pay->SetDescription(type == 0 ? QStringLiteral("Inscrição online") : QStringLiteral("Mensalidade"));
            pay->SetAmount(invoice.Id > 0 ? invoice.Gross : (type == 0 ? 60 : 45));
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
            pay->SetInvoiceId(Ref<TInvoice>(k.Arena, invoice.Id));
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

QList<QDate> OpenMonths(TServerStore& aStore, int aCount, QDate aLast) {
    const QDate today = aLast.isValid() ? aLast : aStore.Now().Date();
    QList<QDate> months;
    for (int back = aCount - 1; back >= 0; --back) {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-back);
        const TDateTime from = TDateTime::FromDate(first), to = TDateTime::FromDate(first.addMonths(1));
        const qint64 covered = FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"StartDate\" < ? AND \"EndDate\" >= ?"),
                                        {to.Ms(), from.Ms()});
        if (covered == 0) months << first;
    }
    return months;
}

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
        if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(code)}) == 0) return;

    // Up to the month whose first days (the customer in credit's sales on
    // the 1st, the monthly invoice on the 2nd) have passed: made on the 1st
    // or the 2nd, the history ends with the month before, its last month
    // whole.
    const QList<QDate> months = OpenMonths(aStore, 14, NowOf(aStore).AddDays(-2).Date());
    if (months.isEmpty()) return;
    // The clock the caller had comes back at the end, whatever happened.
    k.SeedTime = NowOf(aStore);
    struct TClockBack {
        TServerStore& Store;
        std::function<TDateTime()> Clock;
        ~TClockBack() { Store.SetClock(Clock); }
    } clockBack{aStore, aStore.Clock()};

    // What happens, each at its moment; run in the order of time (a document
    // dated after the seed's moment is not made: it would be dated ahead).
    struct TEvent {
        TDateTime At;
        std::function<void()> Run;
    };
    std::vector<TEvent> events;
    auto on = [&](TDateTime aAt, std::function<void()> aRun) {
        if (aAt <= k.SeedTime) events.push_back({aAt, std::move(aRun)});
    };
    QList<THistoryDoc> monthly(months.size());
    QList<THistoryDoc> holderCounter(months.size());
    for (int m = 0; m < months.size(); ++m) {
        const QDate first = months.at(m);
        const QString label = QStringLiteral("Mensalidade %1").arg(first.toString(QStringLiteral("MM/yyyy")));
        const TDateTime at = TDateTime::FromDate(first.addDays(1)).AddHours(9);
        on(at, [&k, &monthly, m, at, holder, label] { monthly[m] = k.Sale("FT", at, holder, 45, label, 8); });
        // Counter sales of the month: to the final consumer, to the member, to another member.
        for (int s = 0; s < 3; ++s) {
            const qint64 buyer = s == 0 ? 0 : (s == 1 ? holder : other);
            const TDateTime when = TDateTime::FromDate(first.addDays(3 + 7 * s)).AddHours(11 + s);
            on(when, [&k, &holderCounter, m, s, when, buyer] {
                const THistoryDoc sale = k.Sale("FR", when, buyer, 2.5 + 5 * s, QStringLiteral("Venda ao balcão"), 0);
                if (s == 1) holderCounter[m] = sale;
            });
        }
    }
    // Receipts: each month on its own, months 3 to 5 together, the last two open.
    const int open = 2;
    for (int m = 0; m + open < months.size(); ++m) {
        const TDateTime day = TDateTime::FromDate(months.at(m).addDays(5)).AddHours(10);
        if (m == 2 && m + 2 + open < months.size()) {
            on(TDateTime::FromDate(months.at(m + 2).addDays(5)).AddHours(10), [&k, &monthly, m, holder, &months] {
                k.Receipt(TDateTime::FromDate(months.at(m + 2).addDays(5)).AddHours(10), holder, {monthly[m], monthly[m + 1], monthly[m + 2]});
            });
            m += 2;
            continue;
        }
        if (m == 6) {
            // Issued by mistake and cancelled through the settlement's own code; issued again.
            on(day.AddHours(-1), [&k, &aStore, &monthly, m, day, holder] {
                const qint64 wrong = k.Receipt(day.AddHours(-1), holder, {monthly[m]});
                k.At(day.AddHours(-1).AddMs(30 * 60 * 1000));
                if (wrong > 0) ServerSettlement::CancelPayment(aStore, 0, wrong, QStringLiteral("Recibo emitido por engano"), k.User);
            });
        }
        on(day, [&k, &monthly, m, day, holder] { k.Receipt(day, holder, {monthly[m]}); });
    }
    // The settlement's own code for what it owns: an invoice cancelled, credit notes kept as credit.
    const TDateTime wrongAt = TDateTime::FromDate(months.at(0).addDays(12)).AddHours(12);
    on(wrongAt, [&k, &aStore, wrongAt, holder] {
        const THistoryDoc wrong = k.Sale("FT", wrongAt, holder, 30, QStringLiteral("Aula extra"), 8);
        k.At(wrongAt.AddHours(1));
        if (wrong.Id > 0) ServerSettlement::CancelInvoice(aStore, 0, wrong.Id, QStringLiteral("Emitida em duplicado"), k.User);
    });
    auto creditOf = [&k, &aStore, companyId](const THistoryDoc& aInvoice, TDateTime aAt, const QString& aReason) {
        if (aInvoice.Id <= 0) return;
        k.At(aAt);
        ServerSettlement::TCreditRequest credit;
        credit.InvoiceId = aInvoice.Id;
        credit.Lines = {FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {aInvoice.Id})};
        credit.Reason = aReason;
        credit.CompanyId = companyId;
        credit.ClubId = k.Club;
        credit.UserXId = k.User;
        ServerSettlement::ConvertToCredit(aStore, credit);
    };
    // The member's last counter sale of the history comes back, on the seed's day.
    on(k.SeedTime, [&creditOf, &holderCounter, &k] {
        for (qsizetype m = holderCounter.size() - 1; m >= 0; --m)
            if (holderCounter.at(m).Id > 0) {
                creditOf(holderCounter.at(m), k.SeedTime, QStringLiteral("Artigo devolvido"));
                break;
            }
    });
    // A customer in credit: more credited than billed.
    const TDateTime lastMonth = TDateTime::FromDate(months.last());
    on(lastMonth.AddHours(10), [&k, lastMonth, inCredit] { k.Sale("FT", lastMonth.AddHours(10), inCredit, 20, QStringLiteral("Aula experimental"), 8); });
    on(lastMonth.AddHours(11), [&k, &creditOf, lastMonth, inCredit] {
        const THistoryDoc pack = k.Sale("FR", lastMonth.AddHours(11), inCredit, 35, QStringLiteral("Pack de aulas"), 0);
        creditOf(pack, lastMonth.AddHours(11).AddMs(15 * 60 * 1000), QStringLiteral("Pack não usado"));
    });
    std::stable_sort(events.begin(), events.end(), [](const TEvent& a, const TEvent& b) { return a.At < b.At; });
    for (const TEvent& e : events) e.Run();
    k.At(k.SeedTime);

    QList<qint64> members{holder};
    if (other > 0) members << other;
    QList<THistoryDoc> invoiced;
    for (const THistoryDoc& d : monthly)
        if (d.Id > 0) invoiced << d;
    SeedHistoryDebits(k, members + QList<qint64>{inCredit}, months);
    SeedHistoryOnlinePayments(k, members, invoiced);
}

}  // namespace DocumentHistory

VANTOR_SERVER_SEED(DocumentHistory) { DocumentHistory::SeedDocumentHistory(aStore); }
