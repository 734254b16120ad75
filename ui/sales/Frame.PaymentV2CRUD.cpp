/*
 * Runs a receipt from choosing documents to printing it, with the view model holding the items,
 * cash movements and totals. Clicking a pending document moves it from the grid to the payment
 * lines; RECEBER opens an overlay whose first page collects the payment and whose second asks how
 * to finish. Changes to lines or movements go through RecalcPayment, which computes in the view
 * model and then rewrites the labels. Saving reports back by signal, and the flags set beforehand
 * decide whether the receipt is then emailed, printed or simply closed. Print results return
 * through callbacks that show the preview or close the screen.
 */
#include "Frame.PaymentV2CRUD.h"
#include "Ui.PopupRule.h"

#include "Frame.AccMovItem.h"
#include "Frame.PaymentItem.h"
#include "Frame.PrintDocumen.h"
#include "Frame.ReportPreview.h"
#include "Grid.View.h"
#include "Payment.AccCashMov.h"
#include "Print.Settlement.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.PaymentV2CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* PaymentV2Button(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    b->setMinimumHeight(36);
    return b;
}

QLabel* PaymentV2Label(const QString& aName, QWidget* aParent, bool aBold = false) {
    auto* l = new QLabel(aParent);
    l->setObjectName(aName);
    if (aBold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The palette is copied, changed and set back because a widget hands out only a constant
// reference. The colour shows only with automatic background filling switched on.
void PaymentV2Fill(QWidget* aWidget, const QColor& aColor) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, aColor);
    aWidget->setPalette(pal);
}

}  // namespace

TFramePaymentV2CRUD::TFramePaymentV2CRUD(QWidget* aOwner, TClose aClose)
    : TfrFrame(aOwner), FClose(std::move(aClose)), FViewModel(new TViewModelPaymentV2CRUD(this)),
      FPrinter(new TSettlementPrinter(TSettlementPrintKind::Payment, this)) {
    setObjectName(QStringLiteral("TFramePaymentV2CRUD"));
    WatchTasks(&FViewModel->Tasks());
    WatchTasks(&FPrinter->Tasks());
    // Building the columns already uses the view model, for the grid's model and the currency in
    // the total's title. It therefore has to exist by now.
    BuildHeaderAndColumns();
    BuildPaymentOverlay();

    connect(FViewModel, &TViewModelPaymentV2CRUD::TotalsChanged, this, &TFramePaymentV2CRUD::RefreshTotals);
    connect(FViewModel, &TViewModelPaymentV2CRUD::PendingChanged, this, [this] { grdData->setEnabled(grdData->HasDataRows()); });
    // The order counts: mechanisms first, then the old lines go before new ones are made, so a
    // second load does not double them, and the totals come last, when all lines are there.
    connect(FViewModel, &TViewModelPaymentV2CRUD::Loaded, this, [this] {
        setEnabled(true);
        FillMechanisms();
        ClearLines();
        for (TPaymentItemView* item : FViewModel->PaymentItemViewList()) AddDocumentLine(item);
        RecalcPayment();
        grdData->setEnabled(grdData->HasDataRows());
    });
    connect(FViewModel, &TViewModelPaymentV2CRUD::LoadFailed, this, [this](const QString& aText) {
        setEnabled(true);
        ShowBaseInfoHtmlMessage(aText);
    });
    // Runs when the service has answered, whether it accepted or refused the receipt. On success
    // exactly one way on is taken: email comes before print, and closing is left for the case
    // where neither was asked for.
    connect(FViewModel, &TViewModelPaymentV2CRUD::Saved, this, [this](bool aSuccess, const QString& aMessage) {
        SetOptionsEnabled(true);
        if (!aSuccess) {
            // Refused: everything stays, to correct and save again with the same identifier.
            ShowBaseInfoMessage(aMessage);
            return;
        }
        if (FEmailAfterSave) {
            FPrinter->SendEmail(FViewModel->PaymentId(),
                                TSettlementPrinter::EmailFilter(TSysVarSettingsVantor::GetInstance().NumberCopiesInvoice()));
        } else if (FPrintAfterSave) {
            // Set before printing starts, because the outcome handlers connected below share this
            // flag by address.
            FFirstCopy = true;
            // An absent filter is passed as nullopt, which is what plain printing asks for; a
            // filter chosen under the advanced options is copied from the one Save kept.
            FPrinter->Print(FViewModel->PaymentId(), FSaveFilter ? std::optional<TPrinterFilter>(*FSaveFilter) : std::nullopt);
        } else if (FClose) {
            FClose(true);
        }
    });
    // An exception keeps the screen, its receipt and its identifier: a retry answers the same receipt.
    connect(FViewModel, &TViewModelPaymentV2CRUD::SaveFailed, this, [this](const QString& aText) {
        SetOptionsEnabled(true);
        ShowBaseInfoMessage(aText);
    });
    // Ties the printer's results to this screen: when the printing is done the screen closes with
    // the reported result, and a file to look at goes to the preview. The shared pointer keeps the
    // file alive while it is handed on.
    ConnectIssuedDocumentOutcomes(
        FPrinter, this, &FFirstCopy,
        [this](bool aDone) {
            if (FClose) FClose(aDone);
        },
        [this](std::shared_ptr<TPrintedFile> aFile) { ShowPreview(std::move(aFile)); });
}

