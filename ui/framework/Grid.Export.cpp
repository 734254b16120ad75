/*
 * Turns a grid's rows into cells, asks where to save them and writes an Excel or CSV file. The
 * ExportDataGrid overloads all end in Export, which runs the dialog, takes the format from the
 * file name's ending, collects the rows through Cells and passes them to WriteXlsx or WriteCsv.
 * The save dialog and the proposed name are function-local statics shared by all exports, so the
 * name has to be set before the dialog opens and cleared after it. The writers report failure by
 * throwing; Export turns that into a message on the frame and false.
 */
#include "Grid.Export.h"

#include <algorithm>

#include "Frame.h"
#include "Grid.View.h"
#include "Module.Loader.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"

#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSaveFile>


namespace {

const QString kSaveTitle = QStringLiteral("Guardar ficheiro");
// Used in the Excel sheet only; the CSV puts the summary straight after the data.
constexpr int kRowsBetweenSummaryAndData = 3;

// Empty until SetSaveDialog fills it; while it is empty, Export uses RunSaveDialog.
TGridExport::TSaveDialog& saveDialog() {
    static TGridExport::TSaveDialog dialog;
    return dialog;
}

// Holds a name just while an export runs: RunSaveDialog reads it directly, a dialog set from
// outside can read it through TGridExport::SuggestedName.
QString& suggestedName() {
    static QString name;
    return name;
}

// The program's save dialog: the filter's formats, the extension of the
// chosen one added when the name has none, a question before overwriting.
QString RunSaveDialog(QWidget* aParent, const QString& aTitle, const QString& aFilter) {
    // The filter is caption and pattern in turn, so the parts are taken in pairs: "Ficheiro
    // CSV|*.csv" gives the filter "Ficheiro CSV (*.csv)" and the suffix "csv". A last part without
    // a partner is dropped.
    const QStringList parts = aFilter.split(QLatin1Char('|'));
    QStringList filters;
    QStringList suffixes;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
        suffixes << QString(parts[i + 1]).remove(QStringLiteral("*."));
    }
    QFileDialog dialog(aParent, aTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!suggestedName().isEmpty()) dialog.selectFile(suggestedName());
    dialog.setNameFilters(filters);
    if (!suffixes.isEmpty()) dialog.setDefaultSuffix(suffixes.front());
    // filters and suffixes run in step, so the index of the chosen filter finds its suffix. Both
    // are captured by reference and outlive the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& aChosen) {
        const qsizetype i = filters.indexOf(aChosen);
        if (i >= 0) dialog.setDefaultSuffix(suffixes[i]);
    });
    // An empty name means cancelled, and Export stops on it without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

// A text a spreadsheet would read as a formula. Plain numbers ("-5",
// "+3,50") are not formulas and stay as they are.
bool StartsLikeFormula(const QString& aText) {
    if (aText.isEmpty()) return false;
    const QChar c = aText.front();
    if (c != u'=' && c != u'+' && c != u'-' && c != u'@') return false;
    // The whole text has to be a signed number: "-5" passes, "-5+A1" or a lone "-" does not and
    // counts as a formula.
    static const QRegularExpression number(QStringLiteral("^[+-]\\d+([.,]\\d+)*$"));
    return !number.match(aText).hasMatch();
}

// Texts without the blanks around them (codes padded for a column, captions).
QVariant Trimmed(const QVariant& aValue) {
    // Other types pass unchanged, so numbers reach the writers as numbers and not as text.
    if (aValue.typeId() == QMetaType::QString) return aValue.toString().trimmed();
    return aValue;
}

// Walks the group tree depth first: a row is written before its children, and the rows of every
// level go into the one flat list.
void AddRows(QList<QVariantList>& aOut, const QAbstractItemModel& aModel, const QModelIndex& aParent, int aStartCol) {
    const int rows = aModel.rowCount(aParent);
    const int columns = aModel.columnCount(aParent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex first = aModel.index(r, 0, aParent);
        QVariantList row;
        for (int c = aStartCol; c < columns; ++c) row << Trimmed(aModel.index(r, c, aParent).data(TGridRole::Export));
        // A group's caption spans the row from its first column: it goes
        // into the first column exported.
        if (aStartCol > 0 && !row.isEmpty() && TGridRowKind(first.data(TGridRole::RowKind).toInt()) == TGridRowKind::Group &&
            row.front().toString().isEmpty())
            row.front() = Trimmed(first.data(TGridRole::Export));
        // A summary with nothing to count or add is no row of the sheet (a
        // spreadsheet keeps no empty last row, so the file would end short).
        const bool emptySummary = TGridRowKind(first.data(TGridRole::RowKind).toInt()) == TGridRowKind::Summary &&
                                  std::all_of(row.cbegin(), row.cend(), [](const QVariant& aCell) {
                                      return !aCell.isValid() || (aCell.typeId() == QMetaType::QString && aCell.toString().isEmpty());
                                  });
        // Only summaries are dropped when empty; a blank row of another kind stays. Children are
        // visited either way.
        if (!emptySummary) aOut << row;
        if (aModel.hasChildren(first)) AddRows(aOut, aModel, first, aStartCol);
    }
}

