#pragma once
// The clients tab's member-status history: a year of month records from the
// server (with the year before when comparing), the grid of their figures
// as link cells with their variation or the earlier year's figure, the
// chart's series and its value axis, and the chosen view. Loads from the
// year box and the comparison button overlap: the newest wins.

#include "Dashboard.Clients.Rules.h"
#include "EnumHelper.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QList>

class TViewModelDashboardCenterClientsGraph;

// The month grid: "Mês" and the six figures, the last row the total.
class TClientsHistoryGrid : public TGridModel {
    Q_OBJECT
public:
    explicit TClientsHistoryGrid(TViewModelDashboardCenterClientsGraph& aOwner, QObject* aParent = nullptr);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;

private:
    TViewModelDashboardCenterClientsGraph& FOwner;
};

class TViewModelDashboardCenterClientsGraph : public TViewModelBase {
    Q_OBJECT
public:
    using TMonth = ClientsDashboardRules::TMonth;
    static constexpr int NoYear = -9999997;

    explicit TViewModelDashboardCenterClientsGraph(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterClientsGraph() override;

    // The year's months (and, comparing, the year before's); aDone on the GUI thread.
    void GetMembersDashboardSummary(const TFrameFilterParams& aFilter, int aYear, bool aCompare, std::function<void(bool, const QString&)> aDone);
    // The answer as a test or the gallery gives it.
    void SetAnswer(const QList<TMonth>& aAnswer, int aYear, bool aCompare);

    TSelectViewDashboardClients View() const { return FView; }
    QString ViewDescription() const;
    static QString ViewDescription(TSelectViewDashboardClients aView);
    // A new view recomputes the cells (no server call).
    void SetView(TSelectViewDashboardClients aView);
    bool Compare() const { return FCompare; }
    int Year() const { return FYear; }

    TClientsHistoryGrid* Grid() const { return FGrid; }
    // The grid's rows: the chosen year's months and the total (none before a load).
    const QList<TMonth>& Rows() const { return FRows; }
    QString Cell(int aRow, int aField) const;
    // The record a click on a cell opens; false for the total, "Mês" and a row out of range.
    bool DetailOf(int aRow, int aColumn, const TFrameFilterParams& aFilter, TFrameFilterParams& aOut) const;

    // The chart: the chosen view's values of the chosen year and (comparing) of the other.
    QStringList ChartLabels() const;
    QList<double> ChartValues(bool aComparison) const;
    // A view's values of the chosen year or (comparing) of the other.
    QList<double> ChartValues(TSelectViewDashboardClients aView, bool aComparison) const;
    // The chart's eight series, one per view and year, in the chart's order;
    // only the chosen view's are shown (its comparison one when comparing).
    struct TChartSeries {
        QString Name, Text;
        TSelectViewDashboardClients View;
        bool Comparison;
    };
    static const QList<TChartSeries>& ChartSeries();
    bool ChartSeriesShown(int aSeries) const;
    ClientsDashboardRules::TAxis ChartAxis() const;
    static int ViewValue(const TMonth& aMonth, TSelectViewDashboardClients aView);

    static inline const QString Channel = QStringLiteral("summary");
    static const QStringList& Captions();
    // The grid writes a count padded to a width of 60 points.
    static QString CountText(int aCount);

private:
    void Rebuild();

    QList<TMonth> FAnswer, FRows, FOther;
    int FYear = 0;
    bool FCompare = false;
    TSelectViewDashboardClients FView = TSelectViewDashboardClients::tsvdcActive;
    // Last: its fields read the rows above.
    TClientsHistoryGrid* FGrid;
};
