// Personal-training sessions for the dashboards: the session list of a
// period, the sessions of the PT plans begun or given up, the PT tab's
// figures per trainer, the penetration rate and the plans begun or cancelled;
// and the list's actions (confirm, cancel, undo, change the trainer).
//
// One reader (PTSessionRows) and one state rule (PTSessionInState) serve the
// list and the tab, and one value rule (Sys.PTSessionValue) prices both, so a
// figure of the tab always equals the rows of the list it opens.

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "EnumHelper.h"
#include "Server.AgendaSessions.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.SalesReport.h"
#include "Server.Store.h"
#include "Sys.Math.h"
#include "Sys.PTSessionValue.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>

using namespace ServerKit;

namespace {

// Either kPTTab or kPTView is enough for PTReadGuard. The two session lists ask for kPTView by
// themselves, and all the writes ask for kPTWrite. kPTAnyTrainer opens no screen: it widens what a
// caller sees in the session lists.
constexpr quint16 kPTTab = 970;
constexpr quint16 kPTView = 2010;
constexpr quint16 kPTWrite = 2011;
constexpr quint16 kPTAnyTrainer = 2012;
// The moves allowed below go from open to done or canceled, and from either of these back to open.
// A confirmed session has to be reopened before it can be canceled, and a canceled one before it
// can be confirmed.
constexpr qint64 kPTStatusOpen = qint64(TSessioXStatus::ssOpen);
constexpr qint64 kPTStatusDone = qint64(TSessioXStatus::ssDone);
constexpr qint64 kPTStatusCanceled = qint64(TSessioXStatus::ssCanceled);

// The filter every read of sessions takes.
struct TPTSessionFilter {
    // Kinds other than sdfStartEvent and sdfDoneDate read the period against the Scheduling date.
    int DateKind = 0;  // TSessioXDateFilter
    TDateTime Begin, End;
    // The fields treat their special values differently. Only a positive member narrows the read,
    // so 0 means any member, while trainer 0 asks for the sessions that have none. Status and
    // quota state narrow unless they are kAll, so there 0 is a value to match.
    qint64 Member = kAll;
    qint64 Trainer = kAll;  // 0: sessions without trainer
    qint64 Status = kAll, QuotaState = kAll;
    qint64 Club = kAll, Company = 0;
    int State = 0;  // TSessioXStateFilter
};

// A stored session with what its row shows.
struct TPTSessionRow {
    qint64 Id = 0, Member = 0, Quota = 0, Event = 0, User = 0, Trainer = 0;
    TDateTime Created, Scheduling, DoneDate, EventStart;
    int Minutes = 0;
    qint64 Status = 0;
    QString Remarks;
    QString MemberName, MemberCode, CellPhone, Email;
    // Marketing comes from a column that may be null. This flag keeps "never answered" apart from
    // a stored 0, and PTSessionsJson leaves the field unset when it is false.
    bool MarketingSet = false;
    int Marketing = 0;
    qint64 Club = 0;
    QString ClubName;
    qint64 Discount = 0;
    double DiscountPerc = 0;
    QString DiscountName;
    qint64 QuotaState = 0;
    double Debit = 0, DiscountPerPay = 0, QuotaDiscount = 0;
    TDateTime QuotaBegin, QuotaEnd, PlanStart;
    qint64 MemberPlan = 0, Plan = 0;
    double PackSessionNr = 0;
    QString PlanName;
    bool CustomerDiscount = false;
    QString TrainerName, UserName;
    // Worked out from the quota, plan and discount fields above, and only for a session with a
    // quota. Without one it keeps its default.
    PTSessionValue::TValue Value;
};

// Which sessions a state filter keeps. "To confirm": open, with an
// appointment that has begun by now.
bool PTSessionInState(const TPTSessionRow& r, int aState, const TDateTime& aNow) {
    // The states overlap. An open session without an appointment is kept by All, Predicted and
    // NotScheduled, and a done one by All, Predicted and Done. An unknown state keeps nothing.
    // Only Status, Event and EventStart are read here, so PTSessionSums has to fill just these
    // three for its samples.
    switch (aState) {
    case int(TSessioXStateFilter::ssfAll): return true;
    case int(TSessioXStateFilter::ssfPredicted): return r.Status != kPTStatusCanceled;
    case int(TSessioXStateFilter::ssfNotScheduled): return r.Status == kPTStatusOpen && r.Event == 0;
    case int(TSessioXStateFilter::ssfNotConfirmed):
        // An appointment without a start is never "to confirm". One that starts exactly now
        // already is.
        return r.Status == kPTStatusOpen && r.Event != 0 && !r.EventStart.IsZero() && r.EventStart <= aNow;
    case int(TSessioXStateFilter::ssfDone): return r.Status == kPTStatusDone;
    case int(TSessioXStateFilter::ssfCanceled): return r.Status == kPTStatusCanceled;
    default: return false;
    }
}

bool PTDenied(TCallContext& c, quint16 aPermission) {
    // The role counts as well as the user's own list of denied rights, so the test is made on the
    // effective list and not on the stored one.
    const QString denied = TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role());
    return TSysVarPermissions::IsDenied(denied, aPermission);
}

// The tab and the lists read with either right.
void PTReadGuard(TCallContext& c) {
    // The call is refused only when both rights are denied. The dashboard reads are registered as
    // plain back-office methods, so this guard is what ties them to the PT rights.
    if (PTDenied(c, kPTTab) && PTDenied(c, kPTView)) throw BadRequest(QStringLiteral("Utilizador sem permissões para esta operação."));
}

// Without the right to see any trainer's sessions a trainer sees his own and
// anyone else none: false when the caller may see nothing.
bool PTOwnSessionsOnly(TCallContext& c, qint64& aTrainer) {
    // A caller who holds the right keeps the trainer asked for. For anyone else the trainer
    // argument is overwritten with the caller's own key, so asking for a colleague, or for all,
    // still gives only his own sessions.
    if (!PTDenied(c, kPTAnyTrainer)) return true;
    const qint64 entity = c.Session ? c.Session->EntityId : 0;
    // The session's entity must be a trainer. With no session, or for an employee who is not a
    // trainer, the answer is false and the callers return an empty list instead of an error.
    const bool trainer = entity > 0 && FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Trainer\" WHERE \"Id\" = ?"), {entity}) > 0;
    if (!trainer) return false;
    aTrainer = entity;
    return true;
}

// The member clubs a read covers (the caller's company's clubs, or the one asked).
QString PTClubKeys(TCallContext& c, const TPTSessionFilter& f) {
    // The result is a text of keys such as "3,7" to be put inside an IN list. It is empty when no
    // club is covered, and each caller has to test that and stop before it builds its query.
    const QList<qint64> clubs = SalesReport::ReportClubs(c.Store, c.Session ? c.Session->UserXId : 0, f.Company, f.Club);
    QStringList keys;
    for (qint64 k : clubs) keys << QString::number(k);
    return keys.join(u',');
}

void PTCheckPeriod(const TPTSessionFilter& f) {
    // Only the days are compared, so a period that begins and ends on the same day passes even
    // when its end time is the earlier one.
    if (f.End.DatePart() < f.Begin.DatePart()) throw BadRequest(QStringLiteral("A data inicial é superior à data final"));
}

