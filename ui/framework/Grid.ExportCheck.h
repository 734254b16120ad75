#pragma once
// Exported lists read back, a spreadsheet through its XML and a CSV file as
// text, and held against the grid they came from: captions, the type of
// each cell (numbers as number cells whose format shows them as the grid
// does) and its value. The gallery's fit run checks every list it shows
// with it; tests check the screens' own exports.

#include <QList>
#include <QString>
#include <QStringList>

class TDataGrid;

namespace GridExportCheck {

struct TCell {
    QString Text;     // a text cell's text; a number's value ("%.15g")
    bool Number = false;
    double Value = 0;
    QString Format = {};  // a number's format code ("0.00", "\"Total: \"0.00"); "General" without one
};
using TSheet = QList<QList<TCell>>;

// The first sheet of a workbook, cell by cell (empty when unreadable).
TSheet ReadXlsx(const QString& aFile);
// A CSV file's rows (the byte-order mark dropped, quotes undone).
QList<QStringList> ReadCsv(const QString& aFile);
// What a number format shows for a value, with the settings' separators.
QString ShownByFormat(const QString& aCode, double aValue);

// Where the sheet from aFirstRow on differs from what the grid shows from
// column aStartCol on ("row 3, column 2 (...): ..."): numbers must be
// number cells whose format shows them as the grid does, texts text cells
// without blanks around them. aToTheEnd: the grid's rows are the sheet's
// last (else more may follow, as the data follows a summary).
QStringList Differences(const TDataGrid& aGrid, int aStartCol, const TSheet& aSheet, int aFirstRow = 0, bool aToTheEnd = true);
// The same for a CSV file: numbers as the grid shows them, without the
// texts around them and without thousands separators.
QStringList CsvDifferences(const TDataGrid& aGrid, int aStartCol, const QList<QStringList>& aCsv, int aFirstRow = 0,
                           bool aToTheEnd = true);
// Exports aGrid into aFolder as a spreadsheet and as CSV, as the screens'
// export writes it, and reads both back: every difference found.
QStringList CheckExport(const TDataGrid& aGrid, const QString& aFolder);

}  // namespace GridExportCheck
