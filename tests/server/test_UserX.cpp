// The login users' own calls: password recovery by PIN, credentials sent
// again, credential checks and the removal of a login, through the real
// proxy; the rule every new password is held to, the sessions a change of
// password ends, and what no login may do with logins' rights.

#include "PermissionsTestSupport.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Rest.Routes.h"
#include "Server.Methods.h"
#include "Sys.PasswordRule.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using namespace ServerTest;
using PermissionsTest::ReadLogin;
using PermissionsTest::SaveLogin;

const QString kTrainer = QStringLiteral("treinador@demo.vantor");

class ServerUserX : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FLimits = ScalarOnServer(QStringLiteral("SELECT json_group_array(json_array(\"Id\", \"DeniedClubsUI\", \"DeniedRolesUI\")) FROM \"UserX\""));
    }
    void TearDown() override {
        // The demo password and every login's limits again, for the tests after this one.
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0"),
                       {TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper()});
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" AS u SET \"DeniedClubsUI\" = json_extract(j.value, '$[1]'), "
                                      "\"DeniedRolesUI\" = json_extract(j.value, '$[2]') FROM json_each(?) AS j "
                                      "WHERE u.\"Id\" = json_extract(j.value, '$[0]')"),
                       {FLimits});
        TServerFixture::TearDown();
    }
    QVariant FLimits;
    TSysResponseTest* Answer(const TJSONValue& aJson) {
        auto* r = FReplies.FromJson<TSysResponseTest>(aJson);
        EXPECT_NE(r, nullptr);
        return r;
    }
    // The mail written since the last call, oldest first.
    QStringList NewMail() {
        QStringList out;
        const QDir dir(OutboxFolder());
        for (const QString& name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
            if (FSeen.contains(name)) continue;
            FSeen << name;
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions()) << "mail readable by others";
            out << QString::fromUtf8(f.readAll());
        }
        return out;
    }
    static QString PinOf(const QString& aMail) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\b(\\d{6})\\b")).match(aMail);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    static QString Stored(const QString& aColumn, const QString& aEmail) {
        return ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"UserX\" WHERE \"UserEmail\" = ?").arg(aColumn), {aEmail}).toString();
    }
    TDBJsonSerializer FReplies{false};
    QStringList FSeen;
};

// The whole recovery: a PIN by mail, a wrong PIN refused, the right one
// accepted, the new password in force and the PIN spent.
TEST_F(ServerUserX, PasswordRecoveryByPin) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    NewMail();
    TSysResponseTest* sent = Answer(proxy->SendValidationPIN(kTrainer));
    ASSERT_TRUE(sent->Success()) << sent->MessageX().toStdString();
    const QStringList mail = NewMail();
    ASSERT_EQ(mail.size(), 1);
    EXPECT_TRUE(mail[0].contains(QStringLiteral("To: ") + kTrainer));
    const QString pin = PinOf(mail[0]);
    ASSERT_EQ(pin.size(), 6);
    // The PIN is kept only as a digest, and never sent back.
    EXPECT_NE(Stored(QStringLiteral("RecoveryPass"), kTrainer), pin);
    EXPECT_FALSE(proxy->GetByUserEmail(kTrainer, true).Text().contains(Stored(QStringLiteral("RecoveryPass"), kTrainer).toUtf8()));

    const QString wrong = pin == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrong));
    EXPECT_FALSE(proxy->CheckValidationPIN(QStringLiteral("ninguem@demo.vantor"), pin));
    // The right PIN changes nothing before it passed a check.
    EXPECT_FALSE(Answer(proxy->ConfirmPasswordChange(kTrainer, pin, QStringLiteral("NovaSenha2026")))->Success());
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper());
    EXPECT_TRUE(proxy->CheckValidationPIN(kTrainer, pin));
    EXPECT_FALSE(Answer(proxy->ConfirmPasswordChange(kTrainer, wrong, QStringLiteral("NovaSenha2026")))->Success());

    TSysResponseTest* changed = Answer(proxy->ConfirmPasswordChange(kTrainer, pin, QStringLiteral("NovaSenha2026")));
    ASSERT_TRUE(changed->Success()) << changed->MessageX().toStdString();
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), TSysEncryptation::MD5(QStringLiteral("NovaSenha2026")).toUpper());
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, pin)) << "a PIN is good for one change";
    EXPECT_FALSE(Answer(proxy->ConfirmPasswordChange(kTrainer, pin, QStringLiteral("OutraSenha1")))->Success());
}

// An unknown e-mail gets the answer a known one gets, and no mail is sent;
// five wrong PINs void the PIN sent.
TEST_F(ServerUserX, PinRequestsGiveNothingAwayAndWrongGuessesVoidThePin) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    NewMail();
    TSysResponseTest* unknown = Answer(proxy->SendValidationPIN(QStringLiteral("ninguem@demo.vantor")));
    TSysResponseTest* known = Answer(proxy->RecoverPassword(kTrainer));
    EXPECT_EQ(unknown->Success(), known->Success());
    EXPECT_EQ(unknown->MessageX(), known->MessageX());
    const QStringList mail = NewMail();
    ASSERT_EQ(mail.size(), 1);
    const QString pin = PinOf(mail[0]);
    const QString wrong = pin == QLatin1String("999999") ? QStringLiteral("888888") : QStringLiteral("999999");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrong));
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, pin));
    EXPECT_TRUE(Stored(QStringLiteral("RecoveryPass"), kTrainer).isEmpty());
}

