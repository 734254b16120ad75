#pragma once
// Class types.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientClassTp : public TDBClientT<TDBClientClassTp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TClassTp* Get(qint32 aId);
    std::unique_ptr<TDBList<TClassTp>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TClassTp* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TClassTp* DBObject);
    std::unique_ptr<TDBList<TClassTp>> GetAllEnabled();
};
