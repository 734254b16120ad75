/*
 * Shows one fiscal document and runs the actions on it from an options menu. The constructor
 * builds the widgets and connects the signals, then RefreshFrame hides the four content blocks and
 * asks the view model to load. The view model answers by signals, and the handlers for load,
 * cancellation, staff and failure all go through ApplyLoaded, which fills the labels, reapplies
 * the menu rules and shows the blocks again. The editors, print options, preview, cancellation and
 * staff panels are overlays placed by hand through ShowOverlay. Two printers, one for receipts and
 * one for the rest, report back by signals as well.
 */
#include "Frame.DocumenDetail.h"

#include "Frame.CreditNoteCRUD.h"
#include "Frame.DocumenDetail.Panels.h"
#include "Frame.PaymentV2CRUD.h"
#include "Frame.PrintDocumen.h"
#include "Frame.ReportPreview.h"
#include "Grid.View.h"
#include "Print.Settlement.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.DocumenDetail.h"

#include "DB.Schema.Views.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

const QString kDocDetailNoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

// A point size of 0 keeps the size the label starts with, so only titles that need another size
// pass one. The bold flag is set in both cases.
QLabel* DocDetailLabel(const QString& aName, QWidget* aParent, int aPointSize = 0, bool aBold = false) {
    auto* l = new QLabel(aParent);
    l->setObjectName(aName);
    QFont f = l->font();
    if (aPointSize > 0) f.setPointSize(aPointSize);
    f.setBold(aBold);
    l->setFont(f);
    return l;
}

QPushButton* DocDetailMenuEntry(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    b->setFlat(true);
    b->setMinimumHeight(34);
    return b;
}

// The overlay starts hidden and belongs to no layout of its parent, so ShowOverlay has to give it
// a geometry. Its own margin-free layout is there for the caller to add the content frame through
// layout().
QFrame* DocDetailOverlay(const QString& aName, QWidget* aParent) {
    auto* f = new QFrame(aParent);
    f->setObjectName(aName);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(f);
    lay->setContentsMargins(0, 0, 0, 0);
    f->hide();
    return f;
}


}  // namespace

