// The products area's observer wrappers: what they read, what they create,
// and which setters report a change.

#include "DB.Schema.h"
#include "ProdCluDecor.h"
#include "ProdGTDecor.h"
#include "ProdGrpDecor.h"
#include "Prod_WhDecor.h"
#include "ProductDecor.h"
#include "ProductsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Reading through a sub-family with no family gives 0 and empty texts and makes nothing. The first
// write of a family text makes the family and links it.
TEST(ProdGrpDecor, WithoutFamilyReadsEmptyAndCreatesOneOnWrite) {
    TProdGrp grp;
    grp.SetId(7);
    grp.SetDescription(QStringLiteral("Águas"));
    TProductsStateLog log;
    {
        // The inner block ends the wrapper's life before the sub-family's and the log's, so what
        // its destruction does can be checked afterwards.
        TProdGrpDecor d(&grp, &log);
        EXPECT_EQ(d.Id(), 7);
        EXPECT_EQ(d.Description(), QStringLiteral("Águas"));
        EXPECT_EQ(d.ProdGTId(), 0);
        EXPECT_TRUE(d.ProdGTDescription().isEmpty());
        EXPECT_TRUE(d.DescriptionGT().isEmpty());

        d.SetProdGTDescription(QStringLiteral("Bebidas"));
        ASSERT_NE(grp.ProdGTId(), nullptr);
        EXPECT_EQ(grp.ProdGTId()->Description(), QStringLiteral("Bebidas"));
        EXPECT_EQ(d.DescriptionGT(), QStringLiteral("Bebidas"));
        // Making the family, linking it and naming it add up to a single report.
        EXPECT_EQ(log.Modified(), 1);
        // The family object lives in the wrapper's collector: unlink it before
        // the wrapper frees it.
        grp.SetProdGTId(nullptr);
    }
    // Destruction removed the observer: nothing more was told.
    EXPECT_EQ(log.Modified(), 1);
}

