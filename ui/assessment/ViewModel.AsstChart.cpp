/*
 * Turns a member's physical and nutrition assessments into chart-ready series.
 * GetMeasuresBetweenDates fetches both kinds and merges them by date, AsstChartMeasuresOf reduces
 * each one to a flat set of numbers, and BuildCharts runs the AsstChartDefs table over those
 * numbers. The table settles value, colours, omission and hiding; AxisScale then fits a round axis
 * to the points that came out. Load drives this path: it clears the points, hands the fetch to the
 * task runner and replaces charts and data when the answer arrives. FIsLoading admits one load at
 * a time, and FData keeps alive the entities that AsstList points to.
 */
#include "ViewModel.AsstChart.h"

#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// One assessment's measures as the charts read them, whichever its kind.
struct TAsstChartMeasures {
    bool Physical = true;
    // The record's FBMMethId narrowed to int; AsstChartLeanMass casts it back to TFBMMethods to
    // choose its formula.
    int Method = 0;
    // Zero doubles as "not measured" from here on: the WhenZero charts drop a point on it, while
    // the Never charts plot it as a real 0.
    double Weight = 0, Height = 0, FatPercent = 0, LeanPercent = 0, Water = 0, Muscle = 0, Bone = 0, Visceral = 0;
    double MetabolicAge = 0, BasalRate = 0, Sys = 0, Dia = 0, RestHR = 0;
    double Neck = 0, Shoulder = 0, Chest = 0, Waist = 0, Abdomen = 0, Hip = 0;
    double RArmRel = 0, LArmRel = 0, RArmCon = 0, LArmCon = 0, RLowerArm = 0, LLowerArm = 0;
    double RThigh = 0, LThigh = 0, RCalf = 0, LCalf = 0;
};

// Copies the measures whose getters have the same name in both measurement records, so one
// template serves TFaMeasu and TNutMeas. Fat, lean and water shares are not set here because the
// two records name them differently; AsstChartMeasuresOf adds them after this call.
template <typename TMeas>
void AsstChartCommon(const TMeas* m, TAsstChartMeasures& r) {
    r.Weight = m->Weight();
    r.Height = m->Height();
    r.Muscle = m->BodyMuscleMass();
    r.Bone = m->BodyBoneMass();
    r.Visceral = m->VisceralFat();
    r.MetabolicAge = m->MetabolicAge();
    r.BasalRate = m->BasalMetabolicRate();
    r.Sys = m->BloodPressureSys();
    r.Dia = m->BloodPressureDia();
    r.RestHR = m->RestHeartRate();
    r.Neck = m->PerimNeck();
    r.Shoulder = m->PerimShoulder();
    r.Chest = m->PerimChest();
    r.Waist = m->PerimWaist();
    r.Abdomen = m->PerimAbdomen();
    r.Hip = m->PerimHip();
    r.RArmRel = m->PerimRightArmRel();
    r.LArmRel = m->PerimLeftArmRel();
    r.RArmCon = m->PerimRightArmCon();
    r.LArmCon = m->PerimLeftArmCon();
    r.RLowerArm = m->PerimRightLowerArm();
    r.LLowerArm = m->PerimLeftLowerArm();
    r.RThigh = m->PerimRightThigh();
    r.LThigh = m->PerimLeftThigh();
    r.RCalf = m->PerimRightCalf();
    r.LCalf = m->PerimLeftCalf();
}

// False when the assessment has no measurement record (it adds no point).
bool AsstChartMeasuresOf(const TDBObject* aAsst, TAsstChartMeasures& r) {
    // A null aAsst fails both casts and ends in the final false, like an object of another kind.
    if (auto* f = dynamic_cast<const TFAsst*>(aAsst)) {
        const TFaMeasu* m = f->FaMeasuId();
        if (!m) return false;
        r.Physical = true;
        r.Method = static_cast<int>(f->FBMMethId());
        AsstChartCommon(m, r);
        r.FatPercent = m->FBMPercent();
        r.LeanPercent = m->LBMPercent();
        r.Water = m->BWPercent();
        return true;
    }
    if (auto* n = dynamic_cast<const TNutAsst*>(aAsst)) {
        const TNutMeas* m = n->NutMeasId();
        if (!m) return false;
        r.Physical = false;
        r.Method = static_cast<int>(n->FBMMethId());
        AsstChartCommon(m, r);
        // The nutrition record keeps percentages in its mass fields.
        r.FatPercent = m->BodyFatMass();
        // These land in the same percent fields as the physical record's LBMPercent and BWPercent,
        // so the chart table needs no case for the kind.
        r.LeanPercent = m->BodyLowMass();
        r.Water = m->BodyWater();
        return true;
    }
    return false;
}

