#pragma once
// The report data client of the printable document (a PDF) of a sales document.
// The report response is kept by this client; the caller checks Success and
// saves, shows or attaches the file.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.Views.h"

class TDBClientReportInvoice : public TDBClientReport {
public:
    explicit TDBClientReportInvoice(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    TReportResponse* Get(const TInvoiceView* aReportRequest, TDateTime aPrintDate, qint32 aDocPrintModelType);
};
