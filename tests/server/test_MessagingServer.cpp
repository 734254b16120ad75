// Messaging on the stand-in: SMS and push notifications scheduled with their
// placeholders filled and their refusals, the SMS templates users made, the
// order of SMS credits, the sender's passes against a delivery fake, and the
// club's SMS login kept from the member app.

#include "ServerTestEnv.h"

#include "DB.Client.Club.h"
#include "DB.Client.Email.h"
#include "DB.Client.Notify.h"
#include "DB.Client.SMS.h"
#include "DB.Client.TeSms.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "FakeDeliveryServer.h"
#include "Server.Messaging.h"
#include "Server.Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

using namespace ServerTest;

class ServerMessaging : public TSignedInFixture {
protected:
    void TearDown() override {
        Deny(QString());
        TSignedInFixture::TearDown();
    }
    static void Deny(const QString& aRoles) {
        ScalarOnServer(QStringLiteral("UPDATE \"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"), {aRoles});
    }
    static qint64 Club() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")); }
    static qint64 Prospect() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Prospec\"")); }
    static QString NameOf(qint64 aId) { return ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {aId}).toString(); }
    static qint64 MaxSms() { return Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\"")); }

    // The response of ScheduleSms for these ids.
    static std::unique_ptr<TSysResponseTest> Schedule(const QList<qint64>& aIds, const QString& aText, TDateTime aIn, TDateTime aUntil,
                                                      bool aPush = false) {
        std::vector<std::unique_ptr<TId>> holders;
        TDBList<TId> ids;
        for (qint64 id : aIds) {
            holders.push_back(std::make_unique<TId>(qint32(id)));
            ids.Add(holders.back().get());
        }
        if (aPush) return TDBClientNotify().SchedulePush(ids, aText, aIn, aUntil, qint32(Club()));
        return TDBClientSMS().ScheduleSms(ids, aText, aIn, aUntil, qint32(Club()));
    }
    static int StatusOf(qint64 aSms) {
        return ScalarOnServer(QStringLiteral("SELECT \"MailingStatusId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {aSms}).toInt();
    }
    // One pass of the sender on the server's clock at aNow.
    static TSenderPass Pass(TDateTime aNow, const QString& aSmsUrl, const QString& aPushUrl = QString()) {
        TSenderPass pass;
        Server().RunOnServer([&](TVantorService& s) {
            TServerOptions o = s.Options();
            o.SmsDelivery = aSmsUrl;
            o.PushDelivery = aPushUrl;
            s.Store().SetClock([aNow] { return aNow; });
            pass = TMessageSender::RunPass(s.Store(), o);
            s.Store().SetClock(nullptr);
        });
        return pass;
    }
    static QStringList OutboxFiles(const QString& aFilter) {
        return QDir(OutboxFolder()).entryList({aFilter}, QDir::Files, QDir::Name);
    }
};

TEST_F(ServerMessaging, ScheduledSmsAreFilledPerPersonToTheirMobileAndWait) {
    const qint64 a = Member("S00001"), b = Member("S00002"), p = Prospect();
    ASSERT_GT(a, 0);
    ASSERT_GT(p, 0);
    const qint64 before = MaxSms();
    const TDateTime in = TDateTime::EncodeDateTime(2026, 3, 2, 9, 0), until = in.AddHours(24);
    // The same id twice counts once.
    const auto r = Schedule({a, b, a, p}, QStringLiteral("Ola {{Entity.FirstName}} {{Entity.LastName}}!"), in, until);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
    EXPECT_EQ(r->MessageX(), QStringLiteral("3 SMS agendada(s)."));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Sms\" WHERE \"Id\" > ?"), {before}), 3);
    for (qint64 id : {a, b, p}) {
        const QStringList words = NameOf(id).split(u' ', Qt::SkipEmptyParts);
        const qint64 sms = Key(QStringLiteral("SELECT s.\"Id\" FROM \"Sms\" s JOIN \"Mailing\" m ON m.\"Id\" = s.\"Id\" WHERE m.\"EntityId\" = ? AND s.\"Id\" > ?"),
                               {id, before});
        ASSERT_GT(sms, 0) << id;
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"SmsMessage2\" FROM \"Sms\" WHERE \"Id\" = ?"), {sms}).toString(),
                  QStringLiteral("Ola %1 %2!").arg(words.first(), words.last()));
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CellPhone2\" FROM \"Sms\" WHERE \"Id\" = ?"), {sms}).toString(),
                  ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString());
        EXPECT_EQ(StatusOf(sms), int(TMailingSt::msWaiting)) << "Aguarda envio";
        EXPECT_EQ(Key(QStringLiteral("SELECT \"SendIn\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), in.Ms());
        EXPECT_EQ(Key(QStringLiteral("SELECT \"SendUntil\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), until.Ms());
        EXPECT_EQ(Key(QStringLiteral("SELECT \"ClubId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), Club());
        EXPECT_GT(Key(QStringLiteral("SELECT \"UserXId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), 0) << "the sending login";
    }
    EXPECT_EQ(MergeMessagePlaceholders(QStringLiteral("{{Entity.FirstName}}/{{Entity.LastName}}/{{Outro}}"), QStringLiteral("Ana")),
              QStringLiteral("Ana//{{Outro}}"))
        << "a one-word name has no last name; unknown keys stay";
}

TEST_F(ServerMessaging, SchedulingRefusesWhatCannotBeSent) {
    const qint64 a = Member("S00001");
    const TDateTime in = TDateTime::EncodeDateTime(2026, 3, 2, 9, 0);
    struct TCase {
        const char* Name;
        QList<qint64> Ids;
        QString Text;
        TDateTime Until;
        QString Message;
    };
    const TCase cases[] = {
        {"no one", {}, QStringLiteral("x"), in.AddHours(1), QStringLiteral("Nenhum registo selecionado.")},
        {"blank text", {a}, QStringLiteral("   "), in.AddHours(1), QStringLiteral("A mensagem está vazia.")},
        {"window ends first", {a}, QStringLiteral("x"), in.AddHours(-1), QStringLiteral("O período de envio termina antes de começar.")},
        {"unknown id", {a, 987654}, QStringLiteral("x"), in.AddHours(1), QStringLiteral("O registo 987654 não é um cliente nem um prospect.")},
    };
    for (bool push : {false, true}) {
        for (const TCase& c : cases) {
            if (push && QLatin1String(c.Name) == QLatin1String("unknown id")) continue;  // a push leaves it out
            const qint64 sms = MaxSms();
            const auto r = Schedule(c.Ids, c.Text, in, c.Until, push);
            ASSERT_TRUE(r) << c.Name;
            EXPECT_FALSE(r->Success()) << c.Name;
            EXPECT_EQ(r->MessageX(), c.Message) << c.Name;
            EXPECT_EQ(MaxSms(), sms) << c.Name << ": nothing written";
        }
    }
    // Without the SMS permission the call is refused whole.
    Deny(QStringLiteral("#801;"));
    const qint64 sms = MaxSms();
    EXPECT_ANY_THROW(Schedule({a}, QStringLiteral("x"), in, in.AddHours(1)));
    EXPECT_EQ(MaxSms(), sms);
}

TEST_F(ServerMessaging, PushGoesToMembersOnlyAndCountsTheOthers) {
    const qint64 a = Member("S00001"), b = Member("S00002"), p = Prospect();
    const qint64 before = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Notify\""));
    const TDateTime in = TDateTime::EncodeDateTime(2026, 3, 2, 9, 0);
    const auto r = Schedule({a, p, b}, QStringLiteral("Bom treino, {{Entity.FirstName}}"), in, in.AddHours(24), true);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    EXPECT_EQ(r->MessageX(), QStringLiteral("2 notificação(ões) agendada(s). 1 registo(s) sem ficha de cliente ficaram de fora."));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"Push\" = 1"), {before}), 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"EntityId\" = ?"), {before, p}), 0);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"Id\" > ? AND \"EntityId\" = ?"), {before, a}).toString(),
              QStringLiteral("Bom treino, ") + NameOf(a).section(u' ', 0, 0));
}

