// Messaging on the stand-in: SMS and push notifications scheduled with every
// offered key filled and their refusals, the SMS templates users made, the
// order of SMS credits, the sender's passes against a delivery fake and
// against the demo's SMS gateway stand-in, the mails of a login's secret
// from their templates, and the club's SMS login kept from the member app.

#include "ServerTestEnv.h"

#include "DB.Client.Club.h"
#include "DB.Client.Email.h"
#include "DB.Client.Notify.h"
#include "DB.Client.SMS.h"
#include "DB.Client.TeSms.h"
#include "DB.Client.UserX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "FakeDeliveryServer.h"
#include "Server.Messaging.h"
#include "Server.Store.h"
#include "SMS.StandIn.h"
#include "SmsStandInThread.h"
#include "SysEncryptation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace ServerTest;

// Runs at the end of the scope, whatever ends it (a failed assertion too).
struct TMessagingAtEnd {
    // Mostly given a lambda that captures locals by reference. Those locals must be declared
    // before the guard: destruction runs in reverse order, so they are then still alive when Run
    // is called. It must hold a callable, because the destructor calls it without a check.
    std::function<void()> Run;
    ~TMessagingAtEnd() { Run(); }
};

// Messages are scheduled through the client classes, while delivery is driven by hand: a test runs
// single sender passes at the times it chooses. Windows of hours and days are thus covered without
// waiting.
class ServerMessaging : public TSignedInFixture {
protected:
    // Clears whatever roles a test denied to the manager, also after a failed assertion, so the
    // next test does not start without them.
    void TearDown() override {
        Deny(QString());
        TSignedInFixture::TearDown();
    }
    // Replaces the manager's whole list of denied roles rather than adding to it. An empty string
    // lifts all denials; a role is written in the form "#801;".
    static void Deny(const QString& aRoles) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"), {aRoles});
    }
    static qint64 Club() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")); }
    static qint64 Prospect() { return Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Prospec\"")); }
    static QString NameOf(qint64 aId) { return ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {aId}).toString(); }
    // Serves as a mark: taken before a call, it lets a query with "Id" above it find just the
    // messages the test made, and an unchanged value shows that nothing was written. Straight
    // after scheduling one SMS it is that message's id. An empty table gives 0.
    static qint64 MaxSms() { return Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\"")); }
    // A window that has not begun, whatever the day the tests run.
    static TDateTime Tomorrow() { return TDateTime::Now().DatePart().AddDays(1).AddHours(9); }

    // The response of ScheduleSms for these ids.
    static std::unique_ptr<TSysResponseTest> Schedule(const QList<qint64>& aIds, const QString& aText, TDateTime aIn, TDateTime aUntil,
                                                      bool aPush = false) {
        // The list takes plain pointers, so the ids are owned here and must live until the call
        // below returns. The vector may grow freely, as that moves the owning pointers and not the
        // ids they point to.
        std::vector<std::unique_ptr<TId>> holders;
        TDBList<TId> ids;
        for (qint64 id : aIds) {
            holders.push_back(std::make_unique<TId>(qint32(id)));
            ids.Add(holders.back().get());
        }
        // SMS and push take the same arguments, which lets a test run one table of cases through
        // both. The client is a temporary; the response returned is owned by the caller.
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
            // The options are copied, so the addresses set here hold for this pass alone. The
            // clock belongs to the store itself and has to be set before the pass, which takes due
            // times, expiry and the sent time from it, and put back to nullptr afterwards for the
            // calls that follow.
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
    const TDateTime in = Tomorrow(), until = in.AddHours(24);
    // The same id twice counts once.
    const auto r = Schedule({a, b, a, p}, QStringLiteral("Ola {{Entity.FirstName}} {{Entity.LastName}}!"), in, until);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
    EXPECT_EQ(r->MessageX(), QStringLiteral("3 SMS agendada(s)."));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Sms\" WHERE \"Id\" > ?"), {before}), 3);
    for (qint64 id : {a, b, p}) {
        // The first name is the first word and the last name the last one, whatever stands between
        // them: "Ana Maria Silva" would be greeted as "Ana Silva".
        const QStringList words = NameOf(id).split(u' ', Qt::SkipEmptyParts);
        // The recipient is kept in the Mailing row and the text in the Sms row, and the two share
        // one id. The lower bound on the id leaves out messages that other tests wrote to the same
        // person.
        const qint64 sms = Key(QStringLiteral("SELECT s.\"Id\" FROM \"Sms\" s JOIN \"Mailing\" m ON m.\"Id\" = s.\"Id\" WHERE m.\"EntityId\" = ? AND s.\"Id\" > ?"),
                               {id, before});
        ASSERT_GT(sms, 0) << id;
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"SmsMessage2\" FROM \"Sms\" WHERE \"Id\" = ?"), {sms}).toString(),
                  QStringLiteral("Ola %1 %2!").arg(words.first(), words.last()));
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CellPhone2\" FROM \"Sms\" WHERE \"Id\" = ?"), {sms}).toString(),
                  ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString());
        EXPECT_EQ(StatusOf(sms), int(TMailingSt::msWaiting)) << "Aguarda envio";
        // Times are stored as whole milliseconds, so the window is compared as numbers through
        // Ms() and must match exactly.
        EXPECT_EQ(Key(QStringLiteral("SELECT \"SendIn\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), in.Ms());
        EXPECT_EQ(Key(QStringLiteral("SELECT \"SendUntil\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), until.Ms());
        EXPECT_EQ(Key(QStringLiteral("SELECT \"ClubId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), Club());
        EXPECT_GT(Key(QStringLiteral("SELECT \"UserXId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}), 0) << "the sending login";
    }
    // The merge is called directly here, with a person name of one word. The first key gives
    // "Ana", the last name is empty and the unknown key vanishes, which leaves the two slashes of
    // "Ana//".
    TMessageMergeValues ana;
    ana.PersonName = QStringLiteral("Ana");
    EXPECT_EQ(MergeMessagePlaceholders(QStringLiteral("{{Entity.FirstName}}/{{Entity.LastName}}/{{Outro}}"), ana), QStringLiteral("Ana//"))
        << "a one-word name has no last name; a key offered nowhere is not sent";
}

TEST_F(ServerMessaging, SchedulingRefusesWhatCannotBeSent) {
    const qint64 a = Member("S00001");
    const TDateTime in = Tomorrow();
    // These refusals come back as a normal answer with Success false and a message. Those of the
    // table further down arrive as an exception with status 400, which is why the two are checked
    // separately.
    struct TCase {
        const char* Name;
        QList<qint64> Ids;
        QString Text;
        TDateTime Until;
        QString Message;
    };
    // One bad id refuses the batch as a whole: a is a valid member, yet gets no SMS when 987654 is
    // listed beside it. Text made of spaces alone counts as empty.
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
    // A window wholly past, and (SMS) a mobile that is none, refuse the request (400), as the panel does.
    const qint64 malformed = Member("S00003");
    // The old mobile is read before it is overwritten and kept as a QVariant, so that the guard
    // puts back the column's own value. The guard is set up before the change, leaving no way out
    // of the test with the false number still stored.
    const QVariant mobile = ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {malformed});
    const TMessagingAtEnd restore{[&] { ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"CellPhone\" = ? WHERE \"Id\" = ?"), {mobile, malformed}); }};
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"CellPhone\" = '12345' WHERE \"Id\" = ?"), {malformed});
    // The window begins two days ago and lasts 24 hours, so it closed a day ago. Its end lies
    // after its beginning, which keeps these cases apart from the one whose window ends first.
    const TDateTime past = TDateTime::Now().AddDays(-2);
    const struct {
        const char* Name;
        QList<qint64> Ids;
        TDateTime In, Until;
        bool Push;
        const char* Says;
    } bad[] = {
        {"SMS of a window gone", {a}, past, past.AddHours(24), false, "O período de envio já terminou."},
        {"push of a window gone", {a}, past, past.AddHours(24), true, "O período de envio já terminou."},
        {"a malformed mobile among them", {a, malformed}, in, in.AddHours(24), false, "Contacto(s) inválido(s): 12345"},
    };
    for (const auto& c : bad) {
        const qint64 sms = MaxSms();
        const qint64 notes = Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\""));
        // Caught by hand instead of with EXPECT_ANY_THROW, because the status and the words
        // matter. The text is compared at its end, which allows for something in front of it in
        // the exception's message.
        try {
            Schedule(c.Ids, QStringLiteral("x"), c.In, c.Until, c.Push);
            ADD_FAILURE() << c.Name << ": not refused";
        } catch (const TDSRestProtocolException& e) {
            EXPECT_EQ(e.Status(), 400) << c.Name;
            EXPECT_TRUE(e.Message().endsWith(QString::fromUtf8(c.Says))) << c.Name << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(MaxSms(), sms) << c.Name << ": nothing scheduled";
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\"")), notes) << c.Name;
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
    const TDateTime in = Tomorrow();
    const auto r = Schedule({a, p, b}, QStringLiteral("Bom treino, {{Entity.FirstName}}"), in, in.AddHours(24), true);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : "");
    // Unlike an unknown id in an SMS batch, a prospect does not refuse the push: of three ids two
    // are scheduled, and the third is left out and counted in the answer.
    EXPECT_EQ(r->MessageX(), QStringLiteral("2 notificação(ões) agendada(s). 1 registo(s) sem ficha de cliente ficaram de fora."));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"Push\" = 1"), {before}), 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"EntityId\" = ?"), {before, p}), 0);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"Id\" > ? AND \"EntityId\" = ?"), {before, a}).toString(),
              QStringLiteral("Bom treino, ") + NameOf(a).section(u' ', 0, 0));
}

