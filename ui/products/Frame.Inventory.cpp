/*
 * Shows a warehouse's stock at a chosen date and exports it to Excel, PDF, XML or CSV. The options
 * drawer collects warehouse, date and scope, LoadData hands them to the view model, and its
 * callback fills in the header, the footer and the grid's enabled state. The view model owns the
 * row models, the last calculation and the exported bytes, while this frame keeps the widgets and
 * the order of steps. A link in the grid opens a panel with that product's movements, and a link
 * there passes the document to the shortcut given to the constructor. Export needs a finished
 * calculation and picks one path per format.
 */
#include "Frame.Inventory.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.ReportPreview.h"
#include "Frame.SearchParts.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Record.Follow.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Inventory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds the replacement file dialog in a function-local static, so one setting serves each
// inventory frame in the process and exists from the first use, whatever the start-up order.
TFrameInventory::TFileDialog& InventoryFileDialog() {
    static TFrameInventory::TFileDialog dialog;
    return dialog;
}

// Returns the chosen path, or an empty string when the user cancels. The proposed name already
// carries its extension.
QString InventoryAskFile(QWidget* aParent, const QString& aProposed, const QString& aFilter) {
    const QString title = QStringLiteral("Guardar ficheiro");
    // An unset std::function tests false, so without a replacement the code falls through to the
    // Qt dialog below.
    if (const auto& d = InventoryFileDialog()) return d(aParent, title, aProposed, aFilter);
    return QFileDialog::getSaveFileName(aParent, title, aProposed, aFilter);
}

// Fits the shared filter drawer to this frame. The title label is looked up by object name and
// left alone if not found. The results button gets a new object name too, so the two drawers'
// buttons can be told apart.
void InventoryDrawerTitle(TFilterDrawer* aDrawer, const QString& aTitle, const QString& aButton, const QString& aButtonName) {
    if (auto* t = aDrawer->findChild<QLabel*>(QStringLiteral("lblFilterTitle"))) t->setText(aTitle);
    aDrawer->btnResults()->setText(aButton);
    aDrawer->btnResults()->setObjectName(aButtonName);
}

// The export format's lookup reports its pick here.
class TInventoryExportPick : public iSearchObject {
public:
    explicit TInventoryExportPick(std::function<void(TSearchedObject&)> aOn) : FOn(std::move(aOn)) {}
    void SearchObject(TSearchedObject& aObject) override { FOn(aObject); }
    // Cancelling leaves the previously chosen format in place.
    void CancelSearchObject() override {}

private:
    std::function<void(TSearchedObject&)> FOn;
};

}  // namespace

// Affects frames that are already open as well, since the dialog is looked up at the moment of
// saving. Passing an empty function brings the Qt dialog back.
void TFrameInventory::SetFileDialog(TFileDialog aDialog) { InventoryFileDialog() = std::move(aDialog); }

// FIsLoading starts true and is cleared after Build, so LoadData does nothing while widgets are
// still missing. Nothing is calculated on opening: the options drawer is opened instead and the
// user starts the first calculation.
TFrameInventory::TFrameInventory(QWidget* aParent, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TfrFrame(aParent), FVM(new TViewModelInventory(this)), FDestroyFrame(aDestroyFrame), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameInventory"));
    WatchTasks(&FVM->Tasks());
    Build();
    FIsLoading = false;
    // Sales and supplier documents move stock: an inventory on screen is
    // calculated again with the options it shows (not while the user holds
    // the options, the export or a product's movements open).
    (new TRecordFollower(this, RecordChangeKinds::Stock(), [this] { LoadData(); }, &FVM->Tasks()))->SetReady([this] {
        // With no calculation yet there is nothing to refresh. The drawer and panel checks matter
        // because LoadData closes the options and hides the movements, which would take them away
        // from under the user.
        return FVM->HasCalculated() && !FOptions->IsOpen() && !FExport->IsOpen() && FDetail->isHidden();
    });
    FOptions->Open();
}

