// The quotas dashboard: the quotas of a period by plan, the quota list behind
// any figure, and the batches staff run on its selection (state changes,
// percentage discounts, member plans given or cancelled, member tags).
// Figures and rows come from one reader of the stored quotas, so a plan's
// figures always equal its rows; money is summed in whole cents. Every
// write checks the club of each row first and refuses the whole batch.

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.MemberState.h"
#include "Server.Methods.h"
#include "Server.Methods.Plans.h"
#include "Server.PerPayRules.h"
#include "Server.SalesReport.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace ServerKit;

namespace {

// Reads stored quotas through one shared filter and runs staff batches on selected quotas, members
// and member plans. Both reads take their first arguments from the same helper and their FROM and
// WHERE from one builder; one adds the rows up by plan, the other returns them singly. The batches
// drop repeated ids, check every item and only then start writing. Cancelling plans may still
// succeed in part, because each cancellation can be refused on its own. Answers are built from
// arena objects, which must live until the JSON is made.
constexpr quint16 kQuotaDashTab = 920;
constexpr quint16 kQuotaDashDetail = 910;
constexpr int kQuotaDashRemarksMax = 40;

// Rounds to the nearest cent instead of cutting off: 19.99 * 100 is slightly below 1999 as a
// double, and a plain cast would give 1998. Adding whole cents also keeps 0.10 + 0.20 at exactly
// 30.
qint64 QuotaDashCents(double aValue) { return qint64(std::llround(aValue * 100.0)); }

// The filter of both reads; the tab's read sets only the first fields.
struct TQuotaDashFilter {
    // The defaults mean no restriction, so a read that sets only the leading fields gets a filter
    // that is open in all the others.
    qint64 State = kAll;
    TDateTime Begin, End;
    qint64 MemberStatus = kAll, Company = 0, Club = kAll;
    qint64 SaleMan = kAll, Trainer = kAll, Nutrio = kAll, Plan = kAll, PayMech = kAll;
    qint64 ProdGrpOrGt = kAll;
    int ProdGrpFilter = 0;
    QString TagNames;
    qint64 TagOperator = 1;
    int DateKind = 0;
    bool TagExclude = false, CheckDocDate = false, EndOfAgreement = false;
    TDateTime BeginDoc, EndDoc;
};

// Only a positive key restricts. Zero, kAll and negative markers do not, which is why the "no
// plan" marker needs a condition of its own in QuotaDashFromWhere.
bool QuotaDashSet(qint64 aId) { return aId != kAll && aId > 0; }
// The plan filter of the quotas that hang on no plan (the figures' "Sem plano").
constexpr qint64 kQuotaDashNoPlan = -9999997;
// How the lists and the chart name the quotas of no plan.
QString QuotaDashPlanName(qint64 aPlan, const QString& aDescription) { return aPlan > 0 ? aDescription : S("Sem plano"); }

// The caller may read the quotas through either opener.
void QuotaDashReadGuard(TCallContext& c) {
    const QString denied = TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role());
    // One of the two screens is enough; the read is refused only when both are denied to the role.
    if (TSysVarPermissions::IsDenied(denied, kQuotaDashTab) && TSysVarPermissions::IsDenied(denied, kQuotaDashDetail))
        throw BadRequest(QStringLiteral("Utilizador sem permissões para esta operação."));
}

// The document columns of a quota: those of its latest issued document.
const QString kQuotaDashDocOf = QStringLiteral(
    "(SELECT d.%1 FROM \"ItemPP\" ip JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" JOIN \"Documen\" d ON d.\"Id\" = ii.\"InvoiceId\" "
    "WHERE ip.\"PerPayId\" = q.\"Id\" AND COALESCE(d.\"StatusId\", 0) <> 1 ORDER BY d.\"DocumentDate\" DESC, d.\"Id\" DESC LIMIT 1)");