TEST_F(ServerMessaging, TemplatesOfUsersWithDisabledOnesOnlyWhenAsked) {
    // The titles are sorted here, so the comparison is about which templates come and not about
    // the order of the answer. "Promocao verao" is the disabled one: it appears in the second list
    // alone.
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
    // Other tests leave mails in the same outbox, so the mails of this order are found as the
    // difference between the folder's contents before and after it.
    const QStringList before = OutboxFiles(QStringLiteral("*.eml"));
    TDBClientEmail mail;
    const qint32 club = qint32(Club());
    auto order = [&](const QString& aEmail, const QString& aCode) {
        return mail.ScheduleSMSCreditEmail(club, QStringLiteral("Ana Gestora"), aEmail, QStringLiteral("Compra de 1000 Créditos SMS"),
                                           QString(), QStringLiteral("Urgente"), aCode, QStringLiteral("55,35"));
    };
    // The code of this order is used again in the last refusal below. That case depends on this
    // order having gone through.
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
        // Takes the first line of the mail, up to the first line break, which holds the recipient.
        // The lines are sorted before the comparison, as it does not matter which of the two mails
        // was written first.
        to << QString::fromUtf8(text.left(text.indexOf("\r\n")));
        // Masks the file's permissions with the read rights of group and others; an empty result
        // means that neither is set.
        EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions()) << "owner only";
    }
    to.sort();
    EXPECT_EQ(to, (QStringList{"To: encomendas@vantor.pt", "To: gestor@demo.vantor"}));

    struct TRefusal {
        QString Email, Code, Message;
    };
    // In turn an address of one space, an empty code and a code already used. Each is refused with
    // its own message, and the count after the loop is still the two mails of the accepted order.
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

