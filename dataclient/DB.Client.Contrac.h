#pragma once
// The data client of the server class TSMContrac.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientContrac : public TDBClientT<TDBClientContrac> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TContrac>> GetAllByEntity(qint32 aEntityId);
    std::unique_ptr<TDBList<TContrac>> GetAllByEntityVantor(qint32 aEntityId);
    TContrac* Get(qint32 aId);
    std::unique_ptr<TSysResponseTest> Delete(const TContrac* DBObject);
    std::unique_ptr<TSysResponseTest> SaveContrac(qint32 aEntityId, qint32 aClubId, qint32 aAttachId, qint32 aSystemDocType, qint32 aUserId);
    TReportFileView* GetReportFileContrac(qint32 aContracId);
    std::unique_ptr<TSysResponseTest> SignContractOnApp(qint32 aContracId);
    std::unique_ptr<TSysResponseTest> SendDigitalContractApp(qint32 aContractId);
    std::unique_ptr<TSysResponseTest> SendDigitalContract2(qint32 aContractId);
};
