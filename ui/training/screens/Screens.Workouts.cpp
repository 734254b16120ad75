// The exercise library, the exercise editor and the template editor, as the
// main window opens them (side menu, record links, the template search).

#include "Frame.Wkt.CRUD.h"
#include "Frame.Wkt.Search.h"
#include "Frame.WktPStd.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "iPhotoArchive.h"

// The exercise editor's photo archive while nobody installed its maker.
static const bool gWktEditorUnbuilt = [] {
    TUnbuilt::AddReporter(QStringLiteral("training.exercise"), [] {
        QList<TUnbuiltPlace> places;
        if (!PhotoArchive::HasMaker()) places << TUnbuiltPlace{PhotoArchive::PlaceholderName, TFrameWktCRUD::PhotoArchivePlace};
        return places;
    });
    return true;
}();

VANTOR_SCREEN(
    QStringLiteral("TFrameWktSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameWktSearch(h.Container, h.DestroyFrame, h.FrameShortcut, a.Value(QStringLiteral("ForSelection")).toBool());
    },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameWktSearch&>(f).RefreshFrame(); },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameWktSearch&>(f).RefreshFrame(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameWktCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameWktCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle, h.Opener);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameWktCRUD&>(f).WktId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameWktPStdCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameWktPStdCRUD(h.Container, a.Record(), h.DestroyFrame);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameWktPStdCRUD&>(f).WktPStdId(); })
