// The CSV reader of the imports: encoding, delimiter and quote detected from
// the bytes, then the grid. Every row is as wide as the first, and the grid
// written back with every cell quoted reads as the same grid.

#include "Fuzz.Targets.h"

#include "CSVData.h"
#include "Sys.Exceptions.h"

#include <vector>

namespace Fuzz {

namespace {

// Cols() bounds each row, so a cell beyond that width goes unseen here. Csv checks both edges of
// each row before its first call.
std::vector<QStringList> GridOf(const TCSVData& aData) {
    std::vector<QStringList> grid;
    for (int r = 0; r < aData.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < aData.Cols(); ++c) row << aData.GetCell(r, c);
        grid.push_back(row);
    }
    return grid;
}

// Inside a cell the quote character is doubled, so it cannot end the cell early. With ; and " the
// cells a"b and an empty one become "a""b";"" and then CRLF.
QString Written(const std::vector<QStringList>& aGrid, QChar aDelim, QChar aQuote) {
    const QString doubled = QString(aQuote) + aQuote;
    QString text;
    for (const QStringList& row : aGrid) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0) text += aDelim;
            // replace() edits in place and the row is const, so it works on a copy.
            text += aQuote + QString(row[c]).replace(aQuote, doubled) + aQuote;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace

int Csv(const uint8_t* aData, size_t aSize) {
    const QByteArray bytes(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    TCSVData data;
    TCSVData::TImportLoad result;
    try {
        result = data.LoadImport(bytes);
    } catch (const EConvertError&) {
        // data was new before the load, so zero rows means the failed load left nothing behind.
        Require(data.Rows() == 0, "a refused file leaves the grid as it was");
        return 0;
    }
    if (result != TCSVData::TImportLoad::Loaded) {
        Require(data.Rows() == 0 && data.Delim().isNull(), "a file without a header loads nothing");
        return 0;
    }
    Require(data.Rows() > 0 && data.Cols() > 0, "a file with a header has a row");
    // Both edges are probed: with Cols() 3, column 2 must read and column 3 must raise
    // ERangeError.
    for (int r = 0; r < data.Rows(); ++r) {
        try {
            (void)data.GetCell(r, data.Cols() - 1);
        } catch (const ERangeError&) {
            Require(false, "every row is as wide as the first");
        }
        bool outside = false;
        try {
            (void)data.GetCell(r, data.Cols());
        } catch (const ERangeError&) {
            outside = true;
        }
        Require(outside, "no row is wider than the first");
    }

    const std::vector<QStringList> grid = GridOf(data);
    TCSVData again;
    // Written uses the delimiter and quote found in the first load, so the second reader gets the
    // same two before it loads the text.
    again.SetDelim(data.Delim());
    again.SetQuote(data.Quote());
    try {
        again.LoadFromText(Written(grid, data.Delim(), data.Quote()));
    } catch (const ESysError& e) {
        Require(false, "a grid written with every cell quoted reads again", e.Message());
    }
    // Compares the number of rows, their widths and the exact text of each cell.
    Require(GridOf(again) == grid, "a grid written with every cell quoted reads as the same grid");
    return 0;
}

}  // namespace Fuzz
