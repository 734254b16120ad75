// What the trainer's page shows with the demo company: for S00004, S00001
// and S00002, appointments of the assessment (1), first assessment (10) and
// workout-plan (2) kinds in the coming weeks; for the last two, open tasks of
// the assessment (1) and workout-plan (2) categories, and for S00002 a
// contracted plan whose agreement has no end. S00004 (a man) gets his
// gender, which the page needs.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

using namespace ServerKit;

namespace {

// A task type whose category gives the task's kind on the page: the
// demo's own of that title, made when it has none.
TEventTp* trainingPageTaskType(TServerStore& aStore, TObjectArena& aArena, const char* aTitle, int aCategory, const char* aColour) {
    if (const qint64 found = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = ? AND \"EventCategoryId\" = ? ORDER BY \"Id\""),
                                      {S(aTitle), aCategory}))
        if (auto* t = LoadAs<TEventTp>(aStore, found, aArena)) return t;
    auto* t = aArena.Make<TEventTp>();
    t->SetTitle(S(aTitle));
    t->SetEventColor(QLatin1String(aColour));
    t->SetEventCategoryId(aCategory);
    t->SetEnabled(1);
    aStore.Save(t);
    return t;
}

}  // namespace

VANTOR_SERVER_SEED(TrainingPage) {
    TObjectArena arena;
    const QString byCode = QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?");
    auto* trainer =
        LoadAs<TTrainer>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Bruno Treinador")}), arena);
    TEventTp* assessment = trainingPageTaskType(aStore, arena, "Avaliação física", 1, "#FF3A7BD5");
    TEventTp* workout = trainingPageTaskType(aStore, arena, "Revisão do plano de treino", 2, "#FF00BAAD");
    const TDateTime day = aStore.Now().DatePart();
    // The page refuses a member without gender: the demo's own member has one.
    aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = 0 WHERE \"GenderId\" IS NULL AND \"Id\" = ?"),
               {FirstKey(aStore, byCode, {S("S00004")})})
        .finish();

    struct TVisit {
        int EventTypeId;
        const char* Title;
        int Days;
        int Hour;
    };
    struct TTodo {
        TEventTp* Type;
        const char* Description;
        int Days;
    };
    struct TTrainee {
        const char* Code;
        QList<TVisit> Visits;
        QList<TTodo> Todos;
    };
    const QList<TTrainee> trainees{
        // S00004's tasks are the activity tab's (Tracking): only appointments here.
        {"S00004", {{2, "Entrega do plano de treino", 1, 11}, {10, "Primeira avaliação", 8, 9}}, {}},
        {"S00001", {{10, "Primeira avaliação", 2, 10}, {2, "Plano de treino", 9, 18}}, {{assessment, "Confirmar avaliação", 1}}},
        {"S00002",
         {{1, "Avaliação física", 4, 17}, {2, "Plano de treino", 11, 8}},
         {{workout, "Rever plano de treino", 3}, {assessment, "Marcar reavaliação física", 5}, {nullptr, "Ligar ao cliente", 6}}},
    };
    for (const TTrainee& t : trainees) {
        auto* member = LoadAs<TMember>(aStore, FirstKey(aStore, byCode, {S(t.Code)}), arena);
        if (!member) continue;
        TClub* club = member->ClubId();
        for (const TVisit& v : t.Visits) {
            const TDateTime start = day.AddDays(v.Days).AddHours(v.Hour);
            auto* e = arena.Make<TEvent>();
            e->SetTitle(S(v.Title));
            e->SetStartEvent(start);
            e->SetEndEvent(start.AddMinutes(60));
            e->SetDuration(60);
            e->SetEventTypeId(v.EventTypeId);
            e->SetClubId(club);
            e->SetMemberId(member);
            e->SetEntityIdOw(trainer);
            e->SetCreated(aStore.Now());
            aStore.Save(e);
        }
        for (const TTodo& d : t.Todos) {
            auto* task = arena.Make<TTaskX>();
            task->SetDescription(S(d.Description));
            task->SetCreated(aStore.Now());
            task->SetDeadline(day.AddDays(d.Days));
            task->SetTaskStatusId(0);
            task->SetEntityIdRB(member);
            task->SetEntityIdAT(trainer);
            task->SetClubId(club);
            if (d.Type) task->SetEventTpId(d.Type);
            aStore.Save(task);
        }
    }

    // S00002's open-ended agreement.
    const qint64 member = FirstKey(aStore, byCode, {S("S00002")});
    const qint64 plan = FirstKey(aStore, QStringLiteral("SELECT p.\"Id\" FROM \"PerProd\" p JOIN \"Product\" d ON d.\"Id\" = p.\"Id\" "
                                                        "WHERE d.\"ProductCode\" = 'LIVRE-1'"));
    if (member > 0 && plan > 0) {
        auto* held = arena.Make<TEnt_Pro>();
        held->SetStartOfAgreement(day.AddDays(-90));
        held->SetGuid(QStringLiteral("{7A1C0070-0000-4000-8000-000000000001}"));
        held->SetCreatedIn(day.AddDays(-90));
        held->SetRecVersion(aStore.Now());
        held->SetMemberId(Ref<TMember>(arena, member));
        held->SetEntityId(Ref<TEntity>(arena, member));
        held->SetPerProdId(Ref<TPerProd>(arena, plan));
        held->SetProductId(Ref<TProduct>(arena, plan));
        aStore.Save(held);
    }
}