TEST_F(ServerMessaging, TemplatesOfUsersWithDisabledOnesOnlyWhenAsked) {
    auto titles = [](bool aDisabled) {
        QStringList out;
        TDBClientTeSms client;
        if (const auto list = client.GetAllUI(aDisabled))
            for (const TTeSms* t : *list) out << t->Title();
        out.sort();
        return out;
    };
    EXPECT_EQ(titles(false), (QStringList{"Aula cancelada", "Boas-vindas", "Quota em atraso", "Renovacao anual"}));
    EXPECT_EQ(titles(true), (QStringList{"Aula cancelada", "Boas-vindas", "Promocao verao", "Quota em atraso", "Renovacao anual"}))
        << "the automation's template never";
}

TEST_F(ServerMessaging, CreditOrderMailsTheSellerAndACopyOnceACode) {
    const QStringList before = OutboxFiles(QStringLiteral("*.eml"));
    TDBClientEmail mail;
    const qint32 club = qint32(Club());
    auto order = [&](const QString& aEmail, const QString& aCode) {
        return mail.ScheduleSMSCreditEmail(club, QStringLiteral("Ana Gestora"), aEmail, QStringLiteral("Compra de 1000 Créditos SMS"),
                                           QString(), QStringLiteral("Urgente"), aCode, QStringLiteral("55,35"));
    };
    const auto ok = order(QStringLiteral("gestor@demo.vantor"), QStringLiteral("1234260302090500"));
    ASSERT_TRUE(ok && ok->Success()) << (ok ? ok->MessageX().toStdString() : "");
    QStringList added = OutboxFiles(QStringLiteral("*.eml"));
    for (const QString& f : before) added.removeAll(f);
    ASSERT_EQ(added.size(), 2);
    QStringList to;
    for (const QString& f : added) {
        QFile file(QDir(OutboxFolder()).filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("1234260302090500")) << f.toStdString();
        EXPECT_TRUE(text.contains("55,35")) << f.toStdString();
        EXPECT_FALSE(text.contains("demo-sms-pass")) << "no key reaches the outbox";
        to << QString::fromUtf8(text.left(text.indexOf("\r\n")));
        EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions()) << "owner only";
    }
    to.sort();
    EXPECT_EQ(to, (QStringList{"To: encomendas@vantor.pt", "To: gestor@demo.vantor"}));

    struct TRefusal {
        QString Email, Code, Message;
    };
    for (const TRefusal& c : {TRefusal{QStringLiteral(" "), QStringLiteral("X1"), QStringLiteral("Indique o email para a cópia do pedido.")},
                              TRefusal{QStringLiteral("a@b.pt"), QStringLiteral(""), QStringLiteral("O pedido não tem referência.")},
                              TRefusal{QStringLiteral("a@b.pt"), QStringLiteral("1234260302090500"),
                                       QStringLiteral("Já existe um pedido com esta referência.")}}) {
        const auto r = order(c.Email, c.Code);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success()) << c.Message.toStdString();
        EXPECT_EQ(r->MessageX(), c.Message);
    }
    EXPECT_EQ(OutboxFiles(QStringLiteral("*.eml")).size(), before.size() + 2) << "a refusal sends nothing";
}

