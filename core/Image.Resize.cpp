/*
 * Scales and crops images. Scaling goes through the one helper thumbnail, which fits the whole
 * source into a fixed canvas; the square thumbnail first crops with CutFromCenter, so its
 * proportions already match the canvas.
 */
#include "Image.Resize.h"

#include "Sys.Exceptions.h"

#include <QPainter>

#include <algorithm>

namespace {
// Exactly aWidth x aHeight; a zero side gives an empty image.
QImage thumbnail(const QImage& aSrc, int aWidth, int aHeight) {
    if (aWidth < 0 || aHeight < 0)
        throw EArgumentError(QStringLiteral("Tamanho de miniatura inválido: %1 × %2.").arg(aWidth).arg(aHeight));
    if (aWidth == 0 || aHeight == 0) return QImage();
    QImage target(aWidth, aHeight, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    // A null source still gives a canvas of the requested size, fully transparent.
    if (aSrc.isNull() || aSrc.width() == 0 || aSrc.height() == 0) return target;
    const QImage scaled = aSrc.scaled(aWidth, aHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&target);
    // Centres the scaled image: a 400 x 200 source on a 100 x 100 canvas scales to 100 x 50 and is
    // drawn at (0, 25).
    painter.drawImage((aWidth - scaled.width()) / 2, (aHeight - scaled.height()) / 2, scaled);
    painter.end();
    return target;
}
}  // namespace

QImage TImageResize::CreateThumbnail(const QImage& Src) {
    // Half of each side, a trailing half pixel rounded up.
    return thumbnail(Src, (Src.width() + 1) / 2, (Src.height() + 1) / 2);
}

void TImageResize::CreateThumbnail(const QImage& Src, QImage& Target, int MaxWidth, int MaxHeight) {
    Target = thumbnail(Src, MaxWidth, MaxHeight);
}

void TImageResize::CutFromCenter(const QImage& Source, QImage& Target) {
    const int w = Source.width();
    const int h = Source.height();
    const int side = std::min(w, h);
    if (side <= 0) {
        Target = QImage();
        return;
    }
    // An odd remainder goes to the right or bottom: 5 x 2 gives side 2 and left 1, leaving two
    // columns on the right.
    const int left = w > h ? (w - h) / 2 : 0;
    const int top = h > w ? (h - w) / 2 : 0;
    Target = Source.copy(left, top, side, side);
}

void TImageResize::CreateSquareThumbnail(const QImage& Src, QImage& Target, int Size) {
    QImage square;
    CutFromCenter(Src, square);
    // Never enlarges; a negative Size reaches thumbnail and raises EArgumentError.
    const int side = Size < square.width() ? Size : square.width();
    Target = thumbnail(square, side, side);
}
