// What the member's activity tab, the card tab, the quick view and the
// birthday list read: the counters of a period, the open tasks, the
// appointments, the entries of a month, a party's identification cards and
// the members whose birthday falls in a period (which may run over the end
// of the year).

#include "Server.Methods.MemberActivity.h"
#include "Server.AreaKit.h"
#include "Server.MemberFigures.h"

#include "Server.Methods.h"
#include "Server.PlanStatus.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

// These handlers answer the back office's reads about one member, or about the members of a club
// or company, mostly by turning call arguments into SQL conditions with bound values. Each
// condition is appended together with its value, so the order of the value list must follow the
// order of the placeholders. Results are built as view or record objects in a TObjectArena local
// to the call and turned into JSON before that arena goes. Lists of records are read in two steps,
// first the keys and then a load per key, and a key that no longer loads is left out.
// SaveIdentList is the one writer here, called directly by other saves.
constexpr int kTaskOpen = 0;

// Gives the first column of the first row. No row and a NULL both come back as 0, so a caller
// looking for an id can take 0 as not found. The value is copied out before finish() releases the
// result.
qint64 Scalar(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return v;
}

// A plan of the member not yet expired (the lists' rule).
bool ValidNow(TServerStore& aStore, const char* aTable, const char* aEnd, qint64 aMemberId, qint64 aNow) {
    // The member id must be in the list before NotExpiredCondition gets it, because the "MemberId"
    // placeholder stands first in the statement and those of the condition follow it.
    QVariantList values{aMemberId};
    const QString notExpired = ServerPlanStatus::NotExpiredCondition(QStringLiteral("\"%1\"").arg(QLatin1String(aEnd)), aNow, values);
    return Scalar(aStore, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"MemberId\" = ? AND ").arg(QLatin1String(aTable)) + notExpired,
                  values) > 0;
}

QByteArray MemberDashboard(TCallContext& c) {
    const qint64 member = c.Arg(0).Int;
    const qint64 from = c.Arg(1).Dt.Ms();
    const qint64 to = c.Arg(2).Dt.Ms();
    const qint64 now = c.Store.Now().Ms();
    // Binds member, from and to in that order, so a query passed here needs exactly these three
    // placeholders in this order. BETWEEN takes in both ends of the period.
    auto count = [&](const QString& aSql) { return qint32(Scalar(c.Store, aSql, {member, from, to})); };
    TObjectArena arena;
    auto* d = arena.Make<TMemberDashboardView>();
    // Entries, group classes and the last of each: the figures the trainer's
    // page shows too, and the rows of the lists the counters open.
    MemberFigures::FillActivity(c.Store, member, c.Arg(1).Dt, c.Arg(2).Dt, *d);
    d->SetSessioXCount(count(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" WHERE \"MemberId\" = ? AND \"DoneDate\" BETWEEN ? AND ?")));
    d->SetAppAcessCount(count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ? AND \"NotifyDate\" BETWEEN ? AND ?")));
    // Counts debit items, not debits: a debit holding two items of the member adds 2. The period
    // is tested on the debit's "RecVersion", not on a date of the item.
    d->SetDirectDebitCount(count(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" d JOIN \"Debit\" b ON b.\"Id\" = d.\"DebitId\" "
                                                "WHERE d.\"CustomIdBi\" = ? AND b.\"RecVersion\" BETWEEN ? AND ?")));
    // The join gives one row per message, so an event with three messages counts 3, and the
    // event's start decides whether they fall in the period.
    d->SetSMSCount(count(QStringLiteral("SELECT COUNT(*) FROM \"Event\" e JOIN \"Sms\" s ON s.\"EventId\" = e.\"Id\" "
                                        "WHERE e.\"MemberId\" = ? AND e.\"StartEvent\" BETWEEN ? AND ?")));
    // This flag and the nutrition one ask whether at least one plan is still valid, so an expired
    // newer plan does not hide an older one that still runs.
    d->SetWktPMbrOk(ValidNow(c.Store, "WktPMbr", "EndValidity", member, now));
    // The latest assessment decides, as in the assessment list and the wallet.
    d->SetFAsstOk(MemberFigures::LatestValid(c.Store, MemberFigures::kPhysicalAssessment, member, now));
    d->SetNutPMbrOk(ValidNow(c.Store, "NutPMbr", "EndValidity", member, now));
    return JsonOf(d);
}

