// The side menu's button clicked right after a sign-in, as a person clicks
// it (pressed and released at its centre, nothing waited for once the login
// layer has gone): the menu opens, whoever had the window before and however
// that session ended. The same login back from the idle lock finds the menu
// as it left it, another login finds it closed; a screen still loading
// takes nothing from the button.

#include "Frame.MyDialog.h"
#include "Shell.SideMenu.h"
#include "ShellTestUtil.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString kMenuGestor = QStringLiteral("gestor@demo.vantor");
const QString kTreinador = QStringLiteral("treinador@demo.vantor");
const QString kNutricionista = QStringLiteral("nutricionista@demo.vantor");

class ShellMenuFirstClick : public ShellTest::SignedOutStandIn {
protected:
    void SetUp() override {
        SignedOutStandIn::SetUp();
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        ASSERT_TRUE(ShellTest::WaitFor([this] { return Vm().Page() == TLoginPage::AccountSelect; }, 10000));
        FMessages = std::make_unique<QSignalSpy>(&Vm(), &TViewModelLoginV2::Message);
        Vm().LoadClubs();
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_FALSE(Vm().Clubs().isEmpty());
        Vm().PickClub(Vm().Clubs().first().Id, Vm().Clubs().first().Name);
        ASSERT_TRUE(ShellTest::Settle());
    }
    void TearDown() override {
        ShellTest::Settle();
        FMessages.reset();
        FWindow.reset();
        SignedOutStandIn::TearDown();
    }
    TViewModelLoginV2& Vm() const { return FWindow->LoginFrame()->ViewModel(); }
    TSideMenu* Menu() const { return FWindow->SideMenu(); }
    QString LastMessage() const { return FMessages->isEmpty() ? QString() : FMessages->last().at(0).toString(); }

