/*
 * Drives a dashboard grid of TScheduleClassesDashboard rows, with a strip of totals below the same
 * filters. The constructor hands columns, cell values, pickers and sort comparisons to the base
 * list. GetScheduleClassesDashboard copies the filters into a query, which fetches rows and totals
 * and packs them through Loaded. Rows and totals travel as raw pointers, so the owner that goes
 * with them must live as long as they are used. Occupancy bands come along until OwnerChanged has
 * stored them in FBands, from where the occupation cells take their level.
 */
#include "ViewModel.GroupClasses.ScheduleSummary.Dashboard.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <cmath>

namespace {

using TSchedulesVM = TViewModelGroupClassesScheduleSummaryDashboard;

const Qt::Alignment kSchedulesLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kSchedulesRight = Qt::AlignRight | Qt::AlignVCenter;

// Read while the field lists are built, so the labels keep the currency code that was set when the
// view model was constructed.
QString SchedulesCurrency() { return TSysVarSettingsVantor::GetInstance().CurrencyCode(); }

// The order must stay that of TField, because the cell function gets only the column's index:
// "Lotação" stands at index 7 and sfPlaces is 7. Moving a column here without moving its
// enumerator would show another column's values under its heading.
QList<TGridField> SchedulesFields() {
    // Built apart from the list because Format is set on the finished field; the cost then goes in
    // last, at index 12, which is sfCost.
    TGridField cost(QStringLiteral("ValueForTrainer"), QStringLiteral("Custo Aula (%1)").arg(SchedulesCurrency()), 95, kSchedulesRight,
                    TGridFieldKind::Number);
    cost.Format = ClassesRules::MoneyFormat();
    return {{QStringLiteral("SchDescription"), QStringLiteral("Horário"), 135, kSchedulesLeft, TGridFieldKind::Html},
            {QStringLiteral("ClassXDescription"), QStringLiteral("Modalidade"), 123, kSchedulesLeft},
            {QStringLiteral("TrainerName"), QStringLiteral("Professor"), 138, kSchedulesLeft},
            {QStringLiteral("PercOfMales"), QStringLiteral("Masculinos (%)"), 93, kSchedulesRight, TGridFieldKind::Number},
            {QStringLiteral("PercOfFemales"), QStringLiteral("Femininos (%)"), 87, kSchedulesRight, TGridFieldKind::Number},
            {QStringLiteral("AvgPresences"), QStringLiteral("Participações (Média)"), 109, kSchedulesRight, TGridFieldKind::Number},
            {QStringLiteral("CountPresences"), QStringLiteral("Participações"), 109, kSchedulesRight, TGridFieldKind::Integer},
            {QStringLiteral("SumAvailability"), QStringLiteral("Lotação"), 71, kSchedulesRight, TGridFieldKind::Integer},
            {QStringLiteral("CountClasses"), QStringLiteral("Aulas"), 64, kSchedulesRight, TGridFieldKind::Integer},
            {QStringLiteral("TotalScoreCountDesc"), QStringLiteral("Nº Avaliações"), 90, kSchedulesRight},
            {QStringLiteral("TotalScoreAverageDesc"), QStringLiteral("Avaliação"), 83, kSchedulesRight, TGridFieldKind::Html},
            {QStringLiteral("AvgOccupationCalc"), QStringLiteral("Ocupação (%)"), 91, kSchedulesRight, TGridFieldKind::Html},
            cost};
}

// The values of SummaryRow are matched to these fields by position, so both lists must change
// together. The fifth field, the average rating, takes the fifth value, TotalScoreAverage.
QList<TGridField> SchedulesSummaryFields() {
    // Names go through fromLatin1 and are plain ASCII; the accented labels arrive as ready
    // QStrings instead. Without aFormat the field's Format is set to an empty string.
    auto field = [](const char* aName, const QString& aLabel, TGridFieldKind aKind, const QString& aFormat = QString()) {
        TGridField f(QString::fromLatin1(aName), aLabel, ClassesRules::kSummaryWidth, kSchedulesRight, aKind);
        f.Format = aFormat;
        return f;
    };
    return {field("CountPresences", QStringLiteral("TOTAL PARTICIPAÇÕES"), TGridFieldKind::Integer),
            field("CountClasses", QStringLiteral("TOTAL AULAS"), TGridFieldKind::Integer),
            field("SumAvailability", QStringLiteral("TOTAL LOTAÇÃO"), TGridFieldKind::Integer),
            field("AvgPresences", QStringLiteral("MÉDIA PARTICIPAÇÕES"), TGridFieldKind::Number),
            field("TotalScoreAverage", QStringLiteral("AVALIAÇÃO MÉDIA"), TGridFieldKind::Number, QStringLiteral("###,#0.0")),
            field("TotalScoreCount", QStringLiteral("TOTAL AVALIAÇÕES"), TGridFieldKind::Integer),
            field("AvgOccupation", QStringLiteral("MÉDIA OCUPAÇÃO (%)"), TGridFieldKind::Number),
            field("ValueForTrainer", QStringLiteral("TOTAL CUSTO ") + QStringLiteral("(%1)").arg(SchedulesCurrency()), TGridFieldKind::Number,
                  ClassesRules::MoneyFormat())};
}

// An unchecked downcast. It holds because Loaded fills the list with TScheduleClassesDashboard
// rows and nothing else.
const TScheduleClassesDashboard& SchedulesRowOf(const TDBObject& aRow) { return static_cast<const TScheduleClassesDashboard&>(aRow); }


// These three are plain functions so that the sort table can take their addresses as the further
// keys that decide between rows with equal first keys.
QString SchedulesSchedule(const TScheduleClassesDashboard& r) { return r.SchDescription(); }
QString SchedulesClassX(const TScheduleClassesDashboard& r) { return r.ClassXDescription(); }
QString SchedulesTrainer(const TScheduleClassesDashboard& r) { return r.TrainerName(); }

// A text key compared by code units, as the further keys are.
struct TSchedulesText {
    QString Text;
    // Gives a text first key the same two operators a number has. Both must agree on what is
    // equal: "Yoga" and "yoga" differ here, so the order below has to tell them apart too.
    bool operator!=(const TSchedulesText& o) const { return Text != o.Text; }
    bool operator<(const TSchedulesText& o) const { return DashboardList::CompareText(Text, o.Text) < 0; }
};

// The static is built on the first call and lives to the end of the program, so a reference to it
// can be handed out freely, even while no load has been made.
const TScheduleClassesDashboardSummary& SchedulesZeroSummary() {
    static const TScheduleClassesDashboardSummary zero;
    return zero;
}

// The owned answer of the data client.
struct TSchedulesOwned {
    // TAnswer merely borrows from these two members: its row pointers and its Summary point to
    // objects owned here. This object must therefore outlive them, which TAnswer::Keep sees to.
    TDBOwnedList<TScheduleClassesDashboard> Rows;
    TDBOwned<TScheduleClassesDashboardSummary> Summary;
};

}  // namespace

