#pragma once
// What the shell's suites share: the stand-in server signed in as the demo
// manager, the tab settings put back after each test, signing in as another
// demo login, the login layer's start (nobody signed in), and waiting for
// the screens' jobs and the sign-in's posts.

#include "DataClientStandIn.h"
#include "Frame.LoginV2.h"
#include "Frame.Member.CRUD.h"
#include "Rest.Connection.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Shell.UserCache.h"
#include "Sys.Connection.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.LoginV2.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace ShellTest {

// Events are processed until aDone holds or aMs passed; whether it held.
template <typename F>
bool WaitFor(F aDone, int aMs = 60000) {
    QElapsedTimer t;
    t.start();
    while (!aDone()) {
        if (t.elapsed() > aMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // An idle pool answers at once: then a short sleep, not a spin.
        if (QThreadPool::globalInstance()->waitForDone(5)) QThread::msleep(1);
    }
    return true;
}

// Every screen job and every post of the sign-in threads has come back.
inline bool Settle() {
    return WaitFor([] {
        QCoreApplication::processEvents();
        return TTaskRunner::Outstanding() == 0 && QThreadPool::globalInstance()->activeThreadCount() == 0;
    });
}

// A menu entry clicked in the main window: the screen it made active.
template <class T>
T* OpenFromMenu(TViewMainR7XOffice& aWindow, const char* aEntry) {
    aWindow.MenuEntryClick(QString::fromLatin1(aEntry));
    EXPECT_TRUE(Settle());
    auto* screen = qobject_cast<T*>(aWindow.ActiveFrame());
    EXPECT_NE(screen, nullptr) << aEntry;
    return screen;
}

// The member's editor in a tab of the main window, loaded.
inline TFrameMemberCRUD* OpenMember(TViewMainR7XOffice& aWindow, qint64 aMember) {
    TMember record;
    record.SetId(aMember);
    aWindow.OpenRecord(&record, false);
    auto* editor = qobject_cast<TFrameMemberCRUD*>(aWindow.ActiveFrame());
    EXPECT_NE(editor, nullptr);
    if (!editor) return nullptr;
    EXPECT_TRUE(WaitFor([editor] { return !editor->IsLoadingData(); }) && Settle());
    EXPECT_EQ(editor->MemberId(), aMember);
    return editor;
}

// The login page's user and password typed, then "ENTRAR", its posts back.
inline void EnterNewLogin(TViewModelLoginV2& aVm, const QString& aEmail, const QString& aPassword) {
    aVm.SetField(TLoginField::NewUser, aEmail);
    aVm.SetField(TLoginField::NewUserPassword, aPassword);
    aVm.EnterNewLogin();
    ASSERT_TRUE(Settle());
}

// "Entrar com outro utilizador" and its "ENTRAR".
inline void EnterAsOtherUser(TViewModelLoginV2& aVm, const QString& aEmail, const QString& aPassword) {
    aVm.OtherUser();
    EnterNewLogin(aVm, aEmail, aPassword);
}

// Signs in through the window's login layer, as a person would: the first
// club when none is chosen yet, then the login with the demo password.
inline void SignInThroughLayer(TViewMainR7XOffice& aWindow, const QString& aEmail) {
    TViewModelLoginV2& vm = aWindow.LoginFrame()->ViewModel();
    if (TSysVarSettingsVantor::GetInstance().ClubId() == 0) {
        vm.LoadClubs();
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(vm.Clubs().isEmpty());
        vm.PickClub(vm.Clubs().first().Id, vm.Clubs().first().Name);
        ASSERT_TRUE(Settle());
    }
    if (vm.Page() != TLoginPage::NewLogin) vm.OtherUser();
    EnterNewLogin(vm, aEmail, TVantorService::DemoPassword());
}

class ShellStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        DCTest::TStandInFixture::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        FMultiTab = s.MultiTab();
        FJustOne = s.JustOneTabPerFormType();
        FIdle = s.IdleTime();
        s.SetMultiTab(true);
        s.SetJustOneTabPerFormType(true);
    }
    void TearDown() override {
        Settle();
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetMultiTab(FMultiTab);
        s.SetJustOneTabPerFormType(FJustOne);
        s.SetIdleTime(FIdle);
        TDateTime::SetClock(nullptr);
        DCTest::TStandInFixture::TearDown();
    }

    // Signs the session in as another demo login (the demo password).
    static bool SignInAs(const QString& aEmail) {
        auto& session = TSysConnection::GetInstance();
        session.SetIsLogged(false);
        session.SetRestSessionId(QString());
        session.SetLogin(aEmail);
        session.SetPassword(TVantorService::DemoPassword());
        const std::unique_ptr<TRestConnection> first = session.RestInitialize();
        return session.IsLogged();
    }

private:
    bool FMultiTab = true;
    bool FJustOne = true;
    int FIdle = 0;
};

// What a suite of the login layer needs: the server's slow-down after
// repeated failures in tens of milliseconds rather than seconds (the lock
// walks go through it), and each test starting as the login layer does:
// nobody signed in, no club, no users saved on this computer.
class SignedOutStandIn : public ShellStandIn {
public:
    static void SetUpTestSuite() {
        gExtraOptions = [](TServerOptions& o) { o.SignInSlowMs = 20; };
        ShellStandIn::SetUpTestSuite();
        gExtraOptions = {};
    }

protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        auto& session = TSysConnection::GetInstance();
        session.SetIsLogged(false);
        session.SetRestSessionId(QString());
        session.SetLogin(QString());
        session.SetPasswordNoEncript(QString());
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetClubId(0);
        s.SetClubName(QStringLiteral("Selecione um clube"));
        QFile::remove(TUserCache::FileName(TSysVarRestConnection::GetInstance().UserNameGymId()));
    }
};

}  // namespace ShellTest
