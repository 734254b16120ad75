/*
 * Shows notes in a grid with a row of pickers: the column table and the cell function go to the
 * base list, with a setter for the check box and a summary of one number, the row count. The
 * pickers' choices live in the base's bindings. QueryOf copies them with the period into a plain
 * TNotifyQuery, and GetNotifyDashboard wraps that in a closure which fetches the rows when it is
 * called. A picker changed after QueryOf has run therefore has no effect on that load.
 */
#include "ViewModel.Notify.Dashboard.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The values are column positions, so their order must be that of the list in NotifyFields:
// nfIdLink is 1 and belongs to the second entry. A column added or moved in one place needs the
// same change in the other, or cells appear under the wrong heading.
enum TNotifyField { nfIsSelected, nfIdLink, nfMemberName, nfCellPhone, nfDescription, nfCreated, nfNotifyDate, nfLastCheckin,
                    nfEntityAction, nfUserXName, nfClubName };

QList<TGridField> NotifyFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("Código"), 65, left, TGridFieldKind::Html},
            {QStringLiteral("MemberName"), QStringLiteral("Cliente"), 155, left},
            {QStringLiteral("CellPhone"), QStringLiteral("Contacto"), 87, left},
            {QStringLiteral("Description"), QStringLiteral("Nota"), 259, left},
            {QStringLiteral("CreatedDateDesc"), QStringLiteral("Data Nota"), 88, centre},
            {QStringLiteral("NotifyDateDesc"), QStringLiteral("Data Bloqueio"), 88, centre, TGridFieldKind::Html},
            {QStringLiteral("MemberLastCheckinCalc"), QStringLiteral("Última Entrada"), 88, centre},
            {QStringLiteral("EntityActionDesc"), QStringLiteral("Tipo"), 172, left},
            {QStringLiteral("UserXName"), QStringLiteral("Utilizador"), 124, left},
            {QStringLiteral("ClubName"), QStringLiteral("Clube"), 124, left}};
}

QVariant NotifyCell(const TDBObject& aRow, int aField) {
    // The cast is unchecked and relies on GetNotifyDashboard putting only TNotifyDashboardView
    // objects in the rows.
    const auto& r = static_cast<const TNotifyDashboardView&>(aRow);
    using VM = TViewModelNotifyDashboard;
    switch (aField) {
    case nfIsSelected: return r.IsSelected();
    case nfIdLink: return DashboardList::MemberLink(r.MemberId(), r.CustomCode());
    case nfMemberName: return r.MemberName();
    case nfCellPhone: return r.CellPhone();
    case nfDescription: return r.Description();
    case nfCreated: return VM::CreatedDateDesc(r);
    // The clock is read at each request for the cell, so a list left open past midnight is judged
    // by the new day when it asks again.
    case nfNotifyDate: return VM::NotifyDateDesc(r, TDateTime::Now());
    case nfLastCheckin: return VM::MemberLastCheckinCalc(r);
    case nfEntityAction: return VM::EntityActionDesc(r.EntityActionId());
    case nfUserXName: return r.UserXName();
    case nfClubName: return r.ClubName();
    default: return {};
    }
}

}  // namespace