// The date both the sorting and the labels use. Anything but the two assessment kinds gives a
// default TDateTime, so SortByDate can still compare it.
TDateTime AsstChartDate(const TDBObject* aAsst) {
    if (auto* f = dynamic_cast<const TFAsst*>(aAsst)) return f->FitAsstDate();
    if (auto* n = dynamic_cast<const TNutAsst*>(aAsst)) return n->NutAsstDate();
    return {};
}

// Skinfold methods compute the lean share from the fat mass; the others
// use the stored lean percentage.
double AsstChartLeanMass(const TAsstChartMeasures& m) {
    const auto method = static_cast<TFBMMethods>(m.Method);
    if (method == TFBMMethods::fbmJacksonPollock3 || method == TFBMMethods::fbmJacksonPollock7) {
        // The stored LeanPercent is ignored on this path: weight and fat percentage give the fat
        // mass, that and the method give a lean percentage, and only then comes the mass. So
        // chrtLBM need not agree with chrtLBMPercent, which plots the stored percentage for all
        // methods.
        const double fat = TAssessment::FBM(m.Weight, m.FatPercent);
        return TAssessment::LBM(m.Weight, TAssessment::LBMPercent(m.Weight, fat, method));
    }
    return TAssessment::LBM(m.Weight, m.LeanPercent);
}

// Never plots each assessment that has a measurement record, zeros included. WhenZero tests the
// series of a chart together, not one by one.
enum class TAsstChartLeaveOut { Never, WhenZero };
// Stands for one of the two colours handed to BuildCharts. The table is built once and kept, so it
// holds keys; the actual colour texts are looked up on each build.
enum class TAsstChartColorKey { Color1, Color2 };
using TAsstChartValue = double (*)(const TAsstChartMeasures&);

// SeriesColor goes to the line, PointColor to the points on it; the limb charts cross the two so
// that right and left can be told apart.
struct TAsstChartSeriesDef {
    const char* Name;
    const char* Text;
    TAsstChartColorKey SeriesColor;
    TAsstChartColorKey PointColor;
    // A plain function pointer, so the lambdas of the table may not capture anything; all they
    // need must come from the TAsstChartMeasures argument.
    TAsstChartValue Value;
};

// One row of the chart table. The rows are filled by position, so a field added or moved here has
// to be added or moved in each row too.
struct TAsstChartDef {
    const char* Name;
    TAsstChartTab Tab;
    std::vector<TAsstChartSeriesDef> Series;
    // WhenZero: a point is left out when every series' value is 0.
    TAsstChartLeaveOut LeaveOut;
    // Hides the chart when no assessment gave it a point. With false the chart stays visible, with
    // an axis taken from Min and Max.
    bool HiddenWhenEmpty;
    // Min and Max are the span to scale when there are no points; they do not clip or widen the
    // axis of a chart that has some. Step is only passed on to TAsstChart::Step.
    double Min, Max, Step;
    bool FastLine = false;
};

constexpr auto kAsstChartC1 = TAsstChartColorKey::Color1;
constexpr auto kAsstChartC2 = TAsstChartColorKey::Color2;
constexpr auto kAsstChartNever = TAsstChartLeaveOut::Never;
constexpr auto kAsstChartZero = TAsstChartLeaveOut::WhenZero;
constexpr auto kAsstChartComp = TAsstChartTab::Composition;
constexpr auto kAsstChartPerim = TAsstChartTab::Perimeter;
constexpr auto kAsstChartCardio = TAsstChartTab::Cardio;

