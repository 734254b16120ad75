/*
 * Loads the daily group classes for a period and a set of filters, and turns them into grid cells,
 * a summary line and a link record. The constructor sets up columns, filters and sort keys;
 * GetDailyClassesDashboard then builds a closure that fetches the rows, their summary and, if the
 * model holds none yet, the occupancy bands. One shared load object owns all three results, while
 * the grid receives plain pointers into it, so that owner must live as long as the rows are shown.
 * OwnerChanged takes the bands out of the load and keeps them for later loads.
 */
#include "ViewModel.GroupClasses.DailyClasses.DashBoard.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TDailyVM = TViewModelGroupClassesDailyClassesDashBoard;

const Qt::Alignment kDailyLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kDailyRight = Qt::AlignRight | Qt::AlignVCenter;

// The order must match both the column list in DailyFields and the cases of the cell lambda. A
// column inserted in only one of them shifts the cells after it under the wrong captions.
enum TDailyField {
    dfSchedule, dfStart, dfClassX, dfTrainer, dfSubstitution, dfMales, dfFemales, dfPresences, dfPlaces, dfRating, dfRatings,
    dfOccupation, dfCost
};

// Read while the column lists are being built, so the captions keep the currency that was set when
// the view model was constructed.
QString DailyCurrency() { return TSysVarSettingsVantor::GetInstance().CurrencyCode(); }

QList<TGridField> DailyFields() {
    // Built apart from the others because its money format is assigned after construction. It goes
    // last in the list, where dfCost expects it.
    TGridField cost(QStringLiteral("ValueForTrainerCalc"), QStringLiteral("Custo Aula (%1)").arg(DailyCurrency()), 98, kDailyRight,
                    TGridFieldKind::Number);
    cost.Format = ClassesRules::MoneyFormat();
    QList<TGridField> f{{QStringLiteral("SchDescription"), QStringLiteral("Horário"), 100, kDailyLeft, TGridFieldKind::Html},
                        {QStringLiteral("ClassStart"), QStringLiteral("Data"), 95, kDailyLeft, TGridFieldKind::Date},
                        {QStringLiteral("ClassXDescription"), QStringLiteral("Modalidade"), 123, kDailyLeft},
                        {QStringLiteral("TrainerName"), QStringLiteral("Professor"), 138, kDailyLeft},
                        {QStringLiteral("SubstitutionCalc"), QStringLiteral("Substituição"), 103, kDailyLeft},
                        {QStringLiteral("PercOfMales"), QStringLiteral("Masculinos (%)"), 93, kDailyRight, TGridFieldKind::Number},
                        {QStringLiteral("PercOfFemales"), QStringLiteral("Femininos (%)"), 87, kDailyRight, TGridFieldKind::Number},
                        {QStringLiteral("PresencesCount"), QStringLiteral("Participações"), 109, kDailyRight, TGridFieldKind::Integer},
                        {QStringLiteral("Availability"), QStringLiteral("Lotação"), 71, kDailyRight, TGridFieldKind::Integer},
                        {QStringLiteral("TotalScoreAverageDesc"), QStringLiteral("Avaliação"), 83, kDailyRight, TGridFieldKind::Html},
                        {QStringLiteral("TotalScoreCountDesc"), QStringLiteral("Nº Avaliações"), 90, kDailyRight},
                        {QStringLiteral("OccupationPercCalc"), QStringLiteral("Ocupação (%)"), 98, kDailyRight, TGridFieldKind::Html},
                        cost};
    return f;
}

