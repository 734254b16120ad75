// Demo data of the quotas dashboard: plans of every kind given fourteen
// months before the seed's month to members that had none, in both clubs
// and of every member state, each billed once per its period (a monthly
// plan fourteen times, a yearly one twice) by the plans tab's own
// operation; their quotas unpaid, paid, suspended and authorised (the last
// two with their reasons), a few with a discount, the current quota of some
// plans marked as the end of the agreement. No member is made.

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.PerPayRules.h"
#include "Server.Seed.h"
#include "Server.MemberState.h"
#include "Server.Store.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

VANTOR_SERVER_SEED(QuotaDashboard) {
    const TDateTime now = aStore.Now();
    const QDate today = now.Date();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-13);
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    // The demo's own members (code series S) without any quota, oldest first;
    // not those later areas made for their own screens (whose counts they
    // check), nor the pending ones (they wait for their first quota), nor
    // the cancelled ones (the server gives them no plan).
    QList<qint64> members;
    for (qint64 m : AllKeys(aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" WHERE c.\"CustomCod\" LIKE 'S%' "
                                                   "AND COALESCE(m.\"MemberStatusId\", 0) <> 2 AND NOT EXISTS (SELECT 1 FROM \"PerPay\" q WHERE COALESCE(q.\"MemberId\", q.\"EntityId\") = m.\"Id\") "
                                                   "AND NOT EXISTS (SELECT 1 FROM \"Ent_Pro\" e WHERE e.\"MemberId\" = m.\"Id\") ORDER BY m.\"Id\"")))
        if (members.size() < 30 && ServerMemberState::PlanRefusal(aStore, m).isEmpty() && ServerMemberState::CancellationOf(aStore, m).Id == 0) members << m;
    const QList<qint64> plans = AllKeys(
        aStore, QStringLiteral("SELECT pp.\"Id\" FROM \"PerProd\" pp JOIN \"Product\" p ON p.\"Id\" = pp.\"Id\" WHERE COALESCE(p.\"SalePrice\", 0) > 0 "
                               "ORDER BY pp.\"Id\" LIMIT 14"));
    if (members.isEmpty() || plans.isEmpty()) return;
    static const char* const reasons[] = {"Lesão no joelho", "Viagem de trabalho", "Pagamento por transferência", "Acordo com a gerência"};
    int n = 0;
    for (qint64 member : members) {
        const qint64 plan = plans.at(n % plans.size());
        // Given as the plans tab gives one: a quota per period of the plan.
        const ServerPerPay::TOutcome o = ServerPerPay::LaunchMemberPlan(
            aStore, {.Member = member,
                     .Plan = plan,
                     .Start = first,
                     .Until = today,
                     .UserXId = user,
                     .Given = TDateTime::FromDate(first),
                     .Guid = QStringLiteral("{5EED0116-0000-4000-8000-%1}").arg(member, 12, 10, QLatin1Char('0'))});
        if (!o.Success) {
            qWarning("seed: member %lld: %s", member, qUtf8Printable(o.Message));
            continue;
        }
        TObjectArena arena;
        const QList<qint64> quotas = ServerPerPay::QuotasOfMemberPlan(aStore, o.Id);
        for (int i = 0; i < quotas.size(); ++i) {
            auto* p = LoadAs<TPerPay>(aStore, quotas.at(i), arena);
            if (!p) continue;
            // A quota its member's suspension holds stays suspended with it.
            if (p->PPStateId() == int(TPPState::ppsStandby)) continue;
            const QDate begin = p->BeginDate().Date();
            const double price = p->Debit();
            // By the month it began in: paid in the past, the recent ones in every state.
            const int month = (begin.year() - first.year()) * 12 + begin.month() - first.month();
            int state = month < 10 ? int(TPPState::ppsPaid) : int(TPPState::ppsUnpaid);
            const int pick = (n + month) % 7;
            if (month >= 8 && pick == 3) state = int(TPPState::ppsStandby);
            else if (month >= 8 && pick == 5) state = int(TPPState::ppsAuthorized);
            else if (month >= 10 && pick == 1) state = int(TPPState::ppsPaid);
            const double discount = (n + month) % 9 == 0 ? qRound(price * 10.0) / 100.0 : 0;
            p->SetPPStateId(state);
            p->SetCredit(state == int(TPPState::ppsPaid) ? price - discount : 0);
            p->SetDiscountPerPay(discount);
            const bool reason = state == int(TPPState::ppsStandby) || state == int(TPPState::ppsAuthorized);
            if (reason) p->SetRemarks(QString::fromUtf8(reasons[(n + month) % 4]));
            if (reason || state == int(TPPState::ppsPaid)) {
                // Changed two days in, by now at the latest (one paid ahead was paid now).
                p->SetChanged(std::min(TDateTime::FromDate(begin.addDays(2)), now));
                p->SetUserXId(Ref<TUserX>(arena, user));
            }
            p->SetRecVersion(now);
            // The plan's current quota marks the end of some agreements.
            p->SetEndOfAgreement(i == quotas.size() - 1 && n % 4 == 0 ? 1 : 0);
            aStore.Save(p);
        }
        ++n;
    }
}
