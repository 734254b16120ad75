// Messages to many people: SMS and push notifications scheduled for the
// sender (Server.Messaging.h), the SMS templates users made, and the order
// of SMS credits e-mailed to the seller.

#include "Server.AreaKit.h"
#include "Server.Mail.h"
#include "Server.Messaging.h"
#include "Server.Methods.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "SysMisc.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

using namespace ServerKit;

namespace {

// The messages' screen ("Central de Mensagens"), which holds the credits screen.
constexpr quint16 kSmsCreditOrderScreen = 800;

// The ids of a TId list, each once, in the order sent.
QList<qint64> MessagingIds(const TCallContext& c, int aArg) {
    QList<qint64> ids;
    if (c.Arg(aArg).Null) return ids;
    TDBJsonSerializer serializer(true);
    try {
        QSet<qint64> seen;
        if (const auto list = serializer.FromJsonList<TId>(TJSONValue(c.Arg(aArg).Json)))
            for (const TId* id : *list) {
                if (!id || seen.contains(id->Id())) continue;
                seen.insert(id->Id());
                ids << id->Id();
            }
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    return ids;
}

// What a scheduling was sent: the ids, the text, the window and the club.
struct TMessagingArgs {
    QList<qint64> Ids;
    QString Text;
    TDateTime SendIn, SendUntil;
    qint64 Club = 0;
    // What every scheduling refuses: no one, no text, a window that ends first.
    std::optional<QString> Refusal() const {
        if (Ids.isEmpty()) return S("Nenhum registo selecionado.");
        if (Text.trimmed().isEmpty()) return S("A mensagem está vazia.");
        if (SendUntil.Ms() < SendIn.Ms()) return S("O período de envio termina antes de começar.");
        return std::nullopt;
    }
    // A window wholly past is no request to send (400, nothing scheduled).
    void CheckWindow(const TDateTime& aNow) const {
        if (SendUntil.Ms() < aNow.Ms()) throw BadRequest(S("O período de envio já terminou."));
    }
};

TMessagingArgs MessagingArgs(const TCallContext& c) {
    return TMessagingArgs{MessagingIds(c, 0), c.Arg(1).Text, c.Arg(2).Dt, c.Arg(3).Dt, c.Arg(4).Int};
}

// The person a message goes to, the login that sent it and the club.
template <typename TMessage>
void SetMessagingLinks(TMessage& aMessage, TObjectArena& aArena, const TCallContext& c, qint64 aPerson, qint64 aClub) {
    aMessage.SetEntityId(Ref<TEntity>(aArena, aPerson));
    if (c.Session && c.Session->UserXId > 0) aMessage.SetUserXId(Ref<TUserX>(aArena, c.Session->UserXId));
    if (aClub > 0) aMessage.SetClubId(Ref<TClub>(aArena, aClub));
}

// One SMS per distinct member or prospect, to the person's mobile, its text
// filled for the person and the club, waiting for the sender. A malformed
// mobile refuses the whole request, as the panel does (400).
QByteArray ScheduleSms(TCallContext& c) {
    const TMessagingArgs a = MessagingArgs(c);
    if (const auto refusal = a.Refusal()) return Refused(*refusal);
    const TDateTime now = NowOf(c.Store);
    a.CheckWindow(now);
    TMessageMerge merge(c.Store, c.Service.Options());
    const QHash<qint64, TMessagePerson> people = merge.People(a.Ids);
    QStringList malformed;
    for (qint64 id : a.Ids) {
        const TMessagePerson p = people.value(id);
        if (!p.IsMember && !p.IsProspect) return Refused(S("O registo %1 não é um cliente nem um prospect.").arg(id));
        QString number = p.CellPhone, wrong;
        if (!number.isEmpty() && !TSysMisc::SMSCellPhoneValidate(number, wrong)) malformed << wrong;
    }
    if (!malformed.isEmpty()) throw BadRequest(S("Contacto(s) inválido(s): ") + malformed.join(S(", ")));
    TServerStore::TInserter inserter(c.Store, Meta("TSms"));
    inserter.Reserve(a.Ids.size());
    int scheduled = 0, withoutMobile = 0;
    for (qint64 id : a.Ids) {
        const TMessagePerson p = people.value(id);
        if (p.CellPhone.isEmpty()) {
            ++withoutMobile;
            continue;
        }
        TObjectArena arena;
        auto* sms = arena.Make<TSms>();
        sms->SetId(0);
        sms->SetSendIn(a.SendIn);
        sms->SetSendUntil(a.SendUntil);
        sms->SetMailingStatusId(int(TMailingSt::msWaiting));
        sms->SetRecVersion(now);
        const QString filled = MergeMessagePlaceholders(a.Text, merge.ValuesFor(p, a.Club)).left(1024);
        sms->SetSmsMessage(filled.toUtf8());
        sms->SetSmsMessage2(filled);
        sms->SetCellPhone(p.CellPhone.toUtf8());
        sms->SetCellPhone2(p.CellPhone.left(20));
        SetMessagingLinks(*sms, arena, c, id, a.Club);
        inserter.Insert(sms);
        ++scheduled;
    }
    QString message = S("%1 SMS agendada(s).").arg(scheduled);
    if (withoutMobile > 0) message += S(" %1 sem telemóvel ficaram de fora.").arg(withoutMobile);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, scheduled, message);
}

// One push notification per member; other ids are left out and counted.
QByteArray SchedulePush(TCallContext& c) {
    const TMessagingArgs a = MessagingArgs(c);
    if (const auto refusal = a.Refusal()) return Refused(*refusal);
    const TDateTime now = NowOf(c.Store);
    a.CheckWindow(now);
    TServerStore::TInserter inserter(c.Store, Meta("TNotify"));
    int scheduled = 0, left = 0;
    TMessageMerge merge(c.Store, c.Service.Options());
    const QHash<qint64, TMessagePerson> people = merge.People(a.Ids);
    for (qint64 id : a.Ids) {
        const TMessagePerson p = people.value(id);
        if (!p.IsMember) {
            ++left;
            continue;
        }
        TObjectArena arena;
        auto* n = arena.Make<TNotify>();
        n->SetId(0);
        n->SetNotifTpId(0);
        n->SetStNotifId(int(TStNotif::stnUnread));
        n->SetNotifyDate(a.SendIn);
        n->SetDescription(MergeMessagePlaceholders(a.Text, merge.ValuesFor(p, a.Club)).left(140));
        n->SetCreated(now);
        n->SetEntityActionId(0);
        n->SetPush(1);
        n->SetPushSendIn(a.SendIn);
        n->SetPushSendUntil(a.SendUntil);
        n->SetCustomized(1);
        n->SetRecVersion(now);
        SetMessagingLinks(*n, arena, c, id, a.Club);
        inserter.Insert(n);
        ++scheduled;
    }
    QString message = S("%1 notificação(ões) agendada(s).").arg(scheduled);
    if (left > 0) message += S(" %1 registo(s) sem ficha de cliente ficaram de fora.").arg(left);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, scheduled, message);
}

