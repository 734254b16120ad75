/*
 * Edits a supplier document: its lines, payment terms and withholding, with panels that open over
 * the page. Load either reads a stored document or starts a new one, which may ask for a supplier
 * first. The view model holds the document and the open line, and its two signals bring
 * ShowDocument and ShowEditLine, which copy the values into the widgets. FShowing is set during
 * that copying so the change handlers do not take it for typing. User edits pass through Update,
 * which enables btnSave, and writes end in AfterWrite. SetBusy locks the page while a background
 * call runs.
 */
#include "Frame.SupplieDoc.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Document.Base.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.MyDialog.h"
#include "Frame.OthProdAndPerProdSearch.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Screen.Open.h"
#include "Sys.TaskRunner.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "ViewModel.SupplieDoc.CRUD.h"
#include "iView.Refresh.h"
#include "Ui.NumberBox.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kSupplieDocRed(0xC7, 0x00, 0x39);

// Totals and line amounts go through this one format, so a whole amount also keeps its two
// decimals.
QString SupplieDocMoney(double aValue) { return TFormatSettings::FormatFloat(QStringLiteral("#,##0.00"), aValue); }

// The lower limit is 0, so these boxes hold no negative amounts. Percent boxes pass 100 as aMax,
// and the others keep the default of just under a thousand million.
TNumberBox* SupplieDocNumber(QWidget* aParent, const QString& aName, int aDecimals, double aMax = 999999999.0) {
    auto* b = new TNumberBox(aParent);
    b->setObjectName(aName);
    b->setDecimals(aDecimals);
    b->setRange(0, aMax);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumHeight(32);
    return b;
}

// The length limit also cuts text that code puts into the box, not just what is typed.
QLineEdit* SupplieDocEdit(QWidget* aParent, const QString& aName, int aMaxLength, bool aReadOnly = false) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(aName);
    e->setMaxLength(aMaxLength);
    e->setReadOnly(aReadOnly);
    e->setMinimumHeight(32);
    return e;
}

