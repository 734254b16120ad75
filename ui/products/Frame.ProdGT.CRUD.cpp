/*
 * Edits one product family, a record with a single description field, on top of the generic record
 * editor. The base class runs the flow and reaches this record through the overrides below, which
 * pass the work to the view model and report back through LoadFinished, SaveFinished and
 * SaveFailed.
 */
#include "Frame.ProdGT.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Sys.BindSource.h"
#include "ViewModel.ProdGT.CRUD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A free function because its result is an argument of the base constructor, which runs before any
// member of the frame exists.
TRecordEditorSetup ProdGTSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TProdGT");
    s.SearchType = TSearchType::Product;
    s.TabsName = QStringLiteral("tcProdGT");
    s.NewTitle = QStringLiteral("Nova família");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}

}  // namespace

TFrameProdGTCRUD::TFrameProdGTCRUD(QWidget* aOwner, const TDBObject* aProdGT, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ProdGTSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMProdGTCRUD(new TViewModelProdGTCRUD(this)) {
    setObjectName(QStringLiteral("TFrameProdGTCRUD"));
    FVMProdGTCRUD->SetObserver(this);
    SetEditorTasks(FVMProdGTCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 30, page);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Designação"), page), 0, 0);
    grid->addWidget(edDescription, 1, 0);
    // The empty row 2 takes the spare height, keeping caption and field together at the top.
    grid->setRowStretch(2, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);
    FVMProdGTCRUD->pbsProdGT()->Bind(edDescription, "Description");
    // Stays last: the overrides use the view model and edDescription, which must exist and be
    // bound before a record is started.
    Start(aProdGT);
}

TDBObject* TFrameProdGTCRUD::Record() const { return FVMProdGTCRUD->ProdGT(); }

QWidget* TFrameProdGTCRUD::FirstEdit() const { return edDescription; }

void TFrameProdGTCRUD::NewRecord() { FVMProdGTCRUD->NewProdGT(); }

void TFrameProdGTCRUD::LoadRecord(qint64 aId) {
    // The answer may come after the editor is closed. The QPointer is null by then and the result
    // is dropped, where a captured this would dangle.
    QPointer<TFrameProdGTCRUD> self(this);
    FVMProdGTCRUD->GetProdGT(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameProdGTCRUD::SaveRecord() {
    QPointer<TFrameProdGTCRUD> self(this);
    FVMProdGTCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
