// Stock at a date from the documents' movements: the inventory of one
// warehouse or of every warehouse of a company, a product's movements with
// their documents, the inventory's XML file, the stock-outs list and the
// drink machine's authorised cards. docs/documents.md holds the rules.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Stock.h"
#include "Stock.InventoryFile.h"
#include "Server.Generic.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "Sys.DelimitedList.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace ServerKit;

namespace {

// Screen number handed to A::Screen at registration. The four stock reads share it, so a change
// here moves the access of all four together.
constexpr quint16 kStockScreens = 850;
constexpr quint16 kDrinkMachines = 1010;
// A second value standing for no particular choice, next to kAll. GetStockOuts drops its warehouse
// or club filter when it gets this value, while StockScopeOf refuses it as a warehouse.
constexpr qint64 kNoWarehouse = -9999997;
// Longest card accepted by SaveAuthorizedUserQuiv: 20 characters pass and 21 are refused.
constexpr int kCardLength = 20;

double StockMethodsCents(double aValue) { return std::nearbyint(aValue * 100.0) / 100.0; }

// Builds a comparison key, not a text to show. Decomposition splits an accented letter into its
// base letter and a combining mark, so dropping the marks and folding case turns "Água" into
// "agua".
QString StockSortKey(const QString& aText) {
    QString out;
    for (QChar ch : aText.normalized(QString::NormalizationForm_D))
        if (ch.category() != QChar::Mark_NonSpacing) out += ch.toCaseFolded();
    return out;
}

// The product columns an inventory row carries.
struct TStockProduct {
    qint64 Id = 0;
    QString Code, Description, Unit;
    double Standard = 0, Average = 0, Last = 0;
    int Category = 0, Type = 0;
    bool Enabled = true;
};

// Reads the products that move stock, keyed by id. A positive aOnly narrows the query to that
// product; zero or less loads them all. A product whose StockInOut is not 1 is absent from the
// result, and the callers rely on that absence to leave it out or refuse it.
QHash<qint64, TStockProduct> StockProducts(TServerStore& aStore, qint64 aOnly = 0) {
    QHash<qint64, TStockProduct> out;
    QString sql = QStringLiteral(
        "SELECT p.\"Id\", p.\"ProductCode\", p.\"Description\", p.\"StandardCost\", p.\"AverageCost\", p.\"LastCost\","
        " p.\"ProductCategoryId\", p.\"ProdTypId\", p.\"Enabled\", COALESCE(NULLIF(u.\"SmallDescription\", ''), u.\"Description\", '')"
        " FROM \"Product\" p LEFT JOIN \"ProdUni\" u ON u.\"Id\" = p.\"ProdUniId\" WHERE p.\"StockInOut\" = 1");
    QVariantList values;
    if (aOnly > 0) {
        sql += QStringLiteral(" AND p.\"Id\" = ?");
        values << aOnly;
    }
    QSqlQuery& q = aStore.Run(sql, values);
    while (q.next()) {
        TStockProduct p;
        // The value positions follow the SELECT's column order, so a column added in the middle of
        // the query shifts the ones after it.
        p.Id = q.value(0).toLongLong();
        p.Code = q.value(1).toString();
        p.Description = q.value(2).toString();
        p.Standard = q.value(3).toDouble();
        p.Average = q.value(4).toDouble();
        p.Last = q.value(5).toDouble();
        p.Category = q.value(6).toInt();
        p.Type = q.value(7).toInt();
        p.Enabled = q.value(8).toInt() == 1;
        // The unit is the short description, or the long one when the short is null or empty, or
        // an empty text when the product has no unit row.
        p.Unit = q.value(9).toString();
        out.insert(p.Id, p);
    }
    q.finish();
    return out;
}

// The warehouse filter of a request: one warehouse of the company, or all.
struct TStockScope {
    qint64 Company = 0;
    qint64 Warehouse = kAll;
    QString WarehouseName;
    TDateTime Before;  // the first instant after the inventory's day
};

// Turns the request's company, warehouse and date into the filter both movement reads share. With
// kAll it returns without a query, and the company restriction is then applied by the movement
// queries themselves. Otherwise the warehouse must exist and reach the company through its club,
// or the request ends in a 400.
TStockScope StockScopeOf(TServerStore& aStore, qint64 aCompany, qint64 aWarehouse, const TDateTime& aDate) {
    TStockScope s;
    s.Company = aCompany;
    s.Warehouse = aWarehouse;
    // Cutting the time and adding a day lets the queries compare with a strict "less than" and
    // still take in the whole day. For 31 December at 15:00 the limit is 1 January 00:00, so a
    // document of 31 December at 23:59 counts.
    s.Before = aDate.DatePart().AddDays(1);
    if (aWarehouse == kAll) {
        s.WarehouseName = QStringLiteral("Todos");
        return s;
    }
    if (aWarehouse <= 0 || aWarehouse == kNoWarehouse) throw BadRequest(QStringLiteral("Selecione o armazém."));
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT w.\"Description\", c.\"CompanyId\" FROM \"WHouse\" w JOIN \"Club\" c ON c.\"Id\" = w.\"ClubId\" "
                                             "WHERE w.\"Id\" = ?"),
                              {aWarehouse});
    // Name and company are copied out before finish(), because the query's values can't be read
    // after it.
    const bool found = q.next();
    const QString name = found ? q.value(0).toString() : QString();
    const qint64 company = found ? q.value(1).toLongLong() : 0;
    q.finish();
    if (!found || company != aCompany) throw BadRequest(QStringLiteral("O armazém não pertence à empresa."));
    s.WarehouseName = name;
    return s;
}

