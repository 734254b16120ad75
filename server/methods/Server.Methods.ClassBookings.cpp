// Class enrolments and bookings: a member's enrolments in weekly schedules,
// a trainer's classes of a day, bookings of members and guests, presences
// confirmed by the staff, booking blocks, and the remarks of a PT session.
//
// A daily class (DaiCla) is made from its schedule the first time a booking
// or a "not held" mark needs it, with the schedule's rules copied. Guests are
// booked on one hidden party of the company ("Convidado"); the views show
// them with the entity id -8888888 and their name.
//
// Every way of booking a member (BookMember) and of enrolling one
// (EnrolmentRefusal) asks the member's state first, as the door does; the
// places a class has taken are one figure of the class calendar's.

#include "Enum.Translator.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Generic.h"
#include "Server.MemberState.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace ServerKit;

namespace {

constexpr quint16 kBookPermission = 717;
constexpr quint16 kRemoveBookingPermission = 718;
constexpr quint16 kBlockBookingsPermission = 719;
constexpr quint16 kIgnoreTolerancePermission = 716;
constexpr quint16 kViewClassesPermission = 713;
constexpr quint16 kEditSessionsPermission = 2011;
constexpr qint64 kGuestViewId = -8888888;
constexpr int kBlockDays = 7;
const char* const kGuestGuid = "{VANTOR-CLASS-GUEST}";

enum TTicket : qint64 { kNotConfirmed = 0, kByMember = 1, kByStaff = 2, kByMemberAndStaff = 3 };

qint64 BookingDayStart(TDateTime aDate) { return aDate.Ms() / TDateTime::MsPerDay * TDateTime::MsPerDay; }
qint64 BookingTimeOfDay(TDateTime aDate) { return aDate.Ms() - BookingDayStart(aDate); }

// ---------------------------------------------------------------- daily classes

// The daily class of a schedule on the date's day; 0 when none exists yet.
qint64 DailyClassOf(TServerStore& aStore, qint64 aSchClasId, TDateTime aDate) {
    const qint64 day = BookingDayStart(aDate);
    return FirstKey(aStore,
                    QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"SchClasId\" = ? AND \"ClassStart\" >= ? AND \"ClassStart\" < ? "
                                   "ORDER BY \"Id\" LIMIT 1"),
                    {aSchClasId, day, day + TDateTime::MsPerDay});
}

// Makes the daily class of a schedule on a day, the schedule's rules copied.
qint64 MakeDailyClass(TServerStore& aStore, TSchClas& aSch, TDateTime aDate, TObjectArena& aArena) {
    const qint64 day = BookingDayStart(aDate);
    auto* d = aArena.Make<TDaiCla>();
    d->SetId(0);
    d->SetClassStart(TDateTime::FromMs(day + BookingTimeOfDay(aSch.ClassStart())));
    d->SetClassEnd(TDateTime::FromMs(day + BookingTimeOfDay(aSch.ClassEnd())));
    d->SetAvailability(aSch.Availability());
    d->SetAvailabilityNeedConfirm(aSch.AvailabilityNeedConfirm());
    d->SetToleranceStart(aSch.ToleranceStart());
    d->SetAdvance(aSch.Advance());
    d->SetAdvanceNeedConfirm(aSch.AdvanceNeedConfirm());
    d->SetFreeNotConfirmed(aSch.FreeNotConfirmed());
    d->SetCanceled(0);
    d->SetSubstitution(0);
    d->SetValueForHighOccupation(aSch.ValueForHighOccupation());
    d->SetValueForModerateOccupation(aSch.ValueForModerateOccupation());
    d->SetValueForLowOccupation(aSch.ValueForLowOccupation());
    d->SetValueForSubstitution(aSch.ValueForSubstitution());
    d->SetValueForVeryHighOccupation(aSch.ValueForVeryHighOccupation());
    d->SetValueForVeryLowOccupation(aSch.ValueForVeryLowOccupation());
    d->SetCancelBeforeStart(aSch.CancelBeforeStart());
    d->SetAdvancePriority(aSch.AdvancePriority());
    d->SetClassXId(aSch.ClassXId());
    d->SetTrainerId(aSch.TrainerId());
    d->SetStudioId(aSch.StudioId());
    d->SetSeasonId(aSch.SeasonId());
    d->SetClubId(aSch.ClubId());
    d->SetClassDtId(aSch.ClassDtId());
    d->SetSchClasId(&aSch);
    d->SetRecVersion(aStore.Now());
    return aStore.Save(d);
}

// The class a booking goes to; a refusal when the schedule does not exist,
// gives no class that day or the class is cancelled. Nothing is written:
// its daily class is made only once the booking is taken.
struct TBookingClass {
    std::optional<ClassCalendar::TClass> Class;
    QString Refusal;
};