// Defined here because the header only forward-declares ListsUi::TPicker, and unique_ptr needs the
// complete type to delete it.
TFrameInventory::~TFrameInventory() = default;

// Creates the grid first, then the drawers, the movements panel and the preview, and connects them
// last. The connections to FOptions and FExport need those objects to exist, and PlaceOverlays
// measures the panel against the grid.
void TFrameInventory::Build() {
    using namespace ListsUi;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->addWidget(Label(this, QString::fromUtf8("Inventário"), true, 18));
    FHeader = Label(this, TViewModelInventory::HeaderText(QDate::currentDate()));
    FHeader->setObjectName(QStringLiteral("lblHeader"));
    titles->addWidget(FHeader);
    header->addLayout(titles, 1);
    FRecalculate = MenuButton(this, QStringLiteral("btnRecalculate"), QStringLiteral("Recalcular"));
    FExportButton = MenuButton(this, QStringLiteral("btnExportPanel"), QStringLiteral("Exportar"));
    header->addWidget(FRecalculate);
    header->addWidget(FExportButton);
    root->addLayout(header);

    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Rows());
    FGrid->SetStretchField(QStringLiteral("Description"));
    FGrid->SetBoldFirstColumn(true);
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    // Stays disabled until a calculation returns rows.
    FGrid->setEnabled(false);
    root->addWidget(FGrid, 1);
    FFooter = Label(this, TViewModelInventory::FooterText(0, 0, 0));
    FFooter->setObjectName(QStringLiteral("lblFooter"));
    root->addWidget(FFooter);

    BuildOptions();
    BuildExport();
    BuildDetail();
    FPreview = new TFrameReportPreview(this);
    FPreview->setObjectName(QStringLiteral("frmReportPreview"));
    // The preview is hidden on close, not destroyed, so the next PDF reuses the same widget.
    FPreview->SetOnClose([this] { FPreview->hide(); });
    FPreview->hide();

    connect(FRecalculate, &QAbstractButton::clicked, FOptions, &TFilterDrawer::Open);
    connect(FExportButton, &QAbstractButton::clicked, FExport, &TFilterDrawer::Open);
    FGrid->SetOpenLinkField(QStringLiteral("IdLink"));
    // Other link fields are ignored, so a new link column needs its own branch here.
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField == QLatin1String("IdLink")) LoadDataDetail(aRow);
    });
    // Both picker texts are read back from the view model on one signal, which keeps the buttons
    // in step with the values that LoadData and Export will use.
    connect(FVM, &TViewModelInventory::PickersChanged, this, [this] {
        FWHousePicker->SetText(FVM->WHouse().Description);
        FExportPicker.Button->btnObjctId->setText(FVM->ExportType().Description);
    });
}

