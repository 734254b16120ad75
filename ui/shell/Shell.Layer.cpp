/*
 * Lays one widget over a host window on a painted shade. The layer follows the host's size through
 * an event filter on it, and a change of its own size centres the content again through Place.
 * ShowLayer sets size and place once more before it shows and raises the layer, then hands the
 * focus to the content.
 */
#include "Shell.Layer.h"

#include "Ui.PaintBands.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

TShellLayer::TShellLayer(QWidget* aHost, const QColor& aBackdrop) : QWidget(aHost), FHost(aHost), FBackdrop(aBackdrop) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    aHost->installEventFilter(this);
    setGeometry(aHost->rect());
    hide();
}

void TShellLayer::SetContent(QWidget* aContent) {
    FContent = aContent;
    aContent->setParent(this);
    aContent->show();
    Place();
}

void TShellLayer::SetBackdrop(const QColor& aColor) {
    FBackdrop = aColor;
    update();
}

void TShellLayer::ShowLayer() {
    setGeometry(FHost->rect());
    Place();
    show();
    raise();
    if (FContent) FContent->setFocus();
}

void TShellLayer::HideLayer() {
    lower();
    hide();
}

void TShellLayer::paintEvent(QPaintEvent* aEvent) {
    QPainter p(this);
    const QRect area = aEvent->rect() & rect();
    if (area.isEmpty()) return;
    // The shade over the whole window is the login layer's first paint.
    TPaintBands::Paint(p, area, TPaintBands::Rows(area.width()),
                       [&](const QRect& aBand) { p.fillRect(aBand, FBackdrop); });
}

void TShellLayer::resizeEvent(QResizeEvent*) { Place(); }

bool TShellLayer::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FHost && aEvent->type() == QEvent::Resize) setGeometry(FHost->rect());
    return QWidget::eventFilter(aWatched, aEvent);
}

void TShellLayer::Place() {
    if (!FContent) return;
    // Content larger than the layer is cut to the layer's size; a widget 400 wide in a layer 1000
    // wide starts at x 300.
    const QSize size = FContent->size().boundedTo(this->size());
    FContent->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}