TBookingClass BookingClassOf(TServerStore& aStore, qint64 aSchClasId, TDateTime aDate) {
    if (aSchClasId <= 0 || !aStore.ClassOf(TSchClas::StaticMeta, aSchClasId)) return {std::nullopt, S("O horário não existe.")};
    if (aDate.Ms() <= 0) return {std::nullopt, S("Data da aula inválida.")};
    std::optional<ClassCalendar::TClass> cls = ClassCalendar::ClassOn(aStore, aSchClasId, aDate.Date());
    if (!cls) return {std::nullopt, S("Não existe aula deste horário neste dia.")};
    if (cls->Cancelled) return {cls, S("Aula cancelada.")};
    return {cls, QString()};
}

// The daily class of a class, made (the schedule's rules copied) when missing.
qint64 DailyClassFor(TServerStore& aStore, const ClassCalendar::TClass& aClass) {
    if (aClass.DaiClaId > 0) return aClass.DaiClaId;
    TObjectArena arena;
    TSchClas* sch = LoadAs<TSchClas>(aStore, aClass.SchClasId, arena);
    return sch ? MakeDailyClass(aStore, *sch, aClass.Start, arena) : 0;
}

// A block of bookings still running on the date.
bool HasOpenBlock(TServerStore& aStore, qint64 aEntityId, TDateTime aNow) {
    return FirstKey(aStore,
                    QStringLiteral("SELECT COUNT(*) FROM \"NotSchC\" b JOIN \"Notify\" n ON n.\"Id\" = b.\"Id\" WHERE n.\"EntityId\" = ? "
                                   "AND (b.\"EndNotify\" IS NULL OR b.\"EndNotify\" >= ?)"),
                    {aEntityId, aNow.Ms()}) > 0;
}

qint64 SaveBooking(TCallContext& c, qint64 aDaiClaId, qint64 aEntityId, const QString& aGuestName, qint64 aConfirmed = kNotConfirmed) {
    TObjectArena arena;
    auto* p = arena.Make<TDaiClaP>();
    p->SetId(0);
    p->SetTicketDate(NowOf(c.Store));
    p->SetUnpaid(0);
    p->SetToleranceExceeded(0);
    p->SetOverlapTicket(0);
    p->SetAdvanceExeceeded(0);
    p->SetAvailabilityExceeded(0);
    p->SetClassTicketExceeded(0);
    p->SetOutOfSchedule(0);
    p->SetCanceled(0);
    p->SetValidTicket(1);
    p->SetConfirmedTicket(aConfirmed);
    p->SetNeedConfirmation(0);
    p->SetUnfinishedClassReached(0);
    p->SetAbsenseClassReached(0);
    p->SetNoValidAccess(0);
    p->SetFirstEnrolledClassOfDay(0);
    p->SetFirstConfirmedClassOfDay(0);
    p->SetWarning(0);
    if (!aGuestName.isEmpty()) p->SetGuestName(aGuestName);
    p->SetClassNotIncluded(0);
    p->SetMemberScoreSubmitted(0);
    p->SetEntityId(Ref<TEntity>(arena, aEntityId));
    p->SetDaiClaId(Ref<TDaiCla>(arena, aDaiClaId));
    if (c.Session && c.Session->UserXId > 0) p->SetUserXId(Ref<TUserX>(arena, c.Session->UserXId));
    p->SetRecVersion(c.Store.Now());
    return c.Store.Save(p);
}

// The party guests are booked on: one per store, hidden, made when first needed.
qint64 GuestParty(TServerStore& aStore) {
    const qint64 found = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Guid\" = ?"), {S(kGuestGuid)});
    if (found) return found;
    TObjectArena arena;
    auto* e = arena.Make<TEntity>();
    e->SetId(0);
    e->SetName(S("Convidado"));
    e->SetGuid(S(kGuestGuid));
    e->SetDisabled(1);
    e->SetEntityCreatedDate(NowOf(aStore));
    e->SetRecVersion(aStore.Now());
    return aStore.Save(e);
}

bool IsMember(TServerStore& aStore, qint64 aEntityId) {
    return aEntityId > 0 && FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" = ?"), {aEntityId}) > 0;
}

