// The message history on the stand-in: the SMS, e-mail and push lists of a
// period with each filter alone and together (the whole last day, rows
// without a club in every club, the order by send time then id), detailed
// rows of every kind of recipient, the server's own mail in the e-mail list
// (its secrets hidden), and the news item's save that keeps or replaces its
// picture.

#include "ServerTestEnv.h"

#include "DB.Client.Email.h"
#include "DB.Client.Feed.h"
#include "DB.Client.Notify.h"
#include "DB.Client.SMS.h"
#include "DB.Schema.h"
#include "Rest.Proxy.h"
#include "Server.Store.h"

#include <QRegularExpression>

#include <memory>

namespace {

using namespace ServerTest;

// Stands in the entity, status or club place of a list call for no filter at all. The first case
// of the filter test passes it three times and expects all four rows of the period.
constexpr qint32 kEvery = -9999999;

// A day of its own, far from the demo's messages.
TDateTime HistoryDay(int aDay, int aHour = 0, int aMinute = 0, int aSecond = 0) {
    // Year and month are fixed at March 2031, so a test names just the day.
    // HistoryDay(1).AddMs(-1000) therefore crosses into 28 February 23:59:59, which the row
    // "day-before" uses.
    return TDateTime::EncodeDateTime(2031, 3, aDay, aHour, aMinute, aSecond);
}

// The rows go straight into the server's store and come back through the client classes. This lets
// a test pick send times, statuses and missing recipients freely, without the checks that
// scheduling a message makes.
class ServerMessagingHistory : public TSignedInFixture {
protected:
    // One row becomes three messages: an SMS, an e-mail and a push. Entity and Club of 0 mean
    // none. Status is written as a plain number into both kinds of status, so the push
    // expectations rely on msSent having the same number as stnRead, and msWaiting the same as
    // stnUnread.
    struct TRow {
        const char* Name;
        TDateTime At;
        qint64 Entity;
        qint64 Club;
        int Status;
        bool NoPushTime = false;  // pushes: dated by NotifyDate only
    };
    // The news item's test denies the manager a role in the database. Clearing it here rather than
    // at the end of that test also covers a failed assertion that leaves the test early; otherwise
    // later tests would run with the role still denied.
    void TearDown() override {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
        TSignedInFixture::TearDown();
    }
    // aIndex is a zero-based position in id order, not an id: 0 is the club with the lowest id.
    // The filter test asserts that the second club exists before it relies on it.
    static qint64 Club(int aIndex) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1 OFFSET ?"), {aIndex});
    }
    static qint64 Prospect() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Prospec\"")); }
    static qint64 Manager() { return Key(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")); }

    // Stores the rows as SMS, e-mails and pushes; their names are the texts.
    static void Store(const QList<TRow>& aRows) {
        // The manager is the sender of the SMS; the e-mails and pushes are stored without one.
        // S00003 receives the push of a row with no recipient because the cases use that member
        // nowhere else. With S00002 instead, the push "no-one", which has no club, would also turn
        // up in the list of S00002 in the second club.
        const qint64 user = Manager(), pushedToNoOne = Member("S00003");  // a push always has a recipient
        Server().RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            // The inserts of all the rows share one transaction, committed after the loop, so the
            // lists see either the complete set of cases or none of it.
            store.Begin();
            for (const TRow& r : aRows) {
                // The arena is made anew for each row and has to outlive the three inserts, since
                // the messages point at the linked records made in it.
                TObjectArena arena;
                // Makes a link from a record that carries nothing but its id. An id of 0 gives a
                // null pointer, which is how the row "no-one" ends up with no recipient and no
                // club in the mailing tables.
                auto link = [](auto* aRecord, qint64 aId) {
                    aRecord->SetId(aId);
                    return aId > 0 ? aRecord : nullptr;
                };
                auto* sms = arena.Make<TSms>();
                sms->SetSendIn(r.At);
                sms->SetMailingStatusId(r.Status);
                sms->SetRecVersion(r.At);
                // The text and the number are each set twice, once as a string and once as bytes.
                // Sms() compares the string form, so the row's name has to go there.
                sms->SetSmsMessage2(QString::fromLatin1(r.Name));
                sms->SetSmsMessage(QByteArray(r.Name));
                sms->SetCellPhone2(QStringLiteral("910000000"));
                sms->SetCellPhone(QByteArray("910000000"));
                sms->SetEntityId(link(arena.Make<TEntity>(), r.Entity));
                sms->SetClubId(link(arena.Make<TClub>(), r.Club));
                sms->SetUserXId(link(arena.Make<TUserX>(), user));
                TServerStore::TInserter(store, TSms::StaticMeta).Insert(sms);
                auto* mail = arena.Make<TEmail>();
                mail->SetSendIn(r.At);
                mail->SetMailingStatusId(r.Status);
                mail->SetRecVersion(r.At);
                mail->SetEmailTo(QStringLiteral("historia@exemplo.pt"));
                mail->SetSubject(QString::fromLatin1(r.Name));
                mail->SetBody(QByteArray("<p>") + r.Name + "</p>");
                mail->SetEntityId(link(arena.Make<TEntity>(), r.Entity));
                mail->SetClubId(link(arena.Make<TClub>(), r.Club));
                TServerStore::TInserter(store, TEmail::StaticMeta).Insert(mail);
                auto* push = arena.Make<TNotify>();
                push->SetStNotifId(r.Status);
                push->SetPush(1);
                // A row with a push time gets a NotifyDate forty days earlier, so a list that went
                // by NotifyDate would miss it: "a" is pushed on 1 March but carries 20 January.
                // The row "no-one" has no push time, and its NotifyDate is the moment itself.
                push->SetNotifyDate(r.NoPushTime ? r.At : r.At.AddDays(-40));
                if (!r.NoPushTime) push->SetPushSendIn(r.At);
                push->SetCreated(r.At);
                push->SetRecVersion(r.At);
                push->SetDescription(QString::fromLatin1(r.Name));
                push->SetEntityId(link(arena.Make<TEntity>(), r.Entity > 0 ? r.Entity : pushedToNoOne));
                push->SetClubId(link(arena.Make<TClub>(), r.Club));
                TServerStore::TInserter(store, TNotify::StaticMeta).Insert(push);
            }
            store.Commit();
        });
    }

    // The rows of the cases, stored out of order (the answer orders by send
    // time, then id): every kind of recipient, both clubs and none, the last
    // second of the period and the seconds around it.
    static void StoreHistoryRows() {
        const qint64 m1 = Member("S00001"), m2 = Member("S00002"), p = Prospect(), c1 = Club(0), c2 = Club(1);
        const int sent = int(TMailingSt::msSent), waiting = int(TMailingSt::msWaiting), error = int(TMailingSt::msError);
        // The order here sets the ids. "late" is stored first but has to come last in the answer,
        // and "a" is stored before "same-time" so that the lower id decides between two rows of
        // 08:00. "next-day" lies at 00:00:00 of 3 March, the first moment after the period, and
        // "day-before" one second before it begins.
        Store({
            {"late", HistoryDay(2, 23, 59, 59), p, c2, waiting},
            {"a", HistoryDay(1, 8), m1, c1, sent},
            {"same-time", HistoryDay(1, 8), m2, c2, sent},
            {"no-one", HistoryDay(2, 10), 0, 0, error, true},
            {"next-day", HistoryDay(3), m1, c1, sent},
            {"day-before", HistoryDay(1).AddMs(-1000), m1, c1, sent},
        });
    }

    // The names of the rows each list answers, in answer order.
    static QStringList Sms(TDateTime aFrom, TDateTime aTo, qint64 aEntity, int aStatus, qint64 aClub) {
        // The client owns the rows it reads, so the names are copied out before it goes out of
        // scope. A null answer and an answer without rows both give an empty list of names. The
        // last argument asks for detailed rows.
        TDBClientSMS client;
        QStringList out;
        const auto list = client.GetAllSms(aFrom, aTo, qint32(aEntity), aStatus, qint32(aClub), true);
        if (list)
            for (const TSms* s : *list) out << s->SmsMessage2();
        return out;
    }
    static QStringList Emails(TDateTime aFrom, TDateTime aTo, qint64 aEntity, int aStatus, qint64 aClub) {
        TDBClientEmail client;
        QStringList out;
        const auto list = client.GetAllEmail(aFrom, aTo, qint32(aEntity), aStatus, qint32(aClub), true);
        if (list)
            for (const TEmail* e : *list) out << e->Subject();
        return out;
    }
    // aState is a TStNotif value, not a mailing status like the one the two lists above take. The
    // description can be null and then reads as the default text.
    static QStringList Pushes(TDateTime aFrom, TDateTime aTo, qint64 aEntity, int aState, qint64 aClub) {
        TDBClientNotify client;
        QStringList out;
        const auto list = client.GetAllPushNotify(aFrom, aTo, qint32(aEntity), aState, qint32(aClub), true);
        if (list)
            for (const TNotify* n : *list) out << n->Description().ValueOrDefault();
        return out;
    }
};

