/*
 * Shows one line of a sale and lets the user remove it or edit it in place. RefreshFrame gives the
 * line to the view model, and ShowValues fills the labels from the decor kept there. Removing and
 * editing are passed to the owner through two interfaces. The editor is a panel laid over the
 * line, built when first needed: OpenEditor fills it from the view model, and ConfirmEditor sends
 * the values to the owner and closes it only when they are accepted. A refusal arrives as an
 * ESysError and leaves the editor open.
 */
#include "Frame.DocumenItem.h"

#include "DB.Schema.h"
#include "InvItemDecor.h"
#include "Sales.Frames.h"
#include "Sys.Exceptions.h"
#include "Ui.Style.h"
#include "ViewModel.DocumenItem.h"
#include "ViewModel.Images.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The icon is looked up by image name and drawn in the given tint, which lets the remove button
// have its own colour while the others follow the font colour.
QToolButton* DocumenItemButton(QWidget* aParent, const char* aName, const char* aImage, const QColor& aTint,
                               const QString& aTip) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setAutoRaise(true);
    b->setFixedSize(42, 40);
    auto& images = TViewModelImages::GetInstance();
    b->setIcon(images.Icon(TImageListId::BaseCRUD, images.IndexOf(TImageListId::BaseCRUD, QString::fromLatin1(aImage)), aTint));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(aTip);
    return b;
}

// Limits what can be entered: nothing negative, nothing above aMaximum, three decimals. Values set
// by code are fitted the same way, so 12.3456 becomes 12.346, and 120 in a box with a maximum of
// 100 becomes 100.
QDoubleSpinBox* DocumenItemNumber(QWidget* aParent, const char* aName, double aMaximum) {
    auto* n = new TNumberBox(aParent);
    n->setObjectName(QString::fromLatin1(aName));
    n->setDecimals(3);
    n->setRange(0, aMaximum);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return n;
}

}  // namespace

TFrameDocumenItem::TFrameDocumenItem(QWidget* aParent, iRemoveSelectedItem* aRemoveSelectedItem,
                                     iEditSelectedItem* aEditSelectedItem, iObserver* aObserver)
    : TfrFrame(aParent), FRemoveSelectedItem(aRemoveSelectedItem), FEditSelectedItem(aEditSelectedItem) {
    setObjectName(QStringLiteral("frmDocumenItem"));
    FVMDocumenItem = new TViewModelDocumenItem(this);
    FVMDocumenItem->SetObserver(aObserver);
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    setMinimumSize(360, 116);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new QFrame(this);
    background->setObjectName(QStringLiteral("rcBackgroud"));
    outer->addWidget(background);
    auto* grid = new QGridLayout(background);
    grid->setObjectName(QStringLiteral("gplBackground"));
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, 192);
    grid->setColumnStretch(1, 1);

    FDescription = new QLabel(background);
    FDescription->setObjectName(QStringLiteral("lblDescription"));
    QFont bold = FDescription->font();
    bold.setBold(true);
    bold.setPixelSize(14);
    FDescription->setFont(bold);
    FDescription->setMinimumHeight(40);
    // A long product ("Mensalidade manhãs (Clube Centro)") takes a second
    // line in the till's narrow column rather than being cut.
    FDescription->setWordWrap(true);
    grid->addWidget(FDescription, 0, 0, 1, 2);
    FRemove = DocumenItemButton(background, "btnRemove", "Remove", QColor(0xC7, 0x00, 0x39), QStringLiteral("Remover"));
    grid->addWidget(FRemove, 0, 2);
    FEdit = DocumenItemButton(background, "btnEdit", "Edit", font, QStringLiteral("Editar"));
    grid->addWidget(FEdit, 0, 3);
    FDetail = new QLabel(background);
    FDetail->setObjectName(QStringLiteral("lblDetailForBinding"));
    FDetail->setMinimumHeight(24);
    grid->addWidget(FDetail, 1, 0, 1, 4);
    FQuantityUnitPrice = new QLabel(background);
    FQuantityUnitPrice->setObjectName(QStringLiteral("lblQuantityUnitPrice"));
    FQuantityUnitPrice->setMinimumHeight(40);
    grid->addWidget(FQuantityUnitPrice, 3, 0);
    FAmountTotal = new QLabel(background);
    FAmountTotal->setObjectName(QStringLiteral("lblAmountTotal"));
    FAmountTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FAmountTotal->setFont(bold);
    grid->addWidget(FAmountTotal, 3, 1, 1, 3);
    auto* line = new QFrame(background);
    line->setObjectName(QStringLiteral("lnItem"));
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 4, 0, 1, 4);

    connect(FRemove, &QToolButton::clicked, this, [this] {
        // The line is read before anything else happens, and the call to the owner comes last, so
        // nothing here uses the frame after the owner has dealt with the removal. With no line
        // set, the frame just hides.
        TInvItem* line = FVMDocumenItem->InvItem();
        hide();
        if (FRemoveSelectedItem && line) FRemoveSelectedItem->RemoveSelectedItem(line);
    });
    connect(FEdit, &QToolButton::clicked, this, &TFrameDocumenItem::OpenEditor);
}

