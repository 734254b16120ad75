// A member's registration states: cancel (now, from a date or scheduled),
// undo a cancellation, re-enrol, suspend between two dates and undo a
// suspension. The history rows (MbrStat) are periods ordered by their start;
// a row that starts after today is a scheduled change. The member's own
// status column always holds the state in effect today, which is what the
// headers and lists show.

#include "Server.Generic.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.PerPayRules.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

constexpr int kStateSuspended = 3;

QByteArray Answer(bool aSuccess, qint64 aId, const QString& aMessage = QString()) {
    return ResponseRecord(aSuccess, aSuccess ? TSysCRUDOperation::PUpdated : TSysCRUDOperation::PNone, aId, aMessage);
}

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

    int CurrentState() const {
        return Current >= 0 ? Rows.at(Current).State : StoredState;
    }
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
    aStore.Run(QStringLiteral("UPDATE \"MbrStat\" SET \"EndStatus\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
               {aEnd, aStore.Now().Ms(), aRowId})
        .finish();
}

void Remove(TServerStore& aStore, qint64 aRowId) {
    aStore.Run(QStringLiteral("DELETE FROM \"MbrStat\" WHERE \"Id\" = ?"), {aRowId}).finish();
}

void AddPeriod(TCallContext& c, qint64 aMemberId, int aState, TMemberRegistration aKind, const TDateTime& aStart,
               const TDateTime& aEnd, qint64 aReason) {
    TObjectArena arena;
    auto* row = arena.Make<TMbrStat>();
    row->SetMemberStatusId(aState);
    row->SetStartStatus(aStart);
    if (!aEnd.IsZero()) row->SetEndStatus(aEnd);
    row->SetMemberRegistrationId(int(aKind));
    row->SetCreated(c.Store.Now());
    auto* member = arena.Make<TMember>();
    member->SetId(aMemberId);
    row->SetMemberId(member);
    if (aReason > 0) {
        auto* reason = arena.Make<TStatusR>();
        reason->SetId(aReason);
        row->SetStatusRId(reason);
    }
    if (c.Session && c.Session->UserXId > 0) {
        auto* user = arena.Make<TUserX>();
        user->SetId(c.Session->UserXId);
        row->SetUserXId(user);
    }
    c.Store.Save(row);
}

// After a change: the member's column follows the state in effect today.
void StoreCurrentState(TCallContext& c, qint64 aMemberId, const TDateTime& aToday) {
    const THistory h = ReadHistory(c.Store, aMemberId, aToday);
    c.Store.Run(QStringLiteral("UPDATE \"Member\" SET \"MemberStatusId\" = ? WHERE \"Id\" = ?"), {h.CurrentState(), aMemberId})
        .finish();
}

// Drops the last row of the history and reopens the one before it.
void DropLast(TServerStore& aStore, const THistory& aHistory) {
    const qsizetype n = aHistory.Rows.size();
    Remove(aStore, aHistory.Rows.at(n - 1).Id);
    if (n > 1) SetEnd(aStore, aHistory.Rows.at(n - 2).Id, QVariant());
}

// The member and the reason exist; a refusal's text otherwise.
QString CheckMember(TCallContext& c, qint64 aMemberId, qint64 aReason) {
    if (!c.Store.ClassOf(Meta("TMember"), aMemberId)) return QStringLiteral("O cliente %1 não existe.").arg(aMemberId);
    if (aReason > 0 && !c.Store.ClassOf(Meta("TStatusR"), aReason)) return QStringLiteral("O motivo %1 não existe.").arg(aReason);
    return {};
}

// A change may not start before the period it ends.
QString CheckStart(const THistory& aHistory, const TDateTime& aDay) {
    const TPeriod* last = aHistory.Last();
    if (last && aDay < last->Start.DatePart())
        return QStringLiteral("A data indicada é anterior ao início do estado atual (%1).").arg(DayText(last->Start));
    return {};
}

