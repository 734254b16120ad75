// The SAF-T files: the side menu's "Ficheiro SAF-T PT" (permission 512)
// opens the list in a tab; a reopened tab reloads it. The main window has no
// use for the list's export, so the screen gets none.

#include "Frame.Saft.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(QStringLiteral("TFrameSaftSearch"),
              [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameSaftSearch(h.Container, {}); },
              [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameSaftSearch&>(f).Reload(); })
