// The refresh broadcast: which open list reloads, and how, after a record
// of a table changed; the lists of every tab and separate window are told,
// the others are left alone.

#include "Frame.Generic.SearchV2.h"
#include "Frame.MessageCenter.Members.h"
#include "Frame.MessageCenter.h"
#include "Frame.Placeholder.h"
#include "Shell.Openers.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Shell.Refresh.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "TestSupport.h"
#include "View.Main.R7XOffice.h"

#include <gtest/gtest.h>

namespace {

using TAction = TListRefresh::TAction;

// One row of the dispatch table: Screen and Table go in, the rest is expected back. Where Reloads
// is false the answer is an empty optional, so Action and TabIndex of that row are never compared.
// A TabIndex of -1 stands for an answer that names no tab.
struct TDispatchCase {
    const char* Screen;
    const char* Table;
    bool Reloads;
    TAction Action;
    int TabIndex;
};

// Asks the static dispatch directly, with no window or fixture, so a failure here lies in the
// choice itself and not in how a window passes it on.
TEST(ShellRefreshDispatch, EachListReloadsForItsOwnTablesOnly) {
    // The generic search gets a Notice even for "TAnythingElse": the dispatch does not filter
    // tables for it, the list decides for itself later. Screens with several lists also need the
    // tab: "TNutTStd" on TFrameNutritionModelSearch must answer Reload with tab 1, "TNutMTyp" the
    // same with tab 2.
    const TDispatchCase cases[] = {
        {"TFrameGenericSearchV2", "TSeason", true, TAction::Notice, -1},
        {"TFrameGenericSearchV2", "TAnythingElse", true, TAction::Notice, -1},
        {"TFrameGenericEntitySearch", "TStaff", true, TAction::Notice, -1},
        {"TFrameMemberSearch", "TMemberView", true, TAction::ReloadEmpty, -1},
        {"TFrameMemberSearch", "TProspecView", false, TAction::Reload, -1},
        {"TFrameMemberSearch", "tmemberview", false, TAction::Reload, -1},  // exact names
        {"TFrameProspecSearchV2", "TProspecView", true, TAction::ReloadEmpty, -1},
        {"TFrameMessageCenter", "TProspecView", true, TAction::Reload, -1},
        {"TFrameDebitSearch", "TDebit", true, TAction::Reload, -1},
        {"TFrameDocumenSearch", "TDocumen", true, TAction::Reload, -1},
        {"TFrameDocumenSearch", "TInvoice", false, TAction::Reload, -1},
        {"TFrameOthProdAndPerProdSearch", "TPerProd", true, TAction::ReloadEmpty, -1},
        {"TFrameOthProdAndPerProdSearch", "TOthProd", true, TAction::ReloadEmpty, -1},
        {"TFrameWktPMbrSearch", "TWktPMbr", true, TAction::ReloadFiltered, -1},
        {"TFrameFAsstSearch", "TFAsst", true, TAction::ReloadFiltered, -1},
        {"TFrameNutritionModelSearch", "TNutPStd", true, TAction::Reload, 0},
        {"TFrameNutritionModelSearch", "TNutTStd", true, TAction::Reload, 1},
        {"TFrameNutritionModelSearch", "TNutMTyp", true, TAction::Reload, 2},
        {"TFrameNutFeedSearch", "TNutFeedTip", true, TAction::Reload, 0},
        {"TFrameNutFeedSearch", "TNutFeedRecipe", true, TAction::Reload, 1},
        {"TFrameProdGTGprSearch", "TProdGT", true, TAction::Reload, 0},
        {"TFrameProdGTGprSearch", "TProdGrp", true, TAction::Reload, 1},
        {"TFrameCronSearch", "TCron", true, TAction::Reload, -1},
        {"TFrameCronSearchV2", "TCron", true, TAction::Reload, -1},
        {"TFrameSalesCRUD", "TDocumen", false, TAction::Reload, -1},
    };
    for (const TDispatchCase& c : cases) {
        // The search type stays Member for every row, also for "TCron" or "TDebit", so the
        // differing answers can come only from screen and table.
        const auto r = TShellRefresh::RefreshFor(QLatin1String(c.Screen), TSearchType::Member, 7, QLatin1String(c.Table),
                                                 TSearchUpdateType::Add, 3);
        const std::string what = std::string(c.Screen) + " / " + c.Table;
        ASSERT_EQ(r.has_value(), c.Reloads) << what;
        // The assertion above has already matched presence with Reloads, so an empty answer here
        // is an expected one; skipping it keeps the lines below from dereferencing an empty
        // optional.
        if (!r) continue;
        EXPECT_EQ(r->Action, c.Action) << what;
        EXPECT_EQ(r->TabIndex, c.TabIndex) << what;
        // The notice travels with the call.
        EXPECT_EQ(r->Id, 7) << what;
        EXPECT_EQ(r->TableName, QLatin1String(c.Table)) << what;
        EXPECT_EQ(r->UpdateType, TSearchUpdateType::Add) << what;
    }
}

class ShellRefresh : public ShellTest::ShellStandIn {
protected:
    // Gives null when the screen made is not a placeholder, so a test registers its
    // TStandInScreens before calling this. The frame belongs to the window's side; callers keep
    // only a plain pointer to look at it.
    TFramePlaceholder* Open(const QString& aScreen, int aKind, const QString& aTable = QString()) {
        TScreenRequest r;
        r.Screen = aScreen;
        r.Caption = aScreen;
        r.Kind = aKind;
        r.TableName = aTable;
        return qobject_cast<TFramePlaceholder*>(FWindow->OpenScreen(r));
    }
    void SetUp() override {
        ShellStandIn::SetUp();
        FWindow = std::make_unique<TViewMainR7XOffice>();
    }
    // The window goes before the base tears down. Left to the member's own destructor it would
    // outlive that step, since fixture members die only with the fixture object.
    void TearDown() override {
        FWindow.reset();
        ShellStandIn::TearDown();
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
};

// The dispatch of the main window, seen through recording stand-ins of the
// prospect editor and list (the real ones are built and registered).
class TStandInScreens {
public:
    explicit TStandInScreens(const QStringList& aScreens) {
        for (const QString& name : aScreens) {
            if (const TScreenEntry* real = TScreenFactory::Find(name)) FSaved << *real;
            TScreenFactory::Register(TScreenEntry{name, [name](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
                                                      return new TFramePlaceholder(h.Container, name, name, a);
                                                  }});
        }
    }
    // Puts the real screens back for the tests that follow, also when a failed ASSERT leaves the
    // test body early. As a local of the body, the object dies before TearDown destroys the
    // window.
    ~TStandInScreens() {
        for (const TScreenEntry& e : FSaved) TScreenFactory::Register(e);
    }

private:
    QList<TScreenEntry> FSaved;
};

// Lists stood in for by recording placeholders (the automation and stock
// lists are built) stand for every list: the dispatch goes by screen and table only.
TEST_F(ShellRefresh, ASavedRecordReloadsEveryOpenListOfItsTable) {
    const TStandInScreens standIns({QStringLiteral("TFrameCronSearchV2"), QStringLiteral("TFrameStockOutSearch")});
    // With one tab per form type the second Open of the same screen could hand back the first
    // frame; the test needs two lists of one table, which first != second then confirms.
    TSysVarSettingsVantor::GetInstance().SetJustOneTabPerFormType(false);
    TFramePlaceholder* first = Open(QStringLiteral("TFrameCronSearchV2"), 27);
    TFramePlaceholder* second = Open(QStringLiteral("TFrameCronSearchV2"), 27);
    TFramePlaceholder* stockOuts = Open(QStringLiteral("TFrameStockOutSearch"), 28);
    ASSERT_TRUE(first && second && stockOuts && first != second);
    // As an editor that saved would: every window of the program is told.
    BroadcastRefreshGenericSearch(TSearchType::Schedul, 12, QStringLiteral("TCron"), TSearchUpdateType::Update);
    // Exactly one: a list missed gives 0, a list told twice gives 2.
    EXPECT_EQ(first->Refreshes().size(), 1);
    EXPECT_EQ(second->Refreshes().size(), 1);
    EXPECT_TRUE(stockOuts->Refreshes().isEmpty());
    EXPECT_EQ(first->Refreshes().first().Action, TAction::Reload);
    // isHidden asks for the label's own state, so the check does not depend on the window being on
    // screen.
    EXPECT_FALSE(first->lblRefresh()->isHidden());
}

TEST_F(ShellRefresh, AChangedProspectReloadsContactListsNotOthers) {
    const TStandInScreens standIns({QStringLiteral("TFrameCronSearchV2")});
    TFramePlaceholder* debits = Open(QStringLiteral("TFrameCronSearchV2"), 27);
    auto* contacts = qobject_cast<TFrameMessageCenter*>(FWindow->OpenScreen(TShellOpeners::MessageCenter()));
    ASSERT_NE(contacts, nullptr);
    // An id and not the pointer is kept: a list made again may be allocated at the address of the
    // one just freed, and equal addresses would then hide the change.
    const quint64 before = TestSupport::ObjectId(contacts->frmClients);
    FWindow->RefreshGenericSearch(TSearchType::Prospec, 4, QStringLiteral("TProspecView"), TSearchUpdateType::Update);
    EXPECT_TRUE(debits->Refreshes().isEmpty());
    EXPECT_NE(contacts->frmClients, nullptr);
    EXPECT_NE(TestSupport::ObjectId(contacts->frmClients), before) << "the active tab's list is made again";
}

TEST_F(ShellRefresh, AChangeNoOpenListShowsReachesNobody) {
    const TStandInScreens standIns({QStringLiteral("TFrameCronSearchV2")});
    TFramePlaceholder* contacts = Open(QStringLiteral("TFrameCronSearchV2"), 27);
    // The sales screen is built: it lists nothing and is told nothing.
    TScreenRequest sale;
    sale.Screen = QStringLiteral("TFrameSalesCRUD");
    sale.Kind = 2;
    ASSERT_NE(FWindow->OpenScreen(sale), nullptr);
    // "TDebit" matches neither open screen: the cron list answers to "TCron", and the sales screen
    // has no list to reload.
    FWindow->RefreshGenericSearch(TSearchType::Debit, 1, QStringLiteral("TDebit"), TSearchUpdateType::Add);
    EXPECT_TRUE(contacts->Refreshes().isEmpty());
}

TEST_F(ShellRefresh, ScreensInWindowsOfTheirOwnAreToldToo) {
    const TStandInScreens standIns({QStringLiteral("TFrameCronSearchV2")});
    // Without multi-tab each screen opens in a window of its own, confirmed below by zero
    // workspace tabs and two screen windows.
    TSysVarSettingsVantor::GetInstance().SetMultiTab(false);
    TFramePlaceholder* debits = Open(QStringLiteral("TFrameCronSearchV2"), 17);
    auto* generic = qobject_cast<TFrameGenericSearchV2*>(FWindow->OpenScreen(TShellOpeners::ClassTableSearch(QStringLiteral("TSeason"))));
    ASSERT_NE(debits, nullptr);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    ASSERT_EQ(FWindow->ScreenWindows().size(), 2);
    // The generic list's first load must be over before the broadcasts; otherwise IsBusy would be
    // true from that load and say nothing about the notice.
    ASSERT_TRUE(ShellTest::Settle());
    // Once, through its own window.
    BroadcastRefreshGenericSearch(TSearchType::Debit, 3, QStringLiteral("TCron"), TSearchUpdateType::Remove);
    ASSERT_EQ(debits->Refreshes().size(), 1);
    EXPECT_EQ(debits->Refreshes().first().UpdateType, TSearchUpdateType::Remove);
    // The reference-table list gets the notice and reloads for its table only.
    EXPECT_FALSE(generic->ViewModel()->Tasks().IsBusy());
    BroadcastRefreshGenericSearch(TSearchType::Schedul, 3, QStringLiteral("TSeason"), TSearchUpdateType::Update);
    // Looked at before any events are processed again, while the reload is still under way; the
    // Settle after it lets the work end before TearDown.
    EXPECT_TRUE(generic->ViewModel()->Tasks().IsBusy());
    ASSERT_TRUE(ShellTest::Settle());
}

TEST_F(ShellRefresh, ASavedProspectReachesTheProspectEditorsOnly) {
    const TStandInScreens standIns({QStringLiteral("TFrameProspecCRUDV2"), QStringLiteral("TFrameProspecSearchV2")});
    TScreenRequest editor;
    editor.Screen = QStringLiteral("TFrameProspecCRUDV2");
    editor.Kind = 2;
    // The same id as in the broadcast below. Open takes no record id, so this request is filled in
    // by hand.
    editor.RecordId = 9;
    auto* prospect = qobject_cast<TFramePlaceholder*>(FWindow->OpenScreen(editor));
    TFramePlaceholder* list = Open(QStringLiteral("TFrameProspecSearchV2"), 28);
    BroadcastRefreshProspec(9);
    ASSERT_EQ(prospect->Refreshes().size(), 1);
    EXPECT_EQ(prospect->Refreshes().first().Id, 9);
    // This broadcast carries only a record id and no table name, so the prospect list stays
    // untouched; it reloads through the generic broadcast for "TProspecView".
    EXPECT_TRUE(list->Refreshes().isEmpty());
}

}  // namespace
