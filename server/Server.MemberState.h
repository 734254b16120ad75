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

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TServerStore;

namespace ServerMemberState {

constexpr int kStatePending = 2;
constexpr int kStateSuspended = 3;

struct TResult {
    bool Success = false;
    QString Message;
    qint64 PeriodId = 0;  // the period a change made (a cancellation, a suspension) or an undo dropped
    qint64 Replaced = 0;  // a scheduled cancellation a new one replaced (its period dropped)
};

// The first period of a member with no history yet: aState (active, or
// pending while its plans wait for their first quota) from aStart, a new
// registration, with its leading source (0: none).
TResult Subscribe(TServerStore& aStore, qint64 aMemberId, int aState, const TDateTime& aStart, qint64 aReason, qint64 aUserXId);
// From aDate (0: today; later: scheduled), with its reason.
TResult Cancel(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDate, qint64 aReason, qint64 aUserXId);
// The cancellation as the server makes it: Cancel, then each plan still
// running on the day cancelled from it (its pending quotas from the day
// gone), then the member's pending quotas of no plan from the day (0:
// every one, past ones too); a quota a record names is kept, cancelled
// (ServerPerPay::DropPendingQuotas). What it ended is kept with the
// period, for its undo; a scheduled cancellation it replaces gets back what
// it had ended first. On success the message ends with what was ended.
struct TCancelled : TResult {
    int Plans = 0;
    int Quotas = 0;      // pending quotas ended, deleted or kept
    int QuotasKept = 0;  // of them, kept cancelled with the record that names them
    QString EndedText() const;  // "Foram cancelados 3 planos e eliminadas 9 quotas."
};
// What a cancellation did to the pending quotas it ended, after the plans:
// " e eliminadas 2 quotas", ", eliminada 1 quota e cancelada 1 quota ligada
// a outros registos".
QString QuotasEndedText(int aQuotas, int aKept);
TCancelled CancelWithPlans(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDate, qint64 aReason, qint64 aUserXId);
TResult RevertCancel(TServerStore& aStore, qint64 aMemberId);
// Why the member may not be given a plan (or more quotas of one) now:
// cancelled, until the cancellation is undone or the member re-enrols.
// Empty when it may.
QString PlanRefusal(TServerStore& aStore, qint64 aMemberId);
// The member's cancellation, in effect or scheduled: the last period of its
// history when it is one (Id 0: none), and the day it takes effect.
struct TCancellation {
    qint64 Id = 0;
    TDateTime Since;
    bool Scheduled = false;
};
TCancellation CancellationOf(TServerStore& aStore, qint64 aMemberId);
// PlanRefusal, and a plan that would start on or after the day of a
// scheduled cancellation (one that starts before it is given and ends
// there, ServerPerPay::LaunchMemberPlan).
QString PlanStartRefusal(TServerStore& aStore, qint64 aMemberId, const QDate& aStart);
// Why a quota of the member may not run to aEnd, whoever writes it (a new
// quota, one whose dates change, one billed again): nothing is billed from
// the day of the member's cancellation, in effect or scheduled, on. Within
// a suspension a quota is not refused but suspended (FollowSuspension).
// Empty when it may.
QString BillingRefusal(TServerStore& aStore, qint64 aMemberId, const TDateTime& aEnd);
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

// What a change of state did to the member's plans and quotas, kept with
// the period it made, so that undoing the change brings it back: a plan
// ended, a quota removed (its row as it was), a quota suspended.
void KeepPlanEnded(TServerStore& aStore, qint64 aPeriodId, qint64 aEntProId);
// The table that keeps them (MbrStatKept: period, kind, what, its row as it
// was), and the kind of a quota suspended with the period.
QString KeptTableStatement();
constexpr int kKeptSuspendedQuota = 3;
void KeepQuotaRemoved(TServerStore& aStore, qint64 aPeriodId, qint64 aQuotaId);
// What was brought back of a period's changes, and what could not be (each
// named); the period's record of them goes.
struct TRestored {
    int Plans = 0;
    int Quotas = 0;
    QStringList Missing;
    QString Text() const;  // "Foram repostos 2 planos e 3 quotas." and the missing ones
};
TRestored RestoreKept(TServerStore& aStore, qint64 aPeriodId);

// The member's suspension (in effect or scheduled) that holds aDay; Id 0
// when none.
struct TSuspension {
    qint64 Id = 0;
    TDateTime Begin, End;  // both days included
};
TSuspension SuspensionOn(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDay);
// A quota just made, or moved, to begin on aBegin follows the member's
// suspensions: a pending one that begins in a suspension is suspended with
// it (and back to pending when the suspension is undone); one a suspension
// suspended that now begins outside it is pending again, or belongs to the
// suspension it begins in. A quota suspended by hand is left as it is.
void FollowSuspension(TServerStore& aStore, qint64 aMemberId, qint64 aQuotaId, const TDateTime& aBegin);

// Why a quota that begins on aBegin may not be made pending again by hand:
// it begins inside one of the member's suspensions (named), and stays
// suspended with it. Empty when it may.
QString PendingInSuspensionRefusal(TServerStore& aStore, qint64 aMemberId, const TDateTime& aBegin);

// Why the member's state at a moment lets it into nothing booked for it
// (a class, a class group, an agenda appointment), as it lets it through no
// door: suspended or cancelled, named as the state; aWhat names what is
// booked ("aulas"). Empty when it lets it.
QString BookingRefusal(TServerStore& aStore, qint64 aMemberId, const TDateTime& aAt, const QString& aWhat);
// The screen permission that lets staff book past that refusal, once asked.
constexpr quint16 kForcedBookingPermission = 717;

// The state the member's history says at a moment (the last period begun by
// its day); aNoHistory when it has none.
int StateAt(TServerStore& aStore, qint64 aMemberId, const TDateTime& aAt, int aNoHistory = 0);

}  // namespace ServerMemberState
