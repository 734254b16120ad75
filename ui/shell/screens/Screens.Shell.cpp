// The shell's own screens.

#include "Frame.ExtraMenu.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(QStringLiteral("TFrameExtraMenu"), [](const TScreenHost& aHost, const TScreenArgs&) -> TfrFrame* {
    return new TFrameExtraMenu(aHost.Container, aHost.DestroyFrame, aHost.Opener);
})
