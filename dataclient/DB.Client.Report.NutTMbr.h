#pragma once
// The printable nutrition recommendations of a member, from the report server. The report
// response stays with this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

class TDBClientReportNutTMbr : public TDBClientReport {
public:
    explicit TDBClientReportNutTMbr(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    TReportResponse* GetReportNutTMbr(const TNutTMbr* aNutTMbr, const TCompany* aCompany, bool A5);
};