// The moving lines in scope: stock products, documents not cancelled, dated before the scope's end.
QString StockMovesFrom(const TStockScope& aScope, QVariantList& aValues, qint64 aProduct = 0) {
    QString sql = QStringLiteral(
        " FROM \"InvItem\" i JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\" JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\""
        " JOIN \"WHouse\" w ON w.\"Id\" = i.\"WhouseId\" JOIN \"Club\" c ON c.\"Id\" = w.\"ClubId\""
        " LEFT JOIN \"InvSeSu\" s ON s.\"Id\" = d.\"DocSettId\""
        " WHERE i.\"MoveStock\" <> 0 AND p.\"StockInOut\" = 1 AND d.\"StatusId\" <> ? AND d.\"DocumentDate\" < ? AND c.\"CompanyId\" = ?");
    // These three values match the three question marks above in order; the optional filters below
    // append their condition and value as a pair to keep that match.
    aValues << int(TDocumentStatus::dsCanceled) << aScope.Before.Ms() << aScope.Company;
    if (aScope.Warehouse != kAll) {
        sql += QStringLiteral(" AND i.\"WhouseId\" = ?");
        aValues << aScope.Warehouse;
    }
    if (aProduct > 0) {
        sql += QStringLiteral(" AND i.\"ProductId\" = ?");
        aValues << aProduct;
    }
    return sql;
}

// An entry that sets costs: stock in, of a supplier type, with a quantity.
const QString& StockEntryCase() {
    static const QString e = QStringLiteral("(i.\"MoveStock\" > 0 AND s.\"Id\" IS NOT NULL AND i.\"Quantity\" > 0)");
    return e;
}

// One-letter text for the row's product type. A type outside the four cases gives an empty text
// instead of an error.
QString StockProdTypeText(int aType) {
    switch (TProdTyp(aType)) {
    case TProdTyp::ptServices: return QStringLiteral("S");
    case TProdTyp::ptProducts: return QStringLiteral("P");
    case TProdTyp::ptOthers: return QStringLiteral("O");
    case TProdTyp::ptTaxes: return QStringLiteral("I");
    }
    return QString();
}

