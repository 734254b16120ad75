#include "Grid.Export.h"

#include "Frame.h"
#include "Grid.View.h"
#include "Sys.Exceptions.h"

#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <memory>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace {

const QString kSaveTitle = QStringLiteral("Guardar ficheiro");
constexpr int kRowsBetweenSummaryAndData = 3;

TGridExport::TSaveDialog& saveDialog() {
    static TGridExport::TSaveDialog dialog;
    return dialog;
}

// The program's save dialog: the filter's formats, the extension of the
// chosen one added when the name has none, a question before overwriting.
QString RunSaveDialog(QWidget* aParent, const QString& aTitle, const QString& aFilter) {
    const QStringList parts = aFilter.split(QLatin1Char('|'));
    QStringList filters;
    QStringList suffixes;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
        suffixes << QString(parts[i + 1]).remove(QStringLiteral("*."));
    }
    QFileDialog dialog(aParent, aTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (!suffixes.isEmpty()) dialog.setDefaultSuffix(suffixes.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& aChosen) {
        const qsizetype i = filters.indexOf(aChosen);
        if (i >= 0) dialog.setDefaultSuffix(suffixes[i]);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

// A text a spreadsheet would read as a formula. Plain numbers ("-5",
// "+3,50") are not formulas and stay as they are.
bool StartsLikeFormula(const QString& aText) {
    if (aText.isEmpty()) return false;
    const QChar c = aText.front();
    if (c != u'=' && c != u'+' && c != u'-' && c != u'@') return false;
    static const QRegularExpression number(QStringLiteral("^[+-]\\d+([.,]\\d+)*$"));
    return !number.match(aText).hasMatch();
}

void AddRows(QList<QVariantList>& aOut, const QAbstractItemModel& aModel, const QModelIndex& aParent, int aStartCol) {
    const int rows = aModel.rowCount(aParent);
    const int columns = aModel.columnCount(aParent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex first = aModel.index(r, 0, aParent);
        QVariantList row;
        for (int c = aStartCol; c < columns; ++c) row << aModel.index(r, c, aParent).data(TGridRole::Export);
        // A group's caption spans the row from its first column: it goes
        // into the first column exported.
        if (aStartCol > 0 && !row.isEmpty() && TGridRowKind(first.data(TGridRole::RowKind).toInt()) == TGridRowKind::Group &&
            row.front().toString().isEmpty())
            row.front() = first.data(TGridRole::Export);
        aOut << row;
        if (aModel.hasChildren(first)) AddRows(aOut, aModel, first, aStartCol);
    }
}

QString CsvField(const QVariant& aValue) {
    QString text;
    if (aValue.typeId() == QMetaType::Double) {
        text = QString::number(aValue.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        text = TGridExport::SafeCsvText(aValue.toString());
    }
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// A sheet name the spreadsheet accepts: at most 31 characters, none of []:*?/\ .
QString SheetName(const QString& aTitle) {
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString name = QString(aTitle).replace(bad, QStringLiteral(" ")).trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Folha1") : name;
}

// A workbook given up on the way is freed without writing anything.
// The writer zips with minizip. A library that brings its own copy of the
// minizip functions (QuaZip does) and is loaded first takes their place, and
// the writer would crash: the export says so instead.
bool WriterZipIsMinizip() {
#if defined(__linux__)
    void* open = dlsym(RTLD_DEFAULT, "zipOpen3");
    Dl_info info{};
    if (!open || !dladdr(open, &info) || !info.dli_fname) return true;
    return QByteArray(info.dli_fname).contains("minizip") || QByteArray(info.dli_fname).contains("xlsxwriter");
#else
    return true;
#endif
}

struct TWorkbookFree {
    void operator()(lxw_workbook* aBook) const { lxw_workbook_free(aBook); }
};

}  // namespace

const QString& TGridExport::DialogFilter() {
    static const QString filter = QStringLiteral("Ficheiro Excel|*.xlsx|Ficheiro CSV|*.csv");
    return filter;
}

QString TGridExport::FormatList(const QString& aFilter) {
    static const QRegularExpression captions(QStringLiteral("\\|[^|]*\\|"));
    QString list = QLatin1Char('|') + aFilter;
    list.replace(captions, QString());
    list.replace(QStringLiteral("*."), QStringLiteral(" ,"));
    return list.mid(2);
}

TGridExport::TFormat TGridExport::FormatOf(const QString& aFileName) {
    if (aFileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return TFormat::Excel;
    if (aFileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return TFormat::Csv;
    return TFormat::None;
}

QList<QVariantList> TGridExport::Cells(const TDataGrid& aGrid, int aStartCol, int aStartRow) {
    QList<QVariantList> rows;
    TGridModel* model = aGrid.GridModel();
    if (!model) return rows;
    QVariantList captions;
    for (int c = aStartCol; c < model->ColumnCount(); ++c) captions << model->Field(model->FieldOfColumn(c)).Label;
    rows << captions;
    if (TGridGroupModel* groups = aGrid.GroupModel()) {
        AddRows(rows, *groups, QModelIndex(), aStartCol);
    } else {
        // Every row of the list, fetched by the view or not.
        const int total = model->RowCount();
        for (int i = 0; i < total; ++i) {
            const int source = model->SourceRow(i);
            QVariantList row;
            for (int c = aStartCol; c < model->ColumnCount(); ++c)
                row << model->CellData(source, model->FieldOfColumn(c), TGridRole::Export);
            rows << row;
        }
    }
    return aStartRow > 0 ? rows.mid(aStartRow) : rows;
}

QString TGridExport::SafeCsvText(const QString& aText) {
    return StartsLikeFormula(aText) ? QLatin1Char('\'') + aText : aText;
}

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
    if (!file.open(QIODevice::WriteOnly) || file.write(CsvBytes(aRows)) < 0 || !file.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(aFileName, file.errorString()));
}

void TGridExport::WriteXlsx(const QString& aFileName, const QString& aSheetTitle, const QList<QVariantList>& aRows) {
    if (!WriterZipIsMinizip())
        throw EInOutError(QStringLiteral("O programa carregou outra biblioteca de zip antes da do Excel: o ficheiro não foi escrito."));
    const QByteArray file = QFile::encodeName(aFileName);
    std::unique_ptr<lxw_workbook, TWorkbookFree> book(workbook_new(file.constData()));
    if (!book) throw EInOutError(QStringLiteral("Não foi possível criar o ficheiro %1.").arg(aFileName));
    const QByteArray sheetName = SheetName(aSheetTitle).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), sheetName.constData());
    if (!sheet) throw EInOutError(QStringLiteral("Não foi possível criar a folha %1.").arg(aSheetTitle));
    for (qsizetype r = 0; r < aRows.size(); ++r) {
        const QVariantList& row = aRows[r];
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QVariant& v = row[c];
            lxw_error e = LXW_NO_ERROR;
            if (v.typeId() == QMetaType::Double) {
                e = worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
            } else {
                const QString text = v.toString();
                if (text.isEmpty()) continue;
                // Written as a text cell: never read as a formula.
                const QByteArray utf8 = text.toUtf8();
                e = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), utf8.constData(), nullptr);
            }
            if (e != LXW_NO_ERROR)
                throw EInOutError(QStringLiteral("Não foi possível escrever a célula %1,%2: %3")
                                      .arg(r + 1)
                                      .arg(c + 1)
                                      .arg(QString::fromUtf8(lxw_strerror(e))));
        }
    }
    const lxw_error closed = workbook_close(book.release());
    if (closed != LXW_NO_ERROR) {
        QFile::remove(aFileName);
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2")
                              .arg(aFileName, QString::fromUtf8(lxw_strerror(closed))));
    }
}

