// A member's quotas and member plans as the quota planner works on them.
//
// Quotas are written here only through their operations: a state change
// must carry the stored RecVersion and never changes a paid quota or makes
// one paid (a saved sale alone does); a quota is deleted only when unpaid
// and without member plan; discounts, end dates, shifts and further quotas
// are computed here. Amounts are rounded half to even to cents; the
// member's own discount on a plan with customer discount is that
// percentage of the open amount, rounded to cents.

#include "DB.JsonSerializer.h"
#include "Sys.FormatSettings.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Mail.h"
#include "Server.MemberState.h"
#include "Server.PayLinks.h"
#include "Server.PerPayRules.h"
#include "Server.Methods.h"
#include "Server.Methods.Plans.h"
#include "Server.Store.h"
#include "Sys.Math.h"
#include "Sys.VarPermissions.h"

#include <optional>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

using namespace ServerKit;

namespace {

// The enum values as plain int, so they can be compared with the state read from the database and
// bound as query values without a cast at each place.
constexpr int kPpUnpaid = int(TPPState::ppsUnpaid);
constexpr int kPpPaid = int(TPPState::ppsPaid);
constexpr int kPpStandby = int(TPPState::ppsStandby);
constexpr int kPpAuthorized = int(TPPState::ppsAuthorized);
constexpr int kPpCancel = int(TPPState::ppsCancel);
const char* const kPerPayStale = "A quota foi alterada por outro utilizador. Atualize a lista.";
const char* const kPerPayPaid = "Não pode alterar quotas liquidadas.";

// Applied before a value is stored and also before it is compared with a limit, so that the test
// and the stored amount see the same cents: 13.333 is 13.33 in both.
double PerPayCents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }
// 0 stands for a call without a session. TouchQuotaIn writes that 0 as NULL, so a quota never
// names a user of key 0.
qint64 PerPayUser(const TCallContext& c) { return c.Session ? c.Session->UserXId : 0; }
QString PerPayDay(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// The stored values of a quota the operations need.
struct TQuotaRow {
    // The defaults describe a quota that was not found: Found is false and Id is 0, so a refusal
    // built from such a row names record 0. Callers test Found before they use any other field.
    qint64 Id = 0;
    TDateTime Begin, End;
    int State = 0;
    double Debit = 0, Credit = 0, Discount = 0, DiscountPerPay = 0;
    // EntPro 0 means a quota without a member plan; several operations refuse such a quota. Member
    // is the member link or, when that is NULL, the entity link. RecVersion is in milliseconds, as
    // it is compared with the one a client sends.
    qint64 EntPro = 0, Member = 0, Plan = 0, RecVersion = 0;
    bool Found = false;
};

// The order of these columns is a contract with QuotaOf, which reads them by position: a column
// added or moved here must be added or moved there too. The table must have the alias q in
// whatever statement uses the list.
const QString kQuotaColumns = QStringLiteral(
    "q.\"Id\", q.\"BeginDate\", q.\"EndDate\", q.\"PPStateId\", q.\"Debit\", q.\"Credit\", q.\"Discount\", q.\"DiscountPerPay\", "
    "COALESCE(q.\"Ent_ProId\", 0), COALESCE(q.\"MemberId\", q.\"EntityId\", 0), COALESCE(q.\"PerProdId\", 0), q.\"RecVersion\"");

// Expects the query to stand on a row already; it does not call next itself. The keys that may be
// NULL arrive as 0 through the COALESCE of kQuotaColumns.
TQuotaRow QuotaOf(QSqlQuery& q) {
    TQuotaRow r;
    r.Found = true;
    r.Id = q.value(0).toLongLong();
    r.Begin = TDateTime::FromMs(q.value(1).toLongLong());
    r.End = TDateTime::FromMs(q.value(2).toLongLong());
    r.State = q.value(3).toInt();
    r.Debit = q.value(4).toDouble();
    r.Credit = q.value(5).toDouble();
    r.Discount = q.value(6).toDouble();
    r.DiscountPerPay = q.value(7).toDouble();
    r.EntPro = q.value(8).toLongLong();
    r.Member = q.value(9).toLongLong();
    r.Plan = q.value(10).toLongLong();
    r.RecVersion = q.value(11).toLongLong();
    return r;
}

TQuotaRow StoredQuota(TServerStore& aStore, qint64 aId) {
    // The query object belongs to the store and is held here by reference, so the row is copied
    // out and the query finished before the caller runs anything else.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT ") + kQuotaColumns + QStringLiteral(" FROM \"PerPay\" q WHERE q.\"Id\" = ?"), {aId});
    TQuotaRow r = q.next() ? QuotaOf(q) : TQuotaRow();
    q.finish();
    return r;
}

// aWhere is put into the statement as it is: it must be written for the alias q, and aValues must
// follow the order of its question marks. The rows come oldest first, with the key as tie-break;
// PerPayShiftRight relies on this order when it walks them backwards.
QList<TQuotaRow> QuotasWhere(TServerStore& aStore, const QString& aWhere, const QVariantList& aValues) {
    QList<TQuotaRow> rows;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT ") + kQuotaColumns + QStringLiteral(" FROM \"PerPay\" q WHERE ") + aWhere +
                                  QStringLiteral(" ORDER BY q.\"BeginDate\", q.\"Id\""),
                              aValues);
    while (q.next()) rows << QuotaOf(q);
    q.finish();
    return rows;
}

// Every direct UPDATE of a quota's state, dates or discount is followed by this. The new
// RecVersion is what makes PerPaySaveUpdate refuse a client that still holds the quota as it was
// before. One reading of the clock serves both Changed and RecVersion, so the two are equal.
void TouchQuotaIn(TServerStore& aStore, qint64 aUser, qint64 aId) {
    const qint64 now = NowOf(aStore).Ms();
    aStore.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"Changed\" = ?, \"RecVersion\" = ?, \"UserXId\" = ? WHERE \"Id\" = ?"),
               {now, now, aUser > 0 ? QVariant(aUser) : QVariant(), aId})
        .finish();
}

void TouchQuota(TCallContext& c, qint64 aId) { TouchQuotaIn(c.Store, PerPayUser(c), aId); }

// A quota moved to another period: in or out of the member's suspensions
// with it.
void MoveQuota(TCallContext& c, const TQuotaRow& q, const TDateTime& aBegin, const TDateTime& aEnd) {
    // Writes the new dates without any check of its own; the callers have passed the billing
    // refusals for all the quotas they move before the first call. The suspension step comes after
    // the UPDATE and is given the new begin, not the one in q.
    c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"BeginDate\" = ?, \"EndDate\" = ? WHERE \"Id\" = ?"), {aBegin.Ms(), aEnd.Ms(), q.Id}).finish();
    TouchQuota(c, q.Id);
    ServerMemberState::FollowSuspension(c.Store, q.Member, q.Id, aBegin);
}

// Of the quota the client sends, the key alone is used; state, amounts and dates are read from the
// store, so stale figures on a screen cannot enter a calculation. A key that does not exist gives
// a row with Found false, not an exception.
TQuotaRow SentQuota(TCallContext& c, TDBJsonSerializer& aSerializer) {
    auto* sent = dynamic_cast<TPerPay*>(DecodeEntity(c.Arg(0), TPerPay::StaticMeta, aSerializer));
    if (!sent) throw BadRequest(QStringLiteral("Falta a quota."));
    return StoredQuota(c.Store, sent->Id());
}

using TPlanPeriod = ServerPerPay::TPlanPeriod;
TPlanPeriod PeriodOf(TServerStore& aStore, qint64 aPlan) { return ServerPerPay::PlanPeriodOf(aStore, aPlan); }

struct TEntProRow {
    // Plan is the key of the plan sold (PerProd), while Id is the key of this member's own
    // agreement to it (Ent_Pro). The two are easily swapped, both being qint64.
    qint64 Id = 0, Member = 0, Plan = 0;
    // End is zero for an agreement without an end. When set, it is the first day no longer
    // covered: LaunchPeriods makes no quota that begins on it or later.
    TDateTime Start, End;
    bool Canceled = false;
    int Excluded = 0;
    bool Found = false;
};

// Gives cancelled agreements too, with Canceled set, so that callers can tell "cancelled" from "no
// longer there" in their answer.
TEntProRow StoredEntPro(TServerStore& aStore, qint64 aId) {
    TEntProRow r;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"MemberId\", \"PerProdId\", \"StartOfAgreement\", \"EndOfAgreement\", "
                                             "COALESCE(\"Canceled\", 0), \"ExcludedDirectDebit\" FROM \"Ent_Pro\" WHERE \"Id\" = ?"),
                              {aId});
    if (q.next()) {
        r.Found = true;
        r.Id = q.value(0).toLongLong();
        r.Member = q.value(1).toLongLong();
        r.Plan = q.value(2).toLongLong();
        r.Start = TDateTime::FromMs(q.value(3).toLongLong());
        // A NULL end must become the zero date and not go through FromMs, where toLongLong would
        // turn it into the time value 0 as though an end had been stored.
        r.End = q.value(4).isNull() ? TDateTime() : TDateTime::FromMs(q.value(4).toLongLong());
        r.Canceled = q.value(5).toInt() != 0;
        r.Excluded = q.value(6).toInt();
    }
    q.finish();
    return r;
}

// Saves one pending quota for the days aBegin to aEnd, both included. The plan's current sale
// price becomes the debit whole, however many days the period has. It does not look for a quota
// already there; LaunchEntProIn does that before calling.
qint64 NewQuotaIn(TServerStore& aStore, qint64 aUser, const TEntProRow& e, const TPlanPeriod& aPeriod, const QDate& aBegin, const QDate& aEnd) {
    TObjectArena arena;
    auto* pay = arena.Make<TPerPay>();
    pay->SetBeginDate(TDateTime::FromDate(aBegin));
    pay->SetEndDate(TDateTime::FromDate(aEnd));
    pay->SetPPStateId(kPpUnpaid);
    pay->SetDebit(PerPayCents(aPeriod.Price));
    // The agreement's direct debit exclusion is copied to the quota, which carries its own flag
    // from then on; EntProExcludeDirectDebit changes both together.
    pay->SetExcludedDirectDebit(e.Excluded);
    pay->SetRecVersion(NowOf(aStore));
    pay->SetEnt_ProId(Ref<TEnt_Pro>(arena, e.Id));
    // One key serves both the entity and the member link, and below one key serves both the
    // product and the plan link. Queries here fall back from one link of a pair to the other, so
    // the two must not differ.
    pay->SetEntityId(Ref<TEntity>(arena, e.Member));
    pay->SetMemberId(Ref<TMember>(arena, e.Member));
    pay->SetProductId(Ref<TProduct>(arena, e.Plan));
    pay->SetPerProdId(Ref<TPerProd>(arena, e.Plan));
    pay->SetUserXId(Ref<TUserX>(arena, aUser));
    // The save comes first because the suspension step needs the key of the stored quota.
    const qint64 id = aStore.Save(pay);
    // A period the member is suspended in is not billed meanwhile.
    ServerMemberState::FollowSuspension(aStore, e.Member, id, TDateTime::FromDate(aBegin));
    return id;
}

