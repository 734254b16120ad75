// The login layer's view model against the stand-in server: the club ID, the
// club, the sign-in and each refusal, the club a user may not open, the
// forced password change, the password rules, the recovery by PIN, and the
// cache of users who signed in on this computer.

#include "Frame.LoginV2.h"
#include "Server.Http.h"
#include "Server.Options.h"
#include "Shell.SignIn.h"
#include "Shell.UserCache.h"
#include "ShellTestUtil.h"
#include "Sys.Deployment.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"
#include "TestSupport.h"
#include "ViewModel.LoginV2.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Drives the login view model with no window, from a signed-out start, through the club, the user
// pages, the password change and the PIN recovery. A test sets fields, calls an action and settles
// the jobs it began; the outcome is then read from the page, the recorded messages, the close
// count and the session. Two tests of the user cache need no server, and the last three build a
// real frame with a view model of its own. The stored account, the port and the deployment file
// are process-wide, so a test that changes one puts it back.
class ShellLogin : public ShellTest::SignedOutStandIn {
protected:
    void SetUp() override {
        SignedOutStandIn::SetUp();
        FSignIn = std::make_unique<TShellSignIn>();
        FSignIn->Install();
        // The callbacks count or record and nothing more. The view model therefore outlives a
        // successful sign-in, and a test can go back and sign in again with the same one.
        FVm = std::make_unique<TViewModelLoginV2>(nullptr, [this] { ++FDestroyed; }, [this] { ++FClosed; },
                                                  [this](const QString& aColor, const QByteArray&) { FColors << aColor; });
        // The view model is also the connection's context, so the connection ends with it.
        QObject::connect(FVm.get(), &TViewModelLoginV2::Message, FVm.get(), [this](const QString& aText) { FMessages << aText; });
    }
    void TearDown() override {
        // Jobs still running may call back into the view model, so they finish before it is freed.
        ShellTest::Settle();
        FVm.reset();
        FSignIn.reset();
        SignedOutStandIn::TearDown();
    }

    // The path follows the account stored at the moment of the call, so it is asked for anew each
    // time and not kept.
    static QString CacheFile() { return TUserCache::FileName(TSysVarRestConnection::GetInstance().UserNameGymId()); }

    // The account's start (option -1) up to the club and user page.
    void Start() {
        FVm->Init(QStringLiteral("FirstLogin"), -1);
        // A failed ASSERT in a helper leaves the helper alone; the test that called it goes on.
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_EQ(FVm->Page(), TLoginPage::AccountSelect);
    }
    void PickClub(const QString& aName) {
        // The list is loaded afresh and searched by name, so that no test depends on the ids the
        // server gave the clubs.
        FVm->LoadClubs();
        ASSERT_TRUE(ShellTest::Settle());
        for (const auto& c : FVm->Clubs())
            if (c.Name == aName) {
                // The function returns right after the pick has settled, so the loop never steps
                // on through a list that the jobs may have changed.
                FVm->PickClub(c.Id, c.Name);
                ASSERT_TRUE(ShellTest::Settle());
                return;
            }
        FAIL() << "no club " << aName.toStdString();
    }
    void SignIn(const QString& aEmail, const QString& aPassword) {
        // Emptied first, so that a test can compare the whole list with the messages of this one
        // attempt.
        FMessages.clear();
        ShellTest::EnterAsOtherUser(*FVm, aEmail, aPassword);
    }

    std::unique_ptr<TShellSignIn> FSignIn;
    std::unique_ptr<TViewModelLoginV2> FVm;
    int FDestroyed = 0;
    int FClosed = 0;
    QStringList FColors;
    QStringList FMessages;
};

TEST_F(ShellLogin, TheClubsAreListedBeforeSigningInAndTheChosenOneIsKept) {
    Start();
    FVm->LoadClubs();
    ASSERT_TRUE(ShellTest::Settle());
    QStringList names;
    for (const auto& c : FVm->Clubs()) names << c.Name;
    // The order is part of the check, and nobody has signed in yet at this point.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Clube Centro"), QStringLiteral("Clube Norte")}));
    PickClub(QStringLiteral("Clube Norte"));
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The choice must reach both the stored settings and the text the page shows.
    EXPECT_EQ(s.ClubName(), QStringLiteral("Clube Norte"));
    EXPECT_EQ(FVm->ClubText(), QStringLiteral("Clube Norte"));
    EXPECT_GT(s.CompanyId(), 0);  // the club's company, read with the club
    // Picking a club also hands the colour to the shell through the callback; which colour it is
    // does not matter here.
    EXPECT_FALSE(FColors.isEmpty());
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
}

