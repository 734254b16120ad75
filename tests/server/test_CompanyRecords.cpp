// What the server knows is the server's, whatever a request says: a help
// desk request goes to the deployment's help desk, an SMS credit order's
// copy to the login that ordered; a message a call keeps is its caller's and
// "not sent", an SMS its person's mobile's. The company's records (its SAF-T
// and the archive, the company, the settings) are written and removed only
// by who may make them, denied no club. A row of no one in particular (a
// mail, an SMS, a cash movement, a task about nobody, a walk-in sale) is read
// only with the screen that shows it and every club; a task follows the
// person it is about; the files' folder is the screens'.

#include "CompanyJobsTestSupport.h"
#include "PermissionsTestSupport.h"

#include "Server.AreaKit.h"
#include "Server.Mail.h"
#include "Sys.Deployment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace CompanyRecords {

using namespace ServerTest;
using namespace PermissionsTest;
using ServerKit::Ref;

constexpr const char* kManager = "gestor@demo.vantor";
constexpr const char* kReception = "rececao@demo.vantor";  // a manager whose login denies club 2
constexpr const char* kTrainer = "treinador@demo.vantor";
constexpr const char* kSalesman = "comercial@demo.vantor";
constexpr const char* kCleaner = "limpeza@demo.vantor";  // denied every screen

QString ErrorText(const THttpAnswer& a) { return CompanyJobsTest::ErrorOf(a); }

qint64 LoginOf(const char* aEmail) {
    return KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
}
qint64 PersonOfLogin(const char* aEmail) {
    return KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
}
qint64 ClubOf(qint64 aPerson) { return KeyOnServer(QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {aPerson}); }

// The .eml files the outbox gained since aBefore, each as its text.
QStringList NewMails(const QStringList& aBefore) {
    QStringList out;
    for (const QString& f : QDir(OutboxFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        if (aBefore.contains(f)) continue;
        QFile file(QDir(OutboxFolder()).filePath(f));
        if (file.open(QIODevice::ReadOnly)) out << QString::fromUtf8(file.readAll());
    }
    return out;
}
QStringList OutboxNow() { return QDir(OutboxFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name); }
QString ToOf(const QString& aMail) { return aMail.section(QStringLiteral("\r\n"), 0, 0); }

QByteArray Json(const TDBObject* aObject) { return TDBJsonSerializer(true).ToJson(aObject).Text(); }

class ServerCompanyRecords : public TServerFixture {};

// ---------------------------------------------------------------- senders

// A help desk request reaches the help desk alone, whoever sends it and
// whatever address it names; the deployment names the help desk (one
// address; anything else leaves the default).
TEST_F(ServerCompanyRecords, AHelpDeskRequestGoesToTheServersHelpDeskOnly) {
    const QString original = TSysDeployment::GetInstance().FileName();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray settings;
    {
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << original.toStdString();
        settings = f.readAll();
    }
    struct TRestoreDeployment {
        QString File;
        ~TRestoreDeployment() { TSysDeployment::GetInstance().SetFileName(File); }
    } restore{original};
    const auto deploy = [&](const QByteArray& aLine) {
        const QString file = dir.filePath(QStringLiteral("deployment-%1.ini").arg(QString::fromLatin1(aLine.toHex())));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings + "\n" + aLine + "\n");
        f.close();
        TSysDeployment::GetInstance().SetFileName(file);
    };
    TObjectArena arena;
    auto* request = arena.Make<TEmail>();
    request->SetEmailTo(QStringLiteral("relay@fora.example"));
    request->SetEmailCC(QStringLiteral("copia@fora.example"));
    request->SetSubject(QStringLiteral("Pedido de Suporte - 4471"));
    request->SetBody(QByteArrayLiteral("<html><body>Texto 4471</body></html>"));
    const QByteArray helpDesk = Json(request);
    const struct {
        const char* Setting;  // the deployment's line ("": none)
        const char* Login;
        const char* Verb;
        QByteArray Path, Body;
        QString To;
    } cases[] = {
        {"", kReception, "POST", "TSMEmail/ScheduleHelpDeskEmail/", helpDesk, QString::fromLatin1(kDefaultHelpDesk)},
        {"", kTrainer, "POST", "TSMEmail/ScheduleHelpDeskEmail/", helpDesk, QString::fromLatin1(kDefaultHelpDesk)},
        {"", kReception, "GET", "TSMEmail/ScheduleSuportEmail/Avalia%C3%A7%C3%A3o%204471/relay%40fora.example/", {},
         QString::fromLatin1(kDefaultHelpDesk)},
        {"HelpDeskEmail=apoio@exemplo.pt", kTrainer, "POST", "TSMEmail/ScheduleHelpDeskEmail/", helpDesk, QStringLiteral("apoio@exemplo.pt")},
        {"HelpDeskEmail=apoio@exemplo.pt", kSalesman, "GET", "TSMEmail/ScheduleSuportEmail/Assunto%204471/Texto/", {},
         QStringLiteral("apoio@exemplo.pt")},
        {"HelpDeskEmail=apoio@exemplo.pt;relay@fora.example", kReception, "POST", "TSMEmail/ScheduleHelpDeskEmail/", helpDesk,
         QString::fromLatin1(kDefaultHelpDesk)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Login) + " " + c.Path.constData() + " " + c.Setting);
        deploy(c.Setting);
        const QStringList before = OutboxNow();
        const qint64 relayed = KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"EmailTo\" LIKE '%fora.example%'"));
        const THttpAnswer a = Session(c.Login)->Call(c.Verb, c.Path, c.Body);
        ASSERT_EQ(a.Status, 200) << a.Body.left(300).constData();
        const QStringList sent = NewMails(before);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(ToOf(sent.first()).toStdString(), "To: " + c.To.toStdString());
        EXPECT_FALSE(sent.first().section(QStringLiteral("\r\n\r\n"), 0, 0).contains(QLatin1String("fora.example"))) << "no header names the request's address";
        EXPECT_TRUE(sent.first().contains(QLatin1String("4471")) || sent.first().contains(QLatin1String("Texto")));
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"EmailTo\" LIKE '%fora.example%'")), relayed);
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"EmailTo\" FROM \"Email\" WHERE \"Id\" = (SELECT MAX(\"Id\") FROM \"Email\")")).toString().toStdString(),
                  c.To.toStdString());
    }
}

