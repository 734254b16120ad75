#include "Frame.Reference.CRUD.h"

#include "DB.Object.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Ui.Style.h"
#include "ViewModel.Reference.CRUD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

TFrameReferenceCRUD::TFrameReferenceCRUD(QWidget* aOwner, TReferenceMember aMember, TViewModelReferenceCRUD* aViewModel,
                                         iDestroyFrame* aDestroyFrame, const QString& aTabName)
    : TFrameRecordEditor(aOwner, aMember.Setup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FMember(std::move(aMember)), FVM(aViewModel) {
    setObjectName(FMember.Screen);
    FVM->setParent(this);
    FVM->SetObserver(this);
    SetEditorTasks(FVM->Tasks());
    QWidget* page = AddTab(aTabName, QStringLiteral("Detalhe"));
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("vsbDetail"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    rcDetailBackground = new QWidget(scroll);
    rcDetailBackground->setObjectName(QStringLiteral("rcDetailBackground"));
    rcDetailBackground->setAutoFillBackground(true);
    QPalette pal = rcDetailBackground->palette();
    pal.setColor(QPalette::Window, Qt::white);
    rcDetailBackground->setPalette(pal);
    rcDetailBackground->setStyleSheet(
        QStringLiteral("#rcDetailBackground{border:1px solid %1;border-radius:4px}")
            .arg(TAppStyle::SettingColor("FormBackground2Color", QColor(0xE6, 0xE6, 0xE6)).name()));
    gplDetail = new QGridLayout(rcDetailBackground);
    gplDetail->setObjectName(QStringLiteral("gplDetail"));
    gplDetail->setContentsMargins(16, 8, 16, 16);
    gplDetail->setHorizontalSpacing(12);
    gplDetail->setVerticalSpacing(0);
    for (int c = 0; c < 3; ++c) gplDetail->setColumnStretch(c, 1);
    scroll->setWidget(rcDetailBackground);
    page->layout()->addWidget(scroll);
    connect(FVM, &TViewModelReferenceCRUD::RecordChanged, this, [this] {
        FShowing = true;
        ShowRecord();
        FShowing = false;
    });
}

TDBObject* TFrameReferenceCRUD::Record() const { return FVM->Record(); }

QLabel* TFrameReferenceCRUD::AddCaption(const QString& aText, int aRow, int aColumn, int aSpan, bool aRequired) {
    QLabel* l = RecordPicker::Caption(aText, rcDetailBackground);
    if (aRequired) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setFixedHeight(32);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    gplDetail->addWidget(l, aRow, aColumn, 1, aSpan);
    return l;
}

void TFrameReferenceCRUD::AddField(QWidget* aField, int aRow, int aColumn, int aSpan) {
    aField->setMinimumHeight(36);
    gplDetail->addWidget(aField, aRow, aColumn, 1, aSpan);
    gplDetail->setRowMinimumHeight(aRow, 42);
}

QLineEdit* TFrameReferenceCRUD::NewEdit(const QString& aName, int aMaxLength) {
    QLineEdit* e = RecordPicker::Edit(aName, aMaxLength, rcDetailBackground);
    e->setMaximumWidth(QWIDGETSIZE_MAX);
    return e;
}

void TFrameReferenceCRUD::EndFields(int aRows) { gplDetail->setRowStretch(aRows, 1); }

void TFrameReferenceCRUD::NewOption() {
    TFrameRecordEditor::NewOption();
    if (FMember.HeaderEnabledWhenNew) frmHeader->setEnabled(true);
}

void TFrameReferenceCRUD::EditOption() {
    if (FMember.AnswersEdit) TFrameRecordEditor::EditOption();
}

void TFrameReferenceCRUD::NewRecord() { FVM->NewRecord(); }

void TFrameReferenceCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameReferenceCRUD> self(this);
    FVM->Load(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameReferenceCRUD::SaveRecord() {
    QPointer<TFrameReferenceCRUD> self(this);
    FVM->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

void TFrameReferenceCRUD::ConfirmSave(std::function<void()> aGo) {
    if (FMember.Check != TReferenceCheck::None) {
        QString missing;
        if (!FVM->ValidateRequiredColunms(missing)) {
            if (FMember.Check == TReferenceCheck::RequiredInError) ShowBaseErrorMessage(missing);
            else ShowBaseInfoMessage(missing);
            return;
        }
    }
    aGo();
}
