// The files area as the program installs it: the member's cloud folder of a
// section (member editor, training page, nutrition record), the club's
// contract templates (the club editor's contracts tab), the photo archive
// (the exercise editor), the digital archive ("Arquivo Digital") and the
// sales map ("Mapa de Vendas / Resumo do IVA").
#include "Frame.Attach.h"
#include "Frame.DigitalSearch.h"
#include "Frame.Dropbox.h"
#include "Frame.FileView.Search.h"
#include "Frame.SalesMapV2.h"
#include "Screen.Factory.h"
#include "iClubContractsTab.h"
#include "iDropboxPanel.h"
#include "iPhotoArchive.h"

namespace {

const bool gFilesInstalled = [] {
    DropboxPanel::SetMaker([](QWidget* aParent, const QString& aDropBoxFolder) -> iDropboxPanel* {
        return new TFrameDropbox(aParent, aDropBoxFolder);
    });
    ClubContractsTab::SetMaker([](QWidget* aParent, qint32 aClubId) -> iClubContractsTab* {
        return new TFrameAttach(aParent, aClubId);
    });
    PhotoArchive::SetMaker([](QWidget* aParent, PhotoArchive::TAddPhoto aAddPhoto, PhotoArchive::TClose aClose) -> iPhotoArchivePanel* {
        return new TFrameFileViewSearch(aParent, std::move(aAddPhoto), std::move(aClose));
    });
    return true;
}();

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameDigitalArchiveSearch"),
              [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameDigitalArchiveSearch(h.Container, h.DestroyFrame); },
              [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameDigitalArchiveSearch&>(f).Load(); })

VANTOR_SCREEN(QStringLiteral("TFrameSalesMapV2"), [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
    return new TFrameSalesMapV2(h.Container, h.DestroyFrame, h.FrameShortcut, a.Params());
})
