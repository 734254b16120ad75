#include "Server.MemberStatusFilter.h"

#include "Server.Filter.h"
#include "Server.Store.h"

#include "DB.SchemaEnum.h"

#include <QHash>
#include <QSqlQuery>

namespace MemberStatusFilter {

namespace {

constexpr qint64 kScopeAll = -9999999;

bool ScopeGiven(qint64 aId) { return aId > 0 && aId != kScopeAll; }

bool Within(const TDateTime& aAt, const TQuestion& q) { return aAt >= q.Start && aAt <= q.End; }

// The state at a moment: the member's column from now on, its history before.
int StateFor(const TMemberFacts& f, const TDateTime& aAt, const TDateTime& aNow) { return aAt >= aNow ? f.State : f.StateAt(aAt); }

// The state at the period's end, for a period begun by now.
int StateAtEnd(const TMemberFacts& f, const TQuestion& q) {
    if (q.Start > q.Now) return 0;
    return StateFor(f, std::min(q.End, q.Now), q.Now);
}

bool ActiveNow(const TMemberFacts& f) { return f.State == kActive; }

bool FirstRegistration(const TMemberFacts& f, const TQuestion& q) {
    for (const TPeriod& p : f.History)
        if (p.State == kActive) return p.Start <= q.Now && Within(p.Start, q);
    return false;
}

bool Registration(const TMemberFacts& f, const TQuestion& q) {
    for (qsizetype i = 1; i < f.History.size(); ++i) {
        const TPeriod& p = f.History.at(i);
        if (p.State == kActive && f.History.at(i - 1).State == kCancelled && p.Start <= q.Now && Within(p.Start, q)) return true;
    }
    return false;
}

bool AllCanceled(const TMemberFacts& f, const TQuestion& q) {
    for (const TPeriod& p : f.History)
        if (p.State == kCancelled && p.Start <= q.Now && Within(p.Start, q)) return true;
    return false;
}

bool AllActive(const TMemberFacts& f, const TQuestion& q) { return StateAtEnd(f, q) == kActive; }
bool AllStandby(const TMemberFacts& f, const TQuestion& q) { return StateAtEnd(f, q) == kSuspended; }

bool StandByRegistration(const TMemberFacts& f, const TQuestion& q) {
    for (const TPeriod& p : f.History)
        if (p.State == kSuspended && !p.End.IsZero() && p.End <= q.Now && Within(p.End, q)) return true;
    return false;
}

bool Paid(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && f.OldestUnpaid.IsZero(); }
bool Unpaid(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && !f.OldestUnpaid.IsZero(); }
bool WithoutAgreem(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && !f.QuotaCoversToday; }

bool SinceIn(const TMemberFacts& f, const TQuestion& q, int aState) {
    return f.State == aState && Within(f.StateSince(q.Now), q);
}
bool CanceledSince(const TMemberFacts& f, const TQuestion& q) { return SinceIn(f, q, kCancelled); }
bool ActiveSince(const TMemberFacts& f, const TQuestion& q) { return SinceIn(f, q, kActive); }
bool StandbySince(const TMemberFacts& f, const TQuestion& q) { return SinceIn(f, q, kSuspended); }

bool Live(const TMemberFacts& f, const TQuestion& q) {
    return ActiveNow(f) && !f.LastEntry.IsZero() && f.LastEntry >= q.Now.AddDays(-kLiveDays);
}
bool Sleepers(const TMemberFacts& f, const TQuestion& q) { return ActiveNow(f) && !Live(f, q); }

bool Debt(const TMemberFacts& f, const TQuestion& q) {
    if (!ActiveNow(f) || f.OldestUnpaid.IsZero()) return false;
    return f.OldestUnpaid < AddMonths(q.Now, -std::max(q.DebtGroupId, 0));
}

bool Retention(const TMemberFacts& f, const TQuestion& q) {
    const int months = RetentionMonths(q.RetentionGroupId);
    return ActiveNow(f) && months > 0 && f.RegistrationSince(q.Now) <= AddMonths(q.Now, -months);
}

bool TotalActive(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f); }

bool FirstOrRegistration(const TMemberFacts& f, const TQuestion& q) { return FirstRegistration(f, q) || Registration(f, q); }

bool Low(const TMemberFacts& f, const TQuestion& q) {
    return ActiveNow(f) && f.RegistrationSince(q.Now) < q.Now.AddDays(-kLowDays) && f.EntriesLowWindow >= kLowMin &&
           f.EntriesLowWindow <= kLowMax;
}

bool NpsNone(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && NpsLevel(f.LastScore) == 0; }
bool NpsDetractors(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && NpsLevel(f.LastScore) == 1; }
bool NpsPassives(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && NpsLevel(f.LastScore) == 2; }
bool NpsPromoters(const TMemberFacts& f, const TQuestion&) { return ActiveNow(f) && NpsLevel(f.LastScore) == 3; }

// In the order of TMembersStatusFilter.
constexpr TRule kRules[] = {
    FirstRegistration, Registration, AllCanceled,  AllActive,    Paid,        Unpaid,           WithoutAgreem, CanceledSince,
    AllStandby,        StandByRegistration, ActiveSince, StandbySince, Sleepers, Live,           Debt,          Retention,
    TotalActive,       FirstOrRegistration, Low,   NpsNone,      NpsDetractors, NpsPassives,    NpsPromoters,
};
static_assert(std::size(kRules) == std::size_t(TMembersStatusFilter::msfNPSActiveMembersPromoters) + 1);

qsizetype InEffect(const QList<TPeriod>& aHistory, const TDateTime& aAt) {
    qsizetype found = -1;
    for (qsizetype i = 0; i < aHistory.size() && aHistory.at(i).Start <= aAt; ++i) found = i;
    return found;
}

}  // namespace

