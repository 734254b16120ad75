// The inventory's files and the drink machine's card list, without a
// server: CSV 1.02 and 2.01 (quoting, half to even, the header alone), texts
// with accents, ";", quotes and line breaks read back through a CSV reader,
// the XML's fields, and the card list's reading and writing.

#include "CSVData.h"
#include "DB.Schema.Views.h"
#include "Stock.InventoryFile.h"
#include "Sys.DelimitedList.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.AuthorizedUserQuiv.h"
#include "ViewModel.Inventory.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using StockFiles::TLine;

// Compares the stock file writers' output with literal bytes, then reads it back through separate
// readers, so that both the exact format and its meaning are held. The helper here builds the rows
// for the CSV, read-back and XML tests; the closing value defaults to 0. Writers in StockFiles
// take the decimal separator as an argument, while the view model's wrapper works from inventory
// rows and the global format settings. The last two tests cover the card list: first its delimited
// text in both directions, then the view model that keeps the list and stores it as that text.
TLine InvFileLine(const char* aCategory, const char* aCode, const char* aName, double aQty, const char* aUnit, double aValue = 0) {
    TLine l;
    l.Category = QString::fromUtf8(aCategory);
    l.Code = QString::fromUtf8(aCode);
    l.Description = QString::fromUtf8(aName);
    l.Quantity = aQty;
    l.Unit = QString::fromUtf8(aUnit);
    l.Value = aValue;
    return l;
}

// Both headers carry their own CRLF, so an expected file is the header plus its lines, and an
// empty inventory equals the constant exactly.
const QByteArray kInvFileHeader102 = "ProductCategory;ProductCode;ProductDescription;ProductNumberCode;ClosingStockQuantity;UnitOfMeasure\r\n";
const QByteArray kInvFileHeader201 =
    "ProductCategory;ProductCode;ProductDescription;ProductNumberCode;ClosingStockQuantity;UnitOfMeasure;ClosingStockValue\r\n";

