// The product tab's and the club panel's rules, headless: the picks, the
// required check, the club rows added and removed with their reports, and
// the texts for a plan or a product.

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "ProdCluDecor.h"
#include "ProductDecor.h"
#include "ProductsTestSupport.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ProdAss.h"
#include "ViewModel.ProdClu.h"
#include "ViewModel.ProdStock.h"
#include "ViewModel.Product.h"

#include <gtest/gtest.h>

namespace {

// A product as the tab gets it from its host: every required field but those a case clears.
struct TFilledProduct {
    // The fixture links its own members by address, so a copied TFilledProduct would keep a Group
    // pointing at the first one's Family. Build a fresh one for each case.
    TOthProd Product;
    TTax Tax;
    TProdUni Unit;
    TProdGrp Group;
    TProdGT Family;
    TFilledProduct() {
        Product.SetProductCode(QStringLiteral("AGUA50"));
        Product.SetDescription(QStringLiteral("Água 50cl"));
        Tax.SetId(1);
        Unit.SetId(1);
        Group.SetId(2);
        Family.SetId(3);
        Group.SetProdGTId(&Family);
        Product.SetTaxId(&Tax);
        Product.SetProdUniId(&Unit);
        Product.SetProdGrpId(&Group);
    }
};

}  // namespace

// With no product bound the club id is -9999997, while a bound product without a club gives 0.
// Callers can therefore tell "nothing bound" from "all clubs", and the name shown for 0 is the
// text for all clubs.
TEST(ProductTab, ClubIdWithAndWithoutAProduct) {
    TViewModelProduct vm;
    EXPECT_EQ(vm.GetClubId(), -9999997);
    TOthProd product;
    vm.SetProduct(&product);
    EXPECT_EQ(vm.GetClubId(), 0);
    EXPECT_EQ(vm.ProductDecor()->ClubName(), QStringLiteral("Todos os clubes"));
}

TEST(ProductTab, PicksWriteTheProductAndReportOnce) {
    TOthProd product;
    TProductsStateLog log;
    TViewModelProduct vm;
    // The observer is set before the product, so a report caused by the binding itself would land
    // in the log checked below.
    vm.SetObserver(&log);
    vm.SetProduct(&product);
    EXPECT_TRUE(log.States.empty()) << "binding reports nothing";

    // Id 2 is also a valid product type, so the refusal can come from nothing but the
    // enumeration's name, "TAccType" instead of "TProdTyp".
    const TEnumForBinding other(2, QStringLiteral("x"), QString(), QStringLiteral("TAccType"));
    vm.SetProdTyp(&other);
    EXPECT_EQ(product.ProdTypId(), 0);
    EXPECT_TRUE(log.States.empty()) << "another enumeration changes nothing";
    const TEnumForBinding service(0, QStringLiteral("S - Serviços"), QString(), QStringLiteral("TProdTyp"));
    const TEnumForBinding tax(3, QStringLiteral("I - Impostos/taxas"), QString(), QStringLiteral("TProdTyp"));
    // Service has id 0, which is also the starting value. Picking tax first takes the type from 0
    // to 3 and back to 0, so the second pick shows a real write.
    vm.SetProdTyp(&tax);
    EXPECT_EQ(product.ProdTypId(), 3);
    vm.SetProdTyp(&service);
    EXPECT_EQ(product.ProdTypId(), 0);

    TProdGT family;
    family.SetId(4);
    family.SetDescription(QStringLiteral("Bar"));
    TProdGrp group;
    group.SetId(5);
    group.SetDescription(QStringLiteral("Águas e Chás"));
    // The family is not picked by itself: it comes along through the sub-family, and the combined
    // text is read as family first, then sub-family.
    group.SetProdGTId(&family);
    vm.SetProdGrpId(&group);
    EXPECT_EQ(vm.ProductDecor()->ProdGTGrpDescription(), QStringLiteral("Bar / Águas e Chás"));
    EXPECT_NE(product.ProdGrpId(), &group) << "the pick is copied, not linked";
    // A null pick clears the link, unlike a null club on the club panel, which leaves the earlier
    // choice in place.
    vm.SetProdGrpId(nullptr);
    EXPECT_EQ(product.ProdGrpId(), nullptr);
    EXPECT_EQ(vm.ProductDecor()->ProdGTGrpDescription(), QStringLiteral("... / ..."));

    TTax vat;
    vat.SetId(8);
    vat.SetDescription(QStringLiteral("IVA 6%"));
    // Drops the reports of the type and sub-family picks, so the count below belongs to the VAT
    // pick alone.
    log.Clear();
    vm.SetTax(&vat);
    EXPECT_EQ(vm.ProductDecor()->TaxDesc(), QStringLiteral("IVA 6%"));
    // At least one report is asked for, not exactly one: the pick may touch more than one field of
    // the product.
    EXPECT_GE(log.Modified(), 1);

    TClub club;
    club.SetId(9);
    club.SetName(QStringLiteral("Porto"));
    log.Clear();
    // The club pick changes what GetClubId answers (9 here) without counting as a change to the
    // product, so it must not make the editor look modified.
    vm.SetClub(&club);
    EXPECT_EQ(vm.GetClubId(), 9);
    EXPECT_TRUE(log.States.empty()) << "a club is no edit";
}

