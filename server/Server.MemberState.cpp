/*
 * Keeps a member's state as a history of dated periods in MbrStat and copies the state in effect
 * today to the member's MemberStatusId column. A change reads the history, refuses with a text for
 * the user or ends the last period and adds a new one, then stores the current state. Cancelling
 * with plans and suspending also change plans and quotas; what they did is noted in MbrStatKept
 * under the new period's key. RestoreKept reads those notes to undo the change, then deletes them.
 * A period that starts later reaches the column when ApplyDueStates runs or another change stores
 * the state.
 */
#include "Server.MemberState.h"

#include "Server.AreaKit.h"
#include "Server.PerPayRules.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"

#include "Enum.Translator.h"

#include <QDataStream>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

#include <algorithm>

using namespace ServerKit;

namespace ServerMemberState {

namespace {

QString DayText(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// One MbrStat row without its end: in the history a period lasts until the next row starts, so the
// start alone decides which one is in effect.
struct TPeriod {
    qint64 Id = 0;
    int State = 0;
    TDateTime Start;
};

// The member's history as of today: the rows by start, the one in effect
// and the first scheduled one.
struct THistory {
    QList<TPeriod> Rows;
    qsizetype Current = -1;    // the last row started by today
    qsizetype Scheduled = -1;  // the first row that starts after today
    int StoredState = 0;       // the member's column, while no row is in effect

    // The column answers both for an empty history and for one whose rows all start after today.
    int CurrentState() const { return Current >= 0 ? Rows.at(Current).State : StoredState; }
    int ScheduledState() const { return Scheduled >= 0 ? Rows.at(Scheduled).State : 0; }
    // The last row may be in effect or still scheduled. The pointer is into Rows, so it is good
    // only until the history is read again into the same variable.
    const TPeriod* Last() const { return Rows.isEmpty() ? nullptr : &Rows.last(); }
};

// aToday must be a whole day, since the starts are compared by their date part. With rows starting
// on 1, 10 and 20 March and aToday 12 March, Current is 1 (10 March) and Scheduled is 2 (20
// March). Of two rows with the same start, the one with the higher key comes last and wins. The
// result is a snapshot: after any write to MbrStat it has to be read again.
THistory ReadHistory(TServerStore& aStore, qint64 aMemberId, const TDateTime& aToday) {
    THistory h;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"MemberStatusId\", \"StartStatus\" FROM \"MbrStat\" WHERE \"MemberId\" = ? "
                                             "ORDER BY \"StartStatus\", \"Id\""),
                              {aMemberId});
    while (q.next()) h.Rows << TPeriod{q.value(0).toLongLong(), q.value(1).toInt(), TDateTime::FromMs(q.value(2).toLongLong())};
    q.finish();
    for (qsizetype i = 0; i < h.Rows.size(); ++i) {
        // Current moves on with each row already started, so it ends at the latest; Scheduled is
        // set once, so it stays at the earliest.
        if (h.Rows.at(i).Start.DatePart() <= aToday) h.Current = i;
        else if (h.Scheduled < 0) h.Scheduled = i;
    }
    QSqlQuery& s = aStore.Run(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {aMemberId});
    if (s.next()) h.StoredState = s.value(0).toInt();
    s.finish();
    return h;
}

// Ends a period, or reopens it when aEnd is a null QVariant, which writes NULL. The version is
// renewed with it.
void SetEnd(TServerStore& aStore, qint64 aRowId, const QVariant& aEnd) {
    aStore.Run(QStringLiteral("UPDATE main.\"MbrStat\" SET \"EndStatus\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {aEnd, aStore.Now().Ms(), aRowId})
        .finish();
}

void Remove(TServerStore& aStore, qint64 aRowId) { aStore.Run(QStringLiteral("DELETE FROM main.\"MbrStat\" WHERE \"Id\" = ?"), {aRowId}).finish(); }

// Adds one row and returns its key. A zero aEnd leaves the period open, and a reason or user of 0
// leaves that link unset. It neither ends the period before nor updates the member's column: the
// callers do both, the end first and the column last.
qint64 AddPeriod(TServerStore& aStore, qint64 aMemberId, int aState, TMemberRegistration aKind, const TDateTime& aStart, const TDateTime& aEnd,
               qint64 aReason, qint64 aUserXId) {
    TObjectArena arena;
    auto* row = arena.Make<TMbrStat>();
    row->SetMemberStatusId(aState);
    row->SetStartStatus(aStart);
    if (!aEnd.IsZero()) row->SetEndStatus(aEnd);
    row->SetMemberRegistrationId(int(aKind));
    row->SetCreated(aStore.Now());
    row->SetMemberId(Ref<TMember>(arena, aMemberId));
    if (aReason > 0) row->SetStatusRId(Ref<TStatusR>(arena, aReason));
    if (aUserXId > 0) row->SetUserXId(Ref<TUserX>(arena, aUserXId));
    return aStore.Save(row);
}

// After a change: the member's column follows the state in effect today.
void StoreCurrentState(TServerStore& aStore, qint64 aMemberId, const TDateTime& aToday) {
    // The history is read afresh, so this has to come after the last write to MbrStat. With no
    // period in effect, CurrentState gives back the column's own value and the update changes
    // nothing.
    const THistory h = ReadHistory(aStore, aMemberId, aToday);
    aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = ? WHERE \"Id\" = ?"), {h.CurrentState(), aMemberId}).finish();
}

// Drops the last row of the history and reopens the one before it.
void DropLast(TServerStore& aStore, const THistory& aHistory) {
    // The history must have at least one row, which the callers check first. The snapshot passed
    // in still holds the deleted row afterwards, so a caller that goes on working with the history
    // reads it again.
    const qsizetype n = aHistory.Rows.size();
    Remove(aStore, aHistory.Rows.at(n - 1).Id);
    if (n > 1) SetEnd(aStore, aHistory.Rows.at(n - 2).Id, QVariant());
}

// The member and the reason exist; a refusal's text otherwise.
QString CheckMember(TServerStore& aStore, qint64 aMemberId, qint64 aReason) {
    // A reason of 0 means none was given and is not looked up.
    if (!aStore.ClassOf(Meta("TMember"), aMemberId)) return QStringLiteral("O cliente %1 não existe.").arg(aMemberId);
    if (aReason > 0 && !aStore.ClassOf(Meta("TStatusR"), aReason)) return QStringLiteral("O motivo %1 não existe.").arg(aReason);
    return {};
}

// A change may not start before the period it ends.
QString CheckStart(const THistory& aHistory, const TDateTime& aDay) {
    // The last row counts even when it is only scheduled. With a last period from 10 March, 9
    // March is refused and 10 March accepted; an empty history accepts any day.
    const TPeriod* last = aHistory.Last();
    if (last && aDay < last->Start.DatePart())
        return QStringLiteral("A data indicada é anterior ao início do estado atual (%1).").arg(DayText(last->Start));
    return {};
}

TDateTime Today(TServerStore& aStore) { return aStore.Now().DatePart(); }

QString PendingMemberText() {
    return QStringLiteral("O cliente está pendente: passa a ativo quando a primeira quota do plano estiver paga.");
}

// A member without history gets the period of its state so far (active
// when it has none), so that undoing the change brings that state back.
void EnsureHistory(TServerStore& aStore, qint64 aMemberId, THistory& aHistory, const TDateTime& aDay, const TDateTime& aToday) {
    // Must run before the caller ends the last period, because a member without rows has none to
    // end until this adds one.
    if (!aHistory.Rows.isEmpty()) return;
    const int state = aHistory.StoredState == 0 ? kStateActive : aHistory.StoredState;
    // The earlier of the two days, so that the period starts neither after the change nor after
    // today. On 12 March, a change set for 20 March gives a period from 12 March, and one dated
    // back to 5 March gives a period from 5 March.
    AddPeriod(aStore, aMemberId, state, TMemberRegistration::mrNew, std::min(aDay, aToday), {}, 0, 0);
    // Read again so that the caller's Last() finds the row just added.
    aHistory = ReadHistory(aStore, aMemberId, aToday);
}

// A change's record of what it did to plans and quotas: one row each,
// with the quota's row as it was when the change removed it.
// A pack's open session a cancelled quota took along keeps its quota's key
// as its row.
enum TKept { kKeptPlanEnded = 1, kKeptQuotaRemoved = 2, kKeptQuotaSuspended = 3, kKeptSessionOpen = 4 };

// The kinds are stored as numbers in MbrStatKept, and this one is also known outside this enum by
// the constant compared here; the build stops if the two come apart.
static_assert(int(kKeptQuotaSuspended) == kKeptSuspendedQuota);

// Creates the table only where it is missing, so it can run before each use.
void EnsureKeptTable(TServerStore& aStore) { aStore.Run(KeptTableStatement()).finish(); }

// Notes one thing a change did, under the key of the period it made. Without a period or a
// reference there is nothing to undo later, and the call does nothing.
void Keep(TServerStore& aStore, qint64 aPeriodId, TKept aKind, qint64 aRefId, const QByteArray& aRow = {}) {
    if (aPeriodId <= 0 || aRefId <= 0) return;
    EnsureKeptTable(aStore);
    // The period, kind and reference form the primary key, so keeping the same thing twice
    // replaces the first note instead of failing. An aRow that is null is stored as NULL.
    aStore.Run(QStringLiteral("INSERT OR REPLACE INTO main.\"MbrStatKept\" (\"PeriodId\", \"Kind\", \"RefId\", \"Row\") VALUES (?, ?, ?, ?)"),
               {aPeriodId, int(aKind), aRefId, aRow.isNull() ? QVariant() : QVariant(aRow)})
        .finish();
}

// Sets the quota to standby and notes which suspension did it. The note is what later tells this
// quota from one suspended by hand, which RestoreKept and FollowSuspension leave alone.
void SuspendQuota(TServerStore& aStore, qint64 aPeriodId, qint64 aQuotaId) {
    aStore.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Changed\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
               {int(TPPState::ppsStandby), aStore.Now().Ms(), aStore.Now().Ms(), aQuotaId})
        .finish();
    Keep(aStore, aPeriodId, kKeptQuotaSuspended, aQuotaId);
}

