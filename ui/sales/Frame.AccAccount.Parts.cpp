#include "Frame.AccAccount.Parts.h"

#include "Cash.Shared.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.TaskRunner.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace AccAccountParts {

QLabel* Warning(const QString& aName, QWidget* aParent) {
    auto* l = new QLabel(aParent);
    l->setObjectName(aName);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC8, 0x07, 0x3E)));
    l->hide();
    return l;
}

void ShowWarning(QLabel* aLabel, const QString& aText) {
    aLabel->setText(aText);
    aLabel->setVisible(!aText.isEmpty());
}

void PaintEditor(QWidget* aFrame) {
    aFrame->setAutoFillBackground(true);
    QPalette pal = aFrame->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    aFrame->setPalette(pal);
}

TEditorShell MakeEditorShell(QWidget* aFrame, iSearchObject* aSearchObject, const QString& aClassName,
                             const QString& aNewTitle, bool aHeaderSearch) {
    TEditorShell e;
    auto* root = new QVBoxLayout(aFrame);
    root->setContentsMargins(0, 0, 0, 0);
    e.Background = new QWidget(aFrame);
    e.Background->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(e.Background);
    e.Layout = new QVBoxLayout(e.Background);
    e.Layout->setContentsMargins(0, 0, 0, 0);
    e.Layout->setSpacing(0);

    e.Header = new TFrameHeader(e.Background, false, TPhotoKind::Generic, TPhotoShape::Rectangle);
    e.Header->setObjectName(QStringLiteral("frmHeader"));
    e.Header->setFixedHeight(84);
    if (aHeaderSearch)
        e.Header->ConfigForSearchByNameOnly();
    else
        e.Header->ConfigForNoSearch();
    e.Header->SetFClassName(aClassName);
    e.Header->FSearchObject = aSearchObject;
    e.Header->SetNewObjectTitle(aNewTitle);
    e.Layout->addWidget(e.Header);

    e.Tabs = new QTabWidget(e.Background);
    e.Tabs->setObjectName(QStringLiteral("tcAcc"));
    e.Scroll = new QScrollArea;
    e.Scroll->setObjectName(QStringLiteral("tiAcc"));
    e.Scroll->setWidgetResizable(true);
    e.Scroll->setFrameShape(QFrame::NoFrame);
    e.Page = new QWidget(e.Scroll);
    e.Grid = new QGridLayout(e.Page);
    e.Grid->setContentsMargins(24, 16, 24, 16);
    e.Grid->setHorizontalSpacing(32);
    e.Grid->setVerticalSpacing(4);
    return e;
}

TFrameMenuOptions* FinishEditorShell(const TEditorShell& aShell, iMenuOptions* aMenuOptions) {
    aShell.Scroll->setWidget(aShell.Page);
    aShell.Tabs->addTab(aShell.Scroll, QStringLiteral("Detalhe"));
    aShell.Tabs->setEnabled(false);
    aShell.Layout->addWidget(aShell.Tabs, 1);

    auto* menu = new TFrameMenuOptions(aShell.Background, TMenuState::New, TMode::Normal, 0, aShell.Tabs->count() - 1, true,
                                       false, false, true);
    menu->setObjectName(QStringLiteral("frmMenuOptions"));
    menu->FMenuOptions = aMenuOptions;
    aShell.Layout->addWidget(menu);
    return menu;
}

void ShowLoadFailed(TFrameMenuOptions* aMenu) {
    aMenu->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
    aMenu->btnSave->setEnabled(false);
}

bool RefreshEditor(const TEditorShell& aShell, TFrameMenuOptions* aMenu, TDBObject* aRecord, qint64 aId) {
    if (!aRecord) {
        aShell.Header->RefreshFrame(nullptr, false, nullptr);
        return false;
    }
    // A new record keeps the header's title for a new record.
    if (aId != 0) aShell.Header->RefreshFrame(aRecord, false, nullptr);
    aShell.Tabs->setEnabled(true);
    // One tab: never a wizard.
    aMenu->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
    return true;
}

void ShowSaveState(TFrameMenuOptions* aMenu, bool aHasChanges) {
    if (aMenu->Mode() == TMode::Normal) aMenu->btnSave->setEnabled(aHasChanges);
}

void StartNew(const TEditorShell& aShell, QWidget* aFirst) {
    aShell.Tabs->setCurrentIndex(0);
    aShell.Header->setEnabled(false);
    aShell.Tabs->setEnabled(true);
    aFirst->setFocus();
}

void CancelTasks(TTaskRunner& aTasks) {
    aTasks.Cancel(QStringLiteral("load"));
    aTasks.Cancel(QStringLiteral("save"));
}

}  // namespace AccAccountParts
