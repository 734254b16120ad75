/*
 * Turns the request's named values into the sales map as a landscape A4 PDF. The documents become
 * a flat list of rows, with a heading and a total around each day and a grand total last, and the
 * VAT rates become a small summary table. TSalesMapPainter then works in a fixed order: header,
 * column widths, row heights, page breaks, and only then drawing, since each step reads what the
 * one before it stored. Amounts are rounded to whole cents before they are added, so the printed
 * totals match the printed lines.
 */
#include "Server.Report.SalesMap.h"

#include "DB.Json.Format.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "SysMisc.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Every amount to cents, half to even: the totals add the cents shown.
qint64 MapCents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }
// Takes whole cents: 12345 prints as 123.45.
QString MapMoney(qint64 aCents) { return QString::number(double(aCents) / 100.0, 'f', 2); }
QString MapDate(const TDateTime& aValue) { return aValue.IsZero() ? QString() : aValue.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// The first value of that name wins; null when there is none. The pointer is into aValues, so it
// is good only while that list lives unchanged.
const TReportValue* MapValue(const QList<TReportValue>& aValues, const char* aName) {
    for (const TReportValue& v : aValues)
        if (v.Name == QLatin1String(aName)) return &v;
    return nullptr;
}
// A missing value and a lone dash both read as empty text, so callers need only one test.
QString MapText(const QList<TReportValue>& aValues, const char* aName) {
    const TReportValue* v = MapValue(aValues, aName);
    return v && v->Text != QLatin1String("-") ? v->Text : QString();
}
// A text that does not parse gives a default TDateTime instead of failing the whole report.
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
    // Rounds each document before adding it. Two documents of 0.125 print as 0.12 each and total
    // 0.24, where rounding the raw sum would print 0.25 under them.
    void Add(const TInvoice& aDoc) {
        ++Count;
        Discount += MapCents(aDoc.DiscountTotal());
        Net += MapCents(aDoc.NetTotal());
        Tax += MapCents(aDoc.TaxAmount());
        Gross += MapCents(aDoc.GrossTotal());
    }
};

// The map is a plain grid: the pages are drawn row by row with the painter
// (one text layout of a whole month took most of the print's time).
constexpr int kMapColumns = 8;
// Also the number of text columns: columns 0 to 3 are measured and may wrap, columns 4 to 7 hold
// amounts and stay on one line.
constexpr int kMapFirstAmount = 4;  // the amounts are right-aligned
constexpr qreal kMapPad = 2;        // a cell's padding, in pixels at 96 dpi

enum class TMapRowKind { Document, Cancelled, Day, DayTotal, Total, Note };

// One printed line of the map. The caller fills Kind and Cells, SetColumns fills Natural, and
// Measure fills Height and Wraps; drawing relies on all of them.
struct TMapRow {
    TMapRowKind Kind = TMapRowKind::Document;
    std::array<QString, kMapColumns> Cells;  // a day or a note: its text in the first
    // Kept from SetColumns so that Measure can tell whether a text fits without measuring it
    // again. A spanning row uses only the first.
    std::array<qreal, kMapFirstAmount> Natural{};  // the texts' widths on one line
    qreal Height = 0;
    bool Wraps = false;  // a text cell wider than its column
};

const QColor kMapHeadFill(0xe6, 0xe6, 0xe6), kMapDayFill(0xf2, 0xf2, 0xf2), kMapRule(0xdd, 0xdd, 0xdd), kMapGrey(0x88, 0x88, 0x88),
    kMapSmallInk(0x44, 0x44, 0x44);

QFont MapFont(qreal aPoints, bool aBold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(aPoints);
    f.setBold(aBold);
    return f;
}

// The caption goes in the first column and the document count in the fourth, so the count takes
// part in that column's width like any tax number.
TMapRow MapTotalsRow(TMapRowKind aKind, const QString& aCaption, const TMapTotals& t) {
    TMapRow r;
    r.Kind = aKind;
    r.Cells = {aCaption, QString(), QString(), QStringLiteral("Nr. Documentos: %1").arg(t.Count), MapMoney(t.Discount), MapMoney(t.Net),
               MapMoney(t.Tax), MapMoney(t.Gross)};
    return r;
}

