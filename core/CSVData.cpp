/*
 * Turns the bytes of a delimited text file into a grid of text cells with rows of equal length.
 * Bytes are decoded by DecodeText or in a given encoding, then Parse builds a whole new grid. The
 * old grid is replaced only after Parse returns, so an exception leaves it as it was. The import
 * loaders take delimiter and quote from the first line, where the plain loaders use the ones
 * already set. GetCell and SetCell check the position before they touch a cell.
 */
#include "CSVData.h"

#include "Sys.Exceptions.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace {
// Every line ending (CR, LF, CR LF) becomes CR LF, and the text ends with one
// unless it is empty.
QString normaliseLineBreaks(const QString& aText) {
    QString out;
    out.reserve(aText.size() + 2);
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText[i];
        if (c == u'\r') {
            if (i + 1 < aText.size() && aText[i + 1] == u'\n') ++i;
            out += u"\r\n";
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    // Parse stores a row only when it meets a line break, so without this the last line would be
    // lost: "a\nb" becomes "a\r\nb\r\n".
    if (!out.isEmpty() && !out.endsWith(u"\r\n")) out += u"\r\n";
    return out;
}

QString decode(const QByteArray& aBytes, QStringConverter::Encoding aEncoding, bool& aOk) {
    QStringDecoder decoder(aEncoding);
    const QString text = decoder.decode(aBytes);
    aOk = !decoder.hasError();
    return text;
}

QByteArray readAll(const QString& aFileName) {
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o ficheiro \"%1\": %2").arg(aFileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Erro ao ler o ficheiro \"%1\": %2").arg(aFileName, file.errorString()));
    return bytes;
}
}  // namespace

// Byte-order mark first; then strict UTF-8; otherwise the Windows code page in
// which spreadsheets save their CSV files here.
QString TCSVData::DecodeText(const QByteArray& aBytes) {
    bool ok = false;
    if (const auto bom = QStringConverter::encodingForData(aBytes)) {
        const QString text = decode(aBytes, *bom, ok);
        if (ok) return text;
    }
    const QString utf8 = decode(aBytes, QStringConverter::Utf8, ok);
    if (ok) return utf8;
    // A decoder asked for by name may be missing from the Qt build, hence the isValid test.
    // Latin-1 below gives every byte a character and so cannot fail.
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid()) {
        const QString text = cp1252.decode(aBytes);
        if (!cp1252.hasError()) return text;
    }
    return QString::fromLatin1(aBytes);
}

void TCSVData::LoadFromFile(const QString& FileName, std::optional<QStringConverter::Encoding> Encode) {
    const QByteArray bytes = readAll(FileName);
    QString text;
    if (Encode) {
        bool ok = false;
        text = decode(bytes, *Encode, ok);
        if (!ok)
            throw EConvertError(
                QStringLiteral("O ficheiro \"%1\" não é um texto válido na codificação indicada.").arg(FileName));
    } else {
        text = DecodeText(bytes);
    }
    FData = Parse(text, FileName, FDelim, FQuote);
}

void TCSVData::LoadFromText(const QString& aText) { FData = Parse(aText, QString(), FDelim, FQuote); }

std::optional<TCSVData::TFormat> TCSVData::DetectFormat(QStringView aFirstLine) {
    TFormat format;
    if (aFirstLine.contains(u','))
        format.Delim = u',';
    else if (aFirstLine.contains(u';'))
        format.Delim = u';';
    else if (aFirstLine.contains(u'\t'))
        format.Delim = u'\t';
    else
        return std::nullopt;
    format.Quote = aFirstLine.contains(u'"') || !aFirstLine.contains(u'\'') ? u'"' : u'\'';
    return format;
}

TCSVData::TImportLoad TCSVData::LoadImport(const QByteArray& aBytes) { return LoadImportText(DecodeText(aBytes), QString()); }

TCSVData::TImportLoad TCSVData::LoadImportFile(const QString& FileName) {
    return LoadImportText(DecodeText(readAll(FileName)), FileName);
}

