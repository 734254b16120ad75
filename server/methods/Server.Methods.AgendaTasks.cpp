// The agenda's tasks: the detailed task lists of the agenda and of the
// prospects' dashboard, the task editor's save with its notes, the change
// of state and of responsible of many tasks at once, and the quick views of
// the member or prospect a task is about.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <QSet>
#include <QSqlQuery>

using namespace ServerKit;

namespace agenda_tasks {

constexpr quint16 kSaveTask = 600;
constexpr qint64 kNoResponsible = -9999997;
constexpr int kDoneState = int(TTaskXStatus::tstDone);

// The ids of a JSON list of TId, in order, without repeats.
QList<qint64> IdsOfArg(const TArg& aArg) {
    QList<qint64> ids;
    if (aArg.Null) return ids;
    TDBJsonSerializer serializer(true);
    try {
        if (const auto list = serializer.FromJsonList<TId>(TJSONValue(aArg.Json)))
            for (const TId* id : *list)
                if (id && !ids.contains(id->Id())) ids << id->Id();
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    return ids;
}

QString IdsSql(const QList<qint64>& aIds) {
    QStringList out;
    for (qint64 id : aIds) out << QString::number(id);
    return out.join(QLatin1Char(','));
}

// The filter both dashboard lists share; aRecipient is either one entity
// (aRecipientIsKind false) or a kind of entity.
struct TDashboardFilter {
    qint64 CompanyId = 0;
    qint64 ClubId = 0;
    int DateKind = 0;  // 0 deadline, 1 creation, 2 done
    TDateTime Start;
    TDateTime End;
    qint64 Responsible = kAll;  // 0: none; kAll: anyone
    qint64 ResponsibleKind = kAll;
    qint64 State = kAll;
    qint64 Recipient = kAll;
    bool RecipientIsKind = false;
    QList<qint64> Types;  // empty: every type
    int Order = 0;        // 0 deadline, 1 state, 2 category, 3 responsible
};

TDashboardFilter FilterOfArgs(TCallContext& c) {
    TDashboardFilter f;
    f.CompanyId = c.Arg(0).Int;
    f.ClubId = c.Arg(1).Int;
    f.DateKind = int(c.Arg(2).Int);
    f.Start = c.Arg(3).Dt;
    f.End = c.Arg(4).Dt;
    f.Responsible = c.Arg(5).Int;
    f.ResponsibleKind = c.Arg(6).Int;
    f.State = c.Arg(7).Int;
    f.Recipient = c.Arg(8).Int;
    f.Types = IdsOfArg(c.Arg(9));
    f.Order = int(c.Arg(10).Int);
    return f;
}

// The state shown: the state, plus 100 when the deadline's day ended before
// the task was done, or has ended for a task not done.
int DisplayStatus(int aState, const TDateTime& aDeadline, const QVariant& aDone, const TDateTime& aNow) {
    const TDateTime dayEnd = aDeadline.DatePart().AddDays(1);
    const bool done = aState == kDoneState && !aDone.isNull();
    const TDateTime when = done ? TDateTime::FromMs(aDone.toLongLong()) : aNow;
    return aState + (when >= dayEnd ? 100 : 0);
}

QByteArray DashboardTasks(TCallContext& c, const TDashboardFilter& f) {
    static const char* const kDateColumn[] = {"Deadline", "Created", "Done"};
    const char* dateColumn = kDateColumn[f.DateKind >= 0 && f.DateKind <= 2 ? f.DateKind : 0];
    QString where = QStringLiteral("t.\"%1\" BETWEEN ? AND ?").arg(QLatin1String(dateColumn));
    QVariantList values{f.Start.Ms(), f.End.Ms()};
    if (f.ClubId > 0) {
        where += QStringLiteral(" AND t.\"ClubId\" = ?");
        values << f.ClubId;
    } else if (f.CompanyId > 0) {
        where += QStringLiteral(" AND cl.\"CompanyId\" = ?");
        values << f.CompanyId;
    }
    if (f.Responsible == 0 || f.Responsible == kNoResponsible) {
        where += QStringLiteral(" AND t.\"EntityIdAT\" IS NULL");
    } else if (f.Responsible != kAll) {
        where += QStringLiteral(" AND t.\"EntityIdAT\" = ?");
        values << f.Responsible;
    } else if (f.ResponsibleKind >= 0) {
        where += QStringLiteral(" AND at.\"EntityTypeId\" = ?");
        values << f.ResponsibleKind;
    }
    if (f.State != kAll) {
        where += QStringLiteral(" AND COALESCE(t.\"TaskXStatusId\", 0) = ?");
        values << f.State;
    }
    if (f.RecipientIsKind) {
        if (f.Recipient != kAll) {
            where += QStringLiteral(" AND rb.\"EntityTypeId\" = ?");
            values << f.Recipient;
        }
    } else if (f.Recipient > 0) {
        where += QStringLiteral(" AND t.\"EntityIdRB\" = ?");
        values << f.Recipient;
    }
    if (!f.Types.isEmpty()) where += QStringLiteral(" AND t.\"EventTpId\" IN (%1)").arg(IdsSql(f.Types));
    QString order;
    switch (f.Order) {
    case 1: order = QStringLiteral("COALESCE(t.\"TaskXStatusId\", 0), "); break;
    case 2: order = QStringLiteral("COALESCE(tp.\"Title\", '') COLLATE NOCASE, COALESCE(t.\"EventTpId\", 0), "); break;
    case 3: order = QStringLiteral("COALESCE(at.\"Name\", '') COLLATE NOCASE, COALESCE(t.\"EntityIdAT\", 0), "); break;
    default: break;
    }
    order += QStringLiteral("t.\"Deadline\", t.\"Id\"");

    QSqlQuery& q = c.Store.Run(
        QStringLiteral(
            "SELECT t.\"Id\", t.\"Description\", t.\"Created\", t.\"TaskStatusId\", t.\"SystemTask\", t.\"TaskTypeId\", "
            "t.\"Deadline\", t.\"Done\", t.\"Scheduled\", COALESCE(t.\"TaskXStatusId\", 0), "
            "rb.\"Id\", rb.\"Name\", rb.\"CellPhone\", rb.\"Email\", rb.\"EntityTypeId\", rb.\"MarketingPromotionsAuth\", "
            "cu.\"CustomCod\", at.\"Id\", at.\"Name\", at.\"EntityTypeId\", ow.\"Id\", ow.\"Name\", "
            "cl.\"Id\", cl.\"Name\", tp.\"Id\", tp.\"Title\", tp.\"EventColor\", tp.\"EventCategoryId\", tp.\"Enabled\" "
            "FROM \"TaskX\" t "
            "LEFT JOIN \"Entity\" rb ON rb.\"Id\" = t.\"EntityIdRB\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = t.\"EntityIdRB\" "
            "LEFT JOIN \"Entity\" at ON at.\"Id\" = t.\"EntityIdAT\" LEFT JOIN \"Entity\" ow ON ow.\"Id\" = t.\"EntityIdOw\" "
            "LEFT JOIN \"Club\" cl ON cl.\"Id\" = t.\"ClubId\" LEFT JOIN \"EventTp\" tp ON tp.\"Id\" = t.\"EventTpId\" "
            "WHERE ") +
            where + QStringLiteral(" ORDER BY ") + order,
        values);
    const TDateTime now = NowOf(c.Store);
    TObjectArena arena;
    QList<TDBObject*> rows;
    auto person = [&arena](const QVariant& aId, const QVariant& aName, int aType) -> TEntityView2* {
        auto* e = arena.Make<TEntityView2>();
        e->SetId(aId.toLongLong());
        e->SetName(aName.toString());
        e->SetEntityTypeId(aType);
        return e;
    };
    while (q.next()) {
        auto* v = arena.Make<TTaskXView>();
        v->SetId(q.value(0).toLongLong());
        if (!q.value(1).isNull()) v->SetDescription(q.value(1).toString());
        v->SetCreated(TDateTime::FromMs(q.value(2).toLongLong()));
        v->SetTaskStatusId(q.value(3).toInt());
        v->SetSystemTask(q.value(4).toInt());
        v->SetTaskTypeId(q.value(5).toInt());
        const TDateTime deadline = TDateTime::FromMs(q.value(6).toLongLong());
        v->SetDeadline(deadline);
        if (!q.value(7).isNull()) v->SetDone(TDateTime::FromMs(q.value(7).toLongLong()));
        if (!q.value(8).isNull()) v->SetScheduled(TDateTime::FromMs(q.value(8).toLongLong()));
        const int state = q.value(9).toInt();
        v->SetTaskXStatusId(state);
        v->SetTaskXSubstatusId(DisplayStatus(state, deadline, q.value(7), now));
        if (!q.value(10).isNull()) {
            const int type = q.value(14).toInt();
            TEntityView2* rb;
            if (type == 0) {  // a member carries its code
                auto* m = arena.Make<TCustomView2>();
                m->SetCustomCod(q.value(16).toString());
                rb = m;
            } else {
                rb = arena.Make<TEntityView2>();
            }
            rb->SetId(q.value(10).toLongLong());
            rb->SetName(q.value(11).toString());
            if (!q.value(12).isNull()) rb->SetCellPhone(q.value(12).toString());
            if (!q.value(13).isNull()) rb->SetEmail(q.value(13).toString());
            rb->SetEntityTypeId(type);
            if (!q.value(15).isNull()) rb->SetMarketingPromotionsAuth(q.value(15).toInt());
            v->SetEntityIdRB(rb);
        }
        if (!q.value(17).isNull()) v->SetEntityIdAT(person(q.value(17), q.value(18), q.value(19).toInt()));
        if (!q.value(20).isNull()) v->SetEntityIdOw(person(q.value(20), q.value(21), 0));
        if (!q.value(22).isNull()) {
            auto* club = arena.Make<TClubView>();
            club->SetId(q.value(22).toLongLong());
            club->SetName(q.value(23).toString());
            v->SetClubId(club);
        }
        if (!q.value(24).isNull()) {
            auto* tp = arena.Make<TEventTp>();
            tp->SetId(q.value(24).toLongLong());
            tp->SetTitle(q.value(25).toString());
            tp->SetEventColor(q.value(26).toString());
            if (!q.value(27).isNull()) tp->SetEventCategoryId(q.value(27).toInt());
            tp->SetEnabled(q.value(28).toInt());
            v->SetEventTpId(tp);
        }
        rows << v;
    }
    q.finish();
    return JsonOfList(rows);
}

QByteArray TaskDashboardDetailed(TCallContext& c) { return DashboardTasks(c, FilterOfArgs(c)); }

// The prospects' dashboard: the recipient is a kind of entity.
QByteArray ProspecDashboardTasks(TCallContext& c) {
    TDashboardFilter f = FilterOfArgs(c);
    f.RecipientIsKind = true;
    return DashboardTasks(c, f);
}

bool TaskExists(TServerStore& aStore, qint64 aId) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"TaskX\" WHERE \"Id\" = ?"), {aId}) != 0;
}

