// Opening screens in the workspace: permissions, the reuse of open tabs,
// separate windows, placeholders, failing screens, and the closing of tabs.

#include "Frame.DashboardCenter.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.LoginV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.Placeholder.h"
#include "MultiView.h"
#include "Screen.Factory.h"
#include "Shell.Menu.h"
#include "Shell.SideMenu.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Sys.Exceptions.h"
#include "TestSupport.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.Member.CRUD.h"

#include <QLabel>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QRegularExpression>


#include <gtest/gtest.h>

namespace {

// A screen that fails while it is built, and one that keeps whatever it is told.
VANTOR_SCREEN(QStringLiteral("TFrameTestFailing"), [](const TScreenHost&, const TScreenArgs&) -> TfrFrame* {
    throw ESysError(QStringLiteral("HTTP/1.1 503 Service Unavailable"));
})

struct TOpened {
    int Count = 0;
};
TOpened gOpened;

VANTOR_SCREEN(
    QStringLiteral("TFrameTestBuilt"),
    [](const TScreenHost& aHost, const TScreenArgs& aArgs) -> TfrFrame* {
        ++gOpened.Count;
        auto* frame = new TfrFrame(aHost.Container);
        frame->setProperty("table", aArgs.Value(QStringLiteral("TableName")));
        if (aHost.SetTitle) aHost.SetTitle(QStringLiteral("Título da ficha"));
        return frame;
    })

class ShellWorkspace : public ShellTest::ShellStandIn {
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
    void Menu(const QString& aEntry) const { FWindow->MenuEntryClick(aEntry); }
    TFramePlaceholder* Placeholder(int aIndex) const {
        TScreenContainer* c = Tabs().ContainerAt(aIndex);
        return c ? qobject_cast<TFramePlaceholder*>(c->Frame()) : nullptr;
    }
    static TScreenRequest Generic(const QString& aTable, int aKind = 0) {
        TScreenRequest r;
        r.Screen = QStringLiteral("TFrameGenericSearchV2");
        r.Caption = QStringLiteral("Pesquisa de ") + aTable;
        r.Kind = aKind;
        r.Reuse = TScreenReuse::SameList;
        r.TableName = aTable;
        r.SearchType = TSearchType::Schedul;
        r.Args.Set(QStringLiteral("TableName"), aTable).Set(QStringLiteral("SearchType"), QStringLiteral("Schedul"));
        return r;
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
};

TEST_F(ShellWorkspace, TheMemberSearchOpensOnceTheCounterSaleEveryTime) {
    Menu(QStringLiteral("lbiMember"));
    Menu(QStringLiteral("lbiMember"));
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Tabs().tabText(0), QStringLiteral("Pesquisa de Clientes"));
    EXPECT_EQ(Tabs().KindAt(0), 27);
    Menu(QStringLiteral("lbiSalesShort"));
    Menu(QStringLiteral("lbiSalesShort"));
    ASSERT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().tabText(1), QStringLiteral("Vendas a balcão "));
    EXPECT_EQ(Tabs().tabText(2), QStringLiteral("Vendas a balcão "));
    EXPECT_EQ(Tabs().currentIndex(), 2);
    // Back to the search: selected, not opened again.
    Menu(QStringLiteral("lbiMember"));
    EXPECT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().currentIndex(), 0);
}

TEST_F(ShellWorkspace, WithoutOneTabPerKindEveryOpeningIsANewTab) {
    TSysVarSettingsVantor::GetInstance().SetJustOneTabPerFormType(false);
    Menu(QStringLiteral("lbiMember"));
    Menu(QStringLiteral("lbiMember"));
    FWindow->OpenScreen(Generic(QStringLiteral("TSeason")));
    FWindow->OpenScreen(Generic(QStringLiteral("TSeason")));
    EXPECT_EQ(Tabs().count(), 4);
}

