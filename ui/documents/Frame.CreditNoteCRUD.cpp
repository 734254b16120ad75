/*
 * Builds the credit note panel and runs it as a chain of callbacks around one issue request.
 * RefreshFrame hands an invoice to the view model and resets the widgets; edits then go into the
 * view model, whose Changed signal brings the total and the refund mechanism's name back to the
 * screen. ConvertToCredit and SendEmailClick set the flags that say what follows, disable the
 * issuing buttons and start the request. The Issued handler reads those flags and e-mails, prints
 * or closes, while a refusal or IssueFailed gives the buttons back with a message. The host learns
 * the end through FClose.
 */
#include "Frame.CreditNoteCRUD.h"

#include "Frame.PrintDocumen.h"
#include "Frame.ReportPreview.h"
#include "Grid.View.h"
#include "Print.Settlement.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.CrediteNoteCRUD.h"

#include "DB.Schema.Views.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name passed in equals the member's name at each call here, so a button can be found
// by that name. The parent owns the button.
QPushButton* CreditNoteButton(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    b->setMinimumHeight(34);
    return b;
}

}  // namespace

TFrameCreditNoteCRUD::TFrameCreditNoteCRUD(QWidget* aOwner, TClose aClose)
    : TfrFrame(aOwner), FClose(std::move(aClose)), FViewModel(new TViewModelCrediteNoteCRUD(this)),
      FPrinter(new TSettlementPrinter(TSettlementPrintKind::Invoice, this)) {
    setObjectName(QStringLiteral("TFrameCreditNoteCRUD"));
    WatchTasks(&FViewModel->Tasks());
    WatchTasks(&FPrinter->Tasks());
    // A plain child widget paints no background of its own, so without this the palette colour
    // below would have no effect and the document underneath would show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(pal);
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();

    auto* lay = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("NOTA DE CRÉDITO"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    btnClose = CreditNoteButton(QStringLiteral("btnClose"), QStringLiteral("✕"), this);
    // Shown over the document: Escape closes it as its close button does.
    PopupRule::FollowCloseButton(this, btnClose);
    head->addWidget(title, 1);
    head->addWidget(btnClose);
    lay->addLayout(head);
    auto* instruction = new QHBoxLayout;
    instruction->addWidget(new QLabel(QStringLiteral("Selecione os planos/produtos que pretende devolver"), this), 1);
    btnMarkAll = CreditNoteButton(QStringLiteral("btnMarkAll"), QStringLiteral("Todas"), this);
    btnMarkAll->setCheckable(true);
    btnMarkAll->setChecked(true);
    instruction->addWidget(btnMarkAll);
    lay->addLayout(instruction);
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    // The grid works on the view model's own line model; no rows are copied here, so SetInvoice
    // and MarkAllRows need no code in this frame to refill it.
    grdData->SetGridModel(FViewModel->LineModel());
    grdData->SetStretchField(QStringLiteral("Description"));
    ConfigGrid(grdData);
    lay->addWidget(grdData, 1);
    lay->addWidget(new QLabel(QStringLiteral("Motivo para emissão da nota de crédito"), this));
    edtReason = new QLineEdit(this);
    edtReason->setObjectName(QStringLiteral("edtReason"));
    // The limit comes from the view model, and QLineEdit also cuts pasted text to it, so the field
    // cannot hold a longer reason.
    edtReason->setMaxLength(TViewModelCrediteNoteCRUD::kReasonLength);
    lay->addWidget(edtReason);
    lay->addWidget(new QLabel(QStringLiteral("Meio de devolução"), this));
    auto* refund = new QHBoxLayout;
    btnPayMechId = CreditNoteButton(QStringLiteral("btnPayMechId"), QString(), this);
    chkNoPayMech = new QCheckBox(QStringLiteral("Guardar valor em crédito na conta corrente"), this);
    chkNoPayMech->setObjectName(QStringLiteral("chkNoPayMech"));
    btnChangePayTermInfo = CreditNoteButton(QStringLiteral("btnChangePayTermInfo"), QStringLiteral("i"), this);
    refund->addWidget(btnPayMechId, 1);
    refund->addWidget(chkNoPayMech);
    refund->addWidget(btnChangePayTermInfo);
    lay->addLayout(refund);
    lbPayMech = new QListWidget(this);
    lbPayMech->setObjectName(QStringLiteral("lbPayMech"));
    // This list stays in the layout: hidden it takes no room, shown it pushes the widgets below it
    // down, unlike the floating menu further on.
    lbPayMech->hide();
    lay->addWidget(lbPayMech);
    lblHint = new QLabel(TViewModelCrediteNoteCRUD::CreditHint(), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    lblHint->hide();
    lay->addWidget(lblHint);
    auto* total = new QHBoxLayout;
    // False matches the refund check box, which starts unticked; its toggled handler sets the
    // title again at each change.
    lblTotalTitle = new QLabel(TViewModelCrediteNoteCRUD::TotalTitle(false, currency), this);
    lblTotalTitle->setObjectName(QStringLiteral("lblTotalTitle"));
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(bold);
    total->addWidget(lblTotalTitle);
    total->addStretch(1);
    total->addWidget(lblTotal);
    lay->addLayout(total);
    auto* buttons = new QHBoxLayout;
    btnConfirm = CreditNoteButton(QStringLiteral("btnConfirm"), QStringLiteral("Imprimir"), this);
    btnShortcut = CreditNoteButton(QStringLiteral("btnShortcut"), QStringLiteral("▾"), this);
    buttons->addStretch(1);
    buttons->addWidget(btnConfirm);
    buttons->addWidget(btnShortcut);
    lay->addLayout(buttons);
    pppOtherOptionsMenu = new QFrame(this);
    pppOtherOptionsMenu->setObjectName(QStringLiteral("pppOtherOptionsMenu"));
    auto* menu = new QVBoxLayout(pppOtherOptionsMenu);
    lbiConfirmAndSendEmail = CreditNoteButton(QStringLiteral("lbiConfirmAndSendEmail"), QStringLiteral("Enviar por e-Mail"), pppOtherOptionsMenu);
    lbiConfirmWithoutPrint = CreditNoteButton(QStringLiteral("lbiConfirmWithoutPrint"), QStringLiteral("Concluir sem imprimir"), pppOtherOptionsMenu);
    lbiConfirmAdvanced = CreditNoteButton(QStringLiteral("lbiConfirmAdvanced"), QStringLiteral("Alterar impressora"), pppOtherOptionsMenu);
    for (QPushButton* b : {lbiConfirmAndSendEmail, lbiConfirmWithoutPrint, lbiConfirmAdvanced}) menu->addWidget(b);
    // A menu over the dialog, above its button: in the layout it took the
    // lines' room.
    pppOtherOptionsMenu->setAutoFillBackground(true);
    pppOtherOptionsMenu->setFrameShape(QFrame::StyledPanel);
    pppOtherOptionsMenu->hide();

    gplPrintOptions = new QFrame(this);
    gplPrintOptions->setObjectName(QStringLiteral("gplPrintOptions"));
    auto* po = new QVBoxLayout(gplPrintOptions);
    // The first callback closes the printer options, the second issues the note with the printer
    // settings chosen there. ConvertToCredit hides the options itself once it accepts the request,
    // so after a refusal they stay open.
    frmPrintDocumen = new TFramePrintDocumen(
        gplPrintOptions, [this] { gplPrintOptions->hide(); },
        [this](const TPrinterFilter& aFilter) { ConvertToCredit(true, aFilter); });
    po->addWidget(frmPrintDocumen);
    gplPrintOptions->hide();
    gplPrintPreview = new QFrame(this);
    gplPrintPreview->setObjectName(QStringLiteral("gplPrintPreview"));
    auto* pp = new QVBoxLayout(gplPrintPreview);
    pp->setContentsMargins(0, 0, 0, 0);
    frmReportPreview = new TFrameReportPreview(gplPrintPreview);
    pp->addWidget(frmReportPreview);
    gplPrintPreview->hide();
    // The preview is hidden before the next copy is asked for: if that copy is previewed too,
    // ShowPreview shows this same frame again, and hiding it afterwards would take the new copy
    // off the screen.
    frmReportPreview->SetOnClose([this] {
        gplPrintPreview->hide();
        FPrinter->NextCopy();
    });

    connect(btnClose, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so each use of FClose tests it first and the
        // panel also works without a callback.
        if (FClose) FClose(false);
    });
    // textEdited reports typing but not clear() or setText(), so RefreshFrame can empty the field
    // without SetReason being called.
    connect(edtReason, &QLineEdit::textEdited, this, [this](const QString& aText) { FViewModel->SetReason(aText); });
    connect(FViewModel, &TViewModelCrediteNoteCRUD::Changed, this, &TFrameCreditNoteCRUD::RefreshTotal);
    // A checkable button flips before clicked is sent, so aChecked is the new state: the first
    // click after a refresh arrives as false and unmarks all rows. RefreshFrame's setChecked(true)
    // sends no clicked and so marks nothing by itself.
    connect(btnMarkAll, &QPushButton::clicked, this, [this](bool aChecked) {
        FViewModel->MarkAllRows(aChecked);
        grdData->SelectFirstRow();
    });
    // toggled also fires for changes made by code, so RefreshFrame's setChecked(false) runs this
    // when the box was ticked, and restores the title and clears the mechanism. When the box was
    // already clear it does not run.
    connect(chkNoPayMech, &QCheckBox::toggled, this, [this](bool aChecked) {
        btnPayMechId->setEnabled(!aChecked);
        lbPayMech->hide();
        lblTotalTitle->setText(TViewModelCrediteNoteCRUD::TotalTitle(aChecked, TSysVarSettingsVantor::GetInstance().CurrencyCode()));
        // Either way the mechanism is empty until one is chosen.
        FViewModel->SetPayMech(TViewModelCrediteNoteCRUD::kNone, QString());
    });
    connect(btnChangePayTermInfo, &QPushButton::clicked, this, [this] { lblHint->setVisible(!lblHint->isVisible()); });
    // The button works as a switch: a second click closes the list. Each opening asks for the
    // mechanisms again, and PayMechsLoaded fills the list.
    connect(btnPayMechId, &QPushButton::clicked, this, [this] {
        if (lbPayMech->isVisible()) {
            lbPayMech->hide();
            return;
        }
        FViewModel->LoadPayMechs();
        lbPayMech->show();
    });
    // The list is rebuilt from nothing at each load, with the id kept in the item's user data,
    // since the click handler gets just the item. Marking the current mechanism through
    // setCurrentItem sends no itemClicked, so it does not count as a new choice.
    connect(FViewModel, &TViewModelCrediteNoteCRUD::PayMechsLoaded, this, [this] {
        lbPayMech->clear();
        for (const auto& m : FViewModel->PayMechs()) {
            auto* item = new QListWidgetItem(m.Description, lbPayMech);
            item->setData(Qt::UserRole, m.Id);
            if (FViewModel->CreditNoteView() && FViewModel->CreditNoteView()->PayMechId() == m.Id) lbPayMech->setCurrentItem(item);
        }
    });
    connect(lbPayMech, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) {
        FViewModel->SetPayMech(aItem->data(Qt::UserRole).toInt(), aItem->text());
        lbPayMech->hide();
    });
    PopupRule::Follow(pppOtherOptionsMenu, btnShortcut);
    connect(btnShortcut, &QPushButton::clicked, this, [this] {
        if (pppOtherOptionsMenu->isVisible()) {
            pppOtherOptionsMenu->hide();
            return;
        }
        // The menu is outside the layout, so nothing sizes or places it; both are worked out at
        // each opening, as the panel may have been resized since the last one.
        pppOtherOptionsMenu->adjustSize();
        const QSize size = pppOtherOptionsMenu->sizeHint().expandedTo(pppOtherOptionsMenu->minimumSizeHint());
        // The top right corner of the button, in panel coordinates. The menu's right edge is set
        // against it and the menu ends where the button begins: with the corner at (600, 500) and
        // a menu of 180 by 130, its top left is (420, 370), before Inside is applied with the
        // panel's rectangle.
        const QPoint corner = btnShortcut->mapTo(this, QPoint(btnShortcut->width(), 0));
        pppOtherOptionsMenu->setGeometry(
            PopupRule::Inside(QRect(QPoint(corner.x() - size.width(), corner.y() - size.height()), size), rect()));
        pppOtherOptionsMenu->show();
        pppOtherOptionsMenu->raise();
    });
    connect(btnConfirm, &QPushButton::clicked, this, [this] { ConvertToCredit(true, std::nullopt); });
    connect(lbiConfirmWithoutPrint, &QPushButton::clicked, this, [this] { ConvertToCredit(false, std::nullopt); });
    connect(lbiConfirmAndSendEmail, &QPushButton::clicked, this, &TFrameCreditNoteCRUD::SendEmailClick);
    connect(lbiConfirmAdvanced, &QPushButton::clicked, this, [this] {
        pppOtherOptionsMenu->hide();
        if (gplPrintOptions->isVisible()) {
            gplPrintOptions->hide();
            return;
        }
        frmPrintDocumen->RefreshFrame(1);
        // Leaves a sixth of the panel free on each side: a panel of 900 by 600 gives options of
        // 600 by 400 placed at (150, 100).
        gplPrintOptions->setGeometry(rect().adjusted(width() / 6, height() / 6, -width() / 6, -height() / 6));
        gplPrintOptions->show();
        gplPrintOptions->raise();
    });

    // The second half of ConvertToCredit and SendEmailClick, reached when the server has answered.
    // A refusal keeps the panel open with the user's input, so the request can be corrected and
    // sent again. After a success the e-mail flag is tested first, then the print flag; with
    // neither set the host is told at once that a note was issued.
    connect(FViewModel, &TViewModelCrediteNoteCRUD::Issued, this, [this](bool aSuccess, const QString& aMessage) {
        SetButtonsEnabled(true);
        if (!aSuccess) {
            ShowBaseInfoMessage(aMessage);
            return;
        }
        const qint32 id = FViewModel->CreditNoteId();
        if (FEmailAfterIssue) {
            // Closed once the answer is told (ConnectIssuedDocumentOutcomes).
            SetButtonsEnabled(false);
            FPrinter->SendEmail(id, TSettlementPrinter::EmailFilter(TSysVarSettingsVantor::GetInstance().NumberCopiesInvoice()));
        } else if (FPrintAfterIssue) {
            // ConnectIssuedDocumentOutcomes was given the address of this flag, so it has to be
            // set before Print starts.
            FFirstCopy = true;
            // No stored filter becomes an empty optional, which is what a plain confirm asks for;
            // a filter picked in the printer options is passed as a copy.
            FPrinter->Print(id, FFilter ? std::optional<TPrinterFilter>(*FFilter) : std::nullopt);
        } else if (FClose) {
            FClose(true);
        }
    });
    connect(FViewModel, &TViewModelCrediteNoteCRUD::IssueFailed, this, [this](const QString& aText) {
        SetButtonsEnabled(true);
        ShowBaseInfoMessage(aText);
    });
    // The printer's outcomes come back here: the first callback passes its result on to the host,
    // the second opens the preview with the printed file.
    ConnectIssuedDocumentOutcomes(
        FPrinter, this, &FFirstCopy,
        [this](bool aDone) {
            if (FClose) FClose(aDone);
        },
        [this](std::shared_ptr<TPrintedFile> aFile) { ShowPreview(std::move(aFile)); });
}

