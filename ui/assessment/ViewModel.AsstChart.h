#pragma once
// The evolution of one member's measurements over a period: the physical
// and the nutrition assessments of the period merged into one sequence by
// date, and from it the points of every chart of the panel "Medições"
// (composition, perimeters, analytic data), each labelled with its date and
// " (P)" or " (N)". The rules of each chart (which value, when a point is
// left out, when a chart hides, its axis) are here; the frame only draws.

#include "Assessment.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class TDBObject;
class TDBClientFAsst;
class TDBClientNutAsst;
class TFAsst;
class TNutAsst;
template <typename T>
class TDBList;

// One point: x is its place in the series (0, 1, 2 ...); the label (date
// and kind) is on the first series of a chart only; the colour a colour
// text ("$AARRGGBB").
struct TAsstChartPoint {
    double X = 0;
    double Y = 0;
    QString Label;
    QString Color;
};

struct TAsstChartSeries {
    QString Name;  // "srWeight"
    QString Text;  // the legend's "Peso (kg)"
    bool FastLine = false;
    QString Color;  // the line, the legend text and the value marks
    std::vector<TAsstChartPoint> Points;
};

// The tabs of the panel, in the order of "Tipo de medição".
enum class TAsstChartTab : int { Composition = 0, Perimeter = 1, Cardio = 2 };

struct TAsstChart {
    QString Name;  // "chrtWeight"
    TAsstChartTab Tab = TAsstChartTab::Composition;
    std::vector<TAsstChartSeries> Series;  // in the order filled (the first carries the labels)
    // The left axis: round ticks around the chart's points (AxisScale);
    // the chart's table span (LeastMin..LeastMax) while it has none. Step
    // is the table's label step.
    double LeastMin = 0, LeastMax = 0, Step = 0;
    double AxisMin = 0, AxisMax = 0, AxisStep = 1;
    int AxisDecimals = 0;  // of the axis labels
    bool HiddenWhenEmpty = false;
    bool Visible = true;

    // Assessments that gave this chart a point (the first series' count).
    int PointCount() const { return Series.empty() ? 0 : int(Series.front().Points.size()); }
    QStringList Labels() const;
    const TAsstChartSeries* FindSeries(const QString& aName) const;
};

// A value axis with round ticks: Min, Min + Step, ... Max.
struct TAsstChartScale {
    double Min = 0, Max = 1, Step = 1;
    int Decimals = 0;  // what the step needs to be written
    int TickCount() const;
    bool operator==(const TAsstChartScale&) const = default;
};

// What one load brought: the clients own the entities the lists show.
struct TAsstChartData {
    std::unique_ptr<TDBClientFAsst> FAsstClient;
    std::unique_ptr<TDBClientNutAsst> NutAsstClient;
    std::unique_ptr<TDBList<TFAsst>> FAsstList;
    std::unique_ptr<TDBList<TNutAsst>> NutAsstList;
    // Physical then nutrition, sorted by assessment date, earliest first.
    std::vector<TDBObject*> AsstList;

    TAsstChartData();
    ~TAsstChartData();
};

class TViewModelAsstChart : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("charts");

    explicit TViewModelAsstChart(QObject* aParent = nullptr);
    ~TViewModelAsstChart() override;

    // Both kinds of the member's assessments in the period, one server call
    // after the other, merged and sorted (run on a worker; server errors
    // pass to the caller).
    static std::shared_ptr<TAsstChartData> GetMeasuresBetweenDates(qint32 aMemberId, const TDateTime& aStartDate,
                                                                   const TDateTime& aEndDate);
    // Sorts by assessment date, earliest first; equal dates keep their order.
    static void SortByDate(std::vector<TDBObject*>& aAsstList);
    // "05-03-2024 (P)", "15-02-2024 (N)"; empty for anything else.
    static QString PointLabel(const TDBObject* aAsst);
    // Every chart of the panel, in the order of its tabs, filled from the
    // merged list. aColor1 and aColor2 are the settings' graph colours.
    static std::vector<TAsstChart> BuildCharts(const std::vector<TDBObject*>& aAsstList, const TLevelList& aBMIRefTable,
                                               const QString& aColor1, const QString& aColor2);
    // The scale of an axis showing aLow..aHigh: at least three ticks and at
    // most aMaxTicks, a step of 1, 2, 2.5 or 5 times a power of ten apart
    // (two ends alone get the half step between them), the first at or under
    // aLow, the last at or over aHigh with a little room beside the points;
    // never under 0 for values that are not negative. One value gets a tick
    // on each side of it.
    static TAsstChartScale AxisScale(double aLow, double aHigh, int aMaxTicks = MaxAxisTicks);
    // The ticks a 220-high chart has room to write, under its legend and
    // over its dates (more would have the chart drop every other label).
    static constexpr int MaxAxisTicks = 3;
    // The least span of the body-mass-index axis: the first real level's
    // minimum to the last level's maximum.
    static std::pair<double, double> BMIAxisSpan(const TLevelList& aBMIRefTable);
    // The charts' names in the order they are prepared.
    static const QStringList& PrepareOrder();

    // Starts a load of the member's period; false (nothing done) while a
    // load runs. Cleared is emitted at once (the charts are empty until the
    // answer), Loaded when it ends (aOk false: aError says why, the charts
    // stay empty).
    bool Load(qint32 aMemberId, const TDateTime& aStartDate, const TDateTime& aEndDate);
    bool IsLoading() const { return FIsLoading; }

    const std::vector<TDBObject*>& AsstList() const;
    const std::vector<TAsstChart>& Charts() const { return FCharts; }
    const TAsstChart* Chart(const QString& aName) const;
    const TLevelList& BMIRefTable() const { return FBMIRefTable; }
    // The settings' graph colours ("$FF232B31" and "$FFB7B7B7" by default).
    static QString GraphColor1();
    static QString GraphColor2();

signals:
    void Cleared();
    // The answer is in, before the charts are built from it (benchmarks).
    void Answered();
    void Loaded(bool aOk, const QString& aError);

private:
    std::shared_ptr<TAsstChartData> FData;
    std::vector<TAsstChart> FCharts;
    TLevelList FBMIRefTable;
    bool FIsLoading = false;
};
