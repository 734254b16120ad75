#pragma once
// "Análise por Horários" on the dashboard list kit: its pickers, the class
// dates and times, the summary under the grid, the sort by column
// (weekday first for "Horário") and the schedule link that opens the
// per-class analysis of that schedule.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"

class QDateEdit;
class QTimeEdit;
class TViewModelGroupClassesScheduleSummaryDashboard;

class TFrameGroupClassesScheduleSummaryDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    using TOpen = std::function<void(const TFrameFilterParams&)>;
    // Starts the first load with the record applied.
    TFrameGroupClassesScheduleSummaryDashboard(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TOpen aShowFrameDailyClassesDashBoard);
    // A load; with aLoadFiltersByTFrameFilterParms the record's period and
    // filters first (a reused tab).
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, bool aLoadFiltersByTFrameFilterParms);
    TViewModelGroupClassesScheduleSummaryDashboard* ViewModel() const { return FVM; }
    const TFrameFilterParams& FilterRecord() const { return FFrameFilterParamsGlobal; }
    QDateEdit* StartDate() const { return FStartDate; }
    QDateEdit* EndDate() const { return FEndDate; }
    QTimeEdit* StartTime() const { return FStartTime; }
    QTimeEdit* EndTime() const { return FEndTime; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    QString LoadRefusal() const override;

private:
    TViewModelGroupClassesScheduleSummaryDashboard* FVM;
    TOpen FShowFrameDailyClassesDashBoard;
    TFrameFilterParams FFrameFilterParamsGlobal;
    QDateEdit* FStartDate = nullptr;
    QDateEdit* FEndDate = nullptr;
    QTimeEdit* FStartTime = nullptr;
    QTimeEdit* FEndTime = nullptr;
};
