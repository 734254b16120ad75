// The pending members' plans: each member still pending at the end of the
// demo, without a plan, gets its club's annual plan from the day it joined,
// with the first quota launched and not paid yet: what it waits for to be
// active. Last, so that no area above that picks members by their plans or
// quotas finds these.

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.MemberState.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <algorithm>

using namespace ServerKit;

VANTOR_SERVER_SEED(PendingMembers) {
    struct TPending {
        qint64 Member, Plan, Months;
        TDateTime Joined;
        double Price;
    };
    QList<TPending> pending;
    {
        TServerStore::TQuery q(
            aStore,
            QStringLiteral("SELECT m.\"Id\", p.\"Id\", COALESCE(pe.\"MonthNumber\", 12), (SELECT MIN(s.\"StartStatus\") FROM \"MbrStat\" s WHERE "
                           "s.\"MemberId\" = m.\"Id\"), p.\"SalePrice\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                           "JOIN \"Product\" p ON p.\"ProductCode\" LIKE 'ANUAL-%' AND p.\"ClubId\" = e.\"ClubId\" "
                           "JOIN \"PerProd\" pp ON pp.\"Id\" = p.\"Id\" LEFT JOIN \"Period\" pe ON pe.\"Id\" = pp.\"PeriodId\" "
                           "WHERE m.\"MemberStatusId\" = ? AND NOT EXISTS (SELECT 1 FROM \"Ent_Pro\" ep WHERE ep.\"MemberId\" = m.\"Id\" "
                           "AND COALESCE(ep.\"Canceled\", 0) = 0) ORDER BY m.\"Id\""),
            {ServerMemberState::kStatePending});
        while (q.Next())
            pending << TPending{q.Int(0), q.Int(1), q.Int(2), q.IsNull(3) ? aStore.Now().DatePart() : TDateTime::FromMs(q.Int(3)).DatePart(),
                                q.Value(4).toDouble()};
    }
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    for (const TPending& p : pending) {
        TObjectArena arena;
        // The plan and its quota are the member's, of the plan.
        const auto own = [&](auto* aRow) {
            aRow->SetMemberId(Ref<TMember>(arena, p.Member));
            aRow->SetEntityId(Ref<TEntity>(arena, p.Member));
            aRow->SetPerProdId(Ref<TPerProd>(arena, p.Plan));
            aRow->SetProductId(Ref<TProduct>(arena, p.Plan));
        };
        auto* held = arena.Make<TEnt_Pro>();
        held->SetStartOfAgreement(p.Joined);
        held->SetGuid(QStringLiteral("{5EED0002-0000-4000-8000-%1}").arg(p.Member, 12, 10, QLatin1Char('0')));
        held->SetCreatedIn(std::min(p.Joined.AddHours(10), aStore.Now()));
        held->SetExcludedDirectDebit(0);
        own(held);
        if (user > 0) held->SetUserXIdCr(Ref<TUserX>(arena, user));
        aStore.Save(held);
        auto* quota = arena.Make<TPerPay>();
        quota->SetBeginDate(p.Joined);
        quota->SetEndDate(TDateTime::FromDate(p.Joined.Date().addMonths(int(p.Months)).addDays(-1)));
        quota->SetPPStateId(int(TPPState::ppsUnpaid));
        quota->SetDebit(p.Price);
        quota->SetEnt_ProId(held);
        own(quota);
        if (user > 0) quota->SetUserXId(Ref<TUserX>(arena, user));
        aStore.Save(quota);
    }
}
