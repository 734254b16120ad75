// The settings menu: its tabs by permission and login, what its buttons
// open, its layers, and the options of this computer with their default
// documents.

#include "DB.Client.DocSct.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.ExtraMenu.h"
#include "Frame.ImportMember.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.MyDialog.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.Placeholder.h"
#include "Screen.Factory.h"
#include "Shell.Workspace.h"
#include "LookupTestUtil.h"
#include "ShellTestUtil.h"
#include "Sys.Deployment.h"
#include "TestSupport.h"
#include "Ui.AnchoredPopup.h"
#include "View.Main.R7XOffice.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTextBrowser>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>

namespace {

// These tests open the settings menu in a main window and check its tabs, the screens its buttons
// open, the layers it shows over itself and the options it saves. Permissions, login and settings
// are read while the menu is being built, so a test sets them first and then calls OpenMenu, which
// makes a new menu each time. Saved options go to a session-wide singleton; the fixture notes the
// printer and document values before each test and puts them back afterwards. The printer list and
// the program folder come from replaceable static functions, which keeps the results independent
// of the computer.
class ShellExtraMenu : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        FPrinter = s.UsePrinter();
        FPOS = s.ActivePOSPrinter();
        FDefault = s.UseActivePrinter();
        FCopies = s.NumberCopiesInvoice();
        // Sales series, sales type, purchase series, purchase type: TearDown puts them back by
        // index, so the order has to stay the same there.
        FDocs = {s.DocumenSector(), s.DocumenSetting(), s.DocumenSectorSupplie(), s.DocumenSettingSupplie()};
        s.ClearDocSctAndDocSett();
        // Two fixed names, so index 0 is "Balcao-80mm" on every computer. Setting it for each test
        // also undoes the throwing version that one test installs.
        TFrameExtraMenu::PrinterNames = [] { return QStringList{QStringLiteral("Balcao-80mm"), QStringLiteral("Escritorio")}; };
        // Built last, when the settings and the printer list it may ask for are in place.
        FWindow = std::make_unique<TViewMainR7XOffice>();
    }
    void TearDown() override {
        // The window goes first, so no screen of it is alive while the settings change back under
        // it.
        FWindow.reset();
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetUsePrinter(FPrinter);
        s.SetActivePOSPrinter(FPOS);
        s.SetUseActivePrinter(FDefault);
        s.SetNumberCopiesInvoice(FCopies);
        s.SetDocumenSector(FDocs[0]);
        s.SetDocumenSetting(FDocs[1]);
        s.SetDocumenSectorSupplie(FDocs[2]);
        s.SetDocumenSettingSupplie(FDocs[3]);
        s.ClearDocSctAndDocSett();
        // An empty string denies nothing, so a refusal set by one test does not reach the next.
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        ShellStandIn::TearDown();
    }
    TFrameExtraMenu* OpenMenu() {
        // Removing the tabs closes an earlier menu, so the next one is built anew under the
        // current settings, and a pointer to the old one must not be used again. It also makes the
        // menu tab 0, which the tests rely on to come back to it.
        FWindow->Workspace()->RemoveAllTabs();
        FWindow->MenuEntryClick(QStringLiteral("lbiParentSettings"));
        return qobject_cast<TFrameExtraMenu*>(FWindow->ActiveFrame());
    }
    // The menu as the support login (a deployment setting) sees it.
    TFrameExtraMenu* OpenMenuAsSupport() {
        // Works on a copy of the deployment file with the support login added, and signs in under
        // that same login just while the menu is built. The menu keeps the tabs it was built with
        // after both are put back.
        const QString original = TSysDeployment::GetInstance().FileName();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("deployment.ini"));
        {
            // The inner block closes both files at its end, so the copy is completely written
            // before the deployment settings are pointed at it.
            QFile in(original), out(file);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return nullptr;
            // The leading line break keeps the new key on a line of its own even when the original
            // file doesn't end with one.
            out.write(in.readAll() + "\nSupportLogin=suporte@vendor.test\n");
        }
        TSysDeployment::GetInstance().SetFileName(file);
        const QString login = TSysConnection::GetInstance().Login();
        TSysConnection::GetInstance().SetLogin(QStringLiteral("suporte@vendor.test"));
        TFrameExtraMenu* menu = OpenMenu();
        TSysConnection::GetInstance().SetLogin(login);
        // The temporary folder is deleted when this method returns, so the settings must point at
        // the original file again by then.
        TSysDeployment::GetInstance().SetFileName(original);
        return menu;
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
    QString FPrinter;
    bool FPOS = false, FDefault = false;
    int FCopies = 1;
    std::array<int, 4> FDocs{};
};