// A plan's name, and a quota's as the quotas tab shows it.
QString PlanName(TServerStore& aStore, qint64 aPlan) {
    // A product that is gone still gets a name, made from its key: "plano 12".
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {aPlan});
    return q.Next() ? q.Text(0) : QStringLiteral("plano %1").arg(aPlan);
}

QString QuotaName(TServerStore& aStore, const QVariantMap& aRow) {
    // PerProdId names the plan when it is set, else ProductId, the same choice the queries here
    // make with COALESCE.
    const qint64 plan = aRow.value(QStringLiteral("PerProdId")).isNull() ? aRow.value(QStringLiteral("ProductId")).toLongLong()
                                                                          : aRow.value(QStringLiteral("PerProdId")).toLongLong();
    return QStringLiteral("%1 de %2").arg(PlanName(aStore, plan), DayText(TDateTime::FromMs(aRow.value(QStringLiteral("BeginDate")).toLongLong())));
}

// The bytes stay in the table until the change is undone, perhaps much later, so RowBytes and
// RowOf have to keep to the same stream format.
QByteArray RowBytes(const QVariantMap& aRow) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << aRow;
    return bytes;
}

QVariantMap RowOf(const QByteArray& aBytes) {
    QVariantMap row;
    QDataStream in(aBytes);
    in >> row;
    return row;
}

// The whole row by column name, or an empty map when the quota is gone. SELECT * takes whatever
// columns the table has, so BringBackQuota can insert the row again without a list of columns to
// keep up to date.
QVariantMap StoredQuotaRow(TServerStore& aStore, qint64 aQuotaId) {
    QVariantMap row;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT * FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuotaId});
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i), q.value(i));
    }
    q.finish();
    return row;
}

// A plan this change ended runs again; false when it is gone.
bool ReopenPlan(TServerStore& aStore, qint64 aEntPro, int& aCount) {
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"Canceled\", 0) FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {aEntPro});
    if (!q.Next()) return false;
    // Already running again by other means: nothing to do, and it is not counted as restored.
    if (q.Int(0) == 0) return true;
    // The date, the second date and the user of the cancellation are cleared with the flag, so no
    // trace of it stays on a running plan.
    aStore.Run(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 0, \"CanceledIn\" = NULL, \"CanceledIn2\" = NULL, \"UserXIdCa\" = NULL, "
                              "\"RecVersion\" = ? WHERE \"Id\" = ?"),
               {aStore.Now().Ms(), aEntPro})
        .finish();
    ++aCount;
    return true;
}

