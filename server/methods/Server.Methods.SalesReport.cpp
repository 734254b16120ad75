// The sales tab's figures: takings by day or month, the rankings by staff,
// family, sub-family and payment method, and the average lifetime value.
// Every figure is summed in cents from the one sales rule
// (Server.SalesReport), read from the stored documents at the call.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.SalesReport.h"

#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Server.Store.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <memory>

using namespace ServerKit;

namespace {

// The one screen whose access rule guards the methods registered at the end of the file.
constexpr quint16 kSalesReportScreen = 900;
// The cut that Ranked applies, and only when its caller asks for the top.
constexpr int kSalesReportTop = 10;

// Builds the filter that the reports share from the positions of the arguments, not from their
// values, because the methods order them differently. The rankings pass 0, 1, 3, 4 for begin, end,
// club and company, while SalesReportDetail passes 2, 3, 0, 1. A new method must check its own
// order against these four parameters.
SalesReport::TFilter SalesReportFilter(TCallContext& c, int aBegin, int aEnd, int aClub, int aCompany) {
    SalesReport::TFilter f;
    f.Begin = c.Arg(aBegin).Dt;
    f.End = c.Arg(aEnd).Dt;
    // Equal dates pass; only an end before the beginning is refused.
    if (f.End < f.Begin) throw BadRequest(S("A data inicial é superior à data final"));
    f.CompanyId = c.Arg(aCompany).Int;
    const qint64 club = c.Arg(aClub).Int;
    // The clubs are worked out for the session's user, and a call without a session asks as user
    // 0.
    f.Clubs = SalesReport::ReportClubs(c.Store, c.Session ? c.Session->UserXId : 0, f.CompanyId, club);
    // Only a club asked for by id is refused when nothing is left of it. With club 0 or below, an
    // empty list goes on in the filter as it is.
    if (club > 0 && f.Clubs.isEmpty()) throw BadRequest(S("Utilizador sem permissões (clube) para esta operação"));
    return f;
}

// Running totals in whole cents, so adding thousands of lines gathers no rounding error in the
// money. The division by 100 happens once, in SalesRow.
struct TSalesSum {
    qint64 Net = 0, Tax = 0, Discount = 0, Gross = 0;
    double Quantity = 0;
    // Takes whatever has these five members: TopSalesProducts adds single lines, the other
    // rankings of sales add ready sums. Payments carry a single amount, so TopPayMech fills the
    // totals by hand instead.
    template <typename TPart>  // a line, or a sum of lines
    void Add(const TPart& aPart) {
        Net += aPart.Net;
        Tax += aPart.Tax;
        Discount += aPart.Discount;
        Gross += aPart.Gross;
        Quantity += aPart.Quantity;
    }
};

// Turns totals into a row, with cents becoming units: 12345 gives 123.45. The arena owns the row,
// so a caller must write its JSON before its arena goes out of scope. The callers pass rows.size()
// + 1 as the id, which makes it the position in the answer (1, 2, 3) and not a database key.
TTopSalesReportView* SalesRow(TObjectArena& aArena, const TSalesSum& aSum, qint64 aId) {
    auto* v = aArena.Make<TTopSalesReportView>();
    v->SetId(aId);
    v->SetNetTotal(double(aSum.Net) / 100.0);
    v->SetTaxAmount(double(aSum.Tax) / 100.0);
    v->SetDiscountAmount(double(aSum.Discount) / 100.0);
    v->SetAmountTotal(double(aSum.Gross) / 100.0);
    v->SetQuantity(aSum.Quantity);
    return v;
}

// Names read once per key while a list is made.
class TSalesNames {
public:
    explicit TSalesNames(TServerStore& aStore) : FStore(aStore) {}
    // One column of one table by key. Keys may be negative (the built-in
    // payment mechanisms); 0 is none.
    class TColumn {
    public:
        // Table and column names cannot be bound as query values, so they are set into the SQL
        // text once, here. They must therefore be literals from the code, never text from a call;
        // only the key is bound.
        TColumn(TServerStore& aStore, const char* aTable, const char* aColumn)
            : FStore(aStore), FSql(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn), QLatin1String(aTable))) {}
        // Returns the text of a key, asking the store at most once per key. A key without a row is
        // remembered as an empty text too, so repeated misses cost no further query.
        QString Of(qint64 aId) {
            if (aId == 0) return QString();
            const auto at = FKnown.constFind(aId);
            if (at != FKnown.cend()) return *at;
            TServerStore::TQuery q(FStore, FSql, {aId});
            const QString text = q.Next() ? q.Value(0).toString() : QString();
            FKnown.insert(aId, text);
            return text;
        }