TFramePaymentV2CRUD::~TFramePaymentV2CRUD() = default;

void TFramePaymentV2CRUD::BuildHeaderAndColumns() {
    PaymentV2Fill(this, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* header = new QWidget(this);
    PaymentV2Fill(header, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 8, 8, 8);
    lblTitle = PaymentV2Label(QStringLiteral("lblTitle"), header, true);
    lblTitle->setText(QStringLiteral("EMISSÃO DE RECIBOS / LIQUIDAÇÕES"));
    TAppStyle::SetTextColor(lblTitle, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    btnClose = PaymentV2Button(QStringLiteral("btnClose"), QStringLiteral("✕"), header);
    headerRow->addWidget(lblTitle, 1);
    headerRow->addWidget(btnClose);
    lay->addWidget(header);

    auto* body = new QWidget(this);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(16, 12, 16, 12);
    columns->setSpacing(16);
    auto* left = new QVBoxLayout;
    lblBalance = PaymentV2Label(QStringLiteral("lblBalance"), body, true);
    TAppStyle::SetTextColor(lblBalance, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
    grdData = new TDataGrid(body);
    grdData->setObjectName(QStringLiteral("grdData"));
    // The grid and the view model share one model, so a document added to or removed from the
    // pending list needs no copying here.
    grdData->SetGridModel(FViewModel->PendingModel());
    grdData->SetStretchField(QStringLiteral("DocumentNo"));
    ConfigGrid(grdData);
    left->addWidget(lblBalance);
    left->addWidget(grdData, 1);
    columns->addLayout(left, 3);
    auto* separator = new QFrame(body);
    separator->setFrameShape(QFrame::VLine);
    columns->addWidget(separator);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Tipo de documento / Série"), body));
    lblSettDescripAndDocSct = PaymentV2Label(QStringLiteral("lblSettDescripAndDocSct"), body, true);
    lblDocumentDate = PaymentV2Label(QStringLiteral("lblDocumentDate"), body);
    right->addWidget(lblSettDescripAndDocSct);
    right->addWidget(lblDocumentDate);
    auto* scroll = new QScrollArea(body);
    scroll->setWidgetResizable(true);
    gplvsbPayment = new QWidget(scroll);
    gplvsbPayment->setObjectName(QStringLiteral("gplvsbPayment"));
    FPaymentLines = new QVBoxLayout(gplvsbPayment);
    FPaymentLines->setContentsMargins(0, 0, 0, 0);
    // The stretch must remain the last entry: it pushes the lines to the top, and AddDocumentLine
    // counts on it when it works out where to insert.
    FPaymentLines->addStretch(1);
    scroll->setWidget(gplvsbPayment);
    right->addWidget(scroll, 1);
    auto* totalRow = new QHBoxLayout;
    // The currency is read once, while building; the amounts are refreshed by RefreshTotals, this
    // title is not.
    lblAmountTotalTitle = new QLabel(QStringLiteral("Total (%1)").arg(FViewModel->Currency()), body);
    lblAmountTotal = PaymentV2Label(QStringLiteral("lblAmountTotal"), body, true);
    totalRow->addWidget(lblAmountTotalTitle);
    totalRow->addStretch(1);
    totalRow->addWidget(lblAmountTotal);
    right->addLayout(totalRow);
    auto* buttons = new QHBoxLayout;
    btnDelete = PaymentV2Button(QStringLiteral("btnDelete"), QStringLiteral("LIMPAR"), body);
    btnDelete->setProperty("role", QStringLiteral("remove"));
    btnSave = PaymentV2Button(QStringLiteral("btnSave"), QStringLiteral("RECEBER"), body);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnSave);
    right->addLayout(buttons);
    columns->addLayout(right, 2);
    lay->addWidget(body, 1);

    connect(btnClose, &QPushButton::clicked, this, [this] {
        if (FClose) FClose(false);
    });
    connect(btnSave, &QPushButton::clicked, this, &TFramePaymentV2CRUD::btnSaveClick);
    connect(btnDelete, &QPushButton::clicked, this, &TFramePaymentV2CRUD::btnDeleteClick);
    // Moves a document from the pending list to the receipt. The row is given in source terms, so
    // it can be looked up in the model directly, whatever order the grid shows.
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString&, const QString&) {
        TDocumentView* d = FViewModel->PendingModel()->Row(aSourceRow);
        if (!d) return;
        // The id is read before the document is handed over, so that the removal below does not
        // rely on the view still being there.
        const qint32 id = d->DocumenId();
        // Without an item nothing was added: the document then stays in the pending list and no
        // line appears.
        if (TPaymentItemView* item = FViewModel->AddMoreDocumen(d)) {
            FViewModel->RemovePendingDocumentFromList(id);
            AddDocumentLine(item);
            RecalcPayment();
        }
    });
}

