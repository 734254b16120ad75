// The message history: the SMS, e-mails and app notifications of a period,
// narrowed by recipient, status and club, each row with its recipient (of
// its own kind, so the lists tell a member from a prospect), the login that
// sent it and the club; and the save of a news item of the member app.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.Parties.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"

#include <QHash>

using namespace ServerKit;

namespace {

// What the three lists take: the days of the period (whole days, the last
// one to its end), recipient, status and club, each -9999999 for all.
struct THistoryFilter {
    qint64 From = 0, To = 0;  // [From, To) in milliseconds
    qint64 Entity = kAll, Status = kAll, Club = kAll;
    bool Detailed = false;
};

// aLastStatus: the last value of the list's status enumeration; another
// status than those and "all" is refused.
THistoryFilter HistoryFilterOf(const TCallContext& c, int aLastStatus) {
    THistoryFilter f;
    f.From = c.Arg(0).Dt.DatePart().Ms();
    f.To = c.Arg(1).Dt.DatePart().AddDays(1).Ms();
    f.Entity = c.Arg(2).Int;
    f.Status = c.Arg(3).Int;
    f.Club = c.Arg(4).Int;
    f.Detailed = c.Arg(5).Bool;
    if (f.Status != kAll && (f.Status < 0 || f.Status > aLastStatus)) throw BadRequest(S("Estado desconhecido: %1.").arg(f.Status));
    return f;
}

// The conditions beyond the period on the message's columns (aTable: its
// alias); rows without a club belong to every club.
QString HistoryWhere(const THistoryFilter& aFilter, const QString& aTable, const QString& aStatusColumn, QVariantList& aValues) {
    QString where;
    if (aFilter.Entity != kAll) {
        where += QStringLiteral(" AND %1.\"EntityId\" = ?").arg(aTable);
        aValues << aFilter.Entity;
    }
    if (aFilter.Status != kAll) {
        where += QStringLiteral(" AND %1.\"%2\" = ?").arg(aTable, aStatusColumn);
        aValues << aFilter.Status;
    }
    if (aFilter.Club != kAll) {
        where += QStringLiteral(" AND (%1.\"ClubId\" = ? OR %1.\"ClubId\" IS NULL)").arg(aTable);
        aValues << aFilter.Club;
    }
    return where;
}

// The joins and columns of the recipient and the sender (after the message's own).
const QString& HistoryPartyColumns() {
    static const QString columns = QStringLiteral(
        ", e.\"Name\", cu.\"CustomCod\", mb.\"Id\" IS NOT NULL, pr.\"Id\" IS NOT NULL, cu.\"Id\" IS NOT NULL, u.\"UserName\"");
    return columns;
}
QString HistoryPartyJoins(const QString& aTable) {
    return QStringLiteral(" LEFT JOIN \"Entity\" e ON e.\"Id\" = %1.\"EntityId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\""
                          " LEFT JOIN \"Member\" mb ON mb.\"Id\" = e.\"Id\" LEFT JOIN \"Prospec\" pr ON pr.\"Id\" = e.\"Id\""
                          " LEFT JOIN \"UserX\" u ON u.\"Id\" = %1.\"UserXId\"")
        .arg(aTable);
}

using THistoryRow = TServerStore::TQuery;

// The recipients, senders and clubs of one answer, each made once: rows of
// the same person share one object, which the answer then writes once and
// refers to from the other rows (a person's record is the bulk of a row).
class THistoryParties {
public:
    explicit THistoryParties(TObjectArena& aArena) : FArena(aArena) {}

    // The recipient as its own kind, the sender and the club, from the
    // party columns starting at aFirst (the message's link ids at aEntity,
    // aUser, aClub).
    template <typename TMessage>
    void SetLinks(TMessage& aMessage, const THistoryRow& q, int aEntity, int aUser, int aClub, int aFirst, bool aDetailed) {
        const qint64 entity = q.Int(aEntity), user = q.Int(aUser), club = q.Int(aClub);
        aMessage.SetClubId(Shared(FClubs, club, [&] { return Ref<TClub>(FArena, club); }));
        if (!aDetailed) {
            aMessage.SetEntityId(Shared(FEntities, entity, [&] { return Ref<TEntity>(FArena, entity); }));
            aMessage.SetUserXId(Shared(FUsers, user, [&] { return Ref<TUserX>(FArena, user); }));
            return;
        }
        if (entity > 0) aMessage.SetEntityId(Shared(FEntities, entity, [&] { return Recipient(q, entity, aFirst); }));
        if (user > 0)
            aMessage.SetUserXId(Shared(FUsers, user, [&] {
                auto* u = FArena.Make<TUserX>();
                u->SetId(user);
                u->SetUserName(q.Value(aFirst + 5).toString());
                return u;
            }));
    }

private:
    template <typename T, typename FMake>
    static T* Shared(QHash<qint64, T*>& aMade, qint64 aId, FMake&& aMake) {
        if (aId <= 0) return nullptr;
        T*& slot = aMade[aId];
        if (!slot) slot = aMake();
        return slot;
    }

