/*
 * Loads, sorts, shows and plots occupancy figures for two kinds of row, modalities and trainers,
 * through one base view model. A subclass supplies columns, a cell function, a plain fetch
 * function, and the label and colour of its bars. GetClassesDashboard wraps the fetch in a query
 * and adds the occupancy bands while none are held; OwnerChanged then makes the requested record
 * the shown one and stores the bands. Shared columns, sort keys and bars read the rows as
 * TClassesDashboardBase. A fetch must build its result with SummaryLoaded, because the base casts
 * the owner back to TSummaryLoad unchecked.
 */
#include "ViewModel.GroupClasses.Summaries.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"

#include <QColor>

namespace {

const Qt::Alignment kSummaryLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kSummaryRight = Qt::AlignRight | Qt::AlignVCenter;

// A load's answer: the rows with what owns them, and the bands when they came along.
struct TSummaryLoad {
    // Typed as void so that one struct serves both row types; the shared pointer still destroys
    // the list by its real type.
    std::shared_ptr<void> Rows;
    // Empty when the query was made with bands already held.
    std::optional<QList<ClassesRules::TBand>> Bands;
};

// Turns an owned list into the base's form: raw row pointers for the grid and one owner that keeps
// them valid.
template <typename TRow>
TDashboardLoaded SummaryLoaded(TDBOwnedList<TRow> aList, std::optional<QList<ClassesRules::TBand>> aBands) {
    // The list moves into shared storage, so it outlives this call along with the rows that the
    // pointers below refer to.
    auto rows = std::make_shared<TDBOwnedList<TRow>>(std::move(aList));
    TDashboardLoaded loaded;
    // The first star reaches the owned list, which may be absent, and the second the rows in it.
    // An absent list gives no rows but still gets an owner, which GetClassesDashboard
    // dereferences.
    if (*rows)
        for (TRow* r : **rows) loaded.Rows << r;
    loaded.Owner = std::make_shared<TSummaryLoad>(TSummaryLoad{rows, std::move(aBands)});
    return loaded;
}

// The base figures' comparisons, each then by the row's name.
using TNameOf = QString (*)(const TDBObject&);
// Builds the comparisons both summaries share. With aNameOnly the name column gets an entry under
// aNameField; the trainers pass false and add their own name entries afterwards.
QList<TDashboardSortColumn> SummarySortTable(TNameOf aName, const QString& aNameField, bool aNameOnly) {
    // Makes a row comparison from a function that reads one figure. Name and key functions are
    // captured by value, because the comparisons live on in the table after this function has
    // returned.
    auto by = [aName](auto aKey) {
        return [aName, aKey](const TDBObject& a, const TDBObject& b) {
            const auto& l = static_cast<const TClassesDashboardBase&>(a);
            const auto& r = static_cast<const TClassesDashboardBase&>(b);
            const auto lk = aKey(l), rk = aKey(r);
            // The name decides only between equal figures: with 12 classes each, "Pilates" comes
            // before "Yoga", while a row with 11 precedes both.
            if (lk != rk) return lk < rk;
            return DashboardList::CompareText(aName(a), aName(b)) < 0;
        };
    };
    QList<TDashboardSortColumn> t;
    if (aNameOnly)
        t << TDashboardSortColumn{aNameField, [aName](const TDBObject& a, const TDBObject& b) { return DashboardList::CompareText(aName(a), aName(b)) < 0; }};
    // The entries are found by field name, so these must match the names in SummaryFigureFields.
    // Occupancy compares the bare percentage and not the cell's HTML, so 9 comes before 80, which
    // as text would be the other way round.
    t << TDashboardSortColumn{QStringLiteral("CountClasses"), by([](const TClassesDashboardBase& r) { return qint64(r.CountClasses()); })}
      << TDashboardSortColumn{QStringLiteral("CountPresences"), by([](const TClassesDashboardBase& r) { return qint64(r.CountPresences()); })}
      << TDashboardSortColumn{QStringLiteral("MinPresences"), by([](const TClassesDashboardBase& r) { return qint64(r.MinPresences()); })}
      << TDashboardSortColumn{QStringLiteral("MaxPresences"), by([](const TClassesDashboardBase& r) { return qint64(r.MaxPresences()); })}
      << TDashboardSortColumn{QStringLiteral("CountMales"), by([](const TClassesDashboardBase& r) { return qint64(r.CountMales()); })}
      << TDashboardSortColumn{QStringLiteral("CountFemales"), by([](const TClassesDashboardBase& r) { return qint64(r.CountFemales()); })}
      << TDashboardSortColumn{QStringLiteral("PercOfMales"), by([](const TClassesDashboardBase& r) { return r.PercOfMales(); })}
      << TDashboardSortColumn{QStringLiteral("PercOfFemales"), by([](const TClassesDashboardBase& r) { return r.PercOfFemales(); })}
      << TDashboardSortColumn{QStringLiteral("SumAvailability"), by([](const TClassesDashboardBase& r) { return r.SumAvailability(); })}
      << TDashboardSortColumn{QStringLiteral("AvgOccupationCalc"), by([](const TClassesDashboardBase& r) { return r.AvgOccupation(); })};
    return t;
}

// Each of these two casts to its own row type without a check, so it may be used solely in the
// sort table of the matching view model.
QString SummaryModalityName(const TDBObject& aRow) { return static_cast<const TClassesDashboard&>(aRow).ClassXDescription(); }
QString SummaryTrainerName(const TDBObject& aRow) { return static_cast<const TTrainersDashboard&>(aRow).TrainerName(); }

// The columns both summaries show after the name (and the trainers' cost).
QList<TGridField> SummaryFigureFields() {
    // Narrower than the old screen's 230: the columns share the tab's width.
    return {{QStringLiteral("AvgOccupationCalc"), QStringLiteral("Ocupação (%)"), 140, kSummaryRight, TGridFieldKind::Html},
            {QStringLiteral("TotalScoreAverageDesc"), QStringLiteral("Avaliação"), 88, kSummaryRight, TGridFieldKind::Html},
            {QStringLiteral("TotalScoreCountDesc"), QStringLiteral("Nº Avaliações"), 90, kSummaryRight},
            {QStringLiteral("CountClasses"), QStringLiteral("Aulas"), 130, kSummaryRight, TGridFieldKind::Integer},
            {QStringLiteral("CountPresences"), QStringLiteral("Participações"), 130, kSummaryRight, TGridFieldKind::Integer},
            {QStringLiteral("CountMales"), QStringLiteral("Masculinos"), 130, kSummaryRight, TGridFieldKind::Integer},
            {QStringLiteral("CountFemales"), QStringLiteral("Femininos"), 130, kSummaryRight, TGridFieldKind::Integer}};
}

// The cells of those columns, from the first figure field on.
QVariant SummaryFigureCell(const TViewModelGroupClassesSummaryBase& aVM, const TClassesDashboardBase& aRow, int aFigure,
                           const std::function<QString(const TClassesDashboardBase&)>& aOccupancy) {
    // aFigure counts from the first shared column, not from the grid's first one, and the cases
    // follow the order of SummaryFigureFields. A column inserted there needs its case here at the
    // same position.
    switch (aFigure) {
    // The occupancy text depends on the bands held by the view model, so the caller passes in the
    // function that makes it.
    case 0: return aOccupancy(aRow);
    case 1: return ClassesRules::RatingText(aRow.TotalScoreAverage());
    case 2: return ClassesRules::RatingCountText(aRow.TotalScoreCount());
    case 3: return aRow.CountClasses();
    case 4: return aRow.CountPresences();
    case 5: return aRow.CountMales();
    case 6: return aRow.CountFemales();
    default: Q_UNUSED(aVM); return {};
    }
}

// One column stands before the shared figures, which is why the modality cells subtract 1 from the
// field index.
QList<TGridField> ModalitySummaryFields() {
    QList<TGridField> f{{QStringLiteral("ClassXDescription"), QStringLiteral("Modalidade"), 230, kSummaryLeft, TGridFieldKind::Html}};
    f << SummaryFigureFields();
    return f;
}

// Name and cost stand before the shared figures, so the trainer cells subtract 2.
QList<TGridField> TrainersSummaryFields() {
    QList<TGridField> f{{QStringLiteral("TrainerLink"), QStringLiteral("Professor"), 230, kSummaryLeft, TGridFieldKind::Html}};
    TGridField cost(QStringLiteral("TotalValue"), QStringLiteral("Custo (€)"), 130, kSummaryRight, TGridFieldKind::Number);
    cost.Format = QStringLiteral("#,##0.00");
    f << cost << SummaryFigureFields();
    return f;
}

// Declared ahead because the constructors below take the addresses of these functions before they
// are defined. The later unnamed namespace blocks in this file belong to the same namespace as
// this one.
TDashboardLoaded ModalitySummaryFetch(const TFrameFilterParams& p);
TDashboardLoaded TrainersSummaryFetch(const TFrameFilterParams& p);

}  // namespace

