#pragma once
// A delimited text file loaded into a grid of text cells; the import screens
// read their rows from it. Delimiter and quote character are set by the caller
// before loading.

#include <QChar>
#include <QString>
#include <QStringConverter>
#include <QStringList>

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
    std::vector<QStringList> Parse(const QString& aText, const QString& aSource) const;

    std::vector<QStringList> FData;
    QChar FDelim;
    QChar FQuote;
};
