// The dashboard centre as the program builds it: tabs made once, on the
// first selection by a user with the tab's permission, through the tab
// makers; the denied tabs; "Diversos" and its buttons; placeholders of the
// tabs no area has built, and what `Vantor --unbuilt` says of them.

#include "DB.Client.AccReq.h"
#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "Shell.Menu.h"
#include "Sys.VarPermissions.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"
#include "../ScreenStandIn.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using T = TTabsDashboardCenter;
using FrameworkTest::PopupText;
using TPopup = TfrFrame::TBasePopup;

// Permissions, settings and tab makers live in process-wide singletons, so each test changes state
// that later suites see. SetUp saves or resets it, TearDown puts it back, and the host's callbacks
// record into members instead of opening windows.
class DashboardCentre : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FSpecific = settings.Specific();
        FNewCalendar = settings.NewCalendarEnabled();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // Records the tag in click order; the lambda holds this, so the centre must be gone before
        // the fixture is.
        callbacks->OpenOtherDashboard = [this](int aTag) { FOpened << aTag; };
        FHost.DashboardCenter = callbacks;
        FHost.SetTitle = [this](const QString& aTitle) { FTitle = aTitle; };
    }
    void TearDown() override {
        // The centre goes before the makers and settings change back, so no live centre sees them
        // switch.
        FCentre.reset();
        // The program's makers back (the sales tab's suites need theirs).
        for (T tab : FMade) TDashboardTabMakers::Remove(tab);
        // Runs after the removals, as the other order would take away the makers just restored. A
        // tab in FMade but not in FKept had no maker before the test and ends without one again.
        for (const auto& [tab, maker] : FKept) TDashboardTabMakers::Install(tab, maker);
        FKept.clear();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetSpecific(FSpecific);
        settings.SetNewCalendarEnabled(FNewCalendar);
        TScreenStandIn::TearDown();
    }
    // A test maker for a tab: counts the frames it makes.
    void Maker(T aTab) {
        FMade.push_back(aTab);
        // Only the program's maker is saved, as a copy, before Install replaces it. On a second
        // call for the same tab, Find gives the test's own lambda; keeping that would leave a
        // maker pointing at a dead fixture.
        if (const TDashboardTabMaker* kept = TDashboardTabMakers::Find(aTab); kept && !FKept.count(aTab)) FKept.emplace(aTab, *kept);
        TDashboardTabMakers::Install(aTab, [this, aTab](const TDashboardTabContext& aContext) -> TfrFrame* {
            ++FCount[int(aTab)];
            EXPECT_EQ(aContext.Host.DashboardCenter, FHost.DashboardCenter) << "the tab gets the centre's callbacks";
            return new TfrFrame(aContext.Parent);
        });
    }
    // Makes the centre through the screen factory, under its registered name. Tests that need
    // their own makers, permissions or settings set them first, because the tab named by the index
    // is already selected when this returns.
    TFrameDashboardCenter* Open(int aTabIndex) {
        TFrameFilterParams p;
        p.TabIndex = aTabIndex;
        TScreenArgs args;
        args.SetParams(p);
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDashboardCenter"));
        // An EXPECT with an early return, since gtest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(entry);
        if (!entry) return nullptr;
        // A second Open in one test destroys the earlier centre, so pointers to it or its children
        // are dead afterwards.
        FCentre.reset(dynamic_cast<TFrameDashboardCenter*>(entry->Make(FHost, args)));
        FCentre->resize(1366, 700);
        // Qt reports isVisible as true only under a shown window, and the button tests rely on
        // that. The fixed size above makes positions comparable between two centres.
        FCentre->show();
        return FCentre.get();
    }
    // Tabs have two numbers: the enum value, which goes in as TabIndex, and the position in
    // Tabs(), which CurrentTab and TabButton use. This turns the first into the second; Open(11),
    // for one, must leave CurrentTab at IndexOf(T::tdSalesV2).
    static int IndexOf(T aTab) {
        for (int i = 0; i < TFrameDashboardCenter::Tabs().size(); ++i)
            if (TFrameDashboardCenter::Tabs()[i].Tab == aTab) return i;
        return -1;
    }
    // Goes through the real button, so a selection takes the user's path. Open must have run
    // first.
    void Click(T aTab) { FCentre->TabButton(IndexOf(aTab))->click(); }

    TScreenHost FHost;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    std::vector<T> FMade;
    std::map<T, TDashboardTabMaker> FKept;
    // Keyed by the tab's enum value; reading a tab whose maker never ran adds it with 0, which is
    // what the tests expect to see.
    std::map<int, int> FCount;
    QList<int> FOpened;
    QString FTitle;
    bool FSpecific = false;
    bool FNewCalendar = false;
};

