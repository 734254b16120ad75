// The money of a document: line amounts with discounts in cascade, one tax
// row per product type and tax, totals rounded to cents with ties to even
// (exact binary ties included), and a failed calculation that changes
// nothing.

#include "Invoice.Calculation.h"
#include "SalesTestData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SalesTest::TLineInput;
using SalesTest::TSaleBuilder;

// The values are only catalogue keys; the rate comes from the matching b.Tax(id, percent) call, so
// a line with TaxId 1 is taxed at 23 %.
constexpr qint32 kVat23 = 1, kVat6 = 2, kVat0 = 3, kVat25 = 4;

// The case table fills these by position, so changing the field order would silently give every
// expected figure another meaning.
struct TTotals {
    double Discount, Net, Tax, Gross;
};

// Rows is the number of tax rows the document must end up with, not the number of lines: two lines
// at different taxes give 2, an empty document gives 0.
struct TCalcCase {
    const char* Name;
    bool PricesIncludeTax;
    std::vector<TLineInput> Lines;
    TTotals Expected;
    int Rows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCalcCase. Failures then show the case name instead of a dump of the struct.
void PrintTo(const TCalcCase& c, std::ostream* os) { *os << c.Name; }

class InvoiceCalculationTotals : public ::testing::TestWithParam<TCalcCase> {};

// All four taxes are registered for every case, whether or not a line uses them. The expected row
// counts therefore also show that a catalogue entry without lines produces no row.
TEST_P(InvoiceCalculationTotals, DocumentTotalsAndRows) {
    const TCalcCase& c = GetParam();
    TSaleBuilder b;
    b.Tax(kVat23, 23);
    b.Tax(kVat6, 6);
    b.Tax(kVat0, 0);
    b.Tax(kVat25, 25);
    TInvoice* inv = b.Invoice(c.PricesIncludeTax);
    for (const TLineInput& in : c.Lines) b.Line(*inv, in);

    TInvoiceCalculation calc;
    calc.Calculation(*inv, b.Taxes());
    // Rounded figures are compared exactly: a rounded cent is the double nearest to it.
    EXPECT_EQ(inv->DiscountTotal(), c.Expected.Discount);
    // The net total is a sum of rounded row incidences, not rounded again.
    EXPECT_DOUBLE_EQ(inv->NetTotal(), c.Expected.Net);
    EXPECT_EQ(inv->TaxAmount(), c.Expected.Tax);
    // With tax included, the gross comes from the lines and not from net plus tax. Two lines of
    // 1.004 add up to 2.008 and give 2.01, while their rows hold 0.81 + 0.19 and 0.94 + 0.06,
    // which is 2.00.
    EXPECT_EQ(inv->GrossTotal(), c.Expected.Gross);
    EXPECT_EQ(inv->DocTaxList().Count(), c.Rows);
}

// In the first case 10 x 3 is 30, less 10 % leaves 27, and 27 / 1.23 rounds to 21.95, so the tax
// is 5.05. Discounts apply one after the other: four of 10 % take 100 to 90, 81, 72.9 and 65.61,
// so the discount is 34.39 and not 40. In TaxTieToEven, 25 % of 0.5 is exactly 0.125, which goes
// to 0.12.
const TCalcCase kCalcCases[] = {
    {"TaxIncludedWithDiscount", true, {{.Price = 10, .Quantity = 3, .TaxId = kVat23, .Discount1 = 10}}, {3, 21.95, 5.05, 27}, 1},
    {"NetPricesWithDiscount", false, {{.Price = 10, .Quantity = 3, .TaxId = kVat23, .Discount1 = 10}}, {3, 27, 6.21, 33.21}, 1},
    {"TwoDiscountsTakeNineteenPercent", false, {{.Price = 100, .TaxId = kVat0, .Discount1 = 10, .Discount2 = 10}}, {19, 81, 0, 81}, 1},
    {"FourDiscountsInCascade", false,
     {{.Price = 100, .TaxId = kVat0, .Discount1 = 10, .Discount2 = 10, .Discount3 = 10, .DiscountGlobal = 10}},
     {34.39, 65.61, 0, 65.61}, 1},
    {"ZeroTaxIncidenceIsTheGross", true, {{.Price = 12.34, .Quantity = 2, .TaxId = kVat0}}, {0, 24.68, 0, 24.68}, 1},
    // Two rows each rounding their gross down: the document's gross is the
    // rounded sum of the lines and stands a cent above net plus tax.
    {"TaxIncludedGrossDiffersByACent", true,
     {{.Price = 1.004, .TaxId = kVat23}, {.Price = 1.004, .TaxId = kVat6}}, {0, 1.75, 0.25, 2.01}, 2},
    {"NetPricesGrossIsNetPlusTax", false,
     {{.Price = 1.004, .TaxId = kVat23}, {.Price = 1.004, .TaxId = kVat6}}, {0, 2, 0.29, 2.29}, 2},
    // Ties go to the even cent; 1.005 and 2.675 lie just below a half in binary.
    {"ExactTieDown", false, {{.Price = 0.125, .TaxId = kVat0}}, {0, 0.12, 0, 0.12}, 1},
    {"ExactTieUp", false, {{.Price = 0.375, .TaxId = kVat0}}, {0, 0.38, 0, 0.38}, 1},
    {"BinaryBelowHalfRoundsDown", false, {{.Price = 1.005, .TaxId = kVat0}}, {0, 1, 0, 1}, 1},
    {"BinaryBelowHalfRoundsDownAgain", false, {{.Price = 2.675, .TaxId = kVat0}}, {0, 2.67, 0, 2.67}, 1},
    {"TaxTieToEven", false, {{.Price = 0.5, .TaxId = kVat25}}, {0, 0.5, 0.12, 0.62}, 1},
    {"TaxIncludedGrossTieToEven", true, {{.Price = 0.125, .TaxId = kVat0}}, {0, 0.12, 0, 0.12}, 1},
    {"NoLines", true, {}, {0, 0, 0, 0}, 0},
};

// The case name becomes part of the test name, so names must be unique within the table and hold
// only characters GoogleTest accepts there, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceCalculationTotals, ::testing::ValuesIn(kCalcCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InvoiceCalculation, LineAmountsInBothModes) {
    TSaleBuilder b;
    b.Tax(kVat23, 23);
    TInvoiceCalculation calc;

