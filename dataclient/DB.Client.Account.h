#pragma once
// Money accounts of any kind (cash desks and bank accounts share this base).

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientAccount : public TDBClientT<TDBClientAccount> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The writes read their answer as a plain JSON object: none when the
    // server answers null or nothing; EConvertError when it answers anything
    // but an object.
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAccount* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAccount* DBObject);
    TAccount* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TAccount>> GetAll(bool Detailed);
};
