/*
 * Feeds two grids that follow one pattern. GetAll takes a load record, stores its kind and sets
 * the captions at once, then returns a closure that queries the dashboard client when run and
 * hands back raw row pointers with an owner that keeps them alive. The cell functions turn those
 * rows into names and count links. LinkRecord answers a clicked link by joining the row, the
 * stored kind and the club and tag bindings into a filter record, so GetAll must have accepted a
 * load before LinkRecord can choose between the trainer and nutritionist fields.
 */
#include "ViewModel.DashboardCenter.EvaluationPlan.Details.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.h"

namespace EvaluationPlan {

// The first arg call fills %1; the second fills %2 and %3 in one pass, so a percent sign in the
// colour is not taken for a placeholder. A count of 42 gives the target 42 and a text of eight
// blanks and 42.
QString CountLink(int aCount) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aCount)
        .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(), QString::number(aCount).rightJustified(10, QLatin1Char(' ')));
}

}  // namespace EvaluationPlan

namespace {

// Every kind's rows in one shape: the trainers' counters (the nutritionists'
// rows are copied into it), kept with the answer they came from.
using TPlanResumeRow = TTrainerWorkoutOrAssessmentDashboard;

// Positions of the columns in PlanResumeFields. The cell function switches on them, so a column
// added or moved there needs the same change here.
enum TPlanResumeField { prfName, prfNotInterestDesc, prfWithoutCalc, prfValidCalc, prfWillExpireSoonCalc, prfExpiredCalc };

// The link columns start without a label: SetCaptions finds them by name and gives them the text
// of the kind, so a renamed field must be renamed there and in StateOfField too.
QList<TGridField> PlanResumeFields() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The count columns are of the Html kind because their cells hold the markup of CountLink, not
    // a bare number.
    const auto link = [right](const char* aName, int aWidth) {
        return TGridField(QString::fromLatin1(aName), QString(), aWidth, right, TGridFieldKind::Html);
    };
    return {TGridField(QStringLiteral("Name"), QStringLiteral("Professor"), 200), link("NotInterestDesc", 160), link("WithoutCalc", 160),
            link("ValidCalc", 160), link("WillExpireSoonCalc", 200), link("ExpiredCalc", 160)};
}

// Shared by both lists. The summary functions of the constructors return a list of one value, the
// number of rows, to match this single field.
QList<TGridField> PlanCountSummaryFields() {
    return {{QStringLiteral("CountRegisters"), QStringLiteral("Nr. Professores"), 240, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}};
}

// The cast is unchecked: it holds because a load puts nothing but TPlanResumeRow objects into
// Rows.
const TPlanResumeRow& PlanResumeRowOf(const TDBObject& aRow) { return static_cast<const TPlanResumeRow&>(aRow); }

// Rows owns nothing. Trainers' rows belong to the list kept in Answer, nutritionists' rows are
// copies made in Arena, and a load uses just one of the two.
struct TPlanResumeLoaded {
    TObjectArena Arena;
    std::shared_ptr<void> Answer;
    QList<TDBObject*> Rows;
};

// A template because the two nutrition answers differ in row type but share their getters. The
// answer is taken by value and is gone after the call, so the rows must be copied into the arena
// rather than pointed at. A null answer adds no rows.
template <typename TAnswer>
void PlanResumeCopyNutrio(TPlanResumeLoaded& aLoaded, TDBOwnedList<TAnswer> aList) {
    if (aList)
        for (const TAnswer* n : *aList) {
            auto* r = aLoaded.Arena.Make<TPlanResumeRow>();
            r->SetTrainerId(n->NutrioId());
            r->SetTrainerName(n->NutrioName());
            r->SetWithoutWktOrAsst(n->Without());
            r->SetExpiredWktOrAsst(n->Expired());
            r->SetValidWktOrAsst(n->Valid());
            r->SetWillExpireSoon(n->WillExpireSoon());
            r->SetNotInterest(n->NotInterest());
            aLoaded.Rows << r;
        }
}

// The owner is the whole loaded record, so the pointers in out.Rows stay good for as long as the
// receiver holds out.Owner.
TDashboardLoaded PlanResumeOf(std::shared_ptr<TPlanResumeLoaded> aLoaded) {
    TDashboardLoaded out;
    // Copied before the move below, which leaves aLoaded empty.
    out.Rows = aLoaded->Rows;
    out.Owner = std::move(aLoaded);
    return out;
}

}  // namespace

