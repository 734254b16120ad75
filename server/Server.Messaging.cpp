#include "Server.Messaging.h"

#include "Server.Mail.h"
#include "Server.Options.h"
#include "Server.Store.h"

#include "DB.SchemaEnum.h"
#include "Sys.Http.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>

#include <functional>
#include <vector>

namespace {

// The first and the last word of a name (a one-word name has no last one).
std::pair<QString, QString> MergeNameWords(const QString& aName) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = aName.trimmed().split(blanks, Qt::SkipEmptyParts);
    return {words.isEmpty() ? QString() : words.first(), words.size() < 2 ? QString() : words.last()};
}

}  // namespace

QString MergeMessagePlaceholders(const QString& aText, const QString& aPersonName) {
    if (!aText.contains(QLatin1String("{{"))) return aText;
    const auto [first, last] = MergeNameWords(aPersonName);
    QString out = aText;
    out.replace(QLatin1String("{{Entity.FirstName}}"), first);
    out.replace(QLatin1String("{{Entity.LastName}}"), last);
    return out;
}

QString MergeMessagePlaceholders(const QString& aText, const TMessageMergeValues& aValues) {
    if (!aText.contains(QLatin1String("{{"))) return aText;
    const auto [first, last] = MergeNameWords(aValues.PersonName);
    const QString firstLast = last.isEmpty() ? first : first + QLatin1Char(' ') + last;
    const std::pair<const char*, QString> keys[] = {
        {"{{Entity.FirstName}}", first},
        {"{{Entity.LastName}}", last},
        {"{{Entity.FirstLastName}}", firstLast},
        {"{{Club.Name}}", aValues.ClubName},
        {"{{Club.Email}}", aValues.ClubEmail},
        {"{{Club.Contact}}", aValues.ClubContact},
        {"{{GymID}}", aValues.GymId},
        {"{{UserX.Email}}", aValues.UserEmail},
        {"{{UserX.Password}}", aValues.UserPassword},
        {"{{UserX.RecoverPass}}", aValues.RecoverPin},
    };
    QString out = aText;
    for (const auto& [key, value] : keys) out.replace(QLatin1String(key), aValues.Html ? value.toHtmlEscaped() : value);
    return out;
}

namespace {

enum class TSendKind { Sms, Push };

struct TDueMessage {
    qint64 Id = 0;
    QString To;
    QString Text;
};

// What the delivery address said of one message: delivered, or refused with a reason.
struct TDeliveryAnswer {
    QHash<qint64, QString> Refused;
};

const char* KindName(TSendKind aKind) { return aKind == TSendKind::Sms ? "sms" : "push"; }

void EnsureAttemptTable(TServerStore& aStore) {
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"SenderAttempt\" (\"Kind\" TEXT NOT NULL, \"Id\" INTEGER NOT NULL, "
                              "\"Count\" INTEGER NOT NULL, PRIMARY KEY (\"Kind\", \"Id\"))"))
        .finish();
}

QByteArray DeliveryBody(TSendKind aKind, const std::vector<TDueMessage>& aMessages, size_t aFirst, size_t aEnd) {
    QJsonArray list;
    for (size_t i = aFirst; i < aEnd; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), aMessages[i].Id}, {QStringLiteral("to"), aMessages[i].To},
                                {QStringLiteral("text"), aMessages[i].Text}});
    return QJsonDocument(QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(KindName(aKind))}, {QStringLiteral("messages"), list}})
        .toJson(QJsonDocument::Compact);
}