// A quota may not come back over another of the member's quotas of the same
// plan for any of its days: the member would be billed twice.
QString OverlapRefusal(TServerStore& aStore, qint64 aQuotaId, const QVariantMap& aRow, const QString& aName) {
    // The member and the plan are picked from the kept row as the query picks them from the stored
    // ones, so that like is compared with like.
    const QVariant member = aRow.value(QStringLiteral("MemberId")).isNull() ? aRow.value(QStringLiteral("EntityId")) : aRow.value(QStringLiteral("MemberId"));
    const QVariant plan = aRow.value(QStringLiteral("PerProdId")).isNull() ? aRow.value(QStringLiteral("ProductId")) : aRow.value(QStringLiteral("PerProdId"));
    // Two periods overlap when each begins no later than the other ends, both ends included. For a
    // kept quota of 1 to 31 March, one beginning on 31 March refuses it and one beginning on 1
    // April does not. Cancelled quotas and the quota itself do not count, and the earliest overlap
    // is the one named.
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT \"BeginDate\", \"EndDate\" FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? "
                                          "AND COALESCE(\"PerProdId\", \"ProductId\") = ? AND \"PPStateId\" <> ? AND \"Id\" <> ? "
                                          "AND \"BeginDate\" <= ? AND \"EndDate\" >= ? ORDER BY \"BeginDate\" LIMIT 1"),
                           {member, plan, int(TPPState::ppsCancel), aQuotaId, aRow.value(QStringLiteral("EndDate")), aRow.value(QStringLiteral("BeginDate"))});
    if (!q.Next()) return {};
    return QStringLiteral("A quota %1 não foi reposta: o cliente já tem a quota de %2 a %3 do mesmo plano.")
        .arg(aName, DayText(TDateTime::FromMs(q.Int(0))), DayText(TDateTime::FromMs(q.Int(1))));
}

// A quota this change removed comes back as it was: the row kept, or its
// state where a document kept the row (cancelled). Empty when done, else
// why not.
QString BringBackQuota(TServerStore& aStore, qint64 aQuotaId, const QVariantMap& aRow) {
    // The name comes from the kept row, since the stored one may be gone.
    const QString name = QuotaName(aStore, aRow);
    // Checked first, because it holds for both ways back: the row still stored as cancelled, and
    // the row inserted again.
    if (const QString why = OverlapRefusal(aStore, aQuotaId, aRow, name); !why.isEmpty()) return why;
    const QVariantMap now = StoredQuotaRow(aStore, aQuotaId);
    if (!now.isEmpty()) {
        // Any state but cancelled means someone has dealt with the quota since, and that later
        // work is not overwritten.
        if (now.value(QStringLiteral("PPStateId")).toInt() != int(TPPState::ppsCancel))
            return QStringLiteral("A quota %1 foi alterada entretanto.").arg(name);
        // Only the state is put back; the other columns keep what they hold now.
        aStore.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                   {aRow.value(QStringLiteral("PPStateId")), aStore.Now().Ms(), aQuotaId})
            .finish();
        return {};
    }
    // From here on the quota's row was deleted and has to be inserted again. A quota that belonged
    // to a member's plan needs that plan to be there still; one without a plan skips both checks.
    const QVariant plan = aRow.value(QStringLiteral("Ent_ProId"));
    if (!plan.isNull() && FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"Id\" = ?"), {plan}) == 0)
        return QStringLiteral("A quota %1: o plano já não existe.").arg(name);
    // The overlap check compares by product; this one looks for a live quota of the same Ent_Pro
    // row with the same first day, one billed again after the removal.
    if (!plan.isNull() && FirstKey(aStore,
                                   QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" = ? AND \"PPStateId\" <> ?"),
                                   {plan, aRow.value(QStringLiteral("BeginDate")), int(TPPState::ppsCancel)}) > 0)
        return QStringLiteral("A quota %1 já foi lançada de novo.").arg(name);
    QStringList columns, marks;
    QVariantList values;
    // The kept row includes its Id, so the quota returns under its old key and kept sessions that
    // name it match again. Columns, marks and values are filled in the same pass, which keeps them
    // in step. Only the version is new.
    for (auto it = aRow.cbegin(); it != aRow.cend(); ++it) {
        columns << QLatin1Char('"') + it.key() + QLatin1Char('"');
        marks << QStringLiteral("?");
        values << (it.key() == QStringLiteral("RecVersion") ? QVariant(aStore.Now().Ms()) : it.value());
    }
    aStore.Run(QStringLiteral("INSERT INTO main.\"PerPay\" (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))), values)
        .finish();
    return {};
}

}  // namespace

// The first period of a member; once there is any row in the history, the other changes apply
// instead. With a start after today no period is in effect yet, and the column keeps its value.
TResult Subscribe(TServerStore& aStore, qint64 aMemberId, int aState, const TDateTime& aStart, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, aMemberId, aReason); !why.isEmpty()) return {false, why};
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {aMemberId}) > 0)
        return {false, QStringLiteral("O cliente já está inscrito.")};
    AddPeriod(aStore, aMemberId, aState, TMemberRegistration::mrNew, aStart, {}, aReason, aUserXId);
    StoreCurrentState(aStore, aMemberId, Today(aStore));
    return {true, {}};
}

// Changes the history only; CancelWithPlans adds the plans and quotas. A suspension, in effect or
// scheduled, has to be undone first. A cancellation still scheduled is not refused but replaced by
// the new one.
TResult Cancel(TServerStore& aStore, qint64 id, const TDateTime& aDate, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, id, aReason); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    THistory h = ReadHistory(aStore, id, today);
    if (h.CurrentState() == kStateCancelled) return {false, QStringLiteral("O cliente já se encontra cancelado.")};
    if (h.CurrentState() == kStateSuspended) return {false, QStringLiteral("O cliente está suspenso. Para cancelar a inscrição, anule a suspensão.")};
    if (h.ScheduledState() == kStateSuspended)
        return {false, QStringLiteral("O cliente tem uma suspensão agendada. Para cancelar a inscrição, anule o agendamento da suspensão.")};
    const TDateTime day = aDate.IsZero() ? today : aDate.DatePart();
    qint64 replaced = 0;
    // The old cancellation has to go before CheckStart runs. With one scheduled for 31 March, a
    // new date of 20 March would otherwise be refused as earlier than the last period's start.
    if (h.ScheduledState() == kStateCancelled && h.Last() && h.Last()->State == kStateCancelled) {
        replaced = h.Last()->Id;
        DropLast(aStore, h);
        h = ReadHistory(aStore, id, today);
    }
    // The replaced key goes back with the refusal too: that cancellation is already dropped, and
    // CancelWithPlans has to restore what it had ended.
    if (const QString why = CheckStart(h, day); !why.isEmpty()) return {false, why, 0, replaced};
    EnsureHistory(aStore, id, h, day, today);
    // The period before ends on the very day the cancellation starts.
    if (const TPeriod* last = h.Last()) SetEnd(aStore, last->Id, day.Ms());
    const qint64 period = AddPeriod(aStore, id, kStateCancelled, TMemberRegistration::mrRenew, day, {}, aReason, aUserXId);
    StoreCurrentState(aStore, id, today);
    return {true,
            day > today ? QStringLiteral("Cancelamento agendado para %1.").arg(DayText(day))
                        : QStringLiteral("Inscrição cancelada a partir de %1.").arg(DayText(day)),
            period, replaced};
}

