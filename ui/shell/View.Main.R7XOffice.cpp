/*
 * Builds and drives the main window: a login layer lying over a main panel that holds header, side
 * menu, workspace and footer. The constructor makes just the login layer and an empty panel;
 * EnsureWorkspaceBuilt fills the panel on first need or soon after the first paint, so methods
 * that touch its parts call it first. Menu clicks and record openings become a TScreenRequest,
 * which OpenScreen answers with an open tab or a new container whose Opening data later reuse and
 * refresh go by. Sign-in ends in CloseLogin and FinishCloseLogin, which uncover the workspace and
 * start the timers. An application-wide event filter notes input, and the idle timer brings the
 * login layer back after a quiet spell.
 */
#include "Ui.PopupRule.h"
#include "View.Main.R7XOffice.h"

#include "DB.Client.Engine.h"
#include "DB.Client.h"
#include "Frame.LoginV2.h"
#include "Frame.MyDialog.h"
#include "Frame.Placeholder.h"
#include "Frame.SelectClient.h"
#include "Frame.UpdateAssistant.h"
#include "MultiView.h"
#include "Rest.Connection.h"
#include "Screen.Factory.h"
#include "Shell.Callbacks.h"
#include "Shell.Icons.h"
#include "Shell.Layer.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Refresh.h"
#include "Shell.SideMenu.h"
#include "Shell.SignIn.h"
#include "Shell.Workspace.h"
#include "Sys.AppException.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.InitApp.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


// Qt child widgets normally let their parent show through, so filling must be switched on for the
// colour to be seen. The widget's own palette is copied and just the Window role changed, which
// leaves its text colours as they were.
void setBackground(QWidget* aWidget, const QColor& aColor) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, aColor);
    aWidget->setPalette(pal);
}

// Kinds whose open tab stands for any other opening of the same screen.
bool sameScreenKind(int aKind) {
    // SelectOpenTab still compares the screen name for these kinds: a tab of kind 49 is picked for
    // a request of kind 49 only when both name the same screen. The order of the numbers has no
    // meaning, the search is linear.
    static const int kinds[] = {49, 50, 51, 52, 53, 54, 44, 42, 19, 21, 24, 25, 27, 28};
    return std::find(std::begin(kinds), std::end(kinds), aKind) != std::end(kinds);
}

// Kinds of which one open tab stands for every opening.
bool anyTabKind(int aKind) {
    // No screen or table is compared for these: the first tab whose kind equals the request's is
    // taken. A kind must not stand here if two of its tabs can show different things that the user
    // needs side by side.
    static const int kinds[] = {4, 30, 32, 33, 35, 36, 37, 38, 39, 40, 47, 48, 60, 61, 62, 63};
    return std::find(std::begin(kinds), std::end(kinds), aKind) != std::end(kinds);
}

// The screen a kind's reused tab holds, for the lists refreshed with a filter record.
QString paramsScreenOfKind(int aKind) {
    // An empty answer tells SelectOpenTabWithParams that the kind has no tab to reuse, and
    // OpenScreen then makes a new one. A name given here must equal the Opening.Screen of the tab,
    // or the tab is not found.
    switch (aKind) {
    case 17: return QStringLiteral("TFrameDebitSearch");
    case 45: return QStringLiteral("TFrameDashboardCenter");
    case 18: return QStringLiteral("TFrameDebItemSearch");
    case 46: return QStringLiteral("TFrameSMSSearch");
    case 55: return QStringLiteral("TFrameContracSearch");
    case 26: return QStringLiteral("TFrameWktPMbrSearch");
    case 29: return QStringLiteral("TFrameFAsstSearch");
    case 34: return QStringLiteral("TFrameNutPMbrSearch");
    case 8: return QStringLiteral("TFrameNutAsstSearch");
    default: return QString();
    }
}

// A list told to reload: a placeholder keeps the notice, a screen reloads by its entry.
void RefreshContainer(TScreenContainer* aContainer, const TListRefresh& aRefresh) {
    TfrFrame* frame = aContainer->Frame();
    if (!frame) return;
    // OpenScreen puts a placeholder where the factory has no entry, so the lookup below would find
    // nothing for it and the notice would be lost.
    if (auto* placeholder = qobject_cast<TFramePlaceholder*>(frame)) {
        placeholder->Refresh(aRefresh);
        return;
    }
    // The entry is found by the screen name stored when the container was opened. A screen whose
    // entry has no Refresh function keeps what it shows.
    if (const TScreenEntry* entry = TScreenFactory::Find(aContainer->Opening.Screen); entry && entry->Refresh)
        entry->Refresh(*frame, aRefresh);
}

// A record changed: the list of the container reloads when its rule says so.
void RefreshContainerFor(TScreenContainer* aContainer, TSearchType aSearchType, int aId, const QString& aTableName,
                         TSearchUpdateType aSearchUpdateType) {
    // An empty result means that the change does not concern this list, which is then left alone
    // instead of being reloaded for nothing.
    const auto refresh = TShellRefresh::RefreshFor(aContainer->Opening.Screen, aSearchType, aId, aTableName, aSearchUpdateType, 0);
    if (refresh) RefreshContainer(aContainer, *refresh);
}

// The dialog belongs to aParent, the layer it is shown on. It starts at 440 by 210; fitDialog
// later changes the height and counts on the width staying 440.
TFrameMyDialog* makeDialog(QWidget* aParent, TMyDialogType aType, const QString& aTitle, const QString& aText,
                           const QString& aBtn1, const QString& aBtn2, double aBtnSize, const QString& aName) {
    auto* dialog = new TFrameMyDialog(aParent, aType, aTitle, aText, aBtn1, aBtn2, aBtnSize);
    dialog->setObjectName(aName);
    dialog->setFixedSize(440, 210);
    return dialog;
}

// The dialog grows with its message.
void fitDialog(TFrameMyDialog* aDialog) {
    // The label has 440 - 32 = 408 pixels to wrap in, and 32 + 42 + 46 = 120 are added for the
    // rest of the dialog. A message 150 high gives 270; one 40 high gives 160, raised to 210; one
    // 500 high gives 620, cut to 520.
    const int needed = aDialog->lblMessageInfo->heightForWidth(440 - 32) + 32 + 42 + 46;
    aDialog->setFixedSize(440, std::clamp(needed, 210, 520));
}

}  // namespace

// Makes just what the first paint needs, plus the timers and connections. The pointers to the
// header, menus, dialogs and workspace are not usable until BuildWorkspace has run, so a slot
// connected here has to go through EnsureWorkspaceBuilt before it touches them.
TViewMainR7XOffice::TViewMainR7XOffice(QWidget* aParent) : TfrView(aParent) {
    setObjectName(QStringLiteral("ViewMainR7XOffice"));
    setWindowTitle(QStringLiteral("Vantor"));
    resize(1366, 768);
    FLastInput = TDateTime::Now();
    OpenUrl = [](const QString& aUrl) { return TUrlOpen::Open(aUrl); };

    // Separate screen windows reload their lists by the rule of the tabs.
    TfrMultiView::SetRefreshScreen([](QWidget* aScreen, TSearchType aSearchType, int aId, const QString& aTableName,
                                      TSearchUpdateType aSearchUpdateType) {
        // The callback captures nothing of this window, so it stays valid after the window is
        // destroyed. A window whose content is not a TScreenContainer is passed over.
        if (auto* c = qobject_cast<TScreenContainer*>(aScreen)) RefreshContainerFor(c, aSearchType, aId, aTableName, aSearchUpdateType);
    });

    FSignIn = new TShellSignIn(this);
    FSignIn->Install();
    // The empty name and the null image take the previous person out of the header: ShowStaff
    // draws the user icon when there is no picture.
    connect(FSignIn, &TShellSignIn::HeaderReset, this, [this] {
        EnsureWorkspaceBuilt();
        RefreshClubId();
        FConnection->setText(ConnectionText());
        ShowStaff(QString(), QImage());
    });
    connect(FSignIn, &TShellSignIn::StaffShown, this, &TViewMainR7XOffice::ShowStaff);
    connect(FSignIn, &TShellSignIn::ShortcutsChanged, this, &TViewMainR7XOffice::ShowShortcuts);
    connect(FSignIn, &TShellSignIn::SearchControlsVisible, this, &TViewMainR7XOffice::SetSearchControlsVisible);
    connect(FSignIn, &TShellSignIn::NewVersionAvailable, this, &TViewMainR7XOffice::NewVersionAvailable);

    auto* outer = new QVBoxLayout(lytView());
    outer->setContentsMargins(0, 0, 0, 0);
    // The workspace gets a panel of its own because the blur set on it covers all its children.
    // The login layer is a sibling of this panel, not a child, and so stays sharp.
    FMain = new QWidget(lytView());
    FMain->setObjectName(QStringLiteral("pnlMain"));
    outer->addWidget(FMain);
    // The blur fades at the workspace's borders: what shows there is dark, like the layers' shade.
    setBackground(lytView(), QColor(0x23, 0x2b, 0x31));
    // setGraphicsEffect hands the effect to FMain, which deletes it. It stays off until
    // ShowLoginForm covers a workspace that is already in use.
    FBlur = new QGraphicsBlurEffect(FMain);
    FBlur->setBlurRadius(8);
    FBlur->setEnabled(false);
    FMain->setGraphicsEffect(FBlur);
    // Left empty here; BuildWorkspace adds header, body and footer to it in that order, from top
    // to bottom.
    auto* rows = new QVBoxLayout(FMain);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // The login layer is all the first paint shows; it lies over pnlMain.
    FLoginLayer = new TShellLayer(lytView(), QColor(0x23, 0x2b, 0x31, 150));
    FLoginLayer->setObjectName(QStringLiteral("gplLogin"));

    // Ticks once a second but is started only by FinishCloseLogin and stopped again when the login
    // layer comes, so a window waiting for a sign-in does not lock itself again.
    FIdleTimer = new QTimer(this);
    FIdleTimer->setInterval(1000);
    connect(FIdleTimer, &QTimer::timeout, this, &TViewMainR7XOffice::IdleTimerTimer);
    // The rating prompt's clock; the prompt itself hangs on it.
    FRatingTimer = new QTimer(this);
    // 120000 ms are two minutes. Like the idle timer, this one is first started when a sign-in has
    // finished.
    FRatingTimer->setInterval(120000);
    connect(FRatingTimer, &QTimer::timeout, this, &TViewMainR7XOffice::RatingTimerTimer);

    // Installed on the application and not on the window, so that input in child widgets, popups
    // and separate screen windows counts as activity too. The destructor has to take it off again.
    qApp->installEventFilter(this);
}

