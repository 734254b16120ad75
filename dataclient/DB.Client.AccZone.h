#pragma once
// Access zones.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAccZone : public TDBClientT<TDBClientAccZone> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAccZone* Get(qint32 Id);
    std::unique_ptr<TDBList<TAccZone>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAccZone* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAccZone* DBObject);
    std::unique_ptr<TDBList<TAccZone>> GetByDescription(const QString& aDescription);
};