    private:
        TServerStore& FStore;
        const QString FSql;
        QHash<qint64, QString> FKnown;
    };
    // The column's names, kept for the life of this reader.
    TColumn& Column(const char* aTable, const char* aColumn) {
        // The map key joins both names, such as "Product.Description". Columns are held by
        // pointer, so a reference handed out stays valid while others are added; SalesReportDetail
        // holds eight at once.
        auto& c = FColumns[QByteArray(aTable) + '.' + aColumn];
        if (!c) c = std::make_unique<TColumn>(FStore, aTable, aColumn);
        return *c;
    }
    // Builds the map key again at each call, which is fine for a short ranking. A loop over many
    // lines should hold the result of Column instead.
    QString Of(const char* aTable, const char* aColumn, qint64 aId) { return Column(aTable, aColumn).Of(aId); }
    // What the detail and payment lists show of a customer. The defaults are also the answer for a
    // customer that is not found.
    struct TCustomer {
        QString Code, Name, CellPhone, Email, ClubName;
        bool Marketing = false;
    };
    // Returns a reference into the hash, and a later insert may move its contents. Use it up
    // before asking for another customer, as both callers do within one line or payment.
    const TCustomer& Customer(qint64 aId) {
        const auto at = FCustomers.constFind(aId);
        if (at != FCustomers.cend()) return *at;
        TCustomer c;
        // A key of 0 or below runs no query and yields the blank customer, which is then kept like
        // the others.
        if (aId > 0) {
            // The left joins keep a person who has no customer record or no club; the missing
            // parts come back as empty text instead of dropping the row.
            TServerStore::TQuery q(FStore,
                                   QStringLiteral("SELECT COALESCE(cu.\"CustomCod\", ''), e.\"Name\", COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''),"
                                                  " COALESCE(e.\"MarketingPromotionsAuth\", 0), COALESCE(cl.\"Name\", '') FROM \"Entity\" e"
                                                  " LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\""
                                                  " WHERE e.\"Id\" = ?"),
                                   {aId});
            if (q.Next()) {
                c.Code = q.Value(0).toString();
                c.Name = q.Value(1).toString();
                c.CellPhone = q.Value(2).toString();
                c.Email = q.Value(3).toString();
                c.Marketing = q.Int(4) != 0;
                c.ClubName = q.Value(5).toString();
            }
        }
        return *FCustomers.insert(aId, c);
    }

private:
    TServerStore& FStore;
    std::map<QByteArray, std::unique_ptr<TColumn>> FColumns;
    QHash<qint64, TCustomer> FCustomers;
};

// Largest first (then by key); with aTakeTop the ten largest.
template <typename Key>
QList<std::pair<Key, TSalesSum>> Ranked(const std::map<Key, TSalesSum>& aSums, bool aTakeTop) {
    // The map hands its pairs over in key order and the stable sort leaves ties as they stand,
    // which is what orders equal figures by key. With keys 3 and 7 at 500 cents and key 5 at 900,
    // the result is 5, 3, 7.
    QList<std::pair<Key, TSalesSum>> rows(aSums.begin(), aSums.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.Gross > b.second.Gross; });
    // Cutting must follow the sort, or the rows kept would be those with the lowest keys. Fewer
    // than ten rows are returned as they are.
    if (aTakeTop && rows.size() > kSalesReportTop) rows.resize(kSalesReportTop);
    return rows;
}