// The copy of an SMS credit order goes to the login that ordered; the
// contact typed is the order's text, never a recipient.
TEST_F(ServerCompanyRecords, ACreditOrdersCopyGoesToTheLoginThatOrdered) {
    const qint64 club = ClubOf(PersonOfLogin(kSalesman));
    for (const char* login : {kSalesman, kManager}) {
        SCOPED_TRACE(login);
        const QStringList before = OutboxNow();
        const QByteArray code = "4471" + QByteArray::number(LoginOf(login));
        const THttpAnswer a = Session(login)->Call("GET", "TSMEmail/ScheduleSMSCreditEmail/" + PathKey(club) +
                                                              "/Quem/relay%40fora.example/Compra/Texto%20livre/Nota/" + code + "/55,35/");
        ASSERT_EQ(a.Status, 200) << a.Body.left(300).constData();
        QStringList to, expected{QStringLiteral("To: encomendas@vantor.pt"), QStringLiteral("To: ") + QString::fromLatin1(login)};
        for (const QString& m : NewMails(before)) to << ToOf(m);
        to.sort();
        expected.sort();
        EXPECT_EQ(to.join(QLatin1Char(',')).toStdString(), expected.join(QLatin1Char(',')).toStdString());
    }
    EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"EmailTo\" = 'relay@fora.example'")), 0);
}

// ---------------------------------------------------------------- kept messages

