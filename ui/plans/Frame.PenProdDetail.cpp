/*
 * Shows one record of the plans area read-only, with a title bar whose button closes the panel.
 * The host hands a record to RefreshFrame, which stores it in the view model and copies its values
 * into the widgets; nothing flows back. Closing is left to the callback given to the constructor,
 * as the frame does not hide itself.
 */
#include "Frame.PenProdDetail.h"

#include "Frame.DateBox.h"

#include "PenProdDecor.h"
#include "Plans.Widgets.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.PenProdSearch.h"
#include "Ui.NumberBox.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Makes a number box that only displays: disabled and without arrows. The spin box keeps values
// within 0 to 99999 and rounds to two decimals, so 3.456 is held as 3.46 and 120000 as 99999.
QDoubleSpinBox* DetailNumber(QWidget* aParent, const char* aName) {
    auto* n = new TNumberBox(aParent);
    n->setObjectName(QString::fromLatin1(aName));
    n->setRange(0, 99999);
    n->setDecimals(2);
    n->setEnabled(false);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return n;
}
}  // namespace

// The widgets get the frame as parent and the view model is given it too, so none of them is
// deleted by hand. aCloseDetail may be empty.
TFramePenProdDetail::TFramePenProdDetail(QWidget* aOwner, std::function<void()> aCloseDetail)
    : TfrFrame(aOwner),
      lblTitle(new QLabel(QStringLiteral("Detalhe"), this)),
      btnClose(PlansUi::Glyph(TImageListId::FrameBase, "Close", this, "btnClose")),
      lblDescription(new QLabel(this)),
      dteDeliveryDate(new TDateEdit(this)),
      lblLastChanged(new QLabel(this)),
      nmbQuantity(DetailNumber(this, "nmbQuantity")),
      nmbUnitPrice(DetailNumber(this, "nmbUnitPrice")),
      nmbTotal(DetailNumber(this, "nmbTotal")),
      lblClubName(new QLabel(this)),
      FCloseDetail(std::move(aCloseDetail)),
      FVM(new TViewModelPenProdDetail(this)) {
    setObjectName(QStringLiteral("frmPenProdDetail"));
    setAutoFillBackground(true);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblLastChanged->setObjectName(QStringLiteral("lblLastChanged"));
    lblClubName->setObjectName(QStringLiteral("lblClubName"));
    dteDeliveryDate->setObjectName(QStringLiteral("dteDeliveryDate"));
    dteDeliveryDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dteDeliveryDate->setEnabled(false);
    dteDeliveryDate->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PlansUi::TitleBar(this, lblTitle, {btnClose}));
    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 8, 16, 12);
    QFont f = lblDescription->font();
    f.setBold(true);
    f.setPointSize(12);
    lblDescription->setFont(f);
    lblDescription->setWordWrap(true);
    body->addWidget(lblDescription);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("Data de entrega"), dteDeliveryDate);
    form->addRow(QStringLiteral("Última alteração"), lblLastChanged);
    form->addRow(QStringLiteral("Quantidade"), nmbQuantity);
    form->addRow(QStringLiteral("Preço unitário"), nmbUnitPrice);
    form->addRow(QStringLiteral("Total"), nmbTotal);
    form->addRow(QStringLiteral("Clube"), lblClubName);
    body->addLayout(form);
    body->addStretch(1);
    v->addLayout(body, 1);
    // An empty std::function throws when called, so it is tested first and the click then does
    // nothing.
    connect(btnClose, &QAbstractButton::clicked, this, [this] {
        if (FCloseDetail) FCloseDetail();
    });
}

// Call it again whenever another record is to be shown, since the widgets hold copies and do not
// follow later changes. A null record empties the texts and sets the three numbers to 0.
void TFramePenProdDetail::RefreshFrame(TPenProdDecor* aPenProdDecor) {
    FVM->SetPenProdDecor(aPenProdDecor);
    // Read back from the view model, so the widgets show what it holds and not the argument
    // directly.
    const TPenProdDecor* d = FVM->PenProdDecor();
    lblDescription->setText(d ? d->Description() : QString());
    dteDeliveryDate->setDate(d ? d->DeliveryDate().Date() : QDate());
    lblLastChanged->setText(d ? d->LastChanged() : QString());
    nmbQuantity->setValue(d ? d->Quantity() : 0);
    nmbUnitPrice->setValue(d ? d->UnitPrice() : 0);
    nmbTotal->setValue(d ? d->Total() : 0);
    lblClubName->setText(d ? d->ClubName() : QString());
}