// An SMS credit order is sent by who may open the credits screen (the
// messages' permission, 800): the trainer, the nutritionist and the cleaner
// are refused before anything is sent or kept; the salesman and the manager
// send it (the copy to their own login, never the address typed), kept as
// the club's mails to no one in particular, which the
// receptionist (club 2 denied) does not read. An unknown club is refused.
TEST_F(ServerMessaging, OnlyWhoMayOrderCreditsSendsTheOrder) {
    const QByteArray club = QByteArray::number(Club());
    int n = 0;
    // Each call opens a session of its own for the login. The counter gives each order a new code,
    // 99991, 99992 and so on, so none is refused as a repeat, and the common beginning 9999 lets
    // the queries find these orders by subject.
    const auto order = [&](const char* aLogin, const QByteArray& aClub) {
        TRawHttp s(Server().Port());
        EXPECT_TRUE(s.SignIn(QString::fromLatin1(aLogin), TModuleId::R7XVantor)) << aLogin;
        const QByteArray code = "9999" + QByteArray::number(++n);
        return s.Call("GET", "TSMEmail/ScheduleSMSCreditEmail/" + aClub + "/Quem/relay%40fora.example/Compra/Texto%20livre/Nota/" + code + "/55,35/");
    };
    // The kept copies of the orders (the copy goes to the login that ordered, never to the address typed).
    const auto kept = [] { return Key(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"Subject\" LIKE 'Compra - 9999%'")); };
    for (const char* refused : {"treinador@demo.vantor", "nutricionista@demo.vantor", "limpeza@demo.vantor"}) {
        SCOPED_TRACE(refused);
        const QStringList before = OutboxFiles(QStringLiteral("*.eml"));
        const qint64 keptBefore = kept();
        const THttpAnswer a = order(refused, club);
        // Refusal is checked on three sides: the answer is 403, the outbox holds the same files as
        // before, and no copy was added to the table.
        EXPECT_EQ(a.Status, 403) << a.Body.left(300).constData();
        EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.left(300).constData();
        EXPECT_EQ(OutboxFiles(QStringLiteral("*.eml")), before) << "nothing sent";
        EXPECT_EQ(kept(), keptBefore);
    }
    for (const char* allowed : {"comercial@demo.vantor", "gestor@demo.vantor"}) {
        SCOPED_TRACE(allowed);
        const qint64 keptBefore = kept();
        const THttpAnswer a = order(allowed, club);
        EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
        EXPECT_TRUE(a.Body.contains("\"FSuccess\":true")) << a.Body.left(300).constData();
        EXPECT_EQ(kept(), keptBefore + 2) << "the seller's and the copy to the login";
    }
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"EmailTo\" = 'relay@fora.example'")), 0);
    // The kept copies: the club's, nobody's.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Mailing\" m JOIN \"Email\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"Subject\" LIKE 'Compra - 9999%' "
                                 "AND (m.\"EntityId\" IS NOT NULL OR COALESCE(m.\"ClubId\", 0) <> ?)"),
                  {Club()}),
              0);
    TRawHttp reception(Server().Port()), manager(Server().Port());
    ASSERT_TRUE(reception.SignIn(QStringLiteral("rececao@demo.vantor"), TModuleId::R7XVantor));
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // The manager's list is checked first. It proves that the orders are there to be read, which
    // gives the receptionist's list without them its meaning.
    EXPECT_TRUE(manager.Call("GET", "TSMEmail/GetAll/").Body.contains("Compra - 9999")) << "a login denied no club reads them";
    EXPECT_FALSE(reception.Call("GET", "TSMEmail/GetAll/").Body.contains("Compra - 9999")) << "a club-limited one does not";
    const THttpAnswer unknown = order("gestor@demo.vantor", "987654");
    // The expected text stops before the accented letter of the next word, so the match does not
    // depend on how the answer writes that letter.
    EXPECT_TRUE(unknown.Body.contains("O clube 987654 n")) << unknown.Body.left(300).constData();
}