// ---------------------------------------------------------------- the base

TViewModelGroupClassesSummaryBase::TViewModelGroupClassesSummaryBase(QList<TGridField> aFields, TDashboardRowsModel::TCell aCell,
                                                                     TFetch aFetch, QObject* aParent)
    : TDashboardListViewModel(std::move(aFields), std::move(aCell), {}, {}, {}, aParent), FFetch(aFetch) {}

// Returns a function that does the fetching when it is run. It works on copies of the record and
// the fetch pointer and doesn't touch this object.
TDashboardListViewModel::TQuery TViewModelGroupClassesSummaryBase::GetClassesDashboard(const TFrameFilterParams& aRecord) {
    // The record waits here until OwnerChanged; until then Shown() still describes the rows on
    // screen, and links built from it fit them.
    FNext = aRecord;
    const bool needBands = !FBands.Held();
    return [fetch = FFetch, aRecord, needBands] {
        std::optional<QList<ClassesRules::TBand>> bands;
        if (needBands) bands = ClassesRules::TOccupancyBands::Fetch();
        TDashboardLoaded loaded = fetch(aRecord);
        // Needs a non-null owner that is a TSummaryLoad, which SummaryLoaded provides even without
        // rows. The fetch functions leave the bands empty, and this line fills them in.
        static_cast<TSummaryLoad*>(loaded.Owner.get())->Bands = std::move(bands);
        return loaded;
    };
}

