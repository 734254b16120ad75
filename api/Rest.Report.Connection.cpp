#include "Rest.Report.Connection.h"

#include "Rest.Connection.h"
#include "SysVarRestConnection.h"

TRestReportConnection::TRestReportConnection(int aReadTimeout) : FReadTimeout(aReadTimeout) { DataModuleCreate(); }

TRestReportConnection::~TRestReportConnection() {
    // Proxies hold commands bound to the connection: they go first.
    FSMReportDocumentClient.reset();
    FSMReportAccMovClient.reset();
    FSMReportMemberAuthorizationDDClient.reset();
    FSMReportSalesReport.reset();
    FSMReportMemberAdhesionContractClient.reset();
    FSMReportWorkoutPlanClient.reset();
    FSMReportFAsstClient.reset();
    FSMReportNutPMbrClient.reset();
    FSMReportNutTMbrClient.reset();
    FSMReportInventoryClient.reset();
    FSMReportEntityDocumenClient.reset();
    FSMReportSignDocumentClient.reset();
    FDSRestReportConnection1.reset();
}

void TRestReportConnection::DataModuleCreate() {
    FInstanceOwner = true;
    // Read now, so every report call follows the current settings.
    TDSRestConnectionSettings s = RestSettingsFromConfig(FReadTimeout);
    if (s.ConnectedCloud) {
        s.UrlPath = CloudReportUrlPath;
    } else {
        // A local report server listens on the port after the application server's.
        s.UrlPath.clear();
        s.Port += 1;
    }
    FDSRestReportConnection1 = std::make_unique<TDSRestConnection>(s);
    FDSRestReportConnection1->SetConnectTimeout(FReadTimeout);
    FDSRestReportConnection1->SetResponseTimeout(FReadTimeout);
}

TSMReportDocumentClient* TRestReportConnection::SMReportDocumentClient() { return Get(FSMReportDocumentClient); }
TSMReportAccMovClient* TRestReportConnection::SMReportAccMovClient() { return Get(FSMReportAccMovClient); }
TSMReportMemberAuthorizationDDClient* TRestReportConnection::SMReportMemberAuthorizationDDClient() {
    return Get(FSMReportMemberAuthorizationDDClient);
}
TSMReportSalesMapClient* TRestReportConnection::SMReportSalesReport() { return Get(FSMReportSalesReport); }
TSMReportMemberAdhesionContractClient* TRestReportConnection::SMReportMemberAdhesionContractClient() {
    return Get(FSMReportMemberAdhesionContractClient);
}
TSMReportWorkoutPlanClient* TRestReportConnection::SMReportWorkoutPlanClient() { return Get(FSMReportWorkoutPlanClient); }
TSMReportFAsstClient* TRestReportConnection::SMReportFAsstClient() { return Get(FSMReportFAsstClient); }
TSMReportNutPMbrClient* TRestReportConnection::SMReportNutPMbrClient() { return Get(FSMReportNutPMbrClient); }
TSMReportNutTMbrClient* TRestReportConnection::SMReportNutTMbrClient() { return Get(FSMReportNutTMbrClient); }
TSMReportInventoryClient* TRestReportConnection::SMReportInventoryClient() { return Get(FSMReportInventoryClient); }
TSMReportEntityDocumenClient* TRestReportConnection::SMReportEntityDocumenClient() {
    return Get(FSMReportEntityDocumenClient);
}
TSMReportSignDocumentClient* TRestReportConnection::SMReportSignDocumentClient() { return Get(FSMReportSignDocumentClient); }

bool TRestReportConnection::TestConnection() {
    try {
        FDSRestReportConnection1->TestConnection();
        return true;
    } catch (...) {
        return false;
    }
}