// Defined here and not in the header, because FFilter is a unique_ptr to a type the header merely
// declares, and deleting it needs the full type.
TFrameCreditNoteCRUD::~TFrameCreditNoteCRUD() = default;

bool TFrameCreditNoteCRUD::KeepAsCredit() const { return chkNoPayMech->isChecked(); }

// Starts a new request and undoes what the last one left on the screen. SetInvoice goes first,
// since the steps after it read or change the view model's new state: the check box handler,
// HasDataRows and RefreshTotal. A null invoice leaves the issuing buttons disabled.
void TFrameCreditNoteCRUD::RefreshFrame(const TInvoiceView* aInvoiceView) {
    FViewModel->SetInvoice(aInvoiceView);
    edtReason->clear();
    btnMarkAll->setChecked(true);
    chkNoPayMech->setChecked(false);
    // Needed besides the toggled handler, which stays silent when the box was already clear.
    btnPayMechId->setEnabled(true);
    lbPayMech->hide();
    lblHint->hide();
    pppOtherOptionsMenu->hide();
    gplPrintOptions->hide();
    grdData->setEnabled(grdData->HasDataRows());
    grdData->SelectFirstRow();
    // A load that worked gives the buttons back, also after one that failed.
    SetButtonsEnabled(aInvoiceView != nullptr);
    RefreshTotal();
}

