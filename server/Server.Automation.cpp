#include "Server.Automation.h"

#include "Server.AreaKit.h"
#include "Server.Mail.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Messaging.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "SysMisc.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <memory>
#include <optional>

using namespace ServerKit;

// ---------------------------------------------------------------- the plan

namespace AutomationPlan {

namespace {

bool PlanNumber(QStringView aText, int* aValue) {
    bool ok = false;
    const int v = aText.toInt(&ok);
    if (!ok) return false;
    *aValue = v;
    return true;
}

// One item of a list: its first and last value and step; false when it does not read.
bool PlanItem(QStringView aItem, int aMin, int aMax, int* aFirst, int* aLast, int* aStep) {
    *aStep = 1;
    QStringView range = aItem;
    if (const qsizetype slash = aItem.indexOf(u'/'); slash >= 0) {
        if (!PlanNumber(aItem.mid(slash + 1), aStep) || *aStep <= 0) return false;
        range = aItem.left(slash);
    }
    if (range == u"*" || range == u"?") {
        *aFirst = aMin;
        *aLast = aMax;
        return true;
    }
    if (const qsizetype dash = range.indexOf(u'-'); dash > 0) {
        if (!PlanNumber(range.left(dash), aFirst) || !PlanNumber(range.mid(dash + 1), aLast)) return false;
    } else {
        if (!PlanNumber(range, aFirst)) return false;
        // "a/n": from a to the end in steps of n.
        *aLast = aItem.contains(u'/') ? aMax : *aFirst;
    }
    return *aFirst >= aMin && *aLast <= aMax && *aFirst <= *aLast;
}

// The field's values as a predicate; nullopt when it does not read.
std::optional<bool> PlanFieldHas(const QString& aField, int aValue, int aMin, int aMax) {
    if (aField.isEmpty()) return std::nullopt;
    bool any = false;
    for (QStringView item : QStringView(aField).split(u',')) {
        int first = 0, last = 0, step = 1;
        if (!PlanItem(item, aMin, aMax, &first, &last, &step)) return std::nullopt;
        if (aValue >= first && aValue <= last && (aValue - first) % step == 0) any = true;
    }
    return any;
}

struct TPlanField {
    int Min, Max;
};
constexpr TPlanField kPlanFields[7] = {{0, 59}, {0, 59}, {0, 23}, {1, 31}, {1, 12}, {0, 7}, {1970, 2099}};

QStringList PlanFields(const QString& aPlan) { return aPlan.simplified().split(u' ', Qt::SkipEmptyParts); }

}  // namespace

bool FieldMatches(const QString& aField, int aValue, int aMin, int aMax) {
    return PlanFieldHas(aField, aValue, aMin, aMax).value_or(false);
}

bool IsValid(const QString& aPlan) {
    const QStringList f = PlanFields(aPlan);
    if (f.size() != 7) return false;
    for (int i = 0; i < 7; ++i)
        if (!PlanFieldHas(f.at(i), kPlanFields[i].Min, kPlanFields[i].Min, kPlanFields[i].Max)) return false;
    return true;
}

bool MatchesMinute(const QString& aPlan, const TDateTime& aAt) {
    if (!IsValid(aPlan)) return false;
    const QStringList f = PlanFields(aPlan);
    const QDate day = aAt.Date();
    const QTime time = aAt.Time();
    bool someSecond = false;
    for (int s = 0; s < 60 && !someSecond; ++s) someSecond = FieldMatches(f.at(0), s, 0, 59);
    // Qt counts Monday 1 to Sunday 7; the plan has Sunday as 0 and as 7.
    const int weekday = day.dayOfWeek() % 7;
    const bool weekdayOk = FieldMatches(f.at(5), weekday, 0, 7) || (weekday == 0 && FieldMatches(f.at(5), 7, 0, 7));
    return someSecond && FieldMatches(f.at(1), time.minute(), 0, 59) && FieldMatches(f.at(2), time.hour(), 0, 23) &&
           FieldMatches(f.at(3), day.day(), 1, 31) && FieldMatches(f.at(4), day.month(), 1, 12) && weekdayOk &&
           FieldMatches(f.at(6), day.year(), 1970, 2099);
}

}  // namespace AutomationPlan

