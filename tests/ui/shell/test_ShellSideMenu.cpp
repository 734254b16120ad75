// The side menu: the icon bar and the full menu, parents opening and
// closing their entries one at a time, the permission of a parent, the
// class-group analysis behind its setting, and the colours of the foot.

#include "Shell.Menu.h"
#include "Shell.SideMenu.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Clicks a real side menu through the calls its own buttons would make and reads back item
// heights, tags and hidden states. The fixture stands in for the rest of the program: its fields
// answer the menu's permission and setting questions and collect its messages, so a case changes a
// field, clicks, then looks. Each test gets a fresh fixture and so starts on the icon bar with
// nothing open. The colour case also writes to the shared settings object and must put it back.
// The last test needs no menu: it walks the static entry table and compares each request with its
// entry.
class ShellSideMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // The three callbacks capture the fixture and read its fields when called, so a case may
        // change FDenied or FUseSchCEnt after SetUp and the next question gets the new answer.
        FMenu.HasPermission = [this](int aId) { return !FDenied.contains(aId); };
        FMenu.ShowInfo = [this](const QString& aText) { FMessages << aText; };
        FMenu.UseSchCEnt = [this] { return FUseSchCEnt; };
        FMenu.Build();
        FMenu.ResetHeights();
    }

    int Height(const QString& aName) const { return FMenu.Item(aName)->ItemHeight(); }
    int Tag(const QString& aName) const { return FMenu.Item(aName)->Tag(); }
    // The parents open now.
    QStringList OpenParents() const {
        // Collects every parent whose tag is 1, so comparing the result with a one-element list
        // also proves that no other parent stayed open.
        QStringList open;
        for (const QString& p : TShellMenu::ParentsWithSubEntries())
            if (Tag(p) == 1) open << p;
        return open;
    }
    void ExpectSubEntries(const QString& aParent, int aHeight) const {
        for (const QString& name : TShellMenu::SubEntriesOf(aParent))
            if (name != QLatin1String("lbiClassDtDashboard")) {
                EXPECT_EQ(Height(name), aHeight) << name.toStdString();
            }
    }

    TSideMenu FMenu;
    QList<int> FDenied;
    QStringList FMessages;
    bool FUseSchCEnt = true;
};

TEST_F(ShellSideMenu, StartsAsTheIconBarWithParentsShownAndEntriesFolded) {
    EXPECT_FALSE(FMenu.IsPanel());
    EXPECT_EQ(FMenu.width(), TSideMenu::BarWidth);
    EXPECT_EQ(FMenu.DrawerImage(), 14);
    // No test here shows the menu, so isVisible would be false for every part; isHidden tells each
    // widget's own state.
    EXPECT_TRUE(FMenu.grdFooterMenu()->isHidden());
    int parents = 0;
    for (TSideMenuItem* item : FMenu.Items()) {
        if (item->HasImage()) {
            ++parents;
            EXPECT_EQ(item->ItemHeight(), 52) << item->Name().toStdString();
            EXPECT_FALSE(item->isHidden());
        } else {
            EXPECT_EQ(item->ItemHeight(), 0) << item->Name().toStdString();
            EXPECT_TRUE(item->isHidden());
        }
        EXPECT_EQ(item->Tag(), 0);
    }
    EXPECT_EQ(parents, 10);  // every parent entry of the menu, three of them without entries
}

TEST_F(ShellSideMenu, OpeningAParentClosesTheOpenOneAndASecondClickClosesIt) {
    FMenu.DrawerClick();
    ASSERT_TRUE(FMenu.IsPanel());
    EXPECT_EQ(FMenu.DrawerImage(), 37);
    FMenu.ParentClick(QStringLiteral("lbiParentEntity"));
    ExpectSubEntries(QStringLiteral("lbiParentEntity"), 32);
    EXPECT_EQ(OpenParents(), QStringList{QStringLiteral("lbiParentEntity")});

    FMenu.ParentClick(QStringLiteral("lbiParentDashboard"));
    ExpectSubEntries(QStringLiteral("lbiParentEntity"), 0);
    ExpectSubEntries(QStringLiteral("lbiParentDashboard"), 32);
    EXPECT_EQ(OpenParents(), QStringList{QStringLiteral("lbiParentDashboard")});

    // The same parent again, now open: this click folds it instead of opening it.
    FMenu.ParentClick(QStringLiteral("lbiParentDashboard"));
    ExpectSubEntries(QStringLiteral("lbiParentDashboard"), 0);
    EXPECT_TRUE(OpenParents().isEmpty());
}

TEST_F(ShellSideMenu, AParentOnTheIconBarOpensTheFullMenuWithItsEntries) {
    // No drawer click comes first: this one click must both widen the menu and unfold the parent.
    FMenu.ParentClick(QStringLiteral("lbiParentSales"));
    EXPECT_TRUE(FMenu.IsPanel());
    EXPECT_FALSE(FMenu.grdFooterMenu()->isHidden());
    ExpectSubEntries(QStringLiteral("lbiParentSales"), 32);
    EXPECT_EQ(OpenParents(), QStringList{QStringLiteral("lbiParentSales")});
}