// Undoes the last cancellation, scheduled or in effect, in the history only. The plans and quotas
// it ended are still noted under the key returned in the answer, for RestoreKept to bring back.
TResult RevertCancel(TServerStore& aStore, qint64 id) {
    if (const QString why = CheckMember(aStore, id, 0); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    const THistory h = ReadHistory(aStore, id, today);
    if (!h.Last() || h.Last()->State != kStateCancelled) return {false, QStringLiteral("O cliente não está cancelado.")};
    const qint64 period = h.Last()->Id;
    DropLast(aStore, h);
    StoreCurrentState(aStore, id, today);
    return {true, {}, period};
}

TCancelled CancelWithPlans(TServerStore& aStore, qint64 aMember, const TDateTime& aDate, qint64 aReason, qint64 aUserXId) {
    TCancelled done;
    // Cancel fills the base part of the answer; the counts of plans and quotas are added below.
    static_cast<TResult&>(done) = Cancel(aStore, aMember, aDate, aReason, aUserXId);
    // Before the success check and before the plans are looked for. The plans the replaced
    // cancellation ended run again here, so the query below finds them and ends them at the new
    // date; after a refusal they simply stay restored.
    if (done.Replaced > 0) RestoreKept(aStore, done.Replaced);
    if (!done.Success) return done;
    // Without a date, from stays zero and is handed on like that to the plan and quota calls,
    // while day takes today for this method's own query.
    const TDateTime from = aDate.IsZero() ? TDateTime() : aDate.DatePart();
    const TDateTime day = from.IsZero() ? Today(aStore) : from;
    const qint64 period = done.PeriodId;
    // Runs for each quota about to go. It reads the stored row, so it must be called while the row
    // is still there, before it is deleted or cancelled.
    const auto keep = [&aStore, &done, period](qint64 aQuota) {
        // A quota a record names is kept, cancelled; any other is deleted.
        if (ServerPerPay::QuotaIsPointedAt(aStore, aQuota)) ++done.QuotasKept;
        KeepQuotaRemoved(aStore, period, aQuota);
    };
    // Plans already cancelled, or whose agreement ends on or before the cancellation day, are left
    // out: they need no ending, and noting them would make an undo reopen them.
    for (qint64 plan : AllKeys(aStore,
                               QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND COALESCE(\"Canceled\", 0) = 0 "
                                              "AND (\"EndOfAgreement\" IS NULL OR \"EndOfAgreement\" > ?) ORDER BY \"Id\""),
                               {aMember, day.Ms()})) {
        int dropped = 0;
        // Counts this plan's quotas apart, so that they are added to the total only when the
        // plan's own cancel succeeds.
        const auto count = [&keep, &dropped](qint64 aQuota) {
            keep(aQuota);
            ++dropped;
        };
        // A plan that could not be cancelled is skipped and the rest go on; it is neither counted
        // nor noted.
        if (!ServerPerPay::CancelMemberPlan(aStore, aUserXId, plan, from, count).Success) continue;
        KeepPlanEnded(aStore, period, plan);
        ++done.Plans;
        done.Quotas += dropped;
    }
    // Then the member's pending quotas that the plans did not take with them, such as those with
    // no plan or of a plan that had ended. They share the same callback, so they can be restored
    // as well.
    done.Quotas += ServerPerPay::DropPendingQuotas(aStore, aUserXId, QStringLiteral("COALESCE(q.\"MemberId\", q.\"EntityId\") = ?"), {aMember}, from, keep);
    done.Message += QLatin1Char(' ') + done.EndedText();
    return done;
}

// With 1 plan, 3 quotas and none kept: "Foi cancelado 1 plano e eliminadas 3 quotas."
QString TCancelled::EndedText() const {
    const QString text = Plans == 1 ? QStringLiteral("Foi cancelado 1 plano") : QStringLiteral("Foram cancelados %1 planos").arg(Plans);
    return text + QuotasEndedText(Quotas, QuotasKept) + QLatin1Char('.');
}

// The end of a sentence about plans, without its full stop. aQuotas includes the kept ones: with 3
// and 1 kept it gives ", eliminadas 2 quotas e cancelada 1 quota ligada a outros registos". A part
// whose count is 0 is left out, except that 0 of both reads " e eliminadas 0 quotas".
QString QuotasEndedText(int aQuotas, int aKept) {
    const int deleted = aQuotas - aKept;
    const QString gone = deleted == 1 ? QStringLiteral("eliminada 1 quota") : QStringLiteral("eliminadas %1 quotas").arg(deleted);
    const QString kept = aKept == 1 ? QStringLiteral("cancelada 1 quota ligada a outros registos")
                                    : QStringLiteral("canceladas %1 quotas ligadas a outros registos").arg(aKept);
    if (aKept == 0) return QStringLiteral(" e ") + gone;
    if (deleted == 0) return QStringLiteral(" e ") + kept;
    return QStringLiteral(", ") + gone + QStringLiteral(" e ") + kept;
}

// Looks only at the state in effect today. A scheduled cancellation passes here, and
// PlanStartRefusal weighs it against the plan's start.
QString PlanRefusal(TServerStore& aStore, qint64 aMember) {
    const TDateTime today = Today(aStore);
    const THistory h = ReadHistory(aStore, aMember, today);
    if (h.CurrentState() == kStateCancelled)
        return QStringLiteral("O cliente está cancelado. Para lhe adicionar planos, faça primeiro a reinscrição do cliente.");
    return {};
}

// The cancellation counts only as the last row: one followed by a new active period is history,
// and the answer then has Id 0.
TCancellation CancellationOf(TServerStore& aStore, qint64 aMember) {
    const TDateTime today = Today(aStore);
    const THistory h = ReadHistory(aStore, aMember, today);
    if (!h.Last() || h.Last()->State != kStateCancelled) return {};
    return {h.Last()->Id, h.Last()->Start.DatePart(), h.Last()->Start.DatePart() > today};
}

QString PlanStartRefusal(TServerStore& aStore, qint64 aMember, const QDate& aStart) {
    if (const QString refusal = PlanRefusal(aStore, aMember); !refusal.isEmpty()) return refusal;
    const TCancellation c = CancellationOf(aStore, aMember);
    // A cancellation in effect was refused above, so this one is still to come. If it is set for
    // 20 March, a plan may start on 19 March but not on the 20th.
    if (c.Id == 0 || aStart < c.Since.Date()) return {};
    return QStringLiteral("O cliente tem um cancelamento agendado para %1. Para lhe adicionar planos que comecem nessa data ou depois, "
                          "anule o agendamento do cancelamento.")
        .arg(DayText(c.Since));
}

// Unlike PlanRefusal, this lets a cancelled member be billed for the days before the cancellation.
// If that is on 20 March, a quota ending on the 19th passes and one ending on the 20th is refused.
QString BillingRefusal(TServerStore& aStore, qint64 aMember, const TDateTime& aEnd) {
    const TCancellation c = CancellationOf(aStore, aMember);
    // Cancelled with no cancellation in its history (a state set by hand): no day is known to bill up to.
    if (c.Id == 0) return PlanRefusal(aStore, aMember);
    if (aEnd.DatePart() < c.Since) return {};
    return c.Scheduled ? QStringLiteral("O cliente tem um cancelamento agendado para %1: as quotas não podem chegar a essa data.").arg(DayText(c.Since))
                       : QStringLiteral("O cliente está cancelado desde %1: as quotas não podem chegar a essa data.").arg(DayText(c.Since));
}

// Brings back a cancelled member, or one with no state yet, with a new active period. The other
// states have their own way out: a suspension is undone, and a pending member waits for the first
// quota to be paid.
TResult Enable(TServerStore& aStore, qint64 id, const TDateTime& aDate, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, id, aReason); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    const THistory h = ReadHistory(aStore, id, today);
    if (h.CurrentState() == kStateActive) return {false, QStringLiteral("O cliente já se encontra ativo.")};
    if (h.CurrentState() == kStateSuspended)
        return {false, QStringLiteral("O cliente está suspenso. Para voltar ao estado ativo, anule a suspensão.")};
    if (h.CurrentState() == kStatePending) return {false, PendingMemberText()};
    const TDateTime day = aDate.IsZero() ? today : aDate.DatePart();
    if (const QString why = CheckStart(h, day); !why.isEmpty()) return {false, why};
    // A member without history has no period to end and simply gets its first one below.
    if (const TPeriod* last = h.Last()) SetEnd(aStore, last->Id, day.Ms());
    AddPeriod(aStore, id, kStateActive, TMemberRegistration::mrRenew, day, {}, aReason, aUserXId);
    // With a later date the period is only scheduled, and the column keeps the state in effect
    // today.
    StoreCurrentState(aStore, id, today);
    return {true, {}};
}

