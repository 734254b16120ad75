/*
 * Checks and fills the merge keys of message templates, composes a login's account mails, and
 * sends the due SMS and pushes. Template texts pass through UnknownMessageKeys, which finds keys
 * the merge could not fill. For a merge, TMessageMerge reads people and clubs into a
 * TMessageMergeValues, and MergeMessagePlaceholders puts those values into the text. Sending runs
 * apart from that: RunPass calls RunKind for SMS and then for pushes, and RunKind marks what is
 * due in one transaction, delivers outside it and records the outcome in a second. The
 * SenderAttempt table carries refusal counts from one pass to the next.
 */
#include "Server.Messaging.h"

#include "Server.Mail.h"
#include "Server.Options.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Sys.Http.h"
#include "SysMisc.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringDecoder>

#include <map>
#include <vector>

namespace {

// The first and the last word of a name (a one-word name has no last one).
std::pair<QString, QString> MergeNameWords(const QString& aName) {
    // Any run of whitespace separates words, so "Ana Maria Silva" gives "Ana" and "Silva", "Ana"
    // gives "Ana" and an empty last word, and a blank name gives two empty words.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = aName.trimmed().split(blanks, Qt::SkipEmptyParts);
    return {words.isEmpty() ? QString() : words.first(), words.size() < 2 ? QString() : words.last()};
}

// A key as written: "{{", anything but braces, "}}".
const QRegularExpression& MergeKeyPattern() {
    // Braces are excluded inside a key so that a match cannot run over two of them: "{{a}} and
    // {{b}}" gives two matches, and in "{{{GymID}}}" the inner "{{GymID}}" is the match.
    static const QRegularExpression k(QStringLiteral("\\{\\{[^{}]*\\}\\}"));
    return k;
}

}  // namespace

// Must name the same keys as the table in MergeMessagePlaceholders. A key listed here alone would
// pass the check and then merge to nothing; one present in that table alone would be reported as
// unknown.
const QStringList& MessageMergeKeys() {
    static const QStringList k{QStringLiteral("{{Entity.FirstName}}"), QStringLiteral("{{Entity.LastName}}"),
                               QStringLiteral("{{Entity.FirstLastName}}"), QStringLiteral("{{Club.Name}}"),
                               QStringLiteral("{{Club.Email}}"), QStringLiteral("{{Club.Contact}}"),
                               QStringLiteral("{{GymID}}"), QStringLiteral("{{UserX.Email}}"),
                               QStringLiteral("{{UserX.Password}}"), QStringLiteral("{{UserX.RecoverPass}}")};
    return k;
}

// Lists unknown keys once each, in order of first appearance. The comparison is exact, including
// case and inner blanks, so "{{ GymID }}" is unknown although "{{GymID}}" is not. An opening "{{"
// without its closing "}}" is no key and is not reported.
QStringList UnknownMessageKeys(const QString& aText) {
    QStringList out;
    if (!aText.contains(QLatin1String("{{"))) return out;
    for (auto it = MergeKeyPattern().globalMatch(aText); it.hasNext();) {
        const QString key = it.next().captured(0);
        if (!MessageMergeKeys().contains(key) && !out.contains(key)) out << key;
    }
    return out;
}

// Gathers the unknown keys of the texts into one message for the user, naming a key once even if
// several texts hold it. An empty result means there is nothing to refuse.
QString UnknownMessageKeysRefusal(const QStringList& aTexts) {
    QStringList unknown;
    for (const QString& text : aTexts)
        for (const QString& key : UnknownMessageKeys(text))
            if (!unknown.contains(key)) unknown << key;
    return unknown.isEmpty() ? QString() : QStringLiteral("Campo desconhecido: ") + unknown.join(QStringLiteral(", "));
}

