// The customers' receipts and the pending products with a club's big year,
// against the stand-in server (in process, on loopback). Prints its figures
// and fails when one misses its goal; run by hand, not a CTest suite:
//   bench/dashboard-lists-2-bench.sh [build-dir] [runs]
// - "Recibos de Clientes": 4,000 members; 100,000 receipts over the last
//   365 days (a few members with hundreds, most with a handful), each
//   settling one to three invoices (150,000 in all) and paid by one or two
//   mechanisms; 2,000 more cancelled, which the list leaves out unless asked.
// - "Produtos Pendentes": 100,000 products still to deliver to those
//   members in the period and 20,000 delivered; grouped by "Cliente" as the
//   screen opens, then flat ("Não Agrupar").
// Each list: a cold open (a new frame, the server just started) and a
// reload, asked to answered (goal 500 ms) and answered to the first rows
// painted (goal 200 ms), the GUI thread's longest hold (goal 50 ms), the
// rows (and groups) exact. Neither list sorts by a click; the receipts do
// not group.

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Sales.Dashboard.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Sales.Dashboard.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// The four row counts below are also the expected results: seeding builds exactly these numbers,
// and the measured lists must show them on top of what the demo already held.
constexpr int kLists2Members = 4000;
constexpr int kLists2Receipts = 100000;   // in force, in the period
constexpr int kLists2Cancelled = 2000;    // one in 51
// The cancelled receipts are picked in SQL by n.i % 51 = 50, so the total must be a whole number
// of 51s: 102,000 / 51 = 2,000. Changing one count without the other, or without the modulus in
// the status column, makes the expected rows wrong; this assertion stops the build for most such
// changes.
static_assert((kLists2Receipts + kLists2Cancelled) / 51 == kLists2Cancelled, "one receipt in 51 cancelled");
constexpr int kLists2Pending = 100000;    // still to deliver, in the period
constexpr int kLists2Delivered = 20000;   // one in six
// The same tie for the products: n.i % 6 = 5 marks a row delivered, and 120,000 / 6 = 20,000
// leaves 100,000 pending.
static_assert((kLists2Pending + kLists2Delivered) / 6 == kLists2Delivered, "one in six delivered");

class DashboardLists2Bench : public DCTest::TStandInFixture {};

