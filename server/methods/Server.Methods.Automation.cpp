// The automations: their lists and the detailed read (actions with their
// templates and the task templates' categories), the save of the actions
// (the automation's own columns stay as stored), and a run on demand.
//
// Templates and actions: a template sent with id 0 is made for its action
// and belongs to it (CronActTemplat says so); one sent with an id names a
// stored template, which the save never rewrites. Removing an action removes
// only a template it owns.

#include "Server.AreaKit.h"
#include "Server.Automation.h"
#include "Server.Generic.h"
#include "Server.Messaging.h"
#include "Server.Methods.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"

#include <QSet>

using namespace ServerKit;

namespace {

constexpr quint16 kAutomationScreen = 1050;

// A stored template whole (its most derived class), a task template with its category.
TTemplat* AutomationTemplat(TServerStore& aStore, qint64 aId, TObjectArena& aArena) {
    auto* t = LoadAs<TTemplat>(aStore, aId, aArena);
    if (auto* task = dynamic_cast<TTeTaskX*>(t); task && task->EventTpId() && task->EventTpId()->Id() > 0)
        task->SetEventTpId(LoadAs<TEventTp>(aStore, task->EventTpId()->Id(), aArena));
    return t;
}

// The automation with its actions in key order; detailed: each with its template.
TCron* AutomationCron(TServerStore& aStore, qint64 aId, bool aDetailed, TObjectArena& aArena) {
    auto* cron = LoadAs<TCron>(aStore, aId, aArena);
    if (!cron) return nullptr;
    cron->CronActList().Clear();
    QList<std::pair<qint64, qint64>> rows;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", COALESCE(\"TemplatId\", 0) FROM \"CronAct\" WHERE \"CronId\" = ? ORDER BY \"Id\""), {aId});
        while (q.next()) rows.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
        q.finish();
    }
    for (const auto& [actId, templatId] : rows) {
        auto* act = LoadAs<TCronAct>(aStore, actId, aArena);
        if (!act) continue;
        if (aDetailed)
            act->SetTemplatId(templatId > 0 ? AutomationTemplat(aStore, templatId, aArena) : nullptr);
        else
            act->SetTemplatId(Ref<TTemplat>(aArena, templatId));
        act->SetCronId(Ref<TCron>(aArena, aId));
        cron->CronActList().Add(act);
    }
    return cron;
}

QByteArray AutomationList(TCallContext& c, const QString& aWhere, const QVariantList& aValues) {
    TObjectArena arena;
    QList<TDBObject*> out;
    for (qint64 id : AllKeys(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" ") + aWhere + QStringLiteral(" ORDER BY \"Id\""), aValues))
        if (TCron* cron = AutomationCron(c.Store, id, false, arena)) out << cron;
    return JsonOfList(out);
}

QByteArray AutomationGetAll(TCallContext& c) { return AutomationList(c, QString(), {}); }

QByteArray AutomationGetAllBy(TCallContext& c) {
    return AutomationList(c, QStringLiteral("WHERE \"EditableByUser\" = ?"), {c.Arg(0).Int != 0 ? 1 : 0});
}

QByteArray AutomationGet(TCallContext& c) {
    TObjectArena arena;
    TCron* cron = AutomationCron(c.Store, c.Arg(0).Int, c.Arg(1).Bool, arena);
    return cron ? JsonOf(cron) : QByteArrayLiteral("null");
}

// The template class an action kind takes.
bool AutomationFits(TCronAction aKind, const TClassMeta& aClass) {
    switch (aKind) {
    case TCronAction::cacSms: return aClass.InheritsFrom(TTeSms::StaticMeta);
    case TCronAction::cacNotify:
    case TCronAction::cacNotifyEvent: return aClass.InheritsFrom(TTeNotif::StaticMeta) || aClass.InheritsFrom(TTePush::StaticMeta);
    case TCronAction::cacTask: return aClass.InheritsFrom(TTeTaskX::StaticMeta);
    case TCronAction::cacEmail:
    case TCronAction::cacEmailMarketing: return aClass.InheritsFrom(TTeEmail::StaticMeta);
    default: return false;
    }
}

// A new template for its action: the kind's defaults, and a refusal text when its content is missing.
QString AutomationPrepareOwned(TTemplat& aTemplat, const TDateTime& aNow) {
    aTemplat.SetAdvance(0);
    aTemplat.SetTemplatTypeId(0);
    aTemplat.SetEnabled(1);
    aTemplat.SetEditableByUser(0);
    aTemplat.SetRecVersion(aNow);
    if (auto* sms = dynamic_cast<TTeSms*>(&aTemplat)) {
        if (sms->SmsMessage().trimmed().isEmpty()) return S("Preencha o texto da SMS.");
        if (sms->Title().trimmed().isEmpty()) sms->SetTitle(QStringLiteral("."));
        sms->SetUsedByTrigger(1);
        // Without times the message may go from 09:00 to 21:00 of its day.
        if (sms->SendIn().Ms() == 0) sms->SetSendIn(aNow.DatePart().AddHours(9));
        if (sms->SendUntil().Ms() == 0) sms->SetSendUntil(aNow.DatePart().AddHours(21));
    } else if (auto* notif = dynamic_cast<TTeNotif*>(&aTemplat)) {
        if (notif->NotifyMessage().trimmed().isEmpty()) return S("Preencha o texto da notificação.");
        if (notif->Title().trimmed().isEmpty()) notif->SetTitle(QStringLiteral("."));
        notif->SetTypeStaffId(0);
    } else if (auto* task = dynamic_cast<TTeTaskX*>(&aTemplat)) {
        if (task->DeadLineTime() < 0) task->SetDeadLineTime(0);
        // A category without a key is none (the link names a stored one, never a record to write).
        if (task->EventTpId() && task->EventTpId()->Id() <= 0) task->SetEventTpId(nullptr);
    } else if (auto* mail = dynamic_cast<TTeEmail*>(&aTemplat)) {
        if (mail->Subject().trimmed().isEmpty()) return S("Preencha o assunto do email.");
        if (mail->Title().trimmed().isEmpty()) mail->SetTitle(QStringLiteral("."));
        if (mail->SendIn().Ms() == 0) mail->SetSendIn(aNow);
    }
    return UnknownMessageKeysRefusal(TemplatMessageTexts(aTemplat));
}

