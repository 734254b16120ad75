/*
 * Shows the documents of one customer or supplier in a grid with ticks, and prints, opens or
 * exports them. Build makes the widgets once, with the menus, layers and export dialog hidden
 * until needed. RefreshFrame loads the documents of FEntity in state FState and locks FBackground
 * meanwhile; ticks lead to RefreshTicks, which drives the action button. PrintDocument copies the
 * ticks and options, runs a job and shows a preview or a result message. FClassName remembers what
 * was last printed alone, and PreviewClosed uses it to decide whether another copy follows.
 */
#include "Frame.EntityDocumen.h"

#include "Screen.Unbuilt.h"


#include "DB.Schema.h"
#include "Frame.PrintDocumen.h"
#include "Frame.ReportPreview.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntityDocumen.h"
#include "ViewModel.InvoicePrint.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QComboBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The export dialog's width; its height is what its rows need.
constexpr int kExportWidth = 460;

// One maker shared by all frames of this type. Being a static inside a function, it is created at
// first use, so it can be set from other static initialisers in whatever order they run.
TFrameEntityDocumen::TDetailMaker& EntityDocumenDetailMaker() {
    static TFrameEntityDocumen::TDetailMaker maker;
    return maker;
}

// The rows stand in menu order. Text is the caption used by both the menus and StateText, and is
// read as UTF-8; Name supplies the ending of the menu item's object name.
const struct {
    TEntityDocumenStatus State;
    const char* Text;
    const char* Name;
} kEntityDocumenStates[] = {
    {TEntityDocumenStatus::edsAll, "P+V+L", "lbiAll"},
    {TEntityDocumenStatus::edsPending, "(P) Pendentes", "lbiPending"},
    {TEntityDocumenStatus::edsExpired, "(V) Vencidos", "lbiExpired"},
    {TEntityDocumenStatus::edsPaid, "(L) Liquidados", "lbiPaid"},
    {TEntityDocumenStatus::edsCanceled, "Anulados", "lbiCanceled"},
};

// What a print job gives back: the preview of one PDF, or the numbers whose files failed.
struct TEntityDocumenPrinted {
    std::shared_ptr<TPrintedFile> File;
    QStringList Failed;
    // Set when files were written to a folder, even if none failed. It tells that case from a
    // receipt job, which also returns no file and no failed numbers but shows no message.
    bool Folder = false;
};

}  // namespace

// Replaces the maker for details opened from now on. With an empty function OpenDocument goes back
// to the placeholder.
void TFrameEntityDocumen::SetDetailMaker(TDetailMaker aMaker) { EntityDocumenDetailMaker() = std::move(aMaker); }

bool TFrameEntityDocumen::HasDetailMaker() { return bool(EntityDocumenDetailMaker()); }

TUnbuiltPlace TFrameEntityDocumen::DetailPlace() {
    return TUnbuiltPlace{QStringLiteral("TFrameEntityDocumen.TFrameDocumenDetail"), QStringLiteral("Conta corrente: detalhe de um documento")};
}

// A null or unrelated object passes through the casts and leaves the defaults, and RefreshFrame
// takes an Id of 0 as no entity. CustomCod is a caption with its prefix, not a bare code: a
// customer with code 15 gives "Cliente: 15", while a supplier gets the prefix alone.
TFrameEntityDocumen::TEntityInfo TFrameEntityDocumen::TEntityInfo::Of(const TDBObject* aEntity) {
    TEntityInfo info;
    if (const auto* s = dynamic_cast<const TSupplie*>(aEntity)) {
        info.IsSupplier = true;
        info.CustomCod = QStringLiteral("Fornecedor: ");
        info.TaxPayNumber = s->TaxPayerNumber().ValueOrDefault();
    } else if (const auto* c = dynamic_cast<const TCustom*>(aEntity)) {
        info.TaxPayNumber = c->TaxPayerNumber().ValueOrDefault();
        info.CustomCod = QStringLiteral("Cliente: ") + c->CustomCod();
    }
    if (const auto* e = dynamic_cast<const TEntity*>(aEntity)) {
        info.Id = qint32(e->Id());
        info.Name = e->Name();
    }
    return info;
}