// Groups in two steps: the report delivers sums per day, and these are added into buckets by day
// or by month. Days or months without a sum get no row, so the client cannot count on an unbroken
// series.
QByteArray SalesBetweenDate(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    // The value tgtMonth asks for one bucket per day; any other value gives one per month.
    const bool byDay = c.Arg(2).Int == int(TTypeGroupingTime::tgtMonth);
    std::map<qint64, TSalesSum> buckets;  // by the bucket's first day
    SalesReport::ForEachSum(c.Store, f, SalesReport::TSumKey::DocumentDay, [&](const SalesReport::TSum& s) {
        const QDate d = TDateTime::FromMs(s.Key).Date();
        // By month, a sum of 17 March goes to the bucket of 1 March, so the days of a month meet
        // under one key. By day, the date is its own key.
        buckets[TDateTime::FromDate(byDay ? d : QDate(d.year(), d.month(), 1)).Ms()].Add(s);
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The keys are times in milliseconds, so walking the map gives the rows in date order and no
    // ranking is needed.
    for (const auto& [at, sum] : buckets) {
        const QDate d = TDateTime::FromMs(at).Date();
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        // Day, month and year are taken from the bucket's first day, so a monthly row has "1" as
        // its Period.
        v->SetPeriod(QString::number(d.day()));
        v->SetPeriodMonth(QString::number(d.month()));
        v->SetPeriodYear(QString::number(d.year()));
        v->SetDocumentDate(TDateTime::FromDate(d));
        rows << v;
    }
    return JsonOfList(rows);
}

// The work behind the four staff rankings. The kind decides two things that must agree: the column
// the sales are summed by and the table the photo is read from.
QByteArray TopStaffOfKind(TCallContext& c, qint64 kind) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    // Filled only from the three literals below, and any other kind is refused. That is why the
    // name can go into the SQL text further down.
    QString table;
    if (kind == int(TEntityType::etSaleman)) table = QStringLiteral("SaleMan");
    else if (kind == int(TEntityType::etTrainer)) table = QStringLiteral("Trainer");
    else if (kind == int(TEntityType::etNutrio)) table = QStringLiteral("Nutrio");
    else throw BadRequest(S("Tipo de colaborador inválido."));
    std::map<qint64, TSalesSum> sums;
    // The last branch can stand for Nutrio without a test because other kinds have already been
    // thrown out above.
    const SalesReport::TSumKey key = kind == int(TEntityType::etSaleman)  ? SalesReport::TSumKey::SaleMan
                                     : kind == int(TEntityType::etTrainer) ? SalesReport::TSumKey::Trainer
                                                                           : SalesReport::TSumKey::Nutrio;
    SalesReport::ForEachSum(c.Store, f, key, [&](const SalesReport::TSum& s) { sums[s.Key].Add(s); });
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Argument 2 is the caller's choice between the top ten and the full ranking.
    for (const auto& [staff, sum] : Ranked(sums, c.Arg(2).Bool)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        v->SetSalemanId(qint32(staff));
        // Sales without a member of staff keep their row and their totals, but it has no name or
        // photo. A client has to expect such a row.
        if (staff > 0) {
            // Starts from Entity, so the name is found even when the staff table has no row for
            // the person. A missing photo gives id 0 and version 0.
            TServerStore::TQuery q(c.Store,
                                   QStringLiteral("SELECT e.\"Name\", COALESCE(s.\"PhotoId\", 0), COALESCE(ph.\"RecVersion\", 0) FROM \"Entity\" e"
                                                  " LEFT JOIN \"%1\" s ON s.\"Id\" = e.\"Id\" LEFT JOIN \"Photo\" ph ON ph.\"Id\" = s.\"PhotoId\""
                                                  " WHERE e.\"Id\" = ?")
                                       .arg(table),
                                   {staff});
            if (q.Next()) {
                v->SetSalemanName(q.Value(0).toString());
                v->SetPhotoId(q.Int(1));
                v->SetPhotoRV(TDateTime::FromMs(q.Int(2)));
            }
        }
        rows << v;
    }
    return JsonOfList(rows);
}

// The only ranking whose kind comes from the caller; TopStaffOfKind refuses one it does not know.
// The three below fix the kind and read the same first five arguments.
QByteArray TopSalesStaff(TCallContext& c) { return TopStaffOfKind(c, c.Arg(5).Int); }
QByteArray TopSalesMan(TCallContext& c) { return TopStaffOfKind(c, int(TEntityType::etSaleman)); }
QByteArray TopNutrio(TCallContext& c) { return TopStaffOfKind(c, int(TEntityType::etNutrio)); }
QByteArray TopTrainer(TCallContext& c) { return TopStaffOfKind(c, int(TEntityType::etTrainer)); }

// Plans only (1), products and services only (0), or every line (any other).
bool SalesPeriodicMatches(qint64 aPeriodic, const SalesReport::TLine& aLine) {
    // The detail's value for no restriction, -9999999, is neither 1 nor 0 and so reaches the last
    // return, which lets every line through.
    if (aPeriodic == 1) return aLine.PeriodicProduct;
    if (aPeriodic == 0) return !aLine.PeriodicProduct;
    return true;
}

// Walks the single lines instead of asking for sums, because the choice between plans and products
// rests on a flag of the line. Grouping by product happens here, after that choice.
QByteArray TopSalesProducts(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    const qint64 periodic = c.Arg(5).Int;
    std::map<qint64, TSalesSum> sums;
    QHash<qint64, std::pair<QString, QString>> texts;  // a line's own code and text, for lines without product
    SalesReport::ForEachLine(c.Store, f, [&](const SalesReport::TLine& l) {
        if (!SalesPeriodicMatches(periodic, l)) return;
        sums[l.ProductId].Add(l);
        if (!texts.contains(l.ProductId)) texts.insert(l.ProductId, {l.ProductCode, l.Description});
    });
    TSalesNames names(c.Store);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [product, sum] : Ranked(sums, c.Arg(2).Bool)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        v->SetProductId(qint32(product));
        // Code and text are read from the product table at the call, so the ranking shows a
        // product's present name.
        if (product > 0) {
            v->SetProductCode(names.Of("Product", "ProductCode", product));
            v->SetProductDesc(names.Of("Product", "Description", product));
        } else {
            // Lines without a product share one row under this label, whatever their own texts
            // say.
            v->SetProductCode(QString());
            v->SetProductDesc(S("Sem produto"));
        }
        rows << v;
    }
    return JsonOfList(rows);
}

