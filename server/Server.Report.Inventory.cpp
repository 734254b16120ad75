/*
 * Builds the inventory as one HTML string and hands it to ReportHtmlPdf for the PDF. The
 * positional arguments are decoded first; then the company's heading, the date and cost basis, a
 * table row per product and the totals are appended in print order. Two small helpers caption the
 * cost basis and print the dates. A request that is too short or cannot be read yields nullopt,
 * not a partial PDF.
 */
#include "Server.Report.Inventory.h"

#include "Server.Report.Documents.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Stock.InventoryFile.h"

namespace {

// An unknown type is captioned as last cost. The unit cost picked in InventoryReportPdf falls back
// the same way, so change both defaults together or the caption will not match the figures.
QString InventoryReportCostName(int aType) {
    switch (aType) {
    case StockFiles::cptAverageCost: return QString::fromUtf8("Custo Médio");
    case StockFiles::cptStandardCost: return QString::fromUtf8("Custo Padrão");
    default: return QString::fromUtf8("Último Custo");
    }
}

// A zero date gives empty text. With aTime the result reads like 05-03-2024 14:30, without it
// 05-03-2024.
QString InventoryReportDate(const TDateTime& aValue, bool aTime) {
    if (aValue.IsZero()) return QString();
    return aValue.ToQDateTime().toString(aTime ? QStringLiteral("dd-MM-yyyy hh:mm") : QStringLiteral("dd-MM-yyyy"));
}

}  // namespace

std::optional<QByteArray> InventoryReportPdf(const QList<TArg>& aArgs) {
    // The arguments are read by position up to index 6, so a shorter list would be read past its
    // end.
    if (aArgs.size() < 7) return std::nullopt;
    try {
        TDBJsonSerializer reader(true);
        std::unique_ptr<TDBList<TInventoryView>> rows;
        if (!aArgs.at(0).Null) rows = reader.FromJsonList<TInventoryView>(TJSONValue(aArgs.at(0).Json));
        const TCompany* company = aArgs.at(2).Null ? nullptr : reader.FromJson<TCompany>(TJSONValue(aArgs.at(2).Json));
        const int costType = int(aArgs.at(3).Int);
        const QString currency = aArgs.at(6).Text.isEmpty() ? QStringLiteral("EUR") : aArgs.at(6).Text;
        auto esc = [](const QString& aText) { return aText.toHtmlEscaped(); };
        auto money = [](double aValue) { return QString::number(aValue, 'f', 2); };
        QString html;
        if (company) {
            const QString name = company->BusinessName().ValueOrDefault().isEmpty() ? company->Name() : company->BusinessName().ValueOrDefault();
            html += QStringLiteral("<h1>%1</h1><p>%2<br/>Nº Contribuinte: %3</p>").arg(esc(name), esc(company->Name()), esc(company->TaxRegistrationNr()));
        }
        html += QStringLiteral("<h2>Inventário à data de %1</h2><p>Valorização por: <b>%2</b> (%3)</p>")
                    .arg(InventoryReportDate(aArgs.at(1).Dt, false), esc(InventoryReportCostName(costType)), esc(currency));
        html += QStringLiteral("<table class=\"grid\"><tr><th>Código</th><th>Produto</th><th>Unidade</th><th class=\"r\">Stock</th>"
                               "<th class=\"r\">Custo unit.</th><th class=\"r\">Valor</th></tr>");
        double totalStock = 0, totalValue = 0;
        int count = 0;
        // Without a list the table still prints its head and a total of 0 products.
        if (rows)
            for (const TInventoryView* r : *rows) {
                const StockFiles::TLine l = StockFiles::LineOf(*r, costType);
                const double unit = costType == StockFiles::cptAverageCost ? r->AverageCost()
                                    : costType == StockFiles::cptStandardCost ? r->StandardCost() : r->LastCost();
                // The arg() with several strings fills its markers in one pass, so a %1 inside a
                // product's description stays text and is not replaced by a later value.
                html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td class=\"r\">%4</td><td class=\"r\">%5</td><td class=\"r\">%6</td></tr>")
                            .arg(esc(l.Code), esc(l.Description), esc(l.Unit), money(l.Quantity), money(unit), money(l.Value));
                totalStock += l.Quantity;
                totalValue += l.Value;
                ++count;
            }
        // The first arg() takes only %1, the count; the second fills the markers left, %2 to %4,
        // in order.
        html += QStringLiteral("<tr><td colspan=\"3\"><b>Total (%1 produtos)</b></td><td class=\"r\"><b>%2</b></td><td></td>"
                               "<td class=\"r\"><b>%3 %4</b></td></tr></table>")
                    .arg(count)
                    .arg(money(totalStock), money(totalValue), esc(currency));
        html += QStringLiteral("<p class=\"small\">Extraído por %1 em %2</p>").arg(esc(aArgs.at(4).Text), InventoryReportDate(aArgs.at(5).Dt, true));
        return ReportHtmlPdf(QString::fromUtf8("Inventário"), html);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
