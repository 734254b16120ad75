/*
 * Builds the measurements panel and feeds its line charts from the view model. The constructor
 * asks the charts module for one chart per entry of the view model's Charts() and keeps them by
 * name in FCharts, where the later steps look them up. LoadData starts a load; the Cleared signal
 * locks and empties the panel, and Loaded recolours and refills the charts and unlocks it. Styling
 * and filling run through ChartPrepare, both after a load and once at construction. Without the
 * charts module FCharts stays empty and those steps find nothing to draw on.
 */
#include "Frame.AsstChart.h"

#include "Frame.DateBox.h"

#include "Module.Loader.h"
#include "Ui.Style.h"
#include "ViewModel.AsstChart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QSet>

#include <cmath>

namespace {

constexpr int kAsstChartHeight = 220;
// Bottom-axis labels shown at most; the others stay on their points' marks.
constexpr int kAsstChartMaxLabels = 12;

// Returns the page inside the scroll area, not the scroll area itself, because charts are added to
// the page's layout. The tab widget owns the scroll area, which in turn owns the page. The top
// alignment keeps a few charts from spreading over a tall tab.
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

// A text that gives no valid colour yields aFallback, so callers need no check of their own.
QColor AsstChartColor(const QString& aText, const QColor& aFallback) {
    const QColor c = TAppStyle::ColorOf(aText);
    return c.isValid() ? c : aFallback;
}

}  // namespace

// The view model comes first, in the initialiser list, since the charts are made from its list.
// The charts must exist before SetColor, ChartPrepare and ShowLegend, which work through FCharts.
TFrameAsstChart::TFrameAsstChart(QWidget* aOwner, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMAsstChart(new TViewModelAsstChart(this)), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("frmAsstChart"));
    // A child widget does not paint its palette's Window colour by itself; without this the colour
    // set below would not show.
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
    // The order is that of the tabs: the chosen index is passed to LoadData as the tab index. The
    // combo has no handler, so a new choice takes effect with the next refresh.
    cmbChartType->addItems({QStringLiteral("Composição"), QStringLiteral("Perimetros"), QStringLiteral("Dados Analíticos")});
    cmbChartType->setCurrentIndex(0);
    cmbChartType->setMinimumWidth(180);
    lblAsstDate = new QLabel(QStringLiteral("Registado entre"), lytPanel);
    lblAsstDate->setObjectName(QStringLiteral("lblAsstDate"));
    dteStart = new TDateEdit(lytPanel);
    dteStart->setObjectName(QStringLiteral("dteStart"));
    dteEnd = new TDateEdit(lytPanel);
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
    // Indexed below by int(c.Tab), so the order here must follow the values of that enumeration.
    QWidget* tabs[3] = {AsstChartTab(tcFassChart, "tiComposition"), AsstChartTab(tcFassChart, "tiPerimeter"),
                        AsstChartTab(tcFassChart, "tiCardio")};
    lay->addWidget(tcFassChart, 1);

    // The charts are the charts module's, loaded with the first panel;
    // without it each tab says why.
    QString missing;
    if (const TChartsModule* charts = TModuleLoader::Api<TChartsModule>(&missing)) {
        for (const TAsstChart& c : FVMAsstChart->Charts()) AddChart(*charts, tabs[int(c.Tab)], c);
    } else {
        for (QWidget* tab : tabs) {
            auto* label = new QLabel(missing, tab);
            label->setObjectName(QStringLiteral("lblChartsMissing"));
            label->setWordWrap(true);
            tab->layout()->addWidget(label);
        }
    }
    SetColor(TViewModelAsstChart::GraphColor1(), TViewModelAsstChart::GraphColor2());
    ChartPrepare();
    // The legend stays hidden until OnLoaded reports a first success; a later failure does not
    // hide it again.
    ShowLegend(false);

    // The period: the last 12 months to today.
    const QDate today = TDateTime::Today().Date();
    dteEnd->setDate(today);
    // addMonths keeps the day where it exists and otherwise takes the month's last one: 29-02-2024
    // gives 28-02-2023.
    dteStart->setDate(today.addMonths(-12));

    connect(btnRefreshData, &QPushButton::clicked, this, [this] { btnRefreshDataClick(); });
    connect(FVMAsstChart, &TViewModelAsstChart::Cleared, this, [this] { OnCleared(); });
    connect(FVMAsstChart, &TViewModelAsstChart::Loaded, this,
            [this](bool aOk, const QString& aError) { OnLoaded(aOk, aError); });
    WatchTasks(&FVMAsstChart->Tasks());
}

TFrameAsstChart::~TFrameAsstChart() = default;

