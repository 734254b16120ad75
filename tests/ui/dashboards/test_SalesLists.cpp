// The sales lists behind the sales tab: their rules as headless tables
// (cells, captions, orders, filters, ticks, totals), and the flows a user
// follows from the tab's tiles, bars and summary rows to the detail, a
// document and the sending panel, with the screens the program's factory
// makes against the stand-in.

#include "DashboardsTestSupport.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Sales.Lists.h"
#include "Frame.DashboardCenter.Sales.Lists.h"
#include "Frame.DashboardCenter.SalesV2.h"
#include "Frame.DashboardCenter.Sales.Parts.h"
#include "Frame.DashboardCenter.h"
#include "Frame.SendMailing.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Shell.Openers.h"
#include "ViewModel.DashboardCenter.Sales.DetailV2.h"
#include "ViewModel.DashboardCenter.Sales.PayMech.h"
#include "ViewModel.DashboardCenter.Sales.ResumeV2.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace DashboardsTest;
using namespace SalesGrouping;
using TResumeVM = TViewModelDashboardCenterSalesResumeV2;
using TDetailVM = TViewModelDashboardCenterSalesDetailV2;
using TPayMechVM = TViewModelDashboardCenterSalesPayMech;
using TGrouping = TSalesGrouping;

// Whole cents as an integer, so totals compare exactly instead of within a tolerance. With the
// default rounding mode nearbyint sends halves to the even neighbour: 0.125 gives 12.5 and so 12,
// while 2.28 * 100, which falls just short of 228 in binary, still gives 228.
qint64 SalesCents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }
// Returns the first href value just as it stands in the markup, without unescaping. A text with no
// link gives a null string, which compares equal to "", so the non-grouped case can expect an
// empty href.
QString Href(const QString& aLink) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(aLink);
    return m.hasMatch() ? m.captured(1) : QString();
}
// The text of a link as written (markup collapses blanks when shown).
QString Shown(const QString& aLink) {
    // Captures only the text directly in front of the closing font tag, so the link has to keep
    // its text as the innermost content. If the markup changes shape there is no match and the
    // result is empty.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(">([^<]*)</font>")).match(aLink);
    QString t = m.hasMatch() ? m.captured(1) : QString();
    // The ampersand has to be unescaped last. A literal "&lt;" is written as "&amp;lt;"; done in
    // this order it comes back as "&lt;", while replacing the ampersand first would turn it into
    // "<".
    return t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Rows a test owns, handed to a view model as a load would.
template <typename TRow>
struct TTestRows {
    // Each row is its own heap object, so the pointers handed out by Add and List stay valid when
    // the vector grows and moves its elements.
    std::vector<std::unique_ptr<TRow>> Owned;
    TRow* Add() {
        Owned.push_back(std::make_unique<TRow>());
        return Owned.back().get();
    }
    // Raw pointers in the order the rows were added. They own nothing: whoever receives the list
    // must let go of it before this object is destroyed.
    QList<TDBObject*> List() const {
        QList<TDBObject*> out;
        for (const auto& r : Owned) out << r.get();
        return out;
    }
};

// One line of a case table, kept as plain literals so that a whole case fits on one row. Make
// turns it into the record the summary rules read.
struct TSummaryRow {
    int Staff;
    const char* Name;
    const char* Code;
    int Year, Month, Day;
    std::unique_ptr<TTopSalesReportView> Make() const {
        auto r = std::make_unique<TTopSalesReportView>();
        r->SetSalemanId(Staff);
        r->SetSalemanName(QString::fromUtf8(Name));
        // The same number fills the salesman, sub-family and product ids, so a case needs just one
        // id whichever grouping it exercises: 12 shows up as "SFA12" for a sub-family and 3 as the
        // href "3" for a product.
        r->SetProdGrpId(Staff);
        r->SetProductId(Staff);
        r->SetProductCode(QString::fromUtf8(Code));
        // The period parts are texts without leading zeros: day 5 of month 3 goes in as "5" and
        // "3". The day case expects "05-03-2024", so the padding has to come from the link rule
        // itself.
        r->SetPeriodYear(QString::number(Year));
        r->SetPeriodMonth(QString::number(Month));
        r->SetPeriod(QString::number(Day));
        return r;
    }
};

// ---------------------------------------------------------------- summary rules

TEST(SalesListsRules, TheSummarysCodesAndDescriptionsByGrouping) {
    // Href is the raw key of the row and Text what the user reads. Product codes and month names
    // are filled with blanks to ten characters and longer ones are left whole: "ABC" gets seven
    // blanks, "Maio-2024" one, "Março-2024" none, and the twelve letters of "ABCDEFGHIJKL" stay.
    // The blanks are counted on the unescaped code, so "<b>&" gets six. An id of 0 is a real value
    // that reads "Sem Colaborador".
    struct TCase {
        TGrouping Grouping;
        TSummaryRow Row;
        QString Href, Text, Description;
    } cases[] = {
        {gcdsdSaleMan, TSummaryRow{0, "", "", 2024, 3, 1}, "0", "COM0", "Sem Colaborador"},
        {gcdsdNutrio, TSummaryRow{7, "Ana Sá", "", 2024, 3, 1}, "7", "NUT7", "Ana Sá"},
        {gcdsdTrainer, TSummaryRow{7, "Rui", "", 2024, 3, 1}, "7", "PRF7", "Rui"},
        {gcdsdSubFamily, TSummaryRow{12, "", "", 2024, 3, 1}, "12", "SFA12", ""},
        {gcdsdProduct, TSummaryRow{3, "", "ABC", 2024, 3, 1}, "3", "ABC       ", ""},
        {gcdsdPeriodicProd, TSummaryRow{3, "", "ABCDEFGHIJKL", 2024, 3, 1}, "3", "ABCDEFGHIJKL", ""},
        {gcdsdNoPeriodicProd, TSummaryRow{3, "", "<b>&", 2024, 3, 1}, "3", "<b>&      ", ""},
        {gcdsdDay, TSummaryRow{0, "", "", 2024, 3, 5}, "05-03-2024", "05-03-2024", ""},
        {gcdsdMonth, TSummaryRow{0, "", "", 2024, 3, 1}, QString::fromUtf8("março-2024"), QString::fromUtf8("Março-2024"), ""},
        {gcdsdMonth, TSummaryRow{0, "", "", 2024, 5, 1}, "maio-2024", "Maio-2024 ", ""},
        {gcdsdNonGrouped, TSummaryRow{1, "X", "Y", 2024, 3, 1}, "", "", ""},
    };
    for (const TCase& c : cases) {
        // The cases share the same expectations below, so the grouping and the expected text are
        // added to a failure message to tell which case broke.
        SCOPED_TRACE(Singular(c.Grouping).toStdString() + " " + c.Text.toStdString());
        const auto row = c.Row.Make();
        const QString link = TResumeVM::IdLinkOf(c.Grouping, *row);
        EXPECT_EQ(Href(link), c.Href);
        EXPECT_EQ(Shown(link), c.Text);
        EXPECT_EQ(TResumeVM::DescriptionOf(c.Grouping, *row), c.Description);
    }
    // Markup in a code is escaped, never markup of its own.
    EXPECT_TRUE(TResumeVM::IdLinkOf(gcdsdProduct, *TSummaryRow{3, "", "<b>", 2024, 3, 1}.Make()).contains(QStringLiteral("&lt;b&gt;")));
}

TEST(SalesListsRules, TheSummarysColumnsAndCaptionsByGrouping) {
    // Hidden and HiddenSummary name the fields that must not show for a grouping; a field left out
    // of them must show. A new field in the model therefore has to be visible under each of these
    // groupings or be added to the lists here.
    struct TCase {
        TGrouping Grouping;
        QString IdCaption, DescriptionCaption, CountCaption;
        QStringList Hidden, HiddenSummary;
    } cases[] = {
        {gcdsdSaleMan, "Código", "Comercial", "Total de Comerciais", {"DiscountAmount", "ProdGTDesc"}, {"DiscountTotal"}},
        {gcdsdNutrio, "Código", "Nutricionista", "Total de Nutricionistas", {"DiscountAmount", "ProdGTDesc"}, {"DiscountTotal"}},
        {gcdsdFamily, "ID", "Subfamília", "Total de Subfamílias", {"DiscountAmount"}, {"DiscountTotal"}},
        {gcdsdSubFamily, "ID", "Subfamília", "Total de Subfamílias", {"DiscountAmount"}, {"DiscountTotal"}},
        {gcdsdPeriodicProd, "ID", "Plano", "Total de Planos", {"DiscountAmount", "ProdGTDesc"}, {"DiscountTotal"}},
        {gcdsdNoPeriodicProd, "ID", "Produto/Serviço", "Total de Produtos/Serviços", {"DiscountAmount", "ProdGTDesc"}, {"DiscountTotal"}},
        {gcdsdDay, "Dia", "", "Total de Dias", {"Description", "Quantity", "ProdGTDesc"}, {"Quantity"}},
        {gcdsdMonth, "Mês", "", "Total de Mêses", {"Description", "Quantity", "ProdGTDesc"}, {"Quantity"}},
        {gcdsdNonGrouped, "Código", "Descrição", "Total de Não Agrupar", {"ProdGTDesc"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Singular(c.Grouping).toStdString());
        TResumeVM vm(c.Grouping);
        const TGridModel* rows = vm.Rows();
        EXPECT_EQ(rows->Field(rows->FieldIndex(QStringLiteral("IdLink"))).Label, c.IdCaption);
        // Day and month have no description caption in the table because their Description column
        // is hidden, so there is nothing to compare for them.
        if (!c.DescriptionCaption.isEmpty()) {
            EXPECT_EQ(rows->Field(rows->FieldIndex(QStringLiteral("Description"))).Label, c.DescriptionCaption);
        }
        // Compares both ways: a listed field that shows fails, and so does an unlisted one that is
        // hidden. The field's name goes into the message because the loop has one expectation for
        // all of them.
        for (const TGridField& f : rows->Fields()) EXPECT_EQ(f.Visible, !c.Hidden.contains(f.Name)) << f.Name.toStdString();
        for (const TGridField& f : vm.Summary()->Fields()) EXPECT_EQ(f.Visible, !c.HiddenSummary.contains(f.Name)) << f.Name.toStdString();
        // The count is expected as the first summary field. Its caption changes with the grouping,
        // for example "Total de Planos" or "Total de Dias".
        EXPECT_EQ(vm.Summary()->Field(0).Label, c.CountCaption);
    }
}

TEST(SalesListsRules, TheSummarysFamiliesSortFoldedAndItsTotalsAddCents) {
    TTestRows<TTopSalesReportView> rows;
    // The pairs mix case and accents on purpose. "águas" and "Águas" have to count as one family,
    // and so do "Bebidas" and "bebidas"; only then does the sub-family decide, which puts "Cafés"
    // ahead of "Sumos" although "Sumos" came in first.
    const char* pairs[][2] = {{"Bebidas", "Sumos"}, {"águas", "Com gás"}, {"Acessórios", "T-shirts"}, {"Águas", "Natural"}, {"bebidas", "Cafés"}};
    for (const auto& p : pairs) {
        TTopSalesReportView* r = rows.Add();
        r->SetProdGTDesc(QString::fromUtf8(p[0]));
        r->SetProdGrpDesc(QString::fromUtf8(p[1]));
        r->SetAmountTotal(0.125);
        r->SetNetTotal(0.105);
        r->SetQuantity(1.5);
    }
    QList<TDBObject*> list = rows.List();
    TResumeVM::SortByFamily(list);
    QStringList order;
    // Only sub-family names are collected, which is enough to identify a row because no two of the
    // five share one.
    for (const TDBObject* o : list) order << static_cast<const TTopSalesReportView*>(o)->ProdGrpDesc();
    EXPECT_EQ(order, (QStringList{"T-shirts", "Com gás", "Natural", "Cafés", "Sumos"}));
    // Five amounts of 0.125: each 0.12 (half to even), 0.60 in all.
    const QVariantList summary = TResumeVM::SummaryOf(list);
    EXPECT_EQ(summary.at(0).toInt(), 5);
    EXPECT_DOUBLE_EQ(summary.at(1).toDouble(), 7.5);
    // Rounding once at the end would give 0.62 or 0.63 from 5 x 0.125 = 0.625, so 0.60 proves that
    // the rounding happens on each line. Quantities are summed as they are: 5 x 1.5 = 7.5.
    EXPECT_DOUBLE_EQ(summary.at(4).toDouble(), 0.60);
    // An empty list still yields a summary with its count at 0, so a caller can read the positions
    // without checking for rows first.
    EXPECT_EQ(TResumeVM::SummaryOf({}).at(0).toInt(), 0);
}

// ---------------------------------------------------------------- detail rules

TEST(SalesListsRules, TheDetailsFiltersFromPickersAndOpeningRecords) {
    // The family/sub-family pair sent to the server.
    struct TPair {
        // Family and SubFamily are what the picker holds; Id and Filter are the expected pair. A
        // concrete sub-family wins and sets the filter to 1, and 0 counts as concrete: (4, 0)
        // gives (0, 1). With -9999997 as the sub-family the family's own id goes out with filter
        // 0, while -9999999 there drops the family too.
        int Family, SubFamily, Id, Filter;
    } pairs[] = {{-9999999, -9999999, -9999999, 0}, {4, -9999997, 4, 0}, {4, -9999999, -9999999, 0}, {4, 9, 9, 1}, {4, 0, 0, 1}};
    for (const TPair& p : pairs) {
        const QPair<int, int> got = TDetailVM::ProdGrpFilterOf(p.Family, p.SubFamily);
        EXPECT_EQ(got.first, p.Id) << p.Family << "/" << p.SubFamily;
        EXPECT_EQ(got.second, p.Filter) << p.Family << "/" << p.SubFamily;
    }
    TDetailVM vm;
    // A view model nobody has touched starts unrestricted: the caption, the id and the filter flag
    // have to agree on that before any pick is made.
    EXPECT_EQ(vm.GetProdGrpId(), -9999999);
    EXPECT_EQ(vm.BindingText(TDetailVM::ProdGrp), QStringLiteral("Todas / Todas"));
    EXPECT_EQ(vm.ProdGrpOrTProdGTId(), -9999999);
    EXPECT_EQ(vm.ProdGrpFilter(), 0);
    // Staff names from a pick: plain for "Todos" of no type, else the type's letter.
    vm.SetEntityViewFilter(-9999999, -9999997, QStringLiteral("Todos"));
    EXPECT_EQ(vm.BindingText(TDetailVM::Staff), QStringLiteral("Todos"));
    vm.SetEntityViewFilter(12, 5, QStringLiteral("Rui"));
    // The letter in brackets comes from the entity type, not from the name: type 5 gives (P) here,
    // and the records below expect (C) for type 4 and (N) for type 6. Without a concrete type the
    // name stands alone.
    EXPECT_EQ(vm.BindingText(TDetailVM::Staff), QStringLiteral("(P) Rui"));
    EXPECT_EQ(vm.GetEntityViewFilterEntityTypeId(), 5);

    // An opening record as another screen would send it. Fill sets the fields one grouping needs,
    // GroupField is the column the detail must then group by, and Expect checks the filters left
    // in the view model.
    struct TRecord {
        int Grouping;
        std::function<void(TFrameFilterParams&)> Fill;
        QString GroupField;
        std::function<void(const TDetailVM&)> Expect;
    } records[] = {
        {10, [](TFrameFilterParams& p) { p.ProductID = -9999999; p.ProductDesc = QStringLiteral("Todos os Planos"); }, "ProductCodeGroup",
         [](const TDetailVM& v) {
             // Groupings 10 and 11 both open on the product column; what separates them is the
             // periodic filter, 1 for 10 and 0 for 11. The record's description becomes the
             // caption even when no single product is chosen.
             EXPECT_EQ(v.GetProductIdEnumBinding(), -9999999);
             EXPECT_EQ(v.GetPeriodicEnumBinding(), 1);
             EXPECT_EQ(v.BindingText(TDetailVM::Product), QStringLiteral("Todos os Planos"));
         }},
        {11, [](TFrameFilterParams& p) { p.ProductID = 33; p.ProductDesc = QStringLiteral("Água"); }, "ProductCodeGroup",
         [](const TDetailVM& v) {
             EXPECT_EQ(v.GetProductIdEnumBinding(), 33);
             EXPECT_EQ(v.GetPeriodicEnumBinding(), 0);
         }},
        {2, [](TFrameFilterParams& p) { p.SaleManId = 0; p.EntityTypeEnum = -9999997; }, "SalemanNameGroup",
         [](const TDetailVM& v) {
             // Salesman 0 must survive as a filter of its own and not be read as "no filter". The
             // record carries no usable type (-9999997) and no name, so type 4 and the caption
             // "Sem Colaborador" have to come from the grouping and the id.
             EXPECT_EQ(v.GetEntityViewFilterId(), 0);
             EXPECT_EQ(v.GetEntityViewFilterEntityTypeId(), 4);
             EXPECT_EQ(v.BindingText(TDetailVM::Staff), QStringLiteral("(C) Sem Colaborador"));
         }},
        {3, [](TFrameFilterParams& p) { p.NutrioId = 8; p.NutrioName = QStringLiteral("Eva"); p.EntityTypeEnum = 6; }, "NutrioNameGroup",
         [](const TDetailVM& v) { EXPECT_EQ(v.BindingText(TDetailVM::Staff), QStringLiteral("(N) Eva")); }},
        {6,
         [](TFrameFilterParams& p) {
             p.ProdGrpId = 9;
             p.ProdGTId = 4;
             p.ProdGrpDesc = QStringLiteral("Sumos");
             p.ProdGTDesc = QStringLiteral("Bebidas");
         },
         "ProdGrpDescGroup",
         [](const TDetailVM& v) {
             EXPECT_EQ(v.BindingText(TDetailVM::ProdGrp), QStringLiteral("Bebidas / Sumos"));
             // With both a sub-family and its family in the record, the narrower id goes out: 9
             // with filter 1, not family 4. The caption still shows the two, family first.
             EXPECT_EQ(v.ProdGrpOrTProdGTId(), 9);
             EXPECT_EQ(v.ProdGrpFilter(), 1);
         }},
        {8, [](TFrameFilterParams&) {}, "DocumentDateDayGroup", [](const TDetailVM&) {}},
        {0, [](TFrameFilterParams&) {}, "NoGroup", [](const TDetailVM&) {}},
        {42, [](TFrameFilterParams&) {}, "ProductCodeGroup", [](const TDetailVM&) {}},
    };
    for (const TRecord& r : records) {
        SCOPED_TRACE(r.Grouping);
        // A new view model for each record, so that a filter set by one case cannot make the next
        // one pass.
        TDetailVM v;
        TFrameFilterParams p;
        p.ClubId = 5;
        p.ClubName = QStringLiteral("Lisboa");
        p.GroupColumnsDashboardSalesDetailId = r.Grouping;
        // The club is filled in beforehand for every case, so the check on club 5 below also shows
        // that no grouping drops the filters common to all records.
        r.Fill(p);
        // Applying the record does two things: it sets the filters and returns the name of the
        // group column to use. An unknown grouping such as 42 falls back to the product column.
        EXPECT_EQ(v.ApplyOpeningRecord(p), r.GroupField);
        EXPECT_EQ(v.GetClubIdEnumBinding(), 5);
        r.Expect(v);
        // Only the chosen group column shows.
        for (const TGridField& f : v.Rows()->Fields())
            if (f.Tag == gftGroup) {
                // "NoGroup" is the exception: its name is returned as the choice, yet no group
                // column may show for it.
                EXPECT_EQ(f.Visible, f.Name == r.GroupField && r.GroupField != QLatin1String("NoGroup")) << f.Name.toStdString();
            }
    }
    // "Agrupar" lists the group columns in field order; names map to groupings.
    const auto entries = vm.GroupEntries();
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries.first().second, QStringLiteral("Não agrupar"));
    EXPECT_EQ(entries.at(8).second, QStringLiteral("Dia"));
    // The position of an entry in the list must equal the number of its grouping, since the
    // opening records refer to groupings by number. Inserting or moving a group column without
    // doing the same to the enumeration breaks this.
    for (int g = 0; g < entries.size(); ++g) EXPECT_EQ(int(TDetailVM::GetGroupByName(entries.at(g).first)), g);
    // An unknown name means no grouping, unlike an unknown number in an opening record, which ends
    // at the product column.
    EXPECT_EQ(TDetailVM::GetGroupByName(QStringLiteral("Outro")), gcdsdNonGrouped);
}

// Adds one sale line of March 2024 with fixed amounts and product, so lines differ just in
// customer, day and document. The day has to be valid for March.
TTopSalesReportView* DetailLine(TTestRows<TTopSalesReportView>& aRows, qint64 aEntity, const char* aName, int aDay, const char* aDocument) {
    TTopSalesReportView* r = aRows.Add();
    r->SetId(qint64(aRows.Owned.size()));
    r->SetEntityId(qint32(aEntity));
    r->SetEntityName(QString::fromUtf8(aName));
    r->SetEntityCode(QStringLiteral("C%1").arg(aEntity));
    r->SetEntityCellPhone(QStringLiteral("91000000%1").arg(aEntity));
    r->SetDocumentNo(QString::fromLatin1(aDocument));
    // The document id follows the line's position (10, 20, 30...), not the document number. Two
    // lines given the same number therefore still have different ids, and a test can tell them
    // apart.
    r->SetDocumentId(qint32(aRows.Owned.size() * 10));
    // The hour depends on the day (day 6 gives 10, day 5 gives 9), so lines of one day made here
    // also share their time. A test that needs different times has to set the date again.
    r->SetDocumentDate(TDateTime::EncodeDateTime(2024, 3, aDay, 9 + aDay % 5));
    r->SetProductCode(QStringLiteral("P1"));
    r->SetProductDesc(QStringLiteral("Água"));
    r->SetAmountTotal(0.125);
    r->SetNetTotal(0.1);
    r->SetQuantity(1);
    return r;
}

// The detail's order for every group column against the rule compared pair
// by pair: the grouping's value folded (accents and case) then the date and
// time; the product's code then description, folded; flat, day and month
// by day, then the number in lower case (flat) or the customer folded.
// Rows tie on every key somewhere, so the order they came in must hold.
TEST(SalesListsRules, TheDetailsOrderForEveryGroupColumnEqualsThePairwiseRule) {
    TTestRows<TTopSalesReportView> rows;
    struct TCase {
        // The few names, codes and texts are spelled in several ways (Zé and zé, Abaco and ábaco,
        // Água and agua), which gives equal keys after folding but different ones in a plain
        // comparison.
        const char *Name, *Document, *SaleMan, *Code, *Text;
        int Day, Hour;
    };
    const TCase cases[] = {
        {"Zé", "FT C2/2", "Rui", "P2", "Água", 6, 9},     {"ana", "ft c2/2", "", "p2", "agua", 6, 9},
        {"Ana", "FT C2/10", "rui", "P1", "Barra", 5, 12}, {"ábaco", "FT C2/3", "Rúben", "P1", "barra", 6, 8},
        {"ábaco", "FT C2/3", "", "P10", "Água", 6, 8},    {"", "FS C1/7", "Ana", "p1", "Barra", 5, 7},
        {"Abaco", "FS C1/7", "Rui", "P2", "Agua", 31, 23}, {"zé", "NC C3/1", "", "P1", "Água", 1, 0},
    };
    for (const TCase& c : cases) {
        TTopSalesReportView* r = DetailLine(rows, 1, c.Name, c.Day, c.Document);
        // Replaces the date set by DetailLine, whose hour is derived from the day. Own hours are
        // needed so that the date and time can decide between lines with the same group value.
        r->SetDocumentDate(TDateTime::EncodeDateTime(2024, 3, c.Day, c.Hour));
        // The same few strings are spread over the staff, family and product fields so that each
        // grouping finds repeated, accented and empty values to sort.
        r->SetSalemanName(QString::fromUtf8(c.SaleMan));
        r->SetNutrioName(QString::fromUtf8(c.SaleMan));
        r->SetTrainerName(QString::fromUtf8(c.Name));
        r->SetProdGTDesc(QString::fromUtf8(c.Text));
        r->SetProdGrpDesc(QString::fromUtf8(c.Name));
        r->SetProductCode(QString::fromUtf8(c.Code));
        r->SetProductDesc(QString::fromUtf8(c.Text));
    }
    // Builds the reference order for a column, written as a plain comparison of two rows. It
    // repeats the rule openly instead of calling the sort under test, so a faster way of sorting
    // there can be checked against it.
    auto pairwise = [](const QString& aColumn) {
        const TViewModelDashboardCenterSalesDetailV2::TGrouping g = TDetailVM::GetGroupByName(aColumn);
        // Taken from the column's name, as products are the one case whose keys are two separate
        // fields rather than a single group value; the date plays no part for them.
        const bool byProduct = aColumn == QLatin1String("ProductCodeGroup");
        return [g, byProduct](const TDBObject* a, const TDBObject* b) {
            const auto& l = static_cast<const TTopSalesReportView&>(*a);
            const auto& r = static_cast<const TTopSalesReportView&>(*b);
            if (byProduct) {
                const int c = ::SalesLists::CompareFolded(l.ProductCode(), r.ProductCode());
                return c != 0 ? c < 0 : ::SalesLists::CompareFolded(l.ProductDesc(), r.ProductDesc()) < 0;
            }
            if (g == gcdsdNonGrouped || g == gcdsdDay || g == gcdsdMonth) {
                // The time is cut off first. Otherwise two sales of one day at 9 and 12 hours
                // would be ordered by hour, and neither the number nor the customer would get to
                // decide.
                const TDateTime dl = l.DocumentDate().DatePart(), dr = r.DocumentDate().DatePart();
                if (dl != dr) return dl < dr;
                // Lower case only, with no number awareness: on the same day "FT C2/10" comes
                // before "ft c2/2", because "1" sorts before "2" as a character.
                if (g == gcdsdNonGrouped) return l.DocumentNo().toLower() < r.DocumentNo().toLower();
                return ::SalesLists::CompareFolded(l.EntityName(), r.EntityName()) < 0;
            }
            // Compares the text of the group, not the raw field. A line without a salesman
            // therefore sorts as "Sem Colaborador", among the names, and not at the top as an
            // empty text would.
            const int c = ::SalesLists::CompareFolded(TDetailVM::GroupValue(g, l), TDetailVM::GroupValue(g, r));
            return c != 0 ? c < 0 : l.DocumentDate() < r.DocumentDate();
        };
    };
    TDetailVM vm;
    // Starts with a name that is no column, to check that an unknown column is sorted like the
    // flat list. With the ten entries of the view model that makes eleven.
    QStringList columns{QStringLiteral("Outro")};
    for (const auto& e : vm.GroupEntries()) columns << e.first;
    ASSERT_EQ(columns.size(), 11);
    for (const QString& column : columns) {
        SCOPED_TRACE(column.toStdString());
        // From two starting orders: the given one and its reverse.
        for (bool reversed : {false, true}) {
            // Sorting from both directions exposes hidden tie-breaks: rows with equal keys must
            // come out in opposite orders for the two runs, which a sort with an extra key of its
            // own could not do.
            QList<TDBObject*> start = rows.List();
            if (reversed) std::reverse(start.begin(), start.end());
            QList<TDBObject*> sorted = start, expected = start;
            TDetailVM::SortByColumn(sorted, column);
            // The stable sort keeps equal rows in the order they came in, which is the behaviour
            // demanded of SortByColumn.
            std::stable_sort(expected.begin(), expected.end(), pairwise(column));
            // The lists hold pointers, so this compares the identity of the rows. Two tied rows
            // that swapped places would fail here even if they looked the same on screen.
            EXPECT_EQ(sorted, expected);
        }
    }
}

// The detail's summary is the kit's sum of whole cents over many lines
// whose amounts repeat (the remembered roundings) and differ (halves of a
// cent, signs, values that share a slot of the memory).
// The detail's figures show the decimals they are declared with: money in
// the settings' money format (a net total 2,28, never 2,280), the tax rate
// with two, quantities with what they have.
TEST(SalesListsRules, TheDetailsFiguresShowTheirDeclaredDecimals) {
    TTestRows<TTopSalesReportView> rows;
    TTopSalesReportView* r = rows.Add();
    r->SetNetTotal(2.28);
    r->SetAmountTotal(2.8);
    r->SetUnitPrice(1234.5);
    r->SetDiscountAmount(0.5);
    r->SetTaxPercent(23);
    r->SetQuantity(1.5);
    TDetailVM vm;
    vm.Rows()->SetRows(rows.List());
    // Field is the model's name for the column and Shown the text of its cell. A whole tax rate
    // still gets its two decimals (23 gives "23,00"), whereas a quantity is not filled up: 1.5
    // stays "1,5".
    const struct {
        const char* Field;
        const char* Shown;
    } cases[] = {{"NetTotal", "2,28"}, {"AmountTotal", "2,80"}, {"UnitPrice", "1 234,50"}, {"DiscountAmount", "0,50"},
                 {"TaxPercent", "23,00"}, {"Quantity", "1,5"}};
    for (const auto& c : cases)
        EXPECT_EQ(vm.Rows()->DisplayText(0, vm.Rows()->FieldIndex(QString::fromLatin1(c.Field))), QString::fromUtf8(c.Shown)) << c.Field;
    // The model works on rows the test owns, so it is emptied while both still exist and is left
    // with no pointer to a row that is about to go.
    vm.Rows()->SetRows({});
}

TEST(SalesListsRules, TheDetailsSummaryEqualsTheKitsCentsOverManyLines) {
    TTestRows<TTopSalesReportView> rows;
    // The expected totals are added up beside the rows with the kit's own cent counter, so the
    // test compares two ways of summing the same values and needs no figures worked out by hand.
    DashboardList::TCents discount, amount, net;
    double quantity = 0;
    for (int i = 0; i < 20000; ++i) {
        TTopSalesReportView* r = rows.Add();
        // One row in seven gets a multiple of half a cent (i = 7 gives 0.035), where rounding is
        // most delicate. The others run through a cycle of prices with 23 percent on top: i = 1
        // gives (1 + 3.7) * 1.23 = 5.781.
        const double price = (i % 7 == 0) ? (i % 1000) * 0.005 : (1 + (i * 37 % 4000) / 10.0) * 1.23;
        // One row in eleven is negative, so rounding has to hold for both signs and the total
        // cannot be reached by adding absolute values.
        r->SetAmountTotal(i % 11 == 0 ? -price : price);
        // The small part that grows with i keeps net totals from repeating along with the prices,
        // so this column is mostly different values while the amounts and discounts repeat.
        r->SetNetTotal(price / 1.23 + i * 1e-3);
        // Cycles through 0, 0.125, 0.25, 0.375 and 0.5. Two of these are exact halves of a cent in
        // binary, so they really test the tie rule: 0.125 goes to 0.12 and 0.375 to 0.38.
        r->SetDiscountAmount((i % 5) * 0.125);
        r->SetQuantity(i % 3 - 1);
        amount.Add(r->AmountTotal());
        net.Add(r->NetTotal());
        discount.Add(r->DiscountAmount());
        quantity += r->Quantity();
    }
    const QVariantList summary = TDetailVM::SummaryOf(rows.List());
    EXPECT_EQ(summary.at(0).toInt(), 20000);
    // Exact equality is fair because the quantities are the whole numbers -1, 0 and 1, which a
    // double adds without error; over the 20000 rows they come to -1.
    EXPECT_EQ(summary.at(1).toDouble(), quantity);
    // This total and the two after it must match to the last bit, not nearly: both sides are meant
    // to hold the same number of whole cents.
    EXPECT_EQ(summary.at(2).toDouble(), discount.Value());
    EXPECT_EQ(summary.at(3).toDouble(), net.Value());
    EXPECT_EQ(summary.at(4).toDouble(), amount.Value());
    const QVariantList none = TDetailVM::SummaryOf({});
    EXPECT_EQ(none.at(0).toInt(), 0);
    EXPECT_EQ(none.at(4).toDouble(), 0.0);
}

TEST(SalesListsRules, TheDetailsOrderGroupValuesTicksAndRecipients) {
    // Five lines, four documents and three customers, plus one line with customer 0. The checks
    // below lean on these counts, so adding a line here changes most of them.
    TTestRows<TTopSalesReportView> rows;
    DetailLine(rows, 3, "Zé", 6, "FT C2/2");
    DetailLine(rows, 1, "Ana", 5, "FT C2/10");
    DetailLine(rows, 2, "ábaco", 6, "FT C2/3");  // two lines of one document
    DetailLine(rows, 2, "ábaco", 6, "FT C2/3");
    DetailLine(rows, 0, "", 5, "FS C1/7");      // a counter sale without customer
    // "Dia": by date, then the customer folded; "NoGroup": by date, then the number.
    QList<TDBObject*> byDay = rows.List();
    TDetailVM::SortByColumn(byDay, QStringLiteral("DocumentDateDayGroup"));
    QStringList names;
    for (const TDBObject* o : byDay) names << static_cast<const TTopSalesReportView*>(o)->EntityName();
    // Day 5 comes first with the nameless sale ahead of Ana. On day 6 "ábaco" goes before "Zé"
    // because of the folding; by character code the accented letter would sort after Z.
    EXPECT_EQ(names, (QStringList{"", "Ana", QString::fromUtf8("ábaco"), QString::fromUtf8("ábaco"), QString::fromUtf8("Zé")}));
    QList<TDBObject*> flat = rows.List();
    TDetailVM::SortByColumn(flat, QStringLiteral("NoGroup"));
    QStringList numbers;
    for (const TDBObject* o : flat) numbers << static_cast<const TTopSalesReportView*>(o)->DocumentNo();
    EXPECT_EQ(numbers, (QStringList{"FS C1/7", "FT C2/10", "FT C2/2", "FT C2/3", "FT C2/3"}));
    // The day's group cell: a link with three blanks after the date.
    EXPECT_EQ(TDetailVM::GroupCell(gcdsdDay, *rows.Owned[0]), QStringLiteral("<a href=\"0\"><font color=\"#232B31\">06-03-2024   </font></a>"));
    // The product group joins code and description and adds no blanks at the end, unlike the day
    // and month groups. SelectRowsByGroup below is given this same text without any markup.
    EXPECT_EQ(TDetailVM::GroupCell(gcdsdProduct, *rows.Owned[0]), QStringLiteral("<a href=\"0\"><font color=\"#232B31\">P1 - Água</font></a>"));
    EXPECT_EQ(TDetailVM::GroupCell(gcdsdMonth, *rows.Owned[0]), QString::fromUtf8("<a href=\"0\"><font color=\"#232B31\">março-2024   </font></a>"));
    EXPECT_TRUE(TDetailVM::GroupCell(gcdsdNonGrouped, *rows.Owned[0]).isEmpty());
    EXPECT_EQ(TDetailVM::GroupValue(gcdsdSaleMan, *rows.Owned[0]), QStringLiteral("Sem Colaborador"));  // a line without a salesman

    TDetailVM vm;
    // Watches the model for broken signals or indexes and aborts at the first one. It is attached
    // before the rows are set, so the load itself is checked too, as are the ticks that follow.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    vm.Rows()->SetRows(rows.List());
    const int check = vm.Rows()->CheckField();
    // Stops the test if the tick column is not the first one, as the lines below would otherwise
    // tick through a wrong column.
    ASSERT_EQ(check, 0);
    // A line's tick sets that line, not the first line of its document.
    vm.Rows()->SetChecked(3, check, true);
    EXPECT_TRUE(rows.Owned[3]->IsSelected());
    EXPECT_FALSE(rows.Owned[2]->IsSelected());
    EXPECT_EQ(vm.GetCountSelected(), 1);
    // A day toggled twice; 10 and 11 compare as 7.
    vm.SelectRowsByGroup(gcdsdDay, QStringLiteral("06-03-2024"), true);
    EXPECT_EQ(vm.GetCountSelected(), 3);
    vm.SelectRowsByGroup(gcdsdDay, QStringLiteral("06-03-2024"), false);
    EXPECT_EQ(vm.GetCountSelected(), 0);
    vm.SelectRowsByGroup(gcdsdPeriodicProd, QStringLiteral("P1 - Água"), true);
    // All five lines have the same product, so the group covers the whole list. The tick goes in
    // under one periodic grouping and comes off under the other, which works only if both read the
    // group text in the same way.
    EXPECT_EQ(vm.GetCountSelected(), 5);
    vm.SelectRowsByGroup(gcdsdNoPeriodicProd, QStringLiteral("P1 - Água"), false);
    EXPECT_EQ(vm.GetCountSelected(), 0);
    // The summary counts lines: five lines of four documents; cents of each amount.
    const QVariantList summary = TDetailVM::SummaryOf(rows.List());
    EXPECT_EQ(summary.at(0).toInt(), 5);
    EXPECT_DOUBLE_EQ(summary.at(4).toDouble(), 0.60);
    // Every row ticked: the customers of four lines, once per line; e-mail
    // marketing to an empty address; the counter sale is nobody's.
    vm.SetAllSelected(true);
    EXPECT_EQ(vm.GetCountSelected(), 5);
    // Recipients is shared by the lists and takes the reading of a row as a function; this passes
    // the detail's own reading, given the row and the mailing type.
    const auto recipientOf = [](const TDBObject& aRow, int aType) { return TDetailVM::RecipientOf(aRow, aType); };
    const QList<TSendRecipient> mails = vm.Recipients(smtEmailMarketing, recipientOf);
    // Lines with customers 3, 1, 2 and 2. Customer 2 is listed twice because nothing here merges
    // repeated customers; the line with customer 0 is left out although it counts as ticked.
    ASSERT_EQ(mails.size(), 4);
    for (const TSendRecipient& r : mails) {
        EXPECT_TRUE(r.Contact.isEmpty());
        EXPECT_FALSE(r.ContactIsCellphone);
        EXPECT_NE(r.Id, 0);
    }
    const QList<TSendRecipient> sms = vm.Recipients(smtSms, recipientOf);
    ASSERT_EQ(sms.size(), 4);
    // Recipients keep the order of the rows: the first line belongs to customer 3, whose number
    // was built as 91000000 followed by 3.
    EXPECT_EQ(sms.first().Contact, QStringLiteral("910000003"));
    EXPECT_TRUE(sms.first().ContactIsCellphone);
    vm.Rows()->SetRows({});
}

// ---------------------------------------------------------------- payments rules

TEST(SalesListsRules, ThePaymentsOrderTotalAndRecipients) {
    TTestRows<TAccMovDetailedView> rows;
    // Adds one payment. Its id and the number in its description follow its position, and phone
    // and e-mail are the same for all, including the payment without a customer, so a missing
    // contact cannot be the reason for leaving that one out.
    auto add = [&](qint64 aEntity, const char* aName, const char* aMech, int aDay, double aCredit) {
        TAccMovDetailedView* m = rows.Add();
        m->SetId(qint32(rows.Owned.size()));
        m->SetDescription(QStringLiteral("FR C2/%1").arg(rows.Owned.size()));
        m->SetEntityId(qint32(aEntity));
        m->SetEntityName(QString::fromUtf8(aName));
        m->SetEntityCellPhone(QStringLiteral("96"));
        m->SetEntityEmail(QStringLiteral("a@b.pt"));
        m->SetPayMechDescription(QString::fromUtf8(aMech));
        m->SetMovement(TDateTime::EncodeDateTime(2024, 3, aDay));
        m->SetCredit(aCredit);
    };
    add(1, "Bruno", "Numerário", 2, 0.125);
    add(2, "agata", "multibanco", 9, 0.125);
    add(3, "Ágata", "Multibanco", 4, 0.125);
    add(0, "", "Numerário", 1, 10.0);
    QList<TDBObject*> list = rows.List();
    // The result tells whether the column has an order of its own. It must be true here, as the
    // list would otherwise be checked unsorted.
    ASSERT_TRUE(TPayMechVM::SortByColumn(list, QStringLiteral("EntityName")));
    QStringList names;
    for (const TDBObject* o : list) names << static_cast<const TAccMovDetailedView*>(o)->EntityName();
    // "agata" was added first but is dated the 9th, and "Ágata" the 4th. The two names fold to the
    // same text, so the date reverses the order they came in.
    EXPECT_EQ(names, (QStringList{"", QString::fromUtf8("Ágata"), "agata", "Bruno"}));  // equal names: the older payment first
    // A column without an order is reported by the return value, which lets a caller know that
    // this function has not done the sorting.
    EXPECT_FALSE(TPayMechVM::SortByColumn(list, QStringLiteral("Credit")));
    // Each amount rounded before it is added: 3 x 0.12 + 10 = 10.36 (not 10.38).
    const QVariantList summary = TPayMechVM::SummaryOf(rows.List());
    EXPECT_EQ(summary.at(0).toInt(), 4);
    EXPECT_DOUBLE_EQ(summary.at(1).toDouble(), 10.36);
    EXPECT_EQ(TPayMechVM::SelectedText(3), QStringLiteral("3 Contacto(s)"));
    // The link begins with a blank and carries the record's id as its href, so the document can be
    // found from the id and not from the text shown.
    EXPECT_TRUE(TPayMechVM::DocumentLink(5, QStringLiteral("FR C2/1")).startsWith(QStringLiteral(" <a href=\"5\">")));

    TPayMechVM vm;
    vm.Rows()->SetRows(rows.List());
    vm.SelectRowsByGroup(TPayMechVM::gcdspmdPayMech, QStringLiteral("Numerário"), true);
    // The method "Numerário" covers Bruno's payment and the one without a customer, so two are
    // ticked although just one of them can receive a message.
    EXPECT_EQ(vm.GetCountSelected(), 2);
    const auto recipientOf = [](const TDBObject& aRow, int aType) { return TPayMechVM::RecipientOf(aRow, aType); };
    EXPECT_EQ(vm.Recipients(smtSms, recipientOf).size(), 1);  // the row without a customer is counted, never a recipient
    // Without a grouping the group text does not matter: the whole list is ticked, on top of the
    // two rows that already were.
    vm.SelectRowsByGroup(TPayMechVM::gcdspmdNonGrouped, QString(), true);
    EXPECT_EQ(vm.GetCountSelected(), 4);
    EXPECT_EQ(vm.Recipients(smtEmailMarketing, recipientOf).size(), 3);
    vm.Rows()->SetRows({});
}

// ---------------------------------------------------------------- flows

class SalesListsFlow : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // The record is copied into the fixture's list, so a test can still read it after the
        // screen that sent it has changed its filters. The lambdas refer to the fixture, which
        // outlives the centre closed in TearDown.
        callbacks->DashboardCenterSalesOpenResume = [this](const TFrameFilterParams& p) { FResume << p; };
        callbacks->DashboardCenterSalesOpenDetail = [this](const TFrameFilterParams& p) { FDetail << p; };
        callbacks->DashboardCenterSalesOpenPayMech = [this](const TFrameFilterParams& p) { FPayMech << p; };
        FHost.DashboardCenter = callbacks;
        FHost.SetTitle = [](const QString&) {};
        FHost.FrameShortcut = [this](TDBObject* aRecord) {
            // Notes the id only when the record handed over is an invoice. Any other record leaves
            // the value as it was, and a test expecting a document then fails.
            if (auto* invoice = dynamic_cast<TInvoice*>(aRecord)) FOpenedDocument = invoice->Id();
        };
    }
    void TearDown() override {
        FCentre.reset();
        TDashboardsStandIn::TearDown();
    }
    // The centre's "Vendas" over the seed's last twelve months, every club.
    TFrameDashboardCenterSalesV2* OpenTab(bool aAnnual) {
        TFrameFilterParams p;
        p.TabIndex = 11;
        TScreenArgs args;
        args.SetParams(p);
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDashboardCenter"));
        EXPECT_TRUE(entry);
        // The function returns a value, so the fatal ASSERT macros cannot be used in it. It notes
        // the failure and returns null, which is why each caller checks the tab right afterwards.
        if (!entry) return nullptr;
        FCentre.reset(dynamic_cast<TFrameDashboardCenter*>(entry->Make(FHost, args)));
        FCentre->resize(1366, 900);
        FCentre->show();
        auto* tab = qobject_cast<TFrameDashboardCenterSalesV2*>(FCentre->TabFrame(TTabsDashboardCenter::tdSalesV2));
        EXPECT_NE(tab, nullptr);
        if (!tab) return nullptr;
        // The first load, started by opening the tab, has to end before the filters are changed,
        // so that its answer cannot arrive on top of the figures asked for below.
        EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
        const QDate today = TestNow().Date();
        tab->SetClub(TViewModelDashboardCenterSalesV2::AllClubs, QString());
        if (aAnnual) {
            tab->SetPeriodKind(TViewModelDashboardCenterSalesV2::TPeriodKind::Annual);
            // The first day of the month eleven months back, which with the current month makes
            // twelve: with today at 15-03-2024 the period runs from 01-04-2023 to 15-03-2024.
            tab->StartDate(true)->setDate(QDate(today.year(), today.month(), 1).addMonths(-11));
            tab->EndDate(true)->setDate(today);
            tab->btnRefreshAnnualClick();
        } else {
            tab->SetPeriodKind(TViewModelDashboardCenterSalesV2::TPeriodKind::Monthly);
            // The last complete month, so the result does not depend on how far the current one
            // has got: on 15-03-2024 this gives 01-02-2024, and the end date below gives
            // 29-02-2024.
            const QDate month = QDate(today.year(), today.month(), 1).addMonths(-1);
            tab->StartDate(false)->setDate(month);
            tab->EndDate(false)->setDate(month.addMonths(1).addDays(-1));
            tab->btnRefreshMonthlyClick();
        }
        // Wait for the refresh just asked for, so the caller gets a tab whose chart and tiles
        // already show the chosen period.
        EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
        return tab;
    }
    // A screen as the shell opens it for a request of the tab.
    template <typename TFrame>
    TFrame* OpenList(const TScreenRequest& aRequest) {
        return OpenScreen<TFrame>(aRequest.Screen.toLatin1().constData(), FHost, aRequest.Args, QSize(1366, 700));
    }
    // Total of a column in cents, rounding each row before adding, which is how the summaries
    // round as well. An empty list gives 0. The field must exist under that name in the model.
    static qint64 Gross(const TDashboardListViewModel& aVM, const QString& aField) {
        qint64 g = 0;
        const int field = aVM.Rows()->FieldIndex(aField);
        for (int r = 0; r < aVM.RowCount(); ++r) g += SalesCents(aVM.Rows()->Value(r, field).toDouble());
        return g;
    }
    // The summary is a model with a single row, so the field's name is enough to find a figure.
    static double SummaryValue(const TDashboardListViewModel& aVM, const QString& aField) {
        return aVM.Summary()->Value(0, aVM.Summary()->FieldIndex(aField)).toDouble();
    }

    TScreenHost FHost;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    // Requests in the order they were made. They pile up for the length of a test, so tests read
    // the last one or compare the size before and after a click.
    QList<TFrameFilterParams> FResume, FDetail, FPayMech;
    qint64 FOpenedDocument = 0;
};