// Posts the messages a batch at a time; a batch the address does not take
// (no answer, a status other than 2xx) is refused as a whole.
TDeliveryAnswer Deliver(TSendKind aKind, const QString& aUrl, const std::vector<TDueMessage>& aMessages) {
    TDeliveryAnswer answer;
    for (size_t first = 0; first < aMessages.size(); first += TMessageSender::BatchSize) {
        const size_t end = qMin(aMessages.size(), first + size_t(TMessageSender::BatchSize));
        THttpRequest request;
        request.Verb = THttpRequest::TVerb::Post;
        request.Url = aUrl.toUtf8();
        request.Headers << QByteArrayLiteral("Content-Type: application/json");
        request.Body = DeliveryBody(aKind, aMessages, first, end);
        request.ConnectTimeoutMs = 5000;
        request.TimeoutMs = 30000;
        QString reason;
        try {
            const THttpResponse r = HttpPerform(request);
            if (r.Status >= 200 && r.Status < 300) {
                const QJsonArray refused = QJsonDocument::fromJson(r.Body).object().value(QStringLiteral("refused")).toArray();
                for (const QJsonValue& v : refused) {
                    const QJsonObject o = v.toObject();
                    answer.Refused.insert(qint64(o.value(QStringLiteral("id")).toDouble()), o.value(QStringLiteral("reason")).toString());
                }
                continue;
            }
            reason = QStringLiteral("O serviço de envio respondeu %1.").arg(r.Status);
        } catch (const std::exception&) {
            reason = QStringLiteral("O serviço de envio não respondeu.");
        }
        for (size_t i = first; i < end; ++i) answer.Refused.insert(aMessages[i].Id, reason);
    }
    return answer;
}

// The SMS rows and the push rows the pass reads and writes.
struct TKindSql {
    QString Due;        // Id, SendUntil, To, Text of what is due at ?
    QString SetStatus;  // status ?, id ?
    QString SetSent;    // sent at ?, id ?
    QString SetReason;  // reason ?, id ?
    qint64 Expired;
    qint64 InProgress;
    qint64 Sent;
    qint64 Resend;
    qint64 Error;
};

TKindSql SqlOf(TSendKind aKind) {
    if (aKind == TSendKind::Sms)
        return {QStringLiteral("SELECT m.\"Id\", m.\"SendUntil\", s.\"CellPhone2\", s.\"SmsMessage2\" FROM \"Mailing\" m JOIN \"Sms\" s ON "
                               "s.\"Id\" = m.\"Id\" WHERE m.\"MailingStatusId\" IN (%1, %2) AND m.\"SendIn\" <= ? ORDER BY m.\"Id\"")
                    .arg(int(TMailingSt::msWaiting))
                    .arg(int(TMailingSt::msAttemptToResend)),
                QStringLiteral("UPDATE \"Mailing\" SET \"MailingStatusId\" = ? WHERE \"Id\" = ?"),
                QStringLiteral("UPDATE \"Mailing\" SET \"SentIn\" = ? WHERE \"Id\" = ?"),
                QStringLiteral("UPDATE \"Sms\" SET \"ReturnMessage\" = ? WHERE \"Id\" = ?"),
                int(TMailingSt::msSendExpired),
                int(TMailingSt::msInProgress),
                int(TMailingSt::msSent),
                int(TMailingSt::msAttemptToResend),
                int(TMailingSt::msError)};
    // A push has no state of its own while it waits, is in progress or is
    // retried: it stays unread until it is sent or fails.
    return {QStringLiteral("SELECT n.\"Id\", n.\"PushSendUntil\", n.\"EntityId\", n.\"Description\" FROM \"Notify\" n WHERE n.\"Push\" = 1 "
                           "AND n.\"StNotifId\" = %1 AND n.\"PushSendIn\" IS NOT NULL AND n.\"PushSendIn\" <= ? AND NOT EXISTS "
                           "(SELECT 1 FROM \"SenderAttempt\" a WHERE a.\"Kind\" = 'push' AND a.\"Id\" = n.\"Id\" AND a.\"Count\" < 0) "
                           "ORDER BY n.\"Id\"")
                .arg(int(TStNotif::stnUnread)),
            QStringLiteral("UPDATE \"Notify\" SET \"StNotifId\" = ? WHERE \"Id\" = ?"),
            QString(),
            QString(),
            int(TStNotif::stnPushError),
            int(TStNotif::stnUnread),
            int(TStNotif::stnPushSent),
            int(TStNotif::stnUnread),
            int(TStNotif::stnPushError)};
}

