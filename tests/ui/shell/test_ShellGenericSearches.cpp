// The generic lists as the program opens them: every list the side menu, the
// settings menu and the openers send to the reference-table search or the
// entity search is the real list, loaded from the stand-in; a reused tab is
// refreshed, a saved record's notice reaches the list of its table, and the
// records a list hands back open their editors.

#include "Frame.ExtraMenu.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.Placeholder.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool IsGeneric(const TScreenRequest& aRequest) {
    return aRequest.Screen == QLatin1String("TFrameGenericSearchV2") || aRequest.Screen == QLatin1String("TFrameGenericEntitySearch");
}

// Every generic list the program asks for, once per table and search type,
// with where it was asked from.
QList<QPair<QString, TScreenRequest>> GenericRequests() {
    QList<QPair<QString, TScreenRequest>> requests;
    auto add = [&requests](const QString& aFrom, const TScreenRequest& aRequest) {
        if (!IsGeneric(aRequest)) return;
        for (const auto& r : requests)
            if (r.second.Screen == aRequest.Screen && r.second.TableName == aRequest.TableName &&
                r.second.SearchType == aRequest.SearchType)
                return;
        requests << qMakePair(aFrom, aRequest);
    };
    TMenuContext c;
    c.Now = TDateTime::Now();
    for (const TMenuEntry& e : TShellMenu::Entries())
        if (e.Request && (!e.Unavailable || e.Unavailable(c).isEmpty())) add(e.Name, e.Request(c));
    for (const TExtraMenuItem& item : TFrameExtraMenu::Items())
        if (item.Kind == TExtraMenuItem::TKind::Open) add(item.Tab + QStringLiteral(" > ") + item.Caption, item.Request());
    for (const TOpenerSample& o : TShellOpeners::Catalogue())
        for (const TScreenRequest& r : o.Requests) add(o.Name, r);
    return requests;
}

class ShellGenericSearches : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        FWindow = std::make_unique<TViewMainR7XOffice>();
    }
    void TearDown() override {
        FWindow.reset();
        ShellStandIn::TearDown();
    }
    TShellWorkspace& Tabs() const { return *FWindow->Workspace(); }
    TfrFrame* Frame(int aIndex) const {
        TScreenContainer* c = Tabs().ContainerAt(aIndex);
        return c ? c->Frame() : nullptr;
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
};

TEST_F(ShellGenericSearches, EveryListTheMenusAndOpenersSendOpensLoaded) {
    const auto requests = GenericRequests();
    // Reference tables of both menus, class tables, staff kinds, companies,
    // suppliers and base workout plans.
    QStringList tables;
    for (const auto& r : requests) tables << r.second.TableName;
    for (const char* t : {"TJob", "TClassX", "TStudio", "TSeason", "TClassDt", "TWktPStd", "TEnterprView", "TSupplieView", "TTrainerView",
                          "TStaffView", "TManagerView", "TNutrioView", "TSaleManView", "TStatusRCancelation", "TPack", "TCountry", "TFeed"})
        EXPECT_TRUE(tables.contains(QLatin1String(t))) << t;

    for (const auto& [from, request] : requests) {
        SCOPED_TRACE((from + QStringLiteral(": ") + request.TableName).toStdString());
        Tabs().RemoveAllTabs();
        ASSERT_NE(FWindow->OpenScreen(request), nullptr);
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_EQ(Tabs().count(), 1);
        TfrFrame* frame = Frame(0);
        QString description;
        int rows = -1;
        if (request.Screen == QLatin1String("TFrameGenericSearchV2")) {
            auto* list = qobject_cast<TFrameGenericSearchV2*>(frame);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->TableName(), request.TableName);
            EXPECT_EQ(list->SearchType(), request.SearchType);
            description = list->ViewModel()->GetTableDescription();
            rows = list->ViewModel()->DataListCount();
            EXPECT_EQ(list->lblTitle()->text(), QStringLiteral("%1 %2").arg(rows).arg(description));
        } else {
            auto* list = qobject_cast<TFrameGenericEntitySearch*>(frame);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->TableName(), request.TableName);
            description = list->ViewModel()->GetTableDescription();
            rows = list->ViewModel()->DataListCount();
            EXPECT_EQ(list->lblTitle()->text(), QStringLiteral("%1 %2").arg(rows).arg(description));
        }
        EXPECT_FALSE(description.isEmpty());
        EXPECT_FALSE(frame->IsPopupOpen(TfrFrame::TBasePopup::Error));
        // The tab follows the list's own title.
        EXPECT_EQ(Tabs().tabText(0), QStringLiteral("Pesquisa de ") + description);
    }
}