// Const accessors call this as well, hence the const_cast: making the parts late is treated as no
// change that a caller can notice. Once built, a call costs one test of the flag.
void TViewMainR7XOffice::EnsureWorkspaceBuilt() const {
    if (!FWorkspaceBuilt) const_cast<TViewMainR7XOffice*>(this)->BuildWorkspace();
}

// Runs once. The order matters: header, body and footer are stacked as they are added, the layers
// come after them, and the state that depends on all these parts is applied last.
void TViewMainR7XOffice::BuildWorkspace() {
    // Set first: the parts built below call back into the window.
    FWorkspaceBuilt = true;
    // Something may ask for the workspace before the first paint. Waiting for that paint has then
    // lost its point, so the held login tasks start now.
    ReleaseLoginTasks();
    // Children added to a shown panel would show one event later; hidden
    // while it fills, the panel shows them all at once.
    const bool shown = FMain->isVisible();
    // Only a panel that was visible is shown again at the end; before the window's first show
    // there is nothing to restore.
    if (shown) FMain->hide();

    // The cast relies on the constructor having given FMain a QVBoxLayout.
    auto* rows = static_cast<QVBoxLayout*>(FMain->layout());
    BuildHeader(FMain);

    auto* body = new QHBoxLayout();
    body->setSpacing(0);
    FSideMenu = new TSideMenu(FMain);
    // The callbacks are set before Build so that the menu can already ask them while it makes its
    // entries.
    FSideMenu->HasPermission = [](int aId) { return TSysVarPermissions::HasRolesUIPermission(quint16(aId)); };
    FSideMenu->ShowInfo = [this](const QString& aText) { ShowInfo(aText); };
    FSideMenu->UseSchCEnt = [] { return TSysVarSettingsVantor::GetInstance().UseSchCEnt(); };
    FSideMenu->Build();
    connect(FSideMenu, &TSideMenu::EntryClicked, this, &TViewMainR7XOffice::MenuEntryClick);
    body->addWidget(FSideMenu);

    auto* work = new QVBoxLayout();
    work->setSpacing(0);
    FWarning = new QLabel(FMain);
    FWarning->setObjectName(QStringLiteral("lblWarningMessage"));
    FWarning->setTextFormat(Qt::RichText);
    FWarning->setWordWrap(true);
    FWarning->setContentsMargins(16, 0, 16, 0);
    // Height 0 keeps the strip in the layout without taking room. ShowWarningMessage opens it to
    // 56 when there is a text.
    FWarning->setFixedHeight(0);
    OpenSafeLinks(FWarning);
    work->addWidget(FWarning);
    FWorkspaceStack = new QStackedWidget(FMain);
    // The stack has two pages, the tabs and the club photo, and UpdateClubPhoto alone chooses
    // between them. The workspace is added first, which makes it the page shown at the start.
    FClubPhoto = new QLabel(FWorkspaceStack);
    FClubPhoto->setObjectName(QStringLiteral("imgClubPhoto"));
    FClubPhoto->setAlignment(Qt::AlignCenter);
    FWorkspace = new TShellWorkspace(FWorkspaceStack);
    FWorkspace->setObjectName(QStringLiteral("tcMain"));
    FWorkspaceStack->addWidget(FWorkspace);
    FWorkspaceStack->addWidget(FClubPhoto);
    work->addWidget(FWorkspaceStack, 1);
    body->addLayout(work, 1);
    rows->addLayout(body, 1);
    // QTabWidget only reports the click on a tab's close button and removes nothing itself.
    // BeforeClosePage decides whether the page goes, stays, or waits for an answer.
    connect(FWorkspace, &QTabWidget::tabCloseRequested, this, &TViewMainR7XOffice::BeforeClosePage);

    auto* footer = new QWidget(FMain);
    footer->setObjectName(QStringLiteral("rcFooter"));
    footer->setFixedHeight(26);
    auto* footRow = new QHBoxLayout(footer);
    footRow->setContentsMargins(12, 0, 12, 0);
    FConnection = new QLabel(footer);
    FConnection->setObjectName(QStringLiteral("lblConnection"));
    FClubLabel = new QLabel(footer);
    FClubLabel->setObjectName(QStringLiteral("lblClub"));
    footRow->addWidget(FConnection);
    footRow->addStretch(1);
    footRow->addWidget(FClubLabel);
    rows->addWidget(footer);
    setBackground(footer, TAppStyle::SettingColor("FormBackground2Color", QColor(0xF2, 0xF2, 0xF2)));

    // The menus and layers are children of lytView made after FMain, which puts them above it.
    BuildLayers();

    // Needs the stack, both of its pages and the club settings. While the login layer is up it
    // selects the workspace page, whatever photo is loaded.
    UpdateClubPhoto();
    SetSearchControlsVisible(TSysVarPermissions::HasRolesUIPermission(50));
    // When the window was shown before its workspace existed, FormShow skipped the header
    // settings, so they are applied here. When it has not been shown yet, FormShow will do it, and
    // doing it here would be too early.
    if (FShown) ApplyHeaderSettings();
    if (FLogin && !FLoginLayer->isHidden()) {
        // The login layer stays in front of the parts made after it.
        FUserMenu->hide();
        FShortcutMenu->hide();
        FLoginLayer->raise();
    }
    if (shown) FMain->show();
}

// The parts are deleted by hand because the base class destructor would delete them after this
// class's members are gone, while frames still call back into the window. The event filter goes
// first so that no event of the teardown reaches it.
TViewMainR7XOffice::~TViewMainR7XOffice() {
    qApp->removeEventFilter(this);
    // A window that was closed and destroyed earlier has left a null QPointer, which the test
    // skips. Deleting one merely nulls its entry and does not change the list being walked.
    for (const QPointer<TfrMultiView>& w : std::as_const(FWindows))
        if (w) delete w.data();
    // The frames tell this window of focus changes while they go: they go
    // while it is still whole.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
    // Only direct children are collected, since each deletes its own descendants. A recursive
    // search would return pointers to widgets already destroyed along with their parents.
    const QList<QWidget*> parts = lytView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts) delete part;
}

// Fills a row from left to right: user button, shortcut button, a stretch, the top bar's parts and
// the version button. The stretch pushes what follows it to the right edge.
void TViewMainR7XOffice::BuildHeader(QWidget* aParent) {
    auto* header = new QWidget(aParent);
    header->setObjectName(QStringLiteral("rcHeader"));
    header->setFixedHeight(56);
    setBackground(header, TAppStyle::SettingColor("FormMainHeaderColor", QColor(0xFF, 0xFF, 0xFF)));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 16, 0);
    row->setSpacing(10);

    const QColor headerText = TAppStyle::SettingColor("FormTextMainHeaderColor", QColor(0x33, 0x33, 0x33));
    FUserButton = new QToolButton(header);
    FUserButton->setObjectName(QStringLiteral("btnLogout"));
    FUserButton->setToolTip(QStringLiteral("Utilizador"));
    FUserButton->setFixedHeight(48);
    auto* userRow = new QHBoxLayout(FUserButton);
    userRow->setContentsMargins(4, 2, 8, 2);
    FStaffPhoto = new QLabel(FUserButton);
    FStaffPhoto->setFixedSize(40, 40);
    // The photo and name labels lie on top of the button. Without this attribute they would take
    // the mouse clicks and the user menu would not open.
    FStaffPhoto->setAttribute(Qt::WA_TransparentForMouseEvents);
    FStaffName = new QLabel(FUserButton);
    FStaffName->setObjectName(QStringLiteral("lblStaffName"));
    FStaffName->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont nf = FStaffName->font();
    nf.setPixelSize(14);
    nf.setBold(true);
    FStaffName->setFont(nf);
    TAppStyle::SetTextColor(FStaffName, headerText);
    userRow->addWidget(FStaffPhoto);
    userRow->addWidget(FStaffName);
    // The same 220 as the width of the user menu, so the menu hangs flush under a button of this
    // width.
    FUserButton->setMinimumWidth(220);
    connect(FUserButton, &QToolButton::clicked, this, &TViewMainR7XOffice::ToggleUserMenu);
    row->addWidget(FUserButton);

    FShortcutButton = new QToolButton(header);
    FShortcutButton->setObjectName(QStringLiteral("btnNewMenu"));
    FShortcutButton->setToolTip(QStringLiteral("Novo"));
    FShortcutButton->setIcon(TShellIcons::Icon(QStringLiteral("plus-circle"), TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2b, 0x31))));
    FShortcutButton->setIconSize(QSize(28, 28));
    connect(FShortcutButton, &QToolButton::clicked, this, &TViewMainR7XOffice::ToggleShortcutMenu);
    row->addWidget(FShortcutButton);
    row->addStretch(1);
    BuildTopBar(row);

    FNewVersionButton = new QToolButton(header);
    FNewVersionButton->setObjectName(QStringLiteral("cbtNewVersion"));
    FNewVersionButton->setText(QStringLiteral("Nova versão disponível"));
    FNewVersionButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FNewVersionButton->setIcon(TShellIcons::Icon(QStringLiteral("download"), TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC0, 0x30, 0x30))));
    TAppStyle::SetTextColor(FNewVersionButton, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC0, 0x30, 0x30)));
    // Stays hidden until NewVersionAvailable finds an update.
    FNewVersionButton->hide();
    connect(FNewVersionButton, &QToolButton::clicked, this, &TViewMainR7XOffice::NewVersionClick);
    row->addWidget(FNewVersionButton);

    // aParent must have a QVBoxLayout; BuildWorkspace passes FMain, whose layout is still empty at
    // that moment, so the header ends up on top.
    qobject_cast<QVBoxLayout*>(aParent->layout())->addWidget(header);
}