TEST_F(ServerMessaging, SenderPassesDeliverExpireAndRetry) {
    FakeDeliveryServer fake;
    ASSERT_TRUE(fake.Start());
    const qint64 a = Member("S00001"), b = Member("S00002"), c = Member("S00003");
    // The windows lie a month ahead, and the other tests of the sender use sixty and ninety days.
    // All times below are counted from in and handed to Pass as its clock.
    const TDateTime in = Tomorrow().AddDays(30);
    const qint64 before = MaxSms();
    ASSERT_TRUE(Schedule({a, b, c}, QStringLiteral("Teste {{Entity.FirstName}}"), in, in.AddHours(24))->Success());
    const qint64 sa = Key(QStringLiteral("SELECT m.\"Id\" FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" = ? AND m.\"Id\" > ?"), {a, before});
    const qint64 sb = Key(QStringLiteral("SELECT m.\"Id\" FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" = ? AND m.\"Id\" > ?"), {b, before});
    // Older messages of other tests are left out.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = ? WHERE \"Id\" <= ? AND \"MailingStatusId\" IN (0, 4)"),
                   {int(TMailingSt::msCanceled), before});
    ScalarOnServer(QStringLiteral("UPDATE main.\"Notify\" SET \"StNotifId\" = ? WHERE \"Push\" = 1"), {int(TStNotif::stnRead)});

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
    // The sent time is the clock of the pass and not the time of the scheduling, hence the
    // comparison with due.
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
    // The course of b's message: refused at due and due plus 30 seconds, it waits to be sent again
    // both times. At plus 60 the third refusal puts it in error, counted as Failed, and at plus 90
    // it is no longer sent.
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
    // One SMS was scheduled just before, so the highest id is its id. The later parts of this test
    // find their messages in the same way.
    const qint64 s2 = MaxSms();
    ASSERT_GT(s2, before2);
    // A failing status refuses the whole request, not one message of it. Setting it back to 0 lets
    // the next pass through, and one earlier refusal does not stop the message from ending as
    // sent.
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
    // The window lasted one hour and this first pass after the scheduling comes at two hours. The
    // unchanged number of requests shows that expiry is decided before anything is sent.
    EXPECT_EQ(Pass(in.AddHours(2), fake.Url()).Expired, 1);
    EXPECT_EQ(StatusOf(s3), int(TMailingSt::msSendExpired)) << "Expirado";
    EXPECT_EQ(int(fake.Received().size()), received);

    // Without a delivery address: a file of the outbox, owner only, and "Em progresso".
    ASSERT_TRUE(Schedule({a}, QStringLiteral("Ficheiro"), in, in.AddHours(24))->Success());
    const qint64 s4 = MaxSms();
    const QStringList files = OutboxFiles(QStringLiteral("sms-*.json"));
    // An empty address makes the pass write the message to a file. It is then counted as Filed and
    // stays in progress, as nobody has confirmed a delivery.
    EXPECT_EQ(Pass(due, QString()).Filed, 1);
    EXPECT_EQ(StatusOf(s4), int(TMailingSt::msInProgress));
    const QStringList after = OutboxFiles(QStringLiteral("sms-*.json"));
    ASSERT_EQ(after.size(), files.size() + 1);
    // The names come sorted, and the last is taken as the new file. This counts on the names
    // sorting in the order the files were written.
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
    // Earlier pushes are marked as read so that the pass finds the two of this test and no others.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Notify\" SET \"StNotifId\" = ? WHERE \"Id\" <= ? AND \"Push\" = 1"), {int(TStNotif::stnRead), before});
    const TDateTime in = Tomorrow().AddDays(60);
    ASSERT_TRUE(Schedule({a, b}, QStringLiteral("Nova aula"), in, in.AddHours(24), true)->Success());
    // The SMS address is empty and the push address set, the reverse of the SMS tests: each kind
    // goes to its own address.
    const TSenderPass pass = Pass(in.AddSeconds(30), QString(), fake.Url());
    EXPECT_EQ(pass.Delivered, 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"StNotifId\" = ?"), {before, int(TStNotif::stnPushSent)}), 2)
        << "Enviada";
    ASSERT_EQ(fake.Delivered().size(), 2);
    EXPECT_EQ(fake.Delivered().first().Kind, QStringLiteral("push"));
}

