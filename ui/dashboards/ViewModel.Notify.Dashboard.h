#pragma once
// "Notas de Clientes": the notes written on members' records, among them the
// blocks of entries (type 5) and of class bookings (type 10), for a period of
// note dates or of block dates, with the member, the writer and the club.

#include "ViewModel.DashboardList.h"

#include "Sys.DateTime.h"

class TNotifyDashboardView;

// The query's arguments, in the order the server takes them.
struct TNotifyQuery {
    int MemberStatusId = 1;
    int ClubId = DashboardList::kAll;
    int CompanyId = 0;
    int StaffEntityId = DashboardList::kAll;
    int Block = 0;
    int BlockType = DashboardList::kAll;
    int EntityActionId = DashboardList::kAll;
    int StNotifId = 0;
    TDateTime StartDate;
    TDateTime EndDate;
    bool ByCreatedDate = true;
};

class TViewModelNotifyDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    // The bindings of the pickers.
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString StaffEntity = QStringLiteral("StaffEntity");
    static inline const QString Block = QStringLiteral("Block");
    static inline const QString EntityAction = QStringLiteral("EntityAction");
    static inline const QString MemberStatus = QStringLiteral("MemberStatus");
    static inline const QString BlockType = QStringLiteral("BlockType");
    // The notification types of the blocks.
    static constexpr int kAccessBlock = 5;
    static constexpr int kClassBlock = 10;

    explicit TViewModelNotifyDashboard(QObject* aParent = nullptr);

    int GetClubId() const { return BindingId(Club); }
    int GetStaffEntityId() const { return BindingId(StaffEntity); }
    int GetBlock() const { return BindingId(Block); }
    int GetEntityActionId() const { return BindingId(EntityAction); }
    int GetMemberStatusEnumBinding() const { return BindingId(MemberStatus); }
    int GetBlockTypeEnumBinding() const { return BindingId(BlockType); }
    QString GetMemberStatusDescriptionEnumBinding() const { return BindingText(MemberStatus); }

    void SetClub(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    // A TBlock value with its text (0 "Todos", 1 "Sim", 2 "Não").
    void SetBlock(int aBlock);
    // 0, 1 or 2 with their texts; any other value leaves the binding.
    void SetBlockTypeEnumBinding(int aBlockType);

    // The arguments from the bindings and the chosen period.
    TNotifyQuery QueryOf(const TDateTime& aStart, const TDateTime& aEnd, bool aByCreatedDate) const;
    // The load of those arguments (runs on a worker).
    static TQuery GetNotifyDashboard(const TNotifyQuery& aQuery);

    const TNotifyDashboardView* Row(int aRow) const;
    // The member of a row, for the frame shortcut.
    TMemberView* GetMemberForOpen(int aRow);

    // --- cells -------------------------------------------------------------
    static QString CreatedDateDesc(const TNotifyDashboardView& aRow);
    // The block date of a block note: red once in force (by aToday's date).
    static QString NotifyDateDesc(const TNotifyDashboardView& aRow, const TDateTime& aToday);
    static QString MemberLastCheckinCalc(const TNotifyDashboardView& aRow);
    static QString EntityActionDesc(int aEntityActionId);
    static QString BlockText(int aBlock);
    static QString BlockTypeText(int aBlockType);
};