void TViewModelGroupClassesSummaryBase::OwnerChanged(const std::shared_ptr<void>& aOwner) {
    // Done before the null test, so the requested record becomes the shown one even when the load
    // brings no owner.
    FShown = FNext;
    if (!aOwner) return;
    auto* load = static_cast<TSummaryLoad*>(aOwner.get());
    // The first set of bands stays; a second load that was started before they arrived can't
    // replace it.
    if (load->Bands && !FBands.Held()) FBands.Set(*load->Bands);
}

// Typed as the common base, so a caller needing the modality or trainer has to cast further. A
// null row stays null.
const TClassesDashboardBase* TViewModelGroupClassesSummaryBase::Row(int aRow) const {
    return static_cast<const TClassesDashboardBase*>(Rows()->Row(aRow));
}

QString TViewModelGroupClassesSummaryBase::OccupancyCell(const TClassesDashboardBase& aRow) const {
    return ClassesRules::OccupancyText(GetOccupationId(aRow.AvgOccupation()), aRow.AvgOccupation());
}

// Draws from the grid's present rows, so bars follow its current sorting and the plot must be made
// again after a sort or load.
TBarPlot TViewModelGroupClassesSummaryBase::Plot() const {
    TBarPlot plot;
    plot.BoldCategories = false;
    TBarSeriesPlot series;
    series.Name = QStringLiteral("Series1");
    series.Color = BarColor();
    for (int i = 0; i < RowCount(); ++i) {
        const TClassesDashboardBase* r = Row(i);
        // Two bars of one label stay two categories.
        QString label = BarLabel(*r);
        while (plot.Categories.contains(label)) label += QLatin1Char(' ');
        // Labels are padded with blanks until unique: a second "Pilates" gets one blank and a
        // third gets two. Category and value are added in the same pass, so both lists keep the
        // same length and order.
        plot.Categories << label;
        series.Values << r->AvgOccupation();
    }
    // The series is copied into the plot, so it has to be filled before this line.
    plot.Series.push_back(series);
    // The axis is fixed instead of fitted to the values, so bars of different loads can be
    // compared by length.
    plot.ValueMin = 0;
    plot.ValueMax = 100;
    // Gives five ticks: 0, 25, 50, 75 and 100.
    for (int v = 0; v <= 100; v += 25) plot.ValueTicks << qMakePair(QString::number(v), double(v));
    return plot;
}

