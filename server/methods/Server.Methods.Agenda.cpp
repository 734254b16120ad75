// The agenda: appointments of a period with their repetitions expanded,
// the save of a moved or edited appointment (scopes, overlaps, group
// classes), the open-task summaries of the week and staff strips, the staff
// with their photos and the studios of a club.

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Server.Agenda.h"
#include "Server.AgendaSessions.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Generic.h"
#include "Server.MemberCard.h"
#include "Server.MemberState.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"

#include <algorithm>

namespace ServerAgenda {
namespace {

// Reads a JSON list of id objects. A null or empty argument and a list that does not decode both
// give an empty list, which the callers take as "nothing asked for" and answer with no rows before
// any IN list is built.
QList<qint64> agendaIdList(const TArg& aArg) {
    QList<qint64> ids;
    if (aArg.Null || aArg.Json.isEmpty()) return ids;
    TDBJsonSerializer serializer(true);
    if (const auto list = serializer.FromJsonList<TId>(TJSONValue(aArg.Json)))
        for (const TId* id : *list) ids << id->Id();
    return ids;
}

// The ids become plain digits, 4, 7 and 9 giving "4,7,9", and are written straight into the SQL
// text instead of bound. That works because the elements are integers; do not reuse this for text
// values. An empty list gives an empty string.
QString agendaInList(const QList<qint64>& aIds) {
    QStringList parts;
    for (qint64 id : aIds) parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// The clubs a filter names: one club, or the company's (every club when no company).
void agendaClubFilter(QString& aWhere, QVariantList& aValues, const char* aColumn, qint64 aClub, qint64 aCompany) {
    // The club wins over the company, which is looked at only when no positive club is given, so
    // the "all clubs" value falls through to it. The clause and its value are appended together,
    // so callers must add their own values in the same order as their placeholders.
    if (aClub > 0) {
        aWhere += QStringLiteral(" AND %1 = ?").arg(QLatin1String(aColumn));
        aValues << aClub;
    } else if (aCompany > 0) {
        aWhere += QStringLiteral(" AND %1 IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?)").arg(QLatin1String(aColumn));
        aValues << aCompany;
    }
}

// The responsible filter: all (-9999999), none (0), one; a kind when all.
void agendaOwnerFilter(QString& aWhere, QVariantList& aValues, const char* aColumn, qint64 aOwner, qint64 aOwnerKind) {
    // Tested first, so that 0 is never bound as an id. After that only the "all" value lets the
    // kind count, and a kind of 0 is a real kind that still filters; just the all and none values
    // leave the responsible open.
    if (aOwner == 0 || aOwner == kNone) {
        aWhere += QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(aColumn));
    } else if (aOwner != kAll) {
        aWhere += QStringLiteral(" AND %1 = ?").arg(QLatin1String(aColumn));
        aValues << aOwner;
    } else if (aOwnerKind != kAll && aOwnerKind != kNone) {
        aWhere += QStringLiteral(" AND %1 IN (SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = ?)").arg(QLatin1String(aColumn));
        aValues << aOwnerKind;
    }
}

// agendaViewOf reads these columns by position, 0 to 34, so a column added or moved here shifts
// the indexes there. The outer joins keep an appointment that has no studio, club, responsible,
// type, session or author. The text ends in a space, so a caller can append its WHERE directly.
const QString kAgendaViewSelect = QStringLiteral(
    "SELECT e.\"Id\", e.\"Title\", e.\"StartEvent\", e.\"EndEvent\", e.\"Duration\", e.\"EventFrequencyId\", e.\"EventTypeId\", "
    "e.\"EventStatusId\", e.\"RecVersion\", e.\"EventVersion\", e.\"AdvanceNotify\", e.\"EventColor\", e.\"Created\", "
    "e.\"StudioId\", s.\"Description\", e.\"ClubId\", cl.\"Name\", e.\"EntityIdOw\", ow.\"Name\", ow.\"EntityTypeId\", "
    "e.\"EventTpId\", tp.\"Title\", tp.\"EventCategoryId\", tp.\"EventColor\", tp.\"Enabled\", "
    "e.\"SessioXId\", sx.\"SessionTime\", sx.\"SessioXStatusId\", e.\"EntityIdRB\", rb.\"Name\", rb.\"EntityTypeId\", cu.\"CustomCod\", "
    "e.\"TaskXId\", e.\"UserXId\", ") + ServerKit::LoginPersonNameColumn() + QStringLiteral(" "
    "FROM \"Event\" e LEFT JOIN \"UserX\" u ON u.\"Id\" = e.\"UserXId\"") + ServerKit::LoginPersonJoin() + QStringLiteral(
    "LEFT JOIN \"Studio\" s ON s.\"Id\" = e.\"StudioId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" "
    "LEFT JOIN \"Entity\" ow ON ow.\"Id\" = e.\"EntityIdOw\" LEFT JOIN \"EventTp\" tp ON tp.\"Id\" = e.\"EventTpId\" "
    "LEFT JOIN \"SessioX\" sx ON sx.\"Id\" = e.\"SessioXId\" LEFT JOIN \"Entity\" rb ON rb.\"Id\" = e.\"EntityIdRB\" "
    "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"EntityIdRB\" ");

// A null column reads as an empty text, so a linked object gets an empty name and not a failure
// when the joined row has none.
QString agendaText(const TServerStore::TQuery& q, int aColumn) { return q.IsNull(aColumn) ? QString() : q.Value(aColumn).toString(); }

// One row of the select above as a view (links made in aArena).
TEventView* agendaViewOf(const TServerStore::TQuery& q, TObjectArena& aArena) {
    // The query must stand on a row. Each link is built only when the appointment's own foreign
    // key is filled, and holds just the few fields the select brings, so these linked views are
    // not complete records and should not be saved as such.
    auto* v = aArena.Make<TEventView>();
    v->SetId(q.Int(0));
    if (!q.IsNull(1)) v->SetTitle(q.Value(1).toString());
    v->SetStartEvent(TDateTime::FromMs(q.Int(2)));
    v->SetEndEvent(TDateTime::FromMs(q.Int(3)));
    v->SetDuration(qint32(q.Int(4)));
    v->SetEventFrequencyId(qint32(q.Int(5)));
    v->SetEventTypeId(qint32(q.Int(6)));
    v->SetEventStatusId(qint32(q.Int(7)));
    v->SetRecVersion(TDateTime::FromMs(q.Int(8)));
    v->SetEventVersion(qint32(q.Int(9)));
    v->SetAdvanceNotify(qint32(q.Int(10)));
    if (!q.IsNull(11)) v->SetEventColor(q.Value(11).toString());
    if (!q.IsNull(12)) v->SetCreated(TDateTime::FromMs(q.Int(12)));
    if (!q.IsNull(13)) {
        auto* s = aArena.Make<TStudioView>();
        s->SetId(q.Int(13));
        s->SetDescription(agendaText(q, 14));
        v->SetStudioId(s);
    }
    if (!q.IsNull(15)) {
        auto* c = aArena.Make<TClubView>();
        c->SetId(q.Int(15));
        c->SetName(agendaText(q, 16));
        v->SetClubId(c);
    }
    if (!q.IsNull(17)) {
        auto* o = aArena.Make<TEntityView>();
        o->SetId(q.Int(17));
        o->SetName(agendaText(q, 18));
        o->SetEntityTypeId(qint32(q.Int(19)));
        v->SetEntityIdOw(o);
    }
    if (!q.IsNull(20)) {
        auto* t = aArena.Make<TEventTpView>();
        t->SetId(q.Int(20));
        t->SetTitle(agendaText(q, 21));
        if (!q.IsNull(22)) t->SetEventCategoryId(qint32(q.Int(22)));
        t->SetEventColor(agendaText(q, 23));
        t->SetEnabled(qint32(q.Int(24)));
        v->SetEventTpId(t);
    }
    if (!q.IsNull(25)) {
        auto* sx = aArena.Make<TSessioXViewAur>();
        sx->SetId(q.Int(25));
        sx->SetSessionTime(qint32(q.Int(26)));
        sx->SetSessioXStatusId(q.Int(27));
        v->SetSessioXId(sx);
    }
    if (!q.IsNull(28)) {
        // The kind picks the concrete class: 0 makes a member view, the only one of the three
        // given the card code, 2 a prospect view, and other kinds a plain entity view. The id,
        // name and kind are then set through the common base.
        const int kind = int(q.Int(30));
        TEntityView* rb = nullptr;
        if (kind == 0) {
            auto* m = aArena.Make<TMemberView>();
            m->SetCustomCod(agendaText(q, 31));
            rb = m;
        } else if (kind == 2) {
            rb = aArena.Make<TProspecView>();
        } else {
            rb = aArena.Make<TEntityView>();
        }
        rb->SetId(q.Int(28));
        rb->SetName(agendaText(q, 29));
        rb->SetEntityTypeId(kind);
        v->SetEntityIdRB(rb);
    }
    if (!q.IsNull(32)) {
        auto* t = aArena.Make<TTaskXView>();
        t->SetId(q.Int(32));
        v->SetTaskXId(t);
    }
    if (!q.IsNull(33)) {
        auto* u = aArena.Make<TUserXView>();
        u->SetId(q.Int(33));
        u->SetUserName(agendaText(q, 34));
        v->SetUserXId(u);
    }
    return v;
}

// One occurrence of a series: the series with this start and its date as OriginalEvent.
TEventView* agendaOccurrence(const TEventView& aSeries, TDateTime aStart, TObjectArena& aArena) {
    // The copy is shallow: studio, club, type and the other links point to the same objects as the
    // series, so both must come from an arena that outlives the rows.
    auto* v = aArena.Make<TEventView>();
    v->SetId(aSeries.Id());
    v->SetTitle(aSeries.Title());
    v->SetStartEvent(aStart);
    // This stays the end of the whole series, not of this occurrence; the occurrence's own end
    // follows from its start and duration.
    v->SetEndEvent(aSeries.EndEvent());
    v->SetDuration(aSeries.Duration());
    v->SetEventFrequencyId(aSeries.EventFrequencyId());
    // Occurrences share the id of their series, so this date key is what tells them apart.
    // AgendaSave reads it back to know which occurrence was edited.
    v->SetOriginalEvent(DateKey(aStart.Date()));
    v->SetEventTypeId(aSeries.EventTypeId());
    v->SetEventStatusId(aSeries.EventStatusId());
    v->SetRecVersion(aSeries.RecVersion());
    v->SetCreated(aSeries.Created());
    v->SetEventVersion(aSeries.EventVersion());
    v->SetAdvanceNotify(aSeries.AdvanceNotify());
    v->SetEventColor(aSeries.EventColor());
    v->SetStudioId(aSeries.StudioId());
    v->SetClubId(aSeries.ClubId());
    v->SetEntityIdOw(aSeries.EntityIdOw());
    v->SetEventTpId(aSeries.EventTpId());
    v->SetSessioXId(aSeries.SessioXId());
    v->SetEntityIdRB(aSeries.EntityIdRB());
    v->SetTaskXId(aSeries.TaskXId());
    v->SetUserXId(aSeries.UserXId());
    return v;
}

// The group classes of the period as read-only appointments of the listed
// group-class type (category 17): one per dated class of the timetable, its
// schedule's id as the appointment's (the agenda tells a class from an
// appointment by its type), the modality as its title, the class's trainer as
// its responsible. The filters read as for appointments: the club or the
// company's clubs, the responsible (none: classes without trainer; all with a
// kind: trainers of that kind), a member (the classes the member is booked
// in), the state (a class is new before it starts, under way, then done).
void agendaGroupClasses(TCallContext& c, TDateTime aFrom, TDateTime aTo, const QList<qint64>& aTypes, TObjectArena& aArena,
                        QList<TEventView*>& aRows) {
    // Reads the same call arguments, at the same positions, as AgendaEventViews, which passes its
    // own context on. A change in that argument order has to be made in both.
    const qint64 club = c.Arg(2).Int, member = c.Arg(3).Int, owner = c.Arg(4).Int, status = c.Arg(6).Int, company = c.Arg(8).Int,
                 ownerKind = c.Arg(9).Int;
    // Another state lists no class.
    if (status != kAll && status != qint64(TEventStatus::evsOpen) && status != qint64(TEventStatus::evsOnGoing) &&
        status != qint64(TEventStatus::evsDone))
        return;
    // Without a group-class type among the listed ones the classes were not asked for and nothing
    // is added. When several are listed, the one with the lowest id is put on every class row.
    TEventTpView* type = nullptr;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT \"Id\", \"Title\", \"EventColor\", \"Enabled\" FROM \"EventTp\" WHERE \"EventCategoryId\" = ? "
                                              "AND \"Id\" IN (%1) ORDER BY \"Id\" LIMIT 1")
                                   .arg(agendaInList(aTypes)),
                               {kCatGroupClass});
        if (!q.Next()) return;
        type = aArena.Make<TEventTpView>();
        type->SetId(q.Int(0));
        type->SetTitle(agendaText(q, 1));
        type->SetEventCategoryId(kCatGroupClass);
        type->SetEventColor(agendaText(q, 2));
        type->SetEnabled(qint32(q.Int(3)));
    }
    ClassCalendar::TQuery query;
    // The calendar is asked by whole days and by one club or every club. The exact times, the
    // company, the trainer's kind and the member are sorted out in the loop below.
    query.ClubId = club > 0 ? club : ClassCalendar::kEveryClub;
    query.From = aFrom.Date();
    query.To = aTo.Date();
    // Only a real trainer id narrows the calendar query. "None" and "all" are not ids and are
    // handled class by class further down.
    if (owner > 0) query.TrainerId = owner;
    QList<ClassCalendar::TClass> classes = ClassCalendar::Classes(c.Store, query);
    if (classes.isEmpty()) return;

    // What the rows name, read once per table.
    struct TName {
        QString Text;
        QString Color;
        qint64 Number = -1;  // a trainer's kind, a club's company
    };
    // Each query given to this helper must return four columns in this order: id, text, colour,
    // number. Tables without a colour or a number fill the place with NULL, and a null number
    // becomes -1.
    auto names = [&c](const QString& aSql) {
        QHash<qint64, TName> out;
        TServerStore::TQuery q(c.Store, aSql);
        while (q.Next()) {
            TName n;
            n.Text = agendaText(q, 1);
            n.Color = agendaText(q, 2);
            n.Number = q.IsNull(3) ? -1 : q.Int(3);
            out.insert(q.Int(0), n);
        }
        return out;
    };
    const QHash<qint64, TName> modalities = names(QStringLiteral("SELECT \"Id\", \"Description\", \"DisplayColor\", NULL FROM \"ClassX\""));
    const QHash<qint64, TName> studios = names(QStringLiteral("SELECT \"Id\", \"Description\", NULL, NULL FROM \"Studio\""));
    const QHash<qint64, TName> clubs = names(QStringLiteral("SELECT \"Id\", \"Name\", NULL, \"CompanyId\" FROM \"Club\""));
    // Only people named as trainer on a schedule or on a dated class are read, not the whole
    // entity table.
    const QHash<qint64, TName> trainers = names(QStringLiteral("SELECT \"Id\", \"Name\", NULL, \"EntityTypeId\" FROM \"Entity\" WHERE \"Id\" IN "
                                                              "(SELECT \"TrainerId\" FROM \"SchClas\" UNION SELECT \"TrainerId\" FROM \"DaiCla\")"));
    // The dated classes in which the member holds a booking that is not cancelled. It stays empty
    // when no member is asked for, and is then not consulted.
    QSet<qint64> booked;
    if (member > 0) {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"DaiClaId\" FROM \"DaiClaP\" WHERE \"EntityId\" = ? AND \"Canceled\" = 0"), {member});
        while (q.Next()) booked.insert(q.Int(0));
    }
    const TDateTime now = ServerKit::NowOf(c.Store);
    for (const ClassCalendar::TClass& k : classes) {
        // The calendar answered for whole days, so the times are tested here. A class starting
        // exactly at either end of the period is kept.
        if (k.Start < aFrom || k.Start > aTo) continue;
        // Needed because the calendar was asked for every club in this case. A class whose club is
        // not found has number -1 and drops out as well.
        if (club <= 0 && company > 0 && clubs.value(k.ClubId).Number != company) continue;
        if ((owner == 0 || owner == kNone) && k.TrainerId > 0) continue;
        // With a kind asked for, a class without a trainer matches none, and neither does one
        // whose trainer has no known kind, as -1 differs from the kind wanted.
        if (owner == kAll && ownerKind != kAll && ownerKind != kNone && (k.TrainerId <= 0 || trainers.value(k.TrainerId).Number != ownerKind))
            continue;
        // A class with no dated record of its own cannot appear among the booked ids, so it is
        // left out as soon as a member is asked for.
        if (member > 0 && (k.DaiClaId <= 0 || !booked.contains(k.DaiClaId))) continue;
        // A class is done once over, under way between its times, new before.
        const TEventStatus state = k.End <= now ? TEventStatus::evsDone : k.Start <= now ? TEventStatus::evsOnGoing : TEventStatus::evsOpen;
        // The state is worked out from the clock, so the filter can only be applied here. For a
        // class from 10:00 to 11:00, a clock at exactly 10:00 gives under way and at exactly 11:00
        // gives done.
        if (status != kAll && status != qint64(state)) continue;
        auto* v = aArena.Make<TEventView>();
        v->SetId(k.SchClasId);
        const TName modality = modalities.value(k.ClassXId);
        v->SetTitle(modality.Text);
        v->SetStartEvent(k.Start);
        v->SetEndEvent(k.End);
        // Milliseconds to whole minutes: 10:00 to 10:45 is 2,700,000 ms, and divided by 60,000
        // gives 45. An end before the start counts as 0 and not as a negative length.
        v->SetDuration(qint32(qMax<qint64>(0, (k.End.Ms() - k.Start.Ms()) / 60000)));
        v->SetEventFrequencyId(fqNone);
        // Dated classes of one schedule carry the same id, so the date is needed to tell them
        // apart, as with the occurrences of a series.
        v->SetOriginalEvent(DateKey(k.Date));
        v->SetEventStatusId(qint32(state));
        // Made by the timetable, no login's: "Sistema", when its schedule was stored.
        if (!k.Stored.IsZero()) v->SetCreated(k.Stored);
        v->SetEventVersion(1);
        // The colour is set only when the modality has one; otherwise the row has none of its own
        // and just the linked type still brings its colour.
        if (!modality.Color.isEmpty()) v->SetEventColor(modality.Color);
        v->SetEventTpId(type);
        if (k.StudioId > 0) {
            auto* s = aArena.Make<TStudioView>();
            s->SetId(k.StudioId);
            s->SetDescription(studios.value(k.StudioId).Text);
            v->SetStudioId(s);
        }
        if (k.ClubId > 0) {
            auto* cl = aArena.Make<TClubView>();
            cl->SetId(k.ClubId);
            cl->SetName(clubs.value(k.ClubId).Text);
            v->SetClubId(cl);
        }
        if (k.TrainerId > 0) {
            auto* o = aArena.Make<TEntityView>();
            o->SetId(k.TrainerId);
            const TName trainer = trainers.value(k.TrainerId);
            o->SetName(trainer.Text);
            // A trainer who is not found or has no kind shows up with number -1, which is replaced
            // by kind 5 so that the view never carries a negative kind.
            o->SetEntityTypeId(qint32(trainer.Number < 0 ? 5 : trainer.Number));
            v->SetEntityIdOw(o);
        }
        aRows << v;
    }
}