// The two print view models are held by shared pointers because print jobs take their own
// reference, so they last until the job has finished even if the frame goes first.
TFrameEntityDocumen::TFrameEntityDocumen(QWidget* aParent, TFrameSetTitle aFrameSetTitle, TReportPreviewShortcut aReportPreviewShortcut,
                                         TFrameShortcut aFrameShortcut, bool aConfigForSale, quint16 aDeniedRoleUI)
    : TfrFrame(aParent), FVM(new TViewModelEntityDocumen(this)), FPrintInvoice(std::make_shared<TViewModelInvoicePrint>()),
      FPrintPayment(std::make_shared<TViewModelPaymentPrint>()), FFrameSetTitle(std::move(aFrameSetTitle)),
      FReportPreviewShortcut(std::move(aReportPreviewShortcut)), FFrameShortcut(std::move(aFrameShortcut)), FConfigForSale(aConfigForSale),
      FDeniedRoleUI(aDeniedRoleUI) {
    setObjectName(QStringLiteral("TFrameEntityDocumen"));
    WatchTasks(&FVM->Tasks());
    // Kept in a member so it can be exchanged for another way of choosing. A cancelled dialog
    // returns an empty string, which PrintDocument takes as the wish to stop.
    FFolderPicker = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione uma pasta"),
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    };
    Build();
}

TFrameEntityDocumen::~TFrameEntityDocumen() = default;

QString TFrameEntityDocumen::StateText(TEntityDocumenStatus aState) {
    for (const auto& s : kEntityDocumenStates)
        if (s.State == aState) return QString::fromUtf8(s.Text);
    return QString();
}

QString TFrameEntityDocumen::ReportTitle(TEntityDocumenStatus aState) {
    // There is no default branch, so a compiler can warn when a state is added without a title.
    // The return below serves values outside the enum.
    switch (aState) {
    case TEntityDocumenStatus::edsAll: return QStringLiteral("Todos os Documentos");
    case TEntityDocumenStatus::edsPending: return QStringLiteral("Documentos Pendentes");
    case TEntityDocumenStatus::edsPaid: return QStringLiteral("Documentos Liquidados");
    case TEntityDocumenStatus::edsCanceled: return QStringLiteral("Documentos Anulados");
    case TEntityDocumenStatus::edsExpired: return QStringLiteral("Documentos Vencidos");
    }
    return QString();
}

QString TFrameEntityDocumen::FolderResultText(const QStringList& aFailedNumbers) {
    // With "A 1" and "A 2" failed, the result is the FilesFailed text followed by "A 1, A 2".
    return aFailedNumbers.isEmpty() ? SavedFiles : FilesFailed + aFailedNumbers.join(QStringLiteral(", "));
}

// The layer is a child of the frame but sits in no layout, so its geometry has to be set by hand:
// on resize and again when it is shown. The panel is centred in it, and callers that want it to
// fill the layer clear the alignment afterwards.
QFrame* TFrameEntityDocumen::NewLayer(const QString& aName, const QSize& aPanel, QFrame** aPanelOut) {
    auto* layer = new QFrame(this);
    layer->setObjectName(aName);
    layer->setAutoFillBackground(true);
    QPalette p = layer->palette();
    // Partly transparent black, so the screen below stays visible but dimmed.
    p.setColor(QPalette::Window, QColor(0, 0, 0, 90));
    layer->setPalette(p);
    auto* panel = new QFrame(layer);
    panel->setObjectName(aName + QStringLiteral("Panel"));
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    panel->setPalette(pp);
    panel->setFrameShape(QFrame::StyledPanel);
    // A default QSize is invalid, and then the panel takes the size its content asks for.
    if (aPanel.isValid()) panel->setFixedSize(aPanel);
    auto* centre = new QVBoxLayout(layer);
    centre->addWidget(panel, 0, Qt::AlignCenter);
    layer->hide();
    *aPanelOut = panel;
    return layer;
}

// Serves both the grid's filter and the export dialog. The menu can be drawn only inside aParent,
// and the caller decides through aPicked what a choice does.
QFrame* TFrameEntityDocumen::StateMenu(const QString& aName, QWidget* aParent,
                                       std::function<void(TEntityDocumenStatus, const QString&)> aPicked) {
    auto* menu = new QFrame(aParent);
    menu->setObjectName(aName);
    menu->setFrameShape(QFrame::StyledPanel);
    menu->setAutoFillBackground(true);
    auto* col = new QVBoxLayout(menu);
    col->setContentsMargins(4, 4, 4, 4);
    col->setSpacing(2);
    for (const auto& s : kEntityDocumenStates) {
        auto* item = new TColorButton(menu);
        // mid(3) drops the "lbi" prefix: "lytFilterMenu" with "lbiPaid" becomes
        // "lytFilterMenuPaid", so items of the two menus do not share a name.
        item->setObjectName(aName + QString::fromLatin1(s.Name).mid(3));
        item->setText(QString::fromUtf8(s.Text));
        item->setMinimumHeight(30);
        const QColor text = s.State == TEntityDocumenStatus::edsCanceled ? QColor(0xC7, 0x00, 0x39)
                                                                         : TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
        item->SetColors(Qt::white, Qt::white, text);
        const TEntityDocumenStatus state = s.State;
        // Captured by value because the click comes long after this method has returned. The menu
        // is hidden before the callback, which may start a reload.
        connect(item, &QAbstractButton::clicked, this, [menu, aPicked, state, item] {
            menu->hide();
            aPicked(state, item->text());
        });
        col->addWidget(item);
    }
    menu->setFixedWidth(160);
    // The hidden menu gets its real size now, because ShowMenu reads that size to place it before
    // showing it.
    menu->adjustSize();
    menu->hide();
    return menu;
}

