// The charts module: line charts drawn with Qt Charts.

#include "Module.Api.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHash>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

namespace {

class TQtLineChart : public iLineChart {
public:
    TQtLineChart(QWidget* aParent, const QString& aName, const QList<QPair<QString, QString>>& aSeries, int aHeight) {
        FChart = new QChart;
        FChart->setObjectName(aName);
        FChart->setAnimationOptions(QChart::NoAnimation);
        FChart->setMargins(QMargins(4, 2, 4, 2));
        FChart->legend()->setAlignment(Qt::AlignTop);
        FAxisY = new QValueAxis(FChart);
        FAxisX = new QCategoryAxis(FChart);
        FAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        FAxisX->setGridLineVisible(false);
        FChart->addAxis(FAxisY, Qt::AlignLeft);
        FChart->addAxis(FAxisX, Qt::AlignBottom);
        for (const auto& [name, text] : aSeries) {
            // Straight segments: a spline would draw values between the
            // points that nobody measured (overshooting a drop to 0, say).
            QXYSeries* series = new QLineSeries(FChart);
            series->setObjectName(name);
            series->setName(text);
            series->setPointsVisible(true);
            series->setMarkerSize(7);
            series->setPointLabelsVisible(true);
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            series->setPointLabelsClipping(false);
            FChart->addSeries(series);
            series->attachAxis(FAxisX);
            series->attachAxis(FAxisY);
            FSeries << series;
        }
        FView = new QChartView(FChart, aParent);
        FView->setObjectName(aName);
        FView->setRenderHint(QPainter::Antialiasing);
        FView->setFixedHeight(aHeight);
    }

    QWidget* Widget() const override { return FView; }
    QChartView* View() const override { return FView; }

    void Clear() override {
        for (QXYSeries* s : FSeries) {
            s->clear();
            s->setPointLabelsVisible(true);
        }
    }

    void SetLegendVisible(bool aVisible) override {
        FChart->legend()->setVisible(aVisible);
        // The chart lays out again for the legend's room (it does not by
        // itself while its view waits to be painted).
        if (QGraphicsLayout* l = FChart->layout()) {
            l->invalidate();
            l->activate();
        }
    }

    void SetSeriesColors(const QList<QColor>& aColors) override {
        for (qsizetype i = 0; i < aColors.size() && i < FSeries.size(); ++i) {
            QXYSeries* s = FSeries[i];
            s->setPen(QPen(aColors[i], 3));
            s->setColor(aColors[i]);
            s->setPointLabelsColor(aColors[i]);
        }
    }

    void Style(const QColor& aAxisLabels, const QColor& aAxisLine, const QColor& aBackground, const QColor& aFrame,
               int aFrameWidth, const QColor& aGrid) override {
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(FAxisX), static_cast<QAbstractAxis*>(FAxisY)}) {
            axis->setLabelsBrush(aAxisLabels);
            axis->setLinePenColor(aAxisLine);
        }
        FChart->setBackgroundBrush(aBackground);
        FView->setBackgroundBrush(aBackground);
        // The legend lists each series in its own colour.
        for (QLegendMarker* m : FChart->legend()->markers())
            if (auto* s = qobject_cast<QXYSeries*>(m->series())) m->setLabelBrush(s->color());
        if (aFrameWidth > 0) FChart->setBackgroundPen(QPen(aFrame, aFrameWidth));
        FAxisY->setGridLinePen(QPen(aGrid, 1, Qt::DotLine));
    }

    void Fill(const TChartPlot& aPlot) override {
        for (const QString& l : FAxisX->categoriesLabels()) FAxisX->remove(l);
        for (qsizetype i = 0; i < aPlot.XLabels.size() && i < aPlot.XLabelAt.size(); ++i)
            FAxisX->append(aPlot.XLabels[i], aPlot.XLabelAt[i]);
        FAxisX->setRange(aPlot.XMin, aPlot.XMax);
        FAxisY->setRange(aPlot.YMin, aPlot.YMax);
        FAxisY->setTickType(QValueAxis::TicksDynamic);
        FAxisY->setTickAnchor(aPlot.TickAnchor);
        FAxisY->setTickInterval(aPlot.TickInterval);
        FAxisY->setLabelFormat(aPlot.YLabelFormat);
        for (size_t i = 0; i < aPlot.Series.size() && qsizetype(i) < FSeries.size(); ++i) {
            const TChartSeriesPlot& s = aPlot.Series[i];
            QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> config;
            for (qsizetype p = 0; p < s.Points.size() && p < s.PointColors.size(); ++p)
                config[int(s.Points[p].x())][QXYSeries::PointConfiguration::Color] = s.PointColors[p];
            QXYSeries* series = FSeries[qsizetype(i)];
            series->clearPointsConfiguration();
            series->replace(s.Points);
            series->setPointsConfiguration(config);
        }
    }

private:
    QChart* FChart = nullptr;
    QChartView* FView = nullptr;
    QValueAxis* FAxisY = nullptr;
    QCategoryAxis* FAxisX = nullptr;
    QList<QXYSeries*> FSeries;
};

// The chart goes with its view: the handle is a child object of it.
class TLineChartHolder : public QObject {
public:
    TLineChartHolder(QObject* aParent, TQtLineChart* aChart) : QObject(aParent), FChart(aChart) {}
    ~TLineChartHolder() override { delete FChart; }

private:
    TQtLineChart* FChart;
};

iLineChart* ChartsCreate(QWidget* aParent, const QString& aName, const QList<QPair<QString, QString>>& aSeries,
                         int aHeight) {
    auto* chart = new TQtLineChart(aParent, aName, aSeries, aHeight);
    new TLineChartHolder(chart->View(), chart);
    return chart;
}

const TChartsModule kChartsModule{VantorModuleVersion, &ChartsCreate};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_charts() { return &kChartsModule; }