// The detail's filters: staff of one kind, a family or sub-family, a
// product, plans or products, a document type, a series.
struct TSalesDetailFilter {
    // The defaults restrict nothing, so a filter left untouched matches every line.
    qint64 EntityId = -9999999, EntityTypeId = -9999997;
    qint64 ProdGrpOrProdGTId = -9999999, ProdGrpFilter = 0;
    qint64 Product = -9999999, DocSettId = -9999999, DocSctId = -9999999, Periodic = -9999999;

    // Two values mean no restriction. Zero is not one of them: a family id of 0 selects the lines
    // that have no family.
    static bool All(qint64 aId) { return aId == -9999999 || aId == -9999997; }
    // The conditions add up: a line must pass each one that is set.
    bool Matches(const SalesReport::TLine& l) const {
        // EntityTypeId says which of the line's three staff columns is compared. With any other
        // kind, EntityId has no effect.
        if (!All(EntityId)) {
            if (EntityTypeId == int(TEntityType::etSaleman) && l.SaleManId != EntityId) return false;
            if (EntityTypeId == int(TEntityType::etTrainer) && l.TrainerId != EntityId) return false;
            if (EntityTypeId == int(TEntityType::etNutrio) && l.NutrioId != EntityId) return false;
        }
        // One id serves two levels. With ProdGrpFilter 1, an id of 12 is compared with the line's
        // ProdGrpId; with any other value it is compared with ProdGTId.
        if (!All(ProdGrpOrProdGTId) && (ProdGrpFilter == 1 ? l.ProdGrpId : l.ProdGTId) != ProdGrpOrProdGTId) return false;
        if (!All(Product) && l.ProductId != Product) return false;
        if (!All(DocSettId) && l.DocSettId != DocSettId) return false;
        if (!All(DocSctId) && l.DocSctId != DocSctId) return false;
        return SalesPeriodicMatches(Periodic, l);
    }
};

