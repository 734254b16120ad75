// Prospects on the stand-in server: their save, the deal's outcome (won,
// lost with a reason, reopened), the follow-up contact of the prospect
// editor (the open one, concluded or moved to another day with a remark
// kept in the prospect's notes) and the link of a prospect to the member it
// became. Also the status reasons of one kind (acquisition sources, reasons
// for a loss) and the notes of a person.

#include "Server.Methods.Prospects.h"
#include "Server.AreaKit.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>
#include <QUuid>

using namespace ServerKit;

namespace {

// Notes of a person that block nothing: the comments the staff read.
constexpr qint64 kCommentNote = 6;

struct TProspecState {
    bool Found = false;
    int Status = 0;
    qint64 CustomId = 0;
    qint64 ClubId = 0;
};

TProspecState ReadState(TServerStore& aStore, qint64 aId) {
    TProspecState s;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"ProspectStatusId\", p.\"CustomId\", e.\"ClubId\" FROM \"Prospec\" p "
                                             "JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" WHERE p.\"Id\" = ?"),
                              {aId});
    if (q.next()) {
        s.Found = true;
        s.Status = q.value(0).toInt();
        s.CustomId = q.value(1).toLongLong();
        s.ClubId = q.value(2).toLongLong();
    }
    q.finish();
    return s;
}

void TouchEntity(TServerStore& aStore, qint64 aId, TDateTime aNow) {
    aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"RecVersion\" = ? WHERE \"Id\" = ?"), {aNow.Ms(), aId}).finish();
}

void WriteOutcome(TServerStore& aStore, qint64 aId, TProspectStatus aStatus, qint64 aReasonId) {
    const TDateTime now = NowOf(aStore);
    aStore
        .Run(QStringLiteral("UPDATE main.\"Prospec\" SET \"ProspectStatusId\" = ?, \"StatusRIdC\" = ?, \"LastActivity\" = ? "
                            "WHERE \"Id\" = ?"),
             {int(aStatus), aReasonId > 0 ? QVariant(aReasonId) : QVariant(), now.Ms(), aId})
        .finish();
    TouchEntity(aStore, aId, now);
}

// The refusal of a command on the deal, or empty when it may go on.
QString DealRefusal(const TProspecState& aState) {
    if (!aState.Found) return QStringLiteral("O prospect não existe.");
    if (aState.CustomId > 0) return QStringLiteral("O prospect já foi convertido em cliente.");
    return {};
}

// A link the client sent without a row (an empty object the editor keeps
// for its lookups) is no link.
template <typename T>
T* RowOrNone(T* aLinked) {
    return aLinked && TServerStore::KeyOf(aLinked) > 0 ? aLinked : nullptr;
}

// The prospect as the editor sends it. Its outcome, the reason for a loss
// and the member it became are not the editor's to change: an update keeps
// the stored ones (a stale editor cannot undo a conversion), a new prospect
// starts open.
QByteArray SaveProspec(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* p = dynamic_cast<TProspec*>(DecodeEntity(c.Arg(0), TProspec::StaticMeta, serializer));
    if (!p) throw BadRequest(QStringLiteral("Prospect em falta."));
    if (p->Name().trimmed().isEmpty()) return Refused(QStringLiteral("Indique o nome do prospect."), p->Id());
    p->SetSalemanId(RowOrNone(p->SalemanId()));
    p->SetStatusRIdS(RowOrNone(p->StatusRIdS()));
    p->SetClubId(RowOrNone(p->ClubId()));
    TObjectArena arena;
    if (p->Id() != 0) {
        const TProspecState stored = ReadState(c.Store, p->Id());
        if (!stored.Found) return Refused(QStringLiteral("O prospect já não existe."), p->Id());
        const TProspec* old = LoadAs<TProspec>(c.Store, p->Id(), arena);
        p->SetProspectStatusId(stored.Status);
        p->SetCustomId(Ref<TCustom>(arena, stored.CustomId));
        p->SetStatusRIdC(Ref<TStatusR>(arena, old ? TServerStore::KeyOf(old->StatusRIdC()) : 0));
        if (old) p->SetEntityCreatedDate(old->EntityCreatedDate());
    } else {
        p->SetProspectStatusId(int(TProspectStatus::psOpen));
        p->SetCustomId(nullptr);
        p->SetStatusRIdC(nullptr);
        if (p->EntityCreatedDate().IsZero()) p->SetEntityCreatedDate(NowOf(c.Store));
        if (!p->Guid().HasValue() || p->Guid().Value().isEmpty())
            p->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    }
    p->SetEntityTypeId(int(TEntityType::etProspec));
    p->SetLastActivity(NowOf(c.Store));
    return SaveAndAnswer(c, p);
}

