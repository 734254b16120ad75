// The evolution charts' rules, headless on assessments made in the test:
// the merge by date with its labels, the points each chart leaves out and
// the charts that hide without any, the lean-mass methods, the value axes
// (round ticks around each chart's points, its table's span without any),
// and the colours of series and points.

#include "DB.Schema.h"
#include "Sys.DateTime.h"
#include "ViewModel.AsstChart.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// These tests hand-build physical and nutrition assessments in memory and check the chart data the
// view model derives from them, without a widget, server or task. A fixture test adds records to a
// shared list; Build sorts that list by date and passes it on with a body-mass table and two graph
// colours, and the result is read through Find and Ys. Records must therefore be added, and their
// measures changed, before Build runs. The axis scale and the order of preparation need no records
// and are tested as plain functions.
const QString kChartsC1 = QStringLiteral("$FF232B31");
const QString kChartsC2 = QStringLiteral("$FFB7B7B7");

// Measures of a person; a test changes what it looks at.
template <typename TMeas>
void ChartsTestMeasures(TMeas* m) {
    // Each value here is above zero, so an unchanged record gives a point in every chart, and a
    // test gets a missing point only by zeroing something itself. Weight 80 and height 1.8 give a
    // body-mass index of 80 / 3.24 = 24.69. Fat, lean and water shares are left to the caller,
    // because the two kinds of measures name those fields differently.
    m->SetWeight(80);
    m->SetHeight(1.8);
    m->SetBodyMuscleMass(35);
    m->SetBodyBoneMass(3);
    m->SetVisceralFat(8);
    m->SetMetabolicAge(40);
    m->SetBasalMetabolicRate(1700);
    m->SetBloodPressureSys(125);
    m->SetBloodPressureDia(80);
    m->SetRestHeartRate(65);
    m->SetPerimNeck(38);
    m->SetPerimShoulder(115);
    m->SetPerimChest(100);
    m->SetPerimWaist(90);
    m->SetPerimAbdomen(92);
    m->SetPerimHip(100);
    m->SetPerimRightArmRel(30);
    m->SetPerimLeftArmRel(29);
    m->SetPerimRightArmCon(33);
    m->SetPerimLeftArmCon(32);
    m->SetPerimRightLowerArm(26);
    m->SetPerimLeftLowerArm(25);
    m->SetPerimRightThigh(56);
    m->SetPerimLeftThigh(55);
    m->SetPerimRightCalf(37);
    m->SetPerimLeftCalf(36);
}

