#pragma once
// The connection module of one report call: one REST connection to the report
// server, set up from the connection settings at creation, and the twelve
// report proxies, each made on its first use and freed with the module. The
// report server shares the application server's host and credentials; in the
// cloud it sits on its own URL path, on a local server on the next port.

#include "Rest.Client.h"
#include "Rest.Proxy.TSMReportAccMov.h"
#include "Rest.Proxy.TSMReportDocument.h"
#include "Rest.Proxy.TSMReportEntityDocumen.h"
#include "Rest.Proxy.TSMReportFAsst.h"
#include "Rest.Proxy.TSMReportInventory.h"
#include "Rest.Proxy.TSMReportMemberAdhesionContract.h"
#include "Rest.Proxy.TSMReportMemberAuthorizationDD.h"
#include "Rest.Proxy.TSMReportNutPMbr.h"
#include "Rest.Proxy.TSMReportNutTMbr.h"
#include "Rest.Proxy.TSMReportSalesMap.h"
#include "Rest.Proxy.TSMReportSignDocument.h"
#include "Rest.Proxy.TSMReportWorkoutPlan.h"

#include <QString>
#include <memory>

class TRestReportConnection {
public:
    static constexpr int DefaultReadTimeout = 120000;
    static inline const QString CloudReportUrlPath = QStringLiteral("/apiReport51.1/QEN_ServerReportISAPI.dll");

    TRestReportConnection() : TRestReportConnection(DefaultReadTimeout) {}
    explicit TRestReportConnection(int aReadTimeout);
    ~TRestReportConnection();
    TRestReportConnection(const TRestReportConnection&) = delete;
    TRestReportConnection& operator=(const TRestReportConnection&) = delete;

    TDSRestConnection* DSRestReportConnection1() const { return FDSRestReportConnection1.get(); }
    int ReadTimeout() const { return FReadTimeout; }
    bool InstanceOwner() const { return FInstanceOwner; }

    TSMReportDocumentClient* SMReportDocumentClient();
    TSMReportAccMovClient* SMReportAccMovClient();
    TSMReportMemberAuthorizationDDClient* SMReportMemberAuthorizationDDClient();
    TSMReportSalesMapClient* SMReportSalesReport();
    TSMReportMemberAdhesionContractClient* SMReportMemberAdhesionContractClient();
    TSMReportWorkoutPlanClient* SMReportWorkoutPlanClient();
    TSMReportFAsstClient* SMReportFAsstClient();
    TSMReportNutPMbrClient* SMReportNutPMbrClient();
    TSMReportNutTMbrClient* SMReportNutTMbrClient();
    TSMReportInventoryClient* SMReportInventoryClient();
    TSMReportEntityDocumenClient* SMReportEntityDocumenClient();
    TSMReportSignDocumentClient* SMReportSignDocumentClient();

    // The connection's test call; false on any error.
    bool TestConnection();

private:
    void DataModuleCreate();
    template <typename T>
    T* Get(std::unique_ptr<T>& aField) {
        if (!aField) aField = std::make_unique<T>(FDSRestReportConnection1.get(), FInstanceOwner);
        return aField.get();
    }

    int FReadTimeout;
    bool FInstanceOwner = true;
    std::unique_ptr<TDSRestConnection> FDSRestReportConnection1;
    // Declared after the connection, so they are destroyed before it.
    std::unique_ptr<TSMReportDocumentClient> FSMReportDocumentClient;
    std::unique_ptr<TSMReportAccMovClient> FSMReportAccMovClient;
    std::unique_ptr<TSMReportMemberAuthorizationDDClient> FSMReportMemberAuthorizationDDClient;
    std::unique_ptr<TSMReportSalesMapClient> FSMReportSalesReport;
    std::unique_ptr<TSMReportMemberAdhesionContractClient> FSMReportMemberAdhesionContractClient;
    std::unique_ptr<TSMReportWorkoutPlanClient> FSMReportWorkoutPlanClient;
    std::unique_ptr<TSMReportFAsstClient> FSMReportFAsstClient;
    std::unique_ptr<TSMReportNutPMbrClient> FSMReportNutPMbrClient;
    std::unique_ptr<TSMReportNutTMbrClient> FSMReportNutTMbrClient;
    std::unique_ptr<TSMReportInventoryClient> FSMReportInventoryClient;
    std::unique_ptr<TSMReportEntityDocumenClient> FSMReportEntityDocumenClient;
    std::unique_ptr<TSMReportSignDocumentClient> FSMReportSignDocumentClient;
};
