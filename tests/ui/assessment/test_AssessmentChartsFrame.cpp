// The panel "Medições" offscreen against the stand-in, as a host uses it:
// made idle with the last twelve months, loaded for the seeded member whose
// physical and nutrition assessments take turns, "Atualizar" with another
// kind, a second load while one runs, a lost connection, the close request
// passed on to the host, and every chart's value axis with round ticks
// around its points.

#include "AssessmentsTestSupport.h"

#include "Frame.AsstChart.h"
#include "Module.Loader.h"
#include "Ui.Style.h"
#include "ViewModel.AsstChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <limits>

#include "SysVarRestConnection.h"

namespace {

using namespace AssessmentsTest;

class TChartsTestHost : public iDestroyFrame {
public:
    QList<QWidget*> Asked;
    void DestroyFrame(QWidget* aContainer) override { Asked << aContainer; }
};

class AssessmentChartsFrame : public TAssessmentsStandIn {
protected:
    void SetUp() override {
        TAssessmentsStandIn::SetUp();
        TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
        FOwner = std::make_unique<QWidget>();
        FOwner->resize(1200, 800);
        FFrame = new TFrameAsstChart(FOwner.get(), &FHost);
    }
    void TearDown() override {
        FOwner.reset();
        TAssessmentsStandIn::TearDown();
    }
    static qint32 S00004() {
        return qint32(Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00004'")));
    }
    template <typename T>
    T* Child(const char* aName) const {
        T* w = FFrame->findChild<T*>(QString::fromLatin1(aName));
        EXPECT_TRUE(w) << aName;
        return w;
    }
    QXYSeries* Series(const char* aChart, const char* aSeries) const {
        QChartView* view = FFrame->ChartView(QString::fromLatin1(aChart));
        if (!view) {
            ADD_FAILURE() << aChart;
            return nullptr;
        }
        for (QAbstractSeries* s : view->chart()->series())
            if (s->objectName() == QLatin1String(aSeries)) return qobject_cast<QXYSeries*>(s);
        ADD_FAILURE() << aSeries;
        return nullptr;
    }
    QStringList AxisLabels(const char* aChart) const {
        const auto axes = FFrame->ChartView(QString::fromLatin1(aChart))->chart()->axes(Qt::Horizontal);
        auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
        return axis ? axis->categoriesLabels() : QStringList();
    }
    void Load(int aTab = 0) {
        FFrame->LoadData(TGender::Female, 40, S00004(), aTab);
        ASSERT_TRUE(WaitForTasks(20000));
        ASSERT_FALSE(FFrame->IsLoading());
    }

    TChartsTestHost FHost;
    std::unique_ptr<QWidget> FOwner;
    TFrameAsstChart* FFrame = nullptr;
};

TEST_F(AssessmentChartsFrame, MadeIdleWithTheLastTwelveMonthsAndEveryChartInItsTab) {
    EXPECT_EQ(Child<QDateEdit>("dteEnd")->date(), QDate(2026, 1, 5));
    EXPECT_EQ(Child<QDateEdit>("dteStart")->date(), QDate(2025, 1, 5));
    auto* kind = Child<QComboBox>("cmbChartType");
    ASSERT_EQ(kind->count(), 3);
    EXPECT_EQ(kind->itemText(1), QStringLiteral("Perimetros"));
    EXPECT_EQ(kind->currentIndex(), 0);
    EXPECT_EQ(Child<QPushButton>("btnRefreshData")->text(), QStringLiteral("Atualizar"));
    EXPECT_EQ(TTaskRunner::Outstanding(), 0) << "nothing loads before the host asks";
    EXPECT_FALSE(FFrame->LegendVisible());
    struct TCase {
        const char* Chart;
        const char* Tab;
    };
    const TCase cases[] = {{"chrtWeight", "tiComposition"}, {"chrtBasalMetabolicRate", "tiComposition"},
                           {"chrtWHR", "tiPerimeter"},      {"chrtThigh", "tiPerimeter"},
                           {"chrtRestHeartRate", "tiCardio"}};
    for (const TCase& c : cases) {
        QChartView* view = FFrame->ChartView(QString::fromLatin1(c.Chart));
        ASSERT_TRUE(view) << c.Chart;
        auto* tab = Child<QScrollArea>(c.Tab);
        ASSERT_TRUE(tab);
        EXPECT_TRUE(tab->widget()->isAncestorOf(view)) << c.Chart;
        EXPECT_EQ(view->height(), 220);
    }
}

TEST_F(AssessmentChartsFrame, LoadsTheMembersTurnsOfBothKindsAndShowsTheTabAsked) {
    Child<QDateEdit>("dteStart")->setDate(QDate(2023, 6, 1));
    Load(2);
    EXPECT_EQ(Child<QTabWidget>("tcFassChart")->currentIndex(), 2);
    EXPECT_EQ(Child<QComboBox>("cmbChartType")->currentIndex(), 2) << "the kind shown is the kind chosen";
    EXPECT_TRUE(FFrame->LegendVisible());
    EXPECT_TRUE(FFrame->ChartView(QStringLiteral("chrtWeight"))->chart()->legend()->isVisible());
    EXPECT_TRUE(Child<QWidget>("lytPanel")->isEnabled());
    // Seven assessments taking turns; the unweighed nutrition visit has no weight point.
    QString kinds;
    for (const QString& l : FFrame->ViewModel()->Chart(QStringLiteral("chrtBMI"))->Labels()) kinds += l.right(2).left(1);
    EXPECT_EQ(kinds, QStringLiteral("PNPNNPN"));
    ASSERT_TRUE(Series("chrtBMI", "srBMI") && Series("chrtWeight", "srWeight"));
    EXPECT_EQ(Series("chrtBMI", "srBMI")->count(), 7);
    EXPECT_EQ(Series("chrtWeight", "srWeight")->count(), 6);
    EXPECT_EQ(AxisLabels("chrtBMI").size(), 7);
    EXPECT_TRUE(AxisLabels("chrtBMI").front().endsWith(QStringLiteral(" (P)")));
    // Drawn with each point's colour: a left limb's points take the first graph colour.
    const QColor c1 = TAppStyle::ColorOf(TViewModelAsstChart::GraphColor1());
    const QColor c2 = TAppStyle::ColorOf(TViewModelAsstChart::GraphColor2());
    QXYSeries* left = Series("chrtArmRel", "srLeftArmRel");
    QXYSeries* right = Series("chrtArmRel", "srRightArmRel");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->color(), c2);
    EXPECT_EQ(left->pointConfiguration(0).value(QXYSeries::PointConfiguration::Color).value<QColor>(), c1);
    EXPECT_EQ(right->pointConfiguration(3).value(QXYSeries::PointConfiguration::Color).value<QColor>(), c2);
    // A value shown past the form's span widens the axis: BMR up to 10000 holds the seeded ones.
    for (QChartView* view : FFrame->findChildren<QChartView*>())
        EXPECT_FALSE(view->isHidden()) << view->objectName().toStdString() << " has seeded points";

