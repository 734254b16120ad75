#include "Server.Automation.h"

#include "Server.AreaKit.h"
#include "Server.Mail.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Messaging.h"
#include "Server.Store.h"

#include "DB.Schema.h"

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
    aStore.Run(QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_CronLog_Cron_Day\" ON \"CronLog\" (\"CronId\", \"Executed\")")).finish();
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

struct TAutoMember {
    QString Name;
    QString CellPhone;
    QString Email;
    qint64 Club = 0;
    qint64 Trainer = 0, Nutrio = 0, SaleMan = 0;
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

QHash<qint64, TAutoMember> AutoMembers(TServerStore& aStore, const QList<qint64>& aIds) {
    constexpr int kBlock = 500;
    QHash<qint64, TAutoMember> out;
    out.reserve(aIds.size());
    for (qsizetype first = 0; first < aIds.size(); first += kBlock) {
        const qsizetype n = qMin<qsizetype>(kBlock, aIds.size() - first);
        QStringList marks;
        QVariantList values;
        for (qsizetype i = 0; i < n; ++i) {
            marks << QStringLiteral("?");
            values << aIds.at(first + i);
        }
        QSqlQuery& q = aStore.Run(
            QStringLiteral("SELECT m.\"Id\", e.\"Name\", COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''), COALESCE(e.\"ClubId\", 0), "
                           "COALESCE(m.\"TrainerId\", 0), COALESCE(m.\"NutrioId\", 0), COALESCE(cu.\"SaleManId\", 0) FROM \"Member\" m "
                           "JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" WHERE m.\"Id\" IN (%1)")
                .arg(marks.join(u',')),
            values);
        while (q.next())
            out.insert(q.value(0).toLongLong(), TAutoMember{q.value(1).toString(), q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                                                            q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong(),
                                                            q.value(7).toLongLong()});
        q.finish();
    }
    return out;
}

// The staff of the template's kind who takes the member's task; 0: nobody.
qint64 AutoStaffOf(const TAutoMember& aMember, int aTypeStaff) {
    switch (TTypeStaff(aTypeStaff)) {
    case TTypeStaff::ttsSaleMan: return aMember.SaleMan;
    case TTypeStaff::ttsNutrio: return aMember.Nutrio;
    case TTypeStaff::ttsTrainer: return aMember.Trainer;
    default: return 0;
    }
}

QString AutoClubName(TServerStore& aStore, qint64 aClub, QHash<qint64, QString>& aCache) {
    if (aClub <= 0) return QString();
    auto it = aCache.constFind(aClub);
    if (it != aCache.constEnd()) return *it;
    QString name;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {aClub});
    if (q.next()) name = q.value(0).toString();
    q.finish();
    aCache.insert(aClub, name);
    return name;
}

// The template's time of day on the reference day.
TDateTime AutoAtTimeOf(const TDateTime& aDay, const TDateTime& aTime) { return aDay.AddMs(aTime.Ms() - aTime.DatePart().Ms()); }

struct TAutoRun {
    TServerStore& Store;
    const TServerOptions& Options;
    TAutoCron Cron;
    TDateTime RefDay;
    TDateTime Now;
    TAutomationPass& Pass;
    std::unique_ptr<TServerStore::TInserter> SmsInserter, PushInserter, TaskInserter;
    QHash<qint64, QString> Clubs;

    void Sms(const TTeSms& aTemplat, qint64 aMember, const TAutoMember& m) {
        if (m.CellPhone.isEmpty()) return;
        // The day's window from the template's times; a window that has
        // passed (a reference day gone by) starts now and lasts as long.
        TDateTime in = AutoAtTimeOf(RefDay, aTemplat.SendIn());
        TDateTime until = AutoAtTimeOf(RefDay, aTemplat.SendUntil());
        if (until.Ms() <= in.Ms()) until = RefDay.AddDays(1).AddMs(-1000);
        if (until.Ms() < Now.Ms()) {
            until = Now.AddMs(until.Ms() - in.Ms());
            in = Now;
        }
        TMessageMergeValues values;
        values.PersonName = m.Name;
        values.ClubName = AutoClubName(Store, m.Club, Clubs);
        const QString text = MergeMessagePlaceholders(aTemplat.SmsMessage(), values).left(1024);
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
        sms->SetCellPhone(m.CellPhone.toUtf8());
        sms->SetCellPhone2(m.CellPhone.left(20));
        sms->SetEntityId(Ref<TEntity>(arena, aMember));
        sms->SetClubId(Ref<TClub>(arena, m.Club));
        SmsInserter->Insert(sms);
        ++Pass.Sms;
    }