// " FROM ... WHERE ..." of the stored quotas of the filter, its values
// appended: the one condition of the tab's figures and the list's rows.
// Empty when no club of the filter may be read.
QString QuotaDashFromWhere(TCallContext& c, const TQuotaDashFilter& f, QVariantList& values) {
    // The club list depends on the user, so the same filter can give different figures to
    // different callers. Without a session the user id is 0.
    const QList<qint64> clubs = SalesReport::ReportClubs(c.Store, c.Session ? c.Session->UserXId : 0, f.Company, f.Club);
    // Naming a club that may not be read is an error, while a broad filter that matches no
    // readable club gives an empty text, which both readers treat as no rows.
    if (QuotaDashSet(f.Club) && clubs.isEmpty()) throw BadRequest(S(ServerPerPay::kNoClubPermission));
    if (clubs.isEmpty()) return QString();
    QStringList clubKeys;
    // The keys are integers, so they are written into the IN list directly and add nothing to the
    // bound values.
    for (qint64 k : clubs) clubKeys << QString::number(k);
    // Any kind other than end or changed falls back to the begin date.
    const char* dateColumn = f.DateKind == int(TFilterPerPayDate::fppdEnd)       ? "q.\"EndDate\""
                             : f.DateKind == int(TFilterPerPayDate::fppdChanged) ? "q.\"Changed\""
                                                                                 : "q.\"BeginDate\"";
    const QString date = QString::fromLatin1(dateColumn);
    // Whole days: the period's first day from midnight to the end of its last day.
    QString where = date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" < ? AND COALESCE(e.\"ClubId\", 0) IN (") + clubKeys.join(u',') +
                    QLatin1Char(')');
    // The upper bound is midnight after the last day and is excluded: for days 1 to 10 a quota
    // dated day 10 at 18:00 is in, and one dated day 11 at 00:00 is out. These two values come
    // first because their placeholders do.
    values << f.Begin.DatePart().Ms() << f.End.DatePart().AddDays(1).Ms();
    auto add = [&](const char* aSql, const QVariant& aValue) {
        where += QString::fromLatin1(aSql);
        // Text and value grow in the same call. The values are bound by position, so a condition
        // with a placeholder must be added in the order its value is.
        values << aValue;
    };
    // State and member status are skipped only for kAll, so here 0 is a real value to compare
    // with, unlike in the key filters below.
    if (f.State != kAll) add(" AND q.\"PPStateId\" = ?", f.State);
    if (f.MemberStatus != kAll) add(" AND m.\"MemberStatusId\" = ?", f.MemberStatus);
    if (QuotaDashSet(f.SaleMan)) add(" AND cu.\"SaleManId\" = ?", f.SaleMan);
    if (QuotaDashSet(f.Trainer)) add(" AND m.\"TrainerId\" = ?", f.Trainer);
    if (QuotaDashSet(f.Nutrio)) add(" AND m.\"NutrioId\" = ?", f.Nutrio);
    if (QuotaDashSet(f.Plan)) add(" AND q.\"PerProdId\" = ?", f.Plan);
    // The marker is not a positive key, so the line above added nothing and the two plan
    // conditions never meet.
    if (f.Plan == kQuotaDashNoPlan) where += QStringLiteral(" AND q.\"PerProdId\" IS NULL");
    // The payment mechanism is the member's current one, not something stored on the quota.
    if (QuotaDashSet(f.PayMech)) add(" AND ed.\"PayMechId\" = ?", f.PayMech);
    if (QuotaDashSet(f.ProdGrpOrGt)) {
        // One argument serves two levels: with filter 1 it is a product group, otherwise the group
        // type above it. A quota without a plan matches neither, because both columns are null for
        // it.
        if (f.ProdGrpFilter == 1) add(" AND p.\"ProdGrpId\" = ?", f.ProdGrpOrGt);
        else add(" AND g.\"ProdGTId\" = ?", f.ProdGrpOrGt);
    }
    if (f.EndOfAgreement) where += QStringLiteral(" AND COALESCE(q.\"EndOfAgreement\", 0) <> 0");
    const QString& docOf = kQuotaDashDocOf;
    // The dates are those of the latest issued document. A quota without one gives null, which
    // fails both comparisons, so this switch also leaves out quotas that were never invoiced.
    if (f.CheckDocDate) {
        where += QStringLiteral(" AND ") + docOf.arg(QStringLiteral("\"DocumentDate\"")) + QStringLiteral(" >= ? AND ") +
                 docOf.arg(QStringLiteral("\"DocumentDate\"")) + QStringLiteral(" < ?");
        values << f.BeginDoc.DatePart().Ms() << f.EndDoc.DatePart().AddDays(1).Ms();
    }
    // Kept last, so that whatever values it appends line up with the last placeholders of the
    // text.
    if (const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), f.TagNames, f.TagOperator, f.TagExclude, values); !tags.isEmpty())
        where += QStringLiteral(" AND ") + tags;
    // The member is MemberId, or EntityId when that is null. Member and Entity are inner joins, so
    // a quota with no member behind it is in neither the figures nor the list; the rest are left
    // joins, so a missing plan, discount or trainer does not drop the row. The short table names
    // are used by the conditions above and by both SELECT lists, so renaming one means changing
    // them all.
    return QStringLiteral(
               " FROM \"PerPay\" q JOIN \"Member\" m ON m.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
               "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" LEFT JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" "
               "LEFT JOIN \"Discoun\" dc ON dc.\"Id\" = ed.\"DiscounId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" "
               "LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\" "
               "LEFT JOIN \"ProdGT\" gt ON gt.\"Id\" = g.\"ProdGTId\" LEFT JOIN \"PayMech\" pm ON pm.\"Id\" = ed.\"PayMechId\" "
               "LEFT JOIN \"Entity\" sm ON sm.\"Id\" = cu.\"SaleManId\" LEFT JOIN \"Entity\" nu ON nu.\"Id\" = m.\"NutrioId\" "
               "LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" LEFT JOIN \"UserX\" u ON u.\"Id\" = q.\"UserXId\" WHERE ") +
           where;
}

// The pending amount and discount of a quota as the list shows them.
ServerPerPay::TPending QuotaDashPending(TServerStore::TQuery& q, int aDebit) {
    // debit, credit, discount per quota, the member's percentage, the plan's customer-discount flag
    return ServerPerPay::PendingOf({q.Value(aDebit).toDouble(), q.Value(aDebit + 1).toDouble(), q.Value(aDebit + 2).toDouble()},
                                   q.Value(aDebit + 3).toDouble(), q.Int(aDebit + 4) == 1);
}