TEST_F(ShellExtraMenu, TabsFollowThePermissionsAndTheSupportLogin) {
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->VisibleTabs(), (QStringList{QStringLiteral("Colaboradores"), QStringLiteral("Tabela de Preços"),
                                                QStringLiteral("Outras Tabelas"), QStringLiteral("Aulas/Horários"), QStringLiteral("APP"),
                                                QStringLiteral("Administrador"), QStringLiteral("Opções locais"),
                                                QStringLiteral("Atualizações")}));
    // With no tab asked for and nothing denied, the first one is open.
    EXPECT_EQ(menu->ActiveTab(), QStringLiteral("Colaboradores"));
    EXPECT_TRUE(menu->lblVersion()->text().startsWith(QStringLiteral("Versão: ")));
    EXPECT_TRUE(menu->lblServer()->text().startsWith(QStringLiteral("Servidor: ")));

    // The denied permissions are one string in which each code stands between "#" and ";". It is
    // set before the menu is opened again, as a menu already built keeps its tabs.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#200;#250;#300;#350;#400;#1000;#1040;"));
    menu = OpenMenu();
    const QStringList tabs = menu->VisibleTabs();
    EXPECT_FALSE(tabs.contains(QStringLiteral("Colaboradores")));
    EXPECT_FALSE(tabs.contains(QStringLiteral("Opções locais")));
    EXPECT_FALSE(tabs.contains(QStringLiteral("Administrador")));
    // The tab that opens by default is among the hidden ones, so the menu has to start on one that
    // is still there.
    EXPECT_EQ(menu->ActiveTab(), QStringLiteral("Atualizações"));

    // The support login (a deployment setting) sees its two tabs.
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    // The denials are lifted first, so the two extra tabs can come from the login alone.
    menu = OpenMenuAsSupport();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->VisibleTabs().contains(QStringLiteral("Suporte")));
    EXPECT_TRUE(menu->VisibleTabs().contains(QStringLiteral("Opções Gerais")));
    // The setting frames are made by an installed factory: six with it, none without it.
    EXPECT_EQ(menu->SettingFrames().size(), TFrameExtraMenu::SettingFramesFactory() ? 6 : 0);
}

