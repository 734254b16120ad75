// The main window shown: the login layer over the workspace, a sign-in
// through it, the header it fills, the idle lock (a clock the test moves),
// the end of a session, the change of club, and the process-wide error hook.

#include "DB.Schema.h"
#include "Frame.ExtraMenu.h"
#include "Frame.LoginV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "FakeUpdateServer.h"
#include "Frame.Placeholder.h"
#include "Frame.UpdateAssistant.h"
#include "Shell.Update.h"
#include "Ui.Widgets.h"
#include "Shell.SideMenu.h"
#include "Shell.Start.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Rest.Proxy.TSMCompany.h"
#include "Sys.InitApp.h"
#include "Sys.QtTranslations.h"
#include "Sys.TaskRunner.h"
#include "SysVarRestConnection.h"
#include "View.Main.R7XOffice.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ShellMainWindow : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        auto& session = TSysConnection::GetInstance();
        // The window has to start signed out, whatever session the base fixture set up.
        session.SetIsLogged(false);
        session.SetRestSessionId(QString());
        FNow = TDateTime::Now();
        // The clock reads a member of the fixture, so it stands still until a test moves it. It is
        // set before the window is made, so that the window never sees the real time.
        TDateTime::SetClock([this] { return FNow; });
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->show();
        ASSERT_TRUE(ShellTest::Settle());
    }
    void TearDown() override {
        FWindow.reset();
        ShellStandIn::TearDown();
    }
    TViewModelLoginV2& Login() const { return FWindow->LoginFrame()->ViewModel(); }
    // The question the login frame shows now.
    TFrameMyDialog* Question() const {
        // A dialog answered earlier may still be a hidden child of the frame, so the visible one
        // is looked for. The result is null when no question is open.
        for (TFrameMyDialog* d : FWindow->LoginFrame()->findChildren<TFrameMyDialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    }

    // Through the login layer, as a person would.
    void SignIn(const QString& aEmail) { ShellTest::SignInThroughLayer(*FWindow, aEmail); }
    // The sale screen is left to finish its load before a test marks edits
    // on it: a load that ends later starts the screen clean again.
    void OpenSale() const {
        // Every call opens a further sale tab, even when one is open already: two calls give two
        // tabs.
        FWindow->MenuEntryClick(QStringLiteral("lbiSalesShort"));
        EXPECT_TRUE(ShellTest::Settle());
    }
    // Moves the clock alone. Nothing is locked until the test also calls the handler of the idle
    // timer.
    void MinutesPass(int aMinutes) { FNow = FNow.AddMinutes(aMinutes); }

    TDateTime FNow;
    std::unique_ptr<TViewMainR7XOffice> FWindow;
};

TEST_F(ShellMainWindow, ItStartsWithTheLoginLayerOverAnUnblurredWorkspace) {
    EXPECT_TRUE(FWindow->IsLoginShown());
    EXPECT_FALSE(FWindow->IsBlurred());
    // With nobody signed in there is nothing to lock, so the timer rests until a sign-in.
    EXPECT_FALSE(FWindow->IdleTimer()->isActive());
    EXPECT_TRUE(FWindow->LoginFrame()->Edit(TLoginField::GymID)->isEnabled());
    // The known account goes straight to the club and the users.
    EXPECT_EQ(Login().Page(), TLoginPage::AccountSelect);
    EXPECT_EQ(FWindow->lblConnection()->text(), QStringLiteral("Ligação: 127.0.0.1\\1234"));
    // An entry without a picture takes no height at all while the menu is in this state; the
    // others take 52.
    for (TSideMenuItem* item : FWindow->SideMenu()->Items()) EXPECT_EQ(item->ItemHeight(), item->HasImage() ? 52 : 0);
    EXPECT_TRUE(FWindow->windowTitle().endsWith(TSysInitApp::GetInstance().GetAppVersionInfo()));
}

