#pragma once
// The flat buttons of the small widgets: an optional coloured face (rounded
// rectangle), a tinted icon of an image list and an optional caption, the
// icon left of the caption or right of it. A disabled button is drawn faded.

#include "ViewModel.Images.h"

#include <QAbstractButton>
#include <QColor>
#include <QSize>

class TGlyphButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TGlyphButton(QWidget* aParent = nullptr);
    TGlyphButton(TImageListId aList, int aIndex, QWidget* aParent = nullptr);

    void SetGlyph(TImageListId aList, int aIndex);
    void SetGlyphIndex(int aIndex) { SetGlyph(FList, aIndex); }
    int GlyphIndex() const { return FIndex; }
    TImageListId GlyphList() const { return FList; }
    void SetGlyphSize(const QSize& aSize);
    // An invalid colour draws the icon as it is (not tinted).
    void SetTint(const QColor& aColor);
    QColor Tint() const { return FTint; }
    // An invalid colour: no face.
    void SetFace(const QColor& aFill, qreal aRadius = 2);
    QColor Face() const { return FFace; }
    void SetTextColor(const QColor& aColor);
    QColor TextColor() const { return FTextColor; }
    void SetGlyphRight(bool aValue);
    bool GlyphRight() const { return FGlyphRight; }
    QSize sizeHint() const override;
    // Whether the caption shows without being elided.
    Q_INVOKABLE bool TextShownWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The width the caption gets beside the icon.
    int TextRoom() const;
    TImageListId FList = TImageListId::BaseCRUD;
    int FIndex = -1;
    QSize FGlyphSize{24, 24};
    QColor FTint;
    QColor FFace;
    qreal FRadius = 2;
    QColor FTextColor;
    bool FGlyphRight = false;
};