// Credentials are checked as the sign-in checks them, for the login's own
// session only; the login comes back without its password digest, and
// each check is a sign-in attempt in the log.
TEST_F(ServerUserX, CredentialChecksAreTheOwnSessionsAndLogged) {
    auto module = SignedIn(kTrainer);
    auto* proxy = module->SMUserXClient();
    const QString demo = TVantorService::DemoPassword();
    // GetUserEntityID always takes the password itself.
    struct TCase {
        QString Email, Password;
        bool Hash;
        bool Found;
        bool EntityFound;
    };
    const TCase cases[] = {
        {kTrainer, demo, false, true, true},
        {kTrainer.toUpper(), demo, false, true, true},
        {kTrainer, TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(demo)), true, true, false},
        {kTrainer, QStringLiteral("errada"), false, false, false},
        {kTrainer, demo, true, false, true},  // a plain password where a salted digest is due
    };
    const QString digest = Stored(QStringLiteral("UserPassword"), kTrainer);
    ASSERT_FALSE(digest.isEmpty());
    const auto logged = [] { return ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\" WHERE lower(\"UserEmail\") = ?"), {kTrainer}).toInt(); };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Email.toStdString() << " hash " << c.Hash);
        const int before = logged();
        const TJSONValue json = proxy->GetBy(c.Email, c.Password, true, c.Hash);
        EXPECT_FALSE(json.Text().contains(digest.toUtf8()));
        TDBJsonSerializer in(false);
        TUserX* user = in.FromJson<TUserX>(json);
        EXPECT_EQ(user != nullptr, c.Found);
        if (user) {
            EXPECT_EQ(user->UserEmail(), kTrainer);
            EXPECT_TRUE(user->UserPassword().isEmpty());
        }
        const TJSONValue entity = proxy->GetUserEntityID(c.Email, c.Password);
        if (c.EntityFound)
            EXPECT_EQ(entity.Text().toLongLong(),
                      ScalarOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {kTrainer}).toLongLong());
        else
            EXPECT_TRUE(entity.IsNull());
        EXPECT_EQ(logged(), before + 2) << "each check is a sign-in attempt";
    }
}

// No other session learns whether a password is right: the manager's, the
// member app's or one asking for an e-mail without a login are refused
// before anything is checked.
TEST_F(ServerUserX, CredentialChecksOfAnotherLoginAreRefused) {
    struct TCase {
        const char* Session;
        TModuleId Module;
        QString Email;
    };
    const TCase cases[] = {
        {"gestor@demo.vantor", TModuleId::R7XVantor, kTrainer},
        {"socio@demo.vantor", TModuleId::TovuMember, QStringLiteral("gestor@demo.vantor")},
        {"gestor@demo.vantor", TModuleId::R7XVantor, QStringLiteral("ninguem@demo.vantor")},
    };
    const QByteArray password = TVantorService::DemoPassword().toUtf8().toPercentEncoding();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Session);
        TRawHttp http(Server().Port());
        ASSERT_TRUE(http.SignIn(QString::fromLatin1(c.Session), c.Module));
        const QByteArray email = c.Email.toUtf8().toPercentEncoding();
        for (const QByteArray& path : {"TSMUserX/GetBy/" + email + "/" + password + "/True/False/", "TSMUserX/GetUserEntityID/" + email + "/" + password + "/"}) {
            const THttpAnswer a = http.Call("GET", path);
            EXPECT_EQ(a.Status, 403) << path.constData();
            EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.constData();
            EXPECT_FALSE(a.Body.contains("FUserEmail")) << a.Body.constData();
        }
    }
}

// Checks from the login's own session are sign-in attempts: ten wrong ones
// lock the login, whose right password then answers nothing there or at
// the sign-in.
TEST_F(ServerUserX, WrongCredentialChecksLockTheLogin) {
    auto module = SignedIn(kTrainer);
    auto* proxy = module->SMUserXClient();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(proxy->GetUserEntityID(kTrainer, QStringLiteral("errada%1").arg(i)).IsNull());
    EXPECT_TRUE(proxy->GetUserEntityID(kTrainer, TVantorService::DemoPassword()).IsNull());
    TRawHttp http(Server().Port());
    EXPECT_FALSE(http.SignIn(kTrainer, TModuleId::R7XVantor));
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"MessageKind\" FROM \"ULogin\" WHERE \"UserEmail\" = ? ORDER BY \"Id\" DESC LIMIT 1"), {kTrainer})
                  .toInt(),
              int(TULoginMessage::ulmTooManyFailedAttempts));
}