// ---------------------------------------------------------------- the runs

namespace {

constexpr int kAutoAbsent7 = int(TTriggerXId::tiAbsent7Days);
constexpr int kAutoAbsent14 = int(TTriggerXId::tiAbsent14Days);
constexpr int kAutoAbsent28 = int(TTriggerXId::tiAbsent28Days);
constexpr int kAutoAbsent56 = int(TTriggerXId::tiAbsent56Days);
constexpr int kAutoBirthday = int(TTriggerXId::tiBirthday);
constexpr int kAutoSubscribe = int(TTriggerXId::tiMemberSubscribe);
constexpr int kAutoUnpaid = int(TTriggerXId::tiMembersUnpaidPerPay);
// The members-by-status filter of the active members with a due quota left open.
constexpr qint64 kAutoUnpaidFilter = 5;

int AutoAbsenceDays(int aTrigger) {
    switch (aTrigger) {
    case kAutoAbsent7: return 7;
    case kAutoAbsent14: return 14;
    case kAutoAbsent28: return 28;
    case kAutoAbsent56: return 56;
    default: return 0;
    }
}

void AutoEnsureTables(TServerStore& aStore) {
    // When each automation last ran (the data triggers look at what came since).
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"CronRun\" (\"CronId\" INTEGER PRIMARY KEY, \"LastRun\" INTEGER NOT NULL)")).finish();
    aStore.Run(QStringLiteral("CREATE INDEX IF NOT EXISTS main.\"IX_CronLog_Cron_Day\" ON \"CronLog\" (\"CronId\", \"Executed\")")).finish();
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"CronActTemplat\" (\"CronActId\" INTEGER PRIMARY KEY, \"TemplatId\" INTEGER NOT NULL)"))
        .finish();
}

struct TAutoCron {
    qint64 Id = 0;
    int Trigger = 0;
    int Enabled = 0;
    QString Title;
    QString Plan;
};

struct TAutoAction {
    qint64 Id = 0;
    int Kind = 0;
    TTemplat* Templat = nullptr;
};


QList<TAutoCron> AutoCrons(TServerStore& aStore, const QString& aWhere, const QVariantList& aValues) {
    QList<TAutoCron> out;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT c.\"Id\", c.\"TriggerXId\", c.\"Enabled\", c.\"Title\", c.\"EventPlan\" FROM \"Cron\" c ") +
                                  aWhere + QStringLiteral(" ORDER BY c.\"Id\""),
                              aValues);
    while (q.next()) out << TAutoCron{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(), q.value(4).toString()};
    q.finish();
    return out;
}

QList<TAutoAction> AutoActions(TServerStore& aStore, qint64 aCron, TObjectArena& aArena) {
    QList<TAutoAction> out;
    QList<std::pair<qint64, std::pair<int, qint64>>> rows;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"CronActionId\", COALESCE(\"TemplatId\", 0) FROM \"CronAct\" "
                                                 "WHERE \"CronId\" = ? AND \"Enabled\" <> 0 ORDER BY \"Id\""),
                                  {aCron});
        while (q.next()) rows.append({q.value(0).toLongLong(), {q.value(1).toInt(), q.value(2).toLongLong()}});
        q.finish();
    }
    for (const auto& [id, rest] : rows) {
        auto* t = rest.second > 0 ? dynamic_cast<TTemplat*>(aStore.Load(TTemplat::StaticMeta, rest.second, aArena)) : nullptr;
        out << TAutoAction{id, rest.first, t};
    }
    return out;
}

// The staff of the kind who looks after the member; 0: nobody.
qint64 AutoStaffOf(const TMessagePerson& aMember, int aTypeStaff) {
    switch (TTypeStaff(aTypeStaff)) {
    case TTypeStaff::ttsSaleMan: return aMember.SaleMan;
    case TTypeStaff::ttsNutrio: return aMember.Nutrio;
    case TTypeStaff::ttsTrainer: return aMember.Trainer;
    default: return 0;
    }
}

