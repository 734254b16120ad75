/*
 * Builds the category editor on top of the general record editor, which drives it through the
 * overridden new, load and save methods. These hand the work to the view model, whose answers
 * return to LoadFinished, SaveFinished or SaveFailed. When the model reports a changed category,
 * ShowArchGrp gives its wrapper to the bind source and marks the matching swatch. Order and title
 * are edited through bindings, but the colour has none: a swatch click writes it to the wrapper
 * directly.
 */
#include "Frame.ArchGrp.CRUD.h"

#include "ArchGrpDecor.h"
#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "StudiosVideos.Notices.h"
#include "Sys.BindSource.h"
#include "ViewModel.ArchGrp.CRUD.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

TRecordEditorSetup ArchGrpSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TArchGrp");
    s.SearchType = TSearchType::Other;
    s.TabsName = QStringLiteral("tcArchGrp");
    s.NewTitle = QStringLiteral("Nova categoria");
    return s;
}

}  // namespace

TFrameArchGrpCRUD::TFrameArchGrpCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ArchGrpSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMArchGrpCRUD(new TViewModelArchGrpCRUD(this)) {
    setObjectName(QStringLiteral("TFrameArchGrpCRUD"));
    FVMArchGrpCRUD->SetObserver(this);
    SetEditorTasks(FVMArchGrpCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edOrder = RecordPicker::Edit(QStringLiteral("edOrder"), 3, page);
    edOrder->setPlaceholderText(QStringLiteral("ex: 1"));
    // Admits nothing or up to three digits, so an empty field can be typed and 1000 cannot.
    edOrder->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edOrder));
    edOrder->setMaximumWidth(120);
    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), 20, page);
    cpkColor = new QWidget(page);
    cpkColor->setObjectName(QStringLiteral("cpkColor"));
    auto* swatches = new QGridLayout(cpkColor);
    swatches->setContentsMargins(0, 0, 0, 0);
    swatches->setSpacing(6);
    FPalette = new QButtonGroup(this);
    FPalette->setExclusive(true);
    const QList<QRgb>& palette = TArchGrpDecor::Palette();
    for (int i = 0; i < palette.size(); ++i) {
        auto* b = new QToolButton(cpkColor);
        b->setObjectName(QStringLiteral("cpkColor_%1").arg(i));
        b->setCheckable(true);
        b->setFixedSize(30, 30);
        b->setCursor(Qt::PointingHandCursor);
        // name() gives "#RRGGBB" without alpha, the form the style sheet below takes. A radius of
        // 15 on a 30-pixel button makes the swatch round.
        const QString rgb = QColor::fromRgba(palette[i]).name();
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 2px solid %1; border-radius: 15px; }"
                                        "QToolButton:checked { border: 3px solid #333333; }")
                             .arg(rgb));
        // The button's id is its palette index, which both the click handler and ShowArchGrp rely
        // on.
        FPalette->addButton(b, i);
        // Eight swatches to a row: index 9 lands in row 1, column 1.
        swatches->addWidget(b, i / 8, i % 8);
    }
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Posição na lista"), page), r++, 0);
    grid->addWidget(edOrder, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Nome"), page), r++, 0);
    grid->addWidget(edTitle, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Cor da categoria"), page), r++, 0);
    grid->addWidget(cpkColor, r++, 0, Qt::AlignLeft);
    // r is now one past the last used row, so this empty row takes the spare height and keeps the
    // fields at the top.
    grid->setRowStretch(r, 1);
    // The cast is unchecked and relies on AddTab giving the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    TBindSource* bind = FVMArchGrpCRUD->pbsArchGrpDecor();
    bind->Bind(edOrder, "ArchGrpOrder");
    bind->Bind(edTitle, "Title");
    // idClicked comes from user clicks only, not from setChecked, so marking the stored colour in
    // ShowArchGrp does not write it back.
    connect(FPalette, &QButtonGroup::idClicked, this, [this](int aIndex) { cpkColorColorSelected(TArchGrpDecor::Palette().value(aIndex)); });
    connect(FVMArchGrpCRUD, &TViewModelArchGrpCRUD::ArchGrpChanged, this, &TFrameArchGrpCRUD::ShowArchGrp);
    // A save rebuilds the category lists of the open class videos screens.
    connect(this, &TFrameRecordEditor::RecordSaved, this, [] { StudiosVideosNotices::RefreshArchGrpLists(); });
    // Comes last, so that the fields, bindings and connections exist before a record is asked for.
    Start(aClass);
}

TDBObject* TFrameArchGrpCRUD::Record() const { return FVMArchGrpCRUD->ArchGrp(); }

QWidget* TFrameArchGrpCRUD::FirstEdit() const { return edTitle; }

void TFrameArchGrpCRUD::ShowArchGrp() {
    TBindSource* bind = FVMArchGrpCRUD->pbsArchGrpDecor();
    // The source is inactive while its object is exchanged, and is switched on again once the new
    // wrapper is in place.
    bind->SetActive(false);
    bind->SetDataObject(FVMArchGrpCRUD->ArchGrpDecor());
    bind->SetActive(true);
    // The palette marks the stored colour when it is one of its own.
    const TArchGrpDecor* d = FVMArchGrpCRUD->ArchGrpDecor();
    // The comparison includes alpha, so a colour that differs from a swatch only in transparency
    // is not found. No match, or no wrapper, gives -1 and leaves the palette unmarked.
    const int at = d ? int(TArchGrpDecor::Palette().indexOf(d->Color().rgba())) : -1;
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while the old mark is cleared.
    FPalette->setExclusive(false);
    for (QAbstractButton* b : FPalette->buttons()) b->setChecked(false);
    FPalette->setExclusive(true);
    if (at >= 0) FPalette->button(at)->setChecked(true);
}

void TFrameArchGrpCRUD::cpkColorColorSelected(QRgb aColor) {
    if (TArchGrpDecor* d = FVMArchGrpCRUD->ArchGrpDecor()) d->SetColor(QColor::fromRgba(aColor));
}

void TFrameArchGrpCRUD::NewRecord() { FVMArchGrpCRUD->NewArchGrp(); }

void TFrameArchGrpCRUD::LoadRecord(qint64 aId) {
    // The answer may arrive after the editor is closed. QPointer becomes null when the frame is
    // destroyed, and the late answer is then dropped; a captured plain this would dangle.
    QPointer<TFrameArchGrpCRUD> self(this);
    FVMArchGrpCRUD->GetArchGrpID(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameArchGrpCRUD::SaveRecord() {
    QPointer<TFrameArchGrpCRUD> self(this);
    FVMArchGrpCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
