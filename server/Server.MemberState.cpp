#include "Server.MemberState.h"

#include "Server.AreaKit.h"
#include "Server.PerPayRules.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace ServerMemberState {

namespace {

QString DayText(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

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

    int CurrentState() const { return Current >= 0 ? Rows.at(Current).State : StoredState; }
    int ScheduledState() const { return Scheduled >= 0 ? Rows.at(Scheduled).State : 0; }
    const TPeriod* Last() const { return Rows.isEmpty() ? nullptr : &Rows.last(); }
};

THistory ReadHistory(TServerStore& aStore, qint64 aMemberId, const TDateTime& aToday) {
    THistory h;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"MemberStatusId\", \"StartStatus\" FROM \"MbrStat\" WHERE \"MemberId\" = ? "
                                             "ORDER BY \"StartStatus\", \"Id\""),
                              {aMemberId});
    while (q.next()) h.Rows << TPeriod{q.value(0).toLongLong(), q.value(1).toInt(), TDateTime::FromMs(q.value(2).toLongLong())};
    q.finish();
    for (qsizetype i = 0; i < h.Rows.size(); ++i) {
        if (h.Rows.at(i).Start.DatePart() <= aToday) h.Current = i;
        else if (h.Scheduled < 0) h.Scheduled = i;
    }
    QSqlQuery& s = aStore.Run(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {aMemberId});
    if (s.next()) h.StoredState = s.value(0).toInt();
    s.finish();
    return h;
}

void SetEnd(TServerStore& aStore, qint64 aRowId, const QVariant& aEnd) {
    aStore.Run(QStringLiteral("UPDATE main.\"MbrStat\" SET \"EndStatus\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {aEnd, aStore.Now().Ms(), aRowId})
        .finish();
}

void Remove(TServerStore& aStore, qint64 aRowId) { aStore.Run(QStringLiteral("DELETE FROM main.\"MbrStat\" WHERE \"Id\" = ?"), {aRowId}).finish(); }

void AddPeriod(TServerStore& aStore, qint64 aMemberId, int aState, TMemberRegistration aKind, const TDateTime& aStart, const TDateTime& aEnd,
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
    aStore.Save(row);
}

// After a change: the member's column follows the state in effect today.
void StoreCurrentState(TServerStore& aStore, qint64 aMemberId, const TDateTime& aToday) {
    const THistory h = ReadHistory(aStore, aMemberId, aToday);
    aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = ? WHERE \"Id\" = ?"), {h.CurrentState(), aMemberId}).finish();
}

// Drops the last row of the history and reopens the one before it.
void DropLast(TServerStore& aStore, const THistory& aHistory) {
    const qsizetype n = aHistory.Rows.size();
    Remove(aStore, aHistory.Rows.at(n - 1).Id);
    if (n > 1) SetEnd(aStore, aHistory.Rows.at(n - 2).Id, QVariant());
}

// The member and the reason exist; a refusal's text otherwise.
QString CheckMember(TServerStore& aStore, qint64 aMemberId, qint64 aReason) {
    if (!aStore.ClassOf(Meta("TMember"), aMemberId)) return QStringLiteral("O cliente %1 não existe.").arg(aMemberId);
    if (aReason > 0 && !aStore.ClassOf(Meta("TStatusR"), aReason)) return QStringLiteral("O motivo %1 não existe.").arg(aReason);
    return {};
}

// A change may not start before the period it ends.
QString CheckStart(const THistory& aHistory, const TDateTime& aDay) {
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
    if (!aHistory.Rows.isEmpty()) return;
    const int state = aHistory.StoredState == 0 ? kStateActive : aHistory.StoredState;
    AddPeriod(aStore, aMemberId, state, TMemberRegistration::mrNew, std::min(aDay, aToday), {}, 0, 0);
    aHistory = ReadHistory(aStore, aMemberId, aToday);
}

}  // namespace

TResult Subscribe(TServerStore& aStore, qint64 aMemberId, int aState, const TDateTime& aStart, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, aMemberId, aReason); !why.isEmpty()) return {false, why};
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {aMemberId}) > 0)
        return {false, QStringLiteral("O cliente já está inscrito.")};
    AddPeriod(aStore, aMemberId, aState, TMemberRegistration::mrNew, aStart, {}, aReason, aUserXId);
    StoreCurrentState(aStore, aMemberId, Today(aStore));
    return {true, {}};
}