TEST(ProductTab, RequiredCheckNamesWhatIsMissing) {
    // The whole text is compared, so the blank before the line break and the "\r\n" endings are
    // part of what is expected.
    const QString header = QStringLiteral("Campos de preenchimento obrigatório: \r\n");
    struct TCase {
        const char* Name;
        bool ClearCode, ClearDescription, ClearTax, ClearGroup, ClearUnit;
        // Empty means that the check passes. The expected return value is derived from it, so a
        // row cannot ask for success together with a message.
        QString Expected;
    };
    // The lines come in a fixed order: code, description, VAT, sub-family. With all four cleared
    // the expected text is the header followed by those four labels, each on its own line.
    const TCase cases[] = {
        {"complete", false, false, false, false, false, QString()},
        {"blank designation", false, true, false, false, false, header + QStringLiteral("Designação\r\n")},
        {"four missing, with a unit", true, true, true, true, false,
         header + QStringLiteral("Código do Produto/Plano\r\nDesignação\r\nTaxa de IVA\r\nSubfamilia\r\n")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each row, since the lines below blank its fields. It is declared before
        // the view model and so outlives it.
        TFilledProduct f;
        if (c.ClearCode) f.Product.SetProductCode(QString());
        if (c.ClearDescription) f.Product.SetDescription(QString());
        if (c.ClearTax) f.Product.SetTaxId(nullptr);
        if (c.ClearGroup) f.Product.SetProdGrpId(nullptr);
        if (c.ClearUnit) f.Product.SetProdUniId(nullptr);
        TViewModelProduct vm;
        vm.SetProduct(&f.Product);
        QString text;
        const bool ok = vm.ValidateRequiredColunms(text);
        EXPECT_EQ(ok, c.Expected.isEmpty());
        EXPECT_EQ(text, c.Expected);
    }
}

// Both products lack the same four fields and differ in the unit alone, so a unit line found in
// one text and not in the other is due to the missing unit.
TEST(ProductTab, RequiredCheckAddsTheUnitLineWithoutAUnit) {
    TFilledProduct with;
    with.Product.SetProductCode(QString());
    with.Product.SetDescription(QString());
    with.Product.SetTaxId(nullptr);
    with.Product.SetProdGrpId(nullptr);
    TFilledProduct without;
    without.Product.SetProductCode(QString());
    without.Product.SetDescription(QString());
    without.Product.SetTaxId(nullptr);
    without.Product.SetProdGrpId(nullptr);
    without.Product.SetProdUniId(nullptr);
    TViewModelProduct a, b;
    a.SetProduct(&with.Product);
    b.SetProduct(&without.Product);
    QString withText, withoutText;
    EXPECT_FALSE(a.ValidateRequiredColunms(withText));
    EXPECT_FALSE(b.ValidateRequiredColunms(withoutText));
    // The unit's line carries the field name "ProdUniId", not a Portuguese label like the other
    // four, so the search is for that name.
    EXPECT_FALSE(withText.contains(QStringLiteral("ProdUniId")));
    EXPECT_TRUE(withoutText.contains(QStringLiteral("ProdUniId\r\n")));
    for (const char* label : {"Código do Produto/Plano", "Designação", "Taxa de IVA", "Subfamilia"})
        EXPECT_TRUE(withText.contains(QString::fromUtf8(label) + QStringLiteral("\r\n"))) << label;
}

// Everything a plain product needs is filled in, yet the check fails because a plan also needs its
// payment periodicity. Only that label is looked for, so the test says nothing about other lines
// in the text.
TEST(ProductTab, APlanIsCheckedForItsOwnRequiredFieldsToo) {
    TPerProd plan;
    TTax tax;
    TProdUni unit;
    TProdGrp group;
    plan.SetProductCode(QStringLiteral("P1"));
    plan.SetDescription(QStringLiteral("Plano"));
    plan.SetTaxId(&tax);
    plan.SetProdUniId(&unit);
    plan.SetProdGrpId(&group);
    TViewModelProduct vm;
    vm.SetProduct(&plan);
    QString text;
    EXPECT_FALSE(vm.ValidateRequiredColunms(text));
    EXPECT_TRUE(text.contains(QStringLiteral("Periodicidade de pagamento"))) << text.toStdString();
}

// ---------------------------------------------------------------- the club panel

namespace {

// The names in the tables are plain char literals, decoded here as UTF-8. The braces fill
// TProdCluClub in member order, id first and then name.
TProdCluClub ProductsClub(qint64 aId, const char* aName) { return {aId, QString::fromUtf8(aName)}; }

}  // namespace

// The wording follows the class of the object passed in: both objects are empty, so nothing but
// TPerProd against TOthProd can choose between "plano" and "produto".
TEST(ProdClu, TextsForAPlanAndForAProduct) {
    TPerProd plan;
    TOthProd product;
    const TProdCluTexts p = TViewModelProdClu::TextsFor(&plan);
    const TProdCluTexts o = TViewModelProdClu::TextsFor(&product);
    EXPECT_EQ(p.Question, QStringLiteral("Qual o clube que pretende associar ao plano?"));
    EXPECT_EQ(p.AllClubs, QStringLiteral("O plano está disponível em todos os clubes"));
    EXPECT_EQ(p.RemoveMessage, QStringLiteral("Este plano deixará de estar disponível no clube selecionado.\nQuer mesmo remover?"));
    EXPECT_EQ(o.Question, QStringLiteral("Qual o clube que pretende associar ao produto?"));
    EXPECT_EQ(o.AllClubs, QStringLiteral("O produto está disponível em todos os clubes"));
    EXPECT_EQ(o.RemoveMessage, QStringLiteral("Este produto deixará de estar disponível no clube selecionado.\nQuer mesmo remover?"));
}

TEST(ProdClu, ConfirmWithoutAPickAddsTheSessionsClubOnce) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Read from the session settings rather than written as a number, so the test holds for
    // whichever club the session has.
    const int club = settings.ClubId();
    TOthProd product;
    TProductsStateLog log;
    TViewModelProdClu vm;
    vm.SetObserver(&log);
    vm.SetProduct(&product);
    // No SetClub call came before, so Club() falls back to the session's club.
    EXPECT_EQ(vm.Club().Id, club);
    EXPECT_TRUE(vm.AddClub(vm.Club()));
    EXPECT_EQ(log.Modified(), 1);
    // The second call finds the club already linked: it returns false, adds no row and leaves the
    // report count at 1.
    EXPECT_FALSE(vm.AddClub(vm.Club()));
    EXPECT_EQ(log.Modified(), 1) << "a club linked twice is ignored, silently";
    ASSERT_EQ(product.ProdCluList().Count(), 1);
    // The new row must point back to its product, and it starts with id 0.
    EXPECT_EQ(product.ProdCluList().At(0)->ProductId(), &product);
    EXPECT_EQ(product.ProdCluList().At(0)->Id(), 0);
    // Locals are destroyed in reverse order, so the view model goes before the product. The list
    // it filled is emptied while both still exist.
    product.ProdCluList().Clear();
}