// The condition of a read of sessions: the filter's sessions whose date of
// its kind falls in the period's whole days; aPlans: only the sessions of
// these member plans (null: any). Its values are appended; date is the date
// column read. Empty when the filter can hold no session.
QString PTSessionWhere(TCallContext& c, const TPTSessionFilter& f, const QList<qint64>* aPlans, QString& date, QVariantList& values) {
    const QString clubs = PTClubKeys(c, f);
    // Both early returns give an empty condition, which means "no session" and not "no
    // restriction". Callers must not run the query with it. An empty plan list differs from a null
    // one, which leaves the plans open.
    if (clubs.isEmpty()) return QString();
    if (aPlans && aPlans->isEmpty()) return QString();
    // Rows without the chosen date drop out, since a null date meets neither bound. By appointment
    // start, for example, sessions without an appointment are not read.
    const char* dateColumn = f.DateKind == int(TSessioXDateFilter::sdfStartEvent) ? "ev.\"StartEvent\""
                             : f.DateKind == int(TSessioXDateFilter::sdfDoneDate) ? "s.\"DoneDate\""
                                                                                  : "s.\"Scheduling\"";
    date = QString::fromLatin1(dateColumn);
    // Every placeholder added from here on needs its value appended at the same point, because
    // they are bound by position. The club keys are whole numbers written straight into the text
    // and take no placeholder. A member without a club counts as club 0.
    QString where = date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" < ? AND COALESCE(me.\"ClubId\", 0) IN (") + clubs +
                    QLatin1Char(')');
    // The end is the midnight after the last day and is left out. For 1 to 31 March the dates run
    // from 1 March 00:00 up to, but not including, 1 April 00:00, so a session at 23:59 on the
    // 31st is still read.
    values << f.Begin.DatePart().Ms() << f.End.DatePart().AddDays(1).Ms();
    if (f.Member > 0) {
        where += QStringLiteral(" AND s.\"MemberId\" = ?");
        values << f.Member;
    }
    // Sessions without a trainer hold null, which "= 0" would not match, so trainer 0 needs a test
    // of its own.
    if (f.Trainer == 0) {
        where += QStringLiteral(" AND s.\"EntityIdOw\" IS NULL");
    } else if (f.Trainer != kAll) {
        where += QStringLiteral(" AND s.\"EntityIdOw\" = ?");
        values << f.Trainer;
    }
    if (f.Status != kAll) {
        where += QStringLiteral(" AND s.\"SessioXStatusId\" = ?");
        values << f.Status;
    }
    if (f.QuotaState != kAll) {
        where += QStringLiteral(" AND q.\"PPStateId\" = ?");
        values << f.QuotaState;
    }
    if (aPlans) {
        // These are the keys of member plans (Ent_Pro) and not of products. The condition goes
        // through the quota, so a session without a quota is never among a plan's sessions.
        QStringList keys;
        for (qint64 k : *aPlans) keys << QString::number(k);
        where += QStringLiteral(" AND q.\"Ent_ProId\" IN (") + keys.join(u',') + QLatin1Char(')');
    }
    return where;
}

// The joins of a read of sessions: its member, quota, plan, appointment and trainer.
const QString kPTSessionFrom = QStringLiteral(
    " FROM \"SessioX\" s JOIN \"Entity\" me ON me.\"Id\" = s.\"MemberId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = s.\"MemberId\" "
    "LEFT JOIN \"EntDoc\" ed ON ed.\"Id\" = s.\"MemberId\" LEFT JOIN \"Discoun\" dc ON dc.\"Id\" = ed.\"DiscounId\" "
    "LEFT JOIN \"Club\" cl ON cl.\"Id\" = me.\"ClubId\" LEFT JOIN \"PerPay\" q ON q.\"Id\" = s.\"PerPayId\" "
    "LEFT JOIN \"Ent_Pro\" ep ON ep.\"Id\" = q.\"Ent_ProId\" LEFT JOIN \"PerProd\" pp ON pp.\"Id\" = q.\"PerProdId\" "
    "LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" LEFT JOIN \"Event\" ev ON ev.\"Id\" = s.\"EventId\" "
    "LEFT JOIN \"Entity\" tr ON tr.\"Id\" = s.\"EntityIdOw\" LEFT JOIN \"UserX\" u ON u.\"Id\" = s.\"UserXId\" WHERE ");