TEST_F(ServerMessagingHistory, EachFilterAloneAndTogetherOverWholeDays) {
    const qint64 m1 = Member("S00001"), m2 = Member("S00002"), p = Prospect(), c1 = Club(0), c2 = Club(1);
    // A zero here would make link() store the row without that recipient or club, and the filter
    // cases would then fail for a reason that has nothing to do with the filters.
    ASSERT_GT(m1, 0);
    ASSERT_GT(p, 0);
    ASSERT_GT(c2, 0) << "the demo has two clubs";
    const int sent = int(TMailingSt::msSent);
    StoreHistoryRows();
    // The period's times are ignored: from the first day's 00:00 to the last day's end.
    const TDateTime from = HistoryDay(1, 15), to = HistoryDay(2, 9);
    struct TCase {
        const char* Name;
        qint64 Entity;
        int Status;
        qint64 Club;
        QStringList Expected;
    };
    // A club filter lets through the rows of that club and those of no club: for c1 that is "a"
    // and "no-one", while "same-time" and "late" belong to c2. A member filter does not treat a
    // missing recipient that way, so m1 together with c2 gives nothing, although "no-one" passes
    // the club part.
    const TCase cases[] = {
        {"every row of the period", kEvery, kEvery, kEvery, {"a", "same-time", "no-one", "late"}},
        {"one member", m1, kEvery, kEvery, {"a"}},
        {"a prospect", p, kEvery, kEvery, {"late"}},
        {"one status", kEvery, sent, kEvery, {"a", "same-time"}},
        {"one club, with the rows of no club", kEvery, kEvery, c1, {"a", "no-one"}},
        {"the other club", kEvery, kEvery, c2, {"same-time", "no-one", "late"}},
        {"member, status and club together", m1, sent, c1, {"a"}},
        {"a member in the other club", m1, kEvery, c2, {}},
        {"a status no row has", kEvery, int(TMailingSt::msCanceled), kEvery, {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Sms(from, to, c.Entity, c.Status, c.Club), c.Expected) << "SMS: " << c.Name;
        EXPECT_EQ(Emails(from, to, c.Entity, c.Status, c.Club), c.Expected) << "e-mail: " << c.Name;
    }
    // Pushes: states of their own; members only, a row without a push time dated by its date.
    const int unread = int(TStNotif::stnUnread), read = int(TStNotif::stnRead);
    EXPECT_EQ(Pushes(from, to, kEvery, kEvery, kEvery), (QStringList{"a", "same-time", "no-one", "late"}));
    EXPECT_EQ(Pushes(from, to, kEvery, read, kEvery), (QStringList{"a", "same-time"})) << "state 1";
    // Both "late" and "no-one" pass the club filter, the second because it has no club. The state
    // then leaves "late" alone, as "no-one" was stored with the number of msError.
    EXPECT_EQ(Pushes(from, to, kEvery, unread, c2), (QStringList{"late"}));
    EXPECT_EQ(Pushes(from, to, m2, kEvery, c2), (QStringList{"same-time"}));
    // With the same day at both ends the period is that whole day, and its start belongs to it:
    // the row stands exactly at 00:00.
    EXPECT_EQ(Pushes(HistoryDay(3), HistoryDay(3), kEvery, kEvery, kEvery), (QStringList{"next-day"}));
    EXPECT_EQ(Sms(HistoryDay(3), HistoryDay(3), kEvery, kEvery, kEvery), (QStringList{"next-day"}));
    EXPECT_TRUE(Sms(HistoryDay(20), HistoryDay(21), kEvery, kEvery, kEvery).isEmpty()) << "an empty answer";
    EXPECT_TRUE(Sms(HistoryDay(2), HistoryDay(1), kEvery, kEvery, kEvery).isEmpty()) << "a period that ends first";
    // A status the list does not know is refused, not answered as none.
    EXPECT_ANY_THROW(Sms(from, to, kEvery, 7, kEvery));
    EXPECT_ANY_THROW(Pushes(from, to, kEvery, 4, kEvery));
}

TEST_F(ServerMessagingHistory, DetailedRowsCarryTheRecipientOfItsKindAndTheSender) {
    const qint64 m1 = Member("S00001"), p = Prospect();
    StoreHistoryRows();
    TDBClientSMS client;
    const auto list = client.GetAllSms(HistoryDay(1), HistoryDay(2), kEvery, kEvery, kEvery, true);
    ASSERT_TRUE(list);
    // An assertion that ends the test, because the positions read below need all four rows. By
    // send time and id they are 0 "a", 1 "same-time", 2 "no-one" and 3 "late".
    ASSERT_EQ(list->Count(), 4);
    const TSms* a = list->At(0);
    // The recipient is declared as the base type, so the cast shows which kind of record the
    // answer really built. The prospect of row 3 is checked the same way.
    const auto* member = dynamic_cast<const TMember*>(a->EntityId());
    ASSERT_NE(member, nullptr) << "a member comes as a member";
    EXPECT_EQ(member->Id(), m1);
    EXPECT_EQ(member->CustomCod(), QStringLiteral("S00001"));
    EXPECT_EQ(member->Name(), ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {m1}).toString());
    ASSERT_NE(a->UserXId(), nullptr);
    EXPECT_FALSE(a->UserXId()->UserName().isEmpty()) << "the sending login's name";
    const auto* prospect = dynamic_cast<const TProspec*>(list->At(3)->EntityId());
    ASSERT_NE(prospect, nullptr) << "a prospect comes as a prospect";
    EXPECT_EQ(prospect->Id(), p);
    EXPECT_EQ(list->At(2)->EntityId(), nullptr) << "no recipient";
    EXPECT_EQ(list->At(2)->ClubId(), nullptr) << "no club";
    EXPECT_GT(list->At(1)->Id(), a->Id()) << "same time: by id";
}