// Id and selection are silent, while the texts and the family's id each report once. The family's
// fields count as changes of the sub-family although they are stored in another object.
TEST(ProdGrpDecor, ReportingSettersAndSilentOnes) {
    struct TCase {
        const char* Name;
        std::function<void(TProdGrpDecor&)> Set;
        int Reports;
    };
    const TCase cases[] = {
        {"Id", [](TProdGrpDecor& d) { d.SetId(9000000001LL); }, 0},
        {"IsSelected", [](TProdGrpDecor& d) { d.SetIsSelected(true); }, 0},
        {"Description", [](TProdGrpDecor& d) { d.SetDescription(QStringLiteral("Sumos")); }, 1},
        {"ProdGTId", [](TProdGrpDecor& d) { d.SetProdGTId(3); }, 1},
        {"ProdGTDescription", [](TProdGrpDecor& d) { d.SetProdGTDescription(QStringLiteral("Bar")); }, 1},
        {"DescriptionGT", [](TProdGrpDecor& d) { d.SetDescriptionGT(QStringLiteral("Bar")); }, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A family is linked beforehand, so the family setters write into this local one and the
        // wrapper has none of its own to unlink at the end.
        TProdGT family;
        family.SetId(2);
        family.SetDescription(QStringLiteral("Loja"));
        TProdGrp grp;
        grp.SetProdGTId(&family);
        TProductsStateLog log;
        // Declared last and so destroyed first, while the sub-family and the log it refers to
        // still exist.
        TProdGrpDecor d(&grp, &log);
        c.Set(d);
        EXPECT_EQ(log.Modified(), c.Reports);
    }
}

TEST(ProdGrpDecor, WritesIntoAnExistingFamilyAndKeepsWideIds) {
    TProdGT family;
    family.SetId(2);
    family.SetDescription(QStringLiteral("Loja"));
    TProdGrp grp;
    grp.SetProdGTId(&family);
    // The observer may be null: the setters below still write, they just have nobody to tell.
    TProdGrpDecor d(&grp, nullptr);
    // 5000000000 does not fit in 32 bits and would come back as 705032704 if it were cut down on
    // the way.
    d.SetProdGTId(5000000000LL);
    d.SetDescriptionGT(QStringLiteral("Suplementos"));
    // Setting the family id does not look up another family. It rewrites the id of the linked
    // object, so any other sub-family sharing that object would see the new id and text too.
    EXPECT_EQ(grp.ProdGTId(), &family);
    EXPECT_EQ(family.Id(), 5000000000LL);
    EXPECT_EQ(d.ProdGTId(), 5000000000LL);
    EXPECT_EQ(d.ProdGTDescription(), QStringLiteral("Suplementos"));
    // 4000000000 is above the signed 32-bit limit of 2147483647 and would turn negative in a plain
    // int.
    d.SetId(4000000000LL);
    EXPECT_EQ(grp.Id(), 4000000000LL);
    EXPECT_FALSE(d.IsSelected());
    d.SetIsSelected(true);
    EXPECT_TRUE(d.IsSelected());
}


TEST(ProductDecor, FamilyAndSubFamilyTextsAndTheLinksItMakes) {
    TOthProd product;
    TProductsStateLog log;
    // The wrapper is declared after the product and is destroyed first, together with the objects
    // it made. That is why the links are cleared at the end of the test.
    TProductDecor d(&product, &log);
    EXPECT_EQ(d.ProdGTGrpDescription(), QStringLiteral("... / ..."));
    EXPECT_EQ(d.ProdGrpId(), 0);
    EXPECT_EQ(d.ProdGTId(), 0);
    EXPECT_EQ(d.TaxId(), 0);
    EXPECT_TRUE(d.TaxDesc().isEmpty());
    EXPECT_EQ(d.ClubName(), QStringLiteral("Todos os clubes"));
    EXPECT_EQ(d.ClubID(), 0);
    // The missing note reads as -1, whereas the other missing links above read as 0.
    EXPECT_EQ(d.NoteId(), -1);

    // The product has no sub-family yet, so this write makes one. The id is too wide for 32 bits
    // and must be read back whole further down.
    d.SetProdGrpId(6000000000LL);
    d.SetProdGrpDesc(QStringLiteral("Bebidas"));
    // Writing the sub-family made it and its family.
    ASSERT_NE(product.ProdGrpId(), nullptr);
    ASSERT_NE(product.ProdGrpId()->ProdGTId(), nullptr);
    d.SetProdGTDesc(QStringLiteral("Bar"));
    EXPECT_EQ(d.ProdGTGrpDescription(), QStringLiteral("Bar / Bebidas"));
    EXPECT_EQ(d.ProdGrpId(), 6000000000LL);
    d.SetTaxId(3);
    d.SetTaxDesc(QStringLiteral("IVA 23%"));
    EXPECT_EQ(d.TaxDesc(), QStringLiteral("IVA 23%"));
    // Five setters were called: sub-family id and text, family text, VAT id and text. Each reports
    // once, and the objects made on the way add no reports of their own.
    EXPECT_EQ(log.Modified(), 5);
    // The product must not outlive the objects the wrapper made.
    product.SetProdGrpId(nullptr);
    product.SetTaxId(nullptr);
}

// Most setters report on being called, but the sale-price base compares first: writing 0 over the
// starting 0 is silent, writing 2 reports. The type and category texts and the note id are silent
// as well.
TEST(ProductDecor, WhichSettersReport) {
    struct TCase {
        const char* Name;
        std::function<void(TProductDecor&)> Set;
        int Reports;
    };
    const TCase cases[] = {
        {"code", [](TProductDecor& d) { d.SetProductCode(QStringLiteral("X1")); }, 1},
        {"designation", [](TProductDecor& d) { d.SetDescription(QStringLiteral("Água")); }, 1},
        {"complementary", [](TProductDecor& d) { d.SetDescription2(QStringLiteral("50cl")); }, 1},
        {"price", [](TProductDecor& d) { d.SetSalePrice(1.5); }, 1},
        {"enabled", [](TProductDecor& d) { d.SetEnabled(0); }, 1},
        {"discount", [](TProductDecor& d) { d.SetCustomerDiscount(1); }, 1},
        {"same sale-price base", [](TProductDecor& d) { d.SetSalePriceBaseId(0); }, 0},
        {"another sale-price base", [](TProductDecor& d) { d.SetSalePriceBaseId(2); }, 1},
        {"type text", [](TProductDecor& d) { d.SetProdTypDesc(QStringLiteral("x")); }, 0},
        {"note", [](TProductDecor& d) { d.SetNoteId(5); }, 0},
        {"category text", [](TProductDecor& d) { d.SetProductCategoryDesc(QStringLiteral("x")); }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new product for each row keeps the sale-price base at its starting value, which the
        // "same" and "another" rows depend on.
        TOthProd product;
        TProductsStateLog log;
        TProductDecor d(&product, &log);
        c.Set(d);
        EXPECT_EQ(log.Modified(), c.Reports);
    }
}

TEST(ProductDecor, TypeCategoryAndNullableTexts) {
    TOthProd product;
    TProductDecor d(&product, nullptr);
    // The text is looked up from the id. Id 7 has no entry and must give an empty text rather than
    // a neighbour's.
    const std::pair<int, const char*> types[] = {
        {0, "S - Serviços"}, {1, "P - Produtos"}, {2, "O - Outros"}, {3, "I - Impostos/taxas"}, {7, ""}};
    for (const auto& [id, text] : types) {
        d.SetProdTypId(id);
        EXPECT_EQ(d.ProdTypDesc(), QString::fromUtf8(text)) << id;
    }
    d.SetProductCategoryId(1);
    // The dash in the category text is an en dash, while the type texts above use a plain hyphen.
    // They must match character for character.
    EXPECT_EQ(d.ProductCategoryDesc(), QStringLiteral("P – Matérias-primas, subsidiárias e de consumo"));
    // The second description is nullable: the wrapper reads a missing one as empty text, and a
    // write gives the product a value.
    EXPECT_TRUE(d.Description2().isEmpty());
    d.SetDescription2(QStringLiteral("50 cl"));
    // Checked before Value() is called, so a missing value stops the test here.
    ASSERT_TRUE(product.Description2().HasValue());
    EXPECT_EQ(product.Description2().Value(), QStringLiteral("50 cl"));
}

// The same split as for the sub-family: id and selection are written silently, and the description
// alone tells the observer.
TEST(ProdGTDecor, IdAndSelectionSilentDescriptionReports) {
    TProdGT family;
    family.SetId(12);
    TProductsStateLog log;
    TProdGTDecor d(&family, &log);
    d.SetId(13);
    d.SetIsSelected(true);
    EXPECT_EQ(log.Modified(), 0);
    d.SetDescription(QStringLiteral("Loja"));
    EXPECT_EQ(log.Modified(), 1);
    EXPECT_EQ(family.Id(), 13);
    EXPECT_EQ(family.Description(), QStringLiteral("Loja"));
    EXPECT_TRUE(d.IsSelected());
}

// The order matters: a name written before there is a club is dropped, and only SetClubId makes
// the club that a later SetClubName can fill.
TEST(ProdCluDecor, ClubIdMakesTheClubNameOnlyWritesALinkedOne) {
    TProdClu row;
    TProductsStateLog log;
    {
        TProdCluDecor d(&row, &log);
        EXPECT_EQ(d.ClubId(), 0);
        d.SetClubName(QStringLiteral("Lisboa"));
        EXPECT_TRUE(d.ClubName().isEmpty()) << "no club to name yet";
        d.SetClubId(7);
        // One report for the club id. The dropped name before it reported nothing.
        EXPECT_EQ(log.Modified(), 1);
        d.SetClubName(QStringLiteral("Lisboa"));
        d.SetId(9);
        EXPECT_EQ(log.Modified(), 1) << "name and id are silent";
        EXPECT_EQ(d.ClubName(), QStringLiteral("Lisboa"));
        EXPECT_EQ(d.Description(), QStringLiteral("Lisboa"));
        // The row outlives the wrapper, so its link to the club made through the wrapper is
        // cleared before the block ends.
        row.SetClubId(nullptr);
    }
}

TEST(Prod_WhDecor, WarehouseAndStockTexts) {
    TWHouse house;
    house.SetDescription(QStringLiteral("Armazém Lisboa"));
    // The stock text has two decimals, a decimal comma and no thousands separator: 3.456 is
    // rounded to "3,46" and 1000 reads "1000,00".
    const std::pair<double, const char*> cases[] = {{2.5, "2,50"}, {0, "0,00"}, {3.456, "3,46"}, {1000, "1000,00"}};
    for (const auto& [stock, text] : cases) {
        TProd_Wh row;
        row.SetStock(stock);
        row.SetWhouseId(&house);
        TProd_WhDecor d(&row, nullptr);
        EXPECT_EQ(d.StockDesc(), QLatin1String(text)) << stock;
        EXPECT_EQ(d.WHouseDescription(), QStringLiteral("Armazém Lisboa"));
    }
    TProd_Wh none;
    // A row without a warehouse gives an empty name instead of following a null link.
    EXPECT_TRUE(TProd_WhDecor(&none, nullptr).WHouseDescription().isEmpty());
}
