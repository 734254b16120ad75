// The files area's archives: the photo archive browser (the root, a folder,
// a photo shown), the digital archive of the SAF-T periods (the list in its
// states, the extraction question, a ready archive saved) and the sales map (the demo's month with
// a cancelled document, its print in the preview, a month without sales).

#include "DB.Schema.h"
#include "Frame.DigitalSearch.h"
#include "Frame.FileView.Search.h"
#include "Frame.FilterParams.h"
#include "Frame.SalesMapV2.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.DigitalArchive.Search.h"
#include "ViewModel.FileView.Search.h"
#include "ViewModel.SalesMapV2.h"
#include "iPhotoArchive.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QListWidget>

namespace {

QWidget* ArchivesGalleryPhotos(TGalleryContext& c, const QString& aPath, const QString& aTitle) {
    if (!c.SignIn()) return nullptr;
    auto* panel = dynamic_cast<TFrameFileViewSearch*>(PhotoArchive::Make(nullptr, [](const QByteArray&) {}, [] {}));
    if (!panel) {
        c.Fail(QStringLiteral("sem o arquivo de fotos"));
        return nullptr;
    }
    panel->resize(TGallery::ShotSize);
    panel->Refresh(aPath, 2, aTitle);
    return panel;
}

bool ArchivesGalleryPhotosIdle(QWidget* w) {
    auto* p = static_cast<TFrameFileViewSearch*>(w);
    return !p->ViewModel()->Tasks().IsBusy() && p->lvFiles->count() > 0;
}

bool ArchivesGalleryDigitalIdle(QWidget* w) {
    auto* f = static_cast<TFrameDigitalArchiveSearch*>(w);
    return !f->ViewModel()->Tasks().IsBusy() && f->ViewModel()->RowCount() > 0;
}

// The demo's month with a cancelled document (the seed's day is 5 January
// 2026), or a month before the demo's sales.
TScreenArgs ArchivesGallerySalesMonth(bool aEmpty) {
    const QDate first = aEmpty ? QDate(2024, 3, 1) : QDate(2025, 8, 1);
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(first);
    p.EndDate = TDateTime::FromDate(first.addMonths(1).addDays(-1));
    TScreenArgs a;
    a.SetParams(p);
    return a;
}

bool ArchivesGallerySalesIdle(QWidget* w) {
    auto* f = static_cast<TFrameSalesMapV2*>(w);
    return f->IsStarted() && !f->ListViewModel()->IsLoading() && !f->ViewModel()->Tasks().IsBusy() && TTaskRunner::Outstanding() == 0;
}

// The print shown, and a moment for the PDF view to render its first page
// (it renders on threads of its own, after the document is in).
bool ArchivesGallerySalesPrinted(QWidget* w) {
    static QElapsedTimer shown;
    auto* f = static_cast<TFrameSalesMapV2*>(w);
    if (!ArchivesGallerySalesIdle(w) || !f->gplPrintPreview->isVisible()) {
        shown.invalidate();
        return false;
    }
    if (!shown.isValid()) shown.start();
    return shown.elapsed() > 1500;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("files-photoarchive-root"),
                    [](TGalleryContext& c) -> QWidget* { return ArchivesGalleryPhotos(c, QString(), QString()); }, &ArchivesGalleryPhotosIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-photoarchive-folder"),
                    [](TGalleryContext& c) -> QWidget* {
                        return ArchivesGalleryPhotos(c, QStringLiteral("Exercícios/Core... e abdominais"), QStringLiteral("Core... e abdominais"));
                    },
                    &ArchivesGalleryPhotosIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-photoarchive-photo"),
    [](TGalleryContext& c) -> QWidget* { return ArchivesGalleryPhotos(c, QStringLiteral("Exercícios/Pernas"), QStringLiteral("Pernas")); },
    &ArchivesGalleryPhotosIdle, [](QWidget* w) { static_cast<TFrameFileViewSearch*>(w)->ItemClick(0, false); })

VANTOR_GALLERY_SHOT(QStringLiteral("files-digitalarchive-list"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDigitalArchiveSearch")); },
                    &ArchivesGalleryDigitalIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-digitalarchive-confirm"),
    [](TGalleryContext& c) -> QWidget* { return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDigitalArchiveSearch")); },
    &ArchivesGalleryDigitalIdle,
    [](QWidget* w) {
        auto* f = static_cast<TFrameDigitalArchiveSearch*>(w);
        for (int r = 0; r < f->ViewModel()->RowCount(); ++r)
            if (f->ViewModel()->Row(r)->ArchiveStateId() == 0) {
                f->grdData->ClickLink(r, TViewModelDigitalArchiveSearch::ActionField);
                break;
            }
    })

// "Descarregar" of a ready archive: saved (into a folder of the gallery's
// own), the panel with the address, the full bar and where it went.
VANTOR_GALLERY_SHOT(QStringLiteral("files-archive-download"),
    [](TGalleryContext& c) -> QWidget* { return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDigitalArchiveSearch")); },
    &ArchivesGalleryDigitalIdle,
    [](QWidget* w) {
        static QTemporaryDir folder;
        auto* f = static_cast<TFrameDigitalArchiveSearch*>(w);
        f->SetSaveDialog([](QWidget*, const QString& aName) { return folder.filePath(aName); });
        for (int r = 0; r < f->ViewModel()->RowCount(); ++r)
            if (f->ViewModel()->Row(r)->ArchiveStateId() == 2) {
                f->grdData->ClickLink(r, TViewModelDigitalArchiveSearch::ActionField);
                break;
            }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("files-salesmap-loaded"),
    [](TGalleryContext& c) -> QWidget* {
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameSalesMapV2"), TScreenHost(), ArchivesGallerySalesMonth(false));
    },
    &ArchivesGallerySalesIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("files-salesmap-preview"),
    [](TGalleryContext& c) -> QWidget* {
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameSalesMapV2"), TScreenHost(), ArchivesGallerySalesMonth(false));
    },
    [](QWidget* w) {
        // Loaded first; once printed, the preview.
        auto* f = static_cast<TFrameSalesMapV2*>(w);
        return f->gplPrintPreview->isVisible() ? ArchivesGallerySalesPrinted(w) : ArchivesGallerySalesIdle(w);
    },
    [](QWidget* w) { static_cast<TFrameSalesMapV2*>(w)->PrintClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("files-salesmap-empty"),
    [](TGalleryContext& c) -> QWidget* {
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameSalesMapV2"), TScreenHost(), ArchivesGallerySalesMonth(true));
    },
    &ArchivesGallerySalesIdle)
