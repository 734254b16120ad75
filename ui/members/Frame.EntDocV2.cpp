/*
 * Adds the question of who pays to the base payment frame and keeps the two radios, the rows shown
 * and the record in step. A user's choice runs one of two change handlers, which write payer 0
 * (the member) or 1 (the invoice holder) to the view model and then show or hide the rows. Loading
 * goes the other way: ShowPayer sets the radios from the record with FShowing raised, so the
 * handlers stay quiet.
 */
#include "Frame.EntDocV2.h"

#include "DB.Schema.h"
#include "EntDocDecor.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "ViewModel.EntDocV2.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

TFrameEntDocV2::TFrameEntDocV2(QWidget* aParent, TDirectDebitBillChange aDirectDebitBillIdChange, iObserver* aObserver,
                               QWidget* aOverlayHost)
    : TFrameEntDoc(aParent, TKind::Member, std::move(aDirectDebitBillIdChange), aObserver, aOverlayHost) {
    auto* payer = static_cast<QVBoxLayout*>(FPayerRow->layout());
    lblQuestion = MembersLayout::Label(QStringLiteral("Quem será o responsavel pelo pagamento?"), FPayerRow);
    payer->addWidget(lblQuestion);
    rdbHimself = new QRadioButton(QStringLiteral("O próprio"), FPayerRow);
    rdbHimself->setObjectName(QStringLiteral("rdbHimself"));
    rdbInvoiceHolder = new QRadioButton(QStringLiteral("O Titular da Fatura"), FPayerRow);
    rdbInvoiceHolder->setObjectName(QStringLiteral("rdbInvoiceHolder"));
    // A group of its own per frame: several frames never share a choice.
    FPayerGroup = new QButtonGroup(this);
    FPayerGroup->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
    FPayerGroup->addButton(rdbHimself, 0);
    FPayerGroup->addButton(rdbInvoiceHolder, 1);
    payer->addWidget(rdbHimself);
    payer->addWidget(rdbInvoiceHolder);
    // Checked before the toggled signals are connected, so building the frame writes no payer to
    // the view model.
    rdbHimself->setChecked(true);
    connect(rdbHimself, &QRadioButton::toggled, this, [this](bool aOn) {
        if (aOn && !FShowing) rdbHimselfChange();
    });
    connect(rdbInvoiceHolder, &QRadioButton::toggled, this, [this](bool aOn) {
        if (aOn && !FShowing) rdbInvoiceHolderChange();
    });
    lblHolderInfo = new QLabel(HolderPaysInfo, this);
    lblHolderInfo->setObjectName(QStringLiteral("lblHolderInfo"));
    lblHolderInfo->setTextFormat(Qt::RichText);
    lblHolderInfo->setWordWrap(true);
    lblHolderInfo->hide();
    auto* root = static_cast<QVBoxLayout*>(layout());
    root->insertWidget(root->count() - 1, lblHolderInfo);
}

void TFrameEntDocV2::RefreshFrame(TEntDoc* aEntDoc, bool aValidateBICSWIFT) {
    // Cleared before the base loads the record: the flag tells of mechanism changes made since
    // this load.
    FPayMechChanged = false;
    TFrameEntDoc::RefreshFrame(aEntDoc, aValidateBICSWIFT);
    ShowPayer();
}

// The radios and rows as the record says, without acting as a user's choice.
void TFrameEntDocV2::ShowPayer() {
    const bool holder = FVMEntDocV2->DirectDebitBillId() == 1;
    FShowing = true;
    (holder ? rdbInvoiceHolder : rdbHimself)->setChecked(true);
    FShowing = false;
    const auto* m = dynamic_cast<const TMember*>(FVMEntDocV2->EntDoc());
    // A record whose payer is already the holder keeps the option enabled even without a
    // CustomIdBi, so the checked radio is not greyed out.
    rdbInvoiceHolder->setEnabled(holder || (m && m->CustomIdBi()));
    FPayMechRow->setVisible(!holder);
    FBankRows->setVisible(!holder);
    lblHolderInfo->setVisible(holder);
}

void TFrameEntDocV2::UpdateInvoiceHolderState(int aState) {
    if (aState != 0) {
        rdbInvoiceHolder->setEnabled(true);
        return;
    }
    // FShowing is down here, so this check runs rdbHimselfChange: with the holder chosen, a state
    // of 0 takes the stored payer from 1 back to 0 and the bank rows return.
    if (rdbInvoiceHolder->isChecked()) rdbHimself->setChecked(true);
    rdbInvoiceHolder->setEnabled(false);
}

void TFrameEntDocV2::rdbHimselfChange() {
    FVMEntDocV2->SetDirectDebitBillId(0);
    ApplyFieldStates();
    FPayMechRow->show();
    FBankRows->show();
    lblHolderInfo->hide();
    FCanChangeData = true;
    CheckBothFields();
}

void TFrameEntDocV2::rdbInvoiceHolderChange() {
    // Runs before the two clears below, which empty the record's BIC and IBAN. FCanChangeData
    // starts false and is raised by either handler, so the first switch to the holder leaves both
    // values in the record and a later one clears them.
    SaveBankFields();
    if (FCanChangeData) {
        FVMEntDocV2->ClearBICSWIFT();
        FVMEntDocV2->ClearIBAN();
    }
    FVMEntDocV2->SetDirectDebitBillId(1);
    if (FVMEntDocV2->SetPayMechCash()) FPayMechChanged = true;
    ApplyFieldStates();
    btnConfirmDDDetail->setProperty("Tag", 0);
    FPayMechRow->hide();
    FBankRows->hide();
    lblHolderInfo->show();
    FCanChangeData = true;
}

void TFrameEntDocV2::SearchObject(TSearchedObject& aObject) {
    if (dynamic_cast<const TPayMech*>(aObject.Object)) FPayMechChanged = true;
    TFrameEntDoc::SearchObject(aObject);
}