void StockFillProduct(TInventoryView& aRow, const TStockProduct& aProduct, const TStockScope& aScope) {
    aRow.SetProductId(qint32(aProduct.Id));
    aRow.SetProductCode(aProduct.Code);
    aRow.SetDescription(aProduct.Description);
    aRow.SetUnitOfMeasure(aProduct.Unit);
    aRow.SetProductCategory(StockFiles::CategoryCode(aProduct.Category));
    aRow.SetProdType(StockProdTypeText(aProduct.Type));
    aRow.SetStandardCost(aProduct.Standard);
    aRow.SetCompanyId(qint32(aScope.Company));
    aRow.SetWhouseId(qint32(aScope.Warehouse));
    aRow.SetWHouseName(aScope.WarehouseName);
}

// (company, warehouse, date, every row, active only)
QByteArray CalculateInventoryToDateV2(TCallContext& c) {
    const TStockScope scope = StockScopeOf(c.Store, c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Dt);
    const bool allRows = c.Arg(3).Bool, activeOnly = c.Arg(4).Bool;
    const QHash<qint64, TStockProduct> products = StockProducts(c.Store);

    struct TTotals {
        double Stock = 0, EntryQty = 0, EntryNet = 0, Last = 0;
        bool HasEntry = false;
    };
    QHash<qint64, TTotals> totals;
    {
        // One pass over the moving lines joined to their documents only: the
        // product, warehouse and supplier-series conditions of StockMovesFrom
        // are small sets, held here, so a million lines cost one look-up each.
        QSet<qint64> warehouses, supplierSeries;
        {
            // The company condition lives in this set: the main query below doesn't mention the
            // company, so a line counts only if its warehouse was collected here.
            QVariantList values{scope.Company};
            QString sql = QStringLiteral("SELECT w.\"Id\" FROM \"WHouse\" w JOIN \"Club\" c ON c.\"Id\" = w.\"ClubId\" WHERE c.\"CompanyId\" = ?");
            if (scope.Warehouse != kAll) {
                sql += QStringLiteral(" AND w.\"Id\" = ?");
                values << scope.Warehouse;
            }
            TServerStore::TQuery w(c.Store, sql, values);
            while (w.Next()) warehouses.insert(w.Int(0));
            TServerStore::TQuery s(c.Store, QStringLiteral("SELECT \"Id\" FROM \"InvSeSu\""));
            while (s.Next()) supplierSeries.insert(s.Int(0));
        }
        // Sort position of the entry that currently supplies a product's last cost. The main query
        // has no ORDER BY, so the latest entry is found by comparing positions rather than by
        // reading order.
        struct TLastEntry {
            qint64 Date = 0, Document = 0, Line = 0;
        };
        QHash<qint64, TLastEntry> lastEntries;
        QVariantList values{int(TDocumentStatus::dsCanceled), scope.Before.Ms()};
        QString sql = QStringLiteral(
            "SELECT i.\"ProductId\", i.\"WhouseId\", i.\"MoveStock\", i.\"Quantity\", i.\"NetTotal\", i.\"Id\", d.\"Id\", d.\"DocumentDate\","
            " d.\"DocSettId\" FROM \"InvItem\" i JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\""
            " WHERE i.\"MoveStock\" <> 0 AND d.\"StatusId\" <> ? AND d.\"DocumentDate\" < ?");
        // Repeats the warehouse filter in SQL although the set would already drop the other lines,
        // which spares reading them.
        if (scope.Warehouse != kAll) {
            sql += QStringLiteral(" AND i.\"WhouseId\" = ?");
            values << scope.Warehouse;
        }
        TServerStore::TQuery q(c.Store, sql, values);
        while (q.Next()) {
            if (q.IsNull(0) || q.IsNull(1)) continue;
            const qint64 product = q.Int(0);
            // Lines of products that don't move stock, or of warehouses outside the scope, are
            // dropped before totals[product] can create an entry for them.
            if (!products.contains(product) || !warehouses.contains(q.Int(1))) continue;
            const bool hasQuantity = !q.IsNull(3), hasNet = !q.IsNull(4);
            const double move = q.Value(2).toDouble(), quantity = hasQuantity ? q.Value(3).toDouble() : 0;
            const double net = hasNet ? q.Value(4).toDouble() : 0;
            TTotals& t = totals[product];
            // MoveStock carries the direction: a move of -1 with quantity 3 takes 3 off the stock.
            // A null quantity leaves the stock alone, yet the product now has a totals entry and
            // can be listed.
            if (hasQuantity) t.Stock += move * quantity;
            // The quantity test also protects the division further down. The null test comes
            // before the set look-up, so a document without a series is never taken for a
            // supplier's.
            const bool entry = move > 0 && !q.IsNull(8) && supplierSeries.contains(q.Int(8)) && hasQuantity && quantity > 0;
            if (!entry) continue;
            t.EntryQty += quantity;
            // An entry with a null net counts as 0 here while its quantity still counts, so it
            // lowers the average.
            t.EntryNet += net;
            // The last entry by document date, then document, then line.
            const TLastEntry at{q.Int(7), q.Int(6), q.Int(5)};
            TLastEntry& last = lastEntries[product];
            // HasEntry guards the first entry, when "last" still holds its zero defaults. Two
            // entries of the same date in documents 7 and 9 leave document 9's cost standing, in
            // whichever order they are read.
            if (t.HasEntry && std::tie(at.Date, at.Document, at.Line) < std::tie(last.Date, last.Document, last.Line)) continue;
            last = at;
            t.Last = hasNet ? StockMethodsCents(net / quantity) : 0;
            t.HasEntry = true;
        }
    }
    // Pointers into the products hash, which is const and outlives this list.
    QList<const TStockProduct*> listed;
    // Walks the totals, not the products: even with allRows, a product without a moving line up to
    // the date gets no row. What allRows adds is products whose stock is zero or negative.
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        const auto p = products.constFind(it.key());
        if (p == products.cend()) continue;
        if (activeOnly && !p->Enabled) continue;
        // Rounding first keeps floating-point residue from passing as stock: 0.004 rounds to 0 and
        // the product is left out, while 0.01 stays.
        if (!allRows && !(StockMethodsCents(it->Stock) > 0)) continue;
        listed << &*p;
    }
    // By designation without case or accents ("Água" among the "A"), then code.
    QHash<qint64, QString> keys;
    // Keys are computed once per product, so the sort doesn't normalise texts again at each
    // comparison.
    for (const TStockProduct* p : listed) keys.insert(p->Id, StockSortKey(p->Description));
    // A QHash has no dependable order, so the rows need this sort; the code settles equal
    // designations.
    std::sort(listed.begin(), listed.end(), [&keys](const TStockProduct* a, const TStockProduct* b) {
        const int byName = QString::compare(keys.value(a->Id), keys.value(b->Id));
        return byName != 0 ? byName < 0 : a->Code < b->Code;
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    rows.reserve(listed.size());
    for (const TStockProduct* p : listed) {
        const TTotals& t = totals[p->Id];
        auto* r = arena.Make<TInventoryView>();
        // In the inventory the row's id is the product's; in ProductMovementHistory it is the
        // document line's.
        r->SetId(p->Id);
        StockFillProduct(*r, *p, scope);
        r->SetStock(t.Stock);
        // Without an entry up to the date, the average and last cost come from the product record,
        // which holds its present figures and not those of the date.
        r->SetAverageCost(t.EntryQty > 0 ? StockMethodsCents(t.EntryNet / t.EntryQty) : p->Average);
        r->SetLastCost(t.HasEntry ? t.Last : p->Last);
        rows << r;
    }
    return JsonOfList(rows);
}

// (company, warehouse, product, date, every row): one row per moving line, oldest first.
QByteArray ProductMovementHistory(TCallContext& c) {
    const TStockScope scope = StockScopeOf(c.Store, c.Arg(0).Int, c.Arg(1).Int, c.Arg(3).Dt);
    const qint64 productId = c.Arg(2).Int;
    const QHash<qint64, TStockProduct> products = StockProducts(c.Store, productId);
    const auto product = products.constFind(productId);
    // Covers an unknown id as well as a product that doesn't move stock, since StockProducts
    // returns neither. An id of zero loads all products and normally ends here too.
    if (product == products.cend()) throw BadRequest(QStringLiteral("O produto não movimenta stock."));
    QVariantList values;
    const QString from = StockMovesFrom(scope, values, productId);
    // StockMovesFrom returns joins and conditions as one text, so it is cut at its first " WHERE "
    // to fit the DocSett join in between. The cut depends on that exact spelling, with a space on
    // both sides. The inserted parts hold no placeholders, so the values keep their order. The
    // sort is by date, document and line, the same order CalculateInventoryToDateV2 uses to choose
    // the last entry.
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT i.\"Id\", d.\"Id\", d.\"DocumentNo\", d.\"DocumentDate\", d.\"StatusId\", i.\"WhouseId\","
                                              " w.\"Description\", i.\"MoveStock\" * i.\"Quantity\", i.\"Quantity\", i.\"NetTotal\", %1,"
                                              " COALESCE(t.\"Name\", ''), COALESCE(t.\"TypeCode\", '')")
                                       .arg(StockEntryCase()) +
                                   from.section(QStringLiteral(" WHERE "), 0, 0) +
                                   QStringLiteral(" LEFT JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" WHERE ") +
                                   from.section(QStringLiteral(" WHERE "), 1) +
                                   QStringLiteral(" ORDER BY d.\"DocumentDate\", d.\"Id\", i.\"Id\""),
                               values);
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The last cost starts from the product record and holds until the first entry replaces it.
    double stock = 0, entryQty = 0, entryNet = 0, last = product->Last;
    while (q.next()) {
        auto* r = arena.Make<TInventoryView>();
        StockFillProduct(*r, *product, scope);
        r->SetId(q.value(0).toLongLong());
        r->SetDocumentId(qint32(q.value(1).toLongLong()));
        r->SetDocumentNo(q.value(2).toString());
        r->SetDocumentDate(TDateTime::FromMs(q.value(3).toLongLong()));
        r->SetDocumentStatusId(q.value(4).toInt());
        // Has to come after StockFillProduct, which wrote the scope's warehouse: with all
        // warehouses in scope, consecutive lines can belong to different ones.
        r->SetWhouseId(qint32(q.value(5).toLongLong()));
        r->SetWHouseName(q.value(6).toString());
        const double moved = q.value(7).toDouble(), quantity = q.value(8).toDouble(), net = q.value(9).toDouble();
        r->SetQuantity(moved);
        // Price per unit from the line's own quantity, not the signed movement, so an outgoing
        // line isn't given a negative price by its direction.
        r->SetUnitPrice(quantity != 0 ? StockMethodsCents(net / quantity) : 0);
        stock += moved;
        // Column 10 is the StockEntryCase condition evaluated by the database; it requires a
        // quantity above zero, so the division below can't meet a zero.
        if (q.value(10).toBool()) {
            entryQty += quantity;
            entryNet += net;
            last = StockMethodsCents(net / quantity);
        }
        r->SetStock(stock);
        r->SetAverageCost(entryQty > 0 ? StockMethodsCents(entryNet / entryQty) : product->Average);
        r->SetLastCost(last);
        r->SetDocumentName(q.value(11).toString());
        r->SetTypeCode(q.value(12).toString());
        rows << r;
    }
    q.finish();
    return JsonOfList(rows);
}

