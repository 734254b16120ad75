// Demo data of the recommendations, standard recommendations and the tips
// and recipes of the member app: standard ones with and without a
// nutritionist (beside the two of the reference tables), recommendations of
// two members, five tips and five recipes, some with a video.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

using namespace ServerKit;

// Saves three kinds of nutrition advice: standard recommendations, recommendations to single
// members, and the feed of tips and recipes. Each part declares a small row type, loops over a
// fixed table of such rows and saves one object per row. The nutritionist is looked up once by
// name and shared by the first two parts. Dates count back from one reading of the clock, so they
// keep their distances from each other whenever the seed runs.
VANTOR_SERVER_SEED(NutritionTips) {
    TObjectArena arena;
    auto* nutrio = LoadAs<TNutrio>(
        aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Diana Nutricionista")}), arena);
    const TDateTime now = NowOf(aStore);

    // A row with OfNutrio false leaves the nutritionist unset, which is how a standard
    // recommendation without one is made.
    struct TStd {
        const char* Title;
        const char* Text;
        bool OfNutrio;
    };
    for (const TStd& s : {TStd{"Reduza o sal", "Tempere com ervas aromáticas e limão em vez de sal.", true},
                          TStd{"Coma devagar", "Faça refeições de pelo menos 20 minutos, sem ecrãs, mastigando bem.", true},
                          TStd{"Pequeno-almoço completo", "Inclua proteína, fruta e um cereal integral no pequeno-almoço.", true},
                          TStd{"Evite bebidas açucaradas", "Troque refrigerantes e sumos por água ou chá sem açúcar.", false}}) {
        auto* t = arena.Make<TNutTStd>();
        t->SetTitle(S(s.Title));
        t->SetDescription(S(s.Text));
        t->SetRecVersion(now);
        // If the nutritionist was not found, the pointer passed here is null and the
        // recommendation is still saved, unlike those of members below.
        if (s.OfNutrio) t->SetNutrioId(nutrio);
        aStore.Save(t);
    }

    // Member holds the customer code, not a key, so that the table does not depend on the keys the
    // store gave out. One code may stand in several rows, as S00004 does.
    struct TMbr {
        const char* Member;
        const char* Title;
        const char* Text;
        int DaysAgo;
    };
    for (const TMbr& m : {TMbr{"S00004", "Hidratação", "Beba 2 litros de água por dia, mais nos dias de treino.", 30},
                          TMbr{"S00004", "Antes do treino", "Coma uma peça de fruta 30 a 60 minutos antes de treinar.", 10},
                          TMbr{"S00001", "Jantar leve", "Prefira sopa e peixe grelhado ao jantar.", 5}}) {
        // The customer row and the member share their key, so the Id found by code in Custom loads
        // the member directly.
        auto* member = LoadAs<TMember>(
            aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {S(m.Member)}), arena);
        // A recommendation to a member needs both sides; when either is not found, only this row
        // is skipped and the feed below is still made.
        if (!member || !nutrio) continue;
        auto* t = arena.Make<TNutTMbr>();
        t->SetTitle(S(m.Title));
        t->SetDescription(S(m.Text));
        // The time of day is kept here, while the feed's publication dates are cut to midnight.
        t->SetTipDate(now.AddDays(-m.DaysAgo));
        t->SetRecVersion(now);
        t->SetMemberId(member);
        t->SetNutrioId(nutrio);
        aStore.Save(t);
    }

    // Link is null for an entry without video. DaysAgo differs within the tips and within the
    // recipes, so each of the two has a clear order by date.
    struct TFeedItem {
        TNutFeedType Type;
        const char* Title;
        const char* Text;
        const char* Link;
        int DaysAgo;
    };
    for (const TFeedItem& f : {
             TFeedItem{TNutFeedType::nftTip, "Hidratação no treino", "Beba pequenos goles de água a cada 15 minutos de treino.", nullptr, 40},
             TFeedItem{TNutFeedType::nftTip, "Fruta da época", "A fruta da época é mais saborosa e mais barata.", nullptr, 30},
             TFeedItem{TNutFeedType::nftTip, "Proteína ao pequeno-almoço", "Ovos, iogurte ou queijo fresco ajudam a saciar.",
                       "https://videos.demo.vantor/proteina", 20},
             TFeedItem{TNutFeedType::nftTip, "Menos açúcar", "Leia os rótulos: o açúcar tem muitos nomes.", nullptr, 10},
             TFeedItem{TNutFeedType::nftTip, "Dormir bem", "Um sono regular ajuda a controlar o apetite.", nullptr, 3},
             TFeedItem{TNutFeedType::nftRecipe, "Papas de aveia", "40 g de aveia, 200 ml de leite, canela. Cozinhe 5 minutos.",
                       "https://videos.demo.vantor/papas-de-aveia", 35},
             TFeedItem{TNutFeedType::nftRecipe, "Salada de grão", "Grão, tomate, pepino, cebola roxa e salsa, com azeite e limão.", nullptr, 25},
             TFeedItem{TNutFeedType::nftRecipe, "Batido verde", "Espinafres, banana, maçã e água. Triture bem.",
                       "https://videos.demo.vantor/batido-verde", 15},
             TFeedItem{TNutFeedType::nftRecipe, "Salmão no forno", "Salmão com limão e ervas, 20 minutos a 200 graus.", nullptr, 8},
             TFeedItem{TNutFeedType::nftRecipe, "Panquecas de banana", "Uma banana, dois ovos e aveia. Frite em lume brando.", nullptr, 2}}) {
        auto* feed = arena.Make<TNutFeed>();
        // The enum is scoped and does not convert by itself, hence the cast to the number that the
        // type column holds.
        feed->SetNutFeedTypeId(int(f.Type));
        feed->SetTitle(S(f.Title));
        feed->SetDescription(S(f.Text));
        // The field is left untouched for a null link, so that no string is built from a null
        // pointer.
        if (f.Link) feed->SetLink(S(f.Link));
        // Counting from midnight gives whole days: an entry of 3 days ago is dated at the start of
        // that day, whatever the hour of the seed.
        feed->SetPubDate(now.DatePart().AddDays(-f.DaysAgo));
        feed->SetRecVersion(now);
        aStore.Save(feed);
    }
}