// The participants of a daily class, each made by aMake and filled, by
// name: its live bookings, and the class group's members holding their
// place without one (the class calendar's set, so the list has as many
// rows as the class's "Inscritos"). Such a row has no booking yet: its id
// is the enrolment's, negated, and it names the group in GuestName; the
// screen books the member before it acts on the row.
void PresenceRows(TServerStore& aStore, qint64 aDaiClaId, const std::function<TDaiClaPView*()>& aMake) {
    struct TRow {
        qint64 Id = 0, EntityId = 0, PhotoId = 0, PhotoRV = 0, Confirmed = kNotConfirmed;
        QString Name, GuestName, CustomCod, CellPhone, Email;
        bool Marketing = false;
    };
    QList<TRow> rows;
    const QString columns = QStringLiteral("e.\"Name\", COALESCE(m.\"PhotoId\", 0), COALESCE(ph.\"RecVersion\", 0), cu.\"CustomCod\", e.\"CellPhone\", "
                                           "e.\"MarketingPromotionsAuth\", e.\"Email\"");
    const QString parties = QStringLiteral("LEFT JOIN \"Member\" m ON m.\"Id\" = e.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" "
                                           "LEFT JOIN \"Photo\" ph ON ph.\"Id\" = m.\"PhotoId\"");
    const auto fill = [](TRow& r, TServerStore::TQuery& q, int aFrom) {
        r.Name = q.Value(aFrom).toString();
        r.PhotoId = q.Int(aFrom + 1);
        r.PhotoRV = q.Int(aFrom + 2);
        r.CustomCod = q.Value(aFrom + 3).toString();
        r.CellPhone = q.Value(aFrom + 4).toString();
        r.Marketing = q.Int(aFrom + 5) != 0;
        r.Email = q.Value(aFrom + 6).toString();
    };
    const qint64 guest = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Guid\" = ?"), {S(kGuestGuid)});
    {
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT p.\"Id\", p.\"EntityId\", p.\"ConfirmedTicket\", p.\"GuestName\", %1 FROM \"DaiClaP\" p "
                                              "JOIN \"Entity\" e ON e.\"Id\" = p.\"EntityId\" %2 WHERE p.\"DaiClaId\" = ? AND %3")
                                   .arg(columns, parties, QLatin1String(ClassCalendar::kLiveBooking)),
                               {aDaiClaId});
        // A member is one row however many live bookings she holds: the one
        // the staff confirmed, else her first.
        QHash<qint64, qsizetype> memberRow;
        while (q.Next()) {
            TRow r;
            r.Id = q.Int(0);
            r.GuestName = q.Value(3).toString();
            // A guest's booking: on the guests' party, or any booking that names a guest.
            const bool isGuest = (guest != 0 && q.Int(1) == guest) || !r.GuestName.isEmpty();
            r.EntityId = isGuest ? kGuestViewId : q.Int(1);
            r.Confirmed = q.Int(2);
            fill(r, q, 4);
            if (!isGuest) {
                const auto staff = [](qint64 aTicket) { return aTicket == kByStaff || aTicket == kByMemberAndStaff; };
                if (const auto it = memberRow.constFind(r.EntityId); it != memberRow.constEnd()) {
                    TRow& kept = rows[*it];
                    if ((staff(r.Confirmed) && !staff(kept.Confirmed)) || (staff(r.Confirmed) == staff(kept.Confirmed) && r.Id < kept.Id)) kept = r;
                    continue;
                }
                memberRow.insert(r.EntityId, rows.size());
            }
            rows << r;
        }
    }
    qint64 schClasId = 0;
    TDateTime start;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"SchClasId\", \"ClassStart\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {aDaiClaId});
        if (q.Next()) {
            schClasId = q.Int(0);
            start = TDateTime::FromMs(q.Int(1));
        }
    }
    if (const std::optional<ClassCalendar::TClass> cls = schClasId > 0 ? ClassCalendar::ClassOn(aStore, schClasId, start.Date()) : std::nullopt;
        cls && cls->DaiClaId == aDaiClaId) {
        QString group;
        {
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"Description\", \"ShortDesc\", '') FROM \"ClassDt\" WHERE \"Id\" = ?"),
                                   {cls->ClassDtId});
            if (q.Next()) group = q.Value(0).toString();
        }
        const QList<ClassCalendar::THeld> held = ClassCalendar::Taken(aStore, {*cls}).first().Held;
        for (const ClassCalendar::THeld& h : held) {
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT %1 FROM \"Entity\" e %2 WHERE e.\"Id\" = ?").arg(columns, parties), {h.EntityId});
            if (!q.Next()) continue;
            TRow r;
            r.Id = -h.EnrolmentId;
            r.EntityId = h.EntityId;
            r.GuestName = group;
            fill(r, q, 0);
            rows << r;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
        if (a.Name != b.Name) return a.Name < b.Name;
        if (a.GuestName != b.GuestName) return a.GuestName < b.GuestName;
        return a.Id < b.Id;
    });
    for (const TRow& r : rows) {
        TDaiClaPView* v = aMake();
        v->SetId(r.Id);
        v->SetEntityId(r.EntityId);
        v->SetName(r.Name);
        v->SetPhotoId(r.PhotoId);
        v->SetPhotoRV(TDateTime::FromMs(r.PhotoRV));
        v->SetConfirmedTicket(r.Confirmed);
        v->SetGuestName(r.GuestName);
        v->SetCustomCod(r.CustomCod);
        v->SetCellPhone(r.CellPhone);
        v->SetMarketingPromotionsAuth(r.Marketing);
        v->SetEmail(r.Email);
    }
}

