// The class-group dashboards' demo: three more class groups (one of a
// four-letter abbreviation) with weekly slots in both clubs, a full slot, an
// empty one and an inactive one with its enrolments, enrolled members from
// the whole range of the demo's members (so that some entered or booked
// lately, some long ago and some owe quotas), and a last booking more than
// a month old for a few of them.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <iterator>

using namespace ServerKit;

namespace {

qint64 ClassGroupsSeedKey(TServerStore& aStore, const char* aTable, const char* aColumn, const char* aValue) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"Id\" LIMIT 1").arg(S(aTable), S(aColumn)),
                    {S(aValue)});
}

}  // namespace

VANTOR_SERVER_SEED(ClassGroups) {
    TObjectArena arena;
    const qint64 centro = ClassGroupsSeedKey(aStore, "Club", "Name", "Clube Centro");
    const qint64 norte = ClassGroupsSeedKey(aStore, "Club", "Name", "Clube Norte");
    const qint64 season = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Season\" WHERE \"Description\" = ? ORDER BY \"Id\" LIMIT 1"),
                                   {SeedSeasonName(aStore)});
    const qint64 studio1 = ClassGroupsSeedKey(aStore, "Studio", "Description", "Estúdio 1");
    const qint64 cyclingRoom = ClassGroupsSeedKey(aStore, "Studio", "Description", "Sala de Cycling");
    const qint64 pool = ClassGroupsSeedKey(aStore, "Studio", "Description", "Piscina");
    const qint64 pilates = ClassGroupsSeedKey(aStore, "ClassX", "Description", "Pilates");
    const qint64 cycling = ClassGroupsSeedKey(aStore, "ClassX", "Description", "Cycling");
    const qint64 step = ClassGroupsSeedKey(aStore, "ClassX", "Description", "Step");
    const qint64 bruno = ClassGroupsSeedKey(aStore, "Entity", "Name", "Bruno Treinador");
    const qint64 carlos = ClassGroupsSeedKey(aStore, "Entity", "Name", "Carlos Coordenador");
    qint64 marta = ClassGroupsSeedKey(aStore, "Entity", "Name", "Marta Lopes");
    if (marta <= 0) marta = bruno;
    if (centro <= 0 || norte <= 0 || season <= 0 || studio1 <= 0 || cyclingRoom <= 0 || pool <= 0 || pilates <= 0 || cycling <= 0 || bruno <= 0 ||
        carlos <= 0)
        return;
    const qint64 kidsClass = step > 0 ? step : pilates;

    // Members across the demo's range: every third from the ninth on.
    QList<qint64> members;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\""));
        int n = 0;
        while (q.next()) {
            if (n >= 8 && (n - 8) % 3 == 0) members << q.value(0).toLongLong();
            ++n;
        }
        q.finish();
    }
    if (members.size() < 12) return;

    QList<qint64> groups;
    const struct {
        const char* Short;
        const char* Description;
    } groupRows[] = {{"KIDS", "Turma Juvenil"}, {"HIDRO", "Hidroginástica Manhã"}, {"CYCADV", "Cycling Avançado"}};
    for (const auto& g : groupRows) {
        // A group the catalogue's demo already made is this one (its abbreviation the dashboards').
        const qint64 found = ClassGroupsSeedKey(aStore, "ClassDt", "Description", g.Description);
        auto* t = found > 0 ? LoadAs<TClassDt>(aStore, found, arena) : arena.Make<TClassDt>();
        if (!t) continue;
        t->SetShortDesc(S(g.Short));
        t->SetDescription(S(g.Description));
        groups << aStore.Save(t);
    }
    if (groups.size() < int(std::size(groupRows))) return;

    struct TSlot {
        int Group, DayWkId, Hour, Minute, Places, Enabled;
        qint64 ClassX, Studio, Trainer, Club;
        int Enrolled;  // members enrolled, from the slot's first member on
    };
    const TSlot groupSlots[] = {
        {0, 2, 17, 0, 12, 1, kidsClass, studio1, bruno, centro, 9},        // Monday
        {0, 4, 17, 0, 12, 1, kidsClass, studio1, marta, centro, 7},        // Wednesday
        {1, 3, 9, 0, 15, 1, pilates, pool, carlos, norte, 6},              // Tuesday in the pool
        {1, 5, 9, 0, 15, 1, pilates, pool, carlos, norte, 5},              // Thursday in the pool
        {0, 6, 17, 0, 12, 0, kidsClass, studio1, marta, centro, 3},        // inactive, its enrolments kept
        {2, 6, 19, 0, 10, 1, cycling, cyclingRoom, bruno, centro, 10},     // full
        {2, 7, 10, 0, 20, 1, cycling, cyclingRoom, bruno, centro, 0},      // nobody yet
    };
    int first = 0;
    for (const TSlot& sl : groupSlots) {
        auto* s = arena.Make<TSchClas>();
        s->SetDayWkId(sl.DayWkId);
        s->SetClassStart(TDateTime::FromTime(sl.Hour, sl.Minute));
        s->SetClassEnd(TDateTime::FromTime(sl.Hour, sl.Minute).AddMinutes(50));
        s->SetAvailability(sl.Places);
        s->SetAvailabilityNeedConfirm(sl.Places);
        s->SetAdvance(2880);
        s->SetAdvancePriority(4320);
        s->SetCancelBeforeStart(60);
        s->SetToleranceStart(10);
        s->SetEnabled(sl.Enabled);
        s->SetOnlineLink(0);
        s->SetValueForVeryHighOccupation(25);
        s->SetValueForHighOccupation(22.5);
        s->SetValueForModerateOccupation(20);
        s->SetValueForLowOccupation(17.5);
        s->SetValueForVeryLowOccupation(15);
        s->SetTrainerId(Ref<TTrainer>(arena, sl.Trainer));
        s->SetStudioId(Ref<TStudio>(arena, sl.Studio));
        s->SetSeasonId(Ref<TSeason>(arena, season));
        s->SetClassXId(Ref<TClassX>(arena, sl.ClassX));
        s->SetClubId(Ref<TClub>(arena, sl.Club));
        s->SetClassDtId(Ref<TClassDt>(arena, groups[sl.Group]));
        aStore.Save(s);
        for (int i = 0; i < sl.Enrolled; ++i) {
            auto* e = arena.Make<TSchCEnt>();
            e->SetStandBy(0);
            e->SetStandByDate(SeedDate(aStore, 2025, 9, 1));
            e->SetSchClasId(s);
            e->SetEntityId(Ref<TEntity>(arena, members[(first + i) % members.size()]));
            aStore.Save(e);
        }
        first += 4;
    }

    // Up to three enrolled members last booked in November: a class of the
    // juniors' Monday slot held then.
    const qint64 monday = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"SchClas\" WHERE \"ClassDtId\" = ?"), {groups[0]});
    if (monday <= 0) return;
    auto* old = arena.Make<TDaiCla>();
    old->SetClassStart(SeedDate(aStore, 2025, 11, 24, 17, 0));
    old->SetClassEnd(SeedDate(aStore, 2025, 11, 24, 17, 50));
    old->SetAvailability(12);
    old->SetAvailabilityNeedConfirm(12);
    old->SetToleranceStart(10);
    old->SetAdvance(2880);
    old->SetAdvancePriority(4320);
    old->SetCancelBeforeStart(60);
    old->SetCanceled(0);
    old->SetSubstitution(0);
    old->SetClassXId(Ref<TClassX>(arena, kidsClass));
    old->SetTrainerId(Ref<TTrainer>(arena, bruno));
    old->SetStudioId(Ref<TStudio>(arena, studio1));
    old->SetSeasonId(Ref<TSeason>(arena, season));
    old->SetClubId(Ref<TClub>(arena, centro));
    old->SetSchClasId(Ref<TSchClas>(arena, monday));
    old->SetClassDtId(Ref<TClassDt>(arena, groups[0]));
    aStore.Save(old);
    // Members who booked nothing else, enrolled in that slot too.
    QList<qint64> quiet;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" NOT IN (SELECT \"EntityId\" FROM \"DaiClaP\") AND "
                                                 "\"Id\" NOT IN (SELECT \"EntityId\" FROM \"SchCEnt\" WHERE \"SchClasId\" = ?) ORDER BY \"Id\" LIMIT 3"),
                                  {monday});
        while (q.next()) quiet << q.value(0).toLongLong();
        q.finish();
    }
    for (qint64 member : quiet) {
        auto* e = arena.Make<TSchCEnt>();
        e->SetStandBy(0);
        e->SetStandByDate(SeedDate(aStore, 2025, 9, 1));
        e->SetSchClasId(Ref<TSchClas>(arena, monday));
        e->SetEntityId(Ref<TEntity>(arena, member));
        aStore.Save(e);
    }
    for (qint64 member : quiet) {
        if (!SeedBookingFits(aStore, old->Id(), member)) continue;
        auto* p = arena.Make<TDaiClaP>();
        p->SetTicketDate(SeedDate(aStore, 2025, 11, 23, 12, 0));
        p->SetValidTicket(1);
        p->SetCanceled(0);
        p->SetConfirmedTicket(int(TConfirmedTicket::ctkMemberAndStaff));
        p->SetNeedConfirmation(0);
        p->SetMemberScoreSubmitted(0);
        p->SetEntityId(Ref<TEntity>(arena, member));
        p->SetDaiClaId(old);
        aStore.Save(p);
    }
}
