// The grid component: its list and group models (each run through the model
// tester), batches, sorting, check boxes, markup cells with links, column
// sizes from the fields, the frame's grid set-up, and the export to CSV and
// to a spreadsheet read back from the file.

#include "FrameworkTestUtil.h"
#include "Frame.h"
#include "Gallery.Texts.h"
#include "Grid.Export.h"
#include "Grid.ExportCheck.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.FormatSettings.h"
#include "Ui.Widgets.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QtMath>
#include <QXmlStreamReader>

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

using TTester = QAbstractItemModelTester;
// In fatal mode a broken model contract, such as a wrong parent or a row change without its
// signals, ends the run at the spot instead of leaving a warning in the log.
constexpr auto kGridFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// The field order is the contract of this file: Sel is 0, Code 1, Name 2, City 3 and Total 4, and
// many tests below use these numbers directly. The tags matter as much: Name is counted, City
// groups and Total is summed, so a changed tag moves the expected group and summary rows.
QList<TGridField> SaleFields() {
    return {
        {QStringLiteral("Sel"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check},
        {QStringLiteral("Code"), QStringLiteral("Código"), 90, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
        {QStringLiteral("Name"), QStringLiteral("Nome"), 200, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, true, gftCount},
        {QStringLiteral("City"), QStringLiteral("Cidade"), 120, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, true, gftGroup},
        {QStringLiteral("Total"), QStringLiteral("Valor"), 100, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number, true, gftSum},
    };
}

// Values stand in the order of SaleFields, starting with an unticked box. The single arg call
// fills both places of the markup, so Sale(3, ...) gives a link whose target is "3" and whose
// shown text is "C3"; tests tell the two apart by that C.
QVariantList Sale(int aId, const char* aName, const char* aCity, double aTotal) {
    return {false, QStringLiteral("<a href=\"%1\"><font color=\"#0070C0\"><b>C%1</b></font></a>").arg(aId),
            QString::fromUtf8(aName), QString::fromUtf8(aCity), aTotal};
}

// The two Lisboa sales are rows 0 and 2, with Porto between them, so grouping has to gather rows
// that do not touch. Lisboa adds up to 15.5 and the whole list to 20.25. The last name begins like
// a formula and its amount is negative, which the sorting and export tests rely on.
QList<QVariantList> Sales() {
    return {Sale(1, "Ana", "Lisboa", 10), Sale(2, "Bruno", "Porto", 7), Sale(3, "Carla", "Lisboa", 5.5),
            Sale(4, "=SOMA(A1)", "Évora", -2.25)};
}

// The sales in a grid aWidth wide and 400 high, shown.
struct TShownSales {
    explicit TShownSales(int aWidth) : Model(SaleFields()) {
        Model.SetRows(Sales());
        Grid.resize(aWidth, 400);
        Grid.SetGridModel(&Model);
        Grid.show();
    }
    // The model is declared before the grid because members are destroyed in reverse order: the
    // grid, which was handed a pointer to the model, goes first.
    TGridTableModel Model;
    TDataGrid Grid;
};

// One entry of a zip file (stored or deflated); empty when missing.
QByteArray ZipEntry(const QString& aFile, const QString& aName) {
    QFile f(aFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray zip = f.readAll();
    // Reads a little-endian number byte by byte. The cast to quint8 comes before the widening
    // because a plain char may be signed: the byte 0x90 would otherwise fill the upper bits with
    // ones. The bytes 34 12 give 0x1234.
    auto u16 = [&zip](qsizetype i) { return quint32(quint8(zip[i])) | quint32(quint8(zip[i + 1])) << 8; };
    auto u32 = [&](qsizetype i) { return u16(i) | u16(i + 2) << 16; };
    // The closing record of a zip takes at least 22 bytes and may be followed by a comment, so the
    // search starts at the last place it fits and walks backwards to its signature. A file shorter
    // than that starts below zero and falls through to the empty result.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && u32(end) != 0x06054b50) --end;
    if (end < 0) return {};
    // The closing record gives the offset of the central directory and the number of its entries;
    // the loop follows that count and gives up at the first entry that does not carry the
    // directory's signature.
    qsizetype at = u32(end + 16);
    for (quint32 n = u16(end + 10); n > 0; --n) {
        if (u32(at) != 0x02014b50) return {};
        // Sizes are taken from the central directory rather than from the entry's local header,
        // since a zip written as a stream may leave the local ones at zero and put them after the
        // data.
        const quint32 method = u16(at + 10), packed = u32(at + 20), size = u32(at + 24);
        const quint32 nameLength = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32), local = u32(at + 42);
        const QByteArray name = zip.mid(at + 46, nameLength);
        // The position moves on before the name is compared, so the continue below lands on the
        // next entry. An entry is 46 fixed bytes followed by its name, extra field and comment.
        at += 46 + nameLength + extra + comment;
        if (name != aName.toUtf8()) continue;
        // The local header repeats the name and has an extra field of its own, whose length may
        // differ from the directory's. The start of the data therefore has to be worked out from
        // the local lengths, after 30 fixed bytes.
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        if (method == 0) return zip.mid(data, size);
        // The buffer has exactly the unpacked size the directory states, which lets a single
        // inflate call finish the entry. Its contents are undefined until then, so it is handed
        // out only after the stream's end was reached.
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        z_stream s{};
        // Negative window bits tell zlib to expect raw deflate data: a zip entry has no zlib
        // header or checksum, and the default setting would reject it.
        if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return {};
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
        s.avail_in = packed;
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = size;
        // With Z_FINISH the call reports Z_STREAM_END only when the whole entry came out. Too
        // little input or a wrong size gives another code and an empty result; the stream is
        // released in both cases before the code is looked at.
        const int r = inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return r == Z_STREAM_END ? out : QByteArray();
    }
    return {};
}

// The cells of a spreadsheet's first sheet, as texts (numbers as "%g").
QList<QStringList> ReadXlsx(const QString& aFile) {
    // A missing part comes back as empty bytes, and the XML reader then stops at once with an
    // error. A file that is no spreadsheet therefore yields an empty list, which the size checks
    // in the tests catch.
    auto read = [&aFile](const QString& aName) { return ZipEntry(aFile, aName); };
    // Text cells hold an index into this list. The position of a string is the number of t
    // elements before it, which holds as long as a shared string consists of one t element and is
    // not split into formatted runs.
    QStringList shared;
    QXmlStreamReader strings(read(QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            shared << strings.readElementText();
    QList<QStringList> rows;
    QXmlStreamReader sheet(read(QStringLiteral("xl/worksheets/sheet1.xml")));
    // The type, row and column outlive the element they were read from: the reader meets the cell
    // first and its value element later, so the cell's attributes are kept here until the value
    // arrives.
    QString type;
    int row = -1;
    int column = 0;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement()) continue;
        if (sheet.name() == QLatin1String("row")) {
            // Row numbers in the sheet start at 1 and blank rows may be left out of it. The list
            // is filled up to the row's own number, so that a gap in the sheet remains a gap here
            // and the indexes keep matching the sheet.
            row = sheet.attributes().value(QLatin1String("r")).toInt() - 1;
            while (rows.size() <= row) rows << QStringList();
        } else if (sheet.name() == QLatin1String("c")) {
            type = sheet.attributes().value(QLatin1String("t")).toString();
            const QString ref = sheet.attributes().value(QLatin1String("r")).toString();
            // The letters of a reference are a number in base 26 whose digits run from A = 1 to Z
            // = 26. For "AB12" the loop gives 1, then 1 * 26 + 2 = 28, stops at the digit, and the
            // decrement below makes it the zero-based column 27.
            column = 0;
            for (QChar ch : ref) {
                if (!ch.isLetter()) break;
                column = column * 26 + (ch.unicode() - 'A' + 1);
            }
            --column;
        } else if (sheet.name() == QLatin1String("v")) {
            const QString v = sheet.readElementText();
            // Cells are padded up to the value's column. A cell without a value element adds
            // nothing, so a row ends at its last filled cell and can be shorter than the grid is
            // wide; the comparison in the export test pads it again for that reason.
            QStringList& cells = rows[row];
            while (cells.size() <= column) cells << QString();
            // Numbers are formatted with 15 significant digits, which gives 17 for 17.0 and hides
            // the noise of the binary form. An index outside the shared strings yields an empty
            // text instead of stopping the test.
            cells[column] = type == QLatin1String("s") ? shared.value(v.toInt()) : QString::number(v.toDouble(), 'g', 15);
        }
    }
    return rows;
}

// The raw XML is needed where ReadXlsx is not enough: it shows whether a cell was written as a
// formula element or as plain text.
QByteArray SheetXml(const QString& aFile) { return ZipEntry(aFile, QStringLiteral("xl/worksheets/sheet1.xml")); }

// Every text a popup shows.
QString PopupTexts(TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
    // findChildren goes through all levels below the popup and also returns hidden labels, so the
    // result tells what the popup holds, not what is visible. The tests search it for a title and
    // a message without depending on their order.
    QString all;
    for (QLabel* l : aFrame.Popup(aPopup)->findChildren<QLabel*>()) all += l->text() + QLatin1Char('\n');
    return all;
}

class GridExportTest : public ::testing::Test {
protected:
    // The save dialog is replaced through a static setter, so a replacement outlives the test that
    // made it. The replacements refer to locals of their tests, and leaving one in place would let
    // a later export call into variables that are gone.
    void TearDown() override { TGridExport::SetSaveDialog({}); }
    // The fixture is built anew for each test, so the files written here cannot meet those of
    // another test, and the folder is removed together with it.
    QTemporaryDir FDir;
};

}  // namespace

// --- Models ------------------------------------------------------------------------------

TEST(GridModel, HandsLongListsToTheViewABatchAtATime) {
    TGridTableModel model(SaleFields());
    // The tester is attached before the rows arrive, so it also follows the reset and each batch
    // inserted afterwards and compares the signals with the row counts.
    TTester tester(&model, kGridFatal);
    QList<QVariantList> rows;
    for (int i = 0; i < 2500; ++i) rows << Sale(i, "Nome", "Lisboa", i);
    model.SetRows(rows);
    // rowCount tells what the view has been given, not how long the list is. The expectations need
    // a batch of at most 1250 rows, because two batches have to fit in the 2500.
    EXPECT_EQ(model.rowCount(), TGridModel::BatchSize);
    EXPECT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 2 * TGridModel::BatchSize);
    model.FetchAll();
    EXPECT_EQ(model.rowCount(), 2500);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    // Emptying the list after everything was fetched has to take the fetched count back to zero as
    // well; a count left at 2500 would offer the view rows that no longer exist.
    model.SetRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

// Fields and columns are numbered apart: a field keeps its index when it is hidden, while the
// columns close up. With Code hidden, column 1 is Name, which is still field 2, and Total moves
// from column 4 to column 3; a hidden field has the column -1.
TEST(GridModel, ColumnsAreTheVisibleFieldsInTheirOrder) {
    TGridTableModel model(SaleFields());
    TTester tester(&model, kGridFatal);
    model.SetRows(Sales());
    EXPECT_EQ(model.columnCount(), 5);
    model.SetFieldVisible(QStringLiteral("Code"), false);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(model.FieldOfColumn(1), model.FieldIndex(QStringLiteral("Name")));
    EXPECT_EQ(model.ColumnOfField(model.FieldIndex(QStringLiteral("Code"))), -1);
    EXPECT_EQ(model.index(0, 3).data().toString(), TFormatSettings::FormatFloat(QStringLiteral("0.00"), 10));
    // An export writes the number as shown, with the number's format.
    EXPECT_EQ(model.index(0, 3).data(TGridRole::Export).value<TSheetNumber>(), (TSheetNumber{10.0, QStringLiteral("0.00"), {}, {}}));
}

TEST(GridModel, SortsNumbersByValueTextsWithoutAccentsAndMarkupByItsText) {
    // The first field gives just its name and takes the defaults for the rest. The three columns
    // hold one sample of each rule of comparison: accents and case, numbers, and markup.
    TGridTableModel model({{QStringLiteral("Text")},
                           {QStringLiteral("Number"), QString(), 80, Qt::AlignRight, TGridFieldKind::Number},
                           {QStringLiteral("Link"), QString(), 80, Qt::AlignLeft, TGridFieldKind::Html}});
    TTester tester(&model, kGridFatal);
    model.SetRows({{QStringLiteral("Bola"), 10, QStringLiteral("<b>c</b>")},
                   {QStringLiteral("Árvore"), 9, QStringLiteral("<b>a</b>")},
                   {QStringLiteral("anel"), 100, QStringLiteral("<b>b</b>")},
                   {QStringLiteral("arvore"), -1, QStringLiteral("<b>a</b>")}});
    // Reads a column through the model's indexes, hence in the sorted order, and asks for the raw
    // value so that the number format plays no part in the comparison.
    auto column = [&](int aColumn) {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r) out << model.index(r, aColumn).data(TGridRole::Value).toString();
        return out;
    };
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(column(0), (QStringList{"anel", "Árvore", "arvore", "Bola"}));  // equal keys keep their order
    // Compared as texts the numbers would come out as -1, 10, 100, 9. Only a comparison by value
    // puts 9 in front of 10.
    model.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(column(1), (QStringList{"-1", "9", "10", "100"}));
    model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(column(1), (QStringList{"100", "10", "9", "-1"}));
    // The markup sorts by the text it shows: a, a, b, c, which belong to Árvore, arvore, anel and
    // Bola. The two equal keys keep Árvore first.
    model.sort(2, Qt::AscendingOrder);
    EXPECT_EQ(column(0), (QStringList{"Árvore", "arvore", "anel", "Bola"}));
    // Sorting moves no source rows, it changes the mapping. Árvore was given as source row 1 and
    // is now shown at row 0, and the two functions are each other's inverse.
    EXPECT_EQ(model.SourceRow(0), 1);
    EXPECT_EQ(model.ModelRow(1), 0);
}

