/*
 * Draws a ring of coloured segments with a figure and a title in its hole, and a hint that follows
 * the mouse. FSegments holds the segments and their angles; painting and hit testing both read
 * them and both take the ring from RingRect, so what is seen and what is hit agree. A mouse move
 * goes through SegmentAt to Hover, which keeps FHovered, places the hint and asks for a repaint.
 * Angles are degrees clockwise from twelve o'clock and are turned into Qt's own direction only
 * when painted.
 */
#include "Frame.DonutChart.h"

#include "Ui.Style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// Angles run clockwise from twelve o'clock.
constexpr double kTop = 90.0;
// The white centre: the figure over its title.
constexpr int kCentre = 90;
// The radius of the ring's hole.
constexpr double kHole = 45;

// The hover hint: white text on a dark grey pill.
class THintBubble : public QLabel {
public:
    explicit THintBubble(QWidget* aParent) : QLabel(aParent) { TAppStyle::SetTextColor(this, Qt::white); }

protected:
    // The inner block ends the painter before QLabel opens its own on the same widget, as two
    // painters may not be active on one device. The pill goes first so that the text lands on top
    // of it.
    void paintEvent(QPaintEvent* aEvent) override {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(0xFF57565C));
            // The radius of 9 is half the hint's fixed height of 18, which makes the ends full
            // half circles.
            p.drawRoundedRect(QRectF(rect()), 9, 9);
        }
        QLabel::paintEvent(aEvent);
    }
};
}  // namespace

TFrameDonutChart::TFrameDonutChart(QWidget* aParent)
    : QWidget(aParent), lblResult(new QLabel(QStringLiteral("0"), this)), lblTittle(new QLabel(QStringLiteral("SÓCIOS"), this)) {
    resize(180, 180);
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
    // No ground of its own: around the ring and in its hole the card it
    // sits on shows (a white square on a grey card read as the hole).
    const QColor grey(0x8A, 0x8C, 0x93);
    QFont figure = lblResult->font();
    figure.setPixelSize(24);
    lblResult->setFont(figure);
    lblResult->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    TAppStyle::SetTextColor(lblResult, grey);
    QFont title = lblTittle->font();
    title.setPixelSize(10);
    lblTittle->setFont(title);
    lblTittle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Room for the accents of capitals ("SÓCIOS") above the first line.
    lblTittle->setContentsMargins(0, 2, 0, 0);
    TAppStyle::SetTextColor(lblTittle, grey);
    // The corners of the labels' 90 pixel square reach past the round hole onto the ring, so the
    // labels must let mouse moves through to the chart.
    for (QLabel* l : {lblResult, lblTittle}) l->setAttribute(Qt::WA_TransparentForMouseEvents);

    FHint = new THintBubble(this);
    FHint->setFixedSize(68, 18);
    FHint->setAlignment(Qt::AlignCenter);
    QFont hint = FHint->font();
    hint.setPixelSize(10);
    FHint->setFont(hint);
    // Near the lower edge the hint can lie under the pointer; if it took the mouse, the chart
    // would get a leave event and hide it again.
    FHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    FHint->hide();
}

void TFrameDonutChart::InitChart(bool aEnablePieClick) {
    FSegments.InitChart(aEnablePieClick);
    Hover(-1, QPointF());
}

void TFrameDonutChart::ClearChart() {
    FSegments.ClearChart();
    Hover(-1, QPointF());
    // Needed because Hover returns without a repaint when nothing was hovered.
    update();
}

void TFrameDonutChart::AddPie(double aStartValue, double aEndValue, const QColor& aColor, const QString& aName,
                              double aValue) {
    FSegments.AddPie(aStartValue, aEndValue, aColor, aName, aValue);
    update();
}

void TFrameDonutChart::AddPie(double aStartValue, double aEndValue, const QString& aColor, const QString& aName,
                              double aValue) {
    const std::optional<QRgb> rgb = TColorText::TextToColor(aColor);
    AddPie(aStartValue, aEndValue, rgb ? QColor::fromRgba(*rgb) : QColor(Qt::transparent), aName, aValue);
}

void TFrameDonutChart::SetTitle(const QString& aTitle, const QString& aDetail) {
    lblTittle->setText(aTitle);
    lblResult->setText(aDetail);
    // A figure wider than the centre takes a smaller type (never below 12)
    // rather than losing its first or last digits.
    QFont figure = lblResult->font();
    // Starts from 24 each time, so a short figure set after a long one gets its full size back.
    // The text may take 86 of the centre's 90 pixels.
    figure.setPixelSize(24);
    while (figure.pixelSize() > 12 && QFontMetrics(figure).horizontalAdvance(aDetail) > kCentre - 4) figure.setPixelSize(figure.pixelSize() - 1);
    lblResult->setFont(figure);
}