void RunKind(TServerStore& aStore, const TServerOptions& aOptions, TSendKind aKind, TSenderPass& aPass) {
    const TKindSql sql = SqlOf(aKind);
    const qint64 now = aStore.Now().Ms();
    const QString url = aKind == TSendKind::Sms ? aOptions.SmsDelivery : aOptions.PushDelivery;
    std::vector<TDueMessage> due;
    aStore.Begin(true);
    try {
        EnsureAttemptTable(aStore);
        std::vector<qint64> expired;
        {
            QSqlQuery& q = aStore.Run(sql.Due, {now});
            while (q.next()) {
                const qint64 id = q.value(0).toLongLong();
                if (!q.value(1).isNull() && q.value(1).toLongLong() < now) {
                    expired.push_back(id);
                    continue;
                }
                due.push_back({id, q.value(2).toString(), q.value(3).toString()});
            }
            q.finish();
        }
        for (qint64 id : expired) aStore.Run(sql.SetStatus, {sql.Expired, id}).finish();
        aPass.Expired += int(expired.size());
        for (const TDueMessage& m : due) aStore.Run(sql.SetStatus, {sql.InProgress, m.Id}).finish();
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
    if (due.empty()) return;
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
                aStore.Run(QStringLiteral("INSERT OR REPLACE INTO \"SenderAttempt\" (\"Kind\", \"Id\", \"Count\") VALUES ('push', ?, -1)"), {m.Id})
                    .finish();
            aStore.Commit();
        }
        return;
    }
    const TDeliveryAnswer answer = Deliver(aKind, url, due);
    aStore.Begin(true);
    try {
        for (const TDueMessage& m : due) {
            const auto refused = answer.Refused.constFind(m.Id);
            if (refused == answer.Refused.constEnd()) {
                aStore.Run(sql.SetStatus, {sql.Sent, m.Id}).finish();
                if (!sql.SetSent.isEmpty()) aStore.Run(sql.SetSent, {now, m.Id}).finish();
                aStore.Run(QStringLiteral("DELETE FROM \"SenderAttempt\" WHERE \"Kind\" = ? AND \"Id\" = ?"),
                           {QString::fromLatin1(KindName(aKind)), m.Id})
                    .finish();
                ++aPass.Delivered;
                continue;
            }
            const QString kind = QString::fromLatin1(KindName(aKind));
            aStore.Run(QStringLiteral("INSERT INTO \"SenderAttempt\" (\"Kind\", \"Id\", \"Count\") VALUES (?, ?, 1) ON CONFLICT "
                                      "(\"Kind\", \"Id\") DO UPDATE SET \"Count\" = \"Count\" + 1"),
                       {kind, m.Id})
                .finish();
            qint64 count = 0;
            {
                QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Count\" FROM \"SenderAttempt\" WHERE \"Kind\" = ? AND \"Id\" = ?"), {kind, m.Id});
                if (q.next()) count = q.value(0).toLongLong();
                q.finish();
            }
            const bool failed = count >= TMessageSender::MaxAttempts;
            aStore.Run(sql.SetStatus, {failed ? sql.Error : sql.Resend, m.Id}).finish();
            if (!sql.SetReason.isEmpty()) aStore.Run(sql.SetReason, {refused->left(255), m.Id}).finish();
            if (failed && aKind == TSendKind::Push)
                aStore.Run(QStringLiteral("UPDATE \"SenderAttempt\" SET \"Count\" = -1 WHERE \"Kind\" = ? AND \"Id\" = ?"), {kind, m.Id})
                    .finish();
            ++(failed ? aPass.Failed : aPass.Refused);
        }
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
}

}  // namespace

TSenderPass TMessageSender::RunPass(TServerStore& aStore, const TServerOptions& aOptions) {
    TSenderPass pass;
    RunKind(aStore, aOptions, TSendKind::Sms, pass);
    RunKind(aStore, aOptions, TSendKind::Push, pass);
    return pass;
}