// The cell function captures this and reads FBands whenever an occupation cell is asked for, so
// bands that arrive later take effect without new columns. FBands is constructed after the base
// class, so the base must not ask for such a cell during its own construction.
TViewModelGroupClassesScheduleSummaryDashboard::TViewModelGroupClassesScheduleSummaryDashboard(QObject* aParent)
    : TDashboardListViewModel(
          SchedulesFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = SchedulesRowOf(aRow);
              switch (aField) {
              // The link carries the schedule's id, and the description is just its visible text,
              // so two schedules with one description still lead to different records.
              case sfSchedule: return ClassesRules::Link(r.SchClasId(), r.SchDescription());
              case sfClassX: return r.ClassXDescription();
              case sfTrainer: return r.TrainerName();
              case sfMales: return r.PercOfMales();
              case sfFemales: return r.PercOfFemales();
              case sfAvgPresences: return r.AvgPresences();
              case sfPresences: return r.CountPresences();
              // The column is of the Integer kind, so the sum is rounded to a whole number, halves
              // away from zero: 12.5 becomes 13.
              case sfPlaces: return qint64(std::llround(r.SumAvailability()));
              case sfClasses: return r.CountClasses();
              case sfRatings: return ClassesRules::RatingCountText(r.TotalScoreCount());
              case sfRating: return ClassesRules::RatingText(r.TotalScoreAverage());
              // The level and the printed percentage come from the same average, so the band shown
              // always belongs to the number beside it.
              case sfOccupation: return ClassesRules::OccupancyText(GetOccupationId(r.AvgOccupation()), r.AvgOccupation());
              case sfCost: return r.ValueForTrainer();
              // An index outside TField gives an invalid QVariant.
              default: return {};
              }
          },
          {}, SchedulesSummaryFields(), {}, aParent) {
    // Passes the conversion from record to strip values together with the record of zeros that
    // stands in while there is no summary.
    SetServerSummary(&SummaryRow, SchedulesZeroSummary());
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club starts at the one from the settings, while the pickers for modality, class type,
    // trainer and weekday start at kAll.
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(ClassX, ClassesRules::kAll, QStringLiteral("Todas"));
    SetBinding(ClassTp, ClassesRules::kAll, QStringLiteral("Todos"));
    SetBinding(Trainer, ClassesRules::kAll, QStringLiteral("Todos"));
    SetBinding(DayOfWeekX, ClassesRules::kAll, QStringLiteral("Todos os dias"), QStringLiteral("TDayOfWeekX"));
    // Id and text both come from 0, so the picker's caption fits the id that the first query
    // sends.
    SetBinding(EnrolledInClass, 0, ClassesRules::ConfirmationName(0), QStringLiteral("TEnrolledInClass"));
    SetRecordBindings({Club, ClassX, ClassTp, Trainer, DayOfWeekX, EnrolledInClass});
    using R = TScheduleClassesDashboard;
    // The rating columns have no entry: a click on them re-shows the rows as they are.
    SetSortTable({
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("SchDescription", [](const R& r) { return r.DayWkId(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("ClassXDescription", [](const R& r) { return TSchedulesText{r.ClassXDescription()}; }, {&SchedulesSchedule, &SchedulesTrainer}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("TrainerName", [](const R& r) { return TSchedulesText{r.TrainerName()}; }, {&SchedulesSchedule, &SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("PercOfMales", [](const R& r) { return r.PercOfMales(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("PercOfFemales", [](const R& r) { return r.PercOfFemales(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("AvgPresences", [](const R& r) { return r.AvgPresences(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("CountPresences", [](const R& r) { return r.CountPresences(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("SumAvailability", [](const R& r) { return r.SumAvailability(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("CountClasses", [](const R& r) { return r.CountClasses(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("AvgOccupationCalc", [](const R& r) { return r.AvgOccupation(); }, {&SchedulesClassX}),
        DashboardList::KeyThenTexts<TScheduleClassesDashboard>("ValueForTrainer", [](const R& r) { return r.ValueForTrainer(); }, {&SchedulesSchedule, &SchedulesClassX}),
    });
    // The rows already arrive in this order, weekday first. The table's "SchDescription" entry
    // likewise compares DayWkId and not the visible text, so a later sort by that column keeps to
    // weekdays.
    SetServerOrder(QStringLiteral("SchDescription"), false);
}

// Unpacks an answer into the base's form. A null answer gives an empty result with neither rows,
// summary nor owner.
TDashboardLoaded TViewModelGroupClassesScheduleSummaryDashboard::Loaded(std::shared_ptr<TAnswer> aAnswer) {
    TDashboardLoaded loaded;
    if (!aAnswer) return loaded;
    for (TScheduleClassesDashboard* r : aAnswer->Rows) loaded.Rows << r;
    loaded.Summary = aAnswer->Summary;
    // Comes last because the move empties aAnswer, which the lines above still read. The owner is
    // the TAnswer itself, and OwnerChanged relies on that when it casts back.
    loaded.Owner = std::move(aAnswer);
    return loaded;
}

// Nothing is fetched here: the returned function does the work when it is run. It holds copies of
// the period and picker ids and no pointer to this object, so a picker changed meanwhile doesn't
// affect it.
TDashboardListViewModel::TQuery TViewModelGroupClassesScheduleSummaryDashboard::GetScheduleClassesDashboard(const TPeriod& aPeriod) {
    // Decided when the query is made. Two queries made before the first answer both fetch the
    // bands, and OwnerChanged then keeps the first set it gets.
    const bool needBands = !FBands.Held();
    return [period = aPeriod, classX = BindingId(ClassX), trainer = BindingId(Trainer), club = BindingId(Club), day = BindingId(DayOfWeekX),
            enrolled = BindingId(EnrolledInClass), classTp = BindingId(ClassTp), needBands] {
        auto answer = std::make_shared<TAnswer>();
        if (needBands) answer->Bands = ClassesRules::TOccupancyBands::Fetch();
        auto owned = std::make_shared<TSchedulesOwned>();
        TDBClientDashBoard client;
        owned->Rows = client.GetScheduleClassesDashboard(period.StartDate, period.EndDate, period.StartTime, period.EndTime, classX, trainer, club,
                                                         day, enrolled, classTp);
        // Takes the same arguments as the call for the rows; a filter added to one must be added
        // to the other, or the totals would cover different classes than the grid.
        owned->Summary = client.GetScheduleClassesDashboardSummary(period.StartDate, period.EndDate, period.StartTime, period.EndTime, classX,
                                                                   trainer, club, day, enrolled, classTp);
        // The list may be absent, and the test keeps it from being dereferenced; the answer then
        // simply has no rows.
        if (owned->Rows)
            for (TScheduleClassesDashboard* r : *owned->Rows) answer->Rows << r;
        answer->Summary = owned->Summary.get();
        // Without this the owned lists would be freed when the function returns, leaving Rows and
        // Summary pointing to freed memory.
        answer->Keep = owned;
        return Loaded(std::move(answer));
    };
}

// A null owner leaves the bands as they are, so a load without an answer doesn't lose them.
void TViewModelGroupClassesScheduleSummaryDashboard::OwnerChanged(const std::shared_ptr<void>& aOwner) {
    if (!aOwner) return;
    auto* answer = static_cast<TAnswer*>(aOwner.get());
    // Bands already held are not replaced; once they are set, later queries stop fetching them.
    if (answer->Bands && !FBands.Held()) FBands.Set(*answer->Bands);
}

// The record belongs to the load's answer, so take the reference anew after a load instead of
// keeping it.
const TScheduleClassesDashboardSummary& TViewModelGroupClassesScheduleSummaryDashboard::SummaryRecord() const {
    const auto* s = ServerSummary<TScheduleClassesDashboardSummary>();
    return s ? *s : SchedulesZeroSummary();
}

// Eight values in the order of SchedulesSummaryFields. The places are rounded as in the grid's
// column, since that field is an Integer too.
QVariantList TViewModelGroupClassesScheduleSummaryDashboard::SummaryRow(const TScheduleClassesDashboardSummary& s) {
    return {s.CountPresences(),    s.CountClasses(),    qint64(std::llround(s.SumAvailability())), s.AvgPresences(),
            s.TotalScoreAverage(), s.TotalScoreCount(), s.AvgOccupation(),                          s.ValueForTrainer()};
}

// A null from the rows model stays null through the cast, so callers should test the result.
const TScheduleClassesDashboard* TViewModelGroupClassesScheduleSummaryDashboard::Row(int aRow) const {
    return static_cast<const TScheduleClassesDashboard*>(Rows()->Row(aRow));
}

// Joins three sources: the period from the caller, the schedule's own data from the row, and club,
// class type and presences from the pickers as they stand at the time of the call.
TFrameFilterParams TViewModelGroupClassesScheduleSummaryDashboard::ScheduleLinkRecord(const TScheduleClassesDashboard& r,
                                                                                       const TDateTime& aStartDate,
                                                                                       const TDateTime& aEndDate) const {
    TFrameFilterParams p;
    p.StartDate = aStartDate;
    p.EndDate = aEndDate;
    // The times are the row's and not the panel's: with a panel of 08:00 to 22:00, a class from
    // 18:00 to 19:00 passes on 18:00 and 19:00.
    p.StartTime = r.StartTime();
    p.EndTime = r.EndTime();
    p.ClubId = BindingId(Club);
    p.ClubName = BindingText(Club);
    p.ClassXId = r.ClassXId();
    p.ClassXDesc = r.ClassXDescription();
    p.ClassTpId = BindingId(ClassTp);
    p.ClassTpDesc = BindingText(ClassTp);
    p.TrainerId = r.TrainerId();
    p.TrainerName = r.TrainerName();
    p.DayWkId = r.DayWkId();
    p.DayWkDesc = ClassesRules::WeekdayName(r.DayWkId());
    p.SchaClasId = r.SchClasId();
    p.EnrolledInClassId = BindingId(EnrolledInClass);
    // Reads the id set on the line before, so that line has to stay first.
    p.EnrolledInClassDesc = ClassesRules::ConfirmationName(p.EnrolledInClassId);
    return p;
}
