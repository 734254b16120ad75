// The shell's pictures: the login layer page by page (and a refusal), the
// main window after a sign-in with the side menu open, a placeholder tab,
// many tabs open, the idle lock and the update assistant.

#include "DB.Client.Debit.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.LoginV2.h"
#include "Frame.UpdateAssistant.h"
#include "Gallery.h"
#include "Gallery.Shell.h"
#include "Shell.SideMenu.h"
#include "Shell.Start.h"
#include "Shell.UserCache.h"
#include "Shell.Workspace.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "View.Main.R7XOffice.h"

#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

TViewMainR7XOffice* mainWindow(QWidget* aWidget) { return static_cast<TViewMainR7XOffice*>(aWidget); }
TViewModelLoginV2& login(QWidget* aWidget) { return mainWindow(aWidget)->LoginFrame()->ViewModel(); }

// A window at the login layer, on the page the known account starts on.
QWidget* atLogin(TGalleryContext&) {
    TSysVarSettingsVantor::GetInstance().SetClubId(0);
    auto* w = new TViewMainR7XOffice();
    return w;
}

bool onAccountPage(QWidget* aWidget) { return login(aWidget).Page() == TLoginPage::AccountSelect; }
// Past the club ID: the page a shot then chose.
bool pastGymID(QWidget* aWidget) { return login(aWidget).Page() != TLoginPage::GymID; }

// Two users who signed in on this computer before.
void seedSavedUsers() {
    const QString file = TUserCache::FileName(TSysVarRestConnection::GetInstance().UserNameGymId());
    TObjectArena arena;
    QList<TUserX*> users;
    const char* rows[][3] = {{"gestor", "gestor@demo.vantor", "Helena Gestora"}, {"treinador", "treinador@demo.vantor", "Bruno Treinador"}};
    qint64 id = 1;
    for (const auto& row : rows) {
        auto* staff = arena.Make<TStaff>();
        staff->SetName(QString::fromUtf8(row[2]));
        auto* u = arena.Make<TUserX>();
        u->SetId(id++);
        u->SetUserName(QString::fromUtf8(row[0]));
        u->SetUserEmail(QString::fromUtf8(row[1]));
        u->SetEntityId(staff);
        users << u;
    }
    TUserCache::Write(file, users);
}


bool workspaceShown(QWidget* aWidget) {
    return !mainWindow(aWidget)->IsLoginShown() && !mainWindow(aWidget)->lblStaffName()->text().isEmpty();
}