// (rows, company, cost type, date): the inventory's XML, answered as a file record.
QByteArray GenerateXML(TCallContext& c) {
    TDBJsonSerializer reader(true);
    std::unique_ptr<TDBList<TInventoryView>> rows;
    // A null argument leaves the pointer empty, which is treated below like an empty list.
    if (!c.Arg(0).Null) rows = reader.FromJsonList<TInventoryView>(TJSONValue(c.Arg(0).Json));
    const qint64 company = c.Arg(1).Int;
    const int costType = int(c.Arg(2).Int);
    TObjectArena arena;
    auto* answer = arena.Make<TStockRequestFileView>();
    answer->SetId(1);
    // Cost types 0, 1 and 2 are accepted. Another value is answered as a record with Success false
    // and a text, not as a 400.
    if (costType < 0 || costType > 2) {
        answer->SetSuccess(false);
        answer->SetExportError(QStringLiteral("Tipo de custo desconhecido."));
        return JsonOf(answer);
    }
    QString taxNumber;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Company\" WHERE \"Id\" = ?"), {company});
        if (q.next()) taxNumber = q.value(0).toString();
        q.finish();
    }
    QList<StockFiles::TLine> lines;
    if (rows)
        for (const TInventoryView* r : *rows) lines << StockFiles::LineOf(*r, costType);
    answer->SetRequesteFile(StockFiles::InventoryXml(lines, taxNumber, c.Arg(3).Dt, costType));
    answer->SetSuccess(true);
    // ExportError also serves as a notice: with no lines the file is still delivered and Success
    // stays true, so a caller must not take a filled ExportError as a failure.
    if (lines.isEmpty()) answer->SetExportError(QString::fromUtf8("O inventário não tem produtos: o ficheiro só tem o cabeçalho."));
    return JsonOf(answer);
}