// The groups come in the order in which their cities first appear in the rows: Lisboa, Porto,
// Évora, and not in the order of the alphabet. Data rows and the summary row are children of the
// group's first column.
TEST(GridModel, GroupsWithCountsAndSumsFromTheFieldTags) {
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TGridGroupModel groups(&model, {QStringLiteral("%d"), QStringLiteral("%.2f"), false, true, true, QString()});
    TTester tester(&groups, kGridFatal);
    ASSERT_EQ(groups.GroupField(), model.FieldIndex(QStringLiteral("City")));
    ASSERT_EQ(groups.rowCount(), 3);
    EXPECT_EQ(groups.index(0, 0).data().toString(), QStringLiteral("Lisboa (2)"));
    EXPECT_EQ(groups.index(1, 0).data().toString(), QStringLiteral("Porto (1)"));
    const QModelIndex lisboa = groups.index(0, 0);
    ASSERT_EQ(groups.rowCount(lisboa), 3);  // two sales and the summary row
    // Child 1 of Lisboa is source row 2: the Porto row between the two sales is skipped.
    EXPECT_EQ(groups.index(1, 2, lisboa).data().toString(), QStringLiteral("Carla"));
    const int nameColumn = model.ColumnOfField(model.FieldIndex(QStringLiteral("Name")));
    const int totalColumn = model.ColumnOfField(model.FieldIndex(QStringLiteral("Total")));
    // The summary row is the last child, after the two sales, and is told apart by its row kind.
    // The count stands under the counted field and the sum under the summed one: 10 + 5.5 is
    // written with two decimals and a comma.
    EXPECT_EQ(TGridRowKind(groups.index(2, 0, lisboa).data(TGridRole::RowKind).toInt()), TGridRowKind::Summary);
    EXPECT_EQ(groups.index(2, nameColumn, lisboa).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(groups.index(2, totalColumn, lisboa).data().toString(), QStringLiteral("15,50"));
    EXPECT_EQ(groups.SummaryText(2, model.FieldIndex(QStringLiteral("Total"))), QStringLiteral("-2,25"));
    // Check boxes pass through to the list.
    EXPECT_TRUE(groups.setData(groups.index(0, 0, lisboa), Qt::Checked, Qt::CheckStateRole));
    // A tick set through the group model has to land in the source rows, because the group model
    // keeps no ticks of its own. The summary row stands for no source row and so refuses one.
    EXPECT_EQ(model.CheckedCount(0), 1);
    EXPECT_FALSE(groups.setData(groups.index(2, 0, lisboa), Qt::Checked, Qt::CheckStateRole));

    // Merged: the totals on the group's own row, no summary rows.
    TGridGroupModel merged(&model, {QStringLiteral("%d"), QStringLiteral("%.2f"), true, true, false, QString()});
    TTester mergedTester(&merged, kGridFatal);
    EXPECT_EQ(merged.index(0, 0).data().toString(), QStringLiteral("Lisboa"));
    // With the totals merged into the group's row the children are the two sales alone, and the
    // sum is read from the top-level row in the same column as before.
    EXPECT_EQ(merged.rowCount(merged.index(0, 0)), 2);
    EXPECT_EQ(merged.index(0, totalColumn).data().toString(), QStringLiteral("15,50"));

    // A count format of the group's row: its caption, then the count.
    TGridGroupOptions counted;
    counted.GroupCountFormat = QStringLiteral("Nr. Tarefas: %g");
    // Several group models are laid over the same source here. They only read it, so each can show
    // the groups with its own options.
    TGridGroupModel withCount(&model, counted);
    EXPECT_EQ(withCount.index(0, 0).data().toString(), QStringLiteral("Lisboa  Nr. Tarefas: 2"));
    EXPECT_EQ(withCount.index(1, 0).data().toString(), QStringLiteral("Porto  Nr. Tarefas: 1"));
    // The options are changed after withCount was built, so a further group model is made from
    // them. It is a temporary, which lives until the end of the expression, and its text is read
    // within that expression.
    counted.ShowGroupCount = false;
    EXPECT_EQ(TGridGroupModel(&model, counted).index(0, 0).data().toString(), QStringLiteral("Lisboa"));
}

TEST(GridModel, MoneySumsAddWholeCentsSoATotalEqualsTheAmountsShown) {
    // Amounts of half a cent: shown (and summed) rounded half to even.
    QList<TGridField> fields{{QStringLiteral("Club"), QStringLiteral("Clube"), 100, Qt::AlignLeft, TGridFieldKind::Text, true, gftGroup},
                             {QStringLiteral("Amount"), QStringLiteral("Valor"), 100, Qt::AlignRight, TGridFieldKind::Number, true, gftSum},
                             {QStringLiteral("Raw"), QStringLiteral("Medida"), 100, Qt::AlignRight, TGridFieldKind::Number, true, gftSum}};
    // Amount and Raw hold the same values and differ in this flag alone, so the two columns show
    // what it does: 0.62 for Amount as a sum of rounded cents, 0.635 for Raw as a sum of the plain
    // values.
    fields[1].Money = true;
    TGridTableModel model(fields);
    model.SetRows({{QStringLiteral("Lisboa"), 0.105, 0.105}, {QStringLiteral("Lisboa"), 0.105, 0.105},
                   {QStringLiteral("Porto"), 0.125, 0.125}, {QStringLiteral("Porto"), 0.1, 0.1}, {QStringLiteral("Porto"), 0.2, 0.2}});
    TGridGroupModel groups(&model, {QString(), QStringLiteral("%.2f"), false, true, true, QString()});
    QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_DOUBLE_EQ(groups.GroupSum(0, 1), 0.20);          // 0.10 + 0.10, not 0.21
    EXPECT_DOUBLE_EQ(groups.GroupSum(1, 1), 0.42);          // 0.12 + 0.10 + 0.20
    // Group -1 stands for the whole list. Its money sum is 0.20 + 0.42, so the total of the list
    // also equals the sum of the totals shown above it.
    EXPECT_DOUBLE_EQ(groups.GroupSum(-1, 1), 0.62);
    EXPECT_EQ(groups.SummaryText(0, 1), QStringLiteral("0,20"));
    // A sum field that holds no money adds its values as they are.
    EXPECT_NEAR(groups.GroupSum(-1, 2), 0.635, 1e-12);
}

TEST(GridModel, AGroupsBoxTicksOrClearsEveryRowOfItsGroupOnly) {
    TGridTableModel model(SaleFields());
    // The extra sale makes Lisboa three rows, 0, 2 and 4 of the source. Three are needed to tell a
    // partly ticked group from an empty and a full one while Porto lies in between.
    model.SetRows(Sales() + QList<QVariantList>{Sale(5, "Duarte", "Lisboa", 1)});
    TGridGroupModel groups(&model, {QStringLiteral("%d"), QString(), true, true, false, QString()});
    TTester tester(&groups, kGridFatal);
    int changes = 0;
    // Counts the signals of the source model. The three changes below are one row, then the group,
    // then the group again, and the expected count of 3 means that a group's box reports once
    // however many rows it turns.
    QObject::connect(&model, &TGridModel::CheckChanged, [&changes] { ++changes; });
    // These plain indexes are used across the whole test. That works because ticking changes data
    // and not rows; a reset or a new sort in between would make them invalid.
    const QModelIndex lisboa = groups.index(0, 0);
    const QModelIndex porto = groups.index(1, 0);
    EXPECT_TRUE(groups.flags(lisboa) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(groups.flags(groups.index(0, 2)) & Qt::ItemIsUserCheckable) << "only the group's first cell";
    EXPECT_EQ(lisboa.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // One row of three ticked: the group shows it partly ticked.
    ASSERT_TRUE(groups.setData(groups.index(1, 0, lisboa), Qt::Checked, Qt::CheckStateRole));
    // The state of the group's box is derived from its rows: none ticked, some ticked, all ticked.
    // One of three gives the middle state.
    EXPECT_EQ(lisboa.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);

    ASSERT_TRUE(groups.setData(lisboa, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lisboa.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(porto.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The ticks live in the caller's rows: Ana, Carla and Duarte.
    QList<int> ticked;
    // RowCount and Value address the caller's rows in their own order, unlike rowCount and index,
    // which follow the fetched and sorted ones.
    for (int r = 0; r < model.RowCount(); ++r)
        if (model.Value(r, 0).toBool()) ticked << r;
    EXPECT_EQ(ticked, (QList<int>{0, 2, 4}));

    // Unticking the group clears the row ticked by hand at the start as well, since the box acts
    // on the rows and does not remember who ticked them.
    ASSERT_TRUE(groups.setData(lisboa, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(model.CheckedCount(0), 0);
    EXPECT_EQ(changes, 3);

    // A list without a check-box column has no group boxes.
    QList<TGridField> fields = SaleFields();
    // Dropping the first field moves the others up by one, so the row below has four values in
    // place of five.
    fields.removeFirst();
    TGridTableModel plain(fields);
    // The group model is created over an empty source and the rows follow, so it has to build its
    // groups when the source is reset.
    TGridGroupModel plainGroups(&plain, {});
    plain.SetRows({{QStringLiteral("c"), QStringLiteral("Ana"), QStringLiteral("Lisboa"), 1.0}});
    EXPECT_FALSE(plainGroups.index(0, 0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(plainGroups.setData(plainGroups.index(0, 0), Qt::Checked, Qt::CheckStateRole));
}

// Groups told apart by an id, as a text or as a number: two staff of one
// name stay two groups, however their rows come.
class TStaffRows : public TGridTableModel {
public:
    // The flag chooses between the two ways of keying, so the same rows can be grouped once by
    // text and once by number and must give the same groups.
    TStaffRows(QList<TGridField> aFields, bool aByNumber) : TGridTableModel(std::move(aFields)), FByNumber(aByNumber) {}
    // The key ignores the field asked for and reads cell 2, the id. The caption still comes from
    // the Staff column, which is why two groups can carry the same name.
    QString GroupKey(int aRow, int) const override { return Rows().at(aRow).at(2).toString(); }
    bool GroupsByNumber() const override { return FByNumber; }
    // Reads the same cell as GroupKey, as an integer. The two have to agree on which rows belong
    // together, or the grouping would depend on the flag.
    qint64 GroupNumber(int aRow, int) const override { return Rows().at(aRow).at(2).toLongLong(); }

private:
    bool FByNumber;
};

TEST(GridModel, GroupsFollowTheSourcesKeyNotTheirCaption) {
    for (const bool byNumber : {false, true}) {
        SCOPED_TRACE(byNumber ? "by number" : "by text");
        TStaffRows model({{QStringLiteral("Sel"), QString(), 40, Qt::AlignCenter, TGridFieldKind::Check},
                          {QStringLiteral("Staff"), QString(), 100, Qt::AlignLeft, TGridFieldKind::Text, true, gftGroup},
                          {QStringLiteral("StaffId"), QString(), 10, Qt::AlignLeft, TGridFieldKind::Text, false}},
                         byNumber);
        // Rui appears with the ids 7, 8, 7 and Ana twice with 0. That makes three groups of 2, 1
        // and 2 rows: the ids split the one name, and an id of 0 is a key like the others.
        model.SetRows({{false, QStringLiteral("Rui"), 7}, {false, QStringLiteral("Rui"), 8}, {false, QStringLiteral("Rui"), 7},
                       {false, QStringLiteral("Ana"), 0}, {false, QStringLiteral("Ana"), 0}});
        TGridGroupModel groups(&model, {});
        ASSERT_EQ(groups.GroupCount(), 3);
        EXPECT_EQ(groups.GroupRowCount(0), 2);
        EXPECT_EQ(groups.GroupRowCount(1), 1);
        EXPECT_EQ(groups.GroupRowCount(2), 2);
        // Group 1 is the Rui with id 8, which is source row 1 alone. A tick that went by the
        // caption would reach rows 0 and 2 as well.
        groups.SetGroupChecked(1, true);
        EXPECT_EQ(model.CheckedCount(0), 1);
        EXPECT_TRUE(model.Value(1, 0).toBool());
    }
}

TEST(GridModel, AHiddenGroupFieldIsSkippedAndWithoutOneTheTotalsCloseTheList) {
    QList<TGridField> fields = SaleFields();
    // The invisible field stands before City and carries the group tag too, so picking simply the
    // first tagged field would choose it and put all rows in one group.
    fields.insert(0, {QStringLiteral("Hidden"), QString(), 10, Qt::AlignLeft, TGridFieldKind::Text, false, gftGroup});
    TGridTableModel model(fields);
    QList<QVariantList> rows;
    // The rows get a value in front for the inserted field; without it each value would slide into
    // the field before its own.
    for (QVariantList r : Sales()) rows << (QVariantList{QStringLiteral("x")} + r);
    model.SetRows(rows);
    TGridGroupModel groups(&model, {QStringLiteral("%d"), QStringLiteral("Total: %.2f"), false, true, true, QString()});
    TTester tester(&groups, kGridFatal);
    EXPECT_EQ(groups.GroupField(), model.FieldIndex(QStringLiteral("City")));

    // The field is hidden while the group model is alive. It has to notice the change and fall
    // back to a flat list, with the field -1 and the totals as the last top-level row.
    model.SetFieldVisible(QStringLiteral("City"), false);
    ASSERT_EQ(groups.GroupField(), -1);
    ASSERT_EQ(groups.rowCount(), 5);  // four rows, then the totals
    const int totalColumn = model.ColumnOfField(model.FieldIndex(QStringLiteral("Total")));
    // The sum covers the whole list, 10 + 7 + 5.5 - 2.25 = 20.25, and the text around the
    // placeholder is kept. The column is looked up after the hiding, since City no longer takes
    // one.
    EXPECT_EQ(groups.index(4, totalColumn).data().toString(), QStringLiteral("Total: 20,25"));
    EXPECT_EQ(groups.index(4, model.ColumnOfField(model.FieldIndex(QStringLiteral("Name")))).data().toString(), QStringLiteral("4"));
}

TEST(GridModel, CalculationFormats) {
    struct TCase {
        const char* Format;
        double Value;
        const char* Text;
    };
    // The cases cover a plain integer, a fixed number of decimals, grouped thousands, text around
    // the placeholder, an escaped percent sign and a format without a placeholder, which comes
    // back as it is. 2.25 with one decimal gives 2,3: here a half is rounded up, not to the even
    // digit.
    for (const TCase& c : {TCase{"%d", 3, "3"}, TCase{"%.2f", 1234.5, "1234,50"}, TCase{"%n", 1234.5, "1 234,50"},
                           TCase{"Total: %.1f €", 2.25, "Total: 2,3 €"}, TCase{"%d%%", 40, "40%"}, TCase{"sem valor", 1, "sem valor"}})
        EXPECT_EQ(TGridGroupModel::FormatCalc(QString::fromUtf8(c.Format), c.Value), QString::fromUtf8(c.Text)) << c.Format;
}

// --- The view ---------------------------------------------------------------------------------

TEST(DataGrid, WidthsComeFromTheFieldsFitTheRoomAndTheStretchFieldTakesTheRest) {
    TShownSales shown(900);
    TGridTableModel& model = shown.Model;
    TDataGrid& grid = shown.Grid;
    // The widths are laid out by events that showing the grid sets off, so they are handled before
    // the sections are measured.
    QCoreApplication::processEvents();
    for (int c = 0; c < model.ColumnCount(); ++c)
        EXPECT_EQ(grid.header()->sectionSize(c), model.Field(model.FieldOfColumn(c)).Width) << c;
    // The fields ask for 40 + 90 + 200 + 120 + 100 = 550 px in a grid of 900. The rest goes to
    // Name, which is why its section must be wider than the 200 of its field.
    grid.SetStretchField(QStringLiteral("Name"));
    int total = 0;
    for (int c = 0; c < model.ColumnCount(); ++c) total += grid.header()->sectionSize(c);
    EXPECT_EQ(total, grid.viewport()->width()) << "the stretched column fills the width";
    EXPECT_GT(grid.header()->sectionSize(2), 200);
    // A width changed in the model reaches the header without an event being handled in between,
    // and it holds although another column stretches.
    model.SetFieldWidth(QStringLiteral("Total"), 150);
    EXPECT_EQ(grid.header()->sectionSize(4), 150);
    // Narrower than its fields: the columns give up room, the check box keeps its own, nothing scrolls.
    grid.resize(320, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    total = 0;
    for (int c = 0; c < model.ColumnCount(); ++c) total += grid.header()->sectionSize(c);
    EXPECT_EQ(total, grid.viewport()->width());
    EXPECT_EQ(grid.header()->sectionSize(0), 40);
    // A list of a file's own columns keeps their widths and scrolls to its last one.
    grid.SetColumnsFitRoom(false);
    // A scroll bar that appears changes the room of the viewport, and that can queue further
    // layout work. Several rounds let the grid come to rest before it is measured.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    const int last = model.ColumnCount() - 1;
    // With the bar at its maximum the right edge of the last column must lie inside the viewport.
    // A range that is too short would leave part of that column out of reach.
    EXPECT_LE(grid.header()->sectionViewportPosition(last) + grid.header()->sectionSize(last), grid.viewport()->width());
}

TEST(DataGrid, FittedWidthsShareTheRoomAboveEachColumnsLeast) {
    QFont bold;
    bold.setPixelSize(12);
    bold.setBold(true);
    // Measures the longest word of the caption "Nº de Créditos" in bold 12 px type. The field asks
    // for 30 px, so the column has to be raised above its field's width for the word to show.
    const int credits = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Créditos"));
    TGridField named(QStringLiteral("Name"), QStringLiteral("Nome"), 200);
    // With a least width of its own, Name may shrink from 200 to 150 and no further, whatever the
    // room.
    named.MinWidth = 150;
    const QList<TGridField> fields{{QStringLiteral("Sel"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check},
                                   named,
                                   {QStringLiteral("Credits"), QStringLiteral("Nº de Créditos"), 30},
                                   {QStringLiteral("Total"), QStringLiteral("Valor"), 130}};
    TGridTableModel model(fields);
    TDataGrid grid;
    grid.SetGridModel(&model);
    struct TCase {
        int Room;
        const char* Stretch;
        bool Scrolls;  // the least widths are more than the room
    };
    // The fields ask for 40 + 200 + 30 + 130 px, the third raised to its caption. A room of 1000
    // is plenty, 350 and 360 make the columns give way, and 200 is below the sum of the least
    // widths, as the first two alone keep 190 of it.
    for (const TCase& c : {TCase{1000, "", false}, TCase{1000, "Total", false}, TCase{350, "", false}, TCase{360, "Total", false},
                           TCase{200, "", true}}) {
        grid.SetStretchField(QString::fromLatin1(c.Stretch));
        // The widths are computed for the room passed in, so the grid is neither shown nor resized
        // for the cases.
        const QList<int> w = grid.FittedWidths(c.Room);
        ASSERT_EQ(w.size(), 4) << c.Room;
        int total = 0;
        for (int x : w) total += x;
        EXPECT_EQ(w[0], 40) << c.Room << ": a check box keeps its column";
        EXPECT_GE(w[1], 150) << c.Room << ": never below its least";
        EXPECT_GT(w[2], credits) << c.Room << ": never narrower than its caption's longest word";
        // Three outcomes are told apart. Below the least widths the columns overflow the room;
        // with room to spare and no stretch field they keep their fields' widths and leave the
        // rest empty; otherwise they add up to the room to the pixel, so rounding must not lose or
        // add one.
        if (c.Scrolls) {
            EXPECT_GT(total, c.Room) << c.Room;
        } else if (c.Room >= 40 + 200 + 130 + w[2] && !*c.Stretch) {
            EXPECT_EQ(w[3], 130) << c.Room << ": with room, the fields' widths";
        } else {
            EXPECT_EQ(total, c.Room) << c.Room << ": the room, no more, no less";
        }
    }
}

// A column narrower than its cells (a day in 50 px) takes the room its first
// rows need; short of room, the columns with room to spare give it up first.
TEST(DataGrid, ColumnsTakeTheRoomTheirCellsNeedBeforeAnyIsCut) {
    const QList<TGridField> fields{{QStringLiteral("Name"), QStringLiteral("Nome"), 120},
                                   {QStringLiteral("Day"), QStringLiteral("Dia"), 50},
                                   {QStringLiteral("Notes"), QStringLiteral("Notas"), 400}};
    TGridTableModel model(fields);
    model.SetRows({{QStringLiteral("Ana"), QStringLiteral("01-12-2025"), QStringLiteral("Sem notas")},
                   {QStringLiteral("Bruno"), QStringLiteral("31-12-2025"), QStringLiteral("Paga a mensalidade")}});
    TDataGrid grid;
    grid.resize(900, 300);
    grid.SetGridModel(&model);
    grid.SetStretchField(QStringLiteral("Notes"));
    grid.show();
    QCoreApplication::processEvents();
    // The need of a date cell is measured in the font the grid gives that cell, so the test holds
    // for whatever font the machine has.
    const QModelIndex day = grid.model()->index(0, 1);
    const int dayNeeds = grid.CellContentWidth(day, grid.CellFont(day));
    struct TCase {
        int Room;
        bool Scrolls;  // less room than the cells need in all
    };
    // The fields ask for 570 px in all. In a room of 900 the surplus goes to Notes; at 400 and 340
    // Notes has far more than its short texts need and gives way, while the date column grows
    // beyond its 50 px.
    for (const TCase& c : {TCase{900, false}, TCase{400, false}, TCase{340, false}, TCase{200, true}}) {
        const QList<int> w = grid.FittedWidths(c.Room);
        ASSERT_EQ(w.size(), 3);
        int total = 0;
        for (int x : w) total += x;
        // This holds for the room of 200 as well, where the list overflows: the 16 px set aside
        // from the column must still leave the measured width of the date.
        EXPECT_GE(w[1] - 16, dayNeeds) << c.Room << ": the day shows whole";
        if (!c.Scrolls) {
            EXPECT_EQ(total, c.Room) << c.Room << ": the room, no more, no less";
            continue;
        }
        // Too little room for every cell: the list scrolls sideways, the day keeps its field's width.
        EXPECT_GT(total, c.Room) << c.Room;
        EXPECT_GE(w[1], fields[1].Width) << c.Room;
    }
    // Laid out at the grid's own width, no cell of the day is cut.
    grid.resize(380, 300);
    // The same rule is checked once more on a real layout, where the scroll bar and the frame take
    // part, and not on computed widths alone.
    QCoreApplication::processEvents();
    for (int r = 0; r < grid.model()->rowCount(); ++r) EXPECT_FALSE(grid.CellElided(grid.model()->index(r, 1))) << r;
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

// A list with more columns than one line of the room holds: its text
// columns take two lines (the rows all grow alike) before any cell is cut;
// figures, dates and codes keep one line. A list that fits stays as it was.
TEST(DataGrid, AListTooWideForOneLineTakesTwoLinesBeforeAnyCellIsCut) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const QList<TGridField> fields{{QStringLiteral("Code"), QStringLiteral("Código"), 50, left, TGridFieldKind::Html},
                                   {QStringLiteral("Plan"), QStringLiteral("Plano"), 90},
                                   {QStringLiteral("Status"), QStringLiteral("Estado"), 60},
                                   {QStringLiteral("Amount"), QStringLiteral("Valor"), 50, right, TGridFieldKind::Text},
                                   {QStringLiteral("Day"), QStringLiteral("Dia"), 50, left, TGridFieldKind::Date}};
    TGridTableModel model(fields);
    // The samples are chosen for the rule of breaking: the first link is one word and may not
    // break, the second has two words, the plan's name and the status can be split at a space, and
    // the amount has a space inside a figure that must hold.
    model.SetRows({{QStringLiteral("<a href=\"395\">SPT395</a>"), QStringLiteral("Pack 10 sessões PT (Clube Centro)"),
                    QStringLiteral("Pendente / Em dívida"), QStringLiteral("1 157,10"), QDate(2026, 1, 7)},
                   {QStringLiteral("<a href=\"12\">SPT12 Avulso</a>"), QStringLiteral("Avulso"), QStringLiteral("Pago"), QStringLiteral("25,00"), QDate(2025, 12, 1)}});
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(1200, 300);
    grid.show();
    QCoreApplication::processEvents();
    // What the cells need on one line, measured on the fitting list.
    ASSERT_EQ(grid.RowLines(), 1);
    // Kept until the end of the test, where the widths after shrinking and growing back must be
    // the same as these: the layout may depend on the room, not on the widths the grid had before.
    const QList<int> roomy = grid.FittedWidths(grid.viewport()->width());
    int oneLine = 0;
    for (int c = 0; c < model.ColumnCount(); ++c) {
        int need = 0;
        for (int r = 0; r < grid.model()->rowCount(); ++r) {
            const QModelIndex i = grid.model()->index(r, c);
            // The widest cell of a column counts, with 17 px added to its content. The sum over
            // the columns is the width at which the list just fits on one line, and the cases are
            // placed around it.
            need = std::max(need, grid.CellContentWidth(i, grid.CellFont(i)) + 17);
        }
        oneLine += need;
    }
    // What the columns take short of room (two lines, none below its field's
    // width): far less than one line needs.
    int least = 0;
    // No set of columns fits into 10 px, so the result is the least the columns accept.
    for (const int w : grid.FittedWidths(10)) least += w;
    // Secures the cases below: the narrowest width meant to fit without scrolling, oneLine - 140,
    // has to stay more than 20 px above that least. With fonts where it does not, the test stops
    // here and not at a puzzling scroll bar.
    ASSERT_LT(least + 20, oneLine - 140);
    struct TCase {
        int Width;
        int Lines;
        bool Scrolls;  // too little room even for two lines: the list scrolls sideways
    };
    // The widths fall from case to case on the same grid: a little above the one-line need gives
    // one line, below it two lines without a scroll bar, and 150 px is too little even for two, so
    // the bar appears while the rows keep their two lines.
    for (const TCase& t : {TCase{oneLine + 20, 1, false}, TCase{oneLine - 60, 2, false}, TCase{oneLine - 140, 2, false},
                           TCase{150, 2, true}}) {
        grid.resize(t.Width, 300);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(grid.RowLines(), t.Lines) << t.Width;
        EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), t.Scrolls) << t.Width;
        // Uniform rows: every row of the list as high as the first.
        const int height = grid.visualRect(grid.model()->index(0, 0)).height();
        EXPECT_EQ(height, grid.ShownRowHeight()) << t.Width;
        EXPECT_EQ(grid.visualRect(grid.model()->index(1, 0)).height(), height) << t.Width;
        if (t.Lines == 1) {
            EXPECT_EQ(height, 40) << t.Width;
        } else {
            EXPECT_GT(height, 2 * QFontMetrics(grid.CellFont(grid.model()->index(0, 1))).lineSpacing()) << t.Width;
        }
        // The gallery's own check finds every cell whole.
        QStringList cut;
        // Captions are reported by the same check; the filter keeps the findings about cells,
        // which are what this test is about.
        for (const TShownText& found : TGalleryTexts::CutTexts(&grid))
            if (found.Widget.contains(QLatin1String(" cell "))) cut << found.Widget + QLatin1Char(' ') + found.Text;
        EXPECT_TRUE(cut.isEmpty()) << t.Width << ": " << cut.join(QLatin1String("; ")).toStdString();
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            for (int c = 0; c < model.ColumnCount(); ++c) EXPECT_FALSE(grid.CellElided(grid.model()->index(r, c))) << t.Width << " " << r << "," << c;
        // A figure, a date and a code stay on one line (a link's code is never
        // broken inside); so does a text that has room for it.
        for (const int c : {0, 3, 4}) {
            EXPECT_FALSE(grid.ColumnWraps(c) && c != 0) << c;
            const QModelIndex i = grid.model()->index(0, c);
            // A cell shown at its full content width has not been broken, and the next check makes
            // sure that this width also fits in the room of its cell.
            EXPECT_EQ(grid.CellShownWidth(i, grid.CellFont(i)), grid.CellContentWidth(i, grid.CellFont(i))) << t.Width << " column " << c;
            EXPECT_LE(grid.CellContentWidth(i, grid.CellFont(i)), grid.CellTextRoom(i)) << t.Width << " column " << c;
        }
        // A link of two words may take two lines.
        const QModelIndex link = grid.model()->index(1, 0);
        if (t.Lines == 2) {
            EXPECT_LT(grid.CellShownWidth(link, grid.CellFont(link)), grid.CellContentWidth(link, grid.CellFont(link))) << t.Width;
        }
    }
    // Back to room for one line: the widths the fitting list had.
    grid.resize(1200, 300);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(grid.RowLines(), 1);
    EXPECT_EQ(grid.FittedWidths(grid.viewport()->width()), roomy);
}

// The grid keeps what it measured of its rows between fits; a cell changed
// in place is measured again at the next one.
class TEditedNotes : public TGridModel {
public:
    using TGridModel::TGridModel;
    // The texts are open to the test, which can change one without the model announcing it. The
    // change becomes known to the grid through RowsChanged alone.
    QStringList Texts;
    int RowCount() const override { return int(Texts.size()); }
    // The field is ignored because this model is used with a single column.
    QVariant Value(int aRow, int) const override { return Texts.at(aRow); }
};

TEST(DataGrid, ACellChangedInPlaceIsMeasuredAgainAtTheNextFit) {
    TEditedNotes model({{QStringLiteral("Note"), QStringLiteral("Nota"), 60}});
    model.Texts = {QStringLiteral("Curto"), QStringLiteral("Breve")};
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(900, 300);
    grid.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // A room of 2000 px sets no limit here, so the width follows from the field and the measured
    // cells. Asking twice must give the same answer, the second time from what was kept.
    const int before = grid.FittedWidths(2000).at(0);
    EXPECT_EQ(grid.FittedWidths(2000).at(0), before);
    model.Texts[1] = QStringLiteral("Uma nota bastante mais comprida do que as outras");
    // The announcement is what makes the kept measurement of row 1 stale. The row count is
    // unchanged, so the grid could not tell from the number of rows that something is different.
    model.RowsChanged(1, 1);
    EXPECT_GT(grid.FittedWidths(2000).at(0), before);
}

// A caption given after the rows (a label that depends on the filter)
// takes its room at once: shown whole, in one list or another.
TEST(DataGrid, ACaptionSetLaterKeepsItsRoom) {
    TGridTableModel model({{QStringLiteral("Name"), QStringLiteral("Nome"), 200},
                           {QStringLiteral("Amount"), QStringLiteral("Valor"), 40, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number}});
    model.SetRows({{QStringLiteral("Ana"), 12.5}});
    // Both layouts are tried, each with a new grid over the same model: fitted to the room, and at
    // the fields' own widths, where Amount has just 40 px.
    for (const bool fitRoom : {true, false}) {
        SCOPED_TRACE(fitRoom ? "fitted to the room" : "at the fields' widths");
        TDataGrid grid;
        grid.SetGridModel(&model);
        grid.SetColumnsFitRoom(fitRoom);
        grid.resize(600, 300);
        grid.show();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        model.SetFieldLabel(QStringLiteral("Amount"), QStringLiteral("Valor pago (EUR)"));
        // Name gets the caption it already has. This second change must not take back the room the
        // first one gave to the Amount column.
        model.SetFieldLabel(QStringLiteral("Name"), QStringLiteral("Nome"));
        EXPECT_TRUE(grid.Header()->CaptionFits(1)) << grid.Header()->sectionSize(1);
        // The model is shared by both passes, so the short caption is restored; otherwise the
        // second grid would start with the long one and not test a later change.
        model.SetFieldLabel(QStringLiteral("Amount"), QStringLiteral("Valor"));
    }
}

// A text that takes two lines is as wide as its best break: the one found
// by halving is the one trying every break finds, whatever the words.
TEST(DataGrid, ATextInTwoLinesIsAsWideAsItsBestBreak) {
    // The texts cover the awkward breaks: many words, two words, a figure with a space inside,
    // runs of several spaces, no space at all, and words of similar length.
    const QStringList texts{QStringLiteral("Ligou a pedir o plano anual com desconto de estudante e voltará a ligar na segunda-feira de manhã"),
                            QStringLiteral("Aula experimental"), QStringLiteral("Pagamento de 1 157,10 em atraso desde março"),
                            QStringLiteral("Uma  palavra   com espaços   seguidos no meio do texto"), QStringLiteral("Sem-espaços"),
                            QStringLiteral("Quatro palavras bem compridas")};
    TGridTableModel model({{QStringLiteral("Note"), QStringLiteral("Nota"), 80}});
    QList<QVariantList> rows;
    for (const QString& t : texts) rows << QVariantList{t};
    model.SetRows(rows);
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(260, 400);
    grid.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The comparison makes sense only when the grid uses two lines. The long first text in 260 px
    // brings that about.
    ASSERT_EQ(grid.RowLines(), 2);
    for (int r = 0; r < texts.size(); ++r) {
        const QModelIndex i = grid.model()->index(r, 0);
        const QFontMetrics metrics(grid.CellFont(i));
        const QString& text = texts.at(r);
        // The reference result is found by brute force. It starts with the unbroken text, so a
        // text without a space keeps its full width.
        int best = metrics.horizontalAdvance(text);
        for (qsizetype at = 1; at < text.size(); ++at) {
            // A break is tried at the first space of a run. The others in the run would give the
            // same two lines, because the second part is trimmed, with needless blanks at the end
            // of the first.
            if (text[at] != QLatin1Char(' ') || text[at - 1] == QLatin1Char(' ')) continue;
            if (text.mid(at - 1, 5) == QLatin1String("1 157")) continue;  // never inside a figure
            // Two lines are as wide as the longer of them. The smallest such value over all breaks
            // is the best one, and the grid's quicker search must reach exactly the same pixel
            // count.
            best = std::min(best, std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at).trimmed())));
        }
        EXPECT_EQ(grid.CellShownWidth(i, grid.CellFont(i)), best) << text.toStdString();
    }
    // Markup: the narrowest layout of two lines at most, as trying every width finds it.
    const QStringList marked{QStringLiteral("<a href=\"12\">S00012</a> Ana Maria Silva Ferreira"),
                             QStringLiteral("<b>Pendente</b> desde o dia dois de março de 2026"),
                             QStringLiteral("<a href=\"x\">Uma ligação com várias palavras</a>"), QStringLiteral("<i>Curto</i>")};
    TGridTableModel htmlModel({{QStringLiteral("Note"), QStringLiteral("Nota"), 80, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html}});
    rows.clear();
    for (const QString& t : marked) rows << QVariantList{t};
    htmlModel.SetRows(rows);
    // The same grid is given the markup model, so its columns and measurements are replaced by
    // those of the new rows.
    grid.SetGridModel(&htmlModel);
    grid.resize(160, 400);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(grid.RowLines(), 2);
    for (int r = 0; r < marked.size(); ++r) {
        const QModelIndex i = grid.model()->index(r, 0);
        // The document is set up to measure nothing but the text: the cell's font, no margin, and
        // breaks between words only. A margin or a break inside a word would make the reference
        // narrower or wider than the rule allows.
        QTextDocument doc;
        doc.setDefaultFont(grid.CellFont(i));
        doc.setDocumentMargin(0);
        QTextOption option = doc.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        doc.setDefaultTextOption(option);
        doc.setHtml(marked.at(r));
        // With no text width set the document stays on one line, which gives both the height of a
        // line and the full width.
        const qreal oneLine = doc.size().height();
        const int whole = qCeil(doc.idealWidth());
        int narrowest = whole;
        // Widths are tried upwards pixel by pixel, so the first that passes is the narrowest. It
        // has to fit in two line heights, with a pixel for rounding, and its ideal width must not
        // exceed it; otherwise a long word is sticking out.
        for (int w = 1; w < whole; ++w) {
            doc.setTextWidth(w);
            if (doc.size().height() <= 2 * oneLine + 1 && doc.idealWidth() <= w) {
                narrowest = std::min(whole, qCeil(doc.idealWidth()));
                break;
            }
        }
        EXPECT_EQ(grid.CellShownWidth(i, grid.CellFont(i)), narrowest) << marked.at(r).toStdString();
    }
}

// The totals row of a list: a count wider than its narrow column runs on
// over the empty cells after it instead of being cut.
TEST(DataGrid, ASummaryTextTakesTheEmptyCellsAfterIt) {
    const QList<TGridField> fields{{QStringLiteral("Sel"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check},
                                   {QStringLiteral("Code"), QStringLiteral("Cód."), 30, Qt::AlignLeft | Qt::AlignVCenter,
                                    TGridFieldKind::Text, true, gftCount},
                                   {QStringLiteral("Name"), QStringLiteral("Nome"), 200},
                                   {QStringLiteral("Total"), QStringLiteral("Valor"), 100, Qt::AlignRight | Qt::AlignVCenter,
                                    TGridFieldKind::Number, true, gftSum}};
    TGridTableModel model(fields);
    TDataGrid grid;
    grid.SetGridModel(&model);
    TGridGroupOptions options;
    // The caption in the count format makes the text much wider than the 30 px of the Code column,
    // which is what forces it to run on.
    options.CountFormat = QStringLiteral("Nr. Registos: %g");
    options.SumFormat = QStringLiteral("%.2f");
    grid.SetGrouping(options);
    // Less room than the fields ask for: the count's column gives up its share.
    grid.resize(230, 300);
    grid.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.model()->rowCount(), 1) << "an empty list shows its totals row";
    // There are no data rows, so the totals are the single top-level row. Its cells are count, an
    // empty one under Name, and the sum.
    const QModelIndex count = grid.model()->index(0, 1), name = grid.model()->index(0, 2), total = grid.model()->index(0, 3);
    ASSERT_EQ(TGridRowKind(count.data(TGridRole::RowKind).toInt()), TGridRowKind::Summary);
    ASSERT_TRUE(count.data().toString().startsWith(QLatin1String("Nr. Registos"))) << count.data().toString().toStdString();
    // Checks the premise first: if the column were wide enough for the count, the expectations
    // that follow would pass without anything running on.
    EXPECT_LT(grid.header()->sectionSize(1) - 16, grid.CellContentWidth(count, grid.CellFont(count))) << "the count's own column is narrower";
    EXPECT_FALSE(grid.CellElided(count));
    // The owner of a cell is the cell whose text is drawn there. The count reaches over the empty
    // Name cell and stops at the sum, which has a text of its own, and it does not reach to the
    // left.
    EXPECT_EQ(grid.SummaryTextOwner(name), count) << "the empty cell after it shows the count";
    EXPECT_EQ(grid.SummaryTextOwner(total), total) << "the sum keeps its own cell";
    EXPECT_EQ(grid.SummaryTextOwner(grid.model()->index(0, 0)), grid.model()->index(0, 0)) << "nothing runs into the check box";
    QStringList cut;
    for (const TShownText& found : TGalleryTexts::CutTexts(&grid)) cut << found.Widget + QLatin1Char(' ') + found.Text;
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1String("; ")).toStdString();
}

TEST(DataGrid, HeaderClicksSortTheModelOrGoToTheOwner) {
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TDataGrid grid;
    grid.SetGridModel(&model);
    // The same click is made before and after sorting is allowed. Before, it must leave the sort
    // field at -1, which means unsorted.
    grid.ClickHeader(2);
    EXPECT_EQ(model.SortField(), -1) << "sorting is off until asked for";
    grid.SetSortEnabled(true);
    grid.ClickHeader(2);
    // The first click sorts upwards, and the equals sign comes before the letters. The second
    // click on the same caption turns the order, which brings Carla to the top.
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("=SOMA(A1)"));
    grid.ClickHeader(2);
    EXPECT_EQ(model.SortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("Carla"));
    grid.ClickHeader(0);  // the check-box column does not sort
    EXPECT_EQ(model.SortField(), model.FieldIndex(QStringLiteral("Name")));
    QStringList asked;
    // With a handler set, a click passes on the field's name and the model is left as it is. That
    // is why the sort field is still Name after the click on Total.
    grid.SetSortHandler([&asked](const QString& aField) { asked << aField; });
    grid.ClickHeader(4);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Total")});
    EXPECT_EQ(model.SortField(), model.FieldIndex(QStringLiteral("Name")));
}

TEST(DataGrid, TheHeaderBoxChecksEveryRowThenClearsThem) {
    TGridTableModel model(SaleFields());
    QList<QVariantList> rows;
    for (int i = 0; i < 1500; ++i) rows << Sale(i, "Nome", "Lisboa", 1);
    model.SetRows(rows);
    TDataGrid grid;
    grid.SetGridModel(&model);
    int changes = 0;
    QObject::connect(&grid, &TDataGrid::CheckChanged, [&changes] { ++changes; });
    // ToggleAll goes by the state of the whole list: not all ticked means tick all, all ticked
    // means clear all. Calling it twice walks through both, with one signal for each call in place
    // of 1500.
    grid.Header()->ToggleAll(0);
    EXPECT_EQ(model.CheckedCount(0), 1500) << "rows not fetched yet are checked too";
    grid.Header()->ToggleAll(0);
    EXPECT_EQ(model.CheckedCount(0), 0);
    EXPECT_EQ(changes, 2);
    grid.Header()->ToggleAll(2);  // not a check-box column
    EXPECT_EQ(model.CheckedCount(0), 0);
}

TEST(DataGrid, AClickOnAGroupRowsBoxTicksTheGroupAndElsewhereDoesNot) {
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TDataGrid grid;
    grid.resize(800, 400);
    grid.SetGridModel(&model);
    grid.SetGrouping({QStringLiteral("%d"), QString(), false, true, true, QString()});
    grid.show();
    int changes = 0;
    QObject::connect(&grid, &TDataGrid::CheckChanged, [&changes] { ++changes; });
    const QModelIndex lisboa = grid.GroupModel()->index(0, 0);
    const QRect cell = grid.visualRect(lisboa);
    // Press and release go straight to the viewport, which is where an item view takes its mouse
    // events. In the release no button is listed as held, as it has just been let go.
    auto click = [&grid](QPoint aAt) {
        QMouseEvent press(QEvent::MouseButtonPress, aAt, grid.viewport()->mapToGlobal(aAt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, aAt, grid.viewport()->mapToGlobal(aAt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
        QApplication::sendEvent(grid.viewport(), &release);
    };
    // 16 px from the left edge lies in the group's box, and 200 px lies beyond it on the caption.
    // The Lisboa group has two rows, so a hit shows as 2 and a second one as 0.
    click(QPoint(cell.left() + 16, cell.center().y()));
    EXPECT_EQ(model.CheckedCount(0), 2);
    EXPECT_EQ(changes, 1);
    click(QPoint(cell.left() + 200, cell.center().y()));  // the caption
    EXPECT_EQ(model.CheckedCount(0), 2);
    click(QPoint(cell.left() + 16, cell.center().y()));
    EXPECT_EQ(model.CheckedCount(0), 0);
}

TEST(DataGrid, LinksInMarkupCellsAreFoundUnderThePointerAndReported) {
    TShownSales shown(800);
    TGridTableModel& model = shown.Model;
    TDataGrid& grid = shown.Grid;
    QList<std::pair<int, QString>> clicked;
    QObject::connect(&grid, &TDataGrid::LinkClicked,
                     [&clicked](int aRow, const QString& aField, const QString& aHref) { clicked.append({aRow, aField + '=' + aHref}); });
    // Row 2 is Carla, whose link has the target "3". The differing numbers show that the row
    // reported is the row and not the link's target.
    const QRect cell = grid.visualRect(model.index(2, 1));
    // The link is drawn from the cell's padding on; the far right of the cell holds nothing.
    const QPoint onLink(cell.left() + 12, cell.center().y());
    const QPoint pastLink(cell.right() - 2, cell.center().y());
    // LinkAt has to lay the markup out as the painter does, so a point counts as a link only where
    // its text is drawn. The right end of the same cell and a cell without markup both give an
    // empty target.
    EXPECT_EQ(grid.LinkAt(onLink), QStringLiteral("3"));
    EXPECT_TRUE(grid.LinkAt(pastLink).isEmpty());
    EXPECT_TRUE(grid.LinkAt(grid.visualRect(model.index(2, 2)).center()).isEmpty());
    QMouseEvent press(QEvent::MouseButtonPress, onLink, grid.viewport()->mapToGlobal(onLink), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, onLink, grid.viewport()->mapToGlobal(onLink), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QApplication::sendEvent(grid.viewport(), &release);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0].first, 2);
    EXPECT_EQ(clicked[0].second, QStringLiteral("Code=3"));
    // Following the link also makes its row the current one.
    EXPECT_EQ(grid.CurrentSourceRow(), 2);
    // Picture is a static lookup by name. An unknown name gives a null image, and not a
    // placeholder.
    EXPECT_FALSE(TDataGrid::Picture(QStringLiteral("star")).isNull());
    EXPECT_TRUE(TDataGrid::Picture(QStringLiteral("no-such-picture")).isNull());
}

// A double click as the platform delivers it: press, release, the double
// click in place of the second press, release.
void DoubleClick(QWidget* aViewport, const QPoint& aAt) {
    QTest::mousePress(aViewport, Qt::LeftButton, {}, aAt);
    QTest::mouseRelease(aViewport, Qt::LeftButton, {}, aAt);
    QTest::mouseDClick(aViewport, Qt::LeftButton, {}, aAt);
    QTest::mouseRelease(aViewport, Qt::LeftButton, {}, aAt);
}

// A row of a result list opens as its link does: a double click away from
// the link and the ticks, or Enter on the current row; once per gesture (a
// double click on the link itself was answered by its first click), never
// on a group row, and not at all in a list that names no opening link.
TEST(DataGrid, ADoubleClickOrEnterOnARowOpensItsLinkOnce) {
    TShownSales shown(800);
    TGridTableModel& model = shown.Model;
    TDataGrid& grid = shown.Grid;
    QStringList opened;
    QObject::connect(&grid, &TDataGrid::LinkClicked,
                     [&opened](int aRow, const QString& aField, const QString& aHref) { opened << QStringLiteral("%1:%2=%3").arg(aRow).arg(aField, aHref); });
    const int name = model.ColumnOfField(model.FieldIndex(QStringLiteral("Name")));
    const int code = model.ColumnOfField(model.FieldIndex(QStringLiteral("Code")));
    const int tick = model.ColumnOfField(model.FieldIndex(QStringLiteral("Sel")));
    // Takes a row of the source and finds its cell on screen, so the clicks hit the intended row
    // even when the list is grouped or sorted.
    auto at = [&](int aRow, int aColumn) { return grid.visualRect(grid.IndexOfSourceRow(aRow, aColumn)).center(); };

    // No opening link named: a double click and Enter open nothing.
    DoubleClick(grid.viewport(), at(1, name));
    // Together with the double click before it, this sets the base: without a named field a row
    // has nothing to open, although its cells do hold links.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u'|').toStdString();

    // From here on the link of the Code field stands for the row. A double click on the name of
    // source row 1 then reports that row's link, target 2, and not something about the cell that
    // was hit.
    grid.SetOpenLinkField(QStringLiteral("Code"));
    DoubleClick(grid.viewport(), at(1, name));
    EXPECT_EQ(opened, QStringList{QStringLiteral("1:Code=2")});
    EXPECT_EQ(grid.CurrentSourceRow(), 1);
    opened.clear();
    grid.SelectSourceRow(3);
    // Enter of the number pad and Return are separate keys and both open the row. They are two
    // gestures, so the same link is reported twice.
    QTest::keyClick(&grid, Qt::Key_Enter);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("3:Code=4"), QStringLiteral("3:Code=4")}));
    opened.clear();
    // On the link: its first click only.
    const QRect link = grid.visualRect(grid.IndexOfSourceRow(0, code));
    // Here the first click has already followed the link. The double click that comes next must
    // not open the row a second time, hence one entry.
    DoubleClick(grid.viewport(), QPoint(link.left() + 12, link.center().y()));
    EXPECT_EQ(opened, QStringList{QStringLiteral("0:Code=1")}) << "a double click follows the link once";
    opened.clear();
    // On a tick: the tick turns, nothing opens.
    DoubleClick(grid.viewport(), at(2, tick));
    EXPECT_TRUE(opened.isEmpty());
    // A row without a link (its cell empty) opens nothing.
    model.SetRows({{false, QString(), QStringLiteral("Sem código"), QStringLiteral("Faro"), 1.0}});
    DoubleClick(grid.viewport(), at(0, name));
    // The opening can also be asked for directly and tells by its result that there was nothing to
    // open.
    EXPECT_FALSE(grid.OpenRow(0));
    EXPECT_TRUE(opened.isEmpty());

    // Grouped: a group row opens and closes; its data rows open.
    model.SetRows(Sales());
    TGridGroupOptions options;
    grid.SetGrouping(options);
    // The group model is fetched after the grouping was set, since it comes into being with it.
    TGridGroupModel* groups = grid.GroupModel();
    ASSERT_NE(groups, nullptr);
    const QModelIndex lisboa = groups->index(0, 0);
    grid.scrollTo(lisboa);
    DoubleClick(grid.viewport(), grid.visualRect(lisboa).center());
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u'|').toStdString();
    // The double click on the Lisboa row may have closed it, and a row inside a closed group has
    // no place on screen to click at. All groups are opened again before the next step.
    grid.expandAll();
    // Row 1 inside Lisboa is Carla, source row 2. The check of the source row guards the step: the
    // link must be reported with the row of the source and not with the position in the group.
    const QModelIndex carla = groups->index(1, name, lisboa);
    ASSERT_EQ(carla.data(TGridRole::SourceRow).toInt(), 2);
    DoubleClick(grid.viewport(), grid.visualRect(carla).center());
    EXPECT_EQ(opened, QStringList{QStringLiteral("2:Code=3")});
}

// A list read again after an action gets its view back: the groups open by
// their texts (one gone, one new and closed), the scroll as far as the rows reach.
TEST(DataGrid, AReloadGetsItsOpenGroupsAndScrollBack) {
    TGridTableModel model(SaleFields());
    QList<QVariantList> rows;
    const char* cities[] = {"Lisboa", "Porto", "Évora", "Faro", "Braga"};
    // The cities take turns, which gives five groups of 40 rows and a list long enough to scroll.
    for (int i = 0; i < 200; ++i) rows << Sale(i + 1, "Cliente", cities[i % 5], i);
    model.SetRows(rows);
    TDataGrid grid;
    grid.resize(800, 400);
    grid.SetGridModel(&model);
    TGridGroupOptions options;
    grid.SetGrouping(options);
    grid.show();
    TGridGroupModel* groups = grid.GroupModel();
    ASSERT_EQ(groups->GroupCount(), 5);
    // Porto closed, the rest open; half way down.
    grid.collapse(groups->index(1, 0));
    QScrollBar* bar = grid.verticalScrollBar();
    QApplication::processEvents();
    // A list that barely scrolls would make the later comparison trivial, so a clear range is
    // demanded before the half-way place is taken.
    ASSERT_GT(bar->maximum(), 400);
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    const TDataGrid::TViewState state = grid.SaveViewState();
    // The open groups are kept by their texts, in the order of the list. Positions would not do,
    // since the reload below removes one group and adds another.
    EXPECT_EQ(state.OpenGroups, (QStringList{QStringLiteral("Lisboa"), QStringLiteral("Évora"), QStringLiteral("Faro"), QStringLiteral("Braga")}));

    // The same rows less Faro's, and a new city, grouped anew (every group open, at the top).
    QList<QVariantList> again;
    for (const QVariantList& r : rows)
        if (r[3].toString() != QStringLiteral("Faro")) again << r;
    again << Sale(999, "Nova", "Coimbra", 1);
    model.SetRows(again);
    // Grouping anew may put another group model in place, so the pointer is fetched again below
    // before it is used.
    grid.SetGrouping(options);
    bar->setValue(0);
    groups = grid.GroupModel();
    grid.RestoreViewState(state);
    QMap<QString, bool> open;
    // The groups are looked up by text afterwards, because their positions have changed between
    // the two lists.
    for (int g = 0; g < groups->GroupCount(); ++g) open[groups->GroupText(g)] = grid.isExpanded(groups->index(g, 0));
    EXPECT_TRUE(open.value(QStringLiteral("Lisboa")));
    EXPECT_FALSE(open.value(QStringLiteral("Porto")));
    EXPECT_TRUE(open.value(QStringLiteral("Braga")));
    // The fallback of true makes the check fail if the group is missing from the list altogether,
    // and not only if it is open.
    EXPECT_FALSE(open.value(QStringLiteral("Coimbra"), true)) << "a new group stays closed";
    EXPECT_FALSE(grid.AllGroupsOpen());
    // The new list is shorter and has closed groups, so the old place may lie beyond its end; then
    // the end is the nearest that can be reached. The next check makes sure it did not merely stay
    // at the top.
    EXPECT_EQ(bar->value(), std::min(place, bar->maximum()));
    EXPECT_GT(bar->value(), 0);
    // An empty state changes nothing.
    bar->setValue(10);
    // An empty state carries no open groups and no place. Taking it literally would close the
    // groups and scroll to the top, so it has to be recognised and left alone.
    grid.RestoreViewState(TDataGrid::TViewState{});
    EXPECT_EQ(bar->value(), 10);
}

// A list's own look of its cells through the row-style hook: asked by
// source row and field, it replaces the bold first column; its fill is
// painted; the selected row keeps the grid's larger bold type.
TEST(DataGrid, TheRowStyleHookGivesAListItsOwnCells) {
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(800, 320);
    const int sel = model.FieldIndex(QStringLiteral("Sel")), name = model.FieldIndex(QStringLiteral("Name")),
              city = model.FieldIndex(QStringLiteral("City"));
    const QColor porto(0x12, 0x34, 0x56);
    QList<int> asked;
    // The hook gets the source row and the field index, not view positions, and changes the style
    // it is handed. The check inside it runs on each call, so a style left over from another cell
    // would be caught wherever it occurs.
    grid.SetRowStyle([&](int aRow, int aField, TGridCellStyle& aStyle) {
        asked << aRow;
        EXPECT_FALSE(aStyle.Bold) << "the hook starts from the plain look";
        aStyle.Bold = aField == name;
        if (model.Value(aRow, city).toString() == QLatin1String("Porto")) aStyle.Fill = porto;
    });
    grid.show();
    QApplication::processEvents();
    // Turns a source row and a field into the cell on screen, the reverse of what the grid does
    // before it asks the hook.
    const auto cell = [&](int aRow, int aField) { return grid.IndexOfSourceRow(aRow, model.ColumnOfField(aField)); };
    EXPECT_TRUE(grid.CellFont(cell(0, name)).bold());
    EXPECT_EQ(grid.CellFont(cell(0, name)).pixelSize(), 12);
    EXPECT_FALSE(grid.CellFont(cell(0, sel)).bold()) << "the hook replaces the bold first column";
    EXPECT_FALSE(grid.CellFont(cell(0, city)).bold());
    EXPECT_EQ(grid.CellStyle(cell(1, city)).Fill, porto);
    EXPECT_FALSE(grid.CellStyle(cell(0, city)).Fill.isValid());
    EXPECT_TRUE(asked.contains(1));
    // Painted: Porto's row in its fill, Lisboa's in the grid's.
    const QImage shot = grid.viewport()->grab().toImage();
    const QRect portoCell = grid.visualRect(cell(1, city)), lisboaCell = grid.visualRect(cell(0, city));
    // The sample lies 3 px inside the corner, where the fill is seen and a centred text is not.
    // The Lisboa cell is compared as not equal, so the test does not depend on the grid's own
    // colour.
    EXPECT_EQ(shot.pixelColor(portoCell.left() + 3, portoCell.top() + 3), porto);
    EXPECT_NE(shot.pixelColor(lisboaCell.left() + 3, lisboaCell.top() + 3), porto);
    // The selected row: bold 14 px where it fits, its fill kept.
    grid.SelectSourceRow(1);
    EXPECT_TRUE(grid.CellFont(cell(1, city)).bold());
    // Selection adds its type on top of the hook's style: City is plain by the hook, yet bold at
    // 14 px in the selected row, and the fill from the hook stays.
    EXPECT_EQ(grid.CellFont(cell(1, city)).pixelSize(), 14);
    EXPECT_EQ(grid.CellStyle(cell(1, city)).Fill, porto);
    // Without the hook the first column is bold again.
    grid.SetRowStyle({});
    EXPECT_TRUE(grid.CellFont(cell(0, sel)).bold());
    EXPECT_FALSE(grid.CellFont(cell(0, name)).bold());
}

namespace {
// A press and release where a user clicks, in a widget's coordinates.
void ClickAt(QWidget* aWidget, QPoint aAt) {
    // The events are built by hand with the matching global position and delivered at once, to
    // whichever widget is passed: the grid's viewport or the header's.
    QMouseEvent press(QEvent::MouseButtonPress, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(aWidget, &press);
    QApplication::sendEvent(aWidget, &release);
}
}  // namespace

// The tick and the code stay at the left while the rest scrolls sideways:
// painted where they were, found there by the pointer, and a click on them
// does not scroll the grid back.
TEST(DataGrid, FrozenColumnsStayWhileTheGridScrollsSideways) {
    QList<TGridField> fields = SaleFields();
    fields[2].Width = 400;  // wider than the grid: it scrolls sideways
    TGridTableModel model(fields);
    model.SetRows(Sales());
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.SetColumnsFitRoom(false);  // a list that scrolls sideways
    grid.SetFrozenColumns(2);
    grid.resize(360, 300);
    grid.setFocusPolicy(Qt::NoFocus);  // the style's focus frame is no part of the cells
    grid.show();
    // The row is selected before the first picture is taken, so that its highlight is in both
    // pictures and they can be compared pixel by pixel.
    grid.SelectSourceRow(1);
    QApplication::processEvents();
    // The frozen part is the widths of Sel and Code, 130 px. The strips compared below end 2 px
    // earlier, so what is drawn right at the edge does not count.
    const int frozen = 40 + 90;
    const QRect strip(0, 0, frozen - 2, grid.viewport()->height());
    const QRect headerStrip(0, 0, frozen - 2, grid.header()->height());
    const QImage before = grid.viewport()->grab(strip).toImage();
    const QImage headerBefore = grid.header()->viewport()->grab(headerStrip).toImage();
    // The frozen width is zero while the grid stands at its left end, as the columns are then in
    // their normal place.
    EXPECT_EQ(grid.FrozenWidth(), 0) << "not scrolled: nothing is drawn over";

    QScrollBar* sideways = grid.horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0);
    // The columns take 750 px in a grid of 360, so the far end is well over the width of the
    // frozen part away and the columns beneath it are quite different ones.
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    const int offset = sideways->value();
    EXPECT_EQ(grid.FrozenWidth(), frozen);
    // visualRect gives frozen cells their unscrolled places, 0 and 40, and moves the others by the
    // offset. Painting and hit testing have to use the same places, or a click would reach the
    // column hidden below.
    EXPECT_EQ(grid.visualRect(model.index(1, 0)).left(), 0);
    EXPECT_EQ(grid.visualRect(model.index(1, 1)).left(), 40);
    EXPECT_EQ(grid.visualRect(model.index(1, 2)).left(), 130 - offset) << "the others scroll";
    EXPECT_EQ(grid.viewport()->grab(strip).toImage(), before);
    EXPECT_EQ(grid.header()->viewport()->grab(headerStrip).toImage(), headerBefore);
    // The header follows the same rule: x = 60 lies between 40 and 130, in the Code column,
    // although another section has scrolled to that place.
    EXPECT_EQ(grid.Header()->SectionAt(QPoint(60, 10)), 1);

    // The pointer finds the frozen cells: a link, a tick.
    const QRect code = grid.visualRect(model.index(2, 1));
    EXPECT_EQ(grid.indexAt(code.center()).column(), 1);
    EXPECT_EQ(grid.LinkAt(QPoint(code.left() + 12, code.center().y())), QStringLiteral("3"));
    ClickAt(grid.viewport(), grid.visualRect(model.index(2, 0)).center());
    EXPECT_EQ(model.CheckedCount(0), 1);
    EXPECT_EQ(model.Value(2, 0).toBool(), true);
    // A view normally scrolls the clicked cell into sight. A frozen cell is in sight already, and
    // going by its place in the list would throw the bar back to the left.
    EXPECT_EQ(sideways->value(), offset) << "a click on a frozen cell keeps the grid where it is";
    // Without frozen columns the same point is a scrolled column.
    grid.SetFrozenColumns(0);
    EXPECT_EQ(grid.visualRect(model.index(1, 0)).left(), -offset);
    // Name reaches from 130 to 530 in the list. With the grid scrolled by 750 less the width of
    // the viewport, the point x = 10 falls into it, where the tick column was found a moment ago.
    EXPECT_EQ(grid.indexAt(QPoint(10, code.center().y())).column(), 2);
}

// The cursor moved on a frozen column (keys, a tick) leaves the sideways
// scroll where it is, on a short list and on one long enough for a
// vertical bar; a scrollable cell the grid scrolls to (a key, a search's
// hit) comes out right of the frozen columns, never under them.
TEST(DataGrid, ScrollingToACellMindsTheFrozenColumns) {
    QList<TGridField> fields = SaleFields();
    fields[2].Width = 400;
    fields[3].Width = 300;
    const int frozen = 40 + 90;
    // The long list has a vertical bar, which narrows the viewport, and its paging keys really
    // move the rows. The short list has neither, and both must leave the sideways place alone.
    for (const int rows : {4, 60}) {
        SCOPED_TRACE(rows);
        QList<QVariantList> data;
        for (int r = 0; r < rows; ++r) data << Sale(r + 1, "Ana", "Lisboa", r);
        TGridTableModel model(fields);
        model.SetRows(data);
        TDataGrid grid;
        grid.SetGridModel(&model);
        // Columns kept at their widths: the list scrolls sideways past its frozen ones.
        grid.SetColumnsFitRoom(false);
        grid.SetFrozenColumns(2);
        grid.resize(360, 300);
        grid.show();
        QApplication::processEvents();
        QScrollBar* sideways = grid.horizontalScrollBar();
        ASSERT_GT(sideways->maximum(), 200);
        EXPECT_EQ(grid.verticalScrollBar()->isVisible(), rows > 4);
        // Name starts at 130 and is 400 wide. Scrolled by 200 it begins at -70, so part of it lies
        // under the frozen columns.
        sideways->setValue(200);  // the name half under the frozen columns
        QApplication::processEvents();
        ASSERT_EQ(sideways->value(), 200);

        grid.setCurrentIndex(model.index(0, 1));
        EXPECT_EQ(sideways->value(), 200);
        // The keys run from the top to the end and back. Home is the last, which leaves the first
        // rows in sight for the click on row 1 that follows.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&grid, &press);
            EXPECT_EQ(grid.currentIndex().column(), 1) << key;
            EXPECT_EQ(sideways->value(), 200) << "key " << key;
        }
        ClickAt(grid.viewport(), grid.visualRect(model.index(1, 0)).center());
        EXPECT_EQ(model.Value(1, 0).toBool(), true);
        EXPECT_EQ(sideways->value(), 200) << "a tick";

        // Name is partly covered although it is partly visible, so making it current must scroll.
        // Its left edge has to come to 130, the end of the frozen part, and not to 0, where it
        // would still be covered.
        grid.setCurrentIndex(model.index(1, 2));
        EXPECT_EQ(grid.visualRect(model.index(1, 2)).left(), frozen) << "out from under the frozen columns";
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&grid, &down);
        EXPECT_EQ(grid.visualRect(grid.currentIndex()).left(), frozen);
        // Total is the last column and lies off to the right. The grid scrolls just as far as
        // needed, until its right edge meets the edge of the viewport.
        grid.scrollTo(model.index(1, 4));
        EXPECT_EQ(grid.visualRect(model.index(1, 4)).right() + 1, grid.viewport()->width()) << "past the right edge: at it";
        EXPECT_EQ(grid.visualRect(model.index(1, 1)).left(), 40) << "the frozen cells where they always are";
        // City is 300 px wide and does not fit beside the frozen columns. In that case its left
        // edge decides, and the overflow goes to the right.
        grid.scrollTo(model.index(1, 3));
        EXPECT_EQ(grid.visualRect(model.index(1, 3)).left(), frozen);
    }
}

// A grouped grid's first caption opens and closes every group at once; the
// groups' own boxes and the select-all box are left alone.
TEST(DataGrid, TheHeaderNodeClosesThenOpensEveryGroup) {
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TDataGrid grid;
    grid.resize(800, 400);
    grid.SetGridModel(&model);
    grid.SetGrouping({QStringLiteral("%d"), QString(), false, true, true, QString()});
    grid.SetHeaderNode(true);
    int clicks = 0;
    // The grid only reports the click; opening and closing is done by this listener. If the grid
    // toggled as well, the two would cancel out and the counts below would not change.
    QObject::connect(&grid, &TDataGrid::HeaderNodeClicked, &grid, [&] {
        ++clicks;
        grid.ToggleAllGroups();
    });
    grid.show();
    QApplication::processEvents();
    TGridGroupModel* groups = grid.GroupModel();
    ASSERT_EQ(groups->rowCount(), 3);
    const auto openGroups = [&] {
        int n = 0;
        for (int g = 0; g < groups->rowCount(); ++g) n += grid.isExpanded(groups->index(g, 0)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(openGroups(), 3);
    EXPECT_TRUE(grid.AllGroupsOpen());
    // A point in the first section that serves both purposes: with the node switched on it hits
    // the node, and without it the select-all box, as the end of the test shows.
    const QPoint node(grid.header()->sectionPosition(0) + 20, grid.header()->height() / 2);
    ClickAt(grid.header()->viewport(), node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(openGroups(), 0);
    EXPECT_FALSE(grid.AllGroupsOpen());
    EXPECT_EQ(model.CheckedCount(0), 0) << "the node is not the select-all box";
    // One group opened by hand: the node still closed, its click opens all.
    grid.expand(groups->index(1, 0));
    // The toggle closes the groups when they are all open and opens them otherwise. With one of
    // three open it therefore opens the rest and does not close the one.
    ClickAt(grid.header()->viewport(), node);
    EXPECT_EQ(openGroups(), 3);
    EXPECT_TRUE(grid.AllGroupsOpen());
    // Without the node the same caption is the select-all box again.
    grid.SetHeaderNode(false);
    ClickAt(grid.header()->viewport(), node);
    EXPECT_EQ(clicks, 2);
    // The count of node clicks stands still and the four rows get their ticks, so the click went
    // to the box and to nothing else.
    EXPECT_EQ(model.CheckedCount(0), 4);
    EXPECT_EQ(openGroups(), 3);
}

TEST(DataGrid, TheFramesGridSetUpIsTheComponentsLook) {
    TfrFrame frame;
    // The table is a child of the frame but lives on the stack. Declared after the frame it is
    // destroyed first and takes itself off the frame's list; the other way round the frame would
    // delete an object that is not on the heap. The grids given a frame below follow the same
    // order.
    QTableWidget table(3, 2, &frame);
    frame.ConfigGrid(&table);
    EXPECT_EQ(table.verticalHeader()->defaultSectionSize(), 40);
    // Nothing is shown in this test, so isVisible would be false in any case. isVisibleTo asks
    // whether the header would appear together with the frame.
    EXPECT_FALSE(table.verticalHeader()->isVisibleTo(&frame));
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);
    // Sizing by content would override the fixed 40 px checked above.
    EXPECT_NE(table.verticalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
}

TEST(DataGrid, SelectingARowNotFetchedYetFetchesUpToIt) {
    TGridTableModel model(SaleFields());
    QList<QVariantList> rows;
    for (int i = 0; i < 3000; ++i) rows << Sale(i, "Nome", "Lisboa", i);
    model.SetRows(rows);
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.SelectSourceRow(2500);
    EXPECT_EQ(grid.CurrentSourceRow(), 2500);
    // Source row 2500 is the 2501st row, so that many have to be handed to the view before it can
    // be current. The upper bound is the length of the list, which leaves open how far past the
    // row the batches go.
    EXPECT_GE(model.FetchedCount(), 2501);
    EXPECT_LT(model.FetchedCount(), 3000 + 1);
}

// --- Export ------------------------------------------------------------------------------------

TEST(GridExportText, FormatsAndFormulaSafeCells) {
    // The dialog's filter lists pairs of a description and a pattern. The format list keeps the
    // extensions in their order, joined in the form used in the message about a wrong format.
    EXPECT_EQ(TGridExport::FormatList(TGridExport::DialogFilter()), QStringLiteral("xlsx ,csv"));
    EXPECT_EQ(TGridExport::FormatList(QStringLiteral("Ficheiro Excel|*.xls|Ficheiro CSV|*.csv")), QStringLiteral("xls ,csv"));
    struct TName {
        const char* File;
        TGridExport::TFormat Format;
    };
    // The last extension decides, whatever its case. The older xls is not taken for xlsx, and
    // neither is a name that merely contains xlsx before another ending.
    for (const TName& n : {TName{"lista.xlsx", TGridExport::TFormat::Excel}, TName{"LISTA.XLSX", TGridExport::TFormat::Excel},
                           TName{"lista.csv", TGridExport::TFormat::Csv}, TName{"lista.xls", TGridExport::TFormat::None},
                           TName{"lista.txt", TGridExport::TFormat::None}, TName{"lista.xlsx.txt", TGridExport::TFormat::None},
                           TName{"lista", TGridExport::TFormat::None}})
        EXPECT_EQ(TGridExport::FormatOf(QLatin1String(n.File)), n.Format) << n.File;
    struct TCell {
        const char* Text;
        const char* Safe;
    };
    // A text that starts with =, +, - or @ gets an apostrophe, so that a spreadsheet does not run
    // it as a formula. A text that is a plain number is let through: -2,25 stays as it is, while
    // -2+3 and the phone number with its blanks are guarded. A sign further in, as in a=b, does no
    // harm.
    for (const TCell& c : {TCell{"=SOMA(A1:A9)", "'=SOMA(A1:A9)"}, TCell{"+351 912 000 000", "'+351 912 000 000"},
                           TCell{"-2+3", "'-2+3"}, TCell{"@cmd", "'@cmd"}, TCell{"-5", "-5"}, TCell{"-2,25", "-2,25"},
                           TCell{"+10", "+10"}, TCell{"Ana", "Ana"}, TCell{"", ""}, TCell{"a=b", "a=b"}})
        EXPECT_EQ(TGridExport::SafeCsvText(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Safe)) << c.Text;
    // One small table covers the rules of the file: the byte order mark, semicolons between cells,
    // a line end after the last row too, quotes around a cell with a semicolon or a quote, doubled
    // inner quotes, a decimal comma and the formula guard.
    const QByteArray csv = TGridExport::CsvBytes({{QStringLiteral("Nome"), QStringLiteral("Valor")},
                                                  {QStringLiteral("Silva; Filhos"), 2.5},
                                                  {QStringLiteral("Diz \"olá\""), QStringLiteral("=1+1")}});
    // A hex escape in a literal runs on over as many hex digits as follow. The caption after the
    // byte order mark begins with N, which ends it; a caption starting with a digit or with A to F
    // would need the literal split in two.
    EXPECT_EQ(csv, QByteArray("\xEF\xBB\xBFNome;Valor\r\n\"Silva; Filhos\";2,5\r\n\"Diz \"\"ol\xC3\xA1\"\"\";'=1+1\r\n"));
}

TEST_F(GridExportTest, AGroupedGridGoesToCsvAndToASpreadsheetWithTheSameCells) {
    TfrFrame frame;
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TDataGrid grid(&frame);
    grid.SetGridModel(&model);
    grid.SetGrouping({QStringLiteral("%d"), QStringLiteral("%.2f"), false, true, true, QString()});
    // The 1 is the first column taken, which leaves out the tick boxes: the captions start with
    // Código.
    const QList<QVariantList> cells = TGridExport::Cells(grid, 1, 0);
    // Captions; Lisboa, its two sales and totals; Porto and Évora with one each.
    ASSERT_EQ(cells.size(), 1 + 4 + 3 + 3);
    EXPECT_EQ(cells[0], (QVariantList{"Código", "Nome", "Cidade", "Valor"}));
    EXPECT_EQ(cells[1].value(0).toString(), QStringLiteral("Lisboa (2)"));
    // Builds the expected value of a number cell, which carries the number and its format and not
    // a finished text.
    const auto number = [](double aValue, const char* aFormat) {
        return QVariant::fromValue(TSheetNumber{aValue, QString::fromLatin1(aFormat), {}, {}});
    };
    // The markup of the code is reduced to the text it shows, C1, and the ticks do not appear.
    EXPECT_EQ(cells[2], (QVariantList{"C1", "Ana", "Lisboa", number(10, "0.00")}));
    // The group's count and sum are numbers too.
    EXPECT_EQ(cells[4], (QVariantList{"", number(2, "0"), "", number(15.5, "0.00")}));

    const QString xlsx = FDir.filePath(QStringLiteral("vendas.xlsx"));
    const QString csv = FDir.filePath(QStringLiteral("vendas.csv"));
    TGridExport::SetSaveDialog([&](QWidget*, const QString& aTitle, const QString& aFilter) {
        EXPECT_EQ(aTitle, QStringLiteral("Guardar ficheiro"));
        EXPECT_EQ(aFilter, QStringLiteral("Ficheiro Excel|*.xlsx|Ficheiro CSV|*.csv"));
        // The two exports below get the spreadsheet on the first call and the CSV file on the
        // second. The counter is static and survives the test, but each run makes two calls, so a
        // repeated run starts with the spreadsheet again.
        static int call = 0;
        return ++call % 2 ? xlsx : csv;
    });
    ASSERT_TRUE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Resumo de Vendas"), 1, 0));
    EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Info));
    ASSERT_TRUE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Resumo de Vendas"), 1, 0));
    // A name proposed for one export must not turn up in the next one, so it is cleared once the
    // dialog has answered.
    EXPECT_TRUE(TGridExport::SuggestedName().isEmpty()) << "the proposal lives while the dialog asks";

    const QList<QStringList> sheet = ReadXlsx(xlsx);
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // The three bytes of the byte order mark are cut off before decoding, and the empty piece
    // after the final line end is dropped, so the rows can be counted against the cells.
    const QStringList csvRows = QString::fromUtf8(csvFile.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(sheet.size(), cells.size());
    ASSERT_EQ(csvRows.size(), cells.size());
    for (int r = 0; r < cells.size(); ++r) {
        // Numbers: their value in the spreadsheet, as shown in the CSV file.
        QStringList inSheet, inCsv;
        for (const QVariant& v : cells[r]) {
            // The type is tested, not whether the value converts: a text like "C1" would give a
            // default TSheetNumber and be taken for zero.
            const bool isNumber = v.metaType() == QMetaType::fromType<TSheetNumber>();
            const TSheetNumber n = v.value<TSheetNumber>();
            inSheet << (isNumber ? QString::number(n.Value, 'g', 15) : v.toString());
            inCsv << (isNumber ? TFormatSettings::FormatFloat(n.Format, n.Value) : v.toString());
        }
        // Blank cells at the end of a row have no value in the sheet, so the row that was read can
        // be shorter than the expected one.
        QStringList got = sheet[r];
        while (got.size() < inSheet.size()) got << QString();
        EXPECT_EQ(got, inSheet) << "spreadsheet row " << r;
        // A plain split is enough here because no cell of these sales holds a semicolon or a
        // quote.
        QStringList fromCsv = csvRows[r].split(QLatin1Char(';'));
        for (QString& f : fromCsv)
            if (f.startsWith(QLatin1Char('\''))) f.remove(0, 1);  // the formula guard
        EXPECT_EQ(fromCsv, inCsv) << "csv row " << r;
    }
    // And as the grid shows them, cell by cell, read back by the checker.
    EXPECT_EQ(GridExportCheck::Differences(grid, 1, GridExportCheck::ReadXlsx(xlsx)), QStringList());
    EXPECT_EQ(GridExportCheck::CsvDifferences(grid, 1, GridExportCheck::ReadCsv(csv)), QStringList());
    // The spreadsheet keeps the name that looks like a formula as text.
    EXPECT_EQ(cells[cells.size() - 2].value(1).toString(), QStringLiteral("=SOMA(A1)"));
    // The name =SOMA(A1) must not have become a formula. This check would also pass on an empty
    // text, so the next one makes sure that the sheet was really found.
    EXPECT_FALSE(SheetXml(xlsx).contains("<f>"));
    EXPECT_FALSE(SheetXml(xlsx).isEmpty());
}

TEST_F(GridExportTest, NumbersAsShownTextsWithoutBlanksAndSumsWithTheirOwnFormat) {
    TfrFrame frame;
    TGridField quantity(QStringLiteral("Qty"), QStringLiteral("Quant."), 80, Qt::AlignRight, TGridFieldKind::Number);
    // The quantity has three decimals where the other numbers take the default two, so a format
    // applied to the wrong column is noticed.
    quantity.Format = QStringLiteral("0.000");
    TGridTableModel model({{QStringLiteral("Code"), QStringLiteral("Produto "), 100},
                           {QStringLiteral("Family"), QStringLiteral("Família"), 100, Qt::AlignLeft, TGridFieldKind::Text, true, gftGroup},
                           quantity,
                           {QStringLiteral("Price"), QStringLiteral("Preço"), 80, Qt::AlignRight, TGridFieldKind::Number},
                           {QStringLiteral("Net"), QStringLiteral("Líquido"), 80, Qt::AlignRight, TGridFieldKind::Number, true, gftSum}});
    // The values carry what has to be cleaned on the way out: blanks around a text, more decimals
    // than are shown, and the noise of binary sums such as 184.4000000000001.
    model.SetRows({{QStringLiteral(" AGUA50 "), QStringLiteral("Bebidas"), 2.28, 16.260162601626, 1000.5},
                   {QStringLiteral("CHAVERDE"), QStringLiteral("Bebidas"), 1.0, 0.65, 184.4000000000001},
                   {QStringLiteral("TSHIRT"), QStringLiteral("Vestuário"), 3.0, 5.5, 0.8100000000000001}});
    TDataGrid grid(&frame);
    grid.SetGridModel(&model);
    grid.SetGrouping({QString(), QStringLiteral("Total: %n €"), false, true, true, QString()});
    const QString xlsx = FDir.filePath(QStringLiteral("produtos.xlsx"));
    const QString csv = FDir.filePath(QStringLiteral("produtos.csv"));
    for (const QString& file : {xlsx, csv}) {
        // The file name is captured by value. The replacement stays installed after the loop, when
        // the loop's own reference is gone.
        TGridExport::SetSaveDialog([file](QWidget*, const QString&, const QString&) { return file; });
        ASSERT_TRUE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Produtos"), 0, 0));
    }
    const GridExportCheck::TSheet sheet = GridExportCheck::ReadXlsx(xlsx);
    // Captions; Bebidas, its two rows, its total; Vestuário, its row and total.
    ASSERT_EQ(sheet.size(), 1 + 4 + 3);
    EXPECT_EQ(sheet[0].value(0).Text, QStringLiteral("Produto"));
    EXPECT_EQ(sheet[2].value(0).Text, QStringLiteral("AGUA50"));
    struct TNumber {
        int Row, Column;
        double Value;
        const char* Format;
        const char* Shown;
    };
    // Row 0 holds the captions and row 1 the first group, so its data are rows 2 and 3 and its
    // total row 4: 1000.5 + 184.4 = 1184.9. The text around the sum goes into the number format as
    // quoted pieces, so the cell remains a number and still reads "Total: 1 184,90 €".
    for (const TNumber& n : {TNumber{2, 2, 2.28, "0.000", "2,280"}, TNumber{2, 3, 16.26, "0.00", "16,26"},
                             TNumber{3, 4, 184.4, "0.00", "184,40"}, TNumber{6, 4, 0.81, "0.00", "0,81"},
                             TNumber{4, 4, 1184.9, "\"Total: \"#,##0.00\" €\"", "Total: 1 184,90 €"}}) {
        const GridExportCheck::TCell c = sheet.value(n.Row).value(n.Column);
        EXPECT_TRUE(c.Number) << n.Row << "," << n.Column << " " << c.Text.toStdString();
        // The comparison is exact on purpose: the sheet must hold the number as rounded for
        // display, 16.26 and not 16.260162601626.
        EXPECT_EQ(c.Value, n.Value) << n.Row << "," << n.Column;
        EXPECT_EQ(c.Format, QString::fromUtf8(n.Format)) << n.Row << "," << n.Column;
        EXPECT_EQ(GridExportCheck::ShownByFormat(c.Format, c.Value), QString::fromUtf8(n.Shown)) << n.Row << "," << n.Column;
    }
    EXPECT_EQ(GridExportCheck::Differences(grid, 0, sheet), QStringList());
    const QList<QStringList> rows = GridExportCheck::ReadCsv(csv);
    ASSERT_EQ(rows.size(), sheet.size());
    // In the CSV file numbers have their decimals but no blanks between thousands, and the sum
    // goes out without the words around it, so 1184,90 can be read as a number.
    EXPECT_EQ(rows[2], (QStringList{"AGUA50", "Bebidas", "2,280", "16,26", "1000,50"}));
    EXPECT_EQ(rows[4].value(4), QStringLiteral("1184,90"));
    EXPECT_EQ(GridExportCheck::CsvDifferences(grid, 0, rows), QStringList());
}

TEST(GridExportCheckRules, FiguresOfTextColumnsGoOutAsNumbersAndASheetThatDiffersIsCaught) {
    TfrFrame frame;
    // A summary whose figures its list writes as texts: they go out as the numbers they show.
    TGridTableModel summary({{QStringLiteral("Count"), QStringLiteral("Nr. DOCUMENTOS"), 180, Qt::AlignLeft, TGridFieldKind::Integer},
                             {QStringLiteral("Total"), QStringLiteral("VALOR TOTAL"), 180},
                             {QStringLiteral("Price"), QStringLiteral("Preço"), 100},
                             {QStringLiteral("Code"), QStringLiteral("Código"), 100}});
    // Total and Price are text columns. "1 184,90" is recognised as a figure with thousands and
    // "0,06 EUR" as one with a unit behind it, while 00123 has leading zeros that a number would
    // lose, so it must remain a text.
    summary.SetRows({{3, QStringLiteral("1 184,90"), QStringLiteral("0,06 EUR"), QStringLiteral("00123")}});
    TDataGrid grid(&frame);
    grid.SetGridModel(&summary);
    const QList<QVariantList> cells = TGridExport::Cells(grid, 0, 0);
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[1].value(1).value<TSheetNumber>(), (TSheetNumber{1184.9, QStringLiteral("#,##0.00"), {}, {}}));
    EXPECT_EQ(cells[1].value(2).value<TSheetNumber>(), (TSheetNumber{0.06, QStringLiteral("0.00"), {}, QStringLiteral(" EUR")}));
    EXPECT_EQ(cells[1].value(3), QVariant(QStringLiteral("00123"))) << "a code keeps its zeros";
    QTemporaryDir dir;
    // First the check is run on a real export and must find nothing. Only then do the findings on
    // the altered sheets below mean something.
    EXPECT_EQ(GridExportCheck::CheckExport(grid, dir.path()), QStringList());
    // Sheets that differ from the grid: a figure as text, another value, a text for a code.
    struct TCase {
        GridExportCheck::TCell Total;
        GridExportCheck::TCell Code;
        const char* Found;
    };
    // This cell is right in each case, so it must add nothing to the findings.
    const GridExportCheck::TCell price{QStringLiteral("0.06"), true, 0.06, QStringLiteral("0.00\" EUR\"")};
    // Each case spoils a single cell: the total as text, the total without its decimals, and the
    // code as the number 123. Exactly one finding is expected, which also shows that the checker
    // does not report the cells that are right.
    for (const TCase& c : {TCase{{QStringLiteral("1 184,90")}, {QStringLiteral("00123")}, "a text cell (\"1 184,90\") for a number"},
                           TCase{{QStringLiteral("1184"), true, 1184, QStringLiteral("#,##0.00")}, {QStringLiteral("00123")},
                                 "the sheet shows \"1 184,00\""},
                           TCase{{QStringLiteral("1184.9"), true, 1184.9, QStringLiteral("#,##0.00")}, {QStringLiteral("123"), true, 123, QStringLiteral("0")},
                                 "a number cell for a text"}}) {
        const GridExportCheck::TSheet sheet{
            {{QStringLiteral("Nr. DOCUMENTOS")}, {QStringLiteral("VALOR TOTAL")}, {QStringLiteral("Preço")}, {QStringLiteral("Código")}},
            {{QStringLiteral("3"), true, 3, QStringLiteral("0")}, c.Total, price, c.Code}};
        const QStringList found = GridExportCheck::Differences(grid, 0, sheet);
        ASSERT_EQ(found.size(), 1) << c.Found << ": " << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.front().contains(QString::fromUtf8(c.Found))) << found.front().toStdString();
    }
}

// Groups whose summary rows have nothing to count or add (no field to
// count, no sums): the spreadsheet and the file hold the grid's rows, the
// last group's empty summary included in neither.
TEST(GridExportCheckRules, EmptySummaryRowsOfAGroupedListGoNowhere) {
    TfrFrame frame;
    TGridTableModel model({{QStringLiteral("Sel"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check},
                           {QStringLiteral("Name"), QStringLiteral("Nome"), 200},
                           {QStringLiteral("Level"), QStringLiteral("Média"), 100, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text,
                            true, gftGroup}});
    model.SetRows({{false, QStringLiteral("Ana"), QStringLiteral("Alta")},
                   {true, QStringLiteral("Bruno"), QStringLiteral("Baixa")},
                   {false, QStringLiteral("Carla"), QStringLiteral("Baixa")}});
    TDataGrid grid(&frame);
    grid.SetGridModel(&model);
    TGridGroupOptions options;
    // A count format is given, but no field is tagged for counting or adding. The summary rows
    // have nothing to show, and that is the condition being tested.
    options.CountFormat = QStringLiteral("Total: %g");
    grid.SetGrouping(options);
    QTemporaryDir dir;
    EXPECT_EQ(GridExportCheck::CheckExport(grid, dir.path()), QStringList());
    // Captions, then each group and its rows: no blank row between them or at the end.
    const QList<QVariantList> cells = TGridExport::Cells(grid, 0, 0);
    // One row of captions, Alta with its single row and Baixa with two: 1 + 2 + 3 = 6. Two more
    // would mean that the empty summaries had been written.
    ASSERT_EQ(cells.size(), 6);
    // A count of 6 alone could hide a blank row in place of a lost one, so each row is also asked
    // for at least one text.
    for (const QVariantList& row : cells) {
        bool any = false;
        for (const QVariant& v : row) any = any || !v.toString().isEmpty();
        EXPECT_TRUE(any) << "an empty row";
    }
}

TEST_F(GridExportTest, SummaryOnTopOfTheSpreadsheetAndAfterTheCsvData) {
    TfrFrame frame;
    TGridTableModel data({{QStringLiteral("Name"), QStringLiteral("Nome")},
                          {QStringLiteral("Total"), QStringLiteral("Valor"), 80, Qt::AlignRight, TGridFieldKind::Number}});
    data.SetRows({{QStringLiteral("Ana"), 10}, {QStringLiteral("Bruno"), 7}});
    // The summary's figures are numbers a spreadsheet adds up.
    TGridTableModel summary({{QStringLiteral("Sales"), QStringLiteral("Vendas"), 80, Qt::AlignLeft, TGridFieldKind::Integer},
                             {QStringLiteral("Sum"), QStringLiteral("Total"), 80, Qt::AlignRight, TGridFieldKind::Number}});
    // The figures match the data below them, two sales that add up to 17, but they are given here
    // and not computed by the export.
    summary.SetRows({{2, 17.0}});
    TDataGrid dataGrid(&frame);
    dataGrid.SetGridModel(&data);
    TDataGrid summaryGrid(&frame);
    summaryGrid.SetSummaryLook(true);
    summaryGrid.SetGridModel(&summary);
    const QString xlsx = FDir.filePath(QStringLiteral("resumo.xlsx"));
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) { return xlsx; });
    ASSERT_TRUE(TGridExport::ExportDataGrid(frame, dataGrid, summaryGrid, QStringLiteral("Lista"), 0, 0));
    const QList<QStringList> sheet = ReadXlsx(xlsx);
    // The summary takes two rows, then come three blank ones, then the captions and two rows of
    // data. The data therefore start at row 5, which is the offset handed to the checker below.
    ASSERT_EQ(sheet.size(), 2 + 3 + 3);
    EXPECT_EQ(sheet[0], (QStringList{"Vendas", "Total"}));
    EXPECT_EQ(sheet[1], (QStringList{"2", "17"}));
    // The blank rows are tested by their joined text, so it does not matter whether the file
    // leaves them out or writes them with empty cells.
    for (int r = 2; r < 5; ++r) EXPECT_TRUE(sheet[r].join(QString()).isEmpty()) << r;
    EXPECT_EQ(sheet[5], (QStringList{"Nome", "Valor"}));
    EXPECT_EQ(sheet[7], (QStringList{"Bruno", "7"}));
    EXPECT_EQ(GridExportCheck::Differences(dataGrid, 0, GridExportCheck::ReadXlsx(xlsx), 5), QStringList());
    EXPECT_EQ(GridExportCheck::Differences(summaryGrid, 0, GridExportCheck::ReadXlsx(xlsx), 0, false), QStringList());

    const QString csv = FDir.filePath(QStringLiteral("resumo.csv"));
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) { return csv; });
    ASSERT_TRUE(TGridExport::ExportDataGrid(frame, dataGrid, summaryGrid, QStringLiteral("Lista"), 0, 0));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In the CSV file the order is reversed and there is no blank line between the two tables. The
    // amounts are written as the grid shows them, 10,00, where the spreadsheet gave the bare value
    // 10.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBFNome;Valor\r\nAna;10,00\r\nBruno;7,00\r\nVendas;Total\r\n2;17,00\r\n"));
}

