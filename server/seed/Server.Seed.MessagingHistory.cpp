// Demo data of the message history: over the last 30 days and today, SMS,
// e-mails and push notifications in every status and state, to members, to
// prospects and to no one (an SMS with line breaks, one longer than the
// list shows, an e-mail whose HTML holds a remote picture and tabs), and
// news items of the member app with and without a picture and a link.
// Messages still waiting are due late today, so the sender leaves them be
// while the demo's day lasts.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

using namespace ServerKit;

namespace {

struct THistoryPeople {
    QList<qint64> Members, Prospects;
    qint64 User = 0;
    QList<qint64> Clubs;
    // Who the message number i goes to: a member, a prospect or no one, in turn.
    qint64 Recipient(int i) const {
        switch (i % 3) {
        case 0: return Members.isEmpty() ? 0 : Members.at((i / 3) % Members.size());
        case 1: return Prospects.isEmpty() ? 0 : Prospects.at((i / 3) % Prospects.size());
        default: return 0;
        }
    }
    qint64 Club(int i) const { return Clubs.isEmpty() || i % 4 == 3 ? 0 : Clubs.at(i % Clubs.size()); }
};

struct THistoryContact {
    QString Name, CellPhone, Email;
};

THistoryContact HistoryContact(TServerStore& aStore, qint64 aEntity) {
    THistoryContact c;
    if (aEntity <= 0) return c;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\", \"CellPhone\", \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {aEntity});
    if (q.next()) c = THistoryContact{q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
    q.finish();
    return c;
}

template <typename TMessage>
void HistoryLinks(TMessage& aMessage, TObjectArena& aArena, const THistoryPeople& aPeople, qint64 aEntity, int i) {
    aMessage.SetEntityId(Ref<TEntity>(aArena, aEntity));
    aMessage.SetUserXId(Ref<TUserX>(aArena, aPeople.User));
    aMessage.SetClubId(Ref<TClub>(aArena, aPeople.Club(i)));
}

// The moment of message i: a day of the last 30 and an hour of it; waiting
// ones at 23:00 of today.
TDateTime HistoryMoment(const TDateTime& aToday, int i, bool aWaiting) {
    if (aWaiting) return aToday.AddHours(23).AddMinutes(i % 50);
    // Gone out by the seed's day: yesterday at the latest.
    return aToday.AddDays(-((i * 7) % 31) - 1).AddHours(8 + i % 12).AddMinutes((i * 13) % 60);
}

QByteArray HistoryPicture() {
    QImage image(480, 240, QImage::Format_ARGB32);
    image.fill(QColor(0x00, 0x7A, 0x87));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(360, 120), 70, 70);
    p.fillRect(QRectF(40, 90, 220, 24), QColor(255, 255, 255, 230));
    p.fillRect(QRectF(40, 130, 160, 16), QColor(255, 255, 255, 170));
    p.end();
    return SeedPng(image);
}

}  // namespace