void page(QWidget* aWidget, TLoginPage aPage) {
    TViewModelLoginV2& vm = login(aWidget);
    switch (aPage) {
    case TLoginPage::Login:
        vm.PickClub(1, QStringLiteral("Clube Centro"));
        vm.ChooseSavedUser(0);
        break;
    case TLoginPage::NewLogin:
        vm.PickClub(1, QStringLiteral("Clube Centro"));
        vm.OtherUser();
        vm.SetField(TLoginField::NewUser, QStringLiteral("gestor@demo.vantor"));
        break;
    case TLoginPage::SendEmail:
        vm.ForgotPassword();
        vm.SetField(TLoginField::SendEmail, QStringLiteral("gestor@demo.vantor"));
        break;
    case TLoginPage::PIN:
        vm.ForgotPassword();
        vm.SetField(TLoginField::SendEmail, QStringLiteral("gestor@demo.vantor"));
        vm.SendPIN();
        break;
    case TLoginPage::ChangePassword:
        mainWindow(aWidget)->LoginFrame()->Init(QStringLiteral("NotFirstLogin"), -2);
        vm.SetField(TLoginField::NewPass, QStringLiteral("senha-1"));
        break;
    default:
        break;
    }
}

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-gymid"),
                    [](TGalleryContext& c) -> QWidget* {
                        TSysVarRestConnection::GetInstance().SetUserNameGymId(QString());
                        QWidget* w = atLogin(c);
                        return w;
                    },
                    [](QWidget* w) { return login(w).Page() == TLoginPage::GymID; },
                    [](QWidget* w) {
                        // The account of the gallery's server comes back for the shots after this one.
                        login(w).SetField(TLoginField::GymID, QStringLiteral("demo"));
                        TSysVarRestConnection::GetInstance().SetUserNameGymId(QStringLiteral("demo"));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-account-empty"), &atLogin, &onAccountPage)

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-account-users"),
                    [](TGalleryContext& c) -> QWidget* {
                        seedSavedUsers();
                        return atLogin(c);
                    },
                    [](QWidget* w) { return onAccountPage(w) && !login(w).SavedUsers().isEmpty(); },
                    [](QWidget* w) { login(w).PickClub(1, QStringLiteral("Clube Centro")); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-clubs"), &atLogin, &onAccountPage,
                    [](QWidget* w) { mainWindow(w)->LoginFrame()->OpenClubList(); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-user"),
                    [](TGalleryContext& c) -> QWidget* {
                        seedSavedUsers();
                        return atLogin(c);
                    },
                    [](QWidget* w) { return !login(w).SavedUsers().isEmpty(); },
                    [](QWidget* w) { page(w, TLoginPage::Login); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-newuser"), &atLogin, &pastGymID,
                    [](QWidget* w) { page(w, TLoginPage::NewLogin); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-refused"), &atLogin, &pastGymID, [](QWidget* w) {
    page(w, TLoginPage::NewLogin);
    login(w).SetField(TLoginField::NewUserPassword, QStringLiteral("errada"));
    login(w).EnterNewLogin();
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-sendemail"), &atLogin, &pastGymID,
                    [](QWidget* w) { page(w, TLoginPage::SendEmail); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-pin"), &atLogin, &pastGymID, [](QWidget* w) { page(w, TLoginPage::PIN); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-login-changepassword"), &atLogin, &pastGymID,
                    [](QWidget* w) { page(w, TLoginPage::ChangePassword); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-menu-open"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    mainWindow(w)->SideMenu()->ParentClick(QStringLiteral("lbiParentEntity"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-placeholder"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiSalesShort"));
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiMember"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-refused"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#500;"));
    mainWindow(w)->SideMenu()->ParentClick(QStringLiteral("lbiParentSales"));
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiSalesShort"));
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-user-menu"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiMember"));
    mainWindow(w)->btnLogout()->click();
})

// Seven tabs as a user opens them one after the other, the last a run of
// the demo's direct debits with its collection date ("SEPA: <id> |
// dd-mm-yyyy"): every caption whole.
VANTOR_GALLERY_SHOT(QStringLiteral("shell-tabs-many"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    for (const char* entry : {"lbiMember", "lbiProspec", "lbiSalesShort", "lbiDocumenShort", "lbiSaft", "lbiParentSEPA"})
        mainWindow(w)->MenuEntryClick(QString::fromLatin1(entry));
    TDBClientDebit client;  // owns the runs it answers
    const auto runs = client.GetAllByCompany(qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), -9999999,
                                                       TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2100, 1, 1));
    if (!runs) return;
    for (const TDebit* run : *runs)
        if (!run->RequestedCollection().IsZero()) {
            TDebit open;
            open.SetId(run->Id());
            mainWindow(w)->OpenRecord(&open, false);
            break;
        }
})

// With the side menu open the workspace is narrower: a member's editor (a
// member with drink control, all twelve tabs), the clients' charts and the
// PT sessions dashboard's table, their tabs, labels and captions whole.
VANTOR_GALLERY_SHOT(QStringLiteral("shell-side-menu-member"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    TDBClientMember client;
    const TMember* found = client.GetByCustomerCode(QStringLiteral("S00010"), false);
    if (!found) return;
    TMember member;
    member.SetId(found->Id());
    mainWindow(w)->OpenRecord(&member, false);
    mainWindow(w)->SideMenu()->ParentClick(QStringLiteral("lbiParentEntity"));
})