// --------------------------------------------------------------------------- coverage by staff

TViewModelDashboardCenterEvaluationPlanResume::TViewModelDashboardCenterEvaluationPlanResume(QObject* aParent)
    : TDashboardListViewModel(
          PlanResumeFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const TPlanResumeRow& r = PlanResumeRowOf(aRow);
              switch (aField) {
              case prfName: return r.TrainerName();
              // Without the SIT members the cell is blank instead of a link to 0. The column
              // itself stays, so the positions of the others do not shift.
              case prfNotInterestDesc: return FWithNotInterest ? EvaluationPlan::CountLink(r.NotInterest()) : QString();
              case prfWithoutCalc: return EvaluationPlan::CountLink(r.WithoutWktOrAsst());
              case prfValidCalc: return EvaluationPlan::CountLink(r.ValidWktOrAsst());
              case prfWillExpireSoonCalc: return EvaluationPlan::CountLink(r.WillExpireSoon());
              case prfExpiredCalc: return EvaluationPlan::CountLink(r.ExpiredWktOrAsst());
              default: return {};
              }
          },
          {}, PlanCountSummaryFields(), [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubFilterEnumBinding(int(settings.ClubId()), settings.ClubName());
    SetTagsEnumBinding(false);
    // Matches the initial FWithNotInterest, so captions and cells agree before the first load.
    SetCaptions(EvaluationPlan::dkTrainingPlans, true);
}

TViewModelDashboardCenterEvaluationPlanResume::~TViewModelDashboardCenterEvaluationPlanResume() = default;

