// The shell's second share: the top bar with each popup, the settings menu's
// tabs, the permission check lists, the local settings window, the help
// desk, the generic settings frame, both rating frames, and the inventory and
// a purchase with no type opened from the menu.

#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.DeniedRoleUI.h"
#include "Frame.ExtraMenu.h"
#include "Frame.h"
#include "Frame.HelpDesk.h"
#include "Frame.Rating.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.Setting.h"
#include "ViewModel.Setting.h"
#include "Frame.SmallSearchForPopup.h"
#include "Gallery.h"
#include "Gallery.Shell.h"
#include "Shell.Start.h"
#include "Shell.TopBar.h"
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "View.Main.R7XOffice.h"
#include "View.SettingR7XOffice.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TViewMainR7XOffice* mainOf(QWidget* aWidget) { return static_cast<TViewMainR7XOffice*>(aWidget); }

bool loginGone(QWidget* aWidget) { return !mainOf(aWidget)->IsLoginShown(); }

// A frame on a plain page of the shot's size.
QWidget* onPage(QWidget* aFrame, int aWidth = 0, int aHeight = 0) {
    auto* page = new QWidget();
    page->resize(TGallery::ShotSize);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(40, 30, 40, 30);
    aFrame->setParent(page);
    if (aWidth > 0) aFrame->setFixedWidth(aWidth);
    if (aHeight > 0) aFrame->setFixedHeight(aHeight);
    l->addWidget(aFrame, 1, Qt::AlignHCenter | Qt::AlignTop);
    return page;
}

TFrameExtraMenu* menuOf(QWidget* aWidget) { return qobject_cast<TFrameExtraMenu*>(mainOf(aWidget)->ActiveFrame()); }

void openMenu(QWidget* aWidget, const QString& aTab) {
    mainOf(aWidget)->MenuEntryClick(QStringLiteral("lbiParentSettings"));
    if (TFrameExtraMenu* menu = menuOf(aWidget)) menu->SelectTab(aTab);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-search-open"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    mainOf(w)->TopBar()->btnSearchEntityClick();
    mainOf(w)->TopBar()->edtSearchClient()->setText(QStringLiteral("Ana"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-columns"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    mainOf(w)->TopBar()->btnSearchEntityClick();
    mainOf(w)->TopBar()->ffrmSmallSearchColumnFilterSmall()->btnObjctId->click();
})

// The field as it opens, waiting for a card: its prompt ("Passe o cartão") shows whole.
VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-card"), &GallerySignedIn, &loginGone, [](QWidget* w) { mainOf(w)->TopBar()->btnCardReadClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-quicksearch"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { mainOf(w)->TopBar()->OpenQuickEntitySearch(); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-help"), &GallerySignedIn, &loginGone, [](QWidget* w) { mainOf(w)->TopBar()->btnHelpClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-tutorials"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    // An update waits while the popup opens (and only then).
    TSysInitApp::GetInstance().SetNewUpdateAvailable(true);
    mainOf(w)->TopBar()->btnTutorialClick();
    TSysInitApp::GetInstance().SetNewUpdateAvailable(false);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-topbar-shortcuts"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { mainOf(w)->btnNewMenu()->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-helpdesk"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    mainOf(w)->btnHelpDeskClick();
    mainOf(w)->HelpDesk()->edPhone()->setText(QStringLiteral("912 345 678"));
    mainOf(w)->HelpDesk()->mmNote()->setPlainText(QStringLiteral("A agenda não abre desde ontem.\nObrigado."));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-helpdesk-missing"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    mainOf(w)->btnHelpDeskClick();
    mainOf(w)->HelpDesk()->btnSendEmailClick();
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-rating-stars"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    mainOf(w)->ShowRatingFrame();
    mainOf(w)->RatingFrame()->fmxRating()->SetValue(3.5);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-rating-reason"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    mainOf(w)->ShowReasonFrame(2);
    mainOf(w)->ReasonRatingFrame()->mmReason()->setPlainText(QStringLiteral("As fichas de cliente demoram a abrir."));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-staff"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Colaboradores")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-prices"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Tabela de Preços")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-tables"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Outras Tabelas")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-classes"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Aulas/Horários")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-app"), &GallerySignedIn, &loginGone, [](QWidget* w) { openMenu(w, QStringLiteral("APP")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-admin"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Administrador")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-local"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Opções locais")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-updates"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openMenu(w, QStringLiteral("Atualizações")); })