qint64 NewQuota(TCallContext& c, const TEntProRow& e, const TPlanPeriod& aPeriod, const QDate& aBegin, const QDate& aEnd) {
    return NewQuotaIn(c.Store, PerPayUser(c), e, aPeriod, aBegin, aEnd);
}

// The quotas of a member plan from aFrom up to aUntil (at least the first
// one), one per period of its plan, the ones that already exist left
// alone; the number made.
// The periods (first and last day) of those quotas, whether they exist or not.
QList<std::pair<QDate, QDate>> LaunchPeriods(const TPlanPeriod& aPeriod, const TEntProRow& e, QDate aFrom, QDate aUntil) {
    // For a plan of 1 month from 15 January until 1 March: 15 January to 14 February, then 15
    // February to 14 March; the next would begin on 15 March, after the limit, so two periods come
    // out. The limit is tested against the begin alone, so the last period may reach past it.
    QList<std::pair<QDate, QDate>> out;
    // Without this test a plan of 0 months and 0 days would give Next(begin) equal to begin, and
    // the loop below would not end.
    if (!aPeriod.Valid()) return out;
    QDate begin = aFrom;
    bool first = true;
    // The first flag lets one period through even when aFrom is after aUntil, as with a plan that
    // starts next month. The agreement's end still rules: if it is not after aFrom, the list is
    // empty.
    while ((first || begin <= aUntil) && (e.End.IsZero() || begin < e.End.Date())) {
        first = false;
        const QDate next = aPeriod.Next(begin);
        // A quota's last day is the day before the next one begins, so neighbouring quotas neither
        // overlap nor leave a day out.
        out.append({begin, next.addDays(-1)});
        begin = next;
    }
    return out;
}

// Can be run again over the same days without doubling quotas: a period counts as present when the
// agreement has a quota with exactly that begin, whatever its state, so a cancelled one is not
// made anew. The result counts the new quotas only.
int LaunchEntProIn(TServerStore& aStore, qint64 aUser, const TEntProRow& e, QDate aFrom, QDate aUntil) {
    const TPlanPeriod period = PeriodOf(aStore, e.Plan);
    int made = 0;
    for (const auto& [begin, end] : LaunchPeriods(period, e, aFrom, aUntil))
        if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"BeginDate\" = ? LIMIT 1"),
                     {e.Id, TDateTime::FromDate(begin).Ms()}) == 0) {
            NewQuotaIn(aStore, aUser, e, period, begin, end);
            ++made;
        }
    return made;
}

int LaunchEntPro(TCallContext& c, const TEntProRow& e, QDate aFrom, QDate aUntil) { return LaunchEntProIn(c.Store, PerPayUser(c), e, aFrom, aUntil); }

QString QuotasMade(int aCount) {
    return aCount == 1 ? QStringLiteral("Foi gerada 1 quota.") : QStringLiteral("Foram geradas %1 quotas.").arg(aCount);
}

// ---------------------------------------------------------------- reads

struct TPerPayObjects {
    // Loads what many quotas have in common once per call and hands out the same object each time.
    // The objects are made in the arena, which must therefore outlive the JSON built from them.
    TServerStore& Store;
    TObjectArena& Arena;
    QHash<qint64, TPerProd*> Plans;
    QHash<qint64, TMember*> Members;
    QHash<qint64, TEnt_Pro*> EntPros;
    QHash<qint64, TUserX*> Users;

    // Only the key and the user name are filled in, so the rest of the user's record does not go
    // out with a quota. If no such user is stored, the object still carries the key.
    TUserX* User(qint64 aId) {
        if (aId <= 0) return nullptr;
        if (TUserX* u = Users.value(aId)) return u;
        auto* u = Arena.Make<TUserX>();
        u->SetId(aId);
        QSqlQuery& q = Store.Run(QStringLiteral("SELECT \"UserName\" FROM \"UserX\" WHERE \"Id\" = ?"), {aId});
        if (q.next()) u->SetUserName(q.value(0).toString());
        q.finish();
        Users.insert(aId, u);
        return u;
    }
    TPerProd* Plan(qint64 aId) {
        if (aId <= 0) return nullptr;
        // Asked with contains, not by the pointer, because a load that gave nullptr is kept as
        // well: a missing plan is looked for once and not again for each quota.
        if (!Plans.contains(aId)) Plans.insert(aId, LoadAs<TPerProd>(Store, aId, Arena));
        return Plans.value(aId);
    }
    TMember* Member(qint64 aId) {
        if (aId <= 0) return nullptr;
        if (!Members.contains(aId)) Members.insert(aId, LoadAs<TMember>(Store, aId, Arena));
        return Members.value(aId);
    }
    TEnt_Pro* EntPro(qint64 aId) {
        if (aId <= 0) return nullptr;
        if (!EntPros.contains(aId)) {
            TEnt_Pro* e = LoadAs<TEnt_Pro>(Store, aId, Arena);
            if (e) {
                // The links the agreement was loaded with are exchanged for objects with their
                // content: the users with their names, the plan from the same cache the quotas
                // use. User(0) gives nullptr, so an agreement not cancelled has no cancelling
                // user.
                e->SetUserXIdCr(User(e->UserXIdCr() ? e->UserXIdCr()->Id() : 0));
                e->SetUserXIdCa(User(e->UserXIdCa() ? e->UserXIdCa()->Id() : 0));
                if (e->PerProdId()) e->SetPerProdId(Plan(e->PerProdId()->Id()));
            }
            EntPros.insert(aId, e);
        }
        return EntPros.value(aId);
    }
};

// Quotas of a member meeting the period, with plan, member and member plan.
QByteArray PerPayBetween(TCallContext& c) {
    const qint64 member = c.Arg(0).Int;
    const TDateTime begin = c.Arg(1).Dt, end = c.Arg(2).Dt;
    const bool withCanceled = c.Arg(5).Bool;
    TObjectArena arena;
    TPerPayObjects objects{c.Store, arena, {}, {}, {}, {}};
    // The quota meets the period when it begins before the period's end and ends on or after its
    // begin. For 1 March to 1 April, a quota of 15 February to 14 March is in, and one that begins
    // on 1 April is out.
    QString where = QStringLiteral("COALESCE(q.\"MemberId\", q.\"EntityId\") = ? AND q.\"BeginDate\" < ? AND q.\"EndDate\" >= ?");
    // Leaves out the quotas of cancelled agreements, whatever state the quota itself is in. A
    // quota without an agreement stays in, because nothing matches inside the NOT EXISTS.
    if (!withCanceled)
        where += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM \"Ent_Pro\" e WHERE e.\"Id\" = q.\"Ent_ProId\" AND COALESCE(e.\"Canceled\", 0) <> 0)");
    QList<TDBObject*> rows;
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT q.\"Id\", q.\"BeginDate\", q.\"EndDate\", q.\"PPStateId\", q.\"Debit\", q.\"Credit\", q.\"Discount\", "
                       "q.\"DiscountPerPay\", q.\"Remarks\", q.\"Changed\", q.\"RecVersion\", q.\"EndOfAgreement\", q.\"ExcludedDirectDebit\", "
                       "COALESCE(q.\"Ent_ProId\", 0), COALESCE(q.\"PerProdId\", q.\"ProductId\", 0), COALESCE(q.\"UserXId\", 0), "
                       "COALESCE(q.\"TrainerId\", 0) FROM \"PerPay\" q WHERE ") +
            where + QStringLiteral(" ORDER BY q.\"BeginDate\", q.\"Id\""),
        {member, end.Ms(), begin.Ms()});
    // Holds a quota together with the keys of its links until the query is finished. Loading the
    // linked objects runs further queries, so it waits for the second loop.
    struct TRaw {
        TPerPay* Pay;
        qint64 EntPro, Plan, User, Trainer;
    };
    QList<TRaw> raw;
    while (q.next()) {
        auto* p = arena.Make<TPerPay>();
        p->SetId(q.value(0).toLongLong());
        p->SetBeginDate(TDateTime::FromMs(q.value(1).toLongLong()));
        p->SetEndDate(TDateTime::FromMs(q.value(2).toLongLong()));
        p->SetPPStateId(q.value(3).toLongLong());
        p->SetDebit(q.value(4).toDouble());
        p->SetCredit(q.value(5).toDouble());
        p->SetDiscount(q.value(6).toDouble());
        p->SetDiscountPerPay(q.value(7).toDouble());
        // A NULL remark is left unset, not set to an empty text; the same goes for Changed below.
        if (!q.value(8).isNull()) p->SetRemarks(q.value(8).toString());
        if (!q.value(9).isNull()) p->SetChanged(TDateTime::FromMs(q.value(9).toLongLong()));
        p->SetRecVersion(TDateTime::FromMs(q.value(10).toLongLong()));
        p->SetEndOfAgreement(q.value(11).toInt());
        p->SetExcludedDirectDebit(q.value(12).toInt());
        raw << TRaw{p, q.value(13).toLongLong(), q.value(14).toLongLong(), q.value(15).toLongLong(), q.value(16).toLongLong()};
    }
    q.finish();
    // The member was the filter of the query, so it is loaded once and shared by all the rows, as
    // member link and as entity link.
    TMember* m = objects.Member(member);
    for (const TRaw& r : raw) {
        r.Pay->SetEnt_ProId(objects.EntPro(r.EntPro));
        // The key read is the plan or, when that is NULL, the product; the object found then fills
        // both links.
        TPerProd* plan = objects.Plan(r.Plan);
        r.Pay->SetPerProdId(plan);
        r.Pay->SetProductId(plan);
        r.Pay->SetMemberId(m);
        r.Pay->SetEntityId(m);
        r.Pay->SetUserXId(objects.User(r.User));
        r.Pay->SetTrainerId(Ref<TTrainer>(arena, r.Trainer));
        rows << r.Pay;
    }
    return JsonOfList(rows);
}

