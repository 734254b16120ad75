/*
 * Writes each mail as an .eml file into an owner-only folder, then stores a masked copy of it in
 * the database as a sent record. SendOutboxMail and WriteOutboxFile share OutboxFolder and
 * OutboxFileName, and KeepSentMail runs only after the file's write was accepted, so a send that
 * throws before that leaves no record. StampKeptMessage serves the saving of a message by a call:
 * it overwrites the fields the server decides before the object is stored. ForgetKeptMail blanks
 * stored copies by person or by address and leaves the rows in place.
 */
#include "Server.Mail.h"

#include "Server.Call.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "Sys.Deployment.h"
#include "SysMisc.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>

namespace {

// Makes one header line of any text: "Ana\r\nBcc: x" becomes "Ana Bcc: x". Runs of white space
// shrink to one space, and other characters go out as plain UTF-8 bytes.
QByteArray HeaderValue(const QString& aText) {
    QString t = aText;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.simplified().toUtf8();
}

// A file name in a header: a bare name without quotes or separators.
QByteArray AttachmentName(const QString& aName) {
    QString t = QFileInfo(aName).fileName();
    // The name is written between quotes in Content-Disposition, where a quote would end it early
    // and a backslash would escape the next character. So docs/a"b.pdf becomes ab.pdf.
    t.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    return HeaderValue(t.isEmpty() ? QStringLiteral("anexo") : t);
}

QByteArray Base64Lines(const QByteArray& aData) {
    const QByteArray b64 = aData.toBase64();
    QByteArray out;
    // MIME allows at most 76 characters in a base64 line. 100 bytes give 136 characters, so one
    // line of 76 and one of 60; empty data gives no line.
    for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + "\r\n";
    return out;
}

}  // namespace

QString HelpDeskAddress() {
    const QString set = TSysDeployment::GetInstance().Value(QStringLiteral("HelpDeskEmail")).trimmed();
    // A setting that is blank or holds several addresses fails the test and gives the default.
    return TSysMisc::IsSingleEmailAddress(set) ? set : QString::fromLatin1(kDefaultHelpDesk);
}

QString OutboxFolder(const TServerOptions& aOptions) {
    QString folder = aOptions.Outbox;
    if (folder.isEmpty()) folder = QFileInfo(aOptions.Database).absoluteDir().filePath(QStringLiteral("outbox"));
    if (!QDir().mkpath(folder)) return QString();
    // Applied on every call, so a folder that already existed is narrowed too. The owner needs the
    // execute bit to reach files inside it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

namespace {
// The UTC stamp goes down to milliseconds and keeps names in time order within a prefix; the
// random number, padded to eight hex digits (2748 gives 00000abc), separates files made in the
// same millisecond.
QString OutboxFileName(const QString& aPrefix, const QString& aSuffix) {
    return QStringLiteral("%1%2-%3%4")
        .arg(aPrefix, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))
        .arg(aSuffix);
}
}  // namespace

bool WriteOutboxFile(const TServerOptions& aOptions, const QString& aPrefix, const QString& aSuffix, const QByteArray& aContent) {
    const QString folder = OutboxFolder(aOptions);
    if (folder.isEmpty()) return false;
    QFile f(QDir(folder).filePath(OutboxFileName(aPrefix, aSuffix)));
    // NewOnly makes the open fail if the name exists, so no earlier file is overwritten. The
    // permissions are given at creation, not afterwards, so the file does not start out with wider
    // ones.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return false;
    return f.write(aContent) == aContent.size();
}

namespace {

// The club a kept mail is for: the sender's, else its person's own.
qint64 SentMailClub(TServerStore& aStore, const TOutboxMail& aMail) {
    // A club given by the sender wins. Without a person there is nothing to look up, and ClubId is
    // returned as it came.
    if (aMail.ClubId > 0 || aMail.EntityId <= 0) return aMail.ClubId;
    TServerStore::TTrusted trusted(aStore);
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM main.\"Entity\" WHERE \"Id\" = ?"), {aMail.EntityId});
    const qint64 club = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return club;
}

