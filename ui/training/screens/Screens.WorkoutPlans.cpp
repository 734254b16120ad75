// The member workout-plan list as the main window opens it (side menu, the
// dashboards, a client-wallet row).

#include "Frame.WktPMbr.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameWktPMbrSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TFrameFilterParams params = a.Params();
        const bool forSelection = a.Value(QStringLiteral("ForSelection"), false).toBool();
        // Only "waValidWorkout" gives 2; any other value, or none at all, gives 3.
        const qint64 state = a.Value(QStringLiteral("PlanState")).toString() == QLatin1String("waValidWorkout") ? 2 : 3;
        // params lives only until this lambda returns, so the frame must not keep the pointer.
        // Null tells it that no parameters were given.
        return new TFrameWktPMbrSearch(h.Container, h.DestroyFrame, h.FrameShortcut, a.Record(), a.HasParams() ? &params : nullptr,
                                       state, forSelection);
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& list = static_cast<TFrameWktPMbrSearch&>(f);
        // An open list asked for again takes new parameters when there are some, else it just
        // reloads.
        if (a.HasParams()) list.RefreshFrame(a.Params());
        else list.RefreshFrame2();
    },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameWktPMbrSearch&>(f).RefreshFrame2(); })
