#pragma once
// The server has no mail server: what it sends is written to its outbox
// folder (--outbox, or "outbox" beside the database), one .eml file per
// message, readable by its owner only.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct TCallContext;
struct TServerOptions;
class TServerStore;

struct TOutboxAttachment {
    QString FileName;
    QByteArray Content;
    QByteArray ContentType = QByteArrayLiteral("application/octet-stream");
};

struct TOutboxMail {
    TOutboxMail(QString aTo, QString aSubject, QString aBody, bool aHtml = false, QList<TOutboxAttachment> aAttachments = {},
                qint64 aEntityId = 0, qint64 aClubId = 0)
        : To(std::move(aTo)), Subject(std::move(aSubject)), Body(std::move(aBody)), Html(aHtml), Attachments(std::move(aAttachments)),
          EntityId(aEntityId), ClubId(aClubId) {}
    QString To;
    QString Subject;
    QString Body;
    bool Html = false;
    QList<TOutboxAttachment> Attachments;
    // The person it is sent for, as the sender knows it (never guessed from
    // the address, which people may share); 0: nobody, a mail of the
    // company's (to support, an order), kept for who is denied no club.
    qint64 EntityId = 0;
    // The club it is sent for; 0: the person's club.
    qint64 ClubId = 0;
    // Texts the mail carries that its kept copy must not (a PIN, a password).
    QStringList Secrets;
};

// The help desk's mailbox: the deployment's "HelpDeskEmail" (one address),
// else kDefaultHelpDesk. Requests to support go there, never to an address
// the request names.
inline constexpr const char* kDefaultHelpDesk = "suporte@vantor.pt";
QString HelpDeskAddress();

// Writes the message; a 500 "Não foi possível enviar o email." when the
// folder or the file cannot be made. Header values lose their line breaks,
// so nothing typed can add a header. The mail is also kept as a sent
// TEmail (the message history lists it) naming its person and club; an
// "sms:" address is no e-mail.
void SendOutboxMail(TCallContext& c, const TOutboxMail& aMail);
// The same outside a call (the server's own runs): kept as sent by aUserX (0: nobody).
void SendOutboxMail(TServerStore& aStore, const TServerOptions& aOptions, const TOutboxMail& aMail, qint64 aUserX = 0);

// What the server states about a message a call saves (a kept mail, an
// SMS), whatever it was sent: a new one is the caller's login's, "not sent"
// (waiting, no moment sent) and of its person's club (else the caller's); an
// SMS goes to its person's mobile (one without a person is refused). An
// update keeps the stored login, person, club, state and moment sent, and a
// message no longer waiting is not changed (409).
void StampKeptMessage(TCallContext& c, TServerStore& aStore, qint64 aStoredId, TDBObject* aObject);

// The kept copies of the mail to these people or addresses lose their
// address, subject, body and attachment's name (a person's data
// anonymised).
void ForgetKeptMail(TServerStore& aStore, const QStringList& aEmails, const QList<qint64>& aParties);

// The outbox folder of the options (made, owner only); empty when it cannot be made.
QString OutboxFolder(const TServerOptions& aOptions);
// A file of the server's own in the outbox (readable by its owner only),
// named aPrefix, a time stamp and a random part, with aSuffix; false when
// it cannot be written.
bool WriteOutboxFile(const TServerOptions& aOptions, const QString& aPrefix, const QString& aSuffix, const QByteArray& aContent);