// Open tasks about the member, nearest deadline first.
QByteArray TaskShortView(TCallContext& c) {
    // Zero or a negative limit means the default of 100, so the statement never runs with LIMIT 0
    // or without a limit.
    const qint32 limit = c.Arg(2).Int > 0 ? qint32(c.Arg(2).Int) : 100;
    QString where = QStringLiteral("t.\"EntityIdRB\" = ? AND t.\"TaskStatusId\" = ?");
    QVariantList values{c.Arg(0).Int, kTaskOpen};
    // The category belongs to the task's type, reached by a LEFT JOIN. Without this filter a task
    // that has no type is still listed, with category 0; with it such a task drops out, since NULL
    // equals no category.
    if (c.Arg(1).Int != kAll) {
        where += QStringLiteral(" AND tp.\"EventCategoryId\" = ?");
        values << c.Arg(1).Int;
    }
    // Added last because LIMIT holds the last placeholder, after the optional category.
    values << limit;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT t.\"Id\", t.\"Deadline\", tp.\"Title\", t.\"Description\", tp.\"EventColor\", e.\"Name\", "
                                              "COALESCE(tp.\"EventCategoryId\", 0) FROM \"TaskX\" t "
                                              "LEFT JOIN \"EventTp\" tp ON tp.\"Id\" = t.\"EventTpId\" "
                                              "LEFT JOIN \"Entity\" e ON e.\"Id\" = t.\"EntityIdAT\" WHERE ") +
                                   where + QStringLiteral(" ORDER BY t.\"Deadline\", t.\"Id\" LIMIT ?"),
                               values);
    TObjectArena arena;
    QList<TDBObject*> rows;
    while (q.next()) {
        auto* t = arena.Make<TTaskXShortView>();
        t->SetId(q.value(0).toInt());
        t->SetDeadline(TDateTime::FromMs(q.value(1).toLongLong()));
        t->SetTitle(q.value(2).toString());
        t->SetDescription(q.value(3).toString());
        t->SetEventColor(q.value(4).toString());
        t->SetEntityATName(q.value(5).toString());
        t->SetEventCategoryId(q.value(6).toInt());
        rows << t;
    }
    q.finish();
    return JsonOfList(rows);
}

// The member's appointments in a period as view records.
QByteArray EventViews(TCallContext& c, const QString& aWhere, const QVariantList& aValues) {
    // aWhere is SQL text put together by the callers, with one placeholder for each entry of
    // aValues. The id as second sort key gives appointments that start at the same moment a fixed
    // order.
    const QList<qint64> keys =
        AllKeys(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE ") + aWhere + QStringLiteral(" ORDER BY \"StartEvent\", \"Id\""), aValues);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 k : keys) {
        auto* e = dynamic_cast<TEvent*>(c.Store.Load(Meta("TEvent"), k, arena));
        if (!e) continue;
        auto* v = arena.Make<TEventView>();
        v->SetId(e->Id());
        v->SetTitle(e->Title());
        v->SetStartEvent(e->StartEvent());
        v->SetEndEvent(e->EndEvent());
        v->SetDuration(e->Duration());
        v->SetEventFrequencyId(e->EventFrequencyId());
        v->SetEventTypeId(e->EventTypeId());
        v->SetEventStatusId(e->EventStatusId());
        v->SetRecVersion(e->RecVersion());
        v->SetEventVersion(e->EventVersion());
        v->SetEventColor(e->EventColor());
        // Owner and type are cut down to small views holding what a calendar shows, so the full
        // records do not travel with each appointment. An appointment without one of them leaves
        // that field unset.
        if (TEntity* owner = e->EntityIdOw()) {
            auto* o = arena.Make<TEntityView>();
            o->SetId(owner->Id());
            o->SetName(owner->Name());
            v->SetEntityIdOw(o);
        }
        if (TEventTp* type = e->EventTpId()) {
            auto* t = arena.Make<TEventTpView>();
            t->SetId(type->Id());
            t->SetTitle(type->Title());
            t->SetEventColor(type->EventColor());
            v->SetEventTpId(t);
        }
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray MemberEventViewV2(TCallContext& c) {
    // The call sends start, end, member, while the condition names the member first; hence the
    // changed order of the values.
    return EventViews(c, QStringLiteral("\"MemberId\" = ? AND \"StartEvent\" BETWEEN ? AND ?"),
                      {c.Arg(2).Int, c.Arg(0).Dt.Ms(), c.Arg(1).Dt.Ms()});
}

QByteArray AllEventView(TCallContext& c) {
    QString where = QStringLiteral("\"StartEvent\" BETWEEN ? AND ?");
    QVariantList values{c.Arg(0).Dt.Ms(), c.Arg(1).Dt.Ms()};
    // For club, member and owner, zero and negative ids mean no filter, just as kAll does. The
    // column name goes into the SQL text, so it must be a literal from this code and never
    // something the client sent.
    auto filter = [&](const char* aColumn, qint64 aValue) {
        if (aValue == kAll || aValue <= 0) return;
        where += QStringLiteral(" AND \"%1\" = ?").arg(QLatin1String(aColumn));
        values << aValue;
    };
    filter("ClubId", c.Arg(2).Int);
    filter("MemberId", c.Arg(3).Int);
    filter("EntityIdOw", c.Arg(4).Int);
    // The status does not go through filter(), because here only kAll means every status: a status
    // of 0 is a real value to search for.
    if (c.Arg(6).Int != kAll) {
        where += QStringLiteral(" AND \"EventStatusId\" = ?");
        values << c.Arg(6).Int;
    }
    TDBJsonSerializer serializer(true);
    if (!c.Arg(5).Null) {
        QStringList types;
        if (const auto list = serializer.FromJsonList<TId>(TJSONValue(c.Arg(5).Json)))
            for (const TId* id : *list) types << QString::number(id->Id());
        // Ids 3 and 5 give IN (3,5). They are written as digits, so the value list stays as it is.
        // An empty or unreadable list adds no condition and brings every type, not none.
        if (!types.isEmpty()) where += QStringLiteral(" AND \"EventTypeId\" IN (%1)").arg(types.join(QLatin1Char(',')));
    }
    return EventViews(c, where, values);
}

QByteArray AccessEntityDates(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 k : AllKeys(c.Store,
                         QStringLiteral("SELECT \"Id\" FROM \"AccReq\" WHERE \"EntityId\" = ? AND \"CheckIn\" BETWEEN ? AND ? ORDER BY \"CheckIn\", \"Id\""),
                         {c.Arg(0).Int, c.Arg(1).Dt.Ms(), c.Arg(2).Dt.Ms()}))
        if (TDBObject* r = c.Store.Load(Meta("TAccReq"), k, arena)) rows << r;
    return JsonOfList(rows);
}

