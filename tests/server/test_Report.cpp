// The report documents stay small whatever a client sends: every value,
// list and record is cut, so laying one out never holds a worker for long.

#include "Server.Report.h"

#include <gtest/gtest.h>

namespace {

// Builds oversized scalars, lists and records, lays each case out with ReportHtml and checks that
// the result stays under 300,000 characters, then passes the megabyte scalar to ReportPdf as well.
TEST(ServerReport, HugeInputsAreCutToABoundedDocument) {
    const QString mega(1024 * 1024, QLatin1Char('x'));
    QByteArray longList = "[";
    // About 1,020 bytes a row, so the list comes to some 5 MB; the last case repeats it fifty
    // times.
    for (int i = 0; i < 5000; ++i) longList += (i ? "," : "") + QByteArray("{\"FId\":") + QByteArray::number(i) + ",\"FName\":\"" + QByteArray(1000, 'n') + "\"}";
    longList += "]";
    QByteArray wideRecord = "{";
    for (int i = 0; i < 2000; ++i) wideRecord += (i ? "," : "") + QByteArray("\"FField") + QByteArray::number(i) + "\":\"" + QByteArray(500, 'r') + "\"";
    wideRecord += "}";
    struct TCase {
        const char* What;
        QList<TReportValue> Values;
    };
    const TCase cases[] = {
        {"a megabyte of text in a scalar", {{QStringLiteral("aText"), mega, {}}}},
        {"a megabyte of text in a record", {{QStringLiteral("aRecord"), {}, "{\"FName\":\"" + mega.toLatin1() + "\"}"}}},
        {"thousands of long rows", {{QStringLiteral("aList"), {}, longList}}},
        {"a record of thousands of members", {{QStringLiteral("aRecord"), {}, wideRecord}}},
        {"many big inputs", QList<TReportValue>(50, {QStringLiteral("aList"), {}, longList})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QString html = ReportHtml(QStringLiteral("TSMReport.Get"), c.Values);
        // The ceiling is far below the 1,048,576 characters of the scalar, so a single value left
        // uncut fails here.
        EXPECT_LT(html.size(), 300000);
        // The floor catches a result that is small only because it is empty.
        EXPECT_GT(html.size(), 300);
    }
    const QByteArray pdf = ReportPdf(QStringLiteral("TSMReport.Get"), cases[0].Values);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // U+2026 is the ellipsis character, expected where the text was shortened.
    EXPECT_TRUE(ReportHtml(QStringLiteral("T"), cases[0].Values).contains(QChar(0x2026))) << "a cut text says so";
}

}  // namespace