// Every stored quota of the filter, with the member data the list shows.
void QuotaDashRows(TCallContext& c, const TQuotaDashFilter& f, TObjectArena& aArena, QList<TPerPayView*>& aRows) {
    QVariantList values;
    const QString from = QuotaDashFromWhere(c, f, values);
    // No readable club: aRows stays as it was and no query is run.
    if (from.isEmpty()) return;
    const QString& docOf = kQuotaDashDocOf;
    // The loop reads the columns by number, 0 to 43, with the two document subqueries last. A new
    // column belongs at the end, or every later index must move.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral(
            "SELECT q.\"Id\", q.\"BeginDate\", q.\"EndDate\", q.\"PPStateId\", q.\"Debit\", q.\"Credit\", q.\"DiscountPerPay\", q.\"Remarks\", "
            "q.\"Changed\", COALESCE(q.\"UserXId\", 0), COALESCE(u.\"UserName\", ''), COALESCE(q.\"Ent_ProId\", 0), COALESCE(q.\"ExcludedDirectDebit\", 0), "
            "e.\"Id\", COALESCE(cu.\"CustomCod\", ''), COALESCE(e.\"Name\", ''), COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''), "
            "COALESCE(e.\"MarketingPromotionsAuth\", 0), COALESCE(m.\"MemberStatusId\", 0), COALESCE(e.\"ClubId\", 0), COALESCE(cl.\"Name\", ''), "
            "e.\"LastCheckIn\", COALESCE(e.\"TagNames\", ''), COALESCE(ed.\"TaxPayerNumber\", ''), "
            "COALESCE(q.\"PerProdId\", 0), COALESCE(p.\"Description\", ''), COALESCE(p.\"CustomerDiscount\", 0), COALESCE(dc.\"DiscountPerc\", 0), "
            "COALESCE(cu.\"SaleManId\", 0), COALESCE(sm.\"Name\", ''), COALESCE(m.\"NutrioId\", 0), COALESCE(nu.\"Name\", ''), "
            "COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", ''), COALESCE(ed.\"PayMechId\", 0), COALESCE(pm.\"Description\", ''), "
            "COALESCE(pm.\"PayMcTyId\", 0), COALESCE(p.\"ProdGrpId\", 0), COALESCE(g.\"Description\", ''), COALESCE(g.\"ProdGTId\", 0), "
            "COALESCE(gt.\"Description\", ''), ") +
            docOf.arg(QStringLiteral("\"DocumentDate\"")) + QStringLiteral(", ") + docOf.arg(QStringLiteral("\"DocumentNo\"")) + from +
            QStringLiteral(" ORDER BY q.\"BeginDate\", q.\"Id\""),
        values);
    while (q.Next()) {
        auto* v = aArena.Make<TPerPayView>();
        v->SetId(q.Int(0));
        v->SetBeginDate(TDateTime::FromMs(q.Int(1)));
        v->SetEndDate(TDateTime::FromMs(q.Int(2)));
        v->SetPPState(TEnumTranslator::Translate(TPPState(q.Int(3))));
        // The same rule as QuotaDashPending, written out because the columns are not adjacent
        // here: percentage in 28, customer-discount flag in 27. A change to one call must be made
        // in the other, or a plan's figures stop matching its rows.
        const ServerPerPay::TPending pending = ServerPerPay::PendingOf({q.Value(4).toDouble(), q.Value(5).toDouble(), q.Value(6).toDouble()},
                                                                      q.Value(28).toDouble(), q.Int(27) == 1);
        // The view's debit is the pending amount worked out above, not the stored Debit column.
        v->SetDebit(pending.Pending);
        v->SetCredit(q.Value(5).toDouble());
        v->SetDiscount(pending.Discount);
        // The stored discount of the quota goes out beside the computed one set just before, so
        // the two can differ.
        v->SetDiscountPerPay(q.Value(6).toDouble());
        // Nullable columns are set only when they hold something. A null date read as a number
        // would become 0 and show as a real date.
        if (!q.Value(7).isNull()) v->SetRemarks(q.Value(7).toString());
        if (!q.Value(8).isNull()) v->SetChanged(TDateTime::FromMs(q.Int(8)));
        v->SetUserXId(q.Int(9));
        v->SetUserXName(q.Value(10).toString());
        v->SetEnt_ProId(q.Int(11));
        v->SetExcludedDirectDebit(q.Int(12));
        v->SetMemberId(q.Int(13));
        v->SetMemberCode(q.Value(14).toString());
        v->SetMemberName(q.Value(15).toString());
        v->SetMemberCellPhone(q.Value(16).toString());
        v->SetMemberEmail(q.Value(17).toString());
        v->SetMarketingPromotionsAuth(q.Int(18) != 0);
        v->SetMemberStatus(TEnumTranslator::Translate(TMemberStatus(q.Int(19))));
        v->SetClubId(q.Int(20));
        v->SetClubName(q.Value(21).toString());
        if (!q.Value(22).isNull()) v->SetLastCheckIn(TDateTime::FromMs(q.Int(22)));
        v->SetTagNames(q.Value(23).toString());
        v->SetTaxPayerNumber(q.Value(24).toString());
        v->SetPerProdId(q.Int(25));
        // Key 0 stands for a null plan and gets the fixed name, the same one the chart shows.
        v->SetPerProdDescription(QuotaDashPlanName(q.Int(25), q.Value(26).toString()));
        v->SetSalemanId(q.Int(29));
        v->SetSalemanName(q.Value(30).toString());
        v->SetNutrioId(q.Int(31));
        v->SetNutrioName(q.Value(32).toString());
        v->SetTrainerId(q.Int(33));
        v->SetTrainerName(q.Value(34).toString());
        v->SetPayMechId(q.Int(35));
        v->SetPayMechDescription(q.Value(36).toString());
        v->SetPayMcTyId(q.Int(37));
        v->SetProdGrpId(q.Int(38));
        v->SetProdGrpDescription(q.Value(39).toString());
        v->SetProdGTId(q.Int(40));
        v->SetProdGTDescription(q.Value(41).toString());
        // Null when the quota has no issued document; the number read next is then an empty text.
        if (!q.Value(42).isNull()) v->SetDocumentDate(TDateTime::FromMs(q.Int(42)));
        v->SetDocumentNo(q.Value(43).toString());
        aRows << v;
    }
}

