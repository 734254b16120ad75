#include "Ui.PopupRule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace PopupRule {

QRect Inside(const QRect& aRect, const QRect& aBounds) {
    const int w = std::min(aRect.width(), aBounds.width());
    const int h = std::min(aRect.height(), aBounds.height());
    const int x = std::clamp(aRect.x(), aBounds.left(), aBounds.left() + aBounds.width() - w);
    const int y = std::clamp(aRect.y(), aBounds.top(), aBounds.top() + aBounds.height() - h);
    return QRect(x, y, w, h);
}

QRect SeenRect(const QWidget* aWidget) {
    if (!aWidget) return {};
    QRect seen = aWidget->rect();
    // Each holder's own rect, in aWidget's coordinates, cuts what shows.
    for (const QWidget* w = aWidget->parentWidget(); w && !seen.isEmpty(); w = w->parentWidget())
        seen &= QRect(aWidget->mapFrom(w, QPoint(0, 0)), w->size());
    return seen;
}

QPoint CentredInSight(const QWidget* aHost, const QSize& aSize) {
    QRect seen = SeenRect(aHost);
    if (seen.isEmpty()) seen = aHost ? aHost->rect() : QRect();
    return QPoint(std::max(seen.left(), seen.left() + (seen.width() - aSize.width()) / 2),
                  std::max(seen.top(), seen.top() + (seen.height() - aSize.height()) / 2));
}

TWholePlace WholePlace(QWidget* aOwner, const QSize& aSize) {
    TWholePlace place;
    place.Host = aOwner;
    if (!aOwner) return place;
    const auto holds = [&aSize](const QRect& aSeen) { return aSeen.width() >= aSize.width() && aSeen.height() >= aSize.height(); };
    if (aOwner->isVisible())
        for (QWidget* w = aOwner; w; w = w->parentWidget()) {
            const QRect seen = SeenRect(w);
            if (holds(seen) || w->isWindow()) {
                place.Host = w;
                break;
            }
        }
    place.Seen = SeenRect(place.Host);
    if (place.Seen.isEmpty()) place.Seen = place.Host->rect();
    place.At = QRect(CentredInSight(place.Host, aSize), aSize);
    return place;
}

QRect BelowOrAbove(const QRect& aAnchor, const QSize& aSize, const QRect& aBounds) {
    const int below = aBounds.bottom() - aAnchor.bottom();
    const int above = aAnchor.top() - aBounds.top();
    // An anchor out of sight leaves no side to choose.
    if (below <= 0 && above <= 0) return Inside(QRect(QPoint(aAnchor.left(), aAnchor.bottom() + 1), aSize), aBounds);
    int y = aAnchor.bottom() + 1;
    int h = aSize.height();
    if (h > below) {
        if (h <= above) y = aAnchor.top() - h;
        else if (below >= above) h = below;
        else {
            h = above;
            y = aBounds.top();
        }
    }
    const int w = std::min(aSize.width(), aBounds.width());
    const int x = std::clamp(aAnchor.left(), aBounds.left(), aBounds.left() + aBounds.width() - w);
    return QRect(x, y, w, h);
}