// GetAllEventView_V2 (start, end, club, member, owner, types, status,
// detailed, company, owner kind).
QByteArray AgendaEventViews(TCallContext& c) {
    // One query reads single appointments and series together. Singles become rows as they are,
    // series are expanded in memory into one row per occurrence, the group classes are added, and
    // the whole is sorted at the end.
    const TDateTime from = c.Arg(0).Dt;
    const TDateTime to = c.Arg(1).Dt;
    const QList<qint64> types = agendaIdList(c.Arg(5));
    // No types or a reversed period gives an empty list and no error. A period whose two ends are
    // equal is accepted.
    if (types.isEmpty() || to < from) return JsonOfList({});
    // From here each filter adds its clause and its values in step. The placeholders are matched
    // by position, so clauses and values must not be reordered separately.
    QString where = QStringLiteral("e.\"EventTpId\" IN (%1)").arg(agendaInList(types));
    QVariantList values;
    agendaClubFilter(where, values, "e.\"ClubId\"", c.Arg(2).Int, c.Arg(8).Int);
    // The member may be recorded in either of two columns, so the id is bound twice, once for
    // each.
    if (c.Arg(3).Int > 0) {
        where += QStringLiteral(" AND (e.\"EntityIdRB\" = ? OR e.\"MemberId\" = ?)");
        values << c.Arg(3).Int << c.Arg(3).Int;
    }
    agendaOwnerFilter(where, values, "e.\"EntityIdOw\"", c.Arg(4).Int, c.Arg(9).Int);
    if (c.Arg(6).Int != kAll) {
        where += QStringLiteral(" AND e.\"EventStatusId\" = ?");
        values << c.Arg(6).Int;
    }
    // Singles of the period; series begun before its end and not ended before its first day.
    where += QStringLiteral(" AND (e.\"EventFrequencyId\" = 0 AND e.\"StartEvent\" BETWEEN ? AND ? OR "
                            "e.\"EventFrequencyId\" <> 0 AND e.\"StartEvent\" <= ? AND e.\"EndEvent\" >= ?)");
    // Singles take the first two values, series the last two. With a period from the 10th at
    // 15:00, a series whose end is the 10th at 11:00 is still read, as midnight of the 10th is
    // compared; its occurrence that day is then dropped because it starts before 15:00.
    values << from.Ms() << to.Ms() << to.Ms() << TDateTime::FromDate(from.Date()).Ms();
    TObjectArena arena;
    QList<TEventView*> rows;
    QList<TEventView*> series;
    {
        TServerStore::TQuery q(c.Store, kAgendaViewSelect + QStringLiteral("WHERE ") + where, values);
        while (q.Next()) {
            TEventView* v = agendaViewOf(q, arena);
            if (v->EventFrequencyId() == fqNone) {
                // A single appointment also gets its own date as the original one, so the lists
                // can treat singles and occurrences alike.
                v->SetOriginalEvent(DateKey(v->StartEvent().Date()));
                rows << v;
            } else {
                // The series record itself is not listed; only the occurrences made from it below
                // are, so a series with no occurrence in the period leaves no row.
                series << v;
            }
        }
    }
    if (!series.isEmpty()) {
        // The dates taken out of each series, as date keys. They are read for all the series in
        // one query and not once per series.
        QHash<qint64, QSet<int>> excluded;
        QStringList ids;
        for (const TEventView* s : series) ids << QString::number(s->Id());
        {
            TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"EventId\", \"ExceptionDate\" FROM \"EventEx\" WHERE \"EventId\" IN (%1)")
                                                .arg(ids.join(QLatin1Char(','))));
            while (q.Next()) excluded[q.Int(0)].insert(DateKey(TDateTime::FromMs(q.Int(1)).Date()));
        }
        for (const TEventView* s : series) {
            // The expansion works on this small row and not on the view. A series without
            // exceptions gets an empty set from the lookup.
            TAgendaRow row;
            row.Id = s->Id();
            row.Start = s->StartEvent();
            row.EndEvent = s->EndEvent();
            row.Duration = s->Duration();
            row.Frequency = s->EventFrequencyId();
            row.Excluded = excluded.value(s->Id());
            // The starts are tested against the exact period, both ends included, before a row is
            // made, so a time of day outside the asked hours does not get through.
            for (const TDateTime& start : OccurrenceStarts(row, from, to))
                if (start >= from && start <= to) rows << agendaOccurrence(*s, start, arena);
        }
    }
    // Has to come before the sort, since the classes are simply appended at the end of the list.
    agendaGroupClasses(c, from, to, types, arena, rows);
    // Order is by start, then id. A class carries its schedule's id, which may equal an
    // appointment's, and the stable sort then leaves the appointment first.
    std::stable_sort(rows.begin(), rows.end(), [](const TEventView* a, const TEventView* b) {
        if (a->StartEvent() != b->StartEvent()) return a->StartEvent() < b->StartEvent();
        return a->Id() < b->Id();
    });
    // The rows belong to the arena, and these are only pointers to them, so the JSON has to be
    // made before the arena goes out of scope.
    QList<TDBObject*> out;
    out.reserve(rows.size());
    for (TEventView* v : rows) out << v;
    return JsonOfList(out);
}