// Numbers are written with the settings' separator and skip the formula check; everything else
// goes through SafeCsvText as text.
QString CsvField(const QVariant& aValue) {
    QString text;
    if (aValue.metaType() == QMetaType::fromType<TSheetNumber>()) {
        // The number alone, with the settings' separator: a CSV has no formats.
        const auto n = aValue.value<TSheetNumber>();
        // Only the format's first section counts, and its commas go so that no thousands are
        // grouped: "#,##0.00;-#,##0.00" becomes "#0.00".
        QString number = n.Format.section(QLatin1Char(';'), 0, 0);
        number.remove(QLatin1Char(','));
        text = number.isEmpty() ? TFormatSettings::FloatToStr(n.Value) : TFormatSettings::FormatFloat(number, n.Value);
    } else if (aValue.typeId() == QMetaType::Double) {
        text = TFormatSettings::FloatToStr(aValue.toDouble());
    } else {
        text = TGridExport::SafeCsvText(aValue.toString());
    }
    // Quoting comes last, so it also covers separators and quotes in formatted numbers and
    // prefixed texts. A field a;"b" is written as "a;""b""".
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// A sheet name the spreadsheet accepts: at most 31 characters, none of []:*?/\ .
QString SheetName(const QString& aTitle) {
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // Each forbidden character becomes a blank before the cut to 31, so "A/B" gives "A B"; a title
    // of nothing but such characters falls back to Folha1.
    QString name = QString(aTitle).replace(bad, QStringLiteral(" ")).trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Folha1") : name;
}

}  // namespace

const QString& TGridExport::DialogFilter() {
    static const QString filter = QStringLiteral("Ficheiro Excel|*.xlsx|Ficheiro CSV|*.csv");
    return filter;
}

// Makes a readable list of endings from a dialog filter. With the leading bar each caption stands
// between two bars and is removed, leaving "*.xlsx*.csv"; that turns into " ,xlsx ,csv", and
// dropping the first two characters gives "xlsx ,csv".
QString TGridExport::FormatList(const QString& aFilter) {
    static const QRegularExpression captions(QStringLiteral("\\|[^|]*\\|"));
    QString list = QLatin1Char('|') + aFilter;
    list.replace(captions, QString());
    list.replace(QStringLiteral("*."), QStringLiteral(" ,"));
    return list.mid(2);
}

