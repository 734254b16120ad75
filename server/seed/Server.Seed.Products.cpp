// The products area's demo data, beside the products the sales seed made: a
// family without sub-families, sub-families whose names carry accents and
// capitals, services and a tax item, an inactive product, a product sold in
// no club, and the opening stock of the products in both warehouses.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

qint64 SeedProductsKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, aSql, aValues);
}

qint64 SeedProductsFamily(TServerStore& aStore, TObjectArena& aArena, const char* aName) {
    const qint64 id = SeedProductsKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdGT\" WHERE \"Description\" = ?"), {S(aName)});
    if (id > 0) return id;
    auto* f = aArena.Make<TProdGT>();
    f->SetDescription(S(aName));
    f->SetRecVersion(NowOf(aStore));
    return aStore.Save(f);
}

qint64 SeedProductsGroup(TServerStore& aStore, TObjectArena& aArena, const char* aName, qint64 aFamily) {
    auto* g = aArena.Make<TProdGrp>();
    g->SetDescription(S(aName));
    g->SetProdGTId(Ref<TProdGT>(aArena, aFamily));
    g->SetRecVersion(NowOf(aStore));
    return aStore.Save(g);
}

}  // namespace

VANTOR_SERVER_SEED(Products) {
    // As the sales seed's customers: not in the small company of the tests.
    if (aStore.Count(TMember::StaticMeta) >= 100) SeedProductsDemo(aStore);
}

void SeedProductsDemo(TServerStore& aStore) {
    TObjectArena arena;
    const qint64 unit = SeedProductsKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdUni\" WHERE \"Description\" = 'Unidade'"));
    const qint64 vat = SeedProductsKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23 ORDER BY \"Id\""));
    const qint64 services = SeedProductsFamily(aStore, arena, "Serviços");
    const qint64 bar = SeedProductsFamily(aStore, arena, "Bar");
    const qint64 shop = SeedProductsFamily(aStore, arena, "Loja");
    if (unit <= 0 || vat <= 0) return;
    // A family with no sub-family yet.
    SeedProductsFamily(aStore, arena, "Aluguer de Espaços");
    const qint64 assessments = SeedProductsGroup(aStore, arena, "Avaliação Física", services);
    const qint64 fees = SeedProductsGroup(aStore, arena, "TAXAS E INSCRIÇÕES", services);
    const qint64 teas = SeedProductsGroup(aStore, arena, "Águas e Chás", bar);
    const qint64 swim = SeedProductsGroup(aStore, arena, "Natação: ÓCULOS e Toucas", shop);

    struct TRow {
        const char* Code;
        const char* Name;
        TProdTyp Type;
        double Price;
        qint64 Group;
        bool Enabled;
        int Clubs;  // 0 none, 1 the first club, 2 every club
    };
    const TRow rows[] = {
        {"AVFISICA", "Avaliação física completa", TProdTyp::ptServices, 25.0, assessments, true, 2},
        {"PERSONAL1", "Sessão de treino personalizado", TProdTyp::ptServices, 30.0, assessments, true, 1},
        {"TXINSCR", "Taxa de inscrição", TProdTyp::ptTaxes, 20.0, fees, true, 2},
        {"CHAVERDE", "Chá verde gelado", TProdTyp::ptProducts, 1.8, teas, true, 2},
        {"OCULOS", "Óculos de natação", TProdTyp::ptProducts, 12.0, swim, true, 0},
        {"TOUCA", "Touca de natação", TProdTyp::ptProducts, 5.0, swim, false, 2},
    };
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    for (const TRow& r : rows) {
        auto* p = arena.Make<TOthProd>();
        p->SetProductCode(S(r.Code));
        p->SetDescription(S(r.Name));
        p->SetProdTypId(int(r.Type));
        p->SetStockInOut(r.Type == TProdTyp::ptProducts ? 1 : 0);
        p->SetSalePrice(r.Price);
        p->SetStandardCost(r.Type == TProdTyp::ptProducts ? qRound(r.Price * 40.0) / 100.0 : 0);
        p->SetPriceWithTax(1);
        p->SetEnabled(r.Enabled ? 1 : 0);
        p->SetCustomerDiscount(r.Type == TProdTyp::ptServices ? 1 : 0);
        p->SetProductCategoryId(int(TProductCategory::pcGoods));
        p->SetTaxId(Ref<TTax>(arena, vat));
        p->SetProdUniId(Ref<TProdUni>(arena, unit));
        p->SetProdGrpId(Ref<TProdGrp>(arena, r.Group));
        p->SetRecVersion(NowOf(aStore));
        const qint64 id = aStore.Save(p);
        const qsizetype sold = r.Clubs == 2 ? clubs.size() : qMin(qsizetype(r.Clubs), clubs.size());
        for (qsizetype i = 0; i < sold; ++i) {
            auto* c = arena.Make<TProdClu>();
            c->SetProductId(Ref<TProduct>(arena, id));
            c->SetClubId(Ref<TClub>(arena, clubs[i]));
            c->SetRecVersion(NowOf(aStore));
            aStore.Save(c);
        }
    }

    // The opening stock of both warehouses, as documents before the history
    // (the sales and purchases move it from then on).
    SeedOpeningStock(aStore, {{"AGUA50", {120, 80}},
                              {"ISOT33", {48, 24}},
                              {"BARPROT", {40, 30}},
                              {"WHEY1KG", {20, 20}},
                              {"TSHIRT", {25, 25}},
                              {"TOALHA", {20, 20}},
                              {"CADEADO", {0, 15}},
                              {"CHAVERDE", {36, 18}}});
}