QPushButton* SupplieDocButton(QWidget* aParent, const QString& aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    b->setMinimumHeight(32);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

TFrameSupplieDocCRUD::TFrameSupplieDocCRUD(QWidget* aOwner, TDBObject* aDocumen, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle)
    : TfrFrame(aOwner), FVM(new TViewModelSupplieDocCRUD(this)), FDestroyFrame(aDestroyFrame), FFrameSetTitle(std::move(aFrameSetTitle)) {
    setObjectName(QStringLiteral("TFrameSupplieDocCRUD"));
    WatchTasks(&FVM->Tasks());
    WatchTasks(&FVM->SaleTasks());
    Build();
    // The signals are connected after Build, because both slots write to widgets that Build
    // creates.
    connect(FVM, &TViewModelSupplieDocCRUD::InvoiceChanged, this, &TFrameSupplieDocCRUD::ShowDocument);
    connect(FVM, &TViewModelSupplieDocCRUD::EditLineChanged, this, &TFrameSupplieDocCRUD::ShowEditLine);
    // These calls set the resting state before anything is loaded: btnSave disabled, the entry row
    // closed and the withholding button in its "add" form. Load comes last because it may start a
    // background read.
    Update(TStateObj::Unchanged);
    ShowEditLine();
    ShowTaxHoldButton();
    Load(aDocumen);
}

TFrameSupplieDocCRUD::~TFrameSupplieDocCRUD() = default;

// Gives 0 when there is no document and also when a new one has not been saved yet.
qint64 TFrameSupplieDocCRUD::DocumenId() const {
    const TInvoice* inv = FVM->Invoice();
    return inv ? inv->Id() : 0;
}

// ---------------------------------------------------------------- building

void TFrameSupplieDocCRUD::Build() {
    using namespace ListsUi;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    root->setSpacing(6);

    gplHeader = new QWidget(this);
    gplHeader->setObjectName(QStringLiteral("gplHeader"));
    auto* head = new QHBoxLayout(gplHeader);
    head->setContentsMargins(0, 0, 0, 0);
    lblDocSett = Label(gplHeader, QString(), true, 18);
    lblDocSett->setObjectName(QStringLiteral("lblDocSett"));
    lblStatus = Label(gplHeader, QString(), true, 14);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    TAppStyle::SetTextColor(lblStatus, kSupplieDocRed);
    lblEntityName = Label(gplHeader, QString(), false, 14);
    lblEntityName->setObjectName(QStringLiteral("lblEntityName"));
    lblDocumentNo = Label(gplHeader, QString(), true, 14);
    lblDocumentNo->setObjectName(QStringLiteral("lblDocumentNo"));
    head->addWidget(lblDocSett);
    head->addWidget(lblStatus);
    head->addSpacing(24);
    lblEntityName->setMinimumWidth(0);
    // The number label keeps at least the width its text needs, while the entity name beside it
    // takes the stretch.
    lblDocumentNo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    lblDocumentNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(lblEntityName, 1);
    head->addWidget(lblDocumentNo);
    root->addWidget(gplHeader);

    tcDetail = new QTabWidget(this);
    tcDetail->setObjectName(QStringLiteral("tcDetail"));
    tcDetail->addTab(BuildDetail(), QStringLiteral("Detalhe"));
    tcDetail->addTab(BuildPayment(), QString::fromUtf8("Condições de Pagamento"));
    tcDetail->addTab(BuildTaxHold(), QString::fromUtf8("Retenção"));
    root->addWidget(tcDetail, 1);

    // The summary and the actions.
    auto* foot = new QHBoxLayout;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    lblSummaryTitle = Label(this, QStringLiteral("<b>Resumo</b> (valores em %1)</div>").arg(currency));
    lblSummaryTitle->setObjectName(QStringLiteral("lblSummaryTitle"));
    foot->addWidget(lblSummaryTitle);
    // Makes a caption with a bold amount below it, adds the pair to the footer and returns the
    // amount label, which ShowDocument fills later. It captures locals by reference, so it may be
    // used only inside Build.
    auto total = [&](const char* aName, const char* aCaption) {
        auto* box = new QVBoxLayout;
        box->addWidget(Label(this, QString::fromUtf8(aCaption)));
        QLabel* value = Label(this, SupplieDocMoney(0), true, 14);
        value->setObjectName(QString::fromLatin1(aName));
        box->addWidget(value);
        foot->addLayout(box);
        return value;
    };
    lblNetTotal = total("lblNetTotal", "Total s/ IVA");
    lblDiscountTotal = total("lblDiscountTotal", "Descontos");
    lblTaxAmount = total("lblTaxAmount", "IVA");
    lblTaxHoldTotal = total("lblTaxHoldTotal", "Retenção");
    lblGrossTotal = total("lblGrossTotal", "Total");
    foot->addStretch(1);
    btnOptions = SupplieDocButton(this, QStringLiteral("btnOptions"), QString::fromUtf8("Opções"));
    foot->addWidget(btnOptions);
    btnSave = ActionButton(this, QStringLiteral("btnSave"), QStringLiteral("Guardar"));
    foot->addWidget(btnSave);
    root->addLayout(foot);

    // The options popup, left of its button.
    lytOptions = new QFrame(this);
    lytOptions->setObjectName(QStringLiteral("lytOptions"));
    static_cast<QFrame*>(lytOptions)->setFrameShape(QFrame::StyledPanel);
    lytOptions->setAutoFillBackground(true);
    auto* opts = new QVBoxLayout(lytOptions);
    btnCancelDocument = SupplieDocButton(lytOptions, QStringLiteral("btnCancelDocument"), QStringLiteral("Anular Documento"));
    TAppStyle::SetTextColor(btnCancelDocument, kSupplieDocRed);
    btnConfig = SupplieDocButton(lytOptions, QStringLiteral("btnConfig"), QString::fromUtf8("Configurações"));
    opts->addWidget(btnCancelDocument);
    opts->addWidget(btnConfig);
    // The popup is in no layout, so it gets its size here. The click handler below needs that
    // width and height to place it.
    lytOptions->adjustSize();
    lytOptions->hide();

    BuildPanels();

    connect(btnSave, &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::Save);
    connect(btnOptions, &QAbstractButton::clicked, this, [this] {
        if (lytOptions->isVisible()) {
            lytOptions->hide();
            return;
        }
        // Places the popup to the left of the button with the bottom edges level. With a popup of
        // 160 by 90 and a button 32 high, the offset is -164 and -58, which leaves a gap of 4
        // pixels. The next line stops it from going past the left or top edge of the frame.
        const QPoint at = btnOptions->mapTo(this, QPoint(-lytOptions->width() - 4, btnOptions->height() - lytOptions->height()));
        lytOptions->move(qMax(0, at.x()), qMax(0, at.y()));
        PopupRule::Follow(lytOptions, btnOptions);
        lytOptions->raise();
        lytOptions->show();
    });
    connect(btnCancelDocument, &QAbstractButton::clicked, this, [this] {
        lytOptions->hide();
        // The reason is emptied at each opening, so the text given in an earlier attempt is not
        // sent again.
        edCancelReason->clear();
        popCancel->Open();
    });
    connect(btnConfig, &QAbstractButton::clicked, this, [this] {
        lytOptions->hide();
        ShowConfig();
    });
}

// Builds the entry row and the grid of lines. The row edits one open line at a time. Typing goes
// through Recalculate to the view model, and ShowEditLine writes the line back when the view model
// signals a change. The grid's links open an existing line or ask to remove it.
QWidget* TFrameSupplieDocCRUD::BuildDetail() {
    tiDetail = new QWidget;
    tiDetail->setObjectName(QStringLiteral("tiDetail"));
    auto* lay = new QVBoxLayout(tiDetail);
    auto* row = new QHBoxLayout;
    btnProduct = SupplieDocButton(tiDetail, QStringLiteral("btnProduct"), QStringLiteral("Adicionar Produto"));
    btnProduct->setMinimumWidth(140);
    edDescription = SupplieDocEdit(tiDetail, QStringLiteral("edDescription"), 60);
    edDescription2 = SupplieDocEdit(tiDetail, QStringLiteral("edDescription2"), 60);
    // Made in the row's order, which is the order Tab follows.
    TNumberBox* quantity = SupplieDocNumber(tiDetail, QStringLiteral("edQuantity"), 3);
    quantity->SetRefusalText(NumberBox::TVerdict::Negative, TViewModelSupplieDocCRUD::NegativeQuantityText);
    edQuantity = quantity;
    edUnitPrice = SupplieDocNumber(tiDetail, QStringLiteral("edUnitPrice"), 2);
    edTaxPercent = SupplieDocNumber(tiDetail, QStringLiteral("edTaxPercent"), 2, 100);
    edDiscount1 = SupplieDocNumber(tiDetail, QStringLiteral("edDiscount1"), 2, 100);
    btnEuroDiscount = SupplieDocButton(tiDetail, QStringLiteral("btnEuroDiscount"), QString::fromUtf8("€"));
    btnEuroDiscount->setFixedWidth(44);
    lblLineTotal = ListsUi::Label(tiDetail, SupplieDocMoney(0), true);
    lblLineTotal->setObjectName(QStringLiteral("lblLineTotal"));
    lblLineTotal->setMinimumWidth(80);
    lblLineTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnInsert = SupplieDocButton(tiDetail, QStringLiteral("btnInsert"), QStringLiteral("Inserir"));
    btnCancelLine = SupplieDocButton(tiDetail, QStringLiteral("btnCancelLine"), QStringLiteral("Cancelar"));
    edDescription->setPlaceholderText(QString::fromUtf8("Designação"));
    edDescription2->setPlaceholderText(QStringLiteral("Desc. 2"));
    const struct {
        QDoubleSpinBox* Box;
        const char* Tip;
    } tips[] = {{edQuantity, "Qtd. (Uni)"}, {edUnitPrice, "Preço Unitário"}, {edTaxPercent, "IVA (%)"}, {edDiscount1, "Desc. (%)"}};
    for (const auto& t : tips) t.Box->setToolTip(QString::fromUtf8(t.Tip));
    row->addWidget(btnProduct);
    row->addWidget(edDescription, 2);
    row->addWidget(edDescription2, 2);
    row->addWidget(edQuantity, 1);
    row->addWidget(edUnitPrice, 1);
    row->addWidget(edTaxPercent, 1);
    row->addWidget(edDiscount1, 1);
    row->addWidget(btnEuroDiscount);
    row->addWidget(lblLineTotal);
    row->addWidget(btnInsert);
    row->addWidget(btnCancelLine);
    lay->addLayout(row);
    grdInvItem = new TDataGrid(tiDetail);
    grdInvItem->setObjectName(QStringLiteral("grdInvItem"));
    grdInvItem->SetGridModel(FVM->Lines());
    grdInvItem->SetStretchField(QStringLiteral("Description"));
    grdInvItem->SetRowHeight(40);
    grdInvItem->ApplyFieldSizes();
    ConfigGrid(grdInvItem);
    lay->addWidget(grdInvItem, 1);

    connect(btnProduct, &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::OpenProductPanel);
    connect(btnInsert, &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::ConfirmLine);
    // The product button is reset by hand, because ShowEditLine changes its text only while a line
    // with a product code is open and never changes whether it is enabled.
    connect(btnCancelLine, &QAbstractButton::clicked, this, [this] {
        FVM->CancelInvItem();
        btnProduct->setText(QStringLiteral("Adicionar Produto"));
        btnProduct->setEnabled(true);
    });
    // The line total follows what is typed, before the box is left (a
    // number box's value is what it holds at once; leaving it adds nothing).
    for (QDoubleSpinBox* b : {edUnitPrice, edQuantity, edTaxPercent, edDiscount1})
        connect(b, &QDoubleSpinBox::valueChanged, this, &TFrameSupplieDocCRUD::Recalculate);
    connect(btnEuroDiscount, &QAbstractButton::clicked, this, [this] {
        FEuroEntered = false;
        edEuroDiscount->setValue(0);
        popEuro->Open();
        edEuroDiscount->setFocus();
        // The zero is selected, so the first digit typed replaces it.
        edEuroDiscount->selectAll();
    });
    connect(grdInvItem, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (!grdInvItem->HasDataRows()) return;
        grdInvItem->SelectSourceRow(aRow);
        if (aField == QLatin1String("Edit")) {
            FVM->EditInvItem(aRow);
            // EditInvItem can end without an open line, and then the product button stays as it
            // was. Once it is disabled, it also tells ShowEditLine that an existing line is being
            // edited rather than a new one.
            if (FVM->HasEditLine()) {
                btnProduct->setEnabled(false);
                btnProduct->setText(QStringLiteral("Editar Linha"));
            }
        } else if (aField == QLatin1String("Remove")) {
            AskRemoveLine(aRow);
        }
    });
    return tiDetail;
}

