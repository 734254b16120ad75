#include "Frame.Templat.h"

#include "Frame.TeEmail.h"
#include "Frame.TeNotif.h"
#include "Frame.TePush.h"
#include "Frame.TeSMS.h"
#include "Frame.TeTaskX.h"
#include "Ui.Style.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A white page with a line along its top, the editor filling it.
QWidget* TemplatPage(QTabWidget* aTabs, const char* aName, TFrameTemplatList* aEditor, const char* aEditorName) {
    auto* page = new QWidget(aTabs);
    page->setObjectName(QString::fromLatin1(aName));
    page->setStyleSheet(QStringLiteral("#%1 { background: white; border-top: 2px solid %2; }")
                            .arg(QString::fromLatin1(aName), TAppStyle::Css(TAppStyle::SettingColor("FormBackground2Color", QColor(0xE6, 0xE6, 0xE6)))));
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 4, 0, 4);
    aEditor->setParent(page);
    aEditor->setObjectName(QString::fromLatin1(aEditorName));
    fill->addWidget(aEditor);
    return page;
}

QTabWidget* TemplatTabs(QWidget* aOwner) {
    auto* tabs = new QTabWidget(aOwner);
    tabs->setObjectName(QStringLiteral("tcMenu"));
    tabs->setDocumentMode(true);
    tabs->tabBar()->setCursor(Qt::PointingHandCursor);
    auto* rows = new QVBoxLayout(aOwner);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(tabs);
    return tabs;
}

}  // namespace

// ---------------------------------------------------------------- first version

TFrameTemplat::TFrameTemplat(QWidget* aOwner, bool aSupportLogin) : TfrFrame(aOwner) {
    tcMenu = TemplatTabs(this);
    // Made in this order; the tabs stand in theirs.
    frmTeSMS = new TFrameTeSms(this);
    frmTeEmail = new TFrameTeEmail(this);
    frmTeNotif = new TFrameTeNotif(this);
    frmTePush = new TFrameTePush(this);
    frmTeTaskX = new TFrameTeTaskX(this);
    tcMenu->addTab(TemplatPage(tcMenu, "rcTeSMS", frmTeSMS, "frmTeSMS"), QStringLiteral("SMS"));
    tcMenu->addTab(TemplatPage(tcMenu, "rcTePush", frmTePush, "frmTePush"), QStringLiteral("Notificações APP (Push)"));
    tcMenu->addTab(TemplatPage(tcMenu, "rcTeTaskX", frmTeTaskX, "frmTeTaskX"), QStringLiteral("Tarefas"));
    tcMenu->addTab(TemplatPage(tcMenu, "rcTeNotif", frmTeNotif, "frmTeNotif"), QStringLiteral("Notificações Automáticas"));
    tcMenu->addTab(TemplatPage(tcMenu, "rcTeEmail", frmTeEmail, "frmTeEmail"), QStringLiteral("Email"));
    tcMenu->setTabVisible(tbiTeNotif, aSupportLogin);
    tcMenu->setTabVisible(tbiTeEmail, aSupportLogin);
    tcMenu->setCurrentIndex(tbiTeSMS);
    connect(tcMenu, &QTabWidget::currentChanged, this, &TFrameTemplat::TabChanged);
    TabChanged();
}

TFrameTemplatList* TFrameTemplat::Editor(TTab aTab) const {
    switch (aTab) {
    case tbiTeSMS: return frmTeSMS;
    case tbiTePush: return frmTePush;
    case tbiTeTaskX: return frmTeTaskX;
    case tbiTeNotif: return frmTeNotif;
    case tbiTeEmail: return frmTeEmail;
    }
    return nullptr;
}

void TFrameTemplat::SelectTab(TTab aTab) { tcMenu->setCurrentIndex(aTab); }

bool TFrameTemplat::IsTabShown(TTab aTab) const { return tcMenu->isTabVisible(aTab); }

void TFrameTemplat::TabChanged() {
    if (TFrameTemplatList* e = Editor(TTab(tcMenu->currentIndex()))) e->RefreshFrame();
}

void TFrameTemplat::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    for (TFrameTemplatList* e : {static_cast<TFrameTemplatList*>(frmTeSMS), static_cast<TFrameTemplatList*>(frmTeEmail),
                                 static_cast<TFrameTemplatList*>(frmTeNotif), static_cast<TFrameTemplatList*>(frmTeTaskX),
                                 static_cast<TFrameTemplatList*>(frmTePush)})
        e->AutoHideDialog();
}

// ---------------------------------------------------------------- second version

TFrameTemplatV2::TFrameTemplatV2(QWidget* aOwner, TFrameShortcutCredits aFrameShortcutCredits)
    : TfrFrame(aOwner), FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    tcMenu = TemplatTabs(this);
    frmTeSMS = new TFrameTeSmsV2(this, FFrameShortcutCredits);
    frmTePush = new TFrameTePushV2(this, FFrameShortcutCredits);
    tcMenu->addTab(TemplatPage(tcMenu, "rcTeSMS", frmTeSMS, "frmTeSMS"), QStringLiteral("SMS"));
    tcMenu->addTab(TemplatPage(tcMenu, "rcTePush", frmTePush, "frmTePush"), QStringLiteral("Notificações APP (Push)"));
    tcMenu->setCurrentIndex(tbiTeSMS);
    connect(tcMenu, &QTabWidget::currentChanged, this, &TFrameTemplatV2::TabChanged);
    TabChanged();
}

TFrameTemplatList* TFrameTemplatV2::Editor(TTab aTab) const {
    return aTab == tbiTeSMS ? static_cast<TFrameTemplatList*>(frmTeSMS) : static_cast<TFrameTemplatList*>(frmTePush);
}

void TFrameTemplatV2::SelectTab(TTab aTab) { tcMenu->setCurrentIndex(aTab); }

void TFrameTemplatV2::TabChanged() { Editor(TTab(tcMenu->currentIndex()))->RefreshFrame(); }

void TFrameTemplatV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    frmTeSMS->AutoHideDialog();
    frmTePush->AutoHideDialog();
}
