#pragma once
// The inventory files for the tax authority: the CSV of layout 1.02 and
// 2.01 and the XML with the 2.01 fields. Pure functions over the lines, so
// the client (CSV) and the server (XML) write the same fields.
//
// Text is UTF-8 without a byte-order mark, each CSV line ends in CR LF, ";"
// separates the fields, and a field holding ";", a double quote, CR or LF is
// quoted with its quotes doubled. CSV numbers are in the general form with
// the given decimal separator; the XML's use ".".

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace StockFiles {

// Cost price types: which unit cost values the closing stock.
enum TCostPriceType { cptLastCost = 0, cptAverageCost = 1, cptStandardCost = 2 };

struct TLine {
    QString Category;     // the tax file's category code
    QString Code;         // product code (also the product number code)
    QString Description;  // designation
    double Quantity = 0;  // closing stock
    QString Unit;         // unit of measure
    double Value = 0;     // closing stock value (2.01)
};

// The tax file's code of a product category (TProductCategory's order):
// goods "M", raw materials "P", finished products "A", waste "S", work in
// progress "T"; empty for another value.
QString CategoryCode(int aCategory);

// Stock times the cost the type names, to cents, ties to even.
double ClosingStockValue(double aStock, double aLastCost, double aAverageCost, double aStandardCost, int aCostPriceType);

// A line of an inventory row (any class with the inventory view's getters).
template <typename TRow>
TLine LineOf(const TRow& aRow, int aCostPriceType) {
    TLine l;
    l.Category = aRow.ProductCategory();
    l.Code = aRow.ProductCode();
    l.Description = aRow.Description();
    l.Quantity = aRow.Stock();
    l.Unit = aRow.UnitOfMeasure();
    l.Value = ClosingStockValue(aRow.Stock(), aRow.LastCost(), aRow.AverageCost(), aRow.StandardCost(), aCostPriceType);
    return l;
}

// A CSV field, quoted when it must be.
QString CsvField(const QString& aText);
// The general form of a number with aSeparator as the decimal separator.
QString CsvNumber(double aValue, QChar aSeparator);

QByteArray Csv102(const QList<TLine>& aLines, QChar aDecimalSeparator);
QByteArray Csv201(const QList<TLine>& aLines, QChar aDecimalSeparator);

// The XML: <StockFile> with a <Header> (FileVersion "2.01", CompanyTaxID,
// InventoryDate as yyyy-MM-dd, CostPriceType) and one <Stock> per line with
// the 2.01 fields as elements, in the CSV's order.
QByteArray InventoryXml(const QList<TLine>& aLines, const QString& aCompanyTaxId, const TDateTime& aDate, int aCostPriceType);

// The 2.01 header's field names, in order (the XML's element names too).
QList<QString> Fields201();

}  // namespace StockFiles