TEST_F(ShellMainWindow, WhatLiesBehindTheLoginLayerIsBuiltRightAfterTheFirstPaint) {
    // A second window, because the one of the fixture has been painted already. Until the first
    // wait below no event is handled, so this one is still unpainted.
    TViewMainR7XOffice window;
    window.show();
    // Shown but not painted yet: the login layer and nothing behind it, and
    // the known account's check waits for the paint.
    ASSERT_NE(window.LoginFrame(), nullptr);
    TTaskRunner& loginTasks = window.LoginFrame()->ViewModel().Tasks();
    // The one held task is the check of the stored account, which is why the page below is still
    // the one for the ID.
    EXPECT_EQ(loginTasks.HeldCount(), 1);
    EXPECT_EQ(window.LoginFrame()->ViewModel().Page(), TLoginPage::GymID);
    EXPECT_FALSE(window.IsWorkspaceBuilt());
    // Looked up by name and not through the window's own accessors: those build the workspace when
    // asked, as the end of this test shows.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("glpMainHeader")), nullptr);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("tcMain")), nullptr);
    ASSERT_TRUE(ShellTest::WaitFor([&] { return window.IsWorkspaceBuilt(); }, 5000));
    EXPECT_EQ(loginTasks.HeldCount(), 0);
    ASSERT_TRUE(ShellTest::WaitFor([&] { return window.LoginFrame()->ViewModel().Page() == TLoginPage::AccountSelect; }, 5000))
        << "the check runs after the paint";
    // Then the header shows its settings behind the layer, which stays in front.
    auto* header = window.findChild<QWidget*>(QStringLiteral("rcHeader"));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("glpMainHeader"))->isVisible());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblConnection"))->text(), QStringLiteral("Ligação: 127.0.0.1\\1234"));
    EXPECT_TRUE(window.IsLoginShown());
    QWidget* layer = window.findChild<QWidget*>(QStringLiteral("gplLogin"));
    QWidget* front = nullptr;
    // Qt keeps sibling widgets in stacking order, the topmost last, so the last visible child
    // found is the one in front.
    for (QObject* o : layer->parentWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) front = w;
    EXPECT_EQ(front, layer);
    EXPECT_FALSE(window.UserMenu()->isVisible());

    // A window asked for a part before any paint builds it at once.
    TViewMainR7XOffice unshown;
    EXPECT_FALSE(unshown.IsWorkspaceBuilt());
    ASSERT_NE(unshown.TopBar(), nullptr);
    EXPECT_TRUE(unshown.IsWorkspaceBuilt());
    EXPECT_NE(unshown.findChild<QWidget*>(QStringLiteral("tcMain")), nullptr);
}

TEST_F(ShellMainWindow, TheConnectionShowsCloudForAnyHostOfTheCloud) {
    auto& rest = TSysVarRestConnection::GetInstance();
    const QString host = rest.StoredHost();
    struct TCase {
        const char* Host;
        const char* Shown;
    };
    // The test deployment's cloud host is api.test.invalid.
    const TCase cases[] = {{"api.test.invalid", "CLOUD"}, {"eu1.api.test.invalid", "CLOUD"}, {"10.0.0.5", "10.0.0.5"}};
    // The cloud's host and a subdomain of it both show as CLOUD; any other host shows as it is
    // stored.
    for (const TCase& c : cases) {
        rest.SetHost(QString::fromUtf8(c.Host));
        EXPECT_EQ(TViewMainR7XOffice::ConnectionText(), QStringLiteral("Ligação: %1\\1234").arg(QString::fromUtf8(c.Shown))) << c.Host;
    }
    rest.SetHost(host);
}

TEST_F(ShellMainWindow, ASignInShowsTheWorkspaceWithThePersonsHeader) {
    SignIn(QStringLiteral("gestor@demo.vantor"));
    EXPECT_FALSE(FWindow->IsLoginShown());
    EXPECT_FALSE(FWindow->IsBlurred());
    EXPECT_TRUE(FWindow->IdleTimer()->isActive());
    EXPECT_TRUE(FWindow->RatingTimer()->isActive());
    EXPECT_EQ(FWindow->lblStaffName()->text(), QStringLiteral("Helena Gestora"));
    EXPECT_TRUE(FWindow->StaffPhotoTinted());  // no photo: the generic picture
    // The list is exact: a shortcut too many fails as well as one missing.
    EXPECT_EQ(FWindow->VisibleShortcuts(), (QStringList{QStringLiteral("lbiNewMember"), QStringLiteral("lbiNewSale")}));
    EXPECT_TRUE(FWindow->SearchControlsVisible());
    EXPECT_EQ(FWindow->lblClub()->text(), TSysVarSettingsVantor::GetInstance().ClubName());
}

