#pragma once
// The printable physical assessment, from the report server. The report
// response stays with this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

class QIODevice;

class TDBClientReportFAsst : public TDBClientReport {
public:
    explicit TDBClientReportFAsst(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    // aImageChart is not sent, read or freed: the caller keeps its stream.
    TReportResponse* GetReportFAsstPrint(const TFAsst* aFAsst, const TCompany* aCompany, bool A5, QIODevice* aImageChart);
};