// A mail saved through the generic save as the receptionist, as if the owner
// had sent it: kept as hers and not sent, of its person's club (hers for a
// mail of no one); an update keeps what the server stated; a sent mail is
// not changed. An SMS goes to its person's mobile; one of no one is refused,
// and a login of no screen saves none.
TEST_F(ServerCompanyRecords, AKeptMessageIsTheCallersAndNotSent) {
    const qint64 reception = LoginOf(kReception), owner = LoginOf(kManager);
    const qint64 club1 = ClubOf(PersonOfLogin(kReception));
    const qint64 member = KeyOnServer(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                     "WHERE e.\"ClubId\" = ? AND COALESCE(e.\"CellPhone\", '') <> ''"),
                                      {club1});
    ASSERT_TRUE(reception > 0 && owner > 0 && member > 0 && owner != reception);
    const QString mobile = ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString().trimmed();
    const TDateTime now = TDateTime::Now();
    const auto fill = [&](TMailing* m, TObjectArena& arena, qint64 aPerson) {
        m->SetId(0);
        m->SetSendIn(now.AddDays(-3));
        m->SetSentIn(now.AddDays(-3));
        m->SetMailingStatusId(int(TMailingSt::msSent));
        m->SetUserXId(Ref<TUserX>(arena, owner));
        if (aPerson > 0) m->SetEntityId(Ref<TEntity>(arena, aPerson));
    };
    const auto mail = [&](qint64 aPerson, const QString& aSubject) {
        TObjectArena arena;
        auto* e = arena.Make<TEmail>();
        fill(e, arena, aPerson);
        e->SetEmailTo(QStringLiteral("alguem@exemplo.pt"));
        e->SetSubject(aSubject);
        e->SetBody(QByteArrayLiteral("Corpo"));
        e->SetEmailType(0);
        return Json(e);
    };
    const auto sms = [&](qint64 aPerson) {
        TObjectArena arena;
        auto* s = arena.Make<TSms>();
        fill(s, arena, aPerson);
        s->SetSmsMessage(QByteArrayLiteral("Texto 4471"));
        s->SetSmsMessage2(QStringLiteral("Texto 4471"));
        s->SetCellPhone(QByteArrayLiteral("+351911111111"));
        s->SetCellPhone2(QStringLiteral("+351911111111"));
        return Json(s);
    };
    const auto newest = [](const char* aTable) {
        return KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"%1\"").arg(QLatin1String(aTable)));
    };
    const auto stated = [](qint64 aId) {
        return ScalarOnServer(QStringLiteral("SELECT COALESCE(\"UserXId\", 0) || '|' || \"MailingStatusId\" || '|' || COALESCE(\"SentIn\", 'none') || '|' || "
                                             "COALESCE(\"EntityId\", 0) || '|' || COALESCE(\"ClubId\", 0) FROM \"Mailing\" WHERE \"Id\" = ?"),
                              {aId})
            .toString();
    };
    const auto expected = [](qint64 aLogin, qint64 aPerson, qint64 aClub) {
        return QStringLiteral("%1|0|none|%2|%3").arg(aLogin).arg(aPerson).arg(aClub);
    };
    std::unique_ptr<TRawHttp> session = Session(kReception);
    QList<qint64> made;
    struct TDrop {
        QList<qint64>& Ids;
        ~TDrop() {
            for (qint64 id : Ids)
                for (const char* t : {"Email", "Sms", "Mailing"})
                    ScalarOnServer(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"Id\" = ?").arg(QLatin1String(t)), {id});
        }
    } drop{made};

    const struct {
        const char* Case;
        QByteArray Path, Body;
        const char* Table;
        qint64 Person, Club;
    } kept[] = {
        {"a mail to a member", "TSMEmail/SaveUpdate/", mail(member, QStringLiteral("Assunto 4471")), "Email", member, ClubOf(member)},
        {"a mail to no one", "TSMEmail/SaveUpdate/", mail(0, QStringLiteral("Assunto 4472")), "Email", 0, club1},
        {"an SMS to a member", "TSMSms/SaveUpdate/", sms(member), "Sms", member, ClubOf(member)},
    };
    for (const auto& k : kept) {
        SCOPED_TRACE(k.Case);
        const THttpAnswer a = session->Call("POST", k.Path, k.Body);
        ASSERT_EQ(a.Status, 200) << a.Body.left(300).constData();
        const qint64 id = newest(k.Table);
        made << id;
        EXPECT_EQ(stated(id), expected(reception, k.Person, k.Club));
    }
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CellPhone2\" FROM \"Sms\" WHERE \"Id\" = ?"), {made.last()}).toString(), mobile.left(20))
        << "the person's mobile, not the one sent";

    // An update, sent as the owner's and sent: what the server stated stays, the text changes.
    {
        TDBJsonSerializer in(true);
        const THttpAnswer read = session->Call("GET", "TSMEmail/Get/" + PathKey(made.first()) + "/true/");
        ASSERT_EQ(read.Status, 200);
        TEmail* e = in.FromJson<TEmail>(TJSONValue(read.Result()));
        ASSERT_NE(e, nullptr) << read.Body.left(300).constData();
        TObjectArena arena;
        e->SetMailingStatusId(int(TMailingSt::msSent));
        e->SetSentIn(now);
        e->SetUserXId(Ref<TUserX>(arena, owner));
        e->SetEntityId(nullptr);
        e->SetSubject(QStringLiteral("Assunto 4473"));
        const THttpAnswer a = session->Call("POST", "TSMEmail/SaveUpdate/", Json(e));
        ASSERT_EQ(a.Status, 200) << a.Body.left(300).constData();
        EXPECT_EQ(stated(made.first()), expected(reception, member, ClubOf(member)));
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Subject\" FROM \"Email\" WHERE \"Id\" = ?"), {made.first()}).toString(), QStringLiteral("Assunto 4473"));
    }
    // A mail the server sent is its record.
    {
        // (The server sends it.)
        const qint64 sent = made.first();
        ScalarOnServer(QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = ?, \"SentIn\" = \"SendIn\" WHERE \"Id\" = ?"),
                       {int(TMailingSt::msSent), sent});
        ASSERT_GT(sent, 0);
        const QVariant subject = ScalarOnServer(QStringLiteral("SELECT \"Subject\" FROM \"Email\" WHERE \"Id\" = ?"), {sent});
        TDBJsonSerializer in(true);
        TEmail* e = in.FromJson<TEmail>(TJSONValue(session->Call("GET", "TSMEmail/Get/" + PathKey(sent) + "/true/").Result()));
        ASSERT_NE(e, nullptr);
        e->SetSubject(QStringLiteral("Reescrito 4474"));
        const THttpAnswer a = session->Call("POST", "TSMEmail/SaveUpdate/", Json(e));
        EXPECT_EQ(a.Status, 409) << a.Body.left(300).constData();
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Subject\" FROM \"Email\" WHERE \"Id\" = ?"), {sent}), subject);
    }
    // Refused, nothing kept.
    const struct {
        const char* Case;
        const char* Login;
        QByteArray Body;
        int Status;
    } refused[] = {
        {"an SMS of no one", kReception, sms(0), 400},
        {"an SMS by who holds no screen", kCleaner, sms(member), 403},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Case);
        const qint64 before = newest("Sms");
        const THttpAnswer a = Session(r.Login)->Call("POST", "TSMSms/SaveUpdate/", r.Body);
        EXPECT_EQ(a.Status, r.Status) << a.Body.left(300).constData();
        EXPECT_EQ(newest("Sms"), before);
    }
    // The manager whose list denies sending SMS ("Enviar SMS") saves none either.
    {
        struct TRestoreManager {
            ~TRestoreManager() { ManagerLoginAs(QStringLiteral("manager"), QString()); }
        } restore;
        ManagerLoginAs(QStringLiteral("manager"), QStringLiteral("#801;"));
        const qint64 before = newest("Sms");
        const THttpAnswer a = Session(kManager)->Call("POST", "TSMSms/SaveUpdate/", sms(member));
        EXPECT_EQ(a.Status, 403) << a.Body.left(300).constData();
        EXPECT_EQ(newest("Sms"), before);
    }
}