    TInvoice* gross = b.Invoice(true);
    TInvItem* g = b.Line(*gross, {.Price = 10, .Quantity = 3, .TaxId = kVat23, .Discount1 = 10});
    calc.Calculation(*gross, b.Taxes());
    EXPECT_DOUBLE_EQ(g->DiscountAmount(), 3);
    EXPECT_DOUBLE_EQ(g->AmountTotal(), 27);
    // Line amounts keep their full precision, here 21.9512...; only the tax row built from them is
    // rounded, to 21.95.
    EXPECT_DOUBLE_EQ(g->NetTotal(), 27 / 1.23);
    // The unit price loses the tax but not the discount: it is 10 / 1.23, not 9 / 1.23.
    EXPECT_DOUBLE_EQ(g->UnitPrice(), 10 / 1.23);
    const TDocTax* grossRow = gross->DocTaxList().At(0);
    EXPECT_EQ(grossRow->TaxIncidence(), 21.95);
    // The row's tax is gross less incidence, two rounded values, not rounded again.
    EXPECT_DOUBLE_EQ(grossRow->TaxAmount(), 27 - 21.95);

    TInvoice* net = b.Invoice(false);
    TInvItem* n = b.Line(*net, {.Price = 10, .Quantity = 3, .TaxId = kVat23, .Discount1 = 10});
    calc.Calculation(*net, b.Taxes());
    EXPECT_DOUBLE_EQ(n->DiscountAmount(), 3);
    EXPECT_DOUBLE_EQ(n->NetTotal(), 27);
    // Here the tax is added on top of the discounted net, 27 x 1.23 = 33.21, where the
    // tax-included document takes 27 as the amount with tax.
    EXPECT_DOUBLE_EQ(n->AmountTotal(), 27 * 1.23);
    EXPECT_DOUBLE_EQ(n->UnitPriceWithTax(), 12.3);
    EXPECT_EQ(net->DocTaxList().At(0)->TaxIncidence(), 27);
    EXPECT_EQ(net->DocTaxList().At(0)->TaxAmount(), 6.21);
}

