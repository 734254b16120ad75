// The studio and closing-day editors, and the member app's class videos
// (the screen with its two lists and the category and video editors), as
// the main window opens them from their lists, menus and record links.

#include "Frame.ArchGrp.CRUD.h"
#include "Frame.Archive.CRUD.h"
#include "Frame.ClosDay.CRUD.h"
#include "Frame.OfflineClass.h"
#include "Frame.Studio.CRUD.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameStudioCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameStudioCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameStudioCRUD&>(f).RecordId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameClosDayCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameClosDayCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameClosDayCRUD&>(f).RecordId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameArchGrpCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameArchGrpCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameArchGrpCRUD&>(f).ArchGrpId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameArchiveCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameArchiveCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameArchiveCRUD&>(f).ArchiveId(); })

// The editors open through the main window (one tab per record).
VANTOR_SCREEN(
    QStringLiteral("TFrameOfflineClass"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameOfflineClass(h.Container, h.FrameShortcut, h.FrameShortcut); },
    {},
    [](TfrFrame& f, const TListRefresh& r) {
        auto& screen = static_cast<TFrameOfflineClass&>(f);
        if (r.TableName == QLatin1String("TArchGrp")) screen.RefreshArchGrpSearch();
        else if (r.TableName == QLatin1String("TArchive")) screen.RefreshArchiveSearch();
    })