// Every key an editor offers, through the bulk SMS and the push: the
// recipient's names and login, the sending club's details and the account;
// the password and PIN keys empty (no such mail), a key offered nowhere gone.
TEST_F(ServerMessaging, EveryOfferedKeyIsFilledInBulkMessagesAndTheSecretsStayEmpty) {
    const qint64 club = Club();
    const QVariant oldEmail = ScalarOnServer(QStringLiteral("SELECT \"Email\" FROM \"Club\" WHERE \"Id\" = ?"), {club});
    const QVariant oldContact = ScalarOnServer(QStringLiteral("SELECT \"Contact\" FROM \"Club\" WHERE \"Id\" = ?"), {club});
    const TMessagingAtEnd restore{[&] { ScalarOnServer(QStringLiteral("UPDATE main.\"Club\" SET \"Email\" = ?, \"Contact\" = ? WHERE \"Id\" = ?"), {oldEmail, oldContact, club}); }};
    ScalarOnServer(QStringLiteral("UPDATE main.\"Club\" SET \"Email\" = 'clube@demo.pt', \"Contact\" = '210 000 111' WHERE \"Id\" = ?"), {club});
    // A member with a login of its own.
    const qint64 member = Key(QStringLiteral("SELECT MIN(u.\"EntityId\") FROM \"UserX\" u JOIN \"Member\" m ON m.\"Id\" = u.\"EntityId\""));
    ASSERT_GT(member, 0);
    const QString login = ScalarOnServer(QStringLiteral("SELECT MIN(\"UserEmail\") FROM \"UserX\" WHERE \"EntityId\" = ?"), {member}).toString();
    QString account;
    Server().RunOnServer([&](TVantorService& aService) { account = aService.Options().Account; });
    const QString clubName = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {club}).toString();
    const QStringList words = NameOf(member).split(u' ', Qt::SkipEmptyParts);
    // The bars keep the place of each key, so an empty value stays visible. The last three keys,
    // password, PIN and the unknown one, give nothing, and the filled text therefore ends in the
    // login followed by three bars.
    const QString text = QStringLiteral("{{Entity.FirstName}}|{{Entity.LastName}}|{{Entity.FirstLastName}}|{{Club.Name}}|{{Club.Email}}|"
                                        "{{Club.Contact}}|{{GymID}}|{{UserX.Email}}|{{UserX.Password}}|{{UserX.RecoverPass}}|{{Outro}}");
    const QString filled = QStringList{words.first(), words.last(), words.first() + u' ' + words.last(), clubName, QStringLiteral("clube@demo.pt"),
                                       QStringLiteral("210 000 111"), account, login, QString(), QString(), QString()}
                               .join(u'|');
    const qint64 sms = MaxSms();
    const qint64 notes = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Notify\""));
    for (bool push : {false, true}) {
        const auto r = Schedule({member}, text, Tomorrow(), Tomorrow().AddHours(24), push);
        ASSERT_TRUE(r && r->Success()) << push << (r ? r->MessageX().toStdString() : "");
    }
    // One SMS and one push were scheduled after the marks were taken, so each query finds a single
    // row.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"SmsMessage2\" FROM \"Sms\" WHERE \"Id\" > ?"), {sms}).toString(), filled);
    // A push text is kept to its first 140 characters after the keys are filled, while the SMS
    // above is compared in full.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"Id\" > ?"), {notes}).toString(), filled.left(140));
}

