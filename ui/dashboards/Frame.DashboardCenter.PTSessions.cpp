/*
 * Builds the PT tab: a bar for the period, a row of tiles, a chart, a grid with a row per trainer,
 * a club drawer and a penetration-rate layer over it all. The pickers only write bindings into the
 * view model, and the two date boxes hold the period. LoadData turns both into a filter record,
 * asks the view model for rows and then runs ShowLoaded, Draw and LayOut, in that order, since the
 * layout depends on the rows just drawn. Tiles and grid cells open their lists by handing a record
 * and a view number to the callbacks given to the constructor. FShown keeps the rows on screen, so
 * that a clicked row index is looked up in the list it was drawn from.
 */
#include "Frame.DashboardCenter.PTSessions.h"

#include "Frame.DashboardList.h"
#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Dashboard.Helpers.h"
#include "Dashboard.Kit.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>

#include <algorithm>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PTSessionsDash;

namespace {

// The tabs alive, for the lists that change sessions (GUI thread only).
QList<QPointer<TFrameDashboardCenterPTSessions>>& PTTabsOpen() {
    // Each tab adds itself at the end of its constructor and leaves in its destructor. A QPointer
    // turns null when its widget dies, so readers of this list test an entry before using it.
    static QList<QPointer<TFrameDashboardCenterPTSessions>> tabs;
    return tabs;
}

// The first three heights are fixed on their widgets in the constructor and all four are summed in
// LayOut for the scrolling page. A row whose height is changed elsewhere would make that sum cut
// or pad the page.
constexpr int kPTTabBarHeight = 54, kPTTabTilesHeight = 70, kPTTabTitleHeight = 108, kPTTabChartHeight = 270;

}  // namespace

// ---------------------------------------------------------------- a tile