namespace {

const char* const kKeptPanel = "popupRuleKeptPanel";

// A panel of a screen shown: followed when it has a close button (below).
void FollowShownPanel(QWidget* aPanel);

// The app-wide watcher: the stack of open popups, the press gates and the
// fit of Qt's popup windows.
class TPopupWatch : public QObject {
public:
    using QObject::QObject;
    std::vector<iPopup*> Open;
    std::vector<TPressGate> Gates;
    bool FitQtPopups = false;
    // The Enter key under way and the control it went to first.
    const QEvent* EnterEvent = nullptr;
    QPointer<QWidget> EnterFirst;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (!aWatched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(aWatched);
        switch (aEvent->type()) {
        case QEvent::MouseButtonPress: {
            const auto& press = *static_cast<QMouseEvent*>(aEvent);
            for (const TPressGate& gate : std::vector<TPressGate>(Gates))
                if (gate(widget, press)) return true;
            ClosePressedOutside(widget->window(), press.globalPosition().toPoint());
            return false;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(aEvent);
            if (aEvent->type() == QEvent::KeyPress && IsEnter(*key)) {
                // The control the key is for has it first (a text box reads
                // its text); passed on by it, the key is the default's.
                const bool passedOn = aEvent == EnterEvent && EnterFirst && widget->isAncestorOf(EnterFirst);
                if (!passedOn) {
                    EnterEvent = aEvent;
                    EnterFirst = widget;
                    if (!widget->isWindow()) return false;
                }
                QAbstractButton* target = EnterTarget(passedOn ? EnterFirst.data() : widget, !passedOn);
                EnterEvent = nullptr;
                if (!target) return false;
                target->click();
                return true;
            }
            if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
            iPopup* top = Topmost(widget->window());
            if (!top || !top->ClosesOnEscape()) return false;
            // Taken from any shortcut, then the key itself closes the popup.
            if (aEvent->type() == QEvent::ShortcutOverride) {
                aEvent->accept();
                return true;
            }
            top->ClosePopup(TCloseReason::Escape);
            return true;
        }
        case QEvent::Show:
            if (!widget->isWindow()) FollowShownPanel(widget);
            else if (FitQtPopups && widget->windowType() == Qt::Popup) FitQtPopup(widget);
            return false;
        case QEvent::Resize:
            // A panel placed over a screen, resized: the panels over it follow
            // (a screen places its own in its resize handler).
            if (widget->property(kKeptPanel).toBool() && !widget->inherits("TfrFrame"))
                KeepPanelsPlaced(widget, static_cast<QResizeEvent*>(aEvent)->oldSize());
            return false;
        default: return false;
        }
    }

public:
    static bool IsEnter(const QKeyEvent& aKey) {
        if (aKey.key() != Qt::Key_Return && aKey.key() != Qt::Key_Enter) return false;
        return aKey.modifiers() == Qt::NoModifier || aKey.modifiers() == Qt::KeypadModifier;
    }

    bool IsOpen(const iPopup* aPopup) const { return std::find(Open.begin(), Open.end(), aPopup) != Open.end(); }

    iPopup* Topmost(const QWidget* aWindow) const {
        for (auto it = Open.rbegin(); it != Open.rend(); ++it) {
            const QWidget* w = (*it)->PopupWidget();
            if (w && w->isVisible() && w->window() == aWindow) return *it;
        }
        return nullptr;
    }

    // From the newest down: each popup the press is outside of closes, until
    // one owns the press or stays open whatever is pressed.
    void ClosePressedOutside(const QWidget* aWindow, const QPoint& aGlobal) {
        std::vector<iPopup*> closing;
        for (auto it = Open.rbegin(); it != Open.rend(); ++it) {
            const QWidget* w = (*it)->PopupWidget();
            if (!w || !w->isVisible() || w->window() != aWindow) continue;
            if ((*it)->OwnsPress(aGlobal) || !(*it)->ClosesOnPressOutside()) break;
            closing.push_back(*it);
        }
        for (iPopup* p : closing)
            if (IsOpen(p)) p->ClosePopup(TCloseReason::PressOutside);
    }

private:
    // A combo list, a menu or a calendar kept inside the window of the
    // widget that opened it (a sub-menu: of the menu's opener).
    static void FitQtPopup(QWidget* aPopup) {
        QWidget* owner = aPopup->parentWidget();
        QWidget* window = owner ? owner->window() : nullptr;
        while (window && window->windowType() == Qt::Popup) {
            owner = window->parentWidget();
            window = owner ? owner->window() : nullptr;
        }
        if (!window || !window->isVisible()) return;
        const QRect bounds = window->geometry();
        const QRect shown = aPopup->geometry();
        if (bounds.contains(shown)) return;
        QRect fitted = Inside(shown, bounds);
        if (auto* combo = qobject_cast<QComboBox*>(aPopup->parentWidget()))
            fitted = BelowOrAbove(QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size()), shown.size(), bounds);
        aPopup->setGeometry(fitted);
    }
};

TPopupWatch& Watch() {
    static QPointer<TPopupWatch> watch;
    if (!watch) {
        watch = new TPopupWatch(qApp);
        qApp->installEventFilter(watch);
    }
    return *watch;
}

}  // namespace

