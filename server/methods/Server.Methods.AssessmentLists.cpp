// The club-wide lists of physical assessments, members' meal plans and
// nutritional assessments: a page of rows with the due state of each row
// (from the next assessment date or the end of validity, by the rule of the
// workout plans; an assessment, physical or nutritional, replaced by a
// later one of the member's is expired, and the state filters keep each
// member's latest assessment only)
// and the assessment's place among the member's, and the count over all
// pages. The filter itself is shared with the workout-plan
// list (ServerRecordList). Rules: docs/server.md.

#include "Server.Methods.AssessmentLists.h"

#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.PlanStatus.h"
#include "Server.Store.h"

using namespace ServerKit;

// --------------------------------------------------------------------------- the shared filter

namespace ServerRecordList {

namespace {

// Table and column names cannot be bound as "?" values, so they are written into the SQL text.
// Pass only the constant names of a spec: a quote inside the name is not escaped.
QString Quoted(const char* aName) { return QStringLiteral("\"%1\"").arg(QLatin1StringView(aName)); }

// The rows' condition, with its values in order, and the joins it reads.
struct TRecordListWhere {
    // Empty, or a complete clause that begins with " WHERE ", so it can be appended straight after
    // the joins.
    QString Sql;
    // One value per "?" in Sql, in the same order. The queries bind by position, so a condition
    // added without its values would shift those after it.
    QVariantList Values;
    // Set it whenever a condition reads the alias "e"; without it the join is left out and the SQL
    // names an unknown table. NeedsCode does the same for "cu".
    bool NeedsMember = false;
    bool NeedsCode = false;
    // Conditions are chained with AND, which binds tighter than OR, so one that contains an OR
    // must bring its own parentheses.
    void Add(const QString& aCondition, const QVariantList& aValues = {}) {
        Sql += (Sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + aCondition;
        Values << aValues;
    }
};

// The page, the total and the counts by staff all take their condition from here, so they agree on
// which records match. A new filter belongs here, not in one of the callers.
TRecordListWhere WhereOf(const TSpec& aSpec, const TQuery& q) {
    TRecordListWhere w;
    const QString text = q.MemberText.trimmed();
    if (!text.isEmpty()) {
        // The text is bound twice, once for the name and once for the code. A member without a
        // code row can still match by name, because the code table is left-joined.
        w.Add(QStringLiteral("(vcontains(e.\"Name\", ?) OR vcontains(cu.\"CustomCod\", ?))"), {text, text});
        w.NeedsMember = w.NeedsCode = true;
    }
    if (q.MemberId > 0) w.Add(QStringLiteral("r.\"MemberId\" = ?"), {q.MemberId});
    // Three cases: an id of 7 keeps the records of professional 7, 0 keeps those with none (NULL
    // or 0 in the column), and a negative id adds no condition.
    if (q.StaffId > 0) w.Add(QStringLiteral("r.") + Quoted(aSpec.StaffColumn) + QStringLiteral(" = ?"), {q.StaffId});
    // 0: the records without a professional (a dashboard's "Sem Professor" row).
    else if (q.StaffId == 0) w.Add(QStringLiteral("COALESCE(r.") + Quoted(aSpec.StaffColumn) + QStringLiteral(", 0) = 0"));
    if (q.ClubId > 0) {
        w.Add(QStringLiteral("e.\"ClubId\" = ?"), {q.ClubId});
        w.NeedsMember = true;
    }
    if (q.CompanyId > 0) {
        w.NeedsMember = true;
        // A member with no club passes whichever company is asked for, so such records appear in
        // the list of each company.
        w.Add(QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))"), {q.CompanyId});
    }
    if (!q.Begin.IsZero() || !q.End.IsZero()) {
        // The same period can be read against either date: for physical assessments, FitAsstDate
        // when ByInsertion is set and NextFitAsstDate otherwise.
        const QString col = QStringLiteral("r.") + Quoted(q.ByInsertion ? aSpec.InsertColumn : aSpec.DueColumn);
        w.Add(col + QStringLiteral(" BETWEEN ? AND ?"), {q.Begin.Ms(), q.End.Ms()});
    }
    // A status outside 0 to 3, such as -1, leaves the state unfiltered.
    if (q.Status >= 0 && q.Status <= 3) {
        // One rule with the member activity counters; "Sem ..." matches no record.
        QVariantList values;
        // Condition hands its bound values back through the list, which then goes to Add with the
        // text. It gets the query's own Now, the moment the page methods also use for each row's
        // state, so filter and shown state cannot differ by the clock.
        const QString c = ServerPlanStatus::Condition(QStringLiteral("r.") + Quoted(aSpec.DueColumn), TWorkoutAssigned(q.Status),
                                                      q.Now.Ms(), values);
        w.Add(c, values);
        // Without a state filter, replaced assessments stay in the list and show as expired, so
        // the unfiltered list can hold expired rows that no state filter returns. A spec without a
        // Latest rule, like the meal plans', skips this.
        if (aSpec.Latest) w.Add(MemberFigures::IsLatestSql(*aSpec.Latest, QStringLiteral("r")));
    }
    QVariantList tagValues;
    // An empty text means there is no tag filter. The tags are those of the member's entity, not
    // of the record, hence the join.
    const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), q.TagNames, q.TagOperator, q.TagExclude, tagValues);
    if (!tags.isEmpty()) {
        w.Add(tags, tagValues);
        w.NeedsMember = true;
    }
    return w;
}

