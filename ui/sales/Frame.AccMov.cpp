/*
 * Runs the panel that ends a sale: choosing payment mechanisms, setting the payment term,
 * withholding tax and choosing how to print, with the host saving the invoice. RefreshFrame resets
 * the panel, shows the document at once and enables the payment buttons when the load answers.
 * Movements are created by the host and shown as lines; each change goes through Recalculate,
 * which asks the host for totals and draws them from the view model. The footer button follows the
 * active tab and the payment term. The last steps run from ConfirmStep through FinishOption or the
 * print options to Finish.
 */
#include "Frame.AccMov.h"
#include "Sys.FormatSettings.h"

#include "Frame.DateBox.h"

#include "AccMov.Shortcuts.h"
#include "DB.Schema.h"
#include "Document.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.AccMovItem.h"
#include "Frame.InvItemEntity.h"
#include "Frame.InvoiceEntityInfo.h"
#include "Frame.PrintDocumen.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"
#include "Ui.NumberBox.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Checked in PayTermChanged when the user chooses to pay later; without it the choice goes back to
// ready payment.
constexpr quint16 kAccMovPayLaterPermission = 517;

QLabel* AccMovPanelLabel(QWidget* aParent, const char* aName, const QString& aText, bool aBold = false) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    if (aBold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The object name matters for the payment buttons: ResetPanel and FillShortcuts find them by the
// names in PayMechShortcutTable and use the result untested. A button renamed only here would give
// them a null pointer.
QPushButton* AccMovPanelButton(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setMinimumHeight(40);
    return b;
}

// The range starts at 0, so a negative value set from code is shown as 0, and values are rounded
// to two decimals. Read-only boxes still accept setValue.
QDoubleSpinBox* AccMovPanelNumber(QWidget* aParent, const char* aName, bool aReadOnly) {
    auto* n = new TNumberBox(aParent);
    n->setObjectName(QString::fromLatin1(aName));
    n->setDecimals(2);
    n->setRange(0, 999999999);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setReadOnly(aReadOnly);
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return n;
}

// A child widget paints its palette's window colour only with autoFillBackground on; without it
// the overlays would let the widgets beneath show through.
void AccMovPanelFill(QWidget* aWidget, const char* aSetting, const QColor& aDefault) {
    aWidget->setAutoFillBackground(true);
    QPalette p = aWidget->palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor(aSetting, aDefault));
    aWidget->setPalette(p);
}

// With the currency code EUR, "TOTAL" becomes "TOTAL (EUR)".
QString AccMovCurrencyCaption(const QString& aText) {
    return aText + QStringLiteral(" (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode());
}

}  // namespace

TFrameAccMov::TFrameAccMov(QWidget* aParent, iAccountMovement* aHost) : TfrFrame(aParent), FHost(aHost) {
    setObjectName(QStringLiteral("frmAccMov"));
    FVMAccMov = new TViewModelAccMov(this);
    WatchTasks(&FVMAccMov->Tasks());
    AccMovPanelFill(this, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    BuildHeaderAndSummary(root);

    // The pages must be added in the order of TPanelTab, because SetActiveTab and ActiveTab cast
    // between the enum and the page index: payment, payment term, client, other information,
    // confirmation, with indexes 0 to 4.
    tbcDocPay = new QStackedWidget(this);
    tbcDocPay->setObjectName(QStringLiteral("tbcDocPay"));
    root->addWidget(tbcDocPay, 1);
    BuildPaymentTab();
    BuildPayTermTab();
    FInvoiceEntityInfo = new TFrameInvoiceEntityInfo(tbcDocPay, this);
    FInvoiceEntityInfo->setObjectName(QStringLiteral("tbiClient"));
    tbcDocPay->addWidget(FInvoiceEntityInfo);
    FInvItemEntity = new TFrameInvItemEntity(tbcDocPay, this);
    FInvItemEntity->setObjectName(QStringLiteral("tbiOtherInfo"));
    tbcDocPay->addWidget(FInvItemEntity);
    BuildConfirmationTab();

    gplFooter = new QWidget(this);
    gplFooter->setObjectName(QStringLiteral("gplFooter"));
    auto* footer = new QHBoxLayout(gplFooter);
    footer->setContentsMargins(16, 8, 16, 16);
    btnEndAction = AccMovPanelButton(gplFooter, "btnEndAction", QStringLiteral("FINALIZAR"));
    btnEndAction->setProperty("role", QStringLiteral("primary"));
    btnEndAction->setMinimumHeight(48);
    footer->addWidget(btnEndAction);
    root->addWidget(gplFooter);

    // The withholding and print panels are children of the frame but stand in no layout. They lie
    // over the pages, start hidden and get their geometry when they are opened.
    BuildTaxHold();

    gplPrintOption = new QFrame(this);
    gplPrintOption->setObjectName(QStringLiteral("gplPrintOption"));
    AccMovPanelFill(gplPrintOption, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));
    auto* printLayout = new QVBoxLayout(gplPrintOption);
    // The first callback returns to the confirmation without saving. The second keeps the chosen
    // options in a member, since Finish hands their address to the host and a local copy would end
    // with the callback.
    FPrintDocumen = new TFramePrintDocumen(
        gplPrintOption,
        [this] {
            gplPrintOption->hide();
            gplConfirmation->setEnabled(true);
        },
        [this](const TPrinterFilter& aOptions) {
            FOptions = aOptions;
            Finish(&FOptions);
        });
    printLayout->addWidget(FPrintDocumen);
    gplPrintOption->hide();

    // The panel doesn't close itself; it asks the host, and without a host the click does nothing.
    connect(btnClose, &QToolButton::clicked, this, [this] {
        if (FHost) FHost->ClearPayMech();
    });
    connect(btnEndAction, &QPushButton::clicked, this, &TFrameAccMov::FooterClicked);
    connect(FVMAccMov, &TViewModelAccMov::TotalsChanged, this, &TFrameAccMov::ShowTotals);
    // Comes after every Build method, because the reset touches widgets of all of them: the lines,
    // the term buttons, both withholding panels and the print panel.
    ResetPanel();
    SetActiveTab(TPanelTab::Payment);
}