// Measuring and drawing both ask this for the font. If they disagreed, widths would be computed
// for one weight and printed in the other.
bool MapBold(TMapRowKind aKind) { return aKind == TMapRowKind::Day || aKind == TMapRowKind::DayTotal || aKind == TMapRowKind::Total; }
// For these kinds only the first cell is read, and it may use the page's full width.
bool MapSpans(TMapRowKind aKind) { return aKind == TMapRowKind::Day || aKind == TMapRowKind::Note; }

// Lays the rows of the map out on pages and draws them.
class TSalesMapPainter {
public:
    // The page's size and the font metrics are taken from the writer here, so its page size,
    // orientation, margins and resolution must be set before. Only the width and height of FPage
    // are used: the painter's origin is already the corner inside the margins.
    TSalesMapPainter(QPdfWriter& aWriter, QPainter& aPainter) : FWriter(aWriter), FPainter(aPainter) {
        FPage = aWriter.pageLayout().paintRectPixels(aWriter.resolution());
        FBody = MapFont(8, false);
        FBold = MapFont(8, true);
        FTitle = MapFont(13, true);
        FHeading = MapFont(10, true);
        FSmall = MapFont(7, false);
        FBodyMetrics.emplace(FBody, &aWriter);
        FBoldMetrics.emplace(FBold, &aWriter);
        // The taller of the two weights, so that regular and bold rows have the same height.
        FLine = qMax(FBodyMetrics->height(), FBoldMetrics->height());
        // A line of text, the padding above and below it, and one pixel for the rule at the row's
        // foot.
        FRowHeight = FLine + 2 * kMapPad + 1;
    }

    void SetHeader(const QString& aCompany, const QString& aTaxNumber, const QString& aPeriod, const QString& aPrinted) {
        FCompany = aCompany;
        FTaxNumber = aTaxNumber;
        FPeriod = aPeriod;
        FPrinted = aPrinted;
        const QFontMetricsF title(FTitle, &FWriter);
        // The title's line and two body lines. Of the 10 extra pixels DrawHeader uses 2 under the
        // title; the other 8 separate the header from the grid. BodyTop depends on this, so it
        // must be set before rows are measured.
        FHeaderHeight = title.height() + 2 * FBodyMetrics->height() + 10;
    }