TEST_F(ShellWorkspace, AReferenceTableSearchIsReusedForItsTableAndRefreshedWithIt) {
    auto generic = [this](int aIndex) {
        TScreenContainer* c = Tabs().ContainerAt(aIndex);
        return c ? qobject_cast<TFrameGenericSearchV2*>(c->Frame()) : nullptr;
    };
    FWindow->OpenScreen(Generic(QStringLiteral("TSeason")));
    FWindow->OpenScreen(Generic(QStringLiteral("TStudio")));
    ASSERT_EQ(Tabs().count(), 2);
    ASSERT_TRUE(generic(0) && generic(1));
    ASSERT_TRUE(ShellTest::Settle());
    FWindow->OpenScreen(Generic(QStringLiteral("TSeason")));
    EXPECT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Tabs().currentIndex(), 0);
    // Its list reloads; the other is left alone.
    EXPECT_TRUE(generic(0)->ViewModel()->Tasks().IsBusy());
    EXPECT_FALSE(generic(1)->ViewModel()->Tasks().IsBusy());
    ASSERT_TRUE(ShellTest::Settle());
    // Kind 7 is one list whatever the table asked for: the tab keeps its list.
    FWindow->OpenScreen(Generic(QStringLiteral("TWHouse"), 7));
    FWindow->OpenScreen(Generic(QStringLiteral("TTax"), 7));
    EXPECT_EQ(Tabs().count(), 3);
    ASSERT_TRUE(generic(2));
    EXPECT_EQ(generic(2)->TableName(), QStringLiteral("TWHouse"));
    EXPECT_EQ(Tabs().ContainerAt(2)->Opening.Args.Value(QStringLiteral("TableName")).toString(), QStringLiteral("TTax"));
}

TEST_F(ShellWorkspace, AListOpenedWithAFilterIsRefreshedWithTheNewOne) {
    FWindow->OpenScreen(TShellMenu::DashboardCenter(2));
    FWindow->OpenScreen(TShellMenu::DashboardCenter(12));
    ASSERT_EQ(Tabs().count(), 1);
    // The open centre was given the new record: it shows the NPS tab now.
    auto* centre = qobject_cast<TFrameDashboardCenter*>(Tabs().ContainerAt(0)->Frame());
    ASSERT_TRUE(centre);
    ASSERT_GE(centre->CurrentTab(), 0);
    EXPECT_EQ(TFrameDashboardCenter::Tabs()[centre->CurrentTab()].Tab, TTabsDashboardCenter::tdNPS);
}

TEST_F(ShellWorkspace, EditorsOfTheSameRecordShareATabOthersStandSideBySide) {
    auto member = std::make_unique<TMember>();
    member->SetId(41);
    auto other = std::make_unique<TMember>();
    other->SetId(42);
    Menu(QStringLiteral("lbiMember"));
    FWindow->OpenRecord(member.get(), true);
    FWindow->OpenRecord(other.get(), true);
    Tabs().setCurrentIndex(0);
    FWindow->OpenRecord(member.get(), true);
    ASSERT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().currentIndex(), 1);  // each inserted after the active tab, next to the list
    EXPECT_EQ(Tabs().ContainerAt(1)->Opening.RecordId, 41);
    EXPECT_EQ(Tabs().ContainerAt(2)->Opening.RecordId, 42);
    // The record lived during the opening only: nobody keeps it.
    member.reset();
    EXPECT_EQ(Tabs().ContainerAt(1)->Opening.Args.Record(), nullptr);
}

// "Novo cliente" asked again while a new member is left unsaved in its tab:
// a wizard of its own, empty, beside the first (which keeps what it holds).
TEST_F(ShellWorkspace, ANewRecordGetsAWizardOfItsOwnThatStartsEmpty) {
    FWindow->resize(1366, 768);
    auto newMember = [this]() -> TFrameMemberCRUD* {
        Menu(QStringLiteral("lbiNewMember"));
        EXPECT_TRUE(ShellTest::Settle());
        TScreenContainer* c = Tabs().ContainerAt(Tabs().currentIndex());
        return c ? qobject_cast<TFrameMemberCRUD*>(c->Frame()) : nullptr;
    };
    TFrameMemberCRUD* first = newMember();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->ViewModel()->Member(), nullptr);
    first->ViewModel()->Member()->SetName(QStringLiteral("Prospect Teste NIF"));
    TFrameMemberCRUD* second = newMember();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Tabs().count(), 2);
    ASSERT_NE(second->ViewModel()->Member(), nullptr);
    EXPECT_TRUE(second->ViewModel()->Member()->Name().isEmpty());
    EXPECT_TRUE(second->IsWizard());
    EXPECT_EQ(second->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntity));
    EXPECT_EQ(first->ViewModel()->Member()->Name(), QStringLiteral("Prospect Teste NIF"));
}

