/*
 * Builds the day's cash panel with two overlays, the movement form and the print options, and
 * leaves reading, saving and printing to TViewModelCashMovements. The constructor makes the
 * widgets and then runs Init, which creates the view model and colours them. RefreshFrame resets
 * the labels and calls Load; a finished save and a change of till records go to Load directly.
 * Answers come back in callbacks that hold a QPointer, as the frame may be gone by then.
 * gplBackground is disabled while the day is read, a movement saved or the summary printed, and
 * the callback must enable it again.
 */
#include "Frame.CashMovements.h"
#include "Sys.FormatSettings.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Enum.Helper.Client.Filters.h"
#include "Frame.PrintDocumen.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.CashMovements.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QColor CashColor(const char* aKey, const QColor& aFallback) { return TAppStyle::SettingColor(aKey, aFallback); }

// A plain child widget paints no background of its own, so the palette colour shows only with
// autoFillBackground on. The palette is copied and one role changed, which keeps the widget's
// other colours.
void CashFill(QWidget* aWidget, const QColor& aColor) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, aColor);
    aWidget->setPalette(pal);
}

// Makes an entry for either popup menu. Its minimum of 36 pixels fits the 38 per entry that
// btnAddClick and btnPrintClick count when they size the popup. The click is connected by the
// caller.
QPushButton* CashMenuItem(const QString& aName, const QString& aCaption, QWidget* aParent) {
    auto* b = new QPushButton(aCaption, aParent);
    b->setObjectName(aName);
    b->setFlat(true);
    b->setMinimumHeight(36);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- the panels' parts

namespace CashPanelParts {

// aFrame must not have a layout yet, since Qt gives a widget one only. The layout returned is the
// inner one, on aBackground: what the panel adds to it lies under one widget that can be disabled
// as a whole.
QVBoxLayout* Background(QWidget* aFrame, const QString& aName, QWidget*& aBackground) {
    auto* root = new QVBoxLayout(aFrame);
    root->setContentsMargins(0, 0, 0, 0);
    aBackground = new QWidget(aFrame);
    aBackground->setObjectName(aName);
    root->addWidget(aBackground);
    auto* lay = new QVBoxLayout(aBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    return lay;
}

// The labels and the close button go back through the reference parameters, the bar itself as the
// result, so that the caller can name it. The total starts at zero and stays there until a day has
// been read.
QWidget* HeaderAndTotal(QWidget* aBackground, QVBoxLayout* aLayout, const QString& aTitle, QLabel*& aHeaderTitle,
                        QToolButton*& aClose, QLabel*& aTotalTitle, QLabel*& aTotal) {
    auto* header = new QWidget(aBackground);
    header->setFixedHeight(56);
    auto* headRow = new QHBoxLayout(header);
    headRow->setContentsMargins(16, 0, 8, 0);
    aHeaderTitle = new QLabel(aTitle, header);
    aHeaderTitle->setObjectName(QStringLiteral("lblHeaderTitle"));
    QFont hf = aHeaderTitle->font();
    hf.setBold(true);
    hf.setPixelSize(17);
    aHeaderTitle->setFont(hf);
    // The stretch gives the title all the spare width and so keeps the close button at the right
    // end.
    headRow->addWidget(aHeaderTitle, 1);
    aClose = new QToolButton(header);
    aClose->setObjectName(QStringLiteral("btnClose"));
    aClose->setText(QStringLiteral("✕"));
    aClose->setAutoRaise(true);
    headRow->addWidget(aClose);
    aLayout->addWidget(header);

    auto* totals = new QWidget(aBackground);
    auto* totalRow = new QHBoxLayout(totals);
    totalRow->setContentsMargins(24, 10, 24, 4);
    aTotalTitle = new QLabel(QStringLiteral("TOTAL"), totals);
    aTotalTitle->setObjectName(QStringLiteral("lblTotalTitle"));
    aTotal = new QLabel(TFormatSettings::FixedText(0), totals);
    aTotal->setObjectName(QStringLiteral("lblTotal"));
    QFont tf = aTotal->font();
    tf.setBold(true);
    tf.setPixelSize(22);
    aTotal->setFont(tf);
    totalRow->addWidget(aTotalTitle);
    totalRow->addStretch(1);
    totalRow->addWidget(aTotal);
    aLayout->addWidget(totals);
    return header;
}

// The list comes without a model; the caller sets one.
QListView* List(QWidget* aBackground, QVBoxLayout* aLayout) {
    auto* list = new QListView(aBackground);
    list->setObjectName(QStringLiteral("lbCashMov"));
    // The list has to be the delegate's parent, and not just its user: paint and sizeHint cast
    // parent() to the view to learn the viewport's width.
    list->setItemDelegate(new TCashListDelegate(list));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    // Row heights come from the model's SizeHintRole and may differ. With uniform sizes the view
    // would take one row's height for all of them.
    list->setUniformItemSizes(false);
    // The rows are laid again at the list's new width (the side menu opened or closed).
    list->setResizeMode(QListView::Adjust);
    // Rows are as wide as the list: never a sideways bar for the width of a moment.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The only stretch in the column, so the list takes the height that the other parts leave.
    aLayout->addWidget(list, 1);
    return list;
}

void Bottom(QWidget* aBackground, QVBoxLayout* aLayout, QToolButton*& aOpenCash, QPushButton*& aPrint) {
    auto* bottom = new QWidget(aBackground);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(24, 8, 24, 12);
    aOpenCash = new QToolButton(bottom);
    aOpenCash->setObjectName(QStringLiteral("btnOpenCash"));
    aOpenCash->setToolTip(QStringLiteral("Abrir gaveta"));
    // A hidden widget takes no room in its layout, so the row looks as if it held "Imprimir"
    // alone, pushed to the right by the stretch.
    aOpenCash->hide();
    aOpenCash->setEnabled(false);
    aPrint = new QPushButton(QStringLiteral("Imprimir"), bottom);
    aPrint->setObjectName(QStringLiteral("btnPrint"));
    aPrint->setMinimumSize(180, 36);
    bottomRow->addWidget(aOpenCash);
    bottomRow->addStretch(1);
    bottomRow->addWidget(aPrint);
    aLayout->addWidget(bottom);
}

QDateEdit* DateEdit(const QString& aName, QWidget* aParent) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumSize(150, 36);
    return d;
}

}  // namespace CashPanelParts

// ---------------------------------------------------------------- the list's look

void TCashListDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    // The whole row is drawn here without the base class, so no selection or focus look is added.
    // The style name picks the look, and a name that is none of the four tested below is drawn as
    // a detail.
    const QString style = aIndex.data(TCashMovListModel::StyleRole).toString();
    const QString text = aIndex.data(Qt::DisplayRole).toString();
    const QString total = aIndex.data(TCashMovListModel::TotalRole).toString();
    const QColor font = CashColor("FormFontColor", QColor(0x33, 0x33, 0x33));
    const QColor accent = CashColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    // The row as far as the list shows it: the list lays its rows again a
    // moment after it narrows (or its scroll bar comes), and a total drawn
    // at the old right edge would be cut.
    QRect row = aOption.rect;
    // QRect counts its right edge inclusively, hence the -1: in a viewport 400 wide, a row laid at
    // 0 to 499 is cut back to end at 399. A row that already ends earlier keeps its edge.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(parent())) row.setRight(std::min(row.right(), view->viewport()->width() - 1));
    // Text margins of 16 on both sides: a row from 0 to 399 leaves 16 to 383, which is 368 pixels
    // for text and total.
    QRect r = row.adjusted(16, 0, -16, 0);
    // The view draws its rows with one painter, so the pen and font set here must be undone by
    // restore() or they would carry over to the next row.
    aPainter->save();
    QFont f = aOption.font;
    QColor pen = font;
    if (style == QLatin1String("CashHeaderStyle")) {
        // The band is inset by 8 and the text by 16, so the caption starts 8 pixels inside the
        // band.
        aPainter->fillRect(row.adjusted(8, 2, -8, -2), accent);
        pen = CashColor("MenuFontColor", Qt::white);
        f.setBold(true);
    } else if (style == QLatin1String("CashDetailStyleGroupResume") || style == QLatin1String("CashDetailStyleGroupPayment")) {
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 0.92);
        pen = accent;
    } else if (style == QLatin1String("CashDetailStyleGroupFooter")) {
        f.setBold(true);
        aPainter->setPen(QPen(font, 1));
        // The rule above a footer spans the right half only, over the total: with text from 16 to
        // 383 it runs from 200 to 383, 8 pixels below the top. The text box then starts at the
        // rule, so that the text is centred in what is left beneath it.
        aPainter->drawLine(r.left() + r.width() / 2, r.top() + 8, r.right(), r.top() + 8);
        r.setTop(r.top() + 8);
    } else {
        // Details are set in by another 16 pixels, 32 from the row's edge, to stand under their
        // group's caption.
        r.adjust(16, 0, 0, 0);
    }
    aPainter->setFont(f);
    aPainter->setPen(pen);
    // Measured with the font as changed above: bold text is wider, and the plain font's metrics
    // would cut it too late.
    const QFontMetrics fm(f);
    // The text may take two thirds of the width and is shortened with dots beyond that: 245 of 368
    // pixels, which leaves 123 for the total. The total itself is never shortened, as a cut amount
    // would read as another amount.
    aPainter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, r.width() * 2 / 3));
    aPainter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, total);
    aPainter->restore();
}