// The member's discount percentage on plans with customer discount.
double MemberDiscountPercent(TServerStore& aStore, qint64 aMember) {
    // The discount hangs on the customer's EntDoc record. A member without one, or without a
    // discount chosen there, gives no row and so 0 percent.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DiscountPerc\" FROM \"EntDoc\" ed JOIN \"Discoun\" d ON d.\"Id\" = ed.\"DiscounId\" "
                                             "WHERE ed.\"Id\" = ?"),
                              {aMember});
    const double percent = q.next() ? q.value(0).toDouble() : 0;
    q.finish();
    return percent;
}

// What the members owe: the pending amount of their unpaid quotas begun by today.
QByteArray PerPayLateAmount(TCallContext& c) {
    // A null list is answered with 0.00, the same as members who owe nothing.
    TDBJsonSerializer reader(true);
    const auto ids = c.Arg(0).Null ? nullptr : reader.FromJsonList<TId>(TJSONValue(c.Arg(0).Json));
    double total = 0;
    // Midnight at the start of tomorrow, used with "<": a quota that begins today counts whatever
    // time its begin carries, and one of tomorrow does not.
    const qint64 today = NowOf(c.Store).DatePart().AddDays(1).Ms();
    if (ids) {
        for (const TId* id : *ids) {
            // Read before the quotas' query is opened, because it runs a query of its own on the
            // store.
            const double percent = MemberDiscountPercent(c.Store, id->Id());
            QSqlQuery& q = c.Store.Run(
                QStringLiteral("SELECT q.\"Debit\" - q.\"DiscountPerPay\" - q.\"Credit\", COALESCE(p.\"CustomerDiscount\", 0) FROM \"PerPay\" q "
                               "LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" WHERE COALESCE(q.\"MemberId\", q.\"EntityId\") = ? "
                               "AND q.\"PPStateId\" = ? AND q.\"BeginDate\" < ?"),
                {id->Id(), kPpUnpaid, today});
            while (q.next()) {
                const double open = q.value(0).toDouble();
                // For a debit of 40, a quota discount of 5 and no credit, 35 is open; a member
                // discount of 10 percent takes 3.50 of it, and 31.50 is added to the total. The
                // percentage is taken of what is left open, not of the debit.
                const double part = q.value(1).toInt() == 1 && percent != 0 ? PerPayCents(TSysMath::ValueOfPercentage(percent, open)) : 0;
                total += open - part;
            }
            q.finish();
        }
    }
    // The answer is a bare number with a point and two decimals, such as 31.50, independent of the
    // server's language settings.
    return QByteArray::number(PerPayCents(total), 'f', 2);
}

// ---------------------------------------------------------------- quota writes

QByteArray PerPaySaveUpdate(TCallContext& c) {
    // Takes over two things from the quota sent, the state and the reason. Changed amounts or
    // dates in it have no effect; those have operations of their own.
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TPerPay*>(DecodeEntity(c.Arg(0), TPerPay::StaticMeta, serializer));
    if (!sent) throw BadRequest(QStringLiteral("Falta a quota."));
    if (sent->Id() <= 0) return Refused(QStringLiteral("As quotas são lançadas pelos planos do cliente."));
    const TQuotaRow stored = StoredQuota(c.Store, sent->Id());
    if (!stored.Found) return Refused(QStringLiteral("A quota já não existe."), sent->Id());
    // The version must be equal, not merely newer. Any operation that touched the quota since the
    // client read it has set another one, and the client has to reload.
    if (stored.RecVersion != sent->RecVersion().Ms()) return Refused(S(kPerPayStale), sent->Id());
    const int state = int(sent->PPStateId());
    // Tested on both sides: a stored paid quota cannot be changed, and a quota cannot be set to
    // paid from here.
    if (stored.State == kPpPaid || state == kPpPaid) return Refused(S(kPerPayPaid), sent->Id());
    // Cancelled is not among the states that can be asked for; a quota becomes cancelled in
    // DropPendingQuotas, which also deals with its open sessions.
    if (state != kPpUnpaid && state != kPpStandby && state != kPpAuthorized)
        return Refused(QStringLiteral("Estado de quota inválido."), sent->Id());
    // These checks apply when a quota comes back to pending from another state, since it will then
    // be billed again. A quota that was pending already can have its reason edited without them.
    if (state == kPpUnpaid && stored.State != kPpUnpaid) {
        if (const QString why = ServerMemberState::PendingInSuspensionRefusal(c.Store, stored.Member, stored.Begin); !why.isEmpty())
            return Refused(why, sent->Id());
        if (const QString refusal = ServerPerPay::BillingRefusal(c.Store, {{stored.Member, stored.End}}); !refusal.isEmpty())
            return Refused(refusal, sent->Id());
    }
    // An empty reason is stored as NULL. One of 40 characters is still accepted; a longer one ends
    // the call with an exception instead of a refusal the screen shows as an answer.
    const QString remarks = sent->Remarks().ValueOrDefault();
    if (remarks.size() > 40) throw BadRequest(QStringLiteral("O motivo tem mais de 40 caracteres."));
    c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Remarks\" = ? WHERE \"Id\" = ?"),
                {state, remarks.isEmpty() ? QVariant() : QVariant(remarks), sent->Id()})
        .finish();
    TouchQuota(c, sent->Id());
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, sent->Id());
}

QByteArray PerPayDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const TQuotaRow q = SentQuota(c, serializer);
    if (!q.Found) return Refused(QStringLiteral("A quota já não existe."));
    // Standby, authorised and cancelled quotas are refused here as well as paid ones. To delete
    // one on standby, it must first be set back to pending.
    if (q.State != kPpUnpaid) return Refused(QStringLiteral("Só uma quota pendente pode ser eliminada."), q.Id);
    if (q.EntPro > 0) return Refused(QStringLiteral("Uma quota de um plano é eliminada cancelando o plano."), q.Id);
    c.Store.Delete(TPerPay::StaticMeta, q.Id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, q.Id);
}

// The conditions shared by the three discount operations; an empty text means the discount may be
// set. Of the states only paid is refused, so a discount can be given to a quota on standby too.
QString DiscountRefusal(const TQuotaRow& q) {
    if (!q.Found) return QStringLiteral("A quota já não existe.");
    if (q.State == kPpPaid) return QStringLiteral("Não pode alterar descontos de quotas liquidadas.");
    return QString();
}

// Replaces the quota's discount and does not add to the one before: 5.00 after 3.00 leaves 5.00.
// The debit is untouched; what is still owed is worked out from both whenever it is needed.
QByteArray SetQuotaDiscount(TCallContext& c, const TQuotaRow& q, double aDiscount) {
    c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"DiscountPerPay\" = ? WHERE \"Id\" = ?"), {PerPayCents(aDiscount), q.Id}).finish();
    TouchQuota(c, q.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, q.Id);
}

// Charged from the date given to the end, by days: the rest is discounted.
QByteArray PerPayDiscountProRata(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const TQuotaRow q = SentQuota(c, serializer);
    if (const QString r = DiscountRefusal(q); !r.isEmpty()) return Refused(r, q.Id);
    // The limits come from the stored quota, both ends included. Charging from the first day gives
    // a discount of 0, charging from the last day leaves one day to pay.
    const QDate from = c.Arg(1).Dt.Date(), begin = q.Begin.Date(), end = q.End.Date();
    if (from < begin || from > end)
        return Refused(QStringLiteral("A data tem de estar entre %1 e %2.").arg(PerPayDay(q.Begin), PerPayDay(q.End)), q.Id);
    // Both ends count as days, hence the 1, which also keeps the divisor at 1 or more for a quota
    // of a single day.
    const double days = double(begin.daysTo(end) + 1);
    const double charged = double(from.daysTo(end) + 1);
    // For 40.00 over 30 days charged from day 21, 10 days remain: 13.333 is rounded to 13.33 and
    // the discount is the rest, 26.67. Rounding the charged part and subtracting it keeps the two
    // together equal to the debit.
    return SetQuotaDiscount(c, q, q.Debit - PerPayCents(q.Debit * charged / days));
}

// Despite its name this also writes: an empty result means the discount has been stored, not
// merely that it may be. Both the TSMPerPay method and ServerPerPay::DiscountPercentage come
// through here.
QString QuotaPercentRefusal(TCallContext& c, const TQuotaRow& q, double aPercent) {
    if (const QString r = DiscountRefusal(q); !r.isEmpty()) return r;
    // The percentage is rounded to two decimals before the range is tested, and the rounded one is
    // applied: 33.333 becomes 33.33, which of a debit of 40.00 gives 13.332 and is stored as
    // 13.33. The base is the full debit, without regard to what has been paid.
    const double percent = PerPayCents(aPercent);
    if (percent < 0 || percent > 100) return QStringLiteral("A percentagem de desconto tem de estar entre 0 e 100.");
    SetQuotaDiscount(c, q, q.Debit * percent / 100.0);
    return QString();
}

QByteArray PerPayDiscountPercentage(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const TQuotaRow q = SentQuota(c, serializer);
    if (const QString r = QuotaPercentRefusal(c, q, c.Arg(1).Dbl); !r.isEmpty()) return Refused(r, q.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, q.Id);
}

QByteArray PerPayDiscountValue(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const TQuotaRow q = SentQuota(c, serializer);
    if (const QString r = DiscountRefusal(q); !r.isEmpty()) return Refused(r, q.Id);
    const double value = PerPayCents(c.Arg(1).Dbl);
    if (value < 0) return Refused(QStringLiteral("O valor do desconto não pode ser negativo."), q.Id);
    // The limit leaves out the current discount, because the new one replaces it. With a debit of
    // 40 and 10 already credited, up to 30.00 is accepted, even if a discount of 5 is stored now.
    if (value > PerPayCents(q.Debit - q.Credit))
        return Refused(QStringLiteral("O valor do desconto não pode ser superior ao valor pendente da quota."), q.Id);
    return SetQuotaDiscount(c, q, value);
}

QByteArray PerPaySetAuthorize(TCallContext& c) {
    const TQuotaRow q = StoredQuota(c.Store, c.Arg(0).Int);
    if (!q.Found) return Refused(QStringLiteral("A quota já não existe."));
    if (q.State == kPpPaid) return Refused(S(kPerPayPaid), q.Id);
    // Trimmed before the test, so a reason of blanks counts as none. Here the reason is required,
    // while PerPaySaveUpdate lets it be empty.
    const QString remarks = c.Arg(1).Text.trimmed();
    if (remarks.isEmpty()) return Refused(QStringLiteral("Preencha o motivo."), q.Id);
    if (remarks.size() > 40) throw BadRequest(QStringLiteral("O motivo tem mais de 40 caracteres."));
    // Any state but paid may be changed to authorised, without the version check PerPaySaveUpdate
    // makes; the call carries a key and a reason, and no quota as the client saw it.
    c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Remarks\" = ? WHERE \"Id\" = ?"), {kPpAuthorized, remarks, q.Id})
        .finish();
    TouchQuota(c, q.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, q.Id);
}

