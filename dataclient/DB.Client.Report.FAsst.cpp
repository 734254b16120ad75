#include "DB.Client.Report.FAsst.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportFAsst::GetReportFAsstPrint(const TFAsst* aFAsst, const TCompany* aCompany, bool A5,
                                                           QIODevice* aImageChart) {
    (void)aImageChart;
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue assessment = Serializer().ToJson(aFAsst);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportFAsstClient()->GetFAsst(assessment, company, A5);
    });
}