TEST_F(ServerMessaging, SenderPassesDeliverExpireAndRetry) {
    FakeDeliveryServer fake;
    ASSERT_TRUE(fake.Start());
    const qint64 a = Member("S00001"), b = Member("S00002"), c = Member("S00003");
    const TDateTime in = TDateTime::EncodeDateTime(2030, 5, 4, 10, 0);
    const qint64 before = MaxSms();
    ASSERT_TRUE(Schedule({a, b, c}, QStringLiteral("Teste {{Entity.FirstName}}"), in, in.AddHours(24))->Success());
    const qint64 sa = Key(QStringLiteral("SELECT m.\"Id\" FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" = ? AND m.\"Id\" > ?"), {a, before});
    const qint64 sb = Key(QStringLiteral("SELECT m.\"Id\" FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" = ? AND m.\"Id\" > ?"), {b, before});
    // Older messages of other tests are left out.
    ScalarOnServer(QStringLiteral("UPDATE \"Mailing\" SET \"MailingStatusId\" = ? WHERE \"Id\" <= ? AND \"MailingStatusId\" IN (0, 4)"),
                   {int(TMailingSt::msCanceled), before});
    ScalarOnServer(QStringLiteral("UPDATE \"Notify\" SET \"StNotifId\" = ? WHERE \"Push\" = 1"), {int(TStNotif::stnRead)});

    // Not due yet: nothing moves.
    TSenderPass pass = Pass(in.AddMs(-1000), fake.Url());
    EXPECT_EQ(pass.Delivered + pass.Refused + pass.Expired, 0);
    EXPECT_EQ(fake.RequestCount(), 0);

    // Due: a and c delivered; b refused three times, then in error.
    fake.RefuseId(sb, QStringLiteral("Número bloqueado"));
    const TDateTime due = in.AddSeconds(30);
    pass = Pass(due, fake.Url());
    EXPECT_EQ(pass.Delivered, 2);
    EXPECT_EQ(pass.Refused, 1);
    EXPECT_EQ(StatusOf(sa), int(TMailingSt::msSent)) << "Enviado";
    EXPECT_EQ(Key(QStringLiteral("SELECT \"SentIn\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sa}), due.Ms());
    EXPECT_EQ(StatusOf(sb), int(TMailingSt::msAttemptToResend)) << "Aguarda reenvio";
    // Of the SMS: the server's own mail is kept in the same table, as sent e-mails.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"Id\" > ? AND m.\"MailingStatusId\" = ?"),
                  {before, int(TMailingSt::msSent)}),
              2)
        << "a and c";
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"ReturnMessage\" FROM \"Sms\" WHERE \"Id\" = ?"), {sb}).toString(),
              QStringLiteral("Número bloqueado"));
    ASSERT_EQ(fake.Delivered().size(), 2);
    EXPECT_EQ(fake.Delivered().first().Kind, QStringLiteral("sms"));
    EXPECT_TRUE(fake.Delivered().first().Text.startsWith(QStringLiteral("Teste ")));
    EXPECT_FALSE(fake.Delivered().first().Text.contains(QStringLiteral("{{")));
    pass = Pass(due.AddSeconds(30), fake.Url());
    EXPECT_EQ(pass.Refused, 1) << "a retry, and only of the refused one";
    EXPECT_EQ(StatusOf(sb), int(TMailingSt::msAttemptToResend));
    pass = Pass(due.AddSeconds(60), fake.Url());
    EXPECT_EQ(pass.Failed, 1);
    EXPECT_EQ(StatusOf(sb), int(TMailingSt::msError)) << "Em erro at the third refusal";
    const qsizetype sent = fake.Received().size();
    EXPECT_EQ(Pass(due.AddSeconds(90), fake.Url()).Failed, 0);
    EXPECT_EQ(fake.Received().size(), sent) << "nothing more is sent";

    // A retry that the address then takes is delivered.
    const qint64 before2 = MaxSms();
    ASSERT_TRUE(Schedule({a}, QStringLiteral("Outra"), in, in.AddHours(24))->Success());
    const qint64 s2 = MaxSms();
    ASSERT_GT(s2, before2);
    fake.SetFailStatus(503);
    EXPECT_EQ(Pass(due, fake.Url()).Refused, 1);
    EXPECT_EQ(StatusOf(s2), int(TMailingSt::msAttemptToResend));
    fake.SetFailStatus(0);
    EXPECT_EQ(Pass(due.AddSeconds(30), fake.Url()).Delivered, 1);
    EXPECT_EQ(StatusOf(s2), int(TMailingSt::msSent));

    // Past its window it expires without being sent.
    ASSERT_TRUE(Schedule({a}, QStringLiteral("Tarde"), in, in.AddHours(1))->Success());
    const qint64 s3 = MaxSms();
    const int received = int(fake.Received().size());
    EXPECT_EQ(Pass(in.AddHours(2), fake.Url()).Expired, 1);
    EXPECT_EQ(StatusOf(s3), int(TMailingSt::msSendExpired)) << "Expirado";
    EXPECT_EQ(int(fake.Received().size()), received);

    // Without a delivery address: a file of the outbox, owner only, and "Em progresso".
    ASSERT_TRUE(Schedule({a}, QStringLiteral("Ficheiro"), in, in.AddHours(24))->Success());
    const qint64 s4 = MaxSms();
    const QStringList files = OutboxFiles(QStringLiteral("sms-*.json"));
    EXPECT_EQ(Pass(due, QString()).Filed, 1);
    EXPECT_EQ(StatusOf(s4), int(TMailingSt::msInProgress));
    const QStringList after = OutboxFiles(QStringLiteral("sms-*.json"));
    ASSERT_EQ(after.size(), files.size() + 1);
    QFile file(QDir(OutboxFolder()).filePath(after.last()));
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Ficheiro"));
}

