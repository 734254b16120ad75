#include "Grid.ExportCheck.h"

#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.FormatSettings.h"
#include "Sys.Zip.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

namespace GridExportCheck {

namespace {

// A part of a workbook (its XML); empty when missing.
QByteArray ZipEntry(const QByteArray& aZip, const QString& aName) {
    QByteArray data;
    SysZip::ReadEntry(aZip, aName, qint64(256) << 20, data);
    return data;
}

QByteArray FileBytes(const QString& aFile) {
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The first sheet of a workbook, cell by cell.
TSheet ReadXlsx(const QString& aFile) {
    const QByteArray zip = FileBytes(aFile);
    QStringList shared;
    QXmlStreamReader strings(ZipEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t")) shared << strings.readElementText();
    // Style index -> number format code.
    QHash<int, QString> codes{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QList<QString> styles;
    QXmlStreamReader style(ZipEntry(zip, QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    while (!style.atEnd()) {
        style.readNext();
        if (style.isStartElement() && style.name() == QLatin1String("numFmt"))
            codes.insert(style.attributes().value(QLatin1String("numFmtId")).toInt(), style.attributes().value(QLatin1String("formatCode")).toString());
        else if (style.isStartElement() && style.name() == QLatin1String("cellXfs")) inCellXfs = true;
        else if (style.isEndElement() && style.name() == QLatin1String("cellXfs")) inCellXfs = false;
        else if (inCellXfs && style.isStartElement() && style.name() == QLatin1String("xf"))
            styles << codes.value(style.attributes().value(QLatin1String("numFmtId")).toInt(), QStringLiteral("General"));
    }
    TSheet rows;
    QXmlStreamReader sheet(ZipEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString type;
    int styleIndex = 0;
    int row = -1;
    int column = 0;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement()) continue;
        if (sheet.name() == QLatin1String("row")) {
            row = sheet.attributes().value(QLatin1String("r")).toInt() - 1;
            while (rows.size() <= row) rows << QList<TCell>();
        } else if (sheet.name() == QLatin1String("c")) {
            type = sheet.attributes().value(QLatin1String("t")).toString();
            styleIndex = sheet.attributes().value(QLatin1String("s")).toInt();
            const QString ref = sheet.attributes().value(QLatin1String("r")).toString();
            column = 0;
            for (QChar ch : ref) {
                if (!ch.isLetter()) break;
                column = column * 26 + (ch.unicode() - 'A' + 1);
            }
            --column;
        } else if (sheet.name() == QLatin1String("v") && row >= 0) {
            const QString v = sheet.readElementText();
            QList<TCell>& cells = rows[row];
            while (cells.size() <= column) cells << TCell();
            TCell& cell = cells[column];
            if (type == QLatin1String("s")) {
                cell.Text = shared.value(v.toInt());
            } else {
                cell.Number = true;
                cell.Value = v.toDouble();
                cell.Text = QString::number(cell.Value, 'g', 15);
                cell.Format = styles.value(styleIndex, QStringLiteral("General"));
            }
        }
    }
    return rows;
}

// A CSV file's rows (the byte-order mark dropped, quotes undone).
QList<QStringList> ReadCsv(const QString& aFile) {
    QFile f(aFile);
    QList<QStringList> rows;
    if (!f.open(QIODevice::ReadOnly)) return rows;
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QChar(0xFEFF));
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') field += u'"', ++i;
            else if (c == u'"') quoted = false;
            else field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row << field, field.clear();
        } else if (c == u'\n') {
            row << field, field.clear();
            rows << row, row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) rows << (row << field);
    return rows;
}

// What a number format shows for a value: the texts in quotes around it and
// the number part in the program's letters.
QString ShownByFormat(const QString& aCode, double aValue) {
    if (aCode == QLatin1String("General")) return TFormatSettings::FloatToStr(aValue);
    if (aCode.contains(QLatin1String("General"))) {
        // Texts around the general form.
        QString out;
        bool inQuote = false;
        for (qsizetype i = 0; i < aCode.size(); ++i) {
            if (aCode[i] == u'"') inQuote = !inQuote;
            else if (inQuote) out += aCode[i];
            else if (aCode.mid(i, 7) == QLatin1String("General")) out += TFormatSettings::FloatToStr(aValue), i += 6;
        }
        return out;
    }
    QString out;
    QString number;
    bool inQuote = false;
    for (const QChar c : aCode) {
        if (c == u'"') {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote) {
            if (!number.isEmpty()) out += TFormatSettings::FormatFloat(number, aValue), number.clear();
            out += c;
        } else {
            number += c;
        }
    }
    if (!number.isEmpty()) out += TFormatSettings::FormatFloat(number, aValue);
    return out;
}

namespace {

// A text that reads as a number written with the settings' decimal
// separator. On a data row only a figure a spreadsheet would add up counts:
// the number alone, with a sign, a currency or a per cent sign after it
// ("1 184,90", "-3,50 €", "12,5%"); on a total row also a caption before it
// and a whole number ("Total: 1 184,90 €", "Nr. Registos: 14").
bool LooksLikeNumber(const QString& aText, bool aTotals) {
    const QString sep = QRegularExpression::escape(QString(TFormatSettings::Global().DecimalSeparator));
    const QString number = QStringLiteral("[+-]?\\d[\\d ]*(%1\\d+)%2").arg(sep, aTotals ? QStringLiteral("?") : QString());
    const QString before = aTotals ? QStringLiteral("([^\\d]*:\\s*)?") : QString();
    const QRegularExpression re(QStringLiteral("^%1%2\\s?(€|EUR|%)?$").arg(before, number));
    return re.match(aText.trimmed()).hasMatch();
}

// The rows a grid shows, as an export writes them: captions, then every row
// (groups with their rows and summaries), from aStartCol on.
struct TShownCell {
    QString Text;  // as the grid shows it, markup as plain text, trimmed
    TGridFieldKind Kind = TGridFieldKind::Text;
    TGridRowKind Row = TGridRowKind::Data;
    bool Picture = false;  // markup that shows a picture: the export writes what it means
};

// A figure a spreadsheet adds up: a number field's value, a count or a sum
// on a group or summary row (not the group's caption), or a text of a data
// row that shows a figure with decimals or a per cent.
bool IsFigure(const TShownCell& aCell, int aRow, int aColumn) {
    if (aRow == 0 || aCell.Text.isEmpty()) return false;
    // A number column's placeholder ("..." for a figure the login may not see) is a text.
    if (aCell.Kind == TGridFieldKind::Number || aCell.Kind == TGridFieldKind::Integer)
        return std::any_of(aCell.Text.cbegin(), aCell.Text.cend(), [](QChar c) { return c.isDigit(); });
    if (aCell.Row == TGridRowKind::Data)
        return TGridModel::FigureOrText(aCell.Text).metaType() == QMetaType::fromType<TSheetNumber>();
    if (aCell.Row == TGridRowKind::Group && aColumn == 0) return false;
    return LooksLikeNumber(aCell.Text, true);
}

QList<QList<TShownCell>> ShownRows(const TDataGrid& aGrid, int aStartCol) {
    QList<QList<TShownCell>> rows;
    const QAbstractItemModel* model = aGrid.ShownModel();
    TGridModel* list = aGrid.GridModel();
    if (!model || !list) return rows;
    list->FetchAll();
    QList<TShownCell> captions;
    for (int c = aStartCol; c < list->ColumnCount(); ++c) captions << TShownCell{list->Field(list->FieldOfColumn(c)).Label.trimmed()};
    rows << captions;
    std::function<void(const QModelIndex&)> add = [&](const QModelIndex& aParent) {
        while (model->canFetchMore(aParent)) const_cast<QAbstractItemModel*>(model)->fetchMore(aParent);
        for (int r = 0; r < model->rowCount(aParent); ++r) {
            const QModelIndex first = model->index(r, 0, aParent);
            const auto rowKind = TGridRowKind(first.data(TGridRole::RowKind).toInt());
            QList<TShownCell> row;
            for (int c = aStartCol; c < model->columnCount(aParent); ++c) {
                const QModelIndex i = model->index(r, c, aParent);
                const auto kind = TGridFieldKind(i.data(TGridRole::FieldKind).toInt());
                const QString shown = i.data(Qt::DisplayRole).toString();
                QString text = kind == TGridFieldKind::Check
                                   ? (i.data(TGridRole::Value).toBool() ? QStringLiteral("Sim") : QStringLiteral("Não"))
                                   : TGridModel::PlainText(shown);
                row << TShownCell{text.trimmed(), kind, rowKind, shown.contains(QLatin1String("<img"), Qt::CaseInsensitive)};
            }
            // A group's caption spans its row from the first column.
            if (aStartCol > 0 && rowKind == TGridRowKind::Group && !row.isEmpty() && row.front().Text.isEmpty())
                row.front().Text = TGridModel::PlainText(first.data(Qt::DisplayRole).toString()).trimmed();
            // A summary with nothing to count or add is not exported.
            const bool emptySummary = rowKind == TGridRowKind::Summary && std::all_of(row.cbegin(), row.cend(), [](const TShownCell& aCell) {
                                          return aCell.Text.isEmpty() || aCell.Kind == TGridFieldKind::Check;
                                      });
            if (!emptySummary) rows << row;
            if (model->hasChildren(first)) add(first);
        }
    };
    add(QModelIndex());
    return rows;
}

}  // namespace

// Where the sheet from aFirstRow on differs from what the grid shows:
// "row 3, column 2: ...". Numbers must be number cells whose format shows
// them as the grid does; texts text cells without blanks around them.
QStringList Differences(const TDataGrid& aGrid, int aStartCol, const TSheet& aSheet, int aFirstRow, bool aToTheEnd) {
    QStringList out;
    const QList<QList<TShownCell>> shown = ShownRows(aGrid, aStartCol);
    if (aSheet.size() - aFirstRow < shown.size() || (aToTheEnd && aSheet.size() - aFirstRow > shown.size()))
        out << QStringLiteral("%1 rows in the sheet, %2 in the grid").arg(aSheet.size() - aFirstRow).arg(shown.size());
    for (int r = 0; r < shown.size() && aFirstRow + r < aSheet.size(); ++r) {
        const QList<TCell>& sheetRow = aSheet[aFirstRow + r];
        for (int c = 0; c < shown[r].size(); ++c) {
            const TShownCell& s = shown[r][c];
            const TCell cell = sheetRow.value(c);
            const QString at = QStringLiteral("row %1, column %2 (\"%3\"): ").arg(r).arg(c).arg(s.Text);
            const bool numeric = IsFigure(s, r, c);
            if (s.Text.isEmpty()) {
                if (!cell.Text.isEmpty() && !s.Picture) out << at + QStringLiteral("the sheet holds ") + cell.Text;
            } else if (numeric) {
                if (!cell.Number) out << at + QStringLiteral("a text cell (\"%1\") for a number").arg(cell.Text);
                else if (ShownByFormat(cell.Format, cell.Value) != s.Text)
                    out << at + QStringLiteral("the sheet shows \"%1\" (%2 with %3)").arg(ShownByFormat(cell.Format, cell.Value), cell.Text, cell.Format);
            } else {
                // A count with its words ("5 docs") is a number whose format writes them.
                if (cell.Number) {
                    if (ShownByFormat(cell.Format, cell.Value) != s.Text) out << at + QStringLiteral("a number cell for a text");
                }
                else if (cell.Text != s.Text) out << at + QStringLiteral("the sheet holds \"%1\"").arg(cell.Text);
            }
        }
    }
    return out;
}

// The same for a CSV file: numbers as the grid shows them without the texts
// around them and without thousands separators.
QStringList CsvDifferences(const TDataGrid& aGrid, int aStartCol, const QList<QStringList>& aCsv, int aFirstRow, bool aToTheEnd) {
    QStringList out;
    const QList<QList<TShownCell>> shown = ShownRows(aGrid, aStartCol);
    if (aCsv.size() - aFirstRow < shown.size() || (aToTheEnd && aCsv.size() - aFirstRow > shown.size()))
        out << QStringLiteral("%1 rows in the file, %2 in the grid").arg(aCsv.size() - aFirstRow).arg(shown.size());
    const QString sep = QRegularExpression::escape(QString(TFormatSettings::Global().DecimalSeparator));
    const QRegularExpression number(QStringLiteral("-?\\d[\\d ]*(%1\\d+)?").arg(sep));
    for (int r = 0; r < shown.size() && aFirstRow + r < aCsv.size(); ++r) {
        const QStringList& fileRow = aCsv[aFirstRow + r];
        for (int c = 0; c < shown[r].size(); ++c) {
            const TShownCell& s = shown[r][c];
            QString expected = s.Text;
            const bool numeric = IsFigure(s, r, c);
            if (numeric && !s.Text.isEmpty()) expected = number.match(s.Text).captured(0).remove(QLatin1Char(' '));
            QString got = fileRow.value(c);
            if (got.startsWith(QLatin1Char('\''))) got.remove(0, 1);  // the formula guard
            if (s.Text.isEmpty() && s.Picture) continue;
            // A subtotal with its words ("5 docs") goes out as its number.
            if (!numeric && s.Row != TGridRowKind::Data && !got.isEmpty() && got == number.match(s.Text).captured(0).remove(QLatin1Char(' ')))
                continue;
            if (got != expected) out << QStringLiteral("row %1, column %2: \"%3\" for \"%4\"").arg(r).arg(c).arg(got, expected);
        }
    }
    return out;
}


QStringList CheckExport(const TDataGrid& aGrid, const QString& aFolder) {
    QStringList out;
    const QString xlsx = QDir(aFolder).filePath(QStringLiteral("check.xlsx"));
    const QString csv = QDir(aFolder).filePath(QStringLiteral("check.csv"));
    try {
        const QList<QVariantList> cells = TGridExport::Cells(aGrid, 0, 0);
        TGridExport::WriteXlsx(xlsx, QStringLiteral("Lista"), cells);
        TGridExport::WriteCsv(csv, cells);
    } catch (const std::exception& e) {
        return {QStringLiteral("not written: ") + QString::fromUtf8(e.what())};
    }
    for (const QString& d : Differences(aGrid, 0, ReadXlsx(xlsx))) out << QStringLiteral("xlsx ") + d;
    for (const QString& d : CsvDifferences(aGrid, 0, ReadCsv(csv))) out << QStringLiteral("csv ") + d;
    QFile::remove(xlsx);
    QFile::remove(csv);
    return out;
}

}  // namespace GridExportCheck
