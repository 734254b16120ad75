#pragma once
// The data client of the server class TSMTeTaskX: the task templates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientTeTaskX : public TDBClientT<TDBClientTeTaskX> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTeTaskX* DBObject);
    std::unique_ptr<TDBList<TTeTaskX>> GetAll();
    TTeTaskX* Get(qint32 aId);
    std::unique_ptr<TSysResponseTest> Delete(const TTeTaskX* DBObject);
};
