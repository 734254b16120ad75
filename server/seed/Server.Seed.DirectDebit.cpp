// Direct debits of the demo company: payers by direct debit with valid
// IBANs and mandates, one with an invalid IBAN and one without a mandate
// (their quotas stay out of every run), the account's creditor id, the
// banks' return reasons, and runs made by the engine's own steps in each
// state up to an imported return with two reasons, and a cancelled run.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Sepa.h"
#include "Server.MemberState.h"
#include "Server.Store.h"
#include "methods/Server.Methods.DirectDebit.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Zip.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

using namespace ServerKit;

namespace {

// The id of a step's answer (a response record or a file view).
qint64 DebitSeedId(const QByteArray& aAnswer) {
    const QJsonObject o = QJsonDocument::fromJson(aAnswer).object();
    return o.value(QStringLiteral("FSuccess")).toBool() ? o.value(QStringLiteral("FId")).toVariant().toLongLong() : 0;
}

QByteArray DebitSeedReturnZip(const QByteArray& aAnswer) {
    TDBJsonSerializer reader(true);
    try {
        if (auto* v = reader.FromJson<TDebitRequestFileZipView>(TJSONValue(aAnswer))) return v->Success() ? v->RequestFileZip() : QByteArray();
    } catch (...) {
    }
    return {};
}


// The penalty of a rejected collection, sold in every club.
}  // namespace

void ServerDebit::MakePenaltyProduct(TServerStore& aStore) {
    TObjectArena arena;
    TObjectArena& aArena = arena;
    if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'MULTADD'")) > 0) return;
    const qint64 vat = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23 ORDER BY \"Id\" LIMIT 1"));
    const qint64 unit = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdUni\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 group = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdGrp\" ORDER BY \"Id\" LIMIT 1"));
    auto* p = aArena.Make<TOthProd>();
    p->SetProductCode(QStringLiteral("MULTADD"));
    p->SetDescription(QStringLiteral("Multa por débito direto devolvido"));
    p->SetProdTypId(int(TProdTyp::ptServices));
    p->SetStockInOut(0);
    p->SetSalePrice(5.0);
    p->SetPriceWithTax(1);
    p->SetEnabled(1);
    p->SetProductCategoryId(int(TProductCategory::pcGoods));
    p->SetTaxId(Ref<TTax>(aArena, vat));
    p->SetProdUniId(Ref<TProdUni>(aArena, unit));
    p->SetProdGrpId(Ref<TProdGrp>(aArena, group));
    p->SetRecVersion(NowOf(aStore));
    const qint64 id = aStore.Save(p);
    for (qint64 club : aStore.Keys(TClub::StaticMeta)) {
        auto* c = aArena.Make<TProdClu>();
        c->SetProductId(Ref<TProduct>(aArena, id));
        c->SetClubId(Ref<TClub>(aArena, club));
        c->SetRecVersion(NowOf(aStore));
        aStore.Save(c);
    }
}