// Holds one test's assessments of both kinds. Physical and Nutrition add a record and also return
// it, so that a test can alter single measures before it calls Build.
class AssessmentChartsRules : public ::testing::Test {
protected:
    TFAsst* Physical(const QDate& aDate, int aMethod = 1) {
        auto* a = FArena.Make<TFAsst>();
        // The hour never reaches a label, which shows the day alone; it only gives the record a
        // time within its day.
        a->SetFitAsstDate(TDateTime::FromDate(aDate).AddHours(10));
        a->SetFBMMethId(aMethod);
        auto* m = FArena.Make<TFaMeasu>();
        ChartsTestMeasures(m);
        // With weight 80 these shares make a fat mass of 16. Lean 80 % is the exact complement of
        // fat 20 %, so both ways of computing lean mass would agree on 64; a test that must tell
        // them apart has to change one of the two.
        m->SetFBMPercent(20);
        m->SetLBMPercent(80);
        m->SetBWPercent(55);
        a->SetFaMeasuId(m);
        FList.push_back(a);
        return a;
    }
    // The nutrition twin of Physical. Its fat, lean and water shares differ from the physical ones
    // on purpose of comparison: in a merged series 25 among 20s shows which kind a point came
    // from.
    TNutAsst* Nutrition(const QDate& aDate, int aMethod = 1) {
        auto* a = FArena.Make<TNutAsst>();
        a->SetNutAsstDate(TDateTime::FromDate(aDate).AddHours(9));
        a->SetFBMMethId(aMethod);
        auto* m = FArena.Make<TNutMeas>();
        ChartsTestMeasures(m);
        m->SetBodyFatMass(25);
        m->SetBodyLowMass(75);
        m->SetBodyWater(50);
        a->SetNutMeasId(m);
        FList.push_back(a);
        return a;
    }
    std::vector<TAsstChart> Build() {
        // Sorts the member list itself, not a copy, so FList is in date order afterwards. Tests
        // may add records in whatever order suits them.
        TViewModelAsstChart::SortByDate(FList);
        return TViewModelAsstChart::BuildCharts(FList, BMITable(), kChartsC1, kChartsC2);
    }
    static const TLevelList& BMITable() {
        // Loaded on first use and then shared by the tests of this fixture, so it must be treated
        // as read-only.
        static TLevelList table;
        if (table.empty()) TAssessment::LoadBMIRefTable(table);
        return table;
    }
    // Returns a reference into aCharts, so the vector must outlive its use. Passing a temporary,
    // as in Find(Build(), ...), works only within that one expression.
    static const TAsstChart& Find(const std::vector<TAsstChart>& aCharts, const char* aName) {
        for (const TAsstChart& c : aCharts)
            if (c.Name == QLatin1String(aName)) return c;
        ADD_FAILURE() << "no chart " << aName;
        // An unknown name is recorded as a failure, and the caller still gets a valid, empty chart
        // to refer to.
        static const TAsstChart none;
        return none;
    }
    // Copies the Y values out in point order, so the result does not depend on the charts staying
    // alive. An empty result alone may mean a series without points; a series that does not exist
    // is reported as a failure too.
    static std::vector<double> Ys(const TAsstChart& aChart, const char* aSeries) {
        std::vector<double> ys;
        const TAsstChartSeries* s = aChart.FindSeries(QString::fromLatin1(aSeries));
        if (!s) {
            ADD_FAILURE() << "no series " << aSeries;
            return ys;
        }
        for (const TAsstChartPoint& p : s->Points) ys.push_back(p.Y);
        return ys;
    }

    TObjectArena FArena;
    // Plain pointers to the records made in FArena, with both kinds mixed under their common base.
    // Clearing the list takes the records out of the next Build.
    std::vector<TDBObject*> FList;
};

// The 16 of the 26 charts that disappear when they have no point. A new chart that hides this way
// belongs here, and one that stays visible changes the count of ten in the test that uses this
// list.
const QStringList kChartsHiddenWhenEmpty = {
    QStringLiteral("chrtWeight"),  QStringLiteral("chrtMetabolicAge"), QStringLiteral("chrtBasalMetabolicRate"),
    QStringLiteral("chrtWaistHip"), QStringLiteral("chrtNeck"),         QStringLiteral("chrtShoulder"),
    QStringLiteral("chrtChest"),   QStringLiteral("chrtAbdomen"),      QStringLiteral("chrtArmCon"),
    QStringLiteral("chrtArmRel"),  QStringLiteral("chrtCalf"),         QStringLiteral("chrtLowerArm"),
    QStringLiteral("chrtThigh"),   QStringLiteral("chrtRestHeartRate"), QStringLiteral("chrtBloodPressureSys"),
    QStringLiteral("chrtBloodPressureDia")};

