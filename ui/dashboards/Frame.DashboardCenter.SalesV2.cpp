/*
 * Builds the sales tab and feeds it. The constructor lays out the filter row, the chart, the
 * tiles, the rankings, the club drawer and the lifetime-value overlay, then starts the first load.
 * Each load reads the period from the date boxes, marks its panel busy, asks the view model for a
 * list and hands the answer to that panel in a callback. FLoading holds the panels still waiting;
 * while it has entries, LoadData does nothing and the tiles stay disabled. Clicks on panels and
 * tiles become a TFrameFilterParams record, passed to the open callbacks given by the owner of the
 * tab.
 */
#include "Frame.DashboardCenter.SalesV2.h"

#include "Frame.DateBox.h"

#include "DB.SchemaEnum.h"
#include "Dashboard.Kit.h"
#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using TKind = TViewModelDashboardCenterSalesV2::TPeriodKind;

// The box belongs to aParent through Qt's parent link, so callers keep a plain pointer and do not
// delete it.
QDateEdit* SalesTabDateBox(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The last millisecond of the box's day, so that a period ending there still holds that whole day:
// 31-01 gives 31-01 23:59:59.999, where the bare date would stop at its midnight.
TDateTime SalesTabDayEnd(const QDateEdit* aBox) { return TDateTime::FromDate(aBox->date()).AddMs(TDateTime::MsPerDay - 1); }

}  // namespace

