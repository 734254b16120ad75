// Stock and cost prices moved by documents. docs/documents.md holds the rules.

#include "Server.Stock.h"

#include "Server.AreaKit.h"

#include "DB.Schema.h"

#include <QSqlQuery>

#include <cmath>

using namespace ServerKit;

namespace ServerStock {

namespace {

// Rounds to cents with ties to even under the default rounding mode: 0.125 becomes 12.5, then 12,
// so 0.12.
double StockCents(double aValue) { return std::nearbyint(aValue * 100.0) / 100.0; }

// Run hands back a cached statement, and finish() resets it so that it isn't left open in the
// caller's transaction.
void StockRun(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) { aStore.Run(aSql, aValues).finish(); }

// The stock of one product in one warehouse moved by aDelta (a row made at the first movement).
void StockAdd(TServerStore& aStore, qint64 aProductId, qint64 aWarehouseId, double aDelta, const TDateTime& aNow) {
    const qint64 row = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Prod_Wh\" WHERE \"ProductId\" = ? AND \"WhouseId\" = ?"),
                                {aProductId, aWarehouseId});
    if (row > 0) {
        // The sum is made inside the UPDATE, so no stock value is read and written back. The
        // "main." prefix reaches the stored table even where a temporary guard view has the same
        // name.
        StockRun(aStore, QStringLiteral("UPDATE main.\"Prod_Wh\" SET \"Stock\" = \"Stock\" + ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                 {aDelta, aNow.Ms(), row});
        return;
    }
    TObjectArena arena;
    auto* w = arena.Make<TProd_Wh>();
    w->SetProductId(Ref<TProduct>(arena, aProductId));
    w->SetWhouseId(Ref<TWHouse>(arena, aWarehouseId));
    w->SetStock(aDelta);
    w->SetRecVersion(aNow);
    aStore.Save(w);
}

// Sums all of the product's warehouses, because the average cost is kept per product; a product
// without rows counts as 0.
double StockOnHand(TServerStore& aStore, qint64 aProductId) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(SUM(\"Stock\"), 0) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {aProductId});
    const double stock = q.next() ? q.value(0).toDouble() : 0.0;
    q.finish();
    return stock;
}

// The result is used as a signed factor on the quantity: above 0 adds stock, below 0 takes it out,
// and 0 (also for a type that is no TInvSett) moves nothing.
int TypeMovement(const TDocSett& aType) {
    const auto* settings = dynamic_cast<const TInvSett*>(&aType);
    return settings ? settings->MovStockId() : 0;
}

bool IsSupplierType(const TDocSett& aType) { return dynamic_cast<const TInvSeSu*>(&aType) != nullptr; }

}  // namespace

// Example: 10 on hand at 2.00 and 5 entering at 3.50 give (20 + 17.50) / 15 = 2.50. With -3 on
// hand the old average is ignored. The test on the total also keeps the division from zero.
double AverageCost(double aStockOnHand, double aAverage, double aQuantity, double aUnitPrice) {
    const double total = aStockOnHand + aQuantity;
    if (aStockOnHand <= 0 || total <= 0) return StockCents(aUnitPrice);
    return StockCents((aStockOnHand * aAverage + aQuantity * aUnitPrice) / total);
}

// More than a check: for a supplier type without a current account it clears the invoice's entity,
// so it must run before the document is saved.
QString SupplierRefusal(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType) {
    if (!IsSupplierType(aType)) return QString();
    if (aType.CurrentAccountId() == 0) {
        aInvoice.SetEntityId(nullptr);
        return QString();
    }
    const qint64 entity = aInvoice.EntityId() ? aInvoice.EntityId()->Id() : 0;
    // The key must be in the supplier table itself; an entity that is only some other kind of
    // person is refused.
    if (entity <= 0 || FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Supplie\" WHERE \"Id\" = ?"), {entity}) == 0)
        return QStringLiteral("Selecione um fornecedor.");
    return QString();
}