// The records are added out of order and across a year's end, so sorting by the label text, where
// "01-03-2024" would come first, could not pass.
TEST_F(AssessmentChartsRules, BothKindsMergeByDateWithTheirLabelsOnTheFirstSeriesOnly) {
    Physical(QDate(2024, 3, 1));
    Nutrition(QDate(2024, 2, 15));
    Physical(QDate(2023, 12, 31));
    const auto charts = Build();
    ASSERT_EQ(charts.size(), 26u);
    const QStringList expected = {QStringLiteral("31-12-2023 (P)"), QStringLiteral("15-02-2024 (N)"),
                                  QStringLiteral("01-03-2024 (P)")};
    for (const TAsstChart& c : charts) {
        EXPECT_EQ(c.Labels(), expected) << c.Name.toStdString();
        EXPECT_TRUE(c.Visible) << c.Name.toStdString();
        // Starts at the second series: the first one carries the labels for the whole chart, and
        // the others must leave theirs empty.
        for (size_t s = 1; s < c.Series.size(); ++s)
            for (const TAsstChartPoint& p : c.Series[s].Points) EXPECT_TRUE(p.Label.isEmpty()) << c.Name.toStdString();
        // X is the position in the sorted list, not a distance in time. The 46 days between the
        // first two records and the 15 days between the last two both count as one.
        for (const TAsstChartSeries& s : c.Series)
            for (size_t i = 0; i < s.Points.size(); ++i) EXPECT_EQ(s.Points[i].X, double(i));
    }
    // The kind's own fields: fat from FBMPercent (P) and BodyFatMass (N).
    EXPECT_EQ(Ys(Find(charts, "chrtFBMPercent"), "srFbmPercent"), (std::vector<double>{20, 25, 20}));
    EXPECT_EQ(Ys(Find(charts, "chrtBWPercent"), "srBWPercent"), (std::vector<double>{55, 50, 55}));
    // Fat mass is weight times the fat share: 80 × 20 % = 16 for the physical records and 80 × 25
    // % = 20 for the nutrition one.
    EXPECT_EQ(Ys(Find(charts, "chrtFBM"), "srFBM"), (std::vector<double>{16, 20, 16}));
    EXPECT_EQ(Ys(Find(charts, "chrtBMI"), "srBMI"), (std::vector<double>{24.69, 24.69, 24.69}));
    // Limb charts: the right side is filled first and carries the labels.
    EXPECT_EQ(Find(charts, "chrtArmCon").Series.front().Name, QStringLiteral("srRightArmCon"));
    EXPECT_EQ(Find(charts, "chrtWaistHip").Series.front().Name, QStringLiteral("srHip"));
}