// "Detalhado" of the clients' tile: every line of the year, its total the
// chart's; a document opens from its link; the ticked customers go to the
// SMS panel; a reload clears the ticks; an unticked column hides at the next load.
TEST_F(SalesListsFlow, TheTabsDetailListsEveryLineOfItsFigures) {
    TFrameDashboardCenterSalesV2* tab = OpenTab(true);
    ASSERT_NE(tab, nullptr);
    // Each bar is rounded by itself and the cents are added, so the chart and the list can be
    // compared exactly even if doubles would add up differently in another order.
    qint64 bars = 0;
    for (const SalesDashboardRules::TBar& b : tab->Graph()->Bars()) bars += SalesCents(b.Value);
    tab->Tile(TDashboardCenterSalesHeader::dcshSalesByClient)->btnMore()->click();
    ASSERT_EQ(FDetail.size(), 1);
    auto* f = OpenList<TFrameDashboardCenterSalesDetailV2>(TShellOpeners::SalesDetail(FDetail.back()));
    ASSERT_NE(f, nullptr);
    TDetailVM* vm = f->ViewModel();
    // A lower limit on the lines keeps the comparisons below from passing on a nearly empty list,
    // where the totals would agree without proving much.
    ASSERT_GE(vm->RowCount(), 120);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Detalhe de vendas"));
    EXPECT_EQ(f->cmbGroup->currentData().toString(), QStringLiteral("EntityNameGroup"));
    EXPECT_EQ(Gross(*vm, QStringLiteral("AmountTotal")), bars);
    EXPECT_EQ(SalesCents(SummaryValue(*vm, QStringLiteral("TotalAmount"))), bars);
    // The figure counts lines, whatever its field name suggests: a document with three lines adds
    // three.
    EXPECT_EQ(SummaryValue(*vm, QStringLiteral("CountDocument")), vm->RowCount());
    EXPECT_TRUE(f->IsGrouped());
    EXPECT_FALSE(f->AllGroupsOpen());  // groups start collapsed

    // Flat, then the document link of the first line.
    f->cmbGroup->setCurrentIndex(f->cmbGroup->findData(QStringLiteral("NoGroup")));
    // The new grouping takes effect with the results button, which loads again in the background.
    // The rows and the grouping may be read only once the tasks are done.
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->IsGrouped());
    f->grdData->ClickLink(0, QStringLiteral("DocumentNoLink"));
    // Row 0 is the first line of the flat order just loaded, and the click must hand over that
    // line's document id, not its line id or its number.
    EXPECT_EQ(FOpenedDocument, vm->Row(0)->DocumentId());

    // Every row ticked by the header box: the SMS panel lists their customers.
    f->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(vm->RowCount()));
    EXPECT_TRUE(f->btnSelected->isEnabled());
    f->btnSelected->click();
    f->lbiSendSms->click();
    EXPECT_TRUE(f->gplSendMailing->isVisible());
    // Counts lines with a customer, not different customers, as the panel gets one recipient per
    // line. Lines with customer 0 are ticked but get no message.
    int customers = 0;
    for (int r = 0; r < vm->RowCount(); ++r) customers += vm->Row(r)->EntityId() != 0 ? 1 : 0;
    if (auto* panel = dynamic_cast<TSendMailingPanel*>(f->SendMailingPanel())) {
        EXPECT_EQ(panel->Recipients().size(), customers);
        EXPECT_EQ(panel->MailingType(), int(smtSms));
    }
    f->gplSendMailing->hide();

    // "Cliente" unticked: shown until the next load, hidden after it; the reload clears the ticks.
    QCheckBox* client = f->findChild<QCheckBox*>(QStringLiteral("chkColumnEntityName"));
    ASSERT_NE(client, nullptr);
    QCheckBox* number = f->findChild<QCheckBox*>(QStringLiteral("chkColumnDocumentNoLink"));
    ASSERT_NE(number, nullptr);
    // The column with the document's link cannot be switched off; its box is there but disabled.
    EXPECT_FALSE(number->isEnabled());
    client->setChecked(false);
    const int field = vm->Rows()->FieldIndex(QStringLiteral("EntityName"));
    // Unticking the box must not touch the grid yet. The choice is read at the next load, so the
    // column disappears only after the results button below.
    EXPECT_TRUE(vm->Rows()->Field(field).Visible);
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(vm->Rows()->Field(field).Visible);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnSelected->isEnabled());
    EXPECT_EQ(vm->GetCountSelected(), 0);

    // A period that ends before it starts is refused before any call.
    f->deEndDate->setDate(f->deBeginDate->date().addDays(-1));
    f->mtvFilter->btnResults()->click();
    // The message alone is checked. The end date was set one day before the start, the smallest
    // step that breaks the rule, since equal dates are a valid period of one day.
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
}