// The arguments both reads start with (state, period, member state,
// company, club), after the read's guard and the period's check.
TQuotaDashFilter QuotaDashFilterOf(TCallContext& c) {
    // The permission comes before everything else, so a caller without it never learns whether the
    // arguments were valid.
    QuotaDashReadGuard(c);
    TQuotaDashFilter f;
    f.State = c.Arg(0).Int;
    f.Begin = c.Arg(1).Dt;
    f.End = c.Arg(2).Dt;
    f.MemberStatus = c.Arg(3).Int;
    f.Company = c.Arg(4).Int;
    f.Club = c.Arg(5).Int;
    // Compares days only, as the query does: a begin at 18:00 and an end at 09:00 of the same day
    // pass and cover that whole day.
    if (f.End.DatePart() < f.Begin.DatePart()) throw BadRequest(QStringLiteral("A data inicial é superior à data final"));
    return f;
}

// The quotas of one state whose begin lies in the period, by plan: the
// largest amount of the state first (paid: the credit; else the pending
// amount), then by code.
QByteArray QuotaDashByPlan(TCallContext& c) {
    // Only the shared arguments are set, so DateKind and the other filters keep their defaults.
    const TQuotaDashFilter f = QuotaDashFilterOf(c);
    TObjectArena arena;
    struct TSum {
        qint64 Plan = 0;
        QString Description;
        // Whole cents, turned back into currency units only when the answer is built.
        qint64 Debit = 0, Credit = 0, Discount = 0;
        int Count = 0;
    };
    // Keyed by plan id, with 0 for all quotas that have no plan.
    QHash<qint64, TSum> byPlan;
    // Kept beside the sums because the sort needs the codes as well as the output.
    QHash<qint64, QString> codes;
    // The list's rows of the same filter, only the columns the sums read;
    // each row's amounts by the list's own rule.
    QVariantList values;
    // With no readable club the hash stays empty and the answer is an empty list, not an error.
    if (const QString from = QuotaDashFromWhere(c, f, values); !from.isEmpty()) {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT COALESCE(q.\"PerProdId\", 0), COALESCE(p.\"Description\", ''), COALESCE(p.\"ProductCode\", ''), "
                                              "q.\"Debit\", q.\"Credit\", q.\"DiscountPerPay\", COALESCE(dc.\"DiscountPerc\", 0), "
                                              "COALESCE(p.\"CustomerDiscount\", 0)") +
                                   from,
                               values);
        while (q.Next()) {
            const qint64 plan = q.Int(0);
            TSum& s = byPlan[plan];
            // A zero count marks an entry that the lookup has just created, so name and code are
            // taken from the plan's first row. The count must be raised after this test.
            if (s.Count == 0) {
                s.Plan = plan;
                s.Description = QuotaDashPlanName(plan, q.Value(1).toString());
                codes.insert(plan, q.Value(2).toString());
            }
            // 3 is the position of the debit; the helper reads credit, discount, percentage and
            // flag from the four columns after it. Keep these five together and in this order.
            const ServerPerPay::TPending pending = QuotaDashPending(q, 3);
            // Each row is rounded before it is added, so the total equals the sum of the rows as
            // shown in cents.
            s.Debit += QuotaDashCents(pending.Pending);
            s.Credit += QuotaDashCents(q.Value(4).toDouble());
            s.Discount += QuotaDashCents(pending.Discount);
            ++s.Count;
        }
    }
    // A hash gives its values in no fixed order, so the sort below alone decides the order of the
    // answer.
    QList<TSum> sums = byPlan.values();
    // Paid quotas are ranked by what was received; in the other states, and for kAll, the pending
    // amount ranks them.
    const bool paid = f.State == int(TPPState::ppsPaid);
    // Amount descending, then code, then plan id. Two plans at 5000 cents with codes A1 and B2
    // come out as A1, B2; with equal codes the lower id goes first. Plan ids are unique here, so
    // no two entries tie and the order is the same on every call.
    std::sort(sums.begin(), sums.end(), [&](const TSum& a, const TSum& b) {
        const qint64 va = paid ? a.Credit : a.Debit, vb = paid ? b.Credit : b.Debit;
        if (va != vb) return va > vb;
        if (codes.value(a.Plan) != codes.value(b.Plan)) return codes.value(a.Plan) < codes.value(b.Plan);
        return a.Plan < b.Plan;
    });
    QList<TDBObject*> out;
    for (const TSum& s : sums) {
        auto* v = arena.Make<TPerPayGroupByProductView>();
        // The group without a plan has id 0. Sent back as a plan filter, 0 would mean no
        // restriction; its rows are asked for with kQuotaDashNoPlan.
        v->SetId(s.Plan);
        v->SetPerProdProductCode(codes.value(s.Plan));
        v->SetPerProdDescription(s.Description);
        v->SetDebit(double(s.Debit) / 100.0);
        v->SetCredit(double(s.Credit) / 100.0);
        v->SetDiscount(double(s.Discount) / 100.0);
        v->SetCount(s.Count);
        out << v;
    }
    return JsonOfList(out);
}

