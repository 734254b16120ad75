/*
 * Paints and runs a few small widgets (a busy ring, a popup over a page, a coloured button, an
 * icon) and holds helpers for links and for the focus. The popup carries most of the state: FOwner
 * is the widget it belongs to, FHost the one it is shown over, which may be a widget further out
 * with more room. Open chooses the host, centres, shows and puts the popup on the stack of
 * PopupRule; Close undoes this and then emits Closed. Event filters on owner and host keep the
 * popup centred and hide and show it with its owner.
 */
#include "Ui.Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include "Ui.PaintBands.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

// --- TBusyIndicator ----------------------------------------------------------

TBusyIndicator::TBusyIndicator(QWidget* aParent) : QWidget(aParent), FTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("AniCursor"));
    setFixedSize(36, 36);
    // Clicks go through the ring to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FTimer->setInterval(40);
    connect(FTimer, &QTimer::timeout, this, [this] {
        // 30 degrees every 40 ms: 12 steps, one full turn in 480 ms. The remainder keeps the angle
        // between 0 and 330.
        FAngle = (FAngle + 30) % 360;
        update();
    });
    if (aParent) aParent->installEventFilter(this);
    hide();
    setEnabled(false);
}

void TBusyIndicator::Start() {
    Recentre();
    setEnabled(true);
    show();
    // Children made after the ring would otherwise cover it.
    raise();
    FTimer->start();
}

void TBusyIndicator::Stop() {
    FTimer->stop();
    lower();
    setEnabled(false);
    hide();
}

// isVisibleTo leaves the parent's own visibility out: between Start and Stop this is true even
// while the page is hidden.
bool TBusyIndicator::IsRunning() const { return isVisibleTo(parentWidget()) && FTimer->isActive(); }

void TBusyIndicator::Recentre() {
    if (QWidget* host = parentWidget()) move((host->width() - width()) / 2, (host->height() - height()) / 2);
}

bool TBusyIndicator::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == parentWidget() && aEvent->type() == QEvent::Resize) Recentre();
    return false;
}

void TBusyIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = palette().color(QPalette::Highlight);
    const QPen track(QColor(c.red(), c.green(), c.blue(), 50), 4);
    // The widget is 36 wide, so the ring's line runs from 4 to 32; the pen of 4 adds 2 on either
    // side and stays inside.
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    QPen arc(c, 4);
    arc.setCapStyle(Qt::RoundCap);
    // An antialiased row of the ring gives about a dozen spans.
    TPaintBands::Paint(p, rect(), TPaintBands::Rows(width(), 12), [&](const QRect&) {
        p.setPen(track);
        p.drawEllipse(r);
        p.setPen(arc);
        // Qt counts arcs in sixteenths of a degree, anticlockwise. The minus makes the 100 degree
        // arc turn clockwise as FAngle grows.
        p.drawArc(r, -FAngle * 16, 100 * 16);
    });
}

// --- TOverlayPopup -----------------------------------------------------------

TOverlayPopup::TOverlayPopup(QWidget* aHost, const QSize& aSize, bool aShadow)
    : QFrame(aHost), FOwner(aHost), FHost(aHost), FBody(new QWidget(this)), FShadow(aShadow), FOpacity(new QGraphicsOpacityEffect(this)) {
    FOpacity->setOpacity(1.0);
    // The effect is enabled just for a fade; while it is off the popup paints directly, without
    // the detour over a pixmap.
    FOpacity->setEnabled(false);
    setGraphicsEffect(FOpacity);
    FBody->setObjectName(QStringLiteral("PopupBody"));
    SetBodySize(aSize);
    if (aHost) aHost->installEventFilter(this);
    // The lists its controls open stay inside it when they can.
    PopupRule::KeepListsInside(FBody);
    hide();
}

// Off the stack before the object is gone, or the rule would keep a dead pointer.
TOverlayPopup::~TOverlayPopup() { PopupRule::Closed(this); }

