/*
 * Reads sales, payments and paid quotas of a period and turns them into report figures.
 * ForEachLine and ForEachSum choose their documents by the same condition, so a total made from
 * lines and one made by the query cover the same sales. Rows reach the caller through a callback,
 * one at a time and in a fixed order. Amounts are added as whole cents and signed by the
 * document's multiplier, which makes a credit reduce the totals. The clubs come in the filter, and
 * with none there a reading yields nothing; ReportClubs works out such a list for a login.
 */
#include "Server.SalesReport.h"

#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.SchemaEnum.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ServerKit;

namespace SalesReport {

namespace {

// The mean length of a month: 365.25 days over 12.
constexpr double kDaysPerMonth = 30.4375;

// The club list as SQL text: keys only, so it can stand in the statement.
QString ClubList(const QList<qint64>& aClubs) {
    // Clubs 3 and 7 give "3,7". The readings return before they get here when the list is empty,
    // so the IN (...) around it has at least one key.
    QStringList keys;
    for (qint64 c : aClubs) keys << QString::number(c);
    return keys.join(QLatin1Char(','));
}

// Issued sales documents: customer types that are financial, not cancelled.
QString SalesDocumentsWhere(const TFilter& aFilter, QVariantList& aValues) {
    // The text names the documents by the alias d, which each statement using it must give to
    // "Documen". Both dates are inclusive to the millisecond, so a document made at noon on the
    // last day counts only if End lies at or after that noon.
    QString where = QStringLiteral(
        "d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ?%1"
        " AND d.\"DocSettId\" IN (SELECT c.\"Id\" FROM \"InvSeCu\" c JOIN \"DocSett\" s ON s.\"Id\" = c.\"Id\" WHERE s.\"Financial\" = 1)")
                        .arg(aFilter.WithCancelled ? QString() : QStringLiteral(" AND d.\"StatusId\" <> %1").arg(int(TDocumentStatus::dsCanceled)));
    // Values are added in the order of the question marks: begin, end, then the company if there
    // is one. Moving a condition means moving its value too.
    aValues << aFilter.Begin.Ms() << aFilter.End.Ms();
    // A company of 0 or less leaves the documents of every company in.
    if (aFilter.CompanyId > 0) {
        where += QStringLiteral(" AND d.\"CompanyId\" = ?");
        aValues << aFilter.CompanyId;
    }
    where += QStringLiteral(" AND d.\"ClubId\" IN (%1)").arg(ClubList(aFilter.Clubs));
    return where;
}

// Applied to finished figures only; sums stay in whole cents until then.
double ToMoney(qint64 aCents) { return double(aCents) / 100.0; }

}  // namespace

// 0.125 gives 12 cents and 0.375 gives 38. The sign is applied after rounding, so a credit is the
// exact mirror of the same sale. A sign of 0 counts as positive.
qint64 Cents(double aValue, int aSign) {
    // ties to even, as the documents list rounds
    return qint64(std::nearbyint(aValue * 100.0)) * (aSign < 0 ? -1 : 1);
}

// A company or club of 0 or less does not narrow the list. Asking for a club that is denied to the
// login gives an empty list, and the readings then hand over nothing.
QList<qint64> ReportClubs(TServerStore& aStore, qint64 aUserXId, qint64 aCompanyId, qint64 aClubId) {
    QString denied;
    {
        // The block keeps this scope to the one read of the login's row; the club query below runs
        // after it has closed.
        TServerStore::TTrusted trusted(aStore);
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"DeniedClubsUI\" FROM \"UserX\" WHERE \"Id\" = ?"), {aUserXId});
        denied = q.next() ? q.value(0).toString() : QString();
        q.finish();
    }
    QString sql = QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE 1 = 1");
    QVariantList values;
    if (aCompanyId > 0) {
        sql += QStringLiteral(" AND \"CompanyId\" = ?");
        values << aCompanyId;
    }
    if (aClubId > 0) {
        sql += QStringLiteral(" AND \"Id\" = ?");
        values << aClubId;
    }
    QList<qint64> clubs;
    // Denials are kept as text on the login, not as rows to join, so they are applied to each key
    // after the query.
    for (qint64 club : AllKeys(aStore, sql + QStringLiteral(" ORDER BY \"Id\""), values))
        if (!TSysVarPermissions::IsDenied(denied, club)) clubs << club;
    return clubs;
}

