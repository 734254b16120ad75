// The sales tab's figures against the stand-in: takings by day and by
// month, the staff, family, sub-family and payment-method rankings and the
// lifetime value, each compared with the test's own recount of the stored
// documents (the seed's year and documents the test issues: a credit note,
// a cancelled invoice, lines without staff or product).

#include "DashboardsTestSupport.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Server.Settlement.h"

#include <QHash>

#include <cmath>
#include <map>

namespace {

using namespace DashboardsTest;

// Money is compared as whole cents, so sums are exact and need no tolerance. The rounding matters:
// a product such as 34.9 * 100 may land a hair under the whole number, and a bare cast would then
// cut it a cent short.
qint64 TestCents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }

// One stored sales line as the test reads it back, signed, in cents.
struct TStoredLine {
    QDate Date;
    // In the staff, family and sub-family keys 0 means none: the query below turns a missing key
    // into 0, so lines without staff or product form a group of their own in the sums instead of
    // dropping out.
    qint64 Club = 0, SaleMan = 0, Trainer = 0, Nutrio = 0, Family = 0, SubFamily = 0;
    qint64 Net = 0, Gross = 0;
};

// The fixture writes and recounts straight in the server's store through RunOnServer, while the
// figures under test come through FClient; the two sides meet in the expectations alone, so an
// error in the report's own grouping cannot hide in the recount.
class SalesReportStandIn : public TDashboardsStandIn {
protected:
    static qint64 Series(const char* aCode) {
        return Id(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = ?"), {QString::fromLatin1(aCode)});
    }
    // Tests reach a club through the code of one of its document series, which keeps club keys out
    // of the test text. The first test asserts that both keys are above 0 before it relies on
    // them.
    static qint64 ClubOfSeries(const char* aCode) {
        return Id(QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"SectionCode\" = ?"), {QString::fromLatin1(aCode)});
    }
    static qint64 Company() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }

    // Every line of the customers' invoices, invoice-receipts, simplified
    // invoices and credit notes not cancelled: the figures the tab must show.
    static QList<TStoredLine> StoredLines(TDateTime aBegin, TDateTime aEnd, const QList<qint64>& aClubs) {
        QList<TStoredLine> out;
        // The lambda fills the list by reference and the list is returned right after, so this
        // relies on RunOnServer coming back after the work is done.
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            // Product and group are left joins on purpose: a line without a product must stay in
            // the result with family and sub-family 0. With inner joins it would vanish and the
            // recount would fall short of the report.
            TServerStore::TQuery q(
                s.Store(),
                QStringLiteral("SELECT d.\"DocumentDate\", t.\"TypeCode\", d.\"StatusId\", d.\"ClubId\", d.\"CompanyId\","
                               " COALESCE(i.\"SaleManId\", 0), COALESCE(i.\"TrainerId\", 0), COALESCE(i.\"NutrioId\", 0),"
                               " COALESCE(g.\"ProdGTId\", 0), COALESCE(p.\"ProdGrpId\", 0), i.\"NetTotal\", i.\"AmountTotal\""
                               " FROM \"InvItem\" i JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\" JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\""
                               " LEFT JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\""));
            while (q.Next()) {
                const QString type = q.Value(1).toString();
                const TDateTime at = TDateTime::FromMs(q.Int(0));
                // Status 1 is the cancelled one. The type check comes with it because the query
                // reads the lines of every document type.
                if (!QStringList{"FT", "FR", "FS", "NC"}.contains(type) || q.Int(2) == 1) continue;
                // Both ends of the period are inclusive, so callers pass the last millisecond of
                // the last day as the end. The clubs are an explicit list: the report's value for
                // every club, -9999999, would match nothing here.
                if (at < aBegin || at > aEnd || !aClubs.contains(q.Int(3)) || q.Int(4) != Company()) continue;
                // A credit note's lines are stored with positive amounts and are turned negative
                // here, so crediting a 3.00 line adds -300 cents to the same staff and family that
                // the sale had raised by 300.
                const qint64 sign = type == QLatin1String("NC") ? -1 : 1;
                out << TStoredLine{at.Date(), q.Int(3), q.Int(5), q.Int(6), q.Int(7), q.Int(8), q.Int(9),
                                   sign * TestCents(q.Value(10).toDouble()), sign * TestCents(q.Value(11).toDouble())};
            }
            s.Store().Commit();
        });
        return out;
    }

    // A sale issued now in a series; its key.
    static qint64 Sell(const char* aType, const char* aSeries, QList<ServerSettlement::TSaleLine> aLines, qint64 aMechanism = 0) {
        // Declared outside the lambda because the outcome is checked after the server work is
        // over. A refused sale marks the test as failed but does not stop it, so a caller that
        // needs the key has to check it.
        ServerSettlement::TResult r;
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            ServerSettlement::TSaleRequest sale;
            sale.TypeCode = QString::fromLatin1(aType);
            sale.DocSctId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = ?"), {QString::fromLatin1(aSeries)});
            sale.UserXId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
            sale.Lines = aLines;
            sale.DueDays = 0;
            // Mechanism 0 issues the document without any movement, which is how the tests leave
            // an invoice unpaid. Any other value pays the whole sale in a single movement of that
            // mechanism.
            if (aMechanism != 0) {
                double gross = 0;
                // The payment has to cover the lines exactly, tax included: 3 x 1.00 plus 1 x
                // 12.35 makes a movement of 15.35.
                for (const auto& l : aLines) gross += l.Quantity * l.UnitPriceWithTax;
                // The till is found through the club of the sale's series, so the money goes to
                // the same club as the document and shows up in that club's payment-method
                // figures.
                const qint64 till = ServerKit::FirstKey(
                    st, QStringLiteral("SELECT c.\"Id\" FROM \"AccCash\" c JOIN \"Account\" a ON a.\"Id\" = c.\"Id\" JOIN \"DocSct\" s ON s.\"ClubId\" = a.\"ClubId\" WHERE s.\"Id\" = ?"),
                    {sale.DocSctId});
                sale.Movements << ServerSettlement::TReceiptMovement{till, aMechanism, gross, 0, gross};
            }
            r = ServerSettlement::IssueSale(st, sale);
            st.Commit();
        });
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        return r.Id;
    }
    // A null product gives a free-text line with neither code nor key, the case that ends up in
    // family 0. The product lookup runs while the arguments of Sell are being built, thus before
    // Sell opens its transaction.
    static ServerSettlement::TSaleLine Line(const char* aProduct, double aQuantity, double aPrice, qint64 aSaleMan = 0, qint64 aTrainer = 0) {
        ServerSettlement::TSaleLine l;
        l.Description = QString::fromLatin1(aProduct ? aProduct : "Serviço avulso");
        if (aProduct) {
            l.ProductCode = QString::fromLatin1(aProduct);
            l.ProductId = Id(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {l.ProductCode});
        }
        l.Quantity = aQuantity;
        l.UnitPriceWithTax = aPrice;
        l.SaleManId = aSaleMan;
        l.TrainerId = aTrainer;
        return l;
    }

    TDBClientSalesReport FClient;
};