TEST_F(AssessmentChartsRules, PointsLeftOutAndChartsHiddenFollowEachChartsRule) {
    // No assessment: the charts that hide without points hide, the other ten stay, empty.
    {
        // This Build has to come before the first record is added below. Its own block lets the
        // later result use the same name.
        const auto charts = Build();
        QStringList hidden;
        int shownEmpty = 0;
        for (const TAsstChart& c : charts) {
            EXPECT_EQ(c.PointCount(), 0);
            if (!c.Visible) hidden << c.Name;
            else ++shownEmpty;
        }
        // Compared as sets, so the order of the charts does not matter, but a chart missing from
        // either side does.
        EXPECT_EQ(QSet<QString>(hidden.begin(), hidden.end()), QSet<QString>(kChartsHiddenWhenEmpty.begin(), kChartsHiddenWhenEmpty.end()));
        EXPECT_EQ(shownEmpty, 10);
    }
    // Weight 0: no weight point (the chart hides), while the formulas give 0 points.
    auto* a = Physical(QDate(2024, 5, 2));
    a->FaMeasuId()->SetWeight(0);
    // Waist 80 with hip 0: both points, and a ratio of 0.
    a->FaMeasuId()->SetPerimWaist(80);
    a->FaMeasuId()->SetPerimHip(0);
    // Neck 0 and both calves 0: left out; one arm side 0 still gives a point.
    a->FaMeasuId()->SetPerimNeck(0);
    a->FaMeasuId()->SetPerimRightCalf(0);
    a->FaMeasuId()->SetPerimLeftCalf(0);
    a->FaMeasuId()->SetPerimRightThigh(0);
    a->FaMeasuId()->SetMetabolicAge(0);
    const auto charts = Build();
    struct TCase {
        const char* Chart;
        int Points;
        bool Visible;
    };
    // PointCount counts places along the chart, not the points of all its series: chrtWaistHip has
    // one point in each of two series and still counts 1.
    const TCase cases[] = {
        {"chrtWeight", 0, false},   {"chrtBMI", 1, true},       {"chrtFBM", 1, true},        {"chrtLBM", 1, true},
        {"chrtFBMPercent", 1, true}, {"chrtWHR", 1, true},      {"chrtWaistHip", 1, true},   {"chrtNeck", 0, false},
        {"chrtCalf", 0, false},     {"chrtThigh", 1, true},     {"chrtMetabolicAge", 0, false}, {"chrtBasalMetabolicRate", 1, true},
    };
    for (const TCase& c : cases) {
        const TAsstChart& chart = Find(charts, c.Chart);
        EXPECT_EQ(chart.PointCount(), c.Points) << c.Chart;
        EXPECT_EQ(chart.Visible, c.Visible) << c.Chart;
    }
    EXPECT_EQ(Ys(Find(charts, "chrtBMI"), "srBMI"), std::vector<double>{0});
    EXPECT_EQ(Ys(Find(charts, "chrtFBM"), "srFBM"), std::vector<double>{0});
    EXPECT_EQ(Ys(Find(charts, "chrtLBM"), "srLBM"), std::vector<double>{0});
    // A hip of 0 would be the divisor of the ratio; the expected outcome is a point at 0, not a
    // missing one.
    EXPECT_EQ(Ys(Find(charts, "chrtWHR"), "srWHR"), std::vector<double>{0});
    EXPECT_EQ(Ys(Find(charts, "chrtWaistHip"), "srHip"), std::vector<double>{0});
    EXPECT_EQ(Ys(Find(charts, "chrtWaistHip"), "srWaist"), std::vector<double>{80});
    // The pair is kept or dropped as a whole: with the right thigh at 0 and the left at 55 both
    // sides keep their point, while the calves, both 0, lose theirs.
    EXPECT_EQ(Ys(Find(charts, "chrtThigh"), "srRightThigh"), std::vector<double>{0});
    EXPECT_EQ(Ys(Find(charts, "chrtThigh"), "srLeftThigh"), std::vector<double>{55});
}

// A record whose measures are null must be skipped without taking a label or a place, so of the
// three records only the last one shows up in each chart.
TEST_F(AssessmentChartsRules, AnAssessmentWithoutMeasuresAddsNoPointAnywhere) {
    Physical(QDate(2024, 1, 10))->SetFaMeasuId(nullptr);
    Nutrition(QDate(2024, 1, 20))->SetNutMeasId(nullptr);
    Physical(QDate(2024, 2, 1));
    for (const TAsstChart& c : Build()) {
        EXPECT_EQ(c.PointCount(), 1) << c.Name.toStdString();
        EXPECT_EQ(c.Labels(), QStringList{QStringLiteral("01-02-2024 (P)")}) << c.Name.toStdString();
    }
}

TEST_F(AssessmentChartsRules, LeanMassComesFromTheFatMassForTheSkinfoldMethodsOnly) {
    struct TCase {
        bool Nutrition;
        int Method;
        double Lean;
    };
    // Weight 80, fat 20 %, stored lean 70 %: the skinfold methods give 64
    // (fat mass 16, lean share 80 %), the others LBM(80, 70) = 56.
    const TCase cases[] = {{false, 0, 56}, {false, 1, 56}, {false, 2, 64}, {false, 3, 64},
                           {true, 1, 56},  {true, 2, 64},  {true, 3, 64}};
    for (const TCase& c : cases) {
        // Each case must be charted alone; without this the series would also hold the points of
        // the cases before it.
        FList.clear();
        if (c.Nutrition) {
            auto* n = Nutrition(QDate(2024, 3, 1), c.Method);
            n->NutMeasId()->SetBodyFatMass(20);
            n->NutMeasId()->SetBodyLowMass(70);
        } else {
            auto* p = Physical(QDate(2024, 3, 1), c.Method);
            p->FaMeasuId()->SetFBMPercent(20);
            p->FaMeasuId()->SetLBMPercent(70);
        }
        EXPECT_EQ(Ys(Find(Build(), "chrtLBM"), "srLBM"), std::vector<double>{c.Lean})
            << (c.Nutrition ? "N" : "P") << " method " << c.Method;
    }
}

