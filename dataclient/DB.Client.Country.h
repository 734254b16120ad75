#pragma once
// Countries.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientCountry : public TDBClientT<TDBClientCountry> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TCountry* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TCountry>> GetAll(bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TCountry* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TCountry* DBObject);
};