// The menu is built from its list of items (which `Vantor --unbuilt` reads
// too): each item is its button, in its tab, opening what the item says.
TEST_F(ShellExtraMenu, EveryItemOfTheListIsAButtonOpeningItsScreen) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    const bool calendar = s.NewCalendarEnabled(), classGroups = s.UseSchCEnt();
    s.SetNewCalendarEnabled(true);
    s.SetUseSchCEnt(true);
    TFrameExtraMenu* menu = OpenMenu();
    // The flags count just while the menu is built. They go back before the first assertion, which
    // could end the test and leave them switched on.
    s.SetNewCalendarEnabled(calendar);
    s.SetUseSchCEnt(classGroups);
    ASSERT_NE(menu, nullptr);
    int opened = 0;
    for (const TExtraMenuItem& item : TFrameExtraMenu::Items()) {
        // Sections and tabs are headings in the same list and have no button to look for.
        if (item.Kind == TExtraMenuItem::TKind::Section || item.Kind == TExtraMenuItem::TKind::Tab) continue;
        SCOPED_TRACE((item.Tab + QStringLiteral(" > ") + item.Caption).toStdString());
        QToolButton* b = menu->Button(item.Tab, item.Caption);
        ASSERT_NE(b, nullptr);
        // The support tab is shut to the demo manager.
        if (item.Kind != TExtraMenuItem::TKind::Open || !b->isEnabled()) continue;
        const TScreenRequest request = item.Request();
        // Takes away a message left by the button before, so each click starts from the same
        // state.
        FWindow->HideInfo();
        b->click();
        // A newly opened screen becomes the current tab. Had the click opened nothing, this would
        // be the menu's own container and the comparison of screen names would fail.
        TScreenContainer* c = FWindow->Workspace()->ContainerAt(FWindow->Workspace()->currentIndex());
        ASSERT_NE(c, nullptr);
        // Compared as standard strings, which the test library prints readably when they differ.
        EXPECT_EQ(c->Opening.Screen.toStdString(), request.Screen.toStdString());
        EXPECT_EQ(c->Opening.TableName.toStdString(), request.TableName.toStdString());
        ++opened;
        // Back to the menu for the next button.
        FWindow->Workspace()->setCurrentIndex(0);
    }
    // Guards the loop itself: if the items were all skipped, or the list were empty, no check
    // above would have run.
    EXPECT_GT(opened, 30);
    // Lets the work started by the opened screens finish before the window is destroyed.
    ASSERT_TRUE(ShellTest::Settle());
}

TEST_F(ShellExtraMenu, ButtonsOpenTheirScreensThroughTheMainWindow) {
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* Tab;
        const char* Button;
        const char* Screen;
        const char* Table;
    } cases[] = {
        {"Colaboradores", "Professores", "TFrameGenericEntitySearch", "TTrainerView"},
        {"Tabela de Preços", "Planos", "TFrameOthProdAndPerProdSearch", "TPerProd"},
        {"Outras Tabelas", "Profissões", "TFrameGenericSearchV2", "TJob"},
        {"Aulas/Horários", "Modalidades", "TFrameGenericSearchV2", "TClassX"},
        {"APP", "Destaques da página inicial", "TFrameGenericSearchV2", "TFeed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        QToolButton* b = menu->Button(QString::fromUtf8(c.Tab), QString::fromUtf8(c.Button));
        ASSERT_NE(b, nullptr);
        b->click();
        TScreenContainer* opened = FWindow->Workspace()->ContainerAt(FWindow->Workspace()->currentIndex());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Opening.Screen, QLatin1String(c.Screen));
        EXPECT_EQ(opened->Opening.TableName, QLatin1String(c.Table));
        // The generic lists are the real ones, of the button's table.
        if (auto* list = qobject_cast<TFrameGenericSearchV2*>(opened->Frame())) EXPECT_EQ(list->TableName(), QLatin1String(c.Table));
        else if (auto* people = qobject_cast<TFrameGenericEntitySearch*>(opened->Frame()))
            EXPECT_EQ(people->TableName(), QLatin1String(c.Table));
        else EXPECT_FALSE(QLatin1String(c.Screen).startsWith(QLatin1String("TFrameGeneric")));
        // Compares two truths, so it holds in both directions: a screen the factory knows must not
        // be a placeholder, and one it does not know must be.
        EXPECT_EQ(qobject_cast<TFramePlaceholder*>(opened->Frame()) != nullptr, !TScreenFactory::Find(QLatin1String(c.Screen)));
    }
    // A refused permission on the way says so and opens nothing.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#652;"));
    // The menu is tab 0 and the five screens are tabs 1 to 5, so the count is 6 and count - 2 is
    // tab 4, the fourth button's screen. With that one removed 5 are left, and the refused click
    // must leave it at 5.
    const int before = FWindow->Workspace()->count();
    FWindow->Workspace()->RemovePage(FWindow->Workspace()->count() - 2);  // the class types search
    menu->Button(QStringLiteral("Aulas/Horários"), QStringLiteral("Modalidades"))->click();
    EXPECT_EQ(FWindow->Workspace()->count(), before - 1);
    EXPECT_EQ(FWindow->InfoDialog()->MessageInfo(), TViewMainR7XOffice::NoPermissionText);
}

