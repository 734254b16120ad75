/*
 * Shows the quotas of a period by plan, as four state tiles, a bar chart and a grid, with filters
 * in a drawer. User choices are written to the view model, and LoadData then asks it for the
 * period in the two date boxes. Its answer comes back through Loaded, which refills the tiles,
 * grid and chart from the view model and ends the busy state LoadData began. Clicks on the chosen
 * tile, a bar, a grid link or the detail button don't load: they build a filter record from the
 * view model and hand it to the callback given at construction.
 */
#include "Frame.DashboardCenter.PerPay.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "Dashboard.Kit.h"
#include "Dashboard.Sales.Rules.h"
#include "Frame.SearchParts.h"
#include "Record.Follow.h"
#include "Grid.View.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TPerPayTabVM = TViewModelDashboardCenterPerPay;
// Pixel heights. Both go into the minimum height SizeBlock sets, so a change here also changes how
// tall the chart and grid block must be.
constexpr int kPerPayTabChartHeight = 260;
constexpr int kPerPayTabTitleHeight = 60;

// Builds one end of the period; the object name lets the box be found among the tab's children.
QDateEdit* PerPayTabDateBox(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

// ---------------------------------------------------------------- a tile

TFrameDashboardCenterPerPayHeader::TFrameDashboardCenterPerPayHeader(QWidget* aParent, const QString& aValue, const QString& aDescription,
                                                                     int aPPStateId, bool aShowMain)
    : QWidget(aParent), FPPStateId(aPPStateId) {
    const TPerPayTabVM::TTileLook look = TPerPayTabVM::TileLook(aPPStateId);
    // Both faces sit in one stacked layout, so only one is visible at a time. It is installed as
    // the widget's own layout, and RefeshFrame and MainShown cast layout() back to this type:
    // replacing it with another kind of layout would break both casts.
    auto* faces = new QStackedLayout(this);
    faces->setContentsMargins(0, 0, 0, 0);
    FMain = new TDashboardTile(this, QString(), QString(), TDashboardTile::TLook{look.Text, look.Fill, QString()}, false);
    FMain->setObjectName(QStringLiteral("rcBackgroundMain"));
    FMain->lblTitle()->setObjectName(QStringLiteral("lblValueMain"));
    FMain->lblSubtitle()->setObjectName(QStringLiteral("lblDescriptionMain"));
    FMain->btnMore()->setObjectName(QStringLiteral("rcDetails"));
    // The compact face starts with the state's name alone; SetCompactText replaces it once a load
    // has answered.
    FCompact = new QPushButton(TPerPayTabVM::StateText(aPPStateId, true), this);
    FCompact->setObjectName(QStringLiteral("rcBackgroundSecondMain"));
    FCompact->setCursor(Qt::PointingHandCursor);
    FCompact->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; font-weight: bold; border: 1px solid #E3E7ED; "
                                           "border-radius: 6px; }")
                                .arg(look.Text.name()));
    faces->addWidget(FMain);
    faces->addWidget(FCompact);
    // Each face reports the tile's own state, so one slot in the tab can serve all four tiles.
    connect(FCompact, &QPushButton::clicked, this, [this] { emit CompactClicked(FPPStateId); });
    connect(FMain->btnMore(), &QToolButton::clicked, this, [this] { emit DetailsClicked(FPPStateId); });
    // Has to come last: it needs the layout and both faces to exist.
    RefeshFrame(aValue, aDescription, aShowMain);
}

// Picks the visible face and rewrites the main face's texts even when that face is hidden, so
// ValueText and DescriptionText stay current for compact tiles too. With currency code EUR and
// value "1.250,00" the title reads "EUR: 1.250,00"; a description of "12" gives "12 Quotas "
// followed by the state's name.
void TFrameDashboardCenterPerPayHeader::RefeshFrame(const QString& aValue, const QString& aDescription, bool aShowMain) {
    static_cast<QStackedLayout*>(layout())->setCurrentWidget(aShowMain ? static_cast<QWidget*>(FMain) : static_cast<QWidget*>(FCompact));
    FMain->lblTitle()->setText(QStringLiteral("%1: %2").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode(), aValue));
    FMain->lblSubtitle()->setText(aDescription + QStringLiteral(" Quotas ") + TPerPayTabVM::StateText(FPPStateId, true));
}

void TFrameDashboardCenterPerPayHeader::SetCompactText(const QString& aText) { FCompact->setText(aText); }

