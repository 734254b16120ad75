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

#include <QSqlQuery>

namespace {

// Members beyond this many get their state but no history rows, so a company
// of a hundred thousand members seeds in about the same time as before.
constexpr int kWithHistory = 400;
constexpr int kUntouched = 4;

// The states' dates (scheduled changes lie well ahead, so the demo shows
// them for a while).
struct TMbrSearchDays {
    TDateTime Joined, ScheduledSuspension, ScheduledCancellation, SuspendedFrom, SuspendedBackOn, CancelledOn;
    explicit TMbrSearchDays(const TServerStore& aStore)
        : Joined(SeedDate(aStore, 2025, 1, 6)), ScheduledSuspension(SeedDate(aStore, 2028, 2, 1)),
          ScheduledCancellation(SeedDate(aStore, 2028, 3, 1)), SuspendedFrom(SeedDate(aStore, 2026, 11, 2)),
          SuspendedBackOn(SeedDate(aStore, 2028, 1, 10)), CancelledOn(SeedDate(aStore, 2026, 6, 1)) {}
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

int StatusOf(TPlan aPlan) {
    switch (aPlan) {
    case TPlan::Suspended: return 3;
    case TPlan::Cancelled: return 4;
    case TPlan::Pending: return 2;
    case TPlan::None: return 0;
    case TPlan::Staff: return 99;
    default: return 1;
    }
}

void AddState(TServerStore& aStore, TMember* aMember, int aStatus, TDateTime aStart, TNullable<TDateTime> aEnd = {}) {
    TMbrStat row;
    row.SetMemberStatusId(aStatus);
    row.SetStartStatus(aStart);
    row.SetEndStatus(aEnd);
    row.SetMemberRegistrationId(0);
    row.SetCreated(aStart);
    row.SetMemberId(aMember);
    aStore.Save(&row);
}

void AddHistory(TServerStore& aStore, TMember* aMember, TPlan aPlan) {
    if (aPlan == TPlan::None || aPlan == TPlan::Staff) return;
    const TMbrSearchDays d(aStore);
    if (aPlan == TPlan::Pending) {
        AddState(aStore, aMember, 2, d.Joined);
        return;
    }
    AddState(aStore, aMember, 1, d.Joined);
    switch (aPlan) {
    case TPlan::ScheduledCancel: AddState(aStore, aMember, 4, d.ScheduledCancellation); break;
    case TPlan::ScheduledSuspension:
        AddState(aStore, aMember, 3, d.ScheduledSuspension, d.ScheduledCancellation.AddDays(-1));
        break;
    case TPlan::Suspended:
        AddState(aStore, aMember, 3, d.SuspendedFrom, d.SuspendedBackOn.AddDays(-1));
        AddState(aStore, aMember, 1, d.SuspendedBackOn);
        break;
    case TPlan::Cancelled: AddState(aStore, aMember, 4, d.CancelledOn); break;
    default: break;
    }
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
    const QString setState = QStringLiteral("UPDATE \"Member\" SET \"MemberStatusId\" = ? WHERE \"Id\" = ?");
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
        if (i >= kWithHistory) {
            aStore.Run(setState, {StatusOf(plan), id}).finish();
            continue;
        }
        TObjectArena arena;
        auto* m = dynamic_cast<TMember*>(aStore.Load(TMember::StaticMeta, id, arena));
        if (!m) continue;
        m->SetMemberStatusId(StatusOf(plan));
        if (i % 3 == 0) {
            m->SetIBAN(ServerKit::DemoIban(QStringLiteral("0035"), 100000 + i));
            m->SetBICSWIFT(QStringLiteral("CGDIPTPL"));
            m->SetMandateIdentification(QStringLiteral("ADD%1").arg(i, 6, 10, QLatin1Char('0')));
        }
        // Last entries spread over the year; a few never came.
        if (i % 7 != 0) m->SetLastCheckIn(SeedDate(aStore, 2026, 1 + i % 12, 1 + i % 28, 7 + i % 12));
        if (i % 4 != 0) m->SetSurveyLastScore(i % 11);
        if (i % 9 == 0) m->SetName2(m->Name().section(QLatin1Char(' '), 0, 0) + QStringLiteral(" (") + m->CustomCod() + QLatin1Char(')'));
        aStore.Save(m);
        AddHistory(aStore, m, plan);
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
            company->SetTaxPayerNumber(QStringLiteral("509999990"));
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