// The loop of the takeover: a new PIN, then guesses. Guesses count across
// PINs, so the loop is refused in its first round: no new PIN, no mail, and
// even the right PIN of the last mail is refused for the hour.
TEST_F(ServerUserX, ALoopOfNewPinsAndWrongGuessesIsRefusedWithinARound) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    NewMail();
    QStringList refusals, mail;
    QString live;
    int guessed = 0;
    for (int round = 0; round < 10; ++round) {
        TSysResponseTest* sent = Answer(proxy->SendValidationPIN(kTrainer));
        if (!sent->Success()) refusals << sent->MessageX();
        for (const QString& m : NewMail()) {
            mail << m;
            live = PinOf(m);
        }
        for (int guess = 0; guess < 5; ++guess) {
            QString pin = QStringLiteral("%1").arg(guessed++, 6, 10, QLatin1Char('0'));
            if (pin == live) pin = QStringLiteral("%1").arg(guessed++, 6, 10, QLatin1Char('0'));
            EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, pin));
        }
    }
    ASSERT_EQ(mail.size(), 1) << "one PIN mailed in ten rounds";
    EXPECT_EQ(refusals.size(), 9);
    for (const QString& r : refusals) EXPECT_TRUE(r.contains(QStringLiteral("bloqueada"))) << r.toStdString();
    const QString pin = PinOf(mail[0]);
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, pin));
    TSysResponseTest* changed = Answer(proxy->ConfirmPasswordChange(kTrainer, pin, QStringLiteral("Tomada2026")));
    EXPECT_FALSE(changed->Success());
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper());
    // Another login's recovery goes on.
    EXPECT_TRUE(Answer(proxy->SendValidationPIN(QStringLiteral("gestor@demo.vantor")))->Success());
    EXPECT_EQ(NewMail().size(), 1);
}

// One PIN is live at a time, a few are sent an hour, and a new one does
// not start the count of wrong guesses again.
TEST_F(ServerUserX, NewPinsAreBoundedAndWrongGuessesCountAcrossThem) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    NewMail();
    auto newPin = [&] {
        EXPECT_TRUE(Answer(proxy->SendValidationPIN(kTrainer))->Success());
        const QStringList mail = NewMail();
        EXPECT_EQ(mail.size(), 1);
        return mail.isEmpty() ? QString() : PinOf(mail[0]);
    };
    auto wrongFor = [](const QString& aPin) { return aPin == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"); };
    const QString first = newPin();
    const QString second = newPin();
    if (first != second) EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, first)) << "the PIN before is void";  // wrong 1
    else EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrongFor(second)));
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrongFor(second)));  // 2
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrongFor(second)));  // 3
    const QString third = newPin();
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrongFor(third)));  // 4
    TSysResponseTest* fourth = Answer(proxy->SendValidationPIN(kTrainer));
    EXPECT_FALSE(fourth->Success());
    EXPECT_TRUE(fourth->MessageX().contains(QStringLiteral("demasiados PINs"))) << fourth->MessageX().toStdString();
    EXPECT_TRUE(NewMail().isEmpty());
    EXPECT_TRUE(proxy->CheckValidationPIN(kTrainer, third)) << "a right PIN does not count";
    EXPECT_FALSE(proxy->CheckValidationPIN(kTrainer, wrongFor(third)));  // 5: locked
    TSysResponseTest* changed = Answer(proxy->ConfirmPasswordChange(kTrainer, third, QStringLiteral("NovaSenha2026")));
    EXPECT_FALSE(changed->Success());
    EXPECT_TRUE(changed->MessageX().contains(QStringLiteral("bloqueada"))) << changed->MessageX().toStdString();
    EXPECT_TRUE(Stored(QStringLiteral("RecoveryPass"), kTrainer).isEmpty()) << "the lock voids the live PIN";
}

// A client is bounded across e-mails: PINs asked for, and wrong guesses,
// which then lock recovery from that client only.
TEST_F(ServerUserX, AClientIsBoundedAcrossEmails) {
    const QHostAddress from(QStringLiteral("127.0.0.31"));
    auto call = [&](const QByteArray& aPath) {
        TRawHttp http(Server().Port(), from);
        return http.Call("GET", aPath);
    };
    auto email = [](int i) { return QByteArray("recupera") + QByteArray::number(i) + "%40demo.vantor"; };
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(call("TSMUserX/SendValidationPIN/" + email(i) + "/").Body.contains("\"FSuccess\":true")) << i;
    EXPECT_TRUE(call("TSMUserX/SendValidationPIN/" + email(10) + "/").Body.contains("\"FSuccess\":false"));
    // A PIN of a login, asked for from elsewhere.
    auto module = SignedIn();
    NewMail();
    ASSERT_TRUE(Answer(module->SMUserXClient()->SendValidationPIN(kTrainer))->Success());
    const QStringList mail = NewMail();
    ASSERT_EQ(mail.size(), 1);
    const QByteArray pin = PinOf(mail[0]).toLatin1();
    // Twenty wrong guesses over five e-mails, none of them five times.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(call("TSMUserX/CheckValidationPIN/" + email(i % 5) + "/123456/").Result(), QByteArray("false"));
    EXPECT_EQ(call("TSMUserX/CheckValidationPIN/treinador%40demo.vantor/" + pin + "/").Result(), QByteArray("false"));
    EXPECT_TRUE(module->SMUserXClient()->CheckValidationPIN(kTrainer, QString::fromLatin1(pin))) << "from another client the PIN holds";
}