// The stored appointment a view writes (a new one, or the stored one
// with the view's fields).
// Who made a new appointment: the caller's login; an occurrence taken out of
// a series (or the series from one day on) keeps the series' author.
qint64 agendaAuthorOf(TCallContext& c, const TEventView& aView) {
    // Reached only when a new record is being made. A view that still has an id is then a piece
    // taken out of that stored series, whose author is looked up first. A series with no author
    // counts as 0 and falls through to the caller's login.
    if (aView.Id() > 0)
        if (const qint64 series = ServerKit::FirstKey(
                c.Store, QStringLiteral("SELECT COALESCE(\"UserXId\", 0) FROM \"Event\" WHERE \"Id\" = ?"), {aView.Id()});
            series > 0)
            return series;
    if (c.Session && c.Session->UserXId > 0) return c.Session->UserXId;
    // Last resort when the call has no login: the author the view itself names, or 0, which leaves
    // the new appointment without one.
    return aView.UserXId() ? aView.UserXId()->Id() : 0;
}

// A PT session's appointment sent without a description takes its
// category's title ("Sessão PT"), as the agenda lists name it.
TNullable<QString> agendaTitleOf(TServerStore& aStore, const TEventView& aView, int aCategory) {
    // Only an empty or blank title of a PT session with a type is replaced; the other cases return
    // before any query is made.
    if (aCategory != kCatPTSession || !aView.Title().ValueOrDefault().trimmed().isEmpty() || !aView.EventTpId()) return aView.Title();
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Title\" FROM \"EventTp\" WHERE \"Id\" = ?"), {aView.EventTpId()->Id()});
    // The type's title is cut to its first 60 characters. If the type is not found or has no
    // title, the title stays as it was sent.
    return q.Next() && !q.IsNull(0) ? TNullable<QString>(q.Value(0).toString().left(60)) : aView.Title();
}

