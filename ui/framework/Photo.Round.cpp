/*
 * Draws a photo, scaled to cover a square and centred, through an antialiased circular clip onto a
 * transparent image.
 */
#include "Photo.Round.h"

#include <QPainter>
#include <QPainterPath>

QImage PhotoRound::Round(const QImage& aPhoto, int aSide) {
    if (aPhoto.isNull() || aSide <= 0) return {};
    QImage out(aSide, aSide, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, aSide, aSide));
    p.setClipPath(circle);
    // A photo that is not square fills the circle and keeps its proportions.
    const QImage scaled = aPhoto.scaled(aSide, aSide, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // A 200 by 100 photo with side 50 is scaled to 100 by 50 and drawn at x = -25, so its middle
    // shows.
    p.drawImage(QPointF((aSide - scaled.width()) / 2.0, (aSide - scaled.height()) / 2.0), scaled);
    return out;
}