    // The amounts as wide as their head or their widest figure; the texts
    // as wide as their widest, the slack shared, or the widest columns
    // narrowed (their texts wrap) when they do not fit.
    void SetColumns(const std::array<QString, kMapColumns>& aHeads, std::vector<TMapRow>& aRows) {
        FHeads = aHeads;
        // In characters, not pixels: counting an amount's characters is far cheaper than measuring
        // each figure of a long map.
        std::array<int, kMapColumns> longest{};
        std::array<qreal, kMapColumns> natural{};
        for (int c = 0; c < kMapColumns; ++c) natural[size_t(c)] = FBoldMetrics->horizontalAdvance(FHeads[size_t(c)]);
        for (TMapRow& r : aRows) {
            const QFontMetricsF& fm = MapBold(r.Kind) ? *FBoldMetrics : *FBodyMetrics;
            // A spanning row has a single text to measure; its other cells are empty.
            for (int c = 0; c < (MapSpans(r.Kind) ? 1 : kMapFirstAmount); ++c)
                if (!r.Cells[size_t(c)].isEmpty()) r.Natural[size_t(c)] = fm.horizontalAdvance(r.Cells[size_t(c)]);
            // A day's heading or a note runs across the page, so its width is recorded for Measure
            // but must not widen the first column.
            if (MapSpans(r.Kind)) continue;
            for (int c = 0; c < kMapFirstAmount; ++c) natural[size_t(c)] = qMax(natural[size_t(c)], r.Natural[size_t(c)]);
            for (int c = kMapFirstAmount; c < kMapColumns; ++c) longest[size_t(c)] = qMax(longest[size_t(c)], int(r.Cells[size_t(c)].size()));
        }
        qreal amounts = 0;
        for (int c = kMapFirstAmount; c < kMapColumns; ++c) {
            // The widest figure is estimated as a bold 8 per character plus a point. 1234.50 has
            // seven characters and is given the width of 8888888. with the point. At least four
            // characters are assumed, enough for 0.00.
            const qreal figure = FBoldMetrics->horizontalAdvance(QString(qMax(longest[size_t(c)], 4), QLatin1Char('8')) + QLatin1Char('.'));
            FWidth[size_t(c)] = qMax(natural[size_t(c)], figure) + 2 * kMapPad + 16;
            amounts += FWidth[size_t(c)];
        }
        // The text columns share what the amounts leave, but never less than 200 pixels, so the
        // divisions below keep a sensible width.
        const qreal rest = qMax<qreal>(FPage.width() - amounts, 200);
        qreal texts = 0;
        // Sets each width and sums it in the same expression.
        for (int c = 0; c < kMapFirstAmount; ++c) texts += (FWidth[size_t(c)] = natural[size_t(c)] + 2 * kMapPad + 12);
        if (texts <= rest) {
            // The slack is shared in proportion to the widths. With 600 pixels for texts that need
            // 400, a column of 100 gains 200 * 100 / 400 = 50 and becomes 150.
            for (int c = 0; c < kMapFirstAmount; ++c) FWidth[size_t(c)] += (rest - texts) * FWidth[size_t(c)] / texts;
        } else {
            // Each text column keeps at least its share of an even split.
            const qreal floor = rest / kMapFirstAmount;
            qreal over = texts - rest;
            // Each pass cuts the widest column down to the next widest, or to the floor. For
            // widths 100, 120, 400 and 180 in 600 pixels, 200 are over and the floor is 150; the
            // third column could drop to 180, but 200 is enough, which leaves 100, 120, 200 and
            // 180. The half pixel of tolerance absorbs rounding.
            while (over > 0.5) {
                int widest = 0;
                for (int c = 1; c < kMapFirstAmount; ++c)
                    if (FWidth[size_t(c)] > FWidth[size_t(widest)]) widest = c;
                // Once the widest is at the floor the four together fit, so this only stops the
                // loop on a rounding remainder.
                if (FWidth[size_t(widest)] <= floor) break;
                qreal second = floor;
                for (int c = 0; c < kMapFirstAmount; ++c)
                    if (c != widest) second = qMax(second, qMin(FWidth[size_t(c)], FWidth[size_t(widest)]));
                // Two columns equally wide would give a cut of zero and loop forever; the minimum
                // of one pixel makes them shrink in turn.
                const qreal cut = qMin(over, qMax<qreal>(FWidth[size_t(widest)] - second, 1));
                FWidth[size_t(widest)] -= cut;
                over -= cut;
            }
        }
        qreal x = 0;
        for (int c = 0; c < kMapColumns; ++c) {
            FLeft[size_t(c)] = x;
            x += FWidth[size_t(c)];
        }
        FHeadHeight = FRowHeight;
    }

    // A row's height: one line unless a text does not fit its column.
    void Measure(TMapRow& aRow) const {
        // Needs SetColumns first: it compares the widths stored in the row with the final column
        // widths.
        aRow.Height = FRowHeight;
        const QFont& font = MapBold(aRow.Kind) ? FBold : FBody;
        const int last = MapSpans(aRow.Kind) ? 1 : kMapFirstAmount;
        for (int c = 0; c < last; ++c) {
            const QString& text = aRow.Cells[size_t(c)];
            if (text.isEmpty()) continue;
            const qreal room = (MapSpans(aRow.Kind) ? FPage.width() : FWidth[size_t(c)]) - 2 * kMapPad;
            // The usual case leaves here, without the cost of a text layout.
            if (aRow.Natural[size_t(c)] <= room) continue;
            aRow.Wraps = true;
            // With no painter WrapLines only measures. The tallest cell decides the height, with
            // the same padding and rule as a plain row.
            aRow.Height = qMax(aRow.Height, WrapLines(text, font, room, nullptr, QPointF()) + 2 * kMapPad + 1);
        }
        // A row never taller than a page's body: the rest of its text is cut.
        aRow.Height = qMin(aRow.Height, BodyBottom() - BodyTop());
    }

    qreal HeaderBottom() const { return FHeaderHeight; }
    qreal BodyTop() const { return FHeaderHeight + FHeadHeight; }
    qreal BodyBottom() const { return FPage.height() - FRowHeight; }  // the page's number under it
    // Must match what DrawSummary uses: 6 pixels above the heading and 2 below it, then a row for
    // the head, one per rate and one for the total. Three rates make five rows.
    qreal SummaryHeight(int aVatRows) const {
        return QFontMetricsF(FHeading, &FWriter).height() + 8 + FRowHeight * (aVatRows + 2);
    }

