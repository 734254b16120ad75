/*
 * Lists the members of a club with their weekly average of entries, optionally with a level column
 * to group by, and turns ticked rows into mailing recipients. The constructor describes columns,
 * cells, ticks and summary to the dashboard list kit and sets the starting pickers.
 * GetAccessWeekAverageByEntity first adjusts the level column, then returns a function that
 * fetches the rows and hands them over with their owner. SelectRowsByGroup ticks the loaded rows
 * and Recipients collects them through AccReqTickedMember, a template the top entries list uses as
 * well.
 */
#include "ViewModel.AccReqAccesses.WeeklyAverage.Dashboard.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"
#include "Frame.ContactList.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TWeekRow = TAccessWeekAverageByEntity;

// Holds what the listed row pointers depend on. The answer is declared after the client and is
// therefore released first.
struct TWeekLoaded {
    TDBClientAccReq Client;
    std::unique_ptr<TDBList<TWeekRow>> Answer;
};

// Follows the order of WeekFields exactly, since the cell reader switches on the column position.
// wfIsSelected also serves as the column index when SelectRowsByGroup sets ticks.
enum TWeekField { wfIsSelected, wfEntityIdCalc, wfEntityName, wfCellPhone, wfEmail, wfAccessAverage, wfLevelGroup };

QList<TGridField> WeekFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    TGridField average(QStringLiteral("AccessAverage"), QStringLiteral("Média semanal"), 150, Qt::AlignRight | Qt::AlignVCenter,
                       TGridFieldKind::Number);
    // The pattern asks for thousands groups and two fixed decimals, so averages such as 2.5 and
    // 12.25 line up in the right-aligned column.
    average.Format = QStringLiteral("###,##0.00");
    return {TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
            TGridField(QStringLiteral("EntityIdCalc"), QStringLiteral("Código"), 90, left, TGridFieldKind::Html),
            TGridField(QStringLiteral("EntityName"), QStringLiteral("Nome"), 200),
            TGridField(QStringLiteral("CellPhone"), QStringLiteral("Telefone"), 120),
            TGridField(QStringLiteral("Email"), QStringLiteral("Email"), 200),
            average,
            TGridField(QStringLiteral("LevelGroup"), QStringLiteral("Média"), 152, left, TGridFieldKind::Text, false, gftGroup)};
}

const TWeekRow& WeekRow(const TDBObject& aRow) { return static_cast<const TWeekRow&>(aRow); }

}  // namespace

template <typename TRow>
std::optional<TSendRecipient> AccReqTickedMember(const TRow& r, int aMailingType) {
    // Both conditions must hold: a ticked row with member id 0 gives no recipient, and neither
    // does member 57 when unticked.
    if (r.EntityId() == 0 || !r.IsSelected()) return std::nullopt;
    return ContactList::Recipient(r.EntityId(), r.CustomCod(), r.EntityName(), r.Email(), r.CellPhone(), r.MarketingPromotionsAuth(), aMailingType);
}
// The template's body is visible in this file alone, so each row type used elsewhere needs its own
// instantiation here; a new one without it would compile but fail to link.
template std::optional<TSendRecipient> AccReqTickedMember(const TAccessWeekAverageByEntity&, int);
template std::optional<TSendRecipient> AccReqTickedMember(const TAccessCountByEntity&, int);