// ---------------------------------------------------------------- modalities

TViewModelGroupClassesModalitySummaryDashboard::TViewModelGroupClassesModalitySummaryDashboard(QObject* aParent)
    : TViewModelGroupClassesSummaryBase(
          ModalitySummaryFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TClassesDashboard&>(aRow);
              // The link carries the modality's id, which is the id LinkRecord writes into
              // ClassXId.
              if (aField == 0) return ClassesRules::Link(r.ClassXId(), r.ClassXDescription());
              // Field 1 becomes figure 0, the occupancy, and field 7 becomes figure 6, the women.
              return SummaryFigureCell(*this, r, aField - 1, [this](const TClassesDashboardBase& b) { return OccupancyCell(b); });
          },
          &ModalitySummaryFetch, aParent) {
    SetSortTable(SummarySortTable(&SummaryModalityName, QStringLiteral("ClassXDescription"), true));
    // Names the column by which the rows already arrive sorted; the table has an entry of the same
    // name from aNameOnly.
    SetServerOrder(QStringLiteral("ClassXDescription"), false);
}

namespace {
// Run from within the query, so it uses a client of its own and takes its filters from the record
// alone. The record's ids are narrowed to 32 bits for the call.
TDashboardLoaded ModalitySummaryFetch(const TFrameFilterParams& p) {
    TDBClientDashBoard client;
    return SummaryLoaded(client.GetClassesDashboard(p.StartDate, p.EndDate, p.StartTime, p.EndTime, qint32(p.ClassXId), qint32(p.TrainerId),
                                                    qint32(p.ClubId), qint32(p.DayWkId), qint32(p.EnrolledInClassId), qint32(p.ClassTpId)),
                         std::nullopt);
}
}  // namespace

// The cast is valid because this view model's fetch returns TClassesDashboard rows. Shortened
// names can coincide, which Plot resolves with blanks.
QString TViewModelGroupClassesModalitySummaryDashboard::BarLabel(const TClassesDashboardBase& aRow) const {
    return GenerateNameClassX(static_cast<const TClassesDashboard&>(aRow).ClassXDescription());
}

// Starts from the record of the shown load, so period, club and the other filters are those the
// row's figures were computed with.
TFrameFilterParams TViewModelGroupClassesModalitySummaryDashboard::LinkRecord(qint64 aLinkId, int aRow) const {
    TFrameFilterParams p = Shown();
    const auto* r = static_cast<const TClassesDashboard*>(Rows()->Row(aRow));
    // Drops any single schedule from the record, so the link covers the modality across its
    // schedules.
    p.SchaClasId = ClassesRules::kAll;
    p.ClassXId = aLinkId;
    // If the row is gone the name is empty, but the id from the link still selects the modality.
    p.ClassXDesc = r ? r->ClassXDescription() : QString();
    return p;
}

// ---------------------------------------------------------------- trainers