void TFramePaymentV2CRUD::BuildPaymentOverlay() {
    // The overlay belongs to no layout. It floats above the columns, and btnSaveClick sets its
    // place each time it opens.
    gplConfimation = new QFrame(this);
    gplConfimation->setObjectName(QStringLiteral("gplConfimation"));
    gplConfimation->setFrameShape(QFrame::StyledPanel);
    PaymentV2Fill(gplConfimation, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    auto* lay = new QVBoxLayout(gplConfimation);
    auto* head = new QHBoxLayout;
    auto* title = PaymentV2Label(QStringLiteral("lblPayTitle"), gplConfimation, true);
    title->setText(QStringLiteral("RECEBIMENTO"));
    btnClosePayConfirmation = PaymentV2Button(QStringLiteral("btnClosePayConfirmation"), QStringLiteral("✕"), gplConfimation);
    head->addWidget(title, 1);
    head->addWidget(btnClosePayConfirmation);
    lay->addLayout(head);
    tbcDocPay = new QStackedWidget(gplConfimation);
    tbcDocPay->setObjectName(QStringLiteral("tbcDocPay"));
    lay->addWidget(tbcDocPay, 1);

    tbiPayment = new QWidget(tbcDocPay);
    tbiPayment->setObjectName(QStringLiteral("tbiPayment"));
    auto* pay = new QVBoxLayout(tbiPayment);
    auto* mechs = new QHBoxLayout;
    btnDebitCard = PaymentV2Button(QStringLiteral("btnDebitCard"), QStringLiteral("Multibanco"), tbiPayment);
    btnMoney = PaymentV2Button(QStringLiteral("btnMoney"), QStringLiteral("Numerário"), tbiPayment);
    btnBankTransfer = PaymentV2Button(QStringLiteral("btnBankTransfer"), QStringLiteral("T. Bancária"), tbiPayment);
    btnMore = PaymentV2Button(QStringLiteral("btnMore"), QStringLiteral("Outro"), tbiPayment);
    for (QPushButton* b : {btnDebitCard, btnMoney, btnBankTransfer, btnMore}) mechs->addWidget(b);
    pay->addLayout(mechs);
    // The list for the mechanisms without a button of their own starts hidden; btnMore opens and
    // closes it.
    lbPayMechOption = new QListWidget(tbiPayment);
    lbPayMechOption->setObjectName(QStringLiteral("lbPayMechOption"));
    lbPayMechOption->hide();
    pay->addWidget(lbPayMechOption);
    gplvsbDocPayM = new QWidget(tbiPayment);
    gplvsbDocPayM->setObjectName(QStringLiteral("gplvsbDocPayM"));
    FMovementLines = new QVBoxLayout(gplvsbDocPayM);
    FMovementLines->setContentsMargins(0, 0, 0, 0);
    pay->addWidget(gplvsbDocPayM);
    rcInfoData = PaymentV2Label(QStringLiteral("rcInfoData"), tbiPayment);
    rcInfoData->setText(QStringLiteral("Escolha o meio de pagamento pretendido."));
    rcInfoData->setAlignment(Qt::AlignCenter);
    pay->addWidget(rcInfoData);
    pay->addStretch(1);
    auto* summary = new QGridLayout;
    lblReceived = PaymentV2Label(QStringLiteral("lblReceived"), tbiPayment, true);
    lblChange = PaymentV2Label(QStringLiteral("lblChange"), tbiPayment, true);
    lblTotal = PaymentV2Label(QStringLiteral("lblTotal"), tbiPayment, true);
    summary->addWidget(new QLabel(QStringLiteral("RECEBIDO"), tbiPayment), 0, 0);
    summary->addWidget(new QLabel(QStringLiteral("TROCO"), tbiPayment), 0, 1);
    summary->addWidget(new QLabel(QStringLiteral("TOTAL"), tbiPayment), 0, 2);
    summary->addWidget(lblReceived, 1, 0);
    summary->addWidget(lblChange, 1, 1);
    summary->addWidget(lblTotal, 1, 2);
    pay->addLayout(summary);
    btnConfirmPay = PaymentV2Button(QStringLiteral("btnConfirmPay"), QStringLiteral("FINALIZAR"), tbiPayment);
    pay->addWidget(btnConfirmPay);
    tbcDocPay->addWidget(tbiPayment);

    tbiConfirmation = new QWidget(tbcDocPay);
    tbiConfirmation->setObjectName(QStringLiteral("tbiConfirmation"));
    auto* fin = new QVBoxLayout(tbiConfirmation);
    fin->addWidget(new QLabel(QStringLiteral("Como pretende finalizar este documento?"), tbiConfirmation));
    btnSendMail = PaymentV2Button(QStringLiteral("btnSendMail"), QStringLiteral("Enviar por email"), tbiConfirmation);
    btnPrint = PaymentV2Button(QStringLiteral("btnPrint"), QStringLiteral("Imprimir / Pré-visualizar"), tbiConfirmation);
    lblAdvancedPrint = PaymentV2Button(QStringLiteral("lblAdvancedPrint"), QStringLiteral("opções avançadas"), tbiConfirmation);
    lblAdvancedPrint->setFlat(true);
    btnEndWithoutPrint = PaymentV2Button(QStringLiteral("btnEndWithoutPrint"), QStringLiteral("Terminar sem imprimir"), tbiConfirmation);
    for (QPushButton* b : {btnSendMail, btnPrint, lblAdvancedPrint, btnEndWithoutPrint}) fin->addWidget(b);
    fin->addStretch(1);
    tbcDocPay->addWidget(tbiConfirmation);
    gplConfimation->hide();

    gplPrintOptions = new QFrame(this);
    gplPrintOptions->setObjectName(QStringLiteral("gplPrintOptions"));
    auto* po = new QVBoxLayout(gplPrintOptions);
    // The options frame gets two callbacks: one only hides the panel, the other saves at once with
    // the filter chosen there.
    frmPrintDocumen = new TFramePrintDocumen(
        gplPrintOptions, [this] { gplPrintOptions->hide(); }, [this](const TPrinterFilter& aFilter) { Save(true, aFilter); });
    po->addWidget(frmPrintDocumen);
    gplPrintOptions->hide();
    gplPrintPreview = new QFrame(this);
    gplPrintPreview->setObjectName(QStringLiteral("gplPrintPreview"));
    auto* pp = new QVBoxLayout(gplPrintPreview);
    pp->setContentsMargins(0, 0, 0, 0);
    frmReportPreview = new TFrameReportPreview(gplPrintPreview);
    pp->addWidget(frmReportPreview);
    frmReportPreview->SetOnClose([this] { ClosePreview(); });
    gplPrintPreview->hide();

    connect(btnClosePayConfirmation, &QPushButton::clicked, gplConfimation, &QWidget::hide);
    PopupRule::FollowCloseButton(gplConfimation, btnClosePayConfirmation);
    // The id is read from the button at click time, not captured here, because FillMechanisms
    // assigns it anew after each load.
    connect(btnMoney, &QPushButton::clicked, this, [this] { AddMechanism(btnMoney->property("PayMechId").toInt()); });
    connect(btnDebitCard, &QPushButton::clicked, this, [this] { AddMechanism(btnDebitCard->property("PayMechId").toInt()); });
    connect(btnBankTransfer, &QPushButton::clicked, this, [this] { AddMechanism(btnBankTransfer->property("PayMechId").toInt()); });
    connect(btnMore, &QPushButton::clicked, this, [this] { lbPayMechOption->setVisible(!lbPayMechOption->isVisible()); });
    connect(lbPayMechOption, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) {
        lbPayMechOption->hide();
        AddMechanism(aItem->data(Qt::UserRole).toInt());
    });
    connect(btnConfirmPay, &QPushButton::clicked, this, &TFramePaymentV2CRUD::btnConfirmPayClick);
    // The three ways to finish differ only in what follows the save: plain printing sends no
    // filter, ending without printing sends false, and email has a handler of its own.
    connect(btnPrint, &QPushButton::clicked, this, [this] { Save(true, std::nullopt); });
    connect(btnEndWithoutPrint, &QPushButton::clicked, this, [this] { Save(false, std::nullopt); });
    connect(btnSendMail, &QPushButton::clicked, this, &TFramePaymentV2CRUD::btnSendMailClick);
    connect(lblAdvancedPrint, &QPushButton::clicked, this, [this] {
        // A second click on the same button closes the panel again.
        if (gplPrintOptions->isVisible()) {
            gplPrintOptions->hide();
            return;
        }
        frmPrintDocumen->RefreshFrame(1);
        // Takes the middle half of the width and two thirds of the height. In a screen of 1200 by
        // 900 the panel starts at 300, 150 and measures 600 by 600.
        gplPrintOptions->setGeometry(rect().adjusted(width() / 4, height() / 6, -width() / 4, -height() / 6));
        gplPrintOptions->show();
        gplPrintOptions->raise();
    });
}