TEST_F(ShellExtraMenu, LocalOptionsLoadOnceAndSaveWhatWasChosen) {
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Set before the tab is selected, because selecting it is what loads the options into the
    // controls.
    s.SetUseActivePrinter(true);
    s.SetActivePOSPrinter(false);
    s.SetUsePrinter(QStringLiteral("Escritorio"));
    menu->SelectTab(QStringLiteral("Opções locais"));
    ASSERT_EQ(menu->ActiveTab(), QStringLiteral("Opções locais"));
    ASSERT_TRUE(menu->LocalSettingsLoaded());
    // The stored receipt printer is shown even while the default printer is in use, but its list
    // is locked until the other choice is made.
    EXPECT_EQ(menu->cmbUsePrinter()->currentText(), QStringLiteral("Escritorio"));
    EXPECT_FALSE(menu->cmbUsePrinter()->isEnabled());
    EXPECT_FALSE(menu->btnApplyLocalSettings()->isEnabled());

    // The receipt printer with none chosen: the message, nothing saved.
    menu->rdbPOSPrinter()->setChecked(true);
    // -1 is no selection. The change alone enables the save button; the missing printer is noticed
    // on saving.
    menu->cmbUsePrinter()->setCurrentIndex(-1);
    EXPECT_TRUE(menu->btnApplyLocalSettings()->isEnabled());
    menu->btnApplyLocalSettingsClick();
    EXPECT_FALSE(s.ActivePOSPrinter());
    ASSERT_TRUE(menu->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(menu->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), TFrameExtraMenu::NoPrinterText);

    // A printer picked, then the default printer again: the pick is saved too.
    menu->cmbUsePrinter()->setCurrentIndex(0);
    // The receipt printer is the active choice when index 0 is picked, and the switch back to the
    // default printer comes after it. The saved name is therefore the new "Balcao-80mm" and no
    // longer "Escritorio", although the default printer is the one in use.
    menu->rdbDefaultPrinter()->setChecked(true);
    menu->spnNumberCopiesInvoice()->setValue(3);
    menu->btnApplyLocalSettingsClick();
    EXPECT_TRUE(s.UseActivePrinter());
    EXPECT_FALSE(s.ActivePOSPrinter());
    EXPECT_EQ(s.UsePrinter(), QStringLiteral("Balcao-80mm"));
    EXPECT_EQ(s.NumberCopiesInvoice(), 3);
    EXPECT_EQ(menu->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Opções gravadas com sucesso."));
    // Saving makes the controls the stored state again, so there is nothing left to apply.
    EXPECT_FALSE(menu->btnApplyLocalSettings()->isEnabled());

    // Printers that cannot be read: none selected, read again the next time.
    TFrameExtraMenu::PrinterNames = []() -> QStringList { throw std::runtime_error("sem CUPS"); };
    // Called directly, as the options are already loaded. The exception from the printer list must
    // stay inside this call; the flag goes back to false so that the next visit tries again.
    menu->LoadLocalSettingConfig();
    EXPECT_FALSE(menu->LocalSettingsLoaded());
    EXPECT_EQ(menu->cmbUsePrinter()->currentIndex(), -1);
}

TEST_F(ShellExtraMenu, DefaultDocumentsArePickedInTheirLayersAndSavedWhenComplete) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Sales starts with nothing stored and purchases with two ids that the server's lists don't
    // have. Both show "... - ...", but saving has to treat them differently further down.
    s.SetDocumenSector(-9999997);
    s.SetDocumenSetting(-9999997);
    s.SetDocumenSectorSupplie(555);  // a purchase default stored earlier
    s.SetDocumenSettingSupplie(556);
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The pickers are made when the local options are first selected, not with the menu, so a
    // caller must expect null before that.
    EXPECT_EQ(menu->SalesDocPicker(), nullptr);
    menu->SelectTab(QStringLiteral("Opções locais"));
    TFrameChooseDocSettAndDocSct* sales = menu->SalesDocPicker();
    ASSERT_NE(sales, nullptr);
    ASSERT_NE(menu->SupplieDocPicker(), nullptr);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(menu->lblSalesDoc()->text(), QStringLiteral("... - ..."));
    EXPECT_EQ(menu->lblSupplieDoc()->text(), QStringLiteral("... - ..."));
    // Both pickers are one class; the mode decides how the sentence ends.
    EXPECT_TRUE(sales->htmlInfo()->text().endsWith(QStringLiteral("sempre que fizer uma venda:")));
    EXPECT_TRUE(menu->SupplieDocPicker()->htmlInfo()->text().endsWith(QStringLiteral("sempre que fizer uma compra:")));

    // "(editar)" shows the picker; confirming an incomplete choice does nothing.
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplDocSales")));
    menu->btnEditSalesDoc()->click();
    EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplDocSales")));
    // Called directly because the picker's own confirm button is disabled while the choice is
    // incomplete. The handler has to refuse by itself too, and leaves the layer open.
    menu->SelectDocSales();
    EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplDocSales")));
    EXPECT_FALSE(menu->btnApplyLocalSettings()->isEnabled());

    TDBClientDocSct client;
    // Asks for the same company and club as the picker, so the description is one its lookup
    // lists. The list is kept to the end of the test because the series belongs to it.
    const std::unique_ptr<TDBList<TDocSct>> list = client.GetAllByCompanyAndClub(s.CompanyId(), s.ClubId());
    ASSERT_TRUE(list && !list->IsEmpty());
    TDocSct* series = *list->begin();
    sales->OpenDocSctSearch();
    ASSERT_TRUE(ShellTest::Pick(sales->DocSctLookup(), series->Description()));
    sales->OpenDocSettSearch();
    // The series alone has already proposed the standard sales type. This pick replaces it, so the
    // label must end in "Fatura" and not in "Fatura-recibo".
    ASSERT_TRUE(ShellTest::Pick(sales->DocSettLookup(), QStringLiteral("Fatura")));
    sales->btnSelect()->click();
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplDocSales")));
    EXPECT_EQ(menu->lblSalesDoc()->text(), series->Description() + QStringLiteral(" - Fatura"));
    // Confirming changes the label and enables saving; the stored ids are written when the options
    // are applied.
    EXPECT_TRUE(menu->btnApplyLocalSettings()->isEnabled());

    // The close button hides the purchase picker without a choice.
    menu->btnEditSupplieDoc()->click();
    menu->SupplieDocPicker()->btnClose()->click();
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplDocSupplie")));

    menu->btnApplyLocalSettingsClick();
    EXPECT_EQ(s.DocumenSector(), int(series->Id()));
    EXPECT_EQ(s.DocumenSetting(), sales->GetDocSettId());
    // The purchase picker found nothing for the stored ids: they stay.
    EXPECT_EQ(s.DocumenSectorSupplie(), 555);
    EXPECT_EQ(s.DocumenSettingSupplie(), 556);
    EXPECT_EQ(menu->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), TFrameExtraMenu::SavedText);
}