// ---------------------------------------------------------------- company records

// The company's records are written and removed by who may make them, denied
// no club: the receptionist (club 2 denied) changes neither the company, the
// server's settings nor a SAF-T record; the salesman (the SAF-T's screen, no archive's)
// removes an export he could make but not one whose digital archive is kept.
TEST_F(ServerCompanyRecords, TheCompanysRecordsAreRemovedByWhoMayMakeThem) {
    const qint64 company = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
    const qint64 saft = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Saft\" WHERE \"CompanyId\" = ?"), {company});
    ASSERT_TRUE(company > 0 && saft > 0);
    // Two copies of an export: one with its archive ready, one without.
    const QString columns =
        ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT('\"' || name || '\"') FROM pragma_table_info('Saft') WHERE name <> 'Id'")).toString();
    const auto copy = [&](int aArchiveState) {
        const qint64 id = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") + 1 FROM \"Saft\""));
        ScalarOnServer(QStringLiteral("INSERT INTO main.\"Saft\" (\"Id\", %1) SELECT ?, %1 FROM main.\"Saft\" WHERE \"Id\" = ?").arg(columns), {id, saft});
        ScalarOnServer(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = ?, \"ArchiveLink\" = ? WHERE \"Id\" = ?"),
                       {aArchiveState, aArchiveState == 2 ? QVariant(QStringLiteral("http://127.0.0.1/arquivo/00000000000000000000000000004471.zip")) : QVariant(),
                        id});
        return id;
    };
    const qint64 archived = copy(2), plain = copy(0);
    struct TDrop {
        qint64 A, B;
        ~TDrop() { ScalarOnServer(QStringLiteral("DELETE FROM main.\"Saft\" WHERE \"Id\" IN (?, ?)"), {A, B}); }
    } drop{archived, plain};
    const auto keyOnly = [](auto* aRecord, qint64 aId) {
        aRecord->SetId(aId);
        return Json(aRecord);
    };
    TObjectArena arena;
    const QByteArray archivedKey = keyOnly(arena.Make<TSaft>(), archived), plainKey = keyOnly(arena.Make<TSaft>(), plain);
    // A setting a user may change, sent as it is stored.
    const qint64 setting = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Setting\" WHERE \"EditableByUser\" <> 0 AND \"KeyField\" <> 'NPSGoal'"));
    ASSERT_GT(setting, 0);
    QByteArray settingSave;
    {
        auto* t = arena.Make<TSetting>();
        t->SetId(setting);
        t->SetKeySection(ScalarOnServer(QStringLiteral("SELECT \"KeySection\" FROM \"Setting\" WHERE \"Id\" = ?"), {setting}).toString());
        t->SetKeyField(ScalarOnServer(QStringLiteral("SELECT \"KeyField\" FROM \"Setting\" WHERE \"Id\" = ?"), {setting}).toString());
        t->SetKeyValue(ScalarOnServer(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"Id\" = ?"), {setting}).toString());
        settingSave = Json(t);
    }
    const QByteArray companySave =
        "{\"_parameters\":[" + Session(kManager)->Call("GET", "TSMCompany/Get/" + PathKey(company) + "/true/false/").Result() + ",false]}";
    const QString wholeCompany = QStringLiteral("Acesso negado: o registo é de toda a empresa, que inclui clubes a que o seu perfil não tem acesso.");
    const QString wholeSaft = QStringLiteral("Acesso negado: o SAF-T da empresa inclui clubes a que o seu perfil não tem acesso.");
    const auto exists = [](const char* aTable, qint64 aId) {
        return KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(aTable)), {aId}) == 1;
    };
    const struct {
        const char* Login;
        QByteArray Path, Body;
        const char* Table;
        qint64 Id;
        int Status;
        QString Error;  // empty: any refusal's
    } cases[] = {
        {kReception, "TSMCompany/SaveUpdate/", companySave, "Company", company, 403, wholeCompany},
        {kReception, "TSMSetting/SaveUpdate/", settingSave, "Setting", setting, 403, wholeCompany},
        {kReception, "TSMSaft/Delete/", plainKey, "Saft", plain, 403, wholeSaft},
        {kSalesman, "TSMSaft/Delete/", archivedKey, "Saft", archived, 403, QString()},
        {kTrainer, "TSMSaft/Delete/", plainKey, "Saft", plain, 403, QString()},
        {kSalesman, "TSMSaft/Delete/", plainKey, "Saft", plain, 200, QString()},
        {kManager, "TSMSaft/Delete/", archivedKey, "Saft", archived, 200, QString()},
    };
    const QByteArray before = ScalarOnServer(QStringLiteral("SELECT \"RecVersion\" FROM \"Company\" WHERE \"Id\" = ?"), {company}).toByteArray();
    const QByteArray settingBefore = ScalarOnServer(QStringLiteral("SELECT \"RecVersion\" FROM \"Setting\" WHERE \"Id\" = ?"), {setting}).toByteArray();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Login) + " " + c.Path.constData());
        ASSERT_TRUE(exists(c.Table, c.Id));
        const THttpAnswer a = Session(c.Login)->Call("POST", c.Path, c.Body);
        EXPECT_EQ(a.Status, c.Status) << a.Body.left(300).constData();
        if (c.Status == 200) {
            EXPECT_TRUE(a.Body.contains("\"FSuccess\":true")) << a.Body.left(300).constData();
            EXPECT_FALSE(exists(c.Table, c.Id));
            continue;
        }
        EXPECT_TRUE(ErrorText(a).startsWith(QLatin1String("Acesso negado"))) << ErrorText(a).toStdString();
        if (!c.Error.isEmpty()) {
            EXPECT_EQ(ErrorText(a).toStdString(), c.Error.toStdString());
        }
        EXPECT_TRUE(exists(c.Table, c.Id));
    }
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"RecVersion\" FROM \"Company\" WHERE \"Id\" = ?"), {company}).toByteArray(), before);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"RecVersion\" FROM \"Setting\" WHERE \"Id\" = ?"), {setting}).toByteArray(), settingBefore);
}