TFrameDashboardCenterPTSessionsHeaderResume::TFrameDashboardCenterPTSessionsHeaderResume(QWidget* aOwner, TPTSessionsOpen aProcFilterParams,
                                                                                       TTile aKind)
    : TfrFrame(aOwner), FOpen(std::move(aProcFilterParams)), FKind(aKind) {
    const TTileLook look = TileLook(aKind);
    setObjectName(QStringLiteral("frmHeaderResume%1").arg(int(aKind)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FTile = new TDashboardTile(this, QStringLiteral("0"), look.Caption, TDashboardTile::TLook{look.Text, look.Background, QString()}, false);
    FTile->setObjectName(QStringLiteral("rcBackgroud"));
    layout->addWidget(FTile);
    // The signal's flag is dropped: whatever state the tile reports, a choice opens the list.
    connect(FTile, &TDashboardTile::Chosen, this, [this](bool) { btnMore1Click(); });
}

// Keeps the record the count was loaded with, so a later click opens the list for the filters
// behind the shown number, even if the dates or the club have been altered since without a reload.
void TFrameDashboardCenterPTSessionsHeaderResume::RefeshFrame(const TFrameFilterParams& aFrameFilterParams, const TTotals& aTotals) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FTile->lblTitle()->setText(QString::number(aTotals.Of(FKind)));
}

QString TFrameDashboardCenterPTSessionsHeaderResume::Value() const { return FTile->lblTitle()->text(); }

void TFrameDashboardCenterPTSessionsHeaderResume::btnMore1Click() {
    const TOpen o = TileOpen(FKind, FFrameFilterParamsGlobalUnit);
    // Calling an empty std::function would throw, so a tab built without an opener tells the user
    // instead.
    if (!FOpen) {
        ShowBaseInfoMessage(QStringLiteral("A lista destas sessões não está disponível."));
        return;
    }
    // The click arrives through a Qt signal, and exceptions must not travel back through Qt's
    // event handling; what the opener throws as std::exception ends here as a message.
    try {
        FOpen(o.Record, o.View);
    } catch (const std::exception& e) {
        ShowBaseInfoMessage(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- the penetration rate

TFrameDashboardCenterPTSessionsPenetrarionRate::TFrameDashboardCenterPTSessionsPenetrarionRate(QWidget* aOwner,
                                                                                             std::function<void()> aClosePenetrationRate)
    : TfrFrame(aOwner), FVM(new TViewModelDashboardCenterPTSessionsPenetrationRate(this)), FClosePenetrationRate(std::move(aClosePenetrationRate)) {
    setObjectName(QStringLiteral("frmDashboardCenterPTSessionsPenetrarionRate"));
    // A QWidget subclass paints a style sheet background only with this attribute. The selector
    // below matches the object name, so the name and the style sheet have to change together.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmDashboardCenterPTSessionsPenetrarionRate { background: white; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("rcHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#rcHeader { background: #266BA6; border-top-left-radius: 6px; border-top-right-radius: 6px; }"));
    auto* head = new QHBoxLayout(header);
    head->addWidget(DashboardList::TabLabel(header, "lblTitle", QStringLiteral("Taxa de Penetração"), QStringLiteral("color: white; font-weight: bold; font-size: 15px;")));
    head->addStretch();
    FClose = new QToolButton(header);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setText(QStringLiteral("✕"));
    FClose->setToolTip(QStringLiteral("Fechar"));
    FClose->setAutoRaise(true);
    FClose->setStyleSheet(QStringLiteral("color: white; font-size: 15px;"));
    head->addWidget(FClose);
    connect(FClose, &QToolButton::clicked, this, &TFrameDashboardCenterPTSessionsPenetrarionRate::btnCloseClick);
    layout->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    // Shows the line for 0 and 0 until RefreshFrame's success callback replaces it with the loaded
    // figures.
    FGlobal = DashboardList::TabLabel(this, "Label2", GlobalRateLine(0, 0), QStringLiteral("font-weight: bold; font-size: 15px; color: #232B31;"));
    body->addWidget(FGlobal);
    auto* explain = DashboardList::TabLabel(this, "lblExplain",
                               QStringLiteral("A Taxa de Penetração consiste no número total de clientes que usufruem do serviço de sessões PT, "
                                              "dividido pelo número total de clientes ativos."),
                               QStringLiteral("color: #57565C;"));
    explain->setWordWrap(true);
    body->addWidget(explain);
    body->addWidget(DashboardList::TabLabel(this, "lblToday", QStringLiteral("Esta análise é feita ao dia de hoje."), QStringLiteral("color: #8A9099;")));
    FGrid = new QTableWidget(0, 4, this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Professor"), QStringLiteral("Clientes Ativos"), QStringLiteral("Clientes PT"), QStringLiteral("Taxa")});
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The three figure columns take 450 px. In the 800 px frame with side margins of 16 that
    // leaves about 318 px for the stretched trainer column, less the grid's border and a scroll
    // bar if one shows.
    for (int c = 1; c < 4; ++c) FGrid->setColumnWidth(c, 150);
    FGrid->setEnabled(false);
    body->addWidget(FGrid, 1);
    layout->addLayout(body, 1);
}

// The frame does not hide itself: the tab owns the layer around it and passes in the callback that
// hides both.
void TFrameDashboardCenterPTSessionsPenetrarionRate::btnCloseClick() {
    if (FClosePenetrationRate) FClosePenetrationRate();
}

// The first callback fills the summary line, the second reports an error, and the third draws the
// rows and gives the cursor back. StartCursor is therefore matched only when the view model runs
// the third one, which has to hold for failures too.
void TFrameDashboardCenterPTSessionsPenetrarionRate::RefreshFrame(int aCompany, int aClubId) {
    StartCursor();
    FVM->LoadData(
        aCompany, aClubId, [this] { FGlobal->setText(TViewModelDashboardCenterPTSessionsPenetrationRate::GlobalLine(*FVM->Rows())); },
        [this](const QString& aError) { ShowBaseInfoMessage(aError); },
        [this] {
            Render();
            StopCursor();
        });
}

void TFrameDashboardCenterPTSessionsPenetrarionRate::Render() {
    const QList<TPTPenetrationRow>& rows = *FVM->Rows();
    FGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TPTPenetrationRow& r = rows[i];
        auto item = [&](int aColumn, const QString& aText, Qt::Alignment aAlign) {
            auto* it = new QTableWidgetItem(aText);
            it->setTextAlignment(aAlign | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes need no clean-up here.
            FGrid->setItem(i, aColumn, it);
        };
        item(0, r.TrainerName, Qt::AlignLeft);
        item(1, QString::number(r.CountClient), Qt::AlignLeft);
        item(2, QString::number(r.CountClientWithSessioX), Qt::AlignLeft);
        item(3, RateText(r.PenetrationRate), Qt::AlignRight);
    }
    // An empty result leaves the grid disabled and without a selection; otherwise the first row is
    // selected.
    FGrid->setEnabled(!rows.isEmpty());
    if (!rows.isEmpty()) FGrid->selectRow(0);
}

// ---------------------------------------------------------------- the tab

TFrameDashboardCenterPTSessions::TFrameDashboardCenterPTSessions(QWidget* aOwner, TPTSessionsOpen aPTSessionsDetails,
                                                                 TPTSessionsOpen aNewAdhesionsOrDropouts)
    : TfrFrame(aOwner), FPTSessionsDetails(std::move(aPTSessionsDetails)), FNewAdhesionsOrDropouts(std::move(aNewAdhesionsOrDropouts)),
      FVM(new TViewModelDashboardCenterPTSessions(this)), FShown(std::make_shared<const QList<TPTSessionsSummaryRow>>()) {
    // FShown starts as an empty list and not as null, because LayOut and grdDataCellAnchorClick
    // dereference it without a test.
    setObjectName(QStringLiteral("FFrameDashboardCenterPTSessions"));
    auto* layout = new QVBoxLayout(this);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("vsbBackground"));
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    FContent = new QWidget(FScroll);
    FContent->setObjectName(QStringLiteral("rcBackground"));
    auto* content = new QVBoxLayout(FContent);
    content->setContentsMargins(0, 0, 8, 0);

    // The period bar: kind of date, start, "-", end, "Atualizar", "Taxa de Penetração", "Filtro".
    auto* barHost = new QWidget(FContent);
    barHost->setObjectName(QStringLiteral("rcPeriod"));
    barHost->setFixedHeight(kPTTabBarHeight);
    auto* bar = new QHBoxLayout(barHost);
    bar->setContentsMargins(0, 0, 0, 0);
    FPeriodButton = new TFrameSearchWithButtonAndPopup(barHost, QStringLiteral("MyLightGrayButton"), 100, false);
    FPeriodButton->setObjectName(QStringLiteral("FfrmSmallSearchPeriod"));
    FPeriodButton->setMinimumWidth(190);
    FPeriodButton->setMaximumWidth(230);
    FPeriodButton->setMinimumHeight(34);
    FPeriodList = new TFrameSmallSearchForPopup(FPeriodButton, this, QStringLiteral("Description"), false, QString());
    FPeriodList->setObjectName(QStringLiteral("FfrmSmallSearchPeriodOS"));
    // SearchObject compares this name with the chosen entry's enum name to tell which popup
    // answered. The period list and the view list must therefore keep different names.
    FPeriodList->SetClassName(QStringLiteral("TSessioXDateFilter"));
    FPeriodButton->ffrmObjectSearch = FPeriodList;
    FPeriodButton->Init();
    connect(FPeriodButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FPeriodButton->StartSearch();
        FPeriodList->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->GetPeriodEnumBinding(), TLookupId::None);
    });
    bar->addWidget(FPeriodButton);
    const auto period = TViewModelDashboardCenterPTSessions::DefaultPeriod(TDateTime::Now());
    // These two boxes are the only place the tab keeps its dates; LoadData and the cell links read
    // them when they run.
    std::tie(FStart, FEnd) = DashboardList::AddPeriodBoxes(*bar, barHost, period.first.Date(), period.second.Date());
    FRefresh = new QPushButton(QStringLiteral("Atualizar"), barHost);
    FRefresh->setObjectName(QStringLiteral("btnConfirmPeriod"));
    connect(FRefresh, &QPushButton::clicked, this, &TFrameDashboardCenterPTSessions::btnConfirmPeriodClick);
    bar->addWidget(FRefresh);
    FPenetrationLink = new QPushButton(QStringLiteral("◔  Taxa de Penetração"), barHost);
    FPenetrationLink->setObjectName(QStringLiteral("rcPenetrationRate"));
    FPenetrationLink->setFlat(true);
    FPenetrationLink->setCursor(Qt::PointingHandCursor);
    FPenetrationLink->setStyleSheet(QStringLiteral("color: #266BA6; font-weight: bold; border: none;"));
    connect(FPenetrationLink, &QPushButton::clicked, this, &TFrameDashboardCenterPTSessions::rcPenetrationRateClick);
    bar->addWidget(FPenetrationLink);
    bar->addStretch();
    auto* filter = new QPushButton(QStringLiteral("Filtro"), barHost);
    filter->setObjectName(QStringLiteral("btnFilter"));
    bar->addWidget(filter);
    content->addWidget(barHost);

    // The tiles, left to right: predicted, done, cancelled, to schedule, to confirm, adhesions, dropouts.
    auto* tiles = new QWidget(FContent);
    tiles->setObjectName(QStringLiteral("rcTiles"));
    tiles->setFixedHeight(kPTTabTilesHeight);
    auto* tileRow = new QHBoxLayout(tiles);
    tileRow->setContentsMargins(0, 0, 0, 0);
    // Seven tiles: with the side menu open the tab has 1050 px, their words
    // and the gaps of 12 fit in it.
    tileRow->setSpacing(12);
    for (TTile t : TileOrder()) {
        // Adhesions and dropouts open a different list from the session tiles. ShowLoaded and Draw
        // repeat this test to pick the record and the enabled state, so another tile of this sort
        // has to be added in all three places.
        const bool adhesions = t == TTile::NewAdhesions || t == TTile::Dropouts;
        auto* tile = new TFrameDashboardCenterPTSessionsHeaderResume(tiles, adhesions ? FNewAdhesionsOrDropouts : FPTSessionsDetails, t);
        FTiles << tile;
        // Equal stretch gives the tiles equal shares. Of 1050 px, the content's right margin takes
        // 8 and the six gaps 72, which leaves 970, or about 138 px a tile.
        tileRow->addWidget(tile, 1);
    }
    content->addWidget(tiles);

    // The title row: "Sessões PT", the view selector, "Análise por professor".
    auto* titleHost = new QWidget(FContent);
    titleHost->setObjectName(QStringLiteral("rcTitle"));
    titleHost->setFixedHeight(kPTTabTitleHeight);
    auto* titles = new QVBoxLayout(titleHost);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(DashboardList::TabLabel(titleHost, "lblTitle", QStringLiteral("Sessões PT"), QStringLiteral("font-weight: bold; font-size: 20px; color: #232B31;")));
    FViewButton = new TFrameSearchWithButtonAndPopup(titleHost, QStringLiteral("MyLightButton"), 120, true);
    FViewButton->setObjectName(QStringLiteral("FfrmSmallSearchPTSessionsView"));
    FViewButton->setMinimumWidth(300);
    FViewButton->setMinimumHeight(38);
    FViewList = new TFrameSmallSearchForPopup(FViewButton, this, QStringLiteral("Description"), false, QString());
    FViewList->setObjectName(QStringLiteral("FfrmSmallSearchPTSessionsViewOS"));
    FViewList->SetClassName(QStringLiteral("TPTSessionsView"));
    FViewButton->ffrmObjectSearch = FViewList;
    FViewButton->Init();
    connect(FViewButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FViewButton->StartSearch();
        FViewList->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->GetPTSessionsViewEnumBinding(), TLookupId::None);
    });
    titleRow->addWidget(FViewButton);
    titleRow->addStretch();
    titles->addLayout(titleRow);
    titles->addWidget(DashboardList::TabLabel(titleHost, "lblSubTitle", QStringLiteral("Análise por professor"), QStringLiteral("color: #8A9099;")));
    content->addWidget(titleHost);

    FChart = new TDashboardBarChart(FContent, QStringLiteral("chtData"));
    FChart->setObjectName(QStringLiteral("rcChart"));
    content->addWidget(FChart, 1);
    FGrid = new QTableWidget(0, 8, FContent);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->setHorizontalHeaderLabels(TViewModelDashboardCenterPTSessions::Captions());
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setDefaultSectionSize(40);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The counts and the two columns with hours and values take the width
    // their captions and cells need (FitColumns); the trainer's name the rest.
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Has to follow the call for all sections, which would set column 0 back to Fixed.
    FGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FGrid->horizontalHeader()->setMinimumSectionSize(60);
    // The room the row has changes with the side menu and the window.
    FGrid->viewport()->installEventFilter(this);
    // With no rows yet this first fit measures the captions alone; Draw fits again once the cells
    // exist.
    FitColumns();
    FGrid->setEnabled(false);
    content->addWidget(FGrid, 1);
    FScroll->setWidget(FContent);
    layout->addWidget(FScroll, 1);

    // The filter drawer: the club.
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    // Choosing a club changes the binding and the text but loads nothing: the figures follow when
    // the drawer's button runs btnSearchClick.
    FClubPicker = DashboardList::AddTabClubPicker(
        *FDrawer, QStringLiteral("FfrmSmallSearchClub1"), [this] { return qint64(FVM->GetClubIdEnumBinding()); },
        [this](const TClub& aClub) {
            FVM->SetClubEnumBinding(int(aClub.Id()), aClub.Name());
            ShowTexts();
        });
    DashboardList::FinishTabDrawer(*FDrawer, *filter, this, [this] { btnSearchClick(); });

    // The penetration rate over the tab, centred, hidden until asked.
    FPenetrationLayer = new QFrame(this);
    FPenetrationLayer->setObjectName(QStringLiteral("gplPenetration"));
    FPenetrationLayer->setStyleSheet(QStringLiteral("#gplPenetration { background: rgba(35, 43, 49, 110); }"));
    auto* centre = new QGridLayout(FPenetrationLayer);
    FPenetration = new TFrameDashboardCenterPTSessionsPenetrarionRate(FPenetrationLayer, [this] {
        FPenetrationLayer->hide();
        FPenetrationLayer->lower();
    });
    FPenetration->setFixedSize(800, 500);
    centre->addWidget(FPenetration, 0, 0, Qt::AlignCenter);
    FPenetrationLayer->hide();

    ShowTexts();
    // Drops the entries whose tab is already gone before this one is added.
    PTTabsOpen().removeAll(nullptr);
    PTTabsOpen() << this;
    // Must stay last: LoadData closes the drawer, reads the date boxes and disables the content,
    // all of which have to exist by now.
    LoadData(FFirstLoad);
}

