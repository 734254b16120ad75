#pragma once
// Invoice settings of customers.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientInvSeCu : public TDBClientT<TDBClientInvSeCu> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TInvSeCu* Get(qint32 Id);
    std::unique_ptr<TDBList<TInvSeCu>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TInvSeCu* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TInvSeCu* DBObject);
    std::unique_ptr<TDBList<TInvSeCu>> GetAllEnable();
};
