#pragma once
// Who a member-status figure counts: one rule per TMembersStatusFilter value,
// over what is stored of each member (its status history, quotas, effective
// entries and last NPS answer). The clients dashboard counts with these
// rules and the members-by-status lists keep their rows with the same ones,
// so a figure and the list it opens cannot differ.
//
// The history is a list of periods ordered by start: the period in effect
// at a moment is the last one started by then; a member without history is
// in its stored state since it was created.

#include "EnumHelper.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TServerStore;

namespace MemberStatusFilter {

constexpr int kActive = 1;
constexpr int kSuspended = 3;
constexpr int kCancelled = 4;
// An entry this recent makes a live member; low users count the entries of
// the last kLowDays, from kLowMin to kLowMax, once active for more than kLowDays.
constexpr int kLiveDays = 60;
constexpr int kLowDays = 30;
constexpr int kLowMin = 1;
constexpr int kLowMax = 4;

struct TPeriod {
    int State = 0;
    TDateTime Start;
    TDateTime End;  // zero: open
    qint64 StatusRId = 0;     // the reason: leading source, cancellation or suspension
    qint64 UserXId = 0;       // who recorded it
    int Registration = 0;     // TMemberRegistration
};

struct TMemberFacts {
    qint64 Id = 0;
    int State = 0;  // the member's column: the state in effect today
    TDateTime Created;
    TDateTime Birthday;  // zero: unknown
    int Gender = -1;     // -1: unknown
    QList<TPeriod> History;
    TDateTime OldestUnpaid;        // the oldest unpaid quota begun by now; zero: none
    bool QuotaCoversToday = false;  // a quota (not cancelled) runs today
    TDateTime LastEntry;           // the last effective entry by now; zero: none
    int EntriesLowWindow = 0;      // effective entries of the last kLowDays
    int LastScore = -1;            // the last NPS answer's score; -1: none

    // The state in effect at the moment (0: not yet a member).
    int StateAt(const TDateTime& aAt) const;
    // When the state in effect at the moment began (the creation without history).
    TDateTime StateSince(const TDateTime& aAt) const;
    // When the registration in effect at the moment began: the first period
    // after the last cancellation (suspensions do not start a new one).
    TDateTime RegistrationSince(const TDateTime& aAt) const;
};

// What a figure asks: its period (both ends included) and its group.
struct TQuestion {
    TDateTime Now;
    TDateTime Start, End;
    int RetentionGroupId = 0;  // TRetentionGroup, 1 to 5
    int DebtGroupId = 0;       // TDebtGroup, 1 to 4
};

// The end a list is asked up to, as its rules read it: any moment of the
// server's today or later is now. A tile counts at the server's now and the
// list it opens asks up to the client's clock at the click, a moment before
// (or after, or across a small skew): both then read the same moment.
TDateTime AskedEnd(const TDateTime& aEnd, const TDateTime& aNow);

using TRule = bool (*)(const TMemberFacts&, const TQuestion&);
// The history period a counted member's row describes under a filter (the
// registration, cancellation or suspension the rule found; the one in effect
// for the rules about now): its index, -1 when none.
qsizetype RowPeriod(qint64 aFilter, const TMemberFacts& aFacts, const TQuestion& aQuestion);
// The rule of a filter value; null for a value that has none.
TRule RuleOf(TMembersStatusFilter aFilter);
TRule RuleOf(qint64 aFilter);

// The months of a retention group (2, 3, 6, 12, 24; 0 for another id) and
// the NPS group of a score (0 none, 1 detractor, 2 passive, 3 promoter).
int RetentionMonths(int aGroupId);
int NpsLevel(int aScore);
TDateTime AddMonths(const TDateTime& aDate, int aMonths);

// The members a figure or list is narrowed to, as its caller sends them
// (ids <= 0 or -9999999: all; a member without a club is in every club).
struct TMemberScope {
    qint64 Company = 0, Club = 0, Saleman = 0, Trainer = 0, Nutrio = 0;
    QString TagNames;
    qint64 TagOperator = 1;
    bool TagExclude = false;
};
// The scope as an SQL condition over the member m, its entity e and its
// customer record cu (empty: every member); its values appended.
QString ScopeCondition(const TMemberScope& aScope, QVariantList& aValues);

// What of the facts a caller needs read.
enum TNeed : int { NeedHistory = 1, NeedQuotas = 2, NeedEntries = 4, NeedNps = 8, NeedAll = 15 };
// The facts of the members in scope, by member id, read at aNow.
QList<TMemberFacts> ReadFacts(TServerStore& aStore, const TMemberScope& aScope, const TDateTime& aNow, int aNeeds = NeedAll);

}  // namespace MemberStatusFilter