// Writes the suspension and the return after it in one go, so that the member comes back without a
// further change. The pending quotas follow, and the answer carries the suspension's key, which
// RestoreKept needs to undo it.
TResult StandBy(TServerStore& aStore, qint64 id, const TDateTime& aBegin, const TDateTime& aEnd, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, id, aReason); !why.isEmpty()) return {false, why};
    if (aBegin.IsZero() || aEnd.IsZero()) return {false, QStringLiteral("Selecione as datas a utilizar na operação.")};
    const TDateTime begin = aBegin.DatePart();
    const TDateTime end = aEnd.DatePart();
    // The same day for both is allowed and makes a suspension of one day.
    if (end < begin) return {false, QStringLiteral("A data de fim da suspensão não pode ser anterior à data de início.")};
    const TDateTime today = Today(aStore);
    THistory h = ReadHistory(aStore, id, today);
    switch (h.CurrentState()) {
    case kStateCancelled: return {false, QStringLiteral("O cliente está cancelado. Não é possível aplicar uma suspensão.")};
    case kStateSuspended: return {false, QStringLiteral("O cliente já se encontra suspenso.")};
    default: break;
    }
    // A second suspension or a cancellation ahead would fall out of order with the two periods
    // added here, so either has to be undone first.
    if (h.ScheduledState() == kStateSuspended) return {false, QStringLiteral("O cliente já tem uma suspensão agendada.")};
    if (h.ScheduledState() == kStateCancelled)
        return {false, QStringLiteral("O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento.")};
    if (const QString why = CheckStart(h, begin); !why.isEmpty()) return {false, why};
    // A member without a state yet returns as active.
    const int before = h.CurrentState() == 0 ? kStateActive : h.CurrentState();
    EnsureHistory(aStore, id, h, begin, today);
    if (const TPeriod* last = h.Last()) SetEnd(aStore, last->Id, begin.Ms());
    // The suspension's end is its last day, included, while a period closed by SetEnd ends on the
    // day the next one starts. SuspensionOn counts on this.
    const qint64 period = AddPeriod(aStore, id, kStateSuspended, TMemberRegistration::mrStandBy, begin, end, aReason, aUserXId);
    // A suspension of 1 to 10 March is followed by a period from 11 March in the state held
    // before.
    AddPeriod(aStore, id, before, TMemberRegistration::mrRenew, end.AddDays(1), {}, 0, aUserXId);
    // After both rows, since a suspension dated wholly in the past leaves the return in effect
    // today.
    StoreCurrentState(aStore, id, today);
    // The pending quotas that begin within it are suspended with it; those
    // begun before it stay pending (the member had their first days), and
    // the answer names both.
    QStringList suspended;
    // The upper bound is the day after the end, left out, so a quota beginning at any hour of the
    // last day counts. For a suspension of 10 to 20 March, one beginning on 10 March is suspended.
    for (qint64 quota : AllKeys(aStore,
                                QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = ? "
                                               "AND \"BeginDate\" >= ? AND \"BeginDate\" < ? ORDER BY \"BeginDate\", \"Id\""),
                                {id, int(TPPState::ppsUnpaid), begin.Ms(), end.AddDays(1).Ms()})) {
        SuspendQuota(aStore, period, quota);
        suspended << QuotaName(aStore, StoredQuotaRow(aStore, quota));
    }
    QStringList left;
    // Begun before the suspension and still running on its first day. With the suspension from 10
    // March, a quota of 1 to 31 March is named here, and one that ended on 9 March is in neither
    // list.
    for (qint64 quota : AllKeys(aStore,
                                QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = ? "
                                               "AND \"BeginDate\" < ? AND \"EndDate\" >= ? ORDER BY \"BeginDate\", \"Id\""),
                                {id, int(TPPState::ppsUnpaid), begin.Ms(), begin.Ms()}))
        left << QuotaName(aStore, StoredQuotaRow(aStore, quota));
    QString text = QStringLiteral("Suspensão registada de %1 a %2.").arg(DayText(begin), DayText(end));
    // The singular text has one mark, filled by the list of names. The plural has its count filled
    // first, which leaves the last mark for the list, so the same final arg serves both.
    if (!suspended.isEmpty())
        text += (suspended.size() == 1 ? QStringLiteral(" Foi suspensa 1 quota pendente: %1.")
                                       : QStringLiteral(" Foram suspensas %1 quotas pendentes: %2.").arg(suspended.size()))
                    .arg(suspended.join(QStringLiteral(", ")));
    if (!left.isEmpty())
        text += (left.size() == 1 ? QStringLiteral(" Ficou pendente 1 quota que começa antes da suspensão: %1.")
                                  : QStringLiteral(" Ficaram pendentes %1 quotas que começam antes da suspensão: %2.").arg(left.size()))
                    .arg(left.join(QStringLiteral(", ")));
    return {true, text, period};
}