// The list's pointer still equals this here, because Qt clears a QPointer in the base class
// destructors, which run after this body.
TFrameDashboardCenterPTSessions::~TFrameDashboardCenterPTSessions() { PTTabsOpen().removeAll(this); }

void TFrameDashboardCenterPTSessions::ReloadEveryOpenTab() {
    // Walks a copy, so a tab opened or closed while the others reload cannot disturb the loop; the
    // test inside skips a tab that died in the meantime.
    const QList<QPointer<TFrameDashboardCenterPTSessions>> tabs = PTTabsOpen();
    for (const QPointer<TFrameDashboardCenterPTSessions>& t : tabs)
        if (t) t->RefreshFrame(true);
}

TFrameDashboardCenterPTSessionsHeaderResume* TFrameDashboardCenterPTSessions::TileOf(TTile aTile) const {
    for (auto* t : FTiles)
        if (t->Kind() == aTile) return t;
    return nullptr;
}

void TFrameDashboardCenterPTSessions::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // Done even while the layer is hidden, so it covers the whole tab whenever it is shown.
    FPenetrationLayer->setGeometry(rect());
    // The fixed page of many trainers follows the width.
    if (FShown && FShown->size() > TViewModelDashboardCenterPTSessions::kChartRowsBeforeScroll) LayOut();
}