QByteArray SetWin(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString refusal = DealRefusal(ReadState(c.Store, id)); !refusal.isEmpty()) return Refused(refusal, id);
    WriteOutcome(c.Store, id, TProspectStatus::psWin, 0);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

QByteArray SetLost(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const qint64 reasonId = c.Arg(1).Int;
    if (const QString refusal = DealRefusal(ReadState(c.Store, id)); !refusal.isEmpty()) return Refused(refusal, id);
    if (reasonId <= 0) return Refused(QStringLiteral("Selecione um motivo"), id);
    TObjectArena arena;
    const TStatusR* reason = LoadAs<TStatusR>(c.Store, reasonId, arena);
    if (!reason || reason->MemberStatusReasonId() != int(TMemberStatusReason::msrCancelationReason))
        return Refused(QStringLiteral("O motivo escolhido não é um motivo de perda de negócio."), id);
    WriteOutcome(c.Store, id, TProspectStatus::psLost, reasonId);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

QByteArray SetOpen(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString refusal = DealRefusal(ReadState(c.Store, id)); !refusal.isEmpty()) return Refused(refusal, id);
    WriteOutcome(c.Store, id, TProspectStatus::psOpen, 0);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// ---------------------------------------------------------------- follow-ups

constexpr int kTaskStatusOpen = int(TTaskXStatus::tstOpen);
constexpr int kTaskDone = int(TTaskXStatus::tstDone);

// A comment in the notes of a person, written by the caller.
void AddNote(TCallContext& c, qint64 aEntityId, qint64 aClubId, const QString& aText) {
    const TDateTime now = NowOf(c.Store);
    TObjectArena arena;
    auto* n = arena.Make<TNotAcc>();
    n->SetNotifTpId(kCommentNote);
    n->SetStNotifId(int(TStNotif::stnRead));
    n->SetNotifyDate(now);
    n->SetCreated(now);
    n->SetDescription(aText.left(140));
    n->SetEntityActionId(int(TEntityAction::eaNone));
    n->SetEntityId(Ref<TEntity>(arena, aEntityId));
    if (c.Session) {
        n->SetEntityIdOw(Ref<TEntity>(arena, c.Session->EntityId));
        n->SetUserXId(Ref<TUserX>(arena, c.Session->UserXId));
    }
    n->SetClubId(Ref<TClub>(arena, aClubId));
    c.Store.Save(n);
}

QString WithRemark(const QString& aWhat, const QString& aRemark) {
    return aRemark.isEmpty() ? aWhat + QLatin1Char('.') : aWhat + QStringLiteral(": ") + aRemark;
}

struct TOpenTask {
    qint64 Id = 0;
    qint64 RegardingId = 0;
    QString Refusal;
};

TOpenTask OpenTask(TServerStore& aStore, qint64 aId) {
    TOpenTask t;
    t.Id = aId;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"TaskStatusId\", \"EntityIdRB\" FROM \"TaskX\" WHERE \"Id\" = ?"), {aId});
    if (!q.next()) t.Refusal = QStringLiteral("O contacto já não existe.");
    else if (q.value(0).toInt() != kTaskStatusOpen) t.Refusal = QStringLiteral("O contacto já foi concluído.");
    else t.RegardingId = q.value(1).toLongLong();
    q.finish();
    return t;
}

// The prospect a follow-up is about: its last activity, and its next action
// (the follow-up's new day, or none once it is concluded).
void TouchProspec(TServerStore& aStore, qint64 aId, const QVariant& aNextAction) {
    const TDateTime now = NowOf(aStore);
    aStore
        .Run(QStringLiteral("UPDATE main.\"Prospec\" SET \"LastActivity\" = ?, \"NextAction\" = ? WHERE \"Id\" = ?"),
             {now.Ms(), aNextAction, aId})
        .finish();
    TouchEntity(aStore, aId, now);
}

QByteArray ConcludeFollowUp(TCallContext& c) {
    const TOpenTask task = OpenTask(c.Store, c.Arg(0).Int);
    if (!task.Refusal.isEmpty()) return Refused(task.Refusal, task.Id);
    const TDateTime now = NowOf(c.Store);
    c.Store
        .Run(QStringLiteral("UPDATE main.\"TaskX\" SET \"TaskStatusId\" = ?, \"TaskXStatusId\" = ?, \"Done\" = ?, \"RecVersion\" = ? "
                            "WHERE \"Id\" = ?"),
             {kTaskDone, kTaskDone, now.Ms(), now.Ms(), task.Id})
        .finish();
    if (task.RegardingId > 0) {
        AddNote(c, task.RegardingId, ReadState(c.Store, task.RegardingId).ClubId,
                WithRemark(QStringLiteral("Contacto concluído"), c.Arg(1).Text.trimmed()));
        TouchProspec(c.Store, task.RegardingId, QVariant());
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, task.Id);
}