// A bar of the monthly chart opens that day's lines; grouped by day, one
// day's group ticked twice.
TEST_F(SalesListsFlow, ABarOpensItsDaysLines) {
    TFrameDashboardCenterSalesV2* tab = OpenTab(false);
    ASSERT_NE(tab, nullptr);
    const QList<SalesDashboardRules::TBar>& bars = tab->Graph()->Bars();
    int bar = -1;
    // Looks for the first bar with sales, because days without any have a bar too, and clicking
    // one of those would open an empty list.
    for (int i = 0; i < bars.size() && bar < 0; ++i)
        if (bars.at(i).Value != 0) bar = i;
    ASSERT_GE(bar, 0) << "the seed sells every month";
    // Amount and day are copied before the click, so the later comparison does not depend on what
    // the chart holds by then.
    const qint64 value = SalesCents(bars.at(bar).Value);
    const QDate day = bars.at(bar).Day.Date();
    tab->Graph()->BarClick(bar);
    ASSERT_FALSE(FDetail.isEmpty());
    // Grouping 8 is the day, the same number that opens the detail on "DocumentDateDayGroup".
    EXPECT_EQ(FDetail.back().GroupColumnsDashboardSalesDetailId, 8);
    auto* f = OpenList<TFrameDashboardCenterSalesDetailV2>(TShellOpeners::SalesDetail(FDetail.back()));
    ASSERT_NE(f, nullptr);
    TDetailVM* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 0);
    for (int r = 0; r < vm->RowCount(); ++r) EXPECT_EQ(vm->Row(r)->DocumentDate().Date(), day);
    // The lines of the day have to add up to the bar exactly, to the cent.
    EXPECT_EQ(Gross(*vm, QStringLiteral("AmountTotal")), value);
    EXPECT_EQ(f->cmbGroup->currentData().toString(), QStringLiteral("DocumentDateDayGroup"));
    ASSERT_TRUE(f->IsGrouped());
    TGridGroupModel* groups = f->grdData->GroupModel();
    // All lines share one day, so there is one group, however many documents or hours it spans.
    ASSERT_EQ(groups->GroupCount(), 1);
    // The group's text ends in blanks added for the link, so it is trimmed before it is compared
    // with the plain date.
    EXPECT_EQ(groups->GroupText(0).trimmed(), day.toString(QStringLiteral("dd-MM-yyyy")));
    groups->SetGroupChecked(0, true);
    // Ticking the group must reach its lines and also the button's text. The second call takes all
    // of them off again, which leaves the count at 0 and not at an old value.
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(vm->RowCount()));
    groups->SetGroupChecked(0, false);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
}

