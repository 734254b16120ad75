#pragma once
// Export of a grid to a spreadsheet (.xlsx) or a CSV file, as every list
// screen offers it: the user picks the file in the save dialog; the file holds
// what the grid shows (captions, group rows, summary rows), every row of the
// list (not only those fetched so far), as plain text (no markup) and numbers.
// A text that a spreadsheet would take for a formula ("=", "+", "-", "@" in
// front) is written so that it stays text. With a summary grid, the
// spreadsheet has the summary on top, three empty rows, then the data; the
// CSV file the data, then the summary.

#include <QList>
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;
class TDataGrid;
class TfrFrame;

class TGridExport {
public:
    TGridExport() = delete;

    // The save dialog's filter as the screens know it ("Ficheiro Excel|*.xlsx|...").
    static const QString& DialogFilter();
    // The extensions of a filter, as the wrong-format message lists them.
    static QString FormatList(const QString& aFilter);

    enum class TFormat { None, Excel, Csv };
    // By the file's extension (".xlsx", ".csv"; any case).
    static TFormat FormatOf(const QString& aFileName);

    // The cells of a grid from a column and a row on (row 0 holds the
    // captions): texts without the blanks around them, and numbers
    // (TSheetNumber: rounded as shown, with the list's number format).
    static QList<QVariantList> Cells(const TDataGrid& aGrid, int aStartCol, int aStartRow);
    // A text cell as a CSV or a spreadsheet keeps it safe from being run.
    static QString SafeCsvText(const QString& aText);
    static QByteArray CsvBytes(const QList<QVariantList>& aRows);

    // EInOutError when the file cannot be written.
    static void WriteCsv(const QString& aFileName, const QList<QVariantList>& aRows);
    static void WriteXlsx(const QString& aFileName, const QString& aSheetTitle, const QList<QVariantList>& aRows);

    // The export of a screen: save dialog, file, the frame's popups. True
    // when a file was written.
    static bool ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const QString& aSheetTitle, int aGridStartCol,
                               int aGridStartRow);
    // The same, the save dialog suggesting aSuggestedName (SuggestedName() while it asks).
    static bool ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const QString& aSheetTitle, int aGridStartCol,
                               int aGridStartRow, const QString& aSuggestedName);
    static const QString& SuggestedName();
    // The name an export proposes when its screen gives none: the list's
    // title and the day, without what a file name may not hold.
    static QString ProposedName(const QString& aTitle, const QDate& aDay);
    static bool ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const TDataGrid& aSummary,
                               const QString& aSheetTitle, int aGridStartCol, int aGridStartRow);

    // What asks for the file name (empty: cancelled). Tests and the gallery
    // put their own; empty: the program's save dialog.
    using TSaveDialog = std::function<QString(QWidget* aParent, const QString& aTitle, const QString& aFilter)>;
    static void SetSaveDialog(TSaveDialog aDialog);

private:
    static bool Export(TfrFrame& aFrame, const TDataGrid& aData, const TDataGrid* aSummary, const QString& aSheetTitle,
                       int aGridStartCol, int aGridStartRow);
};
