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

// A one- or few-page A4 PDF with the title and the values.
QByteArray ReportPdf(const QString& aTitle, const QList<TReportValue>& aValues);
// The JSON of a successful report response carrying the file.
QByteArray ReportResponseJson(const QByteArray& aPdf);
