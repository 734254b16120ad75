// The sales lists' calls against the stand-in: every summary grouping's
// rows equal the detail lines of the same filter, the detail equals the
// test's recount of the stored lines and the sales tab's rankings, and the
// payments list equals the tab's payment ranking and the stored movements.
// For the seed's latest month and for a month of the test's own sales.

#include "DashboardsTestSupport.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Server.Settlement.h"

#include <cmath>
#include <map>

namespace {

using namespace DashboardsTest;

// Rounding to the nearest cent, not truncating, is what makes exact integer comparison possible:
// 0.29 * 100 is 28.999999999999996 as a double, which a plain cast would turn into 28 instead of
// 29.
qint64 ListCents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }

// Compares three sources for one period: SQL run directly on the server's store, the client's
// summaries, and the client's detail. Money is turned into whole cents row by row before it is
// added, so the order of adding cannot change a total.
class SalesListsStandIn : public TDashboardsStandIn {
protected:
    // The same key feeds the SQL recounts and the client calls; two different companies would make
    // the two sides count different documents.
    static qint64 Company() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }

    // The stored lines of issued sales documents, not cancelled, in the period, of the company.
    struct TStored {
        // Gross is in cents and signed, so a period with more credited than sold gives a negative
        // value.
        qint64 Lines = 0, Gross = 0;
    };
    static TStored StoredLines(TDateTime aBegin, TDateTime aEnd) {
        TStored out;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            TServerStore::TQuery q(s.Store(),
                                   QStringLiteral("SELECT t.\"TypeCode\", i.\"AmountTotal\" FROM \"InvItem\" i JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\""
                                                  " JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" WHERE d.\"StatusId\" <> 1 AND d.\"CompanyId\" = ?"
                                                  " AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND t.\"TypeCode\" IN ('FT', 'FR', 'FS', 'NC')"),
                                   {Company(), aBegin.Ms(), aEnd.Ms()});
            while (q.Next()) {
                ++out.Lines;
                // The amount is negated here for NC because the stored value is read without a
                // sign of its own for the type. The detail's rows are added as they come, so they
                // must already carry that sign for the totals to agree.
                out.Gross += (q.Value(0).toString() == QLatin1String("NC") ? -1 : 1) * ListCents(q.Value(1).toDouble());
            }
            s.Store().Commit();
        });
        return out;
    }
    // The payments' movements of the period as the test counts them: the
    // sales documents' (named by their number) and the receipts'.
    static TStored StoredMovements(TDateTime aBegin, TDateTime aEnd) {
        TStored out;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            // These movements have no PaymentId to join on, so the document is found by its
            // number, which the movement holds as its Description. This subselect also brings the
            // upper date bound, as the outer query limits Movement from below only.
            const QString sales = QStringLiteral(
                "SELECT d.\"DocumentNo\" FROM \"Documen\" d JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\" WHERE d.\"StatusId\" <> 1"
                " AND d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND t.\"TypeCode\" IN ('FT', 'FR', 'FS', 'NC')");
            // The two halves cannot count a movement twice: the first needs a null PaymentId, the
            // second joins on it. UNION ALL matters because a plain UNION would merge two payments
            // of equal amounts. The values follow the placeholders' order in the text: one for
            // Movement, three for the sales subselect, three for the receipts.
            TServerStore::TQuery q(s.Store(),
                                   QStringLiteral("SELECT a.\"Credit\", a.\"Debit\" FROM \"AccMov\" a WHERE a.\"PaymentId\" IS NULL AND a.\"AccMovTypeId\" = 4"
                                                  " AND a.\"Movement\" >= ? AND a.\"Description\" IN (") + sales +
                                       QStringLiteral(") UNION ALL SELECT a.\"Credit\", a.\"Debit\" FROM \"AccMov\" a JOIN \"Documen\" d ON d.\"Id\" = a.\"PaymentId\""
                                                      " WHERE d.\"StatusId\" <> 1 AND d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ?"),
                                   {aBegin.Ms(), Company(), aBegin.Ms(), aEnd.Ms(), Company(), aBegin.Ms(), aEnd.Ms()});
            while (q.Next()) {
                ++out.Lines;
                // A debit reduces what was paid: a credit of 20.00 and a debit of 5.00 on two
                // movements add 2000 and then -500, leaving 1500 with two lines counted.
                out.Gross += ListCents(q.Value(0).toDouble()) - ListCents(q.Value(1).toDouble());
            }
            s.Store().Commit();
        });
        return out;
    }
    // A sale issued now, paid at once in cash.
    static void Sell(QList<ServerSettlement::TSaleLine> aLines) {
        // Declared outside the lambda so that the outcome and its message can be checked after the
        // server call has returned.
        ServerSettlement::TResult r;
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            ServerSettlement::TSaleRequest sale;
            sale.TypeCode = QStringLiteral("FR");
            // The series also decides the till below, through its club, and the filter test later
            // looks for lines of this same series.
            sale.DocSctId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C2'"));
            sale.UserXId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
            sale.EntityId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
            sale.Lines = aLines;
            sale.DueDays = 0;
            double gross = 0;
            // The movement must cover the whole sale, so the total is computed from the lines: 3 *
            // 1.05 + 1 * 34.90 gives 38.05.
            for (const auto& l : aLines) gross += l.Quantity * l.UnitPriceWithTax;
            // AccCash shares its key with Account, which knows the club; the series leads to the
            // same club. The till found is therefore one that belongs to the club issuing the
            // sale.
            const qint64 till = ServerKit::FirstKey(
                st, QStringLiteral("SELECT c.\"Id\" FROM \"AccCash\" c JOIN \"Account\" a ON a.\"Id\" = c.\"Id\" JOIN \"DocSct\" s ON s.\"ClubId\" = a.\"ClubId\" WHERE s.\"Id\" = ?"),
                {sale.DocSctId});
            sale.Movements << ServerSettlement::TReceiptMovement{till, -1, gross, 0, gross};
            r = ServerSettlement::IssueSale(st, sale);
            st.Commit();
        });
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
    }
    // The product's code serves as lookup key, ProductCode and Description alike, so a stored line
    // can still be recognised by its code after its ProductId is removed. A staff key of 0 means
    // the line has nobody of that kind.
    static ServerSettlement::TSaleLine Line(const char* aProduct, double aQuantity, double aPrice, qint64 aSaleMan, qint64 aNutrio) {
        ServerSettlement::TSaleLine l;
        l.Description = QString::fromLatin1(aProduct);
        l.ProductCode = l.Description;
        l.ProductId = Id(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {l.ProductCode});
        l.Quantity = aQuantity;
        l.UnitPriceWithTax = aPrice;
        l.SaleManId = aSaleMan;
        l.NutrioId = aNutrio;
        return l;
    }

    using TRows = std::unique_ptr<TDBList<TTopSalesReportView>>;
    // With every default left in place the detail is expected to return all stored lines of the
    // period. ProdGrpFilter decides how ProdGrp is read: 0 takes it as a family key, 1 as a
    // sub-family key.
    struct TDetailFilter {
        qint32 Entity = -9999999, EntityType = -9999997, ProdGrp = -9999999, ProdGrpFilter = 0, Product = -9999999, Periodic = -9999999;
    };
    // Fixes the first argument, the document type and the series at their unfiltered value; a test
    // that narrows by type or series has to call the client itself. The caller owns the returned
    // list.
    TRows Detail(TDateTime aBegin, TDateTime aEnd, const TDetailFilter& f) {
        return FClient.GetSalesReportDetail(-9999999, qint32(Company()), aBegin, aEnd, f.Entity, f.EntityType, f.ProdGrp, f.ProdGrpFilter, f.Product,
                                            -9999999, -9999999, f.Periodic);
    }
    static qint64 Gross(const TRows& aRows) {
        qint64 g = 0;
        for (const TTopSalesReportView* r : *aRows) g += ListCents(r->AmountTotal());
        return g;
    }

    // Every grouping of the summary against the detail of the period.
    void ExpectGroupingsEqualTheDetail(TDateTime aBegin, TDateTime aEnd) {
        const TStored stored = StoredLines(aBegin, aEnd);
        // Without this an empty period would pass nearly every check below as 0 equal to 0. ASSERT
        // needs a void function and leaves just this one, not the test that called it.
        ASSERT_GT(stored.Lines, 0);
        const TRows all = Detail(aBegin, aEnd, {});
        EXPECT_EQ(qint64(all->Count()), stored.Lines);  // lines, not documents
        EXPECT_EQ(Gross(all), stored.Gross);
        const qint32 club = -9999999, company = qint32(Company());
        // Of is the getter that reads this kind's staff key from a detail line. The summary rows
        // need no such getter, since all three kinds put their key in SalemanId.
        struct TStaffCase {
            const char* Name;
            TRows Rows;
            qint32 Type;
            const qint32& (TTopSalesReportView::*Of)() const;
        };
        // Each number must match its call: it is passed as the detail's EntityType and as the kind
        // of GetTopSalesStaff, so a swapped pair would look up one kind's keys among another's.
        TStaffCase staff[] = {
            {"salesmen", FClient.GetTopSalesMan(aBegin, aEnd, false, club, company), 4, &TTopSalesReportView::SalemanId},
            {"nutritionists", FClient.GetTopNutrio(aBegin, aEnd, false, club, company), 6, &TTopSalesReportView::NutrioId},
            {"trainers", FClient.GetTopTrainer(aBegin, aEnd, false, club, company), 5, &TTopSalesReportView::TrainerId},
        };
        for (TStaffCase& c : staff) {
            SCOPED_TRACE(c.Name);
            // The totals can match only if lines without staff are in the summary too, gathered in
            // the row with key 0.
            EXPECT_EQ(Gross(c.Rows), stored.Gross);
            // The tab's ranking of the same kind, every row.
            EXPECT_EQ(Gross(FClient.GetTopSalesStaff(aBegin, aEnd, false, club, company, c.Type)), stored.Gross);
            bool without = false;
            for (const TTopSalesReportView* r : *c.Rows) {
                TDetailFilter f;
                // Key 0 is a real filter here, asking for lines without staff, and must not be
                // treated like the unfiltered -9999999. Otherwise the row of key 0 would be
                // compared with the whole period.
                f.Entity = r->SalemanId();
                f.EntityType = c.Type;
                const TRows lines = Detail(aBegin, aEnd, f);
                EXPECT_EQ(Gross(lines), ListCents(r->AmountTotal())) << r->SalemanId();
                // Equal totals could hide wrong lines with the same amounts, so each line's own
                // staff key is checked as well.
                for (const TTopSalesReportView* l : *lines) EXPECT_EQ((l->*c.Of)(), r->SalemanId());
                without = without || r->SalemanId() == 0;
            }
            EXPECT_TRUE(without);  // the seed and the test leave lines without staff
        }
        // Sub-families (the summary's 5 and 6) and families (the tab's donut).
        const TRows groups = FClient.GetTopSubFamily(aBegin, aEnd, false, club, company);
        EXPECT_EQ(Gross(groups), stored.Gross);
        for (const TTopSalesReportView* r : *groups) {
            TDetailFilter f;
            f.ProdGrp = r->ProdGrpId();
            // Without this flag the sub-family key would be looked up as a family key and return
            // some other group's lines.
            f.ProdGrpFilter = 1;
            EXPECT_EQ(Gross(Detail(aBegin, aEnd, f)), ListCents(r->AmountTotal())) << r->ProdGrpId();
        }
        const TRows families = FClient.GetTopFamily(aBegin, aEnd, false, club, company);
        for (const TTopSalesReportView* r : *families) {
            TDetailFilter f;
            // ProdGrpFilter stays 0, so the same field now carries a family key.
            f.ProdGrp = r->ProdGTId();
            EXPECT_EQ(Gross(Detail(aBegin, aEnd, f)), ListCents(r->AmountTotal())) << r->ProdGTId();
        }
        // Products and plans: all (7), plans (10), products and services (11).
        qint64 plans = 0, goods = 0;
        // The values 1 and 0 must split the lines without gap or overlap. For the test's own
        // sales, the plan gives 3500 and the products 315 + 3490 + 450 = 4255, together 7755.
        for (qint32 periodic : {-9999999, 1, 0}) {
            SCOPED_TRACE(periodic);
            const TRows products = FClient.GetTopSalesProducts(aBegin, aEnd, false, club, company, periodic);
            TDetailFilter all;
            all.Periodic = periodic;
            EXPECT_EQ(Gross(products), Gross(Detail(aBegin, aEnd, all)));
            for (const TTopSalesReportView* r : *products) {
                TDetailFilter f;
                f.Product = r->ProductId();
                // Product and plan filter are applied together, so a row is compared under the
                // same restriction that produced it.
                f.Periodic = periodic;
                const TRows lines = Detail(aBegin, aEnd, f);
                EXPECT_EQ(Gross(lines), ListCents(r->AmountTotal())) << r->ProductId();
                double quantity = 0;
                for (const TTopSalesReportView* l : *lines) quantity += l->Quantity();
                // Quantities are not money and are not rounded to cents; the comparison allows the
                // few last-bit differences that adding doubles may leave.
                EXPECT_DOUBLE_EQ(quantity, r->Quantity());
            }
            // The unfiltered pass sets neither total; it would count every line a second time in
            // the sum below.
            if (periodic == 1) plans = Gross(products);
            if (periodic == 0) goods = Gross(products);
        }
        EXPECT_EQ(plans + goods, stored.Gross);
        // Days (8) and months (9): each row's own period.
        for (int kind : {1, 0}) {
            // Kind 1 gives one row per day, kind 0 one row per month.
            const TRows periods = FClient.GetTopSalesBetweenDate(aBegin, aEnd, kind, club, company);
            EXPECT_EQ(Gross(periods), stored.Gross);
            for (const TTopSalesReportView* r : *periods) {
                const QDate d = r->DocumentDate().Date();
                // The row's day or month, within the period.
                const TDateTime from = std::max(aBegin, TDateTime::FromDate(kind == 1 ? d : QDate(d.year(), d.month(), 1)));
                // A month can reach beyond the period, so both ends are clamped: for 10 to 20
                // March, the month row asks for 10 to 20 and not 1 to 31. Ending one millisecond
                // before midnight keeps the next day's documents out, as the bound is inclusive.
                const TDateTime to = std::min(aEnd, TDateTime::FromDate(kind == 1 ? d : QDate(d.year(), d.month(), d.daysInMonth())).AddMs(TDateTime::MsPerDay - 1));
                EXPECT_EQ(Gross(Detail(from, to, {})),
                          ListCents(r->AmountTotal()))
                    << d.toString(Qt::ISODate).toStdString();
            }
        }
        // The payments: the list, the tab's ranking and the stored movements.
        const auto payments = FClient.GetSalesPayMech(-9999999, aBegin, aEnd, club, company);
        const TStored movements = StoredMovements(aBegin, aEnd);
        qint64 paid = 0;
        std::map<qint32, qint64> byMech;
        for (const TAccMovDetailedView* m : *payments) {
            // The list is read by Credit alone while the recount subtracts Debit, so the two agree
            // only if the list's Credit is already the net amount.
            paid += ListCents(m->Credit());
            byMech[m->PayMechId()] += ListCents(m->Credit());
        }
        // The count catches what the sum cannot, such as two missing movements that cancel each
        // other out.
        EXPECT_EQ(qint64(payments->Count()), movements.Lines);
        EXPECT_EQ(paid, movements.Gross);
        const auto ranking = FClient.GetTopPayMech(aBegin, aEnd, club, company);
        qint64 ranked = 0;
        for (const TTopSalesReportView* r : *ranking) {
            ranked += ListCents(r->AmountTotal());
            // Indexing the map with an unknown key yields 0, so a ranked means of payment that the
            // list lacks fails here unless its amount is also 0.
            EXPECT_EQ(byMech[r->PayMechId()], ListCents(r->AmountTotal())) << r->PayMechId();
            qint64 one = 0;
            const auto ofMech = FClient.GetSalesPayMech(r->PayMechId(), aBegin, aEnd, club, company);
            for (const TAccMovDetailedView* m : *ofMech) {
                EXPECT_EQ(m->PayMechId(), r->PayMechId());
                one += ListCents(m->Credit());
            }
            EXPECT_EQ(one, ListCents(r->AmountTotal()));
        }
        // The loop visits ranked rows alone; this total is what reveals a payment whose means is
        // absent from the ranking.
        EXPECT_EQ(ranked, paid);
    }

    TDBClientSalesReport FClient;
};

