#pragma once
// Qt's raster engine blends a translucent or antialiased fill of 96 spans or
// more on a pool of threads, which it starts the first time (later versions
// of Qt do so from 2^17 pixels). For a window's first paint, or a small
// shape painted 25 times a second, starting and waking those threads costs
// far more than the blend. Painted in bands below both limits, each blend
// stays on the painting thread and gives the same pixels.

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace TPaintBands {

constexpr int MaxSpans = 95;
constexpr int MaxPixels = (1 << 17) - 1;

// Rows per band for an area of this width, where a row gives up to
// aSpansPerRow spans (1 for a plain rectangle).
inline int Rows(int aWidth, int aSpansPerRow = 1) {
    return std::max(1, std::min(MaxSpans / std::max(1, aSpansPerRow), MaxPixels / std::max(1, aWidth)));
}

// Calls aPaint once per band of aArea, the painter clipped to that band
// (within any clip it had) when there is more than one band.
template <class TPaint>
void Paint(QPainter& aPainter, const QRect& aArea, int aRows, TPaint&& aPaint) {
    if (aArea.height() <= aRows) {
        aPaint(aArea);
        return;
    }
    for (int y = aArea.top(); y <= aArea.bottom(); y += aRows) {
        const QRect band(aArea.left(), y, aArea.width(), std::min(aRows, aArea.bottom() + 1 - y));
        aPainter.save();
        aPainter.setClipRect(band, Qt::IntersectClip);
        aPaint(band);
        aPainter.restore();
    }
}

}  // namespace TPaintBands
