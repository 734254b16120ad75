// The charts module: line and bar charts drawn with Qt Charts.

#include "Module.Api.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QStackedBarSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

class TQtLineChart : public iLineChart {
public:
    TQtLineChart(QWidget* aParent, const QString& aName, const QList<QPair<QString, QString>>& aSeries, int aHeight) {
        FChart = new QChart;
        // Axis, point and bar labels with the program's decimal separator
        // (the default locale the program sets from its number format).
        FChart->setLocalizeNumbers(true);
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
            // The values are written by PlaceValueLabels: Qt Charts writes
            // them just over the point, where the line runs through them.
            series->setPointLabelsVisible(false);
            FChart->addSeries(series);
            series->attachAxis(FAxisX);
            series->attachAxis(FAxisY);
            FSeries << series;
        }
        FView = new QChartView(FChart, aParent);
        FView->setObjectName(aName);
        FView->setRenderHint(QPainter::Antialiasing);
        FView->setFixedHeight(aHeight);
        QObject::connect(FChart, &QChart::plotAreaChanged, FView, [this] {
            ThinValueLabels();
            PlaceValueLabels();
        });
    }

    QWidget* Widget() const override { return FView; }
    QChartView* View() const override { return FView; }

    void Clear() override {
        for (QXYSeries* s : FSeries) s->clear();
        PlaceValueLabels();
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
        PlaceValueLabels();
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
        FTickInterval = aPlot.TickInterval;
        FAxisY->setTickInterval(aPlot.TickInterval);
        FAxisY->setLabelFormat(aPlot.YLabelFormat);
        ThinValueLabels();
        for (size_t i = 0; i < aPlot.Series.size() && qsizetype(i) < FSeries.size(); ++i) {
            const TChartSeriesPlot& s = aPlot.Series[i];
            QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> config;
            for (qsizetype p = 0; p < s.Points.size() && p < s.PointColors.size(); ++p)
                config[int(s.Points[p].x())][QXYSeries::PointConfiguration::Color] = s.PointColors[p];
            QXYSeries* series = FSeries[qsizetype(i)];
            series->clearPointsConfiguration();
            series->replace(s.Points);
            series->setPointsConfiguration(config);
            series->setVisible(s.Visible);
        }
        PlaceValueLabels();
    }

private:
    // Each point's value beside it where neither of its two segments runs:
    // over the point, else over it to the side the line leaves free, else
    // under it; inside the plot.
    void PlaceValueLabels() {
        qsizetype used = 0;
        const QRectF plot = FChart->plotArea();
        for (QXYSeries* series : std::as_const(FSeries)) {
            if (!series->isVisible()) continue;
            const QList<QPointF> points = series->points();
            QList<QPointF> at;
            for (const QPointF& p : points) at << FChart->mapToPosition(p, series);
            const QFont font = series->pointLabelsFont();
            const QFontMetricsF metrics(font);
            for (qsizetype i = 0; i < points.size(); ++i) {
                if (used == FLabels.size()) {
                    auto* label = new QGraphicsSimpleTextItem(FChart);
                    label->setZValue(10);
                    FLabels << label;
                }
                QGraphicsSimpleTextItem* label = FLabels[used++];
                const QString text = QLocale().toString(points[i].y());
                label->setText(text);
                label->setFont(font);
                label->setBrush(series->pointLabelsColor());
                const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
                QList<QLineF> segments;
                if (i > 0) segments << QLineF(at[i - 1], at[i]);
                if (i + 1 < points.size()) segments << QLineF(at[i], at[i + 1]);
                label->setPos(ValueLabelPlace(at[i], size, segments, plot));
                label->show();
            }
        }
        for (qsizetype i = used; i < FLabels.size(); ++i) FLabels[i]->hide();
    }

    static QPointF ValueLabelPlace(const QPointF& aPoint, const QSizeF& aSize, const QList<QLineF>& aSegments, const QRectF& aPlot) {
        constexpr double gap = 6;
        const double w = aSize.width(), h = aSize.height();
        const QPointF candidates[] = {
            {aPoint.x() - w / 2, aPoint.y() - gap - h},  // over
            {aPoint.x() - w - 2, aPoint.y() - gap - h},  // over, to the left
            {aPoint.x() + 2, aPoint.y() - gap - h},      // over, to the right
            {aPoint.x() - w / 2, aPoint.y() + gap},      // under
            {aPoint.x() - w - 2, aPoint.y() + gap},
            {aPoint.x() + 2, aPoint.y() + gap},
        };
        const QRectF room = aPlot.adjusted(-w / 2, -h, w / 2, 0);
        for (const QPointF& c : candidates) {
            const QRectF r(c, aSize);
            if (!room.contains(r)) continue;
            bool crossed = false;
            for (const QLineF& s : aSegments)
                for (int k = 0; k <= 16 && !crossed; ++k) crossed = r.adjusted(-1, -1, 1, 1).contains(s.pointAt(k / 16.0));
            if (!crossed) return c;
        }
        return candidates[0];
    }

    QList<QGraphicsSimpleTextItem*> FLabels;

    // The value axis cuts a label taller than its share of the axis to
    // "...": the ticks then go by a multiple of the plot's interval.
    void ThinValueLabels() {
        const double span = FAxisY->max() - FAxisY->min();
        const double height = FChart->plotArea().height();
        if (FTickInterval <= 0 || span <= 0 || height <= 0) return;
        const int need = QFontMetrics(FAxisY->labelsFont()).height();
        constexpr int kPadding = 2 * 5;
        int step = 1;
        for (;; ++step) {
            const double ticks = std::floor(span / (FTickInterval * step)) + 1;
            if (ticks <= 2 || height / (ticks + 1) - kPadding >= need) break;
        }
        if (!qFuzzyCompare(FAxisY->tickInterval(), FTickInterval * step)) FAxisY->setTickInterval(FTickInterval * step);
    }

    double FTickInterval = 0;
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