// Returns the single quotas behind a figure. It starts from the shared filter, adds arguments 6 to
// 20 and lets QuotaDashRows do the reading. With these left open and the begin date as date kind,
// it covers exactly the quotas that QuotaDashByPlan sums.
QByteArray QuotaDashList(TCallContext& c) {
    TQuotaDashFilter f = QuotaDashFilterOf(c);
    f.SaleMan = c.Arg(6).Int;
    f.Trainer = c.Arg(7).Int;
    f.Nutrio = c.Arg(8).Int;
    f.Plan = c.Arg(9).Int;
    f.PayMech = c.Arg(10).Int;
    f.ProdGrpOrGt = c.Arg(11).Int;
    f.ProdGrpFilter = int(c.Arg(12).Int);
    f.TagNames = c.Arg(13).Text;
    f.TagOperator = c.Arg(14).Int;
    f.DateKind = int(c.Arg(15).Int);
    f.TagExclude = c.Arg(16).Bool;
    f.CheckDocDate = c.Arg(17).Bool;
    f.BeginDoc = c.Arg(18).Dt;
    f.EndDoc = c.Arg(19).Dt;
    f.EndOfAgreement = c.Arg(20).Bool;
    TObjectArena arena;
    QList<TPerPayView*> rows;
    QuotaDashRows(c, f, arena, rows);
    // A list of view pointers does not convert to the list of base pointers that JsonOfList takes,
    // so the pointers are copied; the objects stay in the arena.
    QList<TDBObject*> out;
    out.reserve(rows.size());
    for (TPerPayView* r : rows) out << r;
    return JsonOfList(out);
}

// ---------------------------------------------------------------- writes

struct TQuotaDashStored {
    // A quota as it was when the batch began. QuotaDashStoredOf fills this struct by position, so
    // reordering the fields means reordering that initialiser too.
    qint64 Id = 0, Member = 0, Club = 0, EntPro = 0;
    int State = 0;
    TDateTime Begin;
    QString Plan;
    TDateTime End;
};

// The quotas of the sent ids, each once; the refusal's text when one is
// unknown or of a club the caller may not act on.
QString QuotaDashStoredOf(TCallContext& c, const QList<qint64>& aIds, QList<TQuotaDashStored>& aOut) {
    for (qint64 id : aIds) {
        // Whose records they are is looked up as stored: a denied club's is refused by name.
        TServerStore::TTrusted trusted(c.Store);
        // Left joins keep a quota whose member or plan is missing: its club reads as 0 and its
        // plan name as empty, and it is not mistaken for a deleted quota.
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT q.\"Id\", COALESCE(q.\"MemberId\", q.\"EntityId\", 0), COALESCE(e.\"ClubId\", 0), q.\"PPStateId\", "
                                              "q.\"BeginDate\", COALESCE(p.\"Description\", ''), COALESCE(q.\"Ent_ProId\", 0), q.\"EndDate\" FROM \"PerPay\" q "
                                              "LEFT JOIN \"Entity\" e ON e.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") "
                                              "LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" WHERE q.\"Id\" = ?"),
                               {id});
        // Stops at the first bad id. aOut may then hold the quotas before it, so callers must not
        // use it after a refusal.
        if (!q.Next()) return QStringLiteral("A quota %1 já não existe.").arg(id);
        // Follows the field order of the struct, not that of the SELECT: column 6, the member
        // plan, comes before column 3, the state.
        TQuotaDashStored s{q.Int(0), q.Int(1), q.Int(2), q.Int(6), int(q.Int(3)), TDateTime::FromMs(q.Int(4)), q.Value(5).toString(),
                           TDateTime::FromMs(q.Int(7))};
        if (!ServerPerPay::CallerMayActOnClub(c, s.Club)) return S(ServerPerPay::kNoClubPermission);
        aOut << s;
    }
    return QString();
}

// Plan name and begin date, since several quotas in a refusal may belong to the same plan.
QString QuotaDashName(const TQuotaDashStored& s) {
    return QStringLiteral("%1 de %2").arg(s.Plan, s.Begin.Date().toString(QStringLiteral("dd-MM-yyyy")));
}