namespace {

// What a line's product brings to the rule: its sub-family, family and
// whether it is a plan (0 and false for none).
struct TSalesProductFacts {
    qint64 ProdGrpId = 0, ProdGTId = 0;
    bool Periodic = false;
};

// Every product's facts in one read: a period's lines then look theirs up
// here instead of joining two tables per line.
QHash<qint64, TSalesProductFacts> SalesProductFacts(TServerStore& aStore) {
    QHash<qint64, TSalesProductFacts> facts;
    // The LEFT JOIN keeps products that have no group; they get 0 for the sub-family and the
    // family.
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT p.\"Id\", COALESCE(p.\"ProdGrpId\", 0), COALESCE(g.\"ProdGTId\", 0), COALESCE(p.\"PeriodicProduct\", 0)"
                                          " FROM \"Product\" p LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\""));
    while (q.Next()) facts.insert(q.Int(0), TSalesProductFacts{q.Int(1), q.Int(2), q.Int(3) != 0});
    return facts;
}

// The order of a line among the period's: document date, document, line
// number, line.
struct TSalesLineOrder {
    qint64 Date = 0, DocumentId = 0, Number = 0, LineId = 0;
    qsizetype At = 0;  // the line's place as read
    // The line's key settles the last tie, so two different lines never compare equal and the
    // result does not depend on std::sort, which is not stable. At stays out of the comparison: it
    // only leads back to the line.
    bool operator<(const TSalesLineOrder& r) const {
        if (Date != r.Date) return Date < r.Date;
        if (DocumentId != r.DocumentId) return DocumentId < r.DocumentId;
        if (Number != r.Number) return Number < r.Number;
        return LineId < r.LineId;
    }
};

}  // namespace