TFrameAccMov::~TFrameAccMov() = default;

// Creates the title bar and the summary row above the pages. The title stays empty until
// SetActiveTab gives it the caption of a tab, and the amounts start at zero until ShowTotals
// writes them.
void TFrameAccMov::BuildHeaderAndSummary(QVBoxLayout* aRoot) {
    auto* rcTitle = new QWidget(this);
    rcTitle->setObjectName(QStringLiteral("rcTitle"));
    AccMovPanelFill(rcTitle, "FormHeaderColor", QColor(0xF4, 0xF4, 0xF4));
    auto* title = new QHBoxLayout(rcTitle);
    title->setContentsMargins(16, 8, 8, 8);
    lblTitle = AccMovPanelLabel(rcTitle, "lblTitle", QString(), true);
    TAppStyle::SetTextColor(lblTitle, TAppStyle::SettingColor("FormTextHeaderColor", QColor(0xFF, 0xFF, 0xFF)));
    title->addWidget(lblTitle, 1);
    btnClose = new QToolButton(rcTitle);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoRaise(true);
    auto& images = TViewModelImages::GetInstance();
    btnClose->setIcon(images.Icon(TImageListId::BaseMenu, images.IndexOf(TImageListId::BaseMenu, QStringLiteral("Close")),
                                  TAppStyle::SettingColor("FormTextHeaderColor", QColor(0x23, 0x2B, 0x31))));
    btnClose->setToolTip(QStringLiteral("Fechar"));
    title->addWidget(btnClose);
    aRoot->addWidget(rcTitle);

    gplResume = new QWidget(this);
    gplResume->setObjectName(QStringLiteral("gplResume"));
    auto* grid = new QGridLayout(gplResume);
    grid->setContentsMargins(16, 8, 16, 8);
    grid->addWidget(AccMovPanelLabel(gplResume, "lblAmountReceived", QStringLiteral("RECEBIDO")), 0, 0);
    grid->addWidget(AccMovPanelLabel(gplResume, "lblChange", QStringLiteral("TROCO")), 0, 1);
    lblGrossTotalTitle = AccMovPanelLabel(gplResume, "lblGrossTotalTitle", AccMovCurrencyCaption(QStringLiteral("TOTAL")));
    grid->addWidget(lblGrossTotalTitle, 0, 2);
    grid->addWidget(AccMovPanelLabel(gplResume, "lblTaxHoldTitle", QStringLiteral("RETENÇÃO")), 0, 3);
    FReceivedValue = AccMovPanelLabel(gplResume, "lblAmountReceivedValue", TFormatSettings::FixedText(0), true);
    FChangeValue = AccMovPanelLabel(gplResume, "lblChangeValue", TFormatSettings::FixedText(0), true);
    lblGrossTotal = AccMovPanelLabel(gplResume, "lblGrossTotal", TFormatSettings::FixedText(0), true);
    for (QLabel* l : {FReceivedValue, FChangeValue, lblGrossTotal}) {
        QFont f = l->font();
        f.setPixelSize(22);
        l->setFont(f);
    }
    grid->addWidget(FReceivedValue, 1, 0);
    grid->addWidget(FChangeValue, 1, 1);
    grid->addWidget(lblGrossTotal, 1, 2);
    auto* hold = new QHBoxLayout();
    lblMainTaxHold = AccMovPanelLabel(gplResume, "lblMainTaxHold", TFormatSettings::FixedText(0), true);
    hold->addWidget(lblMainTaxHold);
    btnMainTaxHold = new QPushButton(QStringLiteral("…"), gplResume);
    btnMainTaxHold->setObjectName(QStringLiteral("btnMainTaxHold"));
    btnMainTaxHold->setToolTip(QStringLiteral("RETENÇÃO"));
    btnMainTaxHold->setFixedWidth(48);
    hold->addWidget(btnMainTaxHold);
    grid->addLayout(hold, 1, 3);
    aRoot->addWidget(gplResume);
}

void TFrameAccMov::BuildPaymentTab() {
    auto* page = new QWidget(tbcDocPay);
    page->setObjectName(QStringLiteral("tbiPayment"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(16, 8, 16, 8);
    auto* buttons = new QHBoxLayout();
    btnDebitCard = AccMovPanelButton(page, "btnDebitCard", QStringLiteral("Multibanco"));
    btnMoney = AccMovPanelButton(page, "btnMoney", QStringLiteral("Numerário"));
    btnBankTransfer = AccMovPanelButton(page, "btnBankTransfer", QStringLiteral("T. Bancária"));
    btnMore = AccMovPanelButton(page, "btnMore", QStringLiteral("Outro"));
    for (QPushButton* b : {btnDebitCard, btnMoney, btnBankTransfer, btnMore}) buttons->addWidget(b);
    v->addLayout(buttons);
    // The mechanism's id is a property that FillShortcuts sets and ResetPanel clears, and it is
    // read at the click. So one handler serves all three buttons for whatever mechanisms were
    // loaded, and a button without an id adds nothing.
    for (QPushButton* b : {btnDebitCard, btnMoney, btnBankTransfer})
        connect(b, &QPushButton::clicked, this, [this, b] {
            const QVariant id = b->property("PayMechId");
            if (id.isValid()) AddAccMov(id.toLongLong());
        });
    connect(btnMore, &QPushButton::clicked, this, &TFrameAccMov::ToggleOtherList);

    vsbDocPayM = new QScrollArea(page);
    vsbDocPayM->setObjectName(QStringLiteral("vsbDocPayM"));
    vsbDocPayM->setWidgetResizable(true);
    vsbDocPayM->setFrameShape(QFrame::NoFrame);
    gplvsb = new QWidget(vsbDocPayM);
    gplvsb->setObjectName(QStringLiteral("gplvsb"));
    FLinesLayout = new QVBoxLayout(gplvsb);
    FLinesLayout->setContentsMargins(0, 0, 0, 0);
    FLinesLayout->setSpacing(2);
    rcInfoData = AccMovPanelLabel(gplvsb, "rcInfoData", QStringLiteral("Escolha o meio de pagamento pretendido."));
    rcInfoData->setAlignment(Qt::AlignCenter);
    rcInfoData->setMinimumHeight(60);
    // The hint is the first item and the stretch the last. AddAccMov relies on this when it
    // inserts a line just before the last item, so nothing may be added after the stretch.
    FLinesLayout->addWidget(rcInfoData);
    FLinesLayout->addStretch(1);
    vsbDocPayM->setWidget(gplvsb);
    v->addWidget(vsbDocPayM, 1);

    // The "Outro" list opens under its button, over the lines.
    FOtherPopup = new QFrame(page);
    FOtherPopup->setObjectName(QStringLiteral("pppPayMechOption"));
    FOtherPopup->setFrameShape(QFrame::StyledPanel);
    AccMovPanelFill(FOtherPopup, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));
    auto* pv = new QVBoxLayout(FOtherPopup);
    pv->setContentsMargins(2, 2, 2, 2);
    lbPayMechOption = new QListWidget(FOtherPopup);
    lbPayMechOption->setObjectName(QStringLiteral("lbPayMechOption"));
    lbPayMechOption->setSelectionMode(QAbstractItemView::NoSelection);
    lbPayMechOption->setCursor(Qt::PointingHandCursor);
    pv->addWidget(lbPayMechOption);
    FOtherPopup->hide();
    // Hides the list first, so it doesn't cover the new line or a message from the host. The id
    // comes from the item's user data, stored by FillShortcuts.
    connect(lbPayMechOption, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) {
        FOtherPopup->hide();
        AddAccMov(aItem->data(Qt::UserRole).toLongLong());
    });
    tbcDocPay->addWidget(page);
}

