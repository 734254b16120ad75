#include "Frame.AsstChart.h"

#include "Ui.Style.h"
#include "ViewModel.AsstChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QSplineSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <QSet>

#include <cmath>

namespace {

constexpr int kAsstChartHeight = 220;
// Bottom-axis labels shown at most; the others stay on their points' marks.
constexpr int kAsstChartMaxLabels = 12;

QWidget* AsstChartTab(QTabWidget* aTabs, const char* aName) {
    auto* scroll = new QScrollArea(aTabs);
    scroll->setObjectName(QString::fromLatin1(aName));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->setAlignment(Qt::AlignTop);
    scroll->setWidget(page);
    aTabs->addTab(scroll, QString());
    return page;
}

QColor AsstChartColor(const QString& aText, const QColor& aFallback) {
    const QColor c = TAppStyle::ColorOf(aText);
    return c.isValid() ? c : aFallback;
}

// The label step: the form's step, grown while it would crowd the axis;
// a step wider than the whole axis becomes a fifth of it.
double AsstChartTickInterval(double aStep, double aSpan) {
    if (aSpan <= 0) return 1;
    if (aStep <= 0 || aStep > aSpan) {
        const double raw = aSpan / 5;
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        for (double f : {1.0, 2.0, 5.0, 10.0})
            if (f * magnitude >= raw) return f * magnitude;
        return raw;
    }
    double interval = aStep;
    while (aSpan / interval > 8) interval *= 2;
    return interval;
}

}  // namespace

TFrameAsstChart::TFrameAsstChart(QWidget* aOwner, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMAsstChart(new TViewModelAsstChart(this)), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("frmAsstChart"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", pal.color(QPalette::Window)));
    setPalette(pal);
    const QColor font = TAppStyle::SettingColor("FormFontColor");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lytPanel = new QWidget(this);
    lytPanel->setObjectName(QStringLiteral("lytPanel"));
    outer->addWidget(lytPanel);
    auto* lay = new QVBoxLayout(lytPanel);
    lay->setContentsMargins(12, 8, 12, 8);

    lblHeader = new QLabel(QStringLiteral("Medições"), lytPanel);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont headerFont = lblHeader->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.4);
    headerFont.setBold(true);
    lblHeader->setFont(headerFont);
    lay->addWidget(lblHeader);

    auto* bar = new QGridLayout;
    bar->setHorizontalSpacing(12);
    lblMeasure = new QLabel(QStringLiteral("Tipo de medição"), lytPanel);
    lblMeasure->setObjectName(QStringLiteral("lblMeasure"));
    cmbChartType = new QComboBox(lytPanel);
    cmbChartType->setObjectName(QStringLiteral("cmbChartType"));
    cmbChartType->addItems({QStringLiteral("Composição"), QStringLiteral("Perimetros"), QStringLiteral("Dados Analíticos")});
    cmbChartType->setCurrentIndex(0);
    cmbChartType->setMinimumWidth(180);
    lblAsstDate = new QLabel(QStringLiteral("Registado entre"), lytPanel);
    lblAsstDate->setObjectName(QStringLiteral("lblAsstDate"));
    dteStart = new QDateEdit(lytPanel);
    dteStart->setObjectName(QStringLiteral("dteStart"));
    dteEnd = new QDateEdit(lytPanel);
    dteEnd->setObjectName(QStringLiteral("dteEnd"));
    for (QDateEdit* d : {dteStart, dteEnd}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumWidth(130);
    }
    btnRefreshData = new QPushButton(QStringLiteral("Atualizar"), lytPanel);
    btnRefreshData->setObjectName(QStringLiteral("btnRefreshData"));
    bar->addWidget(lblMeasure, 0, 0);
    bar->addWidget(cmbChartType, 1, 0);
    bar->addWidget(lblAsstDate, 0, 1, 1, 2);
    bar->addWidget(dteStart, 1, 1);
    bar->addWidget(dteEnd, 1, 2);
    bar->addWidget(btnRefreshData, 1, 3);
    bar->setColumnStretch(4, 1);
    lay->addLayout(bar);
    for (QWidget* w : std::initializer_list<QWidget*>{lblHeader, lblMeasure, lblAsstDate, dteStart, dteEnd})
        TAppStyle::SetTextColor(w, font);

    tcFassChart = new QTabWidget(lytPanel);
    tcFassChart->setObjectName(QStringLiteral("tcFassChart"));
    tcFassChart->tabBar()->hide();
    tcFassChart->setDocumentMode(true);
    QWidget* tabs[3] = {AsstChartTab(tcFassChart, "tiComposition"), AsstChartTab(tcFassChart, "tiPerimeter"),
                        AsstChartTab(tcFassChart, "tiCardio")};
    lay->addWidget(tcFassChart, 1);

    for (const TAsstChart& c : FVMAsstChart->Charts()) AddChart(tabs[int(c.Tab)], c);
    SetColor(TViewModelAsstChart::GraphColor1(), TViewModelAsstChart::GraphColor2());
    ChartPrepare();
    ShowLegend(false);

    // The period: the last 12 months to today.
    const QDate today = TDateTime::Today().Date();
    dteEnd->setDate(today);
    dteStart->setDate(today.addMonths(-12));

    connect(btnRefreshData, &QPushButton::clicked, this, [this] { btnRefreshDataClick(); });
    connect(FVMAsstChart, &TViewModelAsstChart::Cleared, this, [this] { OnCleared(); });
    connect(FVMAsstChart, &TViewModelAsstChart::Loaded, this,
            [this](bool aOk, const QString& aError) { OnLoaded(aOk, aError); });
    WatchTasks(&FVMAsstChart->Tasks());
}

