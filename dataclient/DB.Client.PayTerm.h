#pragma once
// Payment terms.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPayTerm : public TDBClientT<TDBClientPayTerm> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TPayTerm* Get(qint32 Id);
    std::unique_ptr<TDBList<TPayTerm>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPayTerm* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPayTerm* DBObject);
};