bool TFrameDashboardCenterPerPayHeader::MainShown() const { return static_cast<QStackedLayout*>(layout())->currentWidget() == FMain; }
QString TFrameDashboardCenterPerPayHeader::ValueText() const { return FMain->lblTitle()->text(); }
QString TFrameDashboardCenterPerPayHeader::DescriptionText() const { return FMain->lblSubtitle()->text(); }

// ---------------------------------------------------------------- the tab

TFrameDashboardCenterPerPay::TFrameDashboardCenterPerPay(QWidget* aParent, TPerPayOpen aShowFrameDashboardCenterPerpayDetail)
    : TfrFrame(aParent), FVM(new TPerPayTabVM(this)), FOpenDetail(std::move(aShowFrameDashboardCenterPerpayDetail)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterPerPay"));
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);

    // The header row: the period, "Atualizar", "Filtro".
    const QDate today = TDateTime::Now().Date();
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Período:"), this));
    // The period starts as the whole current month: opened on 10 February 2024, it runs from
    // 01-02-2024 to 29-02-2024. The boxes must exist before the LoadData at the end of the
    // constructor, which reads them.
    FStart = PerPayTabDateBox(this, "dtpStartDate", QDate(today.year(), today.month(), 1));
    FEnd = PerPayTabDateBox(this, "dtpEndDate", QDate(today.year(), today.month(), today.daysInMonth()));
    head->addWidget(FStart);
    head->addWidget(new QLabel(QStringLiteral("-"), this));
    head->addWidget(FEnd);
    auto* refresh = new QPushButton(QStringLiteral("Atualizar"), this);
    refresh->setObjectName(QStringLiteral("btnRefreshPeriod"));
    head->addWidget(refresh);
    head->addStretch();
    auto* filter = new QPushButton(QStringLiteral("Filtro"), this);
    filter->setObjectName(QStringLiteral("btnFilter"));
    // A menu colour that Qt can't parse is skipped, leaving the button's default colour.
    if (QColor::isValidColorName(settings.MenuSideColor())) filter->setStyleSheet(QStringLiteral("color: %1;").arg(settings.MenuSideColor()));
    head->addWidget(filter);
    auto* headRow = new QWidget(this);
    headRow->setFixedHeight(54);
    headRow->setLayout(head);
    layout->addWidget(headRow);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("vsbBackground"));
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(FScroll);
    auto* page = new QVBoxLayout(body);
    page->setContentsMargins(0, 0, 0, 16);

    // The four tiles, a quarter each with 16-pixel gaps.
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(16);
    static const char* const tileNames[] = {"frmDashboardCenterQuotasHeaderUnPaid", "frmDashboardCenterQuotasHeaderPaid",
                                            "frmDashboardCenterQuotasHeaderAuthorized", "frmDashboardCenterQuotasHeaderStandby"};
    // The names and TileStates() are matched by position, so their orders must agree. The first
    // tile shows its main face until a load has answered; from then on Loaded decides which tile
    // does.
    for (int i = 0; i < 4; ++i) {
        auto* tile = new TFrameDashboardCenterPerPayHeader(body, QString(), QString(), TPerPayTabVM::TileStates().at(i), i == 0);
        tile->setObjectName(QString::fromLatin1(tileNames[i]));
        tile->setFixedHeight(70);
        connect(tile, &TFrameDashboardCenterPerPayHeader::CompactClicked, this, &TFrameDashboardCenterPerPay::SelectState);
        // The tile's state is ignored because the record is built from the state held in the view
        // model; a successful load leaves only that state's tile with its main face, and so its
        // details button, showing.
        connect(tile, &TFrameDashboardCenterPerPayHeader::DetailsClicked, this, [this](int) {
            if (FOpenDetail) FOpenDetail(Current());
        });
        tiles->addWidget(tile, 1);
        FTiles << tile;
    }
    page->addLayout(tiles);

    // The chart and the grid.
    FBlock = new QWidget(body);
    FBlock->setObjectName(QStringLiteral("rcgGraphAndGrid"));
    FBlock->setAttribute(Qt::WA_StyledBackground);
    FBlock->setStyleSheet(QStringLiteral("#rcgGraphAndGrid { background: white; border-radius: 6px; }"));
    auto* block = new QVBoxLayout(FBlock);
    auto* titleRow = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    FTitle = new QLabel(FBlock);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    titles->addWidget(FTitle);
    titles->addWidget(new QLabel(QStringLiteral("Análise por Plano (EUR)"), FBlock));
    titleRow->addLayout(titles, 1);
    auto* openDetail = new QPushButton(QStringLiteral("Ver detalhe"), FBlock);
    openDetail->setObjectName(QStringLiteral("btnOpenPerPayDetail"));
    titleRow->addWidget(openDetail, 0, Qt::AlignTop);
    block->addLayout(titleRow);
    FChart = new TDashboardBarChart(FBlock, QStringLiteral("chrPerPayByProduct"));
    FChart->setFixedHeight(kPerPayTabChartHeight);
    block->addWidget(FChart);
    // Chart() may give null, in which case the tab goes on without click and hover handling.
    if (iBarChart* c = FChart->Chart()) {
        c->Style(QColor(0x23, 0x2B, 0x31), QColor(0xEE, 0xEE, 0xEE), Qt::white);
        c->OnClicked([this](int, int aIndex) { srPerPayByProductClick(aIndex); });
        c->OnHovered([this](int, int aIndex, bool aOn) {
            iBarChart* chart = FChart->Chart();
            const QList<TPerPayTabVM::TBar> bars = FVM->Bars();
            // The bars are read afresh on each hover, so an index from the chart is checked
            // against the present list before use. Leaving a bar also ends here and hides the
            // hint.
            if (!aOn || !chart || aIndex < 0 || aIndex >= bars.size()) {
                FHint->hide();
                return;
            }
            FHint->setText(TSysMisc::FormatCurrency(bars[aIndex].Value));
            const int width = SalesDashboardRules::CalloutWidth(QFontMetrics(FHint->font()).horizontalAdvance(FHint->text()));
            FHint->resize(width, FHint->sizeHint().height());
            // The hint is a child of FBlock, so the bar's end has to be mapped into FBlock's
            // coordinates. The hint is then centred on it with a 4-pixel gap: for an end at (200,
            // 90) and a hint 60 wide and 20 high, it moves to (170, 66).
            const QPoint top = chart->Widget()->mapTo(FBlock, chart->BarEnd(0, aIndex).toPoint());
            FHint->move(top.x() - width / 2, top.y() - 4 - FHint->height());
            FHint->show();
            FHint->raise();
        });
    }
    // Created after the hover handler that uses it; this works because the handler reaches it
    // through this and runs only once the user hovers.
    FHint = new QLabel(FBlock);
    FHint->setObjectName(QStringLiteral("clpHint"));
    FHint->setStyleSheet(QStringLiteral("background: #232B31; color: white; border-radius: 4px; padding: 2px;"));
    FHint->setAlignment(Qt::AlignCenter);
    FHint->hide();
    FGrid = new TDataGrid(FBlock);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Grid());
    FGrid->SetRowHeight(TPerPayTabVM::kRowHeight);
    FGrid->SetStretchField(QStringLiteral("PerProdDescription"));
    // A double click or Enter on a row opens its detail, as its link does.
    FGrid->SetOpenLinkField(QStringLiteral("IdLink"));
    // SizeBlock fixes the grid's height to what the view model asks for, so scrolling is left to
    // the page around it.
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    block->addWidget(FGrid);
    page->addWidget(FBlock, 1);
    FScroll->setWidget(body);
    layout->addWidget(FScroll, 1);

    // The drawer: club, member state, quota state.
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Clube"), FDrawer));
    FClubPicker = new TClubPicker(FDrawer, FDrawer);
    FClubPicker->setObjectName(QStringLiteral("FfrmSmallSearchClubEnumBinding"));
    FDrawer->Filters()->addWidget(FClubPicker);
    FClubPicker->SetText(FVM->GetClubNameEnumBinding());
    FClubPicker->OpenRequested = [this] { FClubPicker->OpenSearch(FVM->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId()); };
    FClubPicker->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) {
            const bool all = c->Id() == TPerPayTabVM::kAll;
            FVM->SetClubEnumBinding(int(c->Id()), all ? QStringLiteral("Todos") : c->Name());
            FClubPicker->SetText(FVM->GetClubNameEnumBinding());
        }
        FClubPicker->CloseSearch();
    };
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Estado do cliente"), FDrawer));
    FMemberStatus = new QComboBox(FDrawer);
    FMemberStatus->setObjectName(QStringLiteral("FfrmSmallSearchMemberStatusEnumBinding"));
    FMemberStatus->addItem(QStringLiteral("Todos"), TPerPayTabVM::kAll);
    // The status code travels as item data, so the handler below reads the code from the item and
    // not from its position: the third item has index 2 but carries code 3.
    for (int s : {1, 3, 4}) FMemberStatus->addItem(TEnumTranslator::Translate(TMemberStatus(s)), s);
    FDrawer->Filters()->addWidget(FMemberStatus);
    connect(FMemberStatus, &QComboBox::activated, this, [this](int aIndex) {
        FVM->SetMemberStatusEnumBinding(FMemberStatus->itemData(aIndex).toInt(), FMemberStatus->itemText(aIndex));
    });
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Estado da quota"), FDrawer));
    FPerPay = new QComboBox(FDrawer);
    FPerPay->setObjectName(QStringLiteral("FfrmSmallSearchPerPayEnumBinding"));
    for (int s : {0, 1, 2, 3}) FPerPay->addItem(TPerPayTabVM::StateText(s, false), s);
    FDrawer->Filters()->addWidget(FPerPay);
    // The activated signal fires for the user's choices only, so the setCurrentIndex call in
    // SelectState doesn't come back through this handler.
    connect(FPerPay, &QComboBox::activated, this,
            [this](int aIndex) { FVM->SetPerPayEnumBinding1(FPerPay->itemData(aIndex).toInt(), FPerPay->itemText(aIndex)); });
    FDrawer->Filters()->addStretch();

    connect(refresh, &QPushButton::clicked, this, &TFrameDashboardCenterPerPay::btnRefreshPeriodClick);
    connect(filter, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterPerPay::btnSearchClick);
    connect(openDetail, &QPushButton::clicked, this, &TFrameDashboardCenterPerPay::btnOpenPerPayDetailClick);
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { grdDataCellAnchorClick(aRow, aField); });
    // Quotas paid, credited, debited, changed or gone with their plans or
    // their members move every tile, bar and row of the tab.
    DashboardKit::FollowRecords(*this, RecordChangeKinds::Quotas(), [this] { LoadData(); }, &FVM->Tasks(),
                                [this] { return !FDrawer->IsOpen() && FEnd->date() >= FStart->date(); });
    LoadData();
}