// The template's time of day on the reference day.
TDateTime AutoAtTimeOf(const TDateTime& aDay, const TDateTime& aTime) { return aDay.AddMs(aTime.Ms() - aTime.DatePart().Ms()); }

struct TAutoRun {
    TAutoRun(TServerStore& aStore, const TServerOptions& aOptions, const TAutoCron& aCron, const TDateTime& aRefDay, const TDateTime& aNow,
             TAutomationPass& aPass)
        : Store(aStore), Options(aOptions), Cron(aCron), RefDay(aRefDay), Now(aNow), Pass(aPass), Merge(aStore, aOptions) {}

    TServerStore& Store;
    const TServerOptions& Options;
    TAutoCron Cron;
    TDateTime RefDay;
    TDateTime Now;
    TAutomationPass& Pass;
    TMessageMerge Merge;
    std::unique_ptr<TServerStore::TInserter> SmsInserter, PushInserter, TaskInserter;
    QHash<qint64, TMessagePerson> Staff;
    QHash<qint64, qint64> Managers;

    // The club's first manager (the company's first when the club has none); 0: none.
    qint64 ManagerOf(qint64 aClub) {
        const auto it = Managers.constFind(aClub);
        if (it != Managers.cend()) return *it;
        const qint64 id = FirstKey(Store,
                                   QStringLiteral("SELECT g.\"Id\" FROM \"Manager\" g JOIN \"Entity\" e ON e.\"Id\" = g.\"Id\" WHERE e.\"Disabled\" = 0 "
                                                  "ORDER BY COALESCE(e.\"ClubId\", 0) <> ?, g.\"Id\" LIMIT 1"),
                                   {aClub});
        Managers.insert(aClub, id);
        return id;
    }

    // Who takes what the template makes for the member: the member, or the
    // member's staff of the template's kind (0: nobody).
    qint64 RecipientOf(const TTemplat& aTemplat, qint64 aMember, const TMessagePerson& m) {
        const int kind = aTemplat.TypeStaffId();
        if (kind == int(TTypeStaff::ttsNone)) return aMember;
        return kind == int(TTypeStaff::ttsManager) ? ManagerOf(m.Club) : AutoStaffOf(m, kind);
    }
    // The recipient's record: the member, or the member of staff (read once).
    const TMessagePerson* PersonOf(qint64 aRecipient, qint64 aMember, const TMessagePerson& m) {
        if (aRecipient == aMember) return &m;
        if (aRecipient <= 0) return nullptr;
        auto it = Staff.constFind(aRecipient);
        if (it == Staff.cend()) it = Staff.insert(aRecipient, Merge.People({aRecipient}).value(aRecipient));
        return &*it;
    }

    void Sms(const TTeSms& aTemplat, qint64 aMember, const TMessagePerson& m) {
        const qint64 to = RecipientOf(aTemplat, aMember, m);
        const TMessagePerson* p = PersonOf(to, aMember, m);
        // No mobile, or one no gateway takes: no SMS.
        if (!p || p->CellPhone.isEmpty() || !TSysMisc::SMSCellPhoneValidate(p->CellPhone)) return;
        // The day's window from the template's times; a window that has
        // passed (a reference day gone by) starts now and lasts as long.
        TDateTime in = AutoAtTimeOf(RefDay, aTemplat.SendIn());
        TDateTime until = AutoAtTimeOf(RefDay, aTemplat.SendUntil());
        if (until.Ms() <= in.Ms()) until = RefDay.AddDays(1).AddMs(-1000);
        if (until.Ms() < Now.Ms()) {
            until = Now.AddMs(until.Ms() - in.Ms());
            in = Now;
        }
        // The keys speak of the member the automation found, whoever reads it.
        const QString text = MergeMessagePlaceholders(aTemplat.SmsMessage(), Merge.ValuesFor(m)).left(1024);
        if (!SmsInserter) SmsInserter = std::make_unique<TServerStore::TInserter>(Store, TSms::StaticMeta);
        TObjectArena arena;
        auto* sms = arena.Make<TSms>();
        sms->SetId(0);
        sms->SetSendIn(in);
        sms->SetSendUntil(until);
        sms->SetMailingStatusId(int(TMailingSt::msWaiting));
        sms->SetRecVersion(Now);
        sms->SetSmsMessage(text.toUtf8());
        sms->SetSmsMessage2(text);
        sms->SetCellPhone(p->CellPhone.toUtf8());
        sms->SetCellPhone2(p->CellPhone.left(20));
        sms->SetEntityId(Ref<TEntity>(arena, to));
        sms->SetClubId(Ref<TClub>(arena, m.Club));
        SmsInserter->Insert(sms);
        ++Pass.Sms;
    }