// A value axis: round ticks (1, 2, 2.5 or 5 times a power of ten), three
// (all a 220-high chart writes), from at or under the lowest value to at or over
// the highest, never under 0 for values that are not negative.
TEST(AssessmentChartScale, RoundTicksAroundTheValues) {
    struct TCase {
        const char* Name;
        double Low, High;
        TAsstChartScale Scale;
    };
    const TCase cases[] = {
        {"weights of a year", 78.4, 81.3, {78, 82, 2, 0}},
        {"the same, given the other way round", 81.3, 78.4, {78, 82, 2, 0}},
        {"one weight alone", 80, 80, {70, 90, 10, 0}},
        {"a waist-hip index", 0.85, 0.9, {0.8, 1, 0.1, 1}},
        {"a single zero", 0, 0, {0, 1, 0.5, 1}},
        {"values across zero", -3, 5, {-10, 10, 10, 0}},
        {"an empty weight chart's table span", 1, 160, {0, 200, 100, 0}},
        {"basal rates", 1500, 1800, {1000, 2000, 500, 0}},
        {"a year's weights of another member", 78.8, 86, {70, 90, 10, 0}},
        {"a body-mass index and a missing weight", 0, 27.76, {0, 40, 20, 0}},
    };
    for (const TCase& c : cases) {
        // No tick limit is passed here, so the default applies. The expected scales all come to
        // three ticks, such as 78, 80, 82 for weights from 78.4 to 81.3.
        const TAsstChartScale s = TViewModelAsstChart::AxisScale(c.Low, c.High);
        EXPECT_EQ(s, c.Scale) << c.Name << ": " << s.Min << ".." << s.Max << " by " << s.Step << ", " << s.Decimals << " decimals";
        EXPECT_GE(s.TickCount(), 3) << c.Name;
        EXPECT_LE(s.TickCount(), TViewModelAsstChart::MaxAxisTicks) << c.Name;
        // The lower and higher value are worked out again because one case passes them in reverse.
        EXPECT_LE(s.Min, std::min(c.Low, c.High)) << c.Name;
        EXPECT_GE(s.Max, std::max(c.Low, c.High)) << c.Name;
    }
    // More ticks allowed (a taller chart): a finer step over the same values.
    EXPECT_EQ(TViewModelAsstChart::AxisScale(78.4, 81.3, 6), (TAsstChartScale{78, 82, 1, 0}));
    // 1500 and 1800 are themselves multiples of the step 100, yet the axis runs from 1400 to 1900,
    // which is six ticks and leaves a step free on both sides.
    EXPECT_EQ(TViewModelAsstChart::AxisScale(1500, 1800, 6), (TAsstChartScale{1400, 1900, 100, 0}));
}

