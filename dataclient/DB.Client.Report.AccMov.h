#pragma once
// The printable movement lists and single-movement prints of the report
// server. The report responses are kept by this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.Views.h"

#include <QString>

class TDBClientReportAccMov : public TDBClientReport {
public:
    explicit TDBClientReportAccMov(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    TReportResponse* Get(const TDBList<TAccMovView>& aReportRequest, qint32 aDocPrintModelType, const QString& aCurrencyCode);
    // One movement.
    TReportResponse* GetAccMovment(const TAccMovView* aReportRequest, qint32 aDocPrintModelType, const QString& aCurrencyCode);
    TReportResponse* GetAccMovHistory(const TDBList<TAccMovDetailedView>& aReportRequest, qint32 aDocPrintModelType,
                                      const QString& aCurrencyCode);
    TReportResponse* GetAccMovMonthly(const TDBList<TAccMovView>& aReportRequest, qint32 aDocPrintModelType,
                                      const QString& aCurrencyCode);
};