QList<TGridField> DailySummaryFields() {
    // The name goes through fromLatin1, so field names must stay within Latin-1; the accented
    // captions come in as QString. Without a format argument, Format is empty.
    auto field = [](const char* aName, const QString& aLabel, TGridFieldKind aKind, const QString& aFormat = QString()) {
        TGridField f(QString::fromLatin1(aName), aLabel, ClassesRules::kSummaryWidth, kDailyRight, aKind);
        f.Format = aFormat;
        return f;
    };
    // The order is a contract with SummaryRow, which returns its eight values by position: the
    // sixth field, "AVALIAÇÃO MÉDIA", receives the sixth value, TotalScoreAverage.
    return {field("CountPresences", QStringLiteral("TOTAL PARTICIPAÇÕES"), TGridFieldKind::Integer),
            field("CountClasses", QStringLiteral("TOTAL AULAS"), TGridFieldKind::Integer),
            field("SumAvailability", QStringLiteral("TOTAL LOTAÇÃO"), TGridFieldKind::Integer),
            field("AvgPresences", QStringLiteral("MÉDIA PARTICIPAÇÕES"), TGridFieldKind::Number),
            field("TotalScoreCount", QStringLiteral("TOTAL AVALIAÇÕES"), TGridFieldKind::Integer),
            field("TotalScoreAverage", QStringLiteral("AVALIAÇÃO MÉDIA"), TGridFieldKind::Number, QStringLiteral("###,#0.0")),
            field("AvgOccupation", QStringLiteral("MÉDIA OCUPAÇÃO (%)"), TGridFieldKind::Number),
            field("ValueForTrainer", QStringLiteral("TOTAL CUSTO ") + QStringLiteral("(%1)").arg(DailyCurrency()), TGridFieldKind::Number,
                  ClassesRules::MoneyFormat())};
}

// An unchecked cast: it holds because the query of this model puts only TDailyClassesDashboard
// rows into the grid.
const TDailyClassesDashboard& DailyRowOf(const TDBObject& aRow) { return static_cast<const TDailyClassesDashboard&>(aRow); }


// These three are named functions so that the sort table can take their addresses for the texts
// that follow a key.
QString DailySchedule(const TDailyClassesDashboard& r) { return r.SchDescription(); }
QString DailyClassX(const TDailyClassesDashboard& r) { return r.ClassXDescription(); }
QString DailyTrainer(const TDailyClassesDashboard& r) { return r.TrainerName(); }

// Everything one load fetched, with its ownership. Bands stays empty when the load was not asked
// for them, which differs from a fetched list that has no entries.
struct TDailyLoad {
    TDBOwnedList<TDailyClassesDashboard> Rows;
    TDBOwned<TDailyClassesDashboardSummary> Summary;
    std::optional<QList<ClassesRules::TBand>> Bands;
};

// The summary after a failure or before any load: every counter 0.
const TDailyClassesDashboardSummary& DailyZeroSummary() {
    // A function static lives until the program ends, so the reference handed out never dangles,
    // whatever happens to the view models.
    static const TDailyClassesDashboardSummary zero;
    return zero;
}

}  // namespace

