/*
 * Edits one warehouse by filling in the steps of the shared record editor. The constructor creates
 * the view model, lays out the tab, binds its two fields and then starts the editor. Loading and
 * saving are passed to the view model, whose callbacks report to the base class through
 * LoadFinished, SaveFinished and SaveFailed. A club chosen in the picker comes back through
 * SearchObject.
 */
#include "Frame.WHouse.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Sys.BindSource.h"
#include "ViewModel.WHouse.CRUD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Runs while the base constructor's arguments are evaluated, before the frame's own members exist,
// so it is a free function that uses no frame state.
TRecordEditorSetup WhouseSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TWHouse");
    s.SearchType = TSearchType::Product;
    s.TabsName = QStringLiteral("tcWhouse");
    s.NewTitle = QString::fromUtf8("Novo armazém");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

}  // namespace

TFrameWhouseCRUD::TFrameWhouseCRUD(QWidget* aOwner, const TDBObject* aWhouse, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, WhouseSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMWhouse(new TViewModelWhouseCRUD(this)) {
    setObjectName(QStringLiteral("TFrameWhouseCRUD"));
    FVMWhouse->SetObserver(this);
    SetEditorTasks(FVMWhouse->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 30, page);
    frmSmallSearchClub = RecordPicker::MakePicker(page, this, QStringLiteral("frmSmallSearchClub"), QStringLiteral("TClub"),
                                                  QStringLiteral("Name"), 96, false);
    // Counts the rows as captions and fields are added. After four widgets it is 4, and the
    // stretch given to that empty row keeps the fields at the top.
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QString::fromUtf8("Designação"), page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Clube"), page), r++, 0);
    grid->addWidget(frmSmallSearchClub.Button, r++, 0);
    grid->setRowStretch(r, 1);
    // The cast is unchecked and relies on AddTab giving the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);
    TBindSource* bind = FVMWhouse->pbsWhouseDecor();
    bind->Bind(edDescription, "Description");
    bind->BindCustom(frmSmallSearchClub.Button->btnObjctId, "ClubName", RecordPicker::ButtonText(frmSmallSearchClub.Button->btnObjctId));
    RecordPicker::OpenOnClick(this, frmSmallSearchClub);
    // Comes last, once the view model, the fields and their bindings exist for the overrides to
    // use.
    Start(aWhouse);
}

TDBObject* TFrameWhouseCRUD::Record() const { return FVMWhouse->Whouse(); }

QWidget* TFrameWhouseCRUD::FirstEdit() const { return edDescription; }

void TFrameWhouseCRUD::SearchObject(TSearchedObject& aObject) {
    // The cast gives null for a null object as well as for another class, so both leave before the
    // picker's search is ended.
    auto* club = dynamic_cast<TClub*>(aObject.Object);
    if (!club) return;
    frmSmallSearchClub.Button->EndSearch();
    FVMWhouse->SetClub(club);
}

bool TFrameWhouseCRUD::ValidateFrame(QString& aErrorInfo) { return FVMWhouse->ValidateRequiredColunms(aErrorInfo); }

void TFrameWhouseCRUD::NewRecord() { FVMWhouse->NewWhouse(); }

void TFrameWhouseCRUD::LoadRecord(qint64 aId) {
    // QPointer becomes null when the frame is destroyed, so an answer that arrives after the
    // editor has closed is dropped and touches no deleted frame.
    QPointer<TFrameWhouseCRUD> self(this);
    FVMWhouse->GetWhouse(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameWhouseCRUD::SaveRecord() {
    // Both callbacks need the same guard as in LoadRecord. The first passes on a success flag with
    // a message, the second only a failure text.
    QPointer<TFrameWhouseCRUD> self(this);
    FVMWhouse->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