// A login that has signed in is kept (its sign-ins refer to it) and the
// answer says so in the panel's words; an unused login goes.
TEST_F(ServerUserX, CancelKeepsUsedLoginsAndRemovesUnusedOnes) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    TDBJsonSerializer in(false), out(false);
    TUserX* manager = in.FromJson<TUserX>(proxy->GetByUserEmail(QStringLiteral("gestor@demo.vantor"), true));
    ASSERT_NE(manager, nullptr);
    TSysResponseTest* refused = Answer(proxy->CancelUserX(out.ToJson(manager)));
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Estas credenciais já foram utilizadas, não é possível eliminar."));
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\" WHERE \"Id\" = ?"), {manager->Id()}).toInt(), 1);

    TObjectArena arena;
    auto* fresh = arena.Make<TUserX>();
    fresh->SetUserName(QStringLiteral("novo"));
    fresh->SetUserEmail(QStringLiteral("novo@demo.vantor"));
    fresh->SetUserRole(QStringLiteral("trainer"));
    fresh->SetEntityId(manager->EntityId());
    TSysResponseTest* saved = Answer(proxy->SaveUserXManager(out.ToJson(fresh)));
    ASSERT_TRUE(saved->Success()) << saved->MessageX().toStdString();
    fresh->SetId(saved->Id());
    TSysResponseTest* removed = Answer(proxy->CancelUserX(out.ToJson(fresh)));
    EXPECT_TRUE(removed->Success()) << removed->MessageX().toStdString();
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\" WHERE \"Id\" = ?"), {saved->Id()}).toInt(), 0);
}

// Sending the credentials again makes a provisional password (the stored
// digest cannot be sent) that must be changed at the next sign-in.
TEST_F(ServerUserX, CredentialsSentAgainAsAProvisionalPassword) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    NewMail();
    const qint32 id = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {kTrainer}).toInt();
    const QString before = Stored(QStringLiteral("UserPassword"), kTrainer);
    TSysResponseTest* sent = Answer(proxy->SendEmailWhithPassword(id));
    ASSERT_TRUE(sent->Success()) << sent->MessageX().toStdString();
    const QStringList mail = NewMail();
    ASSERT_EQ(mail.size(), 1);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Senha provisória: ([A-Za-z0-9]+)")).match(mail[0]);
    ASSERT_TRUE(m.hasMatch()) << mail[0].toStdString();
    EXPECT_NE(Stored(QStringLiteral("UserPassword"), kTrainer), before);
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), TSysEncryptation::MD5(m.captured(1)).toUpper());
    EXPECT_EQ(Stored(QStringLiteral("ChangePasswordNextLogin"), kTrainer), QStringLiteral("1"));
    EXPECT_FALSE(Answer(proxy->SendEmailWhithPassword(987654))->Success());
}

// ---------------------------------------------------------------- passwords, sessions, rights

// A login's record as its reader got it, changed by aChange, sent back with the save of its kind.
QJsonObject SaveBack(TRawHttp& aSession, const char* aSave, const QByteArray& aRecord, const std::function<void(TUserX&)>& aChange) {
    const THttpAnswer a = SaveLogin(aSession, aSave, aRecord, aChange);
    EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
    return QJsonDocument::fromJson(a.Result()).object();
}

// The reason of a refusal (its "error"), or the response record's text.
QString ReasonOf(const THttpAnswer& a) {
    const QJsonObject error = QJsonDocument::fromJson(a.Body).object();
    if (error.contains(QStringLiteral("error"))) return error.value(QStringLiteral("error")).toString();
    return QJsonDocument::fromJson(a.Result()).object().value(QStringLiteral("FMessageX")).toString();
}

