/*
 * Creates online payment links, sends them to customers, and turns a confirmed payment into a
 * sale. Send stores one TMBPay with an item per line and then queues the message that carries its
 * address; ChannelError is the test to run before it, since Send doesn't check the contact itself.
 * Pay later starts from the stored rows alone: it checks the link and each quota, picks the club's
 * series, bank account and payment means, issues the sale and only then marks the link paid.
 * Amounts are compared in whole cents, and expected refusals come back as a message in TPaid.
 */
#include "Server.PayLinks.h"

#include "Server.AreaKit.h"
#include "Server.Call.h"
#include "Server.Follows.h"
#include "Server.Mail.h"
#include "Server.Settlement.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "EnumHelper.h"
#include "Sys.FormatSettings.h"

#include <QSqlQuery>
#include <QUuid>

using namespace ServerKit;

namespace ServerPayLinks {

// Send appends the link's guid straight onto this address, so a configured value must end with its
// own separator, as the default does with "/link/". A setting of only spaces counts as missing and
// gives the default.
QString GatewayAddress(TServerStore& aStore) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = 'PayLinkGatewayUrl' LIMIT 1"));
    QString url = q.next() ? q.value(0).toString().trimmed() : QString();
    // The value is already copied into url, so the result set can be released here.
    q.finish();
    if (url.isEmpty()) url = QStringLiteral("https://pagamentos.vantor.example/link/");
    return url;
}

// A contact of only spaces counts as missing. A channel that is neither e-mail nor SMS is refused
// whatever contacts the customer has.
QString ChannelError(int aChannel, const QString& aName, const QString& aEmail, const QString& aPhone) {
    if (aChannel == int(TCommunicationChannels::ccEmail) && aEmail.trimmed().isEmpty()) return QStringLiteral("%1 não tem email.").arg(aName);
    if (aChannel == int(TCommunicationChannels::ccSMS) && aPhone.trimmed().isEmpty()) return QStringLiteral("%1 não tem telemóvel.").arg(aName);
    if (aChannel != int(TCommunicationChannels::ccEmail) && aChannel != int(TCommunicationChannels::ccSMS))
        return QStringLiteral("Canal de envio não suportado.");
    return QString();
}

// The member reads the amount as a Portuguese text, whatever the server's own settings.
QString AmountText(double aAmount) { return TFormatSettings::FixedText(aAmount, 2, TFormatSettings::PtPT()); }

void Send(TCallContext& c, const QString& aGateway, int aChannel, const TLink& aLink) {
    TObjectArena arena;
    const TDateTime now = NowOf(c.Store);
    // One guid ties three places together: the stored EndPointURL, IdPayLink and the address in
    // the message. They must stay the same for the customer's link to lead to this record.
    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto* pay = arena.Make<TMBPay>();
    // Only the stored description is cut; the message uses What, in full.
    pay->SetDescription(aLink.Description.left(30));
    pay->SetAmount(aLink.Amount);
    pay->SetRequestTimestamp(now);
    pay->SetLang(QStringLiteral("PT"));
    // Pay refuses the link once this moment has passed, even if its status still says it waits for
    // payment.
    pay->SetExpiredDate(now.AddDays(3));
    pay->SetEndPointURL(aGateway + guid);
    pay->SetMBPayStatusId(int(TMBPayStatus::mbpsWaitsPayment));
    pay->SetRecVersion(now);
    pay->SetIdPayLink(guid);
    pay->SetEntityId(Ref<TEntity>(arena, aLink.Entity));
    pay->SetClubId(Ref<TClub>(arena, aLink.Club));
    // The link is saved before its items because each of them refers to it by this key.
    const qint64 payId = c.Store.Save(pay);
    for (const TLine& l : aLink.Lines) {
        auto* item = arena.Make<TMBPayIt>();
        item->SetPayAmount(l.Pay);
        item->SetDebit(l.Debit);
        item->SetQuantity(1);
        item->SetBeginDate(l.Begin);
        item->SetEndDate(l.End);
        item->SetMBPayId(Ref<TMBPay>(arena, payId));
        item->SetPerPayId(Ref<TPerPay>(arena, l.PerPay));
        item->SetProductId(Ref<TProduct>(arena, l.Product));
        item->SetPenProdId(Ref<TPenProd>(arena, l.PenProd));
        c.Store.Save(item);
    }
    // The four texts go in through a single arg call, so a "%2" inside a customer's name stays as
    // typed instead of being replaced by the next value.
    const QString body = QStringLiteral("Olá %1,\r\n\r\nPode pagar %2 (%3 €) em %4\r\n")
                             .arg(aLink.Name, aLink.What, AmountText(aLink.Amount), aGateway + guid);
    // Any channel other than SMS takes the e-mail branch, which is why ChannelError has to rule
    // out unsupported ones first.
    if (aChannel == int(TCommunicationChannels::ccSMS))
        SendOutboxMail(c, TOutboxMail{QStringLiteral("sms:") + aLink.Phone.trimmed(), QStringLiteral("SMS"), body, false, {}, aLink.Entity, aLink.Club});
    else SendOutboxMail(c, TOutboxMail{aLink.Email.trimmed(), QStringLiteral("Pagamento de quota"), body, false, {}, aLink.Entity, aLink.Club});
}