// A line of a task's history, written by the caller.
void LogTask(TCallContext& c, qint64 aTaskId, const QString& aAction, TObjectArena& aArena) {
    auto* log = aArena.Make<TTaskLog>();
    log->SetAction(aAction.left(120));
    log->SetSystemTask(0);
    log->SetRecVersion(NowOf(c.Store));
    log->SetTaskXId(Ref<TTaskX>(aArena, aTaskId));
    if (c.Session) log->SetEntityId(Ref<TEntity>(aArena, c.Session->EntityId));
    c.Store.Save(log);
}

bool IsNoOne(qint64 aId) { return aId == 0 || aId == kAll || aId == kNoResponsible; }

// The task with its notes: new notes take the caller's login and the time;
// notes already stored stay as they are, whatever the client sent of them.
QByteArray SaveTaskWithNotes(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* task = dynamic_cast<TTaskX*>(DecodeEntity(c.Arg(0), TTaskX::StaticMeta, serializer));
    if (!task) throw EServerReply(400, QStringLiteral("A tarefa enviada não é uma tarefa."));
    const bool insert = task->Id() == 0;
    if (!insert && !TaskExists(c.Store, task->Id())) return Refused(QStringLiteral("A tarefa já não existe."), task->Id());
    const TDateTime now = NowOf(c.Store);
    TObjectArena arena;
    if (task->EntityIdRB() && task->EntityIdRB()->Id() == 0) task->SetEntityIdRB(nullptr);
    if (task->EntityIdAT() && IsNoOne(task->EntityIdAT()->Id())) task->SetEntityIdAT(nullptr);
    if (task->EntityIdOw() && task->EntityIdOw()->Id() == 0) task->SetEntityIdOw(nullptr);
    if (task->ClubId() && task->ClubId()->Id() == 0) task->SetClubId(nullptr);
    if (task->EventTpId() && task->EventTpId()->Id() == 0) task->SetEventTpId(nullptr);
    if (insert) {
        if (!task->EntityIdOw() && c.Session && c.Session->EntityId > 0) task->SetEntityIdOw(Ref<TEntity>(arena, c.Session->EntityId));
        if (task->Created().IsZero()) task->SetCreated(now);
    }
    const int state = task->TaskXStatusId().ValueOr(0);
    task->SetTaskXStatusId(state);
    task->SetTaskStatusId(state == kDoneState ? 1 : 0);
    if (state == kDoneState && task->Done().IsNull()) task->SetDone(now);
    if (state != kDoneState) task->SetDone(TNullable<TDateTime>());
    task->SetTaskXVersion(1);
    task->SetRecVersion(now);

    TDBList<TTaskItm>& notes = task->TaskItmList();
    QList<TDBObject*> fresh;
    for (TDBObject* o : notes.RawItems()) {
        auto* note = dynamic_cast<TTaskItm*>(o);
        if (!note || note->Id() != 0) continue;
        if (note->Comment().trimmed().isEmpty()) continue;
        note->SetCreated(now);
        note->SetUserXId(c.Session && c.Session->UserXId > 0 ? Ref<TUserX>(arena, c.Session->UserXId) : nullptr);
        fresh << note;
    }
    notes.Clear();
    if (!insert) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"TaskItm\" WHERE \"TaskXId\" = ? ORDER BY \"Id\""), {task->Id()});
        QList<qint64> stored;
        while (q.next()) stored << q.value(0).toLongLong();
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
    if (state < 0 || state > 3) return Refused(QStringLiteral("Estado de tarefa inválido."));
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
        c.Store
            .Run(QStringLiteral("UPDATE \"TaskX\" SET \"TaskXStatusId\" = ?, \"TaskStatusId\" = ?, \"Done\" = ?, \"RecVersion\" = ? "
                                "WHERE \"Id\" = ?"),
                 {state, state == kDoneState ? 1 : 0, state == kDoneState ? QVariant(now.Ms()) : QVariant(), now.Ms(), id})
            .finish();
        LogTask(c, id, QStringLiteral("Estado alterado para %1").arg(text), arena);
    }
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
    if (!nobody && FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Id\" = ?"), {who}) == 0)
        return Refused(QStringLiteral("O colaborador indicado não existe."));
    const TDateTime now = NowOf(c.Store);
    TObjectArena arena;
    for (qint64 id : ids) {
        if (!TaskExists(c.Store, id)) continue;
        c.Store
            .Run(QStringLiteral("UPDATE \"TaskX\" SET \"EntityIdAT\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                 {nobody ? QVariant() : QVariant(who), now.Ms(), id})
            .finish();
        LogTask(c, id, nobody ? QStringLiteral("Responsável removido") : QStringLiteral("Responsável alterado"), arena);
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, ids.first());
}

}  // namespace agenda_tasks

VANTOR_SERVER_METHODS(AgendaTasks) {
    using A = TAccessRule;
    using namespace agenda_tasks;
    aMethods.Read("TSMDashBoard.GetTaskXDashboardDetailed_V2", A::BackOffice(), &TaskDashboardDetailed);
    aMethods.Read("TSMDashBoard.GetProspecDashboardTaskXByEntityTypeIdRB", A::BackOffice(), &ProspecDashboardTasks);
    aMethods.Write("TSMTaskX.SaveUpdate_V2", A::Screen(kSaveTask), &SaveTaskWithNotes);
    aMethods.Write("TSMTaskX.SetTaskStatus_V2", A::BackOffice(), &SetTasksState);
    aMethods.Write("TSMTaskX.SetEntityAssignedTo_V2", A::BackOffice(), &SetTasksResponsible);
}