// Called by OpenEditor while FEditor is still null. A sale can have many lines and few are edited,
// so a line that is never edited does not carry these widgets.
void TFrameDocumenItem::BuildEditor() {
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    QFont bold = FDescription->font();
    // The editor covers the line while it is open.
    FEditor = new QFrame(this);
    FEditor->setObjectName(QStringLiteral("lytEditItem"));
    FEditor->setAutoFillBackground(true);
    auto* editor = new QGridLayout(FEditor);
    editor->setContentsMargins(8, 4, 8, 4);
    FEditDescription = new QLabel(FEditor);
    FEditDescription->setObjectName(QStringLiteral("lblEditdescription"));
    FEditDescription->setFont(bold);
    auto* top = new QHBoxLayout();
    top->addWidget(FEditDescription, 1);
    auto* cancel = DocumenItemButton(FEditor, "btnCancel", "Cancel", font, QStringLiteral("Cancelar"));
    auto* confirm = DocumenItemButton(FEditor, "btnConfirm", "Confirm", font, QStringLiteral("Confirmar"));
    top->addWidget(cancel);
    top->addWidget(confirm);
    editor->addLayout(top, 0, 0, 1, 6);
    FEditDetail = new QLineEdit(FEditor);
    FEditDetail->setObjectName(QStringLiteral("edtDetailForBinding"));
    // Applies to setText as well as to typing, so the text written back on confirm has at most 60
    // characters.
    FEditDetail->setMaxLength(60);
    editor->addWidget(FEditDetail, 1, 0, 1, 6);
    // Captions go in the even columns of row 2, each followed by its number box in the odd column
    // to its right. Capturing by reference is fine because the lambda is used only within this
    // method.
    auto title = [&](const char* aName, const QString& aText, int aColumn) {
        auto* l = new QLabel(aText, FEditor);
        l->setObjectName(QString::fromLatin1(aName));
        editor->addWidget(l, 2, aColumn);
    };
    title("lblEditQuantityTitle", QStringLiteral("PVP"), 0);
    FEditPrice = DocumenItemNumber(FEditor, "nmbEditPrice", 999999999);
    editor->addWidget(FEditPrice, 2, 1);
    title("lblEditPriceTitle", QStringLiteral("Qtd."), 2);
    FEditQuantity = DocumenItemNumber(FEditor, "nmbEditQuantity", 99999);
    editor->addWidget(FEditQuantity, 2, 3);
    title("lblEditDiscount1Title", QStringLiteral("Des(%)"), 4);
    FEditDiscount1 = DocumenItemNumber(FEditor, "nmbEditDiscount1", 100);
    editor->addWidget(FEditDiscount1, 2, 5);
    FEditor->hide();
    // Cancelling only hides the editor. What was typed needs no clearing, since OpenEditor fills
    // each field again.
    connect(cancel, &QToolButton::clicked, FEditor, &QWidget::hide);
    connect(confirm, &QToolButton::clicked, this, &TFrameDocumenItem::ConfirmEditor);
}

