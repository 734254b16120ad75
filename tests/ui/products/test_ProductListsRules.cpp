// The lists' rules, headless: the cells of a row, the sort lists and the
// enabled value sent, the picker's outcomes, the selection texts, and the
// families list's links, filter and row after a delete.

#include "DB.Schema.h"
#include "Grid.Model.h"
#include "ViewModel.OthProdAndPerProd.Search.h"
#include "ViewModel.ProdGTGrp.Search.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using TProductsVM = TViewModelOthProdAndPerProdSearch;
using TFamiliesVM = TViewModelProdGTGrpSearch;

// Padding to ten characters is counted on the raw code, before escaping: "ABC" gets seven spaces
// and "A<B&" gets six. Padding the escaped text instead would add none, since "A&lt;B&amp;" is
// already eleven characters. A code longer than ten is neither padded nor cut.
TEST(ProductList, CodeLinkPadsShortCodesAndEscapes) {
    struct TCase {
        const char* Code;
        const char* Shown;
    };
    const TCase cases[] = {
        {"ABC", "ABC       "},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
        {"A<B&", "A&lt;B&amp;      "},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TProductsVM::IdLink(7, QStringLiteral("#1E88E5"), QString::fromLatin1(c.Code)),
                  QStringLiteral("<a href=\"7\"><font color=\"#1E88E5\">%1</font></a>").arg(QString::fromLatin1(c.Shown)))
            << c.Code;
    // 9000000000 does not fit in 32 bits, so this fails if the id is narrowed on its way into the
    // link.
    EXPECT_TRUE(TProductsVM::IdLink(9000000000LL, QString(), QStringLiteral("X")).startsWith(QStringLiteral("<a href=\"9000000000\">")));
}

TEST(ProductList, SortListsEnabledValuesAndTexts) {
    using P = QList<QPair<int, int>>;
    // Each pair is a sort key and its direction. The requested direction goes to the first pair
    // only; the tie-breakers that follow keep 0, as SortListFor(3, 1) shows with {3, 1} and then
    // {1, 0}.
    EXPECT_EQ(TProductsVM::SortListFor(0, 0), (P{{0, 0}}));
    EXPECT_EQ(TProductsVM::SortListFor(1, 0), (P{{1, 0}}));
    EXPECT_EQ(TProductsVM::SortListFor(2, 0), (P{{2, 0}, {3, 0}, {1, 0}})) << "family, then sub-family and designation";
    EXPECT_EQ(TProductsVM::SortListFor(3, 1), (P{{3, 1}, {1, 0}})) << "sub-family, then designation";
    // The argument tells whether inactive rows are included. Without them the value sent is 1;
    // with them it is the same number GetFilterClubId returns while no club is chosen.
    EXPECT_EQ(TProductsVM::EnabledFilter(false), 1);
    EXPECT_EQ(TProductsVM::EnabledFilter(true), -9999999);
    // The first member tells whether the period is counted in days. If so, the number replaces the
    // description, with a singular for 1; if not, the number is ignored, so 30 with "Trimestral"
    // still shows "Trimestral".
    const std::tuple<bool, int, const char*, const char*> periods[] = {
        {true, 1, "Mensal", "1 dia"}, {true, 30, "Mensal", "30 dias"}, {false, 30, "Trimestral", "Trimestral"}};
    for (const auto& [days, n, period, shown] : periods)
        EXPECT_EQ(TProductsVM::PeriodText(days, n, QString::fromUtf8(period)), QString::fromUtf8(shown));
    // The last argument switches the wording from entries to bookings for the same access type.
    EXPECT_EQ(TProductsVM::AccTypeText(0, int(TAccType::AtNone), false), QStringLiteral("0 - Não permite entradas"));
    EXPECT_EQ(TProductsVM::AccTypeText(0, int(TAccType::AtNone), true), QStringLiteral("0 - Não permite reservas"));
    EXPECT_EQ(TProductsVM::AccTypeText(3, int(TAccType::AtWeekly), false), QStringLiteral("3 - Por semana"));
    // The fraction is cut off, not rounded: 10.7 shows as 10, where rounding would give 11.
    EXPECT_EQ(TProductsVM::PackTypeText(10.7, 45, 1), QStringLiteral("10 (45 min) - Sessões de PT"));
    EXPECT_EQ(TProductsVM::PackTypeText(0, 0, 0), QStringLiteral("0 (0 min) - Não controla sessões"));
    EXPECT_EQ(TProductsVM::EnabledTag(true), QStringLiteral("<IMG src=\"1\"><z>Ativo</z>"));
    EXPECT_EQ(TProductsVM::EnabledTag(false), QStringLiteral("<IMG src=\"0\"><z>Inativo</z>"));
    EXPECT_EQ(TProductsVM::FlagText(1), QStringLiteral("Sim"));
    EXPECT_TRUE(TProductsVM::FlagText(0).isEmpty());
    EXPECT_EQ(TProductsVM::SelectionText(3), QStringLiteral("(3) Selecionados"));
    // The table name given to the constructor decides the noun in the title.
    EXPECT_EQ(TProductsVM(QStringLiteral("TPerProd")).TitleText(4), QStringLiteral("4 Planos"));
    EXPECT_EQ(TProductsVM(QStringLiteral("TOthProd")).TitleText(0), QStringLiteral("0 Produtos"));
    // Both ends of the range are allowed, so the cases sit on each side of 0 and of 365.
    for (const auto& [days, ok] : std::initializer_list<std::pair<int, bool>>{{-1, false}, {0, true}, {365, true}, {366, false}})
        EXPECT_EQ(TProductsVM::ToleranceInRange(days), ok) << days;
}

