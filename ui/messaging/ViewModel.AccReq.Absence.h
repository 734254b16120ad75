#pragma once
// The message centre's absents ("Ausentes"): the members whose last entry
// lies between two numbers of days back, or who never came, by club,
// status and tags; ticks and what the sending panel takes. The server
// works the absences out; the rows come in its order.

#include "ViewModel.DashboardList.h"

#include "DB.SchemaEnum.h"

class TAccessAbsencesView;

namespace AccReqAbsence {
// "12 AUSÊNCIAS".
QString CountText(int aRows);
QString ContactCalc(const QString& aContact);
QString MarketingDesc(int aAuth);
QString LastCheckInDesc(const TAccessAbsencesView& aRow);
QString AbsenceDaysDesc(const TAccessAbsencesView& aRow);
// The status cell: cancelled, suspended, otherwise active.
QString IconMemberStatus(int aMemberStatusId);
}  // namespace AccReqAbsence

class TViewModelAccReqAbsence : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString MemberStatus = QStringLiteral("MemberStatus");
    static inline const QString Tags = QStringLiteral("Tags");

    explicit TViewModelAccReqAbsence(QObject* aParent = nullptr);
    ~TViewModelAccReqAbsence() override;

    int GetClubeFilterEnumBinding() const { return BindingId(Club); }
    int GetMemberStatusEnumBinding() const { return BindingId(MemberStatus); }
    bool GetTagsEnumBindingBoolean() const { return BindingId(Tags) == int(TTags::tagsExclude); }
    void SetClubFilterEnumBinding(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    void SetMemberStatusEnumBinding(int aId, const QString& aText) { SetBinding(MemberStatus, aId, aText, QStringLiteral("TMemberStatus")); }
    void SetTagsEnumBinding(int aId);

    // The loads (the query runs on a worker): absent between the two
    // numbers of days, or never came.
    TQuery GetAccessAbsencesViewForMailing(int aNumberAbsenceDaysFrom, int aNumberAbsenceDaysTo, const QString& aTagNames, int aTagOperator,
                                           bool aTagExclude) const;
    TQuery GetAccessAbsencesViewSleepersForMailing(const QString& aTagNames, int aTagOperator, bool aTagExclude) const;

    const TAccessAbsencesView* Row(int aRow) const;
    QList<TSendRecipient> Recipients(int aMailingType) const;
};
