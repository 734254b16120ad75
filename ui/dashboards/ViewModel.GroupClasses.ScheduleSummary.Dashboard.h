#pragma once
// "Análise por Horários": one row per weekly schedule over its classes of a
// period (classes, presences in total and on average, men and women,
// places, occupancy by its band, ratings and cost) with the server's
// summary of the same classes. The bands are read on the first successful
// load; the rows come in the server's order (weekday first), which counts
// as sorted by "Horário" ascending.

#include "Dashboard.Classes.Rules.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"

#include <memory>
#include <optional>

class TScheduleClassesDashboard;
class TScheduleClassesDashboardSummary;

class TViewModelGroupClassesScheduleSummaryDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString ClassX = QStringLiteral("ClassX");
    static inline const QString ClassTp = QStringLiteral("ClassTp");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString DayOfWeekX = QStringLiteral("DayOfWeekX");
    static inline const QString EnrolledInClass = QStringLiteral("EnrolledInClass");

    // The grid's columns, in order.
    enum TField {
        sfSchedule, sfClassX, sfTrainer, sfMales, sfFemales, sfAvgPresences, sfPresences, sfPlaces, sfClasses, sfRatings, sfRating,
        sfOccupation, sfCost
    };

    explicit TViewModelGroupClassesScheduleSummaryDashboard(QObject* aParent = nullptr);

    struct TPeriod {
        TDateTime StartDate, EndDate, StartTime, EndTime;
    };
    // The query of a load: the panel's period and the pickers.
    TQuery GetScheduleClassesDashboard(const TPeriod& aPeriod);

    // What a load hands the screen: rows, summary and (first load) the bands,
    // kept alive by Keep.
    struct TAnswer {
        std::shared_ptr<void> Keep;
        QList<TScheduleClassesDashboard*> Rows;
        const TScheduleClassesDashboardSummary* Summary = nullptr;
        std::optional<QList<ClassesRules::TBand>> Bands;
    };
    static TDashboardLoaded Loaded(std::shared_ptr<TAnswer> aAnswer);

    int GetOccupationId(double aPercentValue) const { return FBands.LevelOf(aPercentValue); }
    const ClassesRules::TOccupancyBands& Bands() const { return FBands; }
    const TScheduleClassesDashboard* Row(int aRow) const;
    // The server's summary of the shown rows (zeros after a failure or before a load).
    const TScheduleClassesDashboardSummary& SummaryRecord() const;
    // A schedule link's record for the per-class analysis: the period of the
    // panel, the row's schedule, times, modality, trainer and weekday, this
    // screen's club, class type and presences; every other filter empty.
    TFrameFilterParams ScheduleLinkRecord(const TScheduleClassesDashboard& aRow, const TDateTime& aStartDate, const TDateTime& aEndDate) const;

protected:
    void OwnerChanged(const std::shared_ptr<void>& aOwner) override;

private:
    static QVariantList SummaryRow(const TScheduleClassesDashboardSummary& aSummary);
    ClassesRules::TOccupancyBands FBands;
};
