#pragma once
// The printable workout plan of a member, from the report server. The report
// response stays with this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

class TDBClientReportWktPMbr : public TDBClientReport {
public:
    explicit TDBClientReportWktPMbr(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    TReportResponse* GetReportWorkoutPlan(const TWktPMbr* aWktPMbr, const TCompany* aCompany, bool aWithPhoto,
                                          bool aShowPrivateData, bool A5);
};
