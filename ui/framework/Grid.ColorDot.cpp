/*
 * Paints round marks into TDataGrid's named pictures and returns the name for markup. Only a name
 * without a picture is painted, so each colour needs its own name: a second colour under a used
 * name shows the first picture.
 */
#include "Grid.ColorDot.h"

#include "Grid.View.h"

#include <QImage>
#include <QPainter>

QString GridColorDot(const QColor& aColor, const QString& aName) {
    if (TDataGrid::Picture(aName).isNull()) {
        QImage dot(16, 16, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        QColor solid = aColor;
        // The dot is opaque whatever alpha aColor has; GridStateMark keeps the alpha.
        solid.setAlpha(255);
        p.setPen(solid);
        p.setBrush(solid);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.end();
        TDataGrid::SetPicture(aName, dot);
    }
    return aName;
}

QString GridStateMark(const QColor& aColor, const QString& aName) {
    if (TDataGrid::Picture(aName).isNull()) {
        QImage img(14, 14, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(aColor);
        p.drawEllipse(1, 1, 12, 12);
        p.end();
        TDataGrid::SetPicture(aName, img);
    }
    return aName;
}