// Two uses: changing the stored record in place, or building a new one from a view that may still
// carry the id of its series. With aAsNew the id is ignored on purpose, so the save inserts and
// leaves the series alone.
TEvent* agendaEventOf(TCallContext& c, const TEventView& aView, int aCategory, TObjectArena& aArena, bool aAsNew) {
    TServerStore& store = c.Store;
    TEvent* e = nullptr;
    if (!aAsNew && aView.Id() > 0) e = dynamic_cast<TEvent*>(store.Load(TEvent::StaticMeta, aView.Id(), aArena));
    // Also reached when the load finds nothing. The creation time and the author are set only
    // here, so an edit keeps those already stored.
    if (!e) {
        e = aArena.Make<TEvent>();
        e->SetCreated(ServerKit::NowOf(store));
        if (const qint64 author = agendaAuthorOf(c, aView); author > 0) e->SetUserXId(ServerKit::Ref<TUserX>(aArena, author));
    }
    e->SetTitle(agendaTitleOf(store, aView, aCategory));
    // The start, end and frequency are taken exactly as the view has them, so for a series the end
    // is that of its last day. When one occurrence is kept on its own, AgendaSave overwrites the
    // end and the frequency afterwards.
    e->SetStartEvent(aView.StartEvent());
    e->SetEndEvent(aView.EndEvent());
    e->SetDuration(aView.Duration());
    e->SetEventFrequencyId(aView.EventFrequencyId());
    e->SetEventTypeId(aView.EventTypeId());
    e->SetEventStatusId(aView.EventStatusId());
    e->SetEventVersion(aView.EventVersion());
    e->SetAdvanceNotify(aView.AdvanceNotify());
    e->SetEventColor(aView.EventColor());
    // A view without a studio clears the stored one, and the same goes for the responsible and the
    // session below.
    e->SetStudioId(aView.StudioId() && aView.StudioId()->Id() > 0 ? ServerKit::Ref<TStudio>(aArena, aView.StudioId()->Id()) : nullptr);
    // Unlike the studio, the club is only ever replaced: a view that names none leaves the
    // record's club as it is.
    if (aView.ClubId() && aView.ClubId()->Id() > 0) e->SetClubId(ServerKit::Ref<TClub>(aArena, aView.ClubId()->Id()));
    e->SetEntityIdOw(aView.EntityIdOw() && aView.EntityIdOw()->Id() > 0 ? ServerKit::Ref<TEntity>(aArena, aView.EntityIdOw()->Id())
                                                                         : nullptr);
    e->SetEventTpId(aView.EventTpId() ? ServerKit::Ref<TEventTp>(aArena, aView.EventTpId()->Id()) : nullptr);
    e->SetSessioXId(aView.SessioXId() && aView.SessioXId()->Id() > 0 ? ServerKit::Ref<TSessioX>(aArena, aView.SessioXId()->Id())
                                                                     : nullptr);
    const TEntityView* rb = aView.EntityIdRB();
    e->SetEntityIdRB(rb && rb->Id() > 0 ? ServerKit::Ref<TEntity>(aArena, rb->Id()) : nullptr);
    // Filled only when the person is of kind 0, a member. For a prospect the entity link above is
    // set and this one is cleared, so changing the person from a member to a prospect leaves no
    // old member behind.
    e->SetMemberId(rb && rb->Id() > 0 && rb->EntityTypeId() == 0 ? ServerKit::Ref<TMember>(aArena, rb->Id()) : nullptr);
    return e;
}