QSize TCashListDelegate::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    // Without a size from the model toSize() gives an invalid size with height -1, and the row
    // falls back to 34 pixels. Only the height is used; the model's width is ignored.
    const QSize h = aIndex.data(Qt::SizeHintRole).toSize();
    // A row as wide as the list shows it (never wider: the list never scrolls sideways).
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    return {view ? view->viewport()->width() : aOption.rect.width(), h.height() > 0 ? h.height() : 34};
}

// ---------------------------------------------------------------- the panel

TFrameCashMovements::TFrameCashMovements(QWidget* aOwner, TPreview aReportPreviewShortcut, TPreview aReportPreviewShortcutHistory)
    : TfrFrame(aOwner),
      FReportPreviewShortcut(std::move(aReportPreviewShortcut)),
      FReportPreviewShortcutHistory(std::move(aReportPreviewShortcutHistory)) {
    setObjectName(QStringLiteral("TFrameCashMovements"));
    // The parts are added from top to bottom, and that order is the order on screen: title bar and
    // total, held amounts, filter row, list, bottom row.
    QVBoxLayout* lay = CashPanelParts::Background(this, QStringLiteral("gplBackground"), gplBackground);
    QWidget* header = CashPanelParts::HeaderAndTotal(gplBackground, lay, TViewModelCashMovements::Title, lblHeaderTitle, btnClose,
                                                     lblTotalTitle, lblTotal);
    header->setObjectName(QStringLiteral("rcHeader"));
    btnClose->setToolTip(QStringLiteral("Fechar"));
    // What the till holds now, per payment mechanism (the total above is the day's net).
    lblHeld = new QLabel(TViewModelCashMovements::HeldText({}, TSysVarSettingsVantor::GetInstance().CurrencyCode()), gplBackground);
    lblHeld->setObjectName(QStringLiteral("lblHeld"));
    lblHeld->setWordWrap(true);
    lblHeld->setContentsMargins(24, 0, 24, 4);
    lay->addWidget(lblHeld);

    auto* filter = new QWidget(gplBackground);
    auto* filterRow = new QHBoxLayout(filter);
    filterRow->setContentsMargins(24, 4, 24, 8);
    btnAdd = new QPushButton(QStringLiteral("Inserir Movimento"), filter);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setMinimumSize(180, 36);
    deDate = CashPanelParts::DateEdit(QStringLiteral("deDate"), filter);
    deDate->installEventFilter(this);
    filterRow->addWidget(btnAdd);
    filterRow->addStretch(1);
    filterRow->addWidget(deDate);
    lay->addWidget(filter);

    lbCashMov = CashPanelParts::List(gplBackground, lay);
    CashPanelParts::Bottom(gplBackground, lay, btnOpenCash, btnPrint);

    // The movement menu under "Inserir Movimento".
    pppAddMovement = new TAnchoredPopup(this);
    pppAddMovement->setObjectName(QStringLiteral("pppAddMovement"));
    auto* addLay = new QVBoxLayout(pppAddMovement->Body());
    addLay->setContentsMargins(0, 0, 0, 0);
    addLay->setSpacing(0);
    lbiCashierOpening = CashMenuItem(QStringLiteral("lbiCashierOpening"), QStringLiteral("Abertura de caixa"), pppAddMovement->Body());
    lbiMoneyDeposit = CashMenuItem(QStringLiteral("lbiMoneyDeposit"), QStringLiteral("Entrada de caixa"), pppAddMovement->Body());
    lbiCashOutflow = CashMenuItem(QStringLiteral("lbiCashOutflow"), QStringLiteral("Saída de caixa"), pppAddMovement->Body());
    lbiCashierClasp = CashMenuItem(QStringLiteral("lbiCashierClasp"), QStringLiteral("Fecho do caixa"), pppAddMovement->Body());
    for (QPushButton* b : {lbiCashierOpening, lbiMoneyDeposit, lbiCashOutflow, lbiCashierClasp}) addLay->addWidget(b);

    // The print menu above "Imprimir".
    pppOptionsMenu = new TAnchoredPopup(this);
    pppOptionsMenu->setObjectName(QStringLiteral("pppOptionsMenu"));
    auto* optLay = new QVBoxLayout(pppOptionsMenu->Body());
    optLay->setContentsMargins(0, 0, 0, 0);
    optLay->setSpacing(0);
    lbiCashierDates = CashMenuItem(QStringLiteral("lbiCashierDates"), QStringLiteral("Resumo entre datas"), pppOptionsMenu->Body());
    lbiCashierResume = CashMenuItem(QStringLiteral("lbiCashierResume"), QStringLiteral("Resumo diário"), pppOptionsMenu->Body());
    lbiCashierHistory = CashMenuItem(QStringLiteral("lbiCashierHistory"), QStringLiteral("Detalhe diário"), pppOptionsMenu->Body());
    for (QPushButton* b : {lbiCashierDates, lbiCashierResume, lbiCashierHistory}) optLay->addWidget(b);

    // The movement form, over the panel.
    gplAccMovCrudBck = new QWidget(this);
    // A child of the frame and not of gplBackground, so it stays usable while the background is
    // disabled for a read. It is in no layout either: PlaceOverlays gives it its place. The
    // explicit hide() keeps it from appearing together with the frame.
    gplAccMovCrudBck->setObjectName(QStringLiteral("gplAccMovCrudBck"));
    gplAccMovCrudBck->hide();
    auto* formLay = new QVBoxLayout(gplAccMovCrudBck);
    formLay->setContentsMargins(0, 0, 0, 16);
    formLay->setSpacing(6);
    auto* formHead = new QWidget(gplAccMovCrudBck);
    formHead->setObjectName(QStringLiteral("rcFormHeader"));
    formHead->setFixedHeight(48);
    auto* formHeadRow = new QHBoxLayout(formHead);
    formHeadRow->setContentsMargins(16, 0, 8, 0);
    lblTitle = new QLabel(formHead);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // Takes the font that HeaderAndTotal made bold and larger, so it must come after that call.
    lblTitle->setFont(lblHeaderTitle->font());
    formHeadRow->addWidget(lblTitle, 1);
    btnCancel = new QPushButton(QStringLiteral("✕"), formHead);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFlat(true);
    btnCancel->setToolTip(QStringLiteral("Cancelar"));
    formHeadRow->addWidget(btnCancel);
    formLay->addWidget(formHead);
    auto* fields = new QGridLayout();
    fields->setContentsMargins(16, 8, 16, 0);
    fields->setVerticalSpacing(4);
    lblValue = new QLabel(QStringLiteral("Valor"), gplAccMovCrudBck);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    nmbAccMovValue = new TNumberBox(gplAccMovCrudBck);
    nmbAccMovValue->setObjectName(QStringLiteral("nmbAccMovValue"));
    nmbAccMovValue->setDecimals(2);
    // The spin box also holds values set by code to this range: a negative held amount that a
    // closing puts in shows as 0.
    nmbAccMovValue->setRange(0, 99999);
    nmbAccMovValue->setMinimumHeight(34);
    edAccMovDescription = new QLineEdit(gplAccMovCrudBck);
    edAccMovDescription->setObjectName(QStringLiteral("edAccMovDescription"));
    edAccMovDescription->setMaxLength(40);
    edAccMovDescription->setMinimumHeight(34);
    auto* rcPayMech = new QWidget(gplAccMovCrudBck);
    rcPayMech->setObjectName(QStringLiteral("rcPayMech"));
    auto* mechLay = new QVBoxLayout(rcPayMech);
    mechLay->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchPayMechOS =
        new TFrameSmallSearchForPopup(rcPayMech, this, QStringLiteral("Description"), false, QString(), false, false, QString(), 0, true);
    ffrmSmallSearchPayMechOS->setObjectName(QStringLiteral("ffrmSmallSearchPayMechOS"));
    // The same class that SearchObject accepts; an object of another class would be ignored there.
    ffrmSmallSearchPayMechOS->SetClassName(QStringLiteral("TPayMech"));
    ffrmSmallSearchPayMech = new TFrameSearchWithButtonAndPopup(rcPayMech, true, true, 180, true, false, false);
    ffrmSmallSearchPayMech->setObjectName(QStringLiteral("ffrmSmallSearchPayMech"));
    // The popup's search list is handed over before Init(), so that Init() already finds it.
    ffrmSmallSearchPayMech->ffrmObjectSearch = ffrmSmallSearchPayMechOS;
    ffrmSmallSearchPayMech->Init();
    ffrmSmallSearchPayMech->setMinimumHeight(36);
    mechLay->addWidget(ffrmSmallSearchPayMech);
    chkPrinter = new QCheckBox(QStringLiteral("Imprimir comprovativo"), gplAccMovCrudBck);
    chkPrinter->setObjectName(QStringLiteral("chkPrinter"));
    btnConfirm = new QPushButton(QStringLiteral("Confirmar"), gplAccMovCrudBck);
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    btnConfirm->setMinimumSize(160, 38);
    lblFormHeld = new QLabel(gplAccMovCrudBck);
    lblFormHeld->setObjectName(QStringLiteral("lblFormHeld"));
    lblFormHeld->setWordWrap(true);
    lblFormHeld->hide();
    // Each field takes the next grid row, so one can be put in between without renumbering the
    // rest. The held amounts come first, and their row closes up while the label is hidden.
    int r = 0;
    fields->addWidget(lblFormHeld, r++, 0);
    fields->addWidget(lblValue, r++, 0);
    fields->addWidget(nmbAccMovValue, r++, 0);
    fields->addWidget(new QLabel(QStringLiteral("Descrição"), gplAccMovCrudBck), r++, 0);
    fields->addWidget(edAccMovDescription, r++, 0);
    fields->addWidget(new QLabel(QStringLiteral("Meio de pagamento"), gplAccMovCrudBck), r++, 0);
    fields->addWidget(rcPayMech, r++, 0);
    fields->addWidget(chkPrinter, r++, 0);
    formLay->addLayout(fields);
    formLay->addStretch(1);
    formLay->addWidget(btnConfirm, 0, Qt::AlignHCenter);

    // The print options, over the panel.
    gplPrintOpt = new QWidget(this);
    gplPrintOpt->setObjectName(QStringLiteral("gplPrintOpt"));
    gplPrintOpt->hide();
    auto* optionsLay = new QVBoxLayout(gplPrintOpt);
    optionsLay->setContentsMargins(0, 0, 0, 0);
    // These callbacks capture the frame without a QPointer: the options widget that holds them is
    // a descendant of this frame and is destroyed with it.
    auto cancel = [this] { ShowPrintOptions(false); };
    auto print = [this](const TPrinterFilter& aOptions) { PrintSummary(aOptions); };
    // No copies to choose for a summary.
    frmPrintDocumen = new TFramePrintDocumen(gplPrintOpt, cancel, print, true);
    frmPrintDocumen->setObjectName(QStringLiteral("frmPrintDocumen"));
    optionsLay->addWidget(frmPrintDocumen);

    // btnClose and lbiCashierDates get no handler here; until the host connects them, a click does
    // nothing.
    connect(btnAdd, &QPushButton::clicked, this, &TFrameCashMovements::btnAddClick);
    // The four entries share one form and differ only in the type passed on, which decides the
    // title, whether the held amounts are shown and the kind of movement saved.
    connect(lbiCashierOpening, &QPushButton::clicked, this, [this] { MovementMenuClick(TAccMovType::amtCashierOpening); });
    connect(lbiMoneyDeposit, &QPushButton::clicked, this, [this] { MovementMenuClick(TAccMovType::amtMoneyDeposit); });
    connect(lbiCashOutflow, &QPushButton::clicked, this, [this] { MovementMenuClick(TAccMovType::amtCashOutflow); });
    connect(lbiCashierClasp, &QPushButton::clicked, this, [this] { MovementMenuClick(TAccMovType::amtCashierClosing); });
    connect(btnConfirm, &QPushButton::clicked, this, &TFrameCashMovements::btnConfirmClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFrameCashMovements::btnCancelClick);
    connect(btnPrint, &QPushButton::clicked, this, &TFrameCashMovements::btnPrintClick);
    connect(lbiCashierResume, &QPushButton::clicked, this, &TFrameCashMovements::lbiCashierResumeClick);
    connect(lbiCashierHistory, &QPushButton::clicked, this, &TFrameCashMovements::lbiCashierHistoryClick);
    // Connected before the view model exists, which is why Init sets the first date with the
    // signals blocked.
    connect(deDate, &QDateEdit::dateChanged, this, [this] { RefreshFrame(); });
    // Opens the search and fills its list, passing the mechanism chosen so far. The search ends in
    // SearchObject, once a mechanism has been picked.
    connect(ffrmSmallSearchPayMech->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchPayMech->StartSearch();
        ffrmSmallSearchPayMechOS->RefreshFrame(TSmallSearchType::ByDescription, true, FVMCashMovements->GetPayMechId(),
                                               TLookupId::None);
    });
    // Last, since Init sets texts, colours and the model on the widgets made above.
    Init();
}