QList<qint64> IdListArg(const TCallContext& c, int aArg) {
    QList<qint64> ids;
    if (c.Arg(aArg).Null) return ids;
    TDBJsonSerializer serializer(true);
    try {
        if (const auto list = serializer.FromJsonList<TId>(TJSONValue(c.Arg(aArg).Json)))
            for (const TId* id : *list)
                if (id && !ids.contains(id->Id())) ids << id->Id();
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    return ids;
}

// ---------------------------------------------------------------- enrolments

QByteArray SchCEntByEntity(TCallContext& c) {
    const qint64 entity = c.Arg(0).Int;
    const qint64 enabled = c.Arg(1).Int;
    QString where = QStringLiteral("\"EntityId\" = ?");
    QVariantList values{entity};
    if (enabled != kAll) {
        where += QStringLiteral(" AND \"SchClasId\" IN (SELECT \"Id\" FROM \"SchClas\" WHERE \"Enabled\" = ?)");
        values << enabled;
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 id : c.Store.Keys(Meta("TSchCEnt"), where, values)) {
        auto* e = LoadAs<TSchCEnt>(c.Store, id, arena);
        if (!e) continue;
        // The class with its modality, trainer, studio, season and group.
        const qint64 schId = e->SchClasId() ? e->SchClasId()->Id() : 0;
        if (auto* sch = LoadAs<TSchClas>(c.Store, schId, arena)) e->SetSchClasId(sch);
        rows << e;
    }
    return JsonOfList(rows);
}

// Why a member may not be enrolled in a schedule's class group: the
// schedule, the member, its state today, a repeat, the places. Empty when
// it may. Both ways of enrolling ask it.
QString EnrolmentRefusal(TServerStore& aStore, qint64 aEntityId, qint64 aSchClasId, qint64 aKeptEnrolment = 0) {
    TObjectArena arena;
    TSchClas* sch = LoadAs<TSchClas>(aStore, aSchClasId, arena);
    if (!sch) return S("O horário não existe.");
    if (!IsMember(aStore, aEntityId)) return S("O cliente não existe.");
    if (sch->Enabled() == 0) return S("Este horário não está ativo.");
    if (const QString state = ServerMemberState::BookingRefusal(aStore, aEntityId, NowOf(aStore), S("turmas")); !state.isEmpty()) return state;
    if (aStore.Count(Meta("TSchCEnt"), QStringLiteral("\"EntityId\" = ? AND \"SchClasId\" = ? AND \"Id\" <> ?"), {aEntityId, aSchClasId, aKeptEnrolment}) > 0)
        return S("O cliente já se encontra inscrito neste horário.");
    const int enrolled = ClassCalendar::GroupEnrolled(aStore, {aSchClasId}).value(aSchClasId);
    if (enrolled >= sch->Availability()) return S("Não existem vagas neste horário.");
    return QString();
}

QByteArray SubscribeScheduleClass(TCallContext& c) {
    const qint64 entity = c.Arg(0).Int;
    const qint64 schId = c.Arg(1).Int;
    if (const QString refusal = EnrolmentRefusal(c.Store, entity, schId); !refusal.isEmpty()) return Refused(refusal);
    TObjectArena arena;
    TSchClas* sch = LoadAs<TSchClas>(c.Store, schId, arena);
    auto* e = arena.Make<TSchCEnt>();
    e->SetId(0);
    e->SetStandBy(0);
    e->SetStandByDate(NowOf(c.Store));
    e->SetSchClasId(sch);
    e->SetEntityId(Ref<TEntity>(arena, entity));
    e->SetRecVersion(c.Store.Now());
    const qint64 id = c.Store.Save(e);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

// A saved enrolment is held to the same rules as SubscribeScheduleClass: a
// new one, one moved to another member or schedule, or one taken off the
// waiting list into a place must be allowed; a move onto the waiting list
// alone is not an enrolment.
QByteArray SchCEntSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TSchCEnt*>(DecodeEntity(c.Arg(0), TSchCEnt::StaticMeta, serializer));
    if (!sent) throw BadRequest(S("Falta a inscrição."));
    const qint64 entity = sent->EntityId() ? sent->EntityId()->Id() : 0;
    const qint64 schId = sent->SchClasId() ? sent->SchClasId()->Id() : 0;
    bool changes = true;
    if (sent->Id() > 0) {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"EntityId\", \"SchClasId\", \"StandBy\" FROM \"SchCEnt\" WHERE \"Id\" = ?"),
                               {sent->Id()});
        if (q.Next()) changes = q.Int(0) != entity || q.Int(1) != schId || q.Int(2) != 0;
    }
    if (changes && sent->StandBy() == 0)
        if (const QString refusal = EnrolmentRefusal(c.Store, entity, schId, sent->Id()); !refusal.isEmpty()) return Refused(refusal, sent->Id());
    return SaveAndAnswer(c, sent);
}

QByteArray UnsubscribeScheduleClass(TCallContext& c) {
    const QList<qint64> ids =
        c.Store.Keys(Meta("TSchCEnt"), QStringLiteral("\"EntityId\" = ? AND \"SchClasId\" = ?"), {c.Arg(0).Int, c.Arg(1).Int});
    if (ids.isEmpty()) return Refused(S("O cliente não está inscrito neste horário."));
    for (qint64 id : ids) c.Store.Delete(Meta("TSchCEnt"), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, ids.first());
}