    void Push(const TTemplat& aTemplat, const QString& aText, int aNotifTp, qint64 aMember, const TMessagePerson& m) {
        if (aText.trimmed().isEmpty()) return;
        const qint64 to = RecipientOf(aTemplat, aMember, m);
        if (to <= 0) return;
        if (!PushInserter) PushInserter = std::make_unique<TServerStore::TInserter>(Store, TNotify::StaticMeta);
        TObjectArena arena;
        auto* n = arena.Make<TNotify>();
        n->SetId(0);
        n->SetNotifTpId(aNotifTp);
        n->SetStNotifId(int(TStNotif::stnUnread));
        n->SetNotifyDate(Now);
        n->SetDescription(MergeMessagePlaceholders(aText, Merge.ValuesFor(m)).left(140));
        n->SetCreated(Now);
        n->SetEntityActionId(0);
        n->SetPush(1);
        n->SetPushSendIn(Now);
        n->SetPushSendUntil(std::max(Now, RefDay.AddDays(1).AddMs(-1000)));
        n->SetCustomized(0);
        n->SetRecVersion(Now);
        n->SetEntityId(Ref<TEntity>(arena, to));
        // A notification to the staff is about the member.
        if (to != aMember) n->SetEntityIdOw(Ref<TEntity>(arena, aMember));
        n->SetClubId(Ref<TClub>(arena, m.Club));
        PushInserter->Insert(n);
        ++Pass.Pushes;
    }

    void Task(const TTeTaskX& aTemplat, qint64 aMember, const TMessagePerson& m) {
        TObjectArena arena;
        auto* t = arena.Make<TTaskX>();
        const QString title = aTemplat.Description().ValueOr(QString()).trimmed();
        // An untitled template names the task after its automation.
        t->SetDescription(title.isEmpty() ? Cron.Title : title);
        t->SetCreated(Now);
        t->SetTaskStatusId(0);
        t->SetSystemTask(1);
        t->SetTaskTypeId(aTemplat.TaskTypeId());
        t->SetDeadline(Now.AddHours(aTemplat.DeadLineTime()));
        t->SetRecVersion(Now);
        t->SetTaskXStatusId(int(TTaskXStatus::tstOpen));
        t->SetTaskXVersion(1);
        t->SetEntityIdRB(Ref<TEntity>(arena, aMember));
        // The member's staff of the kind; the member is what the task is about, never its owner.
        const qint64 to = RecipientOf(aTemplat, aMember, m);
        const qint64 staff = to == aMember ? 0 : to;
        t->SetEntityIdAT(Ref<TEntity>(arena, staff));
        t->SetEntityIdOw(Ref<TEntity>(arena, staff));
        t->SetClubId(Ref<TClub>(arena, m.Club));
        if (const TEventTp* category = aTemplat.EventTpId(); category && category->Id() > 0)
            t->SetEventTpId(Ref<TEventTp>(arena, category->Id()));
        if (!TaskInserter) TaskInserter = std::make_unique<TServerStore::TInserter>(Store, TTaskX::StaticMeta);
        TaskInserter->Insert(t);
        ++Pass.Tasks;
    }

    void Email(const TTeEmail& aTemplat, qint64 aMember, const TMessagePerson& m) {
        const qint64 to = RecipientOf(aTemplat, aMember, m);
        const TMessagePerson* p = PersonOf(to, aMember, m);
        if (!p || p->Email.isEmpty()) return;
        // The editor keeps the body as UTF-16 little-endian.
        QStringDecoder decoder(QStringConverter::Utf16LE);
        const QString body = decoder(aTemplat.Body());
        TMessageMergeValues values = Merge.ValuesFor(m);
        const QString subject = MergeMessagePlaceholders(aTemplat.Subject(), values);
        values.Html = true;
        TOutboxMail mail(p->Email, subject, MergeMessagePlaceholders(body, values), true, {}, to, m.Club);
        SendOutboxMail(Store, Options, mail);
        ++Pass.Emails;
    }

