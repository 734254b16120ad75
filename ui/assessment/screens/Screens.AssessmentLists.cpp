// The physical assessment list as the main window opens it (side menu, the
// dashboards, a trainer-wallet row) and refreshes it after an assessment is
// saved elsewhere.

#include "Frame.FAsst.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameFAsstSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TFrameFilterParams params = a.Params();
        return new TFrameFAsstSearch(h.Container, h.DestroyFrame, h.FrameShortcut, a.Record(), a.HasParams() ? &params : nullptr);
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& list = static_cast<TFrameFAsstSearch&>(f);
        if (a.HasParams()) list.RefreshFrame(a.Params());
        else list.RefreshFrame2();
    },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameFAsstSearch&>(f).RefreshFrame2(); })