// The sessions of a filter (PTSessionWhere), in the order of their date and key.
QList<TPTSessionRow> PTSessionRows(TCallContext& c, const TPTSessionFilter& f, const QList<qint64>* aPlans = nullptr) {
    // An empty list also stands for a filter that can hold no session, so callers need no special
    // case for it.
    QList<TPTSessionRow> out;
    QString date;
    QVariantList values;
    const QString where = PTSessionWhere(c, f, aPlans, date, values);
    if (where.isEmpty()) return out;
    // The loop below reads the columns by their position, 0 to 36. A column added in the middle
    // shifts all the later ones, so add new ones at the end or renumber the reads. Most of the
    // columns that may be null are given a default here, while the dates, the remarks and the
    // marketing answer keep their null.
    const QStringList columns{QStringLiteral("s.\"Id\""), QStringLiteral("s.\"Created\""), QStringLiteral("s.\"Scheduling\""),
                        QStringLiteral("s.\"SessionTime\""), QStringLiteral("s.\"SessioXStatusId\""), QStringLiteral("s.\"DoneDate\""),
                        QStringLiteral("s.\"Remarks\""), QStringLiteral("s.\"MemberId\""), QStringLiteral("COALESCE(s.\"PerPayId\", 0)"),
                        QStringLiteral("COALESCE(s.\"EventId\", 0)"), QStringLiteral("COALESCE(s.\"UserXId\", 0)"),
                        QStringLiteral("COALESCE(s.\"EntityIdOw\", 0)"), QStringLiteral("ev.\"StartEvent\""), QStringLiteral("COALESCE(me.\"Name\", '')"),
                        QStringLiteral("COALESCE(cu.\"CustomCod\", '')"), QStringLiteral("COALESCE(me.\"CellPhone\", '')"),
                        QStringLiteral("COALESCE(me.\"Email\", '')"), QStringLiteral("me.\"MarketingPromotionsAuth\""),
                        QStringLiteral("COALESCE(me.\"ClubId\", 0)"), QStringLiteral("COALESCE(cl.\"Name\", '')"),
                        QStringLiteral("COALESCE(ed.\"DiscounId\", 0)"), QStringLiteral("COALESCE(dc.\"DiscountPerc\", 0)"),
                        QStringLiteral("COALESCE(dc.\"Description\", '')"), QStringLiteral("COALESCE(q.\"PPStateId\", 0)"),
                        QStringLiteral("COALESCE(q.\"Debit\", 0)"), QStringLiteral("COALESCE(q.\"DiscountPerPay\", 0)"),
                        QStringLiteral("COALESCE(q.\"Discount\", 0)"), QStringLiteral("q.\"BeginDate\""), QStringLiteral("q.\"EndDate\""),
                        QStringLiteral("COALESCE(q.\"Ent_ProId\", 0)"), QStringLiteral("ep.\"StartOfAgreement\""),
                        QStringLiteral("COALESCE(q.\"PerProdId\", 0)"), QStringLiteral("COALESCE(pp.\"PackSessionNr\", 0)"),
                        QStringLiteral("COALESCE(p.\"Description\", '')"), QStringLiteral("COALESCE(p.\"CustomerDiscount\", 0)"),
                        QStringLiteral("COALESCE(tr.\"Name\", '')"), QStringLiteral("COALESCE(u.\"UserName\", '')")};
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + kPTSessionFrom + where + QStringLiteral(" ORDER BY ") + date +
            QStringLiteral(", s.\"Id\""),
        values);
    // The time is taken once before the loop, so all the rows are judged "begun" against the same
    // moment.
    const TDateTime now = NowOf(c.Store);
    // A null date becomes a zero TDateTime, which the state rule and the JSON test with IsZero.
    auto dt = [&q](int i) { return q.Value(i).isNull() ? TDateTime() : TDateTime::FromMs(q.Int(i)); };
    while (q.Next()) {
        TPTSessionRow r;
        r.Id = q.Int(0);
        r.Created = dt(1);
        r.Scheduling = dt(2);
        r.Minutes = int(q.Int(3));
        r.Status = q.Int(4);
        r.DoneDate = dt(5);
        r.Remarks = q.Value(6).toString();
        r.Member = q.Int(7);
        r.Quota = q.Int(8);
        r.Event = q.Int(9);
        r.User = q.Int(10);
        r.Trainer = q.Int(11);
        r.EventStart = dt(12);
        r.MemberName = q.Value(13).toString();
        r.MemberCode = q.Value(14).toString();
        r.CellPhone = q.Value(15).toString();
        r.Email = q.Value(16).toString();
        r.MarketingSet = !q.Value(17).isNull();
        r.Marketing = int(q.Int(17));
        r.Club = q.Int(18);
        r.ClubName = q.Value(19).toString();
        r.Discount = q.Int(20);
        r.DiscountPerc = q.Value(21).toDouble();
        r.DiscountName = q.Value(22).toString();
        r.QuotaState = q.Int(23);
        r.Debit = q.Value(24).toDouble();
        r.DiscountPerPay = q.Value(25).toDouble();
        r.QuotaDiscount = q.Value(26).toDouble();
        r.QuotaBegin = dt(27);
        r.QuotaEnd = dt(28);
        r.MemberPlan = q.Int(29);
        r.PlanStart = dt(30);
        r.Plan = q.Int(31);
        r.PackSessionNr = q.Value(32).toDouble();
        r.PlanName = q.Value(33).toString();
        r.CustomerDiscount = q.Int(34) == 1;
        r.TrainerName = q.Value(35).toString();
        r.UserName = q.Value(36).toString();
        // The state is tested here and not in the SQL, so the list and the dashboard share one
        // rule. A row left out is dropped before its value is worked out.
        if (!PTSessionInState(r, f.State, now)) continue;
        // The percentage is passed only when the member has a discount group. The sums pass theirs
        // under the same condition, and the two must stay alike or the tab's values will part from
        // the list's.
        if (r.Quota > 0)
            r.Value = PTSessionValue::Of({r.Debit, r.DiscountPerPay, r.QuotaDiscount, r.QuotaState == qint64(TPPState::ppsPaid)},
                                         r.CustomerDiscount, r.Discount > 0 ? r.DiscountPerc : 0.0, r.PackSessionNr);
        out << r;
    }
    return out;
}

// The sessions of a filter (PTSessionWhere) counted in the query per trainer
// and per what a session's state and value depend on: each group's sessions
// share one value, so count × value adds up to the sessions' own values.
struct TPTSessionSum {
    qint64 Trainer = 0;
    QString TrainerName;
    // Event and Quota hold only 0 or 1 here, to say whether there is one. They are not keys and
    // must not be used to look anything up.
    TPTSessionRow Sample;  // the state and value fields of the group's sessions
    qint64 Sessions = 0, Minutes = 0;
};
QList<TPTSessionSum> PTSessionSums(TCallContext& c, const TPTSessionFilter& f) {
    QList<TPTSessionSum> out;
    QString date;
    QVariantList values;
    const QString where = PTSessionWhere(c, f, nullptr, date, values);
    if (where.isEmpty()) return out;
    // This moment is written into the query and also used as the start of the appointments that
    // have begun.
    const TDateTime now = NowOf(c.Store);
    // The appointment as the states read it: none, not begun by now, begun.
    const QString appointment = QStringLiteral(
        "CASE WHEN COALESCE(s.\"EventId\", 0) = 0 THEN 0 WHEN ev.\"StartEvent\" IS NOT NULL AND ev.\"StartEvent\" <> 0 AND ev.\"StartEvent\" <= %1 "
        "THEN 2 ELSE 1 END").arg(now.Ms());
    // The query groups by its first twelve columns, by position, so whatever the state or the
    // value depends on has to be among them. If an input to the value were left out, sessions of
    // different values would fall into one group. The empty second column holds the place of the
    // trainer's name.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT COALESCE(s.\"EntityIdOw\", 0), '', s.\"SessioXStatusId\", ") + appointment +
            QStringLiteral(", COALESCE(s.\"PerPayId\", 0) > 0, COALESCE(q.\"PPStateId\", 0), COALESCE(q.\"Debit\", 0), "
                           "COALESCE(q.\"DiscountPerPay\", 0), COALESCE(q.\"Discount\", 0), COALESCE(p.\"CustomerDiscount\", 0), "
                           "CASE WHEN COALESCE(ed.\"DiscounId\", 0) > 0 THEN COALESCE(dc.\"DiscountPerc\", 0) ELSE 0 END, "
                           "COALESCE(pp.\"PackSessionNr\", 0), COUNT(*), TOTAL(s.\"SessionTime\")") +
            kPTSessionFrom + where + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"),
        values);
    while (q.Next()) {
        TPTSessionSum g;
        g.Trainer = q.Int(0);
        g.TrainerName = q.Value(1).toString();
        TPTSessionRow& r = g.Sample;
        // The reads follow the SELECT by position: columns 0 to 11 are the group's key, 12 is its
        // number of sessions and 13 its minutes.
        r.Status = q.Int(2);
        const qint64 appointmentState = q.Int(3);
        // The query gives 0 for no appointment, 1 for one not begun and 2 for one begun. Any
        // appointment becomes key 1, which is enough for the state rule.
        r.Event = appointmentState == 0 ? 0 : 1;
        // An appointment that has not begun, or has no start, keeps a zero start, which the state
        // rule never takes as "to confirm".
        if (appointmentState == 2) r.EventStart = now;
        r.Quota = q.Int(4) != 0 ? 1 : 0;
        r.QuotaState = q.Int(5);
        r.Debit = q.Value(6).toDouble();
        r.DiscountPerPay = q.Value(7).toDouble();
        r.QuotaDiscount = q.Value(8).toDouble();
        r.CustomerDiscount = q.Int(9) == 1;
        r.DiscountPerc = q.Value(10).toDouble();
        // The query already gives 0 per cent when there is no discount group, so the flag follows
        // from the percentage, and the call below can pass the percentage as it is.
        r.Discount = r.DiscountPerc != 0 ? 1 : 0;
        r.PackSessionNr = q.Value(11).toDouble();
        if (r.Quota > 0)
            r.Value = PTSessionValue::Of({r.Debit, r.DiscountPerPay, r.QuotaDiscount, r.QuotaState == qint64(TPPState::ppsPaid)}, r.CustomerDiscount,
                                         r.DiscountPerc, r.PackSessionNr);
        g.Sessions = q.Int(12);
        // TOTAL gives a floating-point sum, and 0.0 when all the times are null, so it is rounded
        // back to whole minutes.
        g.Minutes = qint64(std::llround(q.Value(13).toDouble()));
        out << g;
    }
    // The trainers' names once each, not joined to every session.
    QHash<qint64, QString> names;
    // A trainer usually has several groups, one for each mix of state and value, so the names
    // found are kept and looked up once per trainer. Groups without a trainer keep an empty name,
    // which the dashboard replaces with its own label.
    for (TPTSessionSum& g : out) {
        if (g.Trainer <= 0) continue;
        auto name = names.constFind(g.Trainer);
        if (name == names.cend()) {
            TServerStore::TQuery n(c.Store, QStringLiteral("SELECT COALESCE(\"Name\", '') FROM \"Entity\" WHERE \"Id\" = ?"), {g.Trainer});
            // A trainer whose entity is not found gets an empty name, and this is kept too, so the
            // lookup is not repeated.
            name = names.insert(g.Trainer, n.Next() ? n.Value(0).toString() : QString());
        }
        g.TrainerName = *name;
    }
    return out;
}

