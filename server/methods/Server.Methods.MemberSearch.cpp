// What the member search, the quick search and the record headers read: a
// member in its detailed form (its status history in full, oldest first),
// by id or by customer code, and a card's identifier with its holder.

#include "Server.Generic.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Permissions.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

// The member with its history rows in place of the list's descriptor.
QByteArray DetailedMember(TCallContext& c, qint64 aId, bool aDetailed) {
    TObjectArena arena;
    auto* member = aId > 0 ? dynamic_cast<TMember*>(c.Store.Load(TMember::StaticMeta, aId, arena)) : nullptr;
    if (!member) return "null";
    if (aDetailed) {
        TDBList<TMbrStat>& history = member->MbrStatList();
        history.Clear();
        QList<TDBObject*> rows = c.Store.LoadAll(TMbrStat::StaticMeta, arena, QStringLiteral("\"MemberId\" = ?"), {aId});
        // Oldest start first (rows come in key order, so equal starts keep it).
        std::stable_sort(rows.begin(), rows.end(), [](TDBObject* a, TDBObject* b) {
            return static_cast<TMbrStat*>(a)->StartStatus() < static_cast<TMbrStat*>(b)->StartStatus();
        });
        for (TDBObject* o : std::as_const(rows)) {
            auto* row = static_cast<TMbrStat*>(o);
            row->SetMemberId(member);
            history.Add(row);
        }
    }
    return JsonOf(member);
}

QByteArray MemberGet(TCallContext& c) { return DetailedMember(c, c.Arg(0).Int, c.Arg(1).Bool); }

QByteArray MemberByCustomerCode(TCallContext& c) {
    const QString code = c.Arg(0).Text.trimmed();
    if (code.isEmpty()) return "null";
    const qint64 id = FirstKey(c.Store,
                               QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                              "WHERE c.\"CustomCod\" = ? LIMIT 1"),
                               {code});
    return DetailedMember(c, id, c.Arg(1).Bool);
}

// A card's identifier, its holder loaded with it; null for a card not on record.
QByteArray IdentifierOfCard(TCallContext& c) {
    const QString card = c.Arg(0).Text.trimmed();
    ServerPermissions::RequireGuardedLookup(c, QStringLiteral("número de cartão"));
    if (card.isEmpty()) return "null";
    const qint64 id = FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Ident\" WHERE \"CardNumber\" = ? LIMIT 1"), {card});
    TObjectArena arena;
    return id > 0 ? JsonOf(c.Store.Load(TIdent::StaticMeta, id, arena)) : QByteArray("null");
}

}  // namespace

VANTOR_SERVER_METHODS(MemberSearch) {
    using A = TAccessRule;
    // The member app reads its own member's record too.
    aMethods.Read("TSMMember.Get", A::BackOffice().OrOwn(A::TOwn::Entity, 0), &MemberGet);
    aMethods.Read("TSMMember.GetByCustomerCode", A::BackOffice(), &MemberByCustomerCode);
    aMethods.Read("TSMIdent.GetIdentifier", A::BackOffice(), &IdentifierOfCard);
}