// Used to complete the overlap message. An id that is not found, such as 0 for no responsible,
// gives an empty name.
QString agendaOwnerName(TServerStore& aStore, qint64 aOwner) {
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {aOwner});
    return q.Next() ? q.Value(0).toString() : QString();
}

// SaveUpdate2_V2 (appointment, overlap warning, scope).
QByteArray AgendaSave(TCallContext& c) {
    // Every check comes before the first write. A request that makes no sense is thrown as a bad
    // request, while a save the rules forbid, or one the user must first answer a question about,
    // returns a refusal carrying the appointment's id.
    TDBJsonSerializer serializer(true);
    auto* view = dynamic_cast<TEventView*>(DecodeEntity(c.Arg(0), TEventView::StaticMeta, serializer));
    if (!view) throw BadRequest(QStringLiteral("Marcação em falta."));
    // Has to be a named object, as it then lives until the method returns by whichever path; an
    // unnamed one would be destroyed on this same line.
    const AgendaSessions::TSessionLinkOnSave sessionLink(c.Store, view);
    const bool warning = c.Arg(1).Bool;
    const int scope = int(c.Arg(2).Int);
    const int category = view->EventTpId() ? CategoryOfType(c.Store, view->EventTpId()->Id()) : -1;
    // Must come before the id is used for anything: the agenda lists a class under its schedule's
    // id, which could match an unrelated appointment.
    if (category == kCatGroupClass) return ServerKit::Refused(GroupClassText(), view->Id());
    if (view->Duration() <= 0) return ServerKit::Refused(QStringLiteral("A duração da marcação tem de ser positiva."), view->Id());
    // The times as sent: an end (the last day's end time for a series) not
    // after the start, or an occurrence that runs past the end of its day,
    // is no appointment the agenda can hold.
    const auto when = [](const TDateTime& aAt) { return aAt.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")); };
    // The comparison is strict, so an end equal to the start is refused too. For a series the end
    // is that of its last day, so this alone does not bound the length of one occurrence.
    if (!(view->StartEvent() < view->EndEvent()))
        throw BadRequest(QStringLiteral("A marcação termina (%1) antes de começar (%2).").arg(when(view->EndEvent()), when(view->StartEvent())));
    // The limit is the next midnight, which itself is allowed: from 23:00, 60 minutes reach
    // exactly 00:00 and pass, while 61 minutes are refused.
    if (view->StartEvent().AddMinutes(view->Duration()) > view->StartEvent().DatePart().AddDays(1))
        throw BadRequest(QStringLiteral("A marcação que começa a %1 não pode durar %2 minutos: tem de terminar no dia em que começa.")
                             .arg(when(view->StartEvent()))
                             .arg(view->Duration()));
    // Worked out once and used for two separate rights below: forcing a booking against the
    // member's state, and overlapping another appointment.
    const QString deniedRoles = TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role());
    // An id of 0 in this row means either a new appointment or one that has been deleted; the
    // view's own id tells the two apart on the next line.
    const TAgendaRow stored = view->Id() > 0 ? ReadRow(c.Store, view->Id()) : TAgendaRow{};
    if (view->Id() > 0 && stored.Id == 0) return ServerKit::Refused(QStringLiteral("A marcação já não existe."), view->Id());
    // Decided by what is stored, not by what the view asks for. A single appointment being turned
    // into a series therefore takes the simple path and needs no scope.
    const bool series = stored.Id != 0 && stored.Frequency != fqNone;
    // Scope 1 changes one occurrence, scope 2 this one and the following. Another value gets the
    // question back as a refusal, and nothing has been written yet.
    if (series && scope != 1 && scope != 2) return ServerKit::Refused(ScopeQuestionText(), view->Id());
    // The member it is booked for is held to the state rule of every booking
    // when it is booked (new, moved, or given to another member): refused,
    // or (with the warning on, for staff who may force a booking) refused
    // with the reason, for the screen to ask and save again without it.
    QString stateRefusal;
    // Whether the person is a member is looked up in the table and not taken from the kind the
    // view sends. Unmarking an appointment is not a booking and skips the rule.
    if (const TEntityView* rb = view->EntityIdRB(); rb && rb->Id() > 0 && view->EventStatusId() != kStatusUnmarked &&
        ServerKit::FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" = ?"), {rb->Id()}) > 0) {
        const bool booked = stored.Id == 0 || stored.Start != view->StartEvent() ||
                            ServerKit::FirstKey(c.Store, QStringLiteral("SELECT COALESCE(\"EntityIdRB\", 0) FROM \"Event\" WHERE \"Id\" = ?"), {stored.Id}) != rb->Id();
        if (booked)
            stateRefusal = ServerMemberState::BookingRefusal(c.Store, rb->Id(), view->StartEvent(), QStringLiteral("marcações da agenda"));
        // Staff without the right are refused here whether or not the warning is on, so sending
        // the save again without the warning does not get them past the rule.
        if (!stateRefusal.isEmpty() && TSysVarPermissions::IsDenied(deniedRoles, ServerMemberState::kForcedBookingPermission))
            return ServerKit::Refused(stateRefusal, view->Id());
        // For staff with the right, a save without the warning means the question was already
        // answered. With the warning on, the reason is kept and joins the overlap question below.
        if (!warning) stateRefusal.clear();  // asked and confirmed
    }
    // The occurrence the view was read as (its date); a view without one is the first.
    QDate occurrence = DateOfKey(view->OriginalEvent());
    // A key that is not a date falls back to the first day of the series, which makes the next
    // line treat the save as one from the first occurrence.
    if (!occurrence.isValid()) occurrence = stored.Start.Date();
    // "This and the following" from the first day on is the whole series. It is then changed in
    // place, as splitting it would leave an old series with no days.
    const bool fromFirst = series && occurrence <= stored.Start.Date();

    // What will be stored, for the overlap check.
    TAgendaRow proposed;
    // This row is only compared with others and never saved, so it has to describe the same thing
    // the branches further down will store.
    proposed.Start = view->StartEvent();
    proposed.Duration = view->Duration();
    proposed.OwnerId = view->EntityIdOw() ? view->EntityIdOw()->Id() : 0;
    proposed.Status = view->EventStatusId();
    proposed.Kind = view->EventTypeId();
    proposed.Category = category;
    if (series && scope == 1) {
        // A single occurrence is compared as a stand-alone appointment, so the series' last day is
        // left out.
        proposed.Frequency = fqNone;
    } else {
        proposed.Frequency = view->EventFrequencyId();
        proposed.EndEvent = view->EndEvent();
        // The dates already taken out still hold only when the series is changed in place. A split
        // starts a new series, which has none.
        if (series && scope == 2 && fromFirst) proposed.Excluded = stored.Excluded;
    }
    // Saved without the warning only by staff who may overlap: a save that overlaps nothing needs no such right.
    const bool mayOverlap = !TSysVarPermissions::IsDenied(deniedRoles, kOverlapPermission);
    // Skipped only when the warning is off and the user may overlap. Without that right the check
    // always runs, whatever the caller sent.
    if (warning || !mayOverlap) {
        // The series being edited is not checked against itself...
        TAgendaRow other = FindOverlap(c.Store, proposed, view->Id());
        // The call above passed over the whole series by its id. Take a series with occurrences on
        // the 3rd and the 4th at 10:00: moving the 3rd's to the 4th at 10:00 would meet its own
        // sibling, and only this second look finds it.
        if (other.Id == 0 && series && scope == 1) {
            // ...except its other occurrences, which stay where they are.
            TAgendaRow rest = stored;
            // The edited occurrence is leaving the series, so its old place must not count as a
            // clash. Only the copy is changed here; the stored exceptions are not touched.
            rest.Excluded.insert(DateKey(occurrence));
            // An occurrence given to another responsible cannot clash with the rest of the series,
            // which stays with the old one.
            if (rest.OwnerId == proposed.OwnerId && RowsOverlap(proposed, rest)) other = rest;
        }
        // No question is asked here: the user tried to save without the warning and lacks the
        // right to overlap, so a confirmation would change nothing.
        if (!warning && other.Id != 0) return ServerKit::Refused(QStringLiteral("Utilizador sem permissões para esta operação."), view->Id());
        // One question for every reason.
        QStringList reasons;
        // Still filled only when the warning is on, and in that case this block is always entered,
        // so the reason cannot get lost. Both reasons go out as one text, a line each.
        if (!stateRefusal.isEmpty()) reasons << stateRefusal;
        if (other.Id != 0) reasons << OverlapText() + agendaOwnerName(c.Store, proposed.OwnerId);
        if (!reasons.isEmpty()) return ServerKit::Refused(reasons.join(QLatin1Char('\n')), view->Id());
    }

    TObjectArena arena;
    // Covers new appointments and stored singles, including a single that now gets a frequency.
    // The view's id decides whether the answer says inserted or updated.
    if (!series) {
        TEvent* e = agendaEventOf(c, *view, category, arena, false);
        const qint64 id = c.Store.Save(e);
        return ResponseRecord(true, view->Id() > 0 ? TSysCRUDOperation::PUpdated : TSysCRUDOperation::PInserted, id);
    }
    if (scope == 1) {
        // This occurrence leaves the series and is kept on its own.
        ExcludeDate(c.Store, view->Id(), occurrence);
        // Built as new because the view's id is that of the series, which must keep its own
        // record.
        TEvent* e = agendaEventOf(c, *view, category, arena, true);
        // The view still carries the series' frequency and last day, so both are replaced: a start
        // of 10:00 with 45 minutes ends at 10:45 the same day.
        e->SetEventFrequencyId(fqNone);
        e->SetEndEvent(view->StartEvent().AddMinutes(view->Duration()));
        // Keeps the link to the series the occurrence was taken from, as the split below does for
        // its new series.
        e->SetEventIdOri(ServerKit::Ref<TEvent>(arena, view->Id()));
        const qint64 id = c.Store.Save(e);
        return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
    }
    // Only scope 2 gets this far, as other scopes were turned back or handled above.
    if (fromFirst) {
        // From the first occurrence the whole series changes.
        TEvent* e = agendaEventOf(c, *view, category, arena, false);
        // The series keeps its id, so the exception dates stored under that id go on applying, as
        // the overlap check assumed.
        const qint64 id = c.Store.Save(e);
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
    }
    // This and the following: a new series from here with the changes and the old last day.
    TEvent* e = agendaEventOf(c, *view, category, arena, true);
    e->SetEventIdOri(ServerKit::Ref<TEvent>(arena, view->Id()));
    // The new series is saved before the old one is cut short, because the next call needs its id,
    // which exists only after the save.
    const qint64 id = c.Store.Save(e);
    EndSeriesBefore(c.Store, view->Id(), occurrence, id);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