// A new end; the following quotas of the plan move by as many days.
QByteArray PerPaySetEndDate(TCallContext& c) {
    const TQuotaRow q = StoredQuota(c.Store, c.Arg(0).Int);
    if (!q.Found) return Refused(QStringLiteral("A quota já não existe."));
    if (q.EntPro <= 0) return Refused(QStringLiteral("Esta operação não é permitida em quotas sem plano associado."), q.Id);
    if (q.State == kPpPaid) return Refused(S(kPerPayPaid), q.Id);
    const QDate newEnd = c.Arg(1).Dt.Date();
    if (newEnd < q.Begin.Date()) return Refused(QStringLiteral("O término não pode ser anterior ao início da quota."), q.Id);
    // Negative when the quota is shortened, and the following quotas then move back. With an end
    // moved from 31 March to 5 April it is 5, and the quota of 1 to 30 April becomes 6 April to 5
    // May.
    const qint64 days = q.End.Date().daysTo(newEnd);
    // Taken by begin date within the same agreement, the quota itself excluded by ">". Cancelled
    // quotas stay where they are and do not block the move.
    const QList<TQuotaRow> following =
        QuotasWhere(c.Store, QStringLiteral("q.\"Ent_ProId\" = ? AND q.\"BeginDate\" > ? AND q.\"PPStateId\" <> ?"), {q.EntPro, q.Begin.Ms(), kPpCancel});
    // The ends as they would be after the move, so the billing rules are asked about the future
    // state. This and the state check below come before the first UPDATE: a refused call has
    // changed nothing.
    QList<ServerPerPay::TBilled> billed{{q.Member, TDateTime::FromDate(newEnd)}};
    for (const TQuotaRow& f : following) billed << ServerPerPay::TBilled{f.Member, f.End.AddDays(days)};
    if (const QString refusal = ServerPerPay::BillingRefusal(c.Store, billed); !refusal.isEmpty()) return Refused(refusal, q.Id);
    // Stricter than for the quota itself, which only must not be paid: one following quota on
    // standby or authorised is enough to refuse the whole move. The message names the earliest
    // such quota, as the list is in date order.
    for (const TQuotaRow& f : following)
        if (f.State != kPpUnpaid)
            return Refused(QStringLiteral("A quota de %1 a %2 não está pendente: as quotas seguintes devem estar no estado pendente.")
                               .arg(PerPayDay(f.Begin), PerPayDay(f.End)),
                           q.Id);
    c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"EndDate\" = ? WHERE \"Id\" = ?"), {TDateTime::FromDate(newEnd).Ms(), q.Id}).finish();
    TouchQuota(c, q.Id);
    // All move by the same number of days, so their lengths and any gaps between them stay as they
    // were, even where months differ in length.
    for (const TQuotaRow& f : following) MoveQuota(c, f, f.Begin.AddDays(days), f.End.AddDays(days));
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, q.Id,
                          following.isEmpty() ? QString() : QStringLiteral("Foram movidas %1 quotas seguintes.").arg(following.size()));
}

// A new quota at the marked quota's place; it and the following ones move
// one period on.
QByteArray PerPayShiftRight(TCallContext& c) {
    const TQuotaRow q = StoredQuota(c.Store, c.Arg(0).Int);
    if (!q.Found) return Refused(QStringLiteral("A quota já não existe."));
    if (q.EntPro <= 0) return Refused(QStringLiteral("Esta operação não é permitida em quotas sem plano associado."), q.Id);
    const TEntProRow e = StoredEntPro(c.Store, q.EntPro);
    if (!e.Found || e.Canceled) return Refused(QStringLiteral("O plano está cancelado."), q.Id);
    const TPlanPeriod period = PeriodOf(c.Store, e.Plan);
    if (!period.Valid()) return Refused(QStringLiteral("O plano não tem período definido."), q.Id);
    // Unlike PerPaySetEndDate this uses ">=", so the marked quota is in the list and moves with
    // the others.
    const QList<TQuotaRow> moving =
        QuotasWhere(c.Store, QStringLiteral("q.\"Ent_ProId\" = ? AND q.\"BeginDate\" >= ? AND q.\"PPStateId\" <> ?"), {q.EntPro, q.Begin.Ms(), kPpCancel});
    // Only a paid quota stops the shift; quotas on standby or authorised move and keep their
    // state.
    for (const TQuotaRow& f : moving)
        if (f.State == kPpPaid) return Refused(QStringLiteral("Não pode mover quotas liquidadas."), q.Id);
    // The first entry stands for the new quota, which takes over the dates the marked one has now;
    // the others are the ends after the shift.
    QList<ServerPerPay::TBilled> billed{{e.Member, q.End}};
    for (const TQuotaRow& f : moving) billed << ServerPerPay::TBilled{e.Member, TDateTime::FromDate(period.Next(f.End.Date().addDays(1)).addDays(-1))};
    if (const QString refusal = ServerPerPay::BillingRefusal(c.Store, billed); !refusal.isEmpty()) return Refused(refusal, q.Id);
    // From the last to the first, so that each quota moves on after the one behind it has left,
    // and neighbours of a regular plan do not share a begin on the way.
    for (auto it = moving.crbegin(); it != moving.crend(); ++it) {
        const QDate b = period.Next(it->Begin.Date());
        // The end is moved through the day after it, which is a period's begin: for a monthly
        // plan, an end on 31 March goes to 1 April, then 1 May, then back to 30 April. Adding a
        // month to the end itself would turn 28 February into 28 March, days short of the month's
        // end.
        const QDate en = period.Next(it->End.Date().addDays(1)).addDays(-1);
        MoveQuota(c, *it, TDateTime::FromDate(b), TDateTime::FromDate(en));
    }
    // q still holds the dates read before the shift, so the new quota fills the place just left.
    // It is billed at the plan's price of today, which may differ from that of the quotas moved.
    const qint64 id = NewQuota(c, e, period, q.Begin.Date(), q.End.Date());
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id, QStringLiteral("Foi criada 1 quota."));
}

// One further period after the plan's last quota.
QByteArray PerPayRenew(TCallContext& c) {
    const TEntProRow e = StoredEntPro(c.Store, c.Arg(0).Int);
    if (!e.Found) return Refused(QStringLiteral("O plano do cliente já não existe."));
    if (e.Canceled) return Refused(QStringLiteral("O plano está cancelado."), e.Id);
    const TPlanPeriod period = PeriodOf(c.Store, e.Plan);
    if (!period.Valid()) return Refused(QStringLiteral("O plano não tem período definido."), e.Id);
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT MAX(\"EndDate\") FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" <> ?"),
                               {e.Id, kPpCancel});
    // MAX gives one row even when nothing matches, with NULL in it, so both tests are needed. An
    // agreement without a quota in force begins at its own start. Cancelled quotas do not count,
    // so their period can be used again.
    const QDate begin = q.next() && !q.value(0).isNull() ? TDateTime::FromMs(q.value(0).toLongLong()).Date().addDays(1) : e.Start.Date();
    q.finish();
    if (const QString refusal = ServerPerPay::BillingRefusal(c.Store, {{e.Member, TDateTime::FromDate(period.Next(begin).addDays(-1))}}); !refusal.isEmpty())
        return Refused(refusal, e.Id);
    NewQuota(c, e, period, begin, period.Next(begin).addDays(-1));
    // The agreement's end is the first day not covered, so it must lie after the new quota's last
    // day. With a new quota of 1 to 30 April, an end of 1 April is set to 1 May; an end already on
    // 1 May stays. An agreement without an end keeps none.
    if (!e.End.IsZero() && e.End.Date() <= period.Next(begin).addDays(-1))
        c.Store.Run(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"EndOfAgreement\" = ? WHERE \"Id\" = ?"), {TDateTime::FromDate(period.Next(begin)).Ms(), e.Id})
            .finish();
    return ResponseRecord(true, TSysCRUDOperation::PInserted, e.Id, QuotasMade(1));
}

// The club's quotas beginning on a day move by a number of days (not the paid ones).
QByteArray PerPayShiftAll(TCallContext& c) {
    // Cut to the day, so the window below runs from midnight to the next midnight and takes in any
    // begin within the day.
    const TDateTime day = c.Arg(0).Dt.DatePart();
    const qint64 days = c.Arg(1).Int;
    const qint64 club = c.Arg(2).Int;
    if (days == 0) return Refused(QStringLiteral("A nova data tem de ser diferente da data de início."));
    if (!c.Store.ClassOf(TClub::StaticMeta, club)) return Refused(QStringLiteral("O clube %1 não existe.").arg(club));
    // The three states are named one by one, which leaves out cancelled quotas as well as paid
    // ones. The club is that of the member's record. Later quotas of the same agreements are not
    // moved along, as their begin lies outside the window.
    const QList<TQuotaRow> rows = QuotasWhere(
        c.Store,
        QStringLiteral("q.\"BeginDate\" >= ? AND q.\"BeginDate\" < ? AND q.\"PPStateId\" IN (?, ?, ?) AND EXISTS (SELECT 1 FROM \"Entity\" en "
                       "WHERE en.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") AND en.\"ClubId\" = ?)"),
        {day.Ms(), day.AddDays(1).Ms(), kPpUnpaid, kPpStandby, kPpAuthorized, club});
    QList<ServerPerPay::TBilled> billed;
    for (const TQuotaRow& r : rows) billed << ServerPerPay::TBilled{r.Member, r.End.AddDays(days)};
    // Many members may be concerned, so the refusal is asked for with the member's name. One
    // member refused stops the move for the whole club, before any quota has been written.
    if (const QString refusal = ServerPerPay::BillingRefusal(c.Store, billed, true); !refusal.isEmpty()) return Refused(refusal, club);
    for (const TQuotaRow& r : rows) MoveQuota(c, r, r.Begin.AddDays(days), r.End.AddDays(days));
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, club,
                          rows.size() == 1 ? QStringLiteral("Foi movida 1 quota.") : QStringLiteral("Foram movidas %1 quotas.").arg(rows.size()));
}