TEST(ProductList, PickerOutcomes) {
    using O = TProductPickerOutcome;
    struct TCase {
        bool Small, Open, Shortcut;
        int Rows;
        O Outcome;
    };
    // Outside the small search the outcome is None whatever the row count. Within it, several rows
    // show the list, a single row is picked only when the shortcut asked for it, and no rows give
    // NoData unless the list is already open.
    const TCase cases[] = {
        {true, false, true, 1, O::PickOne},  {true, false, false, 1, O::None},  {true, false, true, 3, O::ShowList},
        {true, true, true, 3, O::ShowList},  {true, false, true, 0, O::NoData}, {true, true, true, 0, O::None},
        {false, false, true, 1, O::None},    {false, false, true, 0, O::None},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TProductsVM::PickerOutcome(c.Small, c.Open, c.Shortcut, c.Rows), c.Outcome)
            << c.Small << c.Open << c.Shortcut << " rows " << c.Rows;
}

TEST(ProductList, RowsOfAProductAndOfAPlan) {
    TProdGT family;
    family.SetDescription(QStringLiteral("Bar"));
    TProdGrp group;
    group.SetDescription(QStringLiteral("Bebidas"));
    // The product has no family of its own: RowOf reaches "Bar" through the sub-family. These
    // objects are declared before the product that points to them, so they are destroyed after it.
    group.SetProdGTId(&family);
    TTax tax;
    tax.SetTaxPercente(23);
    TOthProd product;
    product.SetId(5);
    product.SetProductCode(QStringLiteral("AGUA50"));
    product.SetProdTypId(int(TProdTyp::ptTaxes));
    product.SetProdGrpId(&group);
    product.SetTaxId(&tax);
    product.SetEnabled(1);
    // The second argument chooses the kind of row: false for a product, true for a plan.
    const TObjGenericProductData r = TProductsVM::RowOf(&product, false);
    EXPECT_EQ(r.ProdGTDesc, QStringLiteral("Bar"));
    EXPECT_EQ(r.ProdGrpDesc, QStringLiteral("Bebidas"));
    EXPECT_EQ(r.ProdTypDesc, QStringLiteral("I"));
    EXPECT_TRUE(r.HasTax);
    EXPECT_DOUBLE_EQ(r.TaxPercente, 23);
    // No club was set on the product, and the cell has to stay empty.
    EXPECT_TRUE(r.ClubName.isEmpty());

    TPeriod days;
    // With PeriodIn at 1 the plan counts in days, so DaysInPeriod gives "1 dia" and the
    // description "Dias" is not shown.
    days.SetPeriodIn(1);
    days.SetDescription(QStringLiteral("Dias"));
    TPerProd plan;
    plan.SetPeriodId(&days);
    plan.SetDaysInPeriod(1);
    plan.SetPaymentTolerance(8);
    // The 12 belongs to the entries text only. The bookings text has its own number, left unset
    // here and shown as 0.
    plan.SetAccessNumber(TNullable<qint32>(12));
    plan.SetAverageMonthlyFee(1);
    const TObjGenericProductData p = TProductsVM::RowOf(&plan, true);
    EXPECT_EQ(p.PeriodDesc, QStringLiteral("1 dia"));
    EXPECT_EQ(p.PaymentTolerance, 8);
    EXPECT_EQ(p.AccTypeDesc, QStringLiteral("12 - Não permite entradas"));
    EXPECT_EQ(p.AccTypeCDesc, QStringLiteral("0 - Não permite reservas"));
    EXPECT_EQ(p.AverageMonthlyFee, QStringLiteral("Sim"));
    // The plan has no sub-family, so the path used above for the family breaks at its first step
    // and both cells must come out empty.
    EXPECT_TRUE(p.ProdGTDesc.isEmpty() && p.ProdGrpDesc.isEmpty()) << "no sub-family, no family";
}

