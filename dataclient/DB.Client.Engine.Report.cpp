// The report operation lives apart from the engine: the report session and
// the application session cannot share one translation unit.
#include "DB.Client.Engine.h"

#include "DB.Schema.Views.h"
#include "Rest.Report.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Report.Connection.h"

#include <QString>

TReportResponse* ExecuteDBClientReportOp(TDBClientReport& aClient,
                                         const std::function<TJSONValue(TRestReportConnection&)>& aCall) {
    std::unique_ptr<TRestReportConnection> connection = TSysReportConnection::GetReportInstance().RestReportInitialize();
    if (!connection)
        throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor de relatórios."));
    const TJSONValue answer = aCall(*connection);
    return static_cast<TReportResponse*>(aClient.Serializer().FromJson(answer, TReportResponse::StaticMeta));
}