// Empties the screen before loading. The lines hold plain pointers to the view model's items, so
// they must be gone before Load may replace those. The new lines are made when Loaded arrives; the
// labels are refreshed at once.
void TFramePaymentV2CRUD::RefreshFrame(qint32 aEntityId, const QList<TDBObject*>& aDocumentList, bool aIsForSupplie) {
    gplConfimation->hide();
    gplPrintOptions->hide();
    ClearLines();
    lbPayMechOption->clear();
    FViewModel->Load(aEntityId, aDocumentList, aIsForSupplie);
    RefreshTotals();
}

// findChildren returns its own list, so deleting while looping over it is sound, and a deleted
// widget leaves its layout by itself. Only direct children are searched, as both containers are
// the lines' parents. The hint returns because no movement is left.
void TFramePaymentV2CRUD::ClearLines() {
    for (TFramePaymentItem* line : gplvsbPayment->findChildren<TFramePaymentItem*>(QString(), Qt::FindDirectChildrenOnly)) delete line;
    for (TFrameAccMovItem* row : gplvsbDocPayM->findChildren<TFrameAccMovItem*>(QString(), Qt::FindDirectChildrenOnly)) delete row;
    rcInfoData->show();
}

void TFramePaymentV2CRUD::AddDocumentLine(TPaymentItemView* aItem) {
    // The screen serves the line as its remover, its editor and its observer, so every change on
    // the line ends in RecalcPayment.
    auto* line = new TFramePaymentItem(gplvsbPayment, this, this, this);
    // Inserts above the closing stretch. With two lines the layout counts 3 entries, so the new
    // line goes to index 2 and the stretch moves to 3.
    FPaymentLines->insertWidget(FPaymentLines->count() - 1, line);
    line->RefreshFrame(aItem);
}