TViewModelGroupClassesDailyClassesDashBoard::TViewModelGroupClassesDailyClassesDashBoard(QObject* aParent)
    : TDashboardListViewModel(
          DailyFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = DailyRowOf(aRow);
              switch (aField) {
              case dfSchedule: return ClassesRules::Link(r.DaiClaId(), r.SchDescription());
              // Converted to QDateTime, a type that QVariant holds directly.
              case dfStart: return r.ClassStart().ToQDateTime();
              case dfClassX: return r.ClassXDescription();
              case dfTrainer: return r.TrainerName();
              // Only substituted classes get a text; the others show an empty cell instead of a
              // "no".
              case dfSubstitution: return r.Substitution() ? QStringLiteral("Sim") : QString();
              case dfMales: return r.PercOfMales();
              case dfFemales: return r.PercOfFemales();
              case dfPresences: return r.PresencesCount();
              case dfPlaces: return r.Availability();
              case dfRating: return ClassesRules::RatingText(r.ScoreAverage());
              case dfRatings: return ClassesRules::RatingCountText(r.ScoreCount());
              // The percentage is used twice: GetOccupationId derives an id from it, and
              // OccupancyText receives that id along with the number. This call is why the lambda
              // captures this.
              case dfOccupation: return ClassesRules::OccupancyText(GetOccupationId(r.OccupationPerc()), r.OccupationPerc());
              case dfCost: return r.ValueForTrainer();
              default: return {};
              }
          },
          {}, DailySummaryFields(), {}, aParent) {
    // DailyZeroSummary is passed here as the fallback, so the totals have values before the first
    // load.
    SetServerSummary(&SummaryRow, DailyZeroSummary());
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club starts at the one in the settings, while class, class type, trainer and weekday
    // start at kAll. The id is narrowed to int because bindings store ints.
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(ClassX, ClassesRules::kAll, QStringLiteral("Todas"));
    SetBinding(ClassTp, ClassesRules::kAll, QStringLiteral("Todos"));
    SetBinding(Trainer, ClassesRules::kAll, QStringLiteral("Todos"));
    SetBinding(DayOfWeekX, ClassesRules::kAll, QStringLiteral("Todos os dias"), QStringLiteral("TDayOfWeekX"));
    // The text is looked up from the id, as ScheduleLinkRecord does later, so the filter and the
    // link show the same wording.
    SetBinding(EnrolledInClass, 0, ClassesRules::ConfirmationName(0), QStringLiteral("TEnrolledInClass"));
    SetRecordBindings({Club, ClassX, ClassTp, Trainer, DayOfWeekX, EnrolledInClass});
    // Keys are the raw values, not the cell texts: occupation sorts by its number rather than its
    // HTML, and substitution by its flag rather than "Sim". The texts after each key are for rows
    // with equal keys. A name here needs no visible column, as MalesCount and FemalesCount show.
    SetSortTable({
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("SchDescription", [](const TDailyClassesDashboard& r) { return r.SchDescription(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("ClassStart", [](const TDailyClassesDashboard& r) { return r.ClassStart(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("ClassXDescription", [](const TDailyClassesDashboard& r) { return r.ClassXDescription(); }, {&DailySchedule, &DailyTrainer}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("TrainerName", [](const TDailyClassesDashboard& r) { return r.TrainerName(); }, {&DailySchedule, &DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("SubstitutionCalc", [](const TDailyClassesDashboard& r) { return r.Substitution(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("PercOfMales", [](const TDailyClassesDashboard& r) { return r.PercOfMales(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("PercOfFemales", [](const TDailyClassesDashboard& r) { return r.PercOfFemales(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("PresencesCount", [](const TDailyClassesDashboard& r) { return r.PresencesCount(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("Availability", [](const TDailyClassesDashboard& r) { return r.Availability(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("OccupationPercCalc", [](const TDailyClassesDashboard& r) { return r.OccupationPerc(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("ValueForTrainerCalc", [](const TDailyClassesDashboard& r) { return r.ValueForTrainer(); }, {&DailySchedule, &DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("MalesCount", [](const TDailyClassesDashboard& r) { return r.MalesCount(); }, {&DailyClassX}),
        DashboardList::KeyThenTexts<TDailyClassesDashboard>("FemalesCount", [](const TDailyClassesDashboard& r) { return r.FemalesCount(); }, {&DailyClassX}),
    });
    SetServerOrder(QStringLiteral("SchDescription"), false);
}

TDashboardListViewModel::TQuery TViewModelGroupClassesDailyClassesDashBoard::GetDailyClassesDashboard(const TPeriod& aPeriod, qint64 aSchClasId) {
    // Decided while the query is built, and captured by value like the filters, so the closure
    // itself never touches FBands or anything else of the view model.
    const bool needBands = !FBands.Held();
    return [period = aPeriod, schedule = qint32(aSchClasId), classX = BindingId(ClassX), trainer = BindingId(Trainer), club = BindingId(Club),
            day = BindingId(DayOfWeekX), enrolled = BindingId(EnrolledInClass), classTp = BindingId(ClassTp), needBands] {
        auto load = std::make_shared<TDailyLoad>();
        // Fetched ahead of the rows and only while the model holds no bands, which saves this
        // request on later loads.
        if (needBands) load->Bands = ClassesRules::TOccupancyBands::Fetch();
        TDBClientDashBoard client;
        // This call and the summary call below take the same arguments in the same order. A filter
        // added to one must be added to the other, or the totals would describe other classes than
        // the rows listed.
        load->Rows = client.GetDailyClassesDashboard(period.StartDate, period.EndDate, period.StartTime, period.EndTime, classX, trainer, club,
                                                     schedule, day, enrolled, classTp);
        load->Summary = client.GetDailyClassesDashboardSummary(period.StartDate, period.EndDate, period.StartTime, period.EndTime, classX, trainer,
                                                               club, schedule, day, enrolled, classTp);
        TDashboardLoaded loaded;
        // A null list simply leaves the grid without rows. The pointers copied here own nothing;
        // the objects remain the property of load.
        if (load->Rows)
            for (TDailyClassesDashboard* r : *load->Rows) loaded.Rows << r;
        // Also a plain pointer into load, and null if no summary came back.
        loaded.Summary = load->Summary.get();
        // The shared pointer keeps rows and summary alive after the closure returns. Without it
        // they would be freed here and the pointers above would dangle.
        loaded.Owner = load;
        return loaded;
    };
}

// The owner arrives without its type, so the cast back is valid only because
// GetDailyClassesDashboard stores a TDailyLoad there. Changing the owner's type in one place
// requires the same change in the other. A null owner carries no bands, and those already held are
// kept.
void TViewModelGroupClassesDailyClassesDashBoard::OwnerChanged(const std::shared_ptr<void>& aOwner) {
    if (!aOwner) return;
    auto* load = static_cast<TDailyLoad*>(aOwner.get());
    // The second test matters when two queries are built before either has delivered: both fetch
    // bands, the first to arrive is kept and the later one is ignored.
    if (load->Bands && !FBands.Held()) FBands.Set(*load->Bands);
}

QVariantList TViewModelGroupClassesDailyClassesDashBoard::SummaryRow(const TDailyClassesDashboardSummary& s) {
    // The values must follow the order of DailySummaryFields, since nothing but the position ties
    // a value to its caption. The cast fixes the integer type that the QVariant stores for the
    // places.
    return {s.CountPresences(), s.CountClasses(),       qint64(s.SumAvailability()), s.AvgPresences(),
            s.TotalScoreCount(), s.TotalScoreAverage(), s.AvgOccupation(),           s.ValueForTrainer()};
}

const TDailyClassesDashboard* TViewModelGroupClassesDailyClassesDashBoard::Row(int aRow) const {
    return static_cast<const TDailyClassesDashboard*>(Rows()->Row(aRow));
}

// Builds the record for a row's schedule link from two sources. Class, trainer, weekday and the
// schedule ids come from the clicked row, while club, class type and confirmation come from the
// current filters. If there is no such row, the record is returned with its defaults, so callers
// must be ready for one that names no class.
TFrameFilterParams TViewModelGroupClassesDailyClassesDashBoard::ScheduleLinkRecord(int aRow) const {
    TFrameFilterParams p;
    const TDailyClassesDashboard* r = Row(aRow);
    if (!r) return p;
    p.StartDate = r->ClassStart();
    p.EndDate = r->ClassEnd();
    p.StartTime = r->ClassStart();
    p.EndTime = r->ClassStart();
    p.ClubId = BindingId(Club);
    p.ClubName = BindingText(Club);
    p.ClassXId = r->ClassXId();
    p.ClassXDesc = r->ClassXDescription();
    p.ClassTpId = BindingId(ClassTp);
    p.ClassTpDesc = BindingText(ClassTp);
    p.TrainerId = r->TrainerId();
    p.TrainerName = r->TrainerName();
    p.DayWkId = r->DayWkId();
    p.DayWkDesc = ClassesRules::WeekdayName(r->DayWkId());
    p.SchaClasId = r->SchClasId();
    p.DaiClaId = r->DaiClaId();
    p.EnrolledInClassId = BindingId(EnrolledInClass);
    // Derived from the id just stored, so id and text in the record cannot disagree.
    p.EnrolledInClassDesc = ClassesRules::ConfirmationName(p.EnrolledInClassId);
    // The entity is left at the same "all" value the filters use, so the link does not narrow to
    // one.
    p.EntityId = ClassesRules::kAll;
    // A fixed pair: this id and the text below belong together and depend on neither the row nor
    // the filters.
    p.TicketTypeId = 1;
    p.TicketTypeDesc = QStringLiteral("Efetuadas com sucesso");
    return p;
}
