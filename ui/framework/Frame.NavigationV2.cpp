/*
 * Draws a row of steps as badges whose look shows both a status and whether the step is current.
 * SetStatus turns these two facts and the position into FLook, which painting then reads. Here a
 * step's position doubles as its tab's index: ReloadStatus reads the tab at that position, and a
 * click reports it to FiNavigation. InitFrame starts the steps as incomplete, so ReloadStatus has
 * to follow for the tabs' own status to show. Changes of position go through Redraw, which keeps
 * each status and updates the selection.
 */
#include "Frame.NavigationV2.h"

#include "Ui.Style.h"
#include "Ui.Tabs.h"
#include "ViewModel.Images.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {
// The badge's rows (52) and three lines of an 11-pixel title.
constexpr int kNavigationHeight = 96;
}  // namespace

TFrameNavigationItemV2::TFrameNavigationItemV2(QWidget* aParent, bool aIsFirst, bool aIsLast, const QString& aTitle,
                                               int aPosition)
    : TfrFrame(aParent), FPositionValue(aPosition), FTitle(aTitle), FIsFirst(aIsFirst), FIsLast(aIsLast) {
    resize(242, 95);
    // Room for a title on three lines: the current step's is bold.
    setMinimumHeight(kNavigationHeight);
    setCursor(Qt::PointingHandCursor);
    setToolTip(aTitle);
    // Gives paintEvent a look to draw even before the first SetStatus call.
    FLook = TNavigationSteps::StatusLook(FStatus, false, aPosition);
}

void TFrameNavigationItemV2::SetStatus(TNavigationItemStatus aStatus, bool aSelected) {
    FStatus = aStatus;
    FSelected = aSelected;
    FLook = TNavigationSteps::StatusLook(aStatus, aSelected, FPositionValue);
    update();
}

QFont TFrameNavigationItemV2::TitleFont() const {
    QFont f = font();
    f.setPixelSize(11);
    // Measuring and drawing share this font; bold is wider, so selecting a step can change where
    // its title wraps.
    f.setBold(FSelected);
    return f;
}

// Centred under the badge; a longer title may pass the three columns. A
// word wider than them ("Consentimentos" in bold) cannot pass the item's
// left edge: its room starts there and is as wide as the word.
QRectF TFrameNavigationItemV2::TitleRect() const {
    const QFontMetricsF metrics(TitleFont());
    qreal widest = 80;
    // Wrapping breaks at spaces, so the widest single word sets the width needed. A word of 93.2
    // pixels gives 94 + 2 = 96; shorter ones leave the 80.
    for (const QString& word : FTitle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) widest = std::max(widest, std::ceil(metrics.horizontalAdvance(word)) + 2);
    // In a 242-pixel item those 96 stand, in a 90-pixel one they are cut to 90, and the width
    // never drops below 80. A height of 96 leaves 44 for the title.
    return QRectF(0, 52, std::min<qreal>(widest, std::max(80, width())), std::max(0, height() - 52));
}

bool TFrameNavigationItemV2::TextShownWhole() const {
    const QRectF room = TitleRect();
    // Uses the font, room and wrapping of paintEvent. The result can outgrow the room, which is
    // how a title that does not fit shows; the pixel of slack below allows for rounding.
    const QRectF need = QFontMetricsF(TitleFont()).boundingRect(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FTitle);
    return need.bottom() <= room.bottom() + 1 && need.left() >= -1 && need.right() <= width() + 1;
}

void TFrameNavigationItemV2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // fromRgba keeps the alpha of the packed value, which the plain QColor constructor would drop.
    const QColor color = QColor::fromRgba(FLook.Color);
    // Columns 28, 24, 28 and the rest; rows 24, 24 and the rest.
    const QRectF badge(28, 24, 24, 24);
    const QPixmap picture =
        TViewModelImages::GetInstance().Pixmap(TImageListId::NavigationItemV2, FLook.Picture, QSize(24, 24), color,
                                               devicePixelRatioF());
    p.drawPixmap(badge.topLeft(), picture);
    if (!FLook.Number.isEmpty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor::fromRgba(FLook.NumberColor));
        p.drawText(badge, Qt::AlignCenter, FLook.Number);
    }
    if (!FIsLast) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // Joins this step to the next in this step's own colour: from 80 to the right edge, 162
        // pixels in a 242-pixel item.
        p.drawRect(QRectF(80, 24 + 12, std::max(0, width() - 80), 2));
    }
    p.setFont(TitleFont());
    p.setPen(color);
    p.drawText(TitleRect(),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, FTitle);
}