TFrameAsstChart::~TFrameAsstChart() = default;

void TFrameAsstChart::AddChart(QWidget* aTab, const TAsstChart& aChart) {
    TChartWidgets w;
    w.Chart = new QChart;
    w.Chart->setObjectName(aChart.Name);
    w.Chart->setAnimationOptions(QChart::NoAnimation);
    w.Chart->setMargins(QMargins(4, 2, 4, 2));
    w.Chart->legend()->setAlignment(Qt::AlignTop);
    w.AxisY = new QValueAxis(w.Chart);
    w.AxisX = new QCategoryAxis(w.Chart);
    w.AxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    w.AxisX->setGridLineVisible(false);
    w.Chart->addAxis(w.AxisY, Qt::AlignLeft);
    w.Chart->addAxis(w.AxisX, Qt::AlignBottom);
    for (const TAsstChartSeries& s : aChart.Series) {
        QXYSeries* series = s.FastLine ? new QLineSeries(w.Chart) : new QSplineSeries(w.Chart);
        series->setObjectName(s.Name);
        series->setName(s.Text);
        series->setPointsVisible(true);
        series->setMarkerSize(7);
        series->setPointLabelsVisible(true);
        series->setPointLabelsFormat(QStringLiteral("@yPoint"));
        series->setPointLabelsClipping(false);
        w.Chart->addSeries(series);
        series->attachAxis(w.AxisX);
        series->attachAxis(w.AxisY);
        w.Series.push_back(series);
    }
    w.View = new QChartView(w.Chart, aTab);
    w.View->setObjectName(aChart.Name);
    w.View->setRenderHint(QPainter::Antialiasing);
    w.View->setFixedHeight(kAsstChartHeight);
    aTab->layout()->addWidget(w.View);
    FCharts.insert(aChart.Name, w);
}

QChartView* TFrameAsstChart::ChartView(const QString& aName) const {
    auto it = FCharts.constFind(aName);
    return it == FCharts.cend() ? nullptr : it->View;
}

int TFrameAsstChart::TabIndex() const { return tcFassChart->currentIndex(); }

bool TFrameAsstChart::IsLoading() const { return FVMAsstChart->IsLoading(); }

void TFrameAsstChart::LoadData(TGender aGender, qint32 aAge, qint32 aMemberId, int aTabIndex) {
    if (FVMAsstChart->IsLoading()) return;
    FGender = aGender;
    FAge = aAge;
    FMemberId = aMemberId;
    if (aTabIndex >= 0 && aTabIndex < tcFassChart->count()) tcFassChart->setCurrentIndex(aTabIndex);
    const TDateTime start = TDateTime::FromDate(dteStart->date());
    const TDateTime end = TDateTime::FromDate(dteEnd->date());
    FVMAsstChart->Load(aMemberId, start, end);
}

void TFrameAsstChart::btnRefreshDataClick() {
    if (FVMAsstChart->IsLoading()) return;
    LoadData(FGender, FAge, FMemberId, cmbChartType->currentIndex());
}

void TFrameAsstChart::OnCleared() {
    lytPanel->setEnabled(false);
    ClearChart();
}

void TFrameAsstChart::OnLoaded(bool aOk, const QString& aError) {
    if (aOk) {
        ShowLegend(true);
        SetColor(TViewModelAsstChart::GraphColor1(), TViewModelAsstChart::GraphColor2());
        ChartPrepare();
    } else {
        ShowBaseErrorMessage(aError);
    }
    lytPanel->setEnabled(true);
}

void TFrameAsstChart::ClearChart() {
    for (TChartWidgets& w : FCharts)
        for (QXYSeries* s : w.Series) {
            s->clear();
            s->setPointLabelsVisible(true);
        }
}

void TFrameAsstChart::ShowLegend(bool pVisible) {
    FLegendVisible = pVisible;
    for (TChartWidgets& w : FCharts) w.Chart->legend()->setVisible(pVisible);
}