// Every summary row opens the detail of its value, whose lines add up to
// the row; the detail record carries the period and club shown.
TEST_F(SalesListsFlow, ASummaryRowOpensTheDetailOfItsValue) {
    TFrameDashboardCenterSalesV2* tab = OpenTab(true);
    ASSERT_NE(tab, nullptr);
    const auto [begin, end] = tab->Period();
    // For each grouping the summary is opened anew over the same period, so a failure in one does
    // not carry its rows or filters into the next.
    for (int grouping : {2, 4, 6, 7, 9, 10, 11}) {
        SCOPED_TRACE(grouping);
        TFrameFilterParams p;
        p.StartDate = begin;
        p.EndDate = end;
        p.ClubId = -9999999;
        p.ClubName = QStringLiteral("Todos");
        p.GroupColumnsDashboardSalesDetailId = grouping;
        auto* resume = OpenList<TFrameDashboardCenterSalesResumeV2>(TShellOpeners::SalesResume(p));
        ASSERT_NE(resume, nullptr);
        TResumeVM* rvm = resume->ViewModel();
        // The checks below click the last row, so at least one is needed.
        ASSERT_GT(rvm->RowCount(), 0);
        EXPECT_EQ(SalesCents(SummaryValue(*rvm, QStringLiteral("AmountTotal"))), Gross(*rvm, QStringLiteral("AmountTotal")));
        // Another club picked but not applied: the record keeps the rows' club.
        resume->ViewModel()->SetClubEnumBinding(12345, QStringLiteral("Outro"));
        const int row = rvm->RowCount() - 1;
        // The list of requests grows with each pass of the loop, so the click is recognised by one
        // more entry and not by a fixed size.
        const int before = int(FDetail.size());
        resume->grdData->ClickLink(row, QStringLiteral("IdLink"));
        ASSERT_EQ(int(FDetail.size()), before + 1);
        // A reference into the list of requests. It holds as long as nothing is added to the list,
        // so no further link may be clicked before the last use of the record in this pass.
        const TFrameFilterParams& record = FDetail.back();
        EXPECT_EQ(record.ClubId, -9999999);
        EXPECT_EQ(record.GroupColumnsDashboardSalesDetailId, grouping);
        auto* detail = OpenList<TFrameDashboardCenterSalesDetailV2>(TShellOpeners::SalesDetail(record));
        ASSERT_NE(detail, nullptr);
        // Ties the two screens together: the lines found with the record's filters must give the
        // amount of the row it came from. A filter that is lost or too wide shows up here as a
        // larger sum.
        EXPECT_EQ(Gross(*detail->ViewModel(), QStringLiteral("AmountTotal")), SalesCents(rvm->Row(row)->AmountTotal()));
        if (grouping == 9) {
            EXPECT_EQ(record.StartDate.Date().day(), 1);
            // A month's row narrows the twelve months to its own. The end is the last millisecond
            // of the month: a start of 01-03-2024 gives 31-03-2024 23:59:59.999, so sales late on
            // the last day are included.
            EXPECT_EQ(record.EndDate, TDateTime::FromDate(record.StartDate.Date().addMonths(1)).AddMs(-1));
        }
    }
}

