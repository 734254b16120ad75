// The sign-in as one state machine: what the header's back button does on
// each page, every way out of a sign-in that waits for its new password
// (that login signed out, nothing of it left for the next one), and two
// journeys through the main window's login layer, clicked as a person
// clicks, against the stand-in: the next user after a forced change left
// half done signs in as himself, another user signing in after a change of
// password finds none of the previous user's tabs, and a lock outlives a
// restart of the program and is told as a lock.

#include "Frame.LoginV2.h"
#include "Frame.MyDialog.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.TSMSession.h"
#include "Server.Options.h"
#include "Shell.SignIn.h"
#include "Shell.UserCache.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Sys.PasswordRule.h"
#include "Sys.VarSettingsVantor.h"
#include "SysEncryptation.h"
#include "SysVarRestConnection.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.LoginV2.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TStep = TViewModelLoginV2::TBackStep;

const QString kRenovar = QStringLiteral("renovar@demo.vantor");
const QString kGestor = QStringLiteral("gestor@demo.vantor");
const QString kCoordenador = QStringLiteral("coordenador@demo.vantor");

QString DemoDigest() { return TSysEncryptation::MD5(TVantorService::DemoPassword()).toUpper(); }

TEST(ShellSignInSteps, TheBackButtonOfEachPage) {
    struct TCase {
        TLoginPage Page;
        int Show;
        TStep Step;
    };
    const TCase cases[] = {
        {TLoginPage::GymID, -1, TStep::None},
        {TLoginPage::AccountSelect, -1, TStep::ClearClubAndPrevious},
        {TLoginPage::Login, -1, TStep::PreviousPage},
        // The layer opened to end a session asks first.
        {TLoginPage::Login, 1, TStep::AskEndSession},
        {TLoginPage::Login, 2, TStep::PreviousPage},
        {TLoginPage::NewLogin, 1, TStep::ToAccountSelect},
        {TLoginPage::SendEmail, -1, TStep::ToAccountSelect},
        {TLoginPage::PIN, -1, TStep::ToAccountSelect},
        {TLoginPage::ChangePassword, -1, TStep::ToAccountSelect},
        {TLoginPage::ChangePassword, -2, TStep::ToAccountSelect},
    };
    for (const TCase& c : cases) EXPECT_EQ(TViewModelLoginV2::BackStepOf(c.Page, c.Show), c.Step) << int(c.Page) << " " << c.Show;
}

class TSignInFixture : public ShellTest::SignedOutStandIn {
protected:
    static QVariant Stored(const char* aColumn, const QString& aEmail) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"UserX\" WHERE \"UserEmail\" = ?").arg(QLatin1String(aColumn)), {aEmail});
    }
    // Whether the server still answers a call made with the session id (a
    // connection of its own that carries it, not a new sign-in).
    static bool ServerSessionAlive(const QString& aId) {
        try {
            auto connection = TSysConnection::GetInstance().RestInitialize(false);
            connection->DSRestConnection1()->SetSessionID(aId);
            return connection->Proxy<TSMSessionClient>()->GetThis() == aId;
        } catch (const std::exception&) {
            return false;
        }
    }
};

// ---------------------------------------------------------------- the view model's states

class ShellSignInStates : public TSignInFixture {
protected:
    void SetUp() override {
        TSignInFixture::SetUp();
        FSignIn = std::make_unique<TShellSignIn>();
        FSignIn->Install();
        FVm = std::make_unique<TViewModelLoginV2>(nullptr, [] {}, [this] { ++FClosed; }, [](const QString&, const QByteArray&) {});
        QObject::connect(FVm.get(), &TViewModelLoginV2::Message, FVm.get(), [this](const QString& aText) { FMessages << aText; });
        FVm->Init(QStringLiteral("FirstLogin"), -1);
        ASSERT_TRUE(ShellTest::Settle());
        FVm->LoadClubs();
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_FALSE(FVm->Clubs().isEmpty());
        FVm->PickClub(FVm->Clubs().first().Id, FVm->Clubs().first().Name);
        ASSERT_TRUE(ShellTest::Settle());
    }
    void TearDown() override {
        ShellTest::Settle();
        FVm.reset();
        FSignIn.reset();
        // Whatever a case did, renovar must still choose a new password.
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 1 WHERE \"UserEmail\" = ?"),
             {DemoDigest(), kRenovar});
        TSignInFixture::TearDown();
    }
    void SignIn(const QString& aEmail, const QString& aPassword) {
        FMessages.clear();
        ShellTest::EnterAsOtherUser(*FVm, aEmail, aPassword);
    }
    std::unique_ptr<TShellSignIn> FSignIn;
    std::unique_ptr<TViewModelLoginV2> FVm;
    QStringList FMessages;
    int FClosed = 0;
};

