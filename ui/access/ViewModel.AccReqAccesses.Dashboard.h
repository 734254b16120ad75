#pragma once
// The entries-history panel of the access tab: entries per day or per day
// and hour of the tab's period, as bars and as a sortable grid over the
// same rows. The server counts; the bars add the rows of each calendar day
// (or day and hour), 0 where there is none.

#include "AccReqDashboards.Rules.h"
#include "ViewModel.DashboardList.h"

class TAccessEntriesPerDayView;

// What one load asks, in the server's order.
struct TAccessEntriesQuery {
    int ClubId = DashboardList::kAll;
    int AccZoneId = DashboardList::kAll;
    int AccDevId = DashboardList::kAll;
    int AccReqMoveFilter = 1;
    TDateTime BeginDate, EndDate;
    bool PerHour = false;
    bool DistincAccessByDay = false;
};

class TViewModelAccReqAccessesDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Period = QStringLiteral("Period");

    explicit TViewModelAccReqAccessesDashboard(QObject* aParent = nullptr);
    ~TViewModelAccReqAccessesDashboard() override;

    // The view: 0 "Dia", 1 "Hora".
    int GetPeriodEnumBinding() const { return BindingId(Period); }
    void SetPeriodEnumBinding(int aId);
    bool PerHour() const { return GetPeriodEnumBinding() == int(TDashboardAccesses::daPerHour); }

    // The load of aQuery (runs on a worker): the rows sorted by the current column.
    static TQuery GetAccessEntriesPerDayViewList(const TAccessEntriesQuery& aQuery);
    // The query of the panel's record in the current view.
    TAccessEntriesQuery QueryOf(const TFrameFilterParams& aParams) const;

    const TAccessEntriesPerDayView* Row(int aRow) const;
    QList<const TAccessEntriesPerDayView*> RowsShown() const;
    // The bars of the rows shown over the period, in the view of the last load.
    QList<AccReqDashboards::TBar> Bars(const TDateTime& aStart, const TDateTime& aEnd) const;
    bool LoadedPerHour() const { return FLoadedPerHour; }

protected:
    void OwnerChanged(const std::shared_ptr<void>& aOwner) override;

private:
    bool FLoadedPerHour = false;
};