// The payments of the tab's ranking: grouped by method, the total of the
// ranking; flat with "Não Agrupar"; a document opens from its link.
TEST_F(SalesListsFlow, ThePaymentRankingOpensItsMovements) {
    TFrameDashboardCenterSalesV2* tab = OpenTab(true);
    ASSERT_NE(tab, nullptr);
    const auto [begin, end] = tab->Period();
    TDBClientSalesReport client;
    // Asks the server for the ranking directly, with the period and company of the tab and all
    // clubs, to have figures that do not come through the screens being checked.
    const auto ranking = client.GetTopPayMech(begin, end, -9999999, qint32(TSysVarSettingsVantor::GetInstance().CompanyId()));
    ASSERT_FALSE(ranking->IsEmpty());
    qint64 ranked = 0;
    for (const TTopSalesReportView* r : *ranking) ranked += SalesCents(r->AmountTotal());
    tab->TopByPayMech()->btnMore()->click();
    ASSERT_EQ(FPayMech.size(), 1);
    auto* f = OpenList<TFrameDashboardCenterSalesPayMech>(TShellOpeners::SalesPayMech(FPayMech.back()));
    ASSERT_NE(f, nullptr);
    TPayMechVM* vm = f->ViewModel();
    EXPECT_EQ(SalesCents(SummaryValue(*vm, QStringLiteral("Total"))), ranked);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("0 Contacto(s)"));
    EXPECT_TRUE(f->IsGrouped());
    // The methods' names serve only the failure message below, where they stand next to the groups
    // found so that a missing or doubled one can be spotted.
    QStringList mechanisms;
    for (const TTopSalesReportView* r : *ranking) mechanisms << r->PayMechDesc();
    QStringList groups;
    for (int g = 0; g < f->grdData->GroupModel()->GroupCount(); ++g) groups << f->grdData->GroupModel()->GroupText(g);
    // One group for each method in the ranking. Fewer would mean payments missing or methods run
    // together, more that one method was split.
    EXPECT_EQ(groups.size(), ranking->Count()) << groups.join(QLatin1Char('|')).toStdString() << " / " << mechanisms.join(QLatin1Char('|')).toStdString();
    // While the list is grouped by method its column is hidden, because the group's heading
    // already shows it; in the flat list further down it has to come back.
    EXPECT_FALSE(vm->Rows()->Field(vm->Rows()->FieldIndex(QStringLiteral("PayMechDescription"))).Visible);
    f->grdData->GroupModel()->SetGroupChecked(0, true);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("%1 Contacto(s)").arg(vm->GetCountSelected()));
    // Without this the text comparison above would also hold for a group that ticked nothing, as
    // both sides would say 0.
    EXPECT_GT(vm->GetCountSelected(), 0);

    // The grouping is set on the view model and not through the screen's box, so it counts only
    // from the next load, which the button starts.
    vm->SetGroupEnumBinding(TPayMechVM::gcdspmdNonGrouped);
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->IsGrouped());
    // The group ticked before the reload must not leave its ticks behind on the new rows.
    EXPECT_EQ(vm->GetCountSelected(), 0);
    EXPECT_TRUE(vm->Rows()->Field(vm->Rows()->FieldIndex(QStringLiteral("PayMechDescription"))).Visible);
    f->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(FOpenedDocument, vm->Row(0)->Id());
    // The noted id starts at 0, so this rules out that the comparison above held merely because no
    // document was opened and the row's id was 0 too.
    EXPECT_GT(FOpenedDocument, 0);

    // A period without payments: an empty, disabled list and zeros.
    f->deBeginDate->setDate(QDate(2001, 1, 1));
    f->deEndDate->setDate(QDate(2001, 1, 31));
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(vm->RowCount(), 0);
    // With no rows the grid is disabled, not just empty, and the button for the ticked contacts
    // with it. The summary still has its row, with a total of 0.
    EXPECT_FALSE(f->grdData->isEnabled());
    EXPECT_EQ(SummaryValue(*vm, QStringLiteral("Total")), 0.0);
    EXPECT_FALSE(f->btnSelected->isEnabled());
}

}  // namespace