// The open-task summaries: per day of the period or per responsible.
struct TAgendaTaskRow {
    qint64 Id = 0;
    TDateTime Deadline;
    qint64 EntityIdAT = 0;
    QString Description;
    qint64 EventTpId = 0;
    QString EventColor;
    QString EventTitle;
    qint64 EntityIdRB = 0;
    QString RBName;
    // -1 stands for no kind, because 0 is a kind of its own. The ids in this row use 0 for none.
    int RBKind = -1;
    QString RBCode;
};

QList<TAgendaTaskRow> agendaOpenTasks(TCallContext& c) {
    // Both summaries call this, so they share one argument layout: company, club, responsible,
    // kind, related person, state, start, end and types at 0 to 8. The number of lines, at 9, is
    // read by the summaries themselves.
    const QList<qint64> types = agendaIdList(c.Arg(8));
    QList<TAgendaTaskRow> rows;
    if (types.isEmpty()) return rows;
    QString where = QStringLiteral("t.\"EventTpId\" IN (%1) AND t.\"Deadline\" BETWEEN ? AND ?").arg(agendaInList(types));
    // These two dates answer the placeholders already in the text, so they must come first; the
    // filters after them append theirs. Both ends of the period are included.
    QVariantList values{c.Arg(6).Dt.Ms(), c.Arg(7).Dt.Ms()};
    agendaClubFilter(where, values, "t.\"ClubId\"", c.Arg(1).Int, c.Arg(0).Int);
    agendaOwnerFilter(where, values, "t.\"EntityIdAT\"", c.Arg(2).Int, c.Arg(3).Int);
    if (c.Arg(4).Int > 0) {
        where += QStringLiteral(" AND t.\"EntityIdRB\" = ?");
        values << c.Arg(4).Int;
    }
    // The state comes from the caller alone: with the "all" value, finished tasks are returned and
    // counted as well.
    if (c.Arg(5).Int != kAll) {
        where += QStringLiteral(" AND t.\"TaskXStatusId\" = ?");
        values << c.Arg(5).Int;
    }
    // The order matters to the callers: they keep the first tasks they meet for each day or
    // person, so sorting by deadline and then id makes those the earliest ones.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT t.\"Id\", t.\"Deadline\", t.\"EntityIdAT\", t.\"Description\", t.\"EventTpId\", tp.\"EventColor\", tp.\"Title\", "
                       "t.\"EntityIdRB\", rb.\"Name\", rb.\"EntityTypeId\", cu.\"CustomCod\" FROM \"TaskX\" t "
                       "LEFT JOIN \"EventTp\" tp ON tp.\"Id\" = t.\"EventTpId\" LEFT JOIN \"Entity\" rb ON rb.\"Id\" = t.\"EntityIdRB\" "
                       "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = t.\"EntityIdRB\" WHERE ") +
            where + QStringLiteral(" ORDER BY t.\"Deadline\", t.\"Id\""),
        values);
    while (q.Next()) {
        TAgendaTaskRow r;
        r.Id = q.Int(0);
        r.Deadline = TDateTime::FromMs(q.Int(1));
        r.EntityIdAT = q.IsNull(2) ? 0 : q.Int(2);
        r.Description = agendaText(q, 3);
        r.EventTpId = q.IsNull(4) ? 0 : q.Int(4);
        r.EventColor = agendaText(q, 5);
        r.EventTitle = agendaText(q, 6);
        r.EntityIdRB = q.IsNull(7) ? 0 : q.Int(7);
        r.RBName = agendaText(q, 8);
        r.RBKind = q.IsNull(9) ? -1 : int(q.Int(9));
        r.RBCode = agendaText(q, 10);
        rows << r;
    }
    return rows;
}

