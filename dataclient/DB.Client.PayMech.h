#pragma once
// Payment mechanisms.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPayMech : public TDBClientT<TDBClientPayMech> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TPayMech* Get(qint32 Id);
    std::unique_ptr<TDBList<TPayMech>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPayMech* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPayMech* DBObject);
    std::unique_ptr<TDBList<TPayMech>> GetEnabled();
    std::unique_ptr<TDBList<TPayMech>> GetEnabledForPOS();
};