// Undoes what StandBy wrote, in reverse: the return period, the suspension, then the quotas.
TResult RemoveStandBy(TServerStore& aStore, qint64 id) {
    if (const QString why = CheckMember(aStore, id, 0); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    THistory h = ReadHistory(aStore, id, today);
    const qsizetype n = h.Rows.size();
    // StandBy leaves the suspension next to last, with the return after it; a suspension with
    // nothing after it is accepted as well.
    const bool last = n >= 1 && h.Rows.at(n - 1).State == kStateSuspended;
    const bool beforeLast = n >= 2 && h.Rows.at(n - 2).State == kStateSuspended;
    if (!last && !beforeLast) return {false, QStringLiteral("O cliente não está suspenso.")};
    // Read again after the drop, so that the suspension is now the last row, as the lines below
    // expect.
    if (beforeLast && !last) {
        DropLast(aStore, h);  // the return after the suspension
        h = ReadHistory(aStore, id, today);
    }
    // Taken before the row is deleted, because the notes on the quotas are stored under this key.
    const qint64 period = h.Rows.last().Id;
    DropLast(aStore, h);
    StoreCurrentState(aStore, id, today);
    // Sets back to pending the quotas this suspension had put on standby and which are still
    // there.
    const TRestored restored = RestoreKept(aStore, period);
    QString text = QStringLiteral("Suspensão anulada.");
    if (restored.Quotas > 0)
        text += restored.Quotas == 1 ? QStringLiteral(" Voltou a ficar pendente 1 quota.")
                                     : QStringLiteral(" Voltaram a ficar pendentes %1 quotas.").arg(restored.Quotas);
    for (const QString& missing : restored.Missing) text += QLatin1Char('\n') + missing;
    return {true, text, period};
}

// The member's earliest quota that is not cancelled, and whether it is settled. With no such quota
// the Id stays 0, which FirstQuotaLetsIn refuses.
TFirstQuota FirstQuotaOf(TServerStore& aStore, qint64 aMemberId) {
    TFirstQuota first;
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT q.\"Id\", q.\"BeginDate\", q.\"PPStateId\", q.\"Debit\", q.\"Credit\", q.\"DiscountPerPay\", "
                                          "COALESCE(p.\"CustomerDiscount\", 0) FROM \"PerPay\" q LEFT JOIN \"Product\" p ON p.\"Id\" = "
                                          "COALESCE(q.\"PerProdId\", q.\"ProductId\") WHERE COALESCE(q.\"MemberId\", q.\"EntityId\") = ? "
                                          "AND q.\"PPStateId\" <> ? ORDER BY q.\"BeginDate\", q.\"Id\" LIMIT 1"),
                           {aMemberId, int(TPPState::ppsCancel)});
    if (!q.Next()) return first;
    first.Id = q.Int(0);
    first.Begin = TDateTime::FromMs(q.Int(1));
    // Paid and authorized settle it outright. An unpaid one is worked out, because credit and
    // discounts may leave nothing to pay.
    switch (TPPState(q.Int(2))) {
    case TPPState::ppsPaid:
    case TPPState::ppsAuthorized: first.Settled = true; break;
    case TPPState::ppsUnpaid: {
        // The member's discount percentage is read only when the product allows it; otherwise it
        // is 0.
        const bool customerDiscount = q.Int(6) == 1;
        const double percent = customerDiscount ? ServerPerPay::MemberDiscountPercent(aStore, aMemberId) : 0.0;
        const ServerPerPay::TPending owed =
            ServerPerPay::PendingOf({q.Value(3).toDouble(), q.Value(4).toDouble(), q.Value(5).toDouble()}, percent, customerDiscount);
        // Compared in whole cents, so that a rounding remainder does not hold the member back:
        // 0.004 gives 0 and is settled, 0.01 gives 1 and is not.
        first.Settled = qRound64(owed.Pending * 100.0) <= 0;
        break;
    }
    default: break;  // suspended with the member
    }
    return first;
}

// A first quota paid ahead does not let the member in before its first day. Only the dates are
// compared, so the hour of aDay plays no part.
bool FirstQuotaLetsIn(const TFirstQuota& aQuota, const TDateTime& aDay) {
    return aQuota.Id > 0 && aQuota.Settled && aQuota.Begin.DatePart() <= aDay.DatePart();
}

// Turns pending members active once their first quota lets them in, and returns how many changed.
int ActivatePaidMembers(TServerStore& aStore, qint64 aUserXId) {
    const TDateTime today = Today(aStore);
    // The keys are collected before any member is changed, since the loop updates the very column
    // this query selects by.
    QList<qint64> pending;
    {
        // The literal state, so that the index of the pending members serves.
        static_assert(kStatePending == 2);
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"MemberStatusId\" = 2 ORDER BY \"Id\""));
        while (q.Next()) pending << q.Int(0);
    }
    int changed = 0;
    for (qint64 id : pending) {
        if (!FirstQuotaLetsIn(FirstQuotaOf(aStore, id), today)) continue;
        // A member with no history keeps its column, as at a change of day.
        const THistory h = ReadHistory(aStore, id, today);
        // The column may be behind the history; it is the period in effect that has to be pending.
        if (h.Current < 0 || h.CurrentState() != kStatePending) continue;
        const TPeriod& current = h.Rows.at(h.Current);
        // The reason noted on the pending period is carried over to the active one.
        qint64 reason = 0;
        {
            TServerStore::TQuery r(aStore, QStringLiteral("SELECT COALESCE(\"StatusRId\", 0) FROM \"MbrStat\" WHERE \"Id\" = ?"), {current.Id});
            if (r.Next()) reason = r.Int(0);
        }
        // The active period goes between the pending one and whatever is scheduled next. Pending
        // since 1 March, with a suspension from 20 March and the quota paid on 12 March, the
        // member is active from 12 to 20 March. With nothing scheduled the end is zero and the
        // period stays open.
        const qsizetype next = h.Current + 1;
        const TDateTime end = next < h.Rows.size() ? h.Rows.at(next).Start.DatePart() : TDateTime();
        SetEnd(aStore, current.Id, today.Ms());
        AddPeriod(aStore, id, kStateActive, TMemberRegistration::mrNew, today, end, reason, aUserXId);
        // The return after a suspension scheduled meanwhile is to the active state now.
        aStore.Run(QStringLiteral("UPDATE main.\"MbrStat\" SET \"MemberStatusId\" = ?, \"RecVersion\" = ? WHERE \"MemberId\" = ? AND \"StartStatus\" >= ? "
                                  "AND \"MemberStatusId\" = ?"),
                   {kStateActive, aStore.Now().Ms(), id, today.AddDays(1).Ms(), kStatePending})
            .finish();
        StoreCurrentState(aStore, id, today);
        ++changed;
    }
    return changed;
}