// A party's identification cards, oldest first.
QByteArray IdentsOfEntity(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(Meta("TIdent"), arena, QStringLiteral("\"EntityId\" = ?"), {c.Arg(0).Int}));
}

// Month and day as one number; a birthday on 29 February counts on the
// 28th in a year without it.
int DayKey(const QDate& aDate) { return aDate.month() * 100 + aDate.day(); }

// Puts the birthday into each calendar year the period touches. For 20-12-2023 to 10-01-2024 and a
// birthday on 5 January, 05-01-2023 lies before the start but 05-01-2024 fits. Both ends count; an
// invalid date or an end before the start gives false.
bool BirthdayInPeriod(const QDate& aBirthday, const QDate& aStart, const QDate& aEnd) {
    if (!aBirthday.isValid() || !aStart.isValid() || !aEnd.isValid() || aEnd < aStart) return false;
    // With 365 days or more between the ends, each day of the year occurs at least once, so the
    // loop is not needed.
    if (aStart.daysTo(aEnd) >= 365) return true;
    for (int year = aStart.year(); year <= aEnd.year(); ++year) {
        int day = aBirthday.day();
        // Without this, 29 February would make an invalid QDate in a common year and the member
        // would be missed.
        if (aBirthday.month() == 2 && day == 29 && !QDate::isLeapYear(year)) day = 28;
        const QDate date(year, aBirthday.month(), day);
        if (date >= aStart && date <= aEnd) return true;
    }
    return false;
}

