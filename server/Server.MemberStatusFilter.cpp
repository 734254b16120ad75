/*
 * Sorts members by status filters: ReadFacts loads the members of a scope with the facts asked
 * for, RuleOf turns a filter number into a predicate, and that predicate judges one member's facts
 * against a TQuestion. RowPeriod then picks the history period that stands for the member under
 * the same filter. The rules touch no database, so a fact not asked for in aNeeds keeps its
 * initial value and a rule still reads it as an answer. History must be in start order, and the
 * moment given to ReadFacts should be the question's Now, since the windows read are measured from
 * it.
 */
#include "Server.MemberStatusFilter.h"

#include "Server.Filter.h"
#include "Server.Store.h"

#include "DB.SchemaEnum.h"

#include <QHash>
#include <QSqlQuery>

namespace MemberStatusFilter {

namespace {

constexpr qint64 kMsfScopeAll = -9999999;

// Zero and negative ids do not narrow the scope.
bool MsfScopeGiven(qint64 aId) { return aId > 0 && aId != kMsfScopeAll; }

// Both ends count. They are moments, not days: an End at midnight leaves out the rest of that day,
// which is why AskedEnd matters when the period ends today.
bool MsfWithin(const TDateTime& aAt, const TQuestion& q) { return aAt >= q.Start && aAt <= q.End; }

// The state at a moment: the member's column from now on, its history before.
int MsfStateFor(const TMemberFacts& f, const TDateTime& aAt, const TDateTime& aNow) { return aAt >= aNow ? f.State : f.StateAt(aAt); }

// The state at the period's end, for a period begun by now.
int MsfStateAtEnd(const TMemberFacts& f, const TQuestion& q) {
    // A period still to come has no state at its end. The 0 is what StateAt also gives when no
    // history row has begun.
    if (q.Start > q.Now) return 0;
    // The end is capped at now, so scheduled rows never count. For a period of 1 to 31 May asked
    // on 10 May, the state is the member's column today; asked on 5 June, it is the history's
    // state on 31 May.
    return MsfStateFor(f, std::min(q.End, q.Now), q.Now);
}

bool MsfActiveNow(const TMemberFacts& f) { return f.State == kActive; }

// The first active row alone decides: when it falls outside the period the answer is no, even if a
// later active row falls inside. Those later rows are left to MsfRegistration.
bool MsfFirstRegistration(const TMemberFacts& f, const TQuestion& q) {
    for (const TPeriod& p : f.History)
        if (p.State == kActive) return p.Start <= q.Now && MsfWithin(p.Start, q);
    return false;
}

bool MsfRegistration(const TMemberFacts& f, const TQuestion& q) {
    // Starts at the second row because a re-enrolment is recognised by the row before it.
    for (qsizetype i = 1; i < f.History.size(); ++i) {
        const TPeriod& p = f.History.at(i);
        // The row directly before must be a cancellation, so coming back from a suspension or from
        // pending is not a re-enrolment. A scheduled one does not count until its start has come.
        if (p.State == kActive && f.History.at(i - 1).State == kCancelled && p.Start <= q.Now && MsfWithin(p.Start, q)) return true;
    }
    return false;
}

bool MsfAllCanceled(const TMemberFacts& f, const TQuestion& q) {
    for (const TPeriod& p : f.History)
        if (p.State == kCancelled && p.Start <= q.Now && MsfWithin(p.Start, q)) return true;
    return false;
}

bool MsfAllActive(const TMemberFacts& f, const TQuestion& q) { return MsfStateAtEnd(f, q) == kActive; }
bool MsfAllStandby(const TMemberFacts& f, const TQuestion& q) { return MsfStateAtEnd(f, q) == kSuspended; }

// Counts the return from a suspension, dated by the suspension's End. One without an end, or
// ending after now, has not brought the member back yet.
bool MsfStandByRegistration(const TMemberFacts& f, const TQuestion& q) {
    for (const TPeriod& p : f.History)
        if (p.State == kSuspended && !p.End.IsZero() && p.End <= q.Now && MsfWithin(p.End, q)) return true;
    return false;
}

// Needs the quota facts. OldestUnpaid covers unpaid quotas already begun, so a member whose unpaid
// quotas all begin later counts as paid.
bool MsfPaid(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && f.OldestUnpaid.IsZero(); }
bool MsfUnpaid(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && !f.OldestUnpaid.IsZero(); }
bool MsfWithoutAgreem(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && !f.QuotaCoversToday; }

bool MsfSinceIn(const TMemberFacts& f, const TQuestion& q, int aState) {
    // The state comes from the member's column but the date from the history row in effect now, or
    // from the member's creation when no row has begun.
    return f.State == aState && MsfWithin(f.StateSince(q.Now), q);
}
bool MsfCanceledSince(const TMemberFacts& f, const TQuestion& q) { return MsfSinceIn(f, q, kCancelled); }
bool MsfActiveSince(const TMemberFacts& f, const TQuestion& q) { return MsfSinceIn(f, q, kActive); }
bool MsfStandbySince(const TMemberFacts& f, const TQuestion& q) { return MsfSinceIn(f, q, kSuspended); }

bool MsfLive(const TMemberFacts& f, const TQuestion& q) {
    // ReadFacts looks back kLiveDays and no further, so a zero LastEntry means no valid entry in
    // that window, not that the member never came.
    return MsfActiveNow(f) && !f.LastEntry.IsZero() && f.LastEntry >= q.Now.AddDays(-kLiveDays);
}
// The complement of MsfLive among active members: each active member is in exactly one of the two.
bool MsfSleepers(const TMemberFacts& f, const TQuestion& q) { return MsfActiveNow(f) && !MsfLive(f, q); }

bool MsfDebt(const TMemberFacts& f, const TQuestion& q) {
    if (!MsfActiveNow(f) || f.OldestUnpaid.IsZero()) return false;
    // DebtGroupId is used as a number of months, negatives taken as 0. With 2, on 15 May at 10:00,
    // the oldest unpaid quota must have begun before 15 March at 10:00; one begun at midnight that
    // day counts, one begun on 16 March does not.
    return f.OldestUnpaid < AddMonths(q.Now, -std::max(q.DebtGroupId, 0));
}

bool MsfRetention(const TMemberFacts& f, const TQuestion& q) {
    // An unknown group gives 0 months and matches nobody, rather than everybody.
    const int months = RetentionMonths(q.RetentionGroupId);
    return MsfActiveNow(f) && months > 0 && f.RegistrationSince(q.Now) <= AddMonths(q.Now, -months);
}

bool MsfTotalActive(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f); }

bool MsfFirstOrRegistration(const TMemberFacts& f, const TQuestion& q) { return MsfFirstRegistration(f, q) || MsfRegistration(f, q); }

bool MsfLow(const TMemberFacts& f, const TQuestion& q) {
    // The registration must be older than the whole window, otherwise a newcomer's few entries
    // would pass for low use. ReadFacts counts the entries over the same kLowDays.
    return MsfActiveNow(f) && f.RegistrationSince(q.Now) < q.Now.AddDays(-kLowDays) && f.EntriesLowWindow >= kLowMin &&
           f.EntriesLowWindow <= kLowMax;
}

bool MsfNpsNone(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && NpsLevel(f.LastScore) == 0; }
bool MsfNpsDetractors(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && NpsLevel(f.LastScore) == 1; }
bool MsfNpsPassives(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && NpsLevel(f.LastScore) == 2; }
bool MsfNpsPromoters(const TMemberFacts& f, const TQuestion&) { return MsfActiveNow(f) && NpsLevel(f.LastScore) == 3; }

// In the order of TMembersStatusFilter.
constexpr TRule kMsfRules[] = {
    MsfFirstRegistration, MsfRegistration, MsfAllCanceled,  MsfAllActive,    MsfPaid,        MsfUnpaid,           MsfWithoutAgreem, MsfCanceledSince,
    MsfAllStandby,        MsfStandByRegistration, MsfActiveSince, MsfStandbySince, MsfSleepers, MsfLive,           MsfDebt,          MsfRetention,
    MsfTotalActive,       MsfFirstOrRegistration, MsfLow,   MsfNpsNone,      MsfNpsDetractors, MsfNpsPassives,    MsfNpsPromoters,
};
// Checks the number of rules, not their order: two entries swapped would still build and give each
// filter the other's rule. A new filter needs its rule at the same position as its enumerator.
static_assert(std::size(kMsfRules) == std::size_t(TMembersStatusFilter::msfNPSActiveMembersPromoters) + 1);

// Index of the last row begun by aAt, or -1 when none has. The loop stops at the first later
// start, so it relies on start order; of rows with the same start, the last one wins.
qsizetype MsfInEffect(const QList<TPeriod>& aHistory, const TDateTime& aAt) {
    qsizetype found = -1;
    for (qsizetype i = 0; i < aHistory.size() && aHistory.at(i).Start <= aAt; ++i) found = i;
    return found;
}

}  // namespace

