#pragma once
// The access list: every passage the devices recorded in a period, by club,
// zone, entry device, person, movement, kind of person and tags, narrowed on
// the client by a name-or-code text and, when asked, to one passage per
// person a day. Rows, summary and sort stand on the dashboard list kit; the
// query, the filter, the reasons, the delete and the recipients are here.

#include "ViewModel.DashboardList.h"

#include "Sys.DateTime.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TAccReq;
class TAccReqDecor;
class TMember;

// The arguments of one load, in the order the server takes them, and the
// client's own narrowing.
struct TAccReqQuery {
    int ClubId = DashboardList::kAll;
    int AccZoneId = DashboardList::kAll;
    int AccDevId = DashboardList::kAll;
    int EntityId = DashboardList::kAll;
    TDateTime BeginDate, StartTime, EndDate, EndTime;
    int AccReqMoveFilter = DashboardList::kAll;
    int EntityType = DashboardList::kAll;
    QString TagNames;
    int TagOperator = 1;
    bool TagExclude = false;
    QString EntityFilterText;
    bool DistincAccessByDay = false;
};

// What one load's job keeps: the answer, the listed rows' wrappers.
struct TAccReqLoaded;

class TViewModelAccReqAccessesDetailsDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    // The bindings of the pickers.
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString AccZone = QStringLiteral("AccZone");
    static inline const QString AccDev = QStringLiteral("AccDev");
    static inline const QString AccReqMoveFilter = QStringLiteral("AccReqMoveFilter");
    static inline const QString EntityType = QStringLiteral("EntityType");
    static inline const QString Tags = QStringLiteral("Tags");
    static constexpr quint16 kDeletePermission = 941;

    explicit TViewModelAccReqAccessesDetailsDashboard(QObject* aParent = nullptr);
    ~TViewModelAccReqAccessesDetailsDashboard() override;

    // --- pickers -------------------------------------------------------------
    int GetClubEnumBinding() const { return BindingId(Club); }
    int GetAccZoneEnumBinding() const { return BindingId(AccZone); }
    int GetAccDevEnumBinding() const { return BindingId(AccDev); }
    int GetAccReqMoveFilterEnumBinding() const { return BindingId(AccReqMoveFilter); }
    int GetEntityTypeEnumBinding() const { return BindingId(EntityType); }
    int GetTagsEnumBinding() const { return BindingId(Tags); }
    bool GetTagsEnumBindingBoolean() const { return GetTagsEnumBinding() != 0; }
    void SetClubEnumBinding1(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    void SetAccZoneEnumBinding1(int aId, const QString& aText) { SetBinding(AccZone, aId, aText); }
    void SetAccDevEnumBinding1(int aId, const QString& aText) { SetBinding(AccDev, aId, aText); }
    void SetAccReqMoveFilterEnumBinding1(int aId, const QString& aText) { SetBinding(AccReqMoveFilter, aId, aText, QStringLiteral("TAccReqMoveFilter")); }
    void SetEntityTypeEnumBinding1(int aId, const QString& aText) { SetBinding(EntityType, aId, aText, QStringLiteral("TEntityTypeForAccess")); }
    void SetTagsEnumBinding(int aId);
    // "Código ou Nome", for the member search.
    const TEnumForBinding& SearchColumnFilter() const { return FSearchColumnFilter; }

    // The member chosen in the member search; -9999999 for none.
    qint64 EntityFilter() const { return FEntityFilter; }
    void SetEntityFilter(qint64 aId) { FEntityFilter = aId; }

    // --- loads -----------------------------------------------------------------
    // "A data inicial é superior à data final" when the period ends before it starts, else "".
    static QString PeriodRefusal(const TDateTime& aBegin, const TDateTime& aEnd);
    // The load of aQuery: the server's answer narrowed by FillAccReqList (runs on a worker).
    static TQuery SearchAccReq(const TAccReqQuery& aQuery);
    // The rows of an answer to list, in the answer's order: without a text,
    // all (one a person a day when asked); with one, the people whose
    // normalised name or member code holds it ("%" splits it into parts met
    // in order). Records without a person go only without a text.
    static QList<TAccReq*> FillAccReqList(const QList<TAccReq*>& aAnswer, const QString& aFilter, bool aDistincAccessByDay);
    // The text as the filter compares: leading control characters and blanks
    // dropped, accents removed, then the capitals A to Z made small.
    static QString NormalisedFilter(const QString& aText);
    // Each reason marked above 0, in the reasons' order, each followed by "; ".
    static QString GetErrorDescription(const TAccReq& aAccReq);

    // --- rows --------------------------------------------------------------------
    const TAccReq* Row(int aRow) const;
    TAccReqDecor* Decor(int aRow) const;
    int GetFirstSelectedIndex() const;
    // A member with only its id, for the member editor; kept until the view model goes.
    TMember* GetMemberForOpenCrud(qint64 aId);
    // The member of a row's code link; null for a row without one.
    TMember* MemberOfRow(int aRow);

    // --- delete ---------------------------------------------------------------------
    // Why "Remover" may not go on ("" when it may): one ticked row, permission 941.
    QString DeleteRefusal() const;
    // The ticked row's record id (0: none).
    qint64 DeleteCandidate() const;
    using TDeleted = std::function<void(bool aSuccess, const QString& aMessage)>;
    // Deletes on a worker; aDone on the GUI thread with the answer's success and message.
    void Delete(qint64 aAccReqId, TDeleted aDone);

    // --- sending ----------------------------------------------------------------------
    // Whom the panel lists: e-mail and WhatsApp marketing every listed person
    // (customer code, consent), SMS and notifications the ticked members.
    QList<TSendRecipient> Recipients(int aMailingType) const;

protected:
    void OwnerChanged(const std::shared_ptr<void>& aOwner) override;

private:
    TEnumForBinding FSearchColumnFilter;
    qint64 FEntityFilter = DashboardList::kAll;
    const TAccReqLoaded* FLoaded = nullptr;
};