// The demo company runs the new agenda and class enrolments: both switches
// are read at the sign-in (whatever this computer held before), and the
// screens they govern show: a member's enrolments tab, "Turmas" in the
// settings menu.
TEST_F(ShellMainWindow, TheDemoSignInTurnsOnTheNewAgendaAndClassEnrolments) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Kept to be put back at the end, since these settings belong to the whole process.
    const bool enrolments = s.UseSchCEnt(), calendar = s.NewCalendarEnabled();
    const QString version = s.RecVersion();
    // Switched off first, so that finding them on after the sign-in can be the work of the server
    // alone.
    s.SetUseSchCEnt(false);
    s.SetNewCalendarEnabled(false);
    s.SetRecVersion(QString());  // the server's settings are read again
    SignIn(QStringLiteral("gestor@demo.vantor"));
    ASSERT_FALSE(FWindow->IsLoginShown());
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(s.UseSchCEnt());
    EXPECT_TRUE(s.NewCalendarEnabled());

    FWindow->MenuEntryClick(QStringLiteral("lbiParentSettings"));
    auto* menu = qobject_cast<TFrameExtraMenu*>(FWindow->ActiveFrame());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->Button(QStringLiteral("Aulas/Horários"), QStringLiteral("Turmas")), nullptr);

    TMember member;
    // The id is looked up by the member's code, because the ids of the demo data are not fixed. A
    // code that is not found gives 0, which the next check stops.
    member.SetId(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00002'")).toLongLong());
    ASSERT_GT(member.Id(), 0);
    // The member handed over carries nothing but its id; the editor loads the rest, hence the
    // wait.
    FWindow->OpenRecord(&member, true);
    auto* editor = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !editor->IsLoadingData(); }, 20000));
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(editor->tcClient()->isTabVisible(TFrameMemberCRUD::tiSchCEnt));
    EXPECT_EQ(editor->tcClient()->tabText(TFrameMemberCRUD::tiSchCEnt), QStringLiteral("Turmas"));

    // The editor is closed before the switches that decide its tabs change back.
    FWindow->Workspace()->RemoveAllTabs();
    s.SetUseSchCEnt(enrolments);
    s.SetNewCalendarEnabled(calendar);
    s.SetRecVersion(version);
}

TEST_F(ShellMainWindow, ATrainersShortcutsHoldOnlyTheTraining) {
    SignIn(QStringLiteral("treinador@demo.vantor"));
    ASSERT_FALSE(FWindow->IsLoginShown());
    EXPECT_EQ(FWindow->VisibleShortcuts(), QStringList{QStringLiteral("lbiNewTraining")});
    EXPECT_FALSE(FWindow->SearchControlsVisible());  // a trainer may not open the member search
}