// Detaches the grid while the view model still exists: the child objects are destroyed only after
// this body, in the base class destructors, and the grid must not be left holding a model that
// goes before it.
TFrameDashboardCenterPerPay::~TFrameDashboardCenterPerPay() { FGrid->SetGridModel(nullptr); }

void TFrameDashboardCenterPerPay::RefreshFrame(bool) { LoadData(); }

// Gives null when no tile has the state, which callers must check.
TFrameDashboardCenterPerPayHeader* TFrameDashboardCenterPerPay::Tile(int aPPStateId) const {
    for (TFrameDashboardCenterPerPayHeader* t : FTiles)
        if (t->State() == aPPStateId) return t;
    return nullptr;
}

// Equal dates pass, giving a period of one day. The order is tested here because LoadData doesn't
// compare the dates itself.
void TFrameDashboardCenterPerPay::btnRefreshPeriodClick() {
    if (FEnd->date() < FStart->date()) {
        ShowBaseInfoMessage(QStringLiteral("A data inicial é superior à data final"));
        return;
    }
    LoadData();
}

void TFrameDashboardCenterPerPay::btnSearchClick() { LoadData(); }

// Runs when a compact tile is clicked. The drawer's combo is brought in line with the tile, so
// both ways of choosing a state agree; the faces swap only when the load answers.
void TFrameDashboardCenterPerPay::SelectState(int aPPStateId) {
    FVM->SetPerPayEnumBinding1(aPPStateId, TPerPayTabVM::StateText(aPPStateId, false));
    FPerPay->setCurrentIndex(FPerPay->findData(aPPStateId));
    LoadData();
}

