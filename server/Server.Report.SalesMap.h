#pragma once
// The report server's sales map with its VAT summary: the documents the
// client sent, by day, each day's and the period's totals, then the VAT
// rates, on as many A4 pages as the rows need.

#include "Server.Report.h"

#include <QByteArray>
#include <QList>

// The request's values by their parameters' names (aInvoiceList, aCompany,
// aPrintDate, aStartDate, aEndDate, aExtractUserName, aInvoiceVATListView,
// aCurrencyCode).
QByteArray SalesMapReportPdf(const QList<TReportValue>& aValues);
