/*
 * Edits one drink-machine profile on a single tab of the shared record editor. The base class
 * drives the work through the overrides at the end, which pass creating, validating, loading and
 * saving on to the view model. Values travel between the edits and the record through the view
 * model's bind source, so no code here copies them. Load and save replies return to the base
 * through LoadFinished, SaveFinished and SaveFailed.
 */
#include "Frame.DrinkMc.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Sys.BindSource.h"
#include "ViewModel.DrinkMc.CRUD.h"
#include "Ui.NumberBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A free function because its result is needed for the base constructor, before any member of the
// frame exists.
TRecordEditorSetup DrinkMcSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TDrinkMc");
    s.SearchType = TSearchType::OtherAdvanced;
    s.TabsName = QStringLiteral("tcDrinkMc");
    s.NewTitle = QString::fromUtf8("Nova configuração");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

QSpinBox* DrinkMcNumberBox(const QString& aName, QWidget* aParent) {
    auto* b = new TIntegerBox(aParent);
    b->setObjectName(aName);
    // A spin box clamps to its range, so a value of 100000 would be held as 99999 and a negative
    // one as 0.
    b->setRange(0, 99999);
    b->setMinimumHeight(32);
    b->setMaximumWidth(160);
    return b;
}

}  // namespace

TFrameDrinkMcCRUD::TFrameDrinkMcCRUD(QWidget* aOwner, const TDBObject* aDrinkMc, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, DrinkMcSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMDrinkMc(new TViewModelDrinkMcCRUD(this)) {
    setObjectName(QStringLiteral("TFrameDrinkMcCRUD"));
    FVMDrinkMc->SetObserver(this);
    SetEditorTasks(FVMDrinkMc->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 40, page);
    edNumberOfDrinks = DrinkMcNumberBox(QStringLiteral("edNumberOfDrinks"), page);
    edTimeBetweenDrinks = DrinkMcNumberBox(QStringLiteral("edTimeBetweenDrinks"), page);
    edDrinkFlavors = RecordPicker::Edit(QStringLiteral("edDrinkFlavors"), 10, page);
    // Captions take the even rows and edits the odd ones, 0 to 7. The counter ends at 8, and that
    // empty row takes the stretch, keeping the fields together at the top.
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QString::fromUtf8("Descrição"), page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(RecordPicker::Caption(QString::fromUtf8("Número de Bebidas"), page), r++, 0);
    grid->addWidget(edNumberOfDrinks, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Tempo entre Bebidas"), page), r++, 0);
    grid->addWidget(edTimeBetweenDrinks, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Sabores de Bebidas"), page), r++, 0);
    grid->addWidget(edDrinkFlavors, r++, 0);
    grid->setRowStretch(r, 1);
    // The cast is unchecked: it relies on AddTab giving the page a vertical box layout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);
    TBindSource* bind = FVMDrinkMc->pbsDrinkMcDecor();
    // These names must match the Q_PROPERTY names of TDrinkMcDecor exactly; they are plain
    // strings, so a mismatch still compiles.
    bind->Bind(edDescription, "DrinkMcDesc");
    bind->Bind(edNumberOfDrinks, "NumberOfDrinks");
    bind->Bind(edTimeBetweenDrinks, "TimeBetweenDrinks");
    bind->Bind(edDrinkFlavors, "DrinkFlavors");
    // Comes last, when the view model, the edits and their bindings are all in place for the
    // record. The base constructor could not do this, since the overrides of this class are not
    // reachable from there.
    Start(aDrinkMc);
}

TDBObject* TFrameDrinkMcCRUD::Record() const { return FVMDrinkMc->DrinkMc(); }

QWidget* TFrameDrinkMcCRUD::FirstEdit() const { return edDescription; }

bool TFrameDrinkMcCRUD::ValidateFrame(QString& aErrorInfo) { return FVMDrinkMc->ValidateRequiredColunms(aErrorInfo); }

void TFrameDrinkMcCRUD::NewRecord() { FVMDrinkMc->NewDrinkMc(); }

void TFrameDrinkMcCRUD::LoadRecord(qint64 aId) {
    // The reply can arrive after the editor has been closed; the guarded pointer is then null and
    // the result is dropped.
    QPointer<TFrameDrinkMcCRUD> self(this);
    FVMDrinkMc->GetDrinkMc(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameDrinkMcCRUD::SaveRecord() {
    QPointer<TFrameDrinkMcCRUD> self(this);
    // The first callback reports the server's answer, accepted or not, with its message; the
    // second takes a failure that has only an error text. Both are guarded as in LoadRecord.
    FVMDrinkMc->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