// Rows appear in the order in which their product type and tax first occur among the lines. The
// third line finds the row of the first, so four lines give three rows.
TEST(InvoiceCalculation, OneRowPerProductTypeAndTax) {
    TSaleBuilder b;
    TTax* vat = b.Tax(kVat23, 23);
    b.Tax(kVat6, 6);
    TInvoice* inv = b.Invoice(false);
    b.Line(*inv, {.Price = 10, .TaxId = kVat23, .Type = TProdTyp::ptServices});
    b.Line(*inv, {.Price = 20, .TaxId = kVat23, .Type = TProdTyp::ptProducts});
    b.Line(*inv, {.Price = 30, .TaxId = kVat23, .Type = TProdTyp::ptServices});
    b.Line(*inv, {.Price = 40, .TaxId = kVat6, .Type = TProdTyp::ptServices});
    TInvoiceCalculation calc;
    calc.Calculation(*inv, b.Taxes());

    // This is an ASSERT because the checks below index rows 0 to 2 and must not run on a shorter
    // list.
    ASSERT_EQ(inv->DocTaxList().Count(), 3);
    const TDocTax* services = inv->DocTaxList().At(0);
    EXPECT_EQ(services->ProdTypId(), int(TProdTyp::ptServices));
    EXPECT_EQ(services->TaxGroup(), TNullable<qint32>(kVat23));
    // The first and third lines share this row: 10 + 30 = 40, taxed at 23 % = 9.2.
    EXPECT_EQ(services->TaxIncidence(), 40);
    EXPECT_EQ(services->TaxAmount(), 9.2);
    EXPECT_EQ(inv->DocTaxList().At(1)->ProdTypId(), int(TProdTyp::ptProducts));
    EXPECT_EQ(inv->DocTaxList().At(1)->TaxIncidence(), 20);
    EXPECT_EQ(inv->DocTaxList().At(2)->TaxPercent(), 6);
    // A new row copies the catalogue entry and the line's document.
    EXPECT_EQ(services->Id(), 0);
    EXPECT_EQ(services->TaxPercent(), 23);
    EXPECT_EQ(services->TaxTypeId(), vat->TaxTypeId());
    EXPECT_EQ(services->TaxCodeId(), vat->TaxCodeId());
    EXPECT_EQ(services->DocumenId(), inv);
    // The rows belong to the calculation, not to the document.
    EXPECT_EQ(calc.GarbageCollector().Count(), 3);
}

TEST(InvoiceCalculation, RecalculationIsStableAndKeepsStaleRowsAtZero) {
    TSaleBuilder b;
    b.Tax(kVat23, 23);
    b.Tax(kVat6, 6);
    TInvoice* inv = b.Invoice(true);
    TInvItem* first = b.Line(*inv, {.Price = 10, .TaxId = kVat23});
    b.Line(*inv, {.Price = 5, .TaxId = kVat6});
    TInvoiceCalculation calc;
    calc.Calculation(*inv, b.Taxes());
    // The second run meets the rows filled by the first. They have to start again from zero, or
    // the row amounts would double; they also have to be found again, or the count would grow to
    // 4.
    calc.Calculation(*inv, b.Taxes());
    EXPECT_EQ(inv->GrossTotal(), 15);
    EXPECT_EQ(inv->DocTaxList().Count(), 2);

    // The 6 % line goes: its row stays, emptied.
    inv->InvItemList().Remove(inv->InvItemList().At(1));
    // Two units at 10 with tax make 20; 20 / 1.23 rounds to 16.26 and leaves 3.74 of tax. The
    // emptied 6 % row adds nothing to these totals.
    first->SetQuantity(2);
    calc.Calculation(*inv, b.Taxes());
    ASSERT_EQ(inv->DocTaxList().Count(), 2);
    EXPECT_EQ(inv->DocTaxList().At(1)->TaxIncidence(), 0);
    EXPECT_EQ(inv->DocTaxList().At(1)->TaxAmount(), 0);
    EXPECT_EQ(inv->GrossTotal(), 20);
    EXPECT_EQ(inv->NetTotal(), 16.26);
    EXPECT_EQ(inv->TaxAmount(), 3.74);
}

