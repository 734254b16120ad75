/*
 * Shows one payment item as a row of texts with a hidden edit row beneath it. The view model holds
 * the item pointer and formats the texts; the frame reads them again after each change. Confirming
 * writes the amount to the item first and then tells the owner, whose totals depend on it;
 * removing tells the owner and then disposes of the line. Each handler copes with a line that has
 * no item yet.
 */
#include "Frame.PaymentItem.h"

#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.PaymentItem.h"
#include "iView.Refresh.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFramePaymentItem::TFramePaymentItem(QWidget* aOwner, iRemoveSelectedItem* aRemoveSelectedItem, iEditSelectedItem* aEditSelectedItem,
                                     iObserver* aObserver)
    : TfrFrame(aOwner), FRemoveSelectedItem(aRemoveSelectedItem), FEditSelectedItem(aEditSelectedItem),
      FViewModel(new TViewModelPaymentItem(aObserver, this)) {
    // The view model gets the observer and the frame as parent, while the remove and edit
    // interfaces stay with the frame, which calls them from its button handlers. Either may be
    // null.
    setObjectName(QStringLiteral("TFramePaymentItem"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 6, 8, 6);
    auto* row = new QGridLayout;
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    QFont bold = lblDescription->font();
    bold.setBold(true);
    lblDescription->setFont(bold);
    lblDetailForBinding = new QLabel(this);
    lblDetailForBinding->setObjectName(QStringLiteral("lblDetailForBinding"));
    // On two lines in the narrow payment column (the side menu open).
    lblDetailForBinding->setWordWrap(true);
    lblTaxHold = new QLabel(this);
    lblTaxHold->setObjectName(QStringLiteral("lblTaxHold"));
    auto* payTitle = new QLabel(QStringLiteral("Valor a pagar"), this);
    lblAmountTotal = new QLabel(this);
    lblAmountTotal->setObjectName(QStringLiteral("lblAmountTotal"));
    lblAmountTotal->setFont(bold);
    btnEdit = new QPushButton(QStringLiteral("Alterar"), this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnRemove = new QPushButton(QStringLiteral("Remover"), this);
    btnRemove->setObjectName(QStringLiteral("btnRemove"));
    btnRemove->setProperty("role", QStringLiteral("remove"));
    row->addWidget(lblDescription, 0, 0);
    row->addWidget(payTitle, 0, 1, Qt::AlignRight);
    // The two buttons span both text rows, so they stand beside the title and the amount instead
    // of making the first row taller.
    row->addWidget(btnEdit, 0, 2, 2, 1);
    row->addWidget(btnRemove, 0, 3, 2, 1);
    row->addWidget(lblDetailForBinding, 1, 0);
    row->addWidget(lblAmountTotal, 1, 1, Qt::AlignRight);
    row->addWidget(lblTaxHold, 2, 0);
    row->setColumnStretch(0, 1);
    lay->addLayout(row);

    lytEditItem = new QWidget(this);
    lytEditItem->setObjectName(QStringLiteral("lytEditItem"));
    // The amount on one row, its buttons under it: the payment column is
    // narrow with the side menu open.
    auto* edit = new QVBoxLayout(lytEditItem);
    edit->setContentsMargins(0, 4, 0, 0);
    auto* amount = new QHBoxLayout();
    auto* buttons = new QHBoxLayout();
    lblEditdescription = new QLabel(lytEditItem);
    lblEditdescription->setObjectName(QStringLiteral("lblEditdescription"));
    nmbEditTotal = new TNumberBox(lytEditItem);
    nmbEditTotal->setObjectName(QStringLiteral("nmbEditTotal"));
    // A QDoubleSpinBox stops at 99.99 by default, which would cut 250.00 down to 99.99. The wide
    // range also admits negative amounts.
    nmbEditTotal->setRange(-100000000, 100000000);
    nmbEditTotal->setDecimals(2);
    btnConfirm = new QPushButton(QStringLiteral("Confirmar"), lytEditItem);
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    btnCancel = new QPushButton(QStringLiteral("Cancelar"), lytEditItem);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    amount->addWidget(lblEditdescription);
    amount->addStretch(1);
    amount->addWidget(new QLabel(QStringLiteral("Valor a pagar "), lytEditItem));
    amount->addWidget(nmbEditTotal);
    buttons->addStretch(1);
    buttons->addWidget(btnConfirm);
    buttons->addWidget(btnCancel);
    edit->addLayout(amount);
    edit->addLayout(buttons);
    lytEditItem->hide();
    lay->addWidget(lytEditItem);

    // Without this the Window colour set below would not be painted, as a child widget normally
    // lets its parent show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackground2Color", QColor(0xF5, 0xF6, 0xF8)));
    setPalette(pal);
    for (QLabel* l : {lblDescription, lblDetailForBinding, lblTaxHold, lblAmountTotal, payTitle})
        TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    TAppStyle::SetTextColor(btnRemove, QColor(0xC7, 0x00, 0x39));

    connect(btnEdit, &QPushButton::clicked, this, &TFramePaymentItem::btnEditClick);
    // Hiding is all that cancelling needs: the typed value stays in the box until Confirmar is
    // clicked, and the next opening overwrites it.
    connect(btnCancel, &QPushButton::clicked, lytEditItem, &QWidget::hide);
    connect(btnConfirm, &QPushButton::clicked, this, &TFramePaymentItem::btnConfirmClick);
    connect(btnRemove, &QPushButton::clicked, this, &TFramePaymentItem::btnRemoveClick);
}

TFramePaymentItem::~TFramePaymentItem() = default;

TPaymentItemView* TFramePaymentItem::Item() const { return FViewModel->PaymentItem(); }

// Stores only the pointer, so the item must outlive the line or the line must be deleted first.
void TFramePaymentItem::RefreshFrame(TPaymentItemView* aObject) {
    FViewModel->SetInvItem(aObject);
    RefreshTexts();
}

void TFramePaymentItem::RefreshTexts() {
    const TPaymentItemView* item = Item();
    // Without an item the labels keep the texts they have.
    if (!item) return;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    lblDescription->setText(item->DocumentNo());
    lblDetailForBinding->setText(TViewModelPaymentItem::PendingText(*item, currency));
    lblTaxHold->setText(TViewModelPaymentItem::TaxHoldText(*item, currency));
    lblAmountTotal->setText(TViewModelPaymentItem::AmountText(*item, currency));
}

void TFramePaymentItem::btnEditClick() {
    const TPaymentItemView* item = Item();
    // For an item with 100.00 pending of which the receipt pays 40.00, the box below opens with
    // 100.00, and confirming at once pays it in full.
    if (!item) return;
    lblEditdescription->setText(item->DocumentNo());
    // The pending amount is proposed, not what is paid now.
    nmbEditTotal->setValue(item->PendingTotal());
    lytEditItem->show();
}

// The order matters: the amount reaches the item before the owner recalculates, and the texts are
// read last, so they show what the item holds after both steps.
void TFramePaymentItem::btnConfirmClick() {
    if (!Item()) return;
    FViewModel->ConfirmAmount(nmbEditTotal->value());
    if (FEditSelectedItem) FEditSelectedItem->EditSelectedItem(Item());
    RefreshTexts();
    lytEditItem->hide();
}

// The item pointer is fetched once and not used after the owner has been told, since the owner may
// drop the item during that call.
void TFramePaymentItem::btnRemoveClick() {
    TPaymentItemView* item = Item();
    // The owner takes the item out, then the line goes once the click is over.
    if (FRemoveSelectedItem && item) FRemoveSelectedItem->RemoveSelectedItem(item);
    // The line disappears at once, but is deleted only when control returns to the event loop:
    // this runs inside the clicked signal of its own child button, which an immediate delete would
    // destroy in mid-call.
    hide();
    deleteLater();
}