void TFrameEntityDocumen::ShowMenu(QFrame* aMenu, QWidget* aAnchor) {
    // A second click on the same button closes the menu.
    if (aMenu->isVisible()) {
        aMenu->hide();
        return;
    }
    QWidget* over = aMenu->parentWidget();
    // move() works in the coordinates of the menu's parent, so the anchor is mapped there first.
    // mapTo needs that parent to be an ancestor of the anchor, which holds for the frame's menus
    // and for the one in the export dialog.
    const QRect anchor(aAnchor->mapTo(over, QPoint(0, 0)), aAnchor->size());
    aMenu->move(PopupRule::BelowOrAbove(anchor, aMenu->size(), over->rect()).topLeft());
    PopupRule::Follow(aMenu, aAnchor);
    aMenu->show();
    aMenu->raise();
}

void TFrameEntityDocumen::Build() {
    using namespace ListsUi;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Holds the bar and the grid. Layers, menus and the export dialog are not its children, so a
    // load can lock this part without locking them.
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("gplBackground"));
    outer->addWidget(FBackground);
    auto* root = new QVBoxLayout(FBackground);
    root->setContentsMargins(8, 8, 8, 8);
    auto* bar = new QHBoxLayout;
    FBalance = new QLabel(FBackground);
    FBalance->setObjectName(QStringLiteral("lblBalanceTotalHtml"));
    FBalance->setTextFormat(Qt::RichText);
    // The dots stand until the first BalanceChanged. The label is rich text, so the currency code
    // is escaped to keep signs such as "&" from being read as markup.
    FBalance->setText(QStringLiteral("<div><font color=\"%1\">Saldo (%2): <b>...</b></font></div>")
                          .arg(TViewModelEntityDocumen::BalanceColor, settings.CurrencyCode().toHtmlEscaped()));
    QFont big = FBalance->font();
    big.setPixelSize(16);
    FBalance->setFont(big);
    bar->addWidget(FBalance, 1);
    FAction = ActionButton(FBackground, QStringLiteral("btnDocumenAction"), QStringLiteral("(0) Selecionados"));
    FAction->setMinimumWidth(140);
    FAction->setEnabled(false);
    FExport = MenuButton(FBackground, QStringLiteral("btnExport"), QStringLiteral("Exportar"));
    FFilter = MenuButton(FBackground, QStringLiteral("btnFilter"), StateText(TEntityDocumenStatus::edsAll));
    FFilter->setMinimumWidth(140);
    bar->addWidget(FAction);
    bar->addWidget(FExport);
    bar->addWidget(FFilter);
    root->addLayout(bar);

    FGrid = new TDataGrid(FBackground);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Rows());
    FGrid->SetStretchField(QStringLiteral("StatusDescription"));
    FGrid->SetBoldFirstColumn(false);
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    FGrid->setEnabled(false);
    root->addWidget(FGrid, 1);
    // The tick signals of model and grid both lead to the same method. It counts afresh from the
    // view model, so two calls for one tick give the same number.
    connect(FVM->Rows(), &TGridModel::CheckChanged, this, &TFrameEntityDocumen::RefreshTicks);
    connect(FGrid, &TDataGrid::CheckChanged, this, &TFrameEntityDocumen::RefreshTicks);
    FGrid->SetOpenLinkField(QStringLiteral("Detail"));
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString& aHref) {
        // Links in other columns are ignored here.
        if (aField == QLatin1String("Detail")) OpenDocument(aRow, aHref);
    });
    connect(FVM, &TViewModelEntityDocumen::BalanceChanged, this, [this] { FBalance->setText(FVM->BalanceHtml()); });

    // Action menu.
    FActionMenu = new QFrame(this);
    FActionMenu->setObjectName(QStringLiteral("lytActionMenu"));
    FActionMenu->setFrameShape(QFrame::StyledPanel);
    FActionMenu->setAutoFillBackground(true);
    auto* am = new QVBoxLayout(FActionMenu);
    am->setContentsMargins(4, 4, 4, 4);
    auto* print = new TColorButton(FActionMenu);
    print->setObjectName(QStringLiteral("lbiPrint"));
    print->setText(QStringLiteral("Imprimir"));
    auto* options = new TColorButton(FActionMenu);
    options->setObjectName(QStringLiteral("lbiPrintOptions"));
    options->setText(QString::fromUtf8("Opções de impressão"));
    for (TColorButton* b : {print, options}) {
        b->setMinimumHeight(30);
        b->SetColors(Qt::white, Qt::white, TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
        am->addWidget(b);
    }
    FActionMenu->hide();
    connect(FAction, &QAbstractButton::clicked, this, [this] {
        // At least 180 wide, or as wide as the button: a button of 140 gives 180, one of 220 gives
        // 220.
        FActionMenu->setFixedWidth(qMax(FAction->width(), 180));
        ShowMenu(FActionMenu, FAction);
    });
    // Null means no options were chosen, so the general settings decide between receipt and page
    // printer.
    connect(print, &QAbstractButton::clicked, this, [this] { PrintDocument(nullptr); });
    connect(options, &QAbstractButton::clicked, this, &TFrameEntityDocumen::ShowPrintOptions);

    FFilterMenu = StateMenu(QStringLiteral("lytFilterMenu"), this, [this](TEntityDocumenStatus aState, const QString& aText) {
        FState = aState;
        FFilter->setText(aText);
        RefreshFrame();
    });
    connect(FFilter, &QAbstractButton::clicked, this, [this] { ShowMenu(FFilterMenu, FFilter); });

    // Print options.
    QFrame* printPanel = nullptr;
    FPrintLayer = NewLayer(QStringLiteral("lytPrintOptions"), QSize(), &printPanel);
    auto* pl = new QVBoxLayout(printPanel);
    // The options are passed on by address, which holds only during the call; PrintDocument copies
    // them before its job starts.
    FPrintOptions = new TFramePrintDocumen(
        printPanel, [this] { FPrintLayer->hide(); }, [this](const TPrinterFilter& aOptions) { PrintDocument(&aOptions); }, false);
    FPrintOptions->setObjectName(QStringLiteral("frmPrintDocumen"));
    pl->addWidget(FPrintOptions);

    // Preview of one printed document.
    QFrame* previewPanel = nullptr;
    FPreviewLayer = NewLayer(QStringLiteral("lytPreview"), QSize(), &previewPanel);
    FPreviewLayer->layout()->setContentsMargins(0, 0, 0, 0);
    auto* vl = new QVBoxLayout(previewPanel);
    vl->setContentsMargins(0, 0, 0, 0);
    FPreview = new TFrameReportPreview(previewPanel);
    FPreview->setObjectName(QStringLiteral("frmReportPreview"));
    vl->addWidget(FPreview);
    previewPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // NewLayer centres the panel at its preferred size. Clearing the alignment lets it grow to the
    // whole layer.
    static_cast<QVBoxLayout*>(FPreviewLayer->layout())->setAlignment(previewPanel, Qt::Alignment());
    // More than a hide is needed on closing, since an invoice may have further copies to show.
    FPreview->SetOnClose([this] { PreviewClosed(); });

    // Document detail.
    // It takes the tab's whole area (a fixed size cut its totals and buttons
    // off on a small screen), as the detail in a tab of its own does.
    FDetailLayer = NewLayer(QStringLiteral("lytDetail"), QSize(), &FDetailPanel);
    FDetailLayer->layout()->setContentsMargins(12, 12, 12, 12);
    FDetailPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    static_cast<QVBoxLayout*>(FDetailLayer->layout())->setAlignment(FDetailPanel, Qt::Alignment());
    // The close button's row comes first; OpenDocument later adds the detail below it in this
    // layout.
    auto* dl = new QVBoxLayout(FDetailPanel);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(0);
    auto* dh = new QHBoxLayout;
    dh->addStretch(1);
    auto* closeDetail = new QToolButton(FDetailPanel);
    closeDetail->setObjectName(QStringLiteral("btnCloseDetail"));
    closeDetail->setText(QStringLiteral("✕"));
    closeDetail->setAutoRaise(true);
    dh->addWidget(closeDetail);
    dl->addLayout(dh);
    connect(closeDetail, &QAbstractButton::clicked, this, &TFrameEntityDocumen::CloseDetail);

    // Export dialog: placed whole by the popup rule, at the height its rows need.
    auto* exportPopup = new TOverlayPopup(this, QSize(kExportWidth, 300), true);
    exportPopup->setObjectName(QStringLiteral("lytExportOptions"));
    exportPopup->SetClosesOnPressOutside(false);
    // ConfirmExport casts this member back to TOverlayPopup, so nothing of another type may be
    // stored in it.
    FExportLayer = exportPopup;
    QWidget* exportPanel = exportPopup->Body();
    exportPanel->setAutoFillBackground(true);
    QPalette exportColours = exportPanel->palette();
    exportColours.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    exportPanel->setPalette(exportColours);
    auto* el = new QVBoxLayout(exportPanel);
    el->setContentsMargins(0, 0, 0, 12);
    auto* eh = new QFrame(exportPanel);
    eh->setAutoFillBackground(true);
    QPalette hp = eh->palette();
    hp.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackground2Color", QColor(0xE4, 0xE6, 0xEA)));
    eh->setPalette(hp);
    auto* ehl = new QHBoxLayout(eh);
    QLabel* et = Label(eh, QStringLiteral("Exportar Conta Corrente"), true);
    TAppStyle::SetTextColor(et, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    ehl->addWidget(et, 1);
    auto* closeExport = new QToolButton(eh);
    closeExport->setObjectName(QStringLiteral("btnCloseExport"));
    closeExport->setText(QStringLiteral("✕"));
    closeExport->setAutoRaise(true);
    ehl->addWidget(closeExport);
    el->addWidget(eh);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->addWidget(Label(exportPanel, QStringLiteral("Clube"), true));
    FClubPicker = std::make_unique<TPicker>(exportPanel, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 100);
    FClubPicker->SetText(FVM->GetClubId() == TViewModelEntityDocumen::AllClubs ? QStringLiteral("Todos") : settings.ClubName());
    // The choice is kept in the view model, where ConfirmExport picks it up. The grid is not
    // reloaded.
    FClubPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetClub(aId, aText); };
    connect(FClubPicker->Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { FClubPicker->Open(FVM->GetClubId(), TSysVarSettingsVantor::GetInstance().CompanyId()); });
    body->addWidget(FClubPicker->Button);
    body->addWidget(Label(exportPanel, QStringLiteral("Documentos emitidos entre"), true));
    auto* dates = new QHBoxLayout;
    FBegin = DateBox(exportPanel, QStringLiteral("deBeginDate"));
    FEnd = DateBox(exportPanel, QStringLiteral("deEndDate"));
    const QDate today = QDate::currentDate();
    // The range starts one calendar month back. addMonths stays inside the shorter month: 31 March
    // gives the last day of February.
    FBegin->setDate(today.addMonths(-1));
    FEnd->setDate(today);
    dates->addWidget(FBegin, 1);
    dates->addWidget(Label(exportPanel, QStringLiteral("e")));
    dates->addWidget(FEnd, 1);
    body->addLayout(dates);
    body->addWidget(Label(exportPanel, QString::fromUtf8("Tipo de exportação"), true));
    auto* kinds = new QButtonGroup(exportPanel);
    FHistory = new QRadioButton(QString::fromUtf8("Histórico de Conta Corrente"), exportPanel);
    FHistory->setObjectName(QStringLiteral("rbHistory"));
    // One kind is chosen from the start, so ConfirmExport always has an answer. The button group
    // lets go of one when the other is checked.
    FHistory->setChecked(true);
    FAccount = new QRadioButton(QStringLiteral("Conta Corrente"), exportPanel);
    FAccount->setObjectName(QStringLiteral("rbAccount"));
    kinds->addButton(FHistory);
    kinds->addButton(FAccount);
    body->addWidget(FHistory);
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(FAccount);
    FExportState = MenuButton(exportPanel, QStringLiteral("btnExportState"), StateText(TEntityDocumenStatus::edsAll));
    FExportState->setEnabled(false);
    accountRow->addWidget(FExportState);
    accountRow->addStretch(1);
    body->addLayout(accountRow);
    auto* notice = new QLabel(exportPanel);
    notice->setObjectName(QStringLiteral("lblExportNotice"));
    notice->setTextFormat(Qt::RichText);
    notice->setWordWrap(true);
    notice->setText(QString::fromUtf8("<div><font color=\"%1\">Atenção! Serão exportados apenas documentos da empresa<br><b>%2</b></font></div>")
                        .arg(TViewModelEntityDocumen::BalanceNegativeColor, settings.CompanyName().toHtmlEscaped()));
    body->addWidget(notice);
    body->addSpacing(8);
    FConfirm = ActionButton(exportPanel, QStringLiteral("btnConfirmExportOptions"), QStringLiteral("Confirmar"));
    body->addWidget(FConfirm);
    el->addLayout(body);
    // Over the dialog's body, wherever the dialog shows.
    FExportMenu = StateMenu(QStringLiteral("lytExportStateMenu"), exportPanel, [this](TEntityDocumenStatus aState, const QString& aText) {
        FExportStatus = aState;
        FExportState->setText(aText);
    });
    // The state can be chosen only while "Conta Corrente" is checked. The history is checked at
    // first, which is why the button was created disabled.
    connect(FAccount, &QRadioButton::toggled, FExportState, &QWidget::setEnabled);
    connect(FExportState, &QAbstractButton::clicked, this, [this] { ShowMenu(FExportMenu, FExportState); });
    connect(closeExport, &QAbstractButton::clicked, exportPopup, &TOverlayPopup::Close);
    // A child that was not hidden itself comes back with its parent, so without this an open state
    // menu would reappear at the dialog's next opening.
    connect(exportPopup, &TOverlayPopup::Closed, FExportMenu, &QWidget::hide);
    // The layout is activated first so its sizes are current. The notice wraps, which makes the
    // height depend on the width, so the larger of the two measures is used: a minimum of 380 and
    // 410 for the fixed width give 410. A layout without such dependence counts as 0 and the
    // minimum decides.
    connect(FExport, &QAbstractButton::clicked, this, [exportPopup, el] {
        el->activate();
        const int rows = el->hasHeightForWidth() ? el->heightForWidth(kExportWidth) : 0;
        exportPopup->SetBodySize(QSize(kExportWidth, std::max(el->minimumSize().height(), rows)));
        exportPopup->Open();
    });
    connect(FConfirm, &QAbstractButton::clicked, this, &TFrameEntityDocumen::ConfirmExport);
}

