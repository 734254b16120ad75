/*
 * Builds the form for one standard recommendation and ties its title, nutritionist and text to a
 * view model through a bind source. The constructor passes the view model's tasks to the base
 * editor, binds the fields, connects the change signal and starts the editor. Record work runs
 * through overrides that forward to the view model, and its outcomes return to the base as
 * LoadFinished, SaveFinished or SaveFailed. Each change of record signalled by the view model
 * rebinds the form.
 */
#include "Frame.NutTStd.CRUD.h"

#include "DB.Schema.h"
#include "Ui.GlyphButton.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "NutTStdDecor.h"
#include "NutritionTips.Rows.h"
#include "NutritionTips.Widgets.h"
#include "Sys.BindSource.h"
#include "ViewModel.NutTStd.CRUD.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>


TFrameNutTStdCRUD::TFrameNutTStdCRUD(QWidget* aOwner, const TDBObject* aNutTStd, iDestroyFrame* aDestroyFrame,
                                     std::function<void(const QString&)> aFrameSetTitle)
    : TFrameNutModelEditor(aOwner, QStringLiteral("TNutTStd"), QStringLiteral("tcNutTStd"), QStringLiteral("Nova recomendação"), aDestroyFrame),
      FVMNutTStdCRUD(new TViewModelNutTStdCRUD(this)),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FNutrioSink(std::make_unique<NutritionTips::TSearchSink>([this](TDBObject* aObject) { NutrioPicked(aObject); })) {
    setObjectName(QStringLiteral("TFrameNutTStdCRUD"));
    FVMNutTStdCRUD->SetObserver(this);
    SetEditorTasks(FVMNutTStdCRUD->Tasks());
    QWidget* page = DetailPage();
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), 30, page);
    ffrmSmallSearchNutrio = NutritionTips::MakeNutrioPicker(page, FNutrioSink.get(), QStringLiteral("ffrmSmallSearchNutrio"),
                                                            NutritionTips::TNutrioExtraRows::NoNutrio);
    mmDescription = new QTextEdit(page);
    mmDescription->setObjectName(QStringLiteral("mmDescription"));
    mmDescription->setAcceptRichText(false);
    NutritionTips::LimitMemo(mmDescription, 2048);
    int r = 0;
    grid->addWidget(FieldCaption(QStringLiteral("Título"), true, page), r++, 0);
    grid->addWidget(edTitle, r++, 0);
    grid->addWidget(FieldCaption(QStringLiteral("Nutricionista"), false, page), r++, 0);
    grid->addWidget(ffrmSmallSearchNutrio.Button, r++, 0);
    grid->addWidget(FieldCaption(QStringLiteral("Descrição"), true, page), r++, 0);
    grid->addWidget(mmDescription, r++, 0);
    // Six rows were added, so r is 6 here and row 5, the text's, takes the spare height.
    grid->setRowStretch(r - 1, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    TBindSource* bind = FVMNutTStdCRUD->pbsNutTStdDecor();
    bind->Bind(edTitle, "Title");
    bind->Bind(mmDescription, "Description");
    bind->BindCustom(ffrmSmallSearchNutrio.Button->btnObjctId, "NutrioName", RecordPicker::ButtonText(ffrmSmallSearchNutrio.Button->btnObjctId));
    connect(ffrmSmallSearchNutrio.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        // The id is read at each click, so the picker gets the nutritionist the record has by
        // then.
        NutritionTips::OpenNutrioPicker(ffrmSmallSearchNutrio, FVMNutTStdCRUD->GetNutrioId(), NutritionTips::kNoNutrio);
    });
    connect(FVMNutTStdCRUD, &TViewModelNutTStdCRUD::NutTStdChanged, this, &TFrameNutTStdCRUD::ShowNutTStd);
    // Comes last, so that a record signalled from here on finds the fields bound and ShowNutTStd
    // connected.
    Start(aNutTStd);
}

TFrameNutTStdCRUD::~TFrameNutTStdCRUD() = default;

TDBObject* TFrameNutTStdCRUD::Record() const { return FVMNutTStdCRUD->NutTStd(); }

QWidget* TFrameNutTStdCRUD::FirstEdit() const { return edTitle; }

void TFrameNutTStdCRUD::ShowNutTStd() {
    TBindSource* bind = FVMNutTStdCRUD->pbsNutTStdDecor();
    // The source is off while its object is replaced, and goes on again once the new one is set.
    bind->SetActive(false);
    bind->SetDataObject(FVMNutTStdCRUD->NutTStdDecor());
    bind->SetActive(true);
    ffrmSmallSearchNutrio.Button->btnObjctId->setText(FVMNutTStdCRUD->NutrioName());
}

void TFrameNutTStdCRUD::NutrioPicked(TDBObject* aObject) {
    const auto picked = NutritionTips::PickedNutrio(aObject);
    // Without a usable choice the record, the button and the edit state stay as they are.
    if (!picked) return;
    FVMNutTStdCRUD->SetNutrio(picked->Id, picked->Name);
    ffrmSmallSearchNutrio.Button->btnObjctId->setText(FVMNutTStdCRUD->NutrioName());
    ffrmSmallSearchNutrio.Button->EndSearch();
    // The choice does not come from typing in a bound field, so the change is reported by hand.
    Update(TStateObj::Modified);
}

void TFrameNutTStdCRUD::NewRecord() { FVMNutTStdCRUD->NewNutTStd(); }

void TFrameNutTStdCRUD::LoadRecord(qint64 aId) {
    // The frame may be gone before the answer arrives; the guarded pointer is then null and the
    // result is dropped.
    QPointer<TFrameNutTStdCRUD> self(this);
    FVMNutTStdCRUD->LoadNutTStd(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameNutTStdCRUD::SaveRecord() {
    QPointer<TFrameNutTStdCRUD> self(this);
    FVMNutTStdCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