    void Log(qint64 aMember, int aKind) {
        Store.Run(QStringLiteral("INSERT INTO main.\"CronLog\" (\"Id\", \"Executed\", \"TriggerXId\", \"CronActionId\", \"RecVersion\", \"EntityId\", "
                                 "\"CronId\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {Store.NextKey(TCronLog::StaticMeta), RefDay.Ms(), Cron.Trigger, aKind, Now.Ms(), aMember, Cron.Id})
            .finish();
    }

    void Run(const TDateTime& aSince) {
        TObjectArena arena;
        const QList<TAutoAction> actions = AutoActions(Store, Cron.Id, arena);
        // The mark is the schedule's, and the schedule's runs cover every
        // club: a run that sees only some (a login denied a club) leaves it,
        // or the next run would skip the other clubs' members that came since.
        if (Store.ReadsEveryRow())
            Store.Run(QStringLiteral("INSERT INTO main.\"CronRun\" (\"CronId\", \"LastRun\") VALUES (?, ?) ON CONFLICT (\"CronId\") DO UPDATE SET "
                                     "\"LastRun\" = excluded.\"LastRun\""),
                      {Cron.Id, Now.Ms()})
                .finish();
        if (actions.isEmpty()) return;
        ++Pass.Runs;
        // Served already: on the reference day; for what came since the mark,
        // by any run since it (one of some clubs left the mark behind).
        QSet<qint64> served;
        {
            const bool sinceMark = Cron.Trigger == kAutoSubscribe;
            QSqlQuery& q = Store.Run(QStringLiteral("SELECT DISTINCT \"EntityId\" FROM \"CronLog\" WHERE \"CronId\" = ? AND (\"Executed\" = ? OR "
                                                    "(? AND \"RecVersion\" > ?))"),
                                     {Cron.Id, RefDay.Ms(), sinceMark ? 1 : 0, aSince.Ms()});
            while (q.next()) served.insert(q.value(0).toLongLong());
            q.finish();
        }
        QList<qint64> ids;
        for (qint64 id : TAutomationRunner::Recipients(Store, Cron.Trigger, RefDay, aSince, Now))
            if (!served.contains(id)) ids << id;
        if (ids.isEmpty()) return;
        const QHash<qint64, TMessagePerson> members = Merge.People(ids);
        // The members are the caller's (read through her clubs); what the
        // actions make for them is the server's, to whom the template names
        // (the member's salesman, trainer or club manager may work in a club
        // she is denied): the run of her clubs is not refused for them.
        TServerStore::TTrusted serverOwn(Store);
        for (qint64 id : ids) {
            const auto mIt = members.constFind(id);
            if (mIt == members.constEnd() || !mIt->IsMember) continue;
            const TMessagePerson& m = *mIt;
            for (const TAutoAction& a : actions) {
                switch (TCronAction(a.Kind)) {
                case TCronAction::cacSms:
                    if (const auto* t = dynamic_cast<const TTeSms*>(a.Templat)) Sms(*t, id, m);
                    break;
                case TCronAction::cacNotify:
                case TCronAction::cacNotifyEvent:
                    if (const auto* t = dynamic_cast<const TTeNotif*>(a.Templat)) Push(*t, t->NotifyMessage(), t->NotifTpId(), id, m);
                    else if (const auto* p = dynamic_cast<const TTePush*>(a.Templat)) Push(*p, p->PushMessage(), 0, id, m);
                    break;
                case TCronAction::cacTask:
                    if (const auto* t = dynamic_cast<const TTeTaskX*>(a.Templat)) Task(*t, id, m);
                    break;
                case TCronAction::cacEmail:
                case TCronAction::cacEmailMarketing:
                    if (const auto* t = dynamic_cast<const TTeEmail*>(a.Templat)) Email(*t, id, m);
                    break;
                default: break;
                }
                Log(id, a.Kind);
            }
            ++Pass.Recipients;
        }
    }
};

TDateTime AutoLastRun(TServerStore& aStore, qint64 aCron) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"LastRun\" FROM \"CronRun\" WHERE \"CronId\" = ?"), {aCron});
    const TDateTime at = q.next() ? TDateTime::FromMs(q.value(0).toLongLong()) : TDateTime();
    q.finish();
    return at;
}