int TMemberFacts::StateAt(const TDateTime& aAt) const {
    const qsizetype i = InEffect(History, aAt);
    return i < 0 ? 0 : History.at(i).State;
}

TDateTime TMemberFacts::StateSince(const TDateTime& aAt) const {
    const qsizetype i = InEffect(History, aAt);
    return i < 0 ? Created : History.at(i).Start;
}

TDateTime TMemberFacts::RegistrationSince(const TDateTime& aAt) const {
    qsizetype i = InEffect(History, aAt);
    if (i < 0) return Created;
    while (i > 0 && History.at(i - 1).State != kCancelled) --i;
    return History.at(i).Start;
}

TRule RuleOf(TMembersStatusFilter aFilter) { return RuleOf(qint64(aFilter)); }

TRule RuleOf(qint64 aFilter) {
    if (aFilter < 0 || aFilter >= qint64(std::size(kRules))) return nullptr;
    return kRules[aFilter];
}

int RetentionMonths(int aGroupId) {
    static constexpr int months[] = {2, 3, 6, 12, 24};
    return aGroupId >= 1 && aGroupId <= 5 ? months[aGroupId - 1] : 0;
}

int NpsLevel(int aScore) {
    if (aScore < 0) return 0;
    if (aScore <= 6) return 1;
    if (aScore <= 8) return 2;
    return 3;
}

TDateTime AddMonths(const TDateTime& aDate, int aMonths) {
    return TDateTime::FromDate(aDate.Date().addMonths(aMonths)).AddMs(aDate.Ms() - aDate.DatePart().Ms());
}

QString ScopeCondition(const TMemberScope& aScope, QVariantList& aValues) {
    QStringList where;
    auto add = [&](const QString& aSql, const QVariant& aValue) {
        where << aSql;
        aValues << aValue;
    };
    if (ScopeGiven(aScope.Club)) add(QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" = ?)"), aScope.Club);
    if (ScopeGiven(aScope.Company))
        add(QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))"), aScope.Company);
    if (ScopeGiven(aScope.Saleman)) add(QStringLiteral("cu.\"SaleManId\" = ?"), aScope.Saleman);
    if (ScopeGiven(aScope.Trainer)) add(QStringLiteral("m.\"TrainerId\" = ?"), aScope.Trainer);
    if (ScopeGiven(aScope.Nutrio)) add(QStringLiteral("m.\"NutrioId\" = ?"), aScope.Nutrio);
    QVariantList tagValues;
    const QString tags =
        TagFilterCondition(QStringLiteral("e.\"TagNames\""), aScope.TagNames, aScope.TagOperator, aScope.TagExclude, tagValues);
    if (!tags.isEmpty()) {
        where << tags;
        aValues << tagValues;
    }
    return where.join(QStringLiteral(" AND "));
}