// (warehouse, club, threshold): stock rows at or below it, of products that move stock.
QByteArray GetStockOuts(TCallContext& c) {
    const qint64 warehouse = c.Arg(0).Int, club = c.Arg(1).Int;
    const double threshold = c.Arg(2).Dbl;
    QString sql = QStringLiteral(
        "SELECT s.\"Id\", s.\"Stock\", p.\"Id\", p.\"ProductCode\", p.\"Description\", w.\"Id\", w.\"Description\", cl.\"Id\", cl.\"Name\""
        " FROM \"Prod_Wh\" s JOIN \"Product\" p ON p.\"Id\" = s.\"ProductId\" JOIN \"WHouse\" w ON w.\"Id\" = s.\"WhouseId\""
        " JOIN \"Club\" cl ON cl.\"Id\" = w.\"ClubId\" WHERE p.\"StockInOut\" = 1 AND s.\"Stock\" <= ?");
    QVariantList values{threshold};
    if (warehouse != kAll && warehouse != kNoWarehouse) {
        sql += QStringLiteral(" AND s.\"WhouseId\" = ?");
        values << warehouse;
    }
    if (club != kAll && club != kNoWarehouse) {
        sql += QStringLiteral(" AND w.\"ClubId\" = ?");
        values << club;
    }
    // Lowest stock first; the row id at the end makes the order the same on repeated calls.
    sql += QStringLiteral(" ORDER BY s.\"Stock\", p.\"Description\", w.\"Description\", s.\"Id\"");
    TObjectArena arena;
    QHash<qint64, TWHouse*> warehouses;
    QList<TDBObject*> rows;
    QSqlQuery& q = c.Store.Run(sql, values);
    while (q.next()) {
        auto* r = arena.Make<TProd_Wh>();
        r->SetId(q.value(0).toLongLong());
        r->SetStock(q.value(1).toDouble());
        // TOthProd serves here as the carrier of id, code and description for any product; the
        // query doesn't read the product's type.
        auto* p = arena.Make<TOthProd>();
        p->SetId(q.value(2).toLongLong());
        p->SetProductCode(q.value(3).toString());
        p->SetDescription(q.value(4).toString());
        r->SetProductId(p);
        // A reference to the hash's slot, null the first time a warehouse is met. Filling it
        // through the reference stores the new object, so later rows of that warehouse share one
        // TWHouse and its club.
        TWHouse*& w = warehouses[q.value(5).toLongLong()];
        if (!w) {
            w = arena.Make<TWHouse>();
            w->SetId(q.value(5).toLongLong());
            w->SetDescription(q.value(6).toString());
            auto* cl = arena.Make<TClub>();
            cl->SetId(q.value(7).toLongLong());
            cl->SetName(q.value(8).toString());
            w->SetClubId(cl);
        }
        r->SetWhouseId(w);
        rows << r;
    }
    q.finish();
    return JsonOfList(rows);
}

