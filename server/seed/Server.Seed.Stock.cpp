// The stock screens' demo data, after the purchases: a product left at zero
// (an entry taken out again) and one below zero (taken out with none on
// hand) in the first series' warehouse, a second drink-machine profile, and
// the drink machine's authorised cards.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// A copy of a stock product under another code and designation.
qint64 StockSeedProduct(TServerStore& aStore, const char* aFrom, const char* aCode, const char* aName) {
    if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {S(aCode)}) > 0) return 0;
    const qint64 from = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {S(aFrom)});
    TObjectArena arena;
    auto* p = LoadAs<TOthProd>(aStore, from, arena);
    if (!p) return 0;
    p->SetId(0);
    p->SetProductCode(S(aCode));
    p->SetDescription(S(aName));
    p->SetStockInOut(1);
    p->SetEnabled(1);
    p->SetRecVersion(NowOf(aStore));
    p->Prod_WhList().Clear();
    p->ProdCluList().Clear();
    p->ProdAssList().Clear();
    return aStore.Save(p);
}

}  // namespace

VANTOR_SERVER_SEED(Stock) {
    TObjectArena arena;
    // The cards the drink machine accepts (one holds a blank, so it is kept in quotes).
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Setting\" WHERE \"KeySection\" = 'SrcQuiv' AND \"KeyField\" = 'AuthorizedUser'")) == 0) {
        auto* s = arena.Make<TSetting>();
        s->SetKeySection(QStringLiteral("SrcQuiv"));
        s->SetKeyField(QStringLiteral("AuthorizedUser"));
        s->SetKeyValue(QStringLiteral("00012345;00067890;\"QV 2001\";A1B2C3D4"));
        s->SetKeyValueType(0);
        s->SetEditableByUser(0);
        s->SetDescription(QString::fromUtf8("Cartões autorizados na máquina de bebidas"));
        s->SetRecVersion(aStore.Now());
        aStore.Save(s);
    }
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"DrinkMc\"")) < 2) {
        auto* machine = arena.Make<TDrinkMc>();
        machine->SetDescription(QString::fromUtf8("Máquina do ginásio"));
        machine->SetDrinkMachineId(2);
        machine->SetNumberOfDrinks(1);
        machine->SetTimeBetweenDrinks(120);
        machine->SetDrinkFlavors(QStringLiteral("1;4"));
        machine->SetRecVersion(aStore.Now());
        aStore.Save(machine);
    }
    // As the purchases: not in the small company of the tests.
    if (aStore.Count(TMember::StaticMeta) >= 100) SeedStockDemo(aStore);
}

void SeedStockDemo(TServerStore& aStore) {
    if (StockSeedProduct(aStore, "BARPROT", "GELENERG", "Gel energético") > 0) {
        SeedStockDocument(aStore, -23, 15, {{"GELENERG", 6, 1.1}});
        SeedStockDocument(aStore, -24, 5, {{"GELENERG", 6, 1.1}});
    }
    if (StockSeedProduct(aStore, "BARPROT", "BARCEREAL", "Barra de cereais") > 0) SeedStockDocument(aStore, -24, 3, {{"BARCEREAL", 4, 0.6}});
}
