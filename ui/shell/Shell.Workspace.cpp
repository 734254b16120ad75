#include "Shell.Workspace.h"

#include "Frame.h"
#include "SysMisc.h"
#include "Ui.Style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionTab>
#include <QVBoxLayout>

#include <algorithm>

TScreenContainer::TScreenContainer(QWidget* aParent) : QWidget(aParent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TfrFrame* TScreenContainer::Frame() const {
    if (FTagString.isEmpty()) return nullptr;
    return qobject_cast<TfrFrame*>(findChild<QWidget*>(FTagString, Qt::FindDirectChildrenOnly));
}

void TScreenContainer::PlaceFrame(TfrFrame* aFrame) {
    const QString name = TSysMisc::RandomComponentName();
    aFrame->setObjectName(name);
    FTagString = name;
    if (aFrame->parentWidget() != this) aFrame->setParent(this);
    layout()->addWidget(aFrame);
    aFrame->show();
}

TWorkspaceTabBar::TWorkspaceTabBar(QWidget* aParent) : QTabBar(aParent) {
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    setDrawBase(false);
}

// The caption's type: the current tab's is larger and bold.
QFont TWorkspaceTabBar::CaptionFont(bool aCurrent) const {
    QFont f = font();
    f.setPixelSize(aCurrent ? 14 : 12);
    f.setBold(aCurrent);
    return f;
}

// 200 wide, wider for a caption that needs it in the current tab's type
// (its room: 8 at the left, the close button's 24 at the right, the
// rounded face's 2 on each side).
QSize TWorkspaceTabBar::tabSizeHint(int aIndex) const {
    const int caption = QFontMetrics(CaptionFont(true)).horizontalAdvance(tabText(aIndex)) + 8 + 24 + 4 + 2;
    return {std::clamp(caption, TabWidth, 2 * TabWidth), TabHeight};
}

void TWorkspaceTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor active = TAppStyle::SettingColor(QStringLiteral("TabActiveColor"), QColor(0xFF, 0xFF, 0xFF));
    const QColor inactive = TAppStyle::SettingColor(QStringLiteral("TabInactiveColor"), QColor(0xE6, 0xE6, 0xE6));
    const QColor activeText = TAppStyle::SettingColor(QStringLiteral("TabTextActiveColor"), QColor(0x22, 0x22, 0x22));
    const QColor inactiveText = TAppStyle::SettingColor(QStringLiteral("TabTextInactiveColor"), QColor(0x77, 0x77, 0x77));
    const QColor stroke = TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xDD, 0xDD, 0xDD));
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i).adjusted(2, 2, -2, 0);
        const bool current = i == currentIndex();
        p.setPen(stroke);
        p.setBrush(current ? active : inactive);
        p.drawRoundedRect(r, 4, 4);
        const QFont f = CaptionFont(current);
        p.setFont(f);
        p.setPen(current ? activeText : inactiveText);
        // The close button sits at the right of the tab.
        const QRect text = r.adjusted(8, 0, -24, 0);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(tabText(i), Qt::ElideRight, text.width()));
    }
}

TShellWorkspace::TShellWorkspace(QWidget* aParent) : QTabWidget(aParent) {
    setTabBar(new TWorkspaceTabBar(this));
    setTabsClosable(true);
    setMovable(true);
    setDocumentMode(true);
    setUsesScrollButtons(true);
}

TScreenContainer* TShellWorkspace::AddWorkspaceTab(const QString& aCaption, int aKind, bool aInsertAfterActive,
                                                  bool aProcessMessages) {
    auto* container = new TScreenContainer();
    int index;
    if (count() > 0 && aInsertAfterActive) index = insertTab(currentIndex() + 1, container, aCaption);
    else index = addTab(container, aCaption);
    tabBar()->setTabData(index, aKind & 0xFF);
    setTabToolTip(index, aCaption.trimmed());
    setCurrentIndex(index);
    if (aProcessMessages) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return container;
}

int TShellWorkspace::KindAt(int aIndex) const { return tabBar()->tabData(aIndex).toInt(); }

TScreenContainer* TShellWorkspace::ContainerAt(int aIndex) const { return qobject_cast<TScreenContainer*>(widget(aIndex)); }

int TShellWorkspace::IndexOfContainer(const QWidget* aContainer) const {
    for (int i = 0; i < count(); ++i)
        if (widget(i) == aContainer) return i;
    return -1;
}

void TShellWorkspace::SetCaption(int aIndex, const QString& aCaption) {
    setTabText(aIndex, aCaption);
    setTabToolTip(aIndex, aCaption.trimmed());
}

void TShellWorkspace::RemovePage(int aIndex) {
    QWidget* page = widget(aIndex);
    if (!page) return;
    removeTab(aIndex);
    delete page;
}

void TShellWorkspace::RemovePageLater(int aIndex) {
    QWidget* page = widget(aIndex);
    if (!page) return;
    removeTab(aIndex);
    page->hide();
    page->deleteLater();
}

void TShellWorkspace::RemoveAllTabs() {
    for (int i = count() - 1; i >= 0; --i) RemovePage(i);
}
