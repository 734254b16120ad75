#pragma once
// The classes tab's two summaries: the average occupancy of the tab's
// period and filters per modality and per trainer, each row a link to the
// per-class analysis. Each view model keeps its own occupancy bands, read
// on its first successful load; its loads keep the server's order.

#include "Dashboard.Classes.Rules.h"
#include "Frame.FilterParams.h"
#include "Module.Api.h"
#include "ViewModel.DashboardList.h"

class TClassesDashboardBase;

class TViewModelGroupClassesSummaryBase : public TDashboardListViewModel {
    Q_OBJECT
public:
    int GetOccupationId(double aPercentValue) const { return FBands.LevelOf(aPercentValue); }
    const ClassesRules::TOccupancyBands& Bands() const { return FBands; }
    // The query of a refresh with the tab's record (kept as the shown record
    // once its answer is shown); the bands come along while none is held.
    TQuery GetClassesDashboard(const TFrameFilterParams& aRecord);
    const TFrameFilterParams& Shown() const { return FShown; }
    const TClassesDashboardBase* Row(int aRow) const;
    // The bars: one per row in the grid's order, the occupancy on 0..100.
    TBarPlot Plot() const;
    // The record a row's link hands to the per-class analysis.
    virtual TFrameFilterParams LinkRecord(qint64 aLinkId, int aRow) const = 0;

protected:
    // Worker: the rows of a record, with a data client of its own.
    using TFetch = TDashboardLoaded (*)(const TFrameFilterParams& aRecord);
    TViewModelGroupClassesSummaryBase(QList<TGridField> aFields, TDashboardRowsModel::TCell aCell, TFetch aFetch, QObject* aParent);
    virtual QString BarLabel(const TClassesDashboardBase& aRow) const = 0;
    virtual QColor BarColor() const = 0;
    void OwnerChanged(const std::shared_ptr<void>& aOwner) override;
    // Shared calculated cells.
    QString OccupancyCell(const TClassesDashboardBase& aRow) const;

private:
    TFetch FFetch;
    ClassesRules::TOccupancyBands FBands;
    TFrameFilterParams FNext, FShown;
};

class TViewModelGroupClassesModalitySummaryDashboard : public TViewModelGroupClassesSummaryBase {
    Q_OBJECT
public:
    explicit TViewModelGroupClassesModalitySummaryDashboard(QObject* aParent = nullptr);
    // The chart's label: the name without blanks, its first 7 characters.
    static QString GenerateNameClassX(const QString& aName) { return ClassesRules::ModalityBarLabel(aName); }
    TFrameFilterParams LinkRecord(qint64 aLinkId, int aRow) const override;

protected:
    QString BarLabel(const TClassesDashboardBase& aRow) const override;
    QColor BarColor() const override { return QColor(0x26, 0x6B, 0xA6); }
};

class TViewModelGroupClassesTrainersSummaryDashboard : public TViewModelGroupClassesSummaryBase {
    Q_OBJECT
public:
    explicit TViewModelGroupClassesTrainersSummaryDashboard(QObject* aParent = nullptr);
    TFrameFilterParams LinkRecord(qint64 aLinkId, int aRow) const override;

protected:
    QString BarLabel(const TClassesDashboardBase& aRow) const override;
    QColor BarColor() const override { return QColor(Qt::black); }
};