// Builds the payment tab. Dates and texts are written into the document at each change, while the
// global discount waits until its box is left, because it makes the view model calculate the
// document again.
QWidget* TFrameSupplieDocCRUD::BuildPayment() {
    tiPayment = new QWidget;
    tiPayment->setObjectName(QStringLiteral("tiPayment"));
    auto* form = new QFormLayout(tiPayment);
    deDocumentDate = ListsUi::DateBox(tiPayment, QStringLiteral("deDocumentDate"));
    dePayLimit = ListsUi::DateBox(tiPayment, QStringLiteral("dePayLimit"));
    edExternalDoc = SupplieDocEdit(tiPayment, QStringLiteral("edExternalDoc"), 30);
    edRemarks = SupplieDocEdit(tiPayment, QStringLiteral("edRemarks"), 100);
    edDiscountGlobal = SupplieDocNumber(tiPayment, QStringLiteral("edDiscountGlobal"), 2, 100);
    form->addRow(QStringLiteral("Data do documento"), deDocumentDate);
    form->addRow(QStringLiteral("Data de vencimento"), dePayLimit);
    form->addRow(QString::fromUtf8("Referência"), edExternalDoc);
    form->addRow(QStringLiteral("Notas adicionais"), edRemarks);
    form->addRow(QStringLiteral("Desconto (%)"), edDiscountGlobal);
    // Any change writes all the dates and texts of this tab, not just the one touched. That is why
    // the FShowing test matters: ShowDocument fills the boxes one by one, and without the test its
    // first date would copy the other boxes' old contents into the newly loaded document.
    auto changed = [this] {
        if (FShowing || !FVM->Invoice()) return;
        TInvoice* inv = FVM->Invoice();
        inv->SetDocumentDate(TDateTime::FromDate(deDocumentDate->date()));
        inv->SetPayLimit(TDateTime::FromDate(dePayLimit->date()));
        // The document carries the due date in two fields, and both are kept equal here.
        inv->SetPaymentLimit(inv->PayLimit());
        // An emptied box is stored as null rather than as an empty text. The remarks below follow
        // the same rule.
        inv->SetExternalDoc(edExternalDoc->text().isEmpty() ? TNullable<QString>() : TNullable<QString>(edExternalDoc->text()));
        inv->SetRemarks(edRemarks->text().isEmpty() ? TNullable<QString>() : TNullable<QString>(edRemarks->text()));
        Update(TStateObj::Modified);
    };
    // dateChanged also fires when code sets a date, so these two rely on the FShowing test.
    // textEdited, used for the texts, fires only for the user's typing.
    connect(deDocumentDate, &QDateEdit::dateChanged, this, changed);
    connect(dePayLimit, &QDateEdit::dateChanged, this, changed);
    connect(edExternalDoc, &QLineEdit::textEdited, this, changed);
    connect(edRemarks, &QLineEdit::textEdited, this, changed);
    // Typing marks the document as modified at once, so btnSave is enabled before the box is left
    // and the totals are calculated.
    connect(edDiscountGlobal, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!FShowing) Update(TStateObj::Modified);
    });
    connect(edDiscountGlobal, &QAbstractSpinBox::editingFinished, this, [this] {
        // editingFinished also comes when the box loses focus untouched. The comparison skips that
        // case: leaving the box at 5 with 5 already in the document calculates nothing.
        if (!FShowing && FVM->Invoice() && FVM->Invoice()->DiscountGlobal() != edDiscountGlobal->value())
            FVM->InvoiceCalculation(edDiscountGlobal->value());
    });
    return tiPayment;
}