// Makes what floats over the workspace: two drop-down menus and the shaded layers with their
// dialogs. None of it is put into lytView's layout, which is why the menus are placed with move
// and given fixed sizes.
void TViewMainR7XOffice::BuildLayers() {
    QWidget* host = lytView();
    auto makeMenu = [host](const QString& aName) {
        auto* menu = new QFrame(host);
        menu->setObjectName(aName);
        menu->setFrameShape(QFrame::StyledPanel);
        setBackground(menu, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
        auto* rows = new QVBoxLayout(menu);
        // The 4 pixels above and below the items are the 8 that is added to the menu heights here
        // and in ShowShortcuts.
        rows->setContentsMargins(0, 4, 0, 4);
        rows->setSpacing(0);
        menu->hide();
        return menu;
    };
    // Needs a menu that already has a layout, as makeMenu gives it. The item is returned so that
    // the caller can connect its click.
    auto addItem = [](QWidget* aMenu, const QString& aName, const QString& aText, const QString& aIcon) {
        auto* item = new QToolButton(aMenu);
        item->setObjectName(aName);
        item->setText(aText);
        item->setIcon(TShellIcons::Icon(aIcon, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33))));
        item->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        item->setFixedHeight(36);
        item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        TAppStyle::SetTextColor(item, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
        aMenu->layout()->addWidget(item);
        return item;
    };

    FUserMenu = makeMenu(QStringLiteral("pppFastMenuLogin"));
    connect(addItem(FUserMenu, QStringLiteral("lbiChangePassword"), QStringLiteral("Alterar senha"), QStringLiteral("key")),
            &QToolButton::clicked, this, &TViewMainR7XOffice::ChangePasswordClick);
    connect(addItem(FUserMenu, QStringLiteral("lbiChangeClub"), QStringLiteral("Mudar de clube"), QStringLiteral("club")),
            &QToolButton::clicked, this, &TViewMainR7XOffice::ChangeClubClick);
    connect(addItem(FUserMenu, QStringLiteral("lbiEndSession"), QStringLiteral("Terminar sessão"), QStringLiteral("logout")),
            &QToolButton::clicked, this, &TViewMainR7XOffice::EndSessionClick);
    // Three items of 36 plus the margins of 8 make 116. Another item needs the 3 changed with it,
    // or the items no longer fit.
    FUserMenu->setFixedSize(220, 3 * 36 + 8);

    FShortcutMenu = makeMenu(QStringLiteral("pppNewMenu"));
    // Icons are matched to TShellMenu::Shortcuts by position, so both lists must keep the same
    // order. value() gives an empty name past the end, so an extra shortcut does not read outside
    // the list.
    const QStringList icons = {QStringLiteral("user"), QStringLiteral("cash"), QStringLiteral("leaf"), QStringLiteral("dumbbell")};
    int i = 0;
    for (const TMenuEntry& e : TShellMenu::Shortcuts()) {
        QToolButton* item = addItem(FShortcutMenu, e.Name, e.Caption, icons.value(i++));
        // Copied for the click handler, which runs long after the loop variable is gone.
        const QString name = e.Name;
        connect(item, &QToolButton::clicked, this, [this, name] {
            // Hidden before the entry is run, or the menu would lie over the screen or message
            // that the click brings up.
            FShortcutMenu->hide();
            MenuEntryClick(name);
        });
        FShortcutItems.append({e.Name, item});
    }
    // Sets the menu's first size and the visible items for no particular entity. It calls
    // EnsureWorkspaceBuilt, which returns at once because BuildWorkspace set its flag before
    // coming here.
    ShowShortcuts(QString());

    const QColor shade(0, 0, 0, 110);

    FInfoLayer = new TShellLayer(host, shade);
    FInfoLayer->setObjectName(QStringLiteral("gplInfo"));
    FInfoDialog = makeDialog(FInfoLayer, TMyDialogType::mdtOk, QStringLiteral("Informação"), QStringLiteral("..."),
                             QStringLiteral("OK"), QString(), 128, QStringLiteral("ffrmBaseInfoMyDialog"));
    FInfoLayer->SetContent(FInfoDialog);
    // The information dialog asks nothing, so both buttons and the closing cross do the same.
    connect(FInfoDialog->btn1, &QAbstractButton::clicked, this, &TViewMainR7XOffice::HideInfo);
    connect(FInfoDialog->btn2, &QAbstractButton::clicked, this, &TViewMainR7XOffice::HideInfo);
    connect(FInfoDialog->btnClose, &QToolButton::clicked, this, &TViewMainR7XOffice::HideInfo);

    // This dialog has two uses: BeforeClosePage asks with it about a single tab, and
    // ConfirmEndSession about all screens with changes. The connections made here run in both
    // cases; with no tab remembered they just hide the layer.
    FCloseTabLayer = new TShellLayer(host, shade);
    FCloseTabLayer->setObjectName(QStringLiteral("gplConfirmLostChanges"));
    FCloseTabDialog = makeDialog(FCloseTabLayer, TMyDialogType::mdtYesNoConfirm, QStringLiteral("Cancelar alterações?"),
                                 QStringLiteral("Foram feitas alterações. Ao fechar o formulário estas alterações serão "
                                                "perdidas. Continuar?"),
                                 QStringLiteral("Sim, cancelar alterações"), QStringLiteral("Não, voltar ao formulário"), 160,
                                 QStringLiteral("ffrmCloseTabMyDialog"));
    FCloseTabLayer->SetContent(FCloseTabDialog);
    connect(FCloseTabDialog->btn1, &QAbstractButton::clicked, this, &TViewMainR7XOffice::ConfirmCloseTab);
    connect(FCloseTabDialog->btn2, &QAbstractButton::clicked, this, &TViewMainR7XOffice::CancelCloseTab);
    connect(FCloseTabDialog->btnClose, &QToolButton::clicked, this, &TViewMainR7XOffice::CancelCloseTab);

    // The answer is handled by ConfirmEndSession, which reads from FEndSessionTag whether the user
    // is leaving the session or changing the club.
    FEndSessionLayer = new TShellLayer(host, shade);
    FEndSessionLayer->setObjectName(QStringLiteral("pppEndSession"));
    FEndSessionDialog = makeDialog(FEndSessionLayer, TMyDialogType::mdtYesNoConfirm, QStringLiteral("Terminar sessão?"),
                                   QStringLiteral("A sessão anterior será encerrada. Pretende continuar?"),
                                   QStringLiteral("Sim, terminar sessão"), QStringLiteral("Não, voltar ao formulário"), 160,
                                   QStringLiteral("ffrmEndSessionMyDialog"));
    FEndSessionLayer->SetContent(FEndSessionDialog);
    connect(FEndSessionDialog->btn1, &QAbstractButton::clicked, this, &TViewMainR7XOffice::ConfirmEndSession);
    connect(FEndSessionDialog->btn2, &QAbstractButton::clicked, this, &TViewMainR7XOffice::CancelEndSession);
    connect(FEndSessionDialog->btnClose, &QToolButton::clicked, this, &TViewMainR7XOffice::CancelEndSession);

    FUpdateLayer = new TShellLayer(host, shade);
    FUpdateLayer->setObjectName(QStringLiteral("gplNewVersion"));
    FUpdateAssistant = new TFrameUpdateAssistant(FUpdateLayer);
    FUpdateLayer->SetContent(FUpdateAssistant);
    // Dismissing hides the layer and nothing else; navigation stays enabled or disabled as
    // NewVersionAvailable left it.
    connect(FUpdateAssistant, &TFrameUpdateAssistant::Dismissed, this, [this] { FUpdateLayer->HideLayer(); });
    BuildSupportLayers();
}

// --------------------------------------------------------------------------- show

void TViewMainR7XOffice::showEvent(QShowEvent* aEvent) {
    TfrView::showEvent(aEvent);
    // Qt sends a show event each time the window is shown again, and the login must not start over
    // then.
    if (FShown) return;
    FShown = true;
    FormShow();
}

void TViewMainR7XOffice::ReleaseLoginTasks() {
    // The short timer, the first paint and BuildWorkspace all call this. The flag lets the first
    // of them release the tasks and makes later calls do nothing. It is set only after FLogin
    // exists, so the pointer can be used below.
    if (!FLoginTasksHeld) return;
    FLoginTasksHeld = false;
    FLogin->ViewModel().Tasks().Release();
}

void TViewMainR7XOffice::FormShow() {
    // Reading settings may throw. The failure ends here because ShowLoginForm after the block has
    // to run in any case: without it the window would offer no way to sign in.
    try {
        // No password of an earlier run survives the start.
        TSysConnection::GetInstance().SetPassword(QString());
        auto& s = TSysVarSettingsVantor::GetInstance();
        setWindowTitle(QStringLiteral("%1 %2").arg(s.MainTitle(), TSysInitApp::GetInstance().GetAppVersionInfo()));
        FClubIdForFilter = s.ClubId();
        FClubNameForFilter = s.ClubName();
        // Calling it without this test would build the whole workspace before the first paint.
        // Skipping it loses nothing, as BuildWorkspace makes the call itself once FShown is set.
        if (FWorkspaceBuilt) ApplyHeaderSettings();
    } catch (...) {
        // The login layer comes all the same.
    }
    // True marks the first login of this run: no blur, and the FirstLogin mode of the login frame.
    ShowLoginForm(-1, true);
}

void TViewMainR7XOffice::ApplyHeaderSettings() {
    try {
        FSideMenu->SetTitle(TSysVarSettingsVantor::GetInstance().LoginSubTitle());
        FConnection->setText(ConnectionText());
        ApplyColors();
        RefreshClubId();
        FSideMenu->ResetHeights();
    } catch (...) {
        // The login layer comes all the same.
    }
}

// Colours are set while the parts are built and again here, so that settings loaded since then
// take effect. The null image makes ShowStaff draw the user icon in the current colour, with the
// name kept.
void TViewMainR7XOffice::ApplyColors() {
    EnsureWorkspaceBuilt();
    setBackground(FMain, TAppStyle::SettingColor("FormBackground2Color", QColor(0xF2, 0xF2, 0xF2)));
    const QColor headerText = TAppStyle::SettingColor("FormTextMainHeaderColor", QColor(0x33, 0x33, 0x33));
    TAppStyle::SetTextColor(FClubLabel, headerText);
    TAppStyle::SetTextColor(FConnection, TAppStyle::SettingColor("FormFontColor", QColor(0x55, 0x55, 0x55)));
    ShowStaff(FStaffName->text(), QImage());
    FSideMenu->ApplyStyle();
}

