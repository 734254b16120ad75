// The dashboard lists: the member notes (blocks of entries and of class
// bookings among them) and the pending documents of customers or suppliers.
// Every answer is read from the stored records at the call: nothing is kept
// as a figure. The pending amount is the settlement's (Server.Settlement).

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Settlement.h"

#include "DB.Schema.Views.h"
#include "Server.Store.h"

#include <cmath>

using namespace ServerKit;

namespace {

constexpr quint16 kDashListNotesScreen = 999;
constexpr quint16 kDashListCustomerDocsScreen = 510;
constexpr quint16 kDashListSupplierDocsScreen = 850;
constexpr int kDashListAccessBlock = 5;
constexpr int kDashListClassBlock = 10;

bool DashListGiven(qint64 aId) { return aId > 0; }

QByteArray DashListNotes(TCallContext& c) {
    const qint64 memberStatus = c.Arg(0).Int;
    const qint64 club = c.Arg(1).Int;
    const qint64 company = c.Arg(2).Int;
    const qint64 staff = c.Arg(3).Int;
    const qint64 block = c.Arg(4).Int;
    const qint64 blockType = c.Arg(5).Int;
    const qint64 action = c.Arg(6).Int;
    const qint64 state = c.Arg(7).Int;
    const TDateTime start = c.Arg(8).Dt;
    const TDateTime end = c.Arg(9).Dt;
    const bool byCreated = c.Arg(10).Bool;

    const QString date = byCreated ? QStringLiteral("n.\"Created\"") : QStringLiteral("n.\"NotifyDate\"");
    QString where = date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" <= ?");
    QVariantList values{start.Ms(), end.Ms()};
    if (memberStatus != kAll) {
        where += QStringLiteral(" AND m.\"MemberStatusId\" = ?");
        values << memberStatus;
    }
    if (DashListGiven(club)) {
        where += QStringLiteral(" AND COALESCE(n.\"ClubId\", e.\"ClubId\") = ?");
        values << club;
    } else if (DashListGiven(company)) {
        where += QStringLiteral(" AND cl.\"CompanyId\" = ?");
        values << company;
    }
    if (DashListGiven(staff)) {
        where += QStringLiteral(" AND (n.\"EntityIdOw\" = ? OR u.\"EntityId\" = ?)");
        values << staff << staff;
    }
    const QString blocks = QStringLiteral("(%1, %2)").arg(kDashListAccessBlock).arg(kDashListClassBlock);
    if (block == 1) where += QStringLiteral(" AND n.\"NotifTpId\" IN ") + blocks;
    else if (block == 2) where += QStringLiteral(" AND n.\"NotifTpId\" NOT IN ") + blocks;
    if (blockType == 1 || blockType == 2) {
        where += QStringLiteral(" AND n.\"NotifTpId\" = ?");
        values << (blockType == 1 ? kDashListAccessBlock : kDashListClassBlock);
    }
    if (action != kAll) {
        where += QStringLiteral(" AND n.\"EntityActionId\" = ?");
        values << action;
    }
    if (DashListGiven(state)) {
        where += QStringLiteral(" AND n.\"StNotifId\" = ?");
        values << state;
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT n.\"Id\", n.\"Description\", n.\"Created\", n.\"NotifyDate\", n.\"NotifTpId\", n.\"StNotifId\", cu.\"CustomCod\", "
                       "n.\"EntityId\", e.\"Name\", m.\"MemberStatusId\", COALESCE(e.\"LastCheckIn\", 0), u.\"UserName\", cl.\"Name\", "
                       "n.\"EntityActionId\", COALESCE(e.\"MarketingPromotionsAuth\", 0), e.\"CellPhone\", e.\"Email\" "
                       "FROM \"Notify\" n JOIN \"Member\" m ON m.\"Id\" = n.\"EntityId\" JOIN \"Entity\" e ON e.\"Id\" = n.\"EntityId\" "
                       "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = n.\"EntityId\" LEFT JOIN \"UserX\" u ON u.\"Id\" = n.\"UserXId\" "
                       "LEFT JOIN \"Club\" cl ON cl.\"Id\" = COALESCE(n.\"ClubId\", e.\"ClubId\") WHERE ") +
            where + QStringLiteral(" ORDER BY ") + date + QStringLiteral(", n.\"Id\""),
        values);
    while (q.Next()) {
        auto* v = arena.Make<TNotifyDashboardView>();
        v->SetId(qint32(q.Int(0)));
        v->SetDescription(q.Value(1).toString());
        v->SetCreated(TDateTime::FromMs(q.Int(2)));
        v->SetNotifyDate(TDateTime::FromMs(q.Int(3)));
        v->SetNotifTPId(qint32(q.Int(4)));
        v->SetStNotifId(qint32(q.Int(5)));
        v->SetCustomCode(q.Value(6).toString());
        v->SetMemberId(qint32(q.Int(7)));
        v->SetMemberName(q.Value(8).toString());
        v->SetMemberStatusId(qint32(q.Int(9)));
        v->SetMemberLastCheckin(TDateTime::FromMs(q.Int(10)));
        v->SetUserXName(q.Value(11).toString());
        v->SetClubName(q.Value(12).toString());
        v->SetEntityActionId(qint32(q.Int(13)));
        v->SetMarketingPromotionsAuth(q.Int(14) != 0);
        v->SetCellPhone(q.Value(15).toString());
        v->SetEmail(q.Value(16).toString());
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray DashListPendingDocuments(TCallContext& c) {
    const qint64 type = c.Arg(5).Int;
    if (type != 0 && type != 1) throw BadRequest(S("Tipo de entidade inválido."));
    RequireScreen(c, type == 1 ? kDashListSupplierDocsScreen : kDashListCustomerDocsScreen);
    if (DashListGiven(c.Arg(0).Int) && !FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Company\" WHERE \"Id\" = ?"), {c.Arg(0).Int}))
        throw BadRequest(S("A empresa não existe."));
    ServerSettlement::TPendingFilter filter;
    filter.CompanyId = DashListGiven(c.Arg(0).Int) ? c.Arg(0).Int : 0;
    filter.ClubId = DashListGiven(c.Arg(1).Int) ? c.Arg(1).Int : 0;
    filter.EntityId = DashListGiven(c.Arg(2).Int) ? c.Arg(2).Int : 0;
    filter.DocEntityType = int(type);
    if (c.Arg(4).Bool) filter.DueBy = c.Arg(3).Dt.IsZero() ? NowOf(c.Store) : c.Arg(3).Dt;
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const ServerSettlement::TPendingRow& r : ServerSettlement::PendingRows(c.Store, filter)) {
        auto* v = arena.Make<TPendingDocumenView>();
        v->SetClubId(qint32(r.ClubId));
        v->SetClubName(r.ClubName);
        v->SetDocumenId(qint32(r.DocumenId));
        v->SetDocumentNo(r.DocumentNo);
        v->SetDocumentDate(r.Date);
        v->SetPayLimit(r.PayLimit);
        // A credit document's total counts against, as its pending amount
        // does; a supplier's list shows what is owed to the supplier as positive.
        const double sign = type == 1 ? -1.0 : 1.0;
        v->SetPendingTotal(sign * r.Pending);
        v->SetTotal(sign * (r.Pending < 0 ? -std::fabs(r.Total) : std::fabs(r.Total)));
        v->SetEntityName(r.EntityName);
        v->SetEntityCode(r.EntityCode);
        v->SetEntityId(qint32(r.EntityId));
        rows << v;
    }
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(DashboardLists) {
    using A = TAccessRule;
    aMethods.Read("TSMDashBoard.GetNotifyDashboard", A::Screen(kDashListNotesScreen), &DashListNotes);
    // The screen permission follows the entity type asked for.
    aMethods.Read("TSMDocumen.GetPendingDocument", A::BackOffice(), &DashListPendingDocuments);
}
