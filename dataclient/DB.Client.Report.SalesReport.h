#pragma once
// The printable sales map of the report server. The report response is kept
// by this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <QString>

class TDBClientReportSalesReport : public TDBClientReport {
public:
    explicit TDBClientReportSalesReport(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    // Every "%" of the extraction user name is sent as a blank.
    TReportResponse* GetSalesMap(const TDBList<TInvoice>& aInvoiceList, const TCompany* aCompany, TDateTime aPrintDate,
                                 TDateTime aStartDate, TDateTime aEndDate, const QString& aExtractUserName,
                                 const TDBList<TVATSummaryView>& aInvoiceVATListView, qint32 aDocPrintModelType,
                                 const QString& aCurrencyCode);
};