// Lists the single lines behind the rankings. Club and company come first here, then the dates,
// and arguments 4 to 11 fill the detail filter.
QByteArray SalesReportDetail(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 2, 3, 0, 1);
    TSalesDetailFilter d;
    d.EntityId = c.Arg(4).Int;
    d.EntityTypeId = c.Arg(5).Int;
    d.ProdGrpOrProdGTId = c.Arg(6).Int;
    d.ProdGrpFilter = c.Arg(7).Int;
    d.Product = c.Arg(8).Int;
    d.DocSettId = c.Arg(9).Int;
    d.DocSctId = c.Arg(10).Int;
    d.Periodic = c.Arg(11).Int;
    TSalesNames names(c.Store);
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The columns are fetched once before the loop, so a line costs one hash lookup per name and a
    // query only for a key not met before.
    TSalesNames::TColumn& productCodes = names.Column("Product", "ProductCode");
    TSalesNames::TColumn& productTexts = names.Column("Product", "Description");
    TSalesNames::TColumn& staff = names.Column("Entity", "Name");
    TSalesNames::TColumn& families = names.Column("ProdGT", "Description");
    TSalesNames::TColumn& subFamilies = names.Column("ProdGrp", "Description");
    TSalesNames::TColumn& types = names.Column("DocSett", "Name");
    TSalesNames::TColumn& series = names.Column("DocSct", "Description");
    TSalesNames::TColumn& clubs = names.Column("Club", "Name");
    const QString noFamily = S("Sem família"), noSubFamily = S("Sem subfamília");
    SalesReport::ForEachLine(c.Store, f, [&](const SalesReport::TLine& l) {
        // Tested before anything is read, so names are looked up only for lines that go into the
        // answer.
        if (!d.Matches(l)) return;
        auto* v = arena.Make<TTopSalesReportView>();
        // Here the id is the line's own key, not a position as in the rankings.
        v->SetId(l.LineId);
        v->SetDocumentId(qint32(l.DocumentId));
        v->SetDocumentNo(l.DocumentNo);
        v->SetDocumentDate(l.Date);
        const TSalesNames::TCustomer& customer = names.Customer(l.EntityId);
        v->SetEntityId(qint32(l.EntityId));
        v->SetEntityCode(customer.Code);
        v->SetEntityName(customer.Name);
        v->SetEntityCellPhone(customer.CellPhone);
        v->SetEntityEmail(customer.Email);
        v->SetMarketingPromotionsAuth(customer.Marketing);
        v->SetEntityClubName(customer.ClubName);
        v->SetTaxRegistrationNr(l.TaxRegistrationNr);
        v->SetProductId(qint32(l.ProductId));
        // With a product, the code and description come from the product table. Without one, the
        // line's own texts are shown, where TopSalesProducts puts a common label.
        v->SetProductCode(l.ProductId > 0 ? productCodes.Of(l.ProductId) : l.ProductCode);
        v->SetProductDesc(l.ProductId > 0 ? productTexts.Of(l.ProductId) : l.Description);
        v->SetSalemanId(qint32(l.SaleManId));
        // A line without staff has id 0, for which the reader returns an empty name without a
        // query.
        v->SetSalemanName(staff.Of(l.SaleManId));
        v->SetNutrioId(qint32(l.NutrioId));
        v->SetNutrioName(staff.Of(l.NutrioId));
        v->SetTrainerId(qint32(l.TrainerId));
        v->SetTrainerName(staff.Of(l.TrainerId));
        v->SetProdGTId(qint32(l.ProdGTId));
        // The label depends on the id alone. A positive id whose row is not found gives an empty
        // text here, while TopGroups would show the label.
        v->SetProdGTDesc(l.ProdGTId > 0 ? families.Of(l.ProdGTId) : noFamily);
        v->SetProdGrpId(qint32(l.ProdGrpId));
        v->SetProdGrpDesc(l.ProdGrpId > 0 ? subFamilies.Of(l.ProdGrpId) : noSubFamily);
        v->SetQuantity(l.Quantity);
        v->SetUnitPrice(l.UnitPrice);
        v->SetTaxPercent(l.TaxPercent);
        v->SetDiscountAmount(double(l.Discount) / 100.0);
        v->SetNetTotal(double(l.Net) / 100.0);
        v->SetTaxAmount(double(l.Tax) / 100.0);
        v->SetAmountTotal(double(l.Gross) / 100.0);
        v->SetDocSettName(types.Of(l.DocSettId));
        v->SetDocSctDescription(series.Of(l.DocSctId));
        v->SetClubName(clubs.Of(l.ClubId));
        v->SetPromotionalCode(l.PromotionalCode);
        v->SetIsSelected(false);
        rows << v;
    });
    return JsonOfList(rows);
}