void TOverlayPopup::SetBodySize(const QSize& aSize) {
    const int m = ShadowMargin;
    // The popup is larger than its body by the shadow's margin on every side, also when no shadow
    // is drawn.
    setFixedSize(aSize + QSize(2 * m, 2 * m));
    FBody->setGeometry(m, m, aSize.width(), aSize.height());
    Recentre();
}

void TOverlayPopup::SetHost(QWidget* aHost) {
    // A popup on screen stays where it is: changing the parent would hide it.
    if (!aHost || aHost == FOwner || isVisible()) return;
    if (FOwner) {
        FOwner->removeEventFilter(this);
        // Drops the link Rehost may have made; otherwise the end of the old owner would delete a
        // popup that now belongs to another.
        disconnect(FOwner, &QObject::destroyed, this, nullptr);
    }
    // Back under its new owner first; the placement chooses from there.
    setParent(aHost);
    // setParent has hidden it already; the explicit hide() keeps it from appearing by itself when
    // the new parent is shown.
    hide();
    if (FHost && FHost != FOwner) FHost->removeEventFilter(this);
    FHost = aHost;
    FOwner = aHost;
    FOwner->installEventFilter(this);
    Rehost();
}

// Moves the popup to the host PopupRule chooses for its size. As a child of its owner it is
// deleted by Qt along with it; under a wider host the destroyed signal has to do that. The link is
// made just on leaving the owner, so moving from one wider host to another does not double it.
void TOverlayPopup::Rehost() {
    if (!FOwner) return;
    QWidget* host = PopupRule::WholePlace(FOwner, size()).Host;
    if (host == FHost) return;
    // The owner's filter stays in place: eventFilter needs its Hide and Show events.
    if (FHost && FHost != FOwner) FHost->removeEventFilter(this);
    // Shown over a widget around its owner, it still goes with the owner.
    if (host != FOwner && parentWidget() == FOwner) connect(FOwner, &QObject::destroyed, this, [this] { delete this; });
    else if (host == FOwner) disconnect(FOwner, &QObject::destroyed, this, nullptr);
    setParent(host);
    hide();
    FHost = host;
    if (FHost != FOwner) FHost->installEventFilter(this);
}

void TOverlayPopup::Open() {
    // A popup opened again in the middle of a fade would otherwise stay half transparent and run
    // the fade's callback.
    StopFade();
    FHiddenWithOwner = false;
    // Only while not visible, since a new parent hides the popup.
    if (!isVisible()) Rehost();
    Recentre();
    show();
    raise();
    PopupRule::Opened(this);
}

void TOverlayPopup::Close() {
    StopFade();
    FHiddenWithOwner = false;
    PopupRule::Closed(this);
    // isHidden and not !isVisible: a popup shown inside a hidden page still closes and emits
    // Closed, while a second Close emits nothing.
    if (isHidden()) return;
    hide();
    emit Closed();
}

qreal TOverlayPopup::Opacity() const { return FOpacity->isEnabled() ? FOpacity->opacity() : 1.0; }

void TOverlayPopup::StopFade() {
    if (FFadeDelay) FFadeDelay->stop();
    // An animation stopped part-way emits no finished(), so the callback of a fade cut short does
    // not run.
    if (FFade) FFade->stop();
    FOpacity->setOpacity(1.0);
    FOpacity->setEnabled(false);
}

// The popup stays opaque for aDelayMs, then fades over aDurationMs. It is not closed at the end,
// just left at opacity 0; closing it is up to aFinished.
void TOverlayPopup::Fade(int aDelayMs, int aDurationMs, std::function<void()> aFinished) {
    StopFade();
    if (!FFade) {
        FFade = new QPropertyAnimation(FOpacity, "opacity", this);
        FFadeDelay = new QTimer(this);
        FFadeDelay->setSingleShot(true);
        connect(FFadeDelay, &QTimer::timeout, FFade, [this] { FFade->start(); });
    }
    // Drops the finished handler of the fade before, or its callback would run again with the new
    // one.
    FFade->disconnect(this);
    FFade->setStartValue(1.0);
    FFade->setEndValue(0.0);
    FFade->setDuration(aDurationMs);
    connect(FFade, &QPropertyAnimation::finished, this, [aFinished] {
        if (aFinished) aFinished();
    });
    FOpacity->setEnabled(true);
    FOpacity->setOpacity(1.0);
    if (aDelayMs > 0) FFadeDelay->start(aDelayMs);
    else FFade->start();
}

