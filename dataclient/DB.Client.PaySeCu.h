#pragma once
// Payment settings of customers.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPaySeCu : public TDBClientT<TDBClientPaySeCu> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TPaySeCu* Get(qint32 Id);
    std::unique_ptr<TDBList<TPaySeCu>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPaySeCu* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPaySeCu* DBObject);
};