// Every way a password is set holds it to the rule the login screen shows,
// in its words, and writes nothing when it refuses: the login's own change
// (the forced one too) and the recovery's confirmation (the PIN is not
// spent by a refusal). A manager's save of a login sets none, whatever it
// carries: a new login gets the server's provisional one, held to the rule.
TEST_F(ServerUserX, NewPasswordsAreHeldToTheRuleOnEveryPath) {
    auto trainer = SignedIn(kTrainer);
    auto* own = trainer->SMUserXClient();
    const qint32 trainerId = Stored(QStringLiteral("Id"), kTrainer).toInt();
    NewMail();
    ASSERT_TRUE(Answer(own->SendValidationPIN(kTrainer))->Success());
    const QString pin = PinOf(NewMail().value(0));
    ASSERT_TRUE(own->CheckValidationPIN(kTrainer, pin));
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const QByteArray record = ReadLogin(manager, kTrainer);
    const QString demo = Stored(QStringLiteral("UserPassword"), kTrainer);

    struct TPath {
        const char* Name;
        std::function<std::pair<bool, QString>(const QString&)> Set;
    };
    const auto answer = [&](const TJSONValue& aJson) {
        TSysResponseTest* r = Answer(aJson);
        return r ? std::pair<bool, QString>(r->Success(), r->MessageX()) : std::pair<bool, QString>(false, QStringLiteral("no answer"));
    };
    const TPath paths[] = {
        {"own change", [&](const QString& p) { return answer(own->ChangePassword(trainerId, TVantorService::DemoPassword(), p)); }},
        {"recovery", [&](const QString& p) { return answer(own->ConfirmPasswordChange(kTrainer, pin, p)); }},
    };
    const QString refused[] = {QStringLiteral("abc"), QStringLiteral("abcdefg"), QStringLiteral("abcd-fgh"), QStringLiteral("Senhaçã01"),
                               QStringLiteral("senha 2026"), QString(33, QLatin1Char('a'))};
    for (const TPath& path : paths) {
        for (const QString& p : refused) {
            SCOPED_TRACE(testing::Message() << path.Name << " " << p.toStdString());
            const auto [success, text] = path.Set(p);
            EXPECT_FALSE(success);
            EXPECT_EQ(text, TSysPasswordRule::Refusal(p));
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), demo);
            EXPECT_EQ(Stored(QStringLiteral("ChangePasswordNextLogin"), kTrainer), QStringLiteral("0"));
        }
    }
    // The manager's save takes the rest of the login and never a password.
    for (const QString& p : refused) {
        SCOPED_TRACE(p.toStdString());
        const QJsonObject saved = SaveBack(manager, "SaveUserXTrainer", ReadLogin(manager, kTrainer), [&](TUserX& u) { u.SetUserPassword(p); });
        EXPECT_TRUE(saved.value(QStringLiteral("FSuccess")).toBool()) << saved.value(QStringLiteral("FMessageX")).toString().toStdString();
        EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), demo);
    }
    EXPECT_EQ(answer(own->ChangePassword(trainerId, TVantorService::DemoPassword(), QString())).second, TSysPasswordRule::TooShortText);
    // The rule's passwords go through each way.
    const auto digest = [](const char* aPassword) { return TSysEncryptation::MD5(QString::fromLatin1(aPassword)).toUpper(); };
    EXPECT_TRUE(paths[0].Set(QStringLiteral("Propria2026")).first);
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), digest("Propria2026"));
    EXPECT_TRUE(paths[1].Set(QStringLiteral("Recuperada2026")).first) << "the refusals left the PIN";
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), kTrainer), digest("Recuperada2026"));
    // A new login's provisional password is one the rule takes.
    NewMail();
    const QJsonObject added = SaveBack(manager, "SaveUserXTrainer", record, [](TUserX& u) {
        u.SetId(0);
        u.SetUserEmail(QStringLiteral("provisoria@demo.vantor"));
        u.SetUserPassword(QStringLiteral("abc"));
    });
    ASSERT_TRUE(added.value(QStringLiteral("FSuccess")).toBool()) << added.value(QStringLiteral("FMessageX")).toString().toStdString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Senha provisória: ([A-Za-z0-9]+)")).match(NewMail().value(0));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_TRUE(TSysPasswordRule::Refusal(m.captured(1)).isEmpty()) << m.captured(1).toStdString();
    EXPECT_EQ(Stored(QStringLiteral("UserPassword"), QStringLiteral("provisoria@demo.vantor")), TSysEncryptation::MD5(m.captured(1)).toUpper());
}

// A change of password ends the login's other sessions at once; the one
// that changed it goes on, and the old password opens nothing.
TEST_F(ServerUserX, APasswordChangeEndsTheOtherSessionsAtOnce) {
    TRawHttp desk(Server().Port()), phone(Server().Port()), other(Server().Port());
    ASSERT_TRUE(desk.SignIn(kTrainer, TModuleId::R7XVantor));
    ASSERT_TRUE(phone.SignIn(kTrainer, TModuleId::TovuTrainer));
    ASSERT_TRUE(other.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    for (TRawHttp* s : {&desk, &phone, &other}) ASSERT_EQ(s->Call("GET", "TSMSession/GetThis/").Status, 200);
    const QByteArray id = QByteArray::number(Stored(QStringLiteral("Id"), kTrainer).toLongLong());
    // Its version as another save left it, ahead of the server's clock: the
    // change still moves it on, so a desk that read the login before is told.
    const qint64 ahead = TDateTime::Now().Ms() + 60'000;
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"RecVersion\" = ? WHERE \"UserEmail\" = ?"), {ahead, kTrainer});
    const THttpAnswer changed = desk.Call("GET", "TSMUserX/ChangePassword/" + id + "/" +
                                                     TVantorService::DemoPassword().toUtf8().toPercentEncoding() + "/Mudada2026/");
    ASSERT_TRUE(changed.Body.contains("\"FSuccess\":true")) << changed.Body.constData();
    EXPECT_GT(Stored(QStringLiteral("RecVersion"), kTrainer).toLongLong(), ahead);
    const THttpAnswer ended = phone.Call("GET", "TSMSession/GetThis/");
    EXPECT_EQ(ended.Status, 403);
    EXPECT_TRUE(ended.Body.contains("SessionExpired")) << ended.Body.constData();
    EXPECT_EQ(desk.Call("GET", "TSMSession/GetThis/").Status, 200);
    EXPECT_EQ(other.Call("GET", "TSMSession/GetThis/").Status, 200) << "another login's session is not touched";
    TRawHttp again(Server().Port());
    EXPECT_FALSE(again.SignIn(kTrainer, TModuleId::TovuTrainer));
    EXPECT_TRUE(again.SignIn(kTrainer, TModuleId::TovuTrainer,
                             TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(QStringLiteral("Mudada2026")))));
}

