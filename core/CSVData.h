#pragma once
// A delimited text file loaded into a grid of text cells; the import screens
// read their rows from it. Delimiter and quote character are set by the caller
// before loading.

#include <QChar>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class TCSVData {
public:
    TCSVData() = default;

    // Replaces the grid with the file's content. Without an encoding the text is
    // read as UTF-16/UTF-8 when a byte-order mark or valid UTF-8 says so, else as
    // Windows-1252. EInOutError naming the file when it cannot be read;
    // EConvertError when it is not valid in the given encoding or a quoted cell
    // is never closed. On error the earlier content stays.
    void LoadFromFile(const QString& FileName, std::optional<QStringConverter::Encoding> Encode = std::nullopt);
    // The same walk over text already in memory.
    void LoadFromText(const QString& aText);

    // The text of a file's bytes when no encoding is given: the encoding of a
    // byte-order mark, else strict UTF-8, else Windows-1252.
    static QString DecodeText(const QByteArray& aBytes);

    // Delimiter and quote of an import file, from its first line: "," when
    // the line holds a comma, else ";", else a tab; the double quote when the
    // line holds one, else the apostrophe when it holds one, else the double
    // quote. None when the line holds no delimiter.
    struct TFormat {
        QChar Delim;
        QChar Quote;
    };
    static std::optional<TFormat> DetectFormat(QStringView aFirstLine);

    // An import file: its bytes decoded by DecodeText, its delimiter and
    // quote detected from its first line, then loaded. Empty: no line at
    // all; NoDelimiter: the first line holds none. Both leave everything as
    // it was; EConvertError as LoadFromFile.
    enum class TImportLoad { Loaded, Empty, NoDelimiter };
    TImportLoad LoadImport(const QByteArray& aBytes);
    // The same from a file; EInOutError naming it when it cannot be read.
    TImportLoad LoadImportFile(const QString& FileName);

    // 0-based; ERangeError outside the grid.
    QString GetCell(int Row, int Col) const;
    void SetCell(int Row, int Col, const QString& Value);

    int Rows() const { return int(FData.size()); }
    // Cells of the first row; after a load every row has this many.
    int Cols() const { return FData.empty() ? 0 : int(FData.front().size()); }
    QChar Delim() const { return FDelim; }
    void SetDelim(QChar aDelim) { FDelim = aDelim; }
    QChar Quote() const { return FQuote; }
    void SetQuote(QChar aQuote) { FQuote = aQuote; }

private:
    void CheckCell(int Row, int Col) const;
    TImportLoad LoadImportText(const QString& aText, const QString& aSource);
    static std::vector<QStringList> Parse(const QString& aText, const QString& aSource, QChar aDelim, QChar aQuote);

    std::vector<QStringList> FData;
    QChar FDelim;
    QChar FQuote;
};