TDateTime Today(TCallContext& c) { return c.Store.Now().DatePart(); }

// A member without history gets the period of its state so far (active
// when it has none), so that undoing the change brings that state back.
void EnsureHistory(TCallContext& c, qint64 aMemberId, THistory& aHistory, const TDateTime& aDay, const TDateTime& aToday) {
    if (!aHistory.Rows.isEmpty()) return;
    const int state = aHistory.StoredState == 0 ? kStateActive : aHistory.StoredState;
    AddPeriod(c, aMemberId, state, TMemberRegistration::mrNew, std::min(aDay, aToday), {}, 0);
    aHistory = ReadHistory(c.Store, aMemberId, aToday);
}

// Cancel(member, date, reason): date 0 cancels today, with every pending fee;
// a future date schedules the cancellation. A scheduled cancellation is
// replaced by the new one.
struct TCancelled {
    bool Success = false;
    QString Message;
};

TCancelled CancelOne(TCallContext& c, qint64 id, const TDateTime& aDate, qint64 aReason) {
    if (const QString why = CheckMember(c, id, aReason); !why.isEmpty()) return {false, why};
    const TDateTime today = Today(c);
    THistory h = ReadHistory(c.Store, id, today);
    if (h.CurrentState() == kStateCancelled) return {false, QStringLiteral("O cliente já se encontra cancelado.")};
    if (h.CurrentState() == kStateSuspended) return {false, QStringLiteral("O cliente está suspenso. Para cancelar a inscrição, anule a suspensão.")};
    if (h.ScheduledState() == kStateSuspended)
        return {false, QStringLiteral("O cliente tem uma suspensão agendada. Para cancelar a inscrição, anule o agendamento da suspensão.")};
    const TDateTime day = aDate.IsZero() ? today : aDate.DatePart();
    if (h.ScheduledState() == kStateCancelled && h.Last() && h.Last()->State == kStateCancelled) {
        DropLast(c.Store, h);
        h = ReadHistory(c.Store, id, today);
    }
    if (const QString why = CheckStart(h, day); !why.isEmpty()) return {false, why};
    EnsureHistory(c, id, h, day, today);
    if (const TPeriod* last = h.Last()) SetEnd(c.Store, last->Id, day.Ms());
    AddPeriod(c, id, kStateCancelled, TMemberRegistration::mrRenew, day, {}, aReason);
    StoreCurrentState(c, id, today);
    return {true, day > today ? QStringLiteral("Cancelamento agendado para %1.").arg(DayText(day))
                              : QStringLiteral("Inscrição cancelada a partir de %1.").arg(DayText(day))};
}

QByteArray MemberCancel(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const TCancelled r = CancelOne(c, id, c.Arg(1).Dt, c.Arg(2).Int);
    return Answer(r.Success, id, r.Message);
}