// The order goes to the seller with a copy to the login that ordered (the
// contact e-mail typed is the order's text, never a recipient); a club uses
// each order code once.
QByteArray ScheduleSMSCreditEmail(TCallContext& c) {
    const qint64 club = c.Arg(0).Int;
    const QString orderBy = c.Arg(1).Text.trimmed(), emailTo = c.Arg(2).Text.trimmed(), subject = c.Arg(3).Text.trimmed();
    const QString body = c.Arg(4).Text, note = c.Arg(5).Text, code = c.Arg(6).Text.trimmed(), value = c.Arg(7).Text.trimmed();
    if (emailTo.isEmpty()) return Refused(S("Indique o email para a cópia do pedido."));
    if (code.isEmpty()) return Refused(S("O pedido não tem referência."));
    QString clubName;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {club});
        if (q.next()) clubName = q.value(0).toString();
        q.finish();
    }
    if (clubName.isEmpty()) return Refused(S("O clube %1 não existe.").arg(club));
    c.Store.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"SmsCreditOrder\" (\"ClubId\" INTEGER NOT NULL, \"Code\" TEXT NOT NULL, "
                               "\"OrderedAt\" INTEGER NOT NULL, PRIMARY KEY (\"ClubId\", \"Code\"))"))
        .finish();
    if (FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"SmsCreditOrder\" WHERE \"ClubId\" = ? AND \"Code\" = ?"), {club, code}) > 0)
        return Refused(S("Já existe um pedido com esta referência."));
    c.Store.Run(QStringLiteral("INSERT INTO main.\"SmsCreditOrder\" (\"ClubId\", \"Code\", \"OrderedAt\") VALUES (?, ?, ?)"),
                {club, code, c.Store.Now().Ms()})
        .finish();
    const QString text = S("Pedido de créditos SMS\r\n\r\nConta: %1\r\nClube: %2 (%3)\r\nResponsável pelo pedido: %4\r\nEmail: %5\r\n"
                           "Resumo da encomenda: %6\r\nValor a pagar: %7\r\nReferência: %8\r\nObservações: %9\r\n")
                             .arg(c.Service.Options().Account, clubName, QString::number(club), orderBy, emailTo, subject, value, code, note) +
                         (body.trimmed().isEmpty() ? QString() : S("\r\n") + body + S("\r\n"));
    const QString title = subject.isEmpty() ? S("Pedido de créditos SMS") : subject;
    // The club's order, to no one in particular.
    SendOutboxMail(c, TOutboxMail{c.Service.Options().CreditOrderTo, title + S(" - ") + code, text, false, {}, 0, club});
    if (const QString copyTo = c.Session->Email.trimmed(); TSysMisc::IsSingleEmailAddress(copyTo))
        SendOutboxMail(c, TOutboxMail{copyTo, title + S(" - ") + code, text, false, {}, 0, club});
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, S("Pedido efetuado."));
}

// The templates users made (not an automation's); disabled ones only when asked.
QByteArray TeSmsGetAllUI(TCallContext& c) {
    const bool withDisabled = c.Arg(0).Bool;
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (TDBObject* o : c.Store.LoadAll(Meta("TTeSms"), arena, QStringLiteral("\"UsedByTrigger\" = 0"))) {
        const auto* t = static_cast<const TTeSms*>(o);
        if (withDisabled || t->Enabled() != 0) rows << o;
    }
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(Messaging) {
    using A = TAccessRule;
    aMethods.Write("TSMSms.ScheduleSms", A::Screen(801), &ScheduleSms);
    aMethods.Write("TSMNotify.SchedulePush", A::BackOffice(), &SchedulePush);
    // Who may open the credits screen (under "Comunicação") orders credits.
    aMethods.Write("TSMEmail.ScheduleSMSCreditEmail", A::Screen(kSmsCreditOrderScreen), &ScheduleSMSCreditEmail);
    aMethods.Read("TSMTeSms.GetAllUI", A::BackOffice(), &TeSmsGetAllUI);
}
