#pragma once
// The link between an appointment and the PT session it books: the session
// keeps the appointment (its Scheduling stays the start of its quota); a
// session the appointment no longer names is free again.

#include "Sys.DateTime.h"

#include <QtGlobal>

class TEventView;
class TServerStore;

namespace AgendaSessions {

// After a save of the appointment aEventId that names aSessioXId (0: none)
// and starts at aStart.
void LinkEventSession(TServerStore& aStore, qint64 aEventId, qint64 aSessioXId, TDateTime aStart);
// The same from what is stored for the appointment (none: nothing).
void SyncEventSessions(TServerStore& aStore, qint64 aEventId);
// Before the appointment goes: its sessions are free again.
void ReleaseEventSessions(TServerStore& aStore, qint64 aEventId);

// Held by the agenda's save: when the save returns (not when it throws),
// the appointment it wrote and the one that now names the view's session
// have their sessions linked as stored. A refused save changed nothing, so
// linking from what is stored is right either way.
class TSessionLinkOnSave {
public:
    TSessionLinkOnSave(TServerStore& aStore, const TEventView* aView);
    ~TSessionLinkOnSave();
    TSessionLinkOnSave(const TSessionLinkOnSave&) = delete;
    TSessionLinkOnSave& operator=(const TSessionLinkOnSave&) = delete;

private:
    TServerStore& FStore;
    qint64 FEventId = 0;
    qint64 FSessioXId = 0;
    int FExceptions = 0;
};

}  // namespace AgendaSessions
