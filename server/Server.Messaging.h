#pragma once
// The stand-in's messages to people: the one merge of placeholders that
// every message it makes goes through (bulk SMS and push notifications,
// automations, e-mails, the mails of a new password or a recovery PIN), and
// the sender that hands the due SMS and push notifications on, a pass every
// PassSeconds on the server's clock (TServerStore::Now()).
//
// A pass: a message whose window has ended expires; an SMS to a malformed
// number is in error at once; the others go to the delivery address of
// their kind (--sms-delivery, --push-delivery: a JSON POST on loopback,
// docs/server.md; an SMS batch carries its club's gateway login) or,
// without one, to a file in the outbox, and then read "Em progresso"
// (nobody confirms them). A delivered SMS reads "Enviado" with the moment
// it was sent, a push "Enviada"; a refused one waits to be sent again
// ("Aguarda reenvio") and is in error ("Em erro") at its third refusal.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TServerStore;
class TTemplat;
struct TOutboxMail;
struct TServerOptions;

// What the keys of a message are filled with, for one recipient.
struct TMessageMergeValues {
    QString PersonName;
    // The recipient's login (its e-mail; the recipient's e-mail without one).
    QString UserEmail;
    QString ClubName;
    QString ClubEmail;
    QString ClubContact;
    QString GymId;  // the account the program signs in to
    // Given only to the mail that has just made them; elsewhere empty (a
    // stored digest is never sent).
    QString UserPassword;
    QString RecoverPin;
    // The values are escaped for an HTML body.
    bool Html = false;
};

// Every key an editor offers: the person's names ("{{Entity.FirstName}}",
// "{{Entity.LastName}}", "{{Entity.FirstLastName}}": the first and the last
// word of the name), the club's ("{{Club.Name}}", "{{Club.Email}}",
// "{{Club.Contact}}", "{{GymID}}") and the login's ("{{UserX.Email}}",
// "{{UserX.Password}}", "{{UserX.RecoverPass}}").
const QStringList& MessageMergeKeys();
// What the name keys write of aName: its first word, its last word, both
// (the first word alone for a one-word name), each once.
QStringList MessageNameForms(const QString& aName);
// The keys written in the text ("{{" to "}}") that no editor offers, each once, in order.
QStringList UnknownMessageKeys(const QString& aText);
// "Campo desconhecido: {{X}}" (and the others, by ", ") for the texts' unknown keys; empty when none.
QString UnknownMessageKeysRefusal(const QStringList& aTexts);
// The texts of a template that go out merged (an e-mail's subject and body,
// the message of the others; none for a task).
QStringList TemplatMessageTexts(const TTemplat& aTemplat);
// Every offered key filled; a key offered nowhere is dropped, never sent as written.
QString MergeMessagePlaceholders(const QString& aText, const TMessageMergeValues& aValues);

// A member, prospect or member of staff a message goes to.
struct TMessagePerson {
    QString Name;
    QString CellPhone;
    QString Email;
    QString LoginEmail;
    qint64 Club = 0;
    bool IsMember = false;
    bool IsProspect = false;
    qint64 Trainer = 0, Nutrio = 0, SaleMan = 0;
};

// The merge's reads: people a block at a time, clubs once each.
class TMessageMerge {
public:
    TMessageMerge(TServerStore& aStore, const TServerOptions& aOptions);
    // The people of the ids that exist (a call may name tens of thousands).
    QHash<qint64, TMessagePerson> People(const QList<qint64>& aIds) const;
    // The values for the person, from the club given (0: the person's own).
    TMessageMergeValues ValuesFor(const TMessagePerson& aPerson, qint64 aClub = 0);

private:
    struct TClubValues {
        QString Name, Email, Contact;
    };
    TServerStore& FStore;
    QString FGymId;
    QHash<qint64, TClubValues> FClubs;
};

// The mails that carry a login's secret: its new password, or a recovery PIN.
enum class TAccountMail { Credentials, RecoveryPin };
// The mail from the club's enabled e-mail template that holds the secret's
// key ("{{UserX.Password}}", "{{UserX.RecoverPass}}"; the one titled
// "Credenciais da app" or "Recuperação de senha" first), merged for the
// login aUserX with the secret; aFallback (a plain text) when no template
// holds the key. Either way the secret is among the mail's Secrets.
TOutboxMail AccountMail(TServerStore& aStore, const TServerOptions& aOptions, TAccountMail aKind, qint64 aUserX, const QString& aEmail,
                        const QString& aSecret, const TOutboxMail& aFallback);

// What a delivery address answered to one batch: refused whole (a status
// other than 2xx: the answer's "error" text, or the status), or delivered
// but the ids it lists in "refused" with their reasons.
struct TDeliveryReply {
    bool AllRefused = false;
    QString Reason;
    QHash<qint64, QString> Refused;
};
TDeliveryReply ReadDeliveryReply(int aStatus, const QByteArray& aBody);

struct TSenderPass {
    int Expired = 0;
    int Delivered = 0;
    int Refused = 0;
    int Failed = 0;  // the third refusal, or a malformed number
    int Filed = 0;   // written to the outbox
};

class TMessageSender {
public:
    static constexpr int PassSeconds = 30;
    // Messages handed to a delivery address per request.
    static constexpr int BatchSize = 1000;
    // Refusals after which a message is in error.
    static constexpr int MaxAttempts = 3;
    // One pass over what is due at aStore.Now(); its own transactions.
    static TSenderPass RunPass(TServerStore& aStore, const TServerOptions& aOptions);
};
