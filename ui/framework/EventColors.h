#pragma once
// The 27 agenda colours (AARRGGBB) that appointments and agenda categories
// take, and the one a new record takes; widget-free, so view models read it.

#include <QColor>
#include <QList>

namespace EventColors {

const QList<QRgb>& Palette();
// The third colour.
constexpr QRgb Default = 0xFFC6C4C4;

}  // namespace EventColors