// The period is read from the date boxes at the moment of the call.
TFrameFilterParams TFrameDashboardCenterPerPay::Current() const {
    return FVM->Record(TPerPayTabVM::TOpen::Tile, TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date()));
}

void TFrameDashboardCenterPerPay::btnOpenPerPayDetailClick() {
    if (FOpenDetail) FOpenDetail(FVM->Record(TPerPayTabVM::TOpen::AllPlans, TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date())));
}

// Links of other fields, and clicks while the grid has no data rows, are ignored.
void TFrameDashboardCenterPerPay::grdDataCellAnchorClick(int aSourceRow, const QString& aField) {
    if (aField != QLatin1String("IdLink") || !FGrid->HasDataRows() || !FOpenDetail) return;
    FGrid->SelectSourceRow(aSourceRow);
    FOpenDetail(FVM->Record(TPerPayTabVM::TOpen::Plan, TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date()), aSourceRow));
}

// A bar's position need not be its grid row, so the row stored with the bar is what goes into the
// record.
void TFrameDashboardCenterPerPay::srPerPayByProductClick(int aBar) {
    const QList<TPerPayTabVM::TBar> bars = FVM->Bars();
    if (aBar < 0 || aBar >= bars.size() || !FOpenDetail) return;
    FOpenDetail(FVM->Record(TPerPayTabVM::TOpen::Plan, TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date()), bars[aBar].Row));
}