TEST_F(ShellLogin, WithoutAClubNeitherUserPageOpens) {
    Start();
    FVm->OtherUser();
    FVm->ChooseSavedUser(0);
    // Two calls, two equal messages. They are read without settling, so the refusal has to come at
    // once and not from a job.
    EXPECT_EQ(FMessages, QStringList(2, TViewModelLoginV2::SelectClubText));
    EXPECT_EQ(FVm->Page(), TLoginPage::AccountSelect);
}

TEST_F(ShellLogin, ASignInClosesTheLayerAndFillsTheSession) {
    Start();
    PickClub(QStringLiteral("Clube Centro"));
    // Typed in mixed case on purpose: the session below must hold the address in lower case.
    SignIn(QStringLiteral("Gestor@Demo.Vantor"), TVantorService::DemoPassword());
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
    // Exactly one call: a second close would show here as 2.
    EXPECT_EQ(FClosed, 1);
    EXPECT_TRUE(FVm->LoginOk());
    auto& session = TSysConnection::GetInstance();
    EXPECT_TRUE(session.IsLogged());
    EXPECT_EQ(session.Login(), QStringLiteral("gestor@demo.vantor"));
    EXPECT_EQ(session.Name(), QStringLiteral("Helena Gestora"));
}

TEST_F(ShellLogin, EachRefusalSaysWhyAndKeepsTheLayer) {
    struct TCase {
        const char* Email;
        const char* Password;  // nullptr: the demo password
        QString Text;
    };
    // The unknown address and the wrong password share one text. In the last case the credentials
    // are right, and what is refused is the use of this program by that login.
    const TCase cases[] = {
        {"gestor@demo.vantor", "errada", QStringLiteral("Utilizador e/ou senha errados.")},
        {"ninguem@demo.vantor", nullptr, QStringLiteral("Utilizador e/ou senha errados.")},
        // A disabled login is told so, right password or not.
        {"inativo@demo.vantor", nullptr, QStringLiteral("Utilizador inativo. Contacte o ginásio.")},
        {"inativo@demo.vantor", "errada", QStringLiteral("Utilizador inativo. Contacte o ginásio.")},
        {"socio@demo.vantor", nullptr, QStringLiteral("As credenciais inseridas não permitem executar a aplicação")},
    };
    Start();
    PickClub(QStringLiteral("Clube Centro"));
    for (const TCase& c : cases) {
        SignIn(QString::fromUtf8(c.Email), c.Password ? QString::fromUtf8(c.Password) : TVantorService::DemoPassword());
        // Comparing the whole list also catches a second message for the same refusal.
        EXPECT_EQ(FMessages, QStringList{c.Text}) << c.Email;
        EXPECT_EQ(FClosed, 0) << c.Email;
        EXPECT_FALSE(FVm->LoginOk()) << c.Email;
        EXPECT_FALSE(TSysConnection::GetInstance().IsLogged()) << c.Email;
        // Leaves the page of the refused attempt, so that the next case starts from the same place
        // as the first.
        FVm->Back();
    }
}

// Wrong passwords one after another: told so, from the sixth that each
// attempt takes longer, and once the server locks the login, that it is
// locked for a while (the server's own answer, not that it is inactive),
// whatever the password.
TEST_F(ShellLogin, RepeatedWrongPasswordsAreToldTheSlowDownAndThenTheLock) {
    Start();
    PickClub(QStringLiteral("Clube Centro"));
    // A login of its own: the server counts the e-mail as typed, named or not.
    const QString email = QStringLiteral("tentativas.bloqueio@demo.vantor");
    const QString wrong = QStringLiteral("Utilizador e/ou senha errados.");
    // Attempts i = 0 to 4 get the plain text; i = 5, the sixth, to i = 9 get it with a second
    // line. After these ten failures the eleventh attempt, in the loop below, is answered with the
    // lock.
    for (int i = 0; i < 10; ++i) {
        SignIn(email, QStringLiteral("errada%1").arg(i));
        EXPECT_EQ(FMessages, QStringList{i < 5 ? wrong : wrong + QLatin1Char('\n') + TViewModelLoginV2::SlowedText}) << i;
        FVm->Back();
    }
    for (const QString& password : {QStringLiteral("errada"), TVantorService::DemoPassword()}) {
        SignIn(email, password);
        // The expected text is taken from the server's code for the lock. It stands alone: the
        // line about slower attempts is not added to it.
        EXPECT_EQ(FMessages, QStringList{TSysConnection::MessageOfCode(int(TULoginMessage::ulmTooManyFailedAttempts))});
        EXPECT_FALSE(FVm->LoginOk());
        FVm->Back();
    }
    // A disabled login is still told it is inactive.
    SignIn(QStringLiteral("inativo@demo.vantor"), QStringLiteral("errada"));
    // The failures counted above belong to the other address, so this one gets its usual answer
    // and not the lock.
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Utilizador inativo. Contacte o ginásio.")});
}