TFrameCashMovements::~TFrameCashMovements() = default;

void TFrameCashMovements::Init() {
    {
        // Setting today's date would raise dateChanged and lead through RefreshFrame to Load while
        // FVMCashMovements is still null. The block ends with this scope, so later choices of a
        // date do load the day.
        const QSignalBlocker quiet(deDate);
        deDate->setDate(QDate::currentDate());
    }
    // Null when the constructor gets here, and deleting null does nothing. The task watch, the
    // list's model and the record follower below all take something from the new view model, so
    // they must come after it.
    delete FVMCashMovements;
    FVMCashMovements = new TViewModelCashMovements(this);
    WatchTasks(&FVMCashMovements->Tasks());
    lbCashMov->setModel(FVMCashMovements->ListModel());
    // The day's till moves with every sale, receipt, refund and cash movement
    // made elsewhere: the list reads the day again (the movement form keeps
    // what the user typed).
    new TRecordFollower(this, RecordChangeKinds::Cash(), [this] { Load(); }, &FVMCashMovements->Tasks());
    // Each change of mechanism renews the button's text. While a closing's form is on screen it
    // also replaces the amount, even one typed by hand: choosing a mechanism that holds 150.00
    // puts 150.00 in the field. For the other types the amount stays as typed.
    connect(FVMCashMovements, &TViewModelCashMovements::PayMechChanged, this, [this] {
        ffrmSmallSearchPayMech->btnObjctId->setText(FVMCashMovements->PayMechDescription());
        // A closing takes what the till holds in its mechanism.
        if (FFormType == TAccMovType::amtCashierClosing && gplAccMovCrudBck->isVisible())
            nmbAccMovValue->setValue(FVMCashMovements->HeldIn(FVMCashMovements->GetPayMechId()));
    });

    CashFill(this, CashColor("FormBackgroundColor", Qt::white));
    const QColor headerFill = CashColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31));
    // The bar is reached as the title label's parent, here and for the form's title below. Putting
    // a label into another container would colour that container instead.
    CashFill(lblHeaderTitle->parentWidget(), headerFill);
    TAppStyle::SetTextColor(lblHeaderTitle, CashColor("FormTextHeaderColor", Qt::white));
    TAppStyle::SetTextColor(btnClose, CashColor("FormTextHeaderColor", Qt::white));
    const QColor accent = CashColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    TAppStyle::SetTextColor(lblTotalTitle, accent);
    TAppStyle::SetTextColor(lblTotal, accent);
    TAppStyle::SetTextColor(deDate, CashColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    // The overlays lie over the panel and need a fill of their own, or the list would show through
    // them.
    CashFill(gplAccMovCrudBck, CashColor("FormBackgroundColor", Qt::white));
    CashFill(gplPrintOpt, CashColor("FormBackgroundColor", Qt::white));
    CashFill(lblTitle->parentWidget(), accent);
    TAppStyle::SetTextColor(lblTitle, CashColor("MenuFontColor", Qt::white));
    TAppStyle::SetTextColor(btnCancel, CashColor("MenuFontColor", Qt::white));
    QPalette confirm = btnConfirm->palette();
    confirm.setColor(QPalette::Button, CashColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)));
    confirm.setColor(QPalette::ButtonText, CashColor("ButtonTextActiveColor", Qt::white));
    btnConfirm->setPalette(confirm);

    // Captions take the currency once, here; the held amounts ask for it again each time they are
    // written.
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    lblValue->setText(QStringLiteral("Valor (%1)").arg(currency));
    lblTotalTitle->setText(QStringLiteral("TOTAL (%1)").arg(currency));
    // The handler above runs only on a change, so the text for "nothing chosen yet" is set by
    // hand.
    ffrmSmallSearchPayMech->btnObjctId->setText(FVMCashMovements->PayMechDescription());
}

