#pragma once
// Packs, sold in the club or online.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPack : public TDBClientT<TDBClientPack> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPack* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPack* DBObject);
    TPack* Get(qint32 aId, bool aDetailed);
    // Online packs, or the packs sold in the club.
    std::unique_ptr<TDBList<TPack>> GetAll(bool aOnline);
    std::unique_ptr<TDBList<TPack>> GetByDescription(const QString& aDescription);
};