// The must-change page holds a signed-in session of that login alone; any
// way out of it ends that session, here and on the server, leaves nothing
// typed for it behind and comes back to the users' page; its password is as
// it was.
TEST_F(ShellSignInStates, EveryWayOutOfTheMustChangePageSignsThatLoginOut) {
    struct TCase {
        const char* Way;
        std::function<void(TViewModelLoginV2&)> Leave;
    };
    const TCase cases[] = {
        {"back", [](TViewModelLoginV2& aVm) { aVm.Back(); }},
        {"the layer shown again at the start", [](TViewModelLoginV2& aVm) { aVm.Init(QStringLiteral("FirstLogin"), -1); }},
        {"the layer shown again for an idle lock", [](TViewModelLoginV2& aVm) { aVm.Init(QStringLiteral("NotFirstLogin"), -3); }},
        {"the layer shown again to end a session", [](TViewModelLoginV2& aVm) { aVm.Init(QStringLiteral("NotFirstLogin"), 1); }},
    };
    auto& session = TSysConnection::GetInstance();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Way);
        // (The layer shown to end a session forgets the club.)
        if (TSysVarSettingsVantor::GetInstance().ClubId() == 0) {
            FVm->PickClub(FVm->Clubs().first().Id, FVm->Clubs().first().Name);
            ASSERT_TRUE(ShellTest::Settle());
        }
        SignIn(kRenovar, TVantorService::DemoPassword());
        ASSERT_EQ(FVm->Page(), TLoginPage::ChangePassword);
        ASSERT_TRUE(FVm->RedefinePassword());
        ASSERT_TRUE(session.IsLogged());
        const QString held = session.RestSessionId();
        ASSERT_TRUE(ServerSessionAlive(held));
        FVm->SetField(TLoginField::NewPass, QStringLiteral("abc"));
        FVm->SetField(TLoginField::ConfirmNewPass, QStringLiteral("abc"));

        c.Leave(*FVm);
        ASSERT_TRUE(ShellTest::Settle());
        EXPECT_FALSE(FVm->RedefinePassword());
        EXPECT_TRUE(FVm->PendingLogin().isEmpty());
        EXPECT_FALSE(session.IsLogged());
        EXPECT_TRUE(session.RestSessionId().isEmpty());
        EXPECT_FALSE(ServerSessionAlive(held)) << "the server's session ended too";
        for (const TLoginField f : {TLoginField::NewPass, TLoginField::ConfirmNewPass, TLoginField::UserPassword, TLoginField::NewUserPassword})
            EXPECT_TRUE(FVm->Field(f).isEmpty()) << int(f);
        EXPECT_EQ(FVm->Page(), TLoginPage::AccountSelect) << "back where a sign-in starts";
        EXPECT_EQ(FClosed, 0);
        EXPECT_EQ(Stored("UserPassword", kRenovar).toString(), DemoDigest());
        EXPECT_EQ(Stored("ChangePasswordNextLogin", kRenovar).toInt(), 1);
    }
}

// The next sign-in after a change left half done is of the login typed
// then, and "ENTRAR" never sends a change of password.
TEST_F(ShellSignInStates, TheNextSignInIsOfTheLoginTypedAndChangesNoPassword) {
    auto& session = TSysConnection::GetInstance();
    SignIn(kRenovar, TVantorService::DemoPassword());
    ASSERT_EQ(FVm->Page(), TLoginPage::ChangePassword);
    FVm->SetField(TLoginField::NewPass, QStringLiteral("abc"));
    FVm->SetField(TLoginField::ConfirmNewPass, QStringLiteral("abc"));
    FVm->ChangePassword();
    EXPECT_EQ(FMessages, QStringList{TSysPasswordRule::TooShortText});
    EXPECT_EQ(TTaskRunner::Outstanding(), 0) << "nothing sent";
    FVm->Back();
    FVm->Back();
    SignIn(kGestor, TVantorService::DemoPassword());
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
    EXPECT_EQ(FClosed, 1);
    EXPECT_EQ(session.Login(), kGestor);
    EXPECT_EQ(session.Name(), QStringLiteral("Helena Gestora"));
    EXPECT_EQ(session.UserXRole(), QStringLiteral("manager"));
    EXPECT_EQ(Stored("UserPassword", kRenovar).toString(), DemoDigest());
    EXPECT_EQ(Stored("ChangePasswordNextLogin", kRenovar).toInt(), 1);
    EXPECT_EQ(Stored("UserPassword", kGestor).toString(), DemoDigest());
}

