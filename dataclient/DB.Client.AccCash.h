#pragma once
// Cash accounts: the tills of a club.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAccCash : public TDBClientT<TDBClientAccCash> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TAccCash* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAccCash* DBObject);
    TAccCash* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TAccCash>> GetAll(qint32 aCompanyID);
    // The description of the till, empty when there is none of that id.
    QString GetAccCashDescription(qint32 Id);
    // The till of a user in a club.
    TAccCash* GetAccCash(qint32 aCompanyId, qint32 aUserXId, qint32 aClubID);
};