// The three fields are read-only and are filled by ShowDocument. A withholding is added or removed
// through btnTaxHold, which swaps its role with the state of the document.
QWidget* TFrameSupplieDocCRUD::BuildTaxHold() {
    tiTaxHold = new QWidget;
    tiTaxHold->setObjectName(QStringLiteral("tiTaxHold"));
    auto* form = new QFormLayout(tiTaxHold);
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    edHoldDescription = SupplieDocEdit(tiTaxHold, QStringLiteral("edHoldDescription"), 60, true);
    edHoldPercent = SupplieDocEdit(tiTaxHold, QStringLiteral("edHoldPercent"), 10, true);
    edHoldAmount = SupplieDocEdit(tiTaxHold, QStringLiteral("edHoldAmount"), 20, true);
    form->addRow(QStringLiteral("Motivo"), edHoldDescription);
    form->addRow(QStringLiteral("Taxa (%)"), edHoldPercent);
    form->addRow(QStringLiteral("Montante retido (%1)").arg(currency), edHoldAmount);
    auto* buttons = new QHBoxLayout;
    btnTaxHold = ListsUi::ActionButton(tiTaxHold, QStringLiteral("btnTaxHold"), QString());
    btnTaxHold->setMinimumWidth(260);
    btnTaxHoldHelp = SupplieDocButton(tiTaxHold, QStringLiteral("btnTaxHoldHelp"), QStringLiteral("?"));
    btnTaxHoldHelp->setFixedWidth(32);
    buttons->addWidget(btnTaxHold);
    buttons->addWidget(btnTaxHoldHelp);
    buttons->addStretch(1);
    form->addRow(buttons);
    connect(btnTaxHold, &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::ToggleTaxHold);
    connect(btnTaxHoldHelp, &QAbstractButton::clicked, this,
            [this] { ShowBaseHelpHtmlMessage(HoldHelp.arg(QStringLiteral("#232B31")), QStringLiteral("Ajuda")); });
    return tiTaxHold;
}

// Makes an overlay with a title row and hands its layout back through aBody, so the caller adds
// content below the title. The close button is named after the panel, as in "popEuroClose" for
// "popEuro", and BuildPanels finds it by that name.
TOverlayPopup* TFrameSupplieDocCRUD::Panel(const QString& aName, const QString& aTitle, const QSize& aSize, QVBoxLayout** aBody, bool aClosable) {
    auto* pop = new TOverlayPopup(this, aSize, true);
    pop->setObjectName(aName);
    auto* lay = new QVBoxLayout(pop->Body());
    lay->setContentsMargins(16, 12, 16, 12);
    auto* title = new QHBoxLayout;
    title->addWidget(ListsUi::Label(pop->Body(), aTitle, true, 14), 1);
    auto* close = new QToolButton(pop->Body());
    close->setObjectName(aName + QStringLiteral("Close"));
    close->setText(QStringLiteral("X"));
    close->setEnabled(aClosable);
    // With aClosable false there is no close button to press. The supplier panel uses this, and it
    // is closed in code once a supplier has been picked.
    close->setVisible(aClosable);
    connect(close, &QAbstractButton::clicked, pop, &TOverlayPopup::Close);
    title->addWidget(close);
    lay->addLayout(title);
    *aBody = lay;
    return pop;
}

// Builds the panels once, all closed. The variable body is shared and each Panel call overwrites
// it, so a panel's content must be added before the next call. The search frames for suppliers and
// products are not made here but at first use.
void TFrameSupplieDocCRUD::BuildPanels() {
    QVBoxLayout* body = nullptr;
    // The supplier of a new purchase or credit note: chosen before anything else.
    popSupplier = Panel(QStringLiteral("popSupplier"), QStringLiteral("SELECIONE UM FORNECEDOR"), QSize(1000, 560), &body, false);
    body->setObjectName(QStringLiteral("popSupplierBody"));

    popProduct = Panel(QStringLiteral("popProduct"), QStringLiteral("SELECIONE UM PRODUTO"), QSize(1000, 560), &body);
    body->setObjectName(QStringLiteral("popProductBody"));

    popTaxHold = Panel(QStringLiteral("popTaxHold"), QString::fromUtf8("RETENÇÃO"), QSize(460, 300), &body);
    ffrmTaxHold = new TFrameSearchWithButtonAndPopup(popTaxHold->Body(), QStringLiteral("MyLightGrayButton"), 100, false);
    ffrmTaxHold->setObjectName(QStringLiteral("ffrmTaxHold"));
    TaxHoldList = new TFrameSmallSearchForPopup(popTaxHold->Body(), this, QStringLiteral("Standard"), false, QString(), false, false);
    TaxHoldList->SetClassName(QStringLiteral("TTaxHold"));
    ffrmTaxHold->ffrmObjectSearch = TaxHoldList;
    ffrmTaxHold->Init();
    ffrmTaxHold->btnObjctId->setText(QString());
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    edTaxHoldPercent = SupplieDocNumber(popTaxHold->Body(), QStringLiteral("edTaxHoldPercent"), 2, 100);
    edTaxHoldAmount = SupplieDocNumber(popTaxHold->Body(), QStringLiteral("edTaxHoldAmount"), 2);
    btnTaxHoldInsert = SupplieDocButton(popTaxHold->Body(), QStringLiteral("btnTaxHoldInsert"), QStringLiteral("Inserir"));
    body->addWidget(ListsUi::Label(popTaxHold->Body(), QStringLiteral("Motivo")));
    body->addWidget(ffrmTaxHold);
    body->addWidget(ListsUi::Label(popTaxHold->Body(), QStringLiteral("Taxa (%)")));
    body->addWidget(edTaxHoldPercent);
    body->addWidget(ListsUi::Label(popTaxHold->Body(), QStringLiteral("Montante retido (%1)").arg(currency)));
    body->addWidget(edTaxHoldAmount);
    body->addWidget(btnTaxHoldInsert);
    connect(ffrmTaxHold->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmTaxHold->StartSearch();
        TaxHoldList->RefreshFrame(TSmallSearchType::ByMethod, true, TViewModelSupplieDocCRUD::NoId, TViewModelSupplieDocCRUD::NoId);
    });
    connect(btnTaxHoldInsert, &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::InsertTaxHold);

    popCancel = Panel(QStringLiteral("popCancel"), QStringLiteral("CANCELAR DOCUMENTO"), QSize(460, 220), &body);
    body->addWidget(ListsUi::Label(popCancel->Body(), QString::fromUtf8("Insira o motivo pelo qual está a realizar esta operação")));
    edCancelReason = SupplieDocEdit(popCancel->Body(), QStringLiteral("edCancelReason"), 50);
    btnConfirmCancel = SupplieDocButton(popCancel->Body(), QStringLiteral("btnConfirmCancel"), QStringLiteral("Confirmar"));
    body->addWidget(edCancelReason);
    body->addWidget(btnConfirmCancel);
    connect(btnConfirmCancel, &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::ConfirmCancel);

    popConfig = Panel(QStringLiteral("popConfig"), QString::fromUtf8("Configurações"), QSize(520, 300), &body);
    body->setObjectName(QStringLiteral("popConfigBody"));

    // This overlay is made without Panel because the dialog inside brings its own title and its
    // own close button.
    popRemove = new TOverlayPopup(this, QSize(420, 220), true);
    popRemove->setObjectName(QStringLiteral("popRemove"));
    auto* removeLay = new QVBoxLayout(popRemove->Body());
    removeLay->setContentsMargins(0, 0, 0, 0);
    dlgRemove = new TFrameMyDialog(popRemove->Body(), TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover linha?"),
                                   QStringLiteral("Quer mesmo remover a linha do documento?"), QStringLiteral("Sim, remover linha"),
                                   QString::fromUtf8("Não, voltar ao formulário"), 160);
    removeLay->addWidget(dlgRemove);
    connect(dlgRemove->btn1, &QAbstractButton::clicked, this, [this] {
        popRemove->Close();
        // FRemoveIndex was set by AskRemoveLine when the link was clicked. The document counts as
        // modified only after this confirmation, and the other two buttons just close the overlay.
        FVM->RemoveInvItem(FRemoveIndex);
        Update(TStateObj::Modified);
    });
    connect(dlgRemove->btn2, &QAbstractButton::clicked, popRemove, &TOverlayPopup::Close);
    connect(dlgRemove->btnClose, &QAbstractButton::clicked, popRemove, &TOverlayPopup::Close);

    popEuro = Panel(QStringLiteral("popEuro"), QStringLiteral("Desconto (EUR)"), QSize(300, 150), &body);
    edEuroDiscount = SupplieDocNumber(popEuro->Body(), QStringLiteral("edEuroDiscount"), 2);
    body->addWidget(edEuroDiscount);
    // A change of the value sets this flag, and CloseEuroDiscount needs it before it applies an
    // amount.
    connect(edEuroDiscount, &QDoubleSpinBox::valueChanged, this, [this] { FEuroEntered = true; });
    // The X leaves without applying the amount. The button is found by the name Panel gave it, so
    // renaming the panel would break this connection.
    connect(popEuro->findChild<QToolButton*>(QStringLiteral("popEuroClose")), &QAbstractButton::clicked, this,
            [this] { CloseEuroDiscount(false); });
    connect(edEuroDiscount, &QAbstractSpinBox::editingFinished, this, [this] {
        // editingFinished comes with Enter and also with a loss of focus. The two tests let
        // through Enter in the open panel and drop the signal sent when the focus moves away, for
        // instance to another control.
        if (popEuro->IsOpen() && edEuroDiscount->hasFocus()) CloseEuroDiscount(true);
    });
}