// A session signed in with a password it must change changes it and
// nothing else: every other method is refused, the change itself (a wrong
// current password is its own answer), its own session and the clubs the
// sign-in screen reads on the way are answered; once changed, the session works.
TEST_F(ServerUserX, AMustChangeSessionChangesItsPasswordAndNothingElse) {
    const QString login = QStringLiteral("renovar@demo.vantor");
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"ChangePasswordNextLogin\" = 1 WHERE \"UserEmail\" = ?"), {login});
    TRawHttp session(Server().Port());
    ASSERT_TRUE(session.SignIn(login, TModuleId::R7XVantor));
    const QByteArray id = QByteArray::number(Stored(QStringLiteral("Id"), login).toLongLong());
    const QByteArray member = QByteArray::number(ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\"")).toLongLong());
    const QByteArray reads[] = {"TSMMember/Get/" + member + "/True/", "TSMUserX/Get/" + id + "/True/", "TSMUserX/GetByEntity/" +
                                QByteArray::number(Stored(QStringLiteral("EntityId"), login).toLongLong()) + "/True/"};
    const QString refusal = QStringLiteral("Tem de alterar a sua senha antes de continuar.");
    const QByteArray before = ServerDigest();
    for (const QByteArray& path : reads) {
        const THttpAnswer a = session.Call("GET", path);
        EXPECT_EQ(a.Status, 403) << path.constData();
        EXPECT_EQ(QJsonDocument::fromJson(a.Body).object().value(QLatin1String("error")).toString(), refusal) << a.Body.constData();
    }
    // A write is refused before it writes.
    EXPECT_EQ(session.Call("GET", "TSMUserX/SendEmailWhithPassword/" + id + "/").Status, 403);
    EXPECT_EQ(ServerDigest(), before);
    EXPECT_EQ(session.Call("GET", "TSMSession/GetThis/").Status, 200);
    EXPECT_EQ(session.Call("GET", "TSMClub/GetAll/True/").Status, 200);
    const QByteArray current = TVantorService::DemoPassword().toUtf8().toPercentEncoding();
    const THttpAnswer wrong = session.Call("GET", "TSMUserX/ChangePassword/" + id + "/errada/Renovada2026/");
    EXPECT_EQ(wrong.Status, 200) << wrong.Body.constData();
    EXPECT_TRUE(wrong.Body.contains("\"FSuccess\":false")) << wrong.Body.constData();
    EXPECT_EQ(session.Call("GET", reads[0]).Status, 403) << "a refused change changes nothing";
    const THttpAnswer changed = session.Call("GET", "TSMUserX/ChangePassword/" + id + "/" + current + "/Renovada2026/");
    ASSERT_TRUE(changed.Body.contains("\"FSuccess\":true")) << changed.Body.constData();
    for (const QByteArray& path : reads) EXPECT_EQ(session.Call("GET", path).Status, 200) << path.constData();
    // A new sign-in of the login is not held any more.
    TRawHttp again(Server().Port());
    ASSERT_TRUE(again.SignIn(login, TModuleId::R7XVantor,
                             TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(QStringLiteral("Renovada2026")))));
    EXPECT_EQ(again.Call("GET", reads[0]).Status, 200);
}

// What a must-change session may call is one list, beside its own session
// and what needs no session: every other served method of the catalogue is
// refused with the change's words, and each method of the list (the
// sign-in screen's settings, the clubs and the club it opens) is answered.
TEST_F(ServerUserX, AMustChangeSessionCallsOneList) {
    const QString login = QStringLiteral("renovar@demo.vantor");
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"ChangePasswordNextLogin\" = 1 WHERE \"UserEmail\" = ?"), {login});
    TRawHttp session(Server().Port());
    ASSERT_TRUE(session.SignIn(login, TModuleId::R7XVantor));
    const QStringList list = TVantorService::PasswordChangeMethods();
    const QString refusal = QStringLiteral("Tem de alterar a sua senha antes de continuar.");
    QStringList answered, refused, listedSeen;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        const QString name = QString::fromLatin1(r.ServerClass) + QLatin1Char('.') + QString::fromLatin1(r.Method);
        // Its own session's (the sign-out would end it), what needs none
        // (the sign-in, the PINs), the change itself: asked elsewhere.
        if (!m.Handler || name == QLatin1String("TSMUserX.ChangePassword")) continue;
        if (!list.contains(name) && (m.Access.Who() == TAccessRule::TWho::Anyone || QByteArray(r.ServerClass) == "TSMSession")) continue;
        QByteArray body;
        const QByteArray path = PermissionsTest::PathOf(r, body);
        const THttpAnswer a = session.Call(r.Verb, path, body);
        const bool held = a.Status == 403 && QJsonDocument::fromJson(a.Body).object().value(QLatin1String("error")).toString() == refusal;
        if (list.contains(name)) {
            listedSeen << name;
            if (held) refused << name;
        } else if (!held) {
            answered << name + QStringLiteral(" ") + QString::number(a.Status);
        }
    }
    EXPECT_TRUE(answered.isEmpty()) << answered.join(u'\n').toStdString();
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
    listedSeen.removeDuplicates();
    EXPECT_EQ(listedSeen.size() + 1, list.size()) << "each method of the list is served (the change asked apart)";
    for (const char* needed : {"TSMClub.GetAll", "TSMClub.Get", "TSMSetting.GetAll", "TSMSetting.GetMaxRecVersion", "TSMUserX.ChangePassword"})
        EXPECT_TRUE(list.contains(QString::fromLatin1(needed))) << needed;
}

