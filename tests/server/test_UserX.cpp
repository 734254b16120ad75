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
        ScalarOnServer(QStringLiteral("UPDATE \"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0"),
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

// Credentials are checked as the sign-in checks them; the login comes back
// without its password digest.
TEST_F(ServerUserX, CredentialChecks) {
    auto module = SignedIn();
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
        {QStringLiteral("ninguem@demo.vantor"), demo, false, false, false},
    };
    const QString digest = Stored(QStringLiteral("UserPassword"), kTrainer);
    ASSERT_FALSE(digest.isEmpty());
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Email.toStdString() << " hash " << c.Hash);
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
    }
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