// Lists single payments. The mechanism is argument 0, which moves the dates to positions 1 and 2.
QByteArray SalesPayMech(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 1, 2, 3, 4);
    const qint64 mechanism = c.Arg(0).Int;
    TSalesNames names(c.Store);
    TObjectArena arena;
    QList<TDBObject*> rows;
    SalesReport::ForEachPayment(c.Store, f, [&](const SalesReport::TPayment& p) {
        // Compared with the exact value for no restriction and not by sign, because the built-in
        // mechanisms have negative keys and can be chosen as well.
        if (mechanism != -9999999 && p.PayMechId != mechanism) return;
        auto* v = arena.Make<TAccMovDetailedView>();
        // The id is that of the document, so payments of one document share it; it does not
        // identify a row.
        v->SetId(qint32(p.DocumentId));
        v->SetDescription(p.DocumentNo);
        v->SetMovement(p.Movement);
        v->SetCredit(double(p.Amount) / 100.0);
        v->SetPayMechId(qint32(p.PayMechId));
        v->SetPayMechDescription(names.Of("PayMech", "Description", p.PayMechId));
        const TSalesNames::TCustomer& customer = names.Customer(p.EntityId);
        v->SetEntityId(qint32(p.EntityId));
        v->SetEntityCode(customer.Code);
        v->SetEntityName(customer.Name);
        v->SetEntityCellPhone(customer.CellPhone);
        v->SetEntityEmail(customer.Email);
        v->SetMarketingPromotionsAuth(customer.Marketing);
        v->SetIsSelected(false);
        rows << v;
    });
    return JsonOfList(rows);
}

// Reads a description without keeping it, which suits TopGroups because it asks once per ranked
// row. As with the columns above, the table must be a literal.
QString SalesGroupName(TServerStore& aStore, const char* aTable, qint64 aId) {
    if (aId <= 0) return QString();
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Description\" FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(aTable)), {aId});
    return q.Next() ? q.Value(0).toString() : QString();
}

// Ranks families, or pairs of family and sub-family, with the same loop. The pair is the key, so
// sub-family 9 under family 4 and under family 5 makes two rows.
QByteArray TopGroups(TCallContext& c, bool aSubFamily) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 3, 4);
    std::map<std::pair<qint64, qint64>, TSalesSum> sums;  // (family, sub-family)
    SalesReport::ForEachSum(c.Store, f, aSubFamily ? SalesReport::TSumKey::FamilyAndSubFamily : SalesReport::TSumKey::Family,
                            [&](const SalesReport::TSum& s) { sums[{s.Key, s.SubKey}].Add(s); });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [key, sum] : Ranked(sums, c.Arg(2).Bool)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        const QString family = SalesGroupName(c.Store, "ProdGT", key.first);
        v->SetProdGTId(qint32(key.first));
        // Tests the text and not the id, so the label also covers a family that is no longer
        // stored or has a blank description.
        v->SetProdGTDesc(family.isEmpty() ? S("Sem família") : family);
        if (aSubFamily) {
            const QString group = SalesGroupName(c.Store, "ProdGrp", key.second);
            v->SetProdGrpId(qint32(key.second));
            v->SetProdGrpDesc(group.isEmpty() ? S("Sem subfamília") : group);
        }
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray TopFamily(TCallContext& c) { return TopGroups(c, false); }
QByteArray TopSubFamily(TCallContext& c) { return TopGroups(c, true); }