bool AutoHasTime(int aEnabled) {
    return aEnabled == int(TCronEnabled::ceTimeTrigger) || aEnabled == int(TCronEnabled::ceTimeAndDataTrigger);
}
bool AutoHasData(int aEnabled) {
    return aEnabled == int(TCronEnabled::ceOnDataTrigger) || aEnabled == int(TCronEnabled::ceTimeAndDataTrigger);
}

qint64 AutoMinute(const TDateTime& aAt) { return aAt.Ms() / 60000; }

// For each member with a state history: the moment the registration in effect
// at aAsOf became active was recorded (the state record's creation, not the
// day it starts: the desktop starts a registration at midnight). A
// registration runs from the first active state after the last cancellation;
// a suspension in between does not start a new one. None for a member not
// active since the last cancellation.
QHash<qint64, TDateTime> AutoRegistrationsRecorded(TServerStore& aStore, const TDateTime& aAsOf) {
    QHash<qint64, TDateTime> out;
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT \"MemberId\", \"MemberStatusId\", \"Created\" FROM \"MbrStat\" WHERE \"StartStatus\" <= ? "
                                          "ORDER BY \"MemberId\", \"StartStatus\", \"Id\""),
                           {aAsOf.Ms()});
    qint64 member = 0, made = 0;
    auto flush = [&] {
        if (member > 0 && made > 0) out.insert(member, TDateTime::FromMs(made));
    };
    while (q.Next()) {
        if (q.Int(0) != member) {
            flush();
            member = q.Int(0);
            made = 0;
        }
        const int state = int(q.Int(1));
        if (state == kStateCancelled) made = 0;
        else if (state == kStateActive && made == 0) made = q.Int(2);
    }
    flush();
    return out;
}

}  // namespace

void TAutomationRunner::EnsureTables(TServerStore& aStore) { AutoEnsureTables(aStore); }

qint64 TAutomationRunner::AddAction(TServerStore& aStore, qint64 aCronId, int aKind, qint64 aTemplatId, bool aOwned, const TDateTime& aNow) {
    AutoEnsureTables(aStore);
    const qint64 act = aStore.NextKey(TCronAct::StaticMeta);
    aStore.Run(QStringLiteral("INSERT INTO main.\"CronAct\" (\"Id\", \"CronActionId\", \"Enabled\", \"RecVersion\", \"CronId\", \"TemplatId\") "
                              "VALUES (?, ?, 1, ?, ?, ?)"),
               {act, aKind, aNow.Ms(), aCronId, aTemplatId})
        .finish();
    if (aOwned)
        aStore.Run(QStringLiteral("INSERT INTO main.\"CronActTemplat\" (\"CronActId\", \"TemplatId\") VALUES (?, ?)"), {act, aTemplatId}).finish();
    return act;
}

bool TAutomationRunner::SelectsMembers(int aTrigger) {
    return AutoAbsenceDays(aTrigger) > 0 || aTrigger == kAutoBirthday || aTrigger == kAutoSubscribe || aTrigger == kAutoUnpaid;
}