// Every chart's axis is the scale of its own points, so a change of a few
// kilos shows; a chart without points keeps its table's span.
TEST_F(AssessmentChartsRules, EachAxisIsTheScaleOfItsPointsOrOfItsTableWithoutThem) {
    const auto span = TViewModelAsstChart::BMIAxisSpan(BMITable());
    EXPECT_EQ(span, (std::pair<double, double>{11, 48}));
    {
        const auto charts = Build();
        const TAsstChart& bmi = Find(charts, "chrtBMI");
        // LeastMin and LeastMax carry the table's raw span; the Axis fields hold that span after
        // rounding to ticks, so the two pairs need not be equal.
        EXPECT_EQ(bmi.LeastMin, 11);
        EXPECT_EQ(bmi.LeastMax, 48);
        EXPECT_EQ((TAsstChartScale{bmi.AxisMin, bmi.AxisMax, bmi.AxisStep, bmi.AxisDecimals}), TViewModelAsstChart::AxisScale(11, 48));
        const TAsstChart& weight = Find(charts, "chrtWeight");
        EXPECT_EQ(weight.AxisMin, 0);
        EXPECT_EQ(weight.AxisMax, 200);
        EXPECT_EQ(weight.AxisStep, 100);
    }
    // The three weights span 78.4 to 81.3, the same range as the first case of the scale table,
    // hence the axis from 78 to 82 by 2 expected below.
    Physical(QDate(2024, 1, 1))->FaMeasuId()->SetWeight(81.3);
    Physical(QDate(2024, 2, 1))->FaMeasuId()->SetWeight(78.4);
    auto* big = Physical(QDate(2024, 3, 1));
    big->FaMeasuId()->SetWeight(79.9);
    big->FaMeasuId()->SetPerimWaist(120);  // WHR 1.2, past the table's 1.15
    // No systolic pressure measured: that chart has no point.
    for (TDBObject* a : FList) static_cast<TFAsst*>(a)->FaMeasuId()->SetBloodPressureSys(0);
    const auto charts = Build();
    const TAsstChart& weight = Find(charts, "chrtWeight");
    EXPECT_EQ(weight.AxisMin, 78);
    EXPECT_EQ(weight.AxisMax, 82);
    EXPECT_EQ(weight.AxisStep, 2);
    EXPECT_EQ(weight.AxisDecimals, 0);
    for (const TAsstChart& c : charts) {
        const TAsstChartScale scale{c.AxisMin, c.AxisMax, c.AxisStep, c.AxisDecimals};
        EXPECT_GE(scale.TickCount(), 3) << c.Name.toStdString();
        EXPECT_LE(scale.TickCount(), TViewModelAsstChart::MaxAxisTicks) << c.Name.toStdString();
        for (const TAsstChartSeries& s : c.Series)
            for (const TAsstChartPoint& p : s.Points) {
                EXPECT_GE(p.Y, c.AxisMin) << s.Name.toStdString();
                EXPECT_LE(p.Y, c.AxisMax) << s.Name.toStdString();
            }
    }
    // Strictly above: the ratio 120 / 100 = 1.2 must not lie on the upper edge of the axis.
    EXPECT_GT(Find(charts, "chrtWHR").AxisMax, 1.2);
    // A chart whose points are all left out keeps its table's span.
    const TAsstChart& empty = Find(charts, "chrtBloodPressureSys");
    EXPECT_EQ(empty.PointCount(), 0);
    EXPECT_EQ((TAsstChartScale{empty.AxisMin, empty.AxisMax, empty.AxisStep, empty.AxisDecimals}),
              TViewModelAsstChart::AxisScale(empty.LeastMin, empty.LeastMax));
}