// The rows as the client decodes them: each session with its member (club,
// discount group), quota (plan, member plan), trainer, appointment and user.
QByteArray PTSessionsJson(const QList<TPTSessionRow>& aRows) {
    // The arena makes all the objects below, and they point to one another. It must outlive the
    // JsonOfList call at the end.
    TObjectArena arena;
    // Each map holds one object per key, so ten sessions of one member share one TMember. The
    // first row seen with a key fills the object, and later rows only link to it.
    QHash<qint64, TMember*> members;
    QHash<qint64, TPerPay*> quotas;
    QHash<qint64, TPerProd*> plans;
    QHash<qint64, TClub*> clubs;
    QHash<qint64, TDiscoun*> discounts;
    QHash<qint64, TEntity*> trainers;
    QHash<qint64, TUserX*> users;
    QList<TDBObject*> out;
    out.reserve(aRows.size());
    for (const TPTSessionRow& r : aRows) {
        auto* s = arena.Make<TSessioX>();
        s->SetId(r.Id);
        s->SetCreated(r.Created);
        s->SetScheduling(r.Scheduling);
        s->SetSessionTime(r.Minutes);
        s->SetSessioXStatusId(r.Status);
        if (!r.DoneDate.IsZero()) s->SetDoneDate(r.DoneDate);
        if (!r.Remarks.isEmpty()) s->SetRemarks(r.Remarks);
        // The reference points into the map: a new key puts in a null pointer, and the object made
        // next is stored through it. It stays usable only while nothing is added to this same map,
        // which is why the code inside adds to other maps only.
        TMember*& m = members[r.Member];
        if (!m) {
            m = arena.Make<TMember>();
            m->SetId(r.Member);
            m->SetName(r.MemberName);
            m->SetCustomCod(r.MemberCode);
            if (!r.CellPhone.isEmpty()) m->SetCellPhone(r.CellPhone);
            if (!r.Email.isEmpty()) m->SetEmail(r.Email);
            // The answer is set only when one is stored, so the client can tell a refusal from no
            // answer.
            if (r.MarketingSet) m->SetMarketingPromotionsAuth(r.Marketing);
            if (r.Club > 0) {
                TClub*& cl = clubs[r.Club];
                if (!cl) {
                    cl = arena.Make<TClub>();
                    cl->SetId(r.Club);
                    cl->SetName(r.ClubName);
                }
                m->SetClubId(cl);
            }
            if (r.Discount > 0) {
                TDiscoun*& d = discounts[r.Discount];
                if (!d) {
                    d = arena.Make<TDiscoun>();
                    d->SetId(r.Discount);
                    d->SetDescription(r.DiscountName);
                    d->SetDiscountPerc(r.DiscountPerc);
                }
                m->SetDiscounId(d);
            }
        }
        s->SetMemberId(m);
        if (r.Quota > 0) {
            // Sessions paid by the same quota share its object, together with the plan and member
            // plan hung on it.
            TPerPay*& q = quotas[r.Quota];
            if (!q) {
                q = arena.Make<TPerPay>();
                q->SetId(r.Quota);
                q->SetPPStateId(r.QuotaState);
                q->SetDebit(r.Debit);
                q->SetDiscountPerPay(r.DiscountPerPay);
                q->SetDiscount(r.QuotaDiscount);
                q->SetBeginDate(r.QuotaBegin);
                q->SetEndDate(r.QuotaEnd);
                if (r.MemberPlan > 0) {
                    // The member plan needs no map of its own, because it is made only once for
                    // each quota. Two quotas of one member plan carry two objects with the same
                    // key.
                    auto* ep = arena.Make<TEnt_Pro>();
                    ep->SetId(r.MemberPlan);
                    ep->SetStartOfAgreement(r.PlanStart);
                    q->SetEnt_ProId(ep);
                }
                if (r.Plan > 0) {
                    TPerProd*& p = plans[r.Plan];
                    if (!p) {
                        p = arena.Make<TPerProd>();
                        p->SetId(r.Plan);
                        p->SetDescription(r.PlanName);
                        p->SetPackSessionNr(r.PackSessionNr);
                        p->SetCustomerDiscount(r.CustomerDiscount ? 1 : 0);
                    }
                    q->SetPerProdId(p);
                }
            }
            s->SetPerPayId(q);
        }
        if (r.Event > 0) {
            // A new object is made for every session, even when two sessions name the same
            // appointment.
            auto* e = arena.Make<TEvent>();
            e->SetId(r.Event);
            e->SetStartEvent(r.EventStart);
            s->SetEventId(e);
        }
        if (r.Trainer > 0) {
            TEntity*& t = trainers[r.Trainer];
            if (!t) {
                t = arena.Make<TEntity>();
                t->SetId(r.Trainer);
                t->SetName(r.TrainerName);
            }
            s->SetEntityIdOw(t);
        }
        if (r.User > 0) {
            TUserX*& u = users[r.User];
            if (!u) {
                u = arena.Make<TUserX>();
                u->SetId(r.User);
                u->SetUserName(r.UserName);
            }
            s->SetUserXId(u);
        }
        out << s;
    }
    return JsonOfList(out);
}

// ---------------------------------------------------------------- PT plans begun or given up

// A PT member plan (its plan has sessions) begun or cancelled in the period;
// its trainer is the member's.
struct TPTPlanRow {
    qint64 Id = 0, Member = 0, Trainer = 0;
    TDateTime Start, CanceledIn;
    QString Plan, MemberName, MemberCode, CellPhone, ClubName, TrainerName;
    double SalePrice = 0;
    qint64 PackMinutes = 0;
};

// Trainer here means the member's trainer, read from the member's record. It can differ from the
// trainer who gives the sessions, which is what TPTSessionFilter's field means.
struct TPTPlanFilter {
    TDateTime Begin, End;
    qint64 Member = kAll, Trainer = kAll, Club = kAll, Company = 0;
    int Adhesions = 0;  // TSessioXAdhesionsFilter
};