TEST_F(GridExportTest, CancelWrongFormatAndAFailedWrite) {
    TfrFrame frame;
    frame.resize(800, 600);
    TGridTableModel model(SaleFields());
    model.SetRows(Sales());
    TDataGrid grid(&frame);
    grid.SetGridModel(&model);
    struct TCase {
        QString File;
        bool Written;
        TfrFrame::TBasePopup Popup;
        const char* Title;
        const char* Text;
    };
    // An empty name stands for a dialog that was cancelled and has no title, as no popup may
    // follow. The wrong endings are refused before writing, the missing folder makes the writing
    // itself fail, and the last case shows that a good export still works after the failures.
    const std::vector<TCase> cases = {
        {QString(), false, TfrFrame::TBasePopup::Info, nullptr, nullptr},
        {FDir.filePath(QStringLiteral("lista.txt")), false, TfrFrame::TBasePopup::Info, "Formato incorrecto",
         "Escolha um dos seguintes formatos: xlsx ,csv"},
        {FDir.filePath(QStringLiteral("LISTA.XLS")), false, TfrFrame::TBasePopup::Info, "Formato incorrecto",
         "Escolha um dos seguintes formatos: xlsx ,csv"},
        {FDir.filePath(QStringLiteral("nao/existe/lista.xlsx")), false, TfrFrame::TBasePopup::Error, "Erro",
         "Ocorreu um erro ao exportar os dados."},
        {FDir.filePath(QStringLiteral("nao/existe/lista.csv")), false, TfrFrame::TBasePopup::Error, "Erro",
         "Ocorreu um erro ao exportar os dados."},
        {FDir.filePath(QStringLiteral("lista.csv")), true, TfrFrame::TBasePopup::Info, "Informação", "Dados exportados com sucesso."},
    };
    for (const TCase& c : cases) {
        // A popup left open by the previous case would satisfy the check of this one, so it is
        // closed first.
        frame.AutoHideDialog();
        TGridExport::SetSaveDialog([&c](QWidget*, const QString&, const QString&) { return c.File; });
        EXPECT_EQ(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Lista"), 0, 0), c.Written) << c.File.toStdString();
        if (!c.Title) {
            EXPECT_FALSE(frame.IsPopupOpen(TfrFrame::TBasePopup::Info));
            EXPECT_FALSE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
            continue;
        }
        ASSERT_TRUE(frame.IsPopupOpen(c.Popup)) << c.File.toStdString();
        const QString shown = PopupTexts(frame, c.Popup);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.Title))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.Text))) << shown.toStdString();
        // The file must exist exactly when the export reported success; a refused or failed export
        // leaves none behind under that name.
        EXPECT_EQ(QFile::exists(c.File), c.Written) << c.File.toStdString();
    }
}