    // The default period holds only the last three visits.
    Child<QDateEdit>("dteStart")->setDate(QDate(2025, 1, 5));
    Load(0);
    EXPECT_EQ(Series("chrtBMI", "srBMI")->count(), 3);
}

// Every evolution chart of the panel labels its value axis with round
// ticks around its own points (a weight line of a few kilos is no flat line
// between "1" and "81"): three of them, every one written, each a
// whole number of steps of 1, 2, 2.5 or 5 times a power of ten.
TEST_F(AssessmentChartsFrame, EveryValueAxisShowsRoundTicksAroundItsPoints) {
    // Shown as its host shows it, at the workspace's size.
    FFrame->resize(1200, 700);
    FOwner->show();
    Child<QDateEdit>("dteStart")->setDate(QDate(2023, 6, 1));
    Load(0);
    int withPoints = 0;
    auto* tabs = Child<QTabWidget>("tcFassChart");
    ASSERT_TRUE(tabs);
    // Each tab looked at, as a person chooses its kind: its charts laid out at their size.
    for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    for (QChartView* view : tabs->widget(tab)->findChildren<QChartView*>()) {
        const std::string name = view->objectName().toStdString();
        const auto axes = view->chart()->axes(Qt::Vertical);
        auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
        ASSERT_TRUE(axis) << name;
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (QAbstractSeries* s : view->chart()->series())
            if (auto* xy = qobject_cast<QXYSeries*>(s))
                for (const QPointF& p : xy->points()) {
                    low = std::min(low, p.y());
                    high = std::max(high, p.y());
                }
        if (!std::isfinite(low)) continue;
        ++withPoints;
        const double step = axis->tickInterval();
        ASSERT_GT(step, 0) << name;
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic) << name;
        EXPECT_DOUBLE_EQ(axis->tickAnchor(), axis->min()) << name;
        const double ticks = (axis->max() - axis->min()) / step + 1;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-6) << name << ": the last tick is the axis' end";
        // The ticks the chart writes, added up from the first as it adds them.
        int written = 0;
        for (double v = axis->tickAnchor(); v <= axis->max(); v += step) ++written;
        EXPECT_EQ(written, std::lround(ticks)) << name << ": a tick left off";
        EXPECT_GE(std::lround(ticks), 3) << name;
        EXPECT_LE(std::lround(ticks), TViewModelAsstChart::MaxAxisTicks) << name;
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 2.5) < 1e-6 ||
                    std::abs(mantissa - 5) < 1e-6)
            << name << ": step " << step;
        EXPECT_NEAR(std::remainder(axis->min(), step), 0, step * 1e-6) << name;
        EXPECT_LE(axis->min(), low) << name;
        EXPECT_GE(axis->max(), high) << name;
        // The ticks the view model chose, none dropped for want of room.
        const TAsstChart* chart = FFrame->ViewModel()->Chart(view->objectName());
        ASSERT_TRUE(chart) << name;
        EXPECT_DOUBLE_EQ(step, chart->AxisStep) << name;
        // Around the points: neither end two steps or more beyond them.
        EXPECT_GT(axis->min(), low - 2 * step) << name;
        EXPECT_LT(axis->max(), high + 2 * step) << name;
    }
    }
    EXPECT_GT(withPoints, 10) << "the seeded member's charts";
    // The weights of the seeded member, a few kilos apart: several labels, none of them 1.
    auto* weight = qobject_cast<QValueAxis*>(FFrame->ChartView(QStringLiteral("chrtWeight"))->chart()->axes(Qt::Vertical).front());
    EXPECT_GT(weight->min(), 1);
}

