#pragma once
// One rule for every popup of the program, so that no screen has its own:
// a popup open over a window closes on Escape (the newest one first) and on
// a press outside it, and it stays inside its window. The framework's own
// popups (TAnchoredPopup, TOverlayPopup) join the stack while they are open,
// and so do the overlays a screen draws with a close button of its own (a
// filter drawer, a layer, a print preview: FollowCloseButton);
// Qt's own popup windows (combo lists, menus, calendars), which close by
// themselves, are kept inside the window of the widget that opened them.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QAbstractButton;
class QMouseEvent;
class QWidget;

namespace PopupRule {

// Where a popup of aSize goes under aAnchor inside aBounds: under it when it
// fits there, else over it when it fits there, else on the side with more
// room, shortened to that room; never wider than aBounds.
QRect BelowOrAbove(const QRect& aAnchor, const QSize& aSize, const QRect& aBounds);
// aRect moved into aBounds, and shrunk to them when it is larger.
QRect Inside(const QRect& aRect, const QRect& aBounds);
// The part of aWidget that can be seen (in its own coordinates): cut by
// every widget that holds it (a scrolled page, the window). Empty when none.
QRect SeenRect(const QWidget* aWidget);
// Where a popup of aSize centred over aHost goes: in the middle of the part
// of aHost that can be seen, never past that part's top or left edge.
QPoint CentredInSight(const QWidget* aHost, const QSize& aSize);
// The one placement of a dialog or a shade opened over aOwner: it goes over
// the nearest widget from aOwner up whose part in sight holds aSize whole
// (the window at last), centred in that part. A hidden owner keeps it.
struct TWholePlace {
    QWidget* Host = nullptr;
    QRect Seen;  // Host's part in sight, in Host's coordinates
    QRect At;    // where aSize goes, in Host's coordinates
};
TWholePlace WholePlace(QWidget* aOwner, const QSize& aSize);

enum class TCloseReason { Escape, PressOutside };

// A popup as the rule sees it.
class iPopup {
public:
    virtual ~iPopup() = default;
    virtual QWidget* PopupWidget() const = 0;
    // Whether a press at aGlobal is the popup's own (on it, on its anchor).
    virtual bool OwnsPress(const QPoint& aGlobal) const = 0;
    virtual bool ClosesOnEscape() const { return true; }
    virtual bool ClosesOnPressOutside() const { return true; }
    virtual void ClosePopup(TCloseReason aReason) = 0;
    // The control it opened from (none: it stands alone).
    virtual const QWidget* PopupAnchor() const { return nullptr; }
};

// A popup opened (it goes on top) and closed (or freed).
void Opened(iPopup* aPopup);
void Closed(iPopup* aPopup);
// A panel of a screen shown over the page (a form, the payment panel): the
// popups of its window opened before it close, so that none covers it; the
// popups inside it, the one that holds it, and those a press outside does not
// close (a notice that fades, a form with typing) stay.
void PanelOpened(const QWidget* aPanel);
// The open popups of aWindow, newest first.
int OpenCount(const QWidget* aWindow);
// Whether Escape reaches aWidget: it is an open popup of the rule, inside
// one, or holds one (a panel with its dialog).
bool IsOnStack(const QWidget* aWidget);
// What a press beside every popup of aWindow does (the side menu's button
// pressed): the popups a press outside closes close. Whether any did.
bool PressBeside(const QWidget* aWindow);

// A check every press runs first: true takes the press (nothing else sees
// it). The number boxes refuse to be left this way.
using TPressGate = std::function<bool(QWidget* aTarget, const QMouseEvent& aEvent)>;
void AddPressGate(TPressGate aGate);

// Watches Qt's own popup windows from now on (TAppStyle::Apply does it;
// more calls do nothing).
void Install();

// A plain widget its screen shows and hides itself (a menu of buttons under
// the button that toggles it) follows the rule too: while shown it is on the
// stack, Escape and a press outside it and outside aAnchor hide it, and it
// is never smaller than its layout needs nor past its parent's edges. Call
// it again (before showing it) to change the anchor.
void Follow(QWidget* aPopup, const QWidget* aAnchor = nullptr);
// A shade over a page with a box in it (a small form): followed as above,
// with a press on the shade beside aBox counting as outside.
void FollowShade(QWidget* aShade, const QWidget* aBox);
// What a followed widget does on a press outside it, asked at the press (a
// form keeps what was typed in it: Escape or its own buttons close it then).
// Without one it closes.
void SetClosesOnPressOutside(QWidget* aPopup, std::function<bool()> aCloses);

// An overlay its screen places and closes itself (a layer over the page, a
// filter drawer, a print preview) with a close button of its own: while it
// shows it is on the stack, and Escape presses that button, so that the
// screen's own closing runs (its clean-up, a question first); a press outside
// leaves it open, and its place is the screen's.
void FollowCloseButton(QWidget* aOverlay, QAbstractButton* aClose);

// A panel a screen (a TfrFrame) shows over itself: a widget of it its layout
// does not place, at least 200 x 150 (a layer, a form, an editor), no notice.
bool IsScreenPanel(const QWidget* aWidget);
// A notice over a screen's content (its message, "nothing to show" in place
// of a chart): no panel, nothing to close.
void MarkNotice(QWidget* aWidget);
// The close button of a panel, told by its name: the first shown one named
// btnClose... or ...Close, else btnCancel... or ...Cancel (null: none).
QAbstractButton* NamedCloseButton(const QWidget* aPanel);
// Every panel a screen shows with such a button follows the rule as with
// FollowCloseButton, wherever the panel and its button were made (a helper
// makes the layer, its screen adds the button): Escape presses the button
// (looked up again at each Escape), so that the screen's own closing runs.
// Enter presses a followed panel's push button made default (setDefault)
// unless it was given another. A panel followed otherwise keeps that.

// The panels aHost shows over itself that its layout does not place (a layer
// over the page, the till's payment panel, a centred form) keep their place
// when aHost is resized from aOldSize (the side menu opened or closed over
// the screen): along each side, one that spanned aHost spans it again, one
// centred stays centred, one at the right or bottom edge stays there; none
// reaches past aHost's edges. The popups of the rule place themselves.
void KeepPanelsPlaced(QWidget* aHost, const QSize& aOldSize);

// A dialog (the one dialog look, TFrameMyDialog, does it for every dialog)
// answers the keys every dialog answers: while it shows it is on the stack,
// Escape presses aClose (its creator's closing runs) and Enter presses
// aDefault, wherever the focus is in its window, unless a popup opened after
// it is over it (a dialog whose answers are not shown, the help, closes
// on Enter); a press outside it leaves it. Either may be null.
void FollowDialog(QWidget* aDialog, QAbstractButton* aClose, QAbstractButton* aDefault);
// A form that is no popup (a page of the sign-in): Enter with the focus
// inside it presses aDefault.
void SetDefaultButton(QWidget* aForm, QAbstractButton* aDefault);
// The button Enter presses with the focus on aFocus: the default of the
// newest popup of aFocus's window when aFocus is outside it, else of the
// nearest dialog or form holding aFocus (a button of it with the focus:
// that button).
// The control the key goes to has it first; the default is pressed when
// it passes the key on. Asked before that, none while aFocus answers Enter
// itself (a text of several lines, a list, a number or date box).
// aAsked: before aFocus had the key (false: it passed the key on).
QAbstractButton* EnterTarget(QWidget* aFocus, bool aAsked = true);

// A panel over a page (a dialog) that keeps the lists its controls open
// inside itself when they fit there, under the control or over it; a list
// too tall for it goes by the window.
void KeepListsInside(QWidget* aPanel);
// The nearest such panel holding aWidget, shown (null when none).
QWidget* ListBoundsOf(const QWidget* aWidget);

}  // namespace PopupRule