// An export whose screen proposes no name proposes the list's title and the
// day, without what a file name may not hold; a screen's own name wins.
TEST_F(GridExportTest, ProposesAFileNameFromTheTitleAndTheDay) {
    const QDate day(2024, 1, 5);
    // A character that a file name may not hold becomes a blank, runs of blanks shrink to one and
    // the ends are trimmed: "Vendas 2024/01: Lisboa" turns into "Vendas 2024 01 Lisboa" with the
    // day behind it. An empty title falls back to a general word.
    const struct {
        const char* Title;
        const char* Name;
    } cases[] = {{"Planos alimentares", "Planos alimentares 05-01-2024"},
                 {"Vendas 2024/01: Lisboa", "Vendas 2024 01 Lisboa 05-01-2024"},
                 {"  \"Sócios\" <ativos>?  ", "Sócios ativos 05-01-2024"},
                 {"", "Exportação 05-01-2024"}};
    for (const auto& c : cases) EXPECT_EQ(TGridExport::ProposedName(QString::fromUtf8(c.Title), day), QString::fromUtf8(c.Name)) << c.Title;

    TfrFrame frame;
    TDataGrid grid(&frame);
    QStringList asked;
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        // The proposal exists only while the dialog is asking, so it is recorded from inside the
        // replacement. The empty answer then cancels the export, which is why this grid can do
        // without a model.
        asked << TGridExport::SuggestedName();
        return QString();
    });
    // The day is taken before and after the export. If midnight falls in between, the name may
    // carry either date, and both are accepted.
    const QDate before = QDate::currentDate();
    EXPECT_FALSE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Planos alimentares"), 0, 0));
    const QDate after = QDate::currentDate();
    EXPECT_FALSE(TGridExport::ExportDataGrid(frame, grid, QStringLiteral("Planos alimentares"), 0, 0, QStringLiteral("lote.csv")));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0] == TGridExport::ProposedName(QStringLiteral("Planos alimentares"), before) ||
                asked[0] == TGridExport::ProposedName(QStringLiteral("Planos alimentares"), after))
        << asked[0].toStdString();
    EXPECT_EQ(asked[1], QStringLiteral("lote.csv"));
    EXPECT_TRUE(TGridExport::SuggestedName().isEmpty());
}