void TFramePaymentV2CRUD::FillMechanisms() {
    lbPayMechOption->clear();
    // The fixed buttons start disabled and without an id, so one whose mechanism is missing from
    // the new list cannot send the id of an earlier load.
    for (QPushButton* b : {btnMoney, btnBankTransfer, btnDebitCard}) {
        b->setEnabled(false);
        b->setProperty("PayMechId", QVariant());
    }
    for (const TPayMech* m : FViewModel->PayMechList()) {
        // Stays null for the slot Other, and the mechanism then becomes an entry of the list
        // instead of enabling a button.
        QPushButton* fixed = nullptr;
        switch (TViewModelPaymentV2CRUD::MechSlot(*m)) {
        case TPaymentV2MechSlot::Money: fixed = btnMoney; break;
        case TPaymentV2MechSlot::BankTransfer: fixed = btnBankTransfer; break;
        case TPaymentV2MechSlot::DebitCard: fixed = btnDebitCard; break;
        case TPaymentV2MechSlot::Other: break;
        }
        if (fixed) {
            fixed->setEnabled(true);
            fixed->setProperty("PayMechId", qint32(m->Id()));
            continue;
        }
        auto* item = new QListWidgetItem(m->Description(), lbPayMechOption);
        item->setData(Qt::UserRole, qint32(m->Id()));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setSizeHint(QSize(0, 36));
    }
    // Each entry is 36 high and one more height is added as room: three entries give 144.
    lbPayMechOption->setFixedHeight(36 * lbPayMechOption->count() + 36);
    btnMore->setEnabled(lbPayMechOption->count() > 0);
}

