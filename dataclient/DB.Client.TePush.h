#pragma once
// The data client of the server class TSMTePush: the push-message templates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientTePush : public TDBClientT<TDBClientTePush> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TTePush>> GetAll(bool aDisabled);
    TTePush* Get(qint32 aId);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTePush* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTePush* DBObject);
};
