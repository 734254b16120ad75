#pragma once
// "Análise de entradas detalhadas": the members of a club with their number
// of entries in a period, ranked by the server (most first); ticks handed
// to the sending panel. The rows keep the server's order.

#include "ViewModel.AccReqAccesses.WeeklyAverage.Dashboard.h"

class TAccessCountByEntity;

class TViewModelAccReqAccessesTopEnteriesDetailsDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Tags = QStringLiteral("Tags");

    explicit TViewModelAccReqAccessesTopEnteriesDetailsDashboard(QObject* aParent = nullptr);
    ~TViewModelAccReqAccessesTopEnteriesDetailsDashboard() override;

    int GetClubEnumBinding() const { return BindingId(Club); }
    void SetClubEnumBinding1(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    bool GetTagsEnumBindingBoolean() const { return BindingId(Tags) == int(TTags::tagsExclude); }
    void SetTagsEnumBinding(int aId);

    static TQuery GetAccessCountByEntity(const TAccReqMembersQuery& aQuery);
    const TAccessCountByEntity* Row(int aRow) const;
    QList<TSendRecipient> Recipients(int aMailingType) const;
};