TEST(ProductList, ColumnsOfProductsAndOfPlansAndTheModelHoldsUp) {
    TProductsVM products(QStringLiteral("TOthProd"));
    TProductsVM plans(QStringLiteral("TPerProd"));
    // ColumnOfField turns a field index into its shown column, and -1 means the field is not
    // shown. Field 0 holds the selection tick.
    EXPECT_EQ(products.adsProducts()->ColumnOfField(0), -1) << "no selection column for products";
    EXPECT_EQ(plans.adsProducts()->ColumnOfField(0), 0);
    const int tolerance = plans.adsProducts()->FieldIndex(QStringLiteral("PaymentTolerance"));
    EXPECT_EQ(plans.adsProducts()->ColumnOfField(tolerance), -1) << "hidden until chosen";
    QStringList labels;
    for (int c = 0; c < products.adsProducts()->ColumnCount(); ++c)
        labels << products.adsProducts()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(labels.mid(0, 3), QStringList({QStringLiteral("Código"), QStringLiteral("Designação"), QStringLiteral("Tipo")}));
    EXPECT_TRUE(labels.last() == QStringLiteral("Estado"));
    // The tester checks the model's index, parent and row rules at once and again on its signals;
    // in Fatal mode a broken rule aborts the run.
    QAbstractItemModelTester tester(plans.adsProducts(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(plans.SortTypeList().size(), 4);
    // A position in the sort list is not its code: position 2 stands for code 3 and position 3 for
    // code 2.
    const int codes[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plans.GetSortTypeId(i), codes[i]);
    EXPECT_EQ(plans.GetFilterClubId(), -9999999);
    EXPECT_EQ(plans.Club().Description(), QStringLiteral("Todos"));
}

TEST(FamiliesList, LinksFilterSelectionAndTheRowAfterADelete) {
    // Family links show a prefix and the bare id, without the padding that product codes get.
    EXPECT_EQ(TFamiliesVM::IdLink(12, QStringLiteral("#123"), QStringLiteral("FAM")),
              QStringLiteral("<a href=\"12\"><font color=\"#123\">FAM12</font></a>"));
    EXPECT_EQ(TFamiliesVM::IdLink(7, QStringLiteral("#123"), QStringLiteral("SFA")),
              QStringLiteral("<a href=\"7\"><font color=\"#123\">SFA7</font></a>"));
    struct TFilterCase {
        const char* Description;
        const char* Filter;
        bool Holds;
    };
    // Case and accents are folded on both sides and the match may start anywhere: "oculos e" is
    // found in the middle of "Natação: ÓCULOS e Toucas". An empty filter holds for every
    // description.
    const TFilterCase filters[] = {
        {"Águas e Chás", "aguas", true},   {"Águas e Chás", "chas", true},  {"TAXAS E INSCRIÇÕES", "inscricoes", true},
        {"Vestuário", "VESTUARIO", true},  {"Bebidas", "", true},          {"Bebidas", "agua", false},
        {"Natação: ÓCULOS e Toucas", "oculos e", true},
    };
    for (const TFilterCase& c : filters)
        EXPECT_EQ(TFamiliesVM::HoldsFilter(QString::fromUtf8(c.Description), QString::fromUtf8(c.Filter)), c.Holds)
            << c.Description << " / " << c.Filter;
    // Only exactly one ticked row counts as a selection. Two read as 0 and disable the button,
    // just as none does.
    EXPECT_EQ(TFamiliesVM::SelectionText(1), QStringLiteral("(1) Selecionadas"));
    EXPECT_TRUE(TFamiliesVM::SelectionEnabled(1));
    EXPECT_EQ(TFamiliesVM::SelectionText(2), QStringLiteral("(0) Selecionadas"));
    EXPECT_FALSE(TFamiliesVM::SelectionEnabled(2));
    EXPECT_EQ(TFamiliesVM::SelectionText(0), QStringLiteral("(0) Selecionadas"));
    struct TDeleteCase {
        int Deleted, Remaining, Next;
    };
    // Remaining is the count after the delete. The row above the deleted one becomes current: 2 of
    // 5 gives 1, and 4 of 4 gives 3. Deleting row 0 stays on 0, and an emptied list gives -1.
    const TDeleteCase deletes[] = {{0, 4, 0}, {4, 4, 3}, {2, 5, 1}, {0, 0, -1}, {3, 3, 2}};
    for (const TDeleteCase& c : deletes)
        EXPECT_EQ(TFamiliesVM::RowAfterDelete(c.Deleted, c.Remaining), c.Next) << c.Deleted << " of " << c.Remaining;
    // Nothing is loaded here, so both models are checked while empty. The testers are declared
    // after the view model and so are destroyed before the models they watch.
    TFamiliesVM vm;
    QAbstractItemModelTester a(vm.adsProdGT(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester b(vm.adsProdGrp(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.GetProdGTCount(), QStringLiteral("0 Famílias"));
    EXPECT_EQ(vm.GetProdGrpCount(), QStringLiteral("0 Subfamílias"));
    // An object that has not been stored yet carries Id 0.
    EXPECT_EQ(vm.GetNewProdGT()->Id(), 0);
    EXPECT_EQ(vm.GetNewProdGrp()->Id(), 0);
}