// An open callback may be empty: the lambdas below and OpenDetailHeader test it before the call.
// aCover may be null, and then the overlay lies over the tab itself.
TFrameDashboardCenterSalesV2::TFrameDashboardCenterSalesV2(QWidget* aParent, TSalesOpen aOpenResume, TSalesOpen aOpenDetail,
                                                           TSalesOpen aOpenPayMech, QWidget* aCover)
    : TfrFrame(aParent), FViewModel(new TViewModelDashboardCenterSalesV2(this)), FOpenResume(std::move(aOpenResume)),
      FOpenDetail(std::move(aOpenDetail)), FOpenPayMech(std::move(aOpenPayMech)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterSalesV2"));
    const QDate today = TDateTime::Now().Date();
    auto* layout = new QVBoxLayout(this);
    // The filters' row.
    auto* row = new QHBoxLayout;
    FPeriod = new QComboBox(this);
    FPeriod->setObjectName(QStringLiteral("ffrmSmallSearchSalesDashboardPeriodEnumBinding"));
    FPeriod->addItems({QStringLiteral("Análise Mensal"), QStringLiteral("Análise Anual")});
    FPeriod->setFixedWidth(160);
    // The signal activated comes from the user's choice and not from setCurrentIndex, so
    // SetPeriodKind can set this same combo without calling itself again. Index 1 is the annual
    // analysis, in the order of addItems above.
    connect(FPeriod, &QComboBox::activated, this, [this](int aIndex) { SetPeriodKind(aIndex == 1 ? TKind::Annual : TKind::Monthly); });
    row->addWidget(FPeriod);
    row->addWidget(new QLabel(QStringLiteral(":"), this));
    FPeriodRows = new QStackedWidget(this);
    FPeriodRows->setObjectName(QStringLiteral("tcPeriod"));
    // Builds one page of the stack and writes its two boxes into the members passed by reference.
    // The order of the calls fixes the page numbers: monthly is 0 and annual is 1, which
    // SetPeriodKind relies on.
    auto dateRow = [this](const char* aPage, QDateEdit*& aStart, QDateEdit*& aEnd, const QDate& aFrom, const QDate& aTo, const char* aStartName,
                          const char* aEndName, void (TFrameDashboardCenterSalesV2::*aRefresh)()) {
        auto* page = new QWidget(FPeriodRows);
        page->setObjectName(QString::fromLatin1(aPage));
        auto* r = new QHBoxLayout(page);
        r->setContentsMargins(0, 0, 0, 0);
        aStart = SalesTabDateBox(page, aStartName, aFrom);
        aEnd = SalesTabDateBox(page, aEndName, aTo);
        r->addWidget(aStart);
        r->addWidget(new QLabel(QStringLiteral("-"), page));
        r->addWidget(aEnd);
        auto* refresh = new QPushButton(QStringLiteral("Atualizar"), page);
        refresh->setObjectName(QStringLiteral("btnRefresh"));
        connect(refresh, &QPushButton::clicked, this, aRefresh);
        r->addWidget(refresh);
        r->addStretch();
        FPeriodRows->addWidget(page);
    };
    // The monthly row starts on the current month. Going one month on and one day back finds its
    // last day whatever its length: 01-02-2024 becomes 01-03-2024, then 29-02-2024.
    const QDate first(today.year(), today.month(), 1);
    dateRow("tbiMonthly", FStart, FEnd, first, first.addMonths(1).addDays(-1), "dtpStartDate", "dtpEndDate",
            &TFrameDashboardCenterSalesV2::btnRefreshMonthlyClick);
    dateRow("tbiAnnual", FStartAnnual, FEndAnnual, QDate(today.year(), 1, 1), QDate(today.year(), 12, 31), "dtpStartDateAnnual",
            "dtpEndDateAnnual", &TFrameDashboardCenterSalesV2::btnRefreshAnnualClick);
    row->addWidget(FPeriodRows, 1);
    auto* filter = new QPushButton(QStringLiteral("Filtro"), this);
    filter->setObjectName(QStringLiteral("btnFilter"));
    row->addWidget(filter);
    layout->addLayout(row);

    // The grid: the chart and the tiles, then the three rankings.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbBackground"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 296);
    // A panel knows its period and grouping but not the club, so the record starts from ClubRecord
    // and takes just those fields from the panel. A further field that a panel wants to hand on
    // must be copied here too, or it is lost.
    auto resume = [this](const TFrameFilterParams& aGot) {
        if (!FOpenResume) return;
        TFrameFilterParams p = ClubRecord();
        p.StartDate = aGot.StartDate;
        p.EndDate = aGot.EndDate;
        p.GroupColumnsDashboardSalesDetailId = aGot.GroupColumnsDashboardSalesDetailId;
        FOpenResume(p);
    };
    // As resume, but the detail can also be narrowed, so the ProdGrp and ProdGT ids and
    // descriptions are carried over as well.
    auto detail = [this](const TFrameFilterParams& aGot) {
        if (!FOpenDetail) return;
        TFrameFilterParams p = ClubRecord();
        p.StartDate = aGot.StartDate;
        p.EndDate = aGot.EndDate;
        p.GroupColumnsDashboardSalesDetailId = aGot.GroupColumnsDashboardSalesDetailId;
        p.ProdGrpId = aGot.ProdGrpId;
        p.ProdGrpDesc = aGot.ProdGrpDesc;
        p.ProdGTId = aGot.ProdGTId;
        p.ProdGTDesc = aGot.ProdGTDesc;
        FOpenDetail(p);
    };
    FGraph = new TFrameDashboardCenterSalesGraphV2(body, TKind::Monthly, resume, detail);
    // Rows of 84 pixels with gaps of 16. The chart spans the four tiles
    // stacked beside it, so that the whole chart and its day labels show
    // under the filters at 1366 x 768; the rankings span seven rows.
    constexpr int kRow = 84, kGap = 16, kSpan = 7 * kRow + 6 * kGap, kChart = 4 * kRow + 3 * kGap;
    // kChart comes to 4 * 84 + 3 * 16 = 384 pixels, the height of the four tiles with their gaps;
    // kSpan, used for the rankings below, to 7 * 84 + 6 * 16 = 684. Changing kRow or kGap moves
    // both together.
    FGraph->setMinimumHeight(kChart);
    grid->addWidget(FGraph, 0, 0, 1, 2);
    auto* tileColumn = new QVBoxLayout;
    tileColumn->setSpacing(kGap);
    const struct {
        TDashboardCenterSalesHeader Kind;
        const char* Name;
        const char* Title;
        const char* Subtitle;
    } tiles[] = {
        {TDashboardCenterSalesHeader::dcshAverageMonthlyFee, "frmHeaderAverageMonthlyFee", "Mensalidade Média/LTV", "Mensalidade, Permanência e Valor Médios"},
        {TDashboardCenterSalesHeader::dcshSalesByClient, "frmHeaderSalesByClient", "Vendas por Cliente", "Vendas por Cliente"},
        {TDashboardCenterSalesHeader::dcshSalesByPerProd, "frmHeaderSalesByPerProd", "Vendas por Plano", "Total por Plano"},
        {TDashboardCenterSalesHeader::dcshSalesByProduct, "frmHeaderSalesByProduct", "Vendas por Produto", "Total por Produto/Serviço Pontual"},
    };
    // Titles are decoded as UTF-8 because they hold accented letters; the object names are plain
    // ASCII. The tiles also go into FTiles, which Busy and Tile walk through, so a tile left out
    // of it would stay enabled during a load.
    for (const auto& t : tiles) {
        auto* tile = new TFrameDashboardCenterSalesHeader(body, QString::fromUtf8(t.Title), QString::fromUtf8(t.Subtitle), t.Kind,
                                                          [this](int aKind, bool aDetailed) { OpenDetailHeader(aKind, aDetailed); });
        tile->setObjectName(QString::fromLatin1(t.Name));
        tile->setFixedHeight(kRow);
        tileColumn->addWidget(tile);
        FTiles << tile;
    }
    tileColumn->addStretch();
    grid->addLayout(tileColumn, 0, 2);
    // The last argument reloads this ranking alone, without the guard in LoadData. Busy disables
    // the panel while its list is on the way, which keeps the user from starting a second load
    // from it.
    FTopByStaff = new TFrameDashboardCenterSalesTopByStaff(body, resume, detail, [this] { LoadDataSalesByStaff(); });
    // The staff ranking's help, over the tab, 500 by 250.
    SetDialogPopupSize(TBasePopup::Help, QSize(500, 250));
    connect(FTopByStaff, &TFrameDashboardCenterSalesTopByStaff::HelpClicked, this,
            [this] { ShowBaseHelpHtmlMessage(SalesDashboardRules::StaffHelpHtml, QStringLiteral("Ajuda")); });
    FTopByProdGrp = new TFrameDashboardCenterSalesTopByProdGrp(body, resume, detail, [this] { LoadDataSalesByProdGrp(); });
    // This record is passed on as it comes, without ClubRecord: the payment ranking is given the
    // club along with its list and hands on its own record.
    FTopByPayMech = new TFrameDashboardCenterSalesTopByPayMech(body, [this](const TFrameFilterParams& aGot) {
        if (FOpenPayMech) FOpenPayMech(aGot);
    }, [this] { LoadDataSalesByPayMech(); });
    for (QWidget* w : {static_cast<QWidget*>(FTopByStaff), static_cast<QWidget*>(FTopByProdGrp), static_cast<QWidget*>(FTopByPayMech)}) {
        w->setMinimumHeight(kSpan);
        w->setStyleSheet(QStringLiteral("background: white;"));
    }
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // rule below names the graph by its object name, so the white does not spread to its child
    // widgets as an unqualified rule would.
    FGraph->setAttribute(Qt::WA_StyledBackground);
    FGraph->setStyleSheet(QStringLiteral("#frmDashboardCenterSalesGraphV2 { background: white; }"));
    grid->addWidget(FTopByStaff, 1, 0);
    grid->addWidget(FTopByProdGrp, 1, 1);
    grid->addWidget(FTopByPayMech, 1, 2);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    // The filter drawer: the club, "Ver resultados".
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    auto* clubLabel = new QLabel(QStringLiteral("Clube"), FDrawer);
    FDrawer->Filters()->addWidget(clubLabel);
    FClubPicker = new TClubPicker(FDrawer, FDrawer);
    FClubPicker->setObjectName(QStringLiteral("FfrmSmallSearchClubEnumBinding"));
    FDrawer->Filters()->addWidget(FClubPicker);
    FDrawer->Filters()->addStretch();
    FClubPicker->SetText(FViewModel->ClubName());
    FClubPicker->OpenRequested = [this] { FClubPicker->OpenSearch(FViewModel->ClubId(), TSysVarSettingsVantor::GetInstance().CompanyId()); };
    // A picked object that is not a TClub, or a null one, is ignored. The choice is stored and
    // shown, but the load waits for the drawer's results button.
    FClubPicker->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) SetClub(c->Id(), c->Name());
    };
    connect(filter, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDashboardCenterSalesV2::btnSearchClick);

    // The lifetime value's overlay: over the whole centre when it gave a cover.
    FOverlay = new QWidget(aCover ? aCover : this);
    FOverlay->setObjectName(QStringLiteral("gplAverageMonthlyFee"));
    FOverlay->setAttribute(Qt::WA_StyledBackground);
    FOverlay->setStyleSheet(QStringLiteral("#gplAverageMonthlyFee { background: rgba(0, 0, 0, 90); }"));
    auto* overlay = new QGridLayout(FOverlay);
    FLifetime = new TFrameDashboardCenterSalesAverageLifetimeValue(FOverlay, TDateTime::Now());
    FLifetime->setFixedSize(680, 518);
    overlay->addWidget(FLifetime, 0, 0, Qt::AlignCenter);
    FOverlay->hide();
    // The cover was shown by OpenDetailHeader, so it has to be hidden with the overlay; left
    // visible, it would stay on top of the centre. When the overlay's parent is the tab, the tab
    // must stay visible.
    connect(FLifetime->btnClose(), &QAbstractButton::clicked, this, [this] {
        FOverlay->hide();
        if (QWidget* cover = FOverlay->parentWidget(); cover != this) cover->hide();
    });
    // Sales, receipts, credit notes and direct-debit invoices move every
    // figure of the tab: it loads again with the period and club it shows
    // (not while the user holds the filters open or dates it would refuse).
    DashboardKit::FollowRecords(*this, RecordChangeKinds::Documents(), [this] { LoadData(); }, &FViewModel->Tasks(), [this] {
        // LoadData closes the drawer and does not check the dates itself, so both conditions are
        // tested here before a reload that the user did not ask for.
        return !FDrawer->IsOpen() && PeriodRefusal(FViewModel->PeriodKind() == TKind::Annual).isEmpty();
    });
    // This stays last, since loading uses the drawer, the date boxes and the four panels created
    // above.
    LoadData();
}