// The full reset, for the host and for a new date. It also clears the form's print check box, and
// for that reason the record follower and a finished save call Load instead. The "..." title and
// the zero total stay if the read fails or fills nothing.
void TFrameCashMovements::RefreshFrame() {
    lblHeaderTitle->setText(QStringLiteral("Movimentos - ..."));
    chkPrinter->setChecked(false);
    lblTotal->setText(TFormatSettings::FixedText(0));
    // Judged from the chosen day and the present moment, so it is worked out again with every new
    // date.
    btnAdd->setEnabled(TViewModelCashMovements::CanAddMovement(TDateTime::FromDate(deDate->date()), TDateTime::Now()));
    Load();
}

// Reads the chosen day and shows it. The background is disabled first, so the date cannot be
// changed under a running read; StartLoadingData is matched by StopLoadingData in the callback.
void TFrameCashMovements::Load() {
    gplBackground->setEnabled(false);
    StartLoadingData();
    QPointer<TFrameCashMovements> self(this);
    FVMCashMovements->LoadDay(TDateTime::FromDate(deDate->date()), QStringLiteral("Movimentos - "), [self](const QString& aError) {
        if (!self) return;
        // Undone before the error is looked at, so that a failed read also leaves a usable panel.
        self->gplBackground->setEnabled(true);
        self->StopLoadingData();
        if (!aError.isEmpty()) {
            self->ShowBaseInfoMessage(aError);
            return;
        }
        // One text for the panel and for the closing's form, so an open form follows the till. The
        // amount already in the form's value field is not touched by this.
        const QString held =
            TViewModelCashMovements::HeldText(self->FVMCashMovements->Held(), TSysVarSettingsVantor::GetInstance().CurrencyCode());
        self->lblHeld->setText(held);
        self->lblFormHeld->setText(held);
        const TCashListFill fill = self->FVMCashMovements->LastFill();
        // With nothing filled, title and total keep what they showed; the held amounts above have
        // been renewed all the same.
        if (!fill.Filled) return;
        self->lblHeaderTitle->setText(fill.Title);
        self->lblTotal->setText(fill.Total);
    });
}

