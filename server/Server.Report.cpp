/*
 * Turns the values of a report request into an HTML listing, lays it out as an A4 PDF and wraps
 * PDF bytes in a JSON response. ReportPdf calls ReportHtml, which gathers scalar values in one
 * table and gives each JSON value a section through JsonSection. Lists become numbered lines
 * through ItemLine and records become table rows through RecordRows, both reading values with
 * ScalarText. Names and values pass through Escaped before they enter the markup, so sent text
 * cannot turn into tags.
 */
#include "Server.Report.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <simdjson.h>

namespace {

// At most this many rows of a list and members of a record go on paper,
// this many characters of a value and of the whole document.
constexpr int kMaxRows = 200;
constexpr int kMaxMembers = 40;
constexpr int kMaxText = 300;
// Counts HTML characters, tags included. It is tested between pieces, so the last piece added may
// pass it.
constexpr int kMaxDocument = 200000;

QString Escaped(const QString& aText) {
    if (aText.size() <= kMaxText) return aText.toHtmlEscaped();
    // Cuts before escaping, so an entity such as &amp; is never split; 301 characters become 300
    // and an ellipsis.
    return (aText.left(kMaxText) + QChar(0x2026)).toHtmlEscaped();
}

// Null, objects and arrays give an empty text, which RecordRows and ItemLine take as nothing to
// print; false and 0 still print. The value_unsafe reads rely on the type just switched on.
QString ScalarText(simdjson::dom::element e) {
    switch (e.type()) {
    case simdjson::dom::element_type::STRING: {
        std::string_view v = e.get_string().value_unsafe();
        return QString::fromUtf8(v.data(), qsizetype(v.size()));
    }
    case simdjson::dom::element_type::INT64: return QString::number(e.get_int64().value_unsafe());
    case simdjson::dom::element_type::UINT64: return QString::number(e.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE: return QString::number(e.get_double().value_unsafe(), 'f', 2);
    case simdjson::dom::element_type::BOOL: return e.get_bool().value_unsafe() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case simdjson::dom::element_type::NULL_VALUE: return QString();
    default: return {};
    }
}

// The plain members of a record ("FName": "Ana" ...), without nested objects.
QString RecordRows(simdjson::dom::object aObject) {
    QString html;
    int n = 0;
    for (auto field : aObject) {
        const std::string_view key = field.key;
        if (key.empty() || key[0] != 'F') continue;
        if (field.value.is_object() || field.value.is_array()) continue;
        const QString text = ScalarText(field.value);
        if (text.isEmpty()) continue;
        // The two-argument arg fills both places at once, so a "%2" inside a sent name stays text.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(Escaped(QString::fromUtf8(key.data() + 1, qsizetype(key.size() - 1))), Escaped(text));
        // Only printed members count, not the skipped ones.
        if (++n >= kMaxMembers) break;
    }
    return html;
}

// Joins the members found in the fixed order below: FId 7, FName "Ana" and FTotal 12.5 give "7 ·
// Ana · 12.50". An item that is no object prints as a scalar.
QString ItemLine(simdjson::dom::element aItem) {
    simdjson::dom::object o;
    if (aItem.get_object().get(o) != simdjson::SUCCESS) return Escaped(ScalarText(aItem));
    QStringList parts;
    for (const char* key : {"FId", "FName", "FDescription", "FDocumentNumber", "FTotal", "FValue"}) {
        simdjson::dom::element v;
        if (o[key].get(v) == simdjson::SUCCESS && !v.is_object() && !v.is_array()) {
            const QString t = ScalarText(v);
            if (!t.isEmpty()) parts << Escaped(t);
        }
    }
    return parts.join(QStringLiteral(" · "));
}

QString JsonSection(const QString& aName, const QByteArray& aJson) {
    // Owns the parsed tree that e, list and record point into, so it must outlive them.
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    QString html = QStringLiteral("<h3>%1</h3>").arg(Escaped(aName));
    if (parser.parse(aJson.constData(), size_t(aJson.size())).get(e) != simdjson::SUCCESS || e.is_null())
        return html + QStringLiteral("<p>-</p>");
    simdjson::dom::array list;
    simdjson::dom::object record;
    if (e.get_array().get(list) == simdjson::SUCCESS) {
        // States the full length: a list of 500 says 500 though at most 200 lines follow.
        html += QStringLiteral("<p>%1 registos</p><ol>").arg(list.size());
        int n = 0;
        for (auto item : list) {
            html += QStringLiteral("<li>%1</li>").arg(ItemLine(item));
            if (++n >= kMaxRows || html.size() > kMaxDocument) break;
        }
        return html + QStringLiteral("</ol>");
    }
    if (e.get_object().get(record) == simdjson::SUCCESS)
        return html + QStringLiteral("<table border=\"1\" cellpadding=\"3\">%1</table>").arg(RecordRows(record));
    return html + QStringLiteral("<p>%1</p>").arg(Escaped(ScalarText(e)));
}

}  // namespace

QString ReportHtml(const QString& aTitle, const QList<TReportValue>& aValues) {
    QString html = QStringLiteral("<h1>%1</h1><p>Documento do servidor local de demonstração.</p>").arg(Escaped(aTitle));
    QString scalars;
    for (const TReportValue& v : aValues)
        if (v.Json.isEmpty())
            scalars += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Escaped(v.Name), Escaped(v.Text));
    if (!scalars.isEmpty()) html += QStringLiteral("<table border=\"1\" cellpadding=\"3\">%1</table>").arg(scalars);
    for (const TReportValue& v : aValues) {
        if (html.size() > kMaxDocument) {
            html += QStringLiteral("<p>(documento cortado)</p>");
            break;
        }
        if (!v.Json.isEmpty()) html += JsonSection(v.Name, v.Json);
    }
    return html;
}

QByteArray ReportPdf(const QString& aTitle, const QList<TReportValue>& aValues) {
    const QString html = ReportHtml(aTitle, aValues);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Width and height are in pixels at this resolution, so it is set before the layout reads
        // them.
        writer.setResolution(96);
        writer.setTitle(aTitle);
        writer.setCreator(QStringLiteral("vantor-server"));
        QTextDocument doc;
        doc.setHtml(html);
        doc.setPageSize(QSizeF(writer.width(), writer.height()));
        QPainter painter(&writer);
        const int pages = doc.pageCount();
        for (int p = 0; p < pages; ++p) {
            // The painter has already opened the first page.
            if (p > 0) writer.newPage();
            painter.save();
            // Shifts page p up to the sheet's top. Without save and restore the shifts would add
            // up: page 2 would move by three heights, not two.
            painter.translate(0, -p * writer.height());
            doc.drawContents(&painter, QRectF(0, p * writer.height(), writer.width(), writer.height()));
            painter.restore();
        }
        // Finishes the PDF while writer and buffer still exist; bytes is complete only after this.
        painter.end();
    }
    return bytes;
}

QByteArray ReportResponseJson(const QByteArray& aPdf) {
    TReportResponse response;
    response.SetId(0);
    // Set whatever aPdf holds, so pass only a finished document.
    response.SetSuccess(true);
    response.SetReportFile(aPdf);
    TDBJsonSerializer s(true);
    return s.ToJson(&response).Text();
}