int TMemberFacts::StateAt(const TDateTime& aAt) const {
    const qsizetype i = MsfInEffect(History, aAt);
    return i < 0 ? 0 : History.at(i).State;
}

TDateTime TMemberFacts::StateSince(const TDateTime& aAt) const {
    const qsizetype i = MsfInEffect(History, aAt);
    return i < 0 ? Created : History.at(i).Start;
}

// Start of the unbroken registration around aAt: suspensions are walked through and a cancellation
// stops the walk. For active in January, cancelled in March, active in April, suspended in June
// and active in July, the answer in August is April.
TDateTime TMemberFacts::RegistrationSince(const TDateTime& aAt) const {
    qsizetype i = MsfInEffect(History, aAt);
    if (i < 0) return Created;
    while (i > 0 && History.at(i - 1).State != kCancelled) --i;
    return History.at(i).Start;
}

// Index into History of the period to show for the filter, or -1 for none. It does not test
// whether the member passes the filter. The conditions here repeat those of the rules, so a change
// to one must be made in the other.
qsizetype RowPeriod(qint64 aFilter, const TMemberFacts& f, const TQuestion& q) {
    using F = TMembersStatusFilter;
    const QList<TPeriod>& h = f.History;
    // Keeps the latest match, where the rules stop at the first: a member cancelled twice within
    // the period is shown with the second cancellation.
    auto lastWhere = [&](auto aTest) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < h.size(); ++i)
            if (aTest(i)) found = i;
        return found;
    };
    auto reRegistration = [&](qsizetype i) {
        return i > 0 && h.at(i).State == kActive && h.at(i - 1).State == kCancelled && h.at(i).Start <= q.Now && MsfWithin(h.at(i).Start, q);
    };
    auto firstActive = [&]() -> qsizetype {
        for (qsizetype i = 0; i < h.size(); ++i)
            if (h.at(i).State == kActive) return i;
        return -1;
    };
    switch (F(aFilter)) {
    case F::msfFirstRegistration: return firstActive();
    case F::msfRegistration: return lastWhere(reRegistration);
    case F::msfFirstRegistrationAndRegistration: {
        const qsizetype re = lastWhere(reRegistration);
        // A re-enrolment inside the period takes precedence; the first active row is the fallback.
        return re >= 0 ? re : firstActive();
    }
    case F::msfAllCanceledMembers:
        return lastWhere([&](qsizetype i) { return h.at(i).State == kCancelled && h.at(i).Start <= q.Now && MsfWithin(h.at(i).Start, q); });
    case F::msfStandByRegistration:
        return lastWhere([&](qsizetype i) {
            const TPeriod& p = h.at(i);
            return p.State == kSuspended && !p.End.IsZero() && p.End <= q.Now && MsfWithin(p.End, q);
        });
    case F::msfAllActiveMembers:
    // The same cap at now as MsfStateAtEnd, so the row shown is the one in effect at the moment
    // the rule judges.
    case F::msfAllStandbyMembers: return q.Start > q.Now ? -1 : MsfInEffect(h, std::min(q.End, q.Now));
    case F::msfAllCanceledMembersSince:
    case F::msfAllActiveMembersSince:
    case F::msfAllStandbyMembersSince: return MsfInEffect(h, q.Now);
    default: {
        // The rules about the active members now: the registration in effect.
        qsizetype i = MsfInEffect(h, q.Now);
        while (i > 0 && h.at(i - 1).State != kCancelled) --i;
        return i;
    }
    }
}

