// The stock screens' demo data, after the purchases: a product left at zero
// (an entry taken out again) and one below zero (more taken out than came
// in) in the first series' warehouse, a second drink-machine profile, and
// the drink machine's authorised cards.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;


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
    // Once: the exit of the swimming caps is the mark.
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" i JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" "
                                        "WHERE p.\"ProductCode\" = 'TOUCA' AND i.\"MoveStock\" <> 0")) > 0)
        return;
    // The caps in and out again: zero. More goggles out than came in: below zero.
    SeedStockDocument(aStore, -23, 15, {{"TOUCA", 6, 1.1}});
    SeedStockDocument(aStore, -24, 5, {{"TOUCA", 6, 1.1}, {"OCULOS", 30, 4.5}});
}
