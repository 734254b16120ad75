#pragma once
// The conversion of leads in a period, one row per salesman ("Leads/Prospects
// por Comercial") or per acquisition source ("Leads/Prospects por Fonte"), on
// the dashboard list kit: open, won and lost deals with their links to the
// leads list, each row's rate, and the totals with the global rate, counted
// here from the rows with the same rule as the server's.

#include "Dashboard.Leads.Rules.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"

class TViewModelDashboardCenterProspectsCVRResume : public TDashboardListViewModel {
    Q_OBJECT
public:
    using TKind = LeadsDashboardRules::TResumeKind;
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Staff = QStringLiteral("Staff");

    // The totals of a list of rows.
    struct TTotals {
        int CountRegisters = 0;
        qint64 Open = 0, Won = 0, Lost = 0, Total = 0;
        double CVR = 0;
    };
    static TTotals TotalsOf(TKind aKind, const QList<TDBObject*>& aRows);

    TKind Kind() const { return FKind; }
    // The load of the period with the club and staff filters (the settings' company).
    TQuery GetProspecDashboadBySaleManCVR(const TDateTime& aBeginDate, const TDateTime& aEndDate) const;
    // A row's values (TypeId, TypeDescription, the three counts).
    struct TRowValues {
        int TypeId = 0;
        QString TypeDescription;
        qint64 Open = 0, Won = 0, Lost = 0;
        double CVR = 0;
    };
    TRowValues Values(int aRow) const;
    // The leads list's record of a count cell (1 open, 2 won, 3 lost).
    TFrameFilterParams DrillDown(const TFrameFilterParams& aKept, int aRow, int aColumn) const;
    void SetStaff(int aId, const QString& aName);

protected:
    TViewModelDashboardCenterProspectsCVRResume(TKind aKind, QObject* aParent);

private:
    TKind FKind;
};

class TViewModelDashboardCenterProspectsStaffCVRResume : public TViewModelDashboardCenterProspectsCVRResume {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterProspectsStaffCVRResume(QObject* aParent = nullptr)
        : TViewModelDashboardCenterProspectsCVRResume(TKind::SaleMan, aParent) {}
};

class TViewModelDashboardCenterProspectsStatusRCVRResume : public TViewModelDashboardCenterProspectsCVRResume {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterProspectsStatusRCVRResume(QObject* aParent = nullptr)
        : TViewModelDashboardCenterProspectsCVRResume(TKind::Source, aParent) {}
};