    void Push(const QString& aText, int aNotifTp, qint64 aMember, const TAutoMember& m) {
        if (aText.trimmed().isEmpty()) return;
        TMessageMergeValues values;
        values.PersonName = m.Name;
        values.ClubName = AutoClubName(Store, m.Club, Clubs);
        if (!PushInserter) PushInserter = std::make_unique<TServerStore::TInserter>(Store, TNotify::StaticMeta);
        TObjectArena arena;
        auto* n = arena.Make<TNotify>();
        n->SetId(0);
        n->SetNotifTpId(aNotifTp);
        n->SetStNotifId(int(TStNotif::stnUnread));
        n->SetNotifyDate(Now);
        n->SetDescription(MergeMessagePlaceholders(aText, values).left(140));
        n->SetCreated(Now);
        n->SetEntityActionId(0);
        n->SetPush(1);
        n->SetPushSendIn(Now);
        n->SetPushSendUntil(std::max(Now, RefDay.AddDays(1).AddMs(-1000)));
        n->SetCustomized(0);
        n->SetRecVersion(Now);
        n->SetEntityId(Ref<TEntity>(arena, aMember));
        n->SetClubId(Ref<TClub>(arena, m.Club));
        PushInserter->Insert(n);
        ++Pass.Pushes;
    }

    void Task(const TTeTaskX& aTemplat, qint64 aMember, const TAutoMember& m) {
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
        const qint64 staff = AutoStaffOf(m, aTemplat.TypeStaffId());
        t->SetEntityIdAT(Ref<TEntity>(arena, staff));
        t->SetEntityIdOw(Ref<TEntity>(arena, staff));
        t->SetClubId(Ref<TClub>(arena, m.Club));
        if (const TEventTp* category = aTemplat.EventTpId(); category && category->Id() > 0)
            t->SetEventTpId(Ref<TEventTp>(arena, category->Id()));
        if (!TaskInserter) TaskInserter = std::make_unique<TServerStore::TInserter>(Store, TTaskX::StaticMeta);
        TaskInserter->Insert(t);
        ++Pass.Tasks;
    }

    void Email(const TTeEmail& aTemplat, const TAutoMember& m) {
        if (m.Email.isEmpty()) return;
        // The editor keeps the body as UTF-16 little-endian.
        QStringDecoder decoder(QStringConverter::Utf16LE);
        const QString body = decoder(aTemplat.Body());
        TMessageMergeValues values;
        values.PersonName = m.Name;
        values.ClubName = AutoClubName(Store, m.Club, Clubs);
        TMessageMergeValues subjectValues = values;
        values.Html = true;
        TOutboxMail mail(m.Email, MergeMessagePlaceholders(aTemplat.Subject(), subjectValues), MergeMessagePlaceholders(body, values), true);
        SendOutboxMail(Store, Options, mail);
        ++Pass.Emails;
    }

