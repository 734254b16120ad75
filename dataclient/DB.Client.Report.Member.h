#pragma once
// The report data client of a member's printed and signed documents: the
// direct-debit authorisation, the adhesion contract and the signed club
// attachment. Every answer is a report response kept by this client.

#include "DB.Client.Engine.h"
#include "DB.Client.Report.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>

class TDBClientReportMember : public TDBClientReport {
public:
    explicit TDBClientReportMember(TRestReportConnection* PRestReportInstance = nullptr)
        : TDBClientReport(PRestReportInstance) {}

    TReportResponse* GetAuthorizationDirectDebit(const TCompany* aCompany, const TAccBank* aAccBank, const TCustom* aCustom,
                                                 const QString& aExtractUserName, TDateTime aPrintDate,
                                                 qint32 aDocPrintModelType);
    TReportResponse* GetSignedAuthorizationDirectDebit(const TContrac* aContrac, const TCompany* aCompany);
    TReportResponse* GetAdhesionContract(const TDBList<TEnt_Pro>& aEnt_ProList, const TMember* aMember,
                                         const TCompany* aCompany, TDateTime aPrintDate, const QString& aExtractUserName,
                                         qint32 aDocPrintModelType, qint32 aShowEndDateOnContract);
    TReportResponse* GetSignedAdhesionContract(const TContrac* aContrac, const TCompany* aCompany);
    TReportResponse* SignClubAttach(const TContrac* aContrac);
};
