#include "DB.Client.Report.Member.h"

#include "Rest.Report.Connection.h"

TReportResponse* TDBClientReportMember::GetAuthorizationDirectDebit(const TCompany* aCompany, const TAccBank* aAccBank,
                                                                    const TCustom* aCustom, const QString& aExtractUserName,
                                                                    TDateTime aPrintDate, qint32 aDocPrintModelType) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue company = Serializer().ToJson(aCompany);
        const TJSONValue accBank = Serializer().ToJson(aAccBank);
        const TJSONValue custom = Serializer().ToJson(aCustom);
        return c.SMReportMemberAuthorizationDDClient()->GetAuthorizationDirectDebit(
            company, accBank, custom, EncodeStringParameter(aExtractUserName), aPrintDate, aDocPrintModelType);
    });
}

TReportResponse* TDBClientReportMember::GetSignedAuthorizationDirectDebit(const TContrac* aContrac, const TCompany* aCompany) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue contrac = Serializer().ToJson(aContrac);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportMemberAuthorizationDDClient()->GetSignedAuthorizationDirectDebit(contrac, company);
    });
}

TReportResponse* TDBClientReportMember::GetAdhesionContract(const TDBList<TEnt_Pro>& aEnt_ProList, const TMember* aMember,
                                                            const TCompany* aCompany, TDateTime aPrintDate,
                                                            const QString& aExtractUserName, qint32 aDocPrintModelType,
                                                            qint32 aShowEndDateOnContract) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue entPro = Serializer().ToJson(aEnt_ProList);
        const TJSONValue member = Serializer().ToJson(aMember);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportMemberAdhesionContractClient()->GetMemberAdhesionContract(
            entPro, member, company, aPrintDate, EncodeStringParameter(aExtractUserName), aDocPrintModelType,
            aShowEndDateOnContract);
    });
}

TReportResponse* TDBClientReportMember::GetSignedAdhesionContract(const TContrac* aContrac, const TCompany* aCompany) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue contrac = Serializer().ToJson(aContrac);
        const TJSONValue company = Serializer().ToJson(aCompany);
        return c.SMReportMemberAdhesionContractClient()->GetSignedAdhesionContract(contrac, company);
    });
}

TReportResponse* TDBClientReportMember::SignClubAttach(const TContrac* aContrac) {
    return ExecuteDBClientReportOp(*this, [&](TRestReportConnection& c) {
        const TJSONValue contrac = Serializer().ToJson(aContrac);
        return c.SMReportSignDocumentClient()->SignClubAttach(contrac);
    });
}
