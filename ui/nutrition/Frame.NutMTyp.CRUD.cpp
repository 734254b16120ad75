#include "Frame.NutMTyp.CRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Sys.BindSource.h"
#include "ViewModel.NutMTyp.CRUD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

TFrameNutMTypCRUD::TFrameNutMTypCRUD(QWidget* aOwner, const TDBObject* aNutMTyp, iDestroyFrame* aDestroyFrame)
    : TFrameNutModelEditor(aOwner, QStringLiteral("TNutMTyp"), QStringLiteral("tcNutMTyp"), QStringLiteral("Nova refeição"),
                           aDestroyFrame),
      FVMNutMTypCRUD(new TViewModelNutMTypCRUD(this)) {
    setObjectName(QStringLiteral("TFrameNutMTypCRUD"));
    FVMNutMTypCRUD->SetObserver(this);
    SetEditorTasks(FVMNutMTypCRUD->Tasks());
    QWidget* page = DetailPage();
    edDescription = new QLineEdit(page);
    edDescription->setObjectName(QStringLiteral("edDescription"));
    // The column holds 20 characters.
    edDescription->setMaxLength(20);
    edDescription->setMinimumHeight(34);
    edDescription->setMinimumWidth(360);
    edDescription->setMaximumWidth(420);
    tmeMealTime = new TTimeEdit(page);
    tmeMealTime->setObjectName(QStringLiteral("tmeMealTime"));
    tmeMealTime->setDisplayFormat(QStringLiteral("HH:mm"));
    tmeMealTime->setMinimumHeight(34);
    tmeMealTime->setMaximumWidth(160);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    int r = 0;
    grid->addWidget(FieldCaption(QStringLiteral("Designação"), true, page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(FieldCaption(QStringLiteral("Hora da refeição"), true, page), r++, 0);
    grid->addWidget(tmeMealTime, r++, 0);
    grid->setRowStretch(r, 1);
    // The fields keep to the left; the rest of the width stays empty.
    grid->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    TBindSource* bind = FVMNutMTypCRUD->pbsNutMTypDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(tmeMealTime, "MealTime");
    Start(aNutMTyp);
}

TDBObject* TFrameNutMTypCRUD::Record() const { return FVMNutMTypCRUD->NutMTyp(); }

QWidget* TFrameNutMTypCRUD::FirstEdit() const { return edDescription; }

bool TFrameNutMTypCRUD::ValidateFrame(QString& aErrorInfo) {
    aErrorInfo.clear();
    return true;
}

bool TFrameNutMTypCRUD::ValidateRequiredFields(QString& aErrorInfo) const {
    return FVMNutMTypCRUD->ValidateRequiredColunms(aErrorInfo);
}

void TFrameNutMTypCRUD::NewRecord() { FVMNutMTypCRUD->NewNutMTyp(); }

void TFrameNutMTypCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameNutMTypCRUD> self(this);
    FVMNutMTypCRUD->GetNutMTyp(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameNutMTypCRUD::SaveRecord() {
    QPointer<TFrameNutMTypCRUD> self(this);
    FVMNutMTypCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