// Qt deletes the overlay with its parent, which covers the case where that is the tab. With a
// cover, the overlay would outlive the tab its close button refers to. The cover must still exist
// at this point, as the overlay's pointer is read here.
TFrameDashboardCenterSalesV2::~TFrameDashboardCenterSalesV2() {
    // The overlay may live in the centre's cover: it goes with the tab.
    if (FOverlay->parentWidget() != this) delete FOverlay;
}

// The flag is ignored, and a call while a panel still loads has no effect.
void TFrameDashboardCenterSalesV2::RefreshFrame(bool) { LoadData(); }

// Read from the visible row's boxes on each call, so edited dates count even before "Atualizar" is
// clicked. With 01-01 and 31-01 it gives 01-01 00:00 to 31-01 23:59:59.999.
QPair<TDateTime, TDateTime> TFrameDashboardCenterSalesV2::Period() const {
    const bool annual = FViewModel->PeriodKind() == TKind::Annual;
    const QDateEdit* start = annual ? FStartAnnual : FStart;
    const QDateEdit* end = annual ? FEndAnnual : FEnd;
    return {TDateTime::FromDate(start->date()), SalesTabDayEnd(end)};
}

// An empty text means the dates are accepted; otherwise it is the message to show. Both dates go
// in at midnight, unlike in Period, so the rule compares whole days. The row is chosen by the
// argument, not by the current period kind.
QString TFrameDashboardCenterSalesV2::PeriodRefusal(bool aAnnual) const {
    const QDateEdit* start = aAnnual ? FStartAnnual : FStart;
    const QDateEdit* end = aAnnual ? FEndAnnual : FEnd;
    return SalesDashboardRules::PeriodRefusal(TDateTime::FromDate(start->date()), TDateTime::FromDate(end->date()), aAnnual);
}