bool TFrameDashboardCenterPTSessions::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Only a change of width matters. FitColumns itself changes the header's height and with it
    // the viewport's, and answering to that would fit the columns again for nothing. The event is
    // passed on in every case, so the viewport still handles it.
    if (aEvent->type() == QEvent::Resize && FGrid && aWatched == FGrid->viewport() &&
        static_cast<QResizeEvent*>(aEvent)->oldSize().width() != static_cast<QResizeEvent*>(aEvent)->size().width())
        FitColumns();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// The buttons do not follow the bindings by themselves, so call this after changing one.
void TFrameDashboardCenterPTSessions::ShowTexts() {
    FPeriodButton->btnObjctId->setText(FVM->GetPeriodDescriptionEnumBinding());
    FViewButton->btnObjctId->setText(FVM->GetPTSessionsViewEnumBindingEnumBinding());
    FClubPicker->SetText(FVM->GetClubNameEnumBinding());
}

// With false nothing is fetched: the rows already held are drawn again with the current view.
void TFrameDashboardCenterPTSessions::RefreshFrame(bool aGetToServer) { LoadData(aGetToServer); }

void TFrameDashboardCenterPTSessions::btnConfirmPeriodClick() {
    // An empty refusal means the period is accepted. Otherwise the reason is shown and the tab
    // keeps its present figures.
    const QString refusal = DashboardHelpers::PeriodRefusal(TDateTime::FromDate(FStart->date()), TDateTime::FromDate(FEnd->date()));
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    LoadData(true);
}