// The texts of a template in which merge keys may stand, chosen by its concrete class; a template
// of another class gives an empty list, which UnknownMessageKeysRefusal accepts.
QStringList TemplatMessageTexts(const TTemplat& aTemplat) {
    if (const auto* t = dynamic_cast<const TTeSms*>(&aTemplat)) return {t->SmsMessage()};
    if (const auto* t = dynamic_cast<const TTePush*>(&aTemplat)) return {t->PushMessage()};
    if (const auto* t = dynamic_cast<const TTeNotif*>(&aTemplat)) return {t->NotifyMessage()};
    if (const auto* t = dynamic_cast<const TTeEmail*>(&aTemplat)) {
        // The editor keeps the body as UTF-16 little-endian.
        QStringDecoder decoder(QStringConverter::Utf16LE);
        // The body must be decoded before keys are looked for: in UTF-16 each brace takes two
        // bytes, so a search over the raw bytes would not find "{{".
        return {t->Subject(), decoder(t->Body())};
    }
    return {};
}

// The distinct, non-empty forms in which the merge can write a person's name: "Ana Maria Silva"
// gives "Ana", "Silva" and "Ana Silva". A one-word name gives itself once, since its short form
// and its full form coincide. Must keep building names as MergeMessagePlaceholders does.
QStringList MessageNameForms(const QString& aName) {
    const auto [first, last] = MergeNameWords(aName);
    QStringList out;
    for (const QString& form : {first, last, last.isEmpty() ? first : first + QLatin1Char(' ') + last})
        if (!form.isEmpty() && !out.contains(form)) out << form;
    return out;
}

// Replaces each key with its value and copies the rest unchanged. A key missing from the table is
// replaced with nothing, so unknown keys have to be caught beforehand with UnknownMessageKeys.
QString MergeMessagePlaceholders(const QString& aText, const TMessageMergeValues& aValues) {
    if (!aText.contains(QLatin1String("{{"))) return aText;
    const auto [first, last] = MergeNameWords(aValues.PersonName);
    const QString firstLast = last.isEmpty() ? first : first + QLatin1Char(' ') + last;
    const QHash<QString, QString> values{
        {QStringLiteral("{{Entity.FirstName}}"), first},
        {QStringLiteral("{{Entity.LastName}}"), last},
        {QStringLiteral("{{Entity.FirstLastName}}"), firstLast},
        {QStringLiteral("{{Club.Name}}"), aValues.ClubName},
        {QStringLiteral("{{Club.Email}}"), aValues.ClubEmail},
        {QStringLiteral("{{Club.Contact}}"), aValues.ClubContact},
        {QStringLiteral("{{GymID}}"), aValues.GymId},
        {QStringLiteral("{{UserX.Email}}"), aValues.UserEmail},
        {QStringLiteral("{{UserX.Password}}"), aValues.UserPassword},
        {QStringLiteral("{{UserX.RecoverPass}}"), aValues.RecoverPin},
    };
    // One pass: a value that holds a key is not filled again.
    QString out;
    out.reserve(aText.size());
    qsizetype at = 0;
    // Position at is the end of the last key handled. With "Olá {{GymID}}!" and the value "7", the
    // match spans 4 to 13: "Olá " is copied, "7" is added, at becomes 13 and the tail "!" follows
    // after the loop.
    for (auto it = MergeKeyPattern().globalMatch(aText); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(aText).mid(at, m.capturedStart() - at);
        const QString value = values.value(m.captured(0));
        // Escaping applies to the values and not to the template's own text, which in HTML is
        // markup already. Without it an ampersand or angle bracket in a name would be read as
        // markup.
        out += aValues.Html ? value.toHtmlEscaped() : value;
        at = m.capturedEnd();
    }
    out += QStringView(aText).mid(at);
    return out;
}

// ---------------------------------------------------------------- the merge's reads

TMessageMerge::TMessageMerge(TServerStore& aStore, const TServerOptions& aOptions) : FStore(aStore), FGymId(aOptions.Account) {}