QList<qint64> TAutomationRunner::Recipients(TServerStore& aStore, int aTrigger, const TDateTime& aRefDay, const TDateTime& aSince,
                                            const TDateTime& aNow) {
    QList<qint64> out;
    if (!SelectsMembers(aTrigger)) return out;
    const TDateTime day = aRefDay.DatePart();
    // As of the reference day: its end, or now when that is earlier.
    const TDateTime dayEnd = day.AddDays(1).AddMs(-1);
    const TDateTime asOf = aNow.Ms() < dayEnd.Ms() && aNow.DatePart().Ms() == day.Ms() ? aNow : dayEnd;
    int needs = 0;
    if (AutoAbsenceDays(aTrigger) > 0) needs = MemberStatusFilter::NeedEntries;
    // New members: when the registration in effect was recorded.
    const QHash<qint64, TDateTime> registered = aTrigger == kAutoSubscribe ? AutoRegistrationsRecorded(aStore, asOf) : QHash<qint64, TDateTime>();
    if (aTrigger == kAutoUnpaid) needs = MemberStatusFilter::NeedHistory | MemberStatusFilter::NeedQuotas;
    const QList<MemberStatusFilter::TMemberFacts> facts = MemberStatusFilter::ReadFacts(aStore, {}, asOf, needs);
    const QDate refDate = day.Date();
    const int absence = AutoAbsenceDays(aTrigger);
    const qint64 absentDay = day.AddDays(-absence).Ms();
    const MemberStatusFilter::TRule unpaid = MemberStatusFilter::RuleOf(kAutoUnpaidFilter);
    MemberStatusFilter::TQuestion question;
    question.Now = asOf;
    question.Start = day;
    question.End = dayEnd;
    for (const MemberStatusFilter::TMemberFacts& f : facts) {
        if (f.State != MemberStatusFilter::kActive) continue;
        bool take = false;
        if (aTrigger == kAutoBirthday) {
            if (f.Birthday.Ms() == 0) continue;
            const QDate born = f.Birthday.Date();
            take = born.month() == refDate.month() && born.day() == refDate.day();
        } else if (absence > 0) {
            take = f.LastEntry.Ms() != 0 && f.LastEntry.DatePart().Ms() == absentDay;
        } else if (aTrigger == kAutoSubscribe) {
            // Without a history the member is as old as its record.
            const TDateTime made = registered.value(f.Id, f.Created);
            take = made.Ms() > aSince.Ms() && made.Ms() <= asOf.Ms();
        } else if (aTrigger == kAutoUnpaid) {
            take = unpaid && unpaid(f, question);
        }
        if (take) out << f.Id;
    }
    return out;
}

TAutomationPass TAutomationRunner::RunOne(TServerStore& aStore, const TServerOptions& aOptions, qint64 aCronId, const TDateTime& aRefDate) {
    TAutomationPass pass;
    AutoEnsureTables(aStore);
    const QList<TAutoCron> crons = AutoCrons(aStore, QStringLiteral("WHERE c.\"Id\" = ?"), {aCronId});
    if (crons.isEmpty()) return pass;
    const TDateTime now = NowOf(aStore);
    const TDateTime day = (aRefDate.Ms() == 0 ? now : aRefDate).DatePart();
    const TDateTime last = AutoLastRun(aStore, aCronId);
    TAutoRun run(aStore, aOptions, crons.first(), day, now, pass);
    // New members since the last run, or of the reference day at the first.
    run.Run(last.Ms() != 0 ? last : day);
    return pass;
}

TAutomationPass TAutomationRunner::RunPass(TServerStore& aStore, const TServerOptions& aOptions) {
    TAutomationPass pass;
    QList<TAutoCron> crons;
    aStore.Begin(true);
    try {
        AutoEnsureTables(aStore);
        crons = AutoCrons(aStore, QStringLiteral("WHERE c.\"Enabled\" <> 0 AND EXISTS (SELECT 1 FROM \"CronAct\" a WHERE a.\"CronId\" = c.\"Id\")"), {});
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
    for (const TAutoCron& cron : crons) {
        aStore.Begin(true);
        try {
            const TDateTime now = NowOf(aStore);
            const TDateTime last = AutoLastRun(aStore, cron.Id);
            const bool timeDue = AutoHasTime(cron.Enabled) && AutomationPlan::MatchesMinute(cron.Plan, now) &&
                                 (last.Ms() == 0 || AutoMinute(last) != AutoMinute(now));
            const bool dataDue = AutoHasData(cron.Enabled);
            if (timeDue || dataDue) {
                TAutoRun run(aStore, aOptions, cron, now.DatePart(), now, pass);
                run.Run(last.Ms() != 0 ? last : now.DatePart());
            }
            aStore.Commit();
        } catch (...) {
            aStore.Rollback();
            throw;
        }
    }
    return pass;
}
