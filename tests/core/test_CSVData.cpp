#include "CSVData.h"

#include "Sys.Exceptions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Grid = std::vector<QStringList>;

Grid gridOf(const TCSVData& aData) {
    Grid grid;
    for (int r = 0; r < aData.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < aData.Cols(); ++c) row << aData.GetCell(r, c);
        grid.push_back(row);
    }
    return grid;
}

std::string show(const Grid& aGrid) {
    std::string s;
    for (const QStringList& row : aGrid) {
        s += '[';
        s += row.join("|").toStdString();
        s += ']';
    }
    return s;
}

// Writes the bytes to a file and loads it with ";" and the double quote.
TCSVData load(const QByteArray& aBytes, std::optional<QStringConverter::Encoding> aEncoding = QStringConverter::Utf8) {
    const QString path = TestSupport::MakeTempDir("csv") + "/data.csv";
    TestSupport::WriteFileBytes(path, aBytes);
    TCSVData data;
    data.SetDelim(';');
    data.SetQuote('"');
    data.LoadFromFile(path, aEncoding);
    return data;
}

TEST(CSVData, ParsesQuotingLineEndingsAndPadding) {
    struct Case {
        const char* Name;
        QByteArray Bytes;
        Grid Expected;
    };
    const Case cases[] = {
        {"quotes, delimiter inside quotes, doubled quote",
         "a;\"b;c\";\"d\"\"e\"\r\n",
         {{"a", "b;c", "d\"e"}}},
        {"line break inside quotes is kept", "\"x\r\ny\";z\r\nnext;row\r\n", {{"x\r\ny", "z"}, {"next", "row"}}},
        {"LF endings", "a;b\nc;d\n", {{"a", "b"}, {"c", "d"}}},
        {"CR endings", "a;b\rc;d\r", {{"a", "b"}, {"c", "d"}}},
        {"mixed endings", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"last line without a break", "a;b\r\nc;d", {{"a", "b"}, {"c", "d"}}},
        {"empty line gives one empty cell", "a;b\r\n\r\nc;d\r\n", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"short rows padded to the widest", "a;b\r\nc;d;e;f\r\ng\r\n",
         {{"a", "b", "", ""}, {"c", "d", "e", "f"}, {"g", "", "", ""}}},
        {"empty cells and trailing delimiter", ";;x;\r\n", {{"", "", "x", ""}}},
        {"empty quoted cell", "\"\";a\r\n", {{"", "a"}}},
        {"blanks are kept", " a ; b \r\n", {{" a ", " b "}}},
        {"UTF-8 text", "Jo\xC3\xA3o;Concei\xC3\xA7\xC3\xA3o\r\n",
         {{QString::fromUtf8("João"), QString::fromUtf8("Conceição")}}},
        {"byte-order mark skipped", "\xEF\xBB\xBFid;nome\r\n", {{"id", "nome"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        const TCSVData data = load(c.Bytes);
        EXPECT_EQ(gridOf(data), c.Expected) << c.Name << ": " << show(gridOf(data));
        EXPECT_EQ(data.Rows(), int(c.Expected.size())) << c.Name;
        EXPECT_EQ(data.Cols(), c.Expected.empty() ? 0 : int(c.Expected.front().size())) << c.Name;
    }
}

TEST(CSVData, DelimiterAndQuoteAreTheCallers) {
    TCSVData data;
    data.SetDelim('\t');
    data.SetQuote('\'');
    data.LoadFromText("a;b\t'c\td'\t\"e\"\r\n");
    EXPECT_EQ(gridOf(data), (Grid{{"a;b", "c\td", "\"e\""}}));
    EXPECT_EQ(data.Delim(), QChar('\t'));
    EXPECT_EQ(data.Quote(), QChar('\''));

    const TCSVData fresh;
    EXPECT_EQ(fresh.Rows(), 0);
    EXPECT_EQ(fresh.Cols(), 0);
    EXPECT_EQ(fresh.Delim().unicode(), 0);
    EXPECT_EQ(fresh.Quote().unicode(), 0);
}

TEST(CSVData, LoadingAgainReplacesTheGrid) {
    const QString dir = TestSupport::MakeTempDir("csv-reload");
    TestSupport::WriteFileBytes(dir + "/big.csv", "a;b;c\r\nd;e;f\r\ng;h;i\r\n");
    TestSupport::WriteFileBytes(dir + "/small.csv", "x\r\n");
    TCSVData data;
    data.SetDelim(';');
    data.SetQuote('"');
    data.LoadFromFile(dir + "/big.csv");
    ASSERT_EQ(data.Rows(), 3);
    data.LoadFromFile(dir + "/small.csv");
    EXPECT_EQ(gridOf(data), (Grid{{"x"}}));
}

TEST(CSVData, CellsOutsideTheGridAreRefused) {
    TCSVData data = load("a;b\r\nc;d\r\n");
    data.SetCell(1, 1, "D");
    EXPECT_EQ(data.GetCell(1, 1), "D");
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100, 100}};
    for (const auto& [row, col] : outside) {
        EXPECT_THROW(data.GetCell(row, col), ERangeError) << row << "," << col;
        EXPECT_THROW(data.SetCell(row, col, "x"), ERangeError) << row << "," << col;
    }
    const TCSVData empty;
    EXPECT_THROW(empty.GetCell(0, 0), ERangeError);
}

TEST(CSVData, UnreadableOrMalformedFilesRaiseAndKeepTheGrid) {
    TCSVData data = load("keep;me\r\n");
    const QString dir = TestSupport::MakeTempDir("csv-errors");

    const QString missing = dir + "/missing.csv";
    try {
        data.LoadFromFile(missing);
        FAIL() << "no error for a missing file";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.what();
    }

    // Latin-1 bytes are not valid UTF-8: an error with that encoding, read by
    // detection without one.
    const QString latin = dir + "/latin.csv";
    TestSupport::WriteFileBytes(latin, "Jo\xE3o;\x80 5\r\n");
    EXPECT_THROW(data.LoadFromFile(latin, QStringConverter::Utf8), EConvertError);
    EXPECT_EQ(gridOf(data), (Grid{{"keep", "me"}}));
    data.LoadFromFile(latin);
    EXPECT_EQ(gridOf(data), (Grid{{QString::fromUtf8("João"), QString::fromUtf8("€ 5")}}));

    // A quote never closed would swallow the rest of the file.
    const QString open = dir + "/open.csv";
    TestSupport::WriteFileBytes(open, "a;b\r\nc;\"d\r\ne;f\r\n");
    data.LoadFromText("keep;me");
    try {
        data.LoadFromFile(open);
        FAIL() << "no error for an open quote";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(open)) << e.what();
        EXPECT_TRUE(e.Message().contains("linha 2")) << e.what();
    }
    EXPECT_EQ(gridOf(data), (Grid{{"keep", "me"}}));
}