// ---------------------------------------------------------------- loading

void TFrameSupplieDocCRUD::Load(TDBObject* aDocumen) {
    // Runs once, from the constructor. It stops early when the local options are refused or when
    // the object is not an invoice. Otherwise it prepares the configuration chooser and then
    // starts either a read or a new document, both of which finish in a callback.
    auto& s = TSysVarSettingsVantor::GetInstance();
    const int series = s.DocumenSectorSupplie(), setting = s.DocumenSettingSupplie();
    if (const QString refusal = TViewModelSupplieDocCRUD::LocalOptionsRefusal(series, setting); !refusal.isEmpty()) {
        // The screen stays disabled behind the refusal, which can be dismissed.
        SetScreenEnabled(false);
        ShowBaseInfoHtmlMessage(refusal, QString::fromUtf8("Informação"));
        return;
    }
    auto* invoice = dynamic_cast<TInvoice*>(aDocumen);
    // Null and objects of another type end here: the tabs, the header and the buttons are
    // disabled, and no document is requested.
    if (!invoice) {
        tcDetail->setEnabled(false);
        gplHeader->setEnabled(false);
        btnSave->setEnabled(false);
        btnOptions->setEnabled(false);
        return;
    }
    const TDocSett* type = invoice->DocSettId();
    // A document without a type gives 0, which then goes to the chooser and to NewInvoice.
    FStubTypeId = type ? qint32(type->Id()) : 0;
    if (FFrameSetTitle && type && !type->Name().isEmpty()) FFrameSetTitle(type->Name());
    const qint64 id = invoice->Id();
    // The chooser needs the series and the type, which are known only now, so it is made here and
    // not with the other panels. ApplyConfig tests the pointer because the early returns above
    // leave it unset.
    frmChooseDocSett = new TFrameChooseDocSettAndDocSct(popConfig->Body(), series, FStubTypeId, false, {});
    frmChooseDocSett->setObjectName(QStringLiteral("frmChooseDocSett"));
    popConfig->Body()->layout()->addWidget(frmChooseDocSett);
    connect(frmChooseDocSett->btnClose(), &QAbstractButton::clicked, popConfig, &TOverlayPopup::Close);
    connect(frmChooseDocSett->btnSelect(), &QAbstractButton::clicked, this, &TFrameSupplieDocCRUD::ApplyConfig);
    // The page is locked before either call starts, and both callbacks release it first, whether
    // or not there was an error.
    SetBusy(true);
    if (id != 0) {
        FVM->GetInvoice(qint32(id), [this](const QString& aError) {
            SetBusy(false);
            if (!aError.isEmpty()) {
                ShowBaseErrorMessage(aError);
                return;
            }
            // A stored document can be cancelled but its configuration is closed. The new document
            // below has it the other way round.
            btnConfig->setEnabled(false);
            btnCancelDocument->setEnabled(true);
            Update(TStateObj::Unchanged);
            ShowDocument();
        });
        return;
    }
    btnConfig->setEnabled(true);
    btnCancelDocument->setEnabled(false);
    Update(TStateObj::Unchanged);
    const qint32 typeId = FStubTypeId;
    FVM->NewInvoice(series, typeId, [this, typeId](const QString& aError) {
        SetBusy(false);
        if (!aError.isEmpty()) {
            ShowBaseErrorMessage(aError);
            return;
        }
        ShowDocument();
        // Types that need no supplier chosen up front stop here. They stay in the unchanged state,
        // so btnSave remains disabled until the first edit.
        if (!TViewModelSupplieDocCRUD::AsksForSupplier(typeId)) return;
        if (!frmSupplierSearch) {
            frmSupplierSearch = new TFrameGenericSearchV2(popSupplier->Body(), this, QStringLiteral("TSupplieView"), TSearchType::Entity,
                                                          [this](TDBObject* aObject) {
                                                              auto* v = dynamic_cast<TSupplieView*>(aObject);
                                                              // A picked object of another type is ignored and the
                                                              // panel stays open. For a supplier, the panel closes
                                                              // before the view model is asked to add it, and an
                                                              // error from that call is shown over the document.
                                                              if (!v) return;
                                                              popSupplier->Close();
                                                              FVM->AddEntityToInvoiceSupplie(qint32(v->Id()), [this](const QString& aError) {
                                                                  if (!aError.isEmpty()) ShowEngineError(aError);
                                                              });
                                                          },
                                                          {});
            frmSupplierSearch->setObjectName(QStringLiteral("frmSupplierSearch"));
            popSupplier->Body()->layout()->addWidget(frmSupplierSearch);
        }
        popSupplier->Open();
        // A state other than Unchanged counts as user changes, so btnSave is enabled as soon as
        // the supplier panel opens. It comes after SetBusy(false), which had computed the button
        // from the unchanged state.
        Update(TStateObj::New);
    });
}