// The button works as a switch: a click while the menu is open closes it.
void TFrameCashMovements::btnAddClick() {
    if (pppAddMovement->IsOpen()) {
        pppAddMovement->Close();
        return;
    }
    // Four entries at 38 pixels make 152. An entry added to the menu needs the factor raised too.
    pppAddMovement->Open(btnAdd, QSize(btnAdd->width(), 4 * 38), TAnchoredPopup::TPlacement::Below);
}

// Empties the form, sets it up for the chosen type and shows it. The amount is cleared after
// CleanPayMech, so whatever the PayMechChanged handler may have put there ends as 0.
void TFrameCashMovements::MovementMenuClick(TAccMovType aType) {
    FVMCashMovements->CleanPayMech();
    edAccMovDescription->clear();
    nmbAccMovValue->setValue(0);
    pppAddMovement->Close();
    // Set before the form is shown, because the PayMechChanged handler and btnConfirmClick both
    // read it.
    FFormType = aType;
    lblTitle->setText(TViewModelCashMovements::FormTitle(aType));
    // Uses the amounts of the last day read; nothing is fetched here. The text is set for every
    // type, but shown for a closing only.
    lblFormHeld->setText(TViewModelCashMovements::HeldText(FVMCashMovements->Held(), TSysVarSettingsVantor::GetInstance().CurrencyCode()));
    lblFormHeld->setVisible(aType == TAccMovType::amtCashierClosing);
    ShowForm(true);
    // Has to follow ShowForm: the PayMechChanged handler fills in the held amount only when the
    // type is a closing and the form is visible. Called earlier, the mechanism would be chosen and
    // the amount would stay 0.
    if (aType == TAccMovType::amtCashierClosing) FVMCashMovements->ChooseClosingPayMech();
}