// Every line of the period is held in memory before the first callback, so memory grows with the
// period. The line passed to the callback lives in a local vector: a caller that needs it later
// must copy it.
void ForEachLine(TServerStore& aStore, const TFilter& aFilter, const std::function<void(const TLine&)>& aLine) {
    if (aFilter.Clubs.isEmpty()) return;
    const QHash<qint64, TSalesProductFacts> products = SalesProductFacts(aStore);
    QVariantList values;
    // Fills values as well as the text, so it has to run before the query is built.
    const QString where = SalesDocumentsWhere(aFilter, values);
    // Read as the documents come and put in order here: a sort of the whole
    // rows by the store would carry every column through it.
    TServerStore::TQuery q(
        aStore,
        QStringLiteral("SELECT d.\"Id\", d.\"DocumentDate\", d.\"MultiplierFlag\", d.\"ClubId\", COALESCE(d.\"EntityId\", 0),"
                       " COALESCE(it.\"ProductId\", 0), it.\"LineNumber\","
                       " COALESCE(it.\"SaleManId\", 0), COALESCE(it.\"TrainerId\", 0), COALESCE(it.\"NutrioId\", 0),"
                       " it.\"NetTotal\", it.\"AmountTotal\", it.\"DiscountAmount\","
                       " it.\"Id\", d.\"DocumentNo\", COALESCE(d.\"DocSettId\", 0), COALESCE(d.\"DocSctId\", 0), COALESCE(it.\"Quantity\", 0),"
                       " COALESCE(it.\"UnitPrice\", 0), COALESCE(it.\"TaxPercent\", 0), COALESCE(it.\"ProductCode\", ''), COALESCE(it.\"Description\", ''),"
                       " COALESCE(it.\"PromotionalCode\", ''), COALESCE(d.\"TaxRegistrationNr\", ''), d.\"StatusId\""
                       " FROM \"Documen\" d JOIN \"InvItem\" it ON it.\"InvoiceId\" = d.\"Id\" WHERE ") +
            where,
        values);
    std::vector<TLine> lines;
    std::vector<TSalesLineOrder> order;
    while (q.Next()) {
        // The reference is good only within this turn, as the next emplace_back may move the
        // vector. The columns below are read by position: one inserted in the middle of the SELECT
        // shifts the numbers of all after it, including column 6, which is used only for the
        // order.
        TLine& line = lines.emplace_back();
        line.DocumentId = q.Int(0);
        line.Date = TDateTime::FromMs(q.Int(1));
        line.Sign = q.Int(2) < 0 ? -1 : 1;
        line.ClubId = q.Int(3);
        line.EntityId = q.Int(4);
        line.ProductId = q.Int(5);
        const auto facts = products.constFind(line.ProductId);
        // A line without a product looks up key 0, finds nothing and keeps the defaults of its
        // product facts.
        if (facts != products.cend()) {
            line.ProdGrpId = facts->ProdGrpId;
            line.ProdGTId = facts->ProdGTId;
            line.PeriodicProduct = facts->Periodic;
        }
        line.SaleManId = q.Int(7);
        line.TrainerId = q.Int(8);
        line.NutrioId = q.Int(9);
        line.Net = Cents(q.Value(10).toDouble(), line.Sign);
        line.Gross = Cents(q.Value(11).toDouble(), line.Sign);
        // Taken as a difference of rounded amounts, so net and tax add up exactly to gross: 1000
        // and 1230 cents give 230, and on a credit -1000 and -1230 give -230.
        line.Tax = line.Gross - line.Net;
        line.Discount = Cents(q.Value(12).toDouble(), line.Sign);
        line.LineId = q.Int(13);
        line.DocumentNo = q.Value(14).toString();
        line.DocSettId = q.Int(15);
        line.DocSctId = q.Int(16);
        // The quantity carries the sign but the unit price does not: a credit of 2 at 5.00 reads
        // -2 at 5.00.
        line.Quantity = q.Value(17).toDouble() * line.Sign;
        line.UnitPrice = q.Value(18).toDouble();
        line.TaxPercent = q.Value(19).toDouble();
        line.ProductCode = q.Value(20).toString();
        line.Description = q.Value(21).toString();
        line.PromotionalCode = q.Value(22).toString();
        line.TaxRegistrationNr = q.Value(23).toString();
        line.StatusId = int(q.Int(24));
        // Only this small record is sorted; the wide lines stay where they were read and At finds
        // them again.
        order.push_back({line.Date.Ms(), line.DocumentId, q.Int(6), line.LineId, qsizetype(lines.size() - 1)});
    }
    std::sort(order.begin(), order.end());
    for (const TSalesLineOrder& o : order) aLine(lines[size_t(o.At)]);
}