// Rows of one person share the person's record in the answer: every row,
// detailed or not, still carries its own message's recipient, club and
// sender, as the database has them.
TEST_F(ServerMessagingHistory, EveryRowCarriesItsOwnPartiesWhenRowsShareThem) {
    StoreHistoryRows();
    // The period runs from 28 February to 3 March and so takes in all six rows. Three of them,
    // "a", "next-day" and "day-before", belong to the first member, which is the sharing this test
    // is about.
    const TDateTime from = HistoryDay(1).AddDays(-1), to = HistoryDay(3);
    // A missing link counts as 0, the same value the queries through Key are expected to give for
    // a NULL column, so rows without a recipient, club or sender go through the same comparison as
    // the others.
    auto linkOf = [](const TDBObject* aObject) { return aObject ? TServerStore::KeyOf(aObject) : 0; };
    for (const bool detailed : {true, false}) {
        SCOPED_TRACE(detailed ? "detailed" : "ids only");
        auto check = [&](const QString& aTable, qint64 aId, const TEntity* aWho, const TClub* aClub, const TUserX* aUser) {
            // SMS and e-mails keep their recipient, club and sender in the common Mailing row,
            // which has the same id as the message. A push keeps them in its own Notify row, so
            // the table to ask depends on the kind.
            const QString table = aTable == QLatin1String("Notify") ? aTable : QStringLiteral("Mailing");
            const QString column = QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?");
            const qint64 who = Key(column.arg(QStringLiteral("EntityId"), table), {aId});
            EXPECT_EQ(linkOf(aWho), who) << aTable.toStdString() << " " << aId;
            EXPECT_EQ(linkOf(aClub), Key(column.arg(QStringLiteral("ClubId"), table), {aId})) << aId;
            EXPECT_EQ(linkOf(aUser), Key(column.arg(QStringLiteral("UserXId"), table), {aId})) << aId;
            // Without details the linked records are compared by id alone; names, codes and the
            // kind of recipient are checked for detailed rows that have a recipient.
            if (!detailed || !aWho) return;
            EXPECT_EQ(aWho->Name(), ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {who}).toString()) << aId;
            const QString code = ScalarOnServer(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {who}).toString();
            // The kind of a person is decided by which table has a row with the person's id. The
            // answer's type must agree in both directions, so a prospect that came as a member
            // would fail both comparisons.
            const bool member = Key(QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" = ?"), {who}) > 0;
            const bool prospect = Key(QStringLiteral("SELECT COUNT(*) FROM \"Prospec\" WHERE \"Id\" = ?"), {who}) > 0;
            EXPECT_EQ(dynamic_cast<const TMember*>(aWho) != nullptr, member) << aId;
            EXPECT_EQ(dynamic_cast<const TProspec*>(aWho) != nullptr, prospect) << aId;
            if (const auto* custom = dynamic_cast<const TCustom*>(aWho)) {
                EXPECT_EQ(custom->CustomCod(), code) << aId;
            }
            // The e-mails and pushes were stored without a sender. For them the link comparison
            // above has already shown 0 on both sides, and there is no name to compare.
            if (aUser) {
                EXPECT_EQ(aUser->UserName(),
                    ScalarOnServer(QStringLiteral("SELECT \"UserName\" FROM \"UserX\" WHERE \"Id\" = ?"), {linkOf(aUser)}).toString());
            }
        };
        // The rows live as long as the client that read them.
        TDBClientSMS smsClient;
        TDBClientEmail mailClient;
        TDBClientNotify pushClient;
        const auto sms = smsClient.GetAllSms(from, to, kEvery, kEvery, kEvery, detailed);
        ASSERT_TRUE(sms);
        EXPECT_EQ(sms->Count(), 6) << "the first member's three rows among them";
        for (const TSms* s : *sms) check(QStringLiteral("Sms"), s->Id(), s->EntityId(), s->ClubId(), s->UserXId());
        const auto mails = mailClient.GetAllEmail(from, to, kEvery, kEvery, kEvery, detailed);
        ASSERT_TRUE(mails);
        EXPECT_EQ(mails->Count(), sms->Count());
        for (const TEmail* e : *mails) check(QStringLiteral("Email"), e->Id(), e->EntityId(), e->ClubId(), e->UserXId());
        const auto pushes = pushClient.GetAllPushNotify(from, to, kEvery, kEvery, kEvery, detailed);
        ASSERT_TRUE(pushes);
        EXPECT_EQ(pushes->Count(), sms->Count());
        for (const TNotify* n : *pushes) check(QStringLiteral("Notify"), n->Id(), n->EntityId(), n->ClubId(), n->UserXId());
    }
}