TEST_F(ShellWorkspace, ARefusedPermissionOpensNothingAndSaysSo) {
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#50;#51;#500;"));
    for (const QString& entry : {QStringLiteral("lbiMember"), QStringLiteral("lbiSalesShort"), QStringLiteral("lbiNewMember")}) {
        FWindow->HideInfo();
        Menu(entry);
        EXPECT_TRUE(FWindow->IsInfoShown()) << entry.toStdString();
        EXPECT_EQ(FWindow->InfoDialog()->MessageInfo(), TViewMainR7XOffice::NoPermissionText);
    }
    EXPECT_EQ(Tabs().count(), 0);
    // A new record asks for the second id of the pair.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#151;"));
    TScreenRequest editor;
    editor.Screen = QStringLiteral("TFrameProspecCRUDV2");
    editor.Kind = 2;
    editor.Permission = 150;
    editor.PermissionNew = 151;
    EXPECT_EQ(FWindow->OpenScreen(editor), nullptr);
    editor.RecordId = 8;
    EXPECT_NE(FWindow->OpenScreen(editor), nullptr);
}

TEST_F(ShellWorkspace, APlaceholderNamesTheScreenAndItsArguments) {
    // A list of a later subsystem: a placeholder until it is built.
    TScreenRequest r;
    // A name no area registers: the test stays true as screens are built.
    r.Screen = QStringLiteral("TFrameLaterSubsystemList");
    r.Caption = QStringLiteral("Débitos");
    r.Args.Set(QStringLiteral("TableName"), QStringLiteral("TDebit")).Set(QStringLiteral("IncludeDisabled"), false);
    FWindow->OpenScreen(r);
    TFramePlaceholder* p = Placeholder(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lblTitle()->text(), QStringLiteral("Em construção"));
    EXPECT_TRUE(p->lblScreen()->text().contains(QStringLiteral("TFrameLaterSubsystemList")));
    const QString args = p->lblArgs()->text();
    EXPECT_TRUE(args.contains(QStringLiteral("TableName: TDebit"))) << args.toStdString();
    EXPECT_TRUE(args.contains(QStringLiteral("IncludeDisabled: não"))) << args.toStdString();
    // The named frame is what the container finds again.
    EXPECT_EQ(Tabs().ContainerAt(0)->Frame(), p);
    EXPECT_FALSE(Tabs().ContainerAt(0)->TagString().isEmpty());
}

TEST_F(ShellWorkspace, AScreenThatFailsLeavesNoTabAndShowsTheMappedError) {
    Menu(QStringLiteral("lbiMember"));
    TScreenRequest r;
    r.Screen = QStringLiteral("TFrameTestFailing");
    r.Caption = QStringLiteral("Falha");
    EXPECT_EQ(FWindow->OpenScreen(r), nullptr);
    EXPECT_EQ(Tabs().count(), 1);
    ASSERT_TRUE(FWindow->IsInfoShown());
    EXPECT_EQ(FWindow->InfoDialog()->Title(), QStringLiteral("Erro"));
    EXPECT_TRUE(FWindow->InfoDialog()->MessageInfo().startsWith(QStringLiteral("Serviço temporariamente indisponível.")))
        << FWindow->InfoDialog()->MessageInfo().toStdString();
}