// A trainer's count of plans (the tab's figures): name and plans.
struct TPTPlanCount {
    QString Name;
    int Plans = 0;
};

// The PT plans of a filter; with aByTrainer only their count per trainer,
// counted in the query (the same plans), and no rows.
QList<TPTPlanRow> PTPlanRows(TCallContext& c, const TPTPlanFilter& f, QMap<qint64, TPTPlanCount>* aByTrainer = nullptr) {
    QList<TPTPlanRow> out;
    // A session filter is filled with just the club and company, so that plans and sessions get
    // their clubs from the same function.
    TPTSessionFilter clubOf;
    clubOf.Club = f.Club;
    clubOf.Company = f.Company;
    const QString clubs = PTClubKeys(c, clubOf);
    if (clubs.isEmpty()) return out;
    // Any value other than safDropouts reads the plans begun.
    const bool dropouts = f.Adhesions == int(TSessioXAdhesionsFilter::safDropouts);
    // A dropout is dated by its cancellation and a new plan by its start. A plan begun on 3 May
    // and canceled on 20 May is therefore counted in both for May. The start does not look at
    // whether the plan was canceled later.
    QString where = dropouts ? QStringLiteral("COALESCE(ep.\"Canceled\", 0) = 1 AND ep.\"CanceledIn\" >= ? AND ep.\"CanceledIn\" < ?")
                             : QStringLiteral("ep.\"StartOfAgreement\" >= ? AND ep.\"StartOfAgreement\" < ?");
    // The two dates are bound first because their placeholders open the condition. The member's
    // and the trainer's values follow in the order their conditions are added.
    QVariantList values{f.Begin.DatePart().Ms(), f.End.DatePart().AddDays(1).Ms()};
    where += QStringLiteral(" AND pp.\"PackSessionNr\" > 0 AND COALESCE(me.\"ClubId\", 0) IN (") + clubs + QLatin1Char(')');
    if (f.Member > 0) {
        where += QStringLiteral(" AND ep.\"MemberId\" = ?");
        values << f.Member;
    }
    if (f.Trainer == 0) {
        where += QStringLiteral(" AND m.\"TrainerId\" IS NULL");
    } else if (f.Trainer != kAll) {
        where += QStringLiteral(" AND m.\"TrainerId\" = ?");
        values << f.Trainer;
    }
    // The inner joins leave out plans whose member or product is not found. The club, the trainer
    // and the member's code are optional and must stay LEFT JOINs, or plans without them would
    // vanish from both the list and the counts.
    const QString from = QStringLiteral(
        "FROM \"Ent_Pro\" ep JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" JOIN \"Product\" p ON p.\"Id\" = ep.\"PerProdId\" "
        "JOIN \"Member\" m ON m.\"Id\" = ep.\"MemberId\" JOIN \"Entity\" me ON me.\"Id\" = ep.\"MemberId\" "
        "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = ep.\"MemberId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = me.\"ClubId\" "
        "LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" WHERE ");
    // The count uses the same FROM and WHERE as the rows below, so a trainer's figure matches the
    // number of rows listed for the same filter. Change the two together.
    if (aByTrainer) {
        TServerStore::TQuery n(c.Store,
                               QStringLiteral("SELECT COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", ''), COUNT(*) ") + from + where +
                                   QStringLiteral(" GROUP BY 1, 2"),
                               values);
        while (n.Next()) {
            // The map's entry is made on first use with 0 plans. Key 0 gathers the members without
            // a trainer.
            TPTPlanCount& count = (*aByTrainer)[n.Int(0)];
            count.Name = n.Value(1).toString();
            count.Plans += int(n.Int(2));
        }
        return out;
    }
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT ep.\"Id\", ep.\"MemberId\", COALESCE(m.\"TrainerId\", 0), ep.\"StartOfAgreement\", ep.\"CanceledIn\", "
                       "COALESCE(p.\"Description\", ''), COALESCE(me.\"Name\", ''), COALESCE(cu.\"CustomCod\", ''), COALESCE(me.\"CellPhone\", ''), "
                       "COALESCE(cl.\"Name\", ''), COALESCE(tr.\"Name\", ''), COALESCE(p.\"SalePrice\", 0), COALESCE(pp.\"PackSessionTime\", 0) ") +
            from + where + (dropouts ? QStringLiteral(" ORDER BY ep.\"CanceledIn\", ep.\"Id\"") : QStringLiteral(" ORDER BY ep.\"StartOfAgreement\", ep.\"Id\"")),
        values);
    while (q.Next()) {
        TPTPlanRow r;
        r.Id = q.Int(0);
        r.Member = q.Int(1);
        r.Trainer = q.Int(2);
        r.Start = TDateTime::FromMs(q.Int(3));
        // A plan that was never canceled keeps a zero date, which PTAdhesionsDropouts then leaves
        // out of its view.
        if (!q.Value(4).isNull()) r.CanceledIn = TDateTime::FromMs(q.Int(4));
        r.Plan = q.Value(5).toString();
        r.MemberName = q.Value(6).toString();
        r.MemberCode = q.Value(7).toString();
        r.CellPhone = q.Value(8).toString();
        r.ClubName = q.Value(9).toString();
        r.TrainerName = q.Value(10).toString();
        r.SalePrice = q.Value(11).toDouble();
        r.PackMinutes = q.Int(12);
        out << r;
    }
    return out;
}

TPTPlanFilter PTPlanFilterOf(TCallContext& c) {
    // (date kind, begin, end, member, trainer, club, company, adhesions)
    TPTPlanFilter f;
    // Argument 0, the date kind, is not read: the plan's own date is chosen by the adhesions
    // argument.
    f.Begin = c.Arg(1).Dt;
    f.End = c.Arg(2).Dt;
    f.Member = c.Arg(3).Int;
    f.Trainer = c.Arg(4).Int;
    f.Club = c.Arg(5).Int;
    f.Company = c.Arg(6).Int;
    f.Adhesions = int(c.Arg(7).Int);
    if (f.End.DatePart() < f.Begin.DatePart()) throw BadRequest(QStringLiteral("A data inicial é superior à data final"));
    return f;
}

// ---------------------------------------------------------------- reads

QByteArray PTGetAllSessioX(TCallContext& c) {
    TPTSessionFilter f;
    // The arguments are read by position and must keep the client's order. The period is checked
    // next, before the caller's own-sessions limit is applied.
    f.DateKind = int(c.Arg(0).Int);
    f.Begin = c.Arg(1).Dt;
    f.End = c.Arg(2).Dt;
    f.Member = c.Arg(3).Int;
    f.Trainer = c.Arg(4).Int;
    f.Status = c.Arg(5).Int;
    f.QuotaState = c.Arg(6).Int;
    f.Club = c.Arg(7).Int;
    f.Company = c.Arg(8).Int;
    f.State = int(c.Arg(9).Int);
    PTCheckPeriod(f);
    // The filter's trainer may be changed by this call, so it has to come before the read.
    if (!PTOwnSessionsOnly(c, f.Trainer)) return QByteArrayLiteral("[]");
    return PTSessionsJson(PTSessionRows(c, f));
}