TViewModelAccReqAccessesWeeklyAverageDashboard::TViewModelAccReqAccessesWeeklyAverageDashboard(QObject* aParent)
    : TDashboardListViewModel(
          WeekFields(),
          [](const TDBObject& aRow, int aField) -> QVariant {
              const TWeekRow& r = WeekRow(aRow);
              switch (aField) {
              case wfIsSelected: return r.IsSelected();
              case wfEntityIdCalc: return DashboardList::MemberLink(r.EntityId(), r.CustomCod());
              case wfEntityName: return r.EntityName();
              case wfCellPhone: return r.CellPhone();
              case wfEmail: return r.Email();
              case wfAccessAverage: return r.AccessAverage();
              case wfLevelGroup: return r.Level();
              default: return {};
              }
          },
          // The tick acts on the ticked row itself.
          [](TDBObject& aRow, bool aChecked) { static_cast<TWeekRow&>(aRow).SetIsSelected(aChecked); },
          {{QStringLiteral("CountRegisters"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}},
          [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetClubEnumBinding1(settings.ClubId(), settings.ClubName());
    SetTagsEnumBinding(0);
    SetGroupByEnumBinding(0);
}

TViewModelAccReqAccessesWeeklyAverageDashboard::~TViewModelAccReqAccessesWeeklyAverageDashboard() = default;

void TViewModelAccReqAccessesWeeklyAverageDashboard::SetTagsEnumBinding(int aId) {
    // Any id other than 0 ends up as tagsExclude, the value GetTagsEnumBindingBoolean compares
    // with.
    const TTags tags = aId == 0 ? TTags::tagsInclude : TTags::tagsExclude;
    SetBinding(Tags, int(tags), TEnumTranslator::Translate(tags), QStringLiteral("TTags"));
}

int TViewModelAccReqAccessesWeeklyAverageDashboard::GetGroupByEnumBinding() const {
    // Without a binding the answer is 0, which counts as not grouped.
    return Binding(GroupBy) ? Binding(GroupBy)->Id() : 0;
}

void TViewModelAccReqAccessesWeeklyAverageDashboard::SetGroupByEnumBinding(int aId) {
    using G = TGroupColumnsDashboardAccReqWeekAverage;
    // Unknown ids fall back to no grouping instead of being stored: the level's own id keeps
    // gcdarwaLevel, while 7 becomes gcdarwaNonAgroup.
    const G g = aId == int(G::gcdarwaLevel) ? G::gcdarwaLevel : G::gcdarwaNonAgroup;
    SetBinding(GroupBy, int(g), TEnumTranslator::Translate(g), QStringLiteral("TGroupColumnsDashboardAccReqWeekAverage"));
}

TDashboardListViewModel::TQuery TViewModelAccReqAccessesWeeklyAverageDashboard::GetAccessWeekAverageByEntity(const TAccReqMembersQuery& q) {
    // Runs when the query is built, not when it is executed, so the column follows the grouping
    // chosen at that moment. A later change of grouping reaches the column at the next call of
    // this method.
    Rows()->SetFieldVisible(QStringLiteral("LevelGroup"), GroupsByLevel());
    // Captures the query values but not this, so the work done on the worker touches no state of
    // the view model.
    return [q] {
        auto loaded = std::make_shared<TWeekLoaded>();
        loaded->Answer = loaded->Client.GetAccessWeekAverageByEntity(q.ClubId, q.CompanyId, q.StartDate, q.EndDate, q.NumberOfRecords, q.TagNames,
                                                                     q.TagOperator, q.TagExclude, q.DistincAccessByDay);
        TDashboardLoaded out;
        // A null answer leaves the list without rows.
        if (loaded->Answer)
            for (TWeekRow* r : *loaded->Answer) out.Rows << r;
        // Keeps the answer alive for as long as the bare pointers in Rows are in use.
        out.Owner = loaded;
        return out;
    };
}

const TAccessWeekAverageByEntity* TViewModelAccReqAccessesWeeklyAverageDashboard::Row(int aRow) const {
    return static_cast<const TWeekRow*>(Rows()->Row(aRow));
}

// The grouping comes from the argument, not from the GroupBy binding. Ungrouped, aLevel is ignored
// and each row takes the tick. By level, with rows A, B, A and aLevel "A", rows 0 and 2 change and
// row 1 keeps the tick it had.
void TViewModelAccReqAccessesWeeklyAverageDashboard::SelectRowsByGroup(int aGrouping, const QString& aLevel, bool aSelected) {
    const bool byLevel = aGrouping == int(TGroupColumnsDashboardAccReqWeekAverage::gcdarwaLevel);
    for (int i = 0; i < RowCount(); ++i)
        if (!byLevel || Row(i)->Level() == aLevel) Rows()->SetChecked(i, wfIsSelected, aSelected);
}

QList<TSendRecipient> TViewModelAccReqAccessesWeeklyAverageDashboard::Recipients(int aMailingType) const {
    return TDashboardListViewModel::Recipients(aMailingType,
                                               [](const TDBObject& aRow, int aType) { return AccReqTickedMember(WeekRow(aRow), aType); });
}
