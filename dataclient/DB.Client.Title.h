/*
 * Typed access to TTitle records, with writes taking a const pointer, so the caller's object is
 * not changed through it.
 */
#pragma once
// Personal titles.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTitle : public TDBClientT<TDBClientTitle> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTitle* Get(qint32 Id);
    std::unique_ptr<TDBList<TTitle>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTitle* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTitle* DBObject);
};