// The grouping is done by the query, over the documents ForEachLine would read. Each key is
// written as two columns, with 0 as the second where there is no sub-key, so that GROUP BY 1, 2
// and the reading below fit them all.
void ForEachSum(TServerStore& aStore, const TFilter& aFilter, TSumKey aKey, const std::function<void(const TSum&)>& aSum) {
    if (aFilter.Clubs.isEmpty()) return;
    QString keys;
    switch (aKey) {
    // Whole days in the query (a day is 86,400,000 ms of the stored time):
    // a year answers 365 rows, not one a document.
    case TSumKey::DocumentDay:
        // The remainder is taken twice because SQL gives a negative one for a negative time. For
        // -1 it goes -1, 86399999, 86399999, and the day starts at -86400000; a single remainder
        // would give 0, the following day.
        keys = QStringLiteral("d.\"DocumentDate\" - ((d.\"DocumentDate\" % 86400000) + 86400000) % 86400000, 0");
        break;
    case TSumKey::SaleMan: keys = QStringLiteral("COALESCE(it.\"SaleManId\", 0), 0"); break;
    case TSumKey::Trainer: keys = QStringLiteral("COALESCE(it.\"TrainerId\", 0), 0"); break;
    case TSumKey::Nutrio: keys = QStringLiteral("COALESCE(it.\"NutrioId\", 0), 0"); break;
    // The aliases g and p exist only in the statement for families below, so a new key that uses
    // them must also set byFamily.
    case TSumKey::Family: keys = QStringLiteral("COALESCE(g.\"ProdGTId\", 0), 0"); break;
    case TSumKey::FamilyAndSubFamily: keys = QStringLiteral("COALESCE(g.\"ProdGTId\", 0), COALESCE(p.\"ProdGrpId\", 0)"); break;
    case TSumKey::Document: keys = QStringLiteral("d.\"Id\", 0"); break;
    }
    QVariantList values;
    const QString where = SalesDocumentsWhere(aFilter, values);
    const QString sign = QStringLiteral("(CASE WHEN d.\"MultiplierFlag\" < 0 THEN -1 ELSE 1 END)");
    // Each line is turned into cents before it is added, as in ForEachLine; rounding the sum
    // instead could differ by a cent. Quantities are not money and use TOTAL, which gives a
    // floating-point result and 0 rather than NULL.
    const QString sums = QStringLiteral("SUM(vcents(it.\"NetTotal\") * %1), SUM(vcents(it.\"AmountTotal\") * %1),"
                                        " SUM(vcents(it.\"DiscountAmount\") * %1), TOTAL(COALESCE(it.\"Quantity\", 0) * %1)")
                             .arg(sign);
    const QString lines = QStringLiteral(" FROM \"Documen\" d JOIN \"InvItem\" it ON it.\"InvoiceId\" = d.\"Id\" WHERE ") + where;
    // Families: the lines summed per product first, then the products'
    // sums per family (whole cents add up alike), so the products and
    // sub-families are read once a product, not once a line.
    const bool byFamily = aKey == TSumKey::Family || aKey == TSumKey::FamilyAndSubFamily;
    // The same sums under short names, which the outer query adds again as x.n, x.a, x.dc and x.q.
    const QString perProduct = QStringLiteral("SUM(vcents(it.\"NetTotal\") * %1) AS n, SUM(vcents(it.\"AmountTotal\") * %1) AS a,"
                                              " SUM(vcents(it.\"DiscountAmount\") * %1) AS dc, TOTAL(COALESCE(it.\"Quantity\", 0) * %1) AS q")
                                   .arg(sign);
    // The LEFT JOINs keep lines whose product is missing or has no group, and COALESCE puts them
    // under key 0, so the families still add up to the whole period. The condition sits in the
    // inner query, so the bound values are the same for both statements.
    const QString sql = byFamily ? QStringLiteral("SELECT %1, SUM(x.n), SUM(x.a), SUM(x.dc), TOTAL(x.q) FROM (SELECT it.\"ProductId\" AS pid, %2%3"
                                                  " GROUP BY it.\"ProductId\") x"
                                                  " LEFT JOIN \"Product\" p ON p.\"Id\" = x.pid LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\""
                                                  " GROUP BY 1, 2 ORDER BY 1, 2")
                                       .arg(keys, perProduct, lines)
                                 : QStringLiteral("SELECT %1, %2%3 GROUP BY 1, 2 ORDER BY 1, 2").arg(keys, sums, lines);
    TServerStore::TQuery q(aStore, sql, values);
    // One object serves all rows, with each field set again per row; a callback that keeps a sum
    // must copy it.
    TSum sum;
    while (q.Next()) {
        sum.Key = q.Int(0);
        sum.SubKey = q.Int(1);
        sum.Net = q.Int(2);
        sum.Gross = q.Int(3);
        sum.Tax = sum.Gross - sum.Net;
        sum.Discount = q.Int(4);
        sum.Quantity = q.Value(5).toDouble();
        aSum(sum);
    }
}