// Builds the inputs that LoadData reads directly from the widgets: date, scope and inactive
// products. The warehouse is the exception, as its pick is stored in the view model.
void TFrameInventory::BuildOptions() {
    using namespace ListsUi;
    FOptions = new TFilterDrawer(this);
    FOptions->setObjectName(QStringLiteral("lytOptions"));
    InventoryDrawerTitle(FOptions, QString::fromUtf8("Calcular inventário"), QStringLiteral("Calcular"), QStringLiteral("btnCalculate"));
    QVBoxLayout* f = FOptions->Filters();
    f->addWidget(Label(FOptions, QString::fromUtf8("Armazém"), true));
    FWHousePicker = std::make_unique<TPicker>(FOptions, QStringLiteral("ffrmWHouse"), QStringLiteral("TWHouse"), QStringLiteral("Description"), 120);
    FWHousePicker->SetText(FVM->WHouse().Description);
    FWHousePicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetWHouse(aId, aText); };
    f->addWidget(FWHousePicker->Button);
    // The search opens on the warehouse currently held by the view model and is limited by the
    // current company, both read at click time.
    connect(FWHousePicker->Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { FWHousePicker->Open(FVM->GetWHouseId(), TSysVarSettingsVantor::GetInstance().CompanyId()); });
    f->addWidget(Label(FOptions, QString::fromUtf8("Mostrar inventário à data de:"), true));
    FDate = DateBox(FOptions, QStringLiteral("deDate"));
    FDate->setDate(QDate::currentDate());
    f->addWidget(FDate);
    // The group makes the two scopes exclusive. LoadData looks at FTotal alone, so the positive
    // scope is simply FTotal unchecked.
    auto* scope = new QButtonGroup(FOptions);
    FPositive = new QRadioButton(QStringLiteral("Apenas stock > 0 (stock a positivo)"), FOptions);
    FPositive->setObjectName(QStringLiteral("rbPositive"));
    FTotal = new QRadioButton(QString::fromUtf8("Inventário Total (inclui stock a positivo,\nnegativo e igual a 0)"), FOptions);
    FTotal->setObjectName(QStringLiteral("rbTotal"));
    scope->addButton(FPositive);
    scope->addButton(FTotal);
    FPositive->setChecked(true);
    f->addWidget(FPositive);
    f->addWidget(FTotal);
    FInactive = new QCheckBox(QStringLiteral("Incluir produtos inativos"), FOptions);
    FInactive->setObjectName(QStringLiteral("cbInactive"));
    FInactive->setChecked(true);
    f->addWidget(FInactive);
    f->addStretch(1);
    connect(FOptions, &TFilterDrawer::ResultsClicked, this, &TFrameInventory::LoadData);
}

// Builds the format lookup and the three cost choices. The drawer's button runs Export, which
// takes the format from the view model and the cost basis from the radio buttons.
void TFrameInventory::BuildExport() {
    using namespace ListsUi;
    FExport = new TFilterDrawer(this);
    FExport->setObjectName(QStringLiteral("lytExport"));
    InventoryDrawerTitle(FExport, QString::fromUtf8("Exportação de inventário"), QStringLiteral("Exportar"), QStringLiteral("btnExport"));
    QVBoxLayout* f = FExport->Filters();
    f->addWidget(Label(FExport, QStringLiteral("Formato do ficheiro a exportar"), true));
    // Must be created before MakePicker, which receives it as a raw pointer; FExportPick keeps it
    // alive as a member of the frame.
    FExportPick = std::make_unique<TInventoryExportPick>([this](TSearchedObject& aObject) {
        // A result without an entry changes nothing and leaves the search open.
        if (!aObject.Entry) return;
        ChooseExportType(aObject.Entry->Id(), aObject.Entry->Description());
        FExportPicker.Button->EndSearch();
    });
    FExportPicker = RecordPicker::MakePicker(FExport, FExportPick.get(), QStringLiteral("ffrmExportType"), QStringLiteral("TExportType"),
                                             QStringLiteral("Description"), 200, false);
    FExportPicker.Button->btnObjctId->setText(FVM->ExportType().Description);
    f->addWidget(FExportPicker.Button);
    // The list is refreshed on each click with the current format id, so it follows a format set
    // through ChooseExportType as well.
    connect(FExportPicker.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FExportPicker.Button->StartSearch();
        FExportPicker.List->RefreshFrame(TSmallSearchType::ByEnum, true, FVM->GetExportTypeId(), -9999997);
    });
    f->addWidget(Label(FExport, QString::fromUtf8("Valorização"), true));
    auto* costs = new QButtonGroup(FExport);
    FStandard = new QRadioButton(QString::fromUtf8("Custo Padrão"), FExport);
    FStandard->setObjectName(QStringLiteral("rbStandard"));
    FLast = new QRadioButton(QString::fromUtf8("Último Custo"), FExport);
    FLast->setObjectName(QStringLiteral("rbLast"));
    FAverage = new QRadioButton(QString::fromUtf8("Custo Médio"), FExport);
    FAverage->setObjectName(QStringLiteral("rbAverage"));
    // The buttons start disabled and ChooseExportType enables them for formats that use a
    // valuation. A disabled button keeps its checked state, so Export still reads the standard
    // cost as the default.
    for (QRadioButton* r : {FStandard, FLast, FAverage}) {
        costs->addButton(r);
        r->setEnabled(false);
        f->addWidget(r);
    }
    FStandard->setChecked(true);
    f->addStretch(1);
    connect(FExport, &TFilterDrawer::ResultsClicked, this, &TFrameInventory::Export);
}