void PlaceLines(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TObjectArena& aArena) {
    const int movement = TypeMovement(aType);
    const qint64 seriesWarehouse =
        FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"WHouseId\", 0) FROM \"DocSct\" WHERE \"Id\" = ?"), {aInvoice.DocSctId() ? aInvoice.DocSctId()->Id() : 0});
    for (TInvItem* line : aInvoice.InvItemList()) {
        const qint64 product = line->ProductId() ? line->ProductId()->Id() : 0;
        int moves = 0;
        // The type's movement reaches the line only when its product has StockInOut = 1; a line
        // without a product keeps 0.
        if (movement != 0 && product != 0 &&
            FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Product\" WHERE \"Id\" = ? AND \"StockInOut\" = 1"), {product}) > 0)
            moves = movement;
        const qint64 own = line->WhouseId() ? line->WhouseId()->Id() : 0;
        const qint64 warehouse = own > 0 ? own : seriesWarehouse;
        // Without a warehouse there is no stock row to change, so the line is stored as not
        // moving; EnterDocument and CancelDocument then both skip it.
        if (warehouse <= 0) moves = 0;
        line->SetMoveStock(moves);
        if (warehouse <= 0) line->SetWhouseId(nullptr);
        else if (warehouse != own) line->SetWhouseId(Ref<TWHouse>(aArena, warehouse));
    }
}

void EnterDocument(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType) {
    const int movement = TypeMovement(aType);
    const auto* supplier = dynamic_cast<const TInvSeSu*>(&aType);
    // Only entries that add stock set costs; a supplier type that takes stock out leaves them
    // alone.
    const bool updatesCost = supplier && supplier->UpdateCostPriceId() != 0 && movement > 0;
    const TDateTime now = NowOf(aStore);
    for (TInvItem* line : aInvoice.InvItemList()) {
        const int moves = line->MoveStock();
        if (moves == 0) continue;
        const qint64 product = line->ProductId() ? line->ProductId()->Id() : 0;
        const qint64 warehouse = line->WhouseId() ? line->WhouseId()->Id() : 0;
        // A quantity of zero or less sets no cost, which also protects the division below.
        if (updatesCost && line->Quantity() > 0) {
            // The net price per unit is rounded before it is averaged: 10.00 for 3 units gives
            // 3.33, also stored as LastCost.
            const double unit = StockCents(line->NetTotal() / line->Quantity());
            double average = 0;
            QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"AverageCost\" FROM \"Product\" WHERE \"Id\" = ?"), {product});
            if (q.next()) average = q.value(0).toDouble();
            q.finish();
            // The stock on hand must be read before StockAdd below, or this line's quantity would
            // be weighed twice. A second line of the same product averages over the first one's
            // result.
            const double next = AverageCost(StockOnHand(aStore, product), average, line->Quantity(), unit);
            StockRun(aStore, QStringLiteral("UPDATE main.\"Product\" SET \"LastCost\" = ?, \"AverageCost\" = ? WHERE \"Id\" = ?"),
                     {unit, next, product});
        }
        // A factor of -1 with quantity 3 changes the stock by -3; a negative quantity turns the
        // direction round.
        StockAdd(aStore, product, warehouse, moves * line->Quantity(), now);
    }
}

// Works from the stored lines alone, so a later change to the product's flag or the type's
// movement doesn't alter what is undone.
void CancelDocument(TServerStore& aStore, qint64 aInvoiceId) {
    struct TMoved {
        qint64 Product, Warehouse;
        double Delta;
    };
    // The rows are collected and the query finished before StockAdd writes, so no read is open
    // while the stock changes.
    QList<TMoved> moved;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"ProductId\", \"WhouseId\", \"MoveStock\" * \"Quantity\" FROM \"InvItem\" "
                                             "WHERE \"InvoiceId\" = ? AND \"MoveStock\" <> 0 AND \"ProductId\" IS NOT NULL "
                                             "AND \"WhouseId\" IS NOT NULL"),
                              {aInvoiceId});
    while (q.next()) moved << TMoved{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDouble()};
    q.finish();
    const TDateTime now = NowOf(aStore);
    // The sign is reversed: a line stored with factor -1 and quantity 3 has Delta -3, so 3 go back
    // to its warehouse.
    for (const TMoved& m : moved) StockAdd(aStore, m.Product, m.Warehouse, -m.Delta, now);
}

}  // namespace ServerStock