// Kept as the tab always did: the drawer's button sends the period unchecked.
void TFrameDashboardCenterPTSessions::btnSearchClick() { LoadData(true); }

void TFrameDashboardCenterPTSessions::btnCloseFilterClick() { FDrawer->Close(); }

void TFrameDashboardCenterPTSessions::rcPenetrationRateClick() {
    // Takes the club bound at this moment, which may be one chosen in the drawer but not yet
    // loaded into the tab. The layer appears without waiting for the answer.
    FPenetration->RefreshFrame(int(TSysVarSettingsVantor::GetInstance().CompanyId()), FVM->GetClubIdEnumBinding());
    FPenetrationLayer->setGeometry(rect());
    FPenetrationLayer->show();
    FPenetrationLayer->raise();
}

// A new kind of date only updates the binding and its text, and waits for a button that loads. A
// new view is applied at once, since after the first load it needs just a redraw. A result without
// an entry, or from another enum, changes nothing.
void TFrameDashboardCenterPTSessions::SearchObject(TSearchedObject& aObject) {
    if (aObject.Entry && aObject.Entry->EnumName() == FPeriodList->ClassName()) {
        FVM->SetPeriodEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        FPeriodButton->EndSearch();
        ShowTexts();
    } else if (aObject.Entry && aObject.Entry->EnumName() == FViewList->ClassName()) {
        FVM->SetPTSessionsViewEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        FViewButton->EndSearch();
        ShowTexts();
        // Before the first load ends this loads; afterwards it redraws what is held.
        LoadData(FFirstLoad);
    }
}