// Builds the movements panel as a hidden child that lies over the grid and is in no layout. That
// is why PlaceOverlays has to set its geometry by hand.
void TFrameInventory::BuildDetail() {
    using namespace ListsUi;
    FDetail = new QFrame(this);
    FDetail->setObjectName(QStringLiteral("lytDetail"));
    FDetail->setFrameShape(QFrame::StyledPanel);
    FDetail->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(FDetail);
    rows->setContentsMargins(8, 6, 8, 8);
    auto* bar = new QHBoxLayout;
    FDetailTitle = Label(FDetail, QStringLiteral("DETALHE DE PRODUTO"), true, 15);
    FDetailTitle->setObjectName(QStringLiteral("lblDetailTitle"));
    bar->addWidget(FDetailTitle, 1);
    auto* close = new QToolButton(FDetail);
    close->setObjectName(QStringLiteral("btnCloseDetail"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    bar->addWidget(close);
    rows->addLayout(bar);
    FDetailGrid = new TDataGrid(FDetail);
    FDetailGrid->setObjectName(QStringLiteral("grdDataDetail"));
    FDetailGrid->SetGridModel(FVM->MovementRows());
    FDetailGrid->SetStretchField(QStringLiteral("DocumentName"));
    FDetailGrid->SetBoldFirstColumn(true);
    FDetailGrid->ApplyFieldSizes();
    ConfigGrid(FDetailGrid);
    rows->addWidget(FDetailGrid, 1);
    FDetail->hide();
    connect(close, &QAbstractButton::clicked, FDetail, &QWidget::hide);
    PopupRule::FollowCloseButton(FDetail, close);
    connect(FDetailGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField == QLatin1String("IdLink")) OpenDocument(aRow);
    });
}

// The base class runs first, then the overlays are fitted to the new size, because no layout does
// it for them.
void TFrameInventory::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceOverlays();
}

// The null checks cover a resize that arrives before Build has made the overlays. The panel leaves
// 24 pixels free at the left, top and right of the grid: a grid at (12, 60) of 800 by 600 gives a
// panel at (36, 84) of 752 by 576. The preview covers the whole frame.
void TFrameInventory::PlaceOverlays() {
    if (FDetail) FDetail->setGeometry(FGrid->geometry().adjusted(24, 24, -24, 0));
    if (FPreview) FPreview->setGeometry(rect());
}

// The sums are passed in the order average, standard, last; keep it when changing FooterText.
void TFrameInventory::ShowTotals() {
    FHeader->setText(TViewModelInventory::HeaderText(FDate->date()));
    FFooter->setText(TViewModelInventory::FooterText(FVM->AverageCostSum(), FVM->StandardCostSum(), FVM->LastCostSum()));
}