void AutomationDeleteAction(TServerStore& aStore, qint64 aAction) {
    qint64 owned = 0;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"TemplatId\" FROM \"CronActTemplat\" WHERE \"CronActId\" = ?"), {aAction});
        if (q.next()) owned = q.value(0).toLongLong();
        q.finish();
    }
    aStore.Run(QStringLiteral("DELETE FROM main.\"CronActTemplat\" WHERE \"CronActId\" = ?"), {aAction}).finish();
    // The link is let go first: the action's cascade would take a template it only points at.
    aStore.Run(QStringLiteral("UPDATE main.\"CronAct\" SET \"TemplatId\" = NULL WHERE \"Id\" = ?"), {aAction}).finish();
    aStore.Run(QStringLiteral("DELETE FROM main.\"CronAct\" WHERE \"Id\" = ?"), {aAction}).finish();
    // Its own template goes with it, unless another action came to use it.
    if (owned > 0 && FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"TemplatId\" = ?"), {owned}) == 0)
        if (const TClassMeta* k = aStore.ClassOf(TTemplat::StaticMeta, owned)) aStore.Delete(*k, owned);
}

QByteArray AutomationSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = static_cast<TCron*>(DecodeEntity(c.Arg(0), TCron::StaticMeta, serializer));
    const qint64 id = sent->Id();
    if (id <= 0 || FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Cron\" WHERE \"Id\" = ?"), {id}) == 0)
        return Refused(S("O automatismo já não existe."), id);
    TAutomationRunner::EnsureTables(c.Store);
    const TDateTime now = NowOf(c.Store);
    const QList<qint64> stored = AllKeys(c.Store, QStringLiteral("SELECT \"Id\" FROM \"CronAct\" WHERE \"CronId\" = ?"), {id});
    QSet<qint64> kept;
    struct TNewAction {
        TCronAction Kind;
        TTemplat* Templat;
    };
    QList<TNewAction> added;
    for (TCronAct* act : sent->CronActList()) {
        if (!act) continue;
        if (act->Id() != 0) {
            if (!stored.contains(act->Id())) return Refused(S("A ação %1 não pertence a este automatismo.").arg(act->Id()), id);
            kept.insert(act->Id());
            continue;
        }
        const auto kind = TCronAction(act->CronActionId());
        TTemplat* t = act->TemplatId();
        if (!t) return Refused(S("A ação não tem modelo/conteúdo."), id);
        if (t->Id() == 0) {
            if (!AutomationFits(kind, t->ClassMeta())) return Refused(S("O conteúdo não serve para este tipo de ação."), id);
            if (const QString refusal = AutomationPrepareOwned(*t, now); !refusal.isEmpty()) return Refused(refusal, id);
        } else {
            const TClassMeta* k = c.Store.ClassOf(TTemplat::StaticMeta, t->Id());
            if (!k) return Refused(S("O modelo escolhido já não existe."), id);
            if (!AutomationFits(kind, *k)) return Refused(S("O modelo escolhido não serve para este tipo de ação."), id);
        }
        added.append({kind, t});
    }
    for (qint64 old : stored)
        if (!kept.contains(old)) AutomationDeleteAction(c.Store, old);
    for (const TNewAction& a : added) {
        qint64 templat = a.Templat->Id();
        const bool owned = templat == 0;
        if (owned) templat = c.Store.Save(a.Templat);
        TAutomationRunner::AddAction(c.Store, id, int(a.Kind), templat, owned, now);
    }
    c.Store.Run(QStringLiteral("UPDATE main.\"Cron\" SET \"Recversion\" = ? WHERE \"Id\" = ?"), {now.Ms(), id}).finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id, S("Automatismo gravado com sucesso."));
}

QByteArray AutomationExecute(TCallContext& c) {
    const qint64 cron = c.Arg(0).Int;
    const TDateTime day = c.Args.size() > 1 ? c.Arg(1).Dt : TDateTime();
    if (FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Cron\" WHERE \"Id\" = ?"), {cron}) == 0) return QByteArrayLiteral("false");
    const TAutomationPass pass = TAutomationRunner::RunOne(c.Store, c.Service.Options(), cron, day);
    return pass.Runs > 0 ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

}  // namespace

VANTOR_SERVER_METHODS(Automation) {
    using A = TAccessRule;
    aMethods.Read("TSMCron.GetAll", A::BackOffice(), &AutomationGetAll);
    aMethods.Read("TSMCron.GetAllBy", A::BackOffice(), &AutomationGetAllBy);
    aMethods.Read("TSMCron.Get", A::BackOffice(), &AutomationGet);
    aMethods.Write("TSMCron.SaveUpdate", A::Screen(kAutomationScreen), &AutomationSave);
    aMethods.Write("TSMTriggerX.Execute", A::Screen(kAutomationScreen), &AutomationExecute);
    aMethods.Write("TSMTriggerX.ExecuteWithRefDate", A::Screen(kAutomationScreen), &AutomationExecute);
}
