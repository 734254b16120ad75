/*
 * Draws a row of numbered steps for a tab control and keeps one of them highlighted. InitFrame
 * turns the tab list into item widgets, each holding two numbers: its place in the row and the
 * index of its tab. A click travels from the item's Clicked signal through ItemClick to
 * FiNavigation with the tab index, while Redraw compares every item with the bar's own
 * FPositionValue. Next, Back and the position setters tell FiNavigation nothing, so their caller
 * switches the tab itself; MoveTo does both.
 */
#include "Frame.Navigation.h"

#include "Frame.MenuOptions.h"
#include "Ui.Style.h"
#include "Ui.Tabs.h"
#include "ViewModel.Images.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>

namespace {
QColor headerColor() { return TAppStyle::SettingColor("FormHeaderColor", QColor(0x1D, 0x1C, 0x1D)); }
}  // namespace

// The number shown is fixed here as aPosition + 1, so position 0 reads "1"; SetPositionValue later
// changes what Redraw compares, not this text.
TFrameNavigationItem::TFrameNavigationItem(QWidget* aParent, bool aIsFirst, bool aIsLast, const QString& aTitle,
                                           int aPosition)
    : TfrFrame(aParent),
      FPositionValue(aPosition),
      FTitle(aTitle),
      FNumber(QString::number(aPosition + 1)),
      FIsFirst(aIsFirst),
      FIsLast(aIsLast) {
    resize(157, 96);
    setMinimumHeight(86);
    setCursor(Qt::PointingHandCursor);
    setToolTip(aTitle);
}

void TFrameNavigationItem::ActivateFrame(bool aIsActive) {
    FIsActive = aIsActive;
    update();
}

void TFrameNavigationItem::CompletedFrame(bool aIsCompleted) {
    FIsCompleted = aIsCompleted;
    update();
}

void TFrameNavigationItem::SetStatus(int aStatusIndex, const QColor& aTint) {
    FStatusIndex = aStatusIndex;
    FStatusTint = aTint;
    update();
}

QColor TFrameNavigationItem::DiscColor() const {
    return FIsActive ? headerColor() : TAppStyle::SettingColor("FormHeader2Color", Qt::white);
}

QColor TFrameNavigationItem::TitleColor() const {
    return FIsActive ? headerColor() : TAppStyle::SettingColor("FormFontColor", Qt::black);
}

void TFrameNavigationItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Rows: a share of 30, the 42 of the circle, a share of 70.
    const double rest = std::max(0, height() - 42);
    // In the bar's 86 pixels rest is 44, so the circle runs from 13.2 to 55.2; at 42 pixels or
    // less it sits at the top edge.
    const double circleTop = rest * 0.3;
    const double side = (width() - 42) / 2.0;
    const QColor header = headerColor();
    const double lineY = circleTop + 18;
    p.setPen(Qt::NoPen);
    p.setBrush(header);
    // The row has no spacing, so one item's right line meets the next one's left line and both
    // read as a single line.
    if (!FIsFirst) p.drawRect(QRectF(0, lineY, side, 2));
    if (!FIsLast) p.drawRect(QRectF(side + 42, lineY, side, 2));
    const QRectF ring(side, circleTop, 42, 42);
    p.setPen(QPen(header, 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen straddles its path, so the inset of 1 keeps the stroke inside the 42 pixels.
    // The disc, inset by 4, leaves a 2-pixel gap.
    p.drawEllipse(ring.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(DiscColor());
    p.drawEllipse(ring.adjusted(4, 4, -4, -4));
    const QColor numberColor = FIsActive ? TAppStyle::SettingColor("FormTextHeaderColor", Qt::white) : TAppStyle::SettingColor("FormTextHeader2Color", Qt::black);
    if (FIsCompleted) {
        const QPixmap tick = TViewModelImages::GetInstance().Pixmap(TImageListId::NavigationItem, 4, QSize(22, 22),
                                                                    numberColor, devicePixelRatioF());
        p.drawPixmap(QPointF(ring.left() + 10, ring.top() + 10), tick);
    } else {
        QFont f = font();
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(numberColor);
        p.drawText(ring, Qt::AlignCenter, FNumber);
    }
    if (FStatusIndex >= 0) {
        // Painted last over the circle's upper right, 2 pixels past the ring; the white disc
        // leaves a 1-pixel rim round the 16-pixel picture.
        const QRectF mark(ring.left() + 26, ring.top() - 2, 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(mark);
        const QPixmap status = TViewModelImages::GetInstance().Pixmap(TImageListId::NavigationItem, FStatusIndex,
                                                                      QSize(16, 16), FStatusTint, devicePixelRatioF());
        p.drawPixmap(QPointF(mark.left() + 1, mark.top() + 1), status);
    }
    QFont f = font();
    f.setPixelSize(12);
    f.setBold(FIsActive);
    p.setFont(f);
    p.setPen(TitleColor());
    const QRectF title(8, circleTop + 42 + 8, width() - 16, std::max(0.0, height() - circleTop - 42 - 12));
    p.drawText(title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FTitle);
}

void TFrameNavigationItem::mouseReleaseEvent(QMouseEvent* aEvent) {
    // The widget that took the press also gets the release, even outside its bounds, so dragging
    // off the step cancels the click.
    if (aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) emit Clicked();
}

TFrameNavigation::TFrameNavigation(QWidget* aParent) : TfrFrame(aParent), FRow(new QHBoxLayout(this)) {
    setFixedHeight(86);
    FRow->setContentsMargins(0, 0, 0, 0);
    FRow->setSpacing(0);
}

TFrameNavigation::TFrameNavigation(QWidget* aParent, QTabWidget* aTabs, bool aShowStatus) : TFrameNavigation(aParent) {
    InitFrame(aTabs, aShowStatus);
}

// Adds to the steps already there, so a rebuild calls ClearNavigationItem first. Without tabs the
// steps and the position stay as they were.
void TFrameNavigation::InitFrame(QTabWidget* aTabs, bool aShowStatus) {
    FBackground = TAppStyle::SettingColor("TabActiveColor", Qt::white);
    FShowStatus = aShowStatus;
    update();
    if (!aTabs || aTabs->count() == 0) return;
    FPositionValue = 0;
    const QList<TTabInfo> tabs = TabInfos(aTabs);
    for (const TNavigationSteps::TStep& step : TNavigationSteps::Steps(tabs)) {
        auto* item = new TFrameNavigationItem(this, step.IsFirst, step.IsLast, step.Title, step.Position);
        item->SetPositionValue(step.Position);
        item->SetTabIndex(step.TabIndex);
        item->CompletedFrame(false);
        connect(item, &TFrameNavigationItem::Clicked, this, [this, item] { ItemClick(item); });
        if (aShowStatus) ApplyStatus(item, tabs[step.TabIndex]);
        item->ActivateFrame(step.Active);
        FRow->addWidget(item, 1);
        FItems.push_back(item);
    }
}

// The tab's Tag serves as the picture index, so a negative one hides the mark. A disabled item
// gets no mouse events and so emits no Clicked.
void TFrameNavigation::ApplyStatus(TFrameNavigationItem* aItem, const TTabInfo& aTab) {
    aItem->setEnabled(aTab.Enabled);
    aItem->SetStatus(aTab.Tag, TAppStyle::SettingColor("MenuSideColor", QColor(0x1D, 0x1C, 0x1D)));
}

void TFrameNavigation::ClearNavigationItem() {
    while (!FItems.empty()) {
        // Deleting a child widget also takes it out of the layout; popping the pointer at once
        // leaves no dead item in FItems.
        delete FItems.back();
        FItems.pop_back();
    }
}

void TFrameNavigation::Next() {
    // The cast matters for an empty bar: the bound is -1 and nothing moves, where the unsigned
    // size would wrap round to a huge one.
    if (FPositionValue < int(FItems.size()) - 1) {
        ++FPositionValue;
        Redraw();
    }
}

void TFrameNavigation::Back() {
    if (FPositionValue > 0) {
        --FPositionValue;
        Redraw();
    }
}

void TFrameNavigation::ResetPosition() {
    FPositionValue = 0;
    Redraw();
}

void TFrameNavigation::SetPositionValue(int aValue) {
    FPositionValue = aValue;
    Redraw();
}

void TFrameNavigation::ShowTab(int aTabIndex) {
    for (const TFrameNavigationItem* item : FItems)
        if (item->TabIndex() == aTabIndex) {
            SetPositionValue(item->PositionValue());
            return;
        }
}

void TFrameNavigation::MoveTo(QTabWidget& aTabs, TFrameMenuOptions& aMenu, int aTab, bool aWizard) {
    if (aTab < 0 || aTab >= aTabs.count()) return;
    aTabs.setCurrentIndex(aTab);
    if (!aWizard) return;
    // Goes before the menu, which takes its position from this bar. With tab 1 hidden, tab 3 is
    // step 2 and aMenu gets 2; for a tab without a step it gets the old position.
    ShowTab(aTab);
    aMenu.SetPosition(PositionValue());
}

void TFrameNavigation::ReloadStatus(QTabWidget* aTabs) {
    const QList<TTabInfo> tabs = TabInfos(aTabs);
    for (TFrameNavigationItem* item : FItems)
        if (item->TabIndex() >= 0 && item->TabIndex() < tabs.size()) ApplyStatus(item, tabs[item->TabIndex()]);
}

void TFrameNavigation::NavigationClick(int aIndex) {
    if (FiNavigation) FiNavigation->NavigationClick(aIndex);
}

void TFrameNavigation::ItemClick(TFrameNavigationItem* aItem) {
    if (!FiNavigation) return;
    // Set before the call, so the receiver already reads the new position; Redraw comes after it,
    // so a position the receiver sets itself is the one shown.
    FPositionValue = aItem->PositionValue();
    FiNavigation->NavigationClick(aItem->TabIndex());
    Redraw();
}

void TFrameNavigation::Redraw() {
    for (TFrameNavigationItem* item : FItems) item->ActivateFrame(item->PositionValue() == FPositionValue);
}

void TFrameNavigation::paintEvent(QPaintEvent* aEvent) {
    TfrFrame::paintEvent(aEvent);
    // FBackground is invalid until InitFrame has run; until then the base class's painting stays
    // visible.
    if (!FBackground.isValid()) return;
    QPainter p(this);
    p.fillRect(rect(), FBackground);
}
