/*
 * Checks centre cropping and the square, boxed and half-size thumbnails on images painted in
 * memory. Striped sources show by colour which columns a crop took; plain ones show where the
 * scaled picture ends and the transparent margin begins. Each test hands a source to the static
 * TImageResize methods, then compares sizes and pixels. Where one target serves several calls,
 * each call must replace what the last one left there.
 */
#include "Image.Resize.h"

#include "Sys.Exceptions.h"

#include <QColor>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Vertical stripes of 50 columns each in a fixed colour cycle, so that a crop
// shows by its colours where it was taken from.
QImage stripes(int aWidth, int aHeight) {
    // The cycle repeats after 8 x 50 = 400 columns, so up to that width a colour stands for one
    // stripe only.
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white, Qt::black};
    QImage image(aWidth, aHeight, QImage::Format_RGB32);
    for (int x = 0; x < aWidth; ++x)
        for (int y = 0; y < aHeight; ++y) image.setPixelColor(x, y, colours[(x / 50) % 8]);
    return image;
}

QImage solid(int aWidth, int aHeight, const QColor& aColour) {
    QImage image(aWidth, aHeight, QImage::Format_RGB32);
    image.fill(aColour);
    return image;
}

TEST(ImageResize, CutFromCenterTakesTheLargestCentredSquare) {
    QImage target;
    const QImage landscape = stripes(400, 300);
    TImageResize::CutFromCenter(landscape, target);
    ASSERT_EQ(target.size(), QSize(300, 300));
    // (400 - 300) div 2 = 50 columns go on each side; comparing whole images also shows that
    // nothing was scaled.
    EXPECT_EQ(target, landscape.copy(50, 0, 300, 300));
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::green));  // column 50 of the source

    // Portrait: the offset runs along the height.
    QImage portrait(30, 51, QImage::Format_RGB32);
    // Each row keeps its own number in the red channel, so a cropped pixel tells which source row
    // it came from.
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 30; ++x) portrait.setPixel(x, y, qRgb(y, 0, 0));
    TImageResize::CutFromCenter(portrait, target);
    ASSERT_EQ(target.size(), QSize(30, 30));
    EXPECT_EQ(qRed(target.pixel(0, 0)), 10);  // (51 - 30) div 2
    // Crop row 29 is source row 10 + 29; of the 21 surplus rows, 10 fall above and 11 below.
    EXPECT_EQ(qRed(target.pixel(0, 29)), 39);

    const QImage square = stripes(64, 64);
    TImageResize::CutFromCenter(square, target);
    EXPECT_EQ(target, square);

    // The target still holds the 64 x 64 square here, so a null result means it was overwritten.
    TImageResize::CutFromCenter(QImage(), target);
    EXPECT_TRUE(target.isNull());
}

TEST(ImageResize, SquareThumbnailNeverEnlarges) {
    const QImage source = stripes(400, 300);
    struct Case {
        int Size;
        QSize Expected;
    };
    // The largest centred square has side 300, so the expected side is the smaller of Size and
    // 300; 0 gives an empty image, not an error.
    const Case cases[] = {{100, {100, 100}}, {299, {299, 299}}, {300, {300, 300}}, {500, {300, 300}}, {0, {0, 0}}};
    for (const Case& c : cases) {
        QImage target;
        TImageResize::CreateSquareThumbnail(source, target, c.Size);
        EXPECT_EQ(target.size(), c.Expected) << c.Size;
    }
    QImage target;
    TImageResize::CreateSquareThumbnail(source, target, 500);
    // QImage's comparison also looks at the pixel format, so the result is brought to the source's
    // RGB32 first.
    EXPECT_EQ(target.convertToFormat(QImage::Format_RGB32), source.copy(50, 0, 300, 300));
    EXPECT_THROW(TImageResize::CreateSquareThumbnail(source, target, -1), EArgumentError);
}

TEST(ImageResize, ThumbnailFitsKeepsProportionsAndCentres) {
    // A red 200 x 100 source in a 100 x 100 box: 100 x 50 of red, centred,
    // with transparent bands of 25 above and below.
    QImage target;
    TImageResize::CreateThumbnail(solid(200, 100, Qt::red), target, 100, 100);
    ASSERT_EQ(target.size(), QSize(100, 100));
    EXPECT_EQ(qAlpha(target.pixel(50, 10)), 0);
    EXPECT_EQ(qAlpha(target.pixel(50, 90)), 0);
    EXPECT_EQ(target.pixelColor(50, 50), QColor(Qt::red));
    // Red covers rows 25 to 74; columns 0 and 99 show that it spans the full width.
    EXPECT_EQ(target.pixelColor(0, 30), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(99, 70), QColor(Qt::red));

    // Upscaling a tall source into a wide box: bands left and right.
    TImageResize::CreateThumbnail(solid(10, 20, Qt::blue), target, 80, 40);
    ASSERT_EQ(target.size(), QSize(80, 40));
    // The scale is min(80 / 10, 40 / 20) = 2, so the picture is 20 x 40 and fills columns 30 to
    // 49.
    EXPECT_EQ(qAlpha(target.pixel(5, 20)), 0);
    EXPECT_EQ(qAlpha(target.pixel(75, 20)), 0);
    EXPECT_EQ(target.pixelColor(40, 20), QColor(Qt::blue));

    // An empty source gives an empty image of the requested size.
    TImageResize::CreateThumbnail(QImage(), target, 30, 20);
    ASSERT_EQ(target.size(), QSize(30, 20));
    EXPECT_EQ(qAlpha(target.pixel(15, 10)), 0);

    EXPECT_THROW(TImageResize::CreateThumbnail(solid(10, 10, Qt::red), target, -5, 10), EArgumentError);
}

TEST(ImageResize, HalfSizeThumbnailRoundsHalfUp) {
    struct Case {
        QSize Source;
        QSize Expected;
    };
    // Each side is halved on its own: 101 gives 50.5, hence 51, and 1 gives 0.5, hence 1, so no
    // side shrinks to nothing.
    const Case cases[] = {{{400, 300}, {200, 150}}, {{101, 51}, {51, 26}}, {{1, 1}, {1, 1}}, {{3, 2}, {2, 1}}};
    for (const Case& c : cases) {
        const QImage thumb = TImageResize::CreateThumbnail(solid(c.Source.width(), c.Source.height(), Qt::green));
        EXPECT_EQ(thumb.size(), c.Expected) << c.Source.width() << "x" << c.Source.height();
        EXPECT_EQ(thumb.pixelColor(0, thumb.height() / 2), QColor(Qt::green));
    }
    EXPECT_TRUE(TImageResize::CreateThumbnail(QImage()).isNull());
}

}  // namespace
