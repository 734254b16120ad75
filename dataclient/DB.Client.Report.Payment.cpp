#include "DB.Client.Report.Payment.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportPayment::Get(const TPaymentView* aReportRequest, TDateTime aPrintDate, qint32 aDocPrintModelType) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue request = Serializer().ToJson(aReportRequest);
        return c.SMReportDocumentClient()->Get(request, aPrintDate, aDocPrintModelType);
    });
}