    TEntity* Recipient(const THistoryRow& q, qint64 aEntity, int aFirst) {
        TEntity* who = nullptr;
        if (q.Int(aFirst + 2) != 0) {
            auto* m = FArena.Make<TMember>();
            m->SetCustomCod(q.Value(aFirst + 1).toString());
            who = m;
        } else if (q.Int(aFirst + 3) != 0) {
            who = FArena.Make<TProspec>();
        } else if (q.Int(aFirst + 4) != 0) {
            auto* cu = FArena.Make<TCustom>();
            cu->SetCustomCod(q.Value(aFirst + 1).toString());
            who = cu;
        } else {
            who = FArena.Make<TEntity>();
        }
        who->SetId(aEntity);
        who->SetName(q.Value(aFirst).toString());
        return who;
    }

    TObjectArena& FArena;
    QHash<qint64, TEntity*> FEntities;
    QHash<qint64, TUserX*> FUsers;
    QHash<qint64, TClub*> FClubs;
};

TNullable<TDateTime> NullableDate(const THistoryRow& q, int aColumn) {
    if (q.IsNull(aColumn)) return std::nullopt;
    return TDateTime::FromMs(q.Int(aColumn));
}

// The mailing columns every SMS and e-mail row reads first (0 to 8).
const QString& MailingColumns() {
    static const QString columns = QStringLiteral(
        "m.\"Id\", m.\"SendIn\", m.\"SendUntil\", m.\"SentIn\", m.\"MailingStatusId\", m.\"RecVersion\", m.\"EntityId\", m.\"UserXId\", m.\"ClubId\"");
    return columns;
}
void ReadMailing(TMailing& aMailing, const THistoryRow& q) {
    aMailing.SetId(q.Int(0));
    aMailing.SetSendIn(TDateTime::FromMs(q.Int(1)));
    aMailing.SetSendUntil(NullableDate(q, 2));
    aMailing.SetSentIn(NullableDate(q, 3));
    aMailing.SetMailingStatusId(int(q.Int(4)));
    aMailing.SetRecVersion(TDateTime::FromMs(q.Int(5)));
}

// One list's answer: the rows of the query, each made by aRow from the
// current row (in the query's order).
template <typename TRow>
QByteArray HistoryAnswer(TCallContext& c, const QString& aSql, const QVariantList& aValues, TRow aRow) {
    TObjectArena arena;
    THistoryParties parties(arena);
    QList<TDBObject*> rows;
    {
        THistoryRow q(c.Store, aSql, aValues);
        while (q.Next()) rows << aRow(arena, parties, q);
    }
    return JsonOfList(rows);
}

// The SMS or e-mails (aTable, its alias aAlias and its own columns) of the filter.
template <typename TRow>
QByteArray MailingHistoryAnswer(TCallContext& c, const char* aTable, const char* aAlias, const QString& aColumns, TRow aRow) {
    const THistoryFilter f = HistoryFilterOf(c, int(TMailingSt::msInProgress));
    QVariantList values{f.From, f.To};
    const QString where = HistoryWhere(f, QStringLiteral("m"), QStringLiteral("MailingStatusId"), values);
    const QString sql = QStringLiteral("SELECT %1, %2%3 FROM \"%4\" %5 JOIN \"Mailing\" m ON m.\"Id\" = %5.\"Id\"%6 "
                                       "WHERE m.\"SendIn\" >= ? AND m.\"SendIn\" < ?%7 ORDER BY m.\"SendIn\", m.\"Id\"")
                            .arg(MailingColumns(), aColumns, HistoryPartyColumns(), QLatin1String(aTable), QLatin1String(aAlias),
                                 HistoryPartyJoins(QStringLiteral("m")), where);
    return HistoryAnswer(c, sql, values, [&](TObjectArena& aArena, THistoryParties& aParties, const THistoryRow& q) {
        return aRow(aArena, aParties, q, f.Detailed);
    });
}

QByteArray SmsHistory(TCallContext& c) {
    return MailingHistoryAnswer(c, "Sms", "s", QStringLiteral("s.\"SmsMessage2\", s.\"CellPhone2\", s.\"ReturnMessage\""),
                                [](TObjectArena& aArena, THistoryParties& aParties, const THistoryRow& q, bool aDetailed) {
                                    auto* s = aArena.Make<TSms>();
                                    ReadMailing(*s, q);
                                    s->SetSmsMessage2(q.Value(9).toString());
                                    s->SetCellPhone2(q.Value(10).toString());
                                    if (!q.IsNull(11)) s->SetReturnMessage(q.Value(11).toString());
                                    aParties.SetLinks(*s, q, 6, 7, 8, 12, aDetailed);
                                    return s;
                                });
}

QByteArray EmailHistory(TCallContext& c) {
    return MailingHistoryAnswer(
        c, "Email", "em",
        QStringLiteral("em.\"EmailTo\", em.\"Subject\", em.\"Body\", em.\"EmailType\", em.\"EmailCC\", em.\"EmailBcc\""),
        [](TObjectArena& aArena, THistoryParties& aParties, const THistoryRow& q, bool aDetailed) {
            auto* e = aArena.Make<TEmail>();
            ReadMailing(*e, q);
            e->SetEmailTo(q.Value(9).toString());
            e->SetSubject(q.Value(10).toString());
            e->SetBody(q.Value(11).toByteArray());
            e->SetEmailType(int(q.Int(12)));
            if (!q.IsNull(13)) e->SetEmailCC(q.Value(13).toString());
            if (!q.IsNull(14)) e->SetEmailBcc(q.Value(14).toString());
            aParties.SetLinks(*e, q, 6, 7, 8, 15, aDetailed);
            return e;
        });
}

// The push notifications of the member app (not the staff notes kept in the
// same table), each placed at its push time, or at its date without one.
QByteArray PushHistory(TCallContext& c) {
    const THistoryFilter f = HistoryFilterOf(c, int(TStNotif::stnPushError));
    QVariantList values{f.From, f.To};
    const QString where = HistoryWhere(f, QStringLiteral("n"), QStringLiteral("StNotifId"), values);
    const QString at = QStringLiteral("COALESCE(NULLIF(n.\"PushSendIn\", 0), n.\"NotifyDate\")");
    const QString sql =
        QStringLiteral("SELECT n.\"Id\", n.\"NotifTpId\", n.\"StNotifId\", n.\"NotifyDate\", n.\"Description\", n.\"Created\", n.\"EntityActionId\", "
                       "n.\"Push\", n.\"PushSendIn\", n.\"PushSendUntil\", n.\"RecVersion\", n.\"Customized\", n.\"EntityId\", n.\"UserXId\", n.\"ClubId\"%1 "
                       "FROM \"Notify\" n%2 WHERE n.\"Push\" = 1 AND %3 >= ? AND %3 < ?%4 ORDER BY %3, n.\"Id\"")
            .arg(HistoryPartyColumns(), HistoryPartyJoins(QStringLiteral("n")), at, where);
    return HistoryAnswer(c, sql, values, [&](TObjectArena& aArena, THistoryParties& aParties, const THistoryRow& q) {
        auto* n = aArena.Make<TNotify>();
        n->SetId(q.Int(0));
        n->SetNotifTpId(q.Int(1));
        n->SetStNotifId(int(q.Int(2)));
        n->SetNotifyDate(TDateTime::FromMs(q.Int(3)));
        if (!q.IsNull(4)) n->SetDescription(q.Value(4).toString());
        n->SetCreated(TDateTime::FromMs(q.Int(5)));
        n->SetEntityActionId(int(q.Int(6)));
        n->SetPush(int(q.Int(7)));
        n->SetPushSendIn(NullableDate(q, 8));
        n->SetPushSendUntil(NullableDate(q, 9));
        n->SetRecVersion(TDateTime::FromMs(q.Int(10)));
        n->SetCustomized(int(q.Int(11)));
        aParties.SetLinks(*n, q, 12, 13, 14, 15, f.Detailed);
        return n;
    });
}

// A news item keeps its stored picture unless the client says it changed.
QByteArray FeedSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* feed = dynamic_cast<TFeed*>(DecodeEntity(c.Arg(0), Meta("TFeed"), serializer));
    if (!feed) throw BadRequest(QStringLiteral("Registo em falta."));
    TObjectArena arena;
    PlaceRecordPhoto(c.Store, feed, TPhotoFields{"FPhotoIdTN", {}}, c.Arg(1).Bool, arena);
    if (feed->Id() == 0 && feed->PubDate().IsZero()) feed->SetPubDate(NowOf(c.Store));
    return SaveAndAnswer(c, feed);
}

}  // namespace

VANTOR_SERVER_METHODS(MessagingHistory) {
    using A = TAccessRule;
    // The history's screens ask 800, the member app's page 1020.
    aMethods.Read("TSMSms.GetAllSms", A::Screen(800), &SmsHistory);
    aMethods.Read("TSMEmail.GetAllEmail", A::Screen(800), &EmailHistory);
    aMethods.Read("TSMNotify.GetAllPushNotify", A::Screen(800), &PushHistory);
    aMethods.Write("TSMFeed.SaveUpdate", A::Screen(1020), &FeedSaveUpdate);
}