// The order matters: widgets first, then connections, then the menu rules, and the first load
// last. The load's handlers touch nearly every widget built here.
TFrameDocumenDetail::TFrameDocumenDetail(QWidget* aOwner, TDBObject* aDocumen, iDestroyFrame* aDestroyFrame,
                                         std::function<void()> aBackShortcut, const TDocumenDetailOptions& aOptions)
    : TfrFrame(aOwner), FViewModel(new TViewModelDocumenDetail(this)),
      FInvoicePrinter(new TSettlementPrinter(TSettlementPrintKind::Invoice, this)),
      FPaymentPrinter(new TSettlementPrinter(TSettlementPrintKind::Payment, this)), FDestroyFrame(aDestroyFrame),
      FBackShortcut(std::move(aBackShortcut)), FOptions(aOptions) {
    setObjectName(QStringLiteral("TFrameDocumenDetail"));
    WatchTasks(&FViewModel->Tasks());
    WatchTasks(&FInvoicePrinter->Tasks());
    WatchTasks(&FPaymentPrinter->Tasks());
    // Without the auto fill the palette's Window colour set below would not be painted for a child
    // widget.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(pal);
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    // Header
    lytHeader = new QWidget(this);
    auto* header = new QGridLayout(lytHeader);
    header->setContentsMargins(0, 0, 0, 0);
    lblDocumentName = DocDetailLabel(QStringLiteral("lblDocumentName"), lytHeader, 0, true);
    lblDocumentNo = DocDetailLabel(QStringLiteral("lblDocumentNo"), lytHeader, 18, true);
    lblDocumentDate = DocDetailLabel(QStringLiteral("lblDocumentDate"), lytHeader);
    lblStatus = DocDetailLabel(QStringLiteral("lblStatus"), lytHeader, 0, true);
    // The status keeps this red because it is left out of the loop further down that gives the
    // other header and entity labels the configured font colour.
    TAppStyle::SetTextColor(lblStatus, QColor(0xC7, 0x00, 0x39));
    header->addWidget(lblDocumentName, 0, 0);
    header->addWidget(lblStatus, 0, 1, Qt::AlignRight);
    header->addWidget(lblDocumentNo, 1, 0);
    header->addWidget(lblDocumentDate, 1, 1, Qt::AlignRight);
    lay->addWidget(lytHeader);
    // Issuer and customer
    lytEntities = new QWidget(this);
    auto* entities = new QGridLayout(lytEntities);
    entities->setContentsMargins(0, 8, 0, 8);
    lblCompanyBusinessName = DocDetailLabel(QStringLiteral("lblCompanyBusinessName"), lytEntities, 0, true);
    lblCompanyName = DocDetailLabel(QStringLiteral("lblCompanyName"), lytEntities);
    lblEntityName = DocDetailLabel(QStringLiteral("lblEntityName"), lytEntities, 0, true);
    lblTaxRegistrationNr = DocDetailLabel(QStringLiteral("lblTaxRegistrationNr"), lytEntities);
    lblEntityCode = DocDetailLabel(QStringLiteral("lblEntityCode"), lytEntities);
    lblStatusUserName = DocDetailLabel(QStringLiteral("lblStatusUserName"), lytEntities);
    entities->addWidget(lblCompanyBusinessName, 0, 0);
    entities->addWidget(lblCompanyName, 1, 0);
    entities->addWidget(lblStatusUserName, 2, 0);
    entities->addWidget(lblEntityName, 0, 1);
    entities->addWidget(lblTaxRegistrationNr, 1, 1);
    entities->addWidget(lblEntityCode, 2, 1);
    lay->addWidget(lytEntities);
    for (QLabel* l : {lblDocumentName, lblDocumentNo, lblDocumentDate, lblCompanyBusinessName, lblCompanyName, lblEntityName,
                      lblTaxRegistrationNr, lblEntityCode, lblStatusUserName})
        TAppStyle::SetTextColor(l, font);
    // Lines
    lytLines = new QWidget(this);
    auto* lines = new QVBoxLayout(lytLines);
    lines->setContentsMargins(0, 0, 0, 0);
    grdInvoiceItems = new TDataGrid(lytLines);
    grdInvoiceItems->setObjectName(QStringLiteral("grdInvoiceItems"));
    // Each grid is bound to its model once. Loading another document changes the models' rows, and
    // ApplyLoaded only chooses which grid is visible.
    grdInvoiceItems->SetGridModel(FViewModel->ItemModel());
    grdInvoiceItems->SetStretchField(QStringLiteral("Description2"));
    grdSettled = new TDataGrid(lytLines);
    grdSettled->setObjectName(QStringLiteral("grdSettled"));
    grdSettled->SetGridModel(FViewModel->SettledModel());
    grdSettled->SetStretchField(QStringLiteral("DocumentNo"));
    for (TDataGrid* g : {grdInvoiceItems, grdSettled}) {
        ConfigGrid(g);
        // Set after ConfigGrid so that the lines stay read-only whatever the shared grid
        // configuration chose.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lines->addWidget(g);
    }
    grdSettled->hide();
    lay->addWidget(lytLines, 1);
    // Footer totals
    lytFooter = new QWidget(this);
    auto* footer = new QGridLayout(lytFooter);
    footer->setContentsMargins(0, 8, 0, 8);
    // Value points at the member that holds the label, so the loop can create the labels and fill
    // the fields from one table.
    struct TTotal {
        const char* Title;
        const char* Name;
        QLabel** Value;
    };
    // Must be null before the loop, which stores the first title it creates here. The field has no
    // initialiser, so the test in the loop would otherwise read an undefined pointer. It also
    // means the withholding entry has to stay first in the table, because ApplyLoaded hides this
    // title for receipts.
    lblTaxHoldTitle = nullptr;
    const TTotal totals[] = {{"Retenção ", "lblTaxHold", &lblTaxHold},       {"Valor Líquido ", "lblNetTotal", &lblNetTotal},
                             {"Descontos ", "lblDiscountTotal", &lblDiscountTotal}, {"IVA ", "lblTaxAmount", &lblTaxAmount},
                             {"TOTAL ", "lblGrossTotal", &lblGrossTotal}};
    int column = 0;
    for (const TTotal& t : totals) {
        // The titles hold accented characters and go through UTF-8; the object names are plain
        // ASCII. With the currency code EUR the fourth title reads "IVA (EUR)".
        auto* title = new QLabel(QString::fromUtf8(t.Title) + QStringLiteral("(%1)").arg(currency), lytFooter);
        *t.Value = DocDetailLabel(QString::fromLatin1(t.Name), lytFooter, 0, true);
        footer->addWidget(title, 0, column);
        footer->addWidget(*t.Value, 1, column);
        if (!lblTaxHoldTitle) lblTaxHoldTitle = title;
        ++column;
    }
    lay->addWidget(lytFooter);
    // Buttons
    auto* buttons = new QHBoxLayout;
    btnBack = new QPushButton(QStringLiteral("Voltar"), this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnOptions = new QPushButton(QStringLiteral("Opções ▾"), this);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    buttons->addWidget(btnBack);
    buttons->addStretch(1);
    buttons->addWidget(btnOptions);
    lay->addLayout(buttons);
    btnBack->setVisible(FOptions.ConfigForSale);
    btnBack->setEnabled(FOptions.ConfigForSale);
    // Off until the rules say otherwise. This is also the state ApplyMenuRules hands to MenuRules
    // as the current one on its first run.
    btnOptions->setEnabled(false);

    // Options menu
    pppOptions = new QFrame(this);
    pppOptions->setObjectName(QStringLiteral("pppOptions"));
    pppOptions->setFrameShape(QFrame::StyledPanel);
    pppOptions->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppOptions);
    lbiInvItemEntity = DocDetailMenuEntry(QStringLiteral("lbiInvItemEntity"), QStringLiteral("Associar Colaboradores"), pppOptions);
    lbiCancelDoc = DocDetailMenuEntry(QStringLiteral("lbiCancelDoc"), QStringLiteral("Anular documento"), pppOptions);
    lbiPayment = DocDetailMenuEntry(QStringLiteral("lbiPayment"), QStringLiteral("Emitir recibo"), pppOptions);
    lbiCreditNote = DocDetailMenuEntry(QStringLiteral("lbiCreditNote"), QStringLiteral("Emitir nota de crédito"), pppOptions);
    lbiPrintOptions = DocDetailMenuEntry(QStringLiteral("lbiPrintOptions"), QStringLiteral("Opções de impressão"), pppOptions);
    lbiPrint = DocDetailMenuEntry(QStringLiteral("lbiPrint"), QStringLiteral("Imprimir"), pppOptions);
    lbiSendEmail = DocDetailMenuEntry(QStringLiteral("lbiSendEmail"), QStringLiteral("Enviar por email"), pppOptions);
    for (QPushButton* b : {lbiInvItemEntity, lbiCancelDoc, lbiPayment, lbiCreditNote, lbiPrintOptions, lbiPrint, lbiSendEmail})
        menu->addWidget(b);
    pppOptions->hide();

    // Overlays: the editors, the print options, the preview, cancellation and staff.
    gplCreditNote = DocDetailOverlay(QStringLiteral("gplCreditNote"), this);
    // Called when the credit note editor is done. False means nothing was issued, so the panel
    // just closes; true reloads the document, since its figures may have changed, and tells the
    // host tab.
    frmCreditNote = new TFrameCreditNoteCRUD(gplCreditNote, [this](bool aIssued) {
        gplCreditNote->hide();
        if (!aIssued) return;
        ShowBaseSaveOk();
        FViewModel->Reload();
        Broadcast();
    });
    gplCreditNote->layout()->addWidget(frmCreditNote);
    gplPayment = DocDetailOverlay(QStringLiteral("gplPayment"), this);
    frmPayment = new TFramePaymentV2CRUD(gplPayment, [this](bool aIssued) {
        gplPayment->hide();
        if (!aIssued) return;
        ShowBaseSaveOk();
        FViewModel->Reload();
        Broadcast();
    });
    gplPayment->layout()->addWidget(frmPayment);
    gplPrintOptions = DocDetailOverlay(QStringLiteral("gplPrintOptions"), this);
    // The first callback closes the panel, the second prints with the chosen filter. PrintDocument
    // hides the panel itself, so the second one need not.
    frmPrintDocumen = new TFramePrintDocumen(
        gplPrintOptions, [this] { ShowOverlay(gplPrintOptions, false); }, [this](const TPrinterFilter& aFilter) { PrintDocument(aFilter); });
    gplPrintOptions->layout()->addWidget(frmPrintDocumen);
    gplPrintPreview = DocDetailOverlay(QStringLiteral("gplPrintPreview"), this);
    frmReportPreview = new TFrameReportPreview(gplPrintPreview);
    gplPrintPreview->layout()->addWidget(frmReportPreview);
    // Closing the preview is what lets the printer go on to its next copy. Printer() is evaluated
    // at that moment, from the kind of document then shown.
    frmReportPreview->SetOnClose([this] {
        gplPrintPreview->hide();
        Printer()->NextCopy();
    });
    // On confirmation the content blocks are hidden while the cancellation runs. The Cancelled and
    // ActionFailed handlers bring them back through ApplyLoaded and close this panel.
    frmCancel = new TFrameDocumenCancel(
        this,
        [this](const QString& aReason) {
            lytHeader->hide();
            lytEntities->hide();
            lytFooter->hide();
            lytLines->hide();
            FViewModel->Cancel(TSysVarSettingsVantor::GetInstance().CompanyId(), aReason);
        },
        [this] { ShowOverlay(frmCancel, false); });
    frmCancel->hide();
    frmStaff = new TFrameDocumenStaff(
        this, FViewModel,
        [this] {
            // Has to come before the hiding: with no save started, no signal would follow to show
            // the blocks again.
            if (FViewModel->Kind() != TDocumenDetailKind::Invoice) return;
            lytHeader->hide();
            lytEntities->hide();
            lytFooter->hide();
            lytLines->hide();
            FViewModel->UpdateEntities();
        },
        [this] { ShowOverlay(frmStaff, false); });
    frmStaff->hide();
    // The editors' previews cover the whole detail.
    for (QFrame* preview : {frmCreditNote->PrintPreviewPanel(), frmPayment->PrintPreviewPanel()}) {
        // Reparented from the editors to the detail so they are not clipped to the editor's
        // overlay. The explicit hide keeps them from appearing together with the detail when it is
        // first shown.
        preview->setParent(this);
        preview->hide();
    }

    connect(btnOptions, &QPushButton::clicked, this, &TFrameDocumenDetail::ToggleMenu);
    connect(btnBack, &QPushButton::clicked, this, [this] {
        if (FOptions.ConfigForSale && FBackShortcut) FBackShortcut();
    });
    connect(lbiInvItemEntity, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiInvItemEntityClick);
    connect(lbiCancelDoc, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiCancelDocClick);
    connect(lbiPayment, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiPaymentClick);
    connect(lbiCreditNote, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiCreditNoteClick);
    connect(lbiPrintOptions, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiPrintOptionsClick);
    connect(lbiPrint, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiPrintClick);
    connect(lbiSendEmail, &QPushButton::clicked, this, &TFrameDocumenDetail::lbiSendEmailClick);

    connect(FViewModel, &TViewModelDocumenDetail::Loaded, this, &TFrameDocumenDetail::ApplyLoaded);
    // A failed load also goes through ApplyLoaded, because RefreshFrame hid the blocks and nothing
    // else would show them. The message comes after, over a restored screen.
    connect(FViewModel, &TViewModelDocumenDetail::LoadFailed, this, [this](const QString& aText) {
        ApplyLoaded();
        ShowBaseInfoMessage(aText);
    });
    // Both outcomes close the panel and restore the blocks. A refusal then shows its text and
    // stops, so DocumentsChanged goes out only for an accepted cancellation.
    connect(FViewModel, &TViewModelDocumenDetail::Cancelled, this, [this](bool aAccepted, const QString& aText) {
        ShowOverlay(frmCancel, false);
        ApplyLoaded();
        if (!aAccepted) {
            ShowBaseInfoMessage(aText);
            return;
        }
        Broadcast();
    });
    // Staff changes are not broadcast: the host tab hears only of cancellations, receipts and
    // credit notes.
    connect(FViewModel, &TViewModelDocumenDetail::StaffSaved, this, [this](bool aAccepted, const QString& aText) {
        ShowOverlay(frmStaff, false);
        ApplyLoaded();
        if (!aAccepted) ShowBaseInfoMessage(aText);
    });
    // The signal does not say which action failed, so both panels are closed; hiding one that is
    // already hidden does nothing.
    connect(FViewModel, &TViewModelDocumenDetail::ActionFailed, this, [this](const QString& aText) {
        ShowOverlay(frmCancel, false);
        ShowOverlay(frmStaff, false);
        ApplyLoaded();
        ShowBaseInfoMessage(aText);
    });
    for (TSettlementPrinter* p : {FInvoicePrinter, FPaymentPrinter}) {
        connect(p, &TSettlementPrinter::Preview, this, &TFrameDocumenDetail::ReportPreview);
        // One more issue of the document once a print went out; a failed one is none.
        connect(p, &TSettlementPrinter::PrintIssued, this, [this](int) { FViewModel->AddIssued(); });
        connect(p, &TSettlementPrinter::Failed, this, [this](const QString& aText) { ShowBaseInfoMessage(aText); });
        connect(p, &TSettlementPrinter::EmailSent, this, [this] { ShowBaseSaveOkWithText(QStringLiteral("Enviado com sucesso!")); });
        connect(p, &TSettlementPrinter::EmailFailed, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    }
    ApplyMenuRules();
    // Last on purpose, since the signals that answer the load must already be connected.
    RefreshFrame(aDocumen, FOptions.ConvertToCreditNote);
}

TFrameDocumenDetail::~TFrameDocumenDetail() = default;

// KindOf reads the record and writes its id through the pointer; the id stays 0 if nothing is
// written. The blocks are hidden so the previous document is not seen while this one loads.
void TFrameDocumenDetail::RefreshFrame(TDBObject* aDocumen, bool aConvertToCreditNote) {
    qint32 id = 0;
    const TDocumenDetailKind kind = TViewModelDocumenDetail::KindOf(aDocumen, &id);
    // Only remembered here, because the credit note needs the loaded invoice and its total.
    // ApplyLoaded opens it. For any other kind the request is dropped.
    FConvertPending = aConvertToCreditNote && kind == TDocumenDetailKind::Invoice;
    lytHeader->hide();
    lytEntities->hide();
    lytFooter->hide();
    lytLines->hide();
    FViewModel->LoadById(kind, id);
}

// Repaints everything from the view model and may run any number of times for the same document.
// Any path that hides the content blocks must end here, or they stay hidden.
void TFrameDocumenDetail::ApplyLoaded() {
    const TDocumenDetailKind kind = FViewModel->Kind();
    const bool invoice = kind == TDocumenDetailKind::Invoice;
    lblDocumentName->setText(FViewModel->DocumentName());
    lblDocumentNo->setText(FViewModel->DocumentNo());
    // Without a date the prefix is dropped too, so the label does not read "Emitido em: " with
    // nothing after it. The three prefixed labels below do the same when the kind is None.
    lblDocumentDate->setText(FViewModel->DocumentDate().isEmpty() ? QString() : QStringLiteral("Emitido em: ") + FViewModel->DocumentDate());
    lblStatus->setText(FViewModel->StatusDescription());
    lblCompanyBusinessName->setText(FViewModel->CompanyBusinessName());
    lblCompanyName->setText(FViewModel->CompanyName());
    lblEntityName->setText(FViewModel->EntityName());
    lblTaxRegistrationNr->setText(kind == TDocumenDetailKind::None ? QString() : QStringLiteral("Nº Contribuinte: ") + FViewModel->TaxRegistrationNr());
    lblEntityCode->setText(kind == TDocumenDetailKind::None ? QString() : QStringLiteral("Código de cliente: ") + FViewModel->EntityCode());
    lblStatusUserName->setText(kind == TDocumenDetailKind::None ? QString() : QStringLiteral("Emitido por: ") + FViewModel->StatusUserName());
    // A receipt shows no withholding, so title and value are hidden together. Both are set on
    // every run because the same frame may show an invoice next.
    lblTaxHoldTitle->setVisible(kind != TDocumenDetailKind::Payment);
    lblTaxHold->setVisible(kind != TDocumenDetailKind::Payment);
    lblTaxHold->setText(FViewModel->MoneyText(FViewModel->TaxHoldAmount()));
    lblNetTotal->setText(FViewModel->MoneyText(FViewModel->NetTotal()));
    lblDiscountTotal->setText(FViewModel->MoneyText(FViewModel->DiscountTotal()));
    lblTaxAmount->setText(FViewModel->MoneyText(FViewModel->TaxAmount()));
    lblGrossTotal->setText(FViewModel->MoneyText(FViewModel->GrossTotal()));
    // Exactly one grid is visible. With no document it is the items grid, disabled below when it
    // has no rows.
    grdInvoiceItems->setVisible(kind != TDocumenDetailKind::Payment);
    grdSettled->setVisible(kind == TDocumenDetailKind::Payment);
    grdInvoiceItems->setEnabled(grdInvoiceItems->HasDataRows());
    grdSettled->setEnabled(grdSettled->HasDataRows());
    if (invoice) grdInvoiceItems->SelectFirstRow();
    else if (kind == TDocumenDetailKind::Payment) grdSettled->SelectFirstRow();
    ApplyMenuRules();
    lytHeader->show();
    lytEntities->show();
    lytFooter->show();
    lytLines->show();
    if (FConvertPending && invoice) {
        // Cleared before the click, so that the ApplyLoaded that follows a reload does not trigger
        // it again. The click's toggle would then act on a request already served.
        FConvertPending = false;
        lbiCreditNoteClick();
    }
    // Also drops a request whose load did not end in an invoice, so it cannot fire on a later
    // document.
    FConvertPending = false;
}

void TFrameDocumenDetail::ApplyMenuRules() {
    // The present enabled states are an input to the rules, so the result can depend on the
    // previous run as well as on the document. The values are positional and must follow the field
    // order of TDocumenDetailMenu. One print entry stands for three, because they are always
    // switched together below.
    TDocumenDetailMenu current{lbiInvItemEntity->isEnabled(), lbiCancelDoc->isEnabled(), lbiPayment->isEnabled(),
                               lbiCreditNote->isEnabled(),    lbiPrint->isEnabled(),     btnOptions->isEnabled()};
    const TDocumenDetailMenu m = TViewModelDocumenDetail::MenuRules(FViewModel->Kind(), FIsForSupplie, current, FViewModel->PendingValue());
    lbiInvItemEntity->setEnabled(m.Staff);
    lbiCancelDoc->setEnabled(m.Cancel);
    lbiPayment->setEnabled(m.Receipt);
    lbiPayment->setVisible(m.ReceiptShown);
    lbiCreditNote->setEnabled(m.CreditNote);
    for (QPushButton* b : {lbiPrintOptions, lbiPrint, lbiSendEmail}) b->setEnabled(m.Printing);
    btnOptions->setEnabled(m.Options);
}

// The flag is an input to the menu rules, hence the immediate rerun. The receipt and credit note
// clicks read it again when they happen.
void TFrameDocumenDetail::SetIsForSupplie(bool aValue) {
    FIsForSupplie = aValue;
    ApplyMenuRules();
}

void TFrameDocumenDetail::SetReceiptCaption(const QString& aCaption) { lbiPayment->setText(aCaption); }

// The roles must be held for the action to pass, despite the "Denied" in the option names. A
// second role of 0 means there is none: with the default options, staff checks 500 alone, while
// cancellation needs both 500 and 515.
bool TFrameDocumenDetail::Allowed(quint16 aFirst, quint16 aSecond) const {
    return TSysVarPermissions::HasRolesUIPermission(aFirst) && (aSecond == 0 || TSysVarPermissions::HasRolesUIPermission(aSecond));
}

void TFrameDocumenDetail::ToggleMenu() {
    if (pppOptions->isVisible()) {
        CloseMenu();
        return;
    }
    // The height is measured at each opening because the rules can hide the receipt entry, which
    // shortens the menu.
    const QSize size(260, pppOptions->sizeHint().height());
    // Opens upwards from the button's right end; both are children of this frame, so they share
    // coordinates. With the button's top right at (783, 560) and a height of 290, the menu starts
    // at (523, 270) and its last row is 559, just above the button.
    pppOptions->setGeometry(QRect(btnOptions->geometry().topRight() - QPoint(size.width(), size.height()), size));
    PopupRule::Follow(pppOptions, btnOptions);
    pppOptions->show();
    pppOptions->raise();
}

void TFrameDocumenDetail::CloseMenu() { pppOptions->hide(); }

// Showing also repositions and raises, so calling it again for a visible panel is how it is
// refitted. Large panels fill the frame less 8 pixels a side, the others are 520 by 400 and
// centred. In a 1000 by 700 frame a small one starts at (239, 149); in a 400 by 300 frame the
// intersection cuts it to the whole frame.
void TFrameDocumenDetail::ShowOverlay(QWidget* aPanel, bool aShow) {
    if (!aShow) {
        aPanel->hide();
        return;
    }
    const QRect area = rect();
    if (aPanel == gplPrintPreview || aPanel == gplCreditNote || aPanel == gplPayment) aPanel->setGeometry(area.adjusted(8, 8, -8, -8));
    else aPanel->setGeometry(QRect(area.center() - QPoint(260, 200), QSize(520, 400)).intersected(area));
    aPanel->show();
    aPanel->raise();
}

void TFrameDocumenDetail::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // No layout manages the overlays, so the visible ones are refitted here. Since ShowOverlay
    // raises each, the list order is also the stacking order after a resize, with the staff panel
    // on top.
    for (QWidget* panel : {static_cast<QWidget*>(gplCreditNote), static_cast<QWidget*>(gplPayment), static_cast<QWidget*>(gplPrintPreview),
                           static_cast<QWidget*>(gplPrintOptions), static_cast<QWidget*>(frmCancel), static_cast<QWidget*>(frmStaff)})
        if (panel->isVisible()) ShowOverlay(panel, true);
}