TEST_F(ShellMainWindow, TheIdleLockKeepsTheTabsForTheSameUser) {
    TSysVarSettingsVantor::GetInstance().SetIdleTime(5);
    SignIn(QStringLiteral("gestor@demo.vantor"));
    OpenSale();
    // An edit marked by hand, to see further down whether the very same tab survived the lock.
    FWindow->Workspace()->ContainerAt(0)->Frame()->SetHasUserChanges(true);
    // Four minutes of an idle time of five leave the window open. The one added below makes
    // exactly five, and that is enough: the limit itself locks.
    MinutesPass(4);
    FWindow->IdleTimerTimer();
    EXPECT_FALSE(FWindow->IsLoginShown());
    MinutesPass(1);
    FWindow->IdleTimerTimer();
    ASSERT_TRUE(FWindow->IsLoginShown());
    EXPECT_TRUE(FWindow->IsBlurred());
    EXPECT_FALSE(FWindow->IdleTimer()->isActive());
    // Unlike at the start, the ID cannot be changed here: the lock belongs to the account in use.
    EXPECT_FALSE(FWindow->LoginFrame()->Edit(TLoginField::GymID)->isEnabled());
    EXPECT_EQ(FWindow->Workspace()->count(), 1);
    SignIn(QStringLiteral("gestor@demo.vantor"));
    EXPECT_FALSE(FWindow->IsLoginShown());
    ASSERT_EQ(FWindow->Workspace()->count(), 1);
    // Still marked: the tab was kept as it was and not opened anew.
    EXPECT_TRUE(FWindow->Workspace()->ContainerAt(0)->Frame()->GetHasUserChanges());
}

TEST_F(ShellMainWindow, AnotherUserUnlockingStartsCleanAfterAskingAboutChanges) {
    // Zero does not switch the lock off; it makes the first check lock.
    TSysVarSettingsVantor::GetInstance().SetIdleTime(0);
    SignIn(QStringLiteral("gestor@demo.vantor"));
    OpenSale();
    OpenSale();
    // The second of two tabs is marked: a single edited tab anywhere must be enough for the
    // question.
    FWindow->Workspace()->ContainerAt(1)->Frame()->SetHasUserChanges(true);
    FWindow->IdleTimerTimer();  // no input for 0 minutes is enough
    ASSERT_TRUE(FWindow->IsLoginShown());
    SignIn(QStringLiteral("comercial@demo.vantor"));
    // The new user is asked before the old user's edits go; "Não" keeps the layer.
    ASSERT_NE(Question(), nullptr);
    EXPECT_TRUE(FWindow->IsLoginShown());
    Question()->btn2->click();
    EXPECT_TRUE(FWindow->IsLoginShown());
    // Refusing keeps both tabs, so the first user can still come back to the edits.
    EXPECT_EQ(FWindow->Workspace()->count(), 2);
    // The refused sign-in is not kept in wait: the other user has to sign in again to be asked
    // again.
    SignIn(QStringLiteral("comercial@demo.vantor"));
    ASSERT_NE(Question(), nullptr);
    Question()->btn1->click();
    EXPECT_FALSE(FWindow->IsLoginShown());
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    EXPECT_EQ(FWindow->lblStaffName()->text(), QStringLiteral("Eduardo Comercial"));
}

TEST_F(ShellMainWindow, EndingTheSessionAsksAboutChangesAndForgetsTheUser) {
    SignIn(QStringLiteral("gestor@demo.vantor"));
    OpenSale();
    FWindow->Workspace()->ContainerAt(0)->Frame()->SetHasUserChanges(true);
    FWindow->EndSessionClick();
    ASSERT_TRUE(FWindow->IsEndSessionShown());
    // Two questions follow each other: first whether to end the session, then whether the edits
    // may go. Refusing the second one cancels the end of the session too.
    FWindow->EndSessionDialog()->btn1->click();  // "Sim, terminar sessão"
    ASSERT_TRUE(FWindow->IsCloseTabConfirmationShown());
    FWindow->CloseTabDialog()->btn2->click();  // keep the edits
    EXPECT_EQ(FWindow->Workspace()->count(), 1);
    EXPECT_FALSE(FWindow->IsLoginShown());

    // Taken before the end, because the client forgets the id and the server is asked about it
    // below.
    const QString ended = TSysConnection::GetInstance().RestSessionId();
    FWindow->EndSessionClick();
    FWindow->EndSessionDialog()->btn1->click();
    // The edits were kept the first time, so the question about them comes again.
    FWindow->CloseTabDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    EXPECT_TRUE(FWindow->IsLoginShown());
    EXPECT_TRUE(FWindow->IsBlurred());
    auto& session = TSysConnection::GetInstance();
    EXPECT_FALSE(session.IsLogged());
    EXPECT_TRUE(session.RestSessionId().isEmpty());
    EXPECT_TRUE(session.Password().isEmpty());
    EXPECT_EQ(session.EntityId(), TSysConnection::NoEntityId);
    // The server's session is over too.
    auto connection = session.RestInitialize(false);
    // The old id is put on a new connection by hand. If the session had ended on the client alone,
    // the server would still answer the call.
    connection->DSRestConnection1()->SetSessionID(ended);
    EXPECT_THROW(connection->SMCompanyClient()->GetAll(), std::exception);
}

