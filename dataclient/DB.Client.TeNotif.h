#pragma once
// The data client of the server class TSMTeNotif: the notification templates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientTeNotif : public TDBClientT<TDBClientTeNotif> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTeNotif* DBObject);
    std::unique_ptr<TDBList<TTeNotif>> GetAll();
    TTeNotif* Get(qint32 aId);
    std::unique_ptr<TSysResponseTest> Delete(const TTeNotif* DBObject);
};
