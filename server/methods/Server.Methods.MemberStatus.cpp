// The methods of a member's registration states: cancel (now, from a date
// or scheduled, one member or a batch), undo a cancellation, re-enrol,
// suspend between two dates and undo a suspension, each the operation of
// Server.MemberState for the signed-in login.

#include "Server.Generic.h"
#include "Server.MemberState.h"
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

QByteArray Answer(bool aSuccess, qint64 aId, const QString& aMessage = QString()) {
    return ResponseRecord(aSuccess, aSuccess ? TSysCRUDOperation::PUpdated : TSysCRUDOperation::PNone, aId, aMessage);
}

QByteArray Answer(const ServerMemberState::TResult& aResult, qint64 aId) { return Answer(aResult.Success, aId, aResult.Message); }

qint64 CallerOf(const TCallContext& c) { return c.Session ? c.Session->UserXId : 0; }

// Cancel(member, date, reason): date 0 cancels today, with every pending fee;
// a future date schedules the cancellation. A scheduled cancellation is
// replaced by the new one. The answer tells what it ended.
QByteArray MemberCancel(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    return Answer(ServerMemberState::CancelWithPlans(c.Store, id, c.Arg(1).Dt, c.Arg(2).Int, CallerOf(c)), id);
}

// BatchCancel(members, date, reason): each member cancelled as Cancel does.
// The reason must be a cancellation reason; a member of a club the caller
// may not open refuses the whole batch. One member's refusal is told and the
// others go on.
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
        // Whose records they are is looked up as stored: a denied club's is refused by name.
        TServerStore::TTrusted trusted(c.Store);
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT COALESCE(e.\"ClubId\", 0) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"Id\" = ?"),
                               {id});
        if (!q.Next()) return Refused(QStringLiteral("O cliente %1 não existe.").arg(id), id);
        if (q.Int(0) > 0 && !ServerPerPay::CallerMayActOnClub(c, q.Int(0))) return Refused(S(ServerPerPay::kNoClubPermission), id);
    }
    const TDateTime from = c.Arg(1).Dt.IsZero() ? TDateTime() : c.Arg(1).Dt.DatePart();
    int done = 0;
    int quotas = 0, kept = 0;
    QStringList refused;
    for (qint64 id : members) {
        const ServerMemberState::TCancelled r = ServerMemberState::CancelWithPlans(c.Store, id, from, reason, CallerOf(c));
        if (!r.Success) {
            refused << r.Message;
            continue;
        }
        ++done;
        quotas += r.Quotas;
        kept += r.QuotasKept;
    }
    refused.removeDuplicates();
    QString text = done == 1 ? QStringLiteral("Foi cancelada 1 inscrição") : QStringLiteral("Foram canceladas %1 inscrições").arg(done);
    text += ServerMemberState::QuotasEndedText(quotas, kept) + QLatin1Char('.');
    if (!refused.isEmpty()) text += QLatin1Char('\n') + refused.join(QLatin1Char('\n'));
    return ResponseRecord(done > 0, TSysCRUDOperation::PUpdated, 0, text);
}

// Undoes the last cancellation, in effect or scheduled, with what it ended
// of the member's plans and quotas; what cannot come back is named.
QByteArray MemberRevertCancel(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    ServerMemberState::TResult r = ServerMemberState::RevertCancel(c.Store, id);
    if (r.Success) r.Message = ServerMemberState::RestoreKept(c.Store, r.PeriodId).Text();
    return Answer(r, id);
}

// Enable(member, date, reason): re-enrols a cancelled (or never active)
// member from the date (0: today).
QByteArray MemberEnable(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    return Answer(ServerMemberState::Enable(c.Store, id, c.Arg(1).Dt, c.Arg(2).Int, CallerOf(c)), id);
}

// StandBy(member, first day, last day, reason): the suspension is a period
// of its own; the state before it comes back the day after its last day.
QByteArray MemberStandBy(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    return Answer(ServerMemberState::StandBy(c.Store, id, c.Arg(1).Dt, c.Arg(2).Dt, c.Arg(3).Int, CallerOf(c)), id);
}

// Undoes the suspension in effect or scheduled: its period and the return
// after it go, the period before it runs on.
QByteArray MemberRemoveStandBy(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    return Answer(ServerMemberState::RemoveStandBy(c.Store, id), id);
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