QString TViewMainR7XOffice::ConnectionText() {
    auto& rest = TSysVarRestConnection::GetInstance();
    const QString host = rest.Host();
    const QString cloud = TSysDeployment::GetInstance().Value(QStringLiteral("DefaultApiHost")).trimmed();
    // The deployment's own host is shown as CLOUD. With DefaultApiHost api.test, a host
    // API.TEST:443 matches in spite of its case, while server1 is shown as it is. The test for
    // empty is needed because contains() is true for an empty string and would turn each host into
    // CLOUD.
    const QString shown = !cloud.isEmpty() && host.contains(cloud, Qt::CaseInsensitive) ? QStringLiteral("CLOUD") : host;
    // Both values go into one arg() call, so a percent sign with a digit inside the host is not
    // taken for a place to fill.
    return QStringLiteral("Ligação: %1\\%2").arg(shown, rest.UserNameGymId());
}

void TViewMainR7XOffice::RefreshClubId() {
    EnsureWorkspaceBuilt();
    FClubLabel->setText(TSysVarSettingsVantor::GetInstance().ClubName());
}

// A null image is the way to ask for no photo. FStaffPhotoTinted remembers which of the two is
// shown.
void TViewMainR7XOffice::ShowStaff(const QString& aName, const QImage& aPhoto) {
    EnsureWorkspaceBuilt();
    FStaffName->setText(aName);
    // The pixmap is made in device pixels and drawn in logical ones. At a ratio of 1.5 it has 60
    // by 60 pixels and is still painted as 40 by 40, which keeps the circle sharp on scaled
    // screens.
    const qreal ratio = devicePixelRatioF();
    if (!aPhoto.isNull()) {
        // The picture in a circle.
        QPixmap circle(QSize(40, 40) * ratio);
        circle.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content. Outside the circle nothing is painted, so the
        // corners have to be cleared for the header to show through.
        circle.fill(Qt::transparent);
        QPainter p(&circle);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addEllipse(QRectF(0, 0, 40, 40));
        p.setClipPath(clip);
        p.drawImage(QRectF(0, 0, 40, 40), aPhoto);
        FStaffPhoto->setPixmap(circle);
        FStaffPhotoTinted = false;
    } else {
        FStaffPhoto->setPixmap(TShellIcons::Pixmap(QStringLiteral("user"), QSize(40, 40),
                                                   TAppStyle::SettingColor("NoPictureColor", QColor(0x99, 0x99, 0x99)), ratio));
        FStaffPhotoTinted = true;
    }
}

// Shows the shortcuts that TShellMenu allows for the entity class and shrinks the menu to them.
// The items are never removed, so another class can bring them back.
void TViewMainR7XOffice::ShowShortcuts(const QString& aEntityClass) {
    EnsureWorkspaceBuilt();
    const QStringList shown = TShellMenu::ShortcutsFor(aEntityClass);
    int count = 0;
    for (const auto& [name, item] : std::as_const(FShortcutItems)) {
        const bool visible = shown.contains(name);
        item->setFixedHeight(visible ? 36 : 0);
        item->setVisible(visible);
        count += visible ? 1 : 0;
    }
    // Two visible shortcuts give 2 * 36 + 8 = 80; none leaves 8, just the margins.
    FShortcutMenu->setFixedSize(220, count * 36 + 8);
}

QStringList TViewMainR7XOffice::VisibleShortcuts() const {
    EnsureWorkspaceBuilt();
    QStringList names;
    // isHidden tells whether the item itself was switched off. isVisible would be false for all of
    // them while the menu is closed.
    for (const auto& [name, item] : FShortcutItems)
        if (!item->isHidden()) names << name;
    return names;
}

void TViewMainR7XOffice::ToggleUserMenu() {
    EnsureWorkspaceBuilt();
    // A second click on the button closes the menu. Opening one menu first closes the other, so
    // the two are not open together.
    if (FUserMenu->isVisible()) {
        FUserMenu->hide();
        return;
    }
    FShortcutMenu->hide();
    // The menu is a child of lytView, so the button's lower left corner has to be converted into
    // that widget's coordinates before move can use it.
    const QPoint below = FUserButton->mapTo(lytView(), QPoint(0, FUserButton->height()));
    FUserMenu->move(below);
    PopupRule::Follow(FUserMenu, FUserButton);
    FUserMenu->show();
    // The layers are siblings of the menu, and some were made after it; raising puts the menu on
    // top of them.
    FUserMenu->raise();
}

void TViewMainR7XOffice::ToggleShortcutMenu() {
    EnsureWorkspaceBuilt();
    if (FShortcutMenu->isVisible()) {
        FShortcutMenu->hide();
        return;
    }
    FUserMenu->hide();
    // As in ToggleUserMenu, the point under the button is taken in the coordinates of lytView, the
    // menu's parent. It is worked out at each opening, so a changed header layout is followed.
    const QPoint below = FShortcutButton->mapTo(lytView(), QPoint(0, FShortcutButton->height()));
    FShortcutMenu->move(below);
    PopupRule::Follow(FShortcutMenu, FShortcutButton);
    FShortcutMenu->show();
    FShortcutMenu->raise();
}

// --------------------------------------------------------------------------- information

void TViewMainR7XOffice::ShowInfo(const QString& aText) {
    EnsureWorkspaceBuilt();
    // The title is set each time because ShowError leaves its own on the same dialog.
    FInfoDialog->SetTitle(QStringLiteral("Informação"));
    FInfoDialog->SetMessageInfo(aText);
    // Comes after the text, from which the height is worked out.
    fitDialog(FInfoDialog);
    FInfoLayer->ShowLayer();
}

void TViewMainR7XOffice::ShowError(const QString& aText) {
    EnsureWorkspaceBuilt();
    // ShowInfo sets the title for plain information, so the error title has to be set after it.
    ShowInfo(aText);
    FInfoDialog->SetTitle(QStringLiteral("Erro"));
}

void TViewMainR7XOffice::HideInfo() {
    EnsureWorkspaceBuilt();
    FInfoLayer->HideLayer();
}

bool TViewMainR7XOffice::IsInfoShown() const {
    EnsureWorkspaceBuilt();
    // Tests the layer's own hidden state, so the answer does not depend on whether the main window
    // itself is on screen.
    return !FInfoLayer->isHidden();
}

void TViewMainR7XOffice::ShowWarningMessage(const QString& aColor, const QString& aHtml) {
    EnsureWorkspaceBuilt();
    // Both an empty colour and one that cannot be read end in the same light pink: the first is
    // caught here, the second by the isValid test below.
    const QColor color = aColor.trimmed().isEmpty() ? QColor(0xF4, 0xCC, 0xD7) : TAppStyle::ColorOf(aColor);
    setBackground(FWarning, color.isValid() ? color : QColor(0xF4, 0xCC, 0xD7));
    FWarning->setText(aHtml);
    // A text of nothing but spaces closes the strip again. Any other text opens it to a fixed 56,
    // however long it is.
    FWarning->setFixedHeight(aHtml.trimmed().isEmpty() ? 0 : 56);
}

void TViewMainR7XOffice::AutoHideDialog() {
    EnsureWorkspaceBuilt();
    HideInfo();
    FEndSessionLayer->HideLayer();
    FUserMenu->hide();
    FShortcutMenu->hide();
    FCloseTabLayer->HideLayer();
    // Cancelled through its own button handler instead of just being hidden, so the frame goes
    // through its usual way of ending.
    if (IsSelectClientShown()) FSelectClient->btnCancelSelectClientClick();
    // Screens may have dialogs of their own, in tabs and in separate windows, and each frame puts
    // away its own.
    for (TScreenContainer* c : AllContainers())
        if (TfrFrame* f = c->Frame()) f->AutoHideDialog();
}

void TViewMainR7XOffice::CloseApplication() {
    try {
        close();
    } catch (...) {
    }
}

void TViewMainR7XOffice::closeEvent(QCloseEvent* aEvent) {
    // Closing the main window ends the program; nothing is saved on the way out.
    for (const QPointer<TfrMultiView>& w : std::as_const(FWindows))
        if (w) w->close();
    // Accepted without asking any frame, so unsaved changes do not keep the program open.
    aEvent->accept();
    QWidget::closeEvent(aEvent);
}

// --------------------------------------------------------------------------- opening screens

TMenuContext TViewMainR7XOffice::MenuContext() const {
    // The club used as filter comes from the window's fields, which overwrite what the settings
    // context holds. They are taken from the settings when the window is first shown and at each
    // finished sign-in.
    TMenuContext c = TShellMenu::SettingsContext();
    c.ClubIdForFilter = FClubIdForFilter;
    c.ClubNameForFilter = FClubNameForFilter;
    return c;
}

// The path of a click in the side menu or the shortcut menu. An entry with sub-entries only
// unfolds; any other passes the permission check and the availability check before its request
// reaches OpenScreen.
void TViewMainR7XOffice::MenuEntryClick(const QString& aName) {
    EnsureWorkspaceBuilt();
    const TMenuEntry* entry = TShellMenu::Find(aName);
    if (!entry) return;
    if (entry->HasSubEntries()) {
        FSideMenu->ParentClick(aName);
        return;
    }
    // Sub-entries are reached only with the full menu shown: the drawer closes
    // (the shortcuts leave it alone).
    const bool inMenu = FSideMenu->Item(aName) != nullptr;
    auto closeDrawer = [this, inMenu] {
        if (inMenu && FSideMenu->IsPanel()) FSideMenu->DrawerClick();
    };
    // Entries marked BeforeCheck close the drawer even if the permission is then refused. For the
    // others a refusal leaves it open.
    if (entry->Drawer == TMenuDrawer::BeforeCheck) closeDrawer();
    // A permission of 0 or less means that the entry is open to everyone.
    if (entry->Permission > 0 && !TSysVarPermissions::HasRolesUIPermission(quint16(entry->Permission))) {
        ShowInfo(NoPermissionText);
        return;
    }
    // For a BeforeCheck entry this is the second call; the IsPanel test inside keeps a closed
    // drawer from being clicked open again.
    closeDrawer();
    const TMenuContext context = MenuContext();
    // The function returns the reason why the entry cannot be used now, and an empty text means
    // that it can.
    if (entry->Unavailable) {
        const QString text = entry->Unavailable(context);
        if (!text.isEmpty()) {
            ShowInfo(text);
            return;
        }
    }
    // An entry without a request function ends here and opens nothing.
    if (entry->Request) OpenScreen(entry->Request(context));
}

