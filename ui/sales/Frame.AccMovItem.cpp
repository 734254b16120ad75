/*
 * Shows one payment movement as a row with a remove button, the mechanism's description and an
 * editable amount. The constructor builds the widgets and names the bound properties, but no data
 * flows until RefreshFrame hands over a movement. From then on the bind source works on the
 * wrapper that the view model supplies, not on the movement itself. Removal runs once per row and
 * ends with the row deleting itself.
 */
#include "Frame.AccMovItem.h"

#include "AccMovDecor.h"
#include "Document.h"
#include "Sys.BindSource.h"
#include "Ui.Style.h"
#include "ViewModel.AccMovItem.h"
#include "ViewModel.Images.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TFrameAccMovItem::TFrameAccMovItem(QWidget* aParent, iObserver* aObserver, iAccountMovement* aDocPayMech,
                                   TRemoveAccMov aRemoveAccMov)
    : TfrFrame(aParent), FDocPayMech(aDocPayMech), FRemoveAccMov(std::move(aRemoveAccMov)) {
    setObjectName(QStringLiteral("FrameAccMovItem"));
    FViewModel = new TViewModelAccMovItem(this, aObserver);
    FBind = new TBindSource(this);
    setMinimumHeight(48);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    FRemove = new QToolButton(this);
    FRemove->setObjectName(QStringLiteral("btnRemove"));
    FRemove->setAutoRaise(true);
    FRemove->setFixedSize(36, 36);
    auto& images = TViewModelImages::GetInstance();
    FRemove->setIcon(images.Icon(TImageListId::BaseMenu, images.IndexOf(TImageListId::BaseMenu, QStringLiteral("Close")),
                                 TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39))));
    FRemove->setIconSize(QSize(20, 20));
    FRemove->setToolTip(QStringLiteral("Remover"));
    row->addWidget(FRemove);
    FDescription = new QLabel(this);
    FDescription->setObjectName(QStringLiteral("lblPayMechDescription"));
    QFont bold = FDescription->font();
    bold.setBold(true);
    FDescription->setFont(bold);
    row->addWidget(FDescription, 1);
    FAmount = new TNumberBox(this);
    FAmount->setObjectName(QStringLiteral("nmbAmountReceived"));
    FAmount->setDecimals(2);
    // Negative amounts are accepted; a value set beyond either limit is clamped to it.
    FAmount->setRange(-999999, 999999);
    FAmount->setButtonSymbols(QAbstractSpinBox::NoButtons);
    FAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The box reports its value at each keystroke, not just when editing ends.
    FAmount->setKeyboardTracking(true);
    FAmount->setMinimumWidth(120);
    FAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    row->addWidget(FAmount);

    FBind->Bind(FAmount, "Amount");
    FBind->Bind(FDescription, "PayMechDescription");
    connect(FRemove, &QToolButton::clicked, this, &TFrameAccMovItem::Remove);
}

TFrameAccMovItem::~TFrameAccMovItem() {
    // The bind source must not read a wrapper the view model frees.
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
}

// Can be called again for another movement: the binding is detached before SetDocPayM changes the
// wrapper, and reactivated once the new one is in place.
void TFrameAccMovItem::RefreshFrame(TAccMov* aAccMov, qint8 aAccountMovement) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FViewModel->SetDocPayM(aAccMov, aAccountMovement);
    FBind->SetDataObject(FViewModel->AccMovDecor());
    FBind->SetActive(true);
}

TAccMov* TFrameAccMovItem::AccMov() const { return FViewModel->AccMov(); }

void TFrameAccMovItem::Remove() {
    // Deletion is deferred, so Remove could be entered again before the row is gone; the flag
    // keeps the host from being told twice.
    if (FRemoving) return;
    FRemoving = true;
    TAccMov* movement = FViewModel->AccMov();
    // The row lives on until the event loop deletes it, so it is hidden at once.
    hide();
    // The host comes first, then the callback, then the signal; host and callback are both
    // optional.
    if (FDocPayMech) FDocPayMech->RemovePayMech(movement);
    if (FRemoveAccMov) FRemoveAccMov(movement);
    emit Removed(movement);
    // The click is still being handled by the button this frame owns.
    deleteLater();
}
