#include "Frame.AccZone.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "ViewModel.AccZone.CRUD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

TRecordEditorSetup AccZoneSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TAccZone");
    s.SearchType = TSearchType::OtherAdvanced;
    s.TabsName = QStringLiteral("tcAccZone");
    s.NewTitle = QStringLiteral("Nova zona de acesso");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

}  // namespace

TFrameAccZoneCRUD::TFrameAccZoneCRUD(QWidget* aOwner, const TDBObject* aAccZone, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, AccZoneSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMAccZoneCRUD(new TViewModelAccZoneCRUD(this)) {
    setObjectName(QStringLiteral("TFrameAccZoneCRUD"));
    FVMAccZoneCRUD->SetObserver(this);
    SetEditorTasks(FVMAccZoneCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* rows = static_cast<QVBoxLayout*>(page->layout());
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 20, page);
    rows->addWidget(RecordPicker::Caption(QStringLiteral("Designação"), page));
    rows->addWidget(edDescription);
    rows->addStretch(1);
    connect(edDescription, &QLineEdit::textEdited, this, [this](const QString& aText) { FVMAccZoneCRUD->SetDescription(aText); });
    connect(FVMAccZoneCRUD, &TViewModelAccZoneCRUD::AccZoneChanged, this,
            [this] { edDescription->setText(FVMAccZoneCRUD->Description()); });
    Start(aAccZone);
}

TDBObject* TFrameAccZoneCRUD::Record() const { return FVMAccZoneCRUD->AccZone(); }

qint64 TFrameAccZoneCRUD::AccZoneId() const { return FVMAccZoneCRUD->AccZoneId(); }

QWidget* TFrameAccZoneCRUD::FirstEdit() const { return edDescription; }

void TFrameAccZoneCRUD::NewRecord() { FVMAccZoneCRUD->NewAccZone(); }

void TFrameAccZoneCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameAccZoneCRUD> self(this);
    FVMAccZoneCRUD->GetAccZone(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

bool TFrameAccZoneCRUD::ValidateFrame(QString& aErrorInfo) { return FVMAccZoneCRUD->ValidateRequiredColunms(aErrorInfo); }

void TFrameAccZoneCRUD::SaveRecord() {
    QPointer<TFrameAccZoneCRUD> self(this);
    FVMAccZoneCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
