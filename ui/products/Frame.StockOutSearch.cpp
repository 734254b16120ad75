/*
 * Builds a stock list with its filter drawer and runs the search behind it. The constructor builds
 * the widgets, clears FIsLoading and then runs the first search. A picked club or warehouse goes
 * straight into the view model, while the threshold stays in its number box until Refresh reads
 * it. Refresh hands the three filters to the view model, whose callback wakes the grid and writes
 * the count. A click on a link goes by row index to the view model's list, and the object found
 * there goes to the host's shortcut.
 */
#include "Frame.StockOutSearch.h"

#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.StockOutSearch.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFrameStockOutSearch::TFrameStockOutSearch(QWidget* aParent, TFrameShortcut aFrameShortcut)
    : TfrFrame(aParent), FVM(new TViewModelStockOutSearch(this)), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameStockOutSearch"));
    WatchTasks(&FVM->Tasks());
    Build();
    // Refresh returns at once while this flag is set, so it has to be cleared before the first
    // search below. Nothing sets it again afterwards.
    FIsLoading = false;
    // Sales and supplier documents move stock across the threshold.
    (new TRecordFollower(this, RecordChangeKinds::Stock(), [this] { Refresh(); }, &FVM->Tasks()))->SetReady([this] { return !FDrawer->IsOpen(); });
    Refresh();
}

TFrameStockOutSearch::~TFrameStockOutSearch() = default;

void TFrameStockOutSearch::Build() {
    using namespace ListsUi;
    const SearchParts::TTitledRows rows = SearchParts::TitledRows(
        this, Title, TViewModelStockOutSearch::CountText(0),
        [this](QHBoxLayout* aHeader) {
            FExport = MenuButton(this, QStringLiteral("btnExport"), QStringLiteral("Exportar"));
            FFilterButton = MenuButton(this, QStringLiteral("btnFilterMaster"), QStringLiteral("Filtro"));
            aHeader->addWidget(FExport);
            aHeader->addWidget(FFilterButton);
        },
        FVM->Rows(), QStringLiteral("ProductId.Description"));
    FCount = rows.Count;
    FGrid = rows.Grid;

    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = FDrawer->Filters();
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    f->addWidget(Label(FDrawer, QStringLiteral("Clube"), true));
    FClub = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 100);
    FClub->SetText(FVM->Club().Description);
    FClub->Picked = [this](qint32 aId, const QString& aText) { FVM->SetClub(aId, aText); };
    f->addWidget(FClub->Button);
    // The company is fixed when the drawer is built, but the club id is read at the click, so the
    // chooser opens with the current choice.
    connect(FClub->Button->btnObjctId, &QAbstractButton::clicked, this, [this, company] { FClub->Open(FVM->GetClubId(), company); });
    f->addWidget(Label(FDrawer, QString::fromUtf8("Armazém"), true));
    FWHouse = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmWHouse"), QStringLiteral("TWHouse"), QStringLiteral("Description"), 100);
    FWHouse->SetText(FVM->WHouse().Description);
    FWHouse->Picked = [this](qint32 aId, const QString& aText) { FVM->SetWHouse(aId, aText); };
    f->addWidget(FWHouse->Button);
    connect(FWHouse->Button->btnObjctId, &QAbstractButton::clicked, this, [this, company] { FWHouse->Open(FVM->GetWHouseId(), company); });
    f->addWidget(Label(FDrawer, QStringLiteral("Stock inferior ou igual a"), true));
    FStock = new TNumberBox(FDrawer);
    FStock->setObjectName(QStringLiteral("edStock"));
    // The range reaches below zero because stock can be negative: a threshold of -5 asks for the
    // items at -5 or less.
    FStock->setRange(-100000, 100000);
    FStock->setDecimals(2);
    FStock->setValue(0);
    FStock->setMinimumHeight(32);
    f->addWidget(FStock);
    f->addStretch(1);
    FDrawer->btnResults()->setObjectName(QStringLiteral("btnSearch"));
    // The names are written back from the view model, so a choice that was not made through these
    // pickers shows here too.
    connect(FVM, &TViewModelStockOutSearch::PickersChanged, this, [this] {
        FClub->SetText(FVM->Club().Description);
        FWHouse->SetText(FVM->WHouse().Description);
    });

    connect(FFilterButton, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameStockOutSearch::Refresh);
    connect(FExport, &QAbstractButton::clicked, this,
            [this] { TGridExport::ExportDataGrid(*this, *FGrid, QStringLiteral("Lista de ruturas de stock"), 0, 0); });
    FGrid->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField != QLatin1String("IdLink") || !FGrid->HasDataRows() || !FFrameShortcut) return;
        // The click brings just a row index, so it is checked against the list before use: with 3
        // rows, 0 to 2 pass. A null result from GetStockOutForOpen opens nothing.
        if (aRow < 0 || aRow >= FVM->Prod_WhList().size()) return;
        if (TOthProd* p = FVM->GetStockOutForOpen(FVM->Prod_WhList().at(aRow))) FFrameShortcut(p);
    });
}

void TFrameStockOutSearch::Refresh() {
    if (FIsLoading) return;
    FDrawer->Close();
    // The grid stays disabled until the callback, so no row of the old list can be opened while
    // the new one is being read.
    FGrid->setEnabled(false);
    FCount->setText(QStringLiteral("0 Registos"));
    FVM->GetStockOuts(FVM->GetClubId(), FVM->GetWHouseId(), FStock->value(), [this](bool aOk, const QString& aError) {
        // This part runs after a failed search as well, so the grid and the count match whatever
        // rows the view model then holds.
        FGrid->setEnabled(FGrid->HasDataRows());
        if (aOk && FGrid->HasDataRows()) FGrid->SelectFirstRow();
        FCount->setText(TViewModelStockOutSearch::CountText(int(FVM->Prod_WhList().size())));
        if (!aOk) ShowBaseErrorMessage(aError);
    });
}
