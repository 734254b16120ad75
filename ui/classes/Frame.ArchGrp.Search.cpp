/*
 * Supplies the general video list frame with what is particular to categories: texts, rows and
 * deletion. The base does the list handling and calls the overrides here, which forward to the
 * view model. The model has to exist before the base is constructed, because the base takes its
 * tasks and its table model, and this decides how the two constructors are split.
 */
#include "Frame.ArchGrp.Search.h"

#include "DB.Schema.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.ArchGrp.Search.h"

// Creates the model without a parent, as this frame is not yet a constructed object, and passes it
// to the private step below.
TFrameArchGrpSearch::TFrameArchGrpSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchGrpCRUD)
    : TFrameArchGrpSearch(aOwner, std::move(aFrameArchGrpCRUD), new TViewModelArchGrpSearch(nullptr)) {}

TFrameArchGrpSearch::TFrameArchGrpSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchGrpCRUD,
                                         TViewModelArchGrpSearch* aViewModel)
    : TFrameVideoList(aOwner, aViewModel->Tasks(), aViewModel->Model(),
                      {QStringLiteral("Nova categoria"), QStringLiteral("0 Categorias"), QStringLiteral("%1  Categoria(s)"),
                       QStringLiteral("Eliminar categorias?"), QStringLiteral("Quer mesmo eliminar as categorias selecionadas?"),
                       QStringLiteral("Sim, eliminar categorias")},
                      std::move(aFrameArchGrpCRUD)),
      FVMArchGrpSearch(aViewModel) {
    setObjectName(QStringLiteral("TFrameArchGrpSearch"));
    // Now that the frame exists it takes ownership, so the model is deleted with it.
    FVMArchGrpSearch->setParent(this);
    grdData->SetStretchField(QStringLiteral("TitleWithColor"));
    // Called here and not by the base constructor, where virtual calls would not yet reach the
    // overrides of this class.
    LoadData();
}

// Cancels only the task named "load"; a running deletion is not cancelled here.
void TFrameArchGrpSearch::DestroyFrame(QWidget*) { FVMArchGrpSearch->Tasks().Cancel(QStringLiteral("load")); }

void TFrameArchGrpSearch::LoadRows(std::function<void(const QString&)> aDone) { FVMArchGrpSearch->GetAllArchGrp(std::move(aDone)); }

void TFrameArchGrpSearch::DeleteRows(std::function<void(int, const QString&)> aDone) { FVMArchGrpSearch->DeleteSelected(std::move(aDone)); }

int TFrameArchGrpSearch::RowCount() const { return FVMArchGrpSearch->ArchGrpListCount(); }

int TFrameArchGrpSearch::SelectedCount() const { return FVMArchGrpSearch->GetCountSelected(); }

TDBObject* TFrameArchGrpSearch::RecordAt(int aRow) const { return FVMArchGrpSearch->ArchGrpAt(aRow); }

TDBObject* TFrameArchGrpSearch::NewRecord() { return FVMArchGrpSearch->CreateNewObjectTArchGrp(); }
