/*
 * Reads, looks up, saves and deletes bank records through typed calls; lists and responses come
 * back owned by the caller, single records as plain pointers.
 */
#pragma once
// Banks.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientBank : public TDBClientT<TDBClientBank> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TBank* Get(qint32 Id);
    std::unique_ptr<TDBList<TBank>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TBank* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TBank* DBObject);
    TBank* GetBy(const QString& aBankCode);
};
