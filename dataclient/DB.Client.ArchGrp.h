#pragma once
// Groups of the video library.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientArchGrp : public TDBClientT<TDBClientArchGrp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TArchGrp* Get(qint32 Id);
    std::unique_ptr<TDBList<TArchGrp>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TArchGrp* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TArchGrp* DBObject);
};