// One series of a one-series chart.
TAsstChartSeriesDef AsstChartOne(const char* aName, const char* aText, TAsstChartValue aValue) {
    // Line and points share Color1, as there is no second series to set apart.
    return {aName, aText, kAsstChartC1, kAsstChartC1, aValue};
}

// A limb chart: the right side first (it carries the labels); each side's
// points take the other side's line colour.
std::vector<TAsstChartSeriesDef> AsstChartLimbs(const char* aRight, const char* aRightText, TAsstChartValue aRightValue,
                                                const char* aLeft, const char* aLeftText, TAsstChartValue aLeftValue) {
    return {{aRight, aRightText, kAsstChartC1, kAsstChartC2, aRightValue}, {aLeft, aLeftText, kAsstChartC2, kAsstChartC1, aLeftValue}};
}

// The table behind the charts, in tab order: composition, perimeter, cardio. BuildCharts keeps
// this order in its result. A name used here must also stand in PrepareOrder, and "chrtBMI" is
// matched by name in BuildCharts, so renaming a chart touches more than its row. chrtWeight is the
// one row that sets FastLine.
const std::vector<TAsstChartDef>& AsstChartDefs() {
    using M = TAsstChartMeasures;
    // Built on the first call and shared afterwards; C++ makes the initialisation of a local
    // static thread-safe.
    static const std::vector<TAsstChartDef> defs = {
        {"chrtWeight", kAsstChartComp, {AsstChartOne("srWeight", "Peso (kg)", [](const M& m) { return m.Weight; })}, kAsstChartZero, true, 1, 160, 40, true},
        {"chrtBMI", kAsstChartComp, {AsstChartOne("srBMI", "IMC", [](const M& m) { return TAssessment::BMI(m.Weight, m.Height); })}, kAsstChartNever, false, 11, 48, 10},
        {"chrtFBMPercent", kAsstChartComp, {AsstChartOne("srFbmPercent", "% Massa Gorda", [](const M& m) { return m.FatPercent; })}, kAsstChartNever, false, 1, 80, 20},
        {"chrtFBM", kAsstChartComp, {AsstChartOne("srFBM", "Massa Gorda (kg)", [](const M& m) { return TAssessment::FBM(m.Weight, m.FatPercent); })}, kAsstChartNever, false, 1, 80, 20},
        {"chrtLBMPercent", kAsstChartComp, {AsstChartOne("srLbmPercent", "% Massa Magra", [](const M& m) { return m.LeanPercent; })}, kAsstChartNever, false, 1, 80, 20},
        {"chrtLBM", kAsstChartComp, {AsstChartOne("srLBM", "Massa Magra (kg)", [](const M& m) { return AsstChartLeanMass(m); })}, kAsstChartNever, false, 1, 120, 30},
        {"chrtBodyMuscleMass", kAsstChartComp, {AsstChartOne("srBodyMuscleMass", "Massa Muscular (kg)", [](const M& m) { return m.Muscle; })}, kAsstChartNever, false, 1, 120, 30},
        {"chrtBodyBoneMass", kAsstChartComp, {AsstChartOne("srBodyBoneMass", "Massa Óssea (kg)", [](const M& m) { return m.Bone; })}, kAsstChartNever, false, 1, 10, 2},
        {"chrtBWPercent", kAsstChartComp, {AsstChartOne("srBWPercent", "% Água", [](const M& m) { return m.Water; })}, kAsstChartNever, false, 1, 80, 20},
        {"chrtVisceralFat", kAsstChartComp, {AsstChartOne("srVisceralFat", "Índice de gordura visceral", [](const M& m) { return m.Visceral; })}, kAsstChartNever, false, 1, 20, 2},
        {"chrtMetabolicAge", kAsstChartComp, {AsstChartOne("srMetabolicAge", "Idade metabólica", [](const M& m) { return m.MetabolicAge; })}, kAsstChartZero, true, 10, 100, 30},
        {"chrtBasalMetabolicRate", kAsstChartComp, {AsstChartOne("srBasalMetabolicRate", "Taxa metabólica basal (Kcal)", [](const M& m) { return m.BasalRate; })}, kAsstChartZero, true, 10, 10000, 30},
        {"chrtWHR", kAsstChartPerim, {AsstChartOne("srWHR", "Índice Cintura/Anca", [](const M& m) { return TAssessment::WHR(m.Waist, m.Hip); })}, kAsstChartNever, false, 0, 1.15, 2},
        {"chrtWaistHip", kAsstChartPerim, {{"srHip", "Anca", kAsstChartC1, kAsstChartC1, [](const M& m) { return m.Hip; }}, {"srWaist", "Cintura", kAsstChartC2, kAsstChartC2, [](const M& m) { return m.Waist; }}}, kAsstChartZero, true, 30, 200, 20},
        {"chrtNeck", kAsstChartPerim, {AsstChartOne("srNeck", "Pescoço", [](const M& m) { return m.Neck; })}, kAsstChartZero, true, 20, 60, 20},
        {"chrtShoulder", kAsstChartPerim, {AsstChartOne("srShoulder", "Ombro", [](const M& m) { return m.Shoulder; })}, kAsstChartZero, true, 30, 120, 20},
        {"chrtChest", kAsstChartPerim, {AsstChartOne("srChest", "Torax", [](const M& m) { return m.Chest; })}, kAsstChartZero, true, 60, 200, 20},
        {"chrtAbdomen", kAsstChartPerim, {AsstChartOne("srAbdomen", "Abdómen", [](const M& m) { return m.Abdomen; })}, kAsstChartZero, true, 60, 150, 20},
        {"chrtArmCon", kAsstChartPerim, AsstChartLimbs("srRightArmCon", "Braço dir. contraído", [](const M& m) { return m.RArmCon; }, "srLeftArmCon", "Braço esq. contraído", [](const M& m) { return m.LArmCon; }), kAsstChartZero, true, 10, 70, 20},
        {"chrtArmRel", kAsstChartPerim, AsstChartLimbs("srRightArmRel", "Braço dir. relaxado", [](const M& m) { return m.RArmRel; }, "srLeftArmRel", "Braço esq. relaxado", [](const M& m) { return m.LArmRel; }), kAsstChartZero, true, 10, 70, 20},
        {"chrtCalf", kAsstChartPerim, AsstChartLimbs("srRightCalf", "Perna direita", [](const M& m) { return m.RCalf; }, "srLeftCalf", "Perna esquerda", [](const M& m) { return m.LCalf; }), kAsstChartZero, true, 20, 80, 20},
        {"chrtLowerArm", kAsstChartPerim, AsstChartLimbs("srRightLowerArm", "Antebraço direito", [](const M& m) { return m.RLowerArm; }, "srLeftLowerArm", "Antebraço esquerdo", [](const M& m) { return m.LLowerArm; }), kAsstChartZero, true, 10, 50, 20},
        {"chrtThigh", kAsstChartPerim, AsstChartLimbs("srRightThigh", "Coxa direita", [](const M& m) { return m.RThigh; }, "srLeftThigh", "Coxa esquerda", [](const M& m) { return m.LThigh; }), kAsstChartZero, true, 10, 120, 20},
        {"chrtRestHeartRate", kAsstChartCardio, {AsstChartOne("srRestHeartRate", "Frequência cardíaca em repouso (bpm)", [](const M& m) { return m.RestHR; })}, kAsstChartZero, true, 20, 300, 20},
        {"chrtBloodPressureSys", kAsstChartCardio, {AsstChartOne("srBloodPressureSys", "Pressão Arterial Sistólica (mmHg)", [](const M& m) { return m.Sys; })}, kAsstChartZero, true, 1, 300, 2},
        {"chrtBloodPressureDia", kAsstChartCardio, {AsstChartOne("srBloodPressureDia", "Pressão Arterial Diastólica (mmHg)", [](const M& m) { return m.Dia; })}, kAsstChartZero, true, 1, 150, 2},
    };
    return defs;
}