// The sent quotas when every one may change: none paid or cancelled (the
// refusal names them after aLocked), each of a club the caller may act on.
QString QuotaDashOpenRows(TCallContext& c, const QList<qint64>& aIds, const QString& aLocked, QList<TQuotaDashStored>& aRows) {
    // Tested first, because an empty selection would pass every check below and be reported as
    // done.
    if (aIds.isEmpty()) return QStringLiteral("Não foram selecionadas quotas.");
    if (const QString r = QuotaDashStoredOf(c, aIds, aRows); !r.isEmpty()) return r;
    // Locked quotas are gathered instead of stopping at the first, so that one answer names them
    // all, a line each.
    QStringList locked;
    for (const TQuotaDashStored& s : aRows)
        if (s.State == int(TPPState::ppsPaid) || s.State == int(TPPState::ppsCancel)) locked << QuotaDashName(s);
    return locked.isEmpty() ? QString() : aLocked + locked.join(QLatin1Char('\n'));
}

// Moves the selected quotas to unpaid, standby or authorised with a reason. All refusals are
// settled before the first UPDATE: arguments, club and locked states, suspension, permission,
// billing. A new check belongs above that loop, because a plain refusal after it has begun would
// leave some quotas changed.
QByteArray QuotaDashStates(TCallContext& c) {
    const QList<qint64> ids = ArgDistinctIds(c.Arg(0));
    const int state = int(c.Arg(1).Int);
    const QString remarks = c.Arg(2).Text;
    // Paid and cancelled cannot be reached from here, just as quotas already in those states
    // cannot leave them here.
    if (state != int(TPPState::ppsUnpaid) && state != int(TPPState::ppsStandby) && state != int(TPPState::ppsAuthorized))
        return Refused(QStringLiteral("Estado de quota inválido."));
    // Going back to unpaid needs no reason; the other two states do, and blanks alone do not count
    // as one.
    if (state != int(TPPState::ppsUnpaid) && remarks.trimmed().isEmpty()) return Refused(QStringLiteral("Preencha o motivo."));
    // Measures the text as sent, with surrounding blanks, since that is what gets stored.
    if (remarks.size() > kQuotaDashRemarksMax) return Refused(QStringLiteral("O motivo tem mais de 40 caracteres."));
    // The menu's permission of each change: authorise 58, undo 59; suspend 60, undo 61.
    const QString denied = TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role());
    QList<TQuotaDashStored> rows;
    if (const QString r = QuotaDashOpenRows(c, ids, QStringLiteral("Não pode alterar quotas liquidadas ou canceladas:\n"), rows); !r.isEmpty())
        return Refused(r);
    // Only quotas that really return to unpaid are checked against the member's suspension; one
    // that is unpaid already is passed over.
    if (state == int(TPPState::ppsUnpaid))
        for (const TQuotaDashStored& s : rows)
            if (s.State != state)
                if (const QString why = ServerMemberState::PendingInSuspensionRefusal(c.Store, s.Member, s.Begin); !why.isEmpty())
                    return Refused(QuotaDashName(s) + QStringLiteral(": ") + why);
    for (const TQuotaDashStored& s : rows) {
        // When quotas return to unpaid, the stored state tells which action is being undone;
        // otherwise the target state is the action. An authorised quota sent to unpaid needs 59, a
        // suspended one 61, and any quota sent to standby 60. One that was unpaid already gives 0
        // and needs no extra permission.
        const int from = state == int(TPPState::ppsUnpaid) ? s.State : state;
        const quint16 permission = from == int(TPPState::ppsAuthorized) ? (state == from ? 58 : 59) : from == int(TPPState::ppsStandby) ? (state == from ? 60 : 61) : 0;
        if (permission > 0 && TSysVarPermissions::IsDenied(denied, permission))
            return Refused(QStringLiteral("Utilizador sem permissões para esta operação."));
    }
    // A quota made pending again bills its period again.
    QList<ServerPerPay::TBilled> billed;
    // Takes the member and the quota's end date, and only for quotas whose state changes. For the
    // other targets the list stays empty.
    for (const TQuotaDashStored& s : rows)
        if (state == int(TPPState::ppsUnpaid) && s.State != state) billed << ServerPerPay::TBilled{s.Member, s.End};
    if (const QString r = ServerPerPay::BillingRefusal(c.Store, billed, true); !r.isEmpty()) return Refused(r);
    // Read once, so all quotas of the batch carry the same change time and record version.
    const qint64 now = NowOf(c.Store).Ms();
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    // Quotas already in the target state are written as well, which replaces their remarks, change
    // time and user. An empty remark is stored as null and so clears the old one; a missing user
    // is stored as null too.
    for (const TQuotaDashStored& s : rows)
        c.Store
            .Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Remarks\" = ?, \"Changed\" = ?, \"RecVersion\" = ?, \"UserXId\" = ? "
                                "WHERE \"Id\" = ?"),
                 {state, remarks.isEmpty() ? QVariant() : QVariant(remarks), now, now, user > 0 ? QVariant(user) : QVariant(), s.Id})
            .finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0);
}