// Releasing the page does not simply enable btnSave: it comes back only if there are user changes.
// This is why the order of SetBusy and Update matters little, as each computes the button from the
// same flag.
void TFrameSupplieDocCRUD::SetBusy(bool aBusy) {
    tcDetail->setEnabled(!aBusy);
    btnSave->setEnabled(!aBusy && HasUserChanges());
    btnOptions->setEnabled(!aBusy);
}

// Copies the document into the header, the payment and withholding tabs and the totals. It also
// works without a document: texts become blank, amounts zero and dates today. The entry row is
// left to ShowEditLine.
void TFrameSupplieDocCRUD::ShowDocument() {
    const TInvoice* inv = FVM->Invoice();
    FShowing = true;
    const bool cancelled = inv && inv->StatusId() == int(TDocumentStatus::dsCanceled);
    lblDocSett->setText(inv && inv->DocSettId() ? inv->DocSettId()->Name() : QString());
    lblStatus->setText(inv ? TViewModelSupplieDocCRUD::StatusDescription(inv->StatusId()) : QString());
    lblEntityName->setText(inv ? inv->EntityName().ValueOrDefault() : QString());
    lblDocumentNo->setText(inv ? TViewModelSupplieDocCRUD::HeaderNumber(inv->Id(), inv->DocumentNo()) : QString());
    deDocumentDate->setDate(inv && !inv->DocumentDate().IsZero() ? inv->DocumentDate().Date() : QDate::currentDate());
    // The fallback reads the document date box, so that box has to be filled first. A document
    // dated 10 March without a due date shows 10 March in both, and one with neither date shows
    // today.
    dePayLimit->setDate(inv && !inv->PayLimit().IsZero() ? inv->PayLimit().Date() : deDocumentDate->date());
    edExternalDoc->setText(inv ? inv->ExternalDoc().ValueOrDefault() : QString());
    edRemarks->setText(inv ? inv->Remarks().ValueOrDefault() : QString());
    edDiscountGlobal->setValue(inv ? inv->DiscountGlobal() : 0);
    lblNetTotal->setText(SupplieDocMoney(inv ? inv->NetTotal() : 0));
    lblDiscountTotal->setText(SupplieDocMoney(inv ? inv->DiscountTotal() : 0));
    lblTaxAmount->setText(SupplieDocMoney(inv ? inv->TaxAmount() : 0));
    lblGrossTotal->setText(SupplieDocMoney(inv ? inv->GrossTotal() : 0));
    // The tab has room for one withholding, so the first in the list is shown.
    const TDocHold* hold = inv && !inv->DocHoldList().IsEmpty() ? inv->DocHoldList().At(0) : nullptr;
    edHoldDescription->setText(hold ? hold->Description() : QString());
    edHoldPercent->setText(hold ? TFormatSettings::FixedText(hold->Taxpercent()) : QString());
    edHoldAmount->setText(hold ? TFormatSettings::FixedText(hold->TaxAmount()) : QString());
    // A document without a hold shows a zero total, not a blank.
    lblTaxHoldTotal->setText(SupplieDocMoney(hold ? hold->TaxAmount() : 0));
    FShowing = false;
    ShowTaxHoldButton();
    SetReadOnly(cancelled);
    // This comes after SetReadOnly, which touches the same grid, and so decides its final state:
    // disabled while a line is open or when there are no rows.
    grdInvItem->setEnabled(!FVM->HasEditLine() && grdInvItem->HasDataRows());
}

// Disabling a container also disables what is inside it. With aReadOnly false just the containers
// are enabled again, and controls that ShowEditLine disabled one by one stay disabled.
void TFrameSupplieDocCRUD::SetReadOnly(bool aReadOnly) {
    for (QWidget* w : {tiDetail, tiPayment, tiTaxHold, gplHeader}) w->setEnabled(!aReadOnly);
    // A cancelled document is shown, never edited: its lines stay readable.
    if (aReadOnly) {
        // The detail tab is enabled again so it can be read, and the entry controls are then
        // disabled one by one, because a container that stays disabled would keep its children
        // disabled too.
        tiDetail->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{btnProduct, edDescription, edDescription2, edUnitPrice, edQuantity, edTaxPercent,
                                                         edDiscount1, btnEuroDiscount, btnInsert, btnCancelLine})
            w->setEnabled(false);
        grdInvItem->setEnabled(false);
    }
}