QByteArray PTGetResumeSessioX(TCallContext& c) {
    // Two reads in a row: the plans begun or given up in the period, and then the sessions of
    // those plans. When no plan is found the key list is empty, and the second read gives no rows.
    TPTPlanFilter pf = PTPlanFilterOf(c);
    if (!PTOwnSessionsOnly(c, pf.Trainer)) return QByteArrayLiteral("[]");
    QList<qint64> plans;
    for (const TPTPlanRow& r : PTPlanRows(c, pf)) plans << r.Id;
    // Every session of those plans, whenever it falls.
    TPTSessionFilter f;
    // The period is opened wide because the dates asked for choose the plans and not their
    // sessions. The last day stops one short of the end of year 9999, so adding a day to it still
    // gives a date within that year. Sessions without a Scheduling date are still left out.
    f.Begin = TDateTime::FromDate(QDate(1900, 1, 1));
    f.End = TDateTime::FromDate(QDate(9999, 12, 30));
    f.Club = pf.Club;
    f.Company = pf.Company;
    return PTSessionsJson(PTSessionRows(c, f, &plans));
}

QByteArray PTAdhesionsDropouts(TCallContext& c) {
    PTReadGuard(c);
    TPTPlanFilter f = PTPlanFilterOf(c);
    TObjectArena arena;
    QList<TDBObject*> out;
    // One flat view per plan, with the plan's price and minutes and the member's contacts side by
    // side, instead of linked objects.
    for (const TPTPlanRow& r : PTPlanRows(c, f)) {
        auto* v = arena.Make<TEnt_ProSessionView>();
        v->SetId(r.Id);
        v->SetStartOfAgreement(r.Start);
        if (!r.CanceledIn.IsZero()) v->SetCanceledIn(r.CanceledIn);
        v->SetProductDescription(r.Plan);
        v->SetSalePrice(r.SalePrice);
        v->SetPackSessionTime(r.PackMinutes);
        v->SetEntityId(r.Member);
        v->SetEntityName(r.MemberName);
        v->SetCustomCod(r.MemberCode);
        v->SetCellPhone(r.CellPhone);
        v->SetClubName(r.ClubName);
        v->SetTrainerName(r.TrainerName);
        out << v;
    }
    return JsonOfList(out);
}

// Per trainer (0: none): the counts, hours and values of each state, and for
// the quota-start kind the PT plans begun and given up.
QByteArray PTDashboardSummary(TCallContext& c) {
    PTReadGuard(c);
    TPTSessionFilter f;
    f.DateKind = int(c.Arg(0).Int);
    f.Begin = c.Arg(1).Dt;
    f.End = c.Arg(2).Dt;
    f.Club = c.Arg(3).Int;
    f.Company = c.Arg(4).Int;
    PTCheckPeriod(f);
    struct TSum {
        QString Name;
        // These counts are not parts of one total. A done session is also in Predicted, so adding
        // the columns up would count it twice.
        int Predicted = 0, Done = 0, Canceled = 0, NotScheduled = 0, NotConfirmed = 0, NewAdhesions = 0, Dropouts = 0;
        qint64 PredictedMin = 0, DoneMin = 0, CanceledMin = 0, NotScheduledMin = 0, NotConfirmedMin = 0;
        // Money is summed in whole cents, so no floating-point error builds up over many sessions.
        // It is divided by 100 only when it goes into the view.
        qint64 PredictedCents = 0, DoneCents = 0;
    };
    QMap<qint64, TSum> sums;
    const TDateTime now = NowOf(c.Store);
    for (const TPTSessionSum& g : PTSessionSums(c, f)) {
        TSum& s = sums[g.Trainer];
        s.Name = g.TrainerName;
        const TPTSessionRow& r = g.Sample;
        // The value of one session is turned into cents first and then multiplied by the number of
        // sessions. A group of 4 sessions at 12.50 gives 1250 × 4 = 5000 cents, shown as 50.00.
        const qint64 cents = TSysMath::ToCents(r.Value.Value) * g.Sessions;
        const int n = int(g.Sessions);
        // A group goes into every state that it meets. Four open sessions of 60 minutes without an
        // appointment add 4 and 240 minutes to Predicted, and the same to NotScheduled. Only
        // Predicted and Done carry a value.
        if (PTSessionInState(r, int(TSessioXStateFilter::ssfPredicted), now)) s.Predicted += n, s.PredictedMin += g.Minutes, s.PredictedCents += cents;
        if (PTSessionInState(r, int(TSessioXStateFilter::ssfDone), now)) s.Done += n, s.DoneMin += g.Minutes, s.DoneCents += cents;
        if (PTSessionInState(r, int(TSessioXStateFilter::ssfCanceled), now)) s.Canceled += n, s.CanceledMin += g.Minutes;
        if (PTSessionInState(r, int(TSessioXStateFilter::ssfNotScheduled), now)) s.NotScheduled += n, s.NotScheduledMin += g.Minutes;
        if (PTSessionInState(r, int(TSessioXStateFilter::ssfNotConfirmed), now)) s.NotConfirmed += n, s.NotConfirmedMin += g.Minutes;
    }
    // For the other date kinds the two plan columns stay at 0.
    if (f.DateKind == int(TSessioXDateFilter::sdfScheduling)) {
        TPTPlanFilter pf;
        pf.Begin = f.Begin;
        pf.End = f.End;
        pf.Club = f.Club;
        pf.Company = f.Company;
        for (int kind : {int(TSessioXAdhesionsFilter::safNewAdhesions), int(TSessioXAdhesionsFilter::safDropouts)}) {
            pf.Adhesions = kind;
            QMap<qint64, TPTPlanCount> byTrainer;
            // Passing the map makes PTPlanRows count in the query. Its returned list is empty then
            // and is ignored.
            PTPlanRows(c, pf, &byTrainer);
            for (auto it = byTrainer.cbegin(); it != byTrainer.cend(); ++it) {
                // A trainer whose members began or gave up plans gets a row even without a session
                // in the period. The name is set again because the row may be new here.
                TSum& s = sums[it.key()];
                s.Name = it->Name;
                (kind == int(TSessioXAdhesionsFilter::safDropouts) ? s.Dropouts : s.NewAdhesions) += it->Plans;
            }
        }
    }
    // By name, the sessions of no trainer last.
    QList<qint64> order = sums.keys();
    std::stable_sort(order.begin(), order.end(), [&](qint64 a, qint64 b) {
        // When just one of the two is the "no trainer" row, it goes last. Otherwise the names
        // decide without regard to case, and equal names keep the order of their keys.
        if ((a == 0) != (b == 0)) return b == 0;
        return sums[a].Name.compare(sums[b].Name, Qt::CaseInsensitive) < 0;
    });
    TObjectArena arena;
    QList<TDBObject*> out;
    int id = 0;
    for (qint64 trainer : order) {
        const TSum& s = sums[trainer];
        auto* v = arena.Make<TSessioXDashboardSummaryView>();
        // The view's key is only a running number from 1, since a row is a sum and no stored
        // record. The trainer is in EntityIdOw, with 0 for none.
        v->SetId(++id);
        v->SetEntityIdOw(qint32(trainer));
        v->SetEntityNameOw(trainer == 0 ? QStringLiteral("Sem professor") : s.Name);
        v->SetPredicted(s.Predicted);
        v->SetDone(s.Done);
        v->SetCanceled(s.Canceled);
        v->SetNotScheduled(s.NotScheduled);
        v->SetNotConfirmed(s.NotConfirmed);
        v->SetNewAdhesions(s.NewAdhesions);
        v->SetDropouts(s.Dropouts);
        v->SetPredictedHours(PTSessionValue::Hours(s.PredictedMin));
        v->SetDoneHours(PTSessionValue::Hours(s.DoneMin));
        v->SetCanceledHours(PTSessionValue::Hours(s.CanceledMin));
        v->SetNotScheduledHours(PTSessionValue::Hours(s.NotScheduledMin));
        v->SetNotConfirmedHours(PTSessionValue::Hours(s.NotConfirmedMin));
        v->SetPredictedValue(double(s.PredictedCents) / 100.0);
        v->SetDoneValue(double(s.DoneCents) / 100.0);
        out << v;
    }
    return JsonOfList(out);
}