TScreenContainer* TViewMainR7XOffice::NewScreenContainer(const QString& aCaption, int aKind, bool aInsertAfterActive,
                                                         bool aProcessMessages) {
    EnsureWorkspaceBuilt();
    // The MultiTab setting decides where a screen lives. Kind and position count only for a tab; a
    // separate window ignores them, so the searches for an open tab do not find it.
    if (TSysVarSettingsVantor::GetInstance().MultiTab()) {
        TScreenContainer* c = FWorkspace->AddWorkspaceTab(aCaption, aKind, aInsertAfterActive, aProcessMessages);
        // The workspace now has a tab, so the club photo must give way.
        UpdateClubPhoto();
        return c;
    }
    auto* window = new TfrMultiView(this);
    window->setWindowTitle(aCaption);
    auto* container = new TScreenContainer();
    window->SetScreen(container);
    // Kept as a QPointer: a window destroyed later turns to null in the list, and each walk over
    // the list tests for that.
    FWindows.append(window);
    return container;
}

void TViewMainR7XOffice::ShowScreenWindow(TScreenContainer* aContainer) {
    EnsureWorkspaceBuilt();
    // For a tab the top window is the main window, the cast gives null and nothing happens. The
    // caller therefore need not know which sort of container it has.
    if (auto* window = qobject_cast<TfrMultiView*>(aContainer->window())) window->show();
}

void TViewMainR7XOffice::SetScreenCaption(const QString& aCaption, QWidget* aContainer) {
    EnsureWorkspaceBuilt();
    // A container found among the tabs gets its caption there, any other gives it to its window.
    // The main window is excluded below, so a container just taken out of the tabs cannot rename
    // the whole program.
    const int index = FWorkspace->IndexOfContainer(aContainer);
    if (index >= 0) {
        FWorkspace->SetCaption(index, aCaption);
        return;
    }
    if (aContainer && aContainer->window() != this) aContainer->window()->setWindowTitle(aCaption);
}

// Works in a fixed order: check the permission, look for an open tab by the request's reuse rule,
// and only then make a container and its frame. Returns null after telling the user when
// permission is missing or the frame cannot be made. A reused tab may also give null if its
// container has no frame.
TfrFrame* TViewMainR7XOffice::OpenScreen(const TScreenRequest& aRequest) {
    EnsureWorkspaceBuilt();
    const bool isNew = aRequest.RecordId == 0;
    // A request with PermissionNew 12 and Permission 10 needs 12 for record id 0 and 10 for record
    // id 5. With PermissionNew 0 a new record needs 10 as well.
    const int permission = isNew && aRequest.PermissionNew > 0 ? aRequest.PermissionNew : aRequest.Permission;
    if (permission > 0 && !TSysVarPermissions::HasRolesUIPermission(quint16(permission))) {
        ShowInfo(NoPermissionText);
        return nullptr;
    }
    const TScreenEntry* entry = TScreenFactory::Find(aRequest.Screen);
    // A new record (id 0) gets an editor of its own: a wizard starts empty,
    // whatever another new record left unsaved in its tab.
    if (aRequest.Reuse == TScreenReuse::SameRecord && aRequest.RecordId != 0) {
        // Two editors of the same record would let one overwrite the other's changes, so the open
        // one is brought to the front instead.
        for (int i = 0; i < FWorkspace->count(); ++i) {
            TScreenContainer* c = FWorkspace->ContainerAt(i);
            if (!c || c->Opening.Screen != aRequest.Screen) continue;
            TfrFrame* f = c->Frame();
            // An editor still loading shows no record yet: the one it was
            // opened for counts.
            qint64 shown = f && entry && entry->RecordId ? entry->RecordId(*f) : 0;
            if (shown == 0) shown = c->Opening.RecordId;
            if (shown == aRequest.RecordId) {
                FWorkspace->setCurrentIndex(i);
                // The editor keeps its record, and the new arguments are passed on so that it can
                // react to the way it was opened this time.
                if (f && entry && entry->Reselect) entry->Reselect(*f, aRequest.Args);
                return f;
            }
        }
    }
    // Each of these searches returns null when no tab fits or when reuse is switched off in the
    // settings, and the request then goes on to a new container.
    if (aRequest.Reuse == TScreenReuse::SameList)
        if (TfrFrame* f = SelectOpenTab(aRequest)) return f;
    if (aRequest.Reuse == TScreenReuse::WithParams)
        if (TfrFrame* f = SelectOpenTabWithParams(aRequest)) return f;
    if (aRequest.Reuse == TScreenReuse::SameScreen)
        if (TfrFrame* f = SelectOpenScreen(aRequest)) return f;

    TScreenContainer* container =
        NewScreenContainer(aRequest.Caption, aRequest.Kind, aRequest.InsertAfterActive, aRequest.ProcessMessages);
    TScreenHost host;
    host.Container = container;
    host.DestroyFrame = this;
    host.Opener = this;
    // The frame keeps the title callback and may call it late. The guard turns null when the
    // container is destroyed, and the call then does nothing.
    QPointer<TScreenContainer> guard(container);
    host.SetTitle = [this, guard](const QString& aCaption) {
        if (guard) SetScreenCaption(aCaption, guard);
    };
    host.FrameShortcut = FrameShortcutFor(aRequest.Screen);
    host.CreditsShortcut = TShellCallbacks::Credits(CallbackSink());
    host.Sales = SalesCallbacks();
    host.DashboardCenter = DashboardCenterCallbacks();

    TfrFrame* frame = nullptr;
    QString failure;
    try {
        // A screen unknown to the factory gets a placeholder, so it still opens and keeps its
        // arguments and refresh notices.
        frame = entry ? entry->Make(host, aRequest.Args)
                      : new TFramePlaceholder(container, aRequest.Screen, aRequest.Caption, aRequest.Args);
        // Returning null counts as a failure just like throwing. The general text with the caption
        // is used here and also when an exception yields no message.
        if (!frame) failure = QStringLiteral("Não foi possível abrir o ecrã \"%1\".").arg(aRequest.Caption.trimmed());
    } catch (const std::exception& e) {
        failure = TSysAppException::GetInstance().AppExceptionMessage(this, e);
        if (failure.trimmed().isEmpty()) failure = QStringLiteral("Não foi possível abrir o ecrã \"%1\".").arg(aRequest.Caption.trimmed());
    }
    if (!frame) {
        // Nothing half-built stays open.
        const int index = FWorkspace->IndexOfContainer(container);
        // A tab is removed through the workspace. A separate window has not been shown yet and is
        // deleted outright; the comparison keeps the main window from being deleted if the
        // container is in no tab.
        if (index >= 0) FWorkspace->RemovePage(index);
        else if (QWidget* window = container->window(); window != this) delete window;
        UpdateClubPhoto();
        // Shown after the clean-up, so the message lies over a workspace without the failed tab.
        ShowError(failure);
        return nullptr;
    }
    container->PlaceFrame(frame);
    // From here on these fields identify the container. The reuse searches compare them,
    // RefreshContainerFor picks its rule by the screen, and ReopenFrame overwrites some of them.
    container->Opening.Screen = aRequest.Screen;
    container->Opening.TableName = aRequest.TableName;
    container->Opening.SearchType = aRequest.SearchType;
    container->Opening.RecordId = aRequest.RecordId;
    container->Opening.ReuseKey = aRequest.ReuseKey;
    container->Opening.Args = aRequest.Args;
    container->Opening.Args.SetRecord(nullptr);  // it lived during the opening only
    // Shown last, so a separate window appears with its frame already in place.
    ShowScreenWindow(container);
    return frame;
}

void TViewMainR7XOffice::OpenRecord(TDBObject* aRecord, bool aInsertAfterActive) {
    EnsureWorkspaceBuilt();
    // A record of a class no opener knows opens nothing.
    if (std::optional<TScreenRequest> r = TShellOpeners::RecordRequest(aRecord, aInsertAfterActive)) OpenScreen(*r);
}

TfrFrame* TViewMainR7XOffice::Open(const TOpenerResult& aResult) {
    EnsureWorkspaceBuilt();
    // A request goes before an information text. A result with neither opens nothing and says
    // nothing.
    if (aResult.Request) return OpenScreen(*aResult.Request);
    if (!aResult.Info.isEmpty()) ShowInfo(aResult.Info);
    return nullptr;
}

void TViewMainR7XOffice::OpenMemberDashboardDetail(const TDetailMember& aMember, const TDateTime& aPeriodStart,
                                                   const TDateTime& aPeriodEnd, int aOpenType) {
    EnsureWorkspaceBuilt();
    Open(TShellOpeners::MemberDashboardDetail(aMember, aPeriodStart, aPeriodEnd, aOpenType, MenuContext()));
}

void TViewMainR7XOffice::OpenOtherDashboard(int aIndex) {
    EnsureWorkspaceBuilt();
    Open(TShellOpeners::OpenOtherDashboard(aIndex, MenuContext()));
}

TfrFrame* TViewMainR7XOffice::SelectOpenScreen(const TScreenRequest& aRequest) {
    EnsureWorkspaceBuilt();
    // Without this setting each opening gets a tab of its own, so the search is not even tried.
    if (!TSysVarSettingsVantor::GetInstance().JustOneTabPerFormType()) return nullptr;
    // ReuseScreen lets a request look for a tab under a screen name other than the one it would
    // open itself.
    const QString& screen = aRequest.ReuseScreen.isEmpty() ? aRequest.Screen : aRequest.ReuseScreen;
    for (int i = 0; i < FWorkspace->count(); ++i) {
        TScreenContainer* c = FWorkspace->ContainerAt(i);
        // The key has to agree too: two tabs of one screen with the keys A and B stand side by
        // side, and a request with key B picks the second.
        if (!c || c->Opening.Screen != screen || c->Opening.ReuseKey != aRequest.ReuseKey) continue;
        TfrFrame* f = c->Frame();
        // A list still loading keeps what it loads; its tab is only selected.
        if (!f || !f->IsLoadingData()) ReopenFrame(c, aRequest);
        FWorkspace->setCurrentIndex(i);
        return f;
    }
    return nullptr;
}