// A manager kept from a club and denied a screen cannot lift either on her
// own login (nor with the e-mail's case changed): the save is refused with
// the reason, nothing is written, and the club and the screen stay closed.
// Another manager may change them.
TEST_F(ServerUserX, NoLoginLiftsItsOwnLimits) {
    const QString rececao = QStringLiteral("rececao@demo.vantor");
    const qint64 denied = ScalarOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Club\"")).toLongLong();
    ASSERT_EQ(Stored(QStringLiteral("DeniedClubsUI"), rececao), QStringLiteral("#%1;").arg(denied));
    TRawHttp gestor(Server().Port()), own(Server().Port());
    ASSERT_TRUE(gestor.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // Another manager denies her the tables.
    QJsonObject a = SaveBack(gestor, "SaveUserXManager", ReadLogin(gestor, rececao), [](TUserX& u) { u.SetDeniedRolesUI(QStringLiteral("#1010;")); });
    ASSERT_TRUE(a.value(QStringLiteral("FSuccess")).toBool()) << a.value(QStringLiteral("FMessageX")).toString().toStdString();
    ASSERT_TRUE(own.SignIn(rececao, TModuleId::R7XVantor));
    const QByteArray mine = ReadLogin(own, rececao);
    const QByteArray club = "TSMClub/Get/" + QByteArray::number(denied) + "/True/";
    const qint64 tax = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23")).toLongLong();
    const TRestRoute* taxGet = FindRestRoute("TSMTax", "Get");
    ASSERT_NE(taxGet, nullptr);
    const QByteArray taxRecord =
        gestor.Call("GET", "TSMTax/Get/" + QByteArray::number(tax) + (taxGet->ParamCount > 1 ? "/true/" : "/")).Result();
    ASSERT_TRUE(taxRecord.startsWith('{')) << taxRecord.left(200).constData();
    struct TCase {
        const char* Lift;
        std::function<void(TUserX&)> Change;
    };
    const TCase cases[] = {
        {"the denied club", [](TUserX& u) { u.SetDeniedClubsUI(QString()); }},
        {"the denied screen", [](TUserX& u) { u.SetDeniedRolesUI(QString()); }},
        {"both, the e-mail in capitals", [](TUserX& u) {
             u.SetDeniedClubsUI(QString());
             u.SetDeniedRolesUI(QStringLiteral("#401;"));
             u.SetUserEmail(u.UserEmail().toUpper());
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lift);
        const THttpAnswer refused = SaveLogin(own, "SaveUserXManager", mine, c.Change);
        EXPECT_EQ(refused.Status, 403) << refused.Body.constData();
        EXPECT_TRUE(ReasonOf(refused).contains(QStringLiteral("seu próprio utilizador"))) << refused.Body.constData();
        EXPECT_EQ(Stored(QStringLiteral("DeniedClubsUI"), rececao), QStringLiteral("#%1;").arg(denied));
        EXPECT_EQ(Stored(QStringLiteral("DeniedRolesUI"), rececao), QStringLiteral("#1010;"));
        EXPECT_EQ(own.Call("GET", club).Status, 403);
        EXPECT_EQ(own.Call("POST", "TSMTax/SaveUpdate/", taxRecord).Status, 403);
    }
    // Her own login saved as it is goes through.
    a = SaveBack(own, "SaveUserXManager", mine, [](TUserX&) {});
    EXPECT_TRUE(a.value(QStringLiteral("FSuccess")).toBool()) << a.value(QStringLiteral("FMessageX")).toString().toStdString();
    // Another manager lifts them.
    a = SaveBack(gestor, "SaveUserXManager", ReadLogin(gestor, rececao), [](TUserX& u) {
        u.SetDeniedRolesUI(QString());
        u.SetDeniedClubsUI(QString());
    });
    ASSERT_TRUE(a.value(QStringLiteral("FSuccess")).toBool()) << a.value(QStringLiteral("FMessageX")).toString().toStdString();
    EXPECT_EQ(own.Call("GET", club).Status, 200);
}

// A manager grants another login only the clubs and the screens she holds
// herself; she may deny it more. The generic write of the login is held to
// the same rule.
TEST_F(ServerUserX, AManagerGrantsNoMoreThanSheHolds) {
    const QString rececao = QStringLiteral("rececao@demo.vantor");
    const qint64 denied = ScalarOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Club\"")).toLongLong();
    const qint64 open = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")).toLongLong();
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1010;' WHERE \"UserEmail\" = ?"), {rececao});
    // The trainer is kept from that club too: to let him in would be a grant.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ? WHERE \"UserEmail\" = ?"),
                   {QStringLiteral("#%1;").arg(denied), kTrainer});
    TRawHttp own(Server().Port());
    ASSERT_TRUE(own.SignIn(rececao, TModuleId::R7XVantor));
    const QByteArray trainer = ReadLogin(own, kTrainer);
    const QString before = Stored(QStringLiteral("DeniedRolesUI"), kTrainer) + QLatin1Char('|') + Stored(QStringLiteral("DeniedClubsUI"), kTrainer);
    const auto stored = [&] { return Stored(QStringLiteral("DeniedRolesUI"), kTrainer) + QLatin1Char('|') + Stored(QStringLiteral("DeniedClubsUI"), kTrainer); };
    struct TCase {
        const char* Grant;
        std::function<void(TUserX&)> Change;
        bool Allowed;
        QString Text;
    };
    const TCase cases[] = {
        {"the club she is kept from", [&](TUserX& u) { u.SetDeniedClubsUI(QString()); }, false, QStringLiteral("clube")},
        {"the tables she is denied", [](TUserX& u) { u.SetDeniedRolesUI(QStringLiteral("#401;")); }, false, QStringLiteral("(1010)")},
        {"less: her club denied too",
         [&](TUserX& u) { u.SetDeniedClubsUI(QStringLiteral("#%1;#%2;").arg(open).arg(denied)); }, true, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Grant);
        const THttpAnswer a = SaveLogin(own, "SaveUserXTrainer", trainer, [&](TUserX& u) {
            u.SetDeniedClubsUI(QStringLiteral("#%1;").arg(denied));
            c.Change(u);
        });
        const QString text = ReasonOf(a);
        EXPECT_EQ(a.Status, c.Allowed ? 200 : 403) << text.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(a.Result()).object().value(QStringLiteral("FSuccess")).toBool(), c.Allowed) << text.toStdString();
        EXPECT_TRUE(text.contains(c.Text)) << text.toStdString();
        if (!c.Allowed) {
            EXPECT_EQ(stored(), before);
        }
    }
    EXPECT_EQ(Stored(QStringLiteral("DeniedClubsUI"), kTrainer), QStringLiteral("#%1;#%2;").arg(open).arg(denied));
}