// Errors are caught here and shown, because Qt does not support exceptions leaving a slot. A null
// movement adds no line. The totals are recalculated in each case.
void TFramePaymentV2CRUD::AddMechanism(qint32 aPayMechId) {
    try {
        if (TAccMov* mov = FViewModel->AddAccCashMov(aPayMechId)) AddMovementLine(mov);
    } catch (const std::exception& e) {
        ShowBaseInfoMessage(TTaskRunner::ErrorText(e));
    }
    RecalcPayment();
}

void TFramePaymentV2CRUD::AddMovementLine(TAccMov* aMov) {
    // The callback is kept by the line, so it holds a guarded pointer and does nothing once the
    // screen is gone.
    QPointer<TFramePaymentV2CRUD> self(this);
    auto* line = new TFrameAccMovItem(gplvsbDocPayM, this, nullptr, [self](TAccMov* aGone) {
        if (!self) return;
        // The movement leaves the view model before the recalculation, otherwise its amount would
        // still count as received.
        self->FViewModel->RemoveCashMov(aGone);
        self->RecalcPayment();
        // The line hid itself before telling: the hint comes back with the last one.
        int shown = 0;
        // The removed line is still a child at this point, so the children are counted by
        // visibility. isVisibleTo asks only about the path up to the container, so the count is
        // right even while the overlay itself is hidden.
        for (TFrameAccMovItem* l : self->gplvsbDocPayM->findChildren<TFrameAccMovItem*>(QString(), Qt::FindDirectChildrenOnly))
            shown += l->isVisibleTo(self->gplvsbDocPayM) ? 1 : 0;
        self->rcInfoData->setVisible(shown == 0);
    });
    line->RefreshFrame(aMov, FViewModel->AccountMovementSign());
    FMovementLines->addWidget(line);
    rcInfoData->hide();
    // Waits for the next turn of the event loop, when the click that added the line is over and
    // the line has been laid out. The pointer is guarded because the line may be removed by then.
    QTimer::singleShot(0, line->AmountBox(), [amount = QPointer<QDoubleSpinBox>(line->AmountBox())] {
        if (amount) {
            amount->setFocus();
            amount->selectAll();
        }
    });
}