// BatchCancel(members, date, reason): each member cancelled as Cancel does,
// its plans cancelled with their pending quotas from the date (date 0:
// today, and every pending quota, past ones too). The reason must be a
// cancellation reason; a member of a club the caller may not open refuses
// the whole batch. One member's refusal is told and the others go on.
QByteArray MemberBatchCancel(TCallContext& c) {
    const QList<qint64> members = ArgDistinctIds(c.Arg(0));
    if (members.isEmpty()) return Refused(QStringLiteral("Selecione pelo menos um cliente."));
    const qint64 reason = c.Arg(2).Int;
    {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"MemberStatusReasonId\" FROM \"StatusR\" WHERE \"Id\" = ?"), {reason});
        if (reason <= 0) return Refused(QStringLiteral("Insira o motivo de cancelamento."));
        if (!q.Next() || q.Int(0) != int(TMemberStatusReason::msrCancelationReason))
            return Refused(QStringLiteral("O motivo escolhido não é um motivo de cancelamento."));
    }
    for (qint64 id : members) {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT COALESCE(e.\"ClubId\", 0) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"Id\" = ?"),
                               {id});
        if (!q.Next()) return Refused(QStringLiteral("O cliente %1 não existe.").arg(id), id);
        if (q.Int(0) > 0 && !ServerPerPay::CallerMayActOnClub(c, q.Int(0))) return Refused(S(ServerPerPay::kNoClubPermission), id);
    }
    const TDateTime from = c.Arg(1).Dt.IsZero() ? TDateTime() : c.Arg(1).Dt.DatePart();
    int done = 0, quotas = 0;
    QStringList refused;
    for (qint64 id : members) {
        const TCancelled r = CancelOne(c, id, from, reason);
        if (!r.Success) {
            refused << r.Message;
            continue;
        }
        ++done;
        // Its plans end with the registration; then the quotas of no plan.
        for (qint64 plan : AllKeys(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND COALESCE(\"Canceled\", 0) = 0"), {id})) {
            const int before = int(FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = ?"),
                                            {plan, int(TPPState::ppsUnpaid)}));
            if (ServerPerPay::CancelMemberPlan(c, plan, from).Success)
                quotas += before - int(FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = ?"),
                                                {plan, int(TPPState::ppsUnpaid)}));
        }
        quotas += ServerPerPay::DropPendingQuotas(c, QStringLiteral("COALESCE(q.\"MemberId\", q.\"EntityId\") = ?"), {id}, from);
    }
    refused.removeDuplicates();
    QString text = done == 1 ? QStringLiteral("Foi cancelada 1 inscrição") : QStringLiteral("Foram canceladas %1 inscrições").arg(done);
    text += quotas == 1 ? QStringLiteral(" e eliminada 1 quota pendente.") : QStringLiteral(" e eliminadas %1 quotas pendentes.").arg(quotas);
    if (!refused.isEmpty()) text += QLatin1Char('\n') + refused.join(QLatin1Char('\n'));
    return ResponseRecord(done > 0, TSysCRUDOperation::PUpdated, 0, text);
}

// Undoes the last cancellation, in effect or scheduled.
QByteArray MemberRevertCancel(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString why = CheckMember(c, id, 0); !why.isEmpty()) return Answer(false, id, why);
    const TDateTime today = Today(c);
    const THistory h = ReadHistory(c.Store, id, today);
    if (!h.Last() || h.Last()->State != kStateCancelled) return Answer(false, id, QStringLiteral("O cliente não está cancelado."));
    DropLast(c.Store, h);
    StoreCurrentState(c, id, today);
    return Answer(true, id);
}

// Enable(member, date, reason): re-enrols a cancelled (or never active)
// member from the date (0: today).
QByteArray MemberEnable(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString why = CheckMember(c, id, c.Arg(2).Int); !why.isEmpty()) return Answer(false, id, why);
    const TDateTime today = Today(c);
    const THistory h = ReadHistory(c.Store, id, today);
    if (h.CurrentState() == kStateActive)
        return Answer(false, id, QStringLiteral("O cliente já se encontra ativo."));
    if (h.CurrentState() == kStateSuspended)
        return Answer(false, id, QStringLiteral("O cliente está suspenso. Para voltar ao estado ativo, anule a suspensão."));
    const TDateTime day = c.Arg(1).Dt.IsZero() ? today : c.Arg(1).Dt.DatePart();
    if (const QString why = CheckStart(h, day); !why.isEmpty()) return Answer(false, id, why);
    if (const TPeriod* last = h.Last()) SetEnd(c.Store, last->Id, day.Ms());
    AddPeriod(c, id, kStateActive, TMemberRegistration::mrRenew, day, {}, c.Arg(2).Int);
    StoreCurrentState(c, id, today);
    return Answer(true, id);
}

