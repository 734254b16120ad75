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
    if (!out.isEmpty() && !out.endsWith(u"\r\n")) out += u"\r\n";
    return out;
}

QString decode(const QByteArray& aBytes, QStringConverter::Encoding aEncoding, bool& aOk) {
    QStringDecoder decoder(aEncoding);
    const QString text = decoder.decode(aBytes);
    aOk = !decoder.hasError();
    return text;
}

// Byte-order mark first; then strict UTF-8; otherwise the Windows code page in
// which spreadsheets save their CSV files here.
QString decodeDetected(const QByteArray& aBytes) {
    bool ok = false;
    if (const auto bom = QStringConverter::encodingForData(aBytes)) {
        const QString text = decode(aBytes, *bom, ok);
        if (ok) return text;
    }
    const QString utf8 = decode(aBytes, QStringConverter::Utf8, ok);
    if (ok) return utf8;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid()) {
        const QString text = cp1252.decode(aBytes);
        if (!cp1252.hasError()) return text;
    }
    return QString::fromLatin1(aBytes);
}
}  // namespace

void TCSVData::LoadFromFile(const QString& FileName, std::optional<QStringConverter::Encoding> Encode) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o ficheiro \"%1\": %2").arg(FileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Erro ao ler o ficheiro \"%1\": %2").arg(FileName, file.errorString()));
    file.close();

    QString text;
    if (Encode) {
        bool ok = false;
        text = decode(bytes, *Encode, ok);
        if (!ok)
            throw EConvertError(
                QStringLiteral("O ficheiro \"%1\" não é um texto válido na codificação indicada.").arg(FileName));
    } else {
        text = decodeDetected(bytes);
    }
    FData = Parse(text, FileName);
}

void TCSVData::LoadFromText(const QString& aText) { FData = Parse(aText, QString()); }

std::vector<QStringList> TCSVData::Parse(const QString& aText, const QString& aSource) const {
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
        if (c == FQuote) {
            inQuotes = !inQuotes;
            if (inQuotes) {
                quoteOpenedAtRow = int(rows.size());
                if (prev == FQuote) cell += FQuote;  // a doubled quote stands for one
            }
        } else if (c == FDelim && !inQuotes) {
            store();
            ++col;
        } else if (inQuotes) {
            cell += c;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\n' && prev == u'\r') {
                store();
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
        throw EConvertError(QStringLiteral("%1 tem aspas por fechar a partir da linha %2.").arg(where).arg(quoteOpenedAtRow + 1));
    }

    for (QStringList& row : rows)
        while (row.size() < widest + 1) row << QString();
    return rows;
}

void TCSVData::CheckCell(int Row, int Col) const {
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
