#pragma once
// The dashboard centre's "Sessões PT" tab: its filters (kind of date, chart
// view, club, trainer), its one load of the figures per trainer, the seven
// totals, the chart's series and the grid's cells; and the penetration
// rate panel's load and texts. A load hands plain copies of its rows, so a
// newer load never frees what the chart or the grid shows.

#include "Dashboard.PTSessions.h"
#include "Frame.FilterParams.h"
#include "Module.Api.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TSessioXDashboardSummaryView;
class TSessioXPenetrationRateView;

// One trainer's figures (0: the sessions of no trainer).
struct TPTSessionsSummaryRow {
    int EntityIdOw = 0;
    QString EntityNameOw;
    int Predicted = 0, Done = 0, Canceled = 0, NotScheduled = 0, NotConfirmed = 0, NewAdhesions = 0, Dropouts = 0;
    double PredictedHours = 0, DoneHours = 0, CanceledHours = 0, NotScheduledHours = 0, NotConfirmedHours = 0;
    double PredictedValue = 0, DoneValue = 0;
    static TPTSessionsSummaryRow Of(const TSessioXDashboardSummaryView& aView);
};

class TViewModelDashboardCenterPTSessions : public TViewModelBase {
    Q_OBJECT
public:
    using TRows = std::shared_ptr<const QList<TPTSessionsSummaryRow>>;
    static constexpr int kChartRowsBeforeScroll = 7;

    explicit TViewModelDashboardCenterPTSessions(QObject* aParent = nullptr);

    int GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(int aId, const QString& aName);
    int GetTrainerEnumBinding() const { return FTrainerId; }
    QString GetTrainerNameEnumBinding() const { return FTrainerName; }
    void SetTrainerEnumBinding(int aId, const QString& aName);
    int GetPeriodEnumBinding() const { return FPeriodId; }
    QString GetPeriodDescriptionEnumBinding() const { return FPeriodDesc; }
    void SetPeriodEnumBinding(int aId, const QString& aDescription);
    int GetPTSessionsViewEnumBinding() const { return FViewId; }
    QString GetPTSessionsViewEnumBindingEnumBinding() const { return FViewDesc; }
    void SetPTSessionsViewEnumBinding(int aId, const QString& aDescription);

    // The first period: the first to the last day of aNow's month.
    static std::pair<TDateTime, TDateTime> DefaultPeriod(const TDateTime& aNow);
    // The record of a server load (the state tiles' and the grid's base).
    TFrameFilterParams FilterRecord(const TDateTime& aStart, const TDateTime& aEnd) const;
    // The adhesion tiles are enabled for the kind of date "Início da Quota" only.
    bool AdhesionsEnabled() const { return FPeriodId == 0; }

    // Worker: the figures of a period.
    static QList<TPTSessionsSummaryRow> GetSessioXDashboardSummary(int aSessioXDateFilter, const TDateTime& aStartDate, const TDateTime& aEndDate,
                                                                   int aClubId, int aCompanyId);
    static PTSessionsDash::TTotals GetSessioXDashboardSummaryHeader(const QList<TPTSessionsSummaryRow>& aRows);

    // One load at a time: a newer one replaces an older (whose answer never
    // comes). A failure keeps an empty list and hands the mapped text.
    void LoadData(const TDateTime& aStart, const TDateTime& aEnd, std::function<void()> aDone, std::function<void(const QString&)> aFailed,
                  std::function<void()> aFinally);
    TRows Rows() const { return FRows; }
    // An answer as a test or the gallery gives it, with its totals.
    void SetRows(QList<TPTSessionsSummaryRow> aRows);
    const PTSessionsDash::TTotals& Totals() const { return FTotals; }

    // The chart of the view: two series, the trainers' initials as categories.
    static TBarPlot Plot(const QList<TPTSessionsSummaryRow>& aRows, int aView);
    // The grid's cells (column 0 the trainer, 1 to 7 the figures).
    static QString CellText(const TPTSessionsSummaryRow& aRow, int aColumn, int aPeriodKind);
    static QStringList Captions();

private:
    int FClubId = 0;
    QString FClubName;
    int FTrainerId = PTSessionsDash::kAll;
    QString FTrainerName;
    int FPeriodId = 0;
    QString FPeriodDesc;
    int FViewId = 0;
    QString FViewDesc;
    TRows FRows;
    PTSessionsDash::TTotals FTotals;
};

// A trainer's row of the penetration rate.
struct TPTPenetrationRow {
    int TrainerId = 0;
    QString TrainerName, ClubName;
    int CountClient = 0, CountClientWithSessioX = 0;
    double PenetrationRate = 0;
};

class TViewModelDashboardCenterPTSessionsPenetrationRate : public TViewModelBase {
    Q_OBJECT
public:
    using TRows = std::shared_ptr<const QList<TPTPenetrationRow>>;
    explicit TViewModelDashboardCenterPTSessionsPenetrationRate(QObject* aParent = nullptr);
    static QList<TPTPenetrationRow> GetSessioXPenetrationRate(int aCompany, int aClubId);
    // The global line of the rows.
    static QString GlobalLine(const QList<TPTPenetrationRow>& aRows);
    void LoadData(int aCompany, int aClubId, std::function<void()> aDone, std::function<void(const QString&)> aFailed,
                  std::function<void()> aFinally);
    TRows Rows() const { return FRows; }
    // An answer as a test or the gallery gives it, with its totals.
    void SetRows(QList<TPTSessionsSummaryRow> aRows);

private:
    TRows FRows;
};