QByteArray RescheduleFollowUp(TCallContext& c) {
    const TOpenTask task = OpenTask(c.Store, c.Arg(0).Int);
    if (!task.Refusal.isEmpty()) return Refused(task.Refusal, task.Id);
    const TArg& when = c.Arg(1);
    if (when.Null || when.Dt.IsZero()) return Refused(QStringLiteral("Indique a nova data do contacto."), task.Id);
    const TDateTime day = when.Dt.DatePart();
    if (day < NowOf(c.Store).DatePart())
        return Refused(QStringLiteral("A nova data do contacto não pode ser anterior a hoje."), task.Id);
    c.Store
        .Run(QStringLiteral("UPDATE main.\"TaskX\" SET \"Deadline\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
             {day.Ms(), NowOf(c.Store).Ms(), task.Id})
        .finish();
    if (task.RegardingId > 0) {
        const QString what = QStringLiteral("Contacto reagendado para %1")
                                 .arg(day.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
        AddNote(c, task.RegardingId, ReadState(c.Store, task.RegardingId).ClubId, WithRemark(what, c.Arg(2).Text.trimmed()));
        TouchProspec(c.Store, task.RegardingId, day.Ms());
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, task.Id);
}

// ---------------------------------------------------------------- lists

// The notes of a person (the prospect editor's notes tab): all of them for a
// negative status, else those of that status; newest first.
QByteArray NotesOfEntity(TCallContext& c) {
    QString where = QStringLiteral("\"EntityId\" = ?");
    QVariantList values{c.Arg(0).Int};
    if (c.Arg(1).Int >= 0) {
        where += QStringLiteral(" AND \"StNotifId\" = ?");
        values << c.Arg(1).Int;
    }
    QList<qint64> keys;
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT \"Id\" FROM \"Notify\" WHERE %1 ORDER BY \"NotifyDate\" DESC, \"Id\" DESC").arg(where), values);
    while (q.next()) keys << q.value(0).toLongLong();
    q.finish();
    TObjectArena arena;
    QList<TDBObject*> notes;
    for (qint64 key : keys)
        if (TDBObject* n = c.Store.Load(TNotAcc::StaticMeta, key, arena)) notes << n;
    return JsonOfList(notes);
}

}  // namespace

QString ProspectConversionRefusal(TServerStore& aStore, qint64 aProspecId) {
    if (aProspecId <= 0) return {};
    return DealRefusal(ReadState(aStore, aProspecId));
}

void LinkProspectToMember(TServerStore& aStore, qint64 aProspecId, qint64 aMemberId) {
    if (aProspecId <= 0 || aMemberId <= 0) return;
    const TDateTime now = NowOf(aStore);
    aStore
        .Run(QStringLiteral("UPDATE main.\"Prospec\" SET \"CustomId\" = ?, \"ProspectStatusId\" = ?, \"StatusRIdC\" = NULL, "
                            "\"LastActivity\" = ? WHERE \"Id\" = ?"),
             {aMemberId, int(TProspectStatus::psWin), now.Ms(), aProspecId})
        .finish();
    aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"ProspecId\" = ? WHERE \"Id\" = ?"), {aProspecId, aMemberId}).finish();
    TouchEntity(aStore, aProspecId, now);
    TouchEntity(aStore, aMemberId, now);
}

VANTOR_SERVER_METHODS(Prospects) {
    using A = TAccessRule;
    aMethods.Write("TSMProspec.SaveUpdateV2", A::Screen(kEditProspects), &SaveProspec);
    aMethods.Write("TSMProspec.SaveUpdate", A::Screen(kEditProspects), &SaveProspec);
    aMethods.Write("TSMProspec.SetWin", A::Screen(kEditProspects), &SetWin);
    aMethods.Write("TSMProspec.SetLost", A::Screen(kEditProspects), &SetLost);
    aMethods.Write("TSMProspec.SetOpen", A::Screen(kEditProspects), &SetOpen);
    // TSMTaskX.GetTaskXShortView (one category or all) is the members' activity area's.
    aMethods.Write("TSMTaskX.SetStatusDoneProspect", A::BackOffice(), &ConcludeFollowUp);
    aMethods.Write("TSMTaskX.RescheduleTaskXProspect", A::BackOffice(), &RescheduleFollowUp);
    aMethods.Read("TSMNotAcc.GetAllBy", A::BackOffice(), &NotesOfEntity);
}