    // The rows' first indexes of each page.
    std::vector<size_t> Pages(const std::vector<TMapRow>& aRows) const {
        // There is at least one page, and it starts at row 0.
        std::vector<size_t> starts{0};
        qreal y = BodyTop();
        for (size_t i = 0; i < aRows.size(); ++i) {
            // A row that ends exactly at the bottom still fits. The second test keeps a page from
            // being closed before it has a row.
            if (y + aRows[i].Height > BodyBottom() && i > starts.back()) {
                starts.push_back(i);
                y = BodyTop();
            }
            y += aRows[i].Height;
        }
        // Where the rows of the last page end, kept so that the caller can see whether the summary
        // fits below them.
        FLastY = y;
        return starts;
    }
    // Meaningful only after Pages has run.
    qreal LastY() const { return FLastY; }

    // Repeated on each page. It draws within the height reserved by SetHeader, so a line added
    // here needs room there as well.
    void DrawHeader() {
        const qreal w = FPage.width();
        const QFontMetricsF title(FTitle, &FWriter);
        FPainter.setPen(Qt::black);
        FPainter.setFont(FTitle);
        FPainter.drawText(QRectF(0, 0, w * 0.5, title.height()), int(Qt::AlignLeft | Qt::AlignTop), FCompany);
        FPainter.drawText(QRectF(w * 0.5, 0, w * 0.5, title.height()), int(Qt::AlignRight | Qt::AlignTop), QStringLiteral("Mapa de Vendas"));
        FPainter.setFont(FBody);
        const qreal line = FBodyMetrics->height();
        const qreal y = title.height() + 2;
        FPainter.drawText(QRectF(0, y, w * 0.5, line), int(Qt::AlignLeft | Qt::AlignTop), QStringLiteral("Nº Contribuinte: %1").arg(FTaxNumber));
        FPainter.drawText(QRectF(w * 0.5, y, w * 0.5, line), int(Qt::AlignRight | Qt::AlignTop), FPeriod);
        FPainter.drawText(QRectF(w * 0.5, y + line, w * 0.5, line), int(Qt::AlignRight | Qt::AlignTop), FPrinted);
    }

    void DrawHead() {
        const qreal y = FHeaderHeight;
        FPainter.fillRect(QRectF(0, y, FPage.width(), FHeadHeight), kMapHeadFill);
        FPainter.setPen(Qt::black);
        FPainter.setFont(FBold);
        for (int c = 0; c < kMapColumns; ++c) DrawCell(c, y, FHeadHeight, FHeads[size_t(c)], *FBoldMetrics, false);
    }

    // Draws the row at y and returns where the next one starts. It advances by the same Height
    // that Pages added up, so the rows end where the page break was computed.
    qreal DrawRow(const TMapRow& aRow, qreal y) {
        const bool bold = MapBold(aRow.Kind);
        const QFontMetricsF& fm = bold ? *FBoldMetrics : *FBodyMetrics;
        // The day's total is bold but has no fill; only the day's heading and the grand total are
        // shaded.
        if (aRow.Kind == TMapRowKind::Day || aRow.Kind == TMapRowKind::Total)
            FPainter.fillRect(QRectF(0, y, FPage.width(), aRow.Height), kMapDayFill);
        FPainter.setFont(bold ? FBold : FBody);
        FPainter.setPen(aRow.Kind == TMapRowKind::Cancelled ? kMapGrey : QColor(Qt::black));
        if (MapSpans(aRow.Kind)) {
            DrawText(QRectF(kMapPad, y + kMapPad, FPage.width() - 2 * kMapPad, aRow.Height - 2 * kMapPad - 1), aRow.Cells[0], fm, false, aRow.Wraps);
        } else {
            for (int c = 0; c < kMapColumns; ++c) DrawCell(c, y, aRow.Height, aRow.Cells[size_t(c)], fm, aRow.Wraps);
        }
        // The row's last pixel, the one added to the text and padding when its height was set.
        FPainter.fillRect(QRectF(0, y + aRow.Height - 1, FPage.width(), 1), kMapRule);
        return y + aRow.Height;
    }