TEST(CSVData, Utf16FileWithByteOrderMark) {
    QByteArray bytes("\xFF\xFE", 2);
    const QString text = QString::fromUtf8("São;Tomé\r\n");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const TCSVData data = load(bytes, std::nullopt);
    EXPECT_EQ(gridOf(data), (Grid{{QString::fromUtf8("São"), QString::fromUtf8("Tomé")}}));
}

TEST(CSVData, ImportFormatComesFromTheFirstLine) {
    struct Case {
        const char* Name;
        const char16_t* Line;
        char16_t Delim;  // 0: refused
        char16_t Quote;
    };
    const Case cases[] = {
        {"comma", u"Nome,Email", u',', u'"'},
        {"semicolon", u"Nome;Email", u';', u'"'},
        {"tab", u"Nome\tEmail", u'\t', u'"'},
        {"comma wins over semicolon and tab", u"a;b\tc,d", u',', u'"'},
        {"semicolon wins over tab", u"a\tb;c", u';', u'"'},
        {"an apostrophe never quotes", u"'Nome';'Email'", u';', u'"'},
        {"double quote with an apostrophe", u"'a',\"b\"", u',', u'"'},
        {"no delimiter", u"Nome Email", 0, 0},
        {"empty line", u"", 0, 0},
    };
    for (const Case& c : cases) {
        const auto format = TCSVData::DetectFormat(QStringView(c.Line));
        if (c.Delim == 0) {
            EXPECT_FALSE(format.has_value()) << c.Name;
            continue;
        }
        ASSERT_TRUE(format.has_value()) << c.Name;
        EXPECT_EQ(format->Delim, QChar(c.Delim)) << c.Name;
        EXPECT_EQ(format->Quote, QChar(c.Quote)) << c.Name;
    }
}

TEST(CSVData, ImportLoadsWithTheDetectedEncodingDelimiterAndQuote) {
    using R = TCSVData::TImportLoad;
    struct Case {
        const char* Name;
        QByteArray Bytes;
        R Result;
        Grid Expected;
    };
    const Case cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFNome;Cidade\r\nJo\xC3\xA3o;\"S\xC3\xA3o; Tom\xC3\xA9\"\r\n", R::Loaded,
         {{"Nome", "Cidade"}, {QString::fromUtf8("João"), QString::fromUtf8("São; Tomé")}}},
        {"not UTF-8: Windows-1252", "Nome,Valor\nJo\xE3o,\x80 5\n", R::Loaded,
         {{"Nome", "Valor"}, {QString::fromUtf8("João"), QString::fromUtf8("€ 5")}}},
        {"apostrophes are text", "Nome;Morada d'envio\r\nD'\xC3\x81vila;\"Rua d'\xC3\x81gua; 3\"\r\nAna;x\r\n", R::Loaded,
         {{"Nome", "Morada d'envio"}, {QString::fromUtf8("D'Ávila"), QString::fromUtf8("Rua d'Água; 3")}, {"Ana", "x"}}},
        {"the header is the first line only", "Nome\nAna,Rui\n", R::NoDelimiter, {}},
        {"no line at all", "", R::Empty, {}},
    };
    for (const Case& c : cases) {
        TCSVData data;
        data.LoadFromText("keep;me");
        EXPECT_EQ(data.LoadImport(c.Bytes), c.Result) << c.Name;
        EXPECT_EQ(gridOf(data), c.Result == R::Loaded ? c.Expected : Grid{{"keep;me"}}) << c.Name << ": " << show(gridOf(data));
    }
}

TEST(CSVData, ImportFileErrorsNameTheFile) {
    const QString dir = TestSupport::MakeTempDir("csv-import");
    TCSVData data;
    EXPECT_THROW(data.LoadImportFile(dir + "/missing.csv"), EInOutError);
    const QString open = dir + "/open.csv";
    TestSupport::WriteFileBytes(open, "a,b\r\n\"c,d\r\n");
    try {
        data.LoadImportFile(open);
        FAIL() << "no error for an open quote";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(open)) << e.what();
    }
    EXPECT_EQ(data.Rows(), 0);
}

}  // namespace
