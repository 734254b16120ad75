/*
 * Declares typed calls that read, save and delete currencies; Get yields a plain pointer, while
 * the list and the responses arrive in a unique_ptr.
 */
#pragma once
// Currencies.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientCurrenc : public TDBClientT<TDBClientCurrenc> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TCurrenc* Get(qint32 Id);
    std::unique_ptr<TDBList<TCurrenc>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TCurrenc* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TCurrenc* DBObject);
};
