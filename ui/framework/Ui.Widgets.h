#pragma once
// Small widgets the framework builds its frames from: the wait indicator, the
// overlay popup that sits centred inside a host widget, the flat colour
// button of the dialogs and a glyph (a tinted icon of the image lists).

#include "Ui.PopupRule.h"
#include "ViewModel.Images.h"

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QTimer;

// A spinning ring, 36 x 36, centred on its parent while shown.
class TBusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit TBusyIndicator(QWidget* aParent);
    void Start();
    void Stop();
    bool IsRunning() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Recentre();
    QTimer* FTimer;
    int FAngle = 0;
};

// A popup over its host: centred, of a fixed size, over everything else
// of the host, with a painted shadow. Not modal: the rest of the host stays
// usable. It is placed by the popup rule's one placement of dialogs
// (PopupRule::WholePlace): when the part of its host in sight cannot hold it
// whole (a frame in a scrolled tab, a header strip), it opens over the
// nearest widget around the host that can; it hides with its host then. It follows the popup rule (Ui.PopupRule.h): Escape and a press
// outside it close it, unless told otherwise. Fade() runs the opacity from
// 1 to 0 and calls aFinished at the end.
class TOverlayPopup : public QFrame, public PopupRule::iPopup {
    Q_OBJECT
public:
    static constexpr int ShadowMargin = 8;

    // aSize is the popup's own size, without the shadow.
    TOverlayPopup(QWidget* aHost, const QSize& aSize, bool aShadow);
    ~TOverlayPopup() override;
    void Open();
    void Close();
    bool IsOpen() const { return isVisible(); }
    QWidget* Body() const { return FBody; }
    // Closing it by a click anywhere on it (the small message of windows).
    void SetClosesOnClick(bool aValue) { FClosesOnClick = aValue; }
    // Closing it by Escape while open, wherever the focus is in its window
    // (on by default).
    void SetClosesOnEscape(bool aValue) { FClosesOnEscape = aValue; }
    // Closing it by a press outside it (on by default; off for a notice that
    // fades by itself and for a form whose typing a stray click would lose).
    void SetClosesOnPressOutside(bool aValue) { FClosesOnPressOutside = aValue; }
    void Fade(int aDelayMs, int aDurationMs, std::function<void()> aFinished);
    void StopFade();
    qreal Opacity() const;
    void SetBodySize(const QSize& aSize);
    QSize BodySize() const { return FBody->size(); }
    // The widget it is opened over (the placement may show it over one
    // around it); changed only while it is closed.
    QWidget* Host() const { return FOwner; }
    void SetHost(QWidget* aHost);
    // Corner radius of the white body (half the side makes a circle).
    void SetRadius(qreal aRadius) { FRadius = aRadius; update(); }

    // PopupRule::iPopup
    QWidget* PopupWidget() const override { return const_cast<TOverlayPopup*>(this); }
    bool OwnsPress(const QPoint& aGlobal) const override;
    // Escape presses its close button (PopupRule::NamedCloseButton) when it
    // has one, so that its screen's closing runs; one turned off keeps it open.
    bool ClosesOnEscape() const override;
    bool ClosesOnPressOutside() const override { return FClosesOnPressOutside; }
    void ClosePopup(PopupRule::TCloseReason aReason) override;

signals:
    void Closed();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    void Recentre();
    // Over the widget the placement chooses (done while closed).
    void Rehost();
    QWidget* FOwner;
    QWidget* FHost;
    QWidget* FBody;
    bool FHiddenWithOwner = false;
    bool FShadow;
    bool FClosesOnClick = false;
    bool FClosesOnEscape = true;
    bool FClosesOnPressOutside = true;
    qreal FRadius = 4;
    QGraphicsOpacityEffect* FOpacity;
    QPropertyAnimation* FFade = nullptr;
    QTimer* FFadeDelay = nullptr;
};

// A flat button: a rounded rectangle with a fill and a stroke and a centred
// text, painted by itself so that the colours are exactly the ones given.
class TColorButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget* aParent = nullptr);
    void SetColors(const QColor& aFill, const QColor& aStroke, const QColor& aText);
    QColor FillColor() const { return FFill; }
    QColor StrokeColor() const { return FStroke; }
    QColor TextColor() const { return FTextColor; }
    void SetRadius(qreal aRadius) { FRadius = aRadius; update(); }
    // A button that does not take clicks leaves them to what it holds (a link).
    void SetTakesClicks(bool aValue) { FTakesClicks = aValue; }
    bool TakesClicks() const { return FTakesClicks; }
    // The text is drawn only while it is shown (the HTML label may replace it).
    void SetTextShown(bool aValue) { FTextShown = aValue; update(); }
    bool IsTextShown() const { return FTextShown; }
    QSize sizeHint() const override;
    // Whether the caption shows without being elided (true when not drawn).
    Q_INVOKABLE bool TextShownWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;

private:
    QColor FFill;
    QColor FStroke;
    QColor FTextColor;
    qreal FRadius = 2;
    bool FTakesClicks = true;
    bool FTextShown = true;
};

// An icon of an image list, tinted, drawn centred; an index of -1 draws nothing.
class TGlyph : public QWidget {
    Q_OBJECT
public:
    TGlyph(TImageListId aList, int aIndex, QWidget* aParent = nullptr);
    void SetImage(TImageListId aList, int aIndex);
    void SetImageIndex(int aIndex) { SetImage(FList, aIndex); }
    int ImageIndex() const { return FIndex; }
    TImageListId ImageList() const { return FList; }
    void SetTint(const QColor& aColor);
    QColor Tint() const { return FTint; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TImageListId FList;
    int FIndex;
    QColor FTint;
};

// A label that opens only http and https links, in the browser.
void OpenSafeLinks(QLabel* aLabel);
// Whether a link may be opened: an absolute http or https address.
bool IsSafeLink(const QString& aLink);

// A field a check refused: the tabs that hold it come to the front and it
// takes the focus (its text selected when it is a line edit).
void FocusRefusedField(QWidget* aField);