void Opened(iPopup* aPopup) {
    if (!aPopup || !qApp) return;
    auto& open = Watch().Open;
    open.erase(std::remove(open.begin(), open.end(), aPopup), open.end());
    open.push_back(aPopup);
}

void Closed(iPopup* aPopup) {
    if (!qApp) return;
    auto& open = Watch().Open;
    open.erase(std::remove(open.begin(), open.end(), aPopup), open.end());
}

void PanelOpened(const QWidget* aPanel) {
    if (!aPanel || !qApp) return;
    const QWidget* window = aPanel->window();
    std::vector<iPopup*> closing;
    for (iPopup* p : Watch().Open) {
        const QWidget* w = p->PopupWidget();
        if (!w || w == aPanel || !w->isVisible() || w->window() != window) continue;
        if (aPanel->isAncestorOf(w) || w->isAncestorOf(aPanel)) continue;
        // A list of one of the panel's controls is the panel's (it lives on the window).
        if (const QWidget* anchor = p->PopupAnchor(); anchor && (anchor == aPanel || aPanel->isAncestorOf(anchor))) continue;
        // A notice that fades by itself, or a form with typing in it, is no
        // choice a panel replaces.
        if (!p->ClosesOnPressOutside()) continue;
        closing.push_back(p);
    }
    for (iPopup* p : closing) {
        const auto& open = Watch().Open;
        if (std::find(open.begin(), open.end(), p) != open.end()) p->ClosePopup(TCloseReason::PressOutside);
    }
}

int OpenCount(const QWidget* aWindow) {
    if (!qApp) return 0;
    const auto& open = Watch().Open;
    return int(std::count_if(open.begin(), open.end(), [aWindow](const iPopup* p) {
        const QWidget* w = p->PopupWidget();
        return w && w->isVisible() && w->window() == aWindow;
    }));
}

bool IsOnStack(const QWidget* aWidget) {
    if (!aWidget || !qApp) return false;
    for (const iPopup* p : Watch().Open) {
        const QWidget* w = p->PopupWidget();
        if (w && w->isVisible() && (w == aWidget || w->isAncestorOf(aWidget) || aWidget->isAncestorOf(w))) return true;
    }
    return false;
}

bool PressBeside(const QWidget* aWindow) {
    if (!aWindow || !qApp) return false;
    const int before = OpenCount(aWindow);
    if (before == 0) return false;
    Watch().ClosePressedOutside(aWindow, aWindow->mapToGlobal(QPoint(-1, -1)));
    return OpenCount(aWindow) < before;
}

void AddPressGate(TPressGate aGate) {
    if (qApp && aGate) Watch().Gates.push_back(std::move(aGate));
}

void Install() {
    if (qApp) Watch().FitQtPopups = true;
}

namespace {

const char* const kFollowedName = "popupRuleFollowed";
const char* const kListBounds = "popupRuleListBounds";

// The rule's side of a plain widget: on the stack while it shows.
class TFollowed : public QObject, public iPopup {
public:
    // aFits: kept whole inside its parent (see Fits).
    explicit TFollowed(QWidget* aPopup, bool aFits = true) : QObject(aPopup), Fits(aFits), FPopup(aPopup) {
        setObjectName(QString::fromLatin1(kFollowedName));
        aPopup->installEventFilter(this);
        if (aPopup->isVisible()) Shown();
    }
    ~TFollowed() override { Closed(this); }
    QPointer<const QWidget> Anchor;
    // A shade's box: a press on the shade beside it is outside.
    QPointer<const QWidget> Box;
    std::function<bool()> ClosesOnPress;
    // An overlay with a close button: Escape presses it.
    QPointer<QAbstractButton> CloseButton;
    // A dialog's default: Enter presses it.
    QPointer<QAbstractButton> DefaultButton;
    // A screen's panel: Escape presses the close button its name tells.
    bool FindsClose = false;
    // Kept whole inside its parent by the rule (an overlay its screen places: not).
    bool Fits;

