// The lists of members' meal plans and nutritional assessments as the main
// window opens them (side menu, the dashboards, a nutritionist-wallet row)
// and refreshes them after a plan or an assessment is saved elsewhere.

#include "Frame.NutAsst.Search.h"
#include "Frame.NutPMbr.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameNutPMbrSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TFrameFilterParams params = a.Params();
        return new TFrameNutPMbrSearch(h.Container, h.DestroyFrame, h.FrameShortcut, a.Record(), a.HasParams() ? &params : nullptr);
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& list = static_cast<TFrameNutPMbrSearch&>(f);
        if (a.HasParams()) list.RefreshFrame(a.Params());
        else list.RefreshFrame2();
    },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameNutPMbrSearch&>(f).RefreshFrame2(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameNutAsstSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TFrameFilterParams params = a.Params();
        return new TFrameNutAsstSearch(h.Container, h.DestroyFrame, h.FrameShortcut, a.Record(), a.HasParams() ? &params : nullptr);
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& list = static_cast<TFrameNutAsstSearch&>(f);
        if (a.HasParams()) list.RefreshFrame(a.Params());
        else list.RefreshFrame2();
    },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameNutAsstSearch&>(f).RefreshFrame2(); })