void TViewMainR7XOffice::ReopenFrame(TScreenContainer* aContainer, const TScreenRequest& aRequest) {
    EnsureWorkspaceBuilt();
    // The opening data is replaced even when the container has no frame. RecordId and ReuseKey are
    // left alone, so the tab is still found by the same key.
    aContainer->Opening.Args = aRequest.Args;
    // The stored copy drops the record because it may not outlive the opening. The frame below
    // gets the request's own arguments, which still carry it.
    aContainer->Opening.Args.SetRecord(nullptr);
    aContainer->Opening.TableName = aRequest.TableName;
    aContainer->Opening.SearchType = aRequest.SearchType;
    TfrFrame* frame = aContainer->Frame();
    if (!frame) return;
    if (auto* placeholder = qobject_cast<TFramePlaceholder*>(frame)) {
        placeholder->Reopen(aRequest.Args);
        return;
    }
    if (const TScreenEntry* entry = TScreenFactory::Find(aContainer->Opening.Screen); entry && entry->Reopen)
        entry->Reopen(*frame, aRequest.Args);
}

// Finds the first tab that already shows the requested list. How much has to agree depends on the
// kind: from screen, search type and table down to the kind alone. Only the kinds that take new
// search arguments are reopened, the rest are just brought to the front.
TfrFrame* TViewMainR7XOffice::SelectOpenTab(const TScreenRequest& aRequest) {
    EnsureWorkspaceBuilt();
    if (!TSysVarSettingsVantor::GetInstance().JustOneTabPerFormType()) return nullptr;
    // Only the low byte of a kind is compared, so 305, which is 0x131, looks for tabs of kind 0x31
    // = 49.
    const int kind = aRequest.Kind & 0xFF;
    for (int i = 0; i < FWorkspace->count(); ++i) {
        if (FWorkspace->KindAt(i) != kind) continue;
        TScreenContainer* c = FWorkspace->ContainerAt(i);
        if (!c) continue;
        const TScreenOpening& o = c->Opening;
        bool select = false;
        bool reopen = false;
        // Tested on the tab's screen before the kinds, so here the table decides even if the kind
        // is in one of the lists above.
        if (o.Screen == QLatin1String("TFrameOthProdAndPerProdSearch")) {
            select = o.TableName == aRequest.TableName;
        } else if (kind == 0 || kind == 1) {
            // Kinds 0 and 1 cover many lists with one screen each, so search type and table must
            // agree as well. Lists of two different tables therefore keep separate tabs.
            const QString screen = kind == 0 ? QStringLiteral("TFrameGenericSearchV2") : QStringLiteral("TFrameGenericEntitySearch");
            select = reopen = o.Screen == screen && o.SearchType == aRequest.SearchType && o.TableName == aRequest.TableName;
        } else if (kind == 7) {
            // The table is not compared for this kind. ReopenFrame stores the requested one in the
            // tab it finds.
            select = reopen = o.Screen == QLatin1String("TFrameGenericSearchV2") && o.SearchType == aRequest.SearchType;
        } else if (sameScreenKind(kind)) {
            select = o.Screen == aRequest.Screen;
        } else if (anyTabKind(kind)) {
            select = true;
        }
        if (!select) continue;
        if (reopen) ReopenFrame(c, aRequest);
        FWorkspace->setCurrentIndex(i);
        return c->Frame();
    }
    return nullptr;
}

TfrFrame* TViewMainR7XOffice::SelectOpenTabWithParams(const TScreenRequest& aRequest) {
    EnsureWorkspaceBuilt();
    if (!TSysVarSettingsVantor::GetInstance().JustOneTabPerFormType()) return nullptr;
    const int kind = aRequest.Kind & 0xFF;
    const QString screen = paramsScreenOfKind(kind);
    // Each kind here stands for exactly one screen. A kind without one is not reused.
    if (screen.isEmpty()) return nullptr;
    for (int i = 0; i < FWorkspace->count(); ++i) {
        if (FWorkspace->KindAt(i) != kind) continue;
        TScreenContainer* c = FWorkspace->ContainerAt(i);
        if (!c || c->Opening.Screen != screen) continue;
        // These lists are opened with a filter, so the tab found must take the new arguments, or
        // it would go on showing the result of the earlier ones.
        ReopenFrame(c, aRequest);
        FWorkspace->setCurrentIndex(i);
        return c->Frame();
    }
    return nullptr;
}

void TViewMainR7XOffice::DestroyFrame(QWidget* aContainer) {
    EnsureWorkspaceBuilt();
    if (!aContainer) return;
    const int index = FWorkspace->IndexOfContainer(aContainer);
    if (index >= 0) {
        // The order to close comes from the frame on that page, whose code is still running.
        // Removing the page at once would destroy the frame under its own call.
        FWorkspace->RemovePageLater(index);
        UpdateClubPhoto();
        return;
    }
    // A screen in a window of its own goes with that window. The comparison keeps a container in
    // neither place from closing the program.
    if (QWidget* window = aContainer->window(); window && window != this) window->close();
}

QList<TfrMultiView*> TViewMainR7XOffice::ScreenWindows() const {
    QList<TfrMultiView*> windows;
    for (const QPointer<TfrMultiView>& w : FWindows)
        if (w) windows << w.data();
    return windows;
}

TScreenContainer* TViewMainR7XOffice::ContainerOf(TfrMultiView* aWindow) {
    return aWindow ? qobject_cast<TScreenContainer*>(aWindow->Screen()) : nullptr;
}

// Lists the tabs first and then the separate windows, as plain pointers taken at this moment. The
// list is for immediate use; a container closed later leaves a dangling entry in it.
QList<TScreenContainer*> TViewMainR7XOffice::AllContainers() const {
    EnsureWorkspaceBuilt();
    QList<TScreenContainer*> containers;
    for (int i = 0; i < FWorkspace->count(); ++i)
        if (TScreenContainer* c = FWorkspace->ContainerAt(i)) containers << c;
    for (TfrMultiView* w : ScreenWindows())
        if (TScreenContainer* c = ContainerOf(w)) containers << c;
    return containers;
}

TfrFrame* TViewMainR7XOffice::ActiveFrame() const {
    EnsureWorkspaceBuilt();
    // With no tab open currentIndex is -1, and ContainerAt is counted on to answer null for it.
    TScreenContainer* c = FWorkspace->ContainerAt(FWorkspace->currentIndex());
    return c ? c->Frame() : nullptr;
}

// --------------------------------------------------------------------------- closing tabs

void TViewMainR7XOffice::BeforeClosePage(int aIndex) {
    EnsureWorkspaceBuilt();
    // Drops the tab of a question that was never answered, so that a later Yes cannot close the
    // wrong one.
    FContainerForClose.clear();
    TScreenContainer* c = FWorkspace->ContainerAt(aIndex);
    TfrFrame* frame = c ? c->Frame() : nullptr;
    if (!frame) {
        FWorkspace->RemovePage(aIndex);
        UpdateClubPhoto();
        return;
    }
    // A click on the close button of a loading tab has no effect; the user can repeat it when the
    // data is there.
    if (frame->IsLoadingData()) return;
    if (frame->HasRealChanges()) {
        // The container is remembered, not its index, because tabs may be added or removed while
        // the question is open.
        FContainerForClose = c;
        FWorkspace->setCurrentIndex(aIndex);
        FCloseTabDialog->SetTitle(QStringLiteral("Cancelar alterações?"));
        FCloseTabDialog->SetMessageInfo(LostChangesText({FWorkspace->tabText(aIndex).trimmed()}));
        FCloseTabLayer->ShowLayer();
        return;
    }
    FWorkspace->RemovePage(aIndex);
    UpdateClubPhoto();
}

int TViewMainR7XOffice::PageControlIndexForClose() const {
    EnsureWorkspaceBuilt();
    // The index is looked up anew at the moment of closing. It is -1 when nothing is remembered,
    // the container has been destroyed, or it is no longer a tab.
    return FContainerForClose ? FWorkspace->IndexOfContainer(FContainerForClose) : -1;
}

void TViewMainR7XOffice::ConfirmCloseTab() {
    EnsureWorkspaceBuilt();
    FCloseTabLayer->HideLayer();
    const int index = PageControlIndexForClose();
    FContainerForClose.clear();
    // Also the way out when ConfirmEndSession has borrowed the dialog: this slot runs on the same
    // button but has no tab to close.
    if (index < 0) return;
    FWorkspace->RemovePage(index);
    // The left neighbour is selected: after closing tab 3 it is tab 2. When the first tab is
    // closed, the choice is left to the workspace.
    if (index > 0) FWorkspace->setCurrentIndex(index - 1);
    UpdateClubPhoto();
}

void TViewMainR7XOffice::CancelCloseTab() {
    EnsureWorkspaceBuilt();
    FCloseTabLayer->HideLayer();
    FContainerForClose.clear();
}

bool TViewMainR7XOffice::IsCloseTabConfirmationShown() const {
    EnsureWorkspaceBuilt();
    return !FCloseTabLayer->isHidden();
}

void TViewMainR7XOffice::UpdateClubPhoto() {
    EnsureWorkspaceBuilt();
    // Behind the login layer the photo would show beside its card: it waits for the sign-in.
    const bool photo = FWorkspace->count() == 0 && FClubPhotoLoaded && TSysVarSettingsVantor::GetInstance().MultiTab() &&
                       FLoginLayer->isHidden();
    // The photo is for an empty tabbed workspace with a loaded picture and nobody at the login.
    // The cast gives both branches of the choice a common pointer type.
    FWorkspaceStack->setCurrentWidget(photo ? static_cast<QWidget*>(FClubPhoto) : FWorkspace);
}

bool TViewMainR7XOffice::IsClubPhotoShown() const {
    EnsureWorkspaceBuilt();
    return FWorkspaceStack->currentWidget() == FClubPhoto;
}

// --------------------------------------------------------------------------- refresh broadcast

void TViewMainR7XOffice::RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                              TSearchUpdateType aSearchUpdateType) {
    EnsureWorkspaceBuilt();
    // The tabs; screens in windows of their own are told by their window.
    QList<QPointer<TScreenContainer>> list;
    // A reload may close tabs, so the containers are collected first. Walking the live indexes
    // could skip a tab, and the QPointers turn null for those that have gone meanwhile.
    for (int i = 0; i < FWorkspace->count(); ++i) list << FWorkspace->ContainerAt(i);
    for (const QPointer<TScreenContainer>& c : list)
        if (c) RefreshContainerFor(c, aSearchType, aId, aTableName, aSearchUpdateType);
}