// As of today: per trainer of the members, the active members and those of
// them with a PT plan in force.
QByteArray PTPenetrationRate(TCallContext& c) {
    PTReadGuard(c);
    TPTSessionFilter f;
    f.Company = c.Arg(0).Int;
    f.Club = c.Arg(1).Int;
    // The filter serves only to pass the company and the club on to PTClubKeys.
    const QString clubs = PTClubKeys(c, f);
    TObjectArena arena;
    QList<TDBObject*> out;
    if (clubs.isEmpty()) return JsonOfList(out);
    const TDateTime today = NowOf(c.Store).DatePart();
    // A plan is in force when it began by the end of today, has not ended before today and was not
    // canceled by the end of today. One whose agreement ends today still counts, while one
    // canceled this morning does not.
    const qint64 dayStart = today.Ms(), dayEnd = today.AddDays(1).Ms();
    // EXISTS counts a member once, however many PT plans he has, so the second count can't go
    // above the first. The rows come by trainer name, with the members without a trainer last. The
    // four values follow the order of the placeholders: the plan's start, end and cancellation,
    // then the member's status.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral(
            "SELECT COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", ''), COUNT(*), "
            "SUM(CASE WHEN EXISTS (SELECT 1 FROM \"Ent_Pro\" ep JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" "
            "WHERE ep.\"MemberId\" = m.\"Id\" AND pp.\"PackSessionNr\" > 0 AND ep.\"StartOfAgreement\" < ? "
            "AND (ep.\"EndOfAgreement\" IS NULL OR ep.\"EndOfAgreement\" >= ?) "
            "AND (COALESCE(ep.\"Canceled\", 0) = 0 OR ep.\"CanceledIn\" >= ?)) THEN 1 ELSE 0 END) "
            "FROM \"Member\" m JOIN \"Entity\" me ON me.\"Id\" = m.\"Id\" LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" "
            "WHERE m.\"MemberStatusId\" = ? AND COALESCE(me.\"ClubId\", 0) IN (") +
            clubs + QStringLiteral(") GROUP BY COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", '') ORDER BY COALESCE(m.\"TrainerId\", 0) = 0, 2"),
        {dayEnd, dayStart, dayEnd, kStateActive});
    QString clubName = QStringLiteral("Todos");
    if (f.Club != kAll && f.Club > 0) {
        TServerStore::TQuery n(c.Store, QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {f.Club});
        if (n.Next()) clubName = n.Value(0).toString();
    }
    while (q.Next()) {
        auto* v = arena.Make<TSessioXPenetrationRateView>();
        const qint64 count = q.Int(2), with = q.Int(3);
        v->SetTrainerId(qint32(q.Int(0)));
        v->SetTrainerName(q.Int(0) == 0 ? QStringLiteral("Sem professor") : q.Value(1).toString());
        v->SetClubId(qint32(f.Club));
        v->SetClubName(clubName);
        v->SetCountClient(qint32(count));
        v->SetCountClientWithSessioX(qint32(with));
        // With 20 active members, 5 of them on a PT plan, the rate is 5 × 100 / 20 = 25. The test
        // for 0 members keeps the division from failing.
        v->SetPenetrationRate(count > 0 ? TSysMath::SMRoundTo(double(with) * 100.0 / double(count), -2) : 0.0);
        out << v;
    }
    return JsonOfList(out);
}

// ---------------------------------------------------------------- writes

// A session as the writes read it; the refusal's text when it cannot be.
struct TPTStored {
    qint64 Id = 0, Status = 0, Event = 0;
    TDateTime DoneDate;
    // Tells a missing session apart from a stored one. When it is false the other fields are only
    // defaults and say nothing about a session.
    bool Found = false;
};

TPTStored PTStored(TCallContext& c, qint64 aId) {
    TPTStored s;
    TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"SessioXStatusId\", COALESCE(\"EventId\", 0), \"DoneDate\" FROM \"SessioX\" WHERE \"Id\" = ?"),
                           {aId});
    // A key that is not stored gives a result with Found false and no error, so each caller has to
    // test it or go through PTRefusal.
    if (!q.Next()) return s;
    s.Id = aId;
    s.Found = true;
    s.Status = q.Int(0);
    s.Event = q.Int(1);
    if (!q.Value(2).isNull()) s.DoneDate = TDateTime::FromMs(q.Int(2));
    return s;
}

enum class TPTAction { Confirm, Cancel };

// Why a session cannot take the action (empty: it can).
QString PTRefusal(const TPTStored& s, TPTAction aAction) {
    // This must come first, because the status of a session that was not found means nothing.
    // Confirming and canceling share the same rules: the session has to be open.
    if (!s.Found) return QStringLiteral("A sessão já não existe.");
    if (s.Status == kPTStatusCanceled) return S("A sessão encontra-se cancelada.");
    if (s.Status == kPTStatusDone) return S("A sessão já se encontra confirmada.");
    Q_UNUSED(aAction);
    return QString();
}

// No state is checked here, so the callers must have refused the wrong ones before.
void PTSetState(TCallContext& c, qint64 aId, qint64 aStatus, TDateTime aDone) {
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    const bool done = aStatus == kPTStatusDone;
    c.Store
        .Run(QStringLiteral("UPDATE main.\"SessioX\" SET \"SessioXStatusId\" = ?, \"DoneDate\" = ?, \"UserXId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
             {aStatus, done ? QVariant(aDone.Ms()) : QVariant(), done && user > 0 ? QVariant(user) : QVariant(), c.Store.Now().Ms(), aId})
        .finish();
}

// A list call changes all the sessions or none: the first refusal names its session.
QByteArray PTListAction(TCallContext& c, TPTAction aAction) {
    // Repeated keys are reduced to one, so each session is checked and changed once.
    const QList<qint64> ids = ArgDistinctIds(c.Arg(0));
    if (ids.isEmpty()) return Refused(QStringLiteral("Não foram selecionadas sessões."));
    // All the sessions are checked before the first is written. With keys 5, 8 and 9 where 8 is
    // already canceled, the answer names SPT8 and 5 stays as it was. Writing within this loop
    // would leave half the list changed.
    for (qint64 id : ids)
        if (const QString r = PTRefusal(PTStored(c, id), aAction); !r.isEmpty()) return Refused(QStringLiteral("SPT%1: ").arg(id) + r, id);
    // One moment for the whole list, so all the sessions confirmed together carry the same date.
    // When canceling, PTSetState does not store it.
    const TDateTime now = NowOf(c.Store);
    for (qint64 id : ids) PTSetState(c, id, aAction == TPTAction::Confirm ? kPTStatusDone : kPTStatusCanceled, now);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0);
}

