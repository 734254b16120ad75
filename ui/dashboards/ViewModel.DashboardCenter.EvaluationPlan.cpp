/*
 * Turns coverage and registration counts into what the plans and assessments tab shows, and into
 * the filter records its links open. Query freezes the drawer's choices, LoadData runs GetFigures
 * on that copy and hands back the figures with the matching filter record, and the free functions
 * work out captions, percents and donut slices from them. The donut depends on one shared order:
 * Lines, CountsOf and the slice indexes of Draw must list the states alike, because LineRecord
 * turns a line's index back into its state.
 */
#include "ViewModel.DashboardCenter.EvaluationPlan.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

#include <cstdlib>

namespace EvaluationPlan {

// Returns an empty text when the period is accepted. The length is tested first and without sign,
// so a reversed period of 40 days is reported as too long and one of 5 days as refused. The limit
// is on the difference: 1 January to 1 February is 31 and passes, 2 February is 32 and does not.
QString PeriodRefusal(const QDate& aStart, const QDate& aEnd) {
    if (std::abs(aStart.daysTo(aEnd)) > 31) return PeriodTooLong;
    if (aStart > aEnd) return DashboardHelpers::PeriodRefused;
    return QString();
}

// The last day is found as the day before the next month's first, which handles month lengths and
// the turn of the year: a day in February of a leap year gives the 1st to the 29th.
std::pair<QDate, QDate> DefaultPeriod(const QDate& aToday) {
    const QDate first(aToday.year(), aToday.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

// There is no default case; a value outside the four kinds falls through to the empty caption, as
// it falls through to 0 in TileCount.
QString TileCaption(TFramesResumeHeaderEvaluationPlan aKind) {
    switch (aKind) {
    case TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan: return QStringLiteral("Planos de Treino");
    case TFramesResumeHeaderEvaluationPlan::frhepPhysicalAssessment: return QStringLiteral("Avaliações Físicas");
    case TFramesResumeHeaderEvaluationPlan::frhepNutritionalAssessment: return QStringLiteral("Avaliações Nutricionais");
    case TFramesResumeHeaderEvaluationPlan::frhepEatingPlans: return QStringLiteral("Planos Alimentares");
    }
    return QString();
}

int TileCount(TFramesResumeHeaderEvaluationPlan aKind, const TEvaluationPlanFigures& f) {
    switch (aKind) {
    case TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan: return f.CountWorkout;
    case TFramesResumeHeaderEvaluationPlan::frhepPhysicalAssessment: return f.CountAssessment;
    case TFramesResumeHeaderEvaluationPlan::frhepNutritionalAssessment: return f.CountNutAssessment;
    case TFramesResumeHeaderEvaluationPlan::frhepEatingPlans: return f.CountNutPlan;
    }
    return 0;
}

// Works on its own copy of the record. Period, club and tags pass through unchanged, while the
// member and both professionals are widened to everyone.
TFrameFilterParams TileDetailRecord(TFrameFilterParams p) {
    p.MemberId = AllId;
    p.TrainerId = AllId;
    p.NutrioId = AllId;
    p.TrainerName = QStringLiteral("Todos");
    p.NutrioName = QStringLiteral("Todos");
    p.ShowCreateDate = true;
    return p;
}

namespace {

// The plural noun of a donut kind.
QString EvaluationPlanNoun(int aKind) {
    switch (aKind) {
    case dkTrainingPlans: return TileCaption(TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan);
    case dkPhysicalAssessments: return TileCaption(TFramesResumeHeaderEvaluationPlan::frhepPhysicalAssessment);
    case dkEatingPlans: return TileCaption(TFramesResumeHeaderEvaluationPlan::frhepEatingPlans);
    default: return TileCaption(TFramesResumeHeaderEvaluationPlan::frhepNutritionalAssessment);
    }
}

// Plans are masculine, assessments feminine.
bool EvaluationPlanIsPlan(int aKind) { return aKind == dkTrainingPlans || aKind == dkEatingPlans; }

}  // namespace

QString GraphTitle1(int aKind) { return QStringLiteral("Clientes / ") + EvaluationPlanNoun(aKind); }

// The participle agrees with the noun: "Planos de Treino associados" but "Avaliações Físicas
// associadas".
QString GraphTitle2(int aKind) {
    return EvaluationPlanNoun(aKind) + (EvaluationPlanIsPlan(aKind) ? QStringLiteral(" associados aos clientes") : QStringLiteral(" associadas aos clientes"));
}

// The order is a contract: CountsOf gives its counts in the same sequence and LineRecord looks up
// State by index. The texts go through fromUtf8 because they hold accented letters as plain char
// literals.
QList<TDonutLine> Lines(int aKind) {
    const bool plan = EvaluationPlanIsPlan(aKind);
    const auto t = [plan](const char* aPlan, const char* aAssessment) { return QString::fromUtf8(plan ? aPlan : aAssessment); };
    return {
        {t("Sem Plano", "Sem Avaliação"), QStringLiteral("$FFDEE2E7"), int(TWorkoutAssigned::waWithoutWorkout)},
        {t("Com Plano Válido", "Com Avaliação Válida"), QStringLiteral("$FF00baad"), int(TWorkoutAssigned::waValidWorkout)},
        {t("Com Plano A Expirar", "Com Avaliação A Expirar"), QStringLiteral("$FFFFC300"), int(TWorkoutAssigned::waWillExpireWorkout)},
        {t("Com Plano Expirado", "Com Avaliação Expirada"), QStringLiteral("$FFc70039"), int(TWorkoutAssigned::waExpiredWorkout)},
        {QStringLiteral("Sem Interesse (SIT)"), QStringLiteral("$FF1D1C1D"), int(TWorkoutAssigned::waSIT)},
    };
}

// Same order as Lines. SIT comes last, so leaving it out shortens the list to four without
// shifting the other indexes.
QList<int> CountsOf(const TEvaluationPlanCoverage& c, bool aWithNotInterest) {
    QList<int> counts{c.Without, c.Valid, c.WillExpire, c.Expired};
    if (aWithNotInterest) counts << c.NotInterest;
    return counts;
}

// Returns a percentage rounded to two decimals, with ties going to the even hundredth; a total of
// 0 or less gives 0 instead of a division by zero. The product is 64-bit because a count above
// 214748 times 10000 would overflow an int.
double Percent(int aCount, int aTotal) {
    if (aTotal <= 0) return 0;
    // Hundredths of a per cent in whole numbers: 3.125 is a tie, not 3.1249...
    const qint64 scaled = qint64(aCount) * 10000;
    qint64 q = scaled / aTotal;
    const qint64 r = scaled % aTotal;
    // The remainder decides the rounding. 1 of 32 leaves q 312 and r 16, a tie on an even q, so
    // 3.12; 3 of 32 leaves q 937 and r 16, a tie on an odd q, so 9.38.
    if (2 * r > aTotal || (2 * r == aTotal && q % 2 != 0)) ++q;
    return double(q) / 100.0;
}

QString Subtitle(double aPercent, int aCount) {
    return TFormatSettings::FloatToStr(aPercent) + QStringLiteral(" % (") + TFormatSettings::FormatFloat(QStringLiteral("#####0"), aCount) +
           QStringLiteral(" Clientes)");
}

// Percents and Subtitles get an entry for each count, Slices just for positive ones, so a slice
// carries the index of its line. Negative counts are treated as 0. With no positive count, last
// stays -1 and no slice is made.
TDonutDrawing Draw(const QList<int>& aCounts) {
    TDonutDrawing d;
    for (int c : aCounts) d.Total += qMax(0, c);
    int last = -1;
    for (int i = 0; i < aCounts.size(); ++i) {
        d.Percents << Percent(qMax(0, aCounts[i]), d.Total);
        if (aCounts[i] > 0) last = i;
    }
    double at = 0;
    for (int i = 0; i <= last; ++i) {
        if (aCounts[i] <= 0) continue;
        const double p = d.Percents[i];
        // The last slice closes the ring at 100, since rounded percents need not add up: three
        // equal counts give 33.33 each, 99.99 in all. A share between 0 and 1 is widened to 1 so
        // it can be seen. Counts 1 and 199 give slices 0 to 1 and 1 to 100, while the subtitle
        // still says 0.5.
        const double end = i == last ? 100.0 : at + (p > 0 && p < 1 ? 1.0 : p);
        d.Slices << TSlice{at, end, i};
        at = end;
    }
    for (int i = 0; i < aCounts.size(); ++i) d.Subtitles << Subtitle(d.Percents[i], qMax(0, aCounts[i]));
    return d;
}

// The kind travels in SelectViewId. The period is not copied, as coverage is queried without
// dates.
TFrameFilterParams DetailsRecord(int aKind, const TFrameFilterParams& aRecord) {
    TFrameFilterParams p;
    p.ClubId = aRecord.ClubId;
    p.ClubName = aRecord.ClubName;
    p.WithNotInterest = aRecord.WithNotInterest;
    p.TagNames = aRecord.TagNames;
    p.TagOperator = aRecord.TagOperator;
    p.TagExclude = aRecord.TagExclude;
    p.SelectViewId = aKind;
    return p;
}

// Takes just the club from aRecord and opens everything else to AllId, then narrows the one state
// filter that belongs to the kind.
TFrameFilterParams LineRecord(int aKind, int aLine, const TFrameFilterParams& aRecord) {
    TFrameFilterParams p;
    p.ClubId = aRecord.ClubId;
    p.ClubName = aRecord.ClubName;
    p.TrainerId = AllId;
    p.NutrioId = AllId;
    p.TrainerName = QStringLiteral("Todos");
    p.NutrioName = QStringLiteral("Todos");
    p.WorkoutAssignedId = AllId;
    p.AssessmentAssignedId = AllId;
    p.NutPlanAssignedId = AllId;
    p.NutAsstAssignedId = AllId;
    const QList<TDonutLine> lines = Lines(aKind);
    // An index outside the donut's lines returns the record with no state chosen.
    if (aLine < 0 || aLine >= lines.size()) return p;
    const int state = lines[aLine].State;
    switch (aKind) {
    case dkTrainingPlans: p.WorkoutAssignedId = state; break;
    case dkPhysicalAssessments: p.AssessmentAssignedId = state; break;
    case dkEatingPlans: p.NutPlanAssignedId = state; break;
    default: p.NutAsstAssignedId = state; break;
    }
    return p;
}

// The one place that decides between trainers and nutritionists for a donut kind; the captions,
// the query and the links of the detail list all rely on it.
bool OpensTrainers(int aKind) { return aKind == dkTrainingPlans || aKind == dkPhysicalAssessments; }

}  // namespace EvaluationPlan

TViewModelDashboardCenterEvaluationPlan::TViewModelDashboardCenterEvaluationPlan(QObject* aParent) : TViewModelBase(aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding(int(settings.ClubId()), settings.ClubName());
}

TViewModelDashboardCenterEvaluationPlan::~TViewModelDashboardCenterEvaluationPlan() = default;

void TViewModelDashboardCenterEvaluationPlan::SetClubEnumBinding(int aId, const QString& aName) {
    FClubId = aId;
    FClubName = aId == EvaluationPlan::AllId ? QStringLiteral("Todos") : aName;
}

QString TViewModelDashboardCenterEvaluationPlan::TagsDescription() const {
    return TEnumTranslator::Translate(FTagExclude ? TTags::tagsExclude : TTags::tagsInclude);
}

TViewModelDashboardCenterEvaluationPlan::TQuery TViewModelDashboardCenterEvaluationPlan::Query(const QDate& aStart, const QDate& aEnd,
                                                                                               bool aWithNotInterest,
                                                                                               const QString& aTagNames) const {
    TQuery q;
    q.StartDate = TDateTime::FromDate(aStart);
    // Makes the end day inclusive: one millisecond less than a full day is added, so items
    // registered during that day count and the next day is not touched.
    q.EndDate = TDateTime::FromDate(aEnd).AddMs(TDateTime::MsPerDay - 1);
    q.CompanyId = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    q.ClubId = FClubId;
    q.WithNotInterest = aWithNotInterest;
    q.TagNames = aTagNames;
    q.TagOperator = 1;
    q.TagExclude = FTagExclude;
    return q;
}

// The club's name is not part of the query and comes from the drawer's present choice, so this
// must be called before that choice can change; LoadData does so first.
TFrameFilterParams TViewModelDashboardCenterEvaluationPlan::FilterRecord(const TQuery& q) const {
    TFrameFilterParams p;
    p.StartDate = q.StartDate;
    p.EndDate = q.EndDate;
    p.ClubId = q.ClubId;
    p.ClubName = FClubName;
    p.WithNotInterest = q.WithNotInterest;
    p.TagNames = q.TagNames;
    p.TagOperator = 1;
    p.TagExclude = q.TagExclude;
    return p;
}

// Makes five requests in turn on one client. An answer that is null leaves its figures at their
// defaults, and the other requests still run.
TEvaluationPlanFigures TViewModelDashboardCenterEvaluationPlan::GetFigures(const TQuery& q) {
    TDBClientDashBoard client;
    TEvaluationPlanFigures f;
    {
        const TDBOwned<TStaffProductivity> s =
            client.GetStaffProductivity(q.StartDate, q.EndDate, q.CompanyId, q.ClubId, q.TagNames, q.TagOperator, q.TagExclude);
        if (s) {
            f.CountWorkout = s->CountWorkout();
            f.CountAssessment = s->CountAssessment();
            f.CountNutPlan = s->CountNutPlan();
            f.CountNutAssessment = s->CountNutAssessment();
        }
    }
    const auto wktOrAsst = [](const TWorkoutOrAssessmentDashboard* r) {
        TEvaluationPlanCoverage c;
        // Filled by position, so the getters must follow the member order of
        // TEvaluationPlanCoverage; the nutrition version below does the same with its own getter
        // names.
        if (r) c = {r->WithoutWktOrAsst(), r->ValidWktOrAsst(), r->WillExpireSoon(), r->ExpiredWktOrAsst(), r->NotInterest()};
        return c;
    };
    const auto nutrition = [](const TNutritionDashboard* r) {
        TEvaluationPlanCoverage c;
        if (r) c = {r->Without(), r->Valid(), r->WillExpireSoon(), r->Expired(), r->NotInterest()};
        return c;
    };
    // The owner returned by the client is a temporary that lives until the end of the statement,
    // so the raw pointer is good while the lambda copies the numbers out.
    f.Coverage[EvaluationPlan::dkTrainingPlans] =
        wktOrAsst(client.GetWorkoutDashBoard(q.ClubId, q.CompanyId, q.WithNotInterest, q.TagNames, q.TagOperator, q.TagExclude).get());
    f.Coverage[EvaluationPlan::dkPhysicalAssessments] =
        wktOrAsst(client.GetAssessmentDashBoard(q.ClubId, q.CompanyId, q.WithNotInterest, q.TagNames, q.TagOperator, q.TagExclude).get());
    f.Coverage[EvaluationPlan::dkNutritionAssessments] =
        nutrition(client.GetNutAssessmentDashBoard(q.ClubId, q.CompanyId, q.WithNotInterest, q.TagNames, q.TagOperator, q.TagExclude).get());
    f.Coverage[EvaluationPlan::dkEatingPlans] =
        nutrition(client.GetNutritionPlanDashBoard(q.ClubId, q.CompanyId, q.WithNotInterest, q.TagNames, q.TagOperator, q.TagExclude).get());
    return f;
}

void TViewModelDashboardCenterEvaluationPlan::LoadData(const TQuery& aQuery,
                                                       std::function<void(const TEvaluationPlanFigures&, const TFrameFilterParams&)> aDone,
                                                       std::function<void(const QString&)> aFailed, std::function<void()> aFinally) {
    // Built before the task starts, so aDone receives the filters these figures were asked with,
    // even if the drawer changes meanwhile.
    const TFrameFilterParams record = FilterRecord(aQuery);
    auto done = std::make_shared<decltype(aDone)>(std::move(aDone));
    auto failed = std::make_shared<decltype(aFailed)>(std::move(aFailed));
    // The work function captures just the query and calls a static method, so it touches no state
    // of this object while it runs.
    Tasks().Run(
        QStringLiteral("load"), [aQuery] { return GetFigures(aQuery); },
        [this, done, record](TEvaluationPlanFigures&& aFigures) {
            // Stored before the callback, which gets a reference to the member and must copy what
            // it wants to keep past the next load. After a failure FFigures still holds the
            // earlier figures.
            FFigures = aFigures;
            if (*done) (*done)(FFigures, record);
        },
        [failed](const QString& aError) {
            if (*failed) (*failed)(aError);
        },
        std::move(aFinally));
}