void KeepSentMail(TServerStore& aStore, qint64 aUserX, const TOutboxMail& aMail) {
    if (aMail.To.startsWith(QLatin1String("sms:"))) return;
    // Cuts the time to whole seconds (12987 ms becomes 12000), and the same moment fills every
    // date of the record.
    const TDateTime now = TDateTime::FromMs(aStore.Now().Ms() / 1000 * 1000);
    TObjectArena arena;
    auto* mail = arena.Make<TEmail>();
    mail->SetId(0);
    mail->SetSendIn(now);
    mail->SetSendUntil(now);
    mail->SetSentIn(now);
    mail->SetMailingStatusId(int(TMailingSt::msSent));
    mail->SetRecVersion(now);
    // The columns' lengths: the stored copy is cut, the mail itself was not.
    mail->SetEmailTo(QString::fromUtf8(HeaderValue(aMail.To)).left(128));
    mail->SetSubject(QString::fromUtf8(HeaderValue(aMail.Subject)).left(100));
    QString body = aMail.Body;
    for (const QString& secret : aMail.Secrets)
        if (!secret.isEmpty()) body.replace(secret, QStringLiteral("******"));
    mail->SetBody(body.toUtf8());
    mail->SetEmailType(0);
    // The record has room for one name, so only the first attachment is named; no content is
    // stored.
    if (!aMail.Attachments.isEmpty()) mail->SetAttachment(QFileInfo(aMail.Attachments.first().FileName).fileName().left(50));
    // Gives a record that carries just its key, enough to name the link, or null for a key of 0 or
    // less. The arena owns the records and must outlive the insert below.
    auto link = [](auto* aRecord, qint64 aId) {
        if (aId > 0) aRecord->SetId(aId);
        return aId > 0 ? aRecord : nullptr;
    };
    mail->SetEntityId(link(arena.Make<TEntity>(), aMail.EntityId));
    mail->SetClubId(link(arena.Make<TClub>(), SentMailClub(aStore, aMail)));
    if (aUserX > 0) mail->SetUserXId(link(arena.Make<TUserX>(), aUserX));
    // The server's record of what it sent: kept whatever the sender may
    // read back (a mail of no one in particular, a club the caller is denied).
    TServerStore::TTrusted trusted(aStore);
    TServerStore::TInserter(aStore, TEmail::StaticMeta).Insert(mail);
}

}  // namespace

namespace {

// A link set by key alone (the save writes the key; 0: none).
void SetLinkKey(TDBObject* aObject, const char* aField, qint64 aKey) {
    // aField has to be a link field of the object's own class: the result of FindField is used
    // without a check.
    TDBLinkBase& link = aObject->ClassMeta().FindField(QLatin1String(aField))->Link(aObject);
    if (aKey > 0) link.SetDescriptor(TProxyDescriptor{QStringLiteral("single"), aKey, QString(), QString()});
    else link.SetObject(nullptr);
}

// The first column of the first row, or 0 for no row or a NULL. The value is read before finish,
// which ends the result set.
qint64 StoredKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 key = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return key;
}

}  // namespace

void StampKeptMessage(TCallContext& c, TServerStore& aStore, qint64 aStoredId, TDBObject* aObject) {
    auto* message = dynamic_cast<TMailing*>(aObject);
    if (!message) return;
    TServerStore::TTrusted trusted(aStore);
    // Read before the stored row is looked at: for a new message the person is the one the caller
    // named.
    qint64 person = TServerStore::LinkKey(TMailing::StaticMeta.FindField(QLatin1String("FEntityId"))->Link(aObject));
    if (aStoredId > 0) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"MailingStatusId\", COALESCE(\"UserXId\", 0), COALESCE(\"EntityId\", 0), "
                                                 "COALESCE(\"ClubId\", 0), \"SentIn\" FROM main.\"Mailing\" WHERE \"Id\" = ?"),
                                  {aStoredId});
        if (!q.next()) {
            q.finish();
            return;
        }
        const int status = q.value(0).toInt();
        const qint64 login = q.value(1).toLongLong(), club = q.value(3).toLongLong();
        const QVariant sent = q.value(4);
        // From here on the stored person counts, not the one sent by the caller, so an update
        // cannot direct an SMS to somebody else's mobile.
        person = q.value(2).toLongLong();
        q.finish();
        // Waiting and waiting to be sent again are the states that still allow a change. The
        // exception leaves before any field is touched.
        if (status != int(TMailingSt::msWaiting) && status != int(TMailingSt::msAttemptToResend))
            throw EServerReply(409, QStringLiteral("A mensagem já não está à espera de envio e não pode ser alterada."));
        message->SetMailingStatusId(status);
        // A stored NULL stays without a value; turned into a number it would read as moment 0.
        message->SetSentIn(sent.isNull() ? TNullable<TDateTime>() : TNullable<TDateTime>(TDateTime::FromMs(sent.toLongLong())));
        SetLinkKey(aObject, "FUserXId", login);
        SetLinkKey(aObject, "FEntityId", person);
        SetLinkKey(aObject, "FClubId", club);
    } else {
        message->SetMailingStatusId(int(TMailingSt::msWaiting));
        message->SetSentIn(TNullable<TDateTime>());
        SetLinkKey(aObject, "FUserXId", c.Session ? c.Session->UserXId : 0);
        // The owner only decides the club. With no person and a caller whose EntityId is 12, the
        // message gets the club of 12 but its person link stays empty.
        const qint64 owner = person > 0 ? person : (c.Session ? c.Session->EntityId : 0);
        SetLinkKey(aObject, "FClubId",
                   owner > 0 ? StoredKey(aStore, QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM main.\"Entity\" WHERE \"Id\" = ?"), {owner})
                             : 0);
    }
    // Runs for new messages and updates alike, so each save takes the mobile the person has now
    // and replaces any number the caller sent.
    if (auto* sms = dynamic_cast<TSms*>(message)) {
        if (person <= 0) throw EServerReply(400, QStringLiteral("A SMS não tem destinatário: indique o cliente a quem se destina."));
        QString mobile;
        {
            QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(\"CellPhone\", '') FROM main.\"Entity\" WHERE \"Id\" = ?"), {person});
            if (q.next()) mobile = q.value(0).toString().trimmed();
            q.finish();
        }
        if (mobile.isEmpty()) throw EServerReply(400, QStringLiteral("O destinatário da SMS não tem telemóvel."));
        sms->SetCellPhone(mobile.toUtf8());
        // This field takes at most 20 characters, while the one above gets the whole number.
        sms->SetCellPhone2(mobile.left(20));
    }
}

