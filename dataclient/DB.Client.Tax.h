#pragma once
// Tax rates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTax : public TDBClientT<TDBClientTax> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTax* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TTax>> GetAll(bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTax* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTax* DBObject);
};