TEST_F(ShellWorkspace, ABuiltScreenGetsItsHostAndIsReopenedThroughItsEntry) {
    gOpened = {};
    TScreenRequest r = Generic(QStringLiteral("TSeason"));
    r.Screen = QStringLiteral("TFrameTestBuilt");
    r.Kind = 0;
    TfrFrame* frame = FWindow->OpenScreen(r);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(gOpened.Count, 1);
    EXPECT_EQ(Tabs().tabText(0), QStringLiteral("Título da ficha"));
    // Kind 0 is reused only by the generic search.
    EXPECT_NE(FWindow->OpenScreen(r), frame);
    EXPECT_EQ(gOpened.Count, 2);

    // A list refreshed with a filter record when its tab is reused: its entry's reopen.
    TScreenRequest items;
    items.Screen = QStringLiteral("TFrameDebItemSearch");
    items.Kind = 18;
    items.Reuse = TScreenReuse::WithParams;
    TFrameFilterParams p;
    p.EntityName = QStringLiteral("Débitos A");
    items.Args.SetParams(p);
    TfrFrame* list = FWindow->OpenScreen(items);
    ASSERT_NE(list, nullptr);
    const quint64 listId = TestSupport::ObjectId(list);
    p.EntityName = QStringLiteral("Débitos B");
    items.Args.SetParams(p);
    list = FWindow->OpenScreen(items);
    ASSERT_EQ(TestSupport::ObjectId(list), listId);
    auto* title = list->findChild<QLabel*>(QStringLiteral("lblTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Débitos B"));
}

TEST_F(ShellWorkspace, WithoutTabsEveryScreenOpensInAWindowOfItsOwn) {
    TSysVarSettingsVantor::GetInstance().SetMultiTab(false);
    Menu(QStringLiteral("lbiMember"));
    Menu(QStringLiteral("lbiMember"));
    EXPECT_EQ(Tabs().count(), 0);
    const QList<TfrMultiView*> windows = FWindow->ScreenWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Pesquisa de Clientes"));
    FWindow->DestroyFrame(TViewMainR7XOffice::ContainerOf(windows[0]));
    EXPECT_TRUE(ShellTest::WaitFor([&] { return FWindow->ScreenWindows().size() == 1; }));
}

TEST_F(ShellWorkspace, ATabThatLoadsStaysAndOneWithChangesAsksFirst) {
    Menu(QStringLiteral("lbiMember"));
    Menu(QStringLiteral("lbiSalesShort"));
    Menu(QStringLiteral("lbiSalesAccMov"));
    TfrFrame* sale = Tabs().ContainerAt(1)->Frame();
    TfrFrame* flow = Tabs().ContainerAt(2)->Frame();
    const quint64 flowId = TestSupport::ObjectId(flow);
    // The sales tabs start their sale first.
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !sale->IsLoadingData() && !flow->IsLoadingData(); }, 20000));

    sale->StartLoadingData();
    FWindow->BeforeClosePage(1);
    EXPECT_EQ(Tabs().count(), 3);
    EXPECT_FALSE(FWindow->IsCloseTabConfirmationShown());
    sale->StopLoadingData();

    sale->SetHasUserChanges(true);
    FWindow->BeforeClosePage(1);
    EXPECT_TRUE(FWindow->IsCloseTabConfirmationShown());
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_EQ(FWindow->PageControlIndexForClose(), 1);
    FWindow->CloseTabDialog()->btn2->click();  // "Não, voltar ao formulário"
    EXPECT_FALSE(FWindow->IsCloseTabConfirmationShown());
    EXPECT_EQ(Tabs().count(), 3);
    EXPECT_TRUE(sale->GetHasUserChanges());

    FWindow->BeforeClosePage(1);
    FWindow->CloseTabDialog()->btn1->click();  // "Sim, cancelar alterações"
    EXPECT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_EQ(TestSupport::ObjectId(Tabs().ContainerAt(1)->Frame()), flowId);

    FWindow->BeforeClosePage(1);  // no changes: closes at once
    EXPECT_EQ(Tabs().count(), 1);
}