// The sender and the demo's SMS gateway stand-in: each club's SMS go with
// its gateway login; the credits drop by what the messages cost; a batch
// above the balance is refused with the gateway's words and waits; a
// malformed number is in error without being sent.
TEST_F(ServerMessaging, SenderDeliversToTheGatewayWhoseCreditsDropByTheCost) {
    TSmsStandIn gateway;
    ASSERT_TRUE(gateway.AddAccount(QStringLiteral("demo-sms"), QStringLiteral("demo-sms-pass"), 100));
    // Declared after the gateway it serves, so it is destroyed first and never outlives it. The
    // second pair below follows the same order.
    TSmsStandInThread thread(gateway);
    ASSERT_TRUE(thread.Start());
    // Older messages of other tests are left out.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = ? WHERE \"MailingStatusId\" IN (0, 4)"), {int(TMailingSt::msCanceled)});
    // Three members with Portuguese mobiles.
    const QList<qint64> three = [] {
        // Each round looks for the lowest id above the one found before, which gives three
        // different members. Nine digits beginning with 9 is the form taken here as a Portuguese
        // mobile.
        QList<qint64> out;
        for (int i = 0; i < 3; ++i)
            out << Key(QStringLiteral("SELECT MIN(e.\"Id\") FROM \"Entity\" e JOIN \"Member\" m ON m.\"Id\" = e.\"Id\" "
                                      "WHERE LENGTH(e.\"CellPhone\") = 9 AND e.\"CellPhone\" LIKE '9%' AND e.\"Id\" > ?"),
                       {out.isEmpty() ? 0 : out.last()});
        return out;
    }();
    ASSERT_GT(three.last(), 0);
    const qint64 a = three.at(0), b = three.at(1), c = three.at(2);
    const TDateTime in = Tomorrow().AddDays(90), due = in.AddSeconds(30);
    ASSERT_TRUE(Schedule({a, b, c}, QStringLiteral("Ola {{Entity.FirstName}}, do {{Club.Name}}"), in, in.AddHours(24))->Success());
    const TSenderPass pass = Pass(due, thread.SendUrl());
    EXPECT_EQ(pass.Delivered, 3);
    const QString clubName = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {Club()}).toString();
    const QList<TSmsDelivery> delivered = gateway.Deliveries();
    ASSERT_EQ(delivered.size(), 3);
    int cost = 0;
    for (const TSmsDelivery& d : delivered) {
        // The gateway hands back the message's own id with each delivery. Through it the recipient
        // is looked up, so the text is compared with the right person's name whatever the order of
        // delivery.
        const qint64 person = Key(QStringLiteral("SELECT \"EntityId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {d.Id});
        EXPECT_EQ(d.Text, QStringLiteral("Ola %1, do %2").arg(NameOf(person).section(u' ', 0, 0), clubName));
        EXPECT_EQ(d.User, QStringLiteral("demo-sms"));
        EXPECT_EQ(StatusOf(d.Id), int(TMailingSt::msSent)) << "Enviado";
        // The cost of a message is its number of parts times the credits of a part to that number.
        // Here it comes to one each, 3 in all, and the balance falls from 100 to 97.
        cost += TSmsStandIn::Count(d.Text).Parts * TSmsStandIn::CreditsPerPart(d.To);
    }
    EXPECT_EQ(cost, 3) << "one part each, to Portuguese numbers";
    EXPECT_EQ(gateway.Balance(QStringLiteral("demo-sms")).value_or(-1), 100 - cost);

    // Above the balance: nothing sent, nothing debited, the gateway's words kept.
    TSmsStandIn poor;
    // Two credits would pay for two of the three messages, but the batch is taken or refused as
    // one: none is delivered, the balance stays at 2 and all three wait to be sent again.
    ASSERT_TRUE(poor.AddAccount(QStringLiteral("demo-sms"), QStringLiteral("demo-sms-pass"), 2));
    TSmsStandInThread poorThread(poor);
    ASSERT_TRUE(poorThread.Start());
    const qint64 second = MaxSms();
    ASSERT_TRUE(Schedule({a, b, c}, QStringLiteral("Promocao"), in, in.AddHours(24))->Success());
    EXPECT_EQ(Pass(due, poorThread.SendUrl()).Refused, 3);
    EXPECT_TRUE(poor.Deliveries().isEmpty());
    EXPECT_EQ(poor.Balance(QStringLiteral("demo-sms")).value_or(-1), 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Mailing\" WHERE \"Id\" > ? AND \"MailingStatusId\" = ?"),
                  {second, int(TMailingSt::msAttemptToResend)}),
              3)
        << "Aguarda reenvio";
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"ReturnMessage\" FROM \"Sms\" WHERE \"Id\" > ? ORDER BY \"Id\" LIMIT 1"), {second}).toString(),
              TSmsStandIn::NoCreditsText(3, 2));
    // Cancelled because the next pass goes to the first gateway, which still has credits. It would
    // deliver these three as well, and the final count of 3 would no longer hold.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = ? WHERE \"Id\" > ?"), {int(TMailingSt::msCanceled), second});

    // A number that is none never reaches the gateway.
    const qint64 third = MaxSms();
    ASSERT_TRUE(Schedule({a}, QStringLiteral("Ola"), in, in.AddHours(24))->Success());
    const qint64 wrong = MaxSms();
    ASSERT_GT(wrong, third);
    // The number is spoiled after the scheduling, since scheduling itself refuses a malformed
    // mobile. The sender's own check is reached in this way.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Sms\" SET \"CellPhone2\" = '12345' WHERE \"Id\" = ?"), {wrong});
    // This goes to error in the first pass, without the retries that a refusal by the gateway
    // gets.
    EXPECT_EQ(Pass(due, thread.SendUrl()).Failed, 1);
    EXPECT_EQ(StatusOf(wrong), int(TMailingSt::msError)) << "Em erro";
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"ReturnMessage\" FROM \"Sms\" WHERE \"Id\" = ?"), {wrong}).toString(),
              QStringLiteral("Número de telemóvel inválido: 12345"));
    EXPECT_EQ(gateway.Deliveries().size(), 3);
}

