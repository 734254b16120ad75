#include "Ui.AnchoredPopup.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TAnchoredPopup::TAnchoredPopup(QWidget* aOwner) : QFrame(aOwner ? aOwner->window() : nullptr), FBody(new QWidget(this)), FOwner(aOwner) {
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(1, 1, 1, 1);
    fill->addWidget(FBody);
    hide();
    // It lives on the window, not in its owner: it goes when the owner goes.
    if (aOwner) connect(aOwner, &QObject::destroyed, this, [this] { delete this; });
}

TAnchoredPopup::~TAnchoredPopup() {
    if (qApp) qApp->removeEventFilter(this);
}

void TAnchoredPopup::Open(QWidget* aAnchor, const QSize& aSize, TPlacement aPlacement) {
    if (!aAnchor) return;
    FAnchor = aAnchor;
    // The owner may have moved into another window since the popup was made.
    QWidget* window = aAnchor->window();
    if (parentWidget() != window) setParent(window);
    FWindow = window;
    const QRect anchor(aAnchor->mapTo(window, QPoint(0, 0)), aAnchor->size());
    QPoint at;
    switch (aPlacement) {
    case TPlacement::Below: at = QPoint(anchor.left(), anchor.bottom() + 1); break;
    case TPlacement::Left: at = QPoint(anchor.left() - aSize.width(), anchor.top()); break;
    case TPlacement::Above: at = QPoint(anchor.right() - aSize.width() + 1, anchor.top() - aSize.height()); break;
    }
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - aSize.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - aSize.height())));
    setGeometry(QRect(at, aSize));
    const bool wasOpen = isVisible();
    show();
    raise();
    if (!wasOpen) {
        // Watches presses anywhere while open: one outside closes it.
        qApp->installEventFilter(this);
        emit Opened();
    }
}

void TAnchoredPopup::Close() {
    if (!isVisible()) return;
    qApp->removeEventFilter(this);
    hide();
    emit Closed();
}

bool TAnchoredPopup::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (!isVisible() || !aWatched->isWidgetType()) return QFrame::eventFilter(aWatched, aEvent);
    auto* widget = static_cast<QWidget*>(aWatched);
    if (aEvent->type() == QEvent::MouseButtonPress && widget->window() == FWindow) {
        // Presses inside the popup or on its anchor are theirs.
        const QPoint at = static_cast<QMouseEvent*>(aEvent)->globalPosition().toPoint();
        const bool inside = rect().contains(mapFromGlobal(at));
        const bool onAnchor = FAnchor && FAnchor->rect().contains(FAnchor->mapFromGlobal(at));
        if (!inside && !onAnchor) Close();
    } else if (aEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Escape &&
               widget->window() == FWindow) {
        // Escape anywhere in its window: the focus is often still on the anchor.
        Close();
        return true;
    }
    return QFrame::eventFilter(aWatched, aEvent);
}

void TAnchoredPopup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
