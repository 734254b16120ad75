/*
 * Loads the access entries and turns them into grid cells, sort orders and bars. QueryOf makes a
 * plain query value of the panel's filter record, and GetAccessEntriesPerDayViewList wraps that
 * value in a closure that asks the server and returns the rows together with their owner.
 * OwnerChanged then takes the per-hour flag from that owner. Cells and bars read this flag and not
 * the Period binding, so rows counted per day are not drawn per hour while another load is still
 * on its way.
 */
#include "ViewModel.AccReqAccesses.Dashboard.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"

namespace {

// What a load keeps: its client (which owns the rows) and the view it asked.
struct TAccessEntriesLoaded {
    // Declared before Answer so that it is destroyed after it: members go in reverse order, and
    // the list must not outlive its client.
    TDBClientAccReq Client;
    std::unique_ptr<TDBList<TAccessEntriesPerDayView>> Answer;
    bool PerHour = false;
};

// The values are column positions in EntriesFields, so both lists change together: efMale is 3,
// and Male is the field at index 3.
enum TEntriesField { efCheckInLink, efWeekDay, efClubName, efMale, efFemale, efTotalCheckIn };

QList<TGridField> EntriesFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {TGridField(QStringLiteral("CheckInLink"), QStringLiteral("Entrada"), 150, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("WeekDay"), QStringLiteral("Dia"), 60),
            TGridField(QStringLiteral("ClubName"), QStringLiteral("Clube"), 110),
            TGridField(QStringLiteral("Male"), QStringLiteral("% Masculinos"), 110, right, TGridFieldKind::Integer),
            TGridField(QStringLiteral("Female"), QStringLiteral("% Femininos"), 110, right, TGridFieldKind::Integer),
            TGridField(QStringLiteral("TotalCheckIn"), QStringLiteral("Total"), 90, right, TGridFieldKind::Integer)};
}

// Unchecked cast: it holds because the load puts only TAccessEntriesPerDayView rows in the list.
const TAccessEntriesPerDayView& EntriesRow(const TDBObject& aRow) { return static_cast<const TAccessEntriesPerDayView&>(aRow); }

// A key, then the entry's time: equal keys keep date order.
template <typename TKey>
TDashboardSortColumn EntriesColumn(const char* aField, TKey aKey) {
    return {QString::fromLatin1(aField), [aKey](const TDBObject& a, const TDBObject& b) {
                const auto& x = EntriesRow(a);
                const auto& y = EntriesRow(b);
                const auto kx = aKey(x), ky = aKey(y);
                if (kx != ky) return kx < ky;
                return x.CheckIn() < y.CheckIn();
            }};
}

QList<TDashboardSortColumn> EntriesSortTable() {
    using R = TAccessEntriesPerDayView;
    return {EntriesColumn("ClubName", [](const R& r) { return r.ClubName(); }),
            EntriesColumn("WeekDay", [](const R& r) { return r.WeekDay(); }),
            EntriesColumn("TotalCheckIn", [](const R& r) { return r.TotalCheckIn(); }),
            EntriesColumn("Male", [](const R& r) { return r.Male(); }),
            EntriesColumn("Female", [](const R& r) { return r.Female(); }),
            {QStringLiteral("CheckInLink"), [](const TDBObject& a, const TDBObject& b) {
                 // Sorts by the time itself, not by the text of the link. Rows of the same moment,
                 // such as two clubs on one day, follow by total, the smaller first.
                 const auto& x = EntriesRow(a);
                 const auto& y = EntriesRow(b);
                 if (x.CheckIn() != y.CheckIn()) return x.CheckIn() < y.CheckIn();
                 return x.TotalCheckIn() < y.TotalCheckIn();
             }}};
}

}  // namespace