// There is no top-ten argument here: club and company follow the dates directly, and the ranking
// is always complete.
QByteArray TopPayMech(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 2, 3);
    std::map<qint64, TSalesSum> sums;
    SalesReport::ForEachPayment(c.Store, f, [&](const SalesReport::TPayment& p) {
        TSalesSum& s = sums[p.PayMechId];
        // A payment has one amount and no tax split, so net and gross are equal while tax,
        // discount and quantity stay 0. Payments of 2000 and 550 cents give 25.50 in both.
        s.Gross += p.Amount;
        s.Net += p.Amount;
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const auto& [mech, sum] : Ranked(sums, false)) {
        TTopSalesReportView* v = SalesRow(arena, sum, rows.size() + 1);
        v->SetPayMechId(qint32(mech));
        // Asked for any key, without a test for above 0, since a negative one is a real mechanism.
        // A mechanism without a type gets -1; one without a row keeps its totals but has no
        // description.
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"Description\", COALESCE(\"PayMcTyId\", -1) FROM \"PayMech\" WHERE \"Id\" = ?"), {mech});
        if (q.Next()) {
            v->SetPayMechDesc(q.Value(0).toString());
            v->SetPayMcTyId(qint32(q.Int(1)));
        }
        rows << v;
    }
    return JsonOfList(rows);
}

// Only passes on what Lifetime works out for the filter. The answer is a single object and not a
// list, so its id is a fixed 1.
QByteArray AverageLifetimeValue(TCallContext& c) {
    const SalesReport::TFilter f = SalesReportFilter(c, 0, 1, 2, 3);
    const SalesReport::TLifetime l = SalesReport::Lifetime(c.Store, f);
    TAverageLifetimeValue v;
    v.SetId(1);
    v.SetAvgDaysLifetime(l.AvgDays);
    v.SetAvgMonthsLifetime(l.AvgMonths);
    v.SetAvgMonthlyFee(l.AvgMonthlyFee);
    v.SetAvgNetMonthlyFee(l.AvgNetMonthlyFee);
    v.SetAvgLifetimeValue(l.LifetimeValue);
    v.SetAvgNetLifetimeValue(l.NetLifetimeValue);
    return JsonOf(&v);
}

}  // namespace

// Ties the names a client calls to the functions above. They are registered as reads, since none
// of them saves anything, and they share one access rule.
VANTOR_SERVER_METHODS(SalesReport) {
    using A = TAccessRule;
    const A rule = A::Screen(kSalesReportScreen);
    aMethods.Read("TSMSalesReport.GetSalesBetweenDate", rule, &SalesBetweenDate);
    aMethods.Read("TSMSalesReport.GetTopSalesStaff", rule, &TopSalesStaff);
    aMethods.Read("TSMSalesReport.GetTopFamily", rule, &TopFamily);
    aMethods.Read("TSMSalesReport.GetTopSubFamily", rule, &TopSubFamily);
    aMethods.Read("TSMSalesReport.GetTopPayMech", rule, &TopPayMech);
    aMethods.Read("TSMSalesReport.GetAverageLifetimeValue", rule, &AverageLifetimeValue);
    aMethods.Read("TSMSalesReport.GetTopSalesMan", rule, &TopSalesMan);
    aMethods.Read("TSMSalesReport.GetTopNutrio", rule, &TopNutrio);
    aMethods.Read("TSMSalesReport.GetTopTrainer", rule, &TopTrainer);
    aMethods.Read("TSMSalesReport.GetTopSalesProducts", rule, &TopSalesProducts);
    aMethods.Read("TSMSalesReport.GetSalesReportDetail", rule, &SalesReportDetail);
    aMethods.Read("TSMSalesReport.GetSalesPayMech", rule, &SalesPayMech);
}
