// The plan catalogue's demo data: an off-peak plan (weekday mornings, two
// zones), a plan with class kinds and priority booking that is also sold in
// the second club, the session pack plan, an inactive plan, a plan with
// tags, and plans in the seeded packs (an online pack sellable in both
// clubs, one in a single club, one whose plans have no club in common).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

qint64 SeedCataloguePlan(TServerStore& aStore, const char* aCode) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {S(aCode)});
}

qint64 SeedCatalogueKey(TServerStore& aStore, const char* aSql) { return FirstKey(aStore, S(aSql)); }

void SeedCatalogueRun(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) { aStore.Run(aSql, aValues).finish(); }

}  // namespace

VANTOR_SERVER_SEED(PlanCatalogue) {
    const qint64 offPeak = SeedCataloguePlan(aStore, "MANHAS-1");
    const qint64 free1 = SeedCataloguePlan(aStore, "LIVRE-1");
    const qint64 free2 = SeedCataloguePlan(aStore, "LIVRE-2");
    const qint64 quarterly = SeedCataloguePlan(aStore, "TRIM-1");
    const qint64 yearly = SeedCataloguePlan(aStore, "ANUAL-1");
    const qint64 sessions = SeedCataloguePlan(aStore, "PT10-1");
    const qint64 club2 = SeedCatalogueKey(aStore, "SELECT max(\"Id\") FROM \"Club\"");
    if (offPeak <= 0 || free1 <= 0 || free2 <= 0 || quarterly <= 0 || yearly <= 0 || sessions <= 0 || club2 <= 0) return;
    // Already seeded (a file reopened): nothing twice.
    if (FirstKey(aStore, QStringLiteral("SELECT 1 FROM \"SchPPro\" WHERE \"PerProdId\" = ?"), {offPeak}) > 0) return;
    TObjectArena arena;
    const TDateTime now = NowOf(aStore);

    // Off-peak: weekday mornings, the gym and the pool.
    for (qint64 day = 2; day <= 6; ++day) {
        auto* s = arena.Make<TSchPPro>();
        s->SetDayWkId(day);
        s->SetScheduleStart(TDateTime::FromTime(7, 0));
        s->SetScheduleEnd(TDateTime::FromTime(12, 0));
        s->SetRecVersion(now);
        s->SetPerProdId(Ref<TPerProd>(arena, offPeak));
        aStore.Save(s);
    }
    for (const char* zone : {"Ginásio", "Piscina"}) {
        const qint64 z = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccZone\" WHERE \"Description\" = ?"), {S(zone)});
        if (z <= 0) continue;
        auto* row = arena.Make<TAZ_Prod>();
        row->SetAccZoneId(Ref<TAccZone>(arena, z));
        row->SetProductId(Ref<TProduct>(arena, offPeak));
        row->SetRecVersion(now);
        aStore.Save(row);
    }
    SeedCatalogueRun(aStore,
                     QStringLiteral("UPDATE main.\"PerProd\" SET \"CheckSchedule\" = 1, \"CheckAccessZone\" = 1, \"AccessNumber\" = 1 "
                                    "WHERE \"Id\" = ?"),
                     {offPeak});

    // Bookings: three a week of two class kinds, with priority; sold in both clubs.
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"ClassX\" ORDER BY \"Id\" LIMIT 2"));
        QList<qint64> kinds;
        while (q.next()) kinds << q.value(0).toLongLong();
        q.finish();
        for (qint64 k : kinds) {
            auto* row = arena.Make<TProdCla>();
            row->SetClassXId(Ref<TClassX>(arena, k));
            row->SetProductId(Ref<TProduct>(arena, free1));
            row->SetRecVersion(now);
            aStore.Save(row);
        }
    }
    SeedCatalogueRun(aStore,
                     QStringLiteral("UPDATE main.\"PerProd\" SET \"AccTypeIdC\" = 2, \"ClassTicketNr\" = 3, \"ClassAdvancePriority\" = 1 "
                                    "WHERE \"Id\" = ?"),
                     {free1});
    if (FirstKey(aStore, QStringLiteral("SELECT 1 FROM \"ProdClu\" WHERE \"ProductId\" = ? AND \"ClubId\" = ?"), {free1, club2}) <= 0) {
        auto* row = arena.Make<TProdClu>();
        row->SetProductId(Ref<TProduct>(arena, free1));
        row->SetClubId(Ref<TClub>(arena, club2));
        row->SetRecVersion(now);
        aStore.Save(row);
    }

    // Tags every member of the yearly plan receives.
    SeedCatalogueRun(aStore, QStringLiteral("UPDATE main.\"Product\" SET \"TagNames\" = ? WHERE \"Id\" = ?"), {S("#OURO;#NOVO;"), yearly});

    // An inactive plan: a copy of the quarterly one no longer sold.
    if (auto* old = LoadAs<TPerProd>(aStore, quarterly, arena)) {
        old->SetId(0);
        old->SetProductCode(QStringLiteral("ANTIGO-1"));
        old->SetDescription(QStringLiteral("Plano antigo (inativo)"));
        old->SetEnabled(0);
        old->SetRecVersion(now);
        const qint64 inactive = aStore.Save(old);
        auto* row = arena.Make<TProdClu>();
        row->SetProductId(Ref<TProduct>(arena, inactive));
        row->SetClubId(Ref<TClub>(arena, SeedCatalogueKey(aStore, "SELECT min(\"Id\") FROM \"Club\"")));
        row->SetRecVersion(now);
        aStore.Save(row);
    }

    // The packs' plans.
    auto pack = [&](const char* aName, int aOnline, std::initializer_list<qint64> aPlans) {
        qint64 id = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Pack\" WHERE \"Description\" = ?"), {S(aName)});
        if (id <= 0) {
            auto* p = arena.Make<TPack>();
            p->SetDescription(S(aName));
            p->SetOnlineSelling(aOnline);
            p->SetPublishOrder(3);
            p->SetHighlight(0);
            p->SetRecVersion(now);
            id = aStore.Save(p);
        }
        for (qint64 plan : aPlans) {
            auto* item = arena.Make<TPackItm>();
            item->SetPackId(Ref<TPack>(arena, id));
            item->SetProductId(Ref<TProduct>(arena, plan));
            aStore.Save(item);
        }
    };
    pack("Pack Verão", 1, {free1});
    pack("Pack Família", 1, {offPeak, quarterly});
    pack("Pack Dois Clubes", 1, {offPeak, free2});
    pack("Pack Balcão", 0, {yearly, sessions});
    SeedCatalogueRun(aStore,
                     QStringLiteral("UPDATE main.\"Pack\" SET \"AdvertisedPrice\" = '49.90', \"AdvertisedPeriodicity\" = 'Mensal', "
                                    "\"Remarks\" = ? WHERE \"Description\" = ?"),
                     {S("Acesso a todos os clubes\nHorário 2ª a 6ª:\n;07:00 às 23:00\nEntradas por dia: 1"), S("Pack Verão")});
}