// The axis around the chart's points, or its table's span without any.
void AsstChartScaleToPoints(TAsstChart& aChart) {
    // Starting from the opposite infinities lets the first point replace both ends. If low is
    // still infinite after the loops, no series had a point.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const TAsstChartSeries& s : aChart.Series)
        for (const TAsstChartPoint& p : s.Points) {
            low = std::min(low, p.Y);
            high = std::max(high, p.Y);
        }
    if (!std::isfinite(low)) {
        low = aChart.LeastMin;
        high = aChart.LeastMax;
    }
    // The fallback span is rounded like real values. An empty weight chart has 1..160: room of
    // 7.95 makes it 0..167.95 after the stop at zero, and the first step that fits three ticks is
    // 100, so the axis reads 0, 100, 200.
    const TAsstChartScale scale = TViewModelAsstChart::AxisScale(low, high);
    aChart.AxisMin = scale.Min;
    aChart.AxisMax = scale.Max;
    aChart.AxisStep = scale.Step;
    aChart.AxisDecimals = scale.Decimals;
}

// The decimals a round value needs (none past six).
int AsstChartDecimals(double aValue) {
    // Tries 0 to 5 decimals and takes the first that leaves a whole number: 20 needs 0, 2.5 needs
    // 1 (25) and 0.25 needs 2 (25).
    for (int d = 0; d < 6; ++d) {
        const double scaled = aValue * std::pow(10.0, d);
        // The tolerance absorbs binary rounding; an exact comparison could ask for more decimals
        // than the step has.
        if (std::abs(scaled - std::round(scaled)) < 1e-6) return d;
    }
    return 6;
}

}  // namespace

