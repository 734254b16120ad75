#pragma once
// A popup that opens next to a control (under it, to its left, above it):
// a panel over the top-level window, not a window of its own, so that
// offscreen tests and the gallery see it. A click outside it or Escape
// (wherever the focus is in its window) closes it; it says so through
// Closed. It is freed with its owner.

#include <QFrame>
#include <QPointer>

class TAnchoredPopup : public QFrame {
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
    bool IsOpen() const { return isVisible(); }
    QWidget* Anchor() const { return FAnchor; }

signals:
    void Opened();
    void Closed();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* FBody;
    QPointer<QWidget> FOwner;
    QPointer<QWidget> FAnchor;
    QPointer<QWidget> FWindow;
};