void TFrameAccMov::BuildPayTermTab() {
    auto* page = new QWidget(tbcDocPay);
    page->setObjectName(QStringLiteral("tbiPayTerm"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(16, 16, 16, 16);
    gplPayTerm = new QWidget(page);
    gplPayTerm->setObjectName(QStringLiteral("gplPayTerm"));
    auto* g = new QVBoxLayout(gplPayTerm);
    rdbPayTermReadyPayment = new QRadioButton(QStringLiteral("Pronto pagamento"), gplPayTerm);
    rdbPayTermReadyPayment->setObjectName(QStringLiteral("rdbPayTermReadyPayment"));
    rdbPayTermDate = new QRadioButton(QStringLiteral("Pagar mais tarde"), gplPayTerm);
    rdbPayTermDate->setObjectName(QStringLiteral("rdbPayTermDate"));
    // A group of its own: panels never share one.
    auto* group = new QButtonGroup(gplPayTerm);
    group->addButton(rdbPayTermReadyPayment);
    group->addButton(rdbPayTermDate);
    rdbPayTermReadyPayment->setChecked(true);
    g->addWidget(rdbPayTermReadyPayment);
    g->addWidget(rdbPayTermDate);
    dtePayTermDate = new TDateEdit(gplPayTerm);
    dtePayTermDate->setObjectName(QStringLiteral("dtePayTermDate"));
    dtePayTermDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtePayTermDate->setCalendarPopup(true);
    dtePayTermDate->hide();
    g->addWidget(dtePayTermDate);
    htmlPayTermHelp = new QLabel(gplPayTerm);
    htmlPayTermHelp->setObjectName(QStringLiteral("htmlPayTermHelp"));
    htmlPayTermHelp->setWordWrap(true);
    htmlPayTermHelp->setTextFormat(Qt::RichText);
    htmlPayTermHelp->setText(TViewModelAccMov::PayTermHelp(false));
    g->addWidget(htmlPayTermHelp);
    v->addWidget(gplPayTerm);
    v->addStretch(1);
    // One connection is enough: the two buttons exclude each other, so this one toggles for either
    // choice. It is made after the initial setChecked, so building the page doesn't run
    // PayTermChanged.
    connect(rdbPayTermReadyPayment, &QRadioButton::toggled, this, &TFrameAccMov::PayTermChanged);
    tbcDocPay->addWidget(page);
}

void TFrameAccMov::BuildConfirmationTab() {
    auto* page = new QWidget(tbcDocPay);
    page->setObjectName(QStringLiteral("tbiConfirmation"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(24, 24, 24, 24);
    gplConfirmation = new QWidget(page);
    gplConfirmation->setObjectName(QStringLiteral("gplConfirmation"));
    auto* g = new QVBoxLayout(gplConfirmation);
    g->setSpacing(10);
    auto* title = AccMovPanelLabel(gplConfirmation, "lblConfirmationTitle", QStringLiteral("Antes de imprimir…"), true);
    QFont big = title->font();
    big.setPixelSize(20);
    title->setFont(big);
    g->addWidget(title);
    auto* subtitle = AccMovPanelLabel(gplConfirmation, "htmlConfirmationSubTitle",
                                      QStringLiteral("A fatura fica de imediato disponível para o cliente descarregar<br>na "
                                                     "<b>app</b> de sócio."));
    subtitle->setTextFormat(Qt::RichText);
    subtitle->setWordWrap(true);
    g->addWidget(subtitle);
    g->addWidget(AccMovPanelLabel(gplConfirmation, "lblConfirmationOptions", QStringLiteral("Em alternativa pode escolher uma das opções:")));
    btnSendMail = AccMovPanelButton(gplConfirmation, "btnSendMail", QStringLiteral("Enviar por email"));
    g->addWidget(btnSendMail);
    lblEmailInfo = AccMovPanelLabel(gplConfirmation, "lblEmailInfo", QString());
    TAppStyle::SetTextColor(lblEmailInfo, QColor(0x99, 0x99, 0x99));
    g->addWidget(lblEmailInfo);
    auto* printRow = new QHBoxLayout();
    btnPrint = AccMovPanelButton(gplConfirmation, "btnPrint", QStringLiteral("Imprimir / Pré-visualizar"));
    printRow->addWidget(btnPrint, 1);
    lblAdvancedPrint = new QPushButton(QStringLiteral("opções avançadas"), gplConfirmation);
    lblAdvancedPrint->setObjectName(QStringLiteral("lblAdvancedPrint"));
    lblAdvancedPrint->setFlat(true);
    lblAdvancedPrint->setCursor(Qt::PointingHandCursor);
    printRow->addWidget(lblAdvancedPrint);
    g->addLayout(printRow);
    btnEndWithoutPrint = AccMovPanelButton(gplConfirmation, "btnEndWithoutPrint", QStringLiteral("Terminar sem imprimir"));
    g->addWidget(btnEndWithoutPrint);
    v->addWidget(gplConfirmation);
    v->addStretch(1);
    // Sending by email counts as printing with the email flag set, so it also builds print
    // options; only ending without print passes none.
    connect(btnPrint, &QPushButton::clicked, this, [this] { FinishOption(true, false); });
    connect(btnEndWithoutPrint, &QPushButton::clicked, this, [this] { FinishOption(false, false); });
    connect(btnSendMail, &QPushButton::clicked, this, [this] { FinishOption(true, true); });
    // Disables the options underneath before the print panel opens, so a save can't start from
    // both places. The panel's close callback enables them again.
    connect(lblAdvancedPrint, &QPushButton::clicked, this, [this] {
        gplConfirmation->setEnabled(false);
        FPrintDocumen->RefreshFrame(1);
        FPrintDocumen->sbLine()->setEnabled(false);
        // Leaves 24 pixels at the sides and bottom and 80 at the top: in a panel of 400 by 600 the
        // overlay starts at 24, 80 and measures 352 by 496. It is worked out at each opening,
        // since no layout resizes it.
        gplPrintOption->setGeometry(rect().adjusted(24, 80, -24, -24));
        gplPrintOption->show();
        gplPrintOption->raise();
    });
    tbcDocPay->addWidget(page);
}

// Creates two panels, one inside the other. The outer one shows the document's withholding in
// read-only fields and offers to add or remove it; the inner one takes the reason and the amount
// of a new one.
void TFrameAccMov::BuildTaxHold() {
    gplTaxHold = new QFrame(this);
    gplTaxHold->setObjectName(QStringLiteral("gplTaxHold"));
    gplTaxHold->setFrameShape(QFrame::StyledPanel);
    AccMovPanelFill(gplTaxHold, "FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF));
    auto* v = new QGridLayout(gplTaxHold);
    v->setContentsMargins(16, 16, 16, 16);
    auto* head = new QHBoxLayout();
    head->addWidget(AccMovPanelLabel(gplTaxHold, "lblTaxHoldTitle2", QStringLiteral("RETENÇÃO"), true), 1);
    auto* close = new QToolButton(gplTaxHold);
    close->setObjectName(QStringLiteral("btnCloseTaxHold"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    head->addWidget(close);
    v->addLayout(head, 0, 0, 1, 2);
    v->addWidget(AccMovPanelLabel(gplTaxHold, "lblDocHoldTaxPercent", QStringLiteral("Taxa (%)")), 1, 0);
    nmbDocHoldTaxPercent = AccMovPanelNumber(gplTaxHold, "nmbDocHoldTaxPercent", true);
    v->addWidget(nmbDocHoldTaxPercent, 2, 0);
    v->addWidget(AccMovPanelLabel(gplTaxHold, "lblDocHoldTaxHoldDescription", QStringLiteral("Motivo da retenção")), 3, 0);
    edDocHoldTaxHoldDescription = new QLineEdit(gplTaxHold);
    edDocHoldTaxHoldDescription->setObjectName(QStringLiteral("edDocHoldTaxHoldDescription"));
    edDocHoldTaxHoldDescription->setMaxLength(60);
    edDocHoldTaxHoldDescription->setReadOnly(true);
    v->addWidget(edDocHoldTaxHoldDescription, 4, 0, 1, 2);
    v->addWidget(AccMovPanelLabel(gplTaxHold, "lblDocHoldTaxAmount", AccMovCurrencyCaption(QStringLiteral("Montante retido"))), 5, 0);
    nmbDocHoldTaxAmount = AccMovPanelNumber(gplTaxHold, "nmbDocHoldTaxAmount", true);
    v->addWidget(nmbDocHoldTaxAmount, 6, 0);
    auto* buttons = new QHBoxLayout();
    btnTaxHold = AccMovPanelButton(gplTaxHold, "btnTaxHold", QStringLiteral("Adicionar retenção"));
    buttons->addWidget(btnTaxHold, 1);
    btnInfoTaxHold = new QToolButton(gplTaxHold);
    btnInfoTaxHold->setObjectName(QStringLiteral("btnInfoTaxHold"));
    btnInfoTaxHold->setText(QStringLiteral("?"));
    buttons->addWidget(btnInfoTaxHold);
    v->addLayout(buttons, 7, 0, 1, 2);
    v->setRowStretch(8, 1);
    gplTaxHold->hide();

    pppTaxHold = new QFrame(gplTaxHold);
    pppTaxHold->setObjectName(QStringLiteral("pppTaxHold"));
    pppTaxHold->setFrameShape(QFrame::StyledPanel);
    AccMovPanelFill(pppTaxHold, "FormBackground2Color", QColor(0xF4, 0xF4, 0xF4));
    auto* p = new QGridLayout(pppTaxHold);
    p->addWidget(AccMovPanelLabel(pppTaxHold, "lblTaxHoldPopupTitle", QStringLiteral("RETENÇÃO"), true), 0, 0);
    p->addWidget(AccMovPanelLabel(pppTaxHold, "lblTaxHoldTaxPercente", QStringLiteral("Taxa (%)")), 1, 0);
    nmbTaxHoldTaxPercente = AccMovPanelNumber(pppTaxHold, "nmbTaxHoldTaxPercente", true);
    p->addWidget(nmbTaxHoldTaxPercente, 2, 0);
    p->addWidget(AccMovPanelLabel(pppTaxHold, "lblTaxHoldReason", QStringLiteral("Motivo da retenção")), 3, 0);
    // The picker reports to this frame, so a chosen reason arrives in SearchObject. It has no
    // empty row, so the list offers no way back to "no reason".
    AccAccountParts::TPicker reason = AccAccountParts::MakePicker(pppTaxHold, this, QStringLiteral("frmSmallSearchTaxHold"),
                                                                  QStringLiteral("TTaxHold"), QStringLiteral("Standard"), 160, false);
    FTaxHoldPicker = reason.Button;
    AccAccountParts::OpenOnClick(this, reason);
    p->addWidget(reason.Button, 4, 0);
    p->addWidget(AccMovPanelLabel(pppTaxHold, "lblTaxHoldAmount", AccMovCurrencyCaption(QStringLiteral("Montante retido"))), 5, 0);
    // The only number the user can type here; the rate above it is read-only and follows from the
    // chosen reason.
    nmbTaxHoldAmount = AccMovPanelNumber(pppTaxHold, "nmbTaxHoldAmount", false);
    p->addWidget(nmbTaxHoldAmount, 6, 0);
    btnInsertTaxHold = AccMovPanelButton(pppTaxHold, "btnInsertTaxHold", QStringLiteral("Inserir"));
    p->addWidget(btnInsertTaxHold, 7, 0);
    pppTaxHold->hide();

    // Withholding belongs to a document, so without one the panel doesn't open.
    connect(btnMainTaxHold, &QPushButton::clicked, this, [this] {
        if (!FVMAccMov->Documen()) return;
        gplTaxHold->setGeometry(rect().adjusted(24, 60, -24, -60));
        gplTaxHold->show();
        gplTaxHold->raise();
    });
    connect(close, &QToolButton::clicked, gplTaxHold, &QWidget::hide);
    connect(btnInfoTaxHold, &QToolButton::clicked, this, [this] {
        ShowBaseHelpHtmlMessage(
            QStringLiteral("<html><body><font color=\"#232B31\">Adicionar motivo da retenção <b>apenas se o documento tiver "
                           "retenção na fonte</b>.<br><span> </span><br>Caso tenha, e o motivo não esteja disponível na lista, "
                           "envie-nos um email com o motivo que pretende adicionar.</font></body></html>"));
    });
    connect(btnTaxHold, &QPushButton::clicked, this, &TFrameAccMov::TaxHoldButtonClicked);
    connect(btnInsertTaxHold, &QPushButton::clicked, this, &TFrameAccMov::InsertTaxHold);
}

// ---------------------------------------------------------------- tabs and footer

TFrameAccMov::TPanelTab TFrameAccMov::ActiveTab() const { return TPanelTab(tbcDocPay->currentIndex()); }

// The page changes first, because ApplyFooter asks ActiveTab, which reads the index of the shown
// page.
void TFrameAccMov::SetActiveTab(TPanelTab aTab) {
    tbcDocPay->setCurrentIndex(int(aTab));
    lblTitle->setText(TViewModelAccMov::TabCaption(aTab));
    ApplyFooter();
}

// The radio button is the only place that holds this choice; the footer, the due date and the
// checks all read it from here.
bool TFrameAccMov::PayLater() const { return rdbPayTermDate->isChecked(); }

// Derives the footer, summary and close button from the tab and the payment term, so it must run
// after either changes. A tab without a caption has no footer at all.
void TFrameAccMov::ApplyFooter() {
    const TViewModelAccMov::TFooter f = TViewModelAccMov::FooterFor(ActiveTab(), PayLater());
    gplFooter->setVisible(!f.Caption.isEmpty());
    btnEndAction->setText(f.Caption);
    gplResume->setVisible(f.SummaryVisible);
    btnClose->setVisible(f.CloseVisible);
    // An earlier attempt may have left the options disabled, so each visit to this tab starts with
    // them usable.
    if (ActiveTab() == TPanelTab::Confirmation) gplConfirmation->setEnabled(true);
}

// Asks FooterFor with the same inputs as ApplyFooter, so the action matches the caption on the
// button.
void TFrameAccMov::FooterClicked() {
    switch (TViewModelAccMov::FooterFor(ActiveTab(), PayLater()).Action) {
    case TViewModelAccMov::TFooterAction::Confirm: ConfirmStep(); break;
    case TViewModelAccMov::TFooterAction::ClearPayMech:
        if (FHost) FHost->ClearPayMech();
        break;
    case TViewModelAccMov::TFooterAction::None: break;
    }
}

// ---------------------------------------------------------------- loading

void TFrameAccMov::RefreshFrame(TDocumen* aDocument, int aTabIndex) {
    // Set before anything else and cleared in the load's callback, so IsLoadingData is true for
    // the whole wait, including the time before a task starts.
    FLoading = true;
    // An index outside the pages goes to the nearest one: -1 opens tab 0 and 7 opens tab 4.
    SetActiveTab(TPanelTab(qBound(0, aTabIndex, 4)));
    // The payment term can be changed only when the document has an entity; with no document or an
    // entity id of 0 the choice stays on ready payment.
    gplPayTerm->setEnabled(aDocument && aDocument->EntityId());
    // Undoes what a failed load left behind; the error branch below disables both.
    tbcDocPay->setEnabled(true);
    gplFooter->setEnabled(true);
    ResetPanel();
    // The document is shown at once; the till and the mechanisms follow.
    FVMAccMov->SetDocumen(aDocument);
    // Repeated although ResetPanel has just done it, because that call still saw the previous
    // document.
    ShowTaxHoldState();
    FInvoiceEntityInfo->RefreshFrame(aDocument);
    FInvItemEntity->RefreshFrame(aDocument);
    const bool mail = FVMAccMov->CanSendMail();
    btnSendMail->setEnabled(mail);
    lblEmailInfo->setText(mail ? QString() : QStringLiteral("(") + QStringLiteral("cliente sem email definido") + QStringLiteral(")"));
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The load may answer after the panel has been destroyed, so the callback checks a guarded
    // pointer before it touches a member.
    QPointer<TFrameAccMov> self(this);
    FVMAccMov->Load(aDocument, settings.CompanyId(), qint32(TSysConnection::GetInstance().UserXId()), settings.ClubId(),
                    [self](const QString& aError) {
                        if (!self) return;
                        self->FLoading = false;
                        if (!aError.isEmpty()) {
                            // Without the mechanisms and the cash account nothing can be paid, so
                            // the pages and the footer stay disabled until the next RefreshFrame.
                            self->tbcDocPay->setEnabled(false);
                            self->gplFooter->setEnabled(false);
                            self->ShowBaseErrorMessage(aError);
                            return;
                        }
                        // ResetPanel left the payment buttons disabled, and a successful load is
                        // what makes them usable.
                        self->FillShortcuts();
                    });
}

bool TFrameAccMov::IsLoadingData() const { return FLoading || TfrFrame::IsLoadingData(); }

// Puts the panel back to its state before any payment. It runs in the constructor and at the start
// of each RefreshFrame, so nothing of one document carries over to the next.
void TFrameAccMov::ResetPanel() {
    // Searches the children of the container and not the layout, so it also finds lines that
    // TidyLines has taken out. findChildren returns a list of its own, which is why deleting
    // inside the loop doesn't disturb it.
    for (TFrameAccMovItem* line : gplvsb->findChildren<TFrameAccMovItem*>(QString(), Qt::FindDirectChildrenOnly)) {
        FLinesLayout->removeWidget(line);
        delete line;
    }
    rcInfoData->show();
    lbPayMechOption->clear();
    FOtherPopup->hide();
    for (const TPayMechShortcutRow& row : PayMechShortcutTable()) {
        auto* b = findChild<QPushButton*>(QString::fromLatin1(row.ButtonName));
        b->setText(QString::fromUtf8(row.Caption));
        // An invalid variant removes the property, so a click can't use a mechanism of the
        // previous load.
        b->setProperty("PayMechId", QVariant());
        b->setEnabled(false);
    }
    {
        // Without the blocker the change would run PayTermChanged in the middle of the reset. The
        // date box and the help text are therefore set by hand below.
        const QSignalBlocker block(rdbPayTermReadyPayment);
        rdbPayTermReadyPayment->setChecked(true);
    }
    dtePayTermDate->setEnabled(false);
    dtePayTermDate->hide();
    // Proposes tomorrow: 24 hours after 15:00 on a Monday falls on Tuesday, and only the date is
    // kept.
    dtePayTermDate->setDate(QDateTime::currentDateTime().addSecs(24 * 3600).date());
    htmlPayTermHelp->setText(TViewModelAccMov::PayTermHelp(false));
    gplTaxHold->hide();
    pppTaxHold->hide();
    gplPrintOption->hide();
    gplConfirmation->setEnabled(true);
    ShowTaxHoldState();
    ApplyFooter();
}

void TFrameAccMov::FillShortcuts() {
    const TPayMechShortcuts s = FVMAccMov->Shortcuts();
    for (const TPayMechShortcutRow& row : PayMechShortcutTable()) {
        auto* b = findChild<QPushButton*>(QString::fromLatin1(row.ButtonName));
        // A shortcut without a mechanism keeps the state that ResetPanel gave it: the default
        // caption, no id and disabled.
        if (TPayMech* m = s.On(row.Shortcut)) {
            b->setText(m->Description());
            b->setProperty("PayMechId", QVariant(m->Id()));
            b->setEnabled(true);
        }
    }
    lbPayMechOption->clear();
    QFont font = lbPayMechOption->font();
    font.setPixelSize(12);
    font.setBold(true);
    // Mechanisms without a button of their own go into the "Outro" list, each item carrying its id
    // for the click handler and for OtherPayMechIds.
    for (TPayMech* m : s.Others) {
        auto* item = new QListWidgetItem(m->Description(), lbPayMechOption);
        item->setData(Qt::UserRole, QVariant(m->Id()));
        item->setFont(font);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The same 36 pixels are used in ToggleOtherList to work out the popup's height; change
        // both together.
        item->setSizeHint(QSize(0, 36));
        item->setForeground(TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
    }
    btnMore->setEnabled(!s.Others.empty());
}

// Reads the ids back from the list items, so the result has the order shown to the user and is
// empty until a load has filled the list.
QList<qint64> TFrameAccMov::OtherPayMechIds() const {
    QList<qint64> ids;
    for (int i = 0; i < lbPayMechOption->count(); ++i) ids << lbPayMechOption->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

void TFrameAccMov::ToggleOtherList() {
    if (FOtherPopup->isVisible()) {
        FOtherPopup->hide();
        return;
    }
    // Converts the button's lower edge to the page's coordinates and starts 120 pixels further
    // left, but never left of the page. A button at x 300, 90 wide, with four entries gives a
    // popup at x 180, 210 wide and 36 * 5 = 180 high, one row more than the entries.
    const QPoint at = btnMore->mapTo(FOtherPopup->parentWidget(), QPoint(-120, btnMore->height()));
    FOtherPopup->setGeometry(qMax(0, at.x()), at.y(), btnMore->width() + 120, 36 * (lbPayMechOption->count() + 1));
    FOtherPopup->show();
    FOtherPopup->raise();
}

// ---------------------------------------------------------------- movements

void TFrameAccMov::AddAccMov(qint64 aPayMechId) {
    if (!FHost) return;
    TAccMov* movement = nullptr;
    try {
        // The mechanisms and the cash account were read when the panel opened.
        movement = FHost->AddAccCashMov(FVMAccMov->PayMechById(aPayMechId), FVMAccMov->AccCash());
    } catch (const ESysError& e) {
        // The host refused the movement: no line is added, but the totals are still drawn again
        // from what the host holds.
        ShowBaseInfoMessage(e.Message());
        Recalculate();
        return;
    }
    // The host may also return no movement without an error; then only the totals are refreshed.
    if (movement) {
        auto* line = new TFrameAccMovItem(gplvsb, this, FHost);
        line->setObjectName(QStringLiteral("frmAccMovItem%1").arg(FLinesLayout->count()));
        // Inserts before the stretch, so lines keep the order in which they were added. With only
        // the hint and the stretch the count is 2: the first line is named frmAccMovItem2 and goes
        // to index 1, the second is frmAccMovItem3 at index 2.
        FLinesLayout->insertWidget(FLinesLayout->count() - 1, line);
        line->RefreshFrame(movement, FHost->AccountMovement());
        line->show();
        QPointer<TFrameAccMovItem> added(line);
        // After the click has been handled: the hint goes, the amount takes the focus.
        QTimer::singleShot(0, this, [this, added] {
            rcInfoData->hide();
            if (added) {
                added->AmountBox()->setFocus();
                added->AmountBox()->selectAll();
            }
        });
    }
    Recalculate();
}

// A hidden line counts as removed. isHidden is true only for a widget hidden itself, so lines
// still count while another tab covers them; isVisible would miss them there. The hint and the
// stretch fail the cast and are skipped.
QList<TFrameAccMovItem*> TFrameAccMov::Lines() const {
    QList<TFrameAccMovItem*> lines;
    for (int i = 0; i < FLinesLayout->count(); ++i)
        if (auto* line = qobject_cast<TFrameAccMovItem*>(FLinesLayout->itemAt(i)->widget()); line && !line->isHidden())
            lines << line;
    return lines;
}

void TFrameAccMov::RemoveDocPayM() {
    Recalculate();
    TidyLines();
}

// Goes backwards, because removing an item moves the later ones down by one. The hidden line
// leaves the layout but stays a child of the container until ResetPanel deletes it. The hint
// returns when no line is left.
void TFrameAccMov::TidyLines() {
    for (int i = FLinesLayout->count() - 1; i >= 0; --i)
        if (auto* line = qobject_cast<TFrameAccMovItem*>(FLinesLayout->itemAt(i)->widget()); line && line->isHidden())
            FLinesLayout->removeWidget(line);
    rcInfoData->setVisible(Lines().isEmpty());
}

// The state is ignored: whatever a line reports, the totals are worked out again.
void TFrameAccMov::Update(TStateObj) { Recalculate(); }

// The host owns the movements and does the sums; its callback puts received, total and change into
// the view model and drops the fourth number. ShowTotals follows in either case, so the labels are
// drawn even if the callback didn't run.
void TFrameAccMov::Recalculate() {
    if (!FHost) return;
    FHost->CalcAccCashMov([this](double aReceived, double aTotal, double aChange, double) {
        FVMAccMov->RefreshObject(aReceived, aTotal, aChange);
    });
    ShowTotals();
}

// Only copies the formatted texts from the view model. It also runs on TotalsChanged, so it must
// not start a new calculation.
void TFrameAccMov::ShowTotals() {
    const TAccMovObjForBinding* o = FVMAccMov->ObjForBinding();
    FReceivedValue->setText(o->TotalAmountReceivedDesc());
    FChangeValue->setText(o->TotalChangeDesc());
    lblGrossTotal->setText(o->GrossTotalDesc());
    lblMainTaxHold->setText(o->DocHoldTaxAmountDesc());
}

// ---------------------------------------------------------------- withholding

void TFrameAccMov::ShowTaxHoldState() {
    const bool has = FVMAccMov->HasTaxHold();
    btnTaxHold->setText(has ? QStringLiteral("Remover retenção") : QStringLiteral("Adicionar retenção"));
    btnTaxHold->setProperty("role", has ? QStringLiteral("remove") : QStringLiteral("primary"));
    // A style sheet rule that depends on a property isn't applied again by itself when the
    // property changes; removing and applying the style makes the new role visible.
    btnTaxHold->style()->unpolish(btnTaxHold);
    btnTaxHold->style()->polish(btnTaxHold);
    btnInfoTaxHold->setVisible(!has);
    const TAccMovObjForBinding* o = FVMAccMov->ObjForBinding();
    // The values come from the view model and not from the entry popup, so these fields show what
    // the document really holds.
    nmbDocHoldTaxPercent->setValue(o->DocHoldTaxpercent);
    edDocHoldTaxHoldDescription->setText(o->DocHoldDescription);
    nmbDocHoldTaxAmount->setValue(o->DocHoldTaxAmount);
    lblMainTaxHold->setText(o->DocHoldTaxAmountDesc());
}

// One button does both jobs: with a withholding it removes it at once, without one it prepares and
// opens the entry popup.
void TFrameAccMov::TaxHoldButtonClicked() {
    if (FVMAccMov->HasTaxHold()) {
        FVMAccMov->RemoveTaxHoldFromInvoice();
        ShowTaxHoldState();
        Recalculate();
        return;
    }
    const double total = FVMAccMov->Documen() ? FVMAccMov->Documen()->GrossTotal() : 0;
    // The amount can't exceed the document's total: a total of 120.50 allows up to 120.50. A
    // missing document or a negative total gives a maximum of 0, so only 0 can be entered.
    nmbTaxHoldAmount->setMaximum(qMax(0.0, total));
    nmbTaxHoldAmount->setValue(0);
    // The rate is cleared only for this particular id; with another reason still set in the view
    // model, the rate shown before is kept to match it.
    nmbTaxHoldTaxPercente->setValue(FVMAccMov->TaxHoldId() == -9999997 ? 0 : nmbTaxHoldTaxPercente->value());
    FTaxHoldPicker->btnObjctId->setText(FVMAccMov->TaxHoldDescription());
    const QSize size(360, 320);
    // Centres the popup: in a withholding panel of 800 by 600 it starts at 220, 140.
    pppTaxHold->setGeometry(QRect(QPoint((gplTaxHold->width() - size.width()) / 2, (gplTaxHold->height() - size.height()) / 2), size));
    pppTaxHold->show();
    pppTaxHold->raise();
}

void TFrameAccMov::SearchObject(TSearchedObject& aObject) {
    const auto* reason = dynamic_cast<const TTaxHold*>(aObject.Object);
    // Only withholding reasons are expected here; another class or an empty pick changes nothing
    // and leaves the list as it is.
    if (!reason) return;
    FVMAccMov->SetTaxHoldId(reason);
    FTaxHoldPicker->btnObjctId->setText(FVMAccMov->TaxHoldDescription());
    if (FTaxHoldPicker->IsSearching()) FTaxHoldPicker->EndSearch();
    nmbTaxHoldTaxPercente->setValue(reason->TaxPercente());
}

void TFrameAccMov::InsertTaxHold() {
    const QString refusal = FVMAccMov->AddTaxHoldToInvoice(nmbTaxHoldAmount->value());
    // A refusal leaves the popup open with its values, so the user can correct them. Only an
    // accepted withholding closes it and refreshes the outer panel and the totals.
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    pppTaxHold->hide();
    ShowTaxHoldState();
    Recalculate();
}

// ---------------------------------------------------------------- payment terms

void TFrameAccMov::PayTermChanged() {
    // Changes made while another tab is shown are ignored, so the date box and the footer react
    // only to a choice on this page.
    if (ActiveTab() != TPanelTab::PayTerm) return;
    const bool later = rdbPayTermDate->isChecked();
    if (later && !TSysVarPermissions::HasRolesUIPermission(kAccMovPayLaterPermission)) {
        {
            // Puts the choice back without running this method a second time. The exclusive group
            // still unchecks the other button, since that doesn't depend on this button's signals.
            const QSignalBlocker block(rdbPayTermReadyPayment);
            rdbPayTermReadyPayment->setChecked(true);
        }
        dtePayTermDate->hide();
        dtePayTermDate->setEnabled(false);
        htmlPayTermHelp->setText(TViewModelAccMov::PayTermHelp(false));
        // The footer was set for the earlier choice and depends on PayLater(), so it is applied
        // again after the choice has gone back.
        ApplyFooter();
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    dtePayTermDate->setVisible(later);
    dtePayTermDate->setEnabled(later);
    htmlPayTermHelp->setText(TViewModelAccMov::PayTermHelp(later));
    ApplyFooter();
}

// Ready payment is due on the document's own date; the date box counts only while paying later is
// chosen, even though it holds a date all the time.
TDateTime TFrameAccMov::DueDate() const {
    if (PayLater()) return TDateTime::FromDate(dtePayTermDate->date());
    return FVMAccMov->GetDocumentDate();
}

void TFrameAccMov::WriteDueDate() { FVMAccMov->RefreshPaymentLimit(DueDate()); }

// ---------------------------------------------------------------- finishing

void TFrameAccMov::ConfirmStep() {
    if (PayLater()) {
        // The chosen date is tested before it is written, so a refused date never reaches the
        // document.
        if (const QString refusal = FVMAccMov->PayLaterDateRefusal(DueDate()); !refusal.isEmpty()) {
            ShowBaseInfoMessage(refusal);
            return;
        }
    }
    // The due date is written before the cash test here, in FinishOption and in Finish. Keep that
    // order, so the test sees the document with the terms now chosen.
    WriteDueDate();
    // A cash payment must have received enough before the confirmation opens; other documents go
    // on without this test.
    if (FVMAccMov->CheckIfCashPayment() && !FVMAccMov->ReceivedPasses()) {
        ShowBaseInfoMessage(TViewModelAccMov::ReceivedRefusal());
        return;
    }
    gplConfirmation->setEnabled(true);
    SetActiveTab(TPanelTab::Confirmation);
}

void TFrameAccMov::FinishOption(bool aPrint, bool aEmail) {
    // One click, one save: the options stay disabled until the host answers.
    gplConfirmation->setEnabled(false);
    WriteDueDate();
    if (FVMAccMov->CheckIfCashPayment() && !FVMAccMov->ReceivedPasses()) {
        // Checked again because the movements may have changed since ConfirmStep. The options must
        // be enabled again before leaving, as no save follows that would do it.
        ShowBaseInfoMessage(TViewModelAccMov::ReceivedRefusal());
        gplConfirmation->setEnabled(true);
        return;
    }
    if (!aPrint) {
        // Null options tell the host to save without printing.
        Finish(nullptr);
        return;
    }
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Stored in the member and not in a local, for the same reason as the options of the print
    // panel: Finish passes on the address.
    FOptions = TViewModelAccMov::PrintOptions(aEmail, settings.ActivePOSPrinter(), settings.NumberCopiesInvoice());
    Finish(&FOptions);
}

// All ways to end meet here. The advanced print panel calls it directly without FinishOption, so
// the due date and the received amount are handled here once more.
void TFrameAccMov::Finish(const TPrinterFilter* aOptions) {
    gplPrintOption->hide();
    gplConfirmation->setEnabled(false);
    WriteDueDate();
    if (!FHost) return;
    try {
        if (FVMAccMov->CheckIfCashPayment()) {
            if (!FVMAccMov->ReceivedPasses()) {
                ShowBaseInfoMessage(TViewModelAccMov::ReceivedRefusal());
                gplConfirmation->setEnabled(true);
                return;
            }
            // A cash payment saves the invoice together with its movements; otherwise only the
            // invoice is saved. After either call the options stay disabled until EnableOptions or
            // a new visit to the tab.
            FHost->SaveInvoiceAndPayment(aOptions);
        } else {
            FHost->SaveInvoice(aOptions);
        }
    } catch (const ESysError& e) {
        // An error thrown by the host is shown and the options come back, so the user can try
        // again on the same tab.
        ShowBaseInfoMessage(e.Message());
        gplConfirmation->setEnabled(true);
    }
}

// For the host to call when a save has ended and the user may choose again.
void TFrameAccMov::EnableOptions() { gplConfirmation->setEnabled(true); }