void TFrameDashboardCenterPTSessions::CancelSearchObject() {
    // The call does not say which popup was cancelled, so both searches are ended.
    FPeriodButton->EndSearch();
    FViewButton->EndSearch();
}

void TFrameDashboardCenterPTSessions::LoadData(bool aGetToServer) {
    FDrawer->Close();
    // Read before the branch because Draw uses it on both paths to enable the adhesion and dropout
    // tiles.
    FEnableNewAdhesionDropouts = FVM->AdhesionsEnabled();
    if (!aGetToServer) {
        Draw();
        return;
    }
    if (!FLoading) StartCursor();
    FLoading = true;
    // Blocks the bar, the tiles and the cell links during the load, so that no link is followed
    // while its rows are being replaced. The last callback enables them again.
    FContent->setEnabled(false);
    const TDateTime start = TDateTime::FromDate(FStart->date());
    const TDateTime end = TDateTime::FromDate(FEnd->date());
    FFrameFilterParamsGlobal = FVM->FilterRecord(start, end);
    // The adhesion and dropout tiles get the same filters with one more field set. It is a copy,
    // so the session tiles' record stays without it.
    FFrameFilterParamsGlobalPT = FFrameFilterParamsGlobal;
    FFrameFilterParamsGlobalPT.GroupColumnsDashboardPTSessionDetailId = 1;
    FVM->LoadData(
        start, end,
        [this] {
            // Counts the loads that succeeded; redraws and failed loads leave it alone.
            ++FServerLoads;
            ShowLoaded();
        },
        [this](const QString& aError) {
            // The tiles and the chart keep what they showed; the grid has no rows.
            FShown = FVM->Rows();
            FGrid->setRowCount(0);
            FGrid->setEnabled(false);
            ShowBaseInfoMessage(aError);
        },
        [this] {
            // Runs after a success and after a failure alike, and needs FShown to be replaced by
            // then: the choice between fixed rows and a page that follows the window depends on
            // its size.
            LayOut();
            FFirstLoad = false;
            FContent->setEnabled(true);
            FLoading = false;
            StopCursor();
            UpdateEffects(FContent);
        });
}

void TFrameDashboardCenterPTSessions::ShowLoaded() {
    for (auto* t : FTiles) {
        const bool adhesions = t->Kind() == TTile::NewAdhesions || t->Kind() == TTile::Dropouts;
        // Each tile gets the record that goes with its own opener. A plain redraw skips this step,
        // so the tiles keep the record and the count of the last load.
        t->RefeshFrame(adhesions ? FFrameFilterParamsGlobalPT : FFrameFilterParamsGlobal, FVM->Totals());
    }
    Draw();
}

// Puts rows straight into the view model and follows the same path as a load, without the server.
// The tiles' records stay those built by the last LoadData.
void TFrameDashboardCenterPTSessions::ShowSummary(QList<TPTSessionsSummaryRow> aRows) {
    FVM->SetRows(std::move(aRows));
    ShowLoaded();
    LayOut();
}