// Reads the people by entity id. An id without an Entity row is absent from the result, so callers
// need a default; a repeated id ends as one entry, and an empty list runs no query.
QHash<qint64, TMessagePerson> TMessageMerge::People(const QList<qint64>& aIds) const {
    constexpr int kBlock = 500;
    QHash<qint64, TMessagePerson> people;
    people.reserve(aIds.size());
    // Blocks bound the number of parameters in one statement: 1200 ids are read as 500, 500 and
    // 200.
    for (qsizetype first = 0; first < aIds.size(); first += kBlock) {
        const qsizetype n = qMin<qsizetype>(kBlock, aIds.size() - first);
        QStringList marks;
        QVariantList values;
        for (qsizetype i = 0; i < n; ++i) {
            marks << QStringLiteral("?");
            values << aIds.at(first + i);
        }
        const QString in = marks.join(QLatin1Char(','));
        // The id list stands twice in the SQL, in the login subquery and in the outer condition,
        // so its values are bound twice in the same order: ids 4 and 9 bind as 4, 9, 4, 9. The
        // subquery groups by entity and takes the smallest address, so a person with several
        // logins still gives one row.
        values += values;
        TServerStore::TQuery q(
            FStore,
            QStringLiteral("SELECT e.\"Id\", e.\"Name\", COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''), COALESCE(e.\"ClubId\", 0), "
                           "m.\"Id\" IS NOT NULL, p.\"Id\" IS NOT NULL, COALESCE(m.\"TrainerId\", 0), COALESCE(m.\"NutrioId\", 0), "
                           "COALESCE(cu.\"SaleManId\", 0), COALESCE(u.\"UserEmail\", '') FROM \"Entity\" e "
                           "LEFT JOIN \"Member\" m ON m.\"Id\" = e.\"Id\" LEFT JOIN \"Prospec\" p ON p.\"Id\" = e.\"Id\" "
                           "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" LEFT JOIN (SELECT \"EntityId\", MIN(\"UserEmail\") AS \"UserEmail\" "
                           "FROM \"UserX\" WHERE \"EntityId\" IN (%1) GROUP BY \"EntityId\") u ON u.\"EntityId\" = e.\"Id\" WHERE e.\"Id\" IN (%1)")
                .arg(in),
            values);
        // Columns fill TMessagePerson by position, with column 10, the login's address, placed
        // ahead of the club in column 4. A change to the SELECT or to the order of the struct's
        // fields must be matched here.
        while (q.Next())
            people.insert(q.Int(0), TMessagePerson{q.Text(1), q.Text(2).trimmed(), q.Text(3).trimmed(), q.Text(10).trimmed(), q.Int(4),
                                                   q.Int(5) != 0, q.Int(6) != 0, q.Int(7), q.Int(8), q.Int(9)});
    }
    return people;
}

// Builds the values of one recipient. The password and the recovery PIN are left unset here;
// AccountMail fills in the one it needs.
TMessageMergeValues TMessageMerge::ValuesFor(const TMessagePerson& aPerson, qint64 aClub) {
    // A club given by the caller wins over the person's own; zero or less means the person's club.
    const qint64 club = aClub > 0 ? aClub : aPerson.Club;
    // Club values are kept by id, so merging for many people of one club reads it once. A club
    // that does not exist, or id 0, is kept too, with empty values, and is not queried again.
    auto it = FClubs.constFind(club);
    if (it == FClubs.cend()) {
        TClubValues v;
        if (club > 0) {
            // The contact is the first non-blank of contact, phone and cell phone: NULLIF turns a
            // blank text into null so that COALESCE moves on to the next.
            TServerStore::TQuery q(FStore,
                                   QStringLiteral("SELECT \"Name\", COALESCE(\"Email\", ''), COALESCE(NULLIF(TRIM(\"Contact\"), ''), "
                                                  "NULLIF(TRIM(\"Phone\"), ''), NULLIF(TRIM(\"CellPhone\"), ''), '') FROM \"Club\" WHERE \"Id\" = ?"),
                                   {club});
            if (q.Next()) v = TClubValues{q.Text(0), q.Text(1).trimmed(), q.Text(2).trimmed()};
        }
        it = FClubs.insert(club, v);
    }
    TMessageMergeValues values;
    values.PersonName = aPerson.Name;
    // The address a person logs in with comes first; the one on the person's record serves when
    // there is no login address.
    values.UserEmail = aPerson.LoginEmail.isEmpty() ? aPerson.Email : aPerson.LoginEmail;
    values.ClubName = it->Name;
    values.ClubEmail = it->Email;
    values.ClubContact = it->Contact;
    values.GymId = FGymId;
    return values;
}

// ---------------------------------------------------------------- a login's mails

TOutboxMail AccountMail(TServerStore& aStore, const TServerOptions& aOptions, TAccountMail aKind, qint64 aUserX, const QString& aEmail,
                        const QString& aSecret, const TOutboxMail& aFallback) {
    // The kind of mail decides both the key a template must hold and the title preferred for it.
    const bool pin = aKind == TAccountMail::RecoveryPin;
    const QString key = pin ? QStringLiteral("{{UserX.RecoverPass}}") : QStringLiteral("{{UserX.Password}}");
    const QString title = pin ? QStringLiteral("Recuperação de senha") : QStringLiteral("Credenciais da app");
    QString subject, body;
    {
        // The comparison with the title yields 1 or 0, so descending order puts templates with the
        // expected title first, and the id settles the rest.
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT t.\"Subject\", t.\"Body\" FROM \"TeEmail\" t JOIN \"Templat\" b ON b.\"Id\" = t.\"Id\" "
                                              "WHERE b.\"Enabled\" <> 0 ORDER BY t.\"Title\" = ? DESC, t.\"Id\""),
                               {title});
        while (q.Next()) {
            // The editor keeps the body as UTF-16 little-endian.
            QStringDecoder decoder(QStringConverter::Utf16LE);
            const QString text = decoder(q.Value(1).toByteArray());
            // A template without the key could not deliver the secret, so it is passed over even
            // when its title fits. If template 8 has the title but lacks the key and template 3
            // has the key under another title, 3 is used.
            if (!text.contains(key)) continue;
            subject = q.Text(0);
            body = text;
            break;
        }
    }
    qint64 entity = 0;
    {
        // The login's person, whoever asks for its mail.
        TServerStore::TTrusted trusted(aStore);
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"EntityId\", 0) FROM main.\"UserX\" WHERE \"Id\" = ?"), {aUserX});
        if (q.Next()) entity = q.Int(0);
    }
    // The caller's mail is the starting point and goes out with its own subject and body when no
    // template was found. The secret and the entity are set before that return so that both
    // outcomes carry them.
    TOutboxMail mail = aFallback;
    mail.Secrets << aSecret;
    mail.EntityId = entity;
    if (body.isEmpty()) return mail;
    TMessageMerge merge(aStore, aOptions);
    // A login without a person, or whose person is not found, merges with an empty name and no
    // club.
    TMessagePerson person = entity > 0 ? merge.People({entity}).value(entity) : TMessagePerson{};
    // Replaces the address People picked, which may belong to another login of the same person,
    // with the one passed for this login.
    person.LoginEmail = aEmail;
    // A login without a club of its own writes as the company's first club.
    const qint64 club = person.Club > 0 ? 0 : ServerKit::FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    TMessageMergeValues values = merge.ValuesFor(person, club);
    (pin ? values.RecoverPin : values.UserPassword) = aSecret;
    // The subject is merged while Html is still unset, because it is plain text and escaping would
    // show entities in it; the body is merged after the flag is set. The order of these lines
    // matters.
    mail.Subject = MergeMessagePlaceholders(subject, values);
    values.Html = true;
    mail.Body = MergeMessagePlaceholders(body, values);
    mail.Html = true;
    return mail;
}