// FCharts holds plain pointers and deletes nothing. Names must be unique: a second chart of the
// same name would replace the first in the hash, leaving that one on its tab but out of reach of
// Clear, StyleChart and FillChart.
void TFrameAsstChart::AddChart(const TChartsModule& aModule, QWidget* aTab, const TAsstChart& aChart) {
    QList<QPair<QString, QString>> series;
    for (const TAsstChartSeries& s : aChart.Series) series.append({s.Name, s.Text});
    iLineChart* chart = aModule.Create(aTab, aChart.Name, series, kAsstChartHeight);
    aTab->layout()->addWidget(chart->Widget());
    FCharts.insert(aChart.Name, chart);
}

// An unknown name also gives null, as QHash::value returns a null pointer for a key it lacks.
QChartView* TFrameAsstChart::ChartView(const QString& aName) const {
    iLineChart* chart = FCharts.value(aName);
    return chart ? chart->View() : nullptr;
}

int TFrameAsstChart::TabIndex() const { return tcFassChart->currentIndex(); }

bool TFrameAsstChart::IsLoading() const { return FVMAsstChart->IsLoading(); }

// The loading test comes before anything is stored, so a dropped call leaves the member and the
// tab as they were. An index outside the tabs, such as -1 or 3, keeps the current tab but still
// loads.
void TFrameAsstChart::LoadData(TGender aGender, qint32 aAge, qint32 aMemberId, int aTabIndex) {
    if (FVMAsstChart->IsLoading()) return;
    FGender = aGender;
    FAge = aAge;
    FMemberId = aMemberId;
    if (aTabIndex >= 0 && aTabIndex < tcFassChart->count()) {
        tcFassChart->setCurrentIndex(aTabIndex);
        // The kind shown is the kind chosen, so "Atualizar" keeps it.
        cmbChartType->setCurrentIndex(aTabIndex);
    }
    const TDateTime start = TDateTime::FromDate(dteStart->date());
    const TDateTime end = TDateTime::FromDate(dteEnd->date());
    FVMAsstChart->Load(aMemberId, start, end);
}

// Repeats LoadData with the member kept from the last call; the combo's index is what switches the
// tab.
void TFrameAsstChart::btnRefreshDataClick() {
    if (FVMAsstChart->IsLoading()) return;
    LoadData(FGender, FAge, FMemberId, cmbChartType->currentIndex());
}

// Disabling lytPanel takes the dates, the combo and the button with it, so the user cannot change
// the period until OnLoaded enables them.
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
    // Done after a failure too, or the user could not change the dates and try again.
    lytPanel->setEnabled(true);
}

void TFrameAsstChart::ClearChart() {
    for (iLineChart* c : std::as_const(FCharts)) c->Clear();
}

void TFrameAsstChart::ShowLegend(bool pVisible) {
    FLegendVisible = pVisible;
    for (iLineChart* c : std::as_const(FCharts)) c->SetLegendVisible(pVisible);
}

// A series gets the second colour only if its text equals pColor2 exactly; any other text, even a
// different spelling of the same colour, gets the first.
void TFrameAsstChart::SetColor(const QString& pColor1, const QString& pColor2) {
    const QColor c1 = AsstChartColor(pColor1, QColor(0x23, 0x2B, 0x31));
    const QColor c2 = AsstChartColor(pColor2, QColor(0xB7, 0xB7, 0xB7));
    for (const TAsstChart& c : FVMAsstChart->Charts()) {
        iLineChart* chart = FCharts.value(c.Name);
        if (!chart) continue;
        QList<QColor> colors;
        for (const TAsstChartSeries& s : c.Series) colors << (s.Color == pColor2 ? c2 : c1);
        chart->SetSeriesColors(colors);
    }
}

// A name lacking either its data or its chart is skipped, so a missing module leaves nothing to do
// here. Filling also sets each chart's visibility, which is why the page heights are worked out
// after this loop.
void TFrameAsstChart::ChartPrepare() {
    for (const QString& name : TViewModelAsstChart::PrepareOrder()) {
        const TAsstChart* c = FVMAsstChart->Chart(name);
        iLineChart* chart = FCharts.value(name);
        if (!c || !chart) continue;
        StyleChart(*chart, *c);
        FillChart(*chart, *c);
    }
    // Charts shown or hidden change the height of their tab's column at
    // once, not when the scroll area next hears of it (it would stack the
    // charts over one another meanwhile).
    for (int i = 0; i < tcFassChart->count(); ++i) {
        auto* scroll = qobject_cast<QScrollArea*>(tcFassChart->widget(i));
        QWidget* page = scroll ? scroll->widget() : nullptr;
        if (!page || !page->layout()) continue;
        // Drops the sizes the layout has cached; otherwise minimumSize() could still count a chart
        // that has just been hidden.
        page->layout()->invalidate();
        page->setMinimumHeight(page->layout()->minimumSize().height());
    }
}