// The records the conditions keep, joined only to what they read.
QString FilteredFrom(const TSpec& aSpec, const TRecordListWhere& w) {
    // No "?" appears in the joins, so the values of the condition keep their positions. The
    // condition goes last because WHERE must follow the joins.
    QString from = QStringLiteral(" FROM ") + Quoted(aSpec.Table) + QStringLiteral(" r");
    if (w.NeedsMember) from += QStringLiteral(" JOIN \"Entity\" e ON e.\"Id\" = r.\"MemberId\"");
    if (w.NeedsCode) from += QStringLiteral(" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = r.\"MemberId\"");
    return from + w.Sql;
}

}  // namespace

// Reads the call's arguments by position, so the order here is the contract with the client. The
// paged calls carry two more, size and index, before the tags: these start at argument 11 there
// and at 9 in the count calls. A wrong aPaged would read the page size as tag names.
TQuery QueryOf(TCallContext& c, bool aPaged) {
    TQuery q;
    q.MemberText = c.Arg(0).Text;
    q.MemberId = c.Arg(1).Int;
    q.StaffId = c.Arg(2).Int;
    q.ClubId = c.Arg(3).Int;
    q.CompanyId = c.Arg(4).Int;
    q.Begin = c.Arg(5).Dt;
    q.End = c.Arg(6).Dt;
    q.ByInsertion = c.Arg(7).Int == 1;
    q.Status = c.Arg(8).Int;
    int next = 9;
    if (aPaged) {
        q.PageSize = c.Arg(9).Int;
        q.PageIndex = c.Arg(10).Int;
        next = 11;
    }
    q.TagNames = c.Arg(next).Text;
    q.TagOperator = c.Arg(next + 1).Int;
    q.TagExclude = c.Arg(next + 2).Bool;
    // Read once per call, so that each row is judged at the same moment.
    q.Now = NowOf(c.Store);
    return q;
}

QList<qint64> PageKeys(TServerStore& aStore, const TSpec& aSpec, const TQuery& q) {
    const TRecordListWhere w = WhereOf(aSpec, q);
    // An index walk on (due date, key): the page's keys only; the rows of
    // those keys are read by the caller.
    QVariantList values = w.Values;
    // A size of zero or less binds -1 as the limit and 0 as the offset, so the page index is then
    // ignored.
    const qint64 size = q.PageSize > 0 ? q.PageSize : -1;
    // The index counts from zero: size 20 and index 3 skip 60 rows, and a negative index gives the
    // first page. Both values come after the filter's because LIMIT and OFFSET are the last
    // placeholders.
    values << size << (size > 0 ? qMax<qint64>(0, q.PageIndex) * size : 0);
    const QString due = QStringLiteral("r.") + Quoted(aSpec.DueColumn);
    QList<qint64> keys;
    // The key breaks ties between equal due dates. Without it the order among them would be
    // undefined, and a row could show on two pages or on none.
    TServerStore::TQuery k(aStore,
                           QStringLiteral("SELECT r.\"Id\"") + FilteredFrom(aSpec, w) + QStringLiteral(" ORDER BY ") + due +
                               QStringLiteral(", r.\"Id\" LIMIT ? OFFSET ?"),
                           values);
    while (k.Next()) keys << k.Int(0);
    return keys;
}

qint64 Count(TServerStore& aStore, const TSpec& aSpec, const TQuery& q) {
    const TRecordListWhere w = WhereOf(aSpec, q);
    // The page size and index play no part here. COUNT without GROUP BY gives one row even when
    // nothing matches, so an empty list counts 0.
    return FirstKey(aStore, QStringLiteral("SELECT COUNT(*)") + FilteredFrom(aSpec, w), w.Values);
}