// A row's photo read after the rows were drawn (the exercise library's):
// once it comes, the cell shows all of it, centred in its row, none of it
// cut at the top or the bottom.
TEST(DataGrid, APictureThatComesAfterItsRowShowsWholeInIt) {
    const QString name = QStringLiteral("late-photo-test");
    // Pictures are kept by name for the whole program and not by grid. The name must therefore be
    // one that nothing else has set, or the late arrival could not be tested.
    ASSERT_TRUE(TDataGrid::Picture(name).isNull());
    TGridTableModel model({{QStringLiteral("Photo"), QStringLiteral("Foto"), 62, Qt::AlignCenter, TGridFieldKind::Html},
                           {QStringLiteral("Name"), QStringLiteral("Exercício"), 160}});
    model.SetRows({{QStringLiteral("<a href=\"%1\"><IMG src=\"%1\"></a>").arg(name), QStringLiteral("Abdução de anca")}});
    TDataGrid grid;
    // A row of 48 px leaves just 4 px to spare for a photo of 44, so a small shift is enough to
    // cut it and be noticed.
    grid.SetRowHeight(48);
    grid.SetGridModel(&model);
    grid.resize(400, 200);
    grid.show();
    QCoreApplication::processEvents();
    (void)grid.viewport()->grab();  // drawn once without its picture
    QImage photo(44, 44, QImage::Format_ARGB32_Premultiplied);
    photo.fill(QColor(0xFF, 0x00, 0x00));
    // The rows are not touched: the picture becomes known after the cell was laid out without it.
    // What was measured then must not be used again when the cell is next drawn.
    TDataGrid::SetPicture(name, photo);
    grid.viewport()->update();
    QCoreApplication::processEvents();
    const QImage shown = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(0, 0));
    // Collects the smallest rectangle around the red pixels of the cell. A photo that is cut or
    // scaled down gives a height or width below 44, and its centre tells where it sits.
    QRect red;
    // The loops run in the widget's coordinates, while the grabbed image may have more pixels on a
    // screen with scaling. Each point is converted by the ratio of the two sizes before its colour
    // is read.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (const QColor c = shown.pixelColor(x * shown.width() / grid.viewport()->width(), y * shown.height() / grid.viewport()->height());
                c.red() > 200 && c.green() < 80 && c.blue() < 80)
                red |= QRect(x, y, 1, 1);
    EXPECT_EQ(red.height(), 44) << "the photo's rows shown: " << red.height();
    EXPECT_EQ(red.width(), 44);
    EXPECT_LE(std::abs(red.center().y() - cell.center().y()), 2) << "centred in its row";
}