// The change of the must-change page is of its own login, with the rule
// the server holds too; the session that changed it is over.
TEST_F(ShellSignInStates, TheMustChangePageChangesItsOwnLoginByTheRule) {
    SignIn(kRenovar, TVantorService::DemoPassword());
    ASSERT_EQ(FVm->Page(), TLoginPage::ChangePassword);
    const QString held = TSysConnection::GetInstance().RestSessionId();
    struct TCase {
        const char* Password;
        QString Text;
    };
    const TCase refused[] = {
        {"abc1234", TSysPasswordRule::TooShortText},
        {"abcd-1234", TSysPasswordRule::InvalidCharsText},
        {"Renovação1", TSysPasswordRule::InvalidCharsText},
    };
    for (const TCase& c : refused) {
        FMessages.clear();
        FVm->SetField(TLoginField::NewPass, QString::fromUtf8(c.Password));
        FVm->SetField(TLoginField::ConfirmNewPass, QString::fromUtf8(c.Password));
        FVm->ChangePassword();
        EXPECT_EQ(FMessages, QStringList{c.Text}) << c.Password;
        EXPECT_EQ(TTaskRunner::Outstanding(), 0) << c.Password;
    }
    FMessages.clear();
    FVm->SetField(TLoginField::NewPass, QStringLiteral("Renovada2026"));
    FVm->SetField(TLoginField::ConfirmNewPass, QStringLiteral("Renovada2026"));
    FVm->ChangePassword();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Senha alterada com sucesso.")});
    EXPECT_EQ(Stored("UserPassword", kRenovar).toString(), TSysEncryptation::MD5(QStringLiteral("Renovada2026")).toUpper());
    EXPECT_EQ(Stored("ChangePasswordNextLogin", kRenovar).toInt(), 0);
    EXPECT_EQ(Stored("UserPassword", kGestor).toString(), DemoDigest());
    EXPECT_FALSE(FVm->RedefinePassword());
    EXPECT_FALSE(TSysConnection::GetInstance().IsLogged()) << "signed in anew with the new password";
    EXPECT_FALSE(ServerSessionAlive(held));
    EXPECT_EQ(FVm->Page(), TLoginPage::NewLogin);
    EXPECT_EQ(FVm->Field(TLoginField::NewUser), kRenovar);
}

// ---------------------------------------------------------------- journeys through the main window