void TOverlayPopup::Recentre() {
    // Centred in what can be seen of the host (a tall page scrolled, a host
    // larger than the window), never past its top or left edge.
    if (FHost) move(PopupRule::CentredInSight(FHost, size()));
}

// A disabled close button holds the popup open against Escape; without such a button the flag
// alone decides.
bool TOverlayPopup::ClosesOnEscape() const {
    if (!FClosesOnEscape) return false;
    const QAbstractButton* close = PopupRule::NamedCloseButton(FBody);
    return !close || close->isEnabled();
}

void TOverlayPopup::ClosePopup(PopupRule::TCloseReason aReason) {
    if (aReason == PopupRule::TCloseReason::Escape)
        if (QAbstractButton* close = PopupRule::NamedCloseButton(FBody)) {
            if (close->isEnabled()) close->click();
            // The button's own handler does the closing, and may decide not to, so Close is not
            // called here.
            return;
        }
    Close();
}

// The shadow's margin counts as the popup's own, so a press on it is not one outside.
bool TOverlayPopup::OwnsPress(const QPoint& aGlobal) const { return rect().contains(mapFromGlobal(aGlobal)); }

bool TOverlayPopup::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FHost && aEvent->type() == QEvent::Resize) Recentre();
    // Over a widget around its owner, it shows only while the owner does
    // (another tab chosen, the owner's panel hidden).
    if (aWatched == FOwner && FHost != FOwner) {
        if (aEvent->type() == QEvent::Hide && isVisible()) {
            // Hidden without Close: no Closed is emitted, and the flag lets the owner's next Show
            // bring the popup back. A Close in between clears the flag, and it stays away.
            FHiddenWithOwner = true;
            hide();
        } else if (aEvent->type() == QEvent::Show && FHiddenWithOwner) {
            FHiddenWithOwner = false;
            show();
            raise();
            Recentre();
        }
    }
    return false;
}

void TOverlayPopup::mousePressEvent(QMouseEvent* aEvent) {
    if (FClosesOnClick) {
        Close();
        aEvent->accept();
        return;
    }
    QFrame::mousePressEvent(aEvent);
}

void TOverlayPopup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(FBody->geometry());
    if (FShadow) {
        // A soft edge: a few widening rounded rectangles of faint black.
        for (int i = ShadowMargin; i > 0; --i) {
            QPainterPath path;
            // Each step is one pixel wider and all are moved 2 down. The faint layers add up
            // towards the body, so the edge fades outwards.
            path.addRoundedRect(body.adjusted(-i, -i + 2, i, i + 2), FRadius + i, FRadius + i);
            p.fillPath(path, QColor(0, 0, 0, 6));
        }
    }
    QPainterPath path;
    path.addRoundedRect(body, FRadius, FRadius);
    p.fillPath(path, palette().color(QPalette::Base));
}

// --- TColorButton ------------------------------------------------------------

TColorButton::TColorButton(QWidget* aParent) : QAbstractButton(aParent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TColorButton::SetColors(const QColor& aFill, const QColor& aStroke, const QColor& aText) {
    FFill = aFill;
    FStroke = aStroke;
    FTextColor = aText;
    update();
}

QSize TColorButton::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // 12 on each side of the caption and 6 above and below, at least 30 high: a text of 60 x 15
    // gives 84 x 30, one 20 high gives 32.
    return QSize(text.width() + 24, std::max(30, text.height() + 12));
}

namespace {
// Where a colour button draws its caption.
QRect ColorButtonTextRect(const QRect& aRect) { return aRect.adjusted(4, 0, -4, 0); }
}  // namespace

