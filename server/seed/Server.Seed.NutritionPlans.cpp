// Demo data of the meal plans: two more meal types; standard plans with and
// without nutritionist (one with "Todos os dias" only, one with weekdays);
// meal plans for up to 20 members, current, expired and starting later (one
// made by the AI service); and nutrition assessments with weight and height,
// which the AI form proposes.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <algorithm>

using namespace ServerKit;

namespace {

// Builds meal plans as object trees in an arena (plan, days, meals) and hands the root of each to
// the store. The seed first saves two more meal types, then reloads all types into a map, because
// the meals need the loaded type objects for their times and links. Standard plans and members'
// plans go through the same day builder and mostly share one list of meals. A member's plan, and
// the assessment that goes with every other one, is saved only when the nutritionist is found.
struct TNutSeedMeal {
    const TNutMTyp* Type;
    const char* Food;
};

// Each link is set from both ends: a meal points to its day and sits in the day's list, and the
// day does the same with the plan. The caller saves just the plan, so a day or meal left out of
// its list would not be part of the tree it hands over.
TNutPDay* NutSeedDay(TObjectArena& aArena, TNutPlan* aPlan, int aDayWkId, const QList<TNutSeedMeal>& aMeals) {
    auto* day = aArena.Make<TNutPDay>();
    day->SetDayWkId(aDayWkId);
    day->SetNutPlanId(aPlan);
    for (const TNutSeedMeal& m : aMeals) {
        auto* meal = aArena.Make<TNutMeal>();
        meal->SetMealTime(m.Type->MealTime());
        meal->SetFoodDescription(S(m.Food));
        // The map holds const types, while the setter takes a non-const pointer; the type itself
        // is not changed here.
        meal->SetNutMTypId(const_cast<TNutMTyp*>(m.Type));
        meal->SetNutPDayId(day);
        day->NutMealList().Add(meal);
    }
    aPlan->NutPDayList().Add(day);
    return day;
}

}  // namespace

VANTOR_SERVER_SEED(NutritionPlans) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    for (const auto& [name, hour, minute] :
         std::initializer_list<std::tuple<const char*, int, int>>{{"Meio da manhã", 10, 30}, {"Ceia", 22, 30}}) {
        auto* m = arena.Make<TNutMTyp>();
        m->SetDescription(S(name));
        m->SetMealTime(TDateTime::FromTime(hour, minute));
        aStore.Save(m);
    }
    // Filled after the two saves above, so it holds the new types too. With two types of the same
    // description, the later one loaded wins.
    QHash<QString, const TNutMTyp*> type;
    for (TDBObject* o : aStore.LoadAll(TNutMTyp::StaticMeta, arena)) {
        auto* t = static_cast<TNutMTyp*>(o);
        type.insert(t->Description(), t);
    }
    const TNutMTyp* breakfast = type.value(S("Pequeno-almoço"));
    const TNutMTyp* lunch = type.value(S("Almoço"));
    const TNutMTyp* snack = type.value(S("Lanche"));
    const TNutMTyp* dinner = type.value(S("Jantar"));
    // The two new meal types are already saved when this returns; only plans and assessments are
    // left out.
    if (!breakfast || !lunch || !snack || !dinner) return;
    auto* nutrio = LoadAs<TNutrio>(
        aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Diana Nutricionista")}), arena);

    const QList<TNutSeedMeal> balanced{{breakfast, "Aveia com iogurte natural e fruta"},
                                       {lunch, "Peixe grelhado, arroz integral e salada"},
                                       {snack, "Uma peça de fruta e 5 nozes"},
                                       {dinner, "Sopa de legumes e omelete de claras"}};
    auto standard = [&](const char* aTitle, TNutrio* aNutrio, const QList<int>& aDays) {
        auto* p = arena.Make<TNutPStd>();
        p->SetTitle(S(aTitle));
        // The hash is cut to at most 12 decimal digits and padded with zeros, to fill the last
        // group of the GUID. It depends on the title alone, so each standard plan needs a title of
        // its own.
        p->SetGuid(QStringLiteral("{5EED0000-0000-4000-8000-%1}").arg(qHash(S(aTitle)) % 1000000000000ULL, 12, 10, QLatin1Char('0')));
        p->SetNutrioId(aNutrio);
        p->SetComment(S("Plano base da clínica"));
        for (int d : aDays) NutSeedDay(arena, p, d, balanced);
        aStore.Save(p);
    };
    standard("Equilibrado", nutrio, {0});
    standard("Semana ativa", nullptr, {2, 4, 6});
    standard("Vegetariano", nullptr, {0});

    // Members' plans: current, expired and starting later, in turn.
    QList<TDBObject*> members = aStore.LoadAll(TMember::StaticMeta, arena, QString(), {}, 20);
    const TDateTime today = now.DatePart();
    for (int i = 0; i < members.size(); ++i) {
        auto* member = static_cast<TMember*>(members.at(i));
        auto* p = arena.Make<TNutPMbr>();
        // Kind 0 runs from 10 days ago to 20 days ahead, kind 1 ended 60 days ago, and kind 2
        // starts in 7 days.
        const int kind = i % 3;
        const TDateTime start = kind == 0 ? today.AddDays(-10) : kind == 1 ? today.AddDays(-90) : today.AddDays(7);
        p->SetTitle(kind == 1 ? S("Plano de inverno") : S("Plano alimentar"));
        p->SetGuid(QStringLiteral("{5EED0001-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
        // Made by today; one starting later was made today.
        p->SetNutriotionPlanDate(std::min(start, today));
        p->SetStartValidity(start);
        p->SetEndValidity(start.AddDays(30));
        p->SetMemberId(member);
        p->SetNutrioId(nutrio);
        // Only the second member's plan is marked; as 1 % 3 is 1, it is an expired one.
        p->SetAIGenerated(i == 1 ? 1 : 0);
        if (i == 1) p->SetComment(S("Plano gerado com IA e revisto pela nutricionista."));
        NutSeedDay(arena, p, 0, balanced);
        if (i % 2 == 0) NutSeedDay(arena, p, 2, {{breakfast, "Panquecas de aveia"}, {lunch, "Frango com legumes"}});
        if (nutrio) aStore.Save(p);

        // A measurement for the AI form of every other member.
        if (i % 2 == 0 && nutrio) {
            auto* meas = arena.Make<TNutMeas>();
            // The figures vary with the index: member 4 weighs 74.5 and measures 1.76, with an
            // assessment 24 days ago and the next one in 66 days.
            meas->SetWeight(62.5 + i * 3);
            meas->SetHeight(1.60 + (i % 5) * 0.04);
            auto* a = arena.Make<TNutAsst>();
            a->SetNutAsstDate(today.AddDays(-20 - i));
            a->SetNextNutAsstDate(today.AddDays(70 - i));
            a->SetNutrioId(nutrio);
            a->SetMemberId(member);
            a->SetNutMeasId(meas);
            aStore.Save(a);
        }
    }
}