void TFrameNavigationItemV2::mouseReleaseEvent(QMouseEvent* aEvent) {
    if (aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) emit Clicked();
}

TFrameNavigationV2::TFrameNavigationV2(QWidget* aParent) : TfrFrame(aParent), FRow(new QHBoxLayout(this)) {
    // Room for a title of three lines in the current step's bold type.
    setFixedHeight(kNavigationHeight);
    FRow->setContentsMargins(0, 0, 0, 0);
    FRow->setSpacing(0);
}

TFrameNavigationV2::TFrameNavigationV2(QWidget* aParent, QTabWidget* aTabs) : TFrameNavigationV2(aParent) {
    InitFrame(aTabs);
}

void TFrameNavigationV2::InitFrame(QTabWidget* aTabs) {
    FBackground = TAppStyle::SettingColor(QStringLiteral("TabActiveColor"), Qt::white);
    update();
    if (!aTabs || aTabs->count() == 0) return;
    FPositionValue = 0;
    const auto steps = TNavigationSteps::StepsV2(TabInfos(aTabs));
    for (const TNavigationSteps::TStep& step : steps) {
        auto* item = new TFrameNavigationItemV2(this, step.IsFirst, step.IsLast, step.Title, step.Position);
        item->SetPositionValue(step.Position);
        connect(item, &TFrameNavigationItemV2::Clicked, this, [this, item] { ItemClick(item); });
        // Follows SetPositionValue, since the look is worked out from the position too.
        item->SetStatus(TNavigationItemStatus::nisIncompleted, step.Active);
        FRow->addWidget(item, 1);
        FItems.push_back(item);
    }
}

void TFrameNavigationV2::ReloadStatus(QTabWidget* aTabs) {
    if (!aTabs || aTabs->count() == 0) return;
    for (TFrameNavigationItemV2* item : FItems) {
        const int tab = item->PositionValue();
        // The control may have fewer tabs than when the steps were built; a step past the end
        // keeps its last status.
        if (tab < 0 || tab >= aTabs->count()) continue;
        // The status is the low byte of the tag, so 0x102 gives 2. The mask also rules out
        // negative values, which is why testing the upper bound is enough.
        const int ordinal = TabTag(aTabs, tab) & 0xFF;
        const auto status = ordinal <= int(TNavigationItemStatus::nisCanceled) ? TNavigationItemStatus(ordinal)
                                                                              : TNavigationItemStatus::nisIncompleted;
        item->SetStatus(status, item->PositionValue() == FPositionValue);
        item->setEnabled(aTabs->isTabEnabled(tab));
    }
}

void TFrameNavigationV2::Next() {
    // On an empty bar the bound is -1, so nothing moves.
    if (FPositionValue < int(FItems.size()) - 1) {
        ++FPositionValue;
        Redraw();
    }
}

void TFrameNavigationV2::Back() {
    if (FPositionValue > 0) {
        --FPositionValue;
        Redraw();
    }
}

void TFrameNavigationV2::ResetPosition() {
    FPositionValue = 0;
    Redraw();
}

// Stored unchecked: a value that matches no step leaves none selected.
void TFrameNavigationV2::SetPositionValue(int aValue) {
    FPositionValue = aValue;
    Redraw();
}

void TFrameNavigationV2::NavigationClick(int aIndex) {
    if (FiNavigation) FiNavigation->NavigationClick(aIndex);
}

void TFrameNavigationV2::ItemClick(TFrameNavigationItemV2* aItem) {
    // Without a receiver the click is dropped, so the selection does not move while the tab stays.
    if (!FiNavigation) return;
    FPositionValue = aItem->PositionValue();
    FiNavigation->NavigationClick(FPositionValue);
    Redraw();
}

void TFrameNavigationV2::Redraw() {
    // Each item gets its own status back, so a move changes the selection without losing what
    // ReloadStatus set.
    for (TFrameNavigationItemV2* item : FItems)
        item->SetStatus(item->NavigationItemStatus(), item->PositionValue() == FPositionValue);
}

void TFrameNavigationV2::paintEvent(QPaintEvent* aEvent) {
    TfrFrame::paintEvent(aEvent);
    if (!FBackground.isValid()) return;
    QPainter p(this);
    p.fillRect(rect(), FBackground);
}
