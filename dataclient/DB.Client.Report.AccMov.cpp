#include "DB.Client.Report.AccMov.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportAccMov::Get(const TDBList<TAccMovView>& aReportRequest, qint32 aDocPrintModelType,
                                            const QString& aCurrencyCode) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue request = Serializer().ToJson(aReportRequest);
        return c.SMReportAccMovClient()->GetAccMov(request, aDocPrintModelType, aCurrencyCode);
    });
}

TReportResponse* TDBClientReportAccMov::GetAccMovment(const TAccMovView* aReportRequest, qint32 aDocPrintModelType,
                                                      const QString& aCurrencyCode) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue request = Serializer().ToJson(aReportRequest);
        return c.SMReportAccMovClient()->GetAccMovment(request, aDocPrintModelType, aCurrencyCode);
    });
}

TReportResponse* TDBClientReportAccMov::GetAccMovHistory(const TDBList<TAccMovDetailedView>& aReportRequest,
                                                         qint32 aDocPrintModelType, const QString& aCurrencyCode) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue request = Serializer().ToJson(aReportRequest);
        return c.SMReportAccMovClient()->GetAccMovHistory(request, aDocPrintModelType, aCurrencyCode);
    });
}

TReportResponse* TDBClientReportAccMov::GetAccMovMonthly(const TDBList<TAccMovView>& aReportRequest,
                                                         qint32 aDocPrintModelType, const QString& aCurrencyCode) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue request = Serializer().ToJson(aReportRequest);
        return c.SMReportAccMovClient()->GetAccMovMonthly(request, aDocPrintModelType, aCurrencyCode);
    });
}