// Brings the columns up to the periods that have come due, for all members in one statement, then
// activates the paid ones. It gives the number of changes, so a member that turns pending and then
// active in one run counts twice.
int ApplyDueStates(TServerStore& aStore) {
    // The period in effect is the last one begun by the end of today, in
    // ReadHistory's order.
    const QString inEffect = QStringLiteral(
        "(SELECT s.\"MemberStatusId\" FROM \"MbrStat\" s WHERE s.\"MemberId\" = \"Member\".\"Id\" AND s.\"StartStatus\" < ? "
        "ORDER BY s.\"StartStatus\" DESC, s.\"Id\" DESC LIMIT 1)");
    // The start of tomorrow, left out by the query, which includes a period starting at any hour
    // of today just as ReadHistory does by comparing dates.
    const qint64 end = Today(aStore).AddDays(1).Ms();
    // The subquery stands three times in the statement, hence the day bound three times. IS NOT
    // NULL leaves alone the members with no period begun, and IS NOT, unlike <>, also updates a
    // column that is NULL.
    QSqlQuery& q = aStore.Run(
        QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = %1 WHERE %1 IS NOT NULL AND \"MemberStatusId\" IS NOT %1").arg(inEffect),
        {end, end, end});
    const int changed = q.numRowsAffected();
    q.finish();
    // Afterwards, because ActivatePaidMembers finds its members by the column: a period that turns
    // pending today has to be there first.
    return changed + ActivatePaidMembers(aStore);
}

// RefId is a plan's, a quota's or a session's key, depending on Kind. Row holds the quota's row
// for a removed quota and the quota's key for a session, and is NULL for the other kinds.
QString KeptTableStatement() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"MbrStatKept\" (\"PeriodId\" INTEGER NOT NULL, \"Kind\" INTEGER NOT NULL, "
                          "\"RefId\" INTEGER NOT NULL, \"Row\" BLOB, PRIMARY KEY (\"PeriodId\", \"Kind\", \"RefId\")) WITHOUT ROWID");
}

// No row is kept, because a cancelled plan stays in its table and ReopenPlan only has to clear its
// cancellation.
void KeepPlanEnded(TServerStore& aStore, qint64 aPeriodId, qint64 aEntProId) { Keep(aStore, aPeriodId, kKeptPlanEnded, aEntProId); }

// Has to be called before the quota is deleted or cancelled: afterwards its row, its old state and
// its open sessions could no longer be read. A quota already gone leaves no note.
void KeepQuotaRemoved(TServerStore& aStore, qint64 aPeriodId, qint64 aQuotaId) {
    const QVariantMap row = StoredQuotaRow(aStore, aQuotaId);
    if (row.isEmpty()) return;
    Keep(aStore, aPeriodId, kKeptQuotaRemoved, aQuotaId, RowBytes(row));
    // The pack's sessions not given yet, which a kept quota's cancel closes.
    for (qint64 session : AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"SessioX\" WHERE \"PerPayId\" = ? AND \"SessioXStatusId\" = ?"),
                                  {aQuotaId, int(TSessioXStatus::ssOpen)}))
        Keep(aStore, aPeriodId, kKeptSessionOpen, session, QByteArray::number(aQuotaId));
}

// Undoes what the change behind aPeriodId did to plans and quotas. What can't come back is named
// in Missing and does not stop the rest. The history is left to the callers.
TRestored RestoreKept(TServerStore& aStore, qint64 aPeriodId) {
    TRestored done;
    if (aPeriodId <= 0) return done;
    EnsureKeptTable(aStore);
    struct TRow {
        int Kind;
        qint64 Ref;
        QByteArray Row;
    };
    // Read out in full before the loop, which writes to the database as it goes.
    QList<TRow> rows;
    {
        // The order by kind matters. Plans come first, since a quota of a missing plan is refused,
        // and sessions come last, since they open only if their quota is back.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Kind\", \"RefId\", \"Row\" FROM \"MbrStatKept\" WHERE \"PeriodId\" = ? ORDER BY \"Kind\", \"RefId\""),
                               {aPeriodId});
        while (q.Next()) rows << TRow{int(q.Int(0)), q.Int(1), q.Value(2).toByteArray()};
    }
    for (const TRow& r : rows) {
        switch (r.Kind) {
        case kKeptPlanEnded:
            // ReopenPlan raises the count itself, and only for a plan it did reopen.
            if (!ReopenPlan(aStore, r.Ref, done.Plans)) done.Missing << QStringLiteral("O plano %1 já não existe.").arg(r.Ref);
            break;
        case kKeptQuotaRemoved:
            if (const QString why = BringBackQuota(aStore, r.Ref, RowOf(r.Row)); why.isEmpty()) ++done.Quotas;
            else done.Missing << why;
            break;
        case kKeptQuotaSuspended: {
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {r.Ref});
            if (!q.Next() || q.Int(0) != int(TPPState::ppsStandby)) break;  // paid, cancelled or gone meanwhile: left as it is
            aStore.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Changed\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                       {int(TPPState::ppsUnpaid), aStore.Now().Ms(), aStore.Now().Ms(), r.Ref})
                .finish();
            ++done.Quotas;
            break;
        }
        case kKeptSessionOpen: {
            // Open again only with its quota back, and where nobody closed it otherwise.
            const qint64 quota = r.Row.toLongLong();
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota});
            // The quota could not be restored, so its session stays closed.
            if (!q.Next() || q.Int(0) == int(TPPState::ppsCancel)) break;
            // The conditions on quota and state leave alone a session that was moved to another
            // quota or that has a state other than cancelled.
            aStore
                .Run(QStringLiteral("UPDATE main.\"SessioX\" SET \"SessioXStatusId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ? AND \"PerPayId\" = ? "
                                    "AND \"SessioXStatusId\" = ?"),
                     {int(TSessioXStatus::ssOpen), aStore.Now().Ms(), r.Ref, quota, int(TSessioXStatus::ssCanceled)})
                .finish();
            break;
        }
        default: break;
        }
    }
    // All the notes go, also those of what could not be restored, so a second call for the same
    // period finds nothing to do.
    aStore.Run(QStringLiteral("DELETE FROM main.\"MbrStatKept\" WHERE \"PeriodId\" = ?"), {aPeriodId}).finish();
    return done;
}