// ---------------------------------------------------------------- rows of no one

// What each login reads of the rows of no one in particular and of a
// member's tasks: the cleaner (no screen) none; the trainer (no message
// centre, till or documents) the tasks about no one (he sees every member of
// staff's agenda); the receptionist (club 2 denied) her club's till and
// walk-in sales, not the company's; the manager all; a member's tasks follow
// their member.
TEST_F(ServerCompanyRecords, ARowOfNoOneIsReadWithItsScreenAndEveryClub) {
    const qint64 owner = PersonOfLogin(kManager);
    const qint64 member = KeyOnServer(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ?"),
                                      {ClubOf(PersonOfLogin(kReception))});
    ASSERT_TRUE(owner > 0 && member > 0);
    // A task about the member and one about no one, both the manager's.
    const qint64 task = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"TaskX\""));
    ASSERT_GT(task, 0);
    const QString columns =
        ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT('\"' || name || '\"') FROM pragma_table_info('TaskX') WHERE name <> 'Id'")).toString();
    const auto copyTask = [&](const QString& aDescription, const QVariant& aAbout) {
        const qint64 id = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") + 1 FROM \"TaskX\""));
        ScalarOnServer(QStringLiteral("INSERT INTO main.\"TaskX\" (\"Id\", %1) SELECT ?, %1 FROM main.\"TaskX\" WHERE \"Id\" = ?").arg(columns), {id, task});
        ScalarOnServer(QStringLiteral("UPDATE main.\"TaskX\" SET \"Description\" = ?, \"EntityIdRB\" = ?, \"EntityIdOw\" = ?, \"EntityIdAT\" = NULL, "
                                      "\"ClubId\" = NULL WHERE \"Id\" = ?"),
                       {aDescription, aAbout, owner, id});
        return id;
    };
    const qint64 about = copyTask(QStringLiteral("Tarefa do socio 4471"), member), nobody = copyTask(QStringLiteral("Tarefa de ninguem 4472"), QVariant());
    struct TDrop {
        qint64 A, B;
        ~TDrop() { ScalarOnServer(QStringLiteral("DELETE FROM main.\"TaskX\" WHERE \"Id\" IN (?, ?)"), {A, B}); }
    } drop{about, nobody};
    // A kept mail and an SMS of no one, a movement of the till and a walk-in sale.
    const qint64 mail = KeyOnServer(QStringLiteral("SELECT MAX(m.\"Id\") FROM \"Mailing\" m JOIN \"Email\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" IS NULL"));
    const qint64 sms = KeyOnServer(QStringLiteral("SELECT MAX(m.\"Id\") FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" IS NULL"));
    // (The movement and the sale of the receptionist's club.)
    const qint64 club1 = ClubOf(PersonOfLogin(kReception));
    const qint64 movement = KeyOnServer(QStringLiteral("SELECT MAX(m.\"Id\") FROM \"AccMov\" m JOIN \"Account\" a ON a.\"Id\" = m.\"AccountId\" "
                                                       "WHERE m.\"PaymentId\" IS NULL AND a.\"ClubId\" = ?"),
                                        {club1});
    const qint64 sale = KeyOnServer(QStringLiteral("SELECT MAX(d.\"Id\") FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" "
                                                   "WHERE d.\"EntityId\" IS NULL AND d.\"ClubId\" = ?"),
                                    {club1});
    ASSERT_TRUE(mail > 0 && sms > 0 && movement > 0 && sale > 0) << mail << " " << sms << " " << movement << " " << sale;
    const auto idIn = [](const THttpAnswer& a, qint64 aId) { return a.Body.contains("\"FId\":" + QByteArray::number(aId) + ","); };
    // Who reads what: the rows of no one with their screen and every club
    // (the manager all; the trainer the agenda of every member of staff), a
    // club's with its screen (the receptionist her club's till and sales),
    // the member's task with the member.
    enum TWhat { kCompanyRow, kClubRow, kAgendaRow, kMembersRow };
    const struct {
        const char* What;
        QByteArray Path;
        qint64 Id;
        TWhat Kind;
    } reads[] = {
        {"the mails", "TSMEmail/GetAll/", mail, kCompanyRow},
        {"the SMS", "TSMSms/GetAll/", sms, kCompanyRow},
        {"the cash book", "TSMAccMov/GetAll/", movement, kClubRow},
        {"a movement", "TSMAccMov/Get/" + PathKey(movement) + "/", movement, kClubRow},
        {"a walk-in sale", "TSMInvoice/Get/" + PathKey(sale) + "/", sale, kClubRow},
        {"a task about no one", "TSMTaskX/Get/" + PathKey(nobody) + "/true/", nobody, kAgendaRow},
        {"the member's tasks", "TSMTaskX/GetAllByEntity/" + PathKey(member) + "/true/", about, kMembersRow},
    };
    const struct {
        const char* Login;
        bool Manager, Agenda, Till, ReadsTheMember;
    } logins[] = {{kManager, true, true, true, true},
                  {kCleaner, false, false, false, false},
                  {kTrainer, false, true, false, true},
                  {kReception, false, false, true, true}};
    for (const auto& l : logins) {
        const std::unique_ptr<TRawHttp> session = Session(l.Login);
        EXPECT_EQ(idIn(session->Call("GET", "TSMMember/Get/" + PathKey(member) + "/true/"), member), l.ReadsTheMember) << l.Login;
        for (const auto& r : reads) {
            const bool reads =
                l.Manager || (r.Kind == kAgendaRow && l.Agenda) || (r.Kind == kClubRow && l.Till) || (r.Kind == kMembersRow && l.ReadsTheMember);
            SCOPED_TRACE(std::string(l.Login) + " " + r.What);
            const THttpAnswer a = session->Call("GET", r.Path);
            if (reads) {
                EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
                EXPECT_TRUE(idIn(a, r.Id)) << a.Body.left(300).constData();
            } else {
                EXPECT_TRUE(a.Status == 200 || a.Status == 403) << a.Status << " " << a.Body.left(300).constData();
                EXPECT_FALSE(idIn(a, r.Id)) << a.Body.left(300).constData();
            }
            // A login of no screen reads no row of them at all.
            if (l.Login == kCleaner && r.Path.endsWith("/GetAll/")) {
                EXPECT_FALSE(a.Body.contains("\"FId\"")) << a.Body.left(300).constData();
            }
        }
        // The files' folder is the screens'.
        const THttpAnswer files = session->Call("GET", "TSMFileExplorer/GetListOfFiles/%20/");
        if (l.Login == kCleaner) {
            EXPECT_EQ(files.Status, 403) << files.Body.left(300).constData();
        } else {
            EXPECT_NE(files.Status, 403) << files.Body.left(300).constData();
        }
    }
    // A task given to oneself is one's own, about whomever.
    ScalarOnServer(QStringLiteral("UPDATE main.\"TaskX\" SET \"EntityIdAT\" = ? WHERE \"Id\" = ?"), {PersonOfLogin(kReception), nobody});
    EXPECT_TRUE(idIn(Session(kReception)->Call("GET", "TSMTaskX/Get/" + PathKey(nobody) + "/true/"), nobody));
}

}  // namespace CompanyRecords
