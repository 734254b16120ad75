#include "Frame.ProdGrp.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Sys.BindSource.h"
#include "ViewModel.ProdGrp.CRUD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

TRecordEditorSetup ProdGrpSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TProdGrp");
    s.SearchType = TSearchType::Product;
    s.TabsName = QStringLiteral("tcProdGrp");
    s.NewTitle = QStringLiteral("Nova subfamília");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}

}  // namespace

TFrameProdGrpCRUD::TFrameProdGrpCRUD(QWidget* aOwner, const TDBObject* aProdGrp, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ProdGrpSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMProdGrpCRUD(new TViewModelProdGrpCRUD(this)) {
    setObjectName(QStringLiteral("TFrameProdGrpCRUD"));
    FVMProdGrpCRUD->SetObserver(this);
    SetEditorTasks(FVMProdGrpCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 30, page);
    ffrmSmallSearchProdGTId = RecordPicker::MakePicker(page, this, QStringLiteral("ffrmSmallSearchProdGTId"), QStringLiteral("TProdGT"),
                                                       QStringLiteral("Description"), 180, false);
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Designação"), page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Família"), page), r++, 0);
    grid->addWidget(ffrmSmallSearchProdGTId.Button, r++, 0);
    grid->setRowStretch(r, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);
    TBindSource* bind = FVMProdGrpCRUD->pbsProdGrp();
    bind->Bind(edDescription, "Description");
    bind->BindCustom(ffrmSmallSearchProdGTId.Button->btnObjctId, "ProdGTDescription",
                     RecordPicker::ButtonText(ffrmSmallSearchProdGTId.Button->btnObjctId));
    RecordPicker::OpenOnClick(this, ffrmSmallSearchProdGTId);
    Start(aProdGrp);
}

TDBObject* TFrameProdGrpCRUD::Record() const { return FVMProdGrpCRUD->ProdGrp(); }

QWidget* TFrameProdGrpCRUD::FirstEdit() const { return edDescription; }

void TFrameProdGrpCRUD::SearchObject(TSearchedObject& aObject) {
    auto* family = dynamic_cast<TProdGT*>(aObject.Object);
    if (!family) return;
    ffrmSmallSearchProdGTId.Button->EndSearch();
    FVMProdGrpCRUD->SetProdGT(family);
}

void TFrameProdGrpCRUD::NewRecord() { FVMProdGrpCRUD->NewProdGrp(); }

void TFrameProdGrpCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameProdGrpCRUD> self(this);
    FVMProdGrpCRUD->GetProdGrp(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameProdGrpCRUD::SaveRecord() {
    QPointer<TFrameProdGrpCRUD> self(this);
    FVMProdGrpCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
