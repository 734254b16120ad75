// The tips and recipes of the member app (list and editor), the nutrition
// models list with the standard recommendation editor, as the main window
// opens them from the side menu, the lists' links and its refresh notices.

#include "Frame.NutFeed.CRUD.h"
#include "Frame.NutFeed.Search.h"
#include "Frame.NutTStd.CRUD.h"
#include "Frame.NutritionModel.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameNutFeedSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameNutFeedSearch(h.Container, h.DestroyFrame, h.FrameShortcut); },
    {}, [](TfrFrame& f, const TListRefresh& r) { static_cast<TFrameNutFeedSearch&>(f).RefreshFrame(r.TabIndex); })

VANTOR_SCREEN(
    QStringLiteral("TFrameNutFeedCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameNutFeedCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameNutFeedCRUD&>(f).NutFeedId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameNutTStdCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameNutTStdCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameNutTStdCRUD&>(f).NutTStdId(); })

// Its links and new buttons hand a plan, recommendation or meal type to the
// main window, which opens the matching editor.
VANTOR_SCREEN(
    QStringLiteral("TFrameNutritionModelSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
        return new TFrameNutritionModelSearch(h.Container, h.DestroyFrame, h.FrameShortcut);
    },
    {}, [](TfrFrame& f, const TListRefresh& r) { static_cast<TFrameNutritionModelSearch&>(f).RefreshFrame(r.TabIndex); })