// Texts that are empty and links that are 0 are left unset and not sent as empty values. The ids
// are narrowed to 32 bits, the size this summary type holds.
TTaskXResume* agendaResumeOf(const TAgendaTaskRow& r, TObjectArena& aArena) {
    auto* t = aArena.Make<TTaskXResume>();
    t->SetId(qint32(r.Id));
    if (!r.Description.isEmpty()) t->SetDescription(r.Description);
    if (r.EventTpId > 0) t->SetEventTpId(qint32(r.EventTpId));
    if (!r.EventColor.isEmpty()) t->SetEventColor(r.EventColor);
    if (!r.EventTitle.isEmpty()) t->SetEventTitle(r.EventTitle);
    if (r.EntityIdRB > 0) {
        t->SetEntityIdRB(qint32(r.EntityIdRB));
        t->SetEntityIdRBName(r.RBName);
        t->SetEntityIdRBEntityTypeId(r.RBKind);
        if (!r.RBCode.isEmpty()) t->SetEntityIdRBCustomCod(r.RBCode);
    }
    return t;
}

QByteArray AgendaTaskResumeByDate(TCallContext& c) {
    // A negative number of lines counts as 0, which gives the totals without any task listed.
    const int lines = int(qMax<qint64>(0, c.Arg(9).Int));
    TObjectArena arena;
    QList<TDBObject*> out;
    // The map keeps its keys sorted, so the days come out in date order. A day without tasks has
    // no entry; the list is not filled up to the whole period.
    QMap<QDate, TTaskXResumeByDate*> days;
    int nextId = 1;
    for (const TAgendaTaskRow& r : agendaOpenTasks(c)) {
        const QDate day = r.Deadline.Date();
        // A reference to the map's own slot, which is null the first time a day is met. Assigning
        // through it stores the new summary in the map; a plain copy of the pointer would be lost.
        TTaskXResumeByDate*& d = days[day];
        if (!d) {
            d = arena.Make<TTaskXResumeByDate>();
            d->SetId(nextId++);
            d->SetDate(TDateTime::FromDate(day));
        }
        // The total counts every task of the day, the list only the first ones: 7 tasks with 3
        // lines give a total of 7 and a list of 3.
        d->SetTotalCount(d->TotalCount() + 1);
        if (d->TopTaskXOfDayList().Count() < lines) d->TopTaskXOfDayList().Add(agendaResumeOf(r, arena));
    }
    for (TTaskXResumeByDate* d : days) out << d;
    return JsonOfList(out);
}

QByteArray AgendaTaskResumeByStaff(TCallContext& c) {
    const int lines = int(qMax<qint64>(0, c.Arg(9).Int));
    TObjectArena arena;
    QList<TDBObject*> out;
    // Tasks without a responsible are gathered under key 0, which sorts ahead of the real ids and
    // is sent as such.
    QMap<qint64, TTaskXResumeByStaff*> staff;
    int nextId = 1;
    for (const TAgendaTaskRow& r : agendaOpenTasks(c)) {
        TTaskXResumeByStaff*& s = staff[r.EntityIdAT];
        if (!s) {
            s = arena.Make<TTaskXResumeByStaff>();
            // Numbered in the order the people are first met, by deadline, while the output
            // follows the responsible's id, so these numbers need not rise along the list.
            s->SetId(nextId++);
            s->SetEntityIdAT(qint32(r.EntityIdAT));
        }
        s->SetTotalCount(s->TotalCount() + 1);
        // The tasks arrive by deadline, so the lines kept for each person are that person's
        // earliest ones.
        if (s->TopTaskXOfDayList().Count() < lines) s->TopTaskXOfDayList().Add(agendaResumeOf(r, arena));
    }
    for (TTaskXResumeByStaff* s : staff) out << s;
    return JsonOfList(out);
}

