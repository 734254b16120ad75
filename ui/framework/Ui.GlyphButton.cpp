/*
 * Draws a push button by hand from a face, an icon and a caption, and measures it by the same
 * numbers. The setters store a value and ask for a repaint. Painting fits the caption into the
 * room left by the icon, elides it if needed, then centres icon and caption as one block.
 */
#include "Ui.GlyphButton.h"

#include <QPainter>

TGlyphButton::TGlyphButton(QWidget* aParent) : QAbstractButton(aParent) {
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button but a click does not focus it, so the field being edited keeps the
    // focus.
    setFocusPolicy(Qt::TabFocus);
}

TGlyphButton::TGlyphButton(TImageListId aList, int aIndex, QWidget* aParent) : TGlyphButton(aParent) {
    SetGlyph(aList, aIndex);
}

void TGlyphButton::SetGlyph(TImageListId aList, int aIndex) {
    FList = aList;
    FIndex = aIndex;
    update();
}

void TGlyphButton::SetGlyphSize(const QSize& aSize) {
    FGlyphSize = aSize;
    // The size hint depends on the icon size, so the layout must ask again.
    updateGeometry();
    update();
}

void TGlyphButton::SetTint(const QColor& aColor) {
    FTint = aColor;
    update();
}

void TGlyphButton::SetFace(const QColor& aFill, qreal aRadius) {
    FFace = aFill;
    FRadius = aRadius;
    update();
}

void TGlyphButton::SetTextColor(const QColor& aColor) {
    FTextColor = aColor;
    update();
}

void TGlyphButton::SetGlyphRight(bool aValue) {
    FGlyphRight = aValue;
    update();
}

QSize TGlyphButton::sizeHint() const {
    // The 8 covers the gap of 6 that TextRoom takes off: a 24 wide icon and a 50 wide caption hint
    // 90, which leaves 52 for the caption.
    const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 8;
    return QSize(FGlyphSize.width() + textWidth + 8, std::max(FGlyphSize.height(), fontMetrics().height()) + 8);
}

int TGlyphButton::TextRoom() const {
    const bool glyph = FIndex >= 0;
    const int gap = !glyph || text().isEmpty() ? 0 : 6;
    return std::max(0, width() - (glyph ? FGlyphSize.width() : 0) - gap - 8);
}

bool TGlyphButton::TextShownWhole() const { return text().isEmpty() || fontMetrics().horizontalAdvance(text()) <= TextRoom(); }

void TGlyphButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(0.4);
    if (FFace.isValid()) {
        QColor face = FFace;
        if (isDown()) face = face.darker(112);
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), FRadius, FRadius);
    } else if (isDown()) {
        // Without a face to darken, the press fades the content; multiplying keeps the fade of a
        // disabled button.
        p.setOpacity(p.opacity() * 0.7);
    }
    const QPixmap glyph =
        FIndex < 0 ? QPixmap()
                   : TViewModelImages::GetInstance().Pixmap(FList, FIndex, FGlyphSize, FTint, devicePixelRatioF());
    const QString caption = text();
    const int gap = glyph.isNull() || caption.isEmpty() ? 0 : 6;
    const int glyphWidth = glyph.isNull() ? 0 : FGlyphSize.width();
    // An index may still yield a null pixmap; TextRoom goes by the index and would reserve the
    // icon's width.
    const int textRoom = glyph.isNull() ? std::max(0, width() - gap - 8) : TextRoom();
    const QString shown = fontMetrics().elidedText(caption, Qt::ElideRight, textRoom);
    const int textWidth = shown.isEmpty() ? 0 : fontMetrics().horizontalAdvance(shown);
    // At width 100 with icon 24, gap 6 and text 40, the block starts at 15.
    int x = (width() - glyphWidth - gap - textWidth) / 2;
    const int glyphY = (height() - FGlyphSize.height()) / 2;
    auto drawText = [&](int aX) {
        p.setPen(FTextColor.isValid() ? FTextColor : palette().color(QPalette::ButtonText));
        p.drawText(QRect(aX, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
    };
    if (FGlyphRight) {
        if (textWidth) drawText(x);
        if (!glyph.isNull()) p.drawPixmap(x + textWidth + gap, glyphY, glyph);
    } else {
        if (!glyph.isNull()) p.drawPixmap(x, glyphY, glyph);
        if (textWidth) drawText(x + glyphWidth + gap);
    }
}
