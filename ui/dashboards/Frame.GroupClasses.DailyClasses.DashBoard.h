#pragma once
// "Análise por Aulas" on the dashboard list kit: its pickers, the class
// dates and times, the summary under the grid, the sort by column and the
// schedule link that opens the bookings of one class.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"

class QDateEdit;
class QTimeEdit;
class TViewModelGroupClassesDailyClassesDashBoard;

class TFrameGroupClassesDailyClassesDashBoard : public TDashboardListFrame {
    Q_OBJECT
public:
    using TOpen = std::function<void(const TFrameFilterParams&)>;
    TFrameGroupClassesDailyClassesDashBoard(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                            TOpen aShowFrameDailyClassesPresencesDashBoard, TFrameShortcut aFrameShortcut = {});
    // A reused tab: the record's filters, then a load.
    void RestoreFiltersAndRefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    // A load of one schedule (-9999999: every schedule).
    void RefreshFrame(qint64 aSchClasId);
    TViewModelGroupClassesDailyClassesDashBoard* ViewModel() const { return FVM; }
    QDateEdit* StartDate() const { return FStartDate; }
    QDateEdit* EndDate() const { return FEndDate; }
    QTimeEdit* StartTime() const { return FStartTime; }
    QTimeEdit* EndTime() const { return FEndTime; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    QString LoadRefusal() const override;

private:
    TViewModelGroupClassesDailyClassesDashBoard* FVM;
    TOpen FShowFrameDailyClassesPresencesDashBoard;
    qint64 FSchClasId = -9999999;
    QDateEdit* FStartDate = nullptr;
    QDateEdit* FEndDate = nullptr;
    QTimeEdit* FStartTime = nullptr;
    QTimeEdit* FEndTime = nullptr;
};