namespace {

// Rounding to whole cents hides binary fractions: 44.90 and 44.9000001 both give 4490 and match,
// while 44.89 gives 4489 and doesn't.
qint64 LinkCents(double aValue) { return qRound64(aValue * 100.0); }

// "A quota de 01-01-2027 (Mensalidade livre)".
QString QuotaText(const TDateTime& aBegin, const QString& aPlan) {
    return QStringLiteral("A quota de %1 (%2)").arg(aBegin.Date().toString(QStringLiteral("dd-MM-yyyy")), aPlan);
}

}  // namespace

TPaid Pay(TServerStore& aStore, qint64 aLinkId, double aAmount, qint64 aUserXId) {
    int status = -1;
    double amount = 0;
    qint64 entity = 0, club = 0;
    TDateTime expires;
    QString reason;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"MBPayStatusId\", \"Amount\", \"EntityId\", \"ClubId\", \"ExpiredDate\", "
                                                      "COALESCE(\"ErrorMessage\", '') FROM \"MBPay\" WHERE \"Id\" = ?"),
                               {aLinkId});
        if (!q.Next()) return {false, 0, QStringLiteral("O link de pagamento MBP%1 não existe.").arg(aLinkId)};
        status = int(q.Int(0));
        amount = q.Real(1);
        entity = q.Int(2);
        club = q.Int(3);
        expires = TDateTime::FromMs(q.Int(4));
        reason = q.Text(5).trimmed();
    }
    const QString link = QStringLiteral("MBP%1").arg(aLinkId);
    // Waiting for payment is the one status that goes on; a value not listed falls to the default
    // and is refused as an error.
    switch (TMBPayStatus(status)) {
    case TMBPayStatus::mbpsWaitsPayment: break;
    case TMBPayStatus::mbpsPaid: return {false, 0, QStringLiteral("O link de pagamento %1 já foi pago.").arg(link)};
    case TMBPayStatus::mbpsCanceled:
        return {false, 0,
                reason.isEmpty() ? QStringLiteral("O link de pagamento %1 foi cancelado e já não pode ser pago.").arg(link)
                                 : QStringLiteral("O link de pagamento %1 foi cancelado e já não pode ser pago: %2").arg(link, reason)};
    case TMBPayStatus::mbpsExpired: return {false, 0, QStringLiteral("O link de pagamento %1 expirou e já não pode ser pago.").arg(link)};
    default: return {false, 0, QStringLiteral("O link de pagamento %1 está em erro e não pode ser pago.").arg(link)};
    }
    const TDateTime now = NowOf(aStore);
    // A zero date means the link doesn't expire. The comparison is strict, so a payment at the
    // exact expiry moment is still accepted.
    if (!expires.IsZero() && expires < now) return {false, 0, QStringLiteral("O link de pagamento %1 expirou e já não pode ser pago.").arg(link)};
    if (LinkCents(aAmount) != LinkCents(amount))
        return {false, 0, QStringLiteral("O valor pago (%1 €) não é o valor do link de pagamento %2 (%3 €).").arg(AmountText(aAmount), link, AmountText(amount))};

    // What it pays: each quota, still owed, for what the link asked.
    struct TItem {
        qint64 Quota, Product;
        double Pay;
        QString Code, Description;
        double Tax;
    };
    QList<TItem> items;
    {
        // The inner join on PerPay drops items without a quota, which are counted separately
        // below. The left joins keep a quota whose product or tax is missing, with empty texts and
        // a rate of 23. Column 8 is the PayableQuota condition, read as 0 when the quota can't be
        // paid.
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT i.\"PerPayId\", q.\"PPStateId\", q.\"BeginDate\", COALESCE(p.\"Id\", 0), COALESCE(p.\"ProductCode\", ''), "
                                              "COALESCE(p.\"Description\", ''), COALESCE(t.\"TaxPercente\", 23), i.\"PayAmount\", %1 FROM \"MBPayIt\" i "
                                              "JOIN \"PerPay\" q ON q.\"Id\" = i.\"PerPayId\" LEFT JOIN \"Product\" p ON p.\"Id\" = COALESCE(q.\"PerProdId\", q.\"ProductId\") "
                                              "LEFT JOIN \"Tax\" t ON t.\"Id\" = p.\"TaxId\" WHERE i.\"MBPayId\" = ? ORDER BY i.\"Id\"")
                                   .arg(ServerFollows::PayableQuota(QStringLiteral("q"))),
                               {aLinkId});
        while (q.Next()) {
            // One quota no longer owed refuses the whole link: with three quotas and the second
            // already settled, none of them is paid.
            if (q.Int(8) == 0)
                return {false, 0,
                        QStringLiteral("%1 já não está em dívida: o link de pagamento %2 não pode ser pago.")
                            .arg(QuotaText(TDateTime::FromMs(q.Int(2)), q.Text(5)), link)};
            items << TItem{q.Int(0), q.Int(3), q.Real(7), q.Text(4), q.Text(5), q.Real(6)};
        }
    }
    // A link made only of fines also ends here, as the join left it no items.
    if (items.isEmpty()) return {false, 0, QStringLiteral("O link de pagamento %1 não paga nenhuma quota.").arg(link)};
    // A fine beside the quotas has no sale of its own here: its link is settled at the desk.
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"MBPayIt\" WHERE \"MBPayId\" = ? AND \"PerPayId\" IS NULL"), {aLinkId}) > 0)
        return {false, 0, QStringLiteral("O link de pagamento %1 paga também uma multa: registe o pagamento ao balcão.").arg(link)};

    // Where the club's online payments are issued and banked.
    qint64 series = 0, type = 0, bank = 0, company = 0;
    {
        // The left join still returns the club's company when it has no settings row; the bank
        // account fallback below needs it.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(s.\"DocSctIdMB\", 0), COALESCE(s.\"DocSettIdMB\", 0), COALESCE(s.\"AccBankIdMB\", 0), "
                                                      "COALESCE(c.\"CompanyId\", 0) FROM \"Club\" c LEFT JOIN \"ClubSet\" s ON s.\"Id\" = c.\"ClubSetId\" "
                                                      "WHERE c.\"Id\" = ?"),
                               {club});
        if (q.Next()) {
            series = q.Int(0);
            type = q.Int(1);
            bank = q.Int(2);
            company = q.Int(3);
        }
    }
    if (series <= 0) series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"ClubId\" = ? ORDER BY \"Id\" LIMIT 1"), {club});
    if (bank <= 0)
        bank = FirstKey(aStore, QStringLiteral("SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccBank\" b ON b.\"Id\" = a.\"Id\" WHERE a.\"CompanyId\" = ? "
                                               "AND a.\"Enabled\" = 1 ORDER BY a.\"Id\" LIMIT 1"),
                        {company});
    // The payment means is found by its exact description, so renaming or disabling that row makes
    // Pay refuse online payments.
    const qint64 mechanism = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = 'MB Way' AND \"Enabled\" = 1 LIMIT 1"));
    // The document type may stay 0 here, as the sale also carries the type code "FR"; the other
    // three have no further fallback.
    if (series <= 0 || bank <= 0 || mechanism == 0)
        return {false, 0, QStringLiteral("O clube não tem a série, a conta bancária e o meio de pagamento dos pagamentos online definidos.")};

    ServerSettlement::TSaleRequest sale;
    sale.TypeCode = QStringLiteral("FR");
    sale.TypeId = type;
    sale.DocSctId = series;
    sale.EntityId = entity;
    sale.UserXId = aUserXId;
    double total = 0;
    for (const TItem& it : items) {
        sale.Lines << ServerSettlement::TSaleLine{.Description = it.Description, .ProductCode = it.Code, .UnitPriceWithTax = it.Pay,
                                                  .TaxPercent = it.Tax, .ProductId = it.Product, .QuotaId = it.Quota};
        total += it.Pay;
    }
    // The receipt takes the sum of the sale's lines, so both agree: quotas of 30.00 and 14.90 give
    // a movement of 44.90.
    sale.Movements << ServerSettlement::TReceiptMovement{bank, mechanism, total, 0, total};
    const ServerSettlement::TResult issued = ServerSettlement::IssueSale(aStore, sale);
    // The link hasn't been touched yet, so after a refused sale it still waits for payment and can
    // be tried again.
    if (!issued.Success) return {false, 0, issued.Message};
    // Paid status, invoice and payment means are written together, so a paid link names the
    // document that settled it. A second call for the same link then stops at the status switch.
    aStore.Run(QStringLiteral("UPDATE main.\"MBPay\" SET \"MBPayStatusId\" = ?, \"PaymentTimeStamp\" = ?, \"InvoiceId\" = ?, \"PaymentMethodId\" = ?, "
                              "\"ErrorMessage\" = NULL, \"RecVersion\" = ? WHERE \"Id\" = ?"),
               {int(TMBPayStatus::mbpsPaid), now.Ms(), issued.Id, mechanism, now.Ms(), aLinkId})
        .finish();
    return {true, issued.Id, QStringLiteral("Pagamento do link %1 registado (%2).").arg(link, issued.Message)};
}

}  // namespace ServerPayLinks