void TFrameDashboardCenterPTSessions::Draw() {
    // Shares ownership of the list, so the rows behind the drawn cells stay alive for as long as
    // their links can be clicked.
    FShown = FVM->Rows();
    const QList<TPTSessionsSummaryRow>& rows = *FShown;
    FChart->Fill(TViewModelDashboardCenterPTSessions::Plot(rows, FVM->GetPTSessionsViewEnumBinding()));
    FChart->SetInfoData(rows.isEmpty(), QStringLiteral("Sem sessões no período"), 0);
    const int kind = FVM->GetPeriodEnumBinding();
    FGrid->clearContents();
    FGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 8; ++c) {
            // Cells are labels and not table items because their text carries links, and a label
            // reports a click on one through linkActivated.
            auto* cell = new QLabel(TViewModelDashboardCenterPTSessions::CellText(rows[i], c, kind), FGrid);
            cell->setObjectName(QStringLiteral("cell_%1_%2").arg(i).arg(c));
            cell->setTextFormat(Qt::RichText);
            cell->setStyleSheet(c == 0 ? QStringLiteral("font-size: 12px; padding-left: 6px;") : QStringLiteral("font-size: 12px; font-weight: bold;"));
            // Row and column are captured by value when the cell is made, and the link's own
            // address is ignored. This holds because every redraw makes new labels for the new
            // rows.
            connect(cell, &QLabel::linkActivated, this, [this, i, c](const QString&) { grdDataCellAnchorClick(i, c); });
            FGrid->setCellWidget(i, c, cell);
        }
    FGrid->setEnabled(!rows.isEmpty());
    // Has to come after the cells are set, as it measures their size hints.
    FitColumns();
    for (auto* t : FTiles)
        if (t->Kind() == TTile::NewAdhesions || t->Kind() == TTile::Dropouts) t->setEnabled(FEnableNewAdhesionDropouts);
}

namespace {

// What the header asks for aText in aSection, as Qt measures a section's
// caption (bold, with the style's or the style sheet's padding).
QSize CaptionNeed(const QHeaderView* aHeader, int aSection, const QString& aText) {
    QStyleOptionHeader option;
    // Must come before the lines below: initFrom fills the state and the font metrics from the
    // header and would overwrite the bold metrics set further down.
    option.initFrom(aHeader);
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.section = aSection;
    QFont font = aHeader->font();
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    option.text = aText;
    return aHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), aHeader);
}

}  // namespace

// A trainer per row (a club's, a few dozen at most): each figure's column as
// wide as its caption and its widest cell, so that neither is cut when the
// workspace narrows (the side menu open); the names take what is left. When
// the row is short of room for the trainers' caption or names, the captions
// of two words take two lines and their columns narrow to the longest word.
void TFrameDashboardCenterPTSessions::FitColumns() {
    // Setting widths or the header's height can resize the viewport, and the event filter then
    // calls this method again from inside itself. The inner call only leaves a note, and the loop
    // below repeats the fit.
    if (FFitting) {
        // Fitting resized the list (a taller header, a scroll bar): once more after.
        FRefit = true;
        return;
    }
    FFitting = true;
    QHeaderView* header = FGrid->horizontalHeader();
    const int columns = FGrid->columnCount();
    // Stops as soon as a pass causes no resize. The limit of three ends a case that would never
    // settle, such as a scroll bar whose appearance changes the widths that made it appear.
    for (int pass = 0; pass < 3; ++pass) {
        FRefit = false;
        QList<int> oneLine(columns, 0), twoLines(columns, 0);
        int oneLineTotal = 0, twoLinesHeight = 0;
        // Starts at 1 because column 0 stretches over what the others leave; its need is worked
        // out separately below.
        for (int c = 1; c < columns; ++c) {
            int cells = 0;
            for (int r = 0; r < FGrid->rowCount(); ++r)
                if (const QWidget* cell = FGrid->cellWidget(r, c)) cells = std::max(cells, cell->sizeHint().width() + 8);
            oneLine[c] = std::max(header->sectionSizeHint(c), cells);
            oneLineTotal += oneLine[c];
            const QString caption = FGrid->horizontalHeaderItem(c) ? FGrid->horizontalHeaderItem(c)->text() : QString();
            const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A caption of one word cannot be broken, so its column keeps the same width in both
            // layouts.
            if (words.size() < 2) {
                twoLines[c] = oneLine[c];
                continue;
            }
            int word = 0;
            for (const QString& w : words) word = std::max(word, CaptionNeed(header, c, w).width());
            // For example, a caption needing 130 px whose longest word needs 70, over cells of 90
            // + 8 = 98: the column is 130 wide on one line and 98 on two. The cells are never cut
            // to suit the caption.
            twoLines[c] = std::max(word, cells);
            // A word a line: the most the caption takes down.
            twoLinesHeight = std::max(twoLinesHeight, CaptionNeed(header, c, words.join(QLatin1Char('\n'))).height());
        }
        // The trainers' column wants its caption and, where it can, its names whole.
        int trainer = std::max(header->sectionSizeHint(0), header->minimumSectionSize());
        for (int r = 0; r < FGrid->rowCount(); ++r)
            if (const QWidget* cell = FGrid->cellWidget(r, 0)) trainer = std::max(trainer, cell->sizeHint().width() + 8);
        // For example, figures needing 700 px and a trainer column needing 200 wrap in a viewport
        // of 850, but not in one of 900, where they fit exactly.
        const bool wrap = oneLineTotal + trainer > FGrid->viewport()->width();
        header->setDefaultAlignment(wrap ? Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap) : Qt::Alignment(Qt::AlignCenter));
        // The 0 matters as much as the height: without it the header would stay tall after the
        // window widens and the captions return to one line.
        header->setMinimumHeight(wrap ? twoLinesHeight : 0);
        for (int c = 1; c < columns; ++c) FGrid->setColumnWidth(c, wrap ? twoLines[c] : oneLine[c]);
        if (!FRefit) break;
    }
    FFitting = false;
}