// The computation has to come first: RefreshTotals only reads what the view model holds, so the
// other order would show the totals of the step before.
void TFramePaymentV2CRUD::RecalcPayment() {
    FViewModel->CalcAccCashMov();
    RefreshTotals();
}

void TFramePaymentV2CRUD::RefreshTotals() {
    const TPaymentV2Totals& t = FViewModel->ObjForBinding();
    lblBalance->setText(t.Balance);
    lblSettDescripAndDocSct->setText(t.SettDescripAndDocSct);
    lblDocumentDate->setText(t.DocumentDate);
    // The gross total appears twice, here in the column and below in the overlay, and both are
    // written together so they cannot differ.
    lblAmountTotal->setText(FViewModel->GrossTotalDesc());
    lblReceived->setText(FViewModel->TotalAmountReceivedDesc());
    lblChange->setText(FViewModel->TotalChangeDesc());
    lblTotal->setText(FViewModel->GrossTotalDesc());
}

// The argument is not needed, as the line has already written the new amount to the item. The
// document total is summed again first, since the cash movements are then worked out against it.
void TFramePaymentV2CRUD::EditSelectedItem(TDBObject*) {
    FViewModel->RefreshTotal();
    RecalcPayment();
}

// Only the data side is handled here; the line that called hides and deletes itself afterwards.
// The grid is checked again because the removal may change which rows are pending.
void TFramePaymentV2CRUD::RemoveSelectedItem(TDBObject* aObject) {
    FViewModel->RemovePaymentItem(dynamic_cast<TPaymentItemView*>(aObject));
    FViewModel->RefreshTotal();
    RecalcPayment();
    grdData->setEnabled(grdData->HasDataRows());
}

void TFramePaymentV2CRUD::Update(TStateObj) { RecalcPayment(); }

void TFramePaymentV2CRUD::btnSaveClick() {
    // An empty receipt has nothing to be paid, so the overlay does not open.
    if (FViewModel->PaymentItemViewList().isEmpty()) return;
    if (gplConfimation->isVisible()) {
        gplConfimation->hide();
        return;
    }
    tbcDocPay->setCurrentWidget(tbiPayment);
    // Each opening starts a fresh payment. If 20.00 had been entered and the overlay closed, it
    // comes back without movements, because both the view model and the rows are emptied before
    // the recalculation.
    FViewModel->ClearAccountMovement();
    for (TFrameAccMovItem* row : gplvsbDocPayM->findChildren<TFrameAccMovItem*>(QString(), Qt::FindDirectChildrenOnly)) delete row;
    rcInfoData->show();
    RecalcPayment();
    // Leaves a fifth free on either side and a tenth above and below. In a screen of 1000 by 800
    // the overlay starts at 200, 80 and measures 600 by 640.
    gplConfimation->setGeometry(rect().adjusted(width() / 5, height() / 10, -width() / 5, -height() / 10));
    gplConfimation->show();
    gplConfimation->raise();
}

