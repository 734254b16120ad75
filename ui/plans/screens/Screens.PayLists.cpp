// The payments lists: a customer's direct-debit items (the member's
// dashboard and the debit openers; a reopened tab takes the new filter
// record) and "Pagamentos Online" (side menu, permission 500), whose links
// go to the main window's record opener.

#include "Frame.DebItemSearch.h"
#include "Frame.MBPaySearch.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameDebItemSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameDebItemSearch(h.Container, a.Params()); },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDebItemSearch&>(f).RefreshFrame(a.Params()); },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameDebItemSearch&>(f).LoadData(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameMBPaySearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameMBPaySearch(h.Container, h.FrameShortcut); },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameMBPaySearch&>(f).Refresh(); })
