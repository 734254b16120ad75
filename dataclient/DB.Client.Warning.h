/*
 * Declares the client for reading, saving and deleting warnings; lists and responses belong to the
 * caller, while Get returns a raw pointer without passing ownership.
 */
#pragma once
// Access-control warnings.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientWarning : public TDBClientT<TDBClientWarning> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TWarning* Get(qint32 Id);
    std::unique_ptr<TDBList<TWarning>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TWarning* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TWarning* DBObject);
};