// What a delivery address answers, read by the sender.
TEST(ServerDeliveryReply, StatusesErrorsAndRefusedIds) {
    // In the second case the spaces and line break around the reason are trimmed, the entry whose
    // id is not a number is ignored, and id 8, which has no reason, gets the default text. An
    // empty 204 counts as taken. Other failures refuse all messages, with the "error" text of the
    // body or, when the body is not JSON, a sentence naming the status.
    const struct {
        const char* Name;
        int Status;
        QByteArray Body;
        bool AllRefused;
        QString Reason;
        QHash<qint64, QString> Refused;
    } cases[] = {
        {"taken", 200, R"({"accepted":[{"id":1}],"refused":[]})", false, QString(), {}},
        {"one refused", 200, R"({"refused":[{"id":7,"reason":"  Bloqueado\n"},{"id":"x"},{"id":8}]})", false, QString(),
         {{7, QStringLiteral("Bloqueado")}, {8, QStringLiteral("Recusada pelo serviço de envio.")}}},
        {"not JSON but 200", 204, "", false, QString(), {}},
        {"the gateway's words", 402, R"({"error":"Créditos insuficientes."})", true, QStringLiteral("Créditos insuficientes."), {}},
        {"a status alone", 503, "<html>down</html>", true, QStringLiteral("O serviço de envio respondeu 503."), {}},
    };
    for (const auto& c : cases) {
        const TDeliveryReply r = ReadDeliveryReply(c.Status, c.Body);
        EXPECT_EQ(r.AllRefused, c.AllRefused) << c.Name;
        EXPECT_EQ(r.Reason, c.Reason) << c.Name;
        EXPECT_EQ(r.Refused, c.Refused) << c.Name;
    }
}

