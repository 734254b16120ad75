/*
 * Builds the inventory file's bytes from stock lines, as CSV or as XML. Both CSV writers take a
 * row's first six cells from the same helper, and the 2.01 layout adds the closing value as a
 * seventh. One table of field names feeds the CSV headers and the XML elements, and values are
 * matched to it by position alone.
 */
#include "Stock.InventoryFile.h"

#include "Sys.FormatSettings.h"
#include "Sys.Math.h"

#include <QXmlStreamWriter>

namespace StockFiles {

namespace {

// A change of order here needs the same change in StockFileCells and in the values array of
// InventoryXml. ClosingStockValue has to stay last: Csv102 cuts the last name off and Csv201
// appends its value at the end.
const char* const kStockFileFields[] = {"ProductCategory",      "ProductCode",   "ProductDescription", "ProductNumberCode",
                                        "ClosingStockQuantity", "UnitOfMeasure", "ClosingStockValue"};

QByteArray StockFileJoin(const QStringList& aLines) {
    QString text;
    // The last line gets its CR LF too, so an empty stock still yields a complete header line.
    for (const QString& l : aLines) text += l + QStringLiteral("\r\n");
    return text.toUtf8();
}

QStringList StockFileCells(const TLine& aLine, QChar aSeparator) {
    return {CsvField(aLine.Category), CsvField(aLine.Code),        CsvField(aLine.Description),
            CsvField(aLine.Code),     CsvNumber(aLine.Quantity, aSeparator), CsvField(aLine.Unit)};
}

}  // namespace

QString CategoryCode(int aCategory) {
    static const char* const codes[] = {"M", "P", "A", "S", "T"};
    // The bounds are tested before the table is read: 3 gives "S", while -1 and 5 give an empty
    // string.
    return aCategory >= 0 && aCategory < 5 ? QString::fromLatin1(codes[aCategory]) : QString();
}

double ClosingStockValue(double aStock, double aLastCost, double aAverageCost, double aStandardCost, int aCostPriceType) {
    // Last cost also serves a type value outside the enum. A stock of 4 at average cost 2.40 gives
    // 9.60 under cptAverageCost.
    double cost = aLastCost;
    if (aCostPriceType == cptAverageCost) cost = aAverageCost;
    else if (aCostPriceType == cptStandardCost) cost = aStandardCost;
    return TSysMath::SMRoundTo(aStock * cost, -2);
}

QString CsvField(const QString& aText) {
    if (!aText.contains(u';') && !aText.contains(u'"') && !aText.contains(u'\r') && !aText.contains(u'\n')) return aText;
    QString q = aText;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled as
    // well: 5" pipe becomes "5"" pipe".
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString CsvNumber(double aValue, QChar aSeparator) {
    TFormatSettings settings = TFormatSettings::Global();
    settings.DecimalSeparator = aSeparator;
    return TFormatSettings::FloatToStr(aValue, settings);
}

QList<QString> Fields201() {
    QList<QString> out;
    for (const char* f : kStockFileFields) out << QString::fromLatin1(f);
    return out;
}

QByteArray Csv102(const QList<TLine>& aLines, QChar aDecimalSeparator) {
    QStringList header = Fields201();
    header.removeLast();
    QStringList lines{header.join(QLatin1Char(';'))};
    for (const TLine& l : aLines) lines << StockFileCells(l, aDecimalSeparator).join(QLatin1Char(';'));
    return StockFileJoin(lines);
}

QByteArray Csv201(const QList<TLine>& aLines, QChar aDecimalSeparator) {
    QStringList lines{QStringList(Fields201()).join(QLatin1Char(';'))};
    for (const TLine& l : aLines) {
        QStringList cells = StockFileCells(l, aDecimalSeparator);
        cells << CsvNumber(l.Value, aDecimalSeparator);
        lines << cells.join(QLatin1Char(';'));
    }
    return StockFileJoin(lines);
}

QByteArray InventoryXml(const QList<TLine>& aLines, const QString& aCompanyTaxId, const TDateTime& aDate, int aCostPriceType) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("StockFile"));
    w.writeStartElement(QStringLiteral("Header"));
    w.writeTextElement(QStringLiteral("FileVersion"), QStringLiteral("2.01"));
    w.writeTextElement(QStringLiteral("CompanyTaxID"), aCompanyTaxId);
    // A zero date writes an empty element instead of 1899-12-30.
    w.writeTextElement(QStringLiteral("InventoryDate"), aDate.IsZero() ? QString() : aDate.ToQDateTime().date().toString(Qt::ISODate));
    w.writeTextElement(QStringLiteral("CostPriceType"), QString::number(aCostPriceType));
    w.writeEndElement();
    const QList<QString> names = Fields201();
    for (const TLine& l : aLines) {
        w.writeStartElement(QStringLiteral("Stock"));
        // Texts go in raw because QXmlStreamWriter escapes them itself; CsvField's quotes would
        // become part of the value.
        const QString values[] = {l.Category, l.Code, l.Description, l.Code, CsvNumber(l.Quantity, u'.'), l.Unit, CsvNumber(l.Value, u'.')};
        // The names bound the loop, so values needs an entry for each of them.
        for (int i = 0; i < names.size(); ++i) w.writeTextElement(names.at(i), values[i]);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

}  // namespace StockFiles
