/*
 * Holds the open screens as tabs: a container carries one frame, the tab bar measures and paints
 * the captions, and the workspace adds, finds and removes pages. AddWorkspaceTab returns an empty
 * container, which is filled through PlaceFrame. Width hints, painting and the whole-caption check
 * share one caption font, and the margins in CaptionRect and CaptionNeed have to change together,
 * or a tab sized for its caption would still cut it.
 */
#include "Shell.Workspace.h"

#include "Frame.h"
#include "SysMisc.h"
#include "Ui.Style.h"

#include <QAbstractButton>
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
    // With a null name findChild would match a child of whatever name, so an unnamed container
    // answers nullptr here.
    if (FTagString.isEmpty()) return nullptr;
    return qobject_cast<TfrFrame*>(findChild<QWidget*>(FTagString, Qt::FindDirectChildrenOnly));
}

void TScreenContainer::PlaceFrame(TfrFrame* aFrame) {
    const QString name = TSysMisc::RandomComponentName();
    // The object name and FTagString must stay equal, because Frame() finds the frame by comparing
    // them.
    aFrame->setObjectName(name);
    FTagString = name;
    if (aFrame->parentWidget() != this) aFrame->setParent(this);
    layout()->addWidget(aFrame);
    // setParent hides a widget, so a frame that came from another parent has to be shown again.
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

// The caption's room in a tab: 8 at the left, the close button's 24 at the
// right, the rounded face's 2 on each side.
QRect TWorkspaceTabBar::CaptionRect(const QRect& aRect) { return aRect.adjusted(2, 2, -2, 0).adjusted(8, 0, -24, 0); }

// In the tab's own type: the current tab's is larger, so a tab chosen asks
// for more room (Qt lays the bar out again when the chosen tab's size
// differs from its hint).
int TWorkspaceTabBar::CaptionNeed(int aIndex) const {
    // 8 and 24 are the caption's margins and 4 the face's two sides; the last 2 are spare.
    // CaptionRect takes 36 off the tab, so a caption of 300 asks for 338 and gets 302.
    return QFontMetrics(CaptionFont(aIndex == currentIndex())).horizontalAdvance(tabText(aIndex)) + 8 + 24 + 4 + 2;
}

// The need is held between 200 and 400: a caption of 150 needs 188 and gets 200, one of 300 gets
// 338, and one of 400 needs 438 but gets 400.
QSize TWorkspaceTabBar::tabSizeHint(int aIndex) const { return {std::clamp(CaptionNeed(aIndex), TabWidth, 2 * TabWidth), TabHeight}; }

// Qt narrows crowded tabs down to three letters and an ellipsis; these stop
// at their whole caption, and the bar scrolls beyond that.
QSize TWorkspaceTabBar::minimumTabSizeHint(int aIndex) const { return {std::min(CaptionNeed(aIndex), 2 * TabWidth), TabHeight}; }

bool TWorkspaceTabBar::TextShownWhole() const {
    // The part of the bar the tabs show in: left of the scroll arrows.
    QList<const QWidget*> closeButtons;
    // Collected so that the search below does not take a tab's close button for a scroll arrow.
    // Sides without a button add null, which matches no arrow.
    for (int i = 0; i < count(); ++i) closeButtons << tabButton(i, QTabBar::LeftSide) << tabButton(i, QTabBar::RightSide);
    int right = width();
    for (const QAbstractButton* arrow : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (arrow->isVisible() && !closeButtons.contains(arrow)) right = std::min(right, arrow->x());
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        const QRect r = tabRect(i);
        // QRect::right() is the last pixel inside, while the limit is the first one outside: a tab
        // 200 wide at 0 ends at 199 and fits a limit of 200.
        if (r.left() < 0 || r.right() >= right) return false;
        const QFont f = CaptionFont(i == currentIndex());
        if (QFontMetrics(f).horizontalAdvance(tabText(i)) > CaptionRect(r).width()) return false;
    }
    return true;
}

// Replaces Qt's own painting of the bar completely. The close buttons are child widgets and paint
// themselves.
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
        const QRect text = CaptionRect(tabRect(i));
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(tabText(i), Qt::ElideRight, text.width()));
    }
}

TShellWorkspace::TShellWorkspace(QWidget* aParent) : QTabWidget(aParent) {
    // The bar has to be in place before the settings below, which QTabWidget passes on to the bar
    // it has at that moment, and before the first page is added.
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
    // With tab 1 of four active the new page gets index 2, and the tabs behind it move up by one.
    if (count() > 0 && aInsertAfterActive) index = insertTab(currentIndex() + 1, container, aCaption);
    else index = addTab(container, aCaption);
    // Set before setCurrentIndex, so that a slot on the tab change can read the kind. The first
    // page of an empty workspace is the exception: Qt makes it current while adding it.
    tabBar()->setTabData(index, aKind & 0xFF);
    setTabToolTip(index, aCaption.trimmed());
    setCurrentIndex(index);
    // Lets the new tab paint, but holds back clicks and keys so that they cannot start another
    // action in the middle of this one.
    if (aProcessMessages) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return container;
}

// A tab without data and an index out of range both answer 0, which is also a valid kind.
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
    // removeTab does not delete the page, so the pointer is fetched beforehand and freed
    // separately.
    removeTab(aIndex);
    delete page;
}

void TShellWorkspace::RemovePageLater(int aIndex) {
    QWidget* page = widget(aIndex);
    if (!page) return;
    removeTab(aIndex);
    // The page stays alive until control returns to the event loop, so it is hidden to keep it off
    // the screen until then.
    page->hide();
    page->deleteLater();
}

void TShellWorkspace::RemoveAllTabs() {
    // Going backwards keeps the indexes still to be visited valid, as each removal shifts only the
    // tabs behind it.
    for (int i = count() - 1; i >= 0; --i) RemovePage(i);
}
