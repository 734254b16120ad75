// What the member search and the record headers show with the demo company:
// members in every state (active, pending, suspended, cancelled, staff, none),
// some with a cancellation or a suspension scheduled, their status history,
// bank details to search by, last entries and survey scores, identification
// cards, and a company with a card of its own.
//
// The first four members (those the suites' small company has) keep what the
// company's seed gave them, except that the fourth gets a card.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <algorithm>
#include <QSqlQuery>

namespace {

// Members beyond this many get their state and no other detail, so a
// company of a hundred thousand members seeds in about the same time as before.
constexpr int kWithDetails = 400;
constexpr int kUntouched = 4;

// The states' dates: the changes in effect began before the seed's day,
// scheduled ones lie well ahead (so the demo shows them for a while).
struct TMbrSearchDays {
    TDateTime Joined, ScheduledSuspension, ScheduledCancellation, SuspendedFrom, SuspendedBackOn, CancelledOn;
    explicit TMbrSearchDays(const TServerStore& aStore)
        : Joined(SeedDate(aStore, 2025, 1, 6)), ScheduledSuspension(Ahead(aStore, 2028, 2, 1)),
          ScheduledCancellation(Ahead(aStore, 2028, 3, 1)), SuspendedFrom(SeedDate(aStore, 2025, 11, 3)),
          SuspendedBackOn(Ahead(aStore, 2028, 1, 10)), CancelledOn(SeedDate(aStore, 2025, 6, 2)) {}

    // Ahead of the seed's day and of today both: a demo seeded around a
    // fixed day (the suites') is read long after it, when a date ahead of
    // that day may have passed and ended what it means to be still running.
    static TDateTime Ahead(const TServerStore& aStore, int aYear, int aMonth, int aDay) {
        const qint64 late = std::max<qint64>(0, aStore.Now().Date().daysTo(TDateTime::Now().Date()));
        return SeedDate(aStore, aYear, aMonth, aDay).AddDays(late / 7 * 7);
    }
};

enum class TPlan { Active, ScheduledCancel, ScheduledSuspension, Suspended, Cancelled, Pending, None, Staff };

TPlan PlanOf(int aIndex) {
    switch (aIndex % 12) {
    case 5: return TPlan::ScheduledCancel;
    case 6: return TPlan::ScheduledSuspension;
    case 7: return TPlan::Suspended;
    case 8: return TPlan::Cancelled;
    case 9: return TPlan::Pending;
    case 10: return TPlan::None;
    case 11: return aIndex % 24 == 11 ? TPlan::Staff : TPlan::Active;
    default: return TPlan::Active;
    }
}

// The member's registration and its changes, through the member-state
// operations; a member of the staff is marked so on its record. A pending
// member joined a week ago (its plan comes last, Server.Seed.PendingMembers.cpp).
void AddHistory(TServerStore& aStore, qint64 aMember, TPlan aPlan, const TMbrSearchDays& d) {
    if (aPlan == TPlan::None) return;
    if (aPlan == TPlan::Staff) {
        aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = 99 WHERE \"Id\" = ?"), {aMember}).finish();
        return;
    }
    if (aPlan == TPlan::Pending) {
        const TDateTime joined = aStore.Now().DatePart().AddDays(-7);
        SeedMemberStates(aStore, aMember, {SeedSubscribed(joined, 0, 2)});
        return;
    }
    QList<TSeedStatus> changes{SeedSubscribed(d.Joined, 0, 1)};
    switch (aPlan) {
    case TPlan::ScheduledCancel: changes << SeedCancelled(d.ScheduledCancellation); break;
    case TPlan::ScheduledSuspension: changes << SeedSuspended(d.ScheduledSuspension, d.ScheduledCancellation.AddDays(-1)); break;
    case TPlan::Suspended: changes << SeedSuspended(d.SuspendedFrom, d.SuspendedBackOn.AddDays(-1)); break;
    case TPlan::Cancelled: changes << SeedCancelled(d.CancelledOn); break;
    default: break;
    }
    SeedMemberStates(aStore, aMember, changes);
}

void AddCard(TServerStore& aStore, TEntity* aHolder, const QString& aNumber) {
    TIdent card;
    card.SetCardNumber(aNumber);
    card.SetCheckFingerPrint(0);
    card.SetSponsor(0);
    card.SetEntityId(aHolder);
    aStore.Save(&card);
}

}  // namespace

VANTOR_SERVER_SEED(MemberSearch) {
    QList<qint64> ids;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral(
            "SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" ORDER BY c.\"CustomCod\""));
        while (q.next()) ids << q.value(0).toLongLong();
        q.finish();
    }
    const TMbrSearchDays days(aStore);
    for (int i = 0; i < ids.size(); ++i) {
        const qint64 id = ids[i];
        if (i < kUntouched) {
            if (i == kUntouched - 1) {
                TObjectArena arena;
                if (auto* m = dynamic_cast<TMember*>(aStore.Load(TMember::StaticMeta, id, arena)))
                    AddCard(aStore, m, QStringLiteral("0004000400"));
            }
            continue;
        }
        const TPlan plan = PlanOf(i);
        if (i >= kWithDetails) {
            AddHistory(aStore, id, plan, days);
            continue;
        }
        TObjectArena arena;
        auto* m = dynamic_cast<TMember*>(aStore.Load(TMember::StaticMeta, id, arena));
        if (!m) continue;
        if (i % 3 == 0) {
            m->SetIBAN(ServerKit::DemoIban(QStringLiteral("0035"), 100000 + i));
            m->SetBICSWIFT(QStringLiteral("CGDIPTPL"));
            m->SetMandateIdentification(QStringLiteral("ADD%1").arg(i, 6, 10, QLatin1Char('0')));
        }
        // Last entries over the year before the seed's day; a few never came.
        if (i % 7 != 0) m->SetLastCheckIn(aStore.Now().DatePart().AddDays(-((i * 37) % 360) - 1).AddHours(7 + i % 12));
        if (i % 4 != 0) m->SetSurveyLastScore(i % 11);
        if (i % 9 == 0) m->SetName2(m->Name().section(QLatin1Char(' '), 0, 0) + QStringLiteral(" (") + m->CustomCod() + QLatin1Char(')'));
        aStore.Save(m);
        AddHistory(aStore, id, plan, days);
        if (i % 2 == 0) AddCard(aStore, m, QStringLiteral("%1").arg(1000000000LL + i * 37));
    }

    // A company among the customers, with a card: searches by customer find
    // it, and its card opens nothing in a member search.
    if (!ids.isEmpty()) {
        TObjectArena arena;
        auto* model = dynamic_cast<TMember*>(aStore.Load(TMember::StaticMeta, ids.first(), arena));
        if (model) {
            auto* company = arena.Make<TEnterpr>();
            company->SetName(QStringLiteral("Ginásio Parceiro, Lda"));
            company->SetEntityTypeId(int(TEntityType::etEnterpr));
            company->SetEntityCreatedDate(SeedDate(aStore, 2025, 1, 6));
            company->SetEmail(QStringLiteral("geral@parceiro.exemplo.pt"));
            company->SetTaxPayerNumber(QStringLiteral("505555557"));
            company->SetCustomCod(QStringLiteral("E90001"));
            company->SetClubId(model->ClubId());
            company->SetPayTermId(model->PayTermId());
            company->SetPayMechId(model->PayMechId());
            company->SetCountryId(model->CountryId());
            aStore.Save(company);
            AddCard(aStore, company, QStringLiteral("9000000001"));
        }
    }
}