// Groups the filtered records first and looks up the names afterwards. NULL and 0 fall into one
// group, 0, and "t.s = 0" sorts it after the named ones: Ana, Rui, then the records with no
// professional. A professional without matching records gets no row.
QList<TStaffCount> CountByStaff(TServerStore& aStore, const TSpec& aSpec, const TQuery& q) {
    const TRecordListWhere w = WhereOf(aSpec, q);
    const QString staff = QStringLiteral("COALESCE(r.") + Quoted(aSpec.StaffColumn) + QStringLiteral(", 0)");
    QList<TStaffCount> out;
    TServerStore::TQuery k(aStore,
                           QStringLiteral("SELECT t.s, COALESCE(n.\"Name\", ''), t.c FROM (SELECT ") + staff +
                               QStringLiteral(" AS s, COUNT(*) AS c") + FilteredFrom(aSpec, w) + QStringLiteral(" GROUP BY ") + staff +
                               QStringLiteral(") t LEFT JOIN \"Entity\" n ON n.\"Id\" = t.s ORDER BY t.s = 0, n.\"Name\", t.s"),
                           w.Values);
    while (k.Next()) out << TStaffCount{k.Int(0), k.Value(1).toString(), k.Int(2)};
    return out;
}

// Turns 4 and 9 into "(4,9)". Writing the keys into the text is sound because they are integers.
// The page methods return before this when there are no keys.
QString KeyList(const QList<qint64>& aKeys) {
    QStringList texts;
    texts.reserve(aKeys.size());
    for (qint64 k : aKeys) texts << QString::number(k);
    return QStringLiteral("(") + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace ServerRecordList

// --------------------------------------------------------------------------- the three lists

namespace {

// In order: table, due date, the record's own date, the professional's column, and the rule that
// tells a member's latest record.
const ServerRecordList::TSpec kAlsFAsst{"FAsst", "NextFitAsstDate", "FitAsstDate", "TrainerId", &MemberFigures::kPhysicalAssessment};
// No latest rule: a meal plan is judged by its own end of validity, even when the member has a
// later one.
const ServerRecordList::TSpec kAlsNutPMbr{"NutPMbr", "EndValidity", "NutriotionPlanDate", "NutrioId"};
const ServerRecordList::TSpec kAlsNutAsst{"NutAsst", "NextNutAsstDate", "NutAsstDate", "NutrioId", &MemberFigures::kNutritionAssessment};

// A row's state: from its next date when it is the member's latest
// assessment; a replaced one is expired, whatever its next date said.
qint64 AlsAssessmentState(bool aLatest, qint64 aDueMs, qint64 aNowMs) {
    if (!aLatest) return qint64(TAssessmentAssigned::aaExpiredAssessment);
    // The plan status is passed on as its number in the same field as aaExpiredAssessment, so the
    // two enumerations must keep matching values.
    return qint64(ServerPlanStatus::StatusOf(aDueMs, aNowMs));
}

// 1 when the row "r" is its member's latest assessment.
QString AlsLatestColumn(const ServerRecordList::TSpec& aSpec) {
    // Needs a spec with a Latest rule, as the pointer is followed unchecked; the meal plan page
    // does not call it.
    return QStringLiteral(", ") + MemberFigures::IsLatestSql(*aSpec.Latest, QStringLiteral("r"));
}

// The member's columns every row carries, after the record's own.
const QString& AlsMemberColumns() {
    // Seven columns, which the page methods read by position. Adding or moving one shifts the
    // indexes of whatever follows in the three readers.
    static const QString columns = QStringLiteral(", r.\"MemberId\", cu.\"CustomCod\", e.\"Name\", s.\"Name\", m.\"GenderId\", "
                                                  "m.\"Birthday\", m.\"PhotoId\"");
    return columns;
}

QString AlsFrom(const ServerRecordList::TSpec& aSpec) {
    // Only the member's entity is required; a missing code, member row or professional leaves
    // NULLs instead of dropping the record.
    return QStringLiteral(" FROM \"%1\" r JOIN \"Entity\" e ON e.\"Id\" = r.\"MemberId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = "
                          "r.\"MemberId\" LEFT JOIN \"Member\" m ON m.\"Id\" = r.\"MemberId\" LEFT JOIN \"Entity\" s ON s.\"Id\" = r.\"%2\"")
        .arg(QLatin1StringView(aSpec.Table), QLatin1StringView(aSpec.StaffColumn));
}

// The place of an assessment among its member's, by date then key (1 for the first).
QString AlsOrderColumn(const ServerRecordList::TSpec& aSpec) {
    // One range of the (member, date) index: the row value keeps the key as the tie-break.
    return QStringLiteral(", (SELECT COUNT(*) FROM \"%1\" o WHERE o.\"MemberId\" = r.\"MemberId\" AND (o.\"%2\", o.\"Id\") <= "
                          "(r.\"%2\", r.\"Id\"))")
        .arg(QLatin1StringView(aSpec.Table), QLatin1StringView(aSpec.InsertColumn));
}

// The same order as PageKeys. It has to be repeated because an IN list does not return rows in the
// order of its keys.
QString AlsOrderBy(const ServerRecordList::TSpec& aSpec) { return QStringLiteral(" ORDER BY r.\"%1\", r.\"Id\"").arg(QLatin1StringView(aSpec.DueColumn)); }

// Works in two steps: PageKeys picks the page's keys, then the wide joins and the subqueries for
// order and latest run for those rows alone.
QByteArray AlsFAsstPage(TCallContext& c) {
    const auto q = ServerRecordList::QueryOf(c, true);
    const QList<qint64> keys = ServerRecordList::PageKeys(c.Store, kAlsFAsst, q);
    if (keys.isEmpty()) return JsonOfList({});
    // The rows are plain pointers to objects made in the arena, so it must live until the JSON is
    // built.
    TObjectArena arena;
    QList<TDBObject*> rows;
    TServerStore::TQuery r(c.Store,
                           QStringLiteral("SELECT r.\"Id\", r.\"FitAsstDate\", r.\"NextFitAsstDate\", r.\"TrainerId\"") + AlsMemberColumns() +
                               QStringLiteral(", m.\"NoWorkout\", m.\"NoAssessment\", e.\"EntityCreatedDate\"") + AlsOrderColumn(kAlsFAsst) +
                               AlsLatestColumn(kAlsFAsst) + AlsFrom(kAlsFAsst) + QStringLiteral(" WHERE r.\"Id\" IN ") + ServerRecordList::KeyList(keys) +
                               AlsOrderBy(kAlsFAsst));
    while (r.Next()) {
        auto* v = arena.Make<TFAsstView>();
        v->SetId(r.Int(0));
        v->SetFitAsstDate(TDateTime::FromMs(r.Int(1)));
        v->SetNextFitAsstDate(TDateTime::FromMs(r.Int(2)));
        v->SetTrainerId(r.Int(3));
        v->SetMemberId(r.Int(4));
        v->SetCustomCod(r.Value(5).toString());
        v->SetMemberName(r.Value(6).toString());
        v->SetTrainerName(r.Value(7).toString());
        // -1 keeps an unknown gender apart from a stored 0.
        v->SetMemberGenderId(r.IsNull(8) ? -1 : r.Int(8));
        v->SetMemberBirthday(TDateTime::FromMs(r.Int(9)));
        v->SetPhotoId(r.Int(10));
        v->SetNoWorkout(r.Int(11));
        v->SetNoAssessment(r.Int(12));
        v->SetEntityCreatedDate(TDateTime::FromMs(r.Int(13)));
        v->SetFAsstOrder(r.Int(14));
        v->SetAssessmentAssigned(AlsAssessmentState(r.Int(15) != 0, r.Int(2), q.Now.Ms()));
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray AlsNutPMbrPage(TCallContext& c) {
    const auto q = ServerRecordList::QueryOf(c, true);
    const QList<qint64> keys = ServerRecordList::PageKeys(c.Store, kAlsNutPMbr, q);
    if (keys.isEmpty()) return JsonOfList({});
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The title comes from the NutPlan row that shares the record's key. This extra join must
    // stand between AlsFrom and the WHERE.
    TServerStore::TQuery r(c.Store,
                           QStringLiteral("SELECT r.\"Id\", pl.\"Title\", r.\"NutriotionPlanDate\", r.\"StartValidity\", r.\"EndValidity\", "
                                          "r.\"NutrioId\"") +
                               AlsMemberColumns() + AlsFrom(kAlsNutPMbr) +
                               QStringLiteral(" LEFT JOIN \"NutPlan\" pl ON pl.\"Id\" = r.\"Id\" WHERE r.\"Id\" IN ") +
                               ServerRecordList::KeyList(keys) + AlsOrderBy(kAlsNutPMbr));
    while (r.Next()) {
        auto* v = arena.Make<TNutPMbrView>();
        v->SetId(r.Int(0));
        v->SetTitle(r.Value(1).toString());
        v->SetNutriotionPlanDate(TDateTime::FromMs(r.Int(2)));
        v->SetStartValidity(TDateTime::FromMs(r.Int(3)));
        v->SetEndValidity(TDateTime::FromMs(r.Int(4)));
        v->SetNutrioId(r.Int(5));
        v->SetMemberId(r.Int(6));
        v->SetCustomCod(r.Value(7).toString());
        v->SetMemberName(r.Value(8).toString());
        v->SetNutrioName(r.Value(9).toString());
        v->SetMemberGenderId(r.IsNull(10) ? -1 : r.Int(10));
        v->SetMemberBirthday(TDateTime::FromMs(r.Int(11)));
        v->SetPhotoId(r.Int(12));
        v->SetNutritionAssigned(qint64(ServerPlanStatus::StatusOf(r.Int(4), q.Now.Ms())));
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray AlsNutAsstPage(TCallContext& c) {
    const auto q = ServerRecordList::QueryOf(c, true);
    const QList<qint64> keys = ServerRecordList::PageKeys(c.Store, kAlsNutAsst, q);
    if (keys.isEmpty()) return JsonOfList({});
    TObjectArena arena;
    QList<TDBObject*> rows;
    TServerStore::TQuery r(c.Store,
                           QStringLiteral("SELECT r.\"Id\", r.\"NutAsstDate\", r.\"NextNutAsstDate\", r.\"NutrioId\"") + AlsMemberColumns() +
                               AlsOrderColumn(kAlsNutAsst) + AlsLatestColumn(kAlsNutAsst) + AlsFrom(kAlsNutAsst) +
                               QStringLiteral(" WHERE r.\"Id\" IN ") +
                               ServerRecordList::KeyList(keys) + AlsOrderBy(kAlsNutAsst));
    // Positions 4 to 10 match the physical list, but the three extra member columns are not
    // selected here, so order and latest are at 11 and 12, not 14 and 15.
    while (r.Next()) {
        auto* v = arena.Make<TNutAsstView>();
        v->SetId(r.Int(0));
        v->SetNutAsstDate(TDateTime::FromMs(r.Int(1)));
        v->SetNextNutAsstDate(TDateTime::FromMs(r.Int(2)));
        v->SetNutrioId(r.Int(3));
        v->SetMemberId(r.Int(4));
        v->SetCustomCod(r.Value(5).toString());
        v->SetMemberName(r.Value(6).toString());
        v->SetNutrioName(r.Value(7).toString());
        v->SetMemberGenderId(r.IsNull(8) ? -1 : r.Int(8));
        v->SetMemberBirthday(TDateTime::FromMs(r.Int(9)));
        v->SetPhotoId(r.Int(10));
        v->SetNutAsstOrder(r.Int(11));
        v->SetAssessmentAssigned(AlsAssessmentState(r.Int(12) != 0, r.Int(2), q.Now.Ms()));
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray AlsFAsstCount(TCallContext& c) {
    return QByteArray::number(ServerRecordList::Count(c.Store, kAlsFAsst, ServerRecordList::QueryOf(c, false)));
}
QByteArray AlsNutPMbrCount(TCallContext& c) {
    return QByteArray::number(ServerRecordList::Count(c.Store, kAlsNutPMbr, ServerRecordList::QueryOf(c, false)));
}
QByteArray AlsNutAsstCount(TCallContext& c) {
    return QByteArray::number(ServerRecordList::Count(c.Store, kAlsNutAsst, ServerRecordList::QueryOf(c, false)));
}

}  // namespace

VANTOR_SERVER_METHODS(AssessmentLists) {
    using A = TAccessRule;
    // Each list registers its page and its count under the same access rule, so whoever may read
    // the rows may also read their total.
    aMethods.Read("TSMFAsst.GetAllFasst", A::Screen(706), &AlsFAsstPage);
    aMethods.Read("TSMFAsst.GetCountAllFAsst", A::Screen(706), &AlsFAsstCount);
    aMethods.Read("TSMNutPMbr.GetAllNutPMbr", A::BackOffice(), &AlsNutPMbrPage);
    aMethods.Read("TSMNutPMbr.GetCountAllNutPMbr", A::BackOffice(), &AlsNutPMbrCount);
    aMethods.Read("TSMNutAsst.GetAllNutAsst", A::BackOffice(), &AlsNutAsstPage);
    aMethods.Read("TSMNutAsst.GetCountAllNutAsst", A::BackOffice(), &AlsNutAsstCount);
}
