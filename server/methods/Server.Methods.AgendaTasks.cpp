// The agenda's tasks: the detailed task lists of the agenda and of the
// prospects' dashboard, the task editor's save with its notes, the change
// of state and of responsible of many tasks at once, and the quick views of
// the member or prospect a task is about.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Server.TaskDashboard.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <QSet>
#include <QSqlQuery>

using namespace ServerKit;

namespace agenda_tasks {

// Serves two detailed task lists, the save of one task with its notes, and two bulk changes that
// set the state or the responsible of a list of tasks. The lists only build a filter and leave the
// query to TaskDashboard. The save rebuilds the task object and stores it through the store, while
// the bulk changes update a few columns directly and add a history line per task found. All three
// writers take one time stamp per call and share the existence check, and both ways of setting a
// responsible use the same test for "nobody".
constexpr quint16 kSaveTask = 600;
using TaskDashboard::kNoResponsible;
using TaskDashboard::IdsOfArg;
constexpr int kDoneState = int(TTaskXStatus::tstDone);

QByteArray TaskDashboardDetailed(TCallContext& c) { return TaskDashboard::DashboardTasks(c, TaskDashboard::FilterOfArgs(c)); }

// The prospects' dashboard: the recipient is a kind of entity.
QByteArray ProspecDashboardTasks(TCallContext& c) {
    TaskDashboard::TFilter f = TaskDashboard::FilterOfArgs(c);
    f.RecipientIsKind = true;
    return TaskDashboard::DashboardTasks(c, f);
}

// A result of 0 from FirstKey is read as no such row, so id 0 counts as missing too.
bool TaskExists(TServerStore& aStore, qint64 aId) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"TaskX\" WHERE \"Id\" = ?"), {aId}) != 0;
}

// A line of a task's history, written by the caller.
void LogTask(TCallContext& c, qint64 aTaskId, const QString& aAction, TObjectArena& aArena) {
    auto* log = aArena.Make<TTaskLog>();
    // The action is cut to its first 120 characters before it is stored.
    log->SetAction(aAction.left(120));
    log->SetSystemTask(0);
    log->SetRecVersion(NowOf(c.Store));
    log->SetTaskXId(Ref<TTaskX>(aArena, aTaskId));
    // Without a session the line is still written, only with no entity set on it.
    if (c.Session) log->SetEntityId(Ref<TEntity>(aArena, c.Session->EntityId));
    c.Store.Save(log);
}

// Three values mean nobody: 0, kAll and kNoResponsible. Both the save and the bulk change turn
// them into a null EntityIdAT.
bool IsNoOne(qint64 aId) { return aId == 0 || aId == kAll || aId == kNoResponsible; }

