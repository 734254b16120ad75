/*
 * Turns the arguments of a server call into a filter, and the filter into two JSON answers: the
 * matching tasks as a list, and their counts in total, per category and per responsible. Both
 * answers share the same joins and the same condition text, so equal filters select the same
 * tasks. Both also read the store's clock once and use that moment for the SQL condition and for
 * the status of each row, so a task cannot change sides at midnight halfway through an answer.
 */
#include "Server.TaskDashboard.h"

#include "Server.AreaKit.h"
#include "Server.Call.h"
#include "Server.Generic.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace ServerKit;

namespace TaskDashboard {

namespace {

constexpr int kDoneState = int(TTaskXStatus::tstDone);

// Joins ids for an IN list, so 3 and 8 give "3,8". The ids go into the SQL as text instead of
// bound values, which works because they are integers and need no quoting. An empty list gives an
// empty string, so the caller tests for that first.
QString TaskDashboardIdsSql(const QList<qint64>& aIds) {
    QStringList out;
    for (qint64 id : aIds) out << QString::number(id);
    return out.join(QLatin1Char(','));
}

}  // namespace

// Reads a JSON list of id objects, keeping the first of any duplicates and the order of arrival. A
// null argument gives an empty list, which WhereSql takes as no restriction on category.
QList<qint64> IdsOfArg(const TArg& aArg) {
    QList<qint64> ids;
    if (aArg.Null) return ids;
    TDBJsonSerializer serializer(true);
    try {
        if (const auto list = serializer.FromJsonList<TId>(TJSONValue(aArg.Json)))
            for (const TId* id : *list)
                if (id && !ids.contains(id->Id())) ids << id->Id();
    } catch (const ESysError& e) {
        // A list that cannot be parsed is answered as a bad request with the parser's message, not
        // passed on as an ESysError.
        throw EServerReply(400, e.Message());
    }
    return ids;
}

// Reads the seven leading arguments by position. State, recipient, types and order keep the
// defaults of TFilter.
TFilter CountFilterOfArgs(TCallContext& c) {
    TFilter f;
    f.CompanyId = c.Arg(0).Int;
    f.ClubId = c.Arg(1).Int;
    f.DateKind = int(c.Arg(2).Int);
    f.Start = c.Arg(3).Dt;
    f.End = c.Arg(4).Dt;
    f.Responsible = c.Arg(5).Int;
    f.ResponsibleKind = c.Arg(6).Int;
    return f;
}

// Extends the count filter with arguments 7 to 10, so positions 0 to 6 must mean the same in both
// calls.
TFilter FilterOfArgs(TCallContext& c) {
    TFilter f = CountFilterOfArgs(c);
    f.State = c.Arg(7).Int;
    f.Recipient = c.Arg(8).Int;
    f.Types = IdsOfArg(c.Arg(9));
    f.Order = int(c.Arg(10).Int);
    return f;
}

// Adds 100 to the state once the deadline's day is over. A deadline of the 10th at 09:00 is still
// on time at 23:59 that day and late from 00:00 on the 11th, so state 0 becomes 100. A done task
// is judged by the moment it was done and keeps that verdict; any other task, or a done one
// without a date, is judged by the current time.
int DisplayStatus(int aState, const TDateTime& aDeadline, const QVariant& aDone, const TDateTime& aNow) {
    const TDateTime dayEnd = aDeadline.DatePart().AddDays(1);
    const bool done = aState == kDoneState && !aDone.isNull();
    const TDateTime when = done ? TDateTime::FromMs(aDone.toLongLong()) : aNow;
    return aState + (when >= dayEnd ? 100 : 0);
}

// The left joins keep a task whose recipient, responsible, owner, club or category is absent; its
// joined columns are then null. WhereSql and both SELECT lists rely on these aliases, and the
// trailing space separates the text from the WHERE that follows.
QString FromSql() {
    return QStringLiteral(
        "FROM \"TaskX\" t "
        "LEFT JOIN \"Entity\" rb ON rb.\"Id\" = t.\"EntityIdRB\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = t.\"EntityIdRB\" "
        "LEFT JOIN \"Entity\" at ON at.\"Id\" = t.\"EntityIdAT\" LEFT JOIN \"Entity\" ow ON ow.\"Id\" = t.\"EntityIdOw\" "
        "LEFT JOIN \"Club\" cl ON cl.\"Id\" = t.\"ClubId\" LEFT JOIN \"EventTp\" tp ON tp.\"Id\" = t.\"EventTpId\" ");
}

// Appends bound values to the list in the order their question marks appear in the text. A new
// condition must add its text and its value together, or every later value binds to the wrong
// mark.
QString WhereSql(const TFilter& f, const TDateTime& aNow, QVariantList& values) {
    static const char* const kDateColumn[] = {"Deadline", "Created", "Done"};
    // An unknown date kind falls back to the deadline, which also keeps the index inside the
    // array.
    const char* dateColumn = kDateColumn[f.DateKind >= 0 && f.DateKind <= 2 ? f.DateKind : 0];
    // Both ends of the range are included. When the range is on "Done", tasks without a done date
    // drop out, since a null never lies between two values.
    QString where = QStringLiteral("t.\"%1\" BETWEEN ? AND ?").arg(QLatin1String(dateColumn));
    values << f.Start.Ms() << f.End.Ms();
    // A club takes precedence over a company: with both given, only the club is tested.
    if (f.ClubId > 0) {
        where += QStringLiteral(" AND t.\"ClubId\" = ?");
        values << f.ClubId;
    } else if (f.CompanyId > 0) {
        where += QStringLiteral(" AND cl.\"CompanyId\" = ?");
        values << f.CompanyId;
    }
    // Zero and kNoResponsible both ask for tasks without a responsible. The kind of responsible
    // counts only when anyone is accepted, and a negative kind means no restriction.
    if (f.Responsible == 0 || f.Responsible == kNoResponsible) {
        where += QStringLiteral(" AND t.\"EntityIdAT\" IS NULL");
    } else if (f.Responsible != kAnyone) {
        where += QStringLiteral(" AND t.\"EntityIdAT\" = ?");
        values << f.Responsible;
    } else if (f.ResponsibleKind >= 0) {
        where += QStringLiteral(" AND at.\"EntityTypeId\" = ?");
        values << f.ResponsibleKind;
    }
    if (f.State != kAnyone) {
        // 0-3 a state; 100 open past its day, 101 done after its day; 200
        // not done (open or scheduled), 201 done.
        const QString state = QStringLiteral("COALESCE(t.\"TaskXStatusId\", 0)");
        // The SQL counterpart of the day end in DisplayStatus: cut the deadline to the start of
        // its day, then add a day of 86400000 ms. A deadline of 172805000 gives 172800000 +
        // 86400000 = 259200000.
        const QString dayAfter = QStringLiteral("(t.\"Deadline\" - (t.\"Deadline\" % 86400000) + 86400000)");
        switch (f.State) {
        case 100:
            where += QStringLiteral(" AND %1 = 0 AND ? >= %2").arg(state, dayAfter);
            values << aNow.Ms();
            break;
        case 101: where += QStringLiteral(" AND %1 = 1 AND t.\"Done\" >= %2").arg(state, dayAfter); break;
        case 200: where += QStringLiteral(" AND %1 IN (0, 3)").arg(state); break;
        case 201: where += QStringLiteral(" AND %1 = 1").arg(state); break;
        // A plain state matches late and timely tasks alike, so 0 also returns those that are
        // shown as 100.
        default:
            where += QStringLiteral(" AND %1 = ?").arg(state);
            values << f.State;
            break;
        }
    }
    // As a kind, 0 is a real value, so only kAnyone lifts the condition. As an id, zero or less
    // means no restriction.
    if (f.RecipientIsKind) {
        if (f.Recipient != kAnyone) {
            where += QStringLiteral(" AND rb.\"EntityTypeId\" = ?");
            values << f.Recipient;
        }
    } else if (f.Recipient > 0) {
        where += QStringLiteral(" AND t.\"EntityIdRB\" = ?");
        values << f.Recipient;
    }
    if (!f.Types.isEmpty()) where += QStringLiteral(" AND t.\"EventTpId\" IN (%1)").arg(TaskDashboardIdsSql(f.Types));
    return where;
}

QByteArray DashboardTasks(TCallContext& c, const TFilter& f) {
    const TDateTime now = NowOf(c.Store);
    QVariantList values;
    const QString where = WhereSql(f, now, values);
    QString order;
    switch (f.Order) {
    case 1: order = QStringLiteral("COALESCE(t.\"TaskXStatusId\", 0), "); break;
    // The id after the title keeps two categories with the same title in separate runs; case 3
    // does the same for people who share a name.
    case 2: order = QStringLiteral("COALESCE(tp.\"Title\", '') COLLATE NOCASE, COALESCE(t.\"EventTpId\", 0), "); break;
    case 3: order = QStringLiteral("COALESCE(at.\"Name\", '') COLLATE NOCASE, COALESCE(t.\"EntityIdAT\", 0), "); break;
    default: break;
    }
    // Follows whichever grouping was chosen, and is the whole order when none was. The id settles
    // equal deadlines, so the order is repeatable.
    order += QStringLiteral("t.\"Deadline\", t.\"Id\"");

    // The loop below reads these columns by position, 0 to 28. A column inserted in the middle
    // shifts every index after it.
    QSqlQuery& q = c.Store.Run(
        QStringLiteral(
            "SELECT t.\"Id\", t.\"Description\", t.\"Created\", t.\"TaskStatusId\", t.\"SystemTask\", t.\"TaskTypeId\", "
            "t.\"Deadline\", t.\"Done\", t.\"Scheduled\", COALESCE(t.\"TaskXStatusId\", 0), "
            "rb.\"Id\", rb.\"Name\", rb.\"CellPhone\", rb.\"Email\", rb.\"EntityTypeId\", rb.\"MarketingPromotionsAuth\", "
            "cu.\"CustomCod\", at.\"Id\", at.\"Name\", at.\"EntityTypeId\", ow.\"Id\", ow.\"Name\", "
            "cl.\"Id\", cl.\"Name\", tp.\"Id\", tp.\"Title\", tp.\"EventColor\", tp.\"EventCategoryId\", tp.\"Enabled\" ") +
            FromSql() + QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") + order,
        values);
    // The arena owns every object made below, while rows and the links between objects are bare
    // pointers. It has to live until JsonOfList has produced the text.
    TObjectArena arena;
    QList<TDBObject*> rows;
    auto person = [&arena](const QVariant& aId, const QVariant& aName, int aType) -> TEntityView2* {
        auto* e = arena.Make<TEntityView2>();
        e->SetId(aId.toLongLong());
        e->SetName(aName.toString());
        e->SetEntityTypeId(aType);
        return e;
    };
    while (q.next()) {
        auto* v = arena.Make<TTaskXView>();
        v->SetId(q.value(0).toLongLong());
        // Nullable columns are set only when they hold a value, so an absent value stays unset
        // instead of becoming an empty text or a zero date.
        if (!q.value(1).isNull()) v->SetDescription(q.value(1).toString());
        v->SetCreated(TDateTime::FromMs(q.value(2).toLongLong()));
        v->SetTaskStatusId(q.value(3).toInt());
        v->SetSystemTask(q.value(4).toInt());
        v->SetTaskTypeId(q.value(5).toInt());
        const TDateTime deadline = TDateTime::FromMs(q.value(6).toLongLong());
        v->SetDeadline(deadline);
        if (!q.value(7).isNull()) v->SetDone(TDateTime::FromMs(q.value(7).toLongLong()));
        if (!q.value(8).isNull()) v->SetScheduled(TDateTime::FromMs(q.value(8).toLongLong()));
        const int state = q.value(9).toInt();
        v->SetTaskXStatusId(state);
        v->SetTaskXSubstatusId(DisplayStatus(state, deadline, q.value(7), now));
        // The test is on the joined id, not the task's own column, so a recipient that no longer
        // exists is left out as well.
        if (!q.value(10).isNull()) {
            const int type = q.value(14).toInt();
            TEntityView2* rb;
            if (type == 0) {  // a member carries its code
                auto* m = arena.Make<TCustomView2>();
                m->SetCustomCod(q.value(16).toString());
                // From here the base pointer serves both kinds of recipient, so the shared fields
                // are set in one place.
                rb = m;
            } else {
                rb = arena.Make<TEntityView2>();
            }
            rb->SetId(q.value(10).toLongLong());
            rb->SetName(q.value(11).toString());
            if (!q.value(12).isNull()) rb->SetCellPhone(q.value(12).toString());
            if (!q.value(13).isNull()) rb->SetEmail(q.value(13).toString());
            rb->SetEntityTypeId(type);
            if (!q.value(15).isNull()) rb->SetMarketingPromotionsAuth(q.value(15).toInt());
            v->SetEntityIdRB(rb);
        }
        if (!q.value(17).isNull()) v->SetEntityIdAT(person(q.value(17), q.value(18), q.value(19).toInt()));
        // The query does not select the owner's type, so 0 is passed in its place.
        if (!q.value(20).isNull()) v->SetEntityIdOw(person(q.value(20), q.value(21), 0));
        if (!q.value(22).isNull()) {
            auto* club = arena.Make<TClubView>();
            club->SetId(q.value(22).toLongLong());
            club->SetName(q.value(23).toString());
            v->SetClubId(club);
        }
        if (!q.value(24).isNull()) {
            auto* tp = arena.Make<TEventTp>();
            tp->SetId(q.value(24).toLongLong());
            tp->SetTitle(q.value(25).toString());
            tp->SetEventColor(q.value(26).toString());
            if (!q.value(27).isNull()) tp->SetEventCategoryId(q.value(27).toInt());
            tp->SetEnabled(q.value(28).toInt());
            v->SetEventTpId(tp);
        }
        rows << v;
    }
    q.finish();
    return JsonOfList(rows);
}

// Takes the value made by DisplayStatus and splits it again: 103 is state 3 and late, 3 is state 3
// and on time. The conditional picks the counter itself, so the increment lands on the field. Any
// state without its own case counts as open.
void TCounts::Add(int aShownState) {
    const bool expired = aShownState >= 100;
    switch (aShownState % 100) {
    case int(TTaskXStatus::tstDone): ++(expired ? DoneExp : Done); break;
    case int(TTaskXStatus::tstCanceled): ++(expired ? CanceledExp : Canceled); break;
    case int(TTaskXStatus::tstScheduled): ++(expired ? ScheduledExp : Scheduled); break;
    default: ++(expired ? OpenExp : Open); break;
    }
}

namespace {

// Takes the base type so that the grand total, the category rows and the responsible rows are
// filled by the same code.
void TaskDashboardFill(TTaskXDashboardBase& aRecord, const TCounts& aCounts, int aId) {
    aRecord.SetId(aId);
    aRecord.SetTotalOpen(aCounts.Open);
    aRecord.SetTotalOpenExp(aCounts.OpenExp);
    aRecord.SetTotalScheduled(aCounts.Scheduled);
    aRecord.SetTotalScheduledExp(aCounts.ScheduledExp);
    aRecord.SetTotalDone(aCounts.Done);
    aRecord.SetTotalDoneExp(aCounts.DoneExp);
    aRecord.SetTotalCanceled(aCounts.Canceled);
    aRecord.SetTotalCanceledExp(aCounts.CanceledExp);
    aRecord.SetTotalCount(aCounts.Total());
}

struct TTaskDashboardType {
    QString Title, Color;
    TCounts Counts;
};

struct TTaskDashboardStaff {
    QString Name;
    int Type = 0;
    qint64 PhotoId = 0;
    qint64 PhotoRV = 0;
    TCounts Counts;
};

// The groups in order of their key (a rank, then a name in any case), then id.
template <typename T, typename TKey>
std::vector<std::pair<qint64, const T*>> TaskDashboardOrder(const std::map<qint64, T>& aGroups, TKey aKey) {
    // The result points into the map given, which must outlive it and keep its entries.
    std::vector<std::pair<qint64, const T*>> out;
    for (const auto& [id, g] : aGroups) out.emplace_back(id, &g);
    std::stable_sort(out.begin(), out.end(), [&aKey](const auto& a, const auto& b) {
        const auto ka = aKey(a.first, *a.second), kb = aKey(b.first, *b.second);
        // When the ranks differ, the group with false goes first: kb.first is true exactly when a
        // holds the false one. Ids are unique map keys, so the final comparison leaves no ties.
        if (ka.first != kb.first) return kb.first;
        const int byName = QString::compare(ka.second, kb.second, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.first < b.first;
    });
    return out;
}

}  // namespace

// Each selected task adds one to the total, to one category and to one responsible. The counts of
// either group of rows therefore add up to the total.
QByteArray DashboardCounts(TCallContext& c, const TFilter& aFilter) {
    const TDateTime now = NowOf(c.Store);
    QVariantList values;
    const QString where = WhereSql(aFilter, now, values);
    TCounts all;
    std::map<qint64, TTaskDashboardType> types;
    std::map<qint64, TTaskDashboardStaff> staff;
    {
        QSqlQuery& q = c.Store.Run(
            QStringLiteral("SELECT COALESCE(t.\"TaskXStatusId\", 0), t.\"Deadline\", t.\"Done\", COALESCE(t.\"EventTpId\", 0), tp.\"Title\", "
                           "tp.\"EventColor\", COALESCE(t.\"EntityIdAT\", 0), at.\"Name\", at.\"EntityTypeId\", at.\"EntityPhotoId\" ") +
                FromSql() + QStringLiteral("WHERE ") + where,
            values);
        while (q.next()) {
            const int shown = DisplayStatus(q.value(0).toInt(), TDateTime::FromMs(q.value(1).toLongLong()), q.value(2), now);
            all.Add(shown);
            const qint64 typeId = q.value(3).toLongLong();
            auto type = types.find(typeId);
            // Title and colour are taken from the first task of the category; later tasks with the
            // same id only add to the counts. The responsibles below work the same way, with 0 as
            // the key for no one.
            if (type == types.end()) {
                TTaskDashboardType t;
                // A task without category counts under "Sem categoria", so the bars add up to the states.
                t.Title = typeId == 0 ? S("Sem categoria") : q.value(4).toString();
                t.Color = typeId == 0 ? QString() : q.value(5).toString();
                type = types.emplace(typeId, t).first;
            }
            type->second.Counts.Add(shown);
            const qint64 who = q.value(6).toLongLong();
            auto person = staff.find(who);
            if (person == staff.end()) {
                TTaskDashboardStaff s;
                s.Name = who == 0 ? S("Sem Responsável") : q.value(7).toString();
                s.Type = who == 0 ? 0 : q.value(8).toInt();
                s.PhotoId = who == 0 ? 0 : q.value(9).toLongLong();
                person = staff.emplace(who, s).first;
            }
            person->second.Counts.Add(shown);
        }
        // The task query is read to its end and closed before the photo lookups run further
        // queries on the same store.
        q.finish();
    }
    // Looks up each photo once per responsible, not once per task. The loop goes by reference
    // because it writes the version, or clears the photo id, in the map entry itself.
    for (auto& [id, s] : staff) {
        if (s.PhotoId == 0) continue;
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"RecVersion\" FROM \"Photo\" WHERE \"Id\" = ?"), {s.PhotoId});
        if (q.next()) s.PhotoRV = q.value(0).toLongLong();
        else s.PhotoId = 0;  // a photo that is gone: the row shows none
        q.finish();
    }