// A sign-out writes nothing to the sign-in log: the calls made after it
// (the login form's club list, a screen's last load, a poll) go without a
// session instead of signing in with the emptied credentials (each such
// attempt was a refused row); the next sign-in writes one row.
TEST_F(ShellMainWindow, ASignOutLeavesNoRowInTheSignInLog) {
    SignIn(QStringLiteral("gestor@demo.vantor"));
    ASSERT_TRUE(ShellTest::Settle());
    // Counted in the database itself, so attempts that were refused are counted too.
    const auto rows = [] { return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"ULogin\"")).toLongLong(); };
    // Taken after the jobs of the sign-in have settled, so that its own row is already in the
    // count.
    const qint64 before = rows();
    FWindow->EndSessionClick();
    FWindow->EndSessionDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_TRUE(FWindow->IsLoginShown());
    FWindow->LoginFrame()->ViewModel().LoadClubs();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(FWindow->LoginFrame()->ViewModel().Clubs().isEmpty()) << "the club list needs no session";
    // Called twice, so that a refused first call which led the second to sign in again would also
    // show.
    for (int call = 0; call < 2; ++call) {
        try {
            auto connection = TSysConnection::GetInstance().RestInitialize();
            connection->SMCompanyClient()->GetAll();
        } catch (const std::exception&) {
            // Refused without a session: what matters is that nobody signed in.
        }
        EXPECT_FALSE(TSysConnection::GetInstance().IsLogged());
    }
    EXPECT_EQ(rows(), before) << "no attempt after the sign-out";
    SignIn(QStringLiteral("gestor@demo.vantor"));
    ASSERT_TRUE(ShellTest::Settle());
    // Exactly one row more: neither the calls in between nor the sign-in itself leave extra ones.
    EXPECT_EQ(rows(), before + 1);
}

TEST_F(ShellMainWindow, ChangingClubForgetsTheClubAndAsksForOne) {
    SignIn(QStringLiteral("gestor@demo.vantor"));
    OpenSale();
    FWindow->ChangeClubClick();
    // The dialog is the one that ends a session; the tag is what tells a change of club from a
    // plain sign-out.
    EXPECT_EQ(FWindow->EndSessionTag(), 1);
    // The open sale has no edits, so this one answer is enough and no second question follows.
    FWindow->EndSessionDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The id is 0 and the name becomes the request to choose a club, so the header and the login
    // page can show the same text.
    EXPECT_EQ(s.ClubId(), 0);
    EXPECT_EQ(s.ClubName(), QStringLiteral("Selecione um clube"));
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    EXPECT_TRUE(FWindow->IsLoginShown());
    EXPECT_EQ(Login().Page(), TLoginPage::AccountSelect);
    EXPECT_EQ(Login().ClubText(), QStringLiteral("Selecione um clube"));
}

TEST_F(ShellMainWindow, TheLoginsCloseButtonEndsTheProgram) {
    FWindow->LoginFrame()->btnClose()->click();
    // Closing the window is as far as the test can see the end; the window object lives on and is
    // shown again below.
    EXPECT_FALSE(FWindow->isVisible());
    FWindow->show();
    SignIn(QStringLiteral("gestor@demo.vantor"));
    // Here someone is signed in and the layer shows the password page; its close button must end
    // the program just the same and not return to the workspace.
    FWindow->ChangePasswordClick();
    ASSERT_TRUE(FWindow->IsLoginShown());
    EXPECT_EQ(Login().Page(), TLoginPage::ChangePassword);
    FWindow->LoginFrame()->btnClose()->click();
    EXPECT_FALSE(FWindow->isVisible());
}

