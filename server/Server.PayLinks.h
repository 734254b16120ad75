#pragma once
// Online payment links on the stand-in: one TMBPay (with one item per quota
// it pays) at the gateway's address, told to the customer by e-mail or by
// SMS ("sms:<phone>" in the outbox). The quota planner and the direct-debit
// run both send links through it.

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

struct TCallContext;
class TServerStore;

namespace ServerPayLinks {

// A quota, or a fine, paid by the link.
struct TLine {
    qint64 PerPay = 0;
    qint64 Product = 0;
    double Debit = 0;
    double Pay = 0;
    TDateTime Begin;
    TDateTime End;
    qint64 PenProd = 0;  // a pending product paid by the link (a fine)
};

// Who is asked to pay, and what.
struct TLink {
    qint64 Entity = 0;
    qint64 Club = 0;
    QString Name;
    QString Email;
    QString Phone;
    QString Description;  // the link's own, cut to 30
    QString What;         // the message's words for what is paid
    double Amount = 0;
    QList<TLine> Lines;
};

// The gateway's address (the setting PayLinkGatewayUrl, else the demo's).
QString GatewayAddress(TServerStore& aStore);
// Why the channel cannot reach the customer; empty when it can.
QString ChannelError(int aChannel, const QString& aName, const QString& aEmail, const QString& aPhone);
// Stores the link and puts its message in the outbox.
void Send(TCallContext& c, const QString& aGateway, int aChannel, const TLink& aLink);
// An amount as the message writes it ("44,90").
QString AmountText(double aAmount);

// The gateway's word that the customer paid the link aAmount: the quotas it
// holds are settled by an invoice-receipt of the link's club (the club's
// online-payment series, type and bank account, else its first series, an
// "FR" and the company's first bank account), and the link is paid with it.
// Refused, with nothing written, when the link no longer waits for payment
// (paid, cancelled with its reason, expired), when one of its quotas is no
// longer owed, when it pays a fine beside its quotas (no sale here settles
// one), or when the amount is not the link's.
struct TPaid {
    bool Success = false;
    qint64 InvoiceId = 0;
    QString Message;
};
TPaid Pay(TServerStore& aStore, qint64 aLinkId, double aAmount, qint64 aUserXId);

}  // namespace ServerPayLinks