void TFrameDocumenDetail::lbiInvItemEntityClick() {
    CloseMenu();
    if (!Allowed(FOptions.DeniedRoleUI)) {
        ShowBaseInfoMessage(kDocDetailNoPermission);
        return;
    }
    // Reset before showing, so a choice left from an earlier opening is not seen.
    frmStaff->Reset();
    ShowOverlay(frmStaff, true);
}

void TFrameDocumenDetail::lbiCancelDocClick() {
    CloseMenu();
    if (!Allowed(FOptions.DeniedRoleUI, FOptions.DeniedRoleUICanDeleteSalesDocuments)) {
        ShowBaseInfoMessage(kDocDetailNoPermission);
        return;
    }
    frmCancel->Reset();
    ShowOverlay(frmCancel, true);
}

void TFrameDocumenDetail::lbiPaymentClick() {
    CloseMenu();
    // The view model decides from the permission and the amount still pending; this method only
    // turns the answer into a message or goes on.
    switch (TViewModelDocumenDetail::ReceiptAction(Allowed(FOptions.DeniedRoleUI), FViewModel->PendingValue())) {
    case TDocumenDetailAction::NoPermission: ShowBaseInfoMessage(kDocDetailNoPermission); return;
    case TDocumenDetailAction::FullySettled: ShowBaseInfoMessage(QStringLiteral("O documento já foi totalmente liquidado.")); return;
    default: break;
    }
    // The entry works as a toggle: choosing it with the editor open closes the editor without
    // issuing anything.
    if (gplPayment->isVisible()) {
        gplPayment->hide();
        return;
    }
    ShowOverlay(gplPayment, true);
    frmPayment->RefreshFrame(FViewModel->EntityId(), {FViewModel->InvoiceView()}, FIsForSupplie);
}