// The document lines issued for a quota, with their documents.
QByteArray PerPayItems(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The keys are read first and each record is then loaded with the links the screen shows: the
    // document line and its document. A record that does not load is left out of the list.
    for (qint64 k : c.Store.Keys(TItemPP::StaticMeta, QStringLiteral("\"PerPayId\" = ?"), {c.Arg(0).Int})) {
        auto* item = LoadAs<TItemPP>(c.Store, k, arena);
        if (!item) continue;
        if (item->InvItemId()) {
            auto* line = LoadAs<TInvItem>(c.Store, item->InvItemId()->Id(), arena);
            if (line && line->InvoiceId()) {
                line->SetInvoiceId(LoadAs<TInvoice>(c.Store, line->InvoiceId()->Id(), arena));
                // The document goes out without its own lines, since the row already carries the
                // one line issued for this quota.
                if (line->InvoiceId()) line->InvoiceId()->InvItemList().Clear();
            }
            item->SetInvItemId(line);
        }
        rows << item;
    }
    return JsonOfList(rows);
}

// ---------------------------------------------------------------- member plans

// A new member plan from aStart with its quotas up to today.
ServerPerPay::TOutcome LaunchNewEntPro(TCallContext& c, qint64 aMember, qint64 aPlan, const QDate& aStart, int aExcluded) {
    // Gathers what LaunchMemberPlan needs to know of the call, so that it can work from the store
    // alone. The current time given here becomes the creation time, and decides which suspension
    // moves the start.
    ServerPerPay::TNewPlan plan;
    plan.Member = aMember;
    plan.Plan = aPlan;
    plan.Start = aStart;
    // A plan started in the past gets its quotas up to today. For a start in the future the limit
    // is the start itself, which gives the first quota alone.
    plan.Until = std::max(aStart, NowOf(c.Store).Date());
    plan.Excluded = aExcluded;
    plan.UserXId = PerPayUser(c);
    plan.Given = NowOf(c.Store);
    return ServerPerPay::LaunchMemberPlan(c.Store, plan);
}

QByteArray EntProSaveUpdate(TCallContext& c) {
    // Two operations behind one method: with a key, further quotas for an existing agreement;
    // without one, a new agreement. In the first case the period and price come from the stored
    // agreement's plan, not from the plan sent.
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TEnt_Pro*>(DecodeEntity(c.Arg(0), TEnt_Pro::StaticMeta, serializer));
    if (!sent) throw BadRequest(QStringLiteral("Falta o plano do cliente."));
    const qint64 member = sent->MemberId() ? sent->MemberId()->Id() : 0;
    const qint64 plan = sent->PerProdId() ? sent->PerProdId()->Id() : 0;
    if (member <= 0 || !c.Store.ClassOf(TMember::StaticMeta, member)) return Refused(QStringLiteral("Indique o cliente do plano."));
    if (plan <= 0 || !c.Store.ClassOf(TPerProd::StaticMeta, plan)) return Refused(QStringLiteral("O plano %1 não existe.").arg(plan));
    const QDate start = sent->StartOfAgreement().IsZero() ? NowOf(c.Store).Date() : sent->StartOfAgreement().Date();
    if (sent->Id() > 0) {
        // Further quotas of a plan that does not renew, from the date given.
        TEntProRow e = StoredEntPro(c.Store, sent->Id());
        // The agreement must be the named member's own; another member's is answered as though it
        // did not exist.
        if (!e.Found || e.Member != member) return Refused(QStringLiteral("O plano do cliente já não existe."), sent->Id());
        if (e.Canceled) return Refused(QStringLiteral("O plano está cancelado."), e.Id);
        // The end sent is the first day not covered, so quotas may begin up to the day before.
        // Without one, the limit equals the start and a single period is made.
        const QDate until = sent->EndOfAgreement().HasValue() ? sent->EndOfAgreement().Value().Date().addDays(-1) : start;
        // Cleared in this copy alone, so that LaunchPeriods is not held back by the stored end;
        // the stored agreement is not written.
        e.End = TDateTime();
        // The list also has the periods whose quotas exist already. That does no harm to the
        // check, which looks at the last day that would be billed; LaunchEntPro sorts out the
        // existing ones afterwards.
        const QList<std::pair<QDate, QDate>> periods = LaunchPeriods(PeriodOf(c.Store, e.Plan), e, start, until);
        if (!periods.isEmpty())
            if (const QString refusal = ServerPerPay::BillingRefusal(c.Store, {{member, TDateTime::FromDate(periods.last().second)}}); !refusal.isEmpty())
                return Refused(refusal, e.Id);
        const int made = LaunchEntPro(c, e, start, until);
        if (made == 0) return Refused(QStringLiteral("Já existem quotas nesse período."), e.Id);
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, e.Id, QuotasMade(made));
    }
    // A plan the member's club cannot sell would make quotas no sale takes.
    if (const QString refusal = ServerPlans::PlanRefusalForMember(c.Store, member, plan); !refusal.isEmpty()) return Refused(refusal);
    const ServerPerPay::TOutcome o = LaunchNewEntPro(c, member, plan, start, sent->ExcludedDirectDebit() == 1 ? 1 : 0);
    if (!o.Success) return Refused(o.Message);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, o.Id, o.Message);
}

// Date 0: every pending quota goes, past ones included; else those from the date.
QByteArray EntProCancel(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TEnt_Pro*>(DecodeEntity(c.Arg(0), TEnt_Pro::StaticMeta, serializer));
    if (!sent) throw BadRequest(QStringLiteral("Falta o plano do cliente."));
    // Reads no more than the key from the agreement sent; CancelMemberPlan loads the stored one
    // and refuses if it is gone or cancelled already.
    const ServerPerPay::TOutcome o = ServerPerPay::CancelMemberPlan(c.Store, PerPayUser(c), sent->Id(), c.Arg(1).Dt);
    return o.Success ? ResponseRecord(true, TSysCRUDOperation::PUpdated, o.Id, o.Message) : Refused(o.Message, o.Id);
}

QByteArray EntProExcludeDirectDebit(TCallContext& c) {
    // The member's key is sent along and must match the stored agreement. The text in argument 0
    // serves the answer's message only.
    const TEntProRow e = StoredEntPro(c.Store, c.Arg(2).Int);
    if (!e.Found || e.Member != c.Arg(1).Int) return Refused(QStringLiteral("O plano do cliente já não existe."));
    const int flag = c.Arg(3).Int == 1 ? 1 : 0;
    const qint64 now = NowOf(c.Store).Ms();
    c.Store.Run(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"ExcludedDirectDebit\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {flag, now, e.Id}).finish();
    // Pending quotas take the new flag; paid, standby, authorised and cancelled ones keep theirs.
    // Their RecVersion changes as well, so a client with one of them open must reload before
    // saving it.
    c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"ExcludedDirectDebit\" = ?, \"RecVersion\" = ? WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = ?"),
                {flag, now, e.Id, kPpUnpaid})
        .finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, e.Id,
                          (flag ? QStringLiteral("Plano excluído do débito direto: %1") : QStringLiteral("Plano incluído no débito direto: %1"))
                              .arg(c.Arg(0).Text));
}

// The member's plans with the users who created and cancelled them.
QByteArray EntProWithUsers(TCallContext& c) {
    TObjectArena arena;
    TPerPayObjects objects{c.Store, arena, {}, {}, {}, {}};
    QList<TDBObject*> rows;
    // Cancelled agreements are included. Going through the cache loads a plan or a user once, even
    // when several agreements name it.
    for (qint64 k : c.Store.Keys(TEnt_Pro::StaticMeta, QStringLiteral("\"MemberId\" = ?"), {c.Arg(0).Int}))
        if (TEnt_Pro* e = objects.EntPro(k)) rows << e;
    return JsonOfList(rows);
}

// The stored favourite plan, else the plan with the latest start.
QByteArray MemberFavoritePlan(TCallContext& c) {
    const qint64 member = c.Arg(0).Int;
    TObjectArena arena;
    auto* view = arena.Make<TMemberFavoritePerProdView>();
    view->SetMemberId(member);
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT e.\"RecVersion\", COALESCE(e.\"PerProdIdA\", 0) FROM \"Entity\" e WHERE e.\"Id\" = ?"), {member});
    qint64 plan = 0;
    if (q.next()) {
        view->SetMemberRecVersion(TDateTime::FromMs(q.value(0).toLongLong()));
        plan = q.value(1).toLongLong();
    }
    q.finish();
    // Without a stored favourite, the agreement not cancelled that started last decides, and of
    // two started the same day the one with the higher key.
    if (plan <= 0)
        plan = FirstKey(c.Store,
                        QStringLiteral("SELECT \"PerProdId\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND COALESCE(\"Canceled\", 0) = 0 "
                                       "ORDER BY \"StartOfAgreement\" DESC, \"Id\" DESC LIMIT 1"),
                        {member});
    // A member with neither a favourite nor an agreement gets a view with the member's key and
    // version and no plan; that is an answer, not an error.
    if (plan > 0) {
        view->SetPerProdIdA(plan);
        QSqlQuery& d = c.Store.Run(QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {plan});
        if (d.next()) view->SetProductDesc(d.value(0).toString());
        d.finish();
    }
    return JsonOf(view);
}

// ---------------------------------------------------------------- payment links

struct TLinkQuota {
    // A quota with what a payment link needs of its member. Club stays 0 for a member without a
    // club, and CallerMayActOnClub then says no.
    TQuotaRow Quota;
    QString Member, Email, Phone, Plan;
    qint64 Club = 0;
};