void TViewMainR7XOffice::RefreshProspec(int aProspecId) {
    EnsureWorkspaceBuilt();
    for (int i = 0; i < FWorkspace->count(); ++i) {
        if (FWorkspace->KindAt(i) != 2) continue;
        TScreenContainer* c = FWorkspace->ContainerAt(i);
        if (!c || c->Opening.Screen != QLatin1String("TFrameProspecCRUDV2")) continue;
        // The notice goes straight to the editor without asking RefreshFor, and r.Id tells it
        // which record changed. Only tabs are searched here.
        TListRefresh r;
        r.Id = aProspecId;
        r.TableName = QStringLiteral("TProspec");
        RefreshContainer(c, r);
    }
}

void TViewMainR7XOffice::RefreshTagSearch() {
    EnsureWorkspaceBuilt();
    // Goes over AllContainers, so tag lists in separate windows are reached as well as those in
    // tabs.
    for (TScreenContainer* c : AllContainers())
        if (c->Opening.Screen == QLatin1String("TFrameTagSearch")) {
            TListRefresh r;
            r.TableName = QStringLiteral("TTag");
            RefreshContainer(c, r);
        }
}

void TViewMainR7XOffice::RefreshArchiveSearch() {
    EnsureWorkspaceBuilt();
    for (TScreenContainer* c : AllContainers())
        if (c->Opening.Screen == QLatin1String("TFrameOfflineClass")) {
            TListRefresh r;
            // RefreshArchGrpSearch sends its notice to the same screen; the table name is what
            // lets the screen tell the two apart.
            r.TableName = QStringLiteral("TArchive");
            RefreshContainer(c, r);
        }
}

void TViewMainR7XOffice::RefreshArchGrpSearch() {
    EnsureWorkspaceBuilt();
    for (TScreenContainer* c : AllContainers())
        if (c->Opening.Screen == QLatin1String("TFrameOfflineClass")) {
            TListRefresh r;
            r.TableName = QStringLiteral("TArchGrp");
            RefreshContainer(c, r);
        }
}

// --------------------------------------------------------------------------- login layer

void TViewMainR7XOffice::ShowLoginForm(int aOpenOption, bool aLockGymId) {
    // The login frame is made once and reused for each later sign-in, lock and password change.
    // Its callbacks lead back here: clear the screens, finish the login, and apply the club's
    // colour and photo.
    if (!FLogin) {
        FLogin = new TFrameLoginV2(FLoginLayer, [this] { DestroyMainTabs(); }, [this] { CloseLogin(); },
                                   [this](const QString& aColor, const QByteArray& aPhoto) { RefreshClubColorAndPhoto(aColor, aPhoto); });
        FLogin->setObjectName(QStringLiteral("frmLoginV2"));
        FLoginLayer->SetContent(FLogin);
        if (!FWorkspaceBuilt) {
            // Before the first paint, the account check's request (and
            // libcurl's loading with it) would compete with the paint; they
            // start right after it (or at the latest after a moment).
            FLogin->ViewModel().Tasks().Hold();
            FLoginTasksHeld = true;
            // The upper limit of 200 ms covers the case that no paint comes, for instance when the
            // window is not visible. Whichever comes first releases the tasks.
            QTimer::singleShot(200, this, [this] { ReleaseLoginTasks(); });
        }
    }
    // Time at the login layer is not idle time, and the timer would otherwise bring up a second
    // lock over the first.
    FIdleTimer->stop();
    // Before the workspace is built these menus do not exist. Building it just to hide them would
    // delay the first paint.
    if (FWorkspaceBuilt) {
        FUserMenu->hide();
        FShortcutMenu->hide();
    }
    FLoginLayer->ShowLayer();
    // Comes after ShowLayer, because UpdateClubPhoto looks at whether the login layer is hidden.
    if (FWorkspaceBuilt) UpdateClubPhoto();
    // At the first login there is no work behind the layer to blur; later the user's open screens
    // lie there.
    FBlur->setEnabled(!aLockGymId);
    // The option is passed on to the login frame. In this window -1 comes with the first show, -2
    // with changing the password, -3 with the idle lock, and 1 or 2 after a session has ended.
    FLogin->Init(aLockGymId ? QStringLiteral("FirstLogin") : QStringLiteral("NotFirstLogin"), aOpenOption);
}

bool TViewMainR7XOffice::IsLoginShown() const { return !FLoginLayer->isHidden(); }

bool TViewMainR7XOffice::IsBlurred() const { return FBlur->isEnabled(); }

void TViewMainR7XOffice::DestroyMainTabs() {
    EnsureWorkspaceBuilt();
    try {
        // The separate windows go before the tabs. An exception while closing is dropped, so that
        // a sign-out or a change of user does not stop halfway.
        for (const QPointer<TfrMultiView>& w : std::as_const(FWindows))
            if (w) w->close();
        RemoveAllTabs();
    } catch (...) {
    }
    // No login's screens are open any more.
    FTabsUserXId = -1;
}

void TViewMainR7XOffice::RemoveAllTabs() {
    EnsureWorkspaceBuilt();
    // With painting off, the user does not see the tabs disappear one after another.
    FWorkspace->setUpdatesEnabled(false);
    FWorkspace->RemoveAllTabs();
    FWorkspace->setUpdatesEnabled(true);
    UpdateClubPhoto();
}

bool TViewMainR7XOffice::AnyUnsavedChanges() const { return !TabsWithUnsavedChanges().isEmpty(); }

QStringList TViewMainR7XOffice::TabsWithUnsavedChanges() const {
    EnsureWorkspaceBuilt();
    QStringList out;
    for (int i = 0; i < FWorkspace->count(); ++i) {
        TScreenContainer* c = FWorkspace->ContainerAt(i);
        // Both loops ask HasRealChanges, the same test BeforeClosePage uses for a single tab.
        if (TfrFrame* f = c ? c->Frame() : nullptr; f && f->HasRealChanges()) out << FWorkspace->tabText(i).trimmed();
    }
    // Screens in windows of their own.
    for (TScreenContainer* c : AllContainers()) {
        // AllContainers includes the tabs, which were already reported by their captions above;
        // without this test they would be named twice.
        if (FWorkspace->IndexOfContainer(c) >= 0) continue;
        if (TfrFrame* f = c->Frame(); f && f->HasRealChanges()) out << c->window()->windowTitle().trimmed();
    }
    return out;
}

QString TViewMainR7XOffice::LostChangesText(const QStringList& aTabs) {
    QStringList named;
    // Unnamed screens are left out of the sentence. The names A, an empty one and B give: em "A",
    // "B". If no name is left, the part with em is dropped and the question still reads correctly.
    for (const QString& t : aTabs)
        if (!t.isEmpty()) named << QStringLiteral("\"%1\"").arg(t);
    const QString where = named.isEmpty() ? QString() : QStringLiteral(" em ") + named.join(QStringLiteral(", "));
    return QStringLiteral("Foram feitas alterações%1. Ao fechar o formulário estas alterações serão perdidas. Continuar?").arg(where);
}

// Called by the login frame when a sign-in has succeeded. The same user returning from a lock goes
// straight to FinishCloseLogin and finds the screens untouched.
void TViewMainR7XOffice::CloseLogin() {
    EnsureWorkspaceBuilt();
    const qint64 owner = FTabsUserXId;
    // An owner of -1 means that no login's screens are open. With owner 7 and user 9 now signed
    // in, open screens have to go first, and they are closed unasked only if none has unsaved
    // changes.
    if (owner >= 0 && owner != TSysConnection::GetInstance().UserXId() && !AllContainers().isEmpty()) {
        // Another user signed in: the previous user's screens close first.
        if (!AnyUnsavedChanges()) {
            DestroyMainTabs();
            FinishCloseLogin();
            return;
        }
        // Asked on the login layer, which still covers the workspace, so the new user does not see
        // the other user's screens before they are closed.
        FLogin->ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Cancelar alterações?"), LostChangesText(TabsWithUnsavedChanges()),
                             QStringLiteral("Sim, cancelar alterações"), QStringLiteral("Não, voltar ao formulário"),
                             [this] {
                                 DestroyMainTabs();
                                 FinishCloseLogin();
                             },
                             // The screens wait for their own user.
                             [this] { FLogin->Init(QStringLiteral("NotFirstLogin"), -3); }, 160);
        return;
    }
    FinishCloseLogin();
}

void TViewMainR7XOffice::FinishCloseLogin() {
    EnsureWorkspaceBuilt();
    // The layer has to be hidden before UpdateClubPhoto, which refuses the photo as long as it is
    // up.
    FLoginLayer->HideLayer();
    UpdateClubPhoto();
    FBlur->setEnabled(false);
    // A session the workspace was not left by (the first, after a session
    // ended, another login's) finds the side menu as the window first shows
    // it: an open menu left behind would close on its first click. The same
    // login back from a lock finds it as it left it.
    const qint64 user = TSysConnection::GetInstance().UserXId();
    if (FTabsUserXId != user) FSideMenu->Fold();
    FTabsUserXId = user;
    // Without this the time spent at the login would count as inactivity, and the first tick could
    // lock the window again.
    FLastInput = TDateTime::Now();
    FIdleTimer->start();
    FRatingTimer->start();
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The club may have been changed during the login, so the filter for new screens is taken anew
    // from the settings.
    FClubIdForFilter = s.ClubId();
    FClubNameForFilter = s.ClubName();
    RefreshClubId();
}

void TViewMainR7XOffice::RefreshClubColorAndPhoto(const QString& aColor, const QByteArray& aPhoto) {
    EnsureWorkspaceBuilt();
    auto& s = TSysVarSettingsVantor::GetInstance();
    ShowWarningMessage(s.WarningMessageColor(), s.WarningMessage());
    ApplyClubColorAndPhoto(aColor, aPhoto);
}

void TViewMainR7XOffice::ApplyClubColorAndPhoto(const QString& aColor, const QByteArray& aPhoto) {
    EnsureWorkspaceBuilt();
    // Asked again here because a different user may have signed in since the workspace was built.
    SetSearchControlsVisible(TSysVarPermissions::HasRolesUIPermission(50));
    TSysVarSettingsVantor::GetInstance().SetClubColor(aColor);
    QPixmap photo;
    // Empty data is not even tried, and data that cannot be read as a picture makes loadFromData
    // false. In both cases the label is emptied and UpdateClubPhoto keeps to the tabs.
    FClubPhotoLoaded = !aPhoto.isEmpty() && photo.loadFromData(aPhoto);
    // Scaled to fit into 480 by 480 with its proportions kept: 960 by 640 becomes 480 by 320.
    // Smaller pictures are enlarged by the same rule.
    FClubPhoto->setPixmap(FClubPhotoLoaded ? photo.scaled(480, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation) : QPixmap());
    UpdateClubPhoto();
    // Must follow SetClubColor, so that the menu is styled with the new colour.
    FSideMenu->ApplyStyle();
    RefreshClubId();
}