// Also called by ApplyLoaded for a pending conversion, which therefore passes the same permission
// and amount checks as a click.
void TFrameDocumenDetail::lbiCreditNoteClick() {
    CloseMenu();
    switch (TViewModelDocumenDetail::CreditNoteAction(FIsForSupplie, Allowed(FOptions.DeniedRoleUI, FOptions.DeniedRoleUICanCreateCreditNotes),
                                                       FViewModel->GrossTotal())) {
    case TDocumenDetailAction::ComingSoon: ShowBaseInfoMessage(QStringLiteral("Brevemente disponível!")); return;
    case TDocumenDetailAction::NoPermission: ShowBaseInfoMessage(kDocDetailNoPermission); return;
    // Ends without a message, unlike the two refusals above.
    case TDocumenDetailAction::Nothing: return;
    default: break;
    }
    if (gplCreditNote->isVisible()) {
        gplCreditNote->hide();
        return;
    }
    frmCreditNote->RefreshFrame(FViewModel->InvoiceView());
    ShowOverlay(gplCreditNote, true);
}

// Anything that is not a receipt gets the invoice printer, including no document at all, so
// printing and e-mail check for None before they use it.
TSettlementPrinter* TFrameDocumenDetail::Printer() const {
    return FViewModel->Kind() == TDocumenDetailKind::Payment ? FPaymentPrinter : FInvoicePrinter;
}