// Payments come in two passes: first the movements that name a sales document in their
// description, then those linked to a document through PaymentId. The first pass asks for a NULL
// PaymentId and the second joins on it, so no movement is handed over twice. Each pass runs in
// order of movement key, but the two are not merged into one order.
void ForEachPayment(TServerStore& aStore, const TFilter& aFilter, const std::function<void(const TPayment&)>& aPayment) {
    if (aFilter.Clubs.isEmpty()) return;
    // A document's movements name it by its reference (the issuing writes
    // them so); a receipt's link to it.
    struct TPaid {
        qint64 Id = 0, EntityId = 0;
    };
    QHash<QString, TPaid> references;
    {
        QVariantList values;
        const QString where = SalesDocumentsWhere(aFilter, values);
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT d.\"DocumentNo\", d.\"Id\", COALESCE(d.\"EntityId\", 0) FROM \"Documen\" d WHERE ") + where,
                               values);
        while (q.Next()) references.insert(q.Value(0).toString(), TPaid{q.Int(1), q.Int(2)});
    }
    TPayment payment;
    // Without documents in the period no description can match, so the movements are not read at
    // all.
    if (!references.isEmpty()) {
        // A movement is never older than its document.
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT \"PayMechId\", \"Credit\", \"Debit\", \"Description\", \"Id\", \"Movement\" FROM \"AccMov\""
                                              " WHERE \"AccMovTypeId\" = ? AND \"PaymentId\" IS NULL AND \"Movement\" >= ? ORDER BY \"Id\""),
                               {int(TAccMovType::amtDocument), aFilter.Begin.Ms()});
        // The query has no upper date: a movement made after End still counts when its document
        // belongs to the period. The lookup by description decides, and movements of other
        // documents are passed over.
        while (q.Next()) {
            const auto paid = references.constFind(q.Value(3).toString());
            if (paid == references.cend()) continue;
            payment.PayMechId = q.Int(0);
            // Money in is positive and money out negative: a credit of 50.00 gives 5000 cents, a
            // debit of 20.00 gives -2000.
            payment.Amount = Cents(q.Value(1).toDouble()) - Cents(q.Value(2).toDouble());
            payment.MovementId = q.Int(4);
            payment.Movement = TDateTime::FromMs(q.Int(5));
            payment.DocumentId = paid->Id;
            payment.EntityId = paid->EntityId;
            payment.DocumentNo = paid.key();
            aPayment(payment);
        }
    }
    // Built apart from SalesDocumentsWhere because it makes no test of the document's type: here
    // the movement's link picks the document, and the period is that of the linked document, not
    // of the movement.
    QString where = QStringLiteral("d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"StatusId\" <> %1")
                        .arg(int(TDocumentStatus::dsCanceled));
    QVariantList values{aFilter.Begin.Ms(), aFilter.End.Ms()};
    if (aFilter.CompanyId > 0) {
        where += QStringLiteral(" AND d.\"CompanyId\" = ?");
        values << aFilter.CompanyId;
    }
    where += QStringLiteral(" AND d.\"ClubId\" IN (%1)").arg(ClubList(aFilter.Clubs));
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT a.\"PayMechId\", a.\"Credit\", a.\"Debit\", a.\"Id\", a.\"Movement\", d.\"Id\","
                                          " COALESCE(d.\"EntityId\", 0), d.\"DocumentNo\" FROM \"AccMov\" a"
                                          " JOIN \"Documen\" d ON d.\"Id\" = a.\"PaymentId\" WHERE ") +
                               where + QStringLiteral(" ORDER BY a.\"Id\""),
                           values);
    while (q.Next()) {
        payment.PayMechId = q.Int(0);
        payment.Amount = Cents(q.Value(1).toDouble()) - Cents(q.Value(2).toDouble());
        payment.MovementId = q.Int(3);
        payment.Movement = TDateTime::FromMs(q.Int(4));
        payment.DocumentId = q.Int(5);
        payment.EntityId = q.Int(6);
        payment.DocumentNo = q.Value(7).toString();
        aPayment(payment);
    }
}

