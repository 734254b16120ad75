// The spreadsheet module: workbooks written with libxlsxwriter.

#include "Module.Api.h"
#include "Sheet.Number.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QHash>

#include <memory>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace {

// The writer zips with minizip. A library that brings its own copy of the
// minizip functions (QuaZip does) and is loaded first takes their place, and
// the writer would crash: the export says so instead.
bool XlsxZipIsMinizip() {
#if defined(__linux__)
    void* open = dlsym(RTLD_DEFAULT, "zipOpen3");
    Dl_info info{};
    if (!open || !dladdr(open, &info) || !info.dli_fname) return true;
    return QByteArray(info.dli_fname).contains("minizip") || QByteArray(info.dli_fname).contains("xlsxwriter");
#else
    return true;
#endif
}

// A workbook given up on the way is freed without writing anything.
struct TXlsxWorkbookFree {
    void operator()(lxw_workbook* aBook) const { lxw_workbook_free(aBook); }
};

// A text inside a number format, quoted as the spreadsheet reads it.
QString QuotedFormatText(const QString& aText) {
    if (aText.isEmpty()) return QString();
    return QLatin1Char('"') + QString(aText).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString XlsxWrite(const QString& aFileName, const QString& aSheetName, const QList<QVariantList>& aRows) {
    if (!XlsxZipIsMinizip())
        return QStringLiteral("O programa carregou outra biblioteca de zip antes da do Excel: o ficheiro não foi escrito.");
    const QByteArray file = QFile::encodeName(aFileName);
    std::unique_ptr<lxw_workbook, TXlsxWorkbookFree> book(workbook_new(file.constData()));
    if (!book) return QStringLiteral("Não foi possível criar o ficheiro %1.").arg(aFileName);
    const QByteArray sheetName = aSheetName.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), sheetName.constData());
    if (!sheet) return QStringLiteral("Não foi possível criar a folha %1.").arg(aSheetName);
    // One format a distinct number format, owned by the workbook.
    QHash<QString, lxw_format*> formats;
    auto formatOf = [&](const TSheetNumber& aNumber) -> lxw_format* {
        const QString code = QuotedFormatText(aNumber.Prefix) + (aNumber.Format.isEmpty() ? QStringLiteral("General") : aNumber.Format) +
                             QuotedFormatText(aNumber.Suffix);
        if (code == QLatin1String("General")) return nullptr;
        if (lxw_format* known = formats.value(code)) return known;
        lxw_format* format = workbook_add_format(book.get());
        if (!format) return nullptr;
        format_set_num_format(format, code.toUtf8().constData());
        formats.insert(code, format);
        return format;
    };
    for (qsizetype r = 0; r < aRows.size(); ++r) {
        const QVariantList& row = aRows[r];
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QVariant& v = row[c];
            lxw_error e = LXW_NO_ERROR;
            if (v.metaType() == QMetaType::fromType<TSheetNumber>()) {
                const auto n = v.value<TSheetNumber>();
                e = worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), n.Value, formatOf(n));
            } else if (v.typeId() == QMetaType::Double) {
                e = worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
            } else {
                const QString text = v.toString();
                if (text.isEmpty()) continue;
                // Written as a text cell: never read as a formula.
                const QByteArray utf8 = text.toUtf8();
                e = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), utf8.constData(), nullptr);
            }
            if (e != LXW_NO_ERROR)
                return QStringLiteral("Não foi possível escrever a célula %1,%2: %3")
                    .arg(r + 1)
                    .arg(c + 1)
                    .arg(QString::fromUtf8(lxw_strerror(e)));
        }
    }
    const lxw_error closed = workbook_close(book.release());
    if (closed != LXW_NO_ERROR) {
        QFile::remove(aFileName);
        return QStringLiteral("Não foi possível gravar o ficheiro %1: %2")
            .arg(aFileName, QString::fromUtf8(lxw_strerror(closed)));
    }
    return QString();
}

const TXlsxModule kXlsxModule{VantorModuleVersion, &XlsxWrite};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_xlsx() { return &kXlsxModule; }