// Read from the first series because BuildCharts leaves the label empty on the others. A chart
// without series gives an empty list.
QStringList TAsstChart::Labels() const {
    QStringList labels;
    if (Series.empty()) return labels;
    for (const TAsstChartPoint& p : Series.front().Points) labels << p.Label;
    return labels;
}

// The pointer leads into Series, so it holds only while the chart exists and its series are not
// replaced. An unknown name gives null.
const TAsstChartSeries* TAsstChart::FindSeries(const QString& aName) const {
    for (const TAsstChartSeries& s : Series)
        if (s.Name == aName) return &s;
    return nullptr;
}

// Defined here and not in the header: destroying the unique_ptr members needs the complete client
// and list types, which the header only declares.
TAsstChartData::TAsstChartData() = default;
TAsstChartData::~TAsstChartData() = default;

TViewModelAsstChart::TViewModelAsstChart(QObject* aParent) : TViewModelBase(aParent) {
    // Must come before BuildCharts, which takes the fallback span of the body-mass-index chart
    // from this table. Later loads use the same table.
    TAssessment::LoadBMIRefTable(FBMIRefTable);
    // Building from an empty list means Charts() and Chart() have the full set of charts before
    // the first load, without points and with the HiddenWhenEmpty ones invisible.
    FCharts = BuildCharts({}, FBMIRefTable, GraphColor1(), GraphColor2());
}

TViewModelAsstChart::~TViewModelAsstChart() = default;

// Reads the settings on each call, so a changed colour shows with the next build of the charts,
// not in those already built.
QString TViewModelAsstChart::GraphColor1() {
    const QString c = TSysVarSettingsVantor::GetInstance().AssessmentGraphColor1();
    return c.isEmpty() ? QStringLiteral("$FF232B31") : c;
}

QString TViewModelAsstChart::GraphColor2() {
    const QString c = TSysVarSettingsVantor::GetInstance().AssessmentGraphColor2();
    return c.isEmpty() ? QStringLiteral("$FFB7B7B7") : c;
}

