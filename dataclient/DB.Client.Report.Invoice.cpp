#include "DB.Client.Report.Invoice.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportInvoice::Get(const TInvoiceView* aReportRequest, TDateTime aPrintDate, qint32 aDocPrintModelType) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue request = Serializer().ToJson(aReportRequest);
        return c.SMReportDocumentClient()->Get(request, aPrintDate, aDocPrintModelType);
    });
}