void TGridExport::SetSaveDialog(TSaveDialog aDialog) { saveDialog() = std::move(aDialog); }

bool TGridExport::ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const QString& aSheetTitle, int aGridStartCol,
                                 int aGridStartRow) {
    return Export(aFrame, aData, nullptr, aSheetTitle, aGridStartCol, aGridStartRow);
}

bool TGridExport::ExportDataGrid(TfrFrame& aFrame, const TDataGrid& aData, const TDataGrid& aSummary,
                                 const QString& aSheetTitle, int aGridStartCol, int aGridStartRow) {
    return Export(aFrame, aData, &aSummary, aSheetTitle, aGridStartCol, aGridStartRow);
}

bool TGridExport::Export(TfrFrame& aFrame, const TDataGrid& aData, const TDataGrid* aSummary, const QString& aSheetTitle,
                         int aGridStartCol, int aGridStartRow) {
    const QString fileName = saveDialog() ? saveDialog()(&aFrame, kSaveTitle, DialogFilter())
                                          : RunSaveDialog(&aFrame, kSaveTitle, DialogFilter());
    if (fileName.isEmpty()) return false;
    const TFormat format = FormatOf(fileName);
    if (format == TFormat::None) {
        aFrame.ShowBaseInfoMessage(QStringLiteral("Escolha um dos seguintes formatos: ") + FormatList(DialogFilter()),
                                   QStringLiteral("Formato incorrecto"));
        return false;
    }
    try {
        const QList<QVariantList> data = Cells(aData, aGridStartCol, aGridStartRow);
        const QList<QVariantList> summary = aSummary ? Cells(*aSummary, 0, 0) : QList<QVariantList>();
        if (format == TFormat::Excel) {
            QList<QVariantList> sheet = summary;
            if (aSummary)
                for (int i = 0; i < kRowsBetweenSummaryAndData; ++i) sheet << QVariantList();
            sheet << data;
            WriteXlsx(fileName, aSheetTitle, sheet);
        } else {
            WriteCsv(fileName, data + summary);
        }
    } catch (const std::exception&) {
        aFrame.ShowBaseErrorMessage(QStringLiteral("Ocorreu um erro ao exportar os dados."), QStringLiteral("Erro"));
        return false;
    }
    aFrame.ShowBaseInfoMessage(QStringLiteral("Dados exportados com sucesso."), QStringLiteral("Informação"));
    return true;
}