class TQtBarChart : public iBarChart {
public:
    TQtBarChart(QWidget* aParent, const QString& aName) {
        FChart = new QChart;
        // Axis, point and bar labels with the program's decimal separator
        // (the default locale the program sets from its number format).
        FChart->setLocalizeNumbers(true);
        FChart->setObjectName(aName);
        FChart->setAnimationOptions(QChart::NoAnimation);
        FChart->setMargins(QMargins(2, 2, 2, 2));
        FChart->legend()->setVisible(false);
        FView = new QChartView(FChart, aParent);
        FView->setObjectName(aName);
        FView->setRenderHint(QPainter::Antialiasing);
        FView->setInteractive(true);
        // The category labels are thinned again whenever the room changes.
        QObject::connect(FChart, &QChart::plotAreaChanged, FView, [this] { ThinCategoryLabels(); });
    }

    QWidget* Widget() const override { return FView; }
    QChartView* View() const override { return FView; }

    void Fill(const TBarPlot& aPlot) override {
        FPlot = aPlot;
        FChart->removeAllSeries();
        FSeries = nullptr;
        FSetOf.clear();
        // The axes are kept from one fill to the next (taken down only when
        // the bars turn): an axis removed and deleted leaves its labels
        // drawn under the new ones.
        if (FCategoryAxis && FAxesHorizontal != aPlot.Horizontal) {
            for (QAbstractAxis* a : FChart->axes()) {
                FChart->removeAxis(a);
                a->deleteLater();
            }
            FCategoryAxis = nullptr;
            FValueAxis = nullptr;
        }
        QAbstractBarSeries* series = nullptr;
        if (aPlot.Horizontal) series = aPlot.Stacked ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QHorizontalBarSeries;
        else series = aPlot.Stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries) : new QBarSeries;
        // One colour a bar: a set of each bar's own, stacked, zero elsewhere.
        const bool perBar = aPlot.Series.size() == 1 && !aPlot.Series.front().BarColors.isEmpty();
        if (perBar) {
            delete series;
            series = aPlot.Horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QStackedBarSeries;
            const TBarSeriesPlot& s = aPlot.Series.front();
            for (qsizetype i = 0; i < s.Values.size(); ++i) {
                auto* set = new QBarSet(s.Name);
                for (qsizetype c = 0; c < s.Values.size(); ++c) *set << (c == i ? s.Values[i] : 0.0);
                const QColor color = i < s.BarColors.size() ? s.BarColors[i] : s.Color;
                set->setColor(color);
                set->setBorderColor(color);
                series->append(set);
                FSetOf[set] = 0;
            }
        } else {
            for (size_t i = 0; i < aPlot.Series.size(); ++i) {
                const TBarSeriesPlot& s = aPlot.Series[i];
                auto* set = new QBarSet(s.Name);
                for (double v : s.Values) *set << v;
                set->setColor(s.Color);
                set->setBorderColor(s.Color);
                series->append(set);
                FSetOf[set] = int(i);
            }
        }
        series->setBarWidth(0.6);
        series->setLabelsVisible(aPlot.ValueLabels);
        series->setLabelsFormat(aPlot.ValueLabelFormat);
        if (aPlot.ValueLabels && !aPlot.Stacked && !perBar) series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        FChart->addSeries(series);
        const bool newAxes = !FCategoryAxis;
        if (newAxes) {
            FCategoryAxis = new QBarCategoryAxis;
            FValueAxis = new QCategoryAxis;
            FAxesHorizontal = aPlot.Horizontal;
        }
        QBarCategoryAxis* categories = FCategoryAxis;
        categories->clear();
        categories->append(aPlot.Categories);
        categories->setGridLineVisible(false);
        QFont font = categories->labelsFont();
        font.setBold(aPlot.BoldCategories);
        categories->setLabelsFont(font);
        // The value axis's labels are the caller's texts at its grid lines.
        QCategoryAxis* values = FValueAxis;
        values->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        values->setRange(aPlot.ValueMin, aPlot.ValueMax);
        values->setStartValue(aPlot.ValueMin);
        FValueStep = 0;
        SetValueTicks(1);
        values->setLineVisible(false);
        values->setGridLinePen(QPen(FGrid, 1));
        values->setLabelsBrush(FLabels);
        categories->setLabelsBrush(FLabels);
        if (newAxes) {
            FChart->addAxis(categories, aPlot.Horizontal ? Qt::AlignLeft : Qt::AlignBottom);
            FChart->addAxis(values, aPlot.Horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        }
        series->attachAxis(categories);
        series->attachAxis(values);
        FSeries = series;
        ThinCategoryLabels();
        QObject::connect(series, &QAbstractBarSeries::hovered, FView, [this](bool aOn, int aIndex, QBarSet* aSet) {
            if (FHovered) FHovered(FSetOf.value(aSet), aIndex, aOn);
        });
        QObject::connect(series, &QAbstractBarSeries::clicked, FView, [this](int aIndex, QBarSet* aSet) {
            if (FClicked) FClicked(FSetOf.value(aSet), aIndex);
        });
    }

