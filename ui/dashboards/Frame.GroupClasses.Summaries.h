#pragma once
// The classes tab's summaries: a bar chart of the average occupancy (0 to
// 100) over a grid, per modality or per trainer. The tab refreshes the one
// it shows with its filter record; a row's name opens the per-class
// analysis. Up to six rows the panel fills the tab's chart area; with more
// it grows and the tab scrolls.

#include "Frame.FilterParams.h"
#include "Frame.h"

#include <functional>

class QVBoxLayout;
class TDashboardBarChart;
class TDataGrid;
class TViewModelGroupClassesSummaryBase;

using TGroupClassesOpen = std::function<void(const TFrameFilterParams&)>;

class TFrameGroupClassesSummaryBase : public TfrFrame {
    Q_OBJECT
public:
    ~TFrameGroupClassesSummaryBase() override;
    // A load for the tab's record (a newer one replaces a running one).
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParamsGlobal);
    TViewModelGroupClassesSummaryBase* ViewModel() const { return FVM; }
    TDashboardBarChart* Chart() const { return FChart; }
    TDataGrid* Grid() const { return grdData; }
    // What the last refresh laid out: true when the panel grows with its rows.
    bool Grows() const { return FGrows; }
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobal; }

protected:
    TFrameGroupClassesSummaryBase(QWidget* aParent, const char* aName, const QString& aChartName, TViewModelGroupClassesSummaryBase* aViewModel,
                                  const QString& aStretchField, TGroupClassesOpen aOpen);

private:
    void RebuildChart();
    void LayOut();
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref);

    TViewModelGroupClassesSummaryBase* FVM;
    TGroupClassesOpen FShowFrameScheduleClassesDashBoard;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TDashboardBarChart* FChart = nullptr;
    TDataGrid* grdData = nullptr;
    QVBoxLayout* FLayout = nullptr;
    bool FGrows = false;
};

class TFrameGroupClassesModalitySummaryDashboard : public TFrameGroupClassesSummaryBase {
    Q_OBJECT
public:
    TFrameGroupClassesModalitySummaryDashboard(QWidget* aParent, TGroupClassesOpen aShowFrameScheduleClassesDashBoard,
                                               const TFrameFilterParams& aFrameFilterParams = {});
};

class TFrameGroupClassesTrainersSummaryDashboard : public TFrameGroupClassesSummaryBase {
    Q_OBJECT
public:
    TFrameGroupClassesTrainersSummaryDashboard(QWidget* aParent, TGroupClassesOpen aShowFrameScheduleClassesDashBoard,
                                               const TFrameFilterParams& aFrameFilterParams = {});
};
