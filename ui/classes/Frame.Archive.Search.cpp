/*
 * Fills the shared TFrameVideoList with videos: it supplies the Portuguese texts and passes
 * loading, deleting, counting and record access on to TViewModelArchiveSearch.
 */
#include "Frame.Archive.Search.h"

#include "DB.Schema.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.Archive.Search.h"

// Creates the view model before delegating, because the base class needs its tasks and model while
// the FVMArchiveSearch member is not yet set.
TFrameArchiveSearch::TFrameArchiveSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchiveCRUD)
    : TFrameArchiveSearch(aOwner, std::move(aFrameArchiveCRUD), new TViewModelArchiveSearch(nullptr)) {}

TFrameArchiveSearch::TFrameArchiveSearch(QWidget* aOwner, std::function<void(TDBObject*)> aOpenEditor,
                                         TViewModelArchiveSearch* aViewModel)
    : TFrameVideoList(aOwner, aViewModel->Tasks(), aViewModel->Model(),
                      {QStringLiteral("Novo vídeo"), QStringLiteral("0 Vídeo(s)"), QStringLiteral("%1 Vídeo(s)"),
                       QStringLiteral("Eliminar vídeos?"), QStringLiteral("Quer mesmo eliminar os vídeos selecionados?"),
                       QStringLiteral("Sim, eliminar vídeos")},
                      std::move(aOpenEditor)),
      FVMArchiveSearch(aViewModel) {
    setObjectName(QStringLiteral("TFrameArchiveSearch"));
    // The view model was made without a parent; from here on the frame owns it and deletes it with
    // itself.
    FVMArchiveSearch->setParent(this);
    grdData->SetStretchField(QStringLiteral("ArchGrpDesc"));
    // The overrides below read FVMArchiveSearch, so the first load waits until it is set.
    LoadData();
}

void TFrameArchiveSearch::LoadRows(std::function<void(const QString&)> aDone) { FVMArchiveSearch->GetAllArchive(std::move(aDone)); }

void TFrameArchiveSearch::DeleteRows(std::function<void(int, const QString&)> aDone) { FVMArchiveSearch->DeleteSelected(std::move(aDone)); }

int TFrameArchiveSearch::RowCount() const { return FVMArchiveSearch->ArchiveListCount(); }

int TFrameArchiveSearch::SelectedCount() const { return FVMArchiveSearch->GetCountSelected(); }

TDBObject* TFrameArchiveSearch::RecordAt(int aRow) const { return FVMArchiveSearch->ArchiveAt(aRow); }

TDBObject* TFrameArchiveSearch::NewRecord() { return FVMArchiveSearch->CreateNewObjectTArchive(); }