TEST_F(ServerMessagingHistory, ServersOwnMailIsListedWithItsSecretsHidden) {
    const QString trainer = QStringLiteral("treinador@demo.vantor");
    auto* proxy = FModule->SMUserXClient();
    TDBJsonSerializer replies(false);
    auto* sent = replies.FromJson<TSysResponseTest>(proxy->SendValidationPIN(trainer));
    ASSERT_TRUE(sent && sent->Success());
    // The same moment serves as both ends of the period. As the lists take whole days, the mail
    // sent just before this line falls inside it.
    const TDateTime today = TDateTime::Now();
    TDBClientEmail client;
    const auto list = client.GetAllEmail(today, today, kEvery, int(TMailingSt::msSent), kEvery, true);
    ASSERT_TRUE(list);
    // The loop does not stop at the first match. The list is ordered by send time, so if earlier
    // tests also asked for a PIN, the pointer ends on the newest of those mails.
    const TEmail* pin = nullptr;
    for (const TEmail* e : *list)
        if (e->EmailTo() == trainer && e->Subject() == QStringLiteral("Recuperação da sua senha")) pin = e;
    ASSERT_NE(pin, nullptr) << "the PIN recovery mail (the club's template) is in the history";
    EXPECT_TRUE(pin->SentIn().HasValue());
    const QString body = QString::fromUtf8(pin->Body());
    // The kept copy shows six asterisks where the mail had the PIN. The second check looks for six
    // digits in a row in the whole body, so a PIN left in some other place of the text would be
    // found too.
    EXPECT_TRUE(body.contains(QStringLiteral("O seu PIN de recuperação é ******."))) << body.toStdString();
    EXPECT_FALSE(body.contains(QRegularExpression(QStringLiteral("\\d{6}")))) << "the PIN stays in the mail only";
    const qint64 entity = Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {trainer});
    // A login need not be linked to a person. Without that link there is no recipient to compare
    // or to filter by, and both blocks are skipped.
    if (entity > 0) {
        ASSERT_NE(pin->EntityId(), nullptr) << "the login's person";
        EXPECT_EQ(pin->EntityId()->Id(), entity);
    }
    // Found by its recipient alone.
    if (entity > 0) {
        // The same client is used again on purpose: pin comes from its first answer and is still
        // read in the loop below, so that client has to stay alive.
        const auto mine = client.GetAllEmail(today, today, qint32(entity), kEvery, kEvery, true);
        ASSERT_TRUE(mine);
        bool found = false;
        for (const TEmail* e : *mine) found = found || e->Id() == pin->Id();
        EXPECT_TRUE(found);
    }
}

