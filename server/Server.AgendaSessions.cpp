#include "Server.AgendaSessions.h"

#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

namespace AgendaSessions {

namespace {

void SetSessionBooking(TServerStore& aStore, qint64 aSessioXId, qint64 aEventId, TDateTime aStart) {
    TObjectArena arena;
    auto* session = ServerKit::LoadAs<TSessioX>(aStore, aSessioXId, arena);
    if (!session) return;
    session->SetEventId(ServerKit::Ref<TEvent>(arena, aEventId));
    session->SetScheduling(aStart);
    session->SetRecVersion(aStore.Now());
    aStore.Save(session);
}

}  // namespace

void LinkEventSession(TServerStore& aStore, qint64 aEventId, qint64 aSessioXId, TDateTime aStart) {
    if (aEventId <= 0) return;
    const QList<qint64> previous =
        aStore.Keys(TSessioX::StaticMeta, QStringLiteral("\"EventId\" = ? AND \"Id\" <> ?"), {aEventId, aSessioXId});
    for (qint64 id : previous) SetSessionBooking(aStore, id, 0, TDateTime());
    if (aSessioXId > 0) SetSessionBooking(aStore, aSessioXId, aEventId, aStart);
}

void ReleaseEventSessions(TServerStore& aStore, qint64 aEventId) { LinkEventSession(aStore, aEventId, 0, TDateTime()); }

}  // namespace AgendaSessions
