#pragma once
// "Adesões/Desistências": the PT member plans begun (new adhesions) or
// cancelled (dropouts) in a period, one row per plan with its member, club,
// dates, plan, session length, price and trainer; grouping, the four sorts
// and the count line of rows, hours and value.

#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"
#include "ViewModel.DashboardList.h"

class TEnt_ProSessionView;

class TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString Adhesions = QStringLiteral("Adhesions");
    static inline const QString GroupBy = QStringLiteral("GroupBy");

    explicit TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails(QObject* aParent = nullptr);
    // The record's filters with the trainer rule; whether the trainer may change.
    bool ApplyRecord(const TFrameFilterParams& aParams);
    void ConfigGroup(int aGrouping);
    TQuery GetSessioXAdhesionsDropouts(const TDateTime& aBegin, const TDateTime& aEnd, int aMemberId) const;

    static void SortByColumn(QList<TDBObject*>& aRows, int aGrouping);
    static QString TotalHours(const QList<TDBObject*>& aRows);
    // The prices' sum to the cent, ties to even.
    static QString TotalCost(const QList<TDBObject*>& aRows);
    QString CountLine() const;
    const TEnt_ProSessionView* Row(int aRow) const;
};