TCSVData::TImportLoad TCSVData::LoadImportText(const QString& aText, const QString& aSource) {
    if (aText.isEmpty()) return TImportLoad::Empty;
    // The first line as a line reader sees it: up to the first CR or LF.
    qsizetype end = 0;
    while (end < aText.size() && aText[end] != u'\r' && aText[end] != u'\n') ++end;
    const std::optional<TFormat> format = DetectFormat(QStringView(aText).left(end));
    if (!format) return TImportLoad::NoDelimiter;
    // Parse can throw, so the new delimiter and quote are stored after it; a failed import changes
    // neither them nor the grid.
    FData = Parse(aText, aSource, format->Delim, format->Quote);
    FDelim = format->Delim;
    FQuote = format->Quote;
    return TImportLoad::Loaded;
}

// Walks the text once, switching inQuotes at each quote character. Delimiters and line breaks
// inside quotes belong to the cell. In "a""b" the second quote closes and the third reopens, which
// adds one quote and gives a"b.
std::vector<QStringList> TCSVData::Parse(const QString& aText, const QString& aSource, QChar aDelim, QChar aQuote) {
    const QString text = normaliseLineBreaks(aText);
    std::vector<QStringList> rows;
    QString cell;
    int col = 0;
    int widest = 0;
    bool inQuotes = false;
    int quoteOpenedAtRow = 0;
    QChar prev;
    QStringList current;

    auto store = [&] {
        while (current.size() < col) current << QString();
        current << cell;
        cell.clear();
    };

    for (const QChar c : text) {
        if (c == aQuote) {
            inQuotes = !inQuotes;
            if (inQuotes) {
                quoteOpenedAtRow = int(rows.size());
                if (prev == aQuote) cell += aQuote;  // a doubled quote stands for one
            }
        } else if (c == aDelim && !inQuotes) {
            store();
            ++col;
        } else if (inQuotes) {
            cell += c;
        } else if (c == u'\r' || c == u'\n') {
            // Breaks are CR LF by now, so the row ends at the LF and the CR adds nothing.
            if (c == u'\n' && prev == u'\r') {
                store();
                // col counts delimiters, so widest is the highest column index. With the rows
                // a;b;c and d it is 2, and the second row is later filled up to 3 cells. A blank
                // line becomes a row of empty cells.
                widest = std::max(widest, col);
                rows.push_back(std::move(current));
                current = QStringList();
                col = 0;
            }
        } else {
            cell += c;
        }
        prev = c;
    }

    // A quote left open would swallow the rest of the file without a trace.
    if (inQuotes) {
        const QString where = aSource.isEmpty() ? QStringLiteral("O texto") : QStringLiteral("O ficheiro \"%1\"").arg(aSource);
        // Counts rows, not lines of the file: a quoted cell with line breaks inside stays within
        // one row.
        throw EConvertError(QStringLiteral("%1 tem aspas por fechar a partir da linha %2.").arg(where).arg(quoteOpenedAtRow + 1));
    }

    for (QStringList& row : rows)
        while (row.size() < widest + 1) row << QString();
    return rows;
}

void TCSVData::CheckCell(int Row, int Col) const {
    // Row is tested before Col because the column test reads FData[Row]; the || stops at the first
    // true part.
    if (Row < 0 || Row >= Rows() || Col < 0 || Col >= int(FData[size_t(Row)].size()))
        throw ERangeError(QStringLiteral("Célula fora da grelha: linha %1, coluna %2 (a grelha tem %3 linhas e %4 colunas).")
                              .arg(Row)
                              .arg(Col)
                              .arg(Rows())
                              .arg(Cols()));
}

QString TCSVData::GetCell(int Row, int Col) const {
    CheckCell(Row, Col);
    return FData[size_t(Row)][Col];
}

void TCSVData::SetCell(int Row, int Col, const QString& Value) {
    CheckCell(Row, Col);
    FData[size_t(Row)][Col] = Value;
}