void TFrameEntityDocumen::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // These layers are in no layout, so they follow the frame's size here, also while hidden. The
    // check covers a layer that Build has not made yet.
    for (QFrame* layer : {FPrintLayer, FPreviewLayer, FDetailLayer})
        if (layer) layer->setGeometry(rect());
}

// Changes the filter and its caption without loading; the grid follows at the next RefreshFrame.
void TFrameEntityDocumen::SetState(TEntityDocumenStatus aState) {
    FState = aState;
    FFilter->setText(StateText(aState));
}

void TFrameEntityDocumen::RefreshFrame(const TEntityInfo& aEntity) {
    FEntity = aEntity;
    RefreshFrame();
}

void TFrameEntityDocumen::RefreshFrame() {
    FBackground->setEnabled(false);
    FTicked = 0;
    RefreshTicks();
    // Without an entity there is nothing to ask for: the list is emptied at once, the lock is
    // taken off here because no callback will come, and the host gets the balance left after
    // clearing.
    if (FEntity.Id == 0) {
        FVM->ClearDocuments();
        FGrid->setEnabled(false);
        FBackground->setEnabled(true);
        if (FFrameSetTitle) FFrameSetTitle(FVM->Balance());
        return;
    }
    FVM->GetDocumentByEntity(FEntity.Id, FState, [this](bool aOk, const QString& aError) {
        // Unlocked before the result is looked at, so a failed load does not leave the tab locked.
        FBackground->setEnabled(true);
        FGrid->setEnabled(FGrid->HasDataRows());
        if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        RefreshTicks();
        // After a failure the host's title keeps the balance it had.
        if (!aOk) {
            ShowBaseErrorMessage(aError);
            return;
        }
        if (FFrameSetTitle) FFrameSetTitle(FVM->Balance());
    });
}

