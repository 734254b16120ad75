/*
 * Builds the editor page for one schedule type and puts a yes/no question in front of its save.
 * Record data stays in the view model, which the edit and the checkbox reach through a
 * TBindSource, while load and save results return to the base class through callbacks. ConfirmSave
 * receives the rest of the save as a function and hands it to the dialog; SaveRecord is the step
 * that sends the record.
 */
#include "Frame.ClassTpCRUD.h"

#include "ClassCatalogue.Widgets.h"
#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.Photo.h"
#include "Sys.BindSource.h"
#include "ViewModel.ClassTpCRUD.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
TRecordEditorSetup ClassTpSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TClassTp");
    s.SearchType = TSearchType::ClassTp;
    s.TabsName = QStringLiteral("tcNutMTyp");
    s.NewTitle = QStringLiteral("Novo tipo de horário");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}
}  // namespace

TFrameClassTpCRUD::TFrameClassTpCRUD(QWidget* aOwner, const TDBObject* aClassTp, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ClassTpSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMClassTpCRUD(new TViewModelClassTpCRUD(this)) {
    setObjectName(QStringLiteral("TFrameClassTpCRUD"));
    FVMClassTpCRUD->SetObserver(this);
    SetEditorTasks(FVMClassTpCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiNutMTyp"), QStringLiteral("Detalhe"));
    // The cast is unchecked, so AddTab has to return a page whose layout really is a QVBoxLayout.
    auto* lay = static_cast<QVBoxLayout*>(page->layout());
    edDescription = ClassCatalogue::Edit(QStringLiteral("edDescription"), TViewModelClassTpCRUD::DescriptionLength, page,
                                         QStringLiteral("Ex: Aulas de Grupo, Sala de Cardio, Piscina Livre, etc..."));
    chkEnable = new QCheckBox(QStringLiteral("Visível na app do cliente"), page);
    chkEnable->setObjectName(QStringLiteral("chkEnable"));
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Designação"), page));
    lay->addWidget(edDescription);
    lay->addSpacing(8);
    lay->addWidget(chkEnable);
    lay->addStretch(1);
    TBindSource* bind = FVMClassTpCRUD->pbsClassTpDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(chkEnable, "EnableChecked");
    Start(aClassTp);
}

TFrameClassTpCRUD::~TFrameClassTpCRUD() = default;

TDBObject* TFrameClassTpCRUD::Record() const { return FVMClassTpCRUD->ClassTp(); }
QWidget* TFrameClassTpCRUD::FirstEdit() const { return edDescription; }

void TFrameClassTpCRUD::NewRecord() { FVMClassTpCRUD->NewClassTp(); }

void TFrameClassTpCRUD::LoadRecord(qint64 aId) {
    FVMClassTpCRUD->GetClassTp(aId, [this](bool aOk, const QString& aText) { LoadFinished(aOk, aText); });
}

// FQuestion may still point to a dialog that is no longer open, so the open state is tested first.
// As a QPointer it also turns null by itself once the dialog is deleted.
TFrameMyDialog* TFrameClassTpCRUD::SaveQuestion() const {
    return IsQuestionOpen() ? FQuestion.data() : nullptr;
}

// Saves nothing itself: aGo is moved into the dialog and the second callback stays empty. The
// wording depends on the Enable value held by the record when the question is asked, with 0 used
// if there is no record.
void TFrameClassTpCRUD::ConfirmSave(std::function<void()> aGo) {
    const int enable = FVMClassTpCRUD->ClassTp() ? FVMClassTpCRUD->ClassTp()->Enable() : 0;
    FQuestion = ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Atenção"), QString(), QStringLiteral("Sim"),
                             QStringLiteral("Não"), std::move(aGo), {}, 160);
    FQuestion->setObjectName(QStringLiteral("ffrmSaveConfirmMyDialog"));
    FQuestion->SetMessageInfo(TViewModelClassTpCRUD::SaveQuestion(enable));
    FQuestion->ShowHtmlMessage(true);
}

void TFrameClassTpCRUD::SaveRecord() {
    FVMClassTpCRUD->SaveUpdateAndReload([this](bool aOk, const QString& aMessage) { SaveFinished(aOk, aMessage); },
                                        [this](const QString& aText) { SaveFailed(aText); });
}