namespace {

enum class TSendKind { Sms, Push };

struct TDueMessage {
    qint64 Id = 0;
    // The phone number for an SMS, the entity id as text for a push.
    QString To;
    QString Text;
    qint64 Club = 0;
};

// The gateway login an SMS batch goes with (a club's settings).
struct TGatewayLogin {
    QString User;
    QString Password;
};

// This name is stored in SenderAttempt, sent in the request and used in the outbox file's name.
// The SQL for pushes also has 'push' written out, so a change here must be made there too and
// would part stored counts from their messages.
const char* KindName(TSendKind aKind) { return aKind == TSendKind::Sms ? "sms" : "push"; }

// Count holds how often a message was refused; -1 marks a push that later passes must leave alone.
// Kind is part of the key because SMS and push ids come from different tables and may coincide.
void EnsureAttemptTable(TServerStore& aStore) {
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"SenderAttempt\" (\"Kind\" TEXT NOT NULL, \"Id\" INTEGER NOT NULL, "
                              "\"Count\" INTEGER NOT NULL, PRIMARY KEY (\"Kind\", \"Id\"))"))
        .finish();
}

// Writes the messages from aFirst up to but not including aEnd as compact JSON. Without a login
// the username and password fields are left out altogether.
QByteArray DeliveryBody(TSendKind aKind, const std::vector<TDueMessage>& aMessages, size_t aFirst, size_t aEnd, const TGatewayLogin* aLogin = nullptr) {
    QJsonArray list;
    for (size_t i = aFirst; i < aEnd; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), aMessages[i].Id}, {QStringLiteral("to"), aMessages[i].To},
                                {QStringLiteral("text"), aMessages[i].Text}});
    QJsonObject body{{QStringLiteral("kind"), QString::fromLatin1(KindName(aKind))}, {QStringLiteral("messages"), list}};
    if (aLogin) {
        body.insert(QStringLiteral("username"), aLogin->User);
        body.insert(QStringLiteral("password"), aLogin->Password);
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The club's gateway login; empty without settings.
TGatewayLogin GatewayLoginOf(TServerStore& aStore, qint64 aClub) {
    TGatewayLogin login;
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT COALESCE(s.\"SMSUserName\", ''), COALESCE(s.\"SMSPassword\", '') FROM \"Club\" c "
                                          "JOIN \"ClubSet\" s ON s.\"Id\" = c.\"ClubSetId\" WHERE c.\"Id\" = ?"),
                           {aClub});
    if (q.Next()) login = TGatewayLogin{q.Text(0), q.Text(1)};
    return login;
}