TViewModelGroupClassesTrainersSummaryDashboard::TViewModelGroupClassesTrainersSummaryDashboard(QObject* aParent)
    : TViewModelGroupClassesSummaryBase(
          TrainersSummaryFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TTrainersDashboard&>(aRow);
              if (aField == 0) return ClassesRules::Link(r.TrainerId(), ClassesRules::TrainerLinkName(r.TrainerName()));
              // The cost sits between name and shared figures and exists for trainers alone, so it
              // is handled before the index is shifted.
              if (aField == 1) return r.TotalValue();
              // Field 2 becomes figure 0 and field 8, the last column, becomes figure 6.
              return SummaryFigureCell(*this, r, aField - 2, [this](const TClassesDashboardBase& b) { return OccupancyCell(b); });
          },
          &TrainersSummaryFetch, aParent) {
    // No name entry is wanted from the shared table, as the name is needed under two field names
    // here: "TrainerLink" is the grid's column and "TrainerName" the one given to SetServerOrder.
    QList<TDashboardSortColumn> table = SummarySortTable(&SummaryTrainerName, QString(), false);
    auto byName = [](const TDBObject& a, const TDBObject& b) { return DashboardList::CompareText(SummaryTrainerName(a), SummaryTrainerName(b)) < 0; };
    // "Professor" sorts by the trainer's name.
    table << TDashboardSortColumn{QStringLiteral("TrainerLink"), byName} << TDashboardSortColumn{QStringLiteral("TrainerName"), byName}
          << TDashboardSortColumn{QStringLiteral("TotalValue"),
                                  [](const TDBObject& a, const TDBObject& b) {
                                      const double l = static_cast<const TTrainersDashboard&>(a).TotalValue();
                                      const double r = static_cast<const TTrainersDashboard&>(b).TotalValue();
                                      // Equal costs fall through to the name, so trainers with a
                                      // cost of 0 are listed alphabetically among themselves.
                                      if (l != r) return l < r;
                                      return DashboardList::CompareText(SummaryTrainerName(a), SummaryTrainerName(b)) < 0;
                                  }}
          << TDashboardSortColumn{QStringLiteral("IdLink"), [](const TDBObject& a, const TDBObject& b) {
                                      const qint64 l = static_cast<const TTrainersDashboard&>(a).TrainerId();
                                      const qint64 r = static_cast<const TTrainersDashboard&>(b).TrainerId();
                                      // Compares the id first, so the name matters just for rows
                                      // that share a trainer id.
                                      if (l != r) return l < r;
                                      return DashboardList::CompareText(SummaryTrainerName(a), SummaryTrainerName(b)) < 0;
                                  }};
    // The table is moved away here, so further entries must be added above.
    SetSortTable(std::move(table));
    SetServerOrder(QStringLiteral("TrainerName"), false);
}

namespace {
// The counterpart of ModalitySummaryFetch with the same ten filters in the same order; only the
// client's call, and with it the row type, differs.
TDashboardLoaded TrainersSummaryFetch(const TFrameFilterParams& p) {
    TDBClientDashBoard client;
    return SummaryLoaded(client.GetTrainersDashboard(p.StartDate, p.EndDate, p.StartTime, p.EndTime, qint32(p.ClassXId), qint32(p.TrainerId),
                                                     qint32(p.ClubId), qint32(p.DayWkId), qint32(p.EnrolledInClassId), qint32(p.ClassTpId)),
                         std::nullopt);
}
}  // namespace

QString TViewModelGroupClassesTrainersSummaryDashboard::BarLabel(const TClassesDashboardBase& aRow) const {
    return ClassesRules::TrainerBarLabel(static_cast<const TTrainersDashboard&>(aRow).TrainerName());
}

// Replaces the trainer in the shown record and keeps its modality filter: a tab filtered to one
// modality leads to that trainer's classes in it.
TFrameFilterParams TViewModelGroupClassesTrainersSummaryDashboard::LinkRecord(qint64 aLinkId, int aRow) const {
    TFrameFilterParams p = Shown();
    const auto* r = static_cast<const TTrainersDashboard*>(Rows()->Row(aRow));
    p.SchaClasId = ClassesRules::kAll;
    p.TrainerId = aLinkId;
    p.TrainerName = r ? r->TrainerName() : QString();
    return p;
}