TEST_F(SalesListsStandIn, EveryGroupingEqualsTheDetailLinesOfTheSeedsMonth) {
    // The seed's latest month with sales.
    const qint64 last = Id(QStringLiteral("SELECT MAX(d.\"DocumentDate\") FROM \"Documen\" d JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\""
                                          " WHERE t.\"TypeCode\" IN ('FS', 'FR') AND d.\"DocumentDate\" < ?"),
                           {TDateTime::FromDate(QDate(TestNow().Date().year(), TestNow().Date().month(), 1)).Ms()});
    // The search stops before the first day of the current month, so sales issued today by a test
    // cannot move the chosen month. With a present date in June and a last sale on 14 May, the
    // period is the whole of May.
    ASSERT_GT(last, 0);
    const QDate d = TDateTime::FromMs(last).Date();
    const QDate first(d.year(), d.month(), 1);
    // Going one month on and one day back finds the last day for any month length, February
    // included.
    ExpectGroupingsEqualTheDetail(TDateTime::FromDate(first), TDateTime::FromDate(first.addMonths(1).addDays(-1)).AddMs(TDateTime::MsPerDay - 1));
}

TEST_F(SalesListsStandIn, EveryGroupingEqualsTheDetailLinesOfTheTestsOwnSales) {
    const qint64 saleMan = Id(QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 nutrio = Id(QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 1"));
    // Lines with and without staff, a plan and products.
    Sell({Line("AGUA50", 3, 1.05, saleMan, 0), Line("WHEY1KG", 1, 34.9, 0, nutrio)});
    // Between them the two sales cover each staff combination: salesman alone, nutritionist alone,
    // both, and neither. The salesman's lines come to 3.15 + 35.00 = 38.15 and those without one
    // to 34.90 + 4.50 = 39.40.
    Sell({Line("LIVRE-1", 1, 35.0, saleMan, nutrio), Line("ISOT33", 2, 2.25, 0, 0)});
    const TDateTime day = TDateTime::FromDate(TestNow().Date());
    ExpectGroupingsEqualTheDetail(day, day.AddMs(TDateTime::MsPerDay - 1));
}

// The detail's lines in the store's order (document date, document, line
// number, line) with their product's sub-family and family, as one joined
// and sorted query of the stored lines reads them: over the seed's year and
// the test's own sales, one of them with its lines numbered against their
// keys and a line without a product.
TEST_F(SalesListsStandIn, DetailLinesInTheStoredOrderWithTheirProductsFamilies) {
    Sell({Line("AGUA50", 1, 1.05, 0, 0), Line("WHEY1KG", 1, 34.9, 0, 0), Line("ISOT33", 2, 2.25, 0, 0)});
    Sell({Line("LIVRE-1", 1, 35.0, 0, 0), Line("AGUA50", 4, 1.05, 0, 0)});
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        // Newest key first: docs[1] is the earlier sale, the one with three lines, and docs[0] the
        // later one with two.
        const QList<qint64> docs = ServerKit::AllKeys(st, QStringLiteral("SELECT DISTINCT \"InvoiceId\" FROM \"InvItem\" ORDER BY \"InvoiceId\" DESC LIMIT 2"));
        ASSERT_EQ(docs.size(), 2);
        const QList<qint64> lines = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"Id\""), {docs[1]});
        ASSERT_EQ(lines.size(), 3);
        // The numbers 5, 2 and 0 run against the keys, so the expected order is the third line,
        // the second, then the first. A detail sorted by key alone would fail.
        st.Run(QStringLiteral("UPDATE main.\"InvItem\" SET \"LineNumber\" = 5 WHERE \"Id\" = ?"), {lines[0]}).finish();
        st.Run(QStringLiteral("UPDATE main.\"InvItem\" SET \"LineNumber\" = 2 WHERE \"Id\" = ?"), {lines[1]}).finish();
        st.Run(QStringLiteral("UPDATE main.\"InvItem\" SET \"LineNumber\" = 0 WHERE \"Id\" = ?"), {lines[2]}).finish();
        // Just the key is cleared; the line keeps its ProductCode, by which the end of the test
        // finds it again.
        st.Run(QStringLiteral("UPDATE main.\"InvItem\" SET \"ProductId\" = NULL WHERE \"Id\" = ?"), {lines[1]}).finish();
        st.Commit();
    });
    const QDate today = TestNow().Date();
    // Starting from the first of the month keeps addMonths from shortening the day. From any day
    // in June this gives 1 July of the year before, twelve calendar months with the current one.
    const TDateTime begin = TDateTime::FromDate(QDate(today.year(), today.month(), 1).addMonths(-11));
    const TDateTime end = TDateTime::FromDate(today).AddMs(TDateTime::MsPerDay - 1);
    struct TStoredLine {
        qint64 Id, ProdGrpId, ProdGTId;
        // Compares all three fields, so a line in the right place with the wrong family still
        // makes the lists differ.
        bool operator==(const TStoredLine&) const = default;
    };
    QList<TStoredLine> stored;
    RunOnServer([&](TVantorService& s) {
        s.Store().Begin(false);
        // The LEFT JOINs keep the line without a product, which an inner join would drop, and
        // COALESCE turns its missing families into 0. The line's key comes last in the sort to
        // settle equal line numbers.
        TServerStore::TQuery q(s.Store(),
                               QStringLiteral("SELECT i.\"Id\", COALESCE(p.\"ProdGrpId\", 0), COALESCE(g.\"ProdGTId\", 0) FROM \"InvItem\" i"
                                              " JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\" JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\""
                                              " LEFT JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\""
                                              " WHERE d.\"StatusId\" <> 1 AND d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ?"
                                              " AND t.\"TypeCode\" IN ('FT', 'FR', 'FS', 'NC')"
                                              " ORDER BY d.\"DocumentDate\", d.\"Id\", i.\"LineNumber\", i.\"Id\""),
                               {Company(), begin.Ms(), end.Ms()});
        while (q.Next()) stored << TStoredLine{q.Int(0), q.Int(1), q.Int(2)};
        s.Store().Commit();
    });
    // This test sold 3 + 2 = 5 lines, so more than five proves that lines of the seed take part
    // too.
    ASSERT_GT(stored.size(), 5);
    const TRows all = Detail(begin, end, {});
    QList<TStoredLine> answered;
    for (const TTopSalesReportView* r : *all) answered << TStoredLine{r->Id(), r->ProdGrpId(), r->ProdGTId()};
    // List equality covers length, content and order at once.
    EXPECT_TRUE(answered == stored);
    // The test's lines: a line without a product keeps its own code and
    // text, and has neither family.
    bool productless = false;
    for (const TTopSalesReportView* r : *all)
        if (r->ProductId() == 0 && r->ProductCode() == QLatin1String("WHEY1KG")) {
            productless = true;
            EXPECT_EQ(r->ProdGTDesc(), QStringLiteral("Sem família"));
            EXPECT_EQ(r->ProdGrpDesc(), QStringLiteral("Sem subfamília"));
        }
    // Guards the loop above, whose checks would be skipped silently if the line were not found.
    EXPECT_TRUE(productless);
}