TEST_F(ServerMessaging, PushPassSendsToMembersAndMarksThemSent) {
    FakeDeliveryServer fake;
    ASSERT_TRUE(fake.Start());
    const qint64 a = Member("S00001"), b = Member("S00002");
    const qint64 before = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Notify\""));
    ScalarOnServer(QStringLiteral("UPDATE \"Notify\" SET \"StNotifId\" = ? WHERE \"Id\" <= ? AND \"Push\" = 1"), {int(TStNotif::stnRead), before});
    const TDateTime in = TDateTime::EncodeDateTime(2030, 6, 1, 8, 0);
    ASSERT_TRUE(Schedule({a, b}, QStringLiteral("Nova aula"), in, in.AddHours(24), true)->Success());
    const TSenderPass pass = Pass(in.AddSeconds(30), QString(), fake.Url());
    EXPECT_EQ(pass.Delivered, 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"StNotifId\" = ?"), {before, int(TStNotif::stnPushSent)}), 2)
        << "Enviada";
    ASSERT_EQ(fake.Delivered().size(), 2);
    EXPECT_EQ(fake.Delivered().first().Kind, QStringLiteral("push"));
}

TEST_F(ServerMessaging, SmsLoginReachesStaffNotTheMemberApp) {
    const qint64 club = Club();
    {
        TDBClientClub clubs;
        TClub* c = clubs.Get(qint32(club), true);
        ASSERT_TRUE(c && c->ClubSetId());
        EXPECT_EQ(c->ClubSetId()->SMSPassword().ValueOrDefault(), QStringLiteral("demo-sms-pass"));
    }
    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    const THttpAnswer answer = member.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    EXPECT_NE(answer.Status, 0);
    EXPECT_FALSE(answer.Body.contains("demo-sms-pass"));
    const THttpAnswer set = member.Call("GET", "TSMClub/GetClubSet/" + QByteArray::number(club) + "/false/");
    EXPECT_FALSE(set.Body.contains("demo-sms-pass"));
}

}  // namespace
