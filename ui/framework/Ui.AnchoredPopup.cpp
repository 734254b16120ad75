#include "Ui.AnchoredPopup.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The height of a list inside a dialog below which it goes by the window.
constexpr int kFewRows = 96;
}  // namespace

TAnchoredPopup::TAnchoredPopup(QWidget* aOwner) : QFrame(aOwner ? aOwner->window() : nullptr), FBody(new QWidget(this)), FOwner(aOwner) {
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(1, 1, 1, 1);
    fill->addWidget(FBody);
    hide();
    // It lives on the window, not in its owner: it goes when the owner goes.
    if (aOwner) connect(aOwner, &QObject::destroyed, this, [this] { delete this; });
}

TAnchoredPopup::~TAnchoredPopup() { PopupRule::Closed(this); }

void TAnchoredPopup::Watch(QWidget* aAnchor, QWidget* aWindow) {
    if (FAnchor && FAnchor != aAnchor) FAnchor->removeEventFilter(this);
    if (FWindow && FWindow != aWindow) FWindow->removeEventFilter(this);
    if (FAnchor != aAnchor) {
        aAnchor->installEventFilter(this);
        // An anchor freed while open takes the popup's reason to be with it.
        // Its owner is most likely being freed too: nobody is told.
        connect(aAnchor, &QObject::destroyed, this, [this](QObject* aGone) {
            if (aGone == FAnchor.data() || !FAnchor) Dismiss();
        });
    }
    if (FWindow != aWindow) aWindow->installEventFilter(this);
    FAnchor = aAnchor;
    FWindow = aWindow;
}

void TAnchoredPopup::Open(QWidget* aAnchor, const QSize& aSize, TPlacement aPlacement) {
    if (!aAnchor) return;
    // The owner may have moved into another window since the popup was made.
    QWidget* window = aAnchor->window();
    if (parentWidget() != window) setParent(window);
    Watch(aAnchor, window);
    FSize = aSize;
    FPlacement = aPlacement;
    Place();
    const bool wasOpen = isVisible();
    show();
    raise();
    PopupRule::Opened(this);
    if (!wasOpen) emit Opened();
}

void TAnchoredPopup::Resize(const QSize& aSize) {
    FSize = aSize;
    if (isVisible()) Place();
}

void TAnchoredPopup::Place() {
    if (!FAnchor || !FWindow) return;
    const QRect bounds = FWindow->rect();
    const QRect anchor(FAnchor->mapTo(FWindow, QPoint(0, 0)), FAnchor->size());
    QRect at;
    switch (FPlacement) {
    case TPlacement::Below:
        at = PopupRule::BelowOrAbove(anchor, FSize, bounds);
        // Inside the dialog that holds the control (shortened, its list
        // scrolls) while a few rows show there; past that by the window.
        if (const QWidget* dialog = PopupRule::ListBoundsOf(FAnchor)) {
            const QRect inner = PopupRule::BelowOrAbove(anchor, FSize, QRect(dialog->mapTo(FWindow, QPoint(0, 0)), dialog->size()));
            if (inner.height() >= std::min(FSize.height(), kFewRows)) at = inner;
        }
        break;
    case TPlacement::Left: at = PopupRule::Inside(QRect(QPoint(anchor.left() - FSize.width(), anchor.top()), FSize), bounds); break;
    case TPlacement::Above:
        at = PopupRule::Inside(QRect(QPoint(anchor.right() - FSize.width() + 1, anchor.top() - FSize.height()), FSize), bounds);
        break;
    }
    setGeometry(at);
}

void TAnchoredPopup::Close() {
    PopupRule::Closed(this);
    if (!isVisible()) return;
    hide();
    emit Closed();
}

void TAnchoredPopup::Dismiss() {
    PopupRule::Closed(this);
    hide();
}

void TAnchoredPopup::ClosePopup(PopupRule::TCloseReason aReason) {
    const bool wasOpen = isVisible();
    Close();
    if (wasOpen && aReason == PopupRule::TCloseReason::Escape) emit Escaped();
}

bool TAnchoredPopup::OwnsPress(const QPoint& aGlobal) const {
    // Presses on the popup or on its anchor are theirs (the anchor toggles).
    if (rect().contains(mapFromGlobal(aGlobal))) return true;
    return FAnchor && FAnchor->rect().contains(FAnchor->mapFromGlobal(aGlobal));
}

bool TAnchoredPopup::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (isVisible()) {
        if (aWatched == FAnchor.data()) {
            // A popup whose control went out of sight would float over the
            // page; one whose window goes (closed, freed) goes with it.
            const bool windowStays = FWindow && !FWindow->isHidden();
            if (windowStays && (aEvent->type() == QEvent::Hide || (aEvent->type() == QEvent::EnabledChange && !FAnchor->isEnabled())))
                Close();
            else if (aEvent->type() == QEvent::Move || aEvent->type() == QEvent::Resize) Place();
        } else if (aWatched == FWindow.data() && aEvent->type() == QEvent::Resize) {
            Place();
        }
    }
    return QFrame::eventFilter(aWatched, aEvent);
}

void TAnchoredPopup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