// Posts the messages a batch at a time; a batch the address does not take
// (no answer, a status other than 2xx) is refused as a whole.
QHash<qint64, QString> Deliver(TSendKind aKind, const QString& aUrl, const std::vector<TDueMessage>& aMessages, const TGatewayLogin* aLogin) {
    // Holds the reason by message id. RunKind takes an id absent from here as delivered, so every
    // failure has to leave an entry.
    QHash<qint64, QString> refused;
    for (size_t first = 0; first < aMessages.size(); first += TMessageSender::BatchSize) {
        // The last batch may be shorter: if BatchSize were 100, 250 messages would go as 0 to 99,
        // 100 to 199 and 200 to 249.
        const size_t end = qMin(aMessages.size(), first + size_t(TMessageSender::BatchSize));
        THttpRequest request;
        request.Verb = THttpRequest::TVerb::Post;
        request.Url = aUrl.toUtf8();
        request.Headers << QByteArrayLiteral("Content-Type: application/json");
        request.Body = DeliveryBody(aKind, aMessages, first, end, aLogin);
        request.ConnectTimeoutMs = 5000;
        request.TimeoutMs = 30000;
        TDeliveryReply reply;
        try {
            const THttpResponse r = HttpPerform(request);
            reply = ReadDeliveryReply(r.Status, r.Body);
        } catch (const std::exception&) {
            // A failed request becomes a refusal of its batch instead of leaving the loop, so the
            // remaining batches are still posted and these messages have an attempt counted.
            reply.AllRefused = true;
            reply.Reason = QStringLiteral("O serviço de envio não respondeu.");
        }
        WipeBytes(request.Body);  // it holds the gateway's password
        if (reply.AllRefused) {
            for (size_t i = first; i < end; ++i) refused.insert(aMessages[i].Id, reply.Reason);
            continue;
        }
        for (auto it = reply.Refused.cbegin(); it != reply.Refused.cend(); ++it) refused.insert(it.key(), it.value());
    }
    return refused;
}

