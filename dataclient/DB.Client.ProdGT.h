#pragma once
// Product families.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientProdGT : public TDBClientT<TDBClientProdGT> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TProdGT* Get(qint32 Id);
    std::unique_ptr<TDBList<TProdGT>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TProdGT* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TProdGT* DBObject);
    std::unique_ptr<TDBList<TProdGT>> GetByDescription(const QString& aDescription);
};
