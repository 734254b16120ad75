// What the member's activity tab and quick view show with the demo company:
// one member with a status history (a cancellation and its reasons), open
// tasks, appointments, identification cards and entries over the year up to
// the seed's day (three on some days). Runs after the reference tables, whose rows it links to.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

template <typename T>
T* ByName(TServerStore& aStore, const QString& aSql, const QString& aName, TObjectArena& aArena) {
    return LoadAs<T>(aStore, FirstKey(aStore, aSql, {aName}), aArena);
}

}  // namespace

VANTOR_SERVER_SEED(Tracking) {
    TObjectArena arena;
    auto* member = LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00004'")), arena);
    if (!member) return;
    const QString byName = QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?");
    auto* trainer = ByName<TTrainer>(aStore, byName, S("Bruno Treinador"), arena);
    auto* nutrio = ByName<TNutrio>(aStore, byName, S("Diana Nutricionista"), arena);
    auto* manager = ByName<TEntity>(aStore, byName, S("Helena Gestora"), arena);
    auto* user = LoadAs<TUserX>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ?"), {manager ? manager->Id() : 0}),
                              arena);
    auto reason = [&](const char* aTitle) {
        return ByName<TStatusR>(aStore, QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ?"), S(aTitle), arena);
    };
    auto* club = LoadAs<TClub>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {member->Id()}), arena);
    auto* device = LoadAs<TAccDev>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccDev\" WHERE \"Enabled\" <> 0 ORDER BY \"Id\"")), arena);
    const TDateTime now = aStore.Now();

    // The member follows its staff and has a history of states, the first
    // two changes entered by the manager.
    member->SetTrainerId(trainer);
    member->SetNutrioId(nutrio);
    aStore.Save(member);
    auto reasonKey = [&](const char* aTitle) {
        TStatusR* r = reason(aTitle);
        return r ? r->Id() : 0;
    };
    const TDateTime today = now.DatePart();
    SeedMemberStates(aStore, member->Id(),
                     {SeedSubscribed(today.AddDays(-700), reasonKey("Recomendação de amigo")),
                      SeedCancelledForAWhile(today.AddDays(-320), reasonKey("Motivos financeiros"))},
                     user ? user->Id() : 0);
    SeedMemberStates(aStore, member->Id(), {SeedEnabled(today.AddDays(-260))});

    // Two cards, one of them a companion's.
    for (const auto& [number, sponsor] : std::initializer_list<std::pair<const char*, int>>{{"0004512345", 0}, {"0004598765", 1}}) {
        auto* card = arena.Make<TIdent>();
        card->SetCardNumber(S(number));
        card->SetSponsor(sponsor);
        card->SetEntityId(member);
        aStore.Save(card);
    }

    // A task type of the workout-plan category and the open tasks.
    auto* plan = arena.Make<TEventTp>();
    plan->SetTitle(S("Plano de treino"));
    plan->SetEventColor(QStringLiteral("#FF00BAAD"));
    plan->SetEventCategoryId(3);
    plan->SetEnabled(1);
    aStore.Save(plan);
    struct TTask {
        const char* Description;
        int Days;
        bool Typed;
        int Status;
    };
    for (const TTask& t : {TTask{"Rever plano de treino", 3, true, 0}, TTask{"Ligar ao cliente para marcar avaliação", 6, false, 0},
                           TTask{"Tarefa concluída", 1, false, 1}}) {
        auto* task = arena.Make<TTaskX>();
        task->SetDescription(S(t.Description));
        task->SetCreated(now);
        task->SetDeadline(now.DatePart().AddDays(t.Days));
        task->SetTaskStatusId(t.Status);
        task->SetEntityIdRB(member);
        task->SetEntityIdAT(trainer);
        task->SetClubId(club);
        if (t.Typed) task->SetEventTpId(plan);
        aStore.Save(task);
    }

    // Appointments every fortnight for some years, two at the same hour now and then.
    const qint64 ownerKey = trainer ? trainer->Id() : 0;
    for (int i = 0; i < 130; ++i) {
        const TDateTime start = now.DatePart().AddDays(3 + 14 * i).AddHours(10);
        for (int k = 0; k < (i % 5 == 0 ? 2 : 1); ++k) {
            auto* e = arena.Make<TEvent>();
            e->SetTitle(k == 0 ? S("Avaliação física") : S("Acompanhamento"));
            e->SetStartEvent(start);
            e->SetEndEvent(start.AddMinutes(45));
            e->SetDuration(45);
            e->SetEventTypeId(i % 3 == 0 ? 1 : 4);
            e->SetClubId(club);
            e->SetMemberId(member);
            e->SetEntityIdOw(ownerKey ? trainer : nullptr);
            e->SetCreated(now);
            aStore.Save(e);
        }
    }

    // Entries every few days over the year up to the seed's day; on every
    // fifth day three of them (none later than now).
    for (int day = -365; day <= 0; day += 3) {
        const int count = (day / 3) % 5 == 0 ? 3 : 1;
        for (int k = 0; k < count; ++k) {
            const TDateTime at = now.DatePart().AddDays(day).AddHours(8 + 4 * k).AddMinutes(12);
            if (at > now) continue;
            auto* a = arena.Make<TAccReq>();
            a->SetCheckIn(at);
            a->SetValidAccess(1);
            a->SetEntityId(member);
            a->SetClubId(club);
            a->SetAccDevIdIn(device);
            aStore.Save(a);
        }
    }
}