// The clients' charts narrower: the retention bars' names ("24 meses") and
// the history's values beside its line.
VANTOR_GALLERY_SHOT(QStringLiteral("shell-side-menu-clients-dashboard"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiMemberStatusDashboard"));
    mainWindow(w)->SideMenu()->ParentClick(QStringLiteral("lbiParentDashboard"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-side-menu-pt-dashboard"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiPTSessionsDashboard"));
    mainWindow(w)->SideMenu()->ParentClick(QStringLiteral("lbiParentDashboard"));
})

// Signed in, whether the layer is back (the lock) or not.
bool staffShown(QWidget* aWidget) { return !mainWindow(aWidget)->lblStaffName()->text().isEmpty(); }

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-locked"), &GallerySignedIn, &staffShown, [](QWidget* w) {
    mainWindow(w)->MenuEntryClick(QStringLiteral("lbiMember"));
    mainWindow(w)->ShowLoginForm(-3, false);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-update"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    auto& app = TSysInitApp::GetInstance();
    app.SetNewUpdateAvailable(true);
    app.SetUpdateIsMandatory(false);
    app.SetUpdateMessage(QStringLiteral("Uma nova versão está disponível.\r\nDescarregar nova versão e instalar?"));
    mainWindow(w)->NewVersionAvailable();
    app.SetNewUpdateAvailable(false);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-main-update-mandatory"), &GallerySignedIn, &workspaceShown, [](QWidget* w) {
    auto& app = TSysInitApp::GetInstance();
    app.SetNewUpdateAvailable(true);
    app.SetUpdateIsMandatory(true);
    app.SetUpdateMessage(QStringLiteral("Uma nova versão está disponível.\r\nDescarregar nova versão e instalar."));
    mainWindow(w)->NewVersionAvailable();
    app.SetNewUpdateAvailable(false);
    app.SetUpdateIsMandatory(false);
})

}  // namespace

QString GalleryPassword() { return qEnvironmentVariable("VANTOR_GALLERY_PASSWORD"); }

// Signed in through the layer, with the workspace shown.
QWidget* GallerySignedIn(TGalleryContext& c) {
    if (GalleryPassword().isEmpty()) {
        c.Fail(QStringLiteral("no password for the demo login"));
        return nullptr;
    }
    TSysVarSettingsVantor::GetInstance().SetClubId(0);
    auto* w = new TViewMainR7XOffice();
    w->resize(TGallery::ShotSize);
    w->show();  // the login layer comes with the first show
    TShellStart::SignInThroughLayer(*w, c.Login(), GalleryPassword(), [&c](const QString& aText) { c.Fail(aText); });
    return w;
}

// The fit check's room for a screen: a workspace page of the signed-in main
// window at the shot's size.
namespace {
const bool gGalleryWorkspaceMeasure = [] {
    TGallery::SetWorkspaceMeasure([](TGalleryContext& c) -> TGallery::TWorkspace {
        std::unique_ptr<QWidget> w(GallerySignedIn(c));
        if (!w) return {};
        if (!TGallery::Settle([&] { return workspaceShown(w.get()); }, 30000)) {
            c.Fail(QStringLiteral("no workspace after the sign-in"));
            return {};
        }
        // A screen opened as the menu opens it (closing the menu): its page
        // is the room every screen gets; the user may open the menu again.
        TViewMainR7XOffice* main = mainWindow(w.get());
        main->MenuEntryClick(QStringLiteral("lbiMember"));
        TGallery::Settle([main] { return main->Workspace()->count() > 0; }, 30000);
        QWidget* page = main->Workspace()->currentWidget();
        if (!page || !page->isVisible()) return {};
        TGallery::TWorkspace room;
        room.MenuClosed = page->size();
        if (!main->SideMenu()->IsPanel()) main->SideMenu()->DrawerClick();
        TGallery::Settle({}, 5000);
        room.MenuOpen = page->size();
        if (room.MenuOpen.width() >= room.MenuClosed.width()) {
            c.Fail(QStringLiteral("the side menu did not narrow the workspace"));
            return {};
        }
        return room;
    });
    return true;
}();
}  // namespace