TEST_F(ShellLogin, AUserKeptFromAClubMayOpenOnlyTheOthers) {
    Start();
    PickClub(QStringLiteral("Clube Norte"));
    SignIn(QStringLiteral("rececao@demo.vantor"), TVantorService::DemoPassword());
    // The password is right and the club alone is refused: the same credentials pass at the other
    // club below.
    EXPECT_EQ(FMessages, QStringList{TViewModelLoginV2::NoPermissionClubText});
    EXPECT_EQ(FClosed, 0);
    FVm->Back();
    PickClub(QStringLiteral("Clube Centro"));
    SignIn(QStringLiteral("rececao@demo.vantor"), TVantorService::DemoPassword());
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
    EXPECT_EQ(FClosed, 1);
}

TEST_F(ShellLogin, APasswordToChangeAtThisSignInOpensItsPageAndThenSignsInAnew) {
    Start();
    PickClub(QStringLiteral("Clube Centro"));
    SignIn(QStringLiteral("renovar@demo.vantor"), TVantorService::DemoPassword());
    // The server accepts the password but the layer stays open: the page changes and the close
    // callback has not run.
    ASSERT_EQ(FVm->Page(), TLoginPage::ChangePassword);
    EXPECT_TRUE(FVm->RedefinePassword());
    EXPECT_EQ(FClosed, 0);
    FVm->SetField(TLoginField::NewPass, QStringLiteral("Novasenha9"));
    FVm->SetField(TLoginField::ConfirmNewPass, QStringLiteral("Novasenha9"));
    FVm->ChangePassword();
    ASSERT_TRUE(ShellTest::Settle());
    // The last message is the one compared, so earlier ones in the list would not matter.
    EXPECT_EQ(FMessages.last(), QStringLiteral("Senha alterada com sucesso."));
    EXPECT_EQ(FVm->Page(), TLoginPage::NewLogin);
    // The address is carried over to the sign-in page, so the person has the new password alone to
    // type. The flag that forced the change is cleared as well.
    EXPECT_EQ(FVm->Field(TLoginField::NewUser), QStringLiteral("renovar@demo.vantor"));
    EXPECT_FALSE(FVm->RedefinePassword());
    // The new password is the one in force now.
    FVm->SetField(TLoginField::NewUserPassword, QStringLiteral("Novasenha9"));
    FMessages.clear();
    // Called directly and not through the helper, because the address must be the one the view
    // model filled in by itself.
    FVm->EnterNewLogin();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
    EXPECT_EQ(FClosed, 1);
}

TEST_F(ShellLogin, ANewPasswordFollowsTheRulesBeforeAnythingIsSent) {
    struct TCase {
        const char* New;
        const char* Confirm;
        QString Text;
    };
    // The length is checked before the characters: "ab-de" breaks both rules and gets the text
    // about length. The accented word has 8 characters, so it passes the length and fails because
    // é is not among the letters allowed. The unequal pair meets both other rules and differs in
    // its last digit alone.
    const TCase cases[] = {
        {"abcdefg", "abcdefg", QStringLiteral("Senha deve ter pelo menos 8 carateres")},
        {"abcd-fgh", "abcd-fgh", QStringLiteral("Senha com carateres inválidos. Use apenas letras ou números.")},
        {"ab-de", "ab-de", QStringLiteral("Senha deve ter pelo menos 8 carateres")},
        {"abcdefgh1", "abcdefgh2", QStringLiteral("Senhas diferentes.")},
        {"abcdéfgh", "abcdéfgh", QStringLiteral("Senha com carateres inválidos. Use apenas letras ou números.")},
    };
    for (const TCase& c : cases) {
        FMessages.clear();
        FVm->SetField(TLoginField::NewPass, QString::fromUtf8(c.New));
        FVm->SetField(TLoginField::ConfirmNewPass, QString::fromUtf8(c.Confirm));
        FVm->ChangePassword();
        EXPECT_EQ(FMessages, QStringList{c.Text}) << c.New;
        // No job may be outstanding right after the call, which shows that the refusal came before
        // anything was sent.
        EXPECT_EQ(TTaskRunner::Outstanding(), 0) << c.New;
    }
    FVm->SetField(TLoginField::NewPass, QStringLiteral("abc-"));
    FVm->SetField(TLoginField::ConfirmNewPass, QString());
    // The warning about characters follows the typing and does not wait for the full length: four
    // characters are enough for it.
    EXPECT_TRUE(FVm->InvalidCharsWarning());
    EXPECT_FALSE(FVm->CanChangePassword());
    FVm->SetField(TLoginField::NewPass, QStringLiteral("abc1"));
    // Replacing the text with a clean one takes the warning away at once, with no action in
    // between.
    EXPECT_FALSE(FVm->InvalidCharsWarning());
}

