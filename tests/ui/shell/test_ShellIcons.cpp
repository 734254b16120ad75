// The shell's icons: each drawing is parsed once and then drawn in every tint,
// size and pixel ratio asked for; what is drawn must not depend on what was
// drawn before.

#include "Shell.Icons.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// The icon as a freshly parsed drawing gives it.
QImage shellIconReference(const QString& aName, const QSize& aSize, const QColor& aTint, qreal aRatio) {
    QSvgRenderer renderer(TShellIcons::Path(aName));
    // The pixmap is sized in device pixels: 24x24 at ratio 2.0 becomes 48x48. Once the ratio is
    // set below, the painter works in logical units, so the rectangles use aSize unscaled.
    QPixmap pixmap(aSize * aRatio);
    pixmap.setDevicePixelRatio(aRatio);
    // A new pixmap's contents are undefined, and the tint step depends on the alpha left here.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(aSize)));
    if (aTint.isValid()) {
        // SourceIn keeps the tint only where the drawing already has alpha, so the background
        // stays clear and soft edges stay soft.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(aSize)), aTint);
    }
    // Painting must finish before the pixmap is read.
    p.end();
    return pixmap.toImage();
}

// Something was drawn: not every pixel is transparent.
bool shellIconHasInk(const QImage& aImage) {
    // Width and height count device pixels, so a ratio 2.0 image is scanned in full; an empty
    // image has no ink.
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x)
            if (qAlpha(aImage.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

TEST(ShellIcons, RepeatedDrawingsMatchAFreshParseInEveryTintSizeAndRatio) {
    struct Case {
        const char* name;
        QSize size;
        QColor tint;
        qreal ratio;
    };
    // Order matters: the last row repeats the first after other sizes, ratios and tints have been
    // drawn.
    const Case cases[] = {
        {"club", QSize(24, 24), QColor(0x23, 0x2b, 0x31), 1.0},
        {"club", QSize(24, 24), QColor(0x23, 0x2b, 0x31), 2.0},
        {"club", QSize(40, 28), Qt::white, 1.0},
        {"club", QSize(16, 16), QColor(), 1.0},  // untinted
        {"bank", QSize(24, 24), QColor(0xC0, 0x30, 0x30), 2.0},
        {"club", QSize(24, 24), QColor(0x23, 0x2b, 0x31), 1.0},  // again, after other sizes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size.width()) + " ratio " + std::to_string(c.ratio));
        const QPixmap drawn = TShellIcons::Pixmap(QString::fromLatin1(c.name), c.size, c.tint, c.ratio);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn.devicePixelRatio(), c.ratio);
        const QImage reference = shellIconReference(QString::fromLatin1(c.name), c.size, c.tint, c.ratio);
        EXPECT_EQ(drawn.toImage(), reference);
        // Two blank images would also compare equal, so the match counts only if the reference
        // shows something.
        EXPECT_TRUE(shellIconHasInk(reference));
    }
    const QIcon icon = TShellIcons::Icon(QStringLiteral("club"), Qt::white);
    EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.0).toImage(), shellIconReference(QStringLiteral("club"), QSize(24, 24), Qt::white, 1.0));
}

TEST(ShellIcons, UnknownNamesAndEmptySizesGiveNothing) {
    EXPECT_TRUE(TShellIcons::Path(QStringLiteral("no-such-icon")).isEmpty());
    EXPECT_TRUE(TShellIcons::Pixmap(QStringLiteral("no-such-icon"), QSize(24, 24), Qt::black).isNull());
    // The name is a known one here, so the null result comes from the zero width alone.
    EXPECT_TRUE(TShellIcons::Pixmap(QStringLiteral("club"), QSize(0, 24), Qt::black).isNull());
    EXPECT_TRUE(TShellIcons::Icon(QStringLiteral("no-such-icon")).pixmap(QSize(24, 24)).isNull());
}
