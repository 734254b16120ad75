#pragma once
// The data client of the server class TSMTeSms: the SMS templates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientTeSms : public TDBClientT<TDBClientTeSms> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TTeSms>> GetAll(bool aDisabled);
    TTeSms* Get(qint32 aId);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTeSms* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTeSms* DBObject);
    std::unique_ptr<TDBList<TTeSms>> GetAllUI(bool aDisabled);
};
