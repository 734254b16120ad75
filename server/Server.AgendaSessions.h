#pragma once
// The link between an appointment and the PT session it books: the session
// keeps the appointment and its start; a session the appointment no longer
// names is free again (no appointment, no scheduled time).

#include "Sys.DateTime.h"

#include <QtGlobal>

class TServerStore;

namespace AgendaSessions {

// After a save of the appointment aEventId that names aSessioXId (0: none)
// and starts at aStart.
void LinkEventSession(TServerStore& aStore, qint64 aEventId, qint64 aSessioXId, TDateTime aStart);
// Before the appointment goes: its sessions are free again.
void ReleaseEventSessions(TServerStore& aStore, qint64 aEventId);

}  // namespace AgendaSessions
