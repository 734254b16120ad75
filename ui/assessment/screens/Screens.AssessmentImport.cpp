// The import of physical assessments, as the settings menu opens it: in its
// import layer, closed again by the screen's close button.

#include "Frame.ImportFAsst.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

VANTOR_SCREEN(QStringLiteral("TFrameImportFAsst"), [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
    iDestroyFrame* destroy = h.DestroyFrame;
    QWidget* container = h.Container;
    auto close = [destroy, container] {
        if (destroy) destroy->DestroyFrame(container);
    };
    return new TFrameImportFAsst(h.Container, close, {}, close);
})
