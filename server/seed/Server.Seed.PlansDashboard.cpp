// The plans and assessments tab's month: workout plans, physical
// assessments, meal plans and nutrition assessments registered since the
// first of this month by the two trainers and the two nutritionists (and a
// few by nobody), for twelve members of the first club of their own (two
// of whom want no meal plan). The coverage states come from every record the areas above
// made as well (the client wallets' members hold each state).

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <algorithm>

using namespace ServerKit;

VANTOR_SERVER_SEED(PlansDashboard) {
    TObjectArena arena;
    const auto login = [&aStore](const char* aEmail) {
        return FirstKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
    };
    const qint64 trainer = login("treinador@demo.vantor");
    const qint64 coordinator = login("coordenador@demo.vantor");
    const qint64 nutrio = login("nutricionista@demo.vantor");
    const qint64 otherNutrio = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" WHERE \"Id\" <> ? ORDER BY \"Id\" LIMIT 1"), {nutrio});
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 model = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'"));
    auto* like = model > 0 ? static_cast<TMember*>(aStore.Load(TMember::StaticMeta, model, arena)) : nullptr;
    if (trainer <= 0 || nutrio <= 0 || club <= 0 || !like) return;
    const QList<qint64> trainers{trainer, coordinator > 0 ? coordinator : trainer, trainer, 0};
    const QList<qint64> nutrios{nutrio, otherNutrio > 0 ? otherNutrio : nutrio, 0};
    // Every record falls between the first of this month and today.
    const QDate today = aStore.Now().Date();
    const QDate first(today.year(), today.month(), 1);
    const TDateTime stamp = aStore.Now();
    // A working hour of the day, not later than now.
    const auto dayOf = [&](int i) {
        return std::min(TDateTime::FromDate(first.addDays(i % today.day())).AddMs(qint64(9 + i % 8) * 3600000), stamp);
    };

    // Members of their own (codes PD0001 on), so no other area's member changes its records.
    constexpr int kMembers = 12;
    for (int i = 0; i < kMembers; ++i) {
        const TDateTime day = dayOf(i * 3);
        const qint64 t = trainers[i % trainers.size()];
        const qint64 n = nutrios[i % nutrios.size()];
        auto* member = arena.Make<TMember>();
        member->SetName(QStringLiteral("Cliente Planos %1").arg(i + 1));
        member->SetEntityTypeId(int(TEntityType::etMember));
        member->SetEntityCreatedDate(day.AddDays(-200));
        member->SetMailMechanism(0);
        member->SetClubId(Ref<TClub>(arena, club));
        member->SetEmail(QStringLiteral("planos%1@exemplo.pt").arg(i + 1));
        member->SetCellPhone(QStringLiteral("9662000%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        member->SetDataProcessingAuth(TNullable<qint32>(1));
        member->SetMarketingPromotionsAuth(TNullable<qint32>(0));
        member->SetPayTermId(like->PayTermId());
        member->SetPayMechId(like->PayMechId());
        member->SetCountryId(like->CountryId());
        member->SetCustomCod(QStringLiteral("PD%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        member->SetGenderId(TNullable<qint64>(i % 2));
        member->SetBirthday(TNullable<TDateTime>(TDateTime::FromDate(1975 + i, 1 + i % 12, 10)));
        // Two who said they want no meal plan ("Confirmar opção"), both with records.
        member->SetNoNutritionPlan(i == 4 || i == 8 ? 1 : 0);
        // And one who wants no workout plan, one no assessment.
        member->SetNoWorkout(i == 5 ? 1 : 0);
        member->SetNoAssessment(i == 6 ? 1 : 0);
        if (t > 0) member->SetTrainerId(Ref<TTrainer>(arena, t));
        if (n > 0) member->SetNutrioId(Ref<TNutrio>(arena, n));
        aStore.Save(member);
        SeedMemberStates(aStore, member->Id(), {SeedSubscribed(member->EntityCreatedDate().DatePart())});
        // Every state at the seed's clock: valid, about to expire (within the
        // week), expired an hour ago.
        const auto endOf = [&](int aState) {
            return aState == 0 ? day.AddDays(90) : aState == 1 ? stamp.AddDays(3) : stamp.AddHours(-1);
        };
        const TDateTime end = endOf(i % 3);
        if (i % 4 != 3) {
            auto* plan = arena.Make<TWktPMbr>();
            plan->SetTitle(QStringLiteral("Plano do mês"));
            plan->SetGuid(QStringLiteral("{5EED0122-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
            plan->SetRecVersion(stamp);
            plan->SetWorkoutDate(day);
            plan->SetStartValidity(day);
            plan->SetEndValidity(end);
            plan->SetMemberId(member);
            if (t > 0) plan->SetTrainerId(Ref<TTrainer>(arena, t));
            aStore.Save(plan);
        }
        if (i % 2 == 0) {
            auto* a = arena.Make<TFAsst>();
            a->SetFitAsstDate(day);
            a->SetNextFitAsstDate(endOf((i / 2) % 3));
            a->SetMemberId(member);
            if (t > 0) a->SetTrainerId(Ref<TTrainer>(arena, t));
            auto* measures = arena.Make<TFaMeasu>();
            measures->SetWeight(68 + i);
            measures->SetHeight(1.72);
            a->SetFaMeasuId(measures);
            auto* quest = arena.Make<TFaQuest>();
            quest->SetCreated(day);
            quest->SetRecVersion(stamp);
            quest->SetMemberId(member);
            if (t > 0) quest->SetTrainerId(Ref<TTrainer>(arena, t));
            quest->SetFitnessLevel(1 + i % 3);
            aStore.Save(quest);
            a->SetFaQuestId(quest);
            a->SetGuid(QStringLiteral("{5EED0122-0001-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
            a->SetRecVersion(stamp);
            aStore.Save(a);
        }
        if (i % 3 != 2) {
            auto* p = arena.Make<TNutPMbr>();
            p->SetTitle(QStringLiteral("Plano alimentar do mês"));
            p->SetGuid(QStringLiteral("{5EED0122-0002-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
            p->SetRecVersion(stamp);
            if (n > 0) p->SetNutrioId(Ref<TNutrio>(arena, n));
            p->SetNutriotionPlanDate(day);
            p->SetStartValidity(day);
            p->SetEndValidity(end);
            p->SetMemberId(member);
            aStore.Save(p);
        }
        if (i % 3 == 1) {
            auto* a = arena.Make<TNutAsst>();
            a->SetNutAsstDate(day);
            a->SetNextNutAsstDate(endOf((i / 3) % 3));
            a->SetGuid(QStringLiteral("{5EED0122-0003-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
            a->SetRecVersion(stamp);
            a->SetMemberId(member);
            if (n > 0) a->SetNutrioId(Ref<TNutrio>(arena, n));
            auto* m = arena.Make<TNutMeas>();
            m->SetWeight(70 + i);
            m->SetHeight(172);
            a->SetNutMeasId(m);
            aStore.Save(a);
        }
    }
}
