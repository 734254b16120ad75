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

#include "Sys.DateTime.h"

#include <QString>
#include <QtGlobal>

class TServerStore;

namespace ServerMemberState {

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
// Re-enrols a cancelled (or never active) member from aDate (0: today).
TResult Enable(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDate, qint64 aReason, qint64 aUserXId);
// A suspension from aBegin to aEnd (both days included); the state before it
// comes back the day after.
TResult StandBy(TServerStore& aStore, qint64 aMemberId, const TDateTime& aBegin, const TDateTime& aEnd, qint64 aReason, qint64 aUserXId);
TResult RemoveStandBy(TServerStore& aStore, qint64 aMemberId);

// Every member whose column is not the state its history has in effect
// today (a scheduled cancellation or suspension begun, a suspension ended)
// gets that state, as a server's change of day brings; members without
// history keep theirs. How many changed.
int ApplyDueStates(TServerStore& aStore);

// The state the member's history says at a moment (the last period begun by
// its day); aNoHistory when it has none.
int StateAt(TServerStore& aStore, qint64 aMemberId, const TDateTime& aAt, int aNoHistory = 0);

}  // namespace ServerMemberState