int TFrameDonutChart::GetPieByName(const QString& aName) const { return FSegments.GetPieByName(aName); }

// The largest centred square less 2 pixels on each side, which leaves room for a hovered segment
// to grow: a 300 by 180 widget gives a side of 176 at (62, 2). The hole has a fixed radius of 45,
// so a ring shows only when the shorter side is above 94.
QRectF TFrameDonutChart::RingRect() const {
    const double side = std::min(width(), height()) - 4;
    return QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side);
}

int TFrameDonutChart::SegmentAt(const QPointF& aPoint) const {
    const QRectF ring = RingRect();
    const QPointF d = aPoint - ring.center();
    const double r = std::hypot(d.x(), d.y());
    // The hole holds no segment.
    if (r > ring.width() / 2 || r < kHole) return -1;
    // Screen y grows downwards, so x and -y in swapped places give zero at twelve o'clock and
    // clockwise angles: a point straight to the right gives 90, one straight to the left gives
    // -90, which becomes 270.
    double angle = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
    if (angle < 0) angle += 360;
    for (int i = 0; i < TDonutSegments::Count; ++i) {
        const auto& s = FSegments.Segment(i);
        // The end is exclusive, so a point on a shared border belongs to the segment that starts
        // there.
        if (s.Visible && angle >= s.StartAngle && angle < s.EndAngle) return i;
    }
    return -1;
}

bool TFrameDonutChart::IsHintShown() const { return !FHint->isHidden(); }

QString TFrameDonutChart::HintText() const { return FHint->text(); }

void TFrameDonutChart::Hover(int aSegment, const QPointF& aAt) {
    // With hovering off, or for a segment without a hint, the pointer counts as being over
    // nothing.
    if (aSegment >= 0 && (!FSegments.HoverEnabled() || FSegments.Segment(aSegment).Hint.isEmpty())) aSegment = -1;
    // Only "still nothing" stops here; within the same segment the work goes on so that the hint
    // follows the pointer.
    if (aSegment == FHovered && aSegment < 0) return;
    FHovered = aSegment;
    if (aSegment < 0) {
        FHint->hide();
    } else {
        FHint->setText(FSegments.Segment(aSegment).Hint);
        const QPoint at = aAt.toPoint() + QPoint(-FHint->width() / 2, 12);
        // Keeps the hint inside the widget: at a width of 180 its left edge stays within 0 to 112.
        // The inner max keeps the upper bound from falling below zero in a widget smaller than the
        // hint, which std::clamp does not allow.
        FHint->move(std::clamp(at.x(), 0, std::max(0, width() - FHint->width())),
                    std::clamp(at.y(), 0, std::max(0, height() - FHint->height())));
        FHint->show();
        FHint->raise();
    }
    update();
}

void TFrameDonutChart::mouseMoveEvent(QMouseEvent* aEvent) { Hover(SegmentAt(aEvent->position()), aEvent->position()); }

void TFrameDonutChart::leaveEvent(QEvent*) { Hover(-1, QPointF()); }

void TFrameDonutChart::resizeEvent(QResizeEvent*) {
    const QRectF ring = RingRect();
    const QRectF centre(ring.center().x() - kCentre / 2.0, ring.center().y() - kCentre / 2.0, kCentre, kCentre);
    // The two heights, 54 and 36, add up to kCentre. The figure is aligned to the bottom and the
    // title to the top, so they meet at the line between them.
    lblResult->setGeometry(QRectF(centre.left(), centre.top(), kCentre, 54).toRect());
    lblTittle->setGeometry(QRectF(centre.left(), centre.top() + 54, kCentre, 36).toRect());
}

void TFrameDonutChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = RingRect();
    // The centre, where the figure and its title stand, is left unpainted.
    QPainterPath hole;
    hole.addEllipse(ring.center(), kHole, kHole);
    for (int i = 0; i < TDonutSegments::Count; ++i) {
        const auto& s = FSegments.Segment(i);
        if (!s.Visible || s.EndAngle <= s.StartAngle) continue;
        QRectF box = ring;
        if (i == FHovered) {
            // A hovered segment grows a little.
            const double grow = ring.width() * 0.005;
            box = ring.adjusted(-grow, -grow, grow, grow);
        }
        QPainterPath wedge;
        wedge.moveTo(box.center());
        // Qt counts angles anticlockwise from three o'clock, hence the subtraction and the
        // negative sweep: a segment from 90 to 180 starts at 0 and sweeps -90, from three to six
        // o'clock.
        wedge.arcTo(box, kTop - s.StartAngle, -(s.EndAngle - s.StartAngle));
        wedge.closeSubpath();
        p.fillPath(wedge.subtracted(hole), s.Color);
    }
}