TEST_F(DashboardCentre, OpensOnTheNamedTabAndMakesOnlyItsFrame) {
    Maker(T::tdSalesV2);
    Maker(T::tdPerPay);
    TFrameDashboardCenter* c = Open(11);
    EXPECT_EQ(FTitle, QStringLiteral("Dashboard"));
    EXPECT_EQ(c->CurrentTab(), IndexOf(T::tdSalesV2));
    EXPECT_EQ(FCount[int(T::tdSalesV2)], 1);
    EXPECT_EQ(FCount[int(T::tdPerPay)], 0);
    EXPECT_NE(c->TabFrame(T::tdSalesV2), nullptr);
    EXPECT_EQ(c->TabFrame(T::tdSalesV2)->objectName(), QStringLiteral("FFrameDashboardCenterSalesV2"));
    EXPECT_EQ(c->TabFrame(T::tdPerPay), nullptr);
    // Quotas, sales, quotas again: one quotas frame, kept.
    Click(T::tdPerPay);
    // Ids are compared rather than pointers, because a new frame can be given the address of a
    // deleted one.
    const quint64 quotas = TestSupport::ObjectId(c->TabFrame(T::tdPerPay));
    ASSERT_NE(quotas, 0u);
    Click(T::tdSalesV2);
    Click(T::tdPerPay);
    EXPECT_EQ(FCount[int(T::tdPerPay)], 1);
    // Still 1 from the opening itself: going back to the sales tab reuses its frame.
    EXPECT_EQ(FCount[int(T::tdSalesV2)], 1);
    EXPECT_EQ(TestSupport::ObjectId(c->TabFrame(T::tdPerPay)), quotas);
    // The opener asks again on an open centre (one tab per kind).
    c->RefreshFrame([] { TFrameFilterParams p; p.TabIndex = 2; return p; }());
    // Index 2 names the quotas tab, which is already current, so the request must neither move the
    // selection nor make a second frame.
    EXPECT_EQ(c->CurrentTab(), IndexOf(T::tdPerPay));
    EXPECT_EQ(FCount[int(T::tdPerPay)], 1);
}

TEST_F(DashboardCentre, TabIndicesThatNameNoTabSelectNothing) {
    // None of these is the number of a tab. Nothing may be selected and no tab may count as dealt
    // with, the first one included.
    for (int index : {0, 1, 13, -1}) {
        TFrameDashboardCenter* c = Open(index);
        EXPECT_EQ(c->CurrentTab(), -1) << index;
        for (const TDashboardCenterTab& t : TFrameDashboardCenter::Tabs()) EXPECT_FALSE(c->TabDealtWith(t.Tab)) << index;
    }
}