TEST_F(ShellSideMenu, BackToTheIconBarEveryParentCloses) {
    FMenu.DrawerClick();
    FMenu.ParentClick(QStringLiteral("lbiParentWorkout"));
    FMenu.DrawerClick();
    EXPECT_FALSE(FMenu.IsPanel());
    EXPECT_TRUE(OpenParents().isEmpty());
    for (TSideMenuItem* item : FMenu.Items()) EXPECT_EQ(item->ItemHeight(), item->HasImage() ? 52 : 0);
}

TEST_F(ShellSideMenu, ClassGroupAnalysisShowsOnlyWithItsSetting) {
    for (const bool on : {true, false}) {
        FUseSchCEnt = on;
        FMenu.ResetHeights();
        FMenu.ParentClick(QStringLiteral("lbiParentDashboard"));
        EXPECT_EQ(Height(QStringLiteral("lbiClassDtDashboard")), on ? 32 : 0) << on;
        EXPECT_EQ(Height(QStringLiteral("lbiOtherDashboard")), 32);
        // Back to the icon bar, which closes the dashboard parent; left open, the next pass's
        // click would fold it and lbiOtherDashboard would read 0 instead of 32.
        FMenu.DrawerClick();
    }
}

TEST_F(ShellSideMenu, ARefusedParentSaysSoAndLeavesTheMenuAsItWas) {
    // Only the nutrition parent asks for 750, so the entity parent opens first and the refusal
    // that follows must not fold it.
    FDenied = {750};
    FMenu.DrawerClick();
    FMenu.ParentClick(QStringLiteral("lbiParentEntity"));
    FMenu.ParentClick(QStringLiteral("lbiParentNutrition"));
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Utilizador sem permissões para esta operação.")});
    EXPECT_EQ(OpenParents(), QStringList{QStringLiteral("lbiParentEntity")});
    ExpectSubEntries(QStringLiteral("lbiParentNutrition"), 0);
    ExpectSubEntries(QStringLiteral("lbiParentEntity"), 32);
}

TEST_F(ShellSideMenu, TheFootIsWhiteUnlessTheMenuHasTheClubsColour) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The settings object outlives this test, so the club colour is kept here and restored at the
    // end; the checks in the loop are EXPECTs, which do not return before that.
    const QString side = s.MenuSideColor();
    const QString club = s.ClubColor();
    struct TCase {
        QString Club;
        bool White;
    };
    // With the club colour equal to the menu's side colour the foot takes the menu's font colour;
    // with a different one it turns white.
    for (const TCase& c : {TCase{side, false}, TCase{QStringLiteral("$FF123456"), true}}) {
        s.SetClubColor(c.Club);
        FMenu.ApplyStyle();
        const QColor expected = c.White ? QColor(Qt::white) : TAppStyle::SettingColor(QStringLiteral("MenuFontColor"));
        EXPECT_EQ(TAppStyle::TextColor(FMenu.lblSignature1()), expected) << c.Club.toStdString();
        EXPECT_EQ(TAppStyle::TextColor(FMenu.lblSignature2()), expected) << c.Club.toStdString();
        EXPECT_EQ(TSideMenu::SignatureWhite(), c.White);
    }
    s.SetClubColor(club);
}

// Every entry that opens a screen asks a permission before anything else, and
// the screen it opens asks the same one (the settings menu guards each of its
// tabs instead; the message centre asks none, its sending and export
// options do).
TEST(ShellMenuEntries, EveryEntryThatOpensAScreenAsksThePermissionOfThatScreen) {
    TMenuContext c;
    // A fixed moment, so requests that depend on the time come out the same on every run.
    c.Now = TDateTime::EncodeDateTime(2026, 3, 18, 10, 30, 0, 0);
    c.NewCalendarEnabled = true;
    int opening = 0;
    for (const TMenuEntry& e : TShellMenu::Entries()) {
        if (!e.Request) continue;
        SCOPED_TRACE(e.Name.toStdString());
        ++opening;
        const TScreenRequest r = e.Request(c);
        EXPECT_FALSE(r.Screen.isEmpty());
        if (e.Name == QLatin1String("lbiParentSettings") || e.Name == QLatin1String("lbiMessageCenter")) {
            EXPECT_EQ(e.Permission, 0);
            continue;
        }
        // Without this, an entry and a screen that both ask 0 would pass the comparison below.
        EXPECT_GT(e.Permission, 0);
        EXPECT_EQ(r.Permission, e.Permission);
    }
    // Keeps the loop from passing on a nearly empty table; the two exempt entries are counted too.
    EXPECT_GT(opening, 40);
}

}  // namespace