// The lines go first, as they point to items that the calls after them may drop.
void TFramePaymentV2CRUD::btnDeleteClick() {
    ClearLines();
    FViewModel->SetDocumen({});
    FViewModel->RemoveAllPendingDocumentInPaymentList();
    RecalcPayment();
    grdData->setEnabled(grdData->HasDataRows());
}

// Only turns to the page with the finishing options; nothing is saved yet, and a payment that does
// not cover the document stays on the first page.
void TFramePaymentV2CRUD::btnConfirmPayClick() {
    if (!FViewModel->ReceivedCovers()) {
        ShowBaseInfoMessage(QStringLiteral("O valor recebido tem de ser maior ou igual ao valor do documento"));
        return;
    }
    tbcDocPay->setCurrentWidget(tbiConfirmation);
}

// Covers the buttons that start a save or lead to one. They are off from the start of a save until
// Saved or SaveFailed reports back, so a failed attempt can be repeated.
void TFramePaymentV2CRUD::SetOptionsEnabled(bool aEnabled) {
    for (QPushButton* b : {btnSendMail, btnPrint, lblAdvancedPrint, btnEndWithoutPrint}) b->setEnabled(aEnabled);
}

void TFramePaymentV2CRUD::Save(bool aPrint, std::optional<TPrinterFilter> aFilter) {
    // Asked again although btnConfirmPayClick has checked it, since this method is also reached
    // from the print options.
    if (!FViewModel->ReceivedCovers()) {
        ShowBaseInfoMessage(QStringLiteral("O valor recebido tem de ser maior ou igual ao valor do documento"));
        return;
    }
    // Returns before any flag is touched, so a second click cannot change what happens after the
    // save already running.
    if (FViewModel->IsSaving()) return;
    gplPrintOptions->hide();
    // The flags and the filter are only notes for the Saved handler. Both flags are written each
    // time, so a choice from a refused attempt does not linger, and a missing filter clears the
    // earlier one.
    FPrintAfterSave = aPrint;
    FEmailAfterSave = false;
    FSaveFilter = aFilter ? std::make_unique<TPrinterFilter>(*aFilter) : nullptr;
    // Disabled before the call, so that a result signalled while it is still running leaves the
    // buttons enabled in the end.
    SetOptionsEnabled(false);
    auto& s = TSysVarSettingsVantor::GetInstance();
    FViewModel->SavePayment(s.CompanyId(), s.ClubId());
}

// Follows the same steps as Save with the flags the other way round. The print filter is left as
// it was, because the email branch of the Saved handler does not read it.
void TFramePaymentV2CRUD::btnSendMailClick() {
    if (!FViewModel->ReceivedCovers()) {
        ShowBaseInfoMessage(QStringLiteral("O valor recebido tem de ser maior ou igual ao valor do documento"));
        return;
    }
    if (FViewModel->IsSaving()) return;
    gplPrintOptions->hide();
    FPrintAfterSave = false;
    FEmailAfterSave = true;
    SetOptionsEnabled(false);
    auto& s = TSysVarSettingsVantor::GetInstance();
    FViewModel->SavePayment(s.CompanyId(), s.ClubId());
}

void TFramePaymentV2CRUD::ShowPreview(std::shared_ptr<TPrintedFile> aFile) {
    // The preview lies in no layout, so it is stretched over its whole parent each time it is
    // shown; a change of window size is taken up at the next showing.
    gplPrintPreview->setGeometry(gplPrintPreview->parentWidget() ? gplPrintPreview->parentWidget()->rect() : rect());
    gplPrintPreview->show();
    gplPrintPreview->raise();
    frmReportPreview->RefreshFrame(std::move(aFile), QString());
}

// Closing the preview is what lets the printer go on. The panel is hidden first, so that a further
// file can open it again through ShowPreview.
void TFramePaymentV2CRUD::ClosePreview() {
    gplPrintPreview->hide();
    FPrinter->NextCopy();
}