void TFrameDocumenDetail::lbiPrintOptionsClick() {
    CloseMenu();
    if (gplPrintOptions->isVisible()) {
        ShowOverlay(gplPrintOptions, false);
        return;
    }
    // Passes the number the next issue will have: after two issues, 3.
    frmPrintDocumen->RefreshFrame(FViewModel->Issued() + 1);
    ShowOverlay(gplPrintOptions, true);
}

void TFrameDocumenDetail::lbiPrintClick() {
    CloseMenu();
    // No filter here, in contrast to the print options panel, which hands over the one the user
    // chose.
    PrintDocument(std::nullopt);
}

void TFrameDocumenDetail::PrintDocument(std::optional<TPrinterFilter> aFilter) {
    ShowOverlay(gplPrintOptions, false);
    if (FViewModel->Kind() == TDocumenDetailKind::None) return;
    Printer()->Print(FViewModel->DocumentId(), aFilter);
}

void TFrameDocumenDetail::lbiSendEmailClick() {
    CloseMenu();
    if (FViewModel->Kind() == TDocumenDetailKind::None) return;
    // The outcome arrives later through the EmailSent or EmailFailed signal connected in the
    // constructor.
    Printer()->SendEmail(FViewModel->DocumentId());
}

// Reached from either printer's Preview signal. The credit note panel is hidden; other open panels
// are simply covered, since ShowOverlay raises the preview.
void TFrameDocumenDetail::ReportPreview(std::shared_ptr<TPrintedFile> aFile) {
    gplCreditNote->hide();
    ShowOverlay(gplPrintPreview, true);
    frmReportPreview->RefreshFrame(std::move(aFile), QString());
}

// The open lists and editors were told by the view model that wrote; the
// tab that hosts this detail hears it here.
void TFrameDocumenDetail::Broadcast() { emit DocumentsChanged(); }

void TFrameDocumenDetail::DestroyFrame(QWidget*) {
    // Passes the container of this frame, not the argument. The host may delete that container and
    // this frame with it, so no member may be used after the call. Without a host nothing happens.
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// Only hides the panel; the step to the next copy belongs to the preview's own close callback.
void TFrameDocumenDetail::CloseReportPreview() { gplPrintPreview->hide(); }
void TFrameDocumenDetail::HideBrowser() { frmReportPreview->HideBrowser(); }
void TFrameDocumenDetail::UnHideBrowser() { frmReportPreview->UnHideBrowser(); }
