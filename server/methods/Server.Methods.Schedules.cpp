// The weekly class schedules: the timetable's list with its filters, the
// enrolment counts, the save that checks links, times, the studio and the
// row version and asks before moving booked daily classes, the delete that
// refuses a schedule in use, and the exceptions of one date (cancel, change,
// remove) with the bookings a cancellation annulled. Rules: docs/server.md.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// The screen required by the five methods that write.
constexpr quint16 kEditSchedules = 651;
constexpr quint16 kEditOccupation = 1030;
// Not a trainer's key but a choice in the trainer filter: it selects the schedules of trainers
// marked as disabled.
constexpr qint64 kInactiveTrainers = -9999998;
// As the schedule type, this asks for no schedules at all and gets an empty list.
constexpr qint64 kNone = -9999997;

// Built on the first call and shared afterwards, like the text below it.
const QString& SchInUse() {
    static const QString text = QStringLiteral("O registo já se encontra em uso.\r\nNão é possível eliminar");
    return text;
}
const QString& SchBooked() {
    static const QString text = QStringLiteral("Já tem marcações para este horário.");
    return text;
}

// The filters of the list and of the enrolment counts, on the schedule's
// columns (aAlias: the schedule table's alias, with its dot, or empty).
struct TSchFilter {
    // Where and Values must stay in step: each question mark in the text takes the next value in
    // the list. Adding both through one call keeps them so.
    QString Where;
    QVariantList Values;
    // A condition without a question mark is added with no value. Adding "ClubId" = ? with 3 and
    // then "Enabled" <> 0 gives two conditions joined by AND and the single value 3.
    void Add(const QString& aCondition, const QVariant& aValue = QVariant()) {
        Where += (Where.isEmpty() ? QString() : QStringLiteral(" AND ")) + aCondition;
        if (aValue.isValid()) Values << aValue;
    }
};

// Only kAll leaves the column free. An id of 0 is compared like any other.
void SchAddId(TSchFilter& f, const QString& aColumn, qint64 aId) {
    if (aId == kAll) return;
    f.Add(aColumn + QStringLiteral(" = ?"), aId);
}

// Collects the conditions common to the timetable list and the enrolment counts, so both select
// the same schedules for the same choices. The result may have an empty Where.
TSchFilter SchFilterOf(const QString& aAlias, qint64 aClub, qint64 aSeason, qint64 aTrainer, qint64 aStudio, qint64 aClassX,
                       qint64 aClassDt, qint64 aDay, bool aEnabledOnly) {
    TSchFilter f;
    // Puts the alias before the quoted name, so "s." and ClubId give s."ClubId". Without an alias
    // the bare column is used.
    auto col = [&](const char* aName) { return aAlias + QLatin1Char('"') + S(aName) + QLatin1Char('"'); };
    SchAddId(f, col("ClubId"), aClub);
    SchAddId(f, col("SeasonId"), aSeason);
    // Whether a trainer is disabled is stored on the Entity row with the same key, hence the
    // subquery and no bound value.
    if (aTrainer == kInactiveTrainers)
        f.Add(col("TrainerId") + QStringLiteral(" IN (SELECT \"Id\" FROM \"Entity\" WHERE \"Disabled\" <> 0)"));
    else
        SchAddId(f, col("TrainerId"), aTrainer);
    SchAddId(f, col("StudioId"), aStudio);
    SchAddId(f, col("ClassXId"), aClassX);
    SchAddId(f, col("ClassDtId"), aClassDt);
    // For the filter, weekday 0 means any day, just like kAll.
    if (aDay != kAll && aDay != 0) f.Add(col("DayWkId") + QStringLiteral(" = ?"), aDay);
    if (aEnabledOnly) f.Add(col("Enabled") + QStringLiteral(" <> 0"));
    return f;
}