TEST_F(ShellGenericSearches, AReusedTabAndASavedRecordReloadTheirListOnly) {
    FWindow->OpenScreen(TShellOpeners::ClassTableSearch(QStringLiteral("TSeason")));
    FWindow->OpenScreen(TShellOpeners::StaffSearch(QStringLiteral("TTrainer")));
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_EQ(Tabs().count(), 2);
    auto* seasons = qobject_cast<TFrameGenericSearchV2*>(Frame(0));
    auto* trainers = qobject_cast<TFrameGenericEntitySearch*>(Frame(1));
    ASSERT_TRUE(seasons && trainers);
    const int shown = seasons->ViewModel()->DataListCount();
    ASSERT_GT(shown, 0);

    // Asked for again: the same tab, reloading.
    FWindow->OpenScreen(TShellOpeners::ClassTableSearch(QStringLiteral("TSeason")));
    EXPECT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_TRUE(seasons->ViewModel()->Tasks().IsBusy());
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(seasons->ViewModel()->DataListCount(), shown);

    // A season saved: its list reads it again; the trainers' list reloads
    // whatever the notice (the entity search reads no notice).
    const qint64 saved = seasons->ViewModel()->Shown().front()->Id;
    BroadcastRefreshGenericSearch(TSearchType::Schedul, int(saved), QStringLiteral("TSeason"), TSearchUpdateType::Update);
    EXPECT_TRUE(seasons->ViewModel()->Tasks().IsBusy());
    EXPECT_TRUE(trainers->ViewModel()->Tasks().IsBusy());
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(seasons->ViewModel()->DataListCount(), shown);
    EXPECT_FALSE(seasons->IsPopupOpen(TfrFrame::TBasePopup::Error));
    // Another table's notice leaves the seasons as they are.
    BroadcastRefreshGenericSearch(TSearchType::Schedul, 1, QStringLiteral("TStudio"), TSearchUpdateType::Update);
    EXPECT_FALSE(seasons->ViewModel()->Tasks().IsBusy());
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(seasons->ViewModel()->DataListCount(), shown);
}

TEST_F(ShellGenericSearches, RecordsTheListsHandBackOpenTheirEditors) {
    const struct {
        const char* Name;
        TScreenRequest Request;
        QString Editor;
        QString Caption;
    } cases[] = {
        {"season", TShellOpeners::ClassTableSearch(QStringLiteral("TSeason")), QStringLiteral("TFrameSeasonCRUD"), QString::fromUtf8("Épocas ")},
        {"job", TShellOpeners::OpenGenericTable(QStringLiteral("TJob"), TSearchType::Other), QStringLiteral("TFrameJobCRUD"),
         QString::fromUtf8("Profissão ")},
        {"trainer", TShellOpeners::StaffSearch(QStringLiteral("TTrainer")), QStringLiteral("TFrameTrainerCRUD"), QStringLiteral("Professores ")},
        {"base plan", TShellOpeners::WktPStdSearch(), QStringLiteral("TFrameWktPStdCRUD"), QStringLiteral("Plano de treino base ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Tabs().RemoveAllTabs();
        ASSERT_NE(FWindow->OpenScreen(c.Request), nullptr);
        ASSERT_TRUE(ShellTest::Settle());
        TfrFrame* list = Frame(0);
        // "Novo": a new record of the table goes to its editor.
        auto* add = list->findChild<TColorButton*>(QStringLiteral("btnNew"));
        ASSERT_NE(add, nullptr);
        add->click();
        ASSERT_TRUE(ShellTest::Settle());
        ASSERT_EQ(Tabs().count(), 2);
        TScreenContainer* editor = Tabs().ContainerAt(Tabs().currentIndex());
        EXPECT_EQ(editor->Opening.Screen, c.Editor);
        EXPECT_EQ(editor->Opening.RecordId, 0);
        if (!TScreenFactory::Find(c.Editor)) {
            EXPECT_EQ(Tabs().tabText(Tabs().currentIndex()), c.Caption);
        }
    }
}

// A result opens with a double click on its row, or with Enter on the
// current one, as its code does: the record's editor opens in a tab.
TEST_F(ShellGenericSearches, ADoubleClickOrEnterOnAResultOpensItsEditor) {
    ASSERT_NE(FWindow->OpenScreen(TShellOpeners::OpenGenericTable(QStringLiteral("TJob"), TSearchType::Other)), nullptr);
    ASSERT_TRUE(ShellTest::Settle());
    auto* jobs = qobject_cast<TFrameGenericSearchV2*>(Frame(0));
    ASSERT_NE(jobs, nullptr);
    ASSERT_GE(jobs->ViewModel()->Shown().size(), 2u);
    TDataGrid* grid = jobs->Grid();
    const int description = grid->GridModel()->ColumnOfField(grid->GridModel()->FieldIndex(QStringLiteral("Description")));
    ASSERT_GE(description, 0);
    const qint64 second = jobs->ViewModel()->Shown().at(1)->Id;
    const QRect cell = grid->visualRect(grid->IndexOfSourceRow(1, description));
    // A single click selects; a double click opens.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(Tabs().count(), 1);
    // As the platform delivers it: press, release, the double click, release.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_EQ(Tabs().count(), 2) << "the double click opened the result";
    EXPECT_EQ(Tabs().ContainerAt(Tabs().currentIndex())->Opening.Screen, QStringLiteral("TFrameJobCRUD"));
    EXPECT_EQ(Tabs().ContainerAt(Tabs().currentIndex())->Opening.RecordId, second);

    // Back on the list, Enter on the first row.
    Tabs().setCurrentIndex(0);
    const qint64 first = jobs->ViewModel()->Shown().at(0)->Id;
    grid->SelectSourceRow(0);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().ContainerAt(Tabs().currentIndex())->Opening.RecordId, first);
}

}  // namespace