// Email and Mailing rows share their Id, which is how a person's mails are found although the
// person is stored in Mailing. The second pass finds copies by address alone, ignoring ASCII case.
// Blank addresses are skipped, or they would match rows with an empty EmailTo.
void ForgetKeptMail(TServerStore& aStore, const QStringList& aEmails, const QList<qint64>& aParties) {
    const QString blank = QStringLiteral("UPDATE main.\"Email\" SET \"EmailTo\" = 'anonimizado', \"EmailCC\" = NULL, \"EmailBcc\" = NULL, "
                                         "\"Subject\" = '', \"Body\" = X'', \"Attachment\" = NULL WHERE ");
    for (qint64 party : aParties)
        aStore.Run(blank + QStringLiteral("\"Id\" IN (SELECT \"Id\" FROM \"Mailing\" WHERE \"EntityId\" = ?)"), {party}).finish();
    for (const QString& e : aEmails)
        if (!e.trimmed().isEmpty()) aStore.Run(blank + QStringLiteral("\"EmailTo\" = ? COLLATE NOCASE"), {e.trimmed()}).finish();
}

void SendOutboxMail(TCallContext& c, const TOutboxMail& aMail) {
    SendOutboxMail(c.Store, c.Service.Options(), aMail, c.Session ? c.Session->UserXId : 0);
}

// The file comes first and the record last. Each failure on the way to the file throws the same
// 500 text, so the caller learns nothing about the cause.
void SendOutboxMail(TServerStore& aStore, const TServerOptions& aOptions, const TOutboxMail& aMail, qint64 aUserX) {
    const QString failed = QStringLiteral("Não foi possível enviar o email.");
    const QString folder = OutboxFolder(aOptions);
    if (folder.isEmpty()) throw EServerReply(500, failed);
    QFile f(QDir(folder).filePath(OutboxFileName(QString(), QStringLiteral(".eml"))));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw EServerReply(500, failed);
    const QByteArray bodyType = aMail.Html ? "text/html" : "text/plain";
    QByteArray text = "To: " + HeaderValue(aMail.To) + "\r\nSubject: " + HeaderValue(aMail.Subject) + "\r\nMIME-Version: 1.0\r\n";
    if (aMail.Attachments.isEmpty()) {
        text += "Content-Type: " + bodyType + "; charset=UTF-8\r\n\r\n" + aMail.Body.toUtf8() + "\r\n";
    } else {
        // Underscore is not in the base64 alphabet, so "=_" cannot appear within an attachment's
        // lines, and 64 random bits make a clash with the body's text very unlikely.
        const QByteArray boundary = "=_" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
        // The body is the first part, before the attachments. Each part opens with "--" and the
        // boundary, and an empty line ends its headers.
        text += "--" + boundary + "\r\nContent-Type: " + bodyType + "; charset=UTF-8\r\n\r\n" + aMail.Body.toUtf8() + "\r\n";
        for (const TOutboxAttachment& a : aMail.Attachments) {
            text += "--" + boundary + "\r\nContent-Type: " + a.ContentType + "\r\nContent-Transfer-Encoding: base64\r\n" +
                    "Content-Disposition: attachment; filename=\"" + AttachmentName(a.FileName) + "\"\r\n\r\n" +
                    Base64Lines(a.Content);
        }
        // The two trailing dashes mark the end of the last part; without them a reader would
        // expect another.
        text += "--" + boundary + "--\r\n";
    }
    if (f.write(text) != text.size()) throw EServerReply(500, failed);
    KeepSentMail(aStore, aUserX, aMail);
}