// Applies one percentage to all selected quotas, with 0 meaning that discounts are removed. Ids,
// clubs and locked states are checked first; the amounts are left to DiscountPercentage, quota by
// quota.
QByteArray QuotaDashDiscount(TCallContext& c) {
    const QList<qint64> ids = ArgDistinctIds(c.Arg(0));
    const double percent = c.Arg(1).Dbl;
    // Written as a negated range so that a NaN is refused too: both comparisons are false for it,
    // while a test for below 0 or above 100 would let it through.
    if (!(percent >= 0 && percent <= 100)) return Refused(QStringLiteral("Insira um valor válido."));
    QList<TQuotaDashStored> rows;
    if (const QString r = QuotaDashOpenRows(c, ids, QStringLiteral("Só quotas por liquidar podem ter desconto:\n"), rows); !r.isEmpty())
        return Refused(r);
    // Earlier quotas may have been changed by now, so a refusal is thrown here instead of being
    // returned as an answer like those above.
    for (const TQuotaDashStored& s : rows)
        if (const QString r = ServerPerPay::DiscountPercentage(c, s.Id, percent); !r.isEmpty()) throw BadRequest(r);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0,
                          percent == 0 ? QStringLiteral("Descontos removidos de %1 quota(s).").arg(rows.size())
                                       : QStringLiteral("Desconto aplicado a %1 quota(s).").arg(rows.size()));
}

// The members of the sent ids, each once, each of a club the caller may act on.
QString QuotaDashMembers(TCallContext& c, const QList<qint64>& aIds) {
    // Stops at the first member that is unknown or of a club the caller may not act on. Callers
    // run this before their first write.
    for (qint64 id : aIds) {
        // Whose records they are is looked up as stored: a denied club's is refused by name.
        TServerStore::TTrusted trusted(c.Store);
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT COALESCE(e.\"ClubId\", 0) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"Id\" = ?"),
                               {id});
        if (!q.Next()) return QStringLiteral("O cliente %1 não existe.").arg(id);
        if (!ServerPerPay::CallerMayActOnClub(c, q.Int(0))) return S(ServerPerPay::kNoClubPermission);
    }
    // Stands after the loop because an empty list simply skips it; without this test an empty
    // selection would count as accepted.
    return aIds.isEmpty() ? QStringLiteral("Não foram selecionados clientes.") : QString();
}

// Gives one plan to all selected members. It goes through the list separately for club, sale of
// the plan and start date, and creates nothing until each pass has accepted every member.
QByteArray QuotaDashNewPlans(TCallContext& c) {
    const QList<qint64> members = ArgDistinctIds(c.Arg(0));
    const qint64 plan = c.Arg(1).Int;
    // The id must belong to a plan and not merely exist, hence the class lookup. The sign is
    // tested first, so 0 never reaches it.
    if (plan <= 0 || !c.Store.ClassOf(TPerProd::StaticMeta, plan)) return Refused(QStringLiteral("O plano %1 não existe.").arg(plan));
    if (const QString r = QuotaDashMembers(c, members); !r.isEmpty()) return Refused(r);
    // Every member's club must sell the plan before any of them gets it.
    for (qint64 m : members)
        if (const QString refusal = ServerPlans::PlanRefusalForMember(c.Store, m, plan); !refusal.isEmpty()) return Refused(refusal, m);
    // And none of them may be cancelled (nor leave before the plan starts): the refusal names whom.
    const QDate start = c.Arg(2).Dt.IsZero() ? NowOf(c.Store).Date() : c.Arg(2).Dt.Date();
    // Only the refusal of the computed start is used here; creation below gets the requested date
    // itself.
    for (qint64 m : members)
        if (const QString refusal = ServerPerPay::PlanStartOf(c.Store, m, start, NowOf(c.Store)).Refusal; !refusal.isEmpty())
            return Refused(ServerPerPay::NamedRefusal(c.Store, m, refusal), m);
    // First write of the batch, reached only when no member was refused.
    for (qint64 m : members) ServerPerPay::NewMemberPlan(c, m, plan, start);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0,
                          members.size() == 1 ? QStringLiteral("Foi associado o plano a 1 cliente.")
                                              : QStringLiteral("Foi associado o plano a %1 clientes.").arg(members.size()));
}

// Cancels the selected member plans. Unknown plans and foreign clubs refuse the whole batch up
// front, but after that each plan is cancelled or refused by itself, and the answer reports both.
QByteArray QuotaDashCancelPlans(TCallContext& c) {
    const QList<qint64> plans = ArgDistinctIds(c.Arg(0));
    // A second permission on top of the one this method is registered with: the caller needs both.
    if (TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role()), kEditMembers))
        return Refused(QStringLiteral("Utilizador sem permissões para esta operação."));
    if (plans.isEmpty()) return Refused(QStringLiteral("Não foram selecionados planos."));
    // A pass of its own before any cancellation, so a plan of a foreign club at the end of the
    // list still stops those before it.
    for (qint64 id : plans) {
        // Whose records they are is looked up as stored: a denied club's is refused by name.
        TServerStore::TTrusted trusted(c.Store);
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT COALESCE(e.\"ClubId\", 0) FROM \"Ent_Pro\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"MemberId\" WHERE p.\"Id\" = ?"),
                               {id});
        // The join to the member is an inner one, so a plan whose member record is gone is
        // answered as missing too.
        if (!q.Next()) return Refused(QStringLiteral("O plano do cliente já não existe."), id);
        if (!ServerPerPay::CallerMayActOnClub(c, q.Int(0))) return Refused(S(ServerPerPay::kNoClubPermission), id);
    }
    const TDateTime from = c.Arg(1).Dt;
    QStringList refused;
    int done = 0;
    for (qint64 id : plans) {
        const ServerPerPay::TOutcome o = ServerPerPay::CancelMemberPlan(c.Store, c.Session ? c.Session->UserXId : 0, id, from);
        // A refused plan does not stop the loop; its message is kept and the next plan is tried.
        if (o.Success) ++done;
        else refused << o.Message;
    }
    // Several plans can be refused for the same reason, which is then told once.
    refused.removeDuplicates();
    QString text = done == 1 ? QStringLiteral("Foi cancelado 1 plano.") : QStringLiteral("Foram cancelados %1 planos.").arg(done);
    if (!refused.isEmpty()) text += QLatin1Char('\n') + refused.join(QLatin1Char('\n'));
    // One cancelled plan is enough for success. With three plans and one refused, the answer is a
    // success that counts 2 and adds the refusal on a new line; with all refused it is a failure
    // that counts 0 and lists the reasons.
    return ResponseRecord(done > 0, TSysCRUDOperation::PUpdated, 0, text);
}