// Empty when there was nothing to restore. With no plans and 2 quotas it reads "Foram repostos 0
// planos e 2 quotas."; the reasons for what is missing follow, one to a line.
QString TRestored::Text() const {
    QString text;
    if (Plans > 0 || Quotas > 0) {
        text = Plans == 1 ? QStringLiteral("Foi reposto 1 plano") : QStringLiteral("Foram repostos %1 planos").arg(Plans);
        text += Quotas == 1 ? QStringLiteral(" e 1 quota.") : QStringLiteral(" e %1 quotas.").arg(Quotas);
    }
    if (!Missing.isEmpty()) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QStringLiteral("Não foi possível repor tudo:\n") + Missing.join(QLatin1Char('\n'));
    }
    return text;
}

// The suspension that covers aDay, or Id 0. It looks for a suspended row by its own dates, not for
// the state in effect, so it serves past and future days alike.
TSuspension SuspensionOn(TServerStore& aStore, qint64 aMemberId, const TDateTime& aDay) {
    TSuspension found;
    const TDateTime day = aDay.DatePart();
    // Both ends are included: a suspension of 10 to 20 March covers the 10th and the 20th but not
    // the 21st. A row without an end does not match, because a comparison with NULL is not true.
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT \"Id\", \"StartStatus\", \"EndStatus\" FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = ? "
                                          "AND \"StartStatus\" < ? AND \"EndStatus\" >= ? ORDER BY \"StartStatus\" DESC LIMIT 1"),
                           {aMemberId, kStateSuspended, day.AddDays(1).Ms(), day.Ms()});
    if (q.Next()) found = {q.Int(0), TDateTime::FromMs(q.Int(1)).DatePart(), TDateTime::FromMs(q.Int(2)).DatePart()};
    return found;
}

// Brings a quota's state in line with the suspension its first day, aBegin, falls in. An unpaid
// quota goes on standby within one, and a quota on standby moves to another suspension or becomes
// pending again.
void FollowSuspension(TServerStore& aStore, qint64 aMemberId, qint64 aQuotaId, const TDateTime& aBegin) {
    const TSuspension now = SuspensionOn(aStore, aMemberId, aBegin);
    // Stays -1 when the quota is gone, which matches neither state below, so nothing happens.
    int state = -1;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuotaId});
        if (q.Next()) state = int(q.Int(0));
    }
    if (state == int(TPPState::ppsUnpaid)) {
        if (now.Id > 0) SuspendQuota(aStore, now.Id, aQuotaId);
        return;
    }
    // A quota in any other state, such as paid or cancelled, does not follow the suspension.
    if (state != int(TPPState::ppsStandby)) return;
    EnsureKeptTable(aStore);
    // The suspension that put the quota on standby, or none when no note names it.
    const qint64 by = FirstKey(aStore, QStringLiteral("SELECT \"PeriodId\" FROM \"MbrStatKept\" WHERE \"Kind\" = ? AND \"RefId\" = ? LIMIT 1"),
                               {int(kKeptQuotaSuspended), aQuotaId});
    if (by <= 0 || by == now.Id) return;  // suspended by hand, or still within its suspension
    // The old note goes before a new one is added: the period is part of the key, so Keep would
    // leave both, and undoing the old suspension would then set the quota back to pending.
    aStore.Run(QStringLiteral("DELETE FROM main.\"MbrStatKept\" WHERE \"Kind\" = ? AND \"RefId\" = ?"), {int(kKeptQuotaSuspended), aQuotaId}).finish();
    if (now.Id > 0) {
        Keep(aStore, now.Id, kKeptQuotaSuspended, aQuotaId);
        return;
    }
    // Its first day is now outside any suspension. A quota moved from 15 to 25 March, with the
    // member suspended from 10 to 20 March, becomes pending again here.
    aStore.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Changed\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
               {int(TPPState::ppsUnpaid), aStore.Now().Ms(), aStore.Now().Ms(), aQuotaId})
        .finish();
}

// Tells why a quota beginning on aBegin can't be pending. It changes nothing, and the text is
// empty when no suspension covers that day.
QString PendingInSuspensionRefusal(TServerStore& aStore, qint64 aMemberId, const TDateTime& aBegin) {
    const TSuspension s = SuspensionOn(aStore, aMemberId, aBegin);
    if (s.Id <= 0) return QString();
    return QStringLiteral("A quota de %1 começa durante a suspensão do cliente (de %2 a %3) e fica suspensa com ela. Para a cobrar, anule a suspensão.")
        .arg(DayText(aBegin), DayText(s.Begin), DayText(s.End));
}

// Goes by the member's state on the day of the booking, not today's: a suspended member may be
// booked for a day after the return. Only suspended and cancelled refuse; a pending member passes.
QString BookingRefusal(TServerStore& aStore, qint64 aMember, const TDateTime& aAt, const QString& aWhat) {
    // The column is the answer for a member without any history, handed to StateAt for that case.
    const int stored = int(FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"MemberStatusId\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {aMember}));
    const int state = StateAt(aStore, aMember, aAt, stored);
    if (state != kStateSuspended && state != kStateCancelled) return QString();
    return QStringLiteral("O cliente está %1: não pode ser inscrito em %2.").arg(TEnumTranslator::Translate(TMemberStatus(state)).toLower(), aWhat);
}

// Reads the history as if aAt's day were today, so Current is the period in effect on that day, be
// it past or future.
int StateAt(TServerStore& aStore, qint64 aMemberId, const TDateTime& aAt, int aNoHistory) {
    const THistory h = ReadHistory(aStore, aMemberId, aAt.DatePart());
    if (h.Rows.isEmpty()) return aNoHistory;
    // A day before the first period gives 0. CurrentState is not used, as it would answer with
    // today's column for that day.
    return h.Current >= 0 ? h.Rows.at(h.Current).State : 0;
}

}  // namespace ServerMemberState