// Runs the calculation asynchronously, from the drawer's button or from the stock follower. It
// returns early while the frame is being built, and with a message when no warehouse is chosen, in
// which case the drawer and the old result stay as they were.
void TFrameInventory::LoadData() {
    if (FIsLoading) return;
    if (FVM->GetWHouseId() == TViewModelInventory::NoWarehouse) {
        ShowBaseInfoMessage(TViewModelInventory::NoWarehouseText);
        return;
    }
    // The old movements and totals are cleared before the request, so figures from the previous
    // options are not shown next to the new date.
    FOptions->Close();
    FDetail->hide();
    FGrid->setEnabled(false);
    FHeader->setText(TViewModelInventory::HeaderText(FDate->date()));
    FFooter->setText(TViewModelInventory::FooterText(0, 0, 0));
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // The last flag is the negated checkbox: with "Incluir produtos inativos" ticked it is false.
    FVM->CalculateInventoryToDate(company, FVM->GetWHouseId(), TDateTime::FromDate(FDate->date()), FTotal->isChecked(), !FInactive->isChecked(),
                                  [this](bool aOk, const QString& aError) {
                                      // Runs on failure too. The grid is enabled by what it holds,
                                      // the totals are redrawn from the view model, and the error
                                      // is shown last, over a finished screen.
                                      FGrid->setEnabled(FGrid->HasDataRows());
                                      if (aOk && FGrid->HasDataRows()) FGrid->SelectFirstRow();
                                      ShowTotals();
                                      if (!aOk) ShowBaseInfoMessage(aError);
                                  });
}

// Opens the movements of the product in aRow. It does nothing for a row without data, or when no
// shortcut was given, because the documents could not be opened from the panel.
void TFrameInventory::LoadDataDetail(int aRow) {
    const TInventoryView* row = FVM->RowAt(aRow);
    if (!row || !FGrid->HasDataRows() || !FFrameShortcut) return;
    FDetailTitle->setText(QStringLiteral("Movimentos: ") + row->Description());
    // The panel is fitted to the grid's current geometry before it appears, and raised so that it
    // lies over its sibling widgets.
    PlaceOverlays();
    FDetail->show();
    FDetail->raise();
    // Disabled until the answer arrives, so rows of the previous product cannot be clicked under
    // the new title.
    FDetail->setEnabled(false);
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // The warehouse comes from the last calculation and not from the picker, which may have been
    // changed since without calculating again.
    FVM->GetProductMovementHistory(company, FVM->LastCalculation().WhouseId, row->ProductId(), TDateTime::FromDate(FDate->date()),
                                   FTotal->isChecked(), [this](bool aOk, const QString& aError) {
                                       FDetail->setEnabled(true);
                                       FDetailGrid->setEnabled(FDetailGrid->HasDataRows());
                                       if (aOk && FDetailGrid->HasDataRows()) FDetailGrid->SelectFirstRow();
                                       if (!aOk) ShowBaseInfoMessage(aError);
                                   });
}

// Passes the document of a movement row to the shortcut. Rows without data are ignored.
void TFrameInventory::OpenDocument(int aRow) {
    const TInventoryView* row = FVM->MovementAt(aRow);
    if (!row || !FDetailGrid->HasDataRows() || !FFrameShortcut) return;
    FFrameShortcut(FVM->GetInvoiceViewForOpen(row->DocumentId()));
}

// Stores the format and enables the cost buttons if that format uses a valuation. The checked cost
// stays as it was, so switching formats back and forth keeps the user's choice.
void TFrameInventory::ChooseExportType(qint32 aId, const QString& aText) {
    FVM->SetExportType(aId, aText);
    const bool valued = TViewModelInventory::ValuationEnabled(aId);
    for (QRadioButton* r : {FStandard, FLast, FAverage}) r->setEnabled(valued);
}

// Gives the name without extension, built from the company's tax number and the date in the
// drawer; SaveFile adds the extension.
QString TFrameInventory::ProposedName() const {
    return TViewModelInventory::DefaultFileName(TSysVarSettingsVantor::GetInstance().CompanyTaxRegistrationNr(), FDate->date());
}