// GetAllSchClas2 (club, season, trainer, studio, modality, enabled, detailed,
// class group, schedule type, class type, weekday) and GetAllSchClas (no weekday).
QByteArray GetAllSchClas(TCallContext& c) {
    // A club that has been deleted is reported as an error, so the user does not take an empty
    // timetable for the truth. Ids of 0 or below are not checked.
    if (c.Arg(0).Int > 0 && !c.Store.ClassOf(TClub::StaticMeta, c.Arg(0).Int)) throw BadRequest(QStringLiteral("O clube escolhido já não existe."));
    // One function answers both registered names, told apart by the number of arguments: the
    // weekday is the eleventh, at index 10.
    const qint64 day = c.Args.size() > 10 ? c.Arg(10).Int : kAll;
    TSchFilter f = SchFilterOf(QString(), c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Int, c.Arg(3).Int, c.Arg(4).Int, c.Arg(7).Int, day,
                               c.Arg(5).Bool);
    const qint64 type = c.Arg(8).Int;
    if (type == kNone) return JsonOfList({});
    // Types 0 and 1 are compared with OnlineLink; any other value leaves both kinds in.
    if (type == 0 || type == 1) f.Add(QStringLiteral("\"OnlineLink\" = ?"), type);
    const qint64 classTp = c.Arg(9).Int;
    // The class type belongs to the modality and not to the schedule, so it is reached through
    // ClassX.
    if (classTp != kAll) f.Add(QStringLiteral("\"ClassXId\" IN (SELECT \"Id\" FROM \"ClassX\" WHERE \"ClassTpId\" = ?)"), classTp);
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(TSchClas::StaticMeta, arena, f.Where, f.Values));
}

// GetSchClasEntSubscribers2 (club, season, trainer, studio, modality, class
// group, weekday, enabled) and GetSchClasEntSubscribers (no weekday): the
// members enrolled (not waiting) in each schedule.
QByteArray GetSchClasEntSubscribers(TCallContext& c) {
    // With eight arguments the weekday sits at 6 and pushes the enabled flag to 7; with seven the
    // flag itself is at 6. Reading the wrong one would take a weekday for a flag.
    const bool withDay = c.Args.size() > 7;
    const qint64 day = withDay ? c.Arg(6).Int : kAll;
    const bool enabled = withDay ? c.Arg(7).Bool : c.Arg(6).Bool;
    TSchFilter f = SchFilterOf(QStringLiteral("s."), c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Int, c.Arg(3).Int, c.Arg(4).Int, c.Arg(5).Int,
                               day, enabled);
    // The schedules of the filter, counted as every figure of a class counts its group.
    QList<qint64> schedules;
    {
        // An empty filter becomes WHERE 1 so that the statement stays valid. The surrounding block
        // ends this query before GroupEnrolled reads from the store.
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT s.\"Id\" FROM \"SchClas\" s WHERE ") + (f.Where.isEmpty() ? QStringLiteral("1") : f.Where) +
                                            QStringLiteral(" ORDER BY s.\"Id\""),
                               f.Values);
        while (q.Next()) schedules << q.Int(0);
    }
    const QHash<qint64, int> enrolled = schedules.isEmpty() ? QHash<qint64, int>() : ClassCalendar::GroupEnrolled(c.Store, schedules);
    TObjectArena arena;
    QList<TDBObject*> out;
    for (qint64 id : schedules) {
        // A schedule that the count does not mention gives 0 and is left out of the answer, so a
        // client must read a missing schedule as nobody enrolled.
        const int n = enrolled.value(id);
        if (n == 0) continue;
        auto* v = arena.Make<TSchClasEntSubscribers>();
        v->SetSchClasId(qint32(id));
        v->SetNrOfSubscribers(qint32(n));
        out << v;
    }
    return JsonOfList(out);
}

// Bookings that still hold a place.
qint64 SchValidBookings(TServerStore& aStore, qint64 aDaiClaId) {
    // Both flags are tested. CancelDailyClass sets both when it annuls a booking, after which the
    // booking no longer counts here.
    return aStore.Count(TDaiClaP::StaticMeta, QStringLiteral("\"DaiClaId\" = ? AND \"ValidTicket\" <> 0 AND \"Canceled\" = 0"), {aDaiClaId});
}

