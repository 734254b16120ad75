// The classes dashboard's four weeks up to the seed's day: more modalities
// and trainers than the tab's charts show without scrolling, each weekly
// class held with bookings confirmed and not, cancelled ones, refused
// attempts, a guest, the members' ratings, a cancelled date and a
// substitution; occupancies in every band (the bands are the shell's).

#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

using namespace ServerKit;

namespace {

// Gives the lowest Id whose column equals the value; callers take zero or less as missing. Table
// and column names are spliced into the SQL text and only the value is bound, so those two must
// stay literals from the code.
qint64 ClassesDashKey(TServerStore& aStore, const char* aTable, const char* aColumn, const QString& aValue) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"Id\" LIMIT 1").arg(S(aTable), S(aColumn)),
                    {aValue});
}

}  // namespace

// Builds from the bottom up: rows made elsewhere are looked up, then modalities, trainers and
// weekly schedules are saved, and last each schedule is walked day by day to store its held
// classes with their tickets. Each stage uses the keys the one before it returned.
VANTOR_SERVER_SEED(ClassesDashboard) {
    TObjectArena arena;
    const qint64 centro = ClassesDashKey(aStore, "Club", "Name", QStringLiteral("Clube Centro"));
    const qint64 season = ClassesDashKey(aStore, "Season", "Description", SeedSeasonName(aStore));
    const qint64 studio = ClassesDashKey(aStore, "Studio", "Description", QStringLiteral("Sala Polivalente"));
    const QList<qint64> kinds = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"ClassTp\" ORDER BY \"Id\""));
    const qint64 bruno = ClassesDashKey(aStore, "Entity", "Name", QStringLiteral("Bruno Treinador"));
    const qint64 pilates = ClassesDashKey(aStore, "ClassX", "Description", QStringLiteral("Pilates"));
    QList<qint64> members;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"GenderId\" IN (0, 1) ORDER BY \"Id\" LIMIT 60"));
        while (q.next()) members << q.value(0).toLongLong();
        // The query object is the store's, taken by reference, so the read is closed before the
        // saves below begin.
        q.finish();
    }
    // Checked before the first save, so a missing row leaves nothing half made. Thirty members is
    // also the largest booking below: Saturday's 30 places at share 1.0. With fewer, the
    // wrap-around would pick the same member twice for one class.
    if (centro <= 0 || season <= 0 || studio <= 0 || kinds.isEmpty() || bruno <= 0 || pilates <= 0 || members.size() < 30) return;

    // Modalities of the tab beside the timetable's (one of the special kind).
    QList<qint64> modalities;
    // The order counts: the timetable below picks modalities by index, and the ClassPresences seed
    // finds these classes by the same five descriptions. A name changed here has to change there
    // too.
    const char* const names[] = {"Ioga", "Ritmo Latino", "Aqua Fitness Kids", "Spin Class", "Combate Cardio"};
    for (int i = 0; i < 5; ++i) {
        auto* c = arena.Make<TClassX>();
        c->SetDescription(S(names[i]));
        c->SetIntroduction(QStringLiteral("Aula de %1").arg(S(names[i])));
        c->SetIntensityId(1 + i % 3);
        c->SetClassXTypeId(0);
        c->SetEnabled(1);
        // Only the third modality takes the second class type; when there is just one type it
        // falls back to the first.
        c->SetClassTpId(Ref<TClassTp>(arena, i == 2 && kinds.size() > 1 ? kinds[1] : kinds[0]));
        modalities << aStore.Save(c);
    }
    // Keys are kept in the order of the names, since the timetable refers to trainers by position:
    // trainers[3] is Tiago Neves.
    QList<qint64> trainers;
    for (const char* name : {"Marta Lopes", "Rui Faria", "Sofia Almeida Costa", "Tiago Neves", "Pedro Lima", "Joana Reis"}) {
        auto* t = arena.Make<TTrainer>();
        t->SetName(S(name));
        t->SetEntityTypeId(int(TEntityType::etTrainer));
        t->SetEntityCreatedDate(SeedDate(aStore, 2025, 9, 1));
        t->SetDisabled(0);
        t->SetClubId(Ref<TClub>(arena, centro));
        trainers << aStore.Save(t);
    }

    // One row of the timetable. DayWkId counts from Sunday as 1, so Monday is 2 and Saturday 7.
    struct TWeekly {
        int DayWkId, Hour, Minute, Places;
        qint64 ClassX, Trainer;
    };
    // A row's position has meaning further down: row 0 has the cancelled date, row 1 the
    // substitution, row 6 the guest, and the index also shifts the share and the members picked.
    // Add new rows at the end.
    const TWeekly weekly[] = {
        {2, 7, 30, 15, modalities[0], trainers[0]},  {2, 19, 30, 25, modalities[1], trainers[1]},
        {3, 18, 0, 12, modalities[2], trainers[2]},  {4, 12, 30, 20, modalities[3], trainers[3]},
        {5, 19, 0, 20, modalities[4], trainers[5]},  {6, 8, 0, 10, pilates, trainers[1]},
        {7, 10, 0, 30, modalities[1], trainers[3]},  {1, 10, 0, 15, modalities[0], trainers[2]},
        {3, 7, 0, 15, modalities[4], trainers[4]},
    };
    QList<TSchClas*> schedules;
    for (const TWeekly& w : weekly) {
        auto* s = arena.Make<TSchClas>();
        s->SetDayWkId(w.DayWkId);
        s->SetClassStart(TDateTime::FromTime(w.Hour, w.Minute));
        s->SetClassEnd(TDateTime::FromTime(w.Hour, w.Minute).AddMinutes(50));
        s->SetAvailability(w.Places);
        s->SetAvailabilityNeedConfirm(w.Places);
        s->SetAdvance(2880);
        s->SetAdvancePriority(4320);
        s->SetCancelBeforeStart(60);
        s->SetToleranceStart(10);
        s->SetEnabled(1);
        s->SetOnlineLink(0);
        s->SetValueForVeryHighOccupation(30);
        s->SetValueForHighOccupation(26);
        s->SetValueForModerateOccupation(22);
        s->SetValueForLowOccupation(18);
        s->SetValueForVeryLowOccupation(15);
        s->SetValueForSubstitution(20);
        s->SetTrainerId(Ref<TTrainer>(arena, w.Trainer));
        s->SetStudioId(Ref<TStudio>(arena, studio));
        s->SetSeasonId(Ref<TSeason>(arena, season));
        s->SetClassXId(Ref<TClassX>(arena, w.ClassX));
        s->SetClubId(Ref<TClub>(arena, centro));
        aStore.Save(s);
        // The pointers belong to the arena, which outlives the loop that reads them back.
        schedules << s;
    }

    // Shares of the places booked, cycling through the bands.
    const double shares[] = {1.0, 0.85, 0.65, 0.45, 0.25, 0.95, 0.55};
    const QDate today = aStore.Now().Date();
    // Runs on across all classes rather than restarting, so ratings don't always fall on the same
    // positions of a class.
    int booking = 0;
    for (int s = 0; s < schedules.size(); ++s) {
        TSchClas* sch = schedules[s];
        // Twenty-eight days with today included, so each weekday comes up exactly four times.
        for (int back = 27; back >= 0; --back) {
            const QDate day = today.addDays(-back);
            const auto cls = ClassCalendar::ClassOn(aStore, TServerStore::KeyOf(sch), day);
            // Held by now: the seed's day's later classes have had no presences yet.
            if (!cls || cls->Cancelled || cls->Start > aStore.Now()) continue;
            // Week 0 is the latest seven days and week 3 the oldest: 27 days back gives 3, 6 days
            // back gives 0.
            const int week = back / 7;
            // The first Ioga of the period is cancelled; the second week's Ritmo Latino on Monday taught by another trainer.
            const bool cancelled = s == 0 && week == 3;
            const bool substituted = s == 1 && week == 2;
            auto* d = arena.Make<TDaiCla>();
            d->SetClassStart(cls->Start);
            d->SetClassEnd(cls->End);
            // The held class carries its own copy of the schedule's limits and values.
            d->SetAvailability(sch->Availability());
            d->SetAvailabilityNeedConfirm(sch->AvailabilityNeedConfirm());
            d->SetToleranceStart(sch->ToleranceStart());
            d->SetAdvance(sch->Advance());
            d->SetAdvancePriority(sch->AdvancePriority());
            d->SetCancelBeforeStart(sch->CancelBeforeStart());
            d->SetCanceled(cancelled ? 1 : 0);
            d->SetSubstitution(substituted ? 1 : 0);
            d->SetValueForVeryHighOccupation(sch->ValueForVeryHighOccupation());
            d->SetValueForHighOccupation(sch->ValueForHighOccupation());
            d->SetValueForModerateOccupation(sch->ValueForModerateOccupation());
            d->SetValueForLowOccupation(sch->ValueForLowOccupation());
            d->SetValueForVeryLowOccupation(sch->ValueForVeryLowOccupation());
            d->SetValueForSubstitution(sch->ValueForSubstitution());
            d->SetClassXId(Ref<TClassX>(arena, TServerStore::KeyOf(sch->ClassXId())));
            d->SetTrainerId(Ref<TTrainer>(arena, substituted ? bruno : TServerStore::KeyOf(sch->TrainerId())));
            d->SetStudioId(Ref<TStudio>(arena, studio));
            d->SetSeasonId(Ref<TSeason>(arena, season));
            d->SetClubId(Ref<TClub>(arena, centro));
            d->SetSchClasId(sch);
            // Saved before any ticket, because the checks and tickets below need its key.
            aStore.Save(d);
            // A cancelled date keeps its class row but gets no tickets at all.
            if (cancelled) continue;

            const int places = sch->Availability();
            // Adding 0.5 before the cut rounds to the nearest: 15 places at 0.85 is 12.75, so 13
            // bookings. No share exceeds 1.0, so the result stays within the places.
            const int booked = int(places * shares[(s + week) % 7] + 0.5);
            // Valid and cancelled together tell the kinds apart: 1 and 0 is a booking, 0 and 1 a
            // cancelled one, 0 and 0 a refused attempt. Each is dated the day before the class.
            auto ticket = [&](qint64 aMember, int aValid, int aCanceled, int aConfirmed, int aScore, const QString& aGuest) {
                auto* p = arena.Make<TDaiClaP>();
                p->SetTicketDate(cls->Start.AddDays(-1));
                p->SetValidTicket(aValid);
                p->SetCanceled(aCanceled);
                p->SetConfirmedTicket(aConfirmed);
                p->SetNeedConfirmation(0);
                p->SetMemberScoreSubmitted(aScore);
                if (!aGuest.isEmpty()) p->SetGuestName(aGuest);
                p->SetEntityId(Ref<TEntity>(arena, aMember));
                p->SetDaiClaId(d);
                aStore.Save(p);
            };
            // Shifts the run of members from class to class and week to week: row 2 in week 1
            // starts at member 17. The modulo below wraps it round the list.
            const int first = s * 7 + week * 3;
            for (int i = 0; i < booked; ++i) {
                const qint64 member = members[(first + i) % members.size()];
                // A member who does not fit is passed over without a replacement, so the class may
                // end with fewer bookings than planned.
                if (!SeedBookingFits(aStore, d->Id(), member)) continue;
                // Most presences confirmed by the trainer; about a third rated.
                const int confirmed = (i + s) % 5 == 0 ? int(TConfirmedTicket::ctkMember) : int(TConfirmedTicket::ctkMemberAndStaff);
                // Every third booking saved gets a score from 1 to 5, the rest 0. With i 4, row 1
                // and week 2 it is 1 + 7 % 5, that is 3.
                const int score = (booking++ % 3 == 0) ? 1 + (i + s + week) % 5 : 0;
                ticket(member, 1, 0, confirmed, score, QString());
            }
            // A cancelled booking and, for a full class, attempts refused to
            // members the class has not taken.
            ticket(members[(s + week) % members.size()], 0, 1, 0, 0, QString());
            // Read back from the store because PlaceFor works on the stored form; if nothing comes
            // back, the loop below does not run.
            const auto stored = ClassCalendar::StoredClass(aStore, d->Id());
            // Starts just after the members tried for bookings and goes round the list at most
            // once, stopping at two refusals.
            for (int i = 0, refused = 0; stored && refused < 2 && i < members.size(); ++i) {
                const qint64 member = members[(first + booked + i) % members.size()];
                const ClassCalendar::TPlace place = ClassCalendar::PlaceFor(aStore, *stored, member);
                if (place == ClassCalendar::TPlace::Booked) continue;
                // A free place means the class is not full, so nobody would be refused and the
                // search ends.
                if (place == ClassCalendar::TPlace::Free) break;
                // ClassPresences later finds these rows by both flags being 0 and marks them as
                // over the availability.
                ticket(member, 0, 0, 0, 0, QString());
                ++refused;
            }
            // Saturday's Ritmo Latino brings a guest, when it has a place.
            if (s == 6 && SeedBookingFits(aStore, d->Id(), 0))
                ticket(members[week % members.size()], 1, 0, int(TConfirmedTicket::ctkStaff), 0, QStringLiteral("Convidado Ritmo Latino"));
        }
    }
}