// Static and without access to the view model, so it can run on a worker. The result bundles the
// clients with the lists, because AsstList holds bare pointers to entities it does not own.
std::shared_ptr<TAsstChartData> TViewModelAsstChart::GetMeasuresBetweenDates(qint32 aMemberId,
                                                                             const TDateTime& aStartDate,
                                                                             const TDateTime& aEndDate) {
    auto d = std::make_shared<TAsstChartData>();
    d->FAsstClient = std::make_unique<TDBClientFAsst>();
    d->NutAsstClient = std::make_unique<TDBClientNutAsst>();
    d->FAsstList = d->FAsstClient->GetMeasuresBetweenDates(aMemberId, aStartDate, aEndDate);
    d->NutAsstList = d->NutAsstClient->GetMeasuresBetweenDates(aMemberId, aStartDate, aEndDate);
    // A missing list or a null entry is skipped, so the code after this may use each pointer in
    // AsstList unchecked.
    if (d->FAsstList)
        for (TFAsst* f : *d->FAsstList)
            if (f) d->AsstList.push_back(f);
    if (d->NutAsstList)
        for (TNutAsst* n : *d->NutAsstList)
            if (n) d->AsstList.push_back(n);
    // Physical assessments were added first, and the sort keeps equal dates in place, so of two
    // with the same date the (P) one comes before the (N) one.
    SortByDate(d->AsstList);
    return d;
}

void TViewModelAsstChart::SortByDate(std::vector<TDBObject*>& aAsstList) {
    std::stable_sort(aAsstList.begin(), aAsstList.end(),
                     [](const TDBObject* a, const TDBObject* b) { return AsstChartDate(a) < AsstChartDate(b); });
}

// A null or foreign object matches neither cast and returns before its date is read.
QString TViewModelAsstChart::PointLabel(const TDBObject* aAsst) {
    const QString kind = dynamic_cast<const TFAsst*>(aAsst)    ? QStringLiteral(" (P)")
                         : dynamic_cast<const TNutAsst*>(aAsst) ? QStringLiteral(" (N)")
                                                                : QString();
    if (kind.isEmpty()) return {};
    return AsstChartDate(aAsst).Date().toString(QStringLiteral("dd-MM-yyyy")) + kind;
}

// Counts both ends: 60 to 100 by 20 is 2 gaps and 3 ticks. Rounding protects against a quotient
// such as 1.9999999, which a plain cast would cut to 1. A step of zero or less gives 0 instead of
// dividing.
int TAsstChartScale::TickCount() const { return Step > 0 ? int(std::lround((Max - Min) / Step)) + 1 : 0; }

// Tries growing round steps until the widened span fits. For 70..80 and 3 ticks the room makes it
// 69.5..80.5; step 5 gives 65..85 (5 ticks), 10 gives 60..90 (4), 20 gives 60..100 (3) and is
// taken. A single 72 becomes 64.8..79.2 and ends as 60, 70, 80.
TAsstChartScale TViewModelAsstChart::AxisScale(double aLow, double aHigh, int aMaxTicks) {
    // Infinity or NaN would spoil the logarithm below, so the default scale 0..1 is returned.
    if (!std::isfinite(aLow) || !std::isfinite(aHigh)) return {};
    if (aLow > aHigh) std::swap(aLow, aHigh);
    // At least 3, which also keeps the division by maxTicks - 1 away from zero.
    const int maxTicks = std::max(aMaxTicks, 3);
    const bool notNegative = aLow >= 0;
    // Room beside the points (their value marks), a tenth of one value alone.
    const double span = aHigh - aLow;
    // The floor of 1.0 gives a lone 0 some width as well: it is shown on 0..1 with step 0.5.
    // Without a positive room the logarithm would get 0.
    const double room = span > 0 ? span / 20 : std::max(std::abs(aHigh) / 10, 1.0);
    double low = aLow - room;
    const double high = aHigh + room;
    // The sign was noted before the room was taken off, so the room alone cannot push an axis of
    // non-negative values below zero.
    if (notNegative && low < 0) low = 0;
    // The smallest round step that covers the span in the ticks allowed.
    static constexpr double kFactors[] = {1, 2, 2.5, 5};
    // The power of ten at or under the average gap between ticks, hence a start that is too small
    // rather than too large. For 69.5..80.5 the gap is 5.5 and the start 1.
    double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / (maxTicks - 1))));
    // Each round multiplies by ten after the four factors, so the steps rise 1, 2, 2.5, 5, 10, 20
    // and the first that fits is the smallest. The guard bounds the loop.
    for (int guard = 0; guard < 40; ++guard, magnitude *= 10)
        for (double f : kFactors) {
            const double step = f * magnitude;
            // The 1e-9 keeps an end that already lies on a tick there: 0.3 / 0.1 comes out just
            // under 3 and would otherwise drop to 2. The ceil below has the same allowance the
            // other way.
            const double first = std::floor(low / step + 1e-9) * step;
            const double last = std::ceil(high / step - 1e-9) * step;
            TAsstChartScale s;
            s.Step = step;
            s.Decimals = AsstChartDecimals(step);
            const double unit = std::pow(10.0, s.Decimals);
            // Cuts the ends to the decimals of the step, so 3 * 0.1 becomes 0.3 again and not
            // 0.30000000000000004.
            s.Min = std::round(first * unit) / unit;
            s.Max = std::round(last * unit) / unit;
            if (s.TickCount() > maxTicks) continue;
            // The two ends alone: the tick halfway between them too.
            if (s.TickCount() == 2) {
                s.Step = step / 2;
                s.Decimals = AsstChartDecimals(s.Step);
            }
            return s;
        }
    return {};
}

