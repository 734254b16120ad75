#pragma once
// Document sectors: a company's or club's document numbering series and their
// fiscal flags.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientDocSct : public TDBClientT<TDBClientDocSct> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TDocSct* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TDocSct* DBObject);
    TDocSct* Get(qint32 Id);
    // The sectors of every club of the company.
    std::unique_ptr<TDBList<TDocSct>> GetAll(qint32 aCompanyId);
    std::unique_ptr<TDBList<TDocSct>> GetAllByCompanyAndClub(qint32 aCompanyId, qint32 aClubId);
    std::unique_ptr<TDBList<TDocSct>> GetAllEnabledDocSct(qint32 aCompanyId, qint32 aClubId);
};