void TFrameAsstChart::StyleChart(iLineChart& aChart, const TAsstChart& aData) {
    const QColor c1 = AsstChartColor(TViewModelAsstChart::GraphColor1(), QColor(0x23, 0x2B, 0x31));
    const QColor c2 = AsstChartColor(TViewModelAsstChart::GraphColor2(), QColor(0xB7, 0xB7, 0xB7));
    const QColor background = TAppStyle::SettingColor("FormBackgroundColor", Qt::white);
    const QColor font = TAppStyle::SettingColor("FormFontColor", Qt::black);
    // This one chart gets an invalid QColor in place of the second background, and the second
    // graph colour where the others get the font colour.
    if (aData.Name != QLatin1String("chrtWaistHip"))
        aChart.Style(c1, c2, background, TAppStyle::SettingColor("FormBackground2Color", background), 8, font);
    else
        aChart.Style(c1, c2, background, QColor(), 0, c2);
}

void TFrameAsstChart::FillChart(iLineChart& aChart, const TAsstChart& aData) {
    TChartPlot plot;
    // The bottom axis: one category label per point, thinned to a readable
    // number; labels must be unique, so a repeated date gets an invisible mark.
    const QStringList labels = aData.Labels();
    // The step between labels, rounded up: 12 labels give 1, 13 give 2 (7 shown), 30 give 3 (10
    // shown). The division must be in double, as 13 / 12 in integers is 1 and would show all 13.
    const int every = std::max(1, int(std::ceil(double(labels.size()) / kAsstChartMaxLabels)));
    QSet<QString> used;
    for (int i = 0; i < labels.size(); i += every) {
        // Marks are added until the text is new, so a third equal label ends in two of them.
        QString l = labels[i];
        while (used.contains(l)) l += QChar(0x200B);
        used.insert(l);
        plot.XLabels << l;
        // The index before thinning, so a label stays with its own point: with a step of 3 the
        // second label sits at 3, not at 1.
        plot.XLabelAt << i;
    }
    const int n = aData.PointCount();
    plot.XMin = -0.5;
    // Half a step of room at each end: 5 points give -0.5 to 4.5. The floor of 1 keeps the axis
    // from shrinking for none or one point, which get -0.5 to 1.5 like two points.
    plot.XMax = std::max(n - 1, 1) + 0.5;
    // The value axis: the view model's round ticks, every one labelled.
    plot.YMin = aData.AxisMin;
    // The chart adds the step up from the first tick: a hair over the last
    // one keeps it on the axis (0.8 + 0.05 + 0.05 lands past 0.9).
    plot.YMax = aData.AxisMax + aData.AxisStep * 1e-9;
    plot.TickAnchor = aData.AxisMin;
    plot.TickInterval = aData.AxisStep;
    // Only %1 is replaced, leaving a printf format: 2 decimals give "%.2f".
    plot.YLabelFormat = QStringLiteral("%.%1f").arg(aData.AxisDecimals);
    const QColor c1 = AsstChartColor(TViewModelAsstChart::GraphColor1(), QColor(0x23, 0x2B, 0x31));
    const QColor c2 = AsstChartColor(TViewModelAsstChart::GraphColor2(), QColor(0xB7, 0xB7, 0xB7));
    for (const TAsstChartSeries& s : aData.Series) {
        TChartSeriesPlot series;
        series.Points.reserve(qsizetype(s.Points.size()));
        series.PointColors.reserve(qsizetype(s.Points.size()));
        for (const TAsstChartPoint& p : s.Points) {
            series.Points << QPointF(p.X, p.Y);
            // Compared as text first, so that a second graph colour that cannot be read still
            // becomes c2's fallback and not c1. PointColors must get one entry per point, in the
            // same order as Points.
            series.PointColors << (p.Color == TViewModelAsstChart::GraphColor2() ? c2 : AsstChartColor(p.Color, c1));
        }
        plot.Series.push_back(std::move(series));
    }
    aChart.Fill(plot);
    aChart.Widget()->setVisible(aData.Visible);
}

// The container passed in is ignored: the host is told the panel's own parent. Without a host
// nothing happens.
void TFrameAsstChart::DestroyFrame(QWidget* aContainer) {
    Q_UNUSED(aContainer);
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}