class ShellSignInJourney : public TSignInFixture {
protected:
    void SetUp() override {
        TSignInFixture::SetUp();
        StartProgram();
    }
    void TearDown() override {
        ShellTest::Settle();
        FWindow.reset();
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 1 WHERE \"UserEmail\" = ?"),
             {DemoDigest(), kRenovar});
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ? WHERE \"UserEmail\" = ?"), {DemoDigest(), kCoordenador});
        TSignInFixture::TearDown();
    }
    // The program started again: a new main window and a session as a new process has it.
    void StartProgram() {
        FWindow.reset();
        auto& session = TSysConnection::GetInstance();
        session.SetIsLogged(false);
        session.SetRestSessionId(QString());
        session.SetLogin(QString());
        session.SetPasswordNoEncript(QString());
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->show();
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_TRUE(ShellTest::WaitFor([this] { return Vm().Page() == TLoginPage::AccountSelect; }, 10000));
        FMessages = std::make_unique<QSignalSpy>(&Vm(), &TViewModelLoginV2::Message);
    }
    TFrameLoginV2* Frame() const { return FWindow->LoginFrame(); }
    TViewModelLoginV2& Vm() const { return Frame()->ViewModel(); }
    template <typename T>
    T* Part(const char* aName) const {
        T* w = Frame()->findChild<T*>(QLatin1String(aName));
        EXPECT_NE(w, nullptr) << aName;
        return w;
    }
    bool OnPage(const char* aPage) const { return Frame()->tbcLogin()->currentWidget() == Part<QWidget>(aPage); }
    void Type(const char* aEdit, const QString& aText) {
        QLineEdit* edit = Part<QLineEdit>(aEdit);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        if (!edit->text().isEmpty()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(edit, aText);
        ASSERT_EQ(edit->text(), aText);
    }
    void Click(const char* aButton) {
        auto* button = Part<QAbstractButton>(aButton);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(ShellTest::Settle());
    }
    // The last message the layer showed, and the popup showing it.
    QString LastMessage() const { return FMessages->isEmpty() ? QString() : FMessages->last().at(0).toString(); }
    QString PopupText() const {
        for (TFrameMyDialog* d : Frame()->findChildren<TFrameMyDialog*>())
            if (d->isVisible()) return d->lblMessageInfo->text();
        return QString();
    }
    void CloseMessage() {
        QTest::keyClick(FWindow.get(), Qt::Key_Escape);
        ASSERT_TRUE(ShellTest::Settle());
        EXPECT_TRUE(PopupText().isEmpty()) << "Esc closes the message";
    }
    void ChooseClub(const QString& aName) {
        Click("frmSmallSearchClub");
        ASSERT_TRUE(ShellTest::WaitFor([this] { return Frame()->lstClubs()->count() > 0; }, 10000));
        QListWidget* list = Frame()->lstClubs();
        const QList<QListWidgetItem*> found = list->findItems(aName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << aName.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        ASSERT_TRUE(ShellTest::Settle());
    }
    void SignInAsAnother(const QString& aEmail, const QString& aPassword) {
        Click("btnOtherUser");
        ASSERT_TRUE(OnPage("tbiNewLogin"));
        Type("edtNewUser", aEmail);
        Type("edtPasswordNewUser", aPassword);
        Click("btnNewLogin");
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;
    std::unique_ptr<QSignalSpy> FMessages;
};

// The testers' walk: a forced change refused for its length, back twice, a
// saved user picked, his password: his session opens, and the first login's
// password is as it was.
TEST_F(ShellSignInJourney, TheNextUserSignsInAsHimselfAfterAForcedChangeWasLeft) {
    ChooseClub(QStringLiteral("Clube Centro"));
    const qint64 renovarId = Stored("Id", kRenovar).toLongLong();
    TUserCache::Remove(TUserCache::FileName(TSysVarRestConnection::GetInstance().UserNameGymId()), renovarId);
    // The manager has signed in on this computer before.
    SignInAsAnother(kGestor, TVantorService::DemoPassword());
    ASSERT_FALSE(FWindow->IsLoginShown());
    QTest::mouseClick(FWindow->btnLogout(), Qt::LeftButton);
    auto* endSession = FWindow->findChild<QAbstractButton*>(QStringLiteral("lbiEndSession"));
    ASSERT_NE(endSession, nullptr);
    endSession->click();
    FWindow->EndSessionDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_TRUE(FWindow->IsLoginShown());
    ASSERT_TRUE(ShellTest::WaitFor([this] { return OnPage("tbiAccountSelect"); }, 10000));
    // Ending the session keeps the club chosen.
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().ClubName(), QStringLiteral("Clube Centro"));
    SignInAsAnother(kRenovar, TVantorService::DemoPassword());
    ASSERT_TRUE(OnPage("tbiChangePassword"));
    // Not signed in until the new password is chosen: the header names nobody.
    EXPECT_TRUE(FWindow->lblStaffName()->text().isEmpty()) << FWindow->lblStaffName()->text().toStdString();
    Type("edtNewPass", QStringLiteral("abc"));
    Type("edtConfirmNewPass", QStringLiteral("abc"));
    Click("btnChangePassword");
    EXPECT_EQ(LastMessage(), TSysPasswordRule::TooShortText);
    EXPECT_EQ(PopupText(), TSysPasswordRule::TooShortText);
    CloseMessage();
    Click("btnBack");
    EXPECT_TRUE(OnPage("tbiAccountSelect"));
    EXPECT_FALSE(Part<QAbstractButton>("btnBack")->isEnabled());
    Click("btnBack");
    EXPECT_TRUE(OnPage("tbiAccountSelect"));
    EXPECT_FALSE(TSysConnection::GetInstance().IsLogged()) << "nobody is signed in";
    EXPECT_TRUE(FWindow->lblStaffName()->text().isEmpty()) << "the change abandoned names nobody either";

    // The saved users are people who signed in: the manager by her name,
    // not the login that never got past its new password.
    EXPECT_EQ(Frame()->findChild<QWidget*>(QStringLiteral("btnUserX%1").arg(renovarId)), nullptr);
    const qint64 gestorId = Stored("Id", kGestor).toLongLong();
    QStringList shown;
    if (auto* saved = Part<QWidget>(QStringLiteral("btnUserX%1").arg(gestorId).toLatin1().constData()))
        for (const QLabel* l : saved->findChildren<QLabel*>()) shown << l->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Helena Gestora"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("gestor"))) << shown.join(u'|').toStdString();
    Click(QStringLiteral("btnUserX%1").arg(gestorId).toLatin1().constData());
    ASSERT_TRUE(OnPage("tbiLogin"));
    // The recovery page proposes the e-mail of the login being signed in.
    Click("btnForgotPassword");
    ASSERT_TRUE(OnPage("tbiSendEmail"));
    EXPECT_EQ(Part<QLineEdit>("edtSendEmail")->text(), kGestor);
    Click("btnBack");
    ASSERT_TRUE(OnPage("tbiAccountSelect"));
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().ClubName(), QStringLiteral("Clube Centro")) << "the club stays chosen";
    Click(QStringLiteral("btnUserX%1").arg(gestorId).toLatin1().constData());
    ASSERT_TRUE(OnPage("tbiLogin"));
    Type("edUserPassword", TVantorService::DemoPassword());
    const int before = FMessages->size();
    Click("btnLogin");
    EXPECT_EQ(FMessages->size(), before) << LastMessage().toStdString();
    EXPECT_FALSE(FWindow->IsLoginShown());
    auto& session = TSysConnection::GetInstance();
    EXPECT_EQ(session.Login(), kGestor);
    EXPECT_EQ(session.Name(), QStringLiteral("Helena Gestora"));
    EXPECT_EQ(session.UserXRole(), QStringLiteral("manager"));
    EXPECT_EQ(Stored("UserPassword", kRenovar).toString(), DemoDigest());
    EXPECT_EQ(Stored("ChangePasswordNextLogin", kRenovar).toInt(), 1);
    // The server saw the manager sign in.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"UserEmail\" || '/' || \"MessageKind\" FROM \"ULogin\" ORDER BY \"Id\" DESC LIMIT 1")).toString(),
              kGestor + QStringLiteral("/0"));
}