// Entry 0 is passed over, so fewer than two entries leave no level to read. The {0, 0} returned
// then has no width, which BuildCharts takes as a sign to keep its table's span.
std::pair<double, double> TViewModelAsstChart::BMIAxisSpan(const TLevelList& aBMIRefTable) {
    if (aBMIRefTable.size() < 2) return {0, 0};
    return {aBMIRefTable[1]->MinRange(), aBMIRefTable.back()->MaxRange()};
}

// Holds the same names as AsstChartDefs in another order. Nothing compares the two lists, so a
// chart added to one has to be added to the other by hand.
const QStringList& TViewModelAsstChart::PrepareOrder() {
    static const QStringList order = {
        QStringLiteral("chrtMetabolicAge"),     QStringLiteral("chrtBasalMetabolicRate"), QStringLiteral("chrtWeight"),
        QStringLiteral("chrtBMI"),              QStringLiteral("chrtWHR"),                QStringLiteral("chrtFBMPercent"),
        QStringLiteral("chrtFBM"),              QStringLiteral("chrtLBMPercent"),         QStringLiteral("chrtLBM"),
        QStringLiteral("chrtBodyMuscleMass"),   QStringLiteral("chrtBodyBoneMass"),       QStringLiteral("chrtBWPercent"),
        QStringLiteral("chrtVisceralFat"),      QStringLiteral("chrtWaistHip"),           QStringLiteral("chrtNeck"),
        QStringLiteral("chrtShoulder"),         QStringLiteral("chrtChest"),              QStringLiteral("chrtAbdomen"),
        QStringLiteral("chrtArmRel"),           QStringLiteral("chrtArmCon"),             QStringLiteral("chrtLowerArm"),
        QStringLiteral("chrtThigh"),            QStringLiteral("chrtCalf"),               QStringLiteral("chrtBloodPressureSys"),
        QStringLiteral("chrtBloodPressureDia"), QStringLiteral("chrtRestHeartRate")};
    return order;
}

