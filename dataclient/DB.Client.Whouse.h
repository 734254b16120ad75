/*
 * Declares the warehouse client, which reads by id, company or description and saves or deletes
 * whole objects; its lists and responses are owned by the caller, the single object from Get is
 * not.
 */
#pragma once
// Warehouses.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientWhouse : public TDBClientT<TDBClientWhouse> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TWHouse* Get(qint32 Id);
    std::unique_ptr<TDBList<TWHouse>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TWHouse* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TWHouse* DBObject);
    std::unique_ptr<TDBList<TWHouse>> GetAllWHouseByCompany(qint32 aCompanyId);
    std::unique_ptr<TDBList<TWHouse>> GetByDescription(const QString& aDescription);
};
