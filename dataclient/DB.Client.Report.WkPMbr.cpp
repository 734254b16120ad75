#include "DB.Client.Report.WkPMbr.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportWktPMbr::GetReportWorkoutPlan(const TWktPMbr* aWktPMbr, const TCompany* aCompany,
                                                              bool aWithPhoto, bool aShowPrivateData, bool A5) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue plan = Serializer().ToJson(aWktPMbr);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportWorkoutPlanClient()->GetWorkoutPlan(plan, company, aWithPhoto, aShowPrivateData, A5);
    });
}