// Works in two readings: the fees paid within the period, then the whole stay of the same members
// up to its end. The lifetime value is the average monthly fee times the average stay in months.
// With no clubs or no paid quotas the result keeps its defaults.
TLifetime Lifetime(TServerStore& aStore, const TFilter& aFilter) {
    TLifetime out;
    if (aFilter.Clubs.isEmpty()) return out;
    struct TMember {
        qint64 Gross = 0, Net = 0;
    };
    QHash<qint64, TMember> members;
    // Shared by both readings so that they mean the same quotas: paid, of a plan with a monthly
    // fee, of members whose own club is in the list. Each reading puts its columns before it and
    // its dates after it.
    const QString plans = QStringLiteral(
        "FROM \"PerPay\" pp JOIN \"PerProd\" pl ON pl.\"Id\" = pp.\"PerProdId\" JOIN \"Product\" p ON p.\"Id\" = pl.\"Id\""
        " LEFT JOIN \"Tax\" t ON t.\"Id\" = p.\"TaxId\" JOIN \"Entity\" e ON e.\"Id\" = pp.\"MemberId\""
        " WHERE pl.\"AverageMonthlyFee\" <> 0 AND pp.\"PPStateId\" = %1 AND e.\"ClubId\" IN (%2)")
                              .arg(int(TPPState::ppsPaid))
                              .arg(ClubList(aFilter.Clubs));
    {
        // A quota counts only when it lies wholly within the period: one from 15 June to 14 July
        // is left out of January to June.
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT pp.\"MemberId\", pp.\"Debit\", pp.\"Discount\", COALESCE(t.\"TaxPercente\", 0) ") + plans +
                                   QStringLiteral(" AND pp.\"BeginDate\" >= ? AND pp.\"EndDate\" <= ? ORDER BY pp.\"Id\""),
                               {aFilter.Begin.Ms(), aFilter.End.Ms()});
        while (q.Next()) {
            // The first quota of a member creates its entry with zeros.
            TMember& m = members[q.Int(0)];
            const double fee = q.Value(1).toDouble() - q.Value(2).toDouble();
            m.Gross += Cents(fee);
            // The fee includes tax, so it is divided, not reduced by the percentage: 123.00 at 23%
            // gives 100.00 net. A plan without tax divides by 1 and net equals gross.
            m.Net += Cents(fee / (1.0 + q.Value(3).toDouble() / 100.0));
        }
    }
    // Also keeps the divisions by the number of members below from dividing by zero.
    if (members.isEmpty()) return out;
    // The stay: from the member's first paid quota of such a plan to the
    // end of the last one before the period's end.
    qint64 stayDays = 0, gross = 0, net = 0;
    {
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT pp.\"MemberId\", MIN(pp.\"BeginDate\"), MAX(pp.\"EndDate\") ") + plans +
                                   QStringLiteral(" AND pp.\"EndDate\" <= ? GROUP BY pp.\"MemberId\""),
                               {aFilter.End.Ms()});
        while (q.Next()) {
            // This reading also brings members whose quotas all fall outside the period; their
            // days must not count, as the average divides by the members of the first reading.
            if (!members.contains(q.Int(0))) continue;
            const TDateTime first = TDateTime::FromMs(q.Int(1)), last = TDateTime::FromMs(q.Int(2));
            // Both end days count, so 1 to 31 January is 31 days. Only the first and the last date
            // are read, so a gap between two quotas counts as stay.
            stayDays += last.DatePart().DayIndex() - first.DatePart().DayIndex() + 1;
        }
    }
    for (const TMember& m : std::as_const(members)) {
        gross += m.Gross;
        net += m.Net;
    }
    const qint64 count = members.size();
    const qint64 periodDays = aFilter.End.DatePart().DayIndex() - aFilter.Begin.DatePart().DayIndex() + 1;
    // January to June of a common year is 181 days, or 5.95 months, and rounds to 6. A period of
    // 10 days would round to 0, so it is held at 1 to keep the division below possible.
    const qint64 months = std::max<qint64>(1, qint64(std::nearbyint(double(periodDays) / kDaysPerMonth)));
    out.Members = int(count);
    out.AvgDays = int(std::nearbyint(double(stayDays) / double(count)));
    // Kept to two decimals: an average of 500 days is 16.43 months.
    out.AvgMonths = std::nearbyint(double(stayDays) / double(count) / kDaysPerMonth * 100.0) / 100.0;
    // Spread over every month of the period for each member, including months without a quota:
    // 72000 cents from 2 members over 6 months give 6000 a month.
    const qint64 feeCents = qint64(std::nearbyint(double(gross) / double(count * months)));
    const qint64 netFeeCents = qint64(std::nearbyint(double(net) / double(count * months)));
    out.AvgMonthlyFee = ToMoney(feeCents);
    out.AvgNetMonthlyFee = ToMoney(netFeeCents);
    // Uses the rounded fee and the rounded months, so the value follows from the figures returned
    // beside it: 60.00 times 16.43 is 985.80.
    out.LifetimeValue = ToMoney(qint64(std::nearbyint(double(feeCents) * out.AvgMonths)));
    out.NetLifetimeValue = ToMoney(qint64(std::nearbyint(double(netFeeCents) * out.AvgMonths)));
    return out;
}

}  // namespace SalesReport