// The drink machine's cards: only the "SrcQuiv"/"AuthorizedUser" row is written, whatever the record sent names.
QByteArray SaveAuthorizedUserQuiv(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    // The cast gives null for a missing record and for one of another class, and both end in the
    // same 400.
    auto* sent = dynamic_cast<TSetting*>(DecodeEntity(c.Arg(0), Meta("TSetting"), serializer));
    if (!sent) throw BadRequest(QStringLiteral("Registo em falta."));
    const QString value = sent->KeyValue();
    // Cards are checked one by one so the refusal can name the one that is too long; the check
    // below limits the whole text, separators included.
    for (const QString& card : DelimitedList::Read(value))
        if (card.size() > kCardLength)
            return Refused(QString::fromUtf8("O cartão %1 tem mais de %2 caracteres.").arg(card).arg(kCardLength));
    if (value.size() > 2048) return Refused(QString::fromUtf8("A lista de cartões é demasiado longa para ser gravada."));
    TObjectArena arena;
    // The row is found by its section and key, not by the id sent, so a request can't steer the
    // write to another setting.
    const qint64 stored = FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcQuiv' AND \"KeyField\" = 'AuthorizedUser'"));
    // An existing row is loaded whole, so its other fields keep their stored values when it is
    // saved with the new list.
    TSetting* row = stored > 0 ? LoadAs<TSetting>(c.Store, stored, arena) : nullptr;
    if (!row) {
        row = arena.Make<TSetting>();
        row->SetKeySection(QStringLiteral("SrcQuiv"));
        row->SetKeyField(QStringLiteral("AuthorizedUser"));
        row->SetKeyValueType(0);
        row->SetEditableByUser(0);
        row->SetDescription(QString::fromUtf8("Cartões autorizados na máquina de bebidas"));
    }
    // Besides the version number below, the list of cards is the one thing taken from the record
    // sent.
    row->SetKeyValue(value);
    // Saved over the version the editor read, when it read the stored row.
    if (stored > 0) row->SetRecVersion(sent->RecVersion());
    const qint64 id = c.Store.Save(row);
    // The operation reported depends on whether a row was found before the save.
    return ResponseRecord(true, stored > 0 ? TSysCRUDOperation::PUpdated : TSysCRUDOperation::PInserted, id);
}

}  // namespace

VANTOR_SERVER_METHODS(Stock) {
    using A = TAccessRule;
    aMethods.Read("TSMStock.CalculateInventoryToDateV2", A::Screen(kStockScreens), &CalculateInventoryToDateV2);
    aMethods.Read("TSMStock.ProductMovementHistory", A::Screen(kStockScreens), &ProductMovementHistory);
    // Registered as a read because it stores nothing: the XML travels back inside the answer.
    aMethods.Read("TSMStock.GenerateXML", A::Screen(kStockScreens), &GenerateXML);
    aMethods.Read("TSMProd_Wh.GetStockOuts", A::Screen(kStockScreens), &GetStockOuts);
    // The one write here, under its own screen, so access to the stock screens doesn't by itself
    // allow changing the cards.
    aMethods.Write("TSMSetting.SaveAuthorizedUserQuiv", A::Screen(kDrinkMachines), &SaveAuthorizedUserQuiv);
}