TEST(InvoiceCalculation, SupplierGlobalDiscountReachesEveryLine) {
    TSaleBuilder b;
    b.Tax(kVat0, 0);
    // The two documents differ only in their type object, TInvSeSu or TInvSeCu, and that alone
    // decides whether the header's discount is copied to the lines.
    TInvoice* purchase = b.Invoice(false, b.Arena().Make<TInvSeSu>());
    TInvoice* sale = b.Invoice(false, b.Arena().Make<TInvSeCu>());
    for (TInvoice* inv : {purchase, sale}) {
        inv->SetDiscountGlobal(10);
        // The line's own 5 tells the two behaviours apart: the purchase overwrites it with 10, the
        // sale keeps it.
        b.Line(*inv, {.Price = 100, .TaxId = kVat0, .DiscountGlobal = 5});
        b.Line(*inv, {.Price = 50, .TaxId = kVat0});
    }
    TInvoiceCalculation calc;
    calc.Calculation(*purchase, b.Taxes());
    calc.Calculation(*sale, b.Taxes());
    EXPECT_EQ(purchase->InvItemList().At(0)->DiscountGlobal(), 10);
    EXPECT_EQ(purchase->InvItemList().At(1)->DiscountGlobal(), 10);
    // 10 % of 100 plus 10 % of 50. The sale takes only 5 % of its first line.
    EXPECT_EQ(purchase->DiscountTotal(), 15);
    // A customer document's lines keep their own.
    EXPECT_EQ(sale->InvItemList().At(0)->DiscountGlobal(), 5);
    EXPECT_EQ(sale->InvItemList().At(1)->DiscountGlobal(), 0);
    EXPECT_EQ(sale->DiscountTotal(), 5);

    // The header's discount is copied again on each calculation, replacing the 10 left by the
    // previous one: 150 less 20 % is 120.
    purchase->SetDiscountGlobal(20);
    calc.Calculation(*purchase, b.Taxes());
    EXPECT_EQ(purchase->InvItemList().At(1)->DiscountGlobal(), 20);
    EXPECT_EQ(purchase->GrossTotal(), 120);
}

// What a failed calculation must leave alone: every figure of the document.
struct TSnapshot {
    // Flattened, five figures per line and two per tax row, so comparing the vectors also notices
    // an added or removed line.
    std::vector<double> Lines;
    std::vector<double> Rows;
    double Net, Tax, Gross, Discount;
    qsizetype RowCount;
    // Doubles are compared exactly, without tolerance, since a calculation that fails should not
    // have written to them at all.
    bool operator==(const TSnapshot&) const = default;
};

// The braces fill TSnapshot by position: net, tax, gross and discount must follow the order of its
// fields.
TSnapshot SnapshotOf(const TInvoice& inv) {
    TSnapshot s{{}, {}, inv.NetTotal(), inv.TaxAmount(), inv.GrossTotal(), inv.DiscountTotal(), inv.DocTaxList().Count()};
    for (const TInvItem* l : inv.InvItemList())
        s.Lines.insert(s.Lines.end(), {l->UnitPrice(), l->UnitPriceWithTax(), l->DiscountAmount(), l->NetTotal(), l->AmountTotal()});
    for (const TDocTax* r : inv.DocTaxList()) s.Rows.insert(s.Rows.end(), {r->TaxIncidence(), r->TaxAmount()});
    return s;
}