// AddClubs skips clubs already linked and appends the others in the order given. With Porto linked
// and Lisboa, Porto, Faro offered, two are added and the names read Porto, Lisboa, Faro.
TEST(ProdClu, AllClubsAddsThoseNotLinkedAndReportsEach) {
    struct TCase {
        const char* Name;
        QList<TProdCluClub> Linked;
        int Reports;
        QStringList Names;
    };
    const QList<TProdCluClub> server = {ProductsClub(1, "Lisboa"), ProductsClub(2, "Porto"), ProductsClub(3, "Faro")};
    const TCase cases[] = {
        {"one linked", {ProductsClub(2, "Porto")}, 2, {QStringLiteral("Porto"), QStringLiteral("Lisboa"), QStringLiteral("Faro")}},
        {"all linked", server, 0, {QStringLiteral("Lisboa"), QStringLiteral("Porto"), QStringLiteral("Faro")}},
        {"none linked", {}, 3, {QStringLiteral("Lisboa"), QStringLiteral("Porto"), QStringLiteral("Faro")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOthProd product;
        TProductsStateLog log;
        TViewModelProdClu vm;
        vm.SetObserver(&log);
        vm.SetProduct(&product);
        vm.AddClubs(c.Linked);
        // The seeding of the linked clubs reports too. Without this the "one linked" row would
        // count 3 reports instead of 2.
        log.Clear();
        // The return value is the number of clubs added, and the log must hold the same number:
        // one report for each row and none for a skipped club.
        EXPECT_EQ(vm.AddClubs(server), c.Reports);
        EXPECT_EQ(log.Modified(), c.Reports);
        EXPECT_EQ(vm.ClubNames(), c.Names);
        product.ProdCluList().Clear();
    }
}

TEST(ProdClu, RemovingTheSecondOfThreeKeepsTheOrderInBothLists) {
    TOthProd product;
    TProductsStateLog log;
    TViewModelProdClu vm;
    vm.SetObserver(&log);
    vm.SetProduct(&product);
    vm.AddClubs({ProductsClub(1, "Lisboa"), ProductsClub(2, "Porto"), ProductsClub(3, "Faro")});
    log.Clear();
    // The index counts from zero, so 1 is Porto. The panel's names and the product's own rows have
    // to shrink together, or a later index would remove the wrong club.
    vm.RemoveProdCluByIndex(1);
    EXPECT_EQ(log.Modified(), 1);
    EXPECT_EQ(vm.ClubNames(), QStringList({QStringLiteral("Lisboa"), QStringLiteral("Faro")}));
    // A fatal check, because the lines below reach into rows 0 and 1.
    ASSERT_EQ(product.ProdCluList().Count(), 2);
    EXPECT_EQ(product.ProdCluList().At(0)->ClubId()->Name(), QStringLiteral("Lisboa"));
    EXPECT_EQ(product.ProdCluList().At(1)->ClubId()->Name(), QStringLiteral("Faro"));
    // Two rows are left, so index 5 is out of range: it is ignored and adds no report.
    vm.RemoveProdCluByIndex(5);
    EXPECT_EQ(log.Modified(), 1) << "a row that is not there removes nothing";
    product.ProdCluList().Clear();
}

// A null pick keeps the previous choice, here Porto with id 2, so closing a picker without
// choosing does not fall back to the session's club.
TEST(ProdClu, APickedClubIsTheChoiceAnEmptyPickIsNot) {
    TViewModelProdClu vm;
    TClub porto;
    porto.SetId(2);
    porto.SetName(QStringLiteral("Porto"));
    vm.SetClub(&porto);
    vm.SetClub(nullptr);
    EXPECT_EQ(vm.Club().Id, 2);
    EXPECT_EQ(vm.Club().Name, QStringLiteral("Porto"));
}

// ---------------------------------------------------------------- stock and associated products

TEST(ProdStock, StockRowsTheFlagAndItsHelpTexts) {
    TOthProd product;
    TWHouse house;
    house.SetDescription(QStringLiteral("Armazém Porto"));
    TProd_Wh row;
    row.SetStock(2.5);
    row.SetWhouseId(&house);
    TProductsStateLog log;
    TViewModelProdStock vm;
    vm.SetObserver(&log);
    vm.SetProduct(&product);
    EXPECT_TRUE(vm.Rows().empty());
    product.Prod_WhList().Add(&row);
    // The warehouse row went straight into the product's list, behind the panel's back, so the
    // product is bound again before the rows are read.
    vm.SetProduct(&product);
    ASSERT_EQ(vm.Rows().size(), 1u);
    EXPECT_EQ(vm.ProductDecor()->StockInOut(), 0);
    vm.ProductDecor()->SetStockInOut(1);
    EXPECT_EQ(product.StockInOut(), 1);
    vm.ProductDecor()->SetStockInOut(0);
    EXPECT_EQ(product.StockInOut(), 0);
    // Turning the flag on and off again gives two reports, although the product ends with the
    // value it began with.
    EXPECT_EQ(log.Modified(), 2);
    EXPECT_TRUE(TViewModelProdStock::StockInOutHelp(true).contains(QStringLiteral(" a partir de agora, existirá")));
    EXPECT_TRUE(TViewModelProdStock::StockInOutHelp(false).contains(QStringLiteral(" a partir de agora, não existirá")));
    // The text is HTML, so the ">" of the menu path is found in its escaped form.
    EXPECT_TRUE(TViewModelProdStock::WarehousesHelp().contains(QStringLiteral(" Compras / Stock &gt; Documentos.")));
    for (const QString& help : {TViewModelProdStock::StandardCostHelp(), TViewModelProdStock::WarehousesHelp()})
        EXPECT_TRUE(help.contains(QStringLiteral("QEN ACADEMY")));

    // Id and both texts aside, the enumeration's name is what ties this pick to the product
    // category.
    const TEnumForBinding category(1, QString(), QString(), QStringLiteral("TProductCategory"));
    vm.SetProductCategory(&category);
    EXPECT_EQ(product.ProductCategoryId(), 1);
    TProdUni unit;
    unit.SetId(4);
    unit.SetDescription(QStringLiteral("Caixa"));
    vm.SetProdUni(&unit);
    EXPECT_EQ(vm.ProductDecor()->ProdUniDesc(), QStringLiteral("Caixa"));
    // The list holds a local row that is destroyed before the product, so it is emptied first.
    product.Prod_WhList().Clear();
}

// AddProdAss has three ways to say no: a null product and a product already there return false
// with an empty message, and only the product itself gets a text. The caller must show a message
// when there is one, not on each false.
TEST(ProdAss, ItselfRefusedTwiceIgnoredRemovalReported) {
    TOthProd product;
    product.SetId(10);
    TOthProd towel;
    towel.SetId(11);
    towel.SetDescription(QStringLiteral("Toalha de treino"));
    TProductsStateLog log;
    TViewModelProdAss vm;
    vm.SetObserver(&log);
    vm.SetProduct(&product);
    QString message;
    EXPECT_FALSE(vm.AddProdAss(nullptr, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(vm.AddProdAss(&product, message));
    EXPECT_EQ(message, QStringLiteral("Um produto não pode ser associado a si próprio"));
    EXPECT_TRUE(vm.AddProdAss(&towel, message));
    // The message still held the refusal of the line before, so a successful call must clear it.
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(vm.AddProdAss(&towel, message));
    EXPECT_TRUE(message.isEmpty()) << "a product associated twice is there once, without a message";
    EXPECT_EQ(vm.Descriptions(), QStringList{QStringLiteral("Toalha de treino")});
    // Of the four attempts one succeeded, and one reported. The removal below adds the second
    // report.
    EXPECT_EQ(log.Modified(), 1);
    vm.RemoveProdAss(0);
    EXPECT_EQ(log.Modified(), 2);
    EXPECT_TRUE(product.ProdAssList().IsEmpty());
}