// Gives back the quotas a link can be sent for and adds a text to aRefusals for each one it leaves
// out. A null list of ids gives no quotas and no texts, and the callers have a message for that.
QList<TLinkQuota> LinkQuotas(TCallContext& c, QStringList& aRefusals) {
    TDBJsonSerializer reader(true);
    const auto ids = c.Arg(0).Null ? nullptr : reader.FromJsonList<TId>(TJSONValue(c.Arg(0).Json));
    QList<TLinkQuota> out;
    if (!ids) return out;
    for (const TId* id : *ids) {
        TLinkQuota l;
        l.Quota = StoredQuota(c.Store, id->Id());
        if (!l.Quota.Found) {
            aRefusals << QStringLiteral("A quota %1 não existe.").arg(id->Id());
            continue;
        }
        // An optional so that its scope can be closed by hand before the end of the loop body: it
        // covers this one query.
        std::optional<TServerStore::TTrusted> trusted(std::in_place, c.Store);  // a denied club's member is refused by name
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT e.\"Name\", e.\"Email\", e.\"CellPhone\", COALESCE(e.\"ClubId\", 0), "
                                                  "COALESCE(p.\"Description\", '') FROM \"Entity\" e LEFT JOIN \"Product\" p ON p.\"Id\" = ? "
                                                  "WHERE e.\"Id\" = ?"),
                                   {l.Quota.Plan, l.Quota.Member});
        if (q.next()) {
            l.Member = q.value(0).toString();
            l.Email = q.value(1).toString().trimmed();
            l.Phone = q.value(2).toString().trimmed();
            l.Club = q.value(3).toLongLong();
            l.Plan = q.value(4).toString();
        }
        q.finish();
        // Ended before the club check, so that the check and all that follows run under the
        // caller's own rules again.
        trusted.reset();
        // Ends the whole call, unlike the other refusals, which skip one quota: a single quota of
        // a club the caller may not act on means that no link is sent at all.
        if (!ServerPerPay::CallerMayActOnClub(c, l.Club)) throw BadRequest(S(ServerPerPay::kNoClubPermission));
        const QString what = QStringLiteral("%1 %2 a %3").arg(l.Plan, PerPayDay(l.Quota.Begin), PerPayDay(l.Quota.End));
        if (l.Quota.State != kPpUnpaid) aRefusals << QStringLiteral("%1: só quotas pendentes podem ser pagas por link.").arg(what);
        else out << l;
    }
    return out;
}

// The amount a link asks for: the pending amount after the quota's own discount and, where the
// plan allows it, the member's. FirstKey serves as a yes or no here, since a found product has a
// key above 0.
double LinkAmount(TServerStore& aStore, const TLinkQuota& l) {
    const double percent = MemberDiscountPercent(aStore, l.Quota.Member);
    const bool customer = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"Id\" = ? AND \"CustomerDiscount\" = 1"), {l.Quota.Plan}) > 0;
    return ServerPerPay::PendingOf({l.Quota.Debit, l.Quota.Credit, l.Quota.DiscountPerPay}, percent, customer).Pending;
}

QString ChannelError(int aChannel, const TLinkQuota& l) { return ServerPayLinks::ChannelError(aChannel, l.Member, l.Email, l.Phone); }

// Two screens send quota links: the quota list (51, and 500 for SMS) and the
// member's quota planner (500). An e-mail link needs either; an SMS link 500.
constexpr quint16 kPayLinkByList = kEditMembers;
constexpr quint16 kPayLinkByPlanner = 500;
void RequirePayLinkRight(TCallContext& c, int aChannel) {
    if (aChannel == int(TCommunicationChannels::ccSMS)) {
        RequireScreen(c, kPayLinkByPlanner);
        return;
    }
    // A refusal for the list's screen is swallowed and the planner's screen tried instead. If that
    // is refused too, its exception goes on to the caller.
    try {
        RequireScreen(c, kPayLinkByList);
    } catch (const EServerReply&) {
        RequireScreen(c, kPayLinkByPlanner);
    }
}

QByteArray PayLinkCheck(TCallContext& c) {
    // The first half of sending: it writes nothing and gives back the text of the question the
    // user confirms. The right is checked before any quota is read, and by channel, because SMS
    // needs a different one.
    RequirePayLinkRight(c, int(c.Arg(2).Int));
    QStringList refusals;
    const QList<TLinkQuota> quotas = LinkQuotas(c, refusals);
    const int channel = int(c.Arg(2).Int);
    // By member id: the question lists the amounts in the same order each time.
    QMap<qint64, double> perMember;
    for (const TLinkQuota& l : quotas) {
        if (const QString e = ChannelError(channel, l); !e.isEmpty()) refusals << e;
        // Several quotas of a member add up to one amount in the text; an entry the map does not
        // have yet starts at 0.
        perMember[l.Quota.Member] += LinkAmount(c.Store, l);
    }
    if (quotas.isEmpty()) {
        refusals.removeDuplicates();
        return Refused(refusals.isEmpty() ? QStringLiteral("Não foram selecionadas quotas para envio.") : refusals.join(QLatin1Char('\n')));
    }
    QString text = QStringLiteral("Vai ser enviado %1 link(s) de pagamento por %2:")
                       .arg(perMember.size())
                       .arg(channel == int(TCommunicationChannels::ccSMS) ? QStringLiteral("SMS") : QStringLiteral("email"));
    for (auto it = perMember.cbegin(); it != perMember.cend(); ++it) text += QStringLiteral("\n - %1 €").arg(TFormatSettings::FixedText(it.value()));
    // The number of SMS credits is a text the client sends. It is shown as it came, and left out
    // when blank or when the channel is not SMS.
    if (channel == int(TCommunicationChannels::ccSMS) && !c.Arg(3).Text.trimmed().isEmpty())
        text += QStringLiteral("\nCréditos SMS disponíveis: %1").arg(c.Arg(3).Text.trimmed());
    // A member without a usable address gives the same text once per quota; it is shown once.
    refusals.removeDuplicates();
    if (!refusals.isEmpty()) text += QStringLiteral("\nNão serão enviados:\n") + refusals.join(QLatin1Char('\n'));
    return ResponseRecord(true, TSysCRUDOperation::PNone, 0, text);
}

// One link per quota, with the quota's member's club; mails and SMS to the outbox.
QByteArray PayLinkSend(TCallContext& c) {
    // Right, quotas and amounts are worked out anew and not taken from PayLinkCheck, since a quota
    // may have been paid or changed while the question was open.
    RequirePayLinkRight(c, int(c.Arg(2).Int));
    QStringList refusals;
    const QList<TLinkQuota> quotas = LinkQuotas(c, refusals);
    const int channel = int(c.Arg(2).Int);
    if (quotas.isEmpty()) return Refused(refusals.isEmpty() ? QStringLiteral("Não foram selecionadas quotas para envio.") : refusals.join(QLatin1Char('\n')));
    const QString gateway = ServerPayLinks::GatewayAddress(c.Store);
    int sent = 0;
    for (const TLinkQuota& l : quotas) {
        // A member who cannot be reached by this channel is passed over and named in the answer;
        // the links of the others still go out.
        if (const QString e = ChannelError(channel, l); !e.isEmpty()) {
            refusals << e;
            continue;
        }
        ServerPayLinks::TLink link;
        link.Entity = l.Quota.Member;
        link.Club = l.Club > 0 ? l.Club : c.Arg(1).Int;
        link.Name = l.Member;
        link.Email = l.Email;
        link.Phone = l.Phone;
        link.Description = QStringLiteral("Quota %1").arg(PerPayDay(l.Quota.Begin));
        link.What = QStringLiteral("a quota de %1 a %2").arg(PerPayDay(l.Quota.Begin), PerPayDay(l.Quota.End));
        link.Amount = LinkAmount(c.Store, l);
        // The line carries both figures: the quota's full debit and the amount asked for after the
        // discounts. As there is one line, the latter equals the link's own amount.
        link.Lines << ServerPayLinks::TLine{l.Quota.Id, l.Quota.Plan, l.Quota.Debit, link.Amount, l.Quota.Begin, l.Quota.End, 0};
        ServerPayLinks::Send(c, gateway, channel, link);
        ++sent;
    }
    refusals.removeDuplicates();
    QString text = sent == 1 ? QStringLiteral("Foi enviado 1 link de pagamento.") : QStringLiteral("Foram enviados %1 links de pagamento.").arg(sent);
    if (!refusals.isEmpty()) text += QStringLiteral("\n") + refusals.join(QLatin1Char('\n'));
    // Counts as a success when at least one link went out; the refusals are then listed under the
    // number sent.
    return ResponseRecord(sent > 0, TSysCRUDOperation::PInserted, 0, text);
}

QByteArray PayLinksOfQuota(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Requests reach a quota through their items. The amount shown is that of the whole request,
    // which can be more than this quota's share when it has other items. The newest comes first.
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT m.\"MBPayStatusId\", m.\"ExpiredDate\", m.\"RequestTimestamp\", m.\"Amount\", "
                                              "m.\"PaymentTimeStamp\", COALESCE(m.\"EndPointURL\", ''), m.\"ErrorMessage\" FROM \"MBPay\" m "
                                              "JOIN \"MBPayIt\" i ON i.\"MBPayId\" = m.\"Id\" WHERE i.\"PerPayId\" = ? ORDER BY m.\"RequestTimestamp\" DESC, m.\"Id\" DESC"),
                               {c.Arg(0).Int});
    while (q.next()) {
        auto* v = arena.Make<TMBPayView>();
        v->SetMBPayStatusId(q.value(0).toInt());
        v->SetExpiredDate(TDateTime::FromMs(q.value(1).toLongLong()));
        v->SetRequestTimestamp(TDateTime::FromMs(q.value(2).toLongLong()));
        v->SetAmount(q.value(3).toDouble());
        // Left unset while the column is NULL, so an unpaid request does not show a payment time
        // made out of 0.
        if (!q.value(4).isNull()) v->SetPaymentTimeStamp(TDateTime::FromMs(q.value(4).toLongLong()));
        v->SetPaymentUrl(q.value(5).toString());
        if (!q.value(6).isNull()) v->SetErrorMessage(q.value(6).toString());
        rows << v;
    }
    q.finish();
    return JsonOfList(rows);
}

// ---------------------------------------------------------------- direct debit

QByteArray DebitStateOfQuota(TCallContext& c) {
    TObjectArena arena;
    TPerPayObjects objects{c.Store, arena, {}, {}, {}, {}};
    QList<TDBObject*> rows;
    // Starts at the direct debit details of the quota and loads what each links to, down to the
    // document: detail, item, document line, document. Any of these links may be empty, hence a
    // test at each step.
    for (qint64 k : c.Store.Keys(TDebItmD::StaticMeta, QStringLiteral("\"PerPayId\" = ?"), {c.Arg(0).Int})) {
        auto* d = LoadAs<TDebItmD>(c.Store, k, arena);
        if (!d) continue;
        if (d->DebitId()) d->SetDebitId(LoadAs<TDebit>(c.Store, d->DebitId()->Id(), arena));
        if (d->DebItemId()) d->SetDebItemId(LoadAs<TDebItem>(c.Store, d->DebItemId()->Id(), arena));
        if (d->ItemPPId()) {
            auto* item = LoadAs<TItemPP>(c.Store, d->ItemPPId()->Id(), arena);
            if (item && item->InvItemId()) {
                auto* line = LoadAs<TInvItem>(c.Store, item->InvItemId()->Id(), arena);
                if (line && line->InvoiceId()) line->SetInvoiceId(LoadAs<TInvoice>(c.Store, line->InvoiceId()->Id(), arena));
                item->SetInvItemId(line);
            }
            d->SetItemPPId(item);
        }
        // Exchanged for an object with key and user name from the cache; a detail without a user
        // ends up with none.
        d->SetUserXId(objects.User(d->UserXId() ? d->UserXId()->Id() : 0));
        rows << d;
    }
    return JsonOfList(rows);
}