// The future daily classes of a schedule (from today), not cancelled.
QList<qint64> SchFutureDailies(TServerStore& aStore, qint64 aSchClasId) {
    // The limit is today's midnight, not the present time, so a class held earlier today still
    // counts as one to come.
    return aStore.Keys(TDaiCla::StaticMeta, QStringLiteral("\"SchClasId\" = ? AND \"Canceled\" = 0 AND \"ClassStart\" >= ?"),
                       {aSchClasId, NowOf(aStore).DatePart().Ms()});
}

// Monday 0 .. Sunday 6 of a weekday number (1 Sunday .. 7 Saturday).
int SchMondayBased(int aDayWkId) { return (aDayWkId + 5) % 7; }

// A link counts only when its key is above 0 and the row is found in the store.
bool SchLinkExists(TServerStore& aStore, qint64 id, const TClassMeta& aClass) {
    return id > 0 && aStore.ClassOf(aClass, id) != nullptr;
}

// Declared early because SchKeepPastDays needs it, while its body stands with the exceptions that
// use it most.
TDaiCla* SchDailyOf(TServerStore& aStore, qint64 aSchClasId, const QDate& aDate, TObjectArena& aArena, QString& aError);

// Before a schedule takes new times, its past days without a daily class of
// their own are stored as they were given: the calendar would otherwise show
// them at the new times, which they never had.
void SchKeepPastDays(TServerStore& aStore, const TSchClas& aStored, TObjectArena& aArena) {
    // Must run before the new schedule is saved: SchDailyOf reads the schedule from the store and
    // would otherwise copy the new values into the past days.
    const QDate today = NowOf(aStore).Date();
    ClassCalendar::TQuery q;
    q.SchClasId = aStored.Id();
    // The season's start is stored in milliseconds and read like a key, then turned into a date.
    q.From = TDateTime::FromMs(FirstKey(aStore, QStringLiteral("SELECT \"SeasonStart\" FROM \"Season\" WHERE \"Id\" = ?"),
                                        {TServerStore::KeyOf(aStored.SeasonId())}))
                 .Date();
    // Stops at yesterday. Today already belongs to the days that take the new times.
    q.To = today.addDays(-1);
    q.WithCancelled = true;
    // Nothing is to be kept when the season has no valid start or begins today or later.
    if (!q.From.isValid() || q.From > q.To) return;
    for (const ClassCalendar::TClass& cls : ClassCalendar::Classes(aStore, q)) {
        // A date with a row of its own already holds its times and must not be stored twice.
        if (cls.DaiClaId > 0) continue;
        QString error;
        if (TDaiCla* d = SchDailyOf(aStore, aStored.Id(), cls.Date, aArena, error)) aStore.Save(d);
    }
}