void TFrameCashMovements::ShowForm(bool aShow) {
    if (aShow) {
        // Placed before it is shown, so the form does not appear at an old position and then jump.
        PlaceOverlays();
        // A popup as any other: Escape closes it, and so does a press beside
        // it while nothing is typed in it.
        PopupRule::Follow(gplAccMovCrudBck);
        // The rule reads the fields when it is asked, not now, so it follows what the user types
        // after the form has opened.
        PopupRule::SetClosesOnPressOutside(gplAccMovCrudBck, [this] {
            return TViewModelCashMovements::IsFormBlank(edAccMovDescription->text(), nmbAccMovValue->value(),
                                                        FVMCashMovements->GetPayMechId());
        });
        gplAccMovCrudBck->show();
        gplAccMovCrudBck->raise();
        // Every opening starts with a working button, whatever state the last save left it in.
        btnConfirm->setEnabled(true);
    } else {
        // Hiding keeps the fields' contents; MovementMenuClick empties them at the next opening.
        gplAccMovCrudBck->hide();
    }
}

void TFrameCashMovements::btnCancelClick() { ShowForm(false); }

void TFrameCashMovements::btnConfirmClick() {
    // At once: a second click never saves twice.
    if (!btnConfirm->isEnabled() || FVMCashMovements->IsSaving()) return;
    // Every way out from here has to enable the button again: the missing-fields branch does so
    // itself, the others through finish. ShowForm enables it as well, even during a save, which is
    // why the guard above also asks IsSaving.
    btnConfirm->setEnabled(false);
    // Only the description and the mechanism are tested here; the amount goes to the view model as
    // it stands.
    const QString missing =
        TViewModelCashMovements::MissingFields(edAccMovDescription->text(), FVMCashMovements->GetPayMechId());
    if (!missing.isEmpty()) {
        btnConfirm->setEnabled(true);
        ShowBaseInfoMessage(missing);
        return;
    }
    gplBackground->setEnabled(false);
    QPointer<TFrameCashMovements> self(this);
    // The common end of both callbacks, after a failure as well as a success. Load comes last
    // because it disables the background again until the day has been read.
    auto finish = [self] {
        if (!self) return;
        self->gplBackground->setEnabled(true);
        self->btnConfirm->setEnabled(true);
        self->Load();
    };
    // The first callback gets the outcome of the save, the second only a text to show. After that
    // text the form stays open with its contents, so the user can confirm again.
    FVMCashMovements->SaveUpdateAndReload(
        TDateTime::FromDate(deDate->date()), FFormType, edAccMovDescription->text(), nmbAccMovValue->value(), chkPrinter->isChecked(),
        FReportPreviewShortcut,
        [self, finish](const TViewModelCashMovements::TSaveOutcome& aOutcome) {
            if (!self) return;
            if (aOutcome.Saved) {
                // Saved: the form goes even when the ticket failed, so the
                // movement is not entered twice.
                self->ShowForm(false);
                if (!aOutcome.PrintError.isEmpty()) self->ShowBaseInfoMessage(aOutcome.PrintError);
            } else {
                // Not saved: the form stays in front with what was typed. A message of nothing but
                // spaces opens no box.
                self->gplAccMovCrudBck->raise();
                if (!aOutcome.Message.trimmed().isEmpty()) self->ShowBaseInfoMessage(aOutcome.Message);
            }
            finish();
        },
        [self, finish](const QString& aText) {
            if (!self) return;
            self->ShowBaseInfoMessage(aText);
            finish();
        });
}