// The default document's dialog sits in a layer over the options: the lists
// of its series and type stay inside it, not down past its foot, and it
// closes as a popup does.
TEST_F(ShellExtraMenu, TheDefaultDocumentsListsStayInsideTheirDialog) {
    // This test compares positions and sends mouse presses, so the window needs a real size and
    // has to be shown.
    FWindow->resize(1366, 768);
    FWindow->show();
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->SelectTab(QStringLiteral("Opções locais"));
    ASSERT_TRUE(ShellTest::Settle());
    menu->btnEditSalesDoc()->click();
    TFrameChooseDocSettAndDocSct* dialog = menu->SalesDocPicker();
    ASSERT_TRUE(dialog && dialog->isVisible());
    QWidget* window = dialog->window();
    // The list is not a child of the dialog, so both rectangles are mapped to the window and
    // compared in its coordinates.
    const QRect inside(dialog->mapTo(window, QPoint(0, 0)), dialog->size());
    for (const char* name : {"ffrmSmallSearchDocSct", "ffrmSmallSearchDocSett"}) {
        auto* lookup = dialog->findChild<TFrameSearchWithButtonAndPopup*>(QString::fromLatin1(name));
        ASSERT_TRUE(lookup) << name;
        QTest::mouseClick(lookup->btnObjctId, Qt::LeftButton);
        ASSERT_TRUE(lookup->IsSearching()) << name;
        // The list lives on the window, as every popup does.
        TAnchoredPopup* list = nullptr;
        // Looks for the open popup, leaving out one that the dialog itself would sit in.
        for (auto* p : window->findChildren<TAnchoredPopup*>())
            if (p->IsOpen() && !p->isAncestorOf(dialog)) list = p;
        ASSERT_TRUE(list) << name;
        const QRect at(list->mapTo(window, QPoint(0, 0)), list->size());
        EXPECT_TRUE(inside.contains(at)) << name << ": " << at.y() << "+" << at.height() << " in " << inside.y() << "+" << inside.height();
        // The key goes to the search box, where the user would be typing. The lookup must use it
        // up: if it travelled on to the dialog, the layer would close together with the list.
        QTest::keyClick(lookup->srbObjectId, Qt::Key_Escape);
        EXPECT_FALSE(list->IsOpen()) << name;
        EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplDocSales"))) << "Escape closes the list first";
    }
    // The dialog itself: Escape, or a press beside it.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplDocSales")));
    menu->btnEditSalesDoc()->click();
    ASSERT_TRUE(menu->LayerShown(QStringLiteral("gplDocSales")));
    QWidget* layer = dialog->parentWidget();
    // The layer is the dialog's parent and covers the space around it. Five pixels in from its
    // lower left corner is a point beside the dialog.
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, layer->height() - 5));
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplDocSales")));
    // A press inside it is its own.
    menu->btnEditSalesDoc()->click();
    // The label doesn't act on a press, and the press must not pass through to the layer, which
    // would take it for one beside the dialog.
    QTest::mouseClick(dialog->htmlInfo(), Qt::LeftButton);
    EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplDocSales")));
}