namespace {

// Runs of three earlier months past the bank's answer and their invoices:
// done; done with a refund waiting for its credit note; invoiced with one
// quota unlocked by hand left.
void DebitSeedDocuments(TServerStore& aStore, TObjectArena& aArena, qint64 aCompany, qint64 aUser,
                        const std::function<qint64(int, const QString&)>& aAnswered) {
    ServerDebit::MakePenaltyProduct(aStore);
    qint64 series = 0, type = 0;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT l.\"DocSctId\", l.\"DocSettId\" FROM \"DocScSt\" l JOIN \"DocSct\" d ON d.\"Id\" = l.\"DocSctId\" "
                                                 "JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" WHERE d.\"AvailableForDirectDebit\" <> 0 "
                                                 "AND d.\"Enabled\" <> 0 AND l.\"Enabled\" <> 0 AND t.\"TypeCode\" = 'FT' AND d.\"CompanyId\" = ? "
                                                 "ORDER BY l.\"Id\" LIMIT 1"),
                                  {aCompany});
        if (q.next()) {
            series = q.value(0).toLongLong();
            type = q.value(1).toLongLong();
        }
        q.finish();
    }
    if (series == 0) return;
    const auto& answered = aAnswered;
    const auto accepted = [&](qint64 aId) {
        return AllKeys(aStore,
                       QStringLiteral("SELECT l.\"Id\" FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" WHERE l.\"DebitId\" = ? "
                                      "AND i.\"ItemStateId\" = 1 AND l.\"ItemPPId\" IS NULL AND l.\"DebItmDStatusId\" = 1 ORDER BY l.\"Id\""),
                       {aId});
    };
    if (const qint64 done = answered(-6, QStringLiteral("Concluído")); done > 0) ServerDebit::InvoiceRun(aStore, done, accepted(done), series, type, aUser);
    if (const qint64 refund = answered(-5, QStringLiteral("Com devolução")); refund > 0) {
        ServerDebit::InvoiceRun(aStore, refund, accepted(refund), series, type, aUser);
        // The bank returns one invoiced debit afterwards: a refund asked by the debtor.
        const qint64 item = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = 1"), {refund});
        QByteArray request;
        {
            QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {refund});
            if (q.next()) request = q.value(0).toByteArray();
            q.finish();
        }
        if (item > 0) {
            const QDateTime now = aStore.Now().ToQDateTime();
            const QByteArray xml = ServerSepa::WriteReturn(QStringLiteral("RF%1").arg(refund), now, ServerSepa::RequestMessageId(request), 1, 39.9,
                                                           {ServerSepa::TSepaRejection{QStringLiteral("D%1I%2").arg(refund).arg(item), QStringLiteral("MD06")}});
            ServerDebit::ImportRun(aStore, aArena, refund, SysZip::ZipOneEntry(QStringLiteral("RF_%1.xml").arg(refund), xml, now));
        }
    }
    if (const qint64 invoiced = answered(-4, QStringLiteral("Faturado")); invoiced > 0) {
        QList<qint64> lines = accepted(invoiced);
        if (!lines.isEmpty()) {
            // Unlocked in the quota planner after the file went to the bank.
            aStore.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDPayId\" = 1 WHERE \"Id\" = ?"), {lines.takeLast()}).finish();
            ServerDebit::InvoiceRun(aStore, invoiced, lines, series, type, aUser);
        }
    }
}
}  // namespace