// The tag's name as the members' tag text holds it ("#OURO;").
QString QuotaDashTagItem(TCallContext& c, qint64 aTag) {
    TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"TagName\" FROM \"Tag\" WHERE \"Id\" = ?"), {aTag});
    // Gives the bare name, without the mark and semicolon: a stored "#Ouro" becomes "OURO". An
    // unknown id and a blank name both give an empty text, which the caller refuses.
    return q.Next() ? q.Value(0).toString().trimmed().remove(QLatin1Char('#')).toUpper() : QString();
}

// Adds or removes one tag for all selected members; the two registered methods differ only in
// aAdd. Each member's tag text is split into items, changed and written back whole, and members
// who need no change are left untouched.
QByteArray QuotaDashTags(TCallContext& c, bool aAdd) {
    const QList<qint64> members = ArgDistinctIds(c.Arg(0));
    const QString tag = QuotaDashTagItem(c, c.Arg(1).Int);
    if (tag.isEmpty()) return Refused(QStringLiteral("Selecione uma etiqueta!"));
    if (const QString r = QuotaDashMembers(c, members); !r.isEmpty()) return Refused(r);
    int changed = 0;
    for (qint64 m : members) {
        // Filled in a block of its own, so that the read query is closed before the UPDATE of the
        // same record.
        QString text;
        {
            TServerStore::TQuery q(c.Store, QStringLiteral("SELECT COALESCE(\"TagNames\", '') FROM \"Entity\" WHERE \"Id\" = ?"), {m});
            if (q.Next()) text = q.Value(0).toString();
        }
        QStringList items;
        for (const QString& t : TagFilterItems(text)) items << t;
        // The comparison is exact and relies on tag being upper case already.
        const bool has = items.contains(tag);
        // Skips adding a tag that is there and removing one that is not. Such members keep their
        // record version and are not counted.
        if (aAdd == has) continue;
        // Adding puts the tag last; removing takes out every occurrence, so a repeated tag goes
        // completely.
        if (aAdd) items << tag;
        else items.removeAll(tag);
        QString stored;
        // Rebuilds the whole text with a mark before and a semicolon after each item: OURO and VIP
        // become "#OURO;#VIP;".
        for (const QString& t : items) stored += QLatin1Char('#') + t + QLatin1Char(';');
        // When the last tag is removed the column goes back to null and not to an empty text.
        c.Store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                    {stored.isEmpty() ? QVariant() : QVariant(stored), NowOf(c.Store).Ms(), m})
            .finish();
        ++changed;
    }
    // Reports members changed, not members selected: if all five had the tag already, the answer
    // is still a success, with 0.
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0,
                          (aAdd ? QStringLiteral("Etiqueta associada a %1 cliente(s).") : QStringLiteral("Etiqueta removida de %1 cliente(s)."))
                              .arg(changed));
}

QByteArray QuotaDashAddTag(TCallContext& c) { return QuotaDashTags(c, true); }
QByteArray QuotaDashRemoveTag(TCallContext& c) { return QuotaDashTags(c, false); }

}  // namespace

VANTOR_SERVER_METHODS(QuotaDashboard) {
    using A = TAccessRule;
    // Both reads are open to the whole back office at this level; the narrower test is
    // QuotaDashReadGuard, since here a single screen would shut out callers who come through the
    // other one.
    aMethods.Read("TSMPerPay.GetPerPayGroupByProduct", A::BackOffice(), &QuotaDashByPlan);
    aMethods.Read("TSMPerPay.GetPerPay", A::BackOffice(), &QuotaDashList);
    aMethods.Write("TSMPerPay.BatchStateChanges", A::Screen(kEditMembers), &QuotaDashStates);
    aMethods.Write("TSMPerPay.BatchDiscountPercentage", A::Screen(kEditMembers), &QuotaDashDiscount);
    aMethods.Write("TSMEnt_Pro.BatchSaveUpdate", A::Screen(kEditMembers), &QuotaDashNewPlans);
    // Asks for its own permission here, and the method itself then asks for kEditMembers as well.
    aMethods.Write("TSMEnt_Pro.BatchCancel", A::Screen(62), &QuotaDashCancelPlans);
    aMethods.Write("TSMMember.BatchAddTag", A::Screen(kEditMembers), &QuotaDashAddTag);
    aMethods.Write("TSMMember.BatchRemoveTag", A::Screen(kEditMembers), &QuotaDashRemoveTag);
}