// Gets the balance for the host's title without loading the documents. With no entity or no title
// callback the query would serve nothing, so it is not started, and a failure is passed over
// without a message.
void TFrameEntityDocumen::LoadBalance(qint32 aEntityId) {
    if (aEntityId == 0 || !FFrameSetTitle) return;
    FVM->GetBalanceByEntity(aEntityId, [this](bool aOk, double aBalance, const QString&) {
        if (aOk && FFrameSetTitle) FFrameSetTitle(aBalance);
    });
}

void TFrameEntityDocumen::CloseReportPreview() { FPreviewLayer->hide(); }

// The count is always taken from the view model, never added up, so it stays right after a reload
// or a repeated signal. With no ticks left the action menu is closed too, since its entries would
// have nothing to print.
void TFrameEntityDocumen::RefreshTicks() {
    FTicked = FVM->Ticked().size();
    FAction->setText(QStringLiteral("(%1) Selecionados").arg(FTicked));
    FAction->setEnabled(FTicked > 0);
    if (FTicked == 0) FActionMenu->hide();
}

void TFrameEntityDocumen::OpenDocument(int aRow, const QString& aHref) {
    FActionMenu->hide();
    FGrid->SelectSourceRow(aRow);
    bool ok = false;
    // The link's address is the document's id. Text that is not a number gives no document and
    // ends the call like a missing row.
    const int id = aHref.toInt(&ok);
    qint32 club = 0;
    TDBObject* doc = ok ? FVM->GetDocumenByDocumenId(id, club) : nullptr;
    // A row no longer listed opens nothing.
    if (!doc) return;
    // The club comes from the document found, not from the current settings, because the list can
    // hold documents of several clubs.
    if (!TSysVarPermissions::HasClubsUIPermission(club)) {
        ShowBaseInfoMessage(NoClubPermission);
        return;
    }
    // In a sale the host shows the document itself, and the detail layer here is not used.
    if (FConfigForSale && FFrameShortcut) {
        FFrameShortcut(doc, false);
        return;
    }
    // Removes an earlier detail, so there is one at a time, and resets FDetail to null, which the
    // placeholder test below depends on.
    CloseDetail();
    if (const TDetailMaker& make = EntityDocumenDetailMaker()) {
        // The detail keeps these callbacks and may call them late. The QPointer turns null when
        // the frame is destroyed, and the call then does nothing.
        QPointer<TFrameEntityDocumen> self(this);
        FDetail = make(
            FDetailPanel, doc, FDeniedRoleUI, FEntity.IsSupplier,
            [self] {
                if (self) self->CloseDetail();
            },
            [self] {
                if (self) self->RefreshFrame();
            });
    }
    // Reached when no maker is set or when the maker returned nothing.
    if (!FDetail) {
        FDetail = new TfrFrame(FDetailPanel);
        auto* l = new QVBoxLayout(FDetail);
        l->addWidget(TUnbuilt::MakePlaceholder(FDetail, DetailPlace()));
    }
    FDetail->setObjectName(QStringLiteral("frmDocumenDetail"));
    FDetailPanel->layout()->addWidget(FDetail);
    FDetailLayer->setGeometry(rect());
    FDetailLayer->show();
    FDetailLayer->raise();
}

