// Products and services, and the lists of products and of plans.
//
// A product (TOthProd) is saved as one object: its club rows and associated
// products are replaced by those sent (a club or a product sent twice is
// stored once; the product itself is refused as its own associated
// product), its stock rows (Prod_Wh), last cost and average cost are never
// written here (stock documents keep them), and the unit -1 of a new product is the company's
// "Unidade", made the first time one asks for it. Writes need the price
// table's permission (450).
//
// The paged lists of products and of plans: enabled 1 lists the active
// ones only, anything else all; a club lists what has a club row for it
// (an empty club list sells nowhere); the text is found, case folded,
// in the code, the designation or the sub-family's designation;
// the sorts are TSortTypeForProduct's, the key breaking ties.
//
// The payment tolerance of several plans changes in one call, whole days
// from 0 to 365.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <QHash>
#include <QSet>

using namespace ServerKit;

namespace {

constexpr quint16 kPriceTableScreen = 450;
constexpr int kProductsMaxPage = 5000;
const char* const kProductsSelf = "Um produto não pode ser associado a si próprio";
const char* const kProductsTolerance = "A tolerância de pagamento tem de estar entre 0 e 365 dias.";

qint64 ProductsKey(const TDBObject* aObject) { return aObject ? TServerStore::KeyOf(aObject) : 0; }

// The company's unit of measure for a new product.
qint64 ProductsUnit(TServerStore& aStore) {
    const QString name = QStringLiteral("Unidade");
    const qint64 id = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdUni\" WHERE \"Description\" = ? ORDER BY \"Id\" LIMIT 1"),
                               {name});
    if (id > 0) return id;
    TProdUni unit;
    unit.SetDescription(name);
    unit.SetSmallDescription(QStringLiteral("UN"));
    unit.SetRecVersion(NowOf(aStore));
    return aStore.Save(&unit);
}

// A refusal text for what the product lacks; empty when it may be saved.
QString ProductsMissing(TServerStore& aStore, const TOthProd* aProduct) {
    if (aProduct->ProductCode().trimmed().isEmpty()) return QStringLiteral("Indique o código do produto.");
    if (aProduct->Description().trimmed().isEmpty()) return QStringLiteral("Indique a designação do produto.");
    if (ProductsKey(aProduct->TaxId()) <= 0) return QStringLiteral("Indique a taxa de IVA do produto.");
    if (ProductsKey(aProduct->ProdGrpId()) <= 0) return QStringLiteral("Indique a subfamília do produto.");
    if (!(aProduct->SalePrice() >= 0)) return QStringLiteral("O preço do produto não pode ser negativo.");
    const qint64 sameCode = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ? AND \"Id\" <> ?"),
                                     {aProduct->ProductCode().trimmed(), aProduct->Id()});
    if (sameCode > 0) return QStringLiteral("Já existe um produto com o código %1.").arg(aProduct->ProductCode().trimmed());
    return {};
}

// Replaces the product's rows of one list by those sent: one row per key
// (the club, the associated product; the first sent counts), a stored row
// no longer sent deleted. A list the client never read is left as stored.
template <typename TRow, typename TKeyOf, typename TSetOwner>
void ProductsReplaceRows(TServerStore& aStore, const TDBList<TRow>& aSent, qint64 aProductId, TKeyOf aKeyOf, TSetOwner aSetOwner,
                         const QSet<qint64>& aKeep = {}) {
    if (aSent.HasUnreadDescriptor()) return;
    const QList<qint64> stored = aStore.Keys(TRow::StaticMeta, QStringLiteral("\"ProductId\" = ?"), {aProductId});
    QSet<qint64> seen;
    QList<qint64> kept(aKeep.begin(), aKeep.end());
    for (TRow* row : aSent) {
        if (aKeep.contains(row->Id())) continue;
        const qint64 key = aKeyOf(row);
        if (key <= 0 || seen.contains(key)) continue;
        seen.insert(key);
        // A row of another product is never taken over: it becomes a new one.
        if (row->Id() != 0 && !stored.contains(row->Id())) row->SetId(0);
        aSetOwner(row);
        kept << aStore.Save(row);
    }
    for (qint64 k : stored)
        if (!kept.contains(k)) aStore.Delete(TRow::StaticMeta, k);
}

