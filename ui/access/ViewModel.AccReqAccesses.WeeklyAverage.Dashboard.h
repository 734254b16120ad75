#pragma once
// "Análise de média de entradas": the members of a club with their average
// entries a week over a period, as the server computes them, optionally
// grouped by the level the server gives each ("Média"). Ticks by row, all
// or a level at a time, handed to the sending panel.

#include "ViewModel.DashboardList.h"

#include "DB.SchemaEnum.h"
#include "EnumHelper.h"
#include "Sys.DateTime.h"

class TAccessWeekAverageByEntity;

// What the weekly averages and the top entries ask, in the server's order.
struct TAccReqMembersQuery {
    int ClubId = DashboardList::kAll;
    int CompanyId = 0;
    TDateTime StartDate, EndDate;
    int NumberOfRecords = DashboardList::kAll;
    QString TagNames;
    int TagOperator = 1;
    bool TagExclude = false;
    bool DistincAccessByDay = false;
};

// A ticked member of the weekly averages or the top entries as a recipient
// of a mailing type; none for a row not ticked or without a member.
template <typename TRow>
std::optional<TSendRecipient> AccReqTickedMember(const TRow& aRow, int aMailingType);

class TViewModelAccReqAccessesWeeklyAverageDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Tags = QStringLiteral("Tags");
    static inline const QString GroupBy = QStringLiteral("GroupBy");

    explicit TViewModelAccReqAccessesWeeklyAverageDashboard(QObject* aParent = nullptr);
    ~TViewModelAccReqAccessesWeeklyAverageDashboard() override;

    int GetClubEnumBinding() const { return BindingId(Club); }
    void SetClubEnumBinding1(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    bool GetTagsEnumBindingBoolean() const { return BindingId(Tags) == int(TTags::tagsExclude); }
    void SetTagsEnumBinding(int aId);
    // 0 "Não Agrupar", 1 "Média".
    int GetGroupByEnumBinding() const;
    void SetGroupByEnumBinding(int aId);
    bool GroupsByLevel() const { return GetGroupByEnumBinding() == int(TGroupColumnsDashboardAccReqWeekAverage::gcdarwaLevel); }

    // The load (worker): the server's rows in its order; the level column
    // shown only when grouping by it.
    TQuery GetAccessWeekAverageByEntity(const TAccReqMembersQuery& aQuery);
    const TAccessWeekAverageByEntity* Row(int aRow) const;
    // Every row (no grouping) or the rows of a level take the tick.
    void SelectRowsByGroup(int aGrouping, const QString& aLevel, bool aSelected);
    // The ticked members with a contact of the type (rows without a member left out).
    QList<TSendRecipient> Recipients(int aMailingType) const;
};