// The SMS rows and the push rows the pass reads and writes.
struct TKindSql {
    QString Due;        // Id, SendUntil, To, Text, Club of what is due at ?
    QString SetStatus;  // status ?, id ?
    // Empty for a push, as is SetReason: its rows have no such statement, and code that serves
    // both kinds must test for that before running them.
    QString SetSent;    // sent at ?, id ?
    QString SetReason;  // reason ?, id ?
    // The status values belong to the kind's own enumeration. For a push, InProgress and Resend
    // are both the unread state, and Expired and Error are both the push error.
    qint64 Expired;
    qint64 InProgress;
    qint64 Sent;
    qint64 Resend;
    qint64 Error;
};

// The fields are filled by position. An SMS is due while waiting or marked for another attempt, so
// one in progress is not picked up again. An unread push is due unless its SenderAttempt count is
// negative; a positive count leaves it due for a retry. The one parameter of either query is the
// current time.
TKindSql SqlOf(TSendKind aKind) {
    if (aKind == TSendKind::Sms)
        return {QStringLiteral("SELECT m.\"Id\", m.\"SendUntil\", s.\"CellPhone2\", s.\"SmsMessage2\", COALESCE(m.\"ClubId\", 0) FROM \"Mailing\" m "
                               "JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"MailingStatusId\" IN (%1, %2) AND m.\"SendIn\" <= ? ORDER BY m.\"Id\"")
                    .arg(int(TMailingSt::msWaiting))
                    .arg(int(TMailingSt::msAttemptToResend)),
                QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = ? WHERE \"Id\" = ?"),
                QStringLiteral("UPDATE main.\"Mailing\" SET \"SentIn\" = ? WHERE \"Id\" = ?"),
                QStringLiteral("UPDATE main.\"Sms\" SET \"ReturnMessage\" = ? WHERE \"Id\" = ?"),
                int(TMailingSt::msSendExpired),
                int(TMailingSt::msInProgress),
                int(TMailingSt::msSent),
                int(TMailingSt::msAttemptToResend),
                int(TMailingSt::msError)};
    // A push has no state of its own while it waits, is in progress or is
    // retried: it stays unread until it is sent or fails.
    return {QStringLiteral("SELECT n.\"Id\", n.\"PushSendUntil\", n.\"EntityId\", n.\"Description\", COALESCE(n.\"ClubId\", 0) FROM \"Notify\" n "
                           "WHERE n.\"Push\" = 1 AND n.\"StNotifId\" = %1 AND n.\"PushSendIn\" IS NOT NULL AND n.\"PushSendIn\" <= ? AND NOT EXISTS "
                           "(SELECT 1 FROM \"SenderAttempt\" a WHERE a.\"Kind\" = 'push' AND a.\"Id\" = n.\"Id\" AND a.\"Count\" < 0) "
                           "ORDER BY n.\"Id\"")
                .arg(int(TStNotif::stnUnread)),
            QStringLiteral("UPDATE main.\"Notify\" SET \"StNotifId\" = ? WHERE \"Id\" = ?"),
            QString(),
            QString(),
            int(TStNotif::stnPushError),
            int(TStNotif::stnUnread),
            int(TStNotif::stnPushSent),
            int(TStNotif::stnUnread),
            int(TStNotif::stnPushError)};
}