TResult Cancel(TServerStore& aStore, qint64 id, const TDateTime& aDate, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, id, aReason); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    THistory h = ReadHistory(aStore, id, today);
    if (h.CurrentState() == kStateCancelled) return {false, QStringLiteral("O cliente já se encontra cancelado.")};
    if (h.CurrentState() == kStateSuspended) return {false, QStringLiteral("O cliente está suspenso. Para cancelar a inscrição, anule a suspensão.")};
    if (h.ScheduledState() == kStateSuspended)
        return {false, QStringLiteral("O cliente tem uma suspensão agendada. Para cancelar a inscrição, anule o agendamento da suspensão.")};
    const TDateTime day = aDate.IsZero() ? today : aDate.DatePart();
    if (h.ScheduledState() == kStateCancelled && h.Last() && h.Last()->State == kStateCancelled) {
        DropLast(aStore, h);
        h = ReadHistory(aStore, id, today);
    }
    if (const QString why = CheckStart(h, day); !why.isEmpty()) return {false, why};
    EnsureHistory(aStore, id, h, day, today);
    if (const TPeriod* last = h.Last()) SetEnd(aStore, last->Id, day.Ms());
    AddPeriod(aStore, id, kStateCancelled, TMemberRegistration::mrRenew, day, {}, aReason, aUserXId);
    StoreCurrentState(aStore, id, today);
    return {true, day > today ? QStringLiteral("Cancelamento agendado para %1.").arg(DayText(day))
                              : QStringLiteral("Inscrição cancelada a partir de %1.").arg(DayText(day))};
}

TResult RevertCancel(TServerStore& aStore, qint64 id) {
    if (const QString why = CheckMember(aStore, id, 0); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    const THistory h = ReadHistory(aStore, id, today);
    if (!h.Last() || h.Last()->State != kStateCancelled) return {false, QStringLiteral("O cliente não está cancelado.")};
    DropLast(aStore, h);
    StoreCurrentState(aStore, id, today);
    return {true, {}};
}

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
    if (const TPeriod* last = h.Last()) SetEnd(aStore, last->Id, day.Ms());
    AddPeriod(aStore, id, kStateActive, TMemberRegistration::mrRenew, day, {}, aReason, aUserXId);
    StoreCurrentState(aStore, id, today);
    return {true, {}};
}

TResult StandBy(TServerStore& aStore, qint64 id, const TDateTime& aBegin, const TDateTime& aEnd, qint64 aReason, qint64 aUserXId) {
    if (const QString why = CheckMember(aStore, id, aReason); !why.isEmpty()) return {false, why};
    if (aBegin.IsZero() || aEnd.IsZero()) return {false, QStringLiteral("Selecione as datas a utilizar na operação.")};
    const TDateTime begin = aBegin.DatePart();
    const TDateTime end = aEnd.DatePart();
    if (end < begin) return {false, QStringLiteral("A data de fim da suspensão não pode ser anterior à data de início.")};
    const TDateTime today = Today(aStore);
    THistory h = ReadHistory(aStore, id, today);
    switch (h.CurrentState()) {
    case kStateCancelled: return {false, QStringLiteral("O cliente está cancelado. Não é possível aplicar uma suspensão.")};
    case kStateSuspended: return {false, QStringLiteral("O cliente já se encontra suspenso.")};
    default: break;
    }
    if (h.ScheduledState() == kStateSuspended) return {false, QStringLiteral("O cliente já tem uma suspensão agendada.")};
    if (h.ScheduledState() == kStateCancelled)
        return {false, QStringLiteral("O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento.")};
    if (const QString why = CheckStart(h, begin); !why.isEmpty()) return {false, why};
    // A member without a state yet returns as active.
    const int before = h.CurrentState() == 0 ? kStateActive : h.CurrentState();
    EnsureHistory(aStore, id, h, begin, today);
    if (const TPeriod* last = h.Last()) SetEnd(aStore, last->Id, begin.Ms());
    AddPeriod(aStore, id, kStateSuspended, TMemberRegistration::mrStandBy, begin, end, aReason, aUserXId);
    AddPeriod(aStore, id, before, TMemberRegistration::mrRenew, end.AddDays(1), {}, 0, aUserXId);
    StoreCurrentState(aStore, id, today);
    return {true, QStringLiteral("Suspensão registada de %1 a %2.").arg(DayText(begin), DayText(end))};
}

