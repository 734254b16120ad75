#pragma once
// A member's registration states on the stand-in: subscribe, cancel (now,
// from a date or scheduled), undo a cancellation, re-enrol, suspend between
// two dates and undo a suspension. The history rows (MbrStat) are periods
// ordered by their start; a row that starts after today is a scheduled
// change. After each change the member's own status column holds the state
// in effect today, which is what the headers and lists show.
//
// Each operation runs in the caller's transaction, today being the store's
// clock; the member methods call them for the signed-in login, the demo
// seed for its own.
//
// A member's first state: subscribed with a plan (by the new-member wizard,
// a prospect won, or any other subscription), it is pending until its first
// quota is settled and begun, and active from that day; subscribed without
// a plan (an import brings none), it is active at once. ActivatePaidMembers
// makes the move after every write and at each change of day, whatever
// settled the quota (the till, a direct debit, a discount, an authorisation).

#include "Sys.DateTime.h"

#include <QString>
#include <QtGlobal>

class TServerStore;

namespace ServerMemberState {

constexpr int kStatePending = 2;
constexpr int kStateSuspended = 3;

struct TResult {
    bool Success = false;
    QString Message;
};

// The first period of a member with no history yet: aState (active, or
// pending while its plans wait for their first quota) from aStart, a new
// registration, with its leading source (0: none).
TResult Subscribe(TServerStore& aStore, qint64 aMemberId, int aState, const TDateTime& aStart, qint64 aReason, qint64 aUserXId);
// From aDate (0: today; later: scheduled), with its reason.
TResult Cancel(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDate, qint64 aReason, qint64 aUserXId);
TResult RevertCancel(TServerStore& aStore, qint64 aMemberId);
// Re-enrols a cancelled member (or one with no state) from aDate (0:
// today); a pending member is refused: its first quota makes it active.
TResult Enable(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDate, qint64 aReason, qint64 aUserXId);
// A suspension from aBegin to aEnd (both days included); the state before it
// comes back the day after.
TResult StandBy(TServerStore& aStore, qint64 aMemberId, const TDateTime& aBegin, const TDateTime& aEnd, qint64 aReason, qint64 aUserXId);
TResult RemoveStandBy(TServerStore& aStore, qint64 aMemberId);

// Every member whose column is not the state its history has in effect
// today (a scheduled cancellation or suspension begun, a suspension ended)
// gets that state, as a server's change of day brings; members without
// history keep theirs. How many changed.
// Pending members whose first quota has begun by the new day are then
// activated (ActivatePaidMembers).
int ApplyDueStates(TServerStore& aStore);

// The first quota of a member: its earliest quota not cancelled, of any of
// its plans. Settled: paid, authorised, or owing nothing (discounted to
// nothing, by the quota list's rule).
struct TFirstQuota {
    qint64 Id = 0;  // 0: the member has no quota
    TDateTime Begin;
    bool Settled = false;
};
TFirstQuota FirstQuotaOf(TServerStore& aStore, qint64 aMemberId);
// Whether a pending member's first quota lets it be active on aDay: it
// exists, is settled and has begun by then.
bool FirstQuotaLetsIn(const TFirstQuota& aQuota, const TDateTime& aDay);

// Every member pending today whose first quota lets it in becomes active
// from today (its leading source kept; aUserXId: who settled it, 0 none);
// a scheduled return to pending after a suspension returns to active.
// Members without history keep their column. How many changed.
int ActivatePaidMembers(TServerStore& aStore, qint64 aUserXId = 0);

// The state the member's history says at a moment (the last period begun by
// its day); aNoHistory when it has none.
int StateAt(TServerStore& aStore, qint64 aMemberId, const TDateTime& aAt, int aNoHistory = 0);

}  // namespace ServerMemberState