QList<TMemberFacts> ReadFacts(TServerStore& aStore, const TMemberScope& aScope, const TDateTime& aNow, int aNeeds) {
    QVariantList scopeValues;
    const QString scope = ScopeCondition(aScope, scopeValues);
    const QString members = QStringLiteral(
                                "SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\"") +
                            (scope.isEmpty() ? QString() : QStringLiteral(" WHERE ") + scope);

    QList<TMemberFacts> out;
    QHash<qint64, qsizetype> at;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT m.\"Id\", COALESCE(m.\"MemberStatusId\", 0), COALESCE(e.\"EntityCreatedDate\", 0), "
                                                 "COALESCE(m.\"Birthday\", 0), m.\"GenderId\" FROM \"Member\" m "
                                                 "JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"Id\" IN (") +
                                      members + QStringLiteral(") ORDER BY m.\"Id\""),
                                  scopeValues);
        while (q.next()) {
            TMemberFacts f;
            f.Id = q.value(0).toLongLong();
            f.State = q.value(1).toInt();
            f.Created = TDateTime::FromMs(q.value(2).toLongLong());
            f.Birthday = TDateTime::FromMs(q.value(3).toLongLong());
            f.Gender = q.value(4).isNull() ? -1 : q.value(4).toInt();
            at.insert(f.Id, out.size());
            out << f;
        }
        q.finish();
    }
    auto each = [&](const QString& aSql, const QVariantList& aValues, const std::function<void(TMemberFacts&, const QSqlQuery&)>& aRead) {
        QSqlQuery& q = aStore.Run(aSql, aValues);
        while (q.next()) {
            const auto it = at.constFind(q.value(0).toLongLong());
            if (it != at.cend()) aRead(out[*it], q);
        }
        q.finish();
    };
    if (aNeeds & NeedHistory) {
        each(QStringLiteral("SELECT \"MemberId\", \"MemberStatusId\", \"StartStatus\", COALESCE(\"EndStatus\", 0) FROM \"MbrStat\" "
                            "WHERE \"MemberId\" IN (") +
                 members + QStringLiteral(") ORDER BY \"MemberId\", \"StartStatus\", \"Id\""),
             scopeValues, [](TMemberFacts& f, const QSqlQuery& q) {
                 f.History << TPeriod{q.value(1).toInt(), TDateTime::FromMs(q.value(2).toLongLong()), TDateTime::FromMs(q.value(3).toLongLong())};
             });
    }
    // A member without history has been in its state since it was created.
    for (TMemberFacts& f : out)
        if (f.History.isEmpty() && f.State > 0) f.History << TPeriod{f.State, f.Created, TDateTime()};
    if (aNeeds & NeedQuotas) {
        QVariantList v{int(TPPState::ppsUnpaid), aNow.Ms()};
        v << scopeValues;
        each(QStringLiteral("SELECT COALESCE(q.\"MemberId\", q.\"EntityId\") AS who, MIN(q.\"BeginDate\") FROM \"PerPay\" q "
                            "WHERE q.\"PPStateId\" = ? AND q.\"BeginDate\" <= ? AND COALESCE(q.\"MemberId\", q.\"EntityId\") IN (") +
                 members + QStringLiteral(") GROUP BY who"),
             v, [](TMemberFacts& f, const QSqlQuery& q) { f.OldestUnpaid = TDateTime::FromMs(q.value(1).toLongLong()); });
        QVariantList c{int(TPPState::ppsCancel), aNow.Ms(), aNow.DatePart().Ms()};
        c << scopeValues;
        each(QStringLiteral("SELECT DISTINCT COALESCE(q.\"MemberId\", q.\"EntityId\") FROM \"PerPay\" q WHERE q.\"PPStateId\" <> ? "
                            "AND q.\"BeginDate\" <= ? AND q.\"EndDate\" >= ? AND COALESCE(q.\"MemberId\", q.\"EntityId\") IN (") +
                 members + QStringLiteral(")"),
             c, [](TMemberFacts& f, const QSqlQuery&) { f.QuotaCoversToday = true; });
    }
    if (aNeeds & NeedEntries) {
        // Effective entries, as the access lists count them.
        QVariantList v{aNow.AddDays(-kLowDays).Ms(), aNow.AddDays(-kLiveDays).Ms(), aNow.Ms()};
        v << scopeValues;
        each(QStringLiteral("SELECT r.\"EntityId\", MAX(r.\"CheckIn\"), SUM(CASE WHEN r.\"CheckIn\" >= ? THEN 1 ELSE 0 END) FROM \"AccReq\" r "
                            "WHERE r.\"ValidAccess\" = 1 AND r.\"CheckIn\" >= ? AND r.\"CheckIn\" <= ? AND r.\"EntityId\" IN (") +
                 members + QStringLiteral(") GROUP BY r.\"EntityId\""),
             v, [](TMemberFacts& f, const QSqlQuery& q) {
                 f.LastEntry = TDateTime::FromMs(q.value(1).toLongLong());
                 f.EntriesLowWindow = q.value(2).toInt();
             });
    }
    if (aNeeds & NeedNps) {
        QVariantList v{aNow.Ms()};
        v << scopeValues;
        each(QStringLiteral("SELECT \"MemberId\", \"Score\" FROM (SELECT a.\"MemberId\", a.\"Score\", ROW_NUMBER() OVER (PARTITION BY "
                            "a.\"MemberId\" ORDER BY COALESCE(a.\"Submitted\", a.\"Created\") DESC, a.\"Id\" DESC) AS rn FROM \"SurResp\" a "
                            "WHERE a.\"Score\" IS NOT NULL AND COALESCE(a.\"Submitted\", a.\"Created\") <= ? AND a.\"MemberId\" IN (") +
                 members + QStringLiteral(")) WHERE rn = 1"),
             v, [](TMemberFacts& f, const QSqlQuery& q) { f.LastScore = q.value(1).toInt(); });
    }
    return out;
}

}  // namespace MemberStatusFilter