// Has no state of its own: the same list, table and colours give the same charts. Assessments
// without a measurement record drop out once, at the start, and so are absent from all charts.
std::vector<TAsstChart> TViewModelAsstChart::BuildCharts(const std::vector<TDBObject*>& aAsstList,
                                                         const TLevelList& aBMIRefTable, const QString& aColor1,
                                                         const QString& aColor2) {
    const auto colorOf = [&](TAsstChartColorKey k) { return k == kAsstChartC1 ? aColor1 : aColor2; };
    // Each assessment's measures once, for every chart.
    std::vector<std::pair<QString, TAsstChartMeasures>> sources;
    sources.reserve(aAsstList.size());
    for (const TDBObject* a : aAsstList) {
        TAsstChartMeasures m;
        if (AsstChartMeasuresOf(a, m)) sources.emplace_back(PointLabel(a), m);
    }

    std::vector<TAsstChart> charts;
    charts.reserve(AsstChartDefs().size());
    for (const TAsstChartDef& def : AsstChartDefs()) {
        TAsstChart chart;
        chart.Name = QString::fromLatin1(def.Name);
        chart.Tab = def.Tab;
        chart.LeastMin = def.Min;
        chart.LeastMax = def.Max;
        // Carried along for the reader of the chart; the ticks use AxisStep, which
        // AsstChartScaleToPoints works out below.
        chart.Step = def.Step;
        if (chart.Name == QLatin1String("chrtBMI")) {
            const auto span = BMIAxisSpan(aBMIRefTable);
            // Only a span with positive width replaces the table's 11..48, and it matters only
            // while the chart has no points.
            if (span.second > span.first) std::tie(chart.LeastMin, chart.LeastMax) = span;
        }
        chart.HiddenWhenEmpty = def.HiddenWhenEmpty;
        for (const TAsstChartSeriesDef& s : def.Series) {
            TAsstChartSeries series;
            series.Name = QString::fromLatin1(s.Name);
            // The legend texts hold accented letters stored as UTF-8, so fromLatin1, enough for
            // the plain names, would garble them.
            series.Text = QString::fromUtf8(s.Text);
            series.FastLine = def.FastLine;
            series.Color = colorOf(s.SeriesColor);
            series.Points.reserve(sources.size());
            chart.Series.push_back(std::move(series));
        }
        std::vector<double> values(def.Series.size());
        for (const auto& [label, m] : sources) {
            bool allZero = true;
            // All values are worked out before any point is added, since leaving out depends on
            // the whole chart. A right arm of 32 with a left of 0 adds a point to both series, the
            // left one at 0; with both 0 neither gets one.
            for (size_t i = 0; i < def.Series.size(); ++i) {
                values[i] = def.Series[i].Value(m);
                if (values[i] != 0) allZero = false;
            }
            if (def.LeaveOut == kAsstChartZero && allZero) continue;
            for (size_t i = 0; i < def.Series.size(); ++i) {
                TAsstChartSeries& series = chart.Series[i];
                // X is the count before the push, so left-out assessments leave no gap: if the
                // second of three has no weight, the others stand at 0 and 1. Series of a chart
                // gain points together, so equal X means the same assessment.
                series.Points.push_back({double(series.Points.size()), values[i], i == 0 ? label : QString(),
                                         colorOf(def.Series[i].PointColor)});
            }
        }
        // Has to follow the filling loop, because PointCount looks at the points just added.
        chart.Visible = !chart.HiddenWhenEmpty || chart.PointCount() > 0;
        AsstChartScaleToPoints(chart);
        charts.push_back(std::move(chart));
    }
    return charts;
}

// The static empty vector gives the reference something lasting to bind to before the first
// answer.
const std::vector<TDBObject*>& TViewModelAsstChart::AsstList() const {
    static const std::vector<TDBObject*> none;
    return FData ? FData->AsstList : none;
}

// The pointer stays good while a load runs, as Load only empties the points, but not past its
// answer, when FCharts is replaced.
const TAsstChart* TViewModelAsstChart::Chart(const QString& aName) const {
    for (const TAsstChart& c : FCharts)
        if (c.Name == aName) return &c;
    return nullptr;
}

bool TViewModelAsstChart::Load(qint32 aMemberId, const TDateTime& aStartDate, const TDateTime& aEndDate) {
    if (FIsLoading) return false;
    FIsLoading = true;
    // The charts empty before the calls: a failed load leaves nothing old on show.
    for (TAsstChart& c : FCharts)
        for (TAsstChartSeries& s : c.Series) s.Points.clear();
    emit Cleared();
    Tasks().Run(
        LoadChannel,
        [aMemberId, aStartDate, aEndDate] { return GetMeasuresBetweenDates(aMemberId, aStartDate, aEndDate); },
        [this](std::shared_ptr<TAsstChartData>&& aData) {
            emit Answered();
            // The charts must be built before the next line moves aData away, which leaves it
            // null.
            FCharts = BuildCharts(aData->AsstList, FBMIRefTable, GraphColor1(), GraphColor2());
            FData = std::move(aData);
            // Reset before the signal, so a slot of Loaded may call Load again at once. The
            // failure path below keeps the same order.
            FIsLoading = false;
            emit Loaded(true, QString());
        },
        [this](const QString& aText) {
            FIsLoading = false;
            emit Loaded(false, aText);
        });
    return true;
}