    // The last of aRows is taken as the total and set in bold, so the caller must put it there.
    // The first column is left-aligned, the amounts right-aligned, and no text wraps.
    void DrawSummary(qreal y, const QString& aCurrency, const std::vector<std::array<QString, 4>>& aRows) {
        const QFontMetricsF heading(FHeading, &FWriter);
        y += 6;
        FPainter.setPen(Qt::black);
        FPainter.setFont(FHeading);
        FPainter.drawText(QRectF(0, y, FPage.width(), heading.height()), int(Qt::AlignLeft | Qt::AlignTop), QStringLiteral("Resumo do IVA"));
        y += heading.height() + 2;
        // The table takes 70% of the page's width, in four equal columns.
        const qreal w = FPage.width() * 0.7, cw = w / 4;
        const std::array<QString, 4> head{QStringLiteral("Taxa (%)"), QStringLiteral("Incidência (%1)").arg(aCurrency),
                                          QStringLiteral("IVA (%1)").arg(aCurrency), QStringLiteral("Total (%1)").arg(aCurrency)};
        FPainter.fillRect(QRectF(0, y, w, FRowHeight), kMapHeadFill);
        FPainter.setFont(FBold);
        for (int c = 0; c < 4; ++c)
            DrawText(QRectF(c * cw + kMapPad, y + kMapPad, cw - 2 * kMapPad, FLine), head[size_t(c)], *FBoldMetrics, c > 0, false);
        y += FRowHeight;
        for (size_t r = 0; r < aRows.size(); ++r) {
            const bool total = r + 1 == aRows.size();
            FPainter.setFont(total ? FBold : FBody);
            for (int c = 0; c < 4; ++c)
                DrawText(QRectF(c * cw + kMapPad, y + kMapPad, cw - 2 * kMapPad, FLine), aRows[r][size_t(c)], total ? *FBoldMetrics : *FBodyMetrics,
                         c > 0, false);
            FPainter.fillRect(QRectF(0, y + FRowHeight - 1, w, 1), kMapRule);
            y += FRowHeight;
        }
    }

    void DrawPageNumber(int aPage, int aPages) {
        FPainter.setPen(kMapSmallInk);
        FPainter.setFont(FSmall);
        // Drawn in the strip that BodyBottom keeps free of rows.
        FPainter.drawText(QRectF(0, FPage.height() - FRowHeight + kMapPad, FPage.width(), FRowHeight), int(Qt::AlignRight | Qt::AlignVCenter),
                          QStringLiteral("Página %1 de %2").arg(aPage).arg(aPages));
    }

private:
    void DrawCell(int c, qreal y, qreal aHeight, const QString& aText, const QFontMetricsF& fm, bool aWraps) {
        if (aText.isEmpty()) return;
        const QRectF box(FLeft[size_t(c)] + kMapPad, y + kMapPad, FWidth[size_t(c)] - 2 * kMapPad, aHeight - 2 * kMapPad - 1);
        // An amount is never broken, even in a row where another cell wraps.
        DrawText(box, aText, fm, c >= kMapFirstAmount, aWraps && c < kMapFirstAmount);
    }

    // One line at its baseline, the fast path; lines broken at words (or
    // anywhere in a word too long) for the rare text that wraps.
    void DrawText(const QRectF& aBox, const QString& aText, const QFontMetricsF& fm, bool aRight, bool aWraps) {
        if (aText.isEmpty()) return;
        // The flag is for the whole row, so each cell is tested again: in a row with a long
        // customer name the document's number still takes the fast path.
        if (aWraps && fm.horizontalAdvance(aText) > aBox.width()) {
            FPainter.save();
            // Measure may have capped the row's height, and the lines beyond it must not run over
            // the next row. The save and restore around it drop the clip again.
            FPainter.setClipRect(aBox);
            WrapLines(aText, FPainter.font(), aBox.width(), &FPainter, aBox.topLeft());
            FPainter.restore();
            return;
        }
        // drawText at a point puts the baseline there, hence the ascent added to the box's top.
        // The caller must already have set the painter's font to the one fm measures.
        const qreal x = aRight ? aBox.right() - fm.horizontalAdvance(aText) : aBox.left();
        FPainter.drawText(QPointF(x, aBox.top() + fm.ascent()), aText);
    }

    // The height of aText broken into lines aWidth wide; drawn at aAt when
    // a painter is given.
    qreal WrapLines(const QString& aText, const QFont& aFont, qreal aWidth, QPainter* aPainter, const QPointF& aAt) const {
        // Measuring and drawing share this code and the writer as device, so the same width breaks
        // the lines at the same places and the text fills the height measured for it.
        QTextLayout layout(aText, aFont, &FWriter);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        // createLine gives an invalid line once the text is used up, which ends the loop.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(aWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (aPainter) layout.draw(aPainter, aAt);
        return y;
    }

