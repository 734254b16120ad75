#pragma once
// A member's pending products.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPenProd : public TDBClientT<TDBClientPenProd> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPenProd* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPenProd* DBObject);
    TPenProd* Get(qint32 aId, bool Detailed);
    std::unique_ptr<TDBList<TPenProd>> GetBy(qint32 aMemberId, qint32 aPenProdStatusId);
    qint32 GetCountBy(qint32 aMemberId, qint32 aPenProdStatusId);
    std::unique_ptr<TDBList<TPenProd>> GetAllPending(qint32 aProductId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate);
};