QByteArray ProductsSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* product = dynamic_cast<TOthProd*>(DecodeEntity(c.Arg(0), TOthProd::StaticMeta, serializer));
    if (!product) throw BadRequest(QStringLiteral("Falta o produto."));
    TObjectArena arena;
    const qint64 id = product->Id();
    const TOthProd* stored = id != 0 ? LoadAs<TOthProd>(c.Store, id, arena) : nullptr;
    if (id != 0 && !stored) return Refused(QStringLiteral("O produto já não existe."), id);
    // The last and average costs are what the stock documents made of them:
    // kept as stored, whatever the editor loaded before a purchase came in; a
    // new product has bought nothing yet.
    product->SetLastCost(stored ? stored->LastCost() : 0.0);
    product->SetAverageCost(stored ? stored->AverageCost() : 0.0);
    if (id != 0 && !product->ProdAssList().HasUnreadDescriptor())
        for (TProdAss* a : product->ProdAssList())
            if (ProductsKey(a->ProductIdPA()) == id) return Refused(S(kProductsSelf), id);
    const QString missing = ProductsMissing(c.Store, product);
    if (!missing.isEmpty()) return Refused(missing, id);
    if (ProductsKey(product->ProdUniId()) <= 0) product->SetProdUniId(Ref<TProdUni>(arena, ProductsUnit(c.Store)));
    product->SetProductCode(product->ProductCode().trimmed());
    product->SetPeriodicProduct(0);
    const QSet<qint64> hidden = HiddenClubRows(c, id);
    const qint64 saved = c.Store.Save(product);
    auto* self = Ref<TProduct>(arena, saved);
    ProductsReplaceRows(
        c.Store, product->ProdCluList(), saved, [](const TProdClu* aRow) { return ProductsKey(aRow->ClubId()); },
        [&](TProdClu* aRow) { aRow->SetProductId(self); }, hidden);
    ProductsReplaceRows(
        c.Store, product->ProdAssList(), saved, [](const TProdAss* aRow) { return ProductsKey(aRow->ProductIdPA()); },
        [&](TProdAss* aRow) { aRow->SetProductId(self); });
    return ResponseRecord(true, id == 0 ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, saved);
}

QByteArray ProductsSetTolerance(TCallContext& c) {
    const QList<qint64> ids = FilterIdList(c.Arg(0).Json, QStringLiteral("aPerProdIdList"));
    const qint64 days = c.Arg(1).Int;
    if (c.Arg(1).Null || days < 0 || days > 365) return Refused(S(kProductsTolerance));
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione pelo menos um plano."));
    const QSet<qint64> unique(ids.begin(), ids.end());
    const qint64 now = NowOf(c.Store).Ms();
    int changed = 0;
    for (qint64 id : unique) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("UPDATE main.\"PerProd\" SET \"PaymentTolerance\" = ? WHERE \"Id\" = ?"), {days, id});
        const int n = q.numRowsAffected();
        q.finish();
        if (n <= 0) continue;
        changed += n;
        QSqlQuery& v = c.Store.Run(QStringLiteral("UPDATE main.\"Product\" SET \"RecVersion\" = ? WHERE \"Id\" = ?"), {now, id});
        v.finish();
    }
    const QString message = changed == 1 ? QStringLiteral("A tolerância de pagamento de 1 plano foi alterada.")
                                         : QStringLiteral("A tolerância de pagamento de %1 planos foi alterada.").arg(changed);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0, message);
}

// ---------------------------------------------------------------- the paged lists

struct TProductsQuery {
    QString From;
    QVariantList Values;
};

// The rows of the table ("OthProd", "PerProd") that the inputs
// (text, club, enabled) keep.
TProductsQuery ProductsQueryOf(const TCallContext& c, const char* aTable) {
    TProductsQuery q;
    // The families join only a sort by them (ProductsFamilyJoins): a page
    // otherwise walks the designations' index alone, and the count reads no
    // sub-family.
    q.From = QStringLiteral(" FROM \"Product\" p JOIN \"%1\" x ON x.\"Id\" = p.\"Id\"").arg(QLatin1String(aTable));
    QStringList where;
    const QString text = c.Arg(0).Text.trimmed();
    const qint64 club = c.Arg(1).Null ? 0 : c.Arg(1).Int;
    const qint64 enabled = c.Arg(2).Null ? kAll : c.Arg(2).Int;
    if (enabled == 1) where << QStringLiteral("p.\"Enabled\" <> 0");
    else if (enabled == 0) where << QStringLiteral("p.\"Enabled\" = 0");
    if (club > 0) {
        // By the product's rows only ("+" keeps SQLite off the club's index,
        // which walks every row of the club for each product).
        where << QStringLiteral("EXISTS (SELECT 1 FROM \"ProdClu\" pc WHERE pc.\"ProductId\" = p.\"Id\" AND +pc.\"ClubId\" = ?)");
        q.Values << club;
    }
    if (!text.isEmpty()) {
        // The sub-families that hold the text are found once, not per product.
        where << QStringLiteral("(vcontains(p.\"ProductCode\", ?) OR vcontains(p.\"Description\", ?) OR "
                                "p.\"ProdGrpId\" IN (SELECT \"Id\" FROM \"ProdGrp\" WHERE vcontains(\"Description\", ?)))");
        q.Values << text << text << text;
    }
    if (!where.isEmpty()) q.From += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return q;
}