void TFrameEntityDocumen::CloseDetail() {
    FDetailLayer->hide();
    if (FDetail) {
        // The close may come from the detail's own callback. Deleting it at once would destroy an
        // object whose code is still running, so that waits for the event loop.
        FDetail->deleteLater();
        FDetail = nullptr;
    }
}

void TFrameEntityDocumen::ShowPrintOptions() {
    FActionMenu->hide();
    FPrintOptions->RefreshFrame(2);
    // The line settings apply to a single document. With three ticked, both fields are disabled
    // and the line choice returns to its first entry, so an earlier choice is not carried over.
    const bool one = FTicked == 1;
    FPrintOptions->sbLine()->setEnabled(one);
    if (!one) FPrintOptions->cbDocLine()->setCurrentIndex(0);
    FPrintOptions->cbDocLine()->setEnabled(one);
    FPrintLayer->setGeometry(rect());
    FPrintLayer->show();
    FPrintLayer->raise();
}

// Three ways lead on from here: receipts go straight to the printer, a single page document comes
// back as a file for the preview, and several are written to a chosen folder. Null options mean
// the settings decide.
void TFrameEntityDocumen::PrintDocument(const TPrinterFilter* aOptions) {
    FPrintLayer->hide();
    FActionMenu->hide();
    // Read on the GUI thread before the job starts.
    const QList<TViewModelEntityDocumen::TTicked> ticked = FVM->Ticked();
    if (ticked.isEmpty()) return;
    // The job runs after this call has returned, when the caller's pointer may no longer hold, so
    // the options are copied. The flag keeps the difference between no options and default ones.
    const bool hasOptions = aOptions != nullptr;
    const TPrinterFilter options = aOptions ? *aOptions : TPrinterFilter();
    const bool pos = hasOptions ? options.DocPrintModelType() == TDocPrintModelType::dpmtPOS
                                : TSysVarSettingsVantor::GetInstance().ActivePOSPrinter();
    QString folder;
    // One document goes to the preview and needs no folder. Three for the page printer ask for
    // one, and three for the receipt printer do not.
    if (!pos && ticked.size() > 1) {
        folder = FFolderPicker ? FFolderPicker() : QString();
        if (folder.isEmpty()) return;  // cancelled: nothing printed
    }
    // PreviewClosed reads this to tell an invoice from a payment. Several documents bring no
    // preview, so the value is then left alone.
    if (ticked.size() == 1) FClassName = ticked.first().IsInvoice ? QStringLiteral("TInvoice") : QStringLiteral("TPayment");
    // Local copies let the job capture the shared pointers instead of the frame, so it touches no
    // widget from its own thread.
    const auto invoices = FPrintInvoice;
    const auto payments = FPrintPayment;
    // Locks the whole frame, layers included, so ticks and options cannot start a second print.
    // The last callback given to Run unlocks it.
    setEnabled(false);
    FVM->Tasks().Run(
        QStringLiteral("print"),
        [ticked, hasOptions, options, pos, folder, invoices, payments] {
            TEntityDocumenPrinted out;
            const TPrinterFilter* opts = hasOptions ? &options : nullptr;
            if (pos) {
                // Nothing is caught in this branch, so an exception leaves the loop and the
                // documents after it are not printed.
                for (const auto& t : ticked) {
                    if (t.IsInvoice) invoices->PrintPOS(t.DocumenId, opts);
                    else payments->PrintPOS(t.DocumenId, opts);
                }
                return out;
            }
            if (folder.isEmpty()) {
                const auto& t = ticked.first();
                // Writes into the local result, so it has to be called before PrintA4A5 returns.
                auto keep = [&out](std::shared_ptr<TPrintedFile> aFile) { out.File = std::move(aFile); };
                if (t.IsInvoice) invoices->PrintA4A5(t.DocumenId, opts, keep, QString());
                else payments->PrintA4A5(t.DocumenId, opts, keep, QString());
                return out;
            }
            // Each document on its own: one that fails does not stop the others.
            out.Folder = true;
            for (const auto& t : ticked) {
                try {
                    if (t.IsInvoice) invoices->PrintA4A5(t.DocumenId, opts, {}, folder);
                    else payments->PrintA4A5(t.DocumenId, opts, {}, folder);
                } catch (const std::exception&) {
                    out.Failed << t.DocumentNo;
                }
            }
            return out;
        },
        [this](TEntityDocumenPrinted&& aOut) {
            // At most one of the two applies: File is set for a single document, Folder for
            // several. A receipt job sets neither and ends without a message.
            if (aOut.File) ShowPreview(std::move(aOut.File));
            if (aOut.Folder) {
                if (aOut.Failed.isEmpty()) ShowBaseInfoMessage(FolderResultText({}));
                else ShowBaseErrorMessage(FolderResultText(aOut.Failed));
            }
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError); }, [this] { setEnabled(true); });
}

