#pragma once
// Units of measure.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientProdUni : public TDBClientT<TDBClientProdUni> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TProdUni* Get(qint32 Id);
    std::unique_ptr<TDBList<TProdUni>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TProdUni* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TProdUni* DBObject);
};
