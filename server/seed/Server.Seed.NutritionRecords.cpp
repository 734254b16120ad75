// Demo data of the nutrition records: for each member with a meal plan, a
// nutrition questionnaire (two for every third member, the older one with
// fewer answers) and one or two food diaries of three to five meals, by the
// plan's nutritionist.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// Gives each member who has a meal plan one or two questionnaires and one or two food diaries,
// signed by a nutritionist taken from the member's plans. Members come from the saved plans and
// meal times from the saved meal types, so both must be in the store before this runs. The
// position of the member in the ordered list, not chance, decides how many records it gets, their
// dates and their answers. Each questionnaire is saved by itself, and each diary once its list of
// meals is filled.
struct TNutRecSeedMeal {
    const char* Type;
    const char* Food;
};

}  // namespace

VANTOR_SERVER_SEED(NutritionRecords) {
    TObjectArena arena;
    QHash<QString, TNutMTyp*> type;
    for (TDBObject* o : aStore.LoadAll(TNutMTyp::StaticMeta, arena)) {
        auto* t = static_cast<TNutMTyp*>(o);
        type.insert(t->Description(), t);
    }
    // Members with a meal plan, with the nutritionist of their first plan.
    QList<std::pair<qint64, qint64>> members;
    {
        // Grouping gives one row per member, and MIN picks the lowest nutritionist key when the
        // plans name several. Plans without member or nutritionist are left out, so both keys of a
        // pair are set. The order matters, as the index below drives all the variation.
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"MemberId\", MIN(\"NutrioId\") FROM %1 WHERE \"MemberId\" IS NOT NULL "
                                                 "AND \"NutrioId\" IS NOT NULL GROUP BY \"MemberId\" ORDER BY \"MemberId\"")
                                      .arg(TServerStore::Table(TNutPMbr::StaticMeta)));
        while (q.next()) members.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
        // The query is a reference to one the store hands out, so it is finished as soon as its
        // rows are copied, before the saves below.
        q.finish();
    }
    const TDateTime today = aStore.Now().DatePart();
    const QList<QList<TNutRecSeedMeal>> days{
        {{"Pequeno-almoço", "Café com leite e torrada com manteiga"},
         {"Almoço", "Bitoque com batata frita"},
         {"Jantar", "Sopa e massa com atum"}},
        {{"Pequeno-almoço", "Iogurte com cereais"},
         {"Meio da manhã", "Uma maçã"},
         {"Almoço", "Frango grelhado com arroz e salada"},
         {"Lanche", "Pão com queijo"},
         {"Jantar", "Peixe cozido com legumes"}},
        {{"Pequeno-almoço", "Papas de aveia"},
         {"Almoço", "Lasanha de carne"},
         {"Lanche", "Bolo e sumo"},
         {"Ceia", "Chá e bolachas"}},
    };
    for (int i = 0; i < members.size(); ++i) {
        TMember* member = Ref<TMember>(arena, members.at(i).first);
        TNutrio* nutrio = Ref<TNutrio>(arena, members.at(i).second);
        const int questionnaires = i % 3 == 0 ? 2 : 1;
        for (int k = 0; k < questionnaires; ++k) {
            auto* q = arena.Make<TNutQues>();
            // With two questionnaires the first one made is the older; a single one always counts
            // as recent and is filled in.
            const bool older = questionnaires == 2 && k == 0;
            // Member 3 gets one 78 days ago and one 15 days ago, both at 10:00.
            q->SetNutQuestDate(today.AddDays(older ? -75 - i : -12 - i).AddHours(10));
            // Ten numbers are set aside per member: member 3 uses 30 and 31, and member 4 starts
            // at 40.
            q->SetGuid(QStringLiteral("{5EED0002-0000-4000-8000-%1}").arg(i * 10 + k, 12, 10, QLatin1Char('0')));
            q->SetConsultationReason(S(i % 2 ? "Perder peso" : "Melhorar a alimentação"));
            q->SetExpectations(S("Chegar ao verão com mais energia e menos 4 kg."));
            q->SetBowelFunctionId(older ? 0 : 1 + i % 4);
            q->SetSleepQualityId(older ? 0 : 3 + i % 4);
            q->SetPhysicalActivityId(older ? 0 : 1 + i % 5);
            q->SetSmoker(older ? 2 : i % 4 == 1 ? 1 : 0);
            q->SetDrinkAlcohol(older ? 2 : i % 2);
            q->SetPregnant(2);
            q->SetHumanRaceId(older ? 0 : 1);
            q->SetWaterIntakeId(older ? 0 : 2 + i % 5);
            if (!older) {
                // Pathology and medication test the same remainder, so that the medicine fits the
                // condition; change both together.
                q->SetPathologies(S(i % 3 == 1 ? "Hipertensão" : "Nenhuma"));
                q->SetMedication(S(i % 3 == 1 ? "Anti-hipertensor" : "Vitamina D"));
                // The remainder keeps the minutes between 0 and 45, a valid time for any index.
                q->SetGetUpTime(TDateTime::FromTime(7, 0 + (i % 4) * 15));
                q->SetBedTime(TDateTime::FromTime(23, (i % 3) * 15));
                q->SetPreferredFoods(S("Fruta, peixe, massa"));
                q->SetDefeatedFoods(S("Brócolos"));
                q->SetAllergiesIintolerances(S(i % 4 == 2 ? "Lactose" : "Nenhuma"));
                q->SetFoodRemark(S("Come fora ao almoço nos dias de semana."));
            }
            q->SetMemberId(member);
            q->SetNutrioId(nutrio);
            aStore.Save(q);
        }
        const int diaries = i % 2 == 0 ? 2 : 1;
        for (int k = 0; k < diaries; ++k) {
            auto* d = arena.Make<TNutHabi>();
            // Two diaries of a member are exactly a week apart: member 6 has them 8 and 15 days
            // ago, at 11:30.
            d->SetNutHabiDate(today.AddDays(-7 * (k + 1) - i % 5).AddHours(11).AddMinutes(30));
            d->SetMemberId(member);
            d->SetNutrioId(nutrio);
            // Adding k moves on to the next sample day, so the two diaries of a member differ:
            // member 2 gets the third day, then the first.
            for (const TNutRecSeedMeal& m : days.at((i + k) % days.size())) {
                TNutMTyp* t = type.value(S(m.Type));
                // A meal whose type is not in the store is dropped, and the diary is saved with
                // the others.
                if (!t) continue;
                auto* item = arena.Make<TNutHItm>();
                item->SetMealTime(t->MealTime());
                item->SetFoodDescription(S(m.Food));
                item->SetNutMTypId(t);
                item->SetNutHabiId(d);
                d->NutHItmList().Add(item);
            }
            aStore.Save(d);
        }
    }
}
