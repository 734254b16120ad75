#include "DB.Client.Report.SalesReport.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportSalesReport::GetSalesMap(const TDBList<TInvoice>& aInvoiceList, const TCompany* aCompany,
                                                         TDateTime aPrintDate, TDateTime aStartDate, TDateTime aEndDate,
                                                         const QString& aExtractUserName,
                                                         const TDBList<TVATSummaryView>& aInvoiceVATListView,
                                                         qint32 aDocPrintModelType, const QString& aCurrencyCode) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue invoices = Serializer().ToJson(aInvoiceList);
        const TJSONValue company = Serializer().ToJson(aCompany);
        const TJSONValue vat = Serializer().ToJson(aInvoiceVATListView);
        return c.SMReportSalesReport()->GetSalesMap(invoices, company, aPrintDate, aStartDate, aEndDate,
                                                    EncodeStringParameter(aExtractUserName), vat, aDocPrintModelType,
                                                    aCurrencyCode);
    });
}