QByteArray DebitUnlock(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    // A missing record and a record still locked would both read as 0, so whether a row was found
    // is kept apart and tested first.
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"DebItmDPayId\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {id});
    const bool found = q.next();
    const int unlocked = found ? q.value(0).toInt() : 0;
    q.finish();
    if (!found) return Refused(QStringLiteral("O detalhe de débito direto já não existe."), id);
    // NULL and 0 both count as locked. A second call finds the 1 written below and is refused, so
    // the user and version of the first unlocking stay.
    if (unlocked != 0) return Refused(QStringLiteral("A quota já está desbloqueada."), id);
    c.Store
        .Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDPayId\" = 1, \"UserXId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
             {PerPayUser(c) > 0 ? QVariant(PerPayUser(c)) : QVariant(), NowOf(c.Store).Ms(), id})
        .finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id, QStringLiteral("Quota desbloqueada."));
}

}  // namespace

namespace ServerPerPay {

// The leading :: picks the function of the unnamed namespace above; without it the call would find
// this one and run into itself without end.
double MemberDiscountPercent(TServerStore& aStore, qint64 aMember) { return ::MemberDiscountPercent(aStore, aMember); }

// aMembersIn is SQL text placed right after IN, so it must bring its own parentheses and contain
// nothing taken unchecked from a client. aBegunBefore is in milliseconds and exclusive. Members
// without a pending quota are missing from the result instead of being there with 0.
QHash<qint64, qint64> PendingCentsOfMembers(TServerStore& aStore, const QString& aMembersIn, qint64 aBegunBefore) {
    QHash<qint64, qint64> cents;
    QHash<qint64, double> percents;
    // A query object of its own, not the store's shared one: MemberDiscountPercent runs another
    // statement while these rows are still being read.
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT COALESCE(q.\"MemberId\", q.\"EntityId\"), q.\"Debit\", q.\"Credit\", q.\"DiscountPerPay\", "
                                          "COALESCE(p.\"CustomerDiscount\", 0) FROM \"PerPay\" q LEFT JOIN \"Product\" p ON p.\"Id\" = "
                                          "COALESCE(q.\"PerProdId\", q.\"ProductId\") WHERE q.\"PPStateId\" = ? AND q.\"BeginDate\" < ? AND "
                                          "COALESCE(q.\"MemberId\", q.\"EntityId\") IN ") +
                               aMembersIn,
                           {int(TPPState::ppsUnpaid), aBegunBefore});
    while (q.Next()) {
        const qint64 who = q.Int(0);
        const bool customerDiscount = q.Int(4) == 1;
        double percent = 0;
        // The percentage is looked up only for plans with customer discount, and once per member,
        // however many quotas there are.
        if (customerDiscount) {
            auto it = percents.constFind(who);
            if (it == percents.cend()) it = percents.insert(who, MemberDiscountPercent(aStore, who));
            percent = *it;
        }
        const TPending p = PendingOf({q.Value(1).toDouble(), q.Value(2).toDouble(), q.Value(3).toDouble()}, percent, customerDiscount);
        // Summed as whole cents, so long sums pick up no fractions: 31.50 is added as 3150. The
        // rounding matters because the product of a double and 100 may fall just below the whole
        // number.
        cents[who] += qRound64(p.Pending * 100.0);
    }
    return cents;
}

bool CallerMayActOnClub(TCallContext& c, qint64 aClubId) {
    // No club and no session both mean no. A caller that passes the 0 of a member without a club
    // is therefore refused, not let through.
    if (aClubId <= 0 || !c.Session) return false;
    if (FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Club\" WHERE \"Id\" = ?"), {aClubId}) == 0) return false;
    return !c.ClubDenied(aClubId);
}

// The one place that splits a quota into what is owed and what is discounted. Debit 40, quota
// discount 5 and credit 10 leave 25 open; a member discount of 10 percent takes 2.50, so 22.50 is
// pending and 7.50 is discount in all. With the credit they make up the debit again.
TPending PendingOf(const TFigures& aQuota, double aMemberPercent, bool aCustomerDiscount) {
    const double open = aQuota.Debit - aQuota.DiscountPerPay - aQuota.Credit;
    const double part = aCustomerDiscount && aMemberPercent != 0 ? PerPayCents(TSysMath::ValueOfPercentage(aMemberPercent, open)) : 0;
    return TPending{PerPayCents(open - part), PerPayCents(aQuota.DiscountPerPay + part)};
}

// An empty text means the discount has been written; a quota that does not exist gives a refusal.
QString DiscountPercentage(TCallContext& c, qint64 aQuotaId, double aPercent) {
    return QuotaPercentRefusal(c, StoredQuota(c.Store, aQuotaId), aPercent);
}

// Asks the rules once per member, with the latest end of that member's quotas: for ends of 31
// March and 30 April, 30 April is asked about. The first refusal ends the search; an empty text
// means all may be billed.
QString BillingRefusal(TServerStore& aStore, const QList<TBilled>& aQuotas, bool aNamed) {
    QHash<qint64, TDateTime> latest;
    QList<qint64> members;
    for (const TBilled& b : aQuotas) {
        // The members are also kept in a list, in the order given, because the order of a QHash is
        // not fixed: the same call then reports the same member each time.
        if (!latest.contains(b.Member)) members << b.Member;
        if (latest.value(b.Member) < b.End) latest.insert(b.Member, b.End);
    }
    for (qint64 m : members) {
        const QString refusal = ServerMemberState::BillingRefusal(aStore, m, latest.value(m));
        if (refusal.isEmpty()) continue;
        return aNamed ? NamedRefusal(aStore, m, refusal) : refusal;
    }
    return {};
}

// Puts the member's name before the refusal, and gives the bare refusal when no name can be read.
QString NamedRefusal(TServerStore& aStore, qint64 aMember, const QString& aRefusal) {
    TServerStore::TQuery name(aStore, QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {aMember});
    return name.Next() ? QStringLiteral("%1: %2").arg(name.Text(0), aRefusal) : aRefusal;
}

TOutcome NewMemberPlan(TCallContext& c, qint64 aMember, qint64 aPlan, const QDate& aStart) { return LaunchNewEntPro(c, aMember, aPlan, aStart, 0); }

bool TPlanPeriod::Valid() const { return Months > 0 || Days > 0; }

// Months go before days. addMonths keeps to the calendar and stays within the month reached: 1
// March gives 1 April, and 31 January gives the last day of February.
QDate TPlanPeriod::Next(const QDate& aBegin) const { return Months > 0 ? aBegin.addMonths(Months) : aBegin.addDays(Days); }

QString TPlanPeriod::Text() const {
    if (Months > 0) return Months == 1 ? QStringLiteral("1 mês") : QStringLiteral("%1 meses").arg(Months);
    return Days == 1 ? QStringLiteral("1 dia") : QStringLiteral("%1 dias").arg(Days);
}

// Collects a plan's rhythm and price from three tables; PerProd and Product share the key. A plan
// without a period gives no row, and callers ask Valid before they use the result.
TPlanPeriod PlanPeriodOf(TServerStore& aStore, qint64 aPlan) {
    TPlanPeriod p;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT pe.\"MonthNumber\", pe.\"PeriodIn\", pr.\"SalePrice\" FROM \"PerProd\" pp JOIN \"Period\" pe "
                                             "ON pe.\"Id\" = pp.\"PeriodId\" JOIN \"Product\" pr ON pr.\"Id\" = pp.\"Id\" WHERE pp.\"Id\" = ?"),
                              {aPlan});
    if (q.next()) {
        // The number goes to months when PeriodIn is 0 and to days otherwise, so one of the two is
        // filled and never both.
        const int n = q.value(0).toInt();
        (q.value(1).toInt() == 0 ? p.Months : p.Days) = n;
        p.Price = q.value(2).toDouble();
    }
    q.finish();
    return p;
}

TPlanStart PlanStartOf(TServerStore& aStore, qint64 aMember, const QDate& aStart, const TDateTime& aGiven) {
    // A plan given on a day of a suspension, or whose start falls in one,
    // starts the day after that suspension ends (and after any other one
    // that day falls in): a suspended member is billed nothing until she is
    // back, whatever start the plan was given with.
    TPlanStart p{aStart, false, {}};
    // Without a moment given, the plan counts as given now.
    const TDateTime given = aGiven.IsZero() ? NowOf(aStore) : aGiven;
    ServerMemberState::TSuspension suspension = ServerMemberState::SuspensionOn(aStore, aMember, given);
    // The suspension on the day the plan was given goes first. The one on the start day is looked
    // up only when there is none, or when it is over before the plan starts.
    if (suspension.Id == 0 || suspension.End.Date() < p.Start) suspension = ServerMemberState::SuspensionOn(aStore, aMember, TDateTime::FromDate(p.Start));
    // With a start of 10 May, a suspension until 31 May moves it to 1 June; another from 1 to 15
    // June moves it to 16 June. Each round sets the start after the suspension's end, so it only
    // moves forward.
    while (suspension.Id > 0 && suspension.End.Date() >= p.Start) {
        p.Start = suspension.End.Date().addDays(1);
        p.Moved = true;
        suspension = ServerMemberState::SuspensionOn(aStore, aMember, TDateTime::FromDate(p.Start));
    }
    // A cancelled member gets plans again once re-enrolled; one with a
    // cancellation scheduled, those that start before it.
    p.Refusal = ServerMemberState::PlanStartRefusal(aStore, aMember, p.Start);
    return p;
}