// The detail's filters narrow the lines; a period that ends before it
// starts is refused; a staff kind of its own.
TEST_F(SalesListsStandIn, DetailFiltersAndRefusals) {
    const QDate today = TestNow().Date();
    const TDateTime begin = TDateTime::FromDate(QDate(today.year(), today.month(), 1).addMonths(-11));
    const TDateTime end = TDateTime::FromDate(today).AddMs(TDateTime::MsPerDay - 1);
    const TRows all = Detail(begin, end, {});
    ASSERT_FALSE(all->IsEmpty());
    // Series and document type: each line's own.
    const qint64 series = Id(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C2'"));
    const qint64 simplified = Id(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FS'"));
    // Called in full because Detail() leaves no room for a series or a document type; the type is
    // the tenth argument and the series the eleventh.
    const auto inSeries = FClient.GetSalesReportDetail(-9999999, qint32(Company()), begin, end, -9999999, -9999997, -9999999, 0, -9999999, -9999999,
                                                       qint32(series), -9999999);
    const auto ofType = FClient.GetSalesReportDetail(-9999999, qint32(Company()), begin, end, -9999999, -9999997, -9999999, 0, -9999999,
                                                     qint32(simplified), -9999999, -9999999);
    ASSERT_FALSE(inSeries->IsEmpty());
    ASSERT_FALSE(ofType->IsEmpty());
    // A filter that was ignored would return as many lines as the unfiltered call.
    EXPECT_LT(inSeries->Count(), all->Count());
    const QString seriesName = Scalar(QStringLiteral("SELECT \"Description\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series}).toString();
    for (const TTopSalesReportView* r : *inSeries) EXPECT_EQ(r->DocSctDescription(), seriesName);
    bool noTaxNumber = false;
    for (const TTopSalesReportView* r : *ofType) {
        EXPECT_EQ(r->DocSettName(), Scalar(QStringLiteral("SELECT \"Name\" FROM \"DocSett\" WHERE \"Id\" = ?"), {simplified}).toString());
        noTaxNumber = noTaxNumber || r->TaxRegistrationNr() == QLatin1String("999999990");
    }
    EXPECT_TRUE(noTaxNumber);  // counter sales without the customer's number: the final consumer's
    // Every line carries its document and its figures.
    for (const TTopSalesReportView* r : *all) {
        EXPECT_GT(r->DocumentId(), 0);
        EXPECT_FALSE(r->DocumentNo().isEmpty());
        EXPECT_FALSE(r->IsSelected());
        // Each figure is rounded on its own before the comparison, so gross less net must equal
        // the tax to the cent: 12.30, 10.00 and 2.30 give 1230 - 1000 = 230.
        EXPECT_EQ(ListCents(r->AmountTotal()) - ListCents(r->NetTotal()), ListCents(r->TaxAmount()));
    }
    // A reversed period must raise an error; an empty list would look like a period without sales.
    // Detail, payments and summary are separate calls, so each is tried.
    EXPECT_THROW(Detail(end, begin, {}), std::exception);
    EXPECT_THROW(FClient.GetSalesPayMech(-9999999, end, begin, -9999999, qint32(Company())), std::exception);
    EXPECT_THROW(FClient.GetTopSalesMan(end, begin, false, -9999999, qint32(Company())), std::exception);
    // EXPECT_THROW does not show the message, hence the second call. If nothing were thrown this
    // block would pass quietly, but the check above would already have failed.
    try {
        Detail(end, begin, {});
    } catch (const std::exception& e) {
        // The text is searched for anywhere in the message, so words added around it do not
        // matter. It is decoded as UTF-8 because of its accented letters.
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("A data inicial é superior à data final")), -1) << e.what();
    }
}

}  // namespace
