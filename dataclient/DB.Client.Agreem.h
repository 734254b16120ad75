#pragma once
// Agreements.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAgreem : public TDBClientT<TDBClientAgreem> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAgreem* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TAgreem>> GetAll(bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAgreem* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAgreem* DBObject);
};