// The mails of a login's secret come from the club's templates that carry
// the key, every key filled and the other secret empty; without such a
// template, the plain text.
TEST_F(ServerMessaging, PinAndCredentialsMailsUseTheirTemplates) {
    const QString trainer = QStringLiteral("treinador@demo.vantor");
    const qint64 login = Key(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {trainer});
    ASSERT_GT(login, 0);
    QString account;
    Server().RunOnServer([&](TVantorService& aService) { account = aService.Options().Account; });
    // The template bodies are kept as UTF-16 little-endian bytes, so the test has to write its own
    // in the same form.
    auto utf16 = [](const QString& aHtml) {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return QByteArray(encoder(aHtml));
    };
    auto templat = [](const char* aTitle) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"TeEmail\" WHERE \"Title\" = ?"), {QString::fromUtf8(aTitle)});
    };
    const qint64 pinTemplat = templat("Recuperação de senha"), credentialsTemplat = templat("Credenciais da app");
    ASSERT_GT(pinTemplat, 0);
    ASSERT_GT(credentialsTemplat, 0);
    // Both bodies are read before anything is changed. The guard that follows restores them, and
    // it also resets the login's password, because the credentials mail sets a new one and other
    // tests sign in with the demo's.
    const QVariant pinBody = ScalarOnServer(QStringLiteral("SELECT \"Body\" FROM \"TeEmail\" WHERE \"Id\" = ?"), {pinTemplat});
    const QVariant credentialsBody = ScalarOnServer(QStringLiteral("SELECT \"Body\" FROM \"TeEmail\" WHERE \"Id\" = ?"), {credentialsTemplat});
    const TMessagingAtEnd restore{[&] {
        ScalarOnServer(QStringLiteral("UPDATE main.\"TeEmail\" SET \"Body\" = ? WHERE \"Id\" = ?"), {pinBody, pinTemplat});
        ScalarOnServer(QStringLiteral("UPDATE main.\"TeEmail\" SET \"Body\" = ? WHERE \"Id\" = ?"), {credentialsBody, credentialsTemplat});
        // The demo password again, for the tests after this one.
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0 WHERE \"Id\" = ?"),
                       {TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper(), login});
    }};
    // Every key in both bodies, in a row of cells.
    const QString keys = QStringLiteral("<p>[{{Entity.FirstLastName}}][{{Club.Name}}][{{GymID}}][{{UserX.Email}}][{{UserX.Password}}][{{UserX.RecoverPass}}]</p>");
    for (qint64 id : {pinTemplat, credentialsTemplat})
        ScalarOnServer(QStringLiteral("UPDATE main.\"TeEmail\" SET \"Body\" = ? WHERE \"Id\" = ?"), {utf16(QStringLiteral("<html><body>") + keys + QStringLiteral("</body></html>")), id});
    // Mails already in the outbox count as seen, so newMail() cannot pick up one that another test
    // sent to the same login.
    QStringList seen = OutboxFiles(QStringLiteral("*.eml"));
    // The newest mail to the trainer; what is there now is seen from then on.
    auto newMail = [&]() -> QString {
        for (const QString& f : OutboxFiles(QStringLiteral("*.eml")))
            if (!seen.contains(f)) {
                QFile file(QDir(OutboxFolder()).filePath(f));
                if (file.open(QIODevice::ReadOnly)) {
                    const QString text = QString::fromUtf8(file.readAll());
                    if (text.contains(QStringLiteral("To: ") + trainer)) {
                        // All files present now are marked as seen, not just the one returned, and
                        // the next call can find just a mail sent after this one. When there is
                        // none the function returns an empty string.
                        seen = OutboxFiles(QStringLiteral("*.eml"));
                        return text;
                    }
                }
            }
        return QString();
    };
    const qint64 trainerEntity = Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"Id\" = ?"), {login});
    const QStringList name = NameOf(trainerEntity).split(u' ', Qt::SkipEmptyParts);
    // The sender's club is that of the login's person. A person without one gives 0, and the club
    // with the lowest id is expected in its place.
    const qint64 trainerClub = Key(QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {trainerEntity});
    const QString clubName = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"),
                                            {trainerClub > 0 ? trainerClub : Club()})
                                 .toString();
    // The four cells that both mails have in common. The club's name is escaped because the body
    // is HTML: a name like "A & B" would arrive as "A &amp; B".
    const QString prefix = QStringLiteral("[%1 %2][%3][%4][%5]").arg(name.first(), name.last(), clubName.toHtmlEscaped(), account, trainer);

    // The PIN: its key filled, the password's empty.
    TDBJsonSerializer replies(false);
    auto* sent = replies.FromJson<TSysResponseTest>(FModule->SMUserXClient()->SendValidationPIN(trainer));
    ASSERT_TRUE(sent && sent->Success());
    QString mail = newMail();
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_TRUE(mail.contains(QStringLiteral("Subject: Recuperação da sua senha"))) << mail.toStdString();
    EXPECT_TRUE(mail.contains(QStringLiteral("Content-Type: text/html")));
    // Looks for an empty cell followed by one of six digits, as in [][123456]. The empty one is
    // the password's place, so a match already shows that the PIN mail leaves the password out.
    const QRegularExpressionMatch pin = QRegularExpression(QStringLiteral("\\[\\]\\[(\\d{6})\\]")).match(mail);
    ASSERT_TRUE(pin.hasMatch()) << mail.toStdString();
    EXPECT_TRUE(mail.contains(prefix + QStringLiteral("[][") + pin.captured(1) + u']')) << mail.toStdString();

    // The credentials: the new password filled, the PIN's empty.
    ASSERT_TRUE(TDBClientUserX().SendEmailWhithPassword(qint32(login))->Success());
    mail = newMail();
    EXPECT_TRUE(mail.contains(QStringLiteral("Subject: As suas credenciais de acesso"))) << mail.toStdString();
    // The opposite picture: a cell of ten letters or digits, then an empty one at the paragraph's
    // end, where the PIN would stand.
    const QRegularExpressionMatch password = QRegularExpression(QStringLiteral("\\]\\[([A-Za-z0-9]{10})\\]\\[\\]</p>")).match(mail);
    ASSERT_TRUE(password.hasMatch()) << mail.toStdString();
    EXPECT_TRUE(mail.contains(prefix + u'[' + password.captured(1) + QStringLiteral("][]"))) << mail.toStdString();
    // The login stores the upper-case MD5 of the password. Hashing what the mail carried and
    // comparing shows that the password sent is the one now in force.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"UserPassword\" FROM \"UserX\" WHERE \"Id\" = ?"), {login}).toString(),
              TSysEncryptation::MD5(password.captured(1)).toUpper());

    // A template without the secret's key is none of these mails: the plain text goes.
    for (qint64 id : {pinTemplat, credentialsTemplat})
        ScalarOnServer(QStringLiteral("UPDATE main.\"TeEmail\" SET \"Body\" = ? WHERE \"Id\" = ?"), {utf16(QStringLiteral("<p>{{Club.Name}}</p>")), id});
    // The subject alone does not choose a template: the same two now lack the secret's key, and
    // the PIN goes out as plain text with its fixed sentence.
    ASSERT_TRUE(replies.FromJson<TSysResponseTest>(FModule->SMUserXClient()->SendValidationPIN(trainer))->Success());
    mail = newMail();
    EXPECT_TRUE(mail.contains(QStringLiteral("Content-Type: text/plain"))) << mail.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("O PIN para alterar a sua senha é \\d{6}\\.")).match(mail).hasMatch()) << mail.toStdString();
}

TEST_F(ServerMessaging, SmsLoginReachesStaffNotTheMemberApp) {
    const qint64 club = Club();
    {
        TDBClientClub clubs;
        TClub* c = clubs.Get(qint32(club), true);
        ASSERT_TRUE(c && c->ClubSetId());
        // The staff side is checked first. It proves that the club does have this password,
        // without which its absence from the member's answers would say nothing.
        EXPECT_EQ(c->ClubSetId()->SMSPassword().ValueOrDefault(), QStringLiteral("demo-sms-pass"));
    }
    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    const THttpAnswer answer = member.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    // Makes sure the server did answer. With no connection the body would be empty, and the check
    // on its content would pass without having tested anything.
    EXPECT_NE(answer.Status, 0);
    EXPECT_FALSE(answer.Body.contains("demo-sms-pass"));
    // The club's settings can also be asked for by themselves, so the same check is made on this
    // second call.
    const THttpAnswer set = member.Call("GET", "TSMClub/GetClubSet/" + QByteArray::number(club) + "/false/");
    EXPECT_FALSE(set.Body.contains("demo-sms-pass"));
}

}  // namespace