// ---------------------------------------------------------------- the day's classes

QByteArray DailyClassesByTrainer(TCallContext& c) {
    const TDateTime date = c.Arg(0).Dt;
    const qint64 club = c.Arg(1).Int;
    const qint64 trainer = c.Arg(2).Int;
    const qint64 classTp = c.Arg(3).Int;
    const qint64 day = BookingDayStart(date);
    ClassCalendar::TQuery query;
    query.ClubId = club > 0 ? club : ClassCalendar::kEveryClub;
    query.From = query.To = date.Date();
    query.TrainerId = trainer > 0 ? trainer : 0;
    const QList<ClassCalendar::TClass> classes = ClassCalendar::Classes(c.Store, query);

    // What the rows show, read once for the whole day.
    struct TModality {
        QString Description, Color;
        qint64 ClassTpId = 0;
    };
    QHash<qint64, TModality> modalities;
    {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"Id\", \"Description\", \"DisplayColor\", \"ClassTpId\" FROM \"ClassX\""));
        while (q.Next()) modalities.insert(q.Int(0), {q.Value(1).toString(), q.Value(2).toString(), q.Int(3)});
    }
    QHash<qint64, QString> studios, trainers;
    {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"Id\", \"Description\" FROM \"Studio\""));
        while (q.Next()) studios.insert(q.Int(0), q.Value(1).toString());
    }
    {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT e.\"Id\", e.\"Name\" FROM \"Trainer\" t JOIN \"Entity\" e ON e.\"Id\" = t.\"Id\""));
        while (q.Next()) trainers.insert(q.Int(0), q.Value(1).toString());
    }
    QHash<qint64, qint64> confirmed;  // daily class: presences confirmed by staff
    {
        // A member once, however many of her bookings were confirmed; each guest counts.
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT p.\"DaiClaId\", COUNT(DISTINCT CASE WHEN COALESCE(p.\"GuestName\", '') = '' "
                                                      "THEN p.\"EntityId\" ELSE -p.\"Id\" END) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                                      "WHERE d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? AND p.\"Canceled\" = 0 "
                                                      "AND p.\"ConfirmedTicket\" IN (2, 3) GROUP BY p.\"DaiClaId\""),
                               {day, day + TDateTime::MsPerDay});
        while (q.Next()) confirmed.insert(q.Int(0), q.Int(1));
    }
    // "Inscritos": the places taken, the set the participants list shows and "Aula completa." reads.
    const QList<ClassCalendar::TTaken> taken = ClassCalendar::Taken(c.Store, classes);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qsizetype i = 0; i < classes.size(); ++i) {
        const ClassCalendar::TClass& k = classes.at(i);
        const TModality m = modalities.value(k.ClassXId);
        if (classTp != kAll && classTp > 0 && m.ClassTpId != classTp) continue;
        auto* v = arena.Make<TSchClaView>();
        v->SetId(k.SchClasId);
        v->SetSchClasId(k.SchClasId);
        v->SetDaiClaId(k.DaiClaId);
        v->SetClassStart(k.Start);
        v->SetClassEnd(k.End);
        v->SetClassXDescription(m.Description);
        v->SetClassXDisplayColor(m.Color);
        v->SetAvailability(k.Availability);
        v->SetTrainerId(k.TrainerId);
        v->SetTrainerName(trainers.value(k.TrainerId));
        v->SetStudio(studios.value(k.StudioId));
        v->SetSubscriberCount(taken.at(i).Total());
        v->SetConfirmedCount(confirmed.value(k.DaiClaId));
        v->SetClassTpId(m.ClassTpId);
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray CreateEmptyDaiCla(TCallContext& c) {
    const qint64 schId = c.Arg(0).Int;
    const TDateTime date = c.Arg(1).Dt;
    TObjectArena arena;
    TSchClas* sch = LoadAs<TSchClas>(c.Store, schId, arena);
    if (!sch) return Refused(S("O horário não existe."));
    if (date.Ms() <= 0) return Refused(S("Data da aula inválida."));
    const std::optional<ClassCalendar::TClass> cls = ClassCalendar::ClassOn(c.Store, schId, date.Date());
    if (!cls) return Refused(S("Não existe aula deste horário neste dia."));
    if (cls->DaiClaId > 0 || DailyClassOf(c.Store, schId, date) != 0) return Refused(S("A aula deste dia já existe."));
    const qint64 id = MakeDailyClass(c.Store, *sch, date, arena);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

// ---------------------------------------------------------------- bookings

// A member's booking of a class: one gate for every way of booking (the
// trainer's day, the forced booking after the staff's question, the apps).
// A forced booking overrides what staff may decide once they have asked:
// the member's state, a class already over (taken as a presence), a block
// of bookings, a full class. The rest refuses whatever the call.
enum class TBookingForce { No, Asked };

struct TBookingOutcome {
    bool Success = false;
    qint64 Id = 0;
    qint64 DaiClaId = 0;
    QString Message;
};

TBookingOutcome BookMember(TCallContext& c, qint64 aEntityId, qint64 aSchClasId, TDateTime aDate, TBookingForce aForce) {
    if (!IsMember(c.Store, aEntityId)) return {false, 0, 0, S("O cliente não existe.")};
    const TBookingClass target = BookingClassOf(c.Store, aSchClasId, aDate);
    const qint64 known = target.Class ? target.Class->DaiClaId : 0;
    if (!target.Refusal.isEmpty()) return {false, 0, known, target.Refusal};
    const ClassCalendar::TClass& cls = *target.Class;
    const ClassCalendar::TPlace place = ClassCalendar::PlaceFor(c.Store, cls, aEntityId);
    if (place == ClassCalendar::TPlace::Booked) return {false, 0, known, S("O cliente já tem marcação nesta aula.")};

    const TDateTime now = NowOf(c.Store);
    const bool over = cls.End <= now;
    QStringList reasons;
    // The state the member is in when the class is given (now, for one under way).
    if (const QString state = ServerMemberState::BookingRefusal(c.Store, aEntityId, over ? cls.Start : std::max(cls.Start, now), S("aulas")); !state.isEmpty())
        reasons << state;
    if (over) reasons << S("A aula já terminou: o cliente só pode ser registado como presença.");
    if (HasOpenBlock(c.Store, aEntityId, now)) reasons << S("O cliente tem as reservas bloqueadas.");
    // A member of the class group holding a place takes it up.
    if (place == ClassCalendar::TPlace::Full) reasons << S("Aula completa.");
    if (!reasons.isEmpty() && aForce == TBookingForce::No) return {false, 0, known, reasons.join(QLatin1Char(' '))};

    const qint64 daily = DailyClassFor(c.Store, cls);
    if (daily <= 0) return {false, 0, 0, S("Não existe aula deste horário neste dia.")};
    // A class already over takes the member as present, confirmed by the staff who asked.
    const qint64 id = SaveBooking(c, daily, aEntityId, QString(), over ? kByStaff : kNotConfirmed);
    return {true, id, daily, over ? S("A presença foi registada.") : QString()};
}

QByteArray BookingAnswer(const TBookingOutcome& o) {
    return o.Success ? ResponseRecord(true, TSysCRUDOperation::PInserted, o.Id, o.Message) : Refused(o.Message);
}

QByteArray BookedBy(TCallContext& c, TBookingForce aForce) { return BookingAnswer(BookMember(c, c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Dt, aForce)); }

// Take2, Take, TakeMember (the members' app sends its own copy of the
// class's limits: the server's rules decide).
QByteArray TakeMember(TCallContext& c) { return BookedBy(c, TBookingForce::No); }
// TakeBruteForce2, TakeBruteForce: called only after the trainer's screen
// asked ("Confirmar marcação?", with the refusal's reasons) and the person
// said yes.
QByteArray TakeAsked(TCallContext& c) { return BookedBy(c, TBookingForce::Asked); }

// A full class takes the member on its waiting list; one with places books.
QByteArray TakeWaitingList(TCallContext& c) {
    const qint64 entity = c.Arg(0).Int;
    const TBookingOutcome o = BookMember(c, entity, c.Arg(1).Int, c.Arg(2).Dt, TBookingForce::No);
    if (o.Success || o.Message != S("Aula completa.")) return BookingAnswer(o);
    const TBookingClass target = BookingClassOf(c.Store, c.Arg(1).Int, c.Arg(2).Dt);
    if (!target.Class) return Refused(target.Refusal);
    const qint64 daily = DailyClassFor(c.Store, *target.Class);
    if (FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"DaiClaW\" WHERE \"DaiClaId\" = ? AND \"EntityId\" = ? AND \"ClassWaitingListId\" = 0"),
                 {daily, entity}) > 0)
        return Refused(S("O cliente já está na lista de espera desta aula."));
    TObjectArena arena;
    auto* w = arena.Make<TDaiClaW>();
    w->SetId(0);
    w->SetTicketDate(NowOf(c.Store));
    w->SetClassWaitingListId(0);
    w->SetDaiClaId(Ref<TDaiCla>(arena, daily));
    w->SetEntityId(Ref<TEntity>(arena, entity));
    if (c.Session && c.Session->UserXId > 0) w->SetUserXId(Ref<TUserX>(arena, c.Session->UserXId));
    w->SetRecVersion(c.Store.Now());
    const qint64 id = c.Store.Save(w);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id, S("Aula completa: o cliente ficou na lista de espera."));
}