// Shows the open line in the entry row, or empties and disables the row when there is none. It
// also locks the grid while a line is open, so a second line cannot be opened or removed in the
// middle of an edit.
void TFrameSupplieDocCRUD::ShowEditLine() {
    const TInvItem* line = FVM->EditLine();
    const bool open = line != nullptr;
    FShowing = true;
    edDescription->setText(open ? line->Description().ValueOrDefault() : QString());
    edDescription2->setText(open ? line->Description2().ValueOrDefault() : QString());
    // A box that already shows the value keeps its text (and the cursor of who types in it).
    const auto show = [](QDoubleSpinBox* aBox, double aValue) {
        // A text the box does not accept, such as a half-typed one, is replaced even when the
        // value behind it already matches.
        if (aBox->value() != aValue || !aBox->hasAcceptableInput()) aBox->setValue(aValue);
    };
    show(edUnitPrice, open ? line->UnitPrice() : 0);
    show(edQuantity, open ? line->Quantity() : 0);
    show(edTaxPercent, open ? line->TaxPercent() : 0);
    show(edDiscount1, open ? line->Discount1() : 0);
    lblLineTotal->setText(SupplieDocMoney(open ? line->NetTotal() : 0));
    FShowing = false;
    const QString code = open ? line->ProductCode().ValueOrDefault() : QString();
    // The button's enabled state tells the two cases apart. It is enabled while a new line is
    // entered, and then shows the product code. The edit link disables it, and then it reads
    // "Editar Linha".
    if (open && !code.isEmpty()) btnProduct->setText(btnProduct->isEnabled() ? code : QStringLiteral("Editar Linha"));
    for (QWidget* w : std::initializer_list<QWidget*>{edDescription, edDescription2, edUnitPrice, edQuantity, edTaxPercent, edDiscount1,
                                                     btnEuroDiscount, btnInsert, btnCancelLine})
        w->setEnabled(open);
    btnCancelLine->setVisible(open);
    grdInvItem->setEnabled(!open && grdInvItem->HasDataRows());
}

// One button serves for adding and for removing. Its text and colours depend on the same list that
// ToggleTaxHold tests, so what it says and what it does agree. The help button is there only while
// there is nothing to remove.
void TFrameSupplieDocCRUD::ShowTaxHoldButton() {
    const TInvoice* inv = FVM->Invoice();
    const bool has = inv && !inv->DocHoldList().IsEmpty();
    btnTaxHold->setText(has ? QString::fromUtf8("Remover motivo de retenção") : QString::fromUtf8("Adicionar motivo de retenção"));
    if (has)
        btnTaxHold->SetColors(kSupplieDocRed, kSupplieDocRed, QColor(0xEF, 0xEF, 0xEF));
    else
        btnTaxHold->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)),
                              TAppStyle::SettingColor("ButtonActiveStrokeColor", QColor(0x23, 0x2B, 0x31)),
                              TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    btnTaxHoldHelp->setVisible(!has);
}

// ---------------------------------------------------------------- lines

void TFrameSupplieDocCRUD::OpenProductPanel() {
    // The search frame is made at the first opening and kept for later ones. RefreshFrame runs at
    // each opening, before the panel is shown.
    if (!frmProductSearch) {
        frmProductSearch = new TFrameOthProdAndPerProdSearch(
            popProduct->Body(), this, QStringLiteral("TOthProd"),
            [this](TDBObject* aObject) {
                const qint64 id = DBObjectId(aObject);
                // An object without an id is ignored and the panel stays open.
                if (id == 0) return;
                popProduct->Close();
                FVM->CreateNewInvItem(qint32(id), [this](const QString& aError) {
                    if (!aError.isEmpty()) {
                        ShowEngineError(aError);
                        return;
                    }
                    // A new line starts at its quantity, with the text selected so that typing
                    // replaces it.
                    edQuantity->setFocus();
                    edQuantity->selectAll();
                });
            },
            {}, true);
        frmProductSearch->setObjectName(QStringLiteral("frmProductSearch"));
        popProduct->Body()->layout()->addWidget(frmProductSearch);
    }
    frmProductSearch->RefreshFrame(QString());
    popProduct->Open();
}

// Sends the four numbers together to the view model. The FShowing test prevents a loop and mixed
// values: ShowEditLine fills the boxes one by one, so without it the new price would be calculated
// with the previous line's quantity.
void TFrameSupplieDocCRUD::Recalculate() {
    if (FShowing || !FVM->HasEditLine()) return;
    FVM->InvItemCalculation(edUnitPrice->value(), edQuantity->value(), edTaxPercent->value(), edDiscount1->value());
}

// Hands the entry row to the view model as a finished line. An exception is shown and the method
// ends there, with the button and the modified state untouched. A returned message is just
// information: the document is already marked as modified when it is shown.
void TFrameSupplieDocCRUD::ConfirmLine() {
    QString message;
    try {
        message = FVM->ConfirmInvItem(edDescription->text(), edDescription2->text(), edUnitPrice->value(), edQuantity->value(),
                                      edTaxPercent->value(), edDiscount1->value());
    } catch (const std::exception& e) {
        ShowEngineError(TTaskRunner::ErrorText(e));
        return;
    }
    // The button goes back to its adding role here, because ShowEditLine does not reset it when
    // the line closes.
    btnProduct->setText(QStringLiteral("Adicionar Produto"));
    btnProduct->setEnabled(true);
    Update(TStateObj::Modified);
    if (!message.isEmpty()) ShowBaseInfoMessage(message, QString::fromUtf8("Informação"));
}

// Turns an amount in euros into the percent that the line works with. The panel is closed first in
// every case. Nothing more happens when it was dismissed or no amount was entered, and a false
// result from the conversion leaves the line's discount as it was.
void TFrameSupplieDocCRUD::CloseEuroDiscount(bool aEntered) {
    popEuro->Close();
    if (!aEntered || !FEuroEntered) return;
    double percent = 0;
    if (!TViewModelSupplieDocCRUD::EuroDiscountPercent(edEuroDiscount->value(), edQuantity->value(), edUnitPrice->value(), percent)) {
        ShowBaseInfoMessage(TViewModelSupplieDocCRUD::EuroDiscountZeroText, QString::fromUtf8("Informação"));
        return;
    }
    // The box keeps two decimals, so a percent of 33.3333 goes in as 33.33 and the line is
    // calculated with that. A changed value already triggers Recalculate through its signal, and
    // the call below covers the case where the value stays the same.
    edDiscount1->setValue(percent);
    Recalculate();
}