TEST(InventoryFiles, Csv102And201Lines) {
    // Each row brings one edge: a decimal quantity, a separator in the name, quotes with a
    // negative quantity, and inner and trailing blanks with a zero.
    const QList<TLine> lines{InvFileLine("M", "AGUA50", "Água 50cl", 12.5, "UN", 2.75),
                             InvFileLine("M", "X1", "Barra; proteína", 3, "UN", 4.5),
                             InvFileLine("P", "X2", "Toalha \"grande\"", -1, "UN", -7),
                             InvFileLine("M", "X3", "Com  espaços ", 0, "KG", 0)};
    const QByteArray csv102 = StockFiles::Csv102(lines, u',');
    // The code fills two columns, ProductCode and ProductNumberCode. Quotes appear only where the
    // text needs them: the name with ";" gets them, the one with blanks stays bare and keeps its
    // blanks. 12.5 becomes "12,5" and 3 stays "3"; the values, such as 2.75, have no column in
    // 1.02.
    EXPECT_EQ(csv102, kInvFileHeader102 + QString::fromUtf8("M;AGUA50;Água 50cl;AGUA50;12,5;UN\r\n"
                                                     "M;X1;\"Barra; proteína\";X1;3;UN\r\n"
                                                     "P;X2;\"Toalha \"\"grande\"\"\";X2;-1;UN\r\n"
                                                     "M;X3;Com  espaços ;X3;0;KG\r\n")
                                          .toUtf8());
    const QByteArray csv201 = StockFiles::Csv201(lines.mid(0, 1), u'.');
    EXPECT_EQ(csv201, kInvFileHeader201 + QByteArray("M;AGUA50;") + QString::fromUtf8("Água").toUtf8() + " 50cl;AGUA50;12.5;UN;2.75\r\n");
    // A mark would stand before "ProductCategory" and become part of the first column's name for a
    // reader that does not expect it.
    EXPECT_FALSE(csv201.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
}

TEST(InventoryFiles, EmptyInventoryGivesTheHeaderOnly) {
    EXPECT_EQ(StockFiles::Csv102({}, u','), kInvFileHeader102);
    EXPECT_EQ(StockFiles::Csv201({}, u','), kInvFileHeader201);
    EXPECT_EQ(TViewModelInventory::Csv201({}, 1), kInvFileHeader201);
}

TEST(InventoryFiles, ClosingValueRoundsHalfToEvenByCostType) {
    // The type picks which cost is multiplied by the stock. 0.125 and 0.375 are exact in binary,
    // so they are true ties: 0.12 and 0.38 are the even neighbours, where rounding half up would
    // give 0.13 for the first. In the fourth case only the average gives 2 x 2.5 = 5. In the last,
    // 10 x 0.335 = 3.35 shows that the product is rounded and not the cost, since 10 x 0.34 would
    // be 3.4.
    struct TCase {
        double Stock, Last, Average, Standard;
        int Type;
        double Value;
    } cases[] = {
        {1, 0.125, 0, 0, StockFiles::cptLastCost, 0.12},     {1, 0, 0.375, 0, StockFiles::cptAverageCost, 0.38},
        {1, 0, 0, 0.125, StockFiles::cptStandardCost, 0.12}, {2, 1.5, 2.5, 3.5, StockFiles::cptAverageCost, 5},
        {-4, 1, 2, 3, StockFiles::cptStandardCost, -12},     {10, 0.335, 0, 0, StockFiles::cptLastCost, 3.35},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(StockFiles::ClosingStockValue(c.Stock, c.Last, c.Average, c.Standard, c.Type), c.Value)
            << c.Stock << " type " << c.Type;
    // Through the view model's writer, from inventory rows.
    TInventoryView row;
    row.SetProductCode(QStringLiteral("A"));
    row.SetDescription(QStringLiteral("A"));
    row.SetProductCategory(QStringLiteral("M"));
    row.SetUnitOfMeasure(QStringLiteral("UN"));
    // With a stock of 1 the closing value is the chosen cost itself, rounded.
    row.SetStock(1);
    row.SetLastCost(0.125);
    row.SetAverageCost(0.375);
    row.SetStandardCost(0.125);
    // This Csv201 takes no separator, so the point is put in force through the global settings;
    // the scope object has to live through the three calls below.
    TFormatSettings dot = TFormatSettings::Global();
    dot.DecimalSeparator = u'.';
    TFormatSettingsScope scope(dot);
    EXPECT_TRUE(TViewModelInventory::Csv201({&row}, 0).endsWith(";0.12\r\n"));
    EXPECT_TRUE(TViewModelInventory::Csv201({&row}, 1).endsWith(";0.38\r\n"));
    EXPECT_TRUE(TViewModelInventory::Csv201({&row}, 2).endsWith(";0.12\r\n"));
}

TEST(InventoryFiles, TextsReadBackThroughACsvReader) {
    const QList<TLine> lines{InvFileLine("M", "Ç1", "Pão de ló; \"caseiro\"", 2, "UN", 3),
                             InvFileLine("S;x", "L2", "Linha\r\nquebrada", 1, "Kg \"a\"", 1),
                             InvFileLine("A", "É3", "Açúcar mascavado", 0.5, "KG", 0.25)};
    TCSVData reader;
    reader.SetDelim(u';');
    reader.SetQuote(u'"');
    reader.LoadFromText(QString::fromUtf8(StockFiles::Csv201(lines, u',')));
    // The header and three lines. The line break inside the quoted "Linha quebrada" text must not
    // start a fifth row.
    ASSERT_EQ(reader.Rows(), 4);
    for (int i = 0; i < lines.size(); ++i) {
        // Row 0 is the header, hence i + 1. Column 4, the quantity, is left out because it comes
        // back as formatted text.
        EXPECT_EQ(reader.GetCell(i + 1, 0), lines[i].Category);
        EXPECT_EQ(reader.GetCell(i + 1, 1), lines[i].Code);
        EXPECT_EQ(reader.GetCell(i + 1, 2), lines[i].Description);
        EXPECT_EQ(reader.GetCell(i + 1, 3), lines[i].Code);
        EXPECT_EQ(reader.GetCell(i + 1, 5), lines[i].Unit);
    }
    EXPECT_EQ(reader.GetCell(3, 4), QStringLiteral("0,5"));
}

TEST(InventoryFiles, XmlHoldsThe201Fields) {
    const QList<TLine> lines{InvFileLine("M", "AGUA50", "Água & <gás>", 12.5, "UN", 2.75), InvFileLine("P", "X", "Ímã", -2, "KG", -1)};
    const QByteArray xml = StockFiles::InventoryXml(lines, QStringLiteral("500000000"), TDateTime::FromDate(2026, 3, 31), 1);
    EXPECT_FALSE(xml.startsWith("\xEF\xBB\xBF"));
    QXmlStreamReader r(xml);
    QList<QStringList> stock;
    QStringList header;
    QStringList current;
    // The flags tell whether an element is a field of a Stock line or of the Header; the elements
    // around them match neither and are passed over.
    bool inStock = false, inHeader = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("Stock")) {
                inStock = true;
                current.clear();
            } else if (r.name() == QLatin1String("Header")) {
                inHeader = true;
            } else if (inStock) {
                // readElementText consumes the field up to its end tag, so the end branch below
                // meets Stock and Header but not their fields.
                current << r.readElementText();
            } else if (inHeader) {
                // After readElementText the reader stands on the end tag of the same name, so
                // name() gives the same text whichever operand is evaluated first.
                header << r.name().toString() + QLatin1Char('=') + r.readElementText();
            }
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("Stock")) {
                stock << current;
                inStock = false;
            } else if (r.name() == QLatin1String("Header")) {
                inHeader = false;
            }
        }
    }
    // The loop also ends on malformed XML, so the error has to be ruled out before the collected
    // fields mean anything.
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(header, (QStringList{"FileVersion=2.01", "CompanyTaxID=500000000", "InventoryDate=2026-03-31", "CostPriceType=1"}));
    ASSERT_EQ(stock.size(), 2);
    EXPECT_EQ(stock[0], (QStringList{"M", "AGUA50", QString::fromUtf8("Água & <gás>"), "AGUA50", "12.5", "UN", "2.75"}));
    EXPECT_EQ(stock[1], (QStringList{"P", "X", QString::fromUtf8("Ímã"), "X", "-2", "KG", "-1"}));
}