// The trainers' app: the verdict with the class's participants as they stand.
QByteArray MobileBookingAnswer(TCallContext& c, const TBookingOutcome& o) {
    TResponseForMobile_TDaiClaPViewList answer;
    answer.SetId(qint32(o.Id));
    answer.SetSuccess(o.Success);
    answer.SetMessageX(o.Message);
    if (o.DaiClaId > 0) PresenceRows(c.Store, o.DaiClaId, [&answer] { return answer.Data().Own(std::make_unique<TDaiClaPView>()); });
    return JsonOf(&answer);
}

QByteArray TakeForMobile(TCallContext& c) { return MobileBookingAnswer(c, BookMember(c, c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Dt, TBookingForce::No)); }
QByteArray TakeAskedForMobile(TCallContext& c) {
    return MobileBookingAnswer(c, BookMember(c, c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Dt, TBookingForce::Asked));
}

QByteArray TakeTicketGuest(TCallContext& c) {
    const QString name = c.Arg(2).Text.trimmed();
    if (name.isEmpty()) return Refused(S("Indique o nome do convidado."));
    if (name.size() > 60) return Refused(S("O nome do convidado não pode ter mais de 60 caracteres."));
    const TBookingClass target = BookingClassOf(c.Store, c.Arg(0).Int, c.Arg(1).Dt);
    if (!target.Refusal.isEmpty()) return Refused(target.Refusal);
    if (ClassCalendar::PlaceFor(c.Store, *target.Class, 0) == ClassCalendar::TPlace::Full) return Refused(S("Aula completa."));
    const qint64 daily = DailyClassFor(c.Store, *target.Class);
    if (daily <= 0) return Refused(S("Não existe aula deste horário neste dia."));
    const qint64 id = SaveBooking(c, daily, GuestParty(c.Store), name);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

QByteArray CancelBruteForce(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    const qint64 found = FirstKey(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" WHERE \"Id\" = ? AND \"Canceled\" = 0"), {id});
    if (!found) return Refused(S("A marcação não existe ou já foi anulada."), id);
    c.Store.Run(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"Canceled\" = 1, \"ValidTicket\" = 0, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                {c.Store.Now().Ms(), id});
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// Moves each listed booking between the confirmations: confirming adds the
// staff's (none -> staff, member -> member and staff), removing takes it away.
QByteArray MoveConfirmations(TCallContext& c, bool aConfirm) {
    const QList<qint64> ids = IdListArg(c, 0);
    const qint64 check = c.Arg(1).Int;
    if (check == 0) RequireScreen(c, kIgnoreTolerancePermission);
    const qint64 today = BookingDayStart(NowOf(c.Store));
    for (qint64 id : ids) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT p.\"ConfirmedTicket\", d.\"ClassEnd\" FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON "
                                                  "d.\"Id\" = p.\"DaiClaId\" WHERE p.\"Id\" = ? AND p.\"Canceled\" = 0"),
                                   {id});
        const bool found = q.next();
        const qint64 ticket = found ? q.value(0).toLongLong() : 0;
        const qint64 classEnd = found ? q.value(1).toLongLong() : 0;
        q.finish();
        if (!found) return Refused(S("A marcação %1 não existe ou foi anulada.").arg(id), id);
        if (check != 0 && classEnd < today) return Refused(S("O tempo máximo para confirmação de presenças foi ultrapassado."), id);
        qint64 next = ticket;
        if (aConfirm) next = ticket == kByMember ? kByMemberAndStaff : ticket == kNotConfirmed ? kByStaff : ticket;
        else next = ticket == kByMemberAndStaff ? kByMember : ticket == kByStaff ? kNotConfirmed : ticket;
        if (next != ticket)
            c.Store.Run(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                        {next, c.Store.Now().Ms(), id});
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, ids.isEmpty() ? 0 : ids.first());
}