// An end today or later becomes now. On 10 May at 14:00, an end of 10 May at midnight becomes
// 14:00, so this morning's changes count; an end of 9 May stays as given.
TDateTime AskedEnd(const TDateTime& aEnd, const TDateTime& aNow) { return aEnd >= aNow.DatePart() ? aNow : aEnd; }

TRule RuleOf(TMembersStatusFilter aFilter) { return RuleOf(qint64(aFilter)); }

// Returns null for a number outside the table, so the caller must test the result before calling
// it.
TRule RuleOf(qint64 aFilter) {
    if (aFilter < 0 || aFilter >= qint64(std::size(kMsfRules))) return nullptr;
    return kMsfRules[aFilter];
}

int RetentionMonths(int aGroupId) {
    // Groups are numbered from 1: group 3 means 6 months.
    static constexpr int months[] = {2, 3, 6, 12, 24};
    return aGroupId >= 1 && aGroupId <= 5 ? months[aGroupId - 1] : 0;
}

// A negative score stands for no answer (level 0). Otherwise 0 to 6 is a detractor, 7 and 8 a
// passive, 9 and above a promoter.
int NpsLevel(int aScore) {
    if (aScore < 0) return 0;
    if (aScore <= 6) return 1;
    if (aScore <= 8) return 2;
    return 3;
}