TEST_F(ShellLogin, ARecoveryPinIsSentAndAWrongOneRefused) {
    Start();
    FVm->ForgotPassword();
    ASSERT_EQ(FVm->Page(), TLoginPage::SendEmail);
    FVm->SendPIN();
    // An empty address is answered on the spot and the page stays; the same holds for the empty
    // PIN further down.
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Insira um email.")});
    FMessages.clear();
    FVm->SetField(TLoginField::SendEmail, QStringLiteral("treinador@demo.vantor"));
    FVm->SendPIN();
    ASSERT_TRUE(ShellTest::Settle());
    // Success has no message of its own; the move to the PIN page is what tells it.
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
    ASSERT_EQ(FVm->Page(), TLoginPage::PIN);
    FVm->CheckPIN();
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Insira um PIN.")});
    FMessages.clear();
    FVm->SetField(TLoginField::PIN, QStringLiteral("000000x"));
    FVm->CheckPIN();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("O PIN inserido não é válido.")});
    // A wrong PIN keeps the page, so that another can be typed.
    EXPECT_EQ(FVm->Page(), TLoginPage::PIN);
    FVm->Back();
    // Going back leads straight to the club and user page, not to the address page in between.
    EXPECT_EQ(FVm->Page(), TLoginPage::AccountSelect);
}

TEST_F(ShellLogin, AnUnknownClubIdIsRefusedAndForgotten) {
    auto& rest = TSysVarRestConnection::GetInstance();
    // Kept because the refusal below empties the stored account, which the rest of the process
    // shares.
    const QString account = rest.UserNameGymId();
    FVm->Init(QStringLiteral("FirstLogin"), 0);
    FVm->SetField(TLoginField::GymID, QStringLiteral(" outro "));
    FVm->AdvanceGymID();
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_EQ(FMessages.size(), 1);
    // The first line of the message is fixed; what follows the line break is left open.
    EXPECT_TRUE(FMessages.first().startsWith(QStringLiteral("ID do Clube inválido.\n"))) << FMessages.first().toStdString();
    // The refusal clears both the stored account and the field, and the page stays where an ID can
    // be typed again.
    EXPECT_TRUE(rest.UserNameGymId().isEmpty());
    EXPECT_TRUE(FVm->Field(TLoginField::GymID).isEmpty());
    EXPECT_EQ(FVm->Page(), TLoginPage::GymID);
    rest.SetUserNameGymId(account);
}

