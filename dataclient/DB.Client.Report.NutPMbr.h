#pragma once
// The printable meal plan of a member, from the report server. The report
// response stays with this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

class TDBClientReportNutPMbr : public TDBClientReport {
public:
    explicit TDBClientReportNutPMbr(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    TReportResponse* GetReportNutPMbr(const TNutPMbr* aNutPMbr, const TCompany* aCompany, bool A5);
};