    // The login and the demo password typed on the page of another user,
    // "ENTRAR" clicked; back as soon as the login layer has gone.
    void SignIn(const QString& aEmail) {
        if (Vm().Page() != TLoginPage::NewLogin) Vm().OtherUser();
        ASSERT_EQ(Vm().Page(), TLoginPage::NewLogin);
        for (const auto& [name, text] : {std::pair{"edtNewUser", aEmail}, std::pair{"edtPasswordNewUser", TVantorService::DemoPassword()}}) {
            auto* edit = FWindow->LoginFrame()->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(edit, nullptr) << name;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
        }
        auto* enter = FWindow->LoginFrame()->findChild<QAbstractButton*>(QStringLiteral("btnNewLogin"));
        ASSERT_NE(enter, nullptr);
        QTest::mouseClick(enter, Qt::LeftButton);
        ASSERT_TRUE(ShellTest::WaitFor([this] { return !FWindow->IsLoginShown(); }, 20000))
            << aEmail.toStdString() << ": " << LastMessage().toStdString();
    }
    // Pressed and released at its centre.
    void ClickDrawer() {
        QToolButton* drawer = Menu()->btnDrawer();
        ASSERT_TRUE(drawer->isVisible() && drawer->isEnabled());
        const QPoint centre = drawer->rect().center();
        QTest::mousePress(drawer, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(drawer, Qt::LeftButton, {}, centre);
    }
    void ClickEntry(const char* aName) {
        TSideMenuItem* item = Menu()->Item(QLatin1String(aName));
        ASSERT_NE(item, nullptr) << aName;
        ASSERT_TRUE(item->isVisible()) << aName;
        QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
    }
    // The bar of icons with every parent closed, as the window first shows it.
    void ExpectFolded(const char* aWhen) const {
        EXPECT_FALSE(Menu()->IsPanel()) << aWhen;
        for (TSideMenuItem* item : Menu()->Items()) {
            if (!item->isEnabled()) continue;
            EXPECT_EQ(item->Tag(), 0) << aWhen << ": " << item->Name().toStdString();
            EXPECT_EQ(item->isVisible(), item->HasImage()) << aWhen << ": " << item->Name().toStdString();
        }
    }
    // The user menu's "Terminar sessão", confirmed.
    void EndSession() {
        QTest::mouseClick(FWindow->btnLogout(), Qt::LeftButton);
        auto* end = FWindow->findChild<QAbstractButton*>(QStringLiteral("lbiEndSession"));
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(end->isVisible());
        QTest::mouseClick(end, Qt::LeftButton);
        ASSERT_TRUE(FWindow->IsEndSessionShown());
        QTest::mouseClick(FWindow->EndSessionDialog()->btn1, Qt::LeftButton);
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_TRUE(FWindow->IsLoginShown());
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;
    std::unique_ptr<QSignalSpy> FMessages;
};

// One window, one login after the other, each leaving the full menu open
// with a parent's entries shown when its session ends.
TEST_F(ShellMenuFirstClick, TheFirstClickAfterEachSignInOpensTheMenu) {
    struct TCase {
        const QString& Login;
        const char* Parent;  // opened before the session ends
    };
    const TCase cases[] = {
        {kMenuGestor, "lbiParentEntity"},
        {kTreinador, "lbiParentWorkout"},
        {kNutricionista, "lbiParentNutrition"},
        {kTreinador, "lbiParentWorkout"},
        {kMenuGestor, "lbiParentSales"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Login.toStdString());
        SignIn(c.Login);
        ExpectFolded("signed in");
        ClickDrawer();
        EXPECT_TRUE(Menu()->IsPanel()) << "the first click opens the menu";
        ASSERT_TRUE(ShellTest::Settle());
        EXPECT_TRUE(Menu()->IsPanel()) << "and nothing that came after the sign-in closed it";
        EXPECT_FALSE(FWindow->IsInfoShown());
        ClickEntry(c.Parent);
        ASSERT_EQ(Menu()->Item(QLatin1String(c.Parent))->Tag(), 1);
        EndSession();
        ASSERT_TRUE(ShellTest::WaitFor([this] { return Vm().Page() == TLoginPage::AccountSelect; }, 10000));
    }
}

// The idle lock: the login that was working finds the menu as it left it;
// another login signing in on the lock finds it as the window first shows it.
TEST_F(ShellMenuFirstClick, TheLockKeepsTheMenuForItsOwnLoginOnly) {
    SignIn(kTreinador);
    ClickDrawer();
    ClickEntry("lbiParentWorkout");
    ASSERT_TRUE(Menu()->IsPanel());
    TSysVarSettingsVantor::GetInstance().SetIdleTime(0);
    FWindow->IdleTimerTimer();  // no input for 0 minutes is enough
    ASSERT_TRUE(FWindow->IsLoginShown());
    SignIn(kTreinador);
    EXPECT_TRUE(Menu()->IsPanel());
    EXPECT_EQ(Menu()->Item(QStringLiteral("lbiParentWorkout"))->Tag(), 1);
    EXPECT_TRUE(Menu()->Item(QStringLiteral("lbiTrainerMemberWallet"))->isVisible());

    FWindow->IdleTimerTimer();
    ASSERT_TRUE(FWindow->IsLoginShown());
    SignIn(kNutricionista);
    ExpectFolded("another login on the lock");
    ClickDrawer();
    EXPECT_TRUE(Menu()->IsPanel());
}

// A screen opened from the menu and still loading: the button opens the
// menu over it at once, and the answer that fills the screen leaves it open.
TEST_F(ShellMenuFirstClick, TheButtonAnswersWhileAScreenLoads) {
    SignIn(kTreinador);
    ClickDrawer();
    ClickEntry("lbiParentWorkout");
    ClickEntry("lbiTrainerMemberWallet");
    ASSERT_FALSE(FWindow->IsInfoShown()) << FWindow->InfoDialog()->MessageInfo().toStdString();
    TfrFrame* wallet = FWindow->ActiveFrame();
    ASSERT_NE(wallet, nullptr);
    ASSERT_FALSE(Menu()->IsPanel()) << "the entry closes the menu";
    ASSERT_TRUE(wallet->IsLoadingData()) << "the list is still on its way";
    ClickDrawer();
    EXPECT_TRUE(Menu()->IsPanel());
    ASSERT_TRUE(ShellTest::WaitFor([wallet] { return !wallet->IsLoadingData(); }) && ShellTest::Settle());
    EXPECT_TRUE(Menu()->IsPanel());
    EXPECT_EQ(FWindow->ActiveFrame(), wallet);
}

}  // namespace
