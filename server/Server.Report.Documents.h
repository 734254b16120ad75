#pragma once
// The report server's real layouts: sales documents (invoice, invoice-
// receipt, credit note) and receipts in A4 or A5 with the fiscal QR code,
// and the cash reports (one movement, the daily and period summaries, the
// daily detail). QTextDocument pages written with QPdfWriter.

#include <QByteArray>
#include <QString>

#include <optional>

// The PDF of a report method with a real layout; none for the others (the
// generic listing serves them). aJson is the request's record or list.
// aFamily, when given, replaces the sales documents' typeface (the server's
// batch prints, ServerPrintFont::BatchFamily()).
std::optional<QByteArray> LaidOutReportPdf(const QString& aServerClass, const QString& aMethod, const QByteArray& aJson,
                                           int aDocPrintModelType, const QString& aCurrencyCode, const QString& aFamily = QString());
// A4 pages of aHtml (with the reports' style sheet) as a PDF.
QByteArray ReportHtmlPdf(const QString& aTitle, const QString& aHtml);
// The fiscal QR code of aText (UTF-8 with a byte-order mark, no quiet zone)
// as a black-on-white image aSide pixels square; null when none.
class QImage;
QImage ReportQrImage(const QString& aText, int aSide);