QByteArray ConfirmTicketList(TCallContext& c) { return MoveConfirmations(c, true); }
QByteArray CancelConfirmedTicketList(TCallContext& c) { return MoveConfirmations(c, false); }

QByteArray Presences(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    PresenceRows(c.Store, c.Arg(0).Int, [&] {
        auto* v = arena.Make<TDaiClaPView>();
        rows << v;
        return v;
    });
    return JsonOfList(rows);
}

// A block of future bookings for each listed member (guests and other
// parties are left out), running for a week from now.
QByteArray AddNotSchCToMemberList(TCallContext& c) {
    const QList<qint64> ids = IdListArg(c, 0);
    const TDateTime now = NowOf(c.Store);
    int blocked = 0;
    for (qint64 id : ids) {
        if (!IsMember(c.Store, id)) continue;
        TObjectArena arena;
        auto* n = arena.Make<TNotSchC>();
        n->SetId(0);
        n->SetNotifTpId(0);
        n->SetStNotifId(0);
        n->SetNotifyDate(now);
        n->SetDescription(S("Reservas de aulas bloqueadas"));
        n->SetCreated(now);
        n->SetEntityActionId(0);
        n->SetPush(0);
        n->SetCustomized(0);
        n->SetEntityId(Ref<TEntity>(arena, id));
        if (c.Session && c.Session->UserXId > 0) n->SetUserXId(Ref<TUserX>(arena, c.Session->UserXId));
        n->SetEndNotify(TDateTime::FromMs(now.Ms() + kBlockDays * TDateTime::MsPerDay));
        n->SetRecVersion(c.Store.Now());
        c.Store.Save(n);
        ++blocked;
    }
    if (blocked == 0) return Refused(S("Nenhum cliente para bloquear."));
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0);
}