// Two screens opened the way a first-time user opens them, from the menu:
// "Inventário" with its options panel laid out at once, and "Documentos >
// Novo > Compra" with no purchase type among the local options (the refusal
// over the disabled screen, with its OK).
VANTOR_GALLERY_SHOT(QStringLiteral("products-inventory-open"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { mainOf(w)->MenuEntryClick(QStringLiteral("lbiInventory")); })
VANTOR_GALLERY_SHOT(QStringLiteral("products-purchase-no-type"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    TSysVarSettingsVantor::GetInstance().SetDocumenSettingSupplie(TSysVarSettingsVantor::NoDocumentDefault);
    mainOf(w)->MenuEntryClick(QStringLiteral("lbiSupplieDocs"));
    TGallery::Settle({}, 20000);
    TfrFrame* list = mainOf(w)->ActiveFrame();
    if (!list) return;
    if (auto* b = list->findChild<QAbstractButton*>(QStringLiteral("btnNew"))) b->click();
    if (auto* b = list->findChild<QAbstractButton*>(QStringLiteral("btnNewPurchase"))) b->click();
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-permissions-roles"), [](TGalleryContext&) -> QWidget* {
    auto* f = new TFrameDeniedRoleUI(nullptr, QStringLiteral("<div>O utilizador tem a acesso a</div>"));
    f->RefreshFrame(QStringLiteral("#51;#500;#650;"), false);
    return onPage(f, 520, 700);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-permissions-roles-search"), [](TGalleryContext&) -> QWidget* {
    auto* f = new TFrameDeniedRoleUI(nullptr, QStringLiteral("<div>O utilizador tem a acesso a</div>"));
    f->RefreshFrame(QString(), false, QStringLiteral("trainer"));
    f->edtSearch()->setText(QStringLiteral("planos"));
    return onPage(f, 520, 700);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-permissions-clubs"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    auto* f = new TFrameDeniedClubUI(nullptr, QStringLiteral("<div>O utilizador pode aceder aos clubes</div>"));
    f->RefreshFrame(QStringLiteral("#2;"));
    return onPage(f, 520, 400);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-localsettings"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetMultipleClub(true);
    auto* v = new TViewSettingR7XOffice();
    v->FormShow();
    return v;
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-localsettings-level"),
                    [](TGalleryContext& c) -> QWidget* {
                        if (!c.SignIn()) return nullptr;
                        TSysVarSettingsVantor::GetInstance().SetMultipleClub(false);
                        auto* v = new TViewSettingR7XOffice();
                        v->FormShow();
                        return v;
                    },
                    [](QWidget* w) { return static_cast<TViewSettingR7XOffice*>(w)->lbOccupat()->count() > 0; },
                    [](QWidget* w) { static_cast<TViewSettingR7XOffice*>(w)->OccupatItemClick(1); })

VANTOR_GALLERY_SHOT(QStringLiteral("shell-setting-module"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    auto* f = new TFrameSetting(nullptr, TModuleId::TovuMember);
    f->Refresh();
    return onPage(f, 900, 400);
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-setting-module-all-edit"),
                    [](TGalleryContext& c) -> QWidget* {
                        if (!c.SignIn()) return nullptr;
                        auto* f = new TFrameSetting(nullptr, TModuleId::SrcQuiv);
                        f->btnShowAllClick();
                        return onPage(f, 900, 420);
                    },
                    [](QWidget* w) { return w->findChild<TFrameSetting*>()->ViewModel()->Rows()->RowCount() > 0; },
                    [](QWidget* w) {
                        auto* f = w->findChild<TFrameSetting*>();
                        // The first row a user may change.
                        const QList<TSettingRow>& rows = f->ViewModel()->SettingList();
                        for (int i = 0; i < rows.size(); ++i)
                            if (rows.at(i).EditableByUser) {
                                f->grdDataCellAnchorClick(i, QStringLiteral("Edit"), QString::number(rows.at(i).Id));
                                return;
                            }
                    })

// The settings menu's layers: the default-document pickers of this
// computer's options, the member import and the screens not built yet.
namespace {

// Waits, inside a preparation, until aDone holds (10 s at most).
template <typename F>
void settleHere(F aDone) {
    QElapsedTimer t;
    t.start();
    while (!aDone() && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void openLocalPicker(QWidget* aWidget, bool aSales) {
    openMenu(aWidget, QStringLiteral("Opções locais"));
    settleHere([aWidget] {
        TFrameExtraMenu* menu = menuOf(aWidget);
        return !menu || (menu->SalesDocPicker() && menu->SalesDocPicker()->Loaded() && menu->SupplieDocPicker()->Loaded());
    });
    if (TFrameExtraMenu* menu = menuOf(aWidget)) (aSales ? menu->btnEditSalesDoc() : menu->btnEditSupplieDoc())->click();
}

// A button of a tab the demo manager does not see (the support tab): its action.
void pressHidden(QWidget* aWidget, const QString& aTab, const QString& aButton) {
    openMenu(aWidget, QStringLiteral("Colaboradores"));
    if (TFrameExtraMenu* menu = menuOf(aWidget))
        if (QToolButton* b = menu->Button(aTab, aButton)) emit b->clicked();
}

// Picks the first entry of a lookup once its rows are in.
void pickFirst(TFrameSmallSearchForPopup* aList) {
    auto first = [aList] {
        const auto& rows = aList->Rows().Rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Kind == TLookupRow::TKind::Entry) return int(i);
        return -1;
    };
    settleHere([&first] { return first() >= 0; });
    aList->PickRow(first());
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-layer-docsales"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { openLocalPicker(w, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-layer-docsales-series"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    openLocalPicker(w, true);
    if (TFrameExtraMenu* menu = menuOf(w)) menu->SalesDocPicker()->OpenDocSctSearch();
})
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-layer-docsupplie-types"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    openLocalPicker(w, false);
    TFrameExtraMenu* menu = menuOf(w);
    if (!menu) return;
    TFrameChooseDocSettAndDocSct* picker = menu->SupplieDocPicker();
    picker->OpenDocSctSearch();
    pickFirst(picker->DocSctLookup());
    picker->OpenDocSettSearch();
})
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-local-docs-chosen"), &GallerySignedIn, &loginGone, [](QWidget* w) {
    openLocalPicker(w, true);
    TFrameExtraMenu* menu = menuOf(w);
    if (!menu) return;
    TFrameChooseDocSettAndDocSct* picker = menu->SalesDocPicker();
    picker->OpenDocSctSearch();
    pickFirst(picker->DocSctLookup());
    picker->OpenDocSettSearch();
    pickFirst(picker->DocSettLookup());
    menu->SelectDocSales();
})
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-layer-import"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { pressHidden(w, QStringLiteral("Suporte"), QStringLiteral("Importação de Clientes")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-layer-quiv"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { pressHidden(w, QStringLiteral("Outras Tabelas"), QStringLiteral("Utilizadores Maquina Quiv")); })
VANTOR_GALLERY_SHOT(QStringLiteral("shell-settings-layer-quotas"), &GallerySignedIn, &loginGone,
                    [](QWidget* w) { pressHidden(w, QStringLiteral("Suporte"), QStringLiteral("Ajuste de quotas")); })
