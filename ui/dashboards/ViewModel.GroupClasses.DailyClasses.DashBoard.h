#pragma once
// "Análise por Aulas": the classes of a period one row each (schedule link,
// date, modality, trainer, substitution, men and women, presences against
// places, rating, occupancy by its band and cost) with the server's summary
// of the same classes. The bands are read on the first successful load; the
// rows come in the server's order, the last sorted column remembered.

#include "Dashboard.Classes.Rules.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"

class TDailyClassesDashboard;
class TDailyClassesDashboardSummary;

class TViewModelGroupClassesDailyClassesDashBoard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString ClassX = QStringLiteral("ClassX");
    static inline const QString ClassTp = QStringLiteral("ClassTp");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString DayOfWeekX = QStringLiteral("DayOfWeekX");
    static inline const QString EnrolledInClass = QStringLiteral("EnrolledInClass");

    explicit TViewModelGroupClassesDailyClassesDashBoard(QObject* aParent = nullptr);

    struct TPeriod {
        TDateTime StartDate, EndDate, StartTime, EndTime;
    };
    // The query of a load: the panel's period, the pickers and a schedule (-9999999: all).
    TQuery GetDailyClassesDashboard(const TPeriod& aPeriod, qint64 aSchClasId);

    int GetOccupationId(double aPercentValue) const { return FBands.LevelOf(aPercentValue); }
    const ClassesRules::TOccupancyBands& Bands() const { return FBands; }
    const TDailyClassesDashboard* Row(int aRow) const;
    // The server's summary of the shown rows (zeros after a failure).
    const TDailyClassesDashboardSummary* SummaryRecord() const { return ServerSummary<TDailyClassesDashboardSummary>(); }
    // A schedule link's record for the bookings analysis (the current row's class).
    TFrameFilterParams ScheduleLinkRecord(int aRow) const;

protected:
    void OwnerChanged(const std::shared_ptr<void>& aOwner) override;

private:
    static QVariantList SummaryRow(const TDailyClassesDashboardSummary& aSummary);
    ClassesRules::TOccupancyBands FBands;
};