    TBarPlot Drawn() const override {
        TBarPlot out;
        if (!FSeries) return out;
        out.Horizontal = FSeries->type() == QAbstractSeries::SeriesTypeHorizontalBar ||
                         FSeries->type() == QAbstractSeries::SeriesTypeHorizontalStackedBar;
        out.Stacked = FSeries->type() == QAbstractSeries::SeriesTypeStackedBar ||
                      FSeries->type() == QAbstractSeries::SeriesTypeHorizontalStackedBar;
        out.ValueLabels = FSeries->isLabelsVisible();
        for (QAbstractAxis* a : FSeries->attachedAxes()) {
            if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) {
                // A label skipped for room reads empty; one the chart writes itself, as written.
                const QStringList labels = c->categories();
                for (qsizetype i = 0; i < labels.size(); ++i) out.Categories << (IsSkipped(labels[i]) ? FOwnLabelOf.value(int(i)) : labels[i]);
                out.BoldCategories = c->labelsFont().bold();
            }
            if (auto* v = qobject_cast<QCategoryAxis*>(a)) {
                out.ValueMin = v->min();
                out.ValueMax = v->max();
                for (const QString& l : v->categoriesLabels()) out.ValueTicks.append({l, v->endValue(l)});
            }
        }
        // Sets of one series each give its values back; a chart of one
        // colour a bar has one set a bar, all of series 0.
        const QList<QBarSet*> sets = FSeries->barSets();
        bool perBar = sets.size() > 1;
        for (QBarSet* set : sets) perBar = perBar && FSetOf.value(set) == 0;
        for (QBarSet* set : sets) {
            const int index = FSetOf.value(set);
            while (int(out.Series.size()) <= index) out.Series.push_back({});
            TBarSeriesPlot& s = out.Series[size_t(index)];
            s.Name = set->label();
            if (s.Values.isEmpty()) {
                s.Values.resize(set->count());
                s.Color = set->color();
            }
            for (int c = 0; c < set->count() && c < s.Values.size(); ++c) s.Values[c] += set->at(c);
            if (perBar) s.BarColors.append(set->color());
        }
        return out;
    }

    void Style(const QColor& aLabels, const QColor& aGrid, const QColor& aBackground) override {
        FLabels = aLabels;
        FGrid = aGrid;
        FChart->setBackgroundBrush(aBackground);
        FChart->setBackgroundPen(Qt::NoPen);
        FView->setBackgroundBrush(aBackground);
        if (FSeries) Fill(FPlot);
    }

    QPointF BarEnd(int aSeries, int aCategory) const override {
        if (!FSeries) return {};
        double value = 0, base = 0;
        if (aSeries >= 0 && size_t(aSeries) < FPlot.Series.size() && aCategory >= 0 && aCategory < FPlot.Series[size_t(aSeries)].Values.size())
            value = FPlot.Series[size_t(aSeries)].Values[aCategory];
        if (FPlot.Stacked)
            for (int s = 0; s < aSeries && size_t(s) < FPlot.Series.size(); ++s)
                if (aCategory < FPlot.Series[size_t(s)].Values.size()) base += FPlot.Series[size_t(s)].Values[aCategory];
        const QPointF at = FPlot.Horizontal ? QPointF(base + value, aCategory) : QPointF(aCategory, base + value);
        const QPointF inChart = FChart->mapToPosition(at, FSeries);
        return FView->mapFromScene(FChart->mapToScene(inChart));
    }

    void OnHovered(std::function<void(int, int, bool)> aHovered) override { FHovered = std::move(aHovered); }
    void OnClicked(std::function<void(int, int)> aClicked) override { FClicked = std::move(aClicked); }