TEST(InvoiceCalculation, MissingTaxLeavesTheDocumentAsItWas) {
    TSaleBuilder b;
    b.Tax(kVat23, 23);
    b.Tax(kVat6, 6);
    TInvoice* inv = b.Invoice(true);
    TInvItem* first = b.Line(*inv, {.Price = 10, .TaxId = kVat23});
    TInvoiceCalculation calc;
    calc.Calculation(*inv, b.Taxes());
    const TSnapshot before = SnapshotOf(*inv);

    // This changes an input, not a result. The first line comes before the failing one, so its
    // amounts would move to five units if results were written while the lines are still being
    // walked.
    first->SetQuantity(5);
    b.Line(*inv, {.Price = 7, .TaxId = kVat6});  // a new row before the unknown tax
    b.Line(*inv, {.Price = 3, .TaxId = 99});
    try {
        calc.Calculation(*inv, b.Taxes());
        FAIL() << "a tax missing from the catalogue was accepted";
    } catch (const EInvoiceCalculationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error: Tax with ID 99 does not exist"));
    }
    // The added lines go so that the snapshot again covers the single line of the first one. The
    // higher index is removed first because removing 1 would shift the other line down.
    inv->InvItemList().Remove(inv->InvItemList().At(2));
    inv->InvItemList().Remove(inv->InvItemList().At(1));
    EXPECT_TRUE(SnapshotOf(*inv) == before) << "the first line or the totals changed";
    // The one row dates from the successful run; the 6 % line, valid and ahead of the unknown tax,
    // must not have left a second.
    EXPECT_EQ(calc.GarbageCollector().Count(), 1) << "a row was made for a calculation that failed";
}

TEST(InvoiceCalculation, LineWithoutTaxUsesAnEmptyRowOrSaysWhatIsMissing) {
    TSaleBuilder b;
    b.Tax(kVat23, 23);
    TInvoice* inv = b.Invoice(false);
    b.Line(*inv, {.Price = 10, .TaxId = kVat23});
    // No TaxId is given. The message expected below counts lines from 1, so this second line is
    // "linha 2".
    TInvItem* untaxed = b.Line(*inv, {.Price = 4});
    untaxed->SetDescription(QStringLiteral("Toalha"));
    TInvoiceCalculation calc;
    try {
        calc.Calculation(*inv, b.Taxes());
        FAIL() << "a line without tax was accepted";
    } catch (const EInvoiceCalculationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A linha 2 (Toalha) não tem taxa de imposto definida."));
    }
    // The first line's tax is valid, yet its row is not added either when a later line fails.
    EXPECT_EQ(inv->DocTaxList().Count(), 0);

    // A row without a tax group of the same product type takes such lines.
    auto* row = b.Arena().Make<TDocTax>();
    row->SetProdTypId(int(TProdTyp::ptServices));
    row->SetTaxPercent(0);
    inv->DocTaxList().Add(row);
    calc.Calculation(*inv, b.Taxes());
    EXPECT_EQ(row->TaxIncidence(), 4);
    // 10 plus 23 % is 12.3, and the untaxed line adds its 4 through the 0 % row.
    EXPECT_EQ(inv->GrossTotal(), 16.3);
}

// InvItemCalculation receives no catalogue: tax 42 is not registered anywhere, and the rate is the
// 23 set on the line itself. 12.3 x 2 less 50 % is 12.3, which is the amount with tax in one mode
// and the net in the other.
TEST(InvoiceCalculation, OneLineAloneUsesItsOwnTax) {
    TSaleBuilder b;
    TInvoiceCalculation calc;
    for (const bool withTax : {true, false}) {
        TInvoice* inv = b.Invoice(withTax);
        TInvItem* line = b.Line(*inv, {.Price = 12.3, .Quantity = 2, .TaxId = 42, .Discount1 = 50});
        line->SetTaxPercent(23);
        calc.InvItemCalculation(*line, *inv);
        if (withTax) {
            EXPECT_DOUBLE_EQ(line->AmountTotal(), 12.3);
            EXPECT_DOUBLE_EQ(line->NetTotal(), 10);
        } else {
            EXPECT_DOUBLE_EQ(line->NetTotal(), 12.3);
            EXPECT_DOUBLE_EQ(line->AmountTotal(), 12.3 * 1.23);
        }
        // Calculating a single line leaves the document alone: no tax row is made and the totals
        // stay at zero until Calculation runs.
        EXPECT_EQ(inv->DocTaxList().Count(), 0);
        EXPECT_EQ(inv->GrossTotal(), 0);
    }
    EXPECT_EQ(calc.GarbageCollector().Count(), 0);
}

}  // namespace