// StandBy(member, first day, last day, reason): the suspension is a period
// of its own; the state before it comes back the day after its last day.
QByteArray MemberStandBy(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString why = CheckMember(c, id, c.Arg(3).Int); !why.isEmpty()) return Answer(false, id, why);
    const TDateTime begin = c.Arg(1).Dt.DatePart();
    const TDateTime end = c.Arg(2).Dt.DatePart();
    if (c.Arg(1).Dt.IsZero() || c.Arg(2).Dt.IsZero()) return Answer(false, id, QStringLiteral("Selecione as datas a utilizar na operação."));
    if (end < begin)
        return Answer(false, id, QStringLiteral("A data de fim da suspensão não pode ser anterior à data de início."));
    const TDateTime today = Today(c);
    THistory h = ReadHistory(c.Store, id, today);
    switch (h.CurrentState()) {
    case kStateCancelled:
        return Answer(false, id, QStringLiteral("O cliente está cancelado. Não é possível aplicar uma suspensão."));
    case kStateSuspended:
        return Answer(false, id, QStringLiteral("O cliente já se encontra suspenso."));
    default:
        break;
    }
    if (h.ScheduledState() == kStateSuspended) return Answer(false, id, QStringLiteral("O cliente já tem uma suspensão agendada."));
    if (h.ScheduledState() == kStateCancelled)
        return Answer(false, id,
                      QStringLiteral("O cliente tem um cancelamento agendado. Para suspender, anule o agendamento do cancelamento."));
    if (const QString why = CheckStart(h, begin); !why.isEmpty()) return Answer(false, id, why);
    // A member without a state yet returns as active.
    const int before = h.CurrentState() == 0 ? kStateActive : h.CurrentState();
    EnsureHistory(c, id, h, begin, today);
    if (const TPeriod* last = h.Last()) SetEnd(c.Store, last->Id, begin.Ms());
    AddPeriod(c, id, kStateSuspended, TMemberRegistration::mrStandBy, begin, end, c.Arg(3).Int);
    AddPeriod(c, id, before, TMemberRegistration::mrRenew, end.AddDays(1), {}, 0);
    StoreCurrentState(c, id, today);
    return Answer(true, id, QStringLiteral("Suspensão registada de %1 a %2.").arg(DayText(begin), DayText(end)));
}

// Undoes the suspension in effect or scheduled: its period and the return
// after it go, the period before it runs on.
QByteArray MemberRemoveStandBy(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString why = CheckMember(c, id, 0); !why.isEmpty()) return Answer(false, id, why);
    const TDateTime today = Today(c);
    THistory h = ReadHistory(c.Store, id, today);
    const qsizetype n = h.Rows.size();
    const bool last = n >= 1 && h.Rows.at(n - 1).State == kStateSuspended;
    const bool beforeLast = n >= 2 && h.Rows.at(n - 2).State == kStateSuspended;
    if (!last && !beforeLast) return Answer(false, id, QStringLiteral("O cliente não está suspenso."));
    if (beforeLast && !last) {
        DropLast(c.Store, h);  // the return after the suspension
        h = ReadHistory(c.Store, id, today);
    }
    DropLast(c.Store, h);
    StoreCurrentState(c, id, today);
    return Answer(true, id, QStringLiteral("Suspensão anulada."));
}

}  // namespace

VANTOR_SERVER_METHODS(MemberStatus) {
    using A = TAccessRule;
    aMethods.Write("TSMMember.Cancel", A::Screen(kEditMembers), &MemberCancel);
    aMethods.Write("TSMMember.BatchCancel", A::Screen(53), &MemberBatchCancel);
    aMethods.Write("TSMMember.RevertCancel", A::Screen(kEditMembers), &MemberRevertCancel);
    aMethods.Write("TSMMember.Enable", A::Screen(kEditMembers), &MemberEnable);
    aMethods.Write("TSMMember.StandBy", A::Screen(kEditMembers), &MemberStandBy);
    aMethods.Write("TSMMember.RemoveStandBy", A::Screen(kEditMembers), &MemberRemoveStandBy);
}