// Runs at each Changed signal and at the end of RefreshFrame. Without a credit note view the
// mechanism button is left blank.
void TFrameCreditNoteCRUD::RefreshTotal() {
    lblTotal->setText(FViewModel->GrossTotalText());
    const TCreditNoteView* v = FViewModel->CreditNoteView();
    btnPayMechId->setText(v ? v->PayMechDescription() : QString());
}

// Covers the five buttons that can issue a note or lead to it. The close button is not among them,
// so the panel can still be closed while a request runs.
void TFrameCreditNoteCRUD::SetButtonsEnabled(bool aEnabled) {
    for (QPushButton* b : {btnConfirm, btnShortcut, lbiConfirmAndSendEmail, lbiConfirmWithoutPrint, lbiConfirmAdvanced}) b->setEnabled(aEnabled);
}

// The order matters: a refusal leaves flags, filter and menus untouched, and a running save ends
// the call before the flags it will be answered with are overwritten. The flags are set before the
// view model is called, because the Issued handler reads them.
void TFrameCreditNoteCRUD::ConvertToCredit(bool aPrint, std::optional<TPrinterFilter> aFilter) {
    const QString refusal = FViewModel->Refusal(KeepAsCredit());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (FViewModel->Tasks().IsRunning(QStringLiteral("save"))) return;
    pppOtherOptionsMenu->hide();
    gplPrintOptions->hide();
    FPrintAfterIssue = aPrint;
    FEmailAfterIssue = false;
    // A copy is kept because aFilter ends with this call, while printing starts later, from the
    // Issued handler. A plain confirm resets it, so an earlier printer choice is not used again.
    FFilter = aFilter ? std::make_unique<TPrinterFilter>(*aFilter) : nullptr;
    SetButtonsEnabled(false);
    FViewModel->ConvertToCredit(TSysVarSettingsVantor::GetInstance().CompanyId());
}

// Same path as ConvertToCredit with the e-mail flag set instead. FFilter is left as it is, since
// the e-mail branch of the Issued handler builds its own filter.
void TFrameCreditNoteCRUD::SendEmailClick() {
    const QString refusal = FViewModel->Refusal(KeepAsCredit());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (FViewModel->Tasks().IsRunning(QStringLiteral("save"))) return;
    pppOtherOptionsMenu->hide();
    gplPrintOptions->hide();
    FPrintAfterIssue = false;
    FEmailAfterIssue = true;
    SetButtonsEnabled(false);
    FViewModel->ConvertToCredit(TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameCreditNoteCRUD::ShowPreview(std::shared_ptr<TPrintedFile> aFile) {
    // PrintPreviewPanel() hands this frame out, so a host can give it another parent; the preview
    // fills whichever parent it has at the moment.
    gplPrintPreview->setGeometry(gplPrintPreview->parentWidget() ? gplPrintPreview->parentWidget()->rect() : rect());
    gplPrintPreview->show();
    gplPrintPreview->raise();
    frmReportPreview->RefreshFrame(std::move(aFile), QString());
}
