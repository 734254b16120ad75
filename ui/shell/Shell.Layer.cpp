#include "Shell.Layer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kParallelFillPixels = 1 << 17;
}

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
    if (FBackdrop.alpha() == 255 || area.isEmpty()) {
        p.fillRect(area, FBackdrop);
        return;
    }
    // Qt blends a translucent fill of 2^17 pixels or more on a pool of new
    // threads; at the start that pool is made for the login layer's first
    // paint alone. Bands below that size blend the same pixels on this thread.
    const int band = std::max(1, (kParallelFillPixels - 1) / area.width());
    for (int y = area.top(); y <= area.bottom(); y += band)
        p.fillRect(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)), FBackdrop);
}

void TShellLayer::resizeEvent(QResizeEvent*) { Place(); }

bool TShellLayer::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FHost && aEvent->type() == QEvent::Resize) setGeometry(FHost->rect());
    return QWidget::eventFilter(aWatched, aEvent);
}

void TShellLayer::Place() {
    if (!FContent) return;
    const QSize size = FContent->size().boundedTo(this->size());
    FContent->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}
