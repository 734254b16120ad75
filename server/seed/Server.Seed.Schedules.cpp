// The group-class timetable of the demo: weekly schedules in both clubs (a
// modality with its own colour and ones without, a class group with an
// abbreviation, an inactive schedule, an online one, the inactive one of the
// trainer who left), the daily classes of the week of 5 January 2026 with bookings in
// every state and a guest, a cancelled date with its bookings annulled, a
// substitution, a day the first club is closed, and class-group enrolments
// (one group full).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <algorithm>

using namespace ServerKit;

namespace {

TDateTime SchedTime(int aHour, int aMinute) { return TDateTime::FromTime(aHour, aMinute); }
// A day of the seed's week, written as in the week of 5 January 2026.
TDateTime SchedOn(const TServerStore& aStore, int aDay, int aHour, int aMinute) { return SeedDate(aStore, 2026, 1, aDay, aHour, aMinute); }

qint64 SchedKey(TServerStore& aStore, const char* aTable, const char* aColumn, const char* aValue) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"Id\" LIMIT 1").arg(S(aTable), S(aColumn)),
                    {S(aValue)});
}

}  // namespace

VANTOR_SERVER_SEED(Schedules) {
    TObjectArena arena;
    const qint64 centro = SchedKey(aStore, "Club", "Name", "Clube Centro");
    const qint64 norte = SchedKey(aStore, "Club", "Name", "Clube Norte");
    const qint64 season =
        FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Season\" WHERE \"Description\" = ? ORDER BY \"Id\" LIMIT 1"),
                 {SeedSeasonName(aStore)});
    const qint64 studio1 = SchedKey(aStore, "Studio", "Description", "Estúdio 1");
    const qint64 cyclingRoom = SchedKey(aStore, "Studio", "Description", "Sala de Cycling");
    const qint64 pool = SchedKey(aStore, "Studio", "Description", "Piscina");
    const qint64 hall = SchedKey(aStore, "Studio", "Description", "Sala Polivalente");
    const qint64 pilates = SchedKey(aStore, "ClassX", "Description", "Pilates");
    const qint64 cycling = SchedKey(aStore, "ClassX", "Description", "Cycling");
    const qint64 pump = SchedKey(aStore, "ClassX", "Description", "Barra Total");
    const qint64 step = SchedKey(aStore, "ClassX", "Description", "Step");
    const qint64 groupA = SchedKey(aStore, "ClassDt", "Description", "Turma A");
    const qint64 senior = SchedKey(aStore, "ClassDt", "Description", "Turma Sénior");
    const qint64 bruno = SchedKey(aStore, "Entity", "Name", "Bruno Treinador");
    const qint64 carlos = SchedKey(aStore, "Entity", "Name", "Carlos Coordenador");
    const qint64 gabriel = SchedKey(aStore, "Entity", "Name", "Gabriel Antigo");
    qint64 isabel = SchedKey(aStore, "Entity", "Name", "Isabel Renovação");
    if (isabel <= 0) isabel = carlos;
    if (centro <= 0 || norte <= 0 || season <= 0 || studio1 <= 0 || pilates <= 0 || bruno <= 0 || carlos <= 0) return;

    // Cycling keeps a colour of its own; the others take the colour of their initials.
    aStore.Run(QStringLiteral("UPDATE main.\"ClassX\" SET \"DisplayColor\" = '#E53935' WHERE \"Id\" = ?"), {cycling}).finish();
    aStore.Run(QStringLiteral("UPDATE main.\"ClassDt\" SET \"ShortDesc\" = 'TA' WHERE \"Id\" = ?"), {groupA}).finish();
    aStore.Run(QStringLiteral("UPDATE main.\"ClassDt\" SET \"ShortDesc\" = 'SEN' WHERE \"Id\" = ?"), {senior}).finish();

    struct TRow {
        int DayWkId, FromH, FromM, ToH, ToM;
        qint64 ClassX, Studio, Trainer, Club, Group;
        int Places, Enabled, Online;
        const char* Link;
    };
    const TRow rows[] = {
        {2, 9, 0, 9, 50, pilates, studio1, bruno, centro, groupA, 3, 1, 0, nullptr},        // 0 over its places
        {2, 18, 0, 18, 45, cycling, cyclingRoom, bruno, centro, 0, 20, 1, 0, nullptr},      // 1 every booking state
        {3, 10, 0, 10, 50, pilates, studio1, bruno, centro, 0, 12, 1, 0, nullptr},         // 2 cancelled on the 6th
        {4, 19, 0, 19, 50, pump, studio1, bruno, centro, 0, 15, 1, 0, nullptr},            // 3
        {5, 18, 0, 18, 45, cycling, cyclingRoom, bruno, centro, 0, 20, 1, 0, nullptr},      // 4 the club closes on the 8th
        {6, 12, 30, 13, 20, pump, studio1, bruno, centro, 0, 15, 1, 0, nullptr},           // 5 substituted on the 9th
        {7, 10, 0, 10, 45, pilates, hall, bruno, centro, 0, 30, 1, 1, "https://meet.demo.vantor/pilates"},  // 6 online
        {1, 11, 0, 11, 50, step > 0 ? step : pump, studio1, bruno, centro, 0, 10, 0, 0, nullptr},          // 7 inactive
        {2, 8, 0, 8, 50, pilates, pool, carlos, norte, 0, 10, 1, 0, nullptr},              // 8
        {5, 17, 0, 17, 45, cycling, pool, carlos, norte, senior, 8, 1, 0, nullptr},        // 9 open on the 8th
        {6, 19, 0, 19, 50, pump, pool, carlos, norte, 0, 12, 1, 0, nullptr},               // 10
        // 11 the trainer who left: his class is no longer given.
        {7, 9, 0, 9, 50, pump, studio1, gabriel > 0 ? gabriel : bruno, centro, 0, 15, 0, 0, nullptr},
    };
    QList<TSchClas*> schedules;
    for (const TRow& r : rows) {
        auto* s = arena.Make<TSchClas>();
        s->SetDayWkId(r.DayWkId);
        s->SetClassStart(SchedTime(r.FromH, r.FromM));
        s->SetClassEnd(SchedTime(r.ToH, r.ToM));
        s->SetAvailability(r.Places);
        s->SetAvailabilityNeedConfirm(r.Places);
        s->SetAdvance(2880);
        s->SetAdvancePriority(4320);
        s->SetCancelBeforeStart(60);
        s->SetToleranceStart(10);
        s->SetEnabled(r.Enabled);
        s->SetOnlineLink(r.Online);
        if (r.Link) s->SetLink(S(r.Link));
        s->SetValueForVeryHighOccupation(25);
        s->SetValueForHighOccupation(22.5);
        s->SetValueForModerateOccupation(20);
        s->SetValueForLowOccupation(17.5);
        s->SetValueForVeryLowOccupation(15);
        s->SetTrainerId(Ref<TTrainer>(arena, r.Trainer));
        s->SetStudioId(Ref<TStudio>(arena, r.Studio));
        s->SetSeasonId(Ref<TSeason>(arena, season));
        s->SetClassXId(Ref<TClassX>(arena, r.ClassX));
        s->SetClubId(Ref<TClub>(arena, r.Club));
        s->SetClassDtId(Ref<TClassDt>(arena, r.Group));
        aStore.Save(s);
        schedules << s;
    }

    // The first club is closed on Thursday 8 January (stock-taking).
    auto* closed = arena.Make<TClosDay>();
    closed->SetDescription(QStringLiteral("Inventário"));
    closed->SetStartClosed(SeedDate(aStore, 2026, 1, 8));
    closed->SetEndClosed(SeedDate(aStore, 2026, 1, 8));
    closed->SetEnabled(1);
    closed->SetCloseTyId(int(TCloseType::ctUnique));
    closed->SetClubId(Ref<TClub>(arena, centro));
    aStore.Save(closed);

    // Daily classes of the week, as made for their bookings.
    auto daily = [&](TSchClas* aSchedule, TDateTime aStart, TDateTime aEnd, qint64 aTrainer, int aCanceled, int aSubstitution) {
        auto* d = arena.Make<TDaiCla>();
        d->SetClassStart(aStart);
        d->SetClassEnd(aEnd);
        d->SetAvailability(aSchedule->Availability());
        d->SetAvailabilityNeedConfirm(aSchedule->AvailabilityNeedConfirm());
        d->SetToleranceStart(aSchedule->ToleranceStart());
        d->SetAdvance(aSchedule->Advance());
        d->SetAdvancePriority(aSchedule->AdvancePriority());
        d->SetCancelBeforeStart(aSchedule->CancelBeforeStart());
        d->SetCanceled(aCanceled);
        d->SetSubstitution(aSubstitution);
        d->SetValueForVeryHighOccupation(aSchedule->ValueForVeryHighOccupation());
        d->SetValueForHighOccupation(aSchedule->ValueForHighOccupation());
        d->SetValueForModerateOccupation(aSchedule->ValueForModerateOccupation());
        d->SetValueForLowOccupation(aSchedule->ValueForLowOccupation());
        d->SetValueForVeryLowOccupation(aSchedule->ValueForVeryLowOccupation());
        d->SetClassXId(Ref<TClassX>(arena, TServerStore::KeyOf(aSchedule->ClassXId())));
        d->SetTrainerId(Ref<TTrainer>(arena, aTrainer));
        d->SetStudioId(Ref<TStudio>(arena, TServerStore::KeyOf(aSchedule->StudioId())));
        d->SetSeasonId(Ref<TSeason>(arena, season));
        d->SetClubId(Ref<TClub>(arena, TServerStore::KeyOf(aSchedule->ClubId())));
        d->SetSchClasId(aSchedule);
        d->SetClassDtId(Ref<TClassDt>(arena, TServerStore::KeyOf(aSchedule->ClassDtId())));
        aStore.Save(d);
        return d;
    };
    auto sameTimes = [&](TSchClas* aSchedule, int aDay, int aCanceled = 0) {
        const TDateTime day = SeedDate(aStore, 2026, 1, aDay);
        return daily(aSchedule, day.AddMs(aSchedule->ClassStart().MsOfDay()), day.AddMs(aSchedule->ClassEnd().MsOfDay()),
                     TServerStore::KeyOf(aSchedule->TrainerId()), aCanceled, 0);
    };

    QList<qint64> members;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 8"));
        while (q.next()) members << q.value(0).toLongLong();
        q.finish();
    }
    enum TState { Confirmed, ByMember, NotConfirmed, NeedsConfirmation, Cancelled, Guest, Annulled };
    auto ticket = [&](TDaiCla* aClass, qint64 aMember, TState aState) {
        // A booking that stands takes a place as the booking gate gives it.
        if (aState != Cancelled && aState != Annulled && !SeedBookingFits(aStore, aClass->Id(), aState == Guest ? 0 : aMember)) return;
        auto* p = arena.Make<TDaiClaP>();
        // Booked the day before, or by now for a class still to come.
        p->SetTicketDate(std::min(aClass->ClassStart().AddDays(-1), aStore.Now()));
        p->SetValidTicket(aState == Cancelled || aState == Annulled ? 0 : 1);
        p->SetCanceled(aState == Cancelled || aState == Annulled ? 1 : 0);
        // The staff confirms a presence at the class: one still to come holds
        // the members' own confirmations only.
        const bool held = aClass->ClassStart() <= aStore.Now();
        p->SetConfirmedTicket(aState == Confirmed          ? int(held ? TConfirmedTicket::ctkMemberAndStaff : TConfirmedTicket::ctkMember)
                              : aState == ByMember         ? int(TConfirmedTicket::ctkMember)
                              : aState == Guest && held    ? int(TConfirmedTicket::ctkStaff)
                                                           : int(TConfirmedTicket::ctkNotConfirmed));
        p->SetNeedConfirmation(aState == NeedsConfirmation ? 1 : 0);
        if (aState == Guest) p->SetGuestName(QStringLiteral("Convidado de Teste"));
        p->SetEntityId(Ref<TEntity>(arena, aMember));
        p->SetDaiClaId(aClass);
        aStore.Save(p);
    };

    // Monday's cycling: a booking in every state and a guest.
    TDaiCla* mondayCycling = sameTimes(schedules[1], 5);
    // Monday's pilates of the class group.
    TDaiCla* mondayPilates = sameTimes(schedules[0], 5);
    // Tuesday's pilates cancelled, its bookings annulled.
    TDaiCla* tuesdayCancelled = sameTimes(schedules[2], 6, 1);
    // Wednesday's Barra Total with bookings (a change of its times asks first).
    TDaiCla* wednesdayPump = sameTimes(schedules[3], 7);
    // Friday's Barra Total given by another trainer, half an hour later.
    daily(schedules[5], SchedOn(aStore, 9, 13, 0), SchedOn(aStore, 9, 13, 50), isabel, 0, 1);
    if (members.size() >= 6) {
        const TState states[] = {Confirmed, ByMember, NotConfirmed, NeedsConfirmation, Cancelled, Guest};
        for (int i = 0; i < 6; ++i) ticket(mondayCycling, members[i], states[i]);
        ticket(mondayPilates, members[0], Confirmed);
        ticket(mondayPilates, members[1], NotConfirmed);
        for (int i = 2; i < 5; ++i) ticket(tuesdayCancelled, members[i], Annulled);
        ticket(wednesdayPump, members[3], Confirmed);
        ticket(wednesdayPump, members[4], NotConfirmed);
    }

    // Class-group enrolments: the three-place group filled (a fourth member
    // finds no place, as the enrolment's gate says); two in the seniors.
    auto enrol = [&](TSchClas* aSchedule, qint64 aMember) {
        if (ClassCalendar::GroupEnrolled(aStore, {aSchedule->Id()}).value(aSchedule->Id()) >= aSchedule->Availability()) return;
        auto* e = arena.Make<TSchCEnt>();
        e->SetStandBy(0);
        e->SetStandByDate(SeedDate(aStore, 2025, 9, 1));
        e->SetSchClasId(aSchedule);
        e->SetEntityId(Ref<TEntity>(arena, aMember));
        aStore.Save(e);
    };
    for (int i = 0; i < qMin(4, int(members.size())); ++i) enrol(schedules[0], members[i]);
    for (int i = 4; i < qMin(6, int(members.size())); ++i) enrol(schedules[9], members[i]);
}
