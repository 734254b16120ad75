// What the appointment editor writes besides the save: the deletion of an
// appointment (one occurrence of a series, or the series from one day on),
// the PT sessions a trainer may still book for a member, and the session
// marked as given.

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Server.Agenda.h"
#include "Server.AgendaSessions.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

constexpr quint16 kEditAppointments = 602;
constexpr quint16 kConfirmSessions = 2011;
constexpr int kGroupClassCategory = 17;

int StoredEventCategory(TServerStore& aStore, qint64 aEventId) {
    return int(FirstKey(aStore,
                        QStringLiteral("SELECT COALESCE(t.\"EventCategoryId\", 0) FROM \"Event\" e JOIN \"EventTp\" t "
                                       "ON t.\"Id\" = e.\"EventTpId\" WHERE e.\"Id\" = ?"),
                        {aEventId}));
}

void DeleteWholeEvent(TServerStore& aStore, qint64 aEventId) {
    AgendaSessions::ReleaseEventSessions(aStore, aEventId);
    aStore.Run(QStringLiteral("DELETE FROM main.\"EventEx\" WHERE \"EventId\" = ?"), {aEventId}).finish();
    aStore.Delete(TEvent::StaticMeta, aEventId);
}

// Scope 0: the whole of a single appointment (a series asks which
// occurrences); 1: the occurrence of the day sent; 2: that occurrence and
// the following ones (from the first one: the whole series).
QByteArray DeleteAppointment(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* view = dynamic_cast<TEventView*>(DecodeEntity(c.Arg(0), TEventView::StaticMeta, serializer));
    if (!view) throw BadRequest(QStringLiteral("Agendamento em falta."));
    const qint64 id = view->Id();
    const qint64 scope = c.Arg(1).Int;
    if (scope < 0 || scope > 2) return Refused(QStringLiteral("Opção de eliminação inválida."), id);
    TObjectArena arena;
    auto* event = LoadAs<TEvent>(c.Store, id, arena);
    if (!event) return Refused(QStringLiteral("O agendamento já não existe."), id);
    const int sentCategory = view->EventTpId() ? view->EventTpId()->EventCategoryId().ValueOr(0) : 0;
    if (sentCategory == kGroupClassCategory || StoredEventCategory(c.Store, id) == kGroupClassCategory)
        return Refused(ServerAgenda::GroupClassText(), id);

    if (event->EventFrequencyId() == 0) {
        DeleteWholeEvent(c.Store, id);
        return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
    }
    if (scope == 0) return Refused(S("Calendário: Mostra opção para seleção."), id);

    // The occurrence: the date the agenda read it as, else the view's start.
    QDate occurrence = ServerAgenda::DateOfKey(view->OriginalEvent());
    if (!occurrence.isValid()) occurrence = view->StartEvent().Date();
    const TDateTime day = TDateTime::FromDate(occurrence);
    const TDateTime first = event->StartEvent().DatePart();
    if (day < first || day > event->EndEvent().DatePart())
        return Refused(QStringLiteral("O dia indicado não pertence à repetição do agendamento."), id);
    if (scope == 1) {
        ServerAgenda::ExcludeDate(c.Store, id, occurrence);
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
    }
    if (day <= first) {
        DeleteWholeEvent(c.Store, id);
        return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
    }
    // The series ends the day before, at its own end time.
    event->SetEndEvent(day.AddDays(-1).AddMs(event->EndEvent().MsOfDay()));
    c.Store.Save(event);
    c.Store.Run(QStringLiteral("DELETE FROM main.\"EventEx\" WHERE \"EventId\" = ? AND \"ExceptionDate\" >= ?"), {id, day.Ms()}).finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// The member's sessions still to book with this trainer: open (neither
// given nor cancelled), without appointment, of the trainer or of nobody.
QByteArray SessionsToSchedule(TCallContext& c) {
    const qint64 member = c.Arg(0).Int;
    const qint64 trainer = c.Arg(1).Int;
    TObjectArena arena;
    const QList<TDBObject*> rows = c.Store.LoadAll(
        TSessioX::StaticMeta, arena,
        QStringLiteral("\"MemberId\" = ? AND \"SessioXStatusId\" = 0 AND \"EventId\" IS NULL AND "
                       "(\"EntityIdOw\" IS NULL OR \"EntityIdOw\" = ?)"),
        {member, trainer});
    // Each with its quota as a record of its own, so that the quota's plan
    // (one level further) comes with it: the picker names the plan.
    for (TDBObject* o : rows) {
        auto* session = static_cast<TSessioX*>(o);
        if (const TPerPay* quota = session->PerPayId(); quota && quota->Id() > 0)
            if (auto* full = LoadAs<TPerPay>(c.Store, quota->Id(), arena)) session->SetPerPayId(full);
    }
    return JsonOfList(rows);
}

QByteArray ConfirmSession(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    TObjectArena arena;
    auto* session = LoadAs<TSessioX>(c.Store, id, arena);
    if (!session) return Refused(QStringLiteral("A sessão já não existe."), id);
    switch (session->SessioXStatusId()) {
        case qint64(TSessioXStatus::ssCanceled): return Refused(S("A sessão encontra-se cancelada."), id);
        case qint64(TSessioXStatus::ssDone): return Refused(S("A sessão já se encontra confirmada."), id);
        default: break;
    }
    session->SetSessioXStatusId(qint64(TSessioXStatus::ssDone));
    session->SetDoneDate(NowOf(c.Store));
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    session->SetUserXId(Ref<TUserX>(arena, user));
    c.Store.Save(session);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

}  // namespace

VANTOR_SERVER_METHODS(AgendaEditor) {
    using A = TAccessRule;
    aMethods.Write("TSMCalendarEvent.Delete2_V2", A::Screen(kEditAppointments), &DeleteAppointment);
    aMethods.Read("TSMSessioX.GetNotScheduledByMemberAndEntityOw", A::BackOffice(), &SessionsToSchedule);
    aMethods.Write("TSMSessioX.Confirm", A::Screen(kConfirmSessions), &ConfirmSession);
}