TEST_F(DashboardLists2Bench, ReceiptsAndPendingProductsOfAClubsYear) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate today = TDateTime::Today().Date();
    // Both ends count, from 365 days ago to yesterday, which makes 365 days. That is the number
    // given to DayOf when the rows are seeded; the two must change together, or rows fall outside
    // the filter.
    const QDate first = today.addDays(-365), last = today.addDays(-1);
    // The start of the first day in milliseconds, the base to which the seeding SQL adds whole
    // days and minutes.
    const qint64 firstMs = TDateTime::FromDate(first).Ms();

    auto openReceipts = [] { return std::unique_ptr<TDashboardListFrame>(new TFramePaymentCustomDashboard(nullptr, nullptr, {})); };
    // The cast is unchecked, so this filter may only be given frames made by openReceipts. It asks
    // for all clubs because the seeded members, and so their receipts, take their club from the
    // member.
    auto filterReceipts = [first, last](TDashboardListFrame& aFrame) {
        auto& f = static_cast<TFramePaymentCustomDashboard&>(aFrame);
        f.ViewModel()->SetClub(DashboardList::kAll, DashboardList::AllText);
        f.deBeginDate->setDate(first);
        f.deEndDate->setDate(last);
    };
    auto openProducts = [] { return std::unique_ptr<TDashboardListFrame>(new TFramePenProdDashboard(nullptr, {})); };
    // The counterpart for frames made by openProducts, with the same period, so that both lists
    // are asked for the same 365 days.
    auto filterProducts = [first, last](TDashboardListFrame& aFrame) {
        auto& f = static_cast<TFramePenProdDashboard&>(aFrame);
        f.ViewModel()->SetClubEnumBinding(DashboardList::kAll, DashboardList::AllText);
        f.deBeginDate->setDate(first);
        f.deEndDate->setDate(last);
    };
    // Switches one frame between the two views that are measured, by client or flat; the cast
    // again needs a frame from openProducts.
    auto productsGrouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
        static_cast<TFramePenProdDashboard&>(aFrame).ViewModel()->SetGroupEnumBinding(aGrouped ? gcppClient : gcppNonGrouped);
    };
    // What the demo holds of each before the bench's rows.
    auto before = [](const std::function<std::unique_ptr<TDashboardListFrame>()>& aOpen, const std::function<void(TDashboardListFrame&)>& aFilter) {
        // The frame is shown and its opening tasks waited for before the filter is set, so that
        // the opening cannot overlap the load that is counted. The wait is an EXPECT because an
        // ASSERT needs a function that returns nothing, and this lambda returns the load.
        std::unique_ptr<TDashboardListFrame> f = aOpen();
        f->show();
        EXPECT_TRUE(FrameworkTest::WaitForTasks(60000));
        aFilter(*f);
        return DashBench::Load(*f);
    };
    // Taken before any seeding and added to the seeded counts later, so the exact checks hold
    // whatever the demo database contains. Only the rows matter for receipts, since that list has
    // no groups.
    const int receiptsBefore = before(openReceipts, filterReceipts).Rows;
    const DashBench::TLoad productsBefore = before(openProducts, filterProducts);

    QElapsedTimer seed;
    seed.start();
    int groups = 0;
    // An ASSERT in this lambda leaves only the lambda, not the test; the check after the call is
    // what stops the test. The number of groups comes back through the captured variable.
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        // One transaction holds the whole seed up to the Commit at the end. The later copies read
        // rows written by the earlier ones inside it.
        st.Begin();
        const BenchSeed::TMembers m = BenchSeed::Members(st, kLists2Members, BenchSeed::kFirstId, TDateTime::Now().Ms());
        const qint64 user = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
        const qint64 series = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
        const qint64 account = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Account\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"));
        const QList<qint64> mechanisms = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\""));
        // The till and at least one mechanism are needed before the template receipt can be built,
        // as mechanisms.first() on an empty list is not allowed.
        ASSERT_GT(account, 0) << "the demo has a till";
        ASSERT_FALSE(mechanisms.isEmpty());
        // The templates: an invoice of the first bench member and its receipt, paid in cash.
        ServerSettlement::TSaleRequest sale;
        sale.TypeCode = QStringLiteral("FT");
        sale.DocSctId = series;
        sale.EntityId = m.First;
        sale.UserXId = user;
        ServerSettlement::TSaleLine line;
        line.Description = QStringLiteral("Mensalidade");
        line.UnitPriceWithTax = 39.9;
        sale.Lines << line;
        const ServerSettlement::TResult sold = ServerSettlement::IssueSale(st, sale);
        ASSERT_TRUE(sold.Success) << sold.Message.toStdString();
        ServerSettlement::TReceiptRequest paid;
        // The 39.9 here and in the movement repeats the price of the sale line, so the template
        // receipt settles its invoice in full. A new price must be changed in all of these places.
        paid.Documents = {{sold.Id, 39.9}};
        paid.Movements = {{account, mechanisms.first(), 39.9, 0, 39.9}};
        paid.DocSctId = series;
        paid.EntityId = m.First;
        paid.UserXId = user;
        const ServerSettlement::TResult receipt = ServerSettlement::NewPayment(st, paid);
        ASSERT_TRUE(receipt.Success) << receipt.Message.toStdString();
        // Issuing the sale and its payment also wrote an account entry, a payment line and a
        // movement. Their keys are looked up because each is the template for the mass copies into
        // its own table.
        const qint64 entry = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {sold.Id});
        const qint64 item = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PayItem\" WHERE \"PaymentId\" = ?"), {receipt.Id});
        const qint64 movement = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"AccMov\" WHERE \"PaymentId\" = ?"), {receipt.Id});
        ASSERT_GT(entry, 0);
        ASSERT_GT(item, 0);
        ASSERT_GT(movement, 0);

        // Receipt i (of kLists2Receipts + kLists2Cancelled; one in 51
        // cancelled) of member k settles invoices 3i to 3i + t - 1, t from 1
        // to 3, and is paid by one mechanism, or two for one in seven; keys
        // follow the days.
        const int receipts = kLists2Receipts + kLists2Cancelled;
        // Receipts and invoices share the Documen table, so invoice keys start after the last
        // receipt key: receipts take r0 to r0 + 101,999 and invoices start at r0 + 102,000.
        // Entries and payment lines live in other tables and reuse the invoice's number, so row
        // n.i of each belongs to invoice n.i.
        const qint64 r0 = BenchSeed::kFirstId, i0 = r0 + receipts, c0 = i0, p0 = i0, a0 = r0;
        // SQLite comparisons give 0 or 1, so the last digit of the receipt number sets its count:
        // 0 to 5 give one invoice, 6 to 8 two and 9 three. That averages 1.5, or 153,000 invoices
        // for 102,000 receipts, 3,000 of them on cancelled ones.
        const QString settles = QStringLiteral("(1 + (%1 % 10 >= 6) + (%1 % 10 >= 9))");
        const QString ofReceipt = QStringLiteral("(n.i / 3)");
        const QString k = BenchSeed::Skewed(QStringLiteral("(n.i / 3)"), kLists2Members);
        // Day plus a time between 9:00 and 19:59, as the remainder by 660 minutes is added to 540.
        // Receipt 700 gives 700 % 660 = 40, so 9:40. Only the first marker is filled here; the day
        // and the receipt number are filled at each use.
        const QString receiptDay = QStringLiteral("(%1 + %2 * 86400000 + (9 * 60 + (%3) % 660) * 60000)").arg(firstMs);
        auto dayOf = [&](const QString& aReceipt) { return receiptDay.arg(BenchSeed::DayOf(aReceipt, receipts, 365), aReceipt); };
        // The member of receipt n.i. It must use the same skew and member count as the expression
        // for invoices, which passes n.i / 3, so that a receipt and the invoices it settles fall
        // on the same member.
        const QString kr = BenchSeed::Skewed(QStringLiteral("n.i"), kLists2Members);
        const QString gross = QStringLiteral("CASE n.i % 9 WHEN 0 THEN 29.9 WHEN 1 THEN 35.9 WHEN 2 THEN 39.9 WHEN 3 THEN 44.9 WHEN 4 THEN 39.9 "
                                             "WHEN 5 THEN 2.5 WHEN 6 THEN 109.0 WHEN 7 THEN 250.0 ELSE 34.9 END");
        // Every receipt has three invoice slots and this condition drops the unused ones. Receipt
        // 6 settles two: slots 18 and 19 have remainders 0 and 1, below 2, and stay; slot 20 has
        // remainder 2 and is left out. The keys therefore have gaps.
        const QString kept = settles.arg(ofReceipt) + QStringLiteral(" > n.i % 3");
        // The invoices go in first because the entries, payment lines and receipts below read
        // their totals from them. Each slot is dated 30 days before the previous one, so the third
        // invoice of a receipt is 60 days older than the receipt.
        BenchSeed::Copy(st, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, sold.Id,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(i0)},
                         {QStringLiteral("DocumentNo"), QStringLiteral("'FT C1/' || (n.i + 1)")},
                         {QStringLiteral("DocumentNr"), QStringLiteral("%1 + n.i").arg(i0)},
                         {QStringLiteral("Guid"), QStringLiteral("'bench-settled-' || n.i")},
                         {QStringLiteral("DocumentDate"), dayOf(ofReceipt) + QStringLiteral(" - (n.i % 3) * 30 * 86400000")},
                         {QStringLiteral("GrossTotal"), gross},
                         {QStringLiteral("EntityId"), m.KeyOf(k)},
                         {QStringLiteral("EntityName"), m.NameOf(k)},
                         {QStringLiteral("EntityCode"), m.CodeOf(k)},
                         {QStringLiteral("ClubId"), m.ClubOf(k)}},
                        3 * receipts, kept);
        // Reads the total back from the invoice with the same n.i instead of repeating the price
        // table, so the amounts cannot drift apart. It works only after the invoices are written.
        const QString grossOf = QStringLiteral("(SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = %1 + n.i)").arg(i0);
        // One entry for each invoice kept, under the same condition, with nothing pending on
        // either side because the receipts settle them in full.
        BenchSeed::Copy(st, {QStringLiteral("CurAcct")}, entry,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(c0)},
                         {QStringLiteral("DocumenId"), QStringLiteral("%1 + n.i").arg(i0)},
                         {QStringLiteral("Debit"), grossOf},
                         {QStringLiteral("PendingDebit"), QStringLiteral("0")},
                         {QStringLiteral("PendingCredit"), QStringLiteral("0")}},
                        3 * receipts, kept);
        // Integer division ties slots 3i to 3i + 2 to receipt i, and the remainder numbers its
        // lines from 1. The keys of the receipts are already fixed by r0, though the receipts
        // themselves are copied next.
        BenchSeed::Copy(st, {QStringLiteral("PayItem")}, item,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(p0)},
                         {QStringLiteral("PaymentId"), QStringLiteral("%1 + n.i / 3").arg(r0)},
                         {QStringLiteral("CurAcctId"), QStringLiteral("%1 + n.i").arg(c0)},
                         {QStringLiteral("LineNumber"), QStringLiteral("1 + n.i % 3")},
                         {QStringLiteral("AmountTotal"), grossOf},
                         {QStringLiteral("AmountTaxTotal"), grossOf},
                         {QStringLiteral("PendingAmount"), grossOf},
                         {QStringLiteral("PendingTaxAmount"), grossOf}},
                        3 * receipts, kept);
        // Adds up the invoices found in the receipt's three slots; slots left out add nothing. The
        // first slot is always kept, so the sum is never NULL.
        const QString settled = QStringLiteral("(SELECT SUM(\"GrossTotal\") FROM \"Documen\" WHERE \"Id\" BETWEEN %1 + 3 * n.i AND %1 + 3 * n.i + 2)").arg(i0);
        // No condition here: every receipt is written, and the status alone separates the
        // cancelled ones, at n.i = 50, 101, 152 and so on.
        BenchSeed::Copy(st, {QStringLiteral("Documen"), QStringLiteral("Payment")}, receipt.Id,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(r0)},
                         {QStringLiteral("DocumentNo"), QStringLiteral("'RC C1/' || (n.i + 1)")},
                         {QStringLiteral("DocumentNr"), QStringLiteral("%1 + n.i").arg(r0)},
                         {QStringLiteral("Guid"), QStringLiteral("'bench-receipt-' || n.i")},
                         {QStringLiteral("DocumentDate"), dayOf(QStringLiteral("n.i"))},
                         {QStringLiteral("StatusDateTime"), dayOf(QStringLiteral("n.i"))},
                         {QStringLiteral("GrossTotal"), settled},
                         {QStringLiteral("AmountReceived"), settled},
                         {QStringLiteral("StatusId"), QStringLiteral("CASE WHEN n.i % 51 = 50 THEN %1 ELSE 0 END").arg(int(TDocumentStatus::dsCanceled))},
                         {QStringLiteral("EntityId"), m.KeyOf(kr)},
                         {QStringLiteral("EntityName"), m.NameOf(kr)},
                         {QStringLiteral("EntityCode"), m.CodeOf(kr)},
                         {QStringLiteral("ClubId"), m.ClubOf(kr)}},
                        receipts);
        // The mechanisms: the whole in one, or two halves for one receipt in seven.
        const QString total = QStringLiteral("(SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = %1 + n.i / 2)").arg(r0);
        // Two slots a receipt, the second kept only when the receipt number divides by 7. Receipt
        // 7 uses slots 14 and 15, with mechanism indexes 7 and 8, so its halves get different
        // indexes. A total of 39.9 becomes 19.95 twice; all the prices have one decimal, so the
        // halves add up to the total without losing a cent.
        BenchSeed::Copy(st, {QStringLiteral("AccMov")}, movement,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(a0)},
                         {QStringLiteral("PaymentId"), QStringLiteral("%1 + n.i / 2").arg(r0)},
                         {QStringLiteral("PayMechId"), BenchSeed::Case(QStringLiteral("n.i / 2 + n.i % 2"), mechanisms)},
                         {QStringLiteral("Credit"), QStringLiteral("CASE WHEN (n.i / 2) % 7 = 0 THEN round(%1 / 2, 2) ELSE %1 END").arg(total)},
                         {QStringLiteral("Received"), QStringLiteral("CASE WHEN (n.i / 2) % 7 = 0 THEN round(%1 / 2, 2) ELSE %1 END").arg(total)},
                         {QStringLiteral("Debit"), QStringLiteral("0")}},
                        2 * receipts, QStringLiteral("n.i % 2 = 0 OR (n.i / 2) % 7 = 0"));
        // The templates go: the bench's rows are the list's only new ones.
        for (const char* table : {"AccMov", "PayItem"})
            st.Run(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"PaymentId\" = ?").arg(QLatin1String(table)), {receipt.Id}).finish();
        // The receipt is one row in Payment and one in Documen under the same key. Left in place,
        // it would be one row more than the exact count expects.
        st.Run(QStringLiteral("DELETE FROM main.\"Payment\" WHERE \"Id\" = ?"), {receipt.Id}).finish();
        st.Run(QStringLiteral("DELETE FROM main.\"Documen\" WHERE \"Id\" = ?"), {receipt.Id}).finish();

        // Pending products: one template saved as the program saves one, then copies.
        const QList<qint64> products = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"OthProd\" ORDER BY \"Id\""));
        ASSERT_FALSE(products.isEmpty()) << "the demo has products";
        // The template product and the references it holds are made in this arena, which has to
        // live until Save has read them.
        TObjectArena arena;
        auto* p = arena.Make<TPenProd>();
        p->SetQuantity(1);
        p->SetUnitPrice(2.5);
        // Status 0 is the pending state counted further down; the copies set it to 1 for the
        // delivered ones.
        p->SetPenProdStatusId(0);
        p->SetDeliveryDate(TDateTime::FromDate(first));
        p->SetGuid(QStringLiteral("bench-pp-template"));
        p->SetRecVersion(TDateTime::FromDate(first));
        p->SetUserXId(ServerKit::Ref<TUserX>(arena, user));
        p->SetMemberId(ServerKit::Ref<TMember>(arena, m.First));
        p->SetOthProdId(ServerKit::Ref<TOthProd>(arena, products.first()));
        p->SetClubId(ServerKit::Ref<TClub>(arena, m.Clubs.first()));
        const qint64 pending = st.Save(p);
        ASSERT_GT(pending, 0);
        // One in six delivered already; the days follow the keys.
        const QString kp = BenchSeed::Skewed(QStringLiteral("n.i"), kLists2Members);
        const int products2 = kLists2Pending + kLists2Delivered;
        // Uses the receipts' day and time formula with the product's own number, over all 120,000
        // rows, so pending and delivered products are spread over the same period.
        const QString delivery = receiptDay.arg(BenchSeed::DayOf(QStringLiteral("n.i"), products2, 365), QStringLiteral("n.i"));
        // A row with n.i % 6 = 5 is delivered. The quantity is 1, plus one for multiples of 5 and
        // one for multiples of 11, so row 10 has 2 and row 55 has 3.
        BenchSeed::Copy(st, {QStringLiteral("PenProd")}, pending,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(BenchSeed::kFirstId)},
                         {QStringLiteral("Guid"), QStringLiteral("'bench-pp-' || n.i")},
                         {QStringLiteral("PenProdStatusId"), QStringLiteral("CASE WHEN n.i % 6 = 5 THEN 1 ELSE 0 END")},
                         {QStringLiteral("MemberId"), m.KeyOf(kp)},
                         {QStringLiteral("ClubId"), m.ClubOf(kp)},
                         {QStringLiteral("OthProdId"), BenchSeed::Case(BenchSeed::Skewed(QStringLiteral("n.i"), products.size()), products)},
                         {QStringLiteral("Quantity"), QStringLiteral("1 + (n.i % 5 = 0) + (n.i % 11 = 0)")},
                         {QStringLiteral("UnitPrice"), QStringLiteral("CASE n.i % 4 WHEN 0 THEN 2.5 WHEN 1 THEN 1.8 WHEN 2 THEN 24.9 ELSE 12.0 END")},
                         {QStringLiteral("DeliveryDate"), delivery}},
                        products2);
        st.Run(QStringLiteral("DELETE FROM main.\"PenProd\" WHERE \"Id\" = ?"), {pending}).finish();
        // Counted from the data instead of assumed to be 4,000, since the skew need not give every
        // member a pending product. Members with only delivered ones form no group and are
        // excluded.
        groups = int(ServerKit::FirstKey(st, QStringLiteral("SELECT COUNT(DISTINCT \"MemberId\") FROM \"PenProd\" WHERE \"Id\" >= ? AND \"PenProdStatusId\" = 0"),
                                         {BenchSeed::kFirstId}));
        st.Commit();
    });
    // Stops here when the seed failed, so that no timings are taken on a database that was only
    // partly filled.
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Dashboard lists: customers' receipts and pending products, %1 runs each").arg(runs));
    // The arguments fill the markers in rising order, and the two dates go in together as %3 and
    // %4. Keep the order of the calls when changing the text.
    report.Note(QStringLiteral("seed: %1 members; %2 receipts in %3 to %4 (and %5 cancelled), settling one to three invoices each; "
                               "%6 pending products of %7 members and %8 delivered; in %9 ms")
                    .arg(kLists2Members)
                    .arg(kLists2Receipts)
                    .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate))
                    .arg(kLists2Cancelled)
                    .arg(kLists2Pending)
                    .arg(groups)
                    .arg(kLists2Delivered)
                    .arg(seed.elapsed()));
    auto restart = [] { RestartServer(); };
    DashBench::TList receipts;
    receipts.Name = QStringLiteral("receipts");
    receipts.Open = openReceipts;
    receipts.Filter = filterReceipts;
    // Cancelled receipts are not added, because the list leaves them out by default.
    receipts.Rows = receiptsBefore + kLists2Receipts;
    receipts.Flat = QStringLiteral("the screen lists flat (no group column) and sorts by no click");
    DashBench::Measure(report, receipts, runs, restart);
    DashBench::TList products;
    products.Name = QStringLiteral("pending products");
    products.Open = openProducts;
    products.Filter = filterProducts;
    products.Rows = productsBefore.Rows + kLists2Pending;
    products.Grouping = productsGrouping;
    products.GroupedBy = QStringLiteral("Cliente");
    // The two counts can be added because the bench's products belong to members seeded for it, so
    // no group of the demo gains rows from them.
    products.Groups = productsBefore.Groups + groups;
    products.Flat = QStringLiteral("the screen sorts by no click");
    DashBench::Measure(report, products, runs, restart);
    // Finish gives false when a figure or a count is off, which turns a missed goal into a failed
    // test.
    EXPECT_TRUE(report.Finish());
}

}  // namespace