// Saves in a fixed order: check what was sent, check it against the store, ask about bookings,
// keep the past days, save the schedule and then move its stored daily classes. The refusals come
// before the first write, so a refused call leaves the store as it was.
QByteArray SaveSchClas(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* s = dynamic_cast<TSchClas*>(DecodeEntity(c.Arg(0), TSchClas::StaticMeta, serializer));
    if (!s) throw BadRequest(QStringLiteral("Horário em falta."));
    // When set, the save stops if booked classes would move. Repeating the call without it carries
    // the change through.
    const bool warning = c.Args.size() > 1 && c.Arg(1).Bool;
    TServerStore& store = c.Store;

    // The missing links are gathered first, so the user sees them together in one message.
    QStringList missing;
    if (!SchLinkExists(store, TServerStore::KeyOf(s->TrainerId()), TTrainer::StaticMeta)) missing << QStringLiteral("Professor");
    if (!SchLinkExists(store, TServerStore::KeyOf(s->StudioId()), TStudio::StaticMeta)) missing << QStringLiteral("Espaço");
    if (!SchLinkExists(store, TServerStore::KeyOf(s->ClassXId()), TClassX::StaticMeta)) missing << QStringLiteral("Modalidade");
    if (!SchLinkExists(store, TServerStore::KeyOf(s->ClubId()), TClub::StaticMeta)) missing << QStringLiteral("Clube");
    if (!SchLinkExists(store, TServerStore::KeyOf(s->SeasonId()), TSeason::StaticMeta)) missing << QStringLiteral("Época");
    if (!missing.isEmpty())
        return Refused(QStringLiteral("Campos de preenchimento obrigatório: \r\n") + missing.join(QStringLiteral("\r\n")), s->Id());
    // Weekday 0 is accepted beside 1 to 7. The studio check below treats it as meeting every
    // weekday.
    if (s->DayWkId() < 0 || s->DayWkId() > 7) return Refused(QStringLiteral("Dia da semana inválido."), s->Id());
    // Only the time of day counts, so whatever date the sent values carry has no effect.
    const int startMs = s->ClassStart().MsOfDay();
    const int endMs = s->ClassEnd().MsOfDay();
    // A class has to end on the day it starts: 23:00 to 00:30 compares 1800000 with 82800000 and
    // is refused.
    if (endMs <= startMs) return Refused(QStringLiteral("A hora de fim tem de ser posterior à hora de início."), s->Id());
    // A class group of id 0 is no class group.
    if (TServerStore::KeyOf(s->ClassDtId()) <= 0) s->SetClassDtId(nullptr);
    else if (!SchLinkExists(store, TServerStore::KeyOf(s->ClassDtId()), TClassDt::StaticMeta)) return Refused(QStringLiteral("A turma já não existe."), s->Id());

    TObjectArena arena;
    // Stays null for a new schedule, and the steps about moved classes depend on that.
    TSchClas* stored = nullptr;
    if (s->Id() > 0) {
        stored = LoadAs<TSchClas>(store, s->Id(), arena);
        if (!stored) return Refused(QStringLiteral("O horário já não existe."), s->Id());
        // Guards against overwriting a change made since the client read the schedule. A sent
        // version of zero skips the comparison.
        if (!s->RecVersion().IsZero() && s->RecVersion() != stored->RecVersion())
            return Refused(QStringLiteral("O horário foi alterado por outro utilizador. Feche-o e volte a abri-lo."), s->Id());
    }

    // Only the active schedules of a season share out the studios.
    if (s->Enabled() != 0) {
        // The schedule's own id is left out, or saving it unchanged would clash with itself. Times
        // are compared in the loop because the stored values carry a date as well.
        TServerStore::TQuery q(store,
                               QStringLiteral("SELECT \"ClassStart\", \"ClassEnd\", \"DayWkId\" FROM \"SchClas\" WHERE \"StudioId\" = ? AND \"SeasonId\" = ? "
                                              "AND \"Enabled\" <> 0 AND \"Id\" <> ?"),
                               {TServerStore::KeyOf(s->StudioId()), TServerStore::KeyOf(s->SeasonId()), s->Id()});
        while (q.Next()) {
            const int day = int(q.Int(2));
            // Two schedules can meet only on the same weekday, or when one of them has weekday 0.
            if (day != s->DayWkId() && day != 0 && s->DayWkId() != 0) continue;
            const int otherStart = TDateTime::FromMs(q.Int(0)).MsOfDay();
            const int otherEnd = TDateTime::FromMs(q.Int(1)).MsOfDay();
            // Touching ends do not overlap: beside 10:00 to 11:00, a class from 11:00 is accepted,
            // while one from 10:30 to 11:30 is refused.
            if (startMs < otherEnd && otherStart < endMs)
                return Refused(QStringLiteral("Já existe um horário neste espaço para este período."), s->Id());
        }
    }

    // A new weekday, time, trainer or studio reaches the booked daily classes to come.
    QList<qint64> moved;
    if (stored) {
        // The old and new values are compared before the save, while the stored copy still holds
        // the old ones. Changes to other fields, such as the modality, leave the stored daily
        // classes alone.
        const bool changed = stored->DayWkId() != s->DayWkId() || stored->ClassStart().MsOfDay() != startMs ||
                             stored->ClassEnd().MsOfDay() != endMs ||
                             TServerStore::KeyOf(stored->TrainerId()) != TServerStore::KeyOf(s->TrainerId()) ||
                             TServerStore::KeyOf(stored->StudioId()) != TServerStore::KeyOf(s->StudioId());
        if (changed) {
            // Collected before the save and used after it. The list stays empty for a new or
            // unchanged schedule, and then the loop at the end does nothing.
            moved = SchFutureDailies(store, s->Id());
            // A single valid booking in any of the classes to come is enough to ask.
            if (warning && std::any_of(moved.begin(), moved.end(), [&](qint64 d) { return SchValidBookings(store, d) > 0; }))
                return Refused(SchBooked(), s->Id());
            SchKeepPastDays(store, *stored, arena);
        }
    }
    // The answer describes the saved schedule; it is held back until the daily classes have been
    // moved as well.
    QByteArray answer = SaveAndAnswer(c, s);
    // The shift keeps a class within its week from Monday to Sunday. From Tuesday (3) to Friday
    // (6) it is 4 - 1 = 3 days; from Sunday (1) to Monday (2) it is 0 - 6 = -6, the Monday of the
    // same week.
    const int shift = stored ? SchMondayBased(s->DayWkId()) - SchMondayBased(stored->DayWkId()) : 0;
    for (qint64 id : moved) {
        auto* d = LoadAs<TDaiCla>(store, id, arena);
        if (!d) continue;
        // With weekday 0 before or after the change there is no single day to move from or to, so
        // the class keeps its date.
        const TDateTime day = d->ClassStart().DatePart().AddDays(s->DayWkId() == 0 || stored->DayWkId() == 0 ? 0 : shift);
        // An ordinary daily class takes the new times and trainer from the schedule.
        if (d->Substitution() == 0) {
            d->SetClassStart(day.AddMs(startMs));
            d->SetClassEnd(day.AddMs(endMs));
            d->SetTrainerId(Ref<TTrainer>(arena, TServerStore::KeyOf(s->TrainerId())));
        } else {
            // A substitution keeps its trainer and its own times; it moves with the weekday.
            d->SetClassStart(day.AddMs(d->ClassStart().MsOfDay()));
            d->SetClassEnd(day.AddMs(d->ClassEnd().MsOfDay()));
        }
        // The studio follows the schedule in both cases, substitution or not.
        d->SetStudioId(Ref<TStudio>(arena, TServerStore::KeyOf(s->StudioId())));
        store.Save(d);
    }
    return answer;
}