// After a sign-in the update server is asked; the assistant comes only for a
// newer release, without "Atualizar mais tarde" when the update is due.
TEST_F(ShellMainWindow, TheUpdateAssistantComesOnlyForANewerRelease) {
    FakeUpdateServer updates;
    TShellUpdate::SetBaseUrl(updates.BaseUrl());
    updates.SetFile("/Beta.txt", "");
    // The older release comes first, so that an assistant left open by the newer one cannot spoil
    // the other round. The version 4.1.161 must not count as newer, 4.1.162 must.
    for (const char* version : {"4.1.161", "4.1.162"}) {
        updates.SetFile("/Freshet.ini", QByteArray("[R7XVantor]\nAppName=Vantor\nAppFileName=VantorSetup.exe\nAppFilePath=") +
                                            updates.BaseUrl().toUtf8() + "/files/\nAppVersion=" + version + "\n");
        // A sign-in is what asks the update server, so each round ends the session and signs in
        // again. The release file has to be in place before that.
        FWindow->EndSessionClick();
        FWindow->EndSessionDialog()->btn1->click();
        ASSERT_TRUE(ShellTest::Settle());
        SignIn(QStringLiteral("gestor@demo.vantor"));
        ASSERT_TRUE(ShellTest::WaitFor([&] { return !FWindow->IsLoginShown(); }));
        ASSERT_TRUE(ShellTest::Settle());
        const bool newer = QByteArray(version) == "4.1.162";
        EXPECT_EQ(FWindow->IsUpdateAssistantShown(), newer) << version;
        EXPECT_EQ(FWindow->btnNewVersion()->isVisible(), newer) << version;
    }
    TShellUpdate::SetBaseUrl(QString());
    // This update may wait, so the button to put it off is there; the test of the mandatory one
    // expects the opposite.
    EXPECT_FALSE(FWindow->UpdateAssistant()->btnDismiss()->isHidden());
    EXPECT_TRUE(FWindow->UpdateAssistant()->Message().startsWith(QStringLiteral("Uma nova versão está disponível.")));
    // Putting it off closes the assistant and leaves the menu usable, while the button in the
    // header stays as the way to open it again.
    FWindow->UpdateAssistant()->btnDismiss()->click();
    EXPECT_FALSE(FWindow->IsUpdateAssistantShown());
    EXPECT_TRUE(FWindow->SideMenu()->isEnabled());
    FWindow->btnNewVersion()->click();
    EXPECT_TRUE(FWindow->IsUpdateAssistantShown());
}

TEST_F(ShellMainWindow, AMandatoryUpdateLeavesNoWayButTheUpdate) {
    auto& app = TSysInitApp::GetInstance();
    // The state is set by hand, without an update server: what is tried is how the window shows
    // it.
    app.SetNewUpdateAvailable(true);
    app.SetUpdateIsMandatory(true);
    app.SetUpdateMessage(QStringLiteral("Uma nova versão está disponível.\r\nDescarregar nova versão e instalar."));
    FWindow->NewVersionAvailable();
    ASSERT_TRUE(FWindow->IsUpdateAssistantShown());
    EXPECT_TRUE(FWindow->UpdateAssistant()->btnDismiss()->isHidden());
    EXPECT_TRUE(FWindow->UpdateAssistant()->btnClose()->isHidden());
    EXPECT_FALSE(FWindow->SideMenu()->isEnabled());
    EXPECT_FALSE(FWindow->btnNewMenu()->isEnabled());
    // Qt lets a hidden button be clicked from code, so hiding it is not enough: the assistant must
    // stay open even when the click arrives.
    FWindow->UpdateAssistant()->btnClose()->click();
    EXPECT_TRUE(FWindow->IsUpdateAssistantShown());
    // The flags belong to the whole process; left on, they would lock the windows of later tests.
    app.SetNewUpdateAvailable(false);
    app.SetUpdateIsMandatory(false);
}