// Only stores the index and asks. The removal itself waits for the dialog's first button,
// connected in BuildPanels.
void TFrameSupplieDocCRUD::AskRemoveLine(int aIndex) {
    FRemoveIndex = aIndex;
    popRemove->Open();
}

void TFrameSupplieDocCRUD::ShowEngineError(const QString& aError) { ShowBaseInfoMessage(aError, QString::fromUtf8("Informação")); }

// ---------------------------------------------------------------- withholding

void TFrameSupplieDocCRUD::ToggleTaxHold() {
    // Without a document the click does nothing. With a withholding present it removes it at once,
    // without asking, and otherwise it opens the panel with the amount at zero. InsertTaxHold does
    // the adding.
    const TInvoice* inv = FVM->Invoice();
    if (!inv) return;
    if (!inv->DocHoldList().IsEmpty()) {
        FVM->RemoveTaxHoldFromInvoice();
        Update(TStateObj::Modified);
        return;
    }
    edTaxHoldAmount->setValue(0);
    popTaxHold->Open();
}

// Takes the reason picked in the withholding list. Null or another type is ignored. The view model
// must get the reason before TaxHoldText is read for the button. The reason's own rate is only a
// proposal, since the percent box can still be changed before inserting.
void TFrameSupplieDocCRUD::SearchObject(TSearchedObject& aObject) {
    auto* hold = dynamic_cast<TTaxHold*>(aObject.Object);
    if (!hold) return;
    FVM->SetTaxHoldId(hold);
    ffrmTaxHold->EndSearch();
    ffrmTaxHold->btnObjctId->setText(FVM->TaxHoldText());
    edTaxHoldPercent->setValue(hold->TaxPercente());
}

// On an error the panel stays open with its entries, so they can be corrected. It closes and marks
// the document as modified only when the view model has accepted the withholding.
void TFrameSupplieDocCRUD::InsertTaxHold() {
    FVM->AddTaxHoldToInvoice(edTaxHoldPercent->value(), edTaxHoldAmount->value(), FVM->GetTaxHoldId(), [this](const QString& aError) {
        if (!aError.isEmpty()) {
            ShowBaseErrorMessage(aError);
            return;
        }
        popTaxHold->Close();
        Update(TStateObj::Modified);
        ShowDocument();
    });
}

// ---------------------------------------------------------------- configuration

void TFrameSupplieDocCRUD::ShowConfig() {
    // The view model decides whether series and type may still change. If not, the reason is shown
    // and the panel stays closed.
    if (!FVM->CanChangeDocConfig()) {
        ShowBaseInfoMessage(TViewModelSupplieDocCRUD::ConfigLockedText, QString::fromUtf8("Informação"));
        return;
    }
    popConfig->Open();
}

// Applies the chosen series and type in the background, with the page locked meanwhile.
// ShowDocument runs after an error too, so the screen shows what the view model really holds
// rather than what was chosen.
void TFrameSupplieDocCRUD::ApplyConfig() {
    popConfig->Close();
    if (!frmChooseDocSett) return;
    SetBusy(true);
    FVM->ChangeConfig(frmChooseDocSett->GetDocSctId(), frmChooseDocSett->GetDocSettId(), [this](const QString& aError) {
        SetBusy(false);
        if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
        ShowDocument();
        if (grdInvItem->HasDataRows()) grdInvItem->SelectFirstRow();
    });
}

// ---------------------------------------------------------------- writes

void TFrameSupplieDocCRUD::Update(TStateObj aStateObj) {
    // Modified and New both count as user changes, and only Unchanged clears them. The button is
    // enabled here even during a background call, so callers that need it locked must call SetBusy
    // afterwards.
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    btnSave->setEnabled(HasUserChanges());
}

// Shared ending for saving and cancelling. A failure releases the page, shows the message and
// returns before the state is reset, so the user's changes are kept and can be saved again. After
// a success the changes are cleared and the document is shown anew before the closing message.
void TFrameSupplieDocCRUD::AfterWrite(bool aSuccess, const QString& aMessage, const QString& aDoneText) {
    SetBusy(false);
    // Save hides the grid, and this brings it back whether the write succeeded or not. After a
    // cancellation it was never hidden, so the call has no effect.
    grdInvItem->show();
    if (!aSuccess) {
        ShowBaseInfoMessage(aMessage, QString::fromUtf8("Informação"));
        return;
    }
    // A first save makes a new document a stored one, so the buttons take the same state that Load
    // gives to a document it has read.
    btnConfig->setEnabled(false);
    btnCancelDocument->setEnabled(true);
    Update(TStateObj::Unchanged);
    ShowDocument();
    ShowBaseInfoMessage(aDoneText, QString::fromUtf8("Informação"));
}

// Writes the document in the background. The page is locked and the grid hidden until the answer
// comes, and AfterWrite undoes both. Without a document nothing is started, so the page is never
// left locked.
void TFrameSupplieDocCRUD::Save() {
    if (!FVM->Invoice()) return;
    SetBusy(true);
    grdInvItem->hide();
    btnSave->setEnabled(false);
    FVM->SaveInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), true, true,
                     [this](const TViewModelSupplieDocCRUD::TWriteOutcome& aOut) {
                         AfterWrite(aOut.Success, aOut.Message, TViewModelSupplieDocCRUD::SavedText);
                         if (!aOut.Success) btnSave->setEnabled(HasUserChanges());
                     });
}

// Sends the reason and the document's id for cancelling. The id is that of a stored document,
// because the button leading to this panel is disabled for a new one until it has been saved. The
// panel closes before the call, so any message appears over the document itself.
void TFrameSupplieDocCRUD::ConfirmCancel() {
    const TInvoice* inv = FVM->Invoice();
    if (!inv) return;
    popCancel->Close();
    SetBusy(true);
    FVM->CancelInvoice(TSysVarSettingsVantor::GetInstance().CompanyId(), qint32(inv->Id()), edCancelReason->text(),
                       [this](const TViewModelSupplieDocCRUD::TWriteOutcome& aOut) {
                           AfterWrite(aOut.Success, aOut.Message, TViewModelSupplieDocCRUD::CancelledText);
                           // The first row is selected after a failure as well, since the rows are
                           // still there in both cases.
                           if (grdInvItem->HasDataRows()) grdInvItem->SelectFirstRow();
                       });
}