    TTaskXDashboard record;
    record.SetId(1);
    // Own takes over the new object and returns a pointer for filling it, so the record keeps its
    // parts alive until it is serialised at the end.
    TaskDashboardFill(*record.TaskXDashboardBaseLink().Own(std::make_unique<TTaskXDashboardBase>()), all, 1);
    // Categories by title, then id; responsibles by name (no one first), then id.
    const auto typeOrder = TaskDashboardOrder(types, [](qint64, const TTaskDashboardType& t) { return std::pair(false, t.Title); });
    for (const auto& [id, t] : typeOrder) {
        TTaskXDashboardType* row = record.TaskXDashboardType().Own(std::make_unique<TTaskXDashboardType>());
        TaskDashboardFill(*row, t->Counts, int(id));
        row->SetEventTpId(int(id));
        row->SetEventTitle(t->Title);
        row->SetEventColor(t->Color);
    }
    // The rank is false only for id 0, which puts the unassigned group ahead of every name.
    // Categories all share one rank, so the group without a category is sorted by its title among
    // the others.
    const auto staffOrder = TaskDashboardOrder(staff, [](qint64 aId, const TTaskDashboardStaff& s) { return std::pair(aId != 0, s.Name); });
    for (const auto& [id, s] : staffOrder) {
        TTaskXDashboardEntityStaff* row = record.TaskXDashEntityStaffList().Own(std::make_unique<TTaskXDashboardEntityStaff>());
        TaskDashboardFill(*row, s->Counts, int(id));
        row->SetEntityId(int(id));
        row->SetEntityName(s->Name);
        row->SetEntityTypeId(s->Type);
        row->SetEntityPhotoId(int(s->PhotoId));
        row->SetEntityPhotoRV(TDateTime::FromMs(s->PhotoRV));
    }
    return JsonOf(&record);
}

}  // namespace TaskDashboard
