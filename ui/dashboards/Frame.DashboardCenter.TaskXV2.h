#pragma once
// The dashboard centre's "Tarefas" tab: the period's tasks by state (with
// the expired ones), by category and by responsible, on the deadline, the
// creation or the completion date. Each figure opens the agenda's task list
// with exactly those tasks through the tab's callback.

#include "Dashboard.Kit.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.TaskXV2.h"
#include "iView.Refresh.h"

#include <QList>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class TClubPicker;
class TFilterDrawer;
class TFrameDonutChart;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

using TTaskXOpen = std::function<void(const TFrameFilterParams&)>;

// The state donut and its legend of four rows.
class TFrameDashboardCenterTaskXTaskStatusV2 : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterTaskXTaskStatusV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TTaskXCounts& aTaskXDashboardBase);
    void rcDetailsClick();
    // aRow 0 to 3: "Aberto", "Agendado", "Concluído", "Cancelado".
    void rcLengendRowClick(int aRow);

    TFrameDonutChart* dchData() const { return FDonut; }
    QPushButton* LegendRow(int aRow) const { return FRows.value(aRow); }
    QLabel* LegendSubtitle(int aRow) const { return FSubtitles.value(aRow); }
    QToolButton* rcDetails() const { return FDetails; }

private:
    TTaskXOpen FShowFrameTaskXSearch;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TFrameDonutChart* FDonut;
    QList<QPushButton*> FRows;
    QList<QLabel*> FSubtitles;
    QToolButton* FDetails;
};

// One bar per category for the chosen state.
class TFrameDashboardCenterTaskXTaskTypeV2 : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameDashboardCenterTaskXTaskTypeV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const QList<TTaskXTypeRow>& aTaskXDashboardTypeList);
    // The state selector's choice: the chart is redrawn from what it holds.
    void SetTaskStatus(int aTaskStatusId, const QString& aDescription);
    void rcDetailClick();
    void ChrtTaskXTypeClickSeries(int aIndex);
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    TViewModelDashboardCenterTaskXTaskTypeV2* ViewModel() const { return FVM; }
    const QList<TTaskXTypeRow>& Drawn() const { return FSorted; }
    TDashboardBarChart* ChrtTaskXType() const { return FChart; }
    TFrameSearchWithButtonAndPopup* FfrmSmallSearchTaskStatus() const { return FStatusButton; }
    TFrameSmallSearchForPopup* StatusList() const { return FStatusList; }
    QToolButton* rcDetail() const { return FDetails; }

protected:
    // The chart lays its labels out for its size: drawn again at a new one.
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadChart();
    TTaskXOpen FShowFrameTaskXSearch;
    TViewModelDashboardCenterTaskXTaskTypeV2* FVM;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    QList<TTaskXTypeRow> FRowsGiven;  // the panel's own copy
    QList<TTaskXTypeRow> FSorted;     // as drawn, the first at the bottom
    TFrameSearchWithButtonAndPopup* FStatusButton;
    TFrameSmallSearchForPopup* FStatusList;
    TDashboardBarChart* FChart;
    QToolButton* FDetails;
    bool FRedrawPending = false;
};

// A row per responsible: photo, name with the link of the total, and the
// four states' counts.
class TFrameDashboardCenterTaskXEntityIdATV2 : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterTaskXEntityIdATV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const QList<TTaskXStaffRow>& aRows);
    void AddPhotos(const QHash<QString, QImage>& aPhotos);
    void rcDetailClick();
    void grdDataCellAnchorClick(int aRow);

    TViewModelDashboardCenterTaskXEntityIdATV2* ViewModel() const { return FVM; }
    TDashboardPhotos& Photos() { return FPhotos; }
    QTableWidget* grdData() const { return FGrid; }
    QLabel* NameCell(int aRow) const;
    QToolButton* rcDetail() const { return FDetails; }

private:
    void Render();
    TTaskXOpen FShowFrameTaskXSearch;
    TViewModelDashboardCenterTaskXEntityIdATV2* FVM;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TDashboardPhotos FPhotos;
    QTableWidget* FGrid;
    QToolButton* FDetails;
};

class TFrameDashboardCenterTaskXV2 : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameDashboardCenterTaskXV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch);
    ~TFrameDashboardCenterTaskXV2() override;

    // "Atualizar" and "Ver resultados": the period of the two fields (a start
    // after the end is refused).
    void RefreshFrame();
    void btnCloseFilterClick();
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    bool IsLoadingData() const override { return FLoading; }

    TViewModelDashboardCenterTaskXV2* ViewModel() const { return FVMDashboardCenterTaskX; }
    TFrameDashboardCenterTaskXTaskStatusV2* TaskStatus() const { return FfrmDashboardCenterTaskXTaskStatus; }
    TFrameDashboardCenterTaskXTaskTypeV2* TaskType() const { return FfrmDashboardCenterTaskXTaskType; }
    TFrameDashboardCenterTaskXEntityIdATV2* EntityIdAT() const { return FfrmDashboardCenterTaskXEntityIdAT; }
    const TFrameFilterParams& FilterParamsGlobal() const { return FFrameFilterParamsGlobal; }
    QDateEdit* StartDate() const { return FStart; }
    QDateEdit* EndDate() const { return FEnd; }
    QPushButton* btnRefresh() const { return FRefresh; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    TClubPicker* ClubPicker() const { return FClubPicker; }
    TFrameSearchWithButtonAndPopup* SelectViewButton() const { return FSelectViewButton; }
    TFrameSmallSearchForPopup* SelectViewList() const { return FSelectViewList; }
    TFrameSearchWithButtonAndPopup* StaffButton() const { return FStaffButton; }
    TFrameSmallSearchForPopup* StaffList() const { return FStaffList; }
    QWidget* StaffSection() const { return FStaffSection; }

private:
    void LoadData(const TDateTime& aStart, const TDateTime& aEnd);
    void ShowTexts();

    TTaskXOpen FShowFrameTaskXSearch;
    TViewModelDashboardCenterTaskXV2* FVMDashboardCenterTaskX;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TFrameDashboardCenterTaskXTaskStatusV2* FfrmDashboardCenterTaskXTaskStatus;
    TFrameDashboardCenterTaskXTaskTypeV2* FfrmDashboardCenterTaskXTaskType;
    TFrameDashboardCenterTaskXEntityIdATV2* FfrmDashboardCenterTaskXEntityIdAT;
    QDateEdit* FStart;
    QDateEdit* FEnd;
    QPushButton* FRefresh;
    TFilterDrawer* FDrawer;
    TClubPicker* FClubPicker;
    TFrameSearchWithButtonAndPopup* FSelectViewButton;
    TFrameSmallSearchForPopup* FSelectViewList;
    TFrameSearchWithButtonAndPopup* FStaffButton;
    TFrameSmallSearchForPopup* FStaffList;
    QWidget* FStaffSection;
    QWidget* FBody;
    bool FLoading = false;
};