// Only the id of the sent schedule is used. The checks and the delete work on what is stored.
QByteArray DeleteSchClas(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* s = dynamic_cast<TSchClas*>(DecodeEntity(c.Arg(0), TSchClas::StaticMeta, serializer));
    if (!s || s->Id() <= 0) return Refused(QStringLiteral("Não é possível eliminar"));
    const qint64 id = s->Id();
    // Any daily class blocks the delete, past and cancelled ones included, and so does any
    // enrolment. A schedule with a history therefore stays.
    if (c.Store.Count(TDaiCla::StaticMeta, QStringLiteral("\"SchClasId\" = ?"), {id}) > 0 ||
        c.Store.Count(TSchCEnt::StaticMeta, QStringLiteral("\"SchClasId\" = ?"), {id}) > 0)
        return Refused(SchInUse(), id);
    if (!c.Store.Delete(TSchClas::StaticMeta, id)) return Refused(QStringLiteral("O registo já não existe."), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

// Daily classes by date (then id).
QByteArray SchByDate(QList<TDBObject*> aDailies) {
    // Stable, so classes that start at the same moment keep the order in which they were loaded.
    // The cast relies on the callers passing daily classes only.
    std::stable_sort(aDailies.begin(), aDailies.end(), [](const TDBObject* a, const TDBObject* b) {
        return static_cast<const TDaiCla*>(a)->ClassStart() < static_cast<const TDaiCla*>(b)->ClassStart();
    });
    return JsonOfList(aDailies);
}

QByteArray GetBySchClaExceptions(TCallContext& c) {
    TObjectArena arena;
    // An exception is a stored daily class that is cancelled or has a substitution. Rows kept with
    // neither flag, such as those SchKeepPastDays stores, do not appear.
    return SchByDate(c.Store.LoadAll(TDaiCla::StaticMeta, arena, QStringLiteral("\"SchClasId\" = ? AND (\"Canceled\" = 1 OR \"Substitution\" = 1)"),
                                     {c.Arg(0).Int}));
}

QByteArray GetAllExceptionsAfter(TCallContext& c) {
    TObjectArena arena;
    // Covers all schedules from today's midnight on and leaves out daily classes that belong to no
    // schedule.
    return SchByDate(c.Store.LoadAll(TDaiCla::StaticMeta, arena,
                                     QStringLiteral("\"SchClasId\" IS NOT NULL AND (\"Canceled\" = 1 OR \"Substitution\" = 1) AND \"ClassStart\" >= ?"),
                                     {NowOf(c.Store).DatePart().Ms()}));
}

// The daily class of a schedule's date: the stored one, or a new one made
// from the calendar's class (not saved). Null with aError when the date is
// no class of the schedule.
TDaiCla* SchDailyOf(TServerStore& aStore, qint64 aSchClasId, const QDate& aDate, TObjectArena& aArena, QString& aError) {
    // The calendar decides whether the date is a class of the schedule, so a wrong date is refused
    // before anything is made.
    const auto cls = ClassCalendar::ClassOn(aStore, aSchClasId, aDate);
    if (!cls) {
        aError = QStringLiteral("A data não corresponde a um dia desta aula.");
        return nullptr;
    }
    if (cls->DaiClaId > 0) return LoadAs<TDaiCla>(aStore, cls->DaiClaId, aArena);
    auto* s = LoadAs<TSchClas>(aStore, aSchClasId, aArena);
    if (!s) {
        aError = QStringLiteral("O horário já não existe.");
        return nullptr;
    }
    // The new object keeps an Id of 0, by which the callers tell it from a stored one. It belongs
    // to the arena and is lost unless the caller saves it.
    auto* d = aArena.Make<TDaiCla>();
    d->SetClassStart(cls->Start);
    d->SetClassEnd(cls->End);
    // The booking rules are copied, so the daily class holds its own values from then on;
    // SaveSchClas later changes only times, trainer and studio in it.
    d->SetAvailability(s->Availability());
    d->SetAvailabilityNeedConfirm(s->AvailabilityNeedConfirm());
    d->SetToleranceStart(s->ToleranceStart());
    d->SetAdvance(s->Advance());
    d->SetAdvanceNeedConfirm(s->AdvanceNeedConfirm());
    d->SetFreeNotConfirmed(s->FreeNotConfirmed());
    d->SetAdvancePriority(s->AdvancePriority());
    d->SetCancelBeforeStart(s->CancelBeforeStart());
    d->SetValueForVeryHighOccupation(s->ValueForVeryHighOccupation());
    d->SetValueForHighOccupation(s->ValueForHighOccupation());
    d->SetValueForModerateOccupation(s->ValueForModerateOccupation());
    d->SetValueForLowOccupation(s->ValueForLowOccupation());
    d->SetValueForVeryLowOccupation(s->ValueForVeryLowOccupation());
    d->SetValueForSubstitution(s->ValueForSubstitution());
    d->SetClassXId(Ref<TClassX>(aArena, TServerStore::KeyOf(s->ClassXId())));
    d->SetTrainerId(Ref<TTrainer>(aArena, TServerStore::KeyOf(s->TrainerId())));
    d->SetStudioId(Ref<TStudio>(aArena, TServerStore::KeyOf(s->StudioId())));
    d->SetSeasonId(Ref<TSeason>(aArena, TServerStore::KeyOf(s->SeasonId())));
    d->SetClubId(Ref<TClub>(aArena, TServerStore::KeyOf(s->ClubId())));
    d->SetClassDtId(Ref<TClassDt>(aArena, TServerStore::KeyOf(s->ClassDtId())));
    // This link makes the new row count as the schedule's own, both for the list of exceptions and
    // for the check before a delete.
    d->SetSchClasId(Ref<TSchClas>(aArena, aSchClasId));
    return d;
}

// CancelDailyClass (schedule, date, abort when it has valid bookings).
QByteArray CancelDailyClass(TCallContext& c) {
    TObjectArena arena;
    QString error;
    // A date that had no row yet gets one, since the cancellation needs somewhere to be stored.
    TDaiCla* d = SchDailyOf(c.Store, c.Arg(0).Int, c.Arg(1).Dt.Date(), arena, error);
    if (!d) return Refused(error);
    const bool abort = c.Arg(2).Bool;
    // Only a stored class can have bookings, so a new one skips the count. Without the abort flag
    // the bookings are annulled further down.
    if (d->Id() > 0 && abort && SchValidBookings(c.Store, d->Id()) > 0) return Refused(QStringLiteral("Existem marcações válidas para esta aula."), d->Id());
    d->SetCanceled(1);
    // The id returned here is needed next: for a class just created, the bookings could not be
    // looked up before the save.
    const qint64 id = c.Store.Save(d);
    // Every booking of the date is annulled and its member told.
    const QString className = [&] {
        // Read once for all the notices. A modality that is not found leaves the name empty and
        // does not stop the cancellation.
        auto* x = LoadAs<TClassX>(c.Store, TServerStore::KeyOf(d->ClassXId()), arena);
        return x ? x->Description() : QString();
    }();
    const TDateTime now = NowOf(c.Store);
    for (TDBObject* o : c.Store.LoadAll(TDaiClaP::StaticMeta, arena, QStringLiteral("\"DaiClaId\" = ? AND \"Canceled\" = 0"), {id})) {
        auto* p = static_cast<TDaiClaP*>(o);
        p->SetCanceled(1);
        p->SetValidTicket(0);
        c.Store.Save(p);
        const qint64 member = TServerStore::KeyOf(p->EntityId());
        // A booking without a member is annulled like the rest, but there is nobody to notify.
        if (member <= 0) continue;
        auto* n = arena.Make<TNotify>();
        n->SetNotifyDate(now);
        n->SetCreated(now);
        // The text is cut to 140 characters, so a long class name can cost the end of the
        // sentence.
        n->SetDescription(QStringLiteral("A aula de %1 de %2 foi cancelada.")
                              .arg(className, d->ClassStart().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")))
                              .left(140));
        n->SetEntityId(Ref<TEntity>(arena, member));
        n->SetClubId(Ref<TClub>(arena, TServerStore::KeyOf(d->ClubId())));
        c.Store.Save(n);
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// AddDailyClassException (schedule, trainer, date, new start, new end).
QByteArray AddDailyClassException(TCallContext& c) {
    // Gives one date another trainer, other times or both, and marks it as a substitution so that
    // later changes of the schedule leave its trainer and times alone.
    TObjectArena arena;
    QString error;
    const QDate date = c.Arg(2).Dt.Date();
    TDaiCla* d = SchDailyOf(c.Store, c.Arg(0).Int, date, arena, error);
    if (!d) return Refused(error);
    const qint64 trainer = c.Arg(1).Int;
    if (trainer <= 0 || !c.Store.ClassOf(TTrainer::StaticMeta, trainer)) return Refused(QStringLiteral("Selecione um professor"), d->Id());
    const int startMs = c.Arg(3).Dt.MsOfDay();
    const int endMs = c.Arg(4).Dt.MsOfDay();
    if (endMs <= startMs) return Refused(QStringLiteral("A hora de fim tem de ser posterior à hora de início."), d->Id());
    // Compared with what the date has now, which may already be an earlier exception and not the
    // schedule's own times.
    const bool sameTimes = d->ClassStart().MsOfDay() == startMs && d->ClassEnd().MsOfDay() == endMs;
    if (sameTimes && TServerStore::KeyOf(d->TrainerId()) == trainer) return Refused(QStringLiteral("Professor já associado à aula"), d->Id());
    // A new trainer alone is allowed on a booked class. New times are not, because members booked
    // for the old ones.
    if (!sameTimes && d->Id() > 0 && SchValidBookings(c.Store, d->Id()) > 0) return Refused(SchBooked(), d->Id());
    // The day comes from the date sent and only the time of day from the two time arguments,
    // whatever dates those carry.
    const TDateTime day = TDateTime::FromDate(date);
    d->SetClassStart(day.AddMs(startMs));
    d->SetClassEnd(day.AddMs(endMs));
    d->SetTrainerId(Ref<TTrainer>(arena, trainer));
    d->SetSubstitution(1);
    // Taken before the save, while an Id of 0 still marks a new row.
    const bool inserted = d->Id() == 0;
    const qint64 id = c.Store.Save(d);
    return ResponseRecord(true, inserted ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

// RemoveDailyClassException (daily class): the date goes back to its
// schedule. A daily class without bookings goes; one with bookings stays,
// with the schedule's trainer and times (annulled bookings stay annulled).
QByteArray RemoveDailyClassException(TCallContext& c) {
    TObjectArena arena;
    const qint64 id = c.Arg(0).Int;
    auto* d = LoadAs<TDaiCla>(c.Store, id, arena);
    if (!d) return Refused(QStringLiteral("A exceção já não existe."), id);
    // A stored daily class without either flag is not an exception and is left as it is.
    if (d->Canceled() == 0 && d->Substitution() == 0) return Refused(QStringLiteral("A aula não tem exceções."), id);
    // Counts annulled bookings too, as they still refer to this row. Only when there are none is
    // the row deleted, and the calendar then works the date out from the schedule again.
    if (c.Store.Count(TDaiClaP::StaticMeta, QStringLiteral("\"DaiClaId\" = ?"), {id}) == 0) {
        c.Store.Delete(TDaiCla::StaticMeta, id);
        return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
    }
    auto* s = LoadAs<TSchClas>(c.Store, TServerStore::KeyOf(d->SchClasId()), arena);
    if (s) {
        // The class keeps its date and takes the schedule's time of day: an exception at 19:00
        // goes back to 18:00 if the schedule says so. If the schedule is not found, times and
        // trainer stay as they are.
        const TDateTime day = d->ClassStart().DatePart();
        d->SetClassStart(day.AddMs(s->ClassStart().MsOfDay()));
        d->SetClassEnd(day.AddMs(s->ClassEnd().MsOfDay()));
        d->SetTrainerId(Ref<TTrainer>(arena, TServerStore::KeyOf(s->TrainerId())));
    }
    // Both flags are cleared, which takes the class off the exception lists. The bookings
    // themselves are not touched.
    d->SetCanceled(0);
    d->SetSubstitution(0);
    c.Store.Save(d);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// Answers with the annulled bookings of one daily class, which are also the ones that
// RemoveDailyClassException leaves annulled.
QByteArray GetCanceledTicket(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(TDaiClaP::StaticMeta, arena, QStringLiteral("\"DaiClaId\" = ? AND \"Canceled\" <> 0"),
                                      {c.Arg(0).Int}));
}

}  // namespace

VANTOR_SERVER_METHODS(Schedules) {
    using A = TAccessRule;
    // The older and newer names share one function, which tells them apart by its arguments.
    // Reading is open to the back office, while the methods that change data need the schedule
    // screen.
    aMethods.Read("TSMSchCla.GetAllSchClas2", A::BackOffice(), &GetAllSchClas);
    aMethods.Read("TSMSchCla.GetAllSchClas", A::BackOffice(), &GetAllSchClas);
    aMethods.Write("TSMSchCla.SaveUpdateWithCheckingDaiCla", A::Screen(kEditSchedules), &SaveSchClas);
    aMethods.Write("TSMSchCla.Delete", A::Screen(kEditSchedules), &DeleteSchClas);
    aMethods.Read("TSMSchCEnt.GetSchClasEntSubscribers2", A::BackOffice(), &GetSchClasEntSubscribers);
    aMethods.Read("TSMSchCEnt.GetSchClasEntSubscribers", A::BackOffice(), &GetSchClasEntSubscribers);
    aMethods.Read("TSMDaiCla.GetBySchClaExceptions", A::BackOffice(), &GetBySchClaExceptions);
    aMethods.Read("TSMDaiCla.GetAllExceptionsAfter", A::BackOffice(), &GetAllExceptionsAfter);
    aMethods.Write("TSMDaiCla.CancelDailyClass", A::Screen(kEditSchedules), &CancelDailyClass);
    aMethods.Write("TSMDaiCla.AddDailyClassException", A::Screen(kEditSchedules), &AddDailyClassException);
    aMethods.Write("TSMDaiCla.RemoveDailyClassException", A::Screen(kEditSchedules), &RemoveDailyClassException);
    aMethods.Read("TSMDaiClaP.GetCanceledTicket", A::BackOffice(), &GetCanceledTicket);
}