// A switch like btnAddClick. The menu opens upwards because its button is in the bottom row, and
// its three entries at 38 pixels make it 114 high.
void TFrameCashMovements::btnPrintClick() {
    if (pppOptionsMenu->IsOpen()) {
        pppOptionsMenu->Close();
        return;
    }
    pppOptionsMenu->Open(btnPrint, QSize(btnPrint->width(), 3 * 38), TAnchoredPopup::TPlacement::Above);
}

void TFrameCashMovements::lbiCashierResumeClick() {
    pppOptionsMenu->Close();
    // Choosing the entry again while the options are open hides them.
    ShowPrintOptions(!gplPrintOpt->isVisible());
}

// Serves the menu entry, the options' own cancel and the end of PrintSummary, so showing and
// hiding stay in one place.
void TFrameCashMovements::ShowPrintOptions(bool aShow) {
    if (aShow) {
        PlaceOverlays();
        PopupRule::Follow(gplPrintOpt);
        gplPrintOpt->show();
        gplPrintOpt->raise();
    } else {
        gplPrintOpt->hide();
    }
}

// Called with the choice made in the print options. Only the document model is taken from it, and
// no date is passed, unlike for the day's detail.
void TFrameCashMovements::PrintSummary(const TPrinterFilter& aOptions) {
    gplBackground->setEnabled(false);
    QPointer<TFrameCashMovements> self(this);
    FVMCashMovements->PrintSummary(aOptions.DocPrintModelType(), FReportPreviewShortcut, [self](const QString& aError) {
        if (!self) return;
        self->gplBackground->setEnabled(true);
        // The options close after a failure too, and before the error is shown, so the message
        // does not compete with them.
        self->ShowPrintOptions(false);
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
    });
}