    void Log(qint64 aMember, int aKind) {
        Store.Run(QStringLiteral("INSERT INTO \"CronLog\" (\"Id\", \"Executed\", \"TriggerXId\", \"CronActionId\", \"RecVersion\", \"EntityId\", "
                                 "\"CronId\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {Store.NextKey(TCronLog::StaticMeta), RefDay.Ms(), Cron.Trigger, aKind, Now.Ms(), aMember, Cron.Id})
            .finish();
    }

    void Run(const TDateTime& aSince) {
        TObjectArena arena;
        const QList<TAutoAction> actions = AutoActions(Store, Cron.Id, arena);
        Store.Run(QStringLiteral("INSERT INTO \"CronRun\" (\"CronId\", \"LastRun\") VALUES (?, ?) ON CONFLICT (\"CronId\") DO UPDATE SET "
                                 "\"LastRun\" = excluded.\"LastRun\""),
                  {Cron.Id, Now.Ms()})
            .finish();
        if (actions.isEmpty()) return;
        ++Pass.Runs;
        QSet<qint64> served;
        {
            QSqlQuery& q = Store.Run(QStringLiteral("SELECT DISTINCT \"EntityId\" FROM \"CronLog\" WHERE \"CronId\" = ? AND \"Executed\" = ?"),
                                     {Cron.Id, RefDay.Ms()});
            while (q.next()) served.insert(q.value(0).toLongLong());
            q.finish();
        }
        QList<qint64> ids;
        for (qint64 id : TAutomationRunner::Recipients(Store, Cron.Trigger, RefDay, aSince, Now))
            if (!served.contains(id)) ids << id;
        if (ids.isEmpty()) return;
        const QHash<qint64, TAutoMember> members = AutoMembers(Store, ids);
        for (qint64 id : ids) {
            const auto mIt = members.constFind(id);
            if (mIt == members.constEnd()) continue;
            const TAutoMember& m = *mIt;
            for (const TAutoAction& a : actions) {
                switch (TCronAction(a.Kind)) {
                case TCronAction::cacSms:
                    if (const auto* t = dynamic_cast<const TTeSms*>(a.Templat)) Sms(*t, id, m);
                    break;
                case TCronAction::cacNotify:
                case TCronAction::cacNotifyEvent:
                    if (const auto* t = dynamic_cast<const TTeNotif*>(a.Templat)) Push(t->NotifyMessage(), t->NotifTpId(), id, m);
                    else if (const auto* p = dynamic_cast<const TTePush*>(a.Templat)) Push(p->PushMessage(), 0, id, m);
                    break;
                case TCronAction::cacTask:
                    if (const auto* t = dynamic_cast<const TTeTaskX*>(a.Templat)) Task(*t, id, m);
                    break;
                case TCronAction::cacEmail:
                case TCronAction::cacEmailMarketing:
                    if (const auto* t = dynamic_cast<const TTeEmail*>(a.Templat)) Email(*t, m);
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

}  // namespace

void TAutomationRunner::EnsureTables(TServerStore& aStore) { AutoEnsureTables(aStore); }

qint64 TAutomationRunner::AddAction(TServerStore& aStore, qint64 aCronId, int aKind, qint64 aTemplatId, bool aOwned, const TDateTime& aNow) {
    AutoEnsureTables(aStore);
    const qint64 act = aStore.NextKey(TCronAct::StaticMeta);
    aStore.Run(QStringLiteral("INSERT INTO \"CronAct\" (\"Id\", \"CronActionId\", \"Enabled\", \"RecVersion\", \"CronId\", \"TemplatId\") "
                              "VALUES (?, ?, 1, ?, ?, ?)"),
               {act, aKind, aNow.Ms(), aCronId, aTemplatId})
        .finish();
    if (aOwned)
        aStore.Run(QStringLiteral("INSERT INTO \"CronActTemplat\" (\"CronActId\", \"TemplatId\") VALUES (?, ?)"), {act, aTemplatId}).finish();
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
    if (aTrigger == kAutoSubscribe) needs = MemberStatusFilter::NeedHistory;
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
            const TDateTime since = f.RegistrationSince(asOf);
            take = since.Ms() > aSince.Ms() && since.Ms() <= asOf.Ms();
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
    TAutoRun run{aStore, aOptions, crons.first(), day, now, pass, {}, {}, {}, {}};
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
                TAutoRun run{aStore, aOptions, cron, now.DatePart(), now, pass, {}, {}, {}, {}};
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