TEST_F(AssessmentChartsFrame, AtualizarReloadsWithTheKindChosenAndASecondLoadWhileOneRunsIsDropped) {
    Load(0);
    auto* tabs = Child<QTabWidget>("tcFassChart");
    auto* kind = Child<QComboBox>("cmbChartType");
    kind->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0) << "choosing a kind alone changes nothing";
    Child<QDateEdit>("dteStart")->setDate(QDate(2023, 6, 1));
    Child<QPushButton>("btnRefreshData")->click();
    EXPECT_TRUE(FFrame->IsLoading());
    // Another member asked for meanwhile: dropped, the running load stays.
    FFrame->LoadData(TGender::Male, 30, S00004() + 1000, 2);
    EXPECT_EQ(FFrame->MemberId(), S00004());
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Series("chrtBMI", "srBMI")->count(), 7);
    EXPECT_EQ(FFrame->MemberId(), S00004());
}

TEST_F(AssessmentChartsFrame, ALostConnectionLeavesTheChartsEmptyWithTheErrorAndThePanelUsable) {
    Load(0);
    ASSERT_GT(Series("chrtBMI", "srBMI")->count(), 0);
    auto& rest = TSysVarRestConnection::GetInstance();
    struct TPortBack {
        int Port;
        ~TPortBack() { TSysVarRestConnection::GetInstance().SetPort(Port); }
    } back{rest.Port()};
    rest.SetPort(1);  // nothing listens there
    Child<QPushButton>("btnRefreshData")->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(PopupText(*FFrame, TfrFrame::TBasePopup::Error).isEmpty());
    EXPECT_EQ(Series("chrtBMI", "srBMI")->count(), 0);
    EXPECT_EQ(Series("chrtWaistHip", "srWaist")->count(), 0);
    EXPECT_TRUE(Child<QWidget>("lytPanel")->isEnabled());
    EXPECT_FALSE(FFrame->IsLoading());
}

TEST_F(AssessmentChartsFrame, WithoutTheChartsModuleEachTabSaysWhyAndALoadStillEnds) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TModuleLoader::SetFolder(empty.path());
    struct TFolderBack {
        ~TFolderBack() { TModuleLoader::SetFolder(QString()); }
    } back;
    delete FFrame;
    FFrame = new TFrameAsstChart(FOwner.get(), &FHost);
    EXPECT_EQ(FFrame->ChartView(QStringLiteral("chrtWeight")), nullptr);
    const auto labels = FFrame->findChildren<QLabel*>(QStringLiteral("lblChartsMissing"));
    ASSERT_EQ(labels.size(), 3) << "one a tab";
    for (QLabel* l : labels) EXPECT_TRUE(l->text().contains(QStringLiteral("Falta o módulo \"charts\""))) << l->text().toStdString();
    Load(0);
    EXPECT_TRUE(Child<QWidget>("lytPanel")->isEnabled());
    EXPECT_FALSE(FFrame->IsLoading());
}

TEST_F(AssessmentChartsFrame, TheCloseRequestGoesToTheHostWithThePanelsOwner) {
    FFrame->DestroyFrame(FFrame);
    ASSERT_EQ(FHost.Asked.size(), 1);
    EXPECT_EQ(FHost.Asked.front(), FOwner.get());
    TFrameAsstChart alone(nullptr, nullptr);
    alone.DestroyFrame(&alone);  // no host: nothing to tell
}

}  // namespace