TEST_F(ShellLogin, AClubIdTypedInLowerCaseIsStoredUpperCased) {
    // A server of an account with letters in its code.
    TServerOptions o;
    // Port 0 lets the system pick a free one; the number actually taken is read back once the
    // server runs.
    o.Port = 0;
    o.Account = QStringLiteral("CLUBE7");
    o.Database = TestSupport::MakeTempDir(QStringLiteral("shell-letters")) + QStringLiteral("/demo.db");
    o.DemoMembers = 0;
    o.Report = false;
    TVantorServerThread server(o);
    QString error;
    ASSERT_TRUE(server.StartAndWait(&error)) << error.toStdString();
    auto& rest = TSysVarRestConnection::GetInstance();
    const QString account = rest.UserNameGymId();
    const int port = rest.Port();
    // From here on the calls go to the second server, until the port is put back at the end of the
    // test.
    rest.SetPort(server.Port());
    // The start checks the account already stored while the typed one is sent:
    // the older job, still running, must never leave its account stored.
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        // The old account is stored again in each round. Otherwise the second round would start
        // with CLUBE7 already in place, and there would be no older job to lose the race.
        rest.SetUserNameGymId(account);
        FVm->Init(QStringLiteral("FirstLogin"), 0);
        FVm->SetField(TLoginField::GymID, QStringLiteral("clube7"));
        FVm->AdvanceGymID();
        ASSERT_TRUE(ShellTest::Settle());
        // Under load the stored account was once seen to change only just after
        // the jobs had settled: allow a moment (a stale account stays stale).
        ShellTest::WaitFor([&] { return rest.UserNameGymId() == QStringLiteral("CLUBE7"); }, 5000);
        EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
        // The result of the wait is not looked at; if the account never changed, this comparison
        // reports it, with the number of the round.
        EXPECT_EQ(rest.UserNameGymId(), QStringLiteral("CLUBE7"));
        EXPECT_EQ(FVm->Field(TLoginField::GymID), QStringLiteral("CLUBE7"));
        EXPECT_EQ(FVm->Page(), TLoginPage::AccountSelect);
        // The account is new, so no club can be chosen yet, although the page for choosing one is
        // already open.
        EXPECT_EQ(FVm->ClubText(), TViewModelLoginV2::NoClubText);
        FMessages.clear();
    }
    // The port goes back before the server stops, so that no later call is sent to a server that
    // is gone.
    rest.SetPort(port);
    rest.SetUserNameGymId(account);
    server.Stop();
}

// The cache of users who signed in: one entry per user, the last first, no
// password; removing the only one leaves an empty list.
TEST_F(ShellLogin, TheUsersWhoSignedInAreOfferedTheLastFirst) {
    Start();
    PickClub(QStringLiteral("Clube Centro"));
    // The first user comes twice: the sign-ins A, B, A must leave the list A, B. The repeated
    // entry moves to the front and is not added a second time.
    for (const char* email : {"gestor@demo.vantor", "treinador@demo.vantor", "gestor@demo.vantor"}) {
        SignIn(QString::fromUtf8(email), TVantorService::DemoPassword());
        ASSERT_TRUE(FMessages.isEmpty()) << email << FMessages.join(u'|').toStdString();
        FVm->Back();
    }
    // The list is loaded from the file again, so what is checked is what was really stored.
    FVm->LoadOfflineData();
    QStringList emails;
    for (const TSavedUser& u : FVm->SavedUsers()) emails << u.UserEmail;
    EXPECT_EQ(emails, (QStringList{QStringLiteral("gestor@demo.vantor"), QStringLiteral("treinador@demo.vantor")}));

    // A saved user signs in with the password alone.
    FVm->ChooseSavedUser(1);
    ASSERT_EQ(FVm->Page(), TLoginPage::Login);
    // Index 1 is the older of the two entries, so choosing it also lets the reordering be seen
    // below.
    EXPECT_EQ(FVm->SelectedUser().UserEmail, QStringLiteral("treinador@demo.vantor"));
    FVm->SetField(TLoginField::UserPassword, TVantorService::DemoPassword());
    FMessages.clear();
    FVm->EnterLogin();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
    EXPECT_TRUE(FVm->LoginFromHistoryList());
    FVm->LoadOfflineData();
    // Signing in from the list counts as a sign-in like any other: the chosen user moves from
    // second to first place.
    EXPECT_EQ(FVm->SavedUsers().first().UserEmail, QStringLiteral("treinador@demo.vantor"));

    // The loop walks a copy, because each removal changes the list that the view model holds.
    for (const TSavedUser& u : QList<TSavedUser>(FVm->SavedUsers())) FVm->RemoveSavedUser(u.Id);
    EXPECT_TRUE(FVm->SavedUsers().isEmpty());
    // Removing the last user rewrites the file with an empty list; the file itself stays.
    ASSERT_TRUE(QFile::exists(CacheFile()));
    EXPECT_TRUE(TUserCache::Read(CacheFile()).Users.isEmpty());
}

