#pragma once
// Periodicities.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPeriod : public TDBClientT<TDBClientPeriod> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TPeriod* Get(qint32 Id);
    std::unique_ptr<TDBList<TPeriod>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPeriod* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPeriod* DBObject);
};