TEST(InventoryFiles, SaveIsWholeOrRefused) {
    QTemporaryDir dir;
    QString error;
    // Empty content is refused before a file is created, and the reason comes back in error.
    EXPECT_FALSE(TViewModelInventory::SaveInventoryToFile(dir.filePath(QStringLiteral("a.csv")), error, {}));
    EXPECT_EQ(error, TViewModelInventory::EmptyFileError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.csv"))));
    error.clear();
    EXPECT_TRUE(TViewModelInventory::SaveInventoryToFile(dir.filePath(QStringLiteral("b.csv")), error, "x;y\r\n"));
    QFile f(dir.filePath(QStringLiteral("b.csv")));
    // Opened without the Text flag, so "\r\n" is compared as stored.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("x;y\r\n"));
    // Missing folders are not created; the save fails instead.
    EXPECT_FALSE(TViewModelInventory::SaveInventoryToFile(dir.filePath(QStringLiteral("no/such/c.csv")), error, "x"));
}

TEST(InventoryFiles, CardListReadAndWrite) {
    // Blanks around a card are trimmed, even inside quotes, and empty entries are dropped: " 123 ;
    // 456 ;;" gives two cards, not four. A doubled quote inside quotes stands for one.
    struct TCase {
        const char* Text;
        QStringList Cards;
    } reads[] = {
        {"", {}},
        {"123;456", {"123", "456"}},
        {" 123 ; 456 ;;", {"123", "456"}},
        {"\"QV 2001\";789", {"QV 2001", "789"}},          // a blank inside a number stays inside
        {"QV 2001;789", {"QV 2001", "789"}},              // also unquoted: only ";" separates
        {"\"a;b\";\"say \"\"hi\"\"\"", {"a;b", "say \"hi\""}},
        {"  \"  padded  \"  ", {"padded"}},
    };
    for (const TCase& c : reads) EXPECT_EQ(DelimitedList::Read(QString::fromUtf8(c.Text)), c.Cards) << c.Text;
    EXPECT_EQ(DelimitedList::Write({}), QString());
    // Write quotes a card that holds a blank, a ";" or a quote, although Read would take the one
    // with the blank unquoted too.
    EXPECT_EQ(DelimitedList::Write({"123", "QV 2001", "a;b", "q\"t"}), QStringLiteral("123;\"QV 2001\";\"a;b\";\"q\"\"t\""));
    // Cards are text, not numbers: the leading zeros have to survive, and twenty nines exceed a
    // 64-bit integer.
    const QStringList cards{"00012345", "QV 2001", "A;B", "x\"y", QString(20, u'9')};
    EXPECT_EQ(DelimitedList::Read(DelimitedList::Write(cards)), cards);
}

TEST(InventoryFiles, CardBoxRules) {
    using VM = TViewModelAuthorizedUserQuiv;
    EXPECT_FALSE(VM::CanAdd(QString()));
    EXPECT_FALSE(VM::CanAdd(QStringLiteral("   ")));
    EXPECT_TRUE(VM::CanAdd(QStringLiteral("  77  ")));
    EXPECT_TRUE(VM::CanAdd(QString(20, u'1')));
    EXPECT_FALSE(VM::CanAdd(QString(21, u'1')));
    VM vm;
    // The card is stored trimmed but in the case it was typed; only the comparison for repeats
    // ignores case.
    EXPECT_TRUE(vm.Add(QStringLiteral("  ab12 ")));
    EXPECT_FALSE(vm.Add(QStringLiteral("AB12"))) << "a repeat in another case";
    EXPECT_TRUE(vm.Add(QStringLiteral("QV 2001")));
    EXPECT_EQ(vm.Cards(), (QStringList{"ab12", "QV 2001"}));
    EXPECT_EQ(vm.KeyValue(), QStringLiteral("ab12;\"QV 2001\""));
    // Remove takes the row and the card expected there. Row 0 holds "ab12", so nothing is removed;
    // a row number that has gone stale cannot take out another card.
    EXPECT_FALSE(vm.Remove(0, QStringLiteral("QV 2001"))) << "the remembered row no longer holds it";
    EXPECT_TRUE(vm.Remove(1, QStringLiteral("QV 2001")));
    EXPECT_TRUE(vm.Remove(0, QStringLiteral("ab12")));
    EXPECT_EQ(vm.KeyValue(), QString()) << "an empty list stores an empty value";
    EXPECT_EQ(VM::CountText(2), QString::fromUtf8("2 Cartões"));
}

}  // namespace