// Staff of the given kinds the agenda may show, with their photos: the
// active ones with an agenda (offered for appointments, holding one, or
// giving classes of the timetable).
QByteArray AgendaStaffWithPhotos(TCallContext& c) {
    // The argument lists kinds of entity, not people. An empty list returns before the query is
    // built.
    const QList<qint64> kinds = agendaIdList(c.Arg(0));
    if (kinds.isEmpty()) return JsonOfList({});
    TObjectArena arena;
    QList<TDBObject*> out;
    // One of the conditions on having an agenda is enough: the availability mark, an appointment
    // of any date or state, an enabled schedule, or a dated class not cancelled. A disabled person
    // is left out even then. A missing mark counts as not disabled and not available.
    TServerStore::TQuery q(c.Store,
                           QStringLiteral("SELECT e.\"Id\", e.\"Name\", e.\"EntityTypeId\", e.\"CellPhone\", e.\"Email\", e.\"CalendarAvailable\", "
                                          "e.\"EntityPhotoId\", p.\"Photo\", p.\"RecVersion\", e.\"ClubId\" FROM \"Entity\" e "
                                          "LEFT JOIN \"Photo\" p ON p.\"Id\" = e.\"EntityPhotoId\" "
                                          "WHERE e.\"EntityTypeId\" IN (%1) AND COALESCE(e.\"Disabled\", 0) = 0 AND (COALESCE(e.\"CalendarAvailable\", 0) <> 0 OR "
                                          "EXISTS (SELECT 1 FROM \"Event\" ev WHERE ev.\"EntityIdOw\" = e.\"Id\") OR "
                                          "EXISTS (SELECT 1 FROM \"SchClas\" sc WHERE sc.\"TrainerId\" = e.\"Id\" AND sc.\"Enabled\" <> 0) OR "
                                          "EXISTS (SELECT 1 FROM \"DaiCla\" dc WHERE dc.\"TrainerId\" = e.\"Id\" AND COALESCE(dc.\"Canceled\", 0) = 0)) "
                                          "ORDER BY e.\"Name\", e.\"Id\"")
                               .arg(agendaInList(kinds)));
    while (q.Next()) {
        auto* v = arena.Make<TEntityView>();
        v->SetId(q.Int(0));
        v->SetName(agendaText(q, 1));
        v->SetEntityTypeId(qint32(q.Int(2)));
        if (!q.IsNull(3)) v->SetCellPhone(q.Value(3).toString());
        if (!q.IsNull(4)) v->SetEmail(q.Value(4).toString());
        // Sent as stored, since a person can be listed for an appointment or a class without being
        // offered for new ones.
        v->SetCalendarAvailable(qint32(q.Int(5)));
        // The image travels with the row, together with its version. Without a photo the link
        // stays unset.
        if (!q.IsNull(6)) {
            auto* photo = arena.Make<TPhoto>();
            photo->SetId(q.Int(6));
            photo->SetPhoto(q.Value(7).toByteArray());
            photo->SetRecVersion(TDateTime::FromMs(q.Int(8)));
            v->SetEntityPhotoId(photo);
        }
        out << v;
    }
    return JsonOfList(out);
}

// The studios of a club, or of the company's clubs for -9999999.
QByteArray AgendaStudiosByClub(TCallContext& c) {
    // A studio without a club serves every club.
    QString clubs = QStringLiteral("1 = 1");
    QVariantList values;
    // The text starts as a condition that is true so that the helper, which begins its clause with
    // AND, can append to it. With neither a club nor a company it stays true and lists the studios
    // of every club.
    agendaClubFilter(clubs, values, "\"ClubId\"", c.Arg(0).Int, c.Arg(1).Int);
    // The inner brackets hold the club test together against the OR. For one club it reads ((1 = 1
    // AND "ClubId" = ?) OR "ClubId" IS NULL).
    const QString where = QStringLiteral("((%1) OR \"ClubId\" IS NULL)").arg(clubs);
    TObjectArena arena;
    QList<TDBObject*> studios = c.Store.LoadAll(TStudio::StaticMeta, arena, where, values);
    // Sorted here by description, after loading. The casts rely on the load having been asked for
    // studios only.
    std::stable_sort(studios.begin(), studios.end(), [](const TDBObject* a, const TDBObject* b) {
        return static_cast<const TStudio*>(a)->Description() < static_cast<const TStudio*>(b)->Description();
    });
    return JsonOfList(studios);
}

// The card of a member the agenda shows (TSMTaskX.GetMemberDetail).
QByteArray AgendaMemberDetail(TCallContext& c) {
    TObjectArena arena;
    auto* m = ServerKit::LoadAs<TMember>(c.Store, c.Arg(0).Int, arena);
    // An id that loads no member answers with a JSON null and not with an error; the prospect card
    // does the same.
    if (!m) return QByteArray("null");
    auto* v = arena.Make<TMemberDetailView>();
    ServerMemberCard::CopyMemberFacts(*m, *v);
    v->SetPaymentOk(true);
    if (m->LastCheckIn().HasValue()) v->SetLastEntryDate(m->LastCheckIn().Value());
    // A member with no gender recorded is sent as 0.
    v->SetGenderId(qint32(m->GenderId().ValueOr(0)));
    // Only the photo's id and version are sent here, not the image, unlike the staff list.
    if (const TPhoto* photo = m->EntityPhotoId()) {
        v->SetPhotoId(qint32(photo->Id()));
        v->SetPhotoRecversion(photo->RecVersion());
    }
    return JsonOf(v);
}

// The card of a prospect (TSMTaskX.GetProspecDetail).
QByteArray AgendaProspecDetail(TCallContext& c) {
    TObjectArena arena;
    auto* p = ServerKit::LoadAs<TProspec>(c.Store, c.Arg(0).Int, arena);
    if (!p) return QByteArray("null");
    // The same view type and kind 2 that agendaViewOf gives a prospect, here with the contacts
    // added when they are recorded.
    auto* v = arena.Make<TProspecView>();
    v->SetId(p->Id());
    v->SetName(p->Name());
    v->SetEntityTypeId(2);
    if (p->CellPhone().HasValue()) v->SetCellPhone(p->CellPhone().Value());
    if (p->Email().HasValue()) v->SetEmail(p->Email().Value());
    return JsonOf(v);
}

}  // namespace
}  // namespace ServerAgenda

// Ties the call names to the handlers above. Each handler reads its arguments by position, so the
// order in which a client sends them is part of the contract. Only the appointment save is
// registered as a write, and the same back-office rule applies to the whole group.
VANTOR_SERVER_METHODS(Agenda) {
    using A = TAccessRule;
    using namespace ServerAgenda;
    aMethods.Read("TSMCalendarEvent.GetAllEventView_V2", A::BackOffice(), &AgendaEventViews);
    aMethods.Write("TSMCalendarEvent.SaveUpdate2_V2", A::BackOffice(), &AgendaSave);
    aMethods.Read("TSMTaskX.GetTaskXResumeByDate", A::BackOffice(), &AgendaTaskResumeByDate);
    aMethods.Read("TSMTaskX.GetTaskXResumeByStaff", A::BackOffice(), &AgendaTaskResumeByStaff);
    aMethods.Read("TSMEntity.GetAllEntityViewByEntityTypeCalendarWithPhotos", A::BackOffice(), &AgendaStaffWithPhotos);
    aMethods.Read("TSMStudio.GetAllByClub", A::BackOffice(), &AgendaStudiosByClub);
    aMethods.Read("TSMTaskX.GetMemberDetail", A::BackOffice(), &AgendaMemberDetail);
    aMethods.Read("TSMTaskX.GetProspecDetail", A::BackOffice(), &AgendaProspecDetail);
}