TEST(ShellUserCache, NothingThatOpensAnAccountIsKept) {
    const QString file = TestSupport::MakeTempDir(QStringLiteral("shell-cache")) + QStringLiteral("/useroffline");
    TUserX user;
    user.SetId(5);
    user.SetUserName(QStringLiteral("joana"));
    user.SetUserEmail(QStringLiteral("joana@clube.pt"));
    // This field and the next are filled on purpose: the checks after reading would prove nothing
    // if they had been empty from the start.
    user.SetUserPassword(QStringLiteral("0C9A8074F8640985DA6ABE73BA57ACCD"));
    user.SetRecoveryPass(QStringLiteral("123456"));
    TUserCache::Write(file, {&user});
    // The mask leaves the two read rights of group and others; neither may be set.
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const TUserCacheList read = TUserCache::Read(file);
    ASSERT_EQ(read.Users.size(), 1);
    EXPECT_EQ(read.Users[0]->UserEmail(), QStringLiteral("joana@clube.pt"));
    EXPECT_TRUE(read.Users[0]->UserPassword().isEmpty());
    // The recovery value comes back as no value at all, which is more than being an empty text.
    EXPECT_FALSE(read.Users[0]->RecoveryPass().HasValue());
    // Text outside ASCII travels escaped, as UTF-16 code units.
    user.SetUserName(QStringLiteral("joão"));
    TUserCache::Write(file, {&user});
    // The raw bytes are looked at because reading through the cache undoes the escape. The pattern
    // below needs its length of 4 spelled out: it holds zero bytes, and a plain C string would end
    // at the first.
    const QByteArray bytes = TestSupport::ReadFileBytes(file);
    // "\u" in UTF-16 little-endian: the escape is there.
    EXPECT_TRUE(bytes.contains(QByteArray("\\\0u\0", 4)));
    EXPECT_EQ(TUserCache::Read(file).Users[0]->UserName(), QStringLiteral("joão"));
}

TEST(ShellUserCache, AnAccountCodeNeverLeavesTheDataFolder) {
    struct TCase {
        const char* Code;
        const char* Folder;
    };
    // Characters that could lead to another folder become underscores one for one: the six of
    // "../../" give six. Spaces at the ends are dropped, hyphen and underscore stay, and an empty
    // code gets a folder name of its own.
    const TCase cases[] = {{"DEMO", "DEMO"}, {"../../etc", "______etc"}, {"A/B", "A_B"}, {"", "defaultdata"}, {"  X-1_z ", "X-1_z"}};
    for (const TCase& c : cases) EXPECT_EQ(TUserCache::AccountFolder(QString::fromUtf8(c.Code)), QString::fromUtf8(c.Folder)) << c.Code;
}

TEST_F(ShellLogin, TheSupportLoginLeavesTheCacheAlone) {
    const QString original = TSysDeployment::GetInstance().FileName();
    const QString file = TestSupport::MakeTempDir(QStringLiteral("shell-support")) + QStringLiteral("/deployment.ini");
    // A copy of the deployment in use with one line added, so that every other entry keeps its
    // value.
    TestSupport::WriteFileBytes(file, TestSupport::ReadFileBytes(original) + "SupportLogin=comercial@demo.vantor\n");
    TSysDeployment::GetInstance().SetFileName(file);
    Start();
    PickClub(QStringLiteral("Clube Centro"));
    SignIn(QStringLiteral("comercial@demo.vantor"), TVantorService::DemoPassword());
    // Put back before the checks. A failure inside the helpers above does not end the test, so
    // this line is still reached.
    TSysDeployment::GetInstance().SetFileName(original);
    EXPECT_EQ(FClosed, 1);
    // The sign-in succeeded, yet no file was made, not even one with an empty list.
    EXPECT_FALSE(QFile::exists(CacheFile()));
}

TEST_F(ShellLogin, ACacheFileThatCannotBeReadIsDroppedAndNeverStopsASignIn) {
    Start();
    TestSupport::WriteFileBytes(CacheFile(), "not a list");
    FVm->LoadOfflineData();
    EXPECT_TRUE(FVm->SavedUsers().isEmpty());
    // Reading is what removes the file: the next start finds none, not the same broken one.
    EXPECT_FALSE(QFile::exists(CacheFile()));
    // Two bytes that form a single "{" in UTF-16 little-endian: the encoding is right but the
    // content breaks off. This time the sign-in itself meets the file, with no load in between.
    TestSupport::WriteFileBytes(CacheFile(), QByteArray("{\0", 2));
    PickClub(QStringLiteral("Clube Centro"));
    SignIn(QStringLiteral("gestor@demo.vantor"), TVantorService::DemoPassword());
    EXPECT_EQ(FClosed, 1);
    FVm->LoadOfflineData();
    // The broken file has been replaced by one that holds the user who just signed in.
    ASSERT_EQ(FVm->SavedUsers().size(), 1);
    EXPECT_EQ(FVm->SavedUsers().first().UserEmail, QStringLiteral("gestor@demo.vantor"));
}

