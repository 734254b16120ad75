#pragma once
// The entries-history panel of the access tab: "Histórico de Entradas por"
// a view ("Dia" or "Hora"), the bars of the period and the grid over the
// same rows; a date link and the detail glyph open the access list.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.AccReqAccesses.Dashboard.h"
#include "iView.Refresh.h"

#include <functional>

class QToolButton;
class TDashboardBarChart;
class TDataGrid;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

class TFrameAccReqAccessesDashboard : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TParams = std::function<void(const TFrameFilterParams&)>;
    // After each load: the height the panel needs, and whether it shows days.
    using TLayout = std::function<void(int aHeight, bool aPerDay)>;
    using TMessage = std::function<void(const QString&)>;

    TFrameAccReqAccessesDashboard(QWidget* aOwner, TParams aFrameShortcut, const TFrameFilterParams& aFrameFilterParams, TLayout aLayout,
                                  TMessage aMessage);
    ~TFrameAccReqAccessesDashboard() override;

    // A load of the record's period in the current view.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelAccReqAccessesDashboard* ViewModel() const { return FVM; }
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobal; }
    // The bars last drawn.
    const QList<AccReqDashboards::TBar>& Bars() const { return FBars; }
    bool IsLoading() const { return FVM->IsLoading(); }

    // A view picked ("Dia" 0, "Hora" 1): days count each person once, hours every entry; a load.
    void ChooseView(int aView);
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TFrameSearchWithButtonAndPopup* FfrmSmallSearchPeriod = nullptr;
    QToolButton* rcDetail = nullptr;
    TDashboardBarChart* ChrtAccessEntriesPerDay = nullptr;
    TDashboardBarChart* ChrtAccessEntriesPerDayHour = nullptr;
    TDataGrid* grdData = nullptr;

private:
    void LoadData();
    void Draw();
    void LinkClicked(int aSourceRow, const QString& aField);

    TViewModelAccReqAccessesDashboard* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TParams FFrameShortcut;
    TLayout FLayout;
    TMessage FMessage;
    TFrameSmallSearchForPopup* FPeriodList = nullptr;
    QWidget* FBackground = nullptr;
    QList<AccReqDashboards::TBar> FBars;
    bool FTabDistincAccessByDay = false;
};
