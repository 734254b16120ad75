#pragma once
// The drop-down picker of filter bars and editors: a flat button showing
// the current choice with a small arrow; pressed, it opens a popup under
// itself with a lookup list and turns into a type-ahead search box until
// the search ends. It knows nothing of records: the owner attaches the
// lookup (ffrmObjectSearch), calls StartSearch from the button's click,
// takes the pick from the lookup, writes its text on the button and calls
// EndSearch.

#include "Frame.h"
#include "iView.Lookup.h"

#include <QAbstractButton>

class QLineEdit;
class TAnchoredPopup;
class TGlyph;

// The button: its caption at the left, the arrow at the right, and the
// search box over it while searching.
class TPickerButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TPickerButton(QWidget* aParent);
    void SetFace(const QColor& aFill, const QColor& aBorder);
    void SetTextColor(const QColor& aColor);
    QColor TextColor() const { return FTextColor; }
    // The room the arrow takes at the right (its width and right margin).
    void SetArrow(int aWidth, int aRightMargin);
    int ArrowWidth() const { return FArrowWidth; }
    int ArrowMargin() const { return FArrowMargin; }
    TGlyph* Arrow() const { return FArrow; }
    QSize sizeHint() const override;
    // Whether the caption shows without being elided.
    Q_INVOKABLE bool TextShownWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void PlaceArrow();
    QRect TextRect() const;
    TGlyph* FArrow;
    QColor FFill;
    QColor FBorder;
    QColor FTextColor;
    int FArrowWidth = 8;
    int FArrowMargin = 6;
};

class TFrameSearchWithButtonAndPopup : public TfrFrame {
    Q_OBJECT
public:
    // The light style is flat: one colour (FormFontColor when aDarkColor,
    // else LinkColor) for the caption, the arrow and the search text, with
    // an optional border and fill; otherwise the plain button look.
    TFrameSearchWithButtonAndPopup(QWidget* aParent, bool aLightStyle, bool aDarkColor, int aPopupHeight,
                                   bool aBorderOnLightStyle, bool aFillOnLightStyle, bool aLargerText);
    // A named look: "MyTransparentButtom" (also for an empty name) or
    // "MyLightGrayButton"; another name gives the plain button look.
    TFrameSearchWithButtonAndPopup(QWidget* aParent, const QString& aStyleName, int aPopupHeight, bool aLargerText);
    ~TFrameSearchWithButtonAndPopup() override;

    // Puts the attached lookup into the popup.
    void Init();
    // Searching: the arrow folds away, the search box shows (empty, with
    // the focus) and the popup opens under the button, as wide as it.
    void StartSearch();
    // Back to the button; from any thread (it waits for the GUI thread).
    void EndSearch();
    bool IsSearching() const;
    bool LargerText() const { return FLargerText; }
    int PopupHeight() const { return FPopupHeight; }

    // The attached lookup (not owned); set by the owner.
    iPopupLookup* ffrmObjectSearch = nullptr;

    TPickerButton* const btnObjctId;
    QLineEdit* const srbObjectId;
    TAnchoredPopup* pppObjectSearch() const { return FPopup; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Build(int aPopupHeight, bool aLargerText);
    void SearchTextChanged(const QString& aText);
    void EndSearchHere();
    // The popup's height: its given one, less the room of rows a lookup
    // list does not have (no empty row under its last).
    int ShownPopupHeight() const;
    TAnchoredPopup* FPopup;
    int FPopupHeight = 100;
    bool FLargerText = false;
    bool FEnding = false;
};
