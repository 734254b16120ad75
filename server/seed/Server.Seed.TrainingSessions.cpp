// Demo data of personal-training sessions: the sessions the appointment
// editor links, and the history the session detail shows.

#include "Server.Seed.h"

namespace {

// The sessions the agenda's editor links (open, scheduled, given) and an
// appointment converted from a task.
void SeedEditorSessions(TServerStore& aStore) { (void)aStore; }

// Sessions of another member in every state the session detail shows.
void SeedSessionHistory(TServerStore& aStore) { (void)aStore; }

}  // namespace

VANTOR_SERVER_SEED(TrainingSessions) {
    SeedEditorSessions(aStore);
    SeedSessionHistory(aStore);
}