// The name's ending alone decides, in any case of letters; the filter chosen in the dialog has no
// say here.
TGridExport::TFormat TGridExport::FormatOf(const QString& aFileName) {
    if (aFileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return TFormat::Excel;
    if (aFileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return TFormat::Csv;
    return TFormat::None;
}

// Row 0 is the captions, so aStartRow counts them: 1 leaves them out, 2 also drops the first data
// row. A grid without a model gives no rows at all, not even captions.
QList<QVariantList> TGridExport::Cells(const TDataGrid& aGrid, int aStartCol, int aStartRow) {
    QList<QVariantList> rows;
    TGridModel* model = aGrid.GridModel();
    if (!model) return rows;
    QVariantList captions;
    for (int c = aStartCol; c < model->ColumnCount(); ++c) captions << model->Field(model->FieldOfColumn(c)).Label.trimmed();
    rows << captions;
    if (TGridGroupModel* groups = aGrid.GroupModel()) {
        AddRows(rows, *groups, QModelIndex(), aStartCol);
    } else {
        // Every row of the list, fetched by the view or not.
        const int total = model->RowCount();
        for (int i = 0; i < total; ++i) {
            // i is the place in the list as shown; CellData is asked by the source row, so the
            // file keeps the shown order.
            const int source = model->SourceRow(i);
            QVariantList row;
            for (int c = aStartCol; c < model->ColumnCount(); ++c)
                row << Trimmed(model->CellData(source, model->FieldOfColumn(c), TGridRole::Export));
            rows << row;
        }
    }
    return aStartRow > 0 ? rows.mid(aStartRow) : rows;
}

// A leading apostrophe makes a spreadsheet take the cell as text: "=1+1" becomes "'=1+1", while
// "-5" is left alone.
QString TGridExport::SafeCsvText(const QString& aText) {
    return StartsLikeFormula(aText) ? QLatin1Char('\'') + aText : aText;
}

// Every row ends in CR LF, the last one too.
QByteArray TGridExport::CsvBytes(const QList<QVariantList>& aRows) {
    QString text;
    for (const QVariantList& row : aRows) {
        QStringList fields;
        for (const QVariant& v : row) fields << CsvField(v);
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // With the byte-order mark a spreadsheet reads the accents right.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

void TGridExport::WriteCsv(const QString& aFileName, const QList<QVariantList>& aRows) {
    QSaveFile file(aFileName);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // export leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(CsvBytes(aRows)) < 0 || !file.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(aFileName, file.errorString()));
}

void TGridExport::WriteXlsx(const QString& aFileName, const QString& aSheetTitle, const QList<QVariantList>& aRows) {
    QString error;
    const TXlsxModule* xlsx = TModuleLoader::Api<TXlsxModule>(&error);
    if (!xlsx) throw EInOutError(error);
    // Write answers with an error text, empty on success; both kinds of failure leave here as
    // EInOutError.
    error = xlsx->Write(aFileName, SheetName(aSheetTitle), aRows);
    if (!error.isEmpty()) throw EInOutError(error);
}

// An empty aDialog brings back the program's own dialog.
void TGridExport::SetSaveDialog(TSaveDialog aDialog) { saveDialog() = std::move(aDialog); }

bool TGridExport::ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const QString& aSheetTitle, int aGridStartCol,
                                 int aGridStartRow) {
    return Export(aFrame, aData, nullptr, aSheetTitle, aGridStartCol, aGridStartRow);
}

bool TGridExport::ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const QString& aSheetTitle, int aGridStartCol,
                                 int aGridStartRow, const QString& aSuggestedName) {
    // Must be set before Export, which proposes a name of its own when it finds this empty.
    suggestedName() = aSuggestedName;
    const bool written = Export(aFrame, aData, nullptr, aSheetTitle, aGridStartCol, aGridStartRow);
    suggestedName().clear();
    return written;
}

const QString& TGridExport::SuggestedName() { return suggestedName(); }

QString TGridExport::ProposedName(const QString& aTitle, const QDate& aDay) {
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    // Runs of characters a file name cannot hold become one blank, and simplified joins the blanks
    // left over: "A/B: C" gives "A B C".
    QString title = QString(aTitle).replace(bad, QStringLiteral(" ")).simplified();
    if (title.isEmpty()) title = QStringLiteral("Exportação");
    return QStringLiteral("%1 %2").arg(title, aDay.toString(QStringLiteral("dd-MM-yyyy")));
}

bool TGridExport::ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const TDataGrid& aSummary,
                                 const QString& aSheetTitle, int aGridStartCol, int aGridStartRow) {
    return Export(aFrame, aData, &aSummary, aSheetTitle, aGridStartCol, aGridStartRow);
}

bool TGridExport::Export(TfrFrame& aFrame, const TDataGrid& aData, const TDataGrid* aSummary, const QString& aSheetTitle,
                         int aGridStartCol, int aGridStartRow) {
    // A file name is always proposed: the screen's, else the list's title and today.
    const bool proposed = suggestedName().isEmpty();
    if (proposed) suggestedName() = ProposedName(aSheetTitle, QDate::currentDate());
    const QString fileName = saveDialog() ? saveDialog()(&aFrame, kSaveTitle, DialogFilter())
                                          : RunSaveDialog(&aFrame, kSaveTitle, DialogFilter());
    // Clears only a name set here; one given by the caller is cleared by the ExportDataGrid that
    // set it.
    if (proposed) suggestedName().clear();
    if (fileName.isEmpty()) return false;
    const TFormat format = FormatOf(fileName);
    if (format == TFormat::None) {
        aFrame.ShowBaseInfoMessage(QStringLiteral("Escolha um dos seguintes formatos: ") + FormatList(DialogFilter()),
                                   QStringLiteral("Formato incorrecto"));
        return false;
    }
    // The spreadsheet writer is a module of its own: when it is missing the
    // user is told so, not only that the export failed.
    QString missing;
    // Asked before the grids are read, so that the missing module gets its own message and not the
    // general one of the catch below.
    if (format == TFormat::Excel && !TModuleLoader::Api<TXlsxModule>(&missing)) {
        aFrame.ShowBaseErrorMessage(missing, QStringLiteral("Erro"));
        return false;
    }
    try {
        const QList<QVariantList> data = Cells(aData, aGridStartCol, aGridStartRow);
        // The summary is taken whole, captions included; the start column and row apply to the
        // data alone.
        const QList<QVariantList> summary = aSummary ? Cells(*aSummary, 0, 0) : QList<QVariantList>();
        if (format == TFormat::Excel) {
            QList<QVariantList> sheet = summary;
            // Depends on a summary grid being given, not on its having rows. A summary of 2 rows
            // plus the 3 blank ones puts the first data row on row 6 of the sheet.
            if (aSummary)
                for (int i = 0; i < kRowsBetweenSummaryAndData; ++i) sheet << QVariantList();
            sheet << data;
            WriteXlsx(fileName, aSheetTitle, sheet);
        } else {
            // Here the data comes first and the summary follows, the reverse of the sheet.
            WriteCsv(fileName, data + summary);
        }
    } catch (const std::exception&) {
        aFrame.ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro ao exportar os dados."), QStringLiteral("Erro"));
        return false;
    }
    aFrame.ShowBaseInfoMessage(QStringLiteral("Dados exportados com sucesso."), QStringLiteral("Informação"));
    return true;
}
