#pragma once
// The dashboard centre's "Sessões PT" tab: per trainer, the sessions of a
// period predicted, given, cancelled, to schedule and to confirm (hours and
// values), the PT plans begun and given up; seven tiles of the club's
// totals, a chart in three views, a grid whose counts open the session list
// behind them, and the penetration rate panel over the tab.

#include "Dashboard.PTSessions.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.PTSessions.h"
#include "Dashboard.TabMakers.h"
#include "iView.Refresh.h"

#include <QList>

#include <functional>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolButton;
class TClubPicker;
class TDashboardBarChart;
class TDashboardTile;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

// Opens a list: the record and its view (0 adhesions or dropouts, 1 sessions).
using TPTSessionsOpen = std::function<void(const TFrameFilterParams&, int)>;

// One tile: the count, its caption and "more".
class TFrameDashboardCenterPTSessionsHeaderResume : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterPTSessionsHeaderResume(QWidget* aOwner, TPTSessionsOpen aProcFilterParams, PTSessionsDash::TTile aKind);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, const PTSessionsDash::TTotals& aTotals);
    void btnMore1Click();
    PTSessionsDash::TTile Kind() const { return FKind; }
    TDashboardTile* Tile() const { return FTile; }
    QString Value() const;

private:
    TPTSessionsOpen FOpen;
    PTSessionsDash::TTile FKind;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TDashboardTile* FTile;
};

// The penetration rate: one row per trainer and the club's global line.
class TFrameDashboardCenterPTSessionsPenetrarionRate : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterPTSessionsPenetrarionRate(QWidget* aOwner, std::function<void()> aClosePenetrationRate);
    void RefreshFrame(int aCompany, int aClubId);
    void btnCloseClick();
    TViewModelDashboardCenterPTSessionsPenetrationRate* ViewModel() const { return FVM; }
    QLabel* GlobalLine() const { return FGlobal; }
    QTableWidget* grdData() const { return FGrid; }
    QToolButton* btnClose() const { return FClose; }

private:
    void Render();
    TViewModelDashboardCenterPTSessionsPenetrationRate* FVM;
    std::function<void()> FClosePenetrationRate;
    QLabel* FGlobal;
    QTableWidget* FGrid;
    QToolButton* FClose;
};

class TFrameDashboardCenterPTSessions : public TfrFrame, public iSearchObject, public iDashboardCenterTab {
    Q_OBJECT
public:
    TFrameDashboardCenterPTSessions(QWidget* aOwner, TPTSessionsOpen aPTSessionsDetails, TPTSessionsOpen aNewAdhesionsOrDropouts);
    ~TFrameDashboardCenterPTSessions() override;

    void RefreshFrame(bool aGetToServer) override;
    // Every PT tab open in the program reloads from the server (after a
    // list it opened changed sessions).
    static void ReloadEveryOpenTab();
    void btnConfirmPeriodClick();
    void btnSearchClick();
    void btnCloseFilterClick();
    void rcPenetrationRateClick();
    // A link of the grid (row, column 1 to 7).
    void grdDataCellAnchorClick(int aRow, int aColumn);
    // Shows a summary as a load's answer would (the gallery's many trainers, tests).
    void ShowSummary(QList<TPTSessionsSummaryRow> aRows);
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    bool IsLoadingData() const override { return FLoading; }

    TViewModelDashboardCenterPTSessions* ViewModel() const { return FVM; }
    TFrameDashboardCenterPTSessionsHeaderResume* TileOf(PTSessionsDash::TTile aTile) const;
    TFrameDashboardCenterPTSessionsPenetrarionRate* PenetrationPanel() const { return FPenetration; }
    QFrame* PenetrationLayer() const { return FPenetrationLayer; }
    QDateEdit* StartDate() const { return FStart; }
    QDateEdit* EndDate() const { return FEnd; }
    QPushButton* btnConfirmPeriod() const { return FRefresh; }
    QPushButton* rcPenetrationRate() const { return FPenetrationLink; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    TClubPicker* ClubPicker() const { return FClubPicker; }
    TFrameSearchWithButtonAndPopup* PeriodButton() const { return FPeriodButton; }
    TFrameSmallSearchForPopup* PeriodList() const { return FPeriodList; }
    TFrameSearchWithButtonAndPopup* ViewButton() const { return FViewButton; }
    TFrameSmallSearchForPopup* ViewList() const { return FViewList; }
    TDashboardBarChart* Chart() const { return FChart; }
    QTableWidget* grdData() const { return FGrid; }
    QWidget* Content() const { return FContent; }
    const TFrameFilterParams& FilterParamsGlobal() const { return FFrameFilterParamsGlobal; }
    // The rows the chart and the grid show (their own copy).
    const QList<TPTSessionsSummaryRow>& Shown() const { return *FShown; }
    int ServerLoads() const { return FServerLoads; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void LoadData(bool aGetToServer);
    void Draw();
    // The tiles, chart and grid of the view model's answer.
    void ShowLoaded();
    void LayOut();
    void FitColumns();
    void ShowTexts();

    TPTSessionsOpen FPTSessionsDetails;
    TPTSessionsOpen FNewAdhesionsOrDropouts;
    TViewModelDashboardCenterPTSessions* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TFrameFilterParams FFrameFilterParamsGlobalPT;
    QList<TFrameDashboardCenterPTSessionsHeaderResume*> FTiles;
    TFrameDashboardCenterPTSessionsPenetrarionRate* FPenetration;
    QFrame* FPenetrationLayer;
    TFrameSearchWithButtonAndPopup* FPeriodButton;
    TFrameSmallSearchForPopup* FPeriodList;
    TFrameSearchWithButtonAndPopup* FViewButton;
    TFrameSmallSearchForPopup* FViewList;
    QDateEdit* FStart;
    QDateEdit* FEnd;
    QPushButton* FRefresh;
    QPushButton* FPenetrationLink;
    TFilterDrawer* FDrawer;
    TClubPicker* FClubPicker;
    QScrollArea* FScroll;
    QWidget* FContent;
    TDashboardBarChart* FChart;
    QTableWidget* FGrid = nullptr;
    TViewModelDashboardCenterPTSessions::TRows FShown;
    bool FFirstLoad = true;
    bool FLoading = false;
    bool FEnableNewAdhesionDropouts = true;
    int FServerLoads = 0;
    bool FFitting = false;
    bool FRefit = false;
};
