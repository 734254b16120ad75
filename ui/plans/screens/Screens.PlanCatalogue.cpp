// The plan catalogue's editors, as the main window opens them: a plan of the
// catalogue (or a new one) in the plan editor, a pack in the pack editor of
// its kind (desk or online).

#include "DB.Schema.h"
#include "Frame.PackCRUD.h"
#include "Frame.PackOnlineCRUD.h"
#include "Frame.PerProdCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "iProductTab.h"

// The plan editor's "Dados Gerais" while the products area installs no panel.
static const bool gPlanEditorUnbuilt = [] {
    TUnbuilt::AddReporter(QStringLiteral("plans.editor"), [] {
        QList<TUnbuiltPlace> places;
        if (!ProductTab::HasFactory()) places << TFramePerProdCRUD::ProductPlace();
        return places;
    });
    return true;
}();

VANTOR_SCREEN(
    QStringLiteral("TFramePerProdCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        auto* f = new TFramePerProdCRUD(h.Container, a.Record(), h.DestroyFrame, false);
        // The opener's refresh finds no plan yet: the load shows it.
        f->RefreshFrame();
        return f;
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFramePerProdCRUD&>(f).PerProdId(); })

VANTOR_SCREEN(
    QStringLiteral("TFramePackCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFramePackCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFramePackCRUD&>(f).PackId(); })

VANTOR_SCREEN(
    QStringLiteral("TFramePackOnlineCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFramePackOnlineCRUD(h.Container, a.Record(), h.DestroyFrame);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFramePackCRUD&>(f).PackId(); })
