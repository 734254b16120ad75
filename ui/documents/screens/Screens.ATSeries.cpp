// The tax-authority series: the settings menu's "Séries de Faturação"
// (permission 1011) opens the list, which synchronises when it opens or is
// opened again; the refresh broadcast of "TDocAtSeries" reloads it without
// synchronising. A customer series' row opens its editor ("Editar Série ")
// with the row's record, which the editor copies.

#include "Frame.DocumentATSeriesCRUD.h"
#include "Frame.DocumentATSeriesSearch.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameDocumentATSeriesSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
        return new TFrameDocumentATSeriesSearch(h.Container, h.DestroyFrame, h.FrameShortcut);
    },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameDocumentATSeriesSearch&>(f).RefreshFrame(true); },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameDocumentATSeriesSearch&>(f).RefreshFrame(false); })

VANTOR_SCREEN(QStringLiteral("TFrameDocumentATSeriesCRUD"), [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
    return new TFrameDocumentATSeriesCRUD(h.Container, a.Record());
})