bool TColorButton::TextShownWhole() const {
    // Measures against the same rectangle paintEvent draws in, so the answer agrees with whether
    // the caption gets shortened. A caption that is not drawn counts as whole.
    return !FTextShown || text().isEmpty() || fontMetrics().horizontalAdvance(text()) <= ColorButtonTextRect(rect()).width();
}

void TColorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one pixel outline on pixel centres, where it is drawn sharp
    // and not cut at the edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = FFill;
    if (isDown()) fill = fill.darker(115);
    else if (underMouse() && isEnabled()) fill = fill.lighter(108);
    p.setPen(FStroke.isValid() ? QPen(FStroke, 1) : Qt::NoPen);
    p.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    p.drawRoundedRect(r, FRadius, FRadius);
    if (FTextShown && !text().isEmpty()) {
        p.setPen(FTextColor);
        const QRect room = ColorButtonTextRect(rect());
        p.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
    if (hasFocus()) {
        p.setPen(QPen(FTextColor, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), FRadius, FRadius);
    }
}

void TColorButton::mousePressEvent(QMouseEvent* aEvent) {
    if (!FTakesClicks) {
        // An ignored press goes on to the parent widget, which can then treat it as its own. The
        // release has to be passed on the same way.
        aEvent->ignore();
        return;
    }
    QAbstractButton::mousePressEvent(aEvent);
}

void TColorButton::mouseReleaseEvent(QMouseEvent* aEvent) {
    if (!FTakesClicks) {
        aEvent->ignore();
        return;
    }
    QAbstractButton::mouseReleaseEvent(aEvent);
}

// --- TGlyph ------------------------------------------------------------------

TGlyph::TGlyph(TImageListId aList, int aIndex, QWidget* aParent) : QWidget(aParent), FList(aList), FIndex(aIndex) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGlyph::SetImage(TImageListId aList, int aIndex) {
    FList = aList;
    FIndex = aIndex;
    update();
}

void TGlyph::SetTint(const QColor& aColor) {
    FTint = aColor;
    update();
}

void TGlyph::paintEvent(QPaintEvent*) {
    // A negative index stands for no image.
    if (FIndex < 0) return;
    const int side = std::min(width(), height());
    if (side <= 0) return;
    // The pixel ratio is passed along so that the image can suit the screen it is drawn on.
    const QPixmap pm =
        TViewModelImages::GetInstance().Pixmap(FList, FIndex, QSize(side, side), FTint, devicePixelRatioF());
    if (pm.isNull()) return;
    QPainter p(this);
    p.drawPixmap((width() - side) / 2, (height() - side) / 2, pm);
}

// --- Links -------------------------------------------------------------------

bool IsSafeLink(const QString& aLink) {
    const QUrl url(aLink.trimmed(), QUrl::StrictMode);
    // A text without a host, such as a bare word or "file:/x", is refused here before the scheme
    // is looked at.
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void OpenSafeLinks(QLabel* aLabel) {
    // With this on, QLabel would open links itself and not emit linkActivated, and the check below
    // would be skipped.
    aLabel->setOpenExternalLinks(false);
    aLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(aLabel, &QLabel::linkActivated, aLabel, [](const QString& aLink) {
        // Other schemes (file:, javascript:, a program's own) could run or
        // open something on this computer: only web addresses open.
        if (IsSafeLink(aLink)) QDesktopServices::openUrl(QUrl(aLink.trimmed()));
    });
}

void FocusRefusedField(QWidget* aField) {
    if (!aField) return;
    // Brings every tab page around the field to the front, nested ones too, since a field on a
    // hidden page cannot take the focus. The inner loop looks at all holders because a page's
    // direct parent is the stack inside the QTabWidget; indexOf picks the page itself.
    for (QWidget* page = aField; page; page = page->parentWidget())
        for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up); tabs && tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
    aField->setFocus(Qt::OtherFocusReason);
    // With the text selected, typing replaces the refused value.
    if (auto* edit = qobject_cast<QLineEdit*>(aField)) edit->selectAll();
}