// The members whose birthday falls in the period, each with the status row
// that holds now (its current status when it has none).
QByteArray BirthdayMembers(TCallContext& c) {
    const QDate start = c.Arg(0).Dt.Date();
    const QDate end = c.Arg(1).Dt.Date();
    QString where = QStringLiteral("m.\"Birthday\" IS NOT NULL AND m.\"Birthday\" <> 0");
    QVariantList values;
    // The company filter also lets through members without a club, as they belong to no other
    // company. The club filter below takes exact matches only.
    if (c.Arg(2).Int > 0 && c.Arg(2).Int != kAll) {
        where += QStringLiteral(" AND (e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))");
        values << c.Arg(2).Int;
    }
    if (c.Arg(3).Int > 0 && c.Arg(3).Int != kAll) {
        where += QStringLiteral(" AND e.\"ClubId\" = ?");
        values << c.Arg(3).Int;
    }
    // Only kAll lifts this filter, so status 0 is searched for like the others.
    if (c.Arg(4).Int != kAll) {
        where += QStringLiteral(" AND m.\"MemberStatusId\" = ?");
        values << c.Arg(4).Int;
    }
    QList<QPair<qint64, QDate>> found;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT m.\"Id\", m.\"Birthday\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                  "WHERE ") + where,
                                   values);
        while (q.next()) {
            const QDate birthday = TDateTime::FromMs(q.value(1).toLongLong()).Date();
            // The test is made here and not in SQL because it compares day and month across years.
            // Matches are collected first, so the query is finished before the loads below use the
            // store.
            if (BirthdayInPeriod(birthday, start, end)) found << qMakePair(q.value(0).toLongLong(), birthday);
        }
        q.finish();
    }
    // In the order the birthdays come in the period.
    auto order = [&start](const QDate& aDate) {
        const int key = DayKey(aDate);
        // Days before the start's day belong to the next year. With a start on 20 December (1220),
        // 24 December stays 1224 and 5 January becomes 105 + 1300 = 1405. The highest plain key is
        // 1231 and the lowest moved one 1401, so the two groups cannot mix.
        return key >= DayKey(start) ? key : key + 1300;
    };
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return order(a.second) < order(b.second); });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [id, birthday] : found) {
        auto* member = dynamic_cast<TMember*>(c.Store.Load(Meta("TMember"), id, arena));
        if (!member) continue;
        const qint64 last = Scalar(c.Store,
                                   QStringLiteral("SELECT \"Id\" FROM \"MbrStat\" WHERE \"MemberId\" = ? ORDER BY \"StartStatus\" DESC, \"Id\" DESC LIMIT 1"),
                                   {id});
        // A fresh row is filled instead of sending the stored one, so a member without any history
        // still gets a row, with id and dates left at their defaults.
        auto* row = arena.Make<TMbrStat>();
        if (auto* stored = last > 0 ? dynamic_cast<TMbrStat*>(c.Store.Load(Meta("TMbrStat"), last, arena)) : nullptr) {
            row->SetId(stored->Id());
            row->SetStartStatus(stored->StartStatus());
            row->SetCreated(stored->Created());
        }
        // The status is the member's own, even when the stored row carries another one.
        row->SetMemberStatusId(member->MemberStatusId().ValueOrDefault());
        row->SetMemberId(member);
        rows << row;
    }
    return JsonOfList(rows);
}

}  // namespace

void SaveIdentList(TServerStore& aStore, const TArg& aArg, TEntity* m, qint64 aMemberId) {
    // The raw JSON serves only to tell whether a list was sent; the cards themselves come from m.
    // An empty array passes this test and removes all stored cards.
    const QJsonValue sent = QJsonDocument::fromJson(aArg.Json).object().value(QLatin1String("FIdentList"));
    if (!sent.isArray() || aMemberId <= 0) return;
    QList<qint64> kept;
    for (TIdent* card : m->IdentList()) {
        if (card->CardNumber().trimmed().isEmpty()) throw BadRequest(QStringLiteral("Indique o número do cartão."));
        card->SetEntityId(m);
        // New cards get their id from Save. Keeping it here is what stops the loop at the end from
        // deleting a card just added.
        kept << aStore.Save(card);
    }
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Ident\" WHERE \"EntityId\" = ?"), {aMemberId});
    // The ids are copied out and the query finished before the first Delete runs on the same
    // store.
    QList<qint64> stored;
    while (q.next()) stored << q.value(0).toLongLong();
    q.finish();
    for (qint64 k : stored)
        if (!kept.contains(k)) aStore.Delete(Meta("TIdent"), k);
}

VANTOR_SERVER_METHODS(MemberActivity) {
    using A = TAccessRule;
    // All of these are registered as reads under the back office rule. The handlers pick their
    // arguments by position, so a change in a method's parameters must be matched by its c.Arg
    // indexes.
    aMethods.Read("TSMMember.GetVantorMemberDashBoard", A::BackOffice(), &MemberDashboard);
    aMethods.Read("TSMMember.GetBirthdayMember", A::BackOffice(), &BirthdayMembers);
    aMethods.Read("TSMTaskX.GetTaskXShortView", A::BackOffice(), &TaskShortView);
    aMethods.Read("TSMCalendarEvent.GetMemberEventView_V2", A::BackOffice(), &MemberEventViewV2);
    aMethods.Read("TSMCalendarEvent.GetAllEventView", A::BackOffice(), &AllEventView);
    aMethods.Read("TSMAccReq.GetAccessEntityDates", A::BackOffice(), &AccessEntityDates);
    aMethods.Read("TSMIdent.GetByEntity", A::BackOffice(), &IdentsOfEntity);
}
