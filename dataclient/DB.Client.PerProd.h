#pragma once
// Plans: the periodic products that generate quotas.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientPerProd : public TDBClientT<TDBClientPerProd> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPerProd* DBObject, bool aForceUpdateSalePrice);
    std::unique_ptr<TSysResponseTest> Delete(const TPerProd* DBObject);
    TPerProd* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TPerProd>> GetAll(bool Detailed);
    TPerProd* GetByCode(const QString& aCode, bool Detailed, qint32 aClubId);
    std::unique_ptr<TDBList<TPerProd>> GetByDescription(const QString& aDescription, qint32 aClubId);
    // Plans with an agreement.
    std::unique_ptr<TDBList<TPerProd>> GetAllWithAgreem(bool Detailed, qint32 aClubId);
    // Plans without an agreement.
    std::unique_ptr<TDBList<TPerProd>> GetAllWithOutAgreem(bool Detailed, qint32 aClubId);
    // Saves the plan; the server updates its quotas from the given date.
    std::unique_ptr<TSysResponseTest> SaveUpdateBatchUpdatePerPay(const TPerProd* DBObject, TDateTime aStartUpdatePerPay);
    std::unique_ptr<TDBList<TPerProd>> GetAllByClub(bool Detailed, qint32 aClubId);
    // One page of the filtered list.
    std::unique_ptr<TDBList<TPerProd>> GetAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList);
    qint32 GetCountAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled);
    std::unique_ptr<TDBList<TPerProd>> GetAllEnabled(bool Detailed);
    std::unique_ptr<TDBList<TPerProd>> GetAllPerProdWithClubs();
    std::unique_ptr<TSysResponseTest> SetPaymentTolerance(const TDBList<TId>& aPerProdIdList, qint32 aNewTolerance);
};