// Whether an e-mail has a login is told to the managers and to the login
// itself; anyone else is refused alike for a taken and a free e-mail.
TEST_F(ServerUserX, OnlyManagersAskWhetherAnEmailHasALogin) {
    TRawHttp trainer(Server().Port()), manager(Server().Port());
    ASSERT_TRUE(trainer.SignIn(kTrainer, TModuleId::R7XVantor));
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const auto ask = [](TRawHttp& aSession, const char* aEmail) {
        return aSession.Call("GET", "TSMUserX/GetByUserEmail/" + QByteArray(aEmail).replace("@", "%40") + "/True/");
    };
    const THttpAnswer taken = ask(trainer, "comercial@demo.vantor"), free = ask(trainer, "ninguem@demo.vantor");
    EXPECT_EQ(taken.Status, 403);
    EXPECT_EQ(free.Status, taken.Status);
    EXPECT_EQ(free.Body, taken.Body);
    EXPECT_TRUE(ask(trainer, "treinador@demo.vantor").Result().startsWith('{')) << "its own";
    EXPECT_TRUE(ask(manager, "comercial@demo.vantor").Result().startsWith('{'));
    EXPECT_EQ(ask(manager, "ninguem@demo.vantor").Result(), QByteArray("null"));
}

// A login saved without a user name shows its person's name, never a piece
// of its e-mail (which only managers and the login itself read).
TEST_F(ServerUserX, ALoginWithoutAUserNameTakesItsPersonsName) {
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const QJsonObject a = SaveBack(manager, "SaveUserXTrainer", ReadLogin(manager, kTrainer), [](TUserX& u) {
        u.SetId(0);
        u.SetUserName(QString());
        u.SetUserEmail(QStringLiteral("segundo.acesso@demo.vantor"));
        u.SetDeniedRolesUI(QString());
    });
    ASSERT_TRUE(a.value(QStringLiteral("FSuccess")).toBool()) << a.value(QStringLiteral("FMessageX")).toString().toStdString();
    const QString person = ScalarOnServer(QStringLiteral("SELECT e.\"Name\" FROM \"UserX\" u JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" "
                                                         "WHERE u.\"UserEmail\" = ?"),
                                          {QStringLiteral("segundo.acesso@demo.vantor")})
                               .toString();
    ASSERT_FALSE(person.isEmpty());
    EXPECT_EQ(Stored(QStringLiteral("UserName"), QStringLiteral("segundo.acesso@demo.vantor")), person.left(20).trimmed());
    // Nor do the demo's own logins carry their e-mail's start.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\" WHERE \"UserEmail\" IN ('limpeza@demo.vantor', 'bruno.app@demo.vantor') "
                                            "AND \"UserName\" = substr(\"UserEmail\", 1, instr(\"UserEmail\", '@') - 1)"))
                  .toInt(),
              0);
}

}  // namespace
