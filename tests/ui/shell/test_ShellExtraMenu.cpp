// The settings menu: its tabs by permission and login, what its buttons
// open, and the options of this computer.

#include "Frame.ExtraMenu.h"
#include "Frame.MyDialog.h"
#include "Frame.Placeholder.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Sys.Deployment.h"
#include "View.Main.R7XOffice.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ShellExtraMenu : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        FPrinter = s.UsePrinter();
        FPOS = s.ActivePOSPrinter();
        FDefault = s.UseActivePrinter();
        FCopies = s.NumberCopiesInvoice();
        TFrameExtraMenu::PrinterNames = [] { return QStringList{QStringLiteral("Balcao-80mm"), QStringLiteral("Escritorio")}; };
        FWindow = std::make_unique<TViewMainR7XOffice>();
    }
    void TearDown() override {
        FWindow.reset();
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetUsePrinter(FPrinter);
        s.SetActivePOSPrinter(FPOS);
        s.SetUseActivePrinter(FDefault);
        s.SetNumberCopiesInvoice(FCopies);
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        ShellStandIn::TearDown();
    }
    TFrameExtraMenu* OpenMenu() {
        FWindow->Workspace()->RemoveAllTabs();
        FWindow->MenuEntryClick(QStringLiteral("lbiParentSettings"));
        return qobject_cast<TFrameExtraMenu*>(FWindow->ActiveFrame());
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
    QString FPrinter;
    bool FPOS = false, FDefault = false;
    int FCopies = 1;
};

TEST_F(ShellExtraMenu, TabsFollowThePermissionsAndTheSupportLogin) {
    TFrameExtraMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->VisibleTabs(), (QStringList{QStringLiteral("Colaboradores"), QStringLiteral("Tabela de Preços"),
                                                QStringLiteral("Outras Tabelas"), QStringLiteral("Aulas/Horários"), QStringLiteral("APP"),
                                                QStringLiteral("Administrador"), QStringLiteral("Opções locais"),
                                                QStringLiteral("Atualizações")}));
    EXPECT_EQ(menu->ActiveTab(), QStringLiteral("Colaboradores"));
    EXPECT_TRUE(menu->lblVersion()->text().startsWith(QStringLiteral("Versão: ")));
    EXPECT_TRUE(menu->lblServer()->text().startsWith(QStringLiteral("Servidor: ")));

    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#200;#250;#300;#350;#400;#1000;#1040;"));
    menu = OpenMenu();
    const QStringList tabs = menu->VisibleTabs();
    EXPECT_FALSE(tabs.contains(QStringLiteral("Colaboradores")));
    EXPECT_FALSE(tabs.contains(QStringLiteral("Opções locais")));
    EXPECT_FALSE(tabs.contains(QStringLiteral("Administrador")));
    EXPECT_EQ(menu->ActiveTab(), QStringLiteral("Atualizações"));

    // The support login (a deployment setting) sees its two tabs.
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    const QString original = TSysDeployment::GetInstance().FileName();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("deployment.ini"));
    {
        QFile in(original), out(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.readAll() + "\nSupportLogin=suporte@vendor.test\n");
    }
    TSysDeployment::GetInstance().SetFileName(file);
    const QString login = TSysConnection::GetInstance().Login();
    TSysConnection::GetInstance().SetLogin(QStringLiteral("suporte@vendor.test"));
    menu = OpenMenu();
    TSysConnection::GetInstance().SetLogin(login);
    TSysDeployment::GetInstance().SetFileName(original);
    EXPECT_TRUE(menu->VisibleTabs().contains(QStringLiteral("Suporte")));
    EXPECT_TRUE(menu->VisibleTabs().contains(QStringLiteral("Opções Gerais")));
    EXPECT_EQ(menu->SettingFrames().size(), TFrameExtraMenu::SettingFramesFactory ? 6 : 0);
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
    }
    // A refused permission on the way says so and opens nothing.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#652;"));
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
    s.SetUseActivePrinter(true);
    s.SetActivePOSPrinter(false);
    s.SetUsePrinter(QStringLiteral("Escritorio"));
    menu->SelectTab(QStringLiteral("Opções locais"));
    ASSERT_EQ(menu->ActiveTab(), QStringLiteral("Opções locais"));
    ASSERT_TRUE(menu->LocalSettingsLoaded());
    EXPECT_EQ(menu->cmbUsePrinter()->currentText(), QStringLiteral("Escritorio"));
    EXPECT_FALSE(menu->cmbUsePrinter()->isEnabled());
    EXPECT_FALSE(menu->btnApplyLocalSettings()->isEnabled());

    // The receipt printer with none chosen: the message, nothing saved.
    menu->rdbPOSPrinter()->setChecked(true);
    menu->cmbUsePrinter()->setCurrentIndex(-1);
    EXPECT_TRUE(menu->btnApplyLocalSettings()->isEnabled());
    menu->btnApplyLocalSettingsClick();
    EXPECT_FALSE(s.ActivePOSPrinter());
    ASSERT_TRUE(menu->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(menu->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), TFrameExtraMenu::NoPrinterText);

    // A printer picked, then the default printer again: the pick is saved too.
    menu->cmbUsePrinter()->setCurrentIndex(0);
    menu->rdbDefaultPrinter()->setChecked(true);
    menu->spnNumberCopiesInvoice()->setValue(3);
    menu->btnApplyLocalSettingsClick();
    EXPECT_TRUE(s.UseActivePrinter());
    EXPECT_FALSE(s.ActivePOSPrinter());
    EXPECT_EQ(s.UsePrinter(), QStringLiteral("Balcao-80mm"));
    EXPECT_EQ(s.NumberCopiesInvoice(), 3);
    EXPECT_EQ(menu->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Opções gravadas com sucesso."));
    EXPECT_FALSE(menu->btnApplyLocalSettings()->isEnabled());

    // Printers that cannot be read: none selected, read again the next time.
    TFrameExtraMenu::PrinterNames = []() -> QStringList { throw std::runtime_error("sem CUPS"); };
    menu->LoadLocalSettingConfig();
    EXPECT_FALSE(menu->LocalSettingsLoaded());
    EXPECT_EQ(menu->cmbUsePrinter()->currentIndex(), -1);
}

}  // namespace
