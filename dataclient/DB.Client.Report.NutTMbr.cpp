#include "DB.Client.Report.NutTMbr.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportNutTMbr::GetReportNutTMbr(const TNutTMbr* aNutTMbr, const TCompany* aCompany, bool A5) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue plan = Serializer().ToJson(aNutTMbr);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportNutTMbrClient()->Get(plan, company, A5);
    });
}