TEST_F(ServerMessagingHistory, NewsItemKeepsOrReplacesItsPictureAsTheSaveSays) {
    TDBClientFeed client;
    TFeed feed;
    feed.SetTitle(QStringLiteral("Aula nova"));
    feed.SetDescription(QStringLiteral("Venha experimentar."));
    feed.SetAuthor(QStringLiteral("Manager"));
    feed.SetPubDate(TDateTime::Now());
    TPhoto photo;
    photo.SetPhoto(QByteArray("picture-1"));
    // The record just points at the picture, so photo has to stay in scope until the save has read
    // it. The same goes for the second picture further down.
    feed.SetPhotoIdTN(&photo);
    const auto added = client.SaveUpdate(&feed, true);
    ASSERT_TRUE(added && added->Success()) << (added ? added->MessageX().toStdString() : "");
    const qint64 id = added->Id();
    // Goes through the feed's link to the picture's row, so it gives empty bytes when the news
    // item has no picture. It checks the stored content, not merely that some link exists.
    auto photoOf = [](qint64 aFeed) {
        return ScalarOnServer(QStringLiteral("SELECT p.\"Photo\" FROM \"Feed\" f JOIN \"Photo\" p ON p.\"Id\" = f.\"PhotoIdTN\" WHERE f.\"Id\" = ?"), {aFeed})
            .toByteArray();
    };
    EXPECT_EQ(photoOf(id), QByteArray("picture-1")) << "a new picture is stored";
    // The id of the picture's row is remembered so that the next save can be shown to leave the
    // link itself alone, which comparing bytes would not tell apart from storing the same picture
    // again.
    const qint64 stored = Key(QStringLiteral("SELECT \"PhotoIdTN\" FROM \"Feed\" WHERE \"Id\" = ?"), {id});

    TFeed* again = client.Get(qint32(id));
    ASSERT_NE(again, nullptr);
    again->SetTitle(QStringLiteral("Aula nova!"));
    again->SetPhotoIdTN(nullptr);  // what was sent does not count without aUpdatePhoto
    ASSERT_TRUE(client.SaveUpdate(again, false)->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"PhotoIdTN\" FROM \"Feed\" WHERE \"Id\" = ?"), {id}), stored) << "the picture kept";
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"Feed\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Aula nova!"));

    // Each save from the record as stored after the one before.
    TPhoto other;
    other.SetPhoto(QByteArray("picture-2"));
    again = client.Get(qint32(id));
    ASSERT_NE(again, nullptr);
    again->SetPhotoIdTN(&other);
    ASSERT_TRUE(client.SaveUpdate(again, true)->Success());
    EXPECT_EQ(photoOf(id), QByteArray("picture-2")) << "replaced";
    again = client.Get(qint32(id));
    ASSERT_NE(again, nullptr);
    // The same null picture as in the first change, but now with the flag set to true: this time
    // it counts and the link is cleared. COALESCE turns the NULL link into the 0 compared here.
    again->SetPhotoIdTN(nullptr);
    ASSERT_TRUE(client.SaveUpdate(again, true)->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT COALESCE(\"PhotoIdTN\", 0) FROM \"Feed\" WHERE \"Id\" = ?"), {id}), 0) << "removed";

    // Without the app page's permission nothing is written.
    again = client.Get(qint32(id));
    ASSERT_NE(again, nullptr);
    // The role is denied after the record was read, so the save is the one call that meets the
    // denial. The title read from the database afterwards must still be the one of the earlier
    // save.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1020;' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    again->SetTitle(QStringLiteral("Recusada"));
    EXPECT_ANY_THROW(client.SaveUpdate(again, false));
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"Feed\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Aula nova!"));
}

}  // namespace
