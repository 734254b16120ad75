#pragma once
// A modality's coloured dot in the bookings grids, drawn once per colour
// text and registered with the grids under that text.
#include "Grid.View.h"
#include "Sys.WidgetLogic.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace ClassesColorDot {

// The picture's name (the colour text itself).
inline QString Named(const QString& aColorText) {
    if (TDataGrid::Picture(aColorText).isNull()) {
        const std::optional<QRgb> rgb = TColorText::TextToColor(aColorText);
        QColor c = rgb ? QColor::fromRgba(*rgb) : QColor(aColorText);
        if (!c.isValid()) c = Qt::gray;
        c.setAlpha(255);
        QImage dot(16, 16, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(c);
        p.setBrush(c);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.end();
        TDataGrid::SetPicture(aColorText, dot);
    }
    return aColorText;
}

}  // namespace ClassesColorDot