VANTOR_SERVER_SEED(MessagingHistory) {
    THistoryPeople people;
    people.Members = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 6"));
    people.Prospects = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\" LIMIT 4"));
    people.Clubs = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 2"));
    people.User = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    const TDateTime now = NowOf(aStore), today = now.DatePart();
    constexpr int kStatuses = 7;  // TMailingSt
    constexpr int kStates = 4;    // TStNotif

    // SMS: three rounds of every status, to a member, a prospect or no one in turn.
    {
        TServerStore::TInserter inserter(aStore, TSms::StaticMeta);
        const QString longText = QStringLiteral("Campanha de inverno: ") + QStringLiteral("treine connosco e ganhe saúde. ").repeated(30);
        for (int i = 0; i < 3 * kStatuses; ++i) {
            TObjectArena arena;
            const int status = i % kStatuses;
            const bool waiting = status == int(TMailingSt::msWaiting) || status == int(TMailingSt::msAttemptToResend);
            const qint64 entity = people.Recipient(i);
            const THistoryContact who = HistoryContact(aStore, entity);
            const QString hello = who.Name.isEmpty() ? QStringLiteral("Olá") : QStringLiteral("Olá %1").arg(who.Name.section(u' ', 0, 0));
            QString text = QStringLiteral("%1, a sua aula de hoje começa às %2h.").arg(hello).arg(8 + i % 12);
            if (i == 1) text = QStringLiteral("Olá!\r\nO clube fecha mais cedo hoje.\r\nObrigado.");
            if (i == 2) text = longText;
            auto* s = arena.Make<TSms>();
            s->SetId(0);
            const TDateTime at = HistoryMoment(today, i, waiting);
            s->SetSendIn(at);
            s->SetSendUntil(at.AddHours(24));
            if (status == int(TMailingSt::msSent)) s->SetSentIn(at.AddMinutes(1));
            s->SetMailingStatusId(status);
            s->SetRecVersion(now);
            s->SetSmsMessage2(text.left(1024));
            s->SetSmsMessage(text.left(1024).toUtf8());
            const QString phone = who.CellPhone.isEmpty() ? QStringLiteral("9100000%1").arg(i, 2, 10, QLatin1Char('0')) : who.CellPhone;
            s->SetCellPhone2(phone.left(20));
            s->SetCellPhone(phone.toUtf8());
            if (status == int(TMailingSt::msError) || status == int(TMailingSt::msAttemptToResend)) s->SetReturnMessage(QStringLiteral("Número inválido"));
            HistoryLinks(*s, arena, people, entity, i);
            inserter.Insert(s);
        }
    }

    // E-mails: two rounds of every status; the first one's HTML holds a remote picture and tabs.
    {
        TServerStore::TInserter inserter(aStore, TEmail::StaticMeta);
        for (int i = 0; i < 2 * kStatuses; ++i) {
            TObjectArena arena;
            const int status = i % kStatuses;
            const bool waiting = status == int(TMailingSt::msWaiting) || status == int(TMailingSt::msAttemptToResend);
            const qint64 entity = people.Recipient(i);
            const THistoryContact who = HistoryContact(aStore, entity);
            auto* e = arena.Make<TEmail>();
            e->SetId(0);
            const TDateTime at = HistoryMoment(today, i + 3, waiting);
            e->SetSendIn(at);
            e->SetSendUntil(at.AddHours(24));
            if (status == int(TMailingSt::msSent)) e->SetSentIn(at.AddMinutes(2));
            e->SetMailingStatusId(status);
            e->SetRecVersion(now);
            e->SetEmailTo(who.Email.isEmpty() ? QStringLiteral("geral%1@exemplo.pt").arg(i) : who.Email.left(128));
            const QString greeting = who.Name.isEmpty() ? QStringLiteral("Olá,") : QStringLiteral("Olá %1,").arg(who.Name.section(u' ', 0, 0).toHtmlEscaped());
            QString body;
            if (i == 0) {
                e->SetSubject(QStringLiteral("Novidades de janeiro"));
                body = QStringLiteral("<html><body>\r\n\t<p>%1</p>\r\n\t<p><img src=\"https://imagens.exemplo.pt/janeiro.png\" width=\"300\"></p>"
                                      "\r\n\t<p>Este mês temos <b>novas aulas</b> de Pilates.</p>\r\n</body></html>")
                           .arg(greeting);
            } else {
                e->SetSubject(i % 2 ? QStringLiteral("Recibo da sua quota") : QStringLiteral("Lembrete: avaliação física"));
                body = QStringLiteral("<p>%1</p><p>%2</p>").arg(greeting, i % 2 ? QStringLiteral("Segue o recibo da sua quota.")
                                                                            : QStringLiteral("A sua avaliação física está marcada."));
            }
            e->SetBody(body.toUtf8());
            e->SetEmailType(0);
            HistoryLinks(*e, arena, people, entity, i);
            inserter.Insert(e);
        }
    }

    // Push notifications: three rounds of every state, to members only; some without a push time.
    if (!people.Members.isEmpty()) {
        TServerStore::TInserter inserter(aStore, TNotify::StaticMeta);
        for (int i = 0; i < 3 * kStates; ++i) {
            TObjectArena arena;
            const int state = i % kStates;
            const qint64 entity = people.Members.at(i % people.Members.size());
            auto* n = arena.Make<TNotify>();
            n->SetId(0);
            n->SetNotifTpId(0);
            n->SetStNotifId(state);
            const TDateTime at = HistoryMoment(today, i + 5, state == int(TStNotif::stnUnread) && i % 2 == 0);
            n->SetNotifyDate(at);
            n->SetDescription(i == 3 ? QStringLiteral("Nova aula de Pilates!\r\nReserve já na app.")
                                     : QStringLiteral("Temos novidades no horário (%1).").arg(i + 1));
            n->SetCreated(std::min(at, now));  // a waiting one was written now
            n->SetEntityActionId(0);
            n->SetPush(1);
            if (i % 5 != 4) {
                n->SetPushSendIn(at);
                n->SetPushSendUntil(at.AddHours(24));
            }
            n->SetCustomized(1);
            n->SetRecVersion(now);
            HistoryLinks(*n, arena, people, entity, i);
            inserter.Insert(n);
        }
    }

    // News items beside the reference seed's two: one with a picture and a link, one with a link only.
    {
        TObjectArena arena;
        auto* photo = arena.Make<TPhoto>();
        photo->SetPhoto(HistoryPicture());
        aStore.Save(photo);
        struct TNews {
            const char* Title;
            const char* Description;
            const char* Link;
            TPhoto* Photo;
        };
        const TNews news[] = {
            {"Campanha de inverno", "Inscreva-se até ao fim do mês sem taxa de inscrição.", "https://www.exemplo.pt/inverno", photo},
            {"Nova app do clube", "Marque as suas aulas na nova versão da app.", "https://www.exemplo.pt/app", nullptr},
        };
        int order = 3;
        for (const TNews& n : news) {
            auto* f = arena.Make<TFeed>();
            f->SetFeedOrder(order++);
            f->SetTitle(S(n.Title));
            f->SetDescription(S(n.Description));
            f->SetAuthor(QStringLiteral("Manager"));
            f->SetPubDate(now.AddDays(-order));
            f->SetLink(S(n.Link));
            f->SetPhotoIdTN(n.Photo);
            f->SetRecVersion(now);
            aStore.Save(f);
        }
    }
}
