#pragma once
// Tags.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTag : public TDBClientT<TDBClientTag> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTag* Get(qint32 Id);
    std::unique_ptr<TDBList<TTag>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTag* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTag* DBObject);
};
