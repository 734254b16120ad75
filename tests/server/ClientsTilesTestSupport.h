#pragma once
// The clients tab's count tiles and breakdown rows, each with the
// member-status filter and the period of the list it opens (1 January of
// the year 240 months back, or 1 January 2000 for the cancelled members, to
// the click's now), for the suites that hold each figure against its list.

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"

#include <QList>
#include <QSet>

namespace ServerTest {

struct TClientsTile {
    const char* Name;
    int Filter;
    int Figure;
    bool Since2000;
};

inline QList<TClientsTile> ClientsTiles(const TActiveMemberDashboard& d) {
    return {
        {"Ativos", 16, d.TotalActiveMembers(), false},         {"Suspensos temporariamente", 8, d.StandByMembers(), false},
        {"Cancelados", 7, d.CanceledMembers(), true},          {"Regularizados", 4, d.PaidActiveMembers(), false},
        {"Com pendentes", 5, d.UnpaidActiveMembers(), false},  {"Sem quotas", 6, d.ActiveMembersWithouthAgreem(), false},
        {"Live Members", 13, d.LiveActiveMembers(), false},    {"Sleepers", 12, d.SleepersActiveMembers(), false},
        {"Low Users", 18, d.LowActiveMembers(), false},        {"Promotores", 22, d.NPSPromoters(), false},
        {"Passivos", 21, d.NPSPassives(), false},              {"Detratores", 20, d.NPSDetractors(), false},
        {"Sem classificação", 19, d.NPSNone(), false},
    };
}

// The members of the list a tile opens, asked up to aEnd (the click's now);
// -1 in the first place when the list did not come.
inline QList<qint64> ClientsTileList(TDBClientDashBoard& aClient, const TClientsTile& aTile, const TDateTime& aEnd) {
    constexpr qint32 all = -9999999;
    const TDateTime start = aTile.Since2000 ? TDateTime::FromDate(2000, 1, 1) : TDateTime::FromDate(aEnd.Date().addMonths(-240).year(), 1, 1);
    auto rows = aClient.GetStatusMembersViewSQL2(start, aEnd, 0, 0, all, all, all, all, aTile.Filter, false, false, QString(), 1, false, all, 0, 0,
                                                 false, false, false);
    if (!rows) return {-1};
    QList<qint64> out;
    for (const auto* r : *rows) out << r->MemberId();
    return out;
}

}  // namespace ServerTest