    QWidget* PopupWidget() const override { return FPopup; }
    bool OwnsPress(const QPoint& aGlobal) const override {
        const QWidget* own = Box ? Box.data() : FPopup;
        if (own->rect().contains(own->mapFromGlobal(aGlobal))) return true;
        // A press on its button is the button's: it toggles the widget.
        return Anchor && Anchor->isVisible() && Anchor->rect().contains(Anchor->mapFromGlobal(aGlobal));
    }
    bool ClosesOnPressOutside() const override { return !ClosesOnPress || ClosesOnPress(); }
    const QWidget* PopupAnchor() const override { return Anchor; }
    // One that cannot be closed now (its button hidden or off) stays.
    bool ClosesOnEscape() const override {
        if (!CloseButton && !FindsClose) return true;
        const QAbstractButton* close = CloseTarget();
        return close && close->isEnabled();
    }
    void ClosePopup(TCloseReason) override {
        if (!CloseButton && !FindsClose) FPopup->hide();
        else if (QAbstractButton* close = CloseTarget(); close && close->isEnabled()) close->click();
    }
    // Its button Escape presses (shown), if any.
    QAbstractButton* CloseTarget() const {
        if (CloseButton) return CloseButton->isVisibleTo(FPopup) ? CloseButton.data() : nullptr;
        return FindsClose ? NamedCloseButton(FPopup) : nullptr;
    }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aWatched == FPopup) {
            if (aEvent->type() == QEvent::Show) Shown();
            else if (aEvent->type() == QEvent::Hide) Closed(this);
        }
        return false;
    }

private:
    void Shown() {
        if (!Fits) {
            Opened(this);
            return;
        }
        // Sized by hand before its items were laid out, it would cut them.
        QRect r = FPopup->geometry();
        const QSize need = FPopup->minimumSizeHint();
        if (need.isValid()) r.setSize(r.size().expandedTo(need));
        if (const QWidget* parent = FPopup->parentWidget()) r = Inside(r, parent->rect());
        if (r != FPopup->geometry()) FPopup->setGeometry(r);
        Opened(this);
    }
    QWidget* FPopup;
};

}  // namespace

namespace {

// Made on the first call (aFits: as TFollowed's).
TFollowed* FollowedOf(QWidget* aPopup, bool aFits = true) {
    auto* followed = dynamic_cast<TFollowed*>(aPopup->findChild<QObject*>(QString::fromLatin1(kFollowedName), Qt::FindDirectChildrenOnly));
    return followed ? followed : new TFollowed(aPopup, aFits);
}

}  // namespace

void Follow(QWidget* aPopup, const QWidget* aAnchor) {
    if (!aPopup || !qApp) return;
    TFollowed* followed = FollowedOf(aPopup);
    followed->Anchor = aAnchor;
    followed->Fits = true;
    if (followed->FindsClose) followed->ClosesOnPress = nullptr;
    followed->FindsClose = false;
}

void FollowShade(QWidget* aShade, const QWidget* aBox) {
    if (!aShade || !qApp) return;
    FollowedOf(aShade)->Box = aBox;
}

void SetClosesOnPressOutside(QWidget* aPopup, std::function<bool()> aCloses) {
    if (!aPopup || !qApp) return;
    FollowedOf(aPopup)->ClosesOnPress = std::move(aCloses);
}

void FollowCloseButton(QWidget* aOverlay, QAbstractButton* aClose) {
    if (!aOverlay || !qApp) return;
    TFollowed* followed = FollowedOf(aOverlay, false);
    followed->CloseButton = aClose;
    followed->FindsClose = false;
    followed->ClosesOnPress = [] { return false; };
    followed->Fits = false;
}

