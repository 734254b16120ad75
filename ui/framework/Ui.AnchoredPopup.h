#pragma once
// A popup that opens next to a control (under it, to its left, above it):
// a panel over the top-level window, not a window of its own, so that
// offscreen tests and the gallery see it. It follows the popup rule
// (Ui.PopupRule.h): Escape (wherever the focus is in its window) and a press
// outside it close it, it stays inside the window (under its control, or
// over it when there is no room under it, shortened when neither holds it),
// and it closes when its control is hidden, disabled or freed. It says so
// through Closed. It is freed with its owner.

#include "Ui.PopupRule.h"

#include <QFrame>
#include <QPointer>

class TAnchoredPopup : public QFrame, public PopupRule::iPopup {
    Q_OBJECT
public:
    enum class TPlacement { Below, Left, Above };

    explicit TAnchoredPopup(QWidget* aOwner);
    ~TAnchoredPopup() override;

    // The content goes into Body() (filling it).
    QWidget* Body() const { return FBody; }
    // Opens at aAnchor with aSize (kept inside the window).
    void Open(QWidget* aAnchor, const QSize& aSize, TPlacement aPlacement);
    void Close();
    // Another size while open (placed again at its anchor).
    void Resize(const QSize& aSize);
    bool IsOpen() const { return isVisible(); }
    QWidget* Anchor() const { return FAnchor; }
    // A note tied to its control rather than a choice: it stays open when
    // pressed outside, or on Escape (both on by default).
    void SetClosesOnPressOutside(bool aValue) { FClosesOnPress = aValue; }
    void SetClosesOnEscape(bool aValue) { FClosesOnEscape = aValue; }

    // PopupRule::iPopup
    QWidget* PopupWidget() const override { return const_cast<TAnchoredPopup*>(this); }
    bool OwnsPress(const QPoint& aGlobal) const override;
    bool ClosesOnEscape() const override { return FClosesOnEscape; }
    bool ClosesOnPressOutside() const override { return FClosesOnPress; }
    void ClosePopup(PopupRule::TCloseReason aReason) override;
    const QWidget* PopupAnchor() const override { return FAnchor; }

signals:
    void Opened();
    void Closed();
    // Escape closed it (after Closed).
    void Escaped();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Place();
    void Dismiss();
    void Watch(QWidget* aAnchor, QWidget* aWindow);
    QWidget* FBody;
    QPointer<QWidget> FOwner;
    QPointer<QWidget> FAnchor;
    QPointer<QWidget> FWindow;
    QSize FSize;
    TPlacement FPlacement = TPlacement::Below;
    bool FClosesOnPress = true;
    bool FClosesOnEscape = true;
};