TFrameDocumenItem::~TFrameDocumenItem() = default;

void TFrameDocumenItem::Update(TStateObj aStateObj) { FVMDocumenItem->Update(aStateObj); }

// False before the editor is first built. Visibility is asked relative to this frame, so an open
// editor counts even while the frame itself is hidden.
bool TFrameDocumenItem::IsEditing() const { return FEditor && FEditor->isVisibleTo(this); }

void TFrameDocumenItem::RefreshFrame(TInvItem* aObject, int aVATIncluded) {
    FVMDocumenItem->SetInvItem(aObject, aVATIncluded);
    // Follows the new line, since whether editing is allowed can differ from one line to the next.
    FEdit->setEnabled(FVMDocumenItem->CanEdit());
    ShowValues();
}

// With no decor all four labels are emptied, so nothing of an earlier line remains visible.
void TFrameDocumenItem::ShowValues() {
    const TInvItemDecor* d = FVMDocumenItem->InvItemDecor();
    FDescription->setText(d ? d->DescriptionForBinding() : QString());
    FDetail->setText(d ? d->DetailForBinding() : QString());
    FQuantityUnitPrice->setText(d ? d->QuantityUnitPrice() : QString());
    FAmountTotal->setText(d ? d->TotalItem() : QString());
}

void TFrameDocumenItem::OpenEditor() {
    // The button's state dates from the last RefreshFrame, so the view model is asked again at the
    // moment of opening. The decor is used below without a null check, which relies on this answer
    // being true only when a line is set.
    if (!FVMDocumenItem->CanEdit()) return;
    if (!FEditor) BuildEditor();
    const TViewModelDocumenItem::TEditValues v = FVMDocumenItem->OpenEditor();
    FEditDescription->setText(FVMDocumenItem->InvItemDecor()->Description());
    FEditPrice->setValue(v.Price);
    FEditQuantity->setValue(v.Quantity);
    FEditDiscount1->setValue(v.Discount1);
    FEditDetail->setEnabled(FVMDocumenItem->HasDetail());
    // A line without a detail of its own shows the label's text in a disabled field, for reading
    // only. ConfirmEditor makes the same HasDetail test and does not write that text to the line.
    FEditDetail->setText(FVMDocumenItem->HasDetail() ? v.Detail : FDetail->text());
    // Taken anew at each opening: no layout resizes the editor, and the frame may have changed
    // size since the last time.
    FEditor->setGeometry(rect());
    FEditor->show();
    FEditor->raise();
}

// The owner's answer decides the order. Price, quantity and discount go to it first, and only when
// it returns without an error is the detail stored, the display renewed and the editor hidden.
void TFrameDocumenItem::ConfirmEditor() {
    TInvItem* line = FVMDocumenItem->InvItem();
    if (!line || !FEditor) return;
    // The typed numbers go into the object EditedLine returns, and that is what the owner
    // receives; the detail is set further down on the line itself.
    TInvItem* values = FVMDocumenItem->EditedLine(FEditPrice->value(), FEditQuantity->value(), FEditDiscount1->value());
    try {
        if (FEditSelectedItem) FEditSelectedItem->EditSelectedItem(values);
    } catch (const ESysError& e) {
        SalesMessageFrame(this)->ShowBaseInfoMessage(e.Message());
        // Returning here keeps the editor open with the typed values, so the user can correct
        // them, and leaves the detail unwritten. Only ESysError is handled this way; other
        // exceptions pass through.
        return;
    }
    if (FVMDocumenItem->HasDetail()) line->SetDescription2(TNullable<QString>(FEditDetail->text()));
    // Must come before ShowValues, which reads the decor and not the line, so that the labels show
    // the confirmed values.
    FVMDocumenItem->RefreshBinding();
    ShowValues();
    FEditor->hide();
}