// Disables only the scrolled page; the header row lies outside it and still takes clicks during a
// load. Whatever is set here is undone in Loaded, so the callback has to be reached for the tab to
// become usable again.
void TFrameDashboardCenterPerPay::LoadData() {
    FDrawer->Close();
    FLoading = true;
    FScroll->setEnabled(false);
    StartCursor();
    FVM->GetPerPayGroupByProduct(TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date()),
                                 [this](int aState, const QString& aError) { Loaded(aState, aError); });
}

// On an error the tiles keep their earlier figures, but the rest still runs, so the page is
// enabled and the cursor restored either way. The message comes last, when the tab has already
// left its loading state.
void TFrameDashboardCenterPerPay::Loaded(int aState, const QString& aError) {
    if (aError.isEmpty()) {
        // Every tile compact with its figure, then the chosen state's main face.
        for (TFrameDashboardCenterPerPayHeader* t : FTiles) {
            t->RefeshFrame(FVM->TileValue(t->State()), FVM->CountPerPay(), false);
            t->SetCompactText(FVM->CompactText(t->State()));
        }
        if (TFrameDashboardCenterPerPayHeader* t = Tile(aState)) t->RefeshFrame(FVM->TileValue(aState), FVM->CountPerPay(), true);
    }
    FGrid->ApplyFieldSizes();
    SizeBlock();
    DrawChart();
    FGrid->setEnabled(FGrid->HasDataRows());
    FScroll->setEnabled(true);
    StopCursor();
    FLoading = false;
    if (!aError.isEmpty()) ShowBaseInfoMessage(aError);
}

void TFrameDashboardCenterPerPay::DrawChart() {
    // Uses the state that was loaded, not the one now chosen in the filter, so the title and
    // colour belong to the bars on show.
    const int state = FVM->LoadedState();
    FTitle->setText(TPerPayTabVM::ChartTitle(state));
    TBarPlot plot;
    TBarSeriesPlot series;
    series.Name = QStringLiteral("srPerPayByProduct");
    series.Color = TPerPayTabVM::ChartColor(state);
    double greatest = 0;
    for (const TPerPayTabVM::TBar& b : FVM->Bars()) {
        plot.Categories << b.Label;
        series.Values << b.Value;
        greatest = qMax(greatest, b.Value);
    }
    plot.Series.push_back(series);
    // The axis is scaled from the tallest bar: values 120, 340 and 75 pass 340. The last tick then
    // closes the axis; without ticks it runs from 0 to 10.
    plot.ValueTicks = SalesDashboardRules::AxisTicks(greatest);
    plot.ValueMin = 0;
    plot.ValueMax = plot.ValueTicks.isEmpty() ? 10 : plot.ValueTicks.back().second;
    FChart->Fill(plot);
    FChart->SetInfoData(plot.Categories.isEmpty(), plot.Categories.isEmpty() ? QStringLiteral("Sem dados") : QString(),
                        plot.Categories.isEmpty() ? SalesDashboardRules::GlyphNoData : -1);
}

// The minimum makes the page scroll when the window is too low, so the block isn't squeezed. A
// grid of 200 pixels gives 260 + 60 + 200 + 40 = 560.
void TFrameDashboardCenterPerPay::SizeBlock() {
    const int grid = FVM->GridHeight();
    FGrid->setFixedHeight(grid);
    FBlock->setMinimumHeight(kPerPayTabChartHeight + kPerPayTabTitleHeight + grid + 40);
}