TOutcome LaunchMemberPlan(TServerStore& aStore, const TNewPlan& aPlan) {
    // The start is settled before anything is saved, so a refusal leaves no agreement behind. From
    // here on the start returned counts, not the one asked for.
    const TPlanStart begins = PlanStartOf(aStore, aPlan.Member, aPlan.Start, aPlan.Given);
    if (!begins.Refusal.isEmpty()) return TOutcome{false, 0, begins.Refusal};
    const QDate start = begins.Start;
    TObjectArena arena;
    auto* row = arena.Make<TEnt_Pro>();
    row->SetStartOfAgreement(TDateTime::FromDate(start));
    row->SetGuid(aPlan.Guid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : aPlan.Guid);
    row->SetCreatedIn(aPlan.Given);
    row->SetRecVersion(NowOf(aStore));
    row->SetExcludedDirectDebit(aPlan.Excluded);
    row->SetMemberId(Ref<TMember>(arena, aPlan.Member));
    row->SetEntityId(Ref<TEntity>(arena, aPlan.Member));
    row->SetPerProdId(Ref<TPerProd>(arena, aPlan.Plan));
    row->SetProductId(Ref<TProduct>(arena, aPlan.Plan));
    row->SetUserXIdCr(Ref<TUserX>(arena, aPlan.UserXId));
    const qint64 id = aStore.Save(row);
    // Read back from the store, so the quotas are made from the agreement as it was stored.
    const TEntProRow e = StoredEntPro(aStore, id);
    // The start may have been moved past aPlan.Until by a suspension; the later of the two is
    // taken, and the first quota is made either way.
    int made = LaunchEntProIn(aStore, aPlan.UserXId, e, start, std::max(start, aPlan.Until));
    // A member who leaves on a scheduled day gets the plan up to that day:
    // it ends there with its quotas, as the cancellation ended her other
    // plans, and is kept with the cancellation, whose undo restores it.
    const ServerMemberState::TCancellation leaves = ServerMemberState::CancellationOf(aStore, aPlan.Member);
    if (leaves.Id > 0) {
        // Called by DropPendingQuotas before each quota goes: it notes the quota with the
        // cancellation and takes it off the count, so the answer tells how many quotas remain and
        // not how many were made in between.
        const auto keep = [&aStore, &leaves, &made](qint64 aQuota) {
            ServerMemberState::KeepQuotaRemoved(aStore, leaves.Id, aQuota);
            --made;
        };
        // The quotas are made first and those reaching the leaving day dropped again, so the usual
        // cancelling rules decide which ones stay.
        CancelMemberPlan(aStore, aPlan.UserXId, id, leaves.Since, keep);
        ServerMemberState::KeepPlanEnded(aStore, leaves.Id, id);
    }
    QString text = QuotasMade(made);
    if (begins.Moved)
        text += QStringLiteral(" O plano começa a %1, no fim da suspensão do cliente.").arg(PerPayDay(TDateTime::FromDate(start)));
    if (leaves.Id > 0) text += QStringLiteral(" O plano termina a %1, no cancelamento agendado do cliente.").arg(PerPayDay(leaves.Since));
    return TOutcome{true, id, text};
}

QList<qint64> QuotasOfMemberPlan(TServerStore& aStore, qint64 aEntPro) {
    return AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? ORDER BY \"BeginDate\""), {aEntPro});
}

// Drops the pending quotas first, then marks the agreement. With a zero aFrom all pending ones go;
// otherwise those whose end is on or after it, so for 15 March the quota of 1 to 31 March goes
// whole, while one that ended in February is still owed.
TOutcome CancelMemberPlan(TServerStore& aStore, qint64 aUserXId, qint64 aEntPro, TDateTime aFrom, const TBeforeDrop& aBeforeDrop) {
    const TEntProRow e = StoredEntPro(aStore, aEntPro);
    if (!e.Found) return {false, aEntPro, QStringLiteral("O plano do cliente já não existe.")};
    if (e.Canceled) return {false, e.Id, QStringLiteral("O plano já está cancelado.")};
    const TDateTime from = aFrom.DatePart();
    const int dropped = DropPendingQuotas(aStore, aUserXId, QStringLiteral("q.\"Ent_ProId\" = ?"), {e.Id}, from, aBeforeDrop);
    const TDateTime now = NowOf(aStore);
    // CanceledIn is the day the cancellation takes effect, today when no date was given;
    // CanceledIn2 is the moment it was made. The two differ for a cancellation dated ahead or
    // back.
    aStore
        .Run(QStringLiteral("UPDATE main.\"Ent_Pro\" SET \"Canceled\" = 1, \"CanceledIn\" = ?, \"CanceledIn2\" = ?, \"UserXIdCa\" = ?, "
                            "\"RecVersion\" = ? WHERE \"Id\" = ?"),
             {(from.IsZero() ? now.DatePart() : from).Ms(), now.Ms(), aUserXId > 0 ? QVariant(aUserXId) : QVariant(), now.Ms(), e.Id})
        .finish();
    return {true, e.Id,
            dropped == 1 ? QStringLiteral("Foi eliminada 1 quota pendente.") : QStringLiteral("Foram eliminadas %1 quotas pendentes.").arg(dropped)};
}

// aOwner is a condition in SQL for the alias q that says whose quotas are meant, with its values
// in aOwnerValues. States other than pending are not touched. The result counts the quotas deleted
// and those cancelled together.
int DropPendingQuotas(TServerStore& aStore, qint64 aUserXId, const QString& aOwner, const QVariantList& aOwnerValues, TDateTime aFrom,
                      const TBeforeDrop& aBeforeDrop) {
    const TDateTime from = aFrom.DatePart();
    QVariantList values = aOwnerValues;
    // The values must follow the question marks: the owner's first, then the state, then the date
    // if there is one. The condition below leaves out the date under the same test.
    values << kPpUnpaid;
    if (!from.IsZero()) values << from.Ms();
    const QList<TQuotaRow> pending = QuotasWhere(
        aStore, aOwner + QStringLiteral(" AND q.\"PPStateId\" = ?") + (from.IsZero() ? QString() : QStringLiteral(" AND q.\"EndDate\" >= ?")), values);
    for (const TQuotaRow& q : pending) {
        // Before the quota is deleted or changed, so the receiver can still read it as it was.
        if (aBeforeDrop) aBeforeDrop(q.Id);
        if (!QuotaIsPointedAt(aStore, q.Id)) {
            aStore.Delete(TPerPay::StaticMeta, q.Id);
            continue;
        }
        // What names the quota keeps it: it is cancelled, and the sessions
        // of a pack it had not given yet are given no more.
        aStore.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ? WHERE \"Id\" = ?"), {kPpCancel, q.Id}).finish();
        TouchQuotaIn(aStore, aUserXId, q.Id);
        // Sessions still open are cancelled with the quota; those in any other state keep it, as
        // they have been dealt with already.
        aStore
            .Run(QStringLiteral("UPDATE main.\"SessioX\" SET \"SessioXStatusId\" = ?, \"RecVersion\" = ? WHERE \"PerPayId\" = ? AND \"SessioXStatusId\" = ?"),
                 {int(TSessioXStatus::ssCanceled), NowOf(aStore).Ms(), q.Id, int(TSessioXStatus::ssOpen)})
            .finish();
    }
    return int(pending.size());
}

// Decides between deleting a quota and cancelling it. A new table with a link to quotas has to be
// added to this list; otherwise its quotas would be deleted while records still name them.
bool QuotaIsPointedAt(TServerStore& aStore, qint64 aQuotaId) {
    // Every record whose link names a quota: a document's line, a direct
    // debit's line, a payment link's item, a pack's session.
    for (const char* table : {"ItemPP", "DebItmD", "MBPayIt", "SessioX"})
        if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"PerPayId\" = ? LIMIT 1").arg(QLatin1String(table)), {aQuotaId}) > 0)
            return true;
    return false;
}

}  // namespace ServerPerPay

// The texts are the names clients call, so changing one breaks its callers even though the code
// still builds. The rule beside each name is checked for the method as a whole; what depends on
// the arguments is checked inside the handler.
VANTOR_SERVER_METHODS(PerPay) {
    using A = TAccessRule;
    aMethods.Read("TSMPerPay.GetBetween", A::BackOffice(), &PerPayBetween);
    aMethods.Read("TSMPerPay.GetLatePaymentAmount", A::BackOffice(), &PerPayLateAmount);
    aMethods.Read("TSMPerPay.GetItemPP", A::BackOffice(), &PerPayItems);
    aMethods.Write("TSMPerPay.SaveUpdate", A::Screen(kEditMembers), &PerPaySaveUpdate);
    aMethods.Write("TSMPerPay.Delete", A::Screen(kEditMembers), &PerPayDelete);
    aMethods.Write("TSMPerPay.DiscountProRata", A::Screen(kEditMembers), &PerPayDiscountProRata);
    aMethods.Write("TSMPerPay.DiscountPercentage", A::Screen(kEditMembers), &PerPayDiscountPercentage);
    aMethods.Write("TSMPerPay.DiscountValue", A::Screen(kEditMembers), &PerPayDiscountValue);
    aMethods.Write("TSMPerPay.SetAuthorize", A::Screen(58), &PerPaySetAuthorize);
    aMethods.Write("TSMPerPay.SetEndDate", A::Screen(57), &PerPaySetEndDate);
    aMethods.Write("TSMPerPay.ShiftRightPerPay", A::Screen(kEditMembers), &PerPayShiftRight);
    aMethods.Write("TSMPerPay.BatchSaveUpdateRenew", A::Screen(kEditMembers), &PerPayRenew);
    // Reserved for managers, as one call moves the quotas of a whole club, where the others work
    // on a single quota or agreement.
    aMethods.Write("TSMPerPay.ShiftRightAllPerPay", A::Manager(), &PerPayShiftAll);
    aMethods.Write("TSMEnt_Pro.SaveUpdate", A::Screen(kEditMembers), &EntProSaveUpdate);
    aMethods.Write("TSMEnt_Pro.Cancel", A::Screen(62), &EntProCancel);
    aMethods.Write("TSMEnt_Pro.SetExcludedDirectDebit", A::Screen(kEditMembers), &EntProExcludeDirectDebit);
    aMethods.Read("TSMEnt_Pro.GetWithUserXCreator", A::BackOffice(), &EntProWithUsers);
    aMethods.Read("TSMMember.GetMemberFavoritePerProd", A::BackOffice(), &MemberFavoritePlan);
    // The rule here is the wider one because the right needed depends on the channel, which is an
    // argument: RequirePayLinkRight narrows it at the start of both handlers. A further handler
    // for payment links would have to call it too.
    aMethods.Write("TSMMBPay.CheckPayLinkForPerPay", A::BackOffice(), &PayLinkCheck);
    aMethods.Write("TSMMBPay.SendPayLinkForPerPay", A::BackOffice(), &PayLinkSend);
    aMethods.Read("TSMMBPay.GetMBPayForPerPay", A::BackOffice(), &PayLinksOfQuota);
    aMethods.Read("TSMDebItmD.GetDebitState", A::BackOffice(), &DebitStateOfQuota);
    aMethods.Write("TSMDebItmD.SetDebitPerpayUnlocked", A::Screen(63), &DebitUnlock);
}