// With refused dates the panels keep what they show, and nothing is asked of the view model.
void TFrameDashboardCenterSalesV2::btnRefreshMonthlyClick() {
    if (const QString refusal = PeriodRefusal(false); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    LoadData();
}

void TFrameDashboardCenterSalesV2::btnRefreshAnnualClick() {
    if (const QString refusal = PeriodRefusal(true); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    LoadData();
}

void TFrameDashboardCenterSalesV2::btnSearchClick() { LoadData(); }

// Keeps the view model, the combo and the stacked page in step, for a call from code as well as
// for a user's choice. It does not start a load itself; the new row's dates are used by the next
// one.
void TFrameDashboardCenterSalesV2::SetPeriodKind(TKind aKind) {
    FViewModel->SetPeriodKind(aKind);
    FPeriod->setCurrentIndex(aKind == TKind::Annual ? 1 : 0);
    FPeriodRows->setCurrentIndex(aKind == TKind::Annual ? 1 : 0);
}

// For the id AllClubs the name passed in is replaced by the fixed AllClubsName. The picker's text
// is then read back from the view model, so the two agree.
void TFrameDashboardCenterSalesV2::SetClub(qint64 aId, const QString& aName) {
    FViewModel->SetClub(aId, aId == TViewModelDashboardCenterSalesV2::AllClubs ? TViewModelDashboardCenterSalesV2::AllClubsName : aName);
    FClubPicker->SetText(FViewModel->ClubName());
    FClubPicker->CloseSearch();
}

bool TFrameDashboardCenterSalesV2::IsLoadingData() const { return !FLoading.isEmpty(); }

// FLoading is a set, so marking a part twice still counts once and a single release clears it. The
// tiles wait for the last part: with three of four lists back, one entry remains and they stay
// disabled.
void TFrameDashboardCenterSalesV2::Busy(QWidget* aPart, bool aBusy) {
    aPart->setEnabled(!aBusy);
    if (aBusy) FLoading.insert(aPart);
    else FLoading.remove(aPart);
    for (TFrameDashboardCenterSalesHeader* t : FTiles) t->setEnabled(FLoading.isEmpty());
}

TFrameFilterParams TFrameDashboardCenterSalesV2::ClubRecord() const {
    TFrameFilterParams p;
    p.ClubId = int(FViewModel->ClubId());
    p.ClubName = FViewModel->ClubName();
    return p;
}

// The guard comes before the drawer is closed, so an ignored refresh leaves the drawer as it is.
// The four loads are then started without waiting for one another, and each panel shows its result
// when its own list arrives.
void TFrameDashboardCenterSalesV2::LoadData() {
    // A refresh while a part still loads is ignored.
    if (IsLoadingData()) return;
    FDrawer->Close();
    LoadDataSalesGraph();
    LoadDataSalesByStaff();
    LoadDataSalesByProdGrp();
    LoadDataSalesByPayMech();
}

void TFrameDashboardCenterSalesV2::LoadDataSalesGraph() {
    const auto period = Period();
    const TDateTime begin = period.first, end = period.second;
    const TKind kind = FViewModel->PeriodKind();
    Busy(FGraph, true);
    FGraph->SetInfoData(true, QString(), -1);
    // Kind and dates are captured at the start, so the chart is drawn for the period that was
    // asked for, even if the boxes change before the answer comes.
    FViewModel->LoadSalesBetweenDate(begin, end, [this, kind, begin, end](TSalesList aList, const QString& aError) {
        Busy(FGraph, false);
        FGraph->RefeshFrame(kind, aList, begin, end);
        // The error is set after RefeshFrame, so that nothing the refresh does to the cover can
        // replace the message. The three rankings keep the same order.
        if (!aError.isEmpty()) FGraph->SetInfoData(true, aError, SalesDashboardRules::GlyphError);
    });
}

void TFrameDashboardCenterSalesV2::LoadDataSalesByStaff() {
    const auto period = Period();
    const TDateTime begin = period.first, end = period.second;
    Busy(FTopByStaff, true);
    FTopByStaff->SetInfoData(true, QString(), -1);
    FViewModel->LoadTopSalesStaff(begin, end, FTopByStaff->GetEntityType(), [this, begin, end](TSalesList aList, const QString& aError) {
        Busy(FTopByStaff, false);
        FTopByStaff->RefeshFrame(aList, begin, end);
        // Leaving here on an error matters: the loop below dereferences aList, which RefeshFrame
        // accepts as null but the loop does not.
        if (!aError.isEmpty()) {
            FTopByStaff->SetInfoData(true, aError, SalesDashboardRules::GlyphError);
            return;
        }
        // The portraits come in a job of their own, each once.
        QList<TDashboardPhotos::TWanted> wanted;
        for (const TTopSalesReportView* r : *aList) wanted << TDashboardPhotos::TWanted{r->SalemanId(), r->PhotoId(), r->PhotoRV()};
        // The known photos and the demo flag are copied before the job starts, so the job works on
        // its own values and does not touch the panel or the settings while it runs.
        const QSet<QString> known = FTopByStaff->Photos().Known();
        const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
        // The ranking is already on screen by now; the photos are added when they arrive. The last
        // handler is empty, so a failure here leaves the rows as they are, with no message.
        FViewModel->Tasks().Run(
            QStringLiteral("photos"), [wanted, known, demo] { return TDashboardPhotos::Fetch(wanted, known, demo); },
            [this](QHash<QString, QImage>&& aPhotos) {
                if (!aPhotos.isEmpty()) FTopByStaff->AddPhotos(aPhotos);
            },
            [](const QString&) {});
    });
}

void TFrameDashboardCenterSalesV2::LoadDataSalesByProdGrp() {
    const auto period = Period();
    const TDateTime begin = period.first, end = period.second;
    Busy(FTopByProdGrp, true);
    FTopByProdGrp->SetInfoData(true, QString(), -1);
    // The kind to rank is read from the panel's picker when the load starts, so changing the
    // picker calls for a new load, which the panel requests through its refresh callback.
    FViewModel->LoadTopSalesProdGrp(begin, end, FTopByProdGrp->GetProdGrpType(), [this, begin, end](TSalesList aList, const QString& aError) {
        Busy(FTopByProdGrp, false);
        FTopByProdGrp->RefeshFrame(aList, begin, end);
        if (!aError.isEmpty()) FTopByProdGrp->SetInfoData(true, aError, SalesDashboardRules::GlyphError);
    });
}

void TFrameDashboardCenterSalesV2::LoadDataSalesByPayMech() {
    const auto period = Period();
    const TDateTime begin = period.first, end = period.second;
    Busy(FTopByPayMech, true);
    FTopByPayMech->SetInfoData(true, QString(), -1);
    FViewModel->LoadTopSalesPayMech(begin, end, [this, begin, end](TSalesList aList, const QString& aError) {
        Busy(FTopByPayMech, false);
        FTopByPayMech->RefeshFrame(aList, begin, end, FViewModel->ClubId(), FViewModel->ClubName());
        if (!aError.isEmpty()) FTopByPayMech->SetInfoData(true, aError, SalesDashboardRules::GlyphError);
    });
}

// Returns null when no tile has the kind, so a caller must be ready for that.
TFrameDashboardCenterSalesHeader* TFrameDashboardCenterSalesV2::Tile(TDashboardCenterSalesHeader aKind) const {
    for (TFrameDashboardCenterSalesHeader* t : FTiles)
        if (t->Kind() == aKind) return t;
    return nullptr;
}

// Both callbacks must be set, even for the lifetime tile, which uses neither. That tile opens the
// overlay; the others send a record with the tab's club and period.
void TFrameDashboardCenterSalesV2::OpenDetailHeader(int aKind, bool aDetailed) {
    if (!FOpenResume || !FOpenDetail) return;
    const auto kind = TDashboardCenterSalesHeader(aKind);
    if (kind == TDashboardCenterSalesHeader::dcshAverageMonthlyFee) {
        // The cover is shown first because a child widget cannot be seen while its parent is
        // hidden. Its rectangle sizes the overlay, which then fills the whole centre instead of
        // the tab.
        if (QWidget* cover = FOverlay->parentWidget(); cover != this) {
            cover->show();
            cover->raise();
            FOverlay->setGeometry(cover->rect());
        } else {
            FOverlay->setGeometry(rect());
        }
        FOverlay->show();
        FOverlay->raise();
        // The figures start from the present moment, not from the period in the tab's date boxes;
        // just the club is taken from the tab.
        FLifetime->LoadData(TDateTime::Now(), FViewModel->ClubId(), TSysVarSettingsVantor::GetInstance().CompanyId());
        return;
    }
    TFrameFilterParams p = ClubRecord();
    const auto period = Period();
    const TDateTime begin = period.first, end = period.second;
    p.StartDate = begin;
    p.EndDate = end;
    // Sales by client open as detail whatever aDetailed says; the flag counts only for the plan
    // and product tiles below.
    if (kind == TDashboardCenterSalesHeader::dcshSalesByClient) {
        p.GroupColumnsDashboardSalesDetailId = 1;
        FOpenDetail(p);
        return;
    }
    const bool plans = kind == TDashboardCenterSalesHeader::dcshSalesByPerProd;
    // The plan tile sends grouping 10, and any other kind that gets this far sends 11. The text in
    // ProductDesc follows the same test, so the two must change together.
    p.GroupColumnsDashboardSalesDetailId = plans ? 10 : 11;
    p.ProductID = -9999999;
    p.ProductDesc = plans ? QStringLiteral("Todos os Planos") : QStringLiteral("Todos os Produtos/Serviços");
    (aDetailed ? FOpenDetail : FOpenResume)(p);
}

// The overlay is in no layout, so its size is set by hand. A hidden one can be skipped, because
// OpenDetailHeader sets the geometry again when it opens.
void TFrameDashboardCenterSalesV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    if (FOverlay->isVisible()) FOverlay->setGeometry(FOverlay->parentWidget()->rect());
}
