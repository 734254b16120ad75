/*
 * Declares the widgets that show the leads figures and lead on to the lists behind them. Each is
 * built with a callback that opens a list, and RefreshFrame later hands it the filter record that
 * belongs to what it shows. The panels share a base that supplies the header, a body and a message
 * overlay, and they add their own chart, legend or grid to it. For the panels the tab calls
 * RefreshFrame only after a load has succeeded, so the record and the figures change together.
 */
#pragma once
// The leads tab's tiles and panels: a tile that links to a list, the open
// deals by stage, the closed deals won and lost, the open deals by source
// and the deals by salesman. The tab loads every list and hands it in on the
// GUI thread; a panel keeps the record it was given for its clicks.

#include "Dashboard.Kit.h"
#include "Dashboard.Leads.Rules.h"
#include "EnumHelper.h"
#include "Enum.Helper.Client.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.ProspectsV2.h"

#include <functional>

class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;
class TDataGrid;
class TFrameDonutChart;

using TProspectsOpen = std::function<void(const TFrameFilterParams&)>;
using TProspectsVM = TViewModelDashboardCenterProspectsV2;

class TFrameDashboardCenterProspectsHeaderResume : public TDashboardTile {
    Q_OBJECT
public:
    // Static, so the look can be worked out from the type alone, before a tile exists.
    static TDashboardTile::TLook LookOf(TProspectsHeaderResumeType aType);
    TFrameDashboardCenterProspectsHeaderResume(QWidget* aParent, TProspectsOpen aShowFrameDetailSearch, const TFrameFilterParams& aFrameFilterParams,
                                               const QString& aTitle, const QString& aSubtitle, TProspectsHeaderResumeType aType);
    void SetTitle(const QString& aTitle);
    // Swaps the stored record and nothing else. A new caption needs its own SetTitle call, as the
    // tab does for the global rate.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams) { FFrameFilterParamsGlobalUnit = aFrameFilterParams; }
    // Returns a reference to the member, so its content changes with the next RefreshFrame; copy
    // it to keep the record of a given load.
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParamsGlobalUnit; }
    TProspectsHeaderResumeType Type() const { return FType; }
    void btnMoreClick();

private:
    // Can be empty: the tab passes an empty function when it was given no opener. Calling an empty
    // std::function throws, so test it before a call.
    TProspectsOpen FShowFrameDetailSearch;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TProspectsHeaderResumeType FType;
};

// A panel's header: the title, the subtitle and the "more" button.
class TFrameDashboardCenterProspectsPanel : public TfrFrame {
    Q_OBJECT
public:
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblSubTitle() const { return FSubTitle; }
    QToolButton* btnMore() const { return FMore; }
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParamsGlobalUnit; }
    // The overlay over the panel's body (no deals).
    void SetInfoData(bool aShowInfoData, const QString& aMessage, int aImageIndex);
    bool IsInfoShown() const;
    QString InfoText() const;

protected:
    // Protected, so a bare panel cannot be created from outside, only the concrete ones below.
    TFrameDashboardCenterProspectsPanel(QWidget* aParent, TProspectsOpen aDetail, const QString& aTitle, const QString& aSubTitle);
    QWidget* Body() const { return FBody; }
    void resizeEvent(QResizeEvent* aEvent) override;

    TProspectsOpen FProspecDashboardDetail;
    // The constructor takes no record, unlike the tile's, so this stays default constructed until
    // a load is handed in. After a failed load it still describes the figures on show.
    TFrameFilterParams FFrameFilterParamsGlobalUnit;

private:
    QLabel* FTitle;
    QLabel* FSubTitle;
    QToolButton* FMore;
    QWidget* FBody;
    QWidget* FInfo;
    QLabel* FInfoText;
};

class TFrameDashboardCenterProspectsStage : public TFrameDashboardCenterProspectsPanel {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsStage(QWidget* aParent, TProspectsOpen aDetail, const QString& aSubTitle);
    // Takes the list together with the record it was loaded with; pass a matching pair, or a click
    // would open a list that differs from the bars.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TProspectsVM::TList<TProspecDashboard> aList);
    TDashboardBarChart* Chart() const { return FChart; }
    double Step() const { return FStep; }
    // A bar's click (from 0) and "more".
    void BarClick(int aIndex);
    void btnMoreClick();
    // The hint over bar i (-1: away from the bars).
    void HoverBar(int aIndex);
    QLabel* lblHint() const { return FHint; }

private:
    TDashboardBarChart* FChart;
    QLabel* FHint;
    // A bar's click brings only an index, so the list behind the bars has to stay available after
    // RefreshFrame returns.
    TProspectsVM::TList<TProspecDashboard> FProspecDashboardList;
    double FStep = 10;
};

class TFrameDashboardCenterProspectsClosedV2 : public TFrameDashboardCenterProspectsPanel {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsClosedV2(QWidget* aParent, TProspectsOpen aDetail);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TProspectsVM::TList<TProspecDashboard> aList);
    TFrameDonutChart* Donut() const { return FDonut; }
    QTableWidget* lvLegendWin() const { return FWin; }
    QTableWidget* lvLegendLost() const { return FLost; }
    QMenu* pppMoreDetail() const { return FMenu; }
    void lbiWinClick();
    void lbiLostClick();

private:
    TFrameDonutChart* FDonut;
    QTableWidget* FWin;
    QTableWidget* FLost;
    QMenu* FMenu;
};

class TFrameDashboardCenterProspectsStatusRCVR : public TFrameDashboardCenterProspectsPanel {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsStatusRCVR(QWidget* aParent, TProspectsOpen aDetail, const QString& aTitle, const QString& aSubTitle);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TProspectsVM::TList<TProspecDashboardStatusRCVR> aList);
    TFrameDonutChart* Donut() const { return FDonut; }
    QTableWidget* lvLegend() const { return FLegend; }
    void btnMoreClick();

private:
    TFrameDonutChart* FDonut;
    QTableWidget* FLegend;
};

class TFrameDashboardCenterProspectsStaffCVR : public TFrameDashboardCenterProspectsPanel {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsStaffCVR(QWidget* aParent, TProspectsOpen aDetail, const QString& aTitle, const QString& aSubTitle);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterProspectsStaffCVR::TList aList);
    // Separate from RefreshFrame because the portraits arrive from a later job, when the rows are
    // already on show.
    void AddPhotos(const QHash<QString, QImage>& aPhotos);
    // Not const, so callers can change the store; the tab reads Known() from it to tell the fetch
    // which portraits it already has.
    TDashboardPhotos& Photos() { return FPhotos; }
    TViewModelDashboardCenterProspectsStaffCVR* ViewModel() const { return FVMDashboardCenterProspectsStaff; }
    TDataGrid* Grid() const { return FGrid; }
    void btnMoreClick();

private:
    TViewModelDashboardCenterProspectsStaffCVR* FVMDashboardCenterProspectsStaff;
    TDataGrid* FGrid;
    // Held by value, so the portraits live as long as the panel and are still there on the next
    // reload.
    TDashboardPhotos FPhotos;
};