TDateTime AddMonths(const TDateTime& aDate, int aMonths) {
    // The months are added to the date alone and the time of day is put back. QDate clamps to the
    // month's last day: 31 March at 10:00 less one month is 28 February at 10:00, or the 29th in a
    // leap year.
    return TDateTime::FromDate(aDate.Date().addMonths(aMonths)).AddMs(aDate.Ms() - aDate.DatePart().Ms());
}

// Builds the condition for a statement that names Entity e, Custom cu and Member m. Each
// condition's values are appended along with its text, because the placeholders are matched by
// position. Returns an empty string when nothing narrows the scope.
QString ScopeCondition(const TMemberScope& aScope, QVariantList& aValues) {
    QStringList where;
    auto add = [&](const QString& aSql, const QVariant& aValue) {
        where << aSql;
        aValues << aValue;
    };
    // Members without a club belong to every club's scope, and to every company's below.
    if (MsfScopeGiven(aScope.Club)) add(QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" = ?)"), aScope.Club);
    if (MsfScopeGiven(aScope.Company))
        add(QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))"), aScope.Company);
    if (MsfScopeGiven(aScope.Saleman)) add(QStringLiteral("cu.\"SaleManId\" = ?"), aScope.Saleman);
    if (MsfScopeGiven(aScope.Trainer)) add(QStringLiteral("m.\"TrainerId\" = ?"), aScope.Trainer);
    if (MsfScopeGiven(aScope.Nutrio)) add(QStringLiteral("m.\"NutrioId\" = ?"), aScope.Nutrio);
    // The tag values are collected apart and appended after the tag text, keeping them behind the
    // values of the conditions before it.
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

    // The members in scope, in key order (the members' table walked, the
    // scope a filter on each). The other tables are then read in one pass
    // each and only the rows of these members kept: for the whole base that
    // is far cheaper than narrowing every statement to a list of 100,000
    // keys, and a narrow scope costs no more than the whole base.
    QList<TMemberFacts> out;
    // From a member's id to its position in out, which must not be reordered while the passes
    // below use it.
    QHash<qint64, qsizetype> at;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT m.\"Id\", COALESCE(m.\"MemberStatusId\", 0), COALESCE(e.\"EntityCreatedDate\", 0), "
                                                 "COALESCE(m.\"Birthday\", 0), m.\"GenderId\" FROM \"Member\" m "
                                                 "CROSS JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\"") +
                                      (scope.isEmpty() ? QString() : QStringLiteral(" WHERE ") + scope) + QStringLiteral(" ORDER BY m.\"Id\""),
                                  scopeValues);
        while (q.Next()) {
            TMemberFacts f;
            f.Id = q.Int(0);
            f.State = int(q.Int(1));
            f.Created = TDateTime::FromMs(q.Int(2));
            f.Birthday = TDateTime::FromMs(q.Int(3));
            // -1 keeps a gender not filled in apart from a stored 0.
            f.Gender = q.IsNull(4) ? -1 : int(q.Int(4));
            at.insert(f.Id, out.size());
            out << f;
        }
    }
    // Straight on the statement: these read a row or more for every member.
    auto each = [&](const QString& aSql, const QVariantList& aValues,
                    const std::function<void(TMemberFacts&, const TServerStore::TQuery&)>& aRead) {
        TServerStore::TQuery q(aStore, aSql, aValues);
        while (q.Next()) {
            // The first column of each statement run through here must be the member's id. Rows of
            // members outside the scope are dropped.
            const auto it = at.constFind(q.Int(0));
            if (it != at.cend()) aRead(out[*it], q);
        }
    };
    // Without this need, the fallback further down gives each member with a state a single period
    // since its creation, so rules and rows that look at past changes must ask for it.
    if (aNeeds & NeedHistory) {
        // In member order off the history's index (it holds every column
        // read), walked beside the members, who are in key order too.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"MemberId\", \"MemberStatusId\", \"StartStatus\", COALESCE(\"EndStatus\", 0), "
                                                 "COALESCE(\"StatusRId\", 0), COALESCE(\"UserXId\", 0), COALESCE(\"MemberRegistrationId\", 0) "
                                                 "FROM \"MbrStat\" ORDER BY \"MemberId\", \"StartStatus\", \"Id\""));
        qsizetype i = 0;
        // Both sides advance in id order, which the two ORDER BY clauses guarantee. With members 3
        // and 7 and history rows for 3, 5 and 7, row 5 moves i on to member 7 and is skipped, then
        // row 7 is taken.
        while (q.Next() && i < out.size()) {
            const qint64 member = q.Int(0);
            while (i < out.size() && out.at(i).Id < member) ++i;
            if (i == out.size() || out.at(i).Id != member) continue;
            out[i].History << TPeriod{int(q.Int(1)), TDateTime::FromMs(q.Int(2)), TDateTime::FromMs(q.Int(3)), q.Int(4), q.Int(5), int(q.Int(6))};
        }
    }
    // A member without history has been in its state since it was created.
    for (TMemberFacts& f : out)
        if (f.History.isEmpty() && f.State > 0) f.History << TPeriod{f.State, f.Created, TDateTime()};
    if (aNeeds & NeedQuotas) {
        // A quota is matched by its MemberId, or by its EntityId when that is null. The minimum is
        // taken over unpaid quotas begun by now, so future ones are no debt.
        QVariantList v{int(TPPState::ppsUnpaid), aNow.Ms()};
        each(QStringLiteral("SELECT COALESCE(q.\"MemberId\", q.\"EntityId\") AS who, MIN(q.\"BeginDate\") FROM \"PerPay\" q "
                            "WHERE q.\"PPStateId\" = ? AND q.\"BeginDate\" <= ? GROUP BY who"),
             v, [](TMemberFacts& f, const TServerStore::TQuery& q) { f.OldestUnpaid = TDateTime::FromMs(q.Int(1)); });
        // Any quota not cancelled covers today, paid or not. The end is compared with the start of
        // today, so a quota whose last day is stored as midnight today still covers it.
        QVariantList c{int(TPPState::ppsCancel), aNow.Ms(), aNow.DatePart().Ms()};
        each(QStringLiteral("SELECT DISTINCT COALESCE(q.\"MemberId\", q.\"EntityId\") FROM \"PerPay\" q WHERE q.\"PPStateId\" <> ? "
                            "AND q.\"BeginDate\" <= ? AND q.\"EndDate\" >= ?"),
             c, [](TMemberFacts& f, const TServerStore::TQuery&) { f.QuotaCoversToday = true; });
    }
    if (aNeeds & NeedEntries) {
        // Effective entries, as the access lists count them: the window's
        // entries in time order off the passages' index, each member's last
        // and those of the low-use window summed here (a grouping in the
        // statement would sort them all by member first).
        const qint64 lowFrom = aNow.AddDays(-kLowDays).Ms();
        // The low-use count is taken from these same rows, so it is complete only while kLowDays
        // is no longer than kLiveDays.
        each(QStringLiteral("SELECT r.\"EntityId\", r.\"CheckIn\" FROM \"AccReq\" r "
                            "WHERE r.\"CheckIn\" >= ? AND r.\"CheckIn\" <= ? AND +r.\"ValidAccess\" = 1"),
             {aNow.AddDays(-kLiveDays).Ms(), aNow.Ms()}, [lowFrom](TMemberFacts& f, const TServerStore::TQuery& q) {
                 const qint64 at = q.Int(1);
                 // Compares rather than trusting the order of the rows, as the statement has no
                 // ORDER BY.
                 if (f.LastEntry.IsZero() || at > f.LastEntry.Ms()) f.LastEntry = TDateTime::FromMs(at);
                 if (at >= lowFrom) ++f.EntriesLowWindow;
             });
    }
    if (aNeeds & NeedNps) {
        QVariantList v{aNow.Ms()};
        // Takes each member's latest answer that has a score, dated by its submission or, failing
        // that, its creation; equal dates go to the higher id. A later answer without a score does
        // not hide an earlier one with it.
        each(QStringLiteral("SELECT \"MemberId\", \"Score\" FROM (SELECT a.\"MemberId\", a.\"Score\", ROW_NUMBER() OVER (PARTITION BY "
                            "a.\"MemberId\" ORDER BY COALESCE(a.\"Submitted\", a.\"Created\") DESC, a.\"Id\" DESC) AS rn FROM \"SurResp\" a "
                            "WHERE a.\"Score\" IS NOT NULL AND COALESCE(a.\"Submitted\", a.\"Created\") <= ?) WHERE rn = 1"),
             v, [](TMemberFacts& f, const TServerStore::TQuery& q) { f.LastScore = int(q.Int(1)); });
    }
    return out;
}

}  // namespace MemberStatusFilter