// The binding holds the enum value as its id and the translated name as its text;
// GetTagsIdEnumBinding reads the id back.
void TViewModelDashboardCenterEvaluationPlanResume::SetTagsEnumBinding(bool aTagExclude) {
    const TTags tags = aTagExclude ? TTags::tagsExclude : TTags::tagsInclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

// An id other than tagsInclude counts as exclude, which is why the constructor sets the binding
// explicitly.
bool TViewModelDashboardCenterEvaluationPlanResume::GetTagsIdEnumBinding() const { return BindingId(Tags) != int(TTags::tagsInclude); }

// Two independent splits choose the words: who does the work, and whether the item is a plan
// (masculine) or an assessment (feminine). Physical assessments, for example, pair "Professor"
// with "Sem Avaliação", "Válida" and "Expirada", while eating plans pair "Nr. Nutricionistas" with
// "Sem Plano".
void TViewModelDashboardCenterEvaluationPlanResume::SetCaptions(int aKind, bool aWithNotInterest) {
    const bool trainers = EvaluationPlan::OpensTrainers(aKind);
    const bool plan = aKind == EvaluationPlan::dkTrainingPlans || aKind == EvaluationPlan::dkEatingPlans;
    TDashboardRowsModel* rows = Rows();
    rows->SetFieldLabel(QStringLiteral("Name"), trainers ? QStringLiteral("Professor") : QStringLiteral("Nutricioista"));
    rows->SetFieldLabel(QStringLiteral("NotInterestDesc"), aWithNotInterest ? QStringLiteral("SIT") : QStringLiteral(" "));
    rows->SetFieldLabel(QStringLiteral("WithoutCalc"), plan ? QStringLiteral("Sem Plano") : QStringLiteral("Sem Avaliação"));
    rows->SetFieldLabel(QStringLiteral("ValidCalc"), plan ? QStringLiteral("Válido") : QStringLiteral("Válida"));
    rows->SetFieldLabel(QStringLiteral("WillExpireSoonCalc"), QStringLiteral("A Expirar"));
    rows->SetFieldLabel(QStringLiteral("ExpiredCalc"), plan ? QStringLiteral("Expirado") : QStringLiteral("Expirada"));
    Summary()->SetFieldLabel(QStringLiteral("CountRegisters"), trainers ? QStringLiteral("Nr. Professores") : QStringLiteral("Nr. Nutricionistas"));
}

// A kind out of range returns an empty query before anything is stored, so the kind and captions
// of the previous load stay in force.
TDashboardListViewModel::TQuery TViewModelDashboardCenterEvaluationPlanResume::GetAll(const TLoad& l) {
    if (l.Kind < EvaluationPlan::dkTrainingPlans || l.Kind > EvaluationPlan::dkNutritionAssessments) return {};
    // Stored now, not when the query ends: the cell function and LinkRecord read these members,
    // while the closure works on its own copy of the load.
    FKind = l.Kind;
    FWithNotInterest = l.WithNotInterest;
    SetCaptions(l.Kind, l.WithNotInterest);
    // Although l is a reference, the capture copies the load, so the query does not depend on the
    // caller's record or on this object.
    return [l] {
        auto loaded = std::make_shared<TPlanResumeLoaded>();
        TDBClientDashBoard client;
        if (EvaluationPlan::OpensTrainers(l.Kind)) {
            // The 1 between the tag names and the exclude flag is the same value LinkRecord writes
            // to TagOperator; change both together, or a link would open a list filtered
            // differently from its count.
            auto list = l.Kind == EvaluationPlan::dkTrainingPlans
                            ? client.GetAllTrainerWorkoutDashboard(l.ClubId, l.CompanyId, l.WithNotInterest, l.TagNames, 1, l.TagExclude)
                            : client.GetAllTrainerAssessmentDashboard(l.ClubId, l.CompanyId, l.WithNotInterest, l.TagNames, 1, l.TagExclude);
            if (list)
                for (TPlanResumeRow* r : *list) loaded->Rows << r;
            // Rows now points into this list, so the list moves to the heap under Answer instead
            // of ending with the block.
            loaded->Answer = std::make_shared<TDBOwnedList<TPlanResumeRow>>(std::move(list));
        } else if (l.Kind == EvaluationPlan::dkEatingPlans) {
            PlanResumeCopyNutrio(*loaded, client.GetAllNutrioNutPlanDashBoard(l.ClubId, l.CompanyId, l.WithNotInterest, l.TagNames, 1, l.TagExclude));
        } else {
            PlanResumeCopyNutrio(*loaded,
                                 client.GetAllNutrioNutAssessmentDashBoard(l.ClubId, l.CompanyId, l.WithNotInterest, l.TagNames, 1, l.TagExclude));
        }
        return PlanResumeOf(std::move(loaded));
    };
}

// A row the model does not have gives the default TRow: id 0, an empty name and zero counts.
TViewModelDashboardCenterEvaluationPlanResume::TRow TViewModelDashboardCenterEvaluationPlanResume::Row(int aRow) const {
    TRow out;
    if (const TDBObject* o = Rows()->Row(aRow)) {
        const TPlanResumeRow& r = PlanResumeRowOf(*o);
        // Filled by position, so the getters must follow the member order of TRow, where Expired
        // comes before Valid, unlike the column order of the grid.
        out = {r.TrainerId(), r.TrainerName(), r.WithoutWktOrAsst(), r.ExpiredWktOrAsst(), r.ValidWktOrAsst(), r.WillExpireSoon(), r.NotInterest()};
    }
    return out;
}

// Keyed by field name, not by position. The same five states serve all four kinds; LinkRecord
// decides which filter field receives the state. "Name" gives no state.
std::optional<int> TViewModelDashboardCenterEvaluationPlanResume::StateOfField(const QString& aField) {
    if (aField == QLatin1String("NotInterestDesc")) return int(TWorkoutAssigned::waSIT);
    if (aField == QLatin1String("WithoutCalc")) return int(TWorkoutAssigned::waWithoutWorkout);
    if (aField == QLatin1String("ValidCalc")) return int(TWorkoutAssigned::waValidWorkout);
    if (aField == QLatin1String("WillExpireSoonCalc")) return int(TWorkoutAssigned::waWillExpireWorkout);
    if (aField == QLatin1String("ExpiredCalc")) return int(TWorkoutAssigned::waExpiredWorkout);
    return std::nullopt;
}

// Starts with the four state filters at AllId and narrows at most one of them. A click on
// "ValidCalc" under dkEatingPlans, for example, sets NutPlanAssignedId to waValidWorkout and
// leaves the other three open.
TFrameFilterParams TViewModelDashboardCenterEvaluationPlanResume::LinkRecord(int aRow, const QString& aField, const QString& aTagNames) const {
    TFrameFilterParams p;
    p.SessioXStateFilter = 0;
    p.WorkoutAssignedId = EvaluationPlan::AllId;
    p.AssessmentAssignedId = EvaluationPlan::AllId;
    p.NutPlanAssignedId = EvaluationPlan::AllId;
    p.NutAsstAssignedId = EvaluationPlan::AllId;
    p.ClubId = GetClubFilterEnumBinding();
    p.ClubName = GetClubNameFilterEnumBinding();
    p.TagNames = aTagNames;
    p.TagOperator = 1;
    p.TagExclude = GetTagsIdEnumBinding();
    const TRow r = Row(aRow);
    if (EvaluationPlan::OpensTrainers(FKind)) {
        // Id 0 stands for the members without a professional, so the name is replaced by a
        // caption. The id is 64 bits wide in the row and is narrowed to int here.
        p.TrainerId = int(r.Id);
        p.TrainerName = r.Id == 0 ? QStringLiteral("Sem Professor") : r.Name;
    } else {
        p.NutrioId = int(r.Id);
        p.NutrioName = r.Id == 0 ? QStringLiteral("Sem Nutricionista") : r.Name;
    }
    // A column without a state leaves all four filters at AllId, so the record then selects by
    // person, club and tags.
    if (const std::optional<int> state = StateOfField(aField)) {
        switch (FKind) {
        case EvaluationPlan::dkTrainingPlans: p.WorkoutAssignedId = *state; break;
        case EvaluationPlan::dkPhysicalAssessments: p.AssessmentAssignedId = *state; break;
        case EvaluationPlan::dkEatingPlans: p.NutPlanAssignedId = *state; break;
        default: p.NutAsstAssignedId = *state; break;
        }
    }
    return p;
}

// --------------------------------------------------------------------------- registered by staff

namespace {

// Same order as the two fields given to the base constructor below, since the cell function
// switches on the position.
enum TPlanRegisteredField { pgfEntityName, pgfCountLink };

// Unchecked like PlanResumeRowOf: GetAll fills this list with TDashBoardEntityCount rows alone.
const TDashBoardEntityCount& PlanRegisteredRowOf(const TDBObject& aRow) { return static_cast<const TDashBoardEntityCount&>(aRow); }

}  // namespace

TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::TViewModelDashboardCenterEvaluationPlanHeaderResumeResume(QObject* aParent)
    : TDashboardListViewModel(
          {TGridField(QStringLiteral("EntityName"), QStringLiteral("Colaborador"), 200),
           TGridField(QStringLiteral("CountLink"), QStringLiteral("Planos"), 100, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Html)},
          [](const TDBObject& aRow, int aField) -> QVariant {
              const TDashBoardEntityCount& r = PlanRegisteredRowOf(aRow);
              switch (aField) {
              case pgfEntityName: return r.EntityName();
              case pgfCountLink: return EvaluationPlan::CountLink(r.Count());
              default: return {};
              }
          },
          {}, PlanCountSummaryFields(), [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The drawer starts on the club of the settings; LinkRecord later reads the id and the name
    // back from this binding.
    SetClubFilterEnumBinding1(int(settings.ClubId()), settings.ClubName());
    SetTagsEnumBinding(false);
}

TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::~TViewModelDashboardCenterEvaluationPlanHeaderResumeResume() = default;

void TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::SetTagsEnumBinding(bool aTagExclude) {
    const TTags tags = aTagExclude ? TTags::tagsExclude : TTags::tagsInclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

bool TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::GetTagsIdEnumBinding() const {
    return BindingId(Tags) != int(TTags::tagsInclude);
}

// Splits the kinds by professional. GetAll's caption and LinkRecord both go through it, so the
// heading and the person field of the record cannot disagree.
bool TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::ByTrainer(TFramesResumeHeaderEvaluationPlan aKind) {
    return aKind == TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan || aKind == TFramesResumeHeaderEvaluationPlan::frhepPhysicalAssessment;
}

// Groups the kinds differently from ByTrainer: by item, so a training plan and an eating plan
// share "Planos" though their professionals differ.
QString TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::CountCaption(TFramesResumeHeaderEvaluationPlan aKind) {
    const bool plans = aKind == TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan || aKind == TFramesResumeHeaderEvaluationPlan::frhepEatingPlans;
    return plans ? QStringLiteral("Planos") : QStringLiteral("Avaliações");
}

QString TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::SummaryCaption(TFramesResumeHeaderEvaluationPlan aKind) {
    return ByTrainer(aKind) ? QStringLiteral("Nr. Professores") : QStringLiteral("Nr. Nutricionistas");
}

// A zero date falls back to today, so the result is the first of the current month; a start on the
// 17th of March shows the 1st of March.
QDate TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::ShownStart(const TDateTime& aStartDate) {
    const QDate d = aStartDate.IsZero() ? TDateTime::Now().Date() : aStartDate.Date();
    return QDate(d.year(), d.month(), 1);
}

// The kind and captions change at once, before the query has run; the closure keeps its own copy
// of the load.
TDashboardListViewModel::TQuery TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::GetAll(const TLoad& l) {
    FKind = l.Kind;
    Rows()->SetFieldLabel(QStringLiteral("CountLink"), CountCaption(l.Kind));
    Summary()->SetFieldLabel(QStringLiteral("CountRegisters"), SummaryCaption(l.Kind));
    return [l] {
        auto client = std::make_shared<TDBClientDashBoard>();
        using K = TFramesResumeHeaderEvaluationPlan;
        TDBClientDashBoard& c = *client;
        // The last branch takes what the three tests leave, which is eating plans. The branches
        // must share one return type, since a single list variable receives the answer.
        auto list = l.Kind == K::frhepTrainingPlan
                        ? c.CountWktPlanByTrainer(l.ClubId, l.CompanyId, l.StartDate, l.EndDate, l.TagNames, 1, l.TagExclude)
                    : l.Kind == K::frhepPhysicalAssessment
                        ? c.CountAssessmentByTrainer(l.ClubId, l.CompanyId, l.StartDate, l.EndDate, l.TagNames, 1, l.TagExclude)
                    : l.Kind == K::frhepNutritionalAssessment
                        ? c.CountAssessmentByNutrio(l.ClubId, l.CompanyId, l.StartDate, l.EndDate, l.TagNames, 1, l.TagExclude)
                        : c.CountNutPlanByNutrio(l.ClubId, l.CompanyId, l.StartDate, l.EndDate, l.TagNames, 1, l.TagExclude);
        auto owner = std::make_shared<TDBOwnedList<TDashBoardEntityCount>>(std::move(list));
        TDashboardLoaded out;
        if (*owner)
            for (TDashBoardEntityCount* r : **owner) out.Rows << r;
        // After the return this pair alone holds the client and the list. Pair members are
        // destroyed in reverse order, so the list goes first and the client outlives it.
        out.Owner = std::make_shared<std::pair<std::shared_ptr<TDBClientDashBoard>, decltype(owner)>>(client, owner);
        return out;
    };
}

// A missing row gives 0 here, an empty text in EntityName and 0 in Count, so callers need no test
// of their own.
qint64 TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::EntityId(int aRow) const {
    const TDBObject* o = Rows()->Row(aRow);
    return o ? PlanRegisteredRowOf(*o).EntityId() : 0;
}

QString TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::EntityName(int aRow) const {
    const TDBObject* o = Rows()->Row(aRow);
    return o ? PlanRegisteredRowOf(*o).EntityName() : QString();
}

int TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::Count(int aRow) const {
    const TDBObject* o = Rows()->Row(aRow);
    return o ? PlanRegisteredRowOf(*o).Count() : 0;
}

// Takes the period from the caller, not from the last load, while the kind comes from that load.
// Members and both SessioX filters are left open at AllId.
TFrameFilterParams TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::LinkRecord(int aRow, const TDateTime& aStart, const TDateTime& aEnd,
                                                                                        const QString& aTagNames) const {
    TFrameFilterParams p;
    p.StartDate = aStart;
    p.EndDate = aEnd;
    p.MemberId = EvaluationPlan::AllId;
    p.SessioXStateFilter = EvaluationPlan::AllId;
    p.SessioXAdhesionsFilter = EvaluationPlan::AllId;
    p.ShowCreateDate = true;
    p.ClubId = GetClubFilterEnumBinding();
    p.ClubName = BindingText(Club);
    p.TagNames = aTagNames;
    p.TagOperator = 1;
    p.TagExclude = GetTagsIdEnumBinding();
    const qint64 id = EntityId(aRow);
    // Just one person field is set; the other keeps the record's default. Unlike the coverage
    // list, id 0 gets no caption of its own and the name is passed as the row has it.
    if (ByTrainer(FKind)) {
        p.TrainerId = int(id);  // the low 32 bits
        p.TrainerName = EntityName(aRow);
    } else {
        p.NutrioId = int(id);
        p.NutrioName = EntityName(aRow);
    }
    return p;
}
