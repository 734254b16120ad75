#include "Server.Report.SalesMap.h"

#include "DB.Json.Format.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr int kSalesMapRowsPerPage = 38;

QString MapEsc(const QString& aText) { return aText.toHtmlEscaped(); }
// Every amount to cents, half to even: the totals add the cents shown.
qint64 MapCents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }
QString MapMoney(qint64 aCents) { return QString::number(double(aCents) / 100.0, 'f', 2); }
QString MapDate(const TDateTime& aValue) { return aValue.IsZero() ? QString() : aValue.Date().toString(QStringLiteral("dd-MM-yyyy")); }

const TReportValue* MapValue(const QList<TReportValue>& aValues, const char* aName) {
    for (const TReportValue& v : aValues)
        if (v.Name == QLatin1String(aName)) return &v;
    return nullptr;
}
QString MapText(const QList<TReportValue>& aValues, const char* aName) {
    const TReportValue* v = MapValue(aValues, aName);
    return v && v->Text != QLatin1String("-") ? v->Text : QString();
}
TDateTime MapDateTime(const QList<TReportValue>& aValues, const char* aName) {
    try {
        return DBJsonFormat::TextToDateTime(MapText(aValues, aName));
    } catch (const std::exception&) {
        return TDateTime();
    }
}

struct TMapTotals {
    int Count = 0;
    qint64 Discount = 0, Net = 0, Tax = 0, Gross = 0;
    void Add(const TInvoice& aDoc) {
        ++Count;
        Discount += MapCents(aDoc.DiscountTotal());
        Net += MapCents(aDoc.NetTotal());
        Tax += MapCents(aDoc.TaxAmount());
        Gross += MapCents(aDoc.GrossTotal());
    }
};

const QString kMapStyle = QStringLiteral(
    "<style>body{font-family:'DejaVu Sans';font-size:8pt;} h1{font-size:13pt;margin:0;} h2{font-size:10pt;margin:6px 0 2px 0;}"
    "table.grid{border-collapse:collapse;} table.grid th{background:#e6e6e6;text-align:left;padding:2px;}"
    "table.grid td{padding:2px;border-bottom:1px solid #dddddd;} .r{text-align:right;} .small{font-size:7pt;color:#444444;}"
    " .day{background:#f2f2f2;font-weight:bold;} .tot{font-weight:bold;} .cancel{color:#888888;}</style>");

QString MapRow(const QStringList& aCells, const QString& aClass = QString()) {
    QString row = aClass.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"%1\">").arg(aClass);
    for (int i = 0; i < aCells.size(); ++i)
        row += (i >= 4 ? QStringLiteral("<td class=\"r\">%1</td>") : QStringLiteral("<td>%1</td>")).arg(aCells.at(i));
    return row + QStringLiteral("</tr>");
}

QString MapTotalsRow(const QString& aCaption, const TMapTotals& t, const QString& aClass) {
    return MapRow({aCaption, QString(), QString(), QStringLiteral("Nr. Documentos: %1").arg(t.Count), MapMoney(t.Discount), MapMoney(t.Net),
                   MapMoney(t.Tax), MapMoney(t.Gross)},
                  aClass);
}

}  // namespace

