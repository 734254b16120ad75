#include "Server.PayLinks.h"

#include "Server.AreaKit.h"
#include "Server.Call.h"
#include "Server.Mail.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "EnumHelper.h"
#include "Sys.FormatSettings.h"

#include <QSqlQuery>
#include <QUuid>

using namespace ServerKit;

namespace ServerPayLinks {

QString GatewayAddress(TServerStore& aStore) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = 'PayLinkGatewayUrl' LIMIT 1"));
    QString url = q.next() ? q.value(0).toString().trimmed() : QString();
    q.finish();
    if (url.isEmpty()) url = QStringLiteral("https://pagamentos.vantor.example/link/");
    return url;
}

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
    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto* pay = arena.Make<TMBPay>();
    pay->SetDescription(aLink.Description.left(30));
    pay->SetAmount(aLink.Amount);
    pay->SetRequestTimestamp(now);
    pay->SetLang(QStringLiteral("PT"));
    pay->SetExpiredDate(now.AddDays(3));
    pay->SetEndPointURL(aGateway + guid);
    pay->SetMBPayStatusId(int(TMBPayStatus::mbpsWaitsPayment));
    pay->SetRecVersion(now);
    pay->SetIdPayLink(guid);
    pay->SetEntityId(Ref<TEntity>(arena, aLink.Entity));
    pay->SetClubId(Ref<TClub>(arena, aLink.Club));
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
    const QString body = QStringLiteral("Olá %1,\r\n\r\nPode pagar %2 (%3 €) em %4\r\n")
                             .arg(aLink.Name, aLink.What, AmountText(aLink.Amount), aGateway + guid);
    if (aChannel == int(TCommunicationChannels::ccSMS))
        SendOutboxMail(c, TOutboxMail{QStringLiteral("sms:") + aLink.Phone.trimmed(), QStringLiteral("SMS"), body, false, {}, aLink.Entity, aLink.Club});
    else SendOutboxMail(c, TOutboxMail{aLink.Email.trimmed(), QStringLiteral("Pagamento de quota"), body, false, {}, aLink.Entity, aLink.Club});
}

}  // namespace ServerPayLinks
