#pragma once
// The report server's documents: a small PDF that lists what the client sent
// (the scalar inputs and a summary of each record or list), wrapped in the
// report response.

#include <QByteArray>
#include <QList>
#include <QString>

struct TReportValue {
    QString Name;
    QString Text;     // scalar inputs
    QByteArray Json;  // JSON inputs
};

// The document as HTML. Texts are cut (a client may send megabytes of them,
// and laying them out would hold a worker for minutes): each value to a few
// hundred characters, lists and records to their first rows, the whole to a
// bounded size.
QString ReportHtml(const QString& aTitle, const QList<TReportValue>& aValues);
// A one- or few-page A4 PDF of that document.
QByteArray ReportPdf(const QString& aTitle, const QList<TReportValue>& aValues);
// The JSON of a successful report response carrying the file.
QByteArray ReportResponseJson(const QByteArray& aPdf);