VANTOR_SERVER_SEED(DirectDebit) {
    const qint64 account = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccBank\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 company = FirstKey(aStore, QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {account});
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ? ORDER BY \"Id\" LIMIT 1"), {company});
    const qint64 directDebit =
        FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""), {int(TPayMcTy::pmtDD)});
    const qint64 plan = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
    if (account <= 0 || club <= 0 || directDebit <= 0 || plan <= 0) return;
    aStore.Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = ? WHERE \"Id\" = ? AND COALESCE(\"CreditorEntity\", '') = ''"),
               {QStringLiteral("PT02ZZZ104752"), account})
        .finish();
    // Members of the club without a billing holder and without quotas of their
    // own, whom the server would bill (none cancelled).
    QList<qint64> members;
    for (qint64 m : AllKeys(aStore,
                            QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ? "
                                           "AND m.\"CustomIdBi\" IS NULL AND NOT EXISTS (SELECT 1 FROM \"PerPay\" q WHERE q.\"MemberId\" = m.\"Id\") "
                                           "ORDER BY m.\"Id\" DESC"),
                            {club}))
        if (members.size() < 8 && ServerMemberState::PlanRefusal(aStore, m).isEmpty() && ServerMemberState::CancellationOf(aStore, m).Id == 0) members << m;
    if (members.size() < 4) return;
    const TDateTime now = aStore.Now();
    const QDate month(now.Date().year(), now.Date().month(), 1);
    const QString setBank = QStringLiteral(
        "UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"BICSWIFT\" = ?, \"MandateIdentification\" = ?, \"StartDirectTranfer\" = ?, "
        "\"SeqTypeId\" = 1 WHERE \"Id\" = ?");
    for (int i = 0; i < members.size(); ++i) {
        const bool badIban = i == members.size() - 1;
        const bool noMandate = i == members.size() - 2;
        const QString iban = badIban ? QStringLiteral("PT50003500000000000000000") : DemoIban(QStringLiteral("0035"), 770001 + i);
        // Every other payer's bank gives no BIC: the file says "NOTPROVIDED".
        aStore.Run(setBank, {directDebit, iban, i % 2 ? QVariant(QString()) : QVariant(QStringLiteral("CGDIPTPL")),
                             noMandate ? QVariant() : QVariant(QStringLiteral("DD%1").arg(members.at(i), 8, 10, QLatin1Char('0'))),
                             noMandate ? QVariant() : QVariant(TDateTime::FromDate(month.addYears(-1)).Ms()), members.at(i)})
            .finish();
    }
    const double price = 39.9;
    TObjectArena arena;
    for (qint64 m : members) {
        const qint64 record = SeedPlanRecord(aStore, m, plan, month.addMonths(-6));
        for (int k = -6; k <= 1; ++k) {
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::FromDate(month.addMonths(k)));
            q->SetEndDate(TDateTime::FromDate(month.addMonths(k + 1).addDays(-1)));
            q->SetPPStateId(int(TPPState::ppsUnpaid));
            q->SetDebit(price);
            q->SetRecVersion(now);
            q->SetEntityId(Ref<TEntity>(arena, m));
            q->SetMemberId(Ref<TMember>(arena, m));
            q->SetProductId(Ref<TProduct>(arena, plan));
            q->SetPerProdId(Ref<TPerProd>(arena, plan));
            q->SetEnt_ProId(Ref<TEnt_Pro>(arena, record));
            aStore.Save(q);
        }
    }
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    // The runs are the account's: its IBAN and creditor identifier.
    QString iban, creditor;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"IBAN\", \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {account});
        if (q.next()) {
            iban = q.value(0).toString();
            creditor = q.value(1).toString();
        }
        q.finish();
    }
    // Each step at its moment: a month's run made on its second day and sent
    // to the bank at once, collected six days later and answered three days
    // after that; the runs' invoices are issued on the seed's day.
    const std::function<TDateTime()> clock = aStore.Clock();
    const auto at = [&](int aMonth, int aDays) {
        const TDateTime when = std::min(TDateTime::FromDate(month.addMonths(aMonth).addDays(aDays)).AddHours(10), now);
        aStore.SetClock([when] { return when; });
    };
    const auto run = [&](int aMonth, const QString& aDescription) {
        at(aMonth, 1);
        ServerDebit::TAsked asked{account, company, club, user, TDateTime::FromDate(month.addMonths(aMonth)),
                                  TDateTime::FromDate(month.addMonths(aMonth + 1)).AddMs(-1000), aDescription, iban, creditor, 99};
        return DebitSeedId(ServerDebit::PrePrepareRun(aStore, arena, asked));
    };
    const auto exported = [&](int aMonth, qint64 aRun) {
        ServerDebit::PrepareRun(aStore, aRun);
        ServerDebit::ExportRun(aStore, aRun, month.addMonths(aMonth).addDays(7));
    };
    const auto answered = [&](int aMonth, const QString& aDescription) -> qint64 {
        const qint64 id = run(aMonth, aDescription);
        if (id <= 0) return 0;
        exported(aMonth, id);
        at(aMonth, 10);
        const QByteArray zip = DebitSeedReturnZip(ServerDebit::ReturnFileOf(aStore, id));
        if (!zip.isEmpty()) ServerDebit::ImportRun(aStore, arena, id, zip);
        aStore.SetClock([now] { return now; });
        return zip.isEmpty() ? 0 : id;
    };
    // A cancelled run: its quotas are taken again by the run of that month.
    const qint64 cancelled = run(-3, QStringLiteral("Cobrança anulada"));
    if (cancelled > 0) ServerDebit::CancelRun(aStore, cancelled, user);
    // Done up to the bank's answer: two debits rejected under two reasons.
    answered(-3, QStringLiteral("Quotas com retorno"));
    const qint64 waiting = run(-2, QStringLiteral("Aguarda o banco"));
    if (waiting > 0) exported(-2, waiting);
    const qint64 ready = run(-1, QStringLiteral("Pronto a gerar"));
    if (ready > 0) ServerDebit::PrepareRun(aStore, ready);
    // Taken on through the documents: three runs
    // answered by the bank and invoiced in the direct-debit series.
    DebitSeedDocuments(aStore, arena, company, user, answered);
    // In preparation, one quota marked not to be charged.
    const qint64 preparing = run(0, QStringLiteral("Em preparação"));
    if (preparing > 0) {
        const qint64 line = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"DebItmD\" WHERE \"DebitId\" = ?"), {preparing});
        ServerDebit::SetLinesStatus(aStore, preparing, {line}, int(TDebItmDStatus::didsNotChargeIt));
    }
    aStore.SetClock(clock);
}