// The sign-in's forms and messages take Enter as their buttons do: the
// refusal of a disabled login closes on Enter (no second sign-in is sent),
// and the forced change of password is confirmed with Enter.
TEST_F(ShellSignInJourney, EnterAnswersTheMessagesAndConfirmsTheForms) {
    ChooseClub(QStringLiteral("Clube Centro"));
    Click("btnOtherUser");
    ASSERT_TRUE(OnPage("tbiNewLogin"));
    Type("edtNewUser", QStringLiteral("inativo@demo.vantor"));
    Type("edtPasswordNewUser", TVantorService::DemoPassword());
    QLineEdit* password = Part<QLineEdit>("edtPasswordNewUser");
    QTest::keyClick(password, Qt::Key_Return);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(FMessages->size(), 1);
    EXPECT_EQ(PopupText(), QStringLiteral("Utilizador inativo. Contacte o ginásio."));
    // The focus stays in the password: Enter is the message's OK.
    QTest::keyClick(password, Qt::Key_Return);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(PopupText().isEmpty()) << "Enter closes the message";
    EXPECT_EQ(FMessages->size(), 1) << "and sends no second sign-in";

    Type("edtNewUser", kRenovar);
    Type("edtPasswordNewUser", TVantorService::DemoPassword());
    QTest::keyClick(Part<QLineEdit>("edtNewUser"), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_TRUE(OnPage("tbiChangePassword")) << LastMessage().toStdString();
    Type("edtNewPass", QStringLiteral("abc"));
    Type("edtConfirmNewPass", QStringLiteral("abc"));
    QTest::keyClick(Part<QLineEdit>("edtConfirmNewPass"), Qt::Key_Return);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(LastMessage(), TSysPasswordRule::TooShortText) << "Enter confirms \"Redefinir Senha\"";
    QTest::keyClick(Part<QLineEdit>("edtConfirmNewPass"), Qt::Key_Return);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(PopupText().isEmpty());
    EXPECT_TRUE(OnPage("tbiChangePassword")) << "the message's OK only";
    Click("btnBack");
}

// Carlos opens a screen, changes his own password from the user menu, and
// Helena signs in in the same window: none of Carlos's tabs is left for her.
TEST_F(ShellSignInJourney, AnotherUserSigningInAfterAChangeOfPasswordFindsNoTabOfThePrevious) {
    FWindow->resize(1366, 768);
    ChooseClub(QStringLiteral("Clube Centro"));
    SignInAsAnother(kCoordenador, TVantorService::DemoPassword());
    ASSERT_FALSE(FWindow->IsLoginShown()) << LastMessage().toStdString();
    // His bookings' validation: "0 Horários | Carlos Coordenador".
    FWindow->MenuEntryClick(QStringLiteral("lbiTrainerDailyClasses"));
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_GT(FWindow->Workspace()->count(), 0) << "the coordinator's screen is open";

    QTest::mouseClick(FWindow->btnLogout(), Qt::LeftButton);
    auto* change = FWindow->findChild<QAbstractButton*>(QStringLiteral("lbiChangePassword"));
    ASSERT_NE(change, nullptr);
    change->click();
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_TRUE(FWindow->IsLoginShown());
    ASSERT_TRUE(OnPage("tbiChangePassword"));
    Type("edtNewPass", QStringLiteral("Coordena2026"));
    Type("edtConfirmNewPass", QStringLiteral("Coordena2026"));
    Click("btnChangePassword");
    ASSERT_EQ(LastMessage(), QStringLiteral("Senha alterada com sucesso."));
    CloseMessage();
    ASSERT_TRUE(OnPage("tbiNewLogin"));

    Type("edtNewUser", kGestor);
    Type("edtPasswordNewUser", TVantorService::DemoPassword());
    Click("btnNewLogin");
    ASSERT_FALSE(FWindow->IsLoginShown()) << LastMessage().toStdString();
    EXPECT_EQ(TSysConnection::GetInstance().Name(), QStringLiteral("Helena Gestora"));
    EXPECT_EQ(FWindow->Workspace()->count(), 0) << "Carlos's tabs closed before Helena's session";

    // Her own tabs stay when she unlocks her own session.
    FWindow->MenuEntryClick(QStringLiteral("lbiMember"));
    ASSERT_TRUE(ShellTest::Settle());
    const int hers = FWindow->Workspace()->count();
    ASSERT_GT(hers, 0);
    QTest::mouseClick(FWindow->btnLogout(), Qt::LeftButton);
    FWindow->findChild<QAbstractButton*>(QStringLiteral("lbiChangePassword"))->click();
    ASSERT_TRUE(ShellTest::Settle());
    Click("btnBack");
    ASSERT_TRUE(OnPage("tbiAccountSelect"));
    const qint64 gestorId = Stored("Id", kGestor).toLongLong();
    Click(QStringLiteral("btnUserX%1").arg(gestorId).toLatin1().constData());
    ASSERT_TRUE(OnPage("tbiLogin"));
    Type("edUserPassword", TVantorService::DemoPassword());
    Click("btnLogin");
    ASSERT_FALSE(FWindow->IsLoginShown()) << LastMessage().toStdString();
    EXPECT_EQ(FWindow->Workspace()->count(), hers);
}

// Ten wrong passwords lock the login at the server: after a restart of the
// program, the right password is told the lock, in the lock's own words.
TEST_F(ShellSignInJourney, ALockOutlivesARestartOfTheProgramAndIsToldAsALock) {
    const QString login = QStringLiteral("nutricionista@demo.vantor");
    const QString wrong = TSysConnection::MessageOfCode(int(TULoginMessage::ulmWrongUserOrPass));
    const QString locked = TSysConnection::MessageOfCode(int(TULoginMessage::ulmTooManyFailedAttempts));
    ASSERT_TRUE(locked.startsWith(QStringLiteral("Demasiadas tentativas falhadas"))) << locked.toStdString();
    ChooseClub(QStringLiteral("Clube Centro"));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        SignInAsAnother(login, QStringLiteral("errada%1").arg(i));
        EXPECT_TRUE(LastMessage().startsWith(wrong)) << LastMessage().toStdString();
        CloseMessage();
        Click("btnBack");
    }
    StartProgram();
    ChooseClub(QStringLiteral("Clube Centro"));
    SignInAsAnother(login, TVantorService::DemoPassword());
    EXPECT_EQ(LastMessage(), locked);
    EXPECT_EQ(PopupText(), locked);
    EXPECT_TRUE(FWindow->IsLoginShown());
    EXPECT_FALSE(TSysConnection::GetInstance().IsLogged());
    RunOnServer([&](TVantorService& s) { s.Guesses().ClearSignIn(login); });
}

}  // namespace