void TFrameAsstChart::SetColor(const QString& pColor1, const QString& pColor2) {
    const QColor c1 = AsstChartColor(pColor1, QColor(0x23, 0x2B, 0x31));
    const QColor c2 = AsstChartColor(pColor2, QColor(0xB7, 0xB7, 0xB7));
    for (const TAsstChart& c : FVMAsstChart->Charts()) {
        TChartWidgets& w = FCharts[c.Name];
        for (size_t i = 0; i < c.Series.size() && i < w.Series.size(); ++i) {
            const QColor color = c.Series[i].Color == pColor2 ? c2 : c1;
            QXYSeries* s = w.Series[i];
            QPen pen(color, 3);
            s->setPen(pen);
            s->setColor(color);
            s->setPointLabelsColor(color);
        }
    }
}

void TFrameAsstChart::ChartPrepare() {
    for (const QString& name : TViewModelAsstChart::PrepareOrder()) {
        const TAsstChart* c = FVMAsstChart->Chart(name);
        auto it = FCharts.find(name);
        if (!c || it == FCharts.end()) continue;
        StyleChart(*it, *c);
        FillChart(*it, *c);
    }
}

void TFrameAsstChart::StyleChart(TChartWidgets& aWidgets, const TAsstChart& aChart) {
    const QColor c1 = AsstChartColor(TViewModelAsstChart::GraphColor1(), QColor(0x23, 0x2B, 0x31));
    const QColor c2 = AsstChartColor(TViewModelAsstChart::GraphColor2(), QColor(0xB7, 0xB7, 0xB7));
    const QColor background = TAppStyle::SettingColor("FormBackgroundColor", Qt::white);
    const QColor font = TAppStyle::SettingColor("FormFontColor", Qt::black);
    QChart* chart = aWidgets.Chart;
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(aWidgets.AxisX), static_cast<QAbstractAxis*>(aWidgets.AxisY)}) {
        axis->setLabelsBrush(c1);
        axis->setLinePenColor(c2);
    }
    chart->setBackgroundBrush(background);
    aWidgets.View->setBackgroundBrush(background);
    // The legend lists each series in its own colour.
    for (QLegendMarker* m : chart->legend()->markers())
        if (auto* s = qobject_cast<QXYSeries*>(m->series())) m->setLabelBrush(s->color());
    if (aChart.Name != QLatin1String("chrtWaistHip")) {
        chart->setBackgroundPen(QPen(TAppStyle::SettingColor("FormBackground2Color", background), 8));
        aWidgets.AxisY->setGridLinePen(QPen(font, 1, Qt::DotLine));
    } else {
        aWidgets.AxisY->setGridLinePen(QPen(c2, 1, Qt::DotLine));
    }
}

void TFrameAsstChart::FillChart(TChartWidgets& aWidgets, const TAsstChart& aChart) {
    // The bottom axis: one category label per point, thinned to a readable
    // number; labels must be unique, so a repeated date gets an invisible mark.
    QCategoryAxis* x = aWidgets.AxisX;
    for (const QString& l : x->categoriesLabels()) x->remove(l);
    const QStringList labels = aChart.Labels();
    const int every = std::max(1, int(std::ceil(double(labels.size()) / kAsstChartMaxLabels)));
    QSet<QString> used;
    for (int i = 0; i < labels.size(); i += every) {
        QString l = labels[i];
        while (used.contains(l)) l += QChar(0x200B);
        used.insert(l);
        x->append(l, i);
    }
    const int n = aChart.PointCount();
    x->setRange(-0.5, std::max(n - 1, 1) + 0.5);

    QValueAxis* y = aWidgets.AxisY;
    y->setRange(aChart.AxisMin, aChart.AxisMax);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(aChart.LeastMin);
    y->setTickInterval(AsstChartTickInterval(aChart.Step, aChart.AxisMax - aChart.AxisMin));
    y->setLabelFormat(aChart.Step >= 1 && aChart.AxisMax - aChart.AxisMin >= 5 ? QStringLiteral("%.0f")
                                                                              : QStringLiteral("%.2f"));

    const QColor c1 = AsstChartColor(TViewModelAsstChart::GraphColor1(), QColor(0x23, 0x2B, 0x31));
    const QColor c2 = AsstChartColor(TViewModelAsstChart::GraphColor2(), QColor(0xB7, 0xB7, 0xB7));
    for (size_t i = 0; i < aChart.Series.size() && i < aWidgets.Series.size(); ++i) {
        const TAsstChartSeries& s = aChart.Series[i];
        QList<QPointF> points;
        points.reserve(qsizetype(s.Points.size()));
        QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> config;
        for (const TAsstChartPoint& p : s.Points) {
            points << QPointF(p.X, p.Y);
            config[int(p.X)][QXYSeries::PointConfiguration::Color] =
                p.Color == TViewModelAsstChart::GraphColor2() ? c2 : AsstChartColor(p.Color, c1);
        }
        QXYSeries* series = aWidgets.Series[i];
        series->clearPointsConfiguration();
        series->replace(points);
        series->setPointsConfiguration(config);
    }
    aWidgets.View->setVisible(aChart.Visible);
}

void TFrameAsstChart::DestroyFrame(QWidget* aContainer) {
    Q_UNUSED(aContainer);
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}
