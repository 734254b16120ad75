/*
 * Keeps the session's side of a booking (its EventId) in step with the appointment that names it.
 * Linking, syncing and releasing all end in LinkEventSession, which first frees the appointment's
 * other sessions and then books the named one. TSessionLinkOnSave runs the sync from its
 * destructor, so it has to be created before the save and go out of scope after it. It works from
 * stored rows, not from the view.
 */
#include "Server.AgendaSessions.h"

#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"

#include <exception>

namespace AgendaSessions {

namespace {

// With aEventId 0, Ref gives a null link, so the same call that books a session also frees it. A
// key with no stored session is passed over silently.
void SetSessionBooking(TServerStore& aStore, qint64 aSessioXId, qint64 aEventId, TDateTime aStart) {
    TObjectArena arena;
    auto* session = ServerKit::LoadAs<TSessioX>(aStore, aSessioXId, arena);
    if (!session) return;
    session->SetEventId(ServerKit::Ref<TEvent>(arena, aEventId));
    // A session of nobody is given by the trainer of its appointment.
    const qint64 given = ServerKit::FirstKey(
        aStore, QStringLiteral("SELECT COALESCE(\"EntityIdOw\", 0) FROM \"SessioX\" WHERE \"Id\" = ?"), {aSessioXId});
    if (aEventId > 0 && given <= 0) {
        const qint64 owner = ServerKit::FirstKey(
            aStore, QStringLiteral("SELECT COALESCE(\"EntityIdOw\", 0) FROM \"Event\" WHERE \"Id\" = ?"), {aEventId});
        if (owner > 0) session->SetEntityIdOw(ServerKit::Ref<TEntity>(arena, owner));
    }
    // Scheduling stays the quota's start: the appointment's start is read from the appointment.
    Q_UNUSED(aStart);
    aStore.Save(session);
}

}  // namespace

void LinkEventSession(TServerStore& aStore, qint64 aEventId, qint64 aSessioXId, TDateTime aStart) {
    if (aEventId <= 0) return;
    // With aSessioXId 0 the second condition excludes no real session, so every session of the
    // appointment is freed.
    const QList<qint64> previous =
        aStore.Keys(TSessioX::StaticMeta, QStringLiteral("\"EventId\" = ? AND \"Id\" <> ?"), {aEventId, aSessioXId});
    for (qint64 id : previous) SetSessionBooking(aStore, id, 0, TDateTime());
    if (aSessioXId > 0) SetSessionBooking(aStore, aSessioXId, aEventId, aStart);
}

void SyncEventSessions(TServerStore& aStore, qint64 aEventId) {
    if (aEventId <= 0) return;
    TObjectArena arena;
    auto* event = ServerKit::LoadAs<TEvent>(aStore, aEventId, arena);
    if (!event) return;
    const qint64 session = ServerKit::FirstKey(
        aStore, QStringLiteral("SELECT COALESCE(\"SessioXId\", 0) FROM \"Event\" WHERE \"Id\" = ?"), {aEventId});
    LinkEventSession(aStore, aEventId, session, event->StartEvent());
}

void ReleaseEventSessions(TServerStore& aStore, qint64 aEventId) { LinkEventSession(aStore, aEventId, 0, TDateTime()); }

TSessionLinkOnSave::TSessionLinkOnSave(TServerStore& aStore, const TEventView* aView)
    : FStore(aStore), FEventId(aView ? aView->Id() : 0),
      FSessioXId(aView && aView->SessioXId() ? aView->SessioXId()->Id() : 0), FExceptions(std::uncaught_exceptions()) {}

TSessionLinkOnSave::~TSessionLinkOnSave() {
    // Compares with the count taken at construction, so a guard created while another exception is
    // already unwinding still links after a normal return.
    if (std::uncaught_exceptions() > FExceptions) return;  // the call rolls back
    try {
        SyncEventSessions(FStore, FEventId);
        if (FSessioXId > 0) {
            // Covers a new appointment, whose view had no id yet. With view id 0 and session 40,
            // the first sync does nothing; if the save stored appointment 812, MAX finds 812 here
            // and that one is synced.
            const qint64 naming = ServerKit::FirstKey(
                FStore, QStringLiteral("SELECT MAX(\"Id\") FROM \"Event\" WHERE \"SessioXId\" = ?"), {FSessioXId});
            if (naming != FEventId) SyncEventSessions(FStore, naming);
        }
    } catch (...) {
        // A destructor does not throw; the appointment is saved either way.
    }
}

}  // namespace AgendaSessions