void TFrameDashboardCenterPTSessions::LayOut() {
    const int rows = int(FShown->size());
    // The cast relies on the constructor having given the content a QVBoxLayout.
    auto* content = static_cast<QVBoxLayout*>(FContent->layout());
    if (rows > TViewModelDashboardCenterPTSessions::kChartRowsBeforeScroll) {
        // Many trainers: fixed rows, the page scrolls.
        FChart->setFixedHeight(kPTTabChartHeight);
        // 40 is the row height set in the constructor, and 80 leaves room for the header. With 30
        // rows the grid is 1280 high, so it shows them without scrolling inside the page.
        FGrid->setFixedHeight(rows * 40 + 80);
        FScroll->setWidgetResizable(false);
        // Adds up the five stacked parts and the four gaps between them. With 30 rows that is 54 +
        // 70 + 108 + 270 + 1280 = 1782 plus the gaps. A part added to the page has to be added
        // here too.
        FContent->setFixedHeight(kPTTabBarHeight + kPTTabTilesHeight + kPTTabTitleHeight + kPTTabChartHeight + rows * 40 + 80 +
                                 content->spacing() * 4);
        // As wide as the page less the vertical scroll bar that now shows:
        // the page scrolls down, never sideways.
        FContent->setFixedWidth(qMax(600, FScroll->width() - 2 * FScroll->frameWidth() - FScroll->verticalScrollBar()->sizeHint().width()));
    } else {
        // A fixed height sets both the minimum and the maximum, so both are released here.
        // Otherwise a tab that once showed many trainers would keep that size after a load with
        // few.
        FChart->setMinimumHeight(0);
        FChart->setMaximumHeight(QWIDGETSIZE_MAX);
        FGrid->setMinimumHeight(0);
        FGrid->setMaximumHeight(QWIDGETSIZE_MAX);
        FContent->setMinimumSize(0, 0);
        FContent->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        FScroll->setWidgetResizable(true);
    }
}

void TFrameDashboardCenterPTSessions::grdDataCellAnchorClick(int aRow, int aColumn) {
    const QList<TPTSessionsSummaryRow>& rows = *FShown;
    // Guards the index, since the row number was captured when the cell was drawn.
    if (aRow < 0 || aRow >= rows.size()) return;
    FGrid->selectRow(aRow);
    TFrameFilterParams base = FFrameFilterParamsGlobal;
    // Starts from the last load's record, then takes the club, the dates and the kind of date as
    // the controls stand at the click.
    base.ClubId = FVM->GetClubIdEnumBinding();
    base.ClubName = FVM->GetClubNameEnumBinding();
    base.StartDate = TDateTime::FromDate(FStart->date());
    base.EndDate = TDateTime::FromDate(FEnd->date());
    base.SelectViewId = FVM->GetPeriodEnumBinding();
    base.SelectViewDesc = FVM->GetPeriodDescriptionEnumBinding();
    const TOpen o = CellOpen(aColumn, base, rows[aRow].EntityIdOw, rows[aRow].EntityNameOw);
    // A negative view marks a cell with no list to open. It is tested before the opener, so such a
    // cell stays silent even when no opener was given.
    if (o.View < 0) return;
    if (!FPTSessionsDetails) {
        ShowBaseInfoMessage(QStringLiteral("A lista destas sessões não está disponível."));
        return;
    }
    FPTSessionsDetails(o.Record, o.View);
}