// Prints the day chosen at the moment of the click, through the second of the two previews. The
// panel stays enabled meanwhile, so the callback has nothing to restore and only reports an error.
void TFrameCashMovements::lbiCashierHistoryClick() {
    pppOptionsMenu->Close();
    QPointer<TFrameCashMovements> self(this);
    FVMCashMovements->PrintDetail(TDateTime::FromDate(deDate->date()), FReportPreviewShortcutHistory, [self](const QString& aError) {
        if (self && !aError.isEmpty()) self->ShowBaseInfoMessage(aError);
    });
}

// Receives what a search found. The cast lets only a payment mechanism through; null or another
// class changes nothing and leaves the search open. The button's text is not set here, it follows
// from PayMechChanged.
void TFrameCashMovements::SearchObject(TSearchedObject& aObject) {
    if (const auto* m = dynamic_cast<const TPayMech*>(aObject.Object)) {
        FVMCashMovements->SetPayMech(m);
        if (ffrmSmallSearchPayMech->IsSearching()) ffrmSmallSearchPayMech->EndSearch();
    }
}

// Centres both overlays. The form shrinks with the frame to keep 20 pixels free on each side: in a
// frame of 1000 by 700 it is 460 by 420 at (270, 140), in one of 400 by 300 it is 360 by 260 at
// (20, 20). The print options keep their fixed 460 by 260.
void TFrameCashMovements::PlaceOverlays() {
    const int w = qMin(width() - 40, 460);
    const int h = qMin(height() - 40, 420);
    const QRect box((width() - w) / 2, (height() - h) / 2, w, h);
    gplAccMovCrudBck->setGeometry(box);
    gplPrintOpt->setGeometry(QRect((width() - 460) / 2, (height() - 260) / 2, 460, 260));
}

void TFrameCashMovements::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // No layout manages the overlays, so they have to be centred again by hand at each new size,
    // hidden or not.
    PlaceOverlays();
}

// Sees deDate's events before the field does, as installed in the constructor; returning true ends
// them there, arrow keys included. The calendar is a widget of its own, so its keys still work.
bool TFrameCashMovements::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The date is chosen in its calendar; typing into it does nothing.
    if (aWatched == deDate && aEvent->type() == QEvent::KeyPress) return true;
    return TfrFrame::eventFilter(aWatched, aEvent);
}
