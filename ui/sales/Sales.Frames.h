#pragma once
// What the sale's small frames share.

#include "Frame.h"

// Where a small part of a sale (a header, a line) shows its messages: the
// screen that holds it, whose popups have room; the part itself when it
// stands alone.
inline TfrFrame* SalesMessageFrame(TfrFrame* aPart) {
    for (QWidget* w = aPart->parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<TfrFrame*>(w)) return frame;
    return aPart;
}