namespace {

bool placedByLayout(const QLayout* aLayout, const QWidget* aWidget) {
    if (!aLayout) return false;
    for (int i = 0; i < aLayout->count(); ++i) {
        QLayoutItem* item = aLayout->itemAt(i);
        if (!item) continue;
        if (item->widget() == aWidget) return true;
        if (placedByLayout(item->layout(), aWidget)) return true;
    }
    return false;
}

// One side of a panel: its start and length in the host's new length.
std::pair<int, int> keptSpan(int aStart, int aLength, int aOldRoom, int aRoom) {
    const int after = aOldRoom - aStart - aLength;
    if (aStart <= 0 && after <= 0) return {0, aRoom};
    if (std::abs(aStart - after) <= 1) return {(aRoom - aLength) / 2, aLength};
    if (after == 0) return {aRoom - aLength, aLength};
    return {aStart, aLength};
}

const char* const kNotice = "popupRuleNotice";

bool closeName(const QString& aName) { return aName.startsWith(QLatin1String("btnClose")) || aName.endsWith(QLatin1String("Close")); }
bool cancelName(const QString& aName) { return aName.startsWith(QLatin1String("btnCancel")) || aName.endsWith(QLatin1String("Cancel")); }

bool isCloseButton(const QWidget* aWidget) {
    const auto* button = qobject_cast<const QAbstractButton*>(aWidget);
    if (!button || button->isCheckable()) return false;
    const QString name = button->objectName();
    return name.startsWith(QLatin1String("btn")) && (closeName(name) || cancelName(name));
}

void FollowShownPanel(QWidget* aWidget) {
    // A close button shown (with its panel, or later in it): the screen's
    // panel that holds it follows the rule, unless it or a popup around the
    // button does already.
    if (!isCloseButton(aWidget)) return;
    for (QWidget* w = aWidget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (dynamic_cast<iPopup*>(w) || w->findChild<QObject*>(QString::fromLatin1(kFollowedName), Qt::FindDirectChildrenOnly)) return;
        if (!IsScreenPanel(w)) continue;
        auto* followed = new TFollowed(w, false);
        followed->FindsClose = true;
        followed->ClosesOnPress = [] { return false; };
        return;
    }
}

}  // namespace

bool IsScreenPanel(const QWidget* aWidget) {
    const QWidget* screen = aWidget ? aWidget->parentWidget() : nullptr;
    if (!screen || aWidget->isWindow() || !screen->inherits("TfrFrame")) return false;
    if (aWidget->width() < 200 || aWidget->height() < 150 || aWidget->property(kNotice).toBool()) return false;
    return !placedByLayout(screen->layout(), aWidget);
}

void MarkNotice(QWidget* aWidget) {
    if (aWidget) aWidget->setProperty(kNotice, true);
}

QAbstractButton* NamedCloseButton(const QWidget* aPanel) {
    if (!aPanel) return nullptr;
    const QList<QAbstractButton*> buttons = aPanel->findChildren<QAbstractButton*>();
    for (const auto& named : {closeName, cancelName})
        for (QAbstractButton* b : buttons)
            if (isCloseButton(b) && named(b->objectName()) && b->isVisibleTo(aPanel)) return b;
    return nullptr;
}

void KeepPanelsPlaced(QWidget* aHost, const QSize& aOldSize) {
    if (!aHost || !qApp || !aOldSize.isValid() || aOldSize == aHost->size()) return;
    Watch();
    const QRect room = aHost->rect();
    for (QObject* child : aHost->children()) {
        if (!child->isWidgetType()) continue;
        auto* panel = static_cast<QWidget*>(child);
        if (panel->isWindow() || panel->isHidden() || dynamic_cast<iPopup*>(panel)) continue;
        if (placedByLayout(aHost->layout(), panel)) continue;
        // Resized by anyone from now on, it places the panels over it.
        panel->setProperty(kKeptPanel, true);
        const QRect at = panel->geometry();
        const auto [x, w] = keptSpan(at.x(), at.width(), aOldSize.width(), room.width());
        const auto [y, h] = keptSpan(at.y(), at.height(), aOldSize.height(), room.height());
        const QRect kept = Inside(QRect(x, y, w, h), room);
        if (kept != at) panel->setGeometry(kept);
    }
}

void FollowDialog(QWidget* aDialog, QAbstractButton* aClose, QAbstractButton* aDefault) {
    if (!aDialog || !qApp) return;
    Watch();
    TFollowed* followed = FollowedOf(aDialog, false);
    followed->CloseButton = aClose;
    followed->FindsClose = false;
    followed->DefaultButton = aDefault;
    followed->ClosesOnPress = [] { return false; };
    followed->Fits = false;
}

