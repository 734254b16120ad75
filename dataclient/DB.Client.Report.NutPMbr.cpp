#include "DB.Client.Report.NutPMbr.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportNutPMbr::GetReportNutPMbr(const TNutPMbr* aNutPMbr, const TCompany* aCompany, bool A5) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue plan = Serializer().ToJson(aNutPMbr);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportNutPMbrClient()->Get(plan, company, A5);
    });
}