// In a room narrower than its cells need a list keeps them whole (a column
// whose cells need more than its field's width never goes below it) and
// scrolls sideways inside itself, no further than it must.
TEST(DataGrid, ANarrowRoomKeepsTheFieldsWidthsAndTheGridScrollsSideways) {
    const QList<TGridField> fields{{QStringLiteral("Code"), QStringLiteral("Código"), 60},
                                   {QStringLiteral("Email"), QStringLiteral("Email"), 90},
                                   {QStringLiteral("Day"), QStringLiteral("Data"), 80},
                                   {QStringLiteral("Notes"), QStringLiteral("Notas"), 200}};
    TGridTableModel model(fields);
    // The mail addresses need more than the 90 px of their field, while the notes need far less
    // than their 200. The two columns pull in opposite directions once the room gets short.
    model.SetRows({{QStringLiteral("PRS309"), QStringLiteral("tiago.moreira@exemplo.pt"), QStringLiteral("22-12-2026"), QStringLiteral("Sem notas")},
                   {QStringLiteral("PRS312"), QStringLiteral("rita.fernandes@exemplo.pt"), QStringLiteral("05-01-2026"), QStringLiteral("Liga depois")}});
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(1000, 300);
    grid.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << "room enough: nothing scrolls";
    grid.resize(260, 300);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    for (const int c : {0, 1, 2}) EXPECT_GE(grid.header()->sectionSize(c), fields[c].Width) << c;
    // The fields ask for 430 px and the grid has 260, so it scrolls in any case. Notes must still
    // shrink to what its texts need, or the way to scroll would be longer than necessary.
    EXPECT_LT(grid.header()->sectionSize(3), fields[3].Width) << "short notes give up room rather than scroll further";
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        for (int c = 0; c < model.ColumnCount(); ++c) EXPECT_FALSE(grid.CellElided(grid.model()->index(r, c))) << r << "," << c;
    ASSERT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
    QStringList cut;
    // The gallery's check looks at the captions too, which CellElided above does not cover.
    for (const TShownText& found : TGalleryTexts::CutTexts(&grid)) cut << found.Widget + QLatin1Char(' ') + found.Text;
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1String("; ")).toStdString();
    // Scrolled to its end, the last column shows whole.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    const int last = model.ColumnCount() - 1;
    EXPECT_LE(grid.header()->sectionViewportPosition(last) + grid.header()->sectionSize(last), grid.viewport()->width());
}