TResult RemoveStandBy(TServerStore& aStore, qint64 id) {
    if (const QString why = CheckMember(aStore, id, 0); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(aStore);
    THistory h = ReadHistory(aStore, id, today);
    const qsizetype n = h.Rows.size();
    const bool last = n >= 1 && h.Rows.at(n - 1).State == kStateSuspended;
    const bool beforeLast = n >= 2 && h.Rows.at(n - 2).State == kStateSuspended;
    if (!last && !beforeLast) return {false, QStringLiteral("O cliente não está suspenso.")};
    if (beforeLast && !last) {
        DropLast(aStore, h);  // the return after the suspension
        h = ReadHistory(aStore, id, today);
    }
    DropLast(aStore, h);
    StoreCurrentState(aStore, id, today);
    return {true, QStringLiteral("Suspensão anulada.")};
}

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
    switch (TPPState(q.Int(2))) {
    case TPPState::ppsPaid:
    case TPPState::ppsAuthorized: first.Settled = true; break;
    case TPPState::ppsUnpaid: {
        const bool customerDiscount = q.Int(6) == 1;
        const double percent = customerDiscount ? ServerPerPay::MemberDiscountPercent(aStore, aMemberId) : 0.0;
        const ServerPerPay::TPending owed =
            ServerPerPay::PendingOf({q.Value(3).toDouble(), q.Value(4).toDouble(), q.Value(5).toDouble()}, percent, customerDiscount);
        first.Settled = qRound64(owed.Pending * 100.0) <= 0;
        break;
    }
    default: break;  // suspended with the member
    }
    return first;
}

bool FirstQuotaLetsIn(const TFirstQuota& aQuota, const TDateTime& aDay) {
    return aQuota.Id > 0 && aQuota.Settled && aQuota.Begin.DatePart() <= aDay.DatePart();
}

int ActivatePaidMembers(TServerStore& aStore, qint64 aUserXId) {
    const TDateTime today = Today(aStore);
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
        if (h.Current < 0 || h.CurrentState() != kStatePending) continue;
        const TPeriod& current = h.Rows.at(h.Current);
        qint64 reason = 0;
        {
            TServerStore::TQuery r(aStore, QStringLiteral("SELECT COALESCE(\"StatusRId\", 0) FROM \"MbrStat\" WHERE \"Id\" = ?"), {current.Id});
            if (r.Next()) reason = r.Int(0);
        }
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

int ApplyDueStates(TServerStore& aStore) {
    // The period in effect is the last one begun by the end of today, in
    // ReadHistory's order.
    const QString inEffect = QStringLiteral(
        "(SELECT s.\"MemberStatusId\" FROM \"MbrStat\" s WHERE s.\"MemberId\" = \"Member\".\"Id\" AND s.\"StartStatus\" < ? "
        "ORDER BY s.\"StartStatus\" DESC, s.\"Id\" DESC LIMIT 1)");
    const qint64 end = Today(aStore).AddDays(1).Ms();
    QSqlQuery& q = aStore.Run(
        QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = %1 WHERE %1 IS NOT NULL AND \"MemberStatusId\" IS NOT %1").arg(inEffect),
        {end, end, end});
    const int changed = q.numRowsAffected();
    q.finish();
    return changed + ActivatePaidMembers(aStore);
}

int StateAt(TServerStore& aStore, qint64 aMemberId, const TDateTime& aAt, int aNoHistory) {
    const THistory h = ReadHistory(aStore, aMemberId, aAt.DatePart());
    if (h.Rows.isEmpty()) return aNoHistory;
    return h.Current >= 0 ? h.Rows.at(h.Current).State : 0;
}

}  // namespace ServerMemberState