// The year of the seed and the month of the test: the bars, their total
// and each ranking's total equal the stored lines; "every club" is the sum
// of the two clubs.
TEST_F(SalesReportStandIn, FiguresEqualTheStoredLines) {
    const qint64 clubOne = ClubOfSeries("C1"), clubTwo = ClubOfSeries("C2");
    ASSERT_GT(clubOne, 0);
    ASSERT_GT(clubTwo, 0);
    // Today's documents of the test: a line without staff or product, a
    // credit note, a cancelled invoice.
    const qint64 saleMan = Id(QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 trainer = Id(QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1"));
    // One receipt covers both extremes: a line with salesman and trainer, and a line of 12.35 with
    // no product and no staff. The credit note below takes the first of them, so the line without
    // product stays in the month's takings.
    const qint64 kept = Sell("FR", "C2", {Line("AGUA50", 3, 1.0, saleMan, trainer), Line(nullptr, 1, 12.35)}, -1);
    Sell("FR", "C2", {Line("WHEY1KG", 1, 34.9, saleMan)}, -5);
    // Issued to be cancelled: if its 2 x 15.00 leaked into the report, the trainer's row and every
    // total would be 3000 cents above the recount.
    const qint64 cancelled = Sell("FT", "C2", {Line("TSHIRT", 2, 15.0, 0, trainer)});
    ASSERT_GT(kept, 0);
    RunOnServer([&](TVantorService& s) {
        s.Store().Begin();
        const qint64 user = ServerKit::FirstKey(s.Store(), QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
        EXPECT_TRUE(ServerSettlement::CancelInvoice(s.Store(), Company(), cancelled, QStringLiteral("Teste"), user).Success);
        ServerSettlement::TCreditRequest credit;
        credit.InvoiceId = kept;
        // LIMIT 1 credits a single line, the lowest-numbered, so the receipt is only partly
        // reversed and its other line must still count.
        credit.Lines = ServerKit::AllKeys(s.Store(), QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"LineNumber\" LIMIT 1"), {kept});
        credit.CompanyId = Company();
        credit.ClubId = clubTwo;
        credit.UserXId = user;
        credit.Reason = QStringLiteral("Devolução");
        EXPECT_TRUE(ServerSettlement::ConvertToCredit(s.Store(), credit).Success);
        s.Store().Commit();
    });

    const QDate today = TestNow().Date();
    // Going to the first of the month before stepping back 11 months gives twelve calendar months,
    // the current one included: on 15 March 2026 the period starts on 1 April 2025.
    const TDateTime yearBegin = TDateTime::FromDate(QDate(today.year(), today.month(), 1).addMonths(-11));
    const TDateTime end = TDateTime::FromDate(today).AddMs(TDateTime::MsPerDay - 1);
    const TDateTime monthBegin = TDateTime::FromDate(QDate(today.year(), today.month(), 1));
    struct TCase {
        const char* Name;
        qint64 Club;
        QList<qint64> Clubs;
    };
    // The same checks run for one club and for all. The report gets -9999999 for every club, the
    // recount gets the list of both, which is what shows that the joined figures are the sum of
    // the two clubs.
    for (const TCase& c : {TCase{"second club", clubTwo, {clubTwo}}, TCase{"every club", -9999999, {clubOne, clubTwo}}}) {
        SCOPED_TRACE(c.Name);
        const QList<TStoredLine> year = StoredLines(yearBegin, end, c.Clubs);
        // An empty recount would let most comparisons below pass on zeros, so the test stops here
        // instead.
        ASSERT_FALSE(year.isEmpty());
        qint64 yearGross = 0, yearNet = 0;
        // Besides the sums, the number of entries counts: it is the number of rows each answer
        // must have. Key 0 collects the lines without staff or product.
        std::map<qint64, qint64> byMonth, bySaleMan, byTrainer, byFamily, bySubFamily;
        for (const TStoredLine& l : year) {
            yearGross += l.Gross;
            yearNet += l.Net;
            // Year and month in one number, December 2025 being 202512; the loop over the bars
            // builds the same key from the report's period fields.
            byMonth[l.Date.year() * 100 + l.Date.month()] += l.Gross;
            bySaleMan[l.SaleMan] += l.Gross;
            byTrainer[l.Trainer] += l.Gross;
            byFamily[l.Family] += l.Gross;
            bySubFamily[l.SubFamily] += l.Gross;
        }
        // Twelve month bars.
        const auto months = FClient.GetTopSalesBetweenDate(yearBegin, end, int(TTypeGroupingTime::tgtYear), qint32(c.Club), qint32(Company()));
        qint64 gross = 0, net = 0;
        for (const TTopSalesReportView* r : *months) {
            const qint64 key = r->PeriodYear().toInt() * 100 + r->PeriodMonth().toInt();
            // A bar for a month without stored lines is compared with 0, because the subscript
            // creates the missing entry. A month absent from the answer is caught by the count and
            // the totals after the loop.
            EXPECT_EQ(TestCents(r->AmountTotal()), byMonth[key]) << key;
            EXPECT_EQ(TestCents(r->AmountTotal()) - TestCents(r->NetTotal()), TestCents(r->TaxAmount()));
            gross += TestCents(r->AmountTotal());
            net += TestCents(r->NetTotal());
        }
        EXPECT_EQ(qint64(months->Count()), qint64(byMonth.size()));
        EXPECT_EQ(gross, yearGross);
        EXPECT_EQ(net, yearNet);
        // The month by day.
        qint64 monthGross = 0;
        // The current month is read again with its own bounds. Its days are then compared by their
        // total, not one by one.
        for (const TStoredLine& l : StoredLines(monthBegin, end, c.Clubs)) monthGross += l.Gross;
        qint64 days = 0;
        const auto byDay = FClient.GetTopSalesBetweenDate(monthBegin, end, int(TTypeGroupingTime::tgtMonth), qint32(c.Club), qint32(Company()));
        for (const TTopSalesReportView* r : *byDay) {
            EXPECT_EQ(r->PeriodMonth().toInt(), today.month());
            days += TestCents(r->AmountTotal());
        }
        EXPECT_EQ(days, monthGross);
        // Rankings: every row (take-top off) and their total.
        auto expectRanking = [&](const std::unique_ptr<TDBList<TTopSalesReportView>>& aRows, const std::map<qint64, qint64>& aSums,
                                 qint64 (*aKey)(const TTopSalesReportView*)) {
            // Starting from the largest value lets the first row pass the order check; equal
            // neighbours pass too.
            qint64 total = 0, previous = std::numeric_limits<qint64>::max();
            for (const TTopSalesReportView* r : *aRows) {
                const qint64 g = TestCents(r->AmountTotal());
                // Unlike the subscript used for the months, at() throws on a key the recount does
                // not have, so a row for an unknown person or family fails the test instead of
                // being read as 0.
                EXPECT_EQ(g, aSums.at(aKey(r))) << aKey(r);
                EXPECT_LE(g, previous);  // largest first
                previous = g;
                total += g;
            }
            // A group whose sales and credits cancel out to 0 still has an entry in the map, so
            // the ranking must list it as well.
            EXPECT_EQ(qint64(aRows->Count()), qint64(aSums.size()));
            EXPECT_EQ(total, yearGross);
        };
        // One key function serves both staff rankings, since the trainer ranking also delivers its
        // key in the salesman field. It captures nothing, which lets it convert to the plain
        // function pointer expectRanking takes.
        auto staffKey = [](const TTopSalesReportView* r) { return qint64(r->SalemanId()); };
        expectRanking(FClient.GetTopSalesStaff(yearBegin, end, false, qint32(c.Club), qint32(Company()), int(TEntityType::etSaleman)), bySaleMan, staffKey);
        expectRanking(FClient.GetTopSalesStaff(yearBegin, end, false, qint32(c.Club), qint32(Company()), int(TEntityType::etTrainer)), byTrainer, staffKey);
        expectRanking(FClient.GetTopFamily(yearBegin, end, false, qint32(c.Club), qint32(Company())), byFamily,
                      [](const TTopSalesReportView* r) { return qint64(r->ProdGTId()); });
        expectRanking(FClient.GetTopSubFamily(yearBegin, end, false, qint32(c.Club), qint32(Company())), bySubFamily,
                      [](const TTopSalesReportView* r) { return qint64(r->ProdGrpId()); });
    }

    // The test's line without product is in "Sem família"; staff rows carry their names.
    const auto families = FClient.GetTopFamily(monthBegin, end, false, qint32(clubTwo), qint32(Company()));
    // Stays false when no row has family 0, so the check below covers both a missing row and a
    // wrong caption.
    bool none = false;
    for (const TTopSalesReportView* r : *families)
        if (r->ProdGTId() == 0) none = r->ProdGTDesc() == QStringLiteral("Sem família");
    EXPECT_TRUE(none);
    // With take-top on the ranking is cut to ten rows at most, so its total is not compared here.
    const auto staff = FClient.GetTopSalesStaff(monthBegin, end, true, qint32(clubTwo), qint32(Company()), int(TEntityType::etSaleman));
    ASSERT_FALSE(staff->IsEmpty());
    EXPECT_LE(staff->Count(), 10);
    for (const TTopSalesReportView* r : *staff)
        if (r->SalemanId() > 0) {
            EXPECT_FALSE(r->SalemanName().isEmpty());
        }
}

// The payment methods: the movements of the period's sales and receipts,
// per mechanism; a kind of staff that is not one is refused.
TEST_F(SalesReportStandIn, PaymentMethodsAndRefusals) {
    const qint64 clubTwo = ClubOfSeries("C2");
    const QDate today = TestNow().Date();
    const TDateTime begin = TDateTime::FromDate(today), end = begin.AddMs(TDateTime::MsPerDay - 1);
    // Asks the server anew at each call, so it can be used before and after the sales. A mechanism
    // without movements has no row and counts as 0.
    auto total = [&](qint64 aMechanism) {
        const auto rows = FClient.GetTopPayMech(begin, end, qint32(clubTwo), qint32(Company()));
        for (const TTopSalesReportView* r : *rows)
            if (r->PayMechId() == aMechanism) return TestCents(r->AmountTotal());
        return qint64(0);
    };
    // Today may already hold movements, from the seed or from other sales, so the test measures
    // first and then checks the increase rather than a fixed amount.
    const qint64 cash = total(-1), card = total(-5);
    Sell("FR", "C2", {Line("AGUA50", 2, 1.0), Line("ISOT33", 1, 2.2)}, -1);
    Sell("FR", "C2", {Line("BARPROT", 1, 2.8)}, -5);
    Sell("FT", "C2", {Line("TSHIRT", 1, 15.0)});  // paid later: no movement
    // 2 x 1.00 + 1 x 2.20 = 4.20, hence 420 cents more; the other receipt adds 280 to its own
    // mechanism. The unpaid invoice of 15.00 must move neither.
    EXPECT_EQ(total(-1), cash + 420);
    EXPECT_EQ(total(-5), card + 280);
    const auto mechs = FClient.GetTopPayMech(begin, end, qint32(clubTwo), qint32(Company()));
    for (const TTopSalesReportView* r : *mechs)
        if (r->PayMechId() == -5) {
            EXPECT_EQ(r->PayMechDesc(), QStringLiteral("Multibanco"));
            EXPECT_EQ(r->PayMcTyId(), 1);
        }

    EXPECT_THROW(FClient.GetTopSalesStaff(begin, end, true, qint32(clubTwo), qint32(Company()), int(TEntityType::etMember)), std::exception);
    // The bounds are swapped on purpose: a period that ends before it begins must be refused, not
    // answered with an empty list.
    EXPECT_THROW(FClient.GetTopFamily(end, begin, true, qint32(clubTwo), qint32(Company())), std::exception);
}

// The lifetime value by its written rule, on quotas of the test's own in a
// month no seed reaches: member A paid September to November, member B
// November only; 23 % tax.
TEST_F(SalesReportStandIn, LifetimeValueByItsRule) {
    const qint64 plan = Id(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'TRIM-2'"));
    const qint64 source = Id(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 club = Id(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = (SELECT \"MemberId\" FROM \"PerPay\" WHERE \"Id\" = ?)"), {source});
    if (plan <= 0 || source <= 0) GTEST_SKIP() << "the suite's company has no plans or quotas";
    const QList<qint64> members{Member(0), Member(1)};
    Exec(QStringLiteral("UPDATE main.\"PerProd\" SET \"AverageMonthlyFee\" = 1 WHERE \"Id\" = ?"), {plan});
    // The report is asked for a single club, that of the source quota's member, so both members
    // are moved there; otherwise their quotas could fall outside the question.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" IN (?, ?)"), {club, members.at(0), members.at(1)});
    const qint64 tax23 = Id(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23"));
    // With 23 % tax the amounts chosen below have round net values: 30.75 / 1.23 = 25.00 and 61.50
    // / 1.23 = 50.00.
    Exec(QStringLiteral("UPDATE main.\"Product\" SET \"TaxId\" = ? WHERE \"Id\" = ?"), {tax23, plan});
    qint64 next = 0;
    // Adds one full month of a member's plan by cloning an existing quota, so columns not named
    // here keep the source's values. Debit and credit are equal and the discount is 0: the quota
    // is fully paid.
    auto quota = [&](qint64 aMember, int aMonth, double aDebit) {
        const QDate from(2023, aMonth, 1);
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin();
            // The key is taken in the same transaction that inserts the row, so the next call gets
            // a fresh one.
            next = s.Store().NextKey(TPerPay::StaticMeta);
            ServerKit::CloneRow(s.Store(), QStringLiteral("PerPay"), source, next,
                                {{QStringLiteral("BeginDate"), TDateTime::FromDate(from).Ms()},
                                 {QStringLiteral("EndDate"), TDateTime::FromDate(from.addMonths(1).addDays(-1)).Ms()},
                                 {QStringLiteral("PPStateId"), 1}, {QStringLiteral("Debit"), aDebit}, {QStringLiteral("Credit"), aDebit},
                                 {QStringLiteral("Discount"), 0.0}, {QStringLiteral("PerProdId"), plan}, {QStringLiteral("ProductId"), plan},
                                 {QStringLiteral("MemberId"), aMember}, {QStringLiteral("EntityId"), aMember}});
            s.Store().Commit();
        });
    };
    // Only November enters the fee, but all three months enter the stay: 30 + 31 + 30 = 91 days.
    for (int m : {9, 10, 11}) quota(members.at(0), m, 30.75);
    quota(members.at(1), 11, 61.5);
    // If this quota were counted, member B's stay would grow from 30 to 61 days and the averages
    // below would change.
    quota(members.at(1), 12, 61.5);  // after the period: neither fee nor stay
    const TDateTime begin = TDateTime::FromDate(QDate(2023, 11, 1)), end = TDateTime::FromDate(QDate(2023, 11, 30)).AddMs(TDateTime::MsPerDay - 1);
    const auto v = FClient.GetAverageLifetimeValue(begin, end, qint32(club), qint32(Company()));
    ASSERT_TRUE(v);
    // Fee: (30.75 + 61.50) / 2 members / 1 month = 46.125 -> 46.12 (half to even); net 25 and 50 -> 37.50.
    EXPECT_DOUBLE_EQ(v->AvgMonthlyFee(), 46.12);
    EXPECT_DOUBLE_EQ(v->AvgNetMonthlyFee(), 37.50);
    // Stay: 91 and 30 days, 60.5 on average -> 1.99 months; LTV = fee x stay.
    EXPECT_EQ(v->AvgDaysLifetime(), 60);
    // Derived from the unrounded 60.5 days and an average month of about 30.4 days: 60.5 / 30.4 =
    // 1.99. The rounded 60 days would give 1.97, and months of 30 days 2.02.
    EXPECT_DOUBLE_EQ(v->AvgMonthsLifetime(), 1.99);
    EXPECT_DOUBLE_EQ(v->AvgLifetimeValue(), 91.78);
    // 37.50 x 1.99 = 74.625, which goes to the even cent, 74.62; the gross value is 46.12 x 1.99 =
    // 91.7788, so 91.78. Both start from the rounded fee and stay.
    EXPECT_DOUBLE_EQ(v->AvgNetLifetimeValue(), 74.62);
    // A period without such quotas: zeros.
    const auto empty = FClient.GetAverageLifetimeValue(TDateTime::FromDate(QDate(2020, 1, 1)), TDateTime::FromDate(QDate(2020, 1, 31)),
                                                       qint32(club), qint32(Company()));
    // No data still yields a record, filled with zeros, not a null result.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->AvgMonthlyFee(), 0.0);
}

}  // namespace