TEST(ShellErrorHook, AnErrorNothingCaughtIsShownInTheMessageBox) {
    // Records the texts instead of opening a dialog, which would wait for a person.
    struct TBox : ISysMessageBox {
        QStringList Shown;
        void ShowMessage(const QString& aText) override { Shown << aText; }
    };
    auto box = std::make_shared<TBox>();
    TSysAppException::GetInstance().SetMessageBox(box);
    QObject receiver;
    // With nothing thrown the handler's own result is passed on, and the box stays empty.
    EXPECT_TRUE(TVantorApplication::Deliver(&receiver, [] { return true; }));
    EXPECT_FALSE(TVantorApplication::Deliver(&receiver, []() -> bool { throw ESysError(QStringLiteral("Falhou a gravação.")); }));
    // A thrown number is not a standard exception and has no text. It must be caught all the same
    // and be shown with some message.
    EXPECT_FALSE(TVantorApplication::Deliver(&receiver, []() -> bool { throw 42; }));
    // Taken out before the checks, because a failed ASSERT would leave the test at once. The
    // test's own pointer keeps the box alive.
    TSysAppException::GetInstance().SetMessageBox(nullptr);
    ASSERT_EQ(box->Shown.size(), 2);
    EXPECT_EQ(box->Shown[0], QStringLiteral("Falhou a gravação."));
    EXPECT_FALSE(box->Shown[1].isEmpty());
}

TEST(ShellStartOptions, TheOptionsAreReadOrRefused) {
    // The first entry is the program's name, as on a real command line. The protocol is stored in
    // lower case and the account in upper case, however they were typed.
    const TStartOptions good = TShellStart::ParseOptions(
        {QStringLiteral("Vantor"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
         QStringLiteral("8211"), QStringLiteral("--protocol"), QStringLiteral("HTTP"), QStringLiteral("--account"),
         QStringLiteral("demo")});
    EXPECT_TRUE(good.Error.isEmpty());
    EXPECT_EQ(good.Port, 8211);
    EXPECT_EQ(good.Protocol, QStringLiteral("http"));
    EXPECT_EQ(good.Account, QStringLiteral("DEMO"));
    // Refused are port 0, a port above 65535, an unknown protocol, an option without its value and
    // an unknown option.
    for (const QStringList& bad : {QStringList{QStringLiteral("V"), QStringLiteral("--port"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("V"), QStringLiteral("--port"), QStringLiteral("70000")},
                                   QStringList{QStringLiteral("V"), QStringLiteral("--protocol"), QStringLiteral("ftp")},
                                   QStringList{QStringLiteral("V"), QStringLiteral("--host")},
                                   QStringList{QStringLiteral("V"), QStringLiteral("--what")}})
        EXPECT_FALSE(TShellStart::ParseOptions(bad).Error.isEmpty()) << bad.join(u' ').toStdString();
}

// The program's start: Portuguese (Portugal) for Qt's own texts and for the
// number editors, and Qt's base catalogue asked. The look it sets is put back
// after, for the other tests of this process.
TEST(ShellStart, TheApplicationSpeaksPortugueseOfPortugal) {
    // A locale made without arguments is a copy of the default at that moment, so this holds the
    // one to go back to.
    const QLocale before;
    const QString sheet = qApp->styleSheet();
    const QPalette palette = qApp->palette();
    const QFont font = qApp->font();
    TShellStart::PrepareApplication(*qApp);
    EXPECT_EQ(QLocale().language(), QLocale::Portuguese);
    EXPECT_EQ(QLocale().territory(), QLocale::Portugal);
    // A decimal comma and no separator for the thousands.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1234,50")) << "numbers as the settings write them";
    // Known words of Qt's base catalogue and of the European words over it.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Detail View"), QStringLiteral("Vista Detalhada"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:"), QStringLiteral("Ficheiros do tipo:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Guardar"));
    // The translations go first, then the look and the locale kept above.
    QtTranslations::Remove(*qApp);
    qApp->setStyleSheet(sheet);
    qApp->setPalette(palette);
    qApp->setFont(font);
    QLocale::setDefault(before);
    // With no catalogue installed Qt returns the source text, which shows that the removal worked.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