TEST_F(ShellExtraMenu, SettingsScreensShowInLayersOverTheMenu) {
    // The "Suporte" buttons pressed below are there for this login.
    TFrameExtraMenu* menu = OpenMenuAsSupport();
    ASSERT_NE(menu, nullptr);
    // Compared again at the very end: none of these screens may add a tab to the workspace.
    const int tabs = FWindow->Workspace()->count();
    const struct {
        const char* Tab;
        const char* Button;
        const char* Layer;
        const char* Screen;
    } cases[] = {
        {"Outras Tabelas", "Utilizadores Maquina Quiv", "gplAuthorizedUserQuiv", "TFrameAuthorizedUserQuivSetting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        const QString layer = QLatin1String(c.Layer);
        menu->Button(QString::fromUtf8(c.Tab), QString::fromUtf8(c.Button))->click();
        EXPECT_TRUE(menu->LayerShown(layer));
        QWidget* content = menu->LayerContent(layer);
        ASSERT_NE(content, nullptr);
        // Built: the screen itself, made by the factory.
        EXPECT_EQ(content->findChild<TFramePlaceholder*>(), nullptr);
        EXPECT_EQ(content->objectName(), QLatin1String(c.Screen));
        // Its close button hides the layer.
        content->findChild<QToolButton*>(QStringLiteral("btnCloseSettingEdit"))->click();
        EXPECT_FALSE(menu->LayerShown(layer));
    }
    // The assessment import is built: its own screen in the import layer, its close button hides it.
    menu->Button(QStringLiteral("Suporte"), QStringLiteral("Importação de Avaliações físicas"))->click();
    // The member import uses this same layer, so the name of the layer doesn't tell which import
    // is showing; the name of the screen inside it does.
    EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplImportMember")));
    QWidget* assessments = menu->LayerContent(QStringLiteral("gplImportMember"));
    ASSERT_NE(assessments, nullptr);
    // The content is either the screen itself or a wrapper around it. findChild looks at
    // descendants and not at the widget it is called on, hence the two cases.
    QWidget* importScreen = assessments->objectName() == QLatin1String("TFrameImportFAsst")
                                ? assessments
                                : assessments->findChild<QWidget*>(QStringLiteral("TFrameImportFAsst"));
    ASSERT_NE(importScreen, nullptr);
    importScreen->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplImportMember")));
    // The quota shift is built: its own screen in the layer, its close button hides it.
    menu->Button(QStringLiteral("Suporte"), QStringLiteral("Ajuste de quotas"))->click();
    EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplPerPayShiftRight")));
    QWidget* shift = menu->LayerContent(QStringLiteral("gplPerPayShiftRight"));
    ASSERT_NE(shift, nullptr);
    QWidget* shiftScreen = shift->objectName() == QLatin1String("TFramePerPayShiftRight")
                               ? shift
                               : shift->findChild<QWidget*>(QStringLiteral("TFramePerPayShiftRight"));
    ASSERT_NE(shiftScreen, nullptr);
    // findChild matches the class as well as the name: this btnClose is a QToolButton, while the
    // import's is a QPushButton, and asking for the wrong one gives null.
    shiftScreen->findChild<QToolButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplPerPayShiftRight")));
    // The class rules screen is built: made once with the menu, shown in its
    // layer at each opening; its close button hides the layer.
    QWidget* rules = menu->LayerContent(QStringLiteral("gplClassXRules"));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->property("screen").toString(), QStringLiteral("TFrameClassXRulesSetting"));
    EXPECT_EQ(rules->findChild<TFramePlaceholder*>(), nullptr);
    // An id is compared and not the address, since a screen made anew could land where a freed one
    // had been.
    const quint64 rulesId = TestSupport::ObjectId(rules);
    // Twice, because just the second opening shows that closing hides the screen and keeps it.
    for (int i = 0; i < 2; ++i) {
        menu->Button(QStringLiteral("Aulas/Horários"), QStringLiteral("Regulamento das Aulas"))->click();
        EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplClassXRules")));
        QWidget* shown = menu->LayerContent(QStringLiteral("gplClassXRules"));
        ASSERT_EQ(TestSupport::ObjectId(shown), rulesId);
        shown->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplClassXRules")));
    }
    EXPECT_EQ(FWindow->Workspace()->count(), tabs);
}