    // Held by reference: the writer and the painter must outlive this object.
    QPdfWriter& FWriter;
    QPainter& FPainter;
    QRectF FPage;
    QFont FBody, FBold, FTitle, FHeading, FSmall;
    // Optional because QFontMetricsF has no default constructor; the constructor fills both before
    // anything reads them.
    std::optional<QFontMetricsF> FBodyMetrics, FBoldMetrics;
    qreal FLine = 0, FRowHeight = 0, FHeaderHeight = 0, FHeadHeight = 0;
    // Mutable so that Pages, otherwise const, can leave its result for LastY.
    mutable qreal FLastY = 0;
    std::array<QString, kMapColumns> FHeads;
    std::array<qreal, kMapColumns> FWidth{}, FLeft{};
    QString FCompany, FTaxNumber, FPeriod, FPrinted;
};

}  // namespace

QByteArray SalesMapReportPdf(const QList<TReportValue>& aValues) {
    TDBJsonSerializer reader(true);
    std::unique_ptr<TDBList<TInvoice>> docs;
    std::unique_ptr<TDBList<TVATSummaryView>> vat;
    const TCompany* company = nullptr;
    // The three values are read in turn under one handler: a failure skips those after it, and
    // what was read before is still printed.
    try {
        if (const TReportValue* v = MapValue(aValues, "aInvoiceList"); v && !v->Json.isEmpty())
            docs = reader.FromJsonList<TInvoice>(TJSONValue(v->Json));
        if (const TReportValue* v = MapValue(aValues, "aInvoiceVATListView"); v && !v->Json.isEmpty())
            vat = reader.FromJsonList<TVATSummaryView>(TJSONValue(v->Json));
        // A JSON null counts as no company; the header then has an empty name and tax number.
        if (const TReportValue* v = MapValue(aValues, "aCompany"); v && !v->Json.isEmpty() && v->Json != "null")
            company = reader.FromJson<TCompany>(TJSONValue(v->Json));
    } catch (const std::exception&) {
        // what cannot be read prints as nothing
    }
    QString currency = MapText(aValues, "aCurrencyCode");
    if (currency.isEmpty()) currency = QStringLiteral("EUR");

    // The rows of the map: each day's documents and total, the period's total.
    std::vector<TMapRow> rows;
    // Some room beyond the documents for the day headings and totals; a map with more of them only
    // reallocates.
    if (docs) rows.reserve(size_t(docs->Count()) + 64);
    TMapTotals total, day;
    // Starts invalid, so the first document always opens a day and closeDay adds no total before
    // it.
    QDate current;
    auto closeDay = [&] {
        if (current.isValid()) rows.push_back(MapTotalsRow(TMapRowKind::DayTotal, QStringLiteral("Total do dia"), day));
    };
    if (docs)
        for (const TInvoice* d : *docs) {
            const QDate date = d->DocumentDate().Date();
            // A day is closed when the date changes from one document to the next. Nothing is
            // sorted here, so the list must come with each day's documents together, or a day is
            // printed in several groups.
            if (date != current) {
                closeDay();
                current = date;
                // Cleared only after closeDay has printed the previous day's figures.
                day = {};
                TMapRow r;
                r.Kind = TMapRowKind::Day;
                r.Cells[0] = MapDate(d->DocumentDate());
                rows.push_back(std::move(r));
            }
            const bool cancelled = d->StatusId() == int(TDocumentStatus::dsCanceled);
            // A cancelled document is listed with its amounts but left out of the count and the
            // sums. A day with 10.00, 20.00 and a cancelled 5.00 totals 2 documents and 30.00.
            if (!cancelled) {
                day.Add(*d);
                total.Add(*d);
            }
            TMapRow r;
            r.Kind = cancelled ? TMapRowKind::Cancelled : TMapRowKind::Document;
            // The customer as the screen's map shows it.
            r.Cells = {d->DocumentNo() + (cancelled ? QStringLiteral(" (anulado)") : QString()), d->EntityCode().ValueOrDefault(),
                       TSysMisc::DocumentCustomerName(d->EntityCode().ValueOrDefault(), d->EntityName().ValueOrDefault()),
                       TSysMisc::DocumentCustomerTaxNumber(d->TaxRegistrationNr().ValueOrDefault()), MapMoney(MapCents(d->DiscountTotal())),
                       MapMoney(MapCents(d->NetTotal())), MapMoney(MapCents(d->TaxAmount())), MapMoney(MapCents(d->GrossTotal()))};
            rows.push_back(std::move(r));
        }
    // No later date closes the last day, so it is closed here. Without documents this adds
    // nothing, and the note below is printed.
    closeDay();
    if (rows.empty()) {
        TMapRow r;
        r.Kind = TMapRowKind::Note;
        r.Cells[0] = QStringLiteral("Não existem documentos no período.");
        rows.push_back(std::move(r));
    }
    // Added after the test for an empty map, which would otherwise never be true.
    rows.push_back(MapTotalsRow(TMapRowKind::Total, QStringLiteral("TOTAL"), total));

    // The VAT summary: one row a rate, then its total.
    std::vector<std::array<QString, 4>> summary;
    qint64 base = 0, tax = 0;
    if (vat)
        for (const TVATSummaryView* v : *vat) {
            // The row's total adds the rounded parts so that it agrees across: 10.004 and 2.304
            // print as 10.00, 2.30 and 12.30, where the raw sum would print 12.31.
            const qint64 b = MapCents(v->TaxIncidence()), t = MapCents(v->TaxAmount());
            base += b;
            tax += t;
            summary.push_back({QStringLiteral("IVA %1%").arg(QString::number(v->TaxPercent(), 'f', 2)), MapMoney(b), MapMoney(t), MapMoney(b + t)});
        }
    // Present even without any rate, so the summary is never empty and its size less one is the
    // number of rates.
    summary.push_back({QStringLiteral("Total"), MapMoney(base), MapMoney(tax), MapMoney(base + tax)});

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this inner block because the PDF is completed when the
        // painter ends; bytes is returned only after that.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        // At 96 dpi the paddings and gaps given in pixels keep their intended size. The 277 mm
        // between the margins are then about 1047 pixels.
        writer.setResolution(96);
        writer.setTitle(QStringLiteral("Mapa de Vendas"));
        writer.setCreator(QStringLiteral("vantor-server"));
        QPainter painter(&writer);
        TSalesMapPainter map(writer, painter);
        map.SetHeader(company ? (company->BusinessName().ValueOrDefault().isEmpty() ? company->Name() : company->BusinessName().ValueOrDefault()) : QString(),
                      company ? company->TaxRegistrationNr() : QString(),
                      QStringLiteral("Período: %1 a %2").arg(MapDate(MapDateTime(aValues, "aStartDate")), MapDate(MapDateTime(aValues, "aEndDate"))),
                      QStringLiteral("Impresso em %1 por %2")
                          .arg(MapDateTime(aValues, "aPrintDate").ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")), MapText(aValues, "aExtractUserName")));
        // The rows are passed along to be measured, and each gets its text widths stored for
        // Measure.
        map.SetColumns({QStringLiteral("Documento"), QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("Contribuinte"),
                        QStringLiteral("Desc. (%1)").arg(currency), QStringLiteral("Valor s/ IVA (%1)").arg(currency),
                        QStringLiteral("IVA (%1)").arg(currency), QStringLiteral("Valor (%1)").arg(currency)},
                       rows);
        for (TMapRow& r : rows) map.Measure(r);
        const std::vector<size_t> starts = map.Pages(rows);
        // The VAT summary after the map on its last page, or on a page of its own.
        const bool ownPage = map.LastY() + map.SummaryHeight(int(summary.size()) - 1) > map.BodyBottom();
        // The page count is settled before anything is drawn, since the first page already prints
        // it.
        const int pages = int(starts.size()) + (ownPage ? 1 : 0);
        for (size_t p = 0; p < starts.size(); ++p) {
            // The writer starts with a page open, so only the later ones are asked for.
            if (p > 0) writer.newPage();
            map.DrawHeader();
            map.DrawHead();
            qreal y = map.BodyTop();
            // A page's rows end where the next page starts, or at the end of the list.
            const size_t end = p + 1 < starts.size() ? starts[p + 1] : rows.size();
            for (size_t i = starts[p]; i < end; ++i) y = map.DrawRow(rows[i], y);
            if (p + 1 == starts.size() && !ownPage) map.DrawSummary(y, currency, summary);
            map.DrawPageNumber(int(p) + 1, pages);
        }
        // This page has the header but no column heads, so the summary starts right under the
        // header.
        if (ownPage) {
            writer.newPage();
            map.DrawHeader();
            map.DrawSummary(map.HeaderBottom(), currency, summary);
            map.DrawPageNumber(pages, pages);
        }
    }
    return bytes;
}