void TFrameEntityDocumen::ShowPreview(std::shared_ptr<TPrintedFile> aFile) {
    FPreviewLayer->setGeometry(rect());
    FPreviewLayer->show();
    FPreviewLayer->raise();
    FPreview->RefreshFrame(std::move(aFile));
}

// Closing an invoice preview can lead to the next one: while PrintView() is true, another file is
// made by the PrintA4A5 call without an id and shown in the same layer, and closing that comes
// back here. Payments and reports stop at the first test.
void TFrameEntityDocumen::PreviewClosed() {
    FPreviewLayer->hide();
    if (FClassName != QLatin1String("TInvoice") || !FPrintInvoice->PrintView()) return;
    const auto invoices = FPrintInvoice;
    FVM->Tasks().Run(
        QStringLiteral("copy"),
        [invoices] {
            std::shared_ptr<TPrintedFile> file;
            invoices->PrintA4A5([&file](std::shared_ptr<TPrintedFile> aFile) { file = std::move(aFile); }, QString());
            return file;
        },
        [this](std::shared_ptr<TPrintedFile>&& aFile) {
            if (aFile) ShowPreview(std::move(aFile));
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError); });
}

void TFrameEntityDocumen::ConfirmExport() {
    // Equal dates pass and cover that one day.
    if (FBegin->date() > FEnd->date()) {
        ShowBaseInfoMessage(DatesReversed);
        return;
    }
    static_cast<TOverlayPopup*>(FExportLayer)->Close();
    FBackground->setEnabled(false);
    TViewModelEntityDocumen::TReportArgs args;
    args.Filter.Begin = TDateTime::FromDate(FBegin->date());
    // The end is the last millisecond of the chosen day: for 31 March, midnight plus one day less
    // 1 ms is 31 March 23:59:59.999. Without this, documents issued later on the last day would
    // fall outside the range.
    args.Filter.End = TDateTime::FromDate(FEnd->date()).AddDays(1).AddMs(-1);
    args.Filter.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    args.Filter.ClubId = FVM->GetClubId();
    args.ClubName = FVM->GetClubName();
    args.EntityName = FEntity.Name;
    args.CustomCod = FEntity.CustomCod;
    args.TaxPayNumber = FEntity.TaxPayNumber;
    args.EntityId = FEntity.Id;
    // The dialog's own state, independent of the filter set for the grid.
    args.State = FExportStatus;
    args.Title = ReportTitle(FExportStatus);
    // Shared by both kinds of report. It unlocks the background whether the report succeeded or
    // not.
    auto done = [this](bool aOk, const QString& aError) {
        FBackground->setEnabled(true);
        if (!aOk) ShowBaseInfoMessage(aError);
    };
    // A host without a preview of its own: the tab's (a report has no further copies).
    TViewModelEntityDocumen::TPreview preview = FReportPreviewShortcut;
    if (!preview)
        preview = [this](std::shared_ptr<TPrintedFile> aFile) {
            // Cleared because the last print may have been an invoice, and closing the report
            // would then bring up another copy of that invoice.
            FClassName.clear();
            ShowPreview(std::move(aFile));
        };
    if (FHistory->isChecked()) FVM->GetEntityDocumenHistory(args, preview, done);
    else FVM->GetEntityDocumen(args, preview, done);
}
