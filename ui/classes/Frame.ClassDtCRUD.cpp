/*
 * Builds the editor page for one class-group record and supplies the hooks that the base
 * TFrameRecordEditor works through. The frame keeps no record data itself: creating, loading,
 * checking fields and saving are forwarded to the view model made in the constructor, and a
 * TBindSource ties the two edits to it. Load and save outcomes come back through callbacks, which
 * pass them on to LoadFinished, SaveFinished or SaveFailed.
 */
#include "Frame.ClassDtCRUD.h"

#include "ClassCatalogue.Widgets.h"
#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.ClassDtCRUD.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
TRecordEditorSetup ClassDtSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TClassDt");
    s.SearchType = TSearchType::Schedul;
    s.TabsName = QStringLiteral("tcClassDt");
    s.NewTitle = QStringLiteral("Nova turma");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}
}  // namespace

TFrameClassDtCRUD::TFrameClassDtCRUD(QWidget* aOwner, const TDBObject* aClassDt, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ClassDtSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMClassDtCRUD(new TViewModelClassDtCRUD(this)) {
    setObjectName(QStringLiteral("TFrameClassDtCRUD"));
    FVMClassDtCRUD->SetObserver(this);
    SetEditorTasks(FVMClassDtCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiClassDt"), QStringLiteral("Detalhe"));
    auto* lay = static_cast<QVBoxLayout*>(page->layout());
    edDescription = ClassCatalogue::Edit(QStringLiteral("edDescription"), 50, page);
    edShortDesc = ClassCatalogue::Edit(QStringLiteral("edShortDesc"), 10, page);
    edShortDesc->setMaximumWidth(200);
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Designação"), page));
    lay->addWidget(edDescription);
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Abreviatura"), page));
    lay->addWidget(edShortDesc);
    lay->addStretch(1);
    TBindSource* bind = FVMClassDtCRUD->pbsClassDtDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(edShortDesc, "ShortDesc");
    // Stays last, when the view model, its tasks, the edits and the bindings all exist. It cannot
    // move into the base constructor, because virtual calls made there do not yet reach this
    // class's overrides.
    Start(aClassDt);
}

TFrameClassDtCRUD::~TFrameClassDtCRUD() = default;

TDBObject* TFrameClassDtCRUD::Record() const { return FVMClassDtCRUD->ClassDt(); }
QWidget* TFrameClassDtCRUD::FirstEdit() const { return edDescription; }

void TFrameClassDtCRUD::NewRecord() { FVMClassDtCRUD->NewClassDt(); }

void TFrameClassDtCRUD::LoadRecord(qint64 aId) {
    FVMClassDtCRUD->GetClassDt(aId, [this](bool aOk, const QString& aText) { LoadFinished(aOk, aText); });
}

// aRefusal is filled before the permission is tested, so it holds the refusal text even when the
// result is true; callers must go by the return value.
bool TFrameClassDtCRUD::CanSave(QString& aRefusal) {
    aRefusal = NoPermission;
    return TSysVarPermissions::HasRolesUIPermission(EditPermission);
}

bool TFrameClassDtCRUD::ValidateFrame(QString& aErrorInfo) { return FVMClassDtCRUD->ValidateRequiredColunms(aErrorInfo); }

void TFrameClassDtCRUD::SaveRecord() {
    FVMClassDtCRUD->SaveUpdateAndReload([this](bool aOk, const QString& aMessage) { SaveFinished(aOk, aMessage); },
                                        [this](const QString& aText) { SaveFailed(aText); });
}