void TViewMainR7XOffice::ChangePasswordClick() {
    EnsureWorkspaceBuilt();
    FUserMenu->hide();
    ShowLoginForm(-2, false);
}

void TViewMainR7XOffice::ChangeClubClick() {
    EnsureWorkspaceBuilt();
    FUserMenu->hide();
    // Changing the club ends the session too. The tag 1 makes ConfirmEndSession forget the chosen
    // club as well, while 0 keeps it.
    EndSession(1);
}

void TViewMainR7XOffice::EndSessionClick() {
    EnsureWorkspaceBuilt();
    FUserMenu->hide();
    EndSession(0);
}

void TViewMainR7XOffice::EndSession(int aTag) {
    EnsureWorkspaceBuilt();
    // Kept in a field because the answer arrives later, through a button click.
    FEndSessionTag = aTag;
    FEndSessionLayer->ShowLayer();
}

bool TViewMainR7XOffice::IsEndSessionShown() const {
    EnsureWorkspaceBuilt();
    return !FEndSessionLayer->isHidden();
}

void TViewMainR7XOffice::CancelEndSession() {
    EnsureWorkspaceBuilt();
    FEndSessionLayer->HideLayer();
}

void TViewMainR7XOffice::ConfirmEndSession() {
    EnsureWorkspaceBuilt();
    FEndSessionLayer->HideLayer();
    // Held in a lambda because it runs either at once or after a second question. It captures only
    // the window, so it can outlive this call.
    auto proceed = [this] {
        try {
            // The screens close while the session is still there; signing out first would leave
            // them open without one.
            DestroyMainTabs();
        } catch (...) {
        }
        // The server's session ends in the background; here nothing of it stays.
        TSysConnection::GetInstance().SignOut();
        // The login frame is told which case it is: 1 after a plain sign-out, 2 when the club has
        // been cleared and has to be chosen again.
        int option = 1;
        if (FEndSessionTag == 1) {
            auto& s = TSysVarSettingsVantor::GetInstance();
            s.SetClubId(0);
            s.ClearClubInfo();
            s.SetClubName(QStringLiteral("Selecione um clube"));
            s.ClearDocSctAndDocSett();
            option = 2;
        }
        ShowStaff(QString(), QImage());
        ShowLoginForm(option, false);
    };
    const QStringList edited = TabsWithUnsavedChanges();
    if (edited.isEmpty()) {
        proceed();
        return;
    }
    // Unsaved edits are not dropped without asking.
    FCloseTabDialog->SetTitle(QStringLiteral("Cancelar alterações?"));
    FCloseTabDialog->SetMessageInfo(LostChangesText(edited));
    FCloseTabLayer->ShowLayer();
    // The context object of three connections that serve this one question. When it is deleted Qt
    // drops them all, so a later use of the shared dialog for a single tab does not sign the user
    // out.
    auto* yes = new QObject(FCloseTabLayer);
    connect(FCloseTabDialog->btn1, &QAbstractButton::clicked, yes, [yes, proceed] {
        // Deleted later and not at once, because this lambda belongs to a connection that would be
        // destroyed while it is running.
        yes->deleteLater();
        proceed();
    });
    // Refusing by either control removes the extra connections without proceeding. The casts give
    // the braced list one common element type.
    for (QAbstractButton* other : {static_cast<QAbstractButton*>(FCloseTabDialog->btn2), static_cast<QAbstractButton*>(FCloseTabDialog->btnClose)})
        connect(other, &QAbstractButton::clicked, yes, [yes] { yes->deleteLater(); });
}

// --------------------------------------------------------------------------- idle lock

bool TViewMainR7XOffice::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Sees the events of the whole application and only watches: each is handed on to the base
    // class with its outcome unchanged.
    switch (aEvent->type()) {
    case QEvent::Paint:
        // The window's first paint has begun: what lies behind the login layer
        // is built once it is done, after whatever the paint itself queued
        // (hence two hops through the event queue).
        if (!FWorkspaceBuilt && !FWorkspaceQueued && aWatched->isWidgetType() && static_cast<QWidget*>(aWatched)->window() == this) {
            // Many paint events arrive before the queued call runs; the flag lets just the first
            // of them queue it.
            FWorkspaceQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The first hop starts the login tasks, the second builds the workspace.
                    // Between them the events already queued are handled, so the login layer is
                    // usable before the longer work begins.
                    ReleaseLoginTasks();
                    QMetaObject::invokeMethod(this, [this] { EnsureWorkspaceBuilt(); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        NoteUserInput();
        break;
    default:
        break;
    }
    return TfrView::eventFilter(aWatched, aEvent);
}

void TViewMainR7XOffice::NoteUserInput() { FLastInput = TDateTime::Now(); }

// Whole minutes, rounded down: 119999 ms count as 1, 120000 ms as 2.
int TViewMainR7XOffice::InactivityTime() const { return int((TDateTime::Now().Ms() - FLastInput.Ms()) / 60000); }

void TViewMainR7XOffice::IdleTimerTimer() {
    EnsureWorkspaceBuilt();
    // With IdleTime 5 the lock comes at the first tick after 300000 ms without input. Any key
    // press or mouse event seen by the event filter starts the count again.
    if (InactivityTime() < TSysVarSettingsVantor::GetInstance().IdleTime()) return;
    FIdleTimer->stop();
    // Open dialogs are put away before the login layer comes, so that none is left waiting over
    // the workspace when the user returns.
    AutoHideDialog();
    ShowLoginForm(-3, false);
}

// --------------------------------------------------------------------------- update

void TViewMainR7XOffice::NewVersionAvailable() {
    EnsureWorkspaceBuilt();
    const TSysInitApp& app = TSysInitApp::GetInstance();
    // The signal alone is not enough; without an update on record nothing is shown and navigation
    // is left as it is.
    if (!app.NewUpdateAvailable()) return;
    const bool mandatory = app.UpdateIsMandatory();
    FNewVersionButton->show();
    // A mandatory update disables the ways to open new screens; an optional one enables them
    // again, should they have been disabled before.
    SetNavigationEnabled(!mandatory);
    FUpdateAssistant->SetMandatory(mandatory);
    FUpdateAssistant->SetMessage(app.UpdateMessage());
    FUpdateLayer->ShowLayer();
}

void TViewMainR7XOffice::NewVersionClick() {
    EnsureWorkspaceBuilt();
    // The message is read again at each click, so the assistant can be reopened after it was
    // dismissed and shows the current text.
    FUpdateAssistant->SetMessage(TSysInitApp::GetInstance().UpdateMessage());
    FUpdateLayer->ShowLayer();
}

bool TViewMainR7XOffice::IsUpdateAssistantShown() const {
    EnsureWorkspaceBuilt();
    return !FUpdateLayer->isHidden();
}

void TViewMainR7XOffice::SetNavigationEnabled(bool aEnabled) {
    EnsureWorkspaceBuilt();
    // Covers the side menu and the shortcut button. Tabs that are already open can still be used.
    FSideMenu->setEnabled(aEnabled);
    FShortcutButton->setEnabled(aEnabled);
}

// --------------------------------------------------------------------------- parts

TShellWorkspace* TViewMainR7XOffice::Workspace() const {
    // The accessors from here on build the workspace if need be, because before that the pointers
    // they return have not been set.
    EnsureWorkspaceBuilt();
    return FWorkspace;
}

TSideMenu* TViewMainR7XOffice::SideMenu() const {
    EnsureWorkspaceBuilt();
    return FSideMenu;
}

TShellTopBar* TViewMainR7XOffice::TopBar() const {
    EnsureWorkspaceBuilt();
    return FTopBar;
}

TShellAccessProgram* TViewMainR7XOffice::AccessProgram() const {
    EnsureWorkspaceBuilt();
    return FAccessProgram;
}

TFrameUpdateAssistant* TViewMainR7XOffice::UpdateAssistant() const {
    EnsureWorkspaceBuilt();
    return FUpdateAssistant;
}

TFrameMyDialog* TViewMainR7XOffice::InfoDialog() const {
    EnsureWorkspaceBuilt();
    return FInfoDialog;
}

TFrameMyDialog* TViewMainR7XOffice::CloseTabDialog() const {
    EnsureWorkspaceBuilt();
    return FCloseTabDialog;
}

TFrameMyDialog* TViewMainR7XOffice::EndSessionDialog() const {
    EnsureWorkspaceBuilt();
    return FEndSessionDialog;
}

QLabel* TViewMainR7XOffice::lblConnection() const {
    EnsureWorkspaceBuilt();
    return FConnection;
}

QLabel* TViewMainR7XOffice::lblClub() const {
    EnsureWorkspaceBuilt();
    return FClubLabel;
}

QLabel* TViewMainR7XOffice::lblStaffName() const {
    EnsureWorkspaceBuilt();
    return FStaffName;
}

QLabel* TViewMainR7XOffice::lblWarning() const {
    EnsureWorkspaceBuilt();
    return FWarning;
}

QToolButton* TViewMainR7XOffice::btnLogout() const {
    EnsureWorkspaceBuilt();
    return FUserButton;
}

QToolButton* TViewMainR7XOffice::btnNewMenu() const {
    EnsureWorkspaceBuilt();
    return FShortcutButton;
}

QToolButton* TViewMainR7XOffice::btnNewVersion() const {
    EnsureWorkspaceBuilt();
    return FNewVersionButton;
}

QWidget* TViewMainR7XOffice::UserMenu() const {
    EnsureWorkspaceBuilt();
    return FUserMenu;
}

QWidget* TViewMainR7XOffice::ShortcutMenu() const {
    EnsureWorkspaceBuilt();
    return FShortcutMenu;
}

bool TViewMainR7XOffice::SearchControlsVisible() const {
    EnsureWorkspaceBuilt();
    return FSearchControlsVisible;
}

bool TViewMainR7XOffice::StaffPhotoTinted() const {
    EnsureWorkspaceBuilt();
    // True while the tinted user icon stands in for a photo. ShowStaff sets it on both of its
    // paths.
    return FStaffPhotoTinted;
}