TViewModelAccReqAccessesDashboard::TViewModelAccReqAccessesDashboard(QObject* aParent)
    : TDashboardListViewModel(
          EntriesFields(),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = EntriesRow(aRow);
              switch (aField) {
              // The link is worded for the view of the load shown, which can differ from the one
              // now chosen.
              case efCheckInLink: return AccReqDashboards::CheckInLink(r.CheckIn(), FLoadedPerHour);
              case efWeekDay: return r.WeekDay();
              case efClubName: return r.ClubName();
              case efMale: return r.Male();
              case efFemale: return r.Female();
              case efTotalCheckIn: return r.TotalCheckIn();
              default: return {};
              }
          },
          {}, {}, [](const QList<TDBObject*>&) { return QVariantList{}; }, aParent) {
    SetPeriodEnumBinding(int(TDashboardAccesses::daPerDay));
    // The table goes in before SortByColumn names one of its columns.
    SetSortTable(EntriesSortTable());
    SortByColumn(QStringLiteral("CheckInLink"));
}

TViewModelAccReqAccessesDashboard::~TViewModelAccReqAccessesDashboard() = default;

void TViewModelAccReqAccessesDashboard::SetPeriodEnumBinding(int aId) {
    // Any id other than daPerHour becomes daPerDay, so this setter cannot store a third view.
    const auto view = aId == int(TDashboardAccesses::daPerHour) ? TDashboardAccesses::daPerHour : TDashboardAccesses::daPerDay;
    SetBinding(Period, int(view), TEnumTranslator::Translate(view), QStringLiteral("TDashboardAccesses"));
}

TDashboardListViewModel::TQuery TViewModelAccReqAccessesDashboard::GetAccessEntriesPerDayViewList(const TAccessEntriesQuery& q) {
    // The query is captured by value: the closure runs later on a worker and must not reach back
    // into the caller.
    return [q] {
        auto loaded = std::make_shared<TAccessEntriesLoaded>();
        loaded->PerHour = q.PerHour;
        loaded->Answer = loaded->Client.GetAccessEntriesPerDayView(q.ClubId, q.AccZoneId, q.AccDevId, q.BeginDate, q.EndDate, q.AccReqMoveFilter,
                                                                   q.PerHour ? 1 : 0, q.DistincAccessByDay);
        TDashboardLoaded out;
        // With no answer the load has no rows but still carries its owner, so the per-hour flag
        // arrives all the same.
        if (loaded->Answer)
            for (TAccessEntriesPerDayView* r : *loaded->Answer) out.Rows << r;
        // Rows holds bare pointers; the owner keeps the client and the list behind them alive.
        out.Owner = loaded;
        return out;
    };
}

TAccessEntriesQuery TViewModelAccReqAccessesDashboard::QueryOf(const TFrameFilterParams& p) const {
    TAccessEntriesQuery q;
    q.ClubId = p.ClubId;
    q.AccZoneId = p.AccZoneId;
    q.AccDevId = p.AccDevId;
    q.AccReqMoveFilter = p.AccReqMoveFilter;
    q.BeginDate = p.StartDate;
    q.EndDate = p.EndDate;
    // The one field taken from the binding instead of the record.
    q.PerHour = PerHour();
    q.DistincAccessByDay = p.DistincAccessByDay;
    return q;
}

void TViewModelAccReqAccessesDashboard::OwnerChanged(const std::shared_ptr<void>& aOwner) {
    // The cast from void relies on the owner being the TAccessEntriesLoaded made by the load
    // above. A null owner counts as per day.
    const auto* loaded = static_cast<const TAccessEntriesLoaded*>(aOwner.get());
    FLoadedPerHour = loaded && loaded->PerHour;
}

const TAccessEntriesPerDayView* TViewModelAccReqAccessesDashboard::Row(int aRow) const {
    return static_cast<const TAccessEntriesPerDayView*>(Rows()->Row(aRow));
}

QList<const TAccessEntriesPerDayView*> TViewModelAccReqAccessesDashboard::RowsShown() const {
    QList<const TAccessEntriesPerDayView*> out;
    for (int i = 0; i < RowCount(); ++i) out << Row(i);
    return out;
}

QList<AccReqDashboards::TBar> TViewModelAccReqAccessesDashboard::Bars(const TDateTime& aStart, const TDateTime& aEnd) const {
    return FLoadedPerHour ? AccReqDashboards::HourBars(RowsShown(), aStart, aEnd) : AccReqDashboards::DayBars(RowsShown(), aStart, aEnd);
}