QByteArray PTConfirmList(TCallContext& c) { return PTListAction(c, TPTAction::Confirm); }
QByteArray PTCancelList(TCallContext& c) { return PTListAction(c, TPTAction::Cancel); }

// An open session given on that date, or a given one's date moved (the
// session panel's confirmation date).
QByteArray PTConfirmByDate(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const TPTStored s = PTStored(c, id);
    // A session already done skips the refusal, which is what lets its date be changed. Its
    // confirming user is then replaced by the caller as well.
    if (s.Status != kPTStatusDone)
        if (const QString r = PTRefusal(s, TPTAction::Confirm); !r.isEmpty()) return Refused(r, id);
    const TDateTime at = c.Arg(1).Dt;
    if (at.IsZero()) return Refused(QStringLiteral("Indique a data da confirmação."), id);
    // The milliseconds are cut off by whole-number division: 1234567 becomes 1234 and then
    // 1234000.
    PTSetState(c, id, kPTStatusDone, TDateTime::FromMs(at.Ms() / 1000 * 1000));
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

QByteArray PTCancel(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (const QString r = PTRefusal(PTStored(c, id), TPTAction::Cancel); !r.isEmpty()) return Refused(r, id);
    // The zero date is only a filler, since PTSetState stores null for any status other than done.
    PTSetState(c, id, kPTStatusCanceled, TDateTime());
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

QByteArray PTRemoveConfirmed(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const TPTStored s = PTStored(c, id);
    if (!s.Found) return Refused(QStringLiteral("A sessão já não existe."), id);
    // Tested on its own because PTRefusal asks for the opposite: here the session must be done.
    if (s.Status != kPTStatusDone) return Refused(S("A sessão não está confirmada."), id);
    // Back to open, with the confirmation's date and user cleared. The appointment is not touched,
    // so a session whose appointment has begun shows as "to confirm" again.
    PTSetState(c, id, kPTStatusOpen, TDateTime());
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

QByteArray PTRemoveCanceled(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const TPTStored s = PTStored(c, id);
    if (!s.Found) return Refused(QStringLiteral("A sessão já não existe."), id);
    // Only a canceled session can be reopened this way. A confirmed one goes through
    // PTRemoveConfirmed.
    if (s.Status != kPTStatusCanceled) return Refused(S("A sessão não está cancelada."), id);
    PTSetState(c, id, kPTStatusOpen, TDateTime());
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// The appointment goes and the session is free again, through the agenda's link.
QByteArray PTRemoveScheduled(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const TPTStored s = PTStored(c, id);
    if (!s.Found) return Refused(QStringLiteral("A sessão já não existe."), id);
    // The checks go from the general to the particular, so the message names the first thing in
    // the way: no session, no appointment, canceled, confirmed.
    if (s.Event == 0) return Refused(S("A sessão não está agendada."), id);
    if (s.Status == kPTStatusCanceled) return Refused(S("A sessão encontra-se cancelada."), id);
    if (s.Status == kPTStatusDone) return Refused(S("A sessão já se encontra confirmada."), id);
    // The order matters: the sessions are released from the appointment first, then its EventEx
    // rows go, and the appointment itself last, so that nothing is left pointing to a deleted one.
    // The release is made by appointment and not by session key.
    AgendaSessions::ReleaseEventSessions(c.Store, s.Event);
    c.Store.Run(QStringLiteral("DELETE FROM main.\"EventEx\" WHERE \"EventId\" = ?"), {s.Event}).finish();
    c.Store.Delete(TEvent::StaticMeta, s.Event);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// The sessions' trainer, and their appointments' responsible with them.
QByteArray PTEntityOwner(TCallContext& c) {
    const QList<qint64> ids = ArgDistinctIds(c.Arg(0));
    const qint64 trainer = c.Arg(1).Int;
    if (ids.isEmpty()) return Refused(QStringLiteral("Não foram selecionadas sessões."));
    // The key has to be a trainer's, since the column it goes into holds an entity and would not
    // tell a trainer from any other person.
    if (trainer <= 0 || FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Trainer\" WHERE \"Id\" = ?"), {trainer}) == 0)
        return Refused(QStringLiteral("Selecione um professor."));
    // As in PTListAction, all the sessions are looked up before the first change, so one missing
    // session leaves the whole list as it was. The status is not tested, so confirmed and canceled
    // sessions change trainer too.
    for (qint64 id : ids)
        if (!PTStored(c, id).Found) return Refused(QStringLiteral("SPT%1: A sessão já não existe.").arg(id), id);
    const qint64 now = c.Store.Now().Ms();
    for (qint64 id : ids) {
        const TPTStored s = PTStored(c, id);
        c.Store.Run(QStringLiteral("UPDATE main.\"SessioX\" SET \"EntityIdOw\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {trainer, now, id}).finish();
        // The appointment follows its session, so the agenda and the session list name the same
        // trainer. Sessions without an appointment have nothing more to change.
        if (s.Event > 0)
            c.Store.Run(QStringLiteral("UPDATE main.\"Event\" SET \"EntityIdOw\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {trainer, now, s.Event}).finish();
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0);
}

}  // namespace

VANTOR_SERVER_METHODS(PTSessions) {
    using A = TAccessRule;
    // The names are what clients call, and each handler reads its arguments by position, so a
    // change to either has to be made on both sides. These two lists are guarded by kPTView here,
    // while the three dashboard reads at the end check their rights inside through PTReadGuard.
    aMethods.Read("TSMSessioX.GetAllSessioX", A::Screen(kPTView), &PTGetAllSessioX);
    aMethods.Read("TSMSessioX.GetResumeSessioX", A::Screen(kPTView), &PTGetResumeSessioX);
    aMethods.Write("TSMSessioX.ConfirmList", A::Screen(kPTWrite), &PTConfirmList);
    aMethods.Write("TSMSessioX.ConfirmByDate", A::Screen(kPTWrite), &PTConfirmByDate);
    aMethods.Write("TSMSessioX.RemoveConfirmed", A::Screen(kPTWrite), &PTRemoveConfirmed);
    aMethods.Write("TSMSessioX.Cancel", A::Screen(kPTWrite), &PTCancel);
    aMethods.Write("TSMSessioX.CancelList", A::Screen(kPTWrite), &PTCancelList);
    aMethods.Write("TSMSessioX.RemoveCanceled", A::Screen(kPTWrite), &PTRemoveCanceled);
    aMethods.Write("TSMSessioX.RemoveScheduled", A::Screen(kPTWrite), &PTRemoveScheduled);
    aMethods.Write("TSMSessioX.EntityOwner", A::Screen(kPTWrite), &PTEntityOwner);
    aMethods.Read("TSMDashBoard.GetSessioXDashboardSummary", A::BackOffice(), &PTDashboardSummary);
    aMethods.Read("TSMDashBoard.GetSessioXPenetrationRate", A::BackOffice(), &PTPenetrationRate);
    aMethods.Read("TSMDashBoard.GetSessioXAdhesionsDropouts", A::BackOffice(), &PTAdhesionsDropouts);
}
