/*
 * Declares a client that reads bank accounts singly, as a full list or as the enabled ones. Plain
 * pointers it returns stay with the client; the unique_ptr results are the caller's.
 */
#pragma once
// Bank accounts of the company and its clubs.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAccBank : public TDBClientT<TDBClientAccBank> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAccBank* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TAccBank>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAccBank* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAccBank* DBObject);
    std::unique_ptr<TDBList<TAccBank>> GetAllEnabledAccBank(qint32 aCompanyID, qint32 aClubID);
    TAccBank* GetFirstEnabledAccBank(qint32 aCompanyID);
};