QByteArray SalesMapReportPdf(const QList<TReportValue>& aValues) {
    TDBJsonSerializer reader(true);
    std::unique_ptr<TDBList<TInvoice>> docs;
    std::unique_ptr<TDBList<TVATSummaryView>> vat;
    const TCompany* company = nullptr;
    try {
        if (const TReportValue* v = MapValue(aValues, "aInvoiceList"); v && !v->Json.isEmpty())
            docs = reader.FromJsonList<TInvoice>(TJSONValue(v->Json));
        if (const TReportValue* v = MapValue(aValues, "aInvoiceVATListView"); v && !v->Json.isEmpty())
            vat = reader.FromJsonList<TVATSummaryView>(TJSONValue(v->Json));
        if (const TReportValue* v = MapValue(aValues, "aCompany"); v && !v->Json.isEmpty() && v->Json != "null")
            company = reader.FromJson<TCompany>(TJSONValue(v->Json));
    } catch (const std::exception&) {
        // what cannot be read prints as nothing
    }
    QString currency = MapText(aValues, "aCurrencyCode");
    if (currency.isEmpty()) currency = QStringLiteral("EUR");
    const QString header =
        QStringLiteral("<table width=\"100%\"><tr><td><h1>%1</h1>Nº Contribuinte: %2</td><td align=\"right\"><h1>Mapa de Vendas</h1>"
                       "Período: %3 a %4<br/>Impresso em %5 por %6</td></tr></table>")
            .arg(MapEsc(company ? (company->BusinessName().ValueOrDefault().isEmpty() ? company->Name() : company->BusinessName().ValueOrDefault()) : QString()),
                 MapEsc(company ? company->TaxRegistrationNr() : QString()), MapDate(MapDateTime(aValues, "aStartDate")),
                 MapDate(MapDateTime(aValues, "aEndDate")),
                 MapDateTime(aValues, "aPrintDate").ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")), MapEsc(MapText(aValues, "aExtractUserName")));
    const QString head =
        QStringLiteral("<table class=\"grid\" width=\"100%\" cellspacing=\"0\"><tr><th>Documento</th><th>Código</th><th>Cliente</th><th>Contribuinte</th>"
                       "<th class=\"r\">Desc. (%1)</th><th class=\"r\">Valor s/ IVA (%1)</th><th class=\"r\">IVA (%1)</th><th class=\"r\">Valor (%1)</th></tr>")
            .arg(MapEsc(currency));

    // The rows of the map, as they fall on pages.
    QStringList rows;
    TMapTotals total, day;
    QDate current;
    auto closeDay = [&] {
        if (current.isValid()) rows << MapTotalsRow(QStringLiteral("Total do dia"), day, QStringLiteral("tot"));
    };
    if (docs)
        for (const TInvoice* d : *docs) {
            const QDate date = d->DocumentDate().Date();
            if (date != current) {
                closeDay();
                current = date;
                day = {};
                rows << QStringLiteral("<tr class=\"day\"><td colspan=\"8\">%1</td></tr>").arg(MapDate(d->DocumentDate()));
            }
            const bool cancelled = d->StatusId() == int(TDocumentStatus::dsCanceled);
            if (!cancelled) {
                day.Add(*d);
                total.Add(*d);
            }
            rows << MapRow({MapEsc(d->DocumentNo()) + (cancelled ? QStringLiteral(" (anulado)") : QString()), MapEsc(d->EntityCode().ValueOrDefault()),
                            MapEsc(d->EntityName().ValueOrDefault()), MapEsc(d->TaxRegistrationNr().ValueOrDefault()),
                            MapMoney(MapCents(d->DiscountTotal())), MapMoney(MapCents(d->NetTotal())), MapMoney(MapCents(d->TaxAmount())),
                            MapMoney(MapCents(d->GrossTotal()))},
                           cancelled ? QStringLiteral("cancel") : QString());
        }
    closeDay();
    if (rows.isEmpty()) rows << QStringLiteral("<tr><td colspan=\"8\">Não existem documentos no período.</td></tr>");
    rows << MapTotalsRow(QStringLiteral("TOTAL"), total, QStringLiteral("day"));

    // The VAT summary after the map, on the last page (or one of its own).
    QString summary = QStringLiteral("<h2>Resumo do IVA</h2><table class=\"grid\" width=\"70%\" cellspacing=\"0\"><tr><th>Taxa (%)</th>"
                                     "<th class=\"r\">Incidência (%1)</th><th class=\"r\">IVA (%1)</th><th class=\"r\">Total (%1)</th></tr>")
                          .arg(MapEsc(currency));
    qint64 base = 0, tax = 0;
    int vatRows = 0;
    if (vat)
        for (const TVATSummaryView* v : *vat) {
            const qint64 b = MapCents(v->TaxIncidence()), t = MapCents(v->TaxAmount());
            base += b;
            tax += t;
            ++vatRows;
            summary += QStringLiteral("<tr><td>IVA %1%</td><td class=\"r\">%2</td><td class=\"r\">%3</td><td class=\"r\">%4</td></tr>")
                           .arg(QString::number(v->TaxPercent(), 'f', 2), MapMoney(b), MapMoney(t), MapMoney(b + t));
        }
    summary += QStringLiteral("<tr class=\"tot\"><td>Total</td><td class=\"r\">%1</td><td class=\"r\">%2</td><td class=\"r\">%3</td></tr></table>")
                   .arg(MapMoney(base), MapMoney(tax), MapMoney(base + tax));

    QList<QString> pages;
    for (qsizetype from = 0; from < rows.size(); from += kSalesMapRowsPerPage)
        pages << head + rows.mid(from, kSalesMapRowsPerPage).join(QString()) + QStringLiteral("</table>");
    const qsizetype lastRows = rows.size() % kSalesMapRowsPerPage == 0 ? kSalesMapRowsPerPage : rows.size() % kSalesMapRowsPerPage;
    if (lastRows + vatRows + 5 > kSalesMapRowsPerPage) pages << summary;
    else pages.last() += summary;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        writer.setResolution(96);
        writer.setTitle(QStringLiteral("Mapa de Vendas"));
        writer.setCreator(QStringLiteral("vantor-server"));
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        QPainter painter(&writer);
        // One document a page: each lays out only its own rows.
        for (qsizetype p = 0; p < pages.size(); ++p) {
            if (p > 0) writer.newPage();
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setHtml(kMapStyle + header + pages.at(p) +
                        QStringLiteral("<p class=\"small\" align=\"right\">Página %1 de %2</p>").arg(p + 1).arg(pages.size()));
            doc.setPageSize(page.size());
            doc.drawContents(&painter, QRectF(0, 0, page.width(), page.height()));
        }
    }
    return bytes;
}