// The ORDER BY of a sort list (TSortTypeForProduct: code, designation,
// family, sub-family); the designation without one. aFamilies: whether it
// reads the family or the sub-family.
QString ProductsOrderOf(const QByteArray& aSortJson, bool& aFamilies) {
    static const char* const columns[] = {"p.\"ProductCode\"", "p.\"Description\"", "t.\"Description\"", "g.\"Description\""};
    QStringList order;
    aFamilies = false;
    for (const QPair<int, int>& k : FilterSortList(aSortJson)) {
        if (k.first < 0 || k.first > 3) throw BadRequest(QStringLiteral("Ordenação desconhecida: %1.").arg(k.first));
        aFamilies = aFamilies || k.first >= 2;
        order << QLatin1String(columns[k.first]) + (k.second == 1 ? QStringLiteral(" DESC") : QString());
    }
    if (order.isEmpty()) order << QLatin1String(columns[1]);
    order << QStringLiteral("p.\"Id\"");
    return order.join(QStringLiteral(", "));
}

template <typename T>
QByteArray ProductsPage(TCallContext& c, const char* aTable) {
    TProductsQuery q = ProductsQueryOf(c, aTable);
    bool byFamily = false;
    const QString order = ProductsOrderOf(c.Arg(5).Json, byFamily);
    const qint64 size = qBound(qint64(1), c.Arg(3).Int, qint64(kProductsMaxPage));
    const qint64 page = qMax(qint64(0), c.Arg(4).Int);
    QString from = q.From;
    if (byFamily) {
        const qsizetype where = from.indexOf(QStringLiteral(" WHERE "));
        from.insert(where < 0 ? from.size() : where, QStringLiteral(" LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\""
                                                                    " LEFT JOIN \"ProdGT\" t ON t.\"Id\" = g.\"ProdGTId\""));
    }
    QVariantList values = q.Values;
    values << size << page * size;
    const QList<qint64> keys =
        AllKeys(c.Store, QStringLiteral("SELECT p.\"Id\"") + from + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT ? OFFSET ?"),
                values);
    if (keys.isEmpty()) return JsonOfList({});
    TObjectArena arena;
    QStringList marks;
    QVariantList ids;
    for (qint64 k : keys) {
        marks << QStringLiteral("?");
        ids << k;
    }
    QHash<qint64, TDBObject*> byKey;
    for (TDBObject* o : c.Store.LoadAll(T::StaticMeta, arena, QStringLiteral("\"Id\" IN (%1)").arg(marks.join(QLatin1Char(','))), ids))
        byKey.insert(TServerStore::KeyOf(o), o);
    // The families of the page's sub-families: each sub-family's and each
    // family's row read once.
    QHash<qint64, TProdGT*> families;
    QHash<qint64, TProdGT*> familyOfGroup;
    QList<TDBObject*> out;
    for (qint64 k : keys) {
        auto* p = dynamic_cast<TProduct*>(byKey.value(k));
        if (!p) continue;
        if (TProdGrp* g = p->ProdGrpId(); g && !g->ProdGTId()) {
            auto known = familyOfGroup.find(g->Id());
            if (known == familyOfGroup.end()) {
                const qint64 type = FirstKey(c.Store, QStringLiteral("SELECT \"ProdGTId\" FROM \"ProdGrp\" WHERE \"Id\" = ?"), {g->Id()});
                auto it = families.find(type);
                if (it == families.end()) it = families.insert(type, LoadAs<TProdGT>(c.Store, type, arena));
                known = familyOfGroup.insert(g->Id(), it.value());
            }
            g->SetProdGTId(known.value());
        }
        out << p;
    }
    return JsonOfList(out);
}

QByteArray ProductsCount(TCallContext& c, const char* aTable) {
    const TProductsQuery q = ProductsQueryOf(c, aTable);
    return QByteArray::number(FirstKey(c.Store, QStringLiteral("SELECT count(*)") + q.From, q.Values));
}

QByteArray ProductsOthProdPage(TCallContext& c) { return ProductsPage<TOthProd>(c, "OthProd"); }
QByteArray ProductsPerProdPage(TCallContext& c) { return ProductsPage<TPerProd>(c, "PerProd"); }
QByteArray ProductsOthProdCount(TCallContext& c) { return ProductsCount(c, "OthProd"); }
QByteArray ProductsPerProdCount(TCallContext& c) { return ProductsCount(c, "PerProd"); }

}  // namespace

VANTOR_SERVER_METHODS(Products) {
    using A = TAccessRule;
    // Products, families and sub-families: reads for the back office, writes
    // for whom the price tables are allowed.
    aMethods.Write("TSMOthProd.SaveUpdate", A::Screen(kPriceTableScreen), &ProductsSaveUpdate);
    aMethods.Write("TSMPerProd.SetPaymentTolerance", A::Screen(kPriceTableScreen), &ProductsSetTolerance);
    aMethods.Read("TSMOthProd.GetAllByGenericFilter", A::BackOffice(), &ProductsOthProdPage);
    aMethods.Read("TSMOthProd.GetCountAllByGenericFilter", A::BackOffice(), &ProductsOthProdCount);
    aMethods.Read("TSMPerProd.GetAllByGenericFilter", A::BackOffice(), &ProductsPerProdPage);
    aMethods.Read("TSMPerProd.GetCountAllByGenericFilter", A::BackOffice(), &ProductsPerProdCount);
}