private:
    // A category whose label gives way to its neighbours': the axis wants
    // every category named and each name once, so it gets a run of
    // zero-width spaces of its own.
    static QString Skipped(int aCategory) { return QString(aCategory + 1, QChar(0x200B)); }
    static bool IsSkipped(const QString& aLabel) { return !aLabel.isEmpty() && aLabel.count(QChar(0x200B)) == aLabel.size(); }

    // The axis gives each category's label the width of one category's
    // slot and cuts a longer one to "...": when they do not fit, the axis
    // keeps a band of blank labels and the chart writes every n-th label
    // itself, whole, centred under its bar (the first always).
    // Bars lying down: the axis on the left gets at most a share of the
    // chart's width and cuts a longer label to "...": the chart then writes
    // every label itself, whole, in a margin as wide as the widest (a label
    // wider than half the chart on two or more lines, at its words).
    void ThinCategoryLabels() {
        if (!FCategoryAxis || !FSeries || FPlot.Categories.isEmpty() || FThinning) return;
        FThinning = true;
        const QRectF plot = FChart->plotArea();
        const qsizetype count = FPlot.Categories.size();
        const QFont font = FCategoryAxis->labelsFont();
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& l : FPlot.Categories) widest = std::max(widest, metrics.horizontalAdvance(l));
        // The axis's padding on each side and the label's document margins.
        constexpr int kLabelRoom = 2 * 5 + 2 * 4;
        // Qt Charts gives a label the axis's length over one more than the
        // labels it has, less its padding.
        const double slot = plot.width() / double(count);
        const double room = plot.width() / double(count + 1);
        const double chartWidth = FChart->size().width();
        bool own = false;
        if (!FPlot.Horizontal) own = room > 0 && widest + kLabelRoom > room;
        else own = chartWidth > 0 && widest + kLabelRoom > kAxisShare * chartWidth;
        QStringList shown;
        for (qsizetype i = 0; i < count; ++i) shown << (own ? Skipped(int(i)) : FPlot.Categories[i]);
        if (shown != FCategoryAxis->categories()) FCategoryAxis->setCategories(shown);
        qDeleteAll(FOwnLabels);
        FOwnLabels.clear();
        FOwnLabelOf.clear();
        QMargins margins(2, 2, 2, 2);
        if (own && FPlot.Horizontal) {
            const int room = std::max(60, int(chartWidth / 2));
            QStringList texts;
            int width = 0;
            for (const QString& l : FPlot.Categories) {
                texts << WrappedLabel(metrics, l, room);
                width = std::max(width, metrics.boundingRect(QRect(0, 0, room, 10000), Qt::AlignRight, texts.back()).width());
            }
            margins.setLeft(width + 4);
            for (qsizetype i = 0; i < count; ++i) {
                auto* label = new QGraphicsSimpleTextItem(texts[i], FChart);
                label->setFont(font);
                label->setBrush(FLabels);
                const QRectF box = label->boundingRect();
                const QPointF at = FChart->mapToPosition(QPointF(FPlot.ValueMin, double(i)), FSeries);
                label->setPos(plot.left() - 6 - box.width(), at.y() - box.height() / 2.0);
                FOwnLabels << label;
                FOwnLabelOf[int(i)] = FPlot.Categories[i];
            }
        } else if (own) {
            const int step = std::max(1, int(std::ceil(double(widest + 8) / slot)));
            for (qsizetype i = 0; i < count; i += step) {
                auto* label = new QGraphicsSimpleTextItem(FPlot.Categories[i], FChart);
                label->setFont(font);
                label->setBrush(FLabels);
                const QPointF at = FChart->mapToPosition(QPointF(double(i), FPlot.ValueMin), FSeries);
                label->setPos(at.x() - metrics.horizontalAdvance(FPlot.Categories[i]) / 2.0, plot.bottom() + 5);
                FOwnLabels << label;
                FOwnLabelOf[int(i)] = FPlot.Categories[i];
            }
        }
        if (FChart->margins() != margins) FChart->setMargins(margins);
        ThinValueLabels();
        FThinning = false;
    }

    // The value axis's labels where each has its room: the axis cuts a label
    // taller (or, lying down, wider) than its share of the axis to "...":
    // every n-th tick keeps its label then, from the first.
    void ThinValueLabels() {
        const qsizetype count = FPlot.ValueTicks.size();
        if (!FValueAxis || count == 0) return;
        const QRectF plot = FChart->plotArea();
        const double extent = FPlot.Horizontal ? plot.width() : plot.height();
        if (extent <= 0) return;
        const QFontMetrics metrics(FValueAxis->labelsFont());
        int need = metrics.height();
        if (FPlot.Horizontal)
            for (const auto& tick : FPlot.ValueTicks) need = std::max(need, metrics.horizontalAdvance(tick.first) + 8);
        constexpr int kPadding = 2 * 5;
        int step = 1;
        while (step < count) {
            const qsizetype shown = (count + step - 1) / step;
            if (extent / double(shown + 1) - kPadding >= need) break;
            ++step;
        }
        SetValueTicks(step);
    }

    void SetValueTicks(int aStep) {
        if (aStep == FValueStep) return;
        FValueStep = aStep;
        for (const QString& l : FValueAxis->categoriesLabels()) FValueAxis->remove(l);
        for (qsizetype i = 0; i < FPlot.ValueTicks.size(); i += aStep) FValueAxis->append(FPlot.ValueTicks[i].first, FPlot.ValueTicks[i].second);
    }

    // aText on as many lines as it needs to keep within aRoom, broken at
    // its words (a word longer than the room keeps a line of its own).
    static QString WrappedLabel(const QFontMetrics& aMetrics, const QString& aText, int aRoom) {
        if (aMetrics.horizontalAdvance(aText) <= aRoom) return aText;
        QStringList lines;
        QString line;
        for (const QString& word : aText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && aMetrics.horizontalAdvance(longer) > aRoom) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) lines << line;
        return lines.join(QLatin1Char('\n'));
    }

    // The share of the chart's width an axis on the left may take before
    // Qt Charts cuts its labels (kept below its own limit).
    static constexpr double kAxisShare = 0.3;
    bool FThinning = false;
    int FValueStep = 0;  // every n-th value tick labelled; 0 before the first
    QList<QGraphicsSimpleTextItem*> FOwnLabels;  // owned by the chart
    QHash<int, QString> FOwnLabelOf;              // category -> the label written for it
    QChart* FChart = nullptr;
    QChartView* FView = nullptr;
    QAbstractBarSeries* FSeries = nullptr;
    QBarCategoryAxis* FCategoryAxis = nullptr;
    QCategoryAxis* FValueAxis = nullptr;
    bool FAxesHorizontal = false;
    QHash<QBarSet*, int> FSetOf;
    TBarPlot FPlot;
    QColor FLabels = QColor(0x23, 0x2B, 0x31), FGrid = QColor(0xE5, 0xE5, 0xE5);
    std::function<void(int, int, bool)> FHovered;
    std::function<void(int, int)> FClicked;
};

class TBarChartHolder : public QObject {
public:
    TBarChartHolder(QObject* aParent, TQtBarChart* aChart) : QObject(aParent), FChart(aChart) {}
    ~TBarChartHolder() override { delete FChart; }

private:
    TQtBarChart* FChart;
};

iBarChart* ChartsCreateBar(QWidget* aParent, const QString& aName) {
    auto* chart = new TQtBarChart(aParent, aName);
    new TBarChartHolder(chart->View(), chart);
    return chart;
}

const TChartsModule kChartsModule{VantorModuleVersion, &ChartsCreate, &ChartsCreateBar};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_charts() { return &kChartsModule; }