// Runs one kind through a pass. The first transaction ends before anything is posted, so the
// database is not held in a transaction while the delivery service answers.
void RunKind(TServerStore& aStore, const TServerOptions& aOptions, TSendKind aKind, TSenderPass& aPass) {
    const TKindSql sql = SqlOf(aKind);
    // Read once, so that due time, expiry and the sent time of a pass all refer to the same
    // moment.
    const qint64 now = aStore.Now().Ms();
    const QString url = aKind == TSendKind::Sms ? aOptions.SmsDelivery : aOptions.PushDelivery;
    std::vector<TDueMessage> due;
    aStore.Begin(true);
    try {
        // Must come before the due query, which for pushes reads this table.
        EnsureAttemptTable(aStore);
        std::vector<qint64> expired;
        std::vector<TDueMessage> malformed;
        {
            // Rows are first sorted into lists and the query is finished before any status is
            // updated, so the updates do not alter the rows being read.
            QSqlQuery& q = aStore.Run(sql.Due, {now});
            while (q.next()) {
                const qint64 id = q.value(0).toLongLong();
                // A message without a limit does not expire, and the limit itself still counts as
                // in time: with now at 1000, a limit of 999 has expired and one of 1000 has not.
                if (!q.value(1).isNull() && q.value(1).toLongLong() < now) {
                    expired.push_back(id);
                    continue;
                }
                TDueMessage m{id, q.value(2).toString(), q.value(3).toString(), q.value(4).toLongLong()};
                // No gateway takes a number that is none: in error at once.
                if (aKind == TSendKind::Sms && !TSysMisc::SMSCellPhoneValidate(m.To)) malformed.push_back(m);
                else due.push_back(m);
            }
            q.finish();
        }
        for (qint64 id : expired) aStore.Run(sql.SetStatus, {sql.Expired, id}).finish();
        aPass.Expired += int(expired.size());
        for (const TDueMessage& m : malformed) {
            aStore.Run(sql.SetStatus, {sql.Error, m.Id}).finish();
            // SetReason needs no test here, because malformed is filled for SMS alone.
            aStore.Run(sql.SetReason, {QStringLiteral("Número de telemóvel inválido: %1").arg(m.To).left(255), m.Id}).finish();
        }
        aPass.Failed += int(malformed.size());
        // Takes an SMS out of the due states before it is posted. For a push this writes the
        // unread state it already has.
        for (const TDueMessage& m : due) aStore.Run(sql.SetStatus, {sql.InProgress, m.Id}).finish();
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
    // Nothing is due: no request is posted and no empty outbox file is written.
    if (due.empty()) return;
    // Without a delivery address the whole list goes to one file, not in batches. The body is
    // built without a login, so the gateway's password is not written to disk.
    if (url.isEmpty()) {
        // Nobody confirms a message written to a file: it stays in progress.
        if (!WriteOutboxFile(aOptions, QString::fromLatin1(KindName(aKind)) + u'-', QStringLiteral(".json"),
                             DeliveryBody(aKind, due, 0, due.size())))
            return;
        aPass.Filed += int(due.size());
        if (aKind == TSendKind::Push) {
            // A push keeps its unread state: the mark keeps the next pass from filing it again.
            aStore.Begin(true);
            for (const TDueMessage& m : due)
                aStore.Run(QStringLiteral("INSERT OR REPLACE INTO main.\"SenderAttempt\" (\"Kind\", \"Id\", \"Count\") VALUES ('push', ?, -1)"), {m.Id})
                    .finish();
            aStore.Commit();
        }
        return;
    }
    QHash<qint64, QString> refused;
    if (aKind == TSendKind::Sms) {
        // Each club's SMS go with its own gateway login.
        std::map<qint64, std::vector<TDueMessage>> byClub;
        for (const TDueMessage& m : due) byClub[m.Club].push_back(m);
        for (auto& [club, messages] : byClub) {
            TGatewayLogin login = GatewayLoginOf(aStore, club);
            // Adds this club's refusals to those of the clubs before it; message ids are unique
            // within a kind, so none replaces another.
            refused.insert(Deliver(aKind, url, messages, &login));
            WipeText(login.Password);
        }
    } else {
        refused = Deliver(aKind, url, due, nullptr);
    }
    // Records the outcomes together: if one write fails, all of them are rolled back and the
    // exception goes on to the caller.
    aStore.Begin(true);
    try {
        for (const TDueMessage& m : due) {
            const auto refusal = refused.constFind(m.Id);
            if (refusal == refused.constEnd()) {
                aStore.Run(sql.SetStatus, {sql.Sent, m.Id}).finish();
                if (!sql.SetSent.isEmpty()) aStore.Run(sql.SetSent, {now, m.Id}).finish();
                // A delivered message needs its count no longer.
                aStore.Run(QStringLiteral("DELETE FROM main.\"SenderAttempt\" WHERE \"Kind\" = ? AND \"Id\" = ?"),
                           {QString::fromLatin1(KindName(aKind)), m.Id})
                    .finish();
                ++aPass.Delivered;
                continue;
            }
            const QString kind = QString::fromLatin1(KindName(aKind));
            // The first refusal inserts a count of 1 and later ones add 1 to it; the new total is
            // then read back to decide whether to retry.
            aStore.Run(QStringLiteral("INSERT INTO main.\"SenderAttempt\" (\"Kind\", \"Id\", \"Count\") VALUES (?, ?, 1) ON CONFLICT "
                                      "(\"Kind\", \"Id\") DO UPDATE SET \"Count\" = \"Count\" + 1"),
                       {kind, m.Id})
                .finish();
            qint64 count = 0;
            {
                QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Count\" FROM \"SenderAttempt\" WHERE \"Kind\" = ? AND \"Id\" = ?"), {kind, m.Id});
                if (q.next()) count = q.value(0).toLongLong();
                q.finish();
            }
            // The refusal that reaches the limit is the last: if MaxAttempts were 3, the counts 1
            // and 2 would lead to a retry and 3 to the error state.
            const bool failed = count >= TMessageSender::MaxAttempts;
            aStore.Run(sql.SetStatus, {failed ? sql.Error : sql.Resend, m.Id}).finish();
            if (!sql.SetReason.isEmpty()) aStore.Run(sql.SetReason, {refusal->left(255), m.Id}).finish();
            // The due query skips negative counts, so this push stays out of later passes even if
            // its state were set back to unread.
            if (failed && aKind == TSendKind::Push)
                aStore.Run(QStringLiteral("UPDATE main.\"SenderAttempt\" SET \"Count\" = -1 WHERE \"Kind\" = ? AND \"Id\" = ?"), {kind, m.Id})
                    .finish();
            // A message given up counts as Failed, one that will be retried as Refused.
            ++(failed ? aPass.Failed : aPass.Refused);
        }
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
}

}  // namespace