TEST_F(AssessmentChartsRules, SeriesAndPointsTakeTheGraphColoursByTheirSide) {
    Physical(QDate(2024, 3, 1));
    Nutrition(QDate(2024, 4, 1));
    const auto charts = Build();
    struct TCase {
        const char* Chart;
        const char* Series;
        // These references bind to the two colour constants at the top, which outlive the table.
        const QString& Line;
        const QString& Points;
    };
    // In charts of one series, and in waist and hip, the points share the line's colour. In the
    // limb charts the colours cross: the right side has a line in the first colour with points in
    // the second, and the left side the reverse.
    const TCase cases[] = {
        {"chrtWeight", "srWeight", kChartsC1, kChartsC1},           {"chrtRestHeartRate", "srRestHeartRate", kChartsC1, kChartsC1},
        {"chrtWaistHip", "srHip", kChartsC1, kChartsC1},            {"chrtWaistHip", "srWaist", kChartsC2, kChartsC2},
        {"chrtArmCon", "srRightArmCon", kChartsC1, kChartsC2},      {"chrtArmCon", "srLeftArmCon", kChartsC2, kChartsC1},
        {"chrtArmRel", "srRightArmRel", kChartsC1, kChartsC2},      {"chrtArmRel", "srLeftArmRel", kChartsC2, kChartsC1},
        {"chrtLowerArm", "srRightLowerArm", kChartsC1, kChartsC2},  {"chrtLowerArm", "srLeftLowerArm", kChartsC2, kChartsC1},
        {"chrtThigh", "srRightThigh", kChartsC1, kChartsC2},        {"chrtThigh", "srLeftThigh", kChartsC2, kChartsC1},
        {"chrtCalf", "srRightCalf", kChartsC1, kChartsC2},          {"chrtCalf", "srLeftCalf", kChartsC2, kChartsC1},
    };
    for (const TCase& c : cases) {
        const TAsstChartSeries* s = Find(charts, c.Chart).FindSeries(QString::fromLatin1(c.Series));
        ASSERT_TRUE(s) << c.Series;
        EXPECT_EQ(s->Color, c.Line) << c.Series;
        // Two records were added, so each series must hold exactly two points; otherwise the
        // colour loop could pass over an empty series unnoticed.
        ASSERT_EQ(s->Points.size(), 2u) << c.Series;
        for (const TAsstChartPoint& p : s->Points) EXPECT_EQ(p.Color, c.Points) << c.Series;
    }
    // Every series named once, with its legend text; srWeight alone a fast line.
    QSet<QString> names;
    for (const TAsstChart& c : charts)
        for (const TAsstChartSeries& s : c.Series) {
            EXPECT_FALSE(names.contains(s.Name)) << s.Name.toStdString();
            names.insert(s.Name);
            EXPECT_FALSE(s.Text.isEmpty());
            EXPECT_EQ(s.FastLine, s.Name == QLatin1String("srWeight")) << s.Name.toStdString();
        }
    EXPECT_EQ(names.size(), 32);  // 20 charts of one series, 6 of two
    EXPECT_EQ(Find(charts, "chrtBodyBoneMass").Series.front().Text, QStringLiteral("Massa Óssea (kg)"));
}

// Built from an empty list, since the set of charts and their tabs do not depend on the
// assessments.
TEST(AssessmentChartsOrder, EveryChartIsPreparedOnceAndTheTabsHoldTheirCharts) {
    TLevelList table;
    TAssessment::LoadBMIRefTable(table);
    const auto charts = TViewModelAsstChart::BuildCharts({}, table, kChartsC1, kChartsC2);
    QStringList names;
    // Indexed by the chart's tab value, so it needs one slot for each tab; a further tab needs a
    // longer array.
    int perTab[3] = {0, 0, 0};
    for (const TAsstChart& c : charts) {
        names << c.Name;
        ++perTab[int(c.Tab)];
    }
    QStringList prepared = TViewModelAsstChart::PrepareOrder();
    EXPECT_EQ(prepared.size(), names.size());
    // Both lists are sorted before the comparison, so the order of preparation itself is not
    // checked. Sorting keeps duplicates, so a chart prepared twice or left out still shows.
    prepared.sort();
    names.sort();
    EXPECT_EQ(prepared, names);
    // The three counts add up to the 26 charts, 12 + 11 + 3; moving a chart to another tab changes
    // two of them.
    EXPECT_EQ(perTab[0], 12);
    EXPECT_EQ(perTab[1], 11);
    EXPECT_EQ(perTab[2], 3);
    EXPECT_TRUE(TViewModelAsstChart::PointLabel(nullptr).isEmpty());
}

}  // namespace