// Chooses the export path by the format id held in the view model. An id outside the listed
// formats matches no case and nothing happens.
void TFrameInventory::Export() {
    // FLast is not passed: when neither average nor standard is checked, the last cost is the
    // remaining choice.
    const int costType = TViewModelInventory::CostPriceTypeOf(FAverage->isChecked(), FStandard->isChecked());
    if (!FVM->HasCalculated()) {
        ShowBaseInfoMessage(TViewModelInventory::CalculateFirst);
        return;
    }
    switch (TExportType(FVM->GetExportTypeId())) {
    case TExportType::etExcel: ExportExcel(); return;
    case TExportType::etPDF:
        FExport->Close();
        FVM->GetInventoryPDF(
            costType, TDateTime::FromDate(FDate->date()),
            [this](std::shared_ptr<TPrintedFile> aFile) {
                PlaceOverlays();
                FPreview->show();
                FPreview->raise();
                // The preview is placed and shown before it gets the file. If it reports that it
                // could not show it, it is hidden again so that no empty overlay covers the grid.
                if (!FPreview->RefreshFrame(std::move(aFile), QString::fromUtf8("Inventário"))) FPreview->hide();
            },
            [this](const QString& aError) { ShowBaseInfoMessage(aError); });
        return;
    case TExportType::etXML:
        FVM->GetInventoryXML(costType, TDateTime::FromDate(FDate->date()), [this](bool aOk, const QString& aMessage) {
            // On failure the drawer is opened so the user can try again, and an empty message is
            // replaced by a general text. On success a message may still come along; it is shown
            // after the file has been saved.
            if (!aOk) {
                FExport->Open();
                ShowBaseInfoMessage(aMessage.isEmpty() ? TViewModelInventory::EmptyFileError : aMessage);
                return;
            }
            SaveFile(QStringLiteral("xml"), QStringLiteral("Ficheiro eXtensible Markup Language (*.xml)"));
            if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
        });
        return;
    case TExportType::etCSV1_02:
        // Fills the view model's bytes before SaveFile reads them, so the two calls cannot be
        // swapped. This format takes no cost basis, unlike the other CSV below.
        FVM->GetInventoryCSV1_02();
        SaveFile(QStringLiteral("csv"), QStringLiteral("Ficheiro CSV (*.csv)"));
        return;
    case TExportType::etCSV2_01:
        FVM->GetInventoryCSV2_01(costType);
        SaveFile(QStringLiteral("csv"), QStringLiteral("Ficheiro CSV (*.csv)"));
        return;
    }
}

// Exports from the grid itself and not from the view model's bytes. Extra columns are shown just
// for the export and hidden again afterwards; ApplyFieldSizes follows both changes so the grid
// takes up the new set of columns.
void TFrameInventory::ExportExcel() {
    FExport->Close();
    FVM->SetExportColumnsShown(true);
    FGrid->ApplyFieldSizes();
    const bool written = TGridExport::ExportDataGrid(*this, *FGrid, QString::fromUtf8("Inventário"), 0, 0, ProposedName());
    Q_UNUSED(written);
    FVM->SetExportColumnsShown(false);
    FGrid->ApplyFieldSizes();
}

// Saves the bytes last produced by the view model, so an export call must have come first.
// Cancelling the dialog leaves the drawer as it is.
void TFrameInventory::SaveFile(const QString& aExtension, const QString& aFilter) {
    QString name = InventoryAskFile(this, ProposedName() + QLatin1Char('.') + aExtension, aFilter);
    if (name.isEmpty()) return;
    // Adds the extension if the user removed it, ignoring case: "stock" becomes "stock.xml", while
    // "stock.XML" stays unchanged.
    if (!name.endsWith(QLatin1Char('.') + aExtension, Qt::CaseInsensitive)) name += QLatin1Char('.') + aExtension;
    QString error;
    if (TViewModelInventory::SaveInventoryToFile(name, error, FVM->FileBytes())) {
        FExport->Close();
        ShowBaseInfoMessage(TViewModelInventory::FileSaved);
    } else {
        // The drawer is reopened on a write error, so the user can choose another place without
        // starting over.
        FExport->Open();
        ShowBaseInfoMessage(error);
    }
}