TEST_F(ShellExtraMenu, EachMemberImportIsANewScreenThatItsCancelHides) {
    TFrameExtraMenu* menu = OpenMenuAsSupport();
    ASSERT_NE(menu, nullptr);
    const int tabs = FWindow->Workspace()->count();
    QToolButton* button = menu->Button(QStringLiteral("Suporte"), QStringLiteral("Importação de Clientes"));
    button->click();
    // QPointer turns null when its object is destroyed, which is how the test sees below that the
    // first screen was freed.
    QPointer<TFrameImportMember> first = qobject_cast<TFrameImportMember*>(menu->LayerContent(QStringLiteral("gplImportMember")));
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(menu->LayerShown(QStringLiteral("gplImportMember")));
    // The window is never shown in this test, so isVisible would be false for every widget;
    // isVisibleTo asks whether it would be visible if the menu were.
    EXPECT_TRUE(first->isVisibleTo(menu));

    button->click();
    // Waits before looking, so that a deletion left to the event loop has happened too.
    ASSERT_TRUE(ShellTest::Settle());
    auto* second = qobject_cast<TFrameImportMember*>(menu->LayerContent(QStringLiteral("gplImportMember")));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.isNull());  // the first was freed

    // Cancelling hides the layer that both screens used, and no tab was opened on the way.
    second->btnCloseClick();
    EXPECT_FALSE(menu->LayerShown(QStringLiteral("gplImportMember")));
    EXPECT_EQ(FWindow->Workspace()->count(), tabs);
}

