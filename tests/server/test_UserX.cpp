// The login users' own calls: password recovery by PIN, credentials sent
// again, credential checks and the removal of a login, through the real proxy.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using namespace ServerTest;

const QString kTrainer = QStringLiteral("treinador@demo.vantor");

class ServerUserX : public TServerFixture {
protected:
    void TearDown() override {
        // The demo password again, for the tests after this one.
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0"),
                       {TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper()});
        TServerFixture::TearDown();
    }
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
              int(TULoginMessage::ulmUserDisabled));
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
// answer carries the words the client looks for; an unused login goes.
TEST_F(ServerUserX, CancelKeepsUsedLoginsAndRemovesUnusedOnes) {
    auto module = SignedIn();
    auto* proxy = module->SMUserXClient();
    TDBJsonSerializer in(false), out(false);
    TUserX* manager = in.FromJson<TUserX>(proxy->GetByUserEmail(QStringLiteral("gestor@demo.vantor"), true));
    ASSERT_NE(manager, nullptr);
    TSysResponseTest* refused = Answer(proxy->CancelUserX(out.ToJson(manager)));
    EXPECT_FALSE(refused->Success());
    EXPECT_TRUE(refused->MessageX().toLower().contains(QStringLiteral("violation of foreign key constraint")))
        << refused->MessageX().toStdString();
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\" WHERE \"Id\" = ?"), {manager->Id()}).toInt(), 1);

    TObjectArena arena;
    auto* fresh = arena.Make<TUserX>();
    fresh->SetUserName(QStringLiteral("novo"));
    fresh->SetUserEmail(QStringLiteral("novo@demo.vantor"));
    fresh->SetUserPassword(TSysEncryptation::MD5(QStringLiteral("x")));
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

}  // namespace