// The task with its notes: new notes take the caller's login and the time;
// notes already stored stay as they are, whatever the client sent of them.
QByteArray SaveTaskWithNotes(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* task = dynamic_cast<TTaskX*>(DecodeEntity(c.Arg(0), TTaskX::StaticMeta, serializer));
    // The cast gives null both for an empty decode and for an entity of another type, so either
    // ends here with a 400.
    if (!task) throw EServerReply(400, QStringLiteral("A tarefa enviada não é uma tarefa."));
    const bool insert = task->Id() == 0;
    if (!insert && !TaskExists(c.Store, task->Id())) return Refused(QStringLiteral("A tarefa já não existe."), task->Id());
    const TDateTime now = NowOf(c.Store);
    TObjectArena arena;
    // A reference with id 0 names no row, so it becomes null before the save. This must come
    // before the insert defaults below: an owner sent with id 0 is first cleared and then filled
    // with the caller.
    if (task->EntityIdRB() && task->EntityIdRB()->Id() == 0) task->SetEntityIdRB(nullptr);
    if (task->EntityIdAT() && IsNoOne(task->EntityIdAT()->Id())) task->SetEntityIdAT(nullptr);
    if (task->EntityIdOw() && task->EntityIdOw()->Id() == 0) task->SetEntityIdOw(nullptr);
    if (task->ClubId() && task->ClubId()->Id() == 0) task->SetClubId(nullptr);
    if (task->EventTpId() && task->EventTpId()->Id() == 0) task->SetEventTpId(nullptr);
    if (insert) {
        if (!task->EntityIdOw() && c.Session && c.Session->EntityId > 0) task->SetEntityIdOw(Ref<TEntity>(arena, c.Session->EntityId));
        if (task->Created().IsZero()) task->SetCreated(now);
    }
    // A missing state counts as 0. TaskStatusId is derived from it, 1 for done and 0 otherwise, so
    // whatever the client sent there is overwritten. A done date already sent with a done task is
    // kept; any other state clears it.
    const int state = task->TaskXStatusId().ValueOr(0);
    task->SetTaskXStatusId(state);
    task->SetTaskStatusId(state == kDoneState ? 1 : 0);
    if (state == kDoneState && task->Done().IsNull()) task->SetDone(now);
    if (state != kDoneState) task->SetDone(TNullable<TDateTime>());
    task->SetTaskXVersion(1);

    TDBList<TTaskItm>& notes = task->TaskItmList();
    QList<TDBObject*> fresh;
    // New notes are picked out before the list is cleared. An entry with an id is skipped because
    // its stored row is loaded below, and a note of blanks only is dropped.
    for (TDBObject* o : notes.RawItems()) {
        auto* note = dynamic_cast<TTaskItm*>(o);
        if (!note || note->Id() != 0) continue;
        if (note->Comment().trimmed().isEmpty()) continue;
        note->SetCreated(now);
        note->SetUserXId(c.Session && c.Session->UserXId > 0 ? Ref<TUserX>(arena, c.Session->UserXId) : nullptr);
        fresh << note;
    }
    notes.Clear();
    // The stored notes are read back from the database, so edits to them and omissions are both
    // undone. If notes 5 and 6 are stored and the client sends a changed 5 plus a new one, the
    // list becomes 5 and 6 as stored, then the new one.
    if (!insert) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"TaskItm\" WHERE \"TaskXId\" = ? ORDER BY \"Id\""), {task->Id()});
        QList<qint64> stored;
        while (q.next()) stored << q.value(0).toLongLong();
        // The keys are copied out and the query finished before the loads use the store again.
        q.finish();
        for (qint64 k : stored)
            if (TDBObject* kept = c.Store.Load(TTaskItm::StaticMeta, k, arena)) notes.AddObject(kept);
    }
    for (TDBObject* note : fresh) notes.AddObject(note);
    const qint64 id = c.Store.Save(task);
    return ResponseRecord(true, insert ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

// Each listed task takes the state; done stamps it, leaving done clears the
// stamp; a line of history each.
QByteArray SetTasksState(TCallContext& c) {
    const QList<qint64> ids = IdsOfArg(c.Arg(0));
    const qint64 state = c.Arg(1).Int;
    // The range is checked before the number is cast to TTaskXStatus and translated for the
    // history.
    if (state < 0 || state > 3) return Refused(QStringLiteral("Estado de tarefa inválido."));
    // Past this point the list has at least one id, which ids.first() and the comparison with
    // missing rely on.
    if (ids.isEmpty()) return Refused(QStringLiteral("Não foi indicada nenhuma tarefa."));
    const TDateTime now = NowOf(c.Store);
    const QString text = TEnumTranslator::Translate(TTaskXStatus(state));
    TObjectArena arena;
    int missing = 0;
    for (qint64 id : ids) {
        if (!TaskExists(c.Store, id)) {
            ++missing;
            continue;
        }
        // Done is stamped with the current time even if the task was already done, unlike in the
        // save, which keeps an existing date. An empty QVariant binds as NULL.
        c.Store
            .Run(QStringLiteral("UPDATE main.\"TaskX\" SET \"TaskXStatusId\" = ?, \"TaskStatusId\" = ?, \"Done\" = ?, \"RecVersion\" = ? "
                                "WHERE \"Id\" = ?"),
                 {state, state == kDoneState ? 1 : 0, state == kDoneState ? QVariant(now.Ms()) : QVariant(), now.Ms(), id})
            .finish();
        LogTask(c, id, QStringLiteral("Estado alterado para %1").arg(text), arena);
    }
    // With three ids of which one is gone, two are updated and the reply succeeds with a note
    // about 1 task; only when all are gone is the call refused.
    if (missing == int(ids.size())) return Refused(QStringLiteral("As tarefas indicadas já não existem."));
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, ids.first(),
                          missing > 0 ? QStringLiteral("%1 tarefa(s) já não existe(m).").arg(missing) : QString());
}

// Each listed task takes the responsible; -9999997 or 0 leave it without one.
QByteArray SetTasksResponsible(TCallContext& c) {
    const QList<qint64> ids = IdsOfArg(c.Arg(0));
    const qint64 who = c.Arg(1).Int;
    if (ids.isEmpty()) return Refused(QStringLiteral("Não foi indicada nenhuma tarefa."));
    const bool nobody = IsNoOne(who);
    // The entity is looked up only for a real key, since the values for nobody are stored as NULL.
    if (!nobody && FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Id\" = ?"), {who}) == 0)
        return Refused(QStringLiteral("O colaborador indicado não existe."));
    const TDateTime now = NowOf(c.Store);
    TObjectArena arena;
    for (qint64 id : ids) {
        if (!TaskExists(c.Store, id)) continue;
        c.Store
            .Run(QStringLiteral("UPDATE main.\"TaskX\" SET \"EntityIdAT\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                 {nobody ? QVariant() : QVariant(who), now.Ms(), id})
            .finish();
        LogTask(c, id, nobody ? QStringLiteral("Responsável removido") : QStringLiteral("Responsável alterado"), arena);
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, ids.first());
}

}  // namespace agenda_tasks

// The lists are registered as Read and the three that store as Write. The save asks for access to
// screen 600, the others for back office access.
VANTOR_SERVER_METHODS(AgendaTasks) {
    using A = TAccessRule;
    using namespace agenda_tasks;
    aMethods.Read("TSMDashBoard.GetTaskXDashboardDetailed_V2", A::BackOffice(), &TaskDashboardDetailed);
    aMethods.Read("TSMDashBoard.GetProspecDashboardTaskXByEntityTypeIdRB", A::BackOffice(), &ProspecDashboardTasks);
    aMethods.Write("TSMTaskX.SaveUpdate_V2", A::Screen(kSaveTask), &SaveTaskWithNotes);
    aMethods.Write("TSMTaskX.SetTaskStatus_V2", A::BackOffice(), &SetTasksState);
    aMethods.Write("TSMTaskX.SetEntityAssignedTo_V2", A::BackOffice(), &SetTasksResponsible);
    // TSMTaskX.GetMemberDetail and GetProspecDetail (the quick view) are the agenda's.
}