TEST_F(ShellExtraMenu, TheAboutPageShowsTheFileBesideTheProgram) {
    QTemporaryDir dir;
    const auto folder = TFrameExtraMenu::ProgramFolder;
    // The folder is new and empty, so the first menu finds no page. The function refers to the
    // local folder and may stay installed just as long as that exists.
    TFrameExtraMenu::ProgramFolder = [&dir] { return dir.path(); };
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->AboutUrl(), QStringLiteral("about:blank"));
    EXPECT_TRUE(menu->wbbAbout()->toPlainText().isEmpty());
    // With no page to show, the request to show the browser is ignored and it stays hidden.
    menu->UnHideBrowser();
    EXPECT_TRUE(menu->wbbAbout()->isHidden());

    QFile page(dir.filePath(QStringLiteral("About.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The two escaped bytes are one "ã" in UTF-8, which the check below expects in "versão"; a
    // page read byte by byte would show two wrong characters.
    page.write("<html><body><p>Notas da vers\xc3\xa3o</p></body></html>");
    page.close();
    // The page is looked for when the menu is built, so the file just written takes a new menu to
    // appear.
    menu = OpenMenu();
    TFrameExtraMenu::ProgramFolder = folder;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->AboutUrl(), QStringLiteral("file://") + QFileInfo(page).absoluteFilePath());
    EXPECT_TRUE(menu->wbbAbout()->toPlainText().contains(QStringLiteral("Notas da versão")));

    // Hidden under the main window's overlays, and before the menu closes.
    menu->HideBrowser();
    // isHidden reports the widget's own hidden state, so it works although the window is not
    // shown.
    EXPECT_TRUE(menu->wbbAbout()->isHidden());
    menu->UnHideBrowser();
    // The same call that did nothing without a page brings the browser back now that there is one.
    EXPECT_FALSE(menu->wbbAbout()->isHidden());
    const int tabs = FWindow->Workspace()->count();
    // The menu closes its own tab here, so its pointer must not be used afterwards; the count was
    // taken before.
    menu->DestroyFrame(nullptr);
    EXPECT_EQ(FWindow->Workspace()->count(), tabs - 1);
}

TEST_F(ShellExtraMenu, TwoButtonsFollowTheirSettings) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    const bool classGroups = s.UseSchCEnt(), calendar = s.NewCalendarEnabled();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Both flags have to be set before the menu is opened, because it decides on its buttons
        // while it is built.
        s.SetUseSchCEnt(on);
        s.SetNewCalendarEnabled(on);
        TFrameExtraMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        // Button gives null for a button that isn't there, so one comparison covers both passes:
        // missing when off, present when on.
        EXPECT_EQ(menu->Button(QStringLiteral("Aulas/Horários"), QStringLiteral("Turmas")) != nullptr, on);
        EXPECT_EQ(menu->Button(QStringLiteral("Outras Tabelas"), QStringLiteral("Categorias agenda / tarefas")) != nullptr, on);
    }
    // The fixture's TearDown does not put these two back, so the test does it itself.
    s.SetUseSchCEnt(classGroups);
    s.SetNewCalendarEnabled(calendar);
}

}  // namespace