TViewModelNotifyDashboard::TViewModelNotifyDashboard(QObject* aParent)
    : TDashboardListViewModel(
          NotifyFields(), &NotifyCell,
          [](TDBObject& aRow, bool aChecked) { static_cast<TNotifyDashboardView&>(aRow).SetIsSelected(aChecked); },
          {{QStringLiteral("CountMember"), QStringLiteral("Nr. REGISTOS"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer}},
          [](const QList<TDBObject*>& aRows) { return QVariantList{int(aRows.size())}; }, aParent) {
    // The first query is limited to the club of the settings and to member status 1; the other
    // pickers start at their "all" entry.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, settings.ClubId(), settings.ClubName());
    SetBinding(StaffEntity, DashboardList::kAll, DashboardList::AllText);
    SetBinding(Block, 0, BlockText(0), QStringLiteral("TBlock"));
    SetBinding(EntityAction, DashboardList::kAll, DashboardList::AllText, QStringLiteral("TEntityAction"));
    SetBinding(MemberStatus, 1, QStringLiteral("Ativo"), QStringLiteral("TMemberStatus"));
    SetBinding(BlockType, DashboardList::kAll, DashboardList::AllText, QStringLiteral("TBlockType"));
}

QString TViewModelNotifyDashboard::BlockText(int aBlock) { return TEnumTranslator::Translate(static_cast<TBlock>(aBlock)); }

QString TViewModelNotifyDashboard::BlockTypeText(int aBlockType) {
    return TEnumTranslator::Translate(static_cast<TBlockType>(aBlockType));
}

void TViewModelNotifyDashboard::SetBlock(int aBlock) { SetBinding(Block, aBlock, BlockText(aBlock), QStringLiteral("TBlock")); }

void TViewModelNotifyDashboard::SetBlockTypeEnumBinding(int aBlockType) {
    // The test comes before the translation, so 3 or -1 changes neither the id nor the text. The
    // constructor's starting entry is set by SetBinding directly and does not pass through here.
    if (aBlockType < 0 || aBlockType > 2) return;
    SetBinding(BlockType, aBlockType, BlockTypeText(aBlockType), QStringLiteral("TBlockType"));
}

TNotifyQuery TViewModelNotifyDashboard::QueryOf(const TDateTime& aStart, const TDateTime& aEnd, bool aByCreatedDate) const {
    TNotifyQuery q;
    q.MemberStatusId = GetMemberStatusEnumBinding();
    q.ClubId = GetClubId();
    // The company has no picker: it is read from the settings each time a query is made.
    q.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    q.StaffEntityId = GetStaffEntityId();
    q.Block = GetBlock();
    q.BlockType = GetBlockTypeEnumBinding();
    q.EntityActionId = GetEntityActionId();
    q.StNotifId = 0;
    q.StartDate = aStart;
    q.EndDate = aEnd;
    q.ByCreatedDate = aByCreatedDate;
    return q;
}

TDashboardListViewModel::TQuery TViewModelNotifyDashboard::GetNotifyDashboard(const TNotifyQuery& q) {
    // The query is copied into the closure, which uses nothing of the view model and so can run on
    // another thread after the caller's argument is gone.
    return [q] {
        // Members are destroyed in reverse order, so the list goes before the client that produced
        // it.
        struct TOwner {
            TDBClientDashBoard Client;
            std::unique_ptr<TDBList<TNotifyDashboardView>> List;
        };
        auto owner = std::make_shared<TOwner>();
        owner->List = owner->Client.GetNotifyDashboard(q.MemberStatusId, q.ClubId, q.CompanyId, q.StaffEntityId, q.Block, q.BlockType,
                                                       q.EntityActionId, q.StNotifId, q.StartDate, q.EndDate, q.ByCreatedDate);
        TDashboardLoaded loaded;
        // A null list gives a load without rows, the same as an empty result.
        if (owner->List)
            for (TNotifyDashboardView* r : *owner->List) loaded.Rows << r;
        // Rows holds bare pointers to objects of the list. The shared owner travels with them,
        // since otherwise the list would be freed on return and the pointers would dangle.
        loaded.Owner = owner;
        return loaded;
    };
}

const TNotifyDashboardView* TViewModelNotifyDashboard::Row(int aRow) const {
    return static_cast<const TNotifyDashboardView*>(Rows()->Row(aRow));
}

TMemberView* TViewModelNotifyDashboard::GetMemberForOpen(int aRow) {
    const TNotifyDashboardView* r = Row(aRow);
    // The base's method takes a member id, not a row number. It must be named with its class,
    // because the plain name would call this method again with the id as a row.
    return r ? TDashboardListViewModel::GetMemberForOpen(r->MemberId()) : nullptr;
}

QString TViewModelNotifyDashboard::CreatedDateDesc(const TNotifyDashboardView& aRow) { return DashboardHelpers::DayText(aRow.Created()); }

QString TViewModelNotifyDashboard::NotifyDateDesc(const TNotifyDashboardView& aRow, const TDateTime& aToday) {
    // Notes of other types show an empty cell, whatever date they hold.
    if (aRow.NotifTPId() != kAccessBlock && aRow.NotifTPId() != kClassBlock) return QString();
    const QString day = DashboardHelpers::DayText(aRow.NotifyDate());
    return DashboardHelpers::DayReached(aRow.NotifyDate(), aToday) ? DashboardHelpers::Overdue(day) : day;
}

QString TViewModelNotifyDashboard::MemberLastCheckinCalc(const TNotifyDashboardView& aRow) {
    return DashboardHelpers::DayText(aRow.MemberLastCheckin());
}

QString TViewModelNotifyDashboard::EntityActionDesc(int aEntityActionId) {
    // An id outside 1 to 7, such as 0 or 8, gives empty text and is never cast to the enum.
    if (aEntityActionId < 1 || aEntityActionId > 7) return QString();
    return TEnumTranslator::Translate(static_cast<TEntityAction>(aEntityActionId));
}