// The frame shows the view model's pages and what their buttons allow.
TEST_F(ShellLogin, TheFrameFollowsThePagesAndTheFields) {
    // This frame has its own view model, so the one of the fixture plays no part in the test.
    TFrameLoginV2 frame(nullptr, [] {}, [] {}, [](const QString&, const QByteArray&) {});
    frame.show();
    frame.Init(QStringLiteral("NotFirstLogin"), 0);
    // Read before the jobs settle: the field is closed by the start itself, not by an answer of
    // the server.
    EXPECT_FALSE(frame.Edit(TLoginField::GymID)->isEnabled());
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(frame.tbcLogin()->currentWidget(), frame.Page(TLoginPage::AccountSelect));
    // The club and user page is where this start ends, so there is nothing to go back to.
    EXPECT_FALSE(frame.btnBack()->isEnabled());
    // Called on the view model and not on a button; the frame must follow at once, without
    // settling.
    frame.ViewModel().ForgotPassword();
    EXPECT_EQ(frame.tbcLogin()->currentWidget(), frame.Page(TLoginPage::SendEmail));
    EXPECT_TRUE(frame.btnBack()->isEnabled());
    EXPECT_FALSE(frame.btnSendEmail()->isEnabled());
    frame.Edit(TLoginField::SendEmail)->setText(QString());
    // Real key presses, so that the way from the editor to the view model is tried, the opposite
    // of the other steps here.
    QTest::keyClicks(frame.Edit(TLoginField::SendEmail), QStringLiteral("a@b.pt"));
    EXPECT_EQ(frame.ViewModel().Field(TLoginField::SendEmail), QStringLiteral("a@b.pt"));
    EXPECT_TRUE(frame.btnSendEmail()->isEnabled());
    frame.ViewModel().Back();
    EXPECT_EQ(frame.tbcLogin()->currentWidget(), frame.Page(TLoginPage::AccountSelect));
    // The fields of passwords hide what is typed and take 32 characters at most.
    for (const TLoginField f : {TLoginField::UserPassword, TLoginField::NewUserPassword, TLoginField::PIN, TLoginField::NewPass,
                                TLoginField::ConfirmNewPass}) {
        EXPECT_EQ(frame.Edit(f)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(frame.Edit(f)->maxLength(), 32);
    }
    EXPECT_EQ(frame.Edit(TLoginField::NewUser)->maxLength(), 128);
}

// Only the first page is built with the frame; each other page, when first
// shown or asked for, shows what the view model came to hold before it:
// what was typed, what the buttons allow, the club, the clubs loaded.
TEST_F(ShellLogin, APageBuiltLateShowsWhatCameBeforeIt) {
    TFrameLoginV2 frame(nullptr, [] {}, [] {}, [](const QString&, const QByteArray&) {});
    TViewModelLoginV2& vm = frame.ViewModel();
    // All the pages but the one for the club ID, which is built with the frame.
    const TLoginPage later[] = {TLoginPage::AccountSelect, TLoginPage::Login, TLoginPage::NewLogin, TLoginPage::SendEmail,
                                TLoginPage::PIN, TLoginPage::ChangePassword};
    EXPECT_TRUE(frame.IsPageBuilt(TLoginPage::GymID));
    // An ASSERT, because a page already built would make the checks further down pass without
    // proving anything.
    for (const TLoginPage page : later) ASSERT_FALSE(frame.IsPageBuilt(page)) << int(page);

    vm.LoadClubs();
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_FALSE(vm.Clubs().isEmpty());
    const QString club = vm.Clubs().first().Name;
    vm.PickClub(vm.Clubs().first().Id, club);
    ASSERT_TRUE(ShellTest::Settle());
    // The fields are set while their pages do not exist, so no editor can take the change; each
    // page has to fetch it when built.
    vm.SetField(TLoginField::NewUser, QStringLiteral("a@b.pt"));
    vm.SetField(TLoginField::NewUserPassword, QStringLiteral("senha"));
    vm.SetField(TLoginField::SendEmail, QStringLiteral("c@d.pt"));
    vm.SetField(TLoginField::PIN, QStringLiteral("123456"));
    vm.SetField(TLoginField::NewPass, QStringLiteral("senha!"));

    // Asking for a widget builds its page. From here on each check creates what it reads, so every
    // value had to be set before this line.
    EXPECT_EQ(frame.btnClub()->text(), club);
    EXPECT_EQ(frame.lstClubs()->count(), vm.Clubs().size());
    EXPECT_EQ(frame.lblLoginClub()->text(), club);
    // The password of the saved user was never set above, so this button is closed while the one
    // of the new login is open.
    EXPECT_FALSE(frame.btnEnter()->isEnabled());
    EXPECT_EQ(frame.Edit(TLoginField::NewUser)->text(), QStringLiteral("a@b.pt"));
    EXPECT_EQ(frame.Edit(TLoginField::NewUserPassword)->text(), QStringLiteral("senha"));
    EXPECT_TRUE(frame.btnEnterNew()->isEnabled());
    EXPECT_EQ(frame.Edit(TLoginField::SendEmail)->text(), QStringLiteral("c@d.pt"));
    EXPECT_TRUE(frame.btnSendEmail()->isEnabled());
    EXPECT_TRUE(frame.btnCheckPIN()->isEnabled());
    EXPECT_EQ(frame.Edit(TLoginField::NewPass)->text(), QStringLiteral("senha!"));
    EXPECT_FALSE(frame.lblInvalidChars()->isHidden());
    // Closed because the confirmation is still empty.
    EXPECT_FALSE(frame.btnChangePassword()->isEnabled());
    for (const TLoginPage page : later) EXPECT_TRUE(frame.IsPageBuilt(page)) << int(page);
    // Once built, a page follows the view model as the first one does.
    vm.SetField(TLoginField::ConfirmNewPass, QStringLiteral("senha!"));
    // The button opens although "senha!" is too short and has a character that is refused: those
    // rules are applied when the change is asked for, not here.
    EXPECT_TRUE(frame.btnChangePassword()->isEnabled());
    vm.SetField(TLoginField::NewPass, QStringLiteral("senha1"));
    vm.SetField(TLoginField::ConfirmNewPass, QStringLiteral("senha1"));
    EXPECT_TRUE(frame.lblInvalidChars()->isHidden());
}

// Tab goes from the close button through the shown page, top to bottom, and
// then on to the rest of the window, in whatever order the pages were built
// and though the window made more widgets after the frame.
TEST_F(ShellLogin, TabWalksTheShownPageBeforeTheRestOfTheWindow) {
    QWidget window;
    auto* rows = new QVBoxLayout(&window);
    auto* frame = new TFrameLoginV2(&window, [] {}, [] {}, [](const QString&, const QByteArray&) {});
    rows->addWidget(frame);
    auto* after = new QLineEdit(&window);  // what the window built after the login layer
    rows->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window no widget has the focus, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TViewModelLoginV2& vm = frame->ViewModel();
    // Every button enabled, so that each is a stop.
    const TLoginField fields[] = {TLoginField::GymID, TLoginField::UserPassword, TLoginField::NewUser, TLoginField::NewUserPassword,
                                  TLoginField::SendEmail, TLoginField::PIN, TLoginField::NewPass, TLoginField::ConfirmNewPass};
    for (const TLoginField f : fields) vm.SetField(f, QStringLiteral("x1"));

    // Deliberately not the order of the pages in the frame: a page is built when first asked for,
    // and the tab order must not depend on that.
    const TLoginPage order[] = {TLoginPage::PIN, TLoginPage::AccountSelect, TLoginPage::ChangePassword, TLoginPage::Login,
                                TLoginPage::GymID, TLoginPage::SendEmail, TLoginPage::NewLogin};
    for (const TLoginPage p : order) {
        QWidget* page = frame->Page(p);
        frame->tbcLogin()->setCurrentWidget(page);
        // Each round starts from the close button, so that what the round before left focused has
        // no effect.
        frame->btnClose()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), frame->btnClose());
        QList<QWidget*> onPage;
        QWidget* next = nullptr;
        // The limit ends the loop should Tab never leave the page; the check after it then fails,
        // since the last stop is not the window's editor.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            next = QApplication::focusWidget();
            if (!page->isAncestorOf(next)) break;
            onPage << next;
        }
        // The first stop outside the page must be the editor the window made after the frame, not
        // a widget of another page.
        EXPECT_EQ(next, after) << int(p);
        // With fewer than two stops the comparison of positions below would have nothing to
        // compare.
        EXPECT_GE(onPage.size(), 2) << int(p);
        // Heights are taken in the page's coordinates, since the stops may sit in different
        // containers. The comparison is strict: two stops on the same height would fail.
        for (int i = 1; i < onPage.size(); ++i)
            EXPECT_LT(onPage[i - 1]->mapTo(page, QPoint()).y(), onPage[i]->mapTo(page, QPoint()).y()) << int(p) << " stop " << i;
    }
}

}  // namespace