namespace {

const char* const kDefaultName = "popupRuleDefault";

// A form's default button.
class TDefaultMark : public QObject {
public:
    explicit TDefaultMark(QWidget* aForm) : QObject(aForm) { setObjectName(QString::fromLatin1(kDefaultName)); }
    QPointer<QAbstractButton> Button;
};

bool usable(const QAbstractButton* aButton) { return aButton && aButton->isVisible() && aButton->isEnabled(); }

// A push button of aPopup made default, shown and usable.
QAbstractButton* pushDefault(const QWidget* aPopup) {
    for (QPushButton* b : aPopup->findChildren<QPushButton*>())
        if (b->isDefault() && usable(b)) return b;
    return nullptr;
}

// The default aWidget itself carries, shown and usable.
QAbstractButton* ownDefault(const QWidget* aWidget) {
    if (!aWidget->isVisible()) return nullptr;
    if (dynamic_cast<const iPopup*>(aWidget))
        if (QAbstractButton* b = pushDefault(aWidget)) return b;
    for (QObject* c : aWidget->children()) {
        if (c->objectName() == QLatin1String(kFollowedName))
            if (auto* f = dynamic_cast<TFollowed*>(c)) {
                if (!f->DefaultButton) {
                    if (QAbstractButton* b = pushDefault(aWidget)) return b;
                } else {
                    if (usable(f->DefaultButton)) return f->DefaultButton;
                    // A dialog without its answers shown (the help) closes.
                    if (!f->DefaultButton->isVisible() && usable(f->CloseButton)) return f->CloseButton;
                }
            }
        if (c->objectName() == QLatin1String(kDefaultName))
            if (auto* m = dynamic_cast<TDefaultMark*>(c); m && usable(m->Button)) return m->Button;
    }
    return nullptr;
}

// A popup's default: its own, else the one of a dialog it holds.
QAbstractButton* defaultInside(const QWidget* aPopup) {
    if (QAbstractButton* own = ownDefault(aPopup)) return own;
    for (const QWidget* w : aPopup->findChildren<QWidget*>())
        if (QAbstractButton* b = ownDefault(w)) return b;
    return nullptr;
}

// Controls that answer Enter themselves.
bool takesEnter(const QWidget* aFocus) {
    if (qobject_cast<const QAbstractScrollArea*>(aFocus)) {
        const auto* text = qobject_cast<const QTextEdit*>(aFocus);
        const auto* plain = qobject_cast<const QPlainTextEdit*>(aFocus);
        return !(text && text->isReadOnly()) && !(plain && plain->isReadOnly());
    }
    // A number or date box reads its text on Enter first, then passes the
    // key on to what holds it (one refusing its text keeps it).
    if (qobject_cast<const QAbstractSpinBox*>(aFocus)) return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(aFocus)) return combo->view() && combo->view()->isVisible();
    return false;
}

}  // namespace

void SetDefaultButton(QWidget* aForm, QAbstractButton* aDefault) {
    if (!aForm || !qApp) return;
    Watch();
    auto* mark = dynamic_cast<TDefaultMark*>(aForm->findChild<QObject*>(QString::fromLatin1(kDefaultName), Qt::FindDirectChildrenOnly));
    if (!mark) mark = new TDefaultMark(aForm);
    mark->Button = aDefault;
}

QAbstractButton* EnterTarget(QWidget* aFocus, bool aAsked) {
    if (!aFocus || !qApp || (aAsked && takesEnter(aFocus))) return nullptr;
    const iPopup* top = Watch().Topmost(aFocus->window());
    const QWidget* scope = top ? top->PopupWidget() : nullptr;
    // A dialog over the page answers Enter pressed in the page below it.
    if (scope && scope != aFocus && !scope->isAncestorOf(aFocus)) return defaultInside(scope);
    QAbstractButton* found = nullptr;
    for (QWidget* w = aFocus; w && !found; w = w->parentWidget()) {
        found = ownDefault(w);
        if (w == scope || w->isWindow()) break;
    }
    if (!found) return nullptr;
    // In a dialog a button with the focus is the one pressed (not a tick box).
    if (auto* button = qobject_cast<QAbstractButton*>(aFocus); button && !button->isCheckable() && usable(button)) return button;
    return found;
}

void KeepListsInside(QWidget* aPanel) {
    if (aPanel) aPanel->setProperty(kListBounds, true);
}

QWidget* ListBoundsOf(const QWidget* aWidget) {
    for (QWidget* w = aWidget ? aWidget->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget())
        if (w->property(kListBounds).toBool() && w->isVisible()) return w;
    return nullptr;
}

}  // namespace PopupRule