// Every entry of the side menu and of the shortcut popup does something a
// person sees: a tab (or the tab it stands for) or a message.
TEST_F(ShellWorkspace, EveryMenuEntryOpensATabOrSaysWhy) {
    TSysVarSettingsVantor::GetInstance().SetJustOneTabPerFormType(false);
    QStringList entries;
    for (const TMenuEntry& e : TShellMenu::Entries())
        if (!e.HasSubEntries()) entries << e.Name;
    for (const TMenuEntry& e : TShellMenu::Shortcuts()) entries << e.Name;
    for (const QString& name : entries) {
        FWindow->HideInfo();
        const int before = Tabs().count();
        Menu(name);
        const bool opened = Tabs().count() == before + 1;
        EXPECT_TRUE(opened != FWindow->IsInfoShown()) << name.toStdString();
        if (opened) {
            EXPECT_NE(Tabs().ContainerAt(Tabs().currentIndex())->Frame(), nullptr) << name.toStdString();
        }
    }
}

}  // namespace

namespace {

// The workspace's tabs as a user opens them one after another: 200 wide
// while there is room, then each narrowed to its whole caption, the chosen
// tab's larger type included; past that the bar scrolls and says so.
TEST(ShellWorkspaceTabs, CrowdedTabsKeepTheirCaptionsWhole) {
    TShellWorkspace tabs;
    tabs.resize(1314, 600);
    tabs.show();
    const QStringList captions{QStringLiteral("Pesquisa de Clientes"), QStringLiteral("Pesquisa de Prospects"), QStringLiteral("Vendas a balcão"),
                               QStringLiteral("Lista de Documentos"),  QStringLiteral("Pesquisar SAF-T PT"),    QStringLiteral("Pesquisa SEPA"),
                               QStringLiteral("SEPA: 12 | 05-01-2026")};
    auto* bar = static_cast<TWorkspaceTabBar*>(tabs.tabBar());
    const auto whole = [bar] {
        bool shown = false;
        QMetaObject::invokeMethod(bar, "TextShownWhole", Qt::DirectConnection, Q_RETURN_ARG(bool, shown));
        return shown;
    };
    for (int i = 0; i < captions.size(); ++i) {
        tabs.AddWorkspaceTab(captions[i], 1, false, true);
        EXPECT_TRUE(whole()) << i + 1 << " tabs";
        for (int t = 0; t <= i; ++t) {
            const QRect r = bar->tabRect(t);
            EXPECT_GE(r.left(), 0) << captions[t].toStdString();
            EXPECT_LE(r.right(), bar->width()) << captions[t].toStdString();
        }
        if (i == 5) {
            EXPECT_EQ(bar->tabRect(0).width(), TWorkspaceTabBar::TabWidth) << "six fit: the tabs keep their width";
        }
    }
    EXPECT_LT(bar->tabRect(0).width(), TWorkspaceTabBar::TabWidth) << "seven: narrowed to their captions";
    // The first tab chosen again: its caption in the larger type still whole.
    tabs.setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(whole());
    // Many more than the bar holds: it scrolls, and the check says a tab is out of sight.
    for (int i = 0; i < 12; ++i) tabs.AddWorkspaceTab(QStringLiteral("Ficha de cliente %1").arg(i), 1, false, true);
    EXPECT_FALSE(whole());
}

}  // namespace

// The till as the menu opens it (a new sale, and its cash flow on a day
// that may have no movement yet): every figure it shows at first has the
// settings' decimal comma.
TEST_F(ShellWorkspace, TheTillsFirstViewsWriteNumbersWithADecimalComma) {
    FWindow->resize(1366, 768);
    FWindow->show();
    const QRegularExpression pointNumber(QStringLiteral("\\d\\.\\d"));
    for (const char* entry : {"lbiSalesShort", "lbiSalesAccMov"}) {
        SCOPED_TRACE(entry);
        Menu(QString::fromLatin1(entry));
        TfrFrame* sale = Tabs().ContainerAt(Tabs().count() - 1)->Frame();
        ASSERT_TRUE(ShellTest::WaitFor([&] { return !sale->IsLoadingData(); }, 20000));
        ASSERT_TRUE(ShellTest::Settle());
        int figures = 0;
        for (QWidget* w : sale->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(sale)) continue;
            QString t;
            if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
            else if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) t = sb->text();
            if (t.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) ++figures;
            EXPECT_FALSE(t.contains(pointNumber)) << w->objectName().toStdString() << ": " << t.toStdString();
        }
        EXPECT_GT(figures, 0) << "the total shows";
    }
}