// ---------------------------------------------------------------- PT sessions

QByteArray SetSessioXRemarks(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    // Sent percent-encoded, so that a "%" arrives as typed.
    const QString remarks = QString::fromUtf8(QByteArray::fromPercentEncoding(c.Arg(1).Text.toUtf8()));
    if (remarks.size() > 60) return Refused(S("As notas não podem ter mais de 60 caracteres."), id);
    if (!c.Store.ClassOf(Meta("TSessioX"), id)) return Refused(S("A sessão não existe."), id);
    c.Store.Run(QStringLiteral("UPDATE main.\"SessioX\" SET \"Remarks\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                {remarks.isEmpty() ? QVariant() : QVariant(remarks), c.Store.Now().Ms(), id});
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// A PT session with what its detail shows two links away: the member's
// club and the plan of the quota (a plain read stops one link from the
// session).
QByteArray SessioXGet(TCallContext& c) {
    TObjectArena arena;
    auto* session = LoadAs<TSessioX>(c.Store, c.Arg(0).Int, arena);
    if (!session) return "null";
    if (TMember* member = session->MemberId())
        if (const qint64 club = FirstKey(c.Store, QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {member->Id()}))
            member->SetClubId(LoadAs<TClub>(c.Store, club, arena));
    if (TPerPay* quota = session->PerPayId())
        if (const qint64 plan = FirstKey(c.Store, QStringLiteral("SELECT \"PerProdId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota->Id()}))
            quota->SetPerProdId(LoadAs<TPerProd>(c.Store, plan, arena));
    return JsonOf(session);
}

}  // namespace

VANTOR_SERVER_METHODS(ClassBookings) {
    using A = TAccessRule;
    aMethods.Read("TSMSchCEnt.GetByEntity", A::BackOffice(), &SchCEntByEntity);
    aMethods.Write("TSMSchCEnt.SubscribeScheduleClass", A::Screen(kEditMembers), &SubscribeScheduleClass);
    aMethods.Write("TSMSchCEnt.UnsubscribeScheduleClass", A::Screen(kEditMembers), &UnsubscribeScheduleClass);
    aMethods.Read("TSMDaiCla.GetDailyClassesByTrainer2", A::Screen(kViewClassesPermission), &DailyClassesByTrainer);
    aMethods.Write("TSMDaiCla.CreateEmptyDaiCla", A::Screen(kViewClassesPermission), &CreateEmptyDaiCla);
    aMethods.Write("TSMSchCEnt.SaveUpdate", A::Screen(kEditMembers), &SchCEntSaveUpdate);
    // Every way of booking a member goes through one gate (BookMember).
    aMethods.Write("TSMClassTicket.Take2", A::Screen(kBookPermission), &TakeMember);
    aMethods.Write("TSMClassTicket.Take", A::Screen(kBookPermission), &TakeMember);
    aMethods.Write("TSMClassTicket.TakeMember", A::Screen(kBookPermission), &TakeMember);
    aMethods.Write("TSMClassTicket.TakeWaitingList", A::Screen(kBookPermission), &TakeWaitingList);
    aMethods.Write("TSMClassTicket.TakeForMobile", A::Screen(kBookPermission), &TakeForMobile);
    aMethods.Write("TSMClassTicket.TakeBruteForce2", A::Screen(kBookPermission), &TakeAsked);
    aMethods.Write("TSMClassTicket.TakeBruteForce", A::Screen(kBookPermission), &TakeAsked);
    aMethods.Write("TSMClassTicket.TakeBruteForceForMobile", A::Screen(kBookPermission), &TakeAskedForMobile);
    aMethods.Write("TSMClassTicket.TakeTicketGuest", A::Screen(kBookPermission), &TakeTicketGuest);
    aMethods.Write("TSMClassTicket.CancelBruteForce", A::Screen(kRemoveBookingPermission), &CancelBruteForce);
    aMethods.Write("TSMClassTicket.ConfirmTicketListByTrainer", A::BackOffice(), &ConfirmTicketList);
    aMethods.Write("TSMClassTicket.CancelConfirmedTicketListByTrainer", A::BackOffice(), &CancelConfirmedTicketList);
    aMethods.Read("TSMDaiClaP.GetPresences", A::BackOffice(), &Presences);
    aMethods.Write("TSMNotSchC.AddNotSchCToMemberList", A::Screen(kBlockBookingsPermission), &AddNotSchCToMemberList);
    aMethods.Write("TSMSessioX.SetRemarks", A::Screen(kEditSessionsPermission), &SetSessioXRemarks);
    aMethods.Read("TSMSessioX.Get", A::BackOffice(), &SessioXGet);
}