// Reads the service's answer. A body that is not a JSON object reads as an empty one: with a 2xx
// status that means nothing was refused, with another status the reason falls back to the status
// number.
TDeliveryReply ReadDeliveryReply(int aStatus, const QByteArray& aBody) {
    TDeliveryReply reply;
    const QJsonObject o = QJsonDocument::fromJson(aBody).object();
    if (aStatus < 200 || aStatus > 299) {
        reply.AllRefused = true;
        const QString error = o.value(QStringLiteral("error")).toString().simplified();
        // An answer of 503 without an error text gives "O serviço de envio respondeu 503."; an
        // error text from the service is used instead, with its line breaks and repeated blanks
        // reduced to single blanks.
        reply.Reason = error.isEmpty() ? QStringLiteral("O serviço de envio respondeu %1.").arg(aStatus) : error;
        return reply;
    }
    for (const QJsonValue& v : o.value(QStringLiteral("refused")).toArray()) {
        const QJsonObject r = v.toObject();
        const QJsonValue id = r.value(QStringLiteral("id"));
        // Ids must come back as JSON numbers, as DeliveryBody sends them; an entry with an id of
        // another type is skipped.
        if (!id.isDouble()) continue;
        const QString reason = r.value(QStringLiteral("reason")).toString().simplified();
        reply.Refused.insert(qint64(id.toDouble()), reason.isEmpty() ? QStringLiteral("Recusada pelo serviço de envio.") : reason);
    }
    return reply;
}

// Both kinds add to the same counters. An exception from the SMS run leaves here before the pushes
// are handled.
TSenderPass TMessageSender::RunPass(TServerStore& aStore, const TServerOptions& aOptions) {
    TSenderPass pass;
    RunKind(aStore, aOptions, TSendKind::Sms, pass);
    RunKind(aStore, aOptions, TSendKind::Push, pass);
    return pass;
}