TEST_F(DashboardCentre, ADeniedTabSaysSoAndMakesNothingEachTimeItIsSelected) {
    Maker(T::tdSalesV2);
    Maker(T::tdPerPay);
    // Denies 920, the quotas tab's permission, and leaves the sales tab allowed, so one centre
    // shows both outcomes.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#920;"));
    TFrameDashboardCenter* c = Open(2);
    EXPECT_EQ(PopupText(*c, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_EQ(c->TabFrame(T::tdPerPay), nullptr);
    // Hides the first message; otherwise the checks below could not tell a new popup from the old
    // one.
    c->AutoHideDialog();
    Click(T::tdSalesV2);
    EXPECT_NE(c->TabFrame(T::tdSalesV2), nullptr);
    EXPECT_FALSE(c->IsPopupOpen(TPopup::Info));
    // A refusal is not remembered the way a made frame is: the permission is checked again and the
    // message returns, with the maker still not called.
    Click(T::tdPerPay);
    EXPECT_EQ(PopupText(*c, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação.")) << "asked again";
    EXPECT_EQ(FCount[int(T::tdPerPay)], 0);
}

// The demo's salesman, whose role denies the entries dashboard (940): the
// side menu refuses its entry, the centre's tab says so and makes nothing,
// and the server refuses the tab's calls all the same.
TEST_F(DashboardCentre, TheDemoSalesmanGetsNoEntriesTabAndItsCallsAreRefused) {
    // Here the denial comes with the signed-in user's role, not from a list set by hand as in the
    // neighbouring tests.
    SignInAs(QStringLiteral("comercial@demo.vantor"));
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(940));
    const TMenuEntry* entries = TShellMenu::Find(QStringLiteral("lbiAccessAbsenceDashhboard"));
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->Permission, 940);
    TFrameDashboardCenter* c = Open(int(T::tdAccReq));
    ASSERT_EQ(c->CurrentTab(), IndexOf(T::tdAccReq));
    EXPECT_EQ(PopupText(*c, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_EQ(c->TabFrame(T::tdAccReq), nullptr);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    TDBClientAccReq client;
    const TDateTime from = TDateTime::EncodeDateTime(2020, 1, 1, 0, 0), to = TDateTime::EncodeDateTime(2030, 1, 1, 0, 0);
    // The client is called directly, past both the menu and the centre, so these refusals do not
    // depend on any check in the interface. Any exception type passes.
    EXPECT_ANY_THROW(client.GetAccessAbsenceViewSummary(-9999999, -9999999));
    EXPECT_ANY_THROW(client.GetAllForDashBoard(-9999999, -9999999, -9999999, -9999999, from, to, 1, -9999999, QString(), 1, false));
}

TEST_F(DashboardCentre, DiversosWithoutItsPermissionIsDisabled) {
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#999;"));
    TFrameDashboardCenter* c = Open(9);
    EXPECT_EQ(PopupText(*c, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    // This tab has no frame to hold back, so besides the message its panel of buttons is disabled.
    EXPECT_FALSE(c->rcOther->isEnabled());
}

TEST_F(DashboardCentre, DiversosButtonsAskTheMainWindowWithTheirTags) {
    // The button with tag 5 shows only with this setting on, and the loop below expects every
    // button visible.
    TSysVarSettingsVantor::GetInstance().SetSpecific(true);
    TFrameDashboardCenter* c = Open(9);
    EXPECT_TRUE(c->rcOther->isEnabled());
    for (const TDashboardOtherButton& b : TFrameDashboardCenter::OtherButtons()) {
        QPushButton* button = c->OtherButton(b.Tag);
        ASSERT_TRUE(button) << b.Name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.Caption));
        EXPECT_TRUE(button->isVisible()) << b.Name;
        button->click();
    }
    // One call per click, in the order OtherButtons() lists them, so this also pins the table to
    // tags 0 to 7 in ascending order.
    EXPECT_EQ(FOpened, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(DashboardCentre, WithoutSpecificItsButtonIsHiddenAndTheOthersKeepTheirPlaces) {
    TSysVarSettingsVantor::GetInstance().SetSpecific(true);
    TFrameDashboardCenter* with = Open(9);
    QMap<int, QPoint> places;
    // Positions are copied out now, because the second Open deletes this centre and its buttons.
    for (int tag = 0; tag < 8; ++tag) places[tag] = with->OtherButton(tag)->pos();
    TSysVarSettingsVantor::GetInstance().SetSpecific(false);
    TFrameDashboardCenter* c = Open(9);
    EXPECT_FALSE(c->OtherButton(5)->isVisible());
    // Every tag but 5. Equal positions show that the hidden button leaves its gap and the later
    // ones do not move up.
    for (int tag : {0, 1, 2, 3, 4, 6, 7}) {
        EXPECT_TRUE(c->OtherButton(tag)->isVisible()) << tag;
        EXPECT_EQ(c->OtherButton(tag)->pos(), places[tag]) << tag;
    }
}

TEST_F(DashboardCentre, TasksTabStaysEmptyWithTheOldCalendar) {
    Maker(T::tdTaskX);
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(false);
    TFrameDashboardCenter* c = Open(6);
    EXPECT_FALSE(c->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(FCount[int(T::tdTaskX)], 0);
    // Dealt with does not mean made: the tab counts as handled although its maker never ran and no
    // message was shown.
    EXPECT_TRUE(c->TabDealtWith(T::tdTaskX));
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    // A new centre starts with no tab dealt with, so the same index now reaches the maker and the
    // count goes from 0 to 1.
    TFrameDashboardCenter* on = Open(6);
    EXPECT_EQ(FCount[int(T::tdTaskX)], 1);
    EXPECT_NE(on->TabFrame(T::tdTaskX), nullptr);
}

TEST_F(DashboardCentre, ATabWithoutMakerShowsThePlaceholderAndIsListed) {
    // The NPS tab stands for a tab no area installed: its maker is taken away for the test.
    // (The fixture puts it back after the test.)
    if (const TDashboardTabMaker* m = TDashboardTabMakers::Find(T::tdNPS); m && !FKept.count(T::tdNPS)) FKept.emplace(T::tdNPS, *m);
    // The program's maker had to be saved by hand just above: by the time Maker runs further down,
    // Find has nothing left to save.
    TDashboardTabMakers::Remove(T::tdNPS);
    TFrameDashboardCenter* c = Open(12);
    const auto placeholders = c->findChildren<TUnbuiltPlaceholder*>();
    ASSERT_EQ(placeholders.size(), 1);
    EXPECT_EQ(placeholders.first()->Place().Name, QStringLiteral("TFrameDashboardCenterNPS"));
    EXPECT_TRUE(TUnbuilt::Listed(placeholders.first()->Place(), TUnbuilt::Collect()));
    // One line a tab still without maker; a tab given one leaves the list.
    QStringList listed;
    for (const TUnbuiltPlace& p : TFrameDashboardCenter::UnbuiltTabs()) listed << p.Name;
    // removeDuplicates returns how many entries it dropped, so 0 means each name was listed once.
    EXPECT_EQ(listed.removeDuplicates(), 0);
    EXPECT_TRUE(listed.contains(QStringLiteral("TFrameDashboardCenterNPS")));
    EXPECT_FALSE(listed.contains(QString())) << "Diversos has no frame";
    Maker(T::tdNPS);
    // The list follows the makers installed at the moment of the call, so one new maker shortens
    // it by exactly one, with the centre still open.
    EXPECT_EQ(TFrameDashboardCenter::UnbuiltTabs().size(), listed.size() - 1);
    for (const TUnbuiltPlace& p : TUnbuilt::Collect()) EXPECT_NE(p.Name, QStringLiteral("TFrameDashboardCenterNPS")) << p.ReachedFrom.toStdString();
}

TEST_F(DashboardCentre, ReloadOfThePTTabOnlyReachesAMadeFrame) {
    // Both a frame and a centre tab, so a reload can reach it through the interface. It counts
    // only the calls that ask for fresh server data.
    struct TPTTab : TfrFrame, iDashboardCenterTab {
        using TfrFrame::TfrFrame;
        void RefreshFrame(bool aGetToServer) override { Reloads += aGetToServer ? 1 : 0; }
        int Reloads = 0;
    };
    TPTTab* made = nullptr;
    // This maker is installed without Maker(), so the tab is noted here for TearDown to remove.
    // That matters because the lambda refers to a local of this test.
    FMade.push_back(T::tdPTSessions);
    if (const TDashboardTabMaker* was = TDashboardTabMakers::Find(T::tdPTSessions); was && !FKept.count(T::tdPTSessions)) FKept.emplace(T::tdPTSessions, *was);
    TDashboardTabMakers::Install(T::tdPTSessions, [&made](const TDashboardTabContext& aContext) -> TfrFrame* {
        made = new TPTTab(aContext.Parent);
        return made;
    });
    // Opens on the sales tab so that the PT tab stays unmade for the first reload.
    TFrameDashboardCenter* c = Open(11);
    c->ReloadFrame(T::tdPTSessions);  // never opened: nothing
    EXPECT_EQ(made, nullptr);
    Click(T::tdPTSessions);
    ASSERT_NE(made, nullptr);
    c->ReloadFrame(T::tdPTSessions);
    c->ReloadFrame(T::tdSalesV2);
    // Only the middle reload counts: the first came before the frame existed and the last was for
    // another tab. Making the frame adds none either.
    EXPECT_EQ(made->Reloads, 1);
}

}  // namespace
